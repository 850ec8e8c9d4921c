// The load sheet over the working map's stations: seating, cargo shares, overloads, the small
// adjustment, and the manifest sums.
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

// Fixture for the load sheet: tests set up stations with Station() and manifest lines with Line(),
// run BLS, ALS, CLW or CMW on these globals, then read the pounds given to a station through
// Load().
class LoadSheet : public PayloadWorld {
 protected:
  void SetUp() override {
    PayloadWorld::SetUp();
    vt::WorkingMap.Loaded = 1;
    vt::WorkingMap.StationLinesRead = 1;
  }
  // StationCount grows by one per call whatever the index, so a test passes 0, 1, 2 and so on,
  // each once. Capacity is in pounds: 10 units of 170 make 1700.
  void Station(int index, char cls, int units, int unitWeight) {
    vt::LoadStation& s = vt::WorkingMap.Station[index];
    s.Defined = 1;
    s.Priority = 1;
    s.Class = cls;
    s.Units = units;
    s.UnitWeight = unitWeight;
    s.Capacity = units * unitWeight;
    s.SimIndex = index;
    vt::WorkingMap.StationCount++;
  }
  // Appends to leg 0. The weight is that of the whole line, not of one unit: three passengers of
  // 170 are passed as 510.
  void Line(int count, const char* category, const char* description, int weight, int kind = vt::kLineOther) {
    vt::ManifestLeg& l = vt::ManifestTable.Leg[0];
    vt::ManifestLine& line = l.Line[l.LineCount++];
    line = vt::ManifestLine{};
    line.Count = count;
    vt::scpy(line.Category, vt::kManifestCategorySize, category);
    vt::scpy(line.Description, vt::kManifestDescriptionSize, description);
    line.Weight = weight;
    line.Kind = kind;
    line.ItemType = -1;
  }
  int Load(int index) const { return vt::WorkingMap.Station[index].SheetWeight; }
};

TEST_F(LoadSheet, ThreePassengersSpreadOverFiveStations) {
  for (int i = 0; i < 5; ++i) Station(i, 'Y', 10, 170);
  Station(5, 'G', 10, 300);
  Line(3, "PAX", "Passengers", 510, vt::kLinePassengers);
  Line(1, "Bag", "Baggage", 60);
  Line(2, "Crates", "Commercial Cargo", 400);
  EXPECT_EQ(vt::BLS(0), 1);
  // Fewer passengers than stations: every other station is skipped, none gets more than its seats.
  const int expected[6] = {170, 0, 170, 0, 170, 460};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Load(i), expected[i]) << i;
  EXPECT_EQ(vt::OverLoadWeight, 0);
  // Five stations of 10 x 170 give 8500, the G station 10 x 300 = 3000, and no C station gives 0.
  EXPECT_TRUE(Logged("CLW() initialized - C:0lb P:8500lb G:3000lb."));
  EXPECT_TRUE(Logged("BLS(): Attempting to build a load sheet for leg #0."));
  EXPECT_TRUE(Logged("BLS() LSP:5, MUP:3, LSC:1, MUC:3."));
  EXPECT_TRUE(Logged("BLS() MPC1:0, MPP:510, MPC2:460, MTP:970."));
}

TEST_F(LoadSheet, PassengersAreSharedBySeatsAndTheRestSeatedOneByOne) {
  Station(0, 'F', 8, 170);
  Station(1, 'Y', 30, 170);
  Station(2, 'Y', 30, 170);
  Line(35, "PAX", "Passengers", 35 * 170, vt::kLinePassengers);
  EXPECT_EQ(vt::BLS(0), 1);
  // 35 x 8 / 68 = 4, 35 x 30 / 68 = 15 twice; the last passenger goes to the first free seat.
  EXPECT_EQ(Load(0), 5 * 170);
  // Rounding down seats 4 + 15 + 15 = 34 of 35, and station 0 still has seats free, so stations 1
  // and 2 keep their plain shares.
  EXPECT_EQ(Load(1), 15 * 170);
  EXPECT_EQ(Load(2), 15 * 170);
}

TEST_F(LoadSheet, MorePassengersThanSeatsClearTheSheet) {
  for (int i = 0; i < 5; ++i) Station(i, 'Y', 10, 170);
  Station(5, 'G', 10, 300);
  Line(60, "PAX", "Passengers", 60 * 170, vt::kLinePassengers);
  EXPECT_EQ(vt::BLS(0), -1);
  // The excess is counted in passengers here, 60 against 50 seats, not in pounds.
  EXPECT_EQ(vt::OverLoadWeight, 10);
  // A passenger overload leaves no partial seating behind, unlike the cargo overload in the next
  // test, which keeps its weights.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Load(i), 0) << i;
  EXPECT_TRUE(Logged("BLS() = 1 : OLB=10."));
}

TEST_F(LoadSheet, CargoBeyondTheCargoStations) {
  Station(0, 'G', 10, 300);
  Station(1, 'G', 5, 200);
  Line(50, "Crates", "Commercial Cargo", 5000);
  EXPECT_EQ(vt::BLS(0), -2);
  EXPECT_EQ(Load(0), 3000);
  EXPECT_EQ(Load(1), 1000);
  EXPECT_EQ(vt::OverLoadWeight, 1000);
  EXPECT_TRUE(Logged("BLS() = 2 : OLB=1000."));
  EXPECT_TRUE(Logged("BLS() = 3 : OLB=1000."));
}

