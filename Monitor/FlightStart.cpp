// Flight start and the current-flight resets (FlightStart.h).
#include "Monitor/FlightStart.h"

#include "Monitor/EngineIntake.h"
#include "Monitor/LogbookWrites.h"
#include "Monitor/WeatherHolds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Manifest.h"
#include "Cabin/SoundOutput.h"
#include "Papers/Kneeboard.h"
#include "Papers/PreflightFile.h"
#include "Papers/PendingDocuments.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Readiness.h"
#include "Platform/Api/Files.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/VariableAccess.h"
#include "Selection/FlightSelection.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "Foundation/CommsState.h"
#include "Foundation/EmergencyState.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

namespace {

// Prepares the shared CurrentFlight, CurrentRecord and StageTransition for a leg and hands the
// finished leg back to the logbook. StartFlight takes a logged record, fills what it lacks from
// the simulator, the preflight file or a new manifest, and may raise both stage words to 1. RFD,
// RFT and ZR each clear a different part, and the last two refuse while OUT is recorded and IN is
// not. TakeFlightIntoRecord copies the current flight into the record, and TAGI writes it once
// until StartFlight clears recordWritten again.
constexpr int kSpecialFerry = 8;

// The once-per-flight marks of the first officer's reminders.
enum FoReminder : int { kRemindNav = 0, kRemindBeacon, kRemindBelts, kRemindGalley, kRemindAutopilot, kRemindDoor };

void CopyText(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text); }

// The guard of RFT and ZR: the routine's name with " bypassed." between OUT and IN, else " begins.".
bool RefusedBetweenOutAndIn(const char* name, int code) {
  if (FlightBetweenOutAndIn()) {
    LogFormat("%s(%d) bypassed.", name, code);
    return true;
  }
  LogFormat("%s(%d) begins.", name, code);
  return false;
}

// Emptying the texts also changes what other methods decide: FlightBetweenOutAndIn then returns 0,
// so RFT and ZR run again, and FoWarnings may record a new OUT.
void ClearStageTimes() {
  FlightOutText[0] = FlightOffText[0] = FlightOnText[0] = FlightInText[0] = 0;
  StageTimes.out = StageTimes.off = StageTimes.on = StageTimes.in = TimePoint{0, 0, 0, 0};
  FlightOutPoint = TimePoint{0, 0, 0, 0};
  StageTimes.minutesAtOff = StageTimes.minutesAtToc = StageTimes.minutesAtTod = 0;
  StageTimes.minutesAtOn = StageTimes.minutesAtIn = 0;
  MinutesSinceOut = 0;
}

// Also false when no path can be formed for the destination, so callers treat that case like a
// missing file.
bool ManifestFileExists(const char* destination) {
  char path[261];
  return ManifestFilePath(path, sizeof path, destination) && vplat::FileExists(path);
}

// Builds and writes the first leg's manifest; false (logged with the call site) when none was built.
bool BuildAndWriteManifest(int site) {
  // The two results have different limits: a build of 0 or more counts as made, while the write
  // must return at least 1. A failed build skips the write.
  if (BuildManifestLeg0() >= 0 && WriteManifest(CurrentFlight.Dest, 0) >= 1) return true;
  LogFormat("Manifest not created nor written - %d", site);
  return false;
}

}  // namespace

// The stage texts decide, not the time points. OUT set with IN empty gives 1; both empty (not yet
// out) or both set (arrived) give 0.
int FlightBetweenOutAndIn() { return FlightOutText[0] != 0 && FlightInText[0] == 0 ? 1 : 0; }

void RF(int slot) {
  LogFormat("RF(%d) begins", slot);
  if (slot != 0) return;  // the saved leg has one slot
  CopyRecordIntoCurrentFlight(SavedFlightRecord);
}

// ---- starting a flight ----------------------------------------------------------------------------

