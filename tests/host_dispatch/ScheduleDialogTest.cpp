// The Airline Schedule dialog (132) and the Scheduled Flight Data editor (144), driven by control id.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Foundation/Options.h"
#include "tests/host_dispatch/ScheduleFixture.h"

namespace dispatchtest {
namespace {

using vdrive::Click;

// The bytes are read in binary mode so that a golden file's line ends are compared as they stand.
// A file that cannot be opened gives an empty string and no error of its own.
std::string FixtureBytes(const char* name) {
  std::ifstream in(ts::FixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
using vdrive::Type;

// Starts each test from a schedule file of three flights in the order 30, 10, 20, so a table in
// the order 10, 20, 30 shows that loading sorted it. Their sizes 2, 0 and 1 appear in the list as
// Medium, None and Small.
class ScheduleDialog : public ScheduleFixture {
 protected:
  void SetUp() override {
    ScheduleFixture::SetUp();
    // The fields are flight number, From, To, size, departure time, weekdays and the five further
    // legs. Flight 10's line thus becomes the row 10, KHUB, KQTR, None, 0800, 135, KMID and four
    // empty cells.
    WriteScheduleFile({"Flight=30,KMID,KHUB,2,1500,0,,,,,", "Flight=10,KHUB,KQTR,0,800,135,KMID,,,,",
                       "Flight=20,KQTR,KHUB,1,900,0,,,,,"});
  }
  // Runs dialog 132 with the handler; the handler's dialog is the schedule dialog.
  void Run(vdrive::Handler handler) {
    // The handler has to be registered before the dialog runs. Tests check its results right after
    // Run, so they count on the dialog having closed by then.
    vdrive::OnDialog(vt::kDialogSchedule, std::move(handler));
    vt::RunScheduleDialog(nullptr);
  }
};

TEST_F(ScheduleDialog, OpensWithTheFileSortedByNumberAndColumnClicksSortAndReverse) {
  Run([&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, vt::dsc::kCaptionLine), "Schedule for Ridge Air");
    EXPECT_EQ(vdrive::ColumnHeaders(d, vt::dsc::kList),
              (std::vector<std::string>{"Flight", "From", "To", "Min A/C", "Time", "Weekdays", "Leg 2", "Leg 3", "Leg 4",
                                        "Leg 5", "Leg 6"}));
    EXPECT_EQ(vdrive::ColumnWidths(d, vt::dsc::kList), (std::vector<int>{50, 50, 50, 60, 50, 70, 50, 50, 50, 50, 50}));
    EXPECT_EQ(vdrive::Rows(d, vt::dsc::kList)[0],
              (std::vector<std::string>{"10", "KHUB", "KQTR", "None", "0800", "135", "KMID", "", "", "", ""}));
    EXPECT_EQ(Column(d, vt::dsc::kList, 3), (std::vector<std::string>{"None", "Small", "Medium"}));
    // Save stays disabled until something has changed; sorting a column does not count as a
    // change, so the Cancel below needs no queued answer.
    EXPECT_FALSE(vdrive::Enabled(d, vt::dsc::kSave));
    vdrive::ClickColumn(d, vt::dsc::kList, 1);
    EXPECT_EQ(Column(d, vt::dsc::kList, 1), (std::vector<std::string>{"KHUB", "KMID", "KQTR"}));
    // A second click on the same column turns its order round.
    vdrive::ClickColumn(d, vt::dsc::kList, 1);
    EXPECT_EQ(Column(d, vt::dsc::kList, 1), (std::vector<std::string>{"KQTR", "KMID", "KHUB"}));
    // A newly clicked column starts ascending, although From was left descending.
    vdrive::ClickColumn(d, vt::dsc::kList, 4);
    EXPECT_EQ(Column(d, vt::dsc::kList, 4), (std::vector<std::string>{"0800", "0900", "1500"}));
    vdrive::ClickColumn(d, vt::dsc::kList, 1);  // the order of departure times now, From's in reverse
    vdrive::ClickColumn(d, vt::dsc::kList, 5);  // "Weekdays" sorts by flight number
    EXPECT_EQ(Column(d, vt::dsc::kList, 0), (std::vector<std::string>{"10", "20", "30"}));
    Click(d, vt::dsc::kCancel);
  });
  EXPECT_EQ(vt::ScheduleDialog.Open, 0);
}

TEST_F(ScheduleDialog, TheSortIsStableAndEqualKeysKeepTheirOrder) {
  // No dialog is opened here: the table is emptied by its count, and Add appends at that count.
  vt::ScheduleCount = 0;
  Add(5, "KHUB", "KQTR", "0");
  Add(2, "KMID", "KQTR", "0");
  Add(9, "KHUB", "KMID", "0");
  Add(1, "KMID", "KHUB", "0");
  vt::SortScheduleList(vt::kSortFrom, 1);
  // KHUB comes first with 5 before 9, then KMID with 2 before 1, each pair as it was added.
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 9, 2, 1}));
  vt::SortScheduleList(vt::kSortFrom, 0);
  // Descending order turns the keys round but not the equal entries. Simply reversing the list
  // would give 1, 2, 9, 5 instead.
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 5, 9}));
  vt::SortScheduleList(7, 1);  // no such key: as it was
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 5, 9}));
  EXPECT_EQ(vt::MaxFlightNumber(), 9);
  // The result is an index into the table as now sorted, not a flight number; -1 means that the
  // number is absent.
  EXPECT_EQ(vt::FindFlightNumber(5), 2);
  EXPECT_EQ(vt::FindFlightNumber(4), -1);
  vt::ScheduleCount = 0;
  // The four entries are still in the array, so this also shows that those beyond ScheduleCount
  // are ignored.
  EXPECT_EQ(vt::MaxFlightNumber(), -1);
}

