// The de-icing procedure and the airport's de-icing configuration.
#include "Monitor/Deicing.h"

#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Foundation/Geodesy.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Pushback.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimDefinitions.h"
#include "Weather/MetarReport.h"
#include "WorldData/Runways.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

// Steps the aircraft through de-icing as a state machine: each DeIce call runs down a countdown
// and then acts on DeiceState. States 1 to 10 are the program's own procedure, by truck or by
// hand; 11 to 14 follow the GSX add-on and join the common release at 9. The trucks and sprays
// made on the way are kept in DeicingVehicleTable until they are removed. The holdover time starts
// in state 7 or 14, and HoldoverWarnings counts it down by the simulator's clock afterwards.
DeicingRec Deicing;
// The page that was showing when GsxDeiceTrigger switched to the de-icing page.
int DeiceReturnPage = 22;
// Indexed by engine number 1 to 4; place 0 is not used.
int EngineAntiIce[5] = {};

namespace {

constexpr int kPageDeicing = 70;
constexpr char kDefaultTruck[] = "VEH_ORVO_deicer";

// Places in Deicing.said, all cleared in state 1 so that a new procedure can speak its warnings
// again.
enum Said { kSaidWnm, kSaidWna, kSaidWnh, kSaidWnc, kSaidFlap, kSaidAnicef };

void SayOnce(int flag, const char* code) {
  if (Deicing.said[flag]) return;
  Deicing.said[flag] = 1;
  PlayFO(code, "", 30, 0);
}

void Say(const char* code) { PlayFO(code, "", 30, 0); }

// A random multiple of 18 updates: with n at 5 the result is 0, 18, 36, 54 or 72.
int RandomUpdates(int n) { return 18 * RandomBelow(n); }

bool ParkingBrakeSet() { return GetParkingBrake() != 0; }
bool FlapsSet() { return GetFlapsHandle() >= 2; }
// Never less than 1, because the spraying times are multiplied by it and would come out as 0.
int SizeClass() { return AircraftConfig.VOLUMECLASS > 0 ? AircraftConfig.VOLUMECLASS : 1; }
bool Manual() { return Deicing.procedure == 1; }

void LogDi(const char* text) {
  if (!OptionSettings.DISABLE_LOG_GROUND_SERVICES) LogMessage(text);
}

int MinuteOfDay() {
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  return hour * 60 + minute;
}

// The warning level goes back to 0 too; otherwise warnings given for an earlier treatment would
// silence those of this one.
void StartHoldover(int minutes) {
  DeicingHoldoverTime = minutes;
  Deicing.holdoverStart = MinuteOfDay();
  Deicing.hotWarned = 0;
}

// Leaves the countdown alone, so the wait before the new state acts has to be set separately, and
// an unfinished one carries over.
void Next(int state) {
  DeiceStatePrevious = DeiceState;
  DeiceState = state;
}

// The ready test at the checkpoint of state 5: 1 ready, else the warnings, each once.
bool ReadyTest() {
  const bool brake = ParkingBrakeSet();
  const bool still = FlightSensors.groundSpeed < 1.0;
  // The demands differ by method: treatment by hand needs the engines off but ignores the flaps,
  // while the trucks need the flaps set but accept running engines. All four results are worked
  // out first so that each failing one gets its warning.
  const bool engines = !Manual() || !AnyEngineRunning();
  const bool flaps = Manual() || FlapsSet();
  if (brake && still && engines && flaps) return true;
  if (!brake) SayOnce(Manual() ? kSaidWnm : kSaidWna, Manual() ? "ICEWNM" : "ICEWNA");
  if (!still) SayOnce(kSaidWnh, "ICEWNH");
  if (!engines) SayOnce(kSaidWnc, "ICEWNC");
  if (!flaps) SayOnce(kSaidFlap, "FLAPCK");
  return false;
}

const char* FluidLine() {
  if (Manual()) return "ICECMM";
  const int type = Deicing.antiIceFluid;
  if (type < 2 || type > 4) return "ICECAA";
  static const char* const kLines[3][3] = {
      {"ICEC25", "ICEC27", "ICEC21"}, {"ICEC35", "ICEC37", "ICEC31"}, {"ICEC45", "ICEC47", "ICEC41"}};
  // The row is the fluid type less 2 and the column the mix: type 3 at 75 percent gives row 1,
  // column 1, ICEC37.
  const int mix = Deicing.fluidMix >= 100 ? 2 : (Deicing.fluidMix >= 75 ? 1 : 0);
  return kLines[type - 2][mix];
}

bool DefaultTruck() { return std::strcmp(OptionSettings.TRUCK_NAME, kDefaultTruck) == 0 || !OptionSettings.TRUCK_NAME[0]; }

// A spray effect at each truck (only with the product's own trucks); kind 1 de-icing, 2 anti-ice.
void Spray(const char* effect, int kind) {
  if (!DefaultTruck() || !SimConnectLinkOpen) return;
  // Taken before the loop, since each spray is added to the same table and would otherwise count
  // as another truck. With no trucks in the table no spray is made.
  const int trucks = DeicingVehicleTable.Count;
  DeicingVehicleTable.SprayingPhase = 1;
  for (int i = 0; i < trucks && DeicingVehicleTable.Count < kMaxDeicingVehicles; ++i) {
    const double lat = Deicing.truckLat[i < 2 ? i : 1], lon = Deicing.truckLon[i < 2 ? i : 1];
    const int n = DeicingVehicleTable.Count;
    SpawnDeicer(effect, lat, lon, FlightSensors.headingTrue);
    // Set after SpawnDeicer, which clears the mark of the slot it fills. The mark is what lets
    // RemoveDeicers tell sprays from trucks.
    DeicingVehicleTable.Sprayer[n] = 1;
    Deicing.sprayers++;
    char line[128];
    if (kind == 1) {
      std::snprintf(line, sizeof line, "Spawned Deice Sprayer1 at Lat:%f, Lon%f, Alt:%5d, TH:%3.1f, DTN:%d", lat, lon,
                    FlightSensors.altitude, FlightSensors.headingTrue, n);
      LogDi(line);
    }
  }
  DeicingVehicleTable.SprayingPhase = 0;
}

void RemoveSprayers() {
  if (Deicing.sprayers > 0) RemoveDeicers(1);
  Deicing.sprayers = 0;
}

}  // namespace

