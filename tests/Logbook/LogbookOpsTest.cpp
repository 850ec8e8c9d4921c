// The record builder, the start and end of a flight, the saved leg and the look-ups.
#include <gtest/gtest.h>

#include <string>

#include "Monitor/LogbookWrites.h"
#include "tests/Logbook/LogbookFixture.h"

namespace {

using lbt::Closed;
using lbt::LogbookTest;

class LogbookOps : public LogbookTest {
 protected:
  // The current leg: flight, destination, sequence and a few values.
  static void Leg(int logno, const char* dst, int seq) {
    vt::logrec& r = vt::CurrentRecord.Rec;
    r.Logno = logno;
    LBT_SET(r.DST, dst);
    r.Seq = static_cast<uint16_t>(seq);
    LBT_SET(r.SRC, "KBOS");
    LBT_SET(r.ACType, "B737-800");
    LBT_SET(r.Code, "--");
  }
  static void Add(const vt::logrec& r) {
    if (vt::LogCount < 0) vt::LogCount = 0;
    vt::Logbook[vt::LogCount++] = r;
  }
};

// Which slot the builder takes, as a sequence of steps on one logbook.
TEST_F(LogbookOps, BuilderRevisesTheOpenRecordAndAppendsOtherwise) {
  struct Step {
    const char* what;
    int logno;
    const char* dst;
    int seq;
    int status;
    int slot;   // expected result
    int count;  // LogCount afterwards
  };
  const Step steps[] = {
      {"first record of an empty logbook (count -1 after a failed load)", 100, "KJFK", 0, 0, 0, 1},
      {"the same leg again revises the open record", 100, "KJFK", 0, 0, 0, 1},
      {"closing it revises it too", 100, "KJFK", 0, 1, 0, 1},
      {"a closed record is not revised: the next open one is appended", 100, "KJFK", 0, 0, 1, 2},
      {"another sequence is another record", 100, "KJFK", 1, 0, 2, 3},
      {"another destination is another record", 100, "KLGA", 0, 0, 3, 4},
      {"back to the open leg of sequence 1", 100, "KJFK", 1, 1, 2, 4},
      {"destinations compare case-sensitively", 100, "kjfk", 0, 0, 4, 5},
  };
  ASSERT_EQ(vt::LogCount, -1);
  int payload = 1000;
  for (const Step& s : steps) {
    Leg(s.logno, s.dst, s.seq);
    vt::CurrentRecord.Rec.Payload = ++payload;
    EXPECT_EQ(vt::BuildLogRecord(s.status), s.slot) << s.what;
    EXPECT_EQ(vt::LogCount, s.count) << s.what;
    if (s.slot >= 0) {
      EXPECT_EQ(vt::Logbook[s.slot].Payload, payload) << s.what;
      EXPECT_EQ(vt::Logbook[s.slot].Status, s.status) << s.what;
    }
  }
  EXPECT_EQ(vt::Logbook[0].Status, 1);
  EXPECT_EQ(vt::Logbook[1].Status, 0);
}

TEST_F(LogbookOps, BuilderDerivesItsFields) {
  vt::FlightRecordValues& v = vt::CurrentRecord;
  Leg(200, "EGLL", 1);
  vt::logrec& r = v.Rec;
  r.OutYear = 2024;
  r.GoArounds = 1;
  r.FuelBurn = -4500;
  std::memcpy(r.ACType, "BOEING 787-9 DRM", 16);  // 16 characters and no end: one too many
  LBT_SET(r.ACID, "G-VTAB");
  r.ContractNo = 9;
  r.ContractStage = 2;
  r.ContractSub = 4;
  r.Reserved0[1] = 7;
  r.Reserved41 = 2;
  r.RecVersion[0] = 9;
  r.Stored = 1;
  r.Medical = 77;
  r.ETERev = 99;
  r.Complainer = 99;
  r.IcingLevel = 99;
  r.BlueHits = 4;
  r.InStatA = 12;
  r.InWeight = 151000.0f;
  v.ZuluTimes = 1;
  v.BlockRevisions = 5;
  v.RevisionAllowance[0] = 1;
  v.RevisionAllowance[1] = 1;
  v.MedicalState = 3;
  v.ComplainerValue = 1;
  v.IcingAssessment = 2;
  v.UnderContract = 0;

  ASSERT_EQ(vt::BuildLogRecord(1), 0);
  const vt::logrec& b = vt::Logbook[0];
  EXPECT_EQ(b.OutYear, -2024);
  EXPECT_EQ(b.ETERev, 2);  // 5 revisions - 1 go-around - 1 - 1
  EXPECT_EQ(b.Medical, 2);
  EXPECT_EQ(b.Complainer, 11);
  EXPECT_EQ(b.IcingLevel, 3);
  EXPECT_EQ(b.FuelBurn, 4500);
  EXPECT_STREQ(b.ACType, "BOEING 787-9 DR");
  EXPECT_STREQ(b.ACID, "G-VTAB");
  EXPECT_EQ(b.ContractNo, 0);
  EXPECT_EQ(b.ContractStage, 0);
  EXPECT_EQ(b.ContractSub, 0);
  EXPECT_EQ(b.Reserved0[1], 0);
  EXPECT_EQ(b.Reserved41, 0);
  EXPECT_EQ(b.RecVersion[0], 1);
  EXPECT_EQ(b.RecVersion[1], 8);
  EXPECT_EQ(b.RecVersion[2], 3);
  EXPECT_EQ(b.Stored, 0);  // a new record is not on disk yet
  EXPECT_EQ(b.BlueHits, 4);
  EXPECT_EQ(b.InStatA, 12);
  EXPECT_FLOAT_EQ(b.InWeight, 151000.0f);

  // Fewer revisions than allowances: nothing charged. A contract leg keeps its numbers.
  v.BlockRevisions = 2;
  v.MedicalState = 0;
  v.ZuluTimes = 0;
  v.UnderContract = 1;
  Leg(201, "EGLL", 0);
  r.OutYear = 2024;
  ASSERT_EQ(vt::BuildLogRecord(0), 1);
  const vt::logrec& c = vt::Logbook[1];
  EXPECT_EQ(c.ETERev, 0);
  EXPECT_EQ(c.Medical, 0);
  EXPECT_EQ(c.OutYear, 2024);
  EXPECT_EQ(c.ContractNo, 9);
  EXPECT_EQ(c.ContractStage, 2);
  EXPECT_EQ(c.ContractSub, 4);
}

TEST_F(LogbookOps, RevisingKeepsTheStoredMarkOfTheRecord) {
  Add(Closed(300, 0, "KJFK"));
  vt::Logbook[0].Status = 0;
  vt::Logbook[0].Reserved99 = 5;
  Leg(300, "KJFK", 0);
  ASSERT_EQ(vt::BuildLogRecord(1), 0);
  EXPECT_EQ(vt::Logbook[0].Stored, 1);
  EXPECT_EQ(vt::Logbook[0].Reserved99, 5);
}

TEST_F(LogbookOps, FullLogbookRefusesTheNextRecord) {
  for (int i = 0; i < vt::kLogbookSize; ++i) Add(Closed(i + 1, 0, "KJFK"));
  vt::Logbook[10].Status = 0;  // one open leg
  uint8_t last[vt::kLogrecSize];
  uint8_t now[vt::kLogrecSize];
  vt::EncodeLogrec(vt::Logbook[vt::kLogbookSize - 1], last);

  Leg(5000, "KJFK", 0);
  EXPECT_EQ(vt::BuildLogRecord(0), vt::kLogbookFull);
  EXPECT_EQ(vt::LogCount, vt::kLogbookSize);
  vt::EncodeLogrec(vt::Logbook[vt::kLogbookSize - 1], now);
  EXPECT_EQ(std::memcmp(now, last, sizeof now), 0);
  EXPECT_TRUE(Logged("ERROR: Logbook full (4096 records), flight 5000-0 to KJFK not recorded"));

  // The open leg can still be closed.
  Leg(11, "KJFK", 0);
  EXPECT_EQ(vt::BuildLogRecord(1), 10);
  EXPECT_EQ(vt::Logbook[10].Status, 1);
}

TEST_F(LogbookOps, LookUps) {
  Add(Closed(7, 0, "KJFK"));   // 0
  Add(Closed(7, 2, "KJFK"));   // 1
  Add(Closed(7, 1, "KLGA"));   // 2
  vt::logrec open = Closed(8, 0, "KJFK");
  open.Status = 0;
  Add(open);                   // 3
  vt::logrec other = Closed(7, 0, "KJFK");
  LBT_SET(other.ACType, "A320");
  Add(other);                  // 4
  Leg(0, "", 0);               // current aircraft: B737-800

  EXPECT_EQ(vt::NFS(7, "KJFK"), 3);
  EXPECT_EQ(vt::NFS(7, "KLGA"), 2);
  EXPECT_EQ(vt::NFS(8, "KJFK"), 0);  // only an open leg
  EXPECT_EQ(vt::NFS(9, "KJFK"), 0);
  EXPECT_EQ(vt::NS(7), 3);
  EXPECT_EQ(vt::NS(8), 1);
  EXPECT_EQ(vt::NS(9), 0);

  EXPECT_EQ(vt::LOFS(7, "KJFK", 0), -1);  // closed records are not open
  EXPECT_EQ(vt::LFS(7, "KJFK", 0), 4);    // the newest, in any aircraft
  EXPECT_EQ(vt::LOFS(8, "KJFK", 0), 3);
  EXPECT_EQ(vt::LFS(8, "kjfk", 0), -1);
  EXPECT_EQ(vt::LF(7, 0), 0);             // the last in the current aircraft type
  EXPECT_EQ(vt::LF(7, 5), -1);
  EXPECT_EQ(vt::LastLogIndex(), 4);
  EXPECT_TRUE(Logged("NFS() LP:5, TRV:3, fl:7, ds:KJFK"));
  EXPECT_TRUE(Logged("LOFS(fN:8, dst:KJFK, fS:0) = TRV:3 - LP:5"));
  EXPECT_TRUE(Logged("LF(fN:7, fS:0) = TRV:0 - LP:5"));

  vt::ResetLogbookOpsState();
  EXPECT_EQ(vt::NFS(7, "KJFK"), 0);
  EXPECT_EQ(vt::LOFS(7, "KJFK", 0), -1);
  EXPECT_EQ(vt::LastLogIndex(), -2);
}

TEST_F(LogbookOps, FlightStartAndEndWriteTheLogbookAndItsCopies) {
  Add(Closed(1, 0, "KBOS"));
  Leg(42, "KJFK", 0);
  vt::CurrentRecord.Rec.Payload = 500;

  vt::WriteLogStart("Flight 42 OUT");
  // The START copy holds the logbook before this flight; the logbook holds the open leg.
  EXPECT_EQ(ts::ReadFile(backupFolder_ + "VTA_Flt_42_START.log").size(), 5u + 276);
  ASSERT_EQ(vt::LogCount, 2);
  EXPECT_EQ(vt::Logbook[1].Status, 0);
  EXPECT_EQ(vt::Logbook[1].Stored, 1);
  std::string file = ts::ReadFile(LogbookPath());
  ASSERT_EQ(file.size(), 5u + 2 * 276);
  EXPECT_EQ(file[5 + 276 + 40], 0);  // Status of the open leg on disk
  EXPECT_TRUE(Logged("Flight 42 OUT"));

  vt::CurrentRecord.Rec.Minutes = 65;
  vt::WriteLogEnd("Flight 42 IN");
  ASSERT_EQ(vt::LogCount, 2);
  EXPECT_EQ(vt::Logbook[1].Status, 1);
  EXPECT_EQ(vt::Logbook[1].Minutes, 65);
  file = ts::ReadFile(LogbookPath());
  EXPECT_EQ(file[5 + 276 + 40], 1);
  EXPECT_EQ(ts::ReadFile(backupFolder_ + "VTA_Flt_42_END.log"), file);
  EXPECT_EQ(ts::ReadFile(BackupPath()).size(), 5u + 2 * 276);  // the logbook as written at OUT
  EXPECT_EQ(vt::ClosedRecordIndex, 1);  // the record just written, for the completion page's score
}

// A closed record whose logbook could not be written is not taken as logged.
TEST_F(LogbookOps, ARecordWhoseLogbookIsNotWrittenIsNotTakenAsLogged) {
  Leg(42, "KJFK", 0);
  vt::LogWriteBlocked = 1;
  vt::WriteLogEnd("Flight 42 IN");
  vt::LogWriteBlocked = 0;
  EXPECT_EQ(vt::LogCount, 1);  // built in memory
  EXPECT_EQ(vt::ClosedRecordIndex, -1);
}

TEST_F(LogbookOps, StoreFlightRecordCopiesTheLegAndLeavesTheRest) {
  vt::logrec& v = vt::CurrentRecord.Rec;
  Leg(55, "LFPG", 3);
  v.FlightNo2 = 55;
  v.Status = 0;
  LBT_SET(v.ALT, "LFPO");
  v.Payload = 1234;
  v.OutYear = 2023;
  v.Min = 44;
  v.LogDamage = 8;
  v.FuelBurn = -700;
  v.PenaltyWaivers = 0x400;
  LBT_SET(v.Remarks[2], "RWY");
  v.PilotNo = 9;           // not one of the saved fields
  LBT_SET(v.ACType, "X");  // neither
  vt::CurrentRecord.ZuluTimes = 1;
  vt::SavedFlightRecord.PilotNo = 3;
  LBT_SET(vt::SavedFlightRecord.ACType, "KEEP");

  vt::StoreFlightRecord(0);
  const vt::logrec& s = vt::SavedFlightRecord;
  EXPECT_EQ(s.Logno, 55);
  EXPECT_EQ(s.FlightNo2, 55);
  EXPECT_EQ(s.Seq, 3);
  EXPECT_STREQ(s.DST, "LFPG");
  EXPECT_STREQ(s.ALT, "LFPO");
  EXPECT_EQ(s.Payload, 1234);
  EXPECT_EQ(s.OutYear, -2023);
  EXPECT_EQ(s.Min, 44);
  EXPECT_EQ(s.LogDamage, 8);
  EXPECT_EQ(s.FuelBurn, 700);
  EXPECT_EQ(s.PenaltyWaivers, 0x400u);
  EXPECT_STREQ(s.Remarks[2], "RWY");
  EXPECT_EQ(s.PilotNo, 3);
  EXPECT_STREQ(s.ACType, "KEEP");

  vt::CurrentRecord.Rec.Logno = 99;
  vt::StoreFlightRecord(1);  // there is only slot 0
  EXPECT_EQ(vt::SavedFlightRecord.Logno, 55);
}

}  // namespace
