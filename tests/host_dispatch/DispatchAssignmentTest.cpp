// Get Assignment and the re-dispatch offer over the demo world.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Foundation/Logbook.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchAssignment : public dispatchtest::DemoDispatchFixture {};

// Today at 09:30 local: one flight departing at 10:30 or later is drawn and becomes the one row.
TEST_F(DispatchAssignment, TodaysAssignmentIsDrawnFromLaterFlights) {
  WindowHandle p = Open();
  vdrive::Click(p, kAssignment);
  for (const std::string& b : BoxTexts()) ADD_FAILURE() << b;
  ASSERT_EQ(vt::FoundFlights.Count, 1);
  EXPECT_GE(vt::FoundFlights.Entry[0].DepTime, 1030);
  EXPECT_EQ(vt::DispatchPage.AssignmentMode, 0);
  EXPECT_EQ(vt::FlightSpecification.Destination[0], 0);  // cleared again after the draw
  bool logged = false;
  for (const std::string& l : admintest::LogLines()) logged = logged || l.rfind("Search A-P1 Found = ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_EQ(vdrive::Rows(p, kFlights).size(), 1u);
}

TEST_F(DispatchAssignment, AssignmentRefusals) {
  struct Case {
    const char* departure;
    int ferry;
    const char* destination;
    const char* message;
  } cases[] = {
      {"", 0, "", "You must specify your departure ICAO to get an assignment."},
      {"*ANY", 0, "", "You must specify your departure ICAO to get an assignment."},
      {"KDEN", 0, "KCOS", "You cannot specify a destination if you are seeking an assignment - use List Flights."},
  };
  for (const Case& c : cases) {
    WindowHandle p = Open();
    vdrive::Type(p, kDeparture, c.departure);
    std::snprintf(vt::FlightSpecification.Destination, sizeof vt::FlightSpecification.Destination, "%s", c.destination);
    vdrive::AnswerBox(vplat::kIdOk);
    // The button is off while a destination is specified: the command is sent as its click would be.
    vt::DFP(p, vplat::kWmCommand, vplat::MakeCommand(kAssignment, 0), 0);
    EXPECT_EQ(LastBox(), c.message);
    vt::ClearFlightSpecification();
  }
  // A past date is refused.
  WindowHandle p = Open();
  vdrive::Type(p, kYear, "2023");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kAssignment);
  EXPECT_EQ(LastBox(), "You can't get an assignment for a date that's passed.");
}

// An open commitment of the aircraft at the departure is offered; Yes reloads it for planning.
TEST_F(DispatchAssignment, OpenCommitmentIsOfferedForReDispatch) {
  vt::LogCount = 2;
  for (int i = 0; i < 2; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r = vt::logrec{};
    r.Logno = 181;
    r.Seq = static_cast<uint16_t>(i);
    r.Status = 0;
    std::snprintf(r.ACType, sizeof r.ACType, "B738");
    std::memcpy(r.SRC, "KDEN", 4);
    std::memcpy(r.DST, "KCOS", 4);
  }
  std::snprintf(vt::Logbook[0].ACID, sizeof vt::Logbook[0].ACID, "N738RD");  // taken by an aircraft: not offered
  WindowHandle p = Open();
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kList);
  ASSERT_EQ(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Do you want to re-dispatch existing commitment flt 181-1 KDEN to KCOS in B738?");
  EXPECT_TRUE(admintest::Logged("Do you want to re-dispatch existing commitment flt 181-1 KDEN to KCOS in B738?"));
  EXPECT_EQ(vdrive::Boxes()[1].Text,
            "Data for flight 181 has been reloaded with the following:\n-No flight plan.\n-Original B738 aircraft.\n"
            "-Original manifest.\n-Original weather.");
  EXPECT_EQ(vdrive::Boxes()[1].Caption, "Re-Dispatch details");
  EXPECT_EQ(vt::DispatchPage.RedispatchIndex, 1);
  EXPECT_EQ(vdrive::Text(p, kCommit), "Re-Dispatch");
  EXPECT_EQ(vdrive::Enabled(p, kList), 0);
  EXPECT_EQ(vdrive::Enabled(p, kRecalculate), 1);
}

// A specified destination builds that one flight, whatever an earlier search found.
TEST_F(DispatchAssignment, SpecifiedDestinationBuildsTheOneFlight) {
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  EXPECT_GT(vt::FoundFlights.Count, 1);
  vdrive::Click(p, kReject);
  std::snprintf(vt::FlightSpecification.Destination, sizeof vt::FlightSpecification.Destination, "KCOS");
  vt::FlightSpecification.FlightNumber = 777;
  vdrive::Click(p, kList);
  for (const std::string& b : BoxTexts()) ADD_FAILURE() << b;
  ASSERT_EQ(vt::FoundFlights.Count, 1);
  EXPECT_EQ(vt::FoundFlights.Entry[0].FlightNo, 777);
  EXPECT_STREQ(vt::FoundFlights.Entry[0].Arr, "KCOS");
  ASSERT_EQ(vdrive::Rows(p, kFlights).size(), 1u);
  EXPECT_EQ(vdrive::Rows(p, kFlights)[0][0], "777");
  EXPECT_EQ(vdrive::Rows(p, kFlights)[0][1], "Charter");
  EXPECT_EQ(vdrive::Rows(p, kFlights)[0][2].rfind("KCOS ", 0), 0u);
}

}  // namespace
