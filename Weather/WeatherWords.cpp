// The short weather words the device pages and the release show: pilot reports of a layer, the
// precipitation of a weather slot, a cloud layer, compass directions; and the simulator's
// precipitation state.
#include <cstdio>
#include <cstring>

#include "Foundation/MonitorValues.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/MetarReport.h"

namespace vt {

namespace {

// Turns the letter codes and numbers of MetarReport into short words in a caller's buffer, and
// derives precipitation and icing codes for the ambient air. The text builders share one pattern:
// Put empties the buffer first, so a bad index or an unknown letter leaves an empty string, and
// then Append adds phrase by phrase, cutting what does not fit and keeping the terminator. The
// icing class builds on ReadPrecipState, which prefers the simulator's state over the report and
// also stores its result in PrecipState.
void Put(char* out, int size, const char* text) {
  if (!out || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

void Append(char* out, int size, const char* text) {
  if (!out || size <= 0) return;
  size_t have = std::strlen(out);
  if (have >= static_cast<size_t>(size - 1)) return;
  std::snprintf(out + have, static_cast<size_t>(size) - have, "%s", text);
}

}  // namespace

void PirepText(char* out, int size, int layer) {
  // Each phrase brings its own trailing blank, so the three groups join without separators:
  // turbulence 'M' with wind shear 'I' gives "MOD TURB WINDSHEAR ", blank included.
  Put(out, size, "");
  if (layer < 0 || layer >= kLayerSlots) return;
  switch (MetarReport.turbulence[layer]) {
    case 'H': Append(out, size, "HVY TURB "); break;
    case 'M': Append(out, size, "MOD TURB "); break;
    case 'S': Append(out, size, "SEV TURB "); break;
    default: break;
  }
  switch (MetarReport.windShear[layer]) {
    case 'I': Append(out, size, "WINDSHEAR "); break;
    case 'M': Append(out, size, "MOD WNDSHR "); break;
    case 'S': Append(out, size, "SEV WNDSHR "); break;
    default: break;
  }
  switch (MetarReport.icing[layer]) {
    case 'L': Append(out, size, "LGHT ICING "); break;
    case 'M': Append(out, size, "MOD ICING "); break;
    case 'S': Append(out, size, "SEV ICING "); break;
    default: break;
  }
}

void PrecipText(char* out, int size, int slot) {
  Put(out, size, "");
  if (slot < 0 || slot >= kWeatherSlots) return;
  // The kind is settled before the intensity is looked at, so an intensity word is never written
  // without a precipitation behind it.
  const char* kind = nullptr;
  switch (MetarReport.precipitation[slot]) {
    case 'F': kind = "Frz. Rain"; break;
    case 'H': kind = "Hail"; break;
    case 'R': kind = "Rain"; break;
    case 'S': kind = "Snow"; break;
    default: return;  // 'N' and ' ': no precipitation, no words
  }
  switch (MetarReport.intensity[slot]) {
    case 'H': Append(out, size, "Heavy "); break;
    case 'L':
    case 'V': Append(out, size, "Light "); break;
    case 'M': Append(out, size, "Mod. "); break;
    case 'S': Append(out, size, "Severe "); break;
    default: break;
  }
  Append(out, size, kind);
}

void CloudLayerText(char* out, int size, int layer) {
  Put(out, size, "");
  if (layer < 0 || layer >= MetarReport.layerCount || layer >= kLayerSlots) return;
  const char* type = MetarReport.layerType[layer];
  if (std::strcmp(type, "CLR") == 0) {
    Put(out, size, "CLEAR");
    return;
  }
  int octas = MetarReport.layerOctas[layer];
  // With 3 octas, a base of 2500 and type "CU" the result is "SCATTERED 2500FT CU"; type "NN"
  // leaves the last word out, and an unknown base leaves the height out.
  const char* cover = octas <= 2 ? "FEW" : octas <= 4 ? "SCATTERED" : octas <= 7 ? "BROKEN" : "OVERCAST";
  char height[16] = "";
  if (MetarReport.layerBase[layer] != kUnknownLayerBase)
    std::snprintf(height, sizeof height, " %dFT", MetarReport.layerBase[layer]);
  char text[64];
  if (std::strcmp(type, "NN") == 0)
    std::snprintf(text, sizeof text, "%s%s", cover, height);
  else
    std::snprintf(text, sizeof text, "%s%s %.2s", cover, height, type);
  Put(out, size, text);
}

const char* DirectionName(double degrees) {
  static const char* const kNames[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // NaN is the one value unequal to itself; it would pass both loops below and reach the integer
  // conversion, which is undefined for it.
  if (!(degrees == degrees)) return "N";  // not a number
  while (degrees < 0) degrees += 360.0;
  while (degrees >= 360.0) degrees -= 360.0;
  // Half a sector is added so that each name is centred on its heading: 350 gives 361.25 / 22.5 =
  // 16, and the remainder turns 16 back into 0, "N".
  int sector = static_cast<int>((degrees + 11.25) / 22.5) % 16;
  return kNames[sector];
}

int ReadPrecipState() {
  // The simulator's state (2 none, 4 rain, 8 snow) from the state block when it has arrived.
  // Inside cloud the simulator shows no precipitation; the report's own letters stand then, as
  // they do when the simulator has said nothing.
  int state = 0;
  if (SimStateReceived) {
    int s = static_cast<int>(SimStateRecord.AmbientPrecipState);
    if (s == 2 || s == 4 || s == 8) state = s;
    if (state == 2 && SimStateRecord.AmbientInCloud > 0.5) state = 0;
  }
  // State 0 means undecided here and is always replaced by a letter of slot 0, so the function
  // returns 2, 4 or 8.
  if (state == 0) {
    switch (MetarReport.precipitation[0]) {
      case 'R':
      case 'F': state = 4; break;
      case 'S':
      case 'H': state = 8; break;
      default: state = 2; break;
    }
  }
  PrecipState = state;
  return state;
}

int AmbientIcingClass() {
  // A running holdover time or warm air answers before ReadPrecipState is called, so PrecipState
  // is not refreshed then. The limits are exclusive: 20 degrees gives -3, and 6 degrees goes on to
  // the precipitation.
  if (DeicingHoldoverTime > 0) return 0;
  const int t = AvarInt("(A:AMBIENT TEMPERATURE,celsius)");
  if (t > 20) return -4;
  if (t > 15) return -3;
  if (t > 10) return -2;
  if (t > 6) return -1;
  const int state = ReadPrecipState();
  if (state == 0) return 0;
  if (state == 1 || state == 2) return 1;
  if (state == 4 || state == 6 || state == 8) return 3;
  if (state >= 9) return 4;
  return 2;
}

}  // namespace vt
