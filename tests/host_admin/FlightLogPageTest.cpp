// The Flight Log page driven by control id over a small logbook file: the columns and the rows with
// their texts, the list order and the row-to-record mapping, the entry commands' answers on an
// empty list, the marks, the erase with the extended log, the release file, and the Log Entry
// Details dialog with its head lines, the open flight's stage read from the simulator, the
// cancelled and closed lines, the score lines and the recalculation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Operations/FlightLogPage.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Platform/Api/Panel.h"
#include "Platform/Host/DialogDriver.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;

// Drives the Flight Log page and its details dialog by control id, with a real logbook file in a
// temporary simulator folder. A test builds records with Entry, stores them through Logbook, which
// also drops them from memory, and then opens the page with OnPage, so the page has to load them
// from disk. Inside the page body the test chooses rows, queues answers and clicks, in that order,
// since a click runs its command and any box to the end. The logbook, extended log, profile and
// simulator table are global, so SetUp prepares them and TearDown clears most of them again.
constexpr int kList = 1000;
double g_stage = 0;
// Takes the place of the simulator's calculator service and answers one expression, written
// exactly as the details dialog asks for it. Another expression, or one with a different unit,
// also returns 1 but leaves the outputs unset. Either output pointer may be null.
int32_t StageCalculator(const char* code, double* value, int32_t* integer, const char**) {
  if (std::strcmp(code, "(L:ORVOSTAGE,number)") == 0) {
    if (value) *value = g_stage;
    if (integer) *integer = static_cast<int32_t>(g_stage);
  }
  return 1;
}

// Gives a plain flight that each test bends in one or two fields. Day 155 of the leap year 2024 is
// 3 June, and the local times lie seven hours behind the UTC ones: out 15:05 and 08:05, in 16:35
// and 09:35, which makes the 90 minutes.
vt::logrec Entry(int logno, int pilot, int status) {
  vt::logrec r{};
  r.Logno = logno;
  r.PilotNo = static_cast<uint16_t>(pilot);
  r.Status = static_cast<int8_t>(status);
  vt::scpy(r.ACType, sizeof r.ACType, "B738");
  vt::scpy(r.ACID, sizeof r.ACID, "N123RG");
  r.Type = 2;
  r.EngineCount = 2;
  vt::scpy(r.SRC, sizeof r.SRC, "KSFO");
  vt::scpy(r.DST, sizeof r.DST, "KLAX");
  vt::scpy(r.ALT, sizeof r.ALT, "KSAN");
  // "--" marks a flight that wasn't cancelled; codes such as "CR" or "CW" replace the departure
  // line in the details.
  vt::scpy(r.Code, sizeof r.Code, "--");
  r.Payload = 20000;
  r.PAX = 100;
  r.Minutes = 90;
  r.ETE = 85;
  r.OutYear = r.LocalOutYear = 2024;
  r.OutDay = r.LocalOutDay = 155;
  r.OutHour = 15, r.LocalOutHour = 8;
  r.LogOutMin = r.LocalOutMin = 5;
  r.InYear = r.LocalInYear = 2024;
  r.InDay = r.LocalInDay = 155;
  r.InHour = 16, r.LocalInHour = 9;
  r.Min = r.LocalInMin = 35;
  r.AvgGS = 400;
  r.FuelBurn = 6000;
  // The G loads are stored in ten-thousandths, so 13000 is shown as 1.30 and 8500 as 0.85.
  r.MaxG = 13000;
  r.MinG = 8500;
  r.LandSpeed = -180;
  return r;
}

class FlightLogPageTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    // The resets come before the settings below, so that nothing left by an earlier test reaches
    // the page and nothing set here is wiped.
    vt::ResetFlightLogPageState();
    vt::ResetExtendedLogState();
    vt::ResetEconomicsExportState();
    vt::ResetLogbookState();
    vt::ResetAirlineState();
    vt::ResetReleaseViewState();
    vt::scpy(vt::SimRoot, sizeof vt::SimRoot, root_.c_str());
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Airlines").c_str()), 0);
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Manifests").c_str()), 0);
    // The NAME of this file appears in the page title as "Test Air", and the code TST begins the
    // names of the log, route and release files.
    ts::WriteFile(root_ + "Valtorine\\Airlines\\TST.cfg", "NAME=Test Air\nCODE=TST\nCURRENCY=$\n");
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "TST");
    // The page lists the records of this pilot number only. The same number in Pilots[0].Id leads
    // to the name shown in the title and in the details.
    vt::ProfileSettings.CurrentPilot = 7;
    vt::ProfileSettings.PilotCount = 1;
    vt::ProfileSettings.Pilots[0].Id = 7;
    vt::scpy(vt::ProfileSettings.Pilots[0].Name, sizeof vt::ProfileSettings.Pilots[0].Name, "Ann Lee");
    panels_.executeCalculatorCode = StageCalculator;
    // The global table points into this fixture object, so the pointer is valid only while the
    // test runs.
    ImportTable.panels.pointer = &panels_;
    g_stage = 0;
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    // Must be cleared before the fixture is destroyed, because panels_ goes with it and the global
    // table would keep a dangling pointer.
    ImportTable.panels.pointer = nullptr;
    vt::ResetLogbookState();
    vt::ResetExtendedLogState();
    vt::ResetAirlineState();
    vt::ResetFlightLogPageState();
    AdminFixture::TearDown();
  }
  // The logbook file the page loads.
  void Logbook(const std::vector<vt::logrec>& records) {
    // Empties the memory first, so the file holds exactly the given records and their positions in
    // the vector become their logbook indexes.
    vt::ResetLogbookState();
    vt::LogCount = 0;
    for (const vt::logrec& r : records) vt::Logbook[vt::LogCount++] = r;
    // A failed assertion here leaves only this helper; the test itself would carry on.
    ASSERT_EQ(vt::WriteLogBin(0), 0);
    // Forgets the records in memory, so that what the page shows must have come through the file.
    vt::ResetLogbookState();
  }
  void OnPage(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageFlightLog, vt::FlightLogPageProc, body); }
  static std::vector<std::string> Column(WindowHandle page, int column) {
    std::vector<std::string> out;
    for (const auto& row : vdrive::Rows(page, kList)) out.push_back(row[static_cast<size_t>(column)]);
    return out;
  }
  // Returns an empty string when no box has been shown, so a missing box fails the comparison
  // instead of calling back() on an empty list.
  static std::string LastBox() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Text; }
  static std::string LastCaption() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Caption; }
  std::string Release(const std::string& name) { return root_ + "Valtorine\\Data\\Manifests\\" + name; }
  vplat::PanelServices panels_{};
};

TEST_F(FlightLogPageTest, ColumnsTitleAndButtons) {
  Logbook({Entry(1, 7, 1)});
  OnPage([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::ColumnHeaders(page, kList),
              (std::vector<std::string>{"Flt", "Status", "From", "To", "Date", "Depart", "Arrive", "Aircraft", "Payload",
                                        "PAX", "Grd", "Pay", "Lvl", "LS", "LH", "AV", "CD"}));
    // The 17 widths stand in the same order as the 17 headers above; a column added or moved has
    // to change in both lists.
    EXPECT_EQ(vdrive::ColumnWidths(page, kList),
              (std::vector<int>{36, 44, 48, 48, 66, 48, 48, 131, 50, 33, 30, 50, 27, 30, 30, 30, 30}));
    EXPECT_EQ(vdrive::Text(page, 1101), "Log for Ann Lee flying for Test Air");  // refreshed as the page shows
    EXPECT_EQ(vdrive::Text(page, 1104).rfind("Explanation of columns to the right of 'PAX':\n'Grd' is the flight score", 0), 0u);
    EXPECT_EQ(vdrive::Text(page, 1328), "Oldest First");
    for (int id : {1106, 1088, 1260, 1261, 1087}) EXPECT_EQ(vdrive::Enabled(page, id), 1) << id;
  });
}

