// Win32 target: per-user data protection by CryptProtectData.
#include <windows.h>
#include <dpapi.h>

#include <cstring>

#include "Platform/Api/DataProtection.h"

namespace vplat {
namespace {
// Seals and opens byte blocks with the Windows user's own key, so another account normally can't
// open them. Both directions end in Copy, which frees the system's buffer whether or not the
// result fits; when it doesn't fit, it returns 0 and leaves out and written untouched.
int Copy(DATA_BLOB& blob, uint8_t* out, int size, int* written) {
  const int ok = static_cast<int>(blob.cbData) <= size;
  if (ok) {
    std::memcpy(out, blob.pbData, blob.cbData);
    if (written) *written = static_cast<int>(blob.cbData);
  }
  LocalFree(blob.pbData);
  return ok;
}
}  // namespace

int ProtectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written) {
  if (!data || length < 0 || !out) return 0;
  DATA_BLOB in{static_cast<DWORD>(length), const_cast<BYTE*>(data)}, sealed{0, nullptr};
  // With UI forbidden the call fails instead of showing a prompt.
  if (!CryptProtectData(&in, L"Valtorine", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed)) return 0;
  return Copy(sealed, out, size, written);
}

int UnprotectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written) {
  // Empty input is refused here, though ProtectForUser accepts it.
  if (!data || length <= 0 || !out) return 0;
  DATA_BLOB in{static_cast<DWORD>(length), const_cast<BYTE*>(data)}, plain{0, nullptr};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) return 0;
  return Copy(plain, out, size, written);
}

}  // namespace vplat
