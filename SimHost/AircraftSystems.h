// The stand-in aircraft's moving parts and sums: the doors (exits 0..3, canopy, wing fold, tail
// hook) that take a set number of simulated seconds to open or close after their key events, the
// fuel and weight totals that follow the eleven tanks and the payload stations, and the world
// file's timed settings ("AT=<seconds>;<setting>") by which a script steps the ground-service
// add-on's states or anything else during a run.
#pragma once
#include <cstdint>

#include "SimHost/World.h"

namespace simhost {

// Doors by number: 0..3 the exits ("EXIT OPEN:n"), 4 the canopy, 5 the wing fold, 6 the tail hook.
constexpr int kDoorCount = 7;
constexpr int kDoorCanopy = 4;
constexpr int kDoorWingFold = 5;
constexpr int kDoorTailHook = 6;
constexpr double kDefaultDoorSeconds = 2.0;
// Seconds a door takes from closed to open (or back); below 0 the door never moves.
void SetDoorSeconds(int door, double seconds);
// The door's variable in percent open (0..100).
double DoorPercent(int door);
// Sets the door at once (0..100), with no motion pending.
void SetDoorPercent(int door, double percent);
// 1 while the door moves.
int DoorMoving(int door);

// A key event the doors answer (the exit toggle and the exit selects that follow it, the wing fold
// and the tail hook). 1 when it was a door event.
int DoorEvent(const KeyEventRecord& event);
// The pushback tug: 66483 starts a backward push (the parking brake comes off) or stops it;
// while it pushes, 65538 turns the tail left (the heading grows) and 65539 the tail right. It
// pushes at kTugKnots and turns at kTugDegreesPerSecond. 1 when it was a tug event (a select only
// while the tug pushes: otherwise it belongs to the doors).
constexpr double kTugKnots = 3.0;
constexpr double kTugDegreesPerSecond = 3.0;
int TugEvent(const KeyEventRecord& event);
int TugPushing();  // 1 while the tug pushes
// Starts (1) or stops (0) the tug as its key event does, without the event.
void SetTugPushing(int pushing);
int TugTurn();     // 1 the tail goes left, -1 right, 0 straight
// The tug holds the heading still (a stalled turn), for tests.
void HoldTugHeading(int hold);
// One update of the doors, the tug (or the ground-service add-on's tug, SimHost/GroundServiceAddon.h)
// and the timed settings (the world calls it from AdvanceUpdate).
void StepAircraftSystems();

// A world-file setting line applied at a simulated second from the start of the run.
// "AT=<seconds>;<line>", with <line> any line of the world file. 1 taken, 0 not readable.
int ScheduleSetting(const char* text);
int PendingSettings();

// The sums the simulator derives: "FUEL TOTAL QUANTITY", "FUEL TOTAL CAPACITY", "FUEL TOTAL
// QUANTITY WEIGHT", "TOTAL WEIGHT" and each tank's "LEVEL". 1 when `normalised` is one of them.
int AircraftDerivedValue(const char* normalised, Dimension* dim, double* value);

void ResetAircraftSystems();

}  // namespace simhost
