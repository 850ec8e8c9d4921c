// Aircraft identification and interface detection against the stand-in simulator: the world's
// aircraft variables answered through the stand-in panel's calculator code, and the .AIR path
// through its FSUIPC server.
#include <gtest/gtest.h>

#include <string>

#include "Cabin/AircraftIdentify.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/StationReaders.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Fsuipc.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "Foundation/Tokenizer.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Drives aircraft identification and interface detection end to end against a simulated world,
// with no real simulator running. The program keeps its state in globals, so the fixture resets
// them before each test, seeds the aircraft variables and builds a scratch product folder on disk.
// A test then opens the FSUIPC link with a chosen .AIR path, runs DetectSimulation to fetch that
// path and, where identification is wanted, calls SA afterwards. Results are checked in the
// globals, in the files written under the scratch root and in the log.
class HostAircraft : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetSimState();
    vt::ResetSimConnectLinkState();
    vt::ResetPendingSimConnectState();
    vt::ResetLogbookState();
    vt::ResetStationReadersState();
    vt::ResetLoadMapsState();
    vt::ResetAircraftState();
    vt::ResetCockpitSignalsState();
    vt::ResetInterfaceDetectionState();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    simhost::ResetWorld();
    simhost::ResetFsuipcServer();
    // The seeded airliner, with the design figures identification reads.
    simhost::SetVar('A', "MAX GROSS WEIGHT", "pounds", 174200);
    // 760 feet per second is about 450 knots, close to but distinct from the 455 that the first
    // test's configuration file supplies.
    simhost::SetVar('A', "DESIGN SPEED VC", "feet per second", 760);
    simhost::SetVar('A', "IS GEAR RETRACTABLE", "bool", 1);
    simhost::SetVar('A', "IS GEAR FLOATS", "bool", 0);
    simhost::SetVar('A', "ESTIMATED FUEL FLOW", "pounds per hour", 5400);
    simhost::SetVar('A', "FUEL TOTAL CAPACITY", "gallons", 6900);
    // Zeroing these eight leaves only Center1, LeftMain and RightMain for the load map that the
    // first test expects.
    for (const char* tank : {"CENTER2", "CENTER3", "LEFT AUX", "LEFT TIP", "RIGHT AUX", "RIGHT TIP", "EXTERNAL1",
                             "EXTERNAL2"})
      simhost::SetVar('A', (std::string("FUEL TANK ") + tank + " CAPACITY").c_str(), "gallons", 0);

    ASSERT_TRUE(ts::MakeSimRoot("sim", {"Valtorine\\Aircraft\\Overrides", "Valtorine\\Aircraft\\Maps", "Valtorine\\Config",
                                        "Valtorine\\Data\\Logs"}, &root_));
    vt::ProfileLoaded = 1;
    ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  }
  // GoogleTest runs this even when the assertion in SetUp failed, so nothing here may rely on
  // SetUp having finished.
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vplat::FSUIPC_Close();
    simhost::ResetFsuipcServer();
    vt::ProfileLoaded = 0;
  }
  // FS9: the only link is FSUIPC, whose offset 0x3C00 names the aircraft file.
  void OpenFsuipc(const char* airFile) {
    vt::SimulatorKind.Generation = 9;
    simhost::SetFsuipcAirFile(airFile);
    uint32_t result = 0;
    // A failed ASSERT returns from this helper only, not from the test that called it;
    // FsuipcLinked then stays unset and the test's later expectations fail as well.
    ASSERT_EQ(vplat::FSUIPC_Open(vplat::kFsuipcSimAny, &result), 1);
    vt::FsuipcLinked = 1;
  }
  // The relative path is appended with no separator, so root_ has to end in a backslash.
  bool Exists(const std::string& relative) const { return vplat::FileExists((root_ + relative).c_str()) == 1; }
  std::string Read(const std::string& relative) const { return ts::ReadFile(root_ + relative); }
  // Reads the whole log again on each call, so lines written since the last check are seen; a null
  // or empty path counts as not logged.
  bool Logged(const std::string& text) const {
    const char* path = vt::LogFilePath();
    return path && *path && ts::ReadFile(path).find(text) != std::string::npos;
  }

  std::string root_;
};

