// The command processor frame: power and the channel lock, the gate in front of the pages, the
// MENU overlay's entries and the key click.
#include "Foundation/LogbookOps.h"
#include "Platform/Api/Files.h"
#include "WorldData/Schedule.h"
#include "SimLink/CockpitSignals.h"
#include "tests/Device/DeviceFixture.h"

namespace {

using devicetest::AdminCalls;

TEST_F(DeviceTest, PowerOnEnablesOnlyTheEleventhFlagTakesTheFreeLockAndDrawsThePage) {
  BindAdmin();
  vt::CurrentPage = 1;  // a page without a case: it binds no keys
  vt::ProcessAcarsKey(11);
  EXPECT_EQ(vt::UnitPowered, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[i], 0) << i;
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[10], 1);
  EXPECT_EQ(AdminCalls, (std::vector<std::string>{"CheckLock", "LockLock"}));
  EXPECT_TRUE(ts::LogHas("No page case 1"));  // the page was drawn

  // Off: every flag cleared, the lock released, an empty screen whatever the page.
  vt::AddScreenLine(4, vt::kAlignCentre, "LEFT OVER");
  vt::ProcessAcarsKey(11);
  EXPECT_EQ(vt::UnitPowered, 0);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[i], 0) << i;
  EXPECT_EQ(AdminCalls.back(), "ClearLock");
  EXPECT_EQ(vt::ScreenTable.Count, 0);
  EXPECT_EQ(vt::ScreenTable.Page, -1);
  EXPECT_EQ(vt::ScreenDirty, 1);
}

TEST_F(DeviceTest, PowerOnLeavesALockHeldElsewhere) {
  BindAdmin();
  devicetest::AdminLockFlag = 1;
  vt::ProcessAcarsKey(11);
  EXPECT_EQ(AdminCalls, (std::vector<std::string>{"CheckLock"}));
  EXPECT_EQ(vt::DeviceLockFlag, 1);
}

TEST_F(DeviceTest, WithoutTheAdministratorEachLockCallIsLoggedAndTheDeviceWorks) {
  vt::ProcessAcarsKey(11);
  EXPECT_EQ(vt::UnitPowered, 1);
  vt::ProcessAcarsKey(11);
  EXPECT_EQ(vt::UnitPowered, 0);
  for (const char* line : {"CheckLock() in Valtorine.dll was not found", "LockLock() in Valtorine.dll was not found",
                           "ClearLock() in Valtorine.dll was not found"})
    EXPECT_TRUE(ts::LogHas(line)) << line;
}

TEST_F(DeviceTest, WhileOffOnlyThePowerKeyActsOverlayEntriesIncluded) {
  vt::CurrentPage = 23;
  vt::MenuOverlay = 1;
  vt::BindPageKeys(0, 0, 0, 1);
  for (int code : {1, 3, 9, 84, 85, 86, 96, 101}) vt::ProcessAcarsKey(code);
  EXPECT_FALSE(ts::LogHasStart("ACARS 23: F"));
  EXPECT_EQ(vt::ScratchpadMessages.Count, 0);  // no save or restore result
  EXPECT_FALSE(ts::LogHasStart("Attempting to restore"));
  EXPECT_EQ(vt::CurrentPage, 23);
  EXPECT_EQ(vt::MenuOverlay, 1);
}

TEST_F(DeviceTest, AFunctionCodeWhoseFlagIsClearedIsDroppedThoughBound) {
  OnPage(1);  // a page without a case: the processor's log shows the codes that pass the gate
  vt::BindLineSelectKeys(0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  vt::EnableFunctionKeys({-1, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1});
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[2]);
  vt::ProcessAcarsKey(4);
  vt::ProcessAcarsKey(12);  // a page code passes the gate
  EXPECT_FALSE(ts::LogHasStart("ACARS 1: F3"));
  EXPECT_TRUE(ts::LogHasStart("ACARS 1: F4"));
  EXPECT_TRUE(ts::LogHasStart("ACARS 1: F12"));
  EXPECT_EQ(vt::CurrentPage, 1);  // and did nothing there
}

