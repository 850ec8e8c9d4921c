// The slow pass's weather watch: hold codes, departure holds, destination stops, the observation
// time-out, the hold floor, the destination advisory and the release of the holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Device/MessageQueue.h"
#include "Monitor/MonitorState.h"
#include "Monitor/WeatherHolds.h"
#include "Weather/IcingAdvisories.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

class WeatherHoldsTest : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    vt::ResetWeatherHoldsState();
    vt::ResetMessageQueueState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::MonitorStage = 1;
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::FlightSensors.visibility = 20000;
    vt::OptionSettings.WEATHERRANGE = 0;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KBOS");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KJFK");
    LoadAirport("KBOS");
    LoadAirport("KJFK");
  }
  void TearDown() override {
    vt::MonitorStage = 0;
    vt::FlightSensors = vt::FlightSensorsRec{};
    WeatherWorld::TearDown();
  }
  // The weather data file the requests read: one report per line.
  void Reports(const std::string& lines) {
    const std::string path = root + "files\\holds.txt";
    ASSERT_TRUE(ts::WriteFile(path, lines));
    UseDataFile(path);
  }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) vt::WeatherHolds();
  }
};

TEST(WeatherHoldCode, TheLaterTestWins) {
  vt::AirlineConfig = vt::AirlineConfigRec{};  // 2100 m, 400 ft, 30 kt
  struct Case {
    int visibility, ceiling, wind, other, full, code;
  } cases[] = {
      {900, 60000, 40, 0, 0, 10},   // visibility and gale: the gale wins
      {1049, 60000, 5, 0, 0, 4},    {1050, 60000, 5, 0, 0, 0},  // half the landing visibility
      {2000, 60000, 5, 0, 1, 4},    // the destination's full limit
      {9999, 199, 5, 0, 0, 5},      {9999, 200, 5, 0, 0, 0},    {9999, 399, 5, 0, 1, 5},
      {9999, 60000, 5, 5, 0, 6},    {9999, 60000, 5, 4, 0, 0},  {9999, 60000, 5, 4, 1, 6},
      {9999, 60000, 31, 0, 0, 7},   {9999, 60000, 31, 0, 1, 7}, {9999, 60000, 29, 0, 0, 0},
      {9999, 60000, 34, 0, 0, 10},  {9999, 60000, 48, 0, 0, 12}, {9999, 60000, 74, 0, 0, 14},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vt::WeatherHoldCode(c.visibility, c.ceiling, c.wind, c.other, c.full), c.code)
        << c.visibility << " " << c.ceiling << " " << c.wind << " " << c.other << " " << c.full;
}

TEST_F(WeatherHoldsTest, TheDepartureCheckDeclaresTheHoldFromItsReport) {
  Reports("KBOS 121854Z 28040KT 0900 FG CLR 04/03 A3004\nKJFK 121851Z 31008KT 10SM CLR 08/M06 A3021\n");
  Passes(14);
  EXPECT_EQ(vt::GroundHold[0], 0);  // the countdown of 15 at load
  Passes(1);
  EXPECT_EQ(vt::GroundHold[0], vt::kHoldGale);
  const std::string log = Log();
  EXPECT_NE(log.find("Runway Contamination Check for KBOS reports 0."), std::string::npos) << log;
  EXPECT_NE(log.find("Ground hold declared due to local weather - Wind: 40, Visibility: 900, Ceiling: 60000, Other: 0, Hold: 10"),
            std::string::npos)
      << log;
  // Released on the captain's request, and not carried into the next flight either.
  EXPECT_EQ(vt::ReleaseGroundHolds(), 1);
  EXPECT_EQ(vt::ReleaseGroundHolds(), 0);
  vt::GroundHold[1] = vt::kHoldIcing;
  vt::ResetWeatherHoldsForFlight();
  EXPECT_EQ(vt::GroundHold[1], 0);
  EXPECT_EQ(vt::WeatherHoldState.contaminationCountdown, 15);
}

TEST_F(WeatherHoldsTest, AContaminatedDepartureHoldsAndEveryCheckKeepsTheHighest) {
  // A runway state group of braking class 5 (poor) at the departure.
  Reports("KBOS 121854Z 28005KT 9999 -SN OVC040 M04/M06 Q1013 R04L/590115\n");
  Passes(15);
  EXPECT_EQ(vt::RunwayContamination, 5);
  EXPECT_EQ(vt::GroundHold[0], vt::kHoldContamination);
}

TEST_F(WeatherHoldsTest, WindAtTheLimitHoldsTheDepartureAndStopsTheDestination) {
  Reports("KBOS 121854Z 28031KT 10SM CLR 04/M09 A3004\nKJFK 121851Z 31008KT 10SM CLR 08/M06 A3021\n");
  Passes(15);
  EXPECT_EQ(vt::GroundHold[0], vt::kHoldWindLimit);

  vt::ResetWeatherHoldsForFlight();
  vt::ResetMetarParserState();  // the next flight's reports: nothing decoded or cached yet
  vt::ResetWeatherSourcesState();
  Reports("KBOS 121854Z 28005KT 10SM CLR 04/M09 A3004\nKJFK 121851Z 31031KT 10SM CLR 08/M06 A3021\n");
  Passes(1);  // the destination is watched from the first pass
  EXPECT_EQ(vt::GroundHold[0], -vt::kHoldWindLimit);
  EXPECT_NE(Log().find("Ground stop declared due to weather at destination - Wind: 31, Visibility: "), std::string::npos);
}

