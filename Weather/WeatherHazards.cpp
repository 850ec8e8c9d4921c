// Weather hazards of an airport, the flight category, the short weather line and the hazards
// aloft lines.
#include "Weather/WeatherHazards.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "SimLink/SimState.h"
#include "Weather/AirportWeather.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

// Turns the parsed weather into texts and levels for the crew. WeatherWarnings reads MetarReport
// and MetarText, appends lines to WarningList and raises departure or arrival holds.
// IcingPirepDanger empties that list, runs the airports of the flight through CheckAirportWeather
// and counts those with danger. ShortWeatherLine and HazardsAloftText format values that must
// already be in AmbientCondition and HazardsAloftValues. All results stay in shared globals, so
// returned pointers show the content of the latest call.
WarningListRec WarningList;
AmbientConditionRec AmbientCondition;
// ShortWeatherLine returns only the first line; callers read the second one here.
char ShortWeatherLines[2][kShortLineSize];
// Slot 0 holds the voice code and slot 1 the text code of the runway state. Both are empty while
// the state needs no alert.
char HazardVoiceCode[2][8];
HazardsAloftValuesRec HazardsAloftValues;
char HazardsAloftLines[2][64];
int32_t DepartureContamination = 0;
int32_t DestinationContamination = 0;

namespace {

// Adds one formatted text while the list has room; the text is cut to its slot.
void AddWarning(const char* format, ...) {
  if (WarningList.count < 0) WarningList.count = 0;
  // With a full list the text is dropped silently, though WeatherWarnings still counts the danger
  // and raises its hold.
  if (WarningList.count >= kWarningSlots) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(WarningList.text[WarningList.count], kWarningTextSize, format, args);
  va_end(args);
  WarningList.count++;
}

// Searches the raw report anywhere, remarks included. Blanks in a search word are part of it and
// keep it from matching inside a longer group.
bool Holds(const char* word) { return std::strstr(MetarText, word) != nullptr; }

bool AnyPrecipitation(char letter) {
  for (int i = 0; i < kWeatherSlots; ++i)
    if (MetarReport.precipitation[i] == letter) return true;
  return false;
}

// Zero, blank and "N" all stand for an empty slot.
bool NoPrecipitation() {
  for (int i = 0; i < kWeatherSlots; ++i) {
    const char p = MetarReport.precipitation[i];
    if (p != 0 && p != ' ' && p != 'N') return false;
  }
  return true;
}

// Magnus formula without its constant factor, which cancels out because only the ratio of two
// results is used.
double VapourPressure(double t) { return std::exp(17.625 * t / (243.04 + t)); }

const char* IcingWord(char code) {
  switch (code) {
    case 'L': return "Light";
    case 'M': return "Moderate";
    case 'H': return "Heavy";
    case 'S': return "SEVERE";
    // Null means there is nothing to report, and the caller then adds no line.
    default: return nullptr;
  }
}

const char* TurbulenceWord(char code) {
  switch (code) {
    case 'M': return "Moderate";
    case 'H': return "Heavy";
    case 'S': return "SEVERE";
    // Light turbulence, unlike light icing, has no word here and therefore gives no warning.
    default: return nullptr;
  }
}

}  // namespace

// Only the count is cleared; the old texts stay in their slots until overwritten, so readers must
// go by the count.
void ResetWarningCount() { WarningList.count = 0; }

// Bit 1 is set for an ILS and bit 2 for a tower. An unknown airport gives 0, the same as one with
// neither, so warnings that depend on missing aids then count.
int AirportFacilityFlags(int airportIndex) {
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return 0;
  int flags = 0;
  if (AirportTable.Ils[airportIndex] != 0) flags |= 1;
  if (AirportTable.Tower[airportIndex] != 0) flags |= 2;
  return flags;
}

