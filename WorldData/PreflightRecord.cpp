// The values of a leg's preflight file (PreflightRecord.h).
#include "WorldData/PreflightRecord.h"

namespace vt {

PreflightFileRec PreflightFile{};
int LoadPlanInPlace = 0;

}  // namespace vt
