// Flight scripts of the stand-in simulator: the aircraft flown stand to stand by phases, the
// actions at moments and on screen texts, injected faults, time in updates and the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SimHost/AircraftSystems.h"
#include "SimHost/FlightScript.h"
#include "SimHost/GroundServiceAddon.h"
#include "SimHost/World.h"

namespace {

using namespace simhost;

// Denver to Colorado Springs: stands and runway thresholds (public coordinates, rounded).
const char* const kPlaces =
    "STAND B23 39.8494 -104.6735 5434 180\n"
    "RUNWAY DEN17R 39.8780 -104.6970 39.8280 -104.6970 5330\n"
    "RUNWAY COS17L 38.8230 -104.7110 38.7960 -104.7110 6187\n"
    "STAND COS4 38.8058 -104.7008 6187 270\n"
    "BURN 3000\n";

const char* const kFlight =
    "parked 60\n"
    "boarding 120\n"
    "pushback 90\n"
    "taxi DEN17R 15\n"
    "takeoff DEN17R 150\n"
    "climb 16000 2000 250\n"
    "cruise 280 30\n"
    "descent 9000 1500 250\n"
    "approach COS17L 140\n"
    "touchdown 180 1.25\n"
    "rollout 20\n"
    "taxiin COS4 15\n"
    "park\n"
    "shutdown\n";

std::string g_screen;
std::vector<std::string> g_pressed;
std::string Screen() { return g_screen; }
int Press(const char* legend) {
  if (std::string(legend) == "NOKEY") return -1;
  g_pressed.push_back(legend);
  return 1;
}

class FlightScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    SetFlightScriptDevice(Screen, Press);
    g_screen.clear();
    g_pressed.clear();
    SetVar('A', "PLANE LATITUDE", "degrees", 39.8494);
    SetVar('A', "PLANE LONGITUDE", "degrees", -104.6735);
    SetVar('A', "PLANE ALTITUDE", "feet", 5434);
    SetVar('A', "GROUND ALTITUDE", "feet", 5434);
  }
  void TearDown() override { SetFlightScriptDevice(nullptr, nullptr); }

  // Runs updates until the script leaves the running state (or `most` updates); the updates run.
  long RunScript(long most = 18L * 3600 * 4) {
    long n = 0;
    while (FlightScriptState() == kScriptRunning && n < most) {
      AdvanceUpdate();
      ++n;
    }
    return n;
  }
  static double A(const char* name, const char* unit) { return Var('A', name, unit, -9999); }
  static std::vector<std::string> Log() {
    std::vector<std::string> out;
    for (int i = 0; i < FlightScriptLogCount(); ++i) out.push_back(FlightScriptLogAt(i));
    return out;
  }
  static bool Logged(const std::string& text) {
    for (const std::string& l : Log()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static double FuelGallons() {
    return A("FUEL TANK CENTER QUANTITY", "gallons") + A("FUEL TANK LEFT MAIN QUANTITY", "gallons") +
           A("FUEL TANK RIGHT MAIN QUANTITY", "gallons");
  }
};

TEST_F(FlightScriptTest, FliesStandToStandThroughEveryPhase) {
  std::string error;
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + kFlight, &error), 1) << error;
  double fuelBefore = FuelGallons();
  // What each phase has set by the time the next begins, sampled on the way.
  bool sawBoardingExit = false, sawAirborne = false, sawGearUp = false, sawTakeoffLights = false;
  double topAltitude = 0, touchdownVs = 0;
  long enginesOnUpdates = 0;
  long n = 0;
  while (FlightScriptState() == kScriptRunning && n < 18L * 3600 * 4) {
    AdvanceUpdate();
    ++n;
    std::string phase = FlightScriptPhaseName();
    if (phase == "boarding" && DoorPercent(0) == 100) sawBoardingExit = true;
    if (phase == "climb" && A("SIM ON GROUND", "bool") == 0) sawAirborne = true;
    if (phase == "climb" && A("GEAR HANDLE POSITION", "bool") == 0) sawGearUp = true;
    if (phase == "takeoff" && A("LIGHT LANDING", "bool") == 1 && A("LIGHT STROBE", "bool") == 1) sawTakeoffLights = true;
    if (phase == "touchdown" || phase == "rollout") {
      if (A("SIM ON GROUND", "bool") == 1 && touchdownVs == 0) touchdownVs = A("VERTICAL SPEED", "feet per minute");
    }
    topAltitude = std::fmax(topAltitude, A("PLANE ALTITUDE", "feet"));
    if (A("GENERAL ENG COMBUSTION:1", "bool") == 1) ++enginesOnUpdates;
  }
  ASSERT_EQ(FlightScriptState(), kScriptDone);
  // Every phase in the script's order.
  std::vector<std::string> phases;
  for (const std::string& l : Log()) {
    size_t at = l.find(": phase ");
    if (at != std::string::npos) phases.push_back(l.substr(at + 8));
  }
  const std::vector<std::string> expected = {"parked",    "boarding", "pushback",  "taxi",    "takeoff",
                                             "climb",     "cruise",   "descent",   "approach", "touchdown",
                                             "rollout",   "taxiin",   "park",      "shutdown"};
  EXPECT_EQ(phases, expected);
  EXPECT_TRUE(sawBoardingExit && sawAirborne && sawGearUp && sawTakeoffLights);
  EXPECT_NEAR(topAltitude, 16000, 1);
  // The set touchdown rate, and its G, as the monitor reads them.
  EXPECT_DOUBLE_EQ(touchdownVs, -180);
  EXPECT_DOUBLE_EQ(A("PLANE TOUCHDOWN NORMAL VELOCITY", "feet per second"), 3.0);
  EXPECT_TRUE(Logged("touchdown at 180 fpm, 1.25 G"));
  // At the arrival stand, on its heading and the field's elevation, stopped and shut down.
  EXPECT_NEAR(A("PLANE LATITUDE", "degrees"), 38.8058, 1e-6);
  EXPECT_NEAR(A("PLANE LONGITUDE", "degrees"), -104.7008, 1e-6);
  EXPECT_NEAR(A("PLANE HEADING DEGREES TRUE", "degrees"), 270, 1e-6);
  EXPECT_DOUBLE_EQ(A("PLANE ALTITUDE", "feet"), 6187);
  EXPECT_DOUBLE_EQ(A("GROUND VELOCITY", "knots"), 0);
  EXPECT_EQ(A("SIM ON GROUND", "bool"), 1);
  EXPECT_EQ(A("BRAKE PARKING POSITION", "bool"), 1);
  EXPECT_EQ(A("GENERAL ENG COMBUSTION:1", "bool"), 0);
  EXPECT_EQ(A("GENERAL ENG COMBUSTION:2", "bool"), 0);
  EXPECT_EQ(A("LIGHT BEACON", "bool"), 0);
  // Fuel burnt: two engines at 3000 lb/h for the updates they ran (one update either way).
  double burntPounds = (fuelBefore - FuelGallons()) * A("FUEL WEIGHT PER GALLON", "pounds");
  double expectedPounds = 2 * 3000.0 * enginesOnUpdates / 18.0 / 3600.0;
  EXPECT_NEAR(burntPounds, expectedPounds, 2 * 3000.0 / 18.0 / 3600.0 * 2 + 1e-6);
  EXPECT_GT(burntPounds, 500);
}

