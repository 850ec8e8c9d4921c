// The current flight into the logbook (LogbookWrites.h).
#include "Monitor/LogbookWrites.h"

#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Profile.h"

namespace vt {

// Routines of other rooms called here.
void CollectFlightRecordValues();            // flight monitor: bring CurrentRecord up to date
int GetEngineCount();                        // simulator link: the aircraft's number of engines
int ActivateContract();                      // missions: mark the running contract active

namespace {

void EndText(char* text, size_t width) { text[width - 1] = 0; }

int32_t AbsoluteFuel(int32_t value) {
  long long a = std::llabs(static_cast<long long>(value));
  return static_cast<int32_t>(a > 2147483647LL ? 2147483647LL : a);
}

}  // namespace

void FillLogRecord(logrec* slot, const FlightRecordValues& values, int status) {
  // Kept from the slot: the stored mark and the reserved bytes the builder does not own.
  const uint8_t stored = slot->Stored;
  const uint8_t reserved99 = slot->Reserved99;
  const uint8_t reserved118[2] = {slot->Reserved118[0], slot->Reserved118[1]};
  const uint8_t reserved161 = slot->Reserved161;
  const uint8_t reserved269 = slot->Reserved269;

  *slot = values.Rec;
  logrec& r = *slot;
  r.Stored = stored;
  r.Reserved99 = reserved99;
  r.Reserved118[0] = reserved118[0];
  r.Reserved118[1] = reserved118[1];
  r.Reserved161 = reserved161;
  r.Reserved269 = reserved269;
  std::memset(r.Reserved0, 0, sizeof r.Reserved0);
  std::memcpy(r.RecVersion, kRecVersion, sizeof r.RecVersion);
  r.Reserved41 = 0;

  r.Status = static_cast<int8_t>(status);
  if (values.ZuluTimes) r.OutYear = static_cast<int16_t>(-std::abs(static_cast<int>(r.OutYear)));
  int charged = values.BlockRevisions - r.GoArounds - values.RevisionAllowance[0] -
                values.RevisionAllowance[1] - values.RevisionAllowance[2];
  r.ETERev = charged < 1 ? 0 : charged;
  r.Medical = static_cast<uint16_t>(values.MedicalState > 0 ? values.MedicalState - 1 : 0);
  r.Complainer = static_cast<uint8_t>(values.ComplainerValue + 10);
  r.IcingLevel = static_cast<uint8_t>(values.IcingAssessment + 1);
  r.FuelBurn = AbsoluteFuel(r.FuelBurn);
  r.EngineCount = static_cast<int16_t>(GetEngineCount());
  if (!values.UnderContract) {
    r.ContractNo = 0;
    r.ContractStage = 0;
    r.ContractSub = 0;
  }
  // Texts end inside their fields; ACType and ACID keep at most 15 characters.
  EndText(r.InAirport, sizeof r.InAirport);
  EndText(r.ACType, sizeof r.ACType);
  EndText(r.ACID, sizeof r.ACID);
  EndText(r.SRC, sizeof r.SRC);
  EndText(r.DST, sizeof r.DST);
  EndText(r.ALT, sizeof r.ALT);
  EndText(r.Code, sizeof r.Code);
  for (auto& remark : r.Remarks) EndText(remark, sizeof remark);
}

int BuildLogRecord(int status) {
  CollectFlightRecordValues();
  const logrec& v = CurrentRecord.Rec;
  char dst[sizeof v.DST];
  std::memcpy(dst, v.DST, sizeof dst);
  EndText(dst, sizeof dst);
  int slot = LOFS(v.Logno, dst, v.Seq);
  if (slot < 0) {
    if (LogCount < 0) LogCount = 0;
    if (LogCount >= kLogbookSize) {
      LogFormat("ERROR: Logbook full (%d records), flight %d-%d to %s not recorded", LogCount,
                static_cast<int>(v.Logno), static_cast<int>(v.Seq), dst);
      PushScratchpadMessage("LOGBOOK FULL");
      return kLogbookFull;
    }
    slot = LogCount;
    LogCount += 1;
    std::memset(&Logbook[slot], 0, sizeof(logrec));
  }
  FillLogRecord(&Logbook[slot], CurrentRecord, status);
  return slot;
}

void WriteLogStart(const char* text) {
  if (text && *text) LogMessage(text);
  if (ProfileSettings.Msid[0] > 0) ActivateContract();
  Writelog(2);
  BuildLogRecord(0);
  Writelog(0);
}

void WriteLogEnd(const char* text) {
  if (text && *text) LogMessage(text);
  const int slot = BuildLogRecord(1);
  if (ProfileSettings.Msid[0] > 0) CallSlot(MissionCalls.ShowContractCompleted);
  const int written = Writelog(0);
  Writelog(1);
  // The record counts as logged only when it was built and the logbook that holds it was written.
  ClosedRecordIndex = slot >= 0 && written >= 0 ? slot : -1;
}

}  // namespace vt
