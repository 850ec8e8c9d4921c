// Aircraft interface detection: the .AIR path rules with their extras, the panel-variable probes,
// the override of the aircraft file, the XML interface, the ground-service add-on, and the .AIR
// path as FSUIPC hands it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/Aircraft/AircraftFixture.h"

namespace {

using actest::AircraftTest;
using actest::Vars;

// Checks how the aircraft interface number is settled, mostly by setting the .AIR path or panel
// variables, calling vt::DetectSimulation and reading AircraftInterface, AircraftSignals and the
// log. A rule on the path comes first, the probes run when no rule matches, and an override from
// the aircraft file or an XML interface can then replace the result. AirRules and Probes work
// through tables, while the single tests follow side effects and the ground service. The state is
// global and outlives a detection, so tests reset it before they detect for another aircraft.
struct AirCase {
  const char* path;
  int generation;
  int number;
  const char* label;
};

// Calls the path rule alone, without DetectSimulation, so neither probes nor overrides can touch
// the number.
class AirRules : public AircraftTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(AirRules, PathGivesInterface) {
  const AirCase& c = GetParam();
  // The rows use 9 with FS9 paths and 10 with FSX and P3D paths, and some rules depend on it.
  vt::SimulatorKind.Generation = c.generation;
  // Not initialised here, so the rule has to write an empty text when nothing matches; otherwise
  // the comparison would read leftover bytes.
  char label[vt::kInterfaceLabelSize];
  EXPECT_EQ(vt::InterfaceFromAirPath(c.path, label, sizeof label), c.number) << c.path;
  EXPECT_STREQ(label, c.label);
}

// Near misses stand beside the matches. The FeelThere folder also needs a known file name, so
// other.air gives 0. The PMDG 747-400 is known at generation 10 but not at 9. BAC 1-11 500
// matches, while BAC 1-11500, one blank short, does not.
INSTANTIATE_TEST_SUITE_P(
    Paths, AirRules,
    ::testing::Values(
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\FeelThere E190\\emb190.air", 10, 24, "FT/EMB1xx"},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\FeelThere E190\\other.air", 10, 0, ""},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\ERJ\\erj145frtxr.air", 10, 25, "FT/ERJ1x5"},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\PMDG 777-200LR\\B777F.air", 10, 41, "PMDG/777"},
        AirCase{"C:\\FS9\\Aircraft\\PMDG 747-400\\B744.air", 9, 0, ""},
        AirCase{"C:\\P3D\\SimObjects\\Airplanes\\PMDG 747-400\\B744.air", 10, 40, "PMDG/747 V2"},
        AirCase{"C:\\FS9\\Aircraft\\BAC 1-11 500\\111500HK.air", 9, 23, "DM/BAC 1-11"},
        AirCase{"C:\\FS9\\Aircraft\\BAC 1-11500\\111500HK.air", 9, 0, ""},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\VCOL_ATR725\\VCAT72_TBP.air", 10, 51, "VCOL/ATR Series"},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\MVKA350I\\king.air", 10, 70, "MILVIZ/B350"},
        AirCase{"C:\\FSX\\SimObjects\\Airplanes\\Ridgeline 737-800\\B738.air", 10, 0, ""},
        AirCase{"", 10, 0, ""}));

// Sends the path through the whole detection, which adds a speed limit and a freighter flag to the
// number.
TEST_F(AircraftTest, AirFileRuleAndItsExtras) {
  struct Case {
    const char* path;
    int number;
    int speedLimit;
    int freighter;
  };
  // A freighter shows by a trailing F or by the word Freighter. The QualityWings pair shares
  // number 45 and speed 260, so only the flag tells the two apart.
  const Case cases[] = {
      {"C:\\P3D\\SimObjects\\Airplanes\\PMDG 777F\\B777F.AIR", 41, 265, 1},
      {"C:\\P3D\\SimObjects\\Airplanes\\PMDG 747-400F\\B744.air", 40, 265, 1},
      {"C:\\P3D\\SimObjects\\Airplanes\\CLS_DX_DC10-30F\\dc10.air", 20, 260, 1},
      {"C:\\P3D\\SimObjects\\Airplanes\\QualityWings 757-200 Freighter\\qw.air", 45, 260, 1},
      {"C:\\P3D\\SimObjects\\Airplanes\\QualityWings 757-200\\qw.air", 45, 260, 0},
      {"C:\\P3D\\SimObjects\\Airplanes\\IFLY 744\\ifly.air", 33, 265, 0},
  };
  for (const Case& c : cases) {
    // Without this the freighter flag of one row could still be set in the next, and the last two
    // rows expect 0.
    vt::ResetInterfaceDetectionState();
    vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, c.path);
    vt::DetectSimulation();
    EXPECT_EQ(vt::AircraftInterface.Number, c.number) << c.path;
    // 260 is also the limit when nothing is detected, so it is the rows with 265 that show a rule
    // changing it.
    EXPECT_EQ(vt::SpeedLimitIas, c.speedLimit) << c.path;
    EXPECT_EQ(vt::FreighterFlag, c.freighter) << c.path;
  }
  EXPECT_TRUE(Logged(std::string("Using .AIR file to determine interface: ") + cases[5].path)) << Log();
  EXPECT_TRUE(Logged("Aircraft interface in use: IFLY/747 V2")) << Log();
}

