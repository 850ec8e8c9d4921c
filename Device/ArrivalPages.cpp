// The pages that end a flight at the stand (ArrivalPages.h).
#include "Device/ArrivalPages.h"

#include <cstdio>
#include <cstring>

#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Device/FlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/RecordPages.h"
#include "Device/PendingDevice.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionPages.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Failures.h"
#include "Device/ScreenTable.h"
#include "Documents/FlightSave.h"
#include "Documents/Kneeboard.h"
#include "Documents/ReleaseFiles.h"
#include "Documents/SimAutosave.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/PilotTotals.h"
#include "Monitor/Readiness.h"
#include "Monitor/Touchdown.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

constexpr int kPageStart = 10;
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
bool PassengersAboard() { return LoadingState.BoardedPassengers > 0; }
// The exits let the passengers out already, or are not modelled.
bool ExitsLetOut() { return !ExitMapsValid() || ExitState[kSlotPaxOpen] != 0; }

// The crew works the exits of this aircraft.
bool CrewOpensExits() {
  return OptionSettings.CREW_OPERATES_DOORS != 0 && AirlineConfig.CREWDOEXITS != 0 && ExitMapsValid();
}

// ---- page 29 ------------------------------------------------------------------------------------
// The gate to taxi to: the assigned one, else none (the nearest needs the parking of the airport).
int GuidanceGate() {
  if (!AirlineConfig.ASSIGNGATES) return -1;
  if (AirlineConfig.ROLE == 1 && AirlineConfig.RAMPOPTIONAL) return -1;  // a cargo airline at the ramp
  if (std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0) LoadParkingSpots(CurrentFlight.Dest, 0);
  const int gate = CurrentFlight.GateIndex;
  return gate >= 0 && gate <= ParkingSpotTable.Last ? gate : -1;
}

