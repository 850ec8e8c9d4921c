// The VCOM's page frame: the renderer's four entry steps, the header and its fault line, centring on
// 40 columns, the readiness rows, the empty pages and Confirm Exit over RST.
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

TEST_F(VcomTest, SwitchedOffTheScreenIsEmptyAndTheKeysKeepTheirFlags) {
  Draw(58);
  const std::string keys = Keys();
  ASSERT_EQ(keys, "F1 F2 F3 F4 F5 F6 RST");
  vt::UnitPowered = 0;
  vt::ScreenDirty = 0;
  vt::DrawVcomPage();
  EXPECT_EQ(vt::ScreenTable.Count, 0);
  EXPECT_EQ(vt::ScreenTable.Page, -1);
  EXPECT_EQ(vt::ScreenDirty, 1);
  EXPECT_EQ(Keys(), keys);
}

TEST_F(VcomTest, ADisplayedMessageIsNotReplacedByARedraw) {
  Draw(68);
  const int count = vt::ScreenTable.Count;
  vt::PendingMessage.MessageMode = 1;
  vt::ScreenDirty = 0;
  vt::CurrentPage = 58;
  vt::DrawVcomPage();
  EXPECT_EQ(vt::ScreenTable.Page, 68);
  EXPECT_EQ(vt::ScreenTable.Count, count);
  EXPECT_EQ(vt::ScreenDirty, 0);
}

TEST_F(VcomTest, IdsOutsideTheCatalogueLeaveTheTableAndMarkTheScreen) {
  for (int page : {-4, 69, 77, 98}) {
    Draw(58);
    vt::ScreenDirty = 0;
    Draw(page);
    EXPECT_EQ(vt::ScreenTable.Page, 58) << page;
    EXPECT_EQ(vt::ScreenDirty, 1) << page;
  }
}

TEST_F(VcomTest, TheHeaderPlacesTitleDateAndTime) {
  vt::WriteVcomPageHeader("Statistics", 5);
  EXPECT_EQ(vt::ScreenTable.Page, 5);
  ExpectCells({{0, 16, vt::kColourWhite, "Statistics"},
               {0, 1, vt::kColourGreen, "15-MAR-24"},
               {0, 31, vt::kColourGreen, "12:05Z"}});
  EXPECT_EQ(Row(1), "");
  // A title of 40 characters starts at column 1 and loses its last character in the table.
  const char* kept = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc";
  std::string title = std::string(kept) + "d";
  ASSERT_EQ(title.size(), 40u);
  vt::WriteVcomPageHeader(title.c_str(), 5);
  // The title is the header's first entry; the date written after it at column 1 overdraws it.
  EXPECT_EQ(vt::ScreenTable.Entries[0].Column, 1);
  EXPECT_STREQ(vt::ScreenTable.Entries[0].Text, kept);
  EXPECT_EQ(vt::ScreenTable.Entries[0].Colour, vt::kColourWhite);
}

