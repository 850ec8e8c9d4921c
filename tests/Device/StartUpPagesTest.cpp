// The sign-on page -1: what the powered device shows before the pilot signs on, the keys it offers
// by where the aircraft is, and the start-up sequence its LOGIN> and <OFFLINE run.
#include "Device/StartUp.h"
#include "Device/StartUpPages.h"
#include "Foundation/LogbookOps.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class SignOnPage : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetStartUpState();
    vt::OnGround = 1;
    vt::NearbyAirports.Count = 0;
    vt::AirlineConfig.DISPLAYNAME[0] = '\0';
    vt::SimulatorKind = vt::SimulatorKindRec{};
  }
  void TearDown() override {
    vt::NearbyAirports.Count = 0;
    vt::OnGround = 1;
    DeviceTest::TearDown();
  }
  // The device powered by its ON key on the page it starts at.
  static void PowerOn() {
    vt::UnitPowered = 0;
    vt::CurrentPage = vt::kPageSignOn;
    vt::ProcessAcarsKey(vt::kCodePower);
  }
  static std::string Text(int row, int alignment) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
  static int Key(int lsk) { return vt::PageKeyCodes.Lsk[lsk]; }  // 0..5 L1..L6, 6..11 R1..R6
};

// Powering the device draws the sign-on page through the screen table: title, revision and
// simulator, and the keys the aircraft's place allows.
TEST_F(SignOnPage, ThePoweredDeviceShowsTheSignOnPageWithTheKeysThePlaceAllows) {
  struct Case {
    int onGround;
    int nearby;
    const char* prompt;
    int login;   // R6's code
    int select;  // L5's code
  };
  const Case cases[] = {
      {1, 1, "Press LOGIN> to sign on", 1, 0},
      {1, 3, "Press LOGIN> to sign on", 1, 3},
      {0, 0, "Land to sign on", 0, 0},
      {0, 2, "Land to sign on", 0, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    vt::OnGround = c.onGround;
    vt::NearbyAirports.Count = c.nearby;
    PowerOn();
    SCOPED_TRACE(c.prompt + std::to_string(c.nearby));
    EXPECT_EQ(vt::ScreenTable.Page, vt::kPageSignOn);
    EXPECT_EQ(Text(0, vt::kAlignCentre), "SIGN ON");
    EXPECT_EQ(Text(3, vt::kAlignCentre), "S/W Rev. 01.08.03");
    EXPECT_EQ(Text(4, vt::kAlignCentre), "FS9");
    EXPECT_EQ(Text(7, vt::kAlignCentre), c.prompt);
    EXPECT_EQ(Find("LOGIN>") != nullptr, c.login != 0);
    EXPECT_EQ(Find("<SELECT AIRPORT") != nullptr, c.select != 0);
    ASSERT_NE(Find("<OFFLINE"), nullptr);
    EXPECT_EQ(Find("<OFFLINE")->Row, 12);
    EXPECT_EQ(Key(11), c.login);
    EXPECT_EQ(Key(4), c.select);
    EXPECT_EQ(Key(5), 2);
    EXPECT_EQ(vt::PageKeyCodes.PageJump, 0);  // no page key leaves the page before sign-on
    EXPECT_EQ(vt::PageLive, 1);
  }
}

TEST_F(SignOnPage, TheTitleIsTheAirlineAndTheSimulatorLineNamesTheSimulator) {
  struct Case {
    int generation, p3d;
    const char* name;
  };
  const Case cases[] = {{9, 0, "FS9"}, {10, 0, "FSX"}, {10, 4, "Prepar3d"}};
  std::snprintf(vt::AirlineConfig.DISPLAYNAME, sizeof vt::AirlineConfig.DISPLAYNAME, "Valtorine Air");
  for (const Case& c : cases) {
    vt::SimulatorKind.DetectedGeneration = c.generation;
    vt::SimulatorKind.P3dVersion = c.p3d;
    PowerOn();
    EXPECT_EQ(Text(0, vt::kAlignCentre), "Valtorine Air");
    EXPECT_EQ(Text(4, vt::kAlignCentre), c.name);
  }
  vt::AirlineConfig.DISPLAYNAME[0] = '\0';
}

// LOGIN> runs the start-up sequence, which ends on its own page: without the monitor's link token,
// the mismatch line and page 46.
TEST_F(SignOnPage, LoginRunsTheStartUpSequenceWhichEndsOnItsOwnPage) {
  vt::FdrLinkToken = 0;
  vt::AdminLink.Linked = 1;
  PowerOn();
  vt::ProcessAcarsKey(Key(11));
  EXPECT_TRUE(ts::LogHas("ACARS -1: F1"));
  EXPECT_TRUE(ts::LogHas("LoadOptions-2"));
  EXPECT_TRUE(ts::LogHas("ERROR: Version mismatch found 0 expected 8"));
  EXPECT_EQ(vt::CurrentPage, vt::kPageNotLinked);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageNotLinked);  // the sequence drew its page
  EXPECT_EQ(vt::OfflineMode, 0);
}

