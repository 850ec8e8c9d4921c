// The estimate to the destination and the pending destination change (DestinationEstimate.h).
#include "Monitor/DestinationEstimate.h"

#include <cstring>

#include "Foundation/DateTime.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/AirPhases.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/Notams.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Estimates the distance, time and fuel left to the destination and carries out one pending change
// of destination. UpdateDestinationEstimate rebuilds its record from empty on each call: distance
// along the plan or direct, minutes from the GPS or from distance and speed, then fuel and range
// from those. RequestDestinationChange just stores the wish; ApplyDestinationChange writes it into
// CurrentFlight, whose Dest the next estimate looks up. An early return in the estimate leaves
// Known at 0, so a reader must test Known before using minutes, fuel or range.
DestinationEstimateRec DestinationEstimate;
int DirectRouting = 0;
DestinationChangeRec DestinationChange;

namespace {

// The loaded plan leads to the flight's destination (a plan that ends elsewhere, say after a
// diversion, is no way there).
bool PlanLeadsToDestination() {
  const FlightPlanRec& p = FlightPlan;
  return p.Loaded != 0 && p.WaypointCount >= 2 && std::strcmp(p.DestinationId, CurrentFlight.Dest) == 0;
}

// NM from the aircraft to the waypoint after the previous one, then along the plan to its end.
int AlongPlanNm(double lat, double lon) {
  const FlightPlanRec& p = FlightPlan;
  const int count = p.WaypointCount < kPlanWaypoints ? p.WaypointCount : kPlanWaypoints;
  // The first leg runs from the aircraft itself, so the leg already begun is not counted in full.
  // With PreviousWaypoint 2 and five waypoints the sum is aircraft to 3, then 3 to 4. The clamps
  // keep next between 1 and the last entry, which relies on the two waypoints
  // PlanLeadsToDestination asks for.
  int next = p.PreviousWaypoint + 1;
  if (next < 1) next = 1;
  if (next > count - 1) next = count - 1;
  double nm = GreatCircle(nullptr, lat, lon, p.Waypoint[next].Latitude, p.Waypoint[next].Longitude);
  for (int i = next + 1; i < count; ++i)
    nm += GreatCircle(nullptr, p.Waypoint[i - 1].Latitude, p.Waypoint[i - 1].Longitude, p.Waypoint[i].Latitude,
                      p.Waypoint[i].Longitude);
  return static_cast<int>(nm);
}

}  // namespace

double TotalFuelFlow() {
  if (SimStateRecord.EstimatedFuelFlow > 0.0) return SimStateRecord.EstimatedFuelFlow;
  double flow = 0;
  for (double engine : SimStateRecord.EngineFuelFlowPph) flow += engine > 0.0 ? engine : 0.0;
  return flow;
}

void RequestDestinationChange(const char* destination, const char* alternate) {
  DestinationChangeRec& c = DestinationChange;
  scpy(c.Destination, sizeof c.Destination, destination ? destination : "");
  scpy(c.Alternate, sizeof c.Alternate, alternate ? alternate : "");
  c.Set = 1;
}

void ApplyDestinationChange() {
  DestinationChangeRec& c = DestinationChange;
  if (!c.Set) return;
  CurrentFlightRec& f = CurrentFlight;
  // Compared before Dest is overwritten below; afterwards the two codes would be equal and the old
  // stand would stay.
  const bool moved = c.Destination[0] != 0 && std::strcmp(f.Dest, c.Destination) != 0;
  if (c.Destination[0] != 0) {
    scpy(f.Dest, sizeof f.Dest, c.Destination);
    f.DestIdx = FindAirport(f.Dest);
  }
  // An empty alternate is copied too and clears the old one, whereas an empty destination keeps
  // the present one.
  scpy(f.Alt, sizeof f.Alt, c.Alternate);
  PlannedFlight.AlternateIndex = f.Alt[0] != 0 ? FindAirport(f.Alt) : -1;
  if (moved) {
    // The stand assigned at the old destination is none at the new one.
    f.Gate = -1;
    f.GateIndex = -1;
    if (AirlineConfig.ASSIGNGATES != 0 && f.DestIdx >= 0) LoadParkingSpots(f.Dest, 0);
    if (AirPhaseWatch.TransitionLevel[0] != 0)
      TransitionLevelText(f.Dest, AirPhaseWatch.TransitionLevel, sizeof AirPhaseWatch.TransitionLevel);
  }
  c = DestinationChangeRec{};
}

void UpdateDestinationEstimate() {
  DestinationEstimateRec& e = DestinationEstimate;
  e = DestinationEstimateRec{};
  GpsFlightPlanActive();
  const int dest = FindAirport(CurrentFlight.Dest);
  if (dest < 0) return;
  const double lat = FlightSensors.latitude, lon = FlightSensors.longitude;
  e.DirectNm = DistanceAndBearing(lat, lon, AirportTable.Lat[dest], AirportTable.Lon[dest], 0.0);
  const bool plan = DirectRouting == 0 && PlanLeadsToDestination();
  e.RemainingNm = plan ? AlongPlanNm(lat, lon) : e.DirectNm;
  e.AlongPlan = plan ? 1 : 0;
  const double gs = FlightSensors.groundSpeed;
  // The distances above stay filled in at low speed; leaving here also keeps a zero gs out of the
  // division below.
  if (gs < kEstimateMinimumKnots) return;
  // The GPS time to go, through the panel reader: the state record keeps only a flag of it.
  const double ete = GpsPlanFlags.Plan ? AvarReal("(A:GPS ETE,seconds)") : 0.0;
  if (ete > 0.0) {
    e.FromGps = 1;
    e.AlongPlan = 1;
    e.RemainingMinutes = static_cast<int>(ete / 60.0);
  } else {
    e.RemainingMinutes = static_cast<int>(e.RemainingNm * 60.0 / gs);
  }
  e.Known = 1;
  const int actual = FlightOutText[0] != 0 ? MinutesSinceOut : 0;
  e.EstimatedIn = actual + e.RemainingMinutes;
  const double flow = TotalFuelFlow();
  const int aboard = FuelOnBoardPounds();
  // With 12000 pounds aboard, 6000 an hour and 20 minutes to go, 10000 remain, and at 450 knots
  // the range is 900 NM. The arrival figure goes negative when the burn exceeds the fuel.
  e.FuelAtArrival = static_cast<int>(aboard - flow * e.RemainingMinutes / 60.0);
  e.RangeNm = flow > 0.0 ? static_cast<int>(aboard / flow * gs) : -1;
}

void ResetDestinationEstimateState() {
  DestinationEstimate = DestinationEstimateRec{};
  DirectRouting = 0;
  DestinationChange = DestinationChangeRec{};
}

}  // namespace vt
