// Linear congruential generator with the constants of the Microsoft C runtime's rand(), so that
// a seed gives the same draws on both targets.
#include "Platform/Api/Random.h"
#include "Platform/Api/Clock.h"

namespace vplat {
namespace {
unsigned g_state = 1;
}

int Rand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7fffu);
}

void SeedRand(unsigned seed) { g_state = seed; }

void SeedRandFromTime() { SeedRand(static_cast<unsigned>(UnixSeconds())); }

}  // namespace vplat
