// Windows multimedia command strings (MCI): the music channel is an MCI alias opened, played,
// polled and closed by text commands. On win32 these are winmm's calls; on the host the stand-in
// simulator serves them (Platform/Host/SimHostLinks.h), and without it every command fails.
#pragma once
#include <cstdint>

namespace vplat {

// MCI error numbers the callers test.
constexpr uint32_t kMciOk = 0;
constexpr uint32_t kMciErrorUnrecognizedCommand = 261;
constexpr uint32_t kMciErrorUnknownAlias = 263;  // no device of that alias is open
constexpr uint32_t kMciErrorFileNotFound = 275;
constexpr uint32_t kMciErrorBadFileName = 286;   // a file name the service cannot take
constexpr uint32_t kMciErrorNoService = 278;     // no multimedia service answers (host without the stand-in)
constexpr uint32_t kMciErrorDuplicateAlias = 289;

// Sends one command string without a reply window; the reply text (when reply is not null) is
// written into reply within replySize. 0 success, else the MCI error number.
uint32_t MciSendString(const char* command, char* reply, int replySize);
// The text of an MCI error number, within size. 1 known, 0 unknown (a generic text is written).
int MciErrorText(uint32_t error, char* text, int size);

}  // namespace vplat
