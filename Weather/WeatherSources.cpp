// The one road to a station's weather: RequestAcm and the sources behind it (the weather data
// files, the simulator's observation through SimConnect or FSUIPC, the nearest reporting station
// within WEATHERRANGE, the bare report when nothing answers), the age of the held report, the
// global/user weather check and the weather ground holds.
#include "Weather/WeatherSources.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Fsuipc.h"
#include "Platform/Api/SimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/PendingWeather.h"
#include "Weather/SimFlightPlan.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherFiles.h"
#include "WorldData/Airports.h"

namespace vt {

// SetWeatherRequestState rewrites all six fields, while the SimConnect road sets only answered or
// failed, so errorCode can still be that of an earlier request when a SimConnect request has just
// gone out.
WeatherRequestStateRec WeatherRequestState = {};
char RequestedStation[kStationSize] = "";
// With source -1 MetarAge skips its source comparison, so an age asked for before the first stamp
// is not judged stale for a change of source.
WeatherStampRec WeatherStamp = {0, 0, 0, 0, -1};
int CurrentStaleLimit = 10;
GlobalUserWeatherRec GlobalUserWeather = {0, 0};
int SimWeatherAvailable = 1;
int LastRefreshResult = 0;
int32_t FsuipcWeatherRequestCounter = 0;
int DepartureHoldLevel = 0;
int ArrivalHoldLevel = 0;

namespace {

constexpr uint32_t kWeatherRequestId = 3;

// A simulator observation was asked for and has not arrived yet: the station, and the zulu minute
// of day of the request (the wait ends with the answer, an exception, a closed link, or after the
// simulator's stale limit).
int SimWeatherPending = 0;
// Meaningful only while SimWeatherPending is set: the text stays behind when the wait ends, which
// is why WeatherRequestPending hands out an empty string instead.
char PendingStation[kStationSize] = "";
int PendingSince = 0;

// Gives 0 to 1439 and carries no date, so a difference of two values can be negative across
// midnight and the caller has to add 1440.
int MinuteOfDay() {
  int hour = 0, minute = 0;
  WeatherZuluTime(nullptr, nullptr, &hour, &minute);
  return hour * 60 + minute;
}

bool Quiet() { return OptionSettings.DISABLE_LOG_WX != 0; }
bool Verbose() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }
bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The answer of the last SimConnect request as the dispatch left it: an exception "no
// observation" ends the wait with error 15.
void FoldSimReply() {
  // Does nothing unless a wait is running, so one reply ends one wait and cannot overwrite the
  // state of a later request that went another way.
  if (!SimWeatherPending) return;
  if (SimWeatherReply.ReplyAvailable && (SimWeatherReply.NoObservation || SimWeatherReply.ExceptionCode == 15)) {
    SimWeatherPending = 0;
    WeatherRequestState.answered = 1;
    WeatherRequestState.errorCode = kWxErrorNoObservation;
    WeatherRequestState.errorFlag = 1;
  }
}

// Goes through WeatherRequestPending and so may end an expired wait as a side effect. An empty
// pending text never equals a station, since the flag is tested first.
bool SimWeatherOutstanding(const char* station) {
  char pending[kStationSize];
  return WeatherRequestPending(pending, sizeof pending) && std::strcmp(pending, station) == 0;
}

// The SimConnect road of RequestSimWeather.
int RequestThroughSimConnect(const char* station) {
  MetarText[0] = 0;
  // The reply fields are cleared before the request is sent; otherwise FoldSimReply could take the
  // exception of an earlier request for the answer to this one.
  SimWeatherReply.ReplyAvailable = 0;
  SimWeatherReply.RequestFailed = 0;
  SimWeatherReply.NoObservation = 0;
  SimWeatherReply.ExceptionCode = 0;
  int32_t hr;
  const bool nearest = Equals(station, "****") || Equals(station, "USER") || Equals(station, "    ");
  if (nearest) {
    double lat = 0, lon = 0;
    AircraftPosition(&lat, &lon);
    hr = vplat::SimConnect_WeatherRequestObservationAtNearestStation(
        SimConnectHandle, kWeatherRequestId, static_cast<float>(lat), static_cast<float>(lon));
    LogSimConnectCall(static_cast<int>(hr), "WWeatherRequestObservationAtNearestStation");
  } else {
    hr = vplat::SimConnect_WeatherRequestObservationAtStation(SimConnectHandle, kWeatherRequestId, station);
    LogSimConnectCall(static_cast<int>(hr), "WeatherRequestObservationAtStation");
  }
  // Success means only that the request was accepted. The observation comes later, through
  // ApplyMetar with code 999 and the simulator target, so MetarText is normally still empty here
  // and the function returns 0 with the wait running.
  if (hr == vplat::kScOk) {
    WeatherRequestState.answered = 1;
    SimWeatherPending = 1;
    scpy_s(PendingStation, kStationSize, station, 0);
    PendingSince = MinuteOfDay();
    if (std::strlen(MetarText) > 5) PFSXM(999);
  } else {
    WeatherRequestState.failed = 1;
    SimWeatherPending = 0;
  }
  return std::strlen(MetarText) > 5 ? 1 : 0;
}

// The FSUIPC road of RequestSimWeather: the user's weather at 0xC000, the global weather at
// 0xC400, a station's (or the nearest station's) weather asked for at 0xCC04..0xCC1F and read
// at 0xCC00.
int RequestThroughFsuipc(const char* station) {
  // Static, so the 4096 bytes stay off the stack; it is shared between calls and therefore zeroed
  // at the start of each one.
  static unsigned char area[4096];
  std::memset(area, 0, sizeof area);
  char ident[5] = "****";
  // Pads or cuts to exactly four characters, because four bytes are written to FSUIPC and compared
  // with its answer: a three-letter ident gets one trailing blank. "USER" keeps the preset "****"
  // and so reads the user's weather.
  if (!Equals(station, "USER")) std::snprintf(ident, sizeof ident, "%-4.4s", station);
  uint32_t code = 0;
  int read = 0;
  if (Equals(ident, "GLOB") || Equals(ident, "****")) {
    const uint32_t offset = Equals(ident, "GLOB") ? 0xC400 : 0xC000;
    read = vplat::FSUIPC_Read(offset, kFsuipcWeatherAreaSize, area, &code) && vplat::FSUIPC_Process(&code);
    vplat::SleepMilliseconds(1);
  } else {
    double lat = 0, lon = 0;
    const bool nearest = Equals(ident, "    ");
    if (nearest) AircraftPosition(&lat, &lon);
    // FSUIPC_Write only queues; FSUIPC_Process carries the queued writes out together. For a named
    // station the latitude and longitude go out as 0, since only the nearest-station request fills
    // them.
    vplat::FSUIPC_Write(0xCC08, 4, ident, &code);
    vplat::FSUIPC_Write(0xCC10, 8, &lat, &code);
    vplat::FSUIPC_Write(0xCC18, 8, &lon, &code);
    vplat::FSUIPC_Write(0xCC04, 4, &FsuipcWeatherRequestCounter, &code);
    vplat::FSUIPC_Process(&code);
    vplat::SleepMilliseconds(nearest ? 1 : 5);
    read = vplat::FSUIPC_Read(0xCC00, kFsuipcWeatherAreaSize, area, &code) && vplat::FSUIPC_Process(&code);
    // The area can hold an answer for a different station, so its ident must match the one asked
    // for. A nearest-station request has no ident to compare and skips the test.
    if (read && !nearest && std::memcmp(area + kFsuipcWeatherIdentOffset, ident, 4) != 0) {
      SetWeatherRequestState(1, kWxErrorNoObservation);  // answered for another station
      return 0;
    }
  }
  if (!read) return 0;
  ParseFsuipcWeather(area, 999);
  SetWeatherRequestState(1, kWxErrorNone);
  // RequestSimWeather emptied MetarText beforehand, so its length here tells whether this answer
  // produced a report.
  return std::strlen(MetarText) > 2 ? 1 : 0;
}

void ZuluNow(int* year, int* day, int* hour, int* minute) { WeatherZuluTime(year, day, hour, minute); }

// The weather at the aircraft as a report of the airport where it stands on the ground, from the
// simulator's ambient conditions. The length written, or 0 when the ambient conditions do not
// describe the station (not the aircraft's airport, airborne, or no state from the simulator).
int AmbientReport(const char* station, char* out, int size) {
  // A latitude of exactly 0.0 counts as no position received yet.
  if (!SimStateReceived || SimStateRecord.PlaneLatitude == 0.0 || SimStateRecord.SimOnGround < 0.5) return 0;
  if (std::strcmp(station, AircraftAirportIdent()) != 0) return 0;
  const SimStateBlock& a = SimStateRecord;
  int year = 0, day = 0, hour = 0, minute = 0;
  ZuluNow(&year, &day, &hour, &minute);
  int dayOfMonth = MonthDayFromDayOfYear(year, day, nullptr);
  // Rounding can reach 360, which the modulo turns into 0: 359.7 becomes 360, then 0. The lines
  // below restore 360 for a north wind and keep 000 for calm, as METAR writes them.
  int direction = static_cast<int>(a.AmbientWindDirection + 0.5) % 360;
  int speed = static_cast<int>(a.AmbientWindVelocity + 0.5);
  if (speed <= 0) direction = 0;
  if (speed > 0 && direction == 0) direction = 360;
  int metres = static_cast<int>(a.AmbientVisibility);
  // Four digits are all the group holds, and 9999 is the METAR value for 10 km or more; a negative
  // reading is treated the same way.
  if (metres > 9999 || metres < 0) metres = 9999;
  // The cast cuts toward zero, so the half is subtracted below zero: -3.6 becomes -4.1 and then
  // -4, where adding it would give -3.
  int temperature = static_cast<int>(a.AmbientTemperature < 0 ? a.AmbientTemperature - 0.5 : a.AmbientTemperature + 0.5);
  int pressure = static_cast<int>(a.SeaLevelPressure + 0.5);
  // A pressure outside 850 to 1100 hPa is taken as unusable and replaced by the standard 1013.
  if (pressure < 850 || pressure > 1100) pressure = 1013;
  const char* weather = "";
  int state = static_cast<int>(a.AmbientPrecipState);
  // Rain turns into freezing rain from the rounded temperature, so -0.4 counts as 0 and gives
  // FZRA. The weather texts bring their own leading blank, so no double blank appears when there
  // is none.
  if (state == 4) weather = temperature <= 0 ? " FZRA" : " RA";
  if (state == 8) weather = " SN";
  // For example "KJFK 150930Z 27012KT 9999 M03/ Q1013"; the dew point is left empty after the
  // slash because no value for it is read.
  int n = std::snprintf(out, static_cast<size_t>(size), "%s %02d%02d%02dZ %03d%02dKT %04d%s %s%02d/ Q%04d", station,
                        dayOfMonth, hour, minute, direction, speed % 100, metres, weather,
                        temperature < 0 ? "M" : "", temperature < 0 ? -temperature : temperature, pressure);
  // snprintf returns the length the full text needs, so n at or above size means the report was
  // cut. It is then refused with 0, although out already holds the shortened text.
  return n > 0 && n < size ? n : 0;
}

}  // namespace

