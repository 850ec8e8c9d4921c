// Bringing a simulator flight plan into the flight: the first plan of a flight is read and the
// flight planned anew over it; a plan the simulator activates later (the pilot changed the route)
// is checked against the loaded one and spliced onto the part already flown. Either way the
// release is rewritten and copied to the kneeboard and dispatch tells the pilot. The temporary
// plan ("TEMP", a direct route when no plan is loaded) is prepared here too, for the gauges and
// for the administrator's dispatch.
#pragma once

namespace vt {

// 1 once a plan the simulator named was loaded into the flight (the link's automatic load or the
// device's load of the pending plan): no .PLN file is read for the flight after it. Cleared at IN.
extern int SimPlanLoaded;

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

// Splices ChangedPlan from its index start onto FlightPlan: header fields taken, the waypoints
// written from slot max(previous waypoint, 1) upwards, at most up to slot 255 (the waypoints left
// out are logged). 1.
int AdoptChangedPlan(int start);

// The direct leg of a two-point route: its distance and course and the flight minutes of the block
// (LegPlan of Selection/FlightSelection.h).
void PlanDirectLeg(int blockMinutes);

// The seven fuel parts of the planned flight added up (trip, taxi, alternate, reserve, holding,
// adjusted and the aircraft's own reserve), pounds.
int PlannedFuelPartsTotal();

// The two lines of the plan message: the block-time line when the minutes moved by more than
// tenthOf / 10 (before above 0), the fuel line when the fuel grew (fuelBefore above 0): "ADJUSTED"
// before stage 2, else "APPEAR GREATER", in the first line left empty. 1 when the block-time line
// was given (the revision flag is then due), else 0.
constexpr int kPlanMessageLineSize = 40;
int PlanChangeLines(int minutesBefore, int minutesAfter, int tenthOf, int fuelBefore, int fuelAfter, int stage,
                    char line1[kPlanMessageLineSize], char line2[kPlanMessageLineSize]);

// Clears SimPlanLoaded, for tests (the plan records have ResetFlightPlanFileState).
void ResetFlightPlanLoadState();

}  // namespace vt