// <OFFLINE runs the sequence for offline work: it ends on the offline menu.
TEST_F(SignOnPage, OfflineRunsTheSequenceToTheOfflineMenu) {
  vt::FdrLinkToken = 8;
  vt::AdminLink.Linked = 1;
  vt::ProfileLoaded = 1;
  PowerOn();
  vt::ProcessAcarsKey(Key(5));
  EXPECT_EQ(vt::OfflineMode, 1);
  EXPECT_TRUE(ts::LogHas("IA(99)"));
  EXPECT_EQ(vt::CurrentPage, vt::kPageOfflineMenu);
}

// The keyboard's F1 and F3 send their codes whatever the page offers: in the air F1 does not sign
// on, and with one airport around F3 does not open the airport selection; with a choice it does.
TEST_F(SignOnPage, KeyboardCodesActOnlyWhenTheirKeyIsOffered) {
  vt::FdrLinkToken = 0;
  vt::OnGround = 0;
  vt::NearbyAirports.Count = 1;
  PowerOn();
  vt::ProcessAcarsKey(1);
  vt::ProcessAcarsKey(3);
  EXPECT_FALSE(ts::LogHas("LoadOptions-2"));
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  vt::NearbyAirports.Count = 2;
  vt::DrawVcduPage();
  vt::ProcessAcarsKey(3);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSelectAirport);
}

// Page 9 tells of the default configuration written for a type, and CONTINUE> goes on to the
// preflight menu; without a type it says why the aircraft cannot be used and offers only to sign
// on again.
TEST_F(SignOnPage, TheAircraftNoticeByWhetherTheTypeIsKnown) {
  struct Case {
    const char* type;
    const char* shown;
    const char* key;
    int next;
  };
  const Case cases[] = {{"B738", "'B738.cfg'", "CONTINUE>", 10}, {"", "gives no aircraft model.", "<SIGN ON", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    OnPage(vt::kPageAircraftNotice, 0);
    std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "%s", c.type);
    vt::DrawVcduPage();
    EXPECT_EQ(Text(0, vt::kAlignCentre), "Notice");
    ASSERT_NE(Find(c.shown), nullptr);
    const vt::ScreenText* key = Find(c.key);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Row, 12);
    EXPECT_EQ(Key(key->Alignment == vt::kAlignRight ? 11 : 5) != 0, true);
    EXPECT_EQ(Key(key->Alignment == vt::kAlignRight ? 5 : 11), 0);  // one way on only
    vt::ProcessAcarsKey(Key(key->Alignment == vt::kAlignRight ? 11 : 5));
    EXPECT_EQ(vt::CurrentPage, c.next);
  }
  vt::AircraftConfig.TYPE[0] = '\0';
}

// Page 8 names the airport at the aircraft and, when it is known, the departure of the flight
// found open close by; <RETURN goes back to the sign-on page when the sign-on has not been done.
TEST_F(SignOnPage, TheAirportPageSaysWhetherTheAirportIsUnknownOrWrong) {
  OnPage(vt::kPageAirportUnknown, 0);
  vt::DrawVcduPage();
  EXPECT_EQ(Text(0, vt::kAlignCentre), "Unknown Airport");
  EXPECT_NE(Find("database is at your"), nullptr);
  EXPECT_EQ(vt::PageLive, 0);
  vt::ProcessAcarsKey(Key(5));
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);

  // At a known airport with a flight open at another one close by: the wrong airport, and back to
  // the preflight menu once signed on.
  vt::AirportTable.Count = 1;
  std::snprintf(vt::AirportTable.Icao[0], sizeof vt::AirportTable.Icao[0], "KSFO");
  vt::AirportTable.Lat[0] = 37.6188;
  vt::AirportTable.Lon[0] = -122.3750;
  vt::SimStateRecord.PlaneLatitude = 37.6150;
  vt::SimStateRecord.PlaneLongitude = -122.3800;
  std::snprintf(vt::WrongAirportDeparture, sizeof vt::WrongAirportDeparture, "KOAK");
  vt::StartUpFirstPassDone = 1;
  OnPage(vt::kPageAirportUnknown, 0);
  vt::DrawVcduPage();
  EXPECT_EQ(Text(0, vt::kAlignCentre), "Wrong Airport");
  EXPECT_NE(Find("location (KSFO)"), nullptr);
  EXPECT_NE(Find("your flight, KOAK."), nullptr);
  vt::ProcessAcarsKey(Key(5));
  EXPECT_EQ(vt::CurrentPage, 10);
  vt::AirportTable.Count = 0;
  vt::SimStateRecord.PlaneLatitude = vt::SimStateRecord.PlaneLongitude = 0;
}

