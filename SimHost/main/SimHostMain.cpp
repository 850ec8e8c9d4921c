// simhost: the stand-in simulator.
//
//   simhost run <world> [--library FILE] [--admin FILE|none] [--updates N]
//                       [--click U:X,Y] [--key U:SCAN[,HOLD]] [--resize U:W,H]
//                       [--png FILE] [--screen-png FILE] [--quiet] [--char U:CODE]
//       loads a gauge library on the world, runs N panel updates (18 a simulated second), clicks
//       at panel coordinates and holds keys (scan codes) before the given updates (1 = first),
//       types characters into the simulator's main window (--char: 28 is Ctrl-\, 27 Escape),
//       prints the device's screen as text and GetData's values, and can save the gauge and its
//       screen as PNG files.
//   simhost fly <world>
//       what runs of the main job so far: the device is powered, a few updates run, and the
//       screen is printed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/Session.h"
#include "SimHost/World.h"

namespace {

struct Action {
  int update;
  enum Kind { ClickAt, KeyDown, Resize, Char } kind;
  int a, b, c;
};

int Usage() {
  std::fprintf(stderr,
               "usage: simhost run <world> [--library FILE] [--admin FILE|none] [--updates N]\n"
               "                   [--click U:X,Y] [--key U:SCAN[,HOLD]] [--resize U:W,H]\n"
               "                   [--png FILE] [--screen-png FILE] [--quiet] [--char U:CODE]\n"
               "       simhost fly <world>\n");
  return 2;
}

void PrintScreen(const char* title) {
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
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    int u = 0, x = 0, y = 0, z = 1;
    if (a == "--library") {
      options.library = next();
    } else if (a == "--admin") {
      options.admin = next();
    } else if (a == "--updates") {
      updates = std::atoi(next());
    } else if (a == "--click" && std::sscanf(next(), "%d:%d,%d", &u, &x, &y) == 3) {
      actions.push_back({u, Action::ClickAt, x, y, 0});
    } else if (a == "--key" && std::sscanf(argv[i + 1 < argc ? ++i : i], "%d:%i,%d", &u, &x, &z) >= 2) {
      actions.push_back({u, Action::KeyDown, x, z, 0});
    } else if (a == "--resize" && std::sscanf(next(), "%d:%d,%d", &u, &x, &y) == 3) {
      actions.push_back({u, Action::Resize, x, y, 0});
    } else if (a == "--char" && std::sscanf(next(), "%d:%i", &u, &x) == 2) {
      actions.push_back({u, Action::Char, x, 0, 0});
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
  // The main job flies with the real administrator module, as the simulator would load it.
  if (fly && options.admin.empty()) options.admin = simhost::DefaultAdministrator();
  std::string error;
  if (simhost::StartSession(options, &error) != 1) {
    std::fprintf(stderr, "simhost: %s\n", error.c_str());
    return 1;
  }
  if (fly) {
    // Power the device with its ON key, let it settle, type on the bezel.
    actions.push_back({2, Action::ClickAt, 312, 272, 0});
    actions.push_back({20, Action::ClickAt, 194, 491, 0});  // 'V'
    actions.push_back({21, Action::ClickAt, 302, 455, 0});  // 'T'
    updates = 54;
  }
  std::vector<int> releaseAt(256, 0);
  for (int n = 1; n <= updates; ++n) {
    for (const Action& act : actions) {
      if (act.update != n) continue;
      if (act.kind == Action::ClickAt) simhost::Click(act.a, act.b);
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
  }
  if (!quiet) {
    PrintScreen(fly ? "VCDU after power-on:" : "Screen:");
    PrintGetData();
  }
  int ok = SavePictures(png, screenPng);
  simhost::StopSession();
  if (fly) std::printf("fly: %d panel updates flown on %s (the flight itself comes with the monitor)\n", updates, argv[2]);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  if (command == "run") return Run(argc, argv, 0);
  if (command == "fly") return Run(argc, argv, 1);
  return Usage();
}
