// The decoded weather of one station and the shared weather texts.
//
// Decoded weather passes through module-wide records: a weather source puts the text to decode into
// MetarText and its station into MetarStation, ParseMetar decodes it into MetarReport, and the
// hazard, runway, icing, release, planning and device-page code read MetarReport right after.
// Every parse overwrites the whole record, so a caller that needs two stations parses them one
// after the other. BuildMetarText writes the record back as text (ParsedMetarText).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMetarTextSize = 2048;   // MetarText, TafText
constexpr int kParsedMetarSize = 1024; // ParsedMetarText and its airport copies
constexpr int kStationSize = 8;        // station idents
constexpr int kMetarGroupSize = 64;    // one group of a report (characters of Token used)
constexpr int kLayerSlots = 8;         // cloud layers (7 counted, the eighth overwritten)
constexpr int kWeatherSlots = 8;       // present-weather groups
constexpr int kNoLayerBase = 60000;    // layer base meaning "no layer"
constexpr int kUnknownLayerBase = -1;  // layer base of a "///" height (automatic stations)
constexpr int kMaxCountedLayers = 7;

// One decoded report. Saved into and restored from the flight-state file field by field, in this
// order; the fixed-width fields keep the record the same on both targets.
struct MetarReportRec {
  char station[kStationSize];   // station code from the report
  int32_t day;                  // day of month (kept by a parse that stops early)
  int32_t time;                 // HHMM UTC
  int32_t windDirection;        // degrees true; -1 = variable (VRB)
  int32_t windSpeed;            // knots
  int32_t gust;                 // knots, 0 = none
  int32_t variableFrom;         // degrees, start of a variable-direction sector
  int32_t variableTo;           // degrees, end of the sector
  int32_t visibility;           // hundredths of a statute mile
  int32_t visibilityMetres;     // metres
  int32_t metricVisibility;     // 1 when the visibility was reported in metres
  int32_t layerCount;           // cloud layers counted, 0..7
  int32_t layerExtra[kLayerSlots];  // per-layer value kept with the record (no parser sets it)
  int32_t layerOctas[kLayerSlots];  // cover in eighths: FEW 2, SCT 4, BKN 6, OVC 8, VV 8, else 0
  int32_t layerBase[kLayerSlots];   // base in feet; 60000 = no layer, -1 = height not reported
  int32_t temperature;          // degrees Celsius (15 when the report has none)
  char layerType[kLayerSlots][8];   // "CLR", "NN" (no type), "CB", "ST", "CU", "CI"
  int32_t dewPoint;             // degrees Celsius (temperature / 2 when the report has none)
  int32_t altimeter;            // hundredths of an inch of mercury
  int32_t pressureHpa;          // hectopascals, only from a Q group
  int32_t metricPressure;       // 1 when the pressure was reported in hPa
  char turbulence[kLayerSlots]; // per layer: 'M' moderate, 'H' heavy, 'S' severe, ' ' none
  char windShear[kLayerSlots];  // per layer: 'I' wind shear, 'M' moderate, 'S' severe, ' '
  char precipitation[kWeatherSlots];  // per weather group: 'R' rain, 'S' snow, 'F' freezing,
                                      // 'H' hail or ice pellets, 'N' none, ' '
  char intensity[kWeatherSlots];  // per weather group: 'V' very light, 'L', 'M', 'H', 'S' severe
  char icing[kLayerSlots];        // per layer: 'L' light, 'M' moderate, 'S' severe, ' '
};
static_assert(sizeof(MetarReportRec) == 272, "MetarReportRec is saved field by field: keep its layout");

// The winds aloft of the station last read (saved with the flight state right after MetarReport).
constexpr int kWindsAloftLevels = 128;
struct WindsAloftTableRec {
  int32_t count;                          // at most 128
  int32_t direction[kWindsAloftLevels];   // degrees
  int32_t speed[kWindsAloftLevels];       // knots
  int32_t level[kWindsAloftLevels];       // feet
  int32_t temperature[kWindsAloftLevels]; // degrees Celsius
};
static_assert(sizeof(WindsAloftTableRec) == 4 + 4 * 4 * kWindsAloftLevels, "WindsAloftTableRec layout");

// What the parse leaves for the runway-condition code about the destination.
struct DestinationWeatherRec {
  char kind;                  // 'C' = entered by hand: the parse leaves the record alone
  int32_t visibilityMetres;   // not below 0
  int32_t windSpeed;          // knots
  int32_t ceiling;            // feet (CeilingFeet)
  int32_t volcanicAsh;        // 1 when the obscuration is volcanic ash
  char precipitation;         // slot 0 letters
  char intensity;
  int32_t temperature;        // degrees Celsius
  char station[kStationSize];
  int32_t hazardClass;        // 2 plain, 3 CB layer, 4 reported braking worse than 2, 5 ash
  int32_t distance;           // NM from the aircraft to the station
};

// What the parse leaves about the airport where the aircraft is.
struct LocalWeatherRec {
  int32_t valid;              // 1 once a report of the airport was decoded
  int32_t visibilityMetres;
  int32_t firstLayerBase;     // feet: the first known base of the report (60000 when none)
  int32_t windSpeed;          // knots
  char precipitation;         // slot 0 letters
  char intensity;
  int32_t temperature;
  int32_t dewPoint;
  char station[kStationSize];
};

extern MetarReportRec MetarReport;
extern WindsAloftTableRec WindsAloftTable;
extern DestinationWeatherRec DestinationWeather;
extern LocalWeatherRec LocalWeather;

