// The aircraft file and load map writers: the files as written (against hand-written golden files),
// what the aircraft reader makes of a written file, the load map's rules, and the names of
// third-party origin that may not steer a path.
#include <gtest/gtest.h>

#include <string>

#include "tests/Aircraft/AircraftFixture.h"

namespace {

using actest::AircraftTest;

// The configuration of the golden file B738_N123.cfg.
void SetGoldenConfig() {
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  // The whole record goes back to its defaults first, so a field not named below, such as
  // SKID_DIVISOR, has its default value whatever ran before.
  a = vt::AircraftConfigRec{};
  vt::scpy(a.TYPE, sizeof a.TYPE, "B738");
  vt::scpy(a.NAME, sizeof a.NAME, "Ridgeline 737-800");
  a.CONFIG = 2;
  a.VOLUMECLASS = 3;
  a.COPILOT = 1;
  a.ENGINES = 2;
  a.MIN_RUNWAY_TAKEOFF = 7000;
  a.MIN_RUNWAY_LANDING = 5500;
  a.PAXSEATS = 162;
  a.JUMPSEATS = 18;
  a.ATTENDANTS = 4;
  a.DISABLE_PAX_AND_CREW_NUMBER_REPORTS = 0;
  a.GPWS = 1;
  a.IFE = 2;
  for (int32_t* f : {&a.Autopilot_INOP, &a.Barometer_INOP, &a.Battery_INOP, &a.BeaconLight_INOP, &a.CabinTemp_INOP,
                     &a.EngineIce_INOP, &a.Exits_INOP, &a.GalleyPower_INOP, &a.Ignition_INOP, &a.LandingLight_INOP,
                     &a.NavLight_INOP, &a.NoSmoking_INOP, &a.ParkingBrake_INOP, &a.Pressurized_INOP,
                     &a.Seat_Belts_INOP, &a.WindowHeat_INOP, &a.WingIce_INOP})
    *f = 0;
  // The one switch of this kind that is not 0, so a file or a read-back that mixed up the switches
  // would show a difference.
  a.Flaps_INOP = 1;
  a.NOLOAD = 0;
  a.NOLOADFUEL = 0;
  a.SIMLOAD = 0;
  a.SEATBELTSWITCH = 1;
  a.PRESSURIZED = 1;
  a.GRASSTAXI = 0;
  a.HYDRAULIC = 1;
  vt::scpy(a.ENGINETYPE, sizeof a.ENGINETYPE, "Jet");
  a.ROTOR = 0;
  a.RETRACTGEAR = 1;
  a.EMPTYWEIGHT = 91300;
  a.MAXGROSSWEIGHT = 174200;
  a.MAXLANDINGWEIGHT = 146300;
  a.MAXTAKEOFFWEIGHT = 174200;
  a.MAXPAYLOAD = 44000;
  a.SERVICEAGL = 12000;
  a.MAXHEADWIND = 80;
  a.CRUISEALT = 35000;
  a.CRUISESPEED = 450;
  a.CLIMBSPEED = 280;
  a.DESCENTSPEED = 290;
  a.CLIMBFPM = 2000;
  // Held in tenths: the round-trip test sets 95 and finds "Reliability=9.5" in the file, so 995
  // stands for 99.5.
  a.RELIABILITY = 995;
  a.FUELTYPE = 67;
  a.FUELCAPACITY = 46000;
  a.FUELRESERVE = 5000;
  a.ClimbBurn = 80;
  a.CruiseBurn = 50;
  a.DescentBurn = 20;
  // Not 1000, because the optional-lines test expects no Taxi_PPM_Multiplier line at that value.
  a.TAXI_PPM_MULTIPLIER = 1200;
  a.BRAKE_TEMP_WARNING = 300.0;
  vt::AircraftStationsRec& s = vt::AircraftStations;
  s = vt::AircraftStationsRec{};
  // A tank takes part through its mark, and its value sits at the same index. TankCount is not set
  // here; the reader works it out, and the round-trip test expects 2 for the marks at 1 and 4.
  s.TankMarked[1] = 1;
  s.TankValue[1] = 100;
  s.TankMarked[4] = 1;
  s.TankValue[4] = 50;
  s.Station[0] = {1, 1, 12000, 'Y', 150, 170, "ECONOMY", 0};
  // Slot 1 stays empty on purpose of the data: Count is the number of filled slots (2), not the
  // highest index plus one (3). The round-trip test expects this station back in slot 2.
  s.Station[2] = {1, 2, 3000, 0, 0, 0, "", 2};
  s.Count = 2;
  s.Exits.Known = 1;
  s.Exits.Exit[0][0] = 1;
  s.Exits.Exit[0][1] = 2;
  s.Exits.Exit[1][0] = 3;
  s.Exits.GroupOff[1] = 1;
  s.Exits.SpeedSeconds = 5;
  vt::SpeedCalls = vt::SpeedCallTableRec{};
  vt::SpeedCalls.SetCount = 1;
  vt::SpeedCalls.Set[0].Number = 1;
  vt::SpeedCalls.Set[0].Count = 2;
  // The six numbers follow the set's number in the file: this row becomes
  // "Speedcall=1,80,0,0,0,0,1".
  const int32_t first[6] = {80, 0, 0, 0, 0, 1};
  const int32_t second[6] = {100, 1, 2, 3, 4, 0};
  for (int i = 0; i < 6; ++i) {
    vt::SpeedCalls.Set[0].Entry[0][i] = first[i];
    vt::SpeedCalls.Set[0].Entry[1][i] = second[i];
  }
  // With this option at 0 the optional-lines test expects no Brake_Temp_Warning line, although the
  // value itself is still 300.0.
  vt::OptionSettings.ENABLE_ORVO_BRAKES = 1;
}

TEST_F(AircraftTest, WriteAircraftGivesTheFileFormat) {
  SetGoldenConfig();
  // The third argument asks for the stations, and the empty folder argument means the product's
  // Aircraft folder. It is an ASSERT because comparing the file makes no sense if it was not
  // written.
  ASSERT_EQ(vt::WriteAircraft("B738", "N123", 1, ""), 1);
  // Type and registration are joined by '_' to form the file name. Both sides are read as whole
  // files, so line order, line ends and number formats all have to agree with the golden file.
  EXPECT_EQ(Read("Valtorine\\Aircraft\\B738_N123.cfg"), Golden("B738_N123.cfg"));
  // The text goes to a ".tmp" file beside the target first; after a success nothing of it may be
  // left.
  EXPECT_FALSE(Exists("Valtorine\\Aircraft\\B738_N123.cfg.tmp"));
}

TEST_F(AircraftTest, WriteAircraftOptionalLines) {
  SetGoldenConfig();
  // This test sets no simulator title either, so the Name line is still written but has nothing
  // after the '='.
  vt::AircraftConfig.NAME[0] = 0;
  // -1 means that the number is not known; the line is then left out instead of being written as
  // -1.
  vt::AircraftConfig.ENGINES = -1;
  vt::AircraftConfig.DEAD_RECKONING_MINUTES = 15;
  vt::AircraftConfig.COMBAT = 1;
  vt::AircraftConfig.TAXI_PPM_MULTIPLIER = 1000;
  vt::AircraftConfig.SKID_DIVISOR[3] = 0;
  vt::OptionSettings.ENABLE_ORVO_BRAKES = 0;
  // An empty registration leaves out both the "_N123" part of the file name and the Reg line. An
  // explicit folder is passed with its closing backslash.
  ASSERT_EQ(vt::WriteAircraft("B738", "", 0, (root_ + "Fleet\\").c_str()), 1);  // a new folder is made
  const std::string text = Read("Fleet\\B738.cfg");
  EXPECT_NE(text.find("Name=\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Reg="), std::string::npos);
  EXPECT_EQ(text.find("Engines="), std::string::npos);
  EXPECT_NE(text.find("Dead_Reckoning_Minutes=15\r\n"), std::string::npos);
  EXPECT_NE(text.find("Combat=1\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Taxi_PPM_Multiplier"), std::string::npos);
  EXPECT_EQ(text.find("Skid_Divisor"), std::string::npos);
  EXPECT_EQ(text.find("Brake_Temp_Warning"), std::string::npos);
  EXPECT_EQ(text.find("Station="), std::string::npos);  // without stations
  // Speed calls do not depend on the stations argument: they are written here although it is 0.
  EXPECT_NE(text.find("Speedcall=1,80,0,0,0,0,1\r\n"), std::string::npos);
}

TEST_F(AircraftTest, WriteAircraftNamesAnUnnamedAircraftByTheSimulatorTitle) {
  SetGoldenConfig();
  vt::AircraftConfig.NAME[0] = 0;
  vt::scpy(vt::SimAircraft.Title, sizeof vt::SimAircraft.Title, "Ridgeline 737-800 House Colours");
  ASSERT_EQ(vt::WriteAircraft("B738", "", 0, ""), 1);
  // The leading line end in the searched text ties the match to the start of a line, so "Name=" at
  // the end of a longer key would not count.
  EXPECT_NE(Read("Valtorine\\Aircraft\\B738.cfg").find("\r\nName=Ridgeline 737-800 House Colours\r\n"),
            std::string::npos);
  // A name of its own wins over the title.
  vt::scpy(vt::AircraftConfig.NAME, sizeof vt::AircraftConfig.NAME, "Own Name");
  // The file from the first call already exists and is replaced without a special argument;
  // WriteMapping, in contrast, has to be told to overwrite.
  ASSERT_EQ(vt::WriteAircraft("B738", "", 0, ""), 1);
  EXPECT_NE(Read("Valtorine\\Aircraft\\B738.cfg").find("\r\nName=Own Name\r\n"), std::string::npos);
}

TEST_F(AircraftTest, WrittenFileReadsBackTheSameValues) {
  SetGoldenConfig();
  // These values differ from the golden ones to bring more of the optional keys and their
  // conversions into the round trip.
  vt::AircraftConfig.DEAD_RECKONING_MINUTES = 20;
  vt::AircraftConfig.NOLOAD = 3;
  vt::AircraftConfig.USE_THIS_INTERFACE = 7;
  vt::AircraftConfig.FLAP_DAMAGE_SPEED = 210;
  vt::AircraftConfig.RELIABILITY = 95;
  vt::scpy(vt::AircraftConfig.UNDERCARRIAGE, sizeof vt::AircraftConfig.UNDERCARRIAGE, "Floats");
  // Copies, not references: the reset and the load below change the same global records, and a
  // reference would end up comparing the loaded values with themselves.
  const vt::AircraftConfigRec w = vt::AircraftConfig;
  const vt::AircraftStationsRec ws = vt::AircraftStations;
  ASSERT_EQ(vt::WriteAircraft("B738", "N123", 1, (root_ + "Valtorine\\Aircraft\\Overrides\\").c_str()), 1);
  EXPECT_NE(Read("Valtorine\\Aircraft\\Overrides\\B738_N123.cfg").find("Reliability=9.5\r\n"), std::string::npos);

  vt::ResetAircraftState();
  // The load gets no folder, so it has to find the file below Overrides from the type and
  // registration; FoundHow then tells which way of searching succeeded.
  ASSERT_EQ(vt::LoadAircraft("B738", "N123", "", "B738"), 1);
  EXPECT_EQ(vt::FoundHow, 5);
  const vt::AircraftConfigRec& r = vt::AircraftConfig;
  EXPECT_STREQ(r.TYPE, w.TYPE);
  EXPECT_STREQ(r.NAME, w.NAME);
  // Compared with a literal because SetGoldenConfig leaves REG alone; the registration was only
  // ever given as an argument.
  EXPECT_STREQ(r.REG, "N123");
  EXPECT_STREQ(r.ENGINETYPE, w.ENGINETYPE);
  EXPECT_STREQ(r.UNDERCARRIAGE, "Floats");
  // The reader derives this code from the text "Floats"; the test never sets it before writing.
  EXPECT_EQ(r.UndercarriageCode, 2);
  // Pointers to members let one loop compare many int32_t fields. Only what is listed is compared,
  // so a new field needs an entry here. A failure prints the index counted from 0: field #4 is
  // MIN_RUNWAY_TAKEOFF.
  const int32_t vt::AircraftConfigRec::*fields[] = {
      &vt::AircraftConfigRec::CONFIG, &vt::AircraftConfigRec::VOLUMECLASS, &vt::AircraftConfigRec::COPILOT,
      &vt::AircraftConfigRec::ENGINES, &vt::AircraftConfigRec::MIN_RUNWAY_TAKEOFF,
      &vt::AircraftConfigRec::MIN_RUNWAY_LANDING, &vt::AircraftConfigRec::PAXSEATS, &vt::AircraftConfigRec::JUMPSEATS,
      &vt::AircraftConfigRec::ATTENDANTS, &vt::AircraftConfigRec::DEAD_RECKONING_MINUTES,
      &vt::AircraftConfigRec::DISABLE_PAX_AND_CREW_NUMBER_REPORTS, &vt::AircraftConfigRec::GPWS,
      &vt::AircraftConfigRec::IFE, &vt::AircraftConfigRec::Flaps_INOP, &vt::AircraftConfigRec::Barometer_INOP,
      &vt::AircraftConfigRec::MAX_INSPECTIVE_LANDING_VSPEED, &vt::AircraftConfigRec::NOLOAD,
      &vt::AircraftConfigRec::NOFO, &vt::AircraftConfigRec::NOFA, &vt::AircraftConfigRec::EXTRA_COCKPIT_CREW,
      &vt::AircraftConfigRec::SEATBELTSWITCH, &vt::AircraftConfigRec::PRESSURIZED, &vt::AircraftConfigRec::GRASSTAXI,
      &vt::AircraftConfigRec::HYDRAULIC, &vt::AircraftConfigRec::ROTOR, &vt::AircraftConfigRec::RETRACTGEAR,
      &vt::AircraftConfigRec::EMPTYWEIGHT, &vt::AircraftConfigRec::MAXGROSSWEIGHT,
      &vt::AircraftConfigRec::MAXLANDINGWEIGHT, &vt::AircraftConfigRec::MAXTAKEOFFWEIGHT,
      &vt::AircraftConfigRec::MAXPAYLOAD, &vt::AircraftConfigRec::SERVICEAGL, &vt::AircraftConfigRec::MAXHEADWIND,
      &vt::AircraftConfigRec::CRUISEALT, &vt::AircraftConfigRec::CRUISESPEED, &vt::AircraftConfigRec::CLIMBSPEED,
      &vt::AircraftConfigRec::DESCENTSPEED, &vt::AircraftConfigRec::CLIMBFPM, &vt::AircraftConfigRec::RELIABILITY,
      &vt::AircraftConfigRec::FUELTYPE, &vt::AircraftConfigRec::FUELCAPACITY, &vt::AircraftConfigRec::FUELRESERVE,
      &vt::AircraftConfigRec::ClimbBurn, &vt::AircraftConfigRec::CruiseBurn, &vt::AircraftConfigRec::DescentBurn,
      &vt::AircraftConfigRec::TAXI_PPM_MULTIPLIER, &vt::AircraftConfigRec::PRELOAD_FUEL_PCT,
      &vt::AircraftConfigRec::FLAP_DAMAGE_SPEED, &vt::AircraftConfigRec::GEAR_DAMAGE_SPEED,
      &vt::AircraftConfigRec::USE_THIS_INTERFACE};
  for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i) EXPECT_EQ(r.*fields[i], w.*fields[i]) << "field #" << i;
  // A double, so it cannot be part of the int32_t list above.
  EXPECT_DOUBLE_EQ(r.BRAKE_TEMP_WARNING, w.BRAKE_TEMP_WARNING);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.SKID_DIVISOR[i], w.SKID_DIVISOR[i]);
  const vt::AircraftStationsRec& rs = vt::AircraftStations;
  EXPECT_EQ(rs.Count, ws.Count);
  EXPECT_EQ(rs.TankCount, 2);
  // Tank 4 comes back at index 4, not moved up behind tank 1.
  EXPECT_EQ(rs.TankValue[4], 50);
  EXPECT_EQ(rs.Station[0].Letter, 'Y');
  EXPECT_EQ(rs.Station[0].Units, 150);
  EXPECT_STREQ(rs.Station[0].Description, "ECONOMY");
  // The empty slot 1 survives the trip as well: the second station is still in slot 2.
  EXPECT_EQ(rs.Station[2].Weight, 3000);
  EXPECT_EQ(vt::SpeedCalls.Set[0].Count, 2);
  // The sixth and last number of the first call, which proves that the row was read to its end.
  EXPECT_EQ(vt::SpeedCalls.Set[0].Entry[0][5], 1);
}

