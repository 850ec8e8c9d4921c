// The loaded module's own time in the panel's calls, counted by the stand-in itself: the time from
// entering a gauge's PRE_UPDATE, update or PRE_DRAW to its return (the SimConnect dispatch
// receiver runs inside them), less the time the module spends back in the stand-in's services
// (panel services, the SimConnect, FSUIPC and sound servers with the messages they build).
//
// Counting is off until OwnTimeEnable(1); while off each scope costs one test of a flag. While on,
// each change between the module and the stand-in reads the monotonic clock once.
#pragma once

#include <cstdint>

namespace simhost {

struct OwnTimeCounts {
  int64_t ownNs = 0;       // the module's own time
  int64_t standInNs = 0;   // the stand-in's time inside the module's calls
  int64_t clockReads = 0;  // monotonic clock reads made for the counting
  int64_t standInCalls = 0;
  int64_t moduleCalls = 0;
};

void OwnTimeEnable(int on);
int OwnTimeEnabled();
// The counts since the last take, cleared.
OwnTimeCounts OwnTimeTake();

// A call into the module (a gauge's service); nested calls count once.
class ModuleCallScope {
 public:
  ModuleCallScope();
  ~ModuleCallScope();
  ModuleCallScope(const ModuleCallScope&) = delete;
  ModuleCallScope& operator=(const ModuleCallScope&) = delete;

 private:
  bool counted_;
};

// A call from the module into one of the stand-in's services; outside a module call it counts
// nothing.
class StandInCallScope {
 public:
  StandInCallScope();
  ~StandInCallScope();
  StandInCallScope(const StandInCallScope&) = delete;
  StandInCallScope& operator=(const StandInCallScope&) = delete;

 private:
  bool counted_;
};

// A service of a table the module calls through, counted as the stand-in's time:
// StandInTimed<&Open>::Call has Open's signature.
template <auto F>
struct StandInTimed;
template <typename R, typename... A, R (*F)(A...)>
struct StandInTimed<F> {
  static R Call(A... a) {
    StandInCallScope scope;
    return F(a...);
  }
};

}  // namespace simhost

#define SIMHOST_TIMED(f) (&::simhost::StandInTimed<&(f)>::Call)
