// simhost: the stand-in simulator. `simhost --help` prints the usage of its commands:
//   simhost run <world> [options]   a gauge library on a fresh copy of the world for some updates,
//                                   with clicks, key presses, scripts of actions or a flight script
//   simhost fly <world> [options]   the main job: the day flown gate to gate on a fresh copy, each
//                                   new device page printed and saved as a PNG, the flight summary
//                                   and the files the run wrote at the end; --interactive puts the
//                                   device in the terminal (keys, phases of flight, simulated time)
// Both copy the world to <world>/out/run afresh and leave the world's own files as they are. Every
// argument is checked before anything is copied or deleted: misuse exits 2 naming the option, a
// folder that is not a world (no world.cfg) exits 1 and nothing is written.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/AdminHost.h"
#include "SimHost/FlightScript.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/Session.h"
#include "SimHost/System.h"
#include "SimHost/World.h"

namespace {

namespace fs = std::filesystem;

struct Action {
  int update;
  enum Kind { ClickAt, KeyDown, Resize, Char, Press, Show } kind;
  int a, b, c;
  std::string name;  // Press: the key's legend
};

// ---- the command line -------------------------------------------------------------------------
// One line of usage an option: its name, what follows it, what it does.
struct OptionHelp {
  const char* name;
  const char* value;
  const char* help;
};

constexpr OptionHelp kRunOptions[] = {
    {"--library", "FILE", "the gauge library to load (default: the built VCDUB.gau)"},
    {"--admin", "FILE|none", "the administrator module (default: the stand-in Valtorine.dll; none: no module)"},
    {"--updates", "N", "panel updates to run, 18 a simulated second (default: 36 past the last action; --flight: to its end)"},
    {"--click", "U:X,Y", "a click at panel coordinates X,Y before update U (1 = the first)"},
    {"--press", "U:KEY", "a device key pressed before update U: its legend (\"INIT RST\", R6) or a screen label (LOGIN>), any case"},
    {"--key", "U:SCAN[,HOLD]", "a keyboard key (scan code) held from update U for HOLD updates (default 1)"},
    {"--resize", "U:W,H", "the device's screen resized to W x H pixels before update U"},
    {"--char", "U:CODE", "a character typed into the simulator's main window (28 is Ctrl-\\, 27 Escape)"},
    {"--show", "U", "the screen printed as text before update U"},
    {"--script", "FILE", "actions one a line: <U> press KEY | click X,Y | key SCAN[,HOLD] | char CODE | show"},
    {"--flight", "FILE", "a flight script flown (SimHost/FlightScript.h)"},
    {"--colours", "", "each text of the printed screen with its colour named"},
    {"--png", "FILE", "the device saved as a PNG at the end"},
    {"--screen-png", "FILE", "its screen alone saved as a PNG at the end"},
    {"--quiet", "", "no screen and GetData values printed at the end"},
    {"--help", "", "this usage"},
};

constexpr OptionHelp kFlyOptions[] = {
    {"--flight", "FILE", "the flight script (default: <world>/flight.txt, with --vcom <world>/vcom-flight.txt)"},
    {"--vcom", "", "the compact VCOM device (VCOM.gau) in place of VCDUB: F1..F9, RST and PWR by name or by a prompt (\"F4=Restore\", \"Restore\")"},
    {"--interactive", "", "the device in the terminal: keys, letters, phases of flight, wait M, quit (\"help\" lists them)"},
    {"--help", "", "this usage"},
};

void PrintOptions(std::FILE* to, const OptionHelp* options, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::string left = std::string(options[i].name) + (options[i].value[0] ? " " : "") + options[i].value;
    std::fprintf(to, "  %-22s %s\n", left.c_str(), options[i].help);
  }
}

// The usage of a command ("run", "fly") or of both ("").
void PrintUsage(std::FILE* to, const std::string& command) {
  if (command.empty()) {
    std::fprintf(to,
                 "usage: simhost run <world> [options]   a gauge library on a fresh copy of the world\n"
                 "       simhost fly <world> [options]   the main job: the world's day flown gate to gate\n"
                 "       simhost help [run|fly]          this usage, or a command's (also: simhost <command> --help)\n"
                 "A world is a folder with a world.cfg (worlds/demo). Both commands work on <world>/out/run, a\n"
                 "fresh copy of the world made on every run; the world's own files are left as they are.\n");
  }
  if (command.empty() || command == "run") {
    std::fprintf(to,
                 "\nsimhost run <world> [options]\n"
                 "  Loads the administrator module and a gauge library on <world>/out/run, runs panel updates\n"
                 "  with the actions given and prints the device's screen and GetData's values.\n");
    PrintOptions(to, kRunOptions, std::size(kRunOptions));
    std::fprintf(to, "  example: simhost run worlds/demo --press 2:ON --press 100:login>\n");
  }
  if (command.empty() || command == "fly") {
    std::fprintf(to,
                 "\nsimhost fly <world> [options]\n"
                 "  Flies the flight script gate to gate on <world>/out/run with the administrator and VCDUB\n"
                 "  (or the VCOM); each new page is printed (the VCOM's in colour) and saved in <world>/out/pages,\n"
                 "  the flight summary and the files the run wrote close the output. Exits 1 when the flight\n"
                 "  does not reach page 30.\n");
    PrintOptions(to, kFlyOptions, std::size(kFlyOptions));
  }
}

