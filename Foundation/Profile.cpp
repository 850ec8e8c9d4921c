/*
 * Defines the shared profile state, resets it together with the options, and builds contract paths
 * from SimRoot.
 */
#include "Foundation/Profile.h"

#include <cstdio>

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

int ContractsPath(char* out, int size, const char* name) {
  int n = std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Contracts\\%s", SimRoot, name ? name : "");
  // snprintf returns the full length it wanted, so n equal to size already means a cut.
  return (n >= 0 && n < size) ? 1 : 0;
}

}  // namespace vt
