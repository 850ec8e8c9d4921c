// The VCOM's check-ride and test pages: Failure Trigger Tests (47), Check Required / Practice Mode
// (50) and Check Status / Practice Status (51). The check ride is the monitor's (Monitor/CheckRide);
// the keys reach the shared cases of the same pages (Device/FlightWatchPages) with the codes they
// take, and do here what the VCOM's pages offer beyond them.
#include <cstdio>
#include <cstring>

#include "Device/FlightWatchPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/CheckRide.h"
#include "Record/FailureTable.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SimActions.h"
#include "Monitor/Touchdown.h"
#include "SimLink/VariableAccess.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "Selection/OpenFlights.h"

namespace vt {

int VcomFailureTestRow = 0;

namespace {

constexpr int kPageDispatchOnline = 10;
constexpr int kRequiredLandings = 7;
constexpr int kTestHeightFeet = 3000;
// The shared practice page's exercise codes: 1 the steep turn, 2 the stall, 3 the engine out.
constexpr int kCodeSteepTurn = 1;
constexpr int kCodeStallRecovery = 2;
constexpr int kCodeEmergencyLanding = 3;
constexpr int kCodeStartRide = 4;
constexpr int kEngineOneFailureEvent = 66313;  // the simulator's engine-1 failure toggle
// The shared failure-test codes, each with the failure number in the scratchpad.
constexpr int kCodeForceFailure = 1;
constexpr int kCodeSendFailure = 2;

// ---- 47 -----------------------------------------------------------------------------------------
int SelectedFailureRow() {
  if (VcomFailureTestRow < 0) VcomFailureTestRow = 0;
  if (VcomFailureTestRow >= kFailureRows) VcomFailureTestRow = kFailureRows - 1;
  return VcomFailureTestRow;
}
int SelectedFailure() { return FailureTable[static_cast<size_t>(SelectedFailureRow())].StoredCode / 10; }

void DrawFailureTests() {
  BeginScreen(kPageFailureTests);
  VcomText(1, kVcomCentre, "Failure Trigger Tests", kColourWhite);
  VcomTextF(4, kVcomCentre, kColourWhite, "Fault Code: %d", SelectedFailure());
  if (LastSimAction.Code != 0)
    VcomTextF(6, kVcomCentre, kColourRed, "Sent! Code=%d,%d,%d", LastSimAction.Code, LastSimAction.Number,
              LastSimAction.EngineByte);
  else
    VcomText(6, kVcomCentre, "Pending", kColourBlue);
  VcomText(11, kVcomCentre, "F1=DEC F2=INC F3=NOW F4=FAULT F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(9));
}

// ---- 50 -----------------------------------------------------------------------------------------
// A pilot whom no check ride is asked of practises.
bool PracticeMode() { return CheckrideState.Qualified != 0; }
bool WaiveAllowed() { return AirlineConfig.CHECKRIDE <= 1; }

void DrawCheckRequired() {
  const char* type = AircraftConfig.TYPE;
  const char* airline = AirlineConfig.SHORTNAME;
  PageLive = 0;
  if (PracticeMode()) {
    WriteVcomPageHeader("Practice Mode", kPageCheckRide);
    VcomLine(5, kVcomCentre, "Press F1 to Begin Practice Mode");
    VcomText(11, kVcomCentre, "F1=Begin      F9=Return", kColourBlue);
    VcomKeys(VcomF(1) | VcomF(9));
    return;
  }
  WriteVcomPageHeader("Check Required", kPageCheckRide);
  int keys = VcomF(1) | VcomF(9);
  if (CheckrideState.Crashed) {
    VcomLine(2, 1, "Because of the accident on your");
    VcomTextF(3, 1, kColourGreen, "last flight in the %s aircraft,", type);
    VcomLine(4, 1, "you must complete a Check Flight.");
    VcomText(11, kVcomCentre, "F1=Start Checkride   F9=Return", kColourBlue);
  } else {
    VcomTextF(2, 1, kColourGreen, "Before you can conduct %s flights", airline);
    VcomTextF(3, 1, kColourGreen, "in %s aircraft you must complete", type);
    VcomTextF(4, 1, kColourGreen, "a standard %s Check Flight.", airline);
    if (WaiveAllowed()) {
      VcomText(11, kVcomCentre, "F1=Checkride  F2=Waive  F9=Return", kColourBlue);
      keys |= VcomF(2);
    } else {
      VcomText(11, kVcomCentre, "F1=Checkride  F9=Return", kColourBlue);
    }
  }
  VcomLine(6, 1, "Requires: 7 total landings. ");
  VcomLine(7, 1, "          1 emergency landing.");
  VcomLine(8, 1, "          1 stall recovery.");
  VcomLine(9, 1, "          1 360 steep turn.");
  VcomKeys(keys);
}

// ---- 51 -----------------------------------------------------------------------------------------
bool RideStarted() { return MonitorStage == -2; }

// The ride's state word, or in a check ride the test that runs.
void StatusWord(char* out, int size, bool checkRide) {
  const CheckRideRec& c = CheckRideState;
  const char* word = "N/A";
  if (c.LandingStep == 1) word = "Taxi";
  if (c.LandingStep == 2) word = "Flight";
  if (c.LandingStep == 3) word = "Landed";
  std::snprintf(out, static_cast<size_t>(size), "%s", word);
  if (!checkRide) return;
  if (c.EngineArmed) std::snprintf(out, static_cast<size_t>(size), "Emergency Landing");
  else if (c.SteepTurnArmed) std::snprintf(out, static_cast<size_t>(size), "Steep Turn (%d)", c.TurnState);
  else if (c.StallArmed) std::snprintf(out, static_cast<size_t>(size), "Stall Recovery (%d)", c.StallState);
}

void DrawCheckStatus() {
  const CheckRideRec& c = CheckRideState;
  const bool practice = PracticeMode();
  WriteVcomPageHeader(practice ? "Practice Status" : "Check Status", kPagePractice);
  PageLive = 1;
  char status[32];
  StatusWord(status, sizeof status, !practice);
  if (practice) {
    VcomTextF(5, kVcomCentre, kColourGreen, "Status : %s", status);
    VcomTextF(7, kVcomCentre, kColourGreen, "Elapsed: %d", MinutesSinceOut > 0 ? MinutesSinceOut : 0);
    VcomText(11, kVcomCentre, "F9=End Practice Mode", kColourBlue);
    VcomKeys(VcomF(9));
    return;
  }
  VcomTextF(2, kVcomCentre, kColourGreen, "Status: %s", status);
  VcomLine(4, 5, "Landings............");
  VcomTextF(4, 27, kColourWhite, "%d", c.Landings);
  const struct {
    int row;
    const char* label;
    int done;
  } tests[] = {{5, "Emergency Landing...", c.EngineOutPassed},
               {6, "Steep Turns.........", c.TurnPassed},
               {7, "Stall Recovery......", c.StallPassed}};
  for (const auto& t : tests) {
    VcomLine(t.row, 5, t.label);
    VcomLine(t.row, 27, t.done ? "Complete" : "Pending");
  }
  if (c.Result[0]) VcomText(9, kVcomCentre, c.Result, kColourRed);
  int keys = VcomF(9);
  bool offered = false;
  if (c.LandingStep == 2) {
    if (AvarReal("(A:RADIO HEIGHT,feet)") > kTestHeightFeet) {
      // The tests not yet passed: F1 the engine out, F2 the steep turn, F3 the stall.
      const struct {
        int row, column, key, done;
        const char* prompt;
      } offers[] = {{10, 1, 1, c.EngineOutPassed, "F1=Emergency Ldg"},
                    {11, 1, 2, c.TurnPassed, "F2=Steep Turns"},
                    {10, 19, 3, c.StallPassed, "F3=Stall Recovery"}};
      for (const auto& o : offers) {
        if (o.done) continue;
        VcomText(o.row, o.column, o.prompt, kColourBlue);
        keys |= VcomF(o.key);
        offered = true;
      }
    } else {
      char height[16];
      FormatAltitude(kTestHeightFeet, ProfileSettings.Altitude, 0, height, 12);
      VcomTextF(9, kVcomCentre, kColourWhite, "(Climb to > %s AGL for tests)", height);
    }
  }
  const bool passed = c.Landings >= kRequiredLandings && c.EngineOutPassed && c.TurnPassed && c.StallPassed;
  if (passed) VcomText(9, kVcomCentre, "Congratulations! Check Ride Passed!", kColourWhite);
  const char* end = RideStarted() && FlightSensors.onGround ? "F9=End and Record" : "F9=End Checkride";
  VcomText(11, offered && !passed ? 19 : kVcomCentre, end, kColourBlue);
  VcomKeys(keys);
}

// F9 of the status page ends the ride and returns to dispatch. A check ride started and standing on
// the ground is closed and written to the logbook ("End and Record"): the IN summary at the ride's
// stage stores its check bits and its minutes since OUT in the record, and dispatch is told as at
// a flight's close. Otherwise ("End Checkride" in the air or before the start, "End Practice
// Mode") the ride ends unrecorded. An engine failed by a running exercise is given back.
void EndRide() {
  CheckRideRec& c = CheckRideState;
  const bool started = RideStarted();
  const int before = MonitorStage;
  if (started && !PracticeMode() && FlightSensors.onGround) {
    GetMinutes(7);
    FlightMarks.CheckBits = CheckRideBits();  // as the monitor's last update left them
    SITWithoutOn();
    TAGI("Writelog(0) Location 51", 0);
    PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
    FlightStage = MonitorStage = DevicePhase = 0;
  } else if (started) {
    FlightStage = MonitorStage = DevicePhase = -1;
  }
  if (started) {
    StageLine("Stage: %d", FlightStage);
    MonitorStageLine(before);
  }
  if (c.EngineArmed && c.EngineState != 0) SendKeyEvent(kEngineOneFailureEvent, 0);
  ResetCheckRideState();
  SetPage(kPageDispatchOnline);
  DrawVcomPage();
}

// Hands a code to the shared case of the page, without this routine taking it again.
int handingOn = 0;
void SharedCase(int page, int code) {
  handingOn = 1;
  ProcessPageCode(page, code);
  handingOn = 0;
}

void Show(int page) {
  SetPage(page);
  DrawVcomPage();
}

}  // namespace

int DrawVcomCheckRidePage(int page) {
  switch (page) {
    case kPageFailureTests: DrawFailureTests(); break;
    case kPageCheckRide: DrawCheckRequired(); break;
    case kPagePractice: DrawCheckStatus(); break;
    default: return 0;
  }
  return 1;
}

int VcomCheckRidePageCode(int page, int* code) {
  if (handingOn) return 0;
  if (page == kPageFailureTests) {
    if (*code == 1 || *code == 2) {
      VcomFailureTestRow = SelectedFailureRow() + (*code == 1 ? -1 : 1);
      SelectedFailureRow();
      Show(kPageFailureTests);
      return 1;
    }
    if (*code == 3 || *code == 4) {
      // The shared case takes the failure number from the scratchpad: NOW sends it to the
      // simulator, FAULT makes it this flight's failure.
      Scratchpad = ScratchpadRec{};
      std::snprintf(Scratchpad.Text, sizeof Scratchpad.Text, "%d", SelectedFailure());
      Scratchpad.Length = static_cast<int32_t>(std::strlen(Scratchpad.Text));
      *code = *code == 3 ? kCodeSendFailure : kCodeForceFailure;
    }
    return 0;
  }
  if (page == kPageCheckRide) {
    switch (*code) {
      case 1:
        // The ride starts from here and its status follows.
        SharedCase(kPageCheckRide, kCodeStartRide);
        Show(kPagePractice);
        return 1;
      case 2:
        if (!WaiveAllowed()) return 1;
        CheckRideState.Waived = 1;
        LegChangeInputs.CheckrideOverride = 1;
        Show(kPageDispatchOnline);
        return 1;
      case 9:
        Show(kPageDispatchOnline);
        return 1;
      default:
        return 0;
    }
  }
  if (page == kPagePractice) {
    // F1 the emergency landing, F2 the steep turn, F3 the stall recovery open their instructions.
    if (*code == 1) *code = kCodeEmergencyLanding;
    else if (*code == 2) *code = kCodeSteepTurn;
    else if (*code == 3) *code = kCodeStallRecovery;
    else if (*code == 9) {
      // The shared case only returns to the flight menu: the VCOM's F9 ends the ride.
      EndRide();
      return 1;
    }
    return 0;
  }
  return 0;
}

}  // namespace vt
