// The block-time revision, delay and cancellation requests (BlockTimePages.h).
#include "Device/BlockTimePages.h"

#include <cstdio>
#include <cstring>

#include "Device/CommandProcessor.h"
#include "Device/CommunicationsPages.h"
#include "Device/EntryChecks.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightLimits.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/MetarReport.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Runs three request pages, for a revised block time (24), a delay (27) and a cancellation (28),
// from drawing and key codes to the answer that comes back later. Each page computes its values
// afresh when drawn, and its code handler changes BlockRevision, then redraws the same page or the
// next. Sending a request changes no flight times: it posts a delayed reply and leaves the minutes
// and reason in ReplyEffects. ApplyBlockRevision and ClearCancelledFlight do the later work, each
// guarded by marks set at sending. EnterBlockRevision must run before page 24 is used, since the
// limits and the change are worked out from the values it sets.
BlockRevisionRec BlockRevision;

namespace {

constexpr int kPageFlightMenu = 23;
constexpr int kPageInspection = 74;
// Stands for "far away": with no ground speed or an unknown destination, the tests for being close
// to the destination do not trip.
constexpr int kNoEstimate = 9999;
constexpr int kCodeLess = 1, kCodeMore = 2, kCodeTransmit = 3, kCodeCancel = 9, kCodeEnterTime = 21;
// Codes 1 to 3 mean something else on page 24, so a code can be read only together with its page;
// 9 is cancel on all three.
constexpr int kCodePilotError = 1, kCodeWeather = 2, kCodeMechanical = 3, kCodeSend = 4, kCodeSave = 7;

int PlannedMinutes() { return CurrentRecord.Rec.ETE; }
// Before OUT has a text the minutes count as 0, so the whole planned time is still remaining.
int ActualMinutes() { return FlightOutText[0] ? MinutesSinceOut : 0; }
// Goes negative once the flight has used more than its planned block; callers clamp it or test it.
int RemainingPlanned() { return PlannedMinutes() - ActualMinutes(); }

void Hhmm(char* out, int size, const char* format, int minutes) {
  // A negative time prints as zero, and 75 minutes prints as 0115. The format must take exactly
  // two ints, hours then minutes.
  if (minutes < 0) minutes = 0;
  std::snprintf(out, static_cast<size_t>(size), format, minutes / 60, minutes % 60);
}

void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

void ClearScratchpad() {
  Scratchpad.Text[0] = 0;
  Scratchpad.Length = 0;
}

// A request's first answer: at once, shown and filed.
void RequestTransmitted() { PostDispatchMessage(0, "Request Transmitted", "", "", 0, 0, 0); }
int ReplyDelay() { return 15 + RandomBelow(20); }

// The monitor's delay marks as the block-time estimate counts them.
void TakeDelayMarks() {
  // The marks are reduced to 0 or 1, but go-arounds are passed on as a count.
  BlockTimeInputs.DelayMark = DelayEvidenceState.HoldFlown ? 1 : 0;
  BlockTimeInputs.DeiceDelayMark = DelayEvidenceState.GroundDelay ? 1 : 0;
  BlockTimeInputs.DelayCount = StageTransition.goArounds;
}

// ---- page 24 ------------------------------------------------------------------------------------
void LogRevisionCode(int code) {
  const BlockRevisionRec& r = BlockRevision;
  LogFormat("ACARS %d: F%d AM%d H%d Ma%d Mb%d E%d N%d V%d", kPageReviseBlock, code, ActualMinutes(), r.Typed,
            r.Maximum, r.Minimum, PlannedMinutes(), r.Requested, r.Change);
}

void DrawReviseBlock() {
  // Done on every draw because position, speed and elapsed minutes keep moving the limits; the
  // keys then work with the figures last shown.
  ComputeRevisionLimits();
  const BlockRevisionRec& r = BlockRevision;
  WritePageHeader(1, 1, "Revise Block Time", kPageReviseBlock);
  char line[kScreenTextSize];
  const int free = FreeRevisionCount();
  if (free < 1) {
    std::snprintf(line, sizeof line, "Block Rev will incur penalty");
  } else {
    std::snprintf(line, sizeof line, "%d allowed w/o penalty", free);
  }
  AddScreenText(3, kAlignCentre, kFontByRow, line, kColourWhite);
  AddScreenText(5, kAlignLeft, kFontByRow, "Current", kColourWhite);
  AddScreenText(5, kAlignRight, kFontByRow, "Maximum", kColourWhite);
  int late = 0, early = 0;
  const int left = OnTimeTolerance(PlannedMinutes(), ActualMinutes(), &late, &early);
  // White marks a time typed by the pilot, green the computed one. Typed is tested against 0
  // because -1 means nothing has been entered.
  Hhmm(line, sizeof line, "%02d%02d", r.Typed >= 0 ? r.Typed : left);
  AddScreenText(6, kAlignLeft, kFontByRow, line, r.Typed >= 0 ? kColourWhite : kColourGreen);
  // The estimate is cut to whole minutes, so this is reached with less than a minute to fly. A
  // stopped aircraft gives 9999 and takes the other branch.
  if (RemainingEnrouteMinutes() <= 0) {
    Hhmm(line, sizeof line, "O/D by %02d%02d", -left);
    AddScreenText(6, kAlignRight, kFontByRow, line, kColourRed);
  } else {
    Hhmm(line, sizeof line, "%02d%02d", r.Maximum);
    AddScreenText(6, kAlignRight, kFontByRow, line, kColourGreen);
  }
  AddScreenText(7, kAlignRight, kFontByRow, "Minimum", kColourWhite);
  Hhmm(line, sizeof line, "%02d%02d", r.Minimum);
  AddScreenText(8, kAlignRight, kFontByRow, line, kColourGreen);
  AddLskLabel(6, "<CANCEL");
  BindLineSelectKeys(0, 0, kCodeEnterTime, 0, 0, kCodeCancel, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, kCodeTransmit, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

// The typed time: the first failing test pushes its text onto the scratchpad messages.
void EnterTypedTime() {
  if (Scratchpad.Text[0] == 0) {
    // An empty scratchpad takes the current block text.
    const int current = BlockRevision.Typed >= 0 ? BlockRevision.Typed : RemainingPlanned();
    // This only offers a starting text. Nothing is checked or stored until the key is pressed
    // again with text in the scratchpad.
    Hhmm(Scratchpad.Text, sizeof Scratchpad.Text, "%02d%02d", current);
    Scratchpad.Length = static_cast<int32_t>(std::strlen(Scratchpad.Text));
    return;
  }
  ComputeRevisionLimits();
  char refusal[kScratchpadSize] = "";
  const int minutes = HhmmEntry(Scratchpad.Text);
  // Tested before the format, so with too little block time left this refusal is given whatever
  // was typed. The later tests rely on a negative result for an unreadable entry being caught
  // before the minimum is compared.
  if (RemainingPlanned() < kReviseBlockMinimum) {
    std::snprintf(refusal, sizeof refusal, "INVALID - BLOCK TOO LOW");
  } else if (minutes < 0) {
    std::snprintf(refusal, sizeof refusal, "INVALID - FMT IS HHMM");
  } else if (minutes > BlockRevision.Maximum) {
    Hhmm(refusal, sizeof refusal, "INVALID - MAX IS %02d%02d", BlockRevision.Maximum);
  } else if (minutes < BlockRevision.Minimum) {
    Hhmm(refusal, sizeof refusal, "INVALID - MIN IS %02d%02d", BlockRevision.Minimum);
  }
  // A refusal leaves Typed as it was, so an earlier accepted time still stands.
  if (refusal[0] != 0) {
    PushScratchpadMessage(refusal);
    LogFormat("ACARS 24(21): %s (entry \"%s\")", refusal, Scratchpad.Text);
    return;
  }
  // Both limits are themselves accepted: with a maximum of 95 minutes, 0135 passes and 0136 is
  // refused with MAX IS 0135. The time waits here until EXEC.
  BlockRevision.Typed = minutes;
  SetExecPending(1);
  ClearScratchpad();
  char hhmm[8];
  Hhmm(hhmm, sizeof hhmm, "%02d%02d", minutes);
  LogFormat("ACARS 24(21): Block Time Revision of %s ready to transmit.", hhmm);
}

// EXEC: the revision is sent, or page 27 opens when it asks for more than the maximum.
// Returns the page to show.
int TransmitRevision() {
  SetExecPending(0);
  BlockRevisionRec& r = BlockRevision;
  if (r.Typed >= 0) {
    r.Requested = r.Typed;
    // The change is the new total block less the planned one. With 120 planned, 50 flown and 80
    // typed, it is 50 + 80 - 120 = 10 minutes more.
    r.Change = ActualMinutes() + r.Requested - PlannedMinutes();
  }
  // Leaves before anything is sent. Requested and Change stay set, because the send on page 27
  // takes its minutes from Change.
  if (r.Requested > r.Maximum) return kPageRequestDelay;
  RequestTransmitted();
  char hhmm[8];
  Hhmm(hhmm, sizeof hhmm, "%02d%02d", r.Requested);
  LogFormat("ACARS 24(3): Block Time Revision of %s transmitted.", hhmm);
  const int e1 = RemainingEnrouteMinutes();
  const int e2 = AirlineConfig.ETEDENYMIN;
  const int a = ApproachCleared ? 1 : 0;
  const int o = FlightLimits.OverdueTold ? 1 : 0;
  const int goArounds = StageTransition.goArounds;
  DelayEvidenceRec& d = DelayEvidenceState;
  int kind = 1;
  if (d.GroundDelay) {
    // Ground delay is tested first, so a hold or go-around mark is not used up by this revision.
    // The ground mark itself is cleared when ApplyBlockRevision runs.
    PostDelayedReply(0, 1, "BLOCK TIME REVISION ACCEPTED", "DUE TO GROUND DELAY", ReplyDelay(), 0);
    LogMessage("Revision will be accepted due to departure delay.");
  } else if (d.HoldFlown || goArounds > 0) {
    PostDelayedReply(0, 1, "BLOCK TIME REVISION ACCEPTED", "DUE TO ATC DELAY", ReplyDelay(), 0);
    // The hold's free revision is used now: the logbook does not charge it.
    if (d.HoldFlown) CurrentRecord.RevisionAllowance[0]++;
    // Cleared only after the allowance above has read it. The hold thus earns one acceptance,
    // while the go-around count is left alone and goes on counting for later requests.
    d.HoldFlown = 0;
    d.HoldCount = 0;
    LogMessage("Revision will be accepted due to ATC delay.");
  } else if ((e1 >= e2 && !a && !o) || EarlyApproachMark || goArounds > 0) {
    // Without an early approach mark this needs enough minutes to fly, no approach clearance and
    // no overdue notice. With a limit of 30, an estimate of 30 is accepted and 29 is not. The mark
    // is spent by the acceptance.
    PostDelayedReply(0, 1, "BLOCK TIME REVISION ACCEPTED", "", ReplyDelay(), 0);
    EarlyApproachMark = 0;
    LogFormat("Revision will be accepted. E1:%d, E2:%d. A:%d, O:%d.", e1, e2, a, o);
  } else {
    kind = 2;
    PostDelayedReply(2, 2, "BLOCK TIME REVISION DENIED", "TOO CLOSE TO DESTINATION", ReplyDelay(), 0);
    LogFormat("Revision will be denied. E1:%d, E2:%d. A:%d, O:%d.", e1, e2, a, o);
  }
  // The plan is not changed yet; ApplyBlockRevision does that from these two values. A denial
  // leaves both at 0, so that call returns at its first test.
  r.ReplyArmed = kind == 1 ? 1 : 0;
  ReplyEffects.RequestedMinutes = kind == 1 ? r.Change : 0;
  return kPageFlightMenu;
}

void ReviseBlockCode(int code) {
  LogRevisionCode(code);
  BlockRevisionRec& r = BlockRevision;
  int next = kPageReviseBlock;
  switch (code) {
    case kCodeLess:
      // Requested stops at 0, and Change moves only when Requested does, so the two keep the same
      // difference. A typed time replaces both at EXEC.
      if (r.Requested >= 1) {
        r.Requested--;
        r.Change--;
      }
      break;
    case kCodeMore:
      r.Requested++;
      r.Change++;
      break;
    case kCodeEnterTime:
      EnterTypedTime();
      break;
    case kCodeTransmit:
      next = TransmitRevision();
      break;
    case kCodeCancel:
      ClearScratchpad();
      SetExecPending(0);
      next = kPageFlightMenu;
      break;
    default:
      // An unknown code changes nothing and skips the redraw.
      return;
  }
  Redraw(next);
}

// ---- pages 27 and 28 ----------------------------------------------------------------------------
const char* ReasonName() {
  // The second character holds the reason and the first the kind of request, so DW and CW both
  // read as Weather.
  switch (BlockRevision.Reason[1]) {
    case 'P':
      return "Pilot Error";
    case 'W':
      return "Weather";
    case 'M':
      return "Mechanical";
    default:
      return "None Selected";
  }
}

// The destination's weather is better than every landing limit of the airline: a weather delay or
// cancellation is then not authorised. A cancellation also needs the holdover to last (more than
// 9 minutes left, or none running).
bool WeatherAboveLimits(bool cancellation) {
  if (DestinationBelowLimits()) return false;
  if (!cancellation) return true;
  // A negative value means no holdover is running. With 9 minutes left the result is false and the
  // page shows the cancellation as authorized; with 10 it is true.
  const int holdover = HoldoverMinutesLeft();
  return holdover < 0 || holdover > 9;
}

void DrawReasonPage(int page) {
  const bool cancel = page == kPageCancelFlight;
  WritePageHeader(1, 1, cancel ? "Cancel Flight" : "Request Delay", page);
  AddScreenText(3, kAlignCentre, kFontByRow, "Select Reason", kColourWhite);
  if (!cancel) AddScreenText(4, kAlignCentre, kFontSmall, "Unauthorized Reasons incur Penalties", kColourWhite);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Current: %s", ReasonName());
  AddScreenText(5, kAlignCentre, kFontSmall, line, kColourWhite);
  // The weather line informs only: the weather key is taken whichever text is shown. A delay shows
  // it up to stage 4, a cancellation at stage 4 alone. A missing report is tested first, as limits
  // cannot be judged without one.
  if (!cancel && FlightStage <= 4) {
    if (!DestinationWeatherHeld()) {
      std::snprintf(line, sizeof line, "(No WX Report for %s)", CurrentFlight.Dest);
    } else {
      std::snprintf(line, sizeof line, "%s", WeatherAboveLimits(false) ? "(WX Delay NOT Authorized)" : "(WX Delay Authorized)");
    }
    AddScreenText(6, kAlignCentre, kFontSmall, line, kColourWhite);
  } else if (cancel && FlightStage == 4) {
    int colour = kColourWhite;
    if (!DestinationWeatherHeld()) {
      std::snprintf(line, sizeof line, "(No Wx for %s)", CurrentFlight.Dest);
      colour = kColourRed;
    } else {
      std::snprintf(line, sizeof line, "%s", WeatherAboveLimits(true) ? "(Wx Cancel NOT Authorized)" : "(Wx Cancel Authorized)");
    }
    AddScreenText(6, kAlignCentre, kFontSmall, line, colour);
  }
  AddLskLabel(4, "<WEATHER");
  AddLskLabel(10, "PILOT ERROR>");
  AddLskLabel(5, "<MECHANICAL");
  AddLskLabel(6, cancel ? "<RETURN" : "<CANCEL");
  // Both pages share these bindings. Code 9 goes to the Flight Menu from page 27, but back to the
  // opening page from page 28.
  BindLineSelectKeys(0, 0, 0, kCodeWeather, kCodeMechanical, kCodeCancel, 0, 0, 0, kCodePilotError, 0, 0);
  BindPageKeys(0, 0, kCodeSend, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

void SetReason(char group, int code) {
  const char letter = code == kCodePilotError ? 'P' : code == kCodeWeather ? 'W' : 'M';
  // Each choice overwrites the last, so the reason picked last before EXEC is the one sent.
  BlockRevision.Reason[0] = group;
  BlockRevision.Reason[1] = letter;
  BlockRevision.Reason[2] = 0;
}

void RequestDelayCode(int code) {
  int next = kPageRequestDelay;
  switch (code) {
    case kCodePilotError:
    case kCodeWeather:
    case kCodeMechanical:
      SetReason('D', code);
      SetExecPending(1);
      break;
    case kCodeSend:
      SetExecPending(0);
      RequestTransmitted();
      PostDelayedReply(1, 1, "DELAY NOTIFICATION RECEIVED", "FLIGHT RECORD UPDATED", ReplyDelay(), 0);
      // The reply applies the revision in hand and makes the reason the flight's comment code.
      BlockRevision.ReplyArmed = 1;
      // Change comes from page 24 and may be 0. ReplyArmed makes ApplyBlockRevision go through
      // even then, so the request is still accounted for.
      ReplyEffects.RequestedMinutes = BlockRevision.Change;
      std::snprintf(ReplyEffects.PendingCode, sizeof ReplyEffects.PendingCode, "%s", BlockRevision.Reason);
      next = kPageFlightMenu;
      break;
    case kCodeCancel:
      SetExecPending(0);
      next = kPageFlightMenu;
      break;
    default:
      return;
  }
  Redraw(next);
}

// EXEC on page 28: the cancellation is sent and the flight stops being flown at once; its values
// are cleared when the reply has closed its record (ClearCancelledFlight).
void SendCancellation() {
  SetExecPending(0);
  RequestTransmitted();
  char closed[kMessageLineSize];
  std::snprintf(closed, sizeof closed, "FLIGHT %d CLOSED", CurrentFlight.FlightNo);
  PostDelayedReply(1, 4, "FLIGHT CANCELLATION RECEIVED", closed, ReplyDelay(), 0);
  std::snprintf(ReplyEffects.PendingCode, sizeof ReplyEffects.PendingCode, "%s", BlockRevision.Reason);
  // A revision still awaiting its reply is disarmed, and CancelClosing lets ClearCancelledFlight
  // do its clearing when it is called.
  BlockRevision.ReplyArmed = 0;
  BlockRevision.CancelClosing = 1;
  LogFormat("ACARS 28 - resetting timers and flags - %s", closed);
  // Read once so that the stage and both calls below agree: -2 with 1 in the air, -1 with 0 on the
  // ground.
  const bool airborne = !OnGround;
  FlightStage = MonitorStage = airborne ? -2 : -1;
  SFACT(airborne ? 1 : 0);
  SFOCT(airborne ? 1 : 0);
  MessageQueue.Cursor = -1;
  MessageQueue.Count = -1;
}

void CancelFlightCode(int code) {
  LogFormat("ACARS %d: F%d-", kPageCancelFlight, code);
  int next = kPageCancelFlight;
  switch (code) {
    case kCodePilotError:
    case kCodeWeather:
    case kCodeMechanical:
      SetReason('C', code);
      // The reason is kept, but EXEC is not armed here while an inspection is due; page 74 opens
      // instead.
      if (InspectionRequired()) {
        next = kPageInspection;
      } else {
        SetExecPending(1);
      }
      break;
    case kCodeSend:
      SendCancellation();
      next = kPageFlightMenu;
      break;
    case kCodeSave:
      CallSlot(FlightStateCalls.SaveFlightAtPosition);
      next = kPageFlightMenu;
      break;
    case kCodeCancel:
      next = BlockRevision.CancelOpener;
      break;
    default:
      return;
  }
  Redraw(next);
}

}  // namespace

int FreeRevisionCount() {
  const DelayEvidenceRec& d = DelayEvidenceState;
  // With a policy value of 1, a hold and one go-around, this gives 2 + 1 + 1 = 4.
  return 2 * AirlineConfig.POLICY_BLOCK_TIME + (d.HoldFlown ? 1 : 0) + (d.GroundDelay ? 1 : 0) +
         StageTransition.goArounds + (RoutePlan.BlockRevisionNeeded ? 1 : 0);
}

int RemainingEnrouteMinutes() {
  const double gs = FlightSensors.groundSpeed;
  const int dest = FindAirport(CurrentFlight.Dest);
  // Also keeps the division below from a zero speed. At 240 knots, 100 miles gives 25 minutes.
  if (gs <= 0.0 || dest < 0) return kNoEstimate;
  const int nm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                    AirportTable.Lon[dest], GroundMagvar);
  return static_cast<int>(nm * 60.0 / gs);
}

void ComputeRevisionLimits() {
  BlockRevisionRec& r = BlockRevision;
  const int dest = FindAirport(CurrentFlight.Dest);
  int nm = 0, outMinutes = 0, inMinutes = 0;
  if (dest >= 0) {
    nm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                            AirportTable.Lon[dest], GroundMagvar);
    GetGroundTimes(AirportTable.Icao[dest], AirportTable.Rwy[dest], &outMinutes, &inMinutes);
  }
  // Must come before the estimate, which counts these marks.
  TakeDelayMarks();
  int most = EstimateBlockTime(r.Requested, nm, inMinutes);
  // The time already planned is never above the maximum: an estimate of 60 with 70 remaining gives
  // 70.
  if (most < RemainingPlanned()) most = RemainingPlanned();
  if (most < 0) most = 0;
  int least = EnrouteMinutesTailwind(r.Requested, nm, inMinutes) * 8 / 10;
  // Keeps the minimum at or below nine tenths of the maximum. A tailwind time of 80 gives 64, but
  // with a maximum of 70 it is cut to 63.
  if (least >= most * 9 / 10) least = most * 9 / 10;
  if (least < 0) least = 0;
  r.Maximum = most;
  r.Minimum = least;
}

void EnterBlockRevision() {
  // Starts from the time remaining, so sending without an entry asks for no change. Typed is -1
  // because 0 is a possible entry.
  BlockRevision.Requested = RemainingPlanned();
  BlockRevision.Change = 0;
  BlockRevision.Typed = -1;
  SetPage(kPageReviseBlock);
}

int BlockRevisionPageMinutes(int* minutes) {
  if (CurrentPage != kPageReviseBlock) return 0;
  // The caller may pass null to ask only whether page 24 is showing; on any other page the value
  // is left untouched.
  if (minutes) *minutes = BlockRevision.Requested;
  return 1;
}

void ApplyBlockRevision() {
  if (!BlockRevision.ReplyArmed && ReplyEffects.RequestedMinutes == 0) return;
  const int v = ReplyEffects.RequestedMinutes;
  const int planned = CurrentRecord.Rec.ETE + v;
  // A cut larger than the plan stops at 0. With a plan of 120 and a change of 10 the block becomes
  // 130, and the scheduled arrival moves by the same 10 minutes.
  CurrentRecord.Rec.ETE = static_cast<int16_t>(planned < 0 ? 0 : planned);
  CurrentFlight.SchedArr = AddMinutesHhmm(CurrentFlight.SchedArr, v);
  ReplyEffects.ArrivalEstimate = CurrentFlight.SchedArr;
  if (DelayEvidenceState.GroundDelay || ReplyEffects.FreeRevision) {
    // A ground delay or free revision is spent in place of adding to the flight's revision count.
    DelayEvidenceState.GroundDelay = 0;
    ReplyEffects.FreeRevision = 0;
  } else {
    CurrentRecord.BlockRevisions++;
  }
  // Applied once: a later reply of the same kind (a notice, a caution) changes nothing.
  ReplyEffects.RequestedMinutes = 0;
  BlockRevision.ReplyArmed = 0;
  BlockRevision.Change = 0;
}

void ClearCancelledFlight() {
  if (!BlockRevision.CancelClosing) return;
  // Cleared first, so a second call finds nothing to do and cannot wipe the values of a flight
  // begun since.
  BlockRevision.CancelClosing = 0;
  ClearFlightPlan();
  ClearChangedPlan();
  ResetFailureState();
  RFD(1);
  RFT(1);
  ZR(2);
}

void OpenCancelFlight(int page) {
  // Remembered because code 9 on page 28 returns to this page.
  BlockRevision.CancelOpener = page;
  SetPage(kPageCancelFlight);
}

int DrawBlockTimePage(int page) {
  switch (page) {
    case kPageReviseBlock:
      DrawReviseBlock();
      return 1;
    case kPageRequestDelay:
    case kPageCancelFlight:
      DrawReasonPage(page);
      return 1;
    default:
      return 0;
  }
}

int BlockTimePageCode(int page, int code) {
  switch (page) {
    case kPageReviseBlock:
      ReviseBlockCode(code);
      // The result says that the page belongs here, not that the code was known: an unbound code
      // also gives 1.
      return 1;
    case kPageRequestDelay:
      RequestDelayCode(code);
      return 1;
    case kPageCancelFlight:
      CancelFlightCode(code);
      return 1;
    default:
      return 0;
  }
}

void FillBlockTimePageCalls() { BlockTimePage.RevisionPageMinutes = BlockRevisionPageMinutes; }

void ResetBlockTimePagesState() {
  BlockRevision = BlockRevisionRec{};
  // The reset also installs the callback, which lives outside BlockRevision.
  FillBlockTimePageCalls();
}

}  // namespace vt
