// Time and altitude estimates of a direct flight.
#include "Weather/FlightEstimates.h"

#include <cstdlib>
#include <initializer_list>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "SimLink/SimState.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Derives flight times, altitude limits, the cruise altitude, the end of the climb and the landing
// light altitude from the aircraft's settings and the airports' elevations. Several results are
// left in PlannedFlight for other steps: CLFT, for one, reads the BlockMinutes that
// EstimateFlightTime stored, so the estimate has to run first for that limit to count. Most sums
// are in whole numbers, and the order of multiplying and dividing decides what is lost.
// HighestAltitude is the one value kept here between calls.
constexpr int kDefaultClimbRate = 700;
constexpr int kDefaultCruiseAltitude = 10000;
constexpr int kMaxDescentSpeed = 290;
constexpr int kLandingLightCeiling = 21000;

// Peak altitude seen by ProjectedAltitude, which uses it as the ceiling of its projection.
double HighestAltitude = 0;

// The aircraft's speeds and climb rate with the defaults of a missing value.
struct Performance {
  // Feet per minute; the time estimates use it for the descent as well as the climb.
  int rate;
  int climb;
  int cruise;
  int descent;
};

// 1 usable; 0 no cruise speed (logged with the caller's name).
int ReadPerformance(Performance* p, const char* caller) {
  const AircraftConfigRec& a = AircraftConfig;
  p->cruise = a.CRUISESPEED;
  // Cruise speed has no default because the missing climb and descent speeds are derived from it.
  // On success each field is at least 1, so callers can divide by them.
  if (p->cruise < 1) {
    LogFormat("%s: the aircraft has no cruise speed (%d).", caller, p->cruise);
    return 0;
  }
  p->rate = a.CLIMBFPM >= 1 ? a.CLIMBFPM : kDefaultClimbRate;
  p->climb = a.CLIMBSPEED >= 1 ? a.CLIMBSPEED : p->cruise / 2;
  if (p->climb < 1) p->climb = 1;
  if (a.DESCENTSPEED >= 1) {
    p->descent = a.DESCENTSPEED;
  } else {
    // A cruise speed of 400 gives 300, cut to 290; a cruise speed of 1 gives 0, raised to 1. A
    // configured descent speed is not capped.
    p->descent = p->cruise * 3 / 4;
    if (p->descent > kMaxDescentSpeed) p->descent = kMaxDescentSpeed;
    if (p->descent < 1) p->descent = 1;
  }
  return 1;
}

// Multiplying by 100 first keeps hundredths of an hour: 250 at speed 400 gives 62, then 3720 / 100
// = 37 minutes.
int SegmentMinutes(int distance, int speed) { return distance * 100 / speed * 60 / 100; }

// An airport that is not in the table counts as sea level.
int Elevation(int index) { return index >= 0 && index < AirportTable.Count ? AirportTable.Alt[index] : 0; }

}  // namespace

int EstimateFlightTime(int distance, int groundMinutes, int cruiseAltitude) {
  Performance p;
  if (!ReadPerformance(&p, "EstimateFlightTime()")) return kNoCruiseSpeed;
  // Minutes to altitude times distance per minute, both rounded down: 30000 ft at 2000 ft/min and
  // speed 300 gives 15 * 5 = 75.
  int climb = (cruiseAltitude / p.rate) * (p.climb / 60);
  int descent = (cruiseAltitude / p.rate) * (p.descent / 60);
  int cruise;
  // Too short to reach the cruise altitude: half the distance climbs, half descends.
  if (distance < climb + descent) {
    climb = descent = distance / 2;
    cruise = 0;
  } else {
    cruise = distance - climb - descent;
    if (cruise < 0) cruise = 0;
  }
  int minutes = SegmentMinutes(climb, p.climb) + SegmentMinutes(cruise, p.cruise) + SegmentMinutes(descent, p.descent);
  int result = minutes + groundMinutes + 1;
  if (PlannedFlight.ExcessFuel > 0) {
    int capacity = AircraftConfig.FUELCAPACITY;
    if (capacity < 1) {
      LogMessage("EstimateFlightTime(): no fuel capacity - one refueling stop counted.");
      // One more than the excess makes the division below give 0, hence one stop.
      capacity = PlannedFlight.ExcessFuel + 1;
    }
    // An excess of 5000 with a capacity of 4000 gives 2 stops. Each adds 10 minutes plus one per
    // 1000 ft of cruise altitude, so 40 at 30000 ft.
    const int stops = PlannedFlight.ExcessFuel / capacity + 1;
    minutes += stops * 10 + groundMinutes + 1;
    result = minutes + stops * (cruiseAltitude / 1000);
  }
  PlannedFlight.BlockMinutes = result;
  PlannedFlight.HeadwindMinutes = EnrouteMinutesHeadwind(result, distance, groundMinutes);
  PlannedFlight.TailwindMinutes = EnrouteMinutesTailwind(result, distance, groundMinutes);
  return result;
}

