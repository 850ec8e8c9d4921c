// What each target's native layer gives the shared platform code (internal to Platform/).
#pragma once
#include <cstdio>
#include <cstdint>
#include "Platform/Api/Clock.h"

namespace vplat {
void NativeLocalTime(CivilTime* out);
void NativeUtcTime(CivilTime* out);
int64_t NativeUnixSeconds();
// Opens the file behind a Windows path in binary mode ("rb", "wb", "ab", "r+b", "w+b").
FILE* NativeOpen(const char* windowsPath, const char* binaryMode);
// Asks the system to put an open file's written data on the disk (host fsync, win32
// FlushFileBuffers); the C runtime's buffer must be flushed first. 0 on success.
int NativeSync(FILE* fp);
}  // namespace vplat