// A line in the list and a counted danger are different things: many warnings add text without
// raising the count. The count is what CheckFlightAirport's kind of caller needs, the text is for
// reading. The parsed report must belong to ident, since nothing here checks that.
int WeatherWarnings(const char* ident, int airportIndex) {
  if (!ident) ident = "";
  const bool departure = ident[0] != 0 && std::strcmp(ident, FlightDepartureIdent()) == 0;
  const bool validIndex = airportIndex >= 0 && airportIndex < AirportTable.Count;
  const int flags = AirportFacilityFlags(airportIndex);
  const int startCount = WarningList.count;
  int counted = 0;
  // The same danger holds the departure when ident is the departure airport and the arrival at any
  // other airport.
  auto raise = [departure](int level) {
    if (departure) RaiseDepartureHold(level);
    else RaiseArrivalHold(level);
  };
  const MetarReportRec& r = MetarReport;

  // 1.
  const double humidity = 100.0 * VapourPressure(r.dewPoint) / VapourPressure(r.temperature);
  // 2.
  if (r.visibility < 120) {
    if (Holds("RVRNO"))
      AddWarning("%s - WARNING Low visibility reported and RVR is INOP.  Exercise EXTREME CAUTION on %s.", ident,
                 departure ? "takeoff" : "landing");
    else
      AddWarning("%s - CAUTION Low visibility reported.  Check RVR before %s.", ident, departure ? "takeoff" : "landing");
    // Low visibility counts only at an airport with neither ILS nor tower.
    if (flags == 0) counted++;
  }
  // 3.
  if (!departure && CeilingFeet() < AirlineConfig.LANDCEILING) {
    AddWarning("%s - WARNING Ceiling reported below minimums.", ident);
    if ((flags & 1) == 0) counted++;
  }
  // 4.
  const int wind = r.windSpeed;
  // Inside the airline's limit the strongest class is tested first. With a limit of 25, a wind of
  // 28 gets the text with the number, a wind of 40 the gale text. Steady wind neither counts nor
  // raises a hold.
  if (wind >= AirlineConfig.LANDMAXWIND) {
    if (wind > 73) AddWarning("%s - DANGER Steady cyclone force winds.", ident);
    else if (wind > 47) AddWarning("%s - DANGER Steady storm force winds.", ident);
    else if (wind > 33) AddWarning("%s - DANGER Steady gale force winds.", ident);
    else AddWarning("%s - DANGER Excessive wind speed (%d knots).", ident, wind);
  } else if (wind > 33) {
    AddWarning("%s - DANGER Steady gale force winds.", ident);
  }
  // 5.
  const int gust = r.gust;
  // Gusts of 15 to 33 knots only warn; 34 to 47 raise hold level 8, 48 to 73 level 11, and more
  // than 73 level 13.
  if (gust > 14) {
    if (gust > 73) {
      AddWarning("%s - DANGER Cyclone force gusts of up to %d knots reported.", ident, gust);
      raise(13);
    } else if (gust > 33) {
      AddWarning("%s - DANGER Storm force gusts of up to %d knots reported.", ident, gust);
      raise(gust > 47 ? 11 : 8);
    } else {
      AddWarning("%s - WARNING Gusts of up to %d knots reported.", ident, gust);
    }
  }
  // 6 to 8.
  if (r.temperature < 5 && AnyPrecipitation('S')) AddWarning("%s - CAUTION Snow conditions favor surface ice formation.", ident);
  // Frost needs all four together: near freezing, dry weather, moist air and almost no wind.
  if (r.temperature < 3 && NoPrecipitation() && humidity > 59.0 && wind < 6)
    AddWarning("%s - CAUTION active frost formation on surfaces.", ident);
  if (r.temperature < 3 && AnyPrecipitation('R')) AddWarning("%s - DANGER Possible severe ground icing on surface.", ident);
  // 9.
  const char shear = r.windShear[0];
  if (shear == 'M' || shear == 'S' || shear == 'I') {
    AddWarning("%s - DANGER Wind Shear reported.", ident);
    counted++;
  }
  // 10.
  const int contamination = RunwayBrakingClass;
  // Classes 0 and 1 give no text, 2 and 3 a text that is not counted, and from 4 on the airport
  // counts as dangerous.
  if (contamination == 2 || contamination == 3) {
    AddWarning("%s - CAUTION airport surfaces lightly contaminated.", ident);
  } else if (contamination == 4) {
    AddWarning("%s - WARNING airport surfaces heavily contaminated.", ident);
    counted++;
  } else if (contamination > 4) {
    AddWarning("%s - DANGER airport surfaces severely contaminated.", ident);
    counted++;
  }
  // 11.
  bool thunder = Holds("VCTS") || (Holds(" TS") && !Holds("TSNO"));
  // 12.
  bool convection = false;
  bool turbulence = false;
  // The count is held to the number of slots, since it indexes the layer arrays.
  const int layers = r.layerCount < 0 ? 0 : (r.layerCount > kLayerSlots ? kLayerSlots : r.layerCount);
  for (int i = 0; i < layers; ++i) {
    const int bottom = r.layerBase[i];
    // Without a top above the base the layer is shown as flat, for example "5000 - 5000 feet".
    const int top = r.layerExtra[i] > bottom ? r.layerExtra[i] : bottom;
    if (const char* word = IcingWord(r.icing[i])) AddWarning("%s - %s Icing reported at %d - %d feet.", ident, word, bottom, top);
    if (const char* word = TurbulenceWord(r.turbulence[i])) {
      AddWarning("%s - %s Turbulence reported at %d - %d feet.", ident, word, bottom, top);
      turbulence = true;
    }
    // A cumulonimbus gives the milder convection text only when no thunderstorm is known by now.
    if (std::strcmp(r.layerType[i], "CB") == 0 && !thunder) convection = true;
  }
  if (Holds("TCU") && !thunder) convection = true;
  // 13.
  if (!turbulence && (Holds("TURBC") || Holds("TURBT"))) AddWarning("%s - CAUTION Turbulence reported locally.", ident);
  // 14.
  const bool ash = Obscuration == 'V' || Holds(" VA ");
  // 15.
  if (Holds(" SQ")) {
    AddWarning("%s - DANGER Squall activity in airport vicinity.", ident);
    counted++;
    raise(9);
  }
  // 16.
  static const char* const kLenticular[3][2] = {
      {"ACSL", "Altocumulus"}, {"SCSL", "Stratocumulus"}, {"CCSL", "Cirrocumulus"}};
  // Each of the three cloud types found adds its own line and counts by itself.
  for (const auto& cloud : kLenticular) {
    if (!Holds(cloud[0])) continue;
    AddWarning("%s - CAUTION %s Standing Lenticular clouds noted in area.  Turbulence possible.", ident, cloud[1]);
    counted++;
  }
  // 17.
  if (Holds("LTG") || Holds(" DL-")) {
    AddWarning("%s - DANGER Lightning activity in airport vicinity.", ident);
    counted++;
    // Lightning is taken as proof of a thunderstorm, so this has to come before the thunderstorm
    // test below.
    thunder = true;
  }
  // 18 to 20.
  if (convection) AddWarning("%s - CAUTION Areas of convection possible near airport.", ident);
  if (thunder) {
    AddWarning("%s - DANGER Thunderstorm activity in airport vicinity.", ident);
    counted++;
    // Level 9 is the value ShortWeatherLine looks for to print "TSTORM"; the squall case above
    // raises the same level.
    raise(9);
  }
  if (ash) {
    AddWarning("%s - DANGER Volcanic ash in airport vicinity.", ident);
    counted++;
    raise(15);
  }
  // 21.
  const char* mountain = std::strstr(MetarText, " MTN");
  // Assumed true and cleared only when none of the three texts applied. The first case needs "
  // OBS" to stand after " MTN" in the report.
  bool obscured = true;
  if (mountain && std::strstr(mountain, " OBS")) AddWarning("%s - CAUTION Nearby mountains reported obscured.", ident);
  else if (mountain && Holds("TPG")) AddWarning("%s - CAUTION Nearby mountaintops not visible.", ident);
  else if (Holds(" OBSC")) AddWarning("%s - CAUTION Nearby reference point reported obscured.", ident);
  else obscured = false;
  if (obscured && (flags & 1) == 0) counted++;
  if (Holds("PRESFR")) {
    AddWarning("%s - CAUTION Local pressure falling rapidly.", ident);
    counted++;
  }
  if (Holds("PRESRR")) {
    AddWarning("%s - CAUTION Local pressure rising rapidly.", ident);
    counted++;
  }
  // 22.
  return validIndex ? counted : WarningList.count - startCount;
}

