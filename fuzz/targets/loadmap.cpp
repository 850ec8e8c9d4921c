// Load maps: a map read for its aircraft, chosen for the flight, and checked against the
// simulator's stations.
#include "Cabin/LoadMaps.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "WorldData/AircraftConfig.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(loadmap) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetPayloadState();
  vt::ResetAircraftState();
  const char* path = "C:\\Sim\\Valtorine\\Aircraft\\Maps\\FZ1.cfg";
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadMapping("FZ1", "", "", 1, 0) != 1) return 0;
  if (vt::FM("FZ1", "", 0) == 1) {
    vt::LMD();
    vt::CM();
  }
  return 0;
}
