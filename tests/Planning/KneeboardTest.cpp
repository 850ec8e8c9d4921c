// The kneeboard page: the release chosen by the flight and the caller label, the page's frame with
// the release escaped, the option, the simulators without a page, a missing release written once
// more, the unwritable page, the mission log and the one-time backup of the simulator's own page.
#include <gtest/gtest.h>

#include <string>

#include "Papers/Kneeboard.h"
#include "Missions/ContractReader.h"
#include "SimLink/SimState.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

constexpr const char* kHead = "<HTML><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">";

class Kneeboard : public ReleaseWorld {
 protected:
  void SetUp() override {
    ReleaseWorld::SetUp();
    vt::ResetKneeboardState();
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::OptionSettings.KNEEBOARD = 1;
    ASSERT_EQ(vplat::FolderCreateAll((root_ + "UIres").c_str()), 0);
    ASSERT_EQ(vplat::FolderCreateAll(Manifests().c_str()), 0);
  }
  void TearDown() override {
    vt::SimulatorKind = vt::SimulatorKindRec{};
    ReleaseWorld::TearDown();
  }
  std::string Page() const { return plantest::Unix(ts::ReadFile(root_ + "UIres\\nobrief.htm")); }
  bool PageExists() const { return vplat::FileExists((root_ + "UIres\\nobrief.htm").c_str()) == 1; }
  static std::string Frame(const std::string& body) {
    return std::string(kHead) + "<BODY>\n<PRE>\n" + body + "</PRE>\n</BODY>\n</HTML>\n";
  }
};

TEST_F(Kneeboard, TheReleaseNamedByTheFlightAndTheLabel) {
  vt::scpy(vt::CurrentFlight.Dest, 5, "KPDX");
  vt::CurrentFlight.FlightNo = 1207;
  ASSERT_TRUE(ts::WriteFile(Manifests() + "CASCADE_release_1207_KPDX.txt", "FLIGHT 1207\r\n- REMARK <B> & CO\r\n"));
  ASSERT_TRUE(ts::WriteFile(Manifests() + "Release_KPDX.txt", "NO AIRLINE\r\n"));
  ASSERT_TRUE(ts::WriteFile(Manifests() + "Temp.txt", "TEMPORARY\r\n"));
  struct {
    const char* airline;
    const char* label;
    const char* body;
  } cases[] = {{"CSC", "Out", "FLIGHT 1207\n- REMARK &lt;B&gt; &amp; CO\n"},
               {"", "Out", "NO AIRLINE\n"},
               {"CSC", "", "TEMPORARY\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vt::CopyReleaseToKneeboard(c.airline, 0, c.label), 1) << c.body;
    EXPECT_EQ(Page(), Frame(c.body)) << c.body;
  }
  EXPECT_TRUE(ts::LogHas("CRTK() exiting normally."));
  // The page went beside the old one and was renamed over it.
  EXPECT_FALSE(vplat::FileExists((root_ + "UIres\\nobrief.htm.tmp").c_str()));
}

TEST_F(Kneeboard, OptionOffAndSimulatorsWithoutAPage) {
  vt::OptionSettings.KNEEBOARD = 0;
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), 1);
  EXPECT_TRUE(ts::LogHas("Kneeboard option not selected"));
  EXPECT_FALSE(PageExists());
  vt::OptionSettings.KNEEBOARD = 1;
  for (int version : {4, 5}) {
    vt::SimulatorKind.P3dVersion = version;
    EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), 0);
  }
  vt::SimulatorKind.P3dVersion = 0;
  vt::SimulatorKind.Msfs = 1;
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), 0);
  EXPECT_TRUE(ts::LogHas("No Kneeboard available for dispatch release."));
  EXPECT_FALSE(PageExists());
}

