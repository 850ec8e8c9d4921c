// The de-icing procedure: the airport's DeIce.cfg line, the fluid mix, the holdover rules and the
// manual procedure on the stand from the page's PROCEED to the released ice hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cabin/CrewSpeech.h"
#include "Foundation/DateTime.h"
#include "Foundation/Profile.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "SimLink/SimAiObjects.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Runways.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/PendingAircraft.h"
#include "Weather/WeatherHazards.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

class DeicingTest : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    vt::ResetDeicingState();
    vt::ResetWeatherHoldsState();
    vt::ResetCrewSpeechState();
    vt::DeiceState = vt::DeiceStatePrevious = 0;
    vt::OnGround = 1;
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::AircraftSignals.PBRAKE = 2;  // set
    vt::DeicingHoldoverTime = -1;
  }
  void TearDown() override {
    vt::DeiceState = vt::DeiceStatePrevious = 0;
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::ProfileSettings.DeiceTime = 10;
    WeatherWorld::TearDown();
  }
  static bool Queued(const char* code) {
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (std::string(vt::SpeechQueue.Entry[i].Code) == code) return true;
    return false;
  }
  void Config(const std::string& text) { ASSERT_TRUE(ts::WriteFile(root + "Valtorine\\Config\\DeIce.cfg", text)); }
  // Runs the procedure until it is idle again (at most `limit` updates); the states it went
  // through, and the updates spent in each.
  std::vector<std::pair<int, int>> Run(int limit) {
    std::vector<std::pair<int, int>> states;
    for (int i = 0; i < limit && vt::DeiceState != 0; ++i) {
      if (states.empty() || states.back().first != vt::DeiceState) states.push_back({vt::DeiceState, 0});
      states.back().second++;
      vt::DeIce();
    }
    return states;
  }
};

TEST_F(DeicingTest, TheLastMatchingLineOfDeIceCfgWins) {
  Config("; fluids and facilities\nKBOS,1,2,M,C\nKJFK,4\nKBOS,1,4,A,D\n");
  EXPECT_EQ(vt::ReadDeiceConfig("KBOS"), 1);
  EXPECT_EQ(vt::DeiceConfig.fluid[1], 1);
  EXPECT_EQ(vt::DeiceConfig.fluid[2], 0);  // only the last line counts
  EXPECT_EQ(vt::DeiceConfig.fluid[4], 1);
  EXPECT_EQ(vt::DeiceConfig.fluid[5], 1);
  EXPECT_EQ(vt::DeiceConfig.mixing, 0);
  EXPECT_EQ(vt::DeiceConfig.facility, 5);
  EXPECT_EQ(vt::ReadDeiceConfig("KBO"), 0);  // a shorter ident is another airport
  EXPECT_EQ(vt::DeiceConfig.fluid[1], 0);
}

TEST_F(DeicingTest, AMissingDeIceCfgIsLogged) {
  EXPECT_EQ(vt::ReadDeiceConfig("KBOS"), -1);
  EXPECT_NE(Log().find("DeIce.cfg not found ("), std::string::npos);
  EXPECT_NE(Log().find("DeIce.cfg)"), std::string::npos);
}

TEST_F(DeicingTest, FluidMixByTemperatureAndMixing) {
  struct Case {
    int mixing, temperature, mix;
  } cases[] = {{1, -2, 50}, {1, -3, 50}, {1, -4, 75}, {1, -14, 75}, {1, -15, 100}, {0, -2, 100}};
  for (const Case& c : cases) {
    vt::DeiceConfig.mixing = c.mixing;
    EXPECT_EQ(vt::SetDeiceFluidMix(c.temperature), c.mix) << c.mixing << " " << c.temperature;
    EXPECT_EQ(vt::Deicing.fluidMix, c.mix);
  }
}

