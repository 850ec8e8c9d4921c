// CheckSimInterface: which simulator runs and which links answer.
#include "SimLink/SimCheck.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Fsuipc.h"
#include "Platform/Api/SimConnect.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/MonitorLinkCalls.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimDefinitions.h"
#include "SimLink/SimState.h"

namespace vt {
namespace {

// The process folder, upper-cased, with a trailing backslash ("" when it cannot be had).
void ProcessFolder(char* out, int size) {
  // Ended first, so the early return leaves an empty string; FileInFolder then tries the bare file
  // name.
  out[0] = '\0';
  char folder[257];
  int n = vplat::GetCurrentFolder(folder, sizeof folder);
  if (n < 0) return;
  UpperCase(folder);
  std::snprintf(out, static_cast<size_t>(size), "%s\\", folder);
}

// 1 when the file can be opened for reading in the folder.
int FileInFolder(const char* folder, const char* name) {
  // The 16 spare bytes hold the longer name asked for, FSXSECONFIG.EXE (15 characters), after a
  // folder of at most kPathSize - 1 characters, so the joined path is not cut.
  char path[kPathSize + 16];
  std::snprintf(path, sizeof path, "%s%s", folder, name);
  vplat::File* f = vplat::FileOpen(path, "r");
  if (f == nullptr) return 0;
  vplat::FileClose(f);
  return 1;
}

// Opens FSUIPC for the simulator kind already settled by CheckSimInterface. The link counts as up
// only after a test read; on either failure the link flags keep their values.
void OpenFsuipc() {
  const char* sim = "FSX";
  const char* readName = "FSX";
  uint32_t code = vplat::kFsuipcSimFsx;
  if (SimulatorKind.Generation == 9) {
    sim = "FS9";
    readName = "FS9";
    code = vplat::kFsuipcSimFs9;
  } else if (SimulatorKind.P3dVersion != 0) {
    sim = "'Any'";
    readName = "ESP";
    code = vplat::kFsuipcSimAny;
  }
  LogMessage("Checking for FSUIPC");
  // FSUIPC refuses to open twice, so a session left by an earlier attempt whose read failed is
  // closed first.
  vplat::FSUIPC_Close();
  uint32_t result = 0;
  if (!vplat::FSUIPC_Open(code, &result)) {
    LogFormat("FSUIPC for %s not initialized - %lu", sim, static_cast<unsigned long>(result));
    return;
  }
  uint8_t clock[3] = {0, 0, 0};
  // FSUIPC_Read only queues the request and FSUIPC_Process carries it out, so both must succeed.
  // The clock value itself is not used.
  if (vplat::FSUIPC_Read(vplat::kFsuipcClock, sizeof clock, clock, &result) && vplat::FSUIPC_Process(&result)) {
    LogFormat("FSUIPC for %s Initialized Successfully", sim);
    FsuipcLinked = 1;
    SimLinkAvailable = 1;
  } else {
    LogFormat("FSUIPC for %s Read Failed", readName);
  }
}

}  // namespace

void CheckSimInterface(int simConnectOnly) {
  // Generation 10 is assumed until a refused SimConnect open below turns it into 9.
  SimulatorKind.Generation = 10;
  SimulatorKind.DetectedGeneration = 10;
  ReaderFirstRunDone = 0;
  LogMessage("Checking Interface to simulator");

  char folder[kPathSize];
  // A kind found by an earlier call is kept, and the folder is not searched again.
  if (SimulatorKind.P3dVersion == 0) {
    SimRoot[0] = '\0';
    ProcessFolder(folder, sizeof folder);
    if (FileInFolder(folder, "PREPAR3D.EXE")) {
      scpy(SimRoot, kPathSize, folder);
      LoadCfg();
      LogMessage("Prepar3d Detected");
      int version = ReadP3dInfoAtRoot();
      // An unreadable version (0) becomes 1, because P3dVersion 0 means "not Prepar3D" everywhere
      // else.
      SimulatorKind.P3dVersion = version != 0 ? version : 1;
    }
  }
  if (SimulatorKind.P3dVersion == 0 && SimulatorKind.Steam == 0) {
    ProcessFolder(folder, sizeof folder);
    if (FileInFolder(folder, "FSXSECONFIG.EXE")) {
      SimulatorKind.Steam = 1;
      scpy(SimRoot, kPathSize, folder);
      LoadCfg();
      LogMessage("Steam Edition Detected");
    }
  }

  // An open link is left alone, so its definitions and subscriptions are not made a second time.
  if (!SimConnectLinkOpen) {
    LogMessage("Checking for SimConnect");
    vplat::ScHandle handle = nullptr;
    int32_t result = vplat::SimConnect_Open(&handle, "VCOM", nullptr, 0, nullptr, 0);
    if (result == vplat::kScOk && handle != nullptr) {
      LogMessage("SimConnect_Open() was successful");
      SimConnectHandle = handle;
      // The definition must exist before the request below names it.
      DefineSimData();
      // The state chain renews itself with every answer; it needs this first request.
      vplat::SimConnect_RequestDataOnSimObjectType(SimConnectHandle, kReqState, kDefState, 0, vplat::kScObjectUser);
      SimConnectLinkOpen = 1;
      SimLinkAvailable = 1;
      SubscribeFlightEvents();
      CallSlot(MonitorLinkCalls.ApplySimAction, 32, 0, 0);
    } else if (!simConnectOnly) {
      SimConnectHandle = nullptr;
      SimulatorKind.Generation = 9;
      SimulatorKind.DetectedGeneration = 9;
      SimConnectLinkOpen = 0;
      SimLinkAvailable = 0;
      SimulatorKind.P3dVersion = 0;
      SimulatorKind.Steam = 0;
      SimulatorKind.Msfs = 0;
      LogFormat("SimConnect_Open() failed, returning %d", static_cast<int>(result));
    }
  }
  if (simConnectOnly) {
    SimStateReceived = 1;
    return;
  }

  // Tried even when SimConnect opened. It comes last because OpenFsuipc picks its simulator code
  // from Generation and P3dVersion.
  if (!FsuipcLinked) OpenFsuipc();
  SimStateReceived = 1;
}

}  // namespace vt
