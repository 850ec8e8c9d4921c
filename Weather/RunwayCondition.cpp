// Runway condition and braking (Weather/RunwayCondition.h).
#include "Weather/RunwayCondition.h"

#include <cstdio>

#include "Cabin/SoundOutput.h"
#include "Device/MessageQueue.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Weather/MetarReport.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

RunwayConditionRec RunwayCondition = {0, 0, 0, 15, ' ', ' ', -1};

namespace {

bool NoPrecipitation(char p) { return p == ' ' || p == 'N' || p == 0; }

}  // namespace

int RunwayLevelFromWeather(char precipitation, char intensity, int temperature) {
  const bool heavy = intensity == 'H' || intensity == 'S';
  switch (precipitation) {
    case 'R':
      if (temperature <= 0) return heavy ? 5 : 4;
      return heavy ? 2 : 1;
    case 'H':
      return 2;
    case 'S':
      return heavy ? 4 : 3;
    case 'F':
      return heavy ? 5 : 4;
    default:
      return 0;
  }
}

int RunwayLevelValidity(int airportIndex, int seconds) {
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return seconds;
  const int longest = AirportTable.Rwy[airportIndex];
  if (longest < 6000) return 999999;
  if (longest > 10000 || AirportTable.HardRwy[airportIndex] > 7000) seconds /= 2;
  return seconds;
}

void GadrConditionTimer(int32_t* level, int32_t* timer, int airportIndex, int newLevel, char intensity,
                        char precipitation) {
  if (!level || !timer) return;
  if (NoPrecipitation(precipitation) || *level > 2) {
    *level -= 1;
    if (*level > 3) *level -= 1;
    if (*level < 0) *level = 0;
  } else if (*level < 2) {
    *level = newLevel;
  }
  *timer = RunwayLevelValidity(airportIndex, (intensity == 'H' ? 43200 : 21600) + (intensity == 'D' ? 21600 : 0));
}

void UpdateRunwayCondition() {
  RunwayConditionRec& c = RunwayCondition;
  const DestinationWeatherRec& w = DestinationWeather;
  c.temperature = w.temperature;
  c.precipitation = w.precipitation;
  c.intensity = w.intensity;
  if (NoPrecipitation(w.precipitation) || OptionSettings.NOHAZARDS || ProfileSettings.HazardRwy != 1) {
    c.level = c.timer = 0;
    c.contamination = 0;
    return;
  }
  if (c.timer <= 0) {
    const int fresh = RunwayLevelFromWeather(w.precipitation, w.intensity, w.temperature);
    if (c.level <= 0) {
      c.level = fresh;
    } else {
      c.level -= 1;
      if (c.level > 2) c.level -= 1;
    }
    const int seconds = 21600 + (w.intensity == 'H' ? 10800 : 0) + (w.intensity == 'D' ? 10800 : 0);
    c.timer = RunwayLevelValidity(FindAirport(CurrentFlight.Dest), seconds);
  }
  c.contamination = c.level;
  LogFormat("GADR = %d", c.level);
}

int BrakingReport(int phase, char* out, int size) {
  RunwayConditionRec& c = RunwayCondition;
  const char* where = phase == 0 ? "TAXI OUT/TAKEOFF" : "LANDING/TAXI IN";
  const int level = c.level;
  if (level == c.reported || (level <= 1 && c.reported <= 1)) {
    c.reported = level;
    return 0;
  }
  const char* text = nullptr;
  const char* advice = "USE CAUTION ON %s";
  const char* voice = "HAZTXA";
  if (level == 2) {
    text = "TAXI/RUNWAYS RPTED BRKING FAIR";
  } else if (level == 3) {
    text = "TAXI/RUNWAYS RPTED BRKING MEDIUM";
  } else if (level == 4) {
    text = "TAXI/RUNWAYS RPTED BRKING *POOR*";
    voice = "HAZTXB";
  } else if (level == 5) {
    text = "TAXI/RUNWAYS RPTED *NIL BRAKING*";
    advice = "EXTREME CAUTION ON %s";
    voice = "HAZTXC";
  } else if (level > 5) {
    text = "RUNWAY CONTAMINATION RPTED";
  } else {
    text = "TAXI/RUNWAYS RPTED BRKING GOOD";
    advice = "PROCEED NORMALLY WITH %s";
    voice = nullptr;
  }
  char line2[kMessageLineSize];
  std::snprintf(line2, sizeof line2, advice, where);
  PostDispatchMessage(0, "DISPATCH", text, line2, 12 + RandomBelow(14), 0, 0);
  if (voice) {
    char file[32];
    std::snprintf(file, sizeof file, "%s.wav", voice);
    PAS(file, "", 0);
  }
  if (out && size > 0) std::snprintf(out, static_cast<size_t>(size), "%s", text);
  c.reported = level;
  return 1;
}

void ResetRunwayConditionState() { RunwayCondition = RunwayConditionRec{0, 0, 0, 15, ' ', ' ', -1}; }

}  // namespace vt
