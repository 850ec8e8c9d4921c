// NOTAM lists and transition altitudes and levels (Weather/Notams.h).
#include "Weather/Notams.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Foundation/MonitorValues.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/VariableAccess.h"
#include "Weather/MetarReport.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Shared list that LoadNotams rebuilds on each call and ReadNotamFile only appends to. The maximum
// field is a setting rather than a result, so it survives a load.
NotamListRec NotamList = {};

namespace {

constexpr const char* kBirdText = "PIREPS OF INCREASED BIRD ACTVITY NEAR APT";

// A maximum outside 1..kNotamCapacity counts as unset and gives the full capacity, so a zeroed
// list is usable at once and items is never overrun.
int ListMaximum() {
  const int m = NotamList.maximum;
  return m > 0 && m <= kNotamCapacity ? m : kNotamCapacity;
}

// Copies the comma-separated field at *at into out (trimmed, cut to size) and steps over its comma.
void NextField(const char*& at, char* out, int size) {
  // Without a comma the rest of the line is the field and the cursor stops on the terminator, so
  // further calls on a short line give empty fields. The text passed in must be shorter than
  // kLineBufferSize.
  const char* end = std::strchr(at, ',');
  const int length = end ? static_cast<int>(end - at) : static_cast<int>(std::strlen(at));
  char field[kLineBufferSize];
  std::memcpy(field, at, static_cast<size_t>(length));
  field[length] = 0;
  TrimBlanks(field);
  std::snprintf(out, static_cast<size_t>(size), "%s", field);
  at = end ? end + 1 : at + length;
}

// 1 when a line of phase `line` serves the requested phase.
int PhaseMatches(const char* line, const char* requested) {
  if (std::strcmp(line, requested) == 0) return 1;
  if (std::strcmp(line, "APDP") == 0) return std::strcmp(requested, "APCH") == 0 || std::strcmp(requested, "DEPT") == 0;
  if (std::strcmp(line, "ARDP") == 0) return std::strcmp(requested, "ARRV") == 0 || std::strcmp(requested, "DEPT") == 0;
  return 0;
}

// Appends one NOTAM; 0 when the list is full.
int AddNotam(const char* flag, const char* noteClass, const char* severity, const char* text) {
  if (NotamList.count >= ListMaximum()) return 0;
  NotamEntry& e = NotamList.items[NotamList.count++];
  std::snprintf(e.flag, sizeof e.flag, "%s", flag);
  std::snprintf(e.noteClass, sizeof e.noteClass, "%s", noteClass);
  std::snprintf(e.severity, sizeof e.severity, "%s", severity[0] ? severity : "*");
  std::snprintf(e.text, sizeof e.text, "%s", text);
  return 1;
}

int BirdStrikesEnabled() { return ProfileSettings.BirdStrikePct > 0 && !BirdStrikeActive; }

// The kept METAR of a leg airport, else the last decoded one when it is that station's.
const char* AirportMetar(const char* airport) {
  // The order decides when one airport has two roles: a flight back to its departure airport gets
  // the departure text. A leg airport returns its kept text even when that is still empty, without
  // falling back to MetarText.
  if (std::strcmp(airport, CurrentFlight.Dep) == 0) return DepartureMetarText;
  if (std::strcmp(airport, CurrentFlight.Dest) == 0) return DestinationMetarText;
  if (CurrentFlight.Alt[0] && std::strcmp(airport, CurrentFlight.Alt) == 0) return AlternateMetarText;
  return std::strcmp(MetarStation, airport) == 0 ? MetarText : "";
}

}  // namespace

