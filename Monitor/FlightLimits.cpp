/*
 * Polices the flight at each monitor update: lights, altimeter, speeds, G, stall, bank, cabin
 * altitude, minimum safe distance, fuel, parking and surfaces. Control comes in through
 * FlightLimitsBeforeOn, FlightLimitsAfterOn and FlightLimitsAfterStages, which pick the rules by
 * monitor stage, offline mode and whether the aircraft is on the ground. Timed rules count updates
 * in FlightLimits, often with a spoken reminder first and a penalty later. What they find goes
 * into FlightMarks and the log, while said flags and light bits keep a reminder or penalty from
 * repeating.
 */
#include "Monitor/FlightLimits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/FlightEvents.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/GateTraffic.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingFlightRecord.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/Units.h"
#include "WorldData/AircraftConfig.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "Weather/Notams.h"
#include "Weather/WeatherSources.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"

namespace vt {

FlightLimitsRec FlightLimits;
// 0 clear, 1 below the required height, 2 warned, 3 penalised. Climbing clear takes only state 1
// back to 0, so a warning or penalty stays until ResetFlightLimitsState.
int MsdState = 0;
// Feet short of the required height at the last full check. The early exits of MinimumSafeDistance
// leave it as it was.
int MsdBelowFeet = 0;

namespace {

constexpr int kMinuteOfUpdates = 1081;  // one minute of updates (60 s at 18 a second, plus the test's one)
constexpr int kWeatherPage = 38;
constexpr int kDestinationWeatherRequest = 702;  // the request code of the monitor's destination weather

// The G limit rows by load class: maximum and minimum G, x 10000.
constexpr int kGLimitMax[4] = {24000, 21000, 19000, 17000};
// Both tables are indexed by LoadClass, so they must stay in its order: class 3 is the strictest,
// with 0.2 G to 1.7 G allowed, and class 0 the widest.
constexpr int kGLimitMin[4] = {799, 1200, 1200, 2000};

// Gates the light, G, stall, bank, hypoxia and safe-distance rules. The altimeter, gear, flap and
// speed rules run without it.
bool Extended() { return OptionSettings.AtpActive != 0; }

// A light that must be on: the first officer's reminder at 37 updates, the penalty at 397.
void LightRule(const char* variable, int bit, const char* callout, const char* penalty, int32_t* count, int32_t* said,
               bool needsCallout, int inoperative) {
  FlightLimitsRec& f = FlightLimits;
  if ((f.LightBits & bit) || inoperative == 1) return;  // penalised once; a failed light is no fault of the crew
  // A light seen on ends the spell: both the count and the reminder flag start over, so a later
  // spell gets its own reminder.
  if (AvarReal(variable) != 0) {
    *count = 0;
    *said = 0;
    return;
  }
  ++*count;
  // At 18 updates a second, 37 is about 2 seconds and 397 about 22. The test is for equality, so
  // the reminder falls on one update of the spell.
  if (*count == 37 && !*said) {
    PlayFO(callout, "", 10, 0);
    *said = 1;
  }
  // An emergency holds back the penalty but not the count, so a light still off when the emergency
  // ends is penalised at once if 397 has already passed.
  if (*count >= 397 && !EmergencyDeclared && (!needsCallout || *said)) {
    // The caller's text is used as the format, so it must take two doubles and an integer, in this
    // order.
    LogFormat(penalty, FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude);
    f.LightBits |= bit;
    FlightMarks.LightPenalty = 1;
    *count = 0;
  }
}

// Above the transition altitude plus 2000 ft, counts the updates in a row with a non-standard
// setting. Dropping below that height only pauses the count; a correct setting clears it.
void Altimeter() {
  FlightLimitsRec& f = FlightLimits;
  const int ta = TransitionAltitude(CurrentFlight.Dep);
  // Needs a known transition altitude: with none the rule would ask for standard at 2000 ft.
  if (ta <= 0 || OptionSettings.DISABLE_STD || AircraftConfig.Barometer_INOP == 1 ||
      FlightSensors.indicatedAltitude <= ta + 2000)
    return;
  // The cast drops the fraction, so 1013.25 reads as 1013 and settings from 1012.0 up to just
  // under 1015 pass as standard.
  const int mb = static_cast<int>(AvarReal("(A:KOHLSMAN SETTING MB,millibars)"));
  // Once the penalty is given this branch is taken every time, which ends the rule for the flight.
  if ((mb >= 1012 && mb <= 1014) || FlightMarks.AltimeterPenalty) {
    f.AltimeterCount = 0;
    return;
  }
  ++f.AltimeterCount;
  // About 3 seconds in. The flag is not cleared with the count, so the reminder is spoken once per
  // flight, not once per spell.
  if (f.AltimeterCount == 55 && !f.AltimeterSaid) {
    f.AltimeterSaid = 1;
    PlayFO("ALTSTD", "", 10, 0);
    LogFormat("CAUTION - Altimeter not set to standard @ Lat %f Long %f Altitude %d Indicated %d Altimeter %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, FlightSensors.indicatedAltitude, mb);
  }
  // About 15 seconds after the count began, and 12 after the reminder.
  if (f.AltimeterCount >= 271) {
    FlightMarks.AltimeterPenalty = 1;
    LogFormat("PENALTY - Altimeter not set to standard @ Lat %f Long %f Altitude %d Indicated %d Altimeter %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, FlightSensors.indicatedAltitude, mb);
  }
}

// Landing lights on above the landing-light altitude (when the airline wants them off up there) and
// off below it: the reminder "LL_CHK" at 37 updates, the penalty at 397.
void LandingLights() {
  FlightLimitsRec& f = FlightLimits;
  if (AircraftConfig.LandingLight_INOP == 1 || !AirlineConfig.POLICYLIGHTS_LL) return;
  // The limits leave a band where neither state counts. With an altitude of 10000 ft, lights on
  // count only above 11000 ft and lights off only below 9000 ft, so flying level near the limit
  // cannot trip both.
  const int llAlt = StageTransition.llaf;
  const int ialt = FlightSensors.indicatedAltitude;
  if (FlightSensors.landingLights) {
    f.LandingOffCount = 0;
    if (!AirlineConfig.POLICYLIGHTS_LL_OFF_ABOVE || ialt <= llAlt + 1000) {
      f.LandingOnCount = 0;
      return;
    }
    ++f.LandingOnCount;
    // Unlike in LightRule, the reminder flag survives a correction, so each direction is reminded
    // once per flight.
    if (f.LandingOnCount == 37 && !f.LandingOnSaid) {
      f.LandingOnSaid = 1;
      PlayFO("LL_CHK", "", 10, 0);
    }
    // Lights on and lights off have separate bits, so one flight can be penalised once for each.
    if (f.LandingOnCount >= 397 && !(f.LightBits & kLightLandingOn)) {
      LogFormat("PENALTY - Landing lights on @ Lat %f Long %f Alt %d IAlt %d LL_Alt %d LLOA %d", FlightSensors.latitude,
                FlightSensors.longitude, FlightSensors.altitude, ialt, llAlt, AirlineConfig.POLICYLIGHTS_LL_OFF_ABOVE);
      f.LightBits |= kLightLandingOn;
      FlightMarks.LightPenalty = 1;
    }
    return;
  }
  f.LandingOnCount = 0;
  if (ialt >= llAlt - 1000) {
    f.LandingOffCount = 0;
    return;
  }
  ++f.LandingOffCount;
  if (f.LandingOffCount == 37 && !f.LandingOffSaid) {
    f.LandingOffSaid = 1;
    PlayFO("LL_CHK", "", 10, 0);
  }
  if (f.LandingOffCount >= 397 && !(f.LightBits & kLightLandingOff)) {
    LogFormat("PENALTY - Landing lights off @ Lat %f Long %f Alt %d IAlt %d LL_Alt %d", FlightSensors.latitude,
              FlightSensors.longitude, FlightSensors.altitude, ialt, llAlt);
    f.LightBits |= kLightLandingOff;
    FlightMarks.LightPenalty = 1;
  }
}

// The simulator's speed-damage flags of the gear and the flaps (the aircraft file gives no speed
// limits of its own, so the simulator's are the ones in force).
void SpeedDamageFlag(const char* variable, int32_t* mark, int level, const char* penalty) {
  // Returns with the mark untouched while the flag reads zero. Callers rely on this to see whether
  // the first of two checks fired.
  if (AvarReal(variable) == 0) return;
  *mark = 1;
  RequestInspection(level, 1);
  // Each penalty text passed in must take two doubles, an integer and a double, in this order.
  LogFormat(penalty, FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude,
            FlightSensors.indicatedAirspeed);
}

// Tests damage before mere overspeed and sets at most one of the two marks for the gear and one
// for the flaps. Either mark then silences that part of the rule.
void GearAndFlaps() {
  FlightMarksRec& m = FlightMarks;
  // The gear is tested only while its handle reads down.
  if (!OptionSettings.DISABLE_GEAR && !m.GearDamaged && !m.GearOverspeed &&
      AvarReal("(A:GEAR HANDLE POSITION,bool)") != 0) {
    SpeedDamageFlag("(A:GEAR DAMAGE BY SPEED,bool)", &m.GearDamaged, 3, "PENALTY - Gear damaged @ Lat %f Long %f Alt %d IAS %f");
    if (!m.GearDamaged)
      SpeedDamageFlag("(A:GEAR SPEED EXCEEDED,bool)", &m.GearOverspeed, 3,
                      "PENALTY - Gear speed exceeded @ Lat %f Long %f Alt %d IAS %f");
  }
  if (!OptionSettings.DISABLE_FLAP && AircraftConfig.Flaps_INOP != 1 && !m.FlapDamaged && !m.FlapOverspeed) {
    SpeedDamageFlag("(A:FLAP DAMAGE BY SPEED,bool)", &m.FlapDamaged, 1,
                    "PENALTY - Flap damaged by speed @ Lat %f Long %f Alt %d IAS %f");
    if (!m.FlapDamaged)
      SpeedDamageFlag("(A:FLAP SPEED EXCEEDED,bool)", &m.FlapOverspeed, 1,
                      "PENALTY - Flap speed exceeded @ Lat %f Long %f Alt %d IAS %f");
  }
}

// Two independent rules, each needing 1081 updates in a row, about a minute. A single update back
// within the limit restarts the count.
void SpeedRules() {
  FlightLimitsRec& f = FlightLimits;
  const double ias = FlightSensors.indicatedAirspeed;
  // The mark belongs in this test: without it the penalty would be logged again on each update
  // after the first.
  if (OptionSettings.DISABLE_250 || f.Speed250Authorised || FlightMarks.Speed250) {
    f.Speed250Count = 0;
  } else if (ias > 260 && FlightSensors.indicatedAltitude < 9500) {
    if (++f.Speed250Count >= 1081) {
      PlayFO("VIOSPD", "", 10, 0);
      FlightMarks.Speed250 = 1;
      LogFormat("PENALTY - Violated 250kt speed limit without authorization @ Lat %f Long %f Alt %d IAlt %d IAS %f",
                FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, FlightSensors.indicatedAltitude, ias);
    }
  } else {
    f.Speed250Count = 0;
  }
  // A reading of zero means no limit is known, and the overspeed rule then stays off.
  const double vne = AvarReal("(A:AIRSPEED BARBER POLE,knots)");
  if (!OptionSettings.DISABLE_SPEED && vne > 0 && ias > vne) {
    if (++f.OverspeedCount >= 1081) {
      // The count keeps running past 1081 while the speed stays high, so this flag is what limits
      // the callout, inspection and log line to one.
      if (!f.OverspeedSaid) {
        f.OverspeedSaid = 1;
        PlayFO("VIOSPD", "", 10, 0);
        RequestInspection(1, 1);
        LogFormat("PENALTY - Exceeded aircraft max speed @ Lat %f Long %f Alt %d IAS %f Vne %f", FlightSensors.latitude,
                  FlightSensors.longitude, FlightSensors.altitude, ias, vne);
      }
      FlightMarks.MaxSpeedExceeded = 1;
    }
  } else {
    f.OverspeedCount = 0;
  }
}

void Stall() {
  FlightLimitsRec& f = FlightLimits;
  if (AvarReal("(A:STALL WARNING,bool)") == 0) {
    f.StallCount = 0;
    return;
  }
  // The warning must last five updates in a row, so a brief flicker is ignored. During an
  // emergency the count goes on but nothing is marked.
  if (++f.StallCount < 5 || EmergencyDeclared) return;
  FlightMarks.Stalled = 1;
  // Sets the worst level directly, without the entry in ComfortMarks that Comfort would make.
  f.ComfortLevel = 3;
  if (!f.StallLogged) {
    f.StallLogged = 1;
    // Only the log line depends on the deliverable; the mark and the comfort level are set either
    // way.
    if (CurrentDeliverable != Deliverable::Vcom)
      LogFormat("FLTBAD - Aircraft stalled @ Lat %f Long %f AGL %d", FlightSensors.latitude, FlightSensors.longitude,
                FlightSensors.agl);
  }
}

// Keeps the last 18 readings, about a second of flight, with the oldest at index 0 and the newest
// at 17. LogGSamples prints them in that order.
void RecordGSample(int g) {
  int32_t* samples = FlightLimits.GSample;
  // The ranges overlap, so memmove is required. The size is taken from the member because sizeof
  // the local pointer would give the size of a pointer.
  std::memmove(samples, samples + 1, sizeof FlightLimits.GSample - sizeof samples[0]);
  samples[17] = g;
}

// The level, 1 to 3, is also the index into ComfortMarks. The overall level can only rise here, so
// a mild event after a severe one doesn't lower it.
void Comfort(int level) {
  FlightLimits.ComfortMarks[level] = 1;
  if (level > FlightLimits.ComfortLevel) FlightLimits.ComfortLevel = level;
}

// The reference speed above which G extremes count: the barber pole (the cruise speed when it
// reads below 50 kt), at most the aircraft's speed of the air phase.
double ReferenceSpeed() {
  double speed = AvarReal("(A:AIRSPEED BARBER POLE,knots)");
  if (speed < 50) speed = AircraftConfig.CRUISESPEED;
  // Phase 1 takes the climb speed, phase 3 the descent speed, and others the cruise speed. A speed
  // of zero is ignored: with a barber pole of 340 kt, a climb speed of 280 gives 280, but an unset
  // one leaves 340.
  const int phase = AirPhase == 1 ? AircraftConfig.CLIMBSPEED : AirPhase == 3 ? AircraftConfig.DESCENTSPEED
                                                                               : AircraftConfig.CRUISESPEED;
  if (phase > 0 && phase < speed) speed = phase;
  return speed;
}

void GExtremes() {
  const int g = FlightSensors.gForce;
  // Works in G x 10000. Readings of zero or below are dropped here, before they can reach the
  // samples or the extremes.
  if (g < 1) return;
  RecordGSample(g);
  if (g > 27000) Comfort(3);
  else if (g > 23000) Comfort(2);
  else if (g > 19000) Comfort(1);
  // Low G affects comfort only while this flag is set; high G does so in either case.
  if (FlightLimits.Unbelted) {
    if (g < 500 || g < 1700) Comfort(3);
    else if (g < 2000) Comfort(2);
  }
  // Exactly 1 G and below can lower the minimum, and anything above can only raise the maximum.
  // The extremes are gathered during an emergency too, since the exit comes after this.
  if (g < 10001) {
    if (g < StageTransition.gMin) StageTransition.gMin = g;
  } else if (g > StageTransition.gMax) {
    StageTransition.gMax = g;
  }
  if (EmergencyDeclared) return;
  const double ias = FlightSensors.indicatedAirspeed;
  // The limits apply only close to the reference speed. At a reference of 280 kt that is above 224
  // kt by hand and above 252 kt on the autopilot.
  const double share = FlightSensors.autopilot ? 0.9 : 0.8;
  if (ias <= ReferenceSpeed() * share) return;
  const int j = LoadClass();
  FlightMarksRec& m = FlightMarks;
  // These are the stored extremes, not this update's reading. An extreme reached at low speed is
  // therefore still judged when the aircraft later passes the speed gate, and is logged with the
  // position and speed of that moment.
  const int minG = StageTransition.gMin, maxG = StageTransition.gMax;
  if (minG < kGLimitMin[j] && minG < m.MinGMark) {
    LogFormat("FLTBAD - Minimum G level exceeded: %d. Thresh: %d. J: %d.  @ Lat %f Long %f AGL %d IAS %3.2f", minG,
              kGLimitMin[j], j, FlightSensors.latitude, FlightSensors.longitude, FlightSensors.agl, ias);
    // Moves the mark 0.01 G past the logged value so that small changes do not fill the log. In
    // class 2, a minimum of 1000 is logged and sets the mark to 900, and the next line needs 899
    // or less.
    m.MinGMark = minG - 100;
    LogGSamples();
  }
  if (maxG > kGLimitMax[j] && maxG > m.MaxGMark) {
    LogFormat("FLTBAD - Maximum G level exceeded: %d. Thresh: %d. J: %d. @ Lat %f Long %f AGL %d IAS %3.2f", maxG,
              kGLimitMax[j], j, FlightSensors.latitude, FlightSensors.longitude, FlightSensors.agl, ias);
    // The same step upwards: a logged maximum of 20000 sets the mark to 20100, and only a value
    // above that is logged again.
    m.MaxGMark = maxG + 100;
    LogGSamples();
  }
}

// Left and right banks count alike, and the limits are exclusive: 55 degrees gives nothing, 56
// gives level 1.
void BankComfort() {
  const int bank = std::abs(FlightSensors.bank);
  if (bank > 65) Comfort(3);
  else if (bank > 60) Comfort(2);
  else if (bank > 55) Comfort(1);
}

// The cabin altitude: the cabin model's for a pressurised aircraft, else the aircraft's own.
int CabinAltitude() {
  return AircraftConfig.PRESSURIZED == 1 ? ModelledCabinAltitude : FlightSensors.altitude;
}

void Hypoxia() {
  FlightLimitsRec& f = FlightLimits;
  const int cabin = CabinAltitude();
  if (cabin < 11000) {
    f.HypoxiaUpdates = 0;
    return;
  }
  // Adds the whole thousands of feet above 11000 once a minute. A cabin at 14500 ft adds 3 a
  // minute and reaches 16 in the sixth minute, while one at 11500 ft adds nothing. Descending
  // clears the update count but keeps the total.
  if (++f.HypoxiaUpdates % kMinuteOfUpdates == 0) FlightMarks.HypoxiaMinutes += (cabin - 11000) / 1000;
  if (FlightMarks.HypoxiaMinutes >= 16 && !f.HypoxiaSaid && !OptionSettings.ENABLE_PERSONAL_OXYGEN) {
    f.HypoxiaSaid = 1;
    PlayFO("HYPOXI", "", 10, 0);
  }
}

// The minimum safe distance class of a SURFACE TYPE: height (ft), step weight (%), divisor.
struct MsdClass {
  int height, weight, divisor;
};
MsdClass MsdClassOf(int surface) {
  switch (surface) {
    case 2: case 8: case 9: case 21: return {500, 10, 40};
    case 3: case 5: case 6: case 7: case 11: return {900, 20, 20};
    default: return {1400, 40, 15};
  }
}

void MinimumSafeDistance() {
  FlightLimitsRec& f = FlightLimits;
  if (!OptionSettings.ENABLE_MSD || CurrentFlight.FlightNo == 0 || IsRotorcraft() || EmergencyDeclared) return;
  // One airport is judged at a time: the destination once ALP is above zero, the departure until
  // then.
  const char* icao = ALP > 0 ? CurrentFlight.Dest : CurrentFlight.Dep;
  const int slot = SearchAirportTable(icao);
  if (slot < 0) return;
  const int increment = MsdElevationAdjust(slot);
  double course = 0;
  const double distance = GreatCircle(&course, FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[slot],
                                      AirportTable.Lon[slot]);
  // Close to the airport the rule does not apply, so low flying on approach or departure adds
  // nothing.
  if (distance <= BlockTimeInputs.HighAirportMark) return;
  const int nm = static_cast<int>(distance);
  const MsdClass c = MsdClassOf(static_cast<int>(AvarReal("(A:SURFACE TYPE,enum)")));
  const int height = increment + c.height;
  const int agl = FlightSensors.agl;
  if (agl >= height) {
    // Only the plain below-height state is undone by climbing. The accumulated count is kept, so
    // several short violations add up.
    if (MsdState == 1) MsdState = 0;
    MsdBelowFeet = 0;
    return;
  }
  MsdBelowFeet = height - agl;
  if (MsdState == 0) MsdState = 1;
  // A smaller divisor makes the count grow faster, so volume class 3 reaches the limits soonest
  // whatever the surface.
  const int divisor = AircraftConfig.VOLUMECLASS == 3 ? 10 : c.divisor;
  // Grows on each update with the missing height. With 1400 ft required and 500 ft flown in the
  // default class, 900 * 40 / 100 / 15 adds 24. Integer division drops small shortfalls: in that
  // class, less than 38 ft adds nothing.
  f.MsdCount += (height - agl) * c.weight / 100 / divisor;
  FlightEventInputs.MsdCount = f.MsdCount;
  const int threshold = OptionSettings.MSD_THRESHOLD, warning = OptionSettings.MsdHalfThreshold;
  if (f.MsdCount >= warning && !f.MsdWarned) {
    f.MsdWarned = 1;
    // Raises the mark to 1 but never lowers a 2 that is already there.
    if (FlightMarks.MsdWarning < 1) FlightMarks.MsdWarning = 1;
    if (MsdState < 2) MsdState = 2;
    PlayFO("MSDWRN", "", 10, 0);
    LogFormat("MSD warning given - %d nm from %s @ %d AGL.", nm, icao, agl);
  }
  // With passengers aboard, the mark goes to 2 halfway between warning and penalty: for limits of
  // 5000 and 10000, at 7500.
  if (CurrentFlight.Passengers > 0 && f.MsdCount >= (warning + threshold) / 2) FlightMarks.MsdWarning = 2;
  if (f.MsdCount >= threshold && !f.MsdReported) {
    f.MsdReported = 1;
    char sender[40];
    std::snprintf(sender, sizeof sender, "AUTHORITIES RPT FLT #%d", CurrentFlight.FlightNo);
    PostDispatchMessage(0, sender, "VIOLATING MIN-SAFE-DST REGS", "RESUME SAFE DISTANCE NOW", 20 + RandomBelow(50), 0, 1);
    FlightMarks.MsdViolated = 1;
    MsdState = 3;
    LogFormat("PENALTY - Violation of %s Minimum Safe Distance Regulations @ Lat %f Long %f AGL %d", icao,
              FlightSensors.latitude, FlightSensors.longitude, agl);
  }
}

void AirborneChecks() {
  FlightLimitsRec& f = FlightLimits;
  if (FlightSensors.indicatedAltitude > f.HighestIndicatedAltitude) f.HighestIndicatedAltitude = FlightSensors.indicatedAltitude;
  if (FlightSensors.agl > f.HighestAgl) f.HighestAgl = FlightSensors.agl;
  if (Extended()) {
    GExtremes();
    Stall();
    BankComfort();
  }
  // The steepest bank is kept in every mode, unlike the comfort levels from BankComfort.
  const int bank = std::abs(FlightSensors.bank);
  if (bank > FlightMarks.MaxBank) FlightMarks.MaxBank = bank;
  FlightEventInputsRec& in = FlightEventInputs;
  if (in.Turbulence > in.TurbulenceMax) in.TurbulenceMax = in.Turbulence;
  // Whole seconds of turbulence. The update count is not cleared when the air turns smooth, so
  // separate spells are summed.
  if (in.Turbulence > 0) in.TurbulenceDuration = ++f.TurbulenceUpdates / kUpdatesPerSecond;
  if (Extended()) {
    Hypoxia();
    MinimumSafeDistance();
  }
}

// Parking reassignment near the destination: a stand that proves unusable is changed for another.
void ParkingReassignment() {
  // A negative gate also ends the rule for good after a failed search below, which sets it to -1.
  if (OfflineMode || CurrentFlight.Gate < 0 || AirlineConfig.ASSIGNGATES != 1 || ProfileSettings.RequireGate == 0) return;
  const int dest = SearchAirportTable(CurrentFlight.Dest);
  if (dest < 0 || DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                     AirportTable.Lon[dest], 0) > 30)
    return;
  // Waits out the countdown that FlightLimitsAfterOn lowers by one per update.
  if (ZapCountdown > 0) return;
  const int assigned = CurrentFlight.GateIndex;
  // Last is itself a valid index. The check must come before the table is read on the next line.
  if (assigned < 0 || assigned > ParkingSpotTable.Last) return;
  LocateParkingSpot(CurrentFlight.Gate, ParkingSpotTable.Entry[assigned].NameCode);
  // If the stand is still unknown after the lookup, the assigned index is used, so that the old
  // name can be read from the table.
  if (GateIndex.Index < 0) GateIndex.Index = assigned;
  const int old = GateIndex.Index;
  const int r = CheckToZap();
  // Only -1, -2 and -3 call for a change. They select the reason through -r - 1, so -1 gives "too
  // small" and -3 "occupied by AI"; any other value would index outside the array.
  if (r > -1 || r < -3) return;
  static const char* const kWhy[] = {"too small", "too close to fuel", "occupied by AI"};
  char oldName[48];
  ParkingSpotName(old, oldName, sizeof oldName, 0);
  const int spot = AssignGate(1);
  // Being given the same stand again counts as finding none, since that stand has just been
  // rejected.
  if (spot < 0 || spot == old) {
    CurrentFlight.Gate = -1;
    CurrentFlight.GateIndex = -1;
    GateIndex.Index = -1;
    StageTransition.parkingText[0] = 0;
    PostDispatchMessage(0, "NO GATE/RAMP AVAILABLE", "PARK AT PILOT DESCRETION", "", 0, 0, 1);
    return;
  }
  char newName[48];
  ParkingSpotName(spot, newName, sizeof newName, 0);
  LogFormat("Reassigned parking %s to %s because %s is %s", oldName, newName, oldName, kWhy[-r - 1]);
  // The stand is held as an index in two places, as a number and as text. All four must change
  // together or the monitor and the messages would disagree.
  CurrentFlight.GateIndex = spot;
  CurrentFlight.Gate = ParkingSpotTable.Entry[spot].Number;
  GateIndex.Index = spot;
  std::snprintf(StageTransition.parkingText, sizeof StageTransition.parkingText, "%s", newName);
  FlightLimits.ParkingReassigned++;
  PostDispatchMessage(0, "GATE CHANGE - PROCEED TO", newName, "", 0, 0, 1);
}

// On the ground above 10 kt: the autothrottle let go after the landing, the parking brake.
void GroundChecks() {
  if (FlightSensors.groundSpeed <= 10) return;
  // From stage 5 on, airspeed hold with the throttle lever above 30 percent would keep pushing the
  // aircraft along the ground. The key event is sent again on each update until one of the
  // conditions ends.
  if (MonitorStage >= 5 && AvarReal("(A:GENERAL ENG THROTTLE LEVER POSITION:1,percent)") > 30 &&
      AvarReal("(A:AUTOPILOT AIRSPEED HOLD,bool)") != 0) {
    LogMessage("Auto Disengage of autothrottle begins.");
    SendKeyEvent(66094, 0);
    LogMessage("Auto Disengage of autothrottle completed.");
    FlightLimits.AutothrottleDisengaged++;
  }
  FlightMarksRec& m = FlightMarks;
  // GearDamaged also serves as the once-only guard, so gear already damaged by speed is not
  // penalised again here.
  if (ProfileSettings.HazardBrakes && AircraftConfig.ParkingBrake_INOP != 1 && FlightSensors.groundSpeed > 20 &&
      !m.GearDamaged && !EmergencyDeclared && GetParkingBrake() == 1) {
    LogFormat("PENALTY - Gear & brakes damaged due to applying parking brakes while moving @ Lat %f Long %f Speed %f",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.groundSpeed);
    PlayFO("SYSBRA", "", 10, 0);
    m.GearDamaged = 1;
    m.BrakeDamaged = 1;
    RequestInspection(3, 1);
  }
}

// Fuel that grows in the air (no emergency) marks an in-flight refuelling.
void InFlightFuel() {
  FlightLimitsRec& f = FlightLimits;
  const int pounds = FuelOnBoardPounds();
  // The first airborne update only stores the starting fuel and station weights; comparison begins
  // with the next one.
  if (!f.FuelSnapshotTaken) {
    f.FuelSnapshotTaken = 1;
    f.FuelSnapshotPounds = pounds;
    char name[48];
    for (int i = 0; i < 10; ++i) {
      // Payload stations are numbered from 1 in the variable name, the array from 0.
      std::snprintf(name, sizeof name, "(A:PAYLOAD STATION WEIGHT:%d,pounds)", i + 1);
      f.StationSnapshot[i] = static_cast<int>(AvarReal(name));
    }
    return;
  }
  // Compares with the snapshot, not with the previous update. After a snapshot of 20000 lb, the
  // mark needs a reading above 20000 again, whatever was burned in between.
  if (!EmergencyDeclared && pounds > f.FuelSnapshotPounds) FlightMarks.InFlightRefuel = 1;
}

void HardSurface() {
  FlightLimitsRec& f = FlightLimits;
  FlightMarksRec& m = FlightMarks;
  if (m.LeftHardSurface || m.UnpavedCapable || OptionSettings.DISABLE_SURFACE || OptionSettings.DISABLE_SURFACE_CHECKS || OfflineMode || PushbackState != 0) return;
  // Looks at the surface at most every second minute. A negative minute means no check has been
  // made yet, and the first one then runs at once.
  if (MinutesSinceOut - f.SurfaceCheckMinute < 2 && f.SurfaceCheckMinute >= 0) return;
  // Stored before the surface is tested, so a check that finds nothing wrong also starts the wait.
  f.SurfaceCheckMinute = MinutesSinceOut;
  const char* icao = MonitorStage >= 4 ? CurrentFlight.Dest : CurrentFlight.Dep;
  const int surface = static_cast<int>(AvarReal("(A:SURFACE TYPE,enum)"));
  const int slot = SearchAirportTable(icao);
  // An airport without a hard runway is exempt, as there is no hard surface to leave.
  if (HardSurfaceType(surface) || slot < 0 || AirportTable.HardRwy[slot] == 0) return;
  const int exception = GetAirportExceptionFlags(icao);
  if (exception & 1) return;
  m.LeftHardSurface = 1;
  const double gs = FlightSensors.groundSpeed;
  // At 40 kt or more this counts as an overrun, with an inspection and the worst comfort level.
  // Below that it brings only the mark, a single callout and the log line.
  if (gs >= 40) {
    m.Overrun = 1;
    f.ComfortLevel = 3;
    RequestInspection(3, 2);
    PlayFO("RUNWRN", "", 10, 0);
  } else if (!f.GrassSaid) {
    f.GrassSaid = 1;
    PlayFO("VIOGRS", "", 10, 0);
  }
  LogFormat("Departed hard surface at LON %f / LAT %f. Exception: %d, ST: %d, GS: %3.1f", FlightSensors.longitude,
            FlightSensors.latitude, exception, surface, gs);
}

}  // namespace

void OverweightLandingInspection() {
  const int mlw = AircraftConfig.MAXLANDINGWEIGHT;
  const int weight = Touchdown.Weight;
  // A maximum landing weight of 500 or less is treated as not supplied, and no inspection follows.
  if (mlw <= 500 || weight <= mlw) return;
  int limit = AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED > 0 ? AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED : 1000;
  // The limit is the range of the random draw: a smaller one makes the severe result more likely.
  // The aircraft's own value, or 1000 without one, is capped at 800.
  if (limit > 800) limit = 800;
  // The multiplier is in ten-thousandths of the landing weight: 140000 with 500 allows 7000 over
  // before the limit is halved. The product is taken in 64 bits because it could overflow an int.
  if (weight - mlw > static_cast<long long>(mlw) * OptionSettings.SEVERE_MLW_MULTIPLIER / 10000) limit /= 2;
  if (FlightSensors.groundSpeed > 150) limit /= 2;
  const int draw = RandomBelow(limit);
  const int fpm = std::abs(Touchdown.VerticalSpeed);
  const int j = fpm;
  // The harder the touchdown, the fewer draws give the milder check. At 300 fpm with a limit of
  // 400, the draw must be 300 or more.
  if (draw >= fpm) {
    RequestInspection(2, 1);
    PAS("bang_soft.wav", "", 0);
    LogFormat("A-Check gear inspection required due to overweight landing @ Lat %f, Long %f, IAS %f, Vspeed %d, j %d, ROD %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.indicatedAirspeed, Touchdown.VerticalSpeed, j,
              draw);
    FlightLimits.LastOverweightCheck = 1;
  } else {
    RequestInspection(3, 3);
    PAS("bang_loud.wav", "", 0);
    LogFormat("B-Check gear inspection required due to severely overweight landing @ Lat %f, Long %f, IAS %f, Vspeed %d, "
              "j %d, ROD %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.indicatedAirspeed, Touchdown.VerticalSpeed, j,
              draw);
    FlightLimits.LastOverweightCheck = 2;
  }
  // Kept with the result so that the range behind the draw can still be read afterwards.
  FlightLimits.OverweightLimit = limit;
}

void FlightLimitsBeforeOn() {
  if (MonitorStage < 3 && !OfflineMode) return;
  const bool airborne = !FlightSensors.onGround;
  // An emergency lifts the landing-light and altimeter rules entirely, so their counts stand
  // still, unlike the count in LightRule.
  const bool approachGate = (MonitorStage == 4 || MonitorStage == -2 || OfflineMode) && !EmergencyDeclared && airborne;
  if (Extended() && FlightStage < 6 && AnyEngineRunningAsRead()) {
    LightRule("(A:LIGHT NAV,bool)", kLightNav, "LGTNAV", "PENALTY - Nav lights off @ Lat %f Long %f Alt %d",
              &FlightLimits.NavCount, &FlightLimits.NavSaid, false, AircraftConfig.NavLight_INOP);
    LightRule("(A:LIGHT BEACON,bool)", kLightBeacon, "LGTBEA", "PENALTY - Beacon lights off @ Lat %f Long %f Alt %d",
              &FlightLimits.BeaconCount, &FlightLimits.BeaconSaid, true, AircraftConfig.BeaconLight_INOP);
    if (approachGate) LandingLights();
  }
  if (approachGate) Altimeter();
  // Runs on the ground as well as in the air, with no test of the emergency state.
  GearAndFlaps();
  SpeedRules();
}

void FlightLimitsAfterOn() {
  if (MonitorStage < 3 && !OfflineMode) return;
  FlightLimitsRec& f = FlightLimits;
  const bool airborne = !FlightSensors.onGround;
  if (MonitorStage == 4 || OfflineMode) {
    // The three countdowns of the monitor: the next stand check, the stand's and the music stop.
    if (ZapCountdown > 0) --ZapCountdown;
    if (StageTransition.standCountdown > 0) --StageTransition.standCountdown;
    if (StageTransition.musicStopPending > 0) --StageTransition.musicStopPending;
    // One sample a minute. The sums and the sample count grow together, so dividing them gives the
    // average speeds.
    if (++f.SampleUpdates >= kMinuteOfUpdates) {
      f.SampleUpdates = 0;
      FlightMarks.TasSum += static_cast<int>(AvarReal("(A:AIRSPEED TRUE,knots)"));
      FlightMarks.GsSum += static_cast<int>(FlightSensors.groundSpeed);
      FlightMarks.Samples++;
      // The headwind of the minute: the wind's component along the true heading.
      const double wind = AvarReal("(A:AMBIENT WIND VELOCITY,knots)");
      const double from = AvarReal("(A:AMBIENT WIND DIRECTION,degrees)");
      // The wind direction is where it blows from, so a headwind is positive. A 40 kt wind from
      // 300 on heading 270 gives 40 * cos 30, rounded to 35; a tailwind comes out negative.
      const int head = static_cast<int>(std::lround(wind * std::cos((from - FlightSensors.headingTrue) * 3.14159265358979323846 / 180.0)));
      if (head > FlightMarks.MaxHead) FlightMarks.MaxHead = head;
    }
  }
  if (!airborne || MonitorStage < 2) return;
  // The destination's weather is kept fresh: looked at once a second, asked for at most once a
  // minute, never while the pilot reads the weather page.
  if (f.WeatherDeadline - PauseWatch.localSeconds > 120) f.WeatherDeadline = 0;  // the local clock passed midnight
  const int dest = SearchAirportTable(CurrentFlight.Dest);
  if (PauseWatch.localSeconds >= f.WeatherDeadline) {
    f.WeatherDeadline = PauseWatch.localSeconds + 1;
    if (dest >= 0 && CurrentPage != kWeatherPage && MetarAge("metar", CurrentFlight.Dest) > 10) {
      RequestAcm(kDestinationWeatherRequest, CurrentFlight.Dest);
      f.WeatherRequests++;
      // Replaces the one-second deadline set above, but only after a request has really been sent.
      f.WeatherDeadline = PauseWatch.localSeconds + 60;
    }
  }
  // Everything below reads the destination's table row, so an unknown airport must stop here.
  if (!Extended() || dest < 0) return;
  const int nm = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, AirportTable.Lat[dest],
                                    AirportTable.Lon[dest], 0);
  logrec& rec = CurrentRecord.Rec;
  if (nm <= 6) {
    // Records the arrival weather once, at the first update within 6 nm.
    if (!f.SnapshotTaken) {
      f.SnapshotTaken = 1;
      rec.SnapFlag = 1;
      rec.SnapWind = static_cast<int>(AvarReal("(A:AMBIENT WIND VELOCITY,knots)"));
      const int vis = static_cast<int>(AvarReal("(A:AMBIENT VISIBILITY,meters)"));
      // A negative visibility would be stored as nonsense, so 20 is recorded in its place.
      rec.SnapVis = vis < 0 ? 20 : vis;
      rec.SnapCeil = 9999;
    }
  } else if (rec.ETE > 0 && MinutesSinceOut > rec.ETE + 10 && !f.OverdueTold && !OfflineMode) {
    // Reached only beyond 6 nm and more than 10 minutes late: with an ETE of 120, from minute 131.
    // The mark is set even when the code or an emergency suppresses the message below.
    f.OverdueTold = 1;
    FlightMarks.ReportOverdue = 1;
    if (rec.Code[0] != 'D' && !EmergencyDeclared)
      PostDispatchMessage(0, "YOU ARE OVERDUE AT DESTN", "PLEASE EXPEDITE ARRIVL", "", 0, 0, 1);
  }
}

void FlightLimitsAfterStages() {
  if (MonitorStage < 3 && !OfflineMode) return;
  // Runs before the ground and air paths divide, so a stand can be changed both on approach and
  // after landing.
  ParkingReassignment();
  if (FlightSensors.onGround) {
    GroundChecks();
    HardSurface();
    return;
  }
  AirborneChecks();
  InFlightFuel();
}

// Restarts only the timing. The reminder flags and penalty bits stay set, so nothing already said
// or penalised is repeated.
void ClearLandingLightCounters() {
  FlightLimits.LandingOnCount = FlightLimits.LandingOffCount = 0;
}

// The next airborne FlightLimitsAfterStages takes a new snapshot, so fuel loaded on the ground in
// between is not taken for in-flight refuelling.
void ClearFuelSnapshot() {
  FlightLimits.FuelSnapshotTaken = 0;
  FlightLimits.FuelSnapshotPounds = 0;
}

// Passengers outrank any special load, and a complainer among them brings in the strictest G
// limits. Without passengers, either of two load bits gives class 1.
int LoadClass() {
  if (CurrentFlight.Passengers > 0) return StageTransition.complainer ? 3 : 2;
  return CurrentFlight.SpecialLoad & (2 | 4) ? 1 : 0;
}

void LogGSamples() {
  char line[512];
  int used = std::snprintf(line, sizeof line, "GFTs:");
  // snprintf returns the length it wanted to write, which can exceed the space left. The test on
  // used stops the loop before the remaining size could turn negative and wrap to a huge value.
  for (int i = 0; i < 18 && used < static_cast<int>(sizeof line) - 1; ++i)
    used += std::snprintf(line + used, sizeof line - static_cast<size_t>(used), " %d: %d", i, FlightLimits.GSample[i]);
  LogMessage(line);
}

// Clears the counters and flags held here. FlightMarks and the G extremes in StageTransition are
// not touched, so a new flight needs those reset separately.
void ResetFlightLimitsState() {
  FlightLimits = FlightLimitsRec{};
  MsdState = MsdBelowFeet = 0;
}

}  // namespace vt
