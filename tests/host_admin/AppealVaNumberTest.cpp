// Penalty appeals (dialog 168) and the VA flight number (dialog 164) driven by control id over a
// one-flight logbook: the price per point or a free appeal, the refusals, the waiver the score then
// honours, the number's range in its 16-bit word, and the number kept for the dispatched flight.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/LogCorrections.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Foundation/Logbook.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/Airline.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::WindowHandle;

// Sets up a logbook with a single late flight at index 0 and runs the two correction dialogs on
// it. The function given to vdrive::OnDialog works the controls while AppealPenalties,
// ChangeVaFlightNumber or AssignDispatchVaFlightNumber is running, so it has to be set before the
// call. Results are then read from Logbook[0], from a new scoring of the flight, or from the
// logbook loaded again from disk. Logbook, airline, pilot totals and score are global and are
// reset before each test.
class AppealVaNumber : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetLogbookState();
    vt::ResetAirlineState();
    vt::ResetPilotTotalsState();
    vt::ResetFlightScoreState();
    vt::ProfileSettings.CurrentPilot = 1;
    // The code ends up in two visible places: before the number in the dialog, as in RDG1234, and
    // in the name of the logbook file, RDG.log.
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
    vt::scpy(vt::AirlineConfig.CODE, sizeof vt::AirlineConfig.CODE, "RDG");
    vt::AirlineConfig.POLICYPOS = 0;
    vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str());
    // A passenger flight 60 minutes late: "Late by 60 minutes", 5 x (60 - 6) / 6 = 45 points.
    vt::logrec r{};
    r.Status = 1;
    // Matches CurrentPilot above, so the flight belongs to the pilot whose points are weighed in
    // an appeal.
    r.PilotNo = 1;
    // FlightNo2 stays 0 in this record, and the number dialog then starts from this log number,
    // 1234.
    r.Logno = 1234;
    r.Type = 2;
    std::strcpy(r.SRC, "KAAA");
    std::strcpy(r.DST, "KBBB");
    std::strcpy(r.Code, "--");
    r.ETE = 100;
    r.Minutes = 160;
    r.MinG = 9000;
    r.MaxG = 11000;
    r.Complainer = 10;
    r.Arrival = -1;
    r.OutYear = 2024;
    vt::Logbook[0] = r;
    vt::LogCount = 1;
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetLogbookState();
    vt::ResetAirlineState();
    AdminFixture::TearDown();
  }
  static std::string LastBox() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Text; }
  static bool ScoredLate() {
    // Scores the flight again on each call, so a waiver stored since the last call is taken into
    // account.
    vt::ScoreFlight(0);
    for (int i = 0; i < vt::ScoreSheet.Count; ++i)
      if (std::string(vt::ScoreSheet.Line[i].Text) == "Late by 60 minutes") return true;
    return false;
  }
  // The penalty rows of the dialog, removed by their first row with Yes.
  std::vector<std::string> Appeal(int answer) {
    // Returns the texts above the list together with its rows. Each insert goes to the front, so
    // the order becomes the text of 1341 at index 0, the column heading of 1343 at index 1 and the
    // first penalty at index 2.
    std::vector<std::string> rows;
    // The function holds references to rows and answer. That works because it runs inside the
    // AppealPenalties call below, before Appeal returns.
    vdrive::OnDialog(vt::kDialogAppeal, [&](WindowHandle d) {
      rows = vdrive::Entries(d, 1340);
      rows.insert(rows.begin(), vdrive::Text(d, 1343));
      rows.insert(rows.begin(), vdrive::Text(d, 1341));
      vdrive::ChooseLine(d, 1340, 0);
      vdrive::AnswerBox(answer);
      vdrive::Click(d, 1342);
      // The dialog may already have closed after the appeal. It is closed here only if still open,
      // as it is the code that must end the call below.
      if (vdrive::IsOpen(d)) vdrive::Click(d, 1);
    });
    result_ = vt::AppealPenalties(nullptr, 0);
    return rows;
  }
  // -9 is none of the results the tests expect (-1, 0 and 1), so it shows that no appeal has run
  // yet.
  int result_ = -9;
};

