// The Import Load Chart dialog and the simulator station count of an aircraft's load map.
#include "Administrator/Shell/LoadChartImport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Cabin/LoadMaps.h"
#include "Foundation/DiagnosticLog.h"

namespace vt {

// Builds the load map from the station, tank and type lines of an aircraft's configuration file.
// The dialog lists the folders of the scanned aircraft, and OK sends the chosen one through
// ImportLoadChart, which clears LoadMap, fills it line by line and notes the highest station.
// ImportSelected then adds the station count and the name. The file readers work on the shared
// line buffer AdminLine, so only one chart can be read at a time.
LoadChartImportRec LoadChartImport;

namespace {

constexpr int kChartLineChars = 2047;
constexpr int kList = 1000;
// Without the terminator: NameOf writes up to one character more, so a station name needs room for
// 200.
constexpr int kDescriptionChars = 199;

// The fuel tanks of the chart by their key: the load map's tank index.
struct TankKey {
  const char* Key;
  int Index;
};
// CENTER and CENTER1 are two spellings of the same tank and share index 0.
constexpr TankKey kTanks[] = {{"CENTER", 0},    {"CENTER1", 0},   {"CENTER2", 1},   {"CENTER3", 2},
                              {"LEFTMAIN", 3},  {"LEFTAUX", 4},   {"LEFTTIP", 5},   {"RIGHTMAIN", 6},
                              {"RIGHTAUX", 7},  {"RIGHTTIP", 8},  {"EXTERNAL1", 9}, {"EXTERNAL2", 10}};

// One line of the chart: its upper-cased key (the first word up to '=') and the value behind it.
struct ChartLine {
  char Key[64];
  // Points into the line that was split, so it holds only until the next line is read.
  const char* Value;
};

// Gives 0 for blank lines, lines starting with ';', lines without '=' and lines with nothing
// before it. "station_load.0 = 170,1" gives the key STATION_LOAD.0 and the value " 170,1" with its
// leading blank.
int SplitLine(char* line, ChartLine* out) {
  // Forces an end at index 2047, so the buffer passed in must hold at least 2048 characters.
  line[kChartLineChars] = 0;
  const char* p = line;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == ';' || !*p) return 0;
  const char* equals = std::strchr(p, '=');
  if (!equals) return 0;
  int n = 0;
  for (const char* k = p; k < equals && *k != ' ' && *k != '\t' && n < 63; ++k)
    out->Key[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*k)));
  out->Key[n] = 0;
  out->Value = equals + 1;
  return n > 0;
}

// The first word of a value.
void FirstWord(const char* value, char* out, int size) {
  while (*value == ' ' || *value == '\t' || *value == '"') ++value;
  int n = 0;
  while (value[n] && value[n] != ' ' && value[n] != '\t' && value[n] != '"' && value[n] != ';' && n < size - 1) {
    out[n] = value[n];
    ++n;
  }
  out[n] = 0;
}

