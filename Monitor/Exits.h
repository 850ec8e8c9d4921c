// The aircraft's doors, cabin signs and the ground-service add-on's counts. The exit model reads
// which exits are open (the simulator's exit, canopy, wing-fold and tail-hook variables, or the
// aircraft interface's exit bits), sums them by the load map's passenger, cargo and other exit maps
// (LoadMap.PaxExits, CargoExits, OtherExits), and carries out exit commands one exit at a time
// through the simulator's exit events. TB and TS toggle the seat-belt and no-smoking signs; the GSX
// routines hand the passenger, pilot and crew counts to the add-on.
#pragma once
#include <cstdint>

#include "SimLink/CockpitSignals.h"  // CabinSignSwitches
#include "WorldData/PeopleAboard.h"

namespace vt {

// ExitState slots.
constexpr int kExitSlots = 20;
constexpr int kExitOpenSlots = 7;     // 0..6: canopy, exits 0..3, wing fold, tail hook
constexpr int kNoExitSlot = 7;        // 7 and 8 are always 0
constexpr int kSlotExitMapsValid = 9;
constexpr int kSlotUseInterface = 10;  // the aircraft interface carries out exit commands itself
constexpr int kSlotAnyOpen = 11;
constexpr int kSlotPaxOpen = 12;
constexpr int kSlotCargoOpen = 13;
constexpr int kSlotOtherOpen = 14;
constexpr int kSlotPaxValid = 15;
constexpr int kSlotCargoValid = 16;
constexpr int kSlotOtherValid = 17;
constexpr int kSlotCloseValue = 18;
constexpr int kSlotTicks = 19;  // panel updates since the current exit operation began
extern int32_t ExitState[kExitSlots];

// Exit classes, and the controllable bits of each.
constexpr int kExitPax = 0;
constexpr int kExitCargo = 1;
constexpr int kExitOther = 2;
constexpr int kMayClose = 1;
constexpr int kMayOpen = 2;

constexpr int kExitListPlaces = 6;   // four processed, two spare
// An empty place of the list. The log shows it as 6, the tail hook's slot, which is why the list
// keeps another mark: a tail hook in the list is worked like any other exit.
constexpr int kEmptyPlace = -1;
constexpr int kEmptyPlaceShown = 6;
struct ExitCommandRec {
  int32_t List[kExitListPlaces] = {kEmptyPlace, kEmptyPlace, kEmptyPlace, kEmptyPlace, kEmptyPlace, kEmptyPlace};
  int32_t Target = -1;            // TheCommandForExits: 1 open, 0 close, -1 idle
  int32_t BeingProcessed = -1;    // ExitBeingProcessed: the slot whose event was sent last
  int32_t SpeedSeconds = 0;       // ExitSpeedSeconds
  int32_t OpenValue = 1;          // the aircraft's open value
  int32_t Controllable[3] = {3, 3, 3};  // by class; a negative map value clears the class
  int32_t LogRequested = 0;       // the diagnostic block is written at the next LogExits
  // The UseInterfaceForExitCommands value that hands a command to an aircraft interface that opens
  // and closes the doors itself (set by its exit profile); 0 when the interface has no such command.
  int32_t InterfacePending = 0;
};
extern ExitCommandRec ExitCommand;

// Seconds an exit operation may take before the checks report it failed (the load map's
// EXIT_SPEED_SECONDS, 4 by default).
int MaxSecondsForExitProcessing();
// The controllable bits of a class in force (0 when its map was given negative).
int ExitControllable(int exitClass);
// 1 when the aircraft's exits are inoperative.
int ExitsInop();
// 1 when the aircraft's exits are modelled (a passenger or cargo exit mapped).
int ExitMapsValid();

void ResetExitMapping();
// Reads the open state of every exit slot and the class sums. 1 when the aircraft interface
// supplied the exit bits, else 0.
int ReadExitStates();
// Starts an exit command for the classes asked (1 open, 0 close). Returns 1.
int CAE(int passenger, int cargo, int other, int value, int caller);
// Advances the pending command by at most one exit: 0 idle or waiting, else 1.
int EC();
// The monitor's step of a pending command on each update: counts the ticks and runs EC when the
// exit's time is up or the crew line that accompanies it is past its half.
void StepExitCommand();
// Writes the exit diagnostic block when it has been asked for.
void LogExits(int caller);
void RequestExitLog();

// ---- cabin signs --------------------------------------------------------------------------------
// CabinSignSwitches (SimLink/CockpitSignals.h): the own switches TB and TS toggle.
void TB(int caller);
void TS(int caller);

// ---- the ground-service add-on ------------------------------------------------------------------
// 1 from start until the first load is prepared or the first IN.
extern int GsxStartupMark;
void SetGsxPaxCount(int count);
void SetGsxCrewCounts(int pilots, int crew, int force);
// CurrentFlightPaxAndCrew, CockpitCrew: WorldData/PeopleAboard.h.
void ResetGsxState();
// 1 when the aircraft asks for no passenger or crew counts to be handed to the add-on.
int NoCrewPaxReports();

void ResetExitsState();

}  // namespace vt
