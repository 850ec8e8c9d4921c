// The manifest builder: units of item types, VIPs and groups on the passengers line, the leg
// range, flights without passengers, the fallback manifest and the weight corrections.
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

// Fixture for the builder: SetUp loads the item types and leaves a roomy payload without
// passengers; tests change these, add items singly or run BMa, then look at the leg through Leg()
// and Find().
class ManifestBuilder : public PayloadWorld {
 protected:
  void SetUp() override {
    PayloadWorld::SetUp();
    InstallItems();
    ASSERT_EQ(vt::LoadItems(), 1);
    vt::AircraftConfig.VOLUMECLASS = 2;
    vt::AircraftConfig.PAXSEATS = 100;
    vt::FlightType = 2;
    vt::CurrentFlight.Payload = 20000;
    vt::CurrentFlight.Passengers = 0;
  }
  const vt::ManifestLeg& Leg(int leg = 0) const { return vt::ManifestTable.Leg[leg]; }
  // Answers the index of the first line whose description matches in full, or -1. Singular and
  // plural are different texts here, which is why one test looks for both.
  int Find(const char* description, int leg = 0) const {
    for (int i = 0; i < Leg(leg).LineCount; ++i)
      if (std::strcmp(Leg(leg).Line[i].Description, description) == 0) return i;
    return -1;
  }
  int Row(const char* description) const { return vt::FindItemDescription(description); }
};

TEST_F(ManifestBuilder, AVipTakesASeatFromThePassengersAndAGroupNamesThem) {
  vt::CurrentFlight.Passengers = 5;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(vt::AddManifestItem(0, 0), 1);
  EXPECT_EQ(vt::AddManifestItem(0, 0), 0);  // no more units than passengers
  ASSERT_EQ(vt::AddManifestItem(Row("VIP Guest"), 0), 1);
  EXPECT_EQ(vt::AddManifestItem(Row("VIP Guest"), 0), 0);  // one VIP a line
  const vt::ManifestLine& pax = Leg().Line[0];
  EXPECT_EQ(pax.Count, 4);
  EXPECT_EQ(pax.Weight, 4 * 170);
  // The VIP weighs 170 as well and replaces one passenger, so 4 + 1 people still make 850 pounds.
  EXPECT_EQ(vt::ManifestState.Mtp, 5 * 170);
  // The answer 2 tells that the passengers line was renamed rather than a line added; pax refers
  // to that line and shows the new texts.
  EXPECT_EQ(vt::AddManifestItem(Row("Tour Group"), 0), 2);
  EXPECT_EQ(Leg().LineCount, 2);  // the group line itself is not kept
  EXPECT_STREQ(pax.Category, "GROUP");
  EXPECT_STREQ(pax.Description, "Tour Group");
  EXPECT_EQ(vt::ManifestHasGroup(), 1);
  EXPECT_EQ(vt::ManifestFlags(0), vt::kItemLive);  // a VIP or group aboard
  EXPECT_EQ(vt::AddManifestItem(-1, 0), 0);
}

TEST_F(ManifestBuilder, UnitWeightsAreRoundedAndTheLastUnitFitsThePayload) {
  vt::CurrentFlight.Payload = 1000;
  const int cargo = Row("Misc. Items");  // 50-300 lb a unit
  // The call in the condition does the work, hence the empty body; a refused unit ends the loop
  // too.
  while (vt::ManifestState.Mtp < 1000 && vt::AddManifestItem(cargo, 0) == 1) {
  }
  const vt::ManifestLine& line = Leg().Line[0];
  // Unit weights vary, so the number of units is not checked; their sum must land on exactly 1000.
  EXPECT_EQ(vt::ManifestState.Mtp, 1000);
  EXPECT_EQ(line.Weight, 1000);
  EXPECT_EQ(vt::AddManifestItem(cargo, 0), 0);  // nothing left of the payload
}

