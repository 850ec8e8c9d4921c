// Load maps: the six-candidate search, the reader's edge lines, the map choice and the checks
// against the simulator's stations and tanks.
#include "Foundation/Units.h"
#include "Monitor/MonitorState.h"
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

class LoadMaps : public PayloadWorld {
 protected:
  void InstallMapTree() { ASSERT_TRUE(ts::CopyFixtureTree("payload/maps", root_.substr(0, root_.size() - 1))); }
  // Reads a map given as text (written as Maps\T1.cfg) in the gauge build or the administrator's.
  void ReadMap(const std::string& text, bool administrator = false) {
    MapFile("T1.cfg", text);
    if (administrator) vt::SetDeliverable(vt::Deliverable::Administrator);
    ASSERT_EQ(vt::LoadMapping("T1", "", "", 0, 0), 1);
    vt::SetDeliverable(vt::Deliverable::Vcdub);
  }
};

TEST_F(LoadMaps, SearchTriesTheSixCandidatesInOrder) {
  InstallMapTree();
  vt::FlightType = 1;  // cargo: the Cargo folder first
  const std::vector<std::pair<std::string, std::string>> order = {
      {"Cargo\\B738_N1.cfg", "cargo folder with registration"}, {"Cargo\\B738.cfg", "cargo folder with type"},
      {"Combi\\B738_N1.cfg", "combi folder with registration"}, {"Combi\\B738.cfg", "combi folder with type"},
      {"B738_N1.cfg", "maps folder with registration"},         {"B738.cfg", "maps folder with type"}};
  for (const auto& [file, name] : order) {
    EXPECT_EQ(vt::LoadMapping("B738", "", "N1", 0, 1), 1) << file;
    ASSERT_EQ(vt::LoadMapping("B738", "", "N1", 0, 0), 1) << file;
    EXPECT_EQ(std::string(vt::LoadMap.NAME), name);
    EXPECT_EQ(std::string(vt::LoadMap.Path), maps_ + file);
    EXPECT_EQ(std::string(vt::LoadMap.ShortName), file);
    ASSERT_EQ(vplat::FileDelete((maps_ + file).c_str()), 0);
  }
  // None left for a cargo flight (the PAX folder is not searched then): the map is reset.
  EXPECT_EQ(vt::LoadMapping("B738", "", "N1", 0, 1), 0);
  EXPECT_EQ(vt::LoadMapping("B738", "", "N1", 0, 0), -1);
  EXPECT_STREQ(vt::LoadMap.NAME, "");
  // A passenger flight looks into the PAX folder.
  vt::FlightType = 2;
  ASSERT_EQ(vt::LoadMapping("B738", "", "N1", 0, 0), 1);
  EXPECT_STREQ(vt::LoadMap.NAME, "passenger folder with type");
}

TEST_F(LoadMaps, CandidatePathsWithoutARegistration) {
  char paths[6][261];
  ASSERT_EQ(vt::LoadMapCandidates("B738", "", 2, paths), 3);
  EXPECT_EQ(std::string(paths[0]), maps_ + "PAX\\B738.cfg");
  EXPECT_EQ(std::string(paths[1]), maps_ + "Combi\\B738.cfg");
  EXPECT_EQ(std::string(paths[2]), maps_ + "B738.cfg");
}

TEST_F(LoadMaps, ANameFromTheSimulatorNeverLeavesTheMapsFolder) {
  MapFile("Cargo\\B738.cfg", "Type=B738\r\nName=inside\r\n");
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Aircraft\\secret.cfg", "Name=outside\r\n"));
  EXPECT_EQ(vt::LoadMapping("..\\secret", "", "", 0, 1), 0);
  EXPECT_EQ(vt::LoadMapping("B738", "", "..\\..\\secret", 0, 0), -1);
  // Separators in a registration become '_' and the name stays in its folder.
  MapFile("Cargo\\B738_N_1.cfg", "Type=B738\r\nName=sanitised\r\n");
  ASSERT_EQ(vt::LoadMapping("B738", "", "N/1", 0, 0), 1);
  EXPECT_STREQ(vt::LoadMap.NAME, "sanitised");
}

