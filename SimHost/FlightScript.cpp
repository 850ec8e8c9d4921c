// Flight scripts: the phases that move the stand-in aircraft and the actions at moments or on a
// screen text (SimHost/FlightScript.h).
#include "SimHost/FlightScript.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "SimHost/AircraftSystems.h"
#include "SimHost/GroundServiceAddon.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFeetPerNm = 6076.12;

enum class PhaseKind { Parked, Boarding, Pushback, Taxi, Takeoff, Climb, Cruise, Descent, Approach, Touchdown, Rollout, TaxiIn, Park, Shutdown, Hold, Fly, Land };
struct PhaseName {
  const char* word;
  PhaseKind kind;
};
constexpr PhaseName kPhaseNames[] = {
    {"parked", PhaseKind::Parked},   {"boarding", PhaseKind::Boarding},   {"pushback", PhaseKind::Pushback},
    {"taxi", PhaseKind::Taxi},       {"takeoff", PhaseKind::Takeoff},     {"climb", PhaseKind::Climb},
    {"cruise", PhaseKind::Cruise},   {"descent", PhaseKind::Descent},     {"approach", PhaseKind::Approach},
    {"touchdown", PhaseKind::Touchdown}, {"rollout", PhaseKind::Rollout}, {"taxiin", PhaseKind::TaxiIn},
    {"park", PhaseKind::Park},       {"shutdown", PhaseKind::Shutdown},   {"hold", PhaseKind::Hold},
    {"fly", PhaseKind::Fly},         {"land", PhaseKind::Land},
};

struct Point {
  std::string name;
  double lat = 0, lon = 0, elev = 0, heading = 0;  // a runway: its threshold and its heading
  double endLat = 0, endLon = 0;
  bool runway = false;
};

struct Phase {
  PhaseKind kind;
  const char* word;
  double a = 0, b = 0, c = 0, d = 0;
  std::string target;  // runway or stand
  std::string until;   // parked/boarding/hold: the screen text that ends it
  int mode = 0;        // pushback: kPushScript, kPushOwnTug or kPushAddon
  int line = 0;
  std::vector<std::string> words;  // as written, the phase's word first
};
// Who pushes the aircraft back: the simulator's tug started and stopped by the script, the
// product's own tug (through its key events), or the ground-service add-on (its departure state).
constexpr int kPushScript = 0, kPushOwnTug = 1, kPushAddon = 2;

enum class ActKind { Press, Pause, Slew, Stall, Overspeed, Crash, Exits, Set, Smoking, Type, Plan, Addon, Gear, Key };
struct Action {
  ActKind kind;
  int trigger = 0;     // 0 at an update, 1 after a phase's start, 2 on a screen text
  long moment = 0;     // updates
  int phase = -1;      // trigger 1: the phase
  std::string text;    // trigger 2: the screen text
  std::string arg;     // legend, setting, "open"/"closed"
  long duration = 0;   // updates
  bool done = false;
};

// A standing rule: whenever the screen shows the text, the key is pressed (messages answered).
struct Answer {
  std::string text;
  std::string legend;
  long last = -1000;  // update of the last press
  int count = 0;
};
constexpr long kAnswerSpacing = 18;  // updates between two presses of one rule

struct Timed {  // an injected state that ends after a number of updates
  long endsAt = -1;
};

struct Script {
  bool loaded = false;
  int status = kScriptNone;
  unsigned seed = 0;
  bool seedGiven = false;
  unsigned random = 1;
  double burn = 2400;
  std::vector<Point> points;
  std::vector<Phase> phases;
  std::vector<Phase> planned;  // phases flown one at a time: the script's phases, their defaults
  std::vector<Action> actions;
  std::vector<Answer> answers;
  std::vector<std::string> log;
  long updates = 0;       // updates of the script so far
  int phase = -1;
  long phaseStart = 0;    // update the phase began
  double phaseSeconds = 0; // simulated seconds flown in the phase
  bool phaseBegun = false;
  bool tugSeen = false;   // pushback tug: the tug was seen pushing
  double groundElev = 0;
  Timed pause, slew, stall, overspeed;
  Timed key;              // a PC key held down
  int keyScan = 0;
  bool gearHeld = false;  // a gear action ran: the phases leave the gear where the script put it
  ScreenTextFn screen = nullptr;
  PressKeyFn press = nullptr;
};
Script g;

std::string PanelScreen() {
  vplat::DrawContext* dc = ScreenContext("ACARS");
  if (!dc) return "";
  vplat::ElementHeader* e = ScreenElement("ACARS");
  int columns = e && e->bitmapId == 2601 ? 40 : 24;
  return ScreenAsText(dc, columns, columns == 40 ? 12 : 14);
}
// A key named by the label the screen shows beside it ("LOGIN>", "<FLIGHT"): the line-select key
// of that row and side (rows 2, 4 .. 12 hold the labels of L1..L6 and R1..R6). 0 when no row shows it.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
int PressByLabel(const std::string& given) {
  // Labels in any case: the screen's texts are matched upper-cased, as the device shows them.
  const std::string label = Upper(given);
  if (label.empty()) return 0;
  std::istringstream rows(Upper(PanelScreen()));
  std::string row;
  for (int r = 0; std::getline(rows, row); ++r) {
    size_t at = row.find(label);
    if (at == std::string::npos || r < 2 || r > 12 || r % 2 != 0) continue;
    size_t end = row.find_last_not_of(' ');
    // "<..." is a left label and "...>" a right one wherever they stand (a left label alone on its
    // row also ends it); other texts by their place.
    bool left = label[0] == '<' || (label.back() != '>' && at == 0);
    bool right = label.back() == '>' || (label[0] != '<' && end != std::string::npos && at + label.size() == end + 1);
    if (left == right) continue;
    std::string key = (left ? "L" : "R") + std::to_string(r / 2);
    return PressKeyByName("ACARS", key.c_str()) == 1 ? 1 : 0;
  }
  return 0;
}
// A key named by a prompt of the VCOM's 40-column screen: "F4=Restore" whole, or its text "Restore";
// also a prompt's text alone, any case. The first prompt of the screen that names it exactly, else
// the first whose text begins with it (a whole word: "Offline" for "F2 for Offline Mode").
int PressByPrompt(const std::string& given) {
  const std::string wanted = Upper(given);
  if (wanted.empty()) return 0;
  const std::vector<ScreenPrompt> prompts = ScreenPrompts(PanelScreen());
  const ScreenPrompt* found = nullptr;
  for (const ScreenPrompt& p : prompts) {
    if (Upper(p.label) == wanted || Upper(p.text) == wanted) {
      found = &p;
      break;
    }
  }
  for (size_t i = 0; !found && i < prompts.size(); ++i) {
    const std::string text = Upper(prompts[i].text);
    if (text.size() > wanted.size() && text.compare(0, wanted.size(), wanted) == 0 && text[wanted.size()] == ' ')
      found = &prompts[i];
  }
  if (!found) return 0;
  const std::string key = found->key == 10 ? "RST" : "F" + std::to_string(found->key);
  return PressKeyByName("ACARS", key.c_str()) == 1 ? 1 : 0;
}
bool VcomScreen() {
  vplat::ElementHeader* e = ScreenElement("ACARS");
  return e && e->bitmapId == 2601;
}
int PanelPress(const char* legend) {
  if (PressKeyByName("ACARS", legend) == 1) return 1;
  if (VcomScreen()) return PressByPrompt(legend) == 1 ? 1 : -1;
  return PressByLabel(legend) == 1 ? 1 : -1;
}

