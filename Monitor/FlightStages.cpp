// The flight stages (FlightStages.h): every transition with its trigger, guard and effects in order.
#include "Monitor/FlightStages.h"

#include "Monitor/DestinationEstimate.h"
#include "Monitor/LogbookWrites.h"
#include "Monitor/Readiness.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/Touchdown.h"

#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Manifest.h"
#include "Cabin/Music.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Cabin/StationReaders.h"
#include "Papers/Kneeboard.h"
#include "Papers/PendingDocuments.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"
#include "Monitor/FlightStart.h"
#include "Monitor/GateTraffic.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/UpdateCycle.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/Notams.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

namespace {

// A mask tested against the bits of CurrentFlight.SpecialLoad, not a count. With the bit set,
// StageChecks skips both the unload prompt and the slow-unload violation.
constexpr int kSpecialFerry = 8;

// The fuel of a stage point: the sensor's gallons by the aircraft's fuel weight per gallon.
int StageFuel() { return FuelOnBoardPounds(); }

// Stops the playing music after `updates`; with `keepMode` not while the boarding music plays;
// `reason` (may be null) names the stop in the log line "StopMusic(%d) %s".
void StopMusicAfter(int updates, bool keepMode, const char* reason) {
  // Without an open channel, or when the boarding music is protected by `keepMode`, the whole call
  // is dropped, the log line with its reason included.
  if (!MusicChannelOpen() || (keepMode && MusicState.Phase == kMusicBoarding)) return;
  StageTransition.musicStopPending = updates;
  StopMusic(updates);
  if (reason) LogFormat("StopMusic(%d) %s", updates, reason);
}

// AirPhase is cleared or set in both words unless the device shows the mission-routes page.
void SetAirPhase(int phase) {
  // The go-around branch of StageChecks assigns AirPhase directly, so it does not pass through
  // this page test.
  if (CurrentPage != kPageMissionRoutes) AirPhase = phase;
}

// Runs at OUT and again at OFF, so whatever the G extremes and the bounce count gathered since OUT
// is dropped before the flight itself is measured.
void ClearAirborneTrackers() {
  StageTransition.gMax = kGMinSentinel;
  StageTransition.gMin = kGMinSentinel;
  StageTransition.bounceUpdates = 0;
}

// Posts the NOTAMs of an airport for the phase (any runway, at the ambient temperature) as dispatch
// messages "NOTAM --", each shown after a random minDelay .. minDelay+29 seconds for displayTime;
// -1 when no NOTAM data could be read, else the count posted.
int PostNotams(const char* icao, const char* kind, int minDelay, int displayTime) {
  // The cast cuts to whole degrees towards zero: -3.7 becomes -3.
  const int temperature = static_cast<int>(AvarReal("(A:AMBIENT TEMPERATURE,celsius)"));
  if (LoadNotams(icao, kind, "*", temperature) < 0) return -1;
  int posted = 0;
  for (int i = 0; i < NotamList.count; ++i) {
    // Blank entries are neither posted nor counted, so a result of 0 can also come from a list
    // that holds nothing but blanks. Callers must keep 0 apart from -1, which means the load
    // failed.
    if (NotamList.items[i].text[0] == 0) continue;
    PostDispatchMessage(0, "NOTAM --", NotamList.items[i].text, "", minDelay + RandomBelow(30), displayTime, 0);
    ++posted;
  }
  return posted;
}

}  // namespace

// ---- stage log lines ------------------------------------------------------------------------------

void StageLine(const char* format, ...) {
  // The option silences the stage lines alone; LogFormat and LogMessage calls are not affected.
  // Lines longer than 255 characters are cut by vsnprintf.
  if (OptionSettings.DISABLE_LOG_STAGE) return;
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  LogMessage(line);
}

