// Host target: the FSUIPC client calls, forwarded to the stand-in simulator's server of the
// process, found by name at run time. Without a server the open fails with kFsuipcErrNoSim.
#include <dlfcn.h>

#include "Platform/Api/Fsuipc.h"
#include "Platform/Host/SimHostLinks.h"

namespace vplat {
namespace {

const VtFsuipcServer* Server() {
  static const VtFsuipcServer* server = nullptr;
  static int looked = 0;
  if (!looked) {
    looked = 1;
    using Lookup = const VtFsuipcServer* (*)();
    auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtFsuipcServerSymbol));
    const VtFsuipcServer* s = lookup ? lookup() : nullptr;
    if (s && s->Version == 1 && s->Size >= sizeof(VtFsuipcServer)) server = s;
  }
  return server;
}

}  // namespace

int FSUIPC_Open(uint32_t simulator, uint32_t* result) {
  const VtFsuipcServer* s = Server();
  if (s == nullptr) {
    if (result) *result = kFsuipcErrNoSim;
    return 0;
  }
  return s->Open(simulator, result);
}

void FSUIPC_Close() {
  const VtFsuipcServer* s = Server();
  if (s) s->Close();
}

int FSUIPC_Read(uint32_t offset, uint32_t size, void* destination, uint32_t* result) {
  const VtFsuipcServer* s = Server();
  if (s == nullptr) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  return s->Read(offset, size, destination, result);
}

int FSUIPC_Write(uint32_t offset, uint32_t size, const void* source, uint32_t* result) {
  const VtFsuipcServer* s = Server();
  if (s == nullptr) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  return s->Write(offset, size, source, result);
}

int FSUIPC_Process(uint32_t* result) {
  const VtFsuipcServer* s = Server();
  if (s == nullptr) {
    if (result) *result = kFsuipcErrNotOpen;
    return 0;
  }
  return s->Process(result);
}

}  // namespace vplat