int WeatherRequestPending(char* station, int size) {
  // The reply is folded in first, so that an exception already received ends the wait with its
  // error code before the link and the age are looked at.
  FoldSimReply();
  if (SimWeatherPending) {
    int age = MinuteOfDay() - PendingSince;
    // Asked at 23:58 (1438) and checked at 00:02 (2), the difference is -1436, and adding 1440
    // gives 4 minutes, still within the limit of 5.
    if (age < 0) age += 1440;
    if (!SimConnectLinkOpen || age > kSimStaleMinutes) SimWeatherPending = 0;
  }
  if (station && size > 0) scpy_s(station, size, SimWeatherPending ? PendingStation : "", 0);
  return SimWeatherPending ? 1 : 0;
}

void SetWeatherRequestState(int answered, int errorCode) {
  WeatherRequestState.answered = answered;
  WeatherRequestState.failed = 0;
  WeatherRequestState.reserved1 = 0;
  WeatherRequestState.reserved2 = 0;
  WeatherRequestState.errorCode = errorCode;
  WeatherRequestState.errorFlag = errorCode != 0 ? 1 : 0;
}

// A lower level never replaces a higher one, so hazards may be reported in any order.
void RaiseDepartureHold(int level) {
  if (level > DepartureHoldLevel) DepartureHoldLevel = level;
}

