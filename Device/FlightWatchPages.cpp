// The flight watch's device pages (FlightWatchPages.h).
#include "Device/FlightWatchPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/InFlightPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Monitor/CheckRide.h"
#include "Record/FailureTable.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SimActions.h"
#include "Monitor/UnattendedPause.h"

namespace vt {

namespace {

// Shows and runs the unattended flight, the failure tests and the check ride with its practice
// page. The draw functions read the monitor's shared records (UnattendedState, FailurePlan,
// LastSimAction, CheckRideState) and bind codes to the keys; FlightWatchPageCode hands a pressed
// code to the page's handler, which changes those records and draws again. Numbers come from the
// scratchpad, which is cleared once an entry is accepted. The failure tests and the check ride
// return to the flight menu, while the cockpit page first looks for a noted return page.
constexpr int kPageFlightMenu = 23;
constexpr int kCodeReturn = 9;

void Line(int row, const char* text, int colour) { AddScreenText(row, kAlignLeft, kFontSmall, text, colour); }

void ClearScratchpad() {
  Scratchpad.Text[0] = 0;
  Scratchpad.Length = 0;
}

// The scratchpad as a whole number above 0, or 0.
int ScratchpadNumber() {
  // The whole text must be a number: "350" gives 350, while "35A", an empty scratchpad, "-5" and
  // "100000" give 0. Callers can therefore take 0 as a refused entry.
  char* end = nullptr;
  const long v = std::strtol(Scratchpad.Text, &end, 10);
  if (end == Scratchpad.Text || *end != 0 || v <= 0 || v > 99999) return 0;
  return static_cast<int>(v);
}

// A failure code of the catalogue: a failure number, or a family of 400 and above with its place.
bool KnownFailureCode(int code) {
  // A code with its own row is accepted at once. Otherwise the last two digits are the place in
  // the family: 407 needs a row for 400 and has place 7 of at most 11, while 512 is refused
  // because families from 500 up stop at place 4.
  if (FailureRowOf(code) >= 0) return true;
  return code >= 400 && FailureRowOf(code / 100 * 100) >= 0 && code % 100 <= (code < 500 ? 11 : 4);
}

// The frame shared by pages 47, 50 and 51. It draws the <RETURN label but binds no line key, so
// the caller must still bind key 6 to kCodeReturn.
void Finish(int page, const char* title) {
  WritePageHeader(1, 1, title, page);
  AddLskLabel(6, "<RETURN");
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
}

void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

// ---- 75 -------------------------------------------------------------------------------------------

void DrawCockpit() {
  // The cockpit view is the first screen; the unattended flight the second.
  if (SubPage != kCockpitUnattendedScreen) {
    // Any other SubPage value becomes the view screen here, so the page keys switch from a known
    // screen.
    SubPage = kCockpitViewScreen;
    DrawCockpitView();
    return;
  }
  const UnattendedStateRec& u = UnattendedState;
  WritePageHeader(kCockpitUnattendedScreen + 1, 2, "Unattended Flight", kPageCockpit);
  AddLskLabel(6, "<RETURN");
  BindPageKeys(101, 102, 0, 1);
  PageLive = 1;
  Line(1, u.IbbArmed ? "STATUS: ARMED" : "STATUS: DISARMED", u.IbbArmed ? kColourGreen : kColourGrey);
  char reasons[64], text[kScreenTextSize];
  // While disarmed, 0 is passed instead of the stored bits, so the text reads NONE.
  IbbReasonText(u.IbbArmed ? u.IbbReasons : 0, reasons, sizeof reasons);
  std::snprintf(text, sizeof text, "REASONS: %s", reasons);
  Line(3, text, u.IbbReasons ? kColourRed : kColourGreen);
  if (u.EnteredAltitude > 0)
    std::snprintf(text, sizeof text, "ENTERED ALT: %d", u.EnteredAltitude);
  else
    std::snprintf(text, sizeof text, "ENTERED ALT: -----");
  Line(5, text, kColourGreen);
  AddLskLabel(1, "<ARM");
  AddLskLabel(2, "<DISARM");
  AddLskLabel(7, "ALT>");
  BindLineSelectKeys(1, 2, 0, 0, 0, kCodeReturn, 4, 0, 0, 0, 0, 0);
}

void CockpitCode(int code) {
  UnattendedStateRec& u = UnattendedState;
  switch (code) {
    case 101:
    case 102:
      // With two screens, next and previous both mean the other one.
      SubPage = SubPage == kCockpitUnattendedScreen ? kCockpitViewScreen : kCockpitUnattendedScreen;
      break;
    case 1:
      ArmIbb();
      LogMessage("IBB armed");
      break;
    case 2:
      DisarmIbb();
      LogMessage("IBB disarmed");
      break;
    case 4: {
      const int altitude = ScratchpadNumber();
      // A refused entry returns before the redraw and leaves the earlier altitude in place.
      if (altitude == 0) {
        PushScratchpadMessage("INVALID ENTRY");
        return;
      }
      u.EnteredAltitude = altitude;
      ClearScratchpad();
      break;
    }
    case kCodeReturn: {
      // A noted return page wins over the one kept with the unattended flight. If the result is
      // this page itself or 0, the flight menu is used, as <RETURN would otherwise lead nowhere.
      // The note is then cleared so that it serves one return.
      int back = ReturnPages.Cockpit != kNoReturnPage ? ReturnPages.Cockpit : u.IbbReturnPage;
      if (back == kPageCockpit || back == 0) back = kPageFlightMenu;
      ReturnPages.Cockpit = kNoReturnPage;
      Redraw(back);
      return;
    }
    default:
      return;
  }
  Redraw(kPageCockpit);
}

// ---- 47 -------------------------------------------------------------------------------------------

void DrawFailureTests() {
  Finish(kPageFailureTests, "Failure Tests");
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "FORCED CODE: %d", FailurePlan.ForcedCode);
  Line(1, text, kColourGreen);
  std::snprintf(text, sizeof text, "FAULT %d MINUTE %d", FailurePlan.AFF, FailurePlan.Minute);
  Line(3, text, FailurePlan.StrikeKind ? kColourRed : kColourGreen);
  // Code 0 means there is no action to show, and the row stays empty.
  if (LastSimAction.Code != 0) {
    std::snprintf(text, sizeof text, "Sent! Code=%d,%d,%d", LastSimAction.Code, LastSimAction.Number,
                  LastSimAction.EngineByte);
    Line(5, text, kColourGreen);
  }
  AddLskLabel(1, "<FORCE");
  AddLskLabel(2, "<SEND");
  AddLskLabel(3, "<CLEAR");
  BindLineSelectKeys(1, 2, 3, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
}

void FailureTestCode(int code) {
  if (code == kCodeReturn) {
    Redraw(kPageFlightMenu);
    return;
  }
  if (code == 3) {
    // <CLEAR needs no scratchpad entry, so it is handled before the number is checked; the fault
    // and minute in the plan are left as they are.
    FailurePlan.ForcedCode = 0;
    Redraw(kPageFailureTests);
    return;
  }
  // <FORCE and <SEND share the entry check below, so an unknown code neither changes the plan nor
  // reaches the simulator.
  if (code != 1 && code != 2) return;
  const int failure = ScratchpadNumber();
  if (!KnownFailureCode(failure)) {
    PushScratchpadMessage("INVALID ENTRY");
    return;
  }
  ClearScratchpad();
  if (code == 1) {
    // the forced code replaces the drawn failure of this flight
    FailurePlan.ForcedCode = failure;
    // Runs after ForcedCode is set, as the new failure has to be made from it.
    MakeFailure();
  } else {
    // <SEND applies the failure at once, split into family and place, and does not set ForcedCode.
    ApplySimAction(FailureFamily(failure), FailurePlace(failure), 0);
  }
  Redraw(kPageFailureTests);
}

// ---- 50 and 51 ------------------------------------------------------------------------------------

void DrawCheckRide(int page) {
  const CheckRideRec& c = CheckRideState;
  Finish(page, page == kPageCheckRide ? "Check Ride" : "Practice");
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "LANDINGS: %d", c.Landings);
  Line(1, text, kColourGreen);
  Line(3, c.Result[0] ? c.Result : "-", kColourGreen);
  // An asterisk after the name marks an armed exercise, here and on the next two keys.
  AddLskText(1, kFontSmall, c.SteepTurnArmed ? "<STEEP TURN*" : "<STEEP TURN", kColourGreen);
  AddLskText(2, kFontSmall, c.StallArmed ? "<STALL*" : "<STALL", kColourGreen);
  AddLskText(3, kFontSmall, c.EngineArmed ? "<ENGINE OUT*" : "<ENGINE OUT", kColourGreen);
  // Stage -2 is the ride under way. The label and the code of key 7 use the same test, so START>
  // disappears together with its function.
  AddLskLabel(7, MonitorStage == -2 ? "" : "START>");
  BindLineSelectKeys(1, 2, 3, 0, 0, kCodeReturn, MonitorStage == -2 ? 0 : 4, 0, 0, 0, 0, 0);
}

// The practice page's exercise keys: L1 the steep turn, L2 the stall, L3 the engine out.
int PracticeExercise(int code) {
  switch (code) {
    case 1: return kExerciseSteepTurn;
    case 2: return kExerciseStallRecovery;
    case 3: return kExerciseEmergencyLanding;
    default: return kExerciseNone;
  }
}

void CheckRideCode(int page, int code) {
  CheckRideRec& c = CheckRideState;
  // On the practice page an exercise opens its instructions, where START> arms it and <END TEST
  // leads back here.
  if (page == kPagePractice && PracticeExercise(code) != kExerciseNone) {
    InFlightPages.Exercise = PracticeExercise(code);
    InFlightPages.ExerciseReturn = kPagePractice;
    Redraw(kPageCheckInstructions);
    return;
  }
  switch (code) {
    // Each switch also sets its exercise's state back to 0, whether arming or disarming, so a
    // newly armed exercise does not resume a half-finished one.
    case 1: c.SteepTurnArmed = !c.SteepTurnArmed; c.TurnState = 0; break;
    case 2: c.StallArmed = !c.StallArmed; c.StallState = 0; break;
    case 3: c.EngineArmed = !c.EngineArmed; c.EngineState = 0; break;
    case 4:
      // A START> during the ride starts nothing again; the page is just redrawn.
      if (MonitorStage != -2) {
        SCR();
        SOT(2);  // OUT of the ride; its stage step would lift the ride to 3, so the ride keeps -2
        FlightStage = MonitorStage = DevicePhase = -2;
      }
      break;
    case kCodeReturn:
      Redraw(kPageFlightMenu);
      return;
    default:
      return;
  }
  Redraw(page);
}

}  // namespace

