// The set-up and in-flight pages on the demo world: a flight script flies the day through
// `simhost fly` and opens them with named keys on the way (their screens read back as text), and
// each page drawn on the gauge in-process paints whole on the device's face, which is pictured.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Cabin/Manifest.h"
#include "Device/CommandProcessor.h"
#include "Device/FlightPages.h"
#include "Device/Gauges.h"
#include "Device/InFlightPages.h"
#include "Device/KeyboardCapture.h"
#include "Device/ModuleEntry.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Device/StartUp.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/CheckRide.h"
#include "Monitor/MonitorState.h"
#include "Monitor/WeatherHolds.h"
#include "Platform/Api/Environment.h"
#include "Platform/Host/Raster.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/E2eSupport.h"

namespace {

vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

class SetUpInFlightRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void TearDown() override {
    if (started_) simhost::StopGauges();
    vt::ResetConfigState();
    e2e::WorldRun::TearDown();
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }

  // The demo world in-process: the gauges started, the aircraft placed, the device on its sign-on
  // page, then LOGIN> (the configuration, airline and aircraft read).
  void Begin() {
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
    vt::ResetStartUpState();
    vt::ResetLogbookState();
    simhost::ResetWorld();
    simhost::ResetPanel();
    int bad = 0;
    ASSERT_GT(simhost::LoadWorldFile((world_ + "/world.cfg").c_str(), &bad), 0);
    vplat::SetHostRoot(world_.c_str());
    ASSERT_EQ(::chdir((world_ + "/c/Sim").c_str()), 0);
    ASSERT_EQ(simhost::LoadGaugeLinkage(&g_linkage, &ImportTable), 1);
    ASSERT_EQ(simhost::StartGauges(), 1);
    started_ = true;
    simhost::RunUpdate();
    vt::UnitPowered = 1;
    vt::SimStateRecord.PlaneLatitude = 0;
    for (int i = 0; i < 200 && vt::SimStateRecord.PlaneLatitude == 0; ++i) simhost::RunUpdate();
    ASSERT_NE(vt::SimStateRecord.PlaneLatitude, 0);
    vt::AdminLink.Linked = 1;
    vt::OnGround = 1;
    vt::SetPage(vt::kPageSignOn);
    vt::DrawVcduPage();
    ASSERT_EQ(vt::PageKeyCodes.Lsk[11], 1);
    vt::ProcessAcarsKey(1);
  }

