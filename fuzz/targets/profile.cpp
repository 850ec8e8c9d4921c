// base.cfg and profile.cfg (the first byte picks which one the input is): read, written as
// profile.cfg, and that read again.
#include "Foundation/Profile.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(profile) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 2);
  const char* name = pick.which == 0 ? "base.cfg" : "profile.cfg";
  char path[vt::kPathSize];
  vt::ConfigFilePath(path, sizeof path, name);
  if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
  if (vt::LoadProfile(name) != 1) return 0;
  vt::ProfileLoaded = 0;  // the log stays off (see vtfuzz::ResetConfig)
  if (vt::WriteProfile("profile.cfg") != 1) return 0;
  vt::LoadProfile("profile.cfg");
  vt::ProfileLoaded = 0;
  return 0;
}
