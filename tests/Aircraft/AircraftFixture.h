// The fixture of the aircraft tests: clean aircraft, signal and detection state, a scratch
// simulator root with the product's Aircraft, Overrides, Maps, Config and Logs folders, logging on,
// and a panel whose calculator code answers from a table of simulator variables.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Cabin/LoadMaps.h"
#include "Cabin/StationReaders.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace actest {

// The simulator's variables as the panel answers them, keyed by the exact calculator code read.
// A write ("<value> (>L:name,unit)") stores the value under "(L:name,unit)" and is recorded.
struct VariableTable {
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> strings;
  std::vector<std::string> reads;
  std::vector<std::pair<std::string, double>> writes;
};

inline VariableTable& Vars() {
  static VariableTable table;
  return table;
}

inline int32_t Execute(const char* code, double* f, int32_t* i, const char** s) {
  const std::string c = code ? code : "";
  const size_t write = c.find("(>");
  if (write != std::string::npos) {
    const double v = std::atof(c.c_str());
    const std::string variable = "(" + c.substr(write + 2);
    Vars().numbers[variable] = v;
    Vars().writes.push_back({variable, v});
    return 1;
  }
  Vars().reads.push_back(c);
  auto text = Vars().strings.find(c);
  if (text != Vars().strings.end() && s) *s = text->second.c_str();
  auto number = Vars().numbers.find(c);
  if (number != Vars().numbers.end()) {
    if (f) *f = number->second;
    if (i) *i = static_cast<int32_t>(number->second);
  } else if (c.size() > 1 && c[1] != 'A') {
    // L:, E: and P: variables that do not exist read as 0.
    if (f) *f = 0.0;
    if (i) *i = 0;
  }
  return 1;
}

inline int32_t Trigger(uint32_t, uint32_t) { return 1; }

inline vplat::PanelServices& Services() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

// The variables a plain airliner gives: model B738, registration N123, a jet of 150000 lb.
inline void SeedAirliner() {
  VariableTable& v = Vars();
  v.strings["(A:ATC ID, string)"] = "N123";
  v.strings["(A:ATC TYPE, string)"] = "BOEING";
  v.strings["(A:ATC MODEL, string)"] = "B738";
  v.strings["(A:TITLE, string)"] = "Ridgeline 737-800";
  v.numbers["(A:IS GEAR RETRACTABLE,bool)"] = 1;
  v.numbers["(A:IS GEAR FLOATS,bool)"] = 0;
  v.numbers["(A:IS GEAR WHEELS,bool)"] = 1;
  v.numbers["(A:ENGINE TYPE,enum)"] = 1;
  v.numbers["(A:NUMBER OF ENGINES,number)"] = 2;
  v.numbers["(A:MAX GROSS WEIGHT, pounds)"] = 174200;
  v.numbers["(A:EMPTY WEIGHT, pounds)"] = 91300;
  v.numbers["(A:DESIGN SPEED VC,feet per second)"] = 760;  // 45600 fpm: 450 kt
  v.numbers["(A:ATC SUGGESTED MIN RWY TAKEOFF,feet)"] = 7000;
  v.numbers["(A:ATC SUGGESTED MIN RWY LANDING,feet)"] = 5500;
  v.numbers["(A:FUEL WEIGHT PER GALLON,pounds)"] = 6.7;
  v.numbers["(A:FUEL TOTAL CAPACITY,gallons)"] = 6875;
  v.numbers["(A:ESTIMATED FUEL FLOW,pounds per hour)"] = 5400;  // 90 + 1 per minute
  v.numbers["(A:PAYLOAD STATION COUNT,number)"] = 0;
  for (const char* tank : {"CENTER", "CENTER2", "CENTER3", "LEFT MAIN", "LEFT AUX", "LEFT TIP", "RIGHT MAIN",
                           "RIGHT AUX", "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"})
    v.numbers[std::string("(A:FUEL TANK ") + tank + " CAPACITY,gallons)"] = 0;
}

class AircraftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetTokenizerState();
    vt::ResetSimState();
    vt::ResetSimConnectLinkState();
    vt::ResetPendingSimConnectState();
    vt::ResetLogbookState();
    vt::ResetStationReadersState();
    vt::ResetLoadMapsState();
    vt::ResetAircraftState();
    vt::ResetCockpitSignalsState();
    vt::ResetInterfaceDetectionState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::MonitorStage = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::SimulatorKind.Generation = 10;

    ASSERT_TRUE(ts::MakeSimRoot("sim", {"Valtorine\\Aircraft\\Overrides", "Valtorine\\Aircraft\\Maps", "Valtorine\\Config",
                                        "Valtorine\\Data\\Logs"}, &root_));
    product_ = root_ + "Valtorine\\Aircraft\\";
    vt::ProfileLoaded = 1;

    Vars() = VariableTable{};
    ImportTable.panels.pointer = &Services();
  }
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vt::ProfileLoaded = 0;
  }

  // A file below the scratch root (relative Windows path), written as given.
  void Put(const std::string& relative, const std::string& text) const {
    ASSERT_TRUE(ts::WriteFile(root_ + relative, text)) << relative;
  }
  void Forget(const std::string& relative) const { vplat::FileDelete((root_ + relative).c_str()); }
  bool Exists(const std::string& relative) const { return vplat::FileExists((root_ + relative).c_str()) == 1; }
  std::string Read(const std::string& relative) const { return ts::ReadFile(root_ + relative); }
  // A hand-written file of tests/fixtures/aircraft/golden, as its bytes.
  std::string Golden(const std::string& name) const {
    EXPECT_TRUE(ts::CopyFixtureTree("aircraft/golden", root_ + "golden\\"));
    return Read("golden\\" + name);
  }

  std::string Log() const {
    const char* path = vt::LogFilePath();
    return path && *path ? ts::ReadFile(path) : std::string();
  }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }

  std::string root_;
  std::string product_;
};

}  // namespace actest
