// The SimConnect connection: request log, dispatch procedure, pump, subscriptions, flight-plan
// load and text lines.
#include "SimLink/SimConnectLink.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/MissionCalls.h"
#include "SimLink/LinkEventCalls.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"

namespace vt {

// The handle and SimConnectLinkOpen change together: PumpSimConnect needs both, while
// LogSimConnectCall and ShowSimText look only at the handle. SimLinkAvailable also covers FSUIPC,
// so closing SimConnect alone need not clear it.
vplat::ScHandle SimConnectHandle = nullptr;
int SimConnectLinkOpen = 0;
int FsuipcLinked = 0;
int SimLinkAvailable = 0;

// A ring. SimConnectRequestCount is also the index of the next slot to write, so after a wrap that
// slot holds the oldest entry.
SimConnectRequestEntry SimConnectRequestLog[kRequestLogSize];
int SimConnectRequestCount = 0;
int SimConnectRequestWrapped = 0;

// Lives for one dispatch call: PumpSimConnect clears it before the call and reads it afterwards.
int RepumpRequested = 0;
SimWeatherReplyRec SimWeatherReply;
// PlanLoadExpected is used up by the next plan activation event, which sets PlanLoadDone in its
// place.
int PlanLoadExpected = 0;
int PlanLoadDone = 0;
char AirFilePath[kAirFilePathSize] = "";
WeatherLinkCallsRec WeatherLinkCalls;
PlanLinkCallsRec PlanLinkCalls;

namespace {

// A handler that reaches PumpSimConnect while this is 1 gets 0 back instead of a nested dispatch.
int InDispatch = 0;  // 1 while SimConnect_CallDispatch runs our procedure

// Bytes of the data block of an object-data message, as far as the message holds them.
uint32_t BlockBytes(uint32_t size) {
  // The sizes are unsigned, so without the test a message 4 bytes shorter than the header would
  // give 4294967292 bytes instead of 0.
  return size > vplat::kScObjectDataHeaderSize ? size - vplat::kScObjectDataHeaderSize : 0;
}
const uint8_t* BlockOf(const vplat::ScRecv* message) {
  return reinterpret_cast<const uint8_t*>(message) + vplat::kScObjectDataHeaderSize;
}

// The FSX family asks for one more pump after the first messages of a long answer.
void AskRepump() {
  if (SimulatorKind.P3dVersion == 0) RepumpRequested = 1;
}

// Copies a fixed-size string field into a table text (cut to the table's size, always ended).
void CopyField(char* out, int outSize, const char* field, int fieldSize) {
  int n = 0;
  // A field that is completely full has no ending zero, so the field size is a limit of its own.
  // With outSize 5, "ABCDEFG" becomes "ABCD".
  while (n < fieldSize && n < outSize - 1 && field[n] != '\0') {
    out[n] = field[n];
    n++;
  }
  out[n] = '\0';
}

// One request brings one answer. The handlers of the state and station blocks call this again
// after each accepted block, which keeps the data coming.
void RequestUserData(uint32_t request, uint32_t definition) {
  vplat::SimConnect_RequestDataOnSimObjectType(SimConnectHandle, request, definition, 0,
                                               vplat::kScObjectUser);
}

// ---- 1. exceptions ----------------------------------------------------------------------------
void OnException(const vplat::ScRecvException& ex) {
  // An exception carries only the packet id of the call that caused it; the request log turns that
  // into a name and the caller's value. Calls that were not logged give -1.
  int index = FindSimConnectRequest(ex.SendId);
  if (ex.Exception == vplat::kScExceptionWeatherUnableToGetObservation) {
    // The request is answered, but without a report: ReplyAvailable is set together with
    // NoObservation, and MetarText keeps whatever it held. A reader must look at NoObservation
    // before using the text.
    SimWeatherReply.ExceptionCode = 15;
    SimWeatherReply.ReplyAvailable = 1;
    SimWeatherReply.RequestFailed = 0;
    SimWeatherReply.NoObservation = 1;
    return;
  }
  const char* name = "[Not Found]";
  int data = 0;
  if (index >= 0) {
    name = SimConnectRequestLog[index].Name;
    data = SimConnectRequestLog[index].Data;
  }
  // The logged name works as a key here and in the spawn test below, so it must match the text
  // given to LogSimConnectCall exactly. The "[ADDREMOVE]" entry of OnObjectAddRemove, for example,
  // does not match.
  if (std::strcmp(name, "SimConnectRequestObjectData-ID") == 0) {
    // The value logged with this call is the object id. The object of interest is dropped only if
    // it is still that one; a late exception for an earlier object changes nothing.
    if (static_cast<uint32_t>(data) == ObjectOfInterest) {
      LogFormat("ObjectOfInterest ID=%d cleared - no longer in world.", data);
      ObjectOfInterest = 0;
    }
    return;
  }
  if (std::strcmp(name, "SimConnect_AICreateSimulatedObject") == 0 ||
      std::strcmp(name, "SimConnect_AICreateNonATCAircraft") == 0) {
    // For the two create calls the logged value is the request id, since no object id exists yet.
    // When no mission object is found, the marking is skipped but the log line and
    // LastSpawnException are still written.
    int object = CallSlotOr(-1, MissionCalls.FindMissionObjectByRequest, static_cast<uint32_t>(data));
    if (object >= 0) CallSlot(MissionCalls.MarkMissionObjectSpawnFailed, object);
    char line[256];
    std::snprintf(line, sizeof line,
                  "MISSION: Object (REQID=%d) Spawn Failed. (exi:%d) SimConnect Data: Exception=%ld ID=%ld PARA=%ld",
                  data, index, static_cast<long>(ex.Exception), static_cast<long>(ex.SendId),
                  static_cast<long>(ex.Index));
    CallSlot(MissionCalls.WriteMissionLog, line);
    MissionRunCounters.LastSpawnException = static_cast<int32_t>(ex.Exception);
    return;
  }
  // Prepar3D version 2 reports unrecognised ids for calls that worked: dropped.
  if (SimulatorKind.P3dVersion == 1 && ex.Exception == vplat::kScExceptionUnrecognizedId) return;
  LogFormat("==> [%d] SimConnect Exception=%ld, ID=%ld, PARA=%ld (%s) (data=%d)", index,
            static_cast<long>(ex.Exception), static_cast<long>(ex.SendId), static_cast<long>(ex.Index),
            name, data);
}

// ---- 3. objects added and removed -------------------------------------------------------------
void OnObjectAddRemove(const vplat::ScRecvEventObjectAddRemove& msg) {
  uint32_t objectId = msg.Event.Data;
  if (msg.Event.EventId == kSysObjectAdded) {
    // The request comes directly before its log entry, because LogSimConnectCall stores the id of
    // the last packet sent.
    RequestObjectData(objectId);
    LogSimConnectCall(static_cast<int>(objectId), "SimConnectRequestObjectData [ADDREMOVE]");
    return;
  }
  if (msg.Event.EventId != kSysObjectRemoved) return;
  int index = CallSlotOr(-1, MissionCalls.FindMissionObject, objectId);
  MissionObjectView object;
  // Objects that do not belong to the mission end here, with nothing counted.
  if (index < 0 || !CallSlot(MissionCalls.GetMissionObjectView, index, &object)) return;
  // The Destroyed test keeps an object that is already marked from being counted again.
  if (object.State == 1 || object.Destroyed) return;
  int distance = DistanceAndBearing(MonitorPosition.Latitude, MonitorPosition.Longitude, object.Latitude,
                                    object.Longitude, GetMagvarInt());
  // Only a removal near our own position counts as destroyed by the user: a distance of 49 counts,
  // 50 does not.
  if (distance >= 50) return;
  MissionRunCounters.DestroyedObjects++;
  CallSlot(MissionCalls.RecordDestroyedObject, index);
  char line[128];
  // Class 20 and above is an enemy, 1 to 19 a friendly object. Class 0 or below gets no log line
  // and no loss, yet it is still counted, recorded and marked as destroyed.
  if (object.Class > 19) {
    std::snprintf(line, sizeof line, "MISSION: User Destroyed Enemy Object '%s'", object.Name);
    CallSlot(MissionCalls.WriteMissionLog, line);
  } else if (object.Class >= 1) {
    std::snprintf(line, sizeof line, "MISSION: User Destroyed Friendly Object '%s'", object.Name);
    CallSlot(MissionCalls.WriteMissionLog, line);
    MissionRunCounters.FriendlyLosses++;
  }
  CallSlot(MissionCalls.MarkMissionObjectDestroyed, index);
}

// ---- 4. file-name events ----------------------------------------------------------------------
void OnFilename(const vplat::ScRecvEventFilename& msg) {
  // One byte more than the field, so a name that fills all of it still gets its ending zero.
  char file[vplat::kScMaxPath + 1];
  CopyField(file, sizeof file, msg.FileName, vplat::kScMaxPath);
  switch (msg.Event.EventId) {
    case kSysFlightLoaded:
      CallSlot(FlightStateCalls.SimFlightLoaded);
      break;
    case kSysFlightSaved:
      CallSlot(FlightStateCalls.SimFlightSaved, static_cast<const char*>(file));
      break;
    case kSysPlanActivated: {
      // Handled before the slot call, so the library's own load is not passed on as a plan
      // activated by someone else. Clearing the flag lets the next activation through.
      if (PlanLoadExpected) {  // the simulator confirms the library's own load
        PlanLoadDone = 1;
        PlanLoadExpected = 0;
        break;
      }
      LogMessage("### SIMCONNECT_RECV_ID_EVENT_FILENAME - EVENT_PLN_ACTIVATED");
      LogFormat("Filename: %s", file);
      CallSlot(PlanLinkCalls.PlanActivated, static_cast<const char*>(file));
      break;
    }
    default:
      break;
  }
}

// ---- 5. data on one object (the object of interest) -------------------------------------------
void OnObjectData(const vplat::ScRecvObjectData& msg, uint32_t size) {
  if (msg.RequestId != kReqObjectOfInterest) return;
  AiObjectRecord o;
  // Zeroed first because a short message fills only the front of the record; the fields after it
  // then read as 0 or empty. The copy below is also held to the record's size.
  std::memset(&o, 0, sizeof o);
  uint32_t n = BlockBytes(size);
  std::memcpy(&o, BlockOf(&msg.Header), n < sizeof o ? n : sizeof o);
  if (msg.ObjectId == ObjectOfInterest && o.Latitude > 0.0) {
    ObjectOfInterestData.Latitude = o.Latitude;
    ObjectOfInterestData.Longitude = o.Longitude;
    ObjectOfInterestData.Altitude = o.Altitude;
    ObjectOfInterestData.Heading = o.HeadingTrue;
    ObjectOfInterestData.Radius = static_cast<int32_t>(o.VisualRadius);
    // 1852 is the number of metres in a nautical mile. A result of 0.05 becomes 92.6 and is cut to
    // 92.
    int distance = static_cast<int>(
        GreatCircle(nullptr, MonitorPosition.Latitude, MonitorPosition.Longitude, o.Latitude, o.Longitude) * 1852.0);
    ObjectOfInterestData.DistanceMetres = distance;
    int radius = ObjectOfInterestData.Radius;
    // Both ground values are brought to 0 or 1, so that the comparison below asks only whether
    // they agree.
    int objectOnGround = o.SimOnGround != 0.0 ? 1 : 0;
    int ourOnGround = MonitorPosition.OnGround != 0 ? 1 : 0;
    int halfHeight, factor;
    // Sets the vertical half height and the factor for the horizontal reach. With radius 30: one
    // on the ground and one in the air gives 10 and a reach of 30; both on the ground gives 30 and
    // 60; both in the air gives 90 and 90.
    if (objectOnGround != ourOnGround) {
      halfHeight = radius / 3;
      factor = 1;
    } else if (ourOnGround) {
      halfHeight = radius;
      factor = 2;
    } else {
      halfHeight = 3 * radius;
      factor = 3;
    }
    int ourAltitude = MonitorPosition.Altitude;
    char atcId[33], atcModel[33], atcType[33];
    CopyField(atcId, sizeof atcId, o.AtcId, 32);
    CopyField(atcModel, sizeof atcModel, o.AtcModel, 32);
    CopyField(atcType, sizeof atcType, o.AtcType, 32);
    // While CollisionPauseCount is not 0 no further collision is reported, so one contact does not
    // repeat with every answer. Objects at a ground velocity of 1 or less, those with the id
    // VLRCTL and those with the model EFFECT never count. All limits are strict: a distance equal
    // to the reach is no collision.
    if (CollisionPauseCount == 0 && o.GroundVelocity > 1.0 && std::strcmp(atcId, "VLRCTL") != 0 &&
        std::strcmp(atcModel, "EFFECT") != 0 && radius * factor > distance &&
        ourAltitude > o.Altitude - halfHeight && ourAltitude < o.Altitude + halfHeight) {
      LogFormat("COLLISION DETECTED (A) with %s/%s/%s at %f/%f/%d (Hrad %d, Vrad %d RM %d) versus our %f/%f/%d",
                atcType, atcModel, atcId, o.Latitude, o.Longitude, static_cast<int>(o.Altitude), radius, halfHeight,
                factor, MonitorPosition.Latitude, MonitorPosition.Longitude, ourAltitude);
      CollisionPauseCount = 60;
    }
  }
  // Also reached when the object id does not match, so on the FSX family each answer to this
  // request leads to another dispatch call.
  AskRepump();
}

// ---- 6. data by type: the state chain and the AI table ----------------------------------------
void RedefineStations(int count) {
  vplat::ScHandle h = SimConnectHandle;
  char name[64];
  // SimConnect_AddToDataDefinition appends to a definition, so the old stations must be cleared or
  // the new ones would follow them.
  vplat::SimConnect_ClearDataDefinition(h, kDefStationWeights);
  // The order of these four values is fixed: OnObjectDataByType checks them as the first 32 bytes
  // of the block, and the station values start right after them.
  vplat::SimConnect_AddToDataDefinition(h, kDefStationWeights, "Sim On Ground", "bool", vplat::kScTypeFloat64, 0.0f,
                                        vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationWeights, "Plane Altitude", "feet", vplat::kScTypeFloat64, 0.0f,
                                        vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationWeights, "Plane Latitude", "degrees", vplat::kScTypeFloat64,
                                        0.0f, vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationWeights, "Plane Longitude", "degrees", vplat::kScTypeFloat64,
                                        0.0f, vplat::kScUnused);
  // Payload stations are numbered from 1 in the simulator. Each weight adds 8 bytes to the block.
  for (int i = 1; i <= count; i++) {
    std::snprintf(name, sizeof name, "PAYLOAD STATION WEIGHT:%d", i);
    vplat::SimConnect_AddToDataDefinition(h, kDefStationWeights, name, "pounds", vplat::kScTypeFloat64, 0.0f,
                                          vplat::kScUnused);
  }
  vplat::SimConnect_ClearDataDefinition(h, kDefStationNames);
  // The names block repeats the same four leading values, so that one check serves both station
  // requests.
  vplat::SimConnect_AddToDataDefinition(h, kDefStationNames, "Sim On Ground", "bool", vplat::kScTypeFloat64, 0.0f,
                                        vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationNames, "Plane Altitude", "feet", vplat::kScTypeFloat64, 0.0f,
                                        vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationNames, "Plane Latitude", "degrees", vplat::kScTypeFloat64, 0.0f,
                                        vplat::kScUnused);
  vplat::SimConnect_AddToDataDefinition(h, kDefStationNames, "Plane Longitude", "degrees", vplat::kScTypeFloat64,
                                        0.0f, vplat::kScUnused);
  for (int i = 1; i <= count; i++) {
    std::snprintf(name, sizeof name, "PAYLOAD STATION NAME:%d", i);
    // Strings have no unit, hence nullptr. Each name takes a fixed 256 bytes, whatever its length.
    vplat::SimConnect_AddToDataDefinition(h, kDefStationNames, name, nullptr, vplat::kScTypeString256, 0.0f,
                                          vplat::kScUnused);
  }
  // Going from one non-zero count to another must not request again: the chains renew themselves,
  // and a second request would double every answer.
  if (StationCountDefined == 0) {  // first time: start the two station chains
    RequestUserData(kReqStationWeights, kDefStationWeights);
    RequestUserData(kReqStationNames, kDefStationNames);
    std::memset(&StationWeights, 0, sizeof StationWeights);
    std::memset(&StationNames, 0, sizeof StationNames);
  }
  // Set last, because the test above needs the old count. OnObjectDataByType compares with it to
  // decide when to define the stations again.
  StationCountDefined = count;
}

// The station count of the state block as a table count (0 .. 320).
int StateStationCount() {
  double count = SimStateRecord.PayloadStationCount;
  // Written as a negated test so that a value that is not a number also gives 0. The upper limit
  // is tested before the cast, which keeps the cast in range: 5.0 gives 5 and 400.0 gives
  // kMaxPayloadStations.
  if (!(count > 0.0)) return 0;
  if (count > kMaxPayloadStations) return kMaxPayloadStations;
  return static_cast<int>(count);
}

void OnObjectDataByType(const vplat::ScRecvObjectData& msg, uint32_t size) {
  const uint8_t* block = BlockOf(&msg.Header);
  uint32_t bytes = BlockBytes(size);
  uint32_t request = msg.RequestId;
  // Relies on the state, weights and names requests having the lowest ids. The AI objects have no
  // such head and skip this check.
  if (request <= kReqStationNames) {
    // Requests 0, 1 and 2 begin with on ground, altitude, latitude, longitude.
    if (bytes < 32) return;
    double head[4];
    // Copied instead of read in place, since the block need not be aligned for doubles.
    std::memcpy(head, block, sizeof head);
    if (!(head[0] == 0.0 || head[0] == 1.0) || head[2] == 0.0 || head[3] == 0.0) return;  // dropped, not renewed
  }
  if (request == kReqState) {
    // A block shorter than the record replaces only its front; the remaining fields keep the
    // values of the previous answer.
    std::memcpy(&SimStateRecord, block, bytes < sizeof SimStateRecord ? bytes : sizeof SimStateRecord);
    SimStateReceived = 1;
    RequestUserData(kReqState, kDefState);
    // Limited in the record itself too, so other readers of SimStateRecord do not see more
    // stations than the tables hold.
    if (SimStateRecord.PayloadStationCount > kMaxPayloadStations) SimStateRecord.PayloadStationCount = kMaxPayloadStations;
    int count = StateStationCount();
    // Compares with the count last defined, so the definitions are rebuilt only when the number of
    // stations changes, not with every state answer.
    if (count != StationCountDefined) RedefineStations(count);
    return;
  }
  if (request == kReqStationWeights) {
    // Four leading doubles plus one per station: 3 stations want 32 + 24 = 56 bytes. The two
    // limits below keep the copy inside both the message and the table, which matters when the
    // count has just changed and the answer still has the old layout.
    uint32_t want = 32 + 8 * static_cast<uint32_t>(StateStationCount());
    if (want > bytes) want = bytes;
    if (want > sizeof StationWeights) want = sizeof StationWeights;
    std::memcpy(&StationWeights, block, want);
    // Tells readers how much of the table this answer filled; bytes beyond it can be left from a
    // longer one.
    StationWeightsLength = static_cast<int>(want);
    RequestUserData(kReqStationWeights, kDefStationWeights);
    return;
  }
  if (request == kReqStationNames) {
    // As for the weights, but with 256 bytes per name: 3 stations want 32 + 768 = 800 bytes.
    uint32_t want = 32 + 256 * static_cast<uint32_t>(StateStationCount());
    if (want > bytes) want = bytes;
    if (want > sizeof StationNames) want = sizeof StationNames;
    std::memcpy(&StationNames, block, want);
    StationNamesLength = static_cast<int>(want);
    RequestUserData(kReqStationNames, kDefStationNames);
    return;
  }
  if (request == kReqAiObjects) {
    AiObjectRecord o;
    std::memset(&o, 0, sizeof o);
    std::memcpy(&o, block, bytes < sizeof o ? bytes : sizeof o);
    // Entries are numbered from 1, rows from 0. The 64-bit type lets entry 0 become -1, which the
    // range test refuses, instead of wrapping to a huge index.
    int64_t index = static_cast<int64_t>(msg.EntryNumber) - 1;
    // An entry without a position, or beyond the last row, is not stored; in the first case the
    // row keeps its earlier content.
    if (o.Latitude != 0.0 && o.Longitude != 0.0 && index >= 0 && index < kMaxAiObjects) {
      AiObjectRow& row = AiObjectTable.Rows[index];
      row.ObjectId = msg.ObjectId;
      CopyField(row.Category, sizeof row.Category, o.Category, sizeof o.Category);
      CopyField(row.AtcId, sizeof row.AtcId, o.AtcId, sizeof o.AtcId);
      CopyField(row.AtcType, sizeof row.AtcType, o.AtcType, sizeof o.AtcType);
      CopyField(row.AtcModel, sizeof row.AtcModel, o.AtcModel, sizeof o.AtcModel);
      CopyField(row.Airline, sizeof row.Airline, o.AtcAirline, sizeof o.AtcAirline);
      CopyField(row.FlightNumber, sizeof row.FlightNumber, o.AtcFlightNumber, sizeof o.AtcFlightNumber);
      CopyField(row.TrafficState, sizeof row.TrafficState, o.TrafficState, sizeof o.TrafficState);
      CopyField(row.FromAirport, sizeof row.FromAirport, o.FromAirport, sizeof o.FromAirport);
      CopyField(row.ToAirport, sizeof row.ToAirport, o.ToAirport, sizeof o.ToAirport);
      CopyField(row.Runway, sizeof row.Runway, o.AssignedRunway, sizeof o.AssignedRunway);
      row.Radius = o.VisualRadius;
      row.Latitude = o.Latitude;
      row.Longitude = o.Longitude;
      row.Altitude = o.Altitude;
      row.Heading = o.HeadingTrue;
      row.GroundSpeed = o.GroundVelocity;
      row.OnGround = o.SimOnGround;
      row.SurfaceType = o.SurfaceType;
      row.HeightAboveGround = o.AltitudeAboveGround;
      row.Battery = o.MasterBattery;
      row.NavLight = o.LightNavOn;
      row.BeaconLight = o.LightBeaconOn;
      row.EngineType = o.EngineType;
      row.Combustion = o.Combustion1;
      row.DesignCruiseSpeed = o.DesignSpeedVc;
      char title[257];
      CopyField(title, sizeof title, o.Title, sizeof o.Title);
      // The title is not kept in the row. It goes to the mission side with the id and position,
      // and the row stores the index that comes back.
      row.CombatIndex = CallSlot(MissionCalls.AddCombatObject, msg.ObjectId, static_cast<const char*>(title),
                                 o.Latitude, o.Longitude);
    }
    // The count never exceeds the rows the table holds, so that readers stay inside it.
    AiObjectTable.Count = msg.OutOf > static_cast<uint32_t>(kMaxAiObjects) ? kMaxAiObjects
                                                                            : static_cast<int32_t>(msg.OutOf);
    // Compares the message's own numbers, not the limited Count, so an answer with more objects
    // than rows still completes. An empty answer, entry 0 of 0, completes as well.
    if (msg.EntryNumber == msg.OutOf)
      AiObjectTable.Complete = 1;
    else
      AskRepump();
  }
}

// ---- 7. weather observation -------------------------------------------------------------------
void OnWeather(const vplat::ScRecvWeatherObservation& msg, uint32_t size) {
  if (msg.RequestId != kReqWeather) return;
  uint32_t room = size > vplat::kScWeatherHeaderSize ? size - vplat::kScWeatherHeaderSize : 0;
  // The text is limited by what the message holds and by the buffer, so a report longer than 2047
  // characters is cut.
  CopyField(SimWeatherReply.MetarText, kSimMetarSize, msg.Metar, static_cast<int>(room));
  SimWeatherReply.ReplyAvailable = 1;
  SimWeatherReply.RequestFailed = 0;
  // Takes back the mark that an earlier exception may have left. ExceptionCode is not cleared, so
  // it says nothing about this reply.
  SimWeatherReply.NoObservation = 0;
  // Called last, so that the receiver finds the text and all flags already set.
  CallSlot(WeatherLinkCalls.WeatherObserved, static_cast<const char*>(SimWeatherReply.MetarText));
}

// ---- 8. assigned object ids -------------------------------------------------------------------
void OnAssignedId(const vplat::ScRecvAssignedObjectId& msg) {
  // The request id tells who created the object. Fixed ids and number ranges are tested first;
  // whatever is left is looked up as a mission object, so a new kind of request needs its own test
  // above that lookup.
  uint32_t request = msg.RequestId;
  uint32_t objectId = msg.ObjectId;
  if (request == kReqChosenObject) {
    MissionRunCounters.ChosenObjectId = objectId;
    return;
  }
  // Compared as 64-bit values, so a negative ControlRequestId matches no request.
  if (static_cast<int64_t>(request) == MissionRunCounters.ControlRequestId) {
    LogFormat("VLRCTL:%d ID:%ld", static_cast<int>(request), static_cast<long>(objectId));
    return;
  }
  if (request >= kReqFirstDeicer && request <= kReqFirstDeicer + 999) {
    // The distance from the first id is the vehicle number: kReqFirstDeicer + 4 is vehicle 4. The
    // range spans 1000 ids, so the number is checked against the table before it is used.
    int vehicle = static_cast<int>(request - kReqFirstDeicer);
    // Object ids 0 and 1 are not stored, logged or followed by another pump.
    if (objectId > 1) {
      if (vehicle < kMaxDeicingVehicles) {
        DeicingVehicleTable.ObjectId[vehicle] = objectId;
        // A vehicle whose id arrives during the spraying phase becomes a sprayer at once.
        if (DeicingVehicleTable.SprayingPhase) DeicingVehicleTable.Sprayer[vehicle] = 1;
      }
      LogFormat("DTN:%d, ID:%d", vehicle, static_cast<int>(objectId));
      AskRepump();
    }
    return;
  }
  if (request >= kReqFirstDrop && request <= kReqFirstDrop + 999) {
    // Found by request id, not by the distance from the first id, so the position in the list may
    // differ from it. An answer for an entry no longer listed is dropped.
    int drop = FindSpawnedObject(request);
    if (drop >= 0) DropList.Entries[drop].ObjectId = objectId;
    return;
  }
  if (request >= kReqFirstEffect && request <= kReqFirstEffect + 999) {
    int effect = CallSlotOr(-1, MissionCalls.FindMissionEffect, request);
    if (effect >= 0) CallSlot(MissionCalls.SetMissionEffectSimId, effect, objectId);
    return;
  }
  int object = CallSlotOr(-1, MissionCalls.FindMissionObjectByRequest, request);
  if (object >= 0) CallSlot(MissionCalls.SetMissionObjectSimId, object, objectId);
}

// ---- 9. system state --------------------------------------------------------------------------
void OnSystemState(const vplat::ScRecvSystemState& msg) {
  // A path longer than 255 characters is cut to fit AirFilePath.
  CopyField(AirFilePath, sizeof AirFilePath, msg.String, vplat::kScMaxPath);
  LogFormat("AirFile from SimConnect: %s", AirFilePath);
}

// A message shorter than its kind's fixed part is not looked at.
template <typename T>
const T* As(const vplat::ScRecv* message, uint32_t size) {
  // The null result makes the test in SimConnectDispatch false, so the handler is not called.
  return size >= sizeof(T) ? reinterpret_cast<const T*>(message) : nullptr;
}

}  // namespace

int FsuipcLinkOpen() { return FsuipcLinked; }

// ---- request log ------------------------------------------------------------------------------
int LogSimConnectCall(int data, const char* name) {
  // Call this straight after the SimConnect call it names: any other call sent in between would
  // give the entry the wrong packet id. Without a handle the id stays 0.
  uint32_t packet = 0;
  if (SimConnectHandle != nullptr) vplat::SimConnect_GetLastSentPacketID(SimConnectHandle, &packet);
  SimConnectRequestEntry& e = SimConnectRequestLog[SimConnectRequestCount];
  // A null name is stored as empty text, and a longer one is cut to 63 characters. Names that
  // OnException compares must therefore fit.
  std::snprintf(e.Name, sizeof e.Name, "%s", name ? name : "");
  e.PacketId = packet;
  e.Data = data;
  SimConnectRequestCount++;
  // Wrapping here keeps the index below kRequestLogSize for the next write. The entry in slot
  // 32767 returns 0.
  if (SimConnectRequestCount >= kRequestLogSize) {
    SimConnectRequestCount = 0;
    SimConnectRequestWrapped = 1;
  }
  return SimConnectRequestCount;
}

// The newest entry wins because several can carry the same packet id, for instance when two are
// made with nothing sent between them. After a wrap with the count at 5, slots 4 to 0 are searched
// first, then 32767 down to 5.
int FindSimConnectRequest(uint32_t packetId) {
  for (int i = SimConnectRequestCount - 1; i >= 0; i--)
    if (SimConnectRequestLog[i].PacketId == packetId) return i;
  if (SimConnectRequestWrapped)
    for (int i = kRequestLogSize - 1; i >= SimConnectRequestCount; i--)
      if (SimConnectRequestLog[i].PacketId == packetId) return i;
  return -1;
}

// ---- dispatch ---------------------------------------------------------------------------------
void SimConnectDispatch(vplat::ScRecv* message, uint32_t size, void*) {
  // The common header must be complete before Id can be read; each case then checks the size its
  // own kind needs.
  if (message == nullptr || size < sizeof(vplat::ScRecv)) return;
  switch (message->Id) {
    case vplat::kScRecvException:
      if (auto* m = As<vplat::ScRecvException>(message, size)) OnException(*m);
      break;
    case vplat::kScRecvEvent:
      if (auto* m = As<vplat::ScRecvEvent>(message, size)) {
        if (m->EventId == kSysCrashed) CallSlot(MissionCalls.EndMission, 1);  // SimStart, Paused, Unpaused: nothing
      }
      break;
    case vplat::kScRecvEventObjectAddRemove:
      if (auto* m = As<vplat::ScRecvEventObjectAddRemove>(message, size)) OnObjectAddRemove(*m);
      break;
    case vplat::kScRecvEventFilename:
      if (auto* m = As<vplat::ScRecvEventFilename>(message, size)) OnFilename(*m);
      break;
    case vplat::kScRecvSimObjectData:
      // These messages end in a data block of varying length, so only the fixed header is required
      // here. The handler gets the size and limits its copies with it.
      if (size >= vplat::kScObjectDataHeaderSize)
        OnObjectData(*reinterpret_cast<const vplat::ScRecvObjectData*>(message), size);
      break;
    case vplat::kScRecvSimObjectDataByType:
      if (size >= vplat::kScObjectDataHeaderSize)
        OnObjectDataByType(*reinterpret_cast<const vplat::ScRecvObjectData*>(message), size);
      break;
    case vplat::kScRecvWeatherObservation:
      if (size >= vplat::kScWeatherHeaderSize)
        OnWeather(*reinterpret_cast<const vplat::ScRecvWeatherObservation*>(message), size);
      break;
    case vplat::kScRecvAssignedObjectId:
      if (auto* m = As<vplat::ScRecvAssignedObjectId>(message, size)) OnAssignedId(*m);
      break;
    case vplat::kScRecvSystemState:
      if (auto* m = As<vplat::ScRecvSystemState>(message, size)) OnSystemState(*m);
      break;
    default:
      break;
  }
}

int PumpSimConnect() {
  // The InDispatch test stops a handler from pumping again; its request for more goes through
  // RepumpRequested instead.
  if (SimConnectHandle == nullptr || !SimConnectLinkOpen || InDispatch) return 0;
  int calls = 0;
  do {
    // Cleared before every call, so the loop goes on only if this dispatch asked for more. With a
    // Prepar3D version set, AskRepump does nothing and the loop runs exactly once.
    RepumpRequested = 0;
    InDispatch = 1;
    vplat::SimConnect_CallDispatch(SimConnectHandle, SimConnectDispatch, nullptr);
    InDispatch = 0;
    calls++;
  } while (RepumpRequested);
  return calls;
}

// ---- subscriptions ----------------------------------------------------------------------------
void SubscribeFlightEvents() {
  // CheckSimInterface calls this right after a successful open. The ids come back as EventId in
  // OnFilename and SimConnectDispatch. These calls are not logged, so an exception they cause has
  // no entry of its own in the request log.
  vplat::ScHandle h = SimConnectHandle;
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysFlightLoaded, "FlightLoaded");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysFlightSaved, "FlightSaved");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysSimStart, "SimStart");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysPlanActivated, "FlightPlanActivated");
}

