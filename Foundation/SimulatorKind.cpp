// Storage of which simulator runs (SimulatorKind.h).
#include "Foundation/SimulatorKind.h"

namespace vt {

SimulatorKindRec SimulatorKind;

}  // namespace vt
