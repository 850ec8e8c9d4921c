// simhost: the stand-in simulator.
//
//   simhost run <world> [--library FILE] [--admin FILE|none] [--updates N]
//                       [--click U:X,Y] [--press U:KEY] [--key U:SCAN[,HOLD]] [--resize U:W,H]
//                       [--char U:CODE] [--show U] [--script FILE] [--colours]
//                       [--png FILE] [--screen-png FILE] [--quiet]
//       loads a gauge library on the world, runs N panel updates (18 a simulated second), clicks
//       at panel coordinates or presses a device key by the legend on its face ("INIT RST", "R6",
//       "A", "+/-"), holds keys (scan codes) before the given updates (1 = first), types
//       characters into the simulator's main window (--char: 28 is Ctrl-\, 27 Escape), prints the
//       device's screen as text (--show: also before update U; --colours: each text's colour named)
//       and GetData's values, and can save the gauge and its screen as PNG files.
//       A script file holds the same actions, one a line ('#' begins a comment):
//         <update> press <KEY>   <update> click <X>,<Y>   <update> key <SCAN>[,<HOLD>]
//         <update> char <CODE>   <update> show
//   simhost fly <world> [--flight FILE] [--interactive]
//       the main job: the world is copied to <world>/out/run (afresh on every run), the real
//       administrator and the VCDUB gauge library are loaded and the flight script (default
//       <world>/flight.txt) flies the day gate to gate: power, sign-on, the offered flight,
//       loading, start, pushback, flight, landing, stand, completion. Each new device page is
//       printed as text and saved as a PNG of the device in <world>/out/pages/; the flight summary
//       (flightsummary, reading the logbook back) and the files the run wrote close the output.
//       Exits 1 when the flight does not reach page 30 (Flight Complete).
//       --interactive: the device in the terminal: each line typed is a key to press (its legend
//       or the label beside it on the screen), "run N" flies N updates, "quit" ends.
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

struct Action {
  int update;
  enum Kind { ClickAt, KeyDown, Resize, Char, Press, Show } kind;
  int a, b, c;
  std::string name;  // Press: the key's legend
};

int Usage() {
  std::fprintf(stderr,
               "usage: simhost run <world> [--library FILE] [--admin FILE|none] [--updates N]\n"
               "                   [--click U:X,Y] [--press U:KEY] [--key U:SCAN[,HOLD]] [--resize U:W,H]\n"
               "                   [--char U:CODE] [--show U] [--script FILE] [--colours]\n"
               "                   [--png FILE] [--screen-png FILE] [--quiet] [--flight FILE]\n"
               "       simhost fly <world> [--flight FILE] [--interactive]\n");
  return 2;
}

void PrintScreen(const char* title, int colours) {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  std::printf("%s\n", title);
  if (!dc) {
    std::printf("(no screen)\n");
    return;
  }
  vplat::ElementHeader* screen = simhost::ScreenElement("ACARS");
  int columns = screen && screen->bitmapId == 2601 ? 40 : 24;
  int rows = columns == 40 ? 12 : 14;
  std::printf("%s", simhost::FramedScreen(dc, columns, rows).c_str());
  if (colours) std::printf("Colours:\n%s", simhost::ScreenWithColours(dc, columns, rows).c_str());
}

// "U:TEXT" into the update and the text; false when malformed.
bool UpdateAndText(const std::string& arg, int* update, std::string* text) {
  size_t colon = arg.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  *update = std::atoi(arg.substr(0, colon).c_str());
  *text = arg.substr(colon + 1);
  return *update > 0 && !text->empty();
}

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

