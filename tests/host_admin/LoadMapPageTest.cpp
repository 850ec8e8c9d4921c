// The Load Maps page driven by control id over a hand-made map and aircraft.cfg
// (tests/fixtures/admin/loadmaps): the row checks, the windows of ten, the header checks in their
// order, the baggage room, the totals and their reconciliation, the station mapping, the
// registration in the file name, a load, edit, save and reload round trip, and the import.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/LoadChartImport.h"
#include "Administrator/Shell/LoadMapPage.h"
#include "Cabin/LoadMaps.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/Options.h"
#include "Platform/Host/DialogDriver.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;

// Row r's controls.
int Active(int r) { return 1169 + r; }
// Rows count from 0 within the window of ten on show, not across the whole map. With the window at
// station 311, row 9 edits station 320.
int Priority(int r) { return 1189 + r; }
int Limit(int r) { return 1209 + r; }
int Letter(int r) { return 1402 + r; }
// The unit fields are not numbered in one run: rows 0 and 1 are 1501 and 1502, while row 2 is 1522
// and row 9 is 1529.
int Units(int r) { return r < 2 ? 1501 + r : 1520 + r; }
int Size(int r) { return 1639 + r; }
int Name(int r) { return 1758 + r; }
// These ids, 1199 to 1208, fill the gap between the priority fields and the limit fields. They are
// hidden unless the mapping edits are switched on.
int Sim(int r) { return 1199 + r; }

// Shared ground for the tests below. A test queues its answers first and then clicks, because a
// click runs straight through the boxes it raises. Answers are used up in the order they were
// queued, so their order must match the order of the page's questions.
class LoadMapPageTest : public admintest::AdminFixture {
 protected:
  // The base SetUp runs first because the fixture copy at the end needs root_. The load map, scan
  // and writer states are globals that outlive a test, so they are reset here to keep the tests
  // independent of their order.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetLoadMapsState();
    vt::ResetAircraftScanState();
    vt::ResetAircraftWritersState();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
    // half-built folder.
    ASSERT_TRUE(ts::CopyFixtureTree("admin/loadmaps", root_));
  }
  void TearDown() override {
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry. It is never called on an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetLoadMapsState();
    vt::ResetAircraftScanState();
    AdminFixture::TearDown();
  }
  // The name must bring its own extension, as in "B737.cfg".
  std::string Maps(const std::string& name) { return root_ + "Valtorine\\Aircraft\\Maps\\" + name; }
  // The body runs while the page is open and gets two handles: the sheet, for OK, Apply and the
  // changed flag, and the page, for its controls. A body that leaves unsaved edits ends by
  // queueing a No for the question asked on closing.
  void OnPage(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageLoadMaps, vt::LoadMapPageProc, body); }
  // "Load" of a map file; the reconciliation box of its totals answered.
  void LoadMap(WindowHandle page, const std::string& name, int boxes = 1) {
    // The chooser's answer and the box answers must be in place before the click, which uses them
    // before it returns. Pass 0 boxes for a map whose maximum payload already matches its
    // stations.
    vdrive::AnswerChooser(Maps(name).c_str());
    for (int i = 0; i < boxes; ++i) vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1087);
  }
  // A header every check passes.
  static void Header(WindowHandle page, const char* file, const char* type, const char* name) {
    // These are the three texts a save insists on: the file name without extension, the aircraft
    // type code and the name of the map.
    vdrive::Type(page, 1018, file);
    vdrive::Type(page, 1019, type);
    vdrive::Type(page, 1010, name);
  }
  static void Row(WindowHandle page, int r, const char* letter, int units, int size, int limit) {
    // A click toggles the check box, so a row that is already active must be left alone or it
    // would be switched off.
    if (!vdrive::Checked(page, Active(r))) vdrive::Click(page, Active(r));
    // The priority is 1, not 0, which lets the static load test see the page change it. Callers
    // who want no question about the limit pass units times size as the limit.
    vdrive::Type(page, Priority(r), "1");
    vdrive::Type(page, Letter(r), letter);
    vdrive::Type(page, Units(r), std::to_string(units));
    vdrive::Type(page, Size(r), std::to_string(size));
    vdrive::Type(page, Limit(r), std::to_string(limit));
  }
  // At least one box must have been shown since the last reset, because back() on an empty vector
  // is undefined.
  static const vdrive::ShownBox& Last() { return vdrive::Boxes().back(); }
};

