// The airport database rebuild: the MRroot search, the outside builder and AirportIndexer played
// by the stand-in process table (their argument vectors and working folders recorded), the boxes
// answered from the queue, and the airport table read again only after a successful rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Platform/Host/DialogDriver.h"
#include "Platform/Host/ProcessDriver.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using Args = std::vector<std::string>;

// Calls vt::LastDitchRecoveryOfFSRoot with the answer a user would have given and checks which
// programs it starts, which boxes it shows and what happens to the airport table. InstallPrograms
// puts dummy program files in the test folder and registers functions that run in their place;
// StartedPrograms then holds the path, arguments and folder of each start. The settings, the table
// and the driver's queues are global, so SetUp resets them, and tests that loop over cases reset
// the driver again. SetUp also notes the working folder, which TearDown expects to find unchanged.
class AirportRebuild : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vdrive::ResetDialogs();
    vdrive::ResetPrograms();
    vt::ResetAirportState();
    vt::OptionSettings.ENABLE_DISCOVERY_LOGGING = 1;
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    mr_ = root_ + "MR\\";
    std::snprintf(vt::ProfileSettings.MrRoot, sizeof vt::ProfileSettings.MrRoot, "%s", mr_.c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
    vplat::GetCurrentFolder(before_, sizeof before_);
  }
  void TearDown() override {
    // Read before the temporary folder is taken down. The expectation does not stop the function,
    // so the folder is put back below even after a failure and later tests are not affected.
    char now[260] = "";
    vplat::GetCurrentFolder(now, sizeof now);
    EXPECT_STREQ(now, before_) << "the working folder is restored";
    vplat::SetCurrentFolder(before_);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
  void MakeFolders() {
    vplat::FolderCreateAll((root_ + "Valtorine\\bin").c_str());
    vplat::FolderCreateAll(mr_.c_str());
  }
  std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 could
    // give; the cast to unsigned char prevents that.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  // The rebuild puts folders in capitals but leaves the program's own name in mixed case, so the
  // expected path is built the same way.
  std::string Indexer() { return Upper(root_) + "VALTORINE\\BIN\\AirportIndexer.exe"; }
  // Makes both program files; AirportIndexer writes the airports.cfg fixture into its "-writeto"
  // folder and exits with `code`.
  void InstallPrograms(int code) {
    MakeFolders();
    // The file's content is not run. It has to exist because the rebuild looks for the program
    // before starting it.
    ts::WriteFile(mr_ + "Makerwys.exe", "MZ");
    ts::WriteFile(root_ + "Valtorine\\bin\\AirportIndexer.exe", "MZ");
    vdrive::RegisterProgram((mr_ + "Makerwys.exe").c_str(), [](const Args&, const std::string&) { return 0; });
    // The fixture goes to a folder of its own, so Config has no airports.cfg until the registered
    // indexer writes one.
    ASSERT_TRUE(ts::CopyFixtureTree("airports", root_ + "fixture-airports\\"));
    const std::string cfg = ts::ReadFile(root_ + "fixture-airports\\airports.cfg");
    ASSERT_FALSE(cfg.empty());
    // code and cfg are captured by value because the function is called later, after
    // InstallPrograms has returned.
    vdrive::RegisterProgram(Indexer().c_str(), [code, cfg](const Args& args, const std::string&) {
      for (const std::string& a : args) {
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        if (a.rfind("-writeto=", 0) != 0) continue;
        // "-writeto=" has 9 characters. The folder after it arrives with a trailing space, which
        // has to go before a file name is added.
        std::string folder = a.substr(9);
        while (!folder.empty() && folder.back() == ' ') folder.pop_back();
        ts::WriteFile(folder + "\\airports.cfg", cfg);
      }
      return code;
    });
  }
  std::string mr_;
  char before_[260] = "";
};

