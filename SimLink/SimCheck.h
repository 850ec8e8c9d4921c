// The simulator check of the VCDU gauge's PRE_INITIALIZE: the simulator root and kind, the
// SimConnect connection with its definitions and subscriptions, and FSUIPC (the only link on FS9).
#pragma once

namespace vt {

// With simConnectOnly non-zero it returns right after the SimConnect attempt (and a refused open
// then changes nothing). A refused SimConnect open makes the simulator FS9 (generation 9).
void CheckSimInterface(int simConnectOnly);

}  // namespace vt
