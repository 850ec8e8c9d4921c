// The module's own time (OwnTime.h): a stack of who runs (module or stand-in); each change between
// them closes the running one's stretch of time.
#include "SimHost/OwnTime.h"

#include <chrono>

namespace simhost {
namespace {

constexpr int kMaxDepth = 64;

struct OwnTimeState {
  int enabled = 0;
  int depth = 0;             // the running stretches: module (1) or stand-in (0) calls
  char module[kMaxDepth] = {};
  int64_t since = 0;         // the clock when the running stretch began
  OwnTimeCounts counts;
};
OwnTimeState g_own;

int64_t Now() {
  ++g_own.counts.clockReads;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Closes the running stretch at now.
void Close(int64_t now) {
  if (g_own.depth <= 0) return;
  const int64_t spent = now - g_own.since;
  if (g_own.module[g_own.depth - 1]) g_own.counts.ownNs += spent;
  else g_own.counts.standInNs += spent;
}

bool Enter(bool module) {
  if (!g_own.enabled || g_own.depth >= kMaxDepth) return false;
  if (!module && g_own.depth == 0) return false;  // the stand-in's own work between the module's calls
  const int64_t now = Now();
  Close(now);
  g_own.module[g_own.depth++] = module ? 1 : 0;
  g_own.since = now;
  if (module) ++g_own.counts.moduleCalls;
  else ++g_own.counts.standInCalls;
  return true;
}

void Leave() {
  const int64_t now = Now();
  Close(now);
  --g_own.depth;
  g_own.since = now;
}

}  // namespace

void OwnTimeEnable(int on) {
  g_own = OwnTimeState{};
  g_own.enabled = on ? 1 : 0;
}

int OwnTimeEnabled() { return g_own.enabled; }

OwnTimeCounts OwnTimeTake() {
  const OwnTimeCounts c = g_own.counts;
  g_own.counts = OwnTimeCounts{};
  return c;
}

ModuleCallScope::ModuleCallScope() : counted_(Enter(true)) {}
ModuleCallScope::~ModuleCallScope() {
  if (counted_) Leave();
}

StandInCallScope::StandInCallScope() : counted_(Enter(false)) {}
StandInCallScope::~StandInCallScope() {
  if (counted_) Leave();
}

}  // namespace simhost
