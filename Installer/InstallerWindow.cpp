// The installer's main window procedure, the install-options dialog and the questions.
#include "Installer/InstallerWindow.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "Installer/AircraftScan.h"
#include "Installer/InstallerText.h"
#include "Installer/PanelEdit.h"
#include "Platform/Api/AppWindow.h"
#include "Platform/Api/Dialogs.h"

namespace vinst {

// Runs the main window and the dialog that picks where the new panel window goes. InstallerWndProc
// turns list selections and button clicks into calls that work on the row held in WindowState. An
// install reads the panel's windows, runs the dialog, asks two questions at most and then calls
// InstallVCDU; the dialog passes its answers back through the shared InstallChoices, where a
// Window of -1 means cancelled. Install, Remove and Change each end in a reload of the list, which
// also sets the buttons again.
const char* const kHelpText =
    "This tool allows you to install the Valtorine VCDU Gauge "
    "into (or remove it from) any of your airplanes. "
    "All panels found in all airplanes are listed, simply click on one "
    "then use the 'Install' or 'Remove' button as appropriate.  The pathname "
    "below is where your airplanes were found.  You may type another and press 'Change'.  "
    "A backup of the panel.cfg file will be saved (panel.cfg_before_vlr.cfg) before any changes are made.";

namespace {

using vplat::ControlKind;
using vplat::DialogControl;
using vplat::DialogTemplate;

// The kinds as the dialog list names them; a plain and a centred label come out as the same
// ControlKind.
#define K_LABEL ControlKind::Label
#define K_CENTRED ControlKind::Label
#define K_BUTTON ControlKind::Button
#define K_DEFAULT ControlKind::Default
#define K_CHECK ControlKind::Check
#define K_EDIT ControlKind::Edit
#define K_LIST ControlKind::List
// The dialog list is included twice with different macros. This first pass makes one control array
// per dialog, named after the dialog's id, so the ids must differ.
#define VT_DIALOG(id, caption, w, h) constexpr DialogControl kControls##id[] = {
#define VT_CONTROL(id, kind, text, x, y, w, h) {id, kind, text, x, y, w, h, 0},
#define VT_END };
#include "Installer/InstallerDialogs.def"
#undef VT_DIALOG
#undef VT_CONTROL
#undef VT_END
// The second pass makes one template row per dialog, pointing at the array of the first pass and
// taking its size; the controls themselves expand to nothing here.
#define VT_DIALOG(id, caption, w, h) {id, nullptr, caption, w, h, kControls##id, static_cast<int>(std::size(kControls##id))},
#define VT_CONTROL(id, kind, text, x, y, w, h)
#define VT_END
constexpr DialogTemplate kTemplates[] = {
#include "Installer/InstallerDialogs.def"
};
#undef VT_DIALOG
#undef VT_CONTROL
#undef VT_END

struct MainControl {
  ControlKind Kind;
  int Id;
  int X, Y, Width, Height;
  uint32_t Style;
  const char* Text;
};
constexpr uint32_t kMultiButton = vplat::kChildMultiLine;
constexpr MainControl kMainControls[] = {
    {ControlKind::EditMulti, kHelpBox, 30, 20, 750, 80, vplat::kChildBorder | vplat::kChildReadOnly | vplat::kChildMultiLine, ""},
    {ControlKind::Edit, kPathBox, 30, 120, 650, 20, vplat::kChildBorder | vplat::kChildSunken, ""},
    {ControlKind::List, kAircraftList, 30, 170, 650, 400,
     vplat::kChildBorder | vplat::kChildSunken | vplat::kChildVScroll | vplat::kChildNotify, ""},
    {ControlKind::Button, kInstallButton, 700, 170, 80, 25, kMultiButton, "Install"},
    {ControlKind::Button, kRemoveButton, 700, 220, 80, 25, kMultiButton, "Remove"},
    {ControlKind::Button, kChangeButton, 700, 120, 80, 25, kMultiButton, "Change"},
};

// Selected starts at 0, which is also a real row, so UserSelected is what tells "nothing selected
// yet" from "first row selected".
struct WindowStateRec {
  int Selected = 0;      // the list position last selected
  int UserSelected = 0;  // a row was selected since the window opened
  vplat::FontHandle Font = nullptr;
};
WindowStateRec WindowState;

void EnableButtons(vplat::WindowHandle w, int install, int remove) {
  vplat::ItemEnable(w, kInstallButton, install);
  vplat::ItemEnable(w, kRemoveButton, remove);
}

// The buttons for the selected row: an aliased row neither, an installed row Remove, any other
// row Install; the line of an empty list neither.
void ButtonsForSelection(vplat::WindowHandle w) {
  int row = WindowState.Selected;
  // The range test also covers a selection the list could not give and a row that went away when a
  // reload made the table shorter.
  if (!WindowState.UserSelected || row < 0 || row >= AircraftTable.Count) {
    EnableButtons(w, 0, 0);
    return;
  }
  const AircraftEntry& e = AircraftTable.Rows[row];
  // The alias test comes before the installed test, so an aliased row gets no button even when its
  // panel has the VCDU.
  if (e.AliasTwin >= 0) EnableButtons(w, 0, 0);
  else if (e.Installed) EnableButtons(w, 0, 1);
  else EnableButtons(w, 1, 0);
}

// Reloads the list; the selected row stays selected and the buttons fit it again.
void Reload(vplat::WindowHandle w) {
  // The list is loaded first, since the range test and the buttons below must go by the table as
  // it stands afterwards. The selection is kept by position, not by aircraft: after a change of
  // folder the same position may hold another aircraft.
  LoadListbox();
  if (WindowState.UserSelected && WindowState.Selected < AircraftTable.Count)
    vplat::ListSelect(w, kAircraftList, WindowState.Selected);
  ButtonsForSelection(w);
}

void AskInstallQuestions() {
  InstallChoicesRec& ch = InstallChoices;
  int h = PanelWindows.HighestZOrder;
  // A highest value of 0 skips the question about the Z-order.
  if (h != 0) {
    char text[400];
    int z;
    if (h == 100) {
      std::snprintf(text, sizeof text, "%s",
                    "One panel window already has a Z-order value of 100 which makes\nit the top-most panel window.  "
                    "Click 'Yes' to install the VCDU\nalso with a Z-order value of 100.  You will have to view both\n"
                    "panels in your simulator in order to judge which panel should\nretain the top-most status.  (It "
                    "is possible that all could.)");
      z = 100;
    } else {
      std::snprintf(text, sizeof text,
                    "A panel window was found with a Z-order value of %d.\nClick 'Yes' to install your VCDU with a "
                    "Z-order of %d.",
                    h, h + 1);
      // The new window goes one above the highest found: 40 gives 41, while 100 was handled above
      // and stays 100.
      z = h + 1;
    }
    if (vplat::MessageBoxShow(nullptr, text, "Z-order found in panel", vplat::kMbYesNo | vplat::kMbIconQuestion) ==
        vplat::kIdYes)
      ch.ZOrder = z;
  }
  // A "No" to either question changes nothing, so the zeros set by OnInstall stand and the new
  // section gets neither a zorder nor a type line.
  if (vplat::MessageBoxShow(nullptr,
                            "Click 'Yes' if you would like your VCDU panel window to remain\nopen while you change "
                            "simulator views.  (You can always close\nthe panel via normal means.)",
                            "Make this a Special panel?", vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes)
    ch.Special = 1;
}

void OnInstall(vplat::WindowHandle w) {
  InstallChoicesRec& ch = InstallChoices;
  int row = WindowState.Selected;
  if (row >= 0 && row < AircraftTable.Count) {
    // The earlier answers are cleared before each install, because AskInstallQuestions writes a
    // value on "Yes" alone and an old "Yes" would carry over to the next aircraft.
    ch.ZOrder = 0;
    PanelWindows.HighestZOrder = 0;
    ch.Special = 0;
    ReadPanelWindows(AircraftTable.Rows[row]);
    // Window tells the outcome of the dialog, whose return value is not used: a selection sets it,
    // Cancel and closing put it back to -1.
    ch.Window = -1;
    vplat::DialogRun(InstallerState.Instance, kPanelLocationDialog, w, PanelLocationDlgProc, 0);
    if (ch.Window >= 0) {
      AskInstallQuestions();
      // The result is not looked at, since InstallVCDU shows its own error message.
      InstallVCDU(AircraftTable.Rows[row], ch.Window);
    }
  }
  Reload(w);
}

void OnRemove(vplat::WindowHandle w) {
  int row = WindowState.Selected;
  if (row >= 0 && row < AircraftTable.Count) {
    char text[300];
    std::snprintf(text, sizeof text, "Are you sure you want to remove the VCDU from %s?\n", AircraftTable.Rows[row].Title);
    if (vplat::MessageBoxShow(nullptr, text, "Verify", vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes)
      RemoveVCDU(AircraftTable.Rows[row]);
  }
  // Runs after a "No" or a failure too, so the list and buttons match the panels in every case.
  Reload(w);
}

void OnChange(vplat::WindowHandle w) {
  // Change stays disabled until the path box or the help box gets the focus again, which
  // InstallerWndProc answers by enabling it.
  vplat::ItemEnable(w, kChangeButton, 0);
  char path[256];
  vplat::ItemGetText(w, kPathBox, path, sizeof path);
  // The folder is stored before the reload because the aircraft list is made from it.
  scpy_s(InstallerState.PlaneFolder, kPathChars, path);
  Reload(w);
}

void OnCreate(vplat::WindowHandle w) {
  InstallerStateRec& s = InstallerState;
  // Kept for later message boxes, which use it as their owner.
  s.MainWindow = w;
  WindowState.Font = vplat::FontCreatePoints(w, "Arial", 9, 1);
  for (const MainControl& c : kMainControls) {
    vplat::WindowHandle control =
        vplat::CreateChildControl(s.Instance, w, c.Kind, c.Id, c.Text, c.X, c.Y, c.Width, c.Height, c.Style);
    // Without a font the controls keep their default one; the window works either way.
    if (control && WindowState.Font) vplat::ControlSetFont(control, WindowState.Font);
  }
  vplat::ItemSetText(w, kHelpBox, kHelpText);
  vplat::ItemSetText(w, kPathBox, s.PlaneFolder);
  // Nothing is selected yet, so Install and Remove start disabled; the first selection in the list
  // sets them.
  vplat::ItemEnable(w, kInstallButton, 0);
  vplat::ItemEnable(w, kRemoveButton, 0);
  vplat::ItemEnable(w, kChangeButton, 0);
  LoadListbox();
}

// ---- the dialog --------------------------------------------------------------------------------

void DialogInit(vplat::WindowHandle d) {
  vplat::ItemSetText(d, kHint, "");
  // OK stays disabled until DialogSelection has stored a window, so an install cannot be confirmed
  // without one.
  vplat::ItemEnable(d, vplat::kIdOk, 0);
  char width[16];
  std::snprintf(width, sizeof width, "%d", vplat::ScreenWidth());
  vplat::ItemSetText(d, kScreenWidthBox, width);
  vplat::ListClear(d, kWindowList);
  // Rows are added in the order of PanelWindows.Windows, and DialogSelection uses the row position
  // as an index into that array, so the two orders must stay the same.
  for (int i = 0; i < PanelWindows.Count; ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "%02d %s", PanelWindows.Windows[i].Number, PanelWindows.Windows[i].Title);
    vplat::ListAdd(d, kWindowList, line);
  }
}

void DialogInstall(vplat::WindowHandle d) {
  InstallChoicesRec& ch = InstallChoices;
  // The longest name, "VCDU92B", fills the eight bytes with its closing zero. Every name built
  // here has its "!FDR" form in kFdrValues; a new suffix needs an entry there, or removal will not
  // find the gauge, and a larger buffer.
  char module[8] = "VCDU";
  if (InstallerState.Generation == 9) std::strcat(module, "9");
  if (vplat::ItemChecked(d, kBronzeBox)) std::strcat(module, "2");
  if (vplat::ItemChecked(d, kBrightBox)) std::strcat(module, "B");
  char text[64];
  vplat::ItemGetText(d, kScreenWidthBox, text, sizeof text);
  // Leading blanks count among the four: "12800" gives 1280, but " 1920" is cut to " 192" and
  // refused.
  text[4] = 0;  // its first four characters
  char* p = text;
  while (*p == ' ') ++p;
  // A text that does not start with a digit, such as "-900", gives 0 and falls under the limit
  // below.
  int width = (*p >= '0' && *p <= '9') ? LeadingNumber(p) : 0;
  if (width < 800) {
    vplat::MessageBoxShow(InstallerState.MainWindow, "User widths less than 800 are not supported", "Error",
                          vplat::kMbOk);
    // The dialog is not ended, so the user can correct the width and press OK again.
    return;
  }
  ch.ScreenWidth = width;
  scpy_s(ch.Module, sizeof ch.Module, module);
  vplat::DialogEnd(d, vplat::kIdOk);
}

void DialogSelection(vplat::WindowHandle d) {
  int index = vplat::ListSelected(d, kWindowList);
  if (index < 0 || index >= PanelWindows.Count) return;
  int w = PanelWindows.Windows[index].Number;
  int k = 0;
  // Counts the windows before the chosen one that are not marked as listed; they are taken off the
  // key number.
  for (int i = 0; i < index; ++i) k += PanelWindows.Windows[i].Listed ? 0 : 1;
  InstallChoices.Window = w;
  if (w < 8) {
    char hint[128];
    // The new window becomes number w + 1 and the keys count from 1 for window 0, hence w + 2.
    // Window 3 with one unlisted window before it gives SHIFT-4.
    std::snprintf(hint, sizeof hint, "You can access the VCDU in this aircraft by pressing SHIFT-%d", w + 2 - k);
    vplat::ItemSetText(d, kHint, hint);
    vplat::ItemSetText(d, kSecondHint,
                       "You can also access the gauge by using the 'Toggle VCDU Window' (Ctrl-Shift-6) option from the "
                       "Valtorine menu.");
  } else {
    vplat::ItemSetText(d, kHint,
                       "You will use the 'Toggle VCDU Window' (Ctrl-Shift-6) option to access this gauge because "
                       "you're placing it above the 9th window.");
    vplat::ItemSetText(d, kSecondHint, "");
  }
  vplat::ItemEnable(d, vplat::kIdOk, 1);
}

}  // namespace

intptr_t VT_WINDOW_CALL InstallerWndProc(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                         intptr_t lParam) {
  switch (message) {
    case vplat::kWmCreate:
      OnCreate(window);
      return 0;
    case vplat::kWmDestroy:
      if (WindowState.Font) vplat::FontRelease(WindowState.Font);
      // Cleared so that the handle is not released twice.
      WindowState.Font = nullptr;
      vplat::PostQuit(0);
      return 0;
    case vplat::kWmSetFocus:
      vplat::WindowFocus(window);
      return 0;
    case vplat::kWmSize:
    case vplat::kWmKillFocus:
    case vplat::kWmHelp:
      return 0;
    case vplat::kWmCommand: {
      uint32_t id = vplat::CommandId(wParam), code = vplat::CommandCode(wParam);
      // Both boxes are edit controls; the focus alone enables Change, whether or not the text is
      // altered.
      if ((id == kHelpBox || id == kPathBox) && code == vplat::kEnSetFocus) {
        vplat::ItemEnable(window, kChangeButton, 1);
        return 0;
      }
      if (id == kAircraftList && code == vplat::kLbnSelChange) {
        WindowState.Selected = vplat::ListSelected(window, kAircraftList);
        WindowState.UserSelected = 1;
        ButtonsForSelection(window);
        return 0;
      }
      if (code == vplat::kBnClicked) {
        if (id == kInstallButton) { OnInstall(window); return 0; }
        if (id == kRemoveButton) { OnRemove(window); return 0; }
        if (id == kChangeButton) { OnChange(window); return 0; }
      }
      // Commands not handled above go on to the default procedure.
      break;
    }
    default:
      break;
  }
  return vplat::DefaultWindowProcedure(window, message, wParam, lParam);
}

intptr_t VT_WINDOW_CALL PanelLocationDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t) {
  if (message == vplat::kWmInitDialog) {
    DialogInit(dialog);
    return 1;
  }
  if (message == vplat::kWmClose) {
    // A row may have been selected already, and its number left in Window would make OnInstall go
    // ahead after the dialog was closed.
    InstallChoices.Window = -1;
    vplat::DialogEnd(dialog, vplat::kIdCancel);
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  uint32_t id = vplat::CommandId(wParam), code = vplat::CommandCode(wParam);
  if (id == vplat::kIdOk && code == vplat::kBnClicked) {
    // DialogInstall ends the dialog itself, and does so only when the width is accepted.
    DialogInstall(dialog);
    return 1;
  }
  if (id == vplat::kIdCancel && code == vplat::kBnClicked) {
    InstallChoices.Window = -1;
    vplat::DialogEnd(dialog, vplat::kIdCancel);
    return 1;
  }
  if (id == kWindowList && code == vplat::kLbnSelChange) {
    DialogSelection(dialog);
    return 1;
  }
  return 0;
}

void RegisterInstallerDialogs() {
  vplat::RegisterDialogTemplates(kTemplates, static_cast<int>(std::size(kTemplates)));
}

int SelectedRow() { return WindowState.Selected; }

void ResetInstallerWindowState() {
  WindowState = WindowStateRec{};
  InstallChoices = InstallChoicesRec{};
}

}  // namespace vinst
