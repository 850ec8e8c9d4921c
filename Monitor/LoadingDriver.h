// The loading and unloading driver: on every monitor update it moves the leg's manifest into the
// aircraft one unit at a time, with pauses drawn per unit, through the loader's increments, and
// plays the boarding and loading sounds meanwhile; after the arrival it takes the passengers off
// in the same way. The device starts a load (StartLoadRun, Device/PageModel.h) and shows it.
#pragma once
#include <cstdint>

#include "Cabin/Manifest.h"

namespace vt {

constexpr int kLoadSequencePreparing = 3;
constexpr int kLoadSequenceComplete = 4;
constexpr int kLoadIdleLimit = 201;

struct LoadRunRec {
  int32_t Prepared = 0;
  int32_t Sequence = 0;
  int32_t Remaining[kManifestLines] = {};  // units still to load, by manifest line
  int32_t ItemTotal = 0;
  int32_t PassengerCount = 0;
  int32_t CargoWeight = 0;    // pounds of the cargo and fixed lines
  int32_t Preload = 0;        // pounds put aboard at once before the item-by-item part
  int32_t LoadedWeight = 0;   // pounds taken so far, the preload included
  int32_t TakenCargo = 0;     // pounds of cargo units taken (the preload covers the first of them)
  int32_t LoadedItems = 0;
  int32_t Boarded = 0;
  int32_t Cursor = 0;
  int32_t Countdown = 0;      // updates to the next unit
  int32_t Drawn = 0;          // the countdown as drawn (its half plays a boarding sound)
  int32_t PendingWeight = 0;  // the unit handed to the loader when the countdown ends
  int32_t PendingKind = 0;
  int32_t HavePending = 0;
  int32_t PaxTurn = 0;        // the cargo is in: the passengers board
  int32_t HalfMark = 0;
  int32_t HalfRepeat = 0;
  int32_t PairFirst = 1;      // the next passenger is the first of a pair
  int32_t PairRandom = 0;
  int32_t FirstPair = 0;      // the first pair is under way (the crew's first announcement)
  int32_t Ambient = 0;
  int32_t GateSound = 0;      // the looping gate sound plays
  int32_t BoardingComplete = 0;
};
extern LoadRunRec LoadRun;

// What page 62 keeps of a load it stopped: the next run starts from it.
struct SavedLoadRec {
  int32_t Saved = 0;
  int32_t Boarded = 0;
  int32_t LoadedItems = 0;
  int32_t LoadedWeight = 0;
};
extern SavedLoadRec SavedLoad;

struct UnloadRunRec {
  int32_t Active = 0;
  int32_t Started = 0;
  int32_t Countdown = 0;
  int32_t Disembarked = 0;
  int32_t Disembarking = 0;    // the passengers leave one by one
  int32_t DisembarkedMark = 0; // every passenger of the run is off
  int32_t Ambient = 0;
  int32_t StayAboard = 0;      // passengers who stay aboard at a transit stop
  int32_t PairFirst = 1;
  int32_t PairRandom = 0;
};
extern UnloadRunRec UnloadRun;

// One update of loading and unloading (the monitor's step 42).
void LoadingDriver();
// 1 while a load run is active and not complete.
int LoadingInProgress();
// Hands LoadingInProgress to the aircraft tables (AircraftLoading, WorldData/LoadingState.h); the FDR
// gauge's pre-initialize and ResetLoadingDriverState call it.
void FillAircraftLoadingCalls();
// Ends the load run and forgets its preparation (the next start prepares again).
void EndLoadRun();
// The updates to the next cargo unit of this weight, and the passengers' interval for a count.
int CargoCountdown(int unitPounds);
int PassengerInterval(int passengers);
// 1 when loading is instant: the pilot's profile asks for no item-by-item load.
int InstantLoading();

void ResetLoadingDriverState();

}  // namespace vt