TEST_F(HostAircraft, IdentifiesTheWorldsAircraftByRegistrationAndFolder) {
  OpenFsuipc("C:\\FS9\\Aircraft\\Ridgeline 737-800\\B738.air");
  // Has to exist before SA runs. Its name joins the type and the registration, B738 and N172VT,
  // and its two values are checked below as 455 and 160.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Aircraft\\B738_N172VT.cfg", "CruiseSpeed=455\r\nPAXSeats=160\r\n"));
  vt::DetectSimulation();  // asks FSUIPC for the .AIR path
  EXPECT_STREQ(vt::AirFilePath, "C:\\FS9\\Aircraft\\Ridgeline 737-800\\B738.air");
  vt::SA(1);
  EXPECT_EQ(vt::FoundHow, 1);
  EXPECT_STREQ(vt::SimAircraft.Registration, "N172VT");
  EXPECT_STREQ(vt::SimAircraft.Sof, "Ridgeline 737-800");
  const vt::AircraftConfigRec& a = vt::AircraftConfig;
  EXPECT_STREQ(a.TYPE, "B738");
  EXPECT_EQ(a.CRUISESPEED, 455);
  EXPECT_EQ(a.PAXSEATS, 160);
  // From here on the figures are not in the two-line file written above, so they show that the
  // remaining fields are filled from other sources.
  EXPECT_EQ(a.EMPTYWEIGHT, 91300);
  EXPECT_EQ(a.VOLUMECLASS, 3);
  EXPECT_EQ(a.ENGINES, 2);
  EXPECT_STREQ(a.ENGINETYPE, "Jet");
  EXPECT_EQ(a.FUELTYPE, 67);
  // 6900 gallons times 6.7 gives 46230.
  EXPECT_EQ(a.FUELCAPACITY, static_cast<int>(6900 * 6.7));
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800_N172VT.cfg"));
  // No load map yet: one is built from the world's four stations and three tanks.
  const std::string map = Read("Valtorine\\Aircraft\\Maps\\Ridgeline 737-800.cfg");
  // One contiguous search, so the order of the lines and their CRLF endings matter too; it stops
  // partway through the first station's line.
  EXPECT_NE(map.find("Tank=Center1,1\r\nTank=LeftMain,1\r\nTank=RightMain,1\r\nAC_Stations=4\r\nStation=1,1,0,"),
            std::string::npos)
      << map;
  EXPECT_EQ(vt::PayloadStationTable.Total, 340);
}

TEST_F(HostAircraft, RegistrationWithParentFoldersWritesInsideTheProduct) {
  OpenFsuipc("C:\\FS9\\Aircraft\\Ridgeline 737-800\\B738.air");
  simhost::SetString('A', "ATC ID", "..\\..\\..\\N1");
  vt::DetectSimulation();
  vt::SA(1);
  // The name is refused whole, not trimmed to N1, so both files below lose their registration
  // suffix.
  EXPECT_STREQ(vt::SimAircraft.Registration, "");
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\B738.cfg"));
  EXPECT_TRUE(Exists("Valtorine\\Aircraft\\Overrides\\Ridgeline 737-800.cfg"));
  // Three parent steps up from Valtorine\Aircraft\Overrides end at the root, where a followed name
  // would have left N1.cfg.
  EXPECT_FALSE(Exists("N1.cfg"));
  EXPECT_FALSE(Exists("B738_N1.cfg"));
  EXPECT_TRUE(Logged("Name refused for a file name (registration): ..\\..\\..\\N1"));
}

TEST_F(HostAircraft, DetectionOnFs9ThroughFsuipc) {
  OpenFsuipc("C:\\FS9\\Aircraft\\mjc8q400\\q400.air");
  vt::DetectSimulation();
  EXPECT_EQ(vt::AircraftInterface.Number, 36);
  EXPECT_STREQ(vt::AircraftInterface.Label, "MJ/Q-400");
  EXPECT_TRUE(Logged("Looking for .air file"));
  EXPECT_TRUE(Logged("Using .AIR file to determine interface: C:\\FS9\\Aircraft\\mjc8q400\\q400.air"));

  // The PMDG 747 rule holds on the SimConnect simulators only: on FS9 the probes decide.
  vt::ResetInterfaceDetectionState();
  // Emptied so that the path checked below can only come from the second detection.
  vt::AirFilePath[0] = 0;
  simhost::SetFsuipcAirFile("C:\\FS9\\Aircraft\\PMDG 747-400\\B744.air");
  // Gives the probes something to find: the result must be the DC9 interface although the folder
  // is named for a PMDG 747.
  simhost::SetVar('L', "dc9_cabin_press_needle_2", "number", 2);
  vt::DetectSimulation();
  EXPECT_STREQ(vt::AirFilePath, "C:\\FS9\\Aircraft\\PMDG 747-400\\B744.air");
  EXPECT_EQ(vt::AircraftInterface.Number, 21);
  EXPECT_STREQ(vt::AircraftInterface.Label, "COOLSKY/DC9");
}

}  // namespace
