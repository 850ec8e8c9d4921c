// The economics export over a small airline: the CSV against rows written by hand from the format
// and the fares (the score and goodwill columns come from the flight score, the economics are
// worked out here), rows skipped for open flights and Logno 0, the later route deciding, a crash,
// a cargo flight with a negative fuel burn, the reuse of stored figures, the mismatch and open-failure
// answers that abandon the export, and the bag weight left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Cabin/PayloadDraw.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/FlightScore.h"
#include "Monitor/PilotTotals.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"

namespace {

vt::logrec Flight(int logno, int seq, const char* from, const char* to, int type, int payload, int pax, int minutes) {
  vt::logrec r{};
  r.Logno = logno;
  r.Seq = static_cast<uint16_t>(seq);
  r.Status = 1;
  r.PilotNo = 7;
  vt::scpy(r.ACType, sizeof r.ACType, "B738");
  vt::scpy(r.ACID, sizeof r.ACID, "N123RG");
  r.Type = static_cast<uint16_t>(type);
  r.EngineCount = 2;
  vt::scpy(r.SRC, sizeof r.SRC, from);
  vt::scpy(r.DST, sizeof r.DST, to);
  vt::scpy(r.Code, sizeof r.Code, "--");
  r.Payload = payload;
  r.PAX = static_cast<uint16_t>(pax);
  r.Minutes = minutes;
  r.ETE = minutes;
  r.OutYear = 2024;
  r.LocalOutYear = 2024;
  r.OutDay = r.LocalOutDay = 155;
  r.OutHour = r.LocalOutHour = 8;
  r.LogOutMin = r.LocalOutMin = 5;
  return r;
}

vt::TicketEntry Route(const char* from, const char* to, int low, int high, std::vector<double> fares) {
  vt::TicketEntry t{};
  vt::scpy(t.Origin, sizeof t.Origin, from);
  vt::scpy(t.Destination, sizeof t.Destination, to);
  t.LowerNm = low;
  t.UpperNm = high;
  for (size_t i = 0; i < fares.size() && i < 8; ++i) t.Fare[i] = fares[i];
  return t;
}

class EconomicsExportTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vdrive::ResetDialogs();
    vt::ResetExtendedLogState();
    vt::ResetEconomicsExportState();
    vt::ResetLogbookState();
    vt::ResetAirportState();
    vt::ResetPilotTotalsState();
    vt::PayloadResult = vt::PayloadResultRec{};
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::scpy(vt::SimRoot, sizeof vt::SimRoot, root_.c_str());
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "TST");
    vt::ProfileSettings.CurrentPilot = 7;
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str()), 0);
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str()), 0);
    ASSERT_TRUE(ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\"));
    // Any pair up to 5000 NM, then a later line for KSFO-KLAX alone: economy, business, first, the
    // cargo rates (general, bits 1, 2, 4) and premium economy.
    vt::AirlineConfig.RouteFares[0] = Route("*", "*", 0, 5000, {100, 300, 500, 0.5, 1.0, 0.75, 2.0, 200});
    vt::AirlineConfig.RouteFares[1] = Route("KSFO", "KLAX", 293, 293, {120, 320, 520, 0.6, 1.1, 0.85, 2.1, 220});
    vt::AirlineConfig.RouteCount = 2;
    vt::AirlineConfig.RoutesLoaded = 1;
    vt::AirlineConfig.JetAPrice = 0.5;
    vt::AirlineConfig.AvgasPrice = 0.8;
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetExtendedLogState();
    vt::ResetEconomicsExportState();
    vt::ResetLogbookState();
    vt::ResetAirportState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    AdminFixture::TearDown();
  }
  std::string CsvPath() { return root_ + "Valtorine\\Data\\TST_Flights.csv"; }
  void Add(const vt::logrec& r) {
    if (vt::LogCount < 0) vt::LogCount = 0;
    vt::Logbook[vt::LogCount++] = r;
  }
  // The score columns of record index as the pilot totals give them: Rep, flight score, average score.
  struct Career {
    int Rep, Score, Average;
  };
  static Career CareerAt(int index) {
    vt::ComputePilotTotals(index);
    return {vt::PaxGoodwill, vt::PilotTotals.LastScore, vt::PilotTotals.AverageScore};
  }
  static std::string Fill(std::string row, const Career& c, int rep) {
    auto put = [&](const std::string& mark, int v) { row.replace(row.find(mark), mark.size(), std::to_string(v)); };
    put("<REP>", rep);
    put("<SCORE>", c.Score);
    put("<AVG>", c.Average);
    return row;
  }
  // The fixture airline's flights: a passenger flight, an open flight, a record without a number, a
  // cargo flight logged in zulu with a negative fuel burn, and a crash.
  void FixtureFlights() {
    vt::logrec pax = Flight(101, 0, "KSFO", "KLAX", 2, 20000, 100, 90);
    vt::scpy(pax.ACID, sizeof pax.ACID, "N1\"RG");
    pax.FuelBurn = 6000;
    pax.AvgGS = 350;
    Add(pax);
    vt::logrec open = Flight(102, 0, "KLAX", "KSFO", 2, 20000, 100, 0);
    open.Status = 0;
    Add(open);
    vt::logrec unnumbered = Flight(0, 0, "KLAX", "KSFO", 2, 20000, 100, 60);
    unnumbered.PilotNo = 8;
    Add(unnumbered);
    vt::logrec cargo = Flight(103, 1, "KLAX", "KSFO", 1, 12000, 0, 80);
    cargo.OutYear = -2024;
    cargo.OutDay = 156;
    cargo.OutHour = 15;
    cargo.LogOutMin = 30;
    cargo.Special = 2;
    cargo.FuelBurn = -4000;
    cargo.AvgGS = 250;
    Add(cargo);
    vt::logrec crash = Flight(104, 0, "KSFO", "KOAK", 2, 5000, 10, 30);
    crash.LocalOutDay = 156;
    crash.LocalOutHour = 10;
    crash.LocalOutMin = 0;
    vt::scpy(crash.Code, sizeof crash.Code, "XX");
    crash.FuelBurn = 1000;
    crash.AvgGS = 150;
    Add(crash);
  }
  // The table the fixture flights give, worked out by hand (see each row's comment).
  std::string ExpectedCsv() {
    const Career c0 = CareerAt(0), c3 = CareerAt(3), c4 = CareerAt(4);
    // 293 NM, last route decides: 100 x 120 + cargo (20000 - 100 x 170) x 0.6 = 13800; crew 20/60 x 90
    // = 30; 2 engines x 75 x 3 (above 300 kt) + 15000/100 = 600 an hour, 900 for 90 minutes; fuel
    // 6000 x 0.5 = 3000; profit 13800 - 30 - 900 - 3000 = 9870. Pay 90 x 33 + 50 = 3020 cents.
    const std::string r0 = Fill(
        "101,0,2024-6-3,08:05,L,7,\"B738\",\"N1\"\"RG\",PAX,KSFO,KLAX,3000,100,0 0 0 100,0,293,90,--,0,6000,<REP>,"
        "30.20,30.00,1,<SCORE>,<AVG>,13800.00,30.00,3000.00,9870.00,9870.00\r\n",
        c0, c0.Rep);
    // The general route only (KLAX-KSFO); Special bit 2: 12000 x 0.75 = 9000; no aircraft file, so the
    // logged 4000 lb are used as burnt: 2000; 2 x 75 x 2 (above 200 kt) + 70 = 370 an hour, 493.33;
    // crew 26.67; profit 9000 - 2000 - 493.33 - 26.67 = 6480. Pay 80 x 33 + 50 = 2690 cents.
    const std::string r3 = Fill(
        "103,1,2024-6-4,15:30,Z,7,\"B738\",\"N123RG\",Cargo,KLAX,KSFO,12000,0,0 0 0 0,2,293,80,--,0,4000,<REP>,"
        "26.90,57.00,2,<SCORE>,<AVG>,9000.00,26.67,2000.00,6480.00,16350.00\r\n",
        c3, c3.Rep);
    // Crash to KOAK (9 NM): revenue 0; fuel 500, operating 150/60 x 30 = 75, crew 10, all x 3 (size class
    // 0 + 3) = 1755; Rep 10 below the row before; no pay.
    const std::string r4 = Fill(
        "104,0,2024-6-4,10:00,L,7,\"B738\",\"N123RG\",PAX,KSFO,KOAK,3300,10,0 0 0 10,0,9,30,XX,0,1000,<REP>,"
        "0.00,57.00,3,<SCORE>,<AVG>,0.00,10.00,500.00,-1755.00,14595.00\r\n",
        c4, c3.Rep - 10);
    return "Flight,Seq,Out Date,Out TimeZ,TZ,Pilot #,ACType,ACID,Type,FROM,TO,Cargo,PAX,PAX_F_J_W_Y,Special,"
           "Distance,Minutes,Code,Damage,Fuel Burn,Rep,Pay,Total Pay,Hours Flown,Flight Score,Average Score,Revenue,"
           "Crew Cost,Operating Cost,Flight Profit,Airline Bottom Line\r\n" +
           r0 + r3 + r4;
  }
};