// The offline menu: its entries open their pages, GATE ASSIGN> says when no stands are known,
// the announcements are counted in the flight record, and <SIGN ON ends offline work.
TEST_F(SignOnPage, TheOfflineMenuOpensItsPagesAndCountsTheAnnouncements) {
  struct Case {
    int lsk;  // 0..11
    const char* label;
    int page;
  };
  const Case cases[] = {{0, "<AIRCRAFT", 39}, {1, "<WX DISPLAY", 38}, {2, "<WX AHEAD", 71}, {3, "<INFORMATION", 59}};
  vt::CurrentRecord = vt::FlightRecordValues{};
  // The aircraft stands at a known airport: <WX DISPLAY asks for its weather.
  vt::CurrentAirport.Index = 0;
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KDEN");
  for (const Case& c : cases) {
    vt::OfflineMode = 1;
    OnPage(vt::kPageOfflineMenu, 0);
    vt::DrawVcduPage();
    EXPECT_EQ(Text(0, vt::kAlignCentre), "Offline Mode");
    ASSERT_NE(Find(c.label), nullptr);
    EXPECT_EQ(Find(c.label)->Row, 2 * (c.lsk + 1));
    vt::ProcessAcarsKey(Key(c.lsk));
    EXPECT_EQ(vt::CurrentPage, c.page) << c.label;
  }
  EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountA, 3);  // codes 1, 3, 4
  EXPECT_EQ(vt::CurrentRecord.Rec.AnnounceCountB, 1);  // code 2
  OnPage(vt::kPageOfflineMenu, 0);
  vt::DrawVcduPage();
  EXPECT_NE(Find("No Gate Assignment"), nullptr);
  vt::ProcessAcarsKey(Key(6));  // GATE ASSIGN>: the scratch root has no stands
  EXPECT_EQ(vt::CurrentPage, vt::kPageOfflineMenu);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[vt::ScratchpadMessages.Count - 1], "NO STANDS KNOWN");
  vt::ProcessAcarsKey(Key(5));  // <SIGN ON
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  EXPECT_EQ(vt::OfflineMode, 0);
}

// The airport selection lists the airports in range nearest first, at most ten; a choice makes
// the identification take it in place of the nearest one and the sign-on page names it.
TEST_F(SignOnPage, TheAirportSelectionListsNearestFirstAndTakesTheChoice) {
  const struct {
    const char* icao;
    int nm;
  } around[] = {{"KSFO", 3}, {"KOAK", 0}, {"KSJC", 5}, {"KHAF", 1}, {"KSQL", 3}, {"KPAO", 2},
                {"KHWD", 4}, {"KNUQ", 5}, {"KCCR", 4}, {"KLVK", 2}, {"KAPC", 5}, {"KDVO", 5}};
  vt::NearbyAirports.Count = 0;
  for (const auto& a : around) {
    vt::NearbyAirportRec& e = vt::NearbyAirports.Entry[vt::NearbyAirports.Count++];
    std::snprintf(e.Icao, sizeof e.Icao, "%s", a.icao);
    std::snprintf(e.Name, sizeof e.Name, "%s Field", a.icao);
    e.Distance = a.nm;
  }
  PowerOn();
  vt::ProcessAcarsKey(Key(4));  // <SELECT AIRPORT
  ASSERT_EQ(vt::CurrentPage, vt::kPageSelectAirport);
  EXPECT_EQ(Text(0, vt::kAlignCentre), "Select Location");
  // Left L1..L5, then right R1..R5; the eleventh and twelfth (5 NM, last in list order) are left out.
  const char* const expected[] = {"<KOAK 0NM", "<KHAF 1NM", "<KPAO 2NM", "<KLVK 2NM", "<KSFO 3NM",
                                  "KSQL 3NM>", "KHWD 4NM>", "KCCR 4NM>", "KSJC 5NM>", "KNUQ 5NM>"};
  for (int k = 0; k < 10; ++k) {
    const vt::ScreenText* e = Find(expected[k]);
    ASSERT_NE(e, nullptr) << expected[k];
    EXPECT_EQ(e->Row, 2 * (k % 5 + 1)) << expected[k];
  }
  EXPECT_EQ(Find("KAPC 5NM>"), nullptr);
  EXPECT_NE(Find("<RETURN"), nullptr);
  vt::ProcessAcarsKey(Key(6 + 1));  // R2: KHWD
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  EXPECT_EQ(vt::AirportOverride.Active, 1);
  EXPECT_STREQ(vt::AirportOverride.ChosenIcao, "KHWD");
  EXPECT_STREQ(vt::CurrentAirport.Icao, "KHWD");
  EXPECT_NE(Find("Airport KHWD selected"), nullptr);
  vt::AirportOverride = vt::AirportOverrideRec{};
}

// Page 46 has no key: every line-select key, the page keys and the function keys are dead.
TEST_F(SignOnPage, TheNotLinkedPageLeavesEveryKeyDead) {
  for (int token : {0, 8}) {
    OnPage(vt::kPageNotLinked, 0);
    vt::FdrLinkToken = token;
    vt::DrawVcduPage();
    EXPECT_NE(Find(token ? "with the Valtorine" : "with the Flight Data"), nullptr);
    for (int k = 0; k < vt::kLineSelectKeys; ++k) EXPECT_EQ(Key(k), 0);
    for (int f = 0; f < 10; ++f) EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[f], 0);
    EXPECT_EQ(vt::PageKeyCodes.PageJump, 0);
    vt::ProcessAcarsKey(1);
    EXPECT_EQ(vt::CurrentPage, vt::kPageNotLinked);
  }
}

}  // namespace
