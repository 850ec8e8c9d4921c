// Routines and values of other subsystems that flight planning and the dispatch documents call or
// read before their owners build them. The stand-ins in Papers/PendingDocuments.cpp go when the
// owners define them (the owner then removes the stand-in and, where the declaration moves to the
// owner's header, the line here too).
#pragma once

#include "Foundation/DateTime.h"
#include "Platform/Api/Files.h"

namespace vt {

// ---- flight monitor (defined in Monitor/) ----------------------------------------------------------
// The monitor's stage of the flight: below 4 not yet airborne, below 5 not yet landed.
extern int MonitorStage;
// The OUT, OFF, ON and IN time texts are in Foundation/DateTime.h.

// ---- flight-plan loading and changes ---------------------------------------------------------------
// 1 once a plan the simulator activated was loaded into the flight (no .PLN file is read after it);
// flight planning's (Weather/FlightPlanLoad.h).
extern int SimPlanLoaded;

}  // namespace vt