// Each call here is followed directly by its log entry, so an exception can be traced to the right
// one.
void SubscribeObjectEvents() {
  vplat::ScHandle h = SimConnectHandle;
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysObjectAdded, "ObjectAdded");
  LogSimConnectCall(0, "SubscribeToSystemEvent (ObjectAdded)");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysObjectRemoved, "ObjectRemoved");
  LogSimConnectCall(0, "ObjectAdded (ObjectRemoved)");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysPaused, "Paused");
  LogSimConnectCall(0, "ObjectAdded (Paused)");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysUnpaused, "Unpaused");
  LogSimConnectCall(0, "ObjectAdded (Unpaused)");
  vplat::SimConnect_SubscribeToSystemEvent(h, kSysCrashed, "Crashed");
  LogSimConnectCall(0, "ObjectAdded (Crashed)");
  // Nothing clears this definition first, so calling the function twice on one connection would
  // add the waypoint list a second time.
  vplat::SimConnect_AddToDataDefinition(h, kDefWaypoints, "AI Waypoint List", "number", vplat::kScTypeWaypoint, 0.0f,
                                        vplat::kScUnused);
  LogSimConnectCall(0, "AddToDataDefinition (Waypoints)");
}

// ---- small services ---------------------------------------------------------------------------
VoiceTextTimesRec VoiceTextTimes;

