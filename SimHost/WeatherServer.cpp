// The stand-in simulator's weather: observations in the simulator's METAR dialect and the ambient
// weather at the aircraft.
#include "SimHost/WeatherServer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"

namespace simhost {

namespace {

// Carries weather between METAR text and the world's variables, working on groups split at white
// space and "=". One path rewrites a report group by group into the simulator's dialect and can
// hand it to a station; another sets the ambient variables from a report. The way back builds a
// plain report from those variables and sends it through the same rewriting. Nothing is kept here
// between calls. When reading a report, both directions stop interpreting at the first RMK, TEMPO,
// BECMG or NOSIG, as what follows is remarks or forecast.
std::vector<std::string> Groups(const char* metar) {
  std::vector<std::string> groups;
  std::string g;
  for (const char* p = metar; *p; ++p) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '=') {
      if (!g.empty()) groups.push_back(g);
      g.clear();
    } else {
      g += *p;
    }
  }
  if (!g.empty()) groups.push_back(g);
  return groups;
}

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  // The length test comes first because the subtraction would wrap for a string shorter than the
  // suffix.
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// An empty string is no number. The cast matters because isdigit is undefined for negative char
// values.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Accepts "24015KT", "VRB03KT" and gusts such as "24015G25KT". The minimum of seven characters
// also lets callers cut out direction and speed by position.
bool IsWind(const std::string& g) {
  return g.size() >= 7 && EndsWith(g, "KT") && (std::isdigit(static_cast<unsigned char>(g[0])) || g.compare(0, 3, "VRB") == 0);
}
bool IsVisibility(const std::string& g) { return (g.size() == 4 && AllDigits(g)) || EndsWith(g, "SM"); }
bool IsCloud(const std::string& g) {
  static const char* const kCovers[] = {"FEW", "SCT", "BKN", "OVC"};
  if (g.size() < 6) return false;
  for (const char* c : kCovers)
    if (g.compare(0, 3, c) == 0) return true;
  return false;
}
// The slash position tells a temperature from other groups with a slash: third character for
// "15/08", fourth for "M05/M10".
bool IsTemperature(const std::string& g) {
  size_t slash = g.find('/');
  return g.size() >= 5 && g.size() <= 7 && slash != std::string::npos &&
         ((g[0] == 'M' && slash == 3) || (std::isdigit(static_cast<unsigned char>(g[0])) && slash == 2));
}
// METAR marks below zero with M, so "M05" gives -5. Empty text gives 0.
int Signed(const std::string& s) { return s.empty() ? 0 : (s[0] == 'M' ? -std::atoi(s.c_str() + 1) : std::atoi(s.c_str())); }

}  // namespace