void StartFlight(int record) {
  // LogCount bounds the records in use and kLogbookSize the table itself. Both must hold before
  // Logbook is indexed below, and the return comes before any state of the present flight is
  // changed.
  if (record < 0 || record >= LogCount || record >= kLogbookSize) {
    LogFormat("StartFlight(%d) - no such flight in the logbook (%d records).", record, LogCount < 0 ? 0 : LogCount);
    return;
  }
  // 1. the logged flight (the holds of an earlier flight do not carry over)
  CFL(record);
  ResetWeatherHoldsForFlight();
  ResetGroundServicesForFlight();
  ResetEngineIntakeState();
  const logrec& logged = Logbook[record];
  // 0 only for a record whose first two version values are 1 and 8; a record with 1 and 7, for
  // example, is marked old.
  StageTransition.oldRecord = logged.RecVersion[0] != 1 || logged.RecVersion[1] != 8 ? 1 : 0;
  // Arms TAGI for this flight. Left at 1 from the flight before, TAGI would return at once and the
  // end of this one would not be written.
  StageTransition.recordWritten = 0;
  // 2. the registration
  bool assigned = false;
  // An empty registration means the flight was open to any aircraft, so the one loaded in the
  // simulator is entered. The assigned mark is needed again in step 6, where it permits building a
  // manifest.
  if (CurrentRecord.Rec.ACID[0] == 0) {
    char id[kSimTextSize] = "";
    GetAvar("(A:ATC ID, string)", nullptr, nullptr, id, sizeof id);
    CopyText(CurrentRecord.Rec.ACID, sizeof CurrentRecord.Rec.ACID, id);
    assigned = true;
    LogFormat("Open Flight Assigned to %s A/C %s", CurrentRecord.Rec.ACType, CurrentRecord.Rec.ACID);
  }
  // 3. the leg's dispatch data
  StageTransition.ferryMark = 0;
  ManifestState.Built = 0;
  bool preflight = false;
  // A block time above 0 skips both the preflight file and the generation of new data, and the
  // preflight mark then stays false so that step 4 copies nothing.
  if (CurrentRecord.Rec.ETE <= 0) {
    if (ReadPreflight(CurrentFlight.Dest) >= 0) {
      preflight = true;
      LogFormat("Preflight data found for Flight with Block Time of %d", PreflightFile.Ete);
    } else {
      LogMessage("Preflight data not found for Resume, generating new flight data.");
      StoreLeg(CurrentFlight.Leg);
      SetupLegAirports(0);
      MFT(CallSlot(DeviceCalls.GetLocalDayOfWeek), -1, CurrentFlight.Dep, 0);
      // A manifest already on disk for this destination is kept. The preliminary release is
      // written only after a new manifest was both built and written.
      if (!ManifestFileExists(CurrentFlight.Dest) && BuildAndWriteManifest(9))
        WriteRelease(AirlineCode, kReleasePreliminary, "R-G", CurrentFlight.Leg, 0);
    }
  }
  // 4. the preflight values
  if (preflight) {
    CurrentFlight.Fuel = PreflightFile.Fuel;
    CurrentRecord.Rec.ETE = static_cast<int16_t>(PreflightFile.Ete);
    CurrentFlight.Passengers = PreflightFile.Pax;
    CurrentFlight.Payload = PreflightFile.Payload;
    CurrentFlight.SchedDep = PreflightFile.Depart;
    CurrentFlight.SchedArr = PreflightFile.Arrive;
    // An empty alternate in the preflight file leaves the one the flight already has.
    if (PreflightFile.Alt[0]) CopyText(CurrentFlight.Alt, sizeof CurrentFlight.Alt, PreflightFile.Alt);
    CurrentFlight.Gate = PreflightFile.Gate;
    CurrentFlight.GateIndex = PreflightFile.GateIndex;
  }
  // 5. the flight plan
  if (SimPlanLoaded)
    LogMessage("After loading a PLN from the simulation, PLN files can no longer be loaded. (3)");
  else if (FlightPlan.Path[0])
    ReadFlightPlan(FlightPlan.Path, CurrentFlight.Leg);
  // 6. ferry flight or manifest
  if (CurrentFlight.SpecialLoad & kSpecialFerry) {
    StageTransition.ferryMark = 1;
    // 9 still contains the ferry bit (9 & 8 is 8), so a ferry flight resumed later takes this
    // branch again, and CheckToZap still recognises it.
    CurrentFlight.SpecialLoad = 9;
    CurrentRecord.Rec.Special = 9;
    std::memset(CurrentFlight.Legs, 0, sizeof CurrentFlight.Legs);
  } else if (LoadManifest(CurrentFlight.Dest, CurrentFlight.Leg) < 1 && assigned &&
             !ManifestFileExists(CurrentFlight.Dest)) {
    // LoadManifest stands first in the condition and so runs for each flight that is not a ferry.
    // The build follows only if it returned less than 1, the registration was assigned in this
    // call, and no file exists for the destination.
    BuildAndWriteManifest(10);
  }
  // 7. resumed
  StageTransition.resumed = 1;
  CopyReleaseToKneeboard(AirlineCode, 0, "Resume");
  LogFormat("Flight %d-%d being started/resumed at %s. R=%d", CurrentFlight.FlightNo, CurrentFlight.Seq,
            CurrentFlight.Dep, record);
  char line[128];
  // n is the length of the first sentence and the place where the second is appended. Without a
  // departure time it is 28, which leaves 100 of the 128 bytes.
  int n = CurrentFlight.SchedDep < 0 ? std::snprintf(line, sizeof line, "No scheduled departure time.")
                                     : std::snprintf(line, sizeof line, "Flight scheduled departure %4d.", CurrentFlight.SchedDep);
  if (CurrentFlight.SchedArr < 0)
    std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " No scheduled arrival time.");
  else
    std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " Flight scheduled arrival %4d.", CurrentFlight.SchedArr);
  LogMessage(line);
  // 8. the resume page and the stage
  SetPage(kPageResume);
  // Offline, or with a dispatch level below 2, both stage words keep their values although the
  // flight is loaded. The offline test comes first, so the device is not asked then. The two words
  // are set together to stay aligned.
  if (!OfflineMode && CallSlot(DeviceCalls.DispatchLevel) >= 2) {
    FlightStage = MonitorStage = 1;
    StageLine("Stage: %d A: %d RF()", FlightStage, MonitorStage);
  }
}

