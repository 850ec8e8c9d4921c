// Carriers as mission airports: the list, the deck check, the airport entry and the contract
// file look-up that falls back to the carrier's file.
#include <string>

#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

class Carriers : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    Write("Valtorine\\Contracts\\carriers.cfg",
          "; code, latitude, longitude, radius in metres\n"
          "cvn70,47.000,-123.000,400\n"
          "\n"
          "x\n"
          "CVN71,47.010,-123.000,2000\n"
          "KBFI,47.530,-122.302,5000\n");
    vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  }
  // The aircraft at a place, on the ground on a surface type.
  static void OnSurface(double lat, double lon, int surface, int onGround = 1) {
    auto& v = missiontest::Variables();
    v["(A:PLANE LATITUDE,degrees)"] = lat;
    v["(A:PLANE LONGITUDE,degrees)"] = lon;
    v["(A:SURFACE TYPE,enum)"] = surface;
    v["(A:SIM ON GROUND,bool)"] = onGround;
  }
};

TEST_F(Carriers, TheListAndItsLimit) {
  EXPECT_EQ(vt::LoadCarriers(), 1);
  ASSERT_EQ(vt::CarrierCount, 3);
  EXPECT_STREQ(vt::CarrierList[0].Code, "CVN70");
  EXPECT_DOUBLE_EQ(vt::CarrierList[0].Latitude, 47.0);
  EXPECT_DOUBLE_EQ(vt::CarrierList[0].Longitude, -123.0);
  EXPECT_DOUBLE_EQ(vt::CarrierList[0].Radius, 400.0);
  // 65 carriers: the 65th line is not read; a line over 255 characters is refused whole.
  std::string bytes = "C" + std::string(300, 'Z') + ",1,2,3\n";
  for (int i = 0; i < 65; i++) bytes += "CV" + std::to_string(i) + ",1.5,2.5,100\n";
  Write("Valtorine\\Contracts\\carriers.cfg", bytes);
  EXPECT_EQ(vt::LoadCarriers(), 255);
  EXPECT_EQ(vt::CarrierCount, 64);
  EXPECT_STREQ(vt::CarrierList[0].Code, "CV0");
  EXPECT_STREQ(vt::CarrierList[63].Code, "CV63");
  EXPECT_TRUE(ts::LogHas("MISSION: " + root_ + "Valtorine\\Contracts\\carriers.cfg line 1: line longer than 255 characters not read"));
  vplat::FileDelete((root_ + "Valtorine\\Contracts\\carriers.cfg").c_str());
  EXPECT_EQ(vt::LoadCarriers(), -1);
}

TEST_F(Carriers, TheDeckCheckTakesTheNearestCarrierWithinItsRadius) {
  struct Case {
    double lat;
    int surface;
    int onGround;
    int result;
    const char* airport;
  } const cases[] = {
      {47.0005, 2, 1, 1, "CVN70"},   // both in range: the nearer
      {47.0090, 20, 1, 1, "CVN71"},  // outside CVN70's 400 m
      {47.0400, 23, 1, 1, "KSEA"},   // no carrier in range: still a deck
      {47.0005, 4, 1, 0, "KSEA"},    // not a deck-like surface
      {47.0005, 2, 0, 0, "KSEA"},    // in the air
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lat);
    vt::ResetCarrierState();
    vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
    OnSurface(c.lat, -123.0, c.surface, c.onGround);
    EXPECT_EQ(vt::CarrierCheck(), c.result);
    EXPECT_STREQ(vt::CurrentAirport.Icao, c.airport);
  }
  // The carrier was added to the airport table once, as "Carrier" "At Sea".
  int index = vt::SearchAirportTable("CVN70");
  ASSERT_GE(index, 0);
  EXPECT_STREQ(vt::AirportTable.Name[index], "Carrier");
  EXPECT_STREQ(vt::AirportTable.Country[index], "At Sea");
  EXPECT_TRUE(MissionLog().empty());
}

