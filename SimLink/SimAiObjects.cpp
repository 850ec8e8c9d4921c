// AI objects, object control and the data writer SetSimData.
#include "SimLink/SimAiObjects.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Platform/Api/SimConnect.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/LoaderWrites.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimDefinitions.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Foundation/AirlineConfig.h"

namespace vt {

// Creates, drives, lights, freezes and removes simulator objects through SimConnect, and writes
// identity, loading and failure values into the user aircraft. Requests go out under
// SimConnectHandle, and their answers arrive later, matched by request id, so a created object's
// id is not known when the creating call returns. Routes are read from SimWaypointBuffer, which
// must be filled before a drive or fly call. The lookup and light routines read AiObjectTable,
// whose count the request by type sets back to zero. SetSimData picks the aircraft write by action
// number, and the read-back checks then compare what the simulator holds with what was wanted.
DropListRec DropList = {{}, 0, kReqFirstDrop};
SimWaypointBufferRec SimWaypointBuffer;
DeicingVehicleTableRec DeicingVehicleTable;  // reset by the de-icing model (Monitor/Deicing.cpp)

namespace {

constexpr uint32_t kF64 = vplat::kScTypeFloat64;

// Clears the last spawn exception of the mission run before a creation.
void ClearSpawnException() { MissionRunCounters.LastSpawnException = 0; }

// The flag makes SimConnect read the group argument as a priority, so the event goes out at the
// highest maskable priority without a notification group having been set up.
void Transmit(uint32_t objectId, uint32_t event, uint32_t data) {
  vplat::SimConnect_TransmitClientEvent(SimConnectHandle, objectId, event, data, vplat::kScPriorityHighestMaskable,
                                        vplat::kScEventFlagGroupIsPriority);
}

// Sends the object's three freeze events (position, altitude, attitude) with the value, each call
// logged as "<mark> <event name>".
void TransmitFreezes(uint32_t objectId, uint32_t value, char mark) {
  static const struct {
    uint32_t Event;
    const char* Name;
  } kFreezes[] = {{kEvFreezeLatLon, "KEY_FREEZE_LATITUDE_LONGITUDE_SET"},
                  {kEvFreezeAltitude, "KEY_FREEZE_ALT_SET"},
                  {kEvFreezeAttitude, "KEY_FREEZE_ATTITUDE_SET"}};
  for (const auto& f : kFreezes) {
    Transmit(objectId, f.Event, value);
    char line[48];
    std::snprintf(line, sizeof line, "%c %s", mark, f.Name);
    LogSimConnectCall(0, line);
  }
}

// Sends the waypoint buffer as the object's waypoint list; lastFlags replaces the flags of the
// last waypoint when non-zero.
int32_t SendWaypoints(uint32_t objectId, uint32_t flags, uint32_t lastFlags) {
  // Static, so the array stays off the stack; it is overwritten on the next call, and two calls
  // must not run at once.
  static vplat::ScWaypoint points[kMaxSimWaypoints];
  // The count is filled in elsewhere, so it is held to 0..kMaxSimWaypoints before it is used as a
  // loop limit and array size. A count of 70 sends the first 64 waypoints.
  int count = SimWaypointBuffer.Count;
  if (count < 0) count = 0;
  if (count > kMaxSimWaypoints) count = kMaxSimWaypoints;
  for (int i = 0; i < count; i++) {
    points[i].Latitude = SimWaypointBuffer.Points[i].Latitude;
    points[i].Longitude = SimWaypointBuffer.Points[i].Longitude;
    points[i].Altitude = SimWaypointBuffer.Points[i].Altitude;
    points[i].Flags = flags;
    points[i].SpeedKnots = SimWaypointBuffer.Points[i].Speed;
    // The flags passed by the drive and fly routines ask for the speed, not the throttle, so this
    // value only fills the field.
    points[i].ThrottlePercent = 100.0;
  }
  // The last waypoint's flags are replaced, not added to, so a caller must repeat in lastFlags
  // each flag it still wants there. The count test keeps the index from becoming -1.
  if (count > 0 && lastFlags != 0) points[count - 1].Flags = lastFlags;
  return vplat::SimConnect_SetDataOnSimObject(SimConnectHandle, kDefWaypoints, objectId, 0,
                                              static_cast<uint32_t>(count), sizeof(vplat::ScWaypoint), points);
}

// One-field failure write: the definition is cleared first, so that it always holds exactly the
// field written (a definition that grew on every call would no longer match the 8 bytes sent).
int32_t WriteOneField(uint32_t definition, const char* variable, const char* unit, double value) {
  vplat::ScHandle h = SimConnectHandle;
  vplat::SimConnect_ClearDataDefinition(h, definition);
  vplat::SimConnect_AddToDataDefinition(h, definition, variable, unit, kF64, 0.0f, vplat::kScUnused);
  return vplat::SimConnect_SetDataOnSimObject(h, definition, vplat::kScUserObject, 0, 0, sizeof value, &value);
}

// Ties an action number of SetSimData to the simulator variable that fails the instrument and to
// the data definition used to write it.
struct PanelFailure {
  int Action;
  uint32_t Definition;
  const char* Variable;
};
// Actions 101 and 102 share one row target, as do 103 and 104, because the variable covers the
// whole NAV or COMM panel. Sharing a definition id works because WriteOneField rebuilds the
// definition before each write.
constexpr PanelFailure kPanelFailures[] = {
    {100, 344, "PARTIAL PANEL COMPASS"},
    {101, 352, "PARTIAL PANEL NAV"},
    {102, 352, "PARTIAL PANEL NAV"},
    {103, 343, "PARTIAL PANEL COMM"},
    {104, 343, "PARTIAL PANEL COMM"},
    {105, 339, "PARTIAL PANEL ADF"},
    {106, 349, "PARTIAL PANEL HEADING"},
    {107, 351, "PARTIAL PANEL TRANSPONDER"},
    {108, 350, "PARTIAL PANEL VERTICAL VELOCITY"},
    {109, 354, "PARTIAL PANEL TURN COORDINATOR"},
    {110, 348, "PARTIAL PANEL FUEL INDICATOR"},
    {200, 353, "PARTIAL PANEL PITOT"},
    {201, 341, "PARTIAL PANEL ALTIMETER"},
    {202, 342, "PARTIAL PANEL ATTITUDE"},
    {203, 346, "PARTIAL PANEL AVIONICS"},
    {204, 340, "PARTIAL PANEL AIRSPEED"},
};

// Writes the flight number and then the airline name, each through its own definition, which is
// cleared first so that repeated calls do not add the field twice. The two are independent: a
// refused flight number is logged and the airline is still sent.
void WriteAtcIdentity(int number) {
  vplat::ScHandle h = SimConnectHandle;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  char flight[8];
  // The string type has a fixed length of 8 bytes and the whole array is sent, so the bytes after
  // the digits must be zero. Number 123 goes out as three digits and five zeros.
  std::memset(flight, 0, sizeof flight);
  std::memcpy(flight, digits, std::strlen(digits) < sizeof flight ? std::strlen(digits) : sizeof flight);
  vplat::SimConnect_ClearDataDefinition(h, kDefAtcFlightNumber);
  LogSimConnectCall(0, "ClearDataDefinition[ATCFLT]");
  // String variables have no unit, hence the null pointer in its place.
  vplat::SimConnect_AddToDataDefinition(h, kDefAtcFlightNumber, "ATC FLIGHT NUMBER", nullptr,
                                        vplat::kScTypeString8, 0.0f, vplat::kScUnused);
  LogSimConnectCall(0, "AddToDataDefinition[ATCFLT]");
  int32_t r = vplat::SimConnect_SetDataOnSimObject(h, kDefAtcFlightNumber, vplat::kScUserObject, 0, 0,
                                                   sizeof flight, flight);
  LogSimConnectCall(0, "SetDataOnSimObject[ATCFLT]");
  // An OK result says that the request was sent. A value the simulator rejects is reported later
  // as an exception, which is why SetAtcFlightNumber and SetAtcAirline read the values back.
  LogFormat(r == vplat::kScOk ? "Flight Number %d set." : "Flight Number %d not set.", number);

  char airline[64];
  std::memset(airline, 0, sizeof airline);
  // The limit of 51 includes the terminating zero, so at most 50 characters of the name are sent;
  // the rest of the 64 bytes stay zero from the memset.
  std::snprintf(airline, 51, "%s", AirlineConfig.ATCNAME);
  vplat::SimConnect_ClearDataDefinition(h, kDefAtcAirline);
  LogSimConnectCall(0, "ClearDataDefinition[ATCAIRLINE]");
  vplat::SimConnect_AddToDataDefinition(h, kDefAtcAirline, "ATC AIRLINE", nullptr, vplat::kScTypeString64, 0.0f,
                                        vplat::kScUnused);
  LogSimConnectCall(0, "AddToDataDefinition[ATCAIRLINE]");
  r = vplat::SimConnect_SetDataOnSimObject(h, kDefAtcAirline, vplat::kScUserObject, 0, 0, sizeof airline, airline);
  LogSimConnectCall(0, "SetDataOnSimObject[ATCAIRLINE]");
  LogFormat(r == vplat::kScOk ? "Airline name %s set." : "Airline name %s not set.", airline);
}

// Writes as many stations as the loader and the simulator both have, within the table size. With
// 12 loader stations and 9 in the simulator, stations 1 to 9 are written. A failed station is
// logged and the loop goes on to the next one.
void WritePayloadStations() {
  int count = LoaderStationWeights.Count;
  int simCount = static_cast<int>(SimStateRecord.PayloadStationCount);
  if (simCount < count) count = simCount;
  if (count > kMaxPayloadStations) count = kMaxPayloadStations;
  for (int i = 0; i < count; i++) {
    if (i >= kStationWriteDefinitions) continue;  // no write definition above station 300
    double weight = LoaderStationWeights.Weight[i];
    // Station i has its own definition, numbered upwards from kDefFirstStation, so these
    // definitions must be set up with consecutive ids beforehand.
    int32_t r = vplat::SimConnect_SetDataOnSimObject(SimConnectHandle, kDefFirstStation + static_cast<uint32_t>(i),
                                                     vplat::kScUserObject, 0, 0, sizeof weight, &weight);
    if (r != vplat::kScOk)
      LogFormat("ERROR: SimConnect Payload Write Error=%ld Stn=%d Wgt=%d stncnt=%d", static_cast<long>(r), i + 1,
                static_cast<int>(weight), count);
  }
}

void WriteFuelTank(int tank) {
  // Starts as a failure so that a tank number outside 1..kFuelTankCount skips the write and still
  // reaches the error line below, with 0 gallons.
  int32_t r = vplat::kScFail;
  double gallons = 0.0;
  if (tank >= 1 && tank <= kFuelTankCount) {
    gallons = LoaderTankQuantities.Gallons[tank - 1];
    // Tanks count from 1 while the definitions start at kDefFirstTank, so tank 1 uses
    // kDefFirstTank itself and tank 3 uses kDefFirstTank + 2.
    r = vplat::SimConnect_SetDataOnSimObject(SimConnectHandle, kDefFirstTank - 1 + static_cast<uint32_t>(tank),
                                             vplat::kScUserObject, 0, 0, sizeof gallons, &gallons);
    char name[40];
    std::snprintf(name, sizeof name, "SetDataOnSimObject[FUELQTY%d]", tank);
    LogSimConnectCall(0, name);
  }
  if (r != vplat::kScOk) {
    LogFormat("ERROR: SimConnect Fuel Write Error=%ld Tank=%d Wgt=%f", static_cast<long>(r), tank, gallons);
    return;
  }
  LogFormat("SimConnect Fuel Write Tank=%d Wgt=%f", tank, gallons);
  // Adds up whole gallons over successive calls, dropping the fraction for each tank: 1200.7 and
  // 800.6 add 2000. The total is not reset here, and a failed write has returned before this
  // point.
  LoaderTankQuantities.WrittenFuel += static_cast<int32_t>(gallons);
}

}  // namespace

// ---- object requests --------------------------------------------------------------------------
void RequestObjectsByType(int radiusMetres, int allKinds) {
  // The table is emptied before the request goes out, because the rows arrive later. Old rows stay
  // in memory, but a count of 0 hides them from FindNearbyObject.
  AiObjectTable.Complete = 0;
  AiObjectTable.Count = 0;
  // A negative radius is sent as 0, since converting it to unsigned would turn -1 into more than
  // four billion metres.
  vplat::SimConnect_RequestDataOnSimObjectType(SimConnectHandle, kReqAiObjects, kDefAiObject,
                                               static_cast<uint32_t>(radiusMetres < 0 ? 0 : radiusMetres),
                                               allKinds ? vplat::kScObjectAll : vplat::kScObjectAircraft);
  LogSimConnectCall(0, "RequestDataOnSimObjectType");
}

// Uses the same data definition as the table request but a different request id, so the answer for
// this one object can be told from the table's rows.
void RequestObjectData(uint32_t objectId) {
  vplat::SimConnect_RequestDataOnSimObject(SimConnectHandle, kReqObjectOfInterest, kDefAiObject, objectId,
                                           vplat::kScPeriodOnce, 0, 0, 0, 0);
  LogSimConnectCall(static_cast<int>(objectId), "SimConnectRequestObjectData-ID");
}

// The search stops at the table size even when the count is larger, so the index returned can be
// used on Rows directly. Callers must test for -1 first.
int FindNearbyObject(uint32_t objectId) {
  int count = AiObjectTable.Count < kMaxAiObjects ? AiObjectTable.Count : kMaxAiObjects;
  for (int i = 0; i < count; i++)
    if (AiObjectTable.Rows[i].ObjectId == objectId) return i;
  return -1;
}

// ---- creation and removal ---------------------------------------------------------------------
void ResolveObjectTitle(const char* name, char* title, int size) {
  // A negative index means that no definition was found, and the name is then used as the title.
  // The same happens when the definition gives no title. The result is cut to fit size, including
  // its terminating zero.
  int index = CallSlotOr(-1, MissionCalls.FindSimObjectDef, name);
  const char* defined = index >= 0 ? CallSlot(MissionCalls.SimObjectDefTitle, index) : nullptr;
  std::snprintf(title, static_cast<size_t>(size), "%s", defined ? defined : name);
}

// The requestId is the caller's, and it is the key by which the simulator's later answer with the
// new object id is matched. The last spawn exception is cleared first, so one seen afterwards does
// not stem from an earlier creation.
void CreateSimObject(const char* title, double latitude, double longitude, double altitude, double heading,
                     int simulated, int airspeed, uint32_t requestId) {
  ClearSpawnException();
  char resolved[257];
  ResolveObjectTitle(title, resolved, sizeof resolved);
  vplat::ScInitPosition p{};
  p.Latitude = latitude;
  p.Longitude = longitude;
  p.Pitch = 0.0;
  p.Bank = 0.0;
  p.Heading = heading;
  if (simulated) {
    p.Altitude = 0.0;
    p.OnGround = 1;
    p.Airspeed = 0;
    vplat::SimConnect_AICreateSimulatedObject(SimConnectHandle, resolved, p, requestId);
    LogSimConnectCall(static_cast<int>(requestId), "SimConnect_AICreateSimulatedObject");
  } else {
    p.Altitude = altitude;
    p.OnGround = altitude == 0.0 ? 1 : 0;
    p.Airspeed = static_cast<uint32_t>(airspeed);
    vplat::SimConnect_AICreateNonATCAircraft(SimConnectHandle, resolved, "VLROBJ", p, requestId);
    LogSimConnectCall(static_cast<int>(requestId), "SimConnect_AICreateNonATCAircraft");
  }
}

void DropSimObject(const char* title, double latitude, double longitude, double altitude, double heading,
                   double airspeed) {
  ClearSpawnException();
  char resolved[257];
  ResolveObjectTitle(title, resolved, sizeof resolved);
  vplat::ScInitPosition p{};
  p.Latitude = latitude;
  p.Longitude = longitude;
  p.Altitude = altitude;
  p.Heading = heading;
  p.OnGround = 0;
  // The fraction is dropped, so 139.8 knots becomes 139. The conversion is defined for speeds of
  // zero and above.
  p.Airspeed = static_cast<uint32_t>(airspeed);
  uint32_t request = DropList.NextRequestId;
  vplat::SimConnect_AICreateSimulatedObject(SimConnectHandle, resolved, p, request);
  LogSimConnectCall(static_cast<int>(request), "SimConnect_AICreateSimulatedObject(Drop)");
  // When the list is full the load is still created but gets no entry, so FindSpawnedObject
  // returns -1 for it. The request id advances in either case, so no two drops share one.
  if (DropList.Count < kMaxDrops) {
    DropEntry& e = DropList.Entries[DropList.Count];
    // ObjectId stays 0 until the simulator's answer supplies the real id.
    std::memset(&e, 0, sizeof e);
    e.RequestId = request;
    DropList.Count++;
  }
  DropList.NextRequestId++;
}

int FindSpawnedObject(uint32_t requestId) {
  for (int i = 0; i < DropList.Count && i < kMaxDrops; i++)
    if (DropList.Entries[i].RequestId == requestId) return i;
  return -1;
}

// Passes the same request id that ReportObjectRemovalFailed tests for, but leaves
// DeicingVehicleTable alone; a caller removing a de-icing vehicle needs the other routine to keep
// the table's count in step.
void RemoveSimObject(uint32_t objectId) {
  vplat::SimConnect_AIRemoveObject(SimConnectHandle, objectId, kReqRemoveObject);
  LogSimConnectCall(static_cast<int>(kReqRemoveObject), "SimConnect_AIRemoveObject(DeSpawn)");
}

int ReportObjectRemovalFailed(uint32_t objectId, uint32_t requestId) {
  if (vplat::SimConnect_AIRemoveObject(SimConnectHandle, objectId, requestId) != vplat::kScOk) {
    LogFormat("Removal of SimObject %d (type %d) failed.", static_cast<int>(objectId), static_cast<int>(requestId));
    return 0;
  }
  // Takes the last row off whatever objectId was passed, so the table matches the simulator when
  // vehicles are removed last first. With a count of 3, row 2 is cleared and the count becomes 2.
  if (requestId == kReqRemoveObject && DeicingVehicleTable.Count > 0) {
    int last = DeicingVehicleTable.Count - 1;
    // The count may be larger than the arrays; it then goes down by one without a row being
    // cleared.
    if (last < kMaxDeicingVehicles) {
      DeicingVehicleTable.ObjectId[last] = 0;
      DeicingVehicleTable.Sprayer[last] = 0;
    }
    DeicingVehicleTable.Count--;
  }
  return 1;
}

// ---- object control ---------------------------------------------------------------------------
void DriveSimObject(uint32_t objectId, int onGround) {
  uint32_t flags = vplat::kScWaypointSpeedRequested | (onGround ? vplat::kScWaypointOnGround : 0u);
  SendWaypoints(objectId, flags, 0);
  LogSimConnectCall(0, "SetDataOnSimObject (Drive)");
}

void FlySimObject(uint32_t objectId, int wrap) {
  // Since these flags replace those of the last waypoint, the speed flag is repeated beside the
  // wrap flag. The wrap sends the object from its last waypoint back to the first, so the route
  // repeats; without it, 0 leaves the last waypoint's flags as they are.
  uint32_t last = wrap ? (vplat::kScWaypointWrapToFirst | vplat::kScWaypointSpeedRequested) : 0u;
  SendWaypoints(objectId, vplat::kScWaypointSpeedRequested, last);
  LogSimConnectCall(0, "SetDataOnSimObject (Fly)");
}

void FreezeSimObject(uint32_t objectId) { TransmitFreezes(objectId, 1, 'F'); }

// Sends the same three events as the freeze with value 0, so position, altitude and attitude are
// released together.
void UnfreezeSimObject(uint32_t objectId) { TransmitFreezes(objectId, 0, 'T'); }

void SetSimObjectLights(uint32_t objectId) {
  // Strobes have an event that sets a state, so it is sent without knowing the current one, even
  // for an object that is not in the table.
  Transmit(objectId, kEvStrobesOff, 0);
  LogSimConnectCall(0, "TransmitClientEvent (KEY_STROBES_TOGGLE_SET)");
  int row = FindNearbyObject(objectId);
  if (row < 0) return;
  // Navigation and beacon lights are switched by toggle events, which would turn a dark light on.
  // They are therefore sent only when the table shows the light on, and the result depends on how
  // recent the table row is.
  if (AiObjectTable.Rows[row].NavLight != 0.0) {
    Transmit(objectId, kEvToggleNav, 0);
    LogSimConnectCall(0, "TransmitClientEvent (KEY_TOGGLE_NAV_LIGHTS_SET)");
  }
  if (AiObjectTable.Rows[row].BeaconLight != 0.0) {
    Transmit(objectId, kEvToggleBeacon, 0);
    LogSimConnectCall(0, "TransmitClientEvent (KEY_TOGGLE_BEACON_LIGHTS_SET)");
  }
}

void ReleaseSimObjectControl(uint32_t objectId) {
  vplat::SimConnect_AIReleaseControl(SimConnectHandle, objectId, kReqReleaseControl);
  LogSimConnectCall(0, "AIReleaseControl");
}

// Freezes the object and releases it from the simulator's AI control before writing the position,
// so that neither its own motion nor the AI moves it away again. It is left frozen;
// UnfreezeSimObject is the call that undoes that.
int MoveSimObject(uint32_t objectId) {
  vplat::ScHandle h = SimConnectHandle;
  // The definition is rebuilt on each call; without the clear, a second call would add three more
  // fields and the 24 bytes sent would no longer match.
  vplat::SimConnect_ClearDataDefinition(h, kDefZapPosition);
  LogSimConnectCall(0, "ClearDataDefinition");
  vplat::SimConnect_AddToDataDefinition(h, kDefZapPosition, "Plane Latitude", "degrees", kF64, 0.0f, vplat::kScUnused);
  LogSimConnectCall(0, "Plane Latitude");
  vplat::SimConnect_AddToDataDefinition(h, kDefZapPosition, "Plane Longitude", "degrees", kF64, 0.0f,
                                        vplat::kScUnused);
  LogSimConnectCall(0, "Plane Longitude");
  vplat::SimConnect_AddToDataDefinition(h, kDefZapPosition, "Plane Altitude", "feet", kF64, 0.0f, vplat::kScUnused);
  LogSimConnectCall(0, "Plane Altitude");
  FreezeSimObject(objectId);
  vplat::SimConnect_AIReleaseControl(h, objectId, kReqReleaseControl);
  LogSimConnectCall(0, "AIReleaseControl");
  // The order and units must follow the definition above: latitude and longitude in degrees, then
  // altitude in feet.
  double position[3] = {37.323029, -79.969165, 1184.0};
  int32_t r = vplat::SimConnect_SetDataOnSimObject(h, kDefZapPosition, objectId, 0, 0, sizeof position, position);
  LogSimConnectCall(0, "SetDataOnSimObject Zap");
  return r == vplat::kScOk ? 1 : 0;
}

// ---- the data writer --------------------------------------------------------------------------
void SetSimData(int action, int number, int value) {
  if (SimConnectHandle == nullptr) return;
  switch (action) {
    case 10:
      WriteAtcIdentity(number);
      return;
    case 11:
      WritePayloadStations();
      return;
    case 20:
      WriteFuelTank(number);
      return;
    case 32:
      // Only asks; the answer arrives later under this request id.
      vplat::SimConnect_RequestSystemState(SimConnectHandle, kReqAircraftLoaded, "AircraftLoaded");
      return;
    case 50: {
      char variable[48];
      std::snprintf(variable, sizeof variable, "GENERAL ENG OIL LEAKED PERCENT:%d", number);
      // The division is done in floating point, so small leaks are kept: a value of 2500 is
      // written as 0.25.
      WriteOneField(kDefOilLeak, variable, "percent", value / 10000.0);
      return;
    }
    case 800: {
      // Engines outside 1..4 are ignored, and so is the whole action while AircraftSignals.ENGINES
      // is not 0.
      if (number < 1 || number > 4 || AircraftSignals.ENGINES != 0) return;
      char variable[24];
      std::snprintf(variable, sizeof variable, "ENG ON FIRE:%d", number - 1);
      WriteOneField(kDefEngineFire, variable, "bool", 1.0);
      return;
    }
    default:
      break;
  }
  for (const PanelFailure& f : kPanelFailures) {
    if (f.Action == action) {
      WriteOneField(f.Definition, f.Variable, "enum", 1.0);
      return;
    }
  }
}

// ---- read-back checks -------------------------------------------------------------------------
namespace {
void UpperCopy(char* out, int size, const char* text) {
  int n = 0;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented characters can give where char is signed. Longer text is cut at size - 1 to leave
  // room for the zero.
  for (; text[n] != '\0' && n < size - 1; n++) out[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[n])));
  out[n] = '\0';
}
}  // namespace

