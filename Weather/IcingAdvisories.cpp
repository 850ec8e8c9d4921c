// Holdover times, ground icing and the gate's icing advisory (Weather/IcingAdvisories.h).
#include "Weather/IcingAdvisories.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/MessagePosting.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Foundation/FlightSensors.h"
#include "Foundation/MonitorValues.h"
#include "SimLink/VariableAccess.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/DeicingFacilities.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Rates how much ice an aircraft gathers on the ground and prepares the crew's messages about it.
// InitialIcingAdvisory makes a first assessment by a random draw, and later calls add to
// IcingAdvisory.groundIcing in precipitation until the advice goes out; PostPendingIcingMessage
// then sends the follow-up. GII takes the value from Ice.cfg, while HOT finds holdover minutes in
// HOT.cfg or a built-in table. The steps share AmbientCondition, which has to be filled first, and
// DeicingHoldoverTime, which suppresses ground icing while it is above 0.
IcingAdvisoryRec IcingAdvisory;
// The slot may be empty, so LaterAssessment tests it before calling; a holdover does not expire
// here without it.
IcingMonitorCalls IcingMonitor;

namespace {

constexpr int kConditionSize = 24;  // a condition name of HOT.cfg or Ice.cfg
// Enough for the longest line read: HOT.cfg uses 12 fields, four for the conditions and two for
// each of four fluid types.
constexpr int kMaxFields = 16;
constexpr int kAdvisoryLevel = 5000;

// Splits a line at ',' in place (blanks around a field trimmed); returns the number of fields.
int SplitFields(char* line, char** fields, int max) {
  // Cutting at ';' leaves a pure comment line with one empty field, which both file readers skip.
  line[std::strcspn(line, ";\r\n")] = 0;
  int n = 0;
  char* p = line;
  // At least one field is returned, even for an empty line; text after the last allowed field is
  // dropped.
  while (n < max) {
    char* comma = std::strchr(p, ',');
    if (comma) *comma = 0;
    TrimBlanks(p);
    fields[n++] = p;
    if (!comma) break;
    p = comma + 1;
  }
  return n;
}

bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  // Both names must end together, so a name that only begins like the other does not match. Letter
  // case is ignored for a to z only.
  return *a == *b;
}

// A field cut to a condition name.
void Condition(char* out, const char* field) { std::snprintf(out, kConditionSize, "%s", field); }

// Base 10 is fixed so that a leading zero does not make the number octal; text without a number
// gives 0.
int Number(const char* field) { return static_cast<int>(std::strtol(field, nullptr, 10)); }

// A range "low-high" or a single number (low = high).
void Range(const char* field, int* low, int* high) {
  char* end = nullptr;
  *low = static_cast<int>(std::strtol(field, &end, 10));
  *high = *low;
  // The first number takes its own sign, so "-5" gives -5 for both ends, while "10-30" gives 10
  // and 30.
  if (end && *end == '-') *high = static_cast<int>(std::strtol(end + 1, nullptr, 10));
}

int ManualHoldover(const char* condition) {
  static const struct {
    const char* name;
    int minutes;
  } kManual[] = {{"No icing", 30},          {"Active Frost", 25},     {"Freezing Fog", 25},
                 {"Snow/Grains/Pellets", 20}, {"Freezing Drizzle", 15}, {"Light Freezing Rain", 10},
                 {"Other", 5}};
  for (const auto& m : kManual)
    if (SameName(condition, m.name)) return m.minutes;
  // Conditions not in the table get 20 minutes, among them both cold-soaked wing states.
  return 20;
}

