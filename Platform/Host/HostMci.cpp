// Host target: MCI command strings, forwarded to the stand-in simulator's multimedia service of
// the process, found by name at run time. Without it every command fails with kMciErrorNoService.
#include <dlfcn.h>

#include <cstdio>

#include "Platform/Api/Mci.h"
#include "Platform/Host/SimHostLinks.h"

namespace vplat {
namespace {

const VtMciServer* Server() {
  using Lookup = const VtMciServer* (*)();
  auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtMciServerSymbol));
  const VtMciServer* s = lookup ? lookup() : nullptr;
  if (s && s->Version == kVtMciServerVersion && s->Size >= sizeof(VtMciServer)) return s;
  return nullptr;
}

}  // namespace

uint32_t MciSendString(const char* command, char* reply, int replySize) {
  if (reply && replySize > 0) reply[0] = 0;
  if (!command) return kMciErrorUnrecognizedCommand;
  const VtMciServer* s = Server();
  if (!s || !s->SendString) return kMciErrorNoService;
  return s->SendString(command, reply, replySize);
}

int MciErrorText(uint32_t error, char* text, int size) {
  if (!text || size <= 0) return 0;
  const char* known = nullptr;
  switch (error) {
    case kMciErrorUnrecognizedCommand: known = "The specified command is not recognized."; break;
    case kMciErrorUnknownAlias: known = "The specified device is not open or is not recognized."; break;
    case kMciErrorFileNotFound: known = "The specified file cannot be found."; break;
    case kMciErrorBadFileName: known = "The specified file name is invalid."; break;
    case kMciErrorNoService: known = "No multimedia service is available."; break;
    case kMciErrorDuplicateAlias: known = "The specified alias is already in use."; break;
    default: break;
  }
  if (known) {
    std::snprintf(text, static_cast<size_t>(size), "%s", known);
    return 1;
  }
  std::snprintf(text, static_cast<size_t>(size), "MCI error %u", static_cast<unsigned>(error));
  return 0;
}

}  // namespace vplat
