// The page and key model and the twelve page keys.
#include "tests/Device/DeviceFixture.h"

namespace {

// How many times the processor logged the code on that page.
int PageCodesLogged(int page, int code) {
  // The whole line is compared, since a search for its beginning would count F10 as F1.
  const std::string line = "ACARS " + std::to_string(page) + ": F" + std::to_string(code);
  int n = 0;
  for (const std::string& m : ts::LogMessages())
    if (m == line) ++n;
  return n;
}

TEST_F(DeviceTest, ClrPopsTheNewestMessageAndTheLastCharacterInOnePress) {
  OnPage(40);
  vt::PushScratchpadMessage("SAVE SUCCESSFUL");
  Type("AB");
  // Pushing and typing may have marked the screen already. Clearing the mark here ties the 1 below
  // to CLR.
  vt::ScreenDirty = 0;
  vt::KeyCLR();
  EXPECT_EQ(vt::ScratchpadMessages.Count, 0);
  EXPECT_STREQ(vt::Scratchpad.Text, "A");
  EXPECT_EQ(vt::Scratchpad.Length, 1);
  EXPECT_EQ(vt::ScreenDirty, 1);
  // DEL replaces what is left in the scratchpad; the remaining A does not stay in front of the
  // word.
  vt::KeyDEL();
  EXPECT_STREQ(vt::Scratchpad.Text, "DELETE");
  EXPECT_EQ(vt::Scratchpad.Length, 6);
}

TEST_F(DeviceTest, TheMessageStackKeeps128CutTo63) {
  std::string longText(80, 'M');
  // The push returns the number of messages held, so the first gives 1. The text is cut to 63
  // characters, leaving the last place of the field for the null.
  EXPECT_EQ(vt::PushScratchpadMessage(longText.c_str()), 1);
  EXPECT_EQ(std::strlen(vt::ScratchpadMessages.Text[0]), 63u);
  for (int i = 1; i < 128; ++i) vt::PushScratchpadMessage("X");
  // With the stack full the new text is dropped and the count stays at 128. The return value alone
  // does not tell this from the push that filled the last place.
  EXPECT_EQ(vt::PushScratchpadMessage("DROPPED"), 128);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[127], "X");
}

// A page set again keeps its place, so a redraw does not throw the pilot back to the first
// sub-page, while another page starts at sub-page 0.
TEST_F(DeviceTest, SetPageKeepsTheSubPageOnlyOnTheSamePage) {
  vt::SetPage(26);
  vt::SubPage = 2;
  EXPECT_EQ(vt::SetPage(26), 26);
  EXPECT_EQ(vt::SubPage, 2);
  vt::SetPage(27);
  EXPECT_EQ(vt::SubPage, 0);
}

TEST_F(DeviceTest, CommOnItsPageWithoutAReturnPageStaysThere) {
  OnPage(35);
  vt::KeyCOMM();
  EXPECT_EQ(vt::CurrentPage, 35);
  // From a page under way it toggles: there and back again.
  OnPage(26);
  vt::KeyCOMM();
  EXPECT_EQ(vt::CurrentPage, 35);
  EXPECT_EQ(vt::ReturnPages.Comm, 26);
  vt::KeyCOMM();
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::ReturnPages.Comm, vt::kNoReturnPage);
}

TEST_F(DeviceTest, TogglingKeysNeedTheirStageAndAPageFreeToLeave) {
  // Page 40 in the last column means that the key did nothing. PLN is tried at both ends of its
  // range: it opens at stages 1 and 5 and not at 0 or 6. Offline mode stops COMM but not PLN, and
  // a page without permission to leave stops both.
  struct {
    int (*key)();
    const char* name;
    int stage;
    int permission;
    int offline;
    int page;  // where the key leads from page 40
  } cases[] = {{vt::KeyCOMM, "COMM", 2, 1, 0, 40}, {vt::KeyCOMM, "COMM", 3, 0, 0, 40}, {vt::KeyCOMM, "COMM", 3, 1, 1, 40},
               {vt::KeyPRGS, "PRGS", 5, 1, 0, 26}, {vt::KeyEMER, "EMER", 4, 1, 0, 36},  {vt::KeyWX, "WX", 3, 1, 0, 37},
               {vt::KeyWX, "WX", 2, 1, 0, 40},     {vt::KeyPLN, "PLN", 0, 1, 0, 40},   {vt::KeyPLN, "PLN", 1, 1, 0, 16},
               {vt::KeyPLN, "PLN", 5, 1, 0, 16},   {vt::KeyPLN, "PLN", 6, 1, 0, 40},   {vt::KeyPLN, "PLN", 3, 0, 0, 40},
               {vt::KeyPLN, "PLN", 3, 1, 1, 16}};
  vt::WarningList.count = 5;  // notices of an earlier check
  for (const auto& c : cases) {
    // A return page left by the case before could turn opening a page into going back.
    vt::ReturnPages = vt::ReturnPagesRec{};
    OnPage(40, c.stage);
    vt::PageKeyCodes.PageJump = c.permission;
    vt::OfflineMode = c.offline;
    c.key();
    EXPECT_EQ(vt::CurrentPage, c.page) << c.name << " stage " << c.stage << " permission " << c.permission;
  }
  EXPECT_EQ(vt::WarningList.count, 0);  // WX refreshed the notices (none: no flight) before it opened
}