TEST_F(AircraftTest, WriteAircraftRefusesNamesThatLeaveTheFolder) {
  SetGoldenConfig();
  EXPECT_EQ(vt::WriteAircraft("B738", "..\\..\\evil", 0, ""), -1);
  EXPECT_EQ(vt::WriteAircraft("..\\B738", "", 0, ""), -1);
  // This is where "..\B738" would have led, one level above the Aircraft folder.
  EXPECT_FALSE(Exists("Valtorine\\B738.cfg"));
  EXPECT_FALSE(Exists("evil.cfg"));
  // The log shows the refused type and registration joined as for a file name. The number at the
  // end is 0 in this case, where a failure to create the file logs a code of its own.
  EXPECT_TRUE(Logged("ERROR: WriteAircraft failed (B738_..\\..\\evil) (0)")) << Log();
  // A separator in a registration becomes '_'.
  ASSERT_EQ(vt::WriteAircraft("B738", "N1/2:3", 0, ""), 1);
  // Each separator is replaced by one '_': "N1/2:3" gives "N1_2_3", and the first '_' is the usual
  // joint after the type.
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\B738_N1_2_3.cfg"));
}

TEST_F(AircraftTest, WriteAircraftFailureLeavesTheOldFile) {
  SetGoldenConfig();
  Put("Valtorine\\Aircraft\\B738.cfg", "old\n");
  // The new file cannot be created beside the old one: a folder stands in its way.
  ASSERT_EQ(vplat::FolderCreate((product_ + "B738.cfg.tmp").c_str()), 0);
  EXPECT_EQ(vt::WriteAircraft("B738", "", 0, ""), -1);
  // The old file is untouched because the failure comes while the temporary file is being made,
  // before anything replaces the target.
  EXPECT_EQ(Read("Valtorine\\Aircraft\\B738.cfg"), "old\n");
  // The search stops at the opening bracket, so the test does not depend on the error number.
  // Unlike a refused name, this failure logs the full path.
  EXPECT_TRUE(Logged("ERROR: WriteAircraft failed (" + product_ + "B738.cfg) (")) << Log();
}