// ---- flight category ----------------------------------------------------------------------

const char* FlightCategoryText(int category) {
  static const char* const kNames[8] = {"", "CAT III", "CAT II", "CAT I", "LIFR", "IFR", "MVFR", "VFR"};
  return category >= 1 && category <= 7 ? kNames[category] : "";
}

// Each scale starts at 7 (VFR) and later, stricter tests overwrite earlier ones, so their order
// must stay. A ceiling of exactly 200 ft stops at 3 and 199 ft goes on to 2. The worse scale
// decides: 800 ft is 5 and 4000 ft visibility is 4, so the result is 4, LIFR.
int FlightCategory(int ceilingFeet, int visibilityFeet) {
  int ceiling = 7;
  if (ceilingFeet < 3000) ceiling = 6;
  if (ceilingFeet < 1000) ceiling = 5;
  if (ceilingFeet < 500) ceiling = 4;
  if (ceilingFeet <= 200) ceiling = 3;
  if (ceilingFeet < 200) ceiling = 2;
  if (ceilingFeet < 100) ceiling = 1;
  int visibility = 7;
  if (visibilityFeet < 26400) visibility = 6;
  if (visibilityFeet < 15840) visibility = 5;  // 3 SM
  if (visibilityFeet < 5280) visibility = 4;
  if (visibilityFeet <= 2600) visibility = 3;
  if (visibilityFeet < 2400) visibility = 2;
  if (visibilityFeet < 700) visibility = 1;
  return ceiling < visibility ? ceiling : visibility;
}

