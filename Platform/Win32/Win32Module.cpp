// Win32 target: modules by LoadLibrary; an already loaded module is found with GetModuleHandle,
// which never loads one.
#include <windows.h>

#include <cstdio>
#include <new>

#include "Platform/Api/Module.h"

namespace vplat {

struct ModuleHandle {
  HMODULE module;
  int loaded;  // 1 when ModuleLoad loaded it (released with FreeLibrary)
};

namespace {
char g_lastError[128] = "";
}

ModuleHandle* ModuleLoad(const char* path) {
  if (!path || !*path) return nullptr;
  HMODULE m = LoadLibraryA(path);
  if (!m) {
    std::snprintf(g_lastError, sizeof g_lastError, "LoadLibrary error %lu", GetLastError());
    return nullptr;
  }
  g_lastError[0] = 0;
  ModuleHandle* h = new (std::nothrow) ModuleHandle{m, 1};
  if (!h) FreeLibrary(m);
  return h;
}

ModuleHandle* ModuleFindLoaded(const char* fileName) {
  if (!fileName || !*fileName) return nullptr;
  HMODULE m = GetModuleHandleA(fileName);
  if (!m) return nullptr;
  return new (std::nothrow) ModuleHandle{m, 0};
}

void* ModuleSymbol(ModuleHandle* module, const char* name) {
  if (!module || !name) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module->module, name));
}

int ModuleRelease(ModuleHandle* module) {
  if (!module) return 0;
  int r = 0;
  if (module->loaded && !FreeLibrary(module->module)) r = -1;
  delete module;
  return r;
}

const char* ModuleLastError() { return g_lastError; }

}  // namespace vplat
