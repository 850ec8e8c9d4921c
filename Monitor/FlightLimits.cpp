#include "Monitor/FlightLimits.h"

#include <cstdio>
#include <cstdlib>

#include "Cabin/CrewSpeech.h"
#include "Device/PageModel.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingFlightRecord.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/Units.h"
#include "WorldData/AircraftConfig.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/PendingAirports.h"
#include "WorldData/Schedule.h"

namespace vt {

FlightLimitsRec FlightLimits;

namespace {

bool Extended() { return OptionSettings.AtpActive != 0; }

// A light that must be on: the first officer's reminder at 37 updates, the penalty at 397.
void LightRule(const char* variable, int bit, const char* callout, const char* penalty, int32_t* count, int32_t* said,
               bool needsCallout) {
  FlightLimitsRec& f = FlightLimits;
  if (f.LightBits & bit) return;
  if (AvarReal(variable) != 0) {
    *count = 0;
    *said = 0;
    return;
  }
  ++*count;
  if (*count == 37 && !*said) {
    PlayFO(callout, "", 10, 0);
    *said = 1;
  }
  if (*count >= 397 && !EmergencyDeclared && (!needsCallout || *said)) {
    LogFormat(penalty, FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude);
    f.LightBits |= bit;
    FlightMarks.LightPenalty = 1;
    *count = 0;
  }
}

void Altimeter() {
  FlightLimitsRec& f = FlightLimits;
  const int ta = TransitionAltitude(CurrentFlight.Dep);
  // Needs a known transition altitude: with none the rule would ask for standard at 2000 ft.
  if (ta <= 0 || OptionSettings.DISABLE_STD || FlightSensors.indicatedAltitude <= ta + 2000) return;
  const int mb = static_cast<int>(AvarReal("(A:KOHLSMAN SETTING MB,millibars)"));
  if ((mb >= 1012 && mb <= 1014) || FlightMarks.AltimeterPenalty) {
    f.AltimeterCount = 0;
    return;
  }
  ++f.AltimeterCount;
  if (f.AltimeterCount == 55 && !f.AltimeterSaid) {
    f.AltimeterSaid = 1;
    PlayFO("ALTSTD", "", 10, 0);
    LogFormat("CAUTION - Altimeter not set to standard @ Lat %f Long %f Altitude %d Indicated %d Altimeter %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, FlightSensors.indicatedAltitude, mb);
  }
  if (f.AltimeterCount >= 271) {
    FlightMarks.AltimeterPenalty = 1;
    LogFormat("PENALTY - Altimeter not set to standard @ Lat %f Long %f Altitude %d Indicated %d Altimeter %d",
              FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, FlightSensors.indicatedAltitude, mb);
  }
}

void SpeedRules() {
  FlightLimitsRec& f = FlightLimits;
  const double ias = FlightSensors.indicatedAirspeed;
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
  const double vne = AvarReal("(A:AIRSPEED BARBER POLE,knots)");
  if (!OptionSettings.DISABLE_SPEED && vne > 0 && ias > vne) {
    if (++f.OverspeedCount >= 1081) {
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
  if (++f.StallCount < 5 || EmergencyDeclared) return;
  FlightMarks.Stalled = 1;
  f.ComfortLevel = 3;
  if (!f.StallLogged) {
    f.StallLogged = 1;
    if (CurrentDeliverable != Deliverable::Vcom)
      LogFormat("FLTBAD - Aircraft stalled @ Lat %f Long %f AGL %d", FlightSensors.latitude, FlightSensors.longitude,
                FlightSensors.agl);
  }
}

void GExtremes() {
  const int g = FlightSensors.gForce;
  if (g < 1) return;
  if (g < 10001) {
    if (g < StageTransition.gMin) StageTransition.gMin = g;
  } else if (g > StageTransition.gMax) {
    StageTransition.gMax = g;
  }
}

void HardSurface() {
  FlightLimitsRec& f = FlightLimits;
  FlightMarksRec& m = FlightMarks;
  if (m.LeftHardSurface || m.UnpavedCapable || OptionSettings.DISABLE_SURFACE || OptionSettings.DISABLE_SURFACE_CHECKS || OfflineMode || PushbackState != 0) return;
  if (MinutesSinceOut - f.SurfaceCheckMinute < 2 && f.SurfaceCheckMinute >= 0) return;
  f.SurfaceCheckMinute = MinutesSinceOut;
  const char* icao = MonitorStage >= 4 ? CurrentFlight.Dest : CurrentFlight.Dep;
  const int surface = static_cast<int>(AvarReal("(A:SURFACE TYPE,enum)"));
  const int slot = SearchAirportTable(icao);
  if (HardSurfaceType(surface) || slot < 0 || AirportTable.HardRwy[slot] == 0) return;
  const int exception = GetAirportExceptionFlags(icao);
  if (exception & 1) return;
  m.LeftHardSurface = 1;
  const double gs = FlightSensors.groundSpeed;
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
  if (mlw <= 500 || weight <= mlw) return;
  int limit = AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED > 0 ? AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED : 1000;
  if (limit > 800) limit = 800;
  if (weight - mlw > static_cast<long long>(mlw) * OptionSettings.SEVERE_MLW_MULTIPLIER / 10000) limit /= 2;
  if (FlightSensors.groundSpeed > 150) limit /= 2;
  const int draw = RandomBelow(limit);
  const int fpm = std::abs(Touchdown.VerticalSpeed);
  const int j = fpm;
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
  FlightLimits.OverweightLimit = limit;
}

void FlightLimitsBeforeOn() {
  if (MonitorStage < 3 && !OfflineMode) return;
  const bool airborne = !FlightSensors.onGround;
  if (Extended() && FlightStage < 6 && AnyEngineRunningAsRead()) {
    LightRule("(A:LIGHT NAV,bool)", kLightNav, "LGTNAV", "PENALTY - Nav lights off @ Lat %f Long %f Alt %d",
              &FlightLimits.NavCount, &FlightLimits.NavSaid, false);
    LightRule("(A:LIGHT BEACON,bool)", kLightBeacon, "LGTBEA", "PENALTY - Beacon lights off @ Lat %f Long %f Alt %d",
              &FlightLimits.BeaconCount, &FlightLimits.BeaconSaid, true);
  }
  if ((MonitorStage == 4 || MonitorStage == -2 || OfflineMode) && !EmergencyDeclared && airborne) Altimeter();
  SpeedRules();
}

void FlightLimitsAfterStages() {
  if (MonitorStage < 3 && !OfflineMode) return;
  if (FlightSensors.onGround) {
    HardSurface();
    return;
  }
  if (Extended()) {
    GExtremes();
    Stall();
  }
}

void ResetFlightLimitsState() { FlightLimits = FlightLimitsRec{}; }

}  // namespace vt
