// The device routines the monitor calls, handed to it as a table by the device when it starts
// (each gauge's pre-initialize) and in the device's reset (Device/DeviceTables.h), so the monitor
// includes nothing of the device: the page drawing, the key processing of the automatic start, the
// keyboard switch, the local day of the week the flight is chosen for, the dispatch level and the
// per-update delivery of the messages. An empty slot does nothing and answers 0; none is met once
// the device has started.
#pragma once

namespace vt {

struct MonitorDeviceCalls {
  int (*DrawVcduPage)() = nullptr;
  void (*ProcessAcarsKey)(int code) = nullptr;
  int (*KeyboardCaptureEnabled)() = nullptr;
  int (*ToggleKeyboardCapture)() = nullptr;
  int (*GetLocalDayOfWeek)() = nullptr;
  int (*DispatchLevel)() = nullptr;
  void (*DeliverMessages)() = nullptr;
};
extern MonitorDeviceCalls DeviceCalls;

}  // namespace vt
