// The flight state's routines the device, the VCOM, the monitor and the link call (FlightState/FlightSave.h,
// FlightState/SimAutosave.h say what each does and returns): the flight state fills the table at
// start (FillFlightStateCalls, also from its reset routines), the callers go through CallSlot.
#pragma once
#include "Foundation/CallTable.h"

namespace vt {

struct FlightStateCallsRec {
  int (*SaveFileExists)() = nullptr;        // the arrival's clean-up, the start and Flight Menu pages
  int (*DeleteSaveFile)() = nullptr;        // the arrival's clean-up
  int (*CleanSimAutosaves)() = nullptr;     // the arrival's clean-up
  int (*SaveFlightAtPosition)() = nullptr;  // SAVE> and the block-time pages
  int (*RestoreFlight)(int caller) = nullptr;  // RESTORE> on the VCDU and the VCOM
  void (*SaveAtStage)(int in) = nullptr;    // the monitor at OUT (0) and IN (1)
  int (*SimAutosave)() = nullptr;           // the monitor's step 18
  // The link, as the simulator reports a flight file: loaded (the flight state restored and the
  // page drawn), saved (the position kept and the flight state saved beside it).
  void (*SimFlightLoaded)() = nullptr;
  void (*SimFlightSaved)(const char* file) = nullptr;
};
extern FlightStateCallsRec FlightStateCalls;

}  // namespace vt
