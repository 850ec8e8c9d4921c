// Bringing a simulator flight plan into the flight: the first plan of a flight is read and the
// flight planned anew over it; a plan the simulator activates later (the pilot changed the route)
// is checked against the loaded one and spliced onto the part already flown. Either way the
// release is rewritten and copied to the kneeboard and dispatch tells the pilot. The temporary
// plan ("TEMP", a direct route when no plan is loaded) is prepared here too, for the gauges and
// for the administrator's dispatch. The splice, the message lines and the fuel sum are flight
// planning's (Weather/FlightPlanLoad.h).
#pragma once

namespace vt {

// Loads the plan file: the first plan of the flight while none is loaded, else a changed plan.
// 1 when a plan was loaded or a change adopted; 0 when the file cannot be read or the change is
// refused (a refused change leaves the plan, the planning and the release untouched). The pending
// plan path is emptied on return, except when a first plan cannot be opened.
int LoadPln(const char* path);
// Plans the current flight: over the loaded plan, or without one over the direct route "TEMP" at
// the preferred altitude (preferredAltitude when above 0, else the preflight altitude when set,
// else the aircraft's cruise altitude). replan: with more than two waypoints the block minutes are
// computed again at the aircraft's rates. 1, or -1 when the destination airport is unknown or the
// destination computation fails. The block minutes are PlannedFlight.BlockMinutes afterwards.
int PrepareTempPlan(int replan, int preferredAltitude = 0);
// The direct leg of a two-point route: its distance and course and the flight minutes of the block
// (LegPlan of Selection/FlightSelection.h).
void PlanDirectLeg(int blockMinutes);

}  // namespace vt
