// Loading a simulator flight plan into the flight and the temporary plan (FlightPlanLoading.h).
#include "Selection/FlightPlanLoading.h"

#include <cstring>

#include "Foundation/MessagePosting.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "Papers/Kneeboard.h"
#include "Papers/ReleaseFiles.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"
#include "Weather/FuelEstimate.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/PreflightRecord.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// The weather mode of the planning: the METAR source of the profile. Above 3 no route weather is
// gathered; any mode but 0 plans with winds.
int WeatherMode() { return ProfileSettings.MetarSource; }

// The planned block fuel as the flight holds it, pounds.
int PlannedBlockFuel() { return PlannedFlight.TotalFuel; }

// The block revision mark is only set here, when PlanChangeLines reports a change that needs it,
// and a later message without one doesn't clear it.
void PostPlanMessage(const char* heading, int minutesBefore, int minutesAfter, int tenthOf, int fuelBefore,
                     int fuelAfter) {
  char line1[kPlanMessageLineSize], line2[kPlanMessageLineSize];
  if (PlanChangeLines(minutesBefore, minutesAfter, tenthOf, fuelBefore, fuelAfter, FlightStage, line1, line2))
    RoutePlan.BlockRevisionNeeded = 1;
  PostDispatchMessage(0, heading, line1, line2, 0, 0, 1);
}

// The release is written first, so that the kneeboard copy is made from the new text under the
// same label.
void RewriteRelease(const char* label) {
  WriteRelease(AirlineCode, kReleaseFinal, label, CurrentFlight.Leg, 0);
  CopyReleaseToKneeboard(AirlineCode, 5, label);
}

int LoadFirstPlan(const char* path) {
  const int fuelBefore = PlannedBlockFuel();
  // A failed read returns before the pending path is emptied, so the same plan can be tried again.
  if (ReadFlightPlan(path, CurrentFlight.Leg) < 0) return 0;
  const int minutesBefore = PlannedFlight.BlockMinutes;
  // Planning overwrites the block minutes and the total fuel, which is why both old figures are
  // saved before this call.
  PrepareTempPlan(1);
  RewriteRelease("PLN Loaded");
  const int minutesAfter = PlannedFlight.BlockMinutes;
  PostPlanMessage("PLN DATA HAS BEEN LOADED", minutesBefore, minutesAfter, minutesBefore, fuelBefore,
                  PlannedBlockFuel());
  FlightPlan.PendingPath[0] = 0;
  return 1;
}

int LoadChangedPlan(const char* path) {
  const int fuelBefore = PlannedBlockFuel();
  // The place in the old plan is saved before the new file is read, and is written back once the
  // new waypoints are in.
  const int previous = FlightPlan.PreviousWaypoint;
  const double previousLat = FlightPlan.PreviousLatitude, previousLon = FlightPlan.PreviousLongitude;
  const int start = ReadChangedFlightPlan(path);
  // The pending path is emptied before the tests, so a refused plan isn't offered again.
  FlightPlan.PendingPath[0] = 0;
  if (start == -1) {
    LogMessage("### A previous waypoint ID could not be found in the new PLN file.  The VCDU PLN will not be changed.");
    return 0;
  }
  // The departure has to stay the same, while the new destination may be the loaded one or the
  // flight's alternate, which lets a diversion through.
  if (std::strcmp(ChangedPlan.DepartureId, FlightPlan.DepartureId) != 0 ||
      (std::strcmp(ChangedPlan.DestinationId, FlightPlan.DestinationId) != 0 &&
       std::strcmp(ChangedPlan.DestinationId, CurrentFlight.Alt) != 0)) {
    LogMessage("### There was a mismatch in either the Departure, or the Destination/Alternate IDs.  The VCDU PLN will "
               "not be changed.");
    return 0;
  }
  // The lower bound of 1 spares waypoint 0, the departure: previous 4 passes 4, previous 0 passes
  // 1.
  ClearPlanWaypoints(previous > 1 ? previous : 1);
  AdoptChangedPlan(start);
  FlightPlan.PreviousWaypoint = previous;
  FlightPlan.PreviousLatitude = previousLat;
  FlightPlan.PreviousLongitude = previousLon;
  scpy(FlightPlan.Path, kPlanTextSize, path);
  SetPlnName(path);

  AcquireMetars();
  int fuel = FlightOffText[0] == 0 ? kPlanNewFuel : 0;  // airborne, the fuel on board is kept
  const int minutes = CP(&fuel);
  // The old minutes are taken before the new ones replace them, because the message compares the
  // two. The release is written after the store and so shows the new minutes.
  const int stored = PlannedFlight.BlockMinutes;
  PlannedFlight.BlockMinutes = minutes;
  RewriteRelease("PLN Reloaded");
  PostPlanMessage("PLN DATA HAS BEEN UPDATED", stored, minutes, minutes, fuelBefore, PlannedFuelPartsTotal());
  return 1;
}

}  // namespace

int LoadPln(const char* path) {
  // The path may be the pending path itself, which the load empties.
  char file[kPlanTextSize];
  // A null path becomes an empty name here, so neither loader has to deal with null.
  scpy(file, sizeof file, path ? path : "");
  return FlightPlan.Loaded == 0 ? LoadFirstPlan(file) : LoadChangedPlan(file);
}