// ---- load maps ---------------------------------------------------------------------------------
void SetMapDraft() {
  vt::MapDraftRec& m = vt::MapDraft;
  m = vt::MapDraftRec{};
  vt::scpy(m.Type, sizeof m.Type, "B738");
  vt::scpy(m.Name, sizeof m.Name, "Ridgeline 737-800");
  m.EmptyPayload = 250;
  // 0 is a real value here; -1 is the one that leaves the Config line out, as the optional-lines
  // test checks.
  m.Config = 0;
  m.PaxSeats = 162;
  m.Jumpseats = 18;
  m.NoFA = 1;
  m.SimLoad = 1;
  m.TankMarked[1] = 1;
  m.TankValue[1] = 2;
  m.TankMarked[7] = 1;
  m.TankValue[7] = 1;
  // This limits which slots are written: slots 0 to 2 count, and slot 2 is left unset.
  m.AcStations = 3;
  m.Station[0] = {1, 1, 0, 'Y', 80, 170, "ECON", 0};
  // The long name lives in an array of its own beside the station records, under the same index.
  vt::scpy(m.StationName[0], vt::kMapTextSize, "Forward cabin");
  m.Station[1] = {1, 2, 4000, 'G', 20, 50, "BAGS", 5};  // index beyond the stations: written as 2
  vt::scpy(m.StationName[1], vt::kMapTextSize, "Aft hold");
  m.Station[3] = {1, 1, 10, 0, 0, 0, "", 3};  // beyond the map's three stations: not written
  // The lowest value that still gets a Pounds_Per_PAX line.
  m.PoundsPerPax = 130;
}

