// The readiness checks against the stand-in's aircraft: each builds its list in order and returns
// the bits of what stands in the way.
#include <vector>

#include "tests/host_loading/LoadingFixture.h"

namespace {

using lt::LoadingFixture;

// Copies the list out so that one comparison covers texts, order and count. A check rebuilds the
// shared list, so this has to be read before the next check runs.
std::vector<std::string> Conditions() {
  std::vector<std::string> out;
  for (int i = 0; i < vt::ConditionList.Count; ++i) out.emplace_back(vt::ConditionList.Text[i]);
  return out;
}

// Engines are started from number 1 upwards: a count of 1 runs only the first, 0 stops both. Both
// variables are written on every call, so nothing is left over from an earlier case.
void RunEngines(int count) {
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:1", "bool", count >= 1);
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:2", "bool", count >= 2);
}

TEST_F(LoadingFixture, LoadBypassEmptiesOnlyTheLoadCheck) {
  std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  RunEngines(2);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  // The result is an OR of one bit for each condition, and the list holds their lines in a fixed
  // order: engines, exits, brake.
  EXPECT_EQ(vt::ReadyToLoadCheck(), vt::kReadyEngines | vt::kReadyExits | vt::kReadyParkingBrake);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"- Shut down all engines", "- Open the exit(s)",
                                                     "- Set your parking brake"}));
  vt::ReadinessBypass = 1;
  EXPECT_EQ(vt::ReadyToLoadCheck(), 0);
  EXPECT_EQ(vt::ConditionList.Count, 0);
  // The world is unchanged, yet there is no exit bit: closed exits hold up a load but not an
  // unload. Bypass level 1 does not reach this check; level 3 does.
  EXPECT_EQ(vt::ReadyToUnloadCheck(), vt::kReadyEngines | vt::kReadyParkingBrake);
  vt::ReadinessBypass = 3;
  EXPECT_EQ(vt::ReadyToUnloadCheck(), 0);
}

// The load check words its line by the number of engines running, while the unload check asks for
// all engines even when one runs. Piston engines give no line in either check.
TEST_F(LoadingFixture, EngineLinesByTypeAndCount) {
  struct Case {
    const char* type;
    int running;
    const char* load;    // "" none
    const char* unload;  // "" none
  } cases[] = {
      {"Jet", 2, "- Shut down all engines", "- Shut down all engines"},
      {"Jet", 1, "- Shut down your engine", "- Shut down all engines"},
      {"Turboprop", 1, "- Shut down your engine", "- Shut down all engines"},
      {"Piston", 2, "", ""},
      {"Jet", 0, "", ""},
  };
  simhost::SetDoorPercent(0, 100);  // no exit line
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.running));
    std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "%s", c.type);
    RunEngines(c.running);
    vt::ReadyToLoadCheck();
    // An empty text in the table stands for an empty list. It is turned into a vector with no
    // elements, because one holding an empty string would not compare equal.
    EXPECT_EQ(Conditions(), c.load[0] ? std::vector<std::string>{c.load} : std::vector<std::string>{});
    vt::ReadyToUnloadCheck();
    EXPECT_EQ(Conditions(), c.unload[0] ? std::vector<std::string>{c.unload} : std::vector<std::string>{});
  }
  vt::OptionSettings.DISABLE_SHUTDOWN = 1;
  vt::ReadyToUnloadCheck();
  EXPECT_EQ(vt::ConditionList.Count, 0);
}

TEST_F(LoadingFixture, UnloadCheckTexts) {
  std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  RunEngines(1);
  vt::GroundSpeed = 3.0;
  EXPECT_EQ(vt::ReadyToUnloadCheck(), vt::kReadyEngines | vt::kReadyMoving);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"- Shut down all engines", "- Stop the aircraft"}));
  // On water no parking brake is asked for.
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  simhost::SetVar('A', "SURFACE TYPE", "enum", 2);
  // The engine and movement bits still stand, so the brake bit is masked out and compared alone.
  EXPECT_EQ(vt::ReadyToUnloadCheck() & vt::kReadyParkingBrake, 0);
  simhost::SetVar('A', "SURFACE TYPE", "enum", 4);
  EXPECT_EQ(vt::ReadyToUnloadCheck() & vt::kReadyParkingBrake, vt::kReadyParkingBrake);
}

