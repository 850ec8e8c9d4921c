// The administrator's dialog utilities: unit conversion, the common-dialog error numbers, printing
// a text in pages, the write-failure notice, the folder chooser's cancel, the weather report stamp
// of GetUtcDateParts and the save prompts.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Foundation/DateTime.h"
#include "Platform/Host/DialogDriver.h"
#include "Weather/MetarReport.h"
#include "WorldData/Airline.h"
#include "Platform/Api/Files.h"
#include "tests/Admin/AdminFixture.h"

namespace {

// Runs the administrator's dialog helpers without a screen: each test queues the answers that a
// box, chooser or printer will give, calls the helper, then reads back what was shown or printed.
// The helpers share global state in vt (PrintTextBuffer, ChosenPath, EditMarks, LogStatus), so
// SetUp resets the dialog and airline state and registers the dialogs before each test. Answers
// have to be queued before the call, because the helper runs its box to the end before it returns.
// TearDown fails a test that leaves an entry in vdrive::Unexpected().
class DialogUtilities : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetDialogUtilitiesState();
    vt::ResetAirlineState();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    // Code 0 with count 1 is a pair for which ReportWriteFailure stays silent, so the other tests
    // start without a pending write-failure notice.
    vt::LogStatus = vt::LogStatusRec{0, 1};
  }
  void TearDown() override {
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
};

// 0.16 m is 0.52 ft and gives 1, while 1 m is 3.28 ft and gives 3. With the flag set, 100 comes
// back as 100 instead of 328.
TEST_F(DialogUtilities, MetresToFeetRoundsUpFromHalfUnlessAlreadyFeet) {
  struct Case {
    double value;
    int feet;
    int expected;
  } cases[] = {{100, 0, 328}, {0, 0, 0}, {1, 0, 3}, {0.16, 0, 1}, {100, 1, 100}, {3048, 0, 10000}};
  for (const Case& c : cases) {
    vt::ValuesInFeet = c.feet;
    EXPECT_EQ(vt::MetresToFeet(c.value), c.expected) << c.value << " feet flag " << c.feet;
  }
}

// The codes run in blocks that map onto consecutive messages: 1 to 11 give 2 to 12, and 0x1001 to
// 0x100B give 13 to 23. The first code past a block (12, 0x100C, 0x3004) falls to the general
// message 29, so each block is tested at its upper edge.
TEST_F(DialogUtilities, CommonDialogErrorsMapToTheirMessageNumbers) {
  struct Case {
    uint32_t code;
    int message;
  } cases[] = {{0, 0},       {0xFFFF, 1},  {1, 2},       {11, 12},     {12, 29},     {0x1001, 13},
               {0x100B, 23}, {0x100C, 29}, {0x2001, 24}, {0x3001, 25}, {0x3003, 27}, {0x3004, 29}};
  for (const Case& c : cases) EXPECT_EQ(vt::CommDlgErrorMessage(c.code), c.message) << std::hex << c.code;
  vt::ReportCommDlgError(0, nullptr);  // a cancel says nothing
  EXPECT_TRUE(vdrive::Boxes().empty());
  vdrive::AnswerBox(vplat::kIdOk);
  vt::ReportCommDlgError(0x3002, nullptr);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_FALSE(vdrive::Boxes()[0].Text.empty());
}

std::string NumberedLines(int first, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(first + i) + "\r\n";
  return text;
}

// A page takes 76 lines, so 80 lines leave 80 - 76 = 4 for the second page. Checking the first and
// the last line shows that none is lost or repeated at the break.
TEST_F(DialogUtilities, PrintsEightyLinesAsPagesOfSeventySixAndFour) {
  std::snprintf(vt::PrintTextBuffer, sizeof vt::PrintTextBuffer, "%s", NumberedLines(1, 80).c_str());
  vdrive::SetPrinter(1);
  EXPECT_EQ(vt::PrintText(nullptr, nullptr), 1);
  const auto& pages = vdrive::PrintedPages();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 76u);
  ASSERT_EQ(pages[1].size(), 4u);
  EXPECT_EQ(pages[0][0], "line 1");  // carriage returns dropped
  EXPECT_EQ(pages[1][3], "line 80");
}

