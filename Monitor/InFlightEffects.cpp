// In-flight effects and cabin reactions (InFlightEffects.h).
#include "Monitor/InFlightEffects.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Exits.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "Monitor/SlowCycle.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/VariableAccess.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Turns simulator readings into turbulence levels, control failures, jams and cabin sounds, with
// its counters kept in EffectsState. InFlightEffects ends with SampleG, which sets
// TurbulenceLevel; CabinChimesAndHazards reads that level to build up the risk of flying without
// ignition. Failures go through FailurePlan and FailureActive, which the steps here share with the
// rest of the monitor. Periods are counted in calls, not in seconds, so calling a step more or
// less often changes each delay and threshold in it.
EffectsStateRec EffectsState;

namespace {

constexpr uint32_t kCentreAilerons = 65686;
constexpr uint32_t kElevatorSet = 65694;
constexpr uint32_t kAileronSet = 65695;
// The three periods count SampleG calls and nest: 36 / 3 gives 12 samples in a window, and 180 /
// 36 gives 5 windows in a level period.
constexpr int kSamplePeriod = 3;
constexpr int kWindowPeriod = 36;
constexpr int kLevelPeriod = 180;
constexpr int kChimeGesture = 109;

// DampGForce's tables by level 0..3.
constexpr double kDampFactor[4] = {0.2, 0.3, 0.4, 0.5};
constexpr int32_t kGLimits[3][2][4] = {
    {{799, 1200, 1200, 2000}, {24000, 21000, 19000, 17000}},  // x 10000: lower, upper
    {{550, 700, 700, 1700}, {29000, 25000, 22000, 20000}},
    {{300, 550, 750, 900}, {32000, 29000, 26000, 23000}},
};

EffectsStateRec& E() { return EffectsState; }

// The signed step keeps a negative deflection intact in the unsigned event value: -512 is sent as
// 4294966784.
uint32_t KeyValue(int v) { return static_cast<uint32_t>(static_cast<int32_t>(v)); }

// ---- G samples and the turbulence level ---------------------------------------------------------

void SampleG() {
  EffectsStateRec& e = E();
  // On the ground each running measurement restarts, so landing bumps do not count as turbulence.
  // Highest is left alone and keeps the peak level of the flight.
  if (FlightSensors.onGround) {
    e.GLow = e.GHigh = 1.0;
    e.Bumps = e.SampleTicks = e.WindowTicks = e.PeriodTicks = 0;
    e.TurbulenceLevel = e.Measured = e.Hold = e.Duration = 0;
    return;
  }
  const bool turbulenceOption = OptionSettings.TURBULENCE != 0;
  if (++e.SampleTicks >= kSamplePeriod) {
    e.SampleTicks = 0;
    double g = 1.0;
    if (!OptionSettings.DISABLE_GFORCE) {
      // GFORCE carries the load times 10000, so 12500 is 1.25. A value of 0 is taken as no
      // reading, and the simulator variable is asked instead. With DISABLE_GFORCE set, g stays 1.0
      // and no bumps arise.
      g = AircraftSignals.GFORCE != 0 ? AircraftSignals.GFORCE / 10000.0 : AvarReal("(A:G FORCE,Gforce)");
      if (turbulenceOption) g = DampGForce(g);
    }
    if (g < 1.0) {
      if (g < e.GLow) e.GLow = g;
    } else if (g > e.GHigh) {
      e.GHigh = g;
    }
  }
  if (++e.WindowTicks >= kWindowPeriod) {
    e.WindowTicks = 0;
    static const double kWith[4][2] = {{1.1, 0.9}, {1.2, 0.8}, {1.3, 0.7}, {1.4, 0.6}};
    static const double kWithout[4][2] = {{1.03, 0.97}, {1.09, 0.91}, {1.14, 0.86}, {1.2, 0.81}};
    const double(*pairs)[2] = turbulenceOption ? kWith : kWithout;
    // A window adds one bump for each pair whose two limits were both passed, so a one-sided pull
    // such as a steady turn adds none. With the turbulence option, a high of 1.25 and a low of
    // 0.75 pass the first two pairs and add 2.
    for (int i = 0; i < 4; ++i)
      if (e.GHigh > pairs[i][0] && e.GLow < pairs[i][1]) e.Bumps++;
    e.GLow = e.GHigh = 1.0;
  }
  // Stands after the window step because both fall due on the same call: on call 180 the fifth
  // window must be counted before the bumps are rated and cleared.
  if (++e.PeriodTicks >= kLevelPeriod) {
    e.PeriodTicks = 0;
    e.Measured = TurbulenceLevelOf(e.Bumps);
    e.Bumps = 0;
    // The level rises at once but falls slowly. Each lower period adds 5 to Hold, and the
    // thirteenth brings it to 65, past 60, which lowers the level by one, or from 2 straight to 0
    // when nothing was measured.
    if (e.Measured > e.TurbulenceLevel) {
      e.TurbulenceLevel = e.Measured;
      e.Hold = e.Duration = 0;
    } else if (e.Measured == e.TurbulenceLevel) {
      e.Duration += 5;
    } else {
      e.Hold += 5;
      if (e.Hold > 60) {
        e.TurbulenceLevel -= e.TurbulenceLevel == 2 && e.Measured == 0 ? 2 : 1;
        if (e.TurbulenceLevel < 0) e.TurbulenceLevel = 0;
        e.Hold = 0;
      }
    }
    if (e.TurbulenceLevel > e.Highest) e.Highest = e.TurbulenceLevel;
  }
}

// ---- failures set in the simulator -----------------------------------------------------------------

int EngineBurns(int engine) {
  char name[48];
  std::snprintf(name, sizeof name, "(A:GENERAL ENG COMBUSTION:%d,bool)", engine);
  return AvarInt(name);
}

void SimulatorFailures() {
  FailurePlanRec& f = FailurePlan;
  if (f.StrikeKind != 0 && FailureActive) return;  // the monitor's own failure is not adopted again
  int codes[16];
  const int arg = MonitorStage < 4 || (FlightSensors.onGround && FlightSensors.groundSpeed < 5) ? 1 : 0;
  const int found = DetectSimFailures(arg, codes, 16);
  // Takes the first code found, and only while none is held, so further failures do not replace
  // the one being followed.
  if (found > 0 && f.SimFailure == 0) {
    f.SimFailure = codes[0];
    FailureActive = 1;
  }
  if (f.SimFailure >= 700 && f.SimFailure <= 704 && ActiveFrozenCount == 0) {
    const int engines = GetEngineCount();
    // An engine count of 0 must not count as all engines running, or the failure would be dropped
    // without proof.
    bool all = engines > 0;
    for (int n = 1; n <= engines && n <= 4; ++n)
      if (!EngineBurns(n)) all = false;
    if (all) {
      f.SimFailure = 0;
      if (f.StrikeKind == 0) FailureActive = 0;
    }
  }
}

// ---- the flight-control check on the ground ----------------------------------------------------------

void ControlCheck() {
  FailurePlanRec& f = FailurePlan;
  EffectsStateRec& e = E();
  if (!FlightSensors.onGround || f.AFF < 313 || f.AFF > 315) return;
  const double aileron = AvarReal("(A:AILERON POSITION,position)") * 100.0;
  const double elevator = AvarReal("(A:ELEVATOR POSITION,position)") * 100.0;
  // The marks last over several calls, so the stops may be reached one after the other. Each needs
  // more than 95 percent of the travel, and both directions of the failed axis are required.
  if (aileron > 95) e.Tested[0] = 1;
  if (aileron < -95) e.Tested[1] = 1;
  if (elevator > 95) e.Tested[2] = 1;
  if (elevator < -95) e.Tested[3] = 1;
  bool cleared = false;
  switch (f.AFF) {
    case 313: cleared = e.Tested[0] && e.Tested[1]; break;
    case 314: cleared = true; break;  // the rudder directions count as tested
    default: cleared = e.Tested[2] && e.Tested[3]; break;
  }
  if (!cleared) return;
  for (int& t : e.Tested) t = 0;
  // 313, 314 and 315 become entries 0, 1 and 2; the range check at the top keeps the index valid.
  // Clearing the entry stops HoldControls from centring that control.
  f.ControlFailed[f.AFF - 313] = 0;
  f.AFF = 0;
  f.StrikeKind = 0;
  FailureActive = 0;
  LogMessage("Possible Flight Control Failure Cleared by the Captain's Testing of the Controls!");
}

// ---- held controls and ice ---------------------------------------------------------------------------

void HoldControls() {
  FailurePlanRec& f = FailurePlan;
  ReactionWatch.ControlFailureApplied = 0;
  if (f.ControlFailed[0]) {
    SendKeyEvent(kCentreAilerons, 0);
    ReactionWatch.ControlFailureApplied = 1;
  }
  if (f.ControlFailed[2]) {
    SendKeyEvent(kElevatorSet, 0);
    ReactionWatch.ControlFailureApplied = 1;
  }
  const int level = E().ControlIceLevel;
  // 0 means no ice, and the four valid levels index the tables below as 0 to 3.
  if (level < 1 || level > 4) return;
  static const int kAllowed[4] = {50, 25, 12, 2};
  static const int kPush[4] = {8192, 4096, 2048, 512};
  const double elevator = AvarReal("(A:ELEVATOR POSITION,position)") * 100.0;
  const double aileron = AvarReal("(A:AILERON POSITION,position)") * 100.0;
  // The push goes against the present deflection. At level 3, an elevator at 20 percent is beyond
  // the allowed 12, so -2048 is sent; at 10 percent the control is left alone.
  if (std::fabs(elevator) > kAllowed[level - 1])
    SendKeyEvent(kElevatorSet, KeyValue(elevator > 0 ? -kPush[level - 1] : kPush[level - 1]));
  if (std::fabs(aileron) > kAllowed[level - 1])
    SendKeyEvent(kAileronSet, KeyValue(aileron > 0 ? -kPush[level - 1] : kPush[level - 1]));
}

// ---- passenger reactions ------------------------------------------------------------------------------

void PassengerReactions() {
  EffectsStateRec& e = E();
  const int pax = CurrentFlight.Passengers;
  if (!OptionSettings.AtpActive || pax <= 0) return;
  // While quiet lasts, waiting reactions do not count up either, so they follow afterwards instead
  // of being lost.
  if (e.Quiet > 0) {
    e.Quiet--;
    return;
  }
  // A counter of 0 is idle, and one set to 1 starts the delay: the gasp then plays on the fifth
  // call, a yelp on the fourth and a scream on the third. All three can count in one call, but a
  // reaction that plays keeps those after it from counting, so sounds do not overlap.
  if (e.Gasp && ++e.Gasp > 5) {
    PAS(pax >= 25 ? "gasps.wav" : "gasp.wav", "", 0);
    e.Gasp = 0;
    e.Fright += 1;
    e.Quiet = 810;
  } else if (e.Yelp && ++e.Yelp > 4) {
    PAS(pax >= 25 ? "yelps.wav" : "yelp.wav", "", 0);
    e.Yelp = 0;
    e.Fright += 2;
    e.Quiet = 1620;
  } else if (e.Scream && ++e.Scream > 3) {
    const char* file = pax < 10 ? (RandomBelow(10) < 8 ? "screamf.wav" : "screamm.wav")
                       : pax >= 30 ? "screamh.wav"
                                   : "screaml.wav";
    PAS(file, "", 0);
    e.Scream = 0;
    e.Fright += 4;
    e.Quiet = 3240;
  }
}

// ---- hazards -------------------------------------------------------------------------------------------

void FailEngineInFlight(int engine, const char* line) {
  // engine n fails through the simulator's toggle and may restart after 10 .. 14 slow passes
  SendKeyEvent(66312 + static_cast<uint32_t>(engine), 0);
  const int seconds = ArmEngineRestart(engine, 10 + RandomBelow(5));
  LogFormat("Engine %d will be allowed to restart in %d seconds.", engine, seconds);
  PlayFO(AircraftConfig.SimEngineType == 1 ? "ENGTRB" : "ENGPRP", "", 0, 0);
  if (line) LogMessage(line);
}

void TurbulenceWithoutIgnition() {
  EffectsStateRec& e = E();
  const int k = OptionSettings.ENABLE_ENGINE_FAILURE_IN_CAT;
  const int type = AircraftConfig.SimEngineType;
  if (FlightSensors.onGround || OptionSettings.NOHAZARDS || k <= 0 || (type != 1 && type != 5)) return;
  const int level = e.TurbulenceLevel;
  // Exposure builds up in level 2 and above and drains with ignition on or in calm air; level 1
  // without ignition leaves it unchanged. At level 3 it grows by 25 a call, so with k at 1 the
  // first warning comes on call 173 and the second on call 303.
  if (GetIgnition()) {
    e.Exposure -= 10;
  } else if (level >= 2) {
    e.Exposure += 10;
    if (level >= 3) e.Exposure += 15;
    if (level >= 4) e.Exposure += 40;
  } else if (level == 0) {
    e.Exposure -= 10;
  }
  if (e.Exposure < 0) e.Exposure = 0;
  if (e.Exposure > 4320 * k && e.ExposureStage < 1) {
    e.ExposureStage = 1;
    PlayFO("TRBIGN", "", 0, 0);
    LogFormat("TIC1 METAR: %s", MetarText);
  }
  if (e.Exposure > 7560 * k && e.ExposureStage < 2) {
    e.ExposureStage = 2;
    PlayFO("TRBIGN", "", 0, 0);
    LogFormat("TIC2 METAR: %s", MetarText);
  }
  // Past the limit, each call draws again until a draw below 2 comes up. TurbulenceEngineDone is
  // set before the engine count is checked, so the single-engine message appears once as well.
  if (e.Exposure <= 10800 * k || e.TurbulenceEngineDone || RandomBelow(100) >= 2) return;
  e.TurbulenceEngineDone = 1;
  const int engines = GetEngineCount();
  if (engines > 1 || OptionSettings.SINGLE_ENGINE_PRECIP_FAIL) {
    LogMessage("Engine failure due to no ignition in excessive turbulence.");
    // n counts from 0 while engines count from 1: n = 1 gives code 702 and fails engine 2. An
    // engine count of 0 still gives a valid bound of 1.
    const int n = RandomBelow(engines < 1 ? 1 : engines);
    const int code = 701 + n;
    FailurePlan.AFF = code;
    FailurePlan.Minute = MinutesSinceOut;
    FailurePlan.StrikeKind = kStrikePrecipitation;
    FailureActive = 1;
    AppendFault(kStrikePrecipitation * 1000 + code);
    FailEngineInFlight(n + 1, nullptr);
  } else {
    LogMessage("Engine failure of this single-engine aircraft should have occurred due to no ignition in excessive "
               "turbulence.");
  }
}

// Scales a position of -1 to 1 to the range of the axis events and drops the fraction: 0.5 becomes
// 8191.
void SendPosition(uint32_t event, double position) { SendKeyEvent(event, KeyValue(static_cast<int>(position * 16383))); }

void EndJam() {
  EffectsStateRec& e = E();
  SendPosition(kAileronSet, e.Remembered[0]);
  SendPosition(kElevatorSet, e.Remembered[1]);
  e.JamBits = 0;
  // The event is a toggle, so it is sent only while engine 1 is still failed; after a restart in
  // the meantime it would fail the engine anew.
  if ((e.StormFailBits & 1) && AvarInt("(A:GENERAL ENG FAILED:1,bool)") == 1) SendKeyEvent(66313, 0);
  if (e.StormFailBits & 2) SendKeyEvent(66306, 0);
  e.StormFailBits = 0;
}

void Thunderstorms() {
  EffectsStateRec& e = E();
  // Runs ahead of the ground and storm checks so that a jam also ends after landing or leaving the
  // cloud. With JamLeft at 15, the deflection is sent again on 14 calls and the fifteenth ends the
  // jam.
  if (e.JamBits) {
    if (--e.JamLeft > 0)
      SendKeyEvent(static_cast<uint32_t>(e.JamEvent), KeyValue(e.JamDeflection));
    else
      EndJam();
  }
  if (FlightSensors.onGround || !ProfileSettings.HazardCb) return;
  e.InStorm = AvarInt("(A:AMBIENT PRECIP STATE,enum)") == 4 && AvarInt("(A:AMBIENT IN CLOUD,bool)") == 1 &&
              AvarReal("(A:SEA LEVEL PRESSURE,millibars)") < 993;
  // Leaving the storm clears the count and both tries, so the next storm starts afresh.
  if (!e.InStorm) {
    e.StormCount = 0;
    e.StormEngineTried = e.StormElectricTried = 0;
    return;
  }
  const double wind = AvarReal("(A:AIRCRAFT WIND Y,knots)");
  const int bank = std::abs(FlightSensors.bank);
  // A steeper bank needs a stronger vertical wind: 9 knots below 10 degrees, but 30 / 10 + 11 = 14
  // knots at 30 degrees.
  const double limit = bank < 10 ? 9 : bank / 10.0 + 11;
  if (std::fabs(wind) <= limit) return;
  e.StormCount++;
  const int pressure = static_cast<int>(AvarReal("(A:SEA LEVEL PRESSURE,millibars)"));
  if (!e.JamBits && RandomBelow(100) < 9) {
    const bool elevators = RandomBelow(2) == 0;
    const int ticks = 15 + RandomBelow(36);
    int deflection = 4096 + RandomBelow(8192);
    if (RandomBelow(2)) deflection = -deflection;
    // Both positions are read before the jam event goes out; read later, EndJam could restore the
    // jammed deflection.
    e.Remembered[0] = AvarReal("(A:AILERON POSITION,position)");
    e.Remembered[1] = AvarReal("(A:ELEVATOR POSITION,position)");
    e.JamBits = elevators ? 2 : 1;
    e.JamLeft = ticks;
    e.JamDeflection = deflection;
    e.JamEvent = static_cast<int32_t>(elevators ? kElevatorSet : kAileronSet);
    SendKeyEvent(static_cast<uint32_t>(e.JamEvent), KeyValue(deflection));
    const bool bang = RandomBelow(10) == 0;
    if (bang) SendKeyEvent(65791, 0);
    LogFormat("%s jam for %d ticks due to thunderstorm turbulence%s p=%d, v=%3.1f.", elevators ? "Elevators" : "Ailerons",
              ticks, bang ? "!" : "", pressure, wind);
  }
  // StormCount holds only the calls with wind above the limit, so engine and electrical failures
  // need 100 of those, not merely 100 calls in cloud.
  if (e.StormCount < 100) return;
  if (!e.StormEngineTried && RandomBelow(100) < 5) {
    e.StormEngineTried = 1;
    // An engine already failed is left alone, as the toggle would bring it back. The bit set here
    // tells EndJam which failure to undo.
    if (AvarInt("(A:GENERAL ENG FAILED:1,bool)") == 0) {
      e.StormFailBits |= 1;
      FailEngineInFlight(1, "Engine failure due to thunderstorm turbulence");
    }
  }
  if (!e.StormElectricTried && RandomBelow(100) < 5) {
    e.StormElectricTried = 1;
    if (!e.ElectricSaid) PlayFO("SYSELE", "", 0, 0);
    e.ElectricSaid = 1;
    e.StormFailBits |= 2;
    SendKeyEvent(66306, 0);
    LogMessage("Electrical failure due to thunderstorm activity");
  }
}

void ChimeGesture() {
  EffectsStateRec& e = E();
  // Counted before the returns below, so the age of a switch-off stays right when the cabin checks
  // skip a call.
  e.Updates++;
  if (!OptionSettings.AtpActive) return;
  const bool cabin = (AttendantNumber != 0 && CurrentFlight.Passengers > 0) || OptionSettings.ENABLE_COMBI == 2;
  if (!cabin) return;
  const int sign = GetNoSmoking(0);
  if (e.LastNoSmoking == 1 && sign == 0) e.SwitchedOffAt = e.Updates;
  // The sign must go off and on again within 109 updates: switched off at update 500, it counts up
  // to 609 and no longer at 610. The gesture is used up even when neither stage below wants a
  // chime.
  if (e.LastNoSmoking == 0 && sign == 1 && e.SwitchedOffAt >= 0 && e.Updates - e.SwitchedOffAt <= kChimeGesture) {
    if (MonitorStage == 3 && CabinServiceValues.CabinSecure) MonitorRequests.takeoffChime = 1;
    if (MonitorStage == 4 && AirPhase == 3 && FlightSensors.agl < PsaHeight) MonitorRequests.landingChime = 1;
    e.SwitchedOffAt = -1;
  }
  e.LastNoSmoking = sign;
}

}  // namespace

