// Stand-ins for routines the weather code calls that other areas build later. They answer from
// PendingWeatherProbe, which tests fill.
#include "Weather/PendingWeather.h"

namespace vt {

PendingWeatherProbeRec PendingWeatherProbe;

// PENDING HOT: no holdover table yet; -1 is no holdover.
int HOT(int, int) { return -1; }
// PENDING GroundIcing: the departure's ground-icing value is 0 until the icing advisories land.
int GroundIcing() { return 0; }
// PENDING ReadAmbientWeather: AmbientCondition is left as it is.
void ReadAmbientWeather() {}

void ResetPendingWeatherState() { PendingWeatherProbe = PendingWeatherProbeRec{}; }

}  // namespace vt
