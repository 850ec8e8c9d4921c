// The ground-service pages: page 56's distance entry, steps and angle cycle, its set-up rows and
// keys and its view of the add-on's pushback; page 61's place line and the space's availability;
// page 70's views (options, prep, status) and its PROCEED steps and return page; page 22's
// pushback prompt; page 23's de-icing hint; page 74's text.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "Device/FlightPages.h"
#include "Device/GroundServicePages.h"
#include "Device/PageCases.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Pushback.h"
#include "Monitor/MonitorState.h"
#include "Monitor/WeatherHolds.h"
#include "Weather/IcingAdvisories.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/SimState.h"
#include "Weather/MetarReport.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

// Puts the aircraft, the add-on and the airport tables into a known state through globals, then
// draws a ground-service page or sends it a code, and reads back rows, colours and bound keys.
// Draw goes through SetPage and the real drawing, which can itself change state or move to another
// page. Code hands a number straight to the page's handler without looking at the key table, so it
// works for a key the last draw left dead. Pushback, de-icing and page state are reset before each
// test; tests that fill other records mostly clear them at their own end.
class GroundServicePagesTest : public DeviceTest {
 protected:
  // The base set-up runs first, so the resets and the on-ground flag are laid over its state.
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetPushbackState();
    vt::ResetDeicingState();
    vt::ResetGroundPagesState();
    vt::OnGround = 1;
  }
  static void Draw(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  static void Code(int page, int code) {
    vt::CurrentPage = page;
    vt::ProcessPageCode(page, code);
  }
};

TEST_F(GroundServicePagesTest, TheTypedDistanceIsAWholeNumberBelow1000) {
  // Metres are converted to feet and truncated: 999 / 0.3048 = 3277.6 gives 3277. A refused entry
  // leaves the 30 feet of a fresh record. Zero is accepted, but an empty entry, a sign or a
  // trailing letter is not.
  struct Case {
    const char* typed;
    int metres, taken, feet;
  } cases[] = {{"999", 1, 1, 3277}, {"999", 0, 1, 999}, {"1000", 1, 0, 30}, {"-5", 0, 0, 30},
               {"12a", 0, 0, 30},   {"0", 0, 1, 0},     {"", 0, 0, 30}};
  for (const Case& c : cases) {
    // A fresh record for each case, so that 30 afterwards proves the entry was refused and is not
    // left from the case before.
    vt::PushSettings = vt::PushSettingsRec{};
    vt::PushSettings.metres = c.metres;
    vt::ScratchpadMessages.Count = 0;
    EXPECT_EQ(vt::TakePushDistance(c.typed), c.taken) << c.typed;
    EXPECT_EQ(vt::PushSettings.distanceFeet, c.feet) << c.typed;
  }
  // The message for a value over the limit is checked on its own, with the count cleared first so
  // that it must be the first one posted.
  vt::PushSettings = vt::PushSettingsRec{};
  vt::ScratchpadMessages.Count = 0;
  vt::TakePushDistance("1000");
  ASSERT_EQ(vt::ScratchpadMessages.Count, 1);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[0], "MAX IS 999");
  // Through the key: the typed entry is taken and the scratchpad emptied.
  OnPage(vt::kPagePushback, 2);
  Type("45");
  Code(vt::kPagePushback, 31);
  EXPECT_EQ(vt::PushSettings.distanceFeet, 45);
  EXPECT_EQ(vt::Scratchpad.Text[0], 0);
}

