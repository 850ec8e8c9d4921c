// The fleet files of the aircraft overrides folder (an active ".cfg" and a parked ".off"): read one
// by one and as the fleet page lists the folder.
#include "Administrator/Shell/MyFleetPage.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(fleet) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetMyFleetState();
  const char* active = "C:\\Sim\\Valtorine\\Aircraft\\Overrides\\FZ01.cfg";
  const char* parked = "C:\\Sim\\Valtorine\\Aircraft\\Overrides\\FZ02.off";
  if (!vtfuzz::PutFile(active, data, size) || !vtfuzz::PutFile(parked, data, size)) return 0;
  vt::ReadFleetFile(active, 1);
  vt::ResetMyFleetState();
  vt::BuildFleetList();
  return 0;
}