void DrawArrival() {
  // ON and IN are each taken once, whatever the number of draws.
  if (FlightOnText[0] == 0) SOnT(1);
  if (FlightInText[0] == 0) {
    SIT();
    TAGI("Writelog(0) Location 29", 1);
  }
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
  const int gate = GuidanceGate();
  double metres = 0;
  if (gate >= 0) {
    const ParkingSpotRec& spot = ParkingSpotTable.Entry[gate];
    metres = GreatCircle(nullptr, FlightSensors.latitude, FlightSensors.longitude, spot.Lat, spot.Lon) * kMetresPerNmHere;
  }
  if (gate >= 0 && metres > 2.0 * ParkingSpotTable.Entry[gate].Radius) {
    Centre(7, IsRotorcraft() ? "Proceed to Helipad:" : "Taxi to Nearest Gate:", kColourWhite);
    char name[kScreenTextSize] = "";
    ParkingSpotName(gate, name, sizeof name, 0);
    std::snprintf(line, sizeof line, "%s (%d/%dM)", name, static_cast<int>(metres), ParkingSpotTable.Entry[gate].Radius);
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
  PageLive = 1;
  ScreenDirty = 1;
}

// The flight closed at the stand: marked complete and logged, the stand's clean-up, the crew.
void CloseAtStand(int how) {
  LogFormat("WCLABAF(%d)", how);
  TAGI("Writelog(0) Location 29", 1);
  MonitorStage = 7;
  if (SaveFileExists() == 1) DeleteSaveFile();
  if (OptionSettings.SIM_AUTOSAVE_FILES > 0) CleanSimAutosaves();
  if (ExitMapsValid() && ExitState[kSlotPaxOpen] == 0) PAS("dooropen.wav", "", 0);
}

void ArrivalCode(int code) {
  switch (code) {
    case 1:
      CloseAtStand(2);
      PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
      FlightStage = MonitorStage = 7;
      StageLine("Stage: %d A=%d", FlightStage, MonitorStage);
      SetPage(kPageFlightComplete);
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
  if (CurrentFlight.SchedArr < 0 || FlightInText[0] == 0) return;
  const int scheduled = CurrentFlight.SchedArr / 100 * 60 + CurrentFlight.SchedArr % 100;
  const bool zulu = OptionSettings.FlightZuluTimes != 0;
  int actual = zulu ? StageTimes.in.hour * 60 + StageTimes.in.minute
                    : (StageTimes.outLocalHour * 60 + StageTimes.outLocalMinute + BlockMinutes()) % 1440;
  if (actual < scheduled - 720) actual += 1440;  // arrived after midnight
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "SCHED %04d%s ARRV %04d%s DIFF %d", CurrentFlight.SchedArr, zulu ? "Z" : "L",
                actual % 1440 / 60 * 100 + actual % 60, zulu ? "Z" : "L", actual - scheduled);
  AddScreenText(9, kAlignCentre, kFontSmall, line, kColourGreen);
}

void DrawFlightComplete() {
  WritePageHeader(0, 1, "Flight Complete", kPageFlightComplete);
  char line[kScreenTextSize];
  // The score is that of the record just written; a record that could not be written has none.
  const int index = ClosedRecordIndex;
  if (index >= 0 && index < LogCount) {
    std::snprintf(line, sizeof line, "Flight %d has been logged.", CurrentFlight.FlightNo);
    Centre(2, line, kColourGreen);
    std::snprintf(line, sizeof line, "Flight Score: %d", ScoreFlight(index));
    Centre(4, line, kColourWhite);
  } else {
    std::snprintf(line, sizeof line, "Flight %d was NOT logged.", CurrentFlight.FlightNo);
    Centre(2, line, kColourRed);
  }
  int r6 = 0, l5 = 0, l6 = 0;
  if (PassengersAboard() && !ExitsLetOut()) {
    std::snprintf(line, sizeof line, "Passengers Onboard: %d", LoadingState.BoardedPassengers);
    Centre(6, line, kColourWhite);
    const bool crew = CrewOpensExits();
    Centre(7, crew ? "Crew Will Open Exit(s)" : "Open Exit(s) to Proceed", kColourWhite);
    // The crew opens the passenger exits for the passengers to leave (one command at a time).
    if (crew && ExitCommand.Target == -1) CAE(1, 0, 0, ExitCommand.OpenValue, kPageFlightComplete);
  } else if (PassengersAboard()) {
    std::snprintf(line, sizeof line, "Passengers Onboard: %d", LoadingState.BoardedPassengers);
    Centre(6, line, kColourWhite);
  } else {
    AddLskLabel(12, NextLegExists() ? "NEXT LEG>" : "PROCEED>");
    r6 = 1;
  }
  if (NextLegExists()) {
    std::snprintf(line, sizeof line, "FLIGHT CONTINUES TO %s", CurrentFlight.Legs[0]);
    Centre(8, line, kColourWhite);
  }
  ScheduleRow();
  if (!NextLegExists()) {
    AddLskLabel(5, "<STATS");
    AddLskLabel(6, "<DETAILS");
    l5 = 2;
    l6 = 3;
  }
  BindLineSelectKeys(0, 0, 0, 0, l5, l6, 0, 0, 0, 0, MusicChannelOpen() ? 4 : 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
  ScreenDirty = 1;
  if (FlightOutText[0] != 0 && FlightInText[0] == 0) {
    LogMessage("VCOM 30 - non-zero time detected after flight completed - resetting and zeroing-out timers");
    RFT(4);
  }
}

// The last record of the logbook was cancelled or crashed.
bool LastRecordCancelled() {
  if (LogCount <= 0) return false;
  const char c = Logbook[LogCount - 1].Code[0];
  return c == 'C' || c == 'X';
}

void FlightCompleteCode(int code) {
  switch (code) {
    case 1: {
      if (PassengersAboard()) return;  // PROCEED is offered once every passenger is off
      char steps[96] = "";
      LogFlightEvent("Unloaded", 13);
      ClearFlightPlan();
      if (InspectionRequired()) {
        SetPage(kPageInspection);
        break;
      }
      ResetFailureState();
      RFD(2);
      RFT(2);
      ZR(3);
      if (!OnGround) {
        LogMessage("Reset in flight.");
        StopSounds();
        SetPage(kPageSignOn);
        break;
      }
      const bool nextLeg = NextLegExists();
      FlightStage = MonitorStage = 0;
      MonitorPeriods.lastBlockMinutes = -1;
      ComputePilotTotals(LastLogIndex());
      LoadingPages.Committed = 0;
      LoadingPages.ExitsClosing = 0;
      LoadingPages.TakenAsDone = 0;
      LoadRunMarks = LoadRunMarksRec{};
      if (nextLeg) {
        std::snprintf(steps, sizeof steps, "NL");
        SetPage(kPageResumeFlight);
      } else if (LastRecordCancelled() || PilotTotals.Level < 0 || PilotTotals.Level > kPilotLevels) {
        std::snprintf(steps, sizeof steps, "10");
        SetPage(kPageStart);
      } else {
        std::snprintf(steps, sizeof steps, "49");
        SetPage(kPageCongratulations);
      }
      LogFormat("ACARS %d: F%d-%s", kPageFlightComplete, code, steps);
      if (MusicChannelOpen()) {
        LogMessage("StopMusic(9) FIN 1");
        StopMusic(9);
      }
      break;
    }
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
void DrawResumeFlight() {
  WritePageHeader(0, 1, "Resume Flight", kPageResumeFlight);
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "%s Flt %d to %s", NextLegExists() ? "Resuming" : "Starting", CurrentFlight.FlightNo,
                CurrentFlight.Dest);
  Centre(5, line, kColourGreen);
  if (CurrentFlight.SchedDep >= 0 && CurrentFlight.SchedArr >= 0) {
    std::snprintf(line, sizeof line, "SCHED DEPT %02d:%02d ARRV %02d:%02d", CurrentFlight.SchedDep / 100,
                  CurrentFlight.SchedDep % 100, CurrentFlight.SchedArr / 100, CurrentFlight.SchedArr % 100);
    Centre(6, line, kColourGreen);
  } else if (CurrentFlight.SchedDep >= 0) {
    std::snprintf(line, sizeof line, "Scheduled %02d:%02d", CurrentFlight.SchedDep / 100, CurrentFlight.SchedDep % 100);
    Centre(6, line, kColourGreen);
  }
  static const char* const kService[] = {"NO CABIN SERVICE", "CABIN SERVICE OPTIONAL", "SNACK SERVICE REQD",
                                         "MEAL SERVICE REQD"};
  const int service = CurrentFlight.Service >= 0 && CurrentFlight.Service <= 3 ? CurrentFlight.Service : 0;
  AddScreenText(7, kAlignCentre, kFontSmall, kService[service], kColourGreen);
  const bool manifest = AirlineConfig.ROLE != 3;
  if (manifest) AddLskLabel(6, "<MANIFEST");
  AddLskLabel(12, "PROCEED>");
  BindLineSelectKeys(kCodeMute, 0, 0, 0, 0, manifest ? 2 : 0, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
  ScreenDirty = 1;
}

void ResumeFlightCode(int code) {
  switch (code) {
    case 1: {
      const int manifest = WriteManifest(CurrentFlight.Dest, CurrentFlight.Leg);
      WriteRelease(AirlineCode, kReleaseFinal, "32", CurrentFlight.Leg, 0);
      CopyReleaseToKneeboard(AirlineCode, 5, "32");
      LogFormat("ACARS %d: F%d-%s-PAX=%d-13-Block Time=%d", kPageResumeFlight, code, manifest > 0 ? "M" : "NM",
                CurrentFlight.Passengers, CurrentRecord.Rec.ETE);
      LoadingPages.ReturnPage = kPageResumeFlight;
      SetPage(Ferry() ? kPageLoadComplete : kPagePreflight);
      break;
    }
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

int DrawArrivalPage(int page) {
  switch (page) {
    case kPageArrivalPage:
      DrawArrival();
      return 1;
    case kPageFlightComplete:
      DrawFlightComplete();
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
