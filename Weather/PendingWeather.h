// Routines of other areas that the weather code calls before their owners build them. The
// stand-ins in Weather/PendingWeather.cpp go when the owners define them (the owner then removes
// the stand-in and, where the declaration moves to the owner's header, this line too).
#pragma once

namespace vt {

// Flight planning: the planned cruise altitude of the current flight in feet (0 when none).
int PlannedCruiseAltitude();

// The loaded flight plan's waypoints as the route weather points read them.
struct RouteWaypointView {
  char name[32];
  char type;         // 'A' airport, else another kind of waypoint
  double latitude;   // degrees
  double longitude;
  int altitude;      // planned altitude at the waypoint, feet
};
// Flight-plan reader: the number of waypoints of the loaded plan (0 when none is loaded).
int FlightPlanWaypointCount();
// Flight-plan reader: waypoint index (0 = departure) into out. 1, or 0 for a bad index.
int GetFlightPlanWaypoint(int index, RouteWaypointView* out);


// What the stand-ins answer and saw (tests fill and read it; it goes with the stand-ins).
constexpr int kPendingRouteWaypoints = 16;
struct PendingWeatherProbeRec {
  int waypointCount = 0;
  RouteWaypointView waypoint[kPendingRouteWaypoints] = {};
  int cruiseAltitude = 0;
};
extern PendingWeatherProbeRec PendingWeatherProbe;
void ResetPendingWeatherState();

}  // namespace vt