TEST_F(ScheduleDialog, SaveWritesTheFileSortedByNumberWhateverTheColumn) {
  Run([&](WindowHandle d) {
    vdrive::ClickColumn(d, vt::dsc::kList, 2);  // by To: 20 and 30 (KHUB) before 10 (KQTR)
    vdrive::ClickColumn(d, vt::dsc::kList, 2);  // reversed: 10 first
    // Row 0 is flight 10 only because of the reversed sort, so the delete has to follow the order
    // shown and not the file's.
    vdrive::ChooseRow(d, vt::dsc::kList, 0);
    Click(d, vt::dsc::kDelete);
    EXPECT_EQ(Column(d, vt::dsc::kList, 0).size(), 2u);
    EXPECT_TRUE(vdrive::Enabled(d, vt::dsc::kSave));
    // Sorting by From leaves 30 (KMID) before 20 (KQTR). The order 20, 30 in the file therefore
    // has to come from the save itself.
    vdrive::ClickColumn(d, vt::dsc::kList, 1);
    Click(d, vt::dsc::kSave);
    EXPECT_TRUE(vdrive::Ended(d));
  });
  EXPECT_EQ(ScheduleLines(), (std::vector<std::string>{"Flight=20,KQTR,KHUB,1,900,0,,,,,", "Flight=30,KMID,KHUB,2,1500,0,,,,,"}));
}

TEST_F(ScheduleDialog, CancelWithNoRestoresTheFileAndYesSavesIt) {
  const std::string before = ts::ReadFile(SchedulePath());
  Run([&](WindowHandle d) {
    // Answers are queued before the click that raises the box, because the box is answered while
    // the click is being handled.
    vdrive::AnswerBox(vplat::kIdYes);
    Click(d, vt::dsc::kClear);
    EXPECT_TRUE(vdrive::Rows(d, vt::dsc::kList).empty());
    vdrive::AnswerBox(vplat::kIdNo);
    Click(d, vt::dsc::kCancel);
  });
  // Box 0 is the question that Clear asks; box 1 is the one from Cancel.
  EXPECT_EQ(vdrive::Boxes()[1].Text, "Do you want to save your schedule changes?");
  EXPECT_EQ(vdrive::Boxes()[1].Caption, "Schedule Changed");
  EXPECT_EQ(ts::ReadFile(SchedulePath()), before);
  // Clear had emptied the table, so these three flights are back from the unchanged file, which
  // still lists them as 30, 10, 20.
  EXPECT_EQ(Numbers(), (std::vector<int>{10, 20, 30}));

  Run([&](WindowHandle d) {
    // The rows are sorted by number again on opening, so row 2 is flight 30.
    vdrive::ChooseRow(d, vt::dsc::kList, 2);
    Click(d, vt::dsc::kDelete);
    vdrive::AnswerBox(vplat::kIdYes);
    Click(d, vt::dsc::kCancel);
  });
  EXPECT_EQ(ScheduleLines().size(), 2u);
}