// ---- the short weather line --------------------------------------------------------------

namespace {

constexpr int kGroupSize = 40;

// Writes up to kGroupSize bytes whatever the target, so each buffer passed in must have that size.
void Group(char* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(out, kGroupSize, format, args);
  va_end(args);
}

// Appends the groups into a line of at most 32 characters (groups that do not fit are cut).
void JoinLine(char* line, const char* const* groups, int count) {
  line[0] = 0;
  for (int i = 0; i < count; ++i) {
    const size_t used = std::strlen(line);
    // Once the line is full only the ending zero fits, so further groups add nothing.
    std::snprintf(line + used, kShortLineSize - used, "%s", groups[i]);
  }
}

size_t GroupsLength(const char* const* groups, int count) {
  size_t n = 0;
  for (int i = 0; i < count; ++i) n += std::strlen(groups[i]);
  return n;
}

}  // namespace

const char* ShortWeatherLine() {
  const AmbientConditionRec& a = AmbientCondition;
  char wind[kGroupSize], altimeter[kGroupSize] = "", visibility[kGroupSize] = "", precipitation[kGroupSize] = "";
  char ceiling[kGroupSize] = "", hazard[kGroupSize] = "", runway[kGroupSize] = "", density[kGroupSize] = "";
  if (a.windSpeed == 0) Group(wind, "WND CLM ");
  else if (a.windVariable) Group(wind, "WND VRB@%d ", a.windSpeed);
  else Group(wind, "WND %d@%d ", a.windDirection, a.windSpeed);
  // Visibility is shown only below 4 SM. From 1 SM up the fraction is dropped, so 3.9 reads "3SM".
  // Below that, 0.6 reads "1/2" and 0.8 reads "3/4", and everything up to 0.49 reads "1/4".
  if (a.visibilitySm < 4.0) {
    if (a.visibilitySm >= 1.0) {
      Group(visibility, "VIS %dSM ", static_cast<int>(a.visibilitySm));
    } else {
      const char* fraction = "1/4";
      if (a.visibilitySm > 0.49) fraction = "1/2";
      if (a.visibilitySm > 0.74) fraction = "3/4";
      if (a.visibilitySm > 0.94) fraction = "1";
      Group(visibility, "VIS %sSM ", fraction);
    }
  }
  const bool wet = a.precipitation == 'R' || a.precipitation == 'S';
  if (a.precipitation == 'R') Group(precipitation, "-RA ");
  if (a.precipitation == 'S') Group(precipitation, "-SN ");
  if (a.ceiling > 0 && a.ceiling < 1000) Group(ceiling, "CEIL:%dFT ", a.ceiling);
  // There is room for one hazard word, and a thunderstorm goes before volcanic ash.
  if (ArrivalHoldLevel == 9) Group(hazard, "TSTORM ");
  else if (a.volcanicAsh) Group(hazard, "VOLASH ");
  int level = a.runwayLevel;
  // Rain or snow on a runway without a reported state shows "RWYS GOOD" instead of "RWYS DRY".
  if (level == 0 && wet) level = 1;
  static const char* const kRunway[6] = {"RWYS DRY", "RWYS GOOD", "RWYS FAIR", "RWYS MEDIUM", "RWYS *POOR*", "RWYS *NIL*"};
  Group(runway, "%s", kRunway[level < 0 ? 0 : (level > 5 ? 5 : level)]);
  // Cleared on every call, so a runway that has improved does not keep its old alert codes.
  HazardVoiceCode[0][0] = HazardVoiceCode[1][0] = 0;
  if (level >= 2) {
    const char* voice = level >= 5 ? "HAZNIL" : (level == 4 ? "HAZPOR" : "HAZFAR");
    const char* text = level >= 5 ? "HAZTXC" : (level == 4 ? "HAZTXB" : "HAZTXA");
    std::snprintf(HazardVoiceCode[0], sizeof HazardVoiceCode[0], "%s", voice);
    std::snprintf(HazardVoiceCode[1], sizeof HazardVoiceCode[1], "%s", text);
  }
  // The value is in hundredths of an inch, so 2992 shows as "A2992"; values outside 2751 to 3124
  // are left out as implausible.
  if (a.altimeter > 2750 && a.altimeter < 3125) Group(altimeter, "A%d ", a.altimeter);
  if (a.temperatureKnown)
    Group(density, " DA:%d", DensityAltitude(a.altimeter / 100.0, a.temperature, a.fieldElevation));

  // Line 1 in its order; the last groups move to line 2 while line 1 is too long.
  const char* groups[7] = {wind, altimeter, visibility, precipitation, ceiling, hazard, runway};
  // Example with room for 32 characters: "WND 270@15 A2992 VIS 2SM -RA CEIL:800FT RWYS GOOD" has
  // 49. Moving the runway leaves 40, the empty hazard changes nothing, and moving the ceiling
  // leaves 29, which fits. The first four groups always stay, so at most three move.
  int kept = 7;
  const char* moved[4];
  int movedCount = 0;
  // The groups that may move, last first: runway, hazard, ceiling.
  while (kept > 4 && GroupsLength(groups, kept) > kShortLineSize - 1) {
    --kept;
    moved[movedCount++] = groups[kept];
  }
  JoinLine(ShortWeatherLines[0], groups, kept);
  // Line 2 keeps the moved groups in their line order.
  const char* second[4];
  // The groups were taken from the end, so reading them backwards restores their order.
  for (int i = 0; i < movedCount; ++i) second[i] = moved[movedCount - 1 - i];
  JoinLine(ShortWeatherLines[1], second, movedCount);
  // Density altitude is added whole or not at all, and only to the second line.
  if (density[0] && std::strlen(ShortWeatherLines[1]) + std::strlen(density) <= kShortLineSize - 1) {
    const size_t used = std::strlen(ShortWeatherLines[1]);
    std::snprintf(ShortWeatherLines[1] + used, kShortLineSize - used, "%s", density);
  }
  return ShortWeatherLines[0];
}

