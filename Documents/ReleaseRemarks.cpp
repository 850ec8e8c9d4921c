// The release's closing sections and its NOTAM section (Documents/ReleaseRemarks.h).
#include "Documents/ReleaseRemarks.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Device/MessageQueue.h"
#include "Documents/HtmlText.h"
#include "Weather/WeatherHazards.h"
#include "Documents/ReleaseContents.h"
#include "Documents/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/PendingMonitor.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/MetarReport.h"
#include "Weather/Notams.h"
#include "Weather/RunwayWind.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Writes the closing part of a release to a text file and an HTML file in step.
// WriteReleaseRemarks drives it: remarks, risks, messages, airport weather with runway tables,
// links and reference data, with WriteAirportWeather called for departure, destination and
// alternate in that order. WriteReleaseNotams is a separate entry point. Flight and weather facts
// are read from the shared CurrentFlight and ReleaseState, while NotamList and RunwayTable hold
// one airport's data at a time, so each is loaded and then printed before the next airport takes
// its place.
constexpr int kLineSize = 1024;

// Pairs the two output files so that a section is composed once and goes to both. It only borrows
// the handles: it neither opens nor closes them.
struct Out {
  vplat::File* text;
  vplat::File* html;
  void Write(const char* s) const { WriteBoth(s, text, html); }
  // The hidden object argument counts as number 1, so the format is argument 2 and its values
  // start at 3. The result is cut at 1023 characters, so longer text has to go through Write.
  void Printf(const char* format, ...) const __attribute__((format(printf, 2, 3))) {
    char line[kLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Write(line);
  }
};

// Unit texts of the pilot's profile (each call its own buffer of a small ring).
char* UnitSlot() {
  // The returned text stays valid until the eighth later call, which reuses its slot. That lets
  // one Printf hold several unit texts, but a caller that keeps a text longer must copy it.
  static char ring[8][kUnitTextSize];
  static int next = 0;
  next = (next + 1) % 8;
  ring[next][0] = 0;
  return ring[next];
}
// Takes feet whatever the pilot's unit is. Runway lengths, offsets and widths go through here too,
// so they follow the altitude unit of the profile.
const char* Feet(int feet) {
  char* out = UnitSlot();
  FormatAltitude(feet, ProfileSettings.Altitude, 0, out, kUnitTextSize);
  return out;
}
const char* Nm(int nm) {
  char* out = UnitSlot();
  FormatDistance(nm, ProfileSettings.Distance, 0, out, kUnitTextSize);
  return out;
}

// Which of departure (0), destination (1) and alternate (2) an airport index is; -1 none.
int LegAirportOf(int airportIndex) {
  // The first match wins, so a flight that returns to its departure airport gives 0 for both ends.
  // The test for a negative index keeps an empty slot from matching an airport that was not found.
  for (int k = 0; k < 3; ++k)
    if (ReleaseState.Airport[k] == airportIndex && airportIndex >= 0) return k;
  return -1;
}

// A runway identifier "16L" from its number x 10 + designator (1 L, 2 R, 3 C, 4 water).
void RunwayIdent(int id, char* out, int size) {
  static const char* designators[] = {"", "L", "R", "C", "W"};
  // Id 162 splits into 16 and 2 and gives "16R"; id 90 gives "09" with no suffix. A remainder
  // outside 0 to 4 also gets no suffix instead of reading past the table.
  const int d = id % 10;
  std::snprintf(out, static_cast<size_t>(size), "%02d%s", id / 10, d >= 0 && d <= 4 ? designators[d] : "");
}

// One wind component: sign and two digits, "99" beyond 99, "  0" for none.
void Component(double value, char* out, int size) {
  const double magnitude = std::fabs(value);
  // Rounding is tested before the sign is chosen, so -0.4 gives "  0" and not "-00". Otherwise
  // -7.6 gives "-08" and 120 gives "+99": three characters each time, which keeps the runway
  // table's columns aligned.
  if (std::lround(magnitude) == 0) {
    std::snprintf(out, static_cast<size_t>(size), "  0");
    return;
  }
  std::snprintf(out, static_cast<size_t>(size), "%c%02.0f", value < 0 ? '-' : '+', magnitude > 99 ? 99.0 : magnitude);
}

// The ceiling of a report: the first layer of 5 eighths or more whose base is known (a base of 0,
// cloud on the ground, counts; a "///" base does not), 99999 when none.
int ReportCeiling(const MetarReportRec& r) {
  // Layers are taken in stored order, so the answer is the first that qualifies, not the lowest.
  // The second bound keeps a count larger than the array from running past it.
  for (int i = 0; i < r.layerCount && i < kLayerSlots; ++i)
    if (r.layerOctas[i] > 4 && r.layerBase[i] != kUnknownLayerBase) return r.layerBase[i];
  return 99999;
}

// Collects the sentence pieces in one buffer and writes them once. Without a report only the
// indent is written. No line end is added; the caller supplies it.
void WeatherWords(const Out& o, const MetarReportRec* report) {
  char line[kLineSize] = "      ";
  auto add = [&line](const char* format, auto... values) {
    // The end of the text is found anew for each piece and only the remaining room is offered, so
    // a piece that does not fit is cut at the end of the buffer.
    const size_t n = std::strlen(line);
    std::snprintf(line + n, sizeof line - n, format, values...);
  };
  if (!report) {
    o.Write(line);
    return;
  }
  const MetarReportRec& r = *report;
  if (r.visibilityMetres > 9990 || r.visibility >= 9999) {
    add(" Visibility: Unlimited.");
  } else {
    char vis[kUnitTextSize];
    FormatVisibility(r.visibility, ProfileSettings.Visibility, 0, vis, sizeof vis);
    add(" Visibility: %s.", vis);
  }
  int layer = -1;
  // Looks for the first layer of 4 eighths or more. ReportCeiling asks for 5, so the layer worded
  // here and the one behind the flight rule can differ.
  for (int i = 0; i < r.layerCount && i < kLayerSlots; ++i)
    if (r.layerOctas[i] > 3) {
      layer = i;
      break;
    }
  // With no layer that thick, the first reported one is described instead, and the word below
  // becomes "Clouds" rather than "Ceiling".
  if (layer < 0 && r.layerCount > 0) layer = 0;
  // The test for a negative index must come first, since the other two use it to read the array.
  if (layer < 0 || r.layerBase[layer] >= kNoLayerBase || r.layerBase[layer] > 29999) {
    add(" Clouds: None.");
  } else if (r.layerBase[layer] < 1) {
    add(" Clouds: None/Not Reported.");
  } else {
    const char* type = r.layerType[layer];
    const bool typed = std::strcmp(type, "CB") == 0 || std::strcmp(type, "CU") == 0;
    const char* word = r.layerOctas[layer] > 3 ? "Ceiling" : "Clouds";
    if (typed) add(" %s: %s %s.", word, Feet(r.layerBase[layer]), type);
    else add(" %s: %s.", word, Feet(r.layerBase[layer]));
  }
  for (int slot = 0; slot < kWeatherSlots; ++slot) {
    const char p = r.precipitation[slot];
    // An unused slot is passed over rather than ending the loop, so a later slot that is filled
    // still gets its words.
    if (p == ' ' || p == 'N' || p == 0) continue;
    char words[128];
    PrecipText(words, sizeof words, slot);
    if (words[0]) add(" (%s).", words);
  }
  o.Write(line);
}

}  // namespace

