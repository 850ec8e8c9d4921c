// The SimConnect dispatch of received messages: the first byte picks the message kind (it is
// written into the header's id), the rest are the message's bytes, of any length.
#include <cstring>
#include <vector>

#include "Platform/Api/SimConnect.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(simconnect) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetSimState();
  vt::ResetSimConnectLinkState();
  vt::ResetPendingSimConnectState();
  if (size == 0) return 0;
  // Exactly the message's bytes on the heap, so that a read past its end is found.
  std::vector<uint8_t> bytes(data + 1, data + size);
  if (bytes.size() >= sizeof(vplat::ScRecv)) {
    uint32_t id = data[0] % 24u;
    std::memcpy(bytes.data() + 8, &id, sizeof id);
  }
  void* message = bytes.empty() ? nullptr : bytes.data();
  vt::SimConnectDispatch(static_cast<vplat::ScRecv*>(message), static_cast<uint32_t>(bytes.size()), nullptr);
  return 0;
}
