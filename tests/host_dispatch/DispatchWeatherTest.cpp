// The leg's flight plan and weather on the Flight Dispatch page: the plan chooser's folder and
// pattern, a plan of the K-prefixed airports taken for their three-letter idents and another
// refused, and the nearest station's weather (never past 24 NM, the asked station's code in place
// of the source's); Get Weather against the tests' loopback server, its winds question and Try
// Again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "SimLink/SimState.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/Schedule.h"
#include "Weather/WindsAloft.h"
#include "tests/host_dispatch/DispatchFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

using dispatchtest::WindowHandle;

class DispatchWeather : public dispatchtest::DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    vt::ResetWeatherDownloadState();
    vt::WeatherDownload.Consent = vplat::kIdYes;
    vt::OptionSettings.USE_INTERNET_WEATHER = 1;
    vt::ProfileSettings.MetarStale = 12;
    vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Metars").c_str());
  }
  void TearDown() override {
    if (page_) vplat::WindowDestroy(page_);
    vt::ResetWeatherDownloadState();
    DispatchFixture::TearDown();
  }
  // Airports due north of KAAA at whole-mile distances.
  void AirportsNorth(std::initializer_list<std::pair<const char*, double>> airports) {
    std::string text = std::string(airtest::Header()) + "\n" + airtest::At("KAAA", 47.0, -122.0).Line();
    for (const auto& a : airports) text += airtest::At(a.first, 47.0 + a.second / 60.0, -122.0).Line();
    ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg", text));
    vt::ResetAirportState();
    char centre[8] = "KAAA";
    vt::LSA(centre, 0, 100, 0);
  }
  void Wx(const std::string& lines) { ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Data\\Metars\\wx.txt", lines)); }
  WindowHandle page_ = nullptr;
};

TEST_F(DispatchWeather, NearestStationWithinTwentyFourMiles) {
  struct Case {
    double miles;
    int result;
  } cases[] = {{3.5, 3}, {24.5, 24}, {25.5, -1}};
  for (const Case& c : cases) {
    AirportsNorth({{"KBBB", c.miles}});
    Wx("KBBB::KBBB 011853Z 16005KT 10SM SCT050 12/06 A3012::::\r\n");
    char text[vt::kWeatherTextSize] = "";
    EXPECT_EQ(vt::GNW(1, "KAAA", text), c.result) << c.miles;
    if (c.result > 0) {
      EXPECT_EQ(std::string(text),
                "KAAA 011853Z 16005KT 10SM SCT050 12/06 A3012 [KBBB " + std::to_string(c.result) + "NM]");
    }
  }
}

// The nearer of two stations is used; an unknown station gives -1.
TEST_F(DispatchWeather, NearerStationFirstAndUnknownStation) {
  AirportsNorth({{"KFAR", 20.5}, {"KNEA", 6.5}});
  Wx("KFAR::KFAR 011853Z 00000KT 10SM CLR 10/01 A3000::::\r\nKNEA::KNEA 011853Z 27010KT 5SM BR 08/07 A2990::::\r\n");
  char text[vt::kWeatherTextSize] = "";
  EXPECT_EQ(vt::GNW(1, "KAAA", text), 6);
  EXPECT_NE(std::string(text).find("[KNEA 6NM]"), std::string::npos) << text;
  EXPECT_EQ(vt::GNW(1, "KZZZ", text), -1);
}

