// Win32 target: MCI command strings through winmm, bound at the first call from the system folder
// (LOAD_LIBRARY_SEARCH_SYSTEM32), so that programs that never play music do not import it.
#include <windows.h>

#include <cstdio>

#include "Platform/Api/Mci.h"

namespace vplat {
namespace {

using SendStringFn = DWORD(WINAPI*)(LPCSTR, LPSTR, UINT, HWND);
using ErrorStringFn = BOOL(WINAPI*)(DWORD, LPSTR, UINT);

struct Winmm {
  SendStringFn send = nullptr;
  ErrorStringFn error = nullptr;
};

const Winmm& Bound() {
  static Winmm w;
  static int tried = 0;
  if (!tried) {
    tried = 1;
    HMODULE m = LoadLibraryExA("winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (m) {
      w.send = reinterpret_cast<SendStringFn>(reinterpret_cast<void*>(GetProcAddress(m, "mciSendStringA")));
      w.error = reinterpret_cast<ErrorStringFn>(reinterpret_cast<void*>(GetProcAddress(m, "mciGetErrorStringA")));
    }
  }
  return w;
}

}  // namespace

uint32_t MciSendString(const char* command, char* reply, int replySize) {
  if (reply && replySize > 0) reply[0] = 0;
  if (!command) return kMciErrorUnrecognizedCommand;
  const Winmm& w = Bound();
  if (!w.send) return kMciErrorNoService;
  return static_cast<uint32_t>(w.send(command, reply, reply && replySize > 0 ? static_cast<UINT>(replySize) : 0, nullptr));
}

int MciErrorText(uint32_t error, char* text, int size) {
  if (!text || size <= 0) return 0;
  text[0] = 0;
  const Winmm& w = Bound();
  if (w.error && w.error(error, text, static_cast<UINT>(size))) return 1;
  std::snprintf(text, static_cast<size_t>(size), "MCI error %u", static_cast<unsigned>(error));
  return 0;
}

}  // namespace vplat
