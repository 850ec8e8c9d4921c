// Values and routines of the subsystems above the simulator link that the aircraft interface
// readers read and write. The owners define them; the declarations here are the owners' own (the
// reader tests include both headers, so a difference does not compile).
#pragma once
#include <cstdint>

#include "Foundation/MonitorValues.h"

namespace vt {

// ---- flight monitor -------------------------------------------------------------------------------
// The monitor's values the readers read and write (cabin model, stage, ground, engines, de-icing)
// are Foundation/MonitorValues.h.
// Takes the anti-ice switch states; 1 when it took the engine states from the interface's ENGICE.
int ReadAntiIceSwitches();
// ---- aircraft identification --------------------------------------------------------------------
// ConfiguredAircraftType: Foundation/AircraftRecord.h.
// ---- device -----------------------------------------------------------------------------------------
extern int OfflineMode;                  // 1 after the pilot chose to work offline

// ---- the exit model (Monitor/Exits.cpp) ---------------------------------------------------------
constexpr int kExitNone = 6;             // a map entry or a queue place without an exit
constexpr int kExitModeIdle = -1;        // UseInterfaceForExitCommands: exits follow the aircraft
constexpr int kExitModeNew = 0;          // newly set up
constexpr int kExitModeDoorCommand = 999;  // a door command for reader 40 is pending
constexpr int kExitModeCommandPending = 1;  // a door command for readers 19 and 20 is pending
constexpr int kNotSet = -9999;           // a profile value the profile leaves alone

// How an add-on's exits are modelled: written into the exit model by the readers that report exits.
struct InterfaceExitProfileRec {
  int32_t Map[3][4] = {{kExitNone, kExitNone, kExitNone, kExitNone},
                       {kExitNone, kExitNone, kExitNone, kExitNone},
                       {kExitNone, kExitNone, kExitNone, kExitNone}};  // passenger, cargo, other
  int32_t SlotForm = 0;        // 1: the maps name simulator exit slots (the add-on supplies no EXITS)
  int32_t Valid[3] = {1, 2, 4};
  int32_t Controllable[3] = {0, 0, 0};  // bit 1 may be closed, bit 2 may be opened
  int32_t OpenValue = kNotSet;
  int32_t CloseValue = kNotSet;
  int32_t CrewOperatesDoors = kNotSet;
  int32_t CommandMode = kNotSet;       // UseInterfaceForExitCommands after the set-up
  int32_t PendingMode = 0;             // the mode that hands this reader a door command, 0 none
  int32_t ResponseSeconds = kNotSet;   // MaxSecondsForExitProcessing
};
// Entry e (0..3) of the map of an exit class (0 passenger, 1 cargo, 2 other) in the profile's form.
int ExitMapEntry(int exitClass, int entry, int slotForm);
// Writes the profile into the exit model (maps in both forms, values, an empty command queue).
void ApplyInterfaceExitProfile(const InterfaceExitProfileRec& profile);
int ExitCommandMode();                 // UseInterfaceForExitCommands
void SetExitCommandMode(int mode);
int ExitQueueEntry(int place);         // the command queue's place 0..3: an exit index, or 6
int ExitCommandValue();                // TheCommandForExits
int ExitOpenState(int slot);           // Exits_open[slot], 0..6
int MaxSecondsForExitProcessing();

}  // namespace vt