// ---- clock and category ------------------------------------------------------------------------------

int ClockMinus(int hhmm, int minutes) {
  // Works in minutes since midnight. For example 0010 less 45 gives 10 - 45 = -35, which becomes
  // 1405 and so 2325 on the day before.
  int total = (hhmm / 100) * 60 + hhmm % 100 - minutes;
  total %= 24 * 60;
  // The remainder of a negative number is negative or zero in C++, so one added day brings it back
  // into 0 to 1439.
  if (total < 0) total += 24 * 60;
  return (total / 60) * 100 + total % 60;
}

// ---- NOTAM section ------------------------------------------------------------------------------------

int WriteReleaseNotams(vplat::File* textFile, vplat::File* htmlFile, int) {
  const Out o{textFile, htmlFile};
  const CurrentFlightRec& f = CurrentFlight;
  // One airport and phase to list. The token is a format with a single %d for the NOTAM count; it
  // is null for the alternate, whose counts are left out of the release summary.
  struct Part {
    const char* icao;
    const char* phase;
    const char* token;
    int k;
  } parts[] = {{f.Dep, "DEPT", "Dept NOTAMS=%d ", kLegDeparture},
               {f.Dest, "APCH", "Apch NOTAMS=%d ", kLegDestination},
               {f.Dest, "ARRV", "Arrv NOTAMS=%d ", kLegDestination},
               {f.Alt, "APCH", nullptr, kLegAlternate},
               {f.Alt, "ARRV", nullptr, kLegAlternate}};
  int written = 0;
  for (const Part& p : parts) {
    // An empty code, such as a flight without an alternate, gives neither lines nor a summary
    // token.
    if (!p.icao[0]) continue;
    // Each load replaces the list, so its items and count must be used up before the next pass.
    LoadNotams(p.icao, p.phase, "*", ReleaseState.Weather[p.k].Temperature);
    for (int i = 0; i < NotamList.count; ++i) {
      // The heading waits for the first NOTAM. When none turns up in any part, neither the heading
      // nor the closing blank line is written.
      if (written == 0) o.Write("NOTAMs & Remarks:\n");
      char line[kNotamTextSize + 16];
      std::snprintf(line, sizeof line, "%s %s", p.icao, NotamList.items[i].text);
      WriteReleaseLine(line, textFile, htmlFile);
      ++written;
    }
    // The token is added for a count of 0 as well, giving for instance "Dept NOTAMS=0 ". The
    // destination adds two, one for each phase.
    if (p.token) {
      char token[32];
      std::snprintf(token, sizeof token, p.token, NotamList.count);
      AddReleaseSummary(token);
    }
  }
  if (written > 0) o.Write("\n");
  return written;
}

