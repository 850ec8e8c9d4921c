// Stand-ins for Monitor/PendingFlightRecord.h until their owners define them. Each is marked
// PENDING with its name; the owner deletes it when defining the real one.
#include "Monitor/PendingFlightRecord.h"

namespace vt {

// UpdateDestinationEstimate: Monitor/DestinationEstimate.cpp.
void AltitudeTriggers() {}                      // PENDING AltitudeTriggers
void FirstOfficerCallouts() {}                  // PENDING FirstOfficerCallouts
void BarberPoleAndDistress() {}                 // PENDING BarberPoleAndDistress
void FirstOfficerCabinDuties() {}               // PENDING FirstOfficerCabinDuties
void CabinCrew() {}                             // PENDING CabinCrew
void ExtendedAnnouncements() {}                 // PENDING ExtendedAnnouncements
void ComfortCounters() {}                       // PENDING ComfortCounters

}  // namespace vt