TEST(DeicingHoldover, ManualAndAddonRules) {
  struct Case {
    int icingClass, plain, alcohol;
  } cases[] = {{1, 12, 20}, {2, 8, 16}, {3, 6, 12}, {4, 4, 8}, {0, 10, 20}, {5, 10, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(vt::ManualHoldoverMinutes(c.icingClass, 0), c.plain) << c.icingClass;
    EXPECT_EQ(vt::ManualHoldoverMinutes(c.icingClass, 1), c.alcohol) << c.icingClass;
  }
  // The add-on's fluid types 0..4 go through the holdover table (without HOT.cfg: -1; type 4 is the
  // manual fluid, whose table needs no file: 30 minutes with no icing reported); any other value
  // takes the icing-class rule.
  vt::AmbientCondition = vt::AmbientConditionRec{};
  EXPECT_EQ(vt::AddonHoldoverMinutes(0, 2), -1);
  EXPECT_EQ(vt::AddonHoldoverMinutes(4, 2), 30);
  EXPECT_EQ(vt::AddonHoldoverMinutes(5, 2), 20);
  EXPECT_EQ(vt::AddonHoldoverMinutes(-2, 3), 25);
  EXPECT_EQ(vt::AddonHoldoverMinutes(2000000000, 1), 15);
}

TEST_F(DeicingTest, ManualDeicingOnTheStandRunsToTheReleasedHold) {
  for (int factor : {1, 10}) {
    vt::ProfileSettings.DeiceTime = factor;
    vt::ResetDeicingState();
    vt::ResetCrewSpeechState();
    vt::Deicing.procedure = 1;  // manual
    vt::GroundHold[1] = vt::kHoldIcing;
    vt::DeiceState = 1;
    vt::DeIce();
    EXPECT_EQ(vt::DeiceState, 1);  // waits for the page's PROCEED
    vt::DeiceState = 2;
    const auto states = Run(200000);
    std::vector<int> order;
    for (const auto& s : states) order.push_back(s.first);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << factor;
    EXPECT_EQ(vt::DeiceState, 0);
    // State 4 waits out state 3's 54 updates times DEICETIME.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[2].second, 54 * factor) << factor;
    EXPECT_EQ(vt::GroundHold[1], 0);
    EXPECT_EQ(vt::Deicing.groundIce, 0);
    EXPECT_TRUE(Queued("ICESTM")) << factor;  // the manual procedure's start
    EXPECT_TRUE(Queued("ICETHX")) << factor;  // and the first officer's thanks at the end
    const std::string expected =
        "Ground ice hold released due to successful deicing procedure.  HOT: " + std::to_string(vt::DeicingHoldoverTime);
    EXPECT_NE(Log().find(expected), std::string::npos) << factor;
  }
}

TEST_F(DeicingTest, TheProcedureWaitsForTheParkingBrakeBeforeItEnds) {
  vt::ProfileSettings.DeiceTime = 1;
  vt::Deicing.procedure = 1;
  vt::DeiceState = 9;
  vt::AircraftSignals.PBRAKE = 1;  // released
  for (int i = 0; i < 100; ++i) vt::DeIce();
  EXPECT_EQ(vt::DeiceState, 9);
  EXPECT_EQ(vt::Deicing.warning, 1);
  vt::AircraftSignals.PBRAKE = 2;
  vt::FlightSensors.groundSpeed = 0.5;  // below 1 kt: still enough
  vt::DeIce();
  EXPECT_EQ(vt::DeiceState, 10);
}

TEST_F(DeicingTest, HoldoverWarningsAsTheHoldoverRunsOut) {
  vt::SetWeatherZuluTimeForTests(0, 0, 0, 0);
  vt::DeicingHoldoverTime = 10;
  vt::Deicing.holdoverStart = 0;
  struct Case {
    int elapsed;
    const char* said;  // the code queued last, "" nothing new
  } cases[] = {{4, ""}, {5, "ICHOT5"}, {6, ""}, {8, "ICHOT2"}, {9, "ICHOT1"}, {10, ""}};
  for (const Case& c : cases) {
    vt::DeicingHoldoverTime = 10;
    const int count = vt::SpeechQueue.Count;
    // The holdover began `elapsed` minutes before now.
    int year = 0, day = 0, hour = 0, minute = 0;
    vt::GetZuluTime(&year, &day, &hour, &minute);
    vt::Deicing.holdoverStart = ((hour * 60 + minute - c.elapsed) % 1440 + 1440) % 1440;
    vt::HoldoverWarnings();
    if (c.said[0]) {
      ASSERT_EQ(vt::SpeechQueue.Count, count + 1) << c.elapsed;
      EXPECT_STREQ(vt::SpeechQueue.Entry[count].Code, c.said);
    } else {
      EXPECT_EQ(vt::SpeechQueue.Count, count) << c.elapsed;
    }
  }
}

TEST_F(DeicingTest, TheStartConditionsGiveTheFirstWarningThatStands) {
  // A stand 20 m across, 100 m east of the aircraft; a pad 50 m across.
  vt::FlightSensors.latitude = 39.85;
  vt::FlightSensors.longitude = -104.67;
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0] = vt::ParkingSpotRec{};
  vt::ParkingSpotTable.Entry[0].Lat = 39.85;
  vt::ParkingSpotTable.Entry[0].Lon = -104.67 + 100.0 / (1852.0 * 60.0 * 0.7683);
  vt::ParkingSpotTable.Entry[0].Radius = 20;
  vt::DeicingFacilityTable.Count = 1;
  vt::DeicingFacilityTable.Entry[0] = vt::DeicingFacilityRec{};
  vt::DeicingFacilityTable.Entry[0].Lat = 39.85;
  vt::DeicingFacilityTable.Entry[0].Lon = -104.67;
  vt::DeicingFacilityTable.Entry[0].Radius = 50;
  struct Case {
    int atPad, brake, procedure, warning;
  } cases[] = {
      {0, 1, 1, vt::kDeiceWarnBrake},  // brake released first
      {0, 2, 1, vt::kDeiceWarnStand},  // 100 m off a 20 m stand
      {1, 2, 2, vt::kDeiceWarnFlaps},  // at the pad, fluid without flaps
      {1, 2, 1, 0},                    // manual at the pad: ready
  };
  for (const Case& c : cases) {
    vt::Deicing.atPad = c.atPad;
    vt::Deicing.procedure = c.procedure;
    vt::AircraftSignals.PBRAKE = c.brake;
    EXPECT_EQ(vt::DeiceStartConditions(), c.warning) << c.atPad << c.brake << c.procedure;
  }
  // The pad far away: "not at the pad".
  vt::DeicingFacilityTable.Entry[0].Lat = 39.86;
  vt::Deicing.atPad = 1;
  vt::Deicing.procedure = 1;
  vt::AircraftSignals.PBRAKE = 2;
  EXPECT_EQ(vt::DeiceStartConditions(), vt::kDeiceWarnPad);
  EXPECT_GT(vt::Deicing.placeMetres, 1000);
  EXPECT_EQ(vt::Deicing.placeRadius, 50);
}