void Log(const std::string& what) {
  char head[32];
  std::snprintf(head, sizeof head, "update %ld: ", g.updates);
  g.log.push_back(head + what);
}

// ---- reading ----------------------------------------------------------------------------------
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Words of a line; a double-quoted text is one word (quotes kept off, *quoted marks it).
bool Words(const std::string& body, std::vector<std::string>* words, std::vector<bool>* quoted) {
  size_t i = 0;
  while (i < body.size()) {
    if (body[i] == ' ' || body[i] == '\t') {
      ++i;
      continue;
    }
    if (body[i] == '"') {
      size_t end = body.find('"', i + 1);
      if (end == std::string::npos) return false;
      words->push_back(body.substr(i + 1, end - i - 1));
      quoted->push_back(true);
      i = end + 1;
      continue;
    }
    size_t end = body.find_first_of(" \t", i);
    if (end == std::string::npos) end = body.size();
    words->push_back(body.substr(i, end - i));
    quoted->push_back(false);
    i = end;
  }
  return true;
}

bool Number(const std::string& word, double* out) {
  if (word.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(*out);
}

bool Numbers(const std::vector<std::string>& w, size_t from, size_t count, double* out) {
  if (w.size() < from + count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!Number(w[from + i], &out[i])) return false;
  }
  return true;
}

double Bearing(double lat1, double lon1, double lat2, double lon2) {
  double dn = (lat2 - lat1) * 60.0;
  double de = (lon2 - lon1) * 60.0 * std::cos(lat1 * kPi / 180.0);
  double b = std::atan2(de, dn) * 180.0 / kPi;
  return b < 0 ? b + 360.0 : b;
}
double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  double dn = (lat2 - lat1) * 60.0;
  double de = (lon2 - lon1) * 60.0 * std::cos(lat1 * kPi / 180.0);
  return std::sqrt(dn * dn + de * de);
}

// The action words from `from` on; false when they are not an action.
// The PC keyboard's function keys by name ("F1".."F10"), as DirectInput scan codes; 0 for another.
int KeyScan(const std::string& name) {
  static const int kFunctionScans[10] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44};
  if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) return 0;
  for (size_t i = 1; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  const int n = std::atoi(name.c_str() + 1);
  return n >= 1 && n <= 10 ? kFunctionScans[n - 1] : 0;
}

bool ReadAction(const std::vector<std::string>& w, size_t from, Action* act) {
  if (w.size() <= from) return false;
  std::string verb = Lower(w[from]);
  size_t rest = from + 1;
  double n = 0;
  auto joined = [&]() {
    std::string s;
    for (size_t i = rest; i < w.size(); ++i) s += (i > rest ? " " : "") + w[i];
    return s;
  };
  if (verb == "press" && w.size() > rest) {
    act->kind = ActKind::Press;
    act->arg = joined();
  } else if (verb == "set" && w.size() > rest) {
    act->kind = ActKind::Set;
    act->arg = joined();
  } else if (verb == "crash" && w.size() == rest) {
    act->kind = ActKind::Crash;
  } else if (verb == "exits" && w.size() == rest + 1 && (Lower(w[rest]) == "open" || Lower(w[rest]) == "closed")) {
    act->kind = ActKind::Exits;
    act->arg = Lower(w[rest]);
  } else if (verb == "smoking" && w.size() == rest + 1 && (Lower(w[rest]) == "on" || Lower(w[rest]) == "off")) {
    act->kind = ActKind::Smoking;
    act->arg = Lower(w[rest]);
  } else if (verb == "gear" && w.size() == rest + 1 && (Lower(w[rest]) == "up" || Lower(w[rest]) == "down")) {
    act->kind = ActKind::Gear;
    act->arg = Lower(w[rest]);
  } else if (verb == "type" && w.size() == rest + 1) {
    act->kind = ActKind::Type;
    act->arg = w[rest];
  } else if (verb == "addon" && w.size() == rest + 2 && AddonVariable(w[rest].c_str()) && Number(w[rest + 1], &n)) {
    act->kind = ActKind::Addon;
    act->arg = Lower(w[rest]);
    act->duration = static_cast<long>(n);  // the state
  } else if (verb == "key" && w.size() == rest + 1 && KeyScan(w[rest]) > 0) {
    act->kind = ActKind::Key;
    act->arg = w[rest];
    act->duration = KeyScan(w[rest]);
  } else if (verb == "plan" && w.size() == rest + 1) {
    act->kind = ActKind::Plan;
    act->arg = w[rest];
  } else if ((verb == "pause" || verb == "slew" || verb == "stall" || verb == "overspeed") && w.size() == rest + 1 &&
             Number(w[rest], &n) && n >= 1) {
    act->kind = verb == "pause" ? ActKind::Pause : verb == "slew" ? ActKind::Slew : verb == "stall" ? ActKind::Stall : ActKind::Overspeed;
    act->duration = static_cast<long>(n);
  } else {
    return false;
  }
  return true;
}

