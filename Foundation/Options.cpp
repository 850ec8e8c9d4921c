#include "Foundation/Options.h"

namespace vt {
OptionSettingsRec OptionSettings;
}  // namespace vt