TEST_F(LoadMapPageTest, OpensEmptyWithItsButtonsOff) {
  OnPage([&](WindowHandle, WindowHandle page) {
    for (int id : {1088, 1089, 1358, 1011}) EXPECT_EQ(vdrive::Enabled(page, id), 0) << id;
    for (int id : {1199, 1208, 1387, 1388}) EXPECT_EQ(vdrive::Shown(page, id), 0) << id;  // no mapping edits
    for (int id : {1251, 1087, 1252, 1258}) EXPECT_EQ(vdrive::Enabled(page, id), 1) << id;
    EXPECT_EQ(vdrive::Text(page, 1357), "4");
    // The caption of a row's check box is its station number, counted from 1, so it shows which
    // window is on view.
    EXPECT_EQ(vdrive::Text(page, 1169), "1");
    EXPECT_EQ(vdrive::TooltipText(page, 1377), "C=Constant  F=First Class  G=Cargo  J=Business  W=Comfort Economy  Y=Economy.");
    // The count is only an estimate while no map is loaded. After a load or an import the same
    // label reads "Total A/C Stations".
    EXPECT_EQ(vdrive::Text(page, 1380), "Est. A/C Stations: 0");
  });
}

TEST_F(LoadMapPageTest, PassengerUnitSizeLimits) {
  struct Case {
    int Size;
    int Passes;
  };
  // Both limits are inclusive: 130 and 250 pass, while 129 and 251, one pound outside, fail.
  for (const Case& c : {Case{131, 1}, Case{130, 1}, Case{250, 1}, Case{129, 0}, Case{251, 0}}) {
    SCOPED_TRACE(c.Size);
    // This has to come before the reset, which starts the dialog record afresh. It makes a stray
    // box from the previous case fail here instead of being lost.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    OnPage([&](WindowHandle, WindowHandle page) {
      // One unit whose limit equals its size makes units times size match the limit, so the
      // question about adjusting the limit stays out of the way.
      Row(page, 0, "Y", 1, c.Size, c.Size);
      vdrive::AnswerBox(vplat::kIdOk);  // the check's message, or that no type C station serves a static load
      vdrive::Click(page, 1258);        // Compute
      if (c.Passes) {
        EXPECT_EQ(vdrive::Text(page, 1035), std::to_string(c.Size));
        EXPECT_EQ(vdrive::Text(page, Name(0)), "Seat");
      } else {
        EXPECT_EQ(Last().Text, "Stn #1: Unit size for passenger seats must be no less\nthan 130 and no greater than 250 pounds.");
        EXPECT_EQ(Last().Caption, "Load Map Error");
      }
      vdrive::AnswerBox(vplat::kIdNo);  // Cancel: do not save
    });
  }
}

