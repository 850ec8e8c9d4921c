// The aircraft file: where LoadAircraft looks, in which order, with aliases; what every key does
// to the record; the type aliases; the small codes; the flight-type choice.
#include <gtest/gtest.h>

#include <string>

#include "tests/Aircraft/AircraftFixture.h"

namespace {

using actest::AircraftTest;

// ---- the search order --------------------------------------------------------------------------
struct SearchCase {
  const char* name;
  std::vector<const char*> files;  // below Valtorine\Aircraft\ (each holds "NAME=<its path>")
  const char* type;
  const char* reg;
  const char* folder;  // below the root, "" none
  const char* sof;
  // 1 is loaded, 0 is nothing found, and -1 is a registration that has no file of its own.
  int result;
  // How the file was found: 5 override with registration, 1 type or alias with registration, 2
  // override, 3 the given folder, 4 type or alias. These are labels, not the order of the search.
  int how;
  const char* used;  // the file whose NAME shows, "" none
};

class AircraftSearch : public AircraftTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(AircraftSearch, TakesTheFirstFileOfThePrecedence) {
  const SearchCase& c = GetParam();
  Put("Valtorine\\Config\\TypeAliases_vlr.txt", "; alias groups\nB738, B737-800W, B38M\n");
  ASSERT_EQ(vplat::FolderCreateAll((root_ + "Fleet").c_str()), 0);
  for (const char* f : c.files) Put(std::string("Valtorine\\Aircraft\\") + f, std::string("NAME=") + f + "\n");
  // Present in every case but expected in only one, so the type cases also show that this folder
  // is not searched unless it is passed in.
  Put("Fleet\\B738.cfg", "NAME=Fleet\\B738.cfg\n");
  const std::string folder = c.folder[0] ? root_ + c.folder : std::string();
  EXPECT_EQ(vt::LoadAircraft(c.type, c.reg, folder.c_str(), c.sof), c.result);
  // After a failed load there is no file to compare; the 0 and "" in those cases are only fillers.
  if (c.result == 1) {
    EXPECT_EQ(vt::FoundHow, c.how);
    EXPECT_STREQ(vt::AircraftConfig.NAME, c.used);
  }
}

// Files with the registration come first: the override, then the type or its alias. When a
// registration is given and none of these exists, the search ends with -1 even though B738.cfg and
// a plain override are there. Without a registration the override comes before the type file, and
// so does the given folder. The lower-case b738 in AliasWithReg shows that the alias lookup
// ignores letter case.
INSTANTIATE_TEST_SUITE_P(
    Order, AircraftSearch,
    ::testing::Values(
        SearchCase{"OverrideWithRegBeatsTypeWithReg", {"Overrides\\B737-800_N123.cfg", "B738_N123.cfg", "B738.cfg"},
                   "B738", "N123", "", "B737-800", 1, 5, "Overrides\\B737-800_N123.cfg"},
        SearchCase{"TypeWithReg", {"B738_N123.cfg", "Overrides\\B737-800.cfg"}, "B738", "N123", "", "B737-800", 1, 1,
                   "B738_N123.cfg"},
        SearchCase{"AliasWithReg", {"B737-800W_N123.cfg", "B738.cfg"}, "b738", "N123", "", "", 1, 1,
                   "B737-800W_N123.cfg"},
        SearchCase{"RegWithoutRegFile", {"B738.cfg", "Overrides\\B737-800.cfg"}, "B738", "N123", "", "B737-800", -1,
                   0, ""},
        SearchCase{"OverrideBySofBeforeType", {"Overrides\\B737-800.cfg", "B738.cfg"}, "B738", "", "", "B737-800", 1,
                   2, "Overrides\\B737-800.cfg"},
        SearchCase{"ExplicitFolder", {"B738.cfg"}, "B738", "", "Fleet\\", "", 1, 3, "Fleet\\B738.cfg"},
        SearchCase{"TypeFile", {"B738.cfg"}, "B738", "", "", "B737-800", 1, 4, "B738.cfg"},
        SearchCase{"TypeFileByAlias", {"B38M.cfg"}, "B738", "", "", "", 1, 4, "B38M.cfg"},
        SearchCase{"BySofAloneWithoutType", {"Overrides\\B737-800.cfg", "B738.cfg"}, "", "", "", "B737-800", 1, 2,
                   "Overrides\\B737-800.cfg"},
        SearchCase{"NothingFound", {"A320.cfg"}, "B738", "", "", "B737-800", 0, 0, ""}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, NoFileLogsWhatWasTried) {
  EXPECT_EQ(vt::LoadAircraft("B738", "", "", "B737-800"), 0);
  EXPECT_TRUE(Logged("ERROR: LoadAircraft not opened. File not found: T:B738 TAN:-1 R: P: PN:" + product_ +
                     "B738.cfg SOF:B737-800 f:0"))
      << Log();
}

TEST_F(AircraftTest, FoundFileIsRememberedBelowTheAircraftFolder) {
  // The type is written in lower case here and expected in upper case below.
  Put("Valtorine\\Aircraft\\Overrides\\B737-800.cfg", "TYPE=b738\n");
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", "B737-800"), 1);
  EXPECT_EQ(std::string(vt::AircraftConfig.FilePath), product_ + "Overrides\\B737-800.cfg");
  EXPECT_STREQ(vt::AircraftConfig.FileName, "Overrides\\B737-800.cfg");
  EXPECT_STREQ(vt::AircraftConfig.TYPE, "B738");
  EXPECT_TRUE(Logged("Loaded Aircraft (2): " + product_ + "Overrides\\B737-800.cfg")) << Log();
}

TEST_F(AircraftTest, NamePartsFromTheSimulatorCannotLeaveTheFolder) {
  // A registration with "..": no registration-specific file is looked for at all.
  Put("Valtorine\\Aircraft\\B738.cfg", "NAME=type\n");
  Put("Valtorine\\B738_.._x.cfg", "NAME=outside\n");
  // B738.cfg exists, yet the result is -1: a refused registration is treated like one without a
  // file and does not fall back to the type's own file.
  EXPECT_EQ(vt::LoadAircraft("B738", "..\\x", "", ""), -1);
  EXPECT_TRUE(Logged("Name refused for a file name (registration): ..\\x")) << Log();
  // A separator becomes '_' and the file is looked for by that name.
  Put("Valtorine\\Aircraft\\B738_N1_2.cfg", "NAME=slashed\n");
  ASSERT_EQ(vt::LoadAircraft("B738", "N1/2", "", ""), 1);
  EXPECT_STREQ(vt::AircraftConfig.NAME, "slashed");
  EXPECT_TRUE(Logged("Name changed for a file name (registration): N1/2 -> N1_2")) << Log();
}

// ---- the keys ----------------------------------------------------------------------------------
TEST_F(AircraftTest, ReadsEveryKindOfKey) {
  ASSERT_TRUE(ts::CopyFixtureTree("aircraft/product", root_ + "Valtorine\\"));
  // Must be set before the load, because STATION lines are checked and clamped against this count
  // while the file is read.
  vt::SimStateRecord.PayloadStationCount = 6;
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", ""), 1);
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  EXPECT_STREQ(a.TYPE, "B738");
  EXPECT_STREQ(a.NAME, "Ridgeline 737-800, winglets");
  EXPECT_STREQ(a.ENGINETYPE, "Jet");
  EXPECT_EQ(a.CONFIG, 2);
  EXPECT_EQ(a.VOLUMECLASS, 3);
  EXPECT_EQ(a.CRUISESPEED, 450);
  EXPECT_EQ(a.CRUISEALT, 35000);
  EXPECT_EQ(a.MINRUNWAY, 6500);
  EXPECT_EQ(a.MIN_RUNWAY_TAKEOFF, 7200);  // given before MINRUNWAY: kept
  EXPECT_EQ(a.MIN_RUNWAY_LANDING, 6500);  // still 0 when MINRUNWAY came: taken from it
  EXPECT_EQ(a.PAXSEATS, 162);
  EXPECT_EQ(a.JUMPSEATS, 120);            // 150 clamped
  EXPECT_EQ(a.ATTENDANTS, 4);
  EXPECT_EQ(a.COPILOT, 1);                // not given: class 3 has one
  EXPECT_EQ(a.SEATBELTSWITCH, 1);         // FSX
  EXPECT_EQ(a.PRESSURIZED, 1);
  EXPECT_EQ(a.GRASSTAXI, 0);
  EXPECT_EQ(a.ROTOR, 0);                  // not given: 0 after the file
  EXPECT_STREQ(a.UNDERCARRIAGE, "Amphibious");  // WATER=YES
  EXPECT_EQ(a.UndercarriageCode, 1);
  EXPECT_EQ(a.RELIABILITY, 95);           // "9.5" with the point dropped
  EXPECT_EQ(a.FUELTYPE, 67);
  // The file gives pounds per hour and the record holds pounds per minute: 3000 / 60 = 50.
  EXPECT_EQ(a.CruiseBurn, 50);            // 3000 pounds per hour
  EXPECT_EQ(a.ClimbBurn, 80);
  EXPECT_EQ(a.DescentBurn, 20);
  EXPECT_EQ(a.FUELRESERVE, 5000);
  EXPECT_EQ(a.LandingLight_INOP, 1);      // LLINOP spelling, 3 clamped
  EXPECT_EQ(a.Barometer_INOP, 0);         // BARO_INOP spelling
  EXPECT_EQ(a.GalleyPower_INOP, -1);      // not given
  EXPECT_EQ(a.ENGINES, 4);                // 7 clamped
  EXPECT_EQ(a.NOLOAD, 2);
  EXPECT_EQ(a.NOLOADFUEL, -1);            // 0 is not stored
  // Out-of-range values are not all handled alike. This one moves to the nearest limit, 5 to 10,
  // while the 200 below does not become 250 but leaves the multiplier at 1000.
  EXPECT_EQ(a.PRELOAD_FUEL_PCT, 10);      // 5 clamped
  EXPECT_EQ(a.TAXI_PPM_MULTIPLIER, 1000); // 200 is outside 250..4000
  EXPECT_EQ(a.MAX_INSPECTIVE_LANDING_VSPEED, 400);
  EXPECT_EQ(a.DEAD_RECKONING_MINUTES, 60);
  EXPECT_EQ(a.FLAP_DAMAGE_SPEED, 350);
  EXPECT_DOUBLE_EQ(a.BRAKE_TEMP_WARNING, 300.0);
  EXPECT_EQ(a.DISABLE_FO_TAKEOFF, 1);
  EXPECT_EQ(a.USE_THIS_INTERFACE, -1);
  // The key carries five numbers for six slots. They fill slots 1 to 5, and slot 0 keeps 1000000.
  const int skid[6] = {1000000, 2000, 200, 80, 40, 20};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.SKID_DIVISOR[i], skid[i]) << i;

  // Stations up to the simulator's count; a LOAD line needs its STATION line first.
  const vt::AircraftStationsRec& s = vt::AircraftStations;
  EXPECT_EQ(s.Count, 2);
  EXPECT_TRUE(s.Station[0].Set);
  EXPECT_EQ(s.Station[0].Weight, 12000);
  EXPECT_EQ(s.Station[0].Letter, 'Y');
  EXPECT_EQ(s.Station[0].Units, 150);
  EXPECT_STREQ(s.Station[0].Description, "ECONOMY");  // 7 characters of "ECONOMYCLASS"
  EXPECT_EQ(s.Station[0].SimIndex, 0);                // no index: its own
  EXPECT_EQ(s.Station[1].SimIndex, 6);                // 9 clamped to the station count
  EXPECT_FALSE(s.Station[2].Set);                     // LOAD before STATION, and station 9 > 6
  EXPECT_EQ(s.Station[2].Letter, 0);
  EXPECT_FALSE(s.Station[8].Set);
  // Tank values are stored by the tank's fixed slot, not by their order in the line, so three
  // tanks can occupy slots 1, 4 and 7. TankCount is therefore no upper bound for the index.
  EXPECT_EQ(s.TankCount, 3);
  EXPECT_EQ(s.TankValue[1], 4300);                    // CENTER is slot 1
  EXPECT_EQ(s.TankValue[4], 1300);
  EXPECT_EQ(s.TankValue[7], 1300);
  EXPECT_FALSE(s.TankMarked[10]);                     // behind an unknown name

  // Lines counts what was read, SetCount the distinct set numbers: of three lines, two share
  // number 1 and become its two entries.
  EXPECT_EQ(vt::SpeedCalls.Lines, 3);
  // A fatal check, since the lines below index into the sets; the same holds for the checklist
  // count.
  ASSERT_EQ(vt::SpeedCalls.SetCount, 2);
  EXPECT_EQ(vt::SpeedCalls.Set[0].Number, 1);
  EXPECT_EQ(vt::SpeedCalls.Set[0].Count, 2);
  EXPECT_EQ(vt::SpeedCalls.Set[0].Entry[1][5], 0);    // the sixth value missing reads 0
  EXPECT_EQ(vt::SpeedCalls.Set[1].Number, 2);
  ASSERT_EQ(vt::Checklists.Count, 2);
  EXPECT_STREQ(vt::Checklists.Item[1].List, "BEFORE TAXI");
  EXPECT_STREQ(vt::Checklists.Item[1].Text1, "Flaps");
  EXPECT_EQ(vt::Checklists.Item[1].Number, 5);

  // Log labels can differ from the field names: CRUISESPEED is logged as CRUISE_SPEED and
  // FUELRESERVE as FUEL_MINIMUM.
  EXPECT_TRUE(Logged("CRUISE_SPEED: 450")) << Log();
  EXPECT_TRUE(Logged("FUEL_MINIMUM: 5000")) << Log();
  EXPECT_TRUE(Logged("UNDERCARRIAGE (from WATER): Amphibious")) << Log();
  EXPECT_TRUE(Logged("NOLOAD: 2/2")) << Log();
  EXPECT_TRUE(Logged("SKID_DIVISOR=2000,200,80,40,20 -- Loaded")) << Log();
  // Lines of the file are also echoed to the log as they stand, comments included.
  EXPECT_TRUE(Logged("; Ridgeline's 737-800 as the product flies it")) << Log();
  EXPECT_TRUE(Logged("NAME=Ridgeline 737-800, winglets")) << Log();
  EXPECT_TRUE(Logged("SPEEDCALLS: 3")) << Log();
  EXPECT_TRUE(Logged("USE_THIS_INTERFACE: 12 not honored because Override file was not found.")) << Log();
}

TEST_F(AircraftTest, SkidTableNeedsFallingValues) {
  // Only the last step rises, from 40 to 50, but the whole table is refused: slot 1 reads 1300 and
  // not the file's 2000.
  Put("Valtorine\\Aircraft\\B738.cfg", "SKID_DIVISOR=2000,200,80,40,50\n");
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", ""), 1);
  EXPECT_EQ(vt::AircraftConfig.SKID_DIVISOR[1], 1300);
  EXPECT_EQ(vt::AircraftConfig.SKID_DIVISOR[5], 17);
  EXPECT_TRUE(Logged("SKID_DIVISOR=2000,200,80,40,50 -- * Not Loaded *")) << Log();
}

struct InterfaceCase {
  const char* file;
  const char* line;
  // -1 means that no interface was set by the file.
  int want;
};

class InterfaceOverride : public AircraftTest, public ::testing::WithParamInterface<InterfaceCase> {};

TEST_P(InterfaceOverride, HonouredInOverridesFilesOnly) {
  const InterfaceCase& c = GetParam();
  Put(std::string("Valtorine\\Aircraft\\") + c.file, std::string(c.line) + "\n");
  // One call serves all cases: the override named by the last argument is taken if the case wrote
  // one, otherwise the search goes on to B738.cfg.
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", "B737-800"), 1);
  EXPECT_EQ(vt::AircraftConfig.USE_THIS_INTERFACE, c.want);
}

// In an override 12 is stored, 99 is clamped to 70, 0 is kept as a value of its own, and 1 is
// dropped, which leaves -1. In the type file even the valid 12 has no effect.
INSTANTIATE_TEST_SUITE_P(Files, InterfaceOverride,
                         ::testing::Values(InterfaceCase{"B738.cfg", "USE_THIS_INTERFACE=12", -1},
                                           InterfaceCase{"Overrides\\B737-800.cfg", "USE_THIS_INTERFACE=12", 12},
                                           InterfaceCase{"Overrides\\B737-800.cfg", "USE_THIS_INTERFACE=1", -1},
                                           InterfaceCase{"Overrides\\B737-800.cfg", "USE_THIS_INTERFACE=99", 70},
                                           InterfaceCase{"Overrides\\B737-800.cfg", "USE_THIS_INTERFACE=0", 0}));

// ---- ALIAS lines -------------------------------------------------------------------------------
TEST_F(AircraftTest, AliasInTypeFileReadsTheOtherFile) {
  // The keys around the ALIAS line show when it acts: 999 has already been read and must be
  // discarded, and CRUISEALT=1 must never be reached.
  Put("Valtorine\\Aircraft\\B736.cfg", "CRUISESPEED=999\nALIAS=b738\nCRUISEALT=1\n");
  Put("Valtorine\\Aircraft\\B738.cfg", "CRUISESPEED=450\n");
  ASSERT_EQ(vt::LoadAircraft("B736", "", "", ""), 1);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 450);  // reset for the new file
  EXPECT_EQ(vt::AircraftConfig.CRUISEALT, -1);     // the rest of the first file is not read
  EXPECT_STREQ(vt::AircraftConfig.FileName, "B738.cfg");
  EXPECT_TRUE(Logged("ALIAS: B738")) << Log();
}

