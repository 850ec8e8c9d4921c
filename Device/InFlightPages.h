// The pages the pilot opens during a flight: 59 "Information" (weights, delays, the nearest airport
// or next waypoint, G and bank extremes, the gate), 60 "Systems Data" (each cockpit signal with the
// interface that supplied it, the belts and smoking signs), 66 "Test FS Signals" (the simulator's
// own switches, each toggled by its key), 52 "Instructions" (the chosen check-ride exercise: its
// text, arming and cancelling it, the running prompt and the result), 76 "Restrictions" (the limits
// in force for the leg) and the cockpit view, the first screen of page 75.
//
// As on the set-up pages, the line-select keys give the codes of the VCOM's function keys.
#pragma once
#include <cstdint>

#include "Foundation/PageState.h"  // kCockpitViewScreen, kCockpitUnattendedScreen

namespace vt {

constexpr int kPageCheckInstructions = 52;
constexpr int kPageInformation = 59;
constexpr int kPageSystemsData = 60;
constexpr int kPageSignalTest = 66;
constexpr int kPageRestrictions = 76;

// The check-ride exercises page 52 explains (the check-ride pages choose one).
constexpr int kExerciseNone = 0;
constexpr int kExerciseEmergencyLanding = 1;
constexpr int kExerciseSteepTurn = 2;
constexpr int kExerciseStallRecovery = 3;

struct InFlightPagesRec {
  int32_t Exercise = kExerciseNone;  // the exercise page 52 shows
  int32_t ExerciseReturn = 51;       // where page 52 goes back to
  int32_t InfoReturn = 23;           // where page 59 goes back to without a STAT return page
};
extern InFlightPagesRec InFlightPages;

// What page 59 shows (the VCOM's page 59 shows the same).
struct InformationFigures {
  int32_t Zfw = 0, Payload = 0, Fuel = 0, Extra = 0, Gross = 0;  // pounds
  char Holding[16] = "";  // "Yes" (a holding delay recorded), "HDG %d", "Detected", "No" or "None"
  char Ground[16] = "";   // "Yes" (a ground delay recorded), "MIN %d", "Maybe" or "No"
  int32_t Planned = 0;    // 1: Place is the next waypoint of the loaded plan, else the nearest airport
  char Place[16] = "";
  int32_t Heading = 0, Distance = -1, Range = -1;  // degrees, NM (-1 unknown)
  double MaxG = 0, MinG = 0;
  int32_t MaxBank = 0;
  char Gate[40] = "";
};
void MeasureInformation(InformationFigures* figures);

// Page 60's rows: each cockpit signal's value and the interface that supplied it.
constexpr int kSystemsSignals = 9;
struct SignalFigure {
  const char* Label;
  int32_t Value;
  char Source[8];
};
void MeasureSystemsSignals(SignalFigure* rows);  // kSystemsSignals rows

// The seven simulator switches of page 66, in the order of its keys.
constexpr int kTestSignals = 7;
const char* TestSignalLabel(int signal);
int TestSignalOffered(int signal);  // 0 for the cabin signs on FS9
// 1 on, 0 off, read from the simulator's own variable of signal 0..6.
int TestSignalState(int signal);
// Sends the simulator's toggle of signal 0..6; 1 sent, 0 refused (the cabin signs on FS9).
int ToggleTestSignal(int signal);
// The exercise's running prompt on page 52 ("Land Aircraft Safely", ...), "" before it is armed.
const char* ExercisePrompt(int exercise);
// The exercise's title ("Steep Turn Check", ...); an unknown exercise is the first.
const char* ExerciseTitle(int exercise);
// 1 while the exercise is armed.
int ExerciseArmed(int exercise);

// The cockpit view, page 75's first screen (kCockpitViewScreen; the unattended flight is its
// second, kCockpitUnattendedScreen).
void DrawCockpitView();

// Draws one of the pages above; 1 when the page is one of them.
int DrawInFlightPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int InFlightPageCode(int page, int code);

void ResetInFlightPagesState();

}  // namespace vt
