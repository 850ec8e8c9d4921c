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
#include "Monitor/FlightStages.h"
#include "Monitor/Touchdown.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "Weather/FuelEstimate.h"
#include "Selection/FlightSelection.h"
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
    vt::ResetAirportState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::GroundSpeed = 0;
    vt::PushbackActive = 0;
    vt::SelectionPages.FerryMark = 0;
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
  static void Press(std::initializer_list<int> keys) {
    for (int k : keys) Press(k);
  }
  static void Airports() {
    vt::ResetAirportState();
    const char* icaos[] = {"KDEN", "KCOS", "KPUB"};
    for (int i = 0; i < 3; ++i) vt::scpy(vt::AirportTable.Icao[i], sizeof vt::AirportTable.Icao[i], icaos[i]);
    vt::AirportTable.Count = 3;
  }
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

// Aircraft Characteristics: no header, the type centred on row 0, labels on the left and the fuel
// block on the right, values in white; F9 is its only key and returns to the preflight menu.
TEST_F(VcomOpenPages, AircraftCharacteristicsShowsTheAircraftRecord) {
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  vt::scpy(a.TYPE, sizeof a.TYPE, "B190");
  a.VOLUMECLASS = 1;
  a.PAXSEATS = 19;
  a.ATTENDANTS = 0;
  a.MINRUNWAY = 3800;
  a.PRESSURIZED = 1;
  a.GRASSTAXI = 0;
  a.RELIABILITY = 95;
  a.SEATBELTSWITCH = 2;
  a.FUELTYPE = 67;
  a.CruiseBurn = 10;
  Draw(vt::kPageAircraftInfo);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageAircraftInfo);
  ExpectCells({{0, 5, vt::kColourWhite, "B190 Aircraft Characteristics"},
               {2, 1, vt::kColourGreen, "Volume Class.."},
               {2, 16, vt::kColourWhite, "Small"},
               {3, 16, vt::kColourWhite, "19"},
               {4, 16, vt::kColourWhite, "0"},
               {5, 16, vt::kColourWhite, "3800"},
               {7, 1, vt::kColourGreen, "Pressurized?.."},
               {7, 16, vt::kColourWhite, "Yes"},
               {8, 16, vt::kColourWhite, "No"},
               {9, 16, vt::kColourWhite, "9.5"},
               {10, 1, vt::kColourGreen, "Belt Switch?.."},
               {10, 16, vt::kColourWhite, "FS9"},
               {3, 29, vt::kColourGreen, "Fuel"},
               {4, 23, vt::kColourGreen, "-----------------"},
               {5, 23, vt::kColourGreen, "Type......"},
               {5, 33, vt::kColourWhite, "JET-A"},
               {8, 23, vt::kColourGreen, "Flow PPH.."},
               {8, 33, vt::kColourWhite, "600PPH"},
               {11, 26, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F9");
  // Codes outside the aircraft's tables read as not available.
  a.VOLUMECLASS = 9;
  a.FUELTYPE = 1;
  Draw(vt::kPageAircraftInfo);
  ExpectCells({{2, 16, vt::kColourWhite, "N/A"}, {5, 33, vt::kColourWhite, "N/A"}});
  vt::OfflineMode = 0;
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPagePreflightMenu);
}

// Revise Flight: the leg's rows, the flight-type prompt with its key left off, and F1..F4 as
// PROCEED>, <ALTERNATE, <BLOCK TIME and NEW DEST> of the VCDU.
TEST_F(VcomOpenPages, ReviseFlightLeadsToTheRevisionsWithItsFunctionKeys) {
  Airports();
  vt::SelectionPages.ReturnPage = 13;
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  vt::PlannedFlight.BlockMinutes = 75;
  vt::LegPlan.Distance = 400;
  vt::AircraftConfig.MaxRange = 300;
  vt::AircraftConfig.FUELCAPACITY = 2000;
  vt::CurrentFlight.Fuel = 2500;
  vt::FlightType = 2;
  vt::AircraftConfig.CONFIG = 0;
  vt::AirlineConfig.SPECIALIZATION = 0;
  Draw(vt::kPageReviseFlight);
  EXPECT_STREQ(vt::SavedFlightRecord.DST, "KCOS");  // the leg as accepted is kept for an abandon
  ExpectCells({{0, 14, vt::kColourWhite, "Revise Flight"},
               {2, 1, vt::kColourGreen, "Flight: 181"},
               {3, 1, vt::kColourGreen, "From  : KDEN"},
               {4, 1, vt::kColourGreen, "To    : KCOS (ALT: KPUB)"},
               {6, 1, vt::kColourGreen, "Block :  1:15"},
               {10, 1, vt::kColourBlue, "F1=Proceed    F3=Block Time"},
               {11, 1, vt::kColourBlue, "F2=Alternate  F4=Request  F9=Return"}});
  // The prompt stands whole within the 40 columns, clear of row 10's prompts.
  ExpectCells({{9, 24, vt::kColourBlue, "F5=Passenger Flt"}});
  EXPECT_EQ(At(10, 27), nullptr);
  EXPECT_EQ(At(5, 1)->Colour, vt::kColourWhite);  // beyond the aircraft's range
  EXPECT_EQ(At(7, 1)->Colour, vt::kColourRed);    // more fuel than the tanks hold
  EXPECT_EQ(std::string(At(8, 1)->Text).rfind("Flags : ", 0), 0u);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9 RST");
  // A passenger flight offers cargo; an airline that flies one kind offers nothing.
  vt::FlightType = 1;
  Draw(vt::kPageReviseFlight);
  ExpectCells({{9, 24, vt::kColourBlue, "F5=Cargo Flight"}});
  vt::AirlineConfig.SPECIALIZATION = 1;
  Draw(vt::kPageReviseFlight);
  EXPECT_EQ(Row(9), "");
  vt::AirlineConfig.SPECIALIZATION = 0;

  struct {
    int key;
    int page;
    const char* title;
  } const cases[] = {{3, vt::kPageBlockRevision, nullptr},
                     {2, vt::kPageAirportEntry, "New Alternate"},
                     {4, vt::kPageAirportEntry, "New Destination"},
                     {1, 13, nullptr}};
  for (const auto& c : cases) {
    Draw(vt::kPageReviseFlight);
    Press(c.key);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.key;
    if (c.title) {
      EXPECT_NE(Row(0).find(c.title), std::string::npos) << c.key << " " << Row(0);
    }
  }
}

// The airport entry types its code with the function keys: a group's key steps the character at
// the position through the group, F9 steps on, F8 steps back.
TEST_F(VcomOpenPages, TheAirportEntryTypesWithTheFunctionKeys) {
  struct {
    std::initializer_list<int> keys;
    const char* typed;
    const char* caret;
    const char* f8;
    const char* f9;
  } const cases[] = {
      {{}, "____", "^   ", "F8=Cancel", "F9=Next"},
      {{4}, "S___", "^   ", "F8=Cancel", "F9=Next"},
      {{4, 4, 4}, "U___", "^   ", "F8=Cancel", "F9=Next"},
      {{1, 1, 1, 1, 1, 1, 1, 1}, "B___", "^   ", "F8=Cancel", "F9=Next"},  // the group wraps
      {{2, 1}, "A___", "^   ", "F8=Cancel", "F9=Next"},                  // another group starts over
      {{5, 5, 5}, "____", "^   ", "F8=Cancel", "F9=Next"},               // the blank shows as _
      {{2, 9, 6, 9}, "G0__", "  ^ ", "F8=Backspace", "F9=Next"},
      {{2, 9, 6, 9, 7, 9}, "G06_", "   ^", "F8=Backspace", "F9=Done!"},
      {{2, 9, 6, 9, 8}, "G___", " ^  ", "F8=Backspace", "F9=Next"},
  };
  for (const auto& c : cases) {
    vt::VcomAirportEntry = vt::VcomAirportEntryRec{};
    vt::SelectionPages.SelectMode = vt::kEntryLocation;
    Draw(vt::kPageAirportEntry);
    Press(c.keys);
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
    ExpectCells({{0, 14, vt::kColourWhite, "Select Airport"},
                 {2, 18, vt::kColourWhite, c.typed},
                 {3, 18, vt::kColourRed, c.caret},
                 {5, 11, vt::kColourWhite, "Enter Airport ICAO"},
                 {6, 5, vt::kColourWhite, "Using the Function Keys Below"},
                 {9, 2, vt::kColourBlue, "F1=ABCDEF"},
                 {10, 14, vt::kColourBlue, "F5=YZ +-*"},
                 {9, 26, vt::kColourBlue, "F7=6789/="},
                 {10, 26, vt::kColourBlue, c.f8},
                 {11, 26, vt::kColourBlue, c.f9}});
    EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 F8 F9");
  }
}

// F9 at the fourth position hands the typed code to the airport case: an unknown one is refused
// with its status on row 7, a known one becomes the alternate; F8 at the first position cancels.
TEST_F(VcomOpenPages, TheTypedAirportIsTakenOrRefused) {
  Airports();
  vt::SelectionPages.ReturnPage = 13;
  Draw(vt::kPageReviseFlight);
  Press(2);
  ASSERT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  // K = F2 x5, X = F4 x6.
  const std::initializer_list<int> kxxx = {2, 2, 2, 2, 2, 9, 4, 4, 4, 4, 4, 4, 9, 4, 4, 4, 4, 4, 4, 9,
                                           4, 4, 4, 4, 4, 4, 9};
  Press(kxxx);
  EXPECT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  ExpectCells({{7, 13, vt::kColourRed, "KXXX NOT FOUND"}, {2, 18, vt::kColourWhite, "____"}});
  EXPECT_STREQ(vt::CurrentFlight.Alt, "");
  // K P U B: P = F3 x4, U = F4 x3, B = F1 x2.
  Press({2, 2, 2, 2, 2, 9, 3, 3, 3, 3, 9, 4, 4, 4, 9, 1, 1, 9});
  EXPECT_EQ(vt::CurrentPage, vt::kPageReviseFlight);
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KPUB");
  ExpectCells({{4, 1, vt::kColourGreen, "To    : KCOS (ALT: KPUB)"}});
  // A three-letter code leaves the fourth position blank.
  Press(2);
  Press({2, 2, 2, 2, 2, 9, 3, 3, 3, 3, 9, 4, 4, 4, 9, 9});
  EXPECT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  ExpectCells({{7, 13, vt::kColourRed, "KPU NOT FOUND"}});
  // Cancel: back to the revision, nothing changed.
  Press(8);
  EXPECT_EQ(vt::CurrentPage, vt::kPageReviseFlight);
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KPUB");
}

// Load Complete moves on to the flight by itself once the departure is under way: after the
// ground service's pushback, when the aircraft moves on its own, or at once in ferry mode.
TEST_F(VcomOpenPages, LoadCompleteTransitsOnceTheDepartureIsUnderWay) {
  struct {
    const char* name;
    int ferry;
    int gsxDeparture;
    double groundSpeed;
    int pushback;
    bool transits;
  } const cases[] = {
      {"standing", 0, 0, 0.0, 0, false},
      {"creeping at 1 knot", 0, 0, 1.0, 0, false},
      {"moving", 0, 0, 1.5, 0, true},
      {"pushed by the ground service", 0, 5, 3.0, 0, false},
      {"pushed by the product's pushback", 0, 0, 3.0, 1, false},
      {"the ground service's pushback completed", 0, 6, 0.0, 0, true},
      {"ferry mode", 1, 0, 0.0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vt::ResetMonitorState();
    vt::FlightStage = 2;
    vt::MonitorStage = 2;
    vt::SelectionPages.FerryMark = c.ferry;
    vt::AircraftSignals.GsxDeparture = c.gsxDeparture;
    vt::GroundSpeed = c.groundSpeed;
    vt::PushbackActive = c.pushback;
    Draw(vt::kPageLoadComplete);
    EXPECT_EQ(vt::CurrentPage, c.transits ? vt::kPageFlightMenu : vt::kPageLoadComplete);
    EXPECT_EQ(vt::FlightStage, c.transits ? 3 : 2);
  }
}

}  // namespace