// ---- resets -------------------------------------------------------------------------------------

void RFD(int code) {
  LogFormat("RFD(%d) begins", code);
  CurrentFlightRec& f = CurrentFlight;
  f.FlightNo = 0;
  f.Seq = 0;
  f.Dep[0] = f.Dest[0] = f.Alt[0] = 0;
  std::memset(f.Legs, 0, sizeof f.Legs);
  f.Leg = 0;
  f.DepIdx = f.DestIdx = -1;
  f.Gate = f.GateIndex = -1;
  // -1 and not 0 marks a missing time, because 0 is midnight. StartFlight words its log line by
  // the sign, and TakeFlightIntoRecord stores -1 for a missing arrival.
  f.SchedDep = f.SchedArr = -1;
  f.Fuel = f.Payload = f.Passengers = 0;
  f.Service = f.ServiceScheduled = 0;
  f.SpecialLoad = 0;
  f.LoadMinutes = 0;
  // A block time of 0 lets TakeFlightIntoRecord enter the planned block minutes, since it replaces
  // only values of 0 or less.
  CurrentRecord.Rec.ETE = 0;
  // Called without the guard that RFT has, so RFD clears the stage times between OUT and IN too.
  ClearStageTimes();
  LoadMapBolting = 0;
  LogMessage("RFD Finishes.");
}

void RFT(int code) {
  // The guard comes before the first change, so a refused call leaves times, counters,
  // communications and emergency state as they were.
  if (RefusedBetweenOutAndIn("RFT", code)) return;
  ClearStageTimes();
  StageTransition.stageMinutes = 0;
  std::memset(StageTransition.positionCounters, 0, sizeof StageTransition.positionCounters);
  StageTransition.tocMinute = 0;
  ResetCommunicationsState();  // the reports, cabin orders and requests of the flight
  ResetEmergencyState();       // its emergency and diversion
  LogMessage("RFT Finishes.");
}