TEST_F(Kneeboard, AMissingReleaseIsWrittenOnceMore) {
  Flight88();
  const std::string release = Manifests() + "CASCADE_release_88_2_KPDX.txt";
  ASSERT_FALSE(vplat::FileExists(release.c_str()));
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, "Out"), 1);
  EXPECT_TRUE(ts::LogHasStart("CopyReleaseToKneeboard " + release + " not completed because release could not be read"));
  ASSERT_TRUE(vplat::FileExists(release.c_str()));
  const std::string text = plantest::Unix(ts::ReadFile(release));
  EXPECT_NE(text.find("FLIGHT 88 KSEA"), std::string::npos);
  EXPECT_NE(Page().find("FLIGHT 88 KSEA"), std::string::npos);
  // A release named into a folder that is not there cannot be written either: nothing to copy.
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, "NoSuchFolder\\Release.txt"), -1);
  EXPECT_TRUE(ts::LogHasStart("In Flight Release Rewrite failed to "));
}

TEST_F(Kneeboard, AnUnwritablePageAndTheBackupOfTheSimulatorsOwn) {
  ASSERT_TRUE(ts::WriteFile(Manifests() + "Temp.txt", "TEMPORARY\r\n"));
  // The simulator's own page is kept once; later copies leave the backup alone.
  ASSERT_TRUE(ts::WriteFile(root_ + "UIres\\nobrief.htm", "<html>simulator</html>\r\n"));
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), 1);
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), 1);
  EXPECT_EQ(plantest::Unix(ts::ReadFile(root_ + "UIres\\nobrief.htm.bak")), "<html>simulator</html>\n");
  EXPECT_EQ(Page(), Frame("TEMPORARY\n"));
  // No UIres folder: the page cannot be written.
  vplat::FileDelete((root_ + "UIres\\nobrief.htm").c_str());
  vplat::FileDelete((root_ + "UIres\\nobrief.htm.bak").c_str());
  ASSERT_EQ(vplat::FolderDelete((root_ + "UIres").c_str()), 0);
  EXPECT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, ""), -2);
  EXPECT_TRUE(ts::LogHasStart("CopyReleaseToKneeboard "));
}

TEST_F(Kneeboard, TheMissionLogAndTheKeptPage) {
  char messages[vt::kPathSize];
  ASSERT_EQ(vt::ContractsPath(messages, sizeof messages, "Messages.txt"), 1);
  EXPECT_EQ(vt::CopyToKneeboard(1), -1);
  EXPECT_TRUE(ts::LogHasStart("CopyToKneeboard "));
  ASSERT_EQ(vplat::FolderCreateAll((root_ + "Valtorine\\Contracts").c_str()), 0);
  ASSERT_TRUE(ts::WriteFile(messages, "12:00 CARGO <LOADED>\r\n"));
  EXPECT_EQ(vt::CopyToKneeboard(1), 1);
  EXPECT_EQ(Page(), std::string(kHead) + "\n<BODY>\n<PRE>\n12:00 CARGO &lt;LOADED&gt;\n</PRE>\n</BODY>\n</HTML>\n");
  // Mode 0 writes the kept page back unchanged; with none kept it does nothing.
  EXPECT_EQ(vt::CopyToKneeboard(0), 1);
  ASSERT_TRUE(ts::WriteFile(root_ + "kept.htm", "<p>kept</p>\r\n"));
  vt::scpy(vt::KneeboardSavedPage, sizeof vt::KneeboardSavedPage, (root_ + "kept.htm").c_str());
  EXPECT_EQ(vt::CopyToKneeboard(0), 1);
  EXPECT_EQ(Page(), "<p>kept</p>\n");
}

TEST_F(Kneeboard, DocumentsFolder) {
  char folder[vt::kPathSize] = "x";
  const int result = vt::GetDocumentsFolder(folder, sizeof folder);
  EXPECT_TRUE(result == 1 || (result == -1 && folder[0] == 0));
  EXPECT_EQ(vt::GetDocumentsFolder(nullptr, 0), -1);
}

}  // namespace