// Bit 0 is the first name and bit 9 the last, so reasons 5 (bits 0 and 2) gives "AP ALT". Higher
// bits are ignored, and a size below 1 leaves the buffer untouched.
void IbbReasonText(int reasons, char* out, int size) {
  static const char* const kNames[10] = {"AP", "GS", "ALT", "FAIL", "EVENT", "TURB", "ICE", "LIGHTS", "NAV", "FUEL"};
  if (size < 1) return;
  out[0] = 0;
  for (int bit = 0; bit < 10; ++bit) {
    if (!(reasons & (1 << bit))) continue;
    const std::size_t used = std::strlen(out);
    // Appends within the space left, so a small buffer gets a shortened list instead of an
    // overrun. All ten names with their blanks take 45 characters, which fits the 64 of
    // DrawCockpit.
    std::snprintf(out + used, static_cast<std::size_t>(size) - used, "%s%s", used ? " " : "", kNames[bit]);
  }
  if (out[0] == 0) std::snprintf(out, static_cast<std::size_t>(size), "NONE");
}

int DrawFlightWatchPage(int page) {
  switch (page) {
    case kPageCockpit: DrawCockpit(); return 1;
    case kPageFailureTests: DrawFailureTests(); return 1;
    case kPageCheckRide:
    case kPagePractice: DrawCheckRide(page); return 1;
    default: return 0;
  }
}

// Gives 1 for a page handled here even when its handler ignores the code, and 0 for other pages.
int FlightWatchPageCode(int page, int code) {
  switch (page) {
    case kPageCockpit: CockpitCode(code); return 1;
    case kPageFailureTests: FailureTestCode(code); return 1;
    case kPageCheckRide:
    case kPagePractice: CheckRideCode(page, code); return 1;
    default: return 0;
  }
}

}  // namespace vt