// Simulated time is counted in updates: a faster simulation rate flies the same phases in fewer
// updates to the same place, and a pause holds the aircraft and the clock still.
TEST_F(FlightScriptTest, TimeIsUpdatesMotionIsSimulatedSeconds) {
  std::string script = std::string(kPlaces) + kFlight;
  ASSERT_EQ(ParseFlightScript(script, nullptr), 1);
  long atRateOne = RunScript();
  ASSERT_EQ(FlightScriptState(), kScriptDone);

  SetUp();
  SetSimulationRate(4);
  ASSERT_EQ(ParseFlightScript(script, nullptr), 1);
  long atRateFour = RunScript();
  ASSERT_EQ(FlightScriptState(), kScriptDone);
  EXPECT_LT(atRateFour, atRateOne / 3);
  EXPECT_NEAR(A("PLANE LATITUDE", "degrees"), 38.8058, 1e-6);

  // A pause in cruise: 360 updates with the position and the clock unchanged, then on to the stand.
  SetUp();
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) +
                                  "parked 1\ntakeoff DEN17R 150\nclimb 12000 2000 250\n"
                                  "cruise 280 20\nafter 100 pause 360\n"
                                  "descent 9000 1500 250\napproach COS17L 140\ntouchdown 150\nrollout\ntaxiin COS4\npark\n",
                              nullptr),
            1);
  while (FlightScriptState() == kScriptRunning && !Logged("pause for 360 updates")) AdvanceUpdate();
  ASSERT_TRUE(Paused());
  EXPECT_STREQ(FlightScriptPhaseName(), "cruise");
  double lat = A("PLANE LATITUDE", "degrees"), clock = ZuluSeconds();
  for (int i = 0; i < 359; ++i) AdvanceUpdate();
  EXPECT_TRUE(Paused());
  EXPECT_DOUBLE_EQ(A("PLANE LATITUDE", "degrees"), lat);
  EXPECT_DOUBLE_EQ(ZuluSeconds(), clock);
  AdvanceUpdate();
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Logged("pause ends"));
  RunScript();
  EXPECT_EQ(FlightScriptState(), kScriptDone);
}

