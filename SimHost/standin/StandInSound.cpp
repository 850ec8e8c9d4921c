// A stand-in for the product's sound library (Valtorine\bin\OrvoSound.dll or GaugeSound.dll): the
// six entry points, forwarded to the stand-in simulator's sound service of the process
// (SimHost/SoundServer.h), looked up by name like the SimConnect server, so that the plays of the
// gauge library and of the administrator land in one ordered record. Built once complete and once
// without UnloadSound (VT_STANDIN_SOUND_PARTIAL), for the tests of an incomplete library. On win32
// the service is simhost.exe's export and the library's own name comes from its file name.
#ifdef VALTORINE_WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdint>
#include <cstring>

#include "Platform/Host/SimHostLinks.h"

#ifdef VALTORINE_WIN32
#define VT_SOUND_EXPORT  // exported by the library's .def
#else
#define VT_SOUND_EXPORT __attribute__((visibility("default")))
#endif

namespace {

const VtSoundServer* Server() {
  using Lookup = const VtSoundServer* (*)();
#ifdef VALTORINE_WIN32
  auto lookup = reinterpret_cast<Lookup>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), kVtSoundServerSymbol)));
#else
  auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtSoundServerSymbol));
#endif
  const VtSoundServer* s = lookup ? lookup() : nullptr;
  return s && s->Version == kVtSoundServerVersion && s->Size >= sizeof(VtSoundServer) ? s : nullptr;
}

// This module's file name without folder and extension ("OrvoSound").
const char* LibraryName() {
  static char name[32] = "";
  if (!name[0]) {
#ifdef VALTORINE_WIN32
    char path[MAX_PATH] = "";
    HMODULE self = nullptr;
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&LibraryName), &self))
      GetModuleFileNameA(self, path, sizeof path);
    const char* base = std::strrchr(path, '\\');
#else
    Dl_info info{};
    const char* path = dladdr(reinterpret_cast<void*>(&LibraryName), &info) && info.dli_fname ? info.dli_fname : "";
    const char* base = std::strrchr(path, '/');
#endif
    base = base ? base + 1 : path;
    size_t n = 0;
    while (base[n] && base[n] != '.' && n + 1 < sizeof name) {
      name[n] = base[n];
      ++n;
    }
    name[n] = 0;
  }
  return name;
}

}  // namespace

extern "C" {

VT_SOUND_EXPORT int32_t GaugePlaySound(const char* path, const char* name, int32_t type) {
  const VtSoundServer* s = Server();
  return s ? s->PlaySound(LibraryName(), path, name, type) : 0;
}

VT_SOUND_EXPORT int32_t GaugeStopSound(const char* name) {
  const VtSoundServer* s = Server();
  return s ? s->StopSound(LibraryName(), name) : 0;
}

VT_SOUND_EXPORT int32_t GaugeSoundStatus(const char* name, int32_t* status) {
  const VtSoundServer* s = Server();
  if (!s) {
    if (status) *status = 0;
    return 0;
  }
  return s->SoundStatus(LibraryName(), name, status);
}

VT_SOUND_EXPORT int32_t SetSoundVolume(const char* name, int32_t volume) {
  const VtSoundServer* s = Server();
  return s ? s->SetVolume(LibraryName(), name, volume) : 0;
}

#ifndef VT_STANDIN_SOUND_PARTIAL
VT_SOUND_EXPORT int32_t UnloadSound(const char* name) {
  const VtSoundServer* s = Server();
  return s ? s->UnloadSound(LibraryName(), name) : 0;
}
#endif

VT_SOUND_EXPORT int32_t TerminateSounds() {
  const VtSoundServer* s = Server();
  return s ? s->TerminateSounds(LibraryName()) : 0;
}
}
