// The marks of the load run that the loading pages start and the monitor's loading driver works
// while Active is set. Low so the monitor reads and sets them without the device's page model
// (Device/PageModel.h includes this). Saved with the flight state.
#pragma once
#include <cstdint>

namespace vt {

// The load run that the monitor's loading driver works while Active is set.
struct LoadRunMarksRec {
  int32_t Active = 0;
  int32_t Suspended = 0;  // "ALS" in the loading log
  int32_t Failed = 0;     // "ALF"
  int32_t IdleCount = 0;
};
static_assert(sizeof(LoadRunMarksRec) == 16, "saved with the flight state");
extern LoadRunMarksRec LoadRunMarks;

// Marks a load as running; clears its suspended and failed marks and its idle count.
void StartLoadRun();

}  // namespace vt