TEST_F(AircraftTest, WriteMappingGivesTheMapFormat) {
  SetMapDraft();
  // The second argument allows overwriting. 0 is enough here because the scratch Maps folder
  // starts out empty.
  ASSERT_EQ(vt::WriteMapping("B738", 0, ""), 1);
  EXPECT_EQ(Read("Valtorine\\Aircraft\\Maps\\B738.cfg"), Golden("B738_map.cfg"));
  EXPECT_EQ(vt::MappingWritten, 1);
}

// A station set inactive on the page is left out, and the stations after it are still written and
// read back by the map reader.
TEST_F(AircraftTest, WriteMappingSkipsAnInactiveStationOnly) {
  SetMapDraft();
  vt::MapDraftRec& m = vt::MapDraft;
  m.AcStations = 5;
  for (int i = 0; i < 5; ++i) {
    // Each station gets its own weight, 100 to 500, so that a station read back into the wrong
    // slot is noticed.
    m.Station[i] = {1, 1, 100 * (i + 1), 0, 0, 0, "", i};
    vt::scpy(m.StationName[i], vt::kMapTextSize, ("S" + std::to_string(i + 1)).c_str());
  }
  m.Station[2].Set = 0;
  ASSERT_EQ(vt::WriteMapping("B738", 1, ""), 1);
  const std::string text = Read("Valtorine\\Aircraft\\Maps\\B738.cfg");
  // The file counts stations from 1 and keeps their numbers: slot 3 stays "Station=4" and does not
  // move up into the gap.
  for (int n : {1, 2, 4, 5})
    EXPECT_NE(text.find("Station=" + std::to_string(n) + ",1,"), std::string::npos) << n << "\n" << text;
  EXPECT_EQ(text.find("Station=3,"), std::string::npos) << text;
  ASSERT_EQ(vt::LoadMappingFile("B738", (root_ + "Valtorine\\Aircraft\\Maps\\B738.cfg").c_str(), "", 0), 1);
  for (int n : {1, 2, 4, 5}) {
    EXPECT_EQ(vt::LoadMap.Station[n - 1].Defined, 1) << n;
    // Slot n - 1 was given 100 * n above, so station 4 must come back with 400.
    EXPECT_EQ(vt::LoadMap.Station[n - 1].Capacity, 100 * n) << n;
  }
  // The slot left out stays undefined and is not filled by the station after it.
  EXPECT_EQ(vt::LoadMap.Station[2].Defined, 0);
}

