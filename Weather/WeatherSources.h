// The one road to a station's weather (RequestAcm): the weather data files, the simulator's own
// observation (SimConnect, or FSUIPC), the nearest reporting station within WEATHERRANGE, and a
// bare report when nothing answers; the METAR cache with its age limits; the weather ground holds.
//
// Answers land in MetarText and TafText (Weather/MetarReport.h), are remembered in MetarCache
// with their source and time, and are decoded into MetarReport by ParseMetar.
#pragma once
#include <cstdint>

#include "Weather/MetarReport.h"

namespace vt {

// ---- the cache -----------------------------------------------------------------------------
constexpr int kMetarCacheSize = 128;
constexpr int kTargetFiles = 1;      // weather data source files
constexpr int kTargetSimulator = 2;  // the simulator's observation
constexpr int kFileStaleMinutes = 15;
constexpr int kSimStaleMinutes = 5;

struct MetarCacheEntry {
  char station[kStationSize];
  char metar[kMetarTextSize];
  char taf[kMetarTextSize];
  int32_t target;      // 1 files, 2 simulator, 0 free
  int32_t storedTime;  // zulu hour x 60 + minute
  int32_t fileStamp;   // HHMMSS of the data file's last write (target 1)
  int32_t flag;
  WindsAloftTableRec winds;  // the winds aloft read with the report
};
struct MetarCacheRec {
  int32_t cursor;  // the entry written last; the first entry written is entry 1
  MetarCacheEntry entry[kMetarCacheSize];
};
extern MetarCacheRec MetarCache;

// ---- the request state -----------------------------------------------------------------------
constexpr int kWxErrorNone = 0;
constexpr int kWxErrorNoObservation = 15;  // the simulator gave none, or answered for another station
constexpr int kWxErrorUnknownStation = 16; // not in the airport database
constexpr int kWxErrorUnavailable = 255;   // simulator weather is not available

struct WeatherRequestStateRec {
  int32_t answered;
  int32_t failed;
  int32_t reserved1;
  int32_t reserved2;
  int32_t errorCode;
  int32_t errorFlag;
};
extern WeatherRequestStateRec WeatherRequestState;
extern char RequestedStation[kStationSize];  // the station of the running request

// Zulu date and time of the last synthetic or cached answer, and the METARSOURCE in force then.
struct WeatherStampRec {
  int32_t year;
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t source;  // -1 until stamped
};
extern WeatherStampRec WeatherStamp;
extern int CurrentStaleLimit;  // minutes; 10 at start, then 15 or 5 by METARSOURCE

// The global/user weather check: 0 none, 2 global, 3 user (negative when METARSOURCE had to be
// switched for the check), and whether it ran.
struct GlobalUserWeatherRec {
  int32_t result;
  int32_t checked;
};
extern GlobalUserWeatherRec GlobalUserWeather;

// 1 while simulator weather may be asked for (the global/user check forces it on).
extern int SimWeatherAvailable;
// The last result of the weather data source read (RefreshWeather).
extern int LastRefreshResult;
// The request counter written to FSUIPC offset 0xCC04.
extern int32_t FsuipcWeatherRequestCounter;

// Weather ground-hold levels of the departure and arrival airports (0 none).
extern int DepartureHoldLevel;
extern int ArrivalHoldLevel;

// ---- the road ----------------------------------------------------------------------------------
// The one entry for a station's weather. Results: the decode result of a fresh answer; -1 bad
// station, no data source, nothing near; -98 a cached report too short; -99 answered from the
// cache; 0 no simulator answer; else the distance in NM of the neighbour that answered.
int RequestAcm(int targetCode, const char* station);
// RequestAcm, then (unless it returned -1 or -98) MetarText (kind "metar") or TafText (any other
// kind) into out (size bytes).
int GetWeatherText(int targetCode, const char* kind, const char* station, char* out, int size);
int GetMetarForRelease(const char* kind, const char* station, char* out, int size);
// Asks the configured source for a station: an ICAO, "GLOB", "USER", "****" (the user's
// weather) or four blanks (the station nearest to the aircraft). 1 when a usable report arrived.
int RequestSimWeather(const char* station);
// The weather of the nearest airport within WEATHERRANGE that has a report, under the station's
// ident: the distance in NM of the one used, or -1.
int MetarFromNearestStation(const char* station);
// Stores the texts in the cache and decodes the METAR (target 2 as the simulator's dialect). For
// target 1 with no resolved data file it does nothing (0). The decode result otherwise.
// With targetCode 999 and target 2 it is the simulator's observation arriving in the dispatch.
int ApplyMetar(int targetCode, int target, const char* station, const char* metar, const char* taf);
// Stores one cache entry (station empty: taken from the report's first group).
void GetMetarByStation(int target, const char* station, const char* metar, const char* taf);
// 2 a fresh entry was loaded into MetarText/TafText (and WindsAloftTable); 1 entries exist but
// none fresh; -2 a fresh entry with a METAR of 5 characters or less; -3 the data file changed
// since the entry was stored; 0 no entry.
int CheckCachedMetar(int target, const char* station);
// CheckCachedMetar, and on 2 the loaded METAR decoded as ApplyMetar does.
int UseCachedMetar(int targetCode, int target, const char* station);
// Removes a station's entries of one target; returns how many were removed.
int PurgeMetarCache(int target, const char* station);
// Minutes since the stamp, or 999 when the current text ("metar": MetarText, "taf": TafText)
// does not hold the station; twice the stale limit when stamped under another METARSOURCE.
int MetarAge(const char* kind, const char* station);
int MetarAgeForRelease(const char* station);
void StampFauxMetarTime();
// 3 user weather, 2 global weather, 0 none (negated when METARSOURCE had to be switched).
int CheckGlobalUserWeather();
void SetWeatherRequestState(int answered, int errorCode);
// 1 while a simulator observation is awaited, with its station copied into station (size bytes);
// 0 when none is (station then empty).
int WeatherRequestPending(char* station, int size);
void RaiseDepartureHold(int level);
void RaiseArrivalHold(int level);

// Resets the cache, the request state, the stamps and the holds for tests.
// 1 when no weather report can be had at all: no simulator weather (neither SimConnect nor FSUIPC
// open), no weather data source (LocalWeatherSourceExists) and internet weather off. Worked out
// from these each time, whatever the last request answered.
int NoWeatherReports();

void ResetWeatherSourcesState();

}  // namespace vt
