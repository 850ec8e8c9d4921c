// The flight monitor's routines the link and the interface readers call: the turbulence damping of
// a G reading, a coded change to the aircraft, the anti-ice switches, and the exit model the readers
// that report exits write into (SimLink/ReaderLinks.h says what each does). The monitor fills the
// table at start (FillMonitorLinkCalls, Monitor/MonitorLink.h: the module's start and the
// monitor's reset routines), the link goes through CallSlot.
#pragma once

#include "Foundation/CallTable.h"
#include "SimLink/ReaderLinks.h"

namespace vt {

struct MonitorLinkCallsRec {
  double (*DampGForce)(double g) = nullptr;                         // the G reading's damping
  int (*ApplySimAction)(int code, int number, int value) = nullptr;  // the simulator check's code 32
  int (*ReadAntiIceSwitches)() = nullptr;
  int (*ExitMapEntry)(int exitClass, int entry, int slotForm) = nullptr;
  void (*ApplyInterfaceExitProfile)(const InterfaceExitProfileRec& profile) = nullptr;
  int (*ExitCommandMode)() = nullptr;
  void (*SetExitCommandMode)(int mode) = nullptr;
  int (*ExitQueueEntry)(int place) = nullptr;
  int (*ExitCommandValue)() = nullptr;
  int (*ExitOpenState)(int slot) = nullptr;
  int (*MaxSecondsForExitProcessing)() = nullptr;
};
extern MonitorLinkCallsRec MonitorLinkCalls;

}  // namespace vt
