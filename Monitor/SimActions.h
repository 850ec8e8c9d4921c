// Simulator actions: the one routine through which the system changes the simulated aircraft by a
// numeric action code (failures, the ATC flight number, payload stations, weights, fuel per tank,
// an oil leak, the air file name and a position zap). Failures that the simulator has key events
// for go as key events on every simulator; the rest go through SimConnect when that link is open,
// else through FSUIPC. An action whose link is missing does nothing.
#pragma once

namespace vt {

// The failure flags the actions set (kept in the flight-state file).
extern int BrakesFailed;
extern int PressurisationFailureActive;
// The last action and number, for the failure test page ("Sent! Code=%d,%d,%d"), and the byte an
// FSUIPC engine action wrote.
struct LastSimActionRec {
  int Code = 0;
  int Number = 0;
  int Value = 0;
  int EngineByte = 0;
};
extern LastSimActionRec LastSimAction;

// code, number (an engine 1..4, a tank 1..11 or the flight number), value (the oil leak in
// ten-thousandths). Always returns 0.
int ApplySimAction(int code, int number, int value);

void ResetSimActionsState();

}  // namespace vt
