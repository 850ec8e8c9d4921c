// The pages that end a flight at the stand (ArrivalPages.h).
#include "Device/ArrivalPages.h"

#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/SelectionPages.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/RecordPages.h"
#include "Device/PendingDevice.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Failures.h"
#include "Device/ScreenTable.h"
#include "Papers/Kneeboard.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightEvents.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Record/PilotTotals.h"
#include "Monitor/Readiness.h"
#include "Monitor/Pushback.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

ArrivalPagesRec ArrivalPages;

namespace {

constexpr int kPageStart = 10;
constexpr int kPageLoadCompletePage = 22;
constexpr int kPagePaxCount = 57;
constexpr int kReplyDiversion = 3;     // the dispatch reply that accepts a diversion
constexpr int kLegWeatherCode = 701;   // the weather requests of a leg being dispatched
constexpr int kHelipadRadius = 15;     // metres, a helipad without its size
constexpr int kPagePreflight = 13;
constexpr int kPageStatisticsPage = 5;
constexpr int kPageManifest = 41;
constexpr int kPageInspection = 74;
constexpr int kSpecialFerry = 8;
constexpr int kCodeMute = 8;
constexpr double kMetresPerNmHere = 1852.0;

void Centre(int row, const char* text, int colour) { AddScreenText(row, kAlignCentre, kFontByRow, text, colour); }

void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

bool Ferry() { return (CurrentFlight.SpecialLoad & kSpecialFerry) != 0; }
// The flight goes on to a further leg of the trip.
bool NextLegExists() { return CurrentFlight.Legs[0][0] != 0; }
int BlockMinutes() { return CurrentRecord.Rec.Minutes > 0 ? CurrentRecord.Rec.Minutes : MinutesSinceOut; }
// The exits let the passengers out already, or are not modelled.
bool ExitsLetOut() { return !ExitMapsValid() || ExitState[kSlotPaxOpen] != 0; }

// The crew works the exits of this aircraft.
bool CrewOpensExits() {
  return OptionSettings.CREW_OPERATES_DOORS != 0 && AirlineConfig.CREWDOEXITS != 0 && ExitMapsValid();
}

// ---- page 29 ------------------------------------------------------------------------------------
// The ground-service add-on in use, and its name.
bool AddonInUse() { return GroundService.State > 0; }
const char* AddonName() { return GroundService.ShortName[0] ? GroundService.ShortName : "GSX"; }

// A diversion to the alternate was asked for and dispatch's answer has come (the flight flies to
// the alternate now).
bool DiversionAccepted() {
  return EmergencyState.DivertMark != 0 && !(PendingReply.Pending && PendingReply.Kind == kReplyDiversion);
}

void ArrivalCode(int code);

void DrawArrival() {
  RecordArrival();
  WritePageHeader(0, 1, "Arrival", kPageArrivalPage);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Flt %d arrived %s", CurrentFlight.FlightNo, CurrentFlight.Dest);
  Centre(2, line, kColourGreen);
  int late = 0, early = 0;
  const int left = OnTimeTolerance(CurrentRecord.Rec.ETE, BlockMinutes(), &late, &early);
  const int magnitude = left < 0 ? -left : left;
  std::snprintf(line, sizeof line, "%d:%02d %s", magnitude / 60, magnitude % 60,
                -left > late ? "LATE" : left > early ? "EARLY" : "ON-TIME");
  Centre(4, line, kColourWhite);
  if (Ferry()) std::snprintf(line, sizeof line, "Ferry Flight Complete");
  else std::snprintf(line, sizeof line, "Flight %d Complete", CurrentFlight.FlightNo);
  Centre(5, line, kColourGreen);
  int r1 = 0, r6 = 0;
  GateGuidanceRec gate;
  const bool toGate = FindGuidanceGate(&gate) >= 0 && gate.Metres > 2.0 * gate.Radius;
  if (toGate) {
    Centre(7, gate.Spot == kHelipadGate ? "Proceed to Helipad:" : "Taxi to Nearest Gate:", kColourWhite);
    std::snprintf(line, sizeof line, "%s (%d/%dM)", gate.Name, static_cast<int>(gate.Metres), gate.Radius);
    Centre(8, line, kColourWhite);
  } else if (Ferry()) {
    AddLskLabel(12, "END FLIGHT>");
    r6 = 1;
  } else if (ReadyToUnloadCheck() > 0) {
    FillConditionList(7, 3);
    if (OptionSettings.ALLOW_BYPASS_OF_READYTO) {
      AddLskLabel(7, "RTU>");
      r1 = 2;
    }
  } else {
    AddLskLabel(12, "PROCEED>");
    r6 = 1;
  }
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, r1, 0, 0, 0, 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = EmergencyState.Mode >= kEvacuationMode ? 0 : 1;
  ScreenDirty = 1;
  // The add-on's deboarding under way or done ends the flight as PROCEED> would.
  const int deboarding = AircraftSignals.GsxDeboarding;
  if (AddonInUse() && (deboarding == 4 || deboarding == 5) && CurrentPage == kPageArrivalPage) {
    LogMessage("Auto-committing F29");
    LogFormat("ACARS %d: F%d", kPageArrivalPage, 1);
    ArrivalCode(1);
  }
}

// The flight closed at the stand: marked complete and logged (once), the stations emptied, the
// stand's clean-up and the crew's last words.
void CloseAtStand(int how) {
  if (!ArrivalPages.ClosingLogged) {
    ArrivalPages.ClosingLogged = 1;
    LogFormat("WCLABAF(%d)", how);
  }
  TAGI("Writelog(0) Location 29", 1);
  AllocateCargo(0);
  MonitorStage = 7;
  if (CallSlot(FlightStateCalls.SaveFileExists) == 1) CallSlot(FlightStateCalls.DeleteSaveFile);
  if (OptionSettings.SIM_AUTOSAVE_FILES > 0) CallSlot(FlightStateCalls.CleanSimAutosaves);
  // The first officer switches the belts off when the belts are his.
  if (FirstOfficerAboard && !CommsState.CaptainBelts && CabinSignSwitches.Belts) TB(0);
  if (!ArrivalPages.DoorSoundPlayed && ExitMapsValid() && ExitState[kSlotPaxOpen] == 0) {
    ArrivalPages.DoorSoundPlayed = 1;
    PAS("dooropen.wav", "", 0);
  }
  if (FirstOfficerAboard && PassengersPleased()) PlayFO("PAXGOD", "", 0, 0);
}

// The flight's per-flight counters start again for the next one.
void ClearFlightCounters() {
  StageTransition.airborneUpdates = StageTransition.bounceUpdates = 0;
  StageTransition.stageMinutes = 0;
  StageTransition.tocMinute = 0;
  std::memset(StageTransition.positionCounters, 0, sizeof StageTransition.positionCounters);
}

void ArrivalCode(int code) {
  switch (code) {
    case 1:
      if (EmergencyState.Mode >= kEvacuationMode) {
        // The evacuated flight ends as such; no leg follows.
        LogMessage("EL-SL");
        FlightQuality.EmergencyLandingLogged = 1;
        FlightMarks.EmergencyLanded = 1;
        for (auto& leg : CurrentFlight.Legs) leg[0] = 0;
        TAGI("Writelog(0) Location 29", 1);
        SetPage(kPageStart);
      } else if (DiversionAccepted()) {
        // The trip ends at the alternate: the next leg and the gate there are dropped.
        LogMessage("DIV-SL");
        for (auto& leg : CurrentFlight.Legs) leg[0] = 0;
        CurrentFlight.Gate = CurrentFlight.GateIndex = -1;
        CloseAtStand(1);
        SetPage(kPageStart);
      } else {
        CloseAtStand(2);
        PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
        FlightStage = MonitorStage = 7;
        ClearFlightCounters();
        SetPage(kPageFlightComplete);
      }
      StageLine("Stage: %d A=%d", FlightStage, MonitorStage);
      break;
    case 2:
      // The unloading driver of the monitor waits for the ready-to-unload mark.
      ReadinessBypass = 3;
      SetPage(kPageArrivalPage);
      break;
    case 9:
      MonitorStage = 5;
      SetPage(kPageFlightMenu);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 30 ------------------------------------------------------------------------------------
void ScheduleRow() {
  int scheduled = 0, actual = 0, difference = 0;
  if (!ScheduleArrivalFigures(&scheduled, &actual, &difference)) return;
  const bool zulu = OptionSettings.FlightZuluTimes != 0;
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "SCHED %04d%s ARRV %04d%s DIFF %d", scheduled, zulu ? "Z" : "L", actual,
                zulu ? "Z" : "L", difference);
  AddScreenText(9, kAlignCentre, kFontSmall, line, kColourGreen);
}

// A diversion took the flight elsewhere (the trip does not go on from here).
bool DiversionHappened() { return EmergencyState.DivertMark != 0 || EmergencyState.RefuelStopMark != 0; }

// The last record of the logbook was cancelled or crashed.
bool LastRecordCancelled() {
  if (LogCount <= 0) return false;
  const char c = Logbook[LogCount - 1].Code[0];
  return c == 'C' || c == 'X';
}

// Step 4 of PROCEED: the flight continues with the next leg of the trip when its preflight file is
// read. The leg (taken before the flight values were cleared) becomes the current flight.
struct NextLegRec {
  int FlightNo = 0, Seq = 0, Leg = 0;
  char From[kFlightCodeSize] = "";
  char Legs[kFlightLegs][kFlightCodeSize] = {};
};
bool TakeNextLeg(const NextLegRec& next) {
  CurrentFlightRec& f = CurrentFlight;
  f.FlightNo = next.FlightNo;
  f.Seq = next.Seq;
  f.Leg = next.Leg;
  std::snprintf(f.Dep, sizeof f.Dep, "%s", next.From);
  std::snprintf(f.Dest, sizeof f.Dest, "%s", next.Legs[0]);
  for (int k = 0; k + 1 < kFlightLegs; ++k) std::snprintf(f.Legs[k], sizeof f.Legs[k], "%s", next.Legs[k + 1]);
  f.Legs[kFlightLegs - 1][0] = 0;
  const bool read = ReadPreflight(next.Legs[0]) >= 1;
  // The leg flies on from here to its destination, whatever airports the file names.
  std::snprintf(f.Dep, sizeof f.Dep, "%s", next.From);
  std::snprintf(f.Dest, sizeof f.Dest, "%s", next.Legs[0]);
  f.Leg = next.Leg;
  f.DepIdx = FindAirport(f.Dep);
  f.DestIdx = FindAirport(f.Dest);
  if (read) CurrentRecord.Rec.ETE = static_cast<int16_t>(PreflightFile.Ete);
  ArrivalPages.NextLeg = read ? 1 : 0;
  ArrivalPages.NextLegReady = read ? 1 : 0;
  ArrivalPages.LegPayloadLoaded = 0;
  ArrivalPages.WeatherRequested = 0;
  LogFormat(read ? "LF is set with a DST of %s." : "LF is not set with a DST of %s.", f.Dest);
  LogFormat("LF=%d, WR=%d, FS=%d, R=%d.", ArrivalPages.NextLeg, ArrivalPages.WeatherRequested, FlightStage,
            ArrivalPages.NextLegReady);
  // Without the leg's file the trip cannot go on: the flight ends here.
  if (!read) RFD(2);
  return read;
}

}  // namespace

void DrawFlightCompletePage() {
  WritePageHeader(0, 1, "Flight Complete", kPageFlightComplete);
  char line[kScreenTextSize];
  // The flight and score are those of the record just written (a cancellation clears the flight
  // before this page is drawn); a record that could not be written has none.
  const int index = ClosedRecordIndex;
  if (index >= 0 && index < LogCount) {
    std::snprintf(line, sizeof line, "Flight %d has been logged.", Logbook[index].Logno);
    Centre(2, line, kColourGreen);
    std::snprintf(line, sizeof line, "Flight Score: %d", ScoreFlight(index));
    Centre(4, line, kColourWhite);
  } else {
    std::snprintf(line, sizeof line, "Flight %d was NOT logged.", CurrentFlight.FlightNo);
    Centre(2, line, kColourRed);
  }
  int l5 = 0, l6 = 0, r6 = 0;
  const bool nextLeg = NextLegOffered();
  // On the ground the passengers leave before the flight is done; in the air (a reset after an
  // accident or a cancellation) no exit is opened and nobody waits.
  if (OnGround && PassengersToLeave() > 0) {
    std::snprintf(line, sizeof line, "Passengers Onboard: %d", LoadingState.BoardedPassengers);
    Centre(6, line, kColourWhite);
    if (!ExitsLetOut()) Centre(7, CrewOpensExits() ? "Crew Will Open Exit(s)" : "Open Exit(s) to Proceed", kColourWhite);
  } else {
    AddLskLabel(12, nextLeg ? "NEXT LEG>" : "PROCEED>");
    r6 = 1;
  }
  if (nextLeg) {
    std::snprintf(line, sizeof line, "FLIGHT CONTINUES TO %s", CurrentFlight.Legs[0]);
    Centre(8, line, kColourWhite);
  }
  ScheduleRow();
  if (!nextLeg || DiversionHappened()) {
    AddLskLabel(5, "<STATS");
    AddLskLabel(6, "<DETAILS");
    l5 = 2;
    l6 = 3;
  }
  BindLineSelectKeys(0, 0, 0, 0, l5, l6, 0, 0, 0, 0, MusicChannelOpen() ? 4 : 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
  ScreenDirty = 1;
  FlightCompleteUpkeep();
}

void FlightCompleteUpkeep() {
  // The crew opens the passenger exits for the passengers to leave (one command at a time).
  if (OnGround && PassengersToLeave() > 0 && !ExitsLetOut() && CrewOpensExits() && ExitCommand.Target == -1)
    CAE(1, 0, 0, ExitCommand.OpenValue, kPageFlightComplete);
  if (FlightOutText[0] != 0 && FlightInText[0] == 0) {
    LogMessage("VCOM 30 - non-zero time detected after flight completed - resetting and zeroing-out timers");
    // The record is closed: the flight no longer stands between OUT and IN, so the reset is not
    // refused as it would be in flight.
    FlightOutText[0] = 0;
    RFT(4);
  }
}

void RecordArrival() {
  // ON and IN are each taken once, whatever the number of draws.
  if (FlightOnText[0] == 0) SOnT(1);
  if (FlightInText[0] == 0) {
    SIT();
    TAGI("Writelog(0) Location 29", 1);
  }
}

int PassengersToLeave() {
  const int staying = NextLegExists() ? Touchdown.PassengersStaying : 0;
  const int leaving = LoadingState.BoardedPassengers - (staying > 0 ? staying : 0);
  return leaving > 0 ? leaving : 0;
}

int NextLegOffered() { return NextLegExists() && OnGround && !DiversionHappened() ? 1 : 0; }

int ScheduleArrivalFigures(int* scheduledHhmm, int* actualHhmm, int* difference) {
  if (CurrentFlight.SchedArr < 0 || FlightInText[0] == 0) return 0;
  const int scheduled = CurrentFlight.SchedArr / 100 * 60 + CurrentFlight.SchedArr % 100;
  const bool zulu = OptionSettings.FlightZuluTimes != 0;
  int actual = zulu ? StageTimes.in.hour * 60 + StageTimes.in.minute
                    : (StageTimes.outLocalHour * 60 + StageTimes.outLocalMinute + BlockMinutes()) % 1440;
  if (actual < scheduled - 720) actual += 1440;  // arrived after midnight
  if (scheduledHhmm) *scheduledHhmm = CurrentFlight.SchedArr;
  if (actualHhmm) *actualHhmm = actual % 1440 / 60 * 100 + actual % 60;
  if (difference) *difference = actual - scheduled;
  return 1;
}

int ArrivalBlockMinutes() { return BlockMinutes(); }

void FlightCompleteProceed() {
  const bool airborne = !OnGround;
  // On the ground PROCEED waits until every passenger leaving here is off.
  if (!airborne && PassengersToLeave() > 0) return;
  char steps[96] = "";
  LogFlightEvent("Unloaded", 13);
  ClearFlightPlan();
  ClearChangedPlan();
  if (!airborne && InspectionRequired()) {
    SetPage(kPageInspection);
    return;
  }
  // The next leg is taken before the flight values are cleared.
  NextLegRec next;
  const bool continues = !airborne && NextLegOffered();
  if (continues) {
    next.FlightNo = CurrentFlight.FlightNo;
    next.Seq = CurrentFlight.Seq;
    next.Leg = CurrentFlight.Leg + 1;
    std::snprintf(next.From, sizeof next.From, "%s", CurrentFlight.Dest);
    std::memcpy(next.Legs, CurrentFlight.Legs, sizeof next.Legs);
  }
  ResetFailureState();
  RFD(2);
  RFT(2);
  ZR(3);
  if (airborne) {
    LogMessage("Reset in flight.");
    SetPage(kPageSignOn);
    StopSounds();
    return;
  }
  const bool nextLeg = continues && TakeNextLeg(next);
  FlightStage = MonitorStage = 0;
  MonitorPeriods.lastBlockMinutes = -1;
  ComputePilotTotals(LastLogIndex());
  LoadingPages.Committed = 0;
  LoadingPages.ExitsClosing = 0;
  LoadingPages.TakenAsDone = 0;
  LoadRunMarks = LoadRunMarksRec{};
  ArrivalPages.ClosingLogged = ArrivalPages.DoorSoundPlayed = 0;
  if (nextLeg) {
    std::snprintf(steps, sizeof steps, "NL");
    if (WriteRelease(AirlineCode, kReleaseFinal, "32 (1)", CurrentFlight.Leg, 0) > 0)
      CopyReleaseToKneeboard(AirlineCode, 5, "32 (1)");
    SetPage(kPageResumeFlight);
  } else if (LastRecordCancelled() || PilotTotals.Level < 0 || PilotTotals.Level > kPilotLevels) {
    std::snprintf(steps, sizeof steps, "10");
    SetPage(kPageStart);
  } else {
    std::snprintf(steps, sizeof steps, "49");
    SetPage(kPageCongratulations);
  }
  LogFormat("ACARS %d: F%d-%s", kPageFlightComplete, 1, steps);
  if (MusicChannelOpen()) {
    LogMessage("StopMusic(9) FIN 1");
    StopMusic(9);
  }
}

namespace {

void FlightCompleteCode(int code) {
  switch (code) {
    case 1:
      FlightCompleteProceed();
      if (CurrentPage == kPageFlightComplete) return;  // passengers are still to leave
      break;
    case 2:
      // The record just written (the newest when none was), with RETURN back here.
      ReturnPages.Stat = kPageFlightComplete;
      RecordPages.Cursor = ClosedRecordIndex >= 0 ? ClosedRecordIndex : LastLogIndex();
      RecordPages.ReturnPage = kPageFlightComplete;
      SetPage(kPageFlightRecord);
      break;
    case 3:
      ReturnPages.Stat = kPageFlightComplete;
      SetPage(kPageStatisticsPage);
      break;
    case 4:
      StopSounds();
      SetPage(kPageFlightComplete);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 32 ------------------------------------------------------------------------------------
// The flight was booked by an administrator newer than this device's record version.
bool BookedByNewerAdministrator() {
  const uint8_t* v = CurrentRecord.Rec.RecVersion;
  return v[0] > kRecVersion[0] || (v[0] == kRecVersion[0] && v[1] > kRecVersion[1]);
}

void DrawNewerBooking() {
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "Flight %d to %s", CurrentFlight.FlightNo, CurrentFlight.Dest);
  Centre(4, line, kColourGreen);
  const uint8_t* v = CurrentRecord.Rec.RecVersion;
  if (v[0] < 100 && v[1] < 100) std::snprintf(line, sizeof line, "Booked in Administrator %d.%d", v[0], v[1]);
  else std::snprintf(line, sizeof line, "Booked in an Administrator");
  Centre(5, line, kColourWhite);
  std::snprintf(line, sizeof line, "Not compatible with this %d.%d VCDU", kRecVersion[0], kRecVersion[1]);
  Centre(7, line, kColourRed);
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 0);
}

void DrawResumeFlight() {
  WritePageHeader(0, 1, "Resume Flight", kPageResumeFlight);
  PageLive = 0;
  ScreenDirty = 1;
  if (BookedByNewerAdministrator()) {
    DrawNewerBooking();
    return;
  }
  char line[kScreenTextSize];
  const logrec& rec = CurrentRecord.Rec;
  if (rec.ContractNo > 0) {
    std::snprintf(line, sizeof line, "Contract %d-%d Stage %d", rec.ContractNo, rec.ContractSub, rec.ContractStage);
    Centre(4, line, kColourGreen);
  }
  std::snprintf(line, sizeof line, "%s Flt %d to %s", ArrivalPages.NextLeg ? "Resuming" : "Starting",
                CurrentFlight.FlightNo, CurrentFlight.Dest);
  Centre(5, line, kColourGreen);
  const char* zone = OptionSettings.FlightZuluTimes ? "Z" : "L";
  if (CurrentFlight.SchedDep >= 0 && CurrentFlight.SchedArr >= 0) {
    std::snprintf(line, sizeof line, "SCHED DEPT %02d:%02d%s ARRV %02d:%02d%s", CurrentFlight.SchedDep / 100,
                  CurrentFlight.SchedDep % 100, zone, CurrentFlight.SchedArr / 100, CurrentFlight.SchedArr % 100, zone);
    Centre(6, line, kColourGreen);
  } else if (CurrentFlight.SchedDep >= 0) {
    std::snprintf(line, sizeof line, "Scheduled %02d:%02d%s", CurrentFlight.SchedDep / 100, CurrentFlight.SchedDep % 100,
                  zone);
    Centre(6, line, kColourGreen);
  }
  static const char* const kService[] = {"NO CABIN SERVICE", "CABIN SERVICE OPTIONAL", "SNACK SERVICE REQD",
                                         "MEAL SERVICE REQD"};
  const int service = CurrentFlight.Service >= 0 && CurrentFlight.Service <= 3 ? CurrentFlight.Service : 0;
  AddScreenText(7, kAlignCentre, kFontSmall, kService[service], kColourGreen);
  // The ground-service add-on's deboarding and refuelling, when it may be asked for them.
  if (AddonInUse() && GsxServiceAvailable(AircraftSignals.GsxDeboarding)) {
    std::snprintf(line, sizeof line, "%s Deboarding Available", AddonName());
    AddScreenText(9, kAlignCentre, kFontSmall, line, kColourWhite);
  }
  if (AddonInUse() && GsxServiceAvailable(AircraftSignals.GsxRefueling)) {
    std::snprintf(line, sizeof line, "%s Refueling Available", AddonName());
    AddScreenText(11, kAlignCentre, kFontSmall, line, kColourWhite);
  }
  const bool manifest = AirlineConfig.ROLE != 3;
  if (manifest) AddLskLabel(6, "<MANIFEST");
  AddLskLabel(12, "PROCEED>");
  BindLineSelectKeys(kCodeMute, 0, 0, 0, 0, manifest ? 2 : 0, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 0);
}

// PROCEED> of page 32: the leg's payload, manifest, preflight file, weather and release, then the
// passenger count (page 57) or the preflight menu (page 13); a ferry leg goes to page 22.
void StartLeg() {
  char steps[160] = "";
  auto step = [&](const char* text) { AppendBounded(steps, text, static_cast<int>(sizeof steps)); };
  char part[32];
  CurrentFlightRec& f = CurrentFlight;
  if (Ferry()) {
    WriteRelease(AirlineCode, kReleaseFinal, "Ferry 22 (2)", f.Leg, 0);
    LogFormat("ACARS %d: F%d-Ferry", kPageResumeFlight, 1);
    LoadingPages.ReturnPage = kPageResumeFlight;
    SetPage(kPageLoadCompletePage);
    return;
  }
  if (ArrivalPages.NextLeg) step("NF-");
  // The leg's payload: its manifest when one was written for it, else drawn here.
  if (!ArrivalPages.LegPayloadLoaded) {
    if (LoadManifest(f.Dest, f.Leg) < 1) BMa(f.Leg);
    ArrivalPages.LegPayloadLoaded = 1;
    step("L-");
  }
  if (PreflightFile.FlightPlan[0] == 0) step("NSFF-");
  const int manifest = WriteManifest(f.Dest, f.Leg);
  if (WritePreflight(f.Dest) >= 1) step("PF-");
  std::snprintf(part, sizeof part, "Fuel=%d-", f.Fuel);
  step(part);
  step(manifest > 0 ? "M-" : "NM-");
  std::snprintf(part, sizeof part, "PAX=%d-", f.Passengers);
  step(part);
  std::snprintf(part, sizeof part, "P=%d-", f.Payload);
  step(part);
  RequestAcm(kLegWeatherCode, f.Dep);
  RequestAcm(kLegWeatherCode, f.Dest);
  if (f.Alt[0]) RequestAcm(kLegWeatherCode, f.Alt);
  ArrivalPages.WeatherRequested = 1;
  if (PreflightFile.FlightPlan[0] != 0 && ReadFlightPlan(PreflightFile.FlightPlan, f.Leg) > 0) step("PNL-");
  if (WriteRelease(AirlineCode, kReleaseFinal, "32", f.Leg, 0) > 0) CopyReleaseToKneeboard(AirlineCode, 5, "32");
  const bool paxCount = AircraftConfig.PAXPROMPT > 0 && AirlineConfig.ROLE != 1;
  step(paxCount ? "57-" : "13-");
  LogFormat("ACARS %d: F%d-%sBlock Time=%d", kPageResumeFlight, 1, steps, CurrentRecord.Rec.ETE);
  LoadingPages.ReturnPage = kPageResumeFlight;
  SelectionPages.ReturnPage = kPageResumeFlight;
  SetPage(paxCount ? kPagePaxCount : kPagePreflight);
}

void ResumeFlightCode(int code) {
  if (BookedByNewerAdministrator()) return;
  switch (code) {
    case 1:
      StartLeg();
      break;
    case 2:
      SetPage(kPageManifest);
      break;
    case kCodeMute:
      VoicesMuted = VoicesMuted ? 0 : 1;
      SetPage(kPageResumeFlight);
      break;
    case 10:
      SetPage(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 49 ------------------------------------------------------------------------------------
// The pilot's standing after the flight: the level reached, hours, average and last score, the pay.
void DrawCongratulations() {
  WritePageHeader(0, 1, "Congratulations!", kPageCongratulations);
  char line[kScreenTextSize];
  const int level = PilotTotals.Level;
  const int row = level > 0 && level <= kPayLevels ? level - 1 : 0;
  Centre(3, "Flight completed", kColourGreen);
  std::snprintf(line, sizeof line, "Level %d %s", level, AirlineConfig.PayLevelName[row]);
  Centre(5, line, kColourWhite);
  std::snprintf(line, sizeof line, "Hours %d  Flights %d", PilotTotals.Hours, PilotTotals.Flights);
  Centre(7, line, kColourGreen);
  std::snprintf(line, sizeof line, "Avg Score %d  Last %d", PilotTotals.AverageScore, PilotTotals.LastScore);
  Centre(8, line, kColourGreen);
  std::snprintf(line, sizeof line, "Total Pay %d %s", PilotTotals.TotalPay, AirlineConfig.CURRENCY);
  Centre(9, line, kColourGreen);
  AddLskLabel(12, "CONTINUE>");
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
  ScreenDirty = 1;
}

void CongratulationsCode(int code) {
  if (code != 1) return;
  SetPage(kPageStart);
  Done();
}

}  // namespace

int FindGuidanceGate(GateGuidanceRec* out) {
  GateGuidanceRec g;
  if (out) *out = g;
  if (!AirlineConfig.ASSIGNGATES) return -1;
  if (AirlineConfig.ROLE == 1 && AirlineConfig.RAMPOPTIONAL) return -1;  // a cargo airline at the ramp
  if (std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0) LoadParkingSpots(CurrentFlight.Dest, 0);
  const double lat = FlightSensors.latitude, lon = FlightSensors.longitude;
  const double variation = GetMagvar();
  auto measure = [&](double toLat, double toLon) {
    DistanceAndBearing(lat, lon, toLat, toLon, variation);
    g.Metres = GreatCircle(nullptr, lat, lon, toLat, toLon) * kMetresPerNmHere;
    g.Bearing = static_cast<int>(LastBearing + 0.5) % 360;
  };
  if (IsRotorcraft()) {
    // A helicopter sets down on the nearest helipad; with none known no gate is needed.
    if (std::strcmp(HelipadTable.Icao, CurrentFlight.Dest) != 0) return -1;
    double best = -1;
    for (int i = 0; i <= HelipadTable.Last; ++i) {
      const HelipadRec& h = HelipadTable.Entry[i];
      const double metres = GreatCircle(nullptr, lat, lon, h.Lat, h.Lon) * kMetresPerNmHere;
      if (best >= 0 && metres >= best) continue;
      best = metres;
      g.Spot = kHelipadGate;
      measure(h.Lat, h.Lon);
      const int side = h.Length > h.Width ? h.Length : h.Width;
      g.Radius = side > 0 ? static_cast<int>(side / kFeetPerMetre / 2.0) : kHelipadRadius;
    }
    if (g.Spot < 0) return -1;
    std::snprintf(g.Name, sizeof g.Name, "Helipad");
  } else {
    int spot = CurrentFlight.GateIndex;
    g.Assigned = spot >= 0 && spot <= ParkingSpotTable.Last ? 1 : 0;
    if (!g.Assigned) {
      // The nearest spot an aircraft parks at (not the fuel or vehicle spots).
      spot = -1;
      double best = -1;
      for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
        const ParkingSpotRec& p = ParkingSpotTable.Entry[i];
        if (p.Kind == kSpotFuel || p.Kind == kSpotVehicles) continue;
        const double metres = GreatCircle(nullptr, lat, lon, p.Lat, p.Lon);
        if (best >= 0 && metres >= best) continue;
        best = metres;
        spot = i;
      }
      if (spot < 0) return -1;
    }
    const ParkingSpotRec& p = ParkingSpotTable.Entry[spot];
    g.Spot = spot;
    g.Radius = p.Radius;
    measure(p.Lat, p.Lon);
    ParkingSpotName(spot, g.Name, sizeof g.Name, 0);
  }
  if (out) *out = g;
  return g.Spot;
}

void ResetArrivalPagesState() { ArrivalPages = ArrivalPagesRec{}; }

int DrawArrivalPage(int page) {
  switch (page) {
    case kPageArrivalPage:
      DrawArrival();
      return 1;
    case kPageFlightComplete:
      DrawFlightCompletePage();
      return 1;
    case kPageResumeFlight:
      DrawResumeFlight();
      return 1;
    case kPageCongratulations:
      DrawCongratulations();
      return 1;
    default:
      return 0;
  }
}

int ArrivalPageCode(int page, int code) {
  switch (page) {
    case kPageArrivalPage:
      ArrivalCode(code);
      return 1;
    case kPageFlightComplete:
      FlightCompleteCode(code);
      return 1;
    case kPageResumeFlight:
      ResumeFlightCode(code);
      return 1;
    case kPageCongratulations:
      CongratulationsCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