// The logbook holds two records, but of pilots 8 and 9, while the current pilot is 7. The page
// must judge by its filtered list and not by the record count.
TEST_F(FlightLogPageTest, OtherPilotsRecordsGiveAnEmptyList) {
  Logbook({Entry(1, 8, 1), Entry(2, 9, 1)});
  struct Case {
    int Button;
    std::string Caption;
  };
  // The empty list is reported under the caption of each command. Button 1260 says "Details" here,
  // but "Unmark Exported" when there are rows and none is selected.
  const Case cases[] = {{1106, "Details"}, {1088, "Mark Exported"}, {1260, "Details"}, {1340, "Dispatch Release"},
                        {1087, "Details"}};
  OnPage([&](WindowHandle, WindowHandle page) {
    EXPECT_TRUE(vdrive::Rows(page, kList).empty());
    EXPECT_EQ(vt::FillFlightLogList(), 0);
    for (const Case& c : cases) {
      vdrive::AnswerBox(vplat::kIdOk);
      vdrive::Click(page, c.Button);
      EXPECT_EQ(LastBox(), "You don't have any log entries yet.") << c.Button;
      EXPECT_EQ(LastCaption(), c.Caption) << c.Button;
    }
  });
}

TEST_F(FlightLogPageTest, RowsShowTheRecordsTexts) {
  vt::logrec open = Entry(10, 7, 0);
  vt::logrec closed = Entry(11, 7, 1);
  vt::logrec sent = Entry(12, 7, 1);
  // Reserved41 holds the export mark of a closed flight: 0 shows "Closed", 1 "Sent" and 2 "Already
  // Sent".
  sent.Reserved41 = 1;
  vt::logrec already = Entry(13, 7, 1);
  already.Reserved41 = 2;
  // The negative year selects the UTC fields for the row, so it shows 15:05Z and 16:35Z where the
  // others show 08:05L and 09:35L.
  already.OutYear = -2024;  // a zulu record
  vt::logrec other = Entry(14, 7, 3);
  vt::logrec check = Entry(15, 7, 1);
  // Check changes the "To" column: 1 gives "Check", 0x80 "Skill" and 0x81 "Mission", in place of
  // the destination KLAX.
  check.Check = 1;
  vt::logrec skill = Entry(16, 7, 1);
  skill.Check = 0x80;
  skill.ContractNo = 1;
  vt::logrec mission = Entry(17, 7, 1);
  mission.Check = 0x81;
  mission.ContractNo = 2;
  closed.Minutes = 60;
  // The record of pilot 8 sits at index 2, so from there on the row number is one behind the
  // logbook index: flight 12 is row 2 but record 3.
  Logbook({open, closed, Entry(99, 8, 1), sent, already, other, check, skill, mission});
  OnPage([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(Column(page, 0), (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "17"}));
    EXPECT_EQ(Column(page, 1), (std::vector<std::string>{"Open", "Closed", "Sent", "Already Sent", "Closed", "Closed",
                                                         "Closed", "Closed"}));
    EXPECT_EQ(Column(page, 3),
              (std::vector<std::string>{"KLAX", "KLAX", "KLAX", "KLAX", "KLAX", "Check", "Skill", "Mission"}));
    const auto rows = vdrive::Rows(page, kList);
    EXPECT_EQ(rows[0][4], "03-JUN-24");
    EXPECT_EQ(rows[0][5], "08:05L");
    // An open flight has no arrival time, score or pay yet, though the record already carries
    // values for the arrival.
    EXPECT_EQ(rows[0][6], "  --:--");
    EXPECT_EQ(rows[0][10], "--");
    EXPECT_EQ(rows[1][6], "09:35L");
    EXPECT_EQ(rows[3][5], "15:05Z");  // the zulu set
    EXPECT_EQ(rows[3][6], "16:35Z");
    EXPECT_EQ(rows[1][7], "B738 N123RG");
    EXPECT_EQ(rows[1][8], "20000");
    EXPECT_EQ(rows[1][9], "100");
    EXPECT_EQ(rows[1][16], "--");
    // Pay from consecutive totals: 60 minutes at 33 cents a minute plus the rounding 50 -> $20; then
    // 90 minutes: total (2030 + 3020 + 50) / 100 = 51, so $31.
    EXPECT_EQ(rows[0][11], "$0");
    EXPECT_EQ(rows[1][11], "$20");
    EXPECT_EQ(rows[2][11], "$31");
    EXPECT_EQ(rows[1][12], "1");  // level 0 + 1
    EXPECT_EQ(rows[1][14], "1");  // hours
    // ScoreFlight takes a logbook index. Row 1 and record 1 are the same flight here because the
    // other pilot's record comes after it.
    EXPECT_EQ(rows[1][10], std::to_string(vt::ScoreFlight(1)));
  });
}

