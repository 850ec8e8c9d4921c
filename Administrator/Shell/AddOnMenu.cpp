// The add-on menu and its events.
#include "Administrator/Shell/AddOnMenu.h"

#include <cstdio>
#include <cstring>

#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/ClientChannel.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"

namespace vt {

// Builds the simulator's add-on menu when the SimConnect connection opens and carries out what the
// user picks from it. OnRecvOpen registers the entries by id and OnRecvEvent gets the same ids
// back: the cockpit entries become requests through RaiseSwitchRequest, while the others open a
// window from here. Each opener turns the dialog mode on before its window and off after it. The
// release viewer also pulls the gauge values first, because LoadLatestRelease builds its file name
// from them.
AddOnMenuRec AddOnMenu;

namespace {

struct SubItem {
  uint32_t Id;
  const char* Text;
};
// In the order they are added; the administrator window's entry comes last.
constexpr SubItem kSubItems[] = {
    {kMenuDeviceWindow, "Toggle VCDU Window (Ctrl-Shft-6)"},
    {kMenuRelease, "View Dispatch Release"},
    {kMenuSeatBelts, "Toggle Seatbelt Switch (Ctrl-\\)"},
    {kMenuSmoking, "Toggle Smoking Switch (Ctrl-])"},
    {kMenuAttendant, "Alert Flight Attendant"},
    {kMenuSayAgain, "Say Again Please (Ctrl-[)"},
    {kMenuAbout, "About Valtorine"},
    {kMenuAdministrator, "Valtorine Administrator"},
};

constexpr const char* kNotLoggedIn =
    "[You must be logged into a committed flight on the VCDU to view its dispatch release]";
constexpr const char* kNoRelease = "[A Final Copy of the Dispatch Release hasn't been delivered]";

// The data folder: LOGROOT as it stands when it names a drive, else under the current folder.
void ReleaseFolder(char* out, int size) {
  // A drive is recognised by the colon in second place: "D:\Logs\" is used unchanged, while
  // "Valtorine\" with C:\Sim as the current folder gives "C:\Sim\Valtorine\". LOGROOT has to bring
  // its own closing backslash, since LoadLatestRelease appends the Manifests folder directly.
  const char* root = ProfileSettings.LogRoot;
  if (root[0] && root[1] == ':') {
    std::snprintf(out, static_cast<size_t>(size), "%s", root);
    return;
  }
  char current[kPathSize] = "";
  vplat::GetCurrentFolder(current, sizeof current);
  size_t n = std::strlen(current);
  const char* slash = n > 0 && current[n - 1] == '\\' ? "" : "\\";
  std::snprintf(out, static_cast<size_t>(size), "%s%s%s", current, slash, root);
}

void OpenAdministratorWindow() {
  if (AdminWindow.Window) return;  // the window is up already
  InitializeInterface(0);
  SetDialogMode(1);
  RegisterAdminDialogs();
  // AdminMainDlgProc runs the property sheet while it handles kWmInitDialog, so the dialog mode
  // and the templates must be in place before this call.
  vplat::WindowHandle w =
      vplat::DialogCreate(AdminShell.Instance, kDialogAdminMain, AdminShell.CurrentWindow, AdminMainDlgProc, 0);
  (void)w;  // when it cannot be made nothing else happens
  // The sheet ran inside the dialog's creation: the window has closed by now.
  SetDialogMode(0);
}

void OpenReleaseViewer() {
  SetDialogMode(1);
  // Must come before the flight check below and LoadLatestRelease, which both read GaugeValues.
  PullGaugeValues();
  if (!AddOnMenu.ViewerConfigLoaded) {
    LoadCfg();
    AddOnMenu.ViewerConfigLoaded = 1;
  }
  // A flight counts only with a number above 0, a powered device and an airline. Without one the
  // destination decides: if it is set, the log-in text is shown; if it is empty, LoadLatestRelease
  // still runs and goes straight to the latest release file.
  int noFlight = GaugeValues.FlightNumber <= 0 || !GaugeValues.DevicePowered || !GaugeValues.Airline[0];
  if (noFlight && GaugeValues.Destination[0]) {
    SetReleaseViewText(kNotLoggedIn);
  } else if (LoadLatestRelease() < 0) {
    SetReleaseViewText(kNoRelease);
  }
  RegisterAdminDialogs();
  RunReleaseViewer(AdminShell.CurrentWindow);
  SetDialogMode(0);
}

void OpenAbout() {
  SetDialogMode(1);
  RegisterAdminDialogs();
  vplat::DialogRun(AdminShell.Instance, kDialogAbout, AdminShell.CurrentWindow, AboutDlgProc, 0);
  SetDialogMode(0);
}

}  // namespace

// The mode is recorded even without a connection, but the simulator hears of it only while
// AdminShell.SimConnect is set. It is a plain value and not a counter, so a nested window that
// sets 0 would end the mode for the outer one too.
void SetDialogMode(int mode) {
  AddOnMenu.DialogMode = mode;
  if (AdminShell.SimConnect) {
    vplat::SimConnect_SetSystemState(AdminShell.SimConnect, "DialogMode", static_cast<uint32_t>(mode), 0.0f, nullptr);
  }
}

void OnRecvOpen() {
  LogMessage("OnRecvOpen Executing...");
  vplat::ScHandle sc = AdminShell.SimConnect;
  // The top item goes first because the sub-items name it as their parent through kMenuTop.
  int32_t r = vplat::SimConnect_MenuAddItem(sc, "Valtorine", kMenuTop, 0);
  if (r != vplat::kScOk) LogFormat("ERROR: Creating Valtorine Menu Item, error = %d", r);
  for (const SubItem& item : kSubItems) r = vplat::SimConnect_MenuAddSubItem(sc, kMenuTop, item.Text, item.Id, 0);
  LogMessage(r == vplat::kScOk ? "Menus Added" : "ERROR: Menus failed to add from Valtorine.dll");
  SetUpClientChannel();
}

void OnRecvEvent(const vplat::ScRecvEvent* event) {
  if (!event) return;
  switch (event->EventId) {
    case kMenuDeviceWindow:
      RaiseSwitchRequest(kRequestDeviceWindow);
      return;
    case kMenuSeatBelts:
      RaiseSwitchRequest(kRequestSeatBelts);
      return;
    case kMenuSmoking:
      RaiseSwitchRequest(kRequestSmoking);
      return;
    case kMenuAttendant:
      RaiseSwitchRequest(kRequestAttendant);
      return;
    case kMenuSayAgain:
      RaiseSwitchRequest(kRequestSayAgain);
      return;
    case kMenuAdministrator:
      OpenAdministratorWindow();
      return;
    case kMenuRelease:
      OpenReleaseViewer();
      return;
    case kMenuAbout:
      OpenAbout();
      return;
    default:
      return;
  }
}

int LoadLatestRelease() {
  // A missing value rules out only the flight's own file; the latest release is still tried. Each
  // check logs its own reason, so one request can log up to three.
  int complete = 1;
  if (!GaugeValues.Airline[0]) {
    LogMessage("No airline specified for Dispatch Release request.");
    complete = 0;
  }
  if (GaugeValues.FlightNumber < 1) {
    LogMessage("Flight number is invalid for Dispatch Release request.");
    complete = 0;
  }
  if (!GaugeValues.Destination[0]) {
    LogMessage("No destination specified for Dispatch Release request.");
    complete = 0;
  }
  char base[kPathSize];
  ReleaseFolder(base, sizeof base);
  char path[kPathSize + 160];
  if (complete) {
    // A leg below 1 is left out of the name: airline ABC, flight 12 to KJFK gives
    // ABC_release_12_KJFK.txt, and leg 2 of it gives ABC_release_12_2_KJFK.txt.
    if (GaugeValues.LegNumber < 1) {
      std::snprintf(path, sizeof path, "%sManifests\\%s_release_%d_%s.txt", base, GaugeValues.Airline,
                    GaugeValues.FlightNumber, GaugeValues.Destination);
    } else {
      std::snprintf(path, sizeof path, "%sManifests\\%s_release_%d_%d_%s.txt", base, GaugeValues.Airline,
                    GaugeValues.FlightNumber, GaugeValues.LegNumber, GaugeValues.Destination);
    }
    if (ReadReleaseText(path) == 1) return 1;
    LogFormat("Dispatch Release not found - %s", path);
  }
  std::snprintf(path, sizeof path, "%sManifests\\Latest_DispatchRelease.txt", base);
  LogFormat("Checking for Dispatch Release via %s", path);
  if (ReadReleaseText(path) == 1) return 1;
  LogMessage("Latest Dispatch Release not loaded.");
  return -2;
}

// Clears ViewerConfigLoaded as well, so the next release viewer loads the configuration again. The
// simulator's own dialog mode is not touched.
void ResetAddOnMenuState() { AddOnMenu = AddOnMenuRec{}; }

}  // namespace vt
