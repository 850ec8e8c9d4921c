#include "Foundation/Profile.h"

#include "Foundation/Options.h"

namespace vt {

ProfileSettingsRec ProfileSettings;
int ProfileLoaded = 0;
char SimRoot[kPathSize] = "";

void ResetConfigState() {
  ProfileSettings = ProfileSettingsRec{};
  OptionSettings = OptionSettingsRec{};
  ProfileLoaded = 0;
  SimRoot[0] = 0;
}

}  // namespace vt
