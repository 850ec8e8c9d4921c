// The economics export over a small airline: the CSV against rows written by hand from the format
// and the fares, rows skipped for open flights and Logno 0, the later route deciding, a crash, a
// cargo flight with a negative fuel burn, the reuse of stored figures, the bag weight left as it
// was, the route band's ends, a flight without payload and heavy cargo.
#include <gtest/gtest.h>

#include "Administrator/Shell/AircraftScan.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "tests/Admin/EconomicsFixture.h"

namespace {

using EconomicsExportTest = econtest::EconomicsFixture;
using econtest::Flight;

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
  // Routes but a logbook never read: the airline's table is left alone.
  vt::AirlineConfig.RoutesLoaded = 1;
  vt::ResetLogbookState();
  ts::WriteFile(CsvPath(), "old table\r\n");
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_TRUE(admintest::Logged("EP() not run: the logbook is not loaded."));
  EXPECT_EQ(ts::ReadFile(CsvPath()), "old table\r\n");
}


// The airline's cost line for the type decides the operating cost; a line that ends before its four
// figures is no line, and the flight is priced as a type the airline lists nothing for.
TEST_F(EconomicsExportTest, AnIncompleteAirlineAircraftLineIsNoLine) {
  const std::string file = root_ + "Valtorine\\Airlines\\TST_Aircraft.cfg";
  ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Airlines").c_str()), 0);
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
  auto priced = [&](const char* list) {
    if (list) {
      EXPECT_TRUE(ts::WriteFile(file, list));
    } else {
      vplat::FileDelete(file.c_str());
    }
    vt::ResetLogbookState();
    vt::ResetExtendedLogState();
    vt::logrec r = Flight(1, 0, "KSFO", "KLAX", 2, 17000, 100, 60);
    r.FuelBurn = 4000;
    r.AvgGS = 350;
    Add(r);
    vt::FlightEconomicsRec f;
    vt::ComputeFlightEconomics(0, &f);
    return f;
  };
  // No list: fuel 4000 x 0.5 = 2000 is the operating value; counted with 2 engines x 75 x 3 (above
  // 300 knots) + (17000 - 5000) / 100 = 570 an hour.
  const vt::FlightEconomicsRec none = priced(nullptr);
  EXPECT_DOUBLE_EQ(none.OperatingValue, 2000);
  EXPECT_DOUBLE_EQ(none.FuelCost, 2000);
  // A complete line with fuel included: 2400 an hour, no fuel cost.
  const vt::FlightEconomicsRec listed = priced("AIRCRAFT=B738,Boeing 737-800,2400,1900,0,500\n");
  EXPECT_DOUBLE_EQ(listed.OperatingValue, 2400);
  EXPECT_DOUBLE_EQ(listed.FuelCost, 0);
  // Only lines that end early: exactly the figures of no list at all.
  for (const char* list : {"AIRCRAFT=B738,Boeing 737-800,2400,1900,0\n", "AIRCRAFT=B738,Boeing 737-800,2400\n",
                           "AIRCRAFT=B738\n"}) {
    const vt::FlightEconomicsRec f = priced(list);
    EXPECT_DOUBLE_EQ(f.OperatingValue, none.OperatingValue) << list;
    EXPECT_DOUBLE_EQ(f.FuelCost, none.FuelCost) << list;
    EXPECT_DOUBLE_EQ(f.Profit, none.Profit) << list;
    EXPECT_EQ(f.Cargo, none.Cargo) << list;
  }
  vt::AirlineCode[0] = 0;
}

