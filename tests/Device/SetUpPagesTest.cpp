// The set-up pages: the revision of an accepted flight (kept in slot 0 and taken back when
// abandoned), the airport entry that refuses an unknown code, the manifest's screens, the aircraft's
// two screens, a page reached with a screen outside its list, and page 22's weather hold with its
// release request.
#include <cstring>

#include "Cabin/Manifest.h"
#include "Device/FlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/SelectionPages.h"
#include "Device/SetUpPages.h"
#include "Device/PageCases.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/WeatherHolds.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class SetUpPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetLogbookOpsState();
    vt::ResetAirportState();
    vt::ResetWeatherHoldsState();
    Place(0, "KDEN", 39.8617, -104.6732);
    Place(1, "KCOS", 38.8058, -104.7008);
    Place(2, "KPUB", 38.2891, -104.4966);
    vt::AirportTable.Count = 3;
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::CurrentFlight.Payload = 12000;
    vt::CurrentFlight.Fuel = 6000;
    vt::CurrentFlight.Passengers = 60;
    vt::ManifestTable = vt::ManifestTableRec{};
  }
  void TearDown() override {
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::ResetWeatherHoldsState();
    vt::ResetAirportState();
    vt::ResetLogbookOpsState();
    DeviceTest::TearDown();
  }
  static void Place(int i, const char* icao, double lat, double lon) {
    vt::scpy(vt::AirportTable.Icao[i], sizeof vt::AirportTable.Icao[i], icao);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
  }
  static void Show(int page, int subPage = 0) {
    OnPage(page, 2);
    vt::SubPage = subPage;
    vt::DrawVcduPage();
  }
  static void Press(int code) { vt::ProcessAcarsKey(code); }
  static bool Shows(const char* text) {
    const vt::ScreenText* e = Find(text);
    return e && e->Colour != vt::kColourHidden;
  }
  static void Manifest(int lines) {
    vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
    leg.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
      vt::ManifestLine& l = leg.Line[i];
      l.Count = i + 1;
      std::snprintf(l.Category, sizeof l.Category, "%s", "Cargo");
      std::snprintf(l.Description, sizeof l.Description, "Item %02d", i + 1);
      l.Weight = 100 * (i + 1);
    }
  }
  // The header's screen counter ("2/3").
  static std::string Counter() {
    const vt::ScreenText* e = Entry(0, vt::kAlignRight);
    return e ? e->Text : "";
  }
};

// Revising an accepted flight keeps the leg in slot 0; a new destination must be a known airport;
// <RETURN abandons the revision and the leg as accepted comes back.
TEST_F(SetUpPagesTest, AnAbandonedRevisionRestoresTheLegAndAnUnknownAirportIsRefused) {
  vt::SelectionPages.ReturnPage = 13;
  vt::SelectionPages.SavedBlockMinutes = 45;
  vt::PlannedFlight.BlockMinutes = 45;
  Show(vt::kPageReviseFlight);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageReviseFlight);
  EXPECT_STREQ(vt::SavedFlightRecord.DST, "KCOS");
  EXPECT_TRUE(Shows("To    : KCOS"));

  Press(4);  // NEW DEST>
  ASSERT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  EXPECT_TRUE(Shows("New Destination"));
  Type("kxxx");
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  EXPECT_TRUE(Shows("KXXX NOT FOUND"));
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KCOS");
  Type("KPUB");
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageReviseFlight);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
  EXPECT_TRUE(Shows("To    : KPUB"));
  // The slot still holds the leg as accepted.
  EXPECT_STREQ(vt::SavedFlightRecord.DST, "KCOS");

  // A typed block time, then the revision abandoned.
  Type("1:10");
  Press(23);
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 70);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KCOS");
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 45);
  EXPECT_EQ(vt::SetUpPages.ReviseStored, 0);
}

// Codes outside the revision's table, and codes the table leaves without an action, do nothing.
TEST_F(SetUpPagesTest, TheRevisionActsOnlyOnTheCodesOfItsTable) {
  vt::SelectionPages.ReturnPage = 13;
  Show(vt::kPageReviseFlight);
  for (int code : {0, 6, 7, 20, 29, 97, 103, 150}) {
    vt::ProcessPageCode(vt::kPageReviseFlight, code);
    EXPECT_EQ(vt::CurrentPage, vt::kPageReviseFlight) << code;
    EXPECT_STREQ(vt::CurrentFlight.Dest, "KCOS") << code;
  }
  Press(2);  // <ALTERNATE
  EXPECT_EQ(vt::CurrentPage, vt::kPageAirportEntry);
  EXPECT_TRUE(Shows("New Alternate"));
  Type("KPUB");
  Press(1);
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KPUB");
  EXPECT_TRUE(Shows("To    : KCOS (ALT: KPUB)"));
  Press(1);  // PROCEED> keeps the revision
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KPUB");
}

// Twenty lines fill three screens of eight: NEXT, PREV, <FIRST and LAST> move between them and stop
// at the ends; eight lines fill one screen without <FIRST and LAST>.
TEST_F(SetUpPagesTest, TheManifestPagesThroughItsScreens) {
  Manifest(20);
  Show(vt::kPageManifestReview);
  EXPECT_EQ(Counter(), "1/3");
  EXPECT_TRUE(Shows("  1 Cargo  Item 01           100"));
  struct Step {
    int code;
    const char* counter;
    const char* first;  // the first line of the screen
  } steps[] = {{1, "2/3", "  9 Cargo  Item 09           900"},
               {4, "3/3", " 17 Cargo  Item 17          1700"},
               {1, "3/3", " 17 Cargo  Item 17          1700"},
               {2, "2/3", "  9 Cargo  Item 09           900"},
               {3, "1/3", "  1 Cargo  Item 01           100"},
               {2, "1/3", "  1 Cargo  Item 01           100"}};
  for (const Step& s : steps) {
    vt::ProcessPageCode(vt::kPageManifestReview, s.code);
    EXPECT_EQ(Counter(), s.counter) << s.code;
    EXPECT_TRUE(Shows(s.first)) << s.code;
  }
  EXPECT_TRUE(Shows("<FIRST"));
  Manifest(8);
  Show(vt::kPageManifestReview);
  EXPECT_EQ(Counter(), "1/1");
  EXPECT_FALSE(Shows("<FIRST"));
  EXPECT_FALSE(Shows("LAST>"));
  Manifest(0);
  Show(vt::kPageManifestReview);
  EXPECT_TRUE(Shows("Manifest not available"));
}

