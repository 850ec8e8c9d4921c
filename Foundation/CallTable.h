// Calls through a table of routines a higher room fills at start: the lower rooms reach the flight
// state and the missions this way, so their includes point down. An empty slot does nothing and
// gives the result type's zero; the higher room fills its table in its start routine and in the
// reset routine the tests call, so no caller meets an empty slot.
#pragma once
#include <type_traits>

namespace vt {

template <typename R, typename... Params, typename... Args>
R CallSlot(R (*slot)(Params...), Args... args) {
  if (!slot) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else {
      return R{};
    }
  }
  return slot(args...);
}

// As CallSlot, with the result an empty slot gives (e.g. -1 for "not found").
template <typename R, typename... Params, typename... Args>
R CallSlotOr(R empty, R (*slot)(Params...), Args... args) {
  return slot ? slot(args...) : empty;
}

}  // namespace vt
