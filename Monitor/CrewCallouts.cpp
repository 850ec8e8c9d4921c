// The first officer's call-outs of the slow pass (CrewCallouts.h).
#include "Monitor/CrewCallouts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Cabin/CabinService.h"
#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/Callouts.h"
#include "Monitor/Deicing.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"
#include "Foundation/CommsState.h"

namespace vt {

// Turns the sensor readings of each slow pass into voice lines queued through PlayFO and into log
// lines. Conditions that must last are counted in CrewCalloutState, and a broken condition puts
// its count back to 0. Most calls then pass through CallOnce, which marks a place in
// FoCalloutFlags so that the line is not repeated. Those flags live outside the record, so the
// resets at the end of the file clear the counts but do not arm the calls again.
CrewCalloutStateRec CrewCalloutState;

namespace {

constexpr int kCallPriority = 7;
constexpr int kLightsPasses = 3;        // a lights reminder after 3 passes
constexpr int kRatePasses = 4;          // climb or descent of 1000 ft/min for 4 passes
constexpr int kCabinRatePasses = 11;
constexpr int kFlapPasses = 2;
constexpr int kIceCheckPeriod = 30;
constexpr int kGearCallFeet = 500;

CrewCalloutStateRec& S() { return CrewCalloutState; }

// A once-per-flight call: queued when its place is armed, which it then marks.
bool Once(int place) {
  // Asking is also taking: a true answer has already marked the place. In a condition this test
  // therefore belongs last, after everything else that could still refuse the call.
  if (place < 0 || place >= kCalloutFlags || FoCalloutFlags[place]) return false;
  FoCalloutFlags[place] = 1;
  return true;
}
void Call(const char* code) { PlayFO(code, "", kCallPriority, 0); }
bool CallOnce(int place, const char* code) {
  if (!Once(place)) return false;
  Call(code);
  return true;
}

bool Airborne() { return MonitorStage == 4 && !FlightSensors.onGround; }
bool Passengers() { return LoadingState.BoardedPassengers > 0 || CurrentFlight.Passengers > 0; }

// The side of an altitude the aircraft's indicated altitude is on.
int SideOf(int level) { return FlightSensors.indicatedAltitude >= level ? 1 : -1; }

// One trigger altitude: its crossing and, a grace height further on, the grace line.
void Trigger(int level, int* side, int* graceDue, const char* reached, const char* grace) {
  // With the altitude unknown or the stage too early, the side last seen is left alone, so nothing
  // is logged until a valid pass has recorded a side to compare with.
  if (level <= 0 || MonitorStage < 3) return;
  const FlightSensorsRec& s = FlightSensors;
  const int now = SideOf(level);
  // A side of 0 means no earlier pass, so the first sighting is not a crossing. With a level of
  // 10000, going from 9990 to 10010 logs the crossing and makes the grace line due above; at 10200
  // the difference reaches 200 and the grace line is logged. Turning back through the level first
  // makes it due below instead.
  if (*side != 0 && now != *side) {
    LogFormat(reached, s.altitude, s.indicatedAltitude, level);
    *graceDue = now;
  }
  *side = now;
  if (*graceDue != 0 && std::abs(s.indicatedAltitude - level) >= kGraceFeet &&
      (s.indicatedAltitude > level ? 1 : -1) == *graceDue) {
    LogFormat(grace, s.altitude, s.indicatedAltitude, level);
    *graceDue = 0;
  }
}

// The ambient temperature the hazard tests take; aloft the total air temperature when the option
// asks for it.
int HazardTemperature() {
  const FlightSensorsRec& s = FlightSensors;
  if (OptionSettings.USE_TAT_FOR_HAZARDS_ALOFT && !s.onGround) return s.totalAirTemperature;
  return s.ambientTemperature;
}

// True when no engine has its anti-ice on. The switches are read afresh first, so EngineAntiIce
// and StructuralDeiceOn are also current for the caller afterwards. An engine count outside 1 to 4
// is taken as one engine, which keeps the index inside the array; engines are numbered from 1.
bool EngineAntiIceOff() {
  ReadAntiIceSwitches();
  const int engines = AircraftConfig.ENGINES > 0 && AircraftConfig.ENGINES <= 4 ? AircraftConfig.ENGINES : 1;
  for (int i = 1; i <= engines; ++i)
    if (EngineAntiIce[i]) return false;
  return true;
}

// ---- the rows of the call-outs -------------------------------------------------------------------

void Greeting() {
  CrewCalloutStateRec& c = S();
  if (FoCalloutFlags[kFoGreeting] || FlightStage < 2 || MonitorStage > 3) return;
  // The wait is drawn on the first pass that qualifies, while it is still -1. A draw of 2 returns
  // on that pass and the next and speaks on the third. The last decrement leaves -1 again, so a
  // greeting armed anew draws a new wait.
  if (c.GreetingWait < 0) c.GreetingWait = 2 + RandomBelow(5);  // 2 to 6 passes after the cabin is ready
  if (c.GreetingWait-- > 0) return;
  static const char* const kByClass[6] = {"GRTAFT", "GRTELY", "GRTMRN", "GRTAFT", "GRTNIG", "GRTLAT"};
  const int cls = Greet();
  // A class outside 1 to 5 takes entry 0 of the table, which keeps the index in range.
  CallOnce(kFoGreeting, kByClass[cls >= 1 && cls <= 5 ? cls : 0]);
}

void RelayedAnnouncement() {
  const int n = CommsState.NextAnnouncement;
  // Relays on even passes, so a request made on an odd pass waits one more. The range of 1 to 8
  // also keeps the formatted code at six characters, which fits the buffer with its terminator.
  if (n < 1 || n > 8 || SlowPass.Passes % 2 != 0) return;
  char code[8];
  std::snprintf(code, sizeof code, "ANNO%dA", n);
  Call(code);
  // Cleared once queued; otherwise the same announcement would be relayed again two passes later.
  CommsState.NextAnnouncement = 0;
}

// The cabin-service orders and notices the first officer passes to the cabin; the attendant answers.
void ServiceOrders() {
  CrewCalloutStateRec& c = S();
  const char* order = nullptr;
  const int request = CommsState.ServiceRequest;
  // Acts on the change of the request, not on its value, so a request that stands for many passes
  // is relayed once.
  if (request != 0 && request != c.RelayedRequest) {
    if (request == kServiceStart) order = CabinServiceState.Status == kServiceSuspended ? "FARESU" : "FASTRT";
    else if (request == kServiceSuspend) order = "FASUSP";
    else if (request == kServiceStop) order = "FASTOP";
  }
  // Updated even when the request falls back to 0, so the same order given again later counts as
  // new.
  c.RelayedRequest = request;
  const int prohibit = UnattendedState.ServiceProhibited;
  if (!order && prohibit != c.RelayedProhibit) order = prohibit ? "FANONE" : "FAALOW";
  c.RelayedProhibit = prohibit;
  // At most one order leaves per pass. Testing the order before Once matters: while another order
  // is going out, the chime's place is not marked and its line can still be given on a later pass.
  if (!order && MonitorRequests.takeoffChime && Once(kFoTakeoffCabin)) order = "SRVTKO";
  if (!order && MonitorRequests.landingChime && Once(kFoLandingCabin)) order = "SRVLND";
  if (!order || AttendantNumber == 0) return;
  Call(order);
  PlayFA("YESYES", "", 0, AttendantNumber);
}

void LandingLights() {
  CrewCalloutStateRec& c = S();
  const int lla = StageTransition.llaf;
  const FlightSensorsRec& s = FlightSensors;
  if (lla <= 0 || !Airborne()) {
    c.LightsOnPasses = c.LightsOffPasses = 0;
    return;
  }
  // Both counts need consecutive passes: one pass with the lights right, or with the altitude
  // exactly at the limit, starts them again from 0. The call comes on the third pass in a row.
  const int lights = GetLandingLights();
  // below the altitude in descent the lights belong on; above it in climb and cruise, off
  c.LightsOnPasses = AirPhase == 3 && s.indicatedAltitude < lla && !lights ? c.LightsOnPasses + 1 : 0;
  c.LightsOffPasses = AirPhase != 3 && s.indicatedAltitude > lla && lights ? c.LightsOffPasses + 1 : 0;
  if (c.LightsOnPasses >= kLightsPasses && CallOnce(kFoLightsOn, "LGTLNU")) {
    LogFormat("Landing lights on.  LLA = %d, OA = %d / %d.", lla, s.altitude, s.indicatedAltitude);
    UnattendedState.LightsCallout = 1;
  }
  if (c.LightsOffPasses >= kLightsPasses && CallOnce(kFoLightsOff, "LGTLND")) {
    LogFormat("Landing lights off.  LLA = %d, OA = %d / %d.", lla, s.altitude, s.indicatedAltitude);
    UnattendedState.LightsCallout = 1;
  }
}

void Altimeter() {
  const int ta = StageTransition.transitionAltitude;
  const FlightSensorsRec& s = FlightSensors;
  if (ta <= 0 || !Airborne()) return;
  const double hpa = AvarReal("(A:KOHLSMAN SETTING MB,millibars)");
  // The standard setting of 1013.25 hPa falls inside this band, which leaves room for rounding of
  // the knob.
  if (hpa >= 1012.0 && hpa <= 1014.0) return;  // already standard
  bool called = false;
  if (AirPhase != 3 && s.indicatedAltitude > ta) called = CallOnce(kFoAltimeterUp, "TRANSU");
  else if (AirPhase == 3 && s.indicatedAltitude < ta) called = CallOnce(kFoAltimeterDown, "TRANSD");
  if (called) LogFormat("TA = %d, OA = %d / %d.", ta, s.altitude, s.indicatedAltitude);
}

void Speeds() {
  const FlightSensorsRec& s = FlightSensors;
  // The margin puts the warning at more than 255 knots indicated, five under the limit constant.
  if (Airborne() && s.indicatedAltitude < kSpeedLimitBelowFeet && s.indicatedAirspeed > kSpeedLimitKnots - 5 &&
      CallOnce(kFoSpeed, "SPDWRN"))
    LogFormat("Spd:%f IAS (%f GS) Alt:%d", s.indicatedAirspeed, s.groundSpeed, s.indicatedAltitude);
  // taxiing: out to the runway, or in once the landing roll has slowed to a taxi
  if (MonitorStage >= 5 && s.onGround && s.groundSpeed < 25) S().TaxiingIn = 1;
  const bool taxiing = MonitorStage == 3 || (MonitorStage >= 5 && S().TaxiingIn);
  // The taxi limit works out at 29 knots. Requiring the first engine's throttle under 40 percent
  // keeps a roll under power, such as the start of a takeoff run, from being called.
  if (s.onGround && taxiing && s.groundSpeed > 37 - 8 &&
      AvarReal("(A:GENERAL ENG THROTTLE LEVER POSITION:1,percent)") < 40.0)
    CallOnce(kFoTaxiSpeed, "TAXISP");
}

void PassengerComfort() {
  CrewCalloutStateRec& c = S();
  const FlightSensorsRec& s = FlightSensors;
  if (!Airborne() || !Passengers()) {
    c.ClimbPasses = c.DescentPasses = 0;
    return;
  }
  if (std::abs(s.bank) >= 36) CallOnce(kFoBank, "PAXBNK");
  // A single pass under 1000 ft/min clears the count, so a short bump in the vertical speed does
  // not reach the four passes needed. The bank test above has no such wait and calls on the first
  // pass at 36 degrees or more, to either side.
  c.ClimbPasses = s.verticalSpeed >= 1000 ? c.ClimbPasses + 1 : 0;
  c.DescentPasses = s.verticalSpeed <= -1000 ? c.DescentPasses + 1 : 0;
  if (c.ClimbPasses >= kRatePasses) CallOnce(kFoClimbRate, "PAXCLB");
  if (c.DescentPasses >= kRatePasses) CallOnce(kFoDescentRate, "PAXDES");
}

void Gear() {
  const FlightSensorsRec& s = FlightSensors;
  // Aircraft with fixed gear take neither of the gear calls.
  if (!Airborne() || AircraftConfig.RETRACTGEAR == 0) return;
  const int gear = GetGearPosition();
  // The conditions run before CallOnce, so the place is marked only when the line is spoken.
  if (AirPhase == 1 && s.verticalSpeed > 0 && s.agl > kGearCallFeet && gear == 1 && CallOnce(kFoGearUp, "GEARUP"))
    LogFormat("AGL = %d, Gear = %d", s.agl, gear);
  if (GearCheckWarning(kGearCallFeet) && CallOnce(kFoGearCheck, "GEARCK"))
    LogFormat("AGL = %d, Gear = %d, MGCA = %d", s.agl, gear, GCA);
}

void Flaps() {
  CrewCalloutStateRec& c = S();
  const FlightSensorsRec& s = FlightSensors;
  if (!Airborne() || FCA <= 0) {
    c.FlapsUpPasses = c.FlapsCheckPasses = 0;
    return;
  }
  const int handle = GetFlapsHandle();
  const double percent = AvarReal("(A:FLAPS HANDLE PERCENT,percent)");
  const bool climbingOut = AirPhase == 1 && s.agl > FCA && handle > 0;
  const bool approaching = AirPhase == 3 && s.agl < FCA && handle == 0;
  // The flag is tested here as well as in CallOnce, so that once the line is said the counting and
  // its log lines stop too.
  if (climbingOut && !FoCalloutFlags[kFoFlapsUp]) {
    if (c.FlapsUpPasses++ == 0) LogFormat("Flaps A %d, %f", s.agl, percent);
    // The count was already raised by the line above, so it passes 2 on the third pass in a row: 1
    // writes the A line, 2 is silent, 3 calls.
    if (c.FlapsUpPasses > kFlapPasses && CallOnce(kFoFlapsUp, "FLAPUP")) LogFormat("Flaps B %d, %f", s.agl, percent);
  } else {
    c.FlapsUpPasses = 0;
  }
  if (approaching && !FoCalloutFlags[kFoFlapsCheck]) {
    if (c.FlapsCheckPasses++ == 0) LogFormat("Flaps C %d, %f", s.agl, percent);
    if (c.FlapsCheckPasses > kFlapPasses && CallOnce(kFoFlapsCheck, "FLAPCK")) {
      LogFormat("Flaps D %d, %f", s.agl, percent);
      LogFormat("AGL = %d, Flap = %f, FCA = %d", s.agl, percent, FCA);
    }
  } else {
    c.FlapsCheckPasses = 0;
  }
}

void Hazards() {
  CrewCalloutStateRec& c = S();
  const FlightSensorsRec& s = FlightSensors;
  const int temperature = HazardTemperature();
  if (Airborne() && EffectsState.InStorm) CallOnce(kFoStorm, "HAZSTM");
  // The flag comes before EngineAntiIceOff because that call reads the switches from the
  // simulator; once the line is said, this test no longer needs them.
  if (MonitorStage >= 3 && PrecipState >= 3 && temperature < 5 && !FoCalloutFlags[kFoIcePrecip] &&
      EngineAntiIceOff())
    CallOnce(kFoIcePrecip, "HAZICE");
  // the ice weight, every 30 passes aloft
  if (Airborne() && ++c.IcePasses >= kIceCheckPeriod) {
    c.IcePasses = 0;
    // Refreshes the switch values for the log line below, which would otherwise show those of an
    // earlier reading.
    ReadAntiIceSwitches();
    const int check = s.iceWeight;
    LogFormat("Ice Weight: %d Total Weight: %d Check Weight: %d - 1:%d 2:%d 3:%d 4:%d S:%d", s.iceWeight,
              GetTotalWeight(), check, EngineAntiIce[1], EngineAntiIce[2], EngineAntiIce[3], EngineAntiIce[4],
              StructuralDeiceOn);
    const bool ice = check > OptionSettings.IGNORE_ICE;
    // Speaks on a change between two checks, not on the state itself. Ice found on three checks
    // running gives one call, and HAZOUT follows on the first check without it. These calls bypass
    // the flags, so ice that returns is called again.
    if (ice && !c.IceSeen) Call(EngineAntiIceOff() && !StructuralDeiceOn ? "HAZICE" : "HAZION");
    if (!ice && c.IceSeen) Call("HAZOUT");
    c.IceSeen = ice ? 1 : 0;
  }
  // the safety remark of the taxi-out, chosen by the precipitation
  if (MonitorStage == 3 && s.onGround && s.groundSpeed > 2 && Once(kFoSafetyRemark)) {
    const bool freezing = temperature <= 0;
    const char* remark = "FOSAFR";
    // The first match wins, from the reported condition down to the temperature alone. With no
    // reported condition, a PrecipState of 5 gives FOSPRZ at -2 degrees and FOSPRE at 3; dry air
    // at -2 gives FOSFZF.
    if (AmbientCondition.state > 0) remark = "FOSICE";
    else if (PrecipState >= 8) remark = "FOSCSW";
    else if (PrecipState >= 4) remark = freezing ? "FOSPRZ" : "FOSPRE";
    else if (freezing) remark = "FOSFZF";
    Call(remark);
  }
  // the ice check on the ground, slow, in icing conditions
  const bool icing = s.iceWeight > OptionSettings.IGNORE_ICE || (temperature <= 5 && PrecipState >= 3);
  if (s.onGround && s.groundSpeed < kIceCheckKnots && icing) {
    // Departure and arrival have separate places, so one flight can hear the check at both ends.
    if (MonitorStage >= 2 && MonitorStage <= 3) CallOnce(kFoIceCheckOut, "ICCHK");
    else if (MonitorStage >= 5 && MonitorStage <= 6) CallOnce(kFoIceCheckIn, "ICCHEK");
  }
}

void LandingAssessment() {
  if (MonitorStage != 5 || Touchdown.Count <= 0 || FoCalloutFlags[kFoLanding]) return;
  const int fpm = std::abs(Touchdown.VerticalSpeed);
  // Both ends of the range count as nice. A rate below the minimum takes the same line as one
  // above the maximum.
  const bool nice = fpm >= OptionSettings.NiceLandingMinRate && fpm <= OptionSettings.NiceLandingMaxRate;
  const bool pax = Passengers();
  CallOnce(kFoLanding, nice ? (pax ? "PAXLND" : "GODLND") : (pax ? "PAXHRD" : "HRDLND"));
}

void CabinAndBrakes() {
  CrewCalloutStateRec& c = S();
  const FlightSensorsRec& s = FlightSensors;
  if (MonitorStage >= 2 && Passengers()) {
    const int t = GetCabinTemperature();
    if (t >= 27) CallOnce(kFoCabinHot, "SYSTMH");
    if (t < 18) CallOnce(kFoCabinCold, "SYSTMC");
  }
  // Stands before the airborne test because hot brakes are to be called on the ground as well.
  if (BrakeTemperature > kBrakeWarningLimit) CallOnce(kFoBrakeHot, "SYSBRT");
  if (!Airborne()) {
    c.CabinRatePasses = 0;
    return;
  }
  const int altitude = GetCabinAltitude();
  // The height above ground keeps the call quiet near a high airfield, where the cabin altitude
  // can be high for good reason.
  if (altitude >= 10000 && s.agl >= 1501 && CallOnce(kFoCabinAltitude, "SYSCBA"))
    LogFormat("Cabin Pressure noted as %d feet @ Lat %f Long %f Alt %d.", altitude, s.latitude, s.longitude,
              s.altitude);
  const int rate = GetCabinRate();
  // Pressure changes of 1000 ft/min in either direction share one count, and 11 passes in a row
  // are needed.
  c.CabinRatePasses = std::abs(rate) >= 1000 ? c.CabinRatePasses + 1 : 0;
  if (c.CabinRatePasses >= kCabinRatePasses && CallOnce(kFoCabinRate, "SYSCBR"))
    LogFormat("Cabin ROC noted as %d FPM @ Lat %f Long %f Alt %d.", rate, s.latitude, s.longitude, s.altitude);
}

// The vertical-speed limit of the passengers' distress by aircraft type and class.
int DistressClimbLimit() {
  const int type = AircraftConfig.SimEngineType;
  // The caller compares the absolute vertical speed, so the limit holds for climb and descent
  // alike. Type 1, which the de-icing code treats as a jet, gets the widest limit. The two lowest
  // volume classes lose 1000: type 5 in class 1 comes to 3500.
  int limit = type == 1 ? 6000 : type == 5 ? 4500 : 3000;
  if (AircraftConfig.VOLUMECLASS == 0 || AircraftConfig.VOLUMECLASS == 1) limit -= 1000;
  return limit;
}

void Distressed(const char* line) {
  LogMessage(line);
  LogGSamples();
  Call("PAXBAD");
  // This call has no once-per-flight flag, so the rest is what keeps a lasting upset from being
  // called on every pass.
  CrewCalloutState.DistressRest = kDistressRestPasses;
  CrewCalloutState.DistressCount++;
}

}  // namespace

void AltitudeTriggers() {
  CrewCalloutStateRec& c = S();
  Trigger(StageTransition.llaf, &c.LightsSide, &c.LightsGraceDue,
          "Landing Lights Trigger Altitude reached = A(%d) / I(%d) : %d",
          "Landing Lights Grace Altitude reached = A(%d) / I(%d) : %d");
  Trigger(StageTransition.transitionAltitude, &c.TransitionSide, &c.TransitionGraceDue,
          "Transition Altitude reached = A(%d) / I(%d) : %d",
          "Transition Altitude Grace Altitude reached = A(%d) / I(%d) : %d");
}

void FirstOfficerCallouts() {
  Greeting();
  RelayedAnnouncement();
  // The calls below are queued in the order of these rows, and each row tests its own conditions.
  if (MonitorStage >= 1 && ExitsInop()) CallOnce(kFoExitInop, "EXINOP");
  ServiceOrders();
  LandingLights();
  Altimeter();
  Speeds();
  PassengerComfort();
  Gear();
  Flaps();
  Hazards();
  LandingAssessment();
  CabinAndBrakes();
}

void BarberPoleAndDistress() {
  CrewCalloutStateRec& c = S();
  const FlightSensorsRec& s = FlightSensors;
  if (!Airborne()) {
    c.BarberPoleAbove = 0;
    return;
  }
  const int barber = static_cast<int>(AvarReal("(A:AIRSPEED BARBER POLE,knots)"));
  const int ias = static_cast<int>(s.indicatedAirspeed);
  // Starts ten knots early: with a barber pole of 340, 331 knots warns and 330 does not. A reading
  // of 0 or less turns the test off.
  const bool above = barber > 0 && ias > barber - 10;
  if (above && !c.BarberPoleAbove) {
    Call("SPDWRN");
    LogFormat("Speed noted as %d IAS versus %d 'barber pole' @ Lat %f Long %f Alt %d.", ias, barber, s.latitude,
              s.longitude, s.altitude);
  }
  c.BarberPoleAbove = above ? 1 : 0;
  // The barber pole is handled before the rest, so its warning is still heard while the distress
  // check is silent. After a call 20 airborne passes are skipped and the next one tests again.
  if (c.DistressRest > 0) {
    c.DistressRest--;
    return;
  }
  if (s.agl < 31) return;
  char line[160];
  const int fpm = s.verticalSpeed;
  // One cause is reported per call, the first that matches: load, then bank, vertical speed and an
  // open exit.
  if (s.gForce >= 20001 || s.gForce < 400) {
    std::snprintf(line, sizeof line, "PAXBAD GForce = %d @ Lat %f Long %f Alt %d", s.gForce, s.latitude, s.longitude,
                  s.altitude);
  } else if (std::abs(s.bank) >= 56) {
    std::snprintf(line, sizeof line, "PAXBAD Angle = %d @ Lat %f Long %f Alt %d", s.bank, s.latitude, s.longitude,
                  s.altitude);
  } else if (std::abs(fpm) > DistressClimbLimit()) {
    std::snprintf(line, sizeof line, "PAXBAD FPM = %d @ Lat %f Long %f Alt %d", fpm, s.latitude, s.longitude,
                  s.altitude);
  } else if (ExitState[kSlotPaxOpen] || ExitState[kSlotCargoOpen]) {
    std::snprintf(line, sizeof line, "PAXBAD Exit detected as open @ Lat %f Long %f Alt %d GS %d", s.latitude,
                  s.longitude, s.altitude, static_cast<int>(s.groundSpeed));
  } else {
    return;
  }
  Distressed(line);
}

// Back to the initial values, which include a greeting wait of -1 and altitude sides of 0, so the
// new flight draws a new wait and does not log a false crossing.
void ResetCrewCalloutsForFlight() { CrewCalloutState = CrewCalloutStateRec{}; }

void ResetCrewCalloutsState() { CrewCalloutState = CrewCalloutStateRec{}; }

}  // namespace vt
