// The stand-in's world: variables kept canonically and read in the unit asked for, the clock, key
// events, and the calculator code the panel evaluates for the variable layer.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "SimLink/GaugeModule.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "tests/e2e/E2eSupport.h"

namespace {

class World : public ::testing::Test {
 protected:
  void SetUp() override {
    simhost::ResetWorld();
    simhost::ResetPanel();
    // The const_cast is needed because the table is handed out as const while the import slot
    // holds a plain pointer.
    ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  }
  void TearDown() override { ImportTable.panels.pointer = nullptr; }
};

TEST_F(World, ValuesComeBackInTheUnitAskedFor) {
  // Each case writes in one unit and reads in another. For example, 6076.1155 feet per minute is
  // one nautical mile a minute, hence 60 knots.
  struct {
    const char* name;
    const char* setUnit;
    double value;
    const char* getUnit;
    double want;
  } cases[] = {
      {"PLANE ALTITUDE", "feet", 1000, "meters", 304.8},
      {"PLANE ALTITUDE", "meters", 100, "Feet", 328.08399},
      {"AIRSPEED TRUE", "knots", 100, "meters per second", 51.4444},
      {"VERTICAL SPEED", "feet per minute", 1500, "feet/minute", 1500},
      {"VERTICAL SPEED", "feet per minute", 6076.1155, "knots", 60},
      {"PLANE HEADING DEGREES TRUE", "degrees", 180, "radians", M_PI},
      {"PLANE BANK DEGREES", "radians", 0.5, "degrees", 28.6479},
      {"TOTAL WEIGHT", "pounds", 2204.62262, "kilograms", 1000},
      {"FUEL TANK CENTER QUANTITY", "gallons", 100, "liters", 378.541},
      {"AMBIENT TEMPERATURE", "celsius", 15, "fahrenheit", 59},
      {"AMBIENT TEMPERATURE", "fahrenheit", 32, "celsius", 0},
      {"KOHLSMAN SETTING HG", "inHg", 29.92, "millibars", 1013.21},
      {"GEAR POSITION", "percent over 100", 0.5, "percent", 50},
      {"FLAPS HANDLE PERCENT", "percent", 25, "percent over 100", 0.25},
      {"LIGHT BEACON", "bool", 1, "Bool", 1},
      {"EXIT OPEN:1", "percent", 100, "number", 100},
      {"ZULU TIME", "hours", 1.5, "seconds", 5400},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(simhost::SetVar('A', c.name, c.setUnit, c.value), 1) << c.name;
    double v = 0;
    ASSERT_EQ(simhost::GetVar('A', c.name, c.getUnit, &v), 1) << c.name << " in " << c.getUnit;
    // The tolerance is relative plus a small fixed part: about 0.1 for 1013.21 millibars, while
    // the 0 expected from 32 fahrenheit has only the fixed 1e-6.
    EXPECT_NEAR(v, c.want, std::fabs(c.want) * 1e-4 + 1e-6) << c.name << " in " << c.getUnit;
  }
  // The result codes differ: 1 for a value, 0 for an unknown name or unit, and -2 for a known
  // variable asked for in a unit of another dimension.
  double v = 0;
  EXPECT_EQ(simhost::GetVar('A', "PLANE ALTITUDE", "knots", &v), -2);  // another dimension
  EXPECT_EQ(simhost::GetVar('A', "NO SUCH VARIABLE", "feet", &v), 0);
  EXPECT_EQ(simhost::SetVar('A', "X", "furlongs", 1), 0);
}

TEST_F(World, NamesAndUnitsIgnoreCaseAndSpacing) {
  simhost::SetVar('A', "  plane   latitude ", "DEGREES", 47.25);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "PLANE LATITUDE", "degrees"), 47.25);
  double f = 0;
  int32_t i = 0;
  // The vt reader parses the whole expression, stray spaces included, and gives the value both as
  // a double and as a whole number. Outputs that are not wanted may be null, as in the next call.
  vt::GetAvar("(A:Plane  Latitude ,  Degrees )", &f, &i, nullptr);
  EXPECT_DOUBLE_EQ(f, 47.25);
  EXPECT_EQ(i, 47);
  vt::GetAvar("(A:PLANE LATITUDE,RADIANS)", &f, nullptr, nullptr);
  EXPECT_NEAR(f, 47.25 * M_PI / 180, 1e-9);
}