TEST_F(AircraftTest, AliasRules) {
  // In an Overrides file an ALIAS line is ignored.
  Put("Valtorine\\Aircraft\\Overrides\\B737-800.cfg", "ALIAS=A320\nCRUISESPEED=450\n");
  // There is no A320.cfg, so following the alias would make this load fail instead of returning 1.
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", "B737-800"), 1);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 450);
  EXPECT_FALSE(Logged("ALIAS:")) << Log();

  // An alias of the type itself goes on with the same file.
  Put("Valtorine\\Aircraft\\B738.cfg", "ALIAS=B738\nCRUISESPEED=440\n");
  // The last argument is empty now, so the override written above is not considered and the type
  // file is read.
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", ""), 1);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 440);
  EXPECT_TRUE(Logged("Alias equals type - cannot process a self-referential alias.")) << Log();

  // A missing target.
  Put("Valtorine\\Aircraft\\B739.cfg", "ALIAS=B7XX\n");
  // The result is the same 0 as for a type without a file; only the log tells a missing alias
  // target apart.
  EXPECT_EQ(vt::LoadAircraft("B739", "", "", ""), 0);
  EXPECT_TRUE(Logged("ERROR: LoadAircraft not opened. Aliased file not found: " + product_ + "B7XX.cfg")) << Log();
}

