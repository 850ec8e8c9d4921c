// Stand-ins for routines the weather code calls that other areas build later. They answer from
// PendingWeatherProbe, which tests fill.
#include "Weather/PendingWeather.h"

namespace vt {

PendingWeatherProbeRec PendingWeatherProbe;

// PENDING UpdateRunwayCondition: the runway condition of the destination is not recomputed yet.
void UpdateRunwayCondition() { PendingWeatherProbe.runwayConditionUpdates++; }

// PENDING WeatherWarnings: no hazard advisories yet; counts what the probe says.
int WeatherWarnings(const char*, int) { return PendingWeatherProbe.warnings; }

// PENDING ResetWarningCount: no warning list yet.
void ResetWarningCount() { PendingWeatherProbe.warningResets++; }

// PENDING PlannedCruiseAltitude: no plan computation yet; the probe's value (0: none).
int PlannedCruiseAltitude() { return PendingWeatherProbe.cruiseAltitude; }

// PENDING FlightPlanWaypointCount: no flight-plan reader yet; the probe's route.
int FlightPlanWaypointCount() { return PendingWeatherProbe.waypointCount; }

// PENDING GetFlightPlanWaypoint: no flight-plan reader yet; the probe's route.
int GetFlightPlanWaypoint(int index, RouteWaypointView* out) {
  if (!out || index < 0 || index >= PendingWeatherProbe.waypointCount || index >= kPendingRouteWaypoints) return 0;
  *out = PendingWeatherProbe.waypoint[index];
  return 1;
}

void ResetPendingWeatherState() { PendingWeatherProbe = PendingWeatherProbeRec{}; }

}  // namespace vt
