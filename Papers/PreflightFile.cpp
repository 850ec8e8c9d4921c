// The preflight file of a leg: writer, finder and reader.
//
// Its lines may be long (a winds-aloft text of 1024 characters, a TAF of 2048), longer than the
// shared tokenizer's line, so the file is read line by line into a buffer of its own. Values that
// the file cannot hold on one line (line ends inside a TAF or a winds text) are written as blanks.
#include "Papers/PreflightFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/WeatherSources.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Moves one leg's planning between the program's live records and a text file. The writer first
// gathers CurrentFlight, PlannedFlight and RoutePlan into PreflightFile and prints from there,
// adding the load plan, winds and levels from their own tables; the reader fills PreflightFile
// again and passes many of the values back to the live records. Writer, finder and reader get
// their path from PreflightFileNames, so they agree as long as airline code, flight number and
// destination stay the same. The load map must be in place before reading, because station weights
// are taken over only for the map that is in use.
constexpr int kPreflightLineSize = 4096;
// Bounds only the summary that goes to the log. The file's lines are built in their own buffer, so
// this limit does not shorten the file.
constexpr int kLogLineSize = 2048;

// A name part that could leave the Manifests folder.
bool UnsafeNamePart(const char* text) {
  // The colon is refused beside the slashes because it marks a drive in a Windows path. A single
  // dot passes, two in a row do not.
  return std::strchr(text, '\\') || std::strchr(text, '/') || std::strchr(text, ':') || std::strstr(text, "..");
}

// Copies text into out with line ends and tabs as blanks, so that it stays one KEY=value line.
void OneLine(char* out, int size, const char* text) {
  // A null text becomes an empty value. Characters are replaced one for one, so a CR LF pair
  // becomes two blanks. A line end left in the value would make the reader take the rest as a line
  // of its own.
  scpy(out, size, text ? text : "");
  for (char* c = out; *c; ++c)
    if (*c == '\r' || *c == '\n' || *c == '\t') *c = ' ';
}

// The load-map path from its "\MAPS\" part on, upper-cased.
void MapPathPart(char* out, int size, const char* path) {
  char upper[261];
  scpy(upper, sizeof upper, path ? path : "");
  UpperCase(upper);
  // Dropping what stands before "\MAPS\" lets the same map match from another install folder:
  // "C:\Sim\Maps\b738.txt" becomes "\MAPS\B738.TXT". A path without that part is kept whole, in
  // upper case.
  const char* maps = std::strstr(upper, "\\MAPS\\");
  scpy(out, size, maps ? maps : upper);
}

// The flag alone is enough, and so is one station with a positive weight, so weights already in
// the working map are written even when the flag is not set.
bool LegHasLoadPlan() {
  if (LoadPlanInPlace) return true;
  for (const LoadStation& s : WorkingMap.Station)
    if (s.SheetWeight > 0) return true;
  return false;
}

// The LOPL line: the map and, per station of the map up to the first without capacity, its number,
// units and weight.
void LoadPlanLine(char* out, int size) {
  if (!LegHasLoadPlan()) {
    // NO_LOPL=0 says the leg has no plan. The same key with 99, at the end, says there was a plan
    // but no station could be listed.
    std::snprintf(out, static_cast<size_t>(size), "NO_LOPL=%d", 0);
    return;
  }
  char map[261];
  MapPathPart(map, sizeof map, LoadMap.Path);
  std::snprintf(out, static_cast<size_t>(size), "LOPL=%s", map);
  // One passenger's weight: the manifest's average when the manifest was summed, else the map's.
  const int passengerWeight =
      ManifestSums.Passengers > 0 ? ManifestSums.PassengerWeight / ManifestSums.Passengers : LoadMap.POUNDS_PER_PAX;
  // Counts the stations really appended, so that a line holding only the map name can be told from
  // a usable one.
  int stations = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    // The first station without capacity ends the map, so stations behind such a gap are not
    // written.
    if (s.Capacity <= 0) break;
    int units, weight;
    if (s.Class == kClassFixed) {
      units = s.Units;
      // A fixed station's weight comes from its units, not from SheetWeight: 4 units of 170 give
      // 680.
      weight = s.Units * s.UnitWeight;
    } else if (s.Class == kClassCargo || s.Class == 0) {
      units = s.Units;
      weight = s.SheetWeight;
    } else {
      // Passenger stations hold only a weight, so the head count is worked back from it: 3800 at
      // 190 each gives 20. The division drops a remainder, and an average of 0 gives 0 units
      // instead of a division by zero.
      units = passengerWeight > 0 ? s.SheetWeight / passengerWeight : 0;
      weight = s.SheetWeight;
    }
    char part[48];
    std::snprintf(part, sizeof part, ",%d,%d,%d", i + 1, units, weight);
    // A station that cannot be appended ends the list, and later, shorter ones are not tried.
    if (AppendBoundedEx(out, part, size, 1) != 1) break;
    ++stations;
  }
  // Overwrites the "LOPL=<map>" start, since a map name without stations holds no plan.
  if (stations == 0) std::snprintf(out, static_cast<size_t>(size), "NO_LOPL=%d", 99);
}