int Run(int argc, char** argv) {
  simhost::SessionOptions options;
  options.world = argv[2];
  int updates = 36;
  std::vector<Action> actions;
  std::string png, screenPng;
  int quiet = 0;
  int colours = 0;
  int updatesGiven = 0;
  std::string flight;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    int u = 0, x = 0, y = 0, z = 1;
    std::string text;
    if (a == "--press" && UpdateAndText(next(), &u, &text)) {
      actions.push_back({u, Action::Press, 0, 0, 0, text});
    } else if (a == "--show" && (u = std::atoi(next())) > 0) {
      actions.push_back({u, Action::Show, 0, 0, 0, ""});
    } else if (a == "--script") {
      std::string bad;
      if (!ReadScript(next(), &actions, &bad)) {
        std::fprintf(stderr, "simhost: script line not understood: %s\n", bad.c_str());
        return 2;
      }
    } else if (a == "--colours") {
      colours = 1;
    } else if (a == "--library") {
      options.library = next();
    } else if (a == "--admin") {
      options.admin = next();
    } else if (a == "--updates") {
      updates = std::atoi(next());
      updatesGiven = 1;
    } else if (a == "--flight") {
      flight = next();
    } else if (a == "--click" && std::sscanf(next(), "%d:%d,%d", &u, &x, &y) == 3) {
      actions.push_back({u, Action::ClickAt, x, y, 0, ""});
    } else if (a == "--key" && std::sscanf(argv[i + 1 < argc ? ++i : i], "%d:%i,%d", &u, &x, &z) >= 2) {
      actions.push_back({u, Action::KeyDown, x, z, 0, ""});
    } else if (a == "--resize" && std::sscanf(next(), "%d:%d,%d", &u, &x, &y) == 3) {
      actions.push_back({u, Action::Resize, x, y, 0, ""});
    } else if (a == "--char" && std::sscanf(next(), "%d:%i", &u, &x) == 2) {
      actions.push_back({u, Action::Char, x, 0, 0, ""});
    } else if (a == "--png") {
      png = next();
    } else if (a == "--screen-png") {
      screenPng = next();
    } else if (a == "--quiet") {
      quiet = 1;
    } else {
      return Usage();
    }
  }
  // The session makes the simulator folder current: pictures named relative to where simhost was
  // started are kept there.
  const std::string here = simhost::sys::CurrentFolder();
  for (std::string* path : {&png, &screenPng, &flight}) {
    if (!path->empty() && !simhost::sys::IsAbsolutePath(*path) && !here.empty()) *path = here + "/" + *path;
  }
  std::string error;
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
  std::vector<int> releaseAt(256, 0);
  for (int n = 1; n <= updates; ++n) {
    for (const Action& act : actions) {
      if (act.update != n) continue;
      if (act.kind == Action::ClickAt) simhost::Click(act.a, act.b);
      if (act.kind == Action::Press && simhost::PressKeyByName("ACARS", act.name.c_str()) == -1) {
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


// ---- the main job ---------------------------------------------------------------------------------
namespace fs = std::filesystem;

// The screen's rows as text (24 columns on the VCDU).
std::string ScreenText() {
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  if (!dc) return "";
  vplat::ElementHeader* screen = simhost::ScreenElement("ACARS");
  int columns = screen && screen->bitmapId == 2601 ? 40 : 24;
  return simhost::ScreenAsText(dc, columns, columns == 40 ? 12 : 14);
}

// The page id the screen's header shows (its first word), or "" on an empty screen.
std::string PageShown(const std::string& screen) {
  size_t start = screen.find_first_not_of(' ');
  if (start == std::string::npos || screen[start] == '\n') return "";
  size_t end = screen.find_first_of(" \n", start);
  std::string id = screen.substr(start, end - start);
  while (!id.empty() && id.back() == '!') id.pop_back();  // the muted mark
  bool number = !id.empty();
  for (size_t i = 0; i < id.size(); ++i) number = number && (std::isdigit(static_cast<unsigned char>(id[i])) || (i == 0 && id[i] == '-'));
  return number ? id : "";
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

int Interactive() {
  std::printf("Keys by legend (ON, R6, INIT RST) or by the label on the screen (LOGIN>); \"run N\" flies N updates; \"quit\" ends.\n");
  simhost::RunUpdates(2);
  std::string line;
  while (true) {
    std::printf("%s> ", simhost::FramedScreen(simhost::ScreenContext("ACARS"), 24, 14).c_str());
    std::fflush(stdout);
    if (!std::getline(std::cin, line) || line == "quit") break;
    int n = 0;
    if (std::sscanf(line.c_str(), "run %d", &n) == 1) {
      simhost::RunUpdates(n > 0 ? n : 1);
      continue;
    }
    if (!line.empty() && simhost::PressFlightScriptKey(line.c_str()) != 1) std::printf("no key \"%s\"\n", line.c_str());
    simhost::RunUpdates(2);
  }
  return 0;
}

int Fly(int argc, char** argv) {
  const fs::path world = fs::absolute(argv[2]);
  fs::path script = world / "flight.txt";
  int interactive = 0;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--flight" && i + 1 < argc) script = fs::absolute(argv[++i]);
    else if (a == "--interactive") interactive = 1;
    else return Usage();
  }
  const fs::path out = world / "out";
  const fs::path run = out / "run";
  const fs::path pages = out / "pages";
  std::string error;
  std::error_code ec;
  if (!FreshCopy(world, run, &error)) {
    std::fprintf(stderr, "simhost fly: %s\n", error.c_str());
    return 2;
  }
  fs::remove_all(pages, ec);
  fs::create_directories(pages, ec);
  const auto before = FileStamps(run);
  simhost::SessionOptions options;
  options.world = run.string();
  // The main job flies with the real administrator module, as the simulator would load it.
  options.admin = simhost::DefaultAdministrator();
  if (simhost::StartSession(options, &error) != 1) {
    std::fprintf(stderr, "simhost fly: %s\n", error.c_str());
    return 1;
  }
  if (interactive) {
    Interactive();
    simhost::StopSession();
    return 0;
  }
  if (simhost::LoadFlightScript(script.string().c_str(), &error) != 1) {
    std::fprintf(stderr, "simhost fly: flight script: %s\n", error.c_str());
    simhost::StopSession();
    return 2;
  }
  std::printf("simhost fly: %s on a fresh copy of %s (%s)\n", script.filename().string().c_str(), world.string().c_str(),
              run.string().c_str());
  std::vector<std::string> seen;
  std::string last;
  const long limit = simhost::kUpdatesPerSecond * 3600L * 12;
  long n = 0;
  // A script ends at its crash; the world runs on for a while after it, so that what the modules do
  // about the crash (the Crashed event answered on a later pump, the pages drawn) is seen.
  const long afterCrash = simhost::kUpdatesPerSecond * 10L;
  long crashedFor = 0;
  for (; n < limit; ++n) {
    const int running = simhost::FlightScriptState();
    if (running != simhost::kScriptRunning && (running != simhost::kScriptCrashed || crashedFor++ >= afterCrash)) break;
    simhost::RunUpdate();
    const std::string screen = ScreenText();
    const std::string page = PageShown(screen);
    if (page.empty() || page == last) continue;
    last = page;
    seen.push_back(page);
    char name[64];
    std::snprintf(name, sizeof name, "%02zu_page_%s.png", seen.size(), page.c_str());
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    if (picture) {
      simhost::SaveRasterPng(picture, (pages / name).string().c_str());
      vplat::RasterDestroy(picture);
    }
    std::printf("\nPage %s at update %ld (%s):\n%s", page.c_str(), n + 1, name,
                simhost::FramedScreen(simhost::ScreenContext("ACARS"), 24, 14).c_str());
  }
  std::printf("\nFlight script:\n");
  for (int i = 0; i < simhost::FlightScriptLogCount(); ++i) std::printf("  %s\n", simhost::FlightScriptLogAt(i));
  const int state = simhost::FlightScriptState();
  simhost::StopSession();
  std::printf("\nPages seen:");
  for (const std::string& p : seen) std::printf(" %s", p.c_str());
  std::printf("\n%ld panel updates (%.1f simulated minutes)\n\n", n, n / (simhost::kUpdatesPerSecond * 60.0));
  std::fflush(stdout);
  const int summarised = simhost::sys::RunBesideProgram("flightsummary", run.string());
  const auto after = FileStamps(run);
  std::printf("Files the run wrote (under %s):\n", run.string().c_str());
  for (const auto& f : after) {
    auto was = before.find(f.first);
    if (was == before.end() || was->second != f.second) std::printf("  %s\n", f.first.c_str());
  }
  std::printf("Pictures of the pages: %s\n", pages.string().c_str());
  bool complete = false;
  for (const std::string& p : seen) complete = complete || p == "30";
  if (!complete) std::printf("fly: the flight did not reach page 30 (Flight Complete)\n");
  if (state < 0) std::printf("fly: the flight script stopped (%d)\n", state);
  return complete && summarised == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  if (command == "run") return Run(argc, argv);
  if (command == "fly") return Fly(argc, argv);
  return Usage();
}
