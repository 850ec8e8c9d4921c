/*
 * Estimates cabin pressure and brake heat step by step and answers, through four getters, which
 * source currently counts for each value. CabinModel leaves its result in ModelledCabinAltitude
 * and ModelledCabinRate, which the getters hand out only on a simulator of generation 9.
 * BrakeModelStep decides whether the brake model runs, then publishes the flight's highest
 * temperature for the event lines. A raw 0 in an AircraftSignals slot means that nothing was
 * delivered, so each slot is tested before its bias is taken off. The getters have side effects:
 * they change the source label, and two of them also update model state, so read the label before
 * calling the next getter.
 */
#include "Monitor/CabinBrakeModels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanCompute.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

int BrakeTemperature = 0;
double BrakeTemperatureLimit = kBrakeTemperatureLimit;
int OxygenMasksOut = 0;

CabinModelRec CabinModelState;
BrakeModelRec BrakeModel;

namespace {

// The biases keep a real zero apart from an empty slot: a cabin at sea level arrives as 1000,
// while a raw 0 means no value. Subtract the bias only after testing the slot.
constexpr int kCabinAltitudeBias = 1000;    // interface slot: feet + 1000
constexpr int kCabinRateBias = 10000;       // feet per minute + 10000
constexpr int kCabinTemperatureBias = 100;  // degrees C + 100
constexpr int kBrakeTemperatureBias = 1000; // degrees C + 1000
// MoveCabin divides the rate by 60 in whole numbers, so this cap moves the cabin at most 41 feet a
// step, and the phase-change rate of 300 moves it 5.
constexpr int kFailureRateCap = 2500;       // ft/min
constexpr int kPhaseChangeRate = 300;       // ft/min
constexpr int kWarmCabin = 18;              // degrees C
constexpr int kSubstitutedCabin = 21;
constexpr int kInopCabin = 20;

void SetLabel(const char* label) { std::snprintf(SignalSource, kSignalSourceSize, "%s", label); }

bool Fs9() { return SimulatorKind.Generation == 9; }
// Only the value 1 marks the system inoperative; other values leave it working.
bool PressurisationInop() { return AircraftConfig.Pressurized_INOP == 1; }

// The cabin target for the climb, from the planned cruise altitude.
int ClimbTarget() {
  // Without a planned cruise altitude the engine type supplies one: type 1 gets 33000 feet and so
  // a base of 8000, other types 25000 and a base of 7000. The limits are exclusive, so a cruise of
  // exactly 20000 already takes 7000. The random part keeps the target below 8100.
  int cruise = PlannedCruiseAltitude();
  if (cruise <= 0) cruise = AircraftConfig.SimEngineType == 1 ? 33000 : 25000;
  const int base = cruise < 20000 ? 6000 : cruise < 26000 ? 7000 : 8000;
  return base + RandomBelow(100);
}

// Moves the cabin altitude toward the target by rate / 60, no further than the target.
void MoveCabin(CabinModelRec& c) {
  // Limiting the step to the remaining distance stops the cabin from swinging around its target.
  // The division drops fractions: a rate of 300 gives 5 feet, and a rate below 60 gives no
  // movement.
  const int distance = std::abs(ModelledCabinAltitude - c.Target);
  const int step = std::min(ModelledCabinRate / 60, distance);
  ModelledCabinAltitude += ModelledCabinAltitude < c.Target ? step : -step;
}

// Has two regimes. During a pressurisation failure the target is the aircraft's own altitude, and
// the rate grows with the gap. Otherwise the target changes only on entering phase 1 or while
// descending in phase 3.
void DriveModel(CabinModelRec& c) {
  const int indicated = FlightSensors.indicatedAltitude;
  if (PressurisationFailureActive) {
    c.Target = indicated;
    // A third of the gap plus a random part sets the leak rate, so the cabin moves fast at first
    // and slower as it nears the aircraft's altitude. A gap of 9000 feet would give 3000 and is
    // cut to 2500.
    if (ModelledCabinAltitude != c.Target)
      ModelledCabinRate = std::min(std::abs(ModelledCabinAltitude - c.Target) / 3 + RandomBelow(50), kFailureRateCap);
  } else {
    // LastPhase only moves forward, so falling back to an earlier phase neither draws a new climb
    // target nor resets the rate.
    if (AirPhase > c.LastPhase) {
      c.LastPhase = AirPhase;
      ModelledCabinRate = kPhaseChangeRate;
      if (c.LastPhase == 1) c.Target = ClimbTarget();
    }
    // On descent the target is set 1000 feet below the cabin once the aircraft is lower than that.
    // With the cabin at 8050 and the aircraft at 7000, the target becomes 7050. The test repeats
    // each step, so the target keeps sinking ahead of the cabin.
    if (c.LastPhase == 3 && indicated < ModelledCabinAltitude - 1000 && c.Target < 8100)
      c.Target = ModelledCabinAltitude - 1000;
  }
  MoveCabin(c);
  if (PressurisationFailureActive) {
    // The model's altitude is written into the interface slot while the failure lasts, so readers
    // of the slot see the failing cabin.
    AircraftSignals.CABINALT = ModelledCabinAltitude + kCabinAltitudeBias;
    const int rate = ModelledCabinRate + kCabinRateBias;
    AircraftSignals.CABINROC = ModelledCabinAltitude > c.Target ? -rate : rate;
  } else if (AircraftSignals.CABINALT != 0) {
    // This mark stays until the reset. From the next step CabinModel copies the interface's values
    // instead of driving the model, unless a failure is active.
    c.InterfaceDelivered = 1;
  }
}

// The speed factor of the heat step by ground speed: the highest row that applies.
double SpeedFactor(double knots) {
  // Rows must stay in falling order because the first match wins. The comparison is strict: 130
  // knots gives 4.0, but exactly 120 falls through to 2.0.
  constexpr struct { double above; double factor; } kRows[] = {
      {200, 10.0}, {160, 8.0}, {120, 4.0}, {80, 2.0}, {40, 1.25}, {20, 1.1}, {10, 1.0}};
  for (const auto& r : kRows)
    if (knots > r.above) return r.factor;
  return 0.5;
}

// The weight factor of the heat step by total weight in pounds.
double WeightFactor(int pounds) {
  // Rows must stay in rising order, as the first limit above the weight wins: 100000 pounds gives
  // 1.8, and 450000 or more gives 8.0.
  constexpr struct { int below; double factor; } kRows[] = {
      {1000, 1.05}, {10000, 1.1}, {40000, 1.2}, {90000, 1.4}, {150000, 1.8},
      {250000, 2.0}, {350000, 3.0}, {450000, 4.0}};
  for (const auto& r : kRows)
    if (pounds < r.below) return r.factor;
  return 8.0;
}

// A brake's heat for its pedal position: a quarter below 0.1, else one scrub multiplier for each
// pedal threshold reached (there is none at 0.55).
double PedalHeat(double heat, double pedal) {
  // Between 0.1 and 0.15 the heat passes unchanged. A pedal at 0.30 reaches four thresholds, so a
  // scrub multiplier of 1.2 raises the heat about 2.07 times. The tiny tolerance keeps a pedal
  // value that sits on a threshold from missing it through rounding.
  if (pedal < 0.1) return heat * 0.25;
  constexpr double kThresholds[] = {0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.60,
                                    0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00};
  for (double t : kThresholds)
    if (pedal >= t - 1e-9) heat *= ProfileSettings.BrakeAddScrub;
  return heat;
}

// The brake material class (1..3) by aircraft type and class.
int BrakeClass() {
  // BrakeCoolStep uses the result minus one as an index into BrakeBleedMaterial, so each path has
  // to return 1, 2 or 3.
  const int type = AircraftConfig.SimEngineType;
  const int size = AircraftConfig.VOLUMECLASS;
  if (type == 1) return size > 2 ? 3 : 2;
  if (type == 5) return size > 1 ? 2 : 1;
  return 1;
}

// Serves two purposes: the first call lifts the unset value of -999 to the outside temperature,
// and the call after cooling takes back any overshoot below it.
void RaiseToAmbient() {
  const double ambient = FlightSensors.ambientTemperature;
  if (BrakeModel.Left < ambient) BrakeModel.Left = ambient;
  if (BrakeModel.Right < ambient) BrakeModel.Right = ambient;
}

}  // namespace

