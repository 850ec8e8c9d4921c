// The stand-in aircraft's doors, fuel and weight sums and timed settings (AircraftSystems.h).
#include "SimHost/AircraftSystems.h"
#include "SimHost/GroundServiceAddon.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace simhost {

namespace {

// Simulates the aircraft's moving parts from key events and update steps, and works out its fuel
// and weight sums on request. Events only change the door and tug state; StepAircraftSystems then
// moves doors and tug and applies the timed settings that are due, in that order. Positions live
// in the world's variables, while this code keeps targets, the pending exit, the tug's turn and
// its own clock. Pausing stops movement and the clock, but a pending exit can still be started and
// due settings are still applied.
constexpr uint32_t kToggleExit = 66389;
constexpr uint32_t kSelect2 = 65539;
constexpr uint32_t kSelect4 = 65541;
constexpr uint32_t kToggleWingFold = 66390;
constexpr uint32_t kToggleTailHook = 66391;
constexpr int kMaxSettings = 256;
constexpr int kSettingSize = 256;

const char* const kTankNames[11] = {"CENTER",    "CENTER2",   "CENTER3",  "LEFT MAIN", "LEFT AUX",  "LEFT TIP",
                                    "RIGHT MAIN", "RIGHT AUX", "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"};

// Seconds is the time for a full travel from 0 to 100 percent: 0 makes the door jump to its target
// and a negative value keeps events from moving it. Target means something for movement only while
// Moving is 1.
struct Door {
  double Seconds = kDefaultDoorSeconds;
  double Target = 0;
  int Moving = 0;
};
Door g_doors[kDoorCount];
// The exit toggle waits for the select event that may follow it within the same update.
int g_pendingExit = -1;
// The update in which the toggle arrived. A select event counts only in that same update, and the
// door starts once the update count has moved on.
uint32_t g_pendingUpdate = 0;

// At is a time on the g_elapsed clock, not a delay counted from the moment of scheduling.
struct Setting {
  double At;
  char Line[kSettingSize];
};
Setting g_settings[kMaxSettings];
int g_settingCount = 0;
double g_elapsed = 0;

void DoorVariable(int door, char* out, int size) {
  if (door >= 0 && door < 4)
    std::snprintf(out, static_cast<size_t>(size), "EXIT OPEN:%d", door);
  else if (door == kDoorCanopy)
    std::snprintf(out, static_cast<size_t>(size), "CANOPY OPEN");
  else if (door == kDoorWingFold)
    std::snprintf(out, static_cast<size_t>(size), "FOLDING WING LEFT PERCENT");
  else
    std::snprintf(out, static_cast<size_t>(size), "TAILHOOK POSITION");
}

void StartDoor(int door) {
  if (door < 0 || door >= kDoorCount) return;
  Door& d = g_doors[door];
  if (d.Seconds < 0) return;  // a door that never moves
  const double now = DoorPercent(door);
  // A moving door is judged by where it is heading, not by where it is. One at 20 percent on its
  // way to 100 turns back to 0, whereas one at rest at 20 percent opens.
  const double from = d.Moving ? d.Target : now;
  d.Target = from >= 50 ? 0 : 100;
  d.Moving = 1;
  // The jump also clears Moving, so a door with zero Seconds started here does not reach the
  // division in StepDoors.
  if (d.Seconds == 0) SetDoorPercent(door, d.Target);
}

void StepDoors() {
  // Comes before the pause check, so a toggle made while paused is still accepted; the door then
  // begins to travel when the pause ends.
  if (g_pendingExit >= 0 && UpdateCount() != g_pendingUpdate) {
    StartDoor(g_pendingExit);
    g_pendingExit = -1;
  }
  if (Paused()) return;
  for (int door = 0; door < kDoorCount; ++door) {
    Door& d = g_doors[door];
    if (!d.Moving) continue;
    // At 18 updates a second, rate 1 and 5 seconds of travel, a step is 100 / 18 / 5, about 1.11
    // percent.
    const double step = 100.0 * (SimulationRate() / kUpdatesPerSecond) / d.Seconds;
    double p = DoorPercent(door);
    // The last step is cut to the target itself, which is what lets the exact comparison below end
    // the movement.
    p = p < d.Target ? (p + step > d.Target ? d.Target : p + step) : (p - step < d.Target ? d.Target : p - step);
    char name[40];
    DoorVariable(door, name, sizeof name);
    SetVar('A', name, "percent", p);
    if (p == d.Target) d.Moving = 0;
  }
}

constexpr uint32_t kTogglePushback = 66483;
constexpr uint32_t kSelect1 = 65538;
constexpr double kPiValue = 3.14159265358979323846;
int g_tugPushing = 0;
int g_tugTurn = 0;
int g_tugHoldHeading = 0;

int g_addonPushed = 0;  // the add-on's tug pushed on the update before

void StepTug() {
  // The own tug takes precedence: while it pushes, the add-on's is not asked.
  const int addon = !g_tugPushing && AddonPushing();
  // Zeroes the speed once, on the update where the add-on stops pushing. Doing so on every idle
  // update would overwrite a ground speed set by something else.
  if (g_addonPushed && !addon) SetVar('A', "GROUND VELOCITY", "knots", 0);
  g_addonPushed = addon;
  if ((!g_tugPushing && !addon) || Paused()) return;
  const double seconds = SimulationRate() / kUpdatesPerSecond;
  SetVar('A', "GROUND VELOCITY", "knots", kTugKnots);
  double heading = Var('A', "PLANE HEADING DEGREES TRUE", "degrees", 0);
  if (g_tugTurn != 0 && !g_tugHoldHeading) {
    // Adding 360 before the remainder keeps a left turn through north positive: -0.5 becomes
    // 359.5.
    heading = std::fmod(heading + g_tugTurn * kTugDegreesPerSecond * seconds + 360.0, 360.0);
    SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", heading);
    const double magvar = Var('A', "MAGVAR", "degrees", 0);
    // East variation is subtracted, and 720 keeps the sum positive: true 10 with variation 15
    // gives 715, which is 355 magnetic.
    SetVar('A', "PLANE HEADING DEGREES MAGNETIC", "degrees", std::fmod(heading - magvar + 720.0, 360.0));
  }
  // Backwards along the heading.
  const double nm = -kTugKnots * seconds / 3600.0;
  double lat = Var('A', "PLANE LATITUDE", "degrees", 0);
  double lon = Var('A', "PLANE LONGITUDE", "degrees", 0);
  const double h = heading * kPiValue / 180.0;
  // One degree of latitude is 60 nautical miles, and a degree of longitude shrinks with the cosine
  // of the latitude. With heading 0 the negative distance lowers the latitude and leaves the
  // longitude alone.
  lat += nm * std::cos(h) / 60.0;
  lon += nm * std::sin(h) / (60.0 * std::cos(lat * kPiValue / 180.0));
  SetVar('A', "PLANE LATITUDE", "degrees", lat);
  SetVar('A', "PLANE LONGITUDE", "degrees", lon);
}

// The format must hold exactly one %s for the tank name, and count may not exceed the 11 names.
double Sum(const char* format, int count, const char* unit) {
  double sum = 0;
  char name[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, format, kTankNames[i]);
    sum += Var('A', name, unit, 0);
  }
  return sum;
}