int SetAtcAirline() {
  char held[128] = "";
  GetAvar("(A:ATC AIRLINE, string)", nullptr, nullptr, held, sizeof held);
  // An empty answer counts as not set and returns without a log line.
  if (held[0] == '\0') return 0;
  char a[128], b[128];
  // Both names are put in upper case first, so a difference in letter case alone still counts as a
  // match.
  UpperCopy(a, sizeof a, held);
  UpperCopy(b, sizeof b, AirlineConfig.ATCNAME);
  if (std::strcmp(a, b) == 0) {
    LogFormat("Airline is successfully set to %s.", held);
    return 1;
  }
  LogFormat("Airline remains set as %s.", held);
  return 0;
}

int SetAtcFlightNumber(int number) {
  char held[128] = "";
  GetAvar("(A:ATC FLIGHT NUMBER, string)", nullptr, nullptr, held, sizeof held);
  if (held[0] == '\0') return 0;
  char expected[16];
  // The simulator holds the flight number as text, so the comparison is made on text: "0123" does
  // not match 123.
  std::snprintf(expected, sizeof expected, "%d", number);
  char a[128];
  UpperCopy(a, sizeof a, held);
  if (std::strcmp(a, expected) == 0) {
    LogFormat("Flight number is successfully set to %s.", held);
    return 1;
  }
  LogFormat("Flight number remains set as %s.", held);
  return 0;
}

void ResetSimAiObjectsState() {
  std::memset(&DropList, 0, sizeof DropList);
  // The memset has set the next id to 0, so the first drop id must be put back, or new drops would
  // use ids outside their own range.
  DropList.NextRequestId = kReqFirstDrop;
  std::memset(&SimWaypointBuffer, 0, sizeof SimWaypointBuffer);
}

}  // namespace vt