TEST_F(AppealVaNumber, AFreeAppealHasNoPointsColumnAndTheScoreHonoursIt) {
  // A price of 0 per penalty point makes the appeal free: the Points column disappears, and the
  // question and the text above the list speak of no cost.
  vt::OptionSettings.QP_PER_PENALTY_POINT = 0;
  // The penalty has to be there first, or its absence at the end would prove nothing.
  ASSERT_TRUE(ScoredLate());
  const std::vector<std::string> rows = Appeal(vplat::kIdYes);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "the change is permanent - it cannot be undone.");
  EXPECT_EQ(rows[1], "Item\tReason");
  EXPECT_EQ(rows[2], "1\tLate by 60 minutes");
  EXPECT_EQ(LastBox(), "Are you sure you want to appeal 'Late by 60 minutes'?");
  EXPECT_EQ(vdrive::Boxes().back().Caption, "Confirm Appeal");
  EXPECT_EQ(result_, 1);
  EXPECT_EQ(vt::Logbook[0].PenaltyWaivers, 1u);
  // The waiver is stored but no points are charged; the paid appeal below leaves its price in this
  // field.
  EXPECT_EQ(vt::Logbook[0].LegCarry, 0);
  EXPECT_FALSE(ScoredLate());
}

TEST_F(AppealVaNumber, APaidAppealCostsPointsPerPenaltyPoint) {
  // One point for each penalty point, so the 45 points of the late arrival cost 45.
  vt::OptionSettings.QP_PER_PENALTY_POINT = 1;
  vt::OptionSettings.QP_MINIMUM_TO_APPEAL = -1000;  // the one flight's balance may stand below 0
  const std::vector<std::string> rows = Appeal(vplat::kIdNo);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].rfind("the change is permanent.  You have ", 0), 0u) << rows[0];
  EXPECT_EQ(rows[1], "Item\tReason\tPoints");
  EXPECT_EQ(rows[2], "1\tLate by 60 minutes\t45");
  EXPECT_EQ(LastBox(), "Are you sure you want to spend 45 points to appeal 'Late by 60 minutes'?");
  EXPECT_EQ(result_, 0);  // No: nothing changed
  EXPECT_EQ(vt::Logbook[0].PenaltyWaivers, 0u);

  // The same penalty can be appealed again after a No, because that answer stored neither a waiver
  // nor a charge.
  Appeal(vplat::kIdYes);
  EXPECT_EQ(result_, 1);
  EXPECT_EQ(vt::Logbook[0].LegCarry, 45);
  EXPECT_FALSE(ScoredLate());
}

TEST_F(AppealVaNumber, RefusalsChangeNothing) {
  // Too few points to appeal at all.
  vt::OptionSettings.QP_MINIMUM_TO_APPEAL = 1000;
  vdrive::AnswerBox(vplat::kIdOk);
  // -1 means refused before the dialog opened, unlike 0, which means it was opened and closed with
  // nothing changed.
  EXPECT_EQ(vt::AppealPenalties(nullptr, 0), -1);
  EXPECT_EQ(LastBox(),
            "Sorry but you don't have enough points to currently appeal anything.\nYou need a minimum of 1000 Quality "
            "Points to lodge an appeal.");
  EXPECT_EQ(vdrive::Boxes().back().Caption, "Appeal Denied");
  EXPECT_TRUE(vdrive::OpenedDialogs().empty());

  // Enough to appeal, not enough for this penalty; then no row chosen.
  vt::OptionSettings.QP_MINIMUM_TO_APPEAL = -60;
  // The price is 45 x 20 = 900, beyond what the pilot has, while the minimum of -60 still lets the
  // dialog open.
  vt::OptionSettings.QP_PER_PENALTY_POINT = 20;  // 900 points
  vdrive::OnDialog(vt::kDialogAppeal, [&](WindowHandle d) {
    vdrive::AnswerBox(vplat::kIdOk);
    // No row has been chosen yet, so this click gets the reminder; the next one, with a row
    // chosen, gets as far as the price.
    vdrive::Click(d, 1342);
    EXPECT_EQ(LastBox(), "You must select a penalty by clicking on its item number first");
    vdrive::ChooseLine(d, 1340, 0);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(d, 1342);
    EXPECT_EQ(LastBox(), "You don't have enough points to erase that penalty");
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Appeal Denied");
    vdrive::Click(d, 1);
  });
  EXPECT_EQ(vt::AppealPenalties(nullptr, 0), 0);
  EXPECT_EQ(vt::Logbook[0].PenaltyWaivers, 0u);
  EXPECT_EQ(vt::Logbook[0].LegCarry, 0);
}