// The option is both switch and minimum: 0 turns the text off, any other value is the shortest
// display time in seconds.
int ShowSimText(const char* text) {
  int minimum = OptionSettings.VOICETEXT_SECONDS;
  if (minimum == 0 || text == nullptr || text[0] == '\0' || SimConnectHandle == nullptr) return 0;
  static char line[4800];
  // The whole buffer is sent, not just the text, so what a longer earlier line left behind is
  // wiped first.
  std::memset(line, 0, sizeof line);
  std::snprintf(line, sizeof line, "[Valtorine] %s", text);
  int length = static_cast<int>(std::strlen(line));
  // Twenty seconds per 180 characters, with the prefix counted in: 90 characters give 10 seconds,
  // which a minimum of 15 raises to 15.
  float seconds = static_cast<float>(length) / 180.0f * 20.0f;
  if (seconds < static_cast<float>(minimum)) seconds = static_cast<float>(minimum);
  // Up to 249 characters are printed in place; from 250 on the line scrolls.
  uint32_t type = length < 250 ? vplat::kScTextPrintYellow : vplat::kScTextScrollYellow;
  int32_t result = vplat::SimConnect_Text(SimConnectHandle, type, seconds, kEvText, sizeof line, line);
  LogSimConnectCall(0, "Text written to screen");
  // A refused line leaves the times of the previous one as they were.
  if (result != vplat::kScOk) return 0;
  VoiceTextTimes.Shown = static_cast<int32_t>(seconds);
  VoiceTextTimes.Remaining = static_cast<int32_t>(seconds);
  return 1;
}

