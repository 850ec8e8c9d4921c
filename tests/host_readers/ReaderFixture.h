// The fixture of the interface reader tests: the stand-in simulator's world answers the readers'
// calculator code, so a test sets any L: or A: variable, runs a reader, and reads back the record,
// the variables the reader wrote and the key events its code sent. It includes the owners' headers
// beside SimLink/ReaderLinks.h, so a declaration there that differs from its owner's does not compile.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Cabin/LoadMaps.h"
#include "Device/PageModel.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/Exits.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/PendingAircraft.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace rt {

// "(L:NAME,unit)" split into kind, name and unit.
inline void Split(const std::string& text, char* kind, std::string* name, std::string* unit) {
  *kind = text.size() > 1 ? text[1] : 'L';
  const size_t colon = text.find(':');
  const size_t comma = text.find(',');
  *name = text.substr(colon + 1, comma - colon - 1);
  *unit = text.substr(comma + 1, text.size() - comma - 2);
}

// Sets a variable by the name the reader uses.
inline void Set(const std::string& text, double value) {
  char kind;
  std::string name, unit;
  Split(text, &kind, &name, &unit);
  ASSERT_EQ(simhost::SetVar(kind, name.c_str(), unit.c_str(), value), 1) << text;
}
// Reads a variable back by the reader's name (fallback when it is not defined).
inline double Get(const std::string& text, double fallback = -12345) {
  char kind;
  std::string name, unit;
  Split(text, &kind, &name, &unit);
  return simhost::Var(kind, name.c_str(), unit.c_str(), fallback);
}
// "name=value;name=value" (names as the readers use them) as pairs.
inline std::vector<std::pair<std::string, double>> Settings(const std::string& settings) {
  std::vector<std::pair<std::string, double>> out;
  size_t start = 0;
  while (start < settings.size()) {
    size_t end = settings.find(';', start);
    if (end == std::string::npos) end = settings.size();
    const std::string item = settings.substr(start, end - start);
    const size_t eq = item.rfind('=');
    if (eq != std::string::npos) out.emplace_back(item.substr(0, eq), std::stod(item.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}
// Sets every variable of a settings text.
inline void SetAll(const std::string& settings) {
  for (const auto& [name, value] : Settings(settings)) Set(name, value);
}

struct FieldName {
  const char* name;
  int32_t vt::AircraftSignalsRec::*field;
};
constexpr FieldName kFields[] = {
    {"FAULT", &vt::AircraftSignalsRec::FAULT},       {"ENGICE", &vt::AircraftSignalsRec::ENGICE},
    {"STRUC", &vt::AircraftSignalsRec::STRUC},       {"SMOKE", &vt::AircraftSignalsRec::SMOKE},
    {"BELTS", &vt::AircraftSignalsRec::BELTS},       {"CABINTEMP", &vt::AircraftSignalsRec::CABINTEMP},
    {"CABINROC", &vt::AircraftSignalsRec::CABINROC}, {"CABINALT", &vt::AircraftSignalsRec::CABINALT},
    {"HEAT", &vt::AircraftSignalsRec::HEAT},         {"IGNITION", &vt::AircraftSignalsRec::IGNITION},
    {"LGTBEAC", &vt::AircraftSignalsRec::LGTBEAC},   {"LGTLL", &vt::AircraftSignalsRec::LGTLL},
    {"LGTNAV", &vt::AircraftSignalsRec::LGTNAV},     {"BATTERY", &vt::AircraftSignalsRec::BATTERY},
    {"GALLEY", &vt::AircraftSignalsRec::GALLEY},     {"V1", &vt::AircraftSignalsRec::V1},
    {"VR", &vt::AircraftSignalsRec::VR},             {"V2", &vt::AircraftSignalsRec::V2},
    {"VREF", &vt::AircraftSignalsRec::VREF},         {"ENGINES", &vt::AircraftSignalsRec::ENGINES},
    {"GFORCE", &vt::AircraftSignalsRec::GFORCE},     {"VSPEED", &vt::AircraftSignalsRec::VSPEED},
    {"GEAR", &vt::AircraftSignalsRec::GEAR},         {"BRAKETEMP", &vt::AircraftSignalsRec::BRAKETEMP},
    {"FLAP_L", &vt::AircraftSignalsRec::FLAP_L},     {"FLAP_R", &vt::AircraftSignalsRec::FLAP_R},
    {"PBRAKE", &vt::AircraftSignalsRec::PBRAKE},     {"EXITS", &vt::AircraftSignalsRec::EXITS},
    {"AUTOPILOT", &vt::AircraftSignalsRec::AUTOPILOT},
};

// Compares "FIELD=v FIELD=v" with the record; an empty text when all agree, else the differences.
inline std::string Differences(const std::string& expected) {
  std::string out;
  size_t start = 0;
  while (start < expected.size()) {
    size_t end = expected.find(' ', start);
    if (end == std::string::npos) end = expected.size();
    const std::string item = expected.substr(start, end - start);
    start = end + 1;
    const size_t eq = item.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = item.substr(0, eq);
    const int want = std::stoi(item.substr(eq + 1));
    bool known = false;
    for (const FieldName& f : kFields) {
      if (name != f.name) continue;
      known = true;
      const int got = vt::AircraftSignals.*f.field;
      if (got != want) out += name + "=" + std::to_string(got) + " (want " + std::to_string(want) + ") ";
    }
    if (!known) out += "unknown field " + name + " ";
  }
  return out;
}

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetSimState();
    vt::ResetCockpitSignalsState();
    vt::ResetInterfaceDetectionState();
    vt::ResetInterfaceReadersState();
    vt::ResetLoadMapsState();
    vt::ResetExitsState();
    vt::ResetPendingMonitorState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::PressurisationFailureActive = 0;
    vt::ModelledCabinRate = vt::ModelledCabinAltitude = 0;
    vt::OfflineMode = 0;
    vt::AirPhase = 0;
    simhost::ResetWorld();
    simhost::ClearEvents();
    ASSERT_TRUE(ts::MakeSimRoot("sim", {"Valtorine\\Data\\Logs"}, &root_));
    vt::ProfileLoaded = 1;
    ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
    // The dispatcher empties the record once before the first reader call: a test sees what its
    // reader alone writes, its first run's start values included.
  }
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vt::ProfileLoaded = 0;
  }
  // One FDR update of the interface: the dispatcher as the monitor calls it.
  void Run(int number) {
    vt::AircraftInterface.Number = number;
    vt::RunAircraftInterface();
  }
  int Events(const char* name) { return simhost::CountEvents(0, name); }
  uint32_t LastEventValue(const char* name) {
    uint32_t v = 0xFFFFFFFFu;
    for (int i = 0; i < simhost::EventCount(); ++i)
      if (std::strcmp(simhost::EventAt(i)->name, name) == 0) v = simhost::EventAt(i)->value;
    return v;
  }

  std::string root_;
};

}  // namespace rt