// The cached TAF of a station ("" none).
const char* CachedTaf(const char* station) {
  // An entry with target 0 or without a TAF is passed over, so a later entry for the same station
  // can still supply one. The result points into the cache, so the caller has to copy it before
  // the cache changes.
  for (const MetarCacheEntry& e : MetarCache.entry)
    if (e.target != 0 && std::strcmp(e.station, station) == 0 && e.taf[0] != 0) return e.taf;
  return "";
}

// ---- reading helpers ---------------------------------------------------------------------------

int Number(const char* text) { return DecimalValue(text); }

// "hh,mm" to HHMM, "-1" (or any negative) to -1. Figures past the int range stay at its end.
int HourMinute(const char* text) {
  const int hours = DecimalValue(text);
  if (hours < 0) return -1;
  const char* comma = std::strchr(text, ',');
  // "14,05" gives 1405 and "14" alone gives 1400. The saturated arithmetic keeps an oversized
  // figure from overflowing.
  return SaturatedSum(SaturatedProduct(hours, 100), comma ? DecimalValue(comma + 1) : 0);
}

// Splits a comma-separated text into at most `count` whole numbers; returns how many were read.
int Numbers(const char* text, int* values, int count) {
  int n = 0;
  const char* p = text;
  // The loop ends at the end of the text as well as at the count, so "5,7," gives two values and
  // an empty text gives none.
  while (p && *p && n < count) {
    values[n++] = DecimalValue(p);
    p = std::strchr(p, ',');
    if (p) ++p;
  }
  return n;
}

void ReadWind(const char* value) {
  // station,altitude,direction,speed,temperature,text
  const char* fields[6] = {};
  int n = 0;
  const char* p = value;
  // The line is not cut up: each field pointer runs on to the end of the line. That is why the
  // station needs a length below, and why the sixth field keeps any commas of the winds text.
  fields[n++] = p;
  while (n < 6 && (p = std::strchr(p, ',')) != nullptr) fields[n++] = ++p;
  // The temperature is the last field that must be there; the text after it may be missing.
  if (n < 5) return;
  // Stations beyond the table's size are dropped. The count is raised only after both checks, so a
  // refused line leaves no empty entry.
  if (RouteWeatherPoints.count >= kRouteWeatherPoints) return;
  RouteWeatherPointRec& w = RouteWeatherPoints.point[RouteWeatherPoints.count++];
  w = RouteWeatherPointRec{};
  // The distance to the next field includes the comma, hence the minus one: "KSEA,9000" gives 5 -
  // 1 = 4.
  const int stationLength = static_cast<int>(fields[1] - fields[0]) - 1;
  std::snprintf(w.station, sizeof w.station, "%.*s", stationLength < 0 ? 0 : stationLength, fields[0]);
  // The file holds no waypoint name, so the station stands in for it.
  scpy(w.waypoint, sizeof w.waypoint, w.station);
  w.altitude = DecimalValue(fields[1]);
  w.direction = DecimalValue(fields[2]);
  w.speed = DecimalValue(fields[3]);
  w.temperature = DecimalValue(fields[4]);
  if (n >= 6) scpy(w.fdLine, sizeof w.fdLine, fields[5]);
}