// The variables are found by the hash of their kind and normalised name: a full table, names that
// differ only by kind, spacing or their characters past the name's length, a variable forgotten
// among others, and a world reset.
TEST_F(World, EveryVariableIsFoundByItsKindAndNameInAFullTable) {
  // A reset world already holds variables, so filling starts from its count instead of zero.
  const int seeded = simhost::VariableCount();
  char name[64];
  // Odd numbers become L: variables and even ones A:. The names are written with three spaces and
  // looked up below with one.
  for (int i = seeded; i < simhost::kMaxVariables; ++i) {
    std::snprintf(name, sizeof name, "bench   var %d", i);
    ASSERT_EQ(simhost::SetVar(i % 2 ? 'L' : 'A', name, "feet", i), 1) << name;
  }
  EXPECT_EQ(simhost::VariableCount(), simhost::kMaxVariables);
  // A new name in a full table is refused with -1, unlike the 0 for an unknown unit.
  EXPECT_EQ(simhost::SetVar('A', "ONE TOO MANY", "feet", 1), -1);
  // The step of 97 is odd, so successive probes alternate between the two kinds. The last argument
  // of Var is what comes back when nothing is found, and -1 is never a stored value here.
  for (int i = seeded; i < simhost::kMaxVariables; i += 97) {
    std::snprintf(name, sizeof name, "BENCH VAR %d", i);
    EXPECT_DOUBLE_EQ(simhost::Var(i % 2 ? 'l' : 'a', name, "FEET", -1), i) << name;
    EXPECT_DOUBLE_EQ(simhost::Var(i % 2 ? 'A' : 'L', name, "feet", -1), -1) << "another kind: " << name;
  }
  // Forgetting one keeps every other one found.
  ASSERT_EQ(simhost::ForgetVar('A', "BENCH VAR 1000"), 1);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "BENCH VAR 1000", "feet", -1), -1);
  // 1002 is even and so of kind A, 2047 is odd and of kind L; both must survive the removal of
  // 1000.
  EXPECT_DOUBLE_EQ(simhost::Var('A', "BENCH VAR 1002", "feet", -1), 1002);
  EXPECT_DOUBLE_EQ(simhost::Var('L', "BENCH VAR 2047", "feet", -1), 2047);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "PLANE LATITUDE", "degrees", -1), 47.4490);
  simhost::ResetWorld();
  EXPECT_EQ(simhost::VariableCount(), seeded);
  EXPECT_DOUBLE_EQ(simhost::Var('L', "BENCH VAR 2047", "feet", -1), -1);

  // A name is taken up to 95 characters as given: two that differ only past them are one.
  const std::string head(95, 'N');
  ASSERT_EQ(simhost::SetVar('L', (head + "ONE").c_str(), "number", 1), 1);
  ASSERT_EQ(simhost::SetVar('L', (head + "TWO").c_str(), "number", 2), 1);
  // The bare 95-character head finds the same variable, holding 2 from the later write, and the
  // count below grows by one, not two.
  EXPECT_DOUBLE_EQ(simhost::Var('L', head.c_str(), "number", -1), 2);
  EXPECT_EQ(simhost::VariableCount(), seeded + 1);
}