// The caller saves MonitorStage before changing it and passes that value here. Going from 3 to 0
// writes "Stage-: A=0"; an unchanged stage is written without a sign.
void MonitorStageLine(int before) {
  if (MonitorStage > before)
    StageLine("Stage+: A=%d", MonitorStage);
  else if (MonitorStage < before)
    StageLine("Stage-: A=%d", MonitorStage);
  else
    StageLine("Stage: A=%d", MonitorStage);
}

// `text` must have room for kStageTextSize characters. The text is more than display: the stage
// methods test its first character to learn whether OUT, OFF, ON or IN has been recorded, so
// filling it marks the stage as taken. `point` may be null when the numeric time is not wanted.
void StampStageText(char* text, TimePoint* point) {
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  FormatDateTime(year, day, hour, minute);
  std::snprintf(text, kStageTextSize, "%s %s", DateText, TimeText);
  if (point) *point = TimePoint{year, day, hour, minute};
}

// The density is held in tenths of a pound per gallon, hence the division: 1000 gallons at 67 give
// 1000 * 67 / 10.0 = 6700 lb. The fraction of a pound is cut, not rounded.
int FuelOnBoardPounds() { return static_cast<int>(FlightSensors.fuelGallons * FuelDensityTenths() / 10.0); }

// ---- loaded -------------------------------------------------------------------------------------

void SL() {
  // Both stage words move together here. Later they can differ: MonitorStage may run ahead until
  // FS_AC brings FlightStage after it.
  FlightStage = MonitorStage = 2;
  // the crew of the flight, and the per-flight state of their call-outs, service and reports
  SetCrewAboard();
  ResetCrewCalloutsForFlight();
  ResetCabinCrewForFlight();
  ResetApproachForFlight();
  ResetComfortState();
  StageLine("Stage: %d SL()", FlightStage);
  StageLine("Stage: A=%d", MonitorStage);
  double now = 0.0;
  GetEvar("(E:ABSOLUTE TIME,seconds)", &now, nullptr, nullptr);
  StageTimes.loadingAbsoluteTime = now;
  // Starts equal to the loading time, but SOT overwrites this one at OUT while leaving
  // loadingAbsoluteTime alone.
  StageTimes.stageAbsoluteTime = now;
  StageTimes.fuelLoaded = StageFuel();
  MonitorPeriods.groundMinutes = 0;
  ReadPayloadStations();
}

// ---- OUT ----------------------------------------------------------------------------------------

