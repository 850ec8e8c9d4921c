// The Flight Dispatch page's search over the demo world: the aircraft list's rejections and the
// rejected types dialog, the date and time-constraint checks, the seat checks, an unknown
// departure, the random pick's failure line, the assignment draw's tiers and Select's refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/Logbook.h"
#include "WorldData/Schedule.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchSearch : public dispatchtest::DemoDispatchFixture {};

// Each reason is an entry of its own; an aircraft with two reasons gives two.
TEST_F(DispatchSearch, AircraftListRejectionsAndTheirDialog) {
  Scanned("B738", "Valtorine Demo 737-800", "N738RD", 174200, 91300);  // a duplicate of the first
  Scanned("C172", "Skyhawk", "N172SP", 2450, 1600);                       // no C172.cfg
  Scanned("B738", "Light One", "", 174200, 900);                          // no ATC id, empty weight too low
  Scanned("", "Nameless", "N1", 1500, 1200);                              // no type, gross weight too low
  WindowHandle p = Open();
  EXPECT_EQ(vdrive::Entries(p, kAircraft), (std::vector<std::string>{"B738 Valtorine Demo 737-800", "<Unlisted Type>"}));
  std::vector<std::string> reasons;
  for (int i = 0; i < vt::RejectedTypes.Count; ++i)
    reasons.push_back(std::string(vt::RejectedTypes.Entry[i].Type) + ": " + vt::RejectedTypes.Entry[i].Reason);
  EXPECT_EQ(reasons, (std::vector<std::string>{
                         "B738: Duplicate Model ID - Valtorine Demo 737-800 B738 Valtorine Demo 737-800",
                         "C172: No C172.cfg found in Valtorine\\Aircraft",
                         "B738: ATC_ID not defined, or blank",
                         "B738: EMPTY WEIGHT too low in SimObjects\\Airplanes\\Light One\\aircraft.cfg",
                         ": No ATC_MODEL or ATC_TYPE in SimObjects\\Airplanes\\Nameless\\aircraft.cfg",
                         ": MAX GROSS WEIGHT too low in SimObjects\\Airplanes\\Nameless\\aircraft.cfg",
                     }));
  // "<Unlisted Type>" for List Flights opens the dialog with the reasons.
  std::string shown;
  vdrive::OnDialog(vt::kDialogRejectedTypes, [&](WindowHandle d) {
    shown = vdrive::Text(d, 1827);
    vdrive::Click(d, vplat::kIdOk);
  });
  vdrive::ChooseCombo(p, kAircraft, 1);
  vdrive::Click(p, kList);
  EXPECT_EQ(shown.rfind("The following 6 aircraft types were not included in\r\nthe Dispatch list for the reasons "
                        "indicated:\r\n\r\nB738: Duplicate Model ID - ",
                        0),
            0u)
      << shown;
  EXPECT_NE(shown.find("B738: ATC_ID not defined, or blank\r\nB738: EMPTY WEIGHT too low in"), std::string::npos);
  EXPECT_TRUE(admintest::Logged("Rejected a/c: C172: No C172.cfg found in Valtorine\\Aircraft"));
}

// A long rejected list stops adding entries once the text holds 8000 characters.
TEST_F(DispatchSearch, LongRejectedListStaysInsideItsText) {
  for (int i = 0; i < 300; ++i) Scanned("ZZ99", "A long title of a rejected aircraft", "N1", 100000, 50000);
  WindowHandle p = Open();
  std::string shown;
  vdrive::OnDialog(vt::kDialogRejectedTypes, [&](WindowHandle d) {
    shown = vdrive::Text(d, 1827);
    vdrive::Click(d, vplat::kIdOk);
  });
  vdrive::ChooseCombo(p, kAircraft, 1);
  vdrive::Click(p, kList);
  EXPECT_GE(vt::RejectedTypes.Count, 300);
  EXPECT_GE(shown.size(), 8000u);
  EXPECT_LT(shown.size(), 8200u);
  EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
}

