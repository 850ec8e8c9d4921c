// The administrator module's life cycle: start, stop, the simulator main window's replaced
// procedure, the SimConnect dispatch procedure, the sound library and the gauge library look-up.
#include "Administrator/Shell/ModuleLifecycle.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/CareerPages.h"
#include "Administrator/Operations/ContractOffers.h"
#include "Administrator/Operations/LogCorrections.h"
#include "Administrator/Operations/PilotRoster.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/AdminFiles.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/AircraftPage.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/LoadChartImport.h"
#include "Administrator/Shell/LoadMapPage.h"
#include "Administrator/Shell/ClientChannel.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/MediaDialog.h"
#include "Administrator/Shell/MyFleetPage.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Administrator/Shell/SettingsPage.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Administrator/Shell/VaExport.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/SoundOutput.h"
#include "FlightState/FlightSave.h"
#include "Missions/MissionTables.h"
#include "Papers/Kneeboard.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/HostBridge.h"
#include "Platform/Api/Window.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"

namespace vt {

// Starts and stops the administrator module inside the simulator and keeps it fed with events
// between the two. AdminStart subclasses the simulator's main window, loads the settings, opens
// SimConnect and binds the sound library; AdminStop undoes the hook, the connection and the
// library before the module is unloaded. In between, SimMainWndProc sees the window's messages,
// turns hot keys into requests and pumps SimConnect, whose records arrive in DispatchProc. The
// handles and flags these steps share live in AdminShell, and the sound functions in
// AdminSoundLibrary. AdminStart must have run before the window procedure or the panel services
// are of use.
AdminShellRec AdminShell;
AdminSoundLibraryRec AdminSoundLibrary;
GaugeValuesRec GaugeValues;
// Looked up again by each PullGaugeValues call that finds a gauge library, and null if that
// library does not export GetData.
GaugeGetDataFn GaugeGetData = nullptr;

namespace {

// The gauge libraries in the order they are looked for.
constexpr const char* kGaugeModuleNames[] = {"VCOM.GAU",  "VCDU.GAU",  "VCDU2.GAU",  "VCDUB.GAU",  "VCDU2B.GAU",
                                             "VCOM9.GAU", "VCDU9.GAU", "VCDU92.GAU", "VCDU9B.GAU", "VCDU92B.GAU"};

// These names are relative to SimRoot. The temporary file sits in the same folder as the page, so
// the final rename stays on one volume.
constexpr const char* kKneeboardPage = "UIres\\nobrief.htm";
constexpr const char* kKneeboardBackup = "UIres\\nobrief.htm.bak";
constexpr const char* kKneeboardTemp = "UIres\\nobrief.htm.tmp";
// The placeholder page, line by line as it is written (text mode: CRLF on disk).
constexpr char kKneeboardText[] =
    "<HTML><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\"><BODY>\n"
    "<PRE>\n"
    "\nAfter you login via your VCDU device you may press\n'Briefing' above to view your Dispatch documents.\n"
    "</PRE>\n"
    "</BODY>\n"
    "</HTML>\n";

// The request a hot-key character raises: the configured characters, then Escape. 0 for none.
int HotKeyRequest(uint8_t character) {
  // Both sides are reduced to one unsigned byte: a signed char holding 0xE9 would be -23 and never
  // equal 233. The tests run in order, so a character configured twice raises the earlier request.
  if (character == static_cast<uint8_t>(OptionSettings.KEY_BELTS)) return kRequestSeatBelts;
  if (character == static_cast<uint8_t>(OptionSettings.KEY_SMOKING)) return kRequestSmoking;
  if (character == static_cast<uint8_t>(OptionSettings.KEY_VCDU)) return kRequestDeviceWindow;
  if (character == kSayAgainCharacter) return kRequestSayAgain;
  return 0;
}

// SimRoot + a relative name. 1, or 0 when the path does not fit.
int UnderSimRoot(char* out, int size, const char* name) {
  // snprintf returns the length it needed without the terminator, so n equal to size already means
  // a cut path. In a buffer of 260, 259 characters fit and 260 do not.
  int n = std::snprintf(out, static_cast<size_t>(size), "%s%s", SimRoot, name);
  return n >= 0 && n < size ? 1 : 0;
}

// 1 when the file holds exactly the placeholder page (read in text mode).
int HoldsPlaceholder(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return 0;
  char buffer[512];
  // The buffer is larger than the placeholder, so a page that merely begins with the same text
  // reads more bytes and compares unequal. Text mode turns CRLF back into the single newlines of
  // the constant.
  size_t n = vplat::FileRead(f, buffer, sizeof buffer);
  vplat::FileClose(f);
  return std::string_view(buffer, n) == std::string_view(kKneeboardText) ? 1 : 0;
}

// The Subclassed test must come first. A second replacement would store SimMainWndProc as its own
// predecessor, and PassOn would then call itself without end.
void ReplaceMainWindowProcedure() {
  if (AdminShell.Subclassed) return;
  AdminShell.SimWindow = vplat::FindTopWindow(vplat::kSimMainWindowClass);
  if (!AdminShell.SimWindow) return;  // no main window: hot keys and key capture are unavailable
  vplat::WindowProcedure previous = vplat::ReplaceWindowProcedure(AdminShell.SimWindow, SimMainWndProc);
  if (!previous) return;
  AdminShell.PreviousProcedure = previous;
  AdminShell.Subclassed = 1;
}

// The module is about to be unloaded: the window must not keep calling into it.
void RestoreMainWindowProcedure() {
  if (!AdminShell.Subclassed) return;
  if (vplat::CurrentWindowProcedure(AdminShell.SimWindow) != SimMainWndProc) {
    LogMessage("FS98MAIN window procedure was replaced after Valtorine's; restoring the simulator's own");
  }
  // PassOn calls through PreviousProcedure, so the window is switched back before that pointer is
  // cleared.
  vplat::ReplaceWindowProcedure(AdminShell.SimWindow, AdminShell.PreviousProcedure);
  AdminShell.Subclassed = 0;
  AdminShell.PreviousProcedure = nullptr;
}

intptr_t PassOn(vplat::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return vplat::CallWindowProcedure(AdminShell.PreviousProcedure, window, message, wParam, lParam);
}

// Only the first result is logged, since this runs again and again for as long as window messages
// arrive.
void PumpDispatch() {
  int32_t r = vplat::SimConnect_CallDispatch(AdminShell.SimConnect, DispatchProc, nullptr);
  if (!AdminShell.FirstPumpLogged) {
    AdminShell.FirstPumpLogged = 1;
    LogFormat("CallDispatch initial return is %d", r);
  }
}

// Casts a library symbol to the wanted function type. The result is not checked here;
// BindSoundLibrary tests all six pointers together afterwards.
template <typename Fn>
Fn SoundEntry(const char* name) {
  return reinterpret_cast<Fn>(vplat::ModuleSymbol(AdminSoundLibrary.Library, name));
}

}  // namespace

// ---- life cycle ----------------------------------------------------------------------------------

int AdminDllMain(void* instance, uint32_t /*reason*/) {
  // Only stores the instance, which dialogs need to create their controls. The remaining set-up
  // waits for AdminStart.
  AdminShell.Instance = instance;
  return 1;
}

void ModuleNoop() {}

// Reads the pointer from the import table on each call, and gives null until AdminStart has stored
// a table.
vplat::PanelServices* AdminPanelServices() {
  return AdminShell.Imports ? AdminShell.Imports->panels.pointer : nullptr;
}

void AdminStart(vplat::ImportTableRec* imports, vplat::PanelServices* panels) {
  AdminShell.Imports = imports;
  // Written into the caller's own table, which is where AdminPanelServices looks it up later.
  if (imports) imports->panels.pointer = panels;
  vplat::SetHostServices(panels ? panels->host : nullptr);

  // Work that must not run under the loader lock: the simulator calls DLLStart right after loading.
  ReplaceMainWindowProcedure();
  // The administrator's load maps learn their simulator station count from the scanned aircraft.
  MapStationCount = CountAircraftStations;
  // Its copy of the lower rooms reaches the flight state and the missions as the gauges' does.
  FillFlightStateCalls();
  FillMissionCalls();
  // Its logbook reader corrects the marks of records written by older versions.
  InstallLogCorrections();
  InitializeInterface(1);
  // Comes before the kneeboard, SimConnect and sound steps, which all write log lines.
  InitLog();
  LoadCfg();
  WriteKneeboardPlaceholder();

  // An existing connection is kept if the start runs again. A failed open is logged and the rest
  // of the start still goes ahead.
  if (!AdminShell.SimConnect) {
    vplat::ScHandle handle = nullptr;
    int32_t r = vplat::SimConnect_Open(&handle, kAdminClientName, nullptr, 0, nullptr, 0);
    if (r == vplat::kScOk && handle) {
      AdminShell.SimConnect = handle;
      LogMessage("SimConnect Connected");
    } else {
      LogMessage("ERROR: SimConnect failed to connect");
    }
  }
  // Placed before BindSoundLibrary, which chooses between the two sound libraries by an option.
  LoadOptions();
  BindSoundLibrary();
  // This first dispatch is made directly, because the window procedure pumps only once
  // ReceiverReady is set. FirstPumpLogged stays untouched, so the first pump from there is logged
  // as well.
  int32_t r = vplat::SimConnect_CallDispatch(AdminShell.SimConnect, DispatchProc, nullptr);
  LogFormat("Initial CallDispatch Return = %d", r);
  AdminShell.Started = 1;
}

int AdminStop() {
  // The hook goes first, so that no window message reaches this module while the rest is being
  // taken down.
  RestoreMainWindowProcedure();
  if (AdminShell.SimConnect) vplat::SimConnect_Close(AdminShell.SimConnect);
  AdminShell.SimConnect = nullptr;
  AdminShell.ReceiverReady = 0;
  LogMessage("SimConnect disconnected");
  AdminShell.Started = 0;
  // Must run while the library is still loaded, because the function lies inside it. Its result
  // becomes the return value, or 0 when no library was bound.
  int result = AdminSoundLibrary.TerminateSounds ? AdminSoundLibrary.TerminateSounds() : 0;
  // The module is about to be unloaded: the library's handle goes with it.
  if (AdminSoundLibrary.Library) vplat::ModuleRelease(AdminSoundLibrary.Library);
  // The function pointers are dropped here and in the shared copy, since after the release they
  // would point into unloaded code.
  AdminSoundLibrary = AdminSoundLibraryRec{};
  SoundLibraryLoaded = 0;
  ShareSoundLibrary({});
  ClearAircraftTables();  // the aircraft table's blocks go back before the module is unloaded
  return result;
}

// ---- the main window ---------------------------------------------------------------------------

intptr_t VT_WINDOW_CALL SimMainWndProc(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam) {
  AdminShell.CurrentWindow = window;
  switch (message) {
    case vplat::kWmPaint:
      // The paint message is not passed on. Validating the area is what ends it, since Windows
      // keeps sending WM_PAINT while a region is invalid.
      vplat::ValidateClientArea(AdminShell.SimWindow);
      return 0;
    case vplat::kWmChar: {
      // A recognised hot key is consumed here, so neither the simulator nor the keyboard test
      // below sees that character.
      int request = HotKeyRequest(static_cast<uint8_t>(wParam & 0xFF));
      if (request) {
        RaiseSwitchRequest(request);
        return 0;
      }
      [[fallthrough]];
    }
    case vplat::kWmKeyDown:
    case vplat::kWmKeyUp:
      // The gauge is asked again on each key message, so the decision rests on the present state
      // of the device and not on an older value.
      PullGaugeValues();
      if (GaugeValues.KeyboardActive) return 0;  // the device has the keyboard
      return PassOn(window, message, wParam, lParam);
    default:
      break;
  }
  // There is no notification of the end of a client voice; its channel is closed on the first
  // message to get this far after playback has stopped.
  if (AdminShell.ClientVoiceStarted && !SoundPlaying("voice")) {
    SoundClose("voice");
    AdminShell.ClientVoiceStarted = 0;
  }
  if (AdminShell.ReceiverReady) {
    // Pumps on every kPumpEvery-th message: with a value of 10, nine would only count and the
    // tenth would pump and restart the count. Paint and key messages return earlier and are not
    // counted.
    if (++AdminShell.PumpCounter >= kPumpEvery) {
      AdminShell.PumpCounter = 0;
      PumpDispatch();
    }
  }
  return PassOn(window, message, wParam, lParam);
}

// ---- SimConnect --------------------------------------------------------------------------------

void DispatchProc(vplat::ScRecv* received, uint32_t size, void* /*context*/) {
  // The record must hold at least the common header before its Id may be read. Each case then
  // checks the size its own type needs.
  if (!received || size < sizeof(vplat::ScRecv)) return;
  switch (received->Id) {
    case vplat::kScRecvOpen:
      OnRecvOpen();
      break;
    case vplat::kScRecvEvent:
      if (size >= sizeof(vplat::ScRecvEvent)) OnRecvEvent(reinterpret_cast<const vplat::ScRecvEvent*>(received));
      break;
    case vplat::kScRecvClientData: {
      // Only the header and the request number that follows it are required here. With
      // SimConnect's 12-byte header that makes 16 bytes. The full size is handed on with the
      // record.
      if (size < sizeof(vplat::ScRecv) + sizeof(uint32_t)) break;
      uint32_t request = 0;
      std::memcpy(&request, reinterpret_cast<const uint8_t*>(received) + sizeof(vplat::ScRecv), sizeof request);
      if (request == kClientCommandRequest) {
        HandleClientCommand(reinterpret_cast<const vplat::ScRecvObjectData*>(received), size);
      }
      break;
    }
    default:
      break;
  }
}

// ---- gauge library -----------------------------------------------------------------------------

vplat::ModuleHandle* FindGaugeModule() {
  // The first loaded library in table order wins, even if several are loaded. The caller owns the
  // handle returned, and PullGaugeValues releases it.
  for (const char* name : kGaugeModuleNames) {
    if (vplat::ModuleHandle* m = vplat::ModuleFindLoaded(name)) return m;
  }
  return nullptr;
}

int PullGaugeValues() {
  // Cleared before the look-up so that, with no gauge loaded, keys go to the simulator instead of
  // following a stale flag. Returns 1 when values were read, -1 when the library lacks GetData and
  // 0 when none is loaded.
  GaugeValues.KeyboardActive = 0;
  vplat::ModuleHandle* gauge = FindGaugeModule();
  if (!gauge) return 0;
  // Looked up anew because a pointer from an earlier call could belong to a gauge library that has
  // been unloaded since.
  GaugeGetData = reinterpret_cast<GaugeGetDataFn>(vplat::ModuleSymbol(gauge, "GetData"));
  int result = -1;
  if (GaugeGetData) {
    GaugeValuesRec& v = GaugeValues;
    GaugeGetData(&v.KeyboardActive, &v.FlightPhase, &v.DevicePowered, &v.FlightNumber, &v.LegNumber, v.Airline,
                 v.Aircraft, v.Airport, v.Destination);
    // Whatever the library wrote, the texts stay terminated within their buffers.
    v.Airline[kGaugeTextSize - 1] = v.Aircraft[kGaugeTextSize - 1] = 0;
    v.Airport[kGaugeTextSize - 1] = v.Destination[kGaugeTextSize - 1] = 0;
    result = 1;
  }
  vplat::ModuleRelease(gauge);
  return result;
}

// ---- pieces of the start -------------------------------------------------------------------

int WriteKneeboardPlaceholder() {
  // Returns 1 when the page was written, 0 when there is nothing to do, -1 when a path does not
  // fit or the write fails, and -2 when the backup could not be kept.
  if (SimulatorKind.P3dVersion >= 4 || SimulatorKind.Msfs) {
    LogMessage("No Kneeboard available for default release.");
    return 0;
  }
  if (OptionSettings.KNEEBOARD == 0) return 0;
  char page[kPathSize], backup[kPathSize], temp[kPathSize];
  if (!UnderSimRoot(page, sizeof page, kKneeboardPage) || !UnderSimRoot(backup, sizeof backup, kKneeboardBackup) ||
      !UnderSimRoot(temp, sizeof temp, kKneeboardTemp)) {
    return -1;
  }
  // The simulator's own page is kept once, before it is first overwritten.
  if (KeepKneeboardBackup(page, backup, HoldsPlaceholder(page) || IsOwnKneeboardPage(page)) < 0) return -2;
  // The text goes to a temporary file that is then renamed over the page, so a failed write leaves
  // the existing page whole.
  vplat::File* f = vplat::FileOpen(temp, "w");
  if (!f) return -1;
  int wrote = vplat::FileWriteText(f, kKneeboardText) == 0;
  // The order of the tests matters: the close comes first so that it happens even after a failed
  // write, and the rename is reached only when both succeeded.
  if (vplat::FileClose(f) != 0 || !wrote || vplat::FileRenameOver(temp, page) != 0) {
    vplat::FileDelete(temp);
    return -1;
  }
  return 1;
}

int BindSoundLibrary() {
  const char* name = OptionSettings.DISABLE_ORVOSOUND ? "GaugeSound" : "OrvoSound";
  // A library already loaded is kept on a repeated call; only the readiness test and the sharing
  // below run again.
  if (!AdminSoundLibrary.Library) {
    // Valtorine\bin under the current folder (the simulator root), named in full so that the
    // system's library search never picks up another file of that name.
    char folder[kPathSize] = "";
    char path[kPathSize + 64] = "";
    // A negative result means the folder is unknown. No load is tried then, and the case is logged
    // like a failed load.
    int n = vplat::GetCurrentFolder(folder, sizeof folder);
    if (n >= 0) std::snprintf(path, sizeof path, "%s\\Valtorine\\bin\\%s.dll", folder, name);
    AdminSoundLibrary.Library = n >= 0 ? vplat::ModuleLoad(path) : nullptr;
    if (!AdminSoundLibrary.Library) {
      LogFormat("%s.dll not loaded", name);
    } else {
      AdminSoundLibrary.GaugePlaySound = SoundEntry<vplat::GaugePlaySoundFn>(vplat::kGaugePlaySoundName);
      AdminSoundLibrary.GaugeStopSound = SoundEntry<vplat::GaugeStopSoundFn>(vplat::kGaugeStopSoundName);
      AdminSoundLibrary.GaugeSoundStatus = SoundEntry<vplat::GaugeSoundStatusFn>(vplat::kGaugeSoundStatusName);
      AdminSoundLibrary.SetSoundVolume = SoundEntry<vplat::SetSoundVolumeFn>(vplat::kSetSoundVolumeName);
      AdminSoundLibrary.UnloadSound = SoundEntry<vplat::UnloadSoundFn>(vplat::kUnloadSoundName);
      AdminSoundLibrary.TerminateSounds = SoundEntry<vplat::TerminateSoundsFn>(vplat::kTerminateSoundsName);
      LogFormat("%s.dll initialized", name);
    }
  }
  const AdminSoundLibraryRec& s = AdminSoundLibrary;
  // One missing function is enough to make the library not ready, so users of SoundLibraryLoaded
  // can rely on all six.
  int ready = s.GaugePlaySound && s.GaugeStopSound && s.GaugeSoundStatus && s.SetSoundVolume && s.UnloadSound &&
              s.TerminateSounds;
  LogFormat(ready ? "%s is ready" : "%s is NOT ready!", name);
  AdminSoundLibrary.Ready = ready;
  SoundLibraryLoaded = ready;
  // The functions are shared but the library handle is not, so releasing it stays with AdminStop
  // and ResetAdminShellState.
  ShareSoundLibrary({nullptr, s.GaugePlaySound, s.GaugeStopSound, s.GaugeSoundStatus, s.SetSoundVolume, s.UnloadSound,
                     s.TerminateSounds});
  return ready;
}

void ResetAdminShellState() {
  // The window, connection and library are given back before the records are cleared, because the
  // records hold the only handles to them here. Each step is guarded, so the reset also works when
  // the start never ran.
  if (AdminShell.Subclassed) vplat::ReplaceWindowProcedure(AdminShell.SimWindow, AdminShell.PreviousProcedure);
  if (AdminShell.SimConnect) vplat::SimConnect_Close(AdminShell.SimConnect);
  if (AdminSoundLibrary.Library) vplat::ModuleRelease(AdminSoundLibrary.Library);
  AdminShell = AdminShellRec{};
  AdminSoundLibrary = AdminSoundLibraryRec{};
  GaugeValues = GaugeValuesRec{};
  GaugeGetData = nullptr;
  SoundLibraryLoaded = 0;
  ShareSoundLibrary({});
  ResetDocumentViewerState();
  ResetDispatchState();
  ResetDispatchPageState();
  ResetDispatchPlanningState();
  ResetDispatchWeatherState();
  ResetGaugeLinkState();
  ResetAddOnMenuState();
  ResetClientChannelState();
  ResetSimulatorDetectionState();
  ResetAdminWindowState();
  ResetSettingsPageState();
  ResetMediaDialogState();
  ResetDialogUtilitiesState();
  ResetAdminFilesState();
  ResetReleaseViewState();
  ResetAircraftScanState();
  ResetWeatherDownloadState();
  ResetVaExportState();
  ResetAircraftPageState();
  ResetLoadMapPageState();
  ResetLoadChartImportState();
  ResetMyFleetState();
  ResetCareerState();
  ResetCareerPagesState();
  ResetContractOffersState();
  ResetLogCorrectionsState();
  ResetPilotRosterState();
  ResetScheduleDialogState();
}

}  // namespace vt
