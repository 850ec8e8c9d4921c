// The release's closing sections and its NOTAM section (Papers/ReleaseRemarks.h).
#include "Papers/ReleaseRemarks.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Foundation/MessagePosting.h"
#include "Papers/HtmlText.h"
#include "Papers/ReleaseContents.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Foundation/LogbookOps.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/MetarReport.h"
#include "Weather/Notams.h"
#include "Weather/RunwaySelection.h"
#include "Weather/RunwayWind.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/DeicingFacilities.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Bounds what Out::Printf and the row builders can format at once: text past 1023 characters is
// cut. The long blocks, such as the collected risks and the customs notes, go through Out::Write,
// which has no such buffer.
constexpr int kLineSize = 1024;

// Carries the two output files through the section writers so that one call reaches both. It
// doesn't own or close them, and either may be null, because WriteBoth skips a null file.
struct Out {
  vplat::File* text;
  vplat::File* html;
  void Write(const char* s) const { WriteBoth(s, text, html); }
  // The attribute counts the hidden object pointer as argument 1, so the format is 2 and the first
  // value 3. With it the compiler can check the values against the format.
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
  // The slot is advanced before use, and the eighth later call overwrites a text. Feet, Nm, Weight
  // and FuelAmount share this ring, so one statement can hold several results, but a text that
  // must last longer needs its own copy.
  static char ring[8][kUnitTextSize];
  static int next = 0;
  next = (next + 1) % 8;
  ring[next][0] = 0;
  return ring[next];
}
// Takes feet and gives text in the altitude unit of the pilot's profile. Runway lengths, offsets
// and widths use it as well. The pointer lasts only as long as its ring slot.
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
  // The first match wins, so an airport that is both destination and alternate counts as the
  // destination. Testing for a negative index matters because an airport slot without an airport
  // holds -1 too and would otherwise match.
  for (int k = 0; k < 3; ++k)
    if (ReleaseState.Airport[k] == airportIndex && airportIndex >= 0) return k;
  return -1;
}

// A runway identifier "16L" from its number x 10 + designator (1 L, 2 R, 3 C, 4 water).
void RunwayIdent(int id, char* out, int size) {
  static const char* designators[] = {"", "L", "R", "C", "W"};
  // Example: 162 gives the number 16 and the digit 2, so "16R"; 90 gives "09" with no letter. A
  // last digit above 4 also leaves the letter out instead of reading past the table.
  const int d = id % 10;
  std::snprintf(out, static_cast<size_t>(size), "%02d%s", id / 10, d >= 0 && d <= 4 ? designators[d] : "");
}

// One wind component: sign and two digits, "99" beyond 99, "  0" for none.
void Component(double value, char* out, int size) {
  const double magnitude = std::fabs(value);
  // A magnitude that rounds to nothing, such as 0.4, gets the padded zero and no sign. All results
  // are three characters wide, which keeps the runway table's columns in line.
  if (std::lround(magnitude) == 0) {
    std::snprintf(out, static_cast<size_t>(size), "  0");
    return;
  }
  // The sign is printed apart from the magnitude, so two digits are always left for the number:
  // -12.3 gives "-12", and 104 gives "+99".
  std::snprintf(out, static_cast<size_t>(size), "%c%02.0f", value < 0 ? '-' : '+', magnitude > 99 ? 99.0 : magnitude);
}

// The ceiling of a report: the first layer of 5 eighths or more whose base is known (a base of 0,
// cloud on the ground, counts; a "///" base does not), 99999 when none.
int ReportCeiling(const MetarReportRec& r) {
  // The layers are taken in their stored order, and the first that qualifies ends the search, even
  // if a later one is lower. The second bound keeps a count larger than the array from reading
  // past it.
  for (int i = 0; i < r.layerCount && i < kLayerSlots; ++i)
    if (r.layerOctas[i] > 4 && r.layerBase[i] != kUnknownLayerBase) return r.layerBase[i];
  return 99999;
}

// The visibility's obscuration word for the report's letter ("" none).
const char* ObscurationWord(char letter) {
  // Each word begins with a blank because it is put directly behind the visibility figure. A
  // letter that isn't listed, the blank included, adds nothing.
  switch (letter) {
    case 'D': return " (Dust)";
    case 'F': return " (Fog)";
    case 'H': return " (Haze)";
    case 'M': return " (Mist)";
    case 'N': return " (Sand)";
    case 'S': return " (Smoke)";
    case 'V': return " (Volcanic Ash)";
    default: return "";
  }
}