TEST_F(DialogUtilities, FormFeedStartsAPageAndTheChosenRangeIsPrinted) {
  std::string text = NumberedLines(1, 3) + "\f" + NumberedLines(4, 2) + "\f" + NumberedLines(6, 1);
  std::snprintf(vt::PrintTextBuffer, sizeof vt::PrintTextBuffer, "%s", text.c_str());
  vdrive::SetPrinter(1);
  vdrive::AnswerPrint(2, 2);
  EXPECT_EQ(vt::PrintText(nullptr, nullptr), 1);
  const auto& pages = vdrive::PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"line 4", "line 5"}));
}

// PrintText returns 1 for a cancelled print dialog as well as for a finished print, so a caller
// can't tell from the result whether paper came out. Only the missing printer gives 0 here.
TEST_F(DialogUtilities, PrintCancelledIsNoFailureButNoPrinterIs) {
  std::snprintf(vt::PrintTextBuffer, sizeof vt::PrintTextBuffer, "one line\r\n");
  vdrive::SetPrinter(1);
  vdrive::CancelPrint();
  EXPECT_EQ(vt::PrintText(nullptr, nullptr), 1);
  EXPECT_TRUE(vdrive::PrintedPages().empty());
  vdrive::SetPrinter(0);
  EXPECT_EQ(vt::PrintText(nullptr, nullptr), 0);
}

// The notice appears for a nonzero code at the first failure, or for code 0 once the count reaches
// 2. A single failure without a code, 0/1, stays quiet.
TEST_F(DialogUtilities, WriteFailureNoticeSpeaksForACodeOrASecondFailure) {
  struct Case {
    int32_t code, count;
    int speaks;
  } cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {4, 1, 1}};
  for (const Case& c : cases) {
    // Clears the boxes of the previous case, so that the count and Boxes()[0] below belong to this
    // case alone.
    vdrive::ResetDialogs();
    vt::LogStatus = vt::LogStatusRec{c.code, c.count};
    if (c.speaks) vdrive::AnswerBox(vplat::kIdOk);
    vt::ReportWriteFailure();
    ASSERT_EQ(static_cast<int>(vdrive::Boxes().size()), c.speaks) << c.code << "/" << c.count;
    if (c.speaks) {
      char text[160];
      // The count is padded to three places: code 4 with count 1 reads "4/  1." with two spaces
      // after the slash.
      std::snprintf(text, sizeof text, "The Valtorine Administrator is reporting this\nWrite Failure condition: %d/%3d.",
                    c.code, c.count);
      EXPECT_EQ(vdrive::Boxes()[0].Text, text);
      EXPECT_EQ(vdrive::Boxes()[0].Caption, "Valtorine");
    }
  }
  vt::LogStatus = vt::LogStatusRec{0, 1};
}

TEST_F(DialogUtilities, CancelledFolderChoiceKeepsTheChosenPath) {
  std::snprintf(vt::ChosenPath, sizeof vt::ChosenPath, "C:\\Before\\");
  // A null answer stands for Cancel. ChooseFolder must then return 0 and leave the global
  // ChosenPath untouched, since it writes the path there and not into a buffer of the caller.
  vdrive::AnswerChooser(nullptr);
  EXPECT_EQ(vt::ChooseFolder("Path to MSFS Installation"), 0);
  EXPECT_STREQ(vt::ChosenPath, "C:\\Before\\");
  vdrive::AnswerChooser("D:\\MSFS");
  EXPECT_EQ(vt::ChooseFolder("Path to MSFS Installation"), 1);
  EXPECT_STREQ(vt::ChosenPath, "D:\\MSFS");
}

TEST_F(DialogUtilities, OpenFileChoiceKeepsTheFolderForTheNextChoice) {
  char name[vt::kChosenPathSize] = "";
  vdrive::AnswerChooser("C:\\Sim\\Valtorine\\Sound\\Music\\Tune.mp3");
  // The full path is split at its last backslash: the name goes to the caller's buffer, and the
  // folder, with its trailing backslash, goes to ChosenPath.
  ASSERT_EQ(vt::ChooseOpenFile("Select an MP3 file", name, "", "MP3 files", "*.MP3"), 1);
  EXPECT_STREQ(name, "Tune.mp3");
  EXPECT_STREQ(vt::ChosenPath, "C:\\Sim\\Valtorine\\Sound\\Music\\");
  vdrive::AnswerChooser(nullptr);
  EXPECT_EQ(vt::ChooseOpenFile("Select an MP3 file", name, "", "MP3 files", "*.MP3"), 0);
  ASSERT_EQ(vdrive::Choosers().size(), 2u);
  // The second chooser was cancelled but is still recorded, which lets the test see that it opened
  // in the folder left by the first choice.
  EXPECT_EQ(vdrive::Choosers()[1].InitialFolder, "C:\\Sim\\Valtorine\\Sound\\Music\\");
}

