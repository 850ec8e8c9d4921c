// The leg's flight plan and weather on the Flight Dispatch page: the plan chooser's folder and
// pattern, a plan of the K-prefixed airports taken for their three-letter idents and another
// refused, and the nearest station's weather (never past 24 NM, the asked station's code in place
// of the source's).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "SimLink/SimState.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/Schedule.h"
#include "tests/host_dispatch/DispatchFixture.h"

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

}  // namespace
