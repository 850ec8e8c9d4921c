// The C-runtime style random generator (0..32767), the same sequence on both targets, so that a
// seeded test draws the same payload, gate or failure everywhere.
#pragma once

namespace vplat {

constexpr int kRandMax = 32767;
int Rand();                   // next value, 0 .. 32767
void SeedRand(unsigned seed); // start a known sequence
void SeedRandFromTime();      // seed from the wall clock, as the modules do at start

}  // namespace vplat
