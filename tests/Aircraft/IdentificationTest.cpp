// Aircraft identification: which file it takes for the simulator's aircraft, what it derives from
// the simulator's figures, what the file replaces, what it writes back, and that text of the
// aircraft package never leads a file out of the product folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Cabin/AircraftIdentify.h"
#include "tests/Aircraft/AircraftFixture.h"

namespace {

using actest::AircraftTest;
using actest::Vars;

constexpr char kAirFile[] = "C:\\Sim\\SimObjects\\Airplanes\\Ridgeline 737-800\\B738.air";
// The last folder of kAirFile. Override and map files are named after it, so the two constants
// have to change together, along with the literal file names in the tests.
constexpr char kSof[] = "Ridgeline 737-800";

// Every file below the folder (relative paths, '\' separated).
void ListFiles(const std::string& folder, const std::string& prefix, std::set<std::string>* out) {
  // The callback captures nothing, so that it can be passed as a plain function pointer; folder,
  // prefix and set reach it through the void pointer. The context lives on this call's stack.
  struct Context {
    std::string folder;
    std::string prefix;
    std::set<std::string>* out;
  } context{folder, prefix, out};
  // Starting at the root with an empty prefix, the folder Valtorine gives the prefix "Valtorine\",
  // and a file further down goes in as "Valtorine\Aircraft\B738.cfg".
  vplat::FolderList(
      folder.c_str(), "*",
      [](const vplat::FolderEntry& e, void* p) {
        auto* c = static_cast<Context*>(p);
        const std::string name = e.name;
        // Following these two would list the same folder again or climb out of the tree, and the
        // recursion would not end.
        if (name == "." || name == "..") return 1;
        if (e.isFolder) {
          // The nested listing runs inside the callback of the outer one with a context of its
          // own; only the set is shared. Folders are not recorded, so an empty one leaves no
          // trace.
          ListFiles(c->folder + "\\" + name, c->prefix + name + "\\", c->out);
        } else {
          c->out->insert(c->prefix + name);
        }
        return 1;
      },
      &context);
}

// A value that a test does not set is the seeded one, such as the registration N123 or the type
// BOEING.
class Identification : public AircraftTest {
 protected:
  // The base set-up runs first, then the airliner's variables and the .AIR path go on top. Tests
  // overwrite single values before they call SA.
  void SetUp() override {
    AircraftTest::SetUp();
    actest::SeedAirliner();
    vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, kAirFile);
  }
  std::set<std::string> Files() const {
    std::set<std::string> files;
    // root_ ends in a separator and ListFiles adds its own, so the last character is dropped.
    ListFiles(root_.substr(0, root_.size() - 1), "", &files);
    return files;
  }
  // Keeps the paths that start with the aircraft folder and cuts that part off, which gives names
  // like "Overrides\Ridgeline 737-800.cfg". Load maps are left out, because identification can
  // write one as well and the comparisons here are about type and override files.
  std::set<std::string> AircraftFiles() const {
    std::set<std::string> files;
    for (const std::string& f : Files())
      if (f.rfind("Valtorine\\Aircraft\\", 0) == 0 && f.rfind("Valtorine\\Aircraft\\Maps\\", 0) != 0)
        files.insert(f.substr(std::string("Valtorine\\Aircraft\\").size()));
    return files;
  }
};

// ---- which file, and what is written back --------------------------------------------------------
struct WriteBackCase {
  const char* name;
  std::vector<const char*> present;  // below Valtorine\Aircraft\, each "NAME=present"
  // Expected FoundHow, or 0 when no file is found. In the table 1 is a type file with
  // registration, 2 an override by simulator folder, 4 a plain type file and 5 an override with
  // registration.
  int how;
  // The order does not matter, since the test turns the list into a set.
  std::vector<const char*> after;    // every aircraft file afterwards
};

class WriteBack : public Identification, public ::testing::WithParamInterface<WriteBackCase> {};

