// The VCOM's page frame (VcomFrame.h).
#include "Vcom/VcomFrame.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Profile.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/Readiness.h"
#include "SimLink/GaugeModule.h"
#include "Vcom/VcomPages.h"

namespace vt {

int VcomExitPage = -1;

void ResetVcomState() {
  VcomExitPage = -1;
  ResetVcomPagesState();
  ResetVcomEnrouteState();
}

int VcomText(int row, int column, const char* text, int colour) {
  if (!text) text = "";
  if (column != kVcomCentre) return PutScreenText(row, column, text, colour);
  int length = static_cast<int>(std::strlen(text));
  int start = length >= kVcomColumns ? 0 : (kVcomColumns - length) / 2;
  int before = ScreenTable.Count;
  int count = PutScreenText(row, start, text, colour);
  if (count > before) ScreenTable.Entries[count - 1].Alignment = kAlignCentre;
  return count;
}

int VcomLine(int row, int column, const char* text) { return VcomText(row, column, text, kColourGreen); }

int VcomTextF(int row, int column, int colour, const char* format, ...) {
  // Wider than an entry so that centring measures the whole text before the table cuts it.
  char text[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return VcomText(row, column, text, colour);
}

void VcomKeys(int mask) {
  int flags[kFunctionFlags];
  for (int i = 0; i < 10; ++i) flags[i] = (mask >> i) & 1;
  flags[10] = -1;
  EnableFunctionKeys(flags);
}

void WriteVcomPageHeader(const char* title, int page) {
  BeginScreen(page);
  if (!title) title = "";
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  FormatDateTime(year, day, hour, minute);
  int length = static_cast<int>(std::strlen(title));
  int column = length >= kVcomColumns ? 1 : (kVcomColumns - length) / 2 + 1;
  PutScreenText(0, column, title, kColourWhite);
  PutScreenText(0, 1, DateText, kColourGreen);
  PutScreenText(0, 31, TimeText, kColourGreen);
  if (FailureType != 0 && ProfileSettings.ShowFault) {
    VcomTextF(1, kVcomCentre, FaultNumber <= 200 ? kColourYellow : kColourRed, "Type %d Fault %d", FailureType,
              FaultNumber);
  }
}

void WriteReadinessRows(int startRow, int count, int column) {
  for (int r = 0; r < count; ++r) HideScreenRow(startRow + r);
  OverrideOffered = 0;
  int lines = ConditionList.Count;
  if (lines > kConditions) lines = kConditions;
  for (int j = 0; j < lines && j < count; ++j) {
    VcomText(startRow + j, column, ConditionList.Text[j], kColourWhite);
    if (ConditionList.Override[j] > 0) OverrideOffered = 1;
  }
}

namespace {

// The shared Select Location case takes codes 12, 13, ... for the airports it lists, nearest first
// as the VCOM lists them.
constexpr int kPageSelectAirport = 67;
constexpr int kSelectAirportFirstCode = 12;

void DrawConfirmExit() {
  WriteVcomPageHeader("Confirm Exit", kVcomConfirmExit);
  VcomTextF(5, kVcomCentre, kColourGreen, "Confirm Exit from Page %d", VcomExitPage);
  VcomText(11, kVcomCentre, "F1=Exit Page   F9=Return to Page", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 0;
}

void DrawVcomCatalogue(int page) {
  if (page == 2 || page == 3) {
    BeginScreen(page);
    return;
  }
  if (page == 16 || page == 17) return;
  if (page == kVcomConfirmExit) {
    DrawConfirmExit();
    return;
  }
  if (DrawVcomStartPage(page)) return;
  if (DrawVcomDispatchPage(page)) return;
  if (DrawVcomRecordPage(page)) return;
  if (DrawVcomSetUpPage(page)) return;
  if (DrawVcomInFlightPage(page)) return;
  if (DrawVcomCareerPage(page)) return;
  if (DrawVcomCheckRidePage(page)) return;
  if (DrawVcomEnroutePage(page)) return;
  if (DrawVcomArrivalPage(page)) return;
  DrawVcomLoadingPage(page);
}

// Only RST is offered (F1..F9 all off): RST acts on the page itself.
bool OnlyRstOffered() {
  for (int i = 0; i < 9; ++i) {
    if (PageKeyCodes.FunctionEnabled[i]) return false;
  }
  return true;
}

}  // namespace

void DrawVcomPage() {
  VcomDrawCount++;
  if (!UnitPowered) {
    BeginScreen(-1);
    ScreenDirty = 1;
    return;
  }
  if (PendingMessage.MessageMode) return;
  int page = CurrentPage;
  if (page >= kVcomFirstPage && page <= kVcomLastPage) DrawVcomCatalogue(page);
  ScreenDirty = 1;
}

// The VCDU's pages 69..77 have no VCOM page: a shared case that opens one leaves the VCOM on the
// page the key was pressed on, drawn again.
constexpr int kVcduOnlyFirst = 69;
constexpr int kVcduOnlyLast = 77;

int VcomPageCode(int page, int* code) {
  // Set while the shared case is run from here (Confirm Exit's F1, the page guard): the call it
  // makes back takes the shared case at once; keys that case hands on come here again.
  static int handingOn = 0;
  if (handingOn) {
    handingOn = 0;
    return 0;
  }
  if (page == kVcomConfirmExit) {
    int kept = VcomExitPage;
    if (*code == 1 && kept != -1) {
      VcomExitPage = -1;
      SetPage(kept);
      handingOn = 1;
      ProcessPageCode(kept, kVcomKeyRst);
      handingOn = 0;
    } else if (*code == 9 && kept != -1) {
      VcomExitPage = -1;
      SetPage(kept);
      DrawVcomPage();
    }
    return 1;
  }
  if (*code == kVcomKeyRst && !OnlyRstOffered()) {
    VcomExitPage = page;
    SetPage(kVcomConfirmExit);
    DrawVcomPage();
    return 1;
  }
  if (VcomDispatchPageCode(page, code)) return 1;
  if (VcomCheckRidePageCode(page, code)) return 1;
  // Page 22's F3 asks for the weather release (the VCDU's REQUEST RELEASE>).
  if (page == kPageLoadComplete && *code == 3) *code = kLoadCompleteRequestRelease;
  if (page == kPageAirportEntry && VcomAirportEntryKey(code)) return 1;
  if (VcomEnroutePageCode(page, code)) return 1;
  if (page == kPageSelectAirport && *code >= 1 && *code <= VcomAirportKeyCount) {
    *code = kSelectAirportFirstCode + *code - 1;
  }
  if (VcomStartPageCode(page, code)) return 1;
  handingOn = 1;
  ProcessPageCode(page, *code);
  handingOn = 0;
  if (CurrentPage >= kVcduOnlyFirst && CurrentPage <= kVcduOnlyLast) {
    SetPage(page);
    DrawVcomPage();
  }
  return 1;
}

}  // namespace vt