void ReadLoadPlan(const char* value) {
  char map[261];
  const char* comma = std::strchr(value, ',');
  const int length = comma ? static_cast<int>(comma - value) : static_cast<int>(std::strlen(value));
  std::snprintf(map, sizeof map, "%.*s", length, value);
  scpy(PreflightFile.Lopl, kPreflightLoplSize, map);
  char inUse[261];
  MapPathPart(inUse, sizeof inUse, LoadMap.Path);
  // Weights are stored by station number, so with another map they would land on the wrong
  // stations. The map name is kept in PreflightFile, but no weight is taken over.
  if (std::strcmp(map, inUse) != 0) {
    LogFormat("LOPL Map Mismatch!  Map in use is: %s", inUse);
    return;
  }
  int filled = 0;
  const char* p = comma;
  // At the top of each pass p stands on the comma before a group of station, units and weight. A
  // group with fewer than three numbers ends the reading.
  while (p && *p == ',') {
    int v[3] = {0, 0, 0};
    if (Numbers(p + 1, v, 3) < 3) break;
    const int station = v[0] - 1;
    // Station numbers in the file start at 1. A number outside the map, or a weight above the
    // station's capacity, is logged and skipped while the other groups are still read.
    if (station < 0 || station >= kMaxLoadStations || WorkingMap.Station[station].Capacity < v[2]) {
      LogFormat("LOPL Station %d does not fit the map in use (%d lb).", v[0], v[2]);
    } else {
      WorkingMap.Station[station].SheetWeight = v[2];
      ++filled;
    }
    // Three steps lead from the comma before this group to the comma before the next, or to null
    // after the last group.
    for (int k = 0; k < 3 && p; ++k) p = std::strchr(p + 1, ',');
  }
  // Set only when a station was accepted, so that a plan refused as a whole does not pass for one
  // in place.
  if (filled > 0) LoadPlanInPlace = 1;
}

}  // namespace

int PreflightFileNames(const char* destination, char* name, int nameSize, char* copy, int copySize) {
  if (!name || !copy || nameSize <= 0 || copySize <= 0) return 0;
  // Both names are emptied before any refusal, because WritePreflight logs the name even when this
  // function returns 0.
  name[0] = 0;
  copy[0] = 0;
  if (!destination) destination = "";
  if (UnsafeNamePart(AirlineCode) || UnsafeNamePart(destination)) return 0;
  char folder[kPathSize];
  int ok = DataFolder(folder, sizeof folder);
  const CurrentFlightRec& f = CurrentFlight;
  int a, b;
  if (destination[0] != 0) {
    // For code ABC, flight 12, destination KSEA and sequence 3 the names end in
    // "ABC_preflight_12_KSEA.txt" and "ABC_preflight_12_KSEA_3.txt".
    a = std::snprintf(name, static_cast<size_t>(nameSize), "%sManifests\\%s_preflight_%d_%s.txt", folder, AirlineCode,
                      f.FlightNo, destination);
    b = std::snprintf(copy, static_cast<size_t>(copySize), "%sManifests\\%s_preflight_%d_%s_%d.txt", folder,
                      AirlineCode, f.FlightNo, destination, f.Seq);
  } else {
    a = std::snprintf(name, static_cast<size_t>(nameSize), "%sManifests\\%s_preflight_%d.txt", folder, AirlineCode,
                      f.FlightNo);
    b = std::snprintf(copy, static_cast<size_t>(copySize), "%sManifests\\%s_preflight_%d_%d.txt", folder, AirlineCode,
                      f.FlightNo, f.Seq);
  }
  // snprintf returns the length it needed, so a result equal to the size already means a cut name,
  // which would point at a different file.
  if (a < 0 || a >= nameSize || b < 0 || b >= copySize) ok = 0;
  return ok;
}

