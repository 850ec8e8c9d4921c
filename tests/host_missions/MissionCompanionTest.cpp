// The combat companion against the stand-in machine's programs, and the Choose Object spawn in the
// stand-in simulator: what is started, restarted and ended, and where the object is placed.
#include <cstring>
#include <string>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Foundation/Profile.h"
#include "Missions/CombatCompanion.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionPages.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "Platform/Host/ProcessDriver.h"
#include "SimLink/SimState.h"
#include "tests/Missions/MissionFixture.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

class Companion : public simtest::HostSimConnectFixture {
 protected:
  void SetUp() override {
    HostSimConnectFixture::SetUp();
    vt::ResetMissionState();
    vdrive::ResetPrograms();
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = missiontest::Calculator;
    ::ImportTable.panels.pointer = &panels_;
    missiontest::Variables().clear();
    vplat::FolderCreateAll((std::string(vt::SimRoot) + "Valtorine\\bin").c_str());
    vplat::FolderCreateAll((std::string(vt::SimRoot) + "Valtorine\\Contracts").c_str());
  }
  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vt::ResetMissionState();
    vdrive::ResetPrograms();
    HostSimConnectFixture::TearDown();
  }
  static std::string CompanionPath() { return std::string(vt::SimRoot) + "Valtorine\\bin\\VLRCAI.exe"; }
  static void InstallCompanion(int running) {
    ts::WriteFile(CompanionPath(), "MZ");
    vdrive::RegisterProgram(CompanionPath().c_str(), [](const std::vector<std::string>&, const std::string&) { return 0; },
                            running);
  }
  vplat::PanelServices panels_;
};

TEST_F(Companion, AnOlderCompanionAlreadyRunningStartsNothing) {
  InstallCompanion(1);
  vdrive::SetOutsideProgram("VLRAI.exe", 1);
  vt::StartVlrcai();
  EXPECT_TRUE(vdrive::StartedPrograms().empty());
  EXPECT_EQ(vt::VlrcaiStarted, 0);
}

TEST_F(Companion, OneThatStaysDownIsRestartedTwiceThenReportedInop) {
  InstallCompanion(0);  // ends at once: never up
  vt::CombatContract = 1;
  vt::StartVlrcai();
  ASSERT_EQ(vdrive::StartedPrograms().size(), 1u);
  EXPECT_EQ(vdrive::StartedPrograms()[0].Folder, std::string(vt::SimRoot) + "Valtorine\\bin");
  for (int i = 0; i < 4 * 1080; i++) vt::RunMissionObjects();
  EXPECT_EQ(vdrive::StartedPrograms().size(), 3u);  // the first start and two restarts
  EXPECT_EQ(vt::MissionRun.CompanionGaveUp, 1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "COMBAT ENVIRONMENT INOP SEE LOG FOR DETAILS");
  EXPECT_STREQ(vt::PendingMessage.Line1, "START VLRCAI MANUALLY OR PROCEED WITHOUT");
}

TEST_F(Companion, ItIsEndedByItsOwnStartAndTheUsersOwnSurvives) {
  InstallCompanion(1);
  vt::StartVlrcai();
  ASSERT_EQ(vt::VlrcaiStarted, 1);
  vt::MissionRunning = 1;
  vt::MissionRun.State = vt::kMissionOutbound;
  vt::EndMission(vt::kEndAborted);
  ASSERT_EQ(vdrive::StartedPrograms().size(), 1u);
  EXPECT_EQ(vdrive::StartedPrograms()[0].EndedByCaller, 1);
  EXPECT_EQ(vdrive::StartedPrograms()[0].ExitCode, 9);
  EXPECT_EQ(vt::VlrcaiStarted, 0);
  // The pilot's own companion: nothing is started, and the end leaves it running.
  vdrive::SetOutsideProgram("VLRCAI.exe", 1);
  vt::StartVlrcai();
  EXPECT_EQ(vdrive::StartedPrograms().size(), 1u);
  vt::MissionRunning = 1;
  vt::MissionRun.State = vt::kMissionOutbound;
  vt::EndMission(vt::kEndAborted);
  EXPECT_EQ(vplat::ProcessRunningByName("VLRCAI.exe"), 1);
}

TEST_F(Companion, AMissingProgramIsAShellError) {
  vt::StartVlrcai();
  EXPECT_EQ(vt::VlrcaiStarted, 0);
  EXPECT_TRUE(vdrive::StartedPrograms().empty());
}

TEST_F(Companion, TheChosenObjectStandsTwentyMetresAheadTurnedRight) {
  Connect();
  missiontest::Variables()["(A:PLANE LATITUDE,degrees)"] = 47.5;
  missiontest::Variables()["(A:PLANE LONGITUDE,degrees)"] = -122.3;
  missiontest::Variables()["(A:PLANE ALTITUDE,feet)"] = 20;
  missiontest::Variables()["(A:PLANE HEADING DEGREES TRUE,degrees)"] = 300;
  vt::SimObjectDefCount = 1;
  std::snprintf(vt::SimObjectDef[0].Name, sizeof vt::SimObjectDef[0].Name, "FUEL TRUCK");
  std::snprintf(vt::SimObjectDef[0].Class, sizeof vt::SimObjectDef[0].Class, "TRUCK");
  std::snprintf(vt::SimObjectDef[0].Title, sizeof vt::SimObjectDef[0].Title, "Fuel Truck Title");
  std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "1");
  vt::Scratchpad.Length = 1;
  vt::SpawnSelectedObject(3);
  ASSERT_GT(PumpUntil([] { return vt::MissionRunCounters.ChosenObjectId != 0; }), 0);
  const simhost::AiObjectState* o = simhost::FindAiObject(vt::MissionRunCounters.ChosenObjectId);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->CreatedBy, 55507u);
  EXPECT_DOUBLE_EQ(o->Spec.Heading, 30.0);  // (300 + 90) mod 360
  double metres = vt::MetresBetween(47.5, -122.3, o->Spec.Latitude, o->Spec.Longitude);
  EXPECT_NEAR(metres, 20.0, 0.5);
  EXPECT_EQ(vt::ChooseObjectState.Spawned, 1);
  const uint32_t id = o->Id;
  vt::SpawnSelectedObject(3);  // DESPAWN>
  Pump(4);
  EXPECT_EQ(simhost::FindAiObject(id), nullptr);
  EXPECT_EQ(vt::ChooseObjectState.Spawned, 0);
}

}  // namespace
