// A run of the stand-in simulator on a world folder.
#include "SimHost/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Fsuipc.h"
#include "SimHost/AdminHost.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/Panel.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/SoundServer.h"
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

// The value of a "KEY=" line of the world file ("" when none).
std::string WorldSetting(const std::string& worldFile, const char* key) {
  std::string value;
  std::FILE* f = std::fopen(worldFile.c_str(), "rb");
  if (!f) return value;
  const size_t n = std::strlen(key);
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, key, n) == 0 && line[n] == '=') {
      value = line + n + 1;
      while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' ')) value.pop_back();
    }
  }
  std::fclose(f);
  return value;
}

std::string SimFolderSetting(const std::string& worldFile) {
  std::string folder = WorldSetting(worldFile, "SIMFOLDER");
  return folder.empty() ? "C:\\Sim" : folder;
}

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int PlaceSoundLibraries(const std::string& simFolder) {
  std::string bin = simFolder + "\\Valtorine\\bin";
  vplat::FolderCreateAll(bin.c_str());
  int placed = 0;
  for (const char* name : {"OrvoSound.dll", "GaugeSound.dll"}) {
    std::string target = bin + "\\" + name;
    if (vplat::FileExists(target.c_str())) continue;
    char mapped[4096];
    if (!vplat::MapPath(target.c_str(), mapped, sizeof mapped)) continue;
    std::string source = std::string(VALTORINE_STANDIN_DIR) + "/" + name;
    std::error_code error;
    if (IsFile(source) && std::filesystem::copy_file(source, mapped, error)) placed++;
  }
  return placed;
}

std::string DefaultGaugeLibrary(const char* file) { return std::string(VALTORINE_GAUGE_DIR) + "/" + file; }

const std::string& SessionSimFolder() { return g_simFolder; }

void UseFs9World(int fs9) {
  SetSimConnectAvailable(fs9 ? 0 : 1);
  SetFsuipcSimulator(fs9 ? vplat::kFsuipcSimFs9 : vplat::kFsuipcSimAny);
}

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
  // The modules seed their draws from the simulated clock, not the machine's.
  ::setenv("VALTORINE_SEED", std::to_string(static_cast<long long>(ZuluSeconds()) & 0xffffffffLL).c_str(), 1);

  UseFs9World(WorldSetting(worldFile, "SIMULATOR") == "FS9" ? 1 : 0);
  std::string simFolder = SimFolderSetting(worldFile);
  vplat::FolderCreateAll(simFolder.c_str());
  char mapped[4096];
  if (!vplat::MapPath(simFolder.c_str(), mapped, sizeof mapped) || ::chdir(mapped) != 0) {
    if (error) *error = "cannot enter the simulator folder " + simFolder;
    return -2;
  }
  g_simFolder = mapped;
  ResetSoundServer();
  PlaceSoundLibraries(simFolder);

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
