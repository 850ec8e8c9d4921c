// A scratch simulator root for the contract tests: Contracts and Config folders, a SimObjects tree,
// a small airport database (stock and custom scenery), a diagnostic log, the panel's calculator
// answering the aircraft's variables from a table, and clean mission state.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/Carriers.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "Missions/RouteBuilder.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace missiontest {

// The aircraft's simulator variables as the calculator answers them ("(A:PLANE LATITUDE,degrees)").
inline std::map<std::string, double>& Variables() {
  static std::map<std::string, double> variables;
  return variables;
}

inline int32_t Calculator(const char* code, double* value, int32_t* integer, const char**) {
  if (!code) return 0;
  auto it = Variables().find(code);
  if (it == Variables().end()) return 0;
  if (value) *value = it->second;
  if (integer) *integer = static_cast<int32_t>(it->second);
  return 1;
}

// One airports.cfg line: ident, position and the scenery file (BGL column).
inline std::string AirportLine(const char* icao, double lat, double lon, const char* bgl) {
  char line[512];
  std::snprintf(line, sizeof line,
                "%s,%.6f,%.6f,100,8000,1,1,2,Test Field,0,8000,0,0,0,,18000,18000,1,0,,0,United States,"
                "SCENERY\\WORLD,%s,-8,09 27\n",
                icao, lat, lon, bgl);
  return line;
}

class MissionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_.Save();
    savedOptions_ = vt::OptionSettings;
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = Calculator;
    ::ImportTable.panels.pointer = &panels_;
    Variables().clear();
    ts::ResetConfigLogTokenizer();
    vt::ResetAirportState();
    vt::ResetSimState();
    vt::ResetMissionState();
    vt::OptionSettings = vt::OptionSettingsRec{};
    vt::AircraftConfig = vt::AircraftConfigRec{};
    std::memset(vt::Logbook, 0, sizeof vt::Logbook);
    vt::LogCount = 0;
    ASSERT_TRUE(ts::MakeSimRoot("missions",
                                {"Valtorine\\Config", "Valtorine\\Contracts", "Valtorine\\Data\\Logs",
                                 "SimObjects\\Airplanes", "SimObjects\\Boats", "SimObjects\\GroundVehicles",
                                 "SimObjects\\Misc", "Documents"},
                                &root_));
    vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, "Valtorine\\Data\\");
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2024, 6, 3, 1, 155, 10, 20, 30);
    ASSERT_EQ(vt::InitLog(), 0);
    // KSEA and KBFI are stock scenery, CYVR a custom airport.
    Write("Valtorine\\Config\\airports.cfg",
          std::string(vt::kAirportsHeader) + "\n" + AirportLine("KSEA", 47.449, -122.309, "APX21190.BGL") +
              AirportLine("KBFI", 47.530, -122.302, "APX21180.bgl") +
              AirportLine("CYVR", 49.194, -123.184, "CYVR_ADEX.BGL"));
  }

  void TearDown() override {
    vt::ResetMissionState();
    ::ImportTable.panels.pointer = nullptr;
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetTokenizerState();
    vt::ResetAirportState();
    vt::OptionSettings = savedOptions_;
    saved_.Restore();
  }

  // Writes a file under the root (relative Windows path) with these bytes.
  void Write(const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(ts::WriteFile(root_ + relative, bytes)) << relative;
  }
  // The contract file of a set: Contracts\<set>\<set>.asl.
  void WriteContract(const std::string& set, const std::string& bytes) {
    vplat::FolderCreateAll((root_ + "Valtorine\\Contracts\\" + set).c_str());
    Write("Valtorine\\Contracts\\" + set + "\\" + set + ".asl", bytes);
  }
  // An installed simulator object: SimObjects\<folder>\<title>\<file>.
  void Install(const std::string& folder, const std::string& title, const std::string& file) {
    vplat::FolderCreateAll((root_ + "SimObjects\\" + folder + "\\" + title).c_str());
    Write("SimObjects\\" + folder + "\\" + title + "\\" + file, "[fltsim.0]\n");
  }

  // Forgets the mission log: no file, and the next write starts it anew.
  void FreshMissionLog() {
    vplat::FileDelete((root_ + "Valtorine\\Contracts\\Messages.txt").c_str());
    vt::ResetMissionLogState();
  }
  // The mission log's lines after the first, without their elapsed-time stamp.
  std::vector<std::string> MissionLog() const {
    std::vector<std::string> lines = ts::Lines(ts::ReadFile(root_ + "Valtorine\\Contracts\\Messages.txt"));
    std::vector<std::string> out;
    for (size_t i = 1; i < lines.size(); i++) out.push_back(lines[i].size() >= 9 ? lines[i].substr(9) : lines[i]);
    return out;
  }
  std::string LastMissionLog() const {
    std::vector<std::string> lines = MissionLog();
    return lines.empty() ? "" : lines.back();
  }
  bool MissionLogHas(const std::string& line) const {
    for (const std::string& l : MissionLog())
      if (l == line) return true;
    return false;
  }

  // Puts a line into the shared line buffer and runs a statement parser on it.
  template <typename Parser>
  int Parse(const std::string& line, Parser parser) {
    SetLine(line);
    return parser();
  }
  static void SetLine(const std::string& line) {
    std::memset(vt::LineBuffer, 0, sizeof vt::LineBuffer);
    std::snprintf(vt::LineBuffer, sizeof vt::LineBuffer, "%s", line.c_str());
    vt::LineLength = static_cast<int>(std::strlen(vt::LineBuffer));
    vt::Cursor = 0;
  }

  // A logbook record of a flight from the airport under a mission number, with its hits.
  static void LogFlight(const char* from, int mission, int hits) {
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    r = vt::logrec{};
    r.Logno = vt::LogCount;
    std::snprintf(r.SRC, sizeof r.SRC, "%s", from);
    r.ContractNo = static_cast<uint16_t>(mission);
    r.RedHits = static_cast<uint8_t>(hits);
  }

  std::string root_;
  ts::SavedProfile saved_;
  vt::OptionSettingsRec savedOptions_;
  vplat::PanelServices panels_;
};

}  // namespace missiontest
