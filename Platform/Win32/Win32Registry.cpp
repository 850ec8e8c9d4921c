// Win32 target: the registry by the real calls.
#include <windows.h>

#include <cstring>

#include "Platform/Api/Registry.h"

namespace vplat {
namespace {
// Tests for keys, reads and writes text values and deletes keys under the current user's or the
// local machine's root. Each call opens the key it needs and closes it before returning, so no
// handle is kept between calls.
HKEY Root(RegistryRoot root) { return root == RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }
}  // namespace

int RegistryKeyOpens(RegistryRoot root, const char* key) {
  HKEY k;
  if (RegOpenKeyExA(Root(root), key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
  RegCloseKey(k);
  return 1;
}

int RegistryReadText(RegistryRoot root, const char* key, const char* name, char* out, int size) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  HKEY k;
  if (RegOpenKeyExA(Root(root), key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
  DWORD type = 0;
  DWORD bytes = static_cast<DWORD>(size);
  LONG r = RegQueryValueExA(k, name, nullptr, &type, reinterpret_cast<BYTE*>(out), &bytes);
  RegCloseKey(k);
  // A text too long for the buffer fails too, and out is emptied rather than left cut.
  // REG_EXPAND_SZ text is returned with its %variables% unexpanded.
  if (r != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
    out[0] = 0;
    return 0;
  }
  // A stored text need not carry its terminator.
  size_t n = bytes < static_cast<DWORD>(size) ? bytes : static_cast<DWORD>(size) - 1;
  // With size 8, three bytes without a terminator give n = 3; a full eight give n = 7, the last
  // place in the buffer.
  out[n] = 0;
  return 1;
}

int RegistryWriteText(RegistryRoot root, const char* key, const char* name, const char* value) {
  if (!name || !value) return 0;
  HKEY k;
  // This opens an existing key or creates it along with missing parents.
  if (RegCreateKeyExA(Root(root), key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS) return 0;
  LONG r = RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>(std::strlen(value) + 1));
  RegCloseKey(k);
  return r == ERROR_SUCCESS ? 1 : 0;
}

int RegistryDeleteKey(RegistryRoot root, const char* key) {
  LONG r = RegDeleteKeyA(Root(root), key);
  // A key that is already absent counts as deleted.
  return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND ? 1 : 0;
}

}  // namespace vplat