// A 737 of the airline with its configuration and passenger load map (8 first, 20 business, no
// premium and 120 economy seats), found by its registration in the aircraft database.
class EconomicsAircraftTest : public EconomicsExportTest {
 protected:
  void SetUp() override {
    EconomicsExportTest::SetUp();
    vt::ResetAircraftState();
    vt::ClearAircraftTables();
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Aircraft\\Maps\\PAX").c_str()), 0);
    ts::WriteFile(root_ + "Valtorine\\Aircraft\\B738.cfg",
                  "Type=B738\nCruiseSpeed=450\nClimbSpeed=280\nDescentSpeed=300\nClimbFPM=2000\nCruiseAlt=33000\n"
                  "PAXSeats=148\nAttendants=2\nCopilot=1\nFuelType=Jet\nVolumeClass=Large\nEngines=2\nCruisePPH=5000\n"
                  "ClimbPPH=7000\nDescentPPH=2000\n");
    ts::WriteFile(root_ + "Valtorine\\Aircraft\\Maps\\PAX\\B738.cfg",
                  "Type=B738\nName=Test 737 map\nConfig=Passenger\nPAXSeats=148\nStation=1,1,1400,First\n"
                  "Load=1,F,8,170,FIRST,1\nStation=2,1,3400,Business\nLoad=2,J,20,170,BUSINESS,1\n"
                  "Station=3,1,20400,Economy\nLoad=3,Y,120,170,ECONOMY,1\n");
    vt::ScannedAircraft.Count = 1;
    vt::scpy(vt::ScannedAircraft.Entry[0].ConfigFile, sizeof vt::ScannedAircraft.Entry[0].ConfigFile,
             "C:\\Sim\\SimObjects\\Airplanes\\Test 737\\aircraft.cfg");
    vt::scpy(vt::ScannedAircraft.Entry[0].Type, sizeof vt::ScannedAircraft.Entry[0].Type, "B738");
    vt::scpy(vt::ScannedAircraft.Entry[0].Registrations, sizeof vt::ScannedAircraft.Entry[0].Registrations,
             "N123RG\x01");
  }
  void TearDown() override {
    vt::ClearAircraftTables();
    vt::ResetAircraftState();
    EconomicsExportTest::TearDown();
  }
};

TEST_F(EconomicsAircraftTest, PassengersSplitByTheLoadMapsSeats) {
  Add(Flight(1, 0, "KSFO", "KLAX", 2, 17000, 100, 60));
  vt::FlightEconomicsRec f;
  ASSERT_EQ(vt::ComputeFlightEconomics(0, &f), 2);
  const vt::ExtendedLogRecord& x = vt::ExtendedLog.Record[0];
  // S = 148, D = 1480: F = 1000 x 8 / 1480 = 5, J = 1000 x 20 / 1480 = 13, W = 0, Y = 82.
  EXPECT_EQ((std::vector<int>{x.PaxF, x.PaxJ, x.PaxW, x.PaxY}), (std::vector<int>{5, 13, 0, 82}));
  // The KSFO-KLAX route: 5 x 520 + 13 x 320 + 82 x 120 (no cargo left after the passengers).
  EXPECT_DOUBLE_EQ(f.Revenue, 16600);
  // Captain and copilot at 20 an hour, two attendants at half the copilot's rate, for an hour.
  EXPECT_DOUBLE_EQ(f.CrewCost, 60);
  EXPECT_EQ(x.CrewCode, 201);
}

TEST_F(EconomicsAircraftTest, UnmeasuredFuelIsTheEstimate) {
  vt::logrec r = Flight(1, 0, "KSFO", "KLAX", 2, 17000, 100, 60);
  r.FuelBurn = -4000;
  Add(r);
  Add(Flight(2, 0, "KLAX", "KSFO", 2, 17000, 100, 60));
  vt::FlightEconomicsRec f;
  vt::ComputeFlightEconomics(0, &f);
  EXPECT_GT(f.FuelBurn, 0);
  EXPECT_NE(f.FuelBurn, 4000);
  EXPECT_DOUBLE_EQ(f.FuelCost, f.FuelBurn * 0.5);
  vt::ResetExtendedLogState();
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_NE(ts::ReadFile(CsvPath()).find(",293,60,--,0,4000,"), std::string::npos);  // the logged figure
}

}  // namespace