void CabinModel() {
  CabinModelRec& c = CabinModelState;
  if (!c.Initialised) {
    c.Initialised = 1;
    // Starting at the aircraft's altitude avoids a long false climb from 0 when the model begins
    // in flight or at a high airport.
    ModelledCabinAltitude = FlightSensors.indicatedAltitude;
    if (AircraftSignals.CABINALT != 0) c.InterfaceDelivered = 1;
  }
  // The order of the cases matters: an inoperative system reports 0 even on an aircraft marked as
  // pressurised, and an active failure sends a pressurised aircraft to the model even after its
  // interface has delivered values.
  if (PressurisationInop()) {
    ModelledCabinAltitude = ModelledCabinRate = 0;
  } else if (AircraftConfig.PRESSURIZED != 1) {
    ModelledCabinAltitude = FlightSensors.indicatedAltitude;
    ModelledCabinRate = FlightSensors.verticalSpeed;
  } else if (!c.InterfaceDelivered || PressurisationFailureActive) {
    DriveModel(c);
  } else {
    ModelledCabinAltitude = AircraftSignals.CABINALT - kCabinAltitudeBias;
    ModelledCabinRate = AircraftSignals.CABINROC - kCabinRateBias;
  }
  // The cabin as the flight events print it.
  FlightEventInputs.CabinAltitude = ModelledCabinAltitude;
  // This call also sets the source label and may set WarmTemperatureSeen, so each model step
  // touches both.
  FlightEventInputs.CabinTemperature = GetCabinTemperature();
}