void RaiseArrivalHold(int level) {
  if (level > ArrivalHoldLevel) ArrivalHoldLevel = level;
}

// The source is stored along with the time because MetarAge treats a stamp made under another
// source as stale, whatever its minutes say.
void StampFauxMetarTime() {
  ZuluNow(&WeatherStamp.year, &WeatherStamp.day, &WeatherStamp.hour, &WeatherStamp.minute);
  WeatherStamp.source = ProfileSettings.MetarSource;
}

int MetarAge(const char* kind, const char* station) {
  // Set before any return, so CurrentStaleLimit follows the configured source even when the call
  // ends with 999.
  CurrentStaleLimit = ProfileSettings.MetarSource == 1 ? kFileStaleMinutes : kSimStaleMinutes;
  // Comes before the station check, so a change of source gives 30 or 10 minutes even for a null
  // station. Both are over the limit, so the text counts as stale.
  if (WeatherStamp.source != -1 && WeatherStamp.source != ProfileSettings.MetarSource) return 2 * CurrentStaleLimit;
  if (!kind || !station || station[0] == 0) return 999;
  const bool metar = std::strstr(kind, "metar") != nullptr && std::strstr(MetarText, station) != nullptr;
  const bool taf = std::strstr(kind, "taf") != nullptr && std::strstr(TafText, station) != nullptr;
  if (!metar && !taf) return 999;
  int y = 0, d = 0, h = 0, m = 0;
  ZuluNow(&y, &d, &h, &m);
  return MinutesBetween(y, d, h, m, WeatherStamp.year, WeatherStamp.day, WeatherStamp.hour, WeatherStamp.minute);
}