void SOT(int code) {
  // OUT is taken once per leg: again only when the flight continues into a further leg (IN recorded).
  if (FlightOutText[0] != 0 && FlightInText[0] == 0) return;
  // 1. the OUT time and the cleared stage points
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  // Clearing the IN text re-arms the guard above: once the OUT text is filled below, a second call
  // for the same leg returns at once. The empty OFF text also keeps SOnT from recording a landing
  // before the new takeoff.
  FlightOffText[0] = FlightOnText[0] = FlightInText[0] = 0;
  StageTimes.minutesAtOff = StageTimes.minutesAtToc = StageTimes.minutesAtTod = 0;
  StageTimes.minutesAtOn = StageTimes.minutesAtIn = 0;
  StageTimes.fuelOff = StageTimes.fuelToc = StageTimes.fuelTod = StageTimes.fuelOn = StageTimes.fuelIn = 0;
  StageTimes.fuelOut = StageFuel();
  double local = 0.0;
  GetEvar("(E:LOCAL TIME,seconds)", &local, nullptr, nullptr);
  const int localSeconds = static_cast<int>(local);
  // The clock is given in seconds since local midnight: 52500 gives 52500 / 3600 = 14 hours and
  // 52500 / 60 % 60 = 35 minutes, so 14:35.
  StageTimes.outLocalHour = localSeconds / 3600 % 24;
  StageTimes.outLocalMinute = localSeconds / 60 % 60;
  StageTimes.out = TimePoint{year, day, hour, minute};
  FlightOutPoint = StageTimes.out;
  logrec& r = CurrentRecord.Rec;
  // The second copy keeps the main set's year and day beside the local clock's hour and minute.
  r.OutYear = r.LocalOutYear = static_cast<int16_t>(year);
  r.OutDay = r.LocalOutDay = static_cast<int16_t>(day);
  r.OutHour = static_cast<int16_t>(hour);
  r.LogOutMin = static_cast<int16_t>(minute);
  r.LocalOutHour = static_cast<int16_t>(StageTimes.outLocalHour);
  r.LocalOutMin = static_cast<int16_t>(StageTimes.outLocalMinute);
  FormatDateTime(year, day, hour, minute);
  std::snprintf(FlightOutText, kStageTextSize, "%s %s", DateText, TimeText);
  StageTransition.recordWritten = 0;
  // 2. the flight in its record, the on-time reference
  TakeFlightIntoRecord();
  // `r` refers to CurrentRecord.Rec itself, so this reads the ETE as it stands after the flight
  // was taken into the record. Keep it below that call.
  StageTimes.onTimeMinutes = r.ETE;
  // 3. the stage
  if (FlightStage < 3 && !MissionRunning) FlightStage = MonitorStage = 3;
  // 4. the stage timers
  GetEvar("(E:ABSOLUTE TIME,seconds)", &StageTimes.stageAbsoluteTime, nullptr, nullptr);
  // 5. position-report spacing and the attendant's welcome
  StageTransition.positionSpacing = RandomBelow(r.ETE / 5) + 2;
  // RandomBelow(n) yields 0 to n-1, so the delay is 10 to 20. In the same way, an ETE of 120 gives
  // a position spacing of 0..23 plus 2, that is 2 to 25.
  StageTransition.welcomeDelay = RandomBelow(11) + 10;
  LogFormat("WelCoFA: %d.  POS_G_M: %d.", StageTransition.welcomeDelay, StageTransition.positionSpacing);
  // 6. the flight plan of the departure
  if (FlightPlanRead && FlightPlan.WaypointCount > 0 && std::strcmp(FlightPlan.Waypoint[0].Ident, CurrentFlight.Dep) == 0) {
    // A plan that came from the simulator is kept as it is in memory; otherwise the file is read
    // again for the current leg, provided its path is known.
    if (SimPlanLoaded) {
      LogMessage("After loading a PLN from the simulation, PLN files can no longer be loaded. (2)");
    } else if (FlightPlan.Path[0]) {
      ReadFlightPlan(FlightPlan.Path, CurrentFlight.Leg);
    }
    int fuel = 0;
    CP(&fuel);
    FlightPlan.PreviousWaypoint = 0;
  }
  // 7. the per-flight trackers
  ClearAirborneTrackers();
  StartFlightRecordMarks();
  StageTransition.maxAglSinceOut = 0;
  // -1 means the aircraft has not been seen stopped after landing. 0 could not serve, because it
  // is a possible value of MinutesSinceOut.
  StageTransition.unloadTimerMinute = -1;
  StageTransition.unloadPrompted = 0;
  StageTransition.arrivalHandled = 0;
  SetAirPhase(0);
  StageLine("Stage: %d SOT()", FlightStage);
  StageLine("Stage: AirPhase=%d A", AirPhase);
  // 8. the landing-light altitude and the monitor's per-flight reset
  StageTransition.llaf = LandingLightAltitude();
  LogFormat("LLAF: %d", StageTransition.llaf);
  FDR_Init();
  // 9. a complaining passenger
  StageTransition.complainer = CurrentFlight.Passengers > 0 && RandomBelow(101) <= 15 ? 1 : 0;
  // 10. the GPS plan
  GpsFlightPlanActive();
  // 11. where OUT was taken
  IdentifyCurrentAirport();
  LogFormat("OUT(%d) at %s - FO:%d PU:%d EPU:%d DI:%d SS:%d PE:%d ATC250:%d TFA:%d OE:%d", code, CurrentAirport.Icao,
            FirstOfficerAboard, PushbackState, GsxPushbackActive(), DeiceState, CabinServiceValues.SC,
            EmergencyDeclared, 0, r.ETE, OfflineMode);
  if (CurrentFlight.Passengers > 0 && AttendantNumber > 0)
    LogFormat("PAX:%d PA:%d SC:%d SCO:%d PSA:%d AS:%d", CurrentFlight.Passengers, CabinServiceValues.Passengers,
              CabinServiceValues.SC, CabinServiceValues.SCO, PsaHeight, OptionSettings.AtpActive);
  // 12. the autosave
  CallSlot(FlightStateCalls.SaveAtStage, 0);
  // 13. the flight event and the pushback sound
  LogFlightEvent("OUT", 3);
  SS("ss_pushback");
}