// Misuse of the command line: the fault named on stderr, exit status 2.
int Misuse(const std::string& command, const std::string& fault) {
  std::fprintf(stderr, "simhost%s%s: %s\n", command.empty() ? "" : " ", command.c_str(), fault.c_str());
  std::fprintf(stderr, "(simhost %s--help lists the options)\n", command.empty() ? "" : (command + " ").c_str());
  return 2;
}

// A whole decimal number (codes also 0x..); false for anything else.
bool WholeNumber(const std::string& text, long* value, int base = 10) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  errno = 0;
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, base);
  return errno == 0 && end && *end == '\0';
}

// "U:REST": the update (a number from 1) and what follows the colon.
bool UpdateAndText(const std::string& arg, int* update, std::string* text) {
  size_t colon = arg.find(':');
  long u = 0;
  if (colon == std::string::npos || !WholeNumber(arg.substr(0, colon), &u) || u < 1 || u > 0x7fffffff) return false;
  *update = static_cast<int>(u);
  *text = arg.substr(colon + 1);
  return !text->empty();
}

// "A,B" as two numbers (B optional when `second` is given a default).
bool NumberPair(const std::string& text, long* a, long* b, bool secondOptional, int base = 10) {
  size_t comma = text.find(',');
  if (comma == std::string::npos) return secondOptional && WholeNumber(text, a, base);
  return WholeNumber(text.substr(0, comma), a, base) && WholeNumber(text.substr(comma + 1), b);
}

bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// The world named on the command line, as an absolute path; 1 when it is a world (a folder with a
// world.cfg), else the refusal printed and 0. Nothing is written either way.
int FindWorld(const char* command, const std::string& given, fs::path* world) {
  std::error_code ec;
  *world = fs::absolute(given, ec);
  if (ec || !fs::is_directory(*world, ec)) {
    std::fprintf(stderr, "simhost %s: no world folder %s\n", command, given.c_str());
    return 0;
  }
  if (!fs::is_regular_file(*world / "world.cfg", ec)) {
    std::fprintf(stderr, "simhost %s: %s is not a world: it has no world.cfg\n", command, given.c_str());
    return 0;
  }
  return 1;
}

// A flight script read and checked without flying it: 1, or the fault in *error.
int CheckFlightScript(const fs::path& script, std::string* error) {
  const int read = simhost::LoadFlightScript(script.string().c_str(), error);
  simhost::ResetFlightScript();
  return read == 1 ? 1 : 0;
}

// ---- the screen -------------------------------------------------------------------------------
int ScreenColumns() {
  vplat::ElementHeader* screen = simhost::ScreenElement("ACARS");
  return screen && screen->bitmapId == 2601 ? 40 : 24;
}
int ScreenRows() { return ScreenColumns() == 40 ? 12 : 14; }

std::string Framed() {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  return dc ? simhost::FramedScreen(dc, ScreenColumns(), ScreenRows()) : std::string("(no screen)\n");
}

// A new page as the main job prints it: the VCDU's framed; the VCOM's 40 x 12 in its colours on a
// terminal, and elsewhere framed with each text's colour named beneath.
std::string Shown() {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  if (!dc || ScreenColumns() != 40) return Framed();
  if (simhost::sys::OutputShowsColour()) return simhost::ColouredScreen(dc, 40, 12);
  return Framed() + simhost::ScreenWithColours(dc, 40, 12);
}

void PrintScreen(const char* title, int colours) {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  std::printf("%s\n", title);
  if (!dc) {
    std::printf("(no screen)\n");
    return;
  }
  std::printf("%s", Framed().c_str());
  if (colours) std::printf("Colours:\n%s", simhost::ScreenWithColours(dc, ScreenColumns(), ScreenRows()).c_str());
}

// The screen's rows as text (24 columns on the VCDU).
std::string ScreenText() {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  return dc ? simhost::ScreenAsText(dc, ScreenColumns(), ScreenRows()) : std::string();
}

// The VCOM's page id: the two digits the device draws at column 38 of row 0 for pages 0..77; the
// others show none: a message (99) by its title or its key on row 11, -2 and -3 by their texts,
// any other screen with text is the sign-on (-1). "" on an empty screen (the device off).
std::string VcomPageShown(const std::string& screen) {
  if (screen.find_first_not_of(" \n") == std::string::npos) return "";
  const std::string top = screen.substr(0, screen.find('\n'));
  if (top.size() >= 40 && std::isdigit(static_cast<unsigned char>(top[38])) && std::isdigit(static_cast<unsigned char>(top[39])) &&
      (top.size() == 40 || top[40] == ' '))
    return std::to_string(std::atoi(top.substr(38, 2).c_str()));
  const size_t last = screen.rfind('\n', screen.size() >= 2 ? screen.size() - 2 : 0);
  const std::string bottom = last == std::string::npos ? std::string() : screen.substr(last + 1);
  const size_t a = top.find_first_not_of(' ');
  const std::string title = a == std::string::npos ? std::string() : top.substr(a, top.find_last_not_of(' ') - a + 1);
  if (title == "Message" || bottom.rfind("F1=Acknowledge", 0) == 0 || bottom.rfind("F9=Cancel", 0) == 0) return "99";
  if (screen.find("Select Pilot for this Mission") != std::string::npos) return "-2";
  if (screen.find("Your flight log is out of date.") != std::string::npos) return "-3";
  return "-1";
}