// ---- airport and runway section -----------------------------------------------------------------------

int WriteAirportWeather(vplat::File* textFile, vplat::File* htmlFile, int airportIndex, int isDeparture,
                        int windDirection, int windSpeed, int gust, int leg, int temperature, int pressure,
                        int fieldElevation, int stationDistance) {
  // An index outside the table writes nothing and returns 0. Every other path returns 1, including
  // the one that reports missing runway data. Wind speed, gust and pressure arrive as -1 when
  // unknown.
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return 0;
  const Out o{textFile, htmlFile};
  const char* icao = AirportTable.Icao[airportIndex];
  // Runways are loaded only when the table holds another airport. The comparison is then repeated,
  // because a table that still names another airport means the load brought nothing usable.
  if (std::strcmp(RunwayTable.Icao, icao) != 0) LoadRunways(icao);
  if (std::strcmp(RunwayTable.Icao, icao) != 0 || RunwayTable.Last < 0) {
    o.Printf("No Runway Data for %s\n\n", icao);
    return 1;
  }
  o.Printf("\n%4s - %s", icao, AirportTable.Name[airportIndex]);

  const int k = LegAirportOf(airportIndex);
  const MetarReportRec* report = k >= 0 && ReleaseState.Weather[k].Known ? &ReleaseState.Weather[k].Report : nullptr;
  const bool weather = windSpeed >= 0 || gust > 0 || pressure > -1;
  // A third of the gust's excess is added to the wind (the text and the runway components).
  int speed = windSpeed;
  // Wind 10 with gust 25 gives 10 + 15 / 3 = 15. The division drops the fraction, so a gust of 12
  // leaves 10 unchanged.
  if (gust > speed) speed += (gust - speed) / 3;
  if (weather) {
    char wind[128];
    // Calm is tested before variable, so a zero wind without direction reads as calm. The test
    // uses the raised speed: wind 0 with gust 6 counts as 2 knots and is not calm.
    if (speed == 0) std::snprintf(wind, sizeof wind, "Winds calm.");
    else if (windDirection < 0) std::snprintf(wind, sizeof wind, "Winds variable.");
    else if (gust > windSpeed)
      std::snprintf(wind, sizeof wind, "Winds %3d\xB0 at %d knots, with gusts of %d knots.", windDirection, speed, gust);
    else
      std::snprintf(wind, sizeof wind, "Winds %3d\xB0 at %d knots.", windDirection, speed);
    o.Printf("\n       %s\n", wind);
    WeatherWords(o, report);
  } else {
    o.Write("\n       No local weather data.");
  }
  if (stationDistance > 5) o.Printf("\n       NOTE: Weather data from source %s distant.", Nm(stationDistance));
  o.Write("\n");

  const int ceiling = report ? ReportCeiling(*report) : 99999;
  // The factor 52.8 is a hundredth of the 5280 feet in a statute mile, so a stored visibility of
  // 300 gives 15840 feet. Without a report both values are 99999, and no low ceiling or visibility
  // enters the flight rule.
  const int visibilityFeet = report ? static_cast<int>(report->visibility * 52.8) : 99999;
  o.Printf("       Flight Rule: %s\n", FlightCategoryText(FlightCategory(ceiling, visibilityFeet)));

  o.Printf("       Field Elevation: %s  -  Density Altitude: ", Feet(fieldElevation));
  // Uses the same limit of 5 as the note above: a station far enough away to earn the note is not
  // used for density altitude. The pressure is divided by 100, so 2992 is passed on as 29.92.
  if (pressure > -1 && stationDistance <= 5) {
    const int density = DensityAltitude(pressure / 100.0, temperature, fieldElevation);
    o.Write(Feet(density));
    // The difference is added only when it exceeds 500 feet either way: a field at 1000 with a
    // density altitude of 1800 shows " (+800)", one with 1400 shows nothing more.
    if (std::abs(density - fieldElevation) > 500) o.Printf(" (%+d)", density - fieldElevation);
  } else {
    o.Write("Unknown");
  }
  o.Write("\n\n");

  const int slot = LegSlot(leg);
  if (k >= 0 && LegNavaids.Text[slot][k][0]) {
    o.Printf("       Nearest DME: %s", LegNavaids.Text[slot][k]);
    // The distance is held in tenths, so 123 prints as 12.3 NM. The value 999 suppresses the
    // distance and leaves the station text alone.
    if (LegNavaids.Distance[slot][k] != 999) o.Printf("  (%2.1f NM)", LegNavaids.Distance[slot][k] / 10.0);
    o.Write("\n\n");
  }

  o.Write("  ID   Hdg  Length (Offset)   Width  ILS         HW/CW    Flags\n");
  o.Write("---------------------------------------------------------------\n");
  // Components need a known direction and a steady wind above zero. Otherwise each row gets six
  // blanks, the width of the two components, so the flags stay in their column.
  const bool components = windDirection >= 0 && windSpeed > 0;
  // Last is the index of the final runway, not a count, hence the inclusive comparison.
  for (int i = 0; i <= RunwayTable.Last && i < kMaxRunways; ++i) {
    const RunwayRec& r = RunwayTable.Entry[i];
    char id[8], length[kUnitTextSize], offset[kUnitTextSize], width[kUnitTextSize];
    RunwayIdent(r.Id, id, sizeof id);
    std::snprintf(length, sizeof length, "%s", Feet(r.Length));
    std::snprintf(offset, sizeof offset, "%s", Feet(r.Offset));
    std::snprintf(width, sizeof width, "%s", Feet(r.Width));
    char line[kLineSize];
    int n = std::snprintf(line, sizeof line, "%4s  %03d %8s %7s %6s  ", id, r.Heading, length, offset, width);
    if (r.Ils > 0) n += std::snprintf(line + n, sizeof line - n, "%3.2f %-4s ", static_cast<double>(r.Ils), r.IlsFlags);
    else n += std::snprintf(line + n, sizeof line - n, "%14s", "");
    if (components) {
      double headwind = 0, crosswind = 0;
      // Takes the speed raised by the gust share, so the components agree with the wind sentence
      // printed above the table.
      WindComponents(r.Heading, windDirection, speed, 0, 0, 0, 0, 0, 0, 0, &headwind, &crosswind);
      char hw[8], cw[8];
      Component(headwind, hw, sizeof hw);
      Component(crosswind, cw, sizeof cw);
      n += std::snprintf(line + n, sizeof line - n, "%s%s", hw, cw);
    } else {
      n += std::snprintf(line + n, sizeof line - n, "      ");
    }
    std::snprintf(line + n, sizeof line - n, " %s\n", r.Closed);
    o.Write(line);
  }

  // The choice gets the steady wind and the gust separately, not the raised speed, and unknown
  // values are turned from -1 into 0. Its outcome is read from FavorableRunways just below.
  SelectRunway(isDeparture ? 1 : 0, icao, windDirection, windSpeed < 0 ? 0 : windSpeed, gust < 0 ? 0 : gust);
  if (FavorableRunways.Count == 1) o.Printf("\nFAVORABLE RUNWAY: %s\n", FavorableRunways.Text);
  else if (FavorableRunways.Count > 1) o.Printf("\nFAVORABLE RUNWAYS: %s\n", FavorableRunways.Text);
  else o.Write("\nFAVORABLE RUNWAY STATUS: UNCERTAIN AT THIS TIME\n");
  o.Write("\n");
  return 1;
}

