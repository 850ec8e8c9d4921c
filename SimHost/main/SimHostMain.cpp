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
//   simhost fly <world>
//       what runs of the main job so far: the device is powered, a few updates run, and the
//       screen is printed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/AdminHost.h"
#include "SimHost/FlightScript.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/Session.h"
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
               "       simhost fly <world>\n");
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

int Run(int argc, char** argv, int fly) {
  simhost::SessionOptions options;
  options.world = argv[2];
  int updates = fly ? 0 : 36;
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
  for (std::string* path : {&png, &screenPng, &flight}) {
    char here[4096];
    if (!path->empty() && (*path)[0] != '/' && ::getcwd(here, sizeof here)) *path = std::string(here) + "/" + *path;
  }
  // The main job flies with the real administrator module, as the simulator would load it.
  if (fly && options.admin.empty()) options.admin = simhost::DefaultAdministrator();
  std::string error;
  if (simhost::StartSession(options, &error) != 1) {
    std::fprintf(stderr, "simhost: %s\n", error.c_str());
    return 1;
  }
  if (fly) {
    // Power the device with its ON key, let it settle, type on the bezel.
    actions.push_back({2, Action::Press, 0, 0, 0, "ON"});
    actions.push_back({20, Action::Press, 0, 0, 0, "V"});
    actions.push_back({21, Action::Press, 0, 0, 0, "T"});
    updates = 54;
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
    PrintScreen(fly ? "VCDU after power-on:" : "Screen:", colours);
    PrintGetData();
  }
  int ok = SavePictures(png, screenPng);
  simhost::StopSession();
  if (fly) std::printf("fly: %d panel updates flown on %s (sign-on and the gate-to-gate flight script are not wired into fly yet)\n", updates, argv[2]);
  return ok && !scriptFailed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  if (command == "run") return Run(argc, argv, 0);
  if (command == "fly") return Run(argc, argv, 1);
  return Usage();
}