// Identifies once and compares the whole folder, so a file written needlessly fails the row just
// as a missing one does.
TEST_P(WriteBack, FileChosenAndFilesWritten) {
  const WriteBackCase& c = GetParam();
  for (const char* f : c.present) Put(std::string("Valtorine\\Aircraft\\") + f, "NAME=present\n");
  vt::SA(1);
  EXPECT_EQ(vt::IdentificationResult, c.how ? 1 : 0);
  // When no file is found, only the result is checked and FoundHow is left open.
  if (c.how) {
    EXPECT_EQ(vt::FoundHow, c.how);
  }
  const std::set<std::string> want(c.after.begin(), c.after.end());
  EXPECT_EQ(AircraftFiles(), want);
  for (const char* f : c.present)  // what was there stays as it was
    EXPECT_EQ(Read(std::string("Valtorine\\Aircraft\\") + f), "NAME=present\n") << f;
  std::string writtenOverride;
  // Picks the override that was not there before. std::find compares each C string with a
  // std::string, so it goes by content and not by pointer. Rows that begin with an override leave
  // the name empty and skip the check below.
  for (const std::string& f : AircraftFiles())
    if (std::find(c.present.begin(), c.present.end(), f) == c.present.end() && f.rfind("Overrides\\", 0) == 0)
      writtenOverride = f;
  if (!writtenOverride.empty()) {
    EXPECT_NE(Read("Valtorine\\Aircraft\\" + writtenOverride).find("Type=B738\r\n"), std::string::npos);
  }
}

// Identification adds the missing partner of what it found: a type file gets an override, an
// override gets a type file, and with both present nothing is written. The registration enters a
// new name only in the last row, where B738_N123.cfg leads to an override ending in _N123; the
// override with registration still leads to plain B738.cfg.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteBack,
    ::testing::Values(
        WriteBackCase{"TypeFileGivesOverrideOnly", {"B738.cfg"}, 4, {"B738.cfg", "Overrides\\Ridgeline 737-800.cfg"}},
        WriteBackCase{"NoneGivesBoth", {}, 0, {"B738.cfg", "Overrides\\Ridgeline 737-800.cfg"}},
        WriteBackCase{"OverrideBySofGivesTypeFile",
                      {"Overrides\\Ridgeline 737-800.cfg"},
                      2,
                      {"B738.cfg", "Overrides\\Ridgeline 737-800.cfg"}},
        WriteBackCase{"OverrideBySofWithTypeFileWritesNothing",
                      {"Overrides\\Ridgeline 737-800.cfg", "B738.cfg"},
                      2,
                      {"B738.cfg", "Overrides\\Ridgeline 737-800.cfg"}},
        WriteBackCase{"OverrideWithRegGivesTypeFile",
                      {"Overrides\\Ridgeline 737-800_N123.cfg"},
                      5,
                      {"B738.cfg", "Overrides\\Ridgeline 737-800_N123.cfg"}},
        WriteBackCase{"TypeWithRegGivesOverrideWithReg",
                      {"B738_N123.cfg"},
                      1,
                      {"B738_N123.cfg", "Overrides\\Ridgeline 737-800_N123.cfg"}}),
    [](const ::testing::TestParamInfo<WriteBackCase>& info) { return std::string(info.param.name); });

TEST_F(Identification, FleetPackageByItsSimulatorFolder) {
  ASSERT_TRUE(ts::CopyFixtureTree("aircraft/sim", root_));
  // The product tree goes below Valtorine, where the other tests put their single files.
  ASSERT_TRUE(ts::CopyFixtureTree("aircraft/product", root_ + "Valtorine\\"));
  Vars().strings["(A:ATC ID, string)"] = "N400CQ";
  Vars().strings["(A:ATC TYPE, string)"] = "DEHAVILLAND";
  Vars().strings["(A:ATC MODEL, string)"] = "DH8D";
  Vars().strings["(A:TITLE, string)"] = "Cascade Q400";
  Vars().numbers["(A:ENGINE TYPE,enum)"] = 5;
  // Falls into volume class 2, like the 64000 pounds of the Turboprop row in the derived table.
  Vars().numbers["(A:MAX GROSS WEIGHT, pounds)"] = 64500;
  Vars().numbers["(A:EMPTY WEIGHT, pounds)"] = 39300;
  // The folder name in this path, Cascade Q400, is what finds the override, hence FoundHow 2
  // below.
  const std::string air = root_ + "SimObjects\\Airplanes\\Cascade Q400\\DH8D.air";
  vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, air.c_str());
  // Taken after the copy and before SA, so the comparison at the end shows only what
  // identification itself changed.
  const std::set<std::string> before = AircraftFiles();
  vt::SA(1);
  EXPECT_EQ(vt::FoundHow, 2);
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  EXPECT_STREQ(a.NAME, "Cascade Q400");
  EXPECT_EQ(a.PAXSEATS, 70);
  EXPECT_EQ(a.CRUISESPEED, 350);
  EXPECT_EQ(a.VOLUMECLASS, 2);       // derived: the override gives none
  EXPECT_STREQ(a.ENGINETYPE, "Turboprop");
  EXPECT_EQ(a.PRESSURIZED, 1);       // a turboprop of class 2
  EXPECT_EQ(vt::AircraftInterface.Number, 36);  // the override's interface, set by the detection
  EXPECT_TRUE(Logged("Override Interface 36 in use, replacing 0.")) << Log();
  EXPECT_EQ(AircraftFiles(), before);  // the type file exists: nothing written back
}