// The page id the screen's header shows (its first word), or "" on an empty screen.
std::string PageShown(const std::string& screen) {
  if (ScreenColumns() == 40) return VcomPageShown(screen);
  size_t start = screen.find_first_not_of(' ');
  if (start == std::string::npos || screen[start] == '\n') return "";
  size_t end = screen.find_first_of(" \n", start);
  std::string id = screen.substr(start, end - start);
  while (!id.empty() && id.back() == '!') id.pop_back();  // the muted mark
  bool number = !id.empty();
  for (size_t i = 0; i < id.size(); ++i) number = number && (std::isdigit(static_cast<unsigned char>(id[i])) || (i == 0 && id[i] == '-'));
  return number ? id : "";
}

// ---- simhost run ------------------------------------------------------------------------------

// Reads a script of actions; false (with the line) on a line it cannot read.
bool ReadScript(const char* path, std::vector<Action>* actions, std::string* bad) {
  FILE* f = std::fopen(path, "r");
  if (!f) {
    *bad = std::string("cannot open ") + path;
    return false;
  }
  char buffer[256];
  bool ok = true;
  while (ok && std::fgets(buffer, sizeof buffer, f)) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    size_t hash = line.find('#');
    std::string body = line.substr(0, hash);
    if (body.find_first_not_of(" \t") == std::string::npos) continue;
    int update = 0, x = 0, y = 0, z = 1, used = 0;
    char verb[16] = "";
    if (std::sscanf(body.c_str(), " %d %15s %n", &update, verb, &used) < 2 || update <= 0) {
      ok = false;
    } else {
      std::string rest = body.substr(static_cast<size_t>(used));
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
      std::string v = verb;
      if (v == "press" && !rest.empty()) {
        actions->push_back({update, Action::Press, 0, 0, 0, rest});
      } else if (v == "click" && std::sscanf(rest.c_str(), "%d,%d", &x, &y) == 2) {
        actions->push_back({update, Action::ClickAt, x, y, 0, ""});
      } else if (v == "key" && std::sscanf(rest.c_str(), "%i,%d", &x, &z) >= 1) {
        actions->push_back({update, Action::KeyDown, x, z, 0, ""});
      } else if (v == "char" && std::sscanf(rest.c_str(), "%i", &x) == 1) {
        actions->push_back({update, Action::Char, x, 0, 0, ""});
      } else if (v == "show" && rest.empty()) {
        actions->push_back({update, Action::Show, 0, 0, 0, ""});
      } else {
        ok = false;
      }
    }
    if (!ok) *bad = line;
  }
  std::fclose(f);
  return ok;
}

void PrintGetData() {
  simhost::GetDataFn getData = simhost::GaugeGetData();
  if (!getData) return;
  int kb = 0, phase = 0, powered = 0, flight = 0, leg = 0;
  char airline[64] = "", aircraft[64] = "", airport[64] = "", destination[64] = "";
  getData(&kb, &phase, &powered, &flight, &leg, airline, aircraft, airport, destination);
  std::printf("GetData: keyboard=%d phase=%d powered=%d flight=%d leg=%d airline=%s aircraft=%s airport=%s destination=%s\n",
              kb, phase, powered, flight, leg, airline, aircraft, airport, destination);
}

int SavePictures(const std::string& png, const std::string& screenPng) {
  int ok = 1;
  if (!png.empty()) {
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ok = picture && simhost::SaveRasterPng(picture, png.c_str()) ? ok : 0;
    if (picture) vplat::RasterDestroy(picture);
  }
  if (!screenPng.empty()) ok = simhost::SaveRasterPng(simhost::ScreenContext("ACARS"), screenPng.c_str()) ? ok : 0;
  return ok;
}

// Every file under the folder with its size and change time, to tell the files a run wrote.
std::map<std::string, std::pair<long long, long long>> FileStamps(const fs::path& folder) {
  std::map<std::string, std::pair<long long, long long>> stamps;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
    if (ec || !it->is_regular_file(ec)) continue;
    std::error_code size, time;
    const auto bytes = fs::file_size(it->path(), size);
    const auto changed = fs::last_write_time(it->path(), time);
    if (size || time) continue;
    stamps[fs::relative(it->path(), folder).generic_string()] = {
        static_cast<long long>(bytes), static_cast<long long>(changed.time_since_epoch().count())};
  }
  return stamps;
}

