// The flight monitor's update: FDR runs once per FDR gauge update (18 times a simulated second) a
// fixed sequence of steps; FDR_Init clears the per-flight state of those steps; the crash closing
// of a flight at the VCDU gauge's DISCONNECT.
#pragma once

namespace vt {

// One monitor update.
void FDR();
// The per-flight reset of the monitor's steps (at OUT and when the device restarts the monitoring).
void FDR_Init();
// Closes an open flight that ended in a crash, at the VCDU gauge's DISCONNECT.
void DisconnectCrashClose();
// Clears the monitor's table of flags (FDR gauge, PRE_INITIALIZE).
void ClearMonitorFlags();
// Cancels the automatic device start for this run.
void CancelAutoStart();
// Reads the sensor values of one update into FlightSensors (and the values the lower layers read).
void ReadFlightSensors();

}  // namespace vt