// ---- OFF ----------------------------------------------------------------------------------------

void SOfT(int record) {
  // StageChecks counts the airborne updates before it calls here. A count of 0 means no such
  // update has been seen since the last reset, and the takeoff is refused.
  if (StageTransition.airborneUpdates == 0) {
    if (record == 1) LogFormat("SOfT(%d) called", record);
    return;
  }
  // Spending the count makes a repeated call return at the guard above instead of taking OFF
  // twice.
  StageTransition.airborneUpdates = 0;
  FlightStage = MonitorStage = 4;
  StageLine("Stage: %d", FlightStage);
  StageLine("Stage+: A=%d", MonitorStage);
  StopMusicAfter(8, false, nullptr);
  ClearAirborneTrackers();
  PushbackState = 0;
  // GetMinutes comes before the reads of MinutesSinceOut, both for the climb deadline and for
  // minutesAtOff below.
  GetMinutes(4);
  const int tocDeadline = CLFT(CurrentFlight.DepIdx, MinutesSinceOut);
  // The gates are fetched only if the table holds another airport's stands, which spares a reload
  // when the destination is already there.
  if (AirlineConfig.ASSIGNGATES && std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0)
    CheckAirlineGates(CurrentFlight.Dest);
  // Any other value changes the stage but leaves FlightOffText empty, and SOnT refuses a landing
  // while that text is empty.
  if (record != 1) return;
  StampStageText(FlightOffText, &StageTimes.off);
  StageTimes.minutesAtOff = MinutesSinceOut;
  EstimateBoardingTime();
  StageTimes.totalWeightOff = GetTotalWeight();
  StageTimes.fuelOff = StageFuel();
  // Waypoint[1] needs at least two points in the plan. With fewer, firstWaypointNm keeps its
  // former value.
  if (FlightPlan.WaypointCount > 1)
    StageTimes.firstWaypointNm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude,
                                                    FlightPlan.Waypoint[1].Latitude, FlightPlan.Waypoint[1].Longitude, 0.0);
  // Stays empty without cabin service, so the trailing %s of either OFF line then adds nothing.
  char service[64] = "";
  if (CurrentFlight.Service > 0)
    std::snprintf(service, sizeof service, " ASL %2.1f. MSFT %3.0f.", static_cast<double>(CabinServiceValues.ST),
                  static_cast<double>(CabinServiceValues.SCO));
  if (tocDeadline > 0)
    StageLine("Stage: OFF %s - TOC needed within %d minutes.%s", FlightOffText, tocDeadline, service);
  else
    StageLine("Stage: OFF %s.%s", FlightOffText, service);
  if (CurrentFlight.GateIndex >= 0) LogFormat("GI: %d", CurrentFlight.GateIndex);
  LogFlightEvent("OFF", 4);
}

// ---- ON -----------------------------------------------------------------------------------------