// A fresh copy of the world (without its out folder) in out/run.
bool FreshCopy(const fs::path& world, const fs::path& run, std::string* error) {
  std::error_code ec;
  fs::remove_all(run, ec);
  fs::create_directories(run, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(world, ec)) {
    if (e.path().filename() == "out") continue;
    fs::copy(e.path(), run / e.path().filename(), fs::copy_options::recursive, ec);
    if (ec) {
      *error = "cannot copy " + e.path().string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// A file named relative to where simhost was started, as an absolute path (the session makes the
// simulator folder current).
std::string FromHere(const std::string& path) {
  const std::string here = simhost::sys::CurrentFolder();
  return path.empty() || simhost::sys::IsAbsolutePath(path) || here.empty() ? path : here + "/" + path;
}

int Run(int argc, char** argv) {
  const std::string command = "run";
  if (argc < 3 || argv[2][0] == '-') return Misuse(command, "no world named (simhost run <world> [options])");
  simhost::SessionOptions options;
  int updates = 36;
  std::vector<Action> actions;
  std::string png, screenPng, script;
  int quiet = 0;
  int colours = 0;
  int updatesGiven = 0;
  std::string flight;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    const bool known = a == "--colours" || a == "--quiet";
    bool takesValue = false;
    for (const OptionHelp& o : kRunOptions) takesValue = takesValue || (a == o.name && o.value[0]);
    if (!known && !takesValue) return Misuse(command, "unknown option " + a);
    if (a == "--colours") {
      colours = 1;
      continue;
    }
    if (a == "--quiet") {
      quiet = 1;
      continue;
    }
    if (i + 1 >= argc) return Misuse(command, a + " needs a value");
    const std::string v = argv[++i];
    const std::string fault = a + " " + v + ": ";
    int u = 0;
    long x = 0, y = 0, z = 1;
    std::string text;
    if (a == "--press") {
      if (!UpdateAndText(v, &u, &text)) return Misuse(command, fault + "not U:KEY");
      actions.push_back({u, Action::Press, 0, 0, 0, text});
    } else if (a == "--show") {
      if (!WholeNumber(v, &x) || x < 1) return Misuse(command, fault + "not an update number");
      actions.push_back({static_cast<int>(x), Action::Show, 0, 0, 0, ""});
    } else if (a == "--script") {
      script = v;
      std::string bad;
      if (!ReadScript(v.c_str(), &actions, &bad)) {
        std::fprintf(stderr, "simhost: script line not understood: %s\n", bad.c_str());
        return 2;
      }
    } else if (a == "--library") {
      options.library = v;
    } else if (a == "--admin") {
      options.admin = v;
    } else if (a == "--updates") {
      if (!WholeNumber(v, &x) || x < 0 || x > 0x7fffffff) return Misuse(command, fault + "not a number");
      updates = static_cast<int>(x);
      updatesGiven = 1;
    } else if (a == "--flight") {
      flight = v;
    } else if (a == "--click" || a == "--resize") {
      if (!UpdateAndText(v, &u, &text) || !NumberPair(text, &x, &y, false)) return Misuse(command, fault + "not U:X,Y");
      actions.push_back({u, a == "--click" ? Action::ClickAt : Action::Resize, static_cast<int>(x), static_cast<int>(y), 0, ""});
    } else if (a == "--key") {
      if (!UpdateAndText(v, &u, &text) || !NumberPair(text, &x, &z, true, 0) || x < 0 || x > 255)
        return Misuse(command, fault + "not U:SCAN[,HOLD]");
      actions.push_back({u, Action::KeyDown, static_cast<int>(x), static_cast<int>(z), 0, ""});
    } else if (a == "--char") {
      if (!UpdateAndText(v, &u, &text) || !WholeNumber(text, &x, 0)) return Misuse(command, fault + "not U:CODE");
      actions.push_back({u, Action::Char, static_cast<int>(x), 0, 0, ""});
    } else if (a == "--png") {
      png = v;
    } else if (a == "--screen-png") {
      screenPng = v;
    }
  }
  for (std::string* path : {&png, &screenPng, &flight}) *path = FromHere(*path);
  if (options.library.size()) options.library = FromHere(options.library);
  if (options.admin.size() && options.admin != "none") options.admin = FromHere(options.admin);
  fs::path world;
  if (!FindWorld("run", argv[2], &world)) return 1;
  // Every argument is checked before the last run is deleted.
  for (const std::string* module : {&options.library, &options.admin}) {
    if (!module->empty() && *module != "none" && !simhost::sys::IsFile(*module)) {
      std::fprintf(stderr, "simhost run: no module %s\n", module->c_str());
      return 2;
    }
  }
  std::string error;
  if (!flight.empty() && !CheckFlightScript(flight, &error)) {
    std::fprintf(stderr, "simhost: flight script: %s\n", error.c_str());
    return 2;
  }
  const fs::path run = world / "out" / "run";
  if (!FreshCopy(world, run, &error)) {
    std::fprintf(stderr, "simhost run: %s\n", error.c_str());
    return 1;
  }
  options.world = run.string();
  if (simhost::StartSession(options, &error) != 1) {
    std::fprintf(stderr, "simhost: %s\n", error.c_str());
    return 1;
  }
  if (!flight.empty()) {
    std::string scriptError;
    if (simhost::LoadFlightScript(flight.c_str(), &scriptError) != 1) {
      std::fprintf(stderr, "simhost: flight script: %s\n", scriptError.c_str());
      simhost::StopSession();
      return 2;
    }
    if (!updatesGiven) updates = simhost::kUpdatesPerSecond * 3600 * 12;
  }
  // Without --updates the run lasts until two seconds past its last action.
  for (const Action& act : actions) {
    if (!updatesGiven && act.update + 36 > updates) updates = act.update + 36;
  }
  std::vector<int> releaseAt(256, 0);
  for (int n = 1; n <= updates; ++n) {
    for (const Action& act : actions) {
      if (act.update != n) continue;
      if (act.kind == Action::ClickAt) simhost::Click(act.a, act.b);
      if (act.kind == Action::Press && simhost::PressFlightScriptKey(act.name.c_str()) != 1) {
        std::fprintf(stderr, "simhost: no key \"%s\" on the device's face\n", act.name.c_str());
        simhost::StopSession();
        return 2;
      }
      if (act.kind == Action::Show) {
        char title[48];
        std::snprintf(title, sizeof title, "Screen before update %d:", n);
        PrintScreen(title, colours);
      }
      if (act.kind == Action::Char) simhost::PressKey(0, act.a);
      if (act.kind == Action::Resize) {
        vplat::GaugeHeader* g = simhost::FindGauge("ACARS");
        int index = 0;
        for (vplat::ElementHeader* e = g ? *g->elements : nullptr; e; e = e->next, ++index) {
          if (e->imageFlags & vplat::kImageDibSection) break;
        }
        simhost::ResizeElement("ACARS", index, act.a, act.b);
      }
      if (act.kind == Action::KeyDown && act.a >= 0 && act.a < 256) {
        simhost::SetKeyDown(act.a, 1);
        releaseAt[static_cast<size_t>(act.a)] = n + (act.b > 0 ? act.b : 1);
      }
    }
    for (int s = 0; s < 256; ++s) {
      if (releaseAt[static_cast<size_t>(s)] == n) simhost::SetKeyDown(s, 0);
    }
    simhost::RunUpdate();
    if (!flight.empty() && !updatesGiven && simhost::FlightScriptState() != simhost::kScriptRunning) break;
  }
  int scriptFailed = 0;
  if (!flight.empty()) {
    std::printf("Flight script:\n");
    for (int i = 0; i < simhost::FlightScriptLogCount(); ++i) std::printf("  %s\n", simhost::FlightScriptLogAt(i));
    scriptFailed = simhost::FlightScriptState() < 0;
  }
  if (!quiet) {
    PrintScreen("Screen:", colours);
    PrintGetData();
  }
  int ok = SavePictures(png, screenPng);
  simhost::StopSession();
  return ok && !scriptFailed ? 0 : 1;
}

// ---- simhost fly ------------------------------------------------------------------------------

// The pages a run showed, each saved as a PNG when first shown.
struct Pages {
  fs::path folder;
  std::vector<std::string> seen;
  std::string last;
  long updates = 0;  // panel updates flown
};

// One panel update; the file name of the picture when it showed a new page, else "".
std::string UpdateAndNotePage(Pages* pages) {
  simhost::RunUpdate();
  ++pages->updates;
  const std::string page = PageShown(ScreenText());
  if (page.empty() || page == pages->last) return "";
  pages->last = page;
  pages->seen.push_back(page);
  char name[64];
  std::snprintf(name, sizeof name, "%02zu_page_%s.png", pages->seen.size(), page.c_str());
  vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
  if (picture) {
    simhost::SaveRasterPng(picture, (pages->folder / name).string().c_str());
    vplat::RasterDestroy(picture);
  }
  return name;
}

// The stand-in's own files the session places in the simulator folder: not the modules' doing.
bool StandInFile(const std::string& path) {
  for (const char* name : {"/Valtorine/bin/OrvoSound.dll", "/Valtorine/bin/GaugeSound.dll"}) {
    const size_t n = std::strlen(name);
    if (path.size() >= n && path.compare(path.size() - n, n, name) == 0) return true;
  }
  return false;
}

// The end of a flight: the pages seen, the time flown, the flight summary and the files written.
int CloseFlight(const Pages& pages, const fs::path& run,
                const std::map<std::string, std::pair<long long, long long>>& before) {
  std::printf("\nPages seen:");
  for (const std::string& p : pages.seen) std::printf(" %s", p.c_str());
  std::printf("\n%ld panel updates (%.1f simulated minutes)\n\n", pages.updates,
              pages.updates / (simhost::kUpdatesPerSecond * 60.0));
  std::fflush(stdout);
  const int summarised = simhost::sys::RunBesideProgram("flightsummary", run.string());
  const auto after = FileStamps(run);
  std::printf("Files the run wrote (under %s):\n", run.string().c_str());
  for (const auto& f : after) {
    auto was = before.find(f.first);
    if (was != before.end() && was->second == f.second) continue;
    std::printf("  %s%s\n", f.first.c_str(), StandInFile(f.first) ? "  (simhost's stand-in sound library, not a module's)" : "");
  }
  std::printf("Pictures of the pages: %s\n", pages.folder.string().c_str());
  return summarised;
}

// ---- the interactive device -------------------------------------------------------------------
struct PhaseCommand {
  const char* word;
  const char* arguments;
};
constexpr PhaseCommand kPhaseCommands[] = {
    {"pushback", "[seconds]"},          {"taxi", "[RUNWAY|STAND] [knots]"},  {"takeoff", "[RUNWAY] [rotate knots]"},
    {"climb", "[feet] [fpm] [knots]"},  {"cruise", "[knots] [nm to go]"},    {"descent", "[feet] [fpm] [knots]"},
    {"approach", "[RUNWAY] [knots]"},   {"touchdown", "[fpm] [g]"},          {"rollout", "[knots]"},
    {"taxiin", "[STAND] [knots]"},      {"park", ""},                        {"shutdown", ""},
};
constexpr long kLongestPhase = simhost::kUpdatesPerSecond * 3600L * 3;  // a phase that never ends stops

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

std::string Clock() {
  long long t = static_cast<long long>(simhost::ZuluSeconds()) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lldZ", t / 3600, t / 60 % 60, t % 60);
  return text;
}

// The labels the screen shows beside its line-select keys ("<FLIGHT", "LOGIN>"); on the VCOM its
// function-key prompts ("F4=Restore").
std::vector<std::string> ScreenLabels() {
  std::vector<std::string> labels;
  if (ScreenColumns() == 40) {
    for (const simhost::ScreenPrompt& p : simhost::ScreenPrompts(ScreenText())) labels.push_back(p.label);
    return labels;
  }
  std::vector<std::string> rows;
  std::string text = ScreenText();
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    rows.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  for (size_t r = 2; r <= 12 && r < rows.size(); r += 2) {
    const std::string row = rows[r];
    size_t gap = row.find("  ");
    std::string left = Trimmed(row.substr(0, gap));
    if (!left.empty() && left[0] == '<') labels.push_back(left);
    size_t last = row.rfind("  ");
    std::string right = Trimmed(last == std::string::npos ? row : row.substr(last));
    if (!right.empty() && right.back() == '>' && right != left) labels.push_back(right);
  }
  return labels;
}

void PrintHelp() {
  std::printf("Type a line and Enter:\n"
              "  a key's legend or a label on the screen (any case)  pressed: ON, init rst, R6, LOGIN>, <flight\n"
              "                                                      (the VCOM: F4, RST, PWR, a prompt F4=Restore or Restore)\n"
              "  letters and digits (KCOS)                           typed into the scratchpad, key by key\n"
              "  type WORD                                           always typed, even a legend or a command\n"
              "  wait M                                              M simulated minutes pass\n"
              "  run N                                               N panel updates (18 a simulated second)\n"
              "  help or ?                                           this list\n"
              "  quit (or Ctrl-D, Ctrl-C)                            the end, with the run's summary\n"
              "Phases of flight, each flown from where the aircraft is; what is left out is the flight script's:\n");
  for (const PhaseCommand& p : kPhaseCommands) {
    std::string planned = simhost::FlightScriptPlannedPhase(p.word);
    std::string left = std::string(p.word) + (p.arguments[0] ? " " : "") + p.arguments;
    std::printf("  %-32s %s\n", left.c_str(), planned.empty() ? "" : ("(the script: " + planned + ")").c_str());
  }
  std::printf("Runways: %s   Stands: %s\n", simhost::FlightScriptPlaces(1).c_str(), simhost::FlightScriptPlaces(0).c_str());
  std::string keys = "The device's keys:";
  size_t lineStart = 0;
  simhost::LegendInfo l;
  for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i) {
    if (keys.size() - lineStart + 1 + std::strlen(l.name) > 96) {
      keys += "\n ";
      lineStart = keys.size() - 1;
    }
    keys += std::string(" ") + l.name;
  }
  std::printf("%s\nThe screen's labels now:", keys.c_str());
  for (const std::string& label : ScreenLabels()) std::printf(" %s", label.c_str());
  std::printf("\n");
}

// Flies updates until `until` says stop or `count` updates passed; a new page is named as it is
// shown, what the flight script did is printed as it happens, and a progress line (clock, page,
// phase) each simulated minute when `progress` is set. 0 when Ctrl-C stopped it.
template <typename Stop>
int Advance(Pages* pages, long count, int progress, Stop stop) {
  int logged = simhost::FlightScriptLogCount();
  const long minute = simhost::kUpdatesPerSecond * 60L;
  for (long n = 1; n <= count && !stop(); ++n) {
    if (simhost::sys::Interrupted()) return 0;
    const std::string picture = UpdateAndNotePage(pages);
    for (; logged < simhost::FlightScriptLogCount(); ++logged) std::printf("  %s\n", simhost::FlightScriptLogAt(logged));
    if (!picture.empty()) std::printf("  %s  page %s (%s)\n", Clock().c_str(), pages->last.c_str(), picture.c_str());
    if (progress && n % minute == 0) {
      const char* phase = simhost::FlightScriptPhaseName();
      std::printf("  %s  page %s  phase %s  (%ld of %ld minutes)\n", Clock().c_str(),
                  pages->last.empty() ? "-" : pages->last.c_str(), phase[0] ? phase : "-", n / minute,
                  count / minute);
    }
    std::fflush(stdout);
  }
  return 1;
}
int Advance(Pages* pages, long count) {
  return Advance(pages, count, 0, [] { return false; });
}

// A legend or a screen label in any case: 1 pressed, 0 not a key.
int PressTypedKey(const std::string& line) {
  simhost::LegendInfo l;
  for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i) {
    if (Upper(l.name) == Upper(line)) return simhost::PressKeyByName("ACARS", l.name) == 1 ? 1 : 0;
  }
  if (ScreenColumns() == 40) {
    // A prompt whole ("F4=Restore") or its text ("restore").
    for (const simhost::ScreenPrompt& p : simhost::ScreenPrompts(ScreenText())) {
      if (Upper(p.label) == Upper(line) || Upper(p.text) == Upper(line)) return simhost::PressFlightScriptKey(p.label.c_str()) == 1 ? 1 : 0;
    }
    return 0;
  }
  for (const std::string& label : ScreenLabels()) {
    if (Upper(label) == Upper(line)) return simhost::PressFlightScriptKey(label.c_str()) == 1 ? 1 : 0;
  }
  return 0;
}

