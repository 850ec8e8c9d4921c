// The logbook in its binary and its text form (the file's first byte tells them apart, as the
// loader does): loaded, and when it loaded whole written back as the binary logbook, which must
// load again holding exactly the records written, and as the CSV export.
//   A slot whose flight number is 0 is no stored record: the binary reader takes it (it skips only
//   numbers below 0) and the writer leaves it out, so the reload holds the records numbered 1 and
//   up, in their order. The binary reader repairs what it reads (G loads of 0, unstored records,
//   closed records' times), so the first reload may differ in those values; a second rewrite of
//   the reloaded logbook must then load back byte for byte.
#include <cstring>

#include "Foundation/LogRecord.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "fuzz/FuzzTarget.h"

namespace {
uint8_t Written[vt::kLogbookSize][vt::kLogrecSize];
int32_t WrittenLogno[vt::kLogbookSize];
uint16_t WrittenSeq[vt::kLogbookSize];

// The records the binary writer puts on disk (numbered 1 and up, marked stored): their count.
int Snapshot() {
  int written = 0;
  for (int i = 0; i < vt::LogCount && i < vt::kLogbookSize; ++i) {
    if (vt::Logbook[i].Logno <= 0) continue;
    vt::logrec r = vt::Logbook[i];
    r.Stored = 1;
    WrittenLogno[written] = r.Logno;
    WrittenSeq[written] = r.Seq;
    vt::EncodeLogrec(r, Written[written++]);
  }
  return written;
}

// Written as binary and loaded again: every record written comes back, in its order.
void RewriteAndReload(int written) {
  vt::TextLogFlag = 0;
  if (vt::Writelog(0) < 0) __builtin_trap();  // a loaded logbook may be written
  vt::ResetLogbookState();
  if (vt::LoadLog() < 0 || vt::LogCount != written) __builtin_trap();
  for (int i = 0; i < written; ++i)
    if (vt::Logbook[i].Logno != WrittenLogno[i] || vt::Logbook[i].Seq != WrittenSeq[i]) __builtin_trap();
}
}  // namespace

VT_FUZZ_TARGET(logbook) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetLogbookState();
  vt::ResetLogbookOpsState();
  const char* path = "C:\\Sim\\Valtorine\\Data\\FZA.log";
  vtfuzz::DropFile("C:\\Sim\\Valtorine\\Data\\FZA.log_backup");
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadLog() < 0) return 0;
  RewriteAndReload(Snapshot());
  // The binary reader's repairs are made now: the next round trip changes no byte.
  const int written = Snapshot();
  RewriteAndReload(written);
  uint8_t bytes[vt::kLogrecSize];
  for (int i = 0; i < written; ++i) {
    vt::EncodeLogrec(vt::Logbook[i], bytes);
    if (std::memcmp(bytes, Written[i], sizeof bytes) != 0) __builtin_trap();
  }
  // The CSV export (FZA.csv): written from the same records. It has no reader of its own (the
  // text logbook LoadLog reads is another form, one the input may be).
  vt::TextLogFlag = 1;
  vt::Writelog(0);
  return 0;
}