// Counts descent and cruise but no climb, then adds a tenth to the total, ground time included;
// the fraction is cut, so 41 minutes become 45. Without a cruise speed the stored alternate times
// stay unchanged.
int EstimateAlternateTime(int distance, int groundMinutes, int altitude) {
  Performance p;
  if (!ReadPerformance(&p, "EstimateAlternateTime()")) return kNoCruiseSpeed;
  int descent = (altitude / p.rate) * (p.descent / 60);
  int cruise;
  if (distance < descent) {
    descent = distance / 2;
    cruise = 0;
  } else {
    cruise = distance - descent;
  }
  const int result = static_cast<int>(
      (groundMinutes + 1 + SegmentMinutes(descent, p.descent) + SegmentMinutes(cruise, p.cruise)) * 1.1);
  PlannedFlight.AlternateBlockMinutes = result;
  PlannedFlight.AlternateHeadwindMinutes = EnrouteMinutesHeadwind(result, distance, groundMinutes);
  PlannedFlight.AlternateTailwindMinutes = EnrouteMinutesTailwind(result, distance, groundMinutes);
  LogFormat("Est direct time to alternate: %d minutes.", result);
  return result;
}

// The results go out through the pointers, either of which may be null; the return value is 0 in
// every case.
int PlanAltitudeLimits(int* minimum, int* maximum) {
  const int e = Elevation(FindAirport(CurrentFlight.Dest));
  const int planned = PlannedFlight.CruiseAltitude;
  int low;
  int step;
  int divisor;
  if (planned <= 20000) {
    low = e + 3000;
    step = 4000;
    divisor = 2;
  } else {
    low = e < 5000 ? e + 10000 : e + 5000;
    step = 6000;
    divisor = 3;
  }
  // With passengers aboard the flight stays at least at the aircraft's cabin service height.
  if (CurrentFlight.Passengers > 0 && AircraftConfig.SERVICEAGL > 0 && e + AircraftConfig.SERVICEAGL > low)
    low = e + AircraftConfig.SERVICEAGL;
  const int cruise = AircraftConfig.CRUISEALT > 0 ? AircraftConfig.CRUISEALT : kDefaultCruiseAltitude;
  // The margin above cruise is a half for low plans and a third for high ones: 36000 gives 48000,
  // which the cap then lowers.
  int high = cruise + cruise / divisor;
  if (low >= high) high = low + step;
  // Unpressurised aircraft stay below 24000 ft; aircraft built to cruise above 46000 ft may plan
  // up to 60000 ft.
  const int cap = AircraftConfig.PRESSURIZED == 1 ? (cruise > 46000 ? 60000 : 46000) : 24000;
  if (high > cap) high = cap;
  // Comes after the cap, so the range reaches up to the planned altitude even when that lies above
  // the cap.
  if (planned > high) high = planned;
  if (minimum) *minimum = low;
  if (maximum) *maximum = high;
  return 0;
}

int ChooseCruiseAltitude(int distance, int course, int departureIndex, int destinationIndex) {
  // One thousand feet for each full 10 of distance: 257 gives 25000.
  int altitude = (distance / 10) * 1000;
  if (altitude < 1000) altitude = 1000;
  int floor = 0;
  for (int index : {departureIndex, destinationIndex}) {
    if (index < 0 || index >= AirportTable.Count) continue;
    const int needed = AirportTable.Alt[index] + MsdAllowance(index);
    if (needed > floor) floor = needed;
  }
  while (altitude < floor) altitude += 1000;
  int thousands = (altitude - 1) / 1000 + 1;
  // Courses below 180 take odd thousands, the others even: 25000 stays for course 90 and becomes
  // 26000 for 270. The step goes upward so that it cannot undo the airport floor. Distances up to
  // 30 skip it.
  if (distance > 30) {
    const bool eastbound = course < 180;
    const bool odd = thousands % 2 != 0;
    if (eastbound != odd) ++thousands;
  }
  const int cruise = AircraftConfig.CRUISEALT > 0 ? AircraftConfig.CRUISEALT : kDefaultCruiseAltitude;
  const int result = thousands * 1000;
  // The aircraft's cruise altitude has the last word, over both the floor and the odd or even
  // rule.
  return result < cruise ? result : cruise;
}

