// The gauge library's module entry: module start and end (the module record's init and deinit
// routines), the DLL entry and GetData, the export the administrator reads. They sit with the
// device since the end lets go of its keyboard and fonts and GetData reports its keyboard capture;
// the import record and the administrator binding stay with the link (SimLink/GaugeModule.h).
#pragma once
#include <cstdint>

// Exports of the gauge library (C names).
extern "C" {
// Nine out-parameters: keyboard capture active, flight phase, unit powered, flight number, leg
// number, airline code, aircraft, current airport, destination. Each text buffer must hold at
// least 64 characters; the texts are cut to 63. Null pointers are skipped.
void GetData(int* keyboardActive, int* flightPhase, int* powered, int* flightNumber, int* legNumber,
             char* airline, char* aircraft, char* airport, char* destination);
}

namespace vt {

constexpr int kGetDataTextSize = 64;

// Module start and end (the module record's init and deinit routines).
void GaugeModuleInit();
void GaugeModuleDeinit();
// The module entry: keeps the instance handle; 1 for every reason.
int GaugeDllMain(void* instance, uint32_t reason);

}  // namespace vt