TEST_F(EconomicsExportTest, WritesTheAirlinesTable) {
  FixtureFlights();
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_EQ(ts::ReadFile(CsvPath()), ExpectedCsv());
  EXPECT_EQ(vt::EconomicsExport.ExportBusy, 0);
  EXPECT_TRUE(admintest::Logged("EP() starts"));
  EXPECT_TRUE(admintest::Logged("EP() ends"));
  // The extended log holds the computed records below the newest one (its count was raised to 4).
  ASSERT_EQ(vt::ExtendedLog.Count, 4);
  ASSERT_EQ(vt::LoadLogExtended(), 0);
  EXPECT_EQ(vt::ExtendedLog.Count, 2);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Logno, 101);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Profit, 987000);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Pay, 3020);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Reserved18, 0xFFFF);
  EXPECT_EQ(vt::ExtendedLog.Record[1].Logno, 103);
  EXPECT_EQ(vt::ExtendedLog.Record[1].Cargo, 12000);
}

TEST_F(EconomicsExportTest, StoredFiguresGiveTheSameTableAsAFullComputation) {
  FixtureFlights();
  // Stored records at the logbook's indexes, as a first export and a later read leave them.
  vt::EP(vt::kEconomicsAllStored);
  const std::string first = ts::ReadFile(CsvPath());
  vt::EP(vt::kEconomicsAllStored);  // reuses the stored records
  EXPECT_EQ(ts::ReadFile(CsvPath()), first);
  vt::EP(0);  // computes every record
  EXPECT_EQ(ts::ReadFile(CsvPath()), first);
  EXPECT_EQ(first, ExpectedCsv());
}