TEST_F(DispatchWeather, SelectPlanTakesThePlanOfTheLeg) {
  const std::string plans = "C:\\Users\\Pilot\\Documents\\Flight Simulator X Files\\";
  vplat::FolderCreateAll(plans.substr(0, plans.size() - 1).c_str());
  ASSERT_TRUE(ts::CopyFixtureTree("planning", root_ + "plans"));
  ASSERT_EQ(vplat::FileCopy((root_ + "plans\\KSEA_KPDX_fsx.pln").c_str(), (plans + "KSEA_KPDX_fsx.pln").c_str(), 1), 0);
  vt::SimulatorKind.Generation = 10;
  page_ = vplat::DialogCreate(nullptr, vt::kPageDispatch, nullptr, vt::DFP, 0);
  struct Case {
    const char *dep, *dest;
    const char* refusal;
  } cases[] = {{"SEA", "PDX", nullptr}, {"KSEA", "KPDX", nullptr}, {"KBFI", "KPDX", "That plan is from KSEA to KPDX!"}};
  for (const Case& c : cases) {
    vt::LegPlanning = vt::LegPlanningRec{};
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "%s", c.dep);
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "%s", c.dest);
    vdrive::AnswerChooser((plans + "KSEA_KPDX_fsx.pln").c_str());
    if (c.refusal) vdrive::AnswerBox(vplat::kIdOk);
    vt::SelectPlan(page_);
    const vdrive::ShownChooser& chosen = vdrive::Choosers().back();
    EXPECT_EQ(chosen.Title, "Select a Flight Plan");
    const std::string dep = c.dep, dest = c.dest;
    const std::vector<std::pair<std::string, std::string>> filters = {
        {"Departure -> Destination PLN Files (*" + dep + "*" + dest + "*.PLN)", "*" + dep + "*" + dest + "*.pln"},
        {"Departure PLN Files (*" + dep + "*.PLN)", "*" + dep + "*.pln"},
        {"Destination PLN Files (*" + dest + "*.PLN)", "*" + dest + "*.pln"},
        {"All Flight Plans (*.PLN)", "*.PLN"},
        {"All Files (*.*)", "*.*"}};
    EXPECT_EQ(chosen.Filters, filters);
    if (c.refusal) {
      EXPECT_EQ(LastBox(), c.refusal);
      EXPECT_EQ(vdrive::Boxes().back().Caption, "Flight Plans");
      EXPECT_EQ(vt::LegPlanning.Slot[0].PlanFile[0], 0);
    } else {
      EXPECT_EQ(std::string(vt::LegPlanning.Slot[0].PlanFile), plans + "KSEA_KPDX_fsx.pln") << c.dep;
      EXPECT_NE(vdrive::Text(page_, vt::dfp::kRoute).find(" - "), std::string::npos);
    }
  }
  EXPECT_EQ(vdrive::Choosers().front().InitialFolder, plans);
}

// ---- Get Weather against the loopback server -------------------------------------------------------

const std::string kSeaMetar = "KSEA 031853Z 16008KT 10SM FEW040 17/09 A3005";
const std::string kSeaTaf = "TAF KSEA 031720Z 0318/0424 16008KT P6SM FEW040";
const std::string kPdxMetar = "KPDX 031853Z 32006KT 10SM SCT050 19/08 A3003";
const std::string kPdxTaf = "TAF KPDX 031720Z 0318/0424 32006KT P6SM SCT050";
const std::string kWinds = "Winds aloft data was not available; you can retry or continue and enter it, or leave blank for no "
                           "wind adjustments.";
constexpr int kTryAgain = 10, kContinue = 11, kCancel = 2;

// An FD answer of the winds service for one station, written by hand: its levels and both blocks.
std::string FdAnswer(const std::string& station) {
  return "<html><pre>DATA BASED ON 031200Z\n"
         "FT  3000    6000    9000   12000   18000   24000   30000   34000   39000\n" +
         station +
         " 12Z  2712+15 2815+10 2920+05 3025+00 3130M10 3235M20 3340M30 3445M40 3550M50\n"
         "     00Z  0505+20 0606+15 0707+10 0808+05 0909M05 1010M15 1111M25 1212M35 1313M45\n"
         "</pre></html>";
}

