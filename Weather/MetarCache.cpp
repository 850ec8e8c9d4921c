// The METAR cache: a ring of 128 answers with their source and zulu time of day, so that a
// station asked for again within the age limit (15 minutes for the weather files, 5 for the
// simulator) is answered without reading the source again. Never written to disk.
#include <cstring>

#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"

namespace vt {

// Keeps recent weather answers in memory and serves them again through the shared text buffers.
// GetMetarByStation stores an answer: it clears the matching entries, moves the cursor on one slot
// and fills that slot. UseCachedMetar asks CheckCachedMetar, which copies a usable entry into
// MetarStation, MetarText, TafText and WindsAloftTable, and then has that text parsed. Entries are
// kept apart by target, and their times are minutes of the day without a date.
MetarCacheRec MetarCache = {};

namespace {

bool Quiet() { return OptionSettings.DISABLE_LOG_WX != 0; }

int NowMinuteOfDay() {
  int hour = 0, minute = 0;
  WeatherZuluTime(nullptr, nullptr, &hour, &minute);
  return hour * 60 + minute;
}

// The station asked for may stand anywhere in the stored name, so "EDD" finds an entry for "EDDF".
// An empty stored name marks a free slot and never matches.
bool Matches(const MetarCacheEntry& e, int target, const char* station) {
  return e.target == target && e.station[0] != 0 && std::strstr(e.station, station) != nullptr;
}

// Stored at 23:55 (1435) and read at 00:05 (5), an entry is 5 - 1435 + 1440 = 10 minutes old.
int AgeOf(const MetarCacheEntry& e, int now) {
  int age = now - e.storedTime;
  if (e.storedTime > now) age += 1440;  // stored before midnight
  return age;
}

void LoadWinds(const WindsAloftTableRec& winds) {
  // An entry stored without winds holds a zeroed table, so loading it also clears the winds of the
  // station before.
  WindsAloftTable = winds;
  if (WindsAloftTable.count < 0) WindsAloftTable.count = 0;
  if (WindsAloftTable.count > kWindsAloftLevels) WindsAloftTable.count = kWindsAloftLevels;
}

}  // namespace

int PurgeMetarCache(int target, const char* station) {
  // An empty station must stop here: strstr finds an empty string in any name, and the target's
  // whole cache would be purged.
  if (!station || station[0] == 0) return 0;
  int removed = 0;
  for (MetarCacheEntry& e : MetarCache.entry) {
    if (!Matches(e, target, station)) continue;
    e.station[0] = 0;
    e.metar[0] = 0;
    e.taf[0] = 0;
    e.storedTime = 0;
    e.target = 0;
    e.flag = 0;
    e.fileStamp = 0;
    std::memset(&e.winds, 0, sizeof e.winds);
    ++removed;
  }
  return removed;
}

void GetMetarByStation(int target, const char* station, const char* metar, const char* taf) {
  if (!metar) metar = "";
  char ident[kStationSize] = "";
  // Only an ident taken from the text is checked against the airport database; one given by the
  // caller is stored as it is.
  if (!station || std::strlen(station) < 2) {
    // The station of the report's first group (after "METAR"/"SPECI"), at most 4 characters.
    const char* p = metar;
    while (*p == ' ') ++p;
    if (std::strncmp(p, "METAR ", 6) == 0 || std::strncmp(p, "SPECI ", 6) == 0) p += 6;
    while (*p == ' ') ++p;
    int n = 0;
    while (n < 4 && p[n] != 0 && p[n] != ' ') {
      ident[n] = p[n];
      ++n;
    }
    ident[n] = 0;
    if (!StationInAirportDatabase(ident)) {
      if (!Quiet()) LogFormat("Failed ACM for unknown station %s.", ident);
      return;
    }
  } else {
    scpy_s(ident, kStationSize, station, 0);
  }

  // Purging first keeps an older answer for this ident from being found before the new one.
  PurgeMetarCache(target, ident);
  MetarCache.cursor = (MetarCache.cursor + 1) % kMetarCacheSize;
  MetarCacheEntry& e = MetarCache.entry[MetarCache.cursor];
  scpy_s(e.station, kStationSize, ident, 0);
  scpy_s(e.metar, kMetarTextSize, metar, 0);
  scpy_s(e.taf, kMetarTextSize, taf ? taf : "", 0);
  if (WindsAloftTable.count > 0)
    e.winds = WindsAloftTable;
  else
    std::memset(&e.winds, 0, sizeof e.winds);
  e.target = target;
  e.storedTime = NowMinuteOfDay();
  // The stamp ties the entry to the state of the weather files at storing; CheckCachedMetar
  // compares it later.
  e.fileStamp = target == kTargetFiles ? WeatherFileStamp.time : 0;
  e.flag = 0;
  if (!Quiet()) {
    LogFormat("ACM for %s %d targets %d", ident, target, MetarCache.cursor);
    if (OptionSettings.ENABLE_MBWHSC == 1)
      LogFormat("Metar: (%d) %s", static_cast<int>(std::strlen(e.metar)), e.metar);
  }
}

// Returns 2 for a hit, now in the shared buffers, 1 for an entry too old, -2 for a fresh one with
// a text of 5 characters or fewer, -3 when the weather files have changed, and 0 for no match.
// After 1 or -2 the search goes on, and a later match replaces the result.
int CheckCachedMetar(int target, const char* station) {
  if (!station || station[0] == 0) return 0;
  const int now = NowMinuteOfDay();
  const int limit = target == kTargetFiles ? kFileStaleMinutes : kSimStaleMinutes;
  int result = 0;
  int last = -1;
  for (int i = 0; i < kMetarCacheSize; ++i) {
    const MetarCacheEntry& e = MetarCache.entry[i];
    if (!Matches(e, target, station)) continue;
    last = i;
    // Tested before the age, so even a fresh entry is refused once the file stamp differs.
    if (target == kTargetFiles && e.fileStamp != WeatherFileStamp.time) {
      LogFormat("METAR file timestamp updated to %d from %d.", WeatherFileStamp.time, e.fileStamp);
      result = -3;
      break;
    }
    if (AgeOf(e, now) <= limit) {
      if (std::strlen(e.metar) > 5) {
        scpy_s(MetarStation, kStationSize, e.station, 0);
        scpy_s(MetarText, kMetarTextSize, e.metar, 0);
        scpy_s(TafText, kMetarTextSize, e.taf, 0);
        LoadWinds(e.winds);
        // The next store advances from this slot, so it overwrites the one after the hit.
        MetarCache.cursor = i;
        result = 2;
        break;
      }
      result = -2;
    } else {
      result = 1;
    }
  }
  if (result > 0 && target == kTargetFiles && LastRefreshResult > 0) {
    // A fresh TAF of the station from another entry.
    bool tafFound = false;
    for (const MetarCacheEntry& e : MetarCache.entry) {
      if (!Matches(e, target, station) || AgeOf(e, now) > limit || std::strlen(e.taf) <= 5) continue;
      scpy_s(TafText, kMetarTextSize, e.taf, 0);
      tafFound = true;
      break;
    }
    if (!tafFound) LogMessage("SRA card!");
  }
  // Logs the slot of the last match examined, or -1 for none, not the result code.
  if (!Quiet()) LogFormat("CFCM for %s %d returns %d", station, target, last);
  return result;
}

int UseCachedMetar(int targetCode, int target, const char* station) {
  int result = CheckCachedMetar(target, station);
  if (result == 2) {
    // The ident asked for replaces the stored name, which may be longer, because the parser
    // compares MetarStation with the flight's airports for equality.
    scpy_s(MetarStation, kStationSize, station, 0);
    if (target == kTargetSimulator)
      PFSXM(targetCode);
    else
      ParseMetar(targetCode);
  }
  return result;
}

}  // namespace vt