bool ReadPhase(const std::vector<std::string>& w, const std::vector<bool>& quoted, Phase* p) {
  std::string verb = Lower(w[0]);
  const PhaseName* name = nullptr;
  for (const PhaseName& pn : kPhaseNames) {
    if (verb == pn.word) name = &pn;
  }
  if (!name) return false;
  p->kind = name->kind;
  p->word = name->word;
  double v[3] = {0, 0, 0};
  size_t n = w.size() - 1;
  switch (p->kind) {
    case PhaseKind::Parked:
    case PhaseKind::Boarding:
    case PhaseKind::Hold:
      if (n == 3 && Lower(w[1]) == "until" && quoted[2] && Number(w[3], &v[0]) && v[0] > 0) {
        p->until = w[2];
        p->a = v[0];
        return true;
      }
      if (n == 1 && Number(w[1], &v[0]) && v[0] >= 0) {
        p->a = v[0];
        return true;
      }
      return false;
    case PhaseKind::Pushback:
      if (n == 2 && (Lower(w[1]) == "tug" || Lower(w[1]) == "addon")) {
        p->mode = Lower(w[1]) == "tug" ? kPushOwnTug : kPushAddon;
        return Number(w[2], &p->a) && p->a > 0;
      }
      if (n != 1 || !Number(w[1], &p->a) || p->a <= 0) return false;
      return true;
    case PhaseKind::Taxi:
    case PhaseKind::TaxiIn:
      if (n < 1 || n > 2) return false;
      p->target = w[1];
      p->a = 15;
      return n == 1 || (Number(w[2], &p->a) && p->a > 0);
    case PhaseKind::Takeoff:
    case PhaseKind::Approach:
      if (n != 2 || !Number(w[2], &p->a) || p->a <= 0) return false;
      p->target = w[1];
      return true;
    case PhaseKind::Climb:
    case PhaseKind::Descent:
      if (!Numbers(w, 1, 3, v) || n != 3 || v[1] <= 0 || v[2] <= 0) return false;
      p->a = v[0], p->b = v[1], p->c = v[2];
      return true;
    case PhaseKind::Cruise:
      if (!Numbers(w, 1, 2, v) || n != 2 || v[0] <= 0 || v[1] < 0) return false;
      p->a = v[0], p->b = v[1];
      return true;
    case PhaseKind::Touchdown:
      if (n < 1 || n > 2 || !Number(w[1], &p->a) || p->a <= 0) return false;
      p->b = 1.0 + p->a / 1000.0;
      return n == 1 || (Number(w[2], &p->b) && p->b > 0);
    case PhaseKind::Rollout:
      p->a = 20;
      return n == 0 || (n == 1 && Number(w[1], &p->a) && p->a >= 0);
    case PhaseKind::Park:
    case PhaseKind::Shutdown:
      return n == 0;
    case PhaseKind::Fly: {
      double f[4];
      if (n != 4 || !Numbers(w, 1, 4, f) || f[2] < 0 || f[3] <= 0) return false;
      p->a = f[0], p->b = f[1], p->c = f[2], p->d = f[3];
      return true;
    }
    case PhaseKind::Land:
      return n == 1 && Number(w[1], &p->a);
  }
  return false;
}

const Point* FindPoint(const std::string& name, bool runway) {
  for (const Point& p : g.points) {
    if (Lower(p.name) == Lower(name) && p.runway == runway) return &p;
  }
  return nullptr;
}
const Point* Target(const Phase& p) {
  const Point* pt = FindPoint(p.target, true);
  if (!pt && (p.kind == PhaseKind::Taxi || p.kind == PhaseKind::TaxiIn)) pt = FindPoint(p.target, false);
  return pt;
}

// ---- the aircraft -----------------------------------------------------------------------------
double A(const char* name, const char* unit) { return Var('A', name, unit, 0.0); }
void SetA(const char* name, const char* unit, double value) { SetVar('A', name, unit, value); }

int EngineCount() {
  int n = static_cast<int>(A("NUMBER OF ENGINES", "number"));
  return n < 1 ? 1 : n > 4 ? 4 : n;
}
void Engines(int on) {
  for (int i = 1; i <= EngineCount(); ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "GENERAL ENG FAILED:%d", i);
    if (on && A(name, "bool") != 0) continue;  // a failed engine does not start
    std::snprintf(name, sizeof name, "GENERAL ENG COMBUSTION:%d", i);
    SetA(name, "bool", on);
    std::snprintf(name, sizeof name, "ENG FUEL FLOW PPH:%d", i);
    SetA(name, "pounds per hour", on ? g.burn : 0);
  }
}
int EnginesRunning() {
  int n = 0;
  for (int i = 1; i <= EngineCount(); ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "GENERAL ENG COMBUSTION:%d", i);
    n += A(name, "bool") != 0 ? 1 : 0;
  }
  return n;
}

// Burns the fuel of the running engines over `seconds`: the centre tank first, then the mains alike.
void BurnFuel(double seconds) {
  double pounds = EnginesRunning() * g.burn * seconds / 3600.0;
  double perGallon = A("FUEL WEIGHT PER GALLON", "pounds");
  if (pounds <= 0 || perGallon <= 0) return;
  double gallons = pounds / perGallon;
  double centre = A("FUEL TANK CENTER QUANTITY", "gallons");
  double fromCentre = std::fmin(centre, gallons);
  SetA("FUEL TANK CENTER QUANTITY", "gallons", centre - fromCentre);
  double each = (gallons - fromCentre) / 2.0;
  for (const char* tank : {"FUEL TANK LEFT MAIN QUANTITY", "FUEL TANK RIGHT MAIN QUANTITY"}) {
    SetA(tank, "gallons", std::fmax(0.0, A(tank, "gallons") - each));
  }
}

void SetHeading(double trueHeading) {
  trueHeading = std::fmod(trueHeading + 360.0, 360.0);
  SetA("PLANE HEADING DEGREES TRUE", "degrees", trueHeading);
  SetA("PLANE HEADING DEGREES MAGNETIC", "degrees", std::fmod(trueHeading - A("MAGVAR", "degrees") + 720.0, 360.0));
}
void SetSpeed(double knots) {
  SetA("AIRSPEED INDICATED", "knots", knots);
  SetA("AIRSPEED TRUE", "knots", knots);
  SetA("GROUND VELOCITY", "knots", knots);
}
void SetAltitude(double feet) {
  SetA("PLANE ALTITUDE", "feet", feet);
  SetA("INDICATED ALTITUDE", "feet", feet);
}
void SetGroundElevation(double feet) {
  g.groundElev = feet;
  SetA("GROUND ALTITUDE", "feet", feet);
}
void Lights(int beacon, int nav, int taxi, int landing, int strobe) {
  SetA("LIGHT BEACON", "bool", beacon);
  SetA("LIGHT NAV", "bool", nav);
  SetA("LIGHT TAXI", "bool", taxi);
  SetA("LIGHT LANDING", "bool", landing);
  SetA("LIGHT STROBE", "bool", strobe);
}
// The gear handle and the gear itself, each leg fully up (0) or down (1).
void SetGear(int down) {
  SetA("GEAR HANDLE POSITION", "bool", down);
  SetA("GEAR POSITION", "enum", down);
  SetA("GEAR LEFT POSITION", "percent over 100", down);
  SetA("GEAR RIGHT POSITION", "percent over 100", down);
  SetA("GEAR CENTER POSITION", "percent over 100", down);
}
// The gear as a phase moves it, unless the script holds it.
void Gear(int down) {
  if (!g.gearHeld) SetGear(down);
}

// Moves the aircraft `nm` along `heading` (true, degrees); backwards when nm < 0.
void Move(double heading, double nm) {
  double lat = A("PLANE LATITUDE", "degrees");
  double lon = A("PLANE LONGITUDE", "degrees");
  double h = heading * kPi / 180.0;
  lat += nm * std::cos(h) / 60.0;
  lon += nm * std::sin(h) / (60.0 * std::cos(lat * kPi / 180.0));
  SetA("PLANE LATITUDE", "degrees", lat);
  SetA("PLANE LONGITUDE", "degrees", lon);
}
void PlaceAt(double lat, double lon) {
  SetA("PLANE LATITUDE", "degrees", lat);
  SetA("PLANE LONGITUDE", "degrees", lon);
}