// Stretches a wait by the profile's factor: 54 updates at factor 3 become 162. A factor of 1 or
// less leaves the wait unchanged, so 0 cannot cancel it.
int DeiceTimer(int updates) {
  const int factor = ProfileSettings.DeiceTime;
  return factor > 1 ? updates * factor : updates;
}

// Colder air needs a stronger mix: -3 gives 50, -4 and -14 give 75, and -15 gives 100. Where the
// configuration offers no mixing the result is 100 at any temperature.
int SetDeiceFluidMix(int outsideTemperature) {
  int mix = 50;
  if (outsideTemperature < -3) mix = 75;
  if (outsideTemperature < -14 || !DeiceConfig.mixing) mix = 100;
  Deicing.fluidMix = mix;
  return mix;
}

// Looks the minutes up by icing class: class 3 gives 6 plain and 12 with alcohol. A class outside
// 1 to 4 takes 10 or 20.
int ManualHoldoverMinutes(int icingClass, int alcohol) {
  static const int kPlain[4] = {12, 8, 6, 4};
  static const int kAlcohol[4] = {20, 16, 12, 8};
  if (icingClass < 1 || icingClass > 4) return alcohol ? 20 : 10;
  return alcohol ? kAlcohol[icingClass - 1] : kPlain[icingClass - 1];
}

int FluidHoldoverMinutes(int fluidType, int secondFluidType, int mixPercent) {
  const AmbientConditionRec& a = AmbientCondition;
  // Without a valid weather report the simulator's own temperature and condition name 0 stand in,
  // and a missing intensity is passed as M.
  const int temperature = a.valid ? a.outsideTemperature : AvarInt("(A:AMBIENT TEMPERATURE,celsius)");
  const char* condition = a.valid ? a.stateName : AmbientStateName(0);
  return HOT(condition, fluidType, secondFluidType, mixPercent, temperature, a.valid && a.intensity ? a.intensity : 'M');
}

