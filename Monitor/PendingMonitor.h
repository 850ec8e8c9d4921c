// Routines and values of later subsystems that the flight monitor calls or reads where its update
// cycle, stage transitions and flight start put them. The stand-ins in Monitor/PendingMonitor.cpp
// go when the owners define them (the owner then removes the stand-in and, where the declaration
// moves to the owner's header, the line here too).
#pragma once
#include <cstdint>

#include "Foundation/MissionCalls.h"  // MissionControl, LaserFlash, MissionRunning, OnCarrier
#include "Foundation/MonitorValues.h"  // BirdStrikeActive

#include "Cabin/CabinService.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/Callouts.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Deicing.h"       // DeIce, GsxDeiceTrigger, ReadAntiIceSwitches, StructuralDeiceOn
#include "Monitor/Pushback.h"      // Pushback, PushbackState, GroundServiceNotices, MovementWatch
#include "Monitor/Failures.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/CabinBrakeModels.h"  // CabinModel (step 26), CabinTempAsRead
#include "Monitor/InFlightEffects.h"
#include "Monitor/UnattendedPause.h"

namespace vt {

// ---- flight record -------------------------------------------------------------------------------
// ApplyDestinationChange is the destination estimate's (Monitor/DestinationEstimate.h).

// ---- flight watch --------------------------------------------------------------------------------
extern int CollisionShowing;   // a collision is being shown (Monitor/AiTraffic.cpp)
// BirdStrikeActive: Foundation/MonitorValues.h.
extern int EmergencyDeclared;  // Device/EmergencyPages.cpp

// ---- ground services and weather holds -----------------------------------------------------------
extern int DeiceState;          // Monitor/Deicing.cpp, as the next
extern int DeiceStatePrevious;  // DeiceState at its last change
// DeicePadFitsSizeClass is the de-icing facilities' (WorldData/Runways.h).

// ---- cabin and crew ------------------------------------------------------------------------------
// CabinServiceValues: Cabin/CabinService.h. FirstOfficerAboard: Cabin/CrewSpeech.h; AttendantNumber: Monitor/CabinCrew.h.

// ---- world data: flight selection -------------------------------------------------------------


// ---- sound ---------------------------------------------------------------------------------------

// ---- flight state: through FlightStateCalls (Foundation/FlightStateCalls.h) -----------------------

// ---- icing: IcingConditions is the icing advisories' (Weather/IcingAdvisories.h) -----------------

// ---- missions: their flags and MissionCalls (Foundation/MissionCalls.h) ---------------------------

// What the stand-ins saw, for tests until the owners' routines exist.
struct PendingMonitorProbeRec {};
extern PendingMonitorProbeRec PendingMonitorProbe;
// Returns the stand-ins' values and the probe to their start, for tests.
void ResetPendingMonitorState();

}  // namespace vt