// ---- hazards aloft -------------------------------------------------------------------------

const char* HazardsAloftText() {
  const HazardsAloftValuesRec& h = HazardsAloftValues;
  // Held to 1 to 4, so the first engine is always shown.
  const int engines = h.engines < 1 ? 1 : (h.engines > 4 ? 4 : h.engines);
  for (int line = 0; line < 2; ++line) {
    char* out = HazardsAloftLines[line];
    out[0] = 0;
    for (int e = 0; e < engines; ++e) {
      const size_t used = std::strlen(out);
      const int value = line == 0 ? h.line1Value[e] : h.line2Value[e];
      // Values are shown in hundreds: 31000 for engine 1 gives "1:310 ".
      std::snprintf(out + used, sizeof HazardsAloftLines[line] - used, "%d:%3d ", e + 1, value / 100);
    }
    const size_t used = std::strlen(out);
    if (line == 0) {
      // The option changes only the T value; the O value is the outside temperature in both cases.
      const int t = OptionSettings.USE_TAT_FOR_HAZARDS_ALOFT ? h.totalAirTemperature : h.outsideTemperature;
      std::snprintf(out + used, sizeof HazardsAloftLines[line] - used, "T%2d O%3d", t, h.outsideTemperature);
    } else {
      std::snprintf(out + used, sizeof HazardsAloftLines[line] - used, "P%2d C%3d", h.precipState, h.precipValue / 10);
    }
  }
  return HazardsAloftLines[0];
}