// Only the plain type file exists, so the search with registration N123 ends in -1 before the
// general types give 4.
TEST_F(Identification, RegistrationFileFirstThenGeneralTypes) {
  Put("Valtorine\\Aircraft\\B738.cfg", "CRUISESPEED=430\n");
  vt::SA(1);
  EXPECT_TRUE(Logged("No reg-specific config found (-1). Checking for general types.")) << Log();
  EXPECT_TRUE(Logged("Aircraft Loaded (B738 N123) = 1")) << Log();
  EXPECT_TRUE(Logged("Config used = B738.cfg")) << Log();
  EXPECT_TRUE(Logged("How:4, WT:0, WO:1, TR:")) << Log();
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 430);
  // Stays 0 because B738.cfg has no registration in its name, although the aircraft has one.
  EXPECT_EQ(vt::RegistrationFileUsed, 0);
  EXPECT_EQ(vt::AircraftIdentified(), 1);
  EXPECT_STREQ(vt::ConfiguredAircraftType(), "B738");
}

TEST_F(Identification, SearchBySimulatorFolderAloneWhileMiuIsSet) {
  Put("Valtorine\\Aircraft\\B738.cfg", "CRUISESPEED=430\n");
  // Both files fit this aircraft. Their speeds differ, so 440 proves that the override was read
  // and not the type file.
  Put("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg", "CRUISESPEED=440\n");
  vt::MIU = 1;
  vt::SA(1);
  EXPECT_EQ(vt::FoundHow, 2);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 440);
}

// Without type and model there is no name to look up, so no file is read and none is written back.
TEST_F(Identification, NoTypeAndNoModelReadsNothing) {
  Vars().strings["(A:ATC TYPE, string)"] = "";
  Vars().strings["(A:ATC MODEL, string)"] = "";
  // Planted so that the empty TYPE afterwards shows that SA cleared it, not that it was never
  // filled.
  vt::scpy(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "OLD");
  vt::SA(1);
  EXPECT_STREQ(vt::AircraftConfig.TYPE, "");
  EXPECT_EQ(vt::AircraftIdentified(), 0);
  EXPECT_FALSE(Logged("Aircraft Loaded")) << Log();
  EXPECT_TRUE(AircraftFiles().empty());
}

TEST_F(Identification, ModelIsCutAndTypeTakenWhenModelIsEmpty) {
  // Cut to 16 characters, with blanks turned into underscores: "Ridgeline 737 80" becomes
  // "Ridgeline_737_80", and the type file is looked up by that name.
  Vars().strings["(A:ATC MODEL, string)"] = "Ridgeline 737 800 ERX";  // 21 characters
  Put("Valtorine\\Aircraft\\Ridgeline_737_80.cfg", "CRUISESPEED=431\n");
  vt::SA(1);
  EXPECT_STREQ(vt::SimAircraft.Model, "Ridgeline_737_80");
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 431);

  vt::ResetAircraftState();
  // Left in place, this override would be found by its folder name before BOEING.cfg, and the
  // speed would come from it.
  Forget("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg");  // written by the first identification
  Vars().strings["(A:ATC MODEL, string)"] = "";
  Put("Valtorine\\Aircraft\\BOEING.cfg", "CRUISESPEED=432\n");
  vt::SA(1);
  // The seeded type takes the place of the empty model, in the file search too.
  EXPECT_STREQ(vt::SimAircraft.Model, "BOEING");
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 432);
}

