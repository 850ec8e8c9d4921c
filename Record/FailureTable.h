// The failure catalogue: the 36 failures a flight may carry, with the reaction the monitor watches
// for, the grounding rule of the readiness checks, the score bonus and the draw weight.
#pragma once
#include <array>
#include <cstdint>

namespace vt {

struct FailureRow {
  int32_t StoredCode;  // failure number x 10 + condition digit (1 FSUIPC, 2 SimConnect sim, 4 FS9)
  int32_t Fri;         // reaction index for SetReaction, -1 none (20 becomes 21 on jets and turboprops)
  int32_t Frd;         // reaction delay, minutes
  int32_t Grounding;   // 1: departure is refused while the fault is recorded
  int32_t Bonus;       // score points for completing the flight with the failure
  int32_t PickWeight;  // 0..99, acceptance chance in the draw
  const char* Name;    // at most 38 characters
};

constexpr int kFailureRows = 36;
extern const std::array<FailureRow, kFailureRows> FailureTable;

// Row `row` of the failure catalogue: its stored code, grounding flag and name. 1, or 0 past the table.
int FailureTableRow(int row, int* storedCode, int* grounding, const char** name);
// The row whose failure number (stored code / 10) is `failure`, or -1.
int FailureRowOf(int failure);

}  // namespace vt
