// Logbook operations: the record values, the saved copy of the leg, and the look-ups.
#include "Foundation/LogbookOps.h"

#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"

namespace vt {

FlightRecordValues CurrentRecord;
int ClosedRecordIndex = -1;

namespace {

// Widening to 64 bits first lets -2147483648 be negated without overflow; its absolute value,
// 2147483648, is then held to 2147483647.
int32_t AbsoluteFuel(int32_t value) {
  long long a = std::llabs(static_cast<long long>(value));
  return static_cast<int32_t>(a > 2147483647LL ? 2147483647LL : a);
}

// A null b compares as empty text, so it matches a blank field; a must not be null.
int SameText(const char* a, const char* b) { return std::strcmp(a, b ? b : "") == 0; }

}  // namespace

// Fields that are not listed, ACType among them, keep what s held before. A field added to the
// record has to be added here too, or the saved copy keeps its old value.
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

// Any slot other than 0 leaves the saved copy untouched.
void StoreFlightRecord(int slot) {
  if (slot != 0) return;
  const logrec& v = CurrentRecord.Rec;
  logrec& s = SavedFlightRecord;
  // This must come before the OutYear assignment below, because it copies OutYear unsigned by the
  // zulu mark and would overwrite it.
  CopyLegFields(s, v);
  // A negative OUT year marks zulu times.
  s.OutYear = CurrentRecord.ZuluTimes ? static_cast<int16_t>(-std::abs(static_cast<int>(v.OutYear))) : v.OutYear;
}

int LF(int flight, int seq) {
  int found = -1;
  // The second bound keeps the scan inside the array even if LogCount exceeds its size.
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    const logrec& r = Logbook[i];
    // The scan goes on after a match, so a later one replaces it: with matches at 3 and 7 the
    // result is 7.
    if (r.Logno == flight && r.Seq == seq && SameText(r.ACType, CurrentRecord.Rec.ACType)) found = i;
    LogFormat("LF(fN:%d, fS:%d) = TRV:%d - LP:%d", flight, seq, found, LogCount);
  }
  return found;
}

int LFS(int flight, const char* dst, int seq) {
  // The result is dropped; the call only puts LF's lines in the log ahead of this look-up's own.
  LF(flight, seq);
  int found = -1;
  // Runs from the highest index down so that the first match is the newest record. An empty
  // logbook starts at -1 and skips the loop.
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
    // Status 0 is what limits this look-up to open legs; NFS counts those with Status 1.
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
    // Keeps the highest value, not the number of matches: closed legs with Seq 0 and 2 give 3, and
    // the gap at 1 is not filled.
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
  // Here i is the number of records scanned, which is why it is declared outside the loop.
  LogFormat("NS() LP:%d, TRV:%d, i:%d, fl:%d", LogCount, next, i, flight);
  return next;
}

// Gives -1 for an empty logbook, so check the result before using it as an index.
int LastLogIndex() { return LogCount - 1; }

void ResetLogbookOpsState() {
  CurrentRecord = FlightRecordValues{};
  ClosedRecordIndex = -1;
  ResetLogbookState();
}

}  // namespace vt