TEST_F(LoadMapPageTest, RowChecksStationByStation) {
  struct Case {
    std::function<void(WindowHandle)> Edit;
    const char* Message;
  };
  // The first two cases fill a field of a row that is still switched off, which is an error in
  // itself. Row 2 is reported as station 3 because messages count from 1.
  const std::vector<Case> cases = {
      {[](WindowHandle p) { vdrive::Type(p, Letter(2), "G"); }, "Stn #3: A type code was placed on an inactive station"},
      {[](WindowHandle p) { vdrive::Type(p, Limit(4), "500"); }, "Stn #5: A load maximum was placed on an inactive station"},
      {[](WindowHandle p) { Row(p, 0, "X", 1, 100, 100); },
       "Stn #1: Station Type must be (C) for Fixed Weight, (F/J/W/Y) for passenger classes, or (G) for General Cargo."},
      {[](WindowHandle p) { Row(p, 1, "G", 2, 0, 0); }, "Stn #2: Unit size is missing or invalid"},
      {[](WindowHandle p) {
         // Both rows are sound alone: 10 x 170 = 1700 and 4 x 180 = 720 match their limits, and
         // both sizes lie within 130 to 250. Only the difference between them is left to report,
         // and the first passenger station sets the size the second is held to.
         Row(p, 0, "Y", 10, 170, 1700);
         Row(p, 1, "F", 4, 180, 720);
       },
       "Stn #2: Unit size for passenger seats must be equal.  The current Station Passenger size is 170"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    OnPage([&](WindowHandle, WindowHandle page) {
      c.Edit(page);
      vdrive::AnswerBox(vplat::kIdOk);
      vdrive::Click(page, 1258);
      EXPECT_EQ(Last().Text, c.Message);
      EXPECT_EQ(Last().Caption, "Load Map Error");
      vdrive::AnswerBox(vplat::kIdNo);
    });
  }
}

// The two directions differ. When units times size exceeds the limit, No stops the computation;
// when it falls short, No keeps the limit and the totals still run.
TEST_F(LoadMapPageTest, LimitDifferentFromUnitsTimesSizeAsks) {
  OnPage([&](WindowHandle, WindowHandle page) {
    Row(page, 0, "G", 10, 50, 400);  // 500 is greater than the limit
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::Click(page, 1258);
    EXPECT_EQ(Last().Text, "Stn #1: (Units * size) is greater than (limit). Adjust limit?\nClicking 'No' will invalidate the load map.");
    EXPECT_EQ(vdrive::Text(page, 1035), "0");  // not computed
    // Yes raises the limit to 10 x 50 = 500, and the computation then goes on to the static load
    // notice, hence the second answer.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdOk);  // no type C station for a static load
    vdrive::Click(page, 1258);
    EXPECT_EQ(vdrive::Text(page, Limit(0)), "500");
    EXPECT_EQ(vdrive::Text(page, 1035), "500");
    EXPECT_EQ(vdrive::Text(page, Name(0)), "Pallet");
    vdrive::Type(page, Limit(0), "800");  // less: No keeps the map valid
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1258);
    // The question is the last box but one, since the static load notice follows it once the
    // totals have run.
    EXPECT_EQ(vdrive::Boxes()[vdrive::Boxes().size() - 2].Text, "Stn #1: (Units * size) is less than (limit). Adjust limit?\nClicking 'No' will not invalidate the load map.");
    EXPECT_EQ(vdrive::Text(page, Limit(0)), "800");
    EXPECT_EQ(vdrive::Text(page, 1056), "500");  // the totals ran: the payload became the maximum
    vdrive::AnswerBox(vplat::kIdNo);
  });
}

TEST_F(LoadMapPageTest, WindowsOfTenStopAtTheEnds) {
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::Click(page, 1273);  // Previous at the first window does nothing
    EXPECT_EQ(vt::LoadMapPage.First, 0);
    // From 0, 31 steps of ten reach 310, the last window, which shows stations 311 to 320.
    for (int i = 0; i < 31; ++i) vdrive::Click(page, 1272);
    EXPECT_EQ(vt::LoadMapPage.First, 310);
    EXPECT_EQ(vdrive::Text(page, 1169), "311");
    EXPECT_EQ(vdrive::Text(page, 1178), "320");
    vdrive::Click(page, 1272);  // Next at 310 does nothing
    EXPECT_EQ(vt::LoadMapPage.First, 310);
    // Row 9 of this window is station 320, held at index 319 of the map.
    Row(page, 9, "G", 1, 100, 100);
    // Leaving a window must store its rows in the map before the fields are refilled, or edits
    // would be lost on every move.
    vdrive::Click(page, 1273);
    EXPECT_EQ(vt::LoadMapPage.First, 300);
    EXPECT_EQ(vt::LoadMap.Station[319].Defined, 1);  // read back on the way
    vdrive::AnswerBox(vplat::kIdNo);
  });
}