TEST_F(AppealVaNumber, TheVaNumberFitsItsSixteenBitWord) {
  // The accepted number comes last, so OK can be expected to stay disabled through each refusal
  // before it. 32767 is the largest value of a signed 16-bit word, and 32768 is the first that
  // would not fit.
  struct Case {
    const char* typed;
    const char* message;  // nullptr: taken
  } const cases[] = {
      {"0", "New Flight Number must be between 1 and 32767"},
      {"32768", "New Flight Number must be between 1 and 32767"},
      {"99999", "New Flight Number must be between 1 and 32767"},
      {"12a", "The VA Flight Number must be numeric.  It will be combined with the 'Code' from the airline "
              "definition when transmitted."},
      {"", "The VA Flight Number must be numeric.  It will be combined with the 'Code' from the airline "
           "definition when transmitted."},
      {"32767", nullptr},
  };
  vdrive::OnDialog(vt::kDialogVaFlightNumber, [&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, 1334), "1234");
    EXPECT_EQ(vdrive::Text(d, 1335), "VA Flight ID will be transmitted as RDG1234");
    // OK stays disabled until button 1087 has accepted a number, so an unchecked entry cannot be
    // confirmed.
    EXPECT_EQ(vdrive::Enabled(d, 1), 0);
    for (const Case& c : cases) {
      vdrive::Type(d, 1334, c.typed);
      if (c.message) vdrive::AnswerBox(vplat::kIdOk);
      // Boxes are counted from here because the list keeps those of earlier cases. An accepted
      // number must add none.
      const size_t before = vdrive::Boxes().size();
      vdrive::Click(d, 1087);
      if (c.message) {
        ASSERT_EQ(vdrive::Boxes().size(), before + 1) << c.typed;
        EXPECT_EQ(LastBox(), c.message) << c.typed;
        EXPECT_EQ(vdrive::Enabled(d, 1), 0) << c.typed;
      } else {
        EXPECT_EQ(vdrive::Boxes().size(), before);
      }
    }
    EXPECT_EQ(vdrive::Text(d, 1335), "VA Flight ID will be transmitted as RDG32767");
    EXPECT_EQ(vdrive::Enabled(d, 1), 1);
    vdrive::Click(d, 1);
  });
  // 1 means changed and stored in the record; 0, as for Cancel below, means the record is
  // untouched.
  EXPECT_EQ(vt::ChangeVaFlightNumber(nullptr, 0), 1);
  EXPECT_EQ(vt::Logbook[0].FlightNo2, 32767);
  EXPECT_EQ(vt::VaFlightNumberOf(0), 32767);
  // The logbook was written with it.
  vt::ResetLogbookState();
  // The logbook in memory was just reset, so the number checked next can come only from the file.
  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::Logbook[0].FlightNo2, 32767);

  // Cancel forgets a change.
  vdrive::OnDialog(vt::kDialogVaFlightNumber, [&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, 1334), "32767");
    // 77 is valid and is accepted by 1087, yet it is lost, because the record changes only when
    // the dialog is closed with OK.
    vdrive::Type(d, 1334, "77");
    vdrive::Click(d, 1087);
    vdrive::Click(d, 2);
  });
  EXPECT_EQ(vt::ChangeVaFlightNumber(nullptr, 0), 0);
  EXPECT_EQ(vt::Logbook[0].FlightNo2, 32767);
}

TEST_F(AppealVaNumber, TheDispatchedFlightKeepsItsNumberWithoutAnyRecordWritten) {
  vdrive::OnDialog(vt::kDialogVaFlightNumber, [&](WindowHandle d) {
    // The dialog starts from the number passed in, as none has been kept for this flight yet.
    EXPECT_EQ(vdrive::Text(d, 1334), "812");
    vdrive::Type(d, 1334, "4321");
    vdrive::Click(d, 1087);
    vdrive::Click(d, 1);
  });
  EXPECT_EQ(vt::AssignDispatchVaFlightNumber(nullptr, 812), 4321);
  EXPECT_EQ(vt::DispatchVaFlightNumber, 4321);
  // The flight in the logbook is a different one from the flight being dispatched, so neither its
  // record nor a logbook file may change.
  EXPECT_EQ(vt::Logbook[0].FlightNo2, 0);
  EXPECT_FALSE(vplat::FileExists((root_ + "Valtorine\\Data\\RDG.log").c_str()));
  // Opened again it starts from the number kept; Cancel keeps it.
  vdrive::OnDialog(vt::kDialogVaFlightNumber, [&](WindowHandle d) {
    // The kept number takes precedence over the 812 passed in again, and after Cancel the call
    // still returns it.
    EXPECT_EQ(vdrive::Text(d, 1334), "4321");
    vdrive::Click(d, 2);
  });
  EXPECT_EQ(vt::AssignDispatchVaFlightNumber(nullptr, 812), 4321);
}

}  // namespace