TEST_F(LoadSheet, CargoSharesFollowTheStationCapacities) {
  Station(0, 'G', 10, 300);  // 3000
  Station(1, 'G', 10, 100);  // 1000
  Station(2, 'C', 2, 170);   // the crew
  Line(2, "Unit", "Fixed Weight", 340, vt::kLineFixed);
  Line(10, "Crates", "Commercial Cargo", 2001);
  EXPECT_EQ(vt::BLS(0), 1);
  // Station 1 gets 1000 / 4000 x 2001 = 500, so the shares rounded down make 2000; the sum catches
  // a lost pound.
  EXPECT_EQ(Load(0) + Load(1), 2001);
  EXPECT_EQ(Load(0), 1500 + 1);  // 3000 / 4000 x 2001 = 1500, the odd pound by the shares
  EXPECT_EQ(Load(2), 340);
}

TEST_F(LoadSheet, WithoutPassengerStationsTheCargoStationsCarryThePassengers) {
  Station(0, 'G', 10, 300);
  Line(2, "PAX", "Passengers", 340, vt::kLinePassengers);
  Line(1, "Bag", "Baggage", 40);
  EXPECT_EQ(vt::BLS(0), 1);
  EXPECT_EQ(Load(0), 380);
}

TEST_F(LoadSheet, NoDetailedLoading) {
  Station(0, 'G', 10, 300);
  vt::OptionSettings.NODETAILLOAD = 1;
  EXPECT_EQ(vt::BLS(0), -6);
  EXPECT_TRUE(Logged("BLS() = 0 : y=1 n=0 DDL=1."));
  // The option is reset first, so the second -6 comes from the unread station lines alone.
  vt::OptionSettings.NODETAILLOAD = 0;
  vt::WorkingMap.StationLinesRead = 0;
  EXPECT_EQ(vt::BLS(0), -6);
  // Leg 6 is past the last leg, 5, and answers 0 even with the station lines unread, so the range
  // check comes before that one.
  EXPECT_EQ(vt::BLS(6), 0);
  EXPECT_TRUE(Logged("BLS(): Requested to build a load sheet for leg #6."));
  vt::LoadPlanInPlace = 1;
  // StationLinesRead is still 0: a load plan in place makes BLS answer 1 without station data.
  EXPECT_EQ(vt::BLS(0), 1);
  EXPECT_TRUE(Logged("BLS() PF_LOPL in place."));
  EXPECT_EQ(vt::CLW(), 0);
  EXPECT_TRUE(Logged("CLW() bolting"));
}

TEST_F(LoadSheet, AMapWithoutStations) {
  EXPECT_EQ(vt::CLW(), -1);
  EXPECT_TRUE(Logged("CLW() scarpering"));
}

TEST_F(LoadSheet, AdjustmentByASmallDifference) {
  Station(0, 'G', 10, 300);
  Station(1, 'G', 10, 300);
  Station(2, 'G', 10, 300);
  vt::WorkingMap.Station[0].SheetWeight = 500;
  vt::WorkingMap.Station[1].SheetWeight = 1000;
  vt::WorkingMap.Station[2].SheetWeight = 200;
  // The two largest loads, 1000 and 500, can take 1499; a difference of 30 is shared 20 / 10.
  EXPECT_EQ(vt::ALS(0, 30), 0);
  // Shares follow the current loads: 30 x 1000 / 1500 = 20 and 30 x 500 / 1500 = 10.
  EXPECT_EQ(Load(1), 1020);
  EXPECT_EQ(Load(0), 510);
  EXPECT_EQ(Load(2), 200);
  EXPECT_TRUE(LoggedStart("ALS(): Load sheet for leg #0 tweaked - (30) (1   20.0, 0   10.0)."));
  // The limit moved with the first tweak: 1020 + 510 - 1 = 1529, too little for 5000.
  EXPECT_EQ(vt::ALS(0, 5000), 254);
  EXPECT_TRUE(Logged("ALS(): Attempted to tweak a load sheet for leg #0, but UMFM(1529) was less than diff(5000)."));
  EXPECT_EQ(vt::ALS(6, 30), 255);
  vt::LoadPlanInPlace = 1;
  EXPECT_EQ(vt::ALS(0, 30), 0);
  // With a load plan ALS also answers 0, so only the unchanged weight shows that nothing was
  // shifted.
  EXPECT_EQ(Load(1), 1020);
}

TEST_F(LoadSheet, ManifestSums) {
  Line(3, "PAX", "Passengers", 510, vt::kLinePassengers);
  Line(1, "VIP", "VIP Guest", 170, vt::kLinePassengers);
  Line(2, "Unit", "Fixed Weight", 340, vt::kLineFixed);
  Line(4, "Bags", "Baggage", 120);
  Line(3, "Crates", "Commercial Cargo", 900);
  EXPECT_EQ(vt::CMW(0), 510 + 170 + 340 + 120 + 900);
  EXPECT_EQ(vt::ManifestSums.Passengers, 4);
  // Units of the fixed line are left out: 4 bags + 3 crates = 7.
  EXPECT_EQ(vt::ManifestSums.OtherUnits, 7);
  EXPECT_EQ(vt::ManifestSums.PassengerWeight, 680);
  EXPECT_EQ(vt::ManifestSums.CargoWeight, 1020);
  EXPECT_EQ(vt::ManifestSums.FixedWeight, 340);
  // A leg without lines answers the drawn payload.
  vt::PayloadResult.Payload = 4321;
  EXPECT_EQ(vt::CMW(3), 4321);
  EXPECT_TRUE(Logged("CMW() NMI: 4321"));
}

}  // namespace
}  // namespace paytest
