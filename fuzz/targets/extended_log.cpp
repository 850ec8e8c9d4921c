// The extended logbook "<code>_<pilot>.log" (66-byte records): loaded, written back and loaded
// again, which must give the records that were kept (those with a flight number).
#include "Administrator/Operations/ExtendedLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "WorldData/AirlineConfig.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(extended_log) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetLogbookState();
  vt::ResetExtendedLogState();
  vt::ProfileSettings.CurrentPilot = 1;
  char path[300];
  if (!vt::ExtendedLogPath(path, sizeof path)) return 0;
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadLogExtended() != 0) return 0;
  int kept = 0;
  for (int i = 0; i < vt::ExtendedLog.Count; ++i) kept += vt::ExtendedLog.Record[i].Logno != 0;
  vt::AirlineConfig.RoutesLoaded = 1;
  const int written = vt::WriteExtendedLog();
  vt::AirlineConfig.RoutesLoaded = 0;
  if (written != 0) __builtin_trap();  // the scratch root takes every write
  vt::ResetExtendedLogState();
  if (vt::LoadLogExtended() != 0 || vt::ExtendedLog.Count != kept) __builtin_trap();
  return 0;
}