TEST_F(GroundServicePagesTest, StepsStopAtZeroAndTheAngleCycles) {
  OnPage(vt::kPagePushback, 2);
  // Codes 1 and 2 add 10 and 1, codes 3 and 4 take them off. A step that would go below zero ends
  // at zero: 5 less 10 gives 0, not -5.
  struct Case {
    int distance, code, result;
  } cases[] = {{5, 3, 0}, {0, 4, 0}, {0, 3, 0}, {30, 1, 40}, {30, 2, 31}, {30, 3, 20}, {30, 4, 29}};
  for (const Case& c : cases) {
    vt::PushSettings.distanceFeet = c.distance;
    Code(vt::kPagePushback, c.code);
    EXPECT_EQ(vt::PushSettings.distanceFeet, c.result) << c.distance << " " << c.code;
  }
  std::vector<int> angles;
  vt::PushSettings.angle = 0;
  // Code 33 goes from 0 to 90, to 45 and back to 0, so three presses cover the whole cycle.
  for (int i = 0; i < 3; ++i) {
    Code(vt::kPagePushback, 33);
    angles.push_back(vt::PushSettings.angle);
  }
  EXPECT_EQ(angles, (std::vector<int>{90, 45, 0}));
  vt::PushSettings.angle = 30;  // set elsewhere: stays
  Code(vt::kPagePushback, 5);
  EXPECT_EQ(vt::PushSettings.angle, 30);
  Code(vt::kPagePushback, 32);
  EXPECT_EQ(vt::PushSettings.direction, 1);
  // START> starts the monitor's push; STOP> then only sets the stop flag.
  Code(vt::kPagePushback, 8);
  EXPECT_EQ(vt::PushbackState, 1);
  // Code 8 serves both START> and STOP>, and PushbackState decides which it is. The second press
  // leaves the state at 1 and raises the flag.
  Code(vt::kPagePushback, 8);
  EXPECT_EQ(vt::PushbackState, 1);
  EXPECT_EQ(vt::PushSettings.stop, 1);
}

TEST_F(GroundServicePagesTest, TheSetUpViewShowsTheSettingsAndBindsItsKeys) {
  // The setting is held in feet whatever the display unit: 100 feet is 30.48 metres, shown as 30.
  vt::PushSettings.distanceFeet = 100;
  vt::PushSettings.metres = 1;
  vt::PushSettings.angle = 90;
  vt::PushSettings.direction = 1;
  OnPage(vt::kPagePushback, 2);
  Draw(vt::kPagePushback);
  ASSERT_NE(Entry(4, vt::kAlignLeft), nullptr);
  EXPECT_STREQ(Entry(4, vt::kAlignLeft)->Text, "30");  // metres, truncated
  EXPECT_STREQ(Entry(4, vt::kAlignRight)->Text, "Meters");
  EXPECT_STREQ(Entry(6, vt::kAlignLeft)->Text, "Tail Right");
  EXPECT_STREQ(Entry(8, vt::kAlignLeft)->Text, "90");
  EXPECT_NE(Find("START>"), nullptr);
  EXPECT_NE(Find("<RETURN"), nullptr);
  // In key order L1 to L6, then R1 to R6. R5 carries the de-icing code only when de-icing is
  // offered, so the expectation asks the same function instead of assuming an answer.
  const int expected[12] = {0, 31, 32, 33, 0, 9, 0, 34, 0, 0, vt::DeicingOffered() ? 35 : 0, 8};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vt::PageKeyCodes.Lsk[i], expected[i]) << i;
  // The own tug pushing: the sequence view, no RETURN.
  vt::PushbackState = 3;
  // The pushed distance is truncated too, so 12.7 must read 12 and not 13.
  vt::PushbackWork.pushedMetres = 12.7;
  Draw(vt::kPagePushback);
  EXPECT_NE(Find("PUSHBACK SEQUENCE"), nullptr);
  EXPECT_NE(Find("  In Progress "), nullptr);
  EXPECT_NE(Find("Distance 12"), nullptr);
  EXPECT_EQ(Find("<RETURN"), nullptr);
  EXPECT_NE(Find("STOP>"), nullptr);
}

TEST_F(GroundServicePagesTest, ProceedTwiceFromIdleStartsTheProcedureAndStopReturns) {
  // Three different return pages, to show that STOP goes back to the page stored in
  // DeiceReturnPage and not to a fixed one.
  for (int from : {63, 22, 56}) {
    vt::ResetDeicingState();
    vt::DeiceReturnPage = from;
    OnPage(vt::kPageDeicing, 2);
    Code(vt::kPageDeicing, 1);
    EXPECT_EQ(vt::DeiceState, 1) << from;
    // The countdown is checked as a range, 90 to 162 with both ends allowed, not as one value.
    EXPECT_GE(vt::Deicing.countdown, 90);
    EXPECT_LE(vt::Deicing.countdown, 162);
    Code(vt::kPageDeicing, 1);
    EXPECT_EQ(vt::DeiceState, 2) << from;
    // Code 9 while the procedure is in state 2 both ends it, back to state 0, and leaves the page.
    Code(vt::kPageDeicing, 9);
    EXPECT_EQ(vt::DeiceState, 0);
    EXPECT_EQ(vt::CurrentPage, from);
  }
}