// Pilot 7 owns the records at indexes 0 and 2 of four. Newest first, row 0 must map to 2 and row 1
// to 0; counting back from the end without the pilot filter would give 3, a record of pilot 8.
TEST_F(FlightLogPageTest, NewestFirstMapsRowsToTheLastMatchingRecord) {
  vt::logrec a = Entry(1, 7, 1), b = Entry(2, 8, 1), c = Entry(3, 7, 1), d = Entry(4, 8, 1);
  Logbook({a, b, c, d});
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::Click(page, 1328);
    EXPECT_EQ(vdrive::Text(page, 1328), "Oldest Last");
    EXPECT_EQ(Column(page, 0), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(vdrive::Rows(page, kList)[0][11], "$30");  // against the record one index lower
    vdrive::ChooseRow(page, kList, 0);
    EXPECT_EQ(vt::SelectedLogIndex(), 2);
    vdrive::Click(page, 1088);  // Mark Exported
    // The mark must land on the record behind the selected row in the reversed order, and the list
    // must show it at once.
    EXPECT_EQ(vt::Logbook[2].Reserved41, 1);
    EXPECT_EQ(Column(page, 1)[0], "Sent");
    vdrive::ChooseRow(page, kList, 1);
    EXPECT_EQ(vt::SelectedLogIndex(), 0);
    vdrive::Click(page, 1328);
    EXPECT_EQ(vdrive::Text(page, 1328), "Oldest First");
    EXPECT_EQ(Column(page, 0), (std::vector<std::string>{"1", "3"}));
  });
  // Memory is cleared before loading, otherwise the check below could pass on the mark that the
  // page left there.
  vt::ResetLogbookState();
  ASSERT_EQ(vt::LoadLog(), 0);  // the mark was written
  EXPECT_EQ(vt::Logbook[2].Reserved41, 1);
}

// The list has a row, but the test chooses none, so the command must stop with a hint instead of
// working on a default record.
TEST_F(FlightLogPageTest, NothingSelectedIsTold) {
  Logbook({Entry(1, 7, 1)});
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1260);
    EXPECT_EQ(LastBox(), "Click on a flight number to select it first");
    EXPECT_EQ(LastCaption(), "Unmark Exported");
  });
}

TEST_F(FlightLogPageTest, ErasingTheOnlyRecordEmptiesBothLogs) {
  Logbook({Entry(5, 7, 1)});
  vt::AirlineConfig.RoutesLoaded = 1;
  vt::ExtendedLogRecord x;
  // The same flight number as the logbook record, at the same position: the erase has to remove
  // the pair together to keep both logs in step.
  x.Logno = 5;
  x.Distance = 293;
  uint8_t bytes[vt::kExtendedRecordSize];
  vt::EncodeExtendedRecord(x, bytes);
  const std::string extended = root_ + "Valtorine\\Data\\TST_7.log";
  ts::WriteFile(extended, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
  ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_Routes.cfg", "TICKET=*,*,0,5000,100,300,500,0.5,1,0.75,2\n");
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::ChooseRow(page, kList, 0);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(page, 1087);
    EXPECT_EQ(LastBox(), "You are sure you want to erase flight 5 KSFO to KLAX?");
    EXPECT_EQ(LastCaption(), "Erase Log Entry");
    EXPECT_TRUE(vdrive::Rows(page, kList).empty());
  });
  EXPECT_TRUE(admintest::Logged("Deleting record 0.  Flight# 5 from KSFO to KLAX - status = 1."));
  EXPECT_TRUE(admintest::Logged("Deleting Extended Log record 0.  Flight# 5 from KSFO to KLAX - status = 1."));
  // The extended file held one record of kExtendedRecordSize bytes, so nothing may remain of it.
  EXPECT_EQ(ts::ReadFile(extended), "");
  vt::ResetLogbookState();
  vt::LoadLog();
  EXPECT_EQ(vt::LogCount, 0);
}

