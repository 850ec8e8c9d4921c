// The road to a station's weather: source order, the METAR cache and its age limits (across
// midnight too), the nearest reporting station, the bare report when nothing answers, the
// simulator's observation arriving through the dispatch, and the alternate's weather check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/Options.h"
#include "Weather/Alternates.h"
#include "Weather/AirportWeather.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

using wxtest::WeatherWorld;

int Index(const char* icao) { return vt::FindAirport(icao); }

TEST_F(WeatherWorld, FileWeatherIsReadThenServedFromTheCache) {
  UseDataFile(WeatherFile("plain.txt"));
  vt::SetWeatherZuluTimeForTests(2024, 72, 18, 55);
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), 1);
  EXPECT_STREQ(vt::MetarReport.station, "KJFK");
  EXPECT_STREQ(vt::MetarText, "KJFK 121851Z 31012KT 10SM FEW045 SCT250 08/M06 A3021");
  EXPECT_EQ(vt::WeatherStamp.hour, 18);
  EXPECT_EQ(vt::WeatherStamp.minute, 55);
  EXPECT_EQ(vt::WeatherStamp.source, 1);
  EXPECT_EQ(vt::MetarAge("metar", "KJFK"), 0);

  // Another station in between, then the first again 15 minutes later: the cache answers even
  // though the file is gone.
  EXPECT_EQ(vt::RequestAcm(401, "KBOS"), 1);
  std::string file = vt::ProfileSettings.MetarData;
  vplat::FileDelete(file.c_str());
  vt::SetWeatherZuluTimeForTests(2024, 72, 19, 10);
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), -99);
  EXPECT_STREQ(vt::MetarReport.station, "KJFK");
  EXPECT_EQ(vt::MetarReport.windDirection, 310);

  // One minute over the limit the source is asked again (and, the file being gone, the system
  // falls back to simulator weather).
  vt::SetWeatherZuluTimeForTests(2024, 72, 19, 11);
  EXPECT_NE(vt::RequestAcm(401, "KJFK"), -99);
  EXPECT_EQ(vt::ProfileSettings.MetarSource, 0);
}

TEST_F(WeatherWorld, CacheAgesAcrossMidnight) {
  struct {
    int target;
    int storedHour, storedMinute, askedHour, askedMinute;
    int result;
  } cases[] = {
      {vt::kTargetFiles, 23, 58, 0, 2, 2},       // 4 minutes old
      {vt::kTargetFiles, 23, 50, 0, 5, 2},       // 15: the limit itself
      {vt::kTargetFiles, 23, 50, 0, 6, 1},       // 16: stale
      {vt::kTargetSimulator, 23, 58, 0, 3, 2},   // 5
      {vt::kTargetSimulator, 23, 58, 0, 4, 1},   // 6
      {vt::kTargetSimulator, 12, 0, 12, 4, 2},
  };
  for (const auto& c : cases) {
    vt::ResetWeatherSourcesState();
    vt::SetWeatherZuluTimeForTests(2024, 72, c.storedHour, c.storedMinute);
    vt::GetMetarByStation(c.target, "KJFK", "KJFK 122358Z 31012KT 10SM FEW045 08/M06 A3021", "");
    vt::SetWeatherZuluTimeForTests(2024, 73, c.askedHour, c.askedMinute);
    EXPECT_EQ(vt::CheckCachedMetar(c.target, "KJFK"), c.result)
        << c.target << " " << c.storedHour << ":" << c.storedMinute << " -> " << c.askedHour << ":" << c.askedMinute;
  }
  // A short entry (the bare station stored when nothing answered) is fresh but not served.
  vt::ResetWeatherSourcesState();
  vt::GetMetarByStation(vt::kTargetSimulator, "KJFK", "KJFK", "");
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetSimulator, "KJFK"), -2);
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetFiles, "KJFK"), 0);
}