  // Flies the demo world with a flight script of its own folder; the program's output.
  std::string Fly(const std::string& script, int* status) {
    const std::string out = world_ + "/fly-out.txt";
    const int rc = std::system(("'" + Simhost() + "' fly '" + world_ + "' --flight '" + world_ + "/" + script + "' > '" +
                                out + "' 2>&1")
                                   .c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
  // The text printed for the first showing of `page` ("Page 59 at update ..." up to the next page).
  static std::string PageScreen(const std::string& out, int page) {
    const std::string head = "\nPage " + std::to_string(page) + " at update ";
    const size_t at = out.find(head);
    if (at == std::string::npos) return "";
    const size_t end = out.find("\nPage ", at + head.size());
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }

  bool started_ = false;
};

// The pilot's keys open each page from the one before, and the screens show what the flight holds.
TEST_F(SetUpInFlightRun, AFlightScriptOpensThePagesWithNamedKeys) {
  int status = 0;
  const std::string out = Fly("open-pages.txt", &status);
  EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  const size_t seenAt = out.find("Pages seen:");
  ASSERT_NE(seenAt, std::string::npos);
  const std::string seen = out.substr(seenAt, out.find('\n', seenAt) - seenAt) + " ";
  for (int page : {39, 53, 54, 41, 69, 22, 59, 60, 66, 76, 75, 30})
    EXPECT_NE(seen.find(" " + std::to_string(page) + " "), std::string::npos) << page << " in" << seen;

  struct Shown {
    int page;
    const char* text;
  } shown[] = {{39, "Volume Class"},   {53, "Revise Flight"},  {53, "To    : KCOS"},   {54, "New Destination"},
               {54, "Enter Airport ICAO"}, {41, "Manifest"},   {69, "Load Summary"},   {59, "NEAREST"},
               {59, "MAX G"},          {60, "Systems Data"},   {60, "CABIN ALT"},      {66, "Test FS Signals"},
               {66, "NAV LIGHTS"},     {76, "250KT BELOW 10000FT"}, {75, "Cockpit"}};
  for (const Shown& s : shown)
    EXPECT_NE(PageScreen(out, s.page).find(s.text), std::string::npos) << s.page << ": " << s.text;

  // KXXX was refused and Aspen taken (page 53 shown again with it), then the revision was abandoned:
  // the flight flew to Colorado Springs.
  const size_t revised = out.find("\nPage 53 at update ", out.find("\nPage 54 at update "));
  ASSERT_NE(revised, std::string::npos);
  EXPECT_NE(out.find("To    : KASE", revised), std::string::npos);
  EXPECT_NE(out.find("RDG 181  KDEN -> KCOS"), std::string::npos);
}

// Each page drawn on the gauge paints whole: every text of the table shows on its row of the face's
// screen. The face is pictured for each page.
TEST_F(SetUpInFlightRun, TheOpenPagesPaintWholeOnTheFace) {
  Begin();
  ASSERT_EQ(vt::CurrentPage, 10);
  const std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  // A flight to show: Colorado Springs with a manifest of twelve lines.
  vt::CurrentFlight.FlightNo = 181;
  vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
  vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  vt::CurrentFlight.Payload = 14200;
  vt::CurrentFlight.Fuel = 9800;
  vt::CurrentFlight.Passengers = 64;
  vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
  leg.LineCount = 12;
  for (int i = 0; i < 12; ++i) {
    leg.Line[i].Count = i == 0 ? 64 : i;
    std::snprintf(leg.Line[i].Category, sizeof leg.Line[i].Category, "%s", i == 0 ? "PAX" : "CARGO");
    std::snprintf(leg.Line[i].Description, sizeof leg.Line[i].Description, "%s",
                  i == 0 ? "Passengers" : i % 2 ? "Machine parts for the plant" : "Mail sacks");
    leg.Line[i].Weight = i == 0 ? 10880 : 100 * i;
  }
  vt::SetUpPages.PaxCount = 64;
  vt::InFlightPages.Exercise = vt::kExerciseSteepTurn;
  struct Page {
    int page;
    int subPage;
    const char* what;
  } pages[] = {{39, 0, "aircraft"},           {41, 0, "manifest"},        {53, 0, "revise-flight"},
               {54, 0, "airport-entry"},      {57, 0, "specify-pax"},     {65, 0, "revise-pax"},
               {64, 0, "reconciliation"},     {69, 0, "load-summary"},    {31, 0, "refueling"},
               {22, 0, "weather-hold"},       {59, 0, "information"},     {60, 0, "systems-data"},
               {66, 0, "fs-signals"},         {52, 0, "instructions"},    {75, 0, "cockpit"},
               {76, 0, "restrictions"}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    vt::GroundHold[0] = p.page == 22 ? vt::kHoldVisibility : 0;
    vt::ReadinessBypass = p.page == 22 ? 2 : 0;
    vt::SetPage(p.page);
    vt::SubPage = p.subPage;
    vt::DrawVcduPage();
    simhost::RunUpdate();
    ASSERT_EQ(vt::CurrentPage, p.page);
    // Every text drawn lies on the screen, and no two texts of a row overlap.
    const vplat::DrawContext* screen = simhost::ScreenContext("ACARS");
    ASSERT_NE(screen, nullptr);
    const int width = vplat::RasterWidth(screen);
    const int count = vplat::RasterTextRunCount(screen);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
      const vplat::TextRun* a = vplat::RasterTextRun(screen, i);
      const int aEnd = a->x + static_cast<int>(std::strlen(a->text)) * a->cellWidth;
      EXPECT_GE(a->x, 0) << a->text;
      EXPECT_LE(aEnd, width) << "'" << a->text << "' runs past the screen's edge";
      for (int j = i + 1; j < count; ++j) {
        const vplat::TextRun* b = vplat::RasterTextRun(screen, j);
        if (b->y + b->cellHeight <= a->y || a->y + a->cellHeight <= b->y) continue;  // other rows
        const int bEnd = b->x + static_cast<int>(std::strlen(b->text)) * b->cellWidth;
        const bool blank = std::strspn(a->text, " ") == std::strlen(a->text) || std::strspn(b->text, " ") == std::strlen(b->text);
        if (!blank) {
          EXPECT_TRUE(aEnd <= b->x || bEnd <= a->x) << "'" << a->text << "' overlaps '" << b->text << "'";
        }
      }
    }
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    const std::string name = pictures + "/vcdub-page-" + std::to_string(p.page) + "-" + p.what + ".png";
    EXPECT_EQ(simhost::SaveRasterPng(picture, name.c_str()), 1);
    vplat::RasterDestroy(picture);
  }
  vt::GroundHold[0] = 0;
}

}  // namespace