TEST_F(AircraftTest, Q400AndPhenomPresetTheSignals) {
  vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, "C:\\FSX\\SimObjects\\Airplanes\\mjc8q400\\q400.air");
  // The signals are filled by the detection itself; the test calls no update of the interface.
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 36);
  EXPECT_EQ(vt::AircraftSignals.ENGINES, 51);
  EXPECT_EQ(vt::AircraftSignals.GEAR, 3);
  EXPECT_EQ(vt::AircraftSignals.GFORCE, 10000);
  EXPECT_EQ(vt::AircraftSignals.VSPEED, 10000);
  EXPECT_EQ(vt::EnginesWatched, 2);

  vt::ResetInterfaceDetectionState();
  // The signals have a reset of their own. With it, the Q400's presets cannot pass for the
  // Phenom's.
  vt::ResetCockpitSignalsState();
  // The raw value 1 is kept in BeltsLastRaw and becomes state 2 in BELTS and BeltsLastState.
  Vars().numbers["(L:EmbFstnLt,number)"] = 1;
  vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, "C:\\FSX\\SimObjects\\Airplanes\\FeelThere Phenom 100\\EMB500.air");
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 26);
  EXPECT_EQ(vt::AircraftSignals.SMOKE, 2);
  EXPECT_EQ(vt::AircraftSignals.LGTLL, 1);
  EXPECT_EQ(vt::AircraftSignals.BeltsLastRaw, 1);
  EXPECT_EQ(vt::AircraftSignals.BELTS, 2);
  EXPECT_EQ(vt::AircraftSignals.BeltsLastState, 2);
}

struct ProbeCase {
  const char* name;
  // Full variable texts with their units, the form in which the table of simulated variables is
  // keyed.
  std::vector<const char*> nonZero;
  int generation;
  int number;
  const char* label;
};

class Probes : public AircraftTest, public ::testing::WithParamInterface<ProbeCase> {};

// The test sets no .AIR path, which leaves the decision to the probes.
TEST_P(Probes, PanelVariablesGiveInterface) {
  const ProbeCase& c = GetParam();
  vt::SimulatorKind.Generation = c.generation;
  // A fraction, so a probe that waited for exactly 1 would miss it; being other than 0 is enough.
  for (const char* v : c.nonZero) Vars().numbers[v] = 1.5;
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, c.number);
  EXPECT_STREQ(vt::AircraftInterface.Label, c.label);
}

// Two rows fix the order when two variables answer: the King Air's 70 gives way to the Airbus's 2,
// but the NGX keeps its 38 against a later group. The blank before the comma in the Twotter's
// variable is part of the name and has to stay.
INSTANTIATE_TEST_SUITE_P(
    Groups, Probes,
    ::testing::Values(
        ProbeCase{"KingAirAlone", {"(L:KA350i_AbsoluteTimeSecs,number)"}, 10, 70, "MILVIZ/B350"},
        ProbeCase{"KingAirThenAirbus", {"(L:KA350i_AbsoluteTimeSecs,number)", "(L:Cab_climrate,number)"}, 10, 2,
                  "AEROS/Airbus"},
        ProbeCase{"NgxBeforeLaterGroups", {"(L:NGX_Switch_312_a,enum)", "(L:CVR_Needle_var,enum)"}, 10, 38,
                  "PMDG/737NGX"},
        ProbeCase{"Pmdg747OnFsx", {"(L:RightBodyGear_var,enum)"}, 10, 39, "PMDG/747"},
        ProbeCase{"Pmdg747NotOnFs9", {"(L:RightBodyGear_var,enum)"}, 9, 0, ""},
        ProbeCase{"KingAir200BySecondProbe", {"(L:Time_Cont_car,number)"}, 10, 12, "CARENADO/B200"},
        ProbeCase{"TwotterWithBlankInName", {"(L:Twot_ADI_Bank ,number)"}, 9, 4, "AEROS/TwotterX"},
        ProbeCase{"LastGroup", {"(L:FOChairForeAftPos,number)"}, 10, 8, "CS/757-767"},
        ProbeCase{"Nothing", {}, 10, 0, ""}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, ProbesRunOnlyWithoutAPathRuleAndPmdg747OnFs9FallsThrough) {
  vt::SimulatorKind.Generation = 9;
  Vars().numbers["(L:dc9_cabin_press_needle_2,number)"] = 1;
  // At generation 9 this path matches no rule, so the DC-9 variable set above gets its turn and
  // gives 21.
  vt::scpy(vt::AirFilePath, vt::kAirFilePathSize, "C:\\FS9\\Aircraft\\PMDG 747-400\\B744.air");
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 21);
  EXPECT_STREQ(vt::AircraftInterface.Label, "COOLSKY/DC9");
  // The second probe of group 13 is read only when the first gave nothing.
  vt::ResetInterfaceDetectionState();
  vt::AirFilePath[0] = 0;
  // A new table drops the DC-9 variable and also the list of reads, so the count below covers this
  // detection alone.
  Vars() = actest::VariableTable{};
  Vars().numbers["(L:ASD_SWITCH_EFIS_POWER_TIMER,number)"] = 3;
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 12);
  EXPECT_EQ(std::count(Vars().reads.begin(), Vars().reads.end(), "(L:Time_Cont_car,number)"), 0);
  EXPECT_TRUE(Logged("Looking for .air file")) << Log();
}