TEST_F(GroundServicePagesTest, TheAntiIceFluidStepsSkipTypeI) {
  // Without a DeIce.cfg line of the airport: Type III and the alcohol mix only.
  EXPECT_EQ(vt::NextAntiIceFluid(0), 3);
  EXPECT_EQ(vt::NextAntiIceFluid(3), 5);
  EXPECT_EQ(vt::NextAntiIceFluid(5), 0);
  vt::DeiceConfig.fluid[1] = vt::DeiceConfig.fluid[2] = vt::DeiceConfig.fluid[4] = 1;
  EXPECT_EQ(vt::NextAntiIceFluid(0), 2);
  EXPECT_EQ(vt::NextAntiIceFluid(2), 4);
  EXPECT_EQ(vt::NextAntiIceFluid(4), 0);
}

TEST_F(GroundServicePagesTest, LoadCompleteOffersThePushbackGreyWhileTheBrakeIsOff) {
  vt::FlightStage = 2;
  vt::ReadinessBypass = 2;  // the departure check is skipped: cleared
  OnPage(vt::kPageLoadComplete, 2);
  // The brake is off in the second round, so the loop ends with the prompt grey; the code sent
  // after it shows that the page still opens from there.
  for (int brake : {1, 0}) {
    // The interface gives 1 for a released brake, not 0, so a plain test for non-zero would take
    // both values as set.
    vt::AircraftSignals.PBRAKE = brake ? 2 : 1;  // the interface's brake: 2 set
    Draw(vt::kPageLoadComplete);
    const vt::ScreenText* prompt = Find("PUSHBACK>");
    ASSERT_NE(Find("CLEARED FOR DEPARTURE"), nullptr);
    ASSERT_NE(prompt, nullptr) << brake;
    EXPECT_EQ(prompt->Colour, brake ? vt::kColourGreen : vt::kColourGrey);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[9], 4) << brake;  // live either way
  }
  Code(vt::kPageLoadComplete, 4);
  EXPECT_EQ(vt::CurrentPage, vt::kPagePushback);
}

TEST_F(GroundServicePagesTest, TheInspectionPageByPhaseAndGroundingLevel) {
  std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
  // The phase picks rows 3 and 4, the time of day the wording "today" or "tonight" inside them,
  // and the level the length of the grounding in row 8. Row 12 speaks of hours up to level 2 and
  // of days above it.
  struct Case {
    int phase, level, tod;
    const char* row3;
    const char* row4;
    const char* row8;
  } cases[] = {
      {1, 1, 1, "as today's flight has proven. You", "did well in managing everything!", "flightworthy - it needs an hour or so"},
      {2, 4, 3, "and your actions tonight where not", "expected of someone in your rank!", "flightworthy - it needs several days"},
      {3, 5, 1, "flight phase for Captains to manage", "and today you did so very poorly!", "flightworthy - it needs several weeks"},
      {4, 2, 3, "avoided, but with the airmanship you", "showed tonight, it's possible!", "flightworthy - it needs several hours"},
  };
  for (const Case& c : cases) {
    vt::FailurePlan.InspectionPhase = c.phase;
    vt::FailurePlan.InspectionLevel = c.level;
    vt::FlightSensors.timeOfDay = c.tod;
    OnPage(74, 5);
    Draw(74);
    ASSERT_NE(Entry(3, vt::kAlignLeft), nullptr);
    // The screen keeps the first 35 characters of a row.
    EXPECT_EQ(Entry(3, vt::kAlignLeft)->Text, std::string(c.row3).substr(0, 35)) << c.phase;
    EXPECT_EQ(Entry(4, vt::kAlignLeft)->Text, std::string(c.row4).substr(0, 35)) << c.phase;
    EXPECT_EQ(Entry(8, vt::kAlignLeft)->Text, std::string(c.row8).substr(0, 35)) << c.phase;
    EXPECT_STREQ(Entry(12, vt::kAlignLeft)->Text, c.level <= 2 ? "hours of briefings and paperwork!"
                                                               : "days of briefings and paperwork!");
    EXPECT_STREQ(Entry(13, vt::kAlignRight)->Text, "-Ridgeline Flight Ops");
    // No line key is bound on this page, not even one to return.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(vt::PageKeyCodes.Lsk[k], 0);
  }
}