void BrakeHeatStep() {
  const double speed = FlightSensors.groundSpeed;
  if (speed < 1.0) return;
  // At 130 knots and 100000 pounds the heat is 4.0 x 1.8 = 7.2 degrees. Volume class 4 or more
  // halves it to 3.6, and a released pedal then keeps a quarter, 0.9.
  double heat = SpeedFactor(speed) * WeightFactor(GetTotalWeight());
  if (AircraftConfig.VOLUMECLASS >= 4) heat /= 2;
  const double left = PedalHeat(heat, FlightSensors.brakeLeft);
  const double right = PedalHeat(heat, FlightSensors.brakeRight);
  // Heat at or below the profile's threshold is dropped entirely, not saved for the next step.
  if (left > ProfileSettings.BrakeAddThreshold) BrakeModel.Left += left;
  if (right > ProfileSettings.BrakeAddThreshold) BrakeModel.Right += right;
}

void BrakeCoolStep(int mode) {
  const double ambient = FlightSensors.ambientTemperature;
  // Both brakes must be at or below ambient to skip the step. If just one is hotter, both are
  // cooled, and the closing RaiseToAmbient restores the other.
  if (ambient >= BrakeModel.Left && ambient >= BrakeModel.Right) return;
  const ProfileSettingsRec& p = ProfileSettings;
  // The divisors come from the profile, so a zero is caught before each division: here the term is
  // dropped, while the two below fall back to 1.
  double cooling = p.BrakeBleedBase != 0 ? mode / p.BrakeBleedBase : 0.0;
  // Airflow counts for any mode but 0, and for mode 0 only with the gear at position 1. Otherwise
  // mode 0 leaves just the material term.
  if (GetGearPosition() == 1 || mode != 0) {
    const int air = p.BrakeBleedAir != 0 ? p.BrakeBleedAir : 1;
    cooling += (FlightSensors.groundSpeed + FlightSensors.windSpeed) / air;
  }
  cooling += p.BrakeBleedMaterial[BrakeClass() - 1];
  const double divisor = p.BrakeBleedBrake != 0 ? p.BrakeBleedBrake : 1.0;
  // A brake pressed beyond 0.1 has its cooling divided by BrakeBleedBrake; the two sides are
  // judged separately.
  BrakeModel.Left -= FlightSensors.brakeLeft > 0.1 ? cooling / divisor : cooling;
  BrakeModel.Right -= FlightSensors.brakeRight > 0.1 ? cooling / divisor : cooling;
}

void BrakeTemperatureStep() {
  // Ambient comes first so that heat is added to a real temperature, not to -999. A higher mode
  // means a larger base cooling term.
  RaiseToAmbient();
  if (FlightSensors.onGround) {
    if (FlightSensors.groundSpeed != 0) {
      BrakeHeatStep();
      BrakeCoolStep(2);
    } else {
      BrakeCoolStep(3);
    }
  } else if (GetGearPosition() == 1) {
    BrakeCoolStep(4);
  } else {
    BrakeCoolStep(AircraftConfig.VOLUMECLASS == 4 ? 0 : 1);
  }
  RaiseToAmbient();
}