// The logbook has two records and the extended log one. Erasing index 1 finds no partner there
// (index 1 of a log that holds 1), so the logbook record goes and the extended file must stay the
// same byte for byte.
TEST_F(FlightLogPageTest, ShortExtendedLogErasesOnlyTheLogbookRecord) {
  Logbook({Entry(5, 7, 1), Entry(6, 7, 1)});
  ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_Routes.cfg", "TICKET=*,*,0,5000,100,300,500,0.5,1,0.75,2\n");
  vt::ExtendedLogRecord x;
  x.Logno = 5;
  x.Distance = 293;
  uint8_t bytes[vt::kExtendedRecordSize];
  vt::EncodeExtendedRecord(x, bytes);
  const std::string extended = root_ + "Valtorine\\Data\\TST_7.log";
  const std::string one(reinterpret_cast<const char*>(bytes), sizeof bytes);
  ts::WriteFile(extended, one);
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::ChooseRow(page, kList, 1);
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(page, 1087);
    EXPECT_EQ(Column(page, 0), (std::vector<std::string>{"5"}));
  });
  EXPECT_TRUE(admintest::Logged("Request to delete Extended Log record 1 of 1 records cannot occur."));
  EXPECT_EQ(ts::ReadFile(extended), one);
}

// The file name is built from airline, flight number, leg and destination, and the leg is left out
// when Seq is 0. A missing file and one of only a few characters both give the placeholder.
TEST_F(FlightLogPageTest, ReleaseFileByNameAndLength) {
  vt::logrec single = Entry(42, 7, 1);
  vt::logrec leg = Entry(42, 7, 1);
  leg.Seq = 2;
  Logbook({single, leg});
  std::string lines;
  while (lines.size() < 40000) lines += "LINE OF THE RELEASE TEXT " + std::to_string(lines.size()) + "\n";
  struct Case {
    int Row;
    std::string File;
    std::string Content;
    std::string Shown;
  };
  std::string cut;
  // Works out the expected cut for the long file: whole lines are added as long as the total stays
  // within 32767 characters, so the text must end at a line break and not in the middle of a line.
  for (size_t at = 0;;) {
    size_t end = lines.find('\n', at) + 1;
    if (end > 32767) break;
    cut = lines.substr(0, end);
    at = end;
  }
  const Case cases[] = {
      {0, "TST_release_42_KLAX.txt", "FLIGHT 00042 KSFO-KLAX\nA RELEASE OF MORE THAN 34 CHARACTERS\n",
       "FLIGHT 00042 KSFO-KLAX\nA RELEASE OF MORE THAN 34 CHARACTERS\n"},
      {1, "TST_release_42_2_KLAX.txt", "FLIGHT 00042 LEG TWO, KSFO-KLAX, LONG ENOUGH\n",
       "FLIGHT 00042 LEG TWO, KSFO-KLAX, LONG ENOUGH\n"},
      {0, "TST_release_42_KLAX.txt", "SHORT\n", "[Dispatch Release not available]"},
      {0, "TST_release_42_KLAX.txt", lines, cut},
      {0, "", "", "[Dispatch Release not available]"},
  };
  for (const Case& c : cases) {
    // Removes the file of the previous round, without which the last case, the one with no file,
    // would still find the long text. The leg file may stay, because the later cases choose row 0.
    vplat::FileDelete(Release("TST_release_42_KLAX.txt").c_str());
    if (!c.File.empty()) ts::WriteFile(Release(c.File), c.Content);
    std::string shown;
    vdrive::OnDialog(vt::kDialogViewer, [&](WindowHandle d) {
      // Reads the view's own buffer with plain line feeds; the dialog's control holds the text
      // with carriage returns and a lower limit.
      shown = vt::ReleaseView.Text;
      vdrive::Click(d, vplat::kIdOk);
    });
    OnPage([&](WindowHandle, WindowHandle page) {
      vdrive::ChooseRow(page, kList, c.Row);
      vdrive::Click(page, 1340);
    });
    // EXPECT_TRUE on the comparison keeps a failure from printing two texts of over 30000
    // characters; the message gives the sizes and the first 80 characters.
    EXPECT_TRUE(shown == c.Shown) << c.File << " " << c.Content.size() << " shown " << shown.size() << " expected "
                                  << c.Shown.size() << ": " << shown.substr(0, 80);
  }
}