TEST_F(WeatherHoldsTest, AHoldIsRaisedToTheFloorOfTheHazards) {
  // Calm, clear and visible, but a thunderstorm: the hazard level 9 is the floor.
  Reports("KBOS 121854Z 28005KT 10SM TS SCT040CB 14/09 A3004\nKJFK 121851Z 31008KT 10SM CLR 08/M06 A3021\n");
  Passes(15);
  EXPECT_EQ(vt::DepartureHoldLevel, 9);
  EXPECT_EQ(vt::WeatherHoldFloor(), 9);
  EXPECT_EQ(vt::GroundHold[0], 9);
}

TEST_F(WeatherHoldsTest, AnUnansweredObservationTimesOutOnThe101stPass) {
  vt::MonitorStage = 4;  // only the time-out runs
  vt::WeatherObservation.pending = 1;
  std::snprintf(vt::WeatherObservation.station, sizeof vt::WeatherObservation.station, "KBOS");
  Passes(100);
  EXPECT_EQ(vt::WeatherObservation.pending, 1);
  EXPECT_EQ(Log().find("Sim Weather Timeout for KBOS"), std::string::npos);
  Passes(1);
  EXPECT_EQ(vt::WeatherObservation.pending, 0);
  EXPECT_EQ(vt::WeatherObservation.failed, 1);
  EXPECT_EQ(vt::WeatherObservation.retry, 15);
  EXPECT_NE(Log().find("Sim Weather Timeout for KBOS"), std::string::npos);
  // The request is free again: the departure check asks once more.
  vt::MonitorStage = 1;
  vt::WeatherHoldState.contaminationCountdown = 1;
  vt::WeatherHoldState.stopCountdown = 1000;  // the destination's check stays away
  Reports("KBOS 121854Z 28005KT 10SM CLR 04/M09 A3004\n");
  Passes(1);
  EXPECT_EQ(vt::WeatherObservation.done, 1);
  EXPECT_EQ(vt::WeatherObservation.failed, 0);
  EXPECT_STREQ(vt::MetarReport.station, "KBOS");
}

TEST_F(WeatherHoldsTest, WorseDestinationWeatherIsAdvisedOnce) {
  vt::MonitorStage = 2;
  vt::WeatherHoldState.contaminationCountdown = 1000;  // the departure check stays away
  Reports("KBOS 121854Z 28005KT 10SM CLR 04/M09 A3004\nKJFK 121851Z 31018KT 10SM CLR 08/M06 A3021\n");
  Passes(1);
  ASSERT_EQ(vt::WeatherHoldState.advisoryPosted, 1);  // 18 of 30 kt is beyond half the limit
  EXPECT_STREQ(vt::PendingMessage.Line1, "BE ADVISED WX AT KJFK RPTED:");
  Passes(302);  // the same report again at the next check
  EXPECT_EQ(vt::WeatherHoldState.advisoryPosted, 1);
}

// A release granted at the captain's request stands for the flight being prepared: the fog and the
// ice that held it are still there on the next passes, and no hold comes back until the next flight.
TEST_F(WeatherHoldsTest, AReleasedHoldStaysLiftedForTheFlight) {
  vt::OptionSettings.STRICT_DEICE_PROCS = 1;
  vt::IcingAdvisory.assessed = 1;  // the gate's assessment: ice on the aircraft, no holdover
  vt::IcingAdvisory.groundIcing = 20000;
  vt::DeicingHoldoverTime = -1;
  Reports("KBOS 121854Z 00000KT 0800 FG VV001 04/04 A3004\nKJFK 121851Z 31008KT 10SM CLR 08/M06 A3021\n");
  Passes(15);
  ASSERT_EQ(vt::GroundHold[0], vt::kHoldCeiling);
  ASSERT_EQ(vt::GroundHold[1], vt::kHoldIcing);
  EXPECT_EQ(vt::ReleaseGroundHolds(), 1);
  Passes(250);  // two more departure checks of the same report
  EXPECT_EQ(vt::GroundHold[0], 0);
  EXPECT_EQ(vt::GroundHold[1], 0);
  const std::string log = Log();
  for (const char* line : {"Ground hold declared due to local weather", "Ground hold declared due to icing - Ice: 0 / 20000"}) {
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << line;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << line;
  }
  // The next flight out of the same weather is held again.
  vt::ResetWeatherHoldsForFlight();
  vt::IcingAdvisory.assessed = 1;
  vt::IcingAdvisory.groundIcing = 20000;
  Passes(15);
  EXPECT_EQ(vt::GroundHold[0], vt::kHoldCeiling);
  EXPECT_EQ(vt::GroundHold[1], vt::kHoldIcing);
  vt::OptionSettings.STRICT_DEICE_PROCS = 0;
  vt::DeicingHoldoverTime = 0;
}

}  // namespace
