// The load run's marks (Foundation/LoadRunMarks.h).
#include "Foundation/LoadRunMarks.h"

namespace vt {

LoadRunMarksRec LoadRunMarks;

void StartLoadRun() {
  LoadRunMarks.Active = 1;
  LoadRunMarks.Suspended = 0;
  LoadRunMarks.Failed = 0;
  LoadRunMarks.IdleCount = 0;
}

}  // namespace vt
