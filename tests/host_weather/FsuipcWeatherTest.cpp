// Weather from the stand-in simulator through FSUIPC, the only road on a simulator without
// SimConnect: the weather areas as the stand-in fills them, the user's and the global weather,
// a station's weather asked for by ident or by place, and a station with no weather.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Platform/Api/Fsuipc.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/WeatherServer.h"
#include "SimHost/World.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimConnectLink.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

const char kSeattle[] = "KSEA 121853Z 16010G18KT 6SM -RA BR FEW012 BKN035 OVC070 11/09 A2990 RMK AO2";
const char kBoston[] = "KBOS 121854Z 28016G25KT 10SM SCT040 04/M09 A3004";
const char kAmbient[] = "KSEA 121853Z 20025KT 3000 RA OVC008 04/03 Q0998";

class FsuipcWeather : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    simhost::ResetWorld();
    simhost::SeedDefaultAircraft();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
    simhost::SetSimConnectAvailable(0);  // FS9: FSUIPC alone
    vt::ProfileSettings.MetarSource = 0;  // simulator weather
    vt::CheckSimInterface(0);
    ASSERT_EQ(vt::SimConnectLinkOpen, 0);
    ASSERT_EQ(vt::FsuipcLinked, 1);
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    for (const char* icao : {"KSEA", "KJFK", "KBOS"}) LoadAirport(icao);
  }
  void TearDown() override {
    vplat::FSUIPC_Close();
    vt::ResetSimConnectLinkState();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
    WeatherWorld::TearDown();
  }
  // One 1024-byte weather area read in one exchange.
  std::string ReadArea(uint32_t offset, unsigned char* area) {
    uint32_t code = 0;
    std::memset(area, 0xAA, 1024);
    EXPECT_EQ(vplat::FSUIPC_Read(offset, 1024, area, &code), 1);
    EXPECT_EQ(vplat::FSUIPC_Process(&code), 1);
    return std::string(reinterpret_cast<const char*>(area) + 8, 4);
  }
  static const char* Text(const unsigned char* area) { return reinterpret_cast<const char*>(area) + 16; }
};

TEST_F(FsuipcWeather, AreasCarryTheIdentAndTheReport) {
  ASSERT_GE(simhost::SetAmbientWeather(kAmbient), 5);
  ASSERT_EQ(simhost::ServeStationWeather("KBOS", 42.364, -71.005, kBoston), 1);
  unsigned char area[1024];

  // The weather at the aircraft, from the ambient weather, in the simulator's dialect.
  EXPECT_EQ(ReadArea(0xC000, area), "****");
  EXPECT_EQ(std::strncmp(Text(area), "**** ", 5), 0) << Text(area);
  EXPECT_NE(std::strstr(Text(area), " 20025KT&D305NG 3000&B-448&D3048 RA 04/ Q0998 @@@ "), nullptr) << Text(area);
  // No global weather is set.
  EXPECT_EQ(ReadArea(0xC400, area), std::string(4, '\0'));
  EXPECT_EQ(Text(area)[0], '\0');

  // A station asked for: the request word comes back with the answer.
  uint32_t code = 0;
  const int32_t word = 7;
  const double zero = 0;
  vplat::FSUIPC_Write(0xCC08, 4, "KBOS", &code);
  vplat::FSUIPC_Write(0xCC10, 8, &zero, &code);
  vplat::FSUIPC_Write(0xCC18, 8, &zero, &code);
  vplat::FSUIPC_Write(0xCC04, 4, &word, &code);
  ASSERT_EQ(vplat::FSUIPC_Process(&code), 1);
  EXPECT_EQ(ReadArea(0xCC00, area), "KBOS");
  int32_t answered = 0;
  std::memcpy(&answered, area + 4, 4);
  EXPECT_EQ(answered, 7);
  EXPECT_EQ(std::strncmp(Text(area), "KBOS 121854Z 28016G25KT&D305NG", 30), 0) << Text(area);

  // The request word written alone asks again: the station's weather as it is now.
  ASSERT_EQ(simhost::ServeStationWeather("KBOS", 42.364, -71.005, "KBOS 121954Z 31022KT 10SM FEW050 02/M11 A3010"), 1);
  EXPECT_EQ(std::strncmp(Text(area), "KBOS 121854Z", 12), 0);  // until asked
  vplat::FSUIPC_Write(0xCC04, 4, &word, &code);
  ASSERT_EQ(vplat::FSUIPC_Process(&code), 1);
  EXPECT_EQ(ReadArea(0xCC00, area), "KBOS");
  EXPECT_EQ(std::strncmp(Text(area), "KBOS 121954Z 31022KT", 20), 0) << Text(area);
}

