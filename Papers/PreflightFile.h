// The preflight file of a leg: the planning of one leg (airports, scheduled times, flight-plan
// file, altitude, times, fuel, payload, load plan, winds and TAF) as KEY=value lines in the data
// folder's Manifests folder, written when a flight is dispatched and read back when it is flown:
// "Manifests\<code>_preflight_<flight>[_<destination>].txt", with a copy whose name has the flight
// sequence number appended.
#pragma once
#include "WorldData/PreflightRecord.h"

namespace vt {

// PreflightFileRec, PreflightFile and LoadPlanInPlace: WorldData/PreflightRecord.h.

// Writes the file of the current flight and leg (destination "" for the name without it) and its
// copy with the flight sequence number. 1, or -1 when the file cannot be created.
int WritePreflight(const char* destination);
// Reads the file into the flight's values. 1, or -1 when there is none.
int ReadPreflight(const char* destination);
// 1 when the file exists (logs "Preflight file is in place"), else 0 ("No existing preflight file
// was found").
int FindPreflightFile(const char* destination);
// The file's name and the copy's name (full paths). 1, or 0 when cut or no airline code is set.
int PreflightFileNames(const char* destination, char* name, int nameSize, char* copy, int copySize);

// Empties PreflightFile, for tests.
void ResetPreflightFileState();

}  // namespace vt
