// The simulator variable layer over the panel services.
#include "SimLink/VariableAccess.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "Foundation/AircraftRecord.h"

namespace vt {
namespace {

// The form test: the second character is the kind letter and the text holds "(", "," and ")".
int WellFormed(const char* text, char kind) {
  // The empty test comes before text[1] is read, so an empty string is never read past its
  // terminator. In "(A:name,unit)" index 1 holds the kind letter.
  if (!text || text[0] == 0 || text[1] != kind) return 0;
  return std::strchr(text, '(') && std::strchr(text, ',') && std::strchr(text, ')');
}

// Only a malformed text leaves the outputs untouched. Without panel services the execution is
// skipped, yet the outputs are still written, with the preset, 0 and "".
void ReadVariable(const char* text, char kind, double preset, const char* errorFormat, double* value,
                  int32_t* integer, char* string, int stringSize) {
  if (!WellFormed(text, kind)) {
    LogFormat(errorFormat, text ? text : "");
    return;
  }
  // The results go to locals first, so the service gets three valid pointers even when the caller
  // passes null for some outputs.
  double f = preset;
  int32_t i = 0;
  const char* s = nullptr;
  vplat::PanelServices* panels = PanelServicesTable();
  if (panels && panels->executeCalculatorCode) panels->executeCalculatorCode(text, &f, &i, &s);
  if (value) *value = f;
  if (integer) *integer = i;
  if (string && stringSize > 0) {
    std::snprintf(string, static_cast<size_t>(stringSize), "%s", s ? s : "");
  }
}

// Executes built code; -2 without panel services.
int Execute(const char* code) {
  vplat::PanelServices* panels = PanelServicesTable();
  if (!panels || !panels->executeCalculatorCode) return -2;
  panels->executeCalculatorCode(code, nullptr, nullptr, nullptr);
  return 1;
}

// The number goes in front and text + 1 drops the opening parenthesis, which the format puts back
// with the ">" of a write: "5" and "(L:Foo,number)" give "5 (>L:Foo,number)".
int WriteLvar(const char* number, const char* text) {
  if (!WellFormed(text, 'L')) {
    LogFormat("ERROR: Misformatted SetLvarInt: %s", text ? text : "");
    return 0;
  }
  char code[kCalculatorCodeSize];
  int n = std::snprintf(code, sizeof code, "%s (>%s", number, text + 1);
  // snprintf returns the length it wanted to write, so 256 or more means the code was cut. Cut
  // code is refused, not executed.
  if (n < 0 || n >= kCalculatorCodeSize) {
    LogFormat("ERROR: SetLvarInt code over %d characters: %.200s", kCalculatorCodeSize - 1, text);
    return -1;
  }
  return Execute(code);
}

}  // namespace

void GetAvar(const char* text, double* value, int32_t* integer, char* string, int stringSize) {
  ReadVariable(text, 'A', 5120.0, "ERROR: Misformatted Avar: %s", value, integer, string, stringSize);
}
void GetEvar(const char* text, double* value, int32_t* integer, char* string, int stringSize) {
  ReadVariable(text, 'E', 0.0, "ERROR: Misformatted Evar: %s", value, integer, string, stringSize);
}
void GetLvar(const char* text, double* value, int32_t* integer, char* string, int stringSize) {
  ReadVariable(text, 'L', 0.0, "ERROR: Misformatted Lvar: %s", value, integer, string, stringSize);
}
void GetPvar(const char* text, double* value, int32_t* integer, char* string, int stringSize) {
  ReadVariable(text, 'P', 0.0, "ERROR: Misformatted Pvar: %s", value, integer, string, stringSize);
}

int AvarInt(const char* text) {
  int32_t v = 0;
  GetAvar(text, nullptr, &v, nullptr);
  return v;
}
// The two failures differ here: a malformed text leaves v at 0.0, while a well-formed one that
// yields no number returns the A: preset, 5120.0.
double AvarReal(const char* text) {
  double v = 0.0;
  GetAvar(text, &v, nullptr, nullptr);
  return v;
}

int SetLvarInt(int32_t value, const char* text) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(value));
  return WriteLvar(number, text);
}

int SetLvarFloat(double value, const char* text) {
  // "%f" writes the largest double with 309 digits before the point, 317 characters with sign and
  // decimals, so it fits here. WriteLvar then refuses it as too long.
  char number[352];
  std::snprintf(number, sizeof number, "%f", value);
  return WriteLvar(number, text);
}

