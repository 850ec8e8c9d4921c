// A run of the stand-in simulator on a world folder.
#include "SimHost/Session.h"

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
#include "SimHost/System.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

// The host path of the simulator folder, set by StartSession once the folder has been entered.
// StopSession leaves it as it is.
std::string g_simFolder;

// The value of a "KEY=" line of the world file ("" when none).
std::string WorldSetting(const std::string& worldFile, const char* key) {
  // The last matching line wins, since the loop reads on to the end. A missing file and a missing
  // key both give "".
  std::string value;
  std::FILE* f = std::fopen(worldFile.c_str(), "rb");
  if (!f) return value;
  const size_t n = std::strlen(key);
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    // The key must start the line and be followed directly by '='. A shorter line already differs
    // at its terminator, so line[n] is read only when n characters matched.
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

}  // namespace

// Returns how many files were copied by this call. A library already in the folder is kept, and
// one that cannot be mapped or copied is skipped without ending the session.
int PlaceSoundLibraries(const std::string& simFolder) {
  std::string bin = simFolder + "\\Valtorine\\bin";
  vplat::FolderCreateAll(bin.c_str());
  int placed = 0;
  for (const char* name : {"OrvoSound.dll", "GaugeSound.dll"}) {
    std::string target = bin + "\\" + name;
    if (vplat::FileExists(target.c_str())) continue;
    char mapped[4096];
    if (!vplat::MapPath(target.c_str(), mapped, sizeof mapped)) continue;
    std::string source = sys::StandInFolder() + "/" + name;
    std::error_code error;
    // With the error argument, copy_file reports failure by returning false instead of throwing.
    if (sys::IsFile(source) && std::filesystem::copy_file(source, mapped, error)) placed++;
  }
  return placed;
}

std::string DefaultGaugeLibrary(const char* file) { return sys::GaugeFolder() + "/" + file; }

const std::string& SessionSimFolder() { return g_simFolder; }

// Switches SimConnect, the simulator reported through FSUIPC and the day numbering together, so
// the modules do not meet a mixture of two simulators.
void UseFs9World(int fs9) {
  SetSimConnectAvailable(fs9 ? 0 : 1);
  SetFsuipcSimulator(fs9 ? vplat::kFsuipcSimFs9 : vplat::kFsuipcSimAny);
  SetFs9DayNumbers(fs9);
}

// Returns 1 when running, -1 for a bad world folder, -2 for the simulator folder, -3 for the
// administrator and -4 for the gauge library. Each failure undoes the window and modules opened so
// far; error may be null.
int StartSession(const SessionOptions& options, std::string* error) {
  std::string world;
  if (!sys::FullFolderPath(options.world, &world)) {
    if (error) *error = "no world folder " + options.world;
    return -1;
  }
  if (!sys::IsFile(world + "/world.cfg")) {
    if (error) *error = options.world + " is not a world: it has no world.cfg";
    return -1;
  }
  sys::SetEnvironment("VALTORINE_ROOT", world.c_str());
  vplat::SetHostRoot(world.c_str());

  // Clears what an earlier session left before the world file is loaded. The seed below reads the
  // clock, so it has to come after that load.
  ResetWorld();
  ResetPanel();
  std::string worldFile = world + "/world.cfg";
  int bad = 0;
  LoadWorldFile(worldFile.c_str(), &bad);
  // The modules seed their draws from the simulated clock, not the machine's.
  sys::SetEnvironment("VALTORINE_SEED", std::to_string(static_cast<long long>(ZuluSeconds()) & 0xffffffffLL).c_str());
  // On win32 the world's registry file is written into the registry before the modules read it.
  sys::LoadWorldRegistry(world + "/registry.txt");

  // Only the exact value "FS9" selects that simulator; a missing setting or any other text does
  // not.
  UseFs9World(WorldSetting(worldFile, "SIMULATOR") == "FS9" ? 1 : 0);
  std::string simFolder = SimFolderSetting(worldFile);
  vplat::FolderCreateAll(simFolder.c_str());
  char mapped[4096];
  if (!vplat::MapPath(simFolder.c_str(), mapped, sizeof mapped) || !sys::EnterFolder(mapped)) {
    if (error) *error = "cannot enter the simulator folder " + simFolder;
    return -2;
  }
  g_simFolder = mapped;
  ResetSoundServer();
  PlaceSoundLibraries(simFolder);

  // The simulator's main window is there before the administrator looks for it.
  sys::OpenMainWindow();
  std::string admin = options.admin.empty() ? sys::StandInFolder() + "/Valtorine.dll" : options.admin;
  // "none" or a file that does not exist starts the session without an administrator. Only one
  // that is there and fails to load ends it.
  if (admin != "none" && sys::IsFile(admin) && StartAdministrator(admin.c_str()) != 1) {
    if (error) *error = std::string("cannot load the administrator: ") + AdministratorError();
    sys::CloseMainWindow();
    return -3;
  }
  std::string library = options.library.empty() ? DefaultGaugeLibrary("VCDUB.gau") : options.library;
  // Comes after the administrator, because gauge libraries look that module up by name.
  if (LoadGaugeLibrary(library.c_str()) != 1) {
    if (error) *error = "cannot load " + library + ": " + LoadError();
    UnloadSimModules();
    sys::CloseMainWindow();
    return -4;
  }
  // With both gauges at the origin, panel coordinates for Click equal the gauge's own.
  PlaceGauge("ACARS", 0, 0);
  PlaceGauge("FDR", 0, 0);
  StartGauges();
  return 1;
}

// Undoes StartSession in reverse: the gauges go first, while the modules they may call are still
// loaded, and the window last.
void StopSession() {
  StopGauges();
  UnloadSimModules();
  sys::CloseMainWindow();
}

}  // namespace simhost