int AddonHoldoverMinutes(int addonFluidType, int icingClass) {
  // The add-on's number is one lower than the type used here. If the result is outside 1 to 5 the
  // icing class alone decides: class 2 gives 20 minutes.
  const int type = addonFluidType + 1;
  if (type >= 1 && type <= 5) return FluidHoldoverMinutes(type, 0, 100);
  return icingClass * 5 + 10;
}

int HoldoverMinutesLeft() {
  if (DeicingHoldoverTime <= 0) return -1;
  int gone = MinuteOfDay() - Deicing.holdoverStart;
  // Corrects for midnight UTC: started at minute 1430 and read at minute 10, the difference of
  // -1420 becomes 20 minutes gone.
  if (gone < 0) gone += 1440;
  const int left = DeicingHoldoverTime - gone;
  return left > 0 ? left : 0;
}

void HoldoverWarnings() {
  if (!OnGround || (DeiceState != 0 && DeiceState != 10)) return;
  const int left = HoldoverMinutesLeft();
  if (left < 0) return;
  static const struct {
    int below;
    const char* code;
  } kWarnings[3] = {{6, "ICHOT5"}, {3, "ICHOT2"}, {2, "ICHOT1"}};
  // Goes from the most urgent warning to the least, so a jump straight to 1 minute left speaks
  // ICHOT1 alone. At 5 left ICHOT5 is said and the level becomes 1, which blocks it from then on;
  // at 2 left ICHOT2 still passes.
  for (int i = 2; i >= 0; --i) {
    if (left >= kWarnings[i].below || Deicing.hotWarned > i) continue;
    Deicing.hotWarned = i + 1;
    Say(kWarnings[i].code);
    return;
  }
}