// The speed `current` moves towards `target` by at most `rate` knots a second.
double Towards(double current, double target, double rate, double seconds) {
  double step = rate * seconds;
  if (std::fabs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}

// Steers for a point at `knots`: true when it is reached this update (the aircraft is put on it).
bool Steer(double lat, double lon, double knots, double seconds) {
  double here[2] = {A("PLANE LATITUDE", "degrees"), A("PLANE LONGITUDE", "degrees")};
  double left = DistanceNm(here[0], here[1], lat, lon);
  double step = knots * seconds / 3600.0;
  if (left <= step || left < 1e-6) {
    PlaceAt(lat, lon);
    return true;
  }
  double b = Bearing(here[0], here[1], lat, lon);
  SetHeading(b);
  Move(b, step);
  return false;
}

const Point* Destination() {
  for (size_t i = g.phase < 0 ? 0 : static_cast<size_t>(g.phase); i < g.phases.size(); ++i) {
    if (g.phases[i].kind == PhaseKind::Approach) return Target(g.phases[i]);
  }
  // Phases flown one at a time steer for the planned approach.
  for (const Phase& p : g.planned) {
    if (p.kind == PhaseKind::Approach) return Target(p);
  }
  return nullptr;
}

// While a GPS plan is active: its time to go, to the script's approach runway at the ground speed.
void GpsTimeToGo() {
  if (A("GPS IS ACTIVE FLIGHT PLAN", "bool") == 0) return;
  const Point* dest = Destination();
  const double knots = A("GROUND VELOCITY", "knots");
  double seconds = 0;
  if (dest && knots >= 1.0)
    seconds = DistanceNm(A("PLANE LATITUDE", "degrees"), A("PLANE LONGITUDE", "degrees"), dest->lat, dest->lon) / knots *
              3600.0;
  SetA("GPS ETE", "seconds", seconds);
}

unsigned NextRandom() {  // xorshift32
  unsigned x = g.random ? g.random : 1u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  g.random = x;
  return x;
}
double Jitter(double span) { return (static_cast<double>(NextRandom() % 2001) / 1000.0 - 1.0) * span; }

// Climb, cruise and descent: vertical speed and speed, the heading for the destination.
void Airborne(double fpm, double knots, double seconds) {
  double ias = Towards(A("AIRSPEED INDICATED", "knots"), knots, 2.0, seconds);
  SetSpeed(ias);
  SetA("VERTICAL SPEED", "feet per minute", fpm);
  SetAltitude(A("PLANE ALTITUDE", "feet") + fpm * seconds / 60.0);
  const Point* dest = Destination();
  double heading = dest ? Bearing(A("PLANE LATITUDE", "degrees"), A("PLANE LONGITUDE", "degrees"), dest->lat, dest->lon)
                        : A("PLANE HEADING DEGREES TRUE", "degrees");
  SetHeading(heading);
  Move(heading, ias * seconds / 3600.0);
  SetA("PLANE PITCH DEGREES", "degrees", fpm > 0 ? -8.0 : fpm < 0 ? 2.0 : -2.5 + Jitter(0.5));
  SetA("PLANE BANK DEGREES", "degrees", fpm == 0.0 ? Jitter(1.0) : 0.0);
  SetA("LIGHT LANDING", "bool", A("PLANE ALTITUDE", "feet") < 10000 ? 1 : 0);
  // A pressurised cabin: a quarter of the height above the field, climbing at a quarter of the rate.
  const double above = A("PLANE ALTITUDE", "feet") - g.groundElev;
  SetA("PRESSURIZATION CABIN ALTITUDE", "feet", g.groundElev + (above > 0 ? above : 0) * 0.25);
  SetA("PRESSURIZATION CABIN ALTITUDE RATE", "feet per second", fpm * 0.25 / 60.0);
}

// A hold keeps the aircraft as the phase before it left it: stopped on the ground; level at the
// cruise speed (towards the destination, round it once there); or descending at the descent's
// rate and speed down to 1000 ft above the destination, then level.
void HoldAsBefore(double seconds) {
  if (A("SIM ON GROUND", "bool") != 0) {
    SetSpeed(0);
    return;
  }
  const Phase* before = nullptr;
  for (int i = g.phase - 1; i >= 0 && !before; --i) {
    if (g.phases[static_cast<size_t>(i)].kind != PhaseKind::Hold) before = &g.phases[static_cast<size_t>(i)];
  }
  double fpm = 0, knots = A("AIRSPEED INDICATED", "knots");
  if (before && before->kind == PhaseKind::Cruise) knots = before->a;
  if (before && (before->kind == PhaseKind::Climb || before->kind == PhaseKind::Descent)) knots = before->c;
  if (before && before->kind == PhaseKind::Descent) {
    const Point* dest = Destination();
    const double floor = (dest ? dest->elev : g.groundElev) + 1000.0;
    if (A("PLANE ALTITUDE", "feet") - before->b * seconds / 60.0 > floor) fpm = -before->b;
  }
  Airborne(fpm, knots, seconds);
}

// The throttle levers of a phase, percent: back at the stand and on the rollout, a little for the
// taxi, take-off power, climb, cruise and low descent power, more on the approach; -1 unchanged.
double PhaseThrottle(PhaseKind kind) {
  switch (kind) {
    case PhaseKind::Taxi: case PhaseKind::TaxiIn: return 20;
    case PhaseKind::Takeoff: return 95;
    case PhaseKind::Climb: case PhaseKind::Fly: return 88;
    case PhaseKind::Cruise: return 75;
    case PhaseKind::Hold: return -1;  // as the phase before left it
    case PhaseKind::Descent: return 35;
    case PhaseKind::Approach: case PhaseKind::Touchdown: return 50;
    default: return 0;
  }
}

// The first update of a phase: what it sets once.
void BeginPhase(const Phase& p) {
  const Point* t = Target(p);
  const double throttle = PhaseThrottle(p.kind);
  if (throttle >= 0) {
    SetA("GENERAL ENG THROTTLE LEVER POSITION:1", "percent", throttle);
    SetA("GENERAL ENG THROTTLE LEVER POSITION:2", "percent", throttle);
  }
  switch (p.kind) {
    case PhaseKind::Parked:
      SetA("BRAKE PARKING POSITION", "bool", 1);
      break;
    case PhaseKind::Boarding:
      SetA("BRAKE PARKING POSITION", "bool", 1);
      SetDoorPercent(0, 100);
      break;
    case PhaseKind::Pushback:
      for (int d = 0; d < 4; ++d) SetDoorPercent(d, 0);
      SetA("BRAKE PARKING POSITION", "bool", 0);
      SetA("CABIN SEATBELTS ALERT SWITCH", "bool", 1);
      SetA("AVIONICS MASTER SWITCH", "bool", 1);
      Lights(1, 1, 0, 0, 0);
      g.tugSeen = false;
      if (p.mode == kPushScript && !TugPushing()) SetTugPushing(1);
      if (p.mode == kPushAddon) SetAddonState("departure", kAddonInProgress);
      break;
    case PhaseKind::Taxi:
    case PhaseKind::TaxiIn:
      SetA("BRAKE PARKING POSITION", "bool", 0);
      Lights(1, 1, 1, 0, 0);
      SetA("FLAPS HANDLE PERCENT", "percent", p.kind == PhaseKind::Taxi ? 25 : 0);
      break;
    case PhaseKind::Takeoff:
      if (t) {
        PlaceAt(t->lat, t->lon);
        SetHeading(t->heading);
        SetGroundElevation(t->elev);
      }
      Lights(1, 1, 0, 1, 1);
      break;
    case PhaseKind::Descent:
    case PhaseKind::Approach: {
      const Point* dest = p.kind == PhaseKind::Approach ? t : Destination();
      if (dest) SetGroundElevation(dest->elev);
      if (p.kind == PhaseKind::Approach) {
        Gear(1);
        SetA("FLAPS HANDLE PERCENT", "percent", 100);
        SetA("LIGHT LANDING", "bool", 1);
      }
      break;
    }
    case PhaseKind::Park:
      SetSpeed(0);
      SetA("BRAKE PARKING POSITION", "bool", 1);
      SetA("LIGHT TAXI", "bool", 0);
      break;
    case PhaseKind::Shutdown:
      Engines(0);
      SetA("LIGHT BEACON", "bool", 0);
      SetA("CABIN SEATBELTS ALERT SWITCH", "bool", 0);
      break;
    default:
      break;
  }
}

// One update of the phase being flown; true when it ended.
bool FlyPhase(const Phase& p, double seconds) {
  const Point* t = Target(p);
  double agl = A("PLANE ALTITUDE", "feet") - g.groundElev;
  switch (p.kind) {
    case PhaseKind::Parked:
    case PhaseKind::Boarding:
    case PhaseKind::Hold: {
      if (p.kind == PhaseKind::Hold) HoldAsBefore(seconds);
      bool ends;
      if (!p.until.empty()) {
        ends = g.screen && g.screen().find(p.until) != std::string::npos;
        if (!ends && g.phaseSeconds >= p.a) {
          Log("phase " + std::string(p.word) + " waited in vain for \"" + p.until + "\"");
          g.status = kScriptTimedOut;
          return false;
        }
      } else {
        ends = g.phaseSeconds >= p.a;
      }
      if (ends && p.kind == PhaseKind::Boarding) SetDoorPercent(0, 0);
      return ends;
    }
    case PhaseKind::Pushback: {
      // The tug (the simulator's, the product's or the add-on's) moves the aircraft; the phase
      // starts the engines on the way and, for the product's or the add-on's tug, sets the brake
      // once the push is over.
      if (g.phaseSeconds >= p.a / 2 && p.mode != kPushOwnTug && !EnginesRunning()) Engines(1);
      if (p.mode == kPushOwnTug) {
        if (TugPushing()) g.tugSeen = true;
        if (!g.tugSeen || TugPushing()) {
          if (g.phaseSeconds >= p.a) {
            Log("phase pushback tug waited in vain for the tug");
            g.status = kScriptTimedOut;
          }
          return false;
        }
      } else if (g.phaseSeconds < p.a) {
        return false;
      }
      if (p.mode == kPushScript && TugPushing()) SetTugPushing(0);
      if (p.mode == kPushAddon) SetAddonState("departure", kAddonCompleted);
      Engines(1);
      SetSpeed(0);
      if (p.mode != kPushScript) SetA("BRAKE PARKING POSITION", "bool", 1);  // the tug waits for it
      return true;
    }
    case PhaseKind::Taxi:
    case PhaseKind::TaxiIn: {
      SetSpeed(p.a);
      if (!t || !Steer(t->lat, t->lon, p.a, seconds)) return false;
      SetHeading(t->heading);
      SetSpeed(0);
      return true;
    }
    case PhaseKind::Takeoff: {
      double ias = A("AIRSPEED INDICATED", "knots");
      if (A("SIM ON GROUND", "bool") != 0) {
        ias = Towards(ias, p.a, 5.0, seconds);
        SetSpeed(ias);
        Move(t->heading, ias * seconds / 3600.0);
        if (ias >= p.a) {
          SetA("SIM ON GROUND", "bool", 0);
          SetA("PLANE PITCH DEGREES", "degrees", -10);
        }
        return false;
      }
      ias = Towards(ias, p.a + 20, 2.0, seconds);
      SetSpeed(ias);
      SetA("VERTICAL SPEED", "feet per minute", 2000);
      SetAltitude(A("PLANE ALTITUDE", "feet") + 2000 * seconds / 60.0);
      Move(t->heading, ias * seconds / 3600.0);
      if (agl > 100) Gear(0);
      return agl >= 1000;
    }
    case PhaseKind::Climb:
    case PhaseKind::Descent: {
      double alt = A("PLANE ALTITUDE", "feet");
      bool up = p.kind == PhaseKind::Climb;
      if (seconds > 0 && (up ? alt >= p.a : alt <= p.a)) {
        SetAltitude(p.a);
        SetA("VERTICAL SPEED", "feet per minute", 0);
        if (up) SetA("FLAPS HANDLE PERCENT", "percent", 0);
        return true;
      }
      Airborne(up ? p.b : -p.b, p.c, seconds);
      return false;
    }
    case PhaseKind::Cruise: {
      Airborne(0, p.a, seconds);
      const Point* dest = Destination();
      return dest && DistanceNm(A("PLANE LATITUDE", "degrees"), A("PLANE LONGITUDE", "degrees"), dest->lat, dest->lon) <= p.b;
    }
    case PhaseKind::Approach: {
      double here[2] = {A("PLANE LATITUDE", "degrees"), A("PLANE LONGITUDE", "degrees")};
      double left = DistanceNm(here[0], here[1], t->lat, t->lon);
      double ias = Towards(A("AIRSPEED INDICATED", "knots"), p.a, 2.0, seconds);
      SetSpeed(ias);
      double toGo = ias > 0 ? left / ias * 60.0 : 0;  // minutes
      double over = A("PLANE ALTITUDE", "feet") - (t->elev + 50.0);
      double fpm = toGo > 0 ? -over / toGo : 0;
      SetA("VERTICAL SPEED", "feet per minute", seconds > 0 ? fpm : A("VERTICAL SPEED", "feet per minute"));
      SetA("PLANE PITCH DEGREES", "degrees", -2.5);
      bool over_threshold = Steer(t->lat, t->lon, ias, seconds);
      SetAltitude(over_threshold ? t->elev + 50.0 : A("PLANE ALTITUDE", "feet") + fpm * seconds / 60.0);
      if (over_threshold) SetHeading(t->heading);
      return over_threshold;
    }
    case PhaseKind::Touchdown: {
      double ias = A("AIRSPEED INDICATED", "knots");
      double heading = A("PLANE HEADING DEGREES TRUE", "degrees");
      Move(heading, ias * seconds / 3600.0);
      double alt = A("PLANE ALTITUDE", "feet") - p.a * seconds / 60.0;
      if (alt > g.groundElev) {
        SetA("VERTICAL SPEED", "feet per minute", -p.a);
        SetAltitude(alt);
        return false;
      }
      SetAltitude(g.groundElev);
      SetA("SIM ON GROUND", "bool", 1);
      SetA("VERTICAL SPEED", "feet per minute", -p.a);
      SetA("PLANE TOUCHDOWN NORMAL VELOCITY", "feet per second", p.a / 60.0);
      SetA("G FORCE", "number", p.b);
      SetA("PLANE PITCH DEGREES", "degrees", 0);
      char line[64];
      std::snprintf(line, sizeof line, "touchdown at %.0f fpm, %.2f G", p.a, p.b);
      Log(line);
      return true;
    }
    case PhaseKind::Rollout: {
      SetA("VERTICAL SPEED", "feet per minute", 0);
      SetA("PRESSURIZATION CABIN ALTITUDE", "feet", g.groundElev);
      SetA("PRESSURIZATION CABIN ALTITUDE RATE", "feet per second", 0);
      SetA("G FORCE", "number", 1.0);
      SetA("LIGHT LANDING", "bool", 0);
      SetA("LIGHT STROBE", "bool", 0);
      SetA("FLAPS HANDLE PERCENT", "percent", 0);
      double ias = Towards(A("AIRSPEED INDICATED", "knots"), p.a, 4.0, seconds);
      SetSpeed(ias);
      Move(A("PLANE HEADING DEGREES TRUE", "degrees"), ias * seconds / 3600.0);
      return ias <= p.a;
    }
    case PhaseKind::Park:
    case PhaseKind::Shutdown:
      return true;
    case PhaseKind::Fly: {
      // Level at the height above the ground, climbing or sinking at 1500 fpm towards it.
      SetA("SIM ON GROUND", "bool", 0);
      Gear(0);
      double ias = Towards(A("AIRSPEED INDICATED", "knots"), p.d, 5.0, seconds);
      SetSpeed(ias);
      double want = g.groundElev + p.c;
      double alt = Towards(A("PLANE ALTITUDE", "feet"), want, 25.0, seconds);
      SetA("VERTICAL SPEED", "feet per minute", alt > A("PLANE ALTITUDE", "feet") ? 1500 : alt < A("PLANE ALTITUDE", "feet") ? -1500 : 0);
      SetAltitude(alt);
      SetA("PLANE ALT ABOVE GROUND", "feet", alt - g.groundElev);
      return Steer(p.a, p.b, ias, seconds);
    }
    case PhaseKind::Land: {
      // Down to the ground of that elevation where the aircraft is, then stopped.
      if (A("SIM ON GROUND", "bool") == 0) {
        SetGroundElevation(p.a);
        double ias = Towards(A("AIRSPEED INDICATED", "knots"), 60, 3.0, seconds);
        SetSpeed(ias);
        Move(A("PLANE HEADING DEGREES TRUE", "degrees"), ias * seconds / 3600.0);
        double alt = A("PLANE ALTITUDE", "feet") - 600 * seconds / 60.0;
        Gear(1);
        if (alt > p.a) {
          SetA("VERTICAL SPEED", "feet per minute", -600);
          SetAltitude(alt);
          SetA("PLANE ALT ABOVE GROUND", "feet", alt - p.a);
          return false;
        }
        SetAltitude(p.a);
        SetA("PLANE ALT ABOVE GROUND", "feet", 0);
        SetA("VERTICAL SPEED", "feet per minute", 0);
        SetA("SIM ON GROUND", "bool", 1);
        Log("landed");
        return false;
      }
      double ias = Towards(A("AIRSPEED INDICATED", "knots"), 0, 6.0, seconds);
      SetSpeed(ias);
      Move(A("PLANE HEADING DEGREES TRUE", "degrees"), ias * seconds / 3600.0);
      return ias <= 0.0;
    }
  }
  return true;
}

// ---- actions ----------------------------------------------------------------------------------
void Injected(Timed* t, long duration, const char* var, const char* unit, double on) {
  t->endsAt = g.updates + duration;
  if (var) SetA(var, unit, on);
}

void DoAction(Action& a) {
  a.done = true;
  switch (a.kind) {
    case ActKind::Press:
      Log("press " + a.arg);
      if (!g.press || g.press(a.arg.c_str()) != 1) {
        Log("no key \"" + a.arg + "\" on the device's face");
        g.status = kScriptKeyMissing;
      }
      break;
    case ActKind::Key:
      // Down for two updates, the device's keyboard reader sees it once.
      Log("key " + a.arg);
      if (g.key.endsAt > g.updates) SetKeyDown(g.keyScan, 0);
      g.keyScan = static_cast<int>(a.duration);
      SetKeyDown(g.keyScan, 1);
      Injected(&g.key, 2, nullptr, nullptr, 0);
      break;
    case ActKind::Pause:
      Log("pause for " + std::to_string(a.duration) + " updates");
      SetPaused(1);
      Injected(&g.pause, a.duration, nullptr, nullptr, 0);
      break;
    case ActKind::Slew:
      Log("slew for " + std::to_string(a.duration) + " updates");
      Injected(&g.slew, a.duration, "IS SLEW ACTIVE", "bool", 1);
      break;
    case ActKind::Stall:
      Log("stall for " + std::to_string(a.duration) + " updates");
      Injected(&g.stall, a.duration, "STALL WARNING", "bool", 1);
      break;
    case ActKind::Overspeed:
      Log("overspeed for " + std::to_string(a.duration) + " updates");
      Injected(&g.overspeed, a.duration, "OVERSPEED WARNING", "bool", 1);
      break;
    case ActKind::Crash:
      Log("crash");
      SetA("CRASH FLAG", "enum", 4);
      SetA("CRASH SEQUENCE", "enum", 1);
      SetSpeed(0);
      SetA("VERTICAL SPEED", "feet per minute", 0);
      g.status = kScriptCrashed;
      break;
    case ActKind::Exits:
      Log("exits " + a.arg);
      for (int d = 0; d < 4; ++d) SetDoorPercent(d, a.arg == "open" ? 100 : 0);
      break;
    case ActKind::Set:
      Log("set " + a.arg);
      ApplyWorldSetting(a.arg.c_str());
      break;
    case ActKind::Gear:
      Log("gear " + a.arg);
      g.gearHeld = true;
      SetGear(a.arg == "down" ? 1 : 0);
      break;
    case ActKind::Smoking:
      Log("smoking " + a.arg);
      SetA("CABIN NO SMOKING ALERT SWITCH", "bool", a.arg == "on" ? 1 : 0);
      break;
    case ActKind::Addon:
      Log("addon " + a.arg + " " + std::to_string(a.duration));
      SetAddonState(a.arg.c_str(), static_cast<int>(a.duration));
      break;
    case ActKind::Plan:
      // The pilot activates a plan in the simulator's planner: the GPS flies it from now on.
      Log("plan \"" + a.arg + "\"");
      SetA("GPS IS ACTIVE FLIGHT PLAN", "bool", 1);
      RaiseSystemEvent("FlightPlanActivated", a.arg.c_str());
      break;
    case ActKind::Type:
      Log("type \"" + a.arg + "\"");
      for (char c : a.arg) {
        std::string key = c == ' ' ? "SP" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (!g.press || g.press(key.c_str()) != 1) {
          Log("no key \"" + key + "\" on the device's face");
          g.status = kScriptKeyMissing;
          break;
        }
      }
      break;
  }
}

void EndInjections() {
  if (g.pause.endsAt == g.updates) SetPaused(0), Log("pause ends");
  if (g.slew.endsAt == g.updates) SetA("IS SLEW ACTIVE", "bool", 0), Log("slew ends");
  if (g.stall.endsAt == g.updates) SetA("STALL WARNING", "bool", 0), Log("stall ends");
  if (g.overspeed.endsAt == g.updates) SetA("OVERSPEED WARNING", "bool", 0), Log("overspeed ends");
  if (g.key.endsAt == g.updates) SetKeyDown(g.keyScan, 0);
}

void RunAnswers() {
  if (g.answers.empty() || !g.screen) return;
  std::string screen = g.screen();
  for (Answer& a : g.answers) {
    if (g.status != kScriptRunning) return;
    if (g.updates - a.last < kAnswerSpacing || screen.find(a.text) == std::string::npos) continue;
    a.last = g.updates;
    ++a.count;
    Log("answer \"" + a.text + "\": press " + a.legend);
    if (!g.press || g.press(a.legend.c_str()) != 1) {
      Log("no key \"" + a.legend + "\" on the device's face");
      g.status = kScriptKeyMissing;
    }
    return;  // one press an update: the screen changes with it
  }
}

void RunActions() {
  RunAnswers();
  std::string screen;
  bool screenRead = false;
  bool earlierWhenPending = false;
  for (Action& a : g.actions) {
    if (g.status != kScriptRunning) return;
    if (a.done) continue;
    if (a.trigger == 0 && a.moment == g.updates) DoAction(a);
    if (a.trigger == 1 && a.phase == g.phase && g.updates - g.phaseStart == a.moment) DoAction(a);
    if (a.trigger == 2) {
      if (earlierWhenPending) continue;
      if (!screenRead) screen = g.screen ? g.screen() : std::string(), screenRead = true;
      if (screen.find(a.text) != std::string::npos) {
        DoAction(a);
        // A key changes the screen, painted on the next update: later texts are looked for then.
        if (a.kind == ActKind::Press) earlierWhenPending = true;
      } else {
        earlierWhenPending = true;
      }
    }
  }
}

}  // namespace