// The save stops at the first failed check, so a case with two faults shows which check comes
// first.
TEST_F(LoadMapPageTest, HeaderChecksInTheirOrder) {
  struct Case {
    std::function<void(WindowHandle)> Edit;
    const char* Message;
  };
  // Builds an edit to run later. The captures are by value, as the parameters are gone by the time
  // the page opens.
  auto header = [](const char* f, const char* t, const char* n) { return [=](WindowHandle p) { Header(p, f, t, n); }; };
  // Wraps an edit so that one more field is typed after it. Wrapped twice, it puts 7 in 1036 and
  // -7 in 1060, both out of range, and the message names the cargo field, so that one is checked
  // first.
  auto then = [](std::function<void(WindowHandle)> a, int id, const char* text) {
    return [=](WindowHandle p) {
      a(p);
      vdrive::Type(p, id, text);
    };
  };
  // These texts pass, so a case built on them fails only through the field it changes.
  const auto good = header("T1", "T1", "Test map");
  const std::vector<Case> cases = {
      {header("", "T1", "Test map"), "You must supply a filename to save"},
      {header("T1", "", ""), "You must supply an aircraft type code"},
      {header("T1", "T1", ""), "You must supply a name for this map"},
      {then(good, 1256, "33"), "'Cabin Crew' must be between 0 and 32"},
      {then(good, 1255, "801"), "'Passenger Seats' must be between 0 and 800"},
      {then(good, 1257, "121"), "'Jumpseats' must be between 0 and 120"},
      {then(good, 1357, "31"), "'Exit Speed' must be between 1 and 30"},
      {then(good, 1357, "0"), "'Exit Speed' must be between 1 and 30"},
      {then(then(good, 1036, "7"), 1060, "-7"), "'Cargo Exitmap 1' must be between -6 and 6"},
      {then(good, 1070, "9"), "'Other Exitmap 4' must be between -6 and 6"},
      {then(good, 1059, "-9"), "'PAX Exitmap 4' must be between -6 and 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      c.Edit(page);
      vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::SheetOk(sheet), 0);  // a failed check keeps the page with its edits
      EXPECT_EQ(vdrive::IsOpen(sheet), 1);
      EXPECT_EQ(Last().Text, c.Message);
      EXPECT_EQ(Last().Caption, "Aircraft Definition Error");
      vdrive::AnswerBox(vplat::kIdNo);
    });
  }
  // Most cases use the file name T1, so a check that reported its error but still let the save go
  // on would leave this file behind.
  EXPECT_EQ(vplat::FileExists(Maps("T1.cfg").c_str()), 0);
}

TEST_F(LoadMapPageTest, BaggageRoomBySeatCount) {
  struct Case {
    int Seats, Cargo;
    int Passes;
    const char* Allowance;
  };
  // 100 seats take 40 pounds each; 160 the allowance in force, 30 at the start.
  const Case cases[] = {{100, 3999, 0, "40"}, {100, 4000, 1, ""}, {160, 4799, 0, "30"}, {160, 4800, 1, ""}};
  for (const Case& c : cases) {
    // Packs both numbers into one trace value: 100 seats with 3999 pounds shows as 1003999.
    SCOPED_TRACE(c.Seats * 10000 + c.Cargo);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    // The allowance in force is kept between pages and can be changed by a save. The 160-seat
    // cases count on its starting value of 30.
    vt::ResetLoadMapsState();
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      Header(page, "Room", "R1", "Room map");
      // The seat count equals the units of the passenger station, so the question about differing
      // seat counts is not asked.
      vdrive::Type(page, 1255, std::to_string(c.Seats));
      Row(page, 0, "Y", c.Seats, 170, c.Seats * 170);
      // The cargo sits on the edge of seats times allowance: 100 x 40 = 4000, so 3999 fails, and
      // 160 x 30 = 4800, so 4799 fails.
      Row(page, 1, "G", 1, c.Cargo, c.Cargo);
      if (!c.Passes) {
        vdrive::AnswerBox(vplat::kIdOk);
        EXPECT_EQ(vdrive::SheetApply(sheet), 0);
        EXPECT_EQ(Last().Text, std::string("Cargo capacity must at least allow for an average ") + c.Allowance +
                                   " pounds of baggage per PAX when fully loaded for this size of aircraft.");
        vdrive::AnswerBox(vplat::kIdNo);
      } else {
        vdrive::AnswerBox(vplat::kIdOk);  // "Map successfully saved"
        EXPECT_EQ(vdrive::SheetApply(sheet), 1);
        EXPECT_EQ(Last().Text, "Map successfully saved");
      }
    });
  }
}

