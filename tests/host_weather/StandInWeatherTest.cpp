// Weather from the stand-in simulator: station observations in the simulator's METAR dialect
// through SimConnect, decoded when the dispatch hands them over, the nearest station to the
// aircraft, a station the simulator has no observation of, and the ambient weather at the
// aircraft in the state block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SimHost/FsuipcServer.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/WeatherServer.h"
#include "SimHost/World.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimConnectLink.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

class StandInWeather : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    simhost::ResetWorld();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
    vt::ProfileSettings.MetarSource = 0;  // simulator weather
    vt::CheckSimInterface(0);
    ASSERT_NE(vt::SimConnectHandle, nullptr);
    ASSERT_EQ(vt::SimConnectLinkOpen, 1);
    // The check's folder search finds no simulator here: the world's root stays the root.
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    for (const char* icao : {"KSEA", "KJFK", "KBOS"}) LoadAirport(icao);
  }
  void TearDown() override {
    vt::CloseSimConnect();
    vt::ResetSimConnectLinkState();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
    WeatherWorld::TearDown();
  }
  // Monitor updates until the condition holds (at most 50); true when it did.
  template <typename Condition>
  bool PumpUntil(Condition condition) {
    for (int i = 0; i < 50; ++i) {
      simhost::AdvanceUpdate();
      vt::PumpSimConnect();
      if (condition()) return true;
    }
    return false;
  }
};

const char kSeattle[] = "KSEA 121853Z 16010G18KT 6SM -RA BR FEW012 BKN035 OVC070 11/09 A2990 RMK AO2";

TEST_F(StandInWeather, DialectKeepsTheSurfaceReport) {
  char dialect[2048];
  ASSERT_GT(simhost::SimulatorDialectMetar(kSeattle, dialect, sizeof dialect), 200);
  EXPECT_NE(std::strstr(dialect, "16010G18KT&D305NG"), nullptr) << dialect;
  EXPECT_NE(std::strstr(dialect, " @@@ "), nullptr);
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", dialect);
  ASSERT_EQ(vt::ParseMetar(999), 1);
  EXPECT_STREQ(vt::MetarText, kSeattle);  // extensions and upper levels dropped
  EXPECT_EQ(vt::MetarReport.gust, 18);
  EXPECT_EQ(vt::MetarReport.layerCount, 3);
}

TEST_F(StandInWeather, StationObservationIsDecodedWhenItArrives) {
  ASSERT_EQ(simhost::ServeStationWeather("KSEA", 47.449, -122.309306, kSeattle), 1);
  // The request goes out; the answer comes with a later pump.
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -1);
  EXPECT_STREQ(vt::MetarReport.station, "");
  ASSERT_TRUE(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }));
  EXPECT_STREQ(vt::MetarReport.station, "KSEA");
  EXPECT_EQ(vt::MetarReport.windDirection, 160);
  EXPECT_EQ(vt::MetarReport.windSpeed, 10);
  EXPECT_EQ(vt::MetarReport.visibility, 600);
  EXPECT_EQ(vt::MetarReport.precipitation[0], 'R');
  EXPECT_EQ(vt::MetarReport.intensity[0], 'L');
  EXPECT_EQ(vt::MetarReport.temperature, 11);
  EXPECT_EQ(vt::WeatherRequestState.answered, 1);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, 0);
  EXPECT_NE(Log().find("METAR (999, KSEA): [KSEA 121853Z 16010G18KT 6SM -RA BR"), std::string::npos) << Log();

  // Asked again within five minutes, with no request outstanding: the cache answers.
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -99);
  EXPECT_EQ(vt::MetarReport.windSpeed, 10);
  EXPECT_EQ(simhost::CountServerCalls("WeatherRequestObservationAtStation"), 1);
}

TEST_F(StandInWeather, ARequestWaitingForItsAnswerIsNotSentAgain) {
  ASSERT_EQ(simhost::ServeStationWeather("KSEA", 47.449, -122.309306, kSeattle), 1);
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -1);  // sent; the bare station stands meanwhile
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -98);  // still waiting
  ASSERT_TRUE(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }));
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -99);
  EXPECT_EQ(simhost::CountServerCalls("WeatherRequestObservationAtStation"), 1);
}