// The same script on the same world clock is the same flight; the seed is the clock's second
// unless the script gives one.
TEST_F(FlightScriptTest, SeedComesFromTheClockAndMakesRunsEqual) {
  std::string script = std::string(kPlaces) + "parked 1\ntakeoff DEN17R 150\nclimb 9000 2000 250\ncruise 280 20\n"
                                             "approach COS17L 140\ntouchdown 200\n";
  auto fly = [&](int hour, const std::string& extra, std::vector<double>* banks) {
    SetUp();
    SetLocalClock(2024, 6, 3, hour, 30, 0, 420);
    EXPECT_EQ(ParseFlightScript(extra + script, nullptr), 1);
    while (FlightScriptState() == kScriptRunning) {
      AdvanceUpdate();
      if (std::string(FlightScriptPhaseName()) == "cruise") banks->push_back(A("PLANE BANK DEGREES", "degrees"));
    }
    return FlightScriptSeed();
  };
  std::vector<double> first, second, other, given;
  unsigned seed = fly(9, "", &first);
  EXPECT_EQ(fly(9, "", &second), seed);
  EXPECT_EQ(first, second);
  EXPECT_NE(fly(10, "", &other), seed);
  EXPECT_NE(first, other);
  EXPECT_EQ(fly(10, "SEED " + std::to_string(seed) + "\n", &given), seed);
  EXPECT_EQ(given, first);
  for (double b : first) EXPECT_LE(std::fabs(b), 1.0);
}

// Keys pressed at an update, after a phase's start and on a screen text (each "when" once every
// earlier one was done), and a phase that waits for the screen.
TEST_F(FlightScriptTest, PressesKeysAtMomentsAndOnScreenTexts) {
  ASSERT_EQ(ParseFlightScript("at 5 press ON\n"
                              "when \"LOGIN>\" press R6\n"
                              "when \"ACCEPT>\" press R1  # waits for the login first\n"
                              "parked until \"START FLIGHT>\" 100\n"
                              "after 3 press INIT RST\n"
                              "parked 10\n",
                              nullptr),
            1);
  g_screen = "  ACCEPT>  ";
  for (int i = 0; i < 10; ++i) AdvanceUpdate();
  // The first "when" has not seen its text, so the second waits although its text shows.
  EXPECT_EQ(g_pressed, (std::vector<std::string>{"INIT RST", "ON"}));
  g_screen = "   LOGIN> ACCEPT>";
  AdvanceUpdate();
  // A key changes the screen, painted on the next update: the next text is looked for then.
  EXPECT_EQ(g_pressed, (std::vector<std::string>{"INIT RST", "ON", "R6"}));
  AdvanceUpdate();
  EXPECT_EQ(g_pressed, (std::vector<std::string>{"INIT RST", "ON", "R6", "R1"}));
  EXPECT_STREQ(FlightScriptPhaseName(), "parked");
  EXPECT_EQ(FlightScriptPhaseIndex(), 0);
  g_screen = "START FLIGHT>";
  AdvanceUpdate();  // the phase ends; the next begins with the next update
  EXPECT_EQ(FlightScriptPhaseIndex(), 0);
  AdvanceUpdate();
  EXPECT_EQ(FlightScriptPhaseIndex(), 1);
  RunScript();
  EXPECT_EQ(FlightScriptState(), kScriptDone);
  EXPECT_EQ(g_pressed.size(), 4u);  // each action once
  EXPECT_TRUE(Logged("update 5: press ON"));
}

