// The failure model of a flight (Failures.h).
#include "Monitor/Failures.h"

#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Manifest.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Record/FailureTable.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "Monitor/SlowCycle.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"

namespace vt {

// Runs a flight's failures, from the draws that arm them to the strikes, leaks and cabin
// emergencies that follow. MakeFailure draws a code and its minute into FailurePlan, and
// FailureStrikes then steps the hazards over that shared record. A planned failure waits in Strike
// until stage, phase, time and battery allow it, while birds, icing and tyres write their own code
// over the plan. Strikes go through MarkStruck, which copies the plan into the header values and
// the flight record, so code and altitude must be in the plan first. RAAF clears the active
// failure again.
FailurePlanRec FailurePlan;
char DivertAirportIcao[8] = "";
int FailureType = 0;
int FaultNumber = 0;

namespace {

// Bounds the draw loop in MakeFailure, so a table whose rows are nearly all ruled out for this
// aircraft ends with a log line instead of looping on.
constexpr int kDrawTries = 1024;
// Mark for a finished bird strike, held in BirdPasses. That counter runs upwards from 0, so
// counting cannot reach this value by itself.
constexpr int kBirdStrikeOver = -99999999;
// Counted in passes of EmergencyEvents, starting when a cabin emergency has ended badly.
constexpr int kEmergencyWindowPasses = 5500;
constexpr int kOilLeakPeriod = 11;
constexpr int kFuelLeakPeriod = 18;
// Steps, not passes: an oil leak becomes long after 200 steps of 11 passes, 2200 passes in all,
// and a fuel leak after 1080 steps of 18, which is 19440.
constexpr int kLongOilLeakSteps = 200;
constexpr int kLongFuelLeakSteps = 1080;

// Returns a reference, so whatever is written through it lands in the global plan.
FailurePlanRec& F() { return FailurePlan; }

bool Jet() { return AircraftConfig.SimEngineType == 1; }
// Type 5 counts as a turbine but not as a jet: it is open to the icing flameout, yet its engine
// loss is called with the propeller line.
bool Turbine() { return AircraftConfig.SimEngineType == 1 || AircraftConfig.SimEngineType == 5; }
// A key that was not given (-1) counts as no here, so !Set(x) is true for both 0 and -1.
bool Set(int32_t v) { return v == 1; }  // aircraft keys: -1 not given, 0 no, 1 yes

int EngineCount() {
  const int e = GetEngineCount();
  // At least 1, so the random engine picks have a positive range and a count of zero takes the
  // single-engine branches.
  return e < 1 ? 1 : e;
}

int EngineFailedInSim(int engine) {
  char name[48];
  // The simulator numbers engines from 1, and the codes 701, 702 and so on follow the same
  // numbering.
  std::snprintf(name, sizeof name, "(A:GENERAL ENG FAILED:%d,bool)", engine);
  return AvarInt(name);
}

bool Airborne() { return FlightSensors.onGround == 0; }

// The fault's entry: strike kind x 1000 + the full code.
void Append(int kind, int code) { AppendFault(kind * 1000 + code); }

// A strike of the flight's failure: the record's fault and the header's values follow it.
void MarkStruck(int kind) {
  // Reads AFF and StrikeAltitude from the plan, so the caller must have set both.
  FailurePlanRec& f = F();
  f.StrikeKind = kind;
  FailureActive = 1;
  FailureType = kind;
  FaultNumber = f.AFF;
  CurrentRecord.Rec.Fault = f.AFF;
  // The record's field is 16 bits wide. Without the clamp an altitude of -100 would be stored as
  // 65436.
  CurrentRecord.Rec.FaultAlt = static_cast<uint16_t>(f.StrikeAltitude < 0 ? 0 : f.StrikeAltitude > 65535 ? 65535 : f.StrikeAltitude);
}

// A failure of kind `kind` set now (not the planned strike): the plan takes its code and minute.
void StrikeNow(int kind, int code) {
  // Replaces a planned failure that has not struck yet. Because StrikeKind is then set, Strike
  // does nothing more for this plan.
  FailurePlanRec& f = F();
  f.AFF = code;
  f.Minute = MinutesSinceOut;
  f.StrikeAltitude = Airborne() ? FlightSensors.altitude : 0;
  MarkStruck(kind);
  Append(kind, code);
}

bool DeviceShowsFaults() { return ProfileSettings.ShowFault != 0; }

void SayEngineLost() { PlayFO(Jet() ? "ENGTRB" : "ENGPRP", "", 0, 0); }

// The failure an air phase allows to strike now (the taxi-out rule is AFPT's).
bool PhaseAllowsStrike() {
  const OptionSettingsRec& o = OptionSettings;
  // From stage 5 on, the taxi-in option alone decides, whatever the air phase says.
  if (MonitorStage >= 5) return o.FAILURES_ALLOWED_TAXIIN != 0;
  // Before stage 5 the ground is let through, because Strike has already turned away a ground
  // strike unless AFPT is 1.
  if (FlightSensors.onGround) return true;
  switch (AirPhase) {
    case 1: return o.FAILURES_ALLOWED_CLIMBOUT != 0;
    case 2: return o.FAILURES_ALLOWED_ENROUTE != 0;
    case 3: return o.FAILURES_ALLOWED_DESCENT != 0;
    default: return true;
  }
}

int PlannedMinutes() { return PlannedFlight.BlockMinutes > 0 ? PlannedFlight.BlockMinutes : CurrentRecord.Rec.ETE; }

// ---- step 5: the strike ---------------------------------------------------------------------------

bool Tripped() {
  FailurePlanRec& f = F();
  if (OfflineMode) {
    // Offline, time is counted in passes instead of minutes since OUT: a minute of 12 trips on
    // pass 721. The count moves only when Strike's earlier tests have passed, so it stands still
    // while the phase forbids a strike.
    if (++f.OfflinePasses > f.Minute * 60) {
      LogFormat("Failure Tripped at %d", f.OfflinePasses);
      return true;
    }
    return false;
  }
  return MinutesSinceOut >= f.Minute;
}

void CaptureControl(int code) {
  // The order must match the codes: 313 aileron, 314 rudder, 315 elevator. The same index marks
  // ControlFailed.
  static const char* const kPositions[3] = {"(A:AILERON POSITION,Percent)", "(A:RUDDER POSITION,Percent)",
                                            "(A:ELEVATOR POSITION,Percent)"};
  const int k = code - 313;
  F().ControlPosition = AvarReal(kPositions[k]);
  F().ControlFailed[k] = 1;
}

void Strike() {
  FailurePlanRec& f = F();
  // Code 0 means nothing is planned, and a StrikeKind already set keeps a plan from striking
  // twice.
  if (f.AFF < 1 || f.StrikeKind != 0 || MonitorStage < 3) return;
  if (OfflineMode && OptionSettings.ENABLE_OFFLINE_FAULT != 1) return;
  if (!Airborne() && f.AFPT != 1) return;
  if (!PhaseAllowsStrike()) return;  // waits while its phase forbids it
  if (!Tripped()) return;
  // Without battery power the failure stays pending and is tried again on later passes, as with
  // the tests above.
  if (!GetBattery()) return;
  // Drawn anew on each pass: 0 to 119, with everything below 56 raised to 56. At 60 knots the
  // draws 0 to 59 let the strike through, half of them; at 56 knots or less none do.
  int speed = RandomBelow(120);
  if (speed < 56) speed = 56;
  const int ias = static_cast<int>(FlightSensors.indicatedAirspeed);
  const int family = FailureFamily(f.AFF);
  const int place = FailurePlace(f.AFF);
  // Must come before the MarkStruck calls below, which copy it into the flight record.
  f.StrikeAltitude = Airborne() ? FlightSensors.altitude : 0;
  if (family >= 700) {
    if (ias <= speed) return;  // tried again on the next pass
    LogFormat("Speed Dependent Failure: (code: %d speed: %d)", f.AFF, speed);
    ApplySimAction(family, place, 0);
    MarkStruck(kStrikePlanned);
    Append(kStrikePlanned, f.AFF);
    if (DeviceShowsFaults()) ReportFault(f.AFF);
    return;
  }
  // Leaks only record where they are and then return. No simulator action is sent here, since
  // Leaks applies the loss step by step, and no fault is reported.
  if ((f.AFF >= 400 && f.AFF <= 411) || family == 500) {
    MarkStruck(kStrikePlanned);
    Append(kStrikePlanned, f.AFF);
    if (family == 500) {
      // The place is the engine number, so code 502 starts a leak at engine 2.
      f.OilLeakEngine = place;
      f.OilLeakAmount = 0.0;
    } else {
      // MakeFailure adds the tank number to 400, so 403 is tank 3. A result of 0 leaves Leaks
      // idle.
      f.FuelLeakTank = f.AFF - 400;
    }
    return;
  }
  // The control failures send no simulator action either; the strike keeps the control's position
  // and its failed mark.
  if (f.AFF >= 313 && f.AFF <= 315) {
    MarkStruck(kStrikePlanned);
    Append(kStrikePlanned, f.AFF);
    LogFormat("Flight Control Failure: (code: %d)", f.AFF);
    CaptureControl(f.AFF);
    if (DeviceShowsFaults()) ReportControlFailure(f.AFF);
    return;
  }
  LogFormat("Immediate Effect Failure: (code: %d engine: %d)", f.AFF, place);
  ApplySimAction(family, place, 0);
  MarkStruck(kStrikePlanned);
  Append(kStrikePlanned, f.AFF);
  if (f.AFF == 312) {
    f.GearHandle = AvarInt("(A:GEAR HANDLE POSITION,bool)");
    ReactionWatch.GearHandleAtStrike = f.GearHandle;
  }
  if (f.AFF == 308) SetLvarInt(1, "(L:ORVOFAILALT,number)");
  if (DeviceShowsFaults()) ReportFault(f.AFF);
}

// ---- steps 6 and 7: the leaks -----------------------------------------------------------------------

void Leaks() {
  FailurePlanRec& f = F();
  // The pass counter is last in the condition, so it advances only while a leak is active and the
  // amount is below 1.0.
  if (f.OilLeakEngine > 0 && f.OilLeakAmount < 1.0 && ++f.OilPasses >= kOilLeakPeriod) {
    f.OilPasses = 0;
    f.OilLeakAmount += 0.0001;
    // The amount goes out as a whole number of ten-thousandths: after three steps 0.0003 becomes
    // 3. Adding 0.5 keeps the cast from cutting a sum that lies a little low, such as 2.9999, down
    // to 2.
    ApplySimAction(50, f.OilLeakEngine, static_cast<int>(f.OilLeakAmount * 10000.0 + 0.5));
    if (++f.OilSteps >= kLongOilLeakSteps && !f.LongOilLeak) f.LongOilLeak = 1;
  }
  // The upper bound protects the table access below, as tank numbers run from 1 and the index is
  // one less.
  if (f.FuelLeakTank > 0 && f.FuelLeakTank <= kTankCount && ++f.FuelPasses >= kFuelLeakPeriod) {
    f.FuelPasses = 0;
    // Read again at each step so that the loss comes off the current level, not the one left by
    // the previous step.
    ReadFuelTanks(0);
    FuelTank& t = FuelTankTable.Tank[f.FuelLeakTank - 1];
    if (t.Level > 0) {
      t.Level -= 0.0001;
      // Stops the last step from leaving a negative level in the table. The action below is given
      // only the tank number.
      if (t.Level < 0) t.Level = 0;
    }
    ApplySimAction(20, f.FuelLeakTank, 0);
    if (++f.FuelSteps >= kLongFuelLeakSteps && !f.LongFuelLeak) f.LongFuelLeak = 1;
  }
}

// ---- step 8: the take-off failure -------------------------------------------------------------------

void TakeoffFailure() {
  FailurePlanRec& f = F();
  // One check per departure: the mark is cleared before stage 3 and set by the first pass above 50
  // knots that meets the conditions below.
  if (MonitorStage < 3) f.TakeoffCheckDone = 0;  // cleared until OUT
  if (f.TakeoffCheckDone || FlightSensors.groundSpeed <= 50 || f.AFF == 0 || f.StrikeKind != 0 || MonitorStage != 3)
    return;
  // Only failures planned for the first half of the flight, or codes from 300 up, can be brought
  // forward. With 75 planned minutes the half is 37, so minute 36 qualifies and minute 37 does
  // not.
  if (!(f.Minute < PlannedMinutes() / 2 || f.AFF >= 300)) return;
  f.TakeoffCheckDone = 1;
  // The draw is 0 to 100 and the test includes equality: a setting of 5 hits on 6 of 101 values, 0
  // still hits on one, and -1 never does.
  const int t = RandomBelow(101);
  if (t <= OptionSettings.TAKEOFF_FAILURE_ENHANCEMENT) {
    // Only moves the minute to now. Strike has already run in this pass, so the failure comes on a
    // later one, and unless AFPT is 1 it still waits until the aircraft is airborne.
    f.Minute = MinutesSinceOut;
    LogFormat("Takeoff failure declared! (%d)", t);
  }
}

// ---- step 9: the bird strike --------------------------------------------------------------------------

void FailEngineBy(int kind, int engine) {
  FailurePlanRec& f = F();
  // Each call overwrites the plan's code, so when several engines fail the plan names the last one
  // while the fault list gets an entry for each.
  f.AFF = 700 + engine;
  f.Minute = MinutesSinceOut;
  f.StrikeAltitude = Airborne() ? FlightSensors.altitude : 0;
  MarkStruck(kind);
  Append(kind, f.AFF);
  ApplySimAction(700, engine, 0);
}

void BirdEngineDamage() {
  FailurePlanRec& f = F();
  const int engines = EngineCount();
  if (engines < 2) {
    // The chance is the bird level out of 15. With a single engine the draw is still made, but a
    // hit is only logged.
    if (RandomBelow(15) < f.BirdLevel) LogMessage("Single engine aircraft grace applied - no engine failure!");
    return;
  }
  if (!OptionSettings.MULTI_ENGINE_BIRD_FAILURE) {
    if (RandomBelow(15) < f.BirdLevel) FailEngineBy(kStrikeBirds, RandomBelow(engines) + 1);
    return;
  }
  int failed = 0;
  for (int e = 1; e <= engines; ++e) {
    if (RandomBelow(15) < f.BirdLevel) {
      FailEngineBy(kStrikeBirds, e);
      // Each failed engine lowers the level, making the next less likely: at level 3 the first
      // engine has 3 chances in 15, and after a failure the next has 2.
      if (f.BirdLevel > 0) f.BirdLevel--;
      failed++;
    }
  }
  // With the multi-engine option on, a strike that spared every engine in the loop still takes one
  // at random.
  if (failed == 0) FailEngineBy(kStrikeBirds, RandomBelow(engines) + 1);
}

void EndBirdStrike() {
  FailurePlanRec& f = F();
  // Uses the level left after the engine damage, so it must come before the reset. A level 5
  // strike that took one engine in the loop ends at 4 and gets the milder line.
  PlayFO(f.BirdLevel > 4 ? "BIRDS2" : "BIRDS1", "", 0, 0);
  f.BirdArmed = 0;
  f.BirdLevel = 0;
  f.BirdPasses = kBirdStrikeOver;
  BirdStrikeActive = 0;
}

void Birds() {
  FailurePlanRec& f = F();
  if (!f.BirdArmed || OfflineMode || f.BirdPasses == kBirdStrikeOver) return;
  // A level above 0 means a strike is under way; this branch only waits for its moment and makes
  // no new draw.
  if (f.BirdLevel > 0) {
    // the engine damage runs once when the pass counter passes the moment; the strike ends after it
    if (++f.BirdPasses > f.BirdMoment) {
      // With a moment of 3 this runs on the fourth pass after the trigger. EndBirdStrike must
      // follow, as the damage is worked out from the level it clears.
      BirdEngineDamage();
      EndBirdStrike();
    }
    return;
  }
  if (MonitorStage > 5 || MonitorStage < 3) return;
  // The adjustments add up. Below 1000 feet above ground the base of 6 becomes 16, and rain
  // doubles that to 32. At 25000 feet all three altitude cuts apply, giving -99, which no draw can
  // meet.
  int chance = 6;
  if (FlightSensors.timeOfDay == 3) chance -= 2;
  if (FlightSensors.timeOfDay == 2) chance += 2;
  if (FlightSensors.altitude > 10000) chance -= 2;
  if (FlightSensors.altitude > 20000) chance -= 3;
  if (FlightSensors.altitude > 24000) chance -= 100;
  if (FlightSensors.agl < 1000) chance += 10;
  // The leading blank makes the text match only at the start of a METAR group, not inside another
  // one.
  if (std::strstr(MetarText, " RAE")) chance *= 2;
  // One draw for every 91 passes; the passes between only count.
  if (++f.BirdWindow <= 90) return;
  f.BirdWindow = 0;
  f.BirdPasses = 0;
  // The draw below is 0 to 100, so 101 makes the strike certain when its turn comes, whatever the
  // altitude has taken off.
  if (ProfileSettings.BirdStrikePct >= 1000) chance = 101;
  if (!(RandomBelow(101) < chance || ProfileSettings.DebugMode)) return;
  // the strike
  int level = RandomBelow(8) + 1;
  // Seven draws in eleven force the mildest level; otherwise the level of 1 to 8 drawn above
  // stands.
  if (RandomBelow(11) < 7) level = 1;
  // Settings of 1000 and more choose the level directly: 1000 gives 1, 1010 gives 2 and 1080 gives
  // 9.
  if (ProfileSettings.BirdStrikePct > 999) level = (ProfileSettings.BirdStrikePct - 990) / 10;
  if (level < 1) level = 1;
  // Must be at least 1, since a level of 0 would read as no strike under way on the next pass.
  f.BirdLevel = level;
  BirdStrikeActive = 1;
  if (level <= 4) {
    RequestInspection(2, 2);
    PAS("birdstrike1.wav", "", 0);
  } else if (level <= 6) {
    RequestInspection(2, 2);
    PAS("birdstrike2.wav", "", 0);
  } else {
    RequestInspection(3, 3);
    PAS("birdstrike3.wav", "", 0);
  }
  f.BirdMoment = RandomBelow(5) + 1;
  LogFormat("Bird Strike Trigger: (code: %d moment: %d)", level, f.BirdMoment);
  const bool bigJet = Jet() && AircraftConfig.VOLUMECLASS > 2;
  // The halved level is a whole number, so level 1 gives 0 and never does this damage, while level
  // 8 gives 4 chances in 32. It is skipped if a failure is already planned, unlike the
  // pressurization branch below, which only asks that none has struck.
  if (RandomBelow(32) < level / 2 && f.AFF == 0 && !bigJet) {
    StrikeNow(kStrikeBirds, 304);
  } else if (f.StrikeKind == 0 && AircraftSignals.CABINALT == 0 && Set(AircraftConfig.PRESSURIZED) &&
             !Set(AircraftConfig.Pressurized_INOP) && RandomBelow(32) < level / 2) {
    StrikeNow(kStrikeBirds, 308);
  }
}

// ---- step 10: the icing flameout ----------------------------------------------------------------------

bool IgnitionActive() { return GetIgnition() != 0 || AvarInt("(A:GENERAL ENG ANTI ICE POSITION:1,bool)") != 0; }

void IcingFlameout() {
  FailurePlanRec& f = F();
  // These tests leave the check unspent, so it stays open for a later pass with icing.
  if (f.IcingCheckSpent || FlightSensors.groundSpeed == 0 || OptionSettings.NOHAZARDS || !IcingConditions()) return;
  if (Set(AircraftConfig.EngineIce_INOP)) return;
  if (!Airborne() || FlightSensors.agl <= 500 || FlightSensors.agl >= 5000 || !Turbine()) return;
  // Five chances in a thousand on each pass in the height band, so a longer stay between 500 and
  // 5000 feet makes the check more likely.
  if (RandomBelow(1000) >= 5) return;
  // Spent before the ignition is looked at: a crew with ignition or anti-ice on at this moment is
  // not tested again on later passes.
  f.IcingCheckSpent = 1;
  if (IgnitionActive()) return;
  const int precip = AvarInt("(A:AMBIENT PRECIP STATE,enum)");
  // The setting is weighted by four: 25 gives 100 chances in 1000, and 250 or more always passes.
  if (RandomBelow(1000) >= ProfileSettings.FailurePct * 4) return;
  const int engines = EngineCount();
  if (engines < 2 && OptionSettings.SINGLE_ENGINE_PRECIP_FAIL != 1) {
    LogFormat("Flameout should have occurred, but didn't due to 'single-engine grace': %d Precip: %d - 1:%d 2:%d 3:%d "
              "4:%d S:%d I:%d",
              FlightSensors.iceWeight, precip, 0, 0, 0, 0, 0, 0);
    return;
  }
  const int engine = engines < 2 ? 1 : RandomBelow(engines) + 1;
  PlayFO("HAZICE", "", 0, 0);
  // Comes before the log lines because they print f.AFF, which is the new 700 code only after this
  // call.
  FailEngineBy(kStrikeIcing, engine);
  LogFormat("FLAMEOUT fault %d trigger due to no ignition active.", f.AFF);
  LogFormat("Ice Weight: %d Precip: %d - 1:%d 2:%d 3:%d 4:%d S:%d I:%d", FlightSensors.iceWeight, precip,
            EngineFailedInSim(1), EngineFailedInSim(2), EngineFailedInSim(3), EngineFailedInSim(4), engines,
            IgnitionActive() ? 1 : 0);
  SayEngineLost();
}

// ---- step 11: the restart -------------------------------------------------------------------------------

void Restart() {
  FailurePlanRec& f = F();
  if (f.RestartEngine <= 0) return;
  // Counts in passes, so an engine armed with 1 is handled on the next pass. RestartEngine at 0
  // means nothing is armed.
  if (--f.RestartCountdown > 0) return;
  const int engine = f.RestartEngine;
  f.RestartEngine = 0;
  f.RestartCountdown = 0;
  // Asked again at this moment, because the engine may have been restored by hand during the
  // countdown.
  if (EngineFailedInSim(engine) == 1) {
    LogFormat("Unfailing Engine %d following in-flight failure", engine);
    if (engine >= 1 && engine <= 4) SendKeyEvent(66312 + static_cast<uint32_t>(engine), 0);
  } else {
    LogFormat("Engine %d was previously unfailed manually", engine);
  }
}

// ---- step 12: the tyre ------------------------------------------------------------------------------------

void Tyre() {
  FailurePlanRec& f = F();
  // TyreSpeed lies between 15 and 74 knots, and above 100 the tyre holds, so a fast roll is passed
  // over until the aircraft slows into the range.
  if (f.TyreArmed && FlightSensors.onGround && FlightSensors.groundSpeed <= 100 &&
      FlightSensors.groundSpeed >= f.TyreSpeed) {
    PAS("bang_soft.wav", "", 0);
    f.TyreBlown = 1;
    f.TyreArmed = 0;
    f.TyreNumber = RandomBelow(4) + 1;
    RequestInspection(3, 3);
  }
  // The bang comes first and the fault follows on a coin toss per pass, usually within a few
  // passes. TyreRecorded keeps it to one entry.
  if (f.TyreBlown && !f.TyreRecorded && RandomBelow(2) == 1) {
    LogFormat("Tire Blown: (tire: %d)", f.TyreNumber);
    f.TyreRecorded = 1;
    // Tyres 1 and 3 give code 306, tyres 2 and 4 give 307. StrikeNow puts this code in place of
    // the planned one.
    StrikeNow(kStrikeTyre, f.TyreNumber == 1 || f.TyreNumber == 3 ? 306 : 307);
  }
}

// ---- step 13: the cabin emergencies ------------------------------------------------------------------------

bool PassengerFlight() {
  // Only an explicit seat count of 0 rules the aircraft out; the passengers must be above 0.
  return CurrentFlight.Passengers > 0 && AircraftConfig.PAXSEATS != 0;
}

void Message(const char* a, const char* b, const char* c) {
  PostDispatchMessage(0, a, b, c, 20 + RandomBelow(30), 9999, 1);
}

void ResumeService() {
  FailurePlanRec& f = F();
  // The countdown of 200 to 299 passes starts only if an emergency suspended the service.
  // CabinEmergencies runs it down and lifts the suspension.
  if (f.ServiceSuspended) f.ServiceResumeCountdown = 200 + RandomBelow(100);
}

void StartEmergency(bool medical) {
  FailurePlanRec& f = F();
  // A service that has not started is not suspended, so there is nothing to resume later.
  if (CabinServiceState.Started && !f.ServiceSuspended) f.ServiceSuspended = 1;
  if (medical) {
    f.MedicalPending = 0;
    f.MedicalRunning = 1;
    MedicalEmergency = 1;
    // The crew's assessment lasts 100 to 129 passes; EndMedical then decides the outcome.
    f.MedicalCountdown = 100 + RandomBelow(30);
    f.DoctorCountdown = 512;
    PlayFA("MEDALT", "", 0, AttendantNumber);
    PlayFO("CABINA", "", 0, 0);
    Message("We are aware of your PAX medical", "situation. Please advise of your", "intent once assessment is made.");
    LogFormat("Medical Emergency: %d", f.MedicalCountdown);
  } else {
    f.SmokePending = 0;
    f.SmokeRunning = 1;
    CabinEmergency = 1;
    f.SmokeCountdown = 100 + RandomBelow(30);
    PlayFA("SMOALT", "", 0, AttendantNumber);
    PlayFO("CABINA", "", 0, 0);
    Message("Sensors indicate possible smoke", "in cabin. Please advise once", "crew assessment is complete.");
    LogFormat("Cabin Fire: %d", f.SmokeCountdown);
  }
}

void EndMedical() {
  FailurePlanRec& f = F();
  f.MedicalRunning = 0;
  char line[64];
  // An even chance. Outcome 1 is settled and lets the cabin service resume; outcome 2 is severe,
  // leaves the service suspended and opens the window in EmergencyEvents.
  if (RandomBelow(10) >= 5) {
    f.MedicalOutcome = f.EmergencyOutcome = 1;
    PlayFA("MEDCLR", "", 0, AttendantNumber);
    PlayFO("CABINB", "", 0, 0);
    std::snprintf(line, sizeof line, "standing by on arrival at %s.", CurrentFlight.Dest);
    Message("We received an update from your", "crew. Medical personnel will be", line);
    ResumeService();
  } else {
    f.MedicalOutcome = f.EmergencyOutcome = 2;
    EmergencySevere = 1;
    PlayFA("MEDBAD", "", 0, AttendantNumber);
    PlayFO("CABINC", "", 0, 0);
    Message("We suggest you declare EMER and", "divert nearest. Medical personnel", "expecting your arrival ASAP.");
    RequestInspection(2, 1);
  }
}

void EndSmoke() {
  FailurePlanRec& f = F();
  f.SmokeRunning = 0;
  // With the galley power off, only draws 0 and 1 of ten end badly instead of 0 to 4, so the risk
  // falls from 50 to 20 percent.
  const int threshold = GetGalleyPower() == 0 ? 2 : 5;
  char line[64];
  if (RandomBelow(10) >= threshold) {
    f.SmokeOutcome = f.EmergencyOutcome = 1;
    PlayFA("SMOCLR", "", 0, AttendantNumber);
    PlayFO("CABINB", "", 0, 0);
    std::snprintf(line, sizeof line, "are available on arrival at %s.", CurrentFlight.Dest);
    Message("We received cabin update from", "crew. Fire and medical personnel", line);
    ResumeService();
  } else {
    // Outcome 3 marks smoke and 2 a medical case; EmergencyEvents picks its text by this number.
    f.SmokeOutcome = f.EmergencyOutcome = 3;
    EmergencySevere = 1;
    PlayFA("SMOBAD", "", 0, AttendantNumber);
    PlayFO("CABIND", "", 0, 0);
    Message("We suggest you declare EMER and", "divert nearest. Fire and medical", "are standing by to assist.");
  }
  // Smoke asks for an inspection whichever way it ended, while a medical case does so only when
  // severe.
  RequestInspection(2, 4);
}

void CabinEmergencies() {
  FailurePlanRec& f = F();
  // Runs ahead of the other tests, so the service resumes even when no emergency is pending or
  // running.
  if (f.ServiceResumeCountdown > 0 && --f.ServiceResumeCountdown == 0) f.ServiceSuspended = 0;
  if (f.MedicalRunning) {
    if (f.DoctorCountdown > 0 && --f.DoctorCountdown == 1) PlayFA("MEDCAL", "", 0, AttendantNumber);
    if (--f.MedicalCountdown <= 0) EndMedical();
  }
  if (f.SmokeRunning && --f.SmokeCountdown <= 0) EndSmoke();
  if (!(f.MedicalPending || f.SmokePending) || !PassengerFlight() || OfflineMode) return;
  if (MinutesSinceOut < f.CabinEmergencyMinute) return;
  int gate = FCA;
  // The start waits for the higher of FCA and half the planned cruise altitude: with 35000 feet
  // planned, the height above ground must exceed 17500 unless FCA is higher.
  if (PlannedCruiseAltitude() / 2 > gate) gate = PlannedCruiseAltitude() / 2;
  if (FlightSensors.agl <= gate) return;
  StartEmergency(f.MedicalPending != 0);
}

// ---- step 14: the divert and emergency events -------------------------------------------------------------

void EmergencyEvents() {
  FailurePlanRec& f = F();
  if (f.EmergencyOutcome < 2 || f.EmergencyDone) return;
  // Divert and emergency can be written during 5500 passes after the bad outcome. The next pass
  // closes the window for good, so a later declaration adds no event.
  if (++f.EmergencyWindow > kEmergencyWindowPasses) {
    f.EmergencyDone = 1;
    return;
  }
  char text[64];
  // Divert and emergency are independent and can come in either order; each is written once.
  if (f.DivertRequested && !f.DivertWritten) {
    std::snprintf(text, sizeof text, "Divert to %s", DivertAirportIcao);
    LogFlightEvent(text, kEventDivert);
    f.DivertWritten = 1;
  }
  if (EmergencyDeclared && !f.EmergencyWritten) {
    LogFlightEvent(f.EmergencyOutcome == 2   ? "Emergency - Cabin Medical"
                   : f.EmergencyOutcome == 3 ? "Emergency - Smoke in Cabin"
                                             : "Emergency - Other",
                   11);
    f.EmergencyWritten = 1;
  }
}

// ---- simulator faults ------------------------------------------------------------------------------------------

struct SimFault {
  int Code;
  const char* Variable;
  const char* Text;
};
// A nonzero reading counts as a fault in DetectSimFailures, which walks the whole table.
constexpr SimFault kSimFaults[] = {
    {100, "(A:PARTIAL PANEL COMPASS,enum)", "Compass"},
    {101, "(A:PARTIAL PANEL NAV,enum)", "NAV"},
    {103, "(A:PARTIAL PANEL COMM,enum)", "COMM"},
    {105, "(A:PARTIAL PANEL ADF,enum)", "ADF"},
    {106, "(A:PARTIAL PANEL HEADING,enum)", "Heading"},
    {107, "(A:PARTIAL PANEL TRANSPONDER,enum)", "Transponder"},
    {108, "(A:PARTIAL PANEL VERTICAL VELOCITY,enum)", "Vertical speed"},
    {109, "(A:PARTIAL PANEL TURN COORDINATOR,enum)", "Turn coordinator"},
    {110, "(A:PARTIAL PANEL FUEL INDICATOR,enum)", "Fuel indicator"},
    {200, "(A:PARTIAL PANEL PITOT,enum)", "Pitot"},
    {201, "(A:PARTIAL PANEL ALTIMETER,enum)", "Altimeter"},
    {202, "(A:PARTIAL PANEL ATTITUDE,enum)", "Attitude"},
    {203, "(A:PARTIAL PANEL AVIONICS,enum)", "Avionics"},
    {204, "(A:PARTIAL PANEL AIRSPEED,enum)", "Airspeed"},
};

}  // namespace

int FlightFailureCode() { return FailurePlan.AFF; }
int FailureStrikeKind() { return FailurePlan.StrikeKind; }
int InFlightFailureCode() { return FailurePlan.SimFailure; }
int AircraftDamageCode() { return FailurePlan.DamageCode; }

// Only codes from 500 up carry a place: 703 splits into family 700 and engine 3. Codes below stay
// whole with place 0, which is why tank codes such as 403 are taken apart by subtracting 400.
int FailureFamily(int code) { return code >= 500 ? code / 100 * 100 : code; }
int FailurePlace(int code) { return code >= 500 ? code % 100 : 0; }

// ---- the draws ------------------------------------------------------------------------------------------

void ResetFailureState() {
  F() = FailurePlanRec{};
  F().AFPT = 1;
  DivertAirportIcao[0] = 0;
  FailureActive = 0;
  FailureType = FaultNumber = 0;
  FaultList = FaultListRec{};
  ReactionWatch.Fri = -1;
  ReactionWatch.Frd = 0;
  BirdStrikeActive = 0;
}

int FailureThreshold(int* percent) {
  const int pct = ProfileSettings.FailurePct;
  // Reliability is per thousand. When not given it is derived from the failure setting, so a
  // setting of 20 gives 980.
  const int reliability = AircraftConfig.RELIABILITY >= 0 ? AircraftConfig.RELIABILITY : 1000 - pct;
  int p = pct;
  switch (AirlineConfig.MAINTENANCE) {
    case 1: p = pct + pct / 2; break;
    case 2: p = pct * 2; break;
    case 3: p = pct * 3; break;
    default: break;
  }
  // The higher of the aircraft's unreliability and the weighted setting wins. Setting 20 with
  // maintenance 2 gives 40, above the 20 from a reliability of 980; a reliability of 900 would
  // give 100.
  int t = reliability > 0 ? 1000 - reliability : p;
  if (t < p) t = p;
  // A setting of 0 turns failures off even for an unreliable aircraft, and a reliability of 1000
  // turns them off whatever the setting.
  if (p == 0 || reliability > 999) t = 0;
  if (percent) *percent = p;
  return t;
}

void MakeFailure() {
  FailurePlanRec& f = F();
  f.AFF = 0;
  f.AFPT = OptionSettings.FAILURES_ALLOWED_TAXIOUT != 0 ? 1 : 0;
  int p = 0;
  const int t = FailureThreshold(&p);
  int conditions = 0;
  if (SimulatorKind.Generation == 9) conditions |= 4;
  if (SimulatorKind.Generation == 10) conditions |= 2;
  if (FsuipcLinkOpen()) conditions |= 1;
  int d = 0;
  if (t > 0) {
    d = RandomBelow(1000);
    if (d < t) {
      bool found = false;
      for (int tries = 0; tries < kDrawTries && !found; ++tries) {
        const FailureRow& row = FailureTable[static_cast<std::size_t>(RandomBelow(kFailureRows))];
        // A stored code holds the failure in front and a condition digit at the end: 3121 is
        // failure 312 with digit 1. Rows with a nonzero digit need at least one of the condition
        // bits above.
        const int failure = row.StoredCode / 10;
        const int digit = row.StoredCode % 10;
        if (failure == 308 && AircraftSignals.CABINALT != 0) {
          conditions = 0;
          continue;
        }
        if (digit != 0 && conditions == 0) continue;
        if (failure == 308 && (!Set(AircraftConfig.PRESSURIZED) || Set(AircraftConfig.Pressurized_INOP))) continue;
        if (failure == 312 && !Set(AircraftConfig.RETRACTGEAR)) continue;
        if ((failure == 301 || failure == 600) && !Set(AircraftConfig.HYDRAULIC)) continue;
        if (AircraftConfig.SimEngineType == 3 &&
            (failure == 305 || failure == 306 || failure == 307 || failure == 310 || failure == 311 || failure >= 900))
          continue;
        // Draws 0 to 98 against the row's weight: a weight of 49 keeps 50 of 99, and 98 or more is
        // always kept. A refusal draws a fresh row, so weights act relative to each other.
        if (RandomBelow(99) > row.PickWeight) continue;
        f.AFF = failure;
        found = true;
      }
      if (!found) LogMessage("No failures could be construed for this flight!");
    }
  }
  // A forced code overrides the draw even when the draw gave no failure, and it still gets its
  // tank or engine below.
  if (f.ForcedCode > 0) f.AFF = f.ForcedCode;
  if (f.AFF == 400) {
    int n = 0;
    ReadFuelTanks(0);
    for (const FuelTank& tank : FuelTankTable.Tank) n += tank.Capacity > 0 ? 1 : 0;
    const int k = n == 1 ? 1 : RandomBelow(n) + 1;
    for (int i = 0, seen = 0; i < kTankCount; ++i) {
      // Only tanks with a capacity count towards k, but the code takes the tank's own number. With
      // tanks 1, 3 and 4 fitted, k = 2 picks tank 3 and code 403.
      if (FuelTankTable.Tank[i].Capacity > 0 && ++seen == k) {
        f.AFF += i + 1;
        break;
      }
    }
  } else if (f.AFF >= 500 && f.AFF <= 909 && f.AFF % 100 == 0) {
    const int e = EngineCount();
    // A bare family code gets an engine: 700 on a twin becomes 701 or 702. A code that already
    // names its engine, such as 702, does not come here.
    f.AFF += e == 1 ? 1 : RandomBelow(e) + 1;
  }
  if (f.AFF < 0 || f.AFF > 999) f.AFF = 0;
  // Must be cleared first, because DrawFailureMinute returns at once when a strike is on record.
  f.StrikeKind = 0;
  if (f.AFF > 0) DrawFailureMinute(PlannedMinutes());
  LogFormat("MakeFailure: Factor: %d Pct: %d ROD: %d Fault %d Minute %d AFPT %d", t, p, d, f.AFF, f.Minute, f.AFPT);
}

void DrawFailureMinute(int plannedMinutes) {
  FailurePlanRec& f = F();
  if (f.AFF <= 0 || f.StrikeKind != 0) return;
  // A flight planned under 20 minutes uses the airline's default limit instead, since the draw
  // below starts at minute 20.
  const int m = plannedMinutes >= 20 ? plannedMinutes : AirlineConfig.DEFTIMELIMIT;
  // With 90 minutes this gives 20 to 89. The lines that follow may replace it, each overriding the
  // one before.
  f.Minute = 20 + RandomBelow(m - 20);
  // One flight in five has its failure early, at minute 5 to 15.
  if (RandomBelow(5) == 2) f.Minute = 5 + RandomBelow(11);
  if (OfflineMode && f.Minute > 30) f.Minute = 5 + RandomBelow(26);
  // With the enhancement at -1 the failure falls in the second half: 100 planned minutes give 50
  // to 99.
  if (OptionSettings.TAKEOFF_FAILURE_ENHANCEMENT == -1) f.Minute = plannedMinutes / 2 + RandomBelow(plannedMinutes / 2);
  // Flight control failures that may strike on taxi-out come due at once. Other codes from 200 up
  // lose AFPT, so Strike holds them until the aircraft is airborne; codes below 200 keep it.
  if (f.AFPT == 1 && f.AFF >= 313 && f.AFF <= 315)
    f.Minute = 0;
  else if (f.AFF >= 200)
    f.AFPT = 0;
}

void BirdStrike() {
  FailurePlanRec& f = F();
  f.BirdArmed = 0;
  f.BirdLevel = 0;
  // Also removes the mark of a finished strike, so calling this again allows another one.
  f.BirdPasses = 0;
  f.BirdWindow = 0;
  const int pct = ProfileSettings.BirdStrikePct;
  // The setting is per thousand, and below 50 feet a missed draw is repeated once: a setting of
  // 100 then arms about 19 flights in 100 instead of 10.
  if (RandomBelow(1000) < pct) f.BirdArmed = 1;
  else if (FlightSensors.altitude < 50 && RandomBelow(1000) < pct) f.BirdArmed = 1;
  LogFormat("BirdStrike: %d (pct %d)", f.BirdArmed, pct);
}

void TireBlow() {
  FailurePlanRec& f = F();
  f.TyreArmed = 0;
  f.TyreBlown = 0;
  f.TyreRecorded = 0;
  if (RandomBelow(1000) < ProfileSettings.BlownTirePct) f.TyreArmed = 1;
  // Gives 15 to 74 knots, below the 100 knot limit that Tyre tests.
  f.TyreSpeed = 15 + RandomBelow(60);
  LogFormat("TireBlow: %d (pct %d)", f.TyreArmed, ProfileSettings.BlownTirePct);
}

void CabinEmer() {
  FailurePlanRec& f = F();
  f.MedicalPending = f.MedicalRunning = f.MedicalCountdown = f.MedicalOutcome = 0;
  f.SmokePending = f.SmokeRunning = f.SmokeCountdown = f.SmokeOutcome = 0;
  f.EmergencyOutcome = f.EmergencyWindow = f.EmergencyDone = 0;
  if (RandomBelow(1000) < ProfileSettings.CabinPct) {
    if (RandomBelow(10) <= 4)
      f.SmokePending = 1;
    else
      f.MedicalPending = 1;
    // the emergency comes somewhere in the first two thirds of the planned flight
    const int m = PlannedMinutes() >= 20 ? PlannedMinutes() : AirlineConfig.DEFTIMELIMIT;
    // With 90 minutes this gives minutes 10 to 59, and with 20 minutes 10 to 12. The range never
    // falls below 1, so there is always something to draw from.
    f.CabinEmergencyMinute = 10 + RandomBelow(m * 2 / 3 - 10 > 1 ? m * 2 / 3 - 10 : 1);
  }
  LogFormat("CabinEmer: Med %d Smoke %d (pct %d)", f.MedicalPending, f.SmokePending, ProfileSettings.CabinPct);
}

// ---- the slow pass -----------------------------------------------------------------------------------

void FailureStrikes() {
  // Strike runs before Leaks, so a leak that strikes now starts counting in the same pass, and
  // before TakeoffFailure, whose new minute is therefore seen only on the next one.
  Strike();
  Leaks();
  TakeoffFailure();
  Birds();
  IcingFlameout();
  Restart();
  Tyre();
  CabinEmergencies();
  EmergencyEvents();
}

int ArmEngineRestart(int engine, int passes) {
  if (engine < 1 || passes < 1) return 0;
  // There is room for one engine only; a second call replaces the engine and countdown of the
  // first.
  F().RestartEngine = engine;
  F().RestartCountdown = passes;
  // Converts passes to seconds for the caller's message. The division drops the fraction, and 0 is
  // also the answer when nothing was armed.
  return passes * (SCT + 1) / kUpdatesPerSecond;
}

// ---- the reset of every active failure -------------------------------------------------------------------

void RAAF() {
  LogMessage("RAAF-S");
  SetLvarInt(0, "(L:ORVO_FAULTS,number)");
  for (int n = 1; n <= FaultList.Count && n <= kMaxActiveFaults; ++n) {
    FaultList.Entry[n - 1] = 0;
    char name[48];
    std::snprintf(name, sizeof name, "(L:ORVO_FAULTS_%d,number)", n);
    double value = 0;
    GetLvar(name, &value, nullptr, nullptr);
    // The variables are filled from 1 without gaps, so the first zero ends the walk. Entries
    // beyond it no longer count once Count is set to 0 below.
    if (value == 0) break;
    SetLvarInt(0, name);
  }
  FailurePlanRec& f = F();
  f.BirdLevel = 0;
  BirdStrikeActive = 0;
  f.CollisionMarker = 0;
  f.ControlFailed[0] = f.ControlFailed[1] = f.ControlFailed[2] = 0;
  // With the code at 0, Strike stops at its first test until a new failure is set.
  f.AFF = f.Minute = f.StrikeKind = 0;
  f.TyreBlown = 0;
  f.SimFailure = 0;
  // The old codes stay in the array but are no longer compared, so the same simulator fault can be
  // recorded again.
  f.RecordedCount = 0;
  f.ForcedCode = 0;
  ReactionWatch.Fri = -1;
  ReactionWatch.Pending = 0;
  FaultList.DueTime = 0;
  f.ControlPosition = 0;
  FaultList.Count = 0;
  FailureActive = 0;
  FailureType = FaultNumber = 0;
  LogMessage("RAAF-E");
}

// ---- small routines ---------------------------------------------------------------------------------------

int RecordFaultOnce(int code, const char* text) {
  FailurePlanRec& f = F();
  // Looked up before the size test, so a fault already known returns 0 even when the list is full.
  // A new one returns 1, or -1 if there is no room.
  for (int i = 0; i < f.RecordedCount; ++i)
    if (f.Recorded[i] == code) return 0;
  if (f.RecordedCount >= kMaxRecordedFaults) {
    LogFormat("Recorded fault list full (%d): fault %d dropped", f.RecordedCount, code);
    return -1;
  }
  f.Recorded[f.RecordedCount++] = code;
  LogFormat("Simulator fault recorded: %s (%d)", text ? text : "", code);
  return 1;
}

int DetectSimFailures(int argument, int* codes, int max) {
  int found = 0;
  // the monitor's own struck failure is not adopted again through its key event
  const bool adopt = !(F().StrikeKind != 0 && FailureActive);
  auto take = [&](int code, const char* text) {
    // Writes at most max codes but keeps counting, so the result can exceed what was stored. A
    // null codes only counts.
    if (codes && found < max) codes[found] = code;
    found++;
    if (adopt) RecordFaultOnce(code, text);
  };
  for (const SimFault& s : kSimFaults)
    if (AvarInt(s.Variable) != 0) take(s.Code, s.Text);
  const int engines = GetEngineCount();
  for (int e = 1; e <= engines && e <= 4; ++e) {
    if (EngineFailedInSim(e) == 1) {
      // The longest text, "Engine 4 failed before take-off", is 31 characters and fills this
      // buffer exactly with its terminator. A longer wording or a two-digit engine would be cut.
      char text[32];
      std::snprintf(text, sizeof text, "Engine %d failed%s", e, argument == 1 ? " before take-off" : "");
      take(700 + e, text);
    }
  }
  return found;
}

void PlayFailureSound(int kind) {
  static const char* const kSounds[4] = {"", "engfail.wav", "elecshort.wav", "pressloss.wav"};
  // Entry 0 of the table is only a filler so that the kinds can index it from 1.
  if (kind < 1 || kind > 3) return;
  PAS(kSounds[kind], "", 0);
}

void CheckEngineFlameout(int engine, int restartPasses) {
  if (engine < 1) return;
  FailEngineBy(kStrikePrecipitation, engine);  // the list entry 5700 + engine
  if (restartPasses > 0) {
    // The restart is armed after the engine has failed, as Restart sends its event only if the
    // simulator still shows the failure.
    const int seconds = ArmEngineRestart(engine, restartPasses);
    LogFormat("Engine %d will be allowed to restart in %d seconds.", engine, seconds);
  }
  PlayFO("HAZICE", "", 0, 0);
  SayEngineLost();
}

int ApplyCollisionDamage(int consequence) {
  if (consequence < 1) return 0;
  // Consequence 1 gives no hit or one, 2 and above give one or two. The same kind can be drawn
  // twice.
  int hits = consequence >= 2 ? 1 + RandomBelow(2) : RandomBelow(2);
  int done = 0;
  const int engines = EngineCount();
  while (hits-- > 0) {
    const int kind = RandomBelow(7);
    const int engine = RandomBelow(engines) + 1;
    int code = 0;
    switch (kind) {
      case 0: code = 800 + engine; ApplySimAction(800, engine, 0); break;
      case 1: code = 700 + engine; ApplySimAction(700, engine, 0); break;
      case 2: code = 301; ApplySimAction(301, 0, 0); break;
      case 3: code = 303; ApplySimAction(303, 0, 0); break;
      case 4: code = 0; break;  // the hull: the damage mark only
      case 5: code = 313; F().ControlFailed[0] = 1; break;
      default: code = 315; F().ControlFailed[2] = 1; break;
    }
    // Goes into the fault list without MarkStruck, so the planned failure and its strike state are
    // untouched and it can still come later.
    if (code) Append(kStrikePlanned, code);
    // Keeps the code of the first hit only; a hull hit, which has no code, is stored as 1.
    if (F().DamageCode == 0) F().DamageCode = code ? code : 1;
    LogFormat("Collision damage: %d (consequence %d)", code, consequence);
    F().DamageMark = 1;
    done = 1;
  }
  if (done) FailureActive = 1;
  // Returns 0 when consequence 1 drew no hit, and FailureActive then stays as it was.
  return done;
}

void ReportFault(int code) {
  if (CurrentDeliverable == Deliverable::Vcom) {
    PAS("alert.wav", "", 0);
    return;
  }
  // The table is searched without the engine or tank number: 702 looks up 700 and 403 looks up
  // 400, while 312 is used as it is. A code with no row is reported with an empty name.
  const int row = FailureRowOf(FailureFamily(code) >= 400 ? code / 100 * 100 : code);
  const char* name = row >= 0 ? FailureTable[static_cast<std::size_t>(row)].Name : "";
  PostDispatchMessage(0, "OPERATIONS REPORT A FAULT", name, "", 0, 9999, 1);
}

void ReportControlFailure(int code) {
  if (CurrentDeliverable == Deliverable::Vcom) {
    PAS("alert.wav", "", 0);
    return;
  }
  static const char* const kControls[3] = {"AILERONS", "RUDDER", "ELEVATORS"};
  // A code outside 313 to 315 falls back to the first name, which keeps the index inside the
  // table.
  const int k = code >= 313 && code <= 315 ? code - 313 : 0;
  char line[48];
  std::snprintf(line, sizeof line, "FLIGHT CONTROL: %s", kControls[k]);
  PostDispatchMessage(0, "OPERATIONS REPORT A FAULT", line, "CHECK CONTROLS ON THE GROUND", 0, 9999, 1);
}

void CheckSpeedDamage() {
  // Can be called again and again while the damage lasts, because RecordFaultOnce drops a repeated
  // code.
  if (AvarInt("(A:GEAR DAMAGE BY SPEED,bool)") != 0) RecordFaultOnce(101, "Gear damaged by speed");
  if (AvarInt("(A:FLAP DAMAGE BY SPEED,bool)") != 0) RecordFaultOnce(102, "Flaps damaged by speed");
}

void RequestInspection(int level, int phase) {
  FailurePlanRec& f = F();
  // The level only rises, but the phase is that of the latest request: level 3 followed by a
  // request for level 2 in phase 4 leaves level 3, phase 4.
  if (level > f.InspectionLevel) f.InspectionLevel = level;
  f.InspectionPhase = phase;
  LogFormat("Inspection requested: level %d phase %d", level, phase);
}

void RefreshInspectionPhase() {
  // On the ground the phase is 3 from stage 5 on and 1 before it; in the air it is 2.
  const int phase = FlightSensors.onGround ? (MonitorStage >= 5 ? 3 : 1) : 2;
  if (ReactionWatch.InspectionLevel > 0) RequestInspection(ReactionWatch.InspectionLevel, phase);
}

// The option only masks the answer. The level is still collected while it is off and counts as
// soon as it is turned on.
int InspectionRequired() { return OptionSettings.ENFORCE_INSPECTIONS != 0 && F().InspectionLevel > 0 ? 1 : 0; }

}  // namespace vt