// Letters typed on the device key by key (SP for a blank): 1 typed, 0 when a character has no key.
int TypeLetters(Pages* pages, const std::string& text) {
  std::vector<std::string> keys;
  simhost::LegendInfo l;
  for (char c : text) {
    std::string key = c == ' ' ? "SP" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    bool found = false;
    for (int i = 0; !found && simhost::LegendAt("ACARS", i, &l); ++i) found = Upper(l.name) == key;
    if (!found) return 0;
    keys.push_back(key);
  }
  for (const std::string& key : keys) {
    simhost::PressKeyByName("ACARS", key.c_str());
    Advance(pages, 4);  // a key is read a few updates after the one before
  }
  return 1;
}

// The device in the terminal; the session is started and the flight script's places and phases
// loaded. Ends on quit, end of input or Ctrl-C.
void Interactive(Pages* pages) {
  simhost::sys::CatchInterrupts();
  std::printf("The device in the terminal: \"help\" (or ?) lists what can be typed; quit, Ctrl-D or Ctrl-C ends.\n");
  Advance(pages, 2);
  std::string line;
  while (!simhost::sys::Interrupted()) {
    std::printf("%ssimhost %s page %s> ", Shown().c_str(), Clock().c_str(), pages->last.empty() ? "-" : pages->last.c_str());
    std::fflush(stdout);
    if (!simhost::sys::ReadInputLine(&line) || simhost::sys::Interrupted()) {
      std::printf("\n");
      break;
    }
    line = Trimmed(line);
    const std::string lower = Lower(line);
    const std::string word = lower.substr(0, lower.find(' '));
    const std::string rest = Trimmed(line.substr(word.size()));
    long n = 0;
    if (line.empty()) {
      Advance(pages, 2);
    } else if (PressTypedKey(line)) {
      Advance(pages, 2);
    } else if (lower == "quit" || lower == "exit") {
      break;
    } else if (lower == "help" || lower == "?") {
      PrintHelp();
    } else if (word == "wait") {
      if (!WholeNumber(rest, &n) || n < 1) {
        std::printf("wait M: M simulated minutes, a number from 1\n");
        continue;
      }
      Advance(pages, n * simhost::kUpdatesPerSecond * 60L, 1, [] { return false; });
    } else if (word == "run") {
      if (!WholeNumber(rest, &n) || n < 1) {
        std::printf("run N: N panel updates, a number from 1\n");
        continue;
      }
      Advance(pages, n);
    } else if (word == "type") {
      if (rest.empty() || !TypeLetters(pages, rest)) std::printf("type WORD: letters, digits and blanks the device has keys for\n");
    } else if (std::any_of(std::begin(kPhaseCommands), std::end(kPhaseCommands), [&](const PhaseCommand& p) { return word == p.word; })) {
      std::string error;
      if (simhost::FlyFlightScriptPhase(lower == word ? word : word + " " + rest, &error) != 1) {
        std::printf("%s (help lists the phases)\n", error.c_str());
        continue;
      }
      Advance(pages, kLongestPhase, 1, [] { return simhost::FlightScriptState() != simhost::kScriptRunning; });
      if (simhost::FlightScriptState() == simhost::kScriptRunning) std::printf("the phase has not ended after 3 simulated hours\n");
      Advance(pages, 2);
    } else if (!TypeLetters(pages, line)) {
      std::printf("\"%s\" is no key, label, command or letters the device has (help lists them)\n", line.c_str());
    }
  }
}