TEST_F(EconomicsExportTest, MismatchAnsweredNoAbandonsTheExport) {
  FixtureFlights();
  ts::WriteFile(CsvPath(), "old table\r\n");
  std::string bytes(6 * vt::kExtendedRecordSize, '\0');  // six records for a logbook of five
  ts::WriteFile(root_ + "Valtorine\\Data\\TST_7.log", bytes);
  vdrive::AnswerBox(vplat::kIdNo);
  vt::EP(vt::kEconomicsAllStored);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Log Mismatch");
  EXPECT_EQ(vdrive::Boxes()[0].Text.find("Exit"), std::string::npos);
  EXPECT_EQ(ts::ReadFile(CsvPath()), "old table\r\n");
  EXPECT_EQ(vt::EconomicsExport.ExportBusy, 0);
  EXPECT_EQ(vt::EconomicsExport.RowsWritten, 0);
  EXPECT_TRUE(admintest::Logged("Extended Log has 6 records, Airline Log has 5 records. Export cancelled."));

  // Yes rebuilds the extended log and exports.
  vdrive::AnswerBox(vplat::kIdYes);
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_TRUE(admintest::Logged("Extended Log has 6 records, Airline Log has 5 records. Rebuilding Extended Log."));
  EXPECT_EQ(ts::ReadFile(CsvPath()), ExpectedCsv());
}