// Returns the text's length without the final zero, or -1 for bad arguments or a buffer that is
// too small. The buffer is written on success alone, so a caller never gets half a report.
int SimulatorDialectMetar(const char* metar, char* out, int size) {
  if (!metar || !out || size <= 0) return -1;
  std::string text;
  int direction = 0, speed = 0, temperature = 15;
  bool inMain = true;
  for (const std::string& g : Groups(metar)) {
    if (!text.empty()) text += ' ';
    text += g;
    // The flag is not set back, so later groups are copied as they are, without a suffix and
    // without changing the surface values used for the upper levels.
    if (g == "RMK" || g == "TEMPO" || g == "BECMG" || g == "NOSIG") inMain = false;
    if (!inMain) continue;
    if (IsWind(g)) {
      // A variable wind has no direction to read; the levels above then start from the last one
      // found, or 0.
      if (g.compare(0, 3, "VRB") != 0) direction = std::atoi(g.substr(0, 3).c_str());
      speed = std::atoi(g.substr(3, 2).c_str());
      // Suffixes join the group without a blank, since a blank would start a new group.
      text += "&D305NG";
    } else if (IsVisibility(g)) {
      text += "&B-448&D3048";
    } else if (IsCloud(g)) {
      // Six characters is a cover and a height, as in "BKN025"; anything longer, as in "BKN025CB",
      // gets the CB suffix.
      text += g.size() > 6 ? "&CB001FMLN000N" : "&CU001FMLN000N";
    } else if (IsTemperature(g)) {
      temperature = Signed(g.substr(0, g.find('/')));
      text += "&A0";
    }
  }
  // The upper levels: the surface wind veering and strengthening with height, 2 C per 1000 ft.
  text += " @@@";
  static const int kLevels[] = {50, 100, 180, 240, 300, 340, 390};
  for (int level : kLevels) {
    char upper[40];
    // Levels are in hundreds of feet. From a surface wind of 240 at 15 and 15 C, level 50 becomes
    // "50 24525 5" and level 390 becomes "390 27993 -63". The remainders keep the direction below
    // 360 and the speed to two digits.
    std::snprintf(upper, sizeof upper, " %d %03d%02d %d", level, (direction + level / 10) % 360,
                  (speed + level / 5) % 100, temperature - level / 5);
    text += upper;
  }
  // An equal size is refused too, as the final zero needs one more character.
  if (static_cast<int>(text.size()) >= size) return -1;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

int ServeStationWeather(const char* icao, double latitude, double longitude, const char* metar) {
  char dialect[2048];
  if (SimulatorDialectMetar(metar, dialect, sizeof dialect) < 0) return 0;
  return SetStationMetar(icao, latitude, longitude, dialect);
}

// Returns how many variables were set. The first wind, visibility and temperature group counts and
// later ones are passed over; a variable with no group in the report keeps its earlier value.
int SetAmbientWeather(const char* metar) {
  if (!metar) return 0;
  int set = 0;
  // Starts at the value for no precipitation and is written at the end regardless, so a dry report
  // clears the rain or snow of the one before.
  int precip = 2;
  bool visibilityDone = false, windDone = false, temperatureDone = false;
  bool inMain = true;
  for (const std::string& g : Groups(metar)) {
    if (g == "RMK" || g == "TEMPO" || g == "BECMG" || g == "NOSIG") inMain = false;
    if (!inMain) continue;
    if (!windDone && IsWind(g)) {
      windDone = true;
      if (g.compare(0, 3, "VRB") != 0) set += SetVar('A', "AMBIENT WIND DIRECTION", "degrees", std::atoi(g.substr(0, 3).c_str())) == 1;
      set += SetVar('A', "AMBIENT WIND VELOCITY", "knots", std::atoi(g.substr(3, 2).c_str())) == 1;
    } else if (!visibilityDone && g.size() == 4 && AllDigits(g)) {
      visibilityDone = true;
      set += SetVar('A', "AMBIENT VISIBILITY", "meters", std::atoi(g.c_str())) == 1;
    } else if (!visibilityDone && EndsWith(g, "SM") && g.find('/') == std::string::npos) {
      visibilityDone = true;
      // Skips the P or M in front of a limit: "P6SM" is read as 6 miles, or 9656.064 metres.
      const char* digits = g.c_str() + (g[0] == 'P' || g[0] == 'M' ? 1 : 0);
      set += SetVar('A', "AMBIENT VISIBILITY", "meters", std::atoi(digits) * 1609.344) == 1;
    } else if (!temperatureDone && IsTemperature(g)) {
      temperatureDone = true;
      set += SetVar('A', "AMBIENT TEMPERATURE", "celsius", Signed(g.substr(0, g.find('/')))) == 1;
    } else if (g.size() == 5 && (g[0] == 'Q' || g[0] == 'A') && AllDigits(g.substr(1))) {
      // Q is in hectopascals as it stands, A in hundredths of an inch of mercury: "A2992" becomes
      // 29.92 inches, about 1013.21 hPa.
      double hpa = g[0] == 'Q' ? std::atoi(g.c_str() + 1) : std::atoi(g.c_str() + 1) / 100.0 * 33.8638866667;
      set += SetVar('A', "SEA LEVEL PRESSURE", "millibars", hpa) == 1;
    } else if (g.find("SN") != std::string::npos || g.find("SG") != std::string::npos ||
               g.find("PL") != std::string::npos) {
      if (g.find_first_of("0123456789") == std::string::npos) precip = 8;
    } else if (g.find("RA") != std::string::npos || g.find("DZ") != std::string::npos) {
      // Rain is taken only while nothing else was found, so snow wins in either order; a mixed
      // group such as "RASN" has already gone to the snow branch.
      if (g.find_first_of("0123456789") == std::string::npos && precip == 2) precip = 4;
    }
  }
  set += SetVar('A', "AMBIENT PRECIP STATE", "enum", precip) == 1;
  return set;
}

// Returns -1 for an unusable buffer, 0 when no ambient temperature has been defined, and otherwise
// the result of the dialect rewriting.
int AmbientWeatherMetar(const char* ident, char* out, int size) {
  if (!out || size <= 0) return -1;
  if (VarDefined('A', "AMBIENT TEMPERATURE") != 1) return 0;
  vplat::CivilTime t;
  ZuluCivil(&t);
  int direction = static_cast<int>(Var('A', "AMBIENT WIND DIRECTION", "degrees") + 0.5) % 360;
  int speed = static_cast<int>(Var('A', "AMBIENT WIND VELOCITY", "knots") + 0.5);
  // Calm is written 00000KT, so a wind from north has to be 360 rather than 000. A direction of
  // 359.7 rounds to 360, wraps to 0 and is put back to 360 here.
  if (speed <= 0) direction = speed = 0;
  if (speed > 0 && direction == 0) direction = 360;
  int metres = static_cast<int>(Var('A', "AMBIENT VISIBILITY", "meters", 9999));
  if (metres < 0 || metres > 9999) metres = 9999;
  int precip = static_cast<int>(Var('A', "AMBIENT PRECIP STATE", "enum", 2));
  double celsius = Var('A', "AMBIENT TEMPERATURE", "celsius");
  // The cast cuts towards zero, so the half is added away from zero: -4.6 becomes -5.1 and then
  // -5.
  int temperature = static_cast<int>(celsius < 0 ? celsius - 0.5 : celsius + 0.5);
  int pressure = static_cast<int>(Var('A', "SEA LEVEL PRESSURE", "millibars", 1013.25) + 0.5);
  char plain[256];
  std::snprintf(plain, sizeof plain, "%s %02d%02d%02dZ %03d%02dKT %04d%s %s%02d/ Q%04d", ident ? ident : "****", t.day,
                t.hour, t.minute, direction, speed % 100, metres, precip == 8 ? " SN" : precip == 4 ? " RA" : "",
                temperature < 0 ? "M" : "", temperature < 0 ? -temperature : temperature, pressure);
  return SimulatorDialectMetar(plain, out, size);
}

}  // namespace simhost