// One fluid type's holdover from a HOT.cfg line's fields; -1 when the type has no column.
int FluidHoldover(char** fields, int count, int type, char intensity) {
  if (type < 1 || type > 4) return -1;
  // Type 1 uses fields 4 and 5, type 4 uses fields 10 and 11. A line too short for the type gives
  // -1, as an unused type does.
  const int column = 4 + 2 * (type - 1);
  if (column + 1 >= count) return -1;
  const int low = Number(fields[column]);
  const int high = Number(fields[column + 1]);
  // Heavier precipitation shortens the holdover: with 20 to 45 minutes, 'H' and 'S' give 20, 'M'
  // gives 32 and anything else 45.
  if (intensity == 'H' || intensity == 'S') return low;
  if (intensity == 'M') return low + (high - low) / 2;
  return high;
}

void LogHot(const char* kind, int minutes, const char* condition, int fluid, int second, int mix, int temperature,
            char intensity) {
  LogFormat("HOT(%s):%d, C:%s, D:%d, A:%d, M:%d, T:%d, I:%c", kind, minutes, condition, fluid, second, mix,
            temperature, intensity ? intensity : ' ');
}

int LocalHour() {
  double seconds = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &seconds, nullptr, nullptr);
  // Minutes are dropped, so 14:45 becomes 14 and GII is asked for 1400.
  int hour = static_cast<int>(seconds / 3600.0);
  if (hour < 0 || hour > 23) hour = 0;
  return hour;
}

bool BeforeTakeoff() { return MonitorStage < 4; }

bool ColdSoakState(int state) { return state == kColdSoakedWings || state == kRainOnColdSoakedWings; }

}  // namespace

// The result is compared with a draw of 0 to 99, so 101 always means icing and 0 never does.
int IcingDrawThreshold(int temperature) {
  if (temperature >= 16) return 0;
  if (temperature >= 11) return 5;
  if (temperature >= 9) return 8;
  if (temperature >= 7) return 21;
  if (temperature >= 5) return 41;
  if (temperature >= 3) return 81;
  if (temperature >= 1) return 96;
  return 101;
}