TEST_F(LoadMaps, EdgeLinesOfTheReader) {
  ReadMap(
      "; a hand-made map\r\n"
      "Type=t1\r\nName=Edge Map\r\nReg=N1x\r\n"
      "AC_Stations=6\r\n"
      "Station=400,1,500\r\n"          // beyond the 320 stations: ignored
      "Load=3,G,1,500,HOLD,2\r\n"      // station 3 is not defined yet: ignored
      "Station=1,1,3000,Fwd Hold\r\n"
      "Load=1,G,10,300,FWD\r\n"
      "Station=-2,2,5100,Cabin\r\n"    // the number is taken absolute
      "Load=2,YF,30,170,ECONOMY\r\n"   // description cut to 7 characters
      "Station=3,3,2000\r\n"
      "NoLoad=-3\r\nSimLoad=5\r\nPAXSeats=900\r\nJumpseats=121\r\n"
      "Tank=LeftMain,1\r\nTank=RightMain,1\r\nTank=Center,-2\r\nTank=Nonsense,3\r\n"
      "Pounds_Per_PAX=130\r\n"
      "Exit_Speed_Seconds=45\r\nMax_Payload=12000000\r\nUnknownKey=7\r\n");
  const vt::LoadMapRec& m = vt::LoadMap;
  EXPECT_STREQ(m.TYPE, "T1");
  EXPECT_STREQ(m.NAME, "Edge Map");
  EXPECT_STREQ(m.REG, "N1x");
  EXPECT_EQ(m.StationCount, 3);
  EXPECT_EQ(m.Precision, 3);  // every LOAD line counts, the ignored one too
  EXPECT_EQ(m.Station[0].Defined, 1);
  EXPECT_STREQ(m.Station[0].Name, "Fwd Hold");
  EXPECT_EQ(m.Station[0].Class, 'G');
  EXPECT_EQ(m.Station[0].Units, 10);
  EXPECT_EQ(m.Station[1].Capacity, 5100);
  EXPECT_STREQ(m.Station[1].Description, "ECONOMY");
  EXPECT_EQ(m.SeatsY, 30);
  EXPECT_EQ(m.SeatsF, 30);
  EXPECT_EQ(m.Station[2].Defined, 1);
  EXPECT_EQ(m.Station[2].Class, 0);  // its LOAD line came too early
  EXPECT_EQ(m.Station[2].Units, 0);
  // The load sheet's total of the stations with loads: 10 x 300 + 30 x 170.
  EXPECT_EQ(m.ReportedPayload, 3000 + 5100);
  EXPECT_EQ(vt::AircraftConfig.MAXPAYLOAD, 8100);
  EXPECT_EQ(m.NOLOAD, 0);
  EXPECT_EQ(m.SIMLOAD, 1);
  EXPECT_EQ(m.PAXSEATS, 800);
  EXPECT_EQ(m.JUMPSEATS, 120);
  EXPECT_EQ(m.TankCount, 4);
  EXPECT_EQ(m.TankMapped[0], 1);
  EXPECT_EQ(m.TankPriority[0], 2);
  EXPECT_EQ(m.TankMapped[3], 1);
  EXPECT_EQ(m.TankMapped[6], 1);
  EXPECT_EQ(m.TankMapped[1], 0);
  EXPECT_EQ(m.POUNDS_PER_PAX, 170);
  EXPECT_EQ(m.EXIT_SPEED_SECONDS, 30);
  EXPECT_EQ(m.MAX_PAYLOAD, 9999999);
  EXPECT_TRUE(Logged("Loading Map: " + maps_ + "T1.cfg"));
  EXPECT_TRUE(Logged("; a hand-made map"));
  EXPECT_TRUE(Logged("STATIONS: 3"));
  EXPECT_TRUE(Logged("PRECISION: 3"));
  EXPECT_TRUE(Logged("TANKS: 4"));
  EXPECT_TRUE(Logged("Chart Fuel Mapping: CENTER1 LEFTMAIN RIGHTMAIN 10010010000"));
  EXPECT_TRUE(Logged("REPORTED PAYLOAD: 8100"));
}

