// The weather data files: each layout read from a fixture, the newest file of a folder, the
// station list, the time-stamp templates, and the data source as the profile configures it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/Weather/WeatherFixture.h"

namespace {

using wxtest::WeatherWorld;

// Reads one fixture file for each weather file layout, then tests the choice of the newest file,
// the configured data source and the nearest station. ParseWeatherFile takes a path and an ident
// and leaves its result in globals: the METAR and TAF texts, the winds table, the detected layout
// and the decoded report. The next call overwrites them, so they are checked straight after it. A
// result of 1 means read, -2 that the station was not found and -1 that there was no usable
// source; RefreshWeather adds 2 for an answer from its cache.
struct Level {
  int feet, direction, speed, temperature;
};

// Compares the winds table with the expected levels, in order. The count is asserted first, which
// leaves the helper on a mismatch, so rows beyond the filled part are never compared; the row
// index is printed with a failure.
void ExpectWinds(std::initializer_list<Level> levels) {
  ASSERT_EQ(vt::WindsAloftTable.count, static_cast<int>(levels.size()));
  int i = 0;
  for (const Level& l : levels) {
    EXPECT_EQ(vt::WindsAloftTable.level[i], l.feet) << i;
    EXPECT_EQ(vt::WindsAloftTable.direction[i], l.direction) << i;
    EXPECT_EQ(vt::WindsAloftTable.speed[i], l.speed) << i;
    EXPECT_EQ(vt::WindsAloftTable.temperature[i], l.temperature) << i;
    ++i;
  }
}

TEST_F(WeatherWorld, PlainLayout) {
  std::string path = WeatherFile("plain.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KBOS", path.c_str()), 1);
  EXPECT_STREQ(vt::MetarText, "KBOS 121854Z 28016G25KT 10SM SCT040 BKN060 04/M09 A3004");
  EXPECT_STREQ(vt::TafText, "");
  EXPECT_EQ(vt::WindsAloftTable.count, 0);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutPlain);
  EXPECT_STREQ(vt::MetarReport.station, "KBOS");
  EXPECT_EQ(vt::MetarReport.gust, 25);
  EXPECT_GT(vt::WeatherFileStamp.date, 20200101);

  // A station absent from the file, and an ident that only begins like one in the file.
  EXPECT_EQ(vt::ParseWeatherFile(7, "KSEA", path.c_str()), -2);
  // The KBOS text of the call before must be gone: a failed search clears the report instead of
  // leaving another station's weather behind.
  EXPECT_STREQ(vt::MetarText, "");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJF", path.c_str()), -2);
  EXPECT_STREQ(vt::MetarText, "");
}