// The station number behind "STATION_LOAD." / "STATION_NAME.": -1 when there is none.
int StationNumber(const char* key, const char* prefix) {
  size_t k = std::strlen(prefix);
  // Everything behind the prefix must be digits: STATION_LOAD.12 gives 12, STATION_LOAD.12A gives
  // -1.
  if (std::strncmp(key, prefix, k) != 0 || !std::isdigit(static_cast<unsigned char>(key[k]))) return -1;
  for (const char* p = key + k; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
  long n = std::strtol(key + k, nullptr, 10);
  // Huge numbers are capped, not refused, so they still count as station lines and then fail the
  // callers' table limit.
  return n > 100000 ? 100000 : static_cast<int>(n);
}

// A station's name: from the text, blanks and quotes in front skipped, cut at "//" and at the last
// quote, blanks behind removed.
void NameOf(const char* text, char* out, int chars) {
  while (*text == ' ' || *text == '\t' || *text == '"') ++text;
  char work[kChartLineChars + 1];
  std::snprintf(work, sizeof work, "%s", text);
  // The comment goes first, so that a quote inside it isn't taken for the closing one: Pilot" //
  // the "left" seat becomes Pilot.
  if (char* comment = std::strstr(work, "//")) *comment = 0;
  if (char* quote = std::strrchr(work, '"')) *quote = 0;
  size_t n = std::strlen(work);
  while (n > 0 && (work[n - 1] == ' ' || work[n - 1] == '\t')) work[--n] = 0;
  std::snprintf(out, static_cast<size_t>(chars) + 1, "%s", work);
}

// The name of a STATION_LOAD entry: the text behind its weight and three position numbers.
void EntryName(const char* value, char* out, int chars) {
  const char* p = value;
  // Steps over four commas: "170, 41.0, -1.5, 0.0, Pilot" gives Pilot. An entry with fewer commas
  // has no name and gives an empty text.
  for (int field = 0; field < 4 && p; ++field) {
    p = std::strchr(p, ',');
    if (p) ++p;
  }
  if (!p) {
    out[0] = 0;
    return;
  }
  NameOf(p, out, chars);
}

// The highest STATION_LOAD number below 320 of a chart file: -1 none; -2 the file cannot be read.
int HighestStationOf(const char* path) {
  CfgReader in(path);
  if (!in.File) return -2;
  int highest = -1;
  ChartLine line{};
  while (in.Next()) {
    if (!SplitLine(AdminLine, &line)) continue;
    int n = StationNumber(line.Key, "STATION_LOAD.");
    if (n >= 0 && n < kMaxLoadStations && n > highest) highest = n;
  }
  return highest;
}

// Tries each start position in turn; an empty part matches any text.
int ContainsNoCase(const char* text, const char* part) {
  size_t n = std::strlen(text), k = std::strlen(part);
  for (size_t i = 0; i + k <= n; ++i) {
    size_t j = 0;
    while (j < k && std::toupper(static_cast<unsigned char>(text[i + j])) == std::toupper(static_cast<unsigned char>(part[j])))
      ++j;
    if (j == k) return 1;
  }
  return 0;
}

// The name of the folder that holds an aircraft.cfg.
void HoldingFolder(const char* cfgPath, char* out, size_t size) {
  char copy[kScanPathSize];
  std::snprintf(copy, sizeof copy, "%s", cfgPath);
  // The first cut removes the file name, the second search finds the folder:
  // C:\Sim\B738\aircraft.cfg gives B738. Without a folder the whole text is used.
  if (char* slash = std::strrchr(copy, '\\')) *slash = 0;
  const char* name = std::strrchr(copy, '\\');
  std::snprintf(out, size, "%s", name ? name + 1 : copy);
}

void FillList(vplat::WindowHandle dialog) {
  LoadChartImportRec& d = LoadChartImport;
  vplat::ListClear(dialog, kList);
  d.ListCount = 0;
  const char* previous = "";
  for (int i = 0; i < ScannedAircraft.Count; ++i) {
    const ScannedAircraftEntry& e = ScannedAircraft.Entry[i];
    // Only neighbours are compared, so variants of one file must stand next to each other in the
    // scan to appear once.
    if (!e.ConfigFile[0] || std::strcmp(e.ConfigFile, previous) == 0) continue;  // variants share the file
    previous = e.ConfigFile;
    char folder[kScanPathSize];
    HoldingFolder(e.ConfigFile, folder, sizeof folder);
    vplat::ListAdd(dialog, kList, folder);
    // ListEntry turns a list row back into its scan index, because skipped entries make the two
    // differ. This relies on rows keeping the order in which they were added.
    d.ListEntry[d.ListCount++] = i;
  }
}

void ImportSelected(vplat::WindowHandle dialog) {
  LoadChartImportRec& d = LoadChartImport;
  int at = vplat::ListSelected(dialog, kList);
  // Without a valid selection the dialog simply stays open.
  if (at < 0 || at >= d.ListCount) return;
  const ScannedAircraftEntry& e = ScannedAircraft.Entry[d.ListEntry[at]];
  // Must run before the lines below: it clears the load map, and with it any name or station count
  // set earlier.
  int result = ImportLoadChart(e.ConfigFile);
  LogFormat("Load chart imported (%d): %s", result, e.ConfigFile);
  if (d.HighestStation > 0) LoadMap.AC_STATIONS = d.HighestStation + 1;
  HoldingFolder(e.ConfigFile, d.FolderName, sizeof d.FolderName);
  std::snprintf(LoadMap.NAME, sizeof LoadMap.NAME, "%s", d.FolderName);
  vplat::DialogEnd(dialog, 1);
}

}  // namespace

void ClearLoadMap() { ResetLoadMapCopy(); }