// Line form is airport, phase, runway, class, optional severity, text. Returns 1 once the file was
// opened, even when no line fitted, so callers look at NotamList.count. Only the line's ident and
// phase are folded to upper case; airport and phase must arrive that way. wildlife is only ever
// set, so it carries over from one file to the next.
int ReadNotamFile(const char* file, const char* airport, const char* phase, const char* runway, int temperature,
                  int* wildlife, int sorted) {
  ReadFile in(file);
  if (!in.file) {
    LogFormat("ERROR: Open of NOTAM pathname (%s) failed", file);
    return -1;
  }
  const int anyRunway = !runway || !runway[0] || std::strcmp(runway, "*") == 0;
  while (NotamList.count < ListMaximum() && ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    char line[kLineBufferSize];
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    line[std::strcspn(line, "\r\n")] = 0;
    const char* at = line;
    while (*at == ' ' || *at == '\t') ++at;
    if (!*at || *at == ';') continue;
    char icao[kNotamFieldSize], linePhase[kNotamFieldSize], lineRunway[kNotamFieldSize], noteClass[kNotamFieldSize];
    NextField(at, icao, sizeof icao);
    UpperCase(icao);
    const int order = std::strcmp(icao, airport);
    // A sorted file must be in ascending strcmp order of its idents: the first greater one ends
    // the reading, and a matching line after it would be missed.
    if (sorted && order > 0) break;
    if (order != 0) continue;
    NextField(at, linePhase, sizeof linePhase);
    UpperCase(linePhase);
    NextField(at, lineRunway, sizeof lineRunway);
    NextField(at, noteClass, sizeof noteClass);
    if (!PhaseMatches(linePhase, phase)) continue;
    // An airport-wide line ("*" or no runway) serves every runway.
    if (!anyRunway && lineRunway[0] && std::strcmp(lineRunway, "*") != 0 && std::strcmp(runway, lineRunway) != 0) continue;
    // An optional one-character severity before the text.
    char severity[2] = "";
    const char* text = at;
    while (*text == ' ' || *text == '\t') ++text;
    // "A, TWY B CLSD" has one character before the comma and gives severity A. "RWY 09 CLSD, USE
    // 27" has more, so the comma belongs to the text and nothing is cut off.
    const char* comma = std::strchr(text, ',');
    if (comma) {
      const char* end = comma;
      while (end > text && (end[-1] == ' ' || end[-1] == '\t')) --end;
      if (end - text == 1) {
        severity[0] = *text;
        severity[1] = 0;
        text = comma + 1;
      }
    }
    char body[kNotamTextSize];
    std::snprintf(body, sizeof body, "%s", text);
    TrimBlanks(body);
    // In class C a body under 7 characters is a temperature limit; a longer one is ordinary text
    // and is added as it stands.
    if (std::strchr(noteClass, 'C') && std::strlen(body) < 7) {
      int limit = DecimalValue(body);
      if (limit == 0) limit = -1;
      if (limit > 0) limit = -limit;
      if (limit < -51) limit = -51;
      // The limit is now -51..-1, and the notice appears from 15 degrees above it, capped at 10. A
      // body of 20 or -20 gives limit -20 and shows at -5 or colder; limit -1 would give 14 and is
      // held to 10.
      const int ceiling = limit + 15 < 10 ? limit + 15 : 10;
      if (temperature > ceiling) continue;
      char cold[kNotamTextSize];
      std::snprintf(cold, sizeof cold,
                    "COLD TEMPERATURE RESTRICTED AIRPORT. ALTITUDE CORRECTION REQUIRED AT OR BELOW %dC.", limit);
      AddNotam("W", noteClass, severity, cold);
      continue;
    }
    // With bird strikes off, class W lines are left out altogether; otherwise they also raise the
    // odds of the general bird warning in LoadNotams.
    if (std::strchr(noteClass, 'W')) {
      if (!BirdStrikesEnabled()) continue;
      if (wildlife) *wildlife = 1;
    }
    AddNotam("", noteClass, severity, body);
  }
  return 1;
}

// Returns 1 when the list holds an entry, 0 when it is empty, and -1 when it is empty and neither
// file could be opened. A null airport or phase still clears the previous list.
int LoadNotams(const char* airport, const char* phase, const char* runway, int temperature) {
  const int maximum = NotamList.maximum;
  NotamList = NotamListRec{};
  NotamList.maximum = maximum;
  if (!airport || !phase) return 0;
  std::snprintf(NotamList.airport, sizeof NotamList.airport, "%s", airport);
  std::snprintf(NotamList.phase, sizeof NotamList.phase, "%s", phase);
  int wildlife = 0;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "Notams_user.txt");
  // The user file is read first, so its entries take the places when the list fills up. It may be
  // in any order, hence sorted 0.
  const int user = ReadNotamFile(path, NotamList.airport, NotamList.phase, runway, temperature, &wildlife, 0);
  ConfigFilePath(path, sizeof path, "Notams_vlr.txt");
  const int product = ReadNotamFile(path, NotamList.airport, NotamList.phase, runway, temperature, &wildlife, 1);
  if (std::strcmp(NotamList.phase, "ARRV") != 0 && BirdStrikesEnabled()) {
    int chance = 5;
    const char* metar = AirportMetar(NotamList.airport);
    if (std::strstr(metar, " RAE") || (std::strstr(metar, " RAB") && std::strstr(metar, "RAE"))) chance += 60;
    int32_t timeOfDay = 0;
    GetEvar("(E:TIME OF DAY,enum)", nullptr, &timeOfDay, nullptr);
    if (timeOfDay == 2) chance += 15;
    if (wildlife) chance += 30;
    // Either draw is enough for the warning, and the second is made only when the first fails. A
    // full list drops the warning.
    if (RandomBelow(1000) < ProfileSettings.BirdStrikePct || RandomBelow(101) < chance) AddNotam("W", "W", "*", kBirdText);
  }
  if (NotamList.count > 0) return 1;
  return user < 0 && product < 0 ? -1 : 0;
}