TEST_F(VcomTest, TheFaultLineShowsWithShowFaultAndAnActiveFailure) {
  struct {
    int showFault, type, fault;
    const char* text;  // nullptr: no fault line
    int column, colour;
  } cases[] = {
      {1, 3, 201, "Type 3 Fault 201", 12, vt::kColourRed},
      {1, 3, 200, "Type 3 Fault 200", 12, vt::kColourYellow},
      {1, 2, 7, "Type 2 Fault 7", 13, vt::kColourYellow},
      {0, 3, 201, nullptr, 0, 0},
      {1, 0, 201, nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    vt::ProfileSettings.ShowFault = c.showFault;
    vt::FailureType = c.type;
    vt::FaultNumber = c.fault;
    vt::WriteVcomPageHeader("Statistics", 5);
    if (!c.text) {
      EXPECT_EQ(Row(1), "") << c.showFault << " " << c.type;
      continue;
    }
    const vt::ScreenText* e = At(1, c.column);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_STREQ(e->Text, c.text);
    EXPECT_EQ(e->Colour, c.colour) << c.text;
  }
}

TEST_F(VcomTest, CentredEntriesStartAtFortyLessTheLengthHalved) {
  struct {
    const char* text;
    int column;
  } cases[] = {{"F9=Return", 15}, {"SELF-TEST OK", 14}, {"", 20}, {"F1=Exit Page   F9=Return to Page", 4}};
  for (const auto& c : cases) {
    vt::BeginScreen(2);
    vt::VcomText(5, vt::kVcomCentre, c.text, vt::kColourBlue);
    EXPECT_EQ(vt::ScreenTable.Entries[0].Column, c.column) << c.text;
    EXPECT_EQ(vt::ScreenTable.Entries[0].Alignment, vt::kAlignCentre);
  }
  // 40 characters start at column 0 and keep the first 39.
  std::string forty(40, 'x');
  vt::BeginScreen(2);
  vt::VcomText(5, vt::kVcomCentre, forty.c_str(), vt::kColourGreen);
  EXPECT_EQ(vt::ScreenTable.Entries[0].Column, 0);
  EXPECT_EQ(std::strlen(vt::ScreenTable.Entries[0].Text), 39u);
}

TEST_F(VcomTest, ReadinessRowsHideTheRowsAndTellAnOverridableLine) {
  vt::BeginScreen(20);
  vt::VcomLine(5, 3, "old five");
  vt::VcomLine(7, 3, "old seven");
  vt::VcomLine(8, 3, "stays");
  vt::AddCondition("Parking brake not set", 0);
  vt::AddCondition("Doors open", 1);
  vt::AddCondition("Beacon off", 0);
  vt::WriteReadinessRows(5, 3, 2);
  EXPECT_EQ(Row(5), "Parking brake not set");
  EXPECT_EQ(Row(6), "Doors open");
  EXPECT_EQ(Row(7), "Beacon off");
  EXPECT_EQ(Row(8), "stays");
  EXPECT_EQ(At(6, 2)->Colour, vt::kColourWhite);
  EXPECT_EQ(vt::OverrideOffered, 1);
  // Only the first line fits: the overridable second is not shown, so no override is offered.
  vt::BeginScreen(20);
  vt::WriteReadinessRows(5, 1, 2);
  EXPECT_EQ(Row(5), "Parking brake not set");
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(vt::OverrideOffered, 0);
}

TEST_F(VcomTest, EmptyPagesAndPagesThatDrawNothing) {
  for (int page : {2, 3}) {
    Draw(58);
    Draw(page);
    EXPECT_EQ(vt::ScreenTable.Page, page);
    EXPECT_EQ(vt::ScreenTable.Count, 0);
  }
  for (int page : {16, 17}) {
    Draw(58);
    vt::PageLive = 1;
    const int count = vt::ScreenTable.Count;
    const std::string keys = Keys();
    vt::ScreenDirty = 0;
    Draw(page);
    EXPECT_EQ(vt::ScreenTable.Page, 58) << page;
    EXPECT_EQ(vt::ScreenTable.Count, count);
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(vt::PageLive, 1);
    EXPECT_EQ(vt::ScreenDirty, 1);
  }
}

TEST_F(VcomTest, RstOpensConfirmExitAndItsKeysReturnOrHandRstOn) {
  Draw(58);
  vt::PageLive = 1;
  vt::ProcessAcarsKey(vt::kVcomKeyRst);
  EXPECT_EQ(vt::CurrentPage, 68);
  EXPECT_EQ(vt::VcomExitPage, 58);
  ExpectCells({{0, 15, vt::kColourWhite, "Confirm Exit"},
               {5, 7, vt::kColourGreen, "Confirm Exit from Page 58"},
               {11, 4, vt::kColourBlue, "F1=Exit Page   F9=Return to Page"}});
  EXPECT_EQ(Keys(), "F1 F9");
  EXPECT_EQ(vt::PageLive, 0);
  vt::ProcessAcarsKey(vt::kVcomKeyRst);  // RST is off on Confirm Exit
  EXPECT_EQ(vt::CurrentPage, 68);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 58);
  EXPECT_EQ(vt::ScreenTable.Page, 58);
  EXPECT_EQ(vt::VcomExitPage, -1);
  // F1 does what RST stands for on the kept page: the offline menu's RST redraws the menu.
  vt::ProcessAcarsKey(vt::kVcomKeyRst);
  ASSERT_EQ(vt::CurrentPage, 68);
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 58);
  EXPECT_EQ(vt::ScreenTable.Page, 58);
  EXPECT_EQ(vt::VcomExitPage, -1);
}

TEST_F(VcomTest, OnAPageWhoseOnlyKeyIsRstItActsAtOnce) {
  Draw(33);
  ASSERT_EQ(Keys(), "RST");
  vt::ProcessAcarsKey(vt::kVcomKeyRst);
  // No Confirm Exit: RST reaches the page's own case, which signs on again (without the
  // administrator's link the sequence stops on page 46).
  EXPECT_EQ(vt::CurrentPage, 46);
  EXPECT_EQ(vt::VcomExitPage, -1);
}
