// Routines of later issues that the slow pass calls in its order. The stand-ins in
// Monitor/PendingFlightRecord.cpp go when the owners define them.
#pragma once

namespace vt {

void UpdateDestinationEstimate();        // the fuel and time estimate to the destination (flight planning)
void UpdateGsxPassengerProgress(int boarding);  // the GSX passenger count and cargo percentage (loading)
int ManualFuelAllocationInProgress();    // the device's manual fuel allocation runs (loading)
void StartArmedFuelLoading();            // starts the armed fuel loading of a loaded flight (loading)
void RefreshInspectionPhase();           // the inspection phase of the failure model
void RequestInspection(int level, int phase);  // an inspection request of the failure model
void WeatherHolds();                     // weather holds and ground stops
void ImpactSounds();                     // the impact sounds and the emergency state after an impact
void AltitudeTriggers();                 // the landing-lights and transition altitudes crossed
void BrakeModelStep();                   // the brake-temperature model's step
void FirstOfficerCallouts();             // the first officer's call-outs
void BarberPoleAndDistress();            // the overspeed warning and the passenger distress checks
void FirstOfficerCabinDuties();          // the first officer standing in for the cabin crew
void CabinCrew();                        // the cabin crew, service and announcements
void ExtendedAnnouncements();            // taxi-out announcements, approach clearance, report penalties
void FailureStrikes();                   // failure strikes, bird strike, flameout, tyres, cabin emergencies
void ComfortCounters();                  // the slow passenger-comfort counters

}  // namespace vt
