// The cabin crew in the slow pass: who is aboard (the first officer and the flight attendants, from
// the aircraft's COPILOT and ATTENDANTS, set aside by NOFO and NOFA), the first officer standing in
// for a missing cabin crew, the position log's regular rows, the emergency sequence, the cabin
// service (requests, progress, automatic start) and the flight attendant's announcements with their
// music cues, and the cabin-sign marks the page header shows.
//
// Each announcement is said once per flight and marks its place in FaCalloutFlags (the call-out flag
// resets arm them again); the seat-belt lines follow the sign. Counts are slow passes.
#pragma once
#include <cstdint>

#include "Cabin/CrewSpeech.h"

namespace vt {

// FirstOfficerAboard: Cabin/CrewSpeech.h.
extern int AttendantNumber;    // the flight attendant's voice number, 0 none aboard

// Places in FaCalloutFlags of the once-per-flight announcements.
enum FaCallout {
  kFaBoardingMusic = 0, kFaAboard, kFaReady, kFaNight, kFaTakeoff, kFaTakeoffAbort, kFaArrival, kFaUnload,
  kFaAllOff, kFaTopOfClimb, kFaDevices, kFaServiceEnd, kFaDescent, kFaLanding, kFaDivert, kFaGoAround,
  kFaNoService, kFaTurbulence, kFaServiceStart, kFaServiceSuspend, kFaWelcome, kFaSafety, kFaApology,
  kFaProblem, kFaEmergencyDescent, kFaEmergencyLanding, kFaEmergencyGround, kFaEvacuate, kFaEvacuated,
  kFaDoorsClosed, kFaCalloutCount
};

struct CabinCrewStateRec {
  int32_t DrMinute = -1;         // block minute of the last position row, -1 none yet this flight
  int32_t LastBelts = -1;        // the seat-belt sign last seen airborne, -1 not yet
  int32_t EmergencyLowPasses = 0;  // passes below the cabin-preparation height + 1000 ft
  int32_t ServiceOrdered = 0;    // the flight orders a cabin service
  int32_t RunPeak = 0;           // knots: the take-off run's peak ground speed
};
extern CabinCrewStateRec CabinCrewState;

// The crew aboard from the aircraft's and the profile's settings (a loaded flight, the device's
// start). The service's attendants are ATTENDANTS (at least 1) while the cabin crew is aboard.
void SetCrewAboard();

// 1 when the pilot's birth date (YYYYMMDD, a possible date) has the month and day given.
int IsPilotBirthday(int birthDate, int month, int day);
// The current pilot's birth date from the roster, 0 when the pilot is not in it.
int CurrentPilotBirthDate();

// Slow-pass step 11: the first officer stands in for the cabin crew.
void FirstOfficerCabinDuties();
// Step 12 (extended operations).
void CabinCrew();

// The galley is ready for a service: 0 ready, else why not (1 belts on, 2 not climbing or cruising,
// 3 below the service altitude, 4 an emergency or the service prohibited).
int GalleyNotReady();

// ON and IN: the cabin-sign marks of the page header are cleared.
void ClearCabinSignMarks();

// 1 when the current flight earns the first officer's praise.
int PassengersPleased();
// 1 when the cabin service may go on; else 0 with "BANK" or "TURB" in reason (8 bytes, may be 0).
int ServiceConditionsOk(char* reason);

// The cabin crew's per-flight state starts clean (a new flight is loaded).
void ResetCabinCrewForFlight();
void ResetCabinCrewState();

}  // namespace vt