// Adds one helper to the page fixture, so SetUp, TearDown and the logbook file work as before. The
// handler is registered before the page opens because the Details click runs the dialog until it
// closes. The body sees the dialog while it is up, and OK is pressed for it afterwards; what it
// reads must be copied out into locals of the test.
class LogEntryDetailsTest : public FlightLogPageTest {
 protected:
  // Opens the details of row 0 and runs the body in dialog 137.
  void Details(std::function<void(WindowHandle)> body) {
    vdrive::OnDialog(vt::kDialogLogEntry, [&](WindowHandle d) {
      body(d);
      vdrive::Click(d, vplat::kIdOk);
    });
    OnPage([&](WindowHandle, WindowHandle page) {
      vdrive::ChooseRow(page, kList, 0);
      vdrive::Click(page, 1106);
    });
  }
};

// "7-3" is the flight number with Seq. The export mark changes the status word of a closed flight,
// status 0 shows ACTIVE, and an empty alternate reads NONE. When Check is set, the whole line is
// replaced, so route and status no longer appear.
TEST_F(LogEntryDetailsTest, HeadLines) {
  struct Case {
    int Status, Mark, Check, Kind;
    const char* Alt;
    std::string Head;
  };
  const Case cases[] = {
      {1, 0, 0, 0, "KSAN", "Flight 7-3 from KSFO to KLAX alternate KSAN - Status: CLOSED"},
      {1, 1, 0, 0, "", "Flight 7-3 from KSFO to KLAX alternate NONE - Status: SENT"},
      {1, 2, 0, 0, "KSAN", "Flight 7-3 from KSFO to KLAX alternate KSAN - Status: PREVIOUSLY SENT"},
      {0, 0, 0, 0, "KSAN", "Flight 7-3 from KSFO to KLAX alternate KSAN - Status: ACTIVE"},
      {1, 0, 0x81, 2, "KSAN", "Mission No 2"},
      {1, 0, 0x80, 1, "KSAN", "Skills Development Flight - Ann Lee"},
      {1, 0, 0x01, 0, "KSAN", "Flight Check for Ann Lee - Cumulative Status"},
  };
  for (const Case& c : cases) {
    vt::logrec r = Entry(7, 7, c.Status);
    r.Seq = 3;
    r.Reserved41 = static_cast<uint8_t>(c.Mark);
    r.Check = static_cast<uint16_t>(c.Check);
    r.ContractNo = static_cast<uint16_t>(c.Kind);
    vt::scpy(r.ALT, sizeof r.ALT, c.Alt);
    Logbook({r});
    std::string head;
    Details([&](WindowHandle d) { head = vdrive::Text(d, 1106); });
    EXPECT_EQ(head, c.Head);
  }
}

