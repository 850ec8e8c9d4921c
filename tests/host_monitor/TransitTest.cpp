// Continuing into the next leg on the release world of the planning tests (flight 1207 KSEA - KPDX
// of Cascade Air): the START copy and the open record of the leg, its manifest and the release
// "Out"; and the refusal between OUT and IN.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Cabin/Manifest.h"
#include "Device/PageModel.h"
#include "Device/PendingDevice.h"
#include "Device/StartUp.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Files.h"
#include "SimLink/GaugeModule.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

class Transit : public plantest::ReleaseWorld {
 protected:
  void SetUp() override {
    plantest::ReleaseWorld::SetUp();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::ResetMonitorState();
    vt::ResetDeviceState();
    vt::ResetPendingDeviceState();
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "CSC");
    Flight1207();
    vt::logrec& r = vt::CurrentRecord.Rec;
    r.Logno = 1207;
    std::memcpy(r.SRC, "KSEA", 4);
    std::memcpy(r.DST, "KPDX", 4);
    r.ETE = 44;
    // The pilot signed on to fly, the administrator linked: the dispatch is online at level 2.
    vt::DispatchRequest = 1;
    vt::AdminLink.Linked = 1;
    vt::FdrLinkToken = vt::kAdminLinkLevel;
  }
  void TearDown() override {
    vt::ResetStartUpState();
    vt::AdminLink = vt::AdminLinkRec{};
    plantest::ReleaseWorld::TearDown();
  }
  static bool Exists(const std::string& path) { return vplat::FileExists(path.c_str()) == 1; }
};

TEST_F(Transit, WritesTheStartCopyTheOpenRecordTheManifestAndTheRelease) {
  // The leg before is at its stand: IN recorded.
  vt::FlightStage = 6;
  vt::MonitorStage = 6;
  std::snprintf(vt::FlightOutText, vt::kStageTextSize, "11-MAR-24 08:00Z");
  std::snprintf(vt::FlightInText, vt::kStageTextSize, "11-MAR-24 08:50Z");
  vt::Transit(5);
  EXPECT_TRUE(Logged("Transit(5) begins."));
  EXPECT_TRUE(Logged("Transit Finishes."));
  EXPECT_EQ(vt::FlightStage, 3);
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_TRUE(Logged("Stage: 3 T(5)"));
  EXPECT_STREQ(vt::FlightInText, "");  // the new leg's OUT cleared the stage texts
  EXPECT_NE(vt::FlightOutText[0], 0);
  // The open record of the leg and the logbook's START copy.
  ASSERT_EQ(vt::LogCount, 1);
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_EQ(vt::Logbook[0].Logno, 1207);
  char folder[300];
  vt::LogBackupFolder(folder, sizeof folder);
  EXPECT_TRUE(Exists(std::string(folder) + "CSC_Flt_1207_START.log")) << folder;
  EXPECT_TRUE(Exists(data_ + "CSC.log"));
  // The leg's manifest and the release "Out".
  char manifest[300];
  ASSERT_TRUE(vt::ManifestFilePath(manifest, sizeof manifest, "KPDX"));
  EXPECT_TRUE(Exists(manifest)) << manifest;
  EXPECT_TRUE(Exists(Manifests() + "CASCADE_release_1207_KPDX.txt"));
  EXPECT_TRUE(LoggedStart("WriteRelease() " + Manifests() + "CASCADE_release_1207_KPDX.txt called from (Out)"));
}

TEST_F(Transit, TheClosedRecordComesWithTheReleaseInOnlyWhenAsked) {
  struct {
    int release;
    int atp;
    bool written;
  } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const auto& c : cases) {
    vt::ResetMonitorState();
    vt::OptionSettings.AtpActive = c.atp;
    vplat::FileDelete((Manifests() + "CASCADE_release_1207_KPDX_IN.txt").c_str());
    vt::TAGI("Writelog(0) Location 13", c.release);
    EXPECT_EQ(vt::StageTransition.recordWritten, 1);
    EXPECT_EQ(Exists(Manifests() + "CASCADE_release_1207_KPDX_IN.txt"), c.written) << c.release << " " << c.atp;
  }
  EXPECT_EQ(vt::Logbook[0].Status, 1);  // the closed record
}

TEST_F(Transit, AResumedFlightWithoutBlockTimeTakesThePreflightFile) {
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);  // writes the leg's preflight file
  ASSERT_TRUE(Exists(Manifests() + "CSC_preflight_1207_KPDX.txt"));
  vt::LogCount = 1;
  vt::Logbook[0] = vt::CurrentRecord.Rec;
  vt::Logbook[0].ETE = 0;  // committed without a block time
  vt::Logbook[0].PAX = 0;
  vt::CurrentRecord = vt::FlightRecordValues{};
  vt::StartFlight(0);
  EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 44);
  EXPECT_EQ(vt::CurrentFlight.Passengers, 58);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 1430);
  EXPECT_TRUE(Logged("Preflight data found for Flight with Block Time of 44"));
  EXPECT_TRUE(Logged("Flight 1207-0 being started/resumed at KSEA. R=0"));
  EXPECT_TRUE(Logged("Flight scheduled departure 1430. Flight scheduled arrival 1535."));
  EXPECT_EQ(vt::FlightStage, 1);
}

TEST_F(Transit, IsRefusedBetweenOutAndIn) {
  vt::FlightStage = vt::MonitorStage = 4;
  std::snprintf(vt::FlightOutText, vt::kStageTextSize, "11-MAR-24 08:00Z");
  vt::Transit(5);
  EXPECT_TRUE(Logged("Transit(5) bypassed."));
  EXPECT_FALSE(Logged("Transit Finishes."));
  EXPECT_EQ(vt::FlightStage, 4);
  EXPECT_STREQ(vt::FlightOutText, "11-MAR-24 08:00Z");
  EXPECT_LT(vt::LogCount, 1);
  EXPECT_FALSE(Exists(Manifests() + "CASCADE_release_1207_KPDX.txt"));
}

}  // namespace
