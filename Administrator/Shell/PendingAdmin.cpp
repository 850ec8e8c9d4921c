// Stand-ins for routines that later parts define; each goes when its owner defines the routine.
#include "Administrator/Shell/PendingAdmin.h"

namespace vt {

PendingAdminProbeRec PendingAdminProbe;

// PENDING InitializeInterface
void InitializeInterface(int atLoad) {
  PendingAdminProbe.InitializeCalls++;
  PendingAdminProbe.InitializeArgument = atLoad;
}

// PENDING OnRecvOpen
void OnRecvOpen() { PendingAdminProbe.OpenCalls++; }

// PENDING OnRecvEvent
void OnRecvEvent(const vplat::ScRecvEvent* event) {
  PendingAdminProbe.EventCalls++;
  PendingAdminProbe.LastEventId = event ? event->EventId : 0;
}

// PENDING HandleClientCommand
void HandleClientCommand(const vplat::ScRecvObjectData*, uint32_t) { PendingAdminProbe.ClientCommandCalls++; }

// PENDING SoundPlaying
int SoundPlaying(const char*) {
  PendingAdminProbe.SoundPlayingCalls++;
  return PendingAdminProbe.VoicePlaying;
}

// PENDING WriteAirline
int WriteAirline() {
  PendingAdminProbe.WriteAirlineCalls++;
  return 1;
}

}  // namespace vt