void DeIce() {
  if (!OnGround) return;
  DeicingRec& d = Deicing;
  // Must run before the next line: besides the warning, it refreshes the nearest place, its
  // distance and its radius, which the outside test reads.
  if (DeiceState >= 1 && DeiceState <= 10) d.warning = DeiceStartConditions();
  if (DeiceState == 5) d.outsidePlace = d.place >= 0 && d.placeMetres > d.placeRadius ? 1 : 0;
  // The add-on reporting -1 cuts the program's own procedure short and goes to the final holdover
  // step. A countdown still running has to finish before state 14 acts.
  if (AircraftSignals.GsxDeicing == -1 && DeiceState >= 1 && DeiceState < 11) Next(14);
  if (d.countdown > 0) {
    d.countdown--;
    // States 5 and 9 run on every update because they watch the checkpoint and the parking brake
    // while waiting. The other states act on the update that brings the countdown to 0.
    if (DeiceState != 5 && DeiceState != 9 && d.countdown > 0) return;
  }
  switch (DeiceState) {
    case 1:
      // Repeats on each update while the page waits for the user, so the flags are clean whenever
      // the procedure moves on.
      for (int& s : d.said) s = 0;
      d.firstUpdate = 0;
      if (AircraftSignals.GsxDeicing == 4) Next(11);
      break;  // the page's PROCEED moves on to 2
    case 2:
      Say(AmbientIcingClass() < 1 || d.antiIceFluid == 0 ? "ICRDYD" : "ICRDYA");
      d.countdown = 90 + RandomUpdates(5);
      if (d.atPad) d.countdown /= 2;
      // At a pad state 3 is skipped and the wait halved, so 90 to 162 updates become 45 to 81.
      Next(d.atPad ? 4 : 3);
      break;
    case 3: {
      int t = 54;
      if (!Manual()) {
        Say("ICESTA");
        t += 36;
        char line[96];
        std::snprintf(line, sizeof line, "DeIce-F PlaneCopilot:%d PAX:%d", FirstOfficerAboard, CabinServiceValues.Passengers);
        LogDi(line);
        if (FirstOfficerAboard && CabinServiceValues.Passengers > 0) {
          // Said through the once flag, as states 4 and 12 have the same line for the paths that
          // do not come through here.
          SayOnce(kSaidAnicef, "ANICEF");
          t += 54;
        }
      } else {
        Say("ICESTM");
        Say("ANICEM");
      }
      d.countdown = DeiceTimer(t);
      Next(4);
      break;
    }
    case 4: {
      int t = 90 + RandomUpdates(10);
      if (d.atPad) {
        SayOnce(kSaidAnicef, "ANICEF");
        t += 54;
      }
      if (Manual()) {
        Say("ICEMGR");
        t += 90 + RandomUpdates(10);
      } else {
        Say("ICEAGR");
        t += 270 + RandomUpdates(10);
      }
      if (FirstOfficerAboard) {
        Say("ICAPCK");
        t += 144 + RandomUpdates(7);
      }
      d.countdown = DeiceTimer(t);
      // The ready test falls halfway through the wait, but at most 180 updates before its end: a
      // countdown of 504 gives 180, one of 300 gives 150. It is taken from the stretched
      // countdown, so the profile's factor is already in it.
      d.checkpoint = d.countdown / 2 < 180 ? d.countdown / 2 : 180;
      // Fills the table which DeiceStartConditions searches for the nearest stand.
      LoadParkingSpots(CurrentAirport.Icao, 1);
      Next(5);
      break;
    }
    case 5:
      // The flag keeps the trucks from being made again on each update of this state. When they
      // are not allowed, the reason is logged and the procedure goes on without them.
      if (!d.firstUpdate) {
        d.firstUpdate = 1;
        const int edos = OptionSettings.ENABLE_DEICERS_ON_STAND;
        if ((d.atPad || edos > 0) && MIU == 0 && SimConnectLinkOpen) {
          SpawnDeicerTrucks();
        } else {
          char line[64];
          std::snprintf(line, sizeof line, "No Deicer Spawning - DDC-%d EDOS-%d MIU-%d.", d.atPad, edos, MIU);
          LogDi(line);
        }
      }
      // Equality is enough because the countdown falls by exactly one per update and so meets the
      // checkpoint once. A failed test speaks its warnings, and the countdown carries on.
      if (d.countdown == d.checkpoint) {
        if (ReadyTest()) {
          if (Manual()) {
            Say("ICRDYM");
            Say("ICEBMA");
          } else {
            Say("ICRDYF");
            Say("ICEBA2");
          }
        }
      }
      if (d.countdown > 0) break;
      if (Manual()) {
        // Multiplied before the integer division to keep precision: class 3 gives 216 / 10, or 21
        // updates.
        d.countdown = DeiceTimer(SizeClass() * 72 / 10);
        Next(6);
      } else {
        d.countdown = DeiceTimer(SizeClass() * 54 / 10 * 2);
        Next(6);
      }
      break;
    case 6:
      if (!Manual()) Spray("ORVO_deice_spray", 1);
      PAS(Manual() ? "scrape1.wav" : "spray1.wav", "ss_pushback", 0);
      d.countdown = DeiceTimer(SizeClass() * 54 / 10 * (Manual() ? 2 : 1));
      // Without anti-ice fluid the trucks go straight to 8, so no holdover time is started for a
      // treatment that only removes ice.
      Next(d.antiIceFluid || Manual() ? 7 : 8);
      break;
    case 7: {
      // The de-icing sprays must go before the anti-ice ones are made, since RemoveSprayers does
      // not tell the two kinds apart.
      RemoveSprayers();
      if (!Manual()) Spray("ORVO_antiice_spray", 2);
      int t = 18 + RandomUpdates(3);
      if (Manual()) t *= 2;
      if (d.atPad) t /= 3;
      d.countdown = DeiceTimer(t);
      const int icing = AmbientIcingClass();
      // Fluid 5 selects the alcohol column of the table for treatment by hand.
      if (Manual()) StartHoldover(ManualHoldoverMinutes(icing, d.antiIceFluid == 5));
      else StartHoldover(FluidHoldoverMinutes(d.deiceFluid, d.antiIceFluid, d.fluidMix));
      Next(8);
      break;
    }
    case 8:
      // Needed here as well as in 7, because a treatment without anti-ice arrives directly from 6.
      RemoveSprayers();
      d.countdown = DeiceTimer(72 + RandomUpdates(6));
      Say(FluidLine());
      Next(9);
      break;
    case 9:
      if (ParkingBrakeSet() && FlightSensors.groundSpeed < 1.0) {
        // The brake is checked before the countdown, so releasing it early shows a warning at
        // once, and the trucks stay until the aircraft stands braked again.
        if (d.countdown > 0) break;
        SS("ss_pushback");
        Say("ICETHX");
        RemoveDeicers(0);
        d.warning = 0;
        d.countdown = DeiceTimer(72 + RandomUpdates(6));
        Next(10);
      } else {
        d.warning = !ParkingBrakeSet() ? 1 : (FlightSensors.groundSpeed > 0.1 ? 2 : 0);
      }
      break;
    case 10: {
      // The hold and the frozen controls are released here, after the wait that follows the
      // removal of the trucks, and state 0 ends the procedure.
      GroundHold[1] = 0;
      FailurePlan.ControlFailed[0] = 0;  // ailerons (313) and elevators (315) freed of their ice
      FailurePlan.ControlFailed[2] = 0;
      d.groundIce = 0;
      AircraftDeiceLevel = 100;
      LogDi("DID");
      char line[96];
      std::snprintf(line, sizeof line, "Ground ice hold released due to successful deicing procedure.  HOT: %d", DeicingHoldoverTime);
      LogMessage(line);
      Next(0);
      break;
    }
    case 11:
      // From here the add-on sets the pace: its signal must reach 5 for this step and 6 for state
      // 13, and until then the state is simply tried again.
      if (AircraftSignals.GsxDeicing != 5) break;
      Say("ICRDYM");
      d.countdown = 270 + RandomUpdates(7);
      Next(12);
      break;
    case 12:
      SayOnce(kSaidAnicef, "ANICEF");
      Next(13);
      break;
    case 13:
      if (AircraftSignals.GsxDeicing != 6) break;
      d.countdown = 54 + RandomUpdates(3);
      Next(14);
      break;
    case 14: {
      d.groundIce = 0;
      const int icing = AmbientIcingClass();
      // After the add-on reported -1 its fluid type is not read, and the icing class gives the
      // minutes: class 3 makes 25.
      const int minutes = AircraftSignals.GsxDeicing == -1 ? icing * 5 + 10
                                                          : AddonHoldoverMinutes(AvarInt("(L:FSDT_GSX_DEICING_TYPE,enum)"), icing);
      char line[96];
      std::snprintf(line, sizeof line, "Checking HOT at %s: %d", CurrentAirport.Icao, minutes);
      LogMessage(line);
      StartHoldover(minutes);
      if (FlapsSet()) Say("FLAPUP");
      Next(9);
      break;
    }
    default:
      break;
  }
}

