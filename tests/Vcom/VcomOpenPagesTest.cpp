// The VCOM's versions of the set-up and in-flight pages: their rows by row and column, and their
// function keys, which reach the same cases as the VCDU's line-select keys.
#include <cstring>

#include "Cabin/Manifest.h"
#include "Device/CommandProcessor.h"
#include "Device/FlightPages.h"
#include "Device/InFlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Touchdown.h"
#include "Monitor/WeatherHolds.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

namespace {

class VcomOpenPages : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetWeatherHoldsState();
    vt::ResetCheckRideState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::ManifestTable = vt::ManifestTableRec{};
  }
  void TearDown() override {
    vt::ResetWeatherHoldsState();
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::FlightMarks = vt::FlightMarksRec{};
    vt::AirlineConfig.STRICTMODE = 1;
    VcomTest::TearDown();
  }
  static void Manifest(int lines) {
    vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
    leg.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
      leg.Line[i].Count = i + 1;
      std::snprintf(leg.Line[i].Category, sizeof leg.Line[i].Category, "PAX");
      std::snprintf(leg.Line[i].Description, sizeof leg.Line[i].Description, "Passenger group %d", i + 1);
      leg.Line[i].Weight = 170 * (i + 1);
    }
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
};

// The manifest's F1/F2/F3/F4 page through it as NEXT, PREV, <FIRST and LAST> do on the VCDU.
TEST_F(VcomOpenPages, TheManifestPagesWithItsFunctionKeys) {
  Manifest(12);
  vt::SelectionPages.ReturnPage = 13;
  Draw(vt::kPageManifestReview);
  ExpectCells({{0, 13, vt::kColourWhite, "Review Manifest"},
               {2, 1, vt::kColourGreen, "  1 PAX    Passenger group 1    170LB  "},
               {10, 2, vt::kColourBlue, "F1=Next"},
               {10, 15, vt::kColourBlue, "F3=First"},
               {11, 15, vt::kColourBlue, "F4=Last"},
               {11, 29, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F3 F4 F9");
  Press(1);
  EXPECT_EQ(vt::SubPage, 1);
  ExpectCells({{2, 1, vt::kColourGreen, "  9 PAX    Passenger group 9    1530LB "},
               {11, 2, vt::kColourBlue, "F2=Previous"}});
  EXPECT_EQ(Keys(), "F2 F3 F4 F9");
  Press(3);
  EXPECT_EQ(vt::SubPage, 0);
  Press(4);
  EXPECT_EQ(vt::SubPage, 1);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 13);
  // Eight lines: one screen, no paging keys.
  Manifest(8);
  Draw(vt::kPageManifestReview);
  EXPECT_EQ(Keys(), "F9");
  EXPECT_EQ(At(10, 15), nullptr);
}

// Page 22 held by the weather: F3 asks for the release as REQUEST RELEASE> does.
TEST_F(VcomOpenPages, LoadCompleteHeldByTheWeatherRequestsTheReleaseWithF3) {
  vt::ReadinessBypass = 2;
  vt::GroundHold[0] = vt::kHoldCeiling;
  Draw(vt::kPageLoadComplete);
  ExpectCells({{5, 14, vt::kColourGreen, "WEATHER HOLD"},
               {6, 7, vt::kColourGreen, "(Departure below minimums)"},
               {11, 2, vt::kColourBlue, "F3=Request Release"},
               {11, 24, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F3 F9");
  Press(3);
  EXPECT_EQ(vt::PendingReply.Pending, 1);
  EXPECT_EQ(vt::PendingReply.Kind, 6);
  EXPECT_EQ(vt::CurrentPage, vt::kPageLoadComplete);
  EXPECT_EQ(Keys(), "F9");
  // Cleared: F1 starts, F4 pushback (grey while the parking brake is released).
  vt::GroundHold[0] = 0;
  vt::PageParkingBrake = 0;
  vt::AirlineConfig.STRICTMODE = 0;
  Draw(vt::kPageLoadComplete);

  ExpectCells({{5, 9, vt::kColourGreen, "CLEARED FOR DEPARTURE"},
               {9, 2, vt::kColourWhite, "Press F1 to Start Flight 181 to KCOS"},
               {11, 1, vt::kColourBlue, "F1=Start"},
               {11, 11, vt::kColourGrey, "F4=Pushback"}});
  EXPECT_EQ(Keys(), "F1 F4 F9");
}

// Information, Interface Data and Test FS Signals lead to each other with F1/F2 as on the VCDU, and
// F3 of the signals page toggles the navigation lights.
TEST_F(VcomOpenPages, TheInFlightPagesLeadToEachOtherWithTheirFunctionKeys) {
  vt::FlightMarks.MaxGMark = 12500;
  Draw(vt::kPageInformation);
  ExpectCells({{0, 15, vt::kColourWhite, "Information"},
               {6, 20, vt::kColourGreen, "MAX G  :"},
               {6, 29, vt::kColourGreen, "1.2500"},
               {11, 3, vt::kColourBlue, "F1=Manifest F2=Interface F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9 RST");
  Press(2);
  ASSERT_EQ(vt::CurrentPage, vt::kPageSystemsData);
  ExpectCells({{0, 14, vt::kColourWhite, "Interface Data"}, {2, 1, vt::kColourGreen, "BELTS"}, {2, 22, vt::kColourGreen, "BRK TMP"}});
  Press(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageSignalTest);
  vt::SimulatorKind.Generation = 10;
  vcomtest::Vars["(A:LIGHT NAV,bool)"] = 1;
  Draw(vt::kPageSignalTest);
  ExpectCells({{4, 4, vt::kColourGreen, "F3=NAV LIGHTS ......"}, {4, 25, vt::kColourGreen, "On"},
               {5, 25, vt::kColourGreen, "Off"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 F9 RST");
  vt::SimulatorKind.Generation = 9;
  Draw(vt::kPageSignalTest);
  EXPECT_EQ(Keys(), "F3 F4 F5 F6 F7 F9 RST");
  ExpectCells({{2, 4, vt::kColourGrey, "F1=NO SMOKING ......"}});
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSystemsData);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageInformation);
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageManifestReview);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageInformation);
}

// The exercise's text before F1, its running prompt after; F9 cancels it.
TEST_F(VcomOpenPages, InstructionsArmAndCancelTheExercise) {
  vt::InFlightPages.Exercise = vt::kExerciseStallRecovery;
  Draw(vt::kPageCheckInstructions);
  ExpectCells({{2, 10, vt::kColourWhite, "Stall Recovery Check"},
               {4, 1, vt::kColourGreen, "This test requires that you enter a "},
               {11, 7, vt::kColourBlue, "F1=Start Test  F9=End Test"}});
  EXPECT_EQ(Keys(), "F1 F9");
  Press(1);
  EXPECT_EQ(vt::CheckRideState.StallArmed, 1);
  ExpectCells({{9, 8, vt::kColourWhite, "Execute Stall When Ready"}, {11, 13, vt::kColourBlue, "F9=Cancel test"}});
  EXPECT_EQ(Keys(), "F9");
  Press(9);
  EXPECT_EQ(vt::CheckRideState.StallArmed, 0);
  EXPECT_EQ(vt::CurrentPage, 51);
}

// Refueling's F9 cancels the flight on page 28, as <CANCEL FLT does.
TEST_F(VcomOpenPages, RefuelingOffersProceedOrCancel) {
  Draw(vt::kPageRefuelling);
  ExpectCells({{0, 16, vt::kColourWhite, "Refueling"},
               {6, 3, vt::kColourWhite, "Refuel now, press F1 when complete"},
               {11, 5, vt::kColourBlue, "F1=Proceed    F9=Cancel Flight"}});
  EXPECT_EQ(Keys(), "F1 F9");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 28);
}

}  // namespace
