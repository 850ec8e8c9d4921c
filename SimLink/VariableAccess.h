// The simulator variable layer: A:, E:, L: and P: variables and key events through the panel
// services' calculator-code execution and key-event trigger (it works on every simulator, FS9
// too, since it needs no SimConnect), and six small getters of cockpit state.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kSimTextSize = 256;      // a string result fits 255 characters and the terminator
constexpr int kCalculatorCodeSize = 256;  // built calculator code: at most 255 characters

// Readers of "(A:name,unit)" and the other kinds. Every output may be null. The float and the
// integer receive the value (the float keeps the preset, 5120.0 for A: and 0.0 otherwise, when no
// number comes back); the string receives the text result, cut to stringSize - 1 characters, or
// "" when none comes back. A text of the wrong form is logged ("ERROR: Misformatted Avar: %s" ...)
// and leaves every output untouched.
void GetAvar(const char* text, double* value, int32_t* integer, char* string, int stringSize = kSimTextSize);
void GetEvar(const char* text, double* value, int32_t* integer, char* string, int stringSize = kSimTextSize);
void GetLvar(const char* text, double* value, int32_t* integer, char* string, int stringSize = kSimTextSize);
void GetPvar(const char* text, double* value, int32_t* integer, char* string, int stringSize = kSimTextSize);
// An A: variable's integer (0 when no value comes back) or float (the reader's preset then).
int AvarInt(const char* text);
double AvarReal(const char* text);

// Writers of "(L:name,unit)": execute "<value> (>L:name,unit)". 1 executed; 0 the text is not an
// L: variable (logged "ERROR: Misformatted SetLvarInt: %s"); -1 the code would be longer than 255
// characters (logged, nothing executed); -2 no panel services.
int SetLvarInt(int32_t value, const char* text);
int SetLvarFloat(double value, const char* text);
// Executes "<value> <code>", e.g. 1 and "(>K:ANTI_ICE_SET_ENG1)". Results as the writers.
int ExecCalculatorCode(const char* code, int32_t value);
// Sends a key event unless a refusal rule holds. 1 sent; 0 refused (silently); -2 no panel services.
int SendKeyEvent(uint32_t eventId, uint32_t value);
// value + the simulation rate (whole, at least 1).
int AdvanceBySimRate(int value);

// Cockpit state getters (each sets the source label of the value, see MarkSignalSource).
int GetAvionics();
int GetBank();
int GetKohlsman();
int GetBattery();
int GetBeacon();
int GetBelts();

}  // namespace vt