// ---- remarks and risks ---------------------------------------------------------------------------------

namespace {

// The distance in NM from an airport to the station of the report used for it (0 the same or unknown).
int StationDistance(int k) {
  // Gives 0 also when the airport is absent, its weather is unknown or the station is not in the
  // airport table. A caller therefore sees no distance note in those cases.
  const int airport = ReleaseState.Airport[k];
  if (airport < 0 || !ReleaseState.Weather[k].Known) return 0;
  const char* station = ReleaseState.Weather[k].Report.station;
  if (!station[0] || std::strcmp(station, AirportTable.Icao[airport]) == 0) return 0;
  const int other = FindAirport(station);
  if (other < 0) return 0;
  // The fraction is dropped, so 5.9 NM becomes 5 and still falls within the limit used by
  // WriteAirportWeather.
  return static_cast<int>(GreatCircle(nullptr, AirportTable.Lat[airport], AirportTable.Lon[airport],
                                      AirportTable.Lat[other], AirportTable.Lon[other]));
}

void Remarks(const Out& o, int leg) {
  const CurrentFlightRec& f = CurrentFlight;
  // The option picks only the letter; the clock values below are printed as they are stored.
  const char* zone = OptionSettings.USE_ZULU_TIME ? "Z" : "L";
  if (f.Codeshare[0] && std::strcmp(f.Codeshare, AirlineCode) != 0)
    o.Printf("- FLIGHT CONDUCTED UNDER CODESHARING AGREEMENT AS '%s%d'.\n", f.Codeshare, f.FlightNo);
  // A negative time means none is scheduled, and the boarding times belong to the first leg only.
  if (f.SchedDep >= 0 && leg == 0) {
    // The larger lead time gives the start of the window. With a departure at 1000 and lead times
    // of 90 and 60 minutes, it runs from 08:30 to 09:00.
    const int from = ClockMinus(f.SchedDep, AirlineConfig.ARRIVALMAX);
    const int to = ClockMinus(f.SchedDep, AirlineConfig.ARRIVALMIN);
    o.Printf("- CREW BOARDING SHOULD OCCUR FROM %02d:%02d%s TO %02d:%02d%s.\n", from / 100, from % 100, zone, to / 100,
             to % 100, zone);
    if (f.Passengers > 0) {
      const int pax = ClockMinus(f.SchedDep, AirlineConfig.GATEREADY);
      o.Printf("- PAX BOARDING MAY NOT BEGIN BEFORE %02d:%02d%s.\n", pax / 100, pax % 100, zone);
    }
  }
  if (f.SpecialLoad & 8) o.Write("- FERRY FLIGHT W/O SCHEDULED PAX OR CARGO.");
  if (FlightPlan.WaypointCount < 1) o.Write("- FLIGHT PLAN DATA NOT AVAILABLE.\n");
  if (!OptionSettings.DISABLE_STD) {
    int ta = TransitionAltitude(f.Dep);
    if (ta <= 0) ta = 18000;
    char destination[16], alternate[16];
    // A result of 0 or less means no level was found, and the text is then replaced by 18000, the
    // same fallback as for the transition altitude.
    if (TransitionLevelText(f.Dest, destination, sizeof destination) <= 0) std::snprintf(destination, sizeof destination, "18000");
    if (f.Alt[0]) {
      if (TransitionLevelText(f.Alt, alternate, sizeof alternate) <= 0) std::snprintf(alternate, sizeof alternate, "18000");
      o.Printf("- NOTE TRANSITIONS: %s=%d (TA), %s=%s (TL), %s=%s (TL).\n", f.Dep, ta, f.Dest, destination, f.Alt, alternate);
    } else {
      o.Printf("- NOTE TRANSITIONS: %s=%d (TA), %s=%s (TL).\n", f.Dep, ta, f.Dest, destination);
    }
  }
  // The mask takes the three lowest bits; bit 8 has its own remark above. A value of 5 lists
  // "PRIORITY, LIVE CARGO".
  if (f.SpecialLoad & 7) {
    char flags[64] = "";
    static const char* names[] = {"PRIORITY", "FRAGILE", "LIVE CARGO"};
    for (int bit = 0; bit < 3; ++bit) {
      if (!(f.SpecialLoad & (1 << bit))) continue;
      if (flags[0]) AppendBounded(flags, ", ", sizeof flags);
      AppendBounded(flags, names[bit], sizeof flags);
    }
    o.Printf("- SPECIAL FLAG(S) FOR THIS FLIGHT: %s.\n", flags);
  }
}

// Appends this airport's risks to the shared text, and nothing when none applies. An emptied line
// stands for "no risk", so the append that follows it adds nothing.
void AirportRisks(char* risks, int size, int k, const char* where) {
  const int airport = ReleaseState.Airport[k];
  if (airport < 0) return;
  const char* icao = AirportTable.Icao[airport];
  char line[256];
  if (!AirportTable.Tower[airport]) {
    std::snprintf(line, sizeof line, "- %s: AIRPORT IS UNCONTROLLED.\n", icao);
    AppendBounded(risks, line, size);
  }
  // Adding 500 before the division puts the steps at 3500 and 7500 feet: 3499 gives 1 and no line,
  // 3500 gives 2 and "high", 7500 gives 4 and "very high".
  const int elevationClass = (AirportTable.Alt[airport] + 500) / 2000;
  if (elevationClass > 3) std::snprintf(line, sizeof line, "- %s IS A VERY HIGH ELEVATION AIRPORT.\n", icao);
  else if (elevationClass >= 2) std::snprintf(line, sizeof line, "- %s IS A HIGH ELEVATION AIRPORT.\n", icao);
  else line[0] = 0;
  AppendBounded(risks, line, size);
  const ReleaseAirportWeather& w = ReleaseState.Weather[k];
  // Temperature is judged for the departure only: 27 to 32 is high, 33 and up very high.
  if (k == kLegDeparture && w.Known) {
    if (w.Temperature > 32) std::snprintf(line, sizeof line, "- %s REPORTS VERY HIGH TEMPS.\n", icao);
    else if (w.Temperature > 26) std::snprintf(line, sizeof line, "- %s REPORTS HIGH TEMPS.\n", icao);
    else line[0] = 0;
    AppendBounded(risks, line, size);
  }
  if (w.Known && w.WindSpeed >= 0) {
    const char* end = k == kLegDeparture ? "." : "";
    line[0] = 0;
    // The limits run from highest to lowest so that only the strongest wording is used.
    if (w.WindSpeed > 60) std::snprintf(line, sizeof line, "- %s: REPORTING GALE FORCE WINDS%s", icao, end);
    else if (w.WindSpeed > 40) std::snprintf(line, sizeof line, "- %s: REPORTING STRONG WINDS STEADY ABOVE 40 KTS%s", icao, end);
    else if (w.WindSpeed > 20) std::snprintf(line, sizeof line, "- %s: REPORTING WINDS STEADY ABOVE 20 KTS%s", icao, end);
    else if (w.WindSpeed > 12) std::snprintf(line, sizeof line, "- %s: REPORTING WINDS STEADY ABOVE 12 KTS%s", icao, end);
    if (line[0]) {
      AppendBounded(risks, line, size);
      AppendBounded(risks, w.Gust > w.WindSpeed ? " W/GUSTS.\n" : "\n", size);
    } else if (w.Gust > 14) {
      std::snprintf(line, sizeof line, "- %s: REPORTING WINDS GUSTING ABOVE 14 KTS.\n", icao);
      AppendBounded(risks, line, size);
    }
  }
  (void)where;
}

}  // namespace

