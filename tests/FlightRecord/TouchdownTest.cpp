// IN and the flight summary: the guards, the fuel burn report, the violation and comment bits with
// the nice, hard and smooth rules, and the substitute touchdown G.
#include <cstring>

#include "Foundation/Options.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Random.h"
#include "WorldData/AircraftConfig.h"
#include "tests/FlightRecord/FlightLogFixture.h"

namespace {

class Summary : public frtest::FlightLogTest {
 protected:
  void SetUp() override {
    FlightLogTest::SetUp();
    vt::ResetTouchdownState();
    vt::ResetLogbookOpsState();
    vt::FlightOnText[0] = 0;
    vt::FlightInText[0] = 0;
    vt::OptionSettings.NiceLandingMinRate = 0;
    vt::OptionSettings.NiceLandingMaxRate = 200;
  }
  void TearDown() override {
    vt::FlightOnText[0] = 0;
    vt::FlightInText[0] = 0;
    FlightLogTest::TearDown();
  }
  // A landed passenger flight, on time, with a gentle touchdown of `fpm`.
  static void Landed(int fpm, int pax = 100) {
    std::strcpy(vt::FlightOnText, "14-MAR-24 11:00Z");
    vt::FlightInText[0] = 0;
    std::strcpy(vt::CurrentRecord.Rec.Code, "--");
    vt::CurrentRecord.Rec.ETE = 0;
    vt::CurrentFlight.Passengers = pax;
    vt::Touchdown.VerticalSpeed = fpm;
    vt::StageTransition.gMin = 9000;
    vt::StageTransition.gMax = 12000;
    vt::FlightMarks.CabinCrewAboard = 0;
  }
  static void StageTimes(int off, int toc, int tod, int on, int in) {
    vt::StageTimes.minutesAtOff = off;
    vt::StageTimes.minutesAtToc = toc;
    vt::StageTimes.minutesAtTod = tod;
    vt::StageTimes.minutesAtOn = on;
    vt::StageTimes.minutesAtIn = in;
  }
  static void Fuel(int loaded, int out, int off, int toc, int tod, int on, int in) {
    vt::StageTimes.fuelLoaded = loaded;
    vt::StageTimes.fuelOut = out;
    vt::StageTimes.fuelOff = off;
    vt::StageTimes.fuelToc = toc;
    vt::StageTimes.fuelTod = tod;
    vt::StageTimes.fuelOn = on;
    vt::StageTimes.fuelIn = in;
  }
};

TEST_F(Summary, FuelBurnByPhase) {
  StageTimes(10, 30, 90, 110, 120);
  Fuel(20000, 19900, 19500, 17500, 14500, 14000, 13900);
  vt::ReportFuelBurn();
  for (const char* line :
       {"Fuel Burn Data for Flight", "Fuel @ LOADED = 20000", "Minutes @ TOC = 30", "Fuel @ IN = 13900",
        "Fuel Used:  Taxi out=400, Climb=2000, Cruise=3000, Descent=500, Taxi in=100, Total Taxi=500, Total Flight=5500, "
        "Total Block=6000.",
        "Minutes:  Taxi out=10, Climb=20, Cruise=60, Descent=20, Taxi in=10, Total Taxi=20, Total Flight=100, Total "
        "Block=120.",
        "CLB PPH = 6000.0", "CRZ PPH = 3000.0", "DES PPH = 1500.0"})
    EXPECT_TRUE(Logged(line)) << line;

  StageTimes(10, 0, 90, 110, 120);
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CFBFF Time Failure - Out:0, Off:10, TOC:0, TOD:90, On:110, In:120."));
  StageTimes(10, 30, 90, 110, 120);
  Fuel(20000, 19900, 19500, 17500, 14500, 0, 13900);
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CFBFF Fuel Failure - Loaded:20000, Out:19900, Off:19500, TOC:17500, TOD:14500, On:0, In:13900."));
  // The top of climb in the minute of OFF: a climb of 0 minutes has no flow.
  StageTimes(10, 10, 90, 110, 120);
  Fuel(20000, 19900, 19500, 17500, 14500, 14000, 13900);
  vt::ReportFuelBurn();
  EXPECT_TRUE(Logged("CLB PPH =   0.0"));
}

TEST_F(Summary, GuardsWithoutOnAndAfterIn) {
  vt::SIT();
  EXPECT_TRUE(Logged("SIT(On)"));
  EXPECT_EQ(vt::FlightSummary.Done, 0);
  Landed(-150);
  std::strcpy(vt::FlightInText, "14-MAR-24 11:10Z");
  vt::SIT();
  EXPECT_TRUE(Logged("SIT(In)"));
  EXPECT_EQ(vt::FlightSummary.Done, 0);
}

TEST_F(Summary, ViolationsAndComments) {
  struct Case {
    const char* name;
    void (*prepare)();
    int violations, comment;
    const char* text;  // a piece of the "Comments:" or "Violations:" line, or 0
  } cases[] = {
      {"gentle", [] {}, 0, 0x40 | 0x400 | 0x80, " Nice Landing! Smooth flight! Pro service!"},
      {"declared emergency and landing", [] { vt::EmergencyDeclared = 1; vt::FlightMarks.GearDamaged = 1; }, 0, 0x3000,
       " Emergency declared! Successful Emergency Landing!"},
      {"cancelled", [] { std::strcpy(vt::CurrentRecord.Rec.Code, "CP"); vt::FlightMarks.GearDamaged = 1; }, 0x8, 0, nullptr},
      {"no passengers", [] { vt::CurrentFlight.Passengers = 0; }, 0, 0, " ACI=0. None."},
      {"hard within MLW",
       [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = 60000; vt::Touchdown.Weight = 55000; },
       0, 0x400, nullptr},
      {"hard above MLW",
       [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = 60000; vt::Touchdown.Weight = 65000; },
       0, 0x400, " VERY HARD Landing!"},
      {"hard, no MLW", [] { vt::Touchdown.VerticalSpeed = -1100; vt::AircraftConfig.MAXLANDINGWEIGHT = -1; }, 0, 0x400,
       " HARD Landing!"},
      {"smooth at the edges", [] { vt::StageTransition.gMin = 6000; vt::StageTransition.gMax = 14000; }, 0, 0x40 | 0x400 | 0x80,
       nullptr},
      {"below 0.6 G", [] { vt::StageTransition.gMin = 5999; }, 0, 0x40 | 0x80, nullptr},
      {"above 1.4 G", [] { vt::StageTransition.gMax = 14001; }, 0, 0x40 | 0x80, nullptr},
      {"off the hard surface", [] { vt::FlightMarks.LeftHardSurface = 1; }, 0x1000, 0x40 | 0x400, " Off hard surface."},
  };
  for (const Case& c : cases) {
    SetUp();
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    Landed(-150);
    c.prepare();
    vt::SIT();
    EXPECT_EQ(vt::FlightSummary.Violations, c.violations) << c.name;
    EXPECT_EQ(vt::FlightSummary.Comment, c.comment) << c.name;
    EXPECT_EQ(vt::CurrentRecord.Rec.Comment, c.comment) << c.name;
    bool found = c.text == nullptr;
    for (const std::string& line : LogLines())
      if (c.text && (line.rfind("Comments:", 0) == 0 || line.rfind("Violations:", 0) == 0) &&
          line.find(c.text) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << c.name;
    vt::EmergencyDeclared = 0;
    TearDown();
  }
}

TEST_F(Summary, NiceLandingWindows) {
  struct {
    int min, max, rating, tdzMode, tdzResult, fpm;
    bool nice;
  } cases[] = {
      {0, 200, 0, 0, 0, -150, true},  {0, 200, 0, 0, 0, -250, false},  {100, 300, 1, 0, 0, -250, true},
      {100, 300, 1, 0, 0, -50, false}, {200, 400, 2, 0, 0, -390, true}, {200, 500, 3, 0, 0, -480, true},
      {0, 200, 0, 1, 1, -480, true},  // the touchdown zone's 0..500
      {0, 200, 0, 1, 2, -150, false},
  };
  for (const auto& c : cases) {
    SetUp();
    vt::AircraftConfig.MAXLANDINGWEIGHT = -1;
    vt::OptionSettings.NiceLandingMinRate = c.min;
    vt::OptionSettings.NiceLandingMaxRate = c.max;
    vt::OptionSettings.LANDING_RATE_NICE = c.rating;
    vt::OptionSettings.ENABLE_TDZ_NICE_LANDING = c.tdzMode;
    vt::FlightEventResult.TdzResult = c.tdzResult;
    Landed(c.fpm);
    vt::SIT();
    EXPECT_EQ((vt::FlightSummary.Comment & 0x40) != 0, c.nice) << c.min << ".." << c.max << " " << c.fpm;
    if (c.tdzMode && c.tdzResult == 1) {
      EXPECT_TRUE(Logged("Using TDZ Landing Criteria for 'Nice Landing'."));
    }
    vt::OptionSettings.ENABLE_TDZ_NICE_LANDING = 0;
    TearDown();
  }
}

TEST_F(Summary, ASoftTouchdownGetsASubstituteGWithinTheSpread) {
  for (unsigned seed : {1u, 7u, 12345u}) {
    vplat::SeedRand(seed);
    vt::FlightSensors.gForce = 10000;
    Set("(A:G FORCE,Gforce)", 1.0);
    vt::TouchdownMeasurements();
    EXPECT_GE(vt::Touchdown.G, 10200) << seed;
    EXPECT_LT(vt::Touchdown.G, 10200 + 20000) << seed;
    EXPECT_EQ(vt::FlightEventInputs.TouchdownG, vt::Touchdown.G);
  }
  vt::FlightSensors.gForce = 14500;  // a firm touchdown is kept
  vt::TouchdownMeasurements();
  EXPECT_EQ(vt::Touchdown.G, 14500);
}

}  // namespace
