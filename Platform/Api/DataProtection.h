// The operating system's per-user data protection: bytes sealed so that only the same user on
// the same machine can open them again.
//   host:  Platform/Host/HostDataProtection.cpp, AES-256-GCM (OpenSSL) under a per-user key file
//          made on first use ("Valtorine\userkey.bin" in the user's roaming folder).
//   win32: Platform/Win32/Win32DataProtection.cpp, CryptProtectData / CryptUnprotectData.
#pragma once
#include <cstdint>

namespace vplat {

// 1 and the sealed bytes in out (*written of size), 0 when it failed or out is too small.
int ProtectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written);
// 1 and the original bytes, 0 when they do not open (another user or machine, damaged bytes).
int UnprotectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written);

}  // namespace vplat
