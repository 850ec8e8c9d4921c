// The flight plan page: its rows and live keys with and without a plan, before and after the top of
// descent; the load and transfer statuses; the waypoint sub-page a screenful at a time.
#include <cstring>
#include <string>

#include "Device/FlightPlanPage.h"
#include "Monitor/AirPhases.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"
#include "tests/support/TestSupport.h"
#include "tests/Device/DeviceFixture.h"

namespace {

// Sets the global plan, descent and transfer state, opens the flight plan page with the PLN key,
// and checks the rows, colours and key codes that drawing leaves behind. Keys are pressed through
// the code the last draw bound to them, so a test that changes a global directly draws again
// before it presses or reads. A key press needs no such draw: the tests read the new rows straight
// after it. The set-up and the tear-down both reset the plan and the phase watch, because these
// outlive a test.
class FlightPlanPageTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetFlightPlanFileState();
    vt::ResetAirPhasesState();
    // A transfer flag left at 1 would leave the transfer key dead on the next test's page, so both
    // start at 0.
    vt::PlanLoadExpected = 0;
    vt::PlanLoadDone = 0;
  }
  void TearDown() override {
    vt::ResetFlightPlanFileState();
    vt::ResetAirPhasesState();
    DeviceTest::TearDown();
  }
  // A plan of `waypoints` waypoints, FL350, runways 34L and 17L.
  static void Plan(int waypoints) {
    vt::FlightPlan.Loaded = 1;
    vt::FlightPlan.CruisingAltitude = 35000;
    std::snprintf(vt::FlightPlan.DepartureRunway, sizeof vt::FlightPlan.DepartureRunway, "34L");
    std::snprintf(vt::FlightPlan.ArrivalRunway, sizeof vt::FlightPlan.ArrivalRunway, "17L");
    vt::FlightPlan.WaypointCount = waypoints;
    for (int i = 0; i < waypoints; ++i) {
      vt::PlanWaypoint& w = vt::FlightPlan.Waypoint[i];
      // Index 0 becomes WP01 at 0 and index 9 becomes WP10 at 9000, the figures the waypoint test
      // expects in its rows.
      std::snprintf(w.Ident, sizeof w.Ident, "WP%02d", i + 1);
      std::snprintf(w.Type, sizeof w.Type, "I");
      w.Altitude = 1000 * i;
    }
  }
  // The PLN key from the Flight Menu.
  static void OpenFromMenu() {
    OnPage(23, 4);
    vt::DrawVcduPage();
    vt::KeyPLN();
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_EQ(vt::CurrentPage, vt::kPageFlightPlanView);
  }
  // Keys count from 1 and run down the left side, then the right: 6 is L6 (index 5), 11 is R5 and
  // 12 is R6. A dead key sends code 0.
  static void Lsk(int key) { vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[key - 1]); }
  // A row that was never written and an empty one both give "", so tests that must tell them apart
  // look at Entry itself.
  static std::string Text(int row, int alignment) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
};

TEST_F(FlightPlanPageTest, RowsAndLiveKeysFollowThePlanAndTheDescent) {
  struct Case {
    int waypoints;
    int descent;
    const char* pending;
    const char* row3;
    const char* row4;
    int l4, l5, r5, r6;
  };
  // A waypoint count of -1 means no plan. A pending path alone brings L5 to life; once the descent
  // has started, the cruise altitude row and its L4 key both go, while R5 and R6 stay.
  const Case cases[] = {
      {-1, 0, "", "NO FLIGHT PLAN LOADED", "", 0, 0, 0, 0},
      {-1, 0, "C:\\Plans\\KDENKCOS.PLN", "NO FLIGHT PLAN LOADED", "", 0, 2, 0, 0},
      {12, 0, "", "FLIGHT PLAN LOADED", "CRUISE ALT: 35000", 4, 0, 3, 1},
      {12, 1, "", "FLIGHT PLAN LOADED", "", 0, 0, 3, 1},
  };
  for (const Case& c : cases) {
    vt::ResetFlightPlanFileState();
    if (c.waypoints >= 0) Plan(c.waypoints);
    std::snprintf(vt::FlightPlan.PendingPath, sizeof vt::FlightPlan.PendingPath, "%s", c.pending);
    vt::AirPhaseWatch.DescentStarted = c.descent;
    OpenFromMenu();
    EXPECT_EQ(Text(3, vt::kAlignCentre), c.row3);
    EXPECT_EQ(Text(4, vt::kAlignCentre), c.row4);
    EXPECT_EQ(Text(8, vt::kAlignLeft), c.l4 ? "<ALTITUDE" : "");
    EXPECT_EQ(Text(7, vt::kAlignLeft), c.l4 ? "Change Cruise" : "");
    const int* lsk = vt::PageKeyCodes.Lsk;
    EXPECT_EQ(lsk[3], c.l4);
    EXPECT_EQ(lsk[4], c.l5);
    EXPECT_EQ(lsk[5], 10);
    EXPECT_EQ(lsk[10], c.r5);
    EXPECT_EQ(lsk[11], c.r6);
    for (int k : {0, 1, 2, 6, 7, 8, 9}) EXPECT_EQ(lsk[k], 0) << k;
    // The runway lines are there but dead.
    EXPECT_EQ(Entry(6, vt::kAlignRight)->Colour, vt::kColourGrey);
    EXPECT_EQ(Text(8, vt::kAlignRight), c.waypoints >= 0 ? "DEST RWY[17L]>" : "DEST RWY[]>");
    // <RETURN back to the page the PLN key left.
    Lsk(6);
    EXPECT_EQ(vt::CurrentPage, 23);
  }
}