int MetarAgeForRelease(const char* station) { return MetarAge("metar", station); }

int ApplyMetar(int targetCode, int target, const char* station, const char* metar, const char* taf) {
  // A path shorter than 9 characters is taken as no resolved data file; neither the cache nor the
  // text buffers are touched then.
  if (target == kTargetFiles && std::strlen(ResolvedWeatherDataFile()) < 9) return 0;
  if (!station) station = "";
  if (!metar) metar = "";
  if (targetCode == 999 && target == kTargetSimulator) {
    // The simulator's observation, arriving in the dispatch.
    SimWeatherPending = 0;
    WeatherRequestState.answered = 1;
    WeatherRequestState.errorFlag = 0;
    WeatherRequestState.errorCode = kWxErrorNone;
  }
  // The texts go into the cache before the decode, under the station as passed; taf may still be
  // null at this point.
  GetMetarByStation(target, station, metar, taf);
  // Callers often pass MetarText itself, so the pointers are compared to avoid copying the buffer
  // onto itself. A null taf leaves TafText as it was.
  if (metar != MetarText) scpy_s(MetarText, kMetarTextSize, metar, 0);
  if (taf && taf != TafText) scpy_s(TafText, kMetarTextSize, taf, 0);
  if (station[0] != 0) {
    scpy_s(MetarStation, kStationSize, station, 0);
  } else {
    // The station of the report itself.
    const char* p = MetarText;
    while (*p == ' ') ++p;
    // Steps over the report type so that the next group is the station: "METAR KJFK 150930Z" gives
    // KJFK.
    if (std::strncmp(p, "METAR ", 6) == 0 || std::strncmp(p, "SPECI ", 6) == 0) p += 6;
    int n = 0;
    while (n < kStationSize - 1 && p[n] != 0 && p[n] != ' ') ++n;
    char ident[kStationSize];
    std::memcpy(ident, p, static_cast<size_t>(n));
    ident[n] = 0;
    scpy_s(MetarStation, kStationSize, ident, 0);
  }
  if (target == kTargetSimulator) return PFSXM(targetCode);
  return ParseMetar(targetCode);
}