// The clock's variables and the other derived names, for the kinds that have them.
TEST_F(World, DerivedNamesAnswerForTheirKindsOnly) {
  // The last argument is the minutes to add to local time to get UTC: 09:30 plus 360 minutes is
  // 15:30, or 15.5 hours. In the leap year 2024, 3 June is day 152 + 3 = 155.
  simhost::SetLocalClock(2024, 6, 3, 9, 30, 0, 360);
  // A want of -1 marks a name that must be found but whose value is not compared.
  struct {
    char kind;
    const char* name;
    const char* unit;
    int found;
    double want;
  } cases[] = {
      {'E', "local time", "hours", 1, 9.5},
      {'P', "ZULU  TIME", "hours", 1, 15.5},
      {'A', "ZULU TIME", "seconds", 1, 15.5 * 3600},
      {'E', "TIME ZONE OFFSET", "minutes", 1, 360},
      {'E', "ZULU DAY OF YEAR", "number", 1, 155},
      {'E', "LOCAL DAY OF WEEK", "number", 1, 0},  // a Monday: 0 as the later simulators count
      {'E', "SIMULATION RATE", "number", 1, 1},
      {'L', "ZULU TIME", "seconds", 0, 0},
      {'E', "ZULU TIMES", "seconds", 0, 0},
      {'A', "TOTAL WEIGHT", "pounds", 1, -1},
      {'A', "FUEL TOTAL QUANTITY", "gallons", 1, -1},
      {'E', "FUEL TOTAL QUANTITY", "gallons", 0, 0},
      {'A', "FUEL TANK CENTER LEVEL", "percent", 1, -1},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(simhost::GetVar(c.kind, c.name, c.unit, &v), c.found) << c.kind << ":" << c.name;
    if (c.found == 1 && c.want >= 0) {
      EXPECT_NEAR(v, c.want, 1e-6) << c.kind << ":" << c.name;
    }
    // VarDefined must agree with GetVar on which kinds have the name.
    EXPECT_EQ(simhost::VarDefined(c.kind, c.name), c.found) << c.kind << ":" << c.name;
  }
}

// The caller's starting values are 0 and -1, yet 5120 and 0 come back, so the preset is the
// reader's own and not whatever the caller left in the variables.
TEST_F(World, ThePresetStaysWhenNoNumberComesBack) {
  double f = 0;
  int32_t i = -1;
  char s[64] = "";
  vt::GetAvar("(A:ATC MODEL, string)", &f, &i, s, sizeof s);
  EXPECT_DOUBLE_EQ(f, 5120.0);
  EXPECT_EQ(i, 0);
  EXPECT_STREQ(s, "B738");
  vt::GetAvar("(A:NOT A SIMULATOR VARIABLE,number)", &f, &i, s, sizeof s);
  EXPECT_DOUBLE_EQ(f, 5120.0);
  // The text output is emptied for an unknown variable, so B738 from the read before does not
  // linger.
  EXPECT_STREQ(s, "");
  vt::GetLvar("(L:NEVER WRITTEN,number)", &f, nullptr, nullptr);  // L: variables read 0 until written
  EXPECT_DOUBLE_EQ(f, 0.0);
}

TEST_F(World, LvarWritesAndKeyEventsReachTheWorld) {
  vt::SetLvarInt(5, "(L:ORVOSTAGE,enum)");
  vt::SetLvarFloat(2.5, "(L:ORVO_ALTIMETER,enum)");
  EXPECT_DOUBLE_EQ(simhost::Var('L', "ORVOSTAGE", "enum"), 5);
  EXPECT_DOUBLE_EQ(simhost::Var('L', "ORVO_ALTIMETER", "number"), 2.5);
  // The float write is the newest log entry, which leaves the integer write second from the end.
  EXPECT_EQ(std::string(simhost::CalculatorLogAt(simhost::CalculatorLogCount() - 2)), "5 (>L:ORVOSTAGE,enum)");

  // Start-up or earlier events would shift the indices used below.
  simhost::ClearEvents();
  // KOHLSMAN_SET takes sixteenths of a millibar, so 1013 is sent as 16208 and reads back as 1013.
  vt::ExecCalculatorCode("(>K:KOHLSMAN_SET)", 1013 * 16);
  vt::ExecCalculatorCode("(>K:PARKING_BRAKES)", 0);
  // This event goes by number instead of by name, so it is the id that is checked for the third
  // entry.
  vt::SendKeyEvent(66719, 0);
  ASSERT_EQ(simhost::EventCount(), 3);
  EXPECT_STREQ(simhost::EventAt(0)->name, "KOHLSMAN_SET");
  EXPECT_EQ(simhost::EventAt(0)->value, 16208u);
  EXPECT_NEAR(simhost::Var('A', "KOHLSMAN SETTING MB", "millibars"), 1013, 1e-6);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "BRAKE PARKING POSITION", "bool"), 0);
  EXPECT_EQ(simhost::EventAt(2)->id, 66719u);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "CABIN SEATBELTS ALERT SWITCH", "bool"), 1);
}