TEST_F(ScheduleDialog, ChangeAndDeleteWithoutEntriesOrSelectionAreRefused) {
  // One OK for each of the two refusals. Cancel follows without a question because nothing was
  // changed, which the count of exactly two boxes confirms.
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    Click(d, vt::dsc::kChange);
    Click(d, vt::dsc::kDelete);
    Click(d, vt::dsc::kCancel);
  });
  ASSERT_EQ(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Click on a flight number to select it first");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Details");
  EXPECT_EQ(vdrive::Boxes()[1].Caption, "Delete Flight");
  WriteScheduleFile({});
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    Click(d, vt::dsc::kChange);
    Click(d, vt::dsc::kCancel);
  });
  // Boxes from both runs are kept in one list, so the newest is taken from its end.
  EXPECT_EQ(vdrive::Boxes().back().Text, "You don't have any schedule entries yet.");
}

TEST_F(ScheduleDialog, AFailedSaveKeepsTheDialogItsTableAndItsChangedMark) {
  // A folder where the new file would be written: the write fails, the old file stays.
  ASSERT_EQ(vplat::FolderCreateAll((SchedulePath() + ".tmp").c_str()), 0);
  const std::string before = ts::ReadFile(SchedulePath());
  Run([&](WindowHandle d) {
    vdrive::ChooseRow(d, vt::dsc::kList, 0);
    Click(d, vt::dsc::kDelete);
    Click(d, vt::dsc::kSave);
    EXPECT_FALSE(vdrive::Ended(d));
    // The mark has to survive the failed write, or the Cancel below would close without asking and
    // lose the deletion.
    EXPECT_EQ(vt::ScheduleDialog.Changed, 1);
    EXPECT_EQ(Column(d, vt::dsc::kList, 0), (std::vector<std::string>{"20", "30"}));
    vdrive::AnswerBox(vplat::kIdYes);  // Cancel, then Yes: the write fails again and the dialog stays
    Click(d, vt::dsc::kCancel);
    EXPECT_FALSE(vdrive::Ended(d));
    // With the folder out of the way the same Save goes through, so the failure left the dialog in
    // a state from which it can be repeated.
    vplat::RemoveTree((SchedulePath() + ".tmp").c_str());
    Click(d, vt::dsc::kSave);
    EXPECT_TRUE(vdrive::Ended(d));
  });
  EXPECT_NE(ts::ReadFile(SchedulePath()), before);
  EXPECT_EQ(ScheduleLines().size(), 2u);
  EXPECT_TRUE(admintest::Logged("ERROR: WriteSchedule not written (" + SchedulePath() + ")"));
}

// ---- printing -----------------------------------------------------------------------------------------

TEST_F(ScheduleDialog, ThePrintOfAFixtureScheduleMatchesItsGolden) {
  // The table is filled directly and the print text built without a dialog, so the result depends
  // on these entries alone.
  vt::ScheduleCount = 0;
  Add(10, "KHUB", "KQTR", "135", 800);
  std::snprintf(vt::ScheduleTable[0].Legs[0], 8, "KMID");
  std::snprintf(vt::ScheduleTable[0].Legs[1], 8, "KFAR");
  Add(11, "KHUB", "KNBR", "0", 905);
  vt::ScheduleTable[1].Size = 3;
  Add(12, "KNBR", "KSTH", "67", 1430);
  // The expanded entry carries an aircraft type as well as a size, so the golden holds both kinds
  // of entry.
  vt::ScheduleTable[2].Size = 2;
  vt::ScheduleTable[2].Expanded = 1;
  std::snprintf(vt::ScheduleTable[2].Type, 16, "B738");
  // 3 + 58 makes 61 entries, one more than the 60 that a page holds, so the golden includes a page
  // break. The departures run from 600 to 657 and stay valid times.
  for (int i = 0; i < 58; ++i) Add(100 + i, "KQTR", "KHUB", "0", 600 + i);
  ASSERT_EQ(vt::ScheduleCount, 61);
  ASSERT_EQ(vt::BuildSchedulePrint(), 1);
  EXPECT_EQ(std::string(vt::PrintTextBuffer), FixtureBytes("schedule/print_golden.txt"));
}

