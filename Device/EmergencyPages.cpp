// The emergency, evacuation and diversion pages (EmergencyPages.h).
#include "Device/EmergencyPages.h"

#include <cstdio>
#include <cstring>

#include "Cabin/Loader.h"
#include "Cabin/SoundOutput.h"
#include "Device/CommunicationsPages.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Callouts.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/Failures.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/Notams.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {


namespace {

constexpr int kPagePreflightMenu = 10;
constexpr int kCodeReturn = 9;
constexpr double kStoppedKnots = 0.5;
constexpr int kEvacueesPerStep = 8;    // passengers out per step (about a second) through the exits
constexpr int kAtDestinationNm = 5;    // within this the emergency is not a diversion
constexpr int kFlightMinutesFlown = 21;  // from this block minute on a flight was flown

// Page 25's codes.
constexpr int kCodeExecAirport = 4;
constexpr int kCodeRefuelStop = 16;
constexpr int kCodeAirport = 22;
constexpr int kCodeDivert = 33;

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }

void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

void Keep(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

bool Stopped() { return OnGround && FlightSensors.groundSpeed < kStoppedKnots; }
int PassengersAboard() { return LoadingState.BoardedPassengers; }
bool CabinOrMedical() { return CabinEmergency || MedicalEmergency; }

// A failure, a fire or an engine problem is active.
bool MechanicalProblem() {
  if (FailureActive || FailurePlan.SmokeRunning) return true;
  for (int i = 0; i < FaultList.Count && i < kMaxActiveFaults; ++i)
    if (FaultList.Entry[i] % 1000 != 0) return true;
  return false;
}

int DistanceToAirport(int index, int* bearing) {
  if (index < 0 || index >= AirportTable.Count) return -1;
  const int nm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[index],
                                    AirportTable.Lon[index], GetMagvar());
  if (bearing) *bearing = static_cast<int>(LastBearing + 0.5) % 360;
  return nm;
}

// ---- page 36 ------------------------------------------------------------------------------------
void DrawDeclare() {
  WritePageHeader(0, 1, "EMERGENCY", kPageDeclareEmergency);
  if (OnGround) {
    Centre(6, "PROCEED for evacuation", kColourWhite);
  } else {
    Centre(3, "PROCEED to Confirm", kColourGreen);
    char line[kScreenTextSize];
    std::snprintf(line, sizeof line, "Message to %s Dispatch", AirlineConfig.SHORTNAME);
    Centre(5, line, kColourGreen);
    AddScreenText(6, kAlignCentre, kFontLarge, "Flight will be canceled", kColourGreen);
  }
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "PROCEED>");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
  ScreenDirty = 1;
}

// The reason of the declaration: pilot, mechanical, or a cabin or medical emergency (the last that
// applies).
const char* DeclarationReason() {
  const char* reason = "CP";
  if (MechanicalProblem()) reason = "CM";
  if (CabinOrMedical()) reason = "CE";
  return reason;
}

void StartEvacuation() {
  EmergencyState.Mode = kEvacuationMode;
  EmergencyState.PaxRemaining = PassengersAboard();
  if (EmergencyState.PaxRemaining > 0) PlayPaxLoading(2);
}

void LogEnd(int how) {
  if (EmergencyState.EndLogged) return;
  EmergencyState.EndLogged = 1;
  LogFormat("WCLABAF(%d)", how);
}

void Declare() {
  const char* reason = DeclarationReason();
  Keep(EmergencyState.Reason, sizeof EmergencyState.Reason, reason);
  Keep(CurrentRecord.Rec.Code, sizeof CurrentRecord.Rec.Code, reason);
  PushScratchpadMessage("Message Transmitted");
  LogFormat(" C%s - Emergency Declared", reason + 1);
  EmergencyDeclared = 1;
  // No further leg follows an emergency.
  for (int leg = CurrentFlight.Leg; leg >= 0 && leg < kFlightLegs; ++leg) CurrentFlight.Legs[leg][0] = 0;
  if (OnGround) {
    LogEnd(4);
    StartEvacuation();
  } else {
    LogEnd(3);
    ClearFlightPlan();
    EmergencyState.Mode = 1;
    int bearing = 0;
    const int nm = DistanceToAirport(FindAirport(CurrentFlight.Dest), &bearing);
    if (nm < 0 || nm > kAtDestinationNm) AirPhaseWatch.Diverting = 1;
  }
  SetPage(kPageEmergency);
}