TEST_F(EconomicsExportTest, UnwritableTableAsksAndCancelKeepsRunning) {
  FixtureFlights();
  ASSERT_EQ(vplat::FolderCreate((CsvPath() + ".tmp").c_str()), 0);
  vdrive::AnswerBox(vplat::kIdTryAgain);
  vdrive::AnswerBox(vplat::kIdCancel);
  vt::EP(vt::kEconomicsAllStored);
  ASSERT_EQ(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Economic File Write Fail");
  EXPECT_EQ(vdrive::Boxes()[0].Text.find("Exit"), std::string::npos);
  EXPECT_TRUE(admintest::Logged("ERROR: Profit file write fail (" + CsvPath() + ")"));
  EXPECT_TRUE(admintest::Logged("EP() cancelled: the profit file was not written."));
  EXPECT_EQ(vt::EconomicsExport.ExportBusy, 0);
  EXPECT_FALSE(vplat::FileExists(CsvPath().c_str()));
}

TEST_F(EconomicsExportTest, CargoFromTheBagAllowanceLeavesTheSharedSetting) {
  struct Case {
    int Pax, Payload, Setting, Cargo;
  };
  const Case cases[] = {
      {4, 100, 30, 40},       // fewer than 5: 10 lb each
      {100, 10000, 30, 4000}, // 90 to 149: 40 lb each
      {200, 20000, 25, 5000}, // 150 to 499: the allowance in force
      {500, 50000, 30, 7500}, // above 499: 15 lb each
      {0, 100, 30, 100},      // no passengers: the payload is cargo
  };
  for (const Case& c : cases) {
    vt::ResetLogbookState();
    vt::ResetExtendedLogState();
    Add(Flight(1, 0, "KSFO", "KLAX", 2, c.Payload, c.Pax, 60));
    vt::PayloadResult.BagAllowance = c.Setting;
    vt::FlightEconomicsRec f;
    EXPECT_EQ(vt::ComputeFlightEconomics(0, &f), 2);
    EXPECT_EQ(f.Cargo, c.Cargo) << c.Pax;
    EXPECT_EQ(vt::PayloadResult.BagAllowance, c.Setting) << c.Pax;
  }
}

TEST_F(EconomicsExportTest, RouteBandEndsAndPayloadZero) {
  struct Case {
    int Low, High;
    double Revenue;  // 10 economy passengers, no cargo
  };
  const Case cases[] = {{293, 400, 1200}, {100, 293, 1200}, {294, 400, 1000}, {0, 292, 1000}};
  for (const Case& c : cases) {
    vt::ResetLogbookState();
    vt::ResetExtendedLogState();
    vt::AirlineConfig.RouteFares[1].LowerNm = c.Low;
    vt::AirlineConfig.RouteFares[1].UpperNm = c.High;
    Add(Flight(1, 0, "KSFO", "KLAX", 2, 1700, 10, 60));
    vt::FlightEconomicsRec f;
    vt::ComputeFlightEconomics(0, &f);
    EXPECT_EQ(f.Distance, 293);
    EXPECT_DOUBLE_EQ(f.Revenue, c.Revenue) << c.Low << ".." << c.High;
  }
  // No payload: the distance is still computed, the revenue parts stay 0.
  vt::ResetLogbookState();
  vt::ResetExtendedLogState();
  Add(Flight(1, 0, "KSFO", "KLAX", 2, 0, 10, 60));
  vt::FlightEconomicsRec f;
  vt::ComputeFlightEconomics(0, &f);
  EXPECT_EQ(f.Distance, 293);
  EXPECT_EQ(f.Revenue, 0);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Distance, 293);
}

TEST_F(EconomicsExportTest, HeavyCargoSaturatesAndIsComputedAgain) {
  Add(Flight(1, 0, "KSFO", "KLAX", 1, 80000, 0, 60));
  Add(Flight(2, 0, "KLAX", "KSFO", 1, 1000, 0, 60));
  vt::EP(vt::kEconomicsAllStored);
  const std::string first = ts::ReadFile(CsvPath());
  EXPECT_NE(first.find(",KSFO,KLAX,80000,0,"), std::string::npos);
  ASSERT_EQ(vt::LoadLogExtended(), 0);
  EXPECT_EQ(vt::ExtendedLog.Record[0].Cargo, 65535);
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_EQ(ts::ReadFile(CsvPath()), first);  // the stored 65535 was not taken as the cargo
}

TEST_F(EconomicsExportTest, NothingWithoutRoutes) {
  FixtureFlights();
  vt::AirlineConfig.RoutesLoaded = 0;
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_TRUE(admintest::Logged("EP() not needed."));
  EXPECT_FALSE(vplat::FileExists(CsvPath().c_str()));
}

}  // namespace