// The texts are numbered from stage -1: -1 takes the first, 0 the second and so on. Stage 9 gives
// the same "Unload" as stage 6, so a value beyond the last text is held there instead of reading
// past the table.
TEST_F(LogEntryDetailsTest, OpenFlightShowsTheStageOnePlaceOn) {
  struct Case {
    double Stage;
    std::string Text;
  };
  const Case cases[] = {{-1, "(Flight is Awaiting PIC)"}, {0, "(ACARS Login)"}, {3, "Taxi for Departure"},
                        {5, "Taxi to Gate/Ramp"},          {6, "Unload"},         {9, "Unload"}};
  vt::logrec r = Entry(7, 7, 0);
  // An empty alternate brings the note "(No alternate assigned.)" into the list.
  r.ALT[0] = 0;
  r.SnapWind = -1;
  Logbook({r});
  for (const Case& c : cases) {
    g_stage = c.Stage;
    std::string line;
    std::vector<std::string> list;
    Details([&](WindowHandle d) {
      line = vdrive::Text(d, 1107);
      EXPECT_EQ(vdrive::Text(d, 1108), "");
      list = vdrive::Entries(d, 1000);
    });
    EXPECT_EQ(line, c.Text) << c.Stage;
    // Entry 3, the fuel estimate, is compared with itself because its figure is calculated; its
    // prefix is checked below. The size test guards the index when the list is too short. The ETE
    // of 85 minutes appears as 01:25.
    EXPECT_EQ(list, (std::vector<std::string>{"This Flight has not started.", "Scheduled Departure (Local): 08:05",
                                              "Scheduled Arrival (Local): 09:35", list.size() > 3 ? list[3] : "",
                                              "Estimated Time Enroute (Block): 01:25", "(Block Time based on zero winds.)",
                                              "(No alternate assigned.)", "Scheduled Passengers: 100",
                                              "Scheduled Payload: 20000"}));
    ASSERT_GT(list.size(), 3u);
    EXPECT_EQ(list[3].rfind("Estimated Fuel Requirement: ", 0), 0u);
  }
}

TEST_F(LogEntryDetailsTest, ClosedAndCancelledLines) {
  vt::logrec r = Entry(7, 7, 1);
  // These fields fill the last two lines: Special 1 gives "Priority", FlightNo2 follows the
  // airline code as TST321, and 12, 3 and 2 make "Contract #12-3 Stage #2 ". The trailing blanks
  // are part of the expected texts.
  r.Special = 1;
  r.FlightNo2 = 321;
  r.ContractNo = 12;
  r.ContractSub = 3;
  r.ContractStage = 2;
  Logbook({r});
  std::vector<std::string> lines;
  Details([&](WindowHandle d) {
    for (int id : {1107, 1108, 1109, 1110, 1837}) lines.push_back(vdrive::Text(d, id));
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"Departed 03-JUN-24 08:05L Arrived 03-JUN-24 09:35L ETE 1:25 ATE 1:30",
                                             "Aircraft B738/N123RG Ground Speed 400 Fuel Burn 6000 ",
                                             "Payload 20000 Min.G 0.85 Max.G 1.30 Landing Speed -180 FPM",
                                             "VA: TST321 Flags: Priority ", "Contract #12-3 Stage #2 "}));
  struct Case {
    const char* Code;
    std::string Text;
  };
  const Case cases[] = {{"CR", "Flight was reassigned to another pilot."},
                        {"CP", "Flight Canceled at the pilot's request."},
                        {"CW", "Flight Canceled due to adverse weather"},
                        {"CM", "Flight Canceled due to mechanical fault."},
                        {"CE", "Flight Canceled due to declared emergency."}};
  // The records are still closed, with all flight data in place, yet the reason for the
  // cancellation takes the departure line.
  for (const Case& c : cases) {
    vt::logrec cancelled = Entry(7, 7, 1);
    vt::scpy(cancelled.Code, sizeof cancelled.Code, c.Code);
    Logbook({cancelled});
    std::string line;
    Details([&](WindowHandle d) { line = vdrive::Text(d, 1107); });
    EXPECT_EQ(line, c.Text);
  }
}

