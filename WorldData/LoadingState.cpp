// The monitor's loading run as the aircraft tables see it (LoadingState.h).
#include "WorldData/LoadingState.h"

namespace vt {

AircraftLoadingCalls AircraftLoading;

int AircraftLoadingInProgress() { return AircraftLoading.LoadingInProgress ? AircraftLoading.LoadingInProgress() : 0; }

}  // namespace vt
