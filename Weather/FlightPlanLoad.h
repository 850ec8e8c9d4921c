// Flight planning's part of bringing a simulator flight plan into the flight (the loading itself
// and the temporary plan: Selection/FlightPlanLoading.h): the splice of a changed plan onto the
// part already flown, the lines of dispatch's plan message, the planned fuel parts' sum, and the
// mark of a plan the simulator named.
#pragma once

namespace vt {

// 1 once a plan the simulator named was loaded into the flight (the link's automatic load or the
// device's load of the pending plan): no .PLN file is read for the flight after it. Cleared at IN.
extern int SimPlanLoaded;

// Splices ChangedPlan from its index start onto FlightPlan: header fields taken, the waypoints
// written from slot max(previous waypoint, 1) upwards, at most up to slot 255 (the waypoints left
// out are logged). 1.
int AdoptChangedPlan(int start);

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