int WritePreflight(const char* destination) {
  char name[kPathSize], copy[kPathSize];
  if (!PreflightFileNames(destination, name, sizeof name, copy, sizeof copy)) {
    LogFormat("WritePreflight %s not written because of error %d", name, -1);
    return -1;
  }
  const CurrentFlightRec& f = CurrentFlight;
  const PlannedFlightRec& p = PlannedFlight;
  PreflightFileRec& r = PreflightFile;

  // The record as written.
  scpy(r.From, sizeof r.From, f.Dep);
  scpy(r.To, sizeof r.To, f.Dest);
  scpy(r.Alt, sizeof r.Alt, f.Alt);
  int year = f.DateYear, day = f.DateDay, hour = 0, minute = 0;
  int nowYear = 0, nowDay = 0;
  GetZuluTime(&nowYear, &nowDay, &hour, &minute);
  // Year and day are replaced together, so that the date never mixes the flight's year with the
  // clock's day.
  if (year <= 0 || day <= 0) year = nowYear, day = nowDay;
  // Two-digit year and day of the year in one number: day 45 of 2024 gives 24045.
  r.Date = (year % 100) * 1000 + day;
  r.Time = hour * 100 + minute;
  r.Depart = f.SchedDep;
  r.Arrive = f.SchedArr;
  scpy(r.Codeshare, sizeof r.Codeshare, f.Codeshare);
  r.LegSeq = f.Leg;
  r.FlightSeq = f.Seq;
  scpy(r.FlightPlan, sizeof r.FlightPlan, FlightPlan.Path);
  r.Ete = p.BlockMinutes;
  // The flight's own fuel comes first, then the route's planned block fuel, and the planned total
  // only when neither is positive.
  r.Fuel = f.Fuel > 0 ? f.Fuel : (RoutePlan.PlannedBlockFuel > 0 ? RoutePlan.PlannedBlockFuel : p.TotalFuel);
  r.TaxiFuel = p.TaxiFuel;
  r.TripFuel = p.TripFuel;
  r.AltFuel = p.AlternateFuel;
  r.ReserveFuel = p.ReserveFuel;
  r.HoldFuel = p.HoldingFuel;
  r.AdjustedFuel = p.AdjustedFuel;
  r.Pax = f.Passengers;
  r.Payload = f.Payload;
  r.Special = f.SpecialLoad;
  r.ServiceCode = f.Service;
  r.Gate = f.Gate;
  r.GateIndex = f.GateIndex;
  r.WindCalc = RoutePlan.WindsCalculated ? 1 : 0;
  const char* taf = CachedTaf(f.Dep);
  if (taf[0] != 0) OneLine(r.Taf, sizeof r.Taf, taf);

  // The old file is replaced only once the new one is complete, so a failed write keeps it.
  const bool existed = vplat::FileExists(name) == 1;
  Rewrite out(name);
  if (!out.file) {
    LogFormat("WritePreflight %s not written because of error %d", name, errno);
    return -1;
  }
  static char log[kLogLineSize];
  log[0] = 0;
  static char line[kPreflightLineSize];
  // Writes one line to the file and adds the part after its first '=' to the log summary, so
  // FROM=KSEA and TO=KPDX appear there as "KSEA, KPDX".
  auto put = [&](const char* format, auto... values) {
    std::snprintf(line, sizeof line, format, values...);
    out.Line(line);
    const char* value = std::strchr(line, '=');
    if (log[0] != 0) AppendBoundedEx(log, ", ", sizeof log, 1);
    AppendBoundedEx(log, value ? value + 1 : line, sizeof log, 1);
  };
  put("FROM=%s", r.From);
  put("TO=%s", r.To);
  put("ALT=%s", r.Alt);
  put("DATE=%2d%03d", year % 100, day);
  put("TIME=%02d%02d", hour, minute);
  // Hours and minutes are parted by a comma, as HourMinute expects: 905 becomes "09,05". Midnight
  // is 0 and a valid time, so only a negative value means none.
  if (r.Depart >= 0) put("DEPART=%02d,%02d", r.Depart / 100, r.Depart % 100);
  else put("DEPART=%d", -1);
  if (r.Arrive >= 0) put("ARRIVE=%02d,%02d", r.Arrive / 100, r.Arrive % 100);
  else put("ARRIVE=%d", -1);
  // The line is left out when the codeshare is just the airline's own code.
  if (r.Codeshare[0] != 0 && std::strcmp(r.Codeshare, AirlineConfig.CODE) != 0) put("CODESHARE=%s", r.Codeshare);
  put("LEG_SEQ=%d", r.LegSeq);
  put("FLIGHT_SEQ=%d", r.FlightSeq);
  put("FLIGHTPLAN=%s", r.FlightPlan);
  if (r.Altitude != 0) put("ALTITUDE=%d", r.Altitude);
  put("ETE=%d", r.Ete);
  put("FUEL=%d", r.Fuel);
  put("TAXI_FUEL=%d", r.TaxiFuel);
  put("TRIP_FUEL=%d", r.TripFuel);
  if (r.Alt[0] != 0) put("ALT_FUEL=%d", r.AltFuel);
  put("RESERVE_FUEL=%d", r.ReserveFuel);
  put("HOLD_FUEL=%d", r.HoldFuel);
  put("ADJUSTED_FUEL=%d", r.AdjustedFuel);
  put("PAX=%d", r.Pax);
  put("PAYLOAD=%d", r.Payload);
  if (!OptionSettings.NODETAILLOAD) {
    static char lopl[kPreflightLineSize];
    LoadPlanLine(lopl, sizeof lopl);
    // The finished line is passed as an argument, not as the format, so a percent sign in the map
    // path is printed as it is.
    put("%s", lopl);
  }
  put("SPECIAL=%d", r.Special);
  put("SERVICE_CODE=%d", r.ServiceCode);
  if (r.Gate >= 0) put("GATE=%d,%d", r.Gate, r.GateIndex);
  put("WINDCALC=%d", r.WindCalc);
  const int winds = RouteWeatherPoints.count < kRouteWeatherPoints ? RouteWeatherPoints.count : kRouteWeatherPoints;
  for (int i = 0; i < winds; ++i) {
    const RouteWeatherPointRec& w = RouteWeatherPoints.point[i];
    static char text[kRouteTextSize];
    OneLine(text, sizeof text, w.fdLine);
    put("WIND=%.32s,%d,%d,%d,%d,%s", w.station, w.altitude, w.direction, w.speed, w.temperature, text);
  }
  char levels[256] = "";
  for (int k = 0; k < FtTable.levelCount && k < kFtLevels; ++k) {
    char part[16];
    // Only the levels after the first carry a comma, which gives "3000,6000,9000". An empty table
    // writes "WALTS=" with nothing behind it.
    std::snprintf(part, sizeof part, k == 0 ? "%d" : ",%d", FtTable.level[k]);
    AppendBoundedEx(levels, part, sizeof levels, 1);
  }
  put("WALTS=%s", levels);
  put("SRC=%d", 0);
  put("TAF=%s", r.Taf);
  if (out.Commit() != 1) {
    LogFormat("WritePreflight %s not written because of error %d", name, errno);
    return -1;
  }
  if (existed)
    LogFormat("WritePreflight deleted %s", name);
  else
    LogMessage("WPND-2");
  LogMessage(log);
  LogMessage("Preflight data written.");

  // The copy replaces an older one in one step (see vplat::FileCopy): it is never missing or cut.
  if (vplat::FileCopy(name, copy, 1) == 0) LogFormat("Preflight data copied to %s.", copy);
  // The copy does not affect the result: when it fails, only its log line is missing.
  return 1;
}