TEST_F(FsuipcWeather, UserAndGlobalWeather) {
  ASSERT_GE(simhost::SetAmbientWeather(kAmbient), 5);
  // No global weather: the check finds the user's weather.
  EXPECT_EQ(vt::RequestSimWeather("GLOB"), 0);
  EXPECT_EQ(vt::CheckGlobalUserWeather(), 3);
  ASSERT_EQ(simhost::ServeStationWeather("GLOB", 0, 0, "GLOB 121850Z 27015KT 9999 SCT030 20/10 Q1020"), 1);

  struct Case {
    const char* station;
    const char* reported;
    int direction, speed, temperature, pressure;
    char precipitation;
  };
  const Case cases[] = {
      {"USER", "****", 200, 25, 4, 998, 'R'},
      {"****", "****", 200, 25, 4, 998, 'R'},
      {"GLOB", "GLOB", 270, 15, 20, 1020, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    vt::ResetMetarParserState();
    ASSERT_EQ(vt::RequestSimWeather(c.station), 1);
    EXPECT_EQ(vt::WeatherRequestState.answered, 1);
    EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorNone);
    EXPECT_STREQ(vt::MetarReport.station, c.reported);
    EXPECT_EQ(vt::MetarReport.windDirection, c.direction);
    EXPECT_EQ(vt::MetarReport.windSpeed, c.speed);
    EXPECT_EQ(vt::MetarReport.temperature, c.temperature);
    EXPECT_EQ(vt::MetarReport.pressureHpa, c.pressure);
    EXPECT_EQ(vt::MetarReport.precipitation[0], c.precipitation);
  }
  EXPECT_EQ(vt::MetarReport.visibilityMetres, 9999);
  vt::RequestSimWeather("USER");
  EXPECT_EQ(vt::MetarReport.visibilityMetres, 3000);
  // The ambient weather changes: the user's weather follows it.
  ASSERT_GE(simhost::SetAmbientWeather("KSEA 121953Z 36010KT 1200 -SN OVC005 M02/M03 Q1002"), 5);
  ASSERT_EQ(vt::RequestSimWeather("USER"), 1);
  EXPECT_EQ(vt::MetarReport.windDirection, 360);
  EXPECT_EQ(vt::MetarReport.temperature, -2);
  EXPECT_EQ(vt::MetarReport.precipitation[0], 'S');
}

TEST_F(FsuipcWeather, StationWeatherByIdentAndByPlace) {
  ASSERT_EQ(simhost::ServeStationWeather("KSEA", 47.449, -122.309306, kSeattle), 1);
  ASSERT_EQ(simhost::ServeStationWeather("KBFI", 47.53, -122.302, "KBFI 121853Z 15008KT 10SM FEW040 13/07 A2991"), 1);
  ASSERT_EQ(simhost::ServeStationWeather("KBOS", 42.364, -71.005, kBoston), 1);

  // The whole road: asked, answered in the same exchange, decoded and logged.
  vt::RequestAcm(102, "KSEA");
  EXPECT_STREQ(vt::MetarReport.station, "KSEA");
  EXPECT_EQ(vt::MetarReport.windDirection, 160);
  EXPECT_EQ(vt::MetarReport.windSpeed, 10);
  EXPECT_EQ(vt::MetarReport.gust, 18);
  EXPECT_EQ(vt::MetarReport.layerCount, 3);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorNone);
  EXPECT_NE(Log().find("METAR (999, KSEA): [KSEA 121853Z 16010G18KT 6SM -RA BR"), std::string::npos) << Log();

  struct Case {
    const char* station;
    double latitude, longitude;  // the aircraft
    const char* reported;
    int direction;
  };
  const Case cases[] = {
      {"KBOS", 47.45, -122.31, "KBOS", 280},  // by ident, wherever the aircraft is
      {"    ", 47.52, -122.30, "KBFI", 150},  // the station nearest to the aircraft
      {"    ", 42.40, -71.00, "KBOS", 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.station + "] " + c.reported);
    vt::SimStateRecord.PlaneLatitude = c.latitude;
    vt::SimStateRecord.PlaneLongitude = c.longitude;
    vt::ResetMetarParserState();
    ASSERT_EQ(vt::RequestSimWeather(c.station), 1);
    EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorNone);
    EXPECT_STREQ(vt::MetarReport.station, c.reported);
    EXPECT_EQ(vt::MetarReport.windDirection, c.direction);
  }
}

TEST_F(FsuipcWeather, StationWithoutWeather) {
  ASSERT_EQ(simhost::ServeStationWeather("KSEA", 47.449, -122.309306, kSeattle), 1);
  ASSERT_EQ(vt::RequestSimWeather("KSEA"), 1);
  // The area held KSEA's weather; the answer for KJFK is none, not KSEA's report again.
  EXPECT_EQ(vt::RequestSimWeather("KJFK"), 0);
  EXPECT_EQ(vt::WeatherRequestState.answered, 1);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorNoObservation);
  // Through the whole road: the bare station stands as the report.
  EXPECT_EQ(vt::RequestAcm(201, "KJFK"), -1);
  EXPECT_STREQ(vt::MetarText, "KJFK");
  EXPECT_STREQ(vt::MetarReport.station, "");
}

}  // namespace
