// Page 16 "Flight Plan" (the PLN key): whether a simulator flight plan is loaded for the flight, its
// cruise altitude, loading a pending plan, handing the plan to the aircraft's own flight plan,
// changing the cruise altitude (page 77, Device/CommunicationsPages.h); and its sub-page 17
// "Waypoints", the loaded plan's waypoints a screenful at a time.
#pragma once

namespace vt {

constexpr int kPageFlightPlanView = 16;
constexpr int kPageWaypoints = 17;
constexpr int kPlanStatusSize = 32;
constexpr int kWaypointRows = 10;  // waypoints on one screen of page 17

// The plan status text of row 5 ("Flight Plan Loaded", "Flight Plan Error", ...), "" when none.
extern char PlanStatusText[kPlanStatusSize];
// The page page 17's <RETURN goes back to.
extern int WaypointReturnPage;

// 1 when the flight has a plan: the plan's loaded flag or a waypoint count other than -1.
int FlightPlanLoaded();

// Draws page 16 or 17; 1 when the page is one of them.
int DrawFlightPlanPage(int page);
// Acts on a code bound on page 16 or 17; 1 when the page is one of them.
int FlightPlanPageCode(int page, int code);

void ResetFlightPlanPageState();

}  // namespace vt
