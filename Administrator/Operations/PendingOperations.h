// Routines of the airline pages that are not built yet; their stand-ins in PendingOperations.cpp
// go when they are.
#pragma once
#include "Platform/Api/Dialogs.h"

namespace vt {

// The Airline Schedule dialog over the selected airline's schedule, run modally from owner.
void RunScheduleDialog(vplat::WindowHandle owner);

}  // namespace vt
