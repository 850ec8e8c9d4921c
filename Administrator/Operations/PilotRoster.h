// The pilot roster of the profile and its two dialogs: the Employment Application (139), which adds
// a pilot and makes the pilot and the chosen airline current, and Change Airline and/or Pilot
// (140). Both write the profile at once.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogEmployment = 139;
constexpr int kDialogChangePilot = 140;
constexpr int kFirstEmployeeNumber = 455;

// Set by an OK of dialog 139 or 140 in this run: from then on the Flight Dispatch page refreshes
// its aircraft list and defaults each time it is shown.
extern int32_t DispatchRefreshArmed;

// The employee number the next applicant gets: the roster's highest number + its count + 455.
int NextEmployeeNumber();
// Runs the dialogs modally; 1 when confirmed with OK (the profile written), 0 otherwise.
int RunEmploymentApplication(vplat::WindowHandle owner);
int RunChangeAirlinePilot(vplat::WindowHandle owner);

intptr_t VT_WINDOW_CALL EmploymentDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                          intptr_t lParam);
intptr_t VT_WINDOW_CALL ChangeAirlinePilotDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                                  intptr_t lParam);

void ResetPilotRosterState();

}  // namespace vt