namespace {

// The humidity of the departure's report, 70 when its dew point is not reported.
int AmbientHumidity() {
  const AmbientConditionRec& a = AmbientCondition;
  // A report from another station would give the humidity of another place, so 70 is used instead.
  if (!a.station[0] || std::strcmp(MetarReport.station, a.station) != 0) return 70;
  if (std::strstr(MetarText, "/") == nullptr) return 70;
  return RelativeHumidity(MetarReport.temperature, MetarReport.dewPoint);
}

int AssessGround() {
  const AmbientConditionRec& a = AmbientCondition;
  return GII(a.stateName, a.precipitation, LocalHour() * 100, a.outsideTemperature, a.windSpeed, AmbientHumidity());
}

void FirstAssessment() {
  IcingAdvisoryRec& g = IcingAdvisory;
  AmbientConditionRec& a = AmbientCondition;
  // Set at once, so the next call of InitialIcingAdvisory goes to LaterAssessment whatever the
  // outcome here.
  g.assessed = 1;
  const char* departure = CurrentFlight.Dep;
  const int airport = FindAirport(departure);
  // The airport's de-icing facilities and whether de-icing may be asked for.
  ReadDeiceConfig(departure);
  // For an unknown airport the aircraft's own latitude decides; fabs treats both hemispheres
  // alike.
  const double latitude = airport >= 0 ? AirportTable.Lat[airport] : FlightSensors.latitude;
  g.deiceNeeded = DeiceConfig.facility > 0 || std::fabs(latitude) >= 33.0 || EngineTypeCode(AircraftConfig.ENGINETYPE) == 1;
  // De-icing likely: the pads of the airport are loaded with the parking spots.
  const int state = a.state;
  if (ColdSoakState(state) || a.outsideTemperature <= 11 + RandomBelow(5)) LoadParkingSpots(departure, 1);

  int draw = RandomBelow(100);
  // Halving the draw makes icing likelier in these states: at 5 C the threshold is 41, so a draw
  // of 60 fails but its half, 30, passes.
  if (state == kActiveFrost || ColdSoakState(state)) draw /= 2;
  const bool icing = draw < IcingDrawThreshold(a.outsideTemperature);
  if (IcingConditions() && g.coldSoak > 1) {
    // A cold-soak value of 2000 gives 12000; from 10001 on the factor is 10 instead of 6.
    g.groundIcing = g.coldSoak * (g.coldSoak >= 10001 ? 10 : 6);
    a.state = a.precipitation == 'R' ? kRainOnColdSoakedWings : kColdSoakedWings;
    // The name must follow the state, because AssessGround passes the name, not the number, to
    // GII.
    std::snprintf(a.stateName, sizeof a.stateName, "%s", AmbientStateName(a.state));
  } else if (!icing || DeicingHoldoverTime > 0) {
    g.groundIcing = 0;
  } else {
    g.groundIcing = AssessGround();
  }
  LogFormat("Initial Icing: Ground: %d/%d HOT: %d OAT: %d Precip: %c Ambient Condition: %s", g.groundIcing, draw,
            DeicingHoldoverTime, a.outsideTemperature, a.precipitation ? a.precipitation : 'N', a.stateName);
}

void LaterAssessment() {
  IcingAdvisoryRec& g = IcingAdvisory;
  const AmbientConditionRec& a = AmbientCondition;
  // Only exactly 0 minutes left ends the holdover; -1 means that none is running.
  if (DeicingHoldoverTime > 0 && IcingMonitor.HoldoverMinutesLeft && IcingMonitor.HoldoverMinutesLeft() == 0) {
    LogFormat("Holdover time expired (%d minutes).", DeicingHoldoverTime);
    // Ending the holdover before the checks below lets ice grow again in this same call, and
    // GroundIcing shows the stored value once more.
    DeicingHoldoverTime = -1;
  }
  const bool precipitating = a.precipitation == 'R' || a.precipitation == 'S';
  if (precipitating && DeicingHoldoverTime <= 0 && IcingConditions()) {
    // Each check in precipitation adds a quarter of what the conditions give on a clean aircraft.
    g.groundIcing += AssessGround() / 4;
  }
  // The advised flag limits the warning to once until the state is reset.
  if (g.advised || GroundIcing() <= kAdvisoryLevel) return;
  g.advised = 1;
  PostDelayedReply(1, 0, "BEWARE POSSIBLE AIRFRAME ICING", "EXPEDITE DEPARTURE IF POSSIBLE", 35 + RandomBelow(50), 1);
  // The follow-up is only noted here and chosen by level; PostPendingIcingMessage sends it later.
  g.pendingMessage = GroundIcing() > OptionSettings.DeiceSuggestIceLevel ? 1 : 2;
}

}  // namespace

const char* AmbientStateName(int state) {
  // GII searches these names to get back to a state, so they have to agree with the condition
  // names in Ice.cfg.
  static const char* const kNames[10] = {"No icing",         "Active Frost",        "Freezing Fog",
                                         "Cold Soaked Wings", "Rain on CSW",         "Freezing Drizzle",
                                         "Light Freezing Rain", "Snow/Grains/Pellets", "Other", "Other"};
  return state >= 0 && state <= 9 ? kNames[state] : "Other";
}