void SOnT(int record) {
  // Nothing without OFF or without 100 ft gained since OUT (a hop on the runway is no landing).
  if (FlightOffText[0] == 0 || StageTransition.maxAglSinceOut <= 99) return;
  // A landing is accepted from the airborne stage alone, which also stops a second ON for the same
  // touchdown: the first call moves the stage to 5. The height guard before it refuses 99 ft and
  // lets 100 ft through.
  if (MonitorStage != 4) {
    LogMessage(record ? "SOnT(TRUE) called" : "SOnT(FALSE) called");
    return;
  }
  TouchdownMeasurements();
  ClearLandingLightCounters();
  FlightStage = MonitorStage = 5;
  StageLine("Stage+: A=%d", MonitorStage);
  // From 0, the first airborne update after this touchdown logs the bounce.
  StageTransition.bounceUpdates = 0;
  if (record != 1) return;
  if (!EmergencyDeclared) SetPage(kPageFlightStatus);
  GetMinutes(5);
  StampStageText(FlightOnText, &StageTimes.on);
  StageTimes.minutesAtOn = MinutesSinceOut;
  StageTimes.fuelOn = StageFuel();
  LogTouchdownLines();
  LogFlightEvent("ON", 12);
  CheckToZap();
  TouchdownServices();
  // The delays run from 50 to 79 seconds, drawn separately for each NOTAM. The negative result has
  // to be tested first, since it means no data rather than an empty list.
  const int notams = PostNotams(CurrentFlight.Dest, "ARRV", 50, kUntilAcknowledged);
  if (notams < 0)
    LogMessage("No NOTAM data available.");
  else if (notams == 0)
    LogMessage("No NOTAMs listed.");
  else
    LogFormat("%d NOTAMs received.", notams);
}

// ---- the next leg -------------------------------------------------------------------------------

void Transit(int code) {
  if (FlightBetweenOutAndIn()) {
    LogFormat("Transit(%d) bypassed.", code);
    // Even a bypassed call leaves the runway table on the departure airport, as the full path does
    // near its end.
    if (std::strcmp(RunwayTable.Icao, CurrentFlight.Dep) != 0) LoadRunways(CurrentFlight.Dep);
    return;
  }
  LogFormat("Transit(%d) begins.", code);
  EnsureSessionStamp();
  ZR(9);
  StageTransition.transitRadioHeight = AvarInt("(A:RADIO HEIGHT,feet)");
  const int dest = FindAirport(CurrentFlight.Dest);
  // A distance of 0 is also what an unknown destination gives, since FindAirport then returns a
  // negative index that must not reach the tables.
  StageTransition.transitDistance =
      dest >= 0 ? DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                     AirportTable.Lon[dest], GetMagvar())
                : 0;
  if (std::atoi(SimStateRecord.AtcFlightNumber) != CurrentFlight.FlightNo) SetAtcInfo(CurrentFlight.FlightNo);
  SOT(3);
  // SOT raises the stages only from below 3 and with no mission running. Setting them here puts
  // the new leg at stage 3 in the remaining cases too.
  FlightStage = 3;
  FoWarnings();
  MonitorStage = 3;
  StageLine("Stage: %d T(%d)", FlightStage, code);
  StageLine("Stage: A=%d", MonitorStage);
  StopMusicAfter(8, true, nullptr);
  if (ProfileSettings.CurrentPilot > 0)
    ComputePilotTotals(LastLogIndex());
  else
    LoadFactor = 0;
  if (!OfflineMode && CallSlot(DeviceCalls.DispatchLevel) >= 2) {
    WriteLogStart("Transit");
    // A failed manifest is logged and the transit goes on; the update message is still posted.
    if (WriteManifest(CurrentFlight.Dest, CurrentFlight.Leg) < 1) LogMessage("Manifest not created nor written - 8");
    PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
  }
  DrawFailureMinute(CurrentRecord.Rec.ETE);
  // The stand of the new leg from the destination's gates, and its name.
  StageTransition.parkingText[0] = 0;
  if (AirlineConfig.ASSIGNGATES) {
    // The table must hold the destination's stands before AssignGate picks from it, because
    // GateIndex is then used to look up the stand's name. A negative index means no stand, and
    // parkingText stays empty.
    CheckAirlineGates(CurrentFlight.Dest);
    CurrentFlight.GateIndex = AssignGate(1);
    if (CurrentFlight.GateIndex >= 0)
      ParkingSpotName(CurrentFlight.GateIndex, StageTransition.parkingText, sizeof StageTransition.parkingText, 0);
  }
  ApplySimAction(13, 0, 0);
  WriteRelease(AirlineCode, kReleaseFinal, "Out", CurrentFlight.Leg, 0);
  CopyReleaseToKneeboard(AirlineCode, 0, "Out");
  const int transition = TransitionAltitude(CurrentFlight.Dep);
  // An airport without a usable value (0 or less) leaves the previous transition altitude in
  // force.
  if (transition > 0) StageTransition.transitionAltitude = transition;
  if (std::strcmp(RunwayTable.Icao, CurrentFlight.Dep) != 0) LoadRunways(CurrentFlight.Dep);
  // Replaces the figure SOT stored earlier in this call, so the OUT fuel is the one read at the
  // end of the transit.
  StageTimes.fuelOut = StageFuel();
  PostNotams(CurrentFlight.Dep, "DEPT", 20, 0);
  LogMessage("Transit Finishes.");
}