// A PC function key is pressed by its name, F1 to F10; any other name is not understood.
TEST_F(FlightScriptTest, FunctionKeysOfThePcKeyboardByName) {
  ASSERT_EQ(ParseFlightScript("at 2 key F2\nat 4 key f10\nparked 1\n", nullptr), 1);
  RunScript();
  EXPECT_EQ(FlightScriptState(), kScriptDone);
  EXPECT_TRUE(Logged("update 2: key F2"));
  EXPECT_TRUE(Logged("update 4: key f10"));
  EXPECT_TRUE(g_pressed.empty());  // not a key of the device's face
  std::string error;
  for (const char* line : {"at 2 key F11\n", "at 2 key X\n", "at 2 key F\n", "at 2 key F2 F3\n"}) {
    EXPECT_EQ(ParseFlightScript(line, &error), -2) << line;
  }
}

// The standing "answer" rule: a press whenever its text shows, at most once in 18 updates per rule
// and one press an update in all; a key the face lacks stops the script.
TEST_F(FlightScriptTest, AnswerRulesPressWhileTheirTextShows) {
  struct Shown {
    int from, to;  // updates (1 = the first) the text is on the screen, inclusive
    const char* text;
  };
  struct Case {
    const char* what;
    std::vector<Shown> shown;
    std::vector<std::string> pressed;
    int status;
  };
  const Case cases[] = {
      {"shown once", {{3, 3, "ACKNOWLEDGE>"}}, {"ACK"}, kScriptRunning},
      {"shown twice", {{3, 4, "ACKNOWLEDGE>"}, {30, 31, "ACKNOWLEDGE>"}}, {"ACK", "ACK"}, kScriptRunning},
      {"shown on and on: once in 18 updates", {{3, 40, "ACKNOWLEDGE>"}}, {"ACK", "ACK", "ACK"}, kScriptRunning},
      {"never", {{3, 40, "ACCEPT>"}}, {}, kScriptRunning},
      {"two answers, one an update", {{3, 3, "ACKNOWLEDGE> CONTINUE>"}, {4, 4, "CONTINUE>"}}, {"ACK", "CONT"},
       kScriptRunning},
      {"an unknown key", {{3, 3, "DISMISS>"}}, {}, kScriptKeyMissing},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(ParseFlightScript("answer \"ACKNOWLEDGE>\" ACK\n"
                                "answer \"CONTINUE>\" CONT\n"
                                "answer \"DISMISS>\" NOKEY\n"
                                "parked 100\n",
                                nullptr),
              1)
        << c.what;
    for (int update = 1; update <= 45 && FlightScriptState() == kScriptRunning; ++update) {
      g_screen.clear();
      for (const Shown& s : c.shown)
        if (update >= s.from && update <= s.to) g_screen = s.text;
      AdvanceUpdate();
    }
    EXPECT_EQ(g_pressed, c.pressed) << c.what;
    EXPECT_EQ(FlightScriptState(), c.status) << c.what;
  }
  EXPECT_TRUE(Logged("update 3: answer \"DISMISS>\": press NOKEY"));
  EXPECT_TRUE(Logged("update 3: no key \"NOKEY\" on the device's face"));
  // A rule needs a quoted text and a key.
  std::string error;
  EXPECT_EQ(ParseFlightScript("answer ACK> R1\n", &error), -2);
  EXPECT_NE(error.find("not an answer"), std::string::npos) << error;
  EXPECT_EQ(ParseFlightScript("answer \"ACK>\"\n", &error), -2);
}

