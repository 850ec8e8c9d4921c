// The panel's update rate: the simulator calls the gauges this many times a simulated second, and
// every delay the monitor and the device count in updates is seconds times this.
#pragma once

namespace vt {

constexpr int kUpdatesPerSecond = 18;

}  // namespace vt
