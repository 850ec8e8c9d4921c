// Load maps: the file search and reader, the map choice of a flight (FM) and the checks against
// the simulator's stations and tanks (LMD, CM).
#include "Cabin/LoadMaps.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Foundation/FlightSensors.h"
#include "Foundation/MonitorValues.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Finds an aircraft's load map file, reads it into LoadMap, hands it on to WorkingMap and
// AircraftConfig, and later compares it with the simulator. FM settles the flight type, has
// LoadMapping search, empty LoadMap and parse the file, then copies the result over. LMD belongs
// after FM: it has the simulator's stations and tanks read and calls CM, and any result but 1
// empties the working map again. The parser runs line by line over the tokenizer's shared
// LineBuffer, Cursor and Token, so each field read overwrites the Token before it.
LoadMapRec LoadMap;
WorkingMapRec WorkingMap;
// While this is not 0, FM returns 1 at once and leaves the flight type and both maps as they are.
int LoadMapBolting = 0;

namespace {

constexpr int kMapLineChars = 255;
constexpr const char* kMapsFolder = "Valtorine\\Aircraft\\Maps\\";
// Three folders times two names, with and without the registration. LoadMapCandidates writes up to
// this many rows, so a further folder there needs a larger number here.
constexpr int kCandidates = 6;
// FlightType and the map's CONFIG share these two values, which is why they can be compared and
// assigned directly. CONFIG 0 (CONVERTIBLE, or no CONFIG line) fits either flight type.
constexpr int kFlightCargo = 1;
constexpr int kFlightPassenger = 2;
constexpr int kCmErrorTextSize = 8169;  // at most 8168 characters

// The position in this list is the tank number in TankMapped, TankPriority and FuelTankTable, and
// the digit position in the logged tank strings. Reordering it would compare the map with the
// wrong tanks in CM.
constexpr const char* kTankKeys[kTankCount] = {"CENTER1",  "CENTER2",   "CENTER3",  "LEFTMAIN",
                                               "LEFTAUX",  "LEFTTIP",   "RIGHTMAIN", "RIGHTAUX",
                                               "RIGHTTIP", "EXTERNAL1", "EXTERNAL2"};

bool Quiet() { return OptionSettings.AircraftQuiet != 0; }

// The attribute lets the compiler check the arguments against the format text.
void MapLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into the shared LogText, so whatever text was there is replaced; longer output is cut at
// kLogTextSize.
void MapLog(const char* format, ...) {
  if (Quiet()) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(LogText, kLogTextSize, format, args);
  va_end(args);
  LogBuffer();
}

// Logs the line as read, without its line end.
void LogLineRead() {
  if (Quiet()) return;
  char text[kLineBufferSize];
  // The line end is cut from a copy, so LineBuffer itself stays as it was read.
  scpy(text, sizeof text, LineBuffer);
  size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n')) text[--n] = 0;
  if (text[0]) LogMessage(text);
}

// A type or registration from the simulator names a file: characters that could steer the path
// become '_'; a name with ".." is refused (0). Returns 1 when usable.
int SafeName(const char* in, char* out, int size) {
  // Emptied first, so a null name comes back as an empty one that counts as usable, and a refused
  // name leaves nothing behind.
  out[0] = 0;
  if (!in) return 1;
  if (std::strstr(in, "..")) {
    LogFormat("Load map name refused: %s", in);
    return 0;
  }
  scpy(out, size, in);
  int changed = 0;
  for (char* p = out; *p; ++p) {
    // Without the cast, bytes above 127 could be negative and would count as control characters
    // below 32. "A/B" becomes "A_B"; accented letters pass unchanged.
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 32 || std::strchr("\\/:*?\"<>|", c)) {
      *p = '_';
      changed = 1;
    }
  }
  if (changed) LogFormat("Load map name %s used as %s", in, out);
  return 1;
}

// Empties one station and maps it 1:1 to the simulator station of the same zero-based index.
void ResetStation(LoadStation* s, int index) {
  *s = LoadStation{};
  s->SimIndex = index;
}

// With firstIsExit1 the first slot is preset to exit 1 (index 0), but ValidCount stays 0, so a
// preset can be told from an exit read out of the file.
void ResetExits(ExitMap* e, int firstIsExit1) {
  for (int i = 0; i < kExitsPerKind; ++i) {
    e->Index[i] = kNoExit;
    e->Chart[i] = kNoExitChart;
  }
  if (firstIsExit1) {
    e->Index[0] = 0;
    e->Chart[0] = 1;
  }
  e->ValidCount = 0;
  e->Sign = 1;
}

