// The AI traffic at the aircraft's gate: an AI aeroplane standing on the assigned spot is removed
// (through FSUIPC, else moved away through SimConnect) when the zap chance allows it.
#pragma once

namespace vt {

// Removes the AI aeroplane standing on the spot. 1 one was there, else 0.
int ZapAiAtGate(int spot);
// The monitor's check of the assigned gate (GateIndex): GateOK's result, 1 after a zap; -1 none
// assigned. A ferry flight or a group aboard raises the chance to 100; sets ZapCountdown.
int CheckToZap();

}  // namespace vt
