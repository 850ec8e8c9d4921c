// Winds aloft: the FD/FT text decoder, the entries the weather files add, the winds of the
// station nearest a position, and the route's weather points.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/Options.h"
#include "Platform/Api/Clock.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

using wxtest::WeatherWorld;

// An FT text in the published columns: each group ends where its altitude ends in the header.
const char kFtText[] =
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
    "BOS 9900 2714+05 2725+00 2835-04 2944-09 3062-21 308346 309653   7325\n"
    "JFK      2213+21 2421+15 2524+10 2627-03 2635-14 264229 254738 255649\n"
    "XYZ 9900 2714+05 2725+00 2835-04 2944-09 3062-21 308346 309653   7325\n"
    "BDL 9900 2714+05 2725+00 2835-04 2944-09 3062-21 308346 309653   7325\n";

TEST_F(WeatherWorld, FdTextDecoding) {
  for (const char* icao : {"KBOS", "KJFK", "KBDL"}) LoadAirport(icao);
  EXPECT_EQ(vt::PWA(0, kFtText), 2);
  ASSERT_EQ(vt::FtTable.levelCount, 9);
  EXPECT_EQ(vt::FtTable.level[0], 3000);
  EXPECT_EQ(vt::FtTable.level[8], 39000);

  int bos = vt::FindPwaStation("KBOS");
  ASSERT_GE(bos, 0);
  const vt::FtStationRec& b = vt::FtTable.station[bos];
  EXPECT_NEAR(b.latitude, 42.364347, 1e-6);
  // "9900": calm.
  EXPECT_EQ(b.direction[0], 0);
  EXPECT_EQ(b.speed[0], 0);
  EXPECT_EQ(b.hasWind[0], 1);
  EXPECT_EQ(b.hasTemperature[0], 0);
  // "2714+05".
  EXPECT_EQ(b.direction[1], 270);
  EXPECT_EQ(b.speed[1], 14);
  EXPECT_EQ(b.temperature[1], 5);
  EXPECT_EQ(b.temperature[5], -21);
  // Above 24000 ft the minus sign is left out: "308346" is 300 degrees, 83 kt, -46 C.
  EXPECT_EQ(b.direction[6], 300);
  EXPECT_EQ(b.speed[6], 83);
  EXPECT_EQ(b.temperature[6], -46);
  EXPECT_EQ(b.temperature[7], -53);
  // "7325": 230 degrees at 125 kt.
  EXPECT_EQ(b.direction[8], 230);
  EXPECT_EQ(b.speed[8], 125);

  int jfk = vt::FindPwaStation("KJFK");
  ASSERT_GE(jfk, 0);
  const vt::FtStationRec& j = vt::FtTable.station[jfk];
  EXPECT_EQ(j.hasWind[0], 0);  // no group at 3000 ft
  EXPECT_EQ(j.direction[1], 220);
  EXPECT_EQ(j.speed[1], 13);
  EXPECT_EQ(j.temperature[1], 21);
  EXPECT_EQ(j.temperature[8], -49);

  // A station missing from the airport database stops the decoding there.
  EXPECT_EQ(vt::FindPwaStation("KXYZ"), -1);
  EXPECT_EQ(vt::FindPwaStation("KBDL"), -1);
  std::string log = Log();
  EXPECT_NE(log.find("The Departure ICAO ( KXYZ ) was not found in the Airline's database. Pwa-1"), std::string::npos);
  EXPECT_NE(log.find("APDB-PWA()"), std::string::npos);

  // Mode 1 keeps the idents as written; short lines are passed over.
  vt::ResetWindsAloftState();
  EXPECT_EQ(vt::PWA(1, "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
                       "KBOS 9900\n"),
            0);
  EXPECT_EQ(vt::PWA(1, nullptr), 0);
}