TEST_F(WeatherWorld, SectionedLayoutTakesTheFirstMatch) {
  std::string path = WeatherFile("sectioned.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "EGLL", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutSectioned);
  EXPECT_STREQ(vt::MetarText, "EGLL 121850Z 24015KT 9999 SCT035 BKN045 14/07 Q1008");
}

TEST_F(WeatherWorld, XmlLayoutGivesMetarTafAndUpperLevels) {
  std::string path = WeatherFile("rex.xml");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KBOS", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutXml);
  EXPECT_STREQ(vt::MetarText, "KBOS 121854Z 28016G25KT 10SM SCT040 BKN060 04/M09 A3004");
  // TafText keeps its leading word TAF, while MetarText starts with the station ident.
  EXPECT_STREQ(vt::TafText, "TAF KBOS 121720Z 1218/1324 29015G25KT P6SM SCT050");
  EXPECT_STREQ(vt::WindsSourceText, "REX");
  ExpectWinds({{3000, 290, 20, 1},
               {5000, 290, 25, -3},
               {10000, 280, 35, -9},
               {18000, 270, 50, -22},
               {24000, 270, 60, -33},
               {30000, 270, 75, -45},
               {34000, 270, 80, -50}});
  // The second station's levels end with its own table.
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", path.c_str()), 1);
  // KBOS left seven rows in the table, so the count has to fall to one for KJFK.
  ExpectWinds({{3000, 310, 15, 4}});
}

TEST_F(WeatherWorld, OpusLayoutFindsTheStationsTaf) {
  std::string path = WeatherFile("opus.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KSEA", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutOpus);
  EXPECT_STREQ(vt::MetarText, "KSEA 121853Z 16010KT 10SM FEW035 SCT090 12/08 A2990");
  EXPECT_STREQ(vt::TafText, "TAF KSEA 121720Z 1218/1324 16012KT P6SM FEW035 SCT090");
}

TEST_F(WeatherWorld, TildeLayoutGivesLevelsInMetres) {
  std::string path = WeatherFile("fsgrw.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutTilde);
  EXPECT_STREQ(vt::MetarText, "KJFK 121851Z 31012KT 10SM FEW045 SCT250 08/M06 A3021");
  ExpectWinds({{3000, 310, 25, 2}, {6000, 300, 35, -3}, {10000, 295, 45, -9}});
  EXPECT_EQ(vt::MetarReport.temperature, 8);
}

TEST_F(WeatherWorld, DoubleColonLayoutGivesAllThreeParts) {
  std::string path = WeatherFile("doublecolon.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutDoubleColon);
  EXPECT_STREQ(vt::MetarText, "KJFK 121851Z 31012KT 10SM FEW045 SCT250 08/M06 A3021");
  EXPECT_STREQ(vt::TafText, "TAF KJFK 121720Z 1218/1324 31012KT P6SM FEW045");
  ExpectWinds({{3000, 310, 20, 5},
               {6000, 300, 30, -1},
               {9000, 290, 40, -7},
               {12000, 290, 50, -11},
               {18000, 280, 65, -23},
               {24000, 270, 80, -33},
               {30000, 260, 95, -44},
               {34000, 231, 110, -50},
               {39000, 231, 125, -55}});
  // The file's name alone makes the layout.
  path = WeatherFile("current_wx_snapshot.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", path.c_str()), 1);
  EXPECT_EQ(vt::WeatherFileLayout, vt::kLayoutDoubleColon);
  ExpectWinds({{3000, 310, 20, 5}});
}

TEST_F(WeatherWorld, IsoTemplatesGetTheCurrentTimes) {
  std::string path = WeatherFile("iso_wx.dat");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", path.c_str()), 1);
  // The test looks for the template groups being gone, not for particular new times. The length
  // checks at the end then show that a new group is as wide as the old one, 7 characters for
  // 012345Z and 9 for 0200/0300.
  EXPECT_EQ(std::strstr(vt::MetarText, "012345Z"), nullptr) << vt::MetarText;
  EXPECT_EQ(std::strstr(vt::TafText, "012345Z"), nullptr) << vt::TafText;
  EXPECT_EQ(std::strstr(vt::TafText, "0200/0300"), nullptr) << vt::TafText;
  // The templates keep their widths.
  EXPECT_EQ(std::strlen(vt::MetarText), std::strlen("KJFK 012345Z 31012KT 10SM FEW045 08/M06 A3021"));
  EXPECT_EQ(std::strlen(vt::TafText), std::strlen("TAF KJFK 012345Z 0200/0300 31012KT P6SM FEW045"));
}

TEST_F(WeatherWorld, UnusualIdentsNeverMatch) {
  std::string path = WeatherFile("plain.txt");
  // One letter is too short and six are too many. Both give the same -2 as an absent station; the
  // long ident is also logged.
  EXPECT_EQ(vt::ParseWeatherFile(7, "K", path.c_str()), -2);
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFKXX", path.c_str()), -2);
  EXPECT_NE(Log().find("Peculiar ICAO noticed in FM() = KJFKXX"), std::string::npos);
}

TEST_F(WeatherWorld, AMissingFileSwitchesToSimulatorWeatherAndIsLoggedOnce) {
  UseDataFile(root + "files\\missing.txt");
  EXPECT_EQ(vt::ParseWeatherFile(7, "KJFK", vt::ProfileSettings.MetarData), -1);
  EXPECT_EQ(vt::ProfileSettings.MetarSource, 0);
  // The failed open has set the source to 0, so it is put back for a second attempt. That attempt
  // asks for another station, and the message still must not be repeated.
  vt::ProfileSettings.MetarSource = 1;
  EXPECT_EQ(vt::ParseWeatherFile(7, "KBOS", vt::ProfileSettings.MetarData), -1);
  std::string log = Log();
  size_t first = log.find("missing.txt could not be opened");
  // Without a first hit the search below would start at npos + 1, which wraps to 0, so the test
  // has to stop here.
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("missing.txt could not be opened", first + 1), std::string::npos);
}

TEST_F(WeatherWorld, NewestFileOfAFolder) {
  std::string folder = ts::FreshDir("world\\wxfolder");
  ts::WriteFile(folder + "20240101.txt", "KJFK 010051Z 31012KT 10SM FEW045 08/M06 A3021\n");
  ts::WriteFile(folder + "20240315.txt", "KJFK 150051Z 18005KT 10SM FEW045 18/06 A3001\n");
  // This dot file and the zzzz folder are created after 20240315.txt, yet neither may be chosen as
  // the newest file.
  ts::WriteFile(folder + ".zzz.txt", "KJFK 310051Z 09050KT 1SM FG OVC001 18/06 A3001\n");
  ts::FreshDir("world\\wxfolder\\zzzz");
  folder.pop_back();  // the trailing backslash is added when missing
  EXPECT_EQ(vt::FindNewestWeatherFile(folder.c_str()), 1);
  EXPECT_EQ(std::string(vt::WeatherDataFile), folder + "\\20240315.txt");

  // METARFORMAT 1 reads the newest file of METARDATA.
  vt::ProfileSettings.MetarSource = 1;
  vt::ProfileSettings.MetarFormat = 1;
  std::snprintf(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, "%s", folder.c_str());
  // Emptied so that RefreshWeather has to search the folder itself and cannot lean on the path
  // found above.
  vt::WeatherDataFile[0] = 0;
  EXPECT_EQ(vt::RefreshWeather(7, "KJFK"), 1);
  // Day 15 identifies the file that was read: the other two reports would give 1 and 31.
  EXPECT_EQ(vt::MetarReport.day, 15);

  std::string empty = ts::FreshDir("world\\emptyfolder");
  EXPECT_EQ(vt::FindNewestWeatherFile(empty.c_str()), -1);
  EXPECT_EQ(vt::FindNewestWeatherFile((root + "nofolder").c_str()), -1);
}

TEST_F(WeatherWorld, DataSourceSettings) {
  std::string path = WeatherFile("plain.txt");
  UseDataFile(path);
  vt::ProfileSettings.MetarFormat = 0;
  EXPECT_EQ(vt::RefreshWeather(7, "KJFK"), -1);
  vt::ProfileSettings.MetarFormat = 2;
  EXPECT_EQ(vt::RefreshWeather(7, "KJ"), -1);
  EXPECT_EQ(vt::ReadWeatherSource(7, "KJFK", "C:\\a.txt", path.c_str()), -1);  // data file too short
  EXPECT_EQ(vt::RefreshWeather(7, "KJFK"), 1);
  EXPECT_STREQ(vt::MetarReport.station, "KJFK");
  // Asked again: the cache answers.
  EXPECT_EQ(vt::RefreshWeather(7, "KJFK"), 2);
  // The administrator reads the source without the cache.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  EXPECT_EQ(vt::RefreshWeather(7, "KJFK"), 1);
}

TEST_F(WeatherWorld, NearestStationOfTheStationList) {
  char ident[8];
  EXPECT_EQ(vt::NearestStation(40.70, -73.80, ident, sizeof ident), 3);
  EXPECT_STREQ(ident, "KJFK");
  EXPECT_EQ(vt::NearestStation(51.5, -0.1, ident, sizeof ident), 13);
  EXPECT_STREQ(ident, "EGLL");
  // Equal distances keep the first station.
  std::string path = root + "Valtorine\\Config\\stations.cfg";
  // The comment line and the lone X carry no position and must be skipped without ending the
  // search.
  ts::WriteFile(path, "; two stations at one place\nAAAA,10.0,10.0\nBBBB,10.0,10.0\nX\n");
  // Half a degree of longitude is 30 nautical miles at the equator and 30 x cos 10 = 29.5 at this
  // latitude; the fraction is dropped, which gives 29.
  EXPECT_EQ(vt::NearestStation(10.0, 10.5, ident, sizeof ident), 29);
  EXPECT_STREQ(ident, "AAAA");
  vplat::FileDelete(path.c_str());
  EXPECT_EQ(vt::NearestStation(10.0, 10.5, ident, sizeof ident), -1);
}

}  // namespace