int ParseFlightScript(const std::string& text, std::string* error) {
  ScreenTextFn screen = g.screen;
  PressKeyFn press = g.press;
  ResetFlightScript();
  g.screen = screen;
  g.press = press;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto bad = [&](const char* why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why + ": " + line;
    ResetFlightScript();
    g.screen = screen;
    g.press = press;
    return -2;
  };
  while (std::getline(in, line)) {
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::string body = line;
    // A '#' outside a quoted text begins a comment.
    bool inQuote = false;
    for (size_t i = 0; i < body.size(); ++i) {
      if (body[i] == '"') inQuote = !inQuote;
      if (body[i] == '#' && !inQuote) {
        body.resize(i);
        break;
      }
    }
    std::vector<std::string> w;
    std::vector<bool> q;
    if (!Words(body, &w, &q)) return bad("unclosed quote");
    if (w.empty()) continue;
    std::string verb = Lower(w[0]);
    double v[5];
    if (verb == "seed") {
      if (w.size() != 2 || !Number(w[1], v) || v[0] < 0 || v[0] > 4294967295.0) return bad("not a seed");
      g.seed = static_cast<unsigned>(v[0]);
      g.seedGiven = true;
    } else if (verb == "burn") {
      if (w.size() != 2 || !Number(w[1], v) || v[0] < 0) return bad("not a fuel flow");
      g.burn = v[0];
    } else if (verb == "stand") {
      if (w.size() != 6 || !Numbers(w, 2, 4, v)) return bad("not a stand");
      Point p;
      p.name = w[1], p.lat = v[0], p.lon = v[1], p.elev = v[2], p.heading = v[3];
      g.points.push_back(p);
    } else if (verb == "runway") {
      if (w.size() != 7 || !Numbers(w, 2, 5, v)) return bad("not a runway");
      Point p;
      p.name = w[1], p.lat = v[0], p.lon = v[1], p.endLat = v[2], p.endLon = v[3], p.elev = v[4];
      p.runway = true;
      p.heading = Bearing(p.lat, p.lon, p.endLat, p.endLon);
      g.points.push_back(p);
    } else if (verb == "at" || verb == "after") {
      Action a;
      if (w.size() < 3 || !Number(w[1], v) || v[0] < (verb == "at" ? 1 : 0) || !ReadAction(w, 2, &a)) return bad("not an action");
      if (verb == "after" && g.phases.empty()) return bad("no phase above");
      a.trigger = verb == "at" ? 0 : 1;
      a.moment = static_cast<long>(v[0]);
      a.phase = static_cast<int>(g.phases.size()) - 1;
      g.actions.push_back(a);
    } else if (verb == "answer") {
      Answer a;
      if (w.size() < 3 || !q[1] || w[1].empty()) return bad("not an answer");
      a.text = w[1];
      for (size_t i = 2; i < w.size(); ++i) a.legend += (i > 2 ? " " : "") + w[i];
      g.answers.push_back(a);
    } else if (verb == "when") {
      Action a;
      if (w.size() < 3 || !q[1] || w[1].empty() || !ReadAction(w, 2, &a)) return bad("not an action");
      a.trigger = 2;
      a.text = w[1];
      g.actions.push_back(a);
    } else {
      Phase p{};
      p.line = number;
      if (!ReadPhase(w, q, &p)) return bad("not a statement");
      p.words = w;
      g.phases.push_back(p);
    }
  }
  for (const Phase& p : g.phases) {
    bool needsRunway = p.kind == PhaseKind::Takeoff || p.kind == PhaseKind::Approach;
    bool needsPlace = p.kind == PhaseKind::Taxi || p.kind == PhaseKind::TaxiIn;
    if ((needsRunway || needsPlace) && !Target(p)) {
      if (error) *error = "line " + std::to_string(p.line) + ": no runway or stand \"" + p.target + "\" declared";
      ResetFlightScript();
      g.screen = screen;
      g.press = press;
      return -3;
    }
  }
  g.loaded = true;
  g.status = kScriptRunning;
  return 1;
}