int RequestSimWeather(const char* station) {
  if (!station || station[0] == 0) return 0;
  scpy_s(RequestedStation, kStationSize, station, 0);
  // Emptied before any source is asked, so the length tests that follow judge this request and not
  // the text of an earlier one.
  MetarText[0] = 0;
  if (!Quiet()) LogFormat("Weather Request: %s", station);

  if (ProfileSettings.MetarSource == 1) {
    int result = RefreshWeather(7997, station);
    const bool found = result == 1 || result == 2;  // 2: answered from the cache
    SetWeatherRequestState(1, found ? kWxErrorNone : kWxErrorNoObservation);
    return found && std::strlen(MetarText) > 5 ? 1 : 0;
  }

  // Either link is enough. Both being closed, or the switch being off, gives the unavailable error
  // without a request being sent.
  if (!SimWeatherAvailable || (!SimConnectLinkOpen && !FsuipcLinked)) {
    SetWeatherRequestState(0, kWxErrorUnavailable);
    return 0;
  }
  // These four stand for a kind of weather and not an airport, so the airport database lookup
  // would wrongly refuse them.
  const bool special = Equals(station, "GLOB") || Equals(station, "USER") || Equals(station, "****") ||
                       Equals(station, "    ");
  if (!special && !StationInAirportDatabase(station)) {
    SetWeatherRequestState(1, kWxErrorUnknownStation);
    return 0;
  }
  // With both links open, a nonzero FSUIPC_WX chooses FSUIPC; with only SimConnect open the option
  // has no effect.
  if (SimConnectHandle && SimConnectLinkOpen && (!FsuipcLinked || OptionSettings.FSUIPC_WX == 0))
    return RequestThroughSimConnect(station);
  if (FsuipcLinked) return RequestThroughFsuipc(station);
  SetWeatherRequestState(0, kWxErrorUnavailable);
  return 0;
}

int MetarFromNearestStation(const char* station) {
  // Works for the file source only. Under simulator weather it returns -1 at once, which sends
  // RequestAcm straight to the bare report.
  if (ProfileSettings.MetarSource != 1 || !station || station[0] == 0) return -1;
  const int range = OptionSettings.WEATHERRANGE;
  if (range <= 0) return -1;
  char ident[kIcaoSize];
  scpy_s(ident, kIcaoSize, station, 0);
  // With fewer than 20 airports in the table, LSA is called for the station and range before the
  // search. A station still not found is then loaded by itself, since its position is the centre
  // of the search.
  if (AirportTable.Count < 20) LSA(ident, 0, range, 0);
  int home = FindAirport(station);
  if (home < 0) {
    scpy_s(ident, kIcaoSize, station, 0);
    LoadAirportByIcao(ident);
    home = FindAirport(station);
  }
  if (home < 0) return -1;
  const double homeLat = AirportTable.Lat[home];
  const double homeLon = AirportTable.Lon[home];

  // The airports within the range, with their whole distances.
  static int collected[kMaxAirports];
  static int distance[kMaxAirports];
  int count = 0;
  for (int i = 0; i < AirportTable.Count && count < kMaxAirports; ++i) {
    double d = GreatCircle(nullptr, homeLat, homeLon, AirportTable.Lat[i], AirportTable.Lon[i]);
    if (d < range) {
      collected[count] = i;
      // The distance is cut to whole miles to match the loop below: 12.9 NM is stored as 12 and
      // tried in round 12.
      distance[count] = static_cast<int>(d);
      ++count;
    }
  }

  char answer[kMetarTextSize];
  // Each round takes the airports one mile further out, so the nearest one with a report wins;
  // those within the same mile are tried in table order. With a range of 50, an airport at 49.7 NM
  // is stored as 49 and is still reached in the last round.
  for (int d = 0; d < range; ++d) {
    for (int k = 0; k < count; ++k) {
      if (distance[k] != d) continue;
      const int index = collected[k];
      char reporting[kIcaoSize];
      scpy_s(reporting, kIcaoSize, AirportTable.Icao[index], 0);
      // Each try overwrites MetarText, RequestedStation and WeatherRequestState, so after a failed
      // search they describe the last airport tried.
      if (!RequestSimWeather(reporting)) continue;
      if (WeatherRequestState.errorCode != 0 || std::strlen(MetarText) <= 5) continue;

      // The report under the requested station: its station group replaced wherever it stands.
      const char* p = MetarText;
      int head = 0;
      while (p[head] == ' ') ++head;
      if (std::strncmp(p + head, "METAR ", 6) == 0 || std::strncmp(p + head, "SPECI ", 6) == 0) head += 6;
      while (p[head] == ' ') ++head;
      // head now stands at the first letter of the station group and groupEnd just behind its
      // last, so the text before and after it can be kept unchanged.
      int groupEnd = head;
      while (p[groupEnd] != 0 && p[groupEnd] != ' ') ++groupEnd;
      // Called for the bearing it leaves in LastBearing, which the next statement turns into the
      // direction name, so it must stay ahead of it.
      DistanceAndBearing(homeLat, homeLon, AirportTable.Lat[index], AirportTable.Lon[index], 0.0);
      // Asked for EGLL and answered by EGLC at 18 NM, "METAR EGLC 151220Z ..." becomes "METAR EGLL
      // 151220Z ... [FROM EGLC 18NM" plus the direction. It is built in answer because p points
      // into MetarText, which cannot be both source and destination.
      std::snprintf(answer, sizeof answer, "%.*s%s%s [FROM %s %dNM %s]", head, p, station, p + groupEnd,
                    reporting, d, DirectionName(LastBearing));
      scpy_s(MetarText, kMetarTextSize, answer, 0);
      return d;
    }
  }
  return -1;
}