TEST_F(Identification, RegistrationWithParentFolderStaysInsideTheProductFolder) {
  // The registration becomes part of file names. Text with parent folders is refused as a whole,
  // and identification goes on as if there were no registration, so the new files carry only type
  // and folder name.
  Vars().strings["(A:ATC ID, string)"] = "..\\..\\..\\Evil";
  vt::SA(1);
  EXPECT_TRUE(Logged("Name refused for a file name (registration): ..\\..\\..\\Evil")) << Log();
  // Walks the whole test root and not just the aircraft folder, so that a file landing beside
  // Valtorine would be seen.
  for (const std::string& f : Files())
    EXPECT_TRUE(f.rfind("Valtorine\\", 0) == 0 && f.find("Evil") == std::string::npos) << f;
  EXPECT_EQ(AircraftFiles(), (std::set<std::string>{"B738.cfg", "Overrides\\Ridgeline 737-800.cfg"}));
}

// Here single characters are replaced instead of the text being refused: N1/23 gives N1_23. Search
// and write-back use the same changed names, so the type file is found with its registration and
// the new override carries both.
TEST_F(Identification, SeparatorsInPackageTextBecomeUnderscores) {
  Vars().strings["(A:ATC ID, string)"] = "N1/23";
  vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, "C:\\Sim\\SimObjects\\Airplanes\\Ridge*line\\B738.air");
  Put("Valtorine\\Aircraft\\B738_N1_23.cfg", "CRUISESPEED=433\n");
  vt::SA(1);
  EXPECT_EQ(vt::FoundHow, 1);
  EXPECT_STREQ(vt::SimAircraft.Sof, "Ridge_line");
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\Overrides\\Ridge_line_N1_23.cfg"));
  EXPECT_TRUE(Logged("Name changed for a file name (aircraft folder): Ridge*line -> Ridge_line")) << Log();
}

// ---- derived defaults ----------------------------------------------------------------------------
struct DerivedCase {
  // Rows fill the fields by position, so a field added or moved in this struct shifts the numbers
  // of the whole table.
  const char* name;
  // The simulator's engine type enumeration; the rows use 0 for piston, 1 for jet and 5 for
  // turboprop.
  int engineType;
  int engines;
  double maxGross;
  double empty;
  double designFps;
  // Expected back in FUELTYPE as tenths of a pound: 6.7 gives 67.
  double perGallon;
  int retractable;
  // expectations
  int volumeClass, jumpseats, paxSeats, pressurized, hydraulic, retract, grass, ife, serviceAgl, headwind,
      attendants, copilot, inspection, fuelType;
};

class Derived : public Identification, public ::testing::WithParamInterface<DerivedCase> {};

TEST_P(Derived, DefaultsFromTheSimulatorFigures) {
  const DerivedCase& c = GetParam();
  // Lower than the 80 expected for jets, so the table shows who takes the profile's figure: the
  // piston and turboprop rows expect 25.
  vt::ProfileSettings.MaxHeadwind = 25;
  // Leads to the RELIABILITY of 970 below: 1000 - 30.
  vt::ProfileSettings.FailurePct = 30;
  Vars().numbers["(A:ENGINE TYPE,enum)"] = c.engineType;
  Vars().numbers["(A:NUMBER OF ENGINES,number)"] = c.engines;
  Vars().numbers["(A:MAX GROSS WEIGHT, pounds)"] = c.maxGross;
  Vars().numbers["(A:EMPTY WEIGHT, pounds)"] = c.empty;
  Vars().numbers["(A:DESIGN SPEED VC,feet per second)"] = c.designFps;
  Vars().numbers["(A:FUEL WEIGHT PER GALLON,pounds)"] = c.perGallon;
  Vars().numbers["(A:IS GEAR RETRACTABLE,bool)"] = c.retractable;
  // The file is found but holds only a comment line, so none of the figures checked below can come
  // from it.
  Put("Valtorine\\Aircraft\\B738.cfg", "; nothing given\n");
  vt::SA(1);
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  EXPECT_EQ(a.VOLUMECLASS, c.volumeClass);
  EXPECT_EQ(a.JUMPSEATS, c.jumpseats);
  EXPECT_EQ(a.PAXSEATS, c.paxSeats);
  EXPECT_EQ(a.PRESSURIZED, c.pressurized);
  EXPECT_EQ(a.HYDRAULIC, c.hydraulic);
  EXPECT_EQ(a.RETRACTGEAR, c.retract);
  EXPECT_EQ(a.GRASSTAXI, c.grass);
  EXPECT_EQ(a.IFE, c.ife);
  EXPECT_EQ(a.SERVICEAGL, c.serviceAgl);
  EXPECT_EQ(a.MAXHEADWIND, c.headwind);
  // Whole division of the seats by 50, plus 1: 91 / 50 + 1 = 2 and 250 / 50 + 1 = 6. The rows with
  // 10 seats or fewer expect 0.
  EXPECT_EQ(a.ATTENDANTS, c.attendants);
  EXPECT_EQ(a.COPILOT, c.copilot);
  // Rises by 100 with the volume class: 600 + 3 * 100 = 900 for the airliner, 600 for class 0.
  EXPECT_EQ(a.InspectionLandingRate, c.inspection);
  EXPECT_EQ(a.FUELTYPE, c.fuelType);
  EXPECT_EQ(a.MAXLANDINGWEIGHT, static_cast<int>(c.maxGross));
  EXPECT_EQ(a.RELIABILITY, 970);
  EXPECT_EQ(a.ENGINES, c.engines);
  EXPECT_EQ(vt::GetEngineCount(), c.engines);
}

