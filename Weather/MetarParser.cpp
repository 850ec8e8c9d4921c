// The METAR parser: one METAR or SPECI text of MetarText decoded into MetarReport, group by group,
// in the order of the rules below; then the weather snapshots of the destination and of the
// airport where the aircraft stands, the text written back, and the two log lines.
//
// The decode reuses the shared tokenizer's Cursor and Token (64 characters of the token are
// used) and leaves them changed. Everything is bounded: 2048 characters in, 64 a group, 256 for
// the previous group, 1024 out; any byte sequence gives a result code, never a read past a buffer.
#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Weather/MetarReport.h"
#include "Weather/PendingWeather.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherSources.h"

namespace vt {

MetarReportRec MetarReport = {};
WindsAloftTableRec WindsAloftTable = {};
DestinationWeatherRec DestinationWeather = {};
LocalWeatherRec LocalWeather = {};
char MetarText[kMetarTextSize] = "";
char TafText[kMetarTextSize] = "";
char MetarStation[kStationSize] = "";
char ParsedMetarText[kParsedMetarSize] = "";
char DepartureMetarText[kParsedMetarSize] = "";
char DestinationMetarText[kParsedMetarSize] = "";
char AlternateMetarText[kParsedMetarSize] = "";
char Obscuration = ' ';
int32_t RunwayBrakingClass = 0;
int32_t ReportedBrakingClass = 0;
int32_t BrakingReportSeen = 0;
int32_t PrecipState = 2;

namespace {

constexpr int kPreviousGroupSize = 256;

// Conversion constants of the decode; every conversion truncates toward zero.
constexpr double kMpsToKnots = 1.94384449;
constexpr double kKmhToKnots = 0.533956803;
constexpr double kHundredthsToMetres = 16.09344;
constexpr double kMilesToMetres = 1609.344;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a group ends: a blank, '&' or ';' (the report's own separators) and the line-end and tab
// characters that files carry. '=' and the zero end the whole report.
inline bool IsDelimiter(char c) { return c == ' ' || c == '&' || c == ';' || c == '\t' || c == '\r' || c == '\n'; }
inline bool IsTextEnd(char c) { return c == 0 || c == '='; }

inline int CursorChar() {
  if (Cursor < 0 || Cursor >= kMetarTextSize) return 0;
  return static_cast<unsigned char>(MetarText[Cursor]);
}

// Digits from text[start], at most maxCount of them; their value in *value (0 when none).
int DigitRun(const char* text, int start, int maxCount, int* value) {
  int n = 0;
  int v = 0;
  int length = static_cast<int>(std::strlen(text));
  while (start + n < length && n < maxCount && IsDigit(text[start + n])) {
    if (v < 100000000) v = v * 10 + (text[start + n] - '0');
    ++n;
  }
  if (value) *value = v;
  return n;
}

int DigitValue(const char* text, int start, int maxCount) {
  int v = 0;
  DigitRun(text, start, maxCount, &v);
  return v;
}

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
bool EndsWithText(const char* text, const char* suffix) { return EndsWith(text, suffix) > 0; }

void ClearLayers() {
  for (int i = 0; i < kLayerSlots; ++i) {
    std::memcpy(MetarReport.layerType[i], "CLR", 4);
    MetarReport.layerBase[i] = kNoLayerBase;
    MetarReport.layerOctas[i] = 0;
  }
}

// A runway visual range group: 'R', the runway (a digit first, '/' as third, fourth or fifth
// character), then P or M, four digits, optionally V and a second value, optionally FT, and
// optionally a tendency U, D or N (also written "/U"). Runway state groups ("R24/490195",
// "R24L/CLRD70") have six characters after the '/' and are not ranges.
bool IsRunwayVisualRange(const char* g) {
  int length = static_cast<int>(std::strlen(g));
  if (length < 6 || g[0] != 'R' || !IsDigit(g[1])) return false;
  int slash = -1;
  for (int i = 2; i <= 4 && i < length; ++i)
    if (g[i] == '/') {
      slash = i;
      break;
    }
  if (slash < 0) return false;
  int i = slash + 1;
  auto value = [&]() {
    if (i < length && (g[i] == 'P' || g[i] == 'M')) ++i;
    int digits = DigitRun(g, i, 5, nullptr);
    if (digits != 4) return false;
    i += digits;
    return true;
  };
  if (!value()) return false;
  if (i < length && g[i] == 'V') {
    ++i;
    if (!value()) return false;
  }
  if (i + 1 < length && g[i] == 'F' && g[i + 1] == 'T') i += 2;
  if (i < length && g[i] == '/') ++i;
  if (i < length && (g[i] == 'U' || g[i] == 'D' || g[i] == 'N')) ++i;
  return i == length;
}

// A runway visual range in feet: 'R', a digit, '/' as third, fourth or fifth character, ending "FT".
bool IsRunwayRangeInFeet(const char* g) {
  int length = static_cast<int>(std::strlen(g));
  if (length < 5 || g[0] != 'R' || !IsDigit(g[1])) return false;
  if (g[2] != '/' && g[3] != '/' && g[4] != '/') return false;
  return EndsWithText(g, "FT");
}

// The date group: digits followed by 'Z', or six digits standing alone. Anything else is no date
// group (day and time read as 0) and is left for the group rules.
void ReadDateGroup() {
  while (IsDelimiter(static_cast<char>(CursorChar()))) ++Cursor;
  int start = Cursor;
  GetMetarToken(1);
  int digits = static_cast<int>(std::strlen(Token));
  char next = static_cast<char>(CursorChar());
  bool isDate = digits > 0 && (next == 'Z' || (digits == 6 && (IsDelimiter(next) || IsTextEnd(next))));
  if (!isDate) {
    MetarReport.day = 0;
    MetarReport.time = 0;
    Cursor = start;
    return;
  }
  int number = 0;
  DigitRun(Token, 0, 9, &number);
  MetarReport.day = number / 10000;
  MetarReport.time = number % 10000;
  if (next == 'Z') ++Cursor;
}

// The wind of a group ending "KT": "VRB" and the speed, or the direction and speed split by the
// count of leading digits, and a gust after 'G'.
void WindInKnots(const char* g) {
  int speedStart = 0;
  int speedDigits = 0;
  if (StartsWith(g, "VRB")) {
    MetarReport.windDirection = -1;
    speedStart = 3;
    speedDigits = DigitRun(g, 3, 3, &MetarReport.windSpeed);
  } else {
    int n = DigitRun(g, 0, 9, nullptr);
    int number = 0;
    DigitRun(g, 0, 9, &number);
    if (n == 4) {
      MetarReport.windDirection = DigitValue(g, 0, 2) * 10;
      MetarReport.windSpeed = DigitValue(g, 2, 2);
    } else if (n == 5) {
      MetarReport.windDirection = DigitValue(g, 0, 3);
      MetarReport.windSpeed = DigitValue(g, 3, 2);
    } else if (n == 6) {
      MetarReport.windDirection = DigitValue(g, 0, 3);
      MetarReport.windSpeed = DigitValue(g, 3, 3);
    } else {
      MetarReport.windDirection = 0;
      MetarReport.windSpeed = number;
    }
    speedStart = 0;
    speedDigits = n;
  }
  int after = speedStart + speedDigits;
  if (g[after] == 'G') MetarReport.gust = DigitValue(g, after + 1, 3);
}

// The wind of a group ending "MPS" or "KMH": direction from the first three characters, speed
// from the fourth, a gust after a 'G' in the sixth or seventh character; converted to knots.
void WindInUnits(const char* g, double toKnots) {
  if (StartsWith(g, "VRB"))
    MetarReport.windDirection = -1;
  else
    MetarReport.windDirection = DigitValue(g, 0, 3);
  int speed = 0;
  int digits = DigitRun(g, 3, 3, &speed);
  MetarReport.windSpeed = static_cast<int32_t>(speed * toKnots);
  int gustAt = -1;
  if (digits == 2 && g[5] == 'G') gustAt = 6;
  if (digits == 3 && g[6] == 'G') gustAt = 7;
  if (gustAt > 0) MetarReport.gust = static_cast<int32_t>(DigitValue(g, gustAt, 3) * toKnots);
}

// Visibility in statute miles ("10SM", "P6SM", "M1/4SM", "1/2SM" after a whole-mile group).
void VisibilityInMiles(const char* g, int* pendingWholeMiles, int* visibilityDone) {
  const char* s = g;
  bool more = false;
  if (*s == 'P') {
    more = true;
    ++s;
  } else if (*s == 'M') {
    ++s;
  }
  const char* slash = std::strchr(s, '/');
  if (slash && slash > s) {
    int numerator = IsDigit(slash[-1]) ? slash[-1] - '0' : 0;
    int denominator = DigitValue(slash, 1, 3);
    int whole = *pendingWholeMiles;
    if (denominator == 16) {
      MetarReport.visibility = static_cast<int32_t>(whole * 100 + numerator * 6.25);
      MetarReport.visibilityMetres = static_cast<int32_t>(MetarReport.visibility * kHundredthsToMetres);
      return;  // left for the later rules, visibility not done
    }
    if (denominator == 2)
      MetarReport.visibility = whole * 100 + 50;
    else if (denominator == 4)
      MetarReport.visibility = whole * 100 + numerator * 25;
    else if (denominator == 8)
      MetarReport.visibility = static_cast<int32_t>(whole * 100 + numerator * 12.5);
    else
      MetarReport.visibility = whole * 100;
    MetarReport.visibilityMetres = static_cast<int32_t>(MetarReport.visibility * kHundredthsToMetres);
  } else {
    int miles = DigitValue(s, 0, 4);
    MetarReport.visibility = miles * 100;
    MetarReport.visibilityMetres = static_cast<int32_t>((MetarReport.visibility / 100) * kMilesToMetres);
    if (more) {
      // "P6SM": more than six miles.
      MetarReport.visibility += 1;
      MetarReport.visibilityMetres = static_cast<int32_t>(MetarReport.visibility * kHundredthsToMetres);
    }
  }
  *pendingWholeMiles = 0;
  *visibilityDone = 1;
}

void TemperatureGroup(const char* g, int* temperatureDone, int* dewPointDone) {
  int i = 0;
  bool negative = false;
  if (g[0] == 'M') {
    negative = true;
    i = 1;
  }
  int t = DigitValue(g, i, 2);
  MetarReport.temperature = negative ? -t : t;
  *temperatureDone = 1;
  const char* dew = std::strchr(g, '/') + 1;
  bool dewNegative = false;
  if (*dew == 'M') {
    dewNegative = true;
    ++dew;
  }
  int d = 0;
  if (DigitRun(dew, 0, 2, &d) > 0) {
    MetarReport.dewPoint = dewNegative ? -d : d;
    *dewPointDone = 1;
  }
}

void DestinationSnapshot() {
  if (MetarStation[0] == 0 || !Equals(MetarStation, FlightDestinationIdent())) return;
  if (DestinationWeather.kind == 'C') return;  // entered by hand
  DestinationWeather.visibilityMetres = MetarReport.visibilityMetres < 0 ? 0 : MetarReport.visibilityMetres;
  DestinationWeather.windSpeed = MetarReport.windSpeed;
  DestinationWeather.ceiling = CeilingFeet();
  DestinationWeather.volcanicAsh = Obscuration == 'V' ? 1 : 0;
  DestinationWeather.precipitation = MetarReport.precipitation[0];
  DestinationWeather.intensity = MetarReport.intensity[0];
  DestinationWeather.temperature = MetarReport.temperature;
  scpy_s(DestinationWeather.station, kStationSize, MetarStation, 0);
  UpdateRunwayCondition();
  DestinationWeather.distance = DistanceToStation(MetarStation);
  int hazard = 2;
  for (int i = 0; i < kLayerSlots; ++i)
    if (Equals(MetarReport.layerType[i], "CB")) hazard = 3;
  if (ReportedBrakingClass > 2) hazard = 4;
  if (DestinationWeather.volcanicAsh) hazard = 5;
  DestinationWeather.hazardClass = hazard;
}

// The braking class that the precipitation state and the report's intensity give: none dry,
// rain good to medium, snow medium to poor, freezing precipitation poor.
int BrakingClassFromPrecipitation() {
  char p = MetarReport.precipitation[0];
  char i = MetarReport.intensity[0];
  bool heavy = i == 'H' || i == 'S';
  bool light = i == 'L' || i == 'V';
  if (p == 'F') return 5;
  if (PrecipState == 8 || p == 'S' || p == 'H') return heavy ? 5 : (light ? 3 : 4);
  if (PrecipState == 4 || p == 'R') return heavy ? 3 : (light ? 1 : 2);
  return 0;
}

void LocalSnapshot() {
  if (MetarStation[0] == 0 || !Equals(MetarStation, AircraftAirportIdent())) return;
  LocalWeather.visibilityMetres = MetarReport.visibilityMetres;
  LocalWeather.firstLayerBase = FirstKnownLayerBase();
  LocalWeather.windSpeed = MetarReport.windSpeed;
  LocalWeather.precipitation = MetarReport.precipitation[0];
  LocalWeather.intensity = MetarReport.intensity[0];
  LocalWeather.temperature = MetarReport.temperature;
  LocalWeather.dewPoint = MetarReport.dewPoint;
  scpy_s(LocalWeather.station, kStationSize, MetarStation, 0);
  LocalWeather.valid = 1;
  for (int i = 0; i < kLayerSlots; ++i)
    if (Equals(MetarReport.layerType[i], "CB")) RaiseDepartureHold(DepartureHoldLevel + 1);
  ReadPrecipState();
  if (OptionSettings.SNOWTAR_INFLUENCES_BRAKING != 0 && BrakingReportSeen)
    RunwayBrakingClass = ReportedBrakingClass;
  else
    RunwayBrakingClass = BrakingClassFromPrecipitation();
}

void CopyForFlightAirport(const char* ident, char* copy) {
  if (ident[0] == 0 || !Equals(MetarStation, ident)) return;
  if (std::strlen(copy) < 5) scpy_s(copy, kParsedMetarSize, ParsedMetarText, 0);
}

// The decode proper (steps 2 to 6): 1, or -1 for a station group of the wrong length.
int DecodeMetar() {
  ResetMetarReport();
  Cursor = 0;

  // Head: "METAR"/"SPECI" and a correction mark may stand before the station.
  while (true) {
    while (IsDelimiter(static_cast<char>(CursorChar()))) ++Cursor;
    GetMetarToken(0);
    if (Equals(Token, "METAR") || Equals(Token, "SPECI") || Equals(Token, "COR") || Equals(Token, "CCA") ||
        Equals(Token, "CCB") || Equals(Token, "CCC"))
      continue;
    break;
  }
  int stationLength = static_cast<int>(std::strlen(Token));
  if (stationLength < 3 || stationLength > 4) return -1;
  scpy_s(MetarReport.station, kStationSize, Token, 0);

  ReadDateGroup();

  int inMain = 1;
  int windDone = 0, sectorDone = 0, visibilityDone = 0, temperatureDone = 0, dewPointDone = 0;
  int altimeterDone = 0;
  int slot = 0;
  int pendingMetres = -1;  // a four-digit group waiting to be the visibility (-1: none)
  int pendingWholeMiles = 0;
  char previous[kPreviousGroupSize] = "";
  char g[kMetarGroupSize + 1];

  while (!IsTextEnd(static_cast<char>(CursorChar()))) {
    if (IsDelimiter(static_cast<char>(CursorChar()))) {
      ++Cursor;
      continue;  // empty groups are passed over
    }
    GetMetarToken(0);
    std::memcpy(g, Token, kMetarGroupSize);
    g[kMetarGroupSize] = 0;
    int length = static_cast<int>(std::strlen(g));
    if (length == 0) {
      ++Cursor;  // a delimiter GetMetarToken does not know; never stand still
      continue;
    }

    do {
      // 1. Remarks, trends and forecasts end the main part.
      if (Contains(g, "RMK") || Contains(g, "BECMG") || Contains(g, "INTER") || Contains(g, "TEMPO") ||
          Equals(g, "NOSIG")) {
        inMain = 0;
        break;
      }
      const char* fm = std::strstr(g, "FM");
      if (fm && fm[2] != 0 && (IsDigit(fm[2]) || fm[2] == '.' || fm[2] == '-')) {
        inMain = 0;
        break;
      }
      // 2. and 3.
      if (g[0] == '/') break;
      if (Equals(g, "AUTO") || Equals(g, "COR") || Equals(g, "CCA") || Equals(g, "CCB") || Equals(g, "CCC") ||
          Equals(g, "METAR") || Equals(g, "SPECI"))
        break;
      if (!inMain) break;

      // 4. Wind in knots.
      if (!windDone && length >= 7 && EndsWithText(g, "KT")) {
        WindInKnots(g);
        windDone = 1;
        break;
      }
      // 5. Wind in metres per second or km/h; runway state groups of eight or more characters.
      if (length >= 8) {
        if (!windDone && EndsWithText(g, "MPS")) {
          WindInUnits(g, kMpsToKnots);
          windDone = 1;
          break;
        }
        if (!windDone && EndsWithText(g, "KMH")) {
          WindInUnits(g, kKmhToKnots);
          windDone = 1;
          break;
        }
        if (IsDigit(g[0]) && !EndsWithText(g, "KT")) {
          RunwayBrakingGroup(g);
          break;
        }
      }
      // 6. Variable wind sector "dddVddd" (taken before or after the wind group).
      if (!sectorDone && length == 7 && g[3] == 'V' && DigitRun(g, 0, 3, nullptr) == 3 &&
          DigitRun(g, 4, 3, nullptr) == 3) {
        MetarReport.variableFrom = DigitValue(g, 0, 3);
        MetarReport.variableTo = DigitValue(g, 4, 3);
        sectorDone = 1;
        break;
      }
      // 7. Visibility.
      if (!visibilityDone) {
        if (IsRunwayRangeInFeet(g) || IsRunwayVisualRange(g) ||
            (g[length - 1] == 'N' && NoDigits(g) < 0)) {
          visibilityDone = 1;
          break;
        }
        if (Equals(g, "CAVOK")) {
          MetarReport.visibility = 2000;
          MetarReport.visibilityMetres = 9999;
          ClearLayers();
          visibilityDone = 1;
          break;
        }
        if (length == 4 && AllDigits(g) > 0) pendingMetres = DigitValue(g, 0, 4);
        if (length == 1 && IsDigit(g[0])) pendingWholeMiles = g[0] - '0';
        // The bare "SM" (no visibility at all, as the writer gives it) ends in "SM" too: 0 miles.
        if (EndsWithText(g, "SM") || Equals(g, "SM")) {
          VisibilityInMiles(g, &pendingWholeMiles, &visibilityDone);
          if (visibilityDone) break;
        } else if (IsDigit(g[0]) && (EndsWithText(g, "NE") || EndsWithText(g, "NDV"))) {
          SetMetricVisibility(DigitValue(g, 0, 5));
          visibilityDone = 1;
          break;
        }
      }
      // 8. Present weather.
      if (StartsWith(g, "RF")) break;
      if ((length > 2 && (g[0] == '-' || g[0] == '+')) ||
          ((length == 2 || length == 4 || length == 6 || length == 8) && NoDigits(g) > 0)) {
        int accepted = -1;
        if (slot < kWeatherSlots) {
          accepted = ParseMetarGroup(g, slot);
          ++slot;
        }
        if (accepted == 1) break;
      }
      // 9. Clouds and runway state groups.
      if (Equals(g, "VV///") || Equals(g, "NSC")) break;
      if (length == 5 && StartsWith(g, "VV") && AllDigits(g + 2) > 0) {
        CloudGroup(g);
        if (MetarReport.layerCount < kMaxCountedLayers) ++MetarReport.layerCount;
        break;
      }
      if (Equals(g, "SKC") || Equals(g, "CLR") || Equals(g, "NCD")) {
        ClearLayers();
        break;
      }
      if (IsRunwayVisualRange(g) ||
          (length >= 6 && length <= 9 && g[0] == 'R' && (g[3] == '/' || g[4] == '/')))
        break;
      if (length > 5 && (StartsWith(g, "SKC") || StartsWith(g, "FEW") || StartsWith(g, "SCT") ||
                         StartsWith(g, "BKN") || StartsWith(g, "OVC"))) {
        CloudGroup(g);
        if (MetarReport.layerCount < kMaxCountedLayers) ++MetarReport.layerCount;
        break;
      }
      if (length > 5 && g[0] == 'R') {
        RunwayBrakingGroup(g);
        break;
      }
      // 10. Temperature and dew point.
      if (!temperatureDone && length >= 5 && length <= 7 &&
          ((g[0] == 'M' && g[3] == '/') || (IsDigit(g[0]) && g[2] == '/'))) {
        TemperatureGroup(g, &temperatureDone, &dewPointDone);
        break;
      }
      // 11. Altimeter.
      if (!altimeterDone && length == 5 && (g[0] == 'A' || g[0] == 'Q') && AllDigits(g + 1) > 0) {
        int value = DigitValue(g, 1, 4);
        if (g[0] == 'A') {
          MetarReport.altimeter = value;
        } else {
          MetarReport.pressureHpa = value;
          MetarReport.altimeter = static_cast<int32_t>(value * 29.92 / 1013.25 * 100);
          MetarReport.metricPressure = 1;
        }
        int done = 1;
        if (!temperatureDone) {
          // A temperature group without its dew point ("M05/") just before the pressure.
          int n = SignedNumberLength(previous, 1);
          if (n == 0) {
            done = 0;
          } else if (n > 0) {
            if (previous[n] == '/') {
              MetarReport.temperature = DigitValue(previous, 0, n);
              temperatureDone = 1;
            } else {
              done = 0;
            }
          } else {
            MetarReport.temperature = -DigitValue(previous, 1, -n - 1);
            temperatureDone = 1;
          }
        }
        if (done) altimeterDone = 1;
        break;
      }
      // 12. Any other group: a four-digit visibility held so far is the metric visibility.
      if (!altimeterDone && pendingMetres >= 0) {
        SetMetricVisibility(pendingMetres);
        pendingMetres = -1;
        visibilityDone = 1;
      }
    } while (false);

    // 13.
    std::memcpy(previous, g, static_cast<size_t>(length) + 1);
  }

  if (!temperatureDone) MetarReport.temperature = 15;
  if (!dewPointDone) MetarReport.dewPoint = MetarReport.temperature / 2;
  return 1;
}

}  // namespace

void ResetMetarReport() {
  int32_t day = MetarReport.day;
  int32_t extra[kLayerSlots];
  std::memcpy(extra, MetarReport.layerExtra, sizeof extra);
  MetarReport = MetarReportRec{};
  MetarReport.day = day;
  std::memcpy(MetarReport.layerExtra, extra, sizeof extra);
  MetarReport.visibility = 5000;
  MetarReport.visibilityMetres = 9999;
  ClearLayers();
  MetarReport.temperature = 15;
  MetarReport.dewPoint = 7;
  MetarReport.altimeter = 2992;
  MetarReport.pressureHpa = 1013;
  std::memset(MetarReport.turbulence, ' ', kLayerSlots);
  std::memset(MetarReport.windShear, ' ', kLayerSlots);
  std::memset(MetarReport.precipitation, ' ', kWeatherSlots);
  std::memset(MetarReport.intensity, ' ', kWeatherSlots);
  std::memset(MetarReport.icing, ' ', kLayerSlots);
  Obscuration = ' ';
  RunwayBrakingClass = 0;
  ReportedBrakingClass = 0;
  BrakingReportSeen = 0;
}

int GetMetarToken(int digitsOnly) {
  std::memset(Token, 0, kMetarGroupSize + 1);
  if (Cursor < 0 || Cursor >= kMetarTextSize) return 0;
  int n = 0;
  while (Cursor < kMetarTextSize - 1) {
    char c = MetarText[Cursor];
    if (IsTextEnd(c) || IsDelimiter(c)) break;
    if (digitsOnly && !IsDigit(c)) break;
    if (n < kMetarGroupSize) {
      unsigned char u = static_cast<unsigned char>(c);
      Token[n++] = (u < 0x20 || u > 0x7F) ? '%' : c;
    } else if (digitsOnly) {
      break;
    }
    ++Cursor;  // an over-long group runs on to its delimiter
  }
  return n;
}

int NumberAt(const char* text, int start, int* intOut, double* doubleOut) {
  if (!text) return -1;
  int length = static_cast<int>(std::strlen(text));
  if (start < 0 || start > length) return 0;
  char collected[32];
  int n = 0;
  int i = start;
  while (i < length) {
    char c = text[i];
    if (!(IsDigit(c) || c == '.' || c == '-')) break;
    if (n < 31) collected[n++] = c;
    ++i;
  }
  int count = i - start;
  if (i >= length) return count;  // the run reached the end of the text: nothing is written
  collected[n] = 0;
  if (intOut) {
    int v = 0;
    std::sscanf(collected, "%d", &v);
    *intOut = v;
  }
  if (doubleOut) {
    double v = 0;
    std::sscanf(collected, "%lf", &v);
    *doubleOut = v;
  }
  return count;
}

int SignedNumberLength(const char* text, int allowM) {
  if (!text || text[0] == 0) return 0;
  bool sign = text[0] == '-' || (allowM == 1 && text[0] == 'M');
  int i = sign ? 1 : 0;
  int digits = 0;
  while (text[i + digits] != 0 && IsDigit(text[i + digits])) ++digits;
  if (!sign) return digits;
  if (digits == 0) return 0;
  return -(digits + 1);
}

int NoDigits(const char* text) {
  if (!text) return 1;
  for (; *text; ++text)
    if (IsDigit(*text)) return -1;
  return 1;
}

int AllDigits(const char* text) {
  if (!text) return 1;
  for (; *text; ++text)
    if (!IsDigit(*text)) return -1;
  return 1;
}

int IsDigitAt(const char* text) { return (text && IsDigit(text[0])) ? 1 : 0; }

int EndsWith(const char* text, const char* suffix) {
  if (!text || !suffix) return -1;
  size_t t = std::strlen(text);
  size_t s = std::strlen(suffix);
  if (t < s) return -1;
  if (std::strcmp(text + t - s, suffix) == 0) return static_cast<int>(t - s);
  return 0;
}

void SetMetricVisibility(int metres) {
  MetarReport.visibilityMetres = metres;
  MetarReport.visibility = static_cast<int32_t>(metres * 3.280839895013123 / 5280 * 100);
  MetarReport.metricVisibility = 1;
}

int CeilingFeet() {
  int count = MetarReport.layerCount;
  if (count > kLayerSlots) count = kLayerSlots;
  for (int i = 0; i < count; ++i)
    if (MetarReport.layerOctas[i] > 4 && MetarReport.layerBase[i] != kUnknownLayerBase) return MetarReport.layerBase[i];
  return kNoLayerBase;
}

int FirstKnownLayerBase() {
  for (int i = 0; i < kLayerSlots; ++i)
    if (MetarReport.layerBase[i] != kUnknownLayerBase) return MetarReport.layerBase[i];
  return kNoLayerBase;
}

void CloudGroup(const char* group) {
  if (!group) return;
  int index = MetarReport.layerCount;
  if (index < 0) index = 0;
  if (index > kLayerSlots - 1) index = kLayerSlots - 1;
  char* type = MetarReport.layerType[index];
  if (group[0] == 'V' && group[1] == 'V' && DigitRun(group, 2, 3, nullptr) == 3) {
    MetarReport.layerOctas[index] = 8;
    std::memcpy(type, "NN", 3);
    MetarReport.layerBase[index] = DigitValue(group, 2, 3) * 100;
    return;
  }
  int octas = 0;
  if (StartsWith(group, "FEW")) octas = 2;
  else if (StartsWith(group, "SCT")) octas = 4;
  else if (StartsWith(group, "BKN")) octas = 6;
  else if (StartsWith(group, "OVC")) octas = 8;
  MetarReport.layerOctas[index] = octas;
  // Automatic stations write "///" for a height they could not measure: unknown, not 0 ft.
  if (std::strncmp(group + 3, "///", 3) == 0)
    MetarReport.layerBase[index] = kUnknownLayerBase;
  else
    MetarReport.layerBase[index] = std::strlen(group) >= 4 ? DigitValue(group, 3, 3) * 100 : 0;
  std::memcpy(type, "NN", 3);
  size_t length = std::strlen(group);
  if (length >= 8) {
    if (group[6] == 'C' && group[7] == 'B') std::memcpy(type, "CB", 3);
    else if (group[6] == 'S' && group[7] == 'T') std::memcpy(type, "ST", 3);
    else if (group[6] == 'T' && group[7] == 'C') std::memcpy(type, "CU", 3);  // TCU: towering cumulus
  }
}

int ParseMetar(int sourceCode) {
  MetarText[kMetarTextSize - 1] = 0;
  size_t length = std::strlen(MetarText);
  if (std::strchr(MetarText, '@') != nullptr && length > 200) return PFSXM(sourceCode);
  if (length < 5) {
    // No report (a bare station ident stands for "nothing answered"): an empty record, never
    // the previous station's weather.
    ResetMetarReport();
    return -2;
  }
  int result = DecodeMetar();
  if (result != 1) return result;

  DestinationSnapshot();
  LocalSnapshot();

  BuildMetarText();
  CopyForFlightAirport(FlightDepartureIdent(), DepartureMetarText);
  CopyForFlightAirport(FlightDestinationIdent(), DestinationMetarText);
  CopyForFlightAirport(FlightAlternateIdent(), AlternateMetarText);

  if (OptionSettings.DISABLE_LOG_WX == 0) {
    const char* name = MetarStation;
    if (MetarStation[0] != 0) {
      if (Equals(MetarStation, FlightDepartureIdent())) name = "SRC";
      if (Equals(MetarStation, FlightDestinationIdent())) name = "DST";
      if (Equals(MetarStation, FlightAlternateIdent())) name = "ALT";
    }
    LogFormat("METAR (%d, %s): [%s]", sourceCode, name, MetarText);
    LogFormat("Parsed as: [%s]", ParsedMetarText);
  }
  return 1;
}

int PFSXM(int sourceCode) {
  // The surface part of the simulator's observation: every "&..." extension dropped up to the
  // end of its group, and everything from the upper levels' "@@@" on.
  static char surface[kMetarTextSize];
  MetarText[kMetarTextSize - 1] = 0;
  int out = 0;
  bool inExtension = false;
  for (int i = 0; MetarText[i] != 0 && out < kMetarTextSize - 1; ++i) {
    char c = MetarText[i];
    if (c == '@') break;
    if (c == '&') {
      inExtension = true;
      continue;
    }
    if (inExtension) {
      if (c != ' ') continue;
      inExtension = false;
    }
    surface[out++] = c;
  }
  while (out > 0 && surface[out - 1] == ' ') --out;
  surface[out] = 0;
  std::memcpy(MetarText, surface, static_cast<size_t>(out) + 1);
  return ParseMetar(sourceCode);
}

int ParseFsuipcWeather(const unsigned char* area, int sourceCode) {
  if (!area) return -2;
  char ident[5];
  std::memcpy(ident, area + kFsuipcWeatherIdentOffset, 4);
  ident[4] = 0;
  for (int i = 3; i >= 0 && ident[i] == ' '; --i) ident[i] = 0;
  constexpr int kTextRoom = kFsuipcWeatherAreaSize - kFsuipcWeatherTextOffset;
  int n = 0;
  while (n < kTextRoom - 1 && area[kFsuipcWeatherTextOffset + n] != 0) {
    MetarText[n] = static_cast<char>(area[kFsuipcWeatherTextOffset + n]);
    ++n;
  }
  MetarText[n] = 0;
  if (ident[0] != 0 && MetarStation[0] == 0) scpy_s(MetarStation, kStationSize, ident, 0);
  return ParseMetar(sourceCode);
}

void ResetMetarParserState() {
  MetarReport = MetarReportRec{};
  ResetMetarReport();
  MetarReport.day = 0;
  WindsAloftTable = WindsAloftTableRec{};
  DestinationWeather = DestinationWeatherRec{};
  LocalWeather = LocalWeatherRec{};
  MetarText[0] = 0;
  TafText[0] = 0;
  MetarStation[0] = 0;
  ParsedMetarText[0] = 0;
  DepartureMetarText[0] = 0;
  DestinationMetarText[0] = 0;
  AlternateMetarText[0] = 0;
  PrecipState = 2;
}

}  // namespace vt
