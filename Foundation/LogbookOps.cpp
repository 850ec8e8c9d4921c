// Logbook operations: the record builder, the start and end of a flight in the logbook, the saved
// copy of the leg, and the look-ups.
#include "Foundation/LogbookOps.h"

#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"

namespace vt {

// Routines of other subsystems called here.
void CollectFlightRecordValues();            // flight monitor: bring CurrentRecord up to date
int GetEngineCount();                        // simulator link: the aircraft's number of engines
int PushScratchpadMessage(const char* text); // device: a status text on the scratchpad
int ActivateContract();                      // missions: mark the running contract active
int ShowContractCompleted();                 // missions: announce a contract's last stage

FlightRecordValues CurrentRecord;
int ClosedRecordIndex = -1;

namespace {

void EndText(char* text, size_t width) { text[width - 1] = 0; }

int32_t AbsoluteFuel(int32_t value) {
  long long a = std::llabs(static_cast<long long>(value));
  return static_cast<int32_t>(a > 2147483647LL ? 2147483647LL : a);
}

int SameText(const char* a, const char* b) { return std::strcmp(a, b ? b : "") == 0; }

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
  if (ProfileSettings.Msid[0] > 0) ShowContractCompleted();
  const int written = Writelog(0);
  Writelog(1);
  // The record counts as logged only when it was built and the logbook that holds it was written.
  ClosedRecordIndex = slot >= 0 && written >= 0 ? slot : -1;
}

void CopyLegFields(logrec& s, const logrec& v) {
  s.Logno = v.Logno;
  s.FlightNo2 = v.FlightNo2;
  s.Seq = v.Seq;
  s.Status = v.Status;
  std::memcpy(s.SRC, v.SRC, sizeof s.SRC);
  std::memcpy(s.DST, v.DST, sizeof s.DST);
  std::memcpy(s.ALT, v.ALT, sizeof s.ALT);
  s.Type = v.Type;
  s.Payload = v.Payload;
  s.PAX = v.PAX;
  s.Special = v.Special;
  s.LoadTime = v.LoadTime;
  s.ETE = v.ETE;
  s.OutYear = v.OutYear;
  s.OutDay = v.OutDay;
  s.OutHour = v.OutHour;
  s.LogOutMin = v.LogOutMin;
  s.InYear = v.InYear;
  s.InDay = v.InDay;
  s.InHour = v.InHour;
  s.Min = v.Min;
  s.Minutes = v.Minutes;
  std::memcpy(s.Code, v.Code, sizeof s.Code);
  s.SnapFlag = v.SnapFlag;
  s.SnapVis = v.SnapVis;
  s.SnapWind = v.SnapWind;
  s.AvgTAS = v.AvgTAS;
  s.AvgGS = v.AvgGS;
  s.ETERev = v.ETERev;
  s.SnapCeil = v.SnapCeil;
  s.SnapDist = v.SnapDist;
  s.AltMins = v.AltMins;
  s.MaxHead = v.MaxHead;
  s.Fault = v.Fault;
  s.LogDamage = v.LogDamage;
  s.MaxG = v.MaxG;
  s.MinG = v.MinG;
  s.LandSpeed = v.LandSpeed;
  s.Violations = v.Violations;
  s.Arrival = v.Arrival;
  s.Comment = v.Comment;
  s.Service = v.Service;
  s.MaxTurb = v.MaxTurb;
  s.Check = v.Check;
  s.ParkingNo = v.ParkingNo;
  s.ParkingName = v.ParkingName;
  s.FaultAlt = v.FaultAlt;
  s.FuelBurn = AbsoluteFuel(v.FuelBurn);
  s.LegCarry = v.LegCarry;
  s.PenaltyWaivers = v.PenaltyWaivers;
  std::memcpy(s.Remarks, v.Remarks, sizeof s.Remarks);
}

void StoreFlightRecord(int slot) {
  if (slot != 0) return;
  const logrec& v = CurrentRecord.Rec;
  logrec& s = SavedFlightRecord;
  CopyLegFields(s, v);
  // A negative OUT year marks zulu times.
  s.OutYear = CurrentRecord.ZuluTimes ? static_cast<int16_t>(-std::abs(static_cast<int>(v.OutYear))) : v.OutYear;
}

int LF(int flight, int seq) {
  int found = -1;
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    if (r.Logno == flight && r.Seq == seq && SameText(r.ACType, CurrentRecord.Rec.ACType)) found = i;
    LogFormat("LF(fN:%d, fS:%d) = TRV:%d - LP:%d", flight, seq, found, LogCount);
  }
  return found;
}

int LFS(int flight, const char* dst, int seq) {
  LF(flight, seq);
  int found = -1;
  for (int i = (LogCount < kLogbookSize ? LogCount : kLogbookSize) - 1; i >= 0; --i) {
    const logrec& r = Logbook[i];
    if (r.Logno == flight && r.Seq == seq && SameText(r.DST, dst)) {
      found = i;
      break;
    }
  }
  LogFormat("LFS(fN:%d, dst:%s, fS:%d) = TRV:%d - LP:%d", flight, dst ? dst : "", seq, found, LogCount);
  return found;
}

int LOFS(int flight, const char* dst, int seq) {
  int found = -1;
  for (int i = (LogCount < kLogbookSize ? LogCount : kLogbookSize) - 1; i >= 0; --i) {
    const logrec& r = Logbook[i];
    if (r.Logno == flight && r.Seq == seq && r.Status == 0 && SameText(r.DST, dst)) {
      found = i;
      break;
    }
  }
  LogFormat("LOFS(fN:%d, dst:%s, fS:%d) = TRV:%d - LP:%d", flight, dst ? dst : "", seq, found, LogCount);
  return found;
}

int NFS(int flight, const char* dst) {
  NS(flight);
  int next = 0;
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    if (r.Logno == flight && r.Status == 1 && SameText(r.DST, dst) && r.Seq + 1 > next) next = r.Seq + 1;
  }
  LogFormat("NFS() LP:%d, TRV:%d, fl:%d, ds:%s", LogCount, next, flight, dst ? dst : "");
  return next;
}

int NS(int flight) {
  int next = 0;
  int i = 0;
  for (; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    if (r.Logno == flight && r.Seq + 1 > next) next = r.Seq + 1;
  }
  LogFormat("NS() LP:%d, TRV:%d, i:%d, fl:%d", LogCount, next, i, flight);
  return next;
}

int LastLogIndex() { return LogCount - 1; }

void ResetLogbookOpsState() {
  CurrentRecord = FlightRecordValues{};
  ClosedRecordIndex = -1;
  ResetLogbookState();
}

}  // namespace vt