extern char MetarText[kMetarTextSize];   // the text to decode; the last answer of any request
extern char TafText[kMetarTextSize];     // the TAF of the last answer (fetched, never decoded)
extern char MetarStation[kStationSize];  // the station whose text is decoded (set by the caller)
extern char ParsedMetarText[kParsedMetarSize];  // MetarReport written back as text
// The first decoded report of each airport of the flight, written back as text; filled only
// while they hold fewer than 5 characters (the caller empties them for a new flight).
extern char DepartureMetarText[kParsedMetarSize];
extern char DestinationMetarText[kParsedMetarSize];
extern char AlternateMetarText[kParsedMetarSize];
// One obscuration letter for the whole report: 'M' mist, 'F' fog, 'S' smoke, 'V' volcanic ash,
// 'D' dust, 'N' sand, 'H' haze, ' '.
extern char Obscuration;
// Runway braking class 0 dry and good, 1 good, 2 medium to good, 3 medium, 4 medium to poor,
// 5 poor: the class in use and the class last reported by a runway state group.
extern int32_t RunwayBrakingClass;
extern int32_t ReportedBrakingClass;
extern int32_t BrakingReportSeen;  // 1 once the report held a runway state group
// The simulator's precipitation state as ReadPrecipState last read it (2 none, 4 rain, 8 snow).
extern int32_t PrecipState;

// ---- the parser ---------------------------------------------------------------------------
// Decodes MetarText into MetarReport. 1 after a decode; -2 when the text is shorter than 5
// characters; -1 when the station group is not 3 or 4 characters long. On -1 and -2 the record
// is reset, so no earlier station's weather stays behind under another station. A text that
// holds '@' and is longer than 200 characters is the simulator's observation: PFSXM decodes it.
// A '=' ends the report. `sourceCode` only names the caller in the log line.
int ParseMetar(int sourceCode);
// The simulator's observation (its METAR dialect: extension groups joined by '&', upper levels
// after "@@@"): drops the extensions and the upper levels and decodes the surface report.
int PFSXM(int sourceCode);
// Reads the next group of MetarText from the shared Cursor into the shared Token (at most 64
// characters; a byte outside 0x20..0x7F becomes '%'); stops at a blank, '&', ';' or the end, or,
// with digitsOnly, at the first non-digit. The cursor stays on the delimiter. Returns the length.
int GetMetarToken(int digitsOnly);
// Counts the characters from `start` that are digits, '.' or '-' (at most 31 are collected);
// when a character of another kind ends the run the number is written to the outputs (either
// may be null); a run that reaches the end writes nothing. Returns the count; -1 without text.
int NumberAt(const char* text, int start, int* intOut, double* doubleOut);
// Length of the signed number at the start of a text: a leading '-' (or 'M' with allowM 1) is a
// sign; a signed number gives minus its length (sign included), a sign alone 0, else the length.
int SignedNumberLength(const char* text, int allowM);
int NoDigits(const char* text);   // 1 when the text holds no digit, else -1
int AllDigits(const char* text);  // 1 when every character is a digit (empty included), else -1
int IsDigitAt(const char* text);  // 1 when the first character is a digit, else 0
// -1 when the text is shorter than the suffix; where the suffix begins when the text ends with
// it; else 0 (so a text equal to the suffix gives 0).
int EndsWith(const char* text, const char* suffix);
void SetMetricVisibility(int metres);
// Base of the first counted layer of more than 4 octas whose base is known, else 60000.
int CeilingFeet();
// The first layer base that is known (not kUnknownLayerBase), over all slots; 60000 when none.
int FirstKnownLayerBase();
void CloudGroup(const char* group);  // fills the layer at index layerCount
// Resets MetarReport, Obscuration and the braking classes to their values before a parse.
void ResetMetarReport();

// ---- groups, words and text ---------------------------------------------------------------
// One present-weather group into weather slot `slot` (0..7): 1 taken, -1 not.
int ParseMetarGroup(const char* group, int slot);
// A runway state group: sets both braking classes and returns the class in use.
int RunwayBrakingGroup(const char* group);
// One winds-aloft entry ("dddss/tt" style field pair) at levelFeet into WindsAloftTable.
// Returns 1 when an entry was added, 0 when not.
int AddWindsAloft(int levelFeet, const char* text);
// Writes MetarReport as text into ParsedMetarText; returns its length.
int BuildMetarText();
// The words of one layer's pilot reports and of one weather slot's precipitation.
void PirepText(char* out, int size, int layer);
void PrecipText(char* out, int size, int slot);
// The cloud-layer words of one counted layer for the device pages ("BROKEN 3000FT CB"), empty
// beyond the counted layers.
void CloudLayerText(char* out, int size, int layer);
// The sixteen-point compass name of a direction in degrees ("N", "NNE" ... "NNW").
const char* DirectionName(double degrees);
// Reads the simulator's precipitation state into PrecipState (from the report when the
// simulator gives none) and returns it.
int ReadPrecipState();
// The ambient icing class for the de-icing: 0 while a holdover runs or with no precipitation,
// below 0 by the outside temperature above 6 degrees C, else 1 .. 4 by the precipitation.
int AmbientIcingClass();

// Decodes one FSUIPC weather area (1024 bytes) into MetarText and MetarReport: the station ident
// in bytes 8..11 and the report text, zero-terminated, from byte 16 on. Returns ParseMetar's
// result, or -2 when the area holds no text.
constexpr int kFsuipcWeatherAreaSize = 1024;
constexpr int kFsuipcWeatherIdentOffset = 8;
constexpr int kFsuipcWeatherTextOffset = 16;
int ParseFsuipcWeather(const unsigned char* area, int sourceCode);

// Resets the parser's records and texts for tests.
void ResetMetarParserState();

}  // namespace vt