TEST_F(ManifestBuilder, ALegOutsideTheTableBuildsLegZero) {
  vt::CurrentFlight.Payload = 3000;
  vt::CurrentFlight.Passengers = 4;
  vt::PayloadResult.BaggageWeight = 120;
  vt::BMa(7);
  EXPECT_TRUE(Logged("BMa(7)"));
  // Compared with the field, not with 3000, because a weight correction can lower the payload
  // itself, as SpreadAndReduceCorrectTheWeight shows.
  EXPECT_EQ(vt::CMW(0), vt::CurrentFlight.Payload);
  EXPECT_EQ(vt::ManifestState.Passengers, 4);
  const int bags = Find("Baggage");
  ASSERT_GE(bags, 0);
  EXPECT_EQ(Leg().Line[bags].Weight, 120);
  EXPECT_GE(Find("Passengers"), 0);  // the plural of the passengers line
  EXPECT_TRUE(Logged("Manifest built") || Logged("Manifest created"));
}

TEST_F(ManifestBuilder, AFlightWithoutPassengersHasNoPassengerOrBaggageLine) {
  vt::FlightType = 1;
  vt::CurrentFlight.Payload = 6000;
  vt::BMa(0);
  EXPECT_LT(Find("Passenger"), 0);
  EXPECT_LT(Find("Passengers"), 0);
  EXPECT_LT(Find("Baggage"), 0);
  EXPECT_EQ(vt::CMW(0), 6000);
  EXPECT_EQ(vt::ManifestState.Passengers, 0);
}

TEST_F(ManifestBuilder, WithoutAPassengerRowTheShortManifestIsBuilt) {
  vt::ItemTypeTable.Row[0].Category[0] = 'X';  // no PAX row any more
  vt::CurrentFlight.Payload = 2500;
  EXPECT_EQ(vt::BMa(0), 1);
  EXPECT_TRUE(Logged("BMa() encountered condition 5"));
  EXPECT_TRUE(LoggedStart("MakeSM() "));
  EXPECT_EQ(vt::CMW(0), 2500);
}

TEST_F(ManifestBuilder, TheShortManifestOfAGroupAlwaysCarriesItsEquipment) {
  // The equipment must not depend on the random draw, so twelve seeds are tried.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // Without the reset the five passengers of the previous round would still count and
    // AddManifestItem(0, 0) would answer 0.
    vt::ResetManifestState();
    vplat::SeedRand(seed);
    vt::CurrentFlight.Passengers = 5;
    vt::CurrentFlight.Payload = 20000;
    for (int i = 0; i < 5; ++i) ASSERT_EQ(vt::AddManifestItem(0, 0), 1);
    ASSERT_EQ(vt::AddManifestItem(Row("Tour Group"), 0), 2);
    EXPECT_EQ(vt::MakeSM(0), 1);
    EXPECT_GE(Find("Group Equipment"), 0) << seed;
  }
}

TEST_F(ManifestBuilder, FixedStationsPutTheirWeightOnTheManifest) {
  vt::WorkingMap.Loaded = 1;
  vt::LoadStation& crew = vt::WorkingMap.Station[0];
  crew.Defined = 1;
  // A defined class C station is what BMa turns into the fixed line: 3 x 180 = 540 pounds.
  crew.Class = 'C';
  crew.Units = 3;
  crew.UnitWeight = 180;
  vt::CurrentFlight.Payload = 4000;
  vt::FlightType = 1;
  vt::BMa(0);
  const int fixed = Find("Fixed Weight");
  ASSERT_GE(fixed, 0);
  EXPECT_EQ(Leg().Line[fixed].Count, 3);
  EXPECT_EQ(Leg().Line[fixed].Weight, 540);
  EXPECT_EQ(Leg().Line[fixed].Kind, vt::kLineFixed);
  EXPECT_TRUE(Logged("BMa() CLM() accounted for: 540."));
  // The fixed weight lies inside the payload, so the other lines make up 4000 - 540 = 3460. This
  // call also fills ManifestSums, read next.
  EXPECT_EQ(vt::CMW(0), 4000);
  EXPECT_EQ(vt::ManifestSums.FixedWeight, 540);
}

