// Process environment: settings of the host mapping and the module's own location.
#pragma once

namespace vplat {

// Host target only: the host folder that holds the drives (drive X:\ is <root>/x/).
// Defaults to $VALTORINE_ROOT, else the current directory. Ignored on win32.
void SetHostRoot(const char* hostFolder);
const char* HostRoot();

// Maps a Windows path to the file system path used by the C runtime (host: the mapped host path,
// matched case-insensitively component by component; win32: the path itself). Returns 1, 0 when cut.
int MapPath(const char* windowsPath, char* out, int size);

}  // namespace vplat
