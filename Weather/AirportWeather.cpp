// The weather check of one airport for the alternate choice.
#include "Weather/AirportWeather.h"

#include <cstring>

#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"

namespace vt {

int CheckAirportWeather(const char* ident, int airportIndex) {
  if (!ident || ident[0] == 0) return 0;
  // MetarAge sets the stale limit it is compared with, so it runs before the limit is read.
  const int age = MetarAge("metar", ident);
  if (age > CurrentStaleLimit) {
    // The alternate's weather comes from the weather data files.
    const int source = ProfileSettings.MetarSource;
    ProfileSettings.MetarSource = 1;
    char text[kMetarTextSize];
    GetWeatherText(1001, "metar", ident, text, sizeof text);
    if (ProfileSettings.MetarSource == 1) ProfileSettings.MetarSource = source;
  }
  if (std::strstr(MetarText, ident) == nullptr) {
    ResetMetarReport();
    return 0;
  }
  scpy_s(MetarStation, kStationSize, ident, 0);
  ParseMetar(1001);
  if (std::strcmp(MetarReport.station, ident) != 0) return 0;
  return 1 + WeatherWarnings(ident, airportIndex);
}

int AirportWeatherOk(int airportIndex) {
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return 0;
  ResetWarningCount();
  return CheckAirportWeather(AirportTable.Icao[airportIndex], airportIndex);
}

}  // namespace vt