// The gross weights lead to volume classes from 0 to 4, and jumpseats and copilot go with the
// class. A fuel weight of 12.0 is not taken over: OddFuelWeight expects 60, not 120.
INSTANTIATE_TEST_SUITE_P(
    Aircraft, Derived,
    ::testing::Values(
        //           type eng  gross    empty   fps  lb/gal retr  cls js pax pr hy rg gr ife  agl  hw att cp insp fuel
        DerivedCase{"Airliner", 1, 2, 174200, 91300, 760, 6.7, 1, 3, 18, 91, 1, 1, 1, 0, 2, 12000, 80, 2, 1, 900, 67},
        DerivedCase{"Piston", 0, 1, 2400, 1600, 220, 6.0, 0, 0, 2, 1, 0, 0, 0, 1, 0, 8000, 25, 0, 0, 600, 60},
        DerivedCase{"HeavyJet", 1, 4, 400000, 250000, 800, 6.7, 1, 4, 50, 250, 1, 1, 1, 0, 3, 12000, 80, 6, 1, 1000,
                    67},
        DerivedCase{"BizJet", 1, 2, 16000, 10000, 700, 6.7, 1, 1, 2, 10, 1, 1, 1, 0, 1, 12000, 80, 0, 0, 700, 67},
        DerivedCase{"Turboprop", 5, 2, 64000, 40000, 460, 6.7, 1, 2, 8, 40, 1, 1, 1, 0, 1, 12000, 25, 1, 1, 800, 67},
        DerivedCase{"OddFuelWeight", 0, 1, 3000, 2000, 200, 12.0, 0, 0, 2, 2, 0, 0, 0, 1, 0, 8000, 25, 0, 0, 600, 60}),
    [](const ::testing::TestParamInfo<DerivedCase>& info) { return std::string(info.param.name); });

TEST_F(Identification, FileValuesReplaceTheDerivedOnes) {
  // Keys match regardless of letter case: other tests write CRUISESPEED where this one has
  // CruiseSpeed.
  Put("Valtorine\\Aircraft\\B738.cfg",
      "VolumeClass=Medium\nPAXSeats=70\nCruiseSpeed=410\nServiceAGL=0\nMinRunway=4000\nGrassTaxi=Yes\n"
      "Max_Inspective_Landing_Vspeed=1100\nTaxi_PPM_Multiplier=251\nFlap_Damage_Speed=50\nGear_Damage_Speed=51\n"
      "SeatBeltSwitch=NO\nNoLoad=1\nNoLoadFuel=1\nCruisePPH=1800\n");
  vt::SA(1);
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  EXPECT_EQ(a.VOLUMECLASS, 2);
  EXPECT_EQ(a.PAXSEATS, 70);
  EXPECT_EQ(a.ATTENDANTS, 2);  // 70 / 50 + 1 of the final seats
  EXPECT_EQ(a.CRUISESPEED, 410);
  EXPECT_EQ(a.SERVICEAGL, 12000);  // 0 is not taken
  EXPECT_EQ(a.MIN_RUNWAY_TAKEOFF, 4000);
  // The file's 4000 replaces only the working value; the simulator's figure keeps its 7000 beside
  // it.
  EXPECT_EQ(a.SimMinRunwayTakeoff, 7000);
  EXPECT_EQ(a.GRASSTAXI, 1);
  EXPECT_EQ(a.InspectionLandingRate, 1100);
  EXPECT_EQ(a.TaxiMultiplier, 251);
  // The two damage speeds lie on either side of a limit: 50 is dropped and leaves 0, while the 51
  // for the gear is taken.
  EXPECT_EQ(a.FlapDamageLimit, 0);
  EXPECT_EQ(a.GearDamageLimit, 51);
  EXPECT_EQ(a.UseSimBeltSwitch, 0);
  EXPECT_EQ(a.NOLOAD, 0);      // only 2 or more replace
  // Unlike NoLoad, a 1 from the file is taken here, and the change is logged.
  EXPECT_EQ(a.NOLOADFUEL, 1);
  // The hourly figure becomes one per minute, 1800 / 60 = 30, without the 1 that is added to the
  // simulator's flow.
  EXPECT_EQ(a.CruiseBurn, 30);
  EXPECT_EQ(a.ClimbBurn, 182);  // the simulator's flow: twice 5400 / 60 + 1
  EXPECT_TRUE(Logged("NOLOADFUEL changed from 0 to 1.")) << Log();
}