int FindPreflightFile(const char* destination) {
  char name[kPathSize], copy[kPathSize];
  if (PreflightFileNames(destination, name, sizeof name, copy, sizeof copy)) {
    // Being able to open the file is the test, and a name that cannot be built counts as not
    // found.
    ReadFile in(name);
    if (in.file) {
      LogMessage("Preflight file is in place");
      return 1;
    }
  }
  LogMessage("No existing preflight file was found");
  return 0;
}

int ReadPreflight(const char* destination) {
  char name[kPathSize], copy[kPathSize];
  const int named = PreflightFileNames(destination, name, sizeof name, copy, sizeof copy);
  ReadFile in(named ? name : "");
  if (!in.file) {
    LogMessage("No preflight information found.");
    return -1;
  }
  LogFormat("Opening Preflight %s", name);

  PreflightFileRec& r = PreflightFile;
  CurrentFlightRec& f = CurrentFlight;
  // Values of an earlier leg must not show through where the file lacks a key. What is not reset
  // here, such as the passengers and the payload, keeps its value unless the file has the key.
  r.Altitude = 0;
  r.Ete = r.Fuel = r.TaxiFuel = r.TripFuel = r.AltFuel = r.ReserveFuel = r.HoldFuel = r.AdjustedFuel = 0;
  r.Date = r.Time = 0;
  r.Depart = r.Arrive = -1;
  r.Gate = r.GateIndex = -1;
  r.NoLopl = -1;
  r.Lopl[0] = 0;
  r.Taf[0] = 0;
  r.WindCount = 0;
  // Minus one stands for none, because 0 is a valid time and a valid gate.
  f.SchedDep = f.SchedArr = -1;
  f.Gate = f.GateIndex = -1;
  LoadPlanInPlace = 0;
  bool windsRead = false;

  static char line[kPreflightLineSize];
  while (vplat::FileReadLine(in.file, line, sizeof line) >= 0) {
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    char* equals = std::strchr(line, '=');
    // Lines without '=' and lines starting with a semicolon are passed over. The split is at the
    // first '=', so later ones stay in the value.
    if (!equals || line[0] == ';') continue;
    *equals = 0;
    char* key = line;
    const char* value = equals + 1;
    // Only the key is trimmed and upper-cased; the value keeps its blanks and its case.
    TrimBlanks(key);
    UpperCase(key);
    auto is = [&](const char* k) { return std::strcmp(key, k) == 0; };
    if (is("FROM")) {
      scpy(f.Dep, sizeof f.Dep, value);
      scpy(r.From, sizeof r.From, value);
    } else if (is("TO")) {
      scpy(f.Dest, sizeof f.Dest, value);
      scpy(r.To, sizeof r.To, value);
    } else if (is("ALT")) {
      scpy(f.Alt, sizeof f.Alt, value);
      scpy(r.Alt, sizeof r.Alt, value);
    } else if (is("DATE")) {
      r.Date = Number(value);
    } else if (is("TIME")) {
      r.Time = Number(value);
    } else if (is("DEPART")) {
      r.Depart = f.SchedDep = HourMinute(value);
    } else if (is("ARRIVE")) {
      r.Arrive = f.SchedArr = HourMinute(value);
    } else if (is("FLIGHTPLAN")) {
      scpy(FlightPlan.Path, kPlanTextSize, value);
      scpy(r.FlightPlan, sizeof r.FlightPlan, value);
    } else if (is("CODESHARE")) {
      scpy(f.Codeshare, sizeof f.Codeshare, value);
      scpy(r.Codeshare, sizeof r.Codeshare, value);
    } else if (is("LEG_SEQ")) {
      int leg = Number(value);
      if (leg < 0 || leg > 6) leg = 0;  // a leg outside the trip's legs is the first
      r.LegSeq = f.Leg = leg;
    } else if (is("FLIGHT_SEQ")) {
      r.FlightSeq = f.Seq = Number(value);
    } else if (is("ALTITUDE")) {
      r.Altitude = Number(value);
      RoutePlan.MaxExpectedAltitude = r.Altitude;
    } else if (is("ETE")) {
      r.Ete = PlannedFlight.BlockMinutes = Number(value);
    } else if (is("FUEL")) {
      r.Fuel = f.Fuel = Number(value);
    } else if (is("TAXI_FUEL")) {
      // This fuel part and the ones below go only into PreflightFile. The release's PlanFuel takes
      // them from there in preference to the planned figures when they are not 0.
      r.TaxiFuel = Number(value);
    } else if (is("TRIP_FUEL")) {
      r.TripFuel = Number(value);
    } else if (is("ALT_FUEL")) {
      r.AltFuel = Number(value);
    } else if (is("RESERVE_FUEL")) {
      r.ReserveFuel = Number(value);
    } else if (is("HOLD_FUEL")) {
      r.HoldFuel = Number(value);
    } else if (is("ADJUSTED_FUEL")) {
      r.AdjustedFuel = Number(value);
    } else if (is("PAX")) {
      r.Pax = f.Passengers = Number(value);
    } else if (is("PAYLOAD")) {
      r.Payload = f.Payload = Number(value);
    } else if (is("GATE")) {
      // With the index missing, "GATE=12" gives gate 12 and leaves the index at -1.
      int v[2] = {-1, -1};
      Numbers(value, v, 2);
      r.Gate = f.Gate = v[0];
      r.GateIndex = f.GateIndex = v[1];
    } else if (is("SPECIAL")) {
      r.Special = f.SpecialLoad = Number(value);
    } else if (is("SERVICE_CODE")) {
      r.ServiceCode = f.Service = Number(value);
    } else if (is("WINDCALC")) {
      r.WindCalc = RoutePlan.WindsCalculated = Number(value);
    } else if (is("WIND")) {
      // The first WIND line empties the table and the later ones add to it. A file without winds
      // leaves the stations already there.
      if (!windsRead) RouteWeatherPoints.count = 0;
      windsRead = true;
      ReadWind(value);
      r.WindCount = RouteWeatherPoints.count;
    } else if (is("WALTS")) {
      int levels[kFtLevels] = {};
      // An empty list sets the level count to 0, while a file without the key leaves the levels as
      // they are.
      const int count = value[0] ? Numbers(value, levels, kFtLevels) : 0;
      FtTable.levelCount = count;
      for (int k = 0; k < count; ++k) FtTable.level[k] = levels[k];
    } else if (is("TAF")) {
      scpy(r.Taf, sizeof r.Taf, value);
    } else if (is("LOPL")) {
      ReadLoadPlan(value);
    } else if (is("NO_LOPL")) {
      r.NoLopl = Number(value);
    }
  }
  LogFormat("Preflight Read with Block Time=%d Fuel=%d", PlannedFlight.BlockMinutes, f.Fuel);
  return 1;
}

void ResetPreflightFileState() {
  PreflightFile = PreflightFileRec{};
  // The flag is a variable of its own and would outlive the record.
  LoadPlanInPlace = 0;
}

}  // namespace vt