TEST_F(DeviceTest, BindingsTurnTheTenFunctionFlagsBackOnButNotTheEleventh) {
  vt::EnableFunctionKeys({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  vt::BindPageKeys(0, 0, 0, 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[i], 1) << i;
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[10], 0);
  vt::EnableFunctionKeys({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  vt::BindLineSelectKeys(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[i], 1) << i;
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[10], 0);
}

// The message mode ends on 1 only for a message that waits for its acknowledgement, on 9 always;
// every other code is ignored.
TEST_F(DeviceTest, TheMessageModeTakesOnlyItsEndingCodes) {
  struct {
    int displayTime, type;
    int code;
    bool ends;
  } cases[] = {{vt::kUntilAcknowledged, 2, 1, true}, {vt::kUntilAcknowledged, 2, 5, false},
               {5, 0, 1, false},                     {5, 0, 9, true},
               {vt::kUntilAcknowledged, 2, 9, true}};
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    OnPage(23);
    vt::PostDispatchMessage(c.type, "DISPATCH", "GATE CHANGE", "B12", 0, c.displayTime, 0);
    vt::DeliverMessages();
    ASSERT_EQ(vt::CurrentPage, vt::kPageMessage);
    ASSERT_EQ(vt::PendingMessage.MessageMode, 1);
    vt::ProcessAcarsKey(c.code);
    EXPECT_EQ(vt::PendingMessage.MessageMode, c.ends ? 0 : 1) << c.displayTime << " " << c.code;
    EXPECT_EQ(vt::CurrentPage, c.ends ? 23 : vt::kPageMessage) << c.code;
    EXPECT_FALSE(ts::LogHasStart("ACARS 99: F")) << "no page case sees it";
  }
}

TEST_F(DeviceTest, PagesWithoutACaseAndTheMissionPagesDispatch) {
  OnPage(46);
  vt::ProcessAcarsKey(12);
  vt::CurrentPage = 85;
  vt::ProcessAcarsKey(12);
  EXPECT_FALSE(ts::LogHasStart("ACARS 85"));
  EXPECT_FALSE(ts::LogHasStart("ACARS 46"));
  // The inspection page of a grounded aircraft binds no key: every code is ignored there.
  OnPage(74);
  for (int code : {1, 6, 9, 12, 21}) vt::ProcessAcarsKey(code);
  EXPECT_EQ(vt::CurrentPage, 74);
  EXPECT_FALSE(ts::LogHasStart("ACARS 74"));
  vt::CurrentPage = 72;
  vt::ProcessAcarsKey(2);  // the route builder's RECORD> before a route is created
  ASSERT_GT(vt::ScratchpadMessages.Count, 0);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[vt::ScratchpadMessages.Count - 1], "MUST CREATE FIRST");
  vt::CurrentPage = 73;
  vt::ProcessAcarsKey(3);  // SPAWN> with nothing typed goes to the object choice
  EXPECT_STREQ(vt::ScratchpadMessages.Text[vt::ScratchpadMessages.Count - 1], "INVALID SELECTION");
}

// ---- the MENU overlay -----------------------------------------------------------------------------

struct OverlayRow {
  int row, alignment;
  const char* text;
  int colour;
};

void ExpectRows(const std::vector<OverlayRow>& rows) {
  for (const auto& r : rows) {
    const vt::ScreenText* e = nullptr;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& x = vt::ScreenTable.Entries[i];
      if (x.Row == r.row && x.Alignment == r.alignment) e = &x;
    }
    ASSERT_NE(e, nullptr) << r.text;
    EXPECT_STREQ(e->Text, r.text);
    EXPECT_EQ(e->Colour, r.colour) << r.text;
  }
}

