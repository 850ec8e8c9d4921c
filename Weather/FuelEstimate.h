// The fuel estimate of a flight (EF): trip, taxi, reserve, alternate, holding and total fuel from its
// climb, cruise, descent and ground minutes, capped by the aircraft's weights and tank capacity;
// and the planned flight's figures that the estimates write (PlannedFlight). The route computation
// of the flight plan keeps its per-leg values beside these.
#pragma once
#include <cstdint>

namespace vt {

struct PlannedFlightRec {
  int32_t PointCount = 0;           // route points of the plan
  int32_t WeatherStationCount = 0;  // route weather stations
  int32_t CruiseAltitude = 0;       // the planned cruise altitude, feet (0 = none planned)
  int32_t BlockMinutes = 0;         // planned block minutes
  int32_t HeadwindMinutes = 0;      // the same against the aircraft's maximum headwind
  int32_t TailwindMinutes = 0;      // and with it behind
  int32_t AlternateBlockMinutes = 0;
  int32_t AlternateHeadwindMinutes = 0;
  int32_t AlternateTailwindMinutes = 0;
  // Fuel, pounds.
  int32_t TotalFuel = 0;
  int32_t TripFuel = 0;
  int32_t TaxiFuel = 0;
  int32_t ReserveFuel = 0;
  int32_t AlternateFuel = 0;
  int32_t HoldingFuel = 0;
  int32_t AdjustedFuel = 0;         // the pilot's fuel revision on the device
  int32_t TripFuelPerMinute = 0;
  int32_t AlternateMinutes = 0;
  int32_t AlternateIndex = -1;      // airport table index of the alternate, -1 none
  int32_t ExcessFuel = 0;           // pounds above the limit of the last estimate, 0 none
  int32_t NoReserve = 0;            // dispatched without reserve fuel (administrator's dispatch)
  int32_t NoHolding = 0;            // dispatched without holding fuel
  // Altitude and time limits of the flight.
  int32_t LandingLightAltitude = 0; // feet
  int32_t TocMinutes = 0;           // minutes allowed from take-off to the top of climb
};
extern PlannedFlightRec PlannedFlight;

// The fuel figures of the current flight; the total fuel in pounds, capped. kind is only logged.
int EF(int kind, int climbMinutes, int cruiseMinutes, int descentMinutes, int groundMinutes, int payload);
// Caps fuel by the tank capacity and, with a payload, the landing and take-off weights; records
// the excess in PlannedFlight.ExcessFuel.
int MaxFuelForWeights(int payload, int fuel);
// Default ground minutes of an airport by its longest runway: feet / 1000 + 3 (helicopters
// feet / 1000 / 3).
int DefaultGroundMinutes(int runwayFeet);
// The planned flight minutes of the current flight (PlannedFlight.BlockMinutes).
int PlannedFlightMinutes();

// Returns the planned flight's figures to their start values, for tests.
void ResetPlannedFlightState();

}  // namespace vt