// "gear up" and "gear down" move the handle and every leg, and the phases no longer lower the gear:
// the approach and the landing leave it up after "gear up".
TEST_F(FlightScriptTest, GearActionsHoldTheGearWhereTheScriptPutIt) {
  auto legs = [] {
    return std::vector<double>{A("GEAR HANDLE POSITION", "bool"), A("GEAR LEFT POSITION", "percent over 100"),
                               A("GEAR RIGHT POSITION", "percent over 100"),
                               A("GEAR CENTER POSITION", "percent over 100")};
  };
  const std::vector<double> up{0, 0, 0, 0}, down{1, 1, 1, 1};
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "fly 39.0 -104.70 3000 200\napproach COS17L 140\n"
                                                     "after 0 gear up\ntouchdown 180\nrollout 20\n",
                              nullptr),
            1);
  RunScript();
  EXPECT_EQ(FlightScriptState(), kScriptDone);
  EXPECT_EQ(legs(), up);
  EXPECT_TRUE(Logged("gear up"));
  EXPECT_EQ(A("SIM ON GROUND", "bool"), 1);

  SetUp();
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "at 1 gear up\nparked 2\nland 5434\nat 10 gear down\n", nullptr), 1);
  AdvanceUpdate();
  EXPECT_EQ(legs(), up);
  RunScript();
  EXPECT_EQ(legs(), down);
  // Without a gear action the approach lowers the gear as before.
  SetUp();
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "fly 39.0 -104.70 3000 200\napproach COS17L 140\n", nullptr), 1);
  RunScript();
  EXPECT_EQ(legs(), down);
  std::string error;
  EXPECT_EQ(ParseFlightScript("at 2 gear sideways\n", &error), -2);
}

TEST_F(FlightScriptTest, FailuresStopTheScript) {
  struct Case {
    const char* script;
    int status;
    const char* logged;
  };
  const Case cases[] = {
      {"parked until \"LOGIN>\" 2\nparked 1\n", kScriptTimedOut, "waited in vain for \"LOGIN>\""},
      {"at 3 press NOKEY\nparked 5\n", kScriptKeyMissing, "no key \"NOKEY\""},
      {"at 4 crash\nparked 5\n", kScriptCrashed, "update 4: crash"},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(ParseFlightScript(c.script, nullptr), 1) << c.script;
    long ran = RunScript(1000);
    EXPECT_EQ(FlightScriptState(), c.status) << c.script;
    EXPECT_LT(ran, 100) << c.script;
    EXPECT_TRUE(Logged(c.logged)) << c.script;
    // A stopped script moves nothing more.
    int lines = FlightScriptLogCount();
    AdvanceUpdate();
    EXPECT_EQ(FlightScriptLogCount(), lines);
  }
  EXPECT_EQ(Var('A', "CRASH FLAG", "enum", -1), 4);
}

// Slew, stall and overspeed are on for their updates; exits and any world setting are set.
TEST_F(FlightScriptTest, InjectsStatesForTheirUpdates) {
  ASSERT_EQ(ParseFlightScript("at 2 slew 3\nat 2 stall 4\nat 2 overspeed 5\nat 2 exits open\n"
                              "at 3 set A:AMBIENT TEMPERATURE,celsius=-5\nat 8 exits closed\nparked 20\n",
                              nullptr),
            1);
  struct Expect {
    int update;
    double slew, stall, overspeed, exit;
  };
  // The default aircraft defines the stall warning (off); the overspeed warning is the script's own.
  const Expect expects[] = {{1, 0, 0, -1, 0}, {2, 1, 1, 1, 100}, {4, 1, 1, 1, 100},
                            {5, 0, 1, 1, 100}, {6, 0, 0, 1, 100}, {7, 0, 0, 0, 100}, {8, 0, 0, 0, 0}};
  int done = 0;
  for (const Expect& e : expects) {
    while (done < e.update) AdvanceUpdate(), ++done;
    EXPECT_EQ(A("IS SLEW ACTIVE", "bool"), e.slew) << e.update;
    EXPECT_EQ(Var('A', "STALL WARNING", "bool", -1), e.stall) << e.update;
    EXPECT_EQ(Var('A', "OVERSPEED WARNING", "bool", -1), e.overspeed) << e.update;
    EXPECT_EQ(DoorPercent(0), e.exit) << e.update;
    EXPECT_EQ(DoorPercent(3), e.exit) << e.update;
  }
  EXPECT_EQ(A("AMBIENT TEMPERATURE", "celsius"), -5);
}

