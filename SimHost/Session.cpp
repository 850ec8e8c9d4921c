// A run of the stand-in simulator on a world folder.
#include "SimHost/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"

#ifndef VALTORINE_GAUGE_DIR
#define VALTORINE_GAUGE_DIR "."
#endif
#ifndef VALTORINE_STANDIN_DIR
#define VALTORINE_STANDIN_DIR "."
#endif

namespace simhost {
namespace {

std::string g_simFolder;

std::string SimFolderSetting(const std::string& worldFile) {
  std::string folder = "C:\\Sim";
  std::FILE* f = std::fopen(worldFile.c_str(), "rb");
  if (!f) return folder;
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "SIMFOLDER=", 10) == 0) {
      folder = line + 10;
      while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r' || folder.back() == ' '))
        folder.pop_back();
    }
  }
  std::fclose(f);
  return folder;
}

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string DefaultGaugeLibrary(const char* file) { return std::string(VALTORINE_GAUGE_DIR) + "/" + file; }

const std::string& SessionSimFolder() { return g_simFolder; }

int StartSession(const SessionOptions& options, std::string* error) {
  char resolved[4096];
  if (!::realpath(options.world.c_str(), resolved)) {
    if (error) *error = "no world folder " + options.world;
    return -1;
  }
  std::string world = resolved;
  ::setenv("VALTORINE_ROOT", world.c_str(), 1);
  vplat::SetHostRoot(world.c_str());

  ResetWorld();
  ResetPanel();
  std::string worldFile = world + "/world.cfg";
  int bad = 0;
  LoadWorldFile(worldFile.c_str(), &bad);

  std::string simFolder = SimFolderSetting(worldFile);
  vplat::FolderCreateAll(simFolder.c_str());
  char mapped[4096];
  if (!vplat::MapPath(simFolder.c_str(), mapped, sizeof mapped) || ::chdir(mapped) != 0) {
    if (error) *error = "cannot enter the simulator folder " + simFolder;
    return -2;
  }
  g_simFolder = mapped;

  std::string admin = options.admin.empty() ? std::string(VALTORINE_STANDIN_DIR) + "/Valtorine.dll" : options.admin;
  if (admin != "none" && IsFile(admin) && StartAdministrator(admin.c_str()) != 1) {
    if (error) *error = std::string("cannot load the administrator: ") + AdministratorError();
    return -3;
  }
  std::string library = options.library.empty() ? DefaultGaugeLibrary("VCDUB.gau") : options.library;
  if (LoadGaugeLibrary(library.c_str()) != 1) {
    if (error) *error = "cannot load " + library + ": " + LoadError();
    UnloadSimModules();
    return -4;
  }
  PlaceGauge("ACARS", 0, 0);
  PlaceGauge("FDR", 0, 0);
  StartGauges();
  return 1;
}

void StopSession() {
  StopGauges();
  UnloadSimModules();
}

}  // namespace simhost
