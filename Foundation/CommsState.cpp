// The flight's reports, cabin orders and requests (Foundation/CommsState.h).
#include "Foundation/CommsState.h"

namespace vt {

CommsStateRec CommsState;
int EarlyApproachMark = 0;

void ResetCommunicationsState() {
  CommsState = CommsStateRec{};
  EarlyApproachMark = 0;
}

}  // namespace vt