// ---- public --------------------------------------------------------------------------------------

double DampGForce(double g) {
  if (g == 0) return 0;
  // Option values 1 to 4 become table levels 0 to 3, and anything outside is held to the nearest
  // end.
  int level = OptionSettings.TURBULENCE - 1;
  if (level < 0) level = 0;
  if (level > 3) level = 3;
  // Takes off a share of the load above 1: at level 0, 2.0 becomes 1.8, and at level 3 it becomes
  // 1.5.
  if (g > 1.2) g -= (g - 1.0) * kDampFactor[level];
  if (g < 0.8) {
    g += 0.32 * g;
    // The raised value stays just under 1, so 0.79, which would become 1.04, still counts as a low
    // reading in SampleG.
    if (g > 0.9999) g = 0.9999;
  }
  const double lower = kGLimits[0][0][level] / 10000.0;
  const double upper = kGLimits[0][1][level] / 10000.0;
  if (g < lower) g = lower;
  if (g > upper) g = upper;
  return g;
}

int TurbulenceLevelOf(int bumps) {
  if (bumps >= 21) return 4;
  if (bumps >= 10) return 3;
  if (bumps >= 6) return 2;
  return bumps >= 1 ? 1 : 0;
}

void BackgroundSound() {
  EffectsStateRec& e = E();
  const int air = OptionSettings.BACKGROUND_AIR;
  const bool unpressurised = AircraftConfig.PRESSURIZED != 1;
  // An air setting of 2 limits the sound to pressurised aircraft. The battery is asked last, only
  // when the options permit the sound.
  const bool wanted = ProfileSettings.Background != 0 && air != 0 && !(air == 2 && unpressurised) && GetBattery();
  if (!wanted) {
    if (e.BackgroundLoop) {
      SS("ss_pax");
      SS("ss_background");
      e.BackgroundLoop = 0;
    }
    return;
  }
  bool open = false;
  for (int i = 0; i < kExitSlots; ++i)
    if (ExitState[i] > 0) open = true;
  const int want = open ? 1 : 2;
  // BackgroundLoop holds what is playing: 0 nothing, 1 open exits, 2 closed cabin. Returning on no
  // change keeps the loop from restarting on each call.
  if (want == e.BackgroundLoop) return;
  // Both loops use the name ss_background, so the old one is stopped before the new one starts.
  if (e.BackgroundLoop) SS("ss_background");
  PAS(open ? "bgair.wav" : "white.wav", "ss_background", 1);
  e.BackgroundLoop = want;
}

void InFlightEffects() {
  SimulatorFailures();
  CheckSpeedDamage();
  // Comes before HoldControls, so a failure cleared by the test is no longer held in the same
  // call.
  ControlCheck();
  HoldControls();
  PassengerReactions();
  SampleG();
}

void CabinChimesAndHazards() {
  ChimeGesture();
  // Uses the level left by the last SampleG call, so its result depends on InFlightEffects running
  // as well.
  TurbulenceWithoutIgnition();
  Thunderstorms();
}

void ResetInFlightEffectsState() { EffectsState = EffectsStateRec{}; }

}  // namespace vt