// ---- icing reports along the flight --------------------------------------------------------

namespace {

// Reduces the airport's result to 0 or 1: a result of 2 or more marks it as dangerous, so the sum
// counts airports, not warnings. An empty ident is skipped.
int CheckFlightAirport(const char* ident) {
  if (!ident || !ident[0]) return 0;
  const int result = CheckAirportWeather(ident, FindAirport(ident));
  return result > 1 ? 1 : 0;
}

}  // namespace

int IcingPirepDanger() {
  // The list is emptied once here; the checks that follow all add to it.
  ResetWarningCount();
  int airports = 0;
  const char* departure = FlightDepartureIdent();
  // Once airborne the departure airport no longer matters, and DepartureContamination keeps the
  // value it had on the ground.
  if (OnGround) {
    airports += CheckFlightAirport(departure);
    // RunwayBrakingClass is shared by all airports, so it is copied at once, before the next
    // airport is checked.
    DepartureContamination = RunwayBrakingClass;
  }
  const SimStateBlock& s = SimStateRecord;
  if (IsGaugeLibrary() && !OnGround && s.AmbientTemperature < 5.0) {
    double payload = 0.0;
    // Held to the size of the weight array, whatever count the simulator sends.
    const int stations = s.PayloadStationCount > kMaxPayloadStations ? kMaxPayloadStations : static_cast<int>(s.PayloadStationCount);
    for (int i = 0; i < stations; ++i) payload += StationWeights.Weight[i];
    // Example: empty 90000, payload 30000 and 3000 gallons at 6.7 make 140100. A total weight of
    // 140900 leaves 800, which is reported when IGNORE_ICE is below that.
    const double carried = s.EmptyWeight + payload + s.FuelTotalQuantity * s.FuelWeightPerGallon;
    // Whatever the aircraft weighs beyond what it carries is ice.
    if (s.TotalWeight - carried > OptionSettings.IGNORE_ICE) {
      AddWarning("**** DANGER Icing reported at current location (%s) and altitude.", departure);
      // The aircraft's own position counts like one more airport in the result.
      airports++;
    }
  }
  const int waypoints = FlightPlanWaypointCount();
  // The first and last waypoints are left out, and airports named like the departure or
  // destination are skipped, because those two are handled outside this loop.
  for (int i = 1; i + 1 < waypoints; ++i) {
    RouteWaypointView w{};
    if (!GetFlightPlanWaypoint(i, &w) || w.type != 'A') continue;
    if (std::strcmp(w.name, departure) == 0 || std::strcmp(w.name, FlightDestinationIdent()) == 0) continue;
    airports += CheckFlightAirport(w.name);
  }
  airports += CheckFlightAirport(FlightDestinationIdent());
  // Taken before the alternate is checked, so that the alternate's runway state is not stored as
  // the destination's.
  DestinationContamination = RunwayBrakingClass;
  airports += CheckFlightAirport(FlightAlternateIdent());
  return airports;
}

void ResetWeatherHazardsState() {
  std::memset(&WarningList, 0, sizeof WarningList);
  AmbientCondition = AmbientConditionRec{};
  std::memset(ShortWeatherLines, 0, sizeof ShortWeatherLines);
  std::memset(HazardVoiceCode, 0, sizeof HazardVoiceCode);
  HazardsAloftValues = HazardsAloftValuesRec{};
  std::memset(HazardsAloftLines, 0, sizeof HazardsAloftLines);
  DepartureContamination = 0;
  DestinationContamination = 0;
}

}  // namespace vt