TEST_F(GroundServicePagesTest, TheAddonViewFollowsItsDepartureState) {
  vt::GroundService.State = 1;
  std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  // Departure states 4, 5 and 6 have their own words, and another value is shown with its number,
  // as 7 is. <RETURN goes while the push is in progress or completed, and its key L6 goes with it.
  struct Case {
    int departure;
    const char* status;
    bool returns;
  } cases[] = {{4, "Requested", true}, {5, "In Progress", false}, {6, "Completed", false}, {7, "Other (7)", true}};
  for (const Case& c : cases) {
    vt::AircraftSignals.GsxDeparture = c.departure;
    // Together with the add-on's state of 1, this makes the page show the add-on's push instead of
    // the set-up view.
    vt::PushbackState = 2;
    OnPage(vt::kPagePushback, 2);
    Draw(vt::kPagePushback);
    ASSERT_NE(Entry(6, vt::kAlignCentre), nullptr) << c.departure;
    EXPECT_STREQ(Entry(6, vt::kAlignCentre)->Text, "PUSHBACK BY GSX");
    EXPECT_STREQ(Entry(7, vt::kAlignCentre)->Text, c.status);
    EXPECT_EQ(Find("<RETURN") != nullptr, c.returns) << c.departure;
    // The add-on pushes: neither START> nor STOP>.
    EXPECT_EQ(Find("START>"), nullptr);
    EXPECT_EQ(Find("STOP>"), nullptr);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 0);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[5], c.returns ? 9 : 0);
  }
  // Requested while idle: the page takes the request into state 1; its de-icing first takes page 70.
  vt::PushbackState = 0;
  vt::AircraftSignals.GsxDeparture = 4;
  Draw(vt::kPagePushback);
  EXPECT_EQ(vt::PushbackState, 1);
  // With de-icing requested as well, the same draw switches to page 70 and stores this page as the
  // one to return to.
  vt::AircraftSignals.GsxDeicing = 4;
  Draw(vt::kPagePushback);
  EXPECT_EQ(vt::CurrentPage, vt::kPageDeicing);
  EXPECT_EQ(vt::DeiceReturnPage, vt::kPagePushback);
  EXPECT_TRUE(ts::LogHas("GSX Trigger: #70 forced from #56"));
  // The add-on's signals and state are not among the resets in SetUp, so they are cleared here.
  vt::AircraftSignals = vt::AircraftSignalsRec{};
  vt::GroundService = vt::GroundServiceRec{};
}

