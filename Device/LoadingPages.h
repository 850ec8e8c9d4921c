// The loading pages: 42 "Load Confirm" commits the flight to the load, 20 "Ready to Load" shows
// whether the aircraft may be loaded, 21 "Load Progress" follows the monitor's loading driver,
// 62 "Suspend Load" resumes, reconciles or gives up a load, 34 "Load Suspended" shows why the
// driver stopped it and 45 "Aircraft Load Aborted!" closes a flight whose aircraft moved.
#pragma once
#include <cstdint>

#include "Cabin/CrewSpeech.h"
#include "Foundation/PageState.h"  // kPageLoadProgress, kPageLoadAborted

namespace vt {

constexpr int kPageReadyToLoad = 20;
constexpr int kPageLoadSuspended = 34;
constexpr int kPageLoadConfirm = 42;
constexpr int kPageSuspendLoad = 62;

// The pages' flags (saved with the flight state).
struct LoadingPagesRec {
  int32_t DeviceLoads = 1;     // the device moves the manifest in item by item (0: by hand)
  int32_t TakenAsDone = 0;     // the payload counts as aboard without a load run
  int32_t ReturnPage = 13;     // where <RETURN of pages 20, 42 and 34 goes
  int32_t Committed = 0;       // page 42 committed the flight
  int32_t ExitsClosing = 0;    // page 21 started the closing of the exits
  int32_t TransitStop = 0;     // the flight stands at a transit stop (page 62 returns to page 32)
  int32_t StartYear = 0, StartDay = 0, StartHour = 0, StartMinute = 0;  // zulu start of the flight
};
extern LoadingPagesRec LoadingPages;
// VoicesMuted (L1 of pages 21 and 22 switches it): Cabin/CrewSpeech.h.

// What page 21 compares with the plan; texts as the page shows them ("READY", "+100", ...).
struct LoadProgressRec {
  int32_t PayloadAboard = 0, PayloadPlanned = 0;
  int32_t FuelAboard = 0, FuelPlanned = 0;
  int32_t Boarded = 0, Passengers = 0;
  int32_t PayloadReady = 0, FuelReady = 0, PassengersReady = 0;
  int32_t FuelExcess = 0;  // pounds above the excess limit, 0 none
  char PayloadText[16] = "";
  char FuelText[16] = "";
  char PassengerText[16] = "";
};
extern LoadProgressRec LoadProgress;
// Compares the aircraft with the plan (and sets LoadReconciled).
void MeasureLoadProgress();

// Draws one of the loading pages; 1 when the page is one of them.
int DrawLoadingPage(int page);
// Acts on a code bound on one of the loading pages; 1 when the page is one of them.
int LoadingPageCode(int page, int code);

void ResetLoadingPagesState();

}  // namespace vt
