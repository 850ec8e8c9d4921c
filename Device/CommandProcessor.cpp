// The command processor frame: what happens to a key code before and around the case of the page.
#include "Device/CommandProcessor.h"

#include "Cabin/SoundOutput.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PageCases.h"
#include "Device/PendingDevice.h"
#include "Monitor/Exits.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Options.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"

namespace vt {
namespace {

// Marks the unit powered first, because ProcessAcarsKey drops every code while UnitPowered is 0.
// DeviceLockFlag starts at 0 and takes the queried value only when the call returns 0 or more, so
// a missing CheckLock or a failed query still leads on to LockLock. A nonzero flag skips it.
void PowerOn() {
  UnitPowered = 1;
  EnableFunctionKeys({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1});
  DeviceLockFlag = 0;
  if (!AdminLink.CheckLock) {
    LogMessage("CheckLock() in Valtorine.dll was not found");
  } else {
    int flag = 0;
    if (AdminCheckLock(&flag) >= 0) DeviceLockFlag = flag;
  }
  if (DeviceLockFlag == 0) {
    if (!AdminLink.LockLock) {
      LogMessage("LockLock() in Valtorine.dll was not found");
    } else {
      AdminLockLock();
    }
  }
  DrawVcduPage();
}

void PowerOff() {
  UnitPowered = 0;
  EnableFunctionKeys({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  if (!AdminLink.ClearLock) {
    LogMessage("ClearLock() in Valtorine.dll was not found");
  } else {
    AdminClearLock();
  }
  DrawVcduPage();
}

// The MENU overlay's entries. 1 when the code stops here, 0 when it goes on to the page.
int MenuEntry(int code) {
  LogFormat("ACARS MMU: R%d F%d ", CurrentPage, code);
  switch (code) {
    case kMenuCockpit:
      ReturnPages.Cockpit = CurrentPage;
      SetPage(75);
      SubPage = 0;
      MenuOverlay = 0;
      DrawVcduPage();
      return 1;
    case kMenuAcars:
      MenuOverlay = 0;
      // The saved page is restored only from page 72; opened over any other page, the overlay just
      // closes and that page is drawn again.
      if (CurrentPage == 72 && ReturnPages.FltSim != kNoReturnPage) SetPage(ReturnPages.FltSim);
      SilentClear();
      DrawVcduPage();
      return 1;
    case kMenuSave:
      CallSlot(FlightStateCalls.SaveFlightAtPosition);
      DrawVcduPage();
      return 1;
    case kMenuRestore: {
      int result = CallSlot(FlightStateCalls.RestoreFlight, 1);
      if (result == 1) {
        // Result 1 closes the overlay and moves to page 51 or 23, and -6 closes it but keeps the
        // page. Other results leave the overlay open under their message, so another entry can be
        // chosen.
        MenuOverlay = 0;
        SetPage(MissionFlight ? 51 : 23);
      } else if (result == -6) {
        MenuOverlay = 0;
      }
      const char* text = RestoreResultText(result);
      if (text) PushScratchpadMessage(text);
      DrawVcduPage();
      return 1;
    }
    case kMenuFltSim:
      // The page must be saved before SetPage(72) replaces it, as kMenuAcars returns there. This
      // entry returns 0, so code 86 goes on through the later gates to the page dispatch.
      ReturnPages.FltSim = CurrentPage;
      MenuOverlay = 0;
      SetPage(72);
      SilentClear();
      DrawVcduPage();
      return 0;
    case kMenuReset:
      SilentClear();
      if (GroundService.Name[0] != 0) ResetGsxState();
      if (FailureActive) RAAF();
      DrawVcduPage();
      return 1;
    default:
      return 0;
  }
}

// The message mode takes only 9, and 1 while the message waits for its acknowledgement.
void MessageModeKey(int code) {
  // Other codes are swallowed, since the caller returns after this whether or not the message
  // ended.
  if (code == 9 || (code == 1 && PendingMessage.DisplayTime == kUntilAcknowledged)) EndMessageMode();
}

void DispatchByPage(int code) {
  int page = CurrentPage;
  // These pages take no codes; -3 to 0, 98 and 99 still pass. Pages 72 and 73 then hand the raw
  // code to mission calls and return before the log line below.
  if (page == 46 || page == 74 || (page >= 78 && page <= 97) || page < -3 || page > 99) return;
  if (page == 72) {
    CallSlot(MissionCalls.RecordRoutePoint, code);
    return;
  }
  if (page == 73) {
    CallSlot(MissionCalls.SpawnSelectedObject, code);
    return;
  }
  LogFormat("ACARS %d: F%d", page, code);
  if (page == kPageMessageList) {
    MessageListKey(code);
  } else if (page == kPageMessage) {
    MessageDisplayKey(code);
  } else {
    ProcessPageCode(page, code);
  }
}

}  // namespace

const char* RestoreResultText(int result) {
  switch (result) {
    case 1: return nullptr;
    case -1: return "NO SAVE FILE FOUND";
    case -2: return "LAT/LONG MISMATCH";
    case -3: return "ALTITUDE MISMATCH";
    case -4: return "WRONG VERSION";
    case -5: return "INCORRECT SAVE FMT";
    case -6: return "PREVIOUS VERSION - OK";
    default: return "DATA NOT RESTORED";
  }
}

void ProcessAcarsKey(int code) {
  if (SoundOk != 99) PAS("click.wav", "", 0);
  // Handled before the powered test so that the key can wake a dark unit. After PowerOff that test
  // ends the call; after PowerOn code 11 carries on through the gates below.
  if (code == kCodePower) {
    if (UnitPowered) {
      PowerOff();
    } else {
      PowerOn();
    }
  }
  if (!UnitPowered) return;
  if (MenuOverlay && MenuEntry(code)) return;
  // Codes 1 to 10 map to entries 0 to 9; higher codes are not gated. The gate stands before the
  // message mode, so a 9 whose entry is 0 does not end a message.
  if (code >= 1 && code <= 10 && PageKeyCodes.FunctionEnabled[code - 1] == 0) return;
  if (PendingMessage.MessageMode) {
    MessageModeKey(code);
    return;
  }
  DispatchByPage(code);
}

}  // namespace vt
