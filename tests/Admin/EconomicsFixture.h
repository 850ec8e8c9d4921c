// The economics tests' small airline: two routes, fuel prices, the airport fixtures, and the flights
// whose table is worked out by hand in ExpectedCsv (the score and goodwill columns come from the
// flight score; the economics are worked out in the comments).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Cabin/PayloadDraw.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"

namespace econtest {


inline vt::logrec Flight(int logno, int seq, const char* from, const char* to, int type, int payload, int pax, int minutes) {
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

inline vt::TicketEntry Route(const char* from, const char* to, int low, int high, std::vector<double> fares) {
  vt::TicketEntry t{};
  vt::scpy(t.Origin, sizeof t.Origin, from);
  vt::scpy(t.Destination, sizeof t.Destination, to);
  t.LowerNm = low;
  t.UpperNm = high;
  for (size_t i = 0; i < fares.size() && i < 8; ++i) t.Fare[i] = fares[i];
  return t;
}

class EconomicsFixture : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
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


}  // namespace econtest
