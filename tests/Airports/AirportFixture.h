// A scratch simulator root for the airport tests: Config and builder folders, a frozen clock, a
// clean log and clean airport, runway, aircraft and airline records; helpers that write
// airports.cfg lines column by column.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "Monitor/MonitorState.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace airtest {

inline const char* Header() { return vt::kAirportsHeader; }

// One airports.cfg line; the defaults are a plain civil airport with a hard 8000 ft runway,
// a tower, an ILS and ground services, in the United States.
struct Apt {
  std::string icao;
  double lat = 0.0;
  double lon = 0.0;
  int alt = 100;
  int rwy = 8000;
  int hard = 1;
  int tower = 1;
  int ils = 2;
  std::string name = "Test Field";
  int surface = 0;
  int hardRwy = -1;  // -1: the same as rwy
  int priv = 0;
  int heli = 0;
  int military = 0;
  std::string iata = "";
  std::string ta = "18000";
  std::string tl = "18000";
  int ground = 1;
  int customs = 0;
  std::string newIcao = "";
  int status = 0;
  std::string country = "United States";
  std::string scenery = "SCENERY\\WORLD";
  std::string bgl = "APX.BGL";
  int utco = -8;

  std::string Line() const {
    char buf[1024];
    std::snprintf(buf, sizeof buf,
                  "%s,%.6f,%.6f,%d,%d,%d,%d,%d,%s,%d,%d,%d,%d,%d,%s,%s,%s,%d,%d,%s,%d,%s,%s,%s,%d,09 27\n",
                  icao.c_str(), lat, lon, alt, rwy, hard, tower, ils, name.c_str(), surface,
                  hardRwy < 0 ? rwy : hardRwy, priv, heli, military, iata.c_str(), ta.c_str(), tl.c_str(), ground,
                  customs, newIcao.c_str(), status, country.c_str(), scenery.c_str(), bgl.c_str(), utco);
    return buf;
  }
};

inline Apt At(const char* icao, double lat, double lon) {
  Apt a;
  a.icao = icao;
  a.lat = lat;
  a.lon = lon;
  return a;
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// The panel's calculator code as far as the airport code reads it: the aircraft's position
// variables answer from the state block.
inline int32_t PositionCalculator(const char* code, double* value, int32_t*, const char**) {
  if (!code || !value) return 0;
  if (std::strcmp(code, "(A:PLANE LATITUDE,degrees)") == 0) *value = vt::SimStateRecord.PlaneLatitude;
  else if (std::strcmp(code, "(A:PLANE LONGITUDE,degrees)") == 0) *value = vt::SimStateRecord.PlaneLongitude;
  else return 0;
  return 1;
}

class AirportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = PositionCalculator;
    ::ImportTable.panels.pointer = &panels_;
    ts::ResetConfigLogTokenizer();
    vt::ResetSimState();
    vt::ResetAirportState();
    vt::ResetRunwayState();
    vt::ResetAirportSuitabilityState();
    vt::ResetAirlineState();
    vt::ResetScheduleState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::FlightType = 0;
    // Weather a test left behind (a METAR text, its time stamp) is not the next test's.
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::FlightStage = 0;

    ts::MakeSimRoot("sim", {"Valtorine\\Config", "Valtorine\\MR", "Valtorine\\Data\\Logs", "Valtorine\\Airlines"}, &root_);
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2024, 3, 14, 0, 0, 9, 30);
    // A jet of size class 3 that needs 6000 ft, flown by an airline without special rules.
    vt::AircraftConfig.VOLUMECLASS = 3;
    vt::AircraftConfig.MINRUNWAY = 6000;
    vt::AircraftConfig.SimEngineType = 1;
    vt::AircraftConfig.CRUISESPEED = 450;
    vt::AircraftConfig.MAXGROSSWEIGHT = 150000;
  }

  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ProfileLoaded = 0;
  }

  std::string ConfigPath(const char* name) const { return root_ + "Valtorine\\Config\\" + name; }
  std::string BuilderPath(const char* name) const { return root_ + "Valtorine\\MR\\" + name; }

  // airports.cfg from the header and the given lines.
  void WriteAirports(const std::vector<Apt>& airports, const std::string& extra = "") {
    std::string text = std::string(Header()) + "\n" + extra;
    for (const Apt& a : airports) text += a.Line();
    ASSERT_TRUE(ts::WriteFile(ConfigPath("airports.cfg"), text));
  }
  void WriteConfig(const char* name, const std::string& text) { ASSERT_TRUE(ts::WriteFile(ConfigPath(name), text)); }
  void WriteBuilder(const char* name, const std::string& text) { ASSERT_TRUE(ts::WriteFile(BuilderPath(name), text)); }

  // The fixture database of real airports: airports.cfg and exceptions.cfg into Config, the
  // runway, parking and helipad files into the builder's folder.
  void UseRealAirports() {
    const std::string copy = ts::FreshDir("fixture");
    ASSERT_TRUE(ts::CopyFixtureTree("airports", copy));
    for (const char* name : {"airports.cfg", "exceptions.cfg"})
      ASSERT_EQ(vplat::FileCopy((copy + name).c_str(), ConfigPath(name).c_str(), 1), 0);
    for (const char* name : {"R5.csv", "G5.csv", "Helipads.csv"})
      ASSERT_EQ(vplat::FileCopy((copy + name).c_str(), BuilderPath(name).c_str(), 1), 0);
  }

  // The log's messages without the module tag and time ("VCDU.GAU:: 09:30:00 ").
  std::vector<std::string> LogLines() const {
    std::vector<std::string> out;
    if (vt::LogFilePath()[0] == 0) return out;
    for (std::string& line : SplitLines(ts::ReadFile(vt::LogFilePath()))) {
      const std::string tag = "VCDU.GAU:: 09:30:00 ";
      if (line.compare(0, tag.size(), tag) == 0) line = line.substr(tag.size());
      out.push_back(line);
    }
    return out;
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : LogLines())
      if (line == text) return true;
    return false;
  }
  bool LoggedStarting(const std::string& text) const {
    for (const std::string& line : LogLines())
      if (line.compare(0, text.size(), text) == 0) return true;
    return false;
  }

  // Places the aircraft.
  static void AircraftAt(double lat, double lon, bool onGround, double heading = 0.0) {
    vt::SimStateRecord.PlaneLatitude = lat;
    vt::SimStateRecord.PlaneLongitude = lon;
    vt::SimStateRecord.SimOnGround = onGround ? 1.0 : 0.0;
    vt::SimStateRecord.HeadingTrue = heading;
  }

  static int Index(const char* icao) { return vt::SearchAirportTable(icao); }

  std::string root_;
  vplat::PanelServices panels_{};
};

}  // namespace airtest
