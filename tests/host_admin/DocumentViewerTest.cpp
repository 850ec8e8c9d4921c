// The document viewer over the release view's text: the add-on menu's notices, the approval that
// the gauges collect through GetSwitches, the placeholder of an empty document, the cut at the
// shown text's limit, and printing.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Platform/Host/DialogDriver.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::WindowHandle;

constexpr int kText = 1018, kApprove = 3, kOk = 1, kPrint = 2;

class DocumentViewer : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    manifests_ = root_ + "Valtorine\\Data\\Manifests\\";
    vplat::FolderCreateAll(manifests_.substr(0, manifests_.size() - 1).c_str());
    vplat::GetCurrentFolder(before_, sizeof before_);
    ASSERT_EQ(vplat::SetCurrentFolder(root_.c_str()), 0);
  }
  void TearDown() override {
    vplat::SetCurrentFolder(before_);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
  // Opens the viewer; the handler sees it up and presses a button (or not).
  void View(vdrive::Handler handler) {
    vdrive::OnDialog(vt::kDialogViewer, std::move(handler));
    vt::RunReleaseViewer(nullptr);
    EXPECT_EQ(vt::DocumentViewer.Open, 0);
  }
  void Flight(const char* airline, int number, const char* destination, int powered) {
    std::snprintf(vt::GaugeValues.Airline, sizeof vt::GaugeValues.Airline, "%s", airline);
    vt::GaugeValues.FlightNumber = number;
    vt::GaugeValues.LegNumber = 0;
    std::snprintf(vt::GaugeValues.Destination, sizeof vt::GaugeValues.Destination, "%s", destination);
    vt::GaugeValues.DevicePowered = powered;
  }
  std::string manifests_;
  char before_[300] = "";
};

// The viewer's notices: logged in (flight, device on, airline) or not, with or without a destination.
TEST_F(DocumentViewer, MenuShowsANoticeWithoutAFlightInHand) {
  ts::WriteFile(manifests_ + "Latest_DispatchRelease.txt", "the latest\n");
  struct Case {
    int flight, powered;
    const char* destination;
    const char* shown;
  } cases[] = {
      {0, 1, "KJFK", "[You must be logged into a committed flight on the VCDU to view its dispatch release]"},
      {123, 0, "KJFK", "[You must be logged into a committed flight on the VCDU to view its dispatch release]"},
      {0, 1, "", "the latest\r\n"},
  };
  for (const Case& c : cases) {
    vt::ResetReleaseViewState();
    Flight("AAL", c.flight, c.destination, c.powered);
    std::string shown;
    vdrive::OnDialog(vt::kDialogViewer, [&](WindowHandle d) {
      shown = vdrive::Text(d, kText);
      vdrive::Click(d, kOk);
    });
    vplat::ScRecvEvent e{};
    e.EventId = vt::kMenuRelease;
    vt::OnRecvEvent(&e);
    EXPECT_EQ(shown, c.shown) << c.flight << "/" << c.destination;
    EXPECT_EQ(vt::AddOnMenu.DialogMode, 0);
  }
  ASSERT_EQ(vplat::FileDelete((manifests_ + "Latest_DispatchRelease.txt").c_str()), 0);
  Flight("AAL", 5, "KJFK", 1);
  vdrive::OnDialog(vt::kDialogViewer, [](WindowHandle d) { vdrive::Click(d, kOk); });
  vplat::ScRecvEvent e{};
  e.EventId = vt::kMenuRelease;
  vt::OnRecvEvent(&e);
  EXPECT_STREQ(vt::ReleaseView.Text, "[A Final Copy of the Dispatch Release hasn't been delivered]");
  int viewers = 0;
  for (int t : vdrive::OpenedDialogs()) viewers += t == vt::kDialogViewer;
  EXPECT_EQ(viewers, 4);
}

// Approve raises the release approval, which GetSwitches hands over and never clears; a viewer
// opened afterwards shows the text with Approve disabled.
TEST_F(DocumentViewer, ApproveReachesTheGaugeAndStaysDone) {
  vt::SetReleaseViewText("RELEASE\nLINE TWO\n");
  View([](WindowHandle d) {
    EXPECT_EQ(vdrive::Caption(d), "");
    EXPECT_EQ(vdrive::Text(d, kText), "RELEASE\r\nLINE TWO\r\n");
    EXPECT_EQ(vdrive::Enabled(d, kApprove), 1);
    EXPECT_EQ(vdrive::Enabled(d, kPrint), 1);
    EXPECT_EQ(vt::DocumentViewer.Open, 1);
    vdrive::Click(d, kApprove);
    EXPECT_EQ(vdrive::Enabled(d, kApprove), 0);
    EXPECT_EQ(vt::DocumentViewer.Open, 0);
  });
  EXPECT_EQ(vt::SwitchRequests.ReleaseApproved, 1);
  int32_t cells[6] = {-1, -1, -1, -1, -1, -1};
  ASSERT_EQ(vt::HandOverSwitches(&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5]), 1);
  EXPECT_EQ(cells[4], 1);
  ASSERT_EQ(vt::HandOverSwitches(&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5]), 1);
  EXPECT_EQ(cells[4], 1);  // still approved at the next hand-over
  View([](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, kText), "RELEASE\r\nLINE TWO\r\n");
    EXPECT_EQ(vdrive::Enabled(d, kApprove), 0);
    EXPECT_EQ(vdrive::Enabled(d, kPrint), 1);
    vdrive::Click(d, kOk);
  });
}

TEST_F(DocumentViewer, EmptyDocumentShowsThePlaceholderAndOnlyOkWorks) {
  vt::SetReleaseViewText("");
  View([](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, kText), "(Document is not available at this time)");
    EXPECT_EQ(vdrive::Enabled(d, kApprove), 0);
    EXPECT_EQ(vdrive::Enabled(d, kPrint), 0);
    EXPECT_EQ(vdrive::Enabled(d, kOk), 1);
    vdrive::Click(d, kOk);
  });
  EXPECT_EQ(vt::SwitchRequests.ReleaseApproved, 0);
  EXPECT_TRUE(vdrive::PrintedPages().empty());
}

// 20000 lines of one character become 40000 characters with their carriage returns: the shown
// text stops at 32000, on a whole line here (each line is three characters).
TEST_F(DocumentViewer, LongDocumentIsCutAtTheShownLimit) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "x\n";
  static char out[40000];
  EXPECT_EQ(vt::ViewerText(lines.c_str(), out, sizeof out), 32000);
  std::string expected;
  for (int i = 0; i < 10666; ++i) expected += "x\r\n";
  expected += "x\r";
  EXPECT_EQ(std::string(out), expected);
  // The view's own buffer holds 32767 characters: the viewer shows its first 32000.
  vt::SetReleaseViewText(lines.c_str());
  View([&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, kText), expected);
    vdrive::Click(d, kOk);
  });
}

TEST_F(DocumentViewer, PrintHandsTheTextToThePrinterAndCloses) {
  vt::SetReleaseViewText("LINE ONE\nLINE TWO\n");
  vdrive::SetPrinter(1);
  View([](WindowHandle d) { vdrive::Click(d, kPrint); });
  ASSERT_EQ(vdrive::PrintedPages().size(), 1u);
  EXPECT_EQ(vdrive::PrintedPages()[0], (std::vector<std::string>{"LINE ONE", "LINE TWO"}));
  EXPECT_EQ(vt::SwitchRequests.ReleaseApproved, 0);
}

}  // namespace
