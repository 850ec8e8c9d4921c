// Routines of later issues that the slow pass calls in its order. The stand-ins in
// Monitor/PendingFlightRecord.cpp go when the owners define them.
#pragma once
#include "Monitor/Failures.h"  // RequestInspection, RefreshInspectionPhase, FailureStrikes
#include "Monitor/Pushback.h"  // ClearArrivalServices
#include "Monitor/WeatherHolds.h"  // ImpactSounds

namespace vt {

// UpdateDestinationEstimate is the destination estimate's (Monitor/DestinationEstimate.h).
void AltitudeTriggers();                 // the landing-lights and transition altitudes crossed
void FirstOfficerCallouts();             // the first officer's call-outs
void BarberPoleAndDistress();            // the overspeed warning and the passenger distress checks
void FirstOfficerCabinDuties();          // the first officer standing in for the cabin crew
void CabinCrew();                        // the cabin crew, service and announcements
void ExtendedAnnouncements();            // taxi-out announcements, approach clearance, report penalties
void ComfortCounters();                  // the slow passenger-comfort counters

}  // namespace vt