// Neither file names itself, so the check for a self-referential alias does not catch this. A
// limit on the length of the chain ends it, and the load gives 0.
TEST_F(AircraftTest, AliasCycleEnds) {
  Put("Valtorine\\Aircraft\\AAA.cfg", "ALIAS=BBB\n");
  Put("Valtorine\\Aircraft\\BBB.cfg", "ALIAS=AAA\n");
  EXPECT_EQ(vt::LoadAircraft("AAA", "", "", ""), 0);
  EXPECT_TRUE(Logged("ERROR: LoadAircraft alias chain too long at")) << Log();
}

// ---- type aliases ------------------------------------------------------------------------------
TEST_F(AircraftTest, TypeAliasGroups) {
  EXPECT_EQ(vt::LoadTypeAliases("B738"), -1);  // no product alias file
  EXPECT_TRUE(Logged("ERROR: TypeAlias pathname (" + root_ + "Valtorine\\Config\\TypeAliases_vlr.txt) not found.")) << Log();
  // 99 is the type itself, letter case aside, and needs no list. Another name gives -1 while no
  // alias file could be read, and -2 further down, once a list was loaded but the pair does not
  // match.
  EXPECT_EQ(vt::MatchTypeAlias("b738", "B738"), 99);
  EXPECT_EQ(vt::MatchTypeAlias("B38M", "B738"), -1);

  Put("Valtorine\\Config\\TypeAliases_vlr.txt",
      "; product groups\nA320, A20N\n  b738 , B737-800W ; B38M\nB738,SHOULD_NOT_BE_USED\n");
  Put("Valtorine\\Config\\TypeAliases_user.txt", "; mine\nDH8D,Q400\n");
  // The matching line is "  b738 , B737-800W ; B38M". Blanks around the names are dropped, b738
  // becomes B738, and the text after ';' is ignored. The later line that also starts with B738 is
  // not merged in, because the first group found is the one used.
  EXPECT_EQ(vt::LoadTypeAliases("B738"), 0);
  // Last is the index of the last name, not a count: 1 means two names, and -1 below means an
  // empty list.
  ASSERT_EQ(vt::TypeAliasList.Last, 1);  // ';' ended the line
  EXPECT_STREQ(vt::TypeAliasList.Name[0], "B738");
  EXPECT_STREQ(vt::TypeAliasList.Name[1], "B737-800W");
  // For a member of the group the result is its index in the list.
  EXPECT_EQ(vt::MatchTypeAlias("b737-800w", "B738"), 1);
  EXPECT_EQ(vt::MatchTypeAlias("A320", "B738"), -2);
  EXPECT_EQ(vt::MatchTypeAlias("B738", "A320"), -2);
  // The user's groups are logged even though B738 was found in the product's file.
  EXPECT_TRUE(Logged("TypeA user data")) << Log();
  EXPECT_TRUE(Logged("DH8D,Q400")) << Log();

  // The user's file first.
  EXPECT_EQ(vt::LoadTypeAliases("Q400"), 0);
  // The list keeps the order of the line, so slot 0 holds the group's first name, not the one
  // asked for.
  EXPECT_STREQ(vt::TypeAliasList.Name[0], "DH8D");
  // 1 means that the files were read but no group holds the type. The list is then emptied, so
  // nothing of the Q400 group is left.
  EXPECT_EQ(vt::LoadTypeAliases("C172"), 1);
  EXPECT_EQ(vt::TypeAliasList.Last, -1);
}