int LoadFlightScript(const char* hostPath, std::string* error) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    if (error) *error = std::string("cannot open ") + hostPath;
    return -1;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseFlightScript(text.str(), error);
}

int LoadFlightScriptForPhases(const char* hostPath, std::string* error) {
  const int read = LoadFlightScript(hostPath, error);
  if (read != 1) return read;
  g.planned = std::move(g.phases);
  g.phases.clear();
  g.actions.clear();
  g.answers.clear();
  g.status = kScriptDone;  // nothing to fly until a phase is given
  return 1;
}

int FlyFlightScriptPhase(const std::string& line, std::string* error) {
  std::vector<std::string> w;
  std::vector<bool> q;
  if (!Words(line, &w, &q) || w.empty()) {
    if (error) *error = "not a phase: " + line;
    return -2;
  }
  const std::string word = Lower(w[0]);
  // What the pilot left out the script's phase of that name gives.
  for (const Phase& planned : g.planned) {
    if (word != planned.word) continue;
    for (size_t i = w.size(); i < planned.words.size(); ++i) {
      w.push_back(planned.words[i]);
      q.push_back(false);
    }
    break;
  }
  Phase p{};
  if (!ReadPhase(w, q, &p)) {
    std::string given;
    for (const std::string& s : w) given += (given.empty() ? "" : " ") + s;
    if (error) *error = "not a phase: " + given;
    return -2;
  }
  const bool needsPlace = p.kind == PhaseKind::Takeoff || p.kind == PhaseKind::Approach || p.kind == PhaseKind::Taxi ||
                          p.kind == PhaseKind::TaxiIn;
  if (needsPlace && !Target(p)) {
    if (error) *error = "no runway or stand \"" + p.target + "\" declared";
    return -3;
  }
  p.words = w;
  g.phases.assign(1, p);
  g.phase = -1;
  g.phaseBegun = false;
  g.loaded = true;
  g.status = kScriptRunning;
  return 1;
}