TEST_F(LoadMapPageTest, SeatsStationsAndMaximumPayloadQuestions) {
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    Header(page, "Q1", "Q1", "Questions");
    // The header claims 20 seats against 18 on the stations, which raises the seat question before
    // the payload one.
    vdrive::Type(page, 1255, "20");
    vdrive::Type(page, 1256, "1");
    Row(page, 0, "Y", 18, 170, 3060);
    Row(page, 1, "G", 1, 1000, 1000);
    vdrive::Type(page, 1056, "4000");  // below the minimum: 2 x 170 + 18 x (170 + 37)
    vdrive::AnswerBox(vplat::kIdYes);   // take the 18 seats of the stations
    vdrive::AnswerBox(vplat::kIdNo);    // do not adjust the maximum payload: the check fails
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    const auto& b = vdrive::Boxes();
    // Guards the size() - 2 index below. A failure leaves only this lambda, not the whole test.
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2].Text,
              "You have defined 18 seats on the stations but your override says you have 20 seats.\nSelect 'Yes' to "
              "auto-correct this.");
    // The corrected seat count stays in the field although the save failed, so the second attempt
    // does not ask about seats again.
    EXPECT_EQ(vdrive::Text(page, 1255), "18");
    EXPECT_EQ(b.back().Text,
              "You have defined a Max Payload that cannot account for crew and a full PAX load together with an max "
              "30 lbs of baggage per PAX for this size of aircraft.\nThe minimum Max Payload is 4066 lbs.  Adjust Max "
              "Payload??");
    // A smaller maximum asks first; 18 seats now take 20 pounds of baggage each: 340 + 18 x (170 + 25).
    vdrive::Type(page, 1056, "3000");
    // In order: confirm the drop from 4000 to 3000, let the page raise it to the minimum, and
    // close the saved message. The minimum is 340 + 18 x 195 = 3850.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetApply(sheet), 1);
    const auto& all = vdrive::Boxes();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[all.size() - 3].Text, "Really change Max Payload from 4000 lbs to 3000 lbs?");
    EXPECT_EQ(all[all.size() - 3].Caption, "Payload Change?");
    EXPECT_NE(all[all.size() - 2].Text.find("The minimum Max Payload is 3850 lbs."), std::string::npos);
    EXPECT_EQ(all.back().Text, "Map successfully saved");
    EXPECT_EQ(vdrive::Text(page, 1056), "3850");
  });
  std::string saved = ts::ReadFile(Maps("Q1.cfg"));
  // The line ending is part of the search, so a longer number such as 180 would not match.
  EXPECT_NE(saved.find("PAXSeats=18\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Max_Payload=3850\r\n"), std::string::npos);
}

TEST_F(LoadMapPageTest, LoadEditSaveAndReload) {
  OnPage([&](WindowHandle, WindowHandle page) {
    // The file's maximum of 50000 is more than its stations hold, so this load raises the one box
    // that LoadMap answers by default.
    LoadMap(page, "B737.cfg");
    EXPECT_EQ(vdrive::Choosers().back().Title, "Please select a load map");
    EXPECT_EQ(vdrive::Choosers().back().InitialFolder, root_ + "Valtorine\\Aircraft\\Maps");
    // The totals reconciled the file's maximum payload with its stations.
    EXPECT_EQ(Last().Text,
              "Station Totals (23340 lbs) are smaller than the specified Max Payload (50000 lbs).\nRevising Max Payload "
              "to match.");
    EXPECT_EQ(Last().Caption, "Reconciliation");
    EXPECT_EQ(vdrive::Text(page, 1056), "23340");
    EXPECT_EQ(vdrive::Text(page, 1018), "B737");
    EXPECT_EQ(vdrive::Text(page, 1019), "B737");
    EXPECT_EQ(vdrive::Text(page, 1010), "Test 737 map");
    EXPECT_EQ(vdrive::Checked(page, 1253), 1);
    EXPECT_EQ(vdrive::Checked(page, 1254), 0);
    EXPECT_EQ(vdrive::Text(page, 1012), "Flight deck");
    EXPECT_EQ(vdrive::Text(page, Letter(1)), "Y");
    EXPECT_EQ(vdrive::Text(page, Units(1)), "100");
    EXPECT_EQ(vdrive::Text(page, 1037), "17000");
    EXPECT_EQ(vdrive::Checked(page, 1229), 1);
    EXPECT_EQ(vdrive::Text(page, 1240), "2");
    EXPECT_EQ(vdrive::Text(page, 1057), "2");
    EXPECT_EQ(vdrive::Text(page, 1060), "-3");
    EXPECT_EQ(vdrive::Text(page, 1357), "6");
    EXPECT_EQ(vdrive::Text(page, 1380), "Total A/C Stations: 3");
    EXPECT_EQ(vdrive::Enabled(page, 1088), 1);
    // The registration field is locked for a map loaded from its file, while an imported aircraft
    // leaves it open.
    EXPECT_EQ(vdrive::Enabled(page, 1030), 0);
    // Edit and save to the map's own file.
    vdrive::Type(page, 1014, "Aft hold");
    vdrive::Type(page, 1010, "Edited 737 map");
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1088);
    EXPECT_EQ(Last().Text, "Map successfully saved");
  });
  const std::string saved = ts::ReadFile(Maps("B737.cfg"));
  // Edited and untouched values are both checked, so a field dropped between reading and writing
  // shows up as well as a lost edit.
  for (const char* line : {"Name=Edited 737 map\r\n", "Station=3,2,6000,Aft hold\r\n", "Load=2,Y,100,170,ECON,1\r\n",
                           "Max_Payload=23340\r\n", "Cargo_Exitmap=-3,0,0,0\r\n", "Exit_Speed_Seconds=6\r\n",
                           "Tank=Center1,2\r\n", "Pounds_Per_PAX=170\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line;

  // Clears the boxes and choosers of the first page, so that the second starts with an empty
  // record.
  vdrive::ResetDialogs();
  OnPage([&](WindowHandle, WindowHandle page) {
    // The saved maximum now equals the station total of 23340. With no answer queued, a
    // reconciliation box would have nothing to close it.
    LoadMap(page, "B737.cfg", 0);  // nothing to reconcile now
    EXPECT_EQ(vdrive::Text(page, 1010), "Edited 737 map");
    EXPECT_EQ(vdrive::Text(page, 1014), "Aft hold");
    EXPECT_EQ(vdrive::Text(page, 1056), "23340");
  });
}

TEST_F(LoadMapPageTest, RegistrationJoinsTheFileNameOnce) {
  struct Case {
    const char* File;
    const char* Saved;
  };
  // The registration is added after an underscore only if the name does not contain it yet. It may
  // stand anywhere: "ABC737" has it in front and stays as it is.
  for (const Case& c : {Case{"B737", "B737_ABC.cfg"}, Case{"B737_ABC", "B737_ABC.cfg"}, Case{"ABC737", "ABC737.cfg"}}) {
    SCOPED_TRACE(c.File);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    // The first two cases save under the same name, so a file left by the first would hide a
    // failed save in the second.
    vplat::FileDelete(Maps("B737_ABC.cfg").c_str());
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      Header(page, c.File, "B737", "Registration map");
      vdrive::Type(page, 1030, "ABC");
      Row(page, 0, "G", 1, 100, 100);
      vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::Enabled(page, 1088), 0);  // a map built by hand is saved by the sheet's Apply
      EXPECT_EQ(vdrive::SheetApply(sheet), 1);
      EXPECT_EQ(Last().Text, "Map successfully saved");
      // Once saved, the registration is fixed, just as for a map loaded from disk.
      EXPECT_EQ(vdrive::Enabled(page, 1030), 0);
    });
    EXPECT_EQ(vplat::FileExists(Maps(c.Saved).c_str()), 1);
    EXPECT_NE(ts::ReadFile(Maps(c.Saved)).find("Reg=ABC\r\n"), std::string::npos);
  }
}

