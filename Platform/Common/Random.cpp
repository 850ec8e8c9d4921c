// Linear congruential generator with the constants of the Microsoft C runtime's rand(), so that
// a seed gives the same draws on both targets.
#include "Platform/Api/Random.h"
#include "Platform/Api/Clock.h"

#include <cstdlib>

namespace vplat {
namespace {
unsigned g_state = 1;
}

int Rand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7fffu);
}

void SeedRand(unsigned seed) { g_state = seed; }

// The stand-in simulator hands its own clock to the modules it loads (VALTORINE_SEED, the simulated
// time when the run began), so that a flight draws the same on every run and target.
void SeedRandFromTime() {
  const char* simulated = std::getenv("VALTORINE_SEED");
  if (simulated && *simulated) {
    SeedRand(static_cast<unsigned>(std::strtoul(simulated, nullptr, 10)));
    return;
  }
  SeedRand(static_cast<unsigned>(UnixSeconds()));
}

}  // namespace vplat