TEST_F(AircraftTest, TypeAliasLimits) {
  std::string line = "T00";
  // Builds 25 names: T00, then T101 to T124. The name at index i is T followed by 100 + i, so
  // index 18 is T118.
  for (int i = 1; i < 25; ++i) line += ",T" + std::to_string(100 + i);
  Put("Valtorine\\Config\\TypeAliases_vlr.txt", line + "\nLONG,ABCDEFGHIJKLMNOPQRSTUVWXYZ\n");
  EXPECT_EQ(vt::LoadTypeAliases("T00"), 0);
  EXPECT_EQ(vt::TypeAliasList.Last, 18);  // the first 19 names
  EXPECT_STREQ(vt::TypeAliasList.Name[18], "T118");
  EXPECT_TRUE(Logged("CHECK: An excessive amount of TypeAlias tokens for 'T00' were noticed in the file.  Closing "
                     "prematurely."))
      << Log();
  // A name that is too long does not fail the load: the 26 letters are cut to the first 23, and
  // the log shows the full name.
  EXPECT_EQ(vt::LoadTypeAliases("LONG"), 0);
  EXPECT_STREQ(vt::TypeAliasList.Name[1], "ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_TRUE(Logged("ERROR: TypeAlias token: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' is too long to match against.")) << Log();
}

TEST_F(AircraftTest, FilePresentByTypeOrAlias) {
  Put("Valtorine\\Config\\TypeAliases_vlr.txt", "B738,B38M\n");
  // An empty type is a plain 0, as is a known type whose group has no file yet.
  EXPECT_EQ(vt::AircraftFilePresent(""), 0);
  EXPECT_EQ(vt::AircraftFilePresent("B738"), 0);
  Put("Valtorine\\Aircraft\\B38M.cfg", "\n");
  // The file belongs to the alias B38M and holds only an empty line: what counts is that it
  // exists, not what it says.
  EXPECT_EQ(vt::AircraftFilePresent("b738"), 1);
  EXPECT_EQ(vt::AircraftFilePresent("A320"), 0);
}

// ---- codes -------------------------------------------------------------------------------------
TEST(AircraftCodes, EngineUndercarriageAndVolumeClass) {
  const std::pair<const char*, int> engines[] = {{"Piston", 0}, {"Jet", 1}, {"HeliTurbine", 3}, {"Turboprop", 5},
                                                 {"Rocket", -1}, {"", -1}};
  for (const auto& e : engines) EXPECT_EQ(vt::EngineTypeCode(e.first), e.second) << e.first;
  // Each limit is tested from both sides and belongs to the class above it: 4999 is class 0 and
  // 5000 is class 1.
  const std::pair<int, int> weights[] = {{0, 0},      {4999, 0},   {5000, 1},   {29999, 1},  {30000, 2},
                                         {89999, 2},  {90000, 3},  {179999, 3}, {180000, 4}, {900000, 4}};
  for (const auto& w : weights) EXPECT_EQ(vt::VolumeClassFromWeight(w.first), w.second) << w.first;

  // A plain TEST has no fixture to reset the global record, so it is cleared here. The order of
  // the calls below matters: the empty text gives 2 only because Floats came just before.
  vt::AircraftConfig = vt::AircraftConfigRec{};
  EXPECT_EQ(vt::UndercarriageCode("Floats"), 2);
  EXPECT_EQ(vt::UndercarriageCode(""), 2);  // an empty text leaves it
  EXPECT_EQ(vt::UndercarriageCode("Amphibious"), 1);
  EXPECT_EQ(vt::UndercarriageCode("Skids"), 0);
  // Setting the name of a helicopter engine also sets ROTOR, so the two fields change together.
  vt::SetEngineTypeName(3);
  EXPECT_STREQ(vt::AircraftConfig.ENGINETYPE, "HeliTurbine");
  EXPECT_EQ(vt::AircraftConfig.ROTOR, 1);
  vt::SetEngineTypeName(2);  // unknown: left as it was
  EXPECT_STREQ(vt::AircraftConfig.ENGINETYPE, "HeliTurbine");
}

struct FlightTypeCase {
  // 1 or above names the flight type directly; 0 and -1 both leave the choice to the airline and
  // the pilot.
  int config;
  int role;
  int preference;
  int specialization;
  int want;
};

class FlightTypeChoice : public AircraftTest, public ::testing::WithParamInterface<FlightTypeCase> {};

TEST_P(FlightTypeChoice, ConfigElseRoleAndPreference) {
  const FlightTypeCase& c = GetParam();
  vt::AircraftConfig.CONFIG = c.config;
  vt::AirlineConfig.ROLE = c.role;
  vt::AirlineConfig.SPECIALIZATION = c.specialization;
  vt::ProfileSettings.PilotCount = 1;
  // The low 16 bits of 0x20007 are 7, the number in CurrentPilot, and there is a further bit above
  // them. The two agree in that low part only, not as whole values.
  vt::ProfileSettings.Pilots[0].Id = 0x20007;
  vt::ProfileSettings.Pilots[0].T = c.preference;
  vt::ProfileSettings.CurrentPilot = 7;
  // The choice is returned and also stored, so the global and its accessor must give the same
  // value afterwards.
  EXPECT_EQ(vt::ChooseFlightType(), c.want);
  EXPECT_EQ(vt::FlightType, c.want);
  EXPECT_EQ(vt::CurrentFlightType(), c.want);
  EXPECT_TRUE(Logged("Using Flight Type of " + std::to_string(c.want) + ".")) << Log();
}

// Role and flight type are not numbered alike. With CONFIG at 0 or -1, role 1 gives type 2 and
// role 2 gives type 1, while role 3 with preference 3 gives 3. Copying ROLE into the result would
// fail these cases.
INSTANTIATE_TEST_SUITE_P(Cases, FlightTypeChoice,
                         ::testing::Values(FlightTypeCase{1, 2, 1, 0, 1}, FlightTypeCase{2, 1, 2, 1, 2},
                                           FlightTypeCase{0, 1, 1, 0, 2}, FlightTypeCase{-1, 2, 2, 0, 1},
                                           FlightTypeCase{0, 3, 3, 0, 3}, FlightTypeCase{0, 2, 3, 1, 1}));

}  // namespace