void ZR(int code) {
  // The guard reads the stage texts, which ZR itself does not clear. The record's number,
  // airports, aircraft and block time also stay; TakeFlightIntoRecord and RFD deal with those.
  if (RefusedBetweenOutAndIn("ZR", code)) return;
  logrec& v = CurrentRecord.Rec;
  v.OutYear = v.OutDay = v.OutHour = v.LogOutMin = 0;
  v.LocalOutHour = v.LocalOutMin = 0;
  v.InYear = v.InDay = v.InHour = v.Min = 0;
  v.Minutes = 0;
  StageTimes.minutesAtOff = StageTimes.minutesAtToc = StageTimes.minutesAtTod = 0;
  StageTimes.minutesAtOn = StageTimes.minutesAtIn = 0;
  CopyText(v.Code, sizeof v.Code, "--");
  v.ETERev = 0;
  v.SnapFlag = 0;
  v.SnapVis = v.SnapWind = 0;
  v.AvgTAS = v.AvgGS = 0;
  v.SnapCeil = v.SnapDist = v.AltMins = v.MaxHead = 0;
  v.Fault = v.LogDamage = 0;
  v.MinG = v.MaxG = 0;
  v.LandSpeed = 0;
  v.Violations = 0;
  v.MaxTurb = 0;
  v.Comment = 0;
  v.InStatA = 0;  // the belt marks
  v.InStatB = 0;
  v.Check = 0;
  v.FaultAlt = 0;
  LogMessage("ZR Finishes.");
}

// ---- ATC identity and the loaded stage --------------------------------------------------------

void SetStageLoaded() {
  char held[16] = "";
  GetAvar("(A:ATC FLIGHT NUMBER, string)", nullptr, nullptr, held, sizeof held);
  // The number is handed over only when the simulator holds a different one. The comparison is
  // numeric, so "0412" matches flight 412, and an empty text reads as 0. SL runs in either case.
  if (std::atoi(held) != CurrentFlight.FlightNo) SetAtcInfo(CurrentFlight.FlightNo);
  SL();
}

// Airline and number are both sent before either result is looked at, so a refused airline does
// not hold back the number. The return value covers the airline alone; a refused number shows just
// in the log.
int SetAtcInfo(int flightNumber) {
  ApplySimAction(10, flightNumber, 0);
  const int airline = SetAtcAirline();
  const int number = SetAtcFlightNumber(flightNumber);
  if (!airline || !number) LogMessage("ATC information was not accepted.");
  return airline;
}

// ---- call-outs ----------------------------------------------------------------------------------

void SFACT(int value) {
  for (int& f : FaCalloutFlags) f = value;
  LogFormat("SFACT(%d)", value);
}
void SFOCT(int value) {
  for (int& f : FoCalloutFlags) f = value;
  LogFormat("SFOCT(%d)", value);
}
// The flags mean silenced, not enabled: 0 lets the call-outs speak and 1 holds them back.
void EnableFACallouts() { SFACT(0); }
void EnableFOCallouts() { SFOCT(0); }
void SuppressFACallouts() { SFACT(1); }
void SuppressFOCallouts() { SFOCT(1); }

// Clears the marks FoWarnings sets, so that each reminder can be spoken once more.
void ResetCallouts() {
  for (int& f : CalloutSaid) f = 0;
}

void FoWarnings() {
  // The mark is set when the reminder is spoken and stays set if the condition goes away and
  // returns, so a light switched on and off again brings no second reminder before ResetCallouts.
  auto remind = [](int mark, bool due, const char* code) {
    if (!due || CalloutSaid[mark]) return;
    CalloutSaid[mark] = 1;
    PlayFO(code, "", 7, 0);
  };
  if (FirstOfficerAboard && SoundOk != 99) {
    if (OptionSettings.AtpActive) {
      const bool passengers = CurrentFlight.Passengers > 0;
      // An inoperative light of the aircraft file is no reason to remind.
      remind(kRemindNav, GetNavLights() == 0 && AircraftConfig.NavLight_INOP != 1, "LGTNAV");
      remind(kRemindBeacon, GetBeacon() == 0 && AircraftConfig.BeaconLight_INOP != 1, "LGTBEA");
      remind(kRemindBelts, passengers && GetBelts() == 0, "PAXBLT");
      remind(kRemindGalley,
             AllEnginesRunning() && GetGalleyPower() != 0 && passengers && AttendantNumber > 0 && CurrentFlight.Service > 0,
             "PAXGAL");
    }
    // This reminder and the door reminder stand outside the AtpActive block and work without that
    // option.
    remind(kRemindAutopilot, FlightSensors.onGround && AvarInt("(A:AUTOPILOT MASTER,bool)") != 0, "APWARN");
    // Both bits of 4097 (4096 and 1) must be set; an EXITS value of 1 or 4096 alone does not
    // remind.
    remind(kRemindDoor, (AircraftSignals.EXITS & 4097) == 4097, "PAXDOR");
  }
  // Independent of the reminders, so OUT is recorded without a first officer or sound as well. The
  // empty OUT text keeps a flight that is already out from being recorded again. Pushback holds
  // OUT back only while PUSHBACK_PREVENTS_OUT is set.
  if (FlightOutText[0] == 0 && FlightSensors.groundSpeed > OptionSettings.GoOutSpeed &&
      (OptionSettings.PUSHBACK_PREVENTS_OUT == 0 || PushbackState == 0))
    SOT(4);
}

