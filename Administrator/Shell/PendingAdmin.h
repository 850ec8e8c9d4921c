// Routines of other parts of the administrator (menu, client-data channel, simulator detection)
// and of the sound output that the module's life cycle calls. Their stand-ins in
// Administrator/Shell/PendingAdmin.cpp go when the owners define them (the owner then replaces
// these declarations with an include of the owning header).
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"

namespace vt {

// ---- simulator detection --------------------------------------------------------------------------
// Finds the simulator and its root folder (SimRoot, SimulatorKind) and reads the configuration
// from there; with atLoad non-zero detection only.
void InitializeInterface(int atLoad);

// ---- add-on menu and menu events --------------------------------------------------------------------
// The connection's open message: builds the add-on menu and sets up the client-data channel.
void OnRecvOpen();
// A menu event.
void OnRecvEvent(const vplat::ScRecvEvent* event);

// ---- client-data channel ------------------------------------------------------------------------
// A command packet of the external device client (client data of request 88).
void HandleClientCommand(const vplat::ScRecvObjectData* received, uint32_t size);

// ---- sound output ---------------------------------------------------------------------------------
// 1 while the named channel ("voice" or "music") is playing.
int SoundPlaying(const char* channel);

// ---- airline file ---------------------------------------------------------------------------------
// Writes the selected airline's definition file. 1 written.
int WriteAirline();

// What the stand-ins saw, for tests.
struct PendingAdminProbeRec {
  int32_t InitializeCalls = 0;
  int32_t InitializeArgument = -1;
  int32_t OpenCalls = 0;
  int32_t EventCalls = 0;
  uint32_t LastEventId = 0;
  int32_t ClientCommandCalls = 0;
  int32_t SoundPlayingCalls = 0;
  int32_t VoicePlaying = 0;  // what SoundPlaying answers
  int32_t WriteAirlineCalls = 0;
};
extern PendingAdminProbeRec PendingAdminProbe;

}  // namespace vt
