// Weather data files: the METAR, TAF and upper winds of one station read from one file, or the
// newest file of a folder, written by the product's weather download or an outside weather
// program; the layout is recognised from the file itself. Also the station list
// Config\stations.cfg and the time-stamp templates of "iso_wx.dat".
//
// Layouts, recognised on the first lines until one matches:
//   1. sectioned: a line starting "[METAR]"; the station lines follow, "ICAO METAR...";
//   2. XML export ("REX"): a line starting "<?xml"; the METAR is the text of a <raw_text> element,
//      the TAF of a <taf> element, the winds of the <upr925> .. <upr150> elements up to </Table>;
//   3. a line containing "Opus": "ICAO METAR..." lines, the TAF on a later line with "TAF ICAO";
//   4. tilde ("FSGRW"): a line containing "~": "ICAO METAR...;~winds" where the winds are
//      groups of altitude (metres), direction, speed, temperature and one more field;
//   5. double colon: a line containing "::" (or a path with "current_wx_snapshot.txt" or
//      "iso_wx.dat"): "ICAO::METAR::TAF::WINDS:";
//   6. plain: each line a station ident followed by its METAR ("ICAO 121853Z ...").
#pragma once
#include <cstdint>

namespace vt {

constexpr int kWindsSourceSize = 65536;  // 65535 characters
constexpr int kWeatherLineSize = 4096;   // lines of a data file

enum WeatherLayout : int32_t {
  kLayoutUnknown = 0,
  kLayoutSectioned = 1,
  kLayoutXml = 2,
  kLayoutOpus = 3,
  kLayoutTilde = 4,
  kLayoutDoubleColon = 5,
  kLayoutPlain = 6,
};

// The resolved data file: METARDATA itself with METARFORMAT 2, the newest file of the folder
// METARDATA with METARFORMAT 1.
extern char WeatherDataFile[260];
// Last-write date (YYYYMMDD) and time (HHMMSS) of the last data file read.
struct WeatherFileStampRec {
  int32_t date;
  int32_t time;
};
extern WeatherFileStampRec WeatherFileStamp;
// The upper-wind data of the station last read (or the layout's name), and the layout of the file.
extern char WindsSourceText[kWindsSourceSize];
extern int32_t WeatherFileLayout;

// The resolved data file, resolving it first when it is still empty. Never null.
const char* ResolvedWeatherDataFile();
// Reads the configured data source for the station. The result of ReadWeatherSource.
int RefreshWeather(int targetCode, const char* station);
// 2 served from the cache, 1 found, -1 not configured or file missing, -2 station not in the file
// (or a cached report too short).
int ReadWeatherSource(int targetCode, const char* station, const char* dataFile, const char* sourcePath);
// 1 and WeatherDataFile = folder + the plain file whose name sorts last; -1 when none.
int FindNewestWeatherFile(const char* folder);
// 1 when the configured weather data source could answer a request, by ReadWeatherSource's rules:
// METARFORMAT set, a report path of 9 characters at least where METARSOURCE is 1, and a file to
// read (the source folder holds one with METARFORMAT 1, the source file exists otherwise); else 0.
int LocalWeatherSourceExists();
// 1 found, -2 not found, -1 file not opened (METARSOURCE then falls back to the simulator).
int ParseWeatherFile(int targetCode, const char* station, const char* path);
// Distance in NM to the nearest station of Config\stations.cfg (ties keep the first) with its
// ident in out (at most 5 characters); -1 when the file is missing or holds none.
int NearestStation(double latitude, double longitude, char* ident, int size);
// Replaces the first "012345Z" by the current zulu day, hour and minute and the first
// "0200/0300" by the validity period, in place (text of at most size bytes).
void StampWeatherTemplate(char* text, int size);

// Resets the data file state for tests.
void ResetWeatherFilesState();

}  // namespace vt
