// A scratch simulator root for the payload tests: the product's Config, Data and Aircraft folders,
// a frozen clock, clean payload, aircraft, airline, airport and schedule state, a panel that
// answers simulator variables from a table, and helpers to read the run's log.
#pragma once
#include "Monitor/MonitorState.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "Platform/Api/Random.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace paytest {

// Simulator variables by their exact text: numbers and strings.
struct Variables {
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> strings;
};
inline Variables& Vars() {
  static Variables v;
  return v;
}
inline int32_t Execute(const char* code, double* f, int32_t* i, const char** s) {
  const std::string key = code ? code : "";
  auto n = Vars().numbers.find(key);
  if (n != Vars().numbers.end()) {
    if (f) *f = n->second;
    if (i) *i = static_cast<int32_t>(n->second);
    return 1;
  }
  auto t = Vars().strings.find(key);
  if (t != Vars().strings.end() && s) *s = t->second.c_str();
  if (f) *f = 0;  // an unknown variable reads 0
  if (i) *i = 0;
  return 1;
}
inline int32_t Trigger(uint32_t, uint32_t) { return 1; }
inline vplat::PanelServices& PanelTable() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

class PayloadWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetAirlineWorld();
    vt::ResetAircraftState();
    vt::ResetPayloadState();
    vt::LoadMapBolting = 0;  // the monitor's: no restored flight holds its map
    vt::FlightType = 1;
    vt::SimulatorKind = vt::SimulatorKindRec{};
    Vars() = Variables{};
    ImportTable.panels.pointer = &PanelTable();

    ASSERT_TRUE(ts::MakeSimRoot("world", {"Valtorine\\Config", "Valtorine\\Aircraft\\Maps", "Valtorine\\Data\\Logs",
                                          "Valtorine\\Data\\Manifests"}, &root_));
    config_ = root_ + "Valtorine\\Config\\";
    maps_ = root_ + "Valtorine\\Aircraft\\Maps\\";
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "ABC");
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2024, 3, 11, 1, 71, 9);
    vplat::SeedRand(1);
  }

  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
  }

  void Number(const std::string& name, double value) { Vars().numbers[name] = value; }
  void Text(const std::string& name, const std::string& value) { Vars().strings[name] = value; }

  // The simulator's payload stations: weights and names, station 1 first.
  void SimStations(const std::vector<double>& weights, const std::vector<std::string>& names = {}) {
    Number("(A:PAYLOAD STATION COUNT,number)", static_cast<double>(weights.size()));
    for (size_t i = 0; i < weights.size(); ++i) {
      Number("(A:PAYLOAD STATION WEIGHT:" + std::to_string(i + 1) + ",pounds)", weights[i]);
      Text("(A:PAYLOAD STATION NAME:" + std::to_string(i + 1) + ",string)",
           i < names.size() ? names[i] : "Station " + std::to_string(i + 1));
    }
  }
  // The simulator's tank capacities in gallons, tanks in table order.
  void SimTanks(const std::vector<int>& capacities) {
    for (size_t t = 0; t < capacities.size() && t < 11; ++t)
      Number(std::string("(A:FUEL TANK ") + vt::kTankSimNames[t] + " CAPACITY,gallons)", capacities[t]);
  }

  void ConfigFile(const std::string& name, const std::string& text) { ASSERT_TRUE(ts::WriteFile(config_ + name, text)); }
  // Copies a fixture folder holding an Items.cfg into the Config folder.
  void InstallItems(const char* fixture = "payload/items") {
    ASSERT_TRUE(ts::CopyFixtureTree(fixture, config_.substr(0, config_.size() - 1)));
  }
  // Writes a load map below Aircraft\Maps\ (relative name such as "Cargo\\B738.cfg").
  void MapFile(const std::string& relative, const std::string& text) {
    std::string path = maps_ + relative;
    std::string folder = path.substr(0, path.rfind('\\'));
    ASSERT_EQ(vplat::FolderCreateAll(folder.c_str()), 0);
    ASSERT_TRUE(ts::WriteFile(path, text));
  }

  // An airport in the table (the table's next slot). Returns its index.
  int Airport(const char* icao, double lat, double lon, int elevation, int runway = 8000) {
    int i = vt::AirportTable.Count++;
    vt::scpy(vt::AirportTable.Icao[i], vt::kIcaoSize, icao);
    vt::scpy(vt::AirportTable.Icao1[i], vt::kIcaoSize, icao);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
    vt::AirportTable.Alt[i] = elevation;
    vt::AirportTable.Rwy[i] = static_cast<uint16_t>(runway);
    vt::scpy(vt::AirportTable.Country[i], vt::kAirportNameSize, "United States");
    return i;
  }

  std::vector<std::string> Messages() const { return ts::LogMessages(); }
  bool Logged(const std::string& message) const { return ts::LogHas(message); }
  bool LoggedStart(const std::string& prefix) const { return ts::LogHasStart(prefix); }

  std::string root_;
  std::string config_;
  std::string maps_;
};

}  // namespace paytest