// ---- the closed record --------------------------------------------------------------------------

void TakeFlightIntoRecord() {
  logrec& r = CurrentRecord.Rec;
  r.Logno = CurrentFlight.FlightNo;
  r.Seq = static_cast<uint16_t>(CurrentFlight.Seq);
  CopyText(r.SRC, sizeof r.SRC, CurrentFlight.Dep);
  CopyText(r.DST, sizeof r.DST, CurrentFlight.Dest);
  CopyText(r.ALT, sizeof r.ALT, CurrentFlight.Alt);
  r.Type = static_cast<uint16_t>(FlightType);
  r.Payload = CurrentFlight.Payload;
  r.PAX = static_cast<uint16_t>(CurrentFlight.Passengers);
  r.Special = static_cast<int8_t>(CurrentFlight.SpecialLoad);
  r.Service = static_cast<int16_t>(CurrentFlight.Service);
  r.PilotNo = static_cast<uint16_t>(ProfileSettings.CurrentPilot);
  // Type, registration and block time are filled only where the record has none, so values taken
  // from the logbook win over those of the loaded aircraft.
  if (r.ACType[0] == 0) CopyText(r.ACType, sizeof r.ACType, AircraftConfig.TYPE);
  if (r.ACID[0] == 0) {
    char id[kSimTextSize] = "";
    GetAvar("(A:ATC ID, string)", nullptr, nullptr, id, sizeof id);
    CopyText(r.ACID, sizeof r.ACID, id);
  }
  if (r.ETE <= 0) r.ETE = static_cast<int16_t>(PlannedFlight.BlockMinutes);
  // The scheduled arrival (HHMM) the score compares IN with; a flight without one (a charter) -1.
  r.Arrival = static_cast<int16_t>(CurrentFlight.SchedArr >= 0 ? CurrentFlight.SchedArr : -1);
  r.LoadTime = static_cast<int16_t>(CurrentFlight.LoadMinutes);
  // Pounds per gallon times ten (6.7 lb of jet fuel: 67).
  if (AircraftConfig.FuelWeightPerGallon > 0)
    r.FuelDensity = static_cast<int16_t>(AircraftConfig.FuelWeightPerGallon * 10.0 + 0.5);
  // 0 is accepted as an engine type; a negative value leaves what the record already holds.
  if (AircraftConfig.SimEngineType >= 0) r.EngineType = static_cast<int16_t>(AircraftConfig.SimEngineType);
}

void TAGI(const char* text, int release) {
  // A second call for the same flight does nothing at all, so a first call with release 0 also
  // rules out the "In" release for a later call with 1.
  if (StageTransition.recordWritten) return;
  LogMessage("TAGI() Writelog(0)");
  WriteLogEnd(text);
  StageTransition.recordWritten = 1;
  ReadinessBypass = 0;  // a closed record ends the bypass of a readiness check
  if (OptionSettings.AtpActive && release == 1) WriteRelease(AirlineCode, kReleaseIn, "In", CurrentFlight.Leg, 0);
  StageTransition.dispatchCounters[0] = StageTransition.dispatchCounters[1] = -1;
  StageTransition.pendingWrite = 0;
  StageTransition.standCountdown = 0;
}

}  // namespace vt
