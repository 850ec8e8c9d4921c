// The demo hub end to end: the VCDU gauge and the FDR monitor run in-process on the stand-in's
// panel at Denver, where the demo airline's schedule is; page 10's <FLIGHT offers a flight, ACCEPT>
// writes its manifest and release, page 13's NORMAL LOAD> leads into the loading pages, and once
// the day has wrapped the next day's flights are offered.
#include <string>

#include "Cabin/Manifest.h"
#include "Device/CommandProcessor.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "Device/ModuleEntry.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Random.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/SimRootFixture.h"

namespace {

vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

class FlightSelectionRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    // The demo world of the main job in place of the fixture world.
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetScreenTableState();
    vt::ResetKeyboardCaptureState();
    vt::ResetGaugeModuleState();
    vt::ResetGaugeState();
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::ResetDeviceState();
    vt::ResetMonitorState();
    vt::ResetScheduleState();
    vt::ResetFlightSelectionState();
    // The crew and payload draws start from the generator's first state, whatever ran before in
    // this program.
    vplat::SeedRand(1);
    simhost::ResetWorld();
    simhost::ResetPanel();
    int bad = 0;
    ASSERT_GT(simhost::LoadWorldFile((world_ + "/world.cfg").c_str(), &bad), 0);
    vplat::SetHostRoot(world_.c_str());
    ASSERT_EQ(::chdir((world_ + "/c/Sim").c_str()), 0);
    ASSERT_EQ(simhost::LoadGaugeLinkage(&g_linkage, &ImportTable), 1);
    ASSERT_EQ(simhost::StartGauges(), 1);
    simhost::RunUpdate();
  }
  void TearDown() override {
    simhost::StopGauges();
    e2e::WorldRun::TearDown();
  }
  static std::string Row(int row, int alignment) {
    std::string found;
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (vt::ScreenTable.Entries[i].Row == row && vt::ScreenTable.Entries[i].Alignment == alignment)
        found = vt::ScreenTable.Entries[i].Text;
    return found;
  }
};

TEST_F(FlightSelectionRun, OfferAcceptLoadAndTheNextDay) {
  // 12:30 local: flight 221 to Jackson Hole (13:15, every day) is the one in its window.
  simhost::SetLocalClock(2024, 6, 3, 12, 30, 0, 420);
  vt::UnitPowered = 1;  // the monitor pumps SimConnect while the device is on
  for (int i = 0; i < 200 && vt::SimStateRecord.PlaneLatitude == 0; ++i) simhost::RunUpdate();
  ASSERT_NE(vt::SimStateRecord.PlaneLatitude, 0);
  vt::SetPage(10);
  vt::DrawVcduPage();
  ASSERT_EQ(vt::CurrentPage, 10);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[2]);  // <FLIGHT
  ASSERT_STREQ(vt::CurrentAirport.Icao, "KDEN");
  if (vt::AirlineConfig.CHECKRIDE != 0) {
    // The demo airline asks for a checkride and the pilot has flown nothing in the type: page 50.
    EXPECT_EQ(vt::CurrentPage, 50);
    vt::LegChangeInputs.CheckrideOverride = 1;
    vt::SetPage(10);
    vt::DrawVcduPage();
    vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[2]);
  }
  ASSERT_EQ(vt::CurrentPage, 11) << Row(2, vt::kAlignCentre);
  ASSERT_GT(vt::FlightChoices.Count, 0);
  const vt::FlightChoice& first = vt::FlightChoices.Entry[0];
  EXPECT_EQ(first.FlightNo, 221);
  EXPECT_EQ(first.DepTime, 1315);
  EXPECT_STREQ(first.Dep, "KDEN");
  EXPECT_EQ(Row(2, vt::kAlignCentre), "Flt 221 13:15L");
  EXPECT_EQ(Row(4, vt::kAlignRight), first.Arr);

  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);  // ACCEPT>
  ASSERT_EQ(vt::CurrentPage, 13);
  char manifest[vt::kPathSize];
  ASSERT_GT(vt::ManifestFilePath(manifest, sizeof manifest, vt::CurrentFlight.Dest), 0);
  EXPECT_EQ(vplat::FileExists(manifest), 1) << manifest;
  vt::ReleaseNamesRec names{};
  ASSERT_EQ(vt::ReleaseFileNames(vt::AirlineCode, vt::kReleasePreliminary, "11", &names), 1);
  EXPECT_EQ(vplat::FileExists(names.Release), 1) << names.Release;

  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);  // NORMAL LOAD>
  EXPECT_TRUE(vt::CurrentPage == 20 || vt::CurrentPage == 42 || vt::CurrentPage == 21) << vt::CurrentPage;

  // The next day at 06:00 local: after a new search (page 15's ACCEPT> asks for one) the
  // morning's flight 101 to Salt Lake City (07:00) is offered.
  simhost::SetLocalClock(2024, 6, 4, 6, 0, 0, 420);
  simhost::RunUpdates(2);
  vt::scpy(vt::SelectionPages.SearchAirport, sizeof vt::SelectionPages.SearchAirport, "NONE");
  vt::SetPage(10);
  vt::DrawVcduPage();
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[2]);
  ASSERT_EQ(vt::CurrentPage, 11);
  ASSERT_GT(vt::FlightChoices.Count, 0);
  EXPECT_EQ(vt::FlightChoices.Entry[0].FlightNo, 101);
  EXPECT_EQ(vt::ScheduleTimeNow, 360);
}

}  // namespace
