// The stand-in panel of the flight-record tests: every simulator variable answers from a table (0 when
// not set), on the fixture airports' simulator root with its log.
#pragma once
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>

#include "Foundation/Geodesy.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "tests/Airports/AirportFixture.h"

namespace frtest {

inline std::map<std::string, double> Vars;

inline int32_t Calculator(const char* code, double* value, int32_t*, const char**) {
  if (!code || !value) return 0;
  auto it = Vars.find(code);
  *value = it == Vars.end() ? 0 : it->second;
  return 1;
}

constexpr double kFeet = 0.3048;

class FlightLogTest : public airtest::AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    UseRealAirports();
    panels_.executeCalculatorCode = Calculator;
    Vars.clear();
    Set("(E:ZULU YEAR,number)", 2024);
    Set("(E:ZULU DAY OF YEAR,number)", 74);
    Set("(E:ZULU TIME,number)", 12 * 3600 + 5 * 60);
    Set("(E:LOCAL TIME,seconds)", 5 * 3600 + 5 * 60);
    vt::ResetFlightEventState();
    vt::ResetMonitorState();
    vt::EmergencyDeclared = 0;
    vt::AircraftConfig.ROTOR = 0;
    vt::CurrentFlight.Gate = -1;
  }
  static void Set(const char* name, double value) { Vars[name] = value; }
};

}  // namespace frtest