TEST_F(WeatherWorld, WindsAloftEntries) {
  EXPECT_EQ(vt::AddWindsAloft(3000, "27015/-05"), 1);
  EXPECT_EQ(vt::AddWindsAloft(6000, "28025,3"), 1);
  EXPECT_EQ(vt::AddWindsAloft(9000, "27015"), 0);    // no temperature field: not counted
  EXPECT_EQ(vt::AddWindsAloft(39000, "73125/-55"), 1);  // 100 kt and more: 500 on the direction
  ASSERT_EQ(vt::WindsAloftTable.count, 3);
  EXPECT_EQ(vt::WindsAloftTable.direction[0], 270);
  EXPECT_EQ(vt::WindsAloftTable.speed[0], 15);
  EXPECT_EQ(vt::WindsAloftTable.temperature[0], -5);
  EXPECT_EQ(vt::WindsAloftTable.temperature[1], 3);
  EXPECT_EQ(vt::WindsAloftTable.direction[2], 231);
  EXPECT_EQ(vt::WindsAloftTable.speed[2], 125);
  for (int i = 0; i < 200; ++i) vt::AddWindsAloft(1000, "27015/-05");
  EXPECT_EQ(vt::WindsAloftTable.count, vt::kWindsAloftLevels);
}

TEST_F(WeatherWorld, WindsOfTheStationNearAPosition) {
  UseDataFile(WeatherFile("doublecolon.txt"));
  char line[256];
  int index = vt::GetWindsAloft("KJFK", 0, 0, line, sizeof line);
  ASSERT_GE(index, 0);
  const vt::FtStationRec& s = vt::FtTable.station[index];
  EXPECT_STREQ(s.ident, "KJFK");
  EXPECT_EQ(vt::FtTable.levelCount, 9);
  EXPECT_EQ(s.direction[0], 310);
  EXPECT_EQ(s.speed[0], 20);
  EXPECT_EQ(s.temperature[0], 5);
  EXPECT_EQ(s.direction[7], 230);  // 231 degrees in tens
  EXPECT_EQ(s.speed[7], 110);
  EXPECT_EQ(s.temperature[7], -50);
  EXPECT_EQ(s.temperature[8], -55);
  EXPECT_EQ(std::strncmp(line, "KJFK", 4), 0);
  EXPECT_NE(std::strstr(line, "3120+05"), nullptr) << line;

  // By position: the nearest station of stations.cfg within 50 NM.
  vt::ResetWindsAloftState();
  EXPECT_EQ(vt::GetWindsAloft("", 40.7, -73.9, line, sizeof line), 0);
  EXPECT_STREQ(vt::FtTable.station[0].ident, "KJFK");
  EXPECT_EQ(vt::GetWindsAloft("", 30.0, -73.9, line, sizeof line), -1);  // nothing within 50 NM
  EXPECT_STREQ(line, "");
}

TEST_F(WeatherWorld, WindsFromTheDownloadedWxFile) {
  // No METARDATA: Data\Metars\wx.txt, refused when older than METARSTALE hours.
  std::string wx = root + "Valtorine\\Data\\Metars\\wx.txt";
  ts::WriteFile(wx, ts::ReadFile(WeatherFile("doublecolon.txt")));
  vt::ProfileSettings.MetarFormat = 0;
  vt::ProfileSettings.MetarStale = 12;
  char line[256];
  EXPECT_GE(vt::GetWindsAloft("KBOS", 0, 0, line, sizeof line), 0);

  vt::ResetWindsAloftState();
  vplat::CivilTime later{};
  vplat::UnixToCivil(vplat::UnixSeconds() + 13 * 3600, &later);
  vplat::SetFixedTime(&later, 0);
  EXPECT_EQ(vt::GetWindsAloft("KBOS", 0, 0, line, sizeof line), -1);

  // A limit of 0 hours is no limit: a file a day old is still read.
  vt::ResetWindsAloftState();
  vt::ProfileSettings.MetarStale = 0;
  vplat::UnixToCivil(vplat::FileLastWriteUtc(wx.c_str()) + 24 * 3600, &later);
  vplat::SetFixedTime(&later, 0);
  EXPECT_GE(vt::GetWindsAloft("KBOS", 0, 0, line, sizeof line), 0);
  vplat::SetFixedTime(nullptr, 0);
}