// A page reached with a screen outside its list shows its first screen.
TEST_F(SetUpPagesTest, AScreenOutsideItsListTakesTheFirst) {
  Manifest(20);
  vt::AircraftConfig.PAXSEATS = 150;
  struct Case {
    int page;
    int subPage;
    const char* counter;
  } cases[] = {{vt::kPageManifestReview, 3, "1/3"}, {vt::kPageManifestReview, -1, "1/3"},
               {vt::kPageManifestReview, 2, "3/3"}, {vt::kPageAircraftInfo, 2, "1/2"},
               {vt::kPageAircraftInfo, 1, "2/2"},   {vt::kPageLoadSummary, 9, "1/2"}};
  for (const Case& c : cases) {
    Show(c.page, c.subPage);
    EXPECT_EQ(Counter(), c.counter) << c.page << " " << c.subPage;
    EXPECT_GE(vt::SubPage, 0) << c.page;
  }
}

TEST_F(SetUpPagesTest, TheAircraftPageShowsItsFileOnTwoScreens) {
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  std::snprintf(a.TYPE, sizeof a.TYPE, "B738");
  a.VOLUMECLASS = 3;
  a.PAXSEATS = 162;
  a.ATTENDANTS = 4;
  a.MINRUNWAY = 6500;
  a.PRESSURIZED = 1;
  a.GRASSTAXI = 0;
  a.RELIABILITY = 95;
  a.SEATBELTSWITCH = 1;
  a.FUELTYPE = 67;
  Show(vt::kPageAircraftInfo);
  EXPECT_TRUE(Shows("B738"));
  for (const char* text : {"Large", "162", "4", "6500 FT", "Yes", "No", "9.5", "FSX"}) EXPECT_TRUE(Shows(text)) << text;
  Press(101);
  EXPECT_EQ(Counter(), "2/2");
  EXPECT_TRUE(Shows("JET-A"));
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 10);
}

// A weather hold stops the departure: page 22 names it, START FLIGHT> is not offered and does not
// start, and REQUEST RELEASE> asks dispatch once; the reply lifts the hold.
TEST_F(SetUpPagesTest, AWeatherHoldIsShownWithItsReasonAndReleasedByRequest) {
  struct Case {
    int hold;
    const char* scope;
    const char* reason;
  } cases[] = {{vt::kHoldVisibility, "(Departure below minimums)", "Low visibility"},
               {-vt::kHoldGale, "(Destination below minimums)", "Gale force winds"},
               {vt::kHoldWindLimit, "(Departure below minimums)", "Wind at the landing limit"}};
  vt::ReadinessBypass = 2;  // the aircraft is ready: only the hold keeps it
  for (const Case& c : cases) {
    vt::GroundHold[0] = c.hold;
    Show(vt::kPageLoadComplete);
    EXPECT_TRUE(Shows("WEATHER HOLD")) << c.hold;
    EXPECT_TRUE(Shows(c.scope)) << c.hold;
    EXPECT_TRUE(Shows(c.reason)) << c.hold;
    EXPECT_FALSE(Shows("START FLIGHT>")) << c.hold;
  }
  Press(1);  // no START FLIGHT> while held
  EXPECT_EQ(vt::CurrentPage, vt::kPageLoadComplete);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[10], vt::kLoadCompleteRequestRelease);
  Press(vt::kLoadCompleteRequestRelease);
  EXPECT_EQ(vt::PendingReply.Pending, 1);
  EXPECT_EQ(vt::PendingReply.Kind, 6);
  EXPECT_TRUE(Shows("(Release Requested)"));
  EXPECT_EQ(vt::PageKeyCodes.Lsk[10], 0);
  // The reply is delivered after its delay and lifts the hold; page 22 is cleared.
  for (int i = 0; i < 18 * 60 && vt::PendingReply.Pending; ++i) vt::DeliverMessages();
  EXPECT_EQ(vt::GroundHold[0], 0);
  vt::EndMessageMode();
  vt::ReadinessBypass = 2;
  Show(vt::kPageLoadComplete);
  EXPECT_FALSE(Shows("WEATHER HOLD"));
  EXPECT_TRUE(Shows("CLEARED FOR DEPARTURE"));
}

// Revising the passenger count while loading starts from the flight's count, and <RETURN goes back
// to the load.
TEST_F(SetUpPagesTest, TheRevisedPaxCountStartsFromTheFlightsCount) {
  vt::SetUpPages.PaxCount = 0;
  OnPage(vt::kPageLoadProgress, 2);
  vt::ProcessPageCode(vt::kPageLoadProgress, 2);
  ASSERT_EQ(vt::CurrentPage, vt::kPageRevisePaxCount);
  EXPECT_EQ(vt::SetUpPages.PaxCount, 60);
  EXPECT_TRUE(Shows("PAX: 60"));
  Press(2);
  EXPECT_TRUE(Shows("PAX: 61"));
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageLoadProgress);
}

}  // namespace