TEST_F(DeicingTest, TheNearestPadSkipsOneTooSmallForTheSizeClass) {
  vt::FlightSensors.latitude = 39.85;
  vt::FlightSensors.longitude = -104.67;
  vt::DeicingFacilityTable.Count = 2;
  for (int i = 0; i < 2; ++i) {
    vt::DeicingFacilityTable.Entry[i] = vt::DeicingFacilityRec{};
    vt::DeicingFacilityTable.Entry[i].Lat = 39.85 + (i + 1) * 0.001;
    vt::DeicingFacilityTable.Entry[i].Lon = -104.67;
    vt::DeicingFacilityTable.Entry[i].Radius = 80;
  }
  int metres = 0, bearing = 0;
  EXPECT_EQ(vt::NearestDeicePad(3, &metres, &bearing), 0);
  EXPECT_NEAR(metres, 111, 2);
  EXPECT_EQ(bearing, 0);  // due north of the aircraft
  // The nearer pad narrower than the class's wingspan: the farther one.
  vt::DeicingFacilityTable.Entry[0].Radius = vt::ClassWingspan(3) - 1;
  EXPECT_EQ(vt::NearestDeicePad(3, &metres, &bearing), 1);
  EXPECT_NEAR(metres, 222, 2);
  vt::DeicingFacilityTable.Entry[1].Type = 2;  // for classes up to 2 only
  EXPECT_EQ(vt::NearestDeicePad(3, &metres, &bearing), -1);
  vt::DeicingFacilityTable = vt::DeicingFacilityTableRec{};
}