void DeclareCode(int code) {
  switch (code) {
    case 1:
      Declare();
      break;
    case kCodeReturn:
      SetPage(kPageFlightMenu);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 48 ------------------------------------------------------------------------------------
// The range on the fuel aboard at the present burn and ground speed, NM, as the progress page gives
// it (the engines' own flow when the simulator gives no estimate); -1 unknown.
int RangeNm() {
  const double flow = TotalFuelFlow();
  if (flow <= 0.0 || FlightSensors.groundSpeed <= 0.0) return -1;
  return static_cast<int>(FuelOnBoardPounds() / flow * FlightSensors.groundSpeed);
}

void DistanceText(int nm, char* out, int size) {
  if (nm < 0) {
    Keep(out, static_cast<size_t>(size), "N/A");
    return;
  }
  FormatDistance(nm, ProfileSettings.Distance, 0, out, size);
}

void AirborneRows() {
  Centre(6, "Emergency Landing Pending", kColourWhite);
  char line[kScreenTextSize], value[24];
  int nearestBearing = 0, destBearing = 0;
  int nearest = NearestAirportFrom(FlightSensors.latitude, FlightSensors.longitude);
  if (nearest < 0) nearest = NearestAirport();  // the airports around the aircraft, loaded
  const int nearestNm = DistanceToAirport(nearest, &nearestBearing);
  const int destNm = DistanceToAirport(FindAirport(CurrentFlight.Dest), &destBearing);
  std::snprintf(line, sizeof line, "Nearest :%7s", nearest >= 0 ? AirportTable.Icao[nearest] : "N/A");
  AddScreenText(8, kAlignRight, kFontSmall, line, kColourGreen);
  std::snprintf(line, sizeof line, "HDG     :%7d", nearestBearing);
  AddScreenText(9, kAlignRight, kFontSmall, line, kColourGreen);
  DistanceText(nearestNm, value, sizeof value);
  std::snprintf(line, sizeof line, "Dist    :%7s", value);
  AddScreenText(10, kAlignRight, kFontSmall, line, kColourGreen);
  std::snprintf(line, sizeof line, "Dest  :  %7s", CurrentFlight.Dest);
  AddScreenText(8, kAlignLeft, kFontSmall, line, kColourGreen);
  std::snprintf(line, sizeof line, "HDG   :  %7d", destBearing);
  AddScreenText(9, kAlignLeft, kFontSmall, line, kColourGreen);
  DistanceText(destNm, value, sizeof value);
  std::snprintf(line, sizeof line, "Dist  :  %7s", value);
  AddScreenText(10, kAlignLeft, kFontSmall, line, kColourGreen);
  const int range = RangeNm();
  if (range < 0) {
    AddScreenText(12, kAlignRight, kFontSmall, " Range   : N/A   ", kColourGreen);
  } else {
    DistanceText(range, value, sizeof value);
    std::snprintf(line, sizeof line, "Range   :%7s", value);
    int colour = kColourGreen;
    if (nearestNm >= 0 && range < nearestNm) colour = kColourRed;
    else if (destNm >= 0 && range < destNm) colour = kColourYellow;
    AddScreenText(12, kAlignRight, kFontSmall, line, colour);
  }
  const int gross = GetTotalWeight();
  FormatWeight(gross, ProfileSettings.Weight, 0, value, 8);
  std::snprintf(line, sizeof line, "Gross : %8s", value);
  AddScreenText(12, kAlignLeft, kFontSmall, line, GrossWeightColour(gross, AircraftConfig.MAXLANDINGWEIGHT));
}

void DrawEmergency() {
  WritePageHeader(0, 1, "Emergency", kPageEmergency);
  int r5 = 0, r6 = 0;
  if (!OnGround) {
    AirborneRows();
  } else if (!Stopped()) {
    Centre(6, "Emergency Stop Pending", kColourWhite);
  } else if (EmergencyState.Mode >= kEvacuationMode) {
    const int remaining = EvacuationStep();
    AddScreenText(7, kAlignCentre, kFontLarge, "Evacuation in Progress", kColourRed);
    char line[kScreenTextSize];
    std::snprintf(line, sizeof line, "PAX Remaining: %d", remaining);
    Centre(8, line, kColourWhite);
    if (remaining == 0) {
      AddLskLabel(12, "CABIN SECURE>");
      r6 = 1;
    }
  } else {
    Centre(6, "Ready to Close Flight", kColourWhite);
    if (PassengersAboard() > 0) {
      AddLskLabel(11, "EVACUATION>");
      r5 = 5;
    } else {
      AddLskLabel(12, "CABIN SECURE>");
      r6 = 1;
    }
  }
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, r5, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
  ScreenDirty = 1;
}

// A flight was flown: OFF or ON taken, 21 block minutes or more, the monitor in the air or later, or
// an approach phase.
bool FlightFlown() {
  return FlightOffText[0] != 0 || FlightOnText[0] != 0 || MinutesSinceOut >= kFlightMinutesFlown || MonitorStage >= 4 ||
         ALP != 0;
}

// ON and IN taken when missing, and the flight's record written once; the flight is closed and
// the next one may begin.
void CloseEmergencyFlight() {
  if (FlightOnText[0] == 0 && FlightOffText[0] != 0) SOnT(0);
  if (FlightOnText[0] == 0) StampStageText(FlightOnText, &StageTimes.on);
  if (FlightInText[0] == 0) SIT();
  if (!StageTransition.recordWritten) {
    TAGI("Writelog(0) Location 09", 0);
    PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
  } else {
    LogMessage("ERROR - Writelog() Location 09 not called!");
  }
  ClearFlightPlan();
  ResetFailureState();
  RFD(2);
  RFT(2);
  ZR(3);
  FlightStage = MonitorStage = 0;
  MonitorPeriods.lastBlockMinutes = -1;
  SetPage(kPagePreflightMenu);
}

void EmergencyCode(int code) {
  if (code != 1 && code != 5) return;
  if (!Stopped()) return;
  LogFormat("ACARS %d: F%d O1:%s O2:%s MA:%d S:%d ALP:%d", kPageEmergency, code, FlightOffText, FlightOnText,
            MinutesSinceOut, MonitorStage, ALP);
  if (code == 5) {
    if (PassengersAboard() <= 0) return;
    StartEvacuation();
    SetPage(kPageEmergency);
  } else if (FlightFlown()) {
    LogMessage("EL-SL");
    FlightQuality.EmergencyLandingLogged = 1;
    FlightMarks.EmergencyLanded = 1;
    CloseEmergencyFlight();
  } else {
    Keep(CurrentRecord.Rec.Code, sizeof CurrentRecord.Rec.Code, "CM");
    LogMessage("NLG");
    CloseEmergencyFlight();
  }
  Done();
}

// ---- page 25 ------------------------------------------------------------------------------------
bool TypedAirportSet() { return EmergencyState.TypedAirport[0] != 0; }

const char* ShownAirport() { return TypedAirportSet() ? EmergencyState.TypedAirport : CurrentFlight.Alt; }

void DrawDivert() {
  WritePageHeader(0, 1, "Divert Request", kPageDivertRequest);
  char line[kScreenTextSize];
  Centre(3, "Select Airport / Confirm", kColourWhite);
  std::snprintf(line, sizeof line, "Current: %s", CurrentFlight.Dest);
  Centre(5, line, kColourGreen);
  if (FlightStage == 4) {
    int row = 6;
    if (!DestinationWeatherHeld()) {
      std::snprintf(line, sizeof line, "(No WX Report for %s)", CurrentFlight.Dest);
      AddScreenText(row++, kAlignLeft, kFontSmall, line, kColourWhite);
    } else if (DestinationBelowLimits()) {
      AddScreenText(row++, kAlignLeft, kFontSmall, "(WX - Authorized)", kColourGreen);
    }
    if (FailureActive) AddScreenText(row++, kAlignLeft, kFontSmall, "(Fault - Authorized)", kColourGreen);
    if (CabinOrMedical()) AddScreenText(row++, kAlignLeft, kFontSmall, "(Mech/Med - Authorized)", kColourGreen);
  }
  const bool awaiting = ExecPending != 0;
  AddLskLabel(10, "REFUEL STOP>");
  AddLskLabel(11, "DIVERT>");
  AddScreenText(11, kAlignRight, kFontSmall, "To:          ", kColourWhite);
  AddLskText(12, kFontByRow, ShownAirport(), TypedAirportSet() ? kColourWhite : kColourGreen);
  AddLskLabel(6, "<CANCEL");
  if (awaiting) {
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  } else {
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, kCodeRefuelStop, kCodeDivert, kCodeAirport);
  }
  BindPageKeys(0, 0, awaiting ? kCodeExecAirport : 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

// The alternate's transition altitude, airport index and stands, ready for the diversion.
void PrepareAlternate() {
  const int index = FindAirport(CurrentFlight.Alt);
  PlannedFlight.AlternateIndex = index;
  const int ta = TransitionAltitude(CurrentFlight.Alt);
  EmergencyState.AlternateTransition = ta > 0 ? ta : 0;
  if (AirlineConfig.ASSIGNGATES != 0 && index >= 0) LoadParkingSpots(CurrentFlight.Alt, 0);
}

void DivertReply(const char* format) {
  char line[kMessageLineSize];
  std::snprintf(line, sizeof line, format, CurrentFlight.Alt);
  PostDelayedReply(1, 3, line, "", 15 + RandomBelow(20), 0);
}

void AirportCode() {
  if (Scratchpad.Text[0] == 0) {
    // An empty scratchpad takes the line's airport, to be edited.
    Keep(Scratchpad.Text, sizeof Scratchpad.Text, ShownAirport());
    Scratchpad.Length = static_cast<int>(std::strlen(Scratchpad.Text));
    return;
  }
  if (FindAirport(Scratchpad.Text) < 0) {
    PushScratchpadMessage("NOT IN DATABASE");
    return;
  }
  Keep(EmergencyState.TypedAirport, sizeof EmergencyState.TypedAirport, Scratchpad.Text);
  EmptyScratchpad();
  SetExecPending(1);
}

void DivertCode(int code) {
  switch (code) {
    case kCodeAirport:
      AirportCode();
      SetPage(kPageDivertRequest);
      break;
    case kCodeExecAirport:
      if (!ExecPending || !TypedAirportSet()) return;
      Keep(CurrentFlight.Alt, sizeof CurrentFlight.Alt, EmergencyState.TypedAirport);
      LogFormat("Alternate changed to %s.", CurrentFlight.Alt);
      SetExecPending(0);
      SetPage(kPageDivertRequest);
      break;
    case kCodeDivert: {
      // The reason is worked out from what holds now: the last that applies.
      const char* reason = "AO";
      if (DestinationBelowLimits()) reason = "AW";
      if (FailureActive) reason = "AM";
      if (CabinOrMedical()) reason = "AC";
      RequestDiversion(reason);
      SetPage(kPageFlightMenu);
      break;
    }
    case kCodeRefuelStop:
      PushScratchpadMessage("Request Transmitted");
      PrepareAlternate();
      DivertReply("REFUEL AT %s ACKNOWLEDGED");
      EmergencyState.RefuelStopMark = 1;
      SetPage(kPageFlightMenu);
      break;
    case kCodeReturn:
      EmergencyState.DivertReason[0] = 0;
      if (ReplyEffects.PendingCode[0] == 'A') ReplyEffects.PendingCode[0] = 0;
      EmergencyState.DivertMark = 0;
      EmergencyState.TypedAirport[0] = 0;  // the line shows the alternate again
      SetExecPending(0);
      SetPage(kPageFlightMenu);
      break;
    default:
      return;
  }
  Done();
}

}  // namespace

void RequestDiversion(const char* reason) {
  char chosen[sizeof EmergencyState.DivertReason];
  Keep(chosen, sizeof chosen, reason);  // the reason may be the kept one itself
  Keep(EmergencyState.DivertReason, sizeof EmergencyState.DivertReason, chosen);
  // Dispatch's answer makes the reason the flight's status code, as a delay's or a cancellation's.
  Keep(ReplyEffects.PendingCode, sizeof ReplyEffects.PendingCode, chosen);
  EmergencyState.DivertMark = 1;
  PushScratchpadMessage("Request Transmitted");
  PrepareAlternate();
  DivertReply("DIVERSION TO %s ACCEPTED");
}

int GrossWeightColour(int gross, int maxLanding) {
  if (maxLanding <= 0) return kColourGreen;
  if (gross > maxLanding + maxLanding / 10) return kColourRed;
  return gross > maxLanding ? kColourYellow : kColourGreen;
}

int EvacuationStep() {
  EmergencyStateRec& e = EmergencyState;
  if (e.Mode < kEvacuationMode) return PassengersAboard();
  const int out = e.PaxRemaining < kEvacueesPerStep ? e.PaxRemaining : kEvacueesPerStep;
  e.PaxRemaining -= out;
  LoadingState.BoardedPassengers = e.PaxRemaining;
  return e.PaxRemaining;
}

int ReplanAfterDiversion() {
  const int dest = CurrentFlight.DestIdx;
  if (dest < 0 || dest >= AirportTable.Count) return 0;
  const int nm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                    AirportTable.Lon[dest], 0.0);
  int outMinutes = 0, inMinutes = 0;
  GetGroundTimes(CurrentFlight.Dest, AirportTable.Rwy[dest], &outMinutes, &inMinutes);
  const int before = CurrentRecord.Rec.ETE;
  const int enroute = EstimateFlightTime(nm, inMinutes, PlannedFlight.CruiseAltitude);
  if (enroute < 0) {
    PlannedFlight.BlockMinutes = before;
    LogFormat("Replan after diversion to %s: no estimate, block %d kept.", CurrentFlight.Dest, before);
    return 0;
  }
  int planned = MinutesSinceOut + enroute;
  if (planned > 32767) planned = 32767;
  CurrentRecord.Rec.ETE = static_cast<int16_t>(planned);
  PlannedFlight.BlockMinutes = planned;
  LogFormat("Replan after diversion to %s: %d NM, in %d min, block %d (was %d).", CurrentFlight.Dest, nm, inMinutes,
            planned, before);
  return planned - before;
}

int DrawEmergencyPages(int page) {
  switch (page) {
    case kPageDivertRequest:
      DrawDivert();
      return 1;
    case kPageDeclareEmergency:
      DrawDeclare();
      return 1;
    case kPageEmergency:
      DrawEmergency();
      return 1;
    default:
      return 0;
  }
}

int EmergencyPageCode(int page, int code) {
  switch (page) {
    case kPageDivertRequest:
      DivertCode(code);
      return 1;
    case kPageDeclareEmergency:
      DeclareCode(code);
      return 1;
    case kPageEmergency:
      EmergencyCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