TEST_F(WeatherWorld, RouteWeatherPoints) {
  UseDataFile(WeatherFile("doublecolon.txt"));
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KBOS");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KJFK");
  vt::PlannedFlight.CruiseAltitude = 35000;
  vt::FlightPlan.WaypointCount = 2;
  vt::FlightPlan.Waypoint[0] = {"", "KBOS", "", "", "A", 42.364347, -71.005181, 0, ""};
  vt::FlightPlan.Waypoint[1] = {"", "KJFK", "", "", "A", 40.639751, -73.778925, 33000, ""};
  EXPECT_EQ(vt::AcquireMetars(), 0);
  ASSERT_EQ(vt::RouteWeatherPoints.count, 2);
  const vt::RouteWeatherPointRec& first = vt::RouteWeatherPoints.point[0];
  const vt::RouteWeatherPointRec& second = vt::RouteWeatherPoints.point[1];
  EXPECT_STREQ(first.waypoint, "KBOS");
  EXPECT_STREQ(first.station, "KBOS");
  EXPECT_NE(std::strstr(first.metar, "KBOS 121854Z"), nullptr) << first.metar;
  EXPECT_EQ(first.direction, 290);
  EXPECT_EQ(first.speed, 20);
  EXPECT_EQ(first.temperature, 1);
  EXPECT_STREQ(second.station, "KJFK");
  // 33000 ft lies above the midpoint of 30000 and 34000: the 34000 ft level.
  EXPECT_EQ(second.direction, 230);
  EXPECT_EQ(second.speed, 110);
  EXPECT_EQ(second.temperature, -50);
  // Two points and a cruise altitude: the second point flies at the cruise altitude.
  EXPECT_EQ(second.altitude, 35000);
  EXPECT_EQ(first.altitude, 0);
  EXPECT_EQ(std::strncmp(vt::RouteWeatherPoints.departureFdLine, "KBOS", 4), 0);
  EXPECT_EQ(std::strncmp(vt::RouteWeatherPoints.destinationFdLine, "KJFK", 4), 0);
  EXPECT_EQ(vt::NearestWeatherStation("KJFK", 0, 0), 1);
  EXPECT_EQ(vt::NearestWeatherStation("", 42.0, -71.0), 0);
}

TEST_F(WeatherWorld, RouteWaypointsCloseTogetherMakeOnePoint) {
  UseDataFile(WeatherFile("doublecolon.txt"));
  vt::OptionSettings.WINDGAP = 30;
  vt::OptionSettings.WINDGAP_MAX = 0;
  vt::PlannedFlight.CruiseAltitude = 0;
  vt::FlightPlan.WaypointCount = 4;
  vt::FlightPlan.Waypoint[0] = {"", "KJFK", "", "", "A", 40.639751, -73.778925, 0, ""};
  vt::FlightPlan.Waypoint[1] = {"", "NEAR1", "", "", "V", 40.70, -73.70, 10000, ""};   // 5 NM on
  vt::FlightPlan.Waypoint[2] = {"", "FAR1", "", "", "V", 41.10, -72.90, 31000, ""};    // far from both
  vt::FlightPlan.Waypoint[3] = {"", "KBOS", "", "", "A", 42.364347, -71.005181, 0, ""};
  EXPECT_EQ(vt::AcquireMetars(), 0);
  ASSERT_EQ(vt::RouteWeatherPoints.count, 3);
  EXPECT_STREQ(vt::RouteWeatherPoints.point[1].waypoint, "FAR1");
  // 31000 ft lies under the midpoint of 30000 and 34000: the 30000 ft level of its station.
  EXPECT_STREQ(vt::RouteWeatherPoints.point[1].station, "KJFK");
  EXPECT_EQ(vt::RouteWeatherPoints.point[1].direction, 260);
  EXPECT_EQ(vt::RouteWeatherPoints.point[1].speed, 95);
  EXPECT_EQ(vt::RouteWeatherPoints.point[2].altitude, 0);  // three points: no cruise change
}

TEST_F(WeatherWorld, GlobalUserCheckNeedsFsuipc) {
  vt::FsuipcLinked = 0;
  EXPECT_EQ(vt::CheckGlobalUserWeather(), 0);
  EXPECT_EQ(vt::GlobalUserWeather.checked, 0);
}

}  // namespace
