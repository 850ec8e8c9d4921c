// The sign-on page -1: what the powered device shows before the pilot signs on, the keys it offers
// by where the aircraft is, and the start-up sequence its LOGIN> and <OFFLINE run.
#include "Device/StartUp.h"
#include "Device/StartUpPages.h"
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
  EXPECT_EQ(vt::PendingDeviceProbe.LastDrawCase, vt::kPageNotLinked);  // the sequence drew its page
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

}  // namespace