// The expected lines are built from the score sheet itself, so the test checks how the dialog
// formats the lines and not the scoring rules.
TEST_F(LogEntryDetailsTest, ScoreLinesFollowTheSheet) {
  Logbook({Entry(7, 7, 1)});
  std::vector<std::string> list;
  Details([&](WindowHandle d) { list = vdrive::Entries(d, 1000); });
  // Loads the file again and scores record 0, which rebuilds the global sheet for the comparison
  // from the same data that the dialog had.
  vt::ResetLogbookState();
  ASSERT_EQ(vt::LoadLog(), 0);
  vt::ScoreFlight(0);
  ASSERT_EQ(list.size(), static_cast<size_t>(vt::ScoreSheet.Count));
  for (int i = 0; i < vt::ScoreSheet.Count; ++i) {
    const vt::ScoreLine& l = vt::ScoreSheet.Line[i];
    const std::string text = l.Text;
    std::string expected;
    // Tested first, because the points of an information line are a marker and must not be printed
    // as a score.
    if (l.Points == vt::kInfoPoints) expected = text;
    else if (l.Kind == vt::kScoreHeading || i == vt::ScoreSheet.Count - 1) {
      char grade[8];
      vt::ScoreToGrade(l.Points, grade, sizeof grade);  // 85 "B", 97 "A+"
      // A heading, and the last line whatever its kind, carries a total with its grade, for
      // example " = 85 B". Other lines show the change in brackets, with a plus sign only above
      // zero.
      expected = text + " = " + std::to_string(l.Points) + " " + grade;
    }
    else expected = text + " " + (l.Points > 0 ? "(+" : "(") + std::to_string(l.Points) + ") ";
    EXPECT_EQ(list[static_cast<size_t>(i)], expected) << i;
  }
}

TEST_F(LogEntryDetailsTest, RecalculateOnlyForAStoredClosedRecord) {
  ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_Routes.cfg", "TICKET=*,*,0,5000,100,300,500,0.5,1,0.75,2\n");
  Logbook({Entry(7, 7, 1), Entry(8, 7, 1)});
  // Starts as true, so the first check fails if the dialog never opens and the value is never set.
  bool shown = true;
  Details([&](WindowHandle d) { shown = vdrive::Shown(d, 1088); });
  EXPECT_FALSE(shown);  // nothing stored yet
  // One stored record with the flight number of row 0 is enough to bring up the button, though the
  // logbook has two flights.
  vt::ExtendedLog.Count = 1;
  vt::ExtendedLog.Record[0].Logno = 7;
  vt::ExtendedLog.Record[0].Distance = 293;
  vt::ExtendedLog.Record[0].Profit = 12345;
  Details([&](WindowHandle d) {
    shown = vdrive::Shown(d, 1088);
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(d, 1088);
    EXPECT_EQ(LastCaption(), "Recalculate Economy?");
  });
  EXPECT_TRUE(shown);
  // Yes first clears the stored calculations from this record on and then runs the economics
  // export, which is why the CSV file must exist at the end.
  EXPECT_TRUE(admintest::Logged("Clearing Extended Log of 1 records beginning at record 0. (Clearing calculations.)"));
  EXPECT_TRUE(admintest::Logged("EP() ends"));
  EXPECT_TRUE(vplat::FileExists((root_ + "Valtorine\\Data\\TST_Flights.csv").c_str()));
}

// The stand-in simulator's own calculator service, as the administrator gets it through Panels: the
// monitor sets the stage as "enum", the details dialog reads it as "number".
TEST_F(LogEntryDetailsTest, StageFromTheStandInSimulator) {
  // The simulated world is global, so it is reset before use and again at the end, to keep the
  // stage from reaching later tests.
  simhost::ResetWorld();
  // The offset of -420 minutes is the seven hours between the local and UTC times in Entry.
  simhost::SetLocalClock(2024, 6, 3, 8, 10, 0, -420);  // five minutes after the flight went OUT
  // Replaces the fixture's own calculator for this test, so g_stage has no effect here. The cast
  // is needed because the table pointer isn't const.
  ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  Logbook({Entry(7, 7, 0)});
  struct Case {
    int Stage;
    std::string Text;
  };
  for (const Case& c : {Case{3, "Taxi for Departure"}, Case{6, "Unload"}}) {
    simhost::SetVar('L', "ORVOSTAGE", "enum", c.Stage);
    std::string line;
    Details([&](WindowHandle d) { line = vdrive::Text(d, 1107); });
    EXPECT_EQ(line, c.Text);
  }
  simhost::ResetWorld();
}

}  // namespace
