// AI traffic protection and collisions (AiTraffic.h).
#include "Monitor/AiTraffic.h"
#include "Monitor/WeatherHolds.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Fsuipc.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Holds AI aircraft and vehicles still when they come too close to the user's aircraft, and
// detects and answers collisions with them. AiTrafficWatch counts its calls and on each 18th runs
// the FSUIPC path, the SimConnect path or both. The SimConnect path judges the rows already in
// AiObjectTable, updates the list of frozen objects and then requests the next set of rows. Both
// paths share FreezeDecision and report through ActiveFrozenCount. A detected collision sets
// CollisionCounter, which CollisionResponse examines on each call, between scans as well.
FrozenTrafficRec FrozenTraffic;
int ActiveFrozenCount = 0;
NearestAiRec NearestAi;
FsuipcAiRec FsuipcAi;
int CollisionState = 0;
int LongRangeCountdown = 0;
int AiDumpRequested = 0;
int CollisionShowing = 0;
// Another name for CollisionPauseCount, not a copy: a change through either name is seen by both.
// A non-zero value means a collision is being handled.
int& CollisionCounter = CollisionPauseCount;

namespace {

// Counted in calls of AiTrafficWatch, not in seconds.
constexpr int kScanPeriod = 18;
constexpr int kDefaultRadius = 200;  // metres
constexpr double kMetresPerNm = 1852.0;
constexpr double kFeetPerMetre = 3.28084;
constexpr uint32_t kFsuipcAiTable = 0xE000;
constexpr uint32_t kFsuipcAiRecords = 0xD040;
constexpr uint32_t kFsuipcFreeze = 0x2900;
constexpr int kAiTableBytes = 4096;
constexpr int kAiRecordBytes = 1920;
// Entries follow a 128-byte header. The buffers hold 96 aircraft: 1920 / 20 = 96 records, and 128
// + 96 * 40 = 3968 bytes fit in the 4096. kFsuipcAiSlots must not exceed that.
constexpr int kAiEntryOffset = 128;
constexpr int kAiEntrySize = 40;
constexpr int kAiRecordSize = 20;
constexpr int32_t kFreezeCommand = 66048;

// Metres between two points; *course: the true course from the second point towards the first.
double MetresBetween(double lat1, double lon1, double lat2, double lon2, double* course) {
  // GreatCircle works in nautical miles. As the course runs from the second point to the first,
  // callers choose the argument order by the direction they need.
  return GreatCircle(course, lat1, lon1, lat2, lon2) * kMetresPerNm;
}

bool Eligible() { return (FlightStage >= 3 && FlightStage <= 5) || MissionRunning; }

bool LightsRule() {
  // Rule 0, or an aircraft whose landing light is marked inoperative, lifts the condition. Rule 1
  // asks for landing or taxi lights. With any other value and a working light the result is false.
  const int rule = OptionSettings.USE_LIGHTS_TO_FREEZE_AI;
  if (rule == 0 || AircraftConfig.LandingLight_INOP == 1) return true;
  return rule == 1 && (FlightSensors.landingLights != 0 || AvarInt("(A:LIGHT TAXI,bool)") != 0);
}

// In the air the protection applies to rotorcraft alone, up to and including PROTECTION_HEIGHT.
bool HeightRule() {
  if (FlightSensors.onGround) return true;
  return IsRotorcraft() && OptionSettings.PROTECTION_HEIGHT >= FlightSensors.agl;
}

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void AddFrozen(uint32_t id, double lat, double lon) {
  FrozenTrafficRec& t = FrozenTraffic;
  if (t.Count >= kMaxAiObjects) return;
  t.Entry[t.Count++] = FrozenEntry{id, lat, lon, 0};
}

// ---- the FSUIPC path ----------------------------------------------------------------------------

int FsuipcRead(uint32_t offset, uint32_t size, void* data) {
  uint32_t result = 0;
  // FSUIPC_Read only queues the request; the data is there after FSUIPC_Process has succeeded.
  return vplat::FSUIPC_Read(offset, size, data, &result) && vplat::FSUIPC_Process(&result);
}

void FsuipcStop(uint32_t id, int stop) {
  // freezing writes 0 on FS9 and 1 on the other simulators; releasing the opposite
  const int32_t flag = SimulatorKind.Generation == 9 ? (stop ? 0 : 1) : (stop ? 1 : 0);
  const int32_t words[3] = {static_cast<int32_t>(id), kFreezeCommand, flag};
  uint32_t result = 0;
  if (vplat::FSUIPC_Write(kFsuipcFreeze, sizeof words, words, &result)) vplat::FSUIPC_Process(&result);
}

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned before the shift, so a top byte of 128 or more does not run
// into a sign bit.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
float F32(const uint8_t* p) {
  float f;
  // Copied byte by byte because the value may lie at any address in the buffer.
  std::memcpy(&f, p, 4);
  return f;
}

void FsuipcPath() {
  // Static, so about 6 KB stay off the stack; the function must therefore not be entered twice at
  // once.
  static uint8_t table[kAiTableBytes];
  static uint8_t records[kAiRecordBytes];
  if (!FsuipcRead(kFsuipcAiTable, sizeof table, table)) return;
  FsuipcRead(kFsuipcAiRecords, sizeof records, records);
  FsuipcAiRec& a = FsuipcAi;
  a.Slots = U16(table);
  a.Used = U16(table + 2);
  // The counts come from outside the program and index the buffers and Stopped. Slots is limited
  // first, because Used is then limited by Slots.
  if (a.Slots > kFsuipcAiSlots) a.Slots = kFsuipcAiSlots;
  if (a.Slots < 0) a.Slots = 0;
  if (a.Used > a.Slots) a.Used = a.Slots;
  if (!OptionSettings.DISABLE_PROTECT) {
    const bool lights = LightsRule();
    for (int i = 0; i < a.Used; ++i) {
      const uint8_t* e = table + kAiEntryOffset + i * kAiEntrySize;
      const uint8_t* r = records + i * kAiRecordSize;
      const uint32_t id = U32(e);
      if (id == 0 || !lights) continue;
      const bool onGround = r[4] != 0;
      // A 16-bit fraction of a full circle: 16384 * 360 / 65536 = 90 degrees.
      const double heading = U16(e + 16) * 360.0 / 65536.0;
      const int freeze =
          onGround && FreezeDecision(F32(e + 4), F32(e + 8), heading, FlightSensors.latitude, FlightSensors.longitude,
                                     FlightSensors.groundSpeed);
      // A command is written only when the state changes, not again on each scan while the
      // aircraft stays stopped.
      if (freeze && !a.Stopped[i]) {
        FsuipcStop(id, 1);
        a.Stopped[i] = 1;
        a.StoppedId[i] = id;
      } else if (!freeze && a.Stopped[i]) {
        // Releases the id noted when it was stopped, since the slot may by now hold another
        // aircraft.
        FsuipcStop(a.StoppedId[i], 0);
        a.Stopped[i] = 0;
      }
    }
  }
  int stopped = 0;
  // Runs over the whole array rather than the used part, so a stop noted in a slot beyond Used is
  // still counted.
  for (int i = 0; i < kFsuipcAiSlots; ++i) stopped += a.Stopped[i] ? 1 : 0;
  ActiveFrozenCount = stopped;
}

// ---- the SimConnect path ------------------------------------------------------------------------

bool MissionObjectId(const char* atc) { return Is(atc, "VLRCTL") || Is(atc, "VLR001"); }

void DetectCollisions(const char* userAtc) {
  const FlightSensorsRec& s = FlightSensors;
  // No search while a collision is already being handled, while the user stands still or is pushed
  // back, or while traffic is frozen. NearestAi also stays as it was then.
  if (!ProfileSettings.SimconnectCollisionDetect || CollisionCounter != 0 || s.groundSpeed == 0 ||
      PushbackState != 0 || ActiveFrozenCount != 0)
    return;
  int nearest = -1;
  double nearestDistance = 1e18;
  for (int i = 0; i < AiObjectTable.Count && i < kMaxAiObjects; ++i) {
    const AiObjectRow& o = AiObjectTable.Rows[i];
    if (!Is(o.Category, "Airplane") || o.AtcId[0] == 0 || Is(o.AtcId, userAtc) || Is(o.AtcModel, "Bullet") ||
        MissionObjectId(o.AtcId))
      continue;
    double course = 0;
    const double distance = MetresBetween(s.latitude, s.longitude, o.Latitude, o.Longitude, &course);
    // On the ground the radius shrinks by a quarter: an object of 20 m counts as 15 m there and as
    // 20 m in flight.
    const double radius = o.Radius * (s.onGround ? 0.75 : 1.0);
    // Altitudes are in feet and the radius in metres, hence the conversion: 15 m allows about 49
    // feet of height difference. An object slower than 1.0 does not count as a collision.
    if (radius > distance && o.GroundSpeed >= 1.0 && std::fabs(s.altitude - o.Altitude) <= radius * kFeetPerMetre) {
      LogFormat("COLLISION DETECTED (F) with %s/%s/%s at %f/%f/%d (Hrad %d, Vrad %d) versus our %f/%f/%d", o.AtcId,
                o.AtcModel, o.Category, o.Latitude, o.Longitude, static_cast<int>(o.Altitude), static_cast<int>(radius),
                static_cast<int>(radius * kFeetPerMetre), s.latitude, s.longitude, s.altitude);
      // The non-zero value keeps later scans from reporting again and starts CollisionResponse.
      // The first match ends the search, so NearestAi is not updated in this scan.
      CollisionCounter = 60;
      FlightMarks.Collision = 1;
      return;
    }
    // Only in flight, and within 2 * 200 = 400 m.
    if (!s.onGround && distance < 2 * kDefaultRadius && distance < nearestDistance && !Is(o.AtcId, "VLR001")) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  if (nearest >= 0) {
    const AiObjectRow& o = AiObjectTable.Rows[nearest];
    double course = 0;  // from the user aircraft towards the object
    // The object is passed first to obtain the course from the user towards it; the loop above did
    // not need a direction.
    MetresBetween(o.Latitude, o.Longitude, s.latitude, s.longitude, &course);
    NearestAi.Id = o.ObjectId;
    NearestAi.Latitude = o.Latitude;
    NearestAi.Longitude = o.Longitude;
    NearestAi.Altitude = o.Altitude;
    NearestAi.Heading = o.Heading;
    NearestAi.Radius = static_cast<int>(o.Radius * kFeetPerMetre);
    std::snprintf(NearestAi.Title, sizeof NearestAi.Title, "%s", o.AtcId);
    NearestAi.Distance = static_cast<int>(nearestDistance);
    NearestAi.Bearing = static_cast<int>(course);
    ObjectOfInterest = o.ObjectId;
  } else if (NearestAi.Id != 0 && NearestAi.Distance > kDefaultRadius) {
    // Forgets an object last noted beyond 200 m. One noted at 200 m or nearer stays recorded
    // although this scan found none.
    NearestAi = NearestAiRec{};
  }
}

bool Protectable(const AiObjectRow& o, const char* userAtc) {
  // The second test matters when the user's id is blank: without it, traffic with a blank id would
  // be taken for the user.
  if (Is(o.AtcId, userAtc) && userAtc[0]) return false;
  if (Is(o.Category, "Avatar") || Is(o.Category, "Viewer")) return false;
  if (Is(o.TrafficState, "Sleep") || Is(o.TrafficState, "takeoff 2")) return false;
  const bool vehicle = Is(o.Category, "GroundVehicle");
  if (vehicle && (Is(o.TrafficState, "<unknown>") || o.GroundSpeed < 0.1)) return false;
  if (Is(o.AtcId, "VLRICE")) return false;
  // An index of 0 or more means the object belongs to the mission, whose own movements must not be
  // stopped.
  if (CallSlotOr(-1, MissionCalls.FindMissionObject, o.ObjectId) >= 0) return false;
  return o.OnGround != 0;
}

void GroundProtection(const char* userAtc) {
  const FlightSensorsRec& s = FlightSensors;
  FrozenTrafficRec& t = FrozenTraffic;
  // When a rule fails, no row is wanted and the second loop thaws what is still frozen and in the
  // table.
  const bool rules = LightsRule() && HeightRule();
  static uint8_t wanted[kMaxAiObjects];
  // The array is static and would otherwise carry the choices of the previous scan.
  std::memset(wanted, 0, sizeof wanted);
  for (int i = 0; i < AiObjectTable.Count && i < kMaxAiObjects; ++i) {
    const AiObjectRow& o = AiObjectTable.Rows[i];
    if (!rules || !Protectable(o, userAtc)) continue;
    const int frozen = FindFrozenTraffic(o.ObjectId);
    // With collision detection on, an object that is already frozen stays so even when
    // FreezeDecision no longer asks for it, as long as the rules hold and it remains protectable.
    const bool freeze = FreezeDecision(o.Latitude, o.Longitude, o.Heading, s.latitude, s.longitude, s.groundSpeed) ||
                        (ProfileSettings.SimconnectCollisionDetect && frozen >= 0);
    if (!freeze) continue;
    wanted[i] = 1;
    if (frozen < 0) {
      FreezeSimObject(o.ObjectId);
      AddFrozen(o.ObjectId, o.Latitude, o.Longitude);
      LogFormat(" : Freezing #%d", static_cast<int>(o.ObjectId));
    }
  }
  for (int k = 0; k < t.Count; ++k) {
    FrozenEntry& f = t.Entry[k];
    const int row = FindNearbyObject(f.Id);
    if (row >= 0 && row < kMaxAiObjects && wanted[row]) continue;
    if (f.Thaw) continue;
    if (row >= 0) {
      // Marked here and removed later by CleanUp, so the list does not shift while this loop runs
      // over it.
      f.Thaw = 1;
      UnfreezeSimObject(f.Id);
      LogFormat(" : Thawing #%d", static_cast<int>(f.Id));
    } else {
      LogMessage(" : Not in SCGI");
    }
  }
}

void CleanUp() {
  FrozenTrafficRec& t = FrozenTraffic;
  if (OptionSettings.PROTECTION_HEIGHT >= FlightSensors.agl) {
    // Goes backwards because RemoveAiObject moves later entries down by one; going forwards would
    // skip the entry after each removal.
    for (int k = t.Count - 1; k >= 0; --k)
      if (t.Entry[k].Thaw) RemoveAiObject(static_cast<int32_t>(t.Entry[k].Id));
  } else {
    RemoveAiObject(-99);
  }
  if (t.Count == 0 || (FlightStage != 3 && FlightStage != 5) || !LightsRule()) {
    ActiveFrozenCount = 0;
    RemoveAiObject(-99);
  } else {
    ActiveFrozenCount = t.Count;
  }
}

// Step 6: the settings, one line per object and the frozen count, once per request.
void DumpScan() {
  const OptionSettingsRec& o = OptionSettings;
  LogFormat("FSUIPC Interface = %d, SimConnect Interface = %d, Disable Protection = %d, On Ground = %d, "
            "Landing/Taxi Lights = %d, Protection Distance = %d, Protection Angle = %d, Protection Height = %d, "
            "Current Height = %d, Current Heading = %d.",
            FsuipcLinkOpen() ? 1 : 0, SimConnectLinkOpen ? 1 : 0, o.DISABLE_PROTECT, FlightSensors.onGround,
            FlightSensors.landingLights, o.PROTECTION_ZONE, o.PROTECTION_ANGLE, o.PROTECTION_HEIGHT, FlightSensors.agl,
            static_cast<int>(FlightSensors.headingTrue));
  for (int i = 0; i < AiObjectTable.Count && i < kMaxAiObjects; ++i) {
    const AiObjectRow& r = AiObjectTable.Rows[i];
    LogFormat("#%d %s %s %s %s %f/%f/%d hdg %d spd %d gnd %d", static_cast<int>(r.ObjectId), r.Category, r.AtcId,
              r.AtcModel, r.TrafficState, r.Latitude, r.Longitude, static_cast<int>(r.Altitude),
              static_cast<int>(r.Heading), static_cast<int>(r.GroundSpeed), static_cast<int>(r.OnGround));
  }
  LogFormat("Active Frozen Aircraft = %d", ActiveFrozenCount);
  // Cleared so that one request gives one dump.
  AiDumpRequested = 0;
}

void SimConnectPath() {
  // Works on the rows in the table now. The request at the end of this function is for a later
  // scan.
  ScanAiObjects();
  int radius = kDefaultRadius;
  if (!FlightSensors.onGround) radius *= 2;
  // A zone of 101 or more replaces both defaults: 150 gives 300 m, on the ground and in flight
  // alike.
  if (OptionSettings.PROTECTION_ZONE >= 101) radius = OptionSettings.PROTECTION_ZONE * 2;
  // The long-range scan towards a destination whose parking is not loaded yet.
  const int dest = CurrentFlight.DestIdx;
  // Lowered once per scan, so long-range scans are at least 32 scans apart, which is 32 * 18 = 576
  // calls of AiTrafficWatch.
  if (LongRangeCountdown > 0) LongRangeCountdown--;
  if (dest >= 0 && dest < kAirportSlots && MonitorStage >= 4 &&
      std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0) {
    const double nm = GreatCircle(nullptr, FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                  AirportTable.Lon[dest]);
    if (nm < 30 && LongRangeCountdown == 0) {
      // Reaches 2 miles past the airport, up to 30: at 10 miles the range is 12 and the radius
      // 22224 m, at 29 miles it is 30.
      const double range = nm + 2 < 30 ? nm + 2 : 30;
      radius = static_cast<int>(range * kMetresPerNm);
      LogFormat("Preparing for a long-range scan of %d meters.", radius);
      LongRangeCountdown = 32;
    }
  }
  // Comes last because a running mission overrides the radii chosen above.
  if (MissionRunning) radius = 100000;
  if (AiDumpRequested) DumpScan();
  RequestObjectsByType(radius, 1);
}

bool UserAmongObjects() {
  char userAtc[64] = "";
  GetAvar("(A:ATC ID,string)", nullptr, nullptr, userAtc, sizeof userAtc);
  for (int i = 0; i < AiObjectTable.Count && i < kMaxAiObjects; ++i)
    if (userAtc[0] && Is(AiObjectTable.Rows[i].AtcId, userAtc)) return true;
  return false;
}

}  // namespace

void ScanAiObjects() {
  char userAtc[64] = "";
  GetAvar("(A:ATC ID,string)", nullptr, nullptr, userAtc, sizeof userAtc);
  // With no rows there is nothing to compare, so the nearest object is cleared and the frozen list
  // is left alone.
  if (AiObjectTable.Count <= 0) {
    NearestAi = NearestAiRec{};
    return;
  }
  // Comes before the protection, so it tests the frozen count left by the previous scan. CleanUp
  // comes last because it removes the entries GroundProtection marked and renews that count.
  DetectCollisions(userAtc);
  if (!OptionSettings.DISABLE_PROTECT && Eligible()) GroundProtection(userAtc);
  CleanUp();
}

int FindFrozenTraffic(uint32_t id) {
  for (int k = 0; k < FrozenTraffic.Count; ++k)
    if (FrozenTraffic.Entry[k].Id == id) return k;
  return -1;
}

// The id -99 empties the whole list. Otherwise returns 1 when the entry was removed and 0 when the
// id is not listed. The order of the remaining entries is kept.
int RemoveAiObject(int32_t id) {
  FrozenTrafficRec& t = FrozenTraffic;
  if (id == -99) {
    t.Count = 0;
    return 1;
  }
  const int k = FindFrozenTraffic(static_cast<uint32_t>(id));
  if (k < 0) return 0;
  for (int j = k; j + 1 < t.Count; ++j) t.Entry[j] = t.Entry[j + 1];
  t.Count--;
  return 1;
}

// Outside PROTECTION_ZONE the answer is 0. Inside it, traffic is stopped when it points towards
// the user, or when a moving user is very close whatever the traffic's heading.
int FreezeDecision(double aiLat, double aiLon, double aiHeading, double userLat, double userLon, double userSpeed) {
  double course = 0;  // from the AI aircraft towards the user aircraft
  const double distance = MetresBetween(userLat, userLon, aiLat, aiLon, &course);
  if (distance >= OptionSettings.PROTECTION_ZONE) return 0;
  const int difference = HeadingDifference(static_cast<int>(std::lround(aiHeading)), static_cast<int>(std::lround(course)));
  // With a PROTECTION_ANGLE of 45, traffic heading 90 with the user on course 120 is 30 degrees
  // off and is stopped.
  if (difference < OptionSettings.PROTECTION_ANGLE) return 1;
  const int sizeClass = AircraftConfig.VOLUMECLASS < 0 ? 0 : AircraftConfig.VOLUMECLASS;
  // The close distance grows with the user's size class: class 0 gives 11 m, class 3 gives 44 m. A
  // negative class counts as 0.
  return userSpeed > 0.5 && distance < (sizeClass + 1) * 11.0 ? 1 : 0;
}

void AiTrafficWatch() {
  if (++FrozenTraffic.ScanCounter >= kScanPeriod) {
    FrozenTraffic.ScanCounter = 0;
    const bool simconnect = SimConnectLinkOpen && SimConnectHandle;
    // Used when SimConnect is not available, or alongside it when FSUIPC_AI is 1. The height and
    // stage conditions are tested here for this path, while the SimConnect path tests them inside
    // the scan.
    if (((FsuipcLinkOpen() && !simconnect) || OptionSettings.FSUIPC_AI == 1) && HeightRule() && Eligible())
      FsuipcPath();
    if (simconnect) SimConnectPath();
  }
  // Done on each call, so the count drops at once when the flight stage changes instead of at the
  // next scan.
  if (!Eligible()) ActiveFrozenCount = 0;
  CollisionResponse();
}

// The state makes the effects happen once per collision: 0 is idle, 1 means answered, and 4 counts
// down to 1 over three calls. It returns to 0 when CollisionCounter is 0 again.
void CollisionResponse() {
  CollisionShowing = CollisionCounter != 0;
  if (CollisionCounter == 0) {
    CollisionState = 0;
    return;
  }
  if (CollisionState == 0) {
    CollisionState = 1;
    PAS("bang_loud.wav", "", 0);
    const int consequence = ProfileSettings.SimconnectCollisionConsequence;
    int damage = 0;
    if (consequence != 0) damage = ApplyCollisionDamage(consequence);
    if (damage) MarkImpact();  // the impact sounds of the slow pass follow
    if (consequence == 2) PAS("Loading\\CAR1LD7.wav", "", 0);
    // Needs damage, a user on the ground and the user's own id among the scanned objects; this
    // replaces the 1 set above.
    if (damage && FlightSensors.onGround && UserAmongObjects()) CollisionState = 4;
    const int need = OptionSettings.COLLISIONS_NEED_INSPECTION;
    if (need == 2 || (need == 1 && damage)) {
      // 3 without damage, 4 with damage, 5 with damage and consequence 2. Level 3 occurs only when
      // the option is 2, because option 1 requires damage. The level is set before the phase is
      // refreshed.
      ReactionWatch.InspectionLevel = damage ? (consequence == 2 ? 5 : 4) : 3;
      RefreshInspectionPhase();
    }
    FailurePlan.CollisionMarker = 1;
    return;
  }
  if (CollisionState >= 2) CollisionState--;
}

// Forgets the recorded traffic but keeps the scan counter and the collision state, which
// ResetAiTrafficState clears as well.
void ClearTrafficTables() {
  FrozenTraffic.Count = 0;
  ActiveFrozenCount = 0;
  NearestAi = NearestAiRec{};
  FsuipcAi = FsuipcAiRec{};
}

void ResetAiTrafficState() {
  ClearTrafficTables();
  FrozenTraffic.ScanCounter = 0;
  CollisionState = 0;
  CollisionShowing = 0;
  LongRangeCountdown = 0;
  AiDumpRequested = 0;
}

}  // namespace vt