// A plan activated in the simulator: from then on the GPS flies it, its time to go is the distance
// to the approach runway at the ground speed.
TEST_F(FlightScriptTest, APlanActivatedMakesTheGpsTellItsTimeToGo) {
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) +
                                  "at 3 plan \"C:\\Plans\\KDEN-KCOS.PLN\"\n"
                                  "fly 39.80 -104.6970 10000 300\napproach COS17L 140\n",
                              nullptr),
            1);
  AdvanceUpdate();
  AdvanceUpdate();
  EXPECT_EQ(Var('A', "GPS IS ACTIVE FLIGHT PLAN", "bool", 0), 0);
  AdvanceUpdate();
  EXPECT_TRUE(Logged("plan \"C:\\Plans\\KDEN-KCOS.PLN\""));
  EXPECT_EQ(A("GPS IS ACTIVE FLIGHT PLAN", "bool"), 1);
  for (int i = 0; i < 18 * 60; ++i) AdvanceUpdate();
  const double knots = A("GROUND VELOCITY", "knots");
  ASSERT_GT(knots, 100);
  const double nm = 60.0 * (A("PLANE LATITUDE", "degrees") - 38.8230);  // due south, about
  EXPECT_NEAR(A("GPS ETE", "seconds"), nm / knots * 3600.0, 60.0);
}

