// The stand-in simulator's weather: station observations served through the SimConnect server in
// the simulator's own METAR dialect, and the ambient weather at the aircraft set in the world.
//
// The dialect: the groups of a METAR, where the wind, visibility, cloud and temperature groups
// carry extensions joined by '&' (the wind's surface layer "&D305NG", the visibility layer
// "&B-448&D3048", a cloud layer's type and top "&CU001FMLN000N", the temperature's altitude
// "&A0"), then "@@@" and the upper levels as "altitude(hundreds of ft) dddss temperature" triples.
#pragma once

namespace simhost {

// Writes metar (a plain METAR) in the simulator's dialect into out. The length written, or -1
// when it does not fit.
int SimulatorDialectMetar(const char* metar, char* out, int size);
// Serves the station's observation (SimConnect weather requests by ident and by nearest station)
// as the plain METAR written in the simulator's dialect. 1, or 0 when the station table is full
// or the text does not fit.
int ServeStationWeather(const char* icao, double latitude, double longitude, const char* metar);
// Sets the world's ambient weather at the aircraft from a plain METAR: AMBIENT TEMPERATURE,
// AMBIENT WIND DIRECTION and VELOCITY, AMBIENT VISIBILITY, AMBIENT PRECIP STATE (2 none, 4 rain,
// 8 snow) and SEA LEVEL PRESSURE. Groups it does not know are passed over. Returns the number of
// values set.
int SetAmbientWeather(const char* metar);
// The weather at the aircraft as the simulator reports it: a METAR under ident made of the
// world's ambient values (wind, visibility, precipitation, temperature, sea level pressure) at
// the world's zulu time, written in the simulator's dialect into out. The length written; 0 when
// the world holds no ambient weather, -1 when it does not fit.
int AmbientWeatherMetar(const char* ident, char* out, int size);

}  // namespace simhost
