// The aircraft database MyAircraft.bin: loaded, and when it loaded whole written back (with its
// backup and CSV exports) and loaded again, which must give the same table.
#include <cstring>

#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/Options.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(aircraft_db) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetAircraftScanState();
  vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
  if (!vtfuzz::PutFile("C:\\Sim\\Valtorine\\Aircraft\\MyAircraft.bin", data, size)) return 0;
  if (vt::LoadAircraftDb() != 1) return 0;
  const int count = vt::ScannedAircraft.Count;
  if (vt::SaveAircraftDb() != (count > 0 ? 1 : 0)) __builtin_trap();  // the scratch root takes every write
  if (count == 0) return 0;
  vt::ClearAircraftTables();
  if (vt::LoadAircraftDb() != 1 || vt::ScannedAircraft.Count != count) __builtin_trap();  // what was written loads whole
  return 0;
}