TEST_F(DeviceTest, TheOverlayShowsItsEntriesByStageAndState) {
  const int L = vt::kAlignLeft, R = vt::kAlignRight, G = vt::kColourGreen, X = vt::kColourGrey;
  // Parked before a flight: SAVE and RESTORE grey and dead, COCKPIT grey below stage -1.
  OnPage(10, 1);
  vt::FlightStage = -2;
  vt::KeyMENU();
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::ScreenTable.Page, 0);
  ExpectRows({{0, vt::kAlignCentre, "MENU", G}, {2, L, "<FMC", X},     {4, L, "<ACARS", G},
              {2, R, "SAVE>", X},               {4, R, "RESTORE>", X}, {6, L, "<CPDLC", X},
              {10, L, "<COCKPIT", X},           {10, R, "FLTSIM>", G}, {12, L, "<RESET FAILURES", X},
              {12, R, "CONFIG>", X}});
  const int parked[12] = {80, 81, 83, 0, 0, 96, 0, 0, 0, 0, 86, 87};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vt::PageKeyCodes.Lsk[i], parked[i]) << i;
  EXPECT_EQ(vt::PageKeyCodes.PageJump, 1);

  // Airborne with a save file and an active failure: everything alive.
  vt::MonitorStage = 4;
  vt::FlightStage = 4;
  vt::FailureActive = 1;
  NameSaveFile(true);
  ASSERT_TRUE(ts::WriteFile(SaveFilePath(), "x"));
  vt::DrawVcduPage();
  ExpectRows({{2, R, "SAVE>", G}, {4, R, "RESTORE>", G}, {10, L, "<COCKPIT", G}, {12, L, "<RESET FAILURES", G}});
  const int flying[12] = {80, 81, 83, 0, 5, 96, 84, 85, 0, 0, 86, 87};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vt::PageKeyCodes.Lsk[i], flying[i]) << i;

  // SAVE stays grey in stage 7; a named ground service offers its reset while the ground-service
  // option is on.
  vt::MonitorStage = 7;
  std::strcpy(vt::GroundService.Name, "FSDT/GSX");
  vt::GroundService.State = 1;
  vt::DrawVcduPage();
  ExpectRows({{2, R, "SAVE>", X}, {12, L, "<RESET FAILURES", G}});
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::DrawVcduPage();
  ExpectRows({{12, L, "<RESET GND SVCS", G}});
  vt::GroundService = vt::GroundServiceRec{};
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 0;
}

TEST_F(DeviceTest, AcarsClosesTheOverlaySilently) {
  OnPage(40);
  vt::KeyMENU();
  vt::PushScratchpadMessage("DATA NOT SAVED");
  int clicks = Clicks();
  vt::ProcessAcarsKey(vt::kMenuAcars);
  EXPECT_EQ(vt::MenuOverlay, 0);
  EXPECT_EQ(vt::ScratchpadMessages.Count, 0);  // CLR ran
  EXPECT_EQ(Clicks(), clicks + 1);             // the key's own click only
  EXPECT_EQ(vt::SoundOk, 1);  // put back as it was
  EXPECT_TRUE(ts::LogHas("SoundOk = 99"));
  EXPECT_TRUE(ts::LogHas("SoundOk = 1"));
  EXPECT_TRUE(ts::LogHas("ACARS MMU: R40 F81 "));
  EXPECT_FALSE(ts::LogHasStart("ACARS 40: F"));
}

TEST_F(DeviceTest, FltSimOpensTheRouteBuilderWhichReceivesTheCode) {
  OnPage(23);
  vt::KeyMENU();
  vt::ProcessAcarsKey(vt::kMenuFltSim);
  EXPECT_EQ(vt::CurrentPage, 72);
  EXPECT_EQ(vt::MenuOverlay, 0);
  EXPECT_EQ(vt::ReturnPages.FltSim, 23);
  // The route builder drew its page for the code.
  EXPECT_EQ(vt::ScreenTable.Page, 72);
  EXPECT_STREQ(vt::ScreenTable.Entries[0].Text, "Route Builder");
  // <ACARS from the route builder goes back to the page FLTSIM> left.
  vt::KeyMENU();
  vt::ProcessAcarsKey(vt::kMenuAcars);
  EXPECT_EQ(vt::CurrentPage, 23);
}

TEST_F(DeviceTest, CockpitRemembersThePageAndOpensPage75) {
  OnPage(26, 4);
  vt::FlightStage = 4;
  vt::SubPage = 2;
  vt::KeyMENU();
  vt::ProcessAcarsKey(vt::kMenuCockpit);
  EXPECT_EQ(vt::CurrentPage, 75);
  EXPECT_EQ(vt::SubPage, 0);
  EXPECT_EQ(vt::ReturnPages.Cockpit, 26);
  EXPECT_EQ(vt::MenuOverlay, 0);
}

