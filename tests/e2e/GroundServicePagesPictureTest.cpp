// The ground-service pages painted by the VCDU gauge in-process on the stand-in's panel: the
// pushback page (set-up and the own tug's sequence), the parking page, the de-icing page's three
// views and the inspection page. Every text of each shows on its row as written, and a picture of
// each on the labelled face is kept in the build's pictures folder.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "Device/GroundServicePages.h"
#include "Device/ModuleEntry.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "SimLink/CockpitSignals.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Pushback.h"
#include "SimHost/Picture.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/InProcessRun.h"

namespace {

// The gauge list ends with a null pointer. The record has static lifetime because the panel is
// started with its address.
vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

class GroundServicePagesPicture : public e2e::InProcessRun {
 protected:
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    // An ASSERT inside a helper returns only from that helper. This wrapper also ends SetUp, so a
    // failed start is not followed by further set-up here.
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_linkage));
  }
  // The page cases write to globals that outlive the fixture. They are put back before the base
  // class tears down, so a later test in the same program does not inherit a pushback, a de-icing
  // or a parking table.
  void TearDown() override {
    vt::UnitPowered = 0;
    vt::ResetPushbackState();
    vt::ResetDeicingState();
    vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
    vt::AiObjectTable = vt::AiObjectTableRec{};
    vt::FailurePlan = vt::FailurePlanRec{};
    e2e::InProcessRun::TearDown();
  }
};

TEST_F(GroundServicePagesPicture, EachPagePaintsWholeOnTheFace) {
  // The pictures go under the build directory and not into the test's world, so they are kept
  // after the run. The result of mkdir is not checked because the folder may already exist; a
  // folder that cannot be made shows up when a picture fails to save.
  const std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
  vt::CurrentFlight.FlightNo = 181;
  vt::UnitPowered = 1;
  vt::OnGround = 1;
  struct Page {
    int page;
    const char* what;
    // A plain function pointer takes only lambdas without captures, so each case works on global
    // state alone.
    void (*set)();
  };
  // The order matters, because state carries over from one case to the next. The pushback in
  // progress keeps the settings of the set-up case, the de-icing options move the parking spot
  // that the parking case filled in, and the later de-icing views change only the state and the
  // warning.
  const Page pages[] = {
      {vt::kPagePushback, "pushback-set-up", [] {
         vt::MonitorStage = 2;
         vt::PushSettings.distanceFeet = 120;
         vt::PushSettings.angle = 90;
         vt::PushSettings.direction = 1;
       }},
      {vt::kPagePushback, "pushback-in-progress", [] {
         vt::PushbackState = 3;
         vt::PushbackWork.pushedMetres = 17.4;
       }},
      {vt::kPageParking, "parking", [] {
         // Ends the pushback that the previous case left in state 3.
         vt::ResetPushbackState();
         vt::MonitorStage = 5;
         vt::AirlineConfig.ASSIGNGATES = 1;
         vt::CurrentFlight.GateIndex = -1;
         vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
         vt::scpy(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
         vt::ParkingSpotTable.Last = 0;
         vt::ParkingSpotTable.Entry[0].Lat = 38.8055;
         vt::ParkingSpotTable.Entry[0].Lon = -104.7040;
         vt::ParkingSpotTable.Entry[0].Radius = 40;
         vt::ParkingSpotTable.Entry[0].Number = 5;
         // The aircraft stands 0.0040 degrees south of the spot on the same longitude: 0.0040 x 60
         // x 1852 is about 444 m.
         vt::SimStateRecord.PlaneLatitude = 38.8015;
         vt::SimStateRecord.PlaneLongitude = -104.7040;
         vt::AiObjectTable.Complete = 1;
       }},
      {vt::kPageDeicing, "deicing-options", [] {
         // The aircraft (the monitor measures on each update) 60 m south of its stand, which is 40 m across.
         vt::ParkingSpotTable.Entry[0].Lat = vt::FlightSensors.latitude + 60.0 / (1852.0 * 60.0);
         vt::ParkingSpotTable.Entry[0].Lon = vt::FlightSensors.longitude;
         vt::MonitorStage = 2;
         vt::DeiceState = 1;
         vt::Deicing.procedure = 2;
         vt::Deicing.deiceFluid = 1;
         vt::Deicing.antiIceFluid = 4;
         vt::Deicing.fluidMix = 75;
         vt::DeiceConfig.mixing = 1;
         // The flags are indexed by fluid number, so entries 1 and 4 match the two fluids selected
         // above.
         vt::DeiceConfig.fluid[1] = vt::DeiceConfig.fluid[4] = 1;
       }},
      {vt::kPageDeicing, "deicing-prep", [] {
         vt::DeiceState = 5;
         vt::Deicing.warning = vt::kDeiceWarnFlaps;
       }},
      {vt::kPageDeicing, "deicing-status", [] {
         vt::DeiceState = 6;
         // Clears the flaps warning set by the previous case, which would otherwise carry over.
         vt::Deicing.warning = 0;
       }},
      {vt::kPageInspection, "inspection", [] {
         vt::ResetDeicingState();
         vt::FailurePlan.InspectionPhase = 2;
         vt::FailurePlan.InspectionLevel = 3;
       }},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.what);
    // The state must be in place before the page is drawn, since the drawing fills the screen
    // table from it. The update then paints the screen that is read back below.
    p.set();
    vt::SetPage(p.page);
    vt::DrawVcduPage();
    simhost::RunUpdate();
    // The update also runs the monitor, so this makes sure the page is still the one asked for
    // before its texts are compared.
    ASSERT_EQ(vt::CurrentPage, p.page);
    // Without a minimum count, a nearly empty table would let the loop below pass with almost
    // nothing compared.
    ASSERT_GT(vt::ScreenTable.Count, 3);
    const std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenAsText(simhost::ScreenContext("ACARS"), 24, 14));
    ASSERT_GE(rows.size(), 13u);
    for (int k = 0; k < vt::ScreenTable.Count; ++k) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[k];
      if (e.Colour < 0 || e.Row < 2 || e.Font == vt::kFontSmall) continue;  // the header's rows carry the clock; small texts have more columns
      // The whole text must be found, so one cut off at the 24th column fails. Its column within
      // the row is not checked.
      EXPECT_NE(rows[static_cast<size_t>(e.Row)].find(e.Text), std::string::npos)
          << "row " << e.Row << " '" << e.Text << "' painted as '" << rows[static_cast<size_t>(e.Row)] << "'";
    }
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    // Page numbers repeat, with two pushback and three de-icing cases, so the case name keeps one
    // picture from overwriting another.
    const std::string name = "/vcdub-page-" + std::to_string(p.page) + "-" + p.what + ".png";
    // EXPECT and not ASSERT, so that a failed save still reaches the line that frees the composed
    // picture, which belongs to this test.
    EXPECT_EQ(simhost::SaveRasterPng(picture, (pictures + name).c_str()), 1);
    vplat::RasterDestroy(picture);
  }
}

}  // namespace
