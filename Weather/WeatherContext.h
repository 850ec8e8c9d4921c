// What the weather code reads of the flight and the aircraft: the flight's airports, the airport
// where the aircraft stands, the aircraft's position and the distance to a station.
#pragma once

namespace vt {

// The current flight's departure, destination and alternate idents ("" when none).
const char* FlightDepartureIdent();
const char* FlightDestinationIdent();
const char* FlightAlternateIdent();
// The ident of the airport where the aircraft is ("" when none is identified).
const char* AircraftAirportIdent();
// The aircraft's latitude and longitude in degrees: 1 when the simulator has sent them, else 0.
int AircraftPosition(double* latitude, double* longitude);
// NM from the aircraft to the station's airport (whole NM), -1 when either is unknown.
int DistanceToStation(const char* station);
// 1 when the station is an airport of the airport database (loaded on demand), else 0.
int StationInAirportDatabase(const char* station);
// The simulator's zulu time as the weather code reads it (cache times, stamps and ages). Every
// pointer may be null.
void WeatherZuluTime(int* year, int* day, int* hour, int* minute);
// Test hook: the weather code's zulu time is (year, day, hour, minute) until called with
// year 0, when it reads the simulator's time again.
void SetWeatherZuluTimeForTests(int year, int day, int hour, int minute);

}  // namespace vt