TEST_F(WeatherWorld, CacheRingAndPurge) {
  char station[8];
  for (int i = 0; i < 129; ++i) {
    std::snprintf(station, sizeof station, "S%03d", i);
    vt::GetMetarByStation(vt::kTargetSimulator, station, "XXXX 121853Z 00000KT 10SM 10/05 A2992", "");
    if (i == 0) {
      EXPECT_EQ(vt::MetarCache.cursor, 1);  // the first entry written is entry 1
    }
    if (i == 127) {
      EXPECT_EQ(vt::MetarCache.cursor, 0);
    }
  }
  EXPECT_EQ(vt::MetarCache.cursor, 1);
  EXPECT_STREQ(vt::MetarCache.entry[1].station, "S128");
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetSimulator, "S000"), 0);  // the oldest was overwritten
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetSimulator, "S001"), 2);

  // A station stored again first loses its older entries.
  vt::ResetWeatherSourcesState();
  vt::GetMetarByStation(vt::kTargetSimulator, "KJFK", "KJFK 121853Z 00000KT 10SM 10/05 A2992", "");
  vt::GetMetarByStation(vt::kTargetFiles, "KJFK", "KJFK 121853Z 00000KT 10SM 10/05 A2992", "");
  vt::GetMetarByStation(vt::kTargetSimulator, "KJFK", "KJFK 121953Z 18010KT 10SM 10/05 A2992", "");
  int simEntries = 0, fileEntries = 0;
  for (const auto& e : vt::MetarCache.entry) {
    if (std::strcmp(e.station, "KJFK") != 0) continue;
    if (e.target == vt::kTargetSimulator) ++simEntries;
    if (e.target == vt::kTargetFiles) ++fileEntries;
  }
  EXPECT_EQ(simEntries, 1);
  EXPECT_EQ(fileEntries, 1);
  EXPECT_EQ(vt::PurgeMetarCache(vt::kTargetFiles, "KJFK"), 1);
  EXPECT_EQ(vt::PurgeMetarCache(vt::kTargetFiles, "KJFK"), 0);

  // Without a station the report's own (known) station is used; an unknown one is not stored.
  LoadAirport("KSEA");
  vt::GetMetarByStation(vt::kTargetSimulator, "", "METAR KSEA 121853Z 16010KT 10SM FEW035 12/08 A2990", "");
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetSimulator, "KSEA"), 2);
  vt::GetMetarByStation(vt::kTargetSimulator, "", "ZZZZ 121853Z 16010KT 10SM FEW035 12/08 A2990", "");
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetSimulator, "ZZZZ"), 0);
  EXPECT_NE(Log().find("Failed ACM for unknown station ZZZZ."), std::string::npos);
}

TEST_F(WeatherWorld, ANewerDataFileMakesTheCacheStale) {
  UseDataFile(WeatherFile("plain.txt"));
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), 1);
  vt::WeatherFileStamp.time += 1;  // another file was read since
  EXPECT_EQ(vt::CheckCachedMetar(vt::kTargetFiles, "KJFK"), -3);
  EXPECT_NE(Log().find("METAR file timestamp updated to"), std::string::npos);
}

TEST_F(WeatherWorld, SwitchingTheSourceMakesEveryAgeStale) {
  UseDataFile(WeatherFile("plain.txt"));
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), 1);
  EXPECT_EQ(vt::MetarAge("metar", "KJFK"), 0);
  EXPECT_EQ(vt::MetarAge("taf", "KJFK"), 999);  // no TAF of the station held
  EXPECT_EQ(vt::MetarAge("metar", "EGLL"), 999);
  vt::ProfileSettings.MetarSource = 0;
  EXPECT_EQ(vt::MetarAge("metar", "KJFK"), 10);  // twice the simulator's 5 minutes
  EXPECT_EQ(vt::CurrentStaleLimit, 5);
  vt::ProfileSettings.MetarSource = 1;
  vt::SetWeatherZuluTimeForTests(2024, 72, 19, 7);
  EXPECT_EQ(vt::MetarAgeForRelease("KJFK"), 12);
}