TEST_F(GroundServicePagesTest, TheParkingPageGivesBearingAndDistanceOnlyBetweenTwiceTheRadiusAnd2000Metres) {
  vt::AirlineConfig.ASSIGNGATES = 1;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KDEN");
  vt::CurrentFlight.GateIndex = -1;
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  std::snprintf(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KDEN");
  // Last is the index of the last entry, not a count: 0 means one space, entry 0.
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0].Lat = 39.85;
  vt::ParkingSpotTable.Entry[0].Lon = -104.67;
  // With a radius of 40 the lower limit is 80 metres, so 79 shows no distance. At the top, 1990
  // still shows one and 2000.5 does not.
  vt::ParkingSpotTable.Entry[0].Radius = 40;
  // The object table has to be marked complete; otherwise the page reports that the information is
  // not available, as the next test shows.
  vt::AiObjectTable.Complete = 1;
  struct Case {
    double metresNorth;
    bool shown;
  } cases[] = {{50.0, false}, {79.0, false}, {500.0, true}, {1990.0, true}, {2000.5, false}, {3000.0, false}};
  for (const Case& c : cases) {
    // One minute of latitude is taken as 1852 metres, so 500 metres is about 0.0045 degrees. The
    // aircraft is put south of the space on the same longitude, which makes the bearing 0.
    vt::SimStateRecord.PlaneLatitude = 39.85 - c.metresNorth / (1852.0 * 60.0);
    vt::SimStateRecord.PlaneLongitude = -104.67;
    OnPage(vt::kPageParking, 5);
    Draw(vt::kPageParking);
    const vt::ScreenText* row = Entry(6, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << c.metresNorth;
    const std::string text = row->Text;
    EXPECT_EQ(text.rfind("KDEN ", 0), 0u) << text;
    const size_t slash = text.find('/');
    EXPECT_EQ(slash != std::string::npos, c.shown) << text;
    if (c.shown) {
      // Due north of the aircraft: bearing 0, the distance in whole metres.
      EXPECT_EQ(text.find(" (0/"), slash - 3) << text;
      // atoi stops at the "M" after the figure. The tolerance allows for the distance being given
      // in whole metres.
      EXPECT_NEAR(std::atoi(text.c_str() + slash + 1), c.metresNorth, 1.5) << text;
      EXPECT_EQ(text.substr(text.size() - 2), "M)");
    }
  }
  vt::SimStateRecord = vt::SimStateBlock{};
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  vt::AiObjectTable = vt::AiObjectTableRec{};
}

TEST_F(GroundServicePagesTest, TheParkingPageSaysWhetherTheSpaceCanBeUsed) {
  vt::AirlineConfig.ASSIGNGATES = 1;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KDEN");
  // Index 0 is the one space filled below, so the page has an assigned place to judge.
  vt::CurrentFlight.GateIndex = 0;
  // The aircraft's own identifier differs from the N1AI of the table row below, so that row stands
  // for another aeroplane.
  std::snprintf(vt::SimStateRecord.AtcId, sizeof vt::SimStateRecord.AtcId, "N738VT");
  // Each case after the first changes one thing against a usable space of radius 60. An incomplete
  // object table gives no verdict at all, and only an occupied space brings <ZAP and its code 3 on
  // L5.
  struct Case {
    int complete, radius, fuel, aeroplane;
    const char* text;
    bool zap;
  } cases[] = {
      {0, 60, 0, 0, "Information not available.", false}, {1, 5, 0, 0, "That space is too small", false},
      {1, 60, 1, 0, "That space is too close to fuel", false}, {1, 60, 0, 1, "That space is occupied", true},
      {1, 60, 0, 0, "That space is available", false},
  };
  for (const Case& c : cases) {
    vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
    std::snprintf(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KDEN");
    vt::ParkingSpotTable.Last = 0;
    vt::ParkingSpotTable.Entry[0].Lat = 39.85;
    vt::ParkingSpotTable.Entry[0].Lon = -104.67;
    vt::ParkingSpotTable.Entry[0].Radius = c.radius;
    vt::FuelSpotTable = vt::FuelSpotTableRec{};
    // The coordinates are filled in every case; the count alone decides whether the fuel spot
    // exists. It lies exactly on the space, as the aeroplane does.
    vt::FuelSpotTable.Count = c.fuel;
    vt::FuelSpotTable.Lat[0] = 39.85;
    vt::FuelSpotTable.Lon[0] = -104.67;
    vt::AiObjectTable = vt::AiObjectTableRec{};
    vt::AiObjectTable.Complete = c.complete;
    if (c.aeroplane) {
      vt::AiObjectTable.Count = 1;
      vt::AiObjectTable.Rows[0].Latitude = 39.85;
      vt::AiObjectTable.Rows[0].Longitude = -104.67;
      std::snprintf(vt::AiObjectTable.Rows[0].Category, sizeof vt::AiObjectTable.Rows[0].Category, "Airplane");
      std::snprintf(vt::AiObjectTable.Rows[0].AtcId, sizeof vt::AiObjectTable.Rows[0].AtcId, "N1AI");
    }
    OnPage(vt::kPageParking, 5);
    Draw(vt::kPageParking);
    ASSERT_NE(Entry(8, vt::kAlignCentre), nullptr) << c.text;
    EXPECT_STREQ(Entry(8, vt::kAlignCentre)->Text, c.text);
    EXPECT_STREQ(Entry(3, vt::kAlignCentre)->Text, "Parking location is assigned");
    EXPECT_EQ(Find("<ZAP") != nullptr, c.zap) << c.text;
    EXPECT_EQ(vt::PageKeyCodes.Lsk[4], c.zap ? 3 : 0) << c.text;
  }
  // Without gates required: anywhere.
  vt::AirlineConfig.ASSIGNGATES = 0;
  Draw(vt::kPageParking);
  EXPECT_NE(Find("Park anywhere on the airport."), nullptr);
  EXPECT_EQ(Find("REASSIGN>"), nullptr);
  vt::SimStateRecord = vt::SimStateBlock{};
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  vt::FuelSpotTable = vt::FuelSpotTableRec{};
  vt::AiObjectTable = vt::AiObjectTableRec{};
}

TEST_F(GroundServicePagesTest, TheDeicingOptionsViewShowsTheChosenFluids) {
  // Procedure 1 is the manual one and can proceed without a fluid; procedure 2 offers PROCEED>
  // once fluids are chosen. A null row8 means that the mixture row must be absent, which goes with
  // mixing being 0.
  struct Case {
    int procedure, deice, antiIce, mixing, mix;
    const char* row4;
    const char* row6;
    const char* row8;
    bool proceed;
  } cases[] = {
      {1, 0, 0, 0, 100, "<Manual Procedure", "<None", nullptr, true},
      {2, 0, 0, 0, 100, "<None", "<None", nullptr, false},
      {2, 4, 3, 1, 75, "<Deicing Fluid: Type IV", "<Anti-ice Fluid: Type III", "<Mixture: 75%", true},
      {2, 5, 5, 1, 50, "<Deicing Fluid: Alcohol Mix", "<Anti-ice Fluid: Alcohol Mix", "<Mixture: 50%", true},
  };
  for (const Case& c : cases) {
    // State 1 is the one a first PROCEED from idle leads to, set directly here so that the draw
    // shows the options.
    vt::DeiceState = 1;
    vt::Deicing.procedure = c.procedure;
    vt::Deicing.deiceFluid = c.deice;
    vt::Deicing.antiIceFluid = c.antiIce;
    vt::Deicing.fluidMix = c.mix;
    vt::DeiceConfig.mixing = c.mixing;
    OnPage(vt::kPageDeicing, 2);
    Draw(vt::kPageDeicing);
    ASSERT_NE(Find("Deicing Options"), nullptr) << c.row4;
    ASSERT_NE(Entry(4, vt::kAlignLeft), nullptr) << c.row4;
    EXPECT_STREQ(Entry(4, vt::kAlignLeft)->Text, c.row4);
    ASSERT_NE(Entry(6, vt::kAlignLeft), nullptr) << c.row4;
    EXPECT_STREQ(Entry(6, vt::kAlignLeft)->Text, c.row6);
    if (c.row8) {
      ASSERT_NE(Entry(8, vt::kAlignLeft), nullptr) << c.row4;
      EXPECT_STREQ(Entry(8, vt::kAlignLeft)->Text, c.row8);
    } else {
      EXPECT_EQ(Entry(8, vt::kAlignLeft), nullptr) << c.row4;
    }
    EXPECT_EQ(Find("PROCEED>") != nullptr, c.proceed) << c.row4;
    // The manual procedure's holdover by the icing class; none offered before a fluid is chosen.
    const vt::ScreenText* hot = Entry(10, vt::kAlignCentre);
    if (c.procedure == 1) {
      ASSERT_NE(hot, nullptr);
      char text[32];
      // The minutes come from the same function and icing class as the page uses, so this checks
      // the row's form and its inputs, not the holdover figures. Where a fluid has been chosen the
      // row is not checked.
      std::snprintf(text, sizeof text, "Projected HOT: 00:%02d", vt::ManualHoldoverMinutes(vt::AmbientIcingClass(), 0));
      EXPECT_STREQ(hot->Text, text);
    } else if (!c.proceed) {
      EXPECT_EQ(hot, nullptr);
    }
    // Key n stands beside row 2n: L2 procedure or fluid, L3 anti-ice, L4 mixture. L4 is bound only
    // when the mixture row is shown.
    const int keys[6] = {0, 2, 3, c.mixing ? 4 : 0, 0, 9};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(vt::PageKeyCodes.Lsk[k], keys[k]) << c.row4 << " L" << k + 1;
    EXPECT_EQ(vt::PageKeyCodes.Lsk[11], c.proceed ? 1 : 0);
  }
}

// The simulator's variables the pages read, answered from a table (0 for the others).
std::map<std::string, double>& PanelVars() {
  // Held behind a function because the callback below is a plain function pointer and cannot
  // capture a test's own table.
  static std::map<std::string, double> vars;
  return vars;
}
// The lookup needs the whole expression, unit included, to match letter for letter. One that is
// not in the table reads 0 and still reports success, so a changed spelling would look like a real
// zero.
int32_t PanelCalculator(const char* code, double* value, int32_t* integer, const char**) {
  auto it = PanelVars().find(code ? code : "");
  const double v = it == PanelVars().end() ? 0.0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

TEST_F(GroundServicePagesTest, TheDeicingPrepViewListsTheChecklistByWhatIsAsked) {
  vplat::PanelServices panels{};
  panels.executeCalculatorCode = PanelCalculator;
  // The import table keeps a pointer to a local of this test, so it has to be set back to null
  // before the test ends.
  ImportTable.panels.pointer = &panels;
  struct Case {
    int procedure, brake, flaps;
    // Red is asked for and not done, green is done, grey is not asked for. The manual procedure
    // does not ask for flaps, hence grey at 0 percent, while procedure 2 shows red at 0 and green
    // at 50.
    int colours[4];  // brake, exits, engines, flaps
  } cases[] = {
      {1, 1, 0, {vt::kColourRed, vt::kColourGreen, vt::kColourGreen, vt::kColourGrey}},
      {2, 2, 0, {vt::kColourGreen, vt::kColourGreen, vt::kColourGreen, vt::kColourRed}},
      {2, 2, 50, {vt::kColourGreen, vt::kColourGreen, vt::kColourGreen, vt::kColourGreen}},
  };
  for (const Case& c : cases) {
    vt::DeiceState = 5;
    // The warning stays on the brake even in the two cases where the brake is set, so a green
    // brake row shows that the colours follow the live signals and not the warning.
    vt::Deicing.warning = vt::kDeiceWarnBrake;
    vt::Deicing.procedure = c.procedure;
    vt::AircraftSignals.PBRAKE = c.brake;
    // The whole table is replaced each round; any other variable the page asks for reads 0, and
    // the exits and engines rows are expected green on that.
    PanelVars() = {{"(A:FLAPS HANDLE PERCENT,number)", c.flaps}};
    OnPage(vt::kPageDeicing, 2);
    Draw(vt::kPageDeicing);
    ASSERT_NE(Find("Deicing Prep"), nullptr);
    EXPECT_NE(Find("Deicing Checklist:"), nullptr);
    // The engines row is left null: its colour is checked but not its wording.
    const char* texts[4] = {"Parking Brake Set", "External Exit(s) Closed", nullptr, "Flaps Extended"};
    for (int i = 0; i < 4; ++i) {
      const vt::ScreenText* e = Entry(4 + i, vt::kAlignCentre);
      ASSERT_NE(e, nullptr) << i;
      if (texts[i]) {
        EXPECT_STREQ(e->Text, texts[i]);
      }
      EXPECT_EQ(e->Colour, c.colours[i]) << c.procedure << " row " << 4 + i;
    }
    EXPECT_NE(Find("<STOP DEICING"), nullptr);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[5], 9);
  }
  ImportTable.panels.pointer = nullptr;
  vt::AircraftSignals = vt::AircraftSignalsRec{};
}

TEST_F(GroundServicePagesTest, TheDeicingStatusViewGivesTheRecommendationOrTheStep) {
  // Idle with the ice hold: required, and PROCEED> offered.
  vt::GroundHold[1] = vt::kHoldIcing;
  OnPage(vt::kPageDeicing, 2);
  Draw(vt::kPageDeicing);
  ASSERT_NE(Find("Deicing Status"), nullptr);
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "Clear of Ice");
  EXPECT_STREQ(Entry(8, vt::kAlignCentre)->Text, "Recommendation:");
  EXPECT_STREQ(Entry(9, vt::kAlignCentre)->Text, "DEICING REQUIRED");
  EXPECT_EQ(Entry(9, vt::kAlignCentre)->Colour, vt::kColourRed);
  EXPECT_NE(Find("PROCEED>"), nullptr);
  EXPECT_NE(Find("<RETURN"), nullptr);
  // Idle on a warm day without a hold or ice: nothing recommended, no PROCEED>.
  vt::GroundHold[1] = 0;
  vplat::PanelServices panels{};
  panels.executeCalculatorCode = PanelCalculator;
  ImportTable.panels.pointer = &panels;
  PanelVars() = {{"(A:AMBIENT TEMPERATURE,celsius)", 25}};
  Draw(vt::kPageDeicing);
  EXPECT_STREQ(Entry(7, vt::kAlignCentre)->Text, "Melting Very Rapidly");
  EXPECT_STREQ(Entry(9, vt::kAlignCentre)->Text, "Deicing Not Required");
  EXPECT_STREQ(Entry(10, vt::kAlignCentre)->Text, "Anti-Ice Not Required");
  EXPECT_EQ(Find("PROCEED>"), nullptr);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 0);
  ImportTable.panels.pointer = nullptr;
  // The own procedure's steps, and the add-on's.
  struct Case {
    int state, procedure, fluid;
    const char* row9;
    const char* row10;
    bool stop;
  } cases[] = {
      {3, 2, 1, "Contact and Response", nullptr, true},
      {4, 1, 0, "Preparation", nullptr, true},
      {4, 2, 1, "Equipment Enroute", nullptr, true},
      {6, 2, 1, "Deicing Underway", "Type I 75% Fluid", true},
      {6, 1, 0, "Deicing Underway", "Removal in Process", true},
      {8, 2, 1, "Withdrawing equipment", nullptr, true},
      {11, 2, 1, "GSX Trucks Enroute", nullptr, false},
      {13, 2, 1, "GSX Procedure in Progress", nullptr, false},
  };
  // The short name is put in front of the add-on's status lines, as in "GSX Trucks Enroute".
  std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  for (const Case& c : cases) {
    vt::DeiceState = c.state;
    vt::Deicing.warning = 0;
    vt::Deicing.procedure = c.procedure;
    vt::Deicing.deiceFluid = c.fluid;
    // Row 10 is built from fluid and mix while de-icing is under way: fluid 1 at 75 gives "Type I
    // 75% Fluid". The manual procedure has no fluid to name and shows its own text.
    vt::Deicing.fluidMix = 75;
    Draw(vt::kPageDeicing);
    ASSERT_NE(Find("Deicing Status"), nullptr) << c.row9;
    EXPECT_STREQ(Entry(8, vt::kAlignCentre)->Text, "Status:");
    EXPECT_STREQ(Entry(9, vt::kAlignCentre)->Text, c.row9);
    if (c.row10) {
      EXPECT_STREQ(Entry(10, vt::kAlignCentre)->Text, c.row10);
    } else {
      EXPECT_EQ(Entry(10, vt::kAlignCentre), nullptr) << c.row9;
    }
    EXPECT_EQ(Find("<STOP") != nullptr, c.stop) << c.row9;
    EXPECT_EQ(vt::PageKeyCodes.Lsk[5], c.stop ? 9 : 0) << c.row9;
    EXPECT_EQ(Find("PROCEED>"), nullptr);
  }
  vt::GroundService = vt::GroundServiceRec{};
}