TEST_F(World, TheClockMovesWithEveryUpdateUnlessPaused) {
  // One second before local midnight on New Year's Eve, UTC is already 00:59:59 on 1 January,
  // which gives the 3599 seconds, year 2025 and day 1 expected below.
  simhost::SetLocalClock(2024, 12, 31, 23, 59, 59, 60);  // UTC one hour after local
  EXPECT_DOUBLE_EQ(simhost::Var('E', "LOCAL TIME", "seconds"), 86399);
  EXPECT_DOUBLE_EQ(simhost::Var('E', "ZULU TIME", "seconds"), 3599);
  EXPECT_DOUBLE_EQ(simhost::Var('E', "ZULU YEAR", "number"), 2025);
  EXPECT_DOUBLE_EQ(simhost::Var('E', "ZULU DAY OF YEAR", "number"), 1);
  // An update is one eighteenth of a second, so eighteen of them cross midnight exactly.
  for (int i = 0; i < 18; ++i) simhost::AdvanceUpdate();
  EXPECT_NEAR(simhost::Var('E', "LOCAL TIME", "seconds"), 0, 1e-6);  // midnight: a new day
  EXPECT_DOUBLE_EQ(simhost::Var('E', "LOCAL YEAR", "number"), 2025);
  EXPECT_DOUBLE_EQ(simhost::Var('E', "LOCAL DAY OF WEEK", "number"), 2);  // 1 January 2025: a Wednesday, from Monday 0
  // At rate 4 one update moves the clock by 4/18 of a second, and AdvanceBySimRate adds the rate
  // to its argument, 10 becoming 14.
  simhost::SetSimulationRate(4);
  simhost::AdvanceUpdate();
  EXPECT_NEAR(simhost::Var('E', "LOCAL TIME", "seconds"), 4.0 / 18, 1e-6);
  EXPECT_EQ(vt::AdvanceBySimRate(10), 14);
  simhost::SetPaused(1);
  double before = simhost::Var('E', "LOCAL TIME", "seconds");
  uint32_t updates = simhost::UpdateCount();
  // A pause holds the clock but not the update counter: 54 updates, three seconds' worth, are
  // counted while the time stands still.
  for (int i = 0; i < 54; ++i) simhost::AdvanceUpdate();
  EXPECT_DOUBLE_EQ(simhost::Var('E', "LOCAL TIME", "seconds"), before);
  EXPECT_EQ(simhost::UpdateCount(), updates + 54);
}

TEST_F(World, DerivedHeightAboveGround) {
  simhost::SetVar('A', "PLANE ALTITUDE", "feet", 1433);
  simhost::SetVar('A', "GROUND ALTITUDE", "meters", 132);  // 433 ft
  // 132 metres is 433.07 feet, leaving 999.93, which is why the tolerance is 0.1.
  EXPECT_NEAR(simhost::Var('A', "PLANE ALT ABOVE GROUND", "feet"), 1000, 0.1);
}

