// A scratch simulator root for the flight-planning and dispatch-document tests: the product's
// Config, Data\Manifests, Data\Logs and Navdata folders, a frozen clock, simulator variables from a
// table, every table of the areas involved reset, and a few real airports of the Pacific Northwest
// placed in the airport table by hand (public coordinates and elevations).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/PendingCabin.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseContents.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace plantest {

// Simulator variables by their exact text (an unknown one reads 0).
inline std::map<std::string, double>& Numbers() {
  static std::map<std::string, double> v;
  return v;
}
inline int32_t Execute(const char* code, double* f, int32_t* i, const char**) {
  auto n = Numbers().find(code ? code : "");
  const double value = n == Numbers().end() ? 0.0 : n->second;
  if (f) *f = value;
  if (i) *i = static_cast<int32_t>(value);
  return 1;
}
inline int32_t Trigger(uint32_t, uint32_t) { return 1; }
inline vplat::PanelServices& PanelTable() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

// A file's bytes as lines without their line ends (CRLF or LF).
inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}
// CRLF folded to LF.
inline std::string Unix(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) out += bytes[i];
  return out;
}

class PlanningWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetAirlineWorld();
    vt::ResetAircraftState();
    vt::ResetPayloadState();
    vt::ResetLogbookOpsState();
    vt::ResetMetarParserState();
    vt::ResetWeatherSourcesState();
    vt::ResetWindsAloftState();
    vt::ResetDateTimeState();
    vt::ResetPlanningState();
    vt::ResetDocumentsState();
    vt::SimStateReceived = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    Numbers().clear();
    ImportTable.panels.pointer = &PanelTable();

    ASSERT_TRUE(ts::MakeSimRoot("world", {"Valtorine\\Config", "Valtorine\\Data\\Logs", "Valtorine\\Data\\Manifests",
                                          "Navdata\\Navdata"}, &root_));
    data_ = root_ + "Valtorine\\Data\\";
    navdata_ = root_ + "Navdata";
    fixtures_ = root_ + "Fixtures\\";
    ASSERT_TRUE(ts::CopyFixtureTree("planning", fixtures_));
    vt::scpy(vt::OptionSettings.PATH_NAVDATA, vt::kOptionTextSize, navdata_.c_str());
    vt::ProfileLoaded = 1;
    // Weather only from the (absent) data files: nothing is fetched behind the tests' backs.
    vt::ProfileSettings.MetarSource = 1;
    ts::FreezeClock(2024, 3, 11, 1, 71, 9);
    ASSERT_EQ(vt::InitLog(), 0);
  }

  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
  }

  // An airport in the table's next slot; returns its index.
  int Airport(const char* icao, const char* iata, const char* name, double lat, double lon, int elevation,
              int runway) {
    int i = vt::AirportTable.Count++;
    vt::scpy(vt::AirportTable.Icao[i], vt::kIcaoSize, icao);
    vt::scpy(vt::AirportTable.Icao1[i], vt::kIcaoSize, icao);
    vt::scpy(vt::AirportTable.Iata[i], vt::kIataSize, iata);
    vt::scpy(vt::AirportTable.Name[i], vt::kAirportNameSize, name);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
    vt::AirportTable.Alt[i] = elevation;
    vt::AirportTable.Rwy[i] = static_cast<uint16_t>(runway);
    vt::scpy(vt::AirportTable.Country[i], vt::kAirportNameSize, "United States");
    return i;
  }
  void NorthwestAirports() {
    Airport("KSEA", "SEA", "Seattle-Tacoma Intl", 47.449889, -122.311778, 433, 11901);
    Airport("KPDX", "PDX", "Portland Intl", 45.588722, -122.5975, 31, 11000);
    Airport("KSLE", "SLE", "McNary Fld", 44.909528, -123.002556, 214, 5811);
    Airport("KOLM", "OLM", "Olympia Rgnl", 46.969417, -122.902667, 209, 5500);
  }

  // Installs a fixture file of tests/fixtures/planning at a Windows path.
  std::string Fixture(const std::string& name, const std::string& target) {
    const std::string bytes = ts::ReadFile(fixtures_ + name);
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(ts::WriteFile(target, bytes));
    return target;
  }

  std::vector<std::string> Messages() const { return ts::LogMessages(); }
  bool Logged(const std::string& message) const { return ts::LogHas(message); }
  bool LoggedStart(const std::string& prefix) const { return ts::LogHasStart(prefix); }

  std::string root_;
  std::string data_;
  std::string navdata_;
  std::string fixtures_;  // the fixture folder tests/fixtures/planning, copied into the world
};

}  // namespace plantest
