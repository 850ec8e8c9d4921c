// The system registry as the installer reads it: a key opened for reading and one text value of it.
//   host:  Platform/Host/HostRegistry.cpp, a registry file in the host root ("registry.txt"):
//          "[HKEY_CURRENT_USER\Software\...]" opens a key, "Name=value" lines are its values (the
//          value is the rest of the line as it stands). Keys and names match case-insensitively.
//   win32: Platform/Win32/Win32Registry.cpp, the real registry calls.
#pragma once

namespace vplat {

enum class RegistryRoot { CurrentUser, LocalMachine };

// 1 when the key exists and can be opened for reading, 0 not.
int RegistryKeyOpens(RegistryRoot root, const char* key);
// Reads the text value `name` of the key: at most size-1 characters, always ended with a zero.
// 1 read; 0 when the key or the value is missing or is no text (out is then empty).
int RegistryReadText(RegistryRoot root, const char* key, const char* name, char* out, int size);

// For tests and set-up tools: writes (creates) a text value; removes a key with its values.
// 1 done, 0 failed.
int RegistryWriteText(RegistryRoot root, const char* key, const char* name, const char* value);
int RegistryDeleteKey(RegistryRoot root, const char* key);

}  // namespace vplat
