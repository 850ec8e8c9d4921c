// The client-data channel to an external device client.
#include "Administrator/Shell/ClientChannel.h"

#include <cstdio>
#include <cstring>

#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "SimLink/PendingGauge.h"

namespace vt {

// Answers an outside client over a pair of SimConnect client-data areas. Set-up maps both areas
// and asks for the command packets; each packet is then checked for size, copied out and
// dispatched on its command number to the calculator, the key events, the device lock or the sound
// channels. Names registered by the client are kept in one shared table with a slot each, and that
// table decides which variables are read and where their values go in the state packet. A state
// packet is sent only in reply to the hello and state commands.
LvarRegistryRec LvarRegistry;

namespace {

// Fills the first 16 bytes of the state packet, one 32-bit integer per part.
constexpr int32_t kVersion[4] = {1, 8, 3, 0};

// Runs calculator code through the panel's service; the number it leaves in *value when asked.
int RunCalculatorCode(const char* code, double* value) {
  // Without the panel service the result is 0 and *value is left untouched, so a caller that reads
  // it must give it a starting value, as BuildVcduState does.
  vplat::PanelServices* panels = AdminPanelServices();
  if (!panels || !panels->executeCalculatorCode) return 0;
  return panels->executeCalculatorCode(code, value, nullptr, nullptr);
}

// "%f (>L:%s)": sets the variable to the value.
void SetLvar(const char* name, double value) {
  // %f writes six decimals: 1.5 for a variable ABC becomes "1.500000 (>L:ABC)". Smaller fractions
  // are lost.
  char code[kLvarNameSize + 64];
  std::snprintf(code, sizeof code, "%f (>L:%s)", value, name);
  RunCalculatorCode(code, nullptr);
}

// A variable name the registry and the code "%f (>L:%s)" can take: fewer than 64 characters, no
// parenthesis or comma (they would end the variable's name and go on as code), no control character.
int NameAcceptable(const char* name) {
  size_t n = std::strlen(name);
  if (n == 0 || n >= static_cast<size_t>(kLvarNameSize)) return 0;
  for (const char* c = name; *c; ++c) {
    // Compared as unsigned, since a plain char may be signed and bytes from 0x80 up would then
    // count as below 0x20 and be refused.
    unsigned char u = static_cast<unsigned char>(*c);
    if (u < 0x20 || u == 0x7F || u == '(' || u == ')' || u == ',') return 0;
  }
  return 1;
}

// The sense is the reverse of NameAcceptable: 1 tells the caller to drop the command. The log
// takes at most 63 characters of a name that may be too long.
int RefusedName(const char* name) {
  if (NameAcceptable(name)) return 0;
  LogFormat("VCDU Client: Lvar name refused (%.63s)", name);
  return 1;
}

// The slot later becomes a byte offset in the state packet, so this range check is what keeps
// BuildVcduState's writes inside it.
int RefusedSlot(int32_t slot) {
  if (slot >= 0 && slot < kMaxLvars) return 0;
  LogFormat("VCDU Client: Lvar slot refused (%d)", slot);
  return 1;
}

// Does not check for room: callers must first see that Count is below kMaxLvars, and that the name
// passed RefusedName so it is stored whole.
void Append(const char* name, int32_t slot) {
  LvarEntry& e = LvarRegistry.Entries[LvarRegistry.Count++];
  std::snprintf(e.Name, sizeof e.Name, "%s", name);
  e.Slot = slot;
}

// The sound of commands 13 and 14, by the value.
const char* SoundName(int value) {
  if (value == 0) return "ss_pax";
  if (value == 2) return "ss_pushback";
  return "ss_background";
}

// Only 1 selects the voice channel; any other parameter, 0 and negatives included, means music.
const char* ChannelOf(int32_t parameter) { return parameter == 1 ? "voice" : "music"; }

void StartChannel(int32_t parameter, const char* path) {
  if (parameter == 1) {
    LogFormat("VCDU Client: Start Voice Channel %d with '%s'", OptionSettings.REMOTE_VOICES, path);
    // Read before the close below, because the later test needs to know whether a voice was
    // playing when the command came.
    int wasPlaying = SoundPlaying("voice");
    if (wasPlaying || SoundStopped("voice")) SoundClose("voice");
    if (AdminSoundLibrary.Ready && !wasPlaying) ClearCurrentVoiceName();
    SoundOpen(path, "voice");
    SoundPlay("voice");
    AdminShell.ClientVoiceStarted = 1;
    return;
  }
  // The path goes into a multimedia command between double quotes: one inside would end it.
  if (std::strchr(path, '"')) {
    LogFormat("VCDU Client: Music file refused (%s)", path);
    return;
  }
  LogFormat("VCDU Client: Start Music Channel with '%s'", path);
  if (SoundPlaying("music") || SoundStopped("music")) SoundClose("music");
  SoundOpen(path, "music");
  SoundPlay("music");
}

void PutInt(uint8_t* out, int offset, int32_t value) { std::memcpy(out + offset, &value, sizeof value); }

}  // namespace

void SetUpClientChannel() {
  vplat::ScHandle sc = AdminShell.SimConnect;
  vplat::SimConnect_MapClientDataNameToID(sc, "VCDU_Output", kClientOutputArea);
  vplat::SimConnect_AddToClientDataDefinition(sc, kClientOutputDefinition, 0, kCommandPacketSize, 0.0f,
                                              vplat::kScUnused);
  // The definition has to hold its single raw block before it is used here. With the on-set period
  // a packet arrives each time the client writes the area, and with flags 0 also when it equals
  // the one before.
  if (vplat::SimConnect_RequestClientData(sc, kClientOutputArea, kClientCommandRequest, kClientOutputDefinition,
                                          vplat::kScClientDataPeriodOnSet, 0, 0, 0, 0) == vplat::kScOk) {
    AdminShell.ReceiverReady = 1;
    LogMessage("Client Data Receiver is Initialized");
  }
  vplat::SimConnect_MapClientDataNameToID(sc, "VCDU_Input", kClientInputArea);
  vplat::SimConnect_AddToClientDataDefinition(sc, kClientInputDefinition, 0, kStatePacketSize, 0.0f,
                                              vplat::kScUnused);
  if (vplat::SimConnect_CreateClientData(sc, kClientInputArea, kStatePacketSize, 0) == vplat::kScOk) {
    LogMessage("Client Data Transmitter Established");
  }
}

void HandleClientCommand(const vplat::ScRecvObjectData* received, uint32_t size) {
  if (!received || size < vplat::kScObjectDataHeaderSize + kCommandPacketSize) return;
  VcduCommandPacket p;
  // Copied into a local packet so that the fields, the double among them, are aligned and the text
  // can be terminated without changing the received message.
  std::memcpy(&p, reinterpret_cast<const uint8_t*>(received) + vplat::kScObjectDataHeaderSize, sizeof p);
  p.Text[kCommandTextSize - 1] = 0;  // the text is read within its field
  // Stored before the dispatch, so the reply to a hello already carries 1 as the last command.
  // Unknown numbers are recorded too, though nothing else is done for them.
  LvarRegistry.LastCommand = p.Command;
  const char* text = p.Text;
  switch (p.Command) {
    case kClientHello:
      // Emptied before the reply is built, so that packet has zeros in all variable slots and the
      // client can register afresh.
      LvarRegistry.Count = 0;
      SendVcduState();
      LogMessage("VCDU Client: Hello");
      return;
    case kClientRegister: {
      if (RefusedName(text) || RefusedSlot(p.Parameter)) return;
      int found = 0;
      // Goes on after a match: register-and-set appends without looking for the name, so a name
      // can be held several times, and every copy must move to the new slot.
      for (int i = 0; i < LvarRegistry.Count; ++i) {
        if (std::strcmp(LvarRegistry.Entries[i].Name, text) != 0) continue;
        LvarRegistry.Entries[i].Slot = p.Parameter;
        found = 1;
      }
      if (!found && LvarRegistry.Count < kMaxLvars) {
        Append(text, p.Parameter);
        LogFormat("VCDU Client:register Lvar: (%s)", text);
      }
      return;
    }
    case kClientRegisterAndSet:
      if (RefusedName(text) || RefusedSlot(p.Parameter)) return;
      // A full table only skips the registration; the variable is still set.
      if (LvarRegistry.Count < kMaxLvars) Append(text, p.Parameter);
      SetLvar(text, p.Value);
      LogFormat("VCDU Client:Lvar (%s) add as %f", text, p.Value);
      return;
    case kClientSet:
      if (RefusedName(text)) return;
      SetLvar(text, p.Value);
      return;
    case kClientLock:
      TakeClientLock();
      LogMessage("VCDU Client: Lock VCDU Channel");
      return;
    case kClientUnlock:
      if (ReleaseClientLock()) LogMessage("VCDU Client: Unlock VCDU Channel");
      return;
    case kClientKeyEvent: {
      // Converted by way of a signed integer, since turning a negative double straight into an
      // unsigned one is undefined. A value of -1 reaches the simulator as 4294967295.
      int32_t data = static_cast<int32_t>(p.Value);
      if (vplat::PanelServices* panels = AdminPanelServices(); panels && panels->triggerKeyEvent) {
        panels->triggerKeyEvent(static_cast<uint32_t>(p.Parameter), static_cast<uint32_t>(data));
      }
      LogFormat("VCDU Client:Trigger Sim Event: %d Data=%d", p.Parameter, data);
      return;
    }
    case kClientCalculatorCode:
      RunCalculatorCode(text, nullptr);
      LogFormat("VCDU Client:Trigger XML Event: %s", text);
      return;
    case kClientState:
      SendVcduState();
      return;
    case kClientStartChannel:
      StartChannel(p.Parameter, text);
      return;
    case kClientCloseChannel:
      SoundClose(ChannelOf(p.Parameter));
      LogMessage(p.Parameter == 1 ? "VCDU Client: Close Voice Channel" : "VCDU Client: Close Music Channel");
      return;
    case kClientVolume: {
      int volume = static_cast<int>(p.Value);
      SoundVolume(ChannelOf(p.Parameter), volume);
      LogFormat(p.Parameter == 1 ? "VCDU Client:Voice Volume Set: %d" : "VCDU Client:Music Volume Set: %d", volume);
      return;
    }
    case kClientPlaySound: {
      if (!AdminSoundLibrary.Ready || !AdminSoundLibrary.GaugePlaySound) return;
      // Parameter 0 plays the text without looking at Value; any other parameter lets Value choose
      // the sound's name, for example 2 gives ss_pushback, the name a later stop command with 2
      // will use.
      if (p.Parameter == 0) {
        AdminSoundLibrary.GaugePlaySound(text, "", 0);
        return;
      }
      int value = static_cast<int>(p.Value);
      LogFormat("VCDU Client: Play Sound: %s as %d", text, value);
      AdminSoundLibrary.GaugePlaySound(text, SoundName(value), 1);
      return;
    }
    case kClientStopSound: {
      int value = static_cast<int>(p.Value);
      if (AdminSoundLibrary.GaugeStopSound) AdminSoundLibrary.GaugeStopSound(SoundName(value));
      LogFormat("VCDU Client: Stop Sound: %d", value);
      return;
    }
    case kClientPause:
    case kClientResume: {
      const char* channel = ChannelOf(p.Parameter);
      int pause = p.Command == kClientPause;
      // A channel that is not open is left alone, but the log line below is written all the same.
      if (SoundIsOpen(channel)) pause ? SoundPause(channel) : SoundResume(channel);
      if (pause) LogMessage(p.Parameter == 1 ? "VCDU Client: Pause Voice Channel" : "VCDU Client: Pause Music Channel");
      else LogMessage(p.Parameter == 1 ? "VCDU Client: Resume Voice Channel" : "VCDU Client: Resume Music Channel");
      return;
    }
    default:
      return;
  }
}

void BuildVcduState(uint8_t out[kStatePacketSize]) {
  // Slots that no entry fills must read 0, and the caller's buffer comes uninitialised.
  std::memset(out, 0, kStatePacketSize);
  for (int i = 0; i < 4; ++i) PutInt(out, 4 * i, kVersion[i]);
  // Counted on each build, not on each successful send, so a failed send leaves a gap in the
  // numbers the client sees.
  PutInt(out, 16, ++LvarRegistry.Sequence);
  PutInt(out, 20, LvarRegistry.LastCommand);
  // The status is a sum of bits: lock held, voice playing and music stopped give 1 + 2 + 16 = 19.
  int32_t status = GaugeHoldsLock() ? 1 : 0;
  if (SoundPlaying("voice")) status |= 2;
  if (SoundStopped("voice")) status |= 4;
  if (SoundPlaying("music")) status |= 8;
  if (SoundStopped("music")) status |= 16;
  PutInt(out, 24, status);
  PutInt(out, 28, kInterfaceLevel);
  int32_t requests[kSwitchRequestCount];
  CollectSwitchesForClient(requests);
  for (int i = 0; i < kSwitchRequestCount; ++i) PutInt(out, 32 + 4 * i, requests[i]);
  PutInt(out, 56, GaugeHoldsLock() ? 1 : 0);
  for (int i = 0; i < LvarRegistry.Count; ++i) {
    const LvarEntry& e = LvarRegistry.Entries[i];
    char code[kLvarNameSize + 8];
    std::snprintf(code, sizeof code, "(L:%s)", e.Name);
    double value = 0;
    RunCalculatorCode(code, &value);
    // Slot 0 lies at byte 60 and slot 255 at 60 + 2040 = 2100, whose 8 bytes end exactly at the
    // packet's 2108. When two entries share a slot, the later one in the table wins.
    std::memcpy(out + 60 + 8 * e.Slot, &value, sizeof value);
  }
}

int SendVcduState() {
  uint8_t packet[kStatePacketSize];
  BuildVcduState(packet);
  if (vplat::SimConnect_SetClientData(AdminShell.SimConnect, kClientInputArea, kClientInputDefinition, 0, 0,
                                      kStatePacketSize, packet) == vplat::kScOk) {
    return 1;
  }
  LogFormat("ERROR: Client Data Packet Send Failed, Request=%d Sequence=%d", LvarRegistry.LastCommand,
            LvarRegistry.Sequence);
  return -1;
}

int SoundIsOpen(const char* channel) {
  if (!channel) return 0;
  // With the sound library ready, the voice channel is judged by whether a current voice name is
  // set, not by asking the multimedia system.
  if (std::strcmp(channel, "voice") == 0 && AdminSoundLibrary.Ready) return CurrentVoiceNameSet();
  char command[96];
  // The status command fails for an alias that is not open, so its success alone is the answer; a
  // paused or stopped channel still counts as open.
  std::snprintf(command, sizeof command, "status %s mode", channel);
  return MciCommandSucceeds(command);
}

// Goes further than a hello, which only empties the table: the last command and the sequence also
// return to 0, so the next state packet is number 1.
void ResetClientChannelState() { LvarRegistry = LvarRegistryRec{}; }

}  // namespace vt