void BrakeModelStep() {
  const bool supplied = AircraftSignals.BRAKETEMP != 0;
  const bool modelled = OptionSettings.ENABLE_ORVO_BRAKES != 0;
  if (modelled && !IsRotorcraft() && AircraftConfig.UndercarriageCode != 2 && !supplied) BrakeTemperatureStep();
  // The flight's highest brake temperature, printed in every flight event.
  if (modelled || supplied) GetBrakeTemperature();
  // Read after GetBrakeTemperature, which is called above for its side effect of raising Highest;
  // in the reverse order the events would lag one step behind.
  FlightEventInputs.MaxBrakeTemperature = BrakeModel.Highest;
  FlightEventInputs.BrakeTemperatures = supplied ? 1 : 0;
}

int GetBrakeTemperature() {
  int value = 0;
  if (AircraftSignals.BRAKETEMP != 0) {
    MarkSignalSource(1);
    value = AircraftSignals.BRAKETEMP - kBrakeTemperatureBias;
  } else {
    // The hotter brake counts. Adding 0.5 before the cast rounds a positive value: 85.4 gives 85
    // and 85.5 gives 86.
    value = static_cast<int>(std::max(BrakeModel.Left, BrakeModel.Right) + 0.5);
    if (value < FlightSensors.totalAirTemperature)
      MarkSignalSource(0);
    else
      SetLabel("ORVO");
  }
  // Highest begins at 0 and only rises until the reset, so temperatures below zero leave it alone.
  if (value > BrakeModel.Highest) BrakeModel.Highest = value;
  return value;
}

int GetCabinAltitude() {
  // During a failure the slot holds the model's own output, so it is not reported as the
  // aircraft's reading.
  if (AircraftSignals.CABINALT != 0 && !PressurisationFailureActive) {
    MarkSignalSource(1);
    return AircraftSignals.CABINALT - kCabinAltitudeBias;
  }
  if (Fs9()) {
    SetLabel("VLR");
    return ModelledCabinAltitude;
  }
  if (PressurisationInop()) {
    MarkSignalInop();
    return 0;
  }
  MarkSignalSource(0);
  const int cabin = static_cast<int>(AvarReal("(A:PRESSURIZATION CABIN ALTITUDE,feet)"));
  // A cabin altitude of 0 is taken as no value, and the aircraft's indicated altitude stands in
  // for it.
  return cabin != 0 ? cabin : FlightSensors.indicatedAltitude;
}

int GetCabinRate() {
  if (AircraftSignals.CABINROC != 0) {
    MarkSignalSource(1);
    return AircraftSignals.CABINROC - kCabinRateBias;
  }
  if (Fs9()) {
    SetLabel("VLR");
    return ModelledCabinRate;
  }
  MarkSignalSource(0);
  // The cabin altitude is asked for first because a zero there means the simulator has no cabin
  // data; the aircraft's vertical speed is then returned.
  if (PressurisationInop() || AvarReal("(A:PRESSURIZATION CABIN ALTITUDE,feet)") == 0)
    return FlightSensors.verticalSpeed;
  return static_cast<int>(AvarReal("(A:PRESSURIZATION CABIN ALTITUDE RATE,feet per second)"));
}

int GetCabinTemperature() {
  if (AircraftConfig.CabinTemp_INOP == 1 || AircraftSignals.CABINTEMP == 0) {
    MarkSignalInop();
    return kInopCabin;
  }
  const int value = AircraftSignals.CABINTEMP - kCabinTemperatureBias;
  // One warm reading is enough to believe later cold ones. A slot of 110, meaning 10 degrees,
  // returns 21 before any warm reading and 10 after it, unless CabinTempAsRead lets it through
  // from the start.
  if (value >= kWarmCabin) CabinModelState.WarmTemperatureSeen = 1;
  if (value < kWarmCabin && !CabinModelState.WarmTemperatureSeen && !CabinTempAsRead) {
    SetLabel("VLR");
    return kSubstitutedCabin;
  }
  MarkSignalSource(1);
  return value;
}

// Clearing Initialised makes the next CabinModel step start from the aircraft's altitude again,
// and the brakes return to -999 until a step lifts them to ambient.
void ResetCabinBrakeModels() {
  CabinModelState = CabinModelRec{};
  ModelledCabinRate = ModelledCabinAltitude = 0;
  CabinTempAsRead = 0;
  BrakeModel = BrakeModelRec{};
}

}  // namespace vt
