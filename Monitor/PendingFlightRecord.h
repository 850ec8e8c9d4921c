// Routines of later issues that the slow pass calls in its order. The stand-ins in
// Monitor/PendingFlightRecord.cpp go when the owners define them.
#pragma once

namespace vt {

void UpdateDestinationEstimate();        // the fuel and time estimate to the destination (flight planning)
void UpdateGsxPassengerProgress(int boarding);  // the GSX passenger count and cargo percentage (loading)
int ManualFuelAllocationInProgress();    // the device's manual fuel allocation runs (loading)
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
void ClearArrivalServices();             // the arrival ground services cleared at the run's first IN (ground services)
// What the failure model knows of the flight's failure (flight watch):
int FlightFailureCode();                 // AFF: the flight's failure code, 0 none
int FailureStrikeKind();                 // 0 not struck, 1 planned, 2 birds, 3 icing flameout, 4 tyre, 5 precipitation
int InFlightFailureCode();               // the in-flight failure code
int AircraftDamageCode();                // the aircraft-damage code, 0 none

}  // namespace vt
