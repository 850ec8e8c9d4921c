// The weather pages: 37 "Wx Request" (the destination, alternate or departure of the flight, the
// weather ahead, or a station typed into the scratchpad, asked for through RequestAcm), 38
// "Weather" (the request pending, the report received, decoded or raw, METAR or TAF, with its
// source, or why it failed and the nearest station to ask instead), 43 "Cloud Layers", 44 "Winds
// Aloft" (the levels with a cursor, the wind along the aircraft's heading; ACCEPT keeps the chosen
// level's wind) and 71 "Significant Weather" (the flight's PIREP and warning lines).
//
// The codes are the VCOM's function keys on the same pages (page 37: 1 destination, 2 alternate,
// 3 departure, 4 ahead, 5 typed station; page 38: 1 clouds, 2 winds, 3 format, 4 ask again,
// 5 METAR or TAF, 6 the nearest station; page 44: 1 next, 2 previous, 3 ACCEPT; 9 return).
#pragma once
#include <cstdint>

#include "Weather/MetarReport.h"

namespace vt {

constexpr int kPageWxRequest = 37;
constexpr int kPageWeatherReport = 38;
constexpr int kPageCloudLayers = 43;
constexpr int kPageWindsAloft = 44;
constexpr int kPageSignificantWeather = 71;

struct WeatherPagesRec {
  int32_t ReportReturn = -1;  // where page 38 returns when page 37 opened it (-1: the WX return page)
  int32_t RawFormat = 0;      // page 38 shows the report's text instead of its decoded values
  int32_t ShowTaf = 0;        // the raw format shows the TAF
  int32_t WindCursor = 0;     // the winds-aloft level selected on page 44
  int32_t AcceptedLevel = -1; // feet of the level ACCEPT took, -1 none
  int32_t AcceptedWind = 0;   // knots along the heading at that level, + tailwind
  int32_t SubPage = 0;        // page 71's screen
  char Station[kStationSize] = "";  // the station page 38 shows
  char InsteadOf[kStationSize] = "";  // the failed station StationToAskInstead last looked up
  char Instead[kStationSize] = "";    // ... and what it found
};
extern WeatherPagesRec WeatherPages;

// Asks for a station's weather (RequestAcm with the page's request code), remembers it as the
// station page 38 shows, and opens page 38 returning to `returnPage`; draws it.
void ShowStationWeather(int requestCode, const char* station, int returnPage);
// What page 38 can tell of the station it shows (copied into station, size bytes).
enum WeatherReportKind { kWxUnavailable = 0, kWxPending, kWxReceived, kWxFailed, kWxNoData };
int WeatherReportState(char* station, int size);
// The name of the report's source ("FSX", "P3D/FSUIPC", the data files' name and METAR or TAF).
void WeatherSourceName(char* out, int size);
// The station to ask instead of one that failed: the reporting station of Config\stations.cfg
// nearest to the airport where the aircraft stands, else that airport itself ("" when none, or when
// it is the station that failed).
const char* StationToAskInstead(const char* failed);
// The wind component along `heading` of a wind from `direction` at `speed`: + tailwind.
int AlongTrackWind(int heading, int direction, int speed);

int DrawWeatherPage(int page);            // 1 when the page is 37, 38, 43, 44 or 71
int WeatherPageCode(int page, int code);  // 1 when the page is 37, 38, 43, 44 or 71

void ResetWeatherPagesState();

}  // namespace vt
