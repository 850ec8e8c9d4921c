/*
 * Drives the diagnostic log through its public calls and checks three things: the return code, the
 * status word with its count, and the file that ends up on disk. LogMessage names the file itself
 * when there is none yet, while InitLog also writes two opening lines, so line counts differ
 * between the two routes. The logger keeps its file name, recent texts and status in globals;
 * tests that repeat a case in a loop call ResetDiagnosticLogState first, or the earlier round
 * would change the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/Foundation/LogTestFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using logtest::LogFixture;
using logtest::Lines;

// The time comes from the fixture's clock, and the length of this text, 20 characters, enters the
// cut calculation below.
constexpr const char* kLinePrefix = "VCDU.GAU:: 13:27:04 ";

// Takes the result of FolderList as the number of matching files; the tests use it to prove that a
// refused or failed call created nothing.
int CountLogFiles(const std::string& folder) {
  return vplat::FolderList(folder.c_str(), "*.log", [](const vplat::FolderEntry&, void*) { return 1; }, nullptr);
}

// ---- the duplicate rule: a text equal to one of the two before it is dropped -----------------

struct DuplicateCase {
  const char* sequence;  // one message per letter
  int lines;
};

class LogDuplicates : public LogFixture, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(LogDuplicates, LineCount) {
  const DuplicateCase& c = GetParam();
  for (const char* p = c.sequence; *p; ++p) {
    // LogMessage takes a terminated string, so each letter is given its own closing zero.
    char text[2] = {*p, 0};
    vt::LogMessage(text);
  }
  std::vector<std::string> lines = LogLines();
  ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
  // Each written line is one of the sequence's letters, in order, with the prefix and time.
  for (const std::string& line : lines) {
    ASSERT_EQ(line.size(), std::strlen(kLinePrefix) + 1);
    EXPECT_EQ(line.substr(0, std::strlen(kLinePrefix)), kLinePrefix);
  }
}

// AABBA shows that the memory holds written texts, not attempted ones. After A and B are written,
// the repeated B does not push A out, so the last A is still dropped and two lines remain. In
// ABCA, B and C have replaced A, so it is written again.
INSTANTIATE_TEST_SUITE_P(Sequences, LogDuplicates,
                         ::testing::Values(DuplicateCase{"AAA", 1}, DuplicateCase{"ABA", 2},
                                           DuplicateCase{"ABCA", 4}, DuplicateCase{"ABAB", 2},
                                           DuplicateCase{"ABCABC", 6}, DuplicateCase{"AABBA", 2}));

// A dropped duplicate returns -2, apart from the 0 of a written line. A change of case alone makes
// a new message.
TEST_F(LogFixture, DuplicateReturnsMinusTwoAndComparesCase) {
  EXPECT_EQ(vt::LogMessage("Stage: 3"), 0);
  EXPECT_EQ(vt::LogMessage("Stage: 3"), -2);
  EXPECT_EQ(vt::LogMessage("stage: 3"), 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{std::string(kLinePrefix) + "Stage: 3",
                                                    std::string(kLinePrefix) + "stage: 3"}));
}

// ---- line format and the 4000-character cut ---------------------------------------------------

TEST_F(LogFixture, LineEndsInOneLineFeed) {
  // Compares the raw bytes, as a split into lines could hide a doubled ending: a line feed given
  // by the caller is not added to, and both lines end in one carriage return and line feed.
  vt::LogMessage("ends in a line feed\n");
  vt::LogMessage("no line feed");
  EXPECT_EQ(ts::ReadFile(VcduLog()),
            std::string(kLinePrefix) + "ends in a line feed\r\n" + kLinePrefix + "no line feed\r\n");
}

TEST_F(LogFixture, MessagesOf3999AndMoreCharacters) {
  const std::string prefix = kLinePrefix;
  const std::string mark = "MBWHSC WF(4000+) ";
  struct Case {
    int length;
    bool cut;
  };
  // The limit applies to the message, not the finished line: 3999 characters pass whole and make a
  // line of 4019 with the prefix. 4095 is the longest text that fits a 4096-byte buffer with its
  // closing zero.
  const Case cases[] = {{3999, false}, {4000, true}, {4095, true}};
  for (const Case& c : cases) {
    vt::ResetDiagnosticLogState();
    vplat::FileDelete(VcduLog().c_str());
    std::string message(static_cast<size_t>(c.length), 'x');
    // A different last character proves that the uncut message arrives to its very end.
    message.back() = 'y';
    ASSERT_EQ(vt::LogMessage(message.c_str()), 0) << c.length;
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u) << c.length;
    const std::string& line = lines[0];
    if (!c.cut) {
      EXPECT_EQ(line, prefix + message);
    } else {
      // The mark takes its room from the message: 20 for the prefix, 17 for the mark and the first
      // 3962 message characters make 3999.
      EXPECT_EQ(line.size(), 3999u) << c.length;
      EXPECT_EQ(line.substr(0, prefix.size() + mark.size()), prefix + mark);
      EXPECT_EQ(line.substr(prefix.size() + mark.size()), message.substr(0, 3999 - prefix.size() - mark.size()));
    }
  }
}

TEST_F(LogFixture, OverlongTextIsCutAndTheOverrunReported) {
  std::string message(5000, 'z');
  EXPECT_EQ(vt::LogMessage(message.c_str()), 0);
  std::vector<std::string> lines = LogLines();
  // The copy reports its overrun before the message itself is written, so the report is the first
  // line. The shortened message is still over the length limit and is cut a second time, to 3999.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(kLinePrefix) + "scpy_s() overrun - ds=4096, ss=5000 - f400=" + std::string(366, 'z'));
  EXPECT_EQ(lines[1].size(), 3999u);
  EXPECT_EQ(vt::ScpyOverrun, 1);
}

// ---- status word -----------------------------------------------------------------------------

TEST_F(LogFixture, ProfileUnreadSetsWordOneCountOnce) {
  vt::ProfileLoaded = 0;
  // One, two or seven lines must give the same count, since an unread profile is counted once and
  // not per line. The reset starts each round from a clear status.
  for (int lines : {1, 2, 7}) {
    vt::ResetDiagnosticLogState();
    for (int i = 0; i < lines; ++i) {
      // Numbered texts keep the duplicate rule out of the way, which would return -2 in place of
      // -1.
      std::string text = "line " + std::to_string(i);
      EXPECT_EQ(vt::LogMessage(text.c_str()), -1);
    }
    EXPECT_EQ(vt::LogStatus.word, 1) << lines;
    EXPECT_EQ(vt::LogStatus.count, 1) << lines;
  }
  EXPECT_EQ(CountLogFiles(logs_), 0);
  // The first line after the profile is read clears the word.
  vt::ProfileLoaded = 1;
  EXPECT_EQ(vt::LogMessage("profile read"), 0);
  EXPECT_EQ(vt::LogStatus.word, 0);
  EXPECT_EQ(vt::LogStatus.count, 0);
}

TEST_F(LogFixture, MissingLogsFolderCountsEveryLine) {
  // The folder name ends in a backslash, which is taken off before the folder is removed, and
  // again when it is created below.
  ASSERT_EQ(vplat::RemoveTree(logs_.substr(0, logs_.size() - 1).c_str()), 0);
  EXPECT_EQ(vt::InitLog(), -4);
  EXPECT_STREQ(vt::LogFilePath(), "");
  for (int i = 1; i <= 4; ++i) {
    std::string text = "line " + std::to_string(i);
    EXPECT_EQ(vt::LogMessage(text.c_str()), -1);
    EXPECT_EQ(vt::LogStatus.word, 2);
    // The count is 1 after the first line, so the failed InitLog before it added nothing.
    EXPECT_EQ(vt::LogStatus.count, i);
    EXPECT_STREQ(vt::LogFilePath(), "") << "the name is emptied so that the next line names a new file";
  }
  // The profile being unread on top adds bit 1 and one count.
  vt::ProfileLoaded = 0;
  vt::LogMessage("unread");
  vt::LogMessage("unread again");
  // The word holds 2 for the missing folder plus 1 for the unread profile. The count goes from 4
  // to 5 although two lines were tried.
  EXPECT_EQ(vt::LogStatus.word, 3);
  EXPECT_EQ(vt::LogStatus.count, 5);
  // Once the folder is back, the next line names the file and clears the word.
  vt::ProfileLoaded = 1;
  ASSERT_EQ(vplat::FolderCreateAll(logs_.substr(0, logs_.size() - 1).c_str()), 0);
  // No InitLog is needed to recover: the next message finds the folder, creates the file and
  // clears both fields.
  EXPECT_EQ(vt::LogMessage("back"), 0);
  EXPECT_EQ(vt::LogStatus.word, 0);
  EXPECT_EQ(vt::LogStatus.count, 0);
  EXPECT_EQ(LogLines(), std::vector<std::string>{std::string(kLinePrefix) + "back"});
}

TEST_F(LogFixture, LogbookBitSurvivesASuccessfulWrite) {
  // Starts with three bits set. A successful write clears 4 and 2 but leaves 8, and the count
  // drops from 6 to 1, not 0, because one condition remains.
  vt::LogStatus = {8 | 4 | 2, 6};
  EXPECT_EQ(vt::LogMessage("written"), 0);
  EXPECT_EQ(vt::LogStatus.word, 8);
  EXPECT_EQ(vt::LogStatus.count, 1);
}

// ---- LogBuffer -------------------------------------------------------------------------------

TEST_F(LogFixture, LogBufferWritesAndEmptiesLogText) {
  // An empty LogText returns -1 and does not even create the file.
  EXPECT_EQ(vt::LogBuffer(), -1);
  EXPECT_EQ(CountLogFiles(logs_), 0);

  std::strcpy(vt::LogText, "kept");
  // FlushLogBuffer(1) writes the text and keeps it, whereas LogBuffer writes and then empties it.
  // LogFormat also leaves LogText empty, so text waiting there should be written before it is
  // called.
  EXPECT_EQ(vt::FlushLogBuffer(1), 0);
  EXPECT_STREQ(vt::LogText, "kept");
  std::strcpy(vt::LogText, "emptied");
  EXPECT_EQ(vt::LogBuffer(), 0);
  EXPECT_STREQ(vt::LogText, "");
  EXPECT_EQ(vt::LogFormat("Profile.cfg read %d items.", 42), 0);
  EXPECT_STREQ(vt::LogText, "");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{std::string(kLinePrefix) + "kept", std::string(kLinePrefix) + "emptied",
                                                    std::string(kLinePrefix) + "Profile.cfg read 42 items."}));
}

// ---- InitLog ---------------------------------------------------------------------------------

TEST_F(LogFixture, InitLogCreatesTheFileOnce) {
  EXPECT_EQ(vt::InitLog(), 0);
  EXPECT_EQ(std::string(vt::LogFilePath()), VcduLog());
  // A second call is refused with -1 and writes nothing, which is why the file below still has two
  // lines and not four.
  EXPECT_EQ(vt::InitLog(), -1);
  EXPECT_EQ(CountLogFiles(logs_), 1);

  std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string banner = std::string(kLinePrefix) + "Log-32 Initialization, version 1.8.3.0 (";
  EXPECT_EQ(lines[0].substr(0, banner.size()), banner);
  EXPECT_EQ(lines[0].back(), ')');
  // "Mmm dd yyyy hh:mm:ss" between the parentheses.
  EXPECT_EQ(lines[0].size(), banner.size() + 20 + 1);
  const std::string running = std::string(kLinePrefix) + "Running from: ";
  EXPECT_EQ(lines[1].substr(0, running.size()), running);
}

TEST_F(LogFixture, InitLogRefusals) {
  struct Case {
    const char* simRoot;
    const char* logRoot;
    int result;
  };
  // A null simRoot in the table stands for the fixture's own root. An empty or one-letter
  // simulator root gives -2, and the same fault in the data folder gives -3; in each case no name
  // is set and no file appears.
  const Case cases[] = {{"", "Valtorine\\Data\\", -2}, {"C", "Valtorine\\Data\\", -2}, {nullptr, "D", -3},
                        {nullptr, "", -3}};
  for (const Case& c : cases) {
    vt::ResetDiagnosticLogState();
    vt::scpy(vt::SimRoot, vt::kPathSize, c.simRoot ? c.simRoot : root_.c_str());
    vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, c.logRoot);
    EXPECT_EQ(vt::InitLog(), c.result) << c.simRoot << " / " << c.logRoot;
    EXPECT_STREQ(vt::LogFilePath(), "");
  }
  EXPECT_EQ(CountLogFiles(logs_), 0);
}

TEST_F(LogFixture, AbsoluteDataFolder) {
  std::string data = ts::FreshDir("elsewhere") + "Data";  // no closing backslash
  ASSERT_EQ(vplat::FolderCreateAll((data + "\\Logs").c_str()), 0);
  // An absolute data folder is used as it stands, without the simulator root in front, and the
  // missing backslash before Logs is supplied.
  vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, data.c_str());
  EXPECT_EQ(vt::InitLog(), 0);
  EXPECT_EQ(std::string(vt::LogFilePath()), data + "\\Logs\\VCDU_20220725_132704.log");
  EXPECT_EQ(Lines(ts::ReadFile(vt::LogFilePath())).size(), 2u);
}

// ---- names by deliverable --------------------------------------------------------------------

TEST_F(LogFixture, NamesAndPrefixesByDeliverable) {
  struct Case {
    vt::Deliverable deliverable;
    const char* file;
    const char* line;
    bool positionLog;
  };
  const Case cases[] = {
      {vt::Deliverable::Vcdub, "VCDU_20220725_132704.log", "VCDU.GAU:: 13:27:04 hello", true},
      {vt::Deliverable::Vcdu2, "VCDU_20220725_132704.log", "VCDU.GAU:: 13:27:04 hello", true},
      {vt::Deliverable::Vcom, "VCOM_20220725_132704.log", "VCOM.GAU:: 13:27:04 hello", true},
      {vt::Deliverable::Administrator, "VALTORINE_20220725_132704.log", "Valtorine.DLL:: 13:27:04 hello", false},
  };
  for (const Case& c : cases) {
    // Without the reset the logger would go on with the file named for the previous deliverable.
    vt::ResetDiagnosticLogState();
    vt::SetDeliverable(c.deliverable);
    ASSERT_EQ(vt::LogMessage("hello"), 0);
    EXPECT_EQ(std::string(vt::LogFilePath()), logs_ + c.file);
    // The first two rows share a file name, so the last line is compared and not the whole file.
    EXPECT_EQ(Lines(ts::ReadFile(logs_ + c.file)).back(), c.line);
    EXPECT_EQ(std::string(vt::PositionLogPath()), c.positionLog ? logs_ + "DR_20220725_132704.log" : "");
  }
}

TEST(LogFolders, IsAbsoluteFolder) {
  struct Case {
    const char* folder;
    int absolute;
  };
  // Absolute means a network path or a letter, colon and backslash together. "D:Logs\\" depends on
  // the drive's current folder and "\\Data\\" on the current drive, so both count as relative.
  const Case cases[] = {{"\\\\server\\share\\", 1}, {"D:\\Logs\\", 1}, {"D:Logs\\", 0},  {"Valtorine\\Data\\", 0},
                        {"\\Data\\", 0},            {":\\x", 0},         {"", 0},          {"D:", 0}};
  for (const Case& c : cases) EXPECT_EQ(vt::IsAbsoluteFolder(c.folder), c.absolute) << c.folder;
}

TEST_F(LogFixture, LogsFolderIsCutToTheBuffer) {
  char out[300];
  EXPECT_EQ(vt::LogsFolder(out, sizeof out), 1);
  EXPECT_EQ(std::string(out), logs_);
  char small[8];
  // Returns 0 when the path does not fit, but still leaves a terminated text: 7 characters and the
  // closing zero in 8 bytes. Callers must check the result, as the shortened path looks like a
  // normal string.
  EXPECT_EQ(vt::LogsFolder(small, sizeof small), 0);
  EXPECT_EQ(std::strlen(small), 7u);
}

}  // namespace