std::string FlightScriptPlannedPhase(const char* word) {
  for (const Phase& p : g.planned) {
    if (Lower(word) != p.word) continue;
    std::string text;
    for (const std::string& s : p.words) text += (text.empty() ? "" : " ") + s;
    return text;
  }
  return std::string();
}

std::string FlightScriptPlaces(int runways) {
  std::string names;
  for (const Point& p : g.points) {
    if (p.runway == (runways != 0)) names += (names.empty() ? "" : " ") + p.name;
  }
  return names;
}

void ResetFlightScript() {
  g = Script{};
  g.screen = PanelScreen;
  g.press = PanelPress;
}

int PressFlightScriptKey(const char* legend) { return PanelPress(legend); }

void SetFlightScriptDevice(ScreenTextFn screen, PressKeyFn press) {
  g.screen = screen ? screen : PanelScreen;
  g.press = press ? press : PanelPress;
}

void StepFlightScript() {
  if (!g.loaded || (g.status != kScriptRunning && g.status != kScriptDone)) return;
  ++g.updates;
  if (g.updates == 1) {
    if (!g.seedGiven) g.seed = static_cast<unsigned>(static_cast<long long>(ZuluSeconds()) & 0xffffffffLL);
    g.random = g.seed ? g.seed : 1u;
    g.groundElev = A("GROUND ALTITUDE", "feet");
  }
  EndInjections();
  RunActions();
  if (g.status != kScriptRunning) return;
  double seconds = Paused() ? 0.0 : SimulationRate() / kUpdatesPerSecond;
  BurnFuel(seconds);
  // A phase begins on the update after the one before it ended, so that what the end of a phase
  // set (the touchdown's vertical speed, the pushback's stop) is seen for an update.
  if (!g.phaseBegun) {
    if (g.phase + 1 >= static_cast<int>(g.phases.size())) {
      g.status = kScriptDone;
      Log("script done");
      return;
    }
    ++g.phase;
    g.phaseStart = g.updates;
    g.phaseSeconds = 0;
    g.phaseBegun = true;
    Log(std::string("phase ") + g.phases[static_cast<size_t>(g.phase)].word);
    BeginPhase(g.phases[static_cast<size_t>(g.phase)]);
    RunActions();  // "after 0" actions of the new phase
    if (g.status != kScriptRunning) return;
  }
  g.phaseSeconds += seconds;
  if (FlyPhase(g.phases[static_cast<size_t>(g.phase)], seconds)) g.phaseBegun = false;
  GpsTimeToGo();
}