// Returns the index of the closest pad that fits the size class, or -1, in which case metres and
// bearing are left untouched. Either pointer may be null.
int NearestDeicePad(int sizeClass, int* metres, int* bearing) {
  int best = -1;
  double bestMetres = 0.0, bestCourse = 0.0;
  for (int i = 0; i < DeicingFacilityTable.Count && i < kMaxDeicingFacilities; ++i) {
    if (!DeicePadFitsSizeClass(i, sizeClass)) continue;
    const DeicingFacilityRec& f = DeicingFacilityTable.Entry[i];
    double course = 0.0;
    // GreatCircle gives nautical miles, hence the factor of 1852 to metres.
    const double m = GreatCircle(&course, f.Lat, f.Lon, FlightSensors.latitude, FlightSensors.longitude) * 1852.0;
    if (best < 0 || m < bestMetres) {
      best = i;
      bestMetres = m;
      bestCourse = course;
    }
  }
  if (best >= 0) {
    if (metres) *metres = static_cast<int>(bestMetres);
    // The remainder catches rounding up to a full circle: 359.7 becomes 360 and then 0.
    if (bearing) *bearing = static_cast<int>(bestCourse + 0.5) % 360;
  }
  return best;
}

// Finds the pad or stand first and only then tests, so the place fields are filled even when an
// early warning is returned. The first failure wins, in the order brake, engines, place, flaps.
int DeiceStartConditions() {
  DeicingRec& d = Deicing;
  const bool jet = AircraftConfig.SimEngineType == 1;
  d.place = -1;
  d.placeRadius = kDeicePadRadius;
  if (d.atPad) {
    int metres = 0, bearing = 0;
    d.place = NearestDeicePad(SizeClass(), &metres, &bearing);
    if (d.place >= 0) {
      d.placeMetres = metres;
      d.placeBearing = bearing;
      const double radius = DeicingFacilityTable.Entry[d.place].Radius;
      // A radius under 1 would be cut to 0 by the cast and put every position outside, so the
      // default is used instead.
      d.placeRadius = radius >= 1.0 ? static_cast<int>(radius) : kDeicePadRadius;
    }
  } else {
    double bestMetres = 0.0, bestCourse = 0.0;
    // Last is the index of the final entry, not a count, so the loop includes it.
    for (int i = 0; i <= ParkingSpotTable.Last && i < kMaxParkingSpots; ++i) {
      const ParkingSpotRec& s = ParkingSpotTable.Entry[i];
      double course = 0.0;
      const double m = GreatCircle(&course, s.Lat, s.Lon, FlightSensors.latitude, FlightSensors.longitude) * 1852.0;
      if (d.place < 0 || m < bestMetres) {
        d.place = i;
        bestMetres = m;
        bestCourse = course;
      }
    }
    if (d.place >= 0) {
      d.placeMetres = static_cast<int>(bestMetres);
      d.placeBearing = static_cast<int>(bestCourse + 0.5) % 360;
      const int radius = ParkingSpotTable.Entry[d.place].Radius;
      d.placeRadius = radius > 0 ? radius : kDeicePadRadius;
    }
  }
  if (!ParkingBrakeSet()) return kDeiceWarnBrake;
  // A jet at a pad may keep its engines running; on a stand, or with any other engine type, they
  // must be off.
  if (!(d.atPad && jet) && AnyEngineRunning()) return kDeiceWarnEngines;
  if (d.place >= 0 && d.placeMetres > d.placeRadius) return d.atPad ? kDeiceWarnPad : kDeiceWarnStand;
  if (d.atPad && d.place < 0) return kDeiceWarnPad;
  if (!Manual() && !FlapsSet()) return kDeiceWarnFlaps;
  return 0;
}

