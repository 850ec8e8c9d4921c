// The weather code's view of the flight (CurrentFlight), of the airport where the aircraft is
// (CurrentAirport) and of the aircraft's position (the simulator's state block).
#include "Weather/WeatherContext.h"

#include <cstdio>

#include "Foundation/DateTime.h"
#include "Foundation/Geodesy.h"
#include "SimLink/SimState.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Answers the weather code's questions straight from the shared flight, airport and simulator
// records, keeping no copies, so an answer reflects those records at the moment of the call.
// DistanceToStation combines AircraftPosition with the airport table. WeatherZuluTime returns the
// simulator's clock unless SetWeatherZuluTimeForTests has put a fixed time in FixedZulu.
const char* FlightDepartureIdent() { return CurrentFlight.Dep; }
const char* FlightDestinationIdent() { return CurrentFlight.Dest; }
const char* FlightAlternateIdent() { return CurrentFlight.Alt; }
const char* AircraftAirportIdent() { return CurrentAirport.Icao; }

// On 0 the outputs are left untouched, so callers must test the result or preset their variables.
// Either pointer may be null.
int AircraftPosition(double* latitude, double* longitude) {
  if (!SimStateReceived) return 0;
  if (latitude) *latitude = SimStateRecord.PlaneLatitude;
  if (longitude) *longitude = SimStateRecord.PlaneLongitude;
  return 1;
}

int DistanceToStation(const char* station) {
  double lat = 0, lon = 0;
  if (!station || station[0] == 0 || !AircraftPosition(&lat, &lon)) return -1;
  int index = FindAirport(station);
  if (index < 0 || index >= AirportTable.Count) return -1;
  // The cast drops the fraction: 12.9 NM gives 12.
  return static_cast<int>(GreatCircle(nullptr, lat, lon, AirportTable.Lat[index], AirportTable.Lon[index]));
}

int StationInAirportDatabase(const char* station) {
  if (!station || station[0] == 0) return 0;
  // An airport already in the table is answered without loading. Otherwise it is loaded and the
  // table searched again; that second search decides the answer, not the load call.
  if (FindAirport(station) >= 0) return 1;
  char ident[kIcaoSize];
  std::snprintf(ident, sizeof ident, "%s", station);
  LoadAirportByIcao(ident);
  return FindAirport(station) >= 0 ? 1 : 0;
}

namespace {
int FixedZulu[4] = {0, 0, 0, 0};  // year 0: not fixed
}

void WeatherZuluTime(int* year, int* day, int* hour, int* minute) {
  if (FixedZulu[0] == 0) {
    GetZuluTime(year, day, hour, minute);
    return;
  }
  if (year) *year = FixedZulu[0];
  if (day) *day = FixedZulu[1];
  if (hour) *hour = FixedZulu[2];
  if (minute) *minute = FixedZulu[3];
}

void SetWeatherZuluTimeForTests(int year, int day, int hour, int minute) {
  FixedZulu[0] = year;
  FixedZulu[1] = day;
  FixedZulu[2] = hour;
  FixedZulu[3] = minute;
}

}  // namespace vt