TEST_F(LoadingFixture, GateNotReadyUntilTheGateReadyTime) {
  simhost::SetDoorPercent(0, 100);
  vt::AirlineConfig.GATEREADY = 30;
  // Gate-ready time is the departure, read as hours and minutes, less 30 minutes: 1030 gives
  // 10:00. Under a minute the seconds are shown as they are; above that, the line shows whole
  // minutes plus one. So 90 seconds reads 2 min, and the 40 minutes from 23:00 to 23:40 read 41
  // min.
  struct Case {
    int dep, hour, minute, second;
    const char* line;  // "" none
  } cases[] = {
      {1030, 9, 58, 30, "- Gate not ready (2 min)"},
      {1030, 9, 59, 40, "- Gate not ready (20 secs)"},
      {1030, 10, 0, 0, ""},
      {1030, 23, 0, 0, ""},
      // A gate-ready time before midnight (23:40 the day before) is waited for from noon on.
      {10, 23, 0, 0, "- Gate not ready (41 min)"},
      {10, 23, 39, 50, "- Gate not ready (10 secs)"},
      {10, 23, 40, 0, ""},
      {10, 0, 5, 0, ""},
      {10, 11, 0, 0, ""},
      // A departure that is no time of day (as stored, unchecked) counts as no scheduled time,
      // at any hour: no overflow of the seconds, no line for 25:99.
      {2147483647, 9, 0, 0, ""},
      {2599, 9, 0, 0, ""},
      {1060, 9, 0, 0, ""},
      {-1, 9, 0, 0, ""},
      {2359, 23, 0, 0, "- Gate not ready (30 min)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dep) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    vt::CurrentFlight.SchedDep = c.dep;
    // A valid arrival is needed for the gate line; the last part of the test shows that without
    // one the gate is not waited for by default.
    vt::CurrentFlight.SchedArr = 1200;
    simhost::SetLocalClock(2024, 6, 3, c.hour, c.minute, c.second, 0);
    const int bits = vt::ReadyToLoadCheck();
    EXPECT_EQ(Conditions(), c.line[0] ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    // Nothing else stands in the way here, so the whole result is compared and a stray bit would
    // fail the case.
    EXPECT_EQ(bits, c.line[0] ? vt::kReadyGate : 0);
  }
  // No scheduled arrival: only with SCORELOCAL.
  vt::CurrentFlight.SchedDep = 1030;
  vt::CurrentFlight.SchedArr = -1;
  // An hour before the 10:00 gate-ready time, so the missing arrival alone keeps the first result
  // at 0.
  simhost::SetLocalClock(2024, 6, 3, 9, 0, 0, 0);
  EXPECT_EQ(vt::ReadyToLoadCheck(), 0);
  vt::AirlineConfig.SCORELOCAL = 1;
  EXPECT_EQ(vt::ReadyToLoadCheck(), vt::kReadyGate);
}

TEST_F(LoadingFixture, FlyCheckWeightCentreOfGravityAndPower) {
  vt::OptionSettings.DISABLE_CG = 0;
  simhost::SetVar('A', "MAX GROSS WEIGHT", "pounds", 100000);
  simhost::SetVar('A', "CG PERCENT", "percent over 100", 0.22);
  simhost::SetVar('A', "CG FWD LIMIT", "percent over 100", 0.25);
  simhost::SetVar('A', "CG AFT LIMIT", "percent over 100", 0.35);
  // With no takeoff weight configured (-1), the limit comes from the simulator's 100000 lb, with
  // some tolerance: 105000 passes and 111000 does not. A configured 115000 takes its place, and
  // 111000 passes.
  struct Case {
    double total;
    int mtow;
    bool overloaded;
  } cases[] = {{105000, -1, false}, {111000, -1, true}, {111000, 115000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    simhost::SetVar('A', "TOTAL WEIGHT", "pounds", c.total);
    vt::AircraftConfig.MAXTAKEOFFWEIGHT = c.mtow;
    const int bits = vt::ReadyToFlyCheck(0);
    // Built in the order the check adds its lines, with the overload ahead of the centre of
    // gravity. That is also why the override is looked up at index 0.
    std::vector<std::string> expected;
    if (c.overloaded) expected.push_back("- Aircraft Overloaded ");
    expected.push_back("- CG (22%) below 25%");
    EXPECT_EQ(Conditions(), expected);
    EXPECT_EQ(bits, (c.overloaded ? vt::kReadyOverloaded : 0) | vt::kReadyCentreOfGravity);
    if (c.overloaded) {
      EXPECT_EQ(vt::ConditionList.Override[0], 6);
    }
  }
  EXPECT_TRUE(ts::LogHas("RTF=768"));
  // The last case's 115000 lb limit is still in force, so no overload line joins this one. The
  // simulator gives the centre of gravity as a fraction: 0.40 is shown as 40%.
  simhost::SetVar('A', "CG PERCENT", "percent over 100", 0.40);
  vt::ReadyToFlyCheck(0);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"- CG (40%) above 35%"}));
  // The battery off with a cabin crew aboard; a skip empties the list at once.
  vt::OptionSettings.DISABLE_CG = 1;
  // The centre of gravity is still out of limits, but its check is now off, which leaves power as
  // the only condition.
  vt::AircraftConfig.ATTENDANTS = 2;
  simhost::SetVar('A', "ELECTRICAL MASTER BATTERY", "bool", 0);
  EXPECT_EQ(vt::ReadyToFlyCheck(0), vt::kReadyPower);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"- Power up the Aircraft"}));
  EXPECT_EQ(vt::ReadyToFlyCheck(1), 0);
  EXPECT_EQ(vt::ConditionList.Count, 0);
}