// The smallest int in a field whose sign the reader drops reads as the largest value, never as a
// negative count, capacity, weight or priority.
TEST_F(LoadMaps, TheSmallestIntReadsAsTheLargest) {
  ReadMap(
      "Type=t2\r\nAC_Stations=4\r\n"
      "Station=1,-2147483648,-2147483648,Hold\r\n"
      "Load=-2147483648,G,1,1,X\r\n"  // station -2147483648: beyond every station, ignored
      "Load=1,G,-2147483648,-2147483648,HOLD,-2147483648\r\n"
      "Tank=Center,-2147483648\r\n");
  const vt::LoadStation& s = vt::LoadMap.Station[0];
  EXPECT_EQ(s.Priority, 2147483647);
  EXPECT_EQ(s.Capacity, 2147483647);
  EXPECT_EQ(s.Units, 2147483647);
  EXPECT_EQ(s.UnitWeight, 2147483647);
  EXPECT_GE(s.SimIndex, 0);
  EXPECT_EQ(vt::LoadMap.TankPriority[0], 2147483647);
  EXPECT_EQ(vt::Magnitude(-2147483647 - 1), 2147483647);
  EXPECT_EQ(vt::Magnitude(-5), 5);
}

TEST_F(LoadMaps, PoundsPerPaxIsUsedOnlyInsideItsRange) {
  InstallItems();
  ASSERT_EQ(vt::LoadItems(), 1);
  for (const auto& [value, expected] : std::vector<std::pair<int, int>>{{130, 170}, {250, 170}, {200, 200}, {131, 131}}) {
    ReadMap("Type=T1\r\nPounds_Per_PAX=" + std::to_string(value) + "\r\n");
    EXPECT_EQ(vt::LoadMap.POUNDS_PER_PAX, expected) << value;
    EXPECT_EQ(vt::WeightOfHumans, expected) << value;
    EXPECT_EQ(vt::ItemTypeTable.Row[0].WeightMin, expected) << value;
  }
}

TEST_F(LoadMaps, SimulatorIndexOfALoadLine) {
  // Given: cut to AC_STATIONS - 1 (the check of falling indices is not made in the administrator).
  ReadMap("AC_Stations=5\r\nStation=2,1,5100\r\nLoad=2,Y,30,170,ECON,9\r\n", true);
  EXPECT_EQ(vt::LoadMap.Station[1].SimIndex, 4);
  // Without AC_STATIONS a given index names one of the 320 entries: at most 319.
  ReadMap("Station=1,1,500\r\nLoad=1,G,1,500,HOLD,400\r\n", true);
  EXPECT_EQ(vt::LoadMap.Station[0].SimIndex, 319);
  // Not given: the own index, cut to AC_STATIONS - 1.
  ReadMap("AC_Stations=2\r\nStation=4,1,500\r\nLoad=4,G,1,500,HOLD\r\n", true);
  EXPECT_EQ(vt::LoadMap.Station[3].SimIndex, 1);
  // AC_STATIONS from the highest station read.
  // Without AC_STATIONS a missing index is cut to the STATION lines read so far less one; the
  // count comes from the highest station read.
  ReadMap("Station=1,1,500\r\nStation=3,1,500\r\nLoad=3,G,1,500\r\n");
  EXPECT_EQ(vt::LoadMap.Station[2].SimIndex, 1);
  EXPECT_EQ(vt::LoadMap.AC_STATIONS, 3);
  EXPECT_TRUE(Logged("Max AC Stations Detected: 3"));
}

TEST_F(LoadMaps, FallingSimulatorIndicesRestoreTheIdentityMapping) {
  ReadMap("AC_Stations=5\r\nStation=1,1,500\r\nLoad=1,G,1,500,A,4\r\nStation=2,1,500\r\nLoad=2,G,1,500,B,3\r\n");
  EXPECT_TRUE(Logged("Improper AC Station #1/5 Declared as 3. Restoring 1:1 mapping."));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(vt::LoadMap.Station[i].SimIndex, i);
  EXPECT_EQ(vt::LoadMap.Station[5].SimIndex, 4);  // the one after the last, cut to AC_STATIONS - 1
}

TEST_F(LoadMaps, ExitMapsFollowTheClampRule) {
  ReadMap("Pax_Exitmap=-2,0,3,7\r\nCargo_Exitmap=5\r\nOther_Exitmap=,4\r\n");
  const vt::ExitMap& pax = vt::LoadMap.PaxExits;
  // -2: exit index 1, the sign cleared; 0: none; 3: index 2; 7 is clamped to 6: index 5.
  EXPECT_EQ(pax.Index[0], 1);
  EXPECT_EQ(pax.Index[1], 6);
  EXPECT_EQ(pax.Index[2], 2);
  EXPECT_EQ(pax.Index[3], 5);
  EXPECT_EQ(pax.Chart[0], 2);
  EXPECT_EQ(pax.Chart[1], 7);
  EXPECT_EQ(pax.ValidCount, 3);
  EXPECT_EQ(pax.Sign, 0);
  EXPECT_EQ(vt::LoadMap.ExitsValid, 1);
  EXPECT_EQ(vt::LoadMap.CargoExits.Index[0], 4);
  EXPECT_EQ(vt::LoadMap.CargoExits.Index[1], 6);
  EXPECT_EQ(vt::LoadMap.CargoExits.Sign, 1);
  // Reading stops at the first empty field.
  EXPECT_EQ(vt::LoadMap.OtherExits.ValidCount, 0);
  EXPECT_EQ(vt::LoadMap.OtherExits.Index[1], 6);
  EXPECT_TRUE(Logged("PAX EXITS: 3"));
  EXPECT_TRUE(Logged("CARGO EXITS: 1"));
}

