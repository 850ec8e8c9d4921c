// The readers of the aircraft add-on interfaces: one per interface number, each turning one
// add-on's panel variables into the cockpit signal record (AircraftSignals), with the few writes a
// reader makes back into the add-on, the simulator, the aircraft configuration and the exit model;
// and the reader of the GSX ground-service add-on. RunAircraftInterface (InterfaceDetection.h)
// runs them once per FDR update.
#pragma once
#include <cstdint>

namespace vt {

// Set by the device before it gives an exit command and by the monitor's readiness checks; the
// readers that report exits write an account of their exit decoding into the log while it is set.
// The monitor clears it after every RunAircraftInterface call.
extern int InterfaceLogging;
// Shared by the readers of interfaces 36, 37, 44 and 54 for their first-update step; the simulator
// check clears it.
extern int ReaderFirstRunDone;
// Updates on which the Metroliner's beacon switch was read off in a row (back to 0 when it reads
// on); the beacon is reported off from the 37th.
extern int BeaconOffCount;

// What the stateful readers keep between updates (kept in the flight state).
struct InterfaceReaderStateRec {
  int32_t Q400Updates = 0;           // interface 36: updates since the last periodic reading
  int32_t Q400PreviousAltitude = 0;  // interface 36: feet at the last periodic reading
  int32_t Md11GalleyLatch = 0;       // interface 44: the momentary galley switch was seen at 1
  int32_t Md11IgnitionLatch = 0;     // interface 44: the same for the ignition switch
  int32_t SaabVariant = 0;           // interface 54: 1 once a landing light was seen at 1
  int32_t ChimeRunning = 0;          // interface 46: the cabin chime runs
  int32_t ChimeCount = 0;            // interface 46: updates of the running chime
};
extern InterfaceReaderStateRec InterfaceReaderState;

// The readers' scratch values: set to 0 before each reader runs. The door readers keep the door
// values they read this update here (0 for a door not read) for their account in the log.
constexpr int kReaderScratchSlots = 24;
extern int32_t ReaderScratch[kReaderScratchSlots];

// Runs the reader of one interface number (2..70); numbers without a reader do nothing.
void RunInterfaceReader(int number);
// The GSX reader: the six service states and the fuel hose, with the reset and water rules.
void RunGroundServiceReader();
void ClearReaderScratch();

// The readers' state, the logging flag and the first-run flag back to their start, for tests.
void ResetInterfaceReadersState();

}  // namespace vt