// Can be called without a connection, when only the flags are set. SimLinkAvailable falls back to
// the FSUIPC state, since that link stays open.
void CloseSimConnect() {
  if (SimConnectHandle != nullptr) vplat::SimConnect_Close(SimConnectHandle);
  SimConnectHandle = nullptr;
  SimConnectLinkOpen = 0;
  SimLinkAvailable = FsuipcLinked;
}

// Only forgets the handle and does not close it, so an open connection needs CloseSimConnect
// first. The slot tables WeatherLinkCalls and PlanLinkCalls keep their content.
void ResetSimConnectLinkState() {
  VoiceTextTimes = VoiceTextTimesRec{};
  SimConnectHandle = nullptr;
  SimConnectLinkOpen = 0;
  FsuipcLinked = 0;
  SimLinkAvailable = 0;
  std::memset(SimConnectRequestLog, 0, sizeof SimConnectRequestLog);
  SimConnectRequestCount = 0;
  SimConnectRequestWrapped = 0;
  RepumpRequested = 0;
  InDispatch = 0;
  std::memset(&SimWeatherReply, 0, sizeof SimWeatherReply);
  PlanLoadExpected = 0;
  PlanLoadDone = 0;
  AirFilePath[0] = '\0';
  // The state block and the AI objects live outside this unit, and the dispatch fills them, so
  // they are reset along with it.
  ResetSimState();
  ResetSimAiObjectsState();
}

}  // namespace vt