double TotalGallons() { return Sum("FUEL TANK %s QUANTITY", 11, "gallons"); }

double PayloadPounds() {
  const int count = static_cast<int>(Var('A', "PAYLOAD STATION COUNT", "number", 0));
  double sum = 0;
  char name[48];
  // Payload stations are numbered from 1, so the loop includes count itself.
  for (int i = 1; i <= count; ++i) {
    std::snprintf(name, sizeof name, "PAYLOAD STATION WEIGHT:%d", i);
    sum += Var('A', name, "pounds", 0);
  }
  return sum;
}

}  // namespace

// Both starting and stopping drop the earlier turn, so each push begins straight. The parking
// brake is released at the start and is not set again at the end.
void SetTugPushing(int pushing) {
  g_tugPushing = pushing ? 1 : 0;
  g_tugTurn = 0;
  if (g_tugPushing) {
    SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  } else {
    SetVar('A', "GROUND VELOCITY", "knots", 0);
  }
}

// Returns 1 when the event was used. SELECT_2 is also an exit choice in DoorEvent, so it is
// claimed here only while the own tug pushes.
int TugEvent(const KeyEventRecord& e) {
  if (e.id == kTogglePushback) {
    SetTugPushing(!g_tugPushing);
    return 1;
  }
  if (g_tugPushing && (e.id == kSelect1 || e.id == kSelect2)) {
    // SELECT_1 makes the heading grow and SELECT_2 makes it shrink; the turn lasts until the other
    // select or the next start or stop.
    g_tugTurn = e.id == kSelect1 ? 1 : -1;
    return 1;
  }
  return 0;
}

int TugPushing() { return g_tugPushing; }
int TugTurn() { return g_tugTurn; }
void HoldTugHeading(int hold) { g_tugHoldHeading = hold; }

void SetDoorSeconds(int door, double seconds) {
  if (door >= 0 && door < kDoorCount) g_doors[door].Seconds = seconds;
}

double DoorPercent(int door) {
  char name[40];
  DoorVariable(door, name, sizeof name);
  return Var('A', name, "percent", 0);
}

// Placing a door by hand also ends any movement, otherwise the next step would carry it on towards
// the old target.
void SetDoorPercent(int door, double percent) {
  if (door < 0 || door >= kDoorCount) return;
  char name[40];
  DoorVariable(door, name, sizeof name);
  SetVar('A', name, "percent", percent);
  g_doors[door].Target = percent;
  g_doors[door].Moving = 0;
}