TEST_F(AircraftTest, OverrideOfTheAircraftFile) {
  // Sets the state of a running interface by hand. GsxDeparture belongs to the ground service, and
  // its 5 has to outlast the clearing further down.
  vt::AircraftInterface.Number = 12;
  vt::scpy(vt::AircraftInterface.Label, vt::kInterfaceLabelSize, "CARENADO/B200");
  vt::AircraftSignals.BELTS = 2;
  vt::AircraftSignals.ALTIMETER = 29.92;
  vt::AircraftSignals.BeltsLastRaw = 7;
  vt::AircraftSignals.GsxDeparture = 5;

  // Equal to the detected number: nothing changes; only the first lines are logged.
  vt::AircraftConfig.USE_THIS_INTERFACE = 12;
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftSignals.BELTS, 2);
  // Has to be checked before the next detection, which does write an override line to the same
  // log.
  EXPECT_FALSE(Logged("Override Interface")) << Log();
  EXPECT_FALSE(Logged("DetectSimulation() Exited")) << Log();
  EXPECT_TRUE(Logged("No supported Ground Service is detected as in use.")) << Log();

  // 0 over a running interface clears what the interfaces fill: the getters then use the simulator.
  vt::AircraftConfig.USE_THIS_INTERFACE = 0;
  vt::DetectSimulation();
  EXPECT_TRUE(Logged("Override Interface 0 in use, replacing 12.")) << Log();
  EXPECT_EQ(vt::AircraftInterface.Number, 0);
  // Only the number is replaced; the label still names the interface that was in use.
  EXPECT_STREQ(vt::AircraftInterface.Label, "CARENADO/B200");
  EXPECT_EQ(vt::AircraftSignals.BELTS, 0);
  EXPECT_EQ(vt::AircraftSignals.ALTIMETER, 0.0);
  EXPECT_EQ(vt::AircraftSignals.BeltsLastRaw, 0);
  EXPECT_EQ(vt::AircraftSignals.GsxDeparture, 5);
  // With number 0 the getter reads the simulator's own light variable and names its source in
  // SignalSource.
  Vars().numbers["(A:LIGHT NAV,bool)"] = 1;
  EXPECT_EQ(vt::GetNavLights(), 1);
  EXPECT_STREQ(vt::SignalSource, "FSX");

  // An override also works with no interface running: the number goes from 0 to 68.
  vt::AircraftConfig.USE_THIS_INTERFACE = 68;
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 68);
}

