// The Flight Dispatch page over the demo world, driven by control id with a frozen clock and a
// seeded generator: creation, the aircraft list and its rejections, the date and time-constraint
// checks, the flight list's rows, Select's refusals, planning and Commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/Logbook.h"
#include "Platform/Api/Random.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchPage : public dispatchtest::DemoDispatchFixture {};

TEST_F(DispatchPage, CreationFillsTheSearchControls) {
  WindowHandle p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(vdrive::Entries(p, kAircraft),
            (std::vector<std::string>{"B738 Valtorine Demo 737-800", "<Unlisted Type>"}));
  EXPECT_EQ(vdrive::Text(p, kDeparture), "KDEN");  // the airline's hub: no gauge, no logbook
  EXPECT_EQ(vdrive::Text(p, kDay), "3");
  EXPECT_EQ(vdrive::Text(p, kYear), "2024");
  EXPECT_EQ(vdrive::Text(p, kMonth), "June");
  EXPECT_EQ(vdrive::Text(p, kTimeConstraint), "180");
  EXPECT_EQ(vdrive::Checked(p, kPax), 1);  // ROLE 2
  EXPECT_EQ(vdrive::Checked(p, kCargo), 0);
  for (int id : {kFlights, kSelect, kCommit, kReject, kRecalculate, kViewRelease})
    EXPECT_EQ(vdrive::Enabled(p, id), 0) << id;
  EXPECT_EQ(vdrive::Enabled(p, kAssignment), 1);
  EXPECT_EQ(vdrive::TooltipText(p, kTimeConstraint),
            "Average duration of flight to search for - in minutes. Use '0' to only restrict to the aircraft's maximum range.");
  EXPECT_TRUE(admintest::Logged("Initializing flight search type of 2."));
}

// Without a gauge library the departure offered comes from the logbook: where the last closed flight
// ended (its landing airport when it landed elsewhere), or with DEFAULT_CAN_BE_OPEN the last open
// flight's departure; DISABLE_DEFAULT, or nothing to take, leaves the hub.
TEST_F(DispatchPage, TheDepartureOfferedFromTheLogbookElseTheHub) {
  struct Case {
    int canBeOpen, disabled, landedElsewhere;
    const char* departure;
  } cases[] = {{0, 0, 0, "KCOS"}, {0, 0, 1, "KPUB"}, {1, 0, 0, "KSLC"}, {0, 1, 0, "KDEN"}};
  for (const Case& c : cases) {
    vt::ResetLogbookState();
    vt::LogCount = 0;
    auto add = [](int status, const char* from, const char* to) {
      vt::logrec& r = vt::Logbook[vt::LogCount++];
      r = vt::logrec{};
      r.Logno = 100 + vt::LogCount;
      r.Status = static_cast<int8_t>(status);
      std::snprintf(r.SRC, sizeof r.SRC, "%s", from);
      std::snprintf(r.DST, sizeof r.DST, "%s", to);
      return &r;
    };
    vt::logrec* closed = add(1, "KDEN", "KCOS");
    if (c.landedElsewhere) std::snprintf(closed->InAirport, sizeof closed->InAirport, "KPUB");
    add(0, "KSLC", "KDEN");
    vt::OptionSettings.DEFAULT_CAN_BE_OPEN = c.canBeOpen;
    vt::OptionSettings.DISABLE_DEFAULT = c.disabled;
    WindowHandle p = Open();
    EXPECT_EQ(vdrive::Text(p, kDeparture), c.departure) << c.canBeOpen << c.disabled << c.landedElsewhere;
    Close();
  }
  vt::OptionSettings.DEFAULT_CAN_BE_OPEN = vt::OptionSettings.DISABLE_DEFAULT = 0;
  vt::ResetLogbookState();
}

// The codeshare edit holds the airline's code and is open only when both the profile asks for gates
// and the airline assigns them.
TEST_F(DispatchPage, TheCodeshareEditOnlyWithGatesRequiredAndAssigned) {
  struct Case {
    int requireGate, assignGates, enabled;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    vt::ProfileSettings.RequireGate = c.requireGate;
    vt::AirlineConfig.ASSIGNGATES = c.assignGates;
    WindowHandle p = Open();
    EXPECT_EQ(vdrive::Enabled(p, kCodeshare), c.enabled) << c.requireGate << c.assignGates;
    EXPECT_EQ(vdrive::Text(p, kCodeshare), "RDG");
    Close();
  }
  vt::ProfileSettings.RequireGate = 0;
  vt::AirlineConfig.ASSIGNGATES = 1;
}

