// Modules of the process: loading one by path, finding one that is already loaded by its file name
// (without ever loading it), and taking an exported symbol.
#pragma once

namespace vplat {

struct ModuleHandle;  // opaque

// Loads a module. The path is a Windows path; on the host a path beginning with '/' is taken as a
// host path as it is. nullptr when it cannot be loaded.
ModuleHandle* ModuleLoad(const char* path);
// The already loaded module whose file name (without folder) is `fileName`, compared
// case-insensitively ("Valtorine.dll"); nullptr when no such module is loaded. Never loads one.
ModuleHandle* ModuleFindLoaded(const char* fileName);
// An exported symbol (function or data), nullptr when the module does not export it.
void* ModuleSymbol(ModuleHandle* module, const char* name);
// Releases a handle of ModuleLoad or ModuleFindLoaded (the module stays loaded while other handles
// hold it). 0 done.
int ModuleRelease(ModuleHandle* module);
// The last load error as a text ("" when none).
const char* ModuleLastError();

}  // namespace vplat
