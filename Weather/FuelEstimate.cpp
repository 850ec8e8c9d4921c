// The fuel estimate and its weight cap.
#include "Weather/FuelEstimate.h"

#include <cstdio>
#include <cstring>

#include "Cabin/PendingCabin.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Identity.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/Schedule.h"

namespace vt {


namespace {

// Turns flight minutes and the aircraft's burn figures into fuel parts, stores them in
// PlannedFlight and limits the total by weights and tanks. EF builds running sums in order, r1 to
// r9, taking the alternate's minutes from a distance and the cruise speed, and hands the last sum
// to MaxFuelForWeights. All arithmetic is in whole numbers, so the order of multiplying and
// dividing affects the results. Only the returned total is capped; the stored parts keep their
// full values.
constexpr int kNoLimit = 999999999;

int AtLeast(int value, int low) { return value < low ? low : value; }

}  // namespace

int MaxFuelForWeights(int payload, int fuel) {
  const AircraftConfigRec& a = AircraftConfig;
  // Without a known tank capacity the tanks set no limit.
  const int capacity = a.FUELCAPACITY > 0 ? a.FUELCAPACITY : kNoLimit;
  // The lowest limit wins. With an empty weight of 90000, a payload of 30000, a landing limit of
  // 140000 and a take-off limit of 170000, the room is 20000 and 50000, so fuel of 24000 returns
  // 20000 and records 4000 as excess.
  int limit = capacity;
  // Payload 0 skips both weight checks, leaving only the tanks as a limit.
  if (payload != 0) {
    const int empty = a.EMPTYWEIGHT > 0 ? a.EMPTYWEIGHT : 0;
    if (a.MAXLANDINGWEIGHT > 0) {
      int landing = a.MAXLANDINGWEIGHT - (empty + payload);
      // When the weights leave no room, the capacity stands in, so this weight adds no limit of
      // its own.
      if (landing <= 0) landing = capacity;
      if (landing < limit) limit = landing;
    }
    if (a.MAXTAKEOFFWEIGHT > 0) {
      int takeoff = a.MAXTAKEOFFWEIGHT - (empty + payload);
      if (takeoff <= 0) takeoff = capacity;
      if (takeoff < limit) limit = takeoff;
    }
  }
  if (fuel > limit) {
    // Written only when fuel is cut; a caller that wants 0 otherwise has to clear it first, as EF
    // does.
    PlannedFlight.ExcessFuel = fuel - limit;
    return limit;
  }
  return fuel;
}

int EF(int kind, int climbMinutes, int cruiseMinutes, int descentMinutes, int groundMinutes, int payload) {
  const AircraftConfigRec& a = AircraftConfig;
  PlannedFlightRec& p = PlannedFlight;
  const bool heli = IsRotorcraft();
  const int holdMinutes = heli ? OptionSettings.HOLDING_FUEL_IN_MINUTES_HELI : OptionSettings.HOLDING_FUEL_IN_MINUTES;
  const int reserveMinutes =
      heli ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI : OptionSettings.RESERVE_FUEL_IN_MINUTES;
  if (IsGaugeLibrary() && !AircraftIdentified()) {
    LogMessage("SA() from EF()");
    SA(0);
  }

  int csff = a.CRUISESPEED;
  int cbr = AtLeast(a.CruiseBurn, 0);
  // At a cruise altitude of 10000 or below the speed is held to 240, and an aircraft configured to
  // cruise above 15000 burns 5 percent more: 80 becomes 84.
  if (p.CruiseAltitude <= 10000) {
    if (csff > 240) csff = 240;
    if (a.CRUISEALT > 15000) cbr = cbr * 1050 / 1000;
  }
  // At least one minute for each phase keeps the divisor of TripFuelPerMinute at 3 or more.
  climbMinutes = AtLeast(climbMinutes, 1);
  cruiseMinutes = AtLeast(cruiseMinutes, 1);
  descentMinutes = AtLeast(descentMinutes, 1);
  groundMinutes = AtLeast(groundMinutes, 1);

  char parts[kLogTextSize] = "EF-";
  char piece[64];
  int distance = 0;
  // The speed is a divisor further down, so without it the alternate's distance and minutes stay
  // 0.
  const bool speedKnown = csff >= 1;
  if (!speedKnown) LogFormat("EF(): no cruise speed (%d) - no alternate distance or minutes.", csff);
  if (std::strlen(CurrentFlight.Alt) < 2) {
    // Without an alternate the distance comes from the reserve minutes: 45 minutes, a factor of
    // 100 and speed 450 give 45 * 100 / 60 = 75, then 75 * 450 / 100 = 337.
    if (speedKnown) distance = reserveMinutes * OptionSettings.RANGE_FACTOR_SANS_ALTERNATE / 60 * csff / 100;
    std::snprintf(piece, sizeof piece, "A2:%d ", distance);
    AppendBoundedEx(parts, piece, kLogTextSize, 1);
    p.AlternateIndex = -1;
  } else {
    p.AlternateIndex = FindAirportOrNewIcao(CurrentFlight.Alt, 0);
    std::snprintf(piece, sizeof piece, "A1:%d ", p.AlternateIndex);
    AppendBoundedEx(parts, piece, kLogTextSize, 1);
    const int dest = FindAirport(CurrentFlight.Dest);
    // If either airport is not found, the distance stays 0 and the fallback below supplies one.
    if (p.AlternateIndex >= 0 && dest >= 0) {
      distance = DistanceAndBearing(AirportTable.Lat[dest], AirportTable.Lon[dest], AirportTable.Lat[p.AlternateIndex],
                                    AirportTable.Lon[p.AlternateIndex], GetMagvar());
      std::snprintf(piece, sizeof piece, "A3:%d ", distance);
      AppendBoundedEx(parts, piece, kLogTextSize, 1);
    }
  }
  // The fallback uses a fixed factor of 85: 45 minutes at speed 450 give 63, then 283.
  if (distance == 0 && speedKnown) {
    distance = reserveMinutes * 85 / 60 * csff / 100;
    std::snprintf(piece, sizeof piece, "A4:%d ", distance);
    AppendBoundedEx(parts, piece, kLogTextSize, 1);
  }
  // Distance 283 at speed 450 gives 28300 / 450 = 62 hundredths of an hour, which is 37 minutes.
  // The scaling by 100 keeps the fraction that whole hours would lose.
  p.AlternateMinutes = speedKnown ? ((distance * 100 / csff) * 60) / 100 : 0;

  // Cleared before the cap at the end, which sets it only when there is an excess.
  p.ExcessFuel = 0;
  const int climbBurn = AtLeast(a.ClimbBurn, 0);
  const int descentBurn = AtLeast(a.DescentBurn, 0);
  const int r1 = climbMinutes * climbBurn;
  const int r2 = r1 + cruiseMinutes * cbr;
  const int r3 = r2 + descentMinutes * descentBurn;
  p.TripFuel = r3;
  p.TripFuelPerMinute = r3 / (climbMinutes + cruiseMinutes + descentMinutes);

  // The multiplier is in thousandths; a value outside 250 to 4000 counts as 1000, which changes
  // nothing.
  const int multiplier = a.TAXI_PPM_MULTIPLIER >= 250 && a.TAXI_PPM_MULTIPLIER <= 4000 ? a.TAXI_PPM_MULTIPLIER : 1000;
  // Taxi burn is half the descent burn: 50 gives 25 a minute, a multiplier of 1500 makes it 37,
  // and 10 ground minutes take 370.
  const int taxiBefore = AtLeast(descentBurn / 2, 1);
  const int taxiPerMinute = taxiBefore * multiplier / 1000;
  p.TaxiFuel = groundMinutes * taxiPerMinute;
  const int r4 = r3 + p.TaxiFuel;

  // The option works in steps: 1 drops the holding fuel, 2 drops the reserve as well. NoReserve
  // and NoHolding each drop their own part whatever the option says.
  p.ReserveFuel = (OptionSettings.DISPATCH_REQUIRES_MIN_FUEL == 2 || p.NoReserve) ? 0 : cbr * reserveMinutes;
  const int r5 = r4 + p.ReserveFuel;
  p.AlternateFuel = cbr * p.AlternateMinutes;
  const int r6 = r5 + p.AlternateFuel;
  p.HoldingFuel = (OptionSettings.DISPATCH_REQUIRES_MIN_FUEL >= 1 || p.NoHolding) ? 0 : cbr * holdMinutes;
  const int r7 = r6 + p.HoldingFuel;
  const int r8 = r7 + AtLeast(a.FUELRESERVE, 0);
  // AdjustedFuel is an input here: EF adds the value already in the record and never changes it.
  const int r9 = r8 + p.AdjustedFuel;

  std::snprintf(piece, sizeof piece, "CSFF:%d CBR:%d ", csff, cbr);
  AppendBoundedEx(parts, piece, kLogTextSize, 1);
  std::snprintf(piece, sizeof piece, "mta:%d ", p.AlternateMinutes);
  AppendBoundedEx(parts, piece, kLogTextSize, 1);
  const int steps[9] = {r1, r2, r3, r4, r5, r6, r7, r8, r9};
  for (int i = 0; i < 9; ++i) {
    std::snprintf(piece, sizeof piece, "r%d:%d ", i + 1, steps[i]);
    AppendBoundedEx(parts, piece, kLogTextSize, 1);
  }
  std::snprintf(piece, sizeof piece, "tfp:%d ptx:%d ptxPLUS:%d (%d) ", p.TripFuelPerMinute, taxiBefore, taxiPerMinute,
                multiplier);
  AppendBoundedEx(parts, piece, kLogTextSize, 1);
  LogMessage(parts);

  p.WeatherStationCount = RouteWeatherPoints.count;  // the route's weather stations, as logged
  char alternate[16] = "";
  if (CurrentFlight.Alt[0]) std::snprintf(alternate, sizeof alternate, "/%s", CurrentFlight.Alt);
  // Capping comes after the parts are stored, so their sum may be larger than the total returned.
  const int total = MaxFuelForWeights(payload, r9);
  LogFormat("EF(%d - %s%s): Wp_1:%d, Wp_2: %d, at_1:%d, at_2:%d, at_3:%d, gt:%d, pl:%d Tr:%d, Ta:%d, R:%d, Al:%d, "
            "Ad:%d, H:%d, r1:%d, r2:%d, r3:%d",
            kind, CurrentFlight.Dest, alternate, p.PointCount, p.WeatherStationCount, climbMinutes, cruiseMinutes,
            descentMinutes, groundMinutes, payload, p.TripFuel, p.TaxiFuel, p.ReserveFuel, p.AlternateFuel,
            p.AdjustedFuel, p.HoldingFuel, r9, r9, total);
  return total;
}

void ResetPlannedFlightState() { PlannedFlight = PlannedFlightRec{}; }

}  // namespace vt