TEST_F(LoadMapPageTest, StaticLoadFromTypeCStations) {
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1258);  // no type C station
    EXPECT_EQ(Last().Text, "Set some priorities to zero on active type C stations if you need to compute a static payload");
    EXPECT_EQ(Last().Caption, "Error");
    // Row sets priority 1 on both stations. The computation resets each to 0 and gives a notice
    // for each, hence the two answers, with station 2 reported last.
    Row(page, 0, "C", 2, 170, 340);
    Row(page, 1, "C", 1, 60, 60);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1258);
    EXPECT_EQ(Last().Text, "Station #2 has had its priority set to '0' as this station serves a static load.");
    EXPECT_EQ(Last().Caption, "Notice");
    // The static load is the sum of both stations: 2 x 170 + 1 x 60 = 400.
    EXPECT_EQ(vdrive::Text(page, 1011), "400");
    EXPECT_EQ(vdrive::Text(page, Priority(0)), "0");
    vdrive::AnswerBox(vplat::kIdNo);
  });
}

TEST_F(LoadMapPageTest, SimulatorStationMappingMessages) {
  vt::OptionSettings.ENABLE_LS_MAPPING_EDITS = 1;
  struct Case {
    std::vector<int> Sims;
    const char* Message;
  };
  // The aircraft has four stations, numbered 0 to 3 here. In the first case the third row's 1
  // comes after a 2; in the second, 2 and 3 are never used; in the third, row 5 holds 5, past the
  // end, and is shown as station/value.
  const std::vector<Case> cases = {{{0, 2, 1, 3}, "Mis-ordered A/C stations: 3 "},
                                   {{0, 1}, "These A/C stations are unmapped: 2 3 "},
                                   {{0, 1, 2, 3, 5}, "These A/C stations have bad values: 5/5 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    vt::ResetLoadMapPageState();
    vt::ResetAircraftScanState();
    // Enters an aircraft by hand in place of a scan: the next free entry is taken and the count
    // raised in one step.
    vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
    std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "%sSimObjects\\Airplanes\\Chart Twin\\aircraft.cfg", root_.c_str());
    OnPage([&](WindowHandle, WindowHandle page) {
      // The handler must be set before the click that opens the dialog, because that click does
      // not return until the dialog is closed. It picks the first line and presses button 1.
      vdrive::OnDialog(vt::kDialogImportLoadChart, [](WindowHandle d) {
        vdrive::ChooseLine(d, 1000, 0);
        vdrive::Click(d, 1);
      });
      vdrive::Click(page, 1252);
      EXPECT_EQ(vdrive::Text(page, 1380), "Total A/C Stations: 4");
      EXPECT_EQ(vdrive::Shown(page, 1199), 1);  // the mapping edits are shown
      // Switches off the stations the import brought in, so only the rows of this case take part
      // in the mapping check.
      for (int r = 0; r < 10; ++r)
        if (vdrive::Checked(page, Active(r))) vdrive::Click(page, Active(r));
      for (size_t r = 0; r < c.Sims.size(); ++r) {
        Row(page, static_cast<int>(r), "G", 1, 100, 100);
        vdrive::Type(page, Sim(static_cast<int>(r)), std::to_string(c.Sims[r]));
      }
      vdrive::Type(page, 1019, "Q400");
      vdrive::AnswerBox(vplat::kIdOk);
      vdrive::Click(page, 1088);
      EXPECT_EQ(Last().Text, c.Message);
      EXPECT_EQ(Last().Caption, "Load Station Definition Error");
      EXPECT_TRUE(admintest::Logged(c.Message));
      vdrive::AnswerBox(vplat::kIdNo);
    });
  }
}

