// Host target: per-user data protection with AES-256-GCM under a key file of the user's own.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstring>

#include "Platform/Api/DataProtection.h"
#include "Platform/Api/Files.h"

namespace vplat {
namespace {

// Seals a block of bytes with AES-256-GCM and opens it again, both under the key that UserKey
// reads from, or first writes to, a file in the user's roaming folder. A sealed block is the
// nonce, the ciphertext and the tag in that order, so 100 bytes become 12 + 100 + 16 = 128.
constexpr int kKey = 32, kNonce = 12, kTag = 16;

// The user's key, made on first use. 1 when it is at hand.
int UserKey(uint8_t key[kKey]) {
  char folder[260], path[300];
  if (!GetRoamingAppDataFolder(folder, sizeof folder)) return 0;
  std::snprintf(path, sizeof path, "%s\\Valtorine", folder);
  FolderCreateAll(path);
  std::snprintf(path, sizeof path, "%s\\Valtorine\\userkey.bin", folder);
  if (File* f = FileOpen(path, "rb")) {
    const size_t n = FileRead(f, key, kKey);
    FileClose(f);
    // A file shorter than 32 bytes fails instead of being replaced, since a new key could not open
    // blocks sealed under the old one.
    return n == kKey ? 1 : 0;
  }
  if (RAND_bytes(key, kKey) != 1) return 0;
  File* f = FileOpen(path, "wb");
  if (!f) return 0;
  const size_t n = FileWrite(f, key, kKey);
  // The close comes first in the test, so the file is closed even after a short write.
  return FileClose(f) == 0 && n == kKey ? 1 : 0;
}

}  // namespace

int ProtectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written) {
  uint8_t key[kKey];
  if (!data || length < 0 || !out || size < length + kNonce + kTag || !UserKey(key)) return 0;
  // GCM must not repeat a nonce under one key, so each call draws a new one, straight into the
  // head of the output.
  if (RAND_bytes(out, kNonce) != 1) return 0;
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int n = 0, tail = 0, ok = c && EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, key, out) == 1 &&
                                EVP_EncryptUpdate(c, out + kNonce, &n, data, length) == 1 &&
                                EVP_EncryptFinal_ex(c, out + kNonce + n, &tail) == 1 &&
                                EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, kTag, out + kNonce + n + tail) == 1;
  EVP_CIPHER_CTX_free(c);
  if (!ok) return 0;
  if (written) *written = kNonce + n + tail + kTag;
  return 1;
}

int UnprotectForUser(const uint8_t* data, int length, uint8_t* out, int size, int* written) {
  uint8_t key[kKey];
  if (!data || length < kNonce + kTag || !out || size < length - kNonce - kTag || !UserKey(key)) return 0;
  const int body = length - kNonce - kTag;
  uint8_t tag[kTag];
  std::memcpy(tag, data + length - kTag, kTag);
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  // The tag must be set before the final step, which compares it. By then out is already filled,
  // so its bytes count only when the call returns 1.
  int n = 0, tail = 0, ok = c && EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, key, data) == 1 &&
                                EVP_DecryptUpdate(c, out, &n, data + kNonce, body) == 1 &&
                                EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kTag, tag) == 1 &&
                                EVP_DecryptFinal_ex(c, out + n, &tail) == 1;
  EVP_CIPHER_CTX_free(c);
  if (!ok) return 0;
  if (written) *written = n + tail;
  return 1;
}

}  // namespace vplat