void SpawnDeicer(const char* title, double latitude, double longitude, double heading) {
  DeicingVehicleTableRec& t = DeicingVehicleTable;
  if (t.Count >= kMaxDeicingVehicles) return;
  const int n = t.Count++;
  t.ObjectId[n] = 0;
  t.Sprayer[n] = 0;
  // The slot number is part of the request number, so the simulator's answer can be matched to its
  // place in the table. Until then the object id stays 0.
  CreateSimObject(title, latitude, longitude, 0.0, heading, 1, 0, kReqFirstDeicer + static_cast<uint32_t>(n));
}

int SpawnDeicerTrucks() {
  DeicingRec& d = Deicing;
  const int edos = OptionSettings.ENABLE_DEICERS_ON_STAND;
  // Each step of the option above 1 moves the trucks out by a tenth: at 6 the factor is 1.5, so a
  // wingspan of 36 puts them 27 to each side.
  const double factor = edos > 0 ? (edos - 1) / 10.0 + 1.0 : 1.0;
  const double half = ClassWingspan(AircraftConfig.VOLUMECLASS) * factor / 2.0;
  const double heading = FlightSensors.headingTrue;
  const char* title = OptionSettings.TRUCK_NAME[0] ? OptionSettings.TRUCK_NAME : kDefaultTruck;
  d.trucksMade = 1;
  for (int side = 0; side < 2; ++side) {
    // The positions are kept because Spray places its effects at them later.
    DestinationPoint(FlightSensors.latitude, FlightSensors.longitude, half, heading + (side == 0 ? -90.0 : 90.0),
                     &d.truckLat[side], &d.truckLon[side]);
    SpawnDeicer(title, d.truckLat[side], d.truckLon[side], heading);
  }
  return 2;
}