TEST_F(Carriers, TheAddedAirportsColumns) {
  int before = vt::AirportTable.Count;
  int i = vt::AddCarrierAirport("CVN72", 10.5, -20.25);
  ASSERT_EQ(i, before);
  EXPECT_EQ(vt::AirportTable.Count, before + 1);
  EXPECT_STREQ(vt::AirportTable.Icao[i], "CVN72");
  EXPECT_STREQ(vt::AirportTable.Name[i], "Carrier");
  EXPECT_STREQ(vt::AirportTable.Country[i], "At Sea");
  EXPECT_STREQ(vt::AirportTable.Scenery[i], "");
  EXPECT_STREQ(vt::AirportTable.Bgl[i], "");
  EXPECT_DOUBLE_EQ(vt::AirportTable.Lat[i], 10.5);
  EXPECT_DOUBLE_EQ(vt::AirportTable.Lon[i], -20.25);
  // The fixed columns: an 8000 ft hard runway with tower and ILS, helicopters, military, no UTC offset.
  EXPECT_EQ(vt::AirportTable.Rwy[i], 8000);
  EXPECT_EQ(vt::AirportTable.Hard[i], 1);
  EXPECT_EQ(vt::AirportTable.Tower[i], 1);
  EXPECT_EQ(vt::AirportTable.Ils[i], 1);
  EXPECT_EQ(vt::AirportTable.HardRwy[i], 8000);
  EXPECT_EQ(vt::AirportTable.Helicopter[i], 1);
  EXPECT_EQ(vt::AirportTable.Utco[i], 999);
  EXPECT_EQ(vt::AirportTable.Ta[i], 18000);
  EXPECT_EQ(vt::AirportTable.Tl[i], 18000);
  EXPECT_EQ(vt::AirportTable.Ground[i], 1);
  EXPECT_EQ(vt::AirportTable.Customs[i], 0);
  EXPECT_EQ(vt::AirportTable.Status[i], 0);
  EXPECT_EQ(vt::SearchAirportTable("CVN72"), i);
  vt::AirportTable.Count = vt::kMaxAirports;
  EXPECT_EQ(vt::AddCarrierAirport("CVN73", 1, 2), -1);
  vt::AirportTable.Count = before + 1;
}

TEST_F(Carriers, OnACarrierDeckTheCarriersFileIsRead) {
  WriteContract("CVN70", "MISSION=9,OFFERED=*,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=DECK LAUNCH\n"
                         "STAGE=1,START=$KSEA,DEST=$KSEA,END=$KSEA,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n");
  Write("Valtorine\\Contracts\\Default.asl", "MISSION=9,OFFERED=*,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=DEFAULT ONE\n");
  OnSurface(47.0005, -123.0, 2);
  char path[vt::kPathSize];
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 2);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\CVN70\\CVN70.asl");
  EXPECT_EQ(vt::OnCarrier, 1);
  EXPECT_STREQ(vt::CurrentAirport.Icao, "CVN70");
  EXPECT_STREQ(vt::ContractSet, "CVN70");
  // A carrier without its own file: the current airport is given back and Default.asl is read.
  vt::ResetCarrierState();
  vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  vt::CurrentAirport.Index = 0;
  OnSurface(47.0090, -123.0, 2);
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 0);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\Default.asl");
  EXPECT_STREQ(vt::CurrentAirport.Icao, "KSEA");
  EXPECT_EQ(vt::CurrentAirport.Index, 0);
  // The administrator's build asks no simulator: straight to the default.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  OnSurface(47.0005, -123.0, 2);
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 0);
}

TEST_F(Carriers, ACodeThatIsAnAirportConflictsAndTheDefaultIsRead) {
  WriteContract("KBFI", "MISSION=9,OFFERED=KBFI,PRIORITY=1,TIMES=1,VOLMIN=0,VOLMAX=4,NAME=NOT THIS ONE\n");
  OnSurface(47.5300, -122.302, 23);
  char path[vt::kPathSize];
  EXPECT_EQ(vt::OpenContractsFile(path, sizeof path, "KSEA"), 0);
  EXPECT_EQ(std::string(path), root_ + "Valtorine\\Contracts\\Default.asl");
  EXPECT_STREQ(vt::CurrentAirport.Icao, "KSEA");
  EXPECT_EQ(LastMissionLog(), "MISSION ERROR: Carrier Code 'KBFI' conflicts with existing airport ICAO");
}

}  // namespace
