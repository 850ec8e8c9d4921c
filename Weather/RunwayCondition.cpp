// Runway condition and braking (Weather/RunwayCondition.h).
#include "Weather/RunwayCondition.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "Foundation/FlightSensors.h"
#include "Foundation/MonitorValues.h"
#include "SimLink/VariableAccess.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Keeps two braking levels alive between calls, one for the destination and one for the airport at
// hand, and turns the first into crew messages. Simulator readings and the decoded METAR are
// merged into AmbientCondition, from which GADR steps its own level and timer.
// UpdateRunwayCondition copies that result near the destination and otherwise works from
// DestinationWeather. BrakingReport compares the stored level with the last one reported, so new
// weather shows up there only after an update. Nothing here counts the timers down.
RunwayConditionRec RunwayCondition = {0, 0, 0, 15, ' ', ' ', -1};
GadrRec Gadr;

namespace {

// Blank, 'N' and a zero byte all count as dry, because the ambient record uses 'N' while the
// runway record uses a blank.
bool NoPrecipitation(char p) { return p == ' ' || p == 'N' || p == 0; }

// Rounds to nearest with halves away from zero, which matters at the freezing limit: rain at 0.4 C
// becomes 0 and is treated as freezing.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

// The report's intensity as the ambient record keeps it: 'L', 'M' or 'H'.
char IntensityOf(char reported) {
  switch (reported) {
    case 'V':
    case 'L': return 'L';
    case 'H':
    case 'S': return 'H';
    default: return 'M';
  }
}

// The icing state of the ambient values.
int AmbientStateOf(char precipitation, int temperature, int wind, int visibility, int localHour, bool reportedFreezingFog,
                   bool drizzle) {
  // The first matching test wins, so the order is a ranking. Cold-soaked wings hide everything
  // else up to 15 C; rain at -2 C is freezing drizzle or rain, never kOtherIcing, while rain at 5
  // C falls through to kOtherIcing unless freezing fog was reported. Frost needs dry air below 3 C
  // between 18:00 and 09:00.
  if (IcingAdvisory.coldSoak > 1 && temperature <= 15) return precipitation == 'R' ? kRainOnColdSoakedWings : kColdSoakedWings;
  if (precipitation == 'R' && temperature <= 0) return drizzle ? kFreezingDrizzle : kLightFreezingRain;
  if (precipitation == 'S' && temperature <= 9) return kSnowGrainsPellets;
  if ((wind <= 9 && visibility <= 2600 && temperature < 3) || reportedFreezingFog) return kFreezingFog;
  if (precipitation == 'N' && temperature < 3 && (localHour < 9 || localHour >= 18)) return kActiveFrost;
  if (precipitation != 'N' && temperature <= 6) return kOtherIcing;
  return kNoIcing;
}

bool Reentered = false;  // a destination decode inside the runway update calls the update again

}  // namespace

int RunwayLevelFromWeather(char precipitation, char intensity, int temperature) {
  // 'S' counts as heavy as well as 'H', since callers may pass an intensity that has not been
  // through IntensityOf.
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
  // An index outside the table, such as -1 for an unknown airport, leaves the time unchanged. With
  // a 10500 ft runway 21600 s becomes 10800 s; the short-runway case returns first, so it is never
  // halved.
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return seconds;
  const int longest = AirportTable.Rwy[airportIndex];
  if (longest < 6000) return 999999;
  if (longest > 10000 || AirportTable.HardRwy[airportIndex] > 7000) seconds /= 2;
  return seconds;
}

void GadrConditionTimer(int32_t* level, int32_t* timer, int airportIndex, int newLevel, char intensity,
                        char precipitation) {
  if (!level || !timer) return;
  // Decay comes before renewal: without precipitation 5 drops to 3, 4 to 3, and 0 is held at 0.
  // With precipitation a level of exactly 2 meets neither branch and stays, so only 0 or 1 takes
  // newLevel.
  if (NoPrecipitation(precipitation) || *level > 2) {
    *level -= 1;
    if (*level > 3) *level -= 1;
    if (*level < 0) *level = 0;
  } else if (*level < 2) {
    *level = newLevel;
  }
  *timer = RunwayLevelValidity(airportIndex, (intensity == 'H' ? 43200 : 21600) + (intensity == 'D' ? 21600 : 0));
}

