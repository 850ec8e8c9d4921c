// Saving and restoring a flight in progress through the flight-state file (FlightStateFile.h).
// SaveFlight, RestoreFlight and LastSavePosition are declared in SimLink/PendingSimConnect.h for
// the link; the device, the VCOM and the monitor call the flight state through FlightStateCalls
// (Foundation/FlightStateCalls.h), which FillFlightStateCalls fills.
#pragma once

namespace vt {

// SaveFlight: 1 saved; -1 not written (the old file is left whole); -2 no position (latitude 0);
// -3 saved, but its backup copy failed; -4 no flight number.
// RestoreFlight(caller): 1 restored; -1 no save file; -2 saved more than 15 nm away; -3 saved more
// than 5000 ft from the indicated altitude; -4 another version; -5 another device type or a damaged
// file. The whole file is checked before any live state changes: a refused file changes nothing.
int SaveFlight();
int RestoreFlight(int caller);
int SaveFileExists();  // 1 when the .sav file of the airline and aircraft exists, -1 otherwise
int DeleteSaveFile();  // 1 when the file or its backup was removed, else 0
// Saves the flight state with the aircraft's present position and indicated altitude (the restore
// compares the indicated altitude) and pushes the result's text onto the scratchpad messages.
// Returns SaveFlight's result.
int SaveFlightAtPosition();

constexpr double kRestoreMaxNm = 15.0;
constexpr int kRestoreMaxFeet = 5000;

// Fills FlightStateCalls with the flight state's routines: at the module's start and from the
// flight state's reset routines.
void FillFlightStateCalls();

void ResetFlightSaveState();

}  // namespace vt