// Expects CurrentFlight and ReleaseState to be filled for this leg beforehand. The type matters
// only for the dispatch messages, the leg for the boarding times and the navaid lookup.
void WriteReleaseRemarks(vplat::File* textFile, vplat::File* htmlFile, int type, int leg) {
  const Out o{textFile, htmlFile};
  const CurrentFlightRec& f = CurrentFlight;
  o.Write("\nREMARKS:\n");
  Remarks(o, leg);

  // The buffer outlives the call, so it is emptied each time; otherwise the previous release's
  // risks would appear again. Each append is given the full buffer size, not the room left.
  static char risks[8192];
  risks[0] = 0;
  if (!FirstOfficerAboard)
    AppendBounded(risks,
                  "- FLIGHT WITH NO FIRST OFFICER. PIC IS STRONGLY ENCOURAGED TO ADOPT\n"
                  "  A 'SLOW FLOW' AND FOLLOW ALL CHECKLISTS WITH *EXTREME* DILIGENCE.\n",
                  sizeof risks);
  if (AircraftConfig.PRESSURIZED == 0) {
    char line[256];
    if (ReleaseState.HighMinutes > 15) {
      std::snprintf(line, sizeof line, "- CAUTION: %d MINUTES OF FLIGHT AT OR ABOVE %s.", ReleaseState.HighMinutes, Feet(12000));
      AppendBounded(risks, line, sizeof risks);
    }
    // The comparison is made in feet; only the printed limit is converted to the pilot's unit.
    if (ReleaseState.HighestAltitude > 10000) {
      std::snprintf(line, sizeof line, "- FLIGHT ABOVE %s IN UNPRESSURIZED A/C.\n", Feet(10000));
      AppendBounded(risks, line, sizeof risks);
    }
  }
  AirportRisks(risks, sizeof risks, kLegDeparture, "TAXI");
  AirportRisks(risks, sizeof risks, kLegDestination, "ENROUTE");
  if (!f.Alt[0]) AppendBounded(risks, "- DISPATCHED WITHOUT ALTERNATE.\n", sizeof risks);
  else AirportRisks(risks, sizeof risks, kLegAlternate, "IF DIVERTING");
  if (risks[0]) {
    o.Write("\n\nFLIGHT RISKS OF NOTE:\n");
    // Written directly because Printf would cut the list at 1023 characters.
    o.Write(risks);
  }

  // The dispatch messages of an IN release (never in the administrator's build).
  if (type == kReleaseIn && IsGaugeLibrary()) {
    o.Write("\n\nDISPATCH MESSAGES RECEIVED:\n");
    // The heading above appears even when the queue is empty. The capacity bound keeps the index
    // inside the array whatever the count says.
    for (int i = 0; i < MessageQueue.Count && i < kMessageCapacity; ++i) {
      const AcarsMessage& m = MessageQueue.Entries[i];
      // Leaves room for the sender, both lines, the two blanks between them and the terminator.
      char body[kMessageSenderSize + 2 * kMessageLineSize + 4];
      std::snprintf(body, sizeof body, "%s %s %s", m.Sender, m.Line1, m.Line2);
      TrimBlanks(body);
      o.Printf("  %s - %s\n", m.When, body);
    }
  }

  if (!IsRotorcraft()) {
    o.Write("\n\nAIRPORT & RUNWAY DATA:\n");
    for (int k = 0; k < 3; ++k) {
      const int airport = ReleaseState.Airport[k];
      if (airport < 0) continue;
      const ReleaseAirportWeather& w = ReleaseState.Weather[k];
      // Unknown weather is passed as -1, which the callee takes as missing. The temperature needs
      // no such guard, since it is used only together with a known pressure.
      WriteAirportWeather(textFile, htmlFile, airport, k == kLegDeparture, w.Known ? w.WindDirection : -1,
                          w.Known ? w.WindSpeed : -1, w.Known ? w.Gust : -1, leg, w.Temperature,
                          w.Known ? w.Pressure : -1, AirportTable.Alt[airport], StationDistance(k));
    }
  }

  // Reference links: the airports put in; a link that needs an alternate the flight lacks is left out.
  bool heading = false;
  for (int i = 0; i < kMaxDispatchUrls; ++i) {
    // Works on a copy so that the stored option keeps its placeholders for the next release. The
    // extra 32 bytes allow for codes longer than their placeholders.
    char link[kDispatchUrlSize + 32];
    std::snprintf(link, sizeof link, "%s", OptionSettings.DispatchUrls[i]);
    if (!link[0]) continue;
    const struct {
      const char* key;
      const char* value;
    } keys[] = {{"[DEP]", f.Dep}, {"[DST]", f.Dest}, {"[ALT]", f.Alt}};
    for (const auto& key : keys) {
      if (!key.value[0]) continue;
      char* at = std::strstr(link, key.key);
      if (!at) continue;
      // The tail is copied out first because the airport code is written over the place where it
      // stands, and formatting from overlapping memory is undefined. "[DEP]/x" with KSEA becomes
      // "KSEA/x".
      char rest[sizeof link];
      std::snprintf(rest, sizeof rest, "%s", at + std::strlen(key.key));
      std::snprintf(at, sizeof link - static_cast<size_t>(at - link), "%s%s", key.value, rest);
    }
    if (std::strstr(link, "[ALT]")) continue;
    if (!heading) o.Write("\nREFERENCE URLS FOR FLIGHT:\n\n");
    heading = true;
    // These writes bypass the shared output, since the text file gets the bare link and the HTML
    // file an anchor around it. Each handle is checked for null first.
    if (textFile) {
      vplat::FileWriteText(textFile, link);
      vplat::FileWriteText(textFile, "\n");
    }
    if (htmlFile) {
      vplat::FileWriteText(htmlFile, "<a href='");
      WriteHtmlText(htmlFile, link);
      vplat::FileWriteText(htmlFile, "'>");
      WriteHtmlText(htmlFile, link);
      vplat::FileWriteText(htmlFile, "</a>\n");
    }
  }

  // Keeps only the file name after the last backslash; a path without one is used whole.
  const char* map = std::strrchr(LoadMap.Path, '\\');
  map = map ? map + 1 : LoadMap.Path;
  if (AircraftConfig.FileName[0] || map[0]) {
    o.Write("\n\nAIRCRAFT REFERENCE DATA:\n\n");
    if (AircraftConfig.FileName[0]) o.Printf("Config:   %s\n", AircraftConfig.FileName);
    if (map[0]) o.Printf("Load Map: %s\n", map);
    o.Write("\n");
  }

  if (OptionSettings.WRITE_SCENERY_DATA_TO_RELEASE) {
    o.Write("\n\nAIRPORT REFERENCE DATA:\n\n");
    // Each label is a format that takes code, name and scenery, and the order must match the slots
    // of ReleaseState.Airport.
    static const char* labels[] = {"Departure:   %s, %s - %s\n", "Destination: %s, %s - %s\n",
                                   "Alternate:   %s, %s - %s\n"};
    for (int k = 0; k < 3; ++k) {
      const int airport = ReleaseState.Airport[k];
      if (airport < 0) continue;
      o.Printf(labels[k], AirportTable.Icao[airport], AirportTable.Name[airport], AirportTable.Scenery[airport]);
    }
  }
}

}  // namespace vt