// Puts LoadMap back to its values before reading, so that keys missing from the next file do not
// keep the last map's values. Path, ShortName and ReloadRequest are left alone; ResetLoadMapCopy
// clears those too.
void ResetMapCopy() {
  for (int i = 0; i < kMaxLoadStations; ++i) ResetStation(&LoadMap.Station[i], i);
  LoadMap.SeatsF = LoadMap.SeatsJ = LoadMap.SeatsY = LoadMap.SeatsW = 0;
  for (int t = 0; t < kTankCount; ++t) {
    LoadMap.TankMapped[t] = 0;
    LoadMap.TankPriority[t] = 0;
  }
  LoadMap.ATTENDANTS = LoadMap.CONFIG = LoadMap.EMPTYPAYLOAD = LoadMap.JUMPSEATS = 0;
  LoadMap.NOFO = LoadMap.NOFA = LoadMap.NOGPWS = LoadMap.NOLOAD = LoadMap.NOLOADFUEL = 0;
  LoadMap.SIMLOAD = LoadMap.NOSLICKRWY = LoadMap.PAXSEATS = 0;
  // -1 means the map does not say. CopyToAircraft skips negative values, so the aircraft's own
  // setting survives, whereas the fields reset to 0 above do overwrite it.
  LoadMap.PAXPROMPT = LoadMap.NOCREWPAXREPORTS = LoadMap.BAGGAGE_ONLY = -1;
  LoadMap.TYPE[0] = LoadMap.NAME[0] = LoadMap.REG[0] = 0;
  LoadMap.StationCount = LoadMap.TankCount = LoadMap.Precision = LoadMap.StationLinesRead = 0;
  LoadMap.ReportedPayload = 0;
  ResetExitMapping();
  ResetExits(&LoadMap.PaxExits, 1);
  ResetExits(&LoadMap.CargoExits, 1);
  ResetExits(&LoadMap.OtherExits, 0);
  LoadMap.ExitsValid = 0;
  LoadMap.EXIT_SPEED_SECONDS = 4;
  LoadMap.MAX_PAYLOAD = 0;
  LoadMap.POUNDS_PER_PAX = 170;
  // The weight is global, so one map's POUNDS_PER_PAX would otherwise carry over to the next map.
  // The passenger rows of the item table have to follow each change.
  WeightOfHumans = 170;
  SetPaxItemWeights();
  LoadMap.AC_STATIONS = 0;
}

int Field(int upper, int maxChars) { return ReadCommaField(upper, maxChars); }

// Returns 0 and leaves the value untouched when the line has no further field, so callers can
// preset a default.
int FieldValue(int* value) {
  if (Field(1, kTokenSize) < 0) return 0;
  *value = DecimalValue(Token);
  return 1;
}

