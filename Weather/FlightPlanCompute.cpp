// The plan computation CP over the current route: planned altitudes, the climb / cruise / descent
// split of each leg, en-route winds, leg minutes and leg fuel, and the winds-aloft text lines.
//
// Every divisor that could be 0 or negative has a fallback with its own log line, so no route,
// aircraft or wind figure can stop the computation.
#include "Weather/FlightPlanCompute.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/PendingCabin.h"
#include "WorldData/PreflightRecord.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"
#include "Weather/FuelEstimate.h"
#include "Weather/RunwayWind.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "Cabin/CrewSpeech.h"
#include "WorldData/Schedule.h"

namespace vt {

RoutePlanRec RoutePlan{};
char FtHeaderLine[kFtHeaderSize] = "";

namespace {

constexpr int kEngineJet = 1;
constexpr int kEngineHelicopter = 3;
constexpr int kEngineTurboprop = 5;

// Gates the detailed trace lines only; the CP(DBZ) fallback lines are logged whatever this setting
// says.
bool Verbose() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

// A double cut towards 0 into the int range.
int CutToInt(double value) {
  // NaN is the one value that differs from itself, and it would slip through both range tests
  // below.
  if (!(value == value)) return 0;  // not a number
  if (value > 2.0e9) return 2000000000;
  if (value < -2.0e9) return -2000000000;
  return static_cast<int>(value);
}

// By engine type: jet, turboprop, helicopter, any other.
int ByEngine(int jet, int turboprop, int helicopter, int other) {
  switch (AircraftConfig.SimEngineType) {
    case kEngineJet: return jet;
    case kEngineTurboprop: return turboprop;
    case kEngineHelicopter: return helicopter;
    default: return other;
  }
}

int PointCount() {
  // A cleared flight plan holds a count of -1, which becomes 0 here. The upper bound keeps the leg
  // loops inside the kPlanPoints arrays of RoutePlan.
  int n = FlightPlan.WaypointCount;
  if (n < 0) n = 0;
  if (n > kPlanPoints) n = kPlanPoints;
  return n;
}

// The elevation of an airport of the flight (0 when it is not in the airport database).
int Elevation(const char* icao, int* index) {
  int i = (icao && icao[0]) ? FindAirport(icao) : -1;
  if (index) *index = i;
  return i >= 0 ? AirportTable.Alt[i] : 0;
}

// Set by CP before its altitude loop and read by ClampLegAltitude. A call of ClampLegAltitude
// outside CP therefore sees the elevations of the last CP run, or 0 after a reset.
int DepartureElevation = 0;
int DestinationElevation = 0;

// Ground minutes of the departure (out) or destination (in) for the first and last leg.
int GroundMinutes(const char* icao, bool out) {
  int index = -1;
  Elevation(icao, &index);
  if (index < 0) return 0;
  int outMin = 0, inMin = 0;
  if (GetGroundTimes(AirportTable.Icao[index], AirportTable.Rwy[index], &outMin, &inMin) == 1)
    return out ? outMin : inMin;
  CacheGroundTimes(AirportTable.Icao[index], 0, 0);
  return DefaultGroundMinutes(AirportTable.Rwy[index]);
}

// The planned speed of a phase below 10500 ft: the smaller of factor x base and the band's cap.
int BandSpeed(int base, int h) {
  double factor;
  int cap;
  if (h > 6000) factor = 0.9, cap = 210;
  else if (h > 4000) factor = 0.85, cap = 190;
  else if (h > 2000) factor = 0.8, cap = 170;
  else if (h > 1000) factor = 0.75, cap = 150;
  else factor = 0.7, cap = 140;
  int value = CutToInt(factor * base);
  return value < cap ? value : cap;
}

}  // namespace

// Never less than 1, which also keeps the two burns derived from it at 1 or more. With a cruise
// burn of 40 and no other figures, the climb burn is 80 and the descent burn 21.
int AircraftCruiseBurn() { return AircraftConfig.CruiseBurn > 0 ? AircraftConfig.CruiseBurn : 1; }

int AircraftClimbBurn() {
  return AircraftConfig.ClimbBurn > 0 ? AircraftConfig.ClimbBurn : 2 * AircraftCruiseBurn();
}

int AircraftDescentBurn() {
  return AircraftConfig.DescentBurn > 0 ? AircraftConfig.DescentBurn : AircraftCruiseBurn() / 2 + 1;
}

// Must run before LegPhaseSplit and ClampLegAltitude, which both rely on the PointCount set here,
// and the split on LegDistance as well. A route of fewer than two points has no legs and returns
// 0.
int PlanLegDistances() {
  RoutePlanRec& p = RoutePlan;
  const int n = PointCount();
  p.PointCount = n;
  PlannedFlight.PointCount = n;
  int total = 0;
  for (int r = 1; r < n; ++r) {
    const PlanWaypoint& a = FlightPlan.Waypoint[r - 1];
    const PlanWaypoint& b = FlightPlan.Waypoint[r];
    p.LegDistance[r] = DistanceAndBearing(a.Latitude, a.Longitude, b.Latitude, b.Longitude, 0.0);
    // DistanceAndBearing leaves the bearing in the global LastBearing, so it has to be read before
    // another call replaces it. The fraction is dropped: 89.9 is stored as 89.
    p.LegCourse[r] = static_cast<int>(LastBearing);
    total += p.LegDistance[r];
  }
  return total;
}

// Works on distances from the departure: the leg covers startDistance to endDistance, and t1 and
// t2 cut it into parts. The three output pointers may be null. An r outside the table is treated
// as 0, so LegPhase[0] is then the entry that gets written.
void LegPhaseSplit(int r, int t1, int t2, int endDistance, int startDistance, int* climb, int* cruise,
                   int* descent) {
  RoutePlanRec& p = RoutePlan;
  int c1 = 0, c2 = 0, c3 = 0;
  if (r < 0 || r >= kPlanPoints) r = 0;
  const int d = p.LegDistance[r];
  const int e = endDistance, s = startDistance;
  int phase = 0;
  // With a single leg both ends of the route lie in it. For a leg of 300 NM with t1 = 50 and t2 =
  // 240, the climb is 300 - (300 - 50) = 50, the descent 300 - (240 - 0) = 60 and the cruise the
  // remaining 190.
  if (p.PointCount < 3) {
    c1 = d - (e - t1);
    c3 = d - (t2 - s);
    if (c1 < 0) c1 = 0;
    if (c3 < 0) c3 = 0;
    // A leg too short for its climb and descent: the top of climb and the top of descent meet, in
    // proportion, so that the three parts never add up to more than the leg.
    if (c1 + c3 > d) {
      // For a leg of 100 NM with t1 = 90 and t2 = 10, climb and descent both come to 90. The climb
      // becomes 100 x 90 / 180 = 50, the descent takes the other 50 and no cruise is left. The
      // product is formed in long long because two large distances could overflow an int.
      const int both = c1 + c3;
      c1 = d > 0 ? static_cast<int>(static_cast<long long>(d) * c1 / both) : 0;
      c3 = d > 0 ? d - c1 : 0;
    }
    c2 = d - c1 - c3;
    if (c2 < 0) c2 = 0;
    phase = kPhaseAll;
  } else {
    // The tests from here on are separate ifs, not a chain, and a later match overwrites an
    // earlier one. Their order therefore decides the result where two of them hold.
    if (e < t1) {
      c1 = d, c2 = 0, c3 = 0;
      phase = kPhaseClimb;
    }
    if (s < t1 && t1 < e) {
      c1 = t1 - s;
      c2 = e - t1 < 0 ? 0 : e - t1;
      c3 = 0;
      phase = kPhaseClimbCruise;
    }
    if (s > t1 && e < t2) {
      c1 = 0, c2 = d, c3 = 0;
      phase = kPhaseCruise;
    }
    if (s < t2 && t2 < e) {
      c1 = 0;
      c2 = t2 - s < 0 ? 0 : t2 - s;
      c3 = e - t2;
      phase = kPhaseCruiseDescent;
    }
    // A leg holding both t1 and t2 has also matched the climb-cruise and cruise-descent tests, so
    // this one must follow them. A leg from 20 to 200 NM with t1 = 50 and t2 = 150 gets 30 climb,
    // 100 cruise and 50 descent.
    if (s < t1 && e > t2) {
      c1 = t1 - s;
      c3 = e - t2;
      c2 = d - c1 - c3;
      if (c2 < 0) c2 = 0;
      phase = kPhaseAll;
    }
    if (s > t2) {
      c1 = 0, c2 = 0, c3 = d;
      phase = kPhaseDescent;
    }
    // The comparisons above are strict. A leg from 50 to 120 NM with t1 = 50 and t2 = 200 matches
    // none of them and is planned wholly as cruise.
    if (phase == 0) {  // a leg boundary exactly on the top of climb or descent
      c1 = 0, c2 = d, c3 = 0;
      phase = kPhaseCruise;
    }
  }
  p.LegPhase[r] = phase;
  if (climb) *climb = c1;
  if (cruise) *cruise = c2;
  if (descent) *descent = c3;
}

// Fills a gap from the point before, so points have to be planned in ascending order. The guard
// keeps r - 1 inside the table and leaves the departure point untouched.
int ClampLegAltitude(int r) {
  RoutePlanRec& p = RoutePlan;
  if (r < 1 || r >= p.PointCount || r >= kPlanPoints) return 0;
  // The cap comes from the plan, then the preflight record, then the aircraft; a figure below 1000
  // ft in the first two counts as not known.
  int cap = PlannedFlight.CruiseAltitude;
  if (cap < 1000) cap = PreflightFile.Altitude;
  if (cap < 1000) cap = AircraftConfig.CRUISEALT;
  int& altitude = p.PlannedAltitude[r];
  if (cap >= 1 && altitude > cap) {  // no cap when no cruising altitude is known at all
    altitude = cap;
    return 1;
  }
  if (altitude <= 0) {
    // Near an airport below sea level a planned altitude of 0 or less can be genuine, so the first
    // leg and the second-to-last point keep theirs.
    if (r == 1 && DepartureElevation < 0) return 0;
    if (r == p.PointCount - 2 && DestinationElevation < 0) return 0;
    altitude = p.PlannedAltitude[r - 1];
    return 1;
  }
  return 0;
}

// Walks the legs three times: altitudes, then winds and minutes, then fuel. The order matters,
// since the wind level depends on the planned altitude and a new block fuel needs the minutes.
// Only the phase of a leg is stored, so each walk calls LegPhaseSplit again with the same t1 and
// t2 and gets the same parts.
int CP(int* fuel) {
  RoutePlanRec& p = RoutePlan;
  LogMessage("CP() Starting");
  if (IsGaugeLibrary() && !AircraftIdentified()) {
    LogMessage("SA() from CP()");
    SA(0);
  }
  PlannedFlightRec& plan = PlannedFlight;
  // A plan without a cruising level leaves the cruise altitude already stored in PlannedFlight in
  // force.
  if (FlightPlan.CruisingAltitude > 0) plan.CruiseAltitude = FlightPlan.CruisingAltitude;
  const int total = PlanLegDistances();
  const int n = p.PointCount;
  LogMessage("CP() Continuing");

  // 2. Climb rate.
  if (p.ClimbRate <= 0) {
    p.ClimbRate = AircraftConfig.CLIMBFPM > 0 ? AircraftConfig.CLIMBFPM : 0;
    LogMessage("CP(DBZ) PFPM1");
  }
  if (p.ClimbRate <= 0) {
    // The fallback is written into RoutePlan, so a later CP run finds a positive rate and keeps it
    // until a caller sets another.
    p.ClimbRate = ByEngine(2000, 1400, 500, 700);
    LogMessage("CP(DBZ) PFPM2");
  }

  // 3. Top of climb and top of descent.
  const int cruise = plan.CruiseAltitude;
  DepartureElevation = Elevation(CurrentFlight.Dep, nullptr);
  DestinationElevation = Elevation(CurrentFlight.Dest, nullptr);
  double climbTime = static_cast<double>(cruise - DepartureElevation) / p.ClimbRate;
  if (climbTime <= 0) {
    climbTime = cruise > 29999 ? cruise : 29999;
    LogFormat("CP(DBZ) hl1 = %f", climbTime);
  }
  double climbRange = p.ClimbSpeed / 60.0;
  if (climbRange <= 0) {
    climbRange = AircraftConfig.CLIMBSPEED > 999 ? AircraftConfig.CLIMBSPEED : 999;
    LogFormat("CP(DBZ) pm1 = %f", climbRange);
  }
  // Minutes of climb times NM per minute. From sea level to 30000 ft at 2000 ft/min takes 15
  // minutes; at 300 knots, or 5 NM per minute, t1 is 75.
  const int t1 = CutToInt(climbTime * climbRange);
  double descentTime = static_cast<double>(cruise - DestinationElevation) / p.ClimbRate;
  if (descentTime <= 0) {
    descentTime = cruise > 29999 ? cruise : 29999;
    LogFormat("CP(DBZ) hl2 = %f", descentTime);
  }
  double descentRange = p.DescentSpeed / 60.0;
  if (descentRange <= 0) {
    descentRange = AircraftConfig.CLIMBSPEED > 999 ? AircraftConfig.CLIMBSPEED : 999;
    LogFormat("CP(DBZ) pm2 = %f", descentRange);
  }
  // Measured back from the destination, with the climb rate serving for the descent too. A descent
  // of 15 minutes at 240 knots covers 60 NM, so on a route of 500 NM t2 is 440. On a short route
  // t2 can fall before t1 or even below 0.
  const int t2 = total - CutToInt(descentTime * descentRange);

  // 4.
  p.PlannedAltitude[0] = DepartureElevation;
  if (Verbose()) {
    LogFormat("CP(t%d:t%d)", t1, t2);
    LogFormat("CP()PWCA(#%d:%d=%d)", 10, 0, p.PlannedAltitude[0]);
  }

  // 5. Planning speeds.
  if (p.ClimbSpeed < 1) {
    LogFormat("CP(DBZ)PSCL(%d)", p.ClimbSpeed);
    p.ClimbSpeed = ByEngine(300, 220, 110, 90);
  }
  if (p.CruiseSpeed < 1) {
    LogFormat("CP(DBZ)PSCR(%d)", p.CruiseSpeed);
    p.CruiseSpeed = ByEngine(285, 230, 190, 120);
  }
  if (p.DescentSpeed < 1) {
    LogFormat("CP(DBZ)PSD(%d)", p.DescentSpeed);
    p.DescentSpeed = ByEngine(270, 200, 110, 90);
  }
  // Taken after the speed fallbacks, so these three divisors are above 0 in both the altitude and
  // the fuel walk.
  const double climbPerMinute = p.ClimbSpeed / 60.0;
  const double cruisePerMinute = p.CruiseSpeed / 60.0;
  const double descentPerMinute = p.DescentSpeed / 60.0;

  // 6. Altitudes.
  double sumClimb = 0, sumCruise = 0, sumDescent = 0;
  int lastCruise = 0;
  int start = 0;
  for (int r = 1; r < n; ++r) {
    const int end = start + p.LegDistance[r];
    int c1 = 0, c2 = 0, c3 = 0;
    LegPhaseSplit(r, t1, t2, end, start, &c1, &c2, &c3);
    const double legClimb = c1 / climbPerMinute;
    const double legCruise = c2 / cruisePerMinute;
    const double legDescent = c3 / descentPerMinute;
    sumClimb += legClimb;
    sumCruise += legCruise;
    sumDescent += legDescent;
    lastCruise = c2;
    if (Verbose())
      LogFormat("CP()PWCA(t1:%d, t2:%d, ph:%d, c1:%d, c2:%d, d1:%d, d2:%d, d3:%d)", t1, t2, p.LegPhase[r], c1, c2, c3,
                end, start);
    // A reference into RoutePlan, because ClampLegAltitude changes the array entry itself and the
    // code and log lines here must see the clamped value.
    int& altitude = p.PlannedAltitude[r];
    altitude = 0;
    auto step = [&](int number) {
      int clamped = ClampLegAltitude(r);
      if (Verbose()) LogFormat("CP()PWCA(#%d:%d=%d:%d)", number, r, altitude, clamped);
    };
    // Three rules are tried in order of flight, and a later one replaces the altitude of an
    // earlier one. After the climb has ended legClimb is 0, so this rule merely repeats the
    // previous altitude until the cruise or descent rule sets its own.
    if (sumClimb > 0) {
      altitude = CutToInt(p.PlannedAltitude[r - 1] + p.ClimbRate * legClimb);
      step(9);
    }
    if (sumCruise > 0 && sumDescent <= 0) {
      altitude = cruise;
      step(8);
    }
    if (sumDescent > 0) {
      if (sumCruise > 0) {
        // Uses the descent minutes since the top of descent, counted down from cruise altitude.
        // With cruise at 30000 ft, 2000 ft/min and 5 minutes of descent so far, the point stands
        // at 20000 ft. Without any cruise the branch below steps down from the previous point by
        // this leg's minutes alone.
        altitude = CutToInt(cruise - p.ClimbRate * sumDescent);
        step(5);
      } else {
        altitude = CutToInt(p.PlannedAltitude[r - 1] - p.ClimbRate * legDescent);
        step(7);
      }
    }
    if (altitude == 0) {
      altitude = p.PlannedAltitude[r - 1];
      step(4);
    }
    start = end;
  }
  if (n >= 1) {
    // Replaces the computed figure, so that the route ends on the field elevation whatever the
    // rounding and clamping gave.
    p.PlannedAltitude[n - 1] = DestinationElevation;
    if (Verbose()) LogFormat("CP()PWCA(#%d:%d=%d)", 3, n - 1, p.PlannedAltitude[n - 1]);
  }
  // This altitude is temporary: the wind level and planned speed below read it, and the end of CP
  // puts the destination elevation back.
  if (n == 2) {  // a direct route plans its winds and speeds at cruise altitude
    if (lastCruise > 0) {
      p.PlannedAltitude[1] = cruise;
      if (Verbose()) LogFormat("CP()PWCA(#%d:%d=%d)", 2, 1, p.PlannedAltitude[1]);
    } else {
      p.PlannedAltitude[1] = CutToInt(p.ClimbRate * sumClimb);
      if (Verbose()) LogFormat("CP()PWCA(#%d:%d=%d)", 1, 1, p.PlannedAltitude[1]);
    }
  }
  p.ClimbMinutes = sumClimb;
  p.CruiseMinutes = sumCruise;
  p.DescentMinutes = sumDescent;

  // 7. Winds, speeds and times.
  const int stations = RouteWeatherPoints.count;
  const int baseTemperature = stations > 0 ? RouteWeatherPoints.point[0].temperature : 0;
  // Point 0 has no leg of its own, but its wind is the starting value for leg 1, which reads the
  // entry at r - 1 both for the wind change and as the fallback.
  if (stations > 0) {
    p.WindDirection[0] = RouteWeatherPoints.point[0].direction;
    p.WindSpeed[0] = RouteWeatherPoints.point[0].speed;
    p.WindTemperature[0] = RouteWeatherPoints.point[0].temperature;
  } else {
    p.WindDirection[0] = p.WindSpeed[0] = p.WindTemperature[0] = 0;
  }
  p.WindAdjustment[0] = 0;
  double minutes = 0;
  start = 0;
  const int acClimb = AircraftConfig.CLIMBSPEED, acCruise = AircraftConfig.CRUISESPEED;
  const int acDescent = AircraftConfig.DESCENTSPEED;
  for (int r = 1; r < n; ++r) {
    const int end = start + p.LegDistance[r];
    int c1 = 0, c2 = 0, c3 = 0;
    LegPhaseSplit(r, t1, t2, end, start, &c1, &c2, &c3);
    start = end;
    const int phase = p.LegPhase[r];
    const PlanWaypoint& w = FlightPlan.Waypoint[r];
    const int station = NearestWeatherStation(w.Name, w.Latitude, w.Longitude);
    if (station >= 0 && station < kRouteWeatherPoints) {
      const RouteWeatherPointRec& point = RouteWeatherPoints.point[station];
      int levelAltitude = AircraftConfig.CRUISEALT;
      if (phase == 1 || phase == 2 || phase == 4 || phase == 5) levelAltitude = Elevation(point.station, nullptr);
      int direction, speed, temperature;
      const int ft = FindPwaStation(point.station);
      if (n > 1 && ft >= 0 && FtTable.levelCount > 1) {
        const FtStationRec& s = FtTable.station[ft];
        const int levels = FtTable.levelCount < kFtLevels ? FtTable.levelCount : kFtLevels;
        // Picks the highest table level not above the planned altitude, which requires levels in
        // ascending order. With levels 3000, 6000 and 9000 and an altitude of 8000, k stops at 1;
        // an altitude below the second level keeps level 0.
        int k = 0;
        while (k < levels - 1 && FtTable.level[k + 1] <= p.PlannedAltitude[r]) ++k;
        direction = s.direction[k];
        speed = s.speed[k];
        temperature = s.temperature[k];
        levelAltitude = FtTable.level[k];
      } else {
        direction = point.direction;
        speed = point.speed;
        temperature = point.temperature;
        levelAltitude = p.PlannedAltitude[r];
      }
      p.WindAdjustment[r] = WindComponents(p.LegCourse[r], direction, speed, p.WindDirection[r - 1], p.WindSpeed[r - 1],
                                           levelAltitude, levelAltitude, acCruise, temperature, baseTemperature,
                                           nullptr, nullptr);
      p.WindDirection[r] = direction;
      p.WindSpeed[r] = speed;
      p.WindTemperature[r] = temperature;
      scpy(p.WindStation[r], kPlanStationSize, point.station);
    } else {
      // Without a station the leg inherits wind and adjustment from the one before. The empty
      // station name marks that no report was used for it.
      p.WindStation[r][0] = 0;
      p.WindDirection[r] = p.WindDirection[r - 1];
      p.WindSpeed[r] = p.WindSpeed[r - 1];
      p.WindTemperature[r] = p.WindTemperature[r - 1];
      p.WindAdjustment[r] = p.WindAdjustment[r - 1];
    }

    const int adjustment = p.WindAdjustment[r];
    // The minutes use the aircraft's own speeds with the wind added, while the planning speeds of
    // RoutePlan serve for the altitudes, the fuel and most of PlannedSpeed.
    int ground[3] = {acClimb + adjustment, acCruise + adjustment, acDescent + adjustment};
    for (int k = 0; k < 3; ++k) {
      if (ground[k] <= 0) {
        LogFormat("CP(DBZ) i = %d, f%d = %d", r, k + 1, ground[k]);
        // A figure of 0 or less would break the division below or give negative minutes.
        ground[k] = 199;
      }
    }
    const int parts[3] = {c1, c2, c3};
    int legMinutes = 0;
    // Whole hundredths of an hour are formed first, so the result is cut twice. For 100 NM at 450
    // knots, 10000 / 450 gives 22 and 22 x 60 / 100 gives 13 minutes. A part of 2 NM at that speed
    // gives 0.
    for (int k = 0; k < 3; ++k) legMinutes += (parts[k] * 100 / ground[k]) * 60 / 100;
    p.LegMinutes[r] = legMinutes;

    // Planned airspeed by phase, and the 250-knot rule below 10000 ft.
    int speed = p.CruiseSpeed;
    if (phase == 1 || phase == 2) {
      const int h = p.PlannedAltitude[r] - DepartureElevation;
      const int base = phase == 1 ? p.ClimbSpeed : (p.ClimbSpeed + p.CruiseSpeed) / 2;
      speed = h > 10500 ? acClimb : BandSpeed(base, h);
    } else if (phase == 4 || phase == 5) {
      const int h = p.PlannedAltitude[r] - DestinationElevation;
      const int base = phase == 5 ? p.DescentSpeed : (p.CruiseSpeed + p.DescentSpeed) / 2;
      speed = h > 10500 ? acDescent : BandSpeed(base, h);
    } else if (phase == kPhaseAll) {
      double sum = c1 + c2 + c3;
      if (sum <= 0) {
        LogFormat("CP(DBZ) i = %d, b1 = %f", r, sum);
        sum = 40;
      }
      // Mean of the three planning speeds weighted by distance. With 50, 190 and 60 NM at 300, 285
      // and 270 knots the sum is 85350, and divided by 300 it is cut to 284.
      speed = CutToInt((p.ClimbSpeed * c1 + p.CruiseSpeed * c2 + p.DescentSpeed * c3) / sum);
    }
    // This limit goes by the planned altitude itself, unlike the bands above, which go by height
    // over the airport. It applies to cruise legs as well.
    if (speed > 250 && p.PlannedAltitude[r] < 10000) speed = 250;
    p.PlannedSpeed[r] = speed;

    // On a direct route leg 1 is also the last leg and receives both the out and the in minutes.
    if (r == 1) p.LegMinutes[r] += GroundMinutes(CurrentFlight.Dep, true);
    if (r == n - 1) p.LegMinutes[r] += GroundMinutes(CurrentFlight.Dest, false);
    // The truncation above can leave a short leg with 0 minutes, so a leg with any distance counts
    // at least 1.
    if (p.LegDistance[r] > 0 && p.LegMinutes[r] < 1) p.LegMinutes[r] = 1;
    minutes += p.LegMinutes[r];
  }

  // 8. Block fuel.
  int dummy = 0;
  // A caller passing null gets the same result as one passing 0: the stored total fuel is kept.
  if (!fuel) fuel = &dummy;
  if (*fuel == kPlanNewFuel) {
    // Without a stored figure, the ground time is what the leg minutes hold beyond the three phase
    // sums: 95 planned minutes against 80 in the phases give 15. Those sums ignore wind, so a wind
    // effect is part of the difference. Less than 10 is raised to 10.
    int groundMinutes = p.GroundMinTotal > 0 ? p.GroundMinTotal : CutToInt(minutes - (sumClimb + sumCruise + sumDescent));
    if (groundMinutes < 10) groundMinutes = 10;
    plan.TotalFuel = EF(kPlanNewFuel, CutToInt(sumClimb), CutToInt(sumCruise), CutToInt(sumDescent), groundMinutes,
                     CurrentFlight.Payload);
  }

  // 9. Leg fuel at the planning speeds, no wind.
  const int climbBurn = AircraftClimbBurn(), cruiseBurn = AircraftCruiseBurn(), descentBurn = AircraftDescentBurn();
  // Half the taxi fuel is spent before take-off. The other half is added to the last leg further
  // down, after TripFuel is stored, so neither the trip fuel nor the returned arrival fuel counts
  // it. With 20000 total, 400 taxi and 12000 trip, 7800 is returned.
  int remaining = plan.TotalFuel - plan.TaxiFuel / 2;
  int trip = 0;
  start = 0;
  for (int r = 1; r < n; ++r) {
    const int end = start + p.LegDistance[r];
    int c1 = 0, c2 = 0, c3 = 0;
    LegPhaseSplit(r, t1, t2, end, start, &c1, &c2, &c3);
    // Each phase is cut to whole pounds on its own, which keeps the trip fuel equal to the sum of
    // the leg figures. A climb of 50 NM at 300 knots takes 10 minutes and burns 800 pounds at 80
    // per minute.
    p.LegFuel[r] = CutToInt(climbBurn * (c1 / climbPerMinute)) + CutToInt(cruiseBurn * (c2 / cruisePerMinute)) +
                   CutToInt(descentBurn * (c3 / descentPerMinute));
    trip += p.LegFuel[r];
    remaining -= p.LegFuel[r];
    if (Verbose())
      LogFormat("PWCF(i:%d d:%d d:%d c:%d c:%d d:%d fl:%d)", r, end, start, c1, c2, c3, remaining);
    start = end;
  }
  plan.TripFuel = trip;

  // 10.
  if (n >= 2) p.LegFuel[n - 1] += plan.TaxiFuel / 2;
  *fuel = remaining;
  if (n == 2) {
    // Winds and speeds have been planned by now, so the cruise altitude lent to this point is no
    // longer needed.
    p.PlannedAltitude[1] = DestinationElevation;
    if (Verbose()) LogFormat("CP()PWCA(#%d:%d=%d)", 0, 1, p.PlannedAltitude[1]);
  }
  LogMessage("CP() Exiting");
  // Includes the ground minutes added to the first and last leg; the fraction of the sum is
  // dropped.
  return CutToInt(minutes);
}

// ---- winds-aloft text lines -------------------------------------------------------------------

void FtLine() {
  int level[9] = {};
  for (int k = 0; k < 9 && k < kFtLevels; ++k) level[k] = FtTable.level[k];
  std::snprintf(FtHeaderLine, sizeof FtHeaderLine,
                "FT   %04d   %05d   %05d   %05d   %05d   %05d   %05d   %05d   %05d\n", level[0], level[1], level[2],
                level[3], level[4], level[5], level[6], level[7], level[8]);
}

int WindsAloftLine(const char* station, char* out, int size) {
  if (!out || size <= 0) return -1;
  // Cleared before the look-up, so a caller that ignores the -1 of an unknown station still holds
  // an empty string.
  out[0] = 0;
  const int index = FindPwaStation(station);
  if (index < 0) return -1;
  const FtStationRec& s = FtTable.station[index];
  char line[256];
  // The first level carries direction and speed only; the temperature groups start with the second
  // level.
  int at = std::snprintf(line, sizeof line, "%4s %02d%02d", station, s.direction[0] / 10, s.speed[0]);
  // snprintf returns the length it wanted to write, which can exceed the buffer. Testing at
  // against the size keeps the next write position and the remaining size valid.
  for (int k = 1; k < 9 && at > 0 && at < static_cast<int>(sizeof line); ++k) {
    int figure = s.direction[k] / 10;
    int speed = s.speed[k];
    // Speeds of 100 knots and more are folded into two digits by adding 50 to the tens of degrees.
    // A wind of 270 degrees at 120 knots at -45 degrees C is written 7720-45, where 77 - 50 gives
    // back 27.
    if (speed > 99) {
      speed -= 100;
      figure += 50;
    } else if (speed < -99) {
      speed += 100;
      figure += 50;
    }
    at += std::snprintf(line + at, sizeof line - static_cast<size_t>(at), " %02d%02d%+03d", figure,
                        speed, s.temperature[k]);
  }
  scpy(out, size, line);
  AppendBoundedEx(out, "\n", size, 1);
  return static_cast<int>(std::strlen(out));
}

int PlannedCruiseAltitude() { return PlannedFlight.CruiseAltitude; }

// The two elevations are reset along with the record because ClampLegAltitude would otherwise
// still judge by the airports of the last plan.
void ResetFlightPlanComputeState() {
  RoutePlan = RoutePlanRec{};
  FtHeaderLine[0] = 0;
  DepartureElevation = 0;
  DestinationElevation = 0;
}

// The first reset already zeroes the per-waypoint arrays of RoutePlan through ClearPlanWaypoints;
// the second also clears its planning rates and totals.
void ResetPlanningState() {
  ResetFlightPlanFileState();
  ResetFlightPlanComputeState();
  ResetFlightPlanLoadState();
}

}  // namespace vt