// Yes (6) and 1 run the builder first, No (7) only AirportIndexer; the exact argument vectors.
TEST_F(AirportRebuild, AnswersChooseWhetherTheBuilderRuns) {
  struct Case {
    int answer;
    int msfs;
    bool builder;
    Args builderArgs;
  } cases[] = {{6, 0, true, {"Makerwys.exe", "/>260", "/Water", "/Jetway"}},
               {1, 0, true, {"Makerwys.exe", "/>260", "/Water", "/Jetway"}},
               {6, 1, true, {"Makerwys.exe", "/Water"}},
               {7, 0, false, {}}};
  for (const Case& c : cases) {
    // This clears the recorded starts, so the counts below belong to this case alone. It comes
    // before InstallPrograms so that the programs are registered when the rebuild runs.
    vdrive::ResetPrograms();
    InstallPrograms(0);
    // With Msfs set the builder is expected to get just /Water, without />260 and /Jetway.
    vt::SimulatorKind.Msfs = c.msfs;
    EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(c.answer), 1) << c.answer;
    const auto& started = vdrive::StartedPrograms();
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(started.size(), c.builder ? 2u : 1u) << c.answer;
    if (c.builder) {
      EXPECT_EQ(started[0].Path, Upper(mr_) + "Makerwys.exe");
      EXPECT_EQ(started[0].Args, c.builderArgs);
      EXPECT_EQ(started[0].Folder, Upper(mr_));
    }
    // The indexer is the last program started whether or not the builder ran before it, so back()
    // finds it in both cases.
    const auto& indexer = started.back();
    EXPECT_EQ(indexer.Path, Indexer());
    // The quotes seen in the logged command line are gone once it is split into arguments, while
    // the space before the closing quote stays. That space matters: the MR folder ends in a
    // backslash, and a backslash directly before a quote would make the quote part of the
    // argument.
    EXPECT_EQ(indexer.Args, (Args{"AirportIndexer.exe", "-vlr", "-rtfolder=" + Upper(mr_) + " ",
                                  "-writeto=" + Upper(root_) + "VALTORINE\\CONFIG "}));
  }
  EXPECT_TRUE(admintest::Logged("cmd parameters: -vlr -rtfolder=\"" + Upper(mr_) + " \" -writeto=\"" + Upper(root_) +
                                "VALTORINE\\CONFIG \""));
  EXPECT_TRUE(admintest::Logged("Attempting to execute: " + Upper(mr_) + "Makerwys.exe"));
  EXPECT_TRUE(vdrive::Boxes().empty());
}

// Success empties the table, which is then read from the new file; a failing exit keeps the table.
TEST_F(AirportRebuild, ExitCodeDecidesWhetherTheAirportTableIsReloaded) {
  // One made-up entry marks the old table, so it shows whether the table was emptied.
  vt::AirportTable.Count = 1;
  std::snprintf(vt::AirportTable.Icao[0], sizeof vt::AirportTable.Icao[0], "ZZZZ");
  InstallPrograms(3);
  vdrive::AnswerBox(vplat::kIdOk);
  // The registered indexer writes airports.cfg before it returns 3. The table is still kept, so
  // the exit code decides and not the presence of a new file.
  EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(7), 0);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Rebuild Airports Failed");
  EXPECT_EQ(vdrive::Boxes()[0].Text, "AirportIndexer could not build the airports database.  Returned 3 when called.");
  EXPECT_TRUE(admintest::Logged("AirportIndexer could not build the airports database.  Returned 3 when called."));
  EXPECT_EQ(vt::AirportTable.Count, 1);

  vdrive::ResetPrograms();
  InstallPrograms(0);
  EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(7), 1);
  // Success only empties the table; the new file is read when an airport is next asked for, as the
  // call below does.
  EXPECT_EQ(vt::AirportTable.Count, 0);
  char icao[8] = "KSFO";
  EXPECT_EQ(vt::LoadAirportByIcao(icao), 1);
  // A negative index means not found, so this has to hold before the next line uses the result as
  // an index.
  ASSERT_GE(vt::SearchAirportTable("KSFO"), 0);
  EXPECT_STREQ(vt::AirportTable.Name[vt::SearchAirportTable("KSFO")], "San Francisco Intl");
}

