// The Flight Dispatch page's two dialogs: Specify Flight Details (169), which fills
// FlightSpecification for the next search, and Enroute Winds (167), which fills or corrects the
// winds rows of the current leg (RouteWeatherPoints) against its route.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogSpecifyFlight = 169;
constexpr int kDialogEnrouteWinds = 167;
constexpr int kEnrouteRows = 16;

intptr_t VT_WINDOW_CALL DlgSp(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL EnrouteWindsDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                            intptr_t lParam);

// A planned time typed as "0730", "730" or "07:30" (hours from the first two characters and
// minutes from the fourth and fifth when it holds a colon): 1 with the HHMM value, 0 refused.
int ParsePlannedTime(const char* text, int* hhmm);
// The control ids of an Enroute Winds row (0..15): waypoint, altitude, direction, speed, temperature.
void EnrouteRowIds(int row, int ids[5]);
// Shows the first sixteen winds rows.
void FillEnrouteWinds(vplat::WindowHandle dialog);

}  // namespace vt