TEST_F(DeviceTest, AnEntryWithoutItsOwnActionLeavesTheOverlayAndThePage) {
  OnPage(40);
  vt::KeyMENU();
  for (int code : {vt::kMenuFmc, vt::kMenuCpdlc, vt::kMenuConfig}) {
    vt::ProcessAcarsKey(code);
    EXPECT_EQ(vt::MenuOverlay, 1) << code;
    EXPECT_EQ(vt::CurrentPage, 40) << code;
    EXPECT_EQ(vt::ScreenTable.Page, 0) << code;
  }
}

TEST_F(DeviceTest, SaveShowsItsResultAndKeepsTheOverlayOpen) {
  // Each result made by the state it stands for: a flight under way saves; no position, no flight
  // number and a missing Saves folder are refused.
  struct {
    const char* what;
    double latitude;
    int flight;
    bool folder;
    const char* text;
  } cases[] = {{"saved", 39.86, 1207, true, "SAVE SUCCESSFUL"},
               {"no position", 0.0, 1207, true, "DATA INVALID - NOT SAVED"},
               {"no flight number", 39.86, 0, true, "DATA INVALID - NOT SAVED"},
               {"no Saves folder", 39.86, 1207, false, "DATA NOT SAVED"}};
  for (const auto& c : cases) {
    vplat::RemoveTree((root_ + "Valtorine\\Data\\Saves").c_str());
    NameSaveFile(c.folder);
    vt::CurrentFlight.FlightNo = c.flight;
    vt::CurrentRecord.Rec.Logno = c.flight;
    vt::ScratchpadMessages.Count = 0;
    OnPage(26, 4);
    vt::MonitorPosition.Latitude = c.latitude;
    vt::MonitorPosition.Longitude = -104.67;
    vt::MonitorPosition.Altitude = 31000;
    vt::MonitorPosition.IndicatedAltitude = 30400;
    vt::MenuOverlay = 1;
    vt::ProcessAcarsKey(vt::kMenuSave);
    EXPECT_EQ(vt::MenuOverlay, 1) << c.what;
    // The indicated altitude, the one a restore compares with.
    EXPECT_EQ(vt::LastSavePosition.Altitude, 30400);
    EXPECT_DOUBLE_EQ(vt::LastSavePosition.Latitude, c.latitude);
    ASSERT_EQ(vt::ScratchpadMessages.Count, 1) << c.what;
    EXPECT_STREQ(vt::ScratchpadMessages.Text[0], c.text) << c.what;
  }
  vt::CurrentFlight = vt::CurrentFlightRec{};
  vt::CurrentRecord = vt::FlightRecordValues{};
}

TEST_F(DeviceTest, ResetEntryClearsTheScratchpadAndResetsWhatIsActive) {
  OnPage(26, 4);
  vt::MenuOverlay = 1;
  vt::FailureActive = 1;
  vt::FailurePlan.AFF = 303;
  vt::AircraftSignals.GsxBoarding = 5;
  Type("AB");
  vt::ProcessAcarsKey(vt::kMenuReset);
  EXPECT_STREQ(vt::Scratchpad.Text, "A");
  EXPECT_EQ(vt::FailureActive, 0);  // every active failure reset
  EXPECT_EQ(vt::FailurePlan.AFF, 0);
  EXPECT_EQ(vt::AircraftSignals.GsxBoarding, 5);  // no ground service: its states are not reset
  EXPECT_EQ(vt::MenuOverlay, 1);
}

// ---- sounds -------------------------------------------------------------------------------------

TEST_F(DeviceTest, EveryKeyClicksUnlessTheSoundIsOff) {
  OnPage(40);
  int (*const keys[])() = {vt::KeyCLR,  vt::KeyCOMM, vt::KeyDEL,  vt::KeyDISP, vt::KeyEMER, vt::KeyINITRST,
                           vt::KeyMENU, vt::KeyMSGS, vt::KeyPLN,  vt::KeyPRGS, vt::KeySTAT, vt::KeyWX};
  for (auto key : keys) {
    int before = Clicks();
    vt::MenuOverlay = 0;
    key();
    EXPECT_EQ(Clicks(), before + 1);
  }
  int before = Clicks();
  vt::ProcessAcarsKey(12);
  EXPECT_EQ(Clicks(), before + 1);
  vt::SoundOk = 99;
  before = Clicks();
  for (auto key : keys) key();
  vt::ProcessAcarsKey(12);
  EXPECT_EQ(Clicks(), before);
}

}  // namespace
