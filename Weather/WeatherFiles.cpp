// Weather data files: one station's METAR, TAF and upper winds out of a file of any of the six
// layouts (Weather/WeatherFiles.h), the newest file of a folder, the station list stations.cfg
// and the time-stamp templates of "iso_wx.dat".
#include "Weather/WeatherFiles.h"

#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/WeatherSources.h"

namespace vt {

// Reads one station's weather out of a text file and leaves it in shared globals: the report in
// MetarText, the forecast in TafText, the winds in WindsAloftTable. RefreshWeather resolves the
// configured file and calls ReadWeatherSource, which tries the cache first, then ParseWeatherFile,
// and hands the texts to ApplyMetar. ParseWeatherFile recognises the layout while it scans, stops
// at the station's first line and reads on from there for forecast and winds. Everything works on
// file-wide buffers, so a second read overwrites the first one's results.
char WeatherDataFile[260] = "";
WeatherFileStampRec WeatherFileStamp = {0, 0};
char WindsSourceText[kWindsSourceSize] = "";
int32_t WeatherFileLayout = kLayoutUnknown;

namespace {

// WindsFromGroups pairs these with the wind groups by position, so their order matters and their
// number must match its limit of 9.
constexpr int kDefaultLevels[9] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
constexpr int kWindsTextLimit = 1024;  // winds texts of the plain layouts are read below this length

// The XML layout's upper-level elements and their altitudes.
struct UpperLevelTag {
  const char* open;
  const char* close;
  int feet;
};
constexpr UpperLevelTag kUpperLevelTags[] = {
    {"<upr925>", "</upr925>", 3000},   {"<upr850>", "</upr850>", 5000},   {"<upr700>", "</upr700>", 10000},
    {"<upr500>", "</upr500>", 18000},  {"<upr400>", "</upr400>", 24000},  {"<upr300>", "</upr300>", 30000},
    {"<upr250>", "</upr250>", 34000},  {"<upr200>", "</upr200>", 39000},  {"<upr150>", "</upr150>", 44000},
};

// The one line buffer of ParseWeatherFile. Each read overwrites it, so text needed later has to be
// copied out first.
char Line[kWeatherLineSize + 1];
// The station of the last data file that could be opened. StampWeatherTemplate prefers it to
// RequestedStation.
char StampStation[kStationSize] = "";
int MissingFileLogged = 0;

void StripLineEnd(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = 0;
}

// Copies text[from, to) into out (bounded); to < 0 means to the end.
void CopyRange(char* out, int size, const char* text, int from, int to) {
  int length = static_cast<int>(std::strlen(text));
  // A start beyond the end is pulled back to it and gives an empty text. The double-colon parser
  // relies on this when it steps two characters past a colon that ends the line.
  if (from > length) from = length;
  if (to < 0 || to > length) to = length;
  int n = to - from;
  if (n < 0) n = 0;
  if (n > size - 1) n = size - 1;
  std::memcpy(out, text + from, static_cast<size_t>(n));
  out[n] = 0;
}

// The -1 for "not found" can go straight to CopyRange as its end, where it means the rest of the
// text. A start beyond the end also gives -1.
int IndexOf(const char* text, char c, int from) {
  int length = static_cast<int>(std::strlen(text));
  for (int i = from; i < length; ++i)
    if (text[i] == c) return i;
  return -1;
}

bool IsIdentChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The tests run in order and the first match wins, so a line holding both "~" and "::" is taken as
// the tilde layout. Unknown is not final: ParseWeatherFile asks again with each following line
// until one matches.
int RecogniseLayout(const char* line, const char* path) {
  if (std::strncmp(line, "[METAR]", 7) == 0) return kLayoutSectioned;
  if (std::strncmp(line, "<?xml", 5) == 0) return kLayoutXml;
  if (std::strstr(line, "Opus")) return kLayoutOpus;
  if (std::strchr(line, '~')) return kLayoutTilde;
  if (std::strstr(line, "::")) return kLayoutDoubleColon;
  (void)path;
  return kLayoutUnknown;
}

// The text between open and close in line (bounded), 1 when open was found.
int TagText(const char* line, const char* open, const char* close, char* out, int size) {
  const char* a = std::strstr(line, open);
  if (!a) return 0;
  a += std::strlen(open);
  const char* b = std::strstr(a, close);
  // Without the closing tag on the same line, the rest of the line is taken.
  int n = b ? static_cast<int>(b - a) : static_cast<int>(std::strlen(a));
  if (n > size - 1) n = size - 1;
  std::memcpy(out, a, static_cast<size_t>(n));
  out[n] = 0;
  return 1;
}

// Winds of the double-colon and plain layouts: blank-separated groups "dddss/tt", one per
// default level in order.
void WindsFromGroups(const char* text) {
  char group[64];
  int level = 0;
  int i = 0;
  int length = static_cast<int>(std::strlen(text));
  while (i < length && level < 9) {
    while (i < length && text[i] == ' ') ++i;
    int start = i;
    while (i < length && text[i] != ' ') ++i;
    // Only trailing blanks were left, so there is no further group.
    if (i == start) break;
    CopyRange(group, sizeof group, text, start, i);
    AddWindsAloft(kDefaultLevels[level], group);
    ++level;
  }
}

// Winds of the tilde layout: groups of five fields (altitude in metres, direction, speed,
// temperature, one more), separated by commas, blanks, slashes or semicolons.
void WindsFromTildeGroups(const char* text) {
  double fields[5];
  int count = 0;
  // Far below the levels that occur, so the first group always passes the spacing test.
  int previousLevel = -100000;
  int i = 0;
  int length = static_cast<int>(std::strlen(text));
  auto separator = [](char c) { return c == ',' || c == ' ' || c == ';' || c == '/' || c == '|'; };
  while (i < length && WindsAloftTable.count < kWindsAloftLevels) {
    while (i < length && separator(text[i])) ++i;
    int start = i;
    while (i < length && !separator(text[i])) ++i;
    if (i == start) break;
    char field[32];
    CopyRange(field, sizeof field, text, start, i);
    fields[count++] = FractionValue(field);
    // A group is complete only with its fifth field; fields left over at the end of the text are
    // dropped.
    if (count < 5) continue;
    // Reset before the spacing test below, so that a skipped group does not shift the fields of
    // the next one.
    count = 0;
    // Metres to feet, rounded to whole thousands (a remainder of 500 and above rounds up).
    double metres = fields[0];
    ClampDouble(&metres, -1.0e6, 1.0e6);  // a height no level has: held so the rounding stays defined
    int feet = TruncatedInt(metres * 3.280839895013123 + 0.5);
    // Example: 3000 m is 9842.5 ft, held as 9843; 9843 / 1000 is 9 and the remainder 843 rounds
    // up, giving level 10000.
    int level = (feet / 1000 + (feet % 1000 >= 500 ? 1 : 0)) * 1000;
    // With a planned cruise above 26000 ft, a level less than 2000 ft from the last one kept is
    // skipped, which leaves room in the limited table for the higher levels. The distance is
    // measured from the last level stored, not the last one read.
    if (PlannedCruiseAltitude() > 26000 && level - previousLevel < 2000 && previousLevel - level < 2000) continue;
    int n = WindsAloftTable.count;
    WindsAloftTable.level[n] = level;
    WindsAloftTable.direction[n] = TruncatedInt(fields[1]);
    WindsAloftTable.speed[n] = TruncatedInt(fields[2]);
    // The half is added away from zero, so -10.6 becomes -11 and 10.6 becomes 11.
    WindsAloftTable.temperature[n] = TruncatedInt(fields[3] < 0 ? fields[3] - 0.5 : fields[3] + 0.5);
    WindsAloftTable.count = n + 1;
    previousLevel = level;
  }
}

// The flag stays set until ResetWeatherFilesState, so later failures are silent, even for another
// path.
void LogMissingFileOnce(const char* path) {
  if (MissingFileLogged) return;
  MissingFileLogged = 1;
  LogFormat("Weather data file %s could not be opened: simulator weather is used for the rest of the run.",
            path);
}

struct NewestSearch {
  char name[260];
};

// "Newest" goes by name, not by file date: the name that sorts last in strcmp order wins. This
// suits names with a leading year, month and day, while "wx9.txt" beats "wx10.txt". Folders and
// names starting with a dot are passed over.
int VisitNewest(const vplat::FolderEntry& entry, void* context) {
  auto* search = static_cast<NewestSearch*>(context);
  if (entry.isFolder || entry.name[0] == '.') return 1;
  if (search->name[0] == 0 || std::strcmp(entry.name, search->name) > 0)
    std::snprintf(search->name, sizeof search->name, "%s", entry.name);
  return 1;
}

}  // namespace

const char* ResolvedWeatherDataFile() {
  // Format 2 copies the setting on every call, so a changed path takes effect at once. Format 1
  // searches the folder only while no file is known; ReadWeatherSource repeats the search at each
  // read of the folder.
  if (ProfileSettings.MetarFormat == 2) {
    scpy_s(WeatherDataFile, sizeof WeatherDataFile, ProfileSettings.MetarData, 0);
  } else if (ProfileSettings.MetarFormat == 1 && WeatherDataFile[0] == 0) {
    FindNewestWeatherFile(ProfileSettings.MetarData);
  }
  return WeatherDataFile;
}

int RefreshWeather(int targetCode, const char* station) {
  const char* dataFile = ResolvedWeatherDataFile();
  // The result is also kept in LastRefreshResult for code that did not make the call.
  LastRefreshResult = ReadWeatherSource(targetCode, station, dataFile, ProfileSettings.MetarData);
  return LastRefreshResult;
}

// The data file argument serves only the length check; the text is read from sourcePath, a folder
// with format 1 and a file otherwise. Each path adds its own offset to targetCode (40000 cache,
// 50000 folder, 60000 file, 70000 handing over), so the code passed on tells which path was taken.
int ReadWeatherSource(int targetCode, const char* station, const char* dataFile, const char* sourcePath) {
  if (!station || !dataFile || !sourcePath) return -1;
  if (ProfileSettings.MetarFormat < 1) return -1;
  if (ProfileSettings.MetarSource == 1 && std::strlen(dataFile) < 9) return -1;
  if (std::strlen(station) < 3) return -1;
  const bool cached = IsGaugeLibrary();  // the administrator reads the source without the cache

  if (cached) {
    int c = CheckCachedMetar(kTargetFiles, station);
    if (c == -2) return -2;
    // A cache hit still has to be parsed, because MetarReport and the other parsed values may
    // belong to another station. The station name is set before the parser runs.
    if (c == 2) {
      scpy_s(MetarStation, kStationSize, station, 0);
      ParseMetar(targetCode + 40000);
      return 2;
    }
  }

  int result = -1;
  if (ProfileSettings.MetarFormat == 1) {
    if (FindNewestWeatherFile(sourcePath) == 1) result = ParseWeatherFile(targetCode + 50000, station, WeatherDataFile);
  } else {
    result = ParseWeatherFile(targetCode + 60000, station, sourcePath);
  }

  if (cached && MetarText[0] != 0) ApplyMetar(targetCode + 70000, kTargetFiles, station, MetarText, TafText);
  return result;
}

int FindNewestWeatherFile(const char* folder) {
  if (!folder || folder[0] == 0) return -1;
  // The backslash is added to a copy, so the caller's folder text stays as it is.
  char base[260];
  scpy_s(base, sizeof base, folder, 0);
  AddTrailingBackslash(base, sizeof base);
  NewestSearch search{};
  if (vplat::FolderList(base, "*.*", VisitNewest, &search) < 0 || search.name[0] == 0) return -1;
  char path[260];
  if (vplat::PathJoin(path, sizeof path, base, search.name) != 1) return -1;
  // Written only on success: a failed search keeps the file found earlier.
  scpy_s(WeatherDataFile, sizeof WeatherDataFile, path, 0);
  return 1;
}

// Looks without reading or parsing. In folder mode it runs its own search and does not store the
// name found there, though with METARSOURCE 1 the length check may resolve WeatherDataFile.
int LocalWeatherSourceExists() {
  const ProfileSettingsRec& p = ProfileSettings;
  if (p.MetarFormat < 1) return 0;
  if (p.MetarSource == 1 && std::strlen(ResolvedWeatherDataFile()) < 9) return 0;
  if (p.MetarFormat != 1) return vplat::FileExists(p.MetarData) ? 1 : 0;
  if (p.MetarData[0] == 0) return 0;
  char base[260];
  scpy_s(base, sizeof base, p.MetarData, 0);
  AddTrailingBackslash(base, sizeof base);
  NewestSearch search{};
  return vplat::FolderList(base, "*.*", VisitNewest, &search) >= 0 && search.name[0] != 0 ? 1 : 0;
}

int ParseWeatherFile(int targetCode, const char* station, const char* path) {
  if (!station || !path) return -1;
  GetFileDateTime(path, &WeatherFileStamp.date, &WeatherFileStamp.time);
  // Cleared before the file is opened, so that after a failed open or an unlisted station no text
  // of the previous station is left.
  WindsSourceText[0] = 0;
  MetarText[0] = 0;
  TafText[0] = 0;
  ReadFile file(path);
  if (!file.file) {
    // No data file: simulator weather for the rest of the run.
    ProfileSettings.MetarSource = 0;
    LogMissingFileOnce(path);
    return -1;
  }
  scpy_s(StampStation, kStationSize, station, 0);

  const int n = static_cast<int>(std::strlen(station));
  if (n < 2 || n > 5) {
    LogFormat("Peculiar ICAO noticed in FM() = %s", station);
    return -2;  // an ident of this length never matches
  }

  int layout = kLayoutUnknown;
  const bool isoTemplate = std::strstr(path, "iso_wx.dat") != nullptr;
  // These two names fix the layout before the first line is read, and station lines without "::"
  // are then ignored. Other files are judged by their content.
  if (isoTemplate || std::strstr(path, "current_wx_snapshot.txt")) layout = kLayoutDoubleColon;

  int found = 0;
  char raw[kMetarTextSize];
  while (vplat::FileReadLine(file.file, Line, sizeof Line) >= 0) {
    StripLineEnd(Line);
    if (std::strlen(Line) < 2) continue;
    if (layout == kLayoutUnknown) layout = RecogniseLayout(Line, path);
    const char* candidate = Line;
    if (layout == kLayoutXml) {
      // In an XML file only lines with a <raw_text> element can name a station; the length check
      // skips lines too long for the report buffer.
      if (!std::strstr(Line, "<raw_text>") || std::strlen(Line) > kMetarTextSize) continue;
      TagText(Line, "<raw_text>", "</raw_text>", raw, sizeof raw);
      candidate = raw;
    }
    if (std::strncmp(candidate, station, static_cast<size_t>(n)) != 0) continue;
    // The first n characters matched, so index n is at most the terminating zero. The second
    // character is read only when the first is not that zero.
    const char s1 = candidate[n];
    const char s2 = s1 ? candidate[n + 1] : 0;
    const bool doubleColon = s1 == ':' && s2 == ':';
    if (layout == kLayoutDoubleColon && !doubleColon) continue;
    // For the request "EGL" the line "EGLL 121850Z" matches three characters, but the next one is
    // "L", so it belongs to another station.
    if (!doubleColon && IsIdentChar(s1)) continue;  // a longer ident that begins with this one

    char metar[kMetarTextSize];
    if (doubleColon) {
      // Example with "KJFK::AB::CD::EF:" and n = 4: the METAR runs from 6 to the colon at 8, the
      // TAF from 10 to 12, the winds from 14 to 16. A single colon already ends a field. A missing
      // field ends the chain and leaves the later texts empty.
      int metarEnd = IndexOf(candidate, ':', n + 2);
      CopyRange(metar, sizeof metar, candidate, n + 2, metarEnd);
      if (metarEnd >= 0) {
        int tafStart = metarEnd + 2;
        int tafEnd = IndexOf(candidate, ':', tafStart);
        CopyRange(TafText, kMetarTextSize, candidate, tafStart, tafEnd);
        if (tafEnd >= 0) {
          int windsStart = tafEnd + 2;
          int windsEnd = IndexOf(candidate, ':', windsStart);
          CopyRange(WindsSourceText, kWindsSourceSize, candidate, windsStart, windsEnd);
        }
      }
    } else {
      scpy_s(metar, sizeof metar, candidate, 0);
      // The winds are saved before the zero is written over the tilde. After that the semicolon in
      // front of the tilde, the end mark of the report, is cut off as well.
      if (char* tilde = std::strchr(metar, '~')) {
        scpy_s(WindsSourceText, kWindsSourceSize, tilde + 1, 0);
        *tilde = 0;
      }
      if (char* semicolon = std::strchr(metar, ';')) *semicolon = 0;
    }
    TrimBlanks(metar);
    // Only a marker: the XML winds stand in later lines, and a non-empty WindsSourceText is what
    // lets the winds step below run.
    if (layout == kLayoutXml) scpy_s(WindsSourceText, kWindsSourceSize, "REX", 0);
    found = 1;

    // In the other layouts the text still begins with the ident, so this is a double-colon line
    // with a blank METAR field. It counts as not found.
    if (metar[0] == 0) {
      scpy_s(MetarText, kMetarTextSize, Line, 0);
      WeatherFileLayout = layout == kLayoutUnknown ? kLayoutPlain : layout;
      return -2;
    }
    // Copied before the loops below reuse Line, to which candidate may point. The station is set
    // before ParseMetar runs.
    scpy_s(MetarText, kMetarTextSize, metar, 0);
    scpy_s(MetarStation, kStationSize, station, 0);
    ParseMetar(targetCode);

    // The TAF.
    bool tableEnded = false;
    if (layout == kLayoutOpus) {
      char wanted[16];
      std::snprintf(wanted, sizeof wanted, "TAF %s", station);
      // Reading goes on from the station's line, so a forecast that stands earlier in the file is
      // not found. The search runs to the end of the file if need be.
      while (vplat::FileReadLine(file.file, Line, sizeof Line) >= 0) {
        StripLineEnd(Line);
        if (std::strstr(Line, wanted)) {
          scpy_s(TafText, kMetarTextSize, Line, 0);
          break;
        }
      }
    } else if (layout == kLayoutXml) {
      while (vplat::FileReadLine(file.file, Line, sizeof Line) >= 0) {
        StripLineEnd(Line);
        // The upper levels begin here, so this station has no forecast. The line is used up, which
        // loses nothing: kUpperLevelTags has no entry for it.
        if (std::strstr(Line, "<upr1000>")) break;
        if (std::strstr(Line, "</Table>")) {
          // The end of this station's table has been read. Without the flag the winds loop would
          // read on into the next station's table and take its levels.
          tableEnded = true;
          break;
        }
        if (std::strstr(Line, "<taf>") && std::strlen(Line) <= kMetarTextSize) {
          TagText(Line, "<taf>", "</taf>", TafText, kMetarTextSize);
          break;
        }
      }
    }

    // The winds aloft.
    if (WindsSourceText[0] != 0) {
      // Emptied first, because the readers below append to the table.
      WindsAloftTable.count = 0;
      if (layout == kLayoutXml) {
        while (!tableEnded && vplat::FileReadLine(file.file, Line, sizeof Line) >= 0) {
          StripLineEnd(Line);
          if (std::strstr(Line, "</Table>")) break;
          // One level is taken per line: the first tag that matches ends the search.
          for (const UpperLevelTag& tag : kUpperLevelTags) {
            char text[128];
            if (TagText(Line, tag.open, tag.close, text, sizeof text)) {
              AddWindsAloft(tag.feet, text);
              break;
            }
          }
        }
      } else if (std::strlen(WindsSourceText) < kWindsTextLimit) {
        if (layout == kLayoutTilde)
          WindsFromTildeGroups(WindsSourceText);
        else
          WindsFromGroups(WindsSourceText);
      }
    }
    // The first matching line of the station settles it; later lines for the same station are not
    // read.
    break;
  }
  file.Close();
  WeatherFileLayout = layout == kLayoutUnknown ? kLayoutPlain : layout;
  // Done on the finished texts, before ReadWeatherSource passes them to ApplyMetar. For a station
  // not found both texts are empty and nothing is replaced.
  if (isoTemplate) {
    StampWeatherTemplate(MetarText, kMetarTextSize);
    StampWeatherTemplate(TafText, kMetarTextSize);
  }
  return found ? 1 : -2;
}

int NearestStation(double latitude, double longitude, char* ident, int size) {
  if (ident && size > 0) ident[0] = 0;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "stations.cfg");
  ReadFile file(path);
  if (!file.file) return -1;
  // Negative means no station yet. Distances are compared with their fractions, and only the
  // result is cut to whole miles.
  double best = -1;
  while (ReadLine(file.file, 255) >= 0) {
    // Lines starting with a semicolon are comments.
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    GetTokenN(4 | 1, 8);
    char name[8];
    // Token is overwritten by the next GetTokenN, so the ident is copied out before the
    // coordinates are read.
    scpy_s(name, sizeof name, Token, 0);
    TrimBlanks(name);
    int length = static_cast<int>(std::strlen(name));
    if (length < 1 || length > 5) continue;
    StepOverSeparator();
    GetTokenN(4, 32);
    double lat = FractionValue(Token);
    StepOverSeparator();
    GetTokenN(4, 32);
    double lon = FractionValue(Token);
    double d = GreatCircle(nullptr, latitude, longitude, lat, lon);
    if (best < 0 || d < best) {
      best = d;
      if (ident && size > 0) scpy_s(ident, size, name, 0);
    }
  }
  return best < 0 ? -1 : static_cast<int>(best);
}