TEST_F(ScheduleDialog, AnUnknownDepartureStopsThePrint) {
  vdrive::SetPrinter(1);
  Run([&](WindowHandle d) {
    // Index 1 is flight 20, since the table was sorted on opening. Writing to the table directly
    // gets past the editor's airport check and leaves the changed mark alone, so Cancel asks
    // nothing.
    vt::ScheduleTable[1].From[0] = 'X';  // KQTR becomes XQTR
    vdrive::AnswerBox(vplat::kIdOk);
    Click(d, vt::dsc::kPrint);
    Click(d, vt::dsc::kCancel);
  });
  ASSERT_FALSE(vdrive::Boxes().empty());
  EXPECT_EQ(vdrive::Boxes()[0].Text, "The Departure ICAO ( XQTR ) was not found in the Airline's database. Sch-1");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Schedule");
  EXPECT_TRUE(vdrive::PrintedPages().empty());
  EXPECT_TRUE(admintest::Logged("The Departure ICAO ( XQTR ) was not found in the Airline's database. Sch-1"));
}

TEST_F(ScheduleDialog, PrintGoesToThePrinterThroughTheStatusDialog) {
  vdrive::SetPrinter(1);
  Run([&](WindowHandle d) {
    Click(d, vt::dsc::kPrint);
    Click(d, vt::dsc::kCancel);
  });
  ASSERT_EQ(vdrive::PrintedPages().size(), 1u);
  // Five lines come before the first entry. Flight 10 and departure 800 are both padded to four
  // digits.
  EXPECT_EQ(vdrive::PrintedPages()[0][5].substr(0, 20), " 0010   KHUB  0800  ");
}

// A schedule longer than the print's old 64 KB (700 lines of 107 characters) prints whole: every
// entry's line on 12 pages of 60 entries (the last of 40), each page with its heading and notes.
TEST_F(ScheduleDialog, ALongSchedulePrintsEveryEntry) {
  vdrive::SetPrinter(1);
  Run([&](WindowHandle d) {
    // The table is replaced inside the handler because opening the dialog loads the file's
    // flights.
    vt::ScheduleCount = 0;
    // The remainder keeps the minutes between 0 and 59, so the departures repeat from 600 to 659.
    for (int i = 0; i < 700; ++i) Add(1000 + i, "KQTR", "KHUB", "0", 600 + i % 60);
    Click(d, vt::dsc::kPrint);
    Click(d, vt::dsc::kCancel);
  });
  const std::vector<std::vector<std::string>>& pages = vdrive::PrintedPages();
  ASSERT_EQ(pages.size(), 12u);
  std::vector<int> printed;
  for (size_t p = 0; p < pages.size(); ++p) {
    int entries = 0;
    for (const std::string& line : pages[p]) {
      // Flights 1000 to 1699 print with a space and then a 1, which tells entry lines from the
      // heading and notes. The length check makes sure that there are characters to read the four
      // digits from.
      if (line.rfind(" 1", 0) != 0 || line.size() < 6) continue;
      printed.push_back(std::stoi(line.substr(1, 4)));
      ++entries;
    }
    EXPECT_EQ(entries, p + 1 < pages.size() ? 60 : 40) << p;
    EXPECT_NE(pages[p][0].find("Page " + std::to_string(p + 1)), std::string::npos) << pages[p][0];
    EXPECT_EQ(pages[p].back().rfind("        required for the flight", 0), 0u) << p;
  }
  ASSERT_EQ(printed.size(), 700u);
  // Comparing number by number catches an entry lost, repeated or out of order at a page break,
  // which the total of 700 alone could miss.
  for (int i = 0; i < 700; ++i) EXPECT_EQ(printed[static_cast<size_t>(i)], 1000 + i);
}

// ---- the flight editor ----------------------------------------------------------------------------------

class FlightEditor : public ScheduleDialog {
 protected:
  // Opens the editor in add mode from the schedule dialog and runs the handler in it.
  void Editor(vdrive::Handler handler) {
    // The dialogs are nested: the click on Add runs the editor's handler to its end, and only then
    // is the changed mark looked at. The answer is queued only when Cancel is going to ask.
    Run([&](WindowHandle d) {
      vdrive::OnDialog(vt::kDialogScheduledFlight, handler);
      Click(d, vt::dsc::kAdd);
      if (vt::ScheduleDialog.Changed) vdrive::AnswerBox(vplat::kIdYes);  // keep what was added
      Click(d, vt::dsc::kCancel);
    });
  }
  static void Fill(WindowHandle f, const char* from, const char* to) {
    Type(f, vt::dlf::kFrom, from);
    Type(f, vt::dlf::kTo, to);
  }
};