void ReadAmbientWeather(int refresh) {
  AmbientConditionRec& a = AmbientCondition;
  const int temperature = Whole(AvarReal("(A:AMBIENT TEMPERATURE,celsius)"));
  const int precipState = AvarInt("(A:AMBIENT PRECIP STATE,enum)");
  const int wind = Whole(AvarReal("(A:AMBIENT WIND VELOCITY,knots)"));
  const int visibility = Whole(AvarReal("(A:AMBIENT VISIBILITY,meters)"));
  double local = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &local, nullptr, nullptr);
  int hour = static_cast<int>(local / 3600.0);
  if (hour < 0 || hour > 23) hour = 0;

  // The airport the aircraft is at or going to: its report when stale is asked for again.
  const bool airborne = MonitorStage >= 4;
  const char* station = airborne ? CurrentFlight.Dest : CurrentFlight.Dep;
  // The request comes before the station comparison below, so a report decoded during the call can
  // already be used in this reading.
  if (refresh && station[0] && MetarAge("metar", station) > CurrentStaleLimit) RequestAcm(airborne ? 202 : 201, station);
  const bool report = station[0] && std::strcmp(MetarReport.station, station) == 0;
  const MetarReportRec& r = MetarReport;

  // Snow is tested first, so a state with both bits set is recorded as snow.
  const char precipitation = (precipState & 8) ? 'S' : ((precipState & 4) ? 'R' : 'N');
  a.precipitation = precipitation;
  a.intensity = report && !NoPrecipitation(r.precipitation[0]) ? IntensityOf(r.intensity[0]) : 'M';
  a.outsideTemperature = temperature;
  const bool freezingFog = report && std::strstr(MetarText, "FZFG") != nullptr;
  const bool drizzle = report && std::strstr(MetarText, "DZ") != nullptr;
  a.state = AmbientStateOf(precipitation, temperature, wind, visibility, hour, freezingFog, drizzle);
  std::snprintf(a.stateName, sizeof a.stateName, "%s", AmbientStateName(a.state));

  const int airport = station[0] ? FindAirport(station) : -1;
  if (report) {
    a.windVariable = r.windDirection < 0 ? 1 : 0;
    a.windDirection = r.windDirection < 0 ? 0 : r.windDirection;
    a.windSpeed = r.windSpeed;
    // The report holds visibility in hundredths of a statute mile (250 gives 2.5); the branch
    // without a report converts metres instead.
    a.visibilitySm = r.visibility / 100.0;
    a.ceiling = CeilingFeet();
    a.altimeter = r.altimeter;
    a.volcanicAsh = Obscuration == 'V' ? 1 : 0;
    a.temperature = r.temperature;
    std::snprintf(a.station, sizeof a.station, "%s", station);
  } else {
    a.windVariable = 0;
    a.windDirection = Whole(AvarReal("(A:AMBIENT WIND DIRECTION,degrees)"));
    a.windSpeed = wind;
    a.visibilitySm = visibility / 1609.344;
    a.ceiling = 0;
    a.volcanicAsh = 0;
    a.temperature = temperature;
    a.station[0] = 0;
  }
  a.temperatureKnown = airport >= 0 ? 1 : 0;
  a.fieldElevation = airport >= 0 ? AirportTable.Alt[airport] : 0;
  a.runwayLevel = RunwayCondition.level;
  a.valid = 1;
}

int GADR() {
  GadrRec& g = Gadr;
  LogMessage("GADR Check-15");
  // The answers are tried in a fixed order: hazards off, destination unknown or too far, runway
  // report, then ambient weather. Each early return overwrites the stored level, so a later
  // ambient step continues from that value and not from the previous ambient one.
  if (OptionSettings.NOHAZARDS || ProfileSettings.HazardRwy != 1) {
    g.level = 1;
    g.timer = 0;
    LogMessage("GADR Not Authorized");
    return g.level;
  }
  int airport = -1;
  if (MonitorStage < 4) {
    airport = CurrentAirport.Index;
  } else {
    airport = CurrentFlight.Dest[0] ? FindAirport(CurrentFlight.Dest) : -1;
    if (airport < 0) {
      g.level = 1;
      g.timer = 1;
      LogMessage("GADR Unknown-1");
      return g.level;
    }
    const double nm = GreatCircle(nullptr, FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[airport],
                                  AirportTable.Lon[airport]);
    if (nm > 20.0) {
      g.level = 1;
      g.timer = 10;
      LogMessage("GADR Too Far-10");
      return g.level;
    }
  }
  // The airport's own runway report, when the report decoded is the airport's.
  const bool reported = airport >= 0 && airport < AirportTable.Count && BrakingReportSeen &&
                        std::strcmp(MetarReport.station, AirportTable.Icao[airport]) == 0;
  // With the option on, the report is used at any stage and held for 70; without it, only from
  // stage 5 and for 30. Both bypass the decay rules.
  if (OptionSettings.SNOWTAR_INFLUENCES_BRAKING == 1 && reported) {
    g.level = ReportedBrakingClass;
    g.timer = 70;
    LogMessage("GADR from SNOWTAR-70");
    return g.level;
  }
  if (MonitorStage >= 5 && reported) {
    g.level = ReportedBrakingClass;
    g.timer = 30;
    LogMessage("GADR from SNOWTAR-30");
    return g.level;
  }
  // An existing reading is reused as it stands; only a record not yet valid is filled here.
  if (!AmbientCondition.valid) {
    LogMessage("GADR GAC-1");
    ReadAmbientWeather(0);  // GADR runs inside a destination's decode: no new request from here
  }
  const AmbientConditionRec& a = AmbientCondition;
  const char precipitation = a.precipitation == 'N' ? ' ' : a.precipitation;
  const int fresh = RunwayLevelFromWeather(precipitation, a.intensity, a.outsideTemperature);
  // Every call that gets this far moves the kept level one step, whatever time is left on its
  // timer. In dry weather a level of 5 therefore goes to 3, 2, 1 and 0 over successive calls.
  GadrConditionTimer(&g.level, &g.timer, airport, fresh, a.intensity, precipitation);
  LogFormat("GADR = %d", g.level);
  return g.level;
}

