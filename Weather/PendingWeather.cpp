// Stand-ins for routines the weather code calls that other areas build later. They answer from
// PendingWeatherProbe, which tests fill.
#include "Weather/PendingWeather.h"

namespace vt {

PendingWeatherProbeRec PendingWeatherProbe;


// PENDING WeatherWarnings: no hazard advisories yet; counts what the probe says.
int WeatherWarnings(const char*, int) { return PendingWeatherProbe.warnings; }

// PENDING ResetWarningCount: no warning list yet.
void ResetWarningCount() { PendingWeatherProbe.warningResets++; }

void ResetPendingWeatherState() { PendingWeatherProbe = PendingWeatherProbeRec{}; }

}  // namespace vt
