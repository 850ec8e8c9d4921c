// The Aircraft Characteristics page (131) of the administrator's sheet: one aircraft definition
// of the product (a type file of "Valtorine\Aircraft\" or an override file of its "Overrides\"
// folder) loaded into AircraftConfig, shown, checked on Apply and written through
// ConfirmSaveChanges; and the range estimate from its performance and fuel values.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

// The range estimate: distance (NM) and minutes, without and with the fuel reserve.
struct RangeEstimate {
  int32_t Valid;
  int32_t Distance, Minutes;
  int32_t DistanceWithReserve, MinutesWithReserve;
};
// From cruise altitude (ft), climb rate (ft/min), fuel capacity and minimum fuel (lb), the climb,
// cruise and descent flows (lb/h), speeds (kt) and the reserve (minutes). Invalid when an input
// is 0 or the fuel after the climb, the descent or the reserve is not above 0.
RangeEstimate EstimateRange(int cruiseAlt, int climbRate, int capacity, int minimumFuel, int flowClimb, int flowCruise,
                            int flowDescent, int speedClimb, int speedCruise, int speedDescent, int reserveMinutes);

struct AircraftPageRec {
  vplat::WindowHandle Page = nullptr;
  char FilePath[260] = "";  // the file loaded, "" when none
  int32_t IsOverride = 0;   // the file loaded lies in the Overrides folder
  int32_t NewAircraft = 0;  // the next save makes a new aircraft
};
extern AircraftPageRec AircraftPage;

intptr_t VT_WINDOW_CALL AircraftPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Shows AircraftConfig on the page; empties the page.
void FillAircraftPage(vplat::WindowHandle page);
void ClearAircraftPage(vplat::WindowHandle page);
// Checks the radio of the size class in AircraftConfig.
void SetSizeClassRadios(vplat::WindowHandle page);

void ResetAircraftPageState();

}  // namespace vt
