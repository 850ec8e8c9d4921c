// The administrator's weather download: a station's METAR or TAF from the local weather data
// source, the product's own weather file wx.txt, station files kept from earlier downloads, or two
// outside text-weather services; the winds-aloft text of a winds station as an FT table.
//
// Everything downloaded is checked before it is used: only a complete 200 answer counts (see
// NetExchange.h), wx.txt is written beside and renamed over only when complete, a failed exchange
// writes no file, and station idents are letters and digits only (they name files and requests).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kWeatherTextSize = 2048;           // out of GetWeatherData
constexpr int kWindsTextSize = 65536;            // out of DownloadWindsAloft
constexpr int kNoaaAnswerCap = 8192;             // the second service's page
constexpr int kJepAnswerCap = 65535;             // the first service's page and the winds page
constexpr long kWxFileCap = 4L * 1024 * 1024;    // wx.txt: a larger answer is refused
constexpr int kWxBlock = 65536;                  // the progress bar steps once per block
constexpr const char* kFirstServiceTafPath =
    "jeppesen/weatherServlet?query=325&wxStation=%s&wxType=ft&notamFilterName=";

struct WeatherDownloadRec {
  int32_t Consent = 7;     // 6 the internet sources may be used this session, 7 not
  int32_t Acceptance = 0;  // local data: 0 undecided, 1 accepted, -1 refused for the session
  int32_t LastLookup = 0;  // -1: the local data file was not found (skipped for the session)
  // Time of the last successful lookup (UTC).
  int32_t Year = 0, DayOfYear = 0, Hour = 0, Minute = 0, Bias = 0;
  int32_t RetryMs = 1000;  // between the first service's tries
  int32_t BaseHour = 0;    // the winds text's "BASED ON" hour
};
extern WeatherDownloadRec WeatherDownload;

// kind "metar" or "taf"; out (size bytes, at most kWeatherTextSize) receives the report. The
// report's length (above 5) when found, 0 when nothing was found, -1 when no source may be used
// or a connection failed.
int GetWeatherData(int code, const char* kind, const char* station, char* out, int size);

// The winds-aloft table text of a winds station (empty: the one nearest the position, within
// 50 NM) into out (kWindsTextSize bytes), loaded into the FT table. The station's index in the
// table, or -1.
int DownloadWindsAloft(const char* station, char* out, double latitude, double longitude);

// The station's winds of the current time block of the winds text (text, length bytes) as one
// table line "%4s %02d%02d %02d%02d%+03d ..." appended to out (size bytes). 1 appended, 0 when the
// text holds no complete block for it.
int ParseWindsAloftText(const char* station, const char* text, int length, char* out, int size);

// Loads an FT table text: stations missing from the airport table are loaded first; when the
// airport database cannot be read the rebuild is offered. The number of stations loaded.
int AdminPWA(const char* text);

// Whole hours from a UTC file stamp (YYYYMMDD, HHMMSS) to now: years of 365 days, days of the
// year and hours; a stamp in the future counts 0.
int WeatherAgeHours(int date, int time);

void ResetWeatherDownloadState();

}  // namespace vt
