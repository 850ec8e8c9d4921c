// The start-up notices (pages 2, 3, 4, 7, 33), and the screen writers' cut of a text to its row.
#include <string>

#include "Cabin/LoadMaps.h"
#include "Device/NoticePages.h"
#include "Device/StartUp.h"
#include "Foundation/Identity.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "tests/Device/DeviceFixture.h"

namespace {

std::string LogText() {
  std::string all;
  for (const std::string& line : ts::LogMessages()) all += line + "\n";
  return all;
}

const char* g_atcAirline = "";
int32_t AtcAirline(const char* code, double* value, int32_t*, const char** text) {
  if (value) *value = 0;
  if (text && code && std::string(code) == "(A:ATC AIRLINE, string)") *text = g_atcAirline;
  return 1;
}

class NoticePages : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetStartUpState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AirlineConfig = vt::AirlineConfigRec{};
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = AtcAirline;
    ::ImportTable.panels.pointer = &panels_;
  }
  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    DeviceTest::TearDown();
  }
  static void Show(int page) {
    OnPage(page, 0);
    vt::DrawVcduPage();
  }
  static int Key(int lsk) { return vt::PageKeyCodes.Lsk[lsk]; }  // 0..5 L1..L6, 6..11 R1..R6
  vplat::PanelServices panels_{};
};

// Every writer cuts a text to its row: the VCDU's 35 characters whatever the alignment, the VCOM's
// columns from the entry's column to its 40th.
TEST_F(NoticePages, TheWritersCutATextToItsRow) {
  const std::string title(60, 'T');  // an aircraft title far wider than any row
  struct Case {
    vt::Deliverable build;
    int writer;  // 0 AddScreenText, 1 PutScreenText, 2 AddLskLabel
    int column;
    size_t kept;
  };
  const Case cases[] = {
      {vt::Deliverable::Vcdub, 0, 0, 35},  {vt::Deliverable::Vcdub, 1, -1, 35}, {vt::Deliverable::Vcdub, 1, 1, 35},
      {vt::Deliverable::Vcdu2, 2, 0, 35},  {vt::Deliverable::Vcom, 1, 0, 39},   {vt::Deliverable::Vcom, 1, 30, 10},
      {vt::Deliverable::Vcom, 1, 39, 1},   {vt::Deliverable::Vcom, 1, 45, 0},
  };
  for (const Case& c : cases) {
    vt::SetDeliverable(c.build);
    vt::BeginScreen(5);
    if (c.writer == 0) vt::AddScreenText(3, vt::kAlignLeft, vt::kFontSmall, title.c_str(), vt::kColourGreen);
    if (c.writer == 1) vt::PutScreenText(3, c.column, title.c_str(), vt::kColourGreen);
    if (c.writer == 2) vt::AddLskLabel(7, title.c_str());
    ASSERT_EQ(vt::ScreenTable.Count, 1);
    EXPECT_EQ(std::string(vt::ScreenTable.Entries[0].Text), title.substr(0, c.kept)) << c.writer << " " << c.column;
  }
  // A text that fits is kept whole.
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  vt::BeginScreen(5);
  vt::AddScreenLine(4, vt::kAlignCentre, "KDEN 121853Z 27012KT");
  EXPECT_STREQ(vt::ScreenTable.Entries[0].Text, "KDEN 121853Z 27012KT");
}

TEST_F(NoticePages, AnIndexOutsideItsListTakesTheFirst) {
  struct Case {
    int index, count, shown;
  };
  const Case cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {-1, 3, 0}, {5, 0, 0}, {1000000, 4096, 0}};
  for (const Case& c : cases) EXPECT_EQ(vt::FirstIfOutside(c.index, c.count), c.shown) << c.index << "/" << c.count;
}