TEST_F(LoadMaps, APassengerMapFoundForACargoFlightSwitchesTheFlightAndReloads) {
  InstallMapTree();
  vt::FlightType = 1;
  vt::AircraftConfig.JUMPSEATS = 2;
  EXPECT_EQ(vt::FM("A320", "", 5), 1);
  EXPECT_EQ(vt::FlightType, 2);
  EXPECT_STREQ(vt::LoadMap.NAME, "passenger folder");
  EXPECT_TRUE(Logged("LoadMapping (5)(A320)(0) = 1"));
  // The working copy and the aircraft settings took the map.
  EXPECT_EQ(vt::WorkingMap.Loaded, 1);
  EXPECT_EQ(vt::WorkingMap.Station[0].Class, 'Y');
  EXPECT_EQ(vt::WorkingMap.Station[0].Units, 150);
  EXPECT_EQ(vt::AircraftConfig.PAXSEATS, 150);
  EXPECT_EQ(vt::AircraftConfig.CONFIG, 2);
  EXPECT_STREQ(vt::WorkingMap.Type, "A320");
}

TEST_F(LoadMaps, TooManyPassengersForTheJumpseatsAskForAPassengerMap) {
  InstallMapTree();
  vt::FlightType = 1;
  vt::AircraftConfig.JUMPSEATS = 2;
  vt::CurrentFlight.Passengers = 5;
  EXPECT_EQ(vt::FM("B738", "", 1), 1);
  EXPECT_EQ(vt::FlightType, 2);
  EXPECT_STREQ(vt::LoadMap.NAME, "passenger folder with type");
  EXPECT_TRUE(LoggedStart("5 PAX cannot fit comfortably in 2 jumpseats"));
}

TEST_F(LoadMaps, WithoutAMapTheWorkingCopyStays) {
  vt::WorkingMap.Station[0].Class = 'G';
  EXPECT_EQ(vt::FM("NONE", "", 2), -1);
  EXPECT_TRUE(Logged("LoadMapping (2)(NONE)(0) = -1"));
  EXPECT_EQ(vt::WorkingMap.Station[0].Class, 'G');
  vt::LoadMapBolting = 1;
  EXPECT_EQ(vt::FM("NONE", "", 2), 1);
  EXPECT_TRUE(Logged("FM() Bolting"));
}

// A map of three stations (simulator stations 0..2) and the left and right main tanks.
constexpr const char* kThreeStationMap =
    "Type=T1\r\nConfig=Cargo\r\n"
    "Station=1,1,3000\r\nLoad=1,G,10,300,FWD,0\r\n"
    "Station=2,1,3000\r\nLoad=2,G,10,300,MID,1\r\n"
    "Station=3,1,3000\r\nLoad=3,G,10,300,AFT,2\r\n"
    "Tank=LeftMain,1\r\nTank=RightMain,1\r\n";

TEST_F(LoadMaps, MapCheckConfirmsAFittingMap) {
  MapFile("Cargo\\T1.cfg", kThreeStationMap);
  ASSERT_EQ(vt::FM("T1", "", 1), 1);
  SimStations({0, 0, 0});
  SimTanks({0, 0, 0, 1000, 0, 0, 1000});
  vt::LMD();
  EXPECT_TRUE(Logged("CM(): Mapping is confirmed."));
  EXPECT_TRUE(Logged("LMD() - CheckMapping() Returned: 1"));
  EXPECT_EQ(vt::WorkingMap.Verified, 1);
  EXPECT_EQ(vt::WorkingMap.StationCount, 3);
}