// Reads the key: up to '=', ',' or the line's end, upper-cased; the cursor behind the separator.
int ReadMapKey(char* key, int size) {
  // Turns " tank = CENTER1" into the key TANK and leaves the cursor behind the '=', ready for the
  // first field. Returns 0 for a line without a key.
  int n = 0;
  Cursor = 0;
  while (LineBuffer[Cursor] == ' ' || LineBuffer[Cursor] == '\t') ++Cursor;
  while (Cursor < kLineBufferSize - 1) {
    char c = LineBuffer[Cursor];
    if (c == 0 || c == '=' || c == ',' || c == '\r' || c == '\n') break;
    ++Cursor;
    // Characters beyond the key's size are dropped while the cursor still moves on, so the
    // separator is found after an overlong key as well.
    if (n < size - 1) key[n++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  while (n > 0 && (key[n - 1] == ' ' || key[n - 1] == '\t')) --n;
  key[n] = 0;
  if (LineBuffer[Cursor] == '=' || LineBuffer[Cursor] == ',') ++Cursor;
  return n;
}

// Plain CENTER is accepted as another name for CENTER1. Returns -1 for an unknown name.
int TankIndex(const char* name) {
  if (std::strcmp(name, "CENTER") == 0) return 0;
  for (int t = 0; t < kTankCount; ++t)
    if (std::strcmp(name, kTankKeys[t]) == 0) return t;
  return -1;
}

// Chart keeps the exit number as written in the file, Index the zero-based one, so exit 1 has
// index 0. Each slot that is read replaces its preset from ResetExits.
void ReadExitLine(ExitMap* e, int passengerOrCargo) {
  for (int i = 0; i < kExitsPerKind; ++i) {
    if (Field(1, kTokenSize) <= 0) break;  // reading stops at the first empty field
    int v = DecimalValue(Token);
    ClampInt(&v, -6, 6);
    // A 0 means no exit in this slot but still takes up its place, so the exits after it keep
    // their positions.
    if (v == 0) v = kNoExitChart;
    if (v < 0) {
      // One negative entry clears Sign for the whole exit map; the number itself is kept positive,
      // so -3 is stored as chart exit 3.
      e->Sign = 0;
      v = -v;
    }
    e->Chart[i] = v;
    int index = v - 1;
    if (index < 0) index = 0;
    if (index > kNoExit) index = kNoExit;
    e->Index[i] = index;
    if (index < kNoExit) {
      e->ValidCount++;
      // Exits of the OTHER line are counted in their own map but do not set this shared mark.
      if (passengerOrCargo) LoadMap.ExitsValid = 1;
    }
  }
}

// Reads station number, priority, capacity and name, in that order. Numbers in the file start at 1
// and the table at 0; a number outside 1 to kMaxLoadStations drops the line.
void ReadStationLine(int* highestStation) {
  int n = 0;
  if (!FieldValue(&n)) return;
  n = Magnitude(n);
  if (n < 1 || n > kMaxLoadStations) return;
  LoadStation& s = LoadMap.Station[n - 1];
  int priority = 0;
  int capacity = 0;
  int havePriority = FieldValue(&priority);
  int haveCapacity = havePriority && FieldValue(&capacity);
  if (havePriority) s.Priority = Magnitude(priority);
  // Only a line with a capacity field defines the station. Without it the line still adds to
  // StationCount, but ReadLoadLine then ignores the LOAD line for that station.
  if (haveCapacity) {
    s.Capacity = Magnitude(capacity);
    s.Defined = 1;
    LoadMap.StationLinesRead = 1;
    LoadMap.ReportedPayload = SaturatedSum(LoadMap.ReportedPayload, s.Capacity);
    // Stands in for AC_STATIONS at the end of ReadMapFile when the map does not give that key.
    if (n > *highestStation) *highestStation = n;
  }
  if (Field(0, kStationNameSize) >= 0) scpy(s.Name, kStationNameSize, Token);
  LoadMap.StationCount++;
}

// Reads station number, class, units, unit weight, description and simulator index. The STATION
// line must come earlier in the file, because a station not yet defined is skipped.
void ReadLoadLine() {
  // Counted before any check, so rejected LOAD lines are included.
  LoadMap.Precision++;
  int n = 0;
  if (!FieldValue(&n)) return;
  n = Magnitude(n);
  if (n < 1 || n > kMaxLoadStations || !LoadMap.Station[n - 1].Defined) return;
  const int index = n - 1;
  LoadStation& s = LoadMap.Station[index];
  if (Field(1, kTokenSize) < 0) return;
  s.Class = Token[0];
  // The next field read overwrites Token, so the class text is copied first. The station keeps
  // only its first letter, but each of F, J, Y and W found in the text gets the units: "FJ" with
  // 12 units adds 12 to both SeatsF and SeatsJ.
  char classText[kTokenSize];
  scpy(classText, kTokenSize, Token);
  int units = 0;
  if (FieldValue(&units)) units = Magnitude(units);
  if (std::strchr(classText, 'F')) LoadMap.SeatsF = SaturatedSum(LoadMap.SeatsF, units);
  if (std::strchr(classText, 'J')) LoadMap.SeatsJ = SaturatedSum(LoadMap.SeatsJ, units);
  if (std::strchr(classText, 'Y')) LoadMap.SeatsY = SaturatedSum(LoadMap.SeatsY, units);
  if (std::strchr(classText, 'W')) LoadMap.SeatsW = SaturatedSum(LoadMap.SeatsW, units);
  s.Units = units;
  int unitWeight = 0;
  if (FieldValue(&unitWeight)) s.UnitWeight = Magnitude(unitWeight);
  if (Field(0, kStationDescriptionSize) >= 0) scpy(s.Description, kStationDescriptionSize, Token);
  int sim = 0;
  if (FieldValue(&sim)) {
    sim = Magnitude(sim);
    // The index names one of the 320 table entries: at most AC_STATIONS - 1, or 319.
    int top = LoadMap.AC_STATIONS > 0 ? LoadMap.AC_STATIONS - 1 : kMaxLoadStations - 1;
    // With AC_STATIONS 5 the indices run from 0 to 4, so a written 9 becomes 4. The limit is known
    // here only if the AC_STATIONS line came before this one.
    if (sim > top) sim = top;
    s.SimIndex = sim;
  } else if (LoadMap.AC_STATIONS > 0) {
    // Without a written index the station's own position is used, held to the last simulator
    // station: station 7 (index 6) with AC_STATIONS 5 gets 4.
    s.SimIndex = index < LoadMap.AC_STATIONS - 1 ? index : LoadMap.AC_STATIONS - 1;
  } else if (LoadMap.StationCount > 0) {
    // Here the limit is the number of STATION lines read so far: after four of them, station 6
    // (index 5) gets 3.
    s.SimIndex = index < LoadMap.StationCount - 1 ? index : LoadMap.StationCount - 1;
  } else {
    s.SimIndex = index;
  }
}

// The simulator indices must not fall and must stay within AC_STATIONS; else 1:1 again.
void CheckSimIndices() {
  const int ac = LoadMap.AC_STATIONS;
  // Keeps both loops inside the station table when AC_STATIONS is as large as the table.
  int last = ac < kMaxLoadStations - 1 ? ac : kMaxLoadStations - 1;
  for (int i = 0; i <= last; ++i) {
    int v = LoadMap.Station[i].SimIndex;
    // Equal neighbours are fine, since several map stations may share one simulator station: 0, 0,
    // 1 passes, 0, 2, 1 does not.
    bool bad = v > ac || (i > 0 && v < LoadMap.Station[i - 1].SimIndex);
    if (!bad) continue;
    MapLog("Improper AC Station #%d/%d Declared as %d. Restoring 1:1 mapping.", i, ac, v);
    // One bad index discards the whole mapping, not just that entry. Positions past the last
    // simulator station share it: with AC_STATIONS 3 the result is 0, 1, 2, 2.
    for (int k = 0; k <= last; ++k) {
      int own = k;
      if (ac > 0 && own > ac - 1) own = ac - 1;
      LoadMap.Station[k].SimIndex = own;
    }
    return;
  }
}

// Cuts the maps folder off the front, ignoring case, so a map in the PAX folder shows as
// "PAX\name.cfg". A path from elsewhere is kept from its start; either way at most 37 characters
// remain.
void KeepShortName() {
  char folder[kPathSize];
  scpy(folder, kPathSize, SimRoot);
  AppendBoundedEx(folder, kMapsFolder, kPathSize, 1);
  size_t n = std::strlen(folder);
  const char* rest = LoadMap.Path;
#if defined(VALTORINE_WIN32)
  if (_strnicmp(LoadMap.Path, folder, n) == 0) rest = LoadMap.Path + n;
#else
  if (strncasecmp(LoadMap.Path, folder, n) == 0) rest = LoadMap.Path + n;
#endif
  std::snprintf(LoadMap.ShortName, sizeof LoadMap.ShortName, "%.37s", rest);
}

// Takes the lines in one pass, so their order counts: STATION before its LOAD, and AC_STATIONS
// before the LOAD lines it should limit. Totals, index checks and the station count fallback
// follow once the file is read.
void ReadMapFile(vplat::File* file, int chartStations) {
  int highestStation = 0;
  char key[64];
  while (ReadLine(file, kMapLineChars) >= 0) {
    if (LineLength < 2) continue;
    if (LineBuffer[0] == ';') {
      LogLineRead();
      continue;
    }
    if (ReadMapKey(key, sizeof key) == 0) continue;
    int value = 0;
    bool known = true;
    if (std::strcmp(key, "TYPE") == 0) {
      if (Field(1, kLoadMapTextSize) >= 0) scpy(LoadMap.TYPE, kLoadMapTextSize, Token);
    } else if (std::strcmp(key, "NAME") == 0) {
      if (Field(0, kLoadMapTextSize) >= 0) scpy(LoadMap.NAME, kLoadMapTextSize, Token);
    } else if (std::strcmp(key, "REG") == 0) {
      if (Field(0, kLoadMapTextSize) >= 0) scpy(LoadMap.REG, kLoadMapTextSize, Token);
    } else if (std::strcmp(key, "CONFIG") == 0) {
      if (Field(1, kTokenSize) >= 0) {
        if (std::strcmp(Token, "CARGO") == 0) LoadMap.CONFIG = kFlightCargo;
        else if (std::strcmp(Token, "PASSENGER") == 0) LoadMap.CONFIG = kFlightPassenger;
        else if (std::strcmp(Token, "CONVERTIBLE") == 0) LoadMap.CONFIG = 0;
      }
      // The map was found under one flight type but declares the other. Reading goes on to the
      // end; FM sees the request and searches again with the declared type.
      if (LoadMap.CONFIG != 0 && LoadMap.CONFIG != FlightType) LoadMap.ReloadRequest = 1;
    } else if (std::strcmp(key, "EMPTYPAYLOAD") == 0) {
      if (FieldValue(&value)) LoadMap.EMPTYPAYLOAD = value;
    } else if (std::strcmp(key, "NOGPWS") == 0 || std::strcmp(key, "NOFO") == 0 || std::strcmp(key, "NOFA") == 0 ||
               std::strcmp(key, "NOLOAD") == 0 || std::strcmp(key, "NOLOADFUEL") == 0) {
      if (FieldValue(&value)) {
        // Negative values become 0 here, so these five switches are copied to the aircraft
        // whatever the file says.
        if (value < 0) value = 0;
        int32_t* target = key[2] == 'G' ? &LoadMap.NOGPWS
                          : std::strcmp(key, "NOFO") == 0 ? &LoadMap.NOFO
                          : std::strcmp(key, "NOFA") == 0 ? &LoadMap.NOFA
                          : std::strcmp(key, "NOLOAD") == 0 ? &LoadMap.NOLOAD
                                                            : &LoadMap.NOLOADFUEL;
        *target = value;
      }
    } else if (std::strcmp(key, "NOSLICKRWY") == 0 || std::strcmp(key, "SIMLOAD") == 0) {
      if (FieldValue(&value)) {
        // Only the upper end is limited. A negative value stays negative, and CopyToAircraft then
        // leaves the aircraft's own setting in place.
        if (value > 1) value = 1;
        (key[0] == 'N' ? LoadMap.NOSLICKRWY : LoadMap.SIMLOAD) = value;
      }
    } else if (std::strcmp(key, "PAXSEATS") == 0) {
      if (FieldValue(&value)) LoadMap.PAXSEATS = value > 800 ? 800 : value;
    } else if (std::strcmp(key, "JUMPSEATS") == 0) {
      if (FieldValue(&value)) LoadMap.JUMPSEATS = value > 120 ? 120 : value;
    } else if (std::strcmp(key, "ATTENDANTS") == 0) {
      if (FieldValue(&value)) LoadMap.ATTENDANTS = value;
    } else if (std::strcmp(key, "STATION") == 0) {
      ReadStationLine(&highestStation);
    } else if (std::strcmp(key, "LOAD") == 0) {
      ReadLoadLine();
    } else if (std::strcmp(key, "TANK") == 0) {
      if (Field(1, kTokenSize) > 0) {
        // Counted before the name is looked up, so unknown tank names are included; only a known
        // name is marked as mapped.
        LoadMap.TankCount++;
        int t = TankIndex(Token);
        int priority = 0;
        if (t >= 0) {
          FieldValue(&priority);
          LoadMap.TankPriority[t] = Magnitude(priority);
          LoadMap.TankMapped[t] = 1;
        }
      }
    } else if (std::strcmp(key, "PAX_EXITMAP") == 0) {
      ReadExitLine(&LoadMap.PaxExits, 1);
    } else if (std::strcmp(key, "CARGO_EXITMAP") == 0) {
      ReadExitLine(&LoadMap.CargoExits, 1);
    } else if (std::strcmp(key, "OTHER_EXITMAP") == 0) {
      ReadExitLine(&LoadMap.OtherExits, 0);
    } else if (std::strcmp(key, "EXIT_SPEED_SECONDS") == 0) {
      if (FieldValue(&value)) {
        ClampInt(&value, 1, 30);
        LoadMap.EXIT_SPEED_SECONDS = value;
      }
    } else if (std::strcmp(key, "MAX_PAYLOAD") == 0) {
      if (FieldValue(&value)) LoadMap.MAX_PAYLOAD = value > 9999999 ? 9999999 : value;
    } else if (std::strcmp(key, "PAXPROMPT") == 0 || std::strcmp(key, "NOCREWPAXREPORTS") == 0 ||
               std::strcmp(key, "BAGGAGE_ONLY") == 0) {
      if (FieldValue(&value)) {
        if (value > 1) value = 1;
        (key[0] == 'P' ? LoadMap.PAXPROMPT : key[0] == 'N' ? LoadMap.NOCREWPAXREPORTS : LoadMap.BAGGAGE_ONLY) = value;
      }
    } else if (std::strcmp(key, "POUNDS_PER_PAX") == 0) {
      if (FieldValue(&value)) {
        ClampInt(&value, 130, 250);
        // The clamp moves values outside the range to 130 or 250, and this test then drops both
        // ends. A written 300 becomes 250 and is ignored, so the earlier weight stays; 131 to 249
        // are accepted.
        if (value >= 131 && value <= 249) {
          LoadMap.POUNDS_PER_PAX = value;
          if (value != WeightOfHumans) {
            WeightOfHumans = value;
            SetPaxItemWeights();
          }
        }
      }
    } else if (std::strcmp(key, "AC_STATIONS") == 0) {
      if (FieldValue(&value)) LoadMap.AC_STATIONS = value > kMaxLoadStations ? kMaxLoadStations : value;
    } else {
      known = false;
    }
    if (known) LogLineRead();
  }
  // The highest station number that had a capacity serves as the aircraft's station count. It
  // stays 0 when there was none, which leaves the question to the simulator at the end of this
  // method.
  if (LoadMap.AC_STATIONS == 0) {
    LoadMap.AC_STATIONS = highestStation;
    MapLog("Max AC Stations Detected: %d", LoadMap.AC_STATIONS);
  }
  // Must come after AC_STATIONS is settled, since the indices are measured against it.
  if (IsGaugeLibrary()) CheckSimIndices();
  KeepShortName();
  // The load sheet's total of this map's stations (not of the map used before it).
  const int sheetTotal = MapStationsTotal(LoadMap.Station);
  // A total of 0 keeps the sum of the STATION capacities. Any other total replaces it and goes
  // into AircraftConfig at once, ahead of the copying in FM.
  if (sheetTotal != 0) {
    LoadMap.ReportedPayload = sheetTotal;
    AircraftConfig.MAXPAYLOAD = sheetTotal;
  }
  MapLog("STATIONS: %d", LoadMap.StationCount);
  MapLog("PRECISION: %d", LoadMap.Precision);
  MapLog("TANKS: %d", LoadMap.TankCount);
  if (LoadMap.TankCount > 0) {
    // All eleven names with their blanks take 97 characters and the digits 11 more, so 160 holds
    // the fullest map.
    char chart[160] = "";
    for (int t = 0; t < kTankCount; ++t) {
      if (!LoadMap.TankMapped[t]) continue;
      AppendBoundedEx(chart, kTankKeys[t], sizeof chart, 1);
      AppendBoundedEx(chart, " ", sizeof chart, 1);
    }
    // One digit per tank in the order of kTankKeys, the form CM logs too. A map with CENTER1 and
    // LEFTMAIN gives "CENTER1 LEFTMAIN 10010000000".
    char flags[kTankCount + 1];
    for (int t = 0; t < kTankCount; ++t) flags[t] = LoadMap.TankMapped[t] ? '1' : '0';
    flags[kTankCount] = 0;
    AppendBoundedEx(chart, flags, sizeof chart, 1);
    MapLog("Chart Fuel Mapping: %s", chart);
  }
  if (LoadMap.ReportedPayload != 0) MapLog("REPORTED PAYLOAD: %d", LoadMap.ReportedPayload);
  MapLog("PAX EXITS: %d", LoadMap.PaxExits.ValidCount);
  MapLog("CARGO EXITS: %d", LoadMap.CargoExits.ValidCount);
  MapLog("OTHER EXITS: %d", LoadMap.OtherExits.ValidCount);
  if (chartStations == 1 && LoadMap.AC_STATIONS == 0) {
    const char* slash = std::strrchr(LoadMap.Path, '\\');
    // The source gets the bare file name without folders. When MapStationCount is null, the
    // simulator is asked instead.
    const int count = (MapStationCount ? MapStationCount : SimulatorStationCount)(slash ? slash + 1 : LoadMap.Path);
    // A negative count is taken as 0, and a large one is held to the size of the station table.
    LoadMap.AC_STATIONS = count < 0 ? 0 : count > kMaxLoadStations ? kMaxLoadStations : count;
    MapLog("CHART AC STATIONS: %d", LoadMap.AC_STATIONS);
  }
}

// A negative value means the map has no say and the aircraft keeps its setting; 0 is a real value
// and is copied. Passing a name adds a log line.
void CopyToAircraft(const char* name, int value, int32_t* field) {
  if (value < 0) return;
  *field = value;
  if (name) MapLog("%s-FM Set to %d", name, value);
}

}  // namespace

// Replaceable source of the station count for ReadMapFile; by default it is the simulator's own
// count, which ignores the file name.
MapStationCountSource MapStationCount = SimulatorStationCount;

int SimulatorStationCount(const char*) { return GetPayloadStationCount(); }

// Lists the paths in search order and returns their number: the flight type's folder, then Combi,
// then the maps folder itself, each with the registration first. A plain type file in PAX
// therefore wins over a type_reg file in Combi. Any flight type but cargo searches PAX, and out
// needs room for kCandidates rows.
int LoadMapCandidates(const char* type, const char* reg, int flightType, char out[][261]) {
  char base[kPathSize];
  scpy(base, kPathSize, SimRoot);
  AppendBoundedEx(base, kMapsFolder, kPathSize, 1);
  const char* typeFolder = flightType == kFlightCargo ? "Cargo\\" : "PAX\\";
  const char* folders[3] = {typeFolder, "Combi\\", ""};
  const bool withReg = reg && reg[0];
  int n = 0;
  for (const char* folder : folders) {
    if (withReg) std::snprintf(out[n++], 261, "%s%s%s_%s.cfg", base, folder, type, reg);
    std::snprintf(out[n++], 261, "%s%s%s.cfg", base, folder, type);
  }
  return n;
}

// A given path is the only file tried; without one the candidates are tried in order and the first
// that opens is used. A probe returns 1 or 0 and leaves LoadMap untouched. Otherwise the result is
// 1, or -1 when no file opened.
int LoadMapping(const char* type, const char* path, const char* reg, int chartStations, int probe) {
  char safeType[kLoadMapTextSize];
  char safeReg[kLoadMapTextSize];
  vplat::File* file = nullptr;
  char opened[261] = "";
  // A refused type ends the test before safeReg is filled, so both names may be read only when
  // usable is set.
  int usable = SafeName(type, safeType, sizeof safeType) && SafeName(reg, safeReg, sizeof safeReg);
  if (path && path[0]) {
    file = vplat::FileOpen(path, "r");
    if (file) scpy(opened, sizeof opened, path);
  } else if (usable && safeType[0]) {
    char candidates[kCandidates][261];
    int count = LoadMapCandidates(safeType, safeReg, FlightType, candidates);
    for (int i = 0; i < count && !file; ++i) {
      file = vplat::FileOpen(candidates[i], "r");
      if (file) scpy(opened, sizeof opened, candidates[i]);
    }
  }
  if (probe) {
    if (file) vplat::FileClose(file);
    return file ? 1 : 0;
  }
  // Done before the file test, so a failed search leaves no stations or tanks of the previous map
  // in LoadMap.
  ResetMapCopy();
  if (!file) return -1;
  // ReadMapFile takes both the short name and the file name for the station count from this path,
  // so it has to be set first.
  scpy(LoadMap.Path, sizeof LoadMap.Path, opened);
  MapLog("Loading Map: %s", opened);
  ReadMapFile(file, chartStations);
  vplat::FileClose(file);
  return 1;
}

int LoadMappingFile(const char* type, const char* path, const char* reg, int chartStations) {
  return LoadMapping(type, path, reg, chartStations, 0);
}

// Corrects the flight type, loads the map for it and copies the result to WorkingMap and
// AircraftConfig. The corrections come first because the flight type decides which folder is
// searched.
int FM(const char* type, const char* reg, int caller) {
  if (LoadMapBolting) {
    LogMessage("FM() Bolting");
    return 1;
  }
  // More passengers than jumpseats rules out a cargo map: 6 passengers with 4 jumpseats turn the
  // flight into a passenger flight, while 4 or fewer leave it as it is.
  if (FlightType != kFlightPassenger && CurrentFlight.Passengers > 0 &&
      CurrentFlight.Passengers > AircraftConfig.JUMPSEATS) {
    LogFormat("%d PAX cannot fit comfortably in %d jumpseats - setting FlightType to FLIGHT_TYPE_PAX in order to "
              "get an appropriate load map.",
              static_cast<int>(CurrentFlight.Passengers), AircraftConfig.JUMPSEATS);
    FlightType = kFlightPassenger;
  }
  if (FlightType != kFlightPassenger &&
      (AircraftConfig.CONFIG == kFlightPassenger || IdentifiedAsPassenger == kFlightPassenger)) {
    LogMessage("Aircraft configuration is noted as a 'Passenger' type - setting FlightType to FLIGHT_TYPE_PAX in "
               "order to get an appropriate load map.");
    FlightType = kFlightPassenger;
  }
  const char* r = reg ? reg : "";
  int result = LoadMapping(type, "", r, 1, 0);
  // The map declared the other flight type, so the search is repeated once with that type, which
  // may find a different file. LoadMapping does not clear the request, so it is cleared by hand
  // before and after; the second result stands even if it disagrees again.
  if (result == 1 && LoadMap.ReloadRequest) {
    LoadMap.ReloadRequest = 0;
    FlightType = LoadMap.CONFIG;
    result = LoadMapping(type, "", r, 1, 0);
    LoadMap.ReloadRequest = 0;
  }
  if (r[0])
    LogFormat("LoadMapping (%d)(%s_%s)(%d) = %d", caller, type ? type : "", r, 0, result);
  else
    LogFormat("LoadMapping (%d)(%s)(%d) = %d", caller, type ? type : "", 0, result);
  // After a failed load WorkingMap keeps its earlier contents, though LoadMap has been emptied.
  if (result != 1) return result;

  AircraftConfig.EMPTYPAYLOAD = LoadMap.EMPTYPAYLOAD;
  // Copied field by field: the station names stay behind in LoadMap, and fields not listed here
  // keep their values in WorkingMap.
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& from = LoadMap.Station[i];
    LoadStation& to = WorkingMap.Station[i];
    to.Defined = from.Defined;
    to.Priority = from.Priority;
    to.Capacity = from.Capacity;
    to.Class = from.Class;
    to.Units = from.Units;
    to.UnitWeight = from.UnitWeight;
    std::memcpy(to.Description, from.Description, sizeof to.Description);
    to.SimIndex = from.SimIndex;
    // A station of the fixed class gets no loading priority in the working map; LoadMap still
    // shows the priority from the file.
    if (to.Class == kClassFixed && to.Priority > 0) to.Priority = 0;
  }
  for (int t = 0; t < kTankCount; ++t) {
    WorkingMap.TankMapped[t] = LoadMap.TankMapped[t];
    WorkingMap.TankPriority[t] = LoadMap.TankPriority[t];
  }
  WorkingMap.StationCount = LoadMap.StationCount;
  WorkingMap.TankCount = LoadMap.TankCount;
  WorkingMap.StationLinesRead = LoadMap.StationLinesRead;
  CopyToAircraft(nullptr, LoadMap.CONFIG, &AircraftConfig.CONFIG);
  CopyToAircraft(nullptr, LoadMap.PAXSEATS, &AircraftConfig.PAXSEATS);
  CopyToAircraft(nullptr, LoadMap.ATTENDANTS, &AircraftConfig.ATTENDANTS);
  CopyToAircraft(nullptr, LoadMap.JUMPSEATS, &AircraftConfig.JUMPSEATS);
  CopyToAircraft(nullptr, LoadMap.NOGPWS, &AircraftConfig.NOGPWS);
  CopyToAircraft("OverNoLoad", LoadMap.NOLOAD, &AircraftConfig.NOLOAD);
  CopyToAircraft("OverNoLoadFuel", LoadMap.NOLOADFUEL, &AircraftConfig.NOLOADFUEL);
  CopyToAircraft("OverSimLoad", LoadMap.SIMLOAD, &AircraftConfig.SIMLOAD);
  CopyToAircraft("OverPaxPrompt", LoadMap.PAXPROMPT, &AircraftConfig.PAXPROMPT);
  CopyToAircraft("OverNoReportCrewPAX", LoadMap.NOCREWPAXREPORTS, &AircraftConfig.DISABLE_PAX_AND_CREW_NUMBER_REPORTS);
  CopyToAircraft("OverBaggageOnly", LoadMap.BAGGAGE_ONLY, &AircraftConfig.BAGGAGE_ONLY);
  CopyToAircraft(nullptr, LoadMap.NOFO, &AircraftConfig.NOFO);
  CopyToAircraft(nullptr, LoadMap.NOFA, &AircraftConfig.NOFA);
  CopyToAircraft(nullptr, LoadMap.NOSLICKRWY, &AircraftConfig.NOSLICKRWY);
  scpy(WorkingMap.Type, sizeof WorkingMap.Type, type ? type : "");
  scpy(WorkingMap.Reg, sizeof WorkingMap.Reg, r);
  WorkingMap.Loaded = 1;
  CLW();
  return result;
}