// The stamp of a weather report: the minute from the station's check digit, an hour back before
// minute 55, and before 01:00 the previous day's 23 hour, also on the first of a month.
TEST_F(DialogUtilities, UtcDatePartsOnTheFirstOfMarch2024) {
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KJFK");
  int digit = vt::CheckDigit('K' + 'J' + 'F' + 'K');
  // The expected minutes are built from the same CheckDigit and DayOfWeek helpers, so this test
  // checks how they are combined and not the helpers' own results.
  int weekday = vt::DayOfWeek(3, 1, 2024);
  struct Case {
    int hour, minute;
    int day, reportHour, reportMinute;
  } cases[] = {
      {12, 30, 1, 11, 44 + digit + weekday},
      {12, 56, 1, 12, 59 - digit},
      {0, 30, 29, 23, 44 + digit + weekday},  // 2024 is a leap year: 29 February
  };
  // At 00:30 on 1 March the report goes back to 23 hours on 29 February, while today, next and
  // hourCopy still follow the clock: 1, 2 and 0. The first output is the report's day and may
  // differ from today.
  for (const Case& c : cases) {
    ts::FreezeClock(2024, 3, 1, 5, 61, c.hour, c.minute);
    int day, hour, minute, today, next, hourCopy;
    vt::GetUtcDateParts(&day, &hour, &minute, &today, &next, &hourCopy);
    EXPECT_EQ(day, c.day) << c.hour << ":" << c.minute;
    EXPECT_EQ(hour, c.reportHour) << c.hour << ":" << c.minute;
    EXPECT_EQ(minute, c.reportMinute) << c.hour << ":" << c.minute;
    EXPECT_EQ(today, 1);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(hourCopy, c.hour);
  }
}

TEST_F(DialogUtilities, NextDayWrapsAtTheMonthsLastDay) {
  struct Case {
    int year, month, day, next;
  } cases[] = {{2023, 2, 28, 1}, {2024, 2, 28, 29}, {2024, 2, 29, 1}, {2024, 4, 30, 1}, {2024, 5, 30, 31},
               {2024, 12, 31, 1}};
  for (const Case& c : cases) {
    ts::FreezeClock(c.year, c.month, c.day, 0, 1, 12, 0);
    int next = 0;
    // Null is accepted for each output the caller doesn't want.
    vt::GetUtcDateParts(nullptr, nullptr, nullptr, nullptr, &next, nullptr);
    EXPECT_EQ(next, c.next) << c.year << "-" << c.month << "-" << c.day;
  }
}

// Kind 2 is the airline definition. The result is 0 when nothing was saved and 1 when the file was
// written; answering No drops the changes, so the mark is cleared without a file.
TEST_F(DialogUtilities, AirlineSavePromptWritesOnYesAndClearsTheMarkEitherWay) {
  ASSERT_GE(vplat::FolderCreate((root_ + "Valtorine\\Airlines").c_str()), 0);
  const std::string file = root_ + "Valtorine\\Airlines\\AAL.cfg";
  std::snprintf(vt::SelectedAirline, sizeof vt::SelectedAirline, "AAL");
  vt::EditMarks.AirlineChanged = 1;
  vdrive::AnswerBox(vplat::kIdNo);
  EXPECT_EQ(vt::ConfirmSaveChanges(1, 2, 0), 0);
  EXPECT_EQ(vt::EditMarks.AirlineChanged, 0);
  EXPECT_EQ(vplat::FileExists(file.c_str()), 0);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Save changes to 'AAL' Airline Definition?");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Confirm");

  vt::EditMarks.AirlineChanged = 1;
  EXPECT_EQ(vt::ConfirmSaveChanges(0, 2, 0), 1);  // ask 0: saved without a question
  EXPECT_EQ(vplat::FileExists(file.c_str()), 1);
  EXPECT_STREQ(vt::AirlineCode, "AAL");
  EXPECT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vt::ConfirmSaveChanges(1, 7, 0), 0);  // another kind does nothing
}

