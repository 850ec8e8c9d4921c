// Options.cfg: read, written back and read again.
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "fuzz/FuzzTarget.h"

// Round-trips the input through LoadOptions and WriteOptions, resetting the configuration before
// the second load so that it starts as the first did.
VT_FUZZ_TARGET(options) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  const char* path = "C:\\Sim\\Valtorine\\Config\\Options.cfg";
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadOptions() < 0) return 0;
  if (vt::WriteOptions("Options.cfg") != 1) return 0;
  vtfuzz::ResetConfig();
  vt::LoadOptions();
  return 0;
}
