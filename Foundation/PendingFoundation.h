// Declarations of routines and values the date and time helpers use that other subsystems own.
// Their stand-ins in PendingFoundation.cpp go when the owners define them.
#pragma once
#include <cstdint>

namespace vt {

// Simulator variable layer: reads an (E:name,unit) variable. Outputs may be null.
void GetEvar(const char* text, double* value, int32_t* integer, char* string);

// The VCDU device's state 0..7 (0 at start), set by its command processor.
extern int AcarsState;

}  // namespace vt
