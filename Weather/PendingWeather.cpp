// Stand-ins for routines the weather code calls that other areas build later. They answer from
// PendingWeatherProbe, which tests fill.
#include "Weather/PendingWeather.h"

namespace vt {

PendingWeatherProbeRec PendingWeatherProbe;


void ResetPendingWeatherState() { PendingWeatherProbe = PendingWeatherProbeRec{}; }

}  // namespace vt