TEST_F(GroundServicePagesTest, TheFlightMenuGuidesToThePadAndOpensTheDeicingPageInsideItsRadius) {
  vt::OptionSettings.ENABLE_DESIGNATED_DEICING = 1;
  vt::GroundHold[1] = vt::kHoldIcing;
  vt::FlightStage = 3;
  std::snprintf(vt::FlightOutText, vt::kStageTextSize, "03-JUN-24 12:00Z");
  vt::DeicingFacilityTable = vt::DeicingFacilityTableRec{};
  vt::DeicingFacilityTable.Count = 1;
  vt::DeicingFacilityRec& pad = vt::DeicingFacilityTable.Entry[0];
  pad.Lat = 39.86;
  pad.Lon = -104.67;
  pad.Radius = 80;
  std::snprintf(pad.Name, sizeof pad.Name, "Pad East");
  // 1.1 km south of the pad: the hint.
  vt::FlightSensors.latitude = 39.85;
  vt::FlightSensors.longitude = -104.67;
  OnPage(vt::kPageFlightMenu, 3);
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
  ASSERT_NE(Entry(5, vt::kAlignCentre), nullptr);
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "Taxi to Deicing Facility");
  EXPECT_STREQ(Entry(6, vt::kAlignCentre)->Text, "Pad East");
  EXPECT_STREQ(Entry(7, vt::kAlignCentre)->Text, " (0.6/80M)");
  // A holdover running: no hint.
  vt::DeicingHoldoverTime = 20;
  vt::Deicing.holdoverStart = 0;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Find("Taxi to Deicing Facility"), nullptr);
  vt::DeicingHoldoverTime = -1;
  // Inside the pad's radius: the de-icing page, which returns to the Flight Menu.
  vt::FlightSensors.latitude = 39.8597;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(vt::CurrentPage, vt::kPageDeicing);
  EXPECT_EQ(vt::DeiceReturnPage, vt::kPageFlightMenu);
  EXPECT_NE(Find("Deicing Status"), nullptr);
  vt::DeicingFacilityTable = vt::DeicingFacilityTableRec{};
  vt::FlightOutText[0] = 0;
  vt::FlightSensors = vt::FlightSensorsRec{};
}

}  // namespace
