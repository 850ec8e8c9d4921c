// The decoding rules the aircraft interface readers share (InterfaceReaders*.cpp): reads of the
// add-on's variables, the switch, bias, bit and sign rules, and the writes a reader makes.
#pragma once
#include <cstdint>

namespace vt::rr {

// A value of an add-on as a whole number: not a number counts as 0, a value outside the 32-bit
// range is cut to it, then the fraction is dropped. Every conversion of a value read goes here.
int32_t Whole(double v);
// Whole(v) + bias, cut to the 32-bit range.
int32_t Biased(double v, int32_t bias);

double Lr(const char* variable);   // an L: variable as a real number (0 when the add-on lacks it)
int32_t Li(const char* variable);  // an L: variable as a whole number
double Ar(const char* variable);   // an A: variable as a real number
int32_t Ai(const char* variable);  // an A: variable as a whole number
// Writes a whole number into an add-on variable.
void Put(const char* variable, double value);
// Sends a simulator event through calculator code ("(>K:...)") with a value.
void Send(const char* code, int32_t value);

inline int32_t Sw(bool on) { return on ? 2 : 1; }    // 2 on, 1 off
inline int32_t Inv(bool c) { return c ? 1 : 2; }     // the inverted switch
inline int32_t IceBits(int bits) { return 16 + bits; }
inline int32_t TwinEngines(int running) { return 48 + running; }
inline int32_t ApBit(bool engaged) { return 0x8000 + (engaged ? 1 : 0); }
inline int32_t ExitBits(bool pax, bool cargo, bool other) {
  return 4096 + (pax ? 1 : 0) + (cargo ? 2 : 0) + (other ? 4 : 0);
}
// The value of the first non-zero variable test, for "any" and "all" rows.
bool AnyNonZero(const char* const* variables, int n);
bool AllNonZero(const char* const* variables, int n);
// 70 + 2 x value for the speed markers of interfaces 5 and 6, when the value is above 0.
void Marker(int32_t* field, double value);

// Both cabin signs (no-smoking first) through the sign synchroniser.
void Signs(int off, int on, const char* smoking, const char* belts);
void Belts(int off, int on, const char* variable, int alsoOff);
void Smoking(int off, int on, const char* variable, int alsoOff);

bool P3d4();          // the simulator is Prepar3D version 4
bool Failure();       // the monitor's pressurisation failure is active
int32_t ModelRate();  // the cabin model's values
int32_t ModelAlt();
// Writes the modelled values with their biases into the product's own cabin variables.
void PutOrvoCabin(double rate, double altitude);
// Sets the configuration's brake-temperature warning threshold, degrees C.
void BrakeWarning(double celsius);
// Rule 10 with a toggle event: sends it when the add-on's state and the simulator's differ.
void SyncToggle(bool addonOn, const char* simVariable, const char* event);

}  // namespace vt::rr

namespace vt {
struct InterfaceExitProfileRec;
}

namespace vt::rr {

// The readers of each group: 1 when the number belongs to the group (and its reader ran).
int RunFirstGroupReader(int number);
int RunSecondGroupReader(int number);
int RunExitReader(int number);

// The exit set-up of a reader: unless entry 0 of the three maps already holds the profile's maps,
// writes the profile into the exit model and logs the line (a "%d" takes the response time).
void ExitProfileStep(const InterfaceExitProfileRec& profile, const char* logLine);

}  // namespace vt::rr