TEST_F(DeicingTest, TheEndOfTheProcedureFreesTheIcedControls) {
  vt::FailurePlan.ControlFailed[0] = vt::FailurePlan.ControlFailed[1] = vt::FailurePlan.ControlFailed[2] = 1;
  vt::DeiceState = 10;
  vt::DeIce();
  EXPECT_EQ(vt::DeiceState, 0);
  EXPECT_EQ(vt::FailurePlan.ControlFailed[0], 0);  // ailerons (313)
  EXPECT_EQ(vt::FailurePlan.ControlFailed[1], 1);  // the rudder is not iced
  EXPECT_EQ(vt::FailurePlan.ControlFailed[2], 0);  // elevators (315)
  vt::FailurePlan = vt::FailurePlanRec{};
}

TEST_F(DeicingTest, WithoutTrucksOnTheStandState5SaysWhy) {
  vt::OptionSettings.ENABLE_DEICERS_ON_STAND = 0;
  vt::Deicing.atPad = 0;
  vt::DeiceState = 5;
  vt::Deicing.countdown = 10;
  vt::DeIce();
  EXPECT_NE(Log().find("No Deicer Spawning - DDC-0 EDOS-0 MIU-0."), std::string::npos);
  EXPECT_EQ(vt::DeicingVehicleTable.Count, 0);
}

TEST_F(DeicingTest, TheTrucksStandApartByTheWingspan) {
  vt::FlightSensors.latitude = 39.85;
  vt::FlightSensors.longitude = -104.67;
  vt::FlightSensors.headingTrue = 0;
  for (int edos : {1, 10}) {
    vt::ResetDeicingState();
    vt::OptionSettings.ENABLE_DEICERS_ON_STAND = edos;
    EXPECT_EQ(vt::SpawnDeicerTrucks(), 2);
    EXPECT_EQ(vt::DeicingVehicleTable.Count, 2);
    const double apart = vt::GreatCircle(nullptr, vt::Deicing.truckLat[0], vt::Deicing.truckLon[0],
                                         vt::Deicing.truckLat[1], vt::Deicing.truckLon[1]) * 1852.0;
    const double wingspan = vt::ClassWingspan(vt::AircraftConfig.VOLUMECLASS);
    EXPECT_NEAR(apart, wingspan * ((edos - 1) / 10.0 + 1.0), 0.5) << edos;
    EXPECT_EQ(vt::RemoveDeicers(0), 2);
    EXPECT_EQ(vt::DeicingVehicleTable.Count, 0);
  }
  vt::OptionSettings.ENABLE_DEICERS_ON_STAND = 0;
}

TEST_F(DeicingTest, RunningEnginesStopTheProcedureExceptAJetsAtAPad) {
  // The aircraft on the pad; its engines as the interface reports them.
  vt::FlightSensors.latitude = 39.85;
  vt::FlightSensors.longitude = -104.67;
  vt::DeicingFacilityTable.Count = 1;
  vt::DeicingFacilityTable.Entry[0] = vt::DeicingFacilityRec{};
  vt::DeicingFacilityTable.Entry[0].Lat = 39.85;
  vt::DeicingFacilityTable.Entry[0].Lon = -104.67;
  vt::DeicingFacilityTable.Entry[0].Radius = 80;
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0] = vt::ParkingSpotRec{};
  vt::ParkingSpotTable.Entry[0].Lat = 39.85;
  vt::ParkingSpotTable.Entry[0].Lon = -104.67;
  vt::ParkingSpotTable.Entry[0].Radius = 40;
  vt::EnginesWatched = 2;
  vt::Deicing.procedure = 1;
  struct Case {
    int atPad, engineType, engines, warning;
  } cases[] = {
      {0, 1, 0x3, vt::kDeiceWarnEngines},  // a jet on the stand
      {1, 1, 0x3, 0},                      // a jet at the pad keeps its engines running
      {1, 5, 0x1, vt::kDeiceWarnEngines},  // a turboprop at the pad does not
      {0, 1, 0x0, 0},
  };
  for (const Case& c : cases) {
    vt::Deicing.atPad = c.atPad;
    vt::AircraftConfig.SimEngineType = c.engineType;
    vt::AircraftSignals.ENGINES = c.engines;
    EXPECT_EQ(vt::DeiceStartConditions(), c.warning) << c.atPad << " " << c.engineType << " " << c.engines;
  }
  vt::EnginesWatched = 0;
  vt::AircraftConfig.SimEngineType = 0;
  vt::DeicingFacilityTable = vt::DeicingFacilityTableRec{};
  vt::ParkingSpotTable.Last = -1;
}

}  // namespace
