// The shared decoding rules, the dispatch by interface number, and the GSX reader.
#include "SimLink/InterfaceReaders.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/ReaderRules.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Foundation/AircraftRecord.h"

namespace vt {

// Turns add-on and simulator variables into bounded 32-bit numbers, hands an interface number to
// the group of readers that knows it, and copies the GSX service states into AircraftSignals. The
// rr helpers apply the same rules for non-numbers, truncation and overflow, so readers can combine
// readings without checking them again. RunInterfaceReader tries three groups in turn, while
// RunGroundServiceReader stands apart and serves reset requests before it reads anything. The
// counters and latches defined here last between updates until they are cleared.
int InterfaceLogging = 0;
int ReaderFirstRunDone = 0;
int BeaconOffCount = 0;
InterfaceReaderStateRec InterfaceReaderState;
int32_t ReaderScratch[kReaderScratchSlots] = {};

namespace rr {

// Casting a non-number or an out-of-range double to int32_t is undefined in C++, so those cases
// are settled before the cast. The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives
// -2.
int32_t Whole(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Truncates first, then adds in 64 bits so the sum cannot wrap: 21.9 with bias 100 gives 121, and
// INT32_MAX with bias 100 stays INT32_MAX.
int32_t Biased(double v, int32_t bias) {
  const int64_t sum = static_cast<int64_t>(Whole(v)) + bias;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

// A value as read, made safe to compute with: not a number is 0, the rest is cut to the 32-bit
// range.
double Num(double v) {
  if (std::isnan(v)) return 0.0;
  if (v > 2147483647.0) return 2147483647.0;
  if (v < -2147483648.0) return -2147483648.0;
  return v;
}

double Lr(const char* variable) {
  double v = 0.0;
  GetLvar(variable, &v, nullptr, nullptr, 0);
  return Num(v);
}
int32_t Li(const char* variable) { return Whole(Lr(variable)); }

double Ar(const char* variable) {
  double v = 0.0;
  GetAvar(variable, &v, nullptr, nullptr, 0);
  return Num(v);
}
int32_t Ai(const char* variable) { return Whole(Ar(variable)); }

// Only whole numbers reach the variable; 600.8 is written as 600.
void Put(const char* variable, double value) { SetLvarInt(Whole(value), variable); }
void Send(const char* code, int32_t value) { ExecCalculatorCode(code, value); }

// The read stands left of the ||, so every variable is read even after a hit. An empty list gives
// false here and true in AllNonZero.
bool AnyNonZero(const char* const* variables, int n) {
  bool any = false;
  for (int i = 0; i < n; ++i) any = (Li(variables[i]) != 0) || any;
  return any;
}
bool AllNonZero(const char* const* variables, int n) {
  bool all = true;
  for (int i = 0; i < n; ++i) all = (Li(variables[i]) != 0) && all;
  return all;
}

// A value of 1 stores 72 and 5 stores 80; zero or a negative value leaves the field as it was.
void Marker(int32_t* field, double value) {
  if (value > 0) *field = Whole(static_cast<double>(Whole(value)) * 2 + 70);
}

void Signs(int off, int on, const char* smoking, const char* belts) { SyncCabinSigns(off, on, smoking, belts); }
void Belts(int off, int on, const char* variable, int alsoOff) { SyncBeltsSign(off, on, variable, alsoOff); }
void Smoking(int off, int on, const char* variable, int alsoOff) { SyncSmokingSign(off, on, variable, alsoOff); }

bool P3d4() { return SimulatorKind.P3dVersion == 4; }
bool Failure() { return PressurisationFailureActive != 0; }
int32_t ModelRate() { return ModelledCabinRate; }
int32_t ModelAlt() { return ModelledCabinAltitude; }

// The biases keep ordinary negative values above zero: a rate of -500 is written as 9500, an
// altitude of 8000 as 9000.
void PutOrvoCabin(double rate, double altitude) {
  Put("(L:ORVOCABINROC,number)", static_cast<double>(Biased(rate, 10000)));
  Put("(L:ORVOCABINALT,number)", static_cast<double>(Biased(altitude, 1000)));
}

void BrakeWarning(double celsius) { AircraftConfig.BRAKE_TEMP_WARNING = celsius; }

// The event goes out only while the two sides differ, because a toggle sent on every update would
// keep flipping the simulator's switch.
void SyncToggle(bool addonOn, const char* simVariable, const char* event) {
  const bool simOn = Ai(simVariable) != 0;
  if (addonOn != simOn) Send(event, 0);
}

}  // namespace rr

void ClearReaderScratch() {
  for (int32_t& v : ReaderScratch) v = 0;
}

// A group that returns non-zero has handled the number and ends the search, so a number known to
// two groups runs only in the earlier one.
void RunInterfaceReader(int number) {
  if (rr::RunFirstGroupReader(number)) return;
  if (rr::RunSecondGroupReader(number)) return;
  rr::RunExitReader(number);
}

// ---- the GSX reader --------------------------------------------------------------------------------
namespace {

struct GsxState {
  int32_t AircraftSignalsRec::*field;
  const char* variable;
};
// In the order of the reset.
constexpr GsxState kGsxStates[] = {
    {&AircraftSignalsRec::GsxBoarding, "(L:FSDT_GSX_BOARDING_STATE,enum)"},
    {&AircraftSignalsRec::GsxCatering, "(L:FSDT_GSX_CATERING_STATE,enum)"},
    {&AircraftSignalsRec::GsxDeboarding, "(L:FSDT_GSX_DEBOARDING_STATE,enum)"},
    {&AircraftSignalsRec::GsxRefueling, "(L:FSDT_GSX_REFUELING_STATE,enum)"},
    {&AircraftSignalsRec::GsxDeicing, "(L:FSDT_GSX_DEICING_STATE,enum)"},
    {&AircraftSignalsRec::GsxDeparture, "(L:FSDT_GSX_DEPARTURE_STATE,enum)"},
};
// Positions in kGsxStates; reordering that table means changing these too, or a reset would clear
// the wrong service's extras.
constexpr int kGsxBoarding = 0, kGsxDeboarding = 2, kGsxRefueling = 3, kGsxDeicing = 4;

void ZeroGsxCounts(const char* passengers, const char* pilotsNot, const char* crewNot) {
  GsxPassengers = GsxPassengerCountRec{};
  for (const char* v : {passengers, pilotsNot, crewNot, "(L:FSDT_GSX_NUMPILOTS,number)", "(L:FSDT_GSX_NUMCREW,number)"})
    SetLvarInt(0, v);
}

}  // namespace

// A field holding -1 is a request to reset that service: the variable and the field both become 1,
// and some services clear extra state.
void RunGroundServiceReader() {
  if (SimulatorKind.Msfs) return;
  AircraftSignalsRec& s = AircraftSignals;
  bool reset = false;
  for (int i = 0; i < 6; ++i) {
    int32_t& state = s.*kGsxStates[i].field;
    if (state != -1) continue;
    reset = true;
    SetLvarInt(1, kGsxStates[i].variable);
    state = 1;
    if (i == kGsxBoarding)
      ZeroGsxCounts("(L:FSDT_GSX_NUMPASSENGERS_BOARDING,enum)", "(L:FSDT_GSX_PILOTS_NOT_BOARDING,number)",
                    "(L:FSDT_GSX_CREW_NOT_BOARDING,number)");
    if (i == kGsxDeboarding)
      ZeroGsxCounts("(L:FSDT_GSX_NUMPASSENGERS_DEBOARDING,enum)", "(L:FSDT_GSX_PILOTS_NOT_DEBOARDING,number)",
                    "(L:FSDT_GSX_CREW_NOT_DEBOARDING,number)");
    if (i == kGsxRefueling) s.GsxFuelHose = 0;
    if (i == kGsxDeicing) DeiceState = DeiceStatePrevious = 0;
  }
  // Leaves before the normal read, so the values just reset stand until the next update.
  if (reset) {
    LogMessage("The Ground Service Reset has been processed and services have reinitialized.");
    return;
  }
  // On water no GSX variable is read: all six states become 2 and the hose 0.
  if (rr::Ai("(A:SURFACE TYPE,enum)") == 2) {
    for (const GsxState& g : kGsxStates) s.*g.field = 2;
    s.GsxFuelHose = 0;
    return;
  }
  for (const GsxState& g : kGsxStates) s.*g.field = rr::Li(g.variable);
  s.GsxFuelHose = rr::Li("(L:FSDT_GSX_FUELHOSE_CONNECTED,number)");
}

void ResetInterfaceReadersState() {
  InterfaceLogging = 0;
  ReaderFirstRunDone = 0;
  BeaconOffCount = 0;
  InterfaceReaderState = InterfaceReaderStateRec{};
  ClearReaderScratch();
}

}  // namespace vt