TEST_F(WeatherWorld, NearestStationStandsInUnderTheStationsIdent) {
  UseDataFile(WeatherFile("plain.txt"));
  LoadAirport("KEWR");
  EXPECT_EQ(vt::RequestAcm(401, "KEWR"), 14);
  EXPECT_STREQ(vt::MetarText, "KEWR 121851Z 32014G22KT 10SM FEW050 08/M07 A3020 [FROM KLGA 14NM ENE]");
  EXPECT_STREQ(vt::MetarReport.station, "KEWR");
  EXPECT_EQ(vt::MetarReport.gust, 22);
  // The cache now answers for KEWR.
  EXPECT_EQ(vt::RequestAcm(401, "KEWR"), -99);
  EXPECT_STREQ(vt::MetarReport.station, "KEWR");
}

TEST_F(WeatherWorld, NearestStationReplacesTheStationGroupWhereverItStands) {
  UseDataFile(WeatherFile("prefixed.txt"));
  LoadAirport("KEWR");
  EXPECT_EQ(vt::RequestAcm(401, "KEWR"), 14);
  EXPECT_STREQ(vt::MetarText, "METAR KEWR 121851Z 32014G22KT 10SM FEW050 08/M07 A3020 [FROM KLGA 14NM ENE]");
  EXPECT_STREQ(vt::MetarReport.station, "KEWR");
}

TEST_F(WeatherWorld, AThreeLetterStationTakesItsNeighboursWeather) {
  UseDataFile(WeatherFile("plain.txt"));
  vt::OptionSettings.WEATHERRANGE = 45;
  // The area load refuses every airport around a numeric one: its neighbours are loaded already.
  for (const char* icao : {"N51", "KEWR", "KLGA", "KJFK"}) LoadAirport(icao);
  EXPECT_EQ(vt::RequestAcm(401, "N51"), 41);
  EXPECT_STREQ(vt::MetarText, "N51 121851Z 32014G22KT 10SM FEW050 08/M07 A3020 [FROM KLGA 41NM ENE]");
  EXPECT_STREQ(vt::MetarReport.station, "N51");
}

TEST_F(WeatherWorld, NothingAnsweringLeavesTheBareStation) {
  UseDataFile(WeatherFile("plain.txt"));
  vt::OptionSettings.WEATHERRANGE = 5;
  // First some weather of another station in the record.
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), 1);
  LoadAirport("KSWF");
  EXPECT_EQ(vt::RequestAcm(401, "KSWF"), -1);
  EXPECT_STREQ(vt::MetarText, "KSWF");
  EXPECT_STREQ(vt::MetarReport.station, "");
  EXPECT_EQ(vt::MetarReport.windSpeed, 0);
  EXPECT_NE(Log().find("Faux ACM(401) for KSWF"), std::string::npos);
  char text[64] = "unchanged";
  EXPECT_EQ(vt::GetWeatherText(1001, "metar", "KSWF", text, sizeof text), -1);
  EXPECT_STREQ(text, "unchanged");
}

TEST_F(WeatherWorld, RequestsThatCannotBeMade) {
  EXPECT_EQ(vt::RequestAcm(401, "KJ"), -1);
  EXPECT_EQ(vt::RequestAcm(401, nullptr), -1);
  vt::ProfileSettings.MetarSource = 1;
  vt::ProfileSettings.MetarFormat = 2;
  std::snprintf(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, "C:\\");
  EXPECT_EQ(vt::RequestAcm(401, "KJFK"), -1);  // no data file configured

  // Simulator weather with no simulator link.
  vt::ProfileSettings.MetarSource = 0;
  EXPECT_EQ(vt::RequestSimWeather("KJFK"), 0);
  EXPECT_EQ(vt::WeatherRequestState.errorCode, vt::kWxErrorUnavailable);
  EXPECT_EQ(vt::WeatherRequestState.answered, 0);
  EXPECT_EQ(vt::RequestSimWeather(""), 0);
}

