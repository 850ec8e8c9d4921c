// Winds aloft and the route's weather points: the FD/FT winds-aloft text decoded (FtTable), the
// winds of the station nearest a position, and the points along the loaded route with their
// METARs and the wind and temperature at the planned altitude (RouteWeatherPoints), which the
// fuel plan and the dispatch release read.
//
// An FT text is a header line "FT  3000    6000 ..." and one line per station; each level's group
// ends in the column where the header's altitude ends: "DDSS" or "DDSS+TT" (direction in tens of
// degrees, speed in knots, temperature), "9900" for calm, DD above 36 for speeds of 100 kt and
// more (DD - 50, SS + 100); above 24000 ft the temperature is negative without its sign.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kFtLevels = 12;
constexpr int kFtStations = 512;
constexpr int kFtLineSize = 256;

struct FtStationRec {
  char ident[8];
  double latitude;
  double longitude;
  int32_t direction[kFtLevels];    // degrees true, 0 for calm
  int32_t speed[kFtLevels];        // knots
  int32_t temperature[kFtLevels];  // degrees Celsius
  int32_t hasWind[kFtLevels];      // 1 when the level had a group
  int32_t hasTemperature[kFtLevels];
  char line[kFtLineSize];          // the station's whole line
};
struct FtTableRec {
  int32_t levelCount;              // from the "FT " header (9 in the usual texts)
  int32_t level[kFtLevels];        // feet
  int32_t levelEnd[kFtLevels];     // column where each level's group ends
  char header[kFtLineSize];
  int32_t stationCount;
  FtStationRec station[kFtStations];
};
extern FtTableRec FtTable;

constexpr int kRouteWeatherPoints = 192;
constexpr int kRouteTextSize = 1024;
struct RouteWeatherPointRec {
  char waypoint[32];
  char station[32];
  double latitude;   // the waypoint's position
  double longitude;
  char metar[kRouteTextSize];
  int32_t altitude;     // planned altitude, feet
  int32_t direction;    // wind at the chosen level
  int32_t speed;
  int32_t temperature;
  char fdLine[kRouteTextSize];
};
struct RouteWeatherPointsRec {
  int32_t count;
  RouteWeatherPointRec point[kRouteWeatherPoints];
  char departureFdLine[kRouteTextSize];
  char destinationFdLine[kRouteTextSize];
};
extern RouteWeatherPointsRec RouteWeatherPoints;

// Walks the loaded flight plan and fills RouteWeatherPoints (FtTable is emptied first). 0.
int AcquireMetars();
// The winds-aloft station of a position (the given station, else the nearest of stations.cfg
// within 50 NM) decoded into FtTable; its FD line into line (size bytes). The FtTable index, or -1.
int GetWindsAloft(const char* station, double latitude, double longitude, char* line, int size);
// Decodes an FT text (lines separated by line feeds) into FtTable: mode 1 keeps the station
// idents as written, mode 0 prefixes "K" to three-letter idents. Every station must be in the
// airport database, else decoding stops there. Returns the number of stations decoded.
int PWA(int mode, const char* text);
int FindPwaStation(const char* ident);  // index in FtTable or -1
// The route weather point named name, else the nearest to the position (ties keep the first);
// -1 when there is none.
int NearestWeatherStation(const char* name, double latitude, double longitude);

// Resets FtTable and RouteWeatherPoints for tests.
void ResetWindsAloftState();

}  // namespace vt
