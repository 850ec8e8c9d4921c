// A stand-in for the product's sound library (Valtorine\bin\OrvoSound.dll or GaugeSound.dll): the
// six entry points, forwarded to the stand-in simulator's sound service of the process
// (SimHost/SoundServer.h), looked up by name like the SimConnect server, so that the plays of the
// gauge library and of the administrator land in one ordered record. Built once complete and once
// without UnloadSound (VT_STANDIN_SOUND_PARTIAL), for the tests of an incomplete library.
#include <dlfcn.h>

#include <cstdint>
#include <cstring>

#include "Platform/Host/SimHostLinks.h"

namespace {

const VtSoundServer* Server() {
  using Lookup = const VtSoundServer* (*)();
  auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtSoundServerSymbol));
  const VtSoundServer* s = lookup ? lookup() : nullptr;
  return s && s->Version == kVtSoundServerVersion && s->Size >= sizeof(VtSoundServer) ? s : nullptr;
}

// This module's file name without folder and extension ("OrvoSound").
const char* LibraryName() {
  static char name[32] = "";
  if (!name[0]) {
    Dl_info info{};
    const char* path = dladdr(reinterpret_cast<void*>(&LibraryName), &info) && info.dli_fname ? info.dli_fname : "";
    const char* base = std::strrchr(path, '/');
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

__attribute__((visibility("default"))) int32_t GaugePlaySound(const char* path, const char* name, int32_t type) {
  const VtSoundServer* s = Server();
  return s ? s->PlaySound(LibraryName(), path, name, type) : 0;
}

__attribute__((visibility("default"))) int32_t GaugeStopSound(const char* name) {
  const VtSoundServer* s = Server();
  return s ? s->StopSound(LibraryName(), name) : 0;
}

__attribute__((visibility("default"))) int32_t GaugeSoundStatus(const char* name, int32_t* status) {
  const VtSoundServer* s = Server();
  if (!s) {
    if (status) *status = 0;
    return 0;
  }
  return s->SoundStatus(LibraryName(), name, status);
}

__attribute__((visibility("default"))) int32_t SetSoundVolume(const char* name, int32_t volume) {
  const VtSoundServer* s = Server();
  return s ? s->SetVolume(LibraryName(), name, volume) : 0;
}

#ifndef VT_STANDIN_SOUND_PARTIAL
__attribute__((visibility("default"))) int32_t UnloadSound(const char* name) {
  const VtSoundServer* s = Server();
  return s ? s->UnloadSound(LibraryName(), name) : 0;
}
#endif

__attribute__((visibility("default"))) int32_t TerminateSounds() {
  const VtSoundServer* s = Server();
  return s ? s->TerminateSounds(LibraryName()) : 0;
}
}
