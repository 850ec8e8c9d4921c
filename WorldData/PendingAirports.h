// Routines and values of other subsystems that the airport database, the runway and parking code
// and the suitability checks call. The stand-ins in WorldData/PendingAirports.cpp go when their
// owners define them (the declarations here then match the owners' own, or give way to an include
// of the owning header).
#pragma once
#include <cstdint>

namespace vt {

// ---- simulator link (defined in SimLink; declared again here so this code does not depend on
// where the declarations end up) ------------------------------------------------------------------
int ApplySimAction(int code, int a, int b);  // code 99: FSUIPC AI removal of AI object a
extern int FlightStage;                      // -2 .. 7
int GetMagvarInt();                          // "(A:MAGVAR,degrees)" as a whole number

// "(A:MAGVAR,degrees)" (SimLink/CockpitSignals.h).
double GetMagvar();

// ---- VCDU device ---------------------------------------------------------------------------------
// Arms the device's pending dispatch reply (Device/MessageQueue.h); returns hold.
int PostDelayedReply(int type, int kind, const char* line1, const char* line2, int delaySeconds, int hold);

// ---- aircraft identification, payload and the flight ----------------------------------------------
// The flight type of the flight (1 cargo, 2 passenger, 3 GA, 4 docks) (WorldData/AircraftIdentification.h).
int CurrentFlightType();
// Passengers and crew on board the current flight.
int CurrentFlightPaxAndCrew();
// 1 when any manifest line of the flight has the item type GROUP (Cabin/Manifest.h).
int ManifestHasGroup();

}  // namespace vt
