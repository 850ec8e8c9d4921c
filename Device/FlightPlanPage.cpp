// The flight plan page and its waypoint sub-page (FlightPlanPage.h).
#include "Device/FlightPlanPage.h"

#include <cstdio>

#include "Device/CommunicationsPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Monitor/AirPhases.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FlightPlanFile.h"
#include "Selection/FlightPlanLoading.h"
#include "Weather/FlightPlanLoad.h"
#include "Weather/SimFlightPlan.h"

namespace vt {

// Draws the flight plan page and its waypoint list, and acts on the keys pressed there. Each draw
// fills the screen table and binds codes to the line-select keys; a pressed code comes in through
// FlightPlanPageCode, which changes the shared plan and page state and draws again. The draw
// functions and the code handlers share the kCode constants, so a code must be changed for both.
// PlanStatusText carries a load or transfer result into the next draw and stays until the page is
// left by its keys or the state is reset.
char PlanStatusText[kPlanStatusSize] = "";
int WaypointReturnPage = kPageFlightPlanView;

namespace {

constexpr int kCodeWaypoints = 1, kCodeLoadPending = 2, kCodeTransfer = 3, kCodeAltitude = 4, kCodeReturn = 10;
constexpr int kCodeBack = 9, kCodeNextScreen = 101, kCodePreviousScreen = 102;

void Status(const char* text) { std::snprintf(PlanStatusText, sizeof PlanStatusText, "%s", text); }
void Centre(int row, int font, const char* text, int colour) { AddScreenText(row, kAlignCentre, font, text, colour); }

void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

// A negative count reads as 0 and one above kPlanWaypoints is cut to it, which bounds the index
// DrawWaypoints uses on FlightPlan.Waypoint.
int WaypointCount() {
  const int n = FlightPlan.WaypointCount;
  if (n < 0) return 0;
  return n < kPlanWaypoints ? n : kPlanWaypoints;
}

// Rounds up: 20 waypoints give 29 / 10 = 2 screens, 21 give 3. An empty plan still counts as one
// screen, so SubPage 0 stays valid and the header reads 1 of 1.
int WaypointScreens() {
  const int n = WaypointCount();
  return n < 1 ? 1 : (n + kWaypointRows - 1) / kWaypointRows;
}

// XFER PLN TO A/C> is offered for a loaded plan file while no transfer to the simulator is under
// way and the simulator has not activated one since.
bool TransferOffered() {
  // The result is ignored; the answer comes from the three flags read after the call.
  GpsFlightPlanActive();
  return FlightPlan.Loaded == 1 && PlanLoadExpected == 0 && PlanLoadDone == 0;
}

// ---- page 16 ------------------------------------------------------------------------------------
void DrawFlightPlan() {
  const bool loaded = FlightPlanLoaded() != 0;
  const bool beforeDescent = AirPhaseWatch.DescentStarted == 0;
  WritePageHeader(1, 1, "Flight Plan", kPageFlightPlanView);
  Centre(3, kFontByRow, loaded ? "FLIGHT PLAN LOADED" : "NO FLIGHT PLAN LOADED", kColourWhite);
  char line[kScreenTextSize];
  // Codes of the conditional keys. Each stays 0 unless its label is drawn below, so a key without
  // a label is bound to nothing.
  int l4 = 0, l5 = 0, r5 = 0, r6 = 0;
  // Once the descent has started, the cruise altitude and the key to change it are both left out.
  if (loaded && beforeDescent) {
    std::snprintf(line, sizeof line, "CRUISE ALT: %d", FlightPlan.CruisingAltitude);
    Centre(4, kFontSmall, line, kColourWhite);
    AddScreenText(7, kAlignLeft, kFontSmall, "Change Cruise", kColourWhite);
    AddLskLabel(4, "<ALTITUDE");
    l4 = kCodeAltitude;
  }
  if (loaded) {
    AddLskLabel(12, "VIEW WAYPOINTS>");
    r6 = kCodeWaypoints;
  }
  if (PlanStatusText[0] != 0) Centre(5, kFontSmall, PlanStatusText, kColourYellow);
  std::snprintf(line, sizeof line, "DEPT RWY[%s]>", FlightPlan.DepartureRunway);
  AddLskText(9, kFontByRow, line, kColourGrey);
  std::snprintf(line, sizeof line, "DEST RWY[%s]>", FlightPlan.ArrivalRunway);
  AddLskText(10, kFontByRow, line, kColourGrey);
  if (FlightPlan.PendingPath[0] != 0) {
    AddLskLabel(5, "<LOAD PENDING PLN");
    l5 = kCodeLoadPending;
  }
  if (TransferOffered()) {
    AddLskLabel(11, "XFER PLN TO A/C>");
    r5 = kCodeTransfer;
  }
  AddLskLabel(6, "<RETURN");
  // The arguments run from key 1 to key 12. Keys 9 and 10 show the runways in grey but are bound
  // to 0, as they are for reading.
  BindLineSelectKeys(0, 0, 0, l4, l5, kCodeReturn, 0, 0, 0, 0, r5, r6);
  PageLive = 0;
  ScreenDirty = 1;
}

void FlightPlanCode(int code) {
  int next = kPageFlightPlanView;
  switch (code) {
    case kCodeWaypoints:
      WaypointReturnPage = kPageFlightPlanView;
      PlanStatusText[0] = 0;
      SetPage(kPageWaypoints);
      SubPage = 0;
      DrawVcduPage();
      return;
    case kCodeLoadPending: {
      // The pending plan is one the simulator named: once loaded, no plan file is read any more.
      const int loaded = LoadPln(FlightPlan.PendingPath);
      if (loaded == 1) SimPlanLoaded = 1;
      Status(loaded ? "Flight Plan Loaded" : "Flight Plan Error");
      break;
    }
    case kCodeTransfer:
      Status(LoadSimFlightPlan() == 1 ? "PLN loaded in Aircraft" : "PLN NOT loaded in Aircraft");
      break;
    case kCodeAltitude:
      // Must be noted before the page changes, as it names the page to come back to from the
      // cruise altitude page.
      CommsState.ReturnPage = CurrentPage;
      next = kPageCruiseAltitude;
      break;
    case kCodeReturn:
      PlanStatusText[0] = 0;
      // The return page is used once: it is read, then cleared. With none noted, <RETURN stays on
      // this page.
      next = ReturnPages.Pln;
      ReturnPages.Pln = kNoReturnPage;
      if (next == kNoReturnPage) next = kPageFlightPlanView;
      break;
    default:
      // The other codes of the page do nothing, but the page is drawn again.
      break;
  }
  Redraw(next);
}

// ---- page 17 ------------------------------------------------------------------------------------
void DrawWaypoints() {
  const int screens = WaypointScreens();
  // The plan may have become shorter since the last draw: on the third screen (SubPage 2), a plan
  // now holding 15 waypoints has two screens, and the list starts again at the first.
  if (SubPage < 0 || SubPage >= screens) SubPage = 0;
  WritePageHeader(SubPage + 1, screens, "Waypoints", kPageWaypoints);
  const int count = WaypointCount();
  if (count == 0) Centre(6, kFontByRow, "NO WAYPOINTS", kColourWhite);
  char line[kScreenTextSize];
  for (int row = 0; row < kWaypointRows; ++row) {
    // Row 3 of the second screen is 1 * 10 + 3 = 13, shown to the crew as waypoint 14.
    const int i = SubPage * kWaypointRows + row;
    if (i >= count) break;
    const PlanWaypoint& w = FlightPlan.Waypoint[i];
    const char* name = w.Ident[0] != 0 ? w.Ident : w.Name;
    // Widths and precisions fix the columns: a longer name is cut to 7 characters and a longer
    // type to 2, so the altitudes stay aligned.
    std::snprintf(line, sizeof line, "%3d %-7.7s %-2.2s %6d", i + 1, name, w.Type, w.Altitude);
    AddScreenText(2 + row, kAlignLeft, kFontSmall, line, kColourGreen);
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeBack, 0, 0, 0, 0, 0, 0);
  BindPageKeys(kCodeNextScreen, kCodePreviousScreen, 0, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

void WaypointsCode(int code) {
  switch (code) {
    case kCodeNextScreen:
      // The list does not wrap: at the last screen, as at the first for the other key, the same
      // screen is drawn again.
      if (SubPage + 1 < WaypointScreens()) SubPage++;
      DrawVcduPage();
      return;
    case kCodePreviousScreen:
      if (SubPage > 0) SubPage--;
      DrawVcduPage();
      return;
    case kCodeBack:
      Redraw(WaypointReturnPage);
      return;
    default:
      return;
  }
}

}  // namespace

// Either sign is enough: the loaded flag, or at least one waypoint. A count of 0 or below without
// the flag means no plan.
int FlightPlanLoaded() { return FlightPlan.Loaded != 0 || FlightPlan.WaypointCount > 0 ? 1 : 0; }

int DrawFlightPlanPage(int page) {
  switch (page) {
    case kPageFlightPlanView:
      DrawFlightPlan();
      return 1;
    case kPageWaypoints:
      DrawWaypoints();
      return 1;
    default:
      return 0;
  }
}

// The 1 tells whose page it is, not that the code did anything; an unknown code on page 17 also
// gives 1.
int FlightPlanPageCode(int page, int code) {
  switch (page) {
    case kPageFlightPlanView:
      FlightPlanCode(code);
      return 1;
    case kPageWaypoints:
      WaypointsCode(code);
      return 1;
    default:
      return 0;
  }
}

void ResetFlightPlanPageState() {
  PlanStatusText[0] = 0;
  WaypointReturnPage = kPageFlightPlanView;
}

}  // namespace vt
