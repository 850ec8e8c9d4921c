// Whether an airport's current weather allows it, as the alternate choice asks: the airport's
// METAR refreshed when stale, decoded, and its hazards counted.
#pragma once

namespace vt {

// 0 when the decoded report is not of that station, else 1 + the number of hazards counted
// (WeatherWarnings). Refreshes the METAR first when it is stale (request 1001, read from the
// weather data files) and decodes it.
int CheckAirportWeather(const char* ident, int airportIndex);
// CheckAirportWeather of an airport of AirportTable: 1 when its weather allows it (no hazard);
// 0 for a negative or unknown index.
int AirportWeatherOk(int airportIndex);

}  // namespace vt
