// Stand-ins for Monitor/PendingFlightRecord.h until their owners define them. Each is marked
// PENDING with its name; the owner deletes it when defining the real one.
#include "Monitor/PendingFlightRecord.h"

namespace vt {

void UpdateDestinationEstimate() {}             // PENDING UpdateDestinationEstimate
void UpdateGsxPassengerProgress(int) {}         // PENDING UpdateGsxPassengerProgress
int ManualFuelAllocationInProgress() { return 0; }  // PENDING ManualFuelAllocationInProgress
void RefreshInspectionPhase() {}                // PENDING RefreshInspectionPhase
void RequestInspection(int, int) {}             // PENDING RequestInspection
void WeatherHolds() {}                          // PENDING WeatherHolds
void ImpactSounds() {}                          // PENDING ImpactSounds
void AltitudeTriggers() {}                      // PENDING AltitudeTriggers
void BrakeModelStep() {}                        // PENDING BrakeModelStep
void FirstOfficerCallouts() {}                  // PENDING FirstOfficerCallouts
void BarberPoleAndDistress() {}                 // PENDING BarberPoleAndDistress
void FirstOfficerCabinDuties() {}               // PENDING FirstOfficerCabinDuties
void CabinCrew() {}                             // PENDING CabinCrew
void ExtendedAnnouncements() {}                 // PENDING ExtendedAnnouncements
void FailureStrikes() {}                        // PENDING FailureStrikes
void ComfortCounters() {}                       // PENDING ComfortCounters
void ClearArrivalServices() {}                  // PENDING ClearArrivalServices
int FlightFailureCode() { return 0; }           // PENDING AFF
int FailureStrikeKind() { return 0; }           // PENDING FailureStrikeKind
int InFlightFailureCode() { return 0; }         // PENDING InFlightFailureCode
int AircraftDamageCode() { return 0; }          // PENDING AircraftDamageCode

}  // namespace vt
