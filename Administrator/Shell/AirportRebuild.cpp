// The airport database rebuild (see AirportRebuild.h).
//
// The folders come from the profile and the registry, i.e. from outside: the programs are
// started by full path with an argument vector, and a folder holding a double quote (which would
// change how the argument text is split) is refused before anything runs.
#include "Administrator/Shell/AirportRebuild.h"

#include <cstdio>
#include <cstring>

#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "SimLink/SimState.h"
#include "WorldData/Airports.h"

namespace vt {
namespace {

constexpr int kTextSize = 1024;
constexpr const char* kMrRootCaption = "MRroot directory not found.\nPress Ok to search, or Cancel to stop the process.";
constexpr const char* kMrRootMissing =
    "The MRroot path does not exist.\nPress OK to attempt to find it again and continue,\nor Cancel to cancel the process.";

int Verbose() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

int Box(const char* text, const char* caption, uint32_t flags) {
  return vplat::MessageBoxShow(AdminShell.CurrentWindow, text, caption, flags);
}

// Logs and shows a failure of the rebuild; always 0.
int Fail(const char* text) {
  LogMessage(text);
  Box(text, kRebuildFailedCaption, vplat::kMbOk | vplat::kMbIconError);
  return 0;
}

// The install path the registry gave for the simulator in use ("" when none).
const char* RegistryRoot() {
  const SimulatorFoundRec& f = SimulatorFound;
  if (SimulatorKind.Generation == 9) return f.Fs9;
  switch (SimulatorKind.P3dVersion) {
    case 5: return f.P3d5;
    case 4: return f.P3d4;
    case 3: return f.P3d3;
    case 1: return f.P3d2;
    default: break;
  }
  return SimulatorKind.Steam ? f.FsxSteam : f.Fsx;
}

// The builder's folder: the output folder chosen at MSFS detection, else the profile's MRROOT
// (a relative one lies under the simulator root).
void MrRootFolder(char* out, int size) {
  const char* folder = SimulatorKind.Msfs && SimulatorFound.MakeRunwaysFolder[0] ? SimulatorFound.MakeRunwaysFolder
                                                                                 : ProfileSettings.MrRoot;
  if (folder[0] && !IsAbsoluteFolder(folder)) std::snprintf(out, static_cast<size_t>(size), "%s%s", SimRoot, folder);
  else std::snprintf(out, static_cast<size_t>(size), "%s", folder);
}

// Step 1: asks until the MRroot is known. 1 known, 0 the user cancelled.
int FindMrRoot() {
  char pending[kTextSize] = "";
  char folder[kPathSize];
  for (int attempt = 1;; ++attempt) {
    MrRootFolder(folder, sizeof folder);
    if (Verbose()) LogFormat("MRroot (%d): %s", attempt, folder);
    if (std::strlen(folder) >= 2) return 1;
    if (Box(pending, kMrRootCaption, vplat::kMbOkCancel | vplat::kMbIconWarning) != vplat::kIdOk) return 0;
    const char* registry = RegistryRoot();
    if (registry[0]) {
      std::snprintf(SimRoot, sizeof SimRoot, "%s", registry);
      UpperCase(SimRoot);
      AddTrailingBackslash(SimRoot, sizeof SimRoot);
      LoadCfg();
    } else {
      LogMessage("LastDitchRecoveryOfFSRoot() failed.");
      std::snprintf(pending, sizeof pending, "%s", kMrRootMissing);
    }
  }
}

void StripTrailingBackslash(char* path) {
  size_t n = std::strlen(path);
  while (n > 0 && path[n - 1] == '\\') path[--n] = 0;
}

// Runs a program and waits for it to end: 1 and its exit code, 0 when it could not be started.
int RunAndWait(const char* path, const char* const* args, int count, const char* folder, int32_t* code) {
  vplat::ProcessHandle* p = vplat::ProcessStart(path, args, count, folder);
  if (!p) return 0;
  vplat::ProcessWait(p, -1);
  *code = -1;
  vplat::ProcessExitCode(p, code);
  vplat::ProcessRelease(p);
  return 1;
}

// Step 3: the outside builder in the MRroot. 1 go on to AirportIndexer, 0 stop (told already).
int RunBuilder(const char* mrRoot) {
  char path[kPathSize + 16];
  std::snprintf(path, sizeof path, "%sMakerwys.exe", mrRoot);
  if (Verbose()) {
    LogFormat("pathname 0: %s", path);
    LogFormat("FSRoot: %s", SimRoot);
  }
  if (path[0] == '\\' && path[1] == '\\') {
    char first[kTextSize], text[2 * kTextSize];
    std::snprintf(first, sizeof first,
                  "The path to Makerwys.exe cannot be found.\nPress OK to attempt to find it and continue,\nor Cancel to "
                  "skip this step.\nPath=%s",
                  path);
    std::snprintf(text, sizeof text,
                  "%s\nMakerwys.exe appears to be on a network path and must be executed manually\non the remote PC.\n"
                  "Press OK when Makerwys has finished, or Cancel if you decide to not run it.",
                  first);
    if (Box(text, "Makerwys on Network", vplat::kMbOkCancel | vplat::kMbIconWarning) != vplat::kIdOk) return 0;
  }
  if (!vplat::FileExists(path)) {
    char text[kTextSize];
    std::snprintf(text, sizeof text, "Could not find the Makerwys.exe file here: %s", path);
    Box(text, kRebuildFailedCaption, vplat::kMbOk | vplat::kMbIconError);
    return 0;
  }
  char saved[kPathSize] = "";
  vplat::GetCurrentFolder(saved, sizeof saved);
  vplat::SetCurrentFolder(mrRoot);
  if (Verbose()) LogFormat("Attempting to execute: %s", path);
  const char* msfsArgs[] = {"Makerwys.exe", "/Water"};
  const char* args[] = {"Makerwys.exe", "/>260", "/Water", "/Jetway"};
  int32_t code = 0;
  if (SimulatorKind.Msfs) RunAndWait(path, msfsArgs, 2, mrRoot, &code);
  else RunAndWait(path, args, 4, mrRoot, &code);
  if (Verbose()) LogFormat("Resetting current directory to: %s", saved);
  if (saved[0]) vplat::SetCurrentFolder(saved);
  return 1;
}

}  // namespace

int LastDitchRecoveryOfFSRoot(int answer) {
  if (!FindMrRoot()) return 0;
  char mrRoot[kPathSize];
  MrRootFolder(mrRoot, sizeof mrRoot);
  UpperCase(mrRoot);
  AddTrailingBackslash(mrRoot, sizeof mrRoot);

  char root[kPathSize];
  std::snprintf(root, sizeof root, "%s", SimRoot);
  UpperCase(root);
  StripTrailingBackslash(root);
  char output[kPathSize + 32];
  std::snprintf(output, sizeof output, "%s\\VALTORINE\\CONFIG", root);
  // A double quote in a folder would change the argument text: refused before anything runs.
  if (std::strchr(mrRoot, '"') || std::strchr(output, '"')) {
    char text[kTextSize];
    std::snprintf(text, sizeof text, "A folder of the rebuild holds a double quote and cannot be used: %s",
                  std::strchr(mrRoot, '"') ? mrRoot : output);
    return Fail(text);
  }

  if ((answer == vplat::kIdYes || answer == 1) && !RunBuilder(mrRoot)) return 0;

  char indexer[kPathSize + 48];
  if (std::strstr(root, "\\VALTORINE\\BIN")) std::snprintf(indexer, sizeof indexer, "%s\\AirportIndexer.exe", root);
  else std::snprintf(indexer, sizeof indexer, "%s\\VALTORINE\\BIN\\AirportIndexer.exe", root);
  if (Verbose()) {
    LogFormat("MRRoot: %s", mrRoot);
    LogFormat("FSRoot: %s", SimRoot);
    LogFormat("pathname 2: %s", indexer);
    LogFormat("HomeSave: %s", output);
  }
  char text[kTextSize];
  if (!vplat::FileExists(indexer)) {
    std::snprintf(text, sizeof text, "Could not find the AirportIndexer.exe file here: %s", indexer);
    return Fail(text);
  }
  char rtFolder[kPathSize + 16], writeTo[kPathSize + 48];
  std::snprintf(rtFolder, sizeof rtFolder, "-rtfolder=%s ", mrRoot);
  std::snprintf(writeTo, sizeof writeTo, "-writeto=%s ", output);
  if (Verbose()) LogFormat("cmd parameters: -vlr -rtfolder=\"%s \" -writeto=\"%s \"", mrRoot, output);
  const char* args[] = {"AirportIndexer.exe", "-vlr", rtFolder, writeTo};
  int32_t code = -1;
  if (RunAndWait(indexer, args, 4, nullptr, &code) && code == 0) {
    AirportTable.Count = 0;
    return 1;
  }
  std::snprintf(text, sizeof text, "AirportIndexer could not build the airports database.  Returned %d when called.",
                static_cast<int>(code));
  return Fail(text);
}

int OfferAirportRebuild() {
  if (Box("Unable to Load Airport Database.\nClick 'OK' to rebuild.", "Flights", vplat::kMbOkCancel) != vplat::kIdOk)
    return -1;
  const int answer = Box(kRebuildQuestion, kRebuildQuestionCaption, vplat::kMbYesNo | vplat::kMbIconQuestion);
  return LastDitchRecoveryOfFSRoot(answer);
}

}  // namespace vt