TEST_F(FlightEditor, EachBadEntryIsRefusedWithItsText) {
  // Each case lists what is typed over a valid KHUB to KQTR flight and the one message expected.
  // Ids 1013, 1020 and 1021 are the airports of legs 2, 3 and 4; 1025 is leg 2's service code and
  // 1026 leg 3's departure. The first case leaves 1020 empty between two filled legs.
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> fields;
    const char* message;
  } cases[] = {
      {"skipped leg", {{1013, "KMID"}, {1021, "KFAR"}}, "Legs must start at the top and cannot skip a row."},
      {"leg 3 is To", {{1013, "KMID"}, {1020, "KQTR"}}, "Your Leg 3 destination is the same as your first leg."},
      {"leg 2 is To", {{1013, "KQTR"}}, "Your Leg 2 destination is the same as your first leg."},
      {"leg 4 is leg 3", {{1013, "KMID"}, {1020, "KFAR"}, {1021, "KFAR"}}, "Your Leg 4 destination is the same as your 3nd leg."},
      {"unknown leg", {{1013, "KZZZ"}}, "Your Leg 2 airport was not found in the database."},
      {"weekday 8", {{vt::dlf::kDays, "138"}}, "The valid codes in 'Weekdays' are the numbers 0 thru 7"},
      {"departure 2400", {{vt::dlf::kDeparture, "2400"}}, "Departure:  must enter a valid 24 hour time"},
      {"departure 1260", {{vt::dlf::kDeparture, "1260"}}, "Departure:  must enter a valid 24 hour time"},
      {"arrival 1175", {{vt::dlf::kArrival, "1175"}}, "Arrival:  must enter a valid 24 hour time"},
      {"service 3", {{vt::dlf::kService, "3"}}, "Service Code must be 0, 1, 2, or -1"},
      {"leg service 3", {{1013, "KMID"}, {1025, "3"}}, "Leg 2 Service Code must be 0, 1, 2, or -1"},
      {"leg 3 departure", {{1013, "KMID"}, {1020, "KFAR"}, {1026, "2500"}}, "Leg 3 Departure:  must enter a valid 24 hour time"},
      {"no departure", {{vt::dlf::kFrom, "K"}}, "You must enter a departure airport code"},
      {"unknown destination", {{vt::dlf::kTo, "KZZZ"}}, "The Destination ICAO ( KZZZ ) was not found in the Airline's database. Fli-1"},
  };
  for (const Case& c : cases) {
    // Clears the boxes of the case before, so that the count and index below refer to this case
    // alone.
    vdrive::ResetDialogs();
    vdrive::AnswerBox(vplat::kIdOk);
    Editor([&](WindowHandle f) {
      Fill(f, "KHUB", "KQTR");
      // Typed after Fill, so a case can also replace From or To, as the last two do.
      for (const auto& [id, text] : c.fields) Type(f, id, text);
      Click(f, vt::dlf::kStore);
      EXPECT_FALSE(vdrive::Ended(f)) << c.what;
      Click(f, vt::dlf::kClose);
    });
    // One box means the refusal and nothing more: a flight stored by mistake would also bring up
    // the question about saving.
    ASSERT_EQ(vdrive::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(vdrive::Boxes()[0].Text, c.message) << c.what;
    EXPECT_EQ(vt::ScheduleCount, 3) << c.what;
  }
}