// ---- transitions -----------------------------------------------------------------------------------

int TransitionPatternMatches(const char* pattern, const char* ident) {
  // Matches the whole ident, ignoring case, by recursion on what is left of both texts. With
  // "C.{2,3}" and "CYYZ", C matches, two characters leave Z over and fail, then three reach both
  // ends and match.
  if (!pattern || !ident) return 0;
  // Anchors the match at the end: a pattern that runs out before the ident does not match.
  if (!*pattern) return *ident == 0;
  if (pattern[0] == '.' && pattern[1] == '{') {
    int low = 0, high = 0;
    const char* at = pattern + 2;
    while (std::isdigit(static_cast<unsigned char>(*at))) low = low * 10 + (*at++ - '0');
    high = low;
    if (*at == ',') {
      ++at;
      high = 0;
      while (std::isdigit(static_cast<unsigned char>(*at))) high = high * 10 + (*at++ - '0');
    }
    // A missing brace or a reversed range matches nothing; ".{2,}" reads its upper bound as 0 and
    // so fails too.
    if (*at != '}' || high < low) return 0;
    const int left = static_cast<int>(std::strlen(ident));
    // The bound by left keeps ident + n from passing the terminator.
    for (int n = low; n <= high && n <= left; ++n)
      if (TransitionPatternMatches(at + 1, ident + n)) return 1;
    return 0;
  }
  if (!*ident) return 0;
  if (std::toupper(static_cast<unsigned char>(*pattern)) != std::toupper(static_cast<unsigned char>(*ident))) return 0;
  return TransitionPatternMatches(pattern + 1, ident + 1);
}

// A positive altitude in the airport table wins over the file. In the file the first matching line
// decides, so narrow patterns must stand before general ones. Returns -1 when neither has one.
int TransitionAltitude(const char* airport) {
  if (!airport || !airport[0]) return -1;
  const int slot = SearchAirportTable(airport);
  if (slot >= 0 && AirportTable.Ta[slot] > 0) {
    LogFormat("TA for %s is noted as (%d)", airport, AirportTable.Ta[slot]);
    return AirportTable.Ta[slot];
  }
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "Transitions.cfg");
  ReadFile in(path);
  if (!in.file) {
    LogFormat("Transitions file %s not found or could not be opened.", path);
    return -1;
  }
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    char line[kLineBufferSize];
    std::snprintf(line, sizeof line, "%s", LineBuffer);
    line[std::strcspn(line, "\r\n;")] = 0;
    char* equals = std::strchr(line, '=');
    if (!equals) continue;
    *equals = 0;
    const int feet = DecimalValue(equals + 1);
    // Patterns are separated by commas outside the braces of ".{2,3}".
    char* start = line;
    for (char* at = line;; ++at) {
      // Skips to the closing brace so that the comma of a range does not split the pattern. An
      // unclosed brace drops that pattern and the rest of its line.
      if (*at == '{') {
        while (*at && *at != '}') ++at;
        if (!*at) break;
        continue;
      }
      if (*at != ',' && *at != 0) continue;
      // Must be read before the zero is written below, or the first comma would look like the end
      // of the line.
      const int last = *at == 0;
      *at = 0;
      char pattern[kLineBufferSize];
      std::snprintf(pattern, sizeof pattern, "%s", start);
      TrimBlanks(pattern);
      if (pattern[0] && TransitionPatternMatches(pattern, airport)) {
        LogFormat("TA for %s is noted as %d", airport, feet);
        return feet;
      }
      if (last) break;
      start = at + 1;
    }
  }
  return -1;
}

// Returns the value in feet and writes its hundreds: 6000 is padded to 06000 and gives "FL060".
// When the table has no level the transition altitude stands in, marked with a plus, as in
// "FL180+". Without either it returns 0 and leaves the text empty; text may be null when only the
// value is wanted.
int TransitionLevelText(const char* airport, char* text, int size) {
  if (text && size > 0) text[0] = 0;
  if (!airport || std::strlen(airport) < 3) return 0;
  const int slot = SearchAirportTable(airport);
  int value = slot >= 0 ? AirportTable.Tl[slot] : 0;
  const char* tail = "";
  if (value <= 0) {
    value = TransitionAltitude(airport);
    tail = "+";
  }
  if (value <= 0) return 0;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", value);
  if (text && size > 0) std::snprintf(text, static_cast<size_t>(size), "FL%c%c%c%s", digits[0], digits[1], digits[2], tail);
  return value;
}

// Unlike LoadNotams this clears maximum too, so the list goes back to its full capacity.
void ResetNotamState() { NotamList = NotamListRec{}; }

}  // namespace vt