TEST_F(AircraftTest, WriteMappingKeepsAnExistingMap) {
  SetMapDraft();
  Put("Valtorine\\Aircraft\\Maps\\B738.cfg", "mine\n");
  // -1 tells that a map exists and overwriting was not allowed; the other failures below give -2.
  EXPECT_EQ(vt::WriteMapping("B738", 0, ""), -1);
  EXPECT_EQ(Read("Valtorine\\Aircraft\\Maps\\B738.cfg"), "mine\n");
  EXPECT_EQ(vt::MappingWritten, 0);
  EXPECT_EQ(vt::WriteMapping("B738", 1, ""), 1);
  EXPECT_NE(Read("Valtorine\\Aircraft\\Maps\\B738.cfg"), "mine\n");
  // An explicit path, and a name that would leave the Maps folder.
  EXPECT_EQ(vt::WriteMapping("", 0, (root_ + "Valtorine\\Aircraft\\Maps\\Cargo.cfg").c_str()), 1);
  // With an explicit path the type may be empty, since the name is not built from it.
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\Maps\\Cargo.cfg"));
  // Overwriting is allowed in this call, so the result comes from the name and not from the rule
  // about existing maps.
  EXPECT_EQ(vt::WriteMapping("..\\..\\B738", 1, ""), -2);
  // Two levels up from Maps is the Valtorine folder, where the refused name would have put the
  // file.
  EXPECT_FALSE(Exists("Valtorine\\B738.cfg"));
  // The file cannot be created: no Maps folder.
  ASSERT_EQ(vplat::RemoveTree((root_ + "Valtorine\\Aircraft\\Maps").c_str()), 0);
  EXPECT_EQ(vt::WriteMapping("B738", 1, ""), -2);
}

