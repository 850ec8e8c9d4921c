// The My Fleet page driven by control id over override files made in the test: the warning marks,
// files without a NAME line, the two clicks that mark and unmark, Commit's questions and renames
// (never onto a file that is there), Cancel, and the 128-entry limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/MyFleetPage.h"
#include "Platform/Host/DialogDriver.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;
using Lines = std::vector<std::string>;

class MyFleetTest : public admintest::AdminFixture {
 protected:
  // FleetList is global, so it is emptied before and after each test. The Overrides folder is
  // created here, ahead of the files the tests put in it.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetMyFleetState();
    vplat::FolderCreateAll(Overrides("").c_str());
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetMyFleetState();
    AdminFixture::TearDown();
  }
  std::string Overrides(const std::string& name) { return root_ + "Valtorine\\Aircraft\\Overrides\\" + name; }
  // Writes one override file. An empty name or a negative weight leaves its line out altogether,
  // so (-1, -1) gives a file without weights, while 0 would still be written as a value.
  void Override(const std::string& file, const std::string& name, int gross, int empty) {
    std::string text = "; an override file\r\n";
    if (!name.empty()) text += "Name=" + name + "\r\n";
    if (gross >= 0) text += "MaxGrossWeight=" + std::to_string(gross) + "\r\n";
    if (empty >= 0) text += "EmptyWeight=" + std::to_string(empty) + "\r\n";
    ts::WriteFile(Overrides(file), text);
  }
  // Runs the page and hands the body two windows, the sheet and the page. The control ids belong
  // to the second, which is why the tests leave the first unnamed.
  void OnPage(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageMyFleet, vt::MyFleetPageProc, body); }
};

TEST_F(MyFleetTest, ListsWithWarningMarks) {
  // The marks add up: a gross weight of 400 gives one, an empty weight of 150 gives two, and both
  // together give three. Weights that are missing count like both being too low, as GONE.off
  // shows.
  Override("A20N.cfg", "Airbus A320neo", 174000, 93000);
  Override("C172.cfg", "Skyhawk", 400, 1600);
  Override("J3.cfg", "Cub", 1200, 150);
  Override("TOY.cfg", "Toy", 400, 150);
  Override("NONAME.cfg", "", 2000, 1000);  // no NAME line: not listed
  Override("DC3.off", "Dakota", 26900, 16865);
  Override("GONE.off", "Missing weights", -1, -1);
  OnPage([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Entries(page, 1393), (Lines{"Airbus A320neo", "Skyhawk [!]", "Cub [!!]", "Toy [!!!]"}));
    EXPECT_EQ(vdrive::Entries(page, 1394), (Lines{"Dakota", "Missing weights [!!!]"}));
    // Nothing is selected, so both move buttons (1395, 1396) are off; nothing is marked, so Commit
    // (1397) and Cancel (1398) are off as well.
    for (int id : {1395, 1396, 1397, 1398}) EXPECT_EQ(vdrive::Enabled(page, id), 0) << id;
  });
  // Seven files less the one without a name. Active and inactive aircraft share this one list; the
  // two list boxes are views of it.
  EXPECT_EQ(vt::FleetList.Count, 6);
}