int DoorMoving(int door) { return door >= 0 && door < kDoorCount ? g_doors[door].Moving : 0; }

int DoorEvent(const KeyEventRecord& e) {
  if (e.id == kToggleExit) {
    // A second toggle starts the exit still waiting from the first, so that neither is lost.
    if (g_pendingExit >= 0) StartDoor(g_pendingExit);
    // Exit 0 is assumed until a select event says otherwise.
    g_pendingExit = 0;
    g_pendingUpdate = e.update;
    return 1;
  }
  if (e.id >= kSelect2 && e.id <= kSelect4) {
    // SELECT_2..4 right after the toggle pick exits 1..3.
    if (g_pendingExit >= 0 && g_pendingUpdate == e.update) g_pendingExit = static_cast<int>(e.id - kSelect2) + 1;
    return 1;
  }
  if (e.id == kToggleWingFold) {
    StartDoor(kDoorWingFold);
    return 1;
  }
  if (e.id == kToggleTailHook) {
    StartDoor(kDoorTailHook);
    return 1;
  }
  return 0;
}

void StepAircraftSystems() {
  StepDoors();
  StepTug();
  if (!Paused()) g_elapsed += SimulationRate() / kUpdatesPerSecond;
  int kept = 0;
  for (int i = 0; i < g_settingCount; ++i) {
    // The small tolerance lets a setting due at a whole second apply on the intended update even
    // if the summed steps fall slightly short of it.
    if (g_settings[i].At <= g_elapsed + 1e-6) {  // the clock sums 1/18 s steps
      ApplyWorldSetting(g_settings[i].Line);
    } else {
      // Settings not yet due move down over the applied ones and keep their order, so those due on
      // the same update are applied in the order they were scheduled, not by time.
      g_settings[kept++] = g_settings[i];
    }
  }
  g_settingCount = kept;
}

// Expects a time in seconds, a semicolon and the setting. Returns 0 without storing anything when
// the semicolon or the number is missing or 256 settings already wait; a longer line than 255
// characters is cut.
int ScheduleSetting(const char* text) {
  const char* semicolon = text ? std::strchr(text, ';') : nullptr;
  if (!semicolon || g_settingCount >= kMaxSettings) return 0;
  char* end = nullptr;
  const double at = std::strtod(text, &end);
  if (end == text) return 0;
  Setting& s = g_settings[g_settingCount++];
  s.At = at;
  std::snprintf(s.Line, sizeof s.Line, "%s", semicolon + 1);
  return 1;
}

int PendingSettings() { return g_settingCount; }

// Returns 1 with both outputs filled for a name worked out here, or 0 with both left as they were.
int AircraftDerivedValue(const char* n, Dimension* dim, double* value) {
  if (std::strcmp(n, "FUEL TOTAL QUANTITY") == 0) {
    *dim = Dimension::Volume;
    *value = TotalGallons();
    return 1;
  }
  if (std::strcmp(n, "FUEL TOTAL CAPACITY") == 0) {
    *dim = Dimension::Volume;
    *value = Sum("FUEL TANK %s CAPACITY", 11, "gallons");
    return 1;
  }
  if (std::strcmp(n, "FUEL TOTAL QUANTITY WEIGHT") == 0) {
    *dim = Dimension::Weight;
    *value = TotalGallons() * Var('A', "FUEL WEIGHT PER GALLON", "pounds", 6.7);
    return 1;
  }
  if (std::strcmp(n, "TOTAL WEIGHT") == 0) {
    *dim = Dimension::Weight;
    *value = Var('A', "EMPTY WEIGHT", "pounds", 0) + Var('A', "FUEL TOTAL QUANTITY WEIGHT", "pounds", 0) +
             PayloadPounds();
    return 1;
  }
  for (const char* tank : kTankNames) {
    char name[64];
    std::snprintf(name, sizeof name, "FUEL TANK %s LEVEL", tank);
    if (std::strcmp(n, name) != 0) continue;
    char q[64], c[64];
    std::snprintf(q, sizeof q, "FUEL TANK %s QUANTITY", tank);
    std::snprintf(c, sizeof c, "FUEL TANK %s CAPACITY", tank);
    const double capacity = Var('A', c, "gallons", 0);
    *dim = Dimension::Percent;
    *value = capacity > 0 ? 100.0 * Var('A', q, "gallons", 0) / capacity : 0;
    return 1;
  }
  return 0;
}

// Clears only the state kept here; the door positions, speed and heading already written to the
// world's variables stay. The pending exit goes back to -1, since 0 is a real exit.
void ResetAircraftSystems() {
  for (Door& d : g_doors) d = Door{};
  g_pendingExit = -1;
  g_pendingUpdate = 0;
  g_settingCount = 0;
  g_elapsed = 0;
  g_tugPushing = g_tugTurn = g_tugHoldHeading = g_addonPushed = 0;
}

}  // namespace simhost
