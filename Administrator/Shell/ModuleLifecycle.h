// The administrator module from load to unload: its start and stop (DLLStart, DLLStop), the
// replaced window procedure of the simulator's main window (hot keys, the key capture of the
// cockpit device, SimConnect pumping), its SimConnect connection and dispatch procedure, the
// binding of the sound library, and the look-up of a loaded gauge library.
//
// Everything runs on the simulator's user-interface thread: DLLStart, DLLStop, the window
// procedure and every dispatch callback (called from DLLStart and from the window procedure).
#pragma once
#include <cstdint>

#include "Platform/Api/Module.h"
#include "Platform/Api/Panel.h"
#include "Platform/Api/SimConnect.h"
#include "Platform/Api/SoundLibrary.h"
#include "Platform/Api/WindowProcedure.h"

namespace vt {

constexpr const char* kAdminClientName = "Valtorine";
constexpr int32_t kAdminModuleId = 1;
constexpr int32_t kPumpEvery = 128;           // window messages between two dispatch pumps
constexpr uint32_t kClientCommandRequest = 88;  // the client-data request of the device client
constexpr int kSayAgainCharacter = 27;        // Escape (Ctrl-[)

// Module state.
struct AdminShellRec {
  void* Instance = nullptr;                         // the DLL's instance handle (win32)
  vplat::WindowHandle SimWindow = nullptr;          // "FS98MAIN", found at start
  vplat::WindowProcedure PreviousProcedure = nullptr;  // its procedure before ours
  int32_t Subclassed = 0;                           // 1 while our procedure is in the window
  vplat::WindowHandle CurrentWindow = nullptr;      // window of the latest message: owner of dialogs
  vplat::ScHandle SimConnect = nullptr;             // client "Valtorine"
  vplat::ImportTableRec* Imports = nullptr;         // the module's ImportTable
  int32_t Started = 0;                              // DLLStart ran (and DLLStop not since)
  int32_t PumpCounter = 0;                          // messages since the last pump, 0..127
  int32_t FirstPumpLogged = 0;
  int32_t ClientVoiceStarted = 0;  // a voice the device client started may still play
  int32_t ReceiverReady = 0;       // the client-data request succeeded: the pump runs
};
extern AdminShellRec AdminShell;

// The sound library and its six entry points.
struct AdminSoundLibraryRec {
  vplat::ModuleHandle* Library = nullptr;
  vplat::GaugePlaySoundFn GaugePlaySound = nullptr;
  vplat::GaugeStopSoundFn GaugeStopSound = nullptr;
  vplat::GaugeSoundStatusFn GaugeSoundStatus = nullptr;
  vplat::SetSoundVolumeFn SetSoundVolume = nullptr;
  vplat::UnloadSoundFn UnloadSound = nullptr;
  vplat::TerminateSoundsFn TerminateSounds = nullptr;
  int32_t Ready = 0;  // all six bound (also stored in SoundLibraryLoaded for the sound channels)
};
extern AdminSoundLibraryRec AdminSoundLibrary;

// The nine values last pulled from a gauge library's GetData, in its argument order.
constexpr int kGaugeTextSize = 64;
struct GaugeValuesRec {
  int32_t KeyboardActive = 0;  // the gauge captures the PC keyboard
  int32_t FlightPhase = 0;
  int32_t DevicePowered = 0;
  int32_t FlightNumber = 0;
  int32_t LegNumber = 0;
  char Airline[kGaugeTextSize] = "";
  char Aircraft[kGaugeTextSize] = "";
  char Airport[kGaugeTextSize] = "";
  char Destination[kGaugeTextSize] = "";
};
extern GaugeValuesRec GaugeValues;

// A gauge library's GetData export (C calling convention).
using GaugeGetDataFn = void (*)(int* keyboardActive, int* flightPhase, int* powered, int* flightNumber,
                                int* legNumber, char* airline, char* aircraft, char* airport, char* destination);
extern GaugeGetDataFn GaugeGetData;  // bound by the latest look-up (valid while that library stays loaded)

// ---- life cycle ------------------------------------------------------------------------------
// The module entry: keeps the instance handle; 1 for every reason. Nothing else runs under the
// loader lock: the start-up work is DLLStart's.
int AdminDllMain(void* instance, uint32_t reason);
// DLLStart: hands the panel services over to the import record (panels may be null), replaces the
// main window's procedure, detects the simulator, reads the configuration, writes the kneeboard
// placeholder, connects to SimConnect, reads the options, binds the sound library and dispatches
// once.
void AdminStart(vplat::ImportTableRec* imports, vplat::PanelServices* panels);
// DLLStop: puts the simulator's window procedure back, closes the connection and ends the sounds.
// Returns what the sound library's TerminateSounds returned, 0 when it is not bound.
int AdminStop();
// The module record's init and deinit routine: does nothing.
void ModuleNoop();
// The panel services the simulator handed over (nullptr before DLLStart or when none).
vplat::PanelServices* AdminPanelServices();

// ---- the main window ------------------------------------------------------------------------
intptr_t VT_WINDOW_CALL SimMainWndProc(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam);

// ---- SimConnect -----------------------------------------------------------------------------
// The dispatch procedure given to every SimConnect_CallDispatch: the open message to the menu, menu
// events, and the device client's command packets (client data of request 88).
void DispatchProc(vplat::ScRecv* received, uint32_t size, void* context);

// ---- gauge library --------------------------------------------------------------------------
// The first loaded gauge library of the known file names ("VCOM.GAU", "VCDU.GAU", ...), never
// loading one; nullptr when none. The caller releases the handle (vplat::ModuleRelease).
vplat::ModuleHandle* FindGaugeModule();
// Clears the keyboard-capture value, finds the gauge library, binds its GetData and pulls the nine
// values. 1 pulled; 0 no gauge library loaded; -1 it exports no GetData (the values keep what
// they held, but the capture value is 0).
int PullGaugeValues();

// ---- pieces of the start, for tests ------------------------------------------------------
// The kneeboard placeholder page UIres\nobrief.htm under the simulator root. Before the first
// overwrite of the simulator's own page a copy is kept as UIres\nobrief.htm.bak. 1 written;
// 0 not wanted (Prepar3D v4 and later, MSFS, or KNEEBOARD 0); -1 the file cannot be written
// (skipped silently); -2 the original could not be kept (left as it was).
int WriteKneeboardPlaceholder();
// Loads (once) and binds the sound library of Valtorine\bin under the current folder. The ready
// value: 1 all six entry points are bound, else 0.
int BindSoundLibrary();

void ResetAdminShellState();

}  // namespace vt