TEST_F(MyFleetTest, MoveToInactiveAndCommitRenames) {
  Override("A20N.cfg", "Airbus A320neo", 174000, 93000);
  Override("B738.cfg", "Boeing 737-800", 174200, 91300);
  Override("DC3.off", "Dakota", 26900, 16865);
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::ChooseLine(page, 1393, 1);
    EXPECT_EQ(vdrive::Enabled(page, 1395), 1);
    EXPECT_EQ(vdrive::Enabled(page, 1396), 0);
    // Marking only moves the line to the other view; the file keeps its name until Commit. The
    // Boeing stands before Dakota because the view follows the order of FleetList, where they are
    // entries 1 and 2.
    vdrive::Click(page, 1395);  // marked: shown on the inactive side
    EXPECT_EQ(vdrive::Entries(page, 1393), (Lines{"Airbus A320neo"}));
    EXPECT_EQ(vdrive::Entries(page, 1394), (Lines{"Boeing 737-800", "Dakota"}));
    EXPECT_EQ(vdrive::Enabled(page, 1395), 0);
    EXPECT_EQ(vdrive::Enabled(page, 1397), 1);
    // Selecting in one list clears the other.
    vdrive::ChooseLine(page, 1394, 1);
    EXPECT_EQ(vdrive::Selected(page, 1393), -1);
    EXPECT_EQ(vdrive::Enabled(page, 1396), 1);

    vdrive::AnswerBox(vplat::kIdNo);  // not now: the marks stay
    vdrive::Click(page, 1397);
    EXPECT_EQ(vdrive::Boxes().back().Text, "Aircraft to make Active: 0.\nAircraft to make Inactive: 1.");
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Commit Changes?");
    // The index is the position in FleetList, not a line of either list box.
    EXPECT_TRUE(vt::FleetList.Entry[1].Marked);
    EXPECT_EQ(vplat::FileExists(Overrides("B738.cfg").c_str()), 1);

    // Three boxes follow in this order: the question, the rename detail and the result. Their
    // answers are queued beforehand because all three open within the one click.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1397);
    const auto& b = vdrive::Boxes();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2].Text, "Renaming " + Overrides("B738.cfg") + " to " + Overrides("B738.off"));
    EXPECT_EQ(b[b.size() - 2].Caption, "Rename Detail");
    EXPECT_EQ(b.back().Text, "Successful Renaming");
    EXPECT_EQ(b.back().Caption, "Rename Result");
    // The lines look the same as before Commit, but the Boeing is now there by its .off file and
    // no longer by a mark, so Commit is off again.
    EXPECT_EQ(vdrive::Entries(page, 1394), (Lines{"Boeing 737-800", "Dakota"}));
    EXPECT_EQ(vdrive::Enabled(page, 1397), 0);
  });
  EXPECT_EQ(vplat::FileExists(Overrides("B738.cfg").c_str()), 0);
  EXPECT_EQ(vplat::FileExists(Overrides("B738.off").c_str()), 1);
}

TEST_F(MyFleetTest, SecondClickUnmarksAndCancelUnmarksAll) {
  Override("A20N.cfg", "Airbus A320neo", 174000, 93000);
  Override("DC3.off", "Dakota", 26900, 16865);
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::ChooseLine(page, 1394, 0);
    vdrive::Click(page, 1396);  // Dakota marked to become active
    EXPECT_EQ(vdrive::Entries(page, 1393), (Lines{"Airbus A320neo", "Dakota"}));
    vdrive::ChooseLine(page, 1393, 1);
    // The button that marks an active aircraft takes the mark off one that is only shown as
    // active. Dakota's file is already .off, so nothing is left to commit.
    vdrive::Click(page, 1395);  // back: unmarked
    EXPECT_FALSE(vt::FleetList.Entry[1].Marked);
    EXPECT_EQ(vdrive::Enabled(page, 1397), 0);
    vdrive::ChooseLine(page, 1393, 0);
    vdrive::Click(page, 1395);
    vdrive::Click(page, 1398);  // Cancel
    EXPECT_FALSE(vt::FleetList.Entry[0].Marked);
    EXPECT_EQ(vdrive::Entries(page, 1393), (Lines{"Airbus A320neo"}));
    EXPECT_EQ(vdrive::Enabled(page, 1397), 0);
  });
}

TEST_F(MyFleetTest, NeverRenamesOntoAnExistingFile) {
  Override("B738.cfg", "Boeing 737-800", 174200, 91300);
  Override("B738.off", "Old 737-800", 174200, 91300);
  // The old content is kept for comparison, since the mere existence of B738.off afterwards
  // wouldn't show whether it had been overwritten.
  const std::string old = ts::ReadFile(Overrides("B738.off"));
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::ChooseLine(page, 1393, 0);
    vdrive::Click(page, 1395);
    // The rename is still tried and announced, so a failure needs the same three answers as a
    // success.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1397);
    EXPECT_EQ(vdrive::Boxes().back().Text, "Failed Renaming");
  });
  EXPECT_EQ(ts::ReadFile(Overrides("B738.off")), old);
  EXPECT_EQ(vplat::FileExists(Overrides("B738.cfg").c_str()), 1);
}

TEST_F(MyFleetTest, AtMost128Entries) {
  // Makes T000 to T128, one file more than fits. The zero padding keeps name order equal to number
  // order, so the 128th entry is T127 and T128 is the one dropped.
  for (int i = 0; i < 129; ++i) {
    char file[16];
    std::snprintf(file, sizeof file, "T%03d.cfg", i);
    Override(file, std::string("Type ") + file, 2000, 1000);
  }
  OnPage([&](WindowHandle, WindowHandle page) {
    auto lines = vdrive::Entries(page, 1393);
    ASSERT_EQ(lines.size(), 128u);
    EXPECT_EQ(lines.back(), "Type T127.cfg");
  });
}

}  // namespace