// A failed write returns -1 and must leave both marks set, otherwise the unsaved changes would no
// longer be known as such. The profile update is also held back, as the log check shows.
TEST_F(DialogUtilities, FailedAirlineSaveKeepsTheMarkAndWritesNoProfile) {
  std::snprintf(vt::SelectedAirline, sizeof vt::SelectedAirline, "AAL");  // no Airlines folder
  vt::EditMarks.AirlineChanged = 1;
  vt::EditMarks.ProfileChangedByAirlines = 1;
  // This answers the error box; with ask 0 there is no save question to answer.
  vdrive::AnswerBox(vplat::kIdOk);
  EXPECT_EQ(vt::ConfirmSaveChanges(0, 2, 0), -1);
  EXPECT_EQ(vt::EditMarks.AirlineChanged, 1);
  EXPECT_EQ(vt::EditMarks.ProfileChangedByAirlines, 1);
  EXPECT_FALSE(admintest::Logged("Profile.cfg Updated"));
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text,
            "ERROR: WriteAirline not written (" + root_ + "Valtorine\\Airlines\\AAL.cfg)");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Airline Definition Error");
}

// Argument 1 turns the token to upper case, 0 keeps the case. A space doesn't end a token, but '='
// and ',' do, and the reader stays on them until StepAdminSeparator moves past. The run of 70
// characters comes back as 64.
TEST_F(DialogUtilities, GetToken2CutsAtSeparatorsAndSixtyFourCharacters) {
  std::snprintf(vt::AdminLine, sizeof vt::AdminLine, "shortname=Alpha Air,%s\n", std::string(70, 'x').c_str());
  vt::AdminPos = 0;
  vt::GetToken2(1);
  EXPECT_STREQ(vt::Token, "SHORTNAME");
  vt::StepAdminSeparator();
  vt::GetToken2(0);
  EXPECT_STREQ(vt::Token, "Alpha Air");
  vt::StepAdminSeparator();
  vt::GetToken2(0);
  EXPECT_EQ(std::string(vt::Token), std::string(64, 'x'));
}

TEST_F(DialogUtilities, AboutBoxShowsTheVersion) {
  vdrive::OnDialog(vt::kDialogAbout, [](vplat::WindowHandle d) {
    // rfind with start 0 tests for a prefix, which leaves the build date after "(Built " out of
    // the comparison.
    EXPECT_EQ(vdrive::Text(d, 1262).rfind("Valtorine Version 01.08.03 (Built ", 0), 0u);
    EXPECT_FALSE(vdrive::Text(d, 1018).empty());
    vdrive::Click(d, vplat::kIdOk);
  });
  EXPECT_EQ(vplat::DialogRun(nullptr, vt::kDialogAbout, nullptr, vt::AboutDlgProc, 0), vplat::kIdOk);
}

}  // namespace

// A definition saved with a variant is written as type_VARIANT.cfg once, and the type stays itself.
TEST_F(DialogUtilities, AircraftSaveNamesTheVariantOnceAndKeepsTheType) {
  const std::string folder = root_ + "Valtorine\\Aircraft\\";
  ASSERT_GE(vplat::FolderCreateAll(folder.c_str()), 0);
  std::snprintf(vt::AircraftEdit.Type, sizeof vt::AircraftEdit.Type, "B738");
  std::snprintf(vt::AircraftEdit.Variant, sizeof vt::AircraftEdit.Variant, "wl");
  std::snprintf(vt::AircraftEdit.FilePath, sizeof vt::AircraftEdit.FilePath, "%s", folder.c_str());
  // The second save catches a suffix left in Type by the first, which would turn the name into
  // B738_WL_WL.cfg.
  for (int save = 0; save < 2; ++save) {
    vt::EditMarks.AircraftChanged = 1;
    EXPECT_EQ(vt::ConfirmSaveChanges(0, 3, 0), 1) << save;
    EXPECT_STREQ(vt::AircraftEdit.Type, "B738") << save;
  }
  EXPECT_EQ(vplat::FileExists((folder + "B738_WL.cfg").c_str()), 1);
  EXPECT_EQ(vplat::FileExists((folder + "B738_WL_WL.cfg").c_str()), 0);
}
