// The FSUIPC weather areas: 1024 bytes as the simulator leaves them (the input, cut or padded
// with zeros), decoded as the report of the station in the area.
#include <cstring>

#include "Weather/MetarReport.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(fsuipc_weather) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetMetarParserState();
  unsigned char area[vt::kFsuipcWeatherAreaSize] = {};
  std::memcpy(area, data, size < sizeof area ? size : sizeof area);
  vt::ParseFsuipcWeather(area, 3);
  return 0;
}