TEST_F(FlightPlanPageTest, AFailedLoadStaysInYellowUntilThePageIsLeftAndALoadTakesThePendingPlan) {
  std::snprintf(vt::FlightPlan.PendingPath, sizeof vt::FlightPlan.PendingPath, "C:\\Plans\\BAD.PLN");
  OpenFromMenu();
  Lsk(5);  // <LOAD PENDING PLN: no such file
  ASSERT_NE(Entry(5, vt::kAlignCentre), nullptr);
  EXPECT_EQ(Text(5, vt::kAlignCentre), "Flight Plan Error");
  EXPECT_EQ(Entry(5, vt::kAlignCentre)->Colour, vt::kColourYellow);
  EXPECT_EQ(vt::SimPlanLoaded, 0);
  // Drawing again must not clear the status; leaving by L6 and coming back does.
  vt::DrawVcduPage();
  EXPECT_EQ(Text(5, vt::kAlignCentre), "Flight Plan Error");
  Lsk(6);
  vt::KeyPLN();
  EXPECT_EQ(Entry(5, vt::kAlignCentre), nullptr);

  // A plan the simulator named, waiting: loaded, and no plan file is read for the flight after it.
  const std::string plan = root_ + "KDENKCOS.PLN";
  ASSERT_TRUE(ts::WriteFile(plan,
                            "[flightplan]\r\ntitle=KDEN to KCOS\r\ncruising_altitude=12000\r\n"
                            "departure_id=KDEN, N39* 51.70', W104* 40.39', +005434.00\r\n"
                            "destination_id=KCOS, N38* 48.35', W104* 42.05', +006187.00\r\n"
                            "waypoint.0=KDEN, A, N39* 51.70', W104* 40.39', +005434.00\r\n"
                            "waypoint.1=KCOS, A, N38* 48.35', W104* 42.05', +006187.00\r\n"));
  std::snprintf(vt::FlightPlan.PendingPath, sizeof vt::FlightPlan.PendingPath, "%s", plan.c_str());
  // This draw binds the keys for the new pending path before L5 is pressed.
  vt::DrawVcduPage();
  Lsk(5);
  EXPECT_EQ(Text(5, vt::kAlignCentre), "Flight Plan Loaded");
  EXPECT_EQ(vt::FlightPlan.Loaded, 1);
  EXPECT_STREQ(vt::FlightPlan.Path, plan.c_str());
  // The load moves the path from PendingPath to Path, which is also why L5 is dead afterwards.
  EXPECT_STREQ(vt::FlightPlan.PendingPath, "");
  EXPECT_EQ(vt::SimPlanLoaded, 1);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[4], 0);  // nothing pending any more
  vt::SimPlanLoaded = 0;
}

TEST_F(FlightPlanPageTest, TheTransferIsOfferedOnceAndSaysWhatTheSimulatorDid) {
  Plan(3);
  // While a transfer is expected R5 has no code, so a second one cannot be started from the page.
  vt::PlanLoadExpected = 1;  // a transfer under way
  OpenFromMenu();
  EXPECT_EQ(vt::PageKeyCodes.Lsk[10], 0);
  vt::PlanLoadExpected = 0;
  vt::DrawVcduPage();
  EXPECT_EQ(Text(10, vt::kAlignRight), "XFER PLN TO A/C>");
  Lsk(11);  // no simulator here: refused
  EXPECT_EQ(Text(5, vt::kAlignCentre), "PLN NOT loaded in Aircraft");
}

TEST_F(FlightPlanPageTest, TheWaypointsComeAScreenfulAtATime) {
  Plan(12);
  OpenFromMenu();
  Lsk(12);  // VIEW WAYPOINTS>
  ASSERT_EQ(vt::CurrentPage, vt::kPageWaypoints);
  EXPECT_NE(Find("1/2"), nullptr);
  EXPECT_EQ(Text(2, vt::kAlignLeft), "  1 WP01    I       0");
  EXPECT_EQ(Text(11, vt::kAlignLeft), " 10 WP10    I    9000");
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyNext]);
  EXPECT_EQ(vt::SubPage, 1);
  // Ten waypoints fill rows 2 to 11, so 12 make two screens: the second holds WP11 and WP12 on
  // rows 2 and 3, and row 4 is blank.
  EXPECT_EQ(Text(2, vt::kAlignLeft), " 11 WP11    I   10000");
  EXPECT_EQ(Text(4, vt::kAlignLeft), "");
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyNext]);
  EXPECT_EQ(vt::SubPage, 1);  // not past the last
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyPrev]);
  EXPECT_EQ(vt::SubPage, 0);
  // From the waypoints L6 goes up one level to the plan page, not to the menu page that the PLN
  // key left.
  Lsk(6);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightPlanView);
}

}  // namespace
