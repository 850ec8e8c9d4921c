// The Airline Definitions page of the administrator's property sheet: one airline file shown and
// edited, airlines selected, created and deleted, and the airline's schedule opened.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

struct AirlinePageRec {
  int32_t Creating = 0;      // "Create Airline" pressed: the name box takes the new name
  int32_t AddToList = 0;     // the new airline was based on another: it joins the profile's list
  int32_t Filling = 0;       // the page is writing its own controls (no edits)
  int32_t ScheduleOpen = 0;  // the schedule dialog is running
};
extern AirlinePageRec AirlinePage;

intptr_t VT_WINDOW_CALL AirlinePageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                         intptr_t lParam);
// Empty form: texts empty, the first radio of each group, checks cleared, numbers 0 (meals 6,
// hub percentage 60), the crew and military lists filled.
void ClearAirlineControls(vplat::WindowHandle page);
// Every control from AirlineConfig, then the radios.
void ShowAirlineRecord(vplat::WindowHandle page);
// The role, checkride, maintenance, commitment and tower radios from AirlineConfig.
void ShowAirlineRadios(vplat::WindowHandle page);

void ResetAirlinePageState();

}  // namespace vt
