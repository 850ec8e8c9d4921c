// The designated de-icing facilities of an airport from the de-icing lists, and the test whether a
// facility serves an aircraft's size class (WorldData/Runways.h); the airport's DeIce.cfg line
// (WorldData/DeicingFacilities.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "WorldData/Airports.h"
#include "WorldData/DeicingFacilities.h"
#include "WorldData/Runways.h"

namespace vt {

namespace {

constexpr int kDdfFields = 10;
constexpr double kDefaultRadius = 36.0;

// Splits a list line at ',' in place (blanks around each field trimmed); the number of fields.
int SplitDdfLine(char* line, char** fields) {
  line[std::strcspn(line, "\r\n")] = 0;
  int n = 0;
  char* p = line;
  while (n < kDdfFields) {
    char* comma = n < kDdfFields - 1 ? std::strchr(p, ',') : nullptr;  // the description keeps its commas
    if (comma) *comma = 0;
    TrimBlanks(p);
    fields[n++] = p;
    if (!comma) break;
    p = comma + 1;
  }
  for (int i = n; i < kDdfFields; ++i) fields[i] = nullptr;
  return n;
}

// An empty or null part matches everything, so a blank name or country column puts no condition on
// the airport.
bool Contains(const char* text, const char* part) { return !part || !part[0] || std::strstr(text, part) != nullptr; }

bool Empty(const char* field) { return !field || !field[0]; }

void EnableOnStand(const char* why, const char* icao) {
  DeicingFacilityTable.OnStand = 1;
  LogFormat(why, icao);
}

}  // namespace

// A negative class counts as class 0. Type 0 sets no class limit; Type 2 refuses class 3 even
// where the radius is large enough.
int DeicingFacilityFits(const DeicingFacilityRec& facility, int sizeClass) {
  if (sizeClass < 0) sizeClass = 0;
  if (facility.Radius < ClassWingspan(sizeClass)) return 0;
  if (facility.Type > 0 && sizeClass > facility.Type) return 0;
  return 1;
}

// The pad is a zero-based table index, checked against both the filled count and the array size
// before it is used.
int DeicePadFitsSizeClass(int pad, int sizeClass) {
  if (pad < 0 || pad >= DeicingFacilityTable.Count || pad >= kMaxDeicingFacilities) return 0;
  return DeicingFacilityFits(DeicingFacilityTable.Entry[pad], sizeClass);
}

int DeicingFacilitiesFor(int sizeClass) {
  int n = 0;
  for (int i = 0; i < DeicingFacilityTable.Count && i < kMaxDeicingFacilities; ++i)
    if (DeicingFacilityFits(DeicingFacilityTable.Entry[i], sizeClass)) ++n;
  return n;
}

// Appends the airport's facilities after those already in the table. Returns 1 when at least one
// was stored, 0 when none was, and -1 when the file cannot be opened.
int ReadDdfFile(const char* path, const char* icao, int airportIndex) {
  ReadFile in(path);
  if (!in.file) {
    LogFormat("ERROR: Open of DDF pathname (%s) failed", path);
    return -1;
  }
  LogFormat("DDF pathname (%s) found", path);
  // An index outside the table leaves these three strings empty: the second code is then not
  // compared, and a line that names an airport or country fails its check.
  const char* second = airportIndex >= 0 && airportIndex < AirportTable.Count ? AirportTable.Icao1[airportIndex] : "";
  const char* name = airportIndex >= 0 && airportIndex < AirportTable.Count ? AirportTable.Name[airportIndex] : "";
  const char* country = airportIndex >= 0 && airportIndex < AirportTable.Count ? AirportTable.Country[airportIndex] : "";
  DeicingFacilityTableRec& t = DeicingFacilityTable;
  int read = 0;
  bool matched = false;
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    char line[kLineBufferSize];
    // The split writes terminators into its text, so it works on a copy and leaves the shared
    // LineBuffer intact.
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    if (line[0] == ';' || line[0] == '\r' || line[0] == '\n' || line[0] == 0) continue;
    char* f[kDdfFields];
    const int count = SplitDdfLine(line, f);
    if (std::strcmp(f[0], icao) != 0 && (!second[0] || std::strcmp(f[0], second) != 0)) continue;
    // Set before the checks below, so a line rejected for bad data is not also reported as an
    // airport without a match.
    matched = true;
    if (count < 5 || Empty(f[3]) || Empty(f[4])) {
      LogMessage("DDF fail a");
      continue;
    }
    const double lat = std::strtod(f[3], nullptr);
    const double lon = std::strtod(f[4], nullptr);
    // Text that is not a number also converts to 0, so two such columns end the reading too. If
    // nothing was stored before this line the result stays 0, and LoadDdfs goes on to the second
    // list.
    if (lat == 0.0 && lon == 0.0) break;  // the end of this file's facilities for the airport
    if (lat < -90.0 || lat > 90.0 || lon < -180.0 || lon > 180.0) {
      LogMessage("DDF fail b");
      continue;
    }
    if (!Contains(name, f[1])) {
      LogMessage("DDF fail c");
      continue;
    }
    if (!Contains(country, f[2])) {
      LogMessage("DDF fail d");
      continue;
    }
    if (t.Count >= kMaxDdfs) {
      LogMessage("too many DDFs");
      break;
    }
    DeicingFacilityRec& d = t.Entry[t.Count];
    // Clearing the entry first leaves Description empty when the line has no tenth column.
    std::memset(&d, 0, sizeof d);
    d.Lat = lat;
    d.Lon = lon;
    d.Heading = Empty(f[5]) ? 0 : static_cast<int>(std::strtol(f[5], nullptr, 10));
    d.Radius = Empty(f[6]) ? kDefaultRadius : std::strtod(f[6], nullptr);
    // Catches a zero, negative or non-numeric radius; a blank one already took the default above.
    if (d.Radius <= 0.0) d.Radius = kDefaultRadius;
    d.Type = Empty(f[7]) ? 0 : static_cast<int>(std::strtol(f[7], nullptr, 10));
    // Count is raised only after the entry is filled, hence the + 1: the first facility without a
    // name becomes PA01.
    if (Empty(f[8])) std::snprintf(d.Name, sizeof d.Name, "PA%02d", t.Count + 1);
    else std::snprintf(d.Name, sizeof d.Name, "%s", f[8]);
    if (!Empty(f[9])) std::snprintf(d.Description, sizeof d.Description, "%s", f[9]);
    ++t.Count;
    read = 1;
    LogMessage("DDF Processed");
  }
  if (!matched) LogMessage("ICAO no match");
  return read;
}

