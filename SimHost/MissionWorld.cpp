// The stand-in world's mission motions and the simulated combat companion.
#include "SimHost/MissionWorld.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "Platform/Host/ProcessDriver.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

// Moves the world's AI objects once per update and plays the companion program. StepMissionWorld
// first sends the objects that are not dropped loads along their waypoints, then lets the loads
// drift, fall and age on the ground, removes those whose time is up, and steps the companion last.
// Positions live in the world's own object records. The state kept here is the companion's mode,
// registration and line count and the landed loads' counters, and ResetMissionWorld puts it back
// to its defaults.
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerNm = 1852.0;
constexpr double kFallFeetPerSecond = 60.0;
constexpr double kReachedMetres = 5.0;

struct MissionWorldState {
  int Mode = 0;
  int FriendlyCount = -1;
  int Registered = 0;
  std::map<uint32_t, int> Landed;  // a landed load's updates on the ground
};
MissionWorldState& M() {
  static MissionWorldState state;
  return state;
}

double Metres(double lat1, double lon1, double lat2, double lon2) {
  const double r = 3440.065 * kMetresPerNm;
  const double p1 = lat1 * kPi / 180, p2 = lat2 * kPi / 180;
  const double dp = p2 - p1, dl = (lon2 - lon1) * kPi / 180;
  const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  // Rounding can lift a just above 1 for points on opposite sides of the globe, and asin would
  // then give not a number.
  return 2 * r * std::asin(std::sqrt(a < 1 ? a : 1));
}

double Bearing(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kPi / 180, p2 = lat2 * kPi / 180, dl = (lon2 - lon1) * kPi / 180;
  double b = std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  b = b * 180 / kPi;
  return b < 0 ? b + 360 : b;
}

void MoveAlong(AiObjectSpec& s, double metres, double course) {
  const double c = course * kPi / 180;
  // A nautical mile counts as one minute of latitude: 1852 m due north adds 1/60 degree. The
  // longitude step grows with the cosine's inverse and is left out at a pole, where the divisor
  // vanishes.
  s.Latitude += metres / kMetresPerNm / 60.0 * std::cos(c);
  const double k = std::cos(s.Latitude * kPi / 180);
  if (k > 1e-9) s.Longitude += metres / kMetresPerNm / 60.0 * std::sin(c) / k;
}

// An object with a waypoint list goes for its current point at the point's speed.
void FollowWaypoints(AiObjectState& o, double seconds) {
  if (o.WaypointCount <= 0 || o.Frozen[0] || o.WaypointAt >= o.WaypointCount) return;
  const vplat::ScWaypoint& w = o.Waypoints[o.WaypointAt];
  AiObjectSpec& s = o.Spec;
  const double distance = Metres(s.Latitude, s.Longitude, w.Latitude, w.Longitude);
  const double step = w.SpeedKnots * kMetresPerNm / 3600.0 * seconds;
  s.GroundSpeed = w.SpeedKnots;
  const bool flying = (w.Flags & vplat::kScWaypointOnGround) == 0 && !o.Simulated;
  // Height closes by the same fraction as the distance: with 500 m to go, a step of 50 m and 1000
  // ft to climb, this update adds 100 ft.
  if (flying && !o.Frozen[1]) s.Altitude += (w.Altitude - s.Altitude) * (distance > 0 && step < distance ? step / distance : 1.0);
  // A step that would pass the point ends on it, so a fast object cannot circle it; the rest of
  // the step is dropped.
  if (distance <= kReachedMetres || step >= distance) {
    s.Latitude = w.Latitude;
    s.Longitude = w.Longitude;
    // Without the wrap flag the index stays equal to the count, which the test at the top takes as
    // a finished list.
    if (++o.WaypointAt >= o.WaypointCount) {
      if (w.Flags & vplat::kScWaypointWrapToFirst) {
        o.WaypointAt = 0;
      } else {
        s.GroundSpeed = 0;
      }
    }
    return;
  }
  s.Heading = Bearing(s.Latitude, s.Longitude, w.Latitude, w.Longitude);
  MoveAlong(s, step, s.Heading);
}

// The ground below a load: where the user aircraft's own ground is.
double GroundElevation() {
  return Var('A', "PLANE ALTITUDE", "feet") - Var('A', "PLANE ALT ABOVE GROUND", "feet");
}

// Keeps the two motions apart: StepMissionWorld skips these objects for waypoints, and StepLoads
// moves nothing else.
bool IsDroppedLoad(const AiObjectState& o) { return o.Simulated && o.CreatedBy >= 10000 && o.CreatedBy <= 10999; }