// Returns -1 when the file can't be read, 1 when the stations came in order 0, 1, 2 and so on, and
// 2 when one was skipped, repeated or misplaced. The old map is gone in each case, because it is
// cleared before the file is opened.
int ImportLoadChart(const char* path) {
  ClearLoadMap();
  LoadMapRec& m = LoadMap;
  m.CONFIG = -1;
  m.PAXSEATS = m.ATTENDANTS = m.JUMPSEATS = m.EMPTYPAYLOAD = m.MAX_PAYLOAD = m.AC_STATIONS = 0;
  m.NOLOAD = m.NOLOADFUEL = m.SIMLOAD = m.NOFO = m.NOFA = m.NOSLICKRWY = m.NOGPWS = 0;
  m.PAXPROMPT = m.NOCREWPAXREPORTS = m.BAGGAGE_ONLY = 0;
  LoadChartImport.HighestStation = -1;
  CfgReader in(path ? path : "");
  if (!in.File) return -1;
  char model[64] = "", atcType[64] = "";
  int expected = 0, inOrder = 1;
  ChartLine line{};
  while (in.Next()) {
    if (!SplitLine(AdminLine, &line)) continue;
    if (std::strcmp(line.Key, "ATC_MODEL") == 0) {
      FirstWord(line.Value, model, sizeof model);
      continue;
    }
    if (std::strcmp(line.Key, "ATC_TYPE") == 0) {
      FirstWord(line.Value, atcType, sizeof atcType);
      continue;
    }
    int n = StationNumber(line.Key, "STATION_LOAD.");
    if (n >= 0) {
      if (n >= kMaxLoadStations) continue;  // beyond the table: ignored
      // After 0 and 1 the expected number is 2, so a second entry 1 marks the chart as out of
      // order. That entry still overwrites the first.
      if (n != expected) inOrder = 0;
      expected = n + 1;
      LoadStation& s = m.Station[n];
      const int weight = std::atoi(line.Value);
      s.Defined = 1;
      s.Priority = 1;
      s.Capacity = 0;
      // atoi drops decimals, so 170.5 becomes 170. A weight of zero or less gives no unit and no
      // unit weight, but SheetWeight keeps the number as read.
      s.Units = weight > 0 ? 1 : 0;
      s.UnitWeight = weight > 0 ? weight : 0;
      s.SheetWeight = weight;
      EntryName(line.Value, s.Name, kDescriptionChars);
      s.SimIndex = n;
      if (n > LoadChartImport.HighestStation) LoadChartImport.HighestStation = n;
      continue;
    }
    n = StationNumber(line.Key, "STATION_NAME.");
    if (n >= 0) {
      // Replaces the name taken from the load entry; a load entry for the same station further
      // down would replace it again.
      if (n < kMaxLoadStations) NameOf(line.Value, m.Station[n].Name, kDescriptionChars);
      continue;
    }
    for (const TankKey& t : kTanks)
      if (std::strcmp(line.Key, t.Key) == 0) m.TankMapped[t.Index] = 1;
  }
  // The type is the model when that has at least two characters, otherwise the ATC type, cut to 15
  // characters.
  std::snprintf(m.TYPE, 16, "%s", std::strlen(model) >= 2 ? model : atcType);
  return inOrder ? 1 : 2;
}

// Takes the name up to the first .cfg or .CFG and searches the scanned paths for it, ignoring
// case; the first match alone decides. Returns -1 for a name without such an ending, no match or
// an unreadable file, and 0 for a readable file without stations. A highest station of 5 gives 6.
int CountAircraftStations(const char* mapFileName) {
  if (!mapFileName) return -1;
  const char* end = nullptr;
  for (const char* p = mapFileName; *p; ++p)
    if (std::strncmp(p, ".cfg", 4) == 0 || std::strncmp(p, ".CFG", 4) == 0) {
      end = p;
      break;
    }
  if (!end || end == mapFileName) return -1;
  char part[kScanPathSize];
  std::snprintf(part, sizeof part, "%.*s", static_cast<int>(end - mapFileName), mapFileName);
  for (int i = 0; i < ScannedAircraft.Count; ++i) {
    const ScannedAircraftEntry& e = ScannedAircraft.Entry[i];
    if (!e.ConfigFile[0] || !ContainsNoCase(e.ConfigFile, part)) continue;
    int highest = HighestStationOf(e.ConfigFile);
    return highest == -2 ? -1 : highest + 1;
  }
  return -1;
}

intptr_t VT_WINDOW_CALL ImportLoadChartDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                               intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      LoadChartImport.Busy = 1;
      FillList(dialog);
      return 1;
    case vplat::kWmCommand:
      if (vplat::CommandId(wParam) == vplat::kIdOk) ImportSelected(dialog);
      else if (vplat::CommandId(wParam) == vplat::kIdCancel) vplat::DialogEnd(dialog, 0);
      return 1;
    case vplat::kWmDestroy:
      // Cleared on destruction and not in the button branches, so Busy falls whichever way the
      // dialog closes.
      LoadChartImport.Busy = 0;
      return 1;
    default:
      return 0;
  }
}

void ResetLoadChartImportState() { LoadChartImport = LoadChartImportRec{}; }

}  // namespace vt