TEST_F(Identification, NoFileLeavesEveryValueDerived) {
  vt::AircraftConfig.CRUISESPEED = 999;  // what an earlier aircraft left
  vt::SA(1);
  // Says only that no file was found. The configuration is still filled from the simulator, as 450
  // in place of 999 shows.
  EXPECT_EQ(vt::IdentificationResult, 0);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 450);
  EXPECT_TRUE(Logged("StationsLoaded: 0, TanksLoaded: 0")) << Log();
}

TEST_F(Identification, CruiseSpeedFromFiveClosedFlights) {
  // Flights already in the logbook would shift both the count and the average.
  vt::LogCount = 0;
  auto add = [](int status, const char* type, int tas) {
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    // Clears what the slot held before, so that only the three fields set below can matter.
    std::memset(&r, 0, sizeof r);
    r.Status = static_cast<int8_t>(status);
    vt::scpy(r.ACType, sizeof r.ACType, type);
    r.AvgTAS = tas;
  };
  // Closed flights at 400, 410, 420 and 430. With the open one and the A320 left out, the count
  // stays below five and the derived 450 stands.
  for (int i = 0; i < 4; ++i) add(1, "B738", 400 + 10 * i);
  add(0, "B738", 100);  // open: not counted
  add(1, "A320", 100);
  Put("Valtorine\\Aircraft\\B738.cfg", "; no cruise speed\n");
  vt::SA(1);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 450);
  // Lower case still counts as the same type and makes this the fifth flight; if it were missed,
  // the speed would stay 450.
  add(1, "b738", 450);
  vt::ResetAircraftState();
  Forget("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg");  // it holds the cruise speed now
  vt::SA(1);
  EXPECT_EQ(vt::AircraftConfig.CRUISESPEED, 422);  // (400 + 410 + 420 + 430 + 450) / 5
}

TEST_F(Identification, FlightTypeKeptOrReverted) {
  Put("Valtorine\\Aircraft\\B738.cfg", "Config=Cargo\n");
  // The argument of SA decides what becomes of this choice: 0 leaves the 2 alone although the file
  // says Cargo, 1 puts it back to 1.
  vt::FlightType = 2;
  vt::SA(0);
  EXPECT_EQ(vt::FlightType, 2);
  EXPECT_EQ(vt::IdentifiedAsPassenger, 0);
  vt::SA(1);
  EXPECT_EQ(vt::FlightType, 1);
  Put("Valtorine\\Aircraft\\B738.cfg", "Config=Passenger\n");
  Forget("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg");  // written with Config=Cargo
  vt::SA(1);
  // Passenger is marked by 2, not 1; the cargo file above gave 0.
  EXPECT_EQ(vt::IdentifiedAsPassenger, 2);
}

