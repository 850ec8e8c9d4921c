// The pages that end a flight at the stand: 29 "Arrival" (guidance to the gate, then END FLIGHT or
// PROCEED), 30 "Flight Complete" (the logged flight and its score, then the next step), 32 "Resume
// Flight" (the start of a further leg) and 49 "Congratulations!" (the pilot's standing after a
// completed flight). The monitor's stage routines record the flight; these pages call them in order
// and choose the next page.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPageArrivalPage = 29;
constexpr int kPageFlightComplete = 30;
constexpr int kPageResumeFlight = 32;
constexpr int kPageCongratulations = 49;

// The stand the aircraft taxis to at the destination: the assigned gate, else the nearest spot of
// the destination's parking (loaded when another airport's is held); a helicopter's the nearest
// helipad (none known: no gate is needed). None when the airline assigns no gates, or for a cargo
// airline that parks at the ramp.
struct GateGuidanceRec {
  int Spot = -1;        // parking spot index, kHelipadGate for a helipad, -1 none
  int Assigned = 0;     // 1 the flight's assigned gate
  double Metres = 0;    // from the aircraft
  int Bearing = 0;      // magnetic, from the aircraft
  int Radius = 0;       // metres
  char Name[32] = "";
};
// Fills out; returns the spot (-1 none).
int FindGuidanceGate(GateGuidanceRec* out);
// The Flight Menu shows the way to the gate only nearer than this.
constexpr double kGateGuidanceMetres = 4000.0;

// Page 30's drawing and its code 1, shared with the VCOM's completion page: the flight named is
// the logbook record just closed (ClosedRecordIndex), whatever was cleared since; in the air no
// exit is opened and PROCEED> is always offered (the reset after an accident).
void DrawFlightCompletePage();
void FlightCompleteProceed();
// What each drawing of page 30 does besides drawing: on the ground the crew opens the passenger
// exits for those leaving (when it works the exits), and timers left running between OUT and IN
// are zeroed (the record is closed).
void FlightCompleteUpkeep();
// Page 29's times: ON when missing, IN and the record with its release once.
void RecordArrival();
// The passengers who must still leave here: those aboard, less the ones staying for the next leg.
int PassengersToLeave();
// 1 when the trip goes on to a further leg from here (on the ground, without a diversion).
int NextLegOffered();
// The scheduled and actual arrival (HHMM, zulu or local as the flight's times) and the difference in
// minutes; 1 when the flight has a scheduled arrival and is IN, else 0.
int ScheduleArrivalFigures(int* scheduledHhmm, int* actualHhmm, int* difference);
// The flight's block minutes: the record's, or the minutes since OUT before it has them.
int ArrivalBlockMinutes();

// The marks of the end of a leg and the start of the next: the trip continues with the next leg
// (its preflight file was read), whose payload is loaded and whose weather was asked for; the
// close at the stand logged and its door sound played (each once).
struct ArrivalPagesRec {
  int32_t NextLeg = 0;
  int32_t NextLegReady = 0;
  int32_t LegPayloadLoaded = 0;
  int32_t WeatherRequested = 0;
  int32_t ClosingLogged = 0;
  int32_t DoorSoundPlayed = 0;
};
extern ArrivalPagesRec ArrivalPages;
void ResetArrivalPagesState();

// Draws one of the pages above; 1 when the page is one of them.
int DrawArrivalPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int ArrivalPageCode(int page, int code);

}  // namespace vt
