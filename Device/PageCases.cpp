// The page cases (PageCases.h).
#include "Device/PageCases.h"

#include <array>
#include <cstdint>

#include "Device/FlightWatchPages.h"
#include "Device/BlockTimePages.h"
#include "Device/FlightPlanPage.h"
#include "Device/ArrivalPages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/GroundServicePages.h"
#include "Device/InFlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/NoticePages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/RecordPages.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Device/StartUpPages.h"
#include "Device/StatisticsPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Identity.h"
#include "Monitor/Readiness.h"

namespace vt {

namespace {

// The page ids already told to have no case: each is logged once.
constexpr int kFirstToldId = -16;
constexpr int kToldIds = 256;
std::array<uint8_t, kToldIds> NoCaseTold{};
int LastNoCaseId = kFirstToldId - 1;  // an id outside the table: the last one told

void TellNoCase(int page) {
  const int slot = page - kFirstToldId;
  if (slot >= 0 && slot < kToldIds) {
    if (NoCaseTold[static_cast<size_t>(slot)]) return;
    NoCaseTold[static_cast<size_t>(slot)] = 1;
  } else {
    if (page == LastNoCaseId) return;
    LastNoCaseId = page;
  }
  LogFormat("No page case %d", page);
}

}  // namespace

void ProcessPageCode(int page, int code) {
  if (CurrentDeliverable == Deliverable::Vcom && VcomPageCode(page, &code)) return;
  if (CallSlot(MissionCalls.MissionPageCode, page, code)) return;  // 35 on a mission flight, 50 and 51 of a mission
  if (StartUpPageCode(page, code)) return;
  if (NoticePageCode(page, code)) return;
  if (LoadingPageCode(page, code)) return;
  if (SelectionPageCode(page, code)) return;
  if (StatisticsPageCode(page, code)) return;
  if (RecordPageCode(page, code)) return;
  if (WeatherPageCode(page, code)) return;
  if (FlightWatchPageCode(page, code)) return;
  if (FlightPageCode(page, code)) return;
  if (ArrivalPageCode(page, code)) return;
  if (CommunicationsPageCode(page, code)) return;
  if (EmergencyPageCode(page, code)) return;
  if (SetUpPageCode(page, code)) return;
  if (InFlightPageCode(page, code)) return;
  if (BlockTimePageCode(page, code)) return;
  if (FlightPlanPageCode(page, code)) return;
  if (GroundServicePageCode(page, code)) return;
  // A page without a case: its codes do nothing.
}

void DrawPageCase(int page) {
  if (page == kPageSignOn) ReadinessBypass = 0;  // the sign-on page ends the bypass of a readiness check
  if (CallSlot(MissionCalls.DrawMissionPage, page)) return;  // 35 on a mission flight, 50 and 51 of a mission, 73
  if (DrawStartUpPage(page)) return;
  if (DrawNoticePage(page)) return;
  if (DrawLoadingPage(page)) return;
  if (DrawSelectionPage(page)) return;
  if (DrawStatisticsPage(page)) return;
  if (DrawRecordPage(page)) return;
  if (DrawWeatherPage(page)) return;
  if (DrawFlightWatchPage(page)) return;
  if (DrawFlightPage(page)) return;
  if (DrawArrivalPage(page)) return;
  if (DrawCommunicationsPages(page)) return;
  if (DrawEmergencyPages(page)) return;
  if (DrawSetUpPage(page)) return;
  if (DrawInFlightPage(page)) return;
  if (DrawBlockTimePage(page)) return;
  if (DrawFlightPlanPage(page)) return;
  if (DrawGroundServicePage(page)) return;
  // A page without a case leaves the table as it is (the renderer sets ScreenDirty).
  TellNoCase(page);
}

void ResetPageCasesState() {
  NoCaseTold.fill(0);
  LastNoCaseId = kFirstToldId - 1;
}

}  // namespace vt
