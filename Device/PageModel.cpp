// The page and key model, and the twelve page keys of the bezel.
#include "Device/PageModel.h"

#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/CommunicationsPages.h"
#include "Device/DeviceTables.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPlanPage.h"
#include "Device/PageCases.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Device/RecordPages.h"
#include "Device/SetUpPages.h"
#include "Device/InFlightPages.h"
#include "Device/StatisticsPages.h"
#include "Device/WeatherPages.h"
#include "Papers/Kneeboard.h"
#include "Papers/PendingDocuments.h"
#include "Monitor/PendingHeaderValues.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Options.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/Airline.h"

namespace vt {

ReturnPagesRec ReturnPages;
PageKeyCodesRec PageKeyCodes;
ScratchpadRec Scratchpad;
int ExecPending = 0;
int MenuOverlay = 0;
int MissionFlight = 0;
int DeviceLockFlag = 0;

namespace {
void FunctionKeysOn() {
  for (int i = 0; i < 10; ++i) PageKeyCodes.FunctionEnabled[i] = 1;
}
}  // namespace

void BindLineSelectKeys(int l1, int l2, int l3, int l4, int l5, int l6, int r1, int r2, int r3, int r4, int r5,
                        int r6) {
  const int codes[kLineSelectKeys] = {l1, l2, l3, l4, l5, l6, r1, r2, r3, r4, r5, r6};
  for (int i = 0; i < kLineSelectKeys; ++i) PageKeyCodes.Lsk[i] = codes[i];
  FunctionKeysOn();
}

void BindPageKeys(int next, int prev, int exec, int permission) {
  PageKeyCodes.PageKeys[kKeyNext] = next;
  PageKeyCodes.PageKeys[kKeyPrev] = prev;
  PageKeyCodes.PageKeys[kKeyExec] = exec;
  PageKeyCodes.PageJump = permission;
  FunctionKeysOn();
}

void EnableFunctionKeys(const int (&flags)[kFunctionFlags]) {
  for (int i = 0; i < kFunctionFlags; ++i) {
    if (flags[i] == 0 || flags[i] == 1) PageKeyCodes.FunctionEnabled[i] = flags[i];
  }
}

void SetExecPending(int on) { ExecPending = on; }

void EmptyScratchpad() {
  Scratchpad.Text[0] = 0;
  Scratchpad.Length = 0;
}

int FreeToLeave() { return MenuOverlay == 0 && PageKeyCodes.PageJump == 1; }

// ---- the page keys ------------------------------------------------------------------------------

namespace {

void Click() {
  if (SoundOk != 99) PAS("click.wav", "", 0);
}

int Open(int page) {
  SetPage(page);
  DrawVcduPage();
  return 1;
}

// The toggling keys' rule: on the key's page with its return page set, back there (the return page
// cleared); else, when the key's conditions hold, the current page is remembered and the key's page opens.
int Toggle(int page, int32_t* returnPage, bool conditions) {
  if (CurrentPage == page && *returnPage != kNoReturnPage) {
    int back = *returnPage;
    *returnPage = kNoReturnPage;
    return Open(back);
  }
  if (!conditions) return 0;
  *returnPage = CurrentPage;
  return Open(page);
}

bool UnderWay() { return MonitorStage >= 3 && OfflineMode == 0 && FreeToLeave(); }

// The kneeboard view after a copy; a failed copy is told on the scratchpad.
void ShowKneeboard(int result) {
  if (result < 0) {
    PushScratchpadMessage("NO ACCESS TO FILE");
    LogFormat("SKD() reported %d.", result);
    return;
  }
  ExecCalculatorCode("(>K:KNEEBOARD_VIEW)", 0);
}

// INIT RST's "executes": the command processor with code 10 on the current page.
int Execute() {
  ProcessAcarsKey(10);
  return 0;
}

}  // namespace

int KeyCLR() {
  Click();
  if (ScratchpadMessages.Count > kScratchpadMessages) ScratchpadMessages.Count = kScratchpadMessages;
  if (ScratchpadMessages.Count > 0) {
    ScratchpadMessages.Count--;
    ScreenDirty = 1;
  }
  if (Scratchpad.Length > kScratchpadSize - 1) Scratchpad.Length = kScratchpadSize - 1;
  if (Scratchpad.Length > 0) {
    Scratchpad.Text[--Scratchpad.Length] = 0;
    ScreenDirty = 1;
  }
  return 0;
}

void SilentClear() {
  LogMessage("SoundOk = 99");
  int saved = SoundOk;
  SoundOk = 99;
  KeyCLR();
  SoundOk = saved;
  LogFormat("SoundOk = %d", saved);
}

int KeyDEL() {
  Click();
  std::snprintf(Scratchpad.Text, sizeof Scratchpad.Text, "DELETE");
  Scratchpad.Length = 6;
  ScreenDirty = 1;
  return 0;
}

int KeyCOMM() {
  Click();
  if (MissionFlight && CurrentPage == 51) {
    ReturnPages.Comm = 51;
    return Open(35);
  }
  return Toggle(35, &ReturnPages.Comm, UnderWay());
}

int KeyEMER() {
  Click();
  if (MissionFlight && CurrentPage == 51) {
    ReturnPages.Emer = 51;
    if (OptionSettings.KNEEBOARD) ShowKneeboard(CopyToKneeboard(1));
  }
  return Toggle(36, &ReturnPages.Emer, UnderWay());
}

int KeyPRGS() {
  Click();
  return Toggle(26, &ReturnPages.Prgs, UnderWay());
}

int KeyPLN() {
  Click();
  if (MonitorStage < 1 || MonitorStage > 5) return 0;
  return Toggle(16, &ReturnPages.Pln, PageKeyCodes.PageJump == 1);
}

int KeyMSGS() {
  Click();
  // The message on display is ended with its mode: left pending, delivery would show it again.
  if (PendingMessage.MessageMode) ClearShownMessage();
  if ((CurrentPage == kPageMessageList || CurrentPage == kPageMessage) && ReturnPages.Msgs != kNoReturnPage) {
    int back = ReturnPages.Msgs;
    ReturnPages.Msgs = kNoReturnPage;
    return Open(back);
  }
  if (CurrentPage < 10 || CurrentPage > 97 || !FreeToLeave()) return 0;
  ReturnPages.Msgs = CurrentPage;
  MessageQueue.Cursor = MessageQueue.Count > 0 ? MessageQueue.Count - 1 : 0;
  return Open(kPageMessageList);
}

int KeyWX() {
  Click();
  if (CurrentPage == 37 && ReturnPages.Wx != kNoReturnPage) return Toggle(37, &ReturnPages.Wx, false);
  if (!((MonitorStage >= 3 || MissionFlight) && FreeToLeave())) return 0;
  IcingPirepDanger();
  return Toggle(37, &ReturnPages.Wx, true);
}

int KeySTAT() {
  Click();
  if ((CurrentPage == 59 || CurrentPage == 60 || CurrentPage == 69) && ReturnPages.Stat != kNoReturnPage) {
    LogFormat("Stats (1) R: %d, SC:%d", CurrentPage, ReturnPages.Stat);
    int back = ReturnPages.Stat;
    ReturnPages.Stat = kNoReturnPage;
    return Open(back);
  }
  if (!FreeToLeave()) return 0;
  if (MonitorStage <= 2 || MonitorStage == 6 || MonitorStage == 7) {
    ReturnPages.Stat = CurrentPage;
    SetPage(69);
    SubPage = 0;
    LogFormat("Stats (2) R: %d", ReturnPages.Stat);
    DrawVcduPage();
    return 1;
  }
  if (MonitorStage >= 3 && MonitorStage <= 5) {
    ReturnPages.Stat = CurrentPage;
    LogFormat("Stats (3) R: %d, SC:%d", ReturnPages.Stat, MonitorStage);
    return Open(59);
  }
  return 0;
}

int KeyDISP() {
  Click();
  if (CurrentPage == 58) LaserFlashCount = 4;
  if (SimulatorKind.P3dVersion == 4 || SimulatorKind.P3dVersion == 5) return 0;
  ShowKneeboard(MissionFlight ? CopyToKneeboard(1) : CopyReleaseToKneeboard(AirlineCode, 0, "VCDU Key"));
  return 0;
}

int KeyMENU() {
  Click();
  MenuOverlay = 1;
  DrawVcduPage();
  return 0;
}

int KeyINITRST() {
  Click();
  ExecPending = 0;
  int page = CurrentPage;
  if (OptionSettings.DISABLE_ATP_FEATURES == 0) {
    if (page == 10 && MissionSelectionShown) {
      CallSlot(MissionCalls.CloseMissionSelection);
      return Open(10);
    }
  } else {
    if (page == 50 || page == 51) return Open(10);
    if (page == 10) return Open(kPageSignOn);
    return Open(51);
  }
  if (MissionFlight) return Open(51);
  if (MonitorStage == 7) return page == 10 ? Execute() : Open(10);
  if (!FreeToLeave() || page == 21 || page == kPageMessageList) return 0;
  if (OfflineMode) return page == 58 ? Execute() : Open(58);
  if (MonitorStage < 3 || page == 30) return (page < 11 && page != 6) ? Execute() : Open(10);
  return Open(23);
}

void ResetPageModelState() {
  CurrentPage = kPageSignOn;
  SubPage = 0;
  ReturnPages = ReturnPagesRec{};
  PageKeyCodes = PageKeyCodesRec{};
  Scratchpad = ScratchpadRec{};
  ScratchpadMessages.Count = 0;
  ExecPending = 0;
  MenuOverlay = 0;
  OfflineMode = 0;
  MissionFlight = 0;
  DeviceLockFlag = 0;
  LoadRunMarks = LoadRunMarksRec{};
}

void ResetDeviceState() {
  ResetPageModelState();
  ResetScreenTableState();
  ResetMessageQueueState();
  ResetPageRendererState();
  ResetLoadingPagesState();
  ResetSelectionPagesState();
  ResetStatisticsPagesState();
  ResetRecordPagesState();
  ResetWeatherPagesState();
  ResetCommunicationsState();
  ResetEmergencyState();
  ResetSetUpPagesState();
  ResetInFlightPagesState();
  ResetPendingDeviceState();
  ResetPageCasesState();
  ResetHeaderValuesState();
  ResetBlockTimePagesState();
  ResetFlightPlanPageState();
  ResetArrivalPagesState();
  FillDeviceCallTables();
}

}  // namespace vt
