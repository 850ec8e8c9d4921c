// The departure pushback from the stand: the product's own tug, steered through the simulator's
// pushback key events over the set distance and turn, or the ground-service add-on's pushback,
// followed through its departure state. Both end in the stage transition that leaves the stand.
// Beside them the add-on's fuel and catering notices, the watch for an aircraft that moves while
// the device shows the loading page, and the getters of the add-on's departure and de-icing states.
#pragma once
#include <cstdint>

namespace vt {

// 0 idle; the own tug 1..8 (start, brakes off, pushing, turning, stopping, brake set, tug
// released, tug leaving); the add-on's pushback 1, 2, 6 and 8.
extern int PushbackState;
// 1 from the start of a pushback to its end (the OUT test reads it).
extern int PushbackActive;

// The push as the pushback page sets it. The distance is always kept in feet; the unit flag only
// changes how the page shows and takes it.
struct PushSettingsRec {
  int32_t distanceFeet = 30;
  int32_t metres = 0;      // 1 the page works in metres
  int32_t angle = 0;       // degrees, 0 a straight push
  int32_t direction = 0;   // 0 tail left, 1 tail right
  int32_t stop = 0;        // the page's STOP>: stop the push (no turn)
};
static_assert(sizeof(PushSettingsRec) == 20, "saved with the flight state");
extern PushSettingsRec PushSettings;

// The own tug's working values and the add-on's marks.
struct PushbackWorkRec {
  double startLatitude = 0.0;
  double startLongitude = 0.0;
  double pushedMetres = 0.0;
  double targetMetres = 0.0;
  double ticks = 0.0;           // updates of the current step
  int32_t targetHeading = -1;   // -1 none set
  int32_t headingDifference = 0;
  int32_t steps = 0;            // the step counter
  int32_t stopAttempts = 0;
  int32_t unchangedLogs = 0;    // heading logs in which the difference stayed the same
  int32_t lastLoggedDifference = -1;
  int32_t addon = 0;            // 1 while the add-on's pushback is followed
  int32_t cabinSecureKept = 0;  // the first pushback end kept the cabin-secure report
};
extern PushbackWorkRec PushbackWork;

// Once-per-flight marks of the add-on's notices and the loading page's movement watch.
struct GroundServiceNoticesRec {
  int32_t fuelReported = 0;
  int32_t cateringReported = 0;
  int32_t movingUpdates = 0;    // updates moving with the exits closed on the loading page
  int32_t notClearedSaid = 0;
  int32_t clearedReplyPosted = 0;
};
static_assert(sizeof(GroundServiceNoticesRec) == 20, "saved with the flight state");
extern GroundServiceNoticesRec GroundServiceNotice;

// Monitor step 29, while PushbackState is not 0 or the add-on's pushback runs.
void Pushback();
// Monitor step 30 with the add-on in use and de-icing idle: "FUEL LOADED:" and "CATERING SERVICE
// COMPLETED", each once a flight.
void GroundServiceNotices();
// Monitor step 38 while the device shows the loading page: moving before departure cancels the
// flight (at once with an exit open, else after a warning and 601 updates).
void MovementWatch();

// The add-on's states (1 or 0).
int PushbackComplete();       // departure state 6
int GsxPushbackRequested();   // departure state 4
int GsxDeicingActive();       // de-icing state 5
// The add-on may be offered for a service in this state: none of 0, 2, 3, 6, -1, and neither the
// own tug nor the product's de-icing runs.
int GsxServiceAvailable(int state);
// 1 while the own tug or the product's de-icing procedure runs (GsxServiceAvailable is then 0).
int OwnGroundServiceRunning();

// Set each update: 1 while the add-on's pushback or de-icing runs with AI traffic held frozen.
extern int GsxTrafficFrozen;
void RefreshGsxTrafficFrozen();

// The first IN of the run: the add-on's services the monitor remembers are forgotten.
void ClearArrivalServices();
// A flight starts: the once-per-flight notice marks clear.
void ResetGroundServicesForFlight();

void ResetPushbackState();

}  // namespace vt
