// The simulator's own saved flights: the autosave at intervals and at OUT and IN, the one save
// through SimConnect or FSUIPC, and the clean-up of the files the autosave leaves behind.
// The monitor reaches SimAutosave and SaveAtStage through FlightStateCalls
// (Foundation/FlightStateCalls.h).
#pragma once
#include <cstdint>

namespace vt {

// The autosave's own values (the wait counter AutosaveCountdown and the OUT and IN requests
// AutosaveRequest are declared in SimLink/PendingSimConnect.h for the monitor).
struct SimAutosaveStateRec {
  int32_t Number = 0;    // the rotating file number less one
  int32_t Failures = 0;  // failed saves in a row
  int32_t Calls = 0;     // calls so far (the monitor's tests count its steps by it)
};
extern SimAutosaveStateRec SimAutosaveState;

// The texts of one save, as SimAutosave builds them for the current stage.
constexpr int kAutosaveTextSize = 256;
void AutosaveBlockText(char* out, int size);    // "remaining: 5 minutes", "overdue by 3 minutes", "N/A"
void AutosaveDescription(char* out, int size);  // "Phase: ..." by stage

// One save of the simulator's flight: SimConnect first, then FSUIPC (0x3F04 name, 0x3F00 request).
// 1 saved, 0 not.
int AutosaveFlight(const char* name, const char* title, const char* description);

// The simulator's documents folder of the running simulator kind ("Flight Simulator Files" for FS9,
// "Prepar3D v5/v4/v3/v2 Files", "Flight Simulator X - Steam Edition Files", "Flight Simulator X
// Files") under the user's documents folder. 1, or 0 when no name can be made.
int SimDocumentsFolder(char* out, int size);

// Deletes every file (never a folder) matching "Autosave_Valtorine_*.*" in that folder; returns the
// number removed and logs it.
int CleanSimAutosaves();

// The monitor's step 18: the autosave at intervals and the OUT and IN saves it was asked for; 1 when
// a save was made.
int SimAutosave();
// The stage transitions' save: at OUT (in 0) or IN (in 1, which also ends the position log and, with
// SIM_AUTOSAVE_WHEN_IN and no emergency, names the save for IN), the simulator autosave and, when it
// saved, the flight state at the aircraft's position; the autosave waits 18 updates after it.
void SaveAtStage(int in);

void ResetSimAutosaveState();

}  // namespace vt
