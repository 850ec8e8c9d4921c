// The flight's plan and weather with the simulator: the flight's plan file handed to the simulator,
// and the weather's side of the link (the simulator's weather observation applied).
#pragma once

namespace vt {

// Hands the flight's plan file (FlightPlan.Path) to the simulator. 1 when the load was asked for,
// 0 when not (no connection, a path of 10 characters or less, or the call was refused).
int LoadSimFlightPlan();

// Fills WeatherLinkCalls (SimLink/LinkEventCalls.h): at the module's start and from
// ResetWeatherSourcesState.
void FillWeatherLinkCalls();

}  // namespace vt