int HOT(const char* condition, int fluidType, int secondFluidType, int mixPercent, int temperature, char intensity) {
  char name[kConditionSize];
  Condition(name, condition ? condition : "");
  // Type 5 as the second fluid counts only when no first fluid is given.
  if (fluidType == 5 || (fluidType == 0 && secondFluidType == 5)) {
    int minutes = ManualHoldover(name);
    // A diluted mix halves the time, plus one minute: 25 becomes 13 and 5 becomes 3, so it never
    // reaches 0.
    if (mixPercent < 100) minutes = minutes / 2 + 1;
    LogHot("Manual", minutes, name, fluidType, secondFluidType, mixPercent, temperature, intensity);
    return minutes;
  }
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "HOT.cfg");
  ReadFile in(path);
  if (!in.file) {
    LogFormat("HOT.cfg not found (%s)", path);
    return -1;
  }
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    char line[kLineBufferSize];
    // SplitFields writes into the text it splits, so it works on a copy of LineBuffer.
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    char* fields[kMaxFields];
    const int count = SplitFields(line, fields, kMaxFields);
    if (count < 4 || !fields[0][0]) continue;
    char lineCondition[kConditionSize];
    Condition(lineCondition, fields[0]);
    if (!SameName(lineCondition, name)) continue;
    // The first fitting line decides, so the order in the file matters. Both temperature limits
    // are included, and the mix has to match exactly.
    if (temperature < Number(fields[1]) || temperature > Number(fields[2]) || Number(fields[3]) != mixPercent) continue;
    const int first = FluidHoldover(fields, count, fluidType, intensity);
    const int second = FluidHoldover(fields, count, secondFluidType, intensity);
    // The better of the two fluids counts, and an unused one's -1 loses. If neither has a column,
    // the result is 0.
    int minutes = first > second ? first : second;
    if (minutes < 0) minutes = 0;
    LogHot("Match", minutes, name, fluidType, secondFluidType, mixPercent, temperature, intensity);
    return minutes;
  }
  // A file without a fitting line still gives 20 minutes; only a missing file gives -1.
  LogHot("NoMatch", 20, name, fluidType, secondFluidType, mixPercent, temperature, intensity);
  return 20;
}

int GII(const char* condition, char precipitation, int timeHhmm, int temperature, int wind, int humidity) {
  char name[kConditionSize];
  Condition(name, condition ? condition : "");
  // With "Other" listed twice the search returns 8; an unknown name gives -1, which is then
  // treated like any state without frost or cold soak.
  const int state = [&name] {
    for (int s = 0; s <= 9; ++s)
      if (SameName(name, AmbientStateName(s))) return s;
    return -1;
  }();
  // Frost and cold-soaked wings ice the aircraft above 0 C too.
  const bool forced = state == kActiveFrost || ColdSoakState(state);
  if (temperature > 0 && !forced) {
    LogMessage("Too warm for ground ice now.");
    return 0;
  }
  LogMessage("Ground ice may be possible now.");
  // The inputs are brought into the ranges a line can describe, and no precipitation becomes 'N'
  // so that it can match that code.
  if (timeHhmm < 0) timeHhmm = 0;
  if (timeHhmm > 2359) timeHhmm = 2359;
  if (temperature < -99) temperature = -99;
  if (humidity < 0) humidity = 0;
  if (humidity > 100) humidity = 100;
  if (precipitation == 0 || precipitation == ' ') precipitation = 'N';
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "Ice.cfg");
  ReadFile in(path);
  if (!in.file) {
    LogFormat("Ice.cfg not found (%s)", path);
    return 0;
  }
  int lineNumber = 0;
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    ++lineNumber;
    char line[kLineBufferSize];
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    char* fields[kMaxFields];
    if (SplitFields(line, fields, kMaxFields) < 8 || !fields[0][0]) continue;
    char lineCondition[kConditionSize];
    Condition(lineCondition, fields[0]);
    if (!SameName(lineCondition, name)) continue;
    const char code = fields[1][0];
    if (code != '?' && code != precipitation) continue;
    int tLow = 0, tHigh = 0, wLow = 0, wHigh = 0, hLow = 0, hHigh = 0, rLow = 0, rHigh = 0;
    Range(fields[2], &tLow, &tHigh);
    Range(fields[5], &wLow, &wHigh);
    Range(fields[6], &hLow, &hHigh);
    Range(fields[7], &rLow, &rHigh);
    // A time range does not wrap at midnight, so a night needs two lines, such as 2200-2359 and
    // 0-500.
    if (timeHhmm < tLow || timeHhmm > tHigh) continue;
    if (temperature < Number(fields[3]) || temperature > Number(fields[4])) continue;
    if (wind < wLow || wind > wHigh || humidity < hLow || humidity > hHigh) continue;
    // RandomBelow is called only with a positive bound; a single number as result therefore has no
    // draw.
    const int draw = rHigh > rLow ? RandomBelow(rHigh - rLow) : 0;
    const int result = rLow + draw;
    // Adds up to about 5 percent: for 8000-12000 a draw of 1500 gives 9500, and the dither adds 0
    // to 474. The value can thus end slightly above the line's upper limit.
    const int dither = result / 20 > 0 ? RandomBelow(result / 20) : 0;
    const int value = result + dither;
    LogFormat("GII() i:%c t:%d t:%d w:%d h1:%d d:%d h2:%d l:%d DLC:%d r:%d, i:%d", precipitation, timeHhmm,
              temperature, wind, humidity, draw, rHigh, rLow, lineNumber, result, value);
    return value;
  }
  return 0;
}