TEST_F(LoadMaps, AStationBeyondTheSimulatorsDropsTheMap) {
  MapFile("Cargo\\T1.cfg", kThreeStationMap);
  ASSERT_EQ(vt::FM("T1", "", 1), 1);
  SimStations({0, 0});
  SimTanks({0, 0, 0, 1000, 0, 0, 1000});
  vt::LMD();
  EXPECT_TRUE(Logged("CM(): Mapping errors follow...."));
  EXPECT_TRUE(Logged("NS:3 "));
  EXPECT_TRUE(Logged("LMD() - CheckMapping() Returned: -1"));
  EXPECT_EQ(vt::WorkingMap.Verified, 0);
  EXPECT_EQ(vt::WorkingMap.StationCount, 0);
  EXPECT_EQ(vt::WorkingMap.TankCount, 0);
  EXPECT_EQ(vt::WorkingMap.StationLinesRead, 0);
  for (int i = 0; i < vt::kMaxLoadStations; ++i) ASSERT_EQ(vt::WorkingMap.Station[i].Defined, 0);
  for (int t = 0; t < vt::kTankCount; ++t) ASSERT_EQ(vt::WorkingMap.TankMapped[t], 0);
}

TEST_F(LoadMaps, TankMismatchesDropTheMap) {
  MapFile("Cargo\\T1.cfg", kThreeStationMap);
  ASSERT_EQ(vt::FM("T1", "", 1), 1);
  SimStations({0, 0, 0});
  SimTanks({500, 0, 0, 1000});  // a centre tank the map lacks, no right main tank
  vt::LMD();
  EXPECT_TRUE(Logged("UT:0 Cap:500 NT:6 Cap:0 "));
  EXPECT_TRUE(Logged("CM():       Fuel Mapping: 10010000000"));
  EXPECT_TRUE(Logged("CM(): Chart Fuel Mapping: 00010010000"));
  EXPECT_EQ(vt::WorkingMap.Verified, 0);
  EXPECT_EQ(vt::WorkingMap.TankCount, 0);
}

TEST_F(LoadMaps, OneSimulatorStationTakesASmallMapWhole) {
  MapFile("Cargo\\T1.cfg",
          "Station=1,1,3000\r\nLoad=1,Y,10,170,CAB,0\r\nStation=2,1,3000\r\nLoad=2,G,10,300,HOLD,1\r\n");
  ASSERT_EQ(vt::FM("T1", "", 1), 1);
  SimStations({0});
  vt::LMD();
  EXPECT_TRUE(Logged("Single Station Mapping in use: 2 load stations mapped to the aircraft's 'station.0'."));
  EXPECT_TRUE(Logged("CM(): Mapping is confirmed."));
  EXPECT_EQ(vt::WorkingMap.Station[1].SimIndex, 0);
}

TEST_F(LoadMaps, StationAndTankReaders) {
  SimStations({100.5, 2000, 0}, {"Forward", "A station name too long", "Aft"});
  EXPECT_EQ(vt::ReadPayloadStations(), 3);
  EXPECT_STREQ(vt::SimStationTable.Station[0].Name, "Forward");
  EXPECT_STREQ(vt::SimStationTable.Station[1].Name, "Station 1");
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[1].Weight, 2000);
  EXPECT_TRUE(Logged("Sim reported station count: 3. [0]=100  [1]=2000  [2]=0 "));
  Number("(A:PAYLOAD STATION COUNT,number)", 500);
  EXPECT_EQ(vt::ReadPayloadStations(), 320);

  SimTanks({0, 0, 0, 390, 0, 0, 390});
  Number("(A:FUEL TANK LEFT MAIN QUANTITY,gallons)", 100);
  Number("(A:FUEL TANK LEFT MAIN LEVEL,Percent over 100)", 0.25);
  vt::FuelTankTable.TotalQuantity = 200;
  vt::AircraftConfig.FuelDensity = 67;
  EXPECT_EQ(vt::ReadFuelTanks(1), 2);
  EXPECT_EQ(vt::FuelTankTable.Tank[3].Quantity, 100);
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.Tank[3].Level, 0.25);
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.TotalCapacity, 780);
  EXPECT_EQ(vt::LoadedFuelWeight, 1340);
  EXPECT_TRUE(LoggedStart("A/C reports "));
  EXPECT_TRUE(Logged("0 GAL, 0 GAL, 0 GAL, 390 GAL, 0 GAL, 0 GAL, 390 GAL, 0 GAL, 0 GAL, 0 GAL, 0 GAL"));
}

}  // namespace
}  // namespace paytest