TEST_F(DispatchSearch, DateAndTimeConstraintChecks) {
  struct Case {
    const char *day, *month, *year, *constraint;
    const char* message;  // nullptr: the search runs
  } cases[] = {
      {"29", "February", "2023", "180", nullptr},
      {"31", "April", "2024", "180", "That's an invalid day number"},
      {"0", "June", "2024", "180", "That's an invalid day number"},
      {"3", "June", "2100", "180", "That's an invalid year number"},
      {"3", "June", "1902", "180", "That's an invalid year number"},
      {"3", "June", "2024", "1440", nullptr},
      {"3", "June", "2024", "1441", "That's not a valid time constraint"},
      {"3", "June", "2024", "-30", "You can only specify a time if the departure airport is blank"},
  };
  for (const Case& c : cases) {
    WindowHandle p = Open();
    vdrive::Type(p, kDay, c.day);
    std::vector<std::string> months = vdrive::Entries(p, kMonth);
    for (size_t m = 0; m < months.size(); ++m)
      if (months[m] == c.month) vdrive::ChooseCombo(p, kMonth, static_cast<int>(m));
    vdrive::Type(p, kYear, c.year);
    vdrive::Type(p, kTimeConstraint, c.constraint);
    const size_t before = vdrive::Boxes().size();
    if (c.message) vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(p, kList);
    if (c.message) {
      EXPECT_EQ(LastBox(), c.message) << c.day << " " << c.month << " " << c.year << " " << c.constraint;
      EXPECT_EQ(vt::FoundFlights.Count, 0);
    } else {
      EXPECT_EQ(vdrive::Boxes().size(), before) << c.day << " " << c.month << " " << c.year;
      EXPECT_GT(vt::FoundFlights.Count, 0) << c.day << " " << c.month << " " << c.year;
    }
    Close();
    vt::FoundFlights.Count = 0;
  }
}

TEST_F(DispatchSearch, AircraftAndSeatChecks) {
  struct Case {
    int type, configuration, passengers;
    const char* message;
  } cases[] = {
      {vt::kSearchPassenger, 1, -1, "Cannot find PAX flights for a cargo-only configured aircraft - for B738 Valtorine Demo 737-800"},
      {vt::kSearchCargo, 2, -1, "Cannot find cargo flights for a passenger configured aircraft - for B738 Valtorine Demo 737-800"},
      {vt::kSearchPassenger, 2, 163, "You specified 163 PAX but the seating capacity for this B738 is 162."},
      {vt::kSearchCargo, 0, 19, "You specified 19 PAX but the seating capacity is cargo-configured B738 is 18."},
  };
  for (const Case& c : cases) {
    ConfigureDemoAircraft(c.configuration);
    WindowHandle p = Open();
    vdrive::Click(p, c.type == vt::kSearchCargo ? kCargo : kPax);
    vt::FlightSpecification.Passengers = c.passengers;
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(p, kList);
    EXPECT_EQ(LastBox(), c.message);
    Close();
  }
}

TEST_F(DispatchSearch, UnknownDepartureIsRefused) {
  WindowHandle p = Open();
  vdrive::Type(p, kDeparture, "kzzz");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kList);
  EXPECT_EQ(LastBox(), "The Departure ICAO ( KZZZ ) was not found in the airports database. Fli0-1-1-1");
}

// An unreadable airport database asks for the rebuild (declined here): the command ends.
TEST_F(DispatchSearch, UnreadableAirportDatabaseOffersTheRebuild) {
  ASSERT_EQ(vplat::FileDelete((root_ + "Valtorine\\Config\\airports.cfg").c_str()), 0);
  vt::ResetAirportState();
  WindowHandle p = Open();
  vdrive::AnswerBox(vplat::kIdCancel);
  vdrive::Click(p, kList);
  EXPECT_EQ(LastBox(), "Unable to Load Airport Database.\nClick 'OK' to rebuild.");
  EXPECT_TRUE(admintest::Logged("APDB-DFP(0)"));
  EXPECT_EQ(vt::FoundFlights.Count, 0);
}

// A blank departure over an empty schedule: the failure line with its counts, the message, the
// departure emptied.
TEST_F(DispatchSearch, RandomPickFailsOnAnEmptySchedule) {
  ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_schedule.txt", "; nothing\r\n");
  WindowHandle p = Open();
  vdrive::Type(p, kDeparture, "");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kList);
  EXPECT_EQ(LastBox(), "Didn't find any flights matching this aircraft, choose an airport or a different airplane.");
  EXPECT_EQ(vdrive::Text(p, kDeparture), "");
  bool seen = false;
  for (const std::string& l : admintest::LogLines())
    seen = seen || (l.rfind("Failed to find a flight for B738 from (*ANY). 0 schedule lines checked against ", 0) == 0 &&
                    l.find("Failure counts: A: 0, T: 0, T: 0, V: 0.") != std::string::npos);
  EXPECT_TRUE(seen);
}

