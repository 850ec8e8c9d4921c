// What the aircraft tables need of the monitor's loading driver, filled by the monitor when it starts
// (the FDR gauge's pre-initialize) and by its reset (ResetLoadingDriverState): 1 while a loading run
// holds the station tables (an aircraft file read then keeps them). An empty slot reads as no run.
#pragma once

namespace vt {

struct AircraftLoadingCalls {
  int (*LoadingInProgress)() = nullptr;
};
extern AircraftLoadingCalls AircraftLoading;

// AircraftLoading.LoadingInProgress(), 0 while the slot is empty.
int AircraftLoadingInProgress();

}  // namespace vt