int LandingLightAltitude() {
  const int configured = AirlineConfig.POLICYLIGHTS_LL_ALTITUDE;
  int value = configured;
  int airports[3] = {FindAirport(CurrentFlight.Dep), FindAirport(CurrentFlight.Dest),
                     CurrentFlight.Alt[0] ? FindAirport(CurrentFlight.Alt) : -1};
  for (int index : airports) {
    if (index < 0) continue;
    const int e = AirportTable.Alt[index];
    // Under 4000 ft above the field, the setting is rebuilt on the field's thousands: with 10000
    // configured and a field at 7200, 10000 is below 11200, so it becomes 7000 + 10000 + 1000 =
    // 18000.
    if (value < e + 4000) value = (e - 1) / 1000 * 1000 + configured + 1000;
  }
  if (value > kLandingLightCeiling) value = kLandingLightCeiling;
  PlannedFlight.LandingLightAltitude = value;
  return value;
}

int CLFT(int airportIndex, int baseMinutes) {
  int result;
  if (OptionSettings.TOC_POLICY == 1) {
    int cruise = PlannedFlight.CruiseAltitude > 0 ? PlannedFlight.CruiseAltitude : AircraftConfig.CRUISEALT;
    const int rate = AircraftConfig.CLIMBFPM >= 1 ? AircraftConfig.CLIMBFPM : kDefaultClimbRate;
    const int climbFeet = std::abs(cruise - Elevation(airportIndex));
    // Whole minutes of climb, then half as many again: 29400 ft at 1800 ft/min gives 16, so 24.
    result = baseMinutes + static_cast<int>((climbFeet / rate) * 1.5);
    if (result < baseMinutes + 10) result = baseMinutes + 10;
  } else {
    // The company limit: twice the position-report interval, at most 30 minutes.
    const int interval = AirlineConfig.POLICYPOS;
    // An interval of 10 allows 20 minutes; no interval, or one above 15, allows 30.
    int allowance = interval > 0 ? 2 * interval : 30;
    if (allowance > 30) allowance = 30;
    result = baseMinutes + allowance;
  }
  // A block time of 0 or less leaves the result as it stands.
  const int block = PlannedFlight.BlockMinutes;
  if (block > 0 && block / 2 < result) result = baseMinutes + block / 2;
  PlannedFlight.TocMinutes = result;
  LogFormat("CLFT(%d) = %d.", airportIndex, result);
  return result;
}

// Searches upward from 100 for the indicated airspeed that gives trueAirspeed at altitude2, adding
// 2% per 1000 ft, then returns the speed change over the altitude difference. For 10000 ft and 240
// it finds 200; with altitude1 at 20000 the result is 40. It is negative when altitude1 is at
// least 1000 ft lower.
int WindAltitudeFactor(int altitude2, int trueAirspeed, int altitude1) {
  const double perThousand = (altitude2 / 1000) * 0.02;
  int indicated = 100;
  // The search ends at the true airspeed at the latest (or a bound far above any airspeed).
  while (indicated < 2000 && static_cast<int>(indicated + perThousand * indicated + 0.5) < trueAirspeed) ++indicated;
  return static_cast<int>(((altitude1 - altitude2) / 1000) * 0.02 * indicated);
}

double ProjectedAltitude(double minutes) {
  const double current = SimStateRecord.PlaneAltitude;
  // The peak must be updated before it serves as the ceiling below; rises of 100 ft or less do not
  // move it.
  if (current > HighestAltitude + 100) HighestAltitude = current;
  double projected = current + SimStateRecord.VerticalSpeed * minutes;
  if (projected > HighestAltitude) projected = HighestAltitude;
  const double floor = Elevation(FindAirport(CurrentFlight.Dest));
  // Applied last, so the destination's elevation wins even over the peak.
  if (projected < floor) projected = floor;
  return projected;
}

// Without this, the peak of an earlier flight would remain the ceiling for the next one.
void ResetFlightEstimatesState() { HighestAltitude = 0; }

}  // namespace vt