TEST_F(AirportRebuild, MissingProgramsAndUnusableFoldersEndWithABox) {
  struct Case {
    const char* name;
    std::string mrRoot;
    bool builderFile, indexerFile;
    int answer;
    std::vector<int> replies;
    std::vector<std::string> boxes;  // captions in order
    std::string lastText;
  } cases[] = {
      {"no builder", "", false, true, 6, {vplat::kIdOk}, {"Rebuild Airports Failed"},
       "Could not find the Makerwys.exe file here: MR\\Makerwys.exe"},
      {"no indexer", "", true, false, 7, {vplat::kIdOk}, {"Rebuild Airports Failed"},
       "Could not find the AirportIndexer.exe file here: INDEXER"},
      {"network builder", "\\\\server\\share\\MR\\", false, true, 6, {vplat::kIdOk, vplat::kIdOk},
       {"Makerwys on Network", "Rebuild Airports Failed"},
       "Could not find the Makerwys.exe file here: \\\\SERVER\\SHARE\\MR\\Makerwys.exe"},
      {"network cancelled", "\\\\server\\share\\MR\\", false, true, 6, {vplat::kIdCancel}, {"Makerwys on Network"}, ""},
      {"quote in MRroot", "C:\\a\"b\\", true, true, 7, {vplat::kIdOk}, {"Rebuild Airports Failed"}, ""},
  };
  for (Case& c : cases) {
    vdrive::ResetDialogs();
    vdrive::ResetPrograms();
    // Program files left by the case before would hide a missing program, so both folders are
    // removed and made again empty.
    vplat::RemoveTree((root_ + "MR").c_str());
    vplat::RemoveTree((root_ + "Valtorine\\bin").c_str());
    MakeFolders();
    if (c.builderFile) ts::WriteFile(mr_ + "Makerwys.exe", "MZ");
    if (c.indexerFile) ts::WriteFile(root_ + "Valtorine\\bin\\AirportIndexer.exe", "MZ");
    std::string mr = c.mrRoot.empty() ? mr_ : c.mrRoot;
    std::snprintf(vt::ProfileSettings.MrRoot, sizeof vt::ProfileSettings.MrRoot, "%s", mr.c_str());
    // On a network path, OK goes on to look for the builder and a second box reports that it is
    // missing, so that case needs two answers; Cancel ends after the first box. In the quote case
    // both programs exist and the rebuild still stops, since a quote in the folder would close the
    // quoted argument early.
    for (int r : c.replies) vdrive::AnswerBox(r);
    EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(c.answer), 0) << c.name;
    std::vector<std::string> captions;
    for (const auto& b : vdrive::Boxes()) captions.push_back(b.Caption);
    EXPECT_EQ(captions, c.boxes) << c.name;
    std::string expected = c.lastText;
    // The network message also names Makerwys.exe, but its path starts with two backslashes and
    // not with MR, so it is left as written.
    if (expected.rfind("Could not find the Makerwys.exe file here: MR", 0) == 0)
      expected = "Could not find the Makerwys.exe file here: " + Upper(mr_) + "Makerwys.exe";
    // 7 is the length of INDEXER, which is cut from the end and replaced by the full path.
    if (expected.find("INDEXER") != std::string::npos) expected = expected.substr(0, expected.size() - 7) + Indexer();
    if (!expected.empty()) {
      EXPECT_EQ(vdrive::Boxes().back().Text, expected) << c.name;
    }
    // A rebuild that ends with a box must not have started either program.
    EXPECT_TRUE(vdrive::StartedPrograms().empty()) << c.name;
  }
  // The network box starts with the path message.
  EXPECT_TRUE(vdrive::Unexpected().empty());
}

TEST_F(AirportRebuild, NetworkBoxNamesThePathFirst) {
  // This root has no final backslash. The expected path \\SERVER\SHARE\Makerwys.exe shows that one
  // is added before the file name.
  std::snprintf(vt::ProfileSettings.MrRoot, sizeof vt::ProfileSettings.MrRoot, "\\\\server\\share");
  vdrive::AnswerBox(vplat::kIdCancel);
  EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(6), 0);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text,
            "The path to Makerwys.exe cannot be found.\nPress OK to attempt to find it and continue,\nor Cancel to "
            "skip this step.\nPath=\\\\SERVER\\SHARE\\Makerwys.exe\nMakerwys.exe appears to be on a network path and "
            "must be executed manually\non the remote PC.\nPress OK when Makerwys has finished, or Cancel if you "
            "decide to not run it.");
}

// An empty MRroot with no registry path: the OK/Cancel box repeats with the "does not exist" text.
TEST_F(AirportRebuild, EmptyMrRootWithoutRegistryPathAsksUntilCancel) {
  vt::ProfileSettings.MrRoot[0] = 0;
  // Two OKs and a Cancel give three rounds. The first box has an empty text and the two after it
  // say that the path does not exist, while the caption stays the same.
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdCancel);
  EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(6), 0);
  const auto& boxes = vdrive::Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].Text, "");
  const std::string missing =
      "The MRroot path does not exist.\nPress OK to attempt to find it again and continue,\nor Cancel to cancel the "
      "process.";
  EXPECT_EQ(boxes[1].Text, missing);
  EXPECT_EQ(boxes[2].Text, missing);
  for (const auto& b : boxes)
    EXPECT_EQ(b.Caption, "MRroot directory not found.\nPress Ok to search, or Cancel to stop the process.");
  EXPECT_TRUE(admintest::Logged("LastDitchRecoveryOfFSRoot() failed."));
  EXPECT_TRUE(vdrive::StartedPrograms().empty());
}

// A root that already ends in \VALTORINE\BIN does not get it twice.
TEST_F(AirportRebuild, BinFolderIsNotAddedTwice) {
  MakeFolders();
  ts::WriteFile(root_ + "Valtorine\\bin\\AirportIndexer.exe", "MZ");
  // The root already ends in the bin folder, in mixed case, so the check for that ending has to
  // work on the capitalised path.
  std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%sValtorine\\bin\\", root_.c_str());
  // No function is registered for the indexer in this test; its file is there, and the start is
  // still recorded and counts as a success.
  EXPECT_EQ(vt::LastDitchRecoveryOfFSRoot(7), 1);
  ASSERT_EQ(vdrive::StartedPrograms().size(), 1u);
  EXPECT_EQ(vdrive::StartedPrograms()[0].Path, Upper(root_) + "VALTORINE\\BIN\\AirportIndexer.exe");
}

}  // namespace