// Both replacements have exactly the length of their placeholder, so the text is overwritten in
// place and never grows. Day 5, 14:07 gives "051407Z"; a validity from day 5 to day 6 at hour 12
// gives "0512/0612".
void StampWeatherTemplate(char* text, int size) {
  if (!text || size <= 0) return;
  const char* station = StampStation[0] ? StampStation : RequestedStation;
  int day = 0, hour = 0, minute = 0, fromDay = 0, toDay = 0, fromHour = 0;
  GetWeatherStampTimes(station, &day, &hour, &minute, &fromDay, &toDay, &fromHour);
  if (char* issue = std::strstr(text, "012345Z")) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02dZ", day, hour, minute);
    // A value of more than two digits would make the stamp longer; the placeholder is then left as
    // it is.
    if (std::strlen(stamp) == 7) std::memcpy(issue, stamp, 7);
  }
  if (char* validity = std::strstr(text, "0200/0300")) {
    char period[16];
    std::snprintf(period, sizeof period, "%02d%02d/%02d%02d", fromDay, fromHour, toDay, fromHour);
    if (std::strlen(period) == 9) std::memcpy(validity, period, 9);
  }
}

void ResetWeatherFilesState() {
  WeatherDataFile[0] = 0;
  WeatherFileStamp = {0, 0};
  WindsSourceText[0] = 0;
  WeatherFileLayout = kLayoutUnknown;
  StampStation[0] = 0;
  MissingFileLogged = 0;
}

}  // namespace vt
