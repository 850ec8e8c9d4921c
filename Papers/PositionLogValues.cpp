// The values of the position log's rows and headers (Foundation/PositionLog.h): the simulator's
// readings, the flight monitor's altitude and heading, the flight, the airline's home base and the
// plan, read where their owners keep them.
#include <cmath>
#include <cstdio>

#include "Foundation/Geodesy.h"
#include "Papers/PositionLog.h"
#include "Foundation/FlightSensors.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// The airline's home base in the airport database (loaded when not in the table); -1 unknown.
int HomeBase() { return AirlineConfig.HOMEBASE[0] ? FindAirport(AirlineConfig.HOMEBASE) : -1; }

int Whole(double v) { return static_cast<int>(std::lround(v)); }

// An airport of the flight as a plan point (its position 0 when the database does not know it).
void AirportPoint(const char* icao, PositionPlanPointRec* point) {
  std::snprintf(point->Ident, sizeof point->Ident, "%s", icao);
  const int slot = icao[0] ? FindAirport(icao) : -1;
  point->Latitude = slot >= 0 ? AirportTable.Lat[slot] : 0.0;
  point->Longitude = slot >= 0 ? AirportTable.Lon[slot] : 0.0;
}

}  // namespace

void ReadPositionRow(PositionRowRec* row) {
  double zulu = 0.0;
  GetEvar("(E:ZULU TIME,seconds)", &zulu, nullptr, nullptr, 0);
  row->ZuluSeconds = static_cast<int32_t>(zulu);
  row->Latitude = AvarReal("(A:PLANE LATITUDE,degrees)");
  row->Longitude = AvarReal("(A:PLANE LONGITUDE,degrees)");
  row->IndicatedAltitude = Whole(AvarReal("(A:INDICATED ALTITUDE,feet)"));
  row->Altitude = FlightSensors.altitude;
  row->Bearing = static_cast<int32_t>(FlightSensors.headingMagnetic);
  row->Ias = Whole(AvarReal("(A:AIRSPEED INDICATED,knots)"));
  row->GroundSpeed = Whole(AvarReal("(A:GROUND VELOCITY,knots)"));
  row->WindDirection = Whole(AvarReal("(A:AMBIENT WIND DIRECTION,degrees)"));
  row->WindSpeed = Whole(AvarReal("(A:AMBIENT WIND VELOCITY,knots)"));
  // Gallons times the weight per gallon in tenths of a pound, in whole pounds.
  const int tenths = static_cast<int>(AircraftConfig.FuelWeightPerGallon * 10.0);
  row->FuelPounds = static_cast<int32_t>(FlightSensors.fuelGallons * tenths / 10.0);
  row->Magvar = AvarReal("(A:MAGVAR,degrees)");
  const int home = HomeBase();
  row->HomeKnown = home >= 0 ? 1 : 0;
  if (home >= 0) {
    double course = 0.0;
    const double nm = GreatCircle(&course, AirportTable.Lat[home], AirportTable.Lon[home], row->Latitude, row->Longitude);
    row->HomeBearing = course;
    row->HomeDistance = static_cast<int32_t>(nm);
  }
}

void ReadPositionHeader(PositionHeaderRec* header) {
  header->Flight = CurrentFlight.FlightNo;
  std::snprintf(header->From, sizeof header->From, "%s", CurrentFlight.Dep);
  std::snprintf(header->To, sizeof header->To, "%s", CurrentFlight.Dest);
  const int copilot = AircraftConfig.COPILOT > 0 ? AircraftConfig.COPILOT : 0;
  header->Crew = copilot + AircraftConfig.EXTRA_COCKPIT_CREW + 1;
  const int home = HomeBase();
  header->HubKnown = home >= 0 ? 1 : 0;
  if (home >= 0) {
    std::snprintf(header->Hub, sizeof header->Hub, "%s", AirportTable.Icao[home]);
    header->HubLatitude = AirportTable.Lat[home];
    header->HubLongitude = AirportTable.Lon[home];
    std::snprintf(header->HubCountry, sizeof header->HubCountry, "%s", AirportTable.Country[home]);
    header->HubNext = AirportTable.Count;
    header->HubPtr = home;
  }
}

int ReadPositionPlanPoint(int index, PositionPlanPointRec* point, int* waypoints) {
  const FlightPlanRec& p = FlightPlan;
  *waypoints = p.Loaded && p.WaypointCount >= 3 ? 1 : 0;
  if (*waypoints) {
    if (index < 0 || index >= p.WaypointCount || index >= kPlanWaypoints) return 0;
    const PlanWaypoint& w = p.Waypoint[index];
    std::snprintf(point->Ident, sizeof point->Ident, "%s", w.Ident[0] ? w.Ident : w.Name);
    point->Latitude = w.Latitude;
    point->Longitude = w.Longitude;
    return 1;
  }
  if (index == 0) AirportPoint(CurrentFlight.Dep, point);
  else if (index == 1) AirportPoint(CurrentFlight.Dest, point);
  else return 0;
  return 1;
}

}  // namespace vt