int ExecCalculatorCode(const char* code, int32_t value) {
  if (!code) code = "";
  char built[kCalculatorCodeSize];
  int n = std::snprintf(built, sizeof built, "%d %s", static_cast<int>(value), code);
  if (n < 0 || n >= kCalculatorCodeSize) {
    LogFormat("ERROR: Calculator code over %d characters: %.200s", kCalculatorCodeSize - 1, code);
    return -1;
  }
  return Execute(built);
}

int SendKeyEvent(uint32_t eventId, uint32_t value) {
  // The refusals come before the service check, so a refused event gives 0 even without panel
  // services. EndRide's engine-1 failure toggle, 66313, falls under this rule.
  if (AircraftSignals.ENGINES > 0 && eventId >= 66313 && eventId <= 66316) return 0;
  if (FailureActive != 0 && (eventId == 66305 || eventId == 66306 || eventId == 66307 || eventId == 66309) &&
      GetEngineCount() > 1)
    return 0;
  vplat::PanelServices* panels = PanelServicesTable();
  if (!panels || !panels->triggerKeyEvent) return -2;
  panels->triggerKeyEvent(eventId, value);
  return 1;
}

int AdvanceBySimRate(int value) {
  double rate = 0.0;
  GetPvar("(P:SIMULATION RATE,number)", &rate, nullptr, nullptr);
  // The cast drops the fraction: a rate of 0.5 becomes 0 and is raised to 1, as is the 0.0 of a
  // failed read. A rate of 4 adds 4.
  int r = static_cast<int>(rate);
  if (r < 1) r = 1;
  return value + r;
}

int GetAvionics() {
  int32_t v = 0;
  GetAvar("(A:AVIONICS MASTER SWITCH,bool)", nullptr, &v, nullptr);
  MarkSignalSource(0);
  return v;
}

int GetBank() {
  int bank;
  if (AircraftSignals.BANK != 0) {
    // The signal carries the bank plus 1000, which leaves 0 free to mean no signal: 1015 is 15
    // degrees and 1000 is level.
    bank = AircraftSignals.BANK - 1000;
  } else {
    int32_t v = 0;
    GetAvar("(A:PLANE BANK DEGREES,degrees)", nullptr, &v, nullptr);
    bank = v;
  }
  // Folds a bank counted round the full circle: 345 becomes 15. Negative values pass unchanged.
  if (bank > 90) bank = 360 - bank;
  return bank;
}

int GetKohlsman() {
  if (AircraftConfig.Barometer_INOP > 0) {
    MarkSignalInop();
    return 1013;
  }
  if (AircraftSignals.ALTIMETER != 0.0) {
    MarkSignalSource(1);
    double a = AircraftSignals.ALTIMETER;
    // A signal below 100 is taken as inches of mercury and converted, 29.92 to 1013; a larger one
    // is returned as it is, without its fraction.
    return static_cast<int>(a < 100.0 ? a * 33.8639 : a);
  }
  double hg = 0.0;
  GetAvar("(A:KOHLSMAN SETTING HG,inHG)", &hg, nullptr, nullptr);
  MarkSignalSource(0);
  return static_cast<int>(hg * 33.8639);
}

int GetBattery() {
  if (AircraftConfig.Battery_INOP == 1) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.BATTERY != 0) {
    MarkSignalSource(1);
    // 0 means no signal, so the switch state is coded above it: 2 is on, and other nonzero values
    // are off.
    return AircraftSignals.BATTERY == 2 ? 1 : 0;
  }
  int32_t v = 0;
  GetAvar("(A:ELECTRICAL MASTER BATTERY,bool)", nullptr, &v, nullptr);
  MarkSignalSource(0);
  return v != 0 ? 1 : 0;
}

int GetBeacon() {
  if (AircraftConfig.BeaconLight_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.LGTBEAC != 0) {
    MarkSignalSource(1);
    return AircraftSignals.LGTBEAC - 1;
  }
  int32_t v = 0;
  GetAvar("(A:LIGHT BEACON,bool)", nullptr, &v, nullptr);
  MarkSignalSource(0);
  return v != 0 ? 1 : 0;
}

int GetBelts() {
  // This mark is set before the source is known; each path below then sets its own source.
  MarkSignalInop();
  if (AircraftSignals.BELTS > 0) {
    BeltSignInUse = 1;
    MarkSignalSource(1);
    return AircraftSignals.BELTS > 1 ? 1 : 0;
  }
  if (SimulatorKind.Generation == 10) {
    int32_t v = 0;
    GetAvar("(A:CABIN SEATBELTS ALERT SWITCH,bool)", nullptr, &v, nullptr);
    MarkSignalSource(0);
    if (v > 1) BeltSignInUse = 1;
    return v;
  }
  std::snprintf(SignalSource, kSignalSourceSize, "%s", "VLR");
  return CabinSignSwitches.Belts;
}

}  // namespace vt