TEST_F(FlightEditor, AddProposesTheNextNumberStoresAndStaysOpen) {
  Editor([&](WindowHandle f) {
    // The highest number in the file is 30, so 31 is proposed.
    EXPECT_EQ(vdrive::Text(f, vt::dlf::kNumber), "31");
    EXPECT_EQ(vdrive::Text(f, vt::dlf::kStore), "Add");
    EXPECT_EQ(vdrive::Text(f, vt::dlf::kDepartureHint), "(in 24-hour Local time)");
    EXPECT_EQ(vdrive::Entries(f, vt::dlf::kSize), (std::vector<std::string>{"None", "Small", "Medium", "Large", "Heavy"}));
    // Typed in lower case, but stored as KHUB below.
    Fill(f, "khub", "kmid");
    vdrive::ChooseCombo(f, vt::dlf::kSize, 2);
    Type(f, vt::dlf::kDeparture, "0715");
    Type(f, 1013, "KFAR");
    Click(f, vt::dlf::kStore);
    EXPECT_FALSE(vdrive::Ended(f));
    // Storing clears the fields and moves the number on, ready for another flight.
    EXPECT_EQ(vdrive::Text(f, vt::dlf::kNumber), "32");
    EXPECT_EQ(vdrive::Text(f, vt::dlf::kFrom), "");
    Fill(f, "KMID", "KHUB");
    // A type and an arrival time make this an expanded flight; the first one had neither.
    Type(f, vt::dlf::kType, "B738");
    Type(f, vt::dlf::kArrival, "1010");
    Click(f, vt::dlf::kStore);
    Click(f, vt::dlf::kClose);
  });
  ASSERT_EQ(vt::ScheduleCount, 5);
  EXPECT_EQ(ScheduleLines().size(), 6u);  // the expanded flight has its Expand= line
  const vt::ScheduledFlight& plain = vt::ScheduleTable[3];
  EXPECT_EQ(plain.FlightNumber, 31);
  EXPECT_STREQ(plain.From, "KHUB");
  // Weekdays left blank are stored as "0".
  EXPECT_STREQ(plain.Days, "0");
  EXPECT_EQ(plain.Size, 2);
  EXPECT_EQ(plain.Dep, 715);
  EXPECT_STREQ(plain.Legs[0], "KFAR");
  EXPECT_EQ(plain.LegCount, 1);
  EXPECT_EQ(plain.Expanded, 0);
  const vt::ScheduledFlight& expanded = vt::ScheduleTable[4];
  EXPECT_EQ(expanded.Expanded, 1);
  EXPECT_STREQ(expanded.Type, "B738");
  EXPECT_EQ(expanded.Arr, 1010);
  // A time left blank is stored as -1, which keeps it apart from 0, a valid midnight.
  EXPECT_EQ(expanded.Dep, -1);
  EXPECT_EQ(expanded.LegDep[0], -1);
}

TEST_F(FlightEditor, ChangeModeShowsTheEntryAndClosesWhenStored) {
  // Set before the dialog opens; the hint beside the arrival field then says Zulu where it would
  // otherwise say Local.
  vt::OptionSettings.USE_ZULU_TIME = 1;
  Run([&](WindowHandle d) {
    vdrive::OnDialog(vt::kDialogScheduledFlight, [&](WindowHandle f) {
      EXPECT_EQ(vdrive::Text(f, vt::dlf::kNumber), "10");
      // The number is locked while an existing flight is changed.
      EXPECT_FALSE(vdrive::Enabled(f, vt::dlf::kNumber));
      EXPECT_EQ(vdrive::Text(f, vt::dlf::kDeparture), "0800");
      EXPECT_EQ(vdrive::Text(f, 1013), "KMID");
      EXPECT_EQ(vdrive::Text(f, vt::dlf::kArrivalHint), "(Optional, in 24-hour Zulu time)");
      Type(f, vt::dlf::kDays, "246");
      Click(f, vt::dlf::kStore);
      // Storing ends the editor here, while in add mode it stays open.
      EXPECT_TRUE(vdrive::Ended(f));
    });
    vdrive::ChooseRow(d, vt::dsc::kList, 0);
    Click(d, vt::dsc::kChange);
    EXPECT_EQ(vdrive::Rows(d, vt::dsc::kList)[0][5], "246");
    EXPECT_TRUE(vdrive::Enabled(d, vt::dsc::kSave));
    Click(d, vt::dsc::kSave);
  });
  // Flight 10 was second in the file and is now first, as saving sorts by number. The departure is
  // written as 800, without the zero shown in the editor.
  EXPECT_EQ(ScheduleLines()[0], "Flight=10,KHUB,KQTR,0,800,246,KMID,,,,");
}

TEST_F(FlightEditor, AFullTableRefusesTheAdd) {
  Run([&](WindowHandle d) {
    // Fills the table up to kScheduleSize after the file has been loaded, so that the next store
    // finds no free entry.
    for (int i = vt::ScheduleCount; i < vt::kScheduleSize; ++i) Add(1000 + i, "KHUB", "KQTR", "0");
    vdrive::OnDialog(vt::kDialogScheduledFlight, [&](WindowHandle f) {
      Fill(f, "KHUB", "KQTR");
      vdrive::AnswerBox(vplat::kIdOk);
      Click(f, vt::dlf::kStore);
      Click(f, vt::dlf::kClose);
    });
    Click(d, vt::dsc::kAdd);
    // Drops the filler entries, leaving the count at the file's three flights. The refused add set
    // no changed mark, so Cancel asks nothing and the refusal stays the only box.
    vt::ScheduleCount = 3;
    Click(d, vt::dsc::kCancel);
  });
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "The schedule is full.");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Input Error");
}

}  // namespace
}  // namespace dispatchtest