int IcingConditions() {
  const AmbientConditionRec& a = AmbientCondition;
  // On the ground the departure check's reading; in the air the values of this update.
  int t = a.outsideTemperature;
  char p = a.precipitation;
  if (!BeforeTakeoff()) {
    t = FlightSensors.ambientTemperature;
    const int state = AvarInt("(A:AMBIENT PRECIP STATE,enum)");
    // Snow is tested first, so it wins when both bits are set.
    p = (state & 8) ? 'S' : ((state & 4) ? 'R' : 'N');
  }
  if (t > 15) return 0;
  // Before take-off a running holdover rules icing out, whatever the weather.
  if (BeforeTakeoff() && DeicingHoldoverTime > 0) return 0;
  const bool precipitating = p == 'R' || p == 'S' || p == 'F';
  // On frosted or cold-soaked wings precipitation is enough at any temperature that passed the
  // limit of 15 C above.
  if (BeforeTakeoff() && precipitating &&
      (ColdSoakState(a.state) || a.state == kActiveFrost))
    return 1;
  if (p == 'R' || p == 'F') return t >= -29 && t <= 6 ? 1 : 0;
  if (p == 'S') return t >= -29 && t <= 9 ? 1 : 0;
  // Without precipitation icing is still reported below 2 C, with no lower limit.
  return t < 2 ? 1 : 0;
}

// The holdover hides the stored value without clearing it, so the earlier ice counts again once
// the time is over.
int GroundIcing() { return DeicingHoldoverTime > 0 ? 0 : IcingAdvisory.groundIcing; }

void InitialIcingAdvisory() {
  if (!IcingAdvisory.assessed) FirstAssessment();
  else LaterAssessment();
}

void PostPendingIcingMessage() {
  IcingAdvisoryRec& g = IcingAdvisory;
  // While another reply is still pending the message is kept and tried again on the next call.
  if (!g.pendingMessage || PendingReply.Pending) return;
  PostDelayedReply(1, 0, g.pendingMessage == 1 ? "SUGGEST DEICING PROC IF AVAIL" : "EXPEDITE DEP OR CONSIDER DEICE", "",
                   35 + RandomBelow(50), 1);
  g.pendingMessage = 0;
}

int RelativeHumidity(int temperature, int dewPoint) {
  // Magnus formula over water.
  const double a = 17.625, b = 243.04;
  const double t = temperature, d = dewPoint;
  // For 20 C and a dew point of 10 C this gives about 52.5, rounded to 53. A dew point above the
  // temperature would exceed 100 and is cut by the return below.
  const double rh = 100.0 * std::exp(a * d / (b + d) - a * t / (b + t));
  const int whole = static_cast<int>(std::lround(rh));
  return whole < 0 ? 0 : (whole > 100 ? 100 : whole);
}

// DeicingHoldoverTime and the IcingMonitor slot are left as they are.
void ResetIcingAdvisoryState() { IcingAdvisory = IcingAdvisoryRec{}; }

}  // namespace vt
