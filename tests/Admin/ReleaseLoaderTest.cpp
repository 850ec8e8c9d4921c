// The release viewer's loader: the flight's own release under the data folder, else the latest
// one, and the notices the viewer shows instead of a release.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/ReleaseText.h"
#include "tests/Admin/AdminFixture.h"

namespace {

// Sets up a manifests folder under the test root and makes that root the process's working folder,
// as the loader finds it in the simulator. Each test writes release files, puts a flight into the
// global GaugeValues and calls LoadLatestRelease, which takes no arguments. The outcome is read
// from the return value, from the global ReleaseView and from the log. The files and the flight
// must therefore be in place before the call.
class ReleaseLoader : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    manifests_ = root_ + "Valtorine\\Data\\Manifests\\";
    vplat::FolderCreateAll(manifests_.substr(0, manifests_.size() - 1).c_str());
    // Saved before the change so that TearDown can put it back; the working folder belongs to the
    // whole process and would otherwise carry over into later tests.
    vplat::GetCurrentFolder(before_, sizeof before_);
    ASSERT_EQ(vplat::SetCurrentFolder(root_.c_str()), 0);  // the simulator's working folder
  }
  void TearDown() override {
    vplat::SetCurrentFolder(before_);
    AdminFixture::TearDown();
  }
  // A leg of 0 stands for a flight without a leg number, and the loader then looks for a file name
  // that has no leg part.
  void Flight(const char* airline, int number, int leg, const char* destination, int powered = 1) {
    std::snprintf(vt::GaugeValues.Airline, sizeof vt::GaugeValues.Airline, "%s", airline);
    vt::GaugeValues.FlightNumber = number;
    vt::GaugeValues.LegNumber = leg;
    std::snprintf(vt::GaugeValues.Destination, sizeof vt::GaugeValues.Destination, "%s", destination);
    vt::GaugeValues.DevicePowered = powered;
  }
  std::string manifests_;
  char before_[300] = "";
};

TEST_F(ReleaseLoader, FlightsOwnReleaseByLegElseTheLatest) {
  // The name is built from airline, number, leg and destination. The number is not padded (123,
  // though the text says 00123), and leg 0 is left out of it.
  ts::WriteFile(manifests_ + "AAL_release_123_KJFK.txt", "FLIGHT 00123\nKDEN-KJFK leg zero\n");
  ts::WriteFile(manifests_ + "AAL_release_123_2_KJFK.txt", "FLIGHT 00123\nKORD-KJFK leg two\n");
  ts::WriteFile(manifests_ + "Latest_DispatchRelease.txt", "the latest\n");
  struct Case {
    int leg;
    const char* expected;
  } cases[] = {{0, "FLIGHT 00123\nKDEN-KJFK leg zero\n"}, {2, "FLIGHT 00123\nKORD-KJFK leg two\n"},
               {3, "the latest\n"}};
  for (const Case& c : cases) {
    Flight("AAL", 123, c.leg, "KJFK");
    // The result is 1 for the fallback as well, so only the text tells which file was loaded.
    ASSERT_EQ(vt::LoadLatestRelease(), 1) << c.leg;
    EXPECT_EQ(std::string(vt::ReleaseView.Text), c.expected) << c.leg;
  }
  // Sees what the last case, leg 3, left behind. The legs before it loaded texts with FLIGHT
  // 00123, so -1 also shows that no earlier number is kept.
  EXPECT_EQ(vt::ReleaseView.FlightNumber, -1);  // the latest has no FLIGHT line
  EXPECT_TRUE(admintest::Logged("Dispatch Release not found - " + manifests_ + "AAL_release_123_3_KJFK.txt"));
  EXPECT_TRUE(admintest::Logged("Checking for Dispatch Release via " + manifests_ + "Latest_DispatchRelease.txt"));
}

TEST_F(ReleaseLoader, ReleaseTextGivesFlightAndRoute) {
  // The FLIGHT line need not come first. Its 00123 reads as 123, and KDEN-KJFK is split at the
  // hyphen into departure and destination.
  ts::WriteFile(manifests_ + "AAL_release_123_KJFK.txt", "AAL DISPATCH\nFLIGHT 00123 B738\nROUTE KDEN-KJFK VIA J80\n");
  Flight("AAL", 123, 0, "KJFK");
  ASSERT_EQ(vt::LoadLatestRelease(), 1);
  EXPECT_EQ(vt::ReleaseView.FlightNumber, 123);
  EXPECT_STREQ(vt::ReleaseView.Departure, "KDEN");
  EXPECT_STREQ(vt::ReleaseView.Destination, "KJFK");
}

TEST_F(ReleaseLoader, IncompleteRequestGoesToTheLatestAndNoneIsMinusTwo) {
  // All three parts are missing at once and each one is logged, so the checks do not stop at the
  // first. With no latest file either, the result is -2.
  Flight("", 0, 0, "");
  EXPECT_EQ(vt::LoadLatestRelease(), -2);
  for (const char* line : {"No airline specified for Dispatch Release request.",
                           "Flight number is invalid for Dispatch Release request.",
                           "No destination specified for Dispatch Release request.", "Latest Dispatch Release not loaded."})
    EXPECT_TRUE(admintest::Logged(line)) << line;
}

TEST_F(ReleaseLoader, DataFolderOnAnotherDrive) {
  std::string other = ts::FreshDir("otherdrive");
  vplat::FolderCreateAll((other + "Manifests").c_str());
  // Here Manifests lies directly below the configured folder, without Valtorine\Data. The two
  // files differ in text to show which was read.
  ts::WriteFile(other + "Manifests\\Latest_DispatchRelease.txt", "elsewhere\n");
  ts::WriteFile(manifests_ + "Latest_DispatchRelease.txt", "under the root\n");
  // The test only means something if the folder's path starts with a drive letter.
  ASSERT_EQ(other[1], ':');
  std::snprintf(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "%s", other.c_str());
  Flight("", 0, 0, "");
  ASSERT_EQ(vt::LoadLatestRelease(), 1);
  EXPECT_STREQ(vt::ReleaseView.Text, "elsewhere\n");
}

}  // namespace