void StepLoads(double seconds, std::vector<uint32_t>* leaving) {
  for (int i = 0; i < AiObjectCount(); i++) {
    AiObjectState& o = *AiObjectAt(i);
    if (!IsDroppedLoad(o)) continue;
    if (o.Spec.OnGround == 0.0) {
      MoveAlong(o.Spec, o.Spec.GroundSpeed * kMetresPerNm / 3600.0 * seconds, o.Spec.Heading);
      // The drift slows by 2% per update, whatever the length of the update, while the fall
      // depends on the seconds.
      o.Spec.GroundSpeed *= 0.98;
      o.Spec.Altitude -= kFallFeetPerSecond * seconds;
      const double ground = GroundElevation();
      if (o.Spec.Altitude <= ground) {
        o.Spec.Altitude = ground;
        o.Spec.OnGround = 1.0;
        o.Spec.GroundSpeed = 0;
        M().Landed[o.Id] = 0;
      }
      continue;
    }
    auto landed = M().Landed.find(o.Id);
    // Counting starts in the update after the landing. Ids are collected for the caller, so the
    // object list does not change under this loop. A load without an entry, one that was never
    // seen falling, stays.
    if (landed != M().Landed.end() && ++landed->second >= kLandedLoadUpdates) leaving->push_back(o.Id);
  }
}

// The started companion, as the machine's program table has it.
const vdrive::StartedProgram* RunningCompanion() {
  const vdrive::StartedProgram* found = nullptr;
  for (const vdrive::StartedProgram& p : vdrive::StartedPrograms()) {
    if (p.Ended) continue;
    size_t slash = p.Path.find_last_of('\\');
    std::string file = slash == std::string::npos ? p.Path : p.Path.substr(slash + 1);
    if (strcasecmp(file.c_str(), "VLRCAI.exe") == 0) found = &p;
  }
  return found;
}

void StepCompanion() {
  MissionWorldState& m = M();
  // In mode 0 nothing is registered and the L: variable is left as it is.
  if (m.Mode != 1 && m.Mode != 2) return;
  if (!m.Registered) {
    // Any VLRCAI.exe started on this machine keeps running until it is ended.
    vdrive::RegisterProgram("VLRCAI.exe", [](const std::vector<std::string>&, const std::string&) { return 0; }, 1);
    m.Registered = 1;
  }
  const vdrive::StartedProgram* p = RunningCompanion();
  if (m.Mode == 2 || p == nullptr) {
    SetVar('L', "VLRAI_UP", "bool", 0);
    return;
  }
  SetVar('L', "VLRAI_UP", "bool", 1);
  if (UpdateCount() % 18 != 0) return;
  std::string fol = p->Folder + "\\..\\VLRAI\\Config\\FOL.txt";
  vplat::File* f = vplat::FileOpen(fol.c_str(), "r");
  if (!f) return;
  int lines = 0;
  // Starting from a newline makes an empty file count 0 lines. A last line without a newline still
  // counts: "a", newline, "b" gives 2. A file that cannot be opened leaves the previous count.
  int c = 0, last = '\n';
  while ((c = vplat::FileGetChar(f)) >= 0) {
    if (c == '\n') lines++;
    last = c;
  }
  if (last != '\n') lines++;
  vplat::FileClose(f);
  m.FriendlyCount = lines;
}

}  // namespace

void StepMissionWorld(double seconds) {
  for (int i = 0; i < AiObjectCount(); i++) {
    AiObjectState& o = *AiObjectAt(i);
    if (!IsDroppedLoad(o)) FollowWaypoints(o, seconds);
  }
  std::vector<uint32_t> leaving;
  StepLoads(seconds, &leaving);
  for (uint32_t id : leaving) {
    M().Landed.erase(id);
    RemoveAiObject(id);
  }
  StepCompanion();
}

void SetCompanionMode(int mode) { M().Mode = mode; }
int CompanionMode() { return M().Mode; }

int SetCompanionModeByName(const char* value) {
  struct {
    const char* name;
    int mode;
  } names[] = {{"none", 0}, {"up", 1}, {"down", 2}};
  for (const auto& n : names)
    if (strcasecmp(value, n.name) == 0) {
      SetCompanionMode(n.mode);
      return 1;
    }
  return 0;
}

int SetObjectSurfaceByText(const char* value) {
  char* end = nullptr;
  const double kind = std::strtod(value, &end);
  // Takes "3" and "3,Title"; refuses "2.5", "-1", "3," and text without a leading number. Blanks
  // are skipped before the comma but stay part of the title after it.
  if (end == value || kind < 0 || kind != std::floor(kind)) return 0;
  while (*end == ' ') ++end;
  if (*end == 0) return SetObjectTitleSurface("", kind);
  if (*end != ',' || end[1] == 0) return 0;
  return SetObjectTitleSurface(end + 1, kind);
}

int CompanionFriendlyCount() { return M().FriendlyCount; }

void ResetMissionWorld() { M() = MissionWorldState{}; }

}  // namespace simhost
