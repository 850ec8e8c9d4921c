// The pilot profile (Config\profile.cfg) as the module-wide record every subsystem reads.
// Start values are the compiled-in defaults; LoadProfile fills the record.
#pragma once

namespace vt {

constexpr int kPathSize = 261;

struct ProfileSettingsRec {
  char LogRoot[kPathSize] = "Valtorine\\Data\\";    // data folder (LOGROOT)
  char Backup[kPathSize] = "Valtorine\\Backup\\";   // backup folder (BACKUP)
  int Supports = 0;                                  // simulator kind (SUPPORTS)
};

extern ProfileSettingsRec ProfileSettings;
extern int ProfileLoaded;        // logging is enabled while 1
extern char SimRoot[kPathSize];  // the simulator folder, ending in "\"

}  // namespace vt
