// The command processor shared by the VCDU and the VCOM: one key code at a time, through the click,
// the power key with the administrator's channel lock, the MENU overlay's entries, the
// function-key gate, the message mode and the case of the current page.
#pragma once

namespace vt {

constexpr int kCodePower = 11;
// The MENU overlay's entries.
constexpr int kMenuCockpit = 5;
constexpr int kMenuFmc = 80;
constexpr int kMenuAcars = 81;
constexpr int kMenuCpdlc = 83;
constexpr int kMenuSave = 84;
constexpr int kMenuRestore = 85;
constexpr int kMenuFltSim = 86;
constexpr int kMenuConfig = 87;
constexpr int kMenuReset = 96;

void ProcessAcarsKey(int code);
// RESTORE>'s message for a result of RestoreFlight (nullptr for 1: the restore says so itself).
const char* RestoreResultText(int result);

}  // namespace vt