TEST_F(DeviceTest, MsgsFromAMessageReturnsAndEndsTheMessageMode) {
  OnPage(26);
  vt::PostDispatchMessage(0, "DISPATCH", "WX UPDATE", "", 0, 5, 0);
  vt::DeliverMessages();
  ASSERT_EQ(vt::CurrentPage, 99);
  // Set by hand, because showing a message does not go through the MSGS key. With it the key has a
  // page to go back to and leaves page 99 at once.
  vt::ReturnPages.Msgs = 26;
  vt::KeyMSGS();
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::PendingMessage.MessageMode, 0);
  EXPECT_EQ(vt::ReturnPages.Msgs, vt::kNoReturnPage);
  vt::DeliverMessages();  // ended, not shown again
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::PendingMessage.Pending, 0);

  // From a page of 10..97 it opens the list on the newest message.
  vt::PostDispatchMessage(0, "DISPATCH", "SECOND", "", 0, 5, 0);
  OnPage(26);
  // Moves the cursor off the newest entry, so that the 1 below shows the key placing it.
  vt::MessageQueue.Cursor = 0;
  vt::KeyMSGS();
  EXPECT_EQ(vt::CurrentPage, 98);
  EXPECT_EQ(vt::MessageQueue.Cursor, 1);
  EXPECT_EQ(vt::ReturnPages.Msgs, 26);
  // Page 5 lies below the range from which the list opens, so the key leaves it alone.
  OnPage(5);
  vt::KeyMSGS();
  EXPECT_EQ(vt::CurrentPage, 5);
}

TEST_F(DeviceTest, StatOpensTheLoadSummaryOrTheInformationPageByStage) {
  // The number in brackets tells the branches apart: 2 opens page 69 before and after the flight,
  // 3 opens page 59 under way, and 1 goes back. R is the page the key was pressed on. SC is the
  // stage in the third form but the page returned to in the first.
  struct {
    int stage;
    int page;
    const char* line;
  } cases[] = {{1, 69, "Stats (2) R: 40"}, {6, 69, "Stats (2) R: 40"}, {7, 69, "Stats (2) R: 40"},
               {3, 59, "Stats (3) R: 40, SC:3"}, {5, 59, "Stats (3) R: 40, SC:5"}};
  for (const auto& c : cases) {
    vt::ReturnPages = vt::ReturnPagesRec{};
    OnPage(40, c.stage);
    vt::KeySTAT();
    EXPECT_EQ(vt::CurrentPage, c.page) << c.stage;
    EXPECT_EQ(vt::SubPage, 0);
    EXPECT_TRUE(ts::LogHas(c.line)) << c.line;
    // The second press finds the return page stored by the first and toggles back instead of
    // opening anything.
    vt::KeySTAT();
    EXPECT_EQ(vt::CurrentPage, 40) << "back";
    EXPECT_TRUE(ts::LogHasStart("Stats (1) R: " + std::to_string(c.page) + ", SC:40"));
  }
}

