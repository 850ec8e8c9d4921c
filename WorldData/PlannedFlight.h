// The planned flight's figures: route points, cruise altitude, block minutes with the wind against
// and behind, the fuel parts and the flight's altitude and time limits. Flight planning and the
// fuel estimate write them (Weather/FuelEstimate.h, Weather/FlightPlanCompute.h); the block times,
// the papers, the monitor, the device and the administrator's dispatch read them.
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

// The planned flight minutes of the current flight (PlannedFlight.BlockMinutes).
int PlannedFlightMinutes();

}  // namespace vt