TEST_F(World, AWorldFileSetsVariablesStringsAndTheClock) {
  std::string path = "/tmp/valtorine-world-test.cfg";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // Four lines are settings that load. SIMFOLDER and the line without an equals sign count as bad,
  // and the comment counts as neither.
  std::fputs("; comment\nA:PLANE LATITUDE,degrees=51.47\nA:ATC ID,string=G-VTAB\nCLOCK=2025-03-30 06:15:00,-60\n"
             "RATE=2\nSIMFOLDER=C:\\Sim\nnot a setting\n", f);
  // Closing flushes the text to disk before the loader opens the file.
  std::fclose(f);
  int bad = 0;
  EXPECT_EQ(simhost::LoadWorldFile(path.c_str(), &bad), 4);
  EXPECT_EQ(bad, 2);
  EXPECT_DOUBLE_EQ(simhost::Var('A', "PLANE LATITUDE", "degrees"), 51.47);
  char id[16];
  EXPECT_EQ(simhost::GetString('A', "ATC ID", id, sizeof id), 1);
  EXPECT_STREQ(id, "G-VTAB");
  EXPECT_DOUBLE_EQ(simhost::Var('E', "LOCAL TIME", "seconds"), 6 * 3600 + 15 * 60);
  // The -60 makes UTC an hour behind local time, 05:15 against 06:15.
  EXPECT_DOUBLE_EQ(simhost::Var('E', "ZULU TIME", "seconds"), 5 * 3600 + 15 * 60);
  EXPECT_DOUBLE_EQ(simhost::SimulationRate(), 2);
  std::remove(path.c_str());
}

}  // namespace

namespace {

TEST_F(World, DeviceTimeReaders) {
  // Each simulator's own numbering: the later ones count from Monday 0, FS9 from Sunday 0; the
  // device's day is 1 = Monday .. 7 = Sunday either way.
  simhost::SetLocalClock(2024, 6, 3, 9, 30, 0, 420);  // a Monday, UTC 16:30
  // Generation is a global that the fixture does not reset, so the test puts it and the day
  // numbering back itself once the weekday checks are done.
  vt::SimulatorKind.Generation = 10;
  EXPECT_EQ(vt::GetLocalDayOfWeek(), 1);  // the simulator's 0 (Monday) plus 1
  simhost::SetLocalClock(2024, 6, 2, 9, 30, 0, 420);  // a Sunday: 6 plus 1
  EXPECT_EQ(vt::GetLocalDayOfWeek(), 7);
  simhost::SetFs9DayNumbers(1);
  vt::SimulatorKind.Generation = 9;
  EXPECT_EQ(vt::GetLocalDayOfWeek(), 7);  // FS9's 0 (Sunday) becomes 7
  simhost::SetLocalClock(2024, 6, 5, 9, 30, 0, 420);  // a Wednesday: FS9's 3
  EXPECT_EQ(vt::GetLocalDayOfWeek(), 3);
  simhost::SetFs9DayNumbers(0);
  vt::SimulatorKind.Generation = 0;

  simhost::SetLocalClock(2024, 6, 3, 9, 30, 0, 420);
  vt::logrec r{};
  r.OutYear = 2024;
  r.OutDay = 155;  // 3 June
  r.OutHour = 10;
  r.LogOutMin = 0;
  // The second argument is how many minutes before departure the window opens: 10:00 less 20 is
  // 09:40, and 09:30 is 10 minutes short of it. A negative result counts up to the opening.
  EXPECT_EQ(vt::MinutesToDeparture(r, 20, 10), -10);  // the window opens at 09:40
  r.OutHour = 9;
  r.LogOutMin = 45;
  // With departure at 09:45 the window opened at 09:25, so 09:30 lies inside it and gives 0.
  EXPECT_EQ(vt::MinutesToDeparture(r, 20, 10), 0);
  r.LogOutMin = 10;
  // Past the third argument's 10 minutes, lateness is counted from the departure itself: 09:30
  // less 09:10 is 20.
  EXPECT_EQ(vt::MinutesToDeparture(r, 5, 10), 20);  // 20 minutes late
  r.OutDay = 156;  // tomorrow's departure at 09:10: today is a day earlier
  // This comes to -1415: the window opens at 09:05 tomorrow, 23 hours 35 minutes from now.
  EXPECT_EQ(vt::MinutesToDeparture(r, 5, 10), 20 - 1440 - (-5));
  // A negative year marks the record's times as zulu, so 16:30 is compared with 16:00 and the
  // result is 30.
  r.OutYear = -2024;  // zulu times: now 16:30 zulu
  r.OutDay = 155;
  r.OutHour = 16;
  r.LogOutMin = 0;
  EXPECT_EQ(vt::MinutesToDeparture(r, 5, 10), 30);
}

}  // namespace
