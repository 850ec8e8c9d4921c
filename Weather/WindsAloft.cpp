// Winds aloft: the entries the weather files add (AddWindsAloft), the FD/FT text decoder (PWA),
// the winds of the station nearest a position, and the route's weather points (AcquireMetars).
#include "Weather/WindsAloft.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WeatherSources.h"
#include "WorldData/Airports.h"

namespace vt {

// Decodes winds-aloft text into a table of stations and builds from it the weather points along a
// flight plan. AcquireMetars empties both tables, walks the waypoints and calls GetWindsAloft for
// each one it picks. That function has a station's weather read, renders WindsAloftTable as FT
// text and hands it to PWA, so those entries and ready-made texts go through one decoder. LevelAt
// then picks the level that fits the planned altitude. The levels of the last header apply to all
// stations of FtTable, so a station decoded under another header would be read with the wrong
// altitudes.
FtTableRec FtTable = {};
RouteWeatherPointsRec RouteWeatherPoints = {};

namespace {

constexpr int kNearestStationRange = 50;  // NM

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 as soon as a character is not a digit. The terminator counts as such, so a text
// shorter than count ends the loop before anything behind it is read.
int Digits(const char* text, int start, int count) {
  int v = 0;
  for (int i = 0; i < count; ++i) {
    char c = text[start + i];
    if (!IsDigit(c)) return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// One FD group into station s, level k.
void DecodeFdGroup(const char* g, FtStationRec& s, int k, int levelFeet) {
  int length = static_cast<int>(std::strlen(g));
  // A group needs at least its four wind digits. Leaving early keeps hasWind at the 0 that
  // StationLine set, so a blank column stays a level without wind.
  if (length < 4) return;
  int dd = Digits(g, 0, 2);
  int ss = Digits(g, 2, 2);
  if (dd < 0 || ss < 0) return;
  int direction = dd * 10;
  int speed = ss;
  // Calm has to be tested first, because 990 is also above 360 and would otherwise become
  // direction 490. A coded wind such as "7525" gives 750 and 25, then direction 250 at 125 knots.
  if (direction == 990) {
    direction = 0;  // calm
    speed = 0;
  } else if (direction > 360) {
    direction -= 500;
    speed += 100;
  }
  s.direction[k] = direction;
  s.speed[k] = speed;
  s.hasWind[k] = 1;
  if (length > 4) {
    const char* t = g + 4;
    bool negative = false;
    bool signedValue = false;
    if (*t == '-' || *t == '+') {
      negative = *t == '-';
      signedValue = true;
      ++t;
    }
    int value = 0;
    int n = 0;
    while (IsDigit(t[n])) value = value * 10 + (t[n++] - '0');
    // A sign without digits leaves hasTemperature at 0, and LevelAt then uses the surface
    // temperature instead. "2735-12" stores 270 degrees, 35 knots and -12.
    if (n > 0) {
      // Above 24000 ft the published texts drop the minus sign: the temperature is negative.
      if (!signedValue && levelFeet > 24000) negative = true;
      s.temperature[k] = negative ? -value : value;
      s.hasTemperature[k] = 1;
    }
  }
}

void HeaderLevels(const char* line) {
  // A new header replaces the levels but leaves the stations already decoded in place.
  FtTable.levelCount = 0;
  scpy_s(FtTable.header, kFtLineSize, line, 0);
  int length = static_cast<int>(std::strlen(line));
  int i = 2;  // after "FT"
  while (i < length && FtTable.levelCount < kFtLevels) {
    while (i < length && !IsDigit(line[i])) ++i;
    if (i >= length) break;
    int value = 0;
    while (i < length && IsDigit(line[i])) value = value * 10 + (line[i++] - '0');
    FtTable.level[FtTable.levelCount] = value;
    // The column of the altitude's last digit, counted from 0 and inclusive. In "FT  3000    6000"
    // the levels end in columns 7 and 15, and StationLine cuts the station's groups at these
    // columns.
    FtTable.levelEnd[FtTable.levelCount] = i - 1;
    ++FtTable.levelCount;
  }
}

// The station's line: ident, then the groups of each level by the header's columns. 1 decoded,
// 0 the station is not in the airport database.
int StationLine(int mode, const char* line) {
  int length = static_cast<int>(std::strlen(line));
  int identEnd = 0;
  while (identEnd < length && line[identEnd] != ' ') ++identEnd;
  char ident[8] = "";
  // In mode 0 a three-letter ident "ABC" becomes "KABC"; other lengths are kept and cut to the
  // seven characters that fit.
  if (mode == 0 && identEnd == 3)
    std::snprintf(ident, sizeof ident, "K%.3s", line);
  else
    std::snprintf(ident, sizeof ident, "%.*s", identEnd < 7 ? identEnd : 7, line);
  int airport = FindAirport(ident);
  // An airport not yet in the table is loaded on demand and searched again. The load gets a copy,
  // so ident is unchanged for the second search.
  if (airport < 0) {
    char load[kIcaoSize];
    scpy_s(load, kIcaoSize, ident, 0);
    LoadAirportByIcao(load);
    airport = FindAirport(ident);
  }
  if (airport < 0) {
    LogFormat("The Departure ICAO ( %s ) was not found in the Airline's database. Pwa-1", ident);
    return 0;
  }
  int slot = FindPwaStation(ident);
  if (slot < 0) {
    // With the table full a new station is dropped, but 1 is still returned: PWA goes on, and
    // later lines can still refresh stations that have a slot.
    if (FtTable.stationCount >= kFtStations) return 1;
    slot = FtTable.stationCount++;
  }
  FtStationRec& s = FtTable.station[slot];
  // A station decoded again starts from an empty record, so levels missing in the new line do not
  // keep their old wind.
  s = FtStationRec{};
  scpy_s(s.ident, sizeof s.ident, ident, 0);
  s.latitude = AirportTable.Lat[airport];
  s.longitude = AirportTable.Lon[airport];
  scpy_s(s.line, kFtLineSize, line, 0);
  for (int k = 0; k < FtTable.levelCount; ++k) {
    // Each group lies between the end of the previous level's column and its own: with level ends
    // 7 and 15 the second group is taken from columns 8 to 15. The first one starts right behind
    // the ident.
    int from = k == 0 ? identEnd : FtTable.levelEnd[k - 1] + 1;
    int to = FtTable.levelEnd[k];
    // The line ends before this level, so this and the later levels keep hasWind 0.
    if (from >= length) break;
    if (to >= length) to = length - 1;
    char group[16];
    int n = 0;
    // Blanks are skipped and at most 15 characters kept, which leaves room for the terminator.
    for (int i = from; i <= to && n < 15; ++i)
      if (line[i] != ' ') group[n++] = line[i];
    group[n] = 0;
    DecodeFdGroup(group, s, k, FtTable.level[k]);
  }
  return 1;
}

// WindsAloftTable as an FT text of one station (header and line), for PWA.
void BuildFtText(const char* ident, char* out, int size) {
  char header[kFtLineSize];
  char line[kFtLineSize];
  int levels = WindsAloftTable.count < kFtLevels ? WindsAloftTable.count : kFtLevels;
  int h = std::snprintf(header, sizeof header, "%-4s", "FT");
  int l = std::snprintf(line, sizeof line, "%-4.4s", ident);
  for (int k = 0; k < levels; ++k) {
    int level = WindsAloftTable.level[k];
    int direction = WindsAloftTable.direction[k];
    int speed = WindsAloftTable.speed[k];
    int temperature = WindsAloftTable.temperature[k];
    char group[16];
    if (speed <= 0) {
      std::snprintf(group, sizeof group, "9900");
    } else {
      // The direction is rounded to tens of degrees: 274 gives 27 and 355 gives 36. North from the
      // other side, such as 3, gives 0 and is written as 36.
      int dd = ((direction % 360) + 5) / 10;
      if (dd == 0) dd = 36;
      // The code has two digits for the speed and one step of 100, so 199 is the highest speed it
      // can carry. 250 degrees at 125 knots becomes "7525".
      if (speed > 199) speed = 199;
      if (speed >= 100) {
        dd += 50;
        speed -= 100;
      }
      std::snprintf(group, sizeof group, "%02d%02d", dd, speed);
    }
    char temp[8];
    // Mirrors DecodeFdGroup, which takes an unsigned temperature above 24000 ft as negative. A
    // positive one up there must keep its sign or it would come back negated.
    if (level > 24000 && temperature <= 0)
      std::snprintf(temp, sizeof temp, "%02d", std::abs(temperature) % 100);
    else
      std::snprintf(temp, sizeof temp, "%+03d", temperature);
    std::strncat(group, temp, sizeof group - std::strlen(group) - 1);
    // Header and line start with four characters and grow by eight per level, right-aligned. So
    // each group ends in the same column as its altitude, which is what StationLine cuts by.
    h += std::snprintf(header + h, sizeof header - static_cast<size_t>(h), "%8d", level);
    l += std::snprintf(line + l, sizeof line - static_cast<size_t>(l), "%8s", group);
    // Stops while a further eight-character field and its terminator would still fit in both
    // buffers.
    if (h >= static_cast<int>(sizeof header) - 9 || l >= static_cast<int>(sizeof line) - 9) break;
  }
  // PWA passes over lines under 64 characters.
  while (h < 64) header[h++] = ' ';
  header[h] = 0;
  while (l < 64) line[l++] = ' ';
  line[l] = 0;
  std::snprintf(out, static_cast<size_t>(size), "%s\n%s\n", header, line);
}

// True when the profile itself carries weather text; GetWindsAloft then takes the station's
// weather through RefreshWeather and leaves the wx.txt file alone.
bool MetarDataSet() { return ProfileSettings.MetarFormat >= 1 && std::strlen(ProfileSettings.MetarData) > 3; }

// The wind and temperature of FtTable station s at an altitude.
void LevelAt(const FtStationRec& s, int altitude, RouteWeatherPointRec& p) {
  int chosen = -1;
  // Relies on levels in rising order. The first level at or above the altitude is taken, or the
  // one below it when the altitude is under their midpoint: between 3000 and 6000, 4000 takes 3000
  // and 4500 takes 6000.
  for (int k = 0; k < FtTable.levelCount; ++k) {
    if (FtTable.level[k] >= altitude) {
      chosen = k;
      if (k > 0 && altitude < (FtTable.level[k - 1] + FtTable.level[k]) / 2) chosen = k - 1;
      break;
    }
  }
  if (chosen < 0) {
    // No level at or above the altitude: the highest level's wind, the surface temperature.
    chosen = FtTable.levelCount - 1;
    p.temperature = MetarReport.temperature;
    if (chosen >= 0) {
      p.direction = s.direction[chosen];
      p.speed = s.speed[chosen];
    }
    return;
  }
  p.direction = s.direction[chosen];
  p.speed = s.speed[chosen];
  p.temperature = s.hasTemperature[chosen] ? s.temperature[chosen] : MetarReport.temperature;
}

}  // namespace

// Takes a text of three direction digits and the speed, then a second field with the temperature:
// "77025|-40" is stored as 270 degrees, 125 knots, -40. Returns 1 when added and 0 when refused.
// It overwrites LineBuffer, Cursor and Token, so a caller in the middle of a line loses its place.
int AddWindsAloft(int levelFeet, const char* text) {
  if (!text || WindsAloftTable.count >= kWindsAloftLevels) return 0;
  scpy_s(LineBuffer, kLineBufferSize, text, 0);
  LineLength = static_cast<int>(std::strlen(LineBuffer));
  Cursor = 0;
  GetPipeField(0);
  char first[64];
  // Kept aside because reading the second field replaces Token.
  scpy_s(first, sizeof first, Token, 0);
  if (LineBuffer[Cursor] == 0) return 0;  // no second field
  StepOverSeparator();
  GetPipeField(0);
  if (Token[0] == 0) return 0;
  int temperature = DecimalValue(Token);
  int direction = Digits(first, 0, 3);
  if (direction < 0) return 0;
  int speed = DecimalValue(first + 3);
  if (speed > 999) return 0;  // no wind a forecast gives (the field saturates on a run of digits)
  if (direction > 360) {
    // Speeds of 100 kt and more: the direction carries 500.
    direction -= 500;
    speed += 100;
  }
  int n = WindsAloftTable.count;
  WindsAloftTable.level[n] = levelFeet;
  WindsAloftTable.direction[n] = direction;
  WindsAloftTable.speed[n] = speed;
  WindsAloftTable.temperature[n] = temperature;
  // The count is raised last, after the checks, so a refused text leaves the table as it was.
  WindsAloftTable.count = n + 1;
  return 1;
}

int FindPwaStation(const char* ident) {
  if (!ident || ident[0] == 0) return -1;
  for (int i = 0; i < FtTable.stationCount; ++i)
    if (std::strcmp(FtTable.station[i].ident, ident) == 0) return i;
  return -1;
}

int PWA(int mode, const char* text) {
  if (!text) return 0;
  int decoded = 0;
  char line[kFtLineSize];
  const char* p = text;
  while (*p) {
    const char* end = std::strchr(p, '\n');
    int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    // A line longer than the buffer is cut to 255 characters; the step to the next line still uses
    // the full length.
    int copy = n < kFtLineSize - 1 ? n : kFtLineSize - 1;
    std::memcpy(line, p, static_cast<size_t>(copy));
    line[copy] = 0;
    if (copy > 0 && line[copy - 1] == '\r') line[--copy] = 0;
    p = end ? end + 1 : p + n;
    if (copy < 64) continue;
    if (std::strncmp(line, "FT ", 3) == 0) {
      HeaderLevels(line);
      continue;
    }
    // Without a header there are no columns to cut by. The levels survive between calls, so a text
    // without its own header is decoded with the previous one.
    if (FtTable.levelCount == 0) continue;
    // An unknown airport ends the whole text; the stations before it stay in FtTable and are
    // counted in the result.
    if (!StationLine(mode, line)) break;
    ++decoded;
  }
  LogMessage("APDB-PWA()");
  return decoded;
}

int GetWindsAloft(const char* station, double latitude, double longitude, char* line, int size) {
  if (line && size > 0) line[0] = 0;
  char ident[8] = "";
  if (station && station[0] != 0) {
    scpy_s(ident, sizeof ident, station, 0);
  } else {
    int d = NearestStation(latitude, longitude, ident, sizeof ident);
    if (d < 0 || d > kNearestStationRange) return -1;
  }

  int read = 0;
  if (MetarDataSet()) {
    read = RefreshWeather(9992, ident) > 0;
  } else {
    char path[kPathSize];
    DataFolder(path, sizeof path);
    AppendBounded(path, "Metars\\wx.txt", sizeof path);
    // A stale limit of 0 hours means no limit: the file is read whatever its age.
    const int64_t written = vplat::FileLastWriteUtc(path);
    // The limit is given in hours and compared in seconds: 2 becomes 7200.
    const int64_t limit = static_cast<int64_t>(ProfileSettings.MetarStale) * 3600;
    if (written >= 0 && (ProfileSettings.MetarStale == 0 || vplat::UnixSeconds() - written <= limit))
      read = ParseWeatherFile(903, ident, path) > 0;
  }
  if (read && WindsAloftTable.count > 0) {
    // Holds two lines of at most 255 characters, their line feeds and the terminator. Being
    // static, it is shared by all calls, so calls must not overlap.
    static char text[2 * kFtLineSize + 4];
    BuildFtText(ident, text, sizeof text);
    // Mode 1 keeps the ident as written; with mode 0 a three-letter one would be stored with a "K"
    // and the search below would miss it.
    PWA(1, text);
  }
  // The search runs even when nothing was read now, so a station decoded earlier still answers.
  int index = FindPwaStation(ident);
  if (index >= 0 && line && size > 0) scpy_s(line, size, FtTable.station[index].line, 0);
  return index;
}

int NearestWeatherStation(const char* name, double latitude, double longitude) {
  const int count = RouteWeatherPoints.count;
  if (count <= 0) return -1;
  // A point of the same name wins regardless of its position; the distance decides only when no
  // name matches.
  if (name && name[0] != 0)
    for (int i = 0; i < count; ++i)
      if (std::strcmp(RouteWeatherPoints.point[i].waypoint, name) == 0) return i;
  int best = -1;
  double bestDistance = 0;
  for (int i = 0; i < count; ++i) {
    const RouteWeatherPointRec& p = RouteWeatherPoints.point[i];
    double d = GreatCircle(nullptr, latitude, longitude, p.latitude, p.longitude);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int AcquireMetars() {
  FtTable.levelCount = 0;
  FtTable.stationCount = 0;
  FtTable.header[0] = 0;
  std::memset(&RouteWeatherPoints, 0, sizeof RouteWeatherPoints);

  const int waypoints = FlightPlanWaypointCount();
  const char* destination = FlightDestinationIdent();
  for (int i = 0; i < waypoints; ++i) {
    RouteWaypointView w{};
    if (!GetFlightPlanWaypoint(i, &w)) continue;
    // Compares with the points chosen so far on this walk. While there are none, the distance
    // stays at 1e9, so a WINDGAP below that makes the waypoint a point.
    int nearest = NearestWeatherStation(w.name, w.latitude, w.longitude);
    double distance = 1e9;
    if (nearest >= 0) {
      const RouteWeatherPointRec& p = RouteWeatherPoints.point[nearest];
      distance = std::strcmp(p.waypoint, w.name) == 0
                     ? 0.0
                     : GreatCircle(nullptr, w.latitude, w.longitude, p.latitude, p.longitude);
    }
    // Airports always become points. Other waypoints need a gap of at least WINDGAP, or one beyond
    // WINDGAP_MAX while the plan has fewer waypoints than the table has places.
    const bool isPoint = w.type == 'A' || distance >= OptionSettings.WINDGAP ||
                         (OptionSettings.WINDGAP_MAX > 0 && OptionSettings.WINDGAP_MAX < distance &&
                          waypoints < kRouteWeatherPoints);
    if (!isPoint) continue;

    char fdLine[kFtLineSize];
    // Only the first waypoint asks for the station of its own name; the others pass an empty name
    // and get the nearest station.
    int ft = GetWindsAloft(i == 0 ? w.name : "", w.latitude, w.longitude, fdLine, sizeof fdLine);
    if (ft < 0) continue;
    const FtStationRec& s = FtTable.station[ft];

    int slot = RouteWeatherPoints.count;
    // With the table full the last place is written again, so it ends up holding the last point of
    // the route.
    if (slot >= kRouteWeatherPoints) slot = kRouteWeatherPoints - 1;
    else RouteWeatherPoints.count++;
    RouteWeatherPointRec& p = RouteWeatherPoints.point[slot];
    p = RouteWeatherPointRec{};
    scpy_s(p.waypoint, sizeof p.waypoint, w.name, 0);
    scpy_s(p.station, sizeof p.station, s.ident, 0);
    p.latitude = w.latitude;
    p.longitude = w.longitude;
    // Must run before the comparison, which reads the limit this call sets.
    const int age = MetarAge("metar", s.ident);  // sets CurrentStaleLimit
    if (age > CurrentStaleLimit) {
      char text[kMetarTextSize];
      GetWeatherText(1002, "metar", s.ident, text, sizeof text);
    }
    // MetarText is shared, so its report is taken only when it names this station; otherwise the
    // point's metar stays empty.
    if (std::strstr(MetarText, s.ident)) {
      scpy_s(p.metar, sizeof p.metar, MetarText, 0);
      scpy_s(MetarStation, kStationSize, s.ident, 0);
      ParseMetar(6);
    }
    p.altitude = w.altitude;
    // Comes after the METAR step, because LevelAt falls back on MetarReport.temperature when the
    // level has no temperature of its own.
    LevelAt(s, w.altitude, p);
    scpy_s(p.fdLine, sizeof p.fdLine, fdLine, 0);

    if (i == 0) scpy_s(RouteWeatherPoints.departureFdLine, kRouteTextSize, fdLine, 0);
    if (i == waypoints - 1 || (destination[0] != 0 && std::strcmp(w.name, destination) == 0))
      scpy_s(RouteWeatherPoints.destinationFdLine, kRouteTextSize, fdLine, 0);
  }
  // Two points mean a route with nothing between its ends; the second one then shows the cruise
  // altitude in place of the waypoint's own.
  if (RouteWeatherPoints.count == 2 && PlannedCruiseAltitude() >= 3000)
    RouteWeatherPoints.point[1].altitude = PlannedCruiseAltitude();
  return 0;
}

void ResetWindsAloftState() {
  // WindsAloftTable and MetarReport are not touched here.
  std::memset(&FtTable, 0, sizeof FtTable);
  std::memset(&RouteWeatherPoints, 0, sizeof RouteWeatherPoints);
}

}  // namespace vt