// ---- closing ------------------------------------------------------------------------------------

void L() {
  FlightStage = MonitorStage = 0;
  StageLine("Stage: %d L()", FlightStage);
  StageLine("Stage: A=%d", MonitorStage);
  StageTransition.flightStatus = 0;
  // With IN already recorded the flight needs no further closing and just its place is noted.
  // Otherwise the missing steps are run, and the record is written only if SIT left an IN time.
  if (FlightInText[0] != 0) {
    scpy(StageTransition.inLocation, sizeof StageTransition.inLocation, CurrentAirport.Icao);
  } else {
    if (FlightOnText[0] == 0) SOnT(1);
    SIT();
    if (FlightInText[0] != 0) {
      TAGI("Writelog(0) Location 13", 1);
      PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
    } else {
      LogMessage("ERROR - Writelog() Location 13 not called!");
    }
  }
  ApplyDestinationChange();
  StageTransition.onlineFlight = 0;
}

void AbortFlightDuringLoad() {
  PlayFO("PAXBAD", "", 10, 0);
  SOT(1);
  // Taken after SOT, which may itself have raised the stage, so the log line shows the step down
  // from there.
  const int before = MonitorStage;
  FlightStage = MonitorStage = 0;
  StageLine("Stage: %d", FlightStage);
  MonitorStageLine(before);
  // Set after SOT, since SOT takes the flight into this same record, and before the record is
  // written below.
  scpy(CurrentRecord.Rec.Code, sizeof CurrentRecord.Rec.Code, "CP");
  StageTransition.flightStatus = 0;
  if (FlightOnText[0] == 0) SOnT(1);
  SIT();
  TAGI("Writelog(0) Location 12", 0);
  PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
  StageTransition.onlineFlight = 0;
}

// ---- the device's alignment ---------------------------------------------------------------------

