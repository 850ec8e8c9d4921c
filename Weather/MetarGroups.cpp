// The group decoders of the METAR parser: present-weather groups ("-SHSN", "+TSRA", "BR") into a
// weather slot of MetarReport, and runway state groups into the braking classes.
#include <cstring>

#include "Weather/MetarReport.h"

namespace vt {

namespace {

// Turns single METAR groups into letters and classes in the shared weather state. ParseMetarGroup
// takes off the sign, looks up the rest two letters at a time in the code table and writes what
// each pair gives, then applies the rules for thunderstorms and freezing rain. RunwayBrakingGroup
// works from the end of its group and sets the braking class. DecodeMetar calls both, after
// ResetMetarReport has set the starting values.
enum Category { kQualifier = 0, kDescriptor = 1, kPrecipitation = 2, kObscuration = 3, kOther = 4 };

struct WeatherCode {
  // Two letters and the closing zero, which the strcmp calls in ParseMetarGroup need.
  char code[3];
  Category category;
  char precipitation;
  char intensity;
  char obscuration;
};

// The present-weather codes in table order, with the letters each one writes.
constexpr WeatherCode kWeatherCodes[] = {
    {"VC", kQualifier, ' ', ' ', ' '},
    {"MI", kDescriptor, ' ', ' ', ' '},     {"PR", kDescriptor, ' ', ' ', ' '},
    {"BC", kDescriptor, ' ', ' ', ' '},     {"DR", kDescriptor, ' ', ' ', ' '},
    {"BL", kDescriptor, ' ', 'H', ' '},     {"SH", kDescriptor, 'R', 'L', ' '},
    {"TS", kDescriptor, ' ', 'H', ' '},     {"FZ", kDescriptor, ' ', ' ', ' '},
    {"DZ", kPrecipitation, 'R', 'V', ' '},  {"RA", kPrecipitation, 'R', 'M', ' '},
    {"SN", kPrecipitation, 'S', 'M', ' '},  {"SG", kPrecipitation, 'S', 'L', ' '},
    {"IC", kPrecipitation, 'F', 'M', ' '},  {"PL", kPrecipitation, 'H', 'M', ' '},
    {"GR", kPrecipitation, 'H', 'M', ' '},  {"GS", kPrecipitation, 'H', 'V', ' '},
    {"UP", kPrecipitation, ' ', ' ', ' '},
    {"BR", kObscuration, 'R', 'V', 'M'},    {"FG", kObscuration, ' ', ' ', 'F'},
    {"FU", kObscuration, ' ', ' ', 'S'},    {"VA", kObscuration, ' ', ' ', 'V'},
    {"DU", kObscuration, ' ', ' ', 'D'},    {"SA", kObscuration, ' ', ' ', 'N'},
    {"HZ", kObscuration, ' ', ' ', 'H'},    {"PY", kObscuration, ' ', ' ', ' '},
    {"PO", kOther, ' ', ' ', 'D'},          {"SQ", kOther, ' ', ' ', ' '},
    {"FC", kOther, ' ', ' ', ' '},          {"SS", kOther, ' ', 'H', 'N'},
    {"DS", kOther, ' ', 'H', 'D'},
};

const WeatherCode* FindWeatherCode(const char* pair) {
  for (const WeatherCode& w : kWeatherCodes)
    if (w.code[0] == pair[0] && w.code[1] == pair[1]) return &w;
  return nullptr;
}

}  // namespace

// Returns 1 when every pair is known, otherwise -1, on which DecodeMetar tries the group against
// its later rules. DecodeMetar uses up the slot either way.
int ParseMetarGroup(const char* group, int slot) {
  if (!group || slot < 0 || slot >= kWeatherSlots) return -1;
  char sign = 0;
  if (group[0] == '+' || group[0] == '-') sign = *group++;
  size_t length = std::strlen(group);
  if (length > 63) length = 63;
  if (length != 2 && length != 4 && length != 6 && length != 8) return -1;

  // The group's code of each category; a later code of the same category replaces an earlier one.
  const WeatherCode* byCategory[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  for (size_t i = 0; i < length; i += 2) {
    const WeatherCode* w = FindWeatherCode(group + i);
    if (!w) return -1;  // letters written for earlier pairs stay
    // The category is the index here, so byCategory needs one place for each Category value.
    byCategory[w->category] = w;
    MetarReport.precipitation[slot] = w->precipitation;
    MetarReport.intensity[slot] = w->intensity;
    Obscuration = w->obscuration;
    // The sign outranks the table and is applied at each pair: in "-SHSN", SH writes R and L, then
    // SN writes S and M, and the sign turns M into L.
    if (sign == '+') MetarReport.intensity[slot] = 'H';
    if (sign == '-') MetarReport.intensity[slot] = 'L';
  }
  const WeatherCode* descriptor = byCategory[kDescriptor];
  const WeatherCode* precipitation = byCategory[kPrecipitation];
  // Runs after the loop so that it outranks both the later pairs and the sign: "-TSRA" still ends
  // as R with intensity H.
  if (descriptor && std::strcmp(descriptor->code, "TS") == 0) {
    MetarReport.precipitation[slot] = 'R';
    MetarReport.intensity[slot] = 'H';
    std::memcpy(MetarReport.layerType[0], "CB", 3);
  }
  if (precipitation && std::strcmp(precipitation->code, "RA") == 0 && descriptor &&
      std::strcmp(descriptor->code, "FZ") == 0)
    MetarReport.precipitation[slot] = 'F';
  return 1;
}

// A higher class means worse braking. Groups with no usable ending, such as "//", change nothing,
// and the class in force is returned.
int RunwayBrakingGroup(const char* group) {
  if (!group) return RunwayBrakingClass;
  int length = static_cast<int>(std::strlen(group));
  if (length < 2) return RunwayBrakingClass;
  char d1 = group[length - 2];
  char d2 = group[length - 1];
  // The sixth character from the end: in "R24/490195" it is the 4 after the slash, so the ending
  // 95 gives class 1; a 0 there would give class 0.
  char deposit = length >= 6 ? group[length - 6] : 0;
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  int value = -1;
  // Endings from 90 up are codes and must be caught before the coefficients below, where 29 gives
  // class 4 and 35 gives class 3.
  if (d1 == '9') {
    if (d2 == '2') value = 4;
    else if (d2 == '3') value = 3;
    else if (d2 == '4') value = 2;
    else if (d2 == '5') value = deposit == '0' ? 0 : 1;
    else value = 5;
  } else if (isDigit(d2)) {
    // A friction coefficient in hundredths.
    if (d1 == '0' || d1 == '1') value = 5;
    else if (d1 == '2') value = d2 >= '6' ? 4 : 5;
    else if (d1 == '3') value = d2 >= '6' ? 2 : 3;
    else value = deposit == '0' ? 0 : 1;
  }
  // The class is kept twice because LocalSnapshot may replace RunwayBrakingClass with one derived
  // from precipitation. With several groups, the last usable one counts.
  if (value >= 0) {
    RunwayBrakingClass = value;
    ReportedBrakingClass = value;
    BrakingReportSeen = 1;
  }
  return RunwayBrakingClass;
}

}  // namespace vt
