// The airline's own cost figures per aircraft type, from Airlines\<airline>_Aircraft.cfg (hand-edited;
// nothing writes it): AIRCRAFT=type,name,hourly cost with fuel,hourly cost without fuel,fuel charged
// separately,non-revenue weight.
#pragma once
#include <cstdint>

namespace vt {

struct AirlineAircraftRec {
  int32_t HourlyWithFuel = 0;     // operating cost per hour, fuel included
  int32_t HourlyWithoutFuel = 0;  // operating cost per hour when fuel is charged by quantity
  int32_t FuelSeparate = 0;       // non-zero: fuel is charged separately
  int32_t NonRevenueWeight = 0;   // pounds of the load that earn nothing
};
extern AirlineAircraftRec AirlineAircraft;

// Looks the type up (case-insensitively) in the selected airline's file; the four values are 0
// before the search. 1 a complete line was found (the first one wins); -1 the file is missing or no
// complete line matches, and all four stay 0. quiet 1 logs nothing.
int ReadAirlineAircraft(const char* type, int quiet);

void ResetAirlineAircraftState();

}  // namespace vt
