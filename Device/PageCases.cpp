// The page cases (PageCases.h).
#include "Device/PageCases.h"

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
#include "Device/PendingDevice.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Device/StartUpPages.h"
#include "Device/StatisticsPages.h"
#include "Device/WeatherPages.h"
#include "Foundation/Identity.h"
#include "Missions/MissionPages.h"
#include "Monitor/Readiness.h"

namespace vt {

void ProcessPageCode(int page, int code) {
  if (CurrentDeliverable == Deliverable::Vcom && VcomPageCode(page, &code)) return;
  if (MissionPageCode(page, code)) return;  // 35 on a mission flight, 50 and 51 of a mission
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
  ProcessOtherPageCode(page, code);
}

void DrawPageCase(int page) {
  if (page == kPageSignOn) ReadinessBypass = 0;  // the sign-on page ends the bypass of a readiness check
  if (DrawMissionPage(page)) return;  // 35 on a mission flight, 50 and 51 of a mission, 73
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
  DrawOtherPageCase(page);
}

}  // namespace vt