// The page's leg from Seattle to Portland, without alternate; the weather file, both services and the
// winds service are the loopback server.
class DispatchGetWeather : public DispatchWeather {
 protected:
  void SetUp() override {
    DispatchWeather::SetUp();
    vt::ResetWindsAloftState();
    vt::NetState.PollMs = 20;
    vt::WeatherDownload.RetryMs = 5;
    vt::ProfileSettings.MetarStale = 0;  // the file just fetched is never too old
    const std::string host = server_.Host();
    std::snprintf(vt::OptionSettings.WXFILE_URL, sizeof vt::OptionSettings.WXFILE_URL, "%s/metars/wx.txt", host.c_str());
    std::snprintf(vt::OptionSettings.WXSITE1, sizeof vt::OptionSettings.WXSITE1, "%s", host.c_str());
    std::snprintf(vt::OptionSettings.WXSITE2, sizeof vt::OptionSettings.WXSITE2, "%s", host.c_str());
    std::snprintf(vt::OptionSettings.WINDSITE1, sizeof vt::OptionSettings.WINDSITE1, "%s", host.c_str());
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    vt::CurrentFlight.Alt[0] = 0;
    char seattle[8] = "KSEA";
    vt::LSA(seattle, 0, 200, 0);
    vt::LegPlanning = vt::LegPlanningRec{};
    page_ = vplat::DialogCreate(nullptr, vt::kPageDispatch, nullptr, vt::DFP, 0);
    vt::DispatchPage.PlannedAltitude = 21000;
    vt::SetupRoute("KSEA->KPDX", "KSEA", "KPDX", 21000);
    server_.Queue(ts::HttpOk("KSEA::" + kSeaMetar + "::" + kSeaTaf + "::\r\nKPDX::" + kPdxMetar + "::" + kPdxTaf +
                             "::\r\n"));
  }
  void TearDown() override {
    server_.Idle();
    DispatchWeather::TearDown();
  }
  void NoWinds() {
    for (int i = 0; i < 2; ++i) server_.Queue(ts::HttpOk("<html>no winds</html>", "404 Not Found"));
  }
  std::vector<std::string> Stations() const {
    std::vector<std::string> out;
    for (int i = 0; i < vt::RouteWeatherPoints.count; ++i) out.push_back(vt::RouteWeatherPoints.point[i].station);
    return out;
  }
  ts::LoopbackHttpServer server_;
};

// No winds on the first pass: the question (Cancel / Try Again / Continue); Try Again opens Enroute
// Winds and fetches again, the reports now taken from the file already fetched, and the winds found
// end the command without a second question.
TEST_F(DispatchGetWeather, TryAgainFetchesTheWindsAgain) {
  NoWinds();
  server_.Queue(ts::HttpOk(FdAnswer("KSEA")));
  server_.Queue(ts::HttpOk(FdAnswer("KPDX")));
  vdrive::AnswerBox(kTryAgain);
  vt::GetWeather(page_);
  server_.Idle();
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  const vdrive::ShownBox& box = vdrive::Boxes()[0];
  EXPECT_EQ(box.Text, kWinds);
  EXPECT_EQ(box.Caption, "NOAA Weather");
  EXPECT_EQ(box.Flags & 0x0F, 0x06u);  // Cancel, Try Again, Continue
  // The weather file once, the winds of both airports twice (refused, then answered).
  const std::vector<std::string> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].rfind("GET /metars/wx.txt HTTP/1.1\r\n", 0), 0u) << requests[0];
  for (size_t i = 1; i < 5; ++i)
    EXPECT_NE(requests[i].find("wxStation=" + std::string(i % 2 ? "KSEA" : "KPDX")), std::string::npos) << requests[i];
  EXPECT_EQ(Stations(), (std::vector<std::string>{"KSEA", "KPDX"}));
  const vt::LegPlanSlot& s = vt::LegPlanning.Slot[0];
  EXPECT_EQ(std::string(s.Weather[0]).rfind(kSeaMetar, 0), 0u) << s.Weather[0];
  EXPECT_EQ(std::string(s.Weather[1]).rfind(kPdxMetar, 0), 0u) << s.Weather[1];
  EXPECT_EQ(std::string(s.Weather[3]).rfind(kSeaTaf, 0), 0u) << s.Weather[3];
  EXPECT_EQ(std::string(s.Weather[4]).rfind(kPdxTaf, 0), 0u) << s.Weather[4];
  EXPECT_EQ(vdrive::Enabled(page_, vt::dfp::kWinds), 0);  // each pass closes Enroute Winds again
}

// Continue and Cancel end the command at once: no second pass, Enroute Winds stays closed.
TEST_F(DispatchGetWeather, ContinueOrCancelEndsWithoutWinds) {
  for (int answer : {kContinue, kCancel}) {
    vdrive::ResetDialogs();
    vt::RouteWeatherPoints.count = 0;
    NoWinds();
    vdrive::AnswerBox(answer);
    vt::GetWeather(page_);
    server_.Idle();
    ASSERT_EQ(vdrive::Boxes().size(), 1u) << answer;
    EXPECT_EQ(vdrive::Boxes()[0].Text, kWinds);
    EXPECT_TRUE(Stations().empty()) << answer;
    EXPECT_EQ(vdrive::Enabled(page_, vt::dfp::kWinds), 0) << answer;
  }
}

}  // namespace