int RemoveDeicers(int sprayersOnly) {
  DeicingVehicleTableRec& t = DeicingVehicleTable;
  int removed = 0;
  // Works from the end so that Count stays the number of filled slots after each removal. Stopping
  // at the first truck relies on the sprays having been added after the trucks.
  for (int i = t.Count - 1; i >= 0; --i) {
    if (sprayersOnly && !t.Sprayer[i]) break;  // the sprayers were made after the trucks
    if (t.ObjectId[i] != 0) {
      char line[96];
      std::snprintf(line, sizeof line, sprayersOnly ? "Removed Deice Sprayer 1 -  DTID: %ld, DTN: %d"
                                                    : "Removed Sprayer - DTID: %ld, DTN: %d",
                    static_cast<long>(t.ObjectId[i]), i);
      LogDi(line);
      if (SimConnectLinkOpen) RemoveSimObject(t.ObjectId[i]);
    }
    t.ObjectId[i] = 0;
    t.Sprayer[i] = 0;
    t.Count--;
    removed++;
  }
  if (!sprayersOnly) Deicing.trucksMade = 0;
  return removed;
}

void GsxDeiceTrigger() {
  if (GroundService.State <= 0 || AircraftSignals.GsxDeicing != 4) return;
  const int page = CurrentPage;
  if (page != 70 && page != 20 && page != 42 && page != 32 && page != 13) return;
  char line[96];
  std::snprintf(line, sizeof line, "%s Trigger: DeIceState=11 from #%d called in FDR()",
                GroundService.ShortName[0] ? GroundService.ShortName : "GSX", page);
  LogDi(line);
  // Enters at state 1, not 11: that state clears the spoken flags and moves on to 11 by itself
  // while the signal is still 4.
  Next(1);
  Say("ICESTA");
  // Not stored when the de-icing page is already showing, since it would then return to itself.
  if (page != kPageDeicing) DeiceReturnPage = page;
  SetPage(kPageDeicing);
  CallSlot(DeviceCalls.DrawVcduPage);
}

int ReadAntiIceSwitches() {
  const AircraftSignalsRec& s = AircraftSignals;
  int took = 0;
  // The aircraft's own signal holds one bit per engine, the lowest for engine 1: a value of 5
  // means engines 1 and 3. At 0 or less the simulator's switches are read instead, where the
  // propeller de-ice switch counts for all four engines.
  if (s.ENGICE >= 1) {
    for (int e = 1; e <= 4; ++e) EngineAntiIce[e] = (s.ENGICE >> (e - 1)) & 1;
    took = 1;
  } else {
    const int prop = AvarInt("(A:PROP DEICE SWITCH,bool)") != 0;
    char name[48];
    for (int e = 1; e <= 4; ++e) {
      std::snprintf(name, sizeof name, "(A:ENG ANTI ICE:%d,bool)", e);
      EngineAntiIce[e] = prop || AvarInt(name) != 0 ? 1 : 0;
    }
  }
  // A positive signal decides alone, with 2 as on; otherwise the simulator's switch is used.
  StructuralDeiceOn = s.STRUC > 0 ? (s.STRUC == 2 ? 1 : 0) : (AvarInt("(A:STRUCTURAL DEICE SWITCH,bool)") == 1 ? 1 : 0);
  return took;
}

// Publishes the minutes left through a function pointer, so the icing monitor can ask without
// calling this module directly.
void FillIcingMonitorCalls() { IcingMonitor.HoldoverMinutesLeft = HoldoverMinutesLeft; }

void ResetDeicingState() {
  FillIcingMonitorCalls();
  Deicing = DeicingRec{};
  DeiceReturnPage = 22;
  for (int& e : EngineAntiIce) e = 0;
  StructuralDeiceOn = 0;
  // RemoveDeicers needs the object ids in this table, so trucks still standing have to be removed
  // before the reset.
  DeicingVehicleTable = DeicingVehicleTableRec{};
  DeiceConfig = DeiceConfigRec{};
  DeiceState = DeiceStatePrevious = 0;
  // HoldoverMinutesLeft answers -1 for this value, which keeps the warnings silent until a
  // treatment starts the clock.
  DeicingHoldoverTime = -1;
}

}  // namespace vt
