// The notice, record and weather pages painted by the VCDU gauge in-process on the stand-in's panel:
// every text of each page shows on its row as written (none runs off the 24 columns), and a picture
// of each on the labelled face is kept in the build's pictures folder.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "Device/ModuleEntry.h"
#include "Device/NoticePages.h"
#include "Device/RecordPages.h"
#include "Device/StartUp.h"
#include "Device/WeatherPages.h"
#include "Foundation/Logbook.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "SimHost/Picture.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/FlightRecord/ScoreFixture.h"
#include "tests/e2e/InProcessRun.h"

namespace {

// The gauge list in the linkage ends with a null entry, after the VCDU gauge and the flight data
// recorder gauge.
vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

// Starting the module belongs to the fixture, but the sample data does not: the test calls
// Values() itself once SetUp has started the gauges.
class OpenPagesPicture : public e2e::InProcessRun {
 protected:
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    // A fatal failure inside a helper returns only from that helper. The macro makes SetUp stop as
    // well, and the test body is then not run.
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_linkage));
  }
  void TearDown() override {
    // The logbook and the power flag are globals that outlive the test, so they are cleared for
    // whatever runs next in this program.
    vt::LogCount = 0;
    vt::UnitPowered = 0;
    e2e::InProcessRun::TearDown();
  }

  // What the pages show: an aircraft, an airline, three logged flights, a decoded report with its
  // winds aloft, and the flight's warnings.
  static void Values() {
    vt::scpy(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
    vt::scpy(vt::AircraftConfig.REG, sizeof vt::AircraftConfig.REG, "N738RG");
    vt::scpy(vt::SimAircraft.Title, sizeof vt::SimAircraft.Title, "Boeing 737-800 Ridgeline");
    vt::scpy(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    vt::scpy(vt::SimAircraft.AtcType, sizeof vt::SimAircraft.AtcType, "Boeing");
    vt::scpy(vt::SimAircraft.Registration, sizeof vt::SimAircraft.Registration, "N738RG");
    vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
    vt::scpy(vt::AirlineConfig.ATCNAME, sizeof vt::AirlineConfig.ATCNAME, "RIDGELINE");
    vt::ProfileSettings.CurrentPilot = 1;
    vt::LogCount = 0;
    // Each record is the previous one with a few fields changed. Index 0 is 181, index 1 is 182
    // with 130 minutes, and index 2 is 183 with 100 minutes and code DW, all of type B738.
    vt::logrec r = sct::CleanRecord();
    r.Logno = 181;
    vt::scpy(r.ACType, sizeof r.ACType, "B738");
    vt::Logbook[vt::LogCount++] = r;
    r.Logno = 182;
    r.Minutes = 130;
    vt::Logbook[vt::LogCount++] = r;
    r.Logno = 183;
    r.Minutes = 100;
    vt::scpy(r.Code, sizeof r.Code, "DW");
    vt::Logbook[vt::LogCount++] = r;
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
    vt::scpy(vt::CurrentFlight.Alt, vt::kFlightCodeSize, "KPUB");
    // The report's text is in place before ParseMetar runs. FEW020 is a layer at 2000 ft, while
    // BKN/// is a broken layer with no height reported, so the pages also meet a cloud without a
    // base.
    vt::scpy_s(vt::MetarText, vt::kMetarTextSize, "KCOS 121854Z 18012KT 10SM -RA FEW020 BKN/// 15/05 A2992", 0);
    vt::scpy_s(vt::MetarStation, vt::kStationSize, "KCOS", 0);
    vt::ParseMetar(2);
    vt::SetWeatherRequestState(1, vt::kWxErrorNone);
    vt::scpy_s(vt::WeatherPages.Station, vt::kStationSize, "KCOS", 0);
    // Each row is altitude, direction, speed; index 2, the one the winds page is opened on, is
    // 9000 ft, 230 degrees at 35.
    const int levels[][3] = {{3000, 180, 10}, {6000, 200, 20}, {9000, 230, 35}, {12000, 250, 45}, {18000, 260, 60}};
    vt::WindsAloftTable.count = 5;
    for (int i = 0; i < 5; ++i) {
      vt::WindsAloftTable.level[i] = levels[i][0];
      vt::WindsAloftTable.direction[i] = levels[i][1];
      vt::WindsAloftTable.speed[i] = levels[i][2];
    }
    vt::WarningList.count = 2;
    // This warning has 51 characters, more than two rows of 24 columns can hold, so the page has
    // to break it up for its texts to be found whole. The second one has 20 and fits on one row.
    vt::scpy_s(vt::WarningList.text[0], vt::kWarningTextSize, "KCOS: MODERATE ICING REPORTED FROM 8000 TO 11000 FT", 0);
    vt::scpy_s(vt::WarningList.text[1], vt::kWarningTextSize, "KPUB: GUSTS TO 35 KT", 0);
  }
};

TEST_F(OpenPagesPicture, EachPagePaintsWholeOnTheFace) {
  Values();
  // The result of mkdir is not checked, since the folder may exist from an earlier run; a folder
  // that cannot be made shows up later as a failed save.
  const std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  struct Page {
    int page;
    const char* what;
    int cursor;  // the record shown (pages 19, 40) or the level (44)
  };
  const Page pages[] = {
      {vt::kPageResolveModel, "resolve-model", 0},      {vt::kPageSignOnNotice, "sign-on-notice", 0},
      {vt::kPageLoadMapNotice, "load-map-notice", 0},   {vt::kPageWrongAircraft, "wrong-aircraft", 0},
      {vt::kPageMonitorUnreachable, "monitor-unreachable", 0}, {vt::kPageHistorySummary, "history-summary", 0},
      {vt::kPageFlightRecord, "flight-record", 2},      {vt::kPageScoreAudit, "score-audit", 1},
      {vt::kPageWxRequest, "wx-request", 0},            {vt::kPageWeatherReport, "weather", 0},
      {vt::kPageCloudLayers, "cloud-layers", 0},        {vt::kPageWindsAloft, "winds-aloft", 2},
      {vt::kPageSignificantWeather, "significant-weather", 0},
  };
  // The unit is powered by setting the state directly, with no key presses or sign-on.
  vt::UnitPowered = 1;
  vt::MonitorStage = 4;
  for (const Page& p : pages) {
    SCOPED_TRACE(p.what);
    // Both cursors and the selection are set again for each page, so nothing carries over from the
    // page before.
    vt::RecordPages.Cursor = p.cursor;
    vt::RecordPages.Selected = p.page == vt::kPageScoreAudit ? 1 : -1;
    vt::WeatherPages.WindCursor = p.cursor;
    // The page is chosen, then its texts are laid out, and then an update lets the gauge paint
    // them. The page number is checked after the update, so a page that gave way to another stops
    // the test before the wrong texts are compared.
    vt::SetPage(p.page);
    vt::DrawVcduPage();
    simhost::RunUpdate();
    ASSERT_EQ(vt::CurrentPage, p.page);
    // Without a least number of entries, a nearly empty page would pass the loop below with little
    // or nothing compared.
    ASSERT_GT(vt::ScreenTable.Count, 3);
    const std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenAsText(simhost::ScreenContext("ACARS"), 24, 14));
    ASSERT_GE(rows.size(), 13u);
    for (int k = 0; k < vt::ScreenTable.Count; ++k) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[k];
      if (e.Colour < 0 || e.Row < 2) continue;  // the header's own rows carry the clock
      // The whole text must appear in its row, at whichever column. Ten characters starting at
      // column 18, counted from 0, would lose their last four at the edge and not be found.
      EXPECT_NE(rows[static_cast<size_t>(e.Row)].find(e.Text), std::string::npos)
          << "row " << e.Row << " '" << e.Text << "' painted as '" << rows[static_cast<size_t>(e.Row)] << "'";
    }
    // The composed picture belongs to this loop and is destroyed at the end of each pass. A failed
    // save is not fatal, so the picture is still released and the remaining pages are still
    // painted.
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    // The winds page, for example, is saved as vcdub-page-44-winds-aloft.png.
    const std::string name = "/vcdub-page-" + std::to_string(p.page) + "-" + p.what + ".png";
    EXPECT_EQ(simhost::SaveRasterPng(picture, (pictures + name).c_str()), 1);
    vplat::RasterDestroy(picture);
  }
}

}  // namespace