// The -800 window considers only entries departing 0800 to 0900 (and counts them); a pick is
// loaded as the departure.
TEST_F(DispatchSearch, RandomPickWindow) {
  WindowHandle p = Open();
  vdrive::Type(p, kDeparture, "");
  vdrive::Type(p, kTimeConstraint, "-800");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kList);
  const std::string dep = vdrive::Text(p, kDeparture);
  if (dep.empty()) {
    // Nothing picked by the 5 % draws: the window count is the entries from 0800 to 0900.
    int window = 0;
    for (int i = 0; i < vt::ScheduleCount; ++i) window += vt::ScheduleTable[i].Dep >= 800 && vt::ScheduleTable[i].Dep <= 900;
    bool seen = false;
    for (const std::string& l : admintest::LogLines())
      seen = seen || l.find("T: " + std::to_string(window) + ", T:") != std::string::npos;
    EXPECT_TRUE(seen);
  } else {
    int picked = -1;
    for (int i = 0; i < vt::ScheduleCount; ++i)
      if (dep == vt::ScheduleTable[i].From && vt::ScheduleTable[i].Dep >= 800 && vt::ScheduleTable[i].Dep <= 900) picked = i;
    EXPECT_GE(picked, 0) << dep;
  }
}

// The draw's tiers over hand-made found flights.
class AssignmentDraw : public ::testing::Test {
 protected:
  void SetUp() override { vt::FoundFlights.Count = 0; }
  void TearDown() override { vt::FoundFlights.Count = 0; }
  void Flight(int number, int departs, int block) {
    vt::FlightChoice& f = vt::FoundFlights.Entry[vt::FoundFlights.Count++];
    f = vt::FlightChoice{};
    f.FlightNo = number;
    f.DepTime = departs;
    f.BlockMinutes = block;
  }
};

TEST_F(AssignmentDraw, TiersByTimeAndBlock) {
  // Today at 1430: 1500 is too close (1430 + 100 = 1530), 1600 is the one candidate.
  Flight(1, 1500, 60);
  Flight(2, 1600, 60);
  EXPECT_EQ(vt::DrawAssignment(1, 1430, 0), 1);
  // Tomorrow with 120: blocks up to 180 are candidates; a 181-minute flight never is.
  vt::FoundFlights.Count = 0;
  Flight(1, 900, 181);
  Flight(2, 900, 180);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(vt::DrawAssignment(0, 1430, 120), 1);
  // Today nothing but tier one: a flight that left already gives no draw.
  vt::FoundFlights.Count = 0;
  Flight(1, 1000, 60);
  EXPECT_EQ(vt::DrawAssignment(1, 1430, 0), -1);
  // Another day: tier three takes a flight tier one and two refuse (charter with a long block).
  vt::FoundFlights.Count = 0;
  Flight(1, -1, 400);
  Flight(2, -1, 100);
  EXPECT_EQ(vt::DrawAssignment(0, 1430, 120), 1);
}

class DispatchSelect : public dispatchtest::DemoDispatchFixture {
 protected:
  // One found flight KDEN-KOMA with further legs.
  void Found(std::initializer_list<const char*> legs) {
    vt::FlightChoice& f = vt::FoundFlights.Entry[0];
    f = vt::FlightChoice{};
    f.FlightNo = 201;
    f.DepTime = 815;
    std::snprintf(f.Dep, sizeof f.Dep, "KDEN");
    std::snprintf(f.Arr, sizeof f.Arr, "KOMA");
    f.Flight.FlightNo = 201;
    std::snprintf(f.Flight.Dep, sizeof f.Flight.Dep, "KDEN");
    std::snprintf(f.Flight.Dest, sizeof f.Flight.Dest, "KOMA");
    int k = 0;
    for (const char* l : legs) std::snprintf(f.Flight.Legs[k++], sizeof f.Flight.Legs[0], "%s", l);
    vt::FoundFlights.Count = 1;
  }
};

