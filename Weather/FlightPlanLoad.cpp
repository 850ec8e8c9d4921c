// Adopting a changed plan, the plan message's lines and the planned fuel parts (FlightPlanLoad.h).
#include "Weather/FlightPlanLoad.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Copies the header and remaining waypoints of ChangedPlan into FlightPlan, words the message
// about changed minutes and fuel, and sums the fuel parts in PlannedFlight. The functions do not
// call each other and work on those shared records, so ChangedPlan has to be filled before the
// splice and the fuel figures before the sum.
int SimPlanLoaded = 0;

int PlanChangeLines(int minutesBefore, int minutesAfter, int tenthOf, int fuelBefore, int fuelAfter, int stage,
                    char line1[kPlanMessageLineSize], char line2[kPlanMessageLineSize]) {
  line1[0] = line2[0] = 0;
  int revision = 0;
  // The division drops the remainder: with tenthOf 95 the limit is 9, so a move of 9 minutes gives
  // no line and one of 10 does.
  if (minutesBefore > 0 && std::abs(minutesAfter - minutesBefore) > tenthOf / 10) {
    std::snprintf(line1, kPlanMessageLineSize, "%s", "BLOCK TIME REVISION MAY BE NEEDED.");
    revision = 1;
  }
  if (fuelBefore > 0 && fuelAfter > fuelBefore) {
    // The fuel line moves up when there is no block-time line, so line2 is never filled while
    // line1 is empty.
    char* line = line1[0] == 0 ? line1 : line2;
    std::snprintf(line, kPlanMessageLineSize, "%s",
                  stage < 2 ? "FUEL REQUIREMENTS ARE ADJUSTED." : "FUEL REQUIREMENTS APPEAR GREATER.");
  }
  return revision;
}

int PlannedFuelPartsTotal() {
  const PlannedFlightRec& p = PlannedFlight;
  const int own = AircraftConfig.FUELRESERVE > 0 ? AircraftConfig.FUELRESERVE : 0;
  // These are the parts EF adds up to its r9, before the cap by weights, so the sum can exceed the
  // total EF returned.
  return p.TripFuel + p.TaxiFuel + p.AlternateFuel + p.ReserveFuel + p.HoldingFuel + p.AdjustedFuel + own;
}

int AdoptChangedPlan(int start) {
  FlightPlanRec& p = FlightPlan;
  const ChangedPlanRec& c = ChangedPlan;
  p.CruisingAltitude = c.CruisingAltitude;
  scpy(p.DepartureId, kPlanIdSize, c.DepartureId);
  p.DepartureLatitude = c.DepartureLatitude;
  p.DepartureLongitude = c.DepartureLongitude;
  scpy(p.DestinationId, kPlanIdSize, c.DestinationId);
  p.DestinationLatitude = c.DestinationLatitude;
  p.DestinationLongitude = c.DestinationLongitude;
  p.RouteType = c.RouteType;
  p.Type = c.Type;
  if (start < 0) start = 0;
  // Slot 0 is kept, and so are the slots before the previous waypoint: with PreviousWaypoint 5 the
  // new waypoints go to slots 5, 6 and on.
  int k = p.PreviousWaypoint > 1 ? p.PreviousWaypoint : 1;
  int i = start;
  for (; i < c.WaypointCount && i < kPlanWaypoints && k < kPlanWaypoints; ++i, ++k) {
    const PlanWaypoint& from = c.Waypoint[i];
    PlanWaypoint& to = p.Waypoint[k];
    scpy(to.Name, sizeof to.Name, from.Name);
    scpy(to.Type, sizeof to.Type, from.Type);
    to.Latitude = from.Latitude;
    to.Longitude = from.Longitude;
    scpy(to.Frequency, sizeof to.Frequency, from.Frequency);
    scpy(to.Region, sizeof to.Region, from.Region);
    scpy(to.Airway, sizeof to.Airway, from.Airway);
    scpy(to.Ident, sizeof to.Ident, from.Ident);
    // Clears the altitude that the slot's former waypoint may have left.
    to.Altitude = 0;
  }
  const int left = c.WaypointCount - i;
  if (left > 0)
    LogFormat("The plan holds %d waypoints: %d waypoints of the new PLN file from %s on were left out.", kPlanWaypoints,
              left, c.Waypoint[i < kPlanWaypoints ? i : kPlanWaypoints - 1].Name);
  // k is one past the last slot written, so old waypoints beyond it drop out of the plan.
  p.WaypointCount = k;
  return 1;
}

void ResetFlightPlanLoadState() { SimPlanLoaded = 0; }

}  // namespace vt