// INIT RST's rules, each from a page it names.
TEST_F(DeviceTest, InitRstGoesToTheStartPageOfTheState) {
  // The rules apply in the order of their numbers. From page 26 under way rule 8 alone leads to
  // 23, but with the ATP features off or on a mission flight an earlier rule wins and leads to 51.
  // Page -1 is reached with and without the page's own code 10, which is why the last column is
  // needed.
  struct {
    const char* rule;
    int atpOff, mission, offline, stage, page, selection;
    int expectPage;
    bool executes;
  } cases[] = {
      {"1 mission selection closes", 0, 0, 0, 0, 10, 1, 10, false},
      {"2 ATP off from 50", 1, 0, 0, 3, 50, 0, 10, false},
      {"2 ATP off from 10", 1, 0, 0, 3, 10, 0, -1, false},
      {"2 ATP off elsewhere", 1, 0, 0, 3, 26, 0, 51, false},
      {"3 mission flight", 0, 1, 0, 3, 26, 0, 51, false},
      {"4 stage 7 on 10 executes", 0, 0, 0, 7, 10, 0, -1, true},  // page 10's code 10 opens page -1
      {"4 stage 7 elsewhere", 0, 0, 0, 7, 29, 0, 10, false},
      {"5 page 21 stays", 0, 0, 0, 2, 21, 0, 21, false},
      {"5 the message list stays", 0, 0, 0, 4, 98, 0, 98, false},
      {"6 offline on 58 executes", 0, 0, 1, 1, 58, 0, 58, true},
      {"6 offline elsewhere", 0, 0, 1, 1, 40, 0, 58, false},
      {"7 before OUT below 11", 0, 0, 0, 1, 9, 0, -1, true},  // page 9 without a type: sign on again
      {"7 before OUT on 6", 0, 0, 0, 1, 6, 0, 10, false},
      {"7 flight complete page", 0, 0, 0, 5, 30, 0, 10, false},
      {"8 under way", 0, 0, 0, 4, 26, 0, 23, false},
  };
  for (const auto& c : cases) {
    vt::ResetPendingDeviceState();
    OnPage(c.page, c.stage);
    // Set in every case, so that the check below shows RST dropping a pending EXEC whichever rule
    // applies.
    vt::ExecPending = 1;
    vt::OptionSettings.DISABLE_ATP_FEATURES = c.atpOff;
    vt::MissionFlight = c.mission;
    vt::OfflineMode = c.offline;
    vt::MissionSelectionShown = c.selection;
    // Page 10 occurs in several cases and the log runs on through all of them, so the count before
    // the key is the base for the comparison.
    const int pageCodes = PageCodesLogged(c.page, 10);
    vt::KeyINITRST();
    EXPECT_EQ(vt::CurrentPage, c.expectPage) << c.rule;
    EXPECT_EQ(vt::ExecPending, 0) << c.rule;
    // The processor logs the code it hands to the page's case.
    bool executed = PageCodesLogged(c.page, 10) > pageCodes;
    EXPECT_EQ(executed, c.executes) << c.rule;
    EXPECT_EQ(vt::MissionSelectionShown, 0) << c.rule;  // RST closes the selection
  }
  // These settings are global and would steer later tests, so they are put back to 0.
  vt::OptionSettings.DISABLE_ATP_FEATURES = 0;
  vt::MissionFlight = 0;
  vt::OfflineMode = 0;
}

TEST_F(DeviceTest, DispCopiesTheReleaseToTheKneeboardExceptOnLaterPrepar3d) {
  OnPage(58, 1);
  // The kneeboard option off: the copy is done without writing anything.
  vt::OptionSettings.KNEEBOARD = 0;
  vt::KeyDISP();
  // The flash is given with the option off as well, as this counts as a finished copy; the
  // scratchpad therefore stays empty.
  EXPECT_EQ(vt::LaserFlashCount, 4);
  EXPECT_TRUE(ts::LogHas("Kneeboard option not selected"));
  EXPECT_EQ(vt::ScratchpadMessages.Count, 0);
  // On: the release is there but the simulator has no UIres folder to write the page into.
  vt::OptionSettings.KNEEBOARD = 1;
  char data[vt::kPathSize];
  vt::DataFolder(data, sizeof data);
  const std::string manifests = std::string(data) + "Manifests\\";
  ASSERT_EQ(vplat::FolderCreateAll(manifests.c_str()), 0);
  // The release has to exist first. Then the message can be blamed on the missing target folder
  // and not on a missing source.
  ASSERT_TRUE(ts::WriteFile(manifests + "Temp.txt", "RELEASE\r\n"));
  vt::KeyDISP();
  ASSERT_EQ(vt::ScratchpadMessages.Count, 1);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[0], "NO ACCESS TO FILE");
  EXPECT_TRUE(ts::LogHas("SKD() reported -2."));
  // Prepar3D 4 has no kneeboard page: the key copies nothing.
  auto copies = [] {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m.rfind("CopyReleaseToKneeboard ", 0) == 0;
    return n;
  };
  // The two presses above have already logged their copies, so the number must merely not grow.
  const int before = copies();
  vt::SimulatorKind.P3dVersion = 4;
  vt::KeyDISP();
  EXPECT_EQ(copies(), before);
  vt::SimulatorKind.P3dVersion = 0;
  EXPECT_EQ(vt::CurrentPage, 58);
}

TEST_F(DeviceTest, StartLoadRunClearsTheMarks) {
  // Stale marks go in first, so that the values below come from the call and not from a fresh
  // record.
  vt::LoadRunMarks = {0, 1, 1, 150};
  vt::StartLoadRun();
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  EXPECT_EQ(vt::LoadRunMarks.Suspended, 0);
  EXPECT_EQ(vt::LoadRunMarks.Failed, 0);
  EXPECT_EQ(vt::LoadRunMarks.IdleCount, 0);
}

}  // namespace
