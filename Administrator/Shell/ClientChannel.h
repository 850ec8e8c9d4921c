// The client-data channel to an external device client: it writes command packets into
// "VCDU_Output", the administrator answers with a state packet in "VCDU_Input". The commands
// register and set L: variables, send key events and calculator code, take and release the device
// channel lock, and play voices, music and sounds on the administrator's channels.
#pragma once
#include <cstdint>

#include "Platform/Api/SimConnect.h"

namespace vt {

constexpr uint32_t kClientOutputArea = 44744;  // "VCDU_Output": client to administrator
constexpr uint32_t kClientInputArea = 44745;   // "VCDU_Input": administrator to client
constexpr uint32_t kClientOutputDefinition = 47;
constexpr uint32_t kClientInputDefinition = 48;
constexpr int kCommandPacketSize = 296;
constexpr int kStatePacketSize = 2108;
constexpr int kCommandTextSize = 260;
constexpr int kMaxLvars = 256;
constexpr int kLvarNameSize = 64;  // 63 characters and the terminator

// The command packet (little-endian, as the client writes it).
struct VcduCommandPacket {
  uint8_t Header[20];  // not read
  int32_t Command;     // 1..16
  char Text[kCommandTextSize];
  int32_t Parameter;
  double Value;
};
static_assert(sizeof(VcduCommandPacket) == kCommandPacketSize, "the client's 296-byte packet");

enum ClientCommand : int32_t {
  kClientHello = 1,
  kClientRegister = 2,
  kClientRegisterAndSet = 3,
  kClientSet = 4,
  kClientLock = 5,
  kClientUnlock = 6,
  kClientKeyEvent = 7,
  kClientCalculatorCode = 8,
  kClientState = 9,
  kClientStartChannel = 10,
  kClientCloseChannel = 11,
  kClientVolume = 12,
  kClientPlaySound = 13,
  kClientStopSound = 14,
  kClientPause = 15,
  kClientResume = 16,
};

struct LvarEntry {
  char Name[kLvarNameSize];
  int32_t Slot;  // 0..255
};
struct LvarRegistryRec {
  LvarEntry Entries[kMaxLvars];
  int32_t Count = 0;
  int32_t LastCommand = 0;
  int32_t Sequence = 0;  // of the last state packet
};
extern LvarRegistryRec LvarRegistry;

// The channel's set-up in the open message: both areas, the request of the command packets.
void SetUpClientChannel();
// A command packet (client data of request 88).
void HandleClientCommand(const vplat::ScRecvObjectData* received, uint32_t size);
// Builds the 2108-byte state packet into out.
void BuildVcduState(uint8_t out[kStatePacketSize]);
// Builds and sends the state packet. 1 sent; -1 failed.
int SendVcduState();
// 1 while the channel ("voice" or "music") is open.
int SoundIsOpen(const char* channel);

void ResetClientChannelState();

}  // namespace vt
