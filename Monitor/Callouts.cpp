// Call-outs and the go-around watch (Callouts.h).
#include "Monitor/Callouts.h"

#include "Cabin/CrewSpeech.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/AirPhases.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirportSuitability.h"

namespace vt {

// Turns the shared flight sensors into spoken calls and the landing-phase state ALP. GpwsCallouts
// speaks heights on the way down, ApproachWatch moves ALP and confirms go-arounds, and
// TakeoffCallouts speaks speeds on the take-off run and the rollout. All three keep their memory
// in CalloutState between updates. ApproachWatch must run on the ground before departure, because
// it stores the radio height that the lower GPWS calls add to their limits. SetFCA must follow a
// change of aircraft, since go-arounds are looked for only below FCA.
CalloutStateRec CalloutState;
int FCA = 1000;
int GCA = 1000;

namespace {

// Counted in airborne updates of ApproachWatch. The 300 feet below serve both to open this window
// and to confirm the go-around when it ends.
constexpr int kGoAroundWindow = 810;
constexpr int kGoAroundClimb = 300;
constexpr int kGoAroundRate = 50;

struct GpwsCall {
  const char* Name;
  const char* Sound;
  int Below;
  int RearmAbove;
  bool AboveGround;  // measured above the ground radio height, compared as doubles
};
// Each rearm height lies above its call height, so small height changes around a limit can't
// repeat a call. The row index is also the index into GpwsSaid. Rows run from high to low, which
// is the order of the calls when several fall due in one update.
constexpr GpwsCall kGpws[kGpwsCalls] = {
    {"GPWS2500", "GPWS2500.wav", 2500, 3000, false}, {"GPWS1000", "GPWS1000.wav", 1000, 1200, false},
    {"GPWS500", "GPWS500.wav", 500, 550, false},     {"GPWS400", "GPWS400.wav", 400, 450, false},
    {"GPWS300", "GPWS300.wav", 300, 350, false},     {"GPWS200", "GPWS200.wav", 200, 250, false},
    {"GPWS100", "GPWS100.wav", 100, 150, true},      {"GPWS50", "GPWS50.wav", 50, 80, true},
    {"GPWS40", "GPWS40.wav", 40, 60, true},          {"GPWS30", "GPWS30.wav", 30, 50, true},
    {"GPWS20", "GPWS20.wav", 20, 40, true},          {"GPWS10", "GPWS10.wav", 10, 20, true},
};

bool Discovery() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

// Callers may ask for the same state on every update, as only a real change is stored and logged.
void SetAlp(int state) {
  if (ALP == state) return;
  ALP = state;
  if (!OptionSettings.DISABLE_LOG_STAGE) LogFormat("ALP: %d", ALP);
}

int GearPosition() { return AvarInt("(A:GEAR HANDLE POSITION,bool)"); }

}  // namespace

// A size class outside 0 to 4 keeps the FCA already set, and GCA is still derived from it. Class 4
// gives 2000 and 1700.
void SetFCA() {
  switch (AircraftConfig.VOLUMECLASS) {
    case 0: case 1: FCA = 1200; break;
    case 2: case 3: FCA = 1700; break;
    case 4: FCA = 2000; break;
    default: break;
  }
  GCA = FCA - 300;
  LogFormat("FCA: %d, GCA: %d", FCA, GCA);
}

// ---- GPWS ------------------------------------------------------------------------------------------

void GpwsCallouts() {
  if (!ProfileSettings.EnableGpws || AircraftConfig.GPWS == 1 || AircraftConfig.NOGPWS == 1) return;
  if (AirPhase != 2 && AirPhase != 3) return;
  CalloutStateRec& c = CalloutState;
  const int agl = FlightSensors.agl;
  for (int i = 0; i < kGpwsCalls; ++i) {
    const GpwsCall& g = kGpws[i];
    const double base = g.AboveGround ? c.GroundRadioHeight : 0.0;
    // The lower calls are corrected for the radio height read while standing. With 8 feet stored,
    // the 50-foot call comes below 58 feet and rearms above 88.
    const bool below = g.AboveGround ? static_cast<double>(agl) < g.Below + base : agl < g.Below;
    const bool rearm = g.AboveGround ? static_cast<double>(agl) > g.RearmAbove + base : agl > g.RearmAbove;
    if (FlightSensors.verticalSpeed < 0 && !c.GpwsSaid[i] && below) {
      if (!FlightSensors.onGround) PAS(g.Sound, "", 0);
      if (OptionSettings.ENABLE_DISCOVERY_LOGGING == 2) LogMessage(g.Name);
      // Marked as said even on the ground, where no sound is played, so the call can't come late
      // after a bounce.
      c.GpwsSaid[i] = 1;
    }
    if (c.GpwsSaid[i] && rearm) c.GpwsSaid[i] = 0;
  }
}

// ---- the approach and go-around watch -------------------------------------------------------------

void ApproachWatch() {
  CalloutStateRec& c = CalloutState;
  const FlightSensorsRec& s = FlightSensors;
  if (!s.onGround) {
    // State 4, a confirmed go-around, is left alone here and ends further down or on the ground.
    if (ALP == 0 || ALP == 2 || ALP == 3) SetAlp(1);
    if (s.agl > c.PeakAgl) c.PeakAgl = s.agl;
    if (++c.Updates >= kUpdatesPerSecond || c.ClimbSample < 0) {
      if (c.ClimbSample >= 0) c.ClimbFigure = (s.altitude - c.ClimbSample) * 120;
      c.ClimbSample = s.altitude;
      c.Updates = 0;
    }
    if (AirPhase == 3 && s.agl < c.Gma) c.Gma = s.agl;
    // LandingArmed must have caught up with the go-arounds counted so far: after the first one, a
    // value of 0 blocks the watch.
    const bool watch = !IsRotorcraft() && LandingArmed >= StageTransition.goArounds && AirPhase == 3 && s.agl < FCA &&
                       s.verticalSpeed > kGoAroundRate && !AirPhaseWatch.Diverting;
    // With an approach low of 400 feet, the window opens above 700 feet AGL if that is still below
    // FCA.
    if (watch && c.Gma < c.PeakAgl && s.agl > c.Gma + kGoAroundClimb && ALP != 3 && c.Window == 0) {
      c.Window = kGoAroundWindow;
      c.WindowAltitude = s.altitude;
      LogFormat("Go-Around Contemplated.  ALT = %d, AGL = %d, FCA = %d, VS = %d, GMX = %d, GMA = %d, G = %d", s.altitude,
                s.agl, FCA, s.verticalSpeed, c.Gmx, c.Gma, GearPosition());
    }
    // An open window runs on even if the watch conditions lapse. Only the altitude at its last
    // update counts: opened at 1500 feet, it needs more than 1800. Otherwise it closes without a
    // count and another may open.
    if (c.Window > 0 && --c.Window == 0 && s.altitude > c.WindowAltitude + kGoAroundClimb) {
      StageTransition.goArounds++;
      CurrentRecord.Rec.GoArounds = static_cast<uint8_t>(StageTransition.goArounds);
      SetAlp(4);
      c.Gmx = s.agl;
      // Lifting the low point to the flight's peak stops the confirmed climb from being measured
      // against the old approach low.
      c.Gma = c.PeakAgl;
      if (Discovery())
        LogFormat("Go-Around Verified.  AGL = %d, FCA = %d, VS = %d, GMX = %d, GMA = %d, GA = %d, G = %d", s.agl, FCA,
                  s.verticalSpeed, c.Gmx, c.Gma, StageTransition.goArounds, GearPosition());
    }
    if (ALP == 4) {
      if (s.agl < c.Gma - kGoAroundClimb && s.verticalSpeed < -kGoAroundRate) {
        SetAlp(1);
        c.Gma = s.agl;
        if (Discovery())
          LogFormat("Go-Around flags reset.  AGL = %d, FCA = %d, VS = %d, GMX = %d, GMA = %d, G = %d", s.agl, FCA,
                    s.verticalSpeed, c.Gmx, c.Gma, GearPosition());
      } else if (s.verticalSpeed > kGoAroundRate) {
        c.Gmx = s.agl;
      }
    }
    return;
  }
  // Touching the ground cancels a window that is still counting.
  c.Window = 0;
  if (MonitorStage < 3) c.GroundRadioHeight = s.agl;  // the radio height at the gate
  if (ALP == 1 || ALP == 2 || ALP == 4 || ALP == 0) SetAlp(s.groundSpeed >= 20 ? 2 : 3);
  else if (ALP == 3 && s.groundSpeed >= 20) SetAlp(2);
  const double throttle = AvarReal("(A:GENERAL ENG THROTTLE LEVER POSITION:1,percent)");
  if (throttle < 40 && ALP != 2 && s.groundSpeed > FlightMarks.MaxTaxiSpeed)
    FlightMarks.MaxTaxiSpeed = static_cast<int>(s.groundSpeed);
}

// ---- take-off and rollout calls ----------------------------------------------------------------------

void ClearTakeoffCallouts() {
  // The speeds and the last logged weight are kept; only the flags of calls already made are
  // cleared.
  CalloutStateRec& c = CalloutState;
  c.Said80 = c.SaidV1 = c.SaidVR = c.SaidV2 = c.TakeoffDone = 0;
  c.Rollout80 = c.Rollout60 = 0;
  for (int& said : c.GpwsSaid) said = 0;
}

int GearCheckWarning(int heightFeet) {
  const FlightSensorsRec& s = FlightSensors;
  if (s.onGround || FlightStage != 4 || AirPhase != 3 || s.agl >= heightFeet) return 0;
  if (AircraftConfig.RETRACTGEAR != 1 || AvarInt("(A:IS GEAR RETRACTABLE,bool)") == 0) return 0;
  return GetGearPosition() ? 0 : 1;
}

void ArmLandingCallouts() {
  CalloutState.Rollout80 = CalloutState.Rollout60 = 0;
}

void TakeoffCallouts() {
  CalloutStateRec& c = CalloutState;
  if (!FirstOfficerAboard || IsRotorcraft() || MonitorStage < 3 || MonitorStage > 5) return;
  // A speed that reads 0 doesn't wipe out the last valid one.
  if (GetV1() >= 1) c.V1 = GetV1();
  if (GetVR() >= 1) c.VR = GetVR();
  if (GetV2() >= 1) c.V2 = GetV2();
  if (GetVRef() >= 1) c.VRef = GetVRef();
  if (c.V1 < 1 && c.VR < 1) return;  // no valid speeds
  const int weight = GetTotalWeight();
  if (weight != c.LastWeight) {
    c.LastWeight = weight;
    LogFormat("Wgt=%d, CW=%d, Flap=%d, V1=%d, V2=%d, VR=%d, VRef=%d, Call=%d, VSLF=%d, FSTU=%d", weight, weight,
              GetFlapsHandle(), c.V1, c.V2, c.VR, c.VRef, 80, 0, 0);
  }
  const double ias = FlightSensors.indicatedAirspeed;
  if (MonitorStage == 3 && !OptionSettings.DISABLE_FO_TAKEOFF && !c.TakeoffDone) {
    if (!c.Said80 && ias >= 80) {
      PlayFO("SPD80C", "", 0, 0);
      c.Said80 = 1;
      // Without a V1 the sequence ends here, even if VR is known, because the rotate call waits
      // for the V1 call.
      if (c.V1 < 1) c.TakeoffDone = 1;
    }
    // Called 3 knots early: a V1 of 140 is spoken from 137. It also waits for the 80-knot call, so
    // a lower V1 comes in that same update.
    if (c.Said80 && !c.SaidV1 && c.V1 >= 1 && ias >= c.V1 - 3) {
      c.SaidV1 = 1;
      // Equal speeds get one combined call, and marking VR as said lets the V2 call follow.
      if (c.V1 == c.VR) {
        PlayFO("SPDV1R", "", 0, 0);
        c.SaidVR = 1;
      } else {
        PlayFO("SPDV1C", "", 0, 0);
      }
      if (c.VR < 1) c.TakeoffDone = 1;
    }
    if (c.SaidV1 && !c.SaidVR && ias >= c.VR) {
      PlayFO("SPDVRC", "", 0, 0);
      c.SaidVR = 1;
      if (c.V2 < 1) c.TakeoffDone = 1;
    }
    if (c.SaidVR && !c.SaidV2 && c.V2 >= 1 && ias > c.V2) {
      PlayFO("SPDV2C", "", 0, 0);
      c.SaidV2 = 1;
      c.TakeoffDone = 1;
    }
  }
  const int type = AircraftConfig.SimEngineType;
  if (FlightSensors.onGround && (MonitorStage == 4 || MonitorStage == 5) && (type == 1 || type == 5) &&
      !OptionSettings.DISABLE_FO_ROLLOUT) {
    // Both calls can come in one update if the speed is already 60 or less when the rollout is
    // first seen.
    if (!c.Rollout80 && ias <= 80) {
      PlayFO("SPD80C", "", 0, 0);
      c.Rollout80 = 1;
    }
    if (!c.Rollout60 && ias <= 60) {
      PlayFO(AvarReal("(A:TURB ENG REVERSE NOZZLE PERCENT:1,percent)") > 25 ? "SPD60R" : "SPD60C", "", 0, 0);
      c.Rollout60 = 1;
    }
  }
}

void ResetCalloutsState() {
  CalloutState = CalloutStateRec{};
  // Both heights stay at 1000 until SetFCA runs again.
  FCA = GCA = 1000;
  ALP = 0;
  LandingArmed = 0;
}

}  // namespace vt
