// MetarReport written back as a METAR-like text (ParsedMetarText), for the log, the device pages
// and the dispatch release.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Weather/MetarReport.h"

namespace vt {

namespace {

// Appends printf-style text, never past the end of the output.
struct TextOut {
  char* text;
  int size;
  int length;
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

void TextOut::Add(const char* format, ...) {
  if (length >= size - 1) return;
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text + length, static_cast<size_t>(size - length), format, args);
  va_end(args);
  if (n < 0) return;
  length += n;
  if (length > size - 1) length = size - 1;
}

// The fraction of a mile written after the whole miles, by the hundredths r (1 .. 99): "1/10" up
// to 10, "1/5" for 11 to 19, "1/4" 21 to 29, "2/5" 31 to 39, "1/2" 41 to 49, "3/5" 51 to 59,
// "7/10" 61 to 69, "3/4" 71 to 79, "4/5" 81 to 89, "9/10" above 90. A whole tenth is written as
// the fraction it equals (30, which has none of its own, as "1/4"), so that half a mile is
// written "1/2" and not left out.
const char* MileFraction(int r) {
  if (r <= 0) return "";
  if (r <= 10) return "1/10";
  if (r <= 20) return "1/5";
  if (r <= 30) return "1/4";
  if (r <= 40) return "2/5";
  if (r <= 50) return "1/2";
  if (r <= 60) return "3/5";
  if (r <= 70) return "7/10";
  if (r < 80) return "3/4";
  if (r < 90) return "4/5";
  return "9/10";
}

const char* CoverText(int octas) {
  if (octas <= 2) return "FEW";
  if (octas <= 4) return "SCT";
  if (octas <= 7) return "BKN";
  return "OVC";
}

bool HasPirep(int layer) {
  auto set = [](char c) { return c != ' ' && c != 0; };
  return set(MetarReport.turbulence[layer]) || set(MetarReport.windShear[layer]) || set(MetarReport.icing[layer]);
}

}  // namespace

int BuildMetarText() {
  TextOut out{ParsedMetarText, kParsedMetarSize, 0};
  ParsedMetarText[0] = 0;
  const MetarReportRec& r = MetarReport;

  char wind[32];
  if (r.windDirection < 0) {
    if (r.gust > 0)
      std::snprintf(wind, sizeof wind, "VRB%02dG%02dKT", r.windSpeed, r.gust);
    else
      std::snprintf(wind, sizeof wind, "VRB%02dKT", r.windSpeed);
  } else if (r.gust > 0) {
    std::snprintf(wind, sizeof wind, "%03d%02dG%02dKT", r.windDirection, r.windSpeed, r.gust);
  } else {
    std::snprintf(wind, sizeof wind, "%03d%02dKT", r.windDirection, r.windSpeed);
  }

  // Whole miles from a tenth of a mile on ("0 3/4"), the fraction alone below it ("1/10"), and
  // nothing for no visibility at all: the bare "SM" reads back as 0.
  char visibility[32] = "";
  const int whole = r.visibility / 100;
  const int remainder = r.visibility % 100;
  const char* fraction = (whole < 5 && remainder > 0) ? MileFraction(remainder) : "";
  if (r.visibility >= 10)
    std::snprintf(visibility, sizeof visibility, "%d%s%s", whole, fraction[0] ? " " : "", fraction);
  else
    std::snprintf(visibility, sizeof visibility, "%s", fraction);

  const char* station = MetarStation[0] != 0 ? MetarStation : r.station;
  out.Add("%s %02d%04d %s %sSM ", station, r.day, r.time, wind, visibility);

  const char* word = "";
  switch (r.precipitation[0]) {
    case 'F': word = "IC "; break;
    case 'H': word = "GR "; break;
    case 'R': word = "RA "; break;
    case 'S': word = "SN "; break;
    default: break;
  }
  // The sign of the first weather group, also without a precipitation word ("+FC" writes "+").
  const char i = r.intensity[0];
  const char* sign = (i == 'H' || i == 'S') ? "+" : (i == 'L' || i == 'V') ? "-" : "";
  if (sign[0] != 0 && word[0] == 0)
    out.Add("%s ", sign);
  else if (word[0] != 0)
    out.Add("%s%s", sign, word);

  int count = r.layerCount;
  if (count > kLayerSlots) count = kLayerSlots;
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(r.layerType[i], "CLR") == 0) {
      out.Add("CLR ");
      continue;
    }
    char type[9];
    std::memcpy(type, r.layerType[i], 8);
    type[8] = 0;
    if (std::strcmp(type, "NN") == 0) type[0] = 0;
    if (r.layerBase[i] == kUnknownLayerBase)
      out.Add("%s///%s ", CoverText(r.layerOctas[i]), type);
    else
      out.Add("%s%03d%s ", CoverText(r.layerOctas[i]), r.layerBase[i] / 100, type);
  }

  out.Add("%s%02d/%s%02d", r.temperature < 0 ? "M" : "", std::abs(r.temperature), r.dewPoint < 0 ? "M" : "",
          std::abs(r.dewPoint));
  out.Add(" A%d", r.altimeter);

  int last = -1;
  for (int i = 0; i < count; ++i)
    if (HasPirep(i)) last = i;
  if (last >= 0) {
    char words[128];
    PirepText(words, sizeof words, last);
    out.Add(" RMK @%d:%s", r.layerBase[last], words);
  }
  return out.length;
}

}  // namespace vt