void UpdateRunwayCondition() {
  // Blocks the nested call described at the flag. Every exit below must clear the flag again, or
  // all later updates would return here at once.
  if (Reentered) return;
  Reentered = true;
  RunwayConditionRec& c = RunwayCondition;
  const DestinationWeatherRec& w = DestinationWeather;
  c.temperature = w.temperature;
  c.precipitation = w.precipitation;
  c.intensity = w.intensity;
  // Near the destination the ambient weather there decides.
  const int destination = CurrentFlight.Dest[0] ? FindAirport(CurrentFlight.Dest) : -1;
  // The stage and distance limits match those in GADR, so its unknown-airport and too-far answers
  // do not arise from the call below.
  const bool near = MonitorStage >= 4 && destination >= 0 &&
                    GreatCircle(nullptr, FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[destination],
                                AirportTable.Lon[destination]) <= 20.0;
  if (near) {
    GADR();
    c.level = Gadr.level;
    c.timer = Gadr.timer;
    c.temperature = AmbientCondition.outsideTemperature;
    c.precipitation = AmbientCondition.precipitation == 'N' ? ' ' : AmbientCondition.precipitation;
    c.intensity = AmbientCondition.intensity;
  }
  // Tested after the near-destination branch, so without precipitation the zeros replace whatever
  // GADR returned, and contamination is cleared even if a runway report exists.
  if (NoPrecipitation(c.precipitation) || OptionSettings.NOHAZARDS || ProfileSettings.HazardRwy != 1) {
    c.level = c.timer = 0;
    c.contamination = 0;
    Reentered = false;
    return;
  }
  // A running timer keeps the level untouched. On expiry a level of 0 takes the fresh value, while
  // a higher one only decays, even if the weather has worsened: 5 goes to 3, 4 to 2, 3 to 2. The
  // second step starts above 2 here, but above 3 in GadrConditionTimer.
  if (c.timer <= 0) {
    const int fresh = RunwayLevelFromWeather(c.precipitation, c.intensity, c.temperature);
    if (c.level <= 0) {
      c.level = fresh;
    } else {
      c.level -= 1;
      if (c.level > 2) c.level -= 1;
    }
    // Heavy precipitation gives 32400 s, or 16200 s if the destination has a runway over 10000 ft.
    const int seconds = 21600 + (c.intensity == 'H' ? 10800 : 0) + (c.intensity == 'D' ? 10800 : 0);
    c.timer = RunwayLevelValidity(destination, seconds);
  }
  // After take-off the contamination follows the destination's runway report when it may.
  const bool reported = BrakingReportSeen && std::strcmp(MetarReport.station, CurrentFlight.Dest) == 0;
  c.contamination = MonitorStage >= 4 && OptionSettings.SNOWTAR_INFLUENCES_BRAKING == 1 && reported ? ReportedBrakingClass : c.level;
  LogFormat("GADR = %d", c.level);
  Reentered = false;
}

int BrakingReport(int phase, char* out, int size) {
  RunwayConditionRec& c = RunwayCondition;
  const char* where = phase == 0 ? "TAXI OUT/TAKEOFF" : "LANDING/TAXI IN";
  const int level = c.level;
  // Levels up to 1, and the initial -1, count as the same good state, so a first good reading is
  // recorded silently. A fall from 3 to 0 passes this test and sends the GOOD message. On this
  // return out is left untouched.
  if (level == c.reported || (level <= 1 && c.reported <= 1)) {
    c.reported = level;
    return 0;
  }
  const char* text = nullptr;
  // Used as a format string with where as its argument, so each variant must hold exactly one %s.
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

void ResetRunwayConditionState() {
  // The values repeat the initialiser at the top of the file. The -1 keeps a good level from being
  // announced as an improvement after a reset.
  RunwayCondition = RunwayConditionRec{0, 0, 0, 15, ' ', ' ', -1};
  Gadr = GadrRec{};
  Reentered = false;
}

}  // namespace vt
