// The flight's emergency and diversion, as the emergency pages declare and ask for them and the
// monitor's failures, cabin crew, limits, stages and touchdown and the record's score read them.
// Low so those rooms read them without the device's pages (Device/EmergencyPages.h includes this).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kEvacuationMode = 5;  // EmergencyState.Mode from this value on: an evacuation runs

// The emergency and the diversion of the flight. Saved with the flight state; cleared for each
// flight.
struct EmergencyStateRec {
  int32_t Mode = 0;              // 0 none, 1 emergency landing pending, 5 evacuation
  int32_t PaxRemaining = 0;      // passengers not yet out of the aircraft in an evacuation
  int32_t EndLogged = 0;         // the flight's end was logged ("WCLABAF(3)" or "(4)")
  char Reason[4] = "";           // the emergency's reason code ("CP", "CM", "CE")
  char DivertReason[4] = "";     // the diversion's reason code ("AO", "AW", "AM", "AC")
  int32_t DivertMark = 0;        // a diversion to the alternate was asked for
  int32_t RefuelStopMark = 0;    // the diversion is a refuelling stop
  char TypedAirport[8] = "";     // page 25's airport entry (the alternate when none was typed)
  int32_t AlternateTransition = 0;  // the alternate's transition altitude, feet (0 unknown)
};
static_assert(sizeof(EmergencyStateRec) == 40, "saved with the flight state");
extern EmergencyStateRec EmergencyState;

// The flight's emergency values that the monitor and the page header read.
extern int EmergencyDeclared;  // the pilot declared an emergency on page 36
extern int CabinEmergency;     // a cabin emergency (smoke) is under way (the failure model starts it)
extern int MedicalEmergency;   // a medical emergency is under way (the failure model starts it)
extern int EmergencySevere;    // the cabin crew advised to declare and divert

// Clears the emergency and the diversion, for each flight (the flight start) and for tests.
void ResetEmergencyState();

}  // namespace vt