TEST_F(LoadingFixture, GroundServiceBoardingHoldsTheLinesButNotTheBits) {
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::OptionSettings.CREW_OPERATES_DOORS = 0;
  vt::AircraftSignals.GsxBoarding = 5;
  // No exit map: the exit condition stands while no exit is open; the add-on boarding drops its line.
  EXPECT_EQ(vt::ReadyToLoadCheck(), vt::kReadyExits);
  EXPECT_EQ(vt::ConditionList.Count, 0);
  vt::AircraftSignals.GsxBoarding = 1;
  EXPECT_EQ(vt::ReadyToLoadCheck(), vt::kReadyExits);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"- Open the exit(s)"}));
  // Departure while the add-on boards.
  std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  vt::AircraftSignals.GsxBoarding = 5;
  simhost::SetDoorPercent(0, 100);
  // The exit bit has the opposite sense here: an open door holds up departure, whereas the load
  // check sets the same bit when no exit is open.
  EXPECT_EQ(vt::ReadyToFlyCheck(0), vt::kReadyExits | vt::kReadyGroundBoarding);
  EXPECT_EQ(Conditions(), (std::vector<std::string>{"GSX boarding is underway.", "- GSX Load Not Complete"}));
}

TEST_F(LoadingFixture, ConditionLinesAreCutAndTheListBounded) {
  vt::ConditionList.Count = 0;
  vt::AddCondition("- 0123456789012345678901234567890123456789 too long", 0);
  // The line keeps its first 39 characters: the dash, the space and 37 of the 40 digits.
  EXPECT_EQ(std::string(vt::ConditionList.Text[0]), "- 0123456789012345678901234567890123456");
  // With the line above this makes 41 attempts, and the count stops at kConditions instead of
  // running past the arrays.
  for (int i = 0; i < 40; ++i) vt::AddCondition("- again", 1);
  EXPECT_EQ(vt::ConditionList.Count, vt::kConditions);
  EXPECT_EQ(vt::ConditionList.Override[vt::kConditions - 1], 1);
}

}  // namespace
