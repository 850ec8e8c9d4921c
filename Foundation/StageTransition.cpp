#include "Foundation/StageTransition.h"

namespace vt {

StageTransitionRec StageTransition;

}  // namespace vt