// Tries the cache, then the configured source, then a neighbour, then a bare report. Each step
// runs only when the one before gave nothing usable, and the texts end up in MetarText and TafText
// whichever step answered.
int RequestAcm(int targetCode, const char* station) {
  if (!station || std::strlen(station) < 3) return -1;
  if (ProfileSettings.MetarSource == 1 && std::strlen(ResolvedWeatherDataFile()) < 9) return -1;
  // Both texts are emptied before the cache is asked, so a station without an answer does not show
  // the previous station's weather.
  MetarText[0] = 0;
  TafText[0] = 0;
  const int target = ProfileSettings.MetarSource == 1 ? kTargetFiles : kTargetSimulator;

  const int cached = UseCachedMetar(targetCode, target, station);
  const bool waiting = SimWeatherOutstanding(station);
  if (cached == 2 && !waiting) {
    WeatherStamp.source = ProfileSettings.MetarSource;
    return -99;
  }
  // While a SimConnect observation is on its way the cache holds the bare ident, such as "KJFK",
  // which is too short to be a report. Returning -98 here keeps repeated calls from sending the
  // same request again; the arriving observation then stores the full text.
  if (cached == -2 && waiting) {
    StampFauxMetarTime();
    return -98;
  }

  const int ok = RequestSimWeather(station);
  if (std::strlen(MetarText) > 4) {
    int result = 0;
    if (ok) result = ApplyMetar(targetCode, target, station, MetarText, TafText);
    // Simulator weather ends here with any text longer than 4 characters. The file source must
    // also have error code 0, or the search for a neighbour follows.
    if (ProfileSettings.MetarSource != 1) return result;
    if (ok && WeatherRequestState.errorCode == 0) {
      StampFauxMetarTime();
      return result;
    }
  }

  const int nearest = MetarFromNearestStation(station);
  if (nearest < 0) {
    // Nothing answered: the bare station ident stands as the report (and is what the cache
    // keeps), so the decode gives an empty record instead of another station's weather; for the
    // airport where the aircraft stands, the simulator's ambient conditions make the report.
    scpy_s(MetarText, kMetarTextSize, station, 0);
    ApplyMetar(targetCode, target, station, MetarText, nullptr);
    char ambient[256];
    // The ambient report is decoded without going through ApplyMetar, so the cache keeps the bare
    // ident and a later call can still recognise the awaited observation. ParseMetar is used
    // because the report is written in the ordinary METAR form.
    if (AmbientReport(station, ambient, sizeof ambient) > 0) {
      scpy_s(MetarText, kMetarTextSize, ambient, 0);
      scpy_s(MetarStation, kStationSize, station, 0);
      ParseMetar(targetCode);
    }
    if (Verbose() && !Quiet()) LogFormat("Faux ACM(%d) for %s", targetCode, station);
  } else {
    StampFauxMetarTime();
    // The neighbour's report is cached under the requested station, so the next call can be
    // answered without repeating the search.
    ApplyMetar(targetCode, target, station, MetarText, TafText);
  }
  // Still -1 after a bare or ambient report, although MetarText and the decoded record have been
  // filled by then.
  return nearest;
}