TEST_F(AircraftTest, WriteMappingOptionalLines) {
  struct Case {
    int poundsPerPax;
    bool written;
  };
  // Both limits are tried from each side: 130 to 250 inclusive is written, 129 and 251 are not.
  for (const Case c : {Case{129, false}, Case{130, true}, Case{250, true}, Case{251, false}}) {
    // The draft is rebuilt in each round, and the write below may overwrite, so no round sees the
    // text of the one before.
    SetMapDraft();
    vt::MapDraft.PoundsPerPax = c.poundsPerPax;
    vt::MapDraft.Config = -1;
    vt::MapDraft.Attendants = 3;
    vt::scpy(vt::MapDraft.Reg, vt::kMapTextSize, "N123");
    vt::MapDraft.Exits.Known = 1;
    vt::MapDraft.Exits.Exit[0][0] = 2;
    // A group that is switched off keeps its exit number but with a minus sign: exit 2 is written
    // as "-2,0,0,0".
    vt::MapDraft.Exits.GroupOff[0] = 1;
    vt::MapDraft.Exits.SpeedSeconds = 12;
    vt::MapDraft.MaxPayload = 0;
    ASSERT_EQ(vt::WriteMapping("B738", 1, ""), 1);
    const std::string text = Read("Valtorine\\Aircraft\\Maps\\B738.cfg");
    EXPECT_EQ(text.find("Pounds_Per_PAX=") != std::string::npos, c.written) << c.poundsPerPax;
    EXPECT_EQ(text.find("Config="), std::string::npos);
    EXPECT_NE(text.find("Attendants=3\r\nReg=N123\r\n"), std::string::npos);
    // Searched as one text, so the order of these lines and their line ends are checked too. A
    // maximum payload of 0 is still written.
    EXPECT_NE(text.find("Pax_Exitmap=-2,0,0,0\r\nCargo_Exitmap=0,0,0,0\r\nOther_Exitmap=0,0,0,0\r\n"
                        "Exit_Speed_Seconds=12\r\nMax_Payload=0\r\n"),
              std::string::npos);
  }
}

// The result is 1 for a name kept as it is, 0 for one made usable by replacing characters, and -1
// for a refused one, which leaves an empty output. Replacement is one '_' per character, control
// characters included. Two dots in a row are refused wherever they stand, while the single dot of
// "N1.2" is kept.
TEST(SafeNames, ThirdPartyTextInFileNames) {
  struct Case {
    const char* in;
    int result;
    const char* out;
  };
  const Case cases[] = {
      {"N123", 1, "N123"},
      {"B737-800 W", 1, "B737-800 W"},
      {"N1/2", 0, "N1_2"},
      {"A\\B:C*D?E\"F<G>H|I", 0, "A_B_C_D_E_F_G_H_I"},
      {"TAB\tNEWLINE\n", 0, "TAB_NEWLINE_"},
      {"..", -1, ""},
      {"..\\evil", -1, ""},
      {"N1..2", -1, ""},
      {"N1.2", 1, "N1.2"},
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    // Starts as "x" so that the rows expecting an empty text prove that the function really
    // cleared it.
    char out[32] = "x";
    EXPECT_EQ(vt::SafeNamePart(c.in, out, sizeof out, "test"), c.result) << c.in;
    EXPECT_STREQ(out, c.out) << c.in;
  }
}

}  // namespace