TEST_F(StandInWeather, NoObservationOfAStation) {
  ASSERT_EQ(simhost::ServeStationWeather("KSEA", 47.449, -122.309306, kSeattle), 1);
  EXPECT_EQ(vt::RequestAcm(102, "KJFK"), -1);
  ASSERT_TRUE(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }));
  EXPECT_EQ(vt::SimWeatherReply.ExceptionCode, 15);
  // The wait is over: the next request goes out again.
  EXPECT_EQ(vt::RequestAcm(102, "KJFK"), -1);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, 15);
  EXPECT_EQ(simhost::CountServerCalls("WeatherRequestObservationAtStation"), 2);
  // A station outside the airport database is not asked for.
  EXPECT_EQ(vt::RequestSimWeather("ZZZZ"), 0);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorUnknownStation);
}

TEST_F(StandInWeather, NearestStationToTheAircraft) {
  ASSERT_EQ(simhost::ServeStationWeather("KBFI", 47.53, -122.302, "KBFI 121853Z 15008KT 10SM FEW040 13/07 A2991"), 1);
  ASSERT_EQ(simhost::ServeStationWeather("KBOS", 42.364, -71.005, "KBOS 121854Z 28016G25KT 10SM SCT040 04/M09 A3004"), 1);
  ASSERT_TRUE(PumpUntil([] { return vt::SimStateRecord.PlaneLatitude != 0.0; }));
  EXPECT_EQ(vt::RequestSimWeather("****"), 0);  // asked; the answer follows
  ASSERT_TRUE(PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }));
  EXPECT_STREQ(vt::MetarReport.station, "KBFI");
  EXPECT_EQ(simhost::CountServerCalls("WeatherRequestObservationAtNearestStation"), 1);
}

TEST_F(StandInWeather, AmbientWeatherAtTheAircraft) {
  EXPECT_GE(simhost::SetAmbientWeather("KSEA 121853Z 20025KT 3000 RA OVC008 04/03 Q0998"), 5);
  ASSERT_TRUE(PumpUntil([] { return vt::SimStateRecord.AmbientPrecipState == 4.0; }));
  EXPECT_EQ(vt::SimStateRecord.AmbientWindVelocity, 25.0);
  EXPECT_EQ(vt::SimStateRecord.AmbientTemperature, 4.0);
  // The precipitation state comes from the simulator now, not from the report.
  vt::ResetMetarReport();
  EXPECT_EQ(vt::ReadPrecipState(), 4);
  EXPECT_GE(simhost::SetAmbientWeather("KSEA 121953Z 36010KT 1200 -SN OVC005 M02/M03 Q1002"), 5);
  ASSERT_TRUE(PumpUntil([] { return vt::SimStateRecord.AmbientPrecipState == 8.0; }));
  EXPECT_EQ(vt::ReadPrecipState(), 8);
}

TEST_F(StandInWeather, NoObservationAtTheAircraftsAirportTakesTheAmbientConditions) {
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  EXPECT_GE(simhost::SetAmbientWeather("KSEA 121853Z 20025KT 3000 RA OVC008 04/03 Q0998"), 5);
  ASSERT_TRUE(PumpUntil([] { return vt::SimStateRecord.AmbientPrecipState == 4.0; }));
  // The stand-in has no observation of KSEA: the report is made from what the aircraft meets.
  EXPECT_EQ(vt::RequestAcm(201, "KSEA"), -1);
  EXPECT_STREQ(vt::MetarReport.station, "KSEA");
  EXPECT_EQ(vt::MetarReport.windDirection, 200);
  EXPECT_EQ(vt::MetarReport.windSpeed, 25);
  EXPECT_EQ(vt::MetarReport.visibilityMetres, 3000);
  EXPECT_EQ(vt::MetarReport.temperature, 4);
  EXPECT_EQ(vt::MetarReport.pressureHpa, 998);
  EXPECT_EQ(vt::MetarReport.precipitation[0], 'R');
  // Another station gets the bare report: no weather of the aircraft's place under its name.
  EXPECT_EQ(vt::RequestAcm(201, "KJFK"), -1);
  EXPECT_STREQ(vt::MetarReport.station, "");
}

}  // namespace