TEST_F(WeatherWorld, GetWeatherTextCopiesMetarOrTaf) {
  UseDataFile(WeatherFile("doublecolon.txt"));
  char text[vt::kMetarTextSize];
  EXPECT_EQ(vt::GetWeatherText(401, "metar", "KBOS", text, sizeof text), 1);
  EXPECT_STREQ(text, "KBOS 121854Z 28016G25KT 10SM SCT040 BKN060 04/M09 A3004");
  EXPECT_EQ(vt::GetMetarForRelease("taf", "KBOS", text, sizeof text), -99);
  EXPECT_STREQ(text, "TAF KBOS 121720Z 1218/1324 29015G25KT P6SM SCT050");
  // The cached entry brought the station's winds back.
  EXPECT_EQ(vt::WindsAloftTable.count, 1);
  EXPECT_EQ(vt::WindsAloftTable.direction[0], 290);
  char small[12];
  EXPECT_EQ(vt::GetWeatherText(401, "metar", "KBOS", small, sizeof small), -99);
  EXPECT_STREQ(small, "KBOS 121854");
}

TEST_F(WeatherWorld, SimulatorObservationArrivesThroughTheDispatch) {
  vt::ProfileSettings.MetarSource = 0;
  LoadAirport("KSEA");
  const char dialect[] =
      "KSEA 121853Z 16010KT&D305NG 15020KT&A1524NG 10SM&B-448&D3048 FEW035&CU001FMLN000N "
      "SCT090&AC001FNMN000N 12/08&A0 Q1013 @@@ 50 16025 -05 100 17035 -15 200 18045 -32 300 19055 -45 "
      "400 20065 -55 500 21075 -60";
  std::snprintf(vt::SimWeatherReply.MetarText, sizeof vt::SimWeatherReply.MetarText, "%s", dialect);
  EXPECT_EQ(vt::ApplyMetar(999, vt::kTargetSimulator, "", vt::SimWeatherReply.MetarText, nullptr), 1);
  EXPECT_STREQ(vt::MetarReport.station, "KSEA");
  EXPECT_EQ(vt::MetarReport.windDirection, 160);
  EXPECT_EQ(vt::MetarReport.layerCount, 2);
  EXPECT_EQ(vt::WeatherRequestState.answered, 1);
  EXPECT_EQ(vt::WeatherRequestState.errorFlag, 0);
  // The surface part stands as the station's text.
  EXPECT_STREQ(vt::MetarText, "KSEA 121853Z 16010KT 15020KT 10SM FEW035 SCT090 12/08 Q1013");
  // Within five minutes, with no request outstanding, the cache answers.
  vt::SetWeatherZuluTimeForTests(2024, 72, 18, 59);
  EXPECT_EQ(vt::RequestAcm(102, "KSEA"), -99);
  EXPECT_EQ(vt::MetarReport.windDirection, 160);
  vt::SetWeatherZuluTimeForTests(2024, 72, 19, 1);
  EXPECT_NE(vt::RequestAcm(102, "KSEA"), -99);
}

TEST_F(WeatherWorld, HoldLevelsOnlyRise) {
  vt::RaiseDepartureHold(9);
  vt::RaiseDepartureHold(8);
  EXPECT_EQ(vt::DepartureHoldLevel, 9);
  vt::RaiseArrivalHold(11);
  vt::RaiseArrivalHold(15);
  EXPECT_EQ(vt::ArrivalHoldLevel, 15);
  vt::SetWeatherRequestState(1, 16);
  EXPECT_EQ(vt::WeatherRequestState.errorFlag, 1);
  vt::SetWeatherRequestState(1, 0);
  EXPECT_EQ(vt::WeatherRequestState.errorFlag, 0);
}