TEST_F(Identification, ProfileSwitchesComeLast) {
  // The file asks for crew that the profile then switches off, so the zeros below prove the order.
  Put("Valtorine\\Aircraft\\B738.cfg", "Attendants=3\nCopilot=1\n");
  vt::ProfileSettings.NoLoad = 1;
  vt::ProfileSettings.SimLoad = 1;
  vt::ProfileSettings.NoFo = 1;
  vt::ProfileSettings.NoFa = 1;
  vt::ProfileSettings.PaxPrompt = 1;
  vt::SA(1);
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  // A 1 from the profile counts here, while NoLoad=1 in an aircraft file does not replace the
  // derived value.
  EXPECT_EQ(a.NOLOAD, 1);
  EXPECT_EQ(a.SIMLOAD, 1);
  EXPECT_EQ(a.NOFO, 1);
  EXPECT_EQ(a.COPILOT, 0);
  EXPECT_EQ(a.NOFA, 1);
  EXPECT_EQ(a.ATTENDANTS, 0);
  EXPECT_EQ(a.PAXPROMPT, 1);
  EXPECT_TRUE(Logged("NOLOAD changed from 0 to 1.")) << Log();
  // The profile's switches are not written into the aircraft's own files.
  EXPECT_NE(Read("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg").find("Attendants=3\r\n"), std::string::npos);
}

TEST_F(Identification, LoadMapBuiltFromTheSimulatorStations) {
  Vars().numbers["(A:PAYLOAD STATION COUNT,number)"] = 3;
  const char* names[] = {"Pilot", "Cabin", "Hold"};
  // The simulator numbers its stations from 1, the array starts at 0.
  for (int i = 1; i <= 3; ++i) {
    Vars().numbers["(A:PAYLOAD STATION WEIGHT:" + std::to_string(i) + ",pounds)"] = 170.0 * i;
    Vars().strings["(A:PAYLOAD STATION NAME:" + std::to_string(i) + ",string)"] = names[i - 1];
  }
  // Only tanks with a capacity get a line in the map. The centre tank is given none here, and the
  // check for Tank=Center1 relies on that.
  Vars().numbers["(A:FUEL TANK LEFT MAIN CAPACITY,gallons)"] = 1300;
  Vars().numbers["(A:FUEL TANK RIGHT MAIN CAPACITY,gallons)"] = 1300;
  vt::SA(1);
  EXPECT_TRUE(Logged(std::string("WriteMapping (") + kSof + ") = 1")) << Log();
  const std::string map = Read(std::string("Valtorine\\Aircraft\\Maps\\") + kSof + ".cfg");
  EXPECT_NE(map.find("Config=Convertible\r\n"), std::string::npos) << map;
  // One search for the joined lines fixes their order as well: tanks, station count, stations.
  EXPECT_NE(map.find("Tank=LeftMain,1\r\nTank=RightMain,1\r\nAC_Stations=3\r\n"
                     "Station=1,1,0,Pilot\r\nStation=2,1,0,Cabin\r\nStation=3,1,0,Hold\r\n"),
            std::string::npos)
      << map;
  EXPECT_EQ(map.find("Tank=Center1"), std::string::npos);
  // Once written, a second identification keeps it.
  Put(std::string("Valtorine\\Aircraft\\Maps\\") + kSof + ".cfg", "edited\n");
  vt::SA(1);
  EXPECT_EQ(Read(std::string("Valtorine\\Aircraft\\Maps\\") + kSof + ".cfg"), "edited\n");
}

// The file makes the gear retractable. Positions run from 0.0 for retracted to 1.0 for fully down,
// so on the ground two wheels at 0.0 count as up and two at 1.0 do not.
TEST_F(Identification, GearUpOnTheGround) {
  Put("Valtorine\\Aircraft\\B738.cfg", "RetractGear=Yes\n");
  vt::SA(1);
  vt::MonitorPosition.OnGround = 1;
  Vars().numbers["(A:GEAR RIGHT POSITION,percent over 100)"] = 0.0;
  Vars().numbers["(A:GEAR LEFT POSITION,percent over 100)"] = 0.0;
  EXPECT_EQ(vt::GearIsUp(), 1);
  Vars().numbers["(A:GEAR RIGHT POSITION,percent over 100)"] = 1.0;
  Vars().numbers["(A:GEAR LEFT POSITION,percent over 100)"] = 1.0;
  EXPECT_EQ(vt::GearIsUp(), 0);
  Vars().numbers["(A:GEAR RIGHT POSITION,percent over 100)"] = 0.0;
  vt::MonitorPosition.OnGround = 0;
  EXPECT_EQ(vt::GearIsUp(), 0);
}

}  // namespace