TEST_F(LoadMapPageTest, ImportFillsThePageFromAScannedAircraft) {
  vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
  std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "%sSimObjects\\Airplanes\\Chart Twin\\aircraft.cfg", root_.c_str());
  // Declared outside the page so that the handler can fill it and the test can read it afterwards.
  // It stays empty if the dialog never opens, which the comparison at the end would catch.
  std::vector<std::string> listed;
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    vdrive::OnDialog(vt::kDialogImportLoadChart, [&](WindowHandle d) {
      listed = vdrive::Entries(d, 1000);
      vdrive::ChooseLine(d, 1000, 0);
      vdrive::Click(d, 1);
    });
    vdrive::Click(page, 1252);
    EXPECT_EQ(vdrive::Text(page, 1018), "Chart Twin");
    EXPECT_EQ(vdrive::Text(page, 1010), "Chart Twin");
    EXPECT_EQ(vdrive::Text(page, 1019), "CASCADE");
    EXPECT_EQ(vdrive::Text(page, 1012), "Pilot");
    EXPECT_EQ(vdrive::Text(page, 1035), "170");
    EXPECT_EQ(vdrive::Enabled(page, 1088), 1);
    EXPECT_EQ(vdrive::Enabled(page, 1030), 1);
    // An import counts as an unsaved edit, so closing the page asks about saving and the No below
    // is needed.
    EXPECT_EQ(vdrive::SheetChanged(sheet), 1);
    vdrive::AnswerBox(vplat::kIdNo);
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"Chart Twin"}));
  EXPECT_EQ(vt::LoadMap.AC_STATIONS, 4);
}

TEST_F(LoadMapPageTest, ResetExitMappingShowsTheDefaults) {
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    // The reset button is off on an empty page, so a map has to be loaded first. This one has 2 in
    // field 1057 and -3 in field 1060, so the reset has something to change.
    LoadMap(page, "B737.cfg");
    vdrive::Click(page, 1358);
    // Only 1036 and 1060 default to 1; the other ten fields go to 0.
    const int expected[12][2] = {{1036, 1}, {1057, 0}, {1058, 0}, {1059, 0}, {1060, 1}, {1061, 0},
                                 {1064, 0}, {1065, 0}, {1066, 0}, {1067, 0}, {1069, 0}, {1070, 0}};
    for (const auto& e : expected) EXPECT_EQ(vdrive::Text(page, e[0]), std::to_string(e[1])) << e[0];
    EXPECT_EQ(vdrive::SheetChanged(sheet), 1);
    vdrive::AnswerBox(vplat::kIdNo);
  });
}

}  // namespace
