// Host target: modules are shared objects, loaded with dlopen. A module is found by its file name
// among the objects already mapped into the process (dl_iterate_phdr), and opened with
// RTLD_NOLOAD so that finding never loads anything.
#include "Platform/Api/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Platform/Api/Environment.h"

namespace vplat {

struct ModuleHandle {
  void* handle;
};

namespace {

char g_lastError[512] = "";

void NoteError(const char* text) { std::snprintf(g_lastError, sizeof g_lastError, "%s", text ? text : ""); }

struct FindContext {
  const char* fileName;
  std::string path;
};

int VisitObject(struct dl_phdr_info* info, size_t, void* data) {
  FindContext* c = static_cast<FindContext*>(data);
  const char* path = info->dlpi_name;
  if (!path || !*path) return 0;
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  if (strcasecmp(base, c->fileName) == 0) {
    c->path = path;
    return 1;
  }
  return 0;
}

ModuleHandle* Wrap(void* h) {
  if (!h) return nullptr;
  ModuleHandle* m = new (std::nothrow) ModuleHandle{h};
  if (!m) dlclose(h);
  return m;
}

}  // namespace

ModuleHandle* ModuleLoad(const char* path) {
  if (!path || !*path) return nullptr;
  std::string host;
  if (path[0] == '/') {
    host = path;
  } else {
    char mapped[1024];
    if (!MapPath(path, mapped, sizeof mapped)) {
      NoteError("path too long");
      return nullptr;
    }
    host = mapped;
  }
  void* h = dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    NoteError(dlerror());
    return nullptr;
  }
  g_lastError[0] = 0;
  return Wrap(h);
}

ModuleHandle* ModuleFindLoaded(const char* fileName) {
  if (!fileName || !*fileName) return nullptr;
  FindContext c{fileName, {}};
  if (dl_iterate_phdr(VisitObject, &c) == 0) return nullptr;
  void* h = dlopen(c.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  return Wrap(h);
}

void* ModuleSymbol(ModuleHandle* module, const char* name) {
  if (!module || !name) return nullptr;
  return dlsym(module->handle, name);
}

int ModuleRelease(ModuleHandle* module) {
  if (!module) return 0;
  int r = dlclose(module->handle);
  delete module;
  return r == 0 ? 0 : -1;
}

const char* ModuleLastError() { return g_lastError; }

}  // namespace vplat
