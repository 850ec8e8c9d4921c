// Win32 target: FSUIPC as a module in the simulator's process talks to it, by its window-message
// interface: the simulator's main window (class "FS98MAIN") takes the registered message
// "FsasmLib:IPC" with the address of the module's request area in wParam and the area's size in
// lParam, answers the area's records in place and returns 1.
//
// The area holds the queued records, each three 32-bit words (kind, offset, size): a read (1) has a
// fourth word, the caller's destination, and then the room its bytes are answered into; a write (2)
// is followed by its bytes; a zero word ends the list. FSUIPC_Process sends the area and copies
// each read's bytes to its destination.
//
// The open reads FSUIPC's version (0x3304) and the simulator's code (0x3308): without the window,
// the message or an answer it reports no simulator (kFsuipcErrNoSim), as when FSUIPC is not
// installed; a simulator other than the one asked for is kFsuipcErrWrongSim.
#include <windows.h>

#include <cstring>

#include "Platform/Api/Fsuipc.h"

namespace vplat {
namespace {

constexpr uint32_t kAreaSize = 0x7F00;
constexpr uint32_t kReadRecord = 1;
constexpr uint32_t kWriteRecord = 2;
constexpr uint32_t kReadHeader = 16;
constexpr uint32_t kWriteHeader = 12;
constexpr uint32_t kVersionOffset = 0x3304;
constexpr uint32_t kSimulatorOffset = 0x3308;

struct Client {
  HWND window = nullptr;
  UINT message = 0;
  int open = 0;
  uint32_t used = 0;  // bytes of queued records
  alignas(8) uint8_t area[kAreaSize];
};
Client g;

void PutWord(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
uint32_t Word(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Appends a record; false when it does not fit with the end word.
bool Queue(uint32_t kind, uint32_t offset, uint32_t size, const void* data, void* destination) {
  const uint32_t header = kind == kReadRecord ? kReadHeader : kWriteHeader;
  if (size > kAreaSize || g.used + header + size + 4 > kAreaSize) return false;
  uint8_t* p = g.area + g.used;
  PutWord(p, kind);
  PutWord(p + 4, offset);
  PutWord(p + 8, size);
  if (kind == kReadRecord) {
    PutWord(p + 12, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(destination)));
    std::memset(p + kReadHeader, 0, size);
  } else if (size > 0) {
    std::memcpy(p + kWriteHeader, data, size);
  }
  g.used += header + size;
  return true;
}

// Sends the queue and hands every read its bytes. 1, or 0 with *result set.
int Exchange(uint32_t* result) {
  PutWord(g.area + g.used, 0);
  const LRESULT answer = SendMessageA(g.window, g.message, reinterpret_cast<WPARAM>(g.area),
                                      static_cast<LPARAM>(g.used + 4));
  const uint32_t used = g.used;
  g.used = 0;
  if (answer != 1) {
    if (result) *result = kFsuipcErrSendMessage;
    return 0;
  }
  for (uint32_t at = 0; at < used;) {
    const uint32_t kind = Word(g.area + at);
    const uint32_t size = Word(g.area + at + 8);
    if (kind == kReadRecord) {
      void* to = reinterpret_cast<void*>(static_cast<uintptr_t>(Word(g.area + at + 12)));
      if (to) std::memcpy(to, g.area + at + kReadHeader, size);
      at += kReadHeader + size;
    } else {
      at += kWriteHeader + size;
    }
  }
  if (result) *result = kFsuipcOk;
  return 1;
}

void Forget() {
  g.open = 0;
  g.used = 0;
  g.window = nullptr;
}

}  // namespace

int FSUIPC_Open(uint32_t simulator, uint32_t* result) {
  if (g.open) {
    if (result) *result = kFsuipcErrOpen;
    return 0;
  }
  g.window = FindWindowExA(nullptr, nullptr, "FS98MAIN", nullptr);
  g.message = g.window ? RegisterWindowMessageA("FsasmLib:IPC") : 0;
  if (!g.window || !g.message) {
    Forget();
    if (result) *result = kFsuipcErrNoSim;
    return 0;
  }
  g.used = 0;
  uint32_t version = 0;
  uint16_t code = 0;
  Queue(kReadRecord, kVersionOffset, sizeof version, nullptr, &version);
  Queue(kReadRecord, kSimulatorOffset, sizeof code, nullptr, &code);
  uint32_t exchanged = 0;
  if (!Exchange(&exchanged) || version == 0) {
    Forget();
    if (result) *result = kFsuipcErrNoSim;
    return 0;
  }
  if (simulator != kFsuipcSimAny && code != simulator) {
    Forget();
    if (result) *result = kFsuipcErrWrongSim;
    return 0;
  }
  g.open = 1;
  if (result) *result = kFsuipcOk;
  return 1;
}

void FSUIPC_Close() { Forget(); }

int FSUIPC_Read(uint32_t offset, uint32_t size, void* destination, uint32_t* result) {
  if (!g.open) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  if (!Queue(kReadRecord, offset, size, nullptr, destination)) {
    if (result) *result = kFsuipcErrSize;
    return 0;
  }
  if (result) *result = kFsuipcOk;
  return 1;
}

int FSUIPC_Write(uint32_t offset, uint32_t size, const void* source, uint32_t* result) {
  if (!g.open) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  if (!Queue(kWriteRecord, offset, size, source, nullptr)) {
    if (result) *result = kFsuipcErrSize;
    return 0;
  }
  if (result) *result = kFsuipcOk;
  return 1;
}

int FSUIPC_Process(uint32_t* result) {
  if (!g.open) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  if (g.used == 0) {
    if (result) *result = kFsuipcErrNoData;
    return 0;
  }
  return Exchange(result);
}

}  // namespace vplat