// Builds the visibility, cloud and precipitation words as one line and writes it without a line
// end; WriteAirportWeather writes that after its optional note on a distant station. Without a
// report only the indent is written.
void WeatherWords(const Out& o, const MetarReportRec* report, char obscuration) {
  char line[kLineSize] = "      ";
  // Appends at the current end of the line and passes snprintf just the space that is left, so an
  // overlong text is cut and the line stays terminated for the next call.
  auto add = [&line](const char* format, auto... values) {
    const size_t n = std::strlen(line);
    std::snprintf(line + n, sizeof line - n, format, values...);
  };
  if (!report) {
    o.Write(line);
    return;
  }
  const MetarReportRec& r = *report;
  // Either measure is enough for unlimited visibility: more than 9990 metres, or 9999 and above in
  // the report's other visibility field.
  if (r.visibilityMetres > 9990 || r.visibility >= 9999) {
    add("%s", " Visibility: Unlimited.");
  } else {
    char vis[kUnitTextSize];
    FormatVisibility(r.visibility, ProfileSettings.Visibility, 0, vis, sizeof vis);
    add(" Visibility: %s%s.", vis, ObscurationWord(obscuration));
  }
  // Picks the one layer to describe: the first of 4 eighths or more, else the lowest-numbered
  // layer, else none. A first layer of 2 eighths followed by one of 6 therefore reports the second
  // as the ceiling.
  int layer = -1;
  for (int i = 0; i < r.layerCount && i < kLayerSlots; ++i)
    if (r.layerOctas[i] > 3) {
      layer = i;
      break;
    }
  if (layer < 0 && r.layerCount > 0) layer = 0;
  // The index must be tested first, as -1 means there are no layers and must not reach the array.
  // Bases above 29999 are worded as no clouds.
  if (layer < 0 || r.layerBase[layer] >= kNoLayerBase || r.layerBase[layer] > 29999) {
    add("%s", " Clouds: None.");
  } else if (r.layerBase[layer] < 1) {
    add("%s", " Clouds: None/Not Reported.");
  } else {
    const char* type = r.layerType[layer];
    const bool typed = std::strcmp(type, "CB") == 0 || std::strcmp(type, "CU") == 0;
    const char* word = r.layerOctas[layer] > 3 ? "Ceiling" : "Clouds";
    if (typed) add(" %s: %s %s.", word, Feet(r.layerBase[layer]), type);
    else add(" %s: %s.", word, Feet(r.layerBase[layer]));
  }
  for (int slot = 0; slot < kWeatherSlots; ++slot) {
    const char p = r.precipitation[slot];
    // A blank, 'N' and zero each mark a slot without precipitation. The loop goes on to the next
    // slot, as a later one may still be filled.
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
  // Works in minutes of the day, because subtracting from the HHMM number directly would give
  // clock values that don't exist. Example: 0030 less 45 minutes is 30 - 45 = -15, which becomes
  // 1425 and is returned as 2345.
  int total = (hhmm / 100) * 60 + hhmm % 100 - minutes;
  total %= 24 * 60;
  // The remainder of a negative number is negative or zero in C++, so a time before midnight has
  // to be moved up by a day.
  if (total < 0) total += 24 * 60;
  return (total / 60) * 100 + total % 60;
}

// ---- significant weather ------------------------------------------------------------------------------

int WriteReleasePireps(vplat::File* textFile, vplat::File* htmlFile) {
  const Out o{textFile, htmlFile};
  // Must run before the count and the texts of WarningList are read below.
  IcingPirepDanger();
  const int count = WarningList.count < kWarningSlots ? WarningList.count : kWarningSlots;
  int written = 0;
  for (int i = 0; i < count; ++i) {
    // Empty entries are passed over and not counted. As the heading waits for the first text that
    // isn't empty, a list of blanks writes nothing at all and returns 0.
    if (!WarningList.text[i][0]) continue;
    if (written++ == 0) o.Write("* Significant Weather for this Flight:\n");
    o.Printf("%s\n", WarningList.text[i]);
  }
  if (written > 0) o.Write("\n");
  return written;
}

// ---- NOTAM section ------------------------------------------------------------------------------------

int WriteReleaseNotams(vplat::File* textFile, vplat::File* htmlFile, int) {
  // Loads and writes one airport and phase at a time, in the order departure, destination approach
  // and arrival, alternate approach and arrival. The heading and the closing blank line appear
  // only when at least one NOTAM was written; the return value is that number.
  const Out o{textFile, htmlFile};
  const CurrentFlightRec& f = CurrentFlight;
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
    // A flight without an alternate has an empty identifier here, so its two parts are skipped
    // without a load.
    if (!p.icao[0]) continue;
    // NotamList is shared, so the entries and the count of this part have to be used before the
    // next part loads its own.
    LoadNotams(p.icao, p.phase, "*", ReleaseState.Weather[p.k].Temperature);
    for (int i = 0; i < NotamList.count; ++i) {
      if (written == 0) o.Write("NOTAMs & Remarks:\n");
      // The extra 16 characters hold the airport identifier, the blank and the terminator in front
      // of a NOTAM of full length.
      char line[kNotamTextSize + 16];
      std::snprintf(line, sizeof line, "%s %s", p.icao, NotamList.items[i].text);
      WriteReleaseLine(line, textFile, htmlFile);
      ++written;
    }
    // The alternate's parts have no token, so its counts stay out of the summary line. The other
    // parts add theirs even when the count is 0.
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
  // The return value tells only whether the index was in the airport table: an airport without
  // runway data still gives 1 after its short note. A windSpeed, gust or pressure of -1 stands for
  // unknown.
  if (airportIndex < 0 || airportIndex >= AirportTable.Count) return 0;
  const Out o{textFile, htmlFile};
  const char* icao = AirportTable.Icao[airportIndex];
  // The runway table holds one airport at a time and is loaded again only when it holds another.
  // The same comparison after the load detects a load that didn't bring this airport; an index of
  // the last runway below 0 means the table is empty.
  if (std::strcmp(RunwayTable.Icao, icao) != 0) LoadRunways(icao);
  if (std::strcmp(RunwayTable.Icao, icao) != 0 || RunwayTable.Last < 0) {
    o.Printf("No Runway Data for %s\n\n", icao);
    return 1;
  }
  o.Printf("\n%4s - %s", icao, AirportTable.Name[airportIndex]);

  const int k = LegAirportOf(airportIndex);
  // The report stays null when the airport isn't one of the flight's three or no METAR was decoded
  // for it. The code below then uses values without limits for ceiling and visibility.
  const MetarReportRec* report = k >= 0 && ReleaseState.Weather[k].Known ? &ReleaseState.Weather[k].Report : nullptr;
  const bool weather = windSpeed >= 0 || gust > 0 || pressure > -1;
  // A third of the gust's excess is added to the wind (the text and the runway components).
  int speed = windSpeed;
  // Example: wind 12 with gusts of 24 gives 12 + 12 / 3 = 16. The division is whole, so wind 0
  // with a gust of 2 stays 0 and is worded as calm. The windSpeed argument itself is left
  // unchanged for the gust test and for SelectRunway.
  if (gust > speed) speed += (gust - speed) / 3;
  if (weather) {
    char wind[128];
    // Calm is tested before variable, so a report of no wind without a direction reads as calm.
    // The byte B0 in the texts below is the degree sign of ISO 8859-1, the character set the HTML
    // page declares.
    if (speed == 0) std::snprintf(wind, sizeof wind, "Winds calm.");
    else if (windDirection < 0) std::snprintf(wind, sizeof wind, "Winds variable.");
    else if (gust > windSpeed)
      std::snprintf(wind, sizeof wind, "Winds %3d\xB0 at %d knots, with gusts of %d knots.", windDirection, speed, gust);
    else
      std::snprintf(wind, sizeof wind, "Winds %3d\xB0 at %d knots.", windDirection, speed);
    o.Printf("\n       %s\n", wind);
    WeatherWords(o, report, k >= 0 ? ReleaseState.Weather[k].Obscuration : ' ');
  } else {
    o.Write("\n       No local weather data.");
  }
  // StationDistance gives whole miles, so the note starts at 6. The density altitude below uses
  // the same limit from the other side.
  if (stationDistance > 5) o.Printf("\n       NOTE: Weather data from source %s distant.", Nm(stationDistance));
  o.Write("\n");

  // With no report both figures are 99999, so neither ceiling nor visibility sets a limit on the
  // category.
  const int ceiling = report ? ReportCeiling(*report) : 99999;
  // The report's visibility is in hundredths of a statute mile, and one hundredth is 52.8 feet:
  // 300 gives 15840 feet, which is 3 miles.
  const int visibilityFeet = report ? static_cast<int>(report->visibility * 52.8) : 99999;
  o.Printf("       Flight Rule: %s\n", FlightCategoryText(FlightCategory(ceiling, visibilityFeet)));

  o.Printf("       Field Elevation: %s  -  Density Altitude: ", Feet(fieldElevation));
  // The density altitude needs a pressure measured near the field; one from a station more than 5
  // miles away gives "Unknown" instead.
  if (pressure > -1 && stationDistance <= 5) {
    // The pressure is kept in hundredths of an inch of mercury, so 2992 is passed on as 29.92.
    const int density = DensityAltitude(pressure / 100.0, temperature, fieldElevation);
    o.Write(Feet(density));
    // The difference is added only when it exceeds 500 feet either way, with its sign: a field at
    // 1000 feet with a density altitude of 1600 shows (+600).
    if (std::abs(density - fieldElevation) > 500) o.Printf(" (%+d)", density - fieldElevation);
  } else {
    o.Write("Unknown");
  }
  o.Write("\n\n");

  const int slot = LegSlot(leg);
  // The test of k must come first, as it indexes the navaid arrays and is -1 for an airport
  // outside the flight.
  if (k >= 0 && LegNavaids.Text[slot][k][0]) {
    o.Printf("       Nearest DME: %s", LegNavaids.Text[slot][k]);
    // Distances are kept in tenths of a mile, so 123 prints as 12.3. The value 999 leaves the
    // distance out while the navaid is still named.
    if (LegNavaids.Distance[slot][k] != 999) o.Printf("  (%2.1f NM)", LegNavaids.Distance[slot][k] / 10.0);
    o.Write("\n\n");
  }

  // The column titles are fixed text laid over the widths of the row format below; a change to one
  // needs the same change to the other.
  o.Write("  ID   Hdg  Length (Offset)   Width  ILS         HW/CW    Flags\n");
  o.Write("---------------------------------------------------------------\n");
  // Components need a known direction and some wind. Otherwise each row gets six blanks, the width
  // of two components, so that the flags stay in their column.
  const bool components = windDirection >= 0 && windSpeed > 0;
  // Last is the index of the last runway and not a count, hence the comparison that includes it.
  // The second bound protects the fixed array.
  for (int i = 0; i <= RunwayTable.Last && i < kMaxRunways; ++i) {
    const RunwayRec& r = RunwayTable.Entry[i];
    char id[8], length[kUnitTextSize], offset[kUnitTextSize], width[kUnitTextSize];
    RunwayIdent(r.Id, id, sizeof id);
    std::snprintf(length, sizeof length, "%s", Feet(r.Length));
    std::snprintf(offset, sizeof offset, "%s", Feet(r.Offset));
    std::snprintf(width, sizeof width, "%s", Feet(r.Width));
    char line[kLineSize];
    // The row is built in pieces: n holds the characters written so far, and each following piece
    // starts there with the remaining space as its limit.
    int n = std::snprintf(line, sizeof line, "%4s  %03d %8s %7s %6s  ", id, r.Heading, length, offset, width);
    if (r.Ils > 0) n += std::snprintf(line + n, sizeof line - n, "%3.2f %-4s ", static_cast<double>(r.Ils), r.IlsFlags);
    else n += std::snprintf(line + n, sizeof line - n, "%14s", "");
    if (components) {
      double headwind = 0, crosswind = 0;
      // Uses the speed that includes a third of the gust's excess, so the components agree with
      // the wind text printed above the table.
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

  // Takes the reported wind and gust separately and not the blended speed; unknown values of -1
  // become 0. The call must come before FavorableRunways is read.
  SelectRunway(isDeparture ? 1 : 0, icao, windDirection, windSpeed < 0 ? 0 : windSpeed, gust < 0 ? 0 : gust);
  if (FavorableRunways.Count == 1) o.Printf("\nFAVORABLE RUNWAY: %s\n", FavorableRunways.Text);
  else if (FavorableRunways.Count > 1) o.Printf("\nFAVORABLE RUNWAYS: %s\n", FavorableRunways.Text);
  else o.Write("\nFAVORABLE RUNWAY STATUS: UNCERTAIN AT THIS TIME\n");
  o.Write("\n");
  return 1;
}

// ---- remarks and risks ---------------------------------------------------------------------------------

WeatherReleaseGrantRec WeatherReleaseGrant;

// Keeps the current flight number, departure and time, so that later releases of the same flight
// can mention the grant and its time.
void NoteWeatherReleaseGranted() {
  WeatherReleaseGrantRec& g = WeatherReleaseGrant;
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  // Leaves its result in the shared DateText and TimeText, which are copied at once because later
  // formatting may replace them.
  FormatDateTime(year, day, hour, minute);
  g.FlightNo = CurrentFlight.FlightNo;
  std::snprintf(g.Dep, sizeof g.Dep, "%s", CurrentFlight.Dep);
  std::snprintf(g.Date, sizeof g.Date, "%s", DateText);
  std::snprintf(g.Time, sizeof g.Time, "%s", TimeText);
  g.Granted = 1;
}

// A grant counts only while the flight number and departure are those it was noted for, so making
// another flight current ends it without a reset.
int WeatherReleaseGrantedForFlight() {
  const WeatherReleaseGrantRec& g = WeatherReleaseGrant;
  return g.Granted && g.FlightNo == CurrentFlight.FlightNo && std::strcmp(g.Dep, CurrentFlight.Dep) == 0 ? 1 : 0;
}

// Returns null and not an empty text for level 0 and below, so a caller has to test the result
// before printing it. Levels 2 and 3 share a word, and whatever is above 4 is NIL.
const char* BrakingWord(int level) {
  if (level <= 0) return nullptr;
  if (level == 1) return "GOOD";
  if (level <= 3) return "FAIR";
  if (level == 4) return "POOR";
  return "NIL";
}

namespace {

// The distance in NM from an airport to the station of the report used for it (0 the same or unknown).
int StationDistance(int k) {
  // Needs a known airport and a decoded report before it looks at the station. A station that
  // isn't in the airport table also gives 0, which WriteAirportWeather treats like a report from
  // the field itself.
  const int airport = ReleaseState.Airport[k];
  if (airport < 0 || !ReleaseState.Weather[k].Known) return 0;
  const char* station = ReleaseState.Weather[k].Report.station;
  if (!station[0] || std::strcmp(station, AirportTable.Icao[airport]) == 0) return 0;
  const int other = FindAirport(station);
  if (other < 0) return 0;
  // The cast drops the fraction: 5.9 miles counts as 5 and is still within the limit for local
  // weather.
  return static_cast<int>(GreatCircle(nullptr, AirportTable.Lat[airport], AirportTable.Lon[airport],
                                      AirportTable.Lat[other], AirportTable.Lon[other]));
}

const char* Weight(int pounds) {
  char* out = UnitSlot();
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, kUnitTextSize - 1);
  return out;
}
const char* FuelAmount(int pounds) {
  char* out = UnitSlot();
  // An aircraft that gives no density gets 67, so that FormatFuel is never passed zero or a
  // negative one.
  const int density = AircraftConfig.FuelDensity > 0 ? AircraftConfig.FuelDensity : 67;
  FormatFuel(pounds, ProfileSettings.Liquid, 0, density, out, kUnitTextSize - 1);
  return out;
}

bool Helicopter() { return IsRotorcraft(); }
// Code 1 is the amphibian, which ArrivalParkingRemark words differently from the higher codes;
// both count as seaplanes here.
bool Seaplane() { return AircraftConfig.UndercarriageCode >= 1; }
bool WaterAirport(int airport) { return airport >= 0 && (AirportTable.Surface[airport] == 1 || AirportTable.Surface[airport] == 2); }
// Both the aircraft and the airport must be of the water kind. An amphibian at a land airport is
// therefore still checked against runway lengths and given the land wind lines.
bool OnWater(int airport) { return Seaplane() && WaterAirport(airport); }
bool Jet() { return AircraftConfig.SimEngineType == 1 || std::strcmp(AircraftConfig.ENGINETYPE, "Jet") == 0; }

// Declared apart from its definition to carry the format attribute, which has the compiler check
// the values of each call.
void Add(char* text, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Add(char* text, int size, const char* format, ...) {
  // One added line is cut at 511 characters. The longer fixed texts are passed to AppendBounded
  // directly and so miss this limit; size is the whole capacity of text and not what is left of
  // it.
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  AppendBounded(text, line, size);
}

// What the risks leave for the remarks.
struct RiskNotes {
  char roll[160];        // the take-off roll line ("" none)
  bool departureRisks;   // the departure block wrote a risk
};

int ZeroFuelWeight() { return ReleaseState.ZeroFuelWeight; }
// Half the taxi fuel is taken as burnt before take-off; TakeoffFuel already has it removed.
int TakeoffWeight() { return ReleaseState.ZeroFuelWeight + ReleaseState.TakeoffFuel; }
// Equals the take-off weight less the trip fuel. Example: 30000 empty of fuel, 8000 total, 5000
// trip and 400 taxi give 30000 + 8000 - 5000 - 200 = 32800.
int LandingWeight() {
  const ReleaseStateRec& s = ReleaseState;
  return s.ZeroFuelWeight + s.TotalFuel - s.TripFuel - s.TaxiFuel / 2;
}

// The elevation class of an airport: (elevation + 500) / 2000; above 3 very high, 2 or 3 high.
int ElevationClass(int airport) { return (AirportTable.Alt[airport] + 500) / 2000; }

// With the class formula a field is high from 3500 feet, as (3500 + 500) / 2000 = 2, and very high
// from 7500 feet, where the class reaches 4. Lower fields write nothing.
void ElevationRisk(char* risks, int size, int airport, const char* icao) {
  const int c = ElevationClass(airport);
  if (c > 3) Add(risks, size, "- %s IS A VERY HIGH ELEVATION AIRPORT.\n", icao);
  else if (c >= 2) Add(risks, size, "- %s IS A HIGH ELEVATION AIRPORT.\n", icao);
}

// The braking line of an airport's report: where says when to check ("BEFORE TAXI", "WHILE
// ENROUTE", "IF DIVERTING"). Returns the level written (0 none).
int BrakingRisk(char* risks, int size, int k, const char* icao, const char* where) {
  const ReleaseAirportWeather& w = ReleaseState.Weather[k];
  // Seaplanes and helicopters get neither the line nor a level, so the callers add no braking
  // margin for them.
  if (!w.Known || Seaplane() || Helicopter()) return 0;
  const char* word = BrakingWord(w.BrakingLevel);
  if (!word) return 0;
  Add(risks, size, "- %s BRAKING ACTION %s. CHECK CONDITIONS %s.\n", icao, word, where);
  return w.BrakingLevel;
}

// The wind lines of an airport. The departure's land lines end with a full stop before " W/GUSTS.".
void WindRisk(char* risks, int size, int k, const char* icao) {
  const ReleaseAirportWeather& w = ReleaseState.Weather[k];
  // An unknown wind speed ends the method before the gust is looked at, so a gust alone never
  // gives a line in that case.
  if (!w.Known || w.WindSpeed < 0) return;
  const int airport = ReleaseState.Airport[k];
  // A seaplane at a water airport is judged by water conditions only, and the return below keeps
  // the land lines from being added as well.
  if (OnWater(airport)) {
    // Below 26 knots, a steady 17 or more means rough water; otherwise gusts above 15 warn of it.
    // Glassy water is reported only for the destination, and only with neither wind nor gust.
    if (w.WindSpeed < 26) {
      if (w.WindSpeed > 16) Add(risks, size, "- %s: REPORTING ROUGH WATER DUE TO WINDS.\n", icao);
      else if (w.Gust > 15) Add(risks, size, "- %s: GUSTS COULD LEAD TO ROUGH WATER.\n", icao);
      else if (k == kLegDestination && w.WindSpeed == 0 && w.Gust <= 0)
        Add(risks, size, "- %s: REPORTING GLASSY WATER - EXERCISE CAUTION ON LANDING.\n", icao);
    } else if (k == kLegAlternate) {
      Add(risks, size, "- %s: REPORTING MODERATE GALE.\n", icao);
    } else {
      Add(risks, size, "- %s: REPORTING MODERATE GALE CONDITIONS.\n", icao);
    }
    return;
  }
  const char* end = k == kLegDeparture ? "." : "";
  char line[256] = "";
  // The limits are tested from the highest down, so one line at most results. Example: 45 knots
  // with gusts of 55 takes the line for 40 knots and then " W/GUSTS.".
  if (w.WindSpeed > 60) std::snprintf(line, sizeof line, "- %s: REPORTING GALE FORCE WINDS%s", icao, end);
  else if (w.WindSpeed > 40) std::snprintf(line, sizeof line, "- %s: REPORTING STRONG WINDS STEADY ABOVE 40 KTS%s", icao, end);
  else if (w.WindSpeed > 20) std::snprintf(line, sizeof line, "- %s: REPORTING WINDS STEADY ABOVE 20 KTS%s", icao, end);
  else if (w.WindSpeed > 12) std::snprintf(line, sizeof line, "- %s: REPORTING WINDS STEADY ABOVE 12 KTS%s", icao, end);
  if (line[0]) {
    // The line is still without a line end here; the second append supplies it, with or without
    // the gust words.
    AppendBounded(risks, line, size);
    AppendBounded(risks, w.Gust > w.WindSpeed ? " W/GUSTS.\n" : "\n", size);
  } else if (w.Gust > 14) {
    Add(risks, size, "- %s: REPORTING WINDS GUSTING ABOVE 14 KTS.\n", icao);
  }
}

// The aircraft's minimum runways (feet, 0 unknown).
int MinimumTakeoffRunway() {
  const AircraftConfigRec& a = AircraftConfig;
  // The take-off figure is preferred and the general one is the fallback. A 0 tells the callers to
  // leave out the runway comparison.
  return a.MIN_RUNWAY_TAKEOFF > 0 ? a.MIN_RUNWAY_TAKEOFF : (a.MINRUNWAY > 0 ? a.MINRUNWAY : 0);
}
int MinimumLandingRunway() {
  const AircraftConfigRec& a = AircraftConfig;
  // Same fallback as for take-off, so an aircraft that gives only the general figure is held to it
  // in both directions.
  return a.MIN_RUNWAY_LANDING > 0 ? a.MIN_RUNWAY_LANDING : (a.MINRUNWAY > 0 ? a.MINRUNWAY : 0);
}

// The estimated dry, no-wind take-off roll at the departure (feet): the aircraft's minimum take-off
// runway at its maximum take-off weight, corrected for the planned weight, the temperature, the
// field elevation and the altimeter. 0 when it cannot be estimated; -1 without a local pressure.
int TakeoffRoll() {
  const ReleaseAirportWeather& w = ReleaseState.Weather[kLegDeparture];
  const int airport = ReleaseState.Airport[kLegDeparture];
  // The two failure values differ in effect: -1 makes WriteReleaseRemarks print that no estimate
  // was possible, while the 0 below leaves the roll out without a word.
  if (airport < 0 || !w.Known || w.Pressure <= 0) return -1;
  // The weight is the planned one at take-off, so ReleaseState must already hold the zero-fuel
  // weight and the fuel of this release. The pressure is turned from hundredths into inches.
  const double roll = RunwayDistanceFactor(MinimumTakeoffRunway(), AircraftConfig.MAXTAKEOFFWEIGHT, TakeoffWeight(),
                                           w.Temperature, AirportTable.Alt[airport], w.Pressure / 100.0);
  return roll >= 1.0 ? static_cast<int>(std::lround(roll)) : 0;
}

// The departure's risks; the runway factor starts at 1.02.
void DepartureRisks(char* risks, int size, RiskNotes* notes) {
  const int airport = ReleaseState.Airport[kLegDeparture];
  if (airport < 0) return;
  const char* icao = AirportTable.Icao[airport];
  // Marks where this block begins. Comparing the length with it later tells whether the departure
  // itself wrote a risk, whatever was collected before it.
  const size_t before = std::strlen(risks);
  const ReleaseAirportWeather& w = ReleaseState.Weather[kLegDeparture];
  // True only when the roll line holds a real estimate; the line saying it wasn't possible lacks
  // this word. The test depends on the wording in WriteReleaseRemarks, so the two must change
  // together.
  const bool roll = notes->roll[0] && std::strstr(notes->roll, "PRELIMINARY") != nullptr;
  double factor = 1.02;
  if (!AirportTable.Tower[airport]) Add(risks, size, "- %s: AIRPORT IS UNCONTROLLED.\n", icao);
  ElevationRisk(risks, size, airport, icao);
  // An estimated roll already accounts for elevation and temperature, so their margins are added
  // only when the aircraft's general minimum is used; otherwise they would count twice.
  if (!roll) factor += ElevationClass(airport) > 3 ? 0.07 : (ElevationClass(airport) >= 2 ? 0.05 : 0.0);
  if (w.Known) {
    if (w.Temperature > 32) Add(risks, size, "- %s REPORTS VERY HIGH TEMPS.\n", icao);
    else if (w.Temperature > 26) Add(risks, size, "- %s REPORTS HIGH TEMPS.\n", icao);
    if (!roll) factor += w.Temperature > 32 ? 0.07 : (w.Temperature > 26 ? 0.05 : 0.0);
  }
  // Margins by braking level, 0 to 5. The index is limited to that range below because a level is
  // passed through as reported.
  static const double kBraking[6] = {0.0, 0.05, 0.10, 0.10, 0.15, 0.25};
  // The call both writes the line and gives the level for the margin, so it must be made once
  // only.
  const int braking = BrakingRisk(risks, size, kLegDeparture, icao, "BEFORE TAXI");
  factor += kBraking[braking < 0 ? 0 : (braking > 5 ? 5 : braking)];
  WindRisk(risks, size, kLegDeparture, icao);
  const AircraftConfigRec& a = AircraftConfig;
  if (a.MAXTAKEOFFWEIGHT > 0 && TakeoffWeight() > a.MAXTAKEOFFWEIGHT)
    Add(risks, size, "- *WARNING* PLAN EXCEEDS MTOW BY %s.\n", Weight(TakeoffWeight() - a.MAXTAKEOFFWEIGHT));
  // The runway needed against the longest one: among other risks, or when it is too short.
  const int base = roll ? ReleaseState.RollEstimate : MinimumTakeoffRunway();
  // The comparison is left out when the runway need is unknown, and for helicopters and water
  // take-offs, which don't depend on the longest runway.
  if (base > 0 && !Helicopter() && !OnWater(airport)) {
    // Example without an estimate: a minimum of 5000 feet, a field at 4000 feet, 30 degrees and
    // level 4 give 1.02 + 0.05 + 0.05 + 0.15 = 1.27, so 6350 feet. With an estimated roll of 4200
    // only the braking margin is added: 1.17, so 4914 feet.
    const int required = static_cast<int>(std::lround(base * factor));
    const int available = AirportTable.Rwy[airport];
    if (std::strlen(risks) > before || required > available) {
      char need[kUnitTextSize], have[kUnitTextSize];
      std::snprintf(need, sizeof need, "%s", Feet(required));
      std::snprintf(have, sizeof have, "%s", Feet(available));
      if (roll) Add(risks, size, "- A/C REQUIRES %s TAKEOFF RUNWAY (DRY - NO WIND). %s AVAILABLE AT %s.\n", need, have, icao);
      else Add(risks, size, "- A/C REQUIRES %s TAKEOFF RUNWAY (STD / MTOW). %s AVAILABLE AT %s.\n", need, have, icao);
    }
  }
  // Must be settled before the roll line and the advice are appended, as these would otherwise
  // count as risks themselves.
  notes->departureRisks = std::strlen(risks) > before;
  if (notes->departureRisks) {
    // The roll line goes among the risks when there are some; if not, Remarks writes it, so it
    // appears just once in the document.
    AppendBounded(risks, notes->roll, size);
    AppendBounded(risks, "* CHECK TAKEOFF PERFORMANCE AGAINST ALL OPERATIONAL RUNWAYS\n  AND CURRENT CONDITIONS.\n", size);
  }
  ReleaseState.RunwayFactor[kLegDeparture] = factor;
}

// The destination's (k 1) or the alternate's (k 2) risks; the runway factor starts at 1.1.
void ArrivalRisks(char* risks, int size, int k) {
  // Follows the same plan as DepartureRisks, but has no temperature margin and no roll estimate:
  // the base is always the aircraft's minimum landing runway.
  const int airport = ReleaseState.Airport[k];
  if (airport < 0) return;
  const char* icao = AirportTable.Icao[airport];
  const size_t before = std::strlen(risks);
  double factor = 1.1;
  // Only the destination is reported as uncontrolled; an alternate without a tower adds no line.
  if (k == kLegDestination && !AirportTable.Tower[airport]) Add(risks, size, "- %s: AIRPORT IS UNCONTROLLED.\n", icao);
  ElevationRisk(risks, size, airport, icao);
  factor += ElevationClass(airport) > 3 ? 0.07 : (ElevationClass(airport) >= 2 ? 0.05 : 0.0);
  static const double kBraking[6] = {0.0, 0.07, 0.15, 0.15, 0.2, 0.3};
  int braking = 0;
  // For the alternate the level stays 0 unless IsGaugeLibrary holds, which leaves out both its
  // braking line and its margin.
  if (k == kLegDestination) braking = BrakingRisk(risks, size, k, icao, "WHILE ENROUTE");
  else if (IsGaugeLibrary()) braking = BrakingRisk(risks, size, k, icao, "IF DIVERTING");
  factor += kBraking[braking < 0 ? 0 : (braking > 5 ? 5 : braking)];
  const int base = MinimumLandingRunway();
  if (base > 0 && !Helicopter() && !OnWater(airport)) {
    // Example: a minimum of 4000 feet, a field at 4000 feet and level 4 give 1.1 + 0.05 + 0.2 =
    // 1.35, so 5400 feet are required.
    const int required = static_cast<int>(std::lround(base * factor));
    const int available = AirportTable.Rwy[airport];
    // Wind lines are added further down, so wind alone doesn't bring up the runway line here,
    // unlike at the departure. Moving WindRisk would change which releases show it.
    if (std::strlen(risks) > before || required > available) {
      char need[kUnitTextSize], have[kUnitTextSize];
      std::snprintf(need, sizeof need, "%s", Feet(required));
      std::snprintf(have, sizeof have, "%s", Feet(available));
      Add(risks, size, "- A/C REQUIRES %s LANDING RUNWAY (STD / MLW). %s AVAILABLE AT %s.\n", need, have, icao);
    }
  }
  const int mlw = AircraftConfig.MAXLANDINGWEIGHT;
  // A limit of 500 or less is treated as not given. The alternate isn't checked, because
  // LandingWeight is worked out from the trip fuel to the destination.
  if (k == kLegDestination && mlw > 500) {
    if (LandingWeight() > mlw) Add(risks, size, "- *WARNING* PLAN EXCEEDS LANDING WGT BY %s.\n", Weight(LandingWeight() - mlw));
    else if (std::strlen(risks) > before) Add(risks, size, "- CONSIDER MAX LANDING WGT OF %s.\n", Weight(mlw));
  }
  WindRisk(risks, size, k, icao);
  if (std::strlen(risks) > before)
    AppendBounded(risks, "* CHECK LANDING PERFORMANCE AGAINST ALL OPERATIONAL RUNWAYS\n  AND CURRENT CONDITIONS.\n", size);
  ReleaseState.RunwayFactor[k] = factor;
}

// Every risk of the flight, in the document's order.
void CollectRisks(char* risks, int size, RiskNotes* notes) {
  const CurrentFlightRec& f = CurrentFlight;
  const OptionSettingsRec& o = OptionSettings;
  // The caller's buffer is static and still holds the risks of the release before, so it must be
  // emptied before anything is appended.
  risks[0] = 0;
  if (!FirstOfficerAboard)
    AppendBounded(risks,
                  "- FLIGHT WITH NO FIRST OFFICER. PIC IS STRONGLY ENCOURAGED TO ADOPT\n"
                  "  A 'SLOW FLOW' AND FOLLOW ALL CHECKLISTS WITH *EXTREME* DILIGENCE.\n",
                  size);
  // Helicopters have their own reserve option and a lower limit, 20 minutes against 30, and aren't
  // checked for holding fuel. These tests look at the option settings; the fuel actually planned
  // is tested further down.
  if (Helicopter()) {
    if (o.RESERVE_FUEL_IN_MINUTES_HELI < 20)
      Add(risks, size, "- THIS FLIGHT APPEARS TO HAVE LESS THAN %d MINS OF RESERVE FUEL.\n", 20);
  } else {
    if (o.RESERVE_FUEL_IN_MINUTES < 30)
      Add(risks, size, "- THIS FLIGHT APPEARS TO HAVE LESS THAN %d MINS OF RESERVE FUEL.\n", 30);
    if (o.HOLDING_FUEL_IN_MINUTES < 10)
      Add(risks, size, "- THIS FLIGHT APPEARS TO HAVE LESS THAN %d MINS OF FUEL FOR ATC HOLDING.\n", 10);
  }
  // Two separate limits apply to an unpressurised aircraft: more than 15 minutes at or above 12000
  // feet, and a highest altitude above 10000 feet, however short. Only the second brings the
  // oxygen line.
  if (AircraftConfig.PRESSURIZED == 0) {
    if (ReleaseState.HighMinutes > 15)
      Add(risks, size, "- CAUTION: %d MINUTES OF FLIGHT AT OR ABOVE %s.\n", ReleaseState.HighMinutes, Feet(12000));
    if (ReleaseState.HighestAltitude > 10000) {
      Add(risks, size, "- FLIGHT ABOVE %s IN UNPRESSURIZED A/C.\n", Feet(10000));
      const bool pax = f.Passengers > 0;
      if (o.ENABLE_PERSONAL_OXYGEN)
        AppendBounded(risks, pax ? "- ALL PAX & CREW WILL BE SUPPLIED WITH PERSONAL OXYGEN FOR FLIGHT.\n"
                                 : "- ALL CREW WILL BE SUPPLIED WITH PERSONAL OXYGEN FOR FLIGHT.\n",
                      size);
      else
        AppendBounded(risks, pax ? "- PAX & CREW MAY NOT HAVE ADEQUATE PERSONAL OXYGEN FOR FLIGHT.\n"
                                 : "- CREW MAY NOT HAVE ADEQUATE PERSONAL OXYGEN FOR FLIGHT.\n",
                      size);
    }
  }
  if (WeatherReleaseGrantedForFlight()) AppendBounded(risks, "- WEATHER RELEASE GRANTED AT PIC REQUEST.\n", size);
  // The departure must be done after the roll line was put into notes, since the runway base is
  // chosen from it.
  DepartureRisks(risks, size, notes);
  ArrivalRisks(risks, size, kLegDestination);
  if (ReleaseState.ReserveFuel <= 0) AppendBounded(risks, "- DISPATCHED WITHOUT FUEL FOR RESERVE OPERATIONS.\n", size);
  if (ReleaseState.HoldFuel <= 0) AppendBounded(risks, "- DISPATCHED WITHOUT FUEL FOR ATC HOLDING.\n", size);
  if (!f.Alt[0]) AppendBounded(risks, "- DISPATCHED WITHOUT ALTERNATE.\n", size);
  else ArrivalRisks(risks, size, kLegAlternate);
}

// The designated de-icing facilities of the departure that serve the aircraft's size class (all of
// them when none does), from the facilities loaded for the departure, else from its de-icing lists.
int DepartureDeicingFacilities(const char* departure) {
  const int sizeClass = AircraftConfig.VOLUMECLASS;
  // The parking table's airport tells whose facilities are loaded, so a match allows the count
  // without reading files.
  if (std::strcmp(ParkingSpotTable.Icao, departure) == 0) {
    const int fitting = DeicingFacilitiesFor(sizeClass);
    return fitting > 0 ? fitting : DeicingFacilityTable.Count;
  }
  // The loaded facilities belong to another airport: read the departure's lists and put them back.
  static DeicingFacilityTableRec kept;
  // Saves the loaded table, as LoadDdfs works on the shared one. It is put back only after both
  // counts have been taken from the departure's data.
  kept = DeicingFacilityTable;
  // Without clearing these two fields, the facilities of the other airport could be counted along
  // with the departure's.
  DeicingFacilityTable.Count = 0;
  DeicingFacilityTable.OnStand = 0;
  LoadDdfs(departure);
  const int fitting = DeicingFacilitiesFor(sizeClass);
  const int count = fitting > 0 ? fitting : DeicingFacilityTable.Count;
  DeicingFacilityTable = kept;
  return count;
}

void DeicingRemarks(const Out& o) {
  const CurrentFlightRec& f = CurrentFlight;
  const ReleaseAirportWeather& w = ReleaseState.Weather[kLegDeparture];
  // Nothing is said from 10 degrees up, or without a decoded report, whose temperature would mean
  // nothing.
  if (!OptionSettings.ENABLE_DESIGNATED_DEICING || !w.Known || w.Temperature >= 10) return;
  const char p = w.Precipitation;
  const bool precipitation = p != ' ' && p != 'N' && p != 0;
  // Frost: the icing test's dry limit (below 2 C), or the ambient state at the departure.
  const AmbientConditionRec& a = AmbientCondition;
  // The ambient state is shared and may belong to another station, so it counts only when it is
  // valid and was taken at this departure.
  const bool ambientFrost = a.valid && a.state >= kActiveFrost && std::strcmp(a.station, f.Dep) == 0;
  const bool frost = w.Temperature < 2 || ambientFrost;
  // Example: 5 degrees and dry writes nothing unless the ambient state shows frost, whereas 5
  // degrees with rain goes on, and so does 1 degree when dry.
  if (!precipitation && !frost) return;
  const int facilities = DepartureDeicingFacilities(f.Dep);
  if (facilities == 1) o.Printf("- %s: ONE DESIGNATED DEICING FACILITY IS AVAILABLE.\n", f.Dep);
  else if (facilities > 1) o.Printf("- %s: %d DESIGNATED DEICING FACILITIES ARE AVAILABLE.\n", f.Dep, facilities);
  // DeiceConfig is read only after this call has returned 1. The line on the number of facilities
  // above doesn't depend on it.
  if (ReadDeiceConfig(f.Dep) != 1) return;
  switch (DeiceConfig.facility) {
    case 5:
      o.Printf("- %s: ON-STAND DEICING RESTRICTIONS APPLY FOR ALL A/C.\n"
               "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED FOR NON-ACTIVE FROST CONDITIONS.\n"
               "  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n",
               f.Dep);
      break;
    case 3:
      o.Printf("- %s: ON-STAND DEICING RESTRICTIONS APPLY FOR ALL A/C.\n"
               "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED WHEN IN SERVICE.\n"
               "  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n",
               f.Dep);
      break;
    case 1:
      // This restriction concerns jets alone; other aircraft get just the advice on block time and
      // fuel.
      if (Jet())
        o.Printf("- %s: ON-STAND DEICING RESTRICTIONS APPLY FOR TURBOJET A/C.\n"
                 "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED WHEN IN SERVICE.\n"
                 "  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n",
                 f.Dep);
      else
        o.Write("  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n");
      break;
    default:
      break;
  }
}

// The payload change of the leg: the manifest's weight less the planned payload; worded by the check
// digit of the leg's manifest line count less one when it is large for the flight.
void PayloadChangeRemark(const Out& o, int leg) {
  const int slot = LegSlot(leg);
  const int lines = ManifestTable.Leg[slot].LineCount;
  // Without manifest lines there is no actual weight to compare, and the difference would look
  // like the loss of the whole payload.
  if (lines <= 0) return;
  const int change = CMW(slot) - CurrentFlight.Payload;
  if (change == 0) return;
  // Stored before the size test, so a change too small for a remark is still recorded. A change of
  // zero returns earlier and leaves the previous value.
  ReleaseState.PayloadChange = change;
  const int magnitude = change < 0 ? -change : change;
  const int paxLimit = 2 * CurrentFlight.Passengers;
  const int classLimit = 10 * ((AircraftConfig.VOLUMECLASS < 0 ? 0 : AircraftConfig.VOLUMECLASS) + 1);
  // The larger limit counts: 60 passengers give 120 and size class 3 gives 40, so a remark needs a
  // change of 121 or more. With no passengers and class 0 the limit is 10.
  if (magnitude <= (paxLimit > classLimit ? paxLimit : classLimit)) return;
  int digit = CheckDigit(lines - 1);
  if (magnitude < 10) {
    if (digit == 1 || digit == 2) digit = 3;
    else if (digit == 5 || digit == 6) digit = 7;
  }
  const char* amount = Weight(magnitude);
  switch (digit) {
    case 1: case 2:
      // Up to 300 pounds the wording is singular, above that plural. The comparison is in pounds
      // even when the amount is printed in another unit.
      if (change < 0) o.Printf(magnitude <= 300 ? "- LOST ITEM REDUCED PAYLOAD BY %s.\n" : "- LOST ITEMS REDUCED PAYLOAD BY %s.\n", amount);
      else o.Printf(magnitude <= 300 ? "- PREVIOUSLY MISPLACED ITEM INCREASED PAYLOAD BY %s.\n"
                                     : "- PREVIOUSLY MISPLACED ITEMS INCREASED PAYLOAD BY %s.\n", amount);
      break;
    case 3: case 4: o.Printf("- NOTE PAYLOAD CHANGE OF %s.\n", amount); break;
    case 5: case 6:
      if (change < 0) o.Printf("- EXTERNAL TRANSPORT ISSUES REDUCED PAYLOAD BY %s.\n", amount);
      else o.Printf("- NEW DELIVERY REQUIRMENTS INCREASED PAYLOAD BY %s.\n", amount);
      break;
    case 7: case 8: o.Printf("- PAYLOAD CHANGED BY %s.\n", amount); break;
    default: o.Printf("- PAYLOAD ADJUSTED AT LAST MOMENT BY %s.\n", amount); break;
  }
}

void ServiceRemarks(const Out& o) {
  const CurrentFlightRec& f = CurrentFlight;
  if (f.Passengers <= 0) return;
  const AircraftConfigRec& a = AircraftConfig;
  // NOFA overrides a given number of attendants, and a negative number counts as none.
  const int attendants = a.NOFA ? 0 : (a.ATTENDANTS > 0 ? a.ATTENDANTS : 0);
  if (attendants <= 0) {
    o.Write("- PAX FLIGHT WITH NO FLIGHT ATTENDENTS.\n");
    return;
  }
  // A meal is assumed when the flight asks for it or when the block time is over 1.1 times the
  // meal interval: with 5 hours between meals, more than 330 minutes.
  const bool meal = f.Service == 2 || PlannedFlight.BlockMinutes > 1.1 * AirlineConfig.HOURS_BETWEEN_MEALS * 60;
  const char* service;
  if (f.Service < 0) service = "- PAX FLIGHT WITH NO SERVICE. ";
  else if (f.Service == 0) service = meal ? "- PAX FLIGHT WITH OPTIONAL MEAL SERVICE. " : "- PAX FLIGHT WITH OPTIONAL SNACK SERVICE. ";
  else service = meal ? "- PAX FLIGHT WITH MEAL SERVICE. " : "- PAX FLIGHT WITH SNACK SERVICE. ";
  // The sentence is written without a line end; the number of attendants completes the same line.
  o.Write(service);
  if (attendants == 1) o.Write("1 ATTENDANT ASSIGNED.\n");
  else o.Printf("%d ATTENDANTS ASSIGNED.\n", attendants);
  if (f.Service >= 0 && ServiceMinutes > 0) o.Printf("- AVERAGE SNACK SERVICE LENGTH EST AT %2.1f MINUTES.\n", ServiceMinutes);
  const int cruise = PlannedFlight.CruiseAltitude;
  const int serviceAltitude = a.SERVICEAGL;
  if (f.Service >= 0 && serviceAltitude > 0 && cruise > 0) {
    char flown[kUnitTextSize];
    std::snprintf(flown, sizeof flown, "%s", Feet(cruise));
    // Below the service altitude gets one remark and up to 500 feet above it another. Example:
    // with a service altitude of 9600, a cruise at 10000 is near, and one at 10200 gets no remark.
    if (cruise < serviceAltitude) o.Printf("- FLIGHT ALT OF %s IS BELOW A/C'S SERVICE ALT OF %s.\n", flown, Feet(serviceAltitude));
    else if (cruise <= serviceAltitude + 500)
      o.Printf("- FLIGHT ALT OF %s IS NEAR A/C'S SERVICE ALT OF %s.\n", flown, Feet(serviceAltitude));
  }
}

// The plan used winds: the stored plan says so, or any leg has one.
bool WindsCalculated() {
  // The plan's own mark is enough. Without it a single leg with wind counts as well, so the remark
  // on zero wind appears only when every leg examined has none.
  if (RoutePlan.WindsCalculated) return true;
  for (int i = 0; i < RoutePlan.PointCount && i < kPlanWaypoints; ++i)
    if (RoutePlan.WindSpeed[i] != 0) return true;
  return false;
}

void ArrivalParkingRemark(const Out& o, int type) {
  const CurrentFlightRec& f = CurrentFlight;
  // Neither an IN release nor an airline that assigns no gates gets a parking remark.
  if (type == kReleaseIn || !AirlineConfig.ASSIGNGATES) return;
  const int airport = ReleaseState.Airport[kLegDestination];
  if (airport < 0) return;
  const bool water = WaterAirport(airport);
  const int gate = f.GateIndex;
  // The gate is an index into the parking table, which holds one airport at a time. It means
  // something only while that airport is the destination, so the identifier is compared before the
  // name is fetched.
  if (gate >= 0 && gate <= ParkingSpotTable.Last && std::strcmp(ParkingSpotTable.Icao, f.Dest) == 0) {
    char name[128] = "";
    ParkingSpotName(gate, name, sizeof name, 0);
    o.Printf("- ON ARRIVAL AT %s EXPECT %sTAXI TO %s.\n", f.Dest, OnWater(airport) ? "WATER " : "", name);
    if (water) o.Printf("- OTHER ANCHORING OR DOCKING COULD BE AVAILABLE AT %s.\n", f.Dest);
    return;
  }
  // Reached when no usable gate is known. The order matters: helicopters are worded first, then
  // seaplanes on water, and the warning about parking is left for the rest.
  if (Helicopter()) {
    o.Printf("- ON ARRIVAL AT %s SETDOWN AT %sPICs DISCRETION.\n", f.Dest,
             AirportTable.Helicopter[airport] ? "ANY OPEN HELIPAD OR AT " : "");
  } else if (OnWater(airport)) {
    // Amphibians may also park ashore; floats moor on open water, or dock where the airport has land.
    if (AircraftConfig.UndercarriageCode == 1) o.Write("- ANCHOR, DOCK OR PARK WHERE POSSIBLE.\n");
    else if (AirportTable.Surface[airport] == 2) o.Write("- ANCHOR, MOOR OR DOCK WHERE POSSIBLE.\n");
    else o.Write("- ANCHOR OR DOCK AT PIC'S DISCRETION.\n");
  } else {
    o.Printf("- PARKING AT %s MAY BE DIFFICULT - AVAILABILITY UNCERTAIN.\n", f.Dest);
  }
}

// Writes the remarks in a fixed order, most of them under their own condition, and adds the
// arrival window, climb limit and contract to the summary. The risks must have been collected
// before, because notes decides whether the roll line belongs here.
void Remarks(const Out& o, int type, int leg, const RiskNotes& notes) {
  const CurrentFlightRec& f = CurrentFlight;
  // Only a label: the clock times are printed as they are stored, without conversion.
  const char* zone = OptionSettings.USE_ZULU_TIME ? "Z" : "L";
  if (leg == 0 && ReleaseSettings.MeetingPlace[0])
    o.Printf("- PIC WILL MEET AIRCRAFT AT %s %s.\n", f.Dep, ReleaseSettings.MeetingPlace);
  if (f.Codeshare[0] && std::strcmp(f.Codeshare, AirlineCode) != 0)
    o.Printf("- FLIGHT CONDUCTED UNDER CODESHARING AGREEMENT AS '%s%d'.\n", f.Codeshare, f.FlightNo);
  PayloadChangeRemark(o, leg);
  // Boarding times are given for the first leg only, and only when a departure time is scheduled;
  // a negative one means none.
  if (f.SchedDep >= 0 && leg == 0) {
    // ARRIVALMAX is the longer lead, so it gives the start of the window. ClockMinus carries it
    // over midnight: a departure at 0020 less 60 minutes gives 23:20.
    const int from = ClockMinus(f.SchedDep, AirlineConfig.ARRIVALMAX);
    const int to = ClockMinus(f.SchedDep, AirlineConfig.ARRIVALMIN);
    o.Printf("- CREW BOARDING SHOULD OCCUR FROM %02d:%02d%s TO %02d:%02d%s.\n", from / 100, from % 100, zone, to / 100,
             to % 100, zone);
    if (f.Passengers > 0) {
      const int pax = ClockMinus(f.SchedDep, AirlineConfig.GATEREADY);
      o.Printf("- PAX BOARDING MAY NOT BEGIN BEFORE %02d:%02d%s.\n", pax / 100, pax % 100, zone);
    }
  }
  DeicingRemarks(o);
  ServiceRemarks(o);
  // Customs of the departure (to the destination) and of the alternate (as a diversion).
  {
    static char customs[2048];
    // The static buffer keeps the last release's text, so it has to be emptied; otherwise an old
    // note could be written for this flight.
    customs[0] = 0;
    const int dep = ReleaseState.Airport[kLegDeparture], dst = ReleaseState.Airport[kLegDestination];
    const int alt = ReleaseState.Airport[kLegAlternate];
    const int scheduled = f.SchedDep >= 0 ? 1 : 0;
    CustomsNotes(dep, dst, 0, customs, sizeof customs, 0, scheduled);
    if (alt >= 0) CustomsNotes(dep, alt, 0, customs, sizeof customs, 1, scheduled);
    if (customs[0]) o.Write(customs);
  }
  if (WeatherReleaseGrantedForFlight())
    o.Printf("- ISSUED %s %s EXPIRES IN 2 HOURS.\n", WeatherReleaseGrant.Date, WeatherReleaseGrant.Time);
  // Bit 8 marks a ferry flight, for which an empty manifest is expected, so the note on missing
  // manifest data is left out.
  if (f.SpecialLoad & 8) o.Write("- FERRY FLIGHT W/O SCHEDULED PAX OR CARGO.\n");
  else if (ManifestTable.Leg[LegSlot(leg)].LineCount <= 0) o.Write("- MANIFEST DATA NOT AVAILABLE.\n");
  // Without waypoints there is no calculation to qualify, so the zero-wind note is considered only
  // when a plan is there.
  if (FlightPlan.WaypointCount < 1) o.Write("- FLIGHT PLAN DATA NOT AVAILABLE.\n");
  else if (!WindsCalculated()) o.Write("- BASED ON ZERO WIND CALCULATION.\n");
  if (!OptionSettings.DISABLE_STD) {
    int ta = TransitionAltitude(f.Dep);
    // An airport without a known transition altitude is given 18000; the levels of destination and
    // alternate fall back to the same figure as text.
    if (ta <= 0) ta = 18000;
    char destination[16], alternate[16];
    if (TransitionLevelText(f.Dest, destination, sizeof destination) <= 0) std::snprintf(destination, sizeof destination, "18000");
    if (f.Alt[0]) {
      if (TransitionLevelText(f.Alt, alternate, sizeof alternate) <= 0) std::snprintf(alternate, sizeof alternate, "18000");
      o.Printf("- NOTE TRANSITIONS: %s=%d (TA), %s=%s (TL), %s=%s (TL).\n", f.Dep, ta, f.Dest, destination, f.Alt, alternate);
    } else {
      o.Printf("- NOTE TRANSITIONS: %s=%d (TA), %s=%s (TL).\n", f.Dep, ta, f.Dest, destination);
    }
  }
  // Tests only the three load bits; bit 8 has its own remark above. Example: a value of 5 has bits
  // 1 and 4 set and prints "PRIORITY, LIVE CARGO".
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
  // The arrival window of the planned block time.
  {
    int late = 0, early = 0;
    OnTimeTolerance(PlannedFlight.BlockMinutes, PlannedFlight.BlockMinutes, &late, &early);
    char window[128];
    // A priority flight has no early limit, so only the late one is printed, and the summary token
    // loses its minus part.
    if (f.SpecialLoad & 1) {
      o.Printf("- ARRIVAL WINDOW %d MINS LATE.\n", late);
      o.Write("- EARLY ARRIVAL CLEARANCE GRANTED DUE TO PRIORITY STATUS.\n");
      std::snprintf(window, sizeof window, "Window=+%d ", late);
    } else {
      o.Printf("- ARRIVAL WINDOW %d MINS EARLY TO %d MINS LATE.\n", early, late);
      std::snprintf(window, sizeof window, "Window=-%d/+%d ", early, late);
    }
    AddReleaseSummary(window);
  }
  if (OptionSettings.ENABLE_MSD && !Helicopter()) {
    o.Printf("- MINIMUM SAFE DISTANCE DEPARTING %s=%s.\n", f.Dep, Feet(MsdAllowanceByIcao(f.Dep)));
    o.Printf("- MINIMUM SAFE DISTANCE ARRIVING %s=%s.\n", f.Dest, Feet(MsdAllowanceByIcao(f.Dest)));
    if (f.Alt[0]) o.Printf("- MINIMUM SAFE DISTANCE ARRIVING %s=%s.\n", f.Alt, Feet(MsdAllowanceByIcao(f.Alt)));
  }
  // The top-of-climb limit after take-off, when the climb-time policy is on or the airline asks for
  // position reports (the monitor sets the flight's own deadline at OFF).
  if (OptionSettings.TOC_POLICY || AirlineConfig.PositionReportMode == 2) {
    // CLFT is called here only for its result. The stored climb minutes are put back afterwards,
    // so writing a release doesn't alter the flight's own deadline.
    const int kept = PlannedFlight.TocMinutes;
    const int limit = CLFT(ReleaseState.Airport[kLegDeparture], 0);
    PlannedFlight.TocMinutes = kept;
    if (limit > 0) {
      // When both conditions hold, the climb-time option decides the wording.
      if (OptionSettings.TOC_POLICY) o.Printf("- PERFORMANCE DATA REQUIRES TOC WITHIN %d MINS AFTER TAKEOFF.\n", limit);
      else o.Printf("- COMPANY POLICY REQUIRES TOC WITHIN %d MINS AFTER TAKEOFF.\n", limit);
      char token[32];
      std::snprintf(token, sizeof token, "TOC=%d ", limit);
      AddReleaseSummary(token);
    }
  }
  if (AirlineConfig.POLICYLIGHTS_LL) {
    // The sentence is left open here and finished by the next write, so nothing may be written
    // between the two.
    o.Printf("- FOR THIS FLIGHT, COMPANY POLICY REQUIRES LANDING LIGHTS REMAIN ON\n  WHILE BENEATH %s",
             Feet(PlannedFlight.LandingLightAltitude));
    o.Write(AirlineConfig.POLICYLIGHTS_LL_OFF_ABOVE ? ", AND LANDING LIGHTS OFF WHILE ABOVE.\n"
                                                    : ", AND AT PIC'S DISCRETION WHILE ABOVE.\n");
  } else {
    o.Write("- PIC URGED TO *ALWAYS* MAINTAIN A/C VISIBILITY BY USE OF\n  LANDING LIGHTS AFTER TAKEOFF AND BEFORE LANDING.\n");
  }
  const logrec& r = CurrentRecord.Rec;
  if (r.ContractNo > 0) {
    o.Printf("- CONTRACT #%d-%d STAGE %d.\n", r.ContractNo, r.ContractSub, r.ContractStage);
    char token[48];
    std::snprintf(token, sizeof token, "Contract=%d-%d/%d ", r.ContractNo, r.ContractSub, r.ContractStage);
    AddReleaseSummary(token);
  }
  const int mlw = AircraftConfig.MAXLANDINGWEIGHT;
  // The fuel that may still be aboard at the landing limit. Example: a limit of 40000 and a
  // zero-fuel weight of 34000 leave 6000, so a total of 8000 brings the remark. A negative result
  // is printed as 0.
  const int landingFuel = mlw - ZeroFuelWeight();
  if (mlw > 500 && landingFuel < ReleaseState.TotalFuel) {
    char weight[kUnitTextSize + 8];
    std::snprintf(weight, sizeof weight, "%s", Weight(mlw));
    o.Printf("- MLW (%s) REQUIRES NO MORE THAN %s FUEL ONBOARD.\n", weight, FuelAmount(landingFuel < 0 ? 0 : landingFuel));
  }
  // The other half of the rule in DepartureRisks: the roll line is written here only when the
  // departure had no risks to carry it.
  if (!notes.departureRisks && notes.roll[0]) o.Write(notes.roll);
  ArrivalParkingRemark(o, type);
}

}  // namespace

// Writes the closing sections from what the earlier ones left in ReleaseState: airports, weather,
// weights and fuel. It must therefore run after them in the same release.
void WriteReleaseRemarks(vplat::File* textFile, vplat::File* htmlFile, int type, int leg) {
  const Out o{textFile, htmlFile};
  const CurrentFlightRec& f = CurrentFlight;
  // Called ahead of Remarks, which prints PlannedFlight.LandingLightAltitude.
  LandingLightAltitude();

  // The take-off roll, then the risks: the remarks need to know whether the departure has any.
  RiskNotes notes{};
  // The state outlasts a release, so the old estimate is cleared even when a seaplane or
  // helicopter gets no new one.
  ReleaseState.RollEstimate = 0;
  if (!Seaplane() && !Helicopter()) {
    const int roll = TakeoffRoll();
    // A result of 0 leaves the roll line empty. DepartureRisks looks for the word PRELIMINARY to
    // tell this line from the one below.
    if (roll > 0) {
      ReleaseState.RollEstimate = roll;
      std::snprintf(notes.roll, sizeof notes.roll, "- PRELIMINARY ESTIMATED TAKEOFF ROLL (DRY RUNWAY - NO WIND): %s.\n",
                    Feet(roll));
    } else if (roll < 0) {
      std::snprintf(notes.roll, sizeof notes.roll, "- TAKEOFF ROLL ESTIMATE NOT POSSIBLE - NO LOCAL PRESSURE.\n");
    }
  }
  static char risks[8192];
  // Risks are collected before the remarks but printed after them; writing them here directly
  // would reverse the two sections.
  CollectRisks(risks, sizeof risks, &notes);

  o.Write("\nREMARKS:\n");
  Remarks(o, type, leg, notes);
  if (risks[0]) {
    o.Write("\n\nFLIGHT RISKS OF NOTE:\n");
    o.Write(risks);
  }

  // The dispatch messages of an IN release (never in the administrator's build).
  if (type == kReleaseIn && IsGaugeLibrary()) {
    o.Write("\n\nDISPATCH MESSAGES RECEIVED:\n");
    for (int i = 0; i < MessageQueue.Count && i < kMessageCapacity; ++i) {
      const AcarsMessage& m = MessageQueue.Entries[i];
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
      // An index below 0 stands for an airport the flight doesn't have, such as a missing
      // alternate.
      if (airport < 0) continue;
      const ReleaseAirportWeather& w = ReleaseState.Weather[k];
      // Wind, gust and pressure are replaced by -1 when no report is known, which leads to the
      // words on missing weather. The temperature needs no such mark, because it is used only
      // together with a pressure.
      WriteAirportWeather(textFile, htmlFile, airport, k == kLegDeparture, w.Known ? w.WindDirection : -1,
                          w.Known ? w.WindSpeed : -1, w.Known ? w.Gust : -1, leg, w.Temperature,
                          w.Known ? w.Pressure : -1, AirportTable.Alt[airport], StationDistance(k));
    }
  }

  // Reference links: the airports put in; a link that needs an alternate the flight lacks is left out.
  bool heading = false;
  for (int i = 0; i < kMaxDispatchUrls; ++i) {
    char link[kDispatchUrlSize + 32];
    // The placeholders are replaced in this copy, so the option text stays as it was for the next
    // release. The extra 32 characters make room for longer airport identifiers.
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
      char rest[sizeof link];
      // The text behind the placeholder is copied out first, because the next call writes over the
      // place where it stands and snprintf must not read from its own target.
      std::snprintf(rest, sizeof rest, "%s", at + std::strlen(key.key));
      std::snprintf(at, sizeof link - static_cast<size_t>(at - link), "%s%s", key.value, rest);
    }
    // A placeholder still present here had no alternate to replace it. The link is dropped before
    // the heading is written, so a list with no usable link has no heading.
    if (std::strstr(link, "[ALT]")) continue;
    if (!heading) o.Write("\nREFERENCE URLS FOR FLIGHT:\n\n");
    heading = true;
    if (textFile) {
      vplat::FileWriteText(textFile, link);
      vplat::FileWriteText(textFile, "\n");
    }
    // The anchor marks are written straight to the page, since WriteBoth would escape them and
    // show them as text. Only the link itself is escaped, in the attribute as well as in the
    // visible text.
    if (htmlFile) {
      vplat::FileWriteText(htmlFile, "<a href='");
      WriteHtmlText(htmlFile, link);
      vplat::FileWriteText(htmlFile, "'>");
      WriteHtmlText(htmlFile, link);
      vplat::FileWriteText(htmlFile, "</a>\n");
    }
  }

  // Keeps just the file name, so the document doesn't show the folder. A path without a backslash
  // is used whole.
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
    // The labels are used as formats, each taking the identifier, name and scenery text in that
    // order. Their order follows the airport slots: departure, destination, alternate.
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
