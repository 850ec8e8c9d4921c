// A clean weather world for each test: the scratch simulator root with the product's Config
// (airports.cfg, stations.cfg) and Data folders, every weather table reset, logging on.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace wxtest {

inline void ResetWeatherWorld() {
  ts::ResetConfigLogTokenizer();
  vt::ResetMetarParserState();
  vt::ResetWeatherSourcesState();
  vt::ResetWeatherFilesState();
  vt::ResetWindsAloftState();
  vt::ResetPendingWeatherState();
  vt::ResetRunwayConditionState();
  vt::ResetWeatherHazardsState();
  vt::ResetAirportState();
  vt::ResetScheduleState();
  vt::ResetSimConnectLinkState();
  vt::SimStateReceived = 0;
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  vt::SetWeatherZuluTimeForTests(2024, 72, 18, 55);
}

class WeatherWorld : public ::testing::Test {
 protected:
  std::string root;  // the simulator root, ending in "\"

  void SetUp() override {
    ResetWeatherWorld();
    root = ts::FreshDir("world");
    ASSERT_TRUE(ts::CopyFixtureTree("weather/world", root));
    ASSERT_TRUE(ts::CopyFixtureTree("weather/files", root + "files"));
    ts::FreshDir("world\\Valtorine\\Data\\Logs");
    ts::FreshDir("world\\Valtorine\\Data\\Metars");
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    vt::ProfileLoaded = 1;
    ASSERT_EQ(vt::InitLog(), 0);
  }
  void TearDown() override { vt::SetWeatherZuluTimeForTests(0, 0, 0, 0); }

  // The Windows path of a weather-file fixture (tests/fixtures/weather/files) in the world.
  std::string WeatherFile(const std::string& name) { return root + "files\\" + name; }
  // Points METARSOURCE 1 with METARFORMAT 2 at a weather data file.
  void UseDataFile(const std::string& path) {
    vt::ProfileSettings.MetarSource = 1;
    vt::ProfileSettings.MetarFormat = 2;
    std::snprintf(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, "%s", path.c_str());
  }
  std::string Log() { return ts::ReadFile(vt::LogFilePath()); }
  // Loads airports of the fixture database into the table.
  void LoadAirport(const char* icao) {
    char ident[8];
    std::snprintf(ident, sizeof ident, "%s", icao);
    vt::LoadAirportByIcao(ident);
  }
};

}  // namespace wxtest
