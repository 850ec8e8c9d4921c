// The flight watch's device pages drawn through the screen table and acted on by their codes.
#include <gtest/gtest.h>

#include <cstring>

#include "Device/FlightWatchPages.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Monitor/SimActions.h"
#include "SimLink/CockpitSignals.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

// Drives the pages as a pilot would: Show selects and draws a page, Type fills the scratchpad, Key
// runs a page code, and Shows looks for the result among the drawn texts. Key acts on
// vt::CurrentPage, so a Show has to come first. SetUp powers the unit and keeps two engines, on
// which the engine codes drawn in the failure test depend.
class Pages : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::UnitPowered = 1;
    vt::KeepEngineCount(2);
  }
  static void Show(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  static bool Shows(const char* text) {
    // The whole text of an entry must match, so an expected string needs its markers too, such as
    // the > of "UNATTENDED>".
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (std::strcmp(vt::ScreenTable.Entries[i].Text, text) == 0) return true;
    return false;
  }
  static void Type(const char* text) {
    // Text and Length are set together, replacing whatever an earlier entry left behind.
    std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "%s", text);
    vt::Scratchpad.Length = static_cast<int>(std::strlen(text));
  }
  static void Key(int code) { vt::ProcessPageCode(vt::CurrentPage, code); }
};

TEST_F(Pages, TheUnattendedFlightIsArmedAndDisarmedOnPage75WithItsEnteredAltitude) {
  FlyingAt(4);
  Show(vt::kPageCockpit);
  // The cockpit view comes first; the unattended flight is its second screen.
  EXPECT_TRUE(Shows("UNATTENDED>"));
  Key(101);
  EXPECT_TRUE(Shows("STATUS: DISARMED"));
  EXPECT_TRUE(Shows("REASONS: NONE"));
  Key(1);
  EXPECT_EQ(vt::UnattendedState.IbbArmed, 1);
  EXPECT_TRUE(Shows("STATUS: ARMED"));
  Type("FL120");
  Key(4);
  EXPECT_EQ(vt::UnattendedState.EnteredAltitude, 0);  // not a number: refused
  Type("12000");
  Key(4);
  EXPECT_EQ(vt::UnattendedState.EnteredAltitude, 12000);
  EXPECT_TRUE(Shows("ENTERED ALT: 12000"));
  EXPECT_STREQ(vt::Scratchpad.Text, "");
  vt::UnattendedState.IbbReasons = vt::kIbbAltitude | vt::kIbbFuel;
  // The reasons were written straight into the state, without a key, so the page is drawn again
  // before its text is checked.
  Show(vt::kPageCockpit);
  EXPECT_TRUE(Shows("REASONS: ALT FUEL"));
  Key(2);
  EXPECT_EQ(vt::UnattendedState.IbbArmed, 0);
  Key(9);
  EXPECT_EQ(vt::CurrentPage, 23);
}

TEST_F(Pages, ThePageOfFailureTestsForcesACodeAndSendsActions) {
  Show(vt::kPageFailureTests);
  Type("999");
  Key(1);
  EXPECT_EQ(vt::FailurePlan.ForcedCode, 0);  // no such failure
  Type("700");
  Key(1);
  EXPECT_EQ(vt::FailurePlan.ForcedCode, 700);
  // 700 stands for an engine failure in general; the draw turns it into 700 plus an engine number,
  // 701 or 702 with two engines.
  EXPECT_TRUE(vt::FailurePlan.AFF == 701 || vt::FailurePlan.AFF == 702) << vt::FailurePlan.AFF;
  EXPECT_TRUE(Shows("FORCED CODE: 700"));
  Type("303");
  Key(2);
  EXPECT_EQ(Events(66306), 1);
  EXPECT_TRUE(Shows("Sent! Code=303,0,0"));
  Key(3);
  EXPECT_EQ(vt::FailurePlan.ForcedCode, 0);
}

TEST_F(Pages, TheCheckRidePageArmsTheExercisesAndStartsTheRide) {
  vt::FlightStage = vt::MonitorStage = -1;
  Show(vt::kPageCheckRide);
  EXPECT_TRUE(Shows("LANDINGS: 0"));
  Key(1);
  Key(3);
  EXPECT_EQ(vt::CheckRideState.SteepTurnArmed, 1);
  EXPECT_EQ(vt::CheckRideState.EngineArmed, 1);
  EXPECT_TRUE(Shows("<STEEP TURN*"));
  Key(4);
  EXPECT_EQ(vt::MonitorStage, -2);
  EXPECT_EQ(vt::CheckRideState.SteepTurnArmed, 0);  // the start clears the arms
  // Arming works again once the ride has started, so an exercise meant for the ride is armed after
  // key 4, not before.
  Key(1);
  EXPECT_EQ(vt::CheckRideState.SteepTurnArmed, 1);
  Show(vt::kPagePractice);
  EXPECT_TRUE(Shows("Practice"));
}

}  // namespace