void FS_AC() {
  // Both copies are made before the branches, so a stage that a branch changes is not yet in them
  // when this call ends. A negative FlightStage is shown as 0.
  DevicePhase = MonitorStage;
  AcarsState = FlightStage < 0 ? 0 : FlightStage;
  if (MonitorStage != 0) CancelAutoStart();
  // The monitor has reached 3 while the flight is still at 2. Transit brings both to 3, so the
  // condition no longer holds on the next call. The branches exclude each other: one call makes at
  // most one alignment.
  if (MonitorStage == 3 && FlightStage == 2 && PushbackState == 0 && !StageTransition.movedWhileLoading) {
    Transit(1);
    SetPage(kPageFlightStatus);
    CallSlot(DeviceCalls.DrawVcduPage);
  } else if (MonitorStage == 5 && FlightStage == 7) {
    FlightStage = 5;
    SetPage(kPageFlightStatus);
    CallSlot(DeviceCalls.DrawVcduPage);
  } else if (MonitorStage == 6 && ReadyToUnloadCheck() == 0 && !OfflineMode && FlightInText[0] == 0) {
    // StageChecks raises MonitorStage alone to 6 at the stand; this branch completes the arrival.
    // SIT comes before the record is written, and a filled IN text keeps the branch from running
    // again.
    if (AircraftNearAirport(CurrentFlight.Dest)) {
      if (FlightOnText[0] == 0) SOnT(1);
      SIT();
      GetMinutes(6);
      ArrivalTolerances();
      scpy(StageTransition.inLocation, sizeof StageTransition.inLocation, CurrentFlight.Dest);
      SetPage(kPageArrival);
      FlightStage = 6;
      TAGI("Writelog(0) Location SC()", 1);
      CallSlot(DeviceCalls.DrawVcduPage);
    } else if (!StageTransition.arrivalHandled && !EmergencyDeclared) {
      // Stopped away from the destination, the flight is treated as a refuelling stop and IN is
      // not recorded. The mark limits this to once per leg until SOT clears it.
      StageTransition.arrivalHandled = 1;
      ResetCallouts();
      IdentifyCurrentAirport();
      scpy(StageTransition.inLocation, sizeof StageTransition.inLocation, CurrentAirport.Icao);
      SetAirPhase(0);
      StageLine("Stage:%d AirPhase=%d FS_AC()", FlightStage, AirPhase);
      ClearFuelSnapshot();
      SetPage(kPageRefueling);
      CallSlot(DeviceCalls.DrawVcduPage);
    }
  }
  // Outside the branches, so the variable is written on each call and carries the stage left by
  // any alignment above.
  SetLvarInt(MonitorStage, "(L:ORVOSTAGE,enum)");
}

// ---- the stage checks of every update -------------------------------------------------------------