TEST_F(FlightScriptTest, RejectsLinesItCannotRead) {
  struct Case {
    const char* script;
    int result;
    const char* error;
  };
  const Case cases[] = {
      {"parked 10\nhover 5\n", -2, "line 2: not a statement: hover 5"},
      {"parked\n", -2, "line 1: not a statement"},
      {"parked until LOGIN> 10\n", -2, "line 1: not a statement"},
      {"when \"LOGIN> press R6\n", -2, "line 1: unclosed quote"},
      {"at 0 press R6\n", -2, "line 1: not an action"},
      {"at 5 jump\n", -2, "line 1: not an action"},
      {"after 5 press R6\nparked 1\n", -2, "line 1: no phase above"},
      {"at 5 pause 0\n", -2, "line 1: not an action"},
      {"STAND A 1 2 3\n", -2, "line 1: not a stand"},
      {"RUNWAY R 1 2 3 4 x\n", -2, "line 1: not a runway"},
      {"climb 10000 0 250\n", -2, "line 1: not a statement"},
      {"touchdown -100\n", -2, "line 1: not a statement"},
      {"# nothing\n\ntaxi NOWHERE\n", -3, "line 3: no runway or stand \"NOWHERE\" declared"},
      {"STAND B23 39.8 -104.6 5434 180\ntakeoff B23 150\n", -3, "line 2: no runway or stand \"B23\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(ParseFlightScript(c.script, &error), c.result) << c.script;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.script << " gave: " << error;
    EXPECT_EQ(FlightScriptState(), kScriptNone) << c.script;
  }
  // A '#' inside a quoted text is part of the text; words in any case.
  EXPECT_EQ(ParseFlightScript("WHEN \"#1\" PRESS R1 # comment\nPARKED 1\n", nullptr), 1);
  std::string error;
  EXPECT_EQ(LoadFlightScript("/nonexistent/flight.txt", &error), -1);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// The three ways a script pushes back: the simulator's tug for a time, the product's own tug (its
// key events) until it stopped, and the ground-service add-on by its departure state.
TEST_F(FlightScriptTest, PushbacksAreFlownByATug) {
  const double lat0 = 39.8494, lon0 = -104.6735;
  auto pushedMetres = [&] {
    const double dn = (A("PLANE LATITUDE", "degrees") - lat0) * 60.0 * 1852.0;
    const double de = (A("PLANE LONGITUDE", "degrees") - lon0) * 60.0 * 1852.0 * std::cos(lat0 * 3.14159265358979 / 180.0);
    return std::sqrt(dn * dn + de * de);
  };
  const double metresPerSecond = kTugKnots * 1852.0 / 3600.0;
  SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", 180);
  std::string error;
  // The simulator's tug: pushing while the phase lasts, stopped at its end.
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "pushback 20\nparked 1\n", &error), 1) << error;
  bool pushing = false;
  while (FlightScriptState() == kScriptRunning) {
    AdvanceUpdate();
    if (std::string(FlightScriptPhaseName()) == "pushback" && TugPushing()) pushing = true;
  }
  EXPECT_TRUE(pushing);
  EXPECT_EQ(TugPushing(), 0);
  EXPECT_NEAR(pushedMetres(), 20 * metresPerSecond, 2 * metresPerSecond);
  EXPECT_GT(A("PLANE LATITUDE", "degrees"), lat0);  // backwards from a southbound stand: north
  EXPECT_EQ(A("GENERAL ENG COMBUSTION:1", "bool"), 1);

  // The product's own tug: the phase waits for its start and stop keys, then sets the brake.
  ResetWorld();
  SetVar('A', "PLANE LATITUDE", "degrees", lat0);
  SetVar('A', "PLANE LONGITUDE", "degrees", lon0);
  SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", 180);
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "pushback tug 300\nparked 1\n", &error), 1) << error;
  for (int i = 0; i < 90; ++i) AdvanceUpdate();
  EXPECT_EQ(std::string(FlightScriptPhaseName()), "pushback");
  EXPECT_EQ(pushedMetres(), 0.0);
  EXPECT_EQ(A("BRAKE PARKING POSITION", "bool"), 0);  // released for the tug
  SendEvent(66483, 0);
  for (int i = 0; i < 18 * 10; ++i) AdvanceUpdate();
  EXPECT_EQ(std::string(FlightScriptPhaseName()), "pushback");
  SendEvent(66483, 0);
  RunScript(18 * 60);
  EXPECT_EQ(FlightScriptState(), kScriptDone);
  EXPECT_NEAR(pushedMetres(), 10 * metresPerSecond, metresPerSecond);
  EXPECT_EQ(A("BRAKE PARKING POSITION", "bool"), 1);
  // ... and gives up when no tug comes.
  ResetWorld();
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "pushback tug 5\nparked 1\n", &error), 1) << error;
  RunScript(18 * 60);
  EXPECT_EQ(FlightScriptState(), kScriptTimedOut);
  EXPECT_TRUE(Logged("phase pushback tug waited in vain for the tug"));

  // The add-on: installed idle by the world, requested by an action, pushing in state 5 (and only
  // with the brake off), completed in 6.
  ResetWorld();
  SetVar('A', "PLANE LATITUDE", "degrees", lat0);
  SetVar('A', "PLANE LONGITUDE", "degrees", lon0);
  SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", 180);
  ASSERT_EQ(ApplyWorldSetting("GROUNDSERVICE=1"), 1);
  EXPECT_EQ(Var('L', "FSDT_GSX_DEPARTURE_STATE", "enum", -1), 1);
  EXPECT_EQ(Var('L', "FSDT_GSX_REFUELING_STATE", "enum", -1), 1);
  EXPECT_EQ(Var('L', "FSDT_GSX_FUELHOSE_CONNECTED", "enum", -1), 0);
  ASSERT_EQ(ParseFlightScript(std::string(kPlaces) + "at 1 addon departure 4\nparked 5\npushback addon 30\nparked 1\n", &error), 1)
      << error;
  std::vector<int> states;
  while (FlightScriptState() == kScriptRunning) {
    AdvanceUpdate();
    const int state = AddonState("departure");
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  EXPECT_EQ(states, (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(Logged("addon departure 4"));
  EXPECT_NEAR(pushedMetres(), 30 * metresPerSecond, 2 * metresPerSecond);
  EXPECT_EQ(A("GROUND VELOCITY", "knots"), 0);
  EXPECT_EQ(A("BRAKE PARKING POSITION", "bool"), 1);
  // State 5 with the brake set: the add-on's tug waits.
  const double lat = A("PLANE LATITUDE", "degrees");
  SetAddonState("departure", kAddonInProgress);
  for (int i = 0; i < 36; ++i) AdvanceUpdate();
  EXPECT_EQ(A("PLANE LATITUDE", "degrees"), lat);
  SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  for (int i = 0; i < 36; ++i) AdvanceUpdate();
  EXPECT_GT(A("PLANE LATITUDE", "degrees"), lat);
  EXPECT_EQ(AddonPushing(), 1);
}

TEST_F(FlightScriptTest, TheAddonsServicesAreItsVariables) {
  struct Case {
    const char* word;
    const char* variable;
  } cases[] = {{"departure", "FSDT_GSX_DEPARTURE_STATE"}, {"DEICING", "FSDT_GSX_DEICING_STATE"},
               {"refueling", "FSDT_GSX_REFUELING_STATE"}, {"refuelling", "FSDT_GSX_REFUELING_STATE"},
               {"catering", "FSDT_GSX_CATERING_STATE"},   {"hose", "FSDT_GSX_FUELHOSE_CONNECTED"},
               {"fluid", "FSDT_GSX_DEICING_TYPE"}};
  for (const Case& c : cases) {
    ASSERT_NE(AddonVariable(c.word), nullptr) << c.word;
    EXPECT_STREQ(AddonVariable(c.word), c.variable);
    EXPECT_EQ(SetAddonState(c.word, 3), 1);
    EXPECT_EQ(Var('L', c.variable, "enum", 0), 3) << c.word;
  }
  EXPECT_EQ(AddonVariable("jetway"), nullptr);
  EXPECT_EQ(SetAddonState("jetway", 1), 0);
  std::string error;
  EXPECT_EQ(ParseFlightScript("at 5 addon jetway 1\n", &error), -2);
  EXPECT_EQ(ParseFlightScript("at 5 addon catering six\n", &error), -2);
  EXPECT_EQ(ParseFlightScript("pushback bus 20\n", &error), -2);
  EXPECT_EQ(ApplyWorldSetting("GROUNDSERVICE=2"), 0);
}

}  // namespace

namespace {

// The VCOM's prompts as a script names them: "F4=Restore" or "Restore"; the sign-on's sentences
// read as prompts; ranges, key lists and words that hold an F are none.
TEST(ScreenPromptsTest, TheVcomsPromptsByKeyAndText) {
  struct {
    const char* row;
    std::vector<std::string> labels;
  } const cases[] = {
      {"    F1=Login  F2=Offline  F4=Restore", {"F1=Login", "F2=Offline", "F4=Restore"}},
      {"   F1 to login or F2 for Offline Mode   ", {"F1=login", "F2=Offline Mode"}},
      {"       Press F3 to Select Airport", {"F3=Select Airport"}},
      {" F1=Clouds F2=Wnds F3=Form F4=Src F9=Rtn", {"F1=Clouds", "F2=Wnds", "F3=Form", "F4=Src", "F9=Rtn"}},
      {"   F4=Source  F6=Wx @KDEN  F9=Return", {"F4=Source", "F6=Wx @KDEN", "F9=Return"}},
      {"    F1-F7=Select Airport   F9=Return", {"F9=Return"}},
      {"              Press F1-F6", {}},
      {"  F1: K002  0 Field 2", {}},
      {" OFF2=X  ", {}},
      {"F10=Ten F0=Zero", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> labels;
    for (const ScreenPrompt& p : ScreenPrompts(c.row)) labels.push_back(p.label);
    EXPECT_EQ(labels, c.labels) << c.row;
  }
  // Several rows; each prompt keeps its key and text.
  const std::vector<ScreenPrompt> both = ScreenPrompts(" F1=Proceed    F3=Block Time\n F2=Alternate  F4=Request  F9=Return\n");
  ASSERT_EQ(both.size(), 5u);
  EXPECT_EQ(both[1].key, 3);
  EXPECT_EQ(both[1].text, "Block Time");
  EXPECT_EQ(both[4].key, 9);
}

}  // namespace
