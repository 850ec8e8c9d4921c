// Routines of the airline pages that are not built yet; their stand-ins in PendingOperations.cpp
// go when they are.
#pragma once
#include "Platform/Api/Dialogs.h"

namespace vt {

// The Airline Schedule dialog over the selected airline's schedule, run modally from owner.
void RunScheduleDialog(vplat::WindowHandle owner);

// From Log Entry Details: dialog 164 over Logbook[index]. 1 changed, 0 not.
int ChangeVaFlightNumber(vplat::WindowHandle owner, int index);
// From Log Entry Details: the appeal of Logbook[index]'s penalties. -1 denied (the details dialog
// closes), 0 nothing removed, 1 a penalty was removed.
int AppealPenalties(vplat::WindowHandle owner, int index);

}  // namespace vt