// The airline's role chooses the search type; a cargo specialisation forces cargo.
TEST_F(DispatchPage, SearchTypeFromTheAirline) {
  struct Case {
    int role, specialization, type, pax, cargo, ferry, assignment;
  } cases[] = {{1, 0, 1, 0, 1, 0, 1}, {2, 0, 2, 1, 0, 0, 1}, {3, 0, 3, 0, 0, 1, 0}, {2, 1, 1, 0, 1, 0, 1}, {7, 0, 7, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    vt::AirlineConfig.ROLE = c.role;
    vt::AirlineConfig.SPECIALIZATION = c.specialization;
    WindowHandle p = Open();
    EXPECT_EQ(vt::DispatchPage.SearchType, c.type) << c.role;
    EXPECT_EQ(vdrive::Checked(p, kPax), c.pax) << c.role;
    EXPECT_EQ(vdrive::Checked(p, kCargo), c.cargo) << c.role;
    EXPECT_EQ(vdrive::Checked(p, kFerry), c.ferry) << c.role;
    EXPECT_EQ(vdrive::Enabled(p, kAssignment), c.assignment) << c.role;
    Close();
  }
}

// The columns the schedule gives exactly; the payload and fuel columns in their units.
TEST_F(DispatchPage, ListFlightsFromTheHub) {
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  EXPECT_TRUE(vdrive::Boxes().empty());
  EXPECT_EQ(vdrive::ColumnHeaders(p, kFlights),
            (std::vector<std::string>{"Flight", "Departs", "To", "Distance", "HDG", "Block", "Payload", "Fuel", "Flags",
                                      "Leg 2", "Leg 3", "Leg 4", "Leg 5", "Leg 6"}));
  EXPECT_EQ(vdrive::ColumnWidths(p, kFlights), (std::vector<int>{40, 50, 210, 56, 40, 50, 65, 65, 100, 45, 45, 45, 45, 45}));
  std::vector<std::vector<std::string>> rows = vdrive::Rows(p, kFlights);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
            (std::vector<std::string>{"181", "09:55L", "KCOS City of Colorado Springs Muni", "63NM", "181", "0:39"}));
  EXPECT_EQ(std::vector<std::string>(rows[11].begin(), rows[11].begin() + 5),
            (std::vector<std::string>{"201", "08:15L", "KOMA Eppley Airfield", "409NM", "074"}));
  EXPECT_EQ(std::vector<std::string>(rows[11].begin() + 9, rows[11].end()),
            (std::vector<std::string>{"KMCI", "KDEN", "", "", ""}));
  for (const std::vector<std::string>& r : rows) {
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[6].substr(r[6].size() - 2), "LB") << r[0];
    EXPECT_EQ(r[7].substr(r[7].size() - 2), "LB") << r[0];
    EXPECT_NE(r[8].find(" PAX"), std::string::npos) << r[0];
  }
  // List mode: the search controls are off, the list, Select and Reject on.
  for (int id : {kDeparture, kDay, kMonth, kYear, kTimeConstraint, kAircraft, kPax, kList, kAssignment, kSpecify})
    EXPECT_EQ(vdrive::Enabled(p, id), 0) << id;
  for (int id : {kFlights, kSelect, kReject}) EXPECT_EQ(vdrive::Enabled(p, id), 1) << id;
  EXPECT_TRUE(admintest::Logged("Using Aircraft Configuration: B738 Valtorine Demo 737-800"));
  // Reject returns to search mode with the list emptied.
  vdrive::Click(p, kReject);
  EXPECT_EQ(vt::FoundFlights.Count, 0);
  for (int id : {kDeparture, kList, kSpecify, kAssignment}) EXPECT_EQ(vdrive::Enabled(p, id), 1) << id;
  for (int id : {kFlights, kSelect, kReject, kCommit}) EXPECT_EQ(vdrive::Enabled(p, id), 0) << id;
}

TEST_F(DispatchPage, SelectAndCommitASingleLeg) {
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  vdrive::ChooseRow(p, kFlights, 0);
  vdrive::Click(p, kSelect);
  for (const std::string& b : BoxTexts()) ADD_FAILURE() << b;
  EXPECT_EQ(vdrive::Text(p, kTitle), "Flight 181 KDEN Denver Intl to KCOS City of Colorado Springs Muni");
  EXPECT_EQ(vdrive::Enabled(p, kCommit), 1);
  EXPECT_EQ(vdrive::Enabled(p, kSelect), 0);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  EXPECT_EQ(LastBox(), "Really want to commit to flight 181 KDEN to KCOS in B738?");
  ASSERT_EQ(vt::LogCount, 1);
  EXPECT_EQ(vt::Logbook[0].Logno, 181);
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_TRUE(admintest::Logged("IOK(-99)"));
}

}  // namespace