// Checks the working map against the simulator. With neither stations nor tanks it returns before
// reading anything.
void LMD() {
  LogMessage("LMD() called");
  if (WorkingMap.StationCount == 0 && WorkingMap.TankCount == 0) return;
  // CM compares with SimStationTable and FuelTankTable, so the simulator's stations and tanks must
  // be read before it is called.
  ReadPayloadStations();
  ReadFuelTanks(1);
  WorkingMap.Verified = 1;
  int result = CM();
  if (result != 1) {
    // A map that does not fit is withdrawn whole, tanks and stations alike, even if only one kind
    // failed. With both counts at 0, later calls return early until FM copies a map again.
    WorkingMap.Verified = 0;
    for (int i = 0; i < kMaxLoadStations; ++i) WorkingMap.Station[i].Defined = 0;
    WorkingMap.StationCount = 0;
    for (int t = 0; t < kTankCount; ++t) WorkingMap.TankMapped[t] = 0;
    WorkingMap.TankCount = 0;
    WorkingMap.StationLinesRead = 0;
  }
  LogFormat("LMD() - CheckMapping() Returned: %d", result);
}

// Returns 1 when the map fits, -1 for a station the simulator lacks, -2 for a mapped tank without
// capacity and -3 for a tank the map leaves out. The first error found sets the result, while the
// text collects them all.
int CM() {
  // Static to keep over 8000 characters off the stack. The text survives between calls, so it is
  // emptied at each start.
  static char errors[kCmErrorTextSize];
  errors[0] = 0;
  int result = 1;
  auto addError = [](const char* text) { AppendBoundedEx(errors, text, kCmErrorTextSize, 1); };

  const int simCount = SimStationTable.Count;
  // The switch in either the aircraft settings or the map is enough to skip the station check.
  if (AircraftConfig.NOLOAD > 0 || LoadMap.NOLOAD > 0) {
    LogMessage("CM(): PNL");
  } else {
    int mapped = 0;
    int perClass[128] = {};
    for (int i = 0; i < kMaxLoadStations; ++i) {
      const LoadStation& s = WorkingMap.Station[i];
      if (!s.Defined) continue;
      ++mapped;
      // The mask keeps the class character inside the 128 counters.
      perClass[static_cast<unsigned char>(s.Class) & 127]++;
    }
    // A simulator aircraft with a single station can carry a simple map, with at most one station
    // each of C, F, J and W and two each of Y and G. The stations are then all pointed at index 0,
    // which changes WorkingMap and not just the result.
    bool single = simCount == 1 && perClass['C'] <= 1 && perClass['F'] <= 1 && perClass['J'] <= 1 &&
                  perClass['W'] <= 1 && perClass['Y'] <= 2 && perClass['G'] <= 2;
    if (single) {
      for (int i = 0; i < kMaxLoadStations; ++i)
        if (WorkingMap.Station[i].Defined) WorkingMap.Station[i].SimIndex = 0;
      LogFormat("Single Station Mapping in use: %d load stations mapped to the aircraft's 'station.0'.", mapped);
    } else if (simCount > 1) {
      for (int i = 0; i < kMaxLoadStations; ++i) {
        const LoadStation& s = WorkingMap.Station[i];
        // Indices start at 0, so with 5 simulator stations an index of 4 passes and 5 is an error.
        // The text gives the map's own station number, counted from 1.
        if (!s.Defined || s.SimIndex < simCount) continue;
        char part[32];
        std::snprintf(part, sizeof part, "NS:%d ", i + 1);
        addError(part);
        if (result == 1) result = -1;
      }
    }
  }

  // Built even when the fuel check is skipped, because the error log at the end prints both
  // strings for station errors as well.
  char simTanks[kTankCount + 1];
  char mapTanks[kTankCount + 1];
  for (int t = 0; t < kTankCount; ++t) {
    simTanks[t] = FuelTankTable.Tank[t].Capacity > 0 ? '1' : '0';
    mapTanks[t] = WorkingMap.TankMapped[t] ? '1' : '0';
  }
  simTanks[kTankCount] = mapTanks[kTankCount] = 0;
  if (AircraftConfig.NOLOADFUEL > 0 || LoadMap.NOLOADFUEL > 0) {
    LogMessage("CM(): PNLF");
  } else {
    for (int t = 0; t < kTankCount; ++t) {
      const int capacity = FuelTankTable.Tank[t].Capacity;
      char part[40];
      // Tanks must agree in both directions. CENTER2 mapped on an aircraft without that tank gives
      // "NT:1 Cap:0 "; a tank with capacity that the map leaves out gives a UT entry.
      if (WorkingMap.TankMapped[t] && capacity <= 0) {
        std::snprintf(part, sizeof part, "NT:%d Cap:%d ", t, capacity);
        addError(part);
        if (result == 1) result = -2;
      } else if (!WorkingMap.TankMapped[t] && capacity > 0) {
        std::snprintf(part, sizeof part, "UT:%d Cap:%d ", t, capacity);
        addError(part);
        if (result == 1) result = -3;
      }
    }
  }
  if (result != 1) {
    LogMessage("CM(): Mapping errors follow....");
    LogMessage(errors);
    LogFormat("CM():       Fuel Mapping: %s", simTanks);
    LogFormat("CM(): Chart Fuel Mapping: %s", mapTanks);
  } else {
    LogMessage("CM(): Mapping is confirmed.");
  }
  return result;
}

// Also clears the file's path, its short name and a pending reload, which the reset inside
// LoadMapping leaves alone.
void ResetLoadMapCopy() {
  ResetMapCopy();
  LoadMap.Path[0] = 0;
  LoadMap.ShortName[0] = 0;
  LoadMap.ReloadRequest = 0;
}

// The 1:1 indices and exit presets are set again after the records are replaced. LoadMapBolting,
// MapStationCount and the weight of humans are not touched.
void ResetLoadMapsState() {
  LoadMap = LoadMapRec{};
  for (int i = 0; i < kMaxLoadStations; ++i) LoadMap.Station[i].SimIndex = i;
  ResetExits(&LoadMap.PaxExits, 1);
  ResetExits(&LoadMap.CargoExits, 1);
  ResetExits(&LoadMap.OtherExits, 0);
  WorkingMap = WorkingMapRec{};
  for (int i = 0; i < kMaxLoadStations; ++i) WorkingMap.Station[i].SimIndex = i;
}

}  // namespace vt