void PlanDirectLeg(int blockMinutes) {
  const int dep = FindAirport(CurrentFlight.Dep);
  const int dest = FindAirport(CurrentFlight.Dest);
  // An unknown airport at either end leaves the earlier LegPlan as it was.
  if (dep < 0 || dest < 0) return;
  LegPlan.Distance = DistanceAndBearing(AirportTable.Lat[dep], AirportTable.Lon[dep], AirportTable.Lat[dest],
                                        AirportTable.Lon[dest], 0.0);
  // DistanceAndBearing leaves the course in LastBearing, so it has to be read before another
  // distance is computed.
  LegPlan.Course = static_cast<int>(LastBearing);
  const int flying = blockMinutes - RoutePlan.GroundMinTotal;
  // Ground time is taken off the block: 90 minutes with 20 on the ground leave 70. If the ground
  // time would use up the whole block, as with 15 and 20, the full 15 are kept.
  LegPlan.Minutes = flying > 0 ? flying : blockMinutes;
}

int PrepareTempPlan(int replan, int preferredAltitude) {
  // 1. The destination.
  const int dest = FindAirport(CurrentFlight.Dest);
  if (dest < 0) return -1;
  CurrentFlight.DestIdx = dest;
  // 2. The route.
  int altitude = preferredAltitude > 0 ? preferredAltitude : PreflightFile.Altitude;
  // Holds when the caller or the preflight file named an altitude. Only then is a loaded plan's
  // own cruising altitude replaced; the aircraft's default serves just the direct route.
  const bool preflight = altitude > 0;
  if (!preflight) altitude = AircraftConfig.CRUISEALT;
  if (FlightPlan.Loaded == 0) {
    if (SetupRoute("TEMP", CurrentFlight.Dep, CurrentFlight.Dest, altitude) < 0) return -1;
  } else if (preflight) {
    FlightPlan.CruisingAltitude = FlightPlan.CruisingAltitude2 = altitude;
  }
  // 3. The weather of the route.
  if (WeatherMode() <= 3) AcquireMetars();
  if (WeatherMode() != 0) RoutePlan.WindsCalculated = 1;
  // 4. The planning rates.
  RoutePlanRec& r = RoutePlan;
  const AircraftConfigRec& ac = AircraftConfig;
  // Only rates still at zero are filled, so values set earlier hold for this first calculation.
  if (r.ClimbRate == 0) r.ClimbRate = ac.CLIMBFPM;
  if (r.ClimbSpeed == 0) r.ClimbSpeed = ac.CLIMBSPEED;
  if (r.CruiseSpeed == 0) r.CruiseSpeed = ac.CRUISESPEED;
  if (r.DescentSpeed == 0) r.DescentSpeed = ac.DESCENTSPEED;
  // 5. The block minutes and the destination's figures.
  int fuel = kPlanNewFuel;
  // The block minutes have to be computed before NewDes, which takes them as an argument.
  PlannedFlight.BlockMinutes = CP(&fuel);
  const int cruise = FlightPlan.CruisingAltitude > 0 ? FlightPlan.CruisingAltitude : altitude;
  if (NewDes(-3, CurrentFlight.Payload, PlannedFlight.BlockMinutes, cruise, CurrentFlight.Dep, CurrentFlight.Dest) < 0)
    return -1;
  // 6. The block fuel.
  PlannedFlight.TotalFuel = PlannedFuelPartsTotal();
  // 7. The departure point takes the first leg's wind; the route distance.
  r.WindDirection[0] = r.WindDirection[1];
  r.WindSpeed[0] = r.WindSpeed[1];
  r.WindTemperature[0] = r.WindTemperature[1];
  // The count is cut to the array size before the legs are summed. With fewer than two points the
  // distance stays 0.
  const int points = FlightPlan.WaypointCount < kPlanWaypoints ? FlightPlan.WaypointCount : kPlanWaypoints;
  double distance = 0;
  for (int i = 1; i < points; ++i) {
    const PlanWaypoint& a = FlightPlan.Waypoint[i - 1];
    const PlanWaypoint& b = FlightPlan.Waypoint[i];
    distance += GreatCircle(nullptr, a.Latitude, a.Longitude, b.Latitude, b.Longitude);
  }
  r.RouteDistance = static_cast<int>(distance);
  // 8. A route of waypoints is planned again at the aircraft's rates; a direct one as its leg.
  if (points > 2) {
    // Here the rates are replaced whatever they were, unlike in step 4, so that the second
    // calculation runs on the aircraft's own figures.
    r.ClimbRate = ac.CLIMBFPM;
    r.ClimbSpeed = ac.CLIMBSPEED;
    r.CruiseSpeed = ac.CRUISESPEED;
    r.DescentSpeed = ac.DESCENTSPEED;
    if (replan) {
      // Passing 0 instead of kPlanNewFuel keeps the fuel, as the airborne reload does, and just
      // the minutes are computed again. TotalFuel stays as step 6 set it.
      int kept = 0;
      PlannedFlight.BlockMinutes = CP(&kept);
    }
    r.PlannedBlockFuel = PlannedFuelPartsTotal();
  } else {
    PlanDirectLeg(PlannedFlight.BlockMinutes);
  }
  return 1;
}

}  // namespace vt
