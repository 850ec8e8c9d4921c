// The page renderer frame and the page header.
#include "Device/PageRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/PendingCabin.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageCases.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/StartUp.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/EngineIntake.h"
#include "Monitor/Callouts.h"
#include "Monitor/Deicing.h"
#include "Monitor/PendingHeaderValues.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Papers/PendingDocuments.h"

namespace vt {

// Rebuilds the screen table for whatever the device shows now. DrawVcduPage chooses between the
// unpowered screen, the VCOM renderer, the MENU overlay and the current page, in that order, and
// sets ScreenDirty on each path. A page starts with WritePageHeader, which begins the table and
// fills rows 0 and 1, and then adds its own rows. Alerts share the centre of row 1 and go through
// AlertLine, where a negative colour means no alert.
char HeaderTexts[kHeaderTexts][kHeaderTextSize] = {};
int PageParkingBrake = 0;
int PageDrawCount = 0;
int VcomDrawCount = 0;

namespace {

constexpr char kDegreeSign = static_cast<char>(176);

// The three availability flags choose the colour of an entry and also its key code, so label and
// binding cannot disagree: outside the save stages SAVE> is grey and R1 gets code 0.
void DrawMenuOverlay() {
  BeginScreen(0);
  AddScreenLine(0, kAlignCentre, "MENU");
  // Saving is offered in monitor stages 3 to 6, both ends included.
  bool saveOk = MonitorStage >= 3 && MonitorStage <= 6;
  bool restoreOk = CallSlot(FlightStateCalls.SaveFileExists) == 1;
  bool cockpitOk = FlightStage >= -1;
  AddLskText(1, kFontByRow, "<FMC", kColourGrey);
  AddLskText(2, kFontByRow, "<ACARS", kColourGreen);
  AddLskText(7, kFontByRow, "SAVE>", saveOk ? kColourGreen : kColourGrey);
  AddLskText(8, kFontByRow, "RESTORE>", restoreOk ? kColourGreen : kColourGrey);
  AddLskText(3, kFontByRow, "<CPDLC", kColourGrey);
  AddLskText(5, kFontByRow, "<COCKPIT", cockpitOk ? kColourGreen : kColourGrey);
  AddLskText(11, kFontByRow, "FLTSIM>", kColourGreen);
  if (GroundService.Name[0] != 0 && OptionSettings.HONOR_OTHER_GROUND_SERVICES > 0) {
    AddLskText(6, kFontByRow, "<RESET GND SVCS", kColourGreen);
  } else {
    AddLskText(6, kFontByRow, "<RESET FAILURES", FailureActive ? kColourGreen : kColourGrey);
  }
  AddLskText(12, kFontByRow, "CONFIG>", kColourGrey);
  // Label positions 1 to 6 are L1 to L6 and 7 to 12 are R1 to R6, so these arguments must keep the
  // order of the labels above. L6 sends 96 under either of its two labels.
  BindLineSelectKeys(80, 81, 83, 0, cockpitOk ? 5 : 0, 96, saveOk ? 84 : 0, restoreOk ? 85 : 0, 0, 0, 86, 87);
  BindPageKeys(0, 0, 0, 1);
}

// The colour of a value against three rising limits: none (-1), cyan, yellow, red.
int RisingColour(int value, int cyanAbove, int yellowAbove, int redAbove) {
  // Tested from the highest limit down, so the most severe band wins. The limits themselves belong
  // to the band below: with 1100, 1500 and 2000, a value of 2000 is yellow and 2001 is red.
  if (value > redAbove) return kColourRed;
  if (value > yellowAbove) return kColourYellow;
  if (value > cyanAbove) return kColourCyan;
  return -1;
}

void AlertLine(const char* text, int colour) {
  if (colour >= 0) AddScreenText(1, kAlignCentre, kFontLarge, text, colour);
}

// Pages up to 19, the negative ids among them, carry no alert line; from 20 on, just the listed
// ids are left out.
bool PageShowsAlerts(int page) {
  if (page <= 19) return false;
  return page != 38 && page != 54 && page != 67 && page != 72 && page != 73;
}

void WriteAlertLine() {
  char text[kScreenTextSize];
  // The MSD alert is for flight, not for the ground. State 1 gives cyan, 2 yellow, 3 and above
  // red.
  if (OptionSettings.AtpActive && MsdState > 0 && !MonitorPosition.OnGround) {
    std::snprintf(text, sizeof text, "Below MSD %d", MsdBelowFeet);
    AlertLine(text, MsdState >= 3 ? kColourRed : MsdState == 2 ? kColourYellow : kColourCyan);
  }
  // The sign is dropped, so climb and descent are judged alike: a rate of -1600 reads "Cabin ROC
  // 1600" in yellow.
  int rate = std::abs(ModelledCabinRate);
  std::snprintf(text, sizeof text, "Cabin ROC %d", rate);
  AlertLine(text, RisingColour(rate, 1100, 1500, 2000));
  std::snprintf(text, sizeof text, "Cabin Alt %d", ModelledCabinAltitude);
  int altColour = RisingColour(ModelledCabinAltitude, 11500, 12500, 13000);
  // Deployed masks turn an altitude alert that is already due white; they do not raise one at
  // 11500 or below.
  AlertLine(text, altColour >= 0 && OxygenMasksOut ? kColourWhite : altColour);
  if (CabinEmergency || MedicalEmergency) {
    // With both emergencies the pieces join to "Cabin and Medical Emergency"; with one, the "and "
    // drops out.
    std::snprintf(text, sizeof text, "%s%s%sEmergency", CabinEmergency ? "Cabin " : "",
                  CabinEmergency && MedicalEmergency ? "and " : "", MedicalEmergency ? "Medical " : "");
    AlertLine(text, EmergencySevere ? kColourRed : kColourYellow);
  }
  if (EnginePrecipCount > 0) {
    // The division drops the remainder, so a count short of one unit is level 0 but still shows in
    // cyan. A limit of 0 turns its colour band off.
    int level = EnginePrecipCount / kEnginePrecipUnit;
    int colour = kColourCyan;
    if (EnginePrecipLimits[1] > 0 && level >= EnginePrecipLimits[1]) {
      colour = kColourRed;
    } else if (EnginePrecipLimits[0] > 0 && level >= EnginePrecipLimits[0]) {
      colour = kColourYellow;
    }
    AlertLine("ENGINE PRECIP", colour);
  }
  // Without a positive limit there is nothing to compare with, and the brake alert is skipped.
  if (BrakeTemperatureLimit > 0) {
    // the bands of the limit itself (399.9 C: cyan above 359.91, yellow above 399.9, red above 439.89)
    std::snprintf(text, sizeof text, "BRAKE TEMP %d %cC", BrakeTemperature, kDegreeSign);
    const double t = BrakeTemperature, limit = BrakeTemperatureLimit;
    const int colour = t > 1.1 * limit ? kColourRed : t > limit ? kColourYellow : t > 0.9 * limit ? kColourCyan : -1;
    AlertLine(text, colour);
  }
  if (kSkidDetected) AlertLine("SKID", kColourRed);
  if (GearCheckWarning(GCA)) AlertLine("CHECK LANDING GEAR", kColourRed);
}

}  // namespace

// The order of the checks matters: lack of power overrides everything, and the VCOM branch returns
// before MenuOverlay is looked at. PageDrawCount rises on every call, whichever branch is taken.
int DrawVcduPage() {
  PageDrawCount++;
  if (!UnitPowered) {
    BeginScreen(kPageSignOn);
    ScreenDirty = 1;
    return kPageSignOn;
  }
  if (CurrentDeliverable == Deliverable::Vcom) {  // the VCOM's pages are its own renderer's
    DrawVcomPage();
    ScreenDirty = 1;
    return CurrentPage;
  }
  if (MenuOverlay) {
    DrawMenuOverlay();
    ScreenDirty = 1;
    return 0;
  }
  // Read before the dispatch so that the page drawn below finds a current value; the early returns
  // above leave the previous reading in place.
  PageParkingBrake = GetParkingBrake();
  // The copy keeps the return value at the page dispatched here, even if its drawing code moves
  // CurrentPage.
  int page = CurrentPage;
  if (page == kPageMessageList) {
    DrawMessageListPage();
  } else if (page == kRouteBuilderPageId) {
    CallSlot(MissionCalls.RouteBuilderPage);
  } else if ((page >= -1 && page <= 77 && page != 68) || page == kPageLogbookNotice) {
    // The logbook notice -3 is the VCOM's page, but the start-up sequence ends on it on the VCDU too.
    DrawPageCase(page);
  }
  // Also reached when no branch above took the page id; the screen is marked all the same.
  ScreenDirty = 1;
  return page;
}

// Must run before a page adds its own rows, because it begins the table anew.
void WritePageHeader(int subPage, int subPageCount, const char* title, int page) {
  BeginScreen(page);
  std::memset(HeaderTexts, 0, sizeof HeaderTexts);
  AddScreenText(0, kAlignCentre, kFontByRow, title, kColourWhite);

  char text[kScreenTextSize];
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  // Fills the shared date fields and TimeText, which are read below, so no other time may be
  // formatted in between. Day 5, month 3, year 24 gives "050324".
  FormatDateTime(year, day, hour, minute);
  std::snprintf(text, sizeof text, "%02d%02d%02d", DateDayOfMonth, DateMonthNumber, DateYear2);
  // The date's colour tells the cabin signs (a later mark wins), the time's a clock change.
  int dateColour = kColourGreen;
  if (CabinSignMarks & kSignMarkSet) dateColour = kColourYellow;
  if (CabinSignMarks & kSignMarkReminder) dateColour = kColourCyan;
  if (CabinSignMarks & kSignMarkChime) dateColour = kColourWhite;
  AddScreenText(1, kAlignLeft, kFontSmall, text, dateColour);
  int timeColour = kClockChangeMarker == 1 ? kColourWhite : kClockChangeMarker == 2 ? kColourYellow : kColourGreen;
  AddScreenText(1, kAlignRight, kFontSmall, TimeText, timeColour);

  std::snprintf(text, sizeof text, "%d%s", page, AircraftSignals.FLAG ? "!" : "");
  int idColour = CollisionCounter > 0 ? kColourRed : GsxTrafficFrozen ? kColourYellow : kColourGreen;
  AddScreenText(0, kAlignLeft, kFontSmall, text, idColour);
  std::snprintf(text, sizeof text, "%d/%d", subPage, subPageCount);
  // A single screen is green, the last of several white and the earlier ones cyan: 1/1 green, 2/3
  // cyan, 3/3 white.
  int counterColour = subPageCount == 1 ? kColourGreen : subPage == subPageCount ? kColourWhite : kColourCyan;
  AddScreenText(0, kAlignRight, kFontSmall, text, counterColour);

  if (CollisionCounter > 0) {
    // Each header uses up one count, so a counter of 3 shows COLLISION on three headers. The page
    // id took its red before this step and so matches the text on the last one too.
    CollisionCounter--;
    PutScreenText(1, -1, "COLLISION", kColourRed);
  }
  if (FailureActive && ProfileSettings.ShowFault) {
    std::snprintf(text, sizeof text, "Type %d Fault %d", FailureType, FaultNumber);
    PutScreenText(1, -1, text, FaultNumber < 200 ? kColourYellow : kColourRed);
  }
  if (OptionSettings.SHOWENVIRONMENT > 0 && PageShowsAlerts(page)) WriteAlertLine();
  if (LogStatus.count > 0) {
    std::snprintf(text, sizeof text, "WRITE FAIL %2d/%3d", LogStatus.word, LogStatus.count);
    AddScreenText(1, kAlignCentre, kFontByRow, text, kColourRed);
  }
}

void HotRemainingLine(int row, int colour) {
  // The holdover runs in whole minutes from the zulu minute it started.
  const int left = HoldoverMinutesLeft();
  // An expired holdover shows 00:00 rather than a negative time. Minutes do not carry into hours:
  // 75 left reads 75:00.
  const int seconds = left > 0 ? left * 60 : 0;
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "HOT Remaining: %02d:%02d", seconds / 60, seconds % 60);
  AddScreenText(row, kAlignCentre, kFontLarge, text, colour);
}

void LastServiceLine(char* out, int size, int kind, int minutesSince) {
  static const char* const kKinds[] = {"", "Drink ", "Snack ", "Meal "};
  // Each word brings its own trailing space, and a kind outside 1 to 3 adds none: kind 2 at 20
  // minutes gives "Last Service: Snack - 20M", kind 0 gives "Last Service: - 20M".
  const char* word = kind >= 1 && kind <= 3 ? kKinds[kind] : "";
  std::snprintf(out, size, "Last Service: %s- %dM", word, minutesSince);
}

void ResetPageRendererState() {
  std::memset(HeaderTexts, 0, sizeof HeaderTexts);
  PageParkingBrake = 0;
  PageDrawCount = 0;
  VcomDrawCount = 0;
}

}  // namespace vt
