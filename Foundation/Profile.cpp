#include "Foundation/Profile.h"

namespace vt {
ProfileSettingsRec ProfileSettings;
int ProfileLoaded = 0;
char SimRoot[kPathSize] = "";
}  // namespace vt