TEST_F(ManifestBuilder, SpreadAndReduceCorrectTheWeight) {
  vt::CurrentFlight.Passengers = 2;
  vt::PayloadResult.BagAllowance = 30;
  vt::ManifestLeg& l = vt::ManifestTable.Leg[0];
  l.LineCount = 3;
  l.Line[0] = {2, "PAX", "Passengers", 340, 0, vt::kLinePassengers, 0};
  l.Line[1] = {1, "Bag", "Baggage", 40, 0, vt::kLineOther, 1};
  l.Line[2] = {2, "Crates", "Commercial Cargo", 400, 0, vt::kLineOther, 5};
  // Lines written straight into the table bypass the running total, so it is set here: 340 + 40 +
  // 400 = 780, which leaves 720 to reach 1500.
  vt::ManifestState.Mtp = 780;
  vt::CurrentFlight.Payload = 1500;
  // The bags first up to 2 x 30, then units of the cargo line's average (200) and the rest.
  EXPECT_EQ(vt::SpreadCargoWeight(720, 1500, 20, 0), 0);
  EXPECT_EQ(l.Line[1].Weight, 60);
  // 720 less 20 for the bags leaves 700: three units of 200 and a rest of 100.
  EXPECT_EQ(l.Line[2].Weight, 400 + 700);
  EXPECT_EQ(vt::ManifestState.Mtp, 1500);
  EXPECT_EQ(l.Line[0].Weight, 340);  // passengers are never spread on
  // A surplus comes off the one line that can take it.
  EXPECT_EQ(vt::ReduceManifest(0, 0, 300, vt::kLineOther, 0), 1);
  EXPECT_EQ(l.Line[2].Weight, 800);
  EXPECT_EQ(l.Line[1].Weight, 60);
  EXPECT_TRUE(Logged("Manifest line 2 simply reduced to 800 lbs for type '0'."));
  // Weight that no line can take is taken off the payload.
  l.LineCount = 1;
  vt::ManifestState.Mtp = 340;
  vt::CurrentFlight.Payload = 500;
  EXPECT_EQ(vt::SpreadCargoWeight(160, 500, 20, 0), 160);
  // With only passengers left nothing can be spread; all 160 come back, and 500 - 160 = 340
  // matches the total.
  EXPECT_EQ(vt::CurrentFlight.Payload, 340);
}

TEST_F(ManifestBuilder, TotalsAddThePluralSuffixes) {
  vt::ManifestLeg& l = vt::ManifestTable.Leg[0];
  l.LineCount = 4;
  l.Line[0] = {3, "PAX", "Passenger", 510, 0, vt::kLinePassengers, 0};
  l.Line[1] = {1, "Bag", "Baggage", 60, 0, vt::kLineOther, 1};
  l.Line[2] = {4, "Box", "Fragile Goods", 400, 2, vt::kLineOther, Row("Fragile Goods")};
  l.Line[3] = {1, "Crate", "Live Animals", 80, 4, vt::kLineOther, Row("Live Animals")};
  // More than one unit earns the suffix: on the description of the passengers line, on the
  // category of the box line. The single crate keeps its name.
  vt::ManifestTotals(0);
  EXPECT_STREQ(l.Line[0].Description, "Passengers");
  EXPECT_STREQ(l.Line[2].Category, "Boxes");
  EXPECT_STREQ(l.Line[3].Category, "Crate");
  EXPECT_EQ(vt::ManifestState.Passengers, 3);
  EXPECT_EQ(vt::ManifestState.BaggageWeight, 60);
  // Baggage is kept apart here, so cargo is 400 + 80; CMW in contrast counts bags into
  // CargoWeight.
  EXPECT_EQ(vt::ManifestState.CargoWeight, 480);
  EXPECT_EQ(vt::ManifestFlags(0), 6);
}

}  // namespace
}  // namespace paytest
