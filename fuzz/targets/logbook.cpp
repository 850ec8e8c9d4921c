// The logbook in its binary and its text form (the file's first byte tells them apart, as the
// loader does): loaded, and when it loaded whole written back as the binary logbook, which must
// load again, and as the CSV export.
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(logbook) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetLogbookState();
  vt::ResetLogbookOpsState();
  const char* path = "C:\\Sim\\Valtorine\\Data\\FZA.log";
  vtfuzz::DropFile("C:\\Sim\\Valtorine\\Data\\FZA.log_backup");
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  int result = vt::LoadLog();
  if (result < 0) return 0;
  vt::TextLogFlag = 0;
  if (vt::Writelog(0) < 0) return 0;
  vt::ResetLogbookState();
  if (vt::LoadLog() < 0) __builtin_trap();  // what was just written must load
  // The CSV export (FZA.csv): written from the same records. It has no reader of its own (the
  // text logbook LoadLog reads is another form, one the input may be).
  vt::TextLogFlag = 1;
  vt::Writelog(0);
  return 0;
}