int Fly(int argc, char** argv) {
  const std::string command = "fly";
  if (argc < 3 || argv[2][0] == '-') return Misuse(command, "no world named (simhost fly <world> [options])");
  std::string flightGiven;
  int interactive = 0;
  int vcom = 0;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--flight") {
      if (i + 1 >= argc) return Misuse(command, a + " needs a value");
      flightGiven = argv[++i];
    } else if (a == "--interactive") {
      interactive = 1;
    } else if (a == "--vcom") {
      vcom = 1;
    } else {
      return Misuse(command, "unknown option " + a);
    }
  }
  fs::path world;
  if (!FindWorld("fly", argv[2], &world)) return 1;
  const fs::path script =
      flightGiven.empty() ? world / (vcom ? "vcom-flight.txt" : "flight.txt") : fs::absolute(flightGiven);
  std::string error;
  // Every argument is checked before the last run and its pages are deleted.
  if (!CheckFlightScript(script, &error)) {
    std::fprintf(stderr, "simhost fly: flight script: %s\n", error.c_str());
    return 2;
  }
  const fs::path out = world / "out";
  const fs::path run = out / "run";
  Pages pages;
  pages.folder = out / "pages";
  std::error_code ec;
  if (!FreshCopy(world, run, &error)) {
    std::fprintf(stderr, "simhost fly: %s\n", error.c_str());
    return 1;
  }
  fs::remove_all(pages.folder, ec);
  fs::create_directories(pages.folder, ec);
  const auto before = FileStamps(run);
  simhost::SessionOptions options;
  options.world = run.string();
  // The main job flies with the real administrator module, as the simulator would load it.
  options.admin = simhost::DefaultAdministrator();
  if (vcom) options.library = simhost::DefaultGaugeLibrary("VCOM.gau");
  if (simhost::StartSession(options, &error) != 1) {
    std::fprintf(stderr, "simhost fly: %s\n", error.c_str());
    return 1;
  }
  if (interactive) {
    if (simhost::LoadFlightScriptForPhases(script.string().c_str(), &error) != 1) {
      std::fprintf(stderr, "simhost fly: flight script: %s\n", error.c_str());
      simhost::StopSession();
      return 2;
    }
    std::printf("simhost fly --interactive%s: %s on a fresh copy of %s (%s)\n", vcom ? " --vcom" : "",
                script.filename().string().c_str(), world.string().c_str(), run.string().c_str());
    Interactive(&pages);
    simhost::StopSession();
    CloseFlight(pages, run, before);
    return 0;
  }
  if (simhost::LoadFlightScript(script.string().c_str(), &error) != 1) {
    std::fprintf(stderr, "simhost fly: flight script: %s\n", error.c_str());
    simhost::StopSession();
    return 2;
  }
  std::printf("simhost fly%s: %s on a fresh copy of %s (%s)\n", vcom ? " --vcom" : "", script.filename().string().c_str(),
              world.string().c_str(), run.string().c_str());
  const long limit = simhost::kUpdatesPerSecond * 3600L * 12;
  // A script ends at its crash; the world runs on for a while after it, so that what the modules do
  // about the crash (the Crashed event answered on a later pump, the pages drawn) is seen.
  const long afterCrash = simhost::kUpdatesPerSecond * 10L;
  long crashedFor = 0;
  while (pages.updates < limit) {
    const int running = simhost::FlightScriptState();
    if (running != simhost::kScriptRunning && (running != simhost::kScriptCrashed || crashedFor++ >= afterCrash)) break;
    const std::string name = UpdateAndNotePage(&pages);
    if (name.empty()) continue;
    std::printf("\nPage %s at update %ld (%s):\n%s", pages.last.c_str(), pages.updates, name.c_str(), Shown().c_str());
  }
  std::printf("\nFlight script:\n");
  for (int i = 0; i < simhost::FlightScriptLogCount(); ++i) std::printf("  %s\n", simhost::FlightScriptLogAt(i));
  const int state = simhost::FlightScriptState();
  simhost::StopSession();
  const int summarised = CloseFlight(pages, run, before);
  bool complete = false;
  for (const std::string& p : pages.seen) complete = complete || p == "30";
  if (!complete) std::printf("fly: the flight did not reach page 30 (Flight Complete)\n");
  if (state < 0) std::printf("fly: the flight script stopped (%d)\n", state);
  return complete && summarised == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command.empty()) return Misuse("", "no command (run, fly or help)");
  if (IsHelp(command) || command == "help") {
    const std::string which = command == "help" && argc > 2 ? argv[2] : "";
    if (!which.empty() && which != "run" && which != "fly") return Misuse("", "no command " + which + " (run, fly or help)");
    PrintUsage(stdout, which);
    return 0;
  }
  if (command != "run" && command != "fly") return Misuse("", "unknown command " + command + " (run, fly or help)");
  for (int i = 2; i < argc; ++i) {
    if (IsHelp(argv[i])) {
      PrintUsage(stdout, command);
      return 0;
    }
  }
  return command == "run" ? Run(argc, argv) : Fly(argc, argv);
}
