// The METAR parser: a report decoded, written back as text, and the text decoded again; the words
// the device pages and the release take from the record are made too.
#include <cstring>

#include "Foundation/Tokenizer.h"
#include "Weather/MetarReport.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(metar) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetMetarParserState();
  size_t n = size < vt::kMetarTextSize - 1 ? size : vt::kMetarTextSize - 1;
  std::memcpy(vt::MetarText, data, n);
  vt::MetarText[n] = 0;
  vt::ParseMetar(1);
  char words[256];
  for (int i = 0; i < vt::kLayerSlots; ++i) {
    vt::PirepText(words, sizeof words, i);
    vt::CloudLayerText(words, sizeof words, i);
  }
  for (int i = 0; i < vt::kWeatherSlots; ++i) vt::PrecipText(words, sizeof words, i);
  vt::DirectionName(vt::MetarReport.windDirection);
  vt::CeilingFeet();
  vt::BuildMetarText();
  vt::scpy(vt::MetarText, vt::kMetarTextSize, vt::ParsedMetarText);
  vt::ParseMetar(2);
  return 0;
}