TEST_F(AircraftTest, XmlInterface) {
  struct Case {
    int detected;
    int cabinInit;
    int number;
    const char* label;
    int xml;
    const char* line;
  };
  // 183 is enough to displace a detected interface and 182 is not; with none detected, 5 will do.
  // Where XML wins, the number becomes 0 and the label XML.
  const Case cases[] = {
      {12, 183, 0, "XML", 1, "The 183 XML Interface overrides the Internal Aircraft Interface"},
      {12, 182, 12, "CARENADO/B200", 0,
       "The 182 XML Interface does not override the Internal Aircraft Interface, so we suggest the XML Interface be "
       "removed from the aircraft's panel.cfg"},
      {0, 5, 0, "XML", 1, "An XML Interface was detected"},
  };
  for (const Case& c : cases) {
    vt::ResetInterfaceDetectionState();
    vt::ResetCockpitSignalsState();
    // Replaces the whole table, so the timer variable of an earlier row cannot make the last row
    // detect 12.
    Vars() = actest::VariableTable{};
    Vars().numbers["(L:Cabin_Init,number)"] = c.cabinInit;
    Vars().numbers["(L:ORVOBELTS,enum)"] = 2;
    Vars().numbers["(L:ORVO_ALTIMETER,enum)"] = 1013.5;
    // This probe gives 12, the internal interface that the first two rows start from.
    if (c.detected) Vars().numbers["(L:ASD_SWITCH_EFIS_POWER_TIMER,number)"] = 1;
    vt::DetectSimulation();
    EXPECT_EQ(vt::AircraftInterface.Number, c.number) << c.cabinInit;
    EXPECT_STREQ(vt::AircraftInterface.Label, c.label);
    EXPECT_EQ(vt::AircraftInterface.Xml, c.xml);
    EXPECT_TRUE(Logged(c.line)) << Log();
    EXPECT_EQ(vt::AircraftSignals.BELTS, c.xml ? 2 : 0);  // the ORVO variables read once
    // The table offers 1013.5 in each row, so 0.0 shows that the ORVO values are not taken over
    // while the internal interface stays.
    EXPECT_DOUBLE_EQ(vt::AircraftSignals.ALTIMETER, c.xml ? 1013.5 : 0.0);
  }
}

TEST_F(AircraftTest, NothingDetected) {
  vt::DetectSimulation();
  EXPECT_TRUE(Logged("DetectSimulation()")) << Log();
  EXPECT_TRUE(Logged("No aircraft interface detected.")) << Log();
  EXPECT_TRUE(Logged("No ground service interface detected.")) << Log();
  EXPECT_TRUE(Logged("DetectSimulation() Exited")) << Log();
  EXPECT_EQ(vt::SpeedLimitIas, 260);
  // Each update without an interface reads the ORVO variables: all 0 for such an aircraft.
  vt::ReadXmlInterface();
  EXPECT_EQ(vt::AircraftSignals.BELTS, 0);
  EXPECT_EQ(vt::AircraftSignals.ALTIMETER, 0.0);
}

TEST_F(AircraftTest, GroundServiceDetection) {
  Vars().numbers["(L:FSDT_GSX_DEPARTURE_STATE,enum)"] = 1;
  vt::DetectSimulation();
  EXPECT_EQ(vt::GroundService.State, 1);
  EXPECT_STREQ(vt::GroundService.Name, "FSDT/GSX");
  EXPECT_STREQ(vt::GroundService.ShortName, "GSX");
  EXPECT_TRUE(Logged("FSDT/GSX detected as in use.")) << Log();
  EXPECT_TRUE(Logged("Ground Service interface in use: FSDT/GSX")) << Log();

  vt::ResetInterfaceDetectionState();
  // The departure state is still 1 from above, so this variable outranks it and raises the state
  // to 2.
  Vars().numbers["(L:FSDT_GSX_OPERATEJETWAYS_STATE,enum)"] = 3;
  vt::DetectGroundService();
  EXPECT_EQ(vt::GroundService.State, 2);
  EXPECT_STREQ(vt::GroundService.Name, "FSDT/GSX L2");

  vt::ResetInterfaceDetectionState();
  // Both GSX variables are still set; the kind of simulator alone keeps the state at 0.
  vt::SimulatorKind.Msfs = 1;
  vt::DetectSimulation();
  EXPECT_EQ(vt::GroundService.State, 0);
}

TEST_F(AircraftTest, FsuipcAirFileIsTerminated) {
  // 260 bytes of path with no terminator, and more behind them in memory.
  std::string bytes(260, 'A');
  bytes.replace(0, 3, "C:\\");
  // Lies directly behind the 260 bytes, so reading on past them would carry it into the stored
  // path.
  bytes += "BEHIND";
  vt::StoreFsuipcAirFile(bytes.data());
  const std::string stored = vt::AirFilePath;
  // One byte of the buffer is kept for the terminator, which the source does not supply.
  EXPECT_EQ(stored.size(), static_cast<size_t>(vt::kAirFilePathSize - 1));
  EXPECT_EQ(stored.find("BEHIND"), std::string::npos);
  EXPECT_EQ(stored.substr(0, 3), "C:\\");

  std::string shortPath = "C:\\FS9\\Aircraft\\mjc8q400\\q400.air";
  // Padded with zeros to the full 260 bytes, so the callee can read that many without leaving the
  // string.
  shortPath.resize(260, '\0');
  vt::StoreFsuipcAirFile(shortPath.data());
  EXPECT_STREQ(vt::AirFilePath, "C:\\FS9\\Aircraft\\mjc8q400\\q400.air");
}

}  // namespace