int LoadDdfs(const char* icao) {
  if (!icao || !icao[0]) return 0;
  LogFormat("Checking for DDFs at %s", icao);
  const int found = FindAirportAnyIcao(icao);
  // This test has to come before the sign is dropped below. Here on-stand de-icing depends on the
  // HazardDeice setting, while an airport that is found but has no facilities gets it regardless.
  if (found == kNoAirport) {
    LogFormat("%s not found in airport database.", icao);
    if (ProfileSettings.HazardDeice && !DeicingFacilityTable.OnStand)
      EnableOnStand("On-stand deicing enabled because DDFs could not be found at %s", icao);
    return 0;
  }
  const int airport = found < 0 ? -found : found;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "DDF_user.txt");
  // The two lists are not merged: one facility stored from the user list is enough to skip the
  // second, which is read only when the first is missing or yields nothing.
  if (ReadDdfFile(path, icao, airport) != 1) {
    ConfigFilePath(path, sizeof path, "DDF_vlr.txt");
    ReadDdfFile(path, icao, airport);
  }
  if (DeicingFacilityTable.Count > 0) {
    LogFormat("Loaded %d designated deicing facilities.", DeicingFacilityTable.Count);
  } else {
    LogMessage("No designated deicing facilities found.");
    DeicingFacilityTable.OnStand = 1;
    LogMessage("On-stand deicing enabled due to lack of DDFs here.");
  }
  return DeicingFacilityTable.Count;
}

DeiceConfigRec DeiceConfig;

int ReadDeiceConfig(const char* icao) {
  // Cleared before the file is opened, so a missing file or an unlisted airport leaves no values
  // of the previous airport behind.
  DeiceConfig = DeiceConfigRec{};
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "DeIce.cfg");
  ReadFile in(path);
  if (!in.file) {
    LogFormat("DeIce.cfg not found (%s)", path);
    return -1;
  }
  if (!icao || !icao[0]) return 0;
  int found = 0;
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    char line[kLineBufferSize];
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    line[std::strcspn(line, "\r\n")] = 0;
    if (line[0] == ';') continue;
    const size_t n = std::strlen(icao);
    // The character after the code must end it, so KJF does not match a line for KJFK. It is
    // looked at only once the first n characters agree, which keeps the index inside the string.
    if (std::strncmp(line, icao, n) != 0 || (line[n] != ',' && line[n] != ' ' && line[n] != 0)) continue;
    // The last matching line wins: each one starts from nothing.
    DeiceConfig = DeiceConfigRec{};
    found = 1;
    // Only the first character of each token counts, and the last facility letter wins. The tokens
    // 1, 4, A, M, C set fluid 1, 4 and 5, mixing, and facility 3.
    for (char* token = std::strtok(line + n, ", \t"); token; token = std::strtok(nullptr, ", \t")) {
      const char c = token[0];
      if (c >= '1' && c <= '4') DeiceConfig.fluid[c - '0'] = 1;
      else if (c == 'A' || c == 'a') DeiceConfig.fluid[5] = 1;
      else if (c == 'M' || c == 'm') DeiceConfig.mixing = 1;
      else if (c == 'B' || c == 'b') DeiceConfig.facility = 1;
      else if (c == 'C' || c == 'c') DeiceConfig.facility = 3;
      else if (c == 'D' || c == 'd') DeiceConfig.facility = 5;
    }
  }
  return found;
}

}  // namespace vt