TEST_F(DispatchSelect, RefusalsAndTheTripsTaken) {
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  struct Case {
    std::initializer_list<const char*> legs;
    const char* message;  // nullptr: taken
  } cases[] = {{{"KMCI", "KOMA"}, "Can't plan a flight that returns to the same destination twice."},
               {{"KMCI", "KBIL", "KMCI"}, "Can't plan a flight that returns to the same destination twice."},
               {{"KDEN"}, nullptr}};
  for (const Case& c : cases) {
    Found(c.legs);
    vt::FillFlightList(p);
    vdrive::ChooseRow(p, kFlights, 0);
    if (c.message) vdrive::AnswerBox(vplat::kIdOk);
    const size_t before = vdrive::Boxes().size();
    vdrive::Click(p, kSelect);
    if (c.message) {
      EXPECT_EQ(LastBox(), c.message);
    } else {
      EXPECT_EQ(vdrive::Boxes().size(), before);
      EXPECT_EQ(vt::LegPlanning.LegCount, 2);
      EXPECT_EQ(vdrive::Enabled(p, kNext), 1);
      EXPECT_EQ(vdrive::Text(p, kLegNumber), "1");
    }
  }
  // A flight number with an open record is refused whatever its aircraft (a new search first: the
  // page is planning the trip taken above).
  p = Open();
  vdrive::Click(p, kList);
  vt::LogCount = 1;
  vt::Logbook[0] = vt::logrec{};
  vt::Logbook[0].Logno = 201;
  vt::Logbook[0].Status = 0;
  std::snprintf(vt::Logbook[0].ACType, sizeof vt::Logbook[0].ACType, "C172");
  Found({});
  vt::FillFlightList(p);
  vdrive::ChooseRow(p, kFlights, 0);
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kSelect);
  EXPECT_EQ(LastBox(), "A flight by that number is already open.");
  // No line chosen.
  vt::LogCount = 0;
  vt::FillFlightList(p);  // a new list has no line chosen
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kSelect);
  EXPECT_EQ(LastBox(), "Click on a flight line to first select it.");
}

}  // namespace

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchAirlineList : public dispatchtest::DemoDispatchFixture {};

// An airline aircraft list that does not name the type rejects it; one that names it lists it.
TEST_F(DispatchAirlineList, AirlineAircraftListAndTheLoadFactorLabel) {
  ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_Aircraft.cfg", "AIRCRAFT=C172,Skyhawk,180,120,1,0\r\n");
  WindowHandle p = Open();
  EXPECT_EQ(vdrive::Entries(p, kAircraft), (std::vector<std::string>{"<Unlisted Type>"}));
  ASSERT_EQ(vt::RejectedTypes.Count, 1);
  EXPECT_STREQ(vt::RejectedTypes.Entry[0].Reason, "Not defined in RDG_Aircraft.cfg");
  // Listed: the label shows the mean load factor of the rows.
  ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_Aircraft.cfg", "AIRCRAFT=B738,Boeing 737-800,2400,1900,1,0\r\n");
  p = Open();
  vdrive::Click(p, kList);
  int counted = 0, sum = 0;
  for (int i = 0; i < vt::FoundFlights.Count; ++i) {
    const int factor = vt::FoundFlights.Entry[i].Passengers * 100 / vt::DispatchAircraft.Seats;
    if (factor >= 1) ++counted, sum += factor;
  }
  ASSERT_GT(counted, 1);
  EXPECT_EQ(vdrive::Text(p, kLoadFactor), "Load Factor: " + std::to_string(sum / counted) + "%");
}

TEST_F(DispatchAirlineList, LoadFactorLabelWithoutAnAircraftList) {
  struct Case {
    int loadavg;
    const char* label;
  } cases[] = {{0, "Load Factor:"}, {55, "Load Factor: 55%"}};
  for (const Case& c : cases) {
    WindowHandle p = Open();
    vt::AirlineConfig.LOADAVG = c.loadavg;
    ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG.cfg",
                  std::string(ts::ReadFile(root_ + "Valtorine\\Airlines\\RDG.cfg")) + "LOADAVG=" + std::to_string(c.loadavg) + "\r\n");
    vdrive::Click(p, kList);
    EXPECT_EQ(vdrive::Text(p, kLoadFactor), c.label);
  }
}

}  // namespace
