// Values of the flight monitor that the device's page header and alert line read. Their stand-ins
// in Monitor/PendingHeaderValues.cpp go when the monitor's own Parts define them.
#pragma once
#include <cstdint>

#include "Monitor/CabinBrakeModels.h"  // ModelledCabinRate, ModelledCabinAltitude
#include "Monitor/Pushback.h"          // GsxTrafficFrozen: the ground service is active with traffic frozen

namespace vt {

// ---- failures and collisions (the flight watch: Monitor/Failures.cpp, Monitor/AiTraffic.cpp) -----
extern int FailureType;        // the active failure's strike kind
extern int FaultNumber;        // the active failure's code
// The collision countdown (the simulator link's CollisionPauseCount): 60 when a collision was just
// detected, run down to 0 by one per page header that shows "COLLISION".
extern int& CollisionCounter;
// ---- the emergency, the gear check (the en-route watch) -------------------------------------------
// The engine intake's (Monitor/EngineIntake.cpp):
extern int EnginePrecipCount;  // the largest engine precipitation count
extern int EnginePrecipLimits[2];  // the first and the second limit (count / 2160)
// The emergency values are defined with the emergency pages (Device/EmergencyPages.cpp).
extern int CabinEmergency;     // 1 while a cabin emergency (smoke) is under way
extern int MedicalEmergency;   // 1 while a medical emergency is under way
extern int EmergencySevere;    // 1 once the cabin crew advised to declare and divert
// The gear check of the approach is the call-outs' GearCheckWarning (Monitor/Callouts.h).
// ---- the minimum safe distance watch (defined by the flight limits, Monitor/FlightLimits.cpp) ----
extern int MsdState;           // 0 above, 1 below, 2 warned, 3 violated
extern int MsdBelowFeet;            // feet below the minimum safe descent height
// ---- the cabin and brake models (Monitor/CabinBrakeModels.h) ----------------------------------
// OxygenMasksOut, BrakeTemperature (the hotter brake) and BrakeTemperatureLimit (399.9 C).
// ---- the cabin signs, the clock and the ground service (the header's row 0 and 1 colours) ------
constexpr int kSignMarkSet = 1;       // a cabin sign mark is set: the date yellow
constexpr int kSignMarkReminder = 2;  // a belt or smoking reminder runs: cyan
constexpr int kSignMarkChime = 4;     // a chime mark: white
extern int CabinSignMarks;     // Monitor/CabinCrew.cpp keeps them; ON and IN clear them
// The time's colour would follow a clock change's countdown (1 white, 2 yellow); nothing counts one
// down, so the time stays green.
constexpr int kClockChangeMarker = 0;
// A skid would show "SKID" on the alert line; nothing detects one.
constexpr int kSkidDetected = 0;

void ResetHeaderValuesState();

}  // namespace vt