// ---- the alternate's weather ------------------------------------------------------------------
TEST_F(WeatherWorld, AirportWeatherOkFromDecodedReports) {
  UseDataFile(WeatherFile("plain.txt"));
  vt::ProfileSettings.MetarSource = 0;  // the check reads the weather files all the same
  vt::OptionSettings.WEATHERRANGE = 5;
  LoadAirport("KPHL");
  LoadAirport("KSWF");
  EXPECT_EQ(vt::AirportWeatherOk(Index("KPHL")), 1);
  EXPECT_STREQ(vt::MetarReport.station, "KPHL");
  EXPECT_EQ(vt::ProfileSettings.MetarSource, 0);  // put back
  EXPECT_EQ(vt::AirportWeatherOk(Index("KSWF")), 0);
  EXPECT_EQ(vt::AirportWeatherOk(-1), 0);
  EXPECT_EQ(vt::AirportWeatherOk(vt::AirportTable.Count), 0);
}

TEST_F(WeatherWorld, AirportWeatherCountsTheReportedHazards) {
  UseDataFile(WeatherFile("hazards.txt"));  // KPHL reports pressure falling and rising rapidly
  vt::ProfileSettings.MetarSource = 0;
  vt::OptionSettings.WEATHERRANGE = 5;
  LoadAirport("KPHL");
  EXPECT_EQ(vt::AirportWeatherOk(Index("KPHL")), 3);
  EXPECT_EQ(vt::WarningList.count, 2);
  EXPECT_STREQ(vt::WarningList.text[0], "KPHL - CAUTION Local pressure falling rapidly.");
  EXPECT_EQ(vt::CheckAirportWeather("KPHL", Index("KPHL")), 3);
  EXPECT_EQ(vt::WarningList.count, 4);  // a check adds to the list; AirportWeatherOk empties it first
}

class AlternateWeather : public WeatherWorld {
 protected:
  int savedCruise = 0;
  void SetUp() override {
    WeatherWorld::SetUp();
    savedCruise = vt::AircraftConfig.CRUISESPEED;
    vt::AircraftConfig.CRUISESPEED = 450;
    vt::ResetAirportSuitabilityState();
    UseDataFile(WeatherFile("plain.txt"));
    vt::ProfileSettings.MetarSource = 0;
    vt::OptionSettings.WEATHERRANGE = 0;  // no neighbour's report stands in
    // Destination, departure, then candidates nearer and nearer to the destination.
    for (const char* icao : {"KJFK", "KBOS", "KBDL", "KPHL", "KABE", "KSWF"}) LoadAirport(icao);
  }
  void TearDown() override {
    vt::AircraftConfig.CRUISESPEED = savedCruise;
    WeatherWorld::TearDown();
  }
};

TEST_F(AlternateWeather, TheFirstPassTakesTheNearestAirportWithUsableWeather) {
  int alternate = vt::PickAlternate(Index("KBOS"), Index("KJFK"));
  ASSERT_GE(alternate, 0);
  // KSWF and KABE are nearer but have no report; KPHL's report is decoded and usable.
  EXPECT_STREQ(vt::AirportTable.Icao[alternate], "KPHL");
  EXPECT_EQ(vt::AirportTable.Work[Index("KSWF")], 1);  // looked up: not usable
  EXPECT_EQ(vt::AirportTable.Work[Index("KPHL")], 2);
  // Looked up nearest first and only up to the one taken: KABE (76 NM) is, KBDL (91 NM) is not.
  EXPECT_EQ(vt::AirportTable.Work[Index("KABE")], 1);
  EXPECT_EQ(vt::AirportTable.Work[Index("KBDL")], 0);
  EXPECT_EQ(vt::ProfileSettings.MetarSource, 0);
  EXPECT_EQ(vt::OptionSettings.DISABLE_LOG_WX, 0);
}

TEST_F(AlternateWeather, WithHazardsEverywhereTheLastPassIgnoresTheWeather) {
  UseDataFile(WeatherFile("hazards.txt"));  // every station reports a hazard
  int alternate = vt::PickAlternate(Index("KBOS"), Index("KJFK"));
  ASSERT_GE(alternate, 0);
  EXPECT_STREQ(vt::AirportTable.Icao[alternate], "KSWF");
  EXPECT_EQ(vt::AirportTable.Work[Index("KPHL")], 4);  // decoded, two hazards
}

}  // namespace