int FlightScriptState() { return g.status; }
const char* FlightScriptPhaseName() {
  if (g.phase < 0 || g.status == kScriptDone || g.phase >= static_cast<int>(g.phases.size())) return "";
  return g.phases[static_cast<size_t>(g.phase)].word;
}
int FlightScriptPhaseIndex() { return g.status == kScriptDone ? -1 : g.phase; }
unsigned FlightScriptSeed() { return g.seed; }
int FlightScriptLogCount() { return static_cast<int>(g.log.size()); }
const char* FlightScriptLogAt(int index) {
  return index >= 0 && index < static_cast<int>(g.log.size()) ? g.log[static_cast<size_t>(index)].c_str() : nullptr;
}


namespace {

// The key of a prompt starting at row[i] ("F4=", "F1 to ", "F2 for "): 1..9, with *after at the
// text's first character; 0 for none. A prompt stands alone: not in a word ("OFF"), nor a range
// ("F1-F6").
int PromptAt(const std::string& row, size_t i, size_t* after) {
  if (i + 1 >= row.size() || row[i] != 'F' || !std::isdigit(static_cast<unsigned char>(row[i + 1]))) return 0;
  if (i > 0 && row[i - 1] != ' ') return 0;
  size_t at = i + 1;
  int key = 0;
  while (at < row.size() && std::isdigit(static_cast<unsigned char>(row[at]))) key = key * 10 + (row[at++] - '0');
  if (key < 1 || key > 9) return 0;
  if (at < row.size() && row[at] == '=') {
    *after = at + 1;
  } else if (row.compare(at, 4, " to ") == 0) {
    *after = at + 4;
  } else if (row.compare(at, 5, " for ") == 0) {
    *after = at + 5;
  } else {
    return 0;
  }
  return key;
}

}  // namespace

std::vector<ScreenPrompt> ScreenPrompts(const std::string& screen) {
  std::vector<ScreenPrompt> prompts;
  std::istringstream rows(screen);
  std::string row;
  while (std::getline(rows, row)) {
    for (size_t i = 0; i < row.size(); ++i) {
      size_t from = 0;
      const int key = PromptAt(row, i, &from);
      if (!key) continue;
      // The text runs to two blanks, " or ", the next prompt or the row's end.
      size_t end = from;
      size_t next = 0;
      while (end < row.size() && row.compare(end, 2, "  ") != 0 && row.compare(end, 4, " or ") != 0 &&
             !(row[end] == ' ' && PromptAt(row, end + 1, &next)))
        ++end;
      std::string text = row.substr(from, end - from);
      if (!text.empty()) prompts.push_back({"F" + std::to_string(key) + "=" + text, text, key});
      i = end > i ? end - 1 : i;
    }
  }
  return prompts;
}

}  // namespace simhost