void StageChecks() {
  if (MonitorStage < 3 && !OfflineMode) return;
  // Must be kept up before SOnT can run, because SOnT judges by this maximum whether the aircraft
  // really flew.
  if (FlightSensors.agl > StageTransition.maxAglSinceOut) StageTransition.maxAglSinceOut = FlightSensors.agl;
  FlightLimitsBeforeOn();
  if (OfflineMode) {  // offline: no automatic transition
    FlightLimitsAfterOn();
    FlightLimitsAfterStages();
    return;
  }
  const int onGround = FlightSensors.onGround;
  // The blocks below test this copy, so a stage reached during this update has its own block run
  // from the next update on. The OUT check in the first block reads MonitorStage itself, because
  // SOfT may just have moved it to 4.
  const int stage = MonitorStage;
  if (stage == 3) {
    if (!onGround && ++StageTransition.airborneUpdates >= kAirborneUpdatesForOff) SOfT(1);
    // With pushback holding OUT back, OUT is taken once the aircraft moves under its own power.
    if (MonitorStage == 3 && FlightOutText[0] == 0 && PushbackState == 0 &&
        --OptionSettings.RunwayCheckCountdown <= 0) {
      // The countdown falls only while the conditions before it hold. Reloaded with 10, it lets
      // FoWarnings run on every tenth such update.
      OptionSettings.RunwayCheckCountdown = OptionSettings.RunwayDetectUpdates;
      FoWarnings();
    }
  } else if (stage == 4) {
    if (onGround) {
      SOnT(1);
      OverweightLandingInspection();
    }
  }
  FlightLimitsAfterOn();
  if (stage == 5) {
    // a bounce that climbs away again
    if (OptionSettings.AtpActive && !IsRotorcraft() && !EmergencyDeclared && !onGround) {
      // The count is not cleared when the wheels touch again, so further bounces of the same
      // landing add no second line.
      if (StageTransition.bounceUpdates++ == 0) LogMessage("Bounce detected");
      ArmLandingCallouts();
      StopMusicAfter(8, false, "BOUNCE");
      // At 100 ft or less it remains a bounce and the stage stays 5. Above that the flight returns
      // to stage 4, and the next ground contact goes through SOnT again, renewing the ON time and
      // fuel.
      if (FlightSensors.agl > 100) {
        LogMessage("Post bounce Go-Around detected");
        FlightStage = MonitorStage = 4;
        AirPhase = 3;
        ALP = 4;
        StageTransition.goArounds++;
        // The record's field has eight bits, while the counter itself is wider.
        CurrentRecord.Rec.GoArounds = static_cast<uint8_t>(StageTransition.goArounds);
        StageLine("Stage: %d", FlightStage);
        StageLine("Stage: A=%d", MonitorStage);
        LogFormat("AirPhase: %d", AirPhase);
        LogFormat("ALP: %d", ALP);
        StageTransition.airborneUpdates = 0;
        StageTransition.bounceUpdates = 0;
        // Leaves before the unload timer, the stand check and FlightLimitsAfterStages, which
        // belong to a landed aircraft or wait for the next update.
        return;
      }
    }
    // the unload prompt
    if ((CurrentFlight.SpecialLoad & kSpecialFerry) == 0) {
      if (FlightSensors.groundSpeed < 1.0) {
        GetMinutes(7);
        // Keeps the first minute of the stop; later updates must not move it, or the elapsed time
        // would never grow.
        if (StageTransition.unloadTimerMinute < 0) StageTransition.unloadTimerMinute = MinutesSinceOut;
        const int stopped = MinutesSinceOut - StageTransition.unloadTimerMinute;
        // Stopped at minute 95, the prompt comes at 105 (10 > 9) and the violation below at 110
        // (15 > 14). The prompt mark survives further taxiing, so the message is posted once per
        // leg.
        if (stopped > 9 && !StageTransition.unloadPrompted) {
          StageTransition.unloadPrompted = 1;
          const bool passengers = CurrentFlight.Passengers > 0;
          PostDispatchMessage(0, passengers ? "GATE STAFF READY FOR UNLOAD" : "RAMP CREW READY FOR UNLOAD",
                              "UNLOAD AIRCRAFT NOW", "", 0, 0, 1);
        }
        if (stopped > 14) CurrentRecord.Rec.Violations |= kViolationSlowUnload;
      } else {
        // Moving again discards the time stopped so far; the next stop counts from zero.
        StageTransition.unloadTimerMinute = -1;
      }
    }
    // stopped at the stand
    if (ReadyToUnloadCheck() == 0) {
      // FlightStage is left as it is: FS_AC sees the monitor at 6 and records the arrival.
      MonitorStage = 6;
      StageLine("Stage+: A=%d", MonitorStage);
    }
  }
  FlightLimitsAfterStages();
}

void SlowPassStageSteps() {
  if (OfflineMode) return;
  // Moving at stage 1 drops the monitor back to 0 but leaves FlightStage untouched.
  if (MonitorStage == 1 && FlightSensors.groundSpeed > 0.5) {
    MonitorStage = 0;
    StageTransition.secondMonitorWord = 8;
    StageLine("Stage-: A=%d", MonitorStage);
  } else if (MonitorStage == 2 && FlightSensors.groundSpeed > OptionSettings.GoOutSpeed && PushbackState != 0) {
    // Covers moving off while a pushback is in progress. No OUT time is taken here; the stage 3
    // block of StageChecks waits for PushbackState to return to 0. With both words at 3, the
    // Transit branch of FS_AC, which needs FlightStage 2, does not fire.
    FlightStage = MonitorStage = 3;
    StageLine("Stage: %d", FlightStage);
    StageLine("Stage+: A=%d", MonitorStage);
    FoWarnings();
    StopMusicAfter(8, true, "TAXIOUT");
  }
}

}  // namespace vt