int GetWeatherText(int targetCode, const char* kind, const char* station, char* out, int size) {
  int result = RequestAcm(targetCode, station);
  // On -1 and -98 out is not written at all, so the caller has to give it a starting value.
  if (result != -1 && result != -98 && out && size > 0) {
    const bool metar = kind && std::strcmp(kind, "metar") == 0;
    scpy_s(out, size, metar ? MetarText : TafText, 0);
  }
  return result;
}

int GetMetarForRelease(const char* kind, const char* station, char* out, int size) {
  return GetWeatherText(401, kind, station, out, size);
}

int NoWeatherReports() {
  if (SimConnectLinkOpen || FsuipcLinked) return 0;
  if (LocalWeatherSourceExists()) return 0;
  // Only the value 1 counts as internet weather being on.
  return OptionSettings.USE_INTERNET_WEATHER == 1 ? 0 : 1;
}

int CheckGlobalUserWeather() {
  // Without FSUIPC nothing can be asked, so the result of the last check stands.
  if (!FsuipcLinked) return GlobalUserWeather.result;
  const int source = ProfileSettings.MetarSource;
  const int fsuipcWx = OptionSettings.FSUIPC_WX;
  const int available = SimWeatherAvailable;
  const bool switched = source == 1;
  static char savedMetar[kMetarTextSize];
  if (switched) {
    std::memcpy(savedMetar, MetarText, sizeof savedMetar);
    // The three settings are forced for the check: source 0 avoids the file road of
    // RequestSimWeather, FSUIPC_WX 1 prefers FSUIPC over an open SimConnect link, and
    // SimWeatherAvailable 1 passes its first test. Any new return added below must restore all
    // three.
    ProfileSettings.MetarSource = 0;
  }
  OptionSettings.FSUIPC_WX = 1;
  SimWeatherAvailable = 1;
  int result = 0;
  // User weather is asked for first, so it wins when both kinds exist.
  if (RequestSimWeather("USER"))
    result = 3;
  else if (RequestSimWeather("GLOB"))
    result = 2;
  if (switched) result = -result;
  ProfileSettings.MetarSource = source;
  OptionSettings.FSUIPC_WX = fsuipcWx;
  SimWeatherAvailable = available;
  // The requests emptied MetarText, so the report held under the file source is put back; without
  // a switch the text of the check stays in it.
  if (switched) std::memcpy(MetarText, savedMetar, sizeof savedMetar);
  GlobalUserWeather.result = result;
  GlobalUserWeather.checked = 1;
  LogFormat("Check for Global/User weather returns: %d", result);
  return result;
}

void ResetWeatherSourcesState() {
  FillWeatherLinkCalls();
  // Zeroing sets each entry's target to 0, which marks it free, and puts the cursor back to the
  // start.
  std::memset(&MetarCache, 0, sizeof MetarCache);
  WeatherRequestState = {};
  RequestedStation[0] = 0;
  WeatherStamp = {0, 0, 0, 0, -1};
  CurrentStaleLimit = 10;
  GlobalUserWeather = {0, 0};
  SimWeatherAvailable = 1;
  LastRefreshResult = 0;
  FsuipcWeatherRequestCounter = 0;
  DepartureHoldLevel = 0;
  ArrivalHoldLevel = 0;
  // Drops a running wait as well, so a request left over from before the reset is no longer
  // reported as pending.
  SimWeatherPending = 0;
  PendingStation[0] = 0;
  PendingSince = 0;
}

}  // namespace vt