// A load map that the check dropped: page 4 names the aircraft's file; CONTINUE> goes on to the
// preflight menu with the default mapping (the dropped map stays dropped).
TEST_F(NoticePages, TheLoadMapNoticeContinuesWithTheDefaultMapping) {
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
  vt::WorkingMap.Loaded = 1;
  vt::WorkingMap.Verified = 0;
  vt::WorkingMap.StationCount = 0;
  ASSERT_EQ(vt::LoadMapMismatch(), 1);
  Show(vt::kPageLoadMapNotice);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageLoadMapNotice);
  ASSERT_NE(Find("'B738.cfg'"), nullptr);
  EXPECT_NE(Find("mapping will be used."), nullptr);
  ASSERT_NE(Find("CONTINUE>"), nullptr);
  EXPECT_EQ(Key(11), 1);
  vt::ProcessAcarsKey(Key(11));
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::ScreenTable.Page, 10);
  EXPECT_EQ(vt::WorkingMap.StationCount, 0);
  EXPECT_NE(LogText().find("ACARS 4: F1"), std::string::npos);
}

// An aircraft of another ATC airline: page 7 shows both names and sends the pilot back to sign on.
TEST_F(NoticePages, TheWrongAircraftShowsBothNames) {
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
  std::snprintf(vt::AircraftConfig.REG, sizeof vt::AircraftConfig.REG, "N738RG");
  std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
  std::snprintf(vt::AirlineConfig.ATCNAME, sizeof vt::AirlineConfig.ATCNAME, "RIDGELINE");
  g_atcAirline = "Skyward";
  Show(vt::kPageWrongAircraft);
  EXPECT_NE(Find("B738 N738RG"), nullptr);
  EXPECT_NE(Find("'Skyward'"), nullptr);
  EXPECT_NE(Find("To fly for Ridgeline"), nullptr);
  EXPECT_NE(Find("'RIDGELINE'"), nullptr);
  EXPECT_EQ(Key(5), 9);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  // A name from outside longer than the row is cut to it.
  g_atcAirline = "A VERY LONG ATC AIRLINE NAME THAT NEVER ENDS";
  Show(vt::kPageWrongAircraft);
  EXPECT_NE(Find("'A VERY LONG ATC AIRLINE NAME THAT "), nullptr);
}

// Page 3: <SIGN ON runs the sequence again; SKIP TEST> first marks the sign-on without the write
// test (without the administrator's link the sequence then stops on page 46).
TEST_F(NoticePages, TheSignOnNoticeSignsOnAgainWithOrWithoutTheWriteTest) {
  for (int code : {1, 2}) {
    SetUp();
    Show(vt::kPageSignOnNotice);
    ASSERT_NE(Find(code == 1 ? "<SIGN ON" : "SKIP TEST>"), nullptr);
    EXPECT_EQ(code == 1 ? Key(5) : Key(11), code);
    vt::ProcessAcarsKey(code);
    EXPECT_EQ(vt::SignOnWithoutWriteTest, code == 2 ? 1 : 0);
    const std::string log = LogText();
    EXPECT_EQ(log.find("Sign-on without the write test") != std::string::npos, code == 2);
    EXPECT_EQ(vt::CurrentPage, vt::kPageNotLinked);  // the sequence ran
  }
}

// Pages 2 and 33 say what they name with the values held, and offer their one way on.
TEST_F(NoticePages, TheModelAndMonitorNoticesShowTheirValuesAndOneWayOn) {
  std::snprintf(vt::SimAircraft.Title, sizeof vt::SimAircraft.Title, "Boeing 737-800 Ridgeline Air Livery Edition");
  std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  Show(vt::kPageResolveModel);
  EXPECT_NE(Find("Boeing 737-800 Ridgeline Air Livery"), nullptr);  // the title cut to the row
  EXPECT_NE(Find("Model: B738"), nullptr);
  EXPECT_NE(Find("(none)"), nullptr);
  vt::ProcessAcarsKey(Key(5));
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);

  Show(vt::kPageMonitorUnreachable);
  EXPECT_NE(Find("The flight monitor gauge"), nullptr);
  EXPECT_EQ(Key(5), 10);
  vt::ProcessAcarsKey(10);
  EXPECT_EQ(vt::CurrentPage, vt::kPageNotLinked);  // signed on again: no link yet
}

}  // namespace
