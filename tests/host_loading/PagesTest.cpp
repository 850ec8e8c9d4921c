// The loading pages drawn and worked against the stand-in: what each shows, the keys it binds and
// where its codes lead.
#include <fstream>
#include <sstream>

#include "Device/CommandProcessor.h"
#include "Papers/ReleaseFiles.h"
#include "Device/MessageQueue.h"
#include "Device/LoadingPages.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Weather/FlightPlanFile.h"
#include "tests/host_loading/LoadingFixture.h"

namespace {

// Puts a powered unit in monitor stage 1 with flight 123 from KSEA to KPDX. The tests then change
// world or flight state, draw a page, and read the results from two shared tables: the screen
// entries and the key codes.
class Pages : public lt::LoadingFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the world, the device and the monitor. Run
    // later, it would wipe the stations, door and flight fields set below.
    LoadingFixture::SetUp();
    FourCargoStations();
    simhost::SetDoorPercent(0, 100);  // the passenger door is open: nothing holds the load
    vt::UnitPowered = 1;
    vt::MonitorStage = 1;
    vt::CurrentFlight.FlightNo = 123;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  }
  // Drawing fills the screen and key tables that Row, Shows and Key read, so a test calls this
  // again after changing the world. The drawing can itself move on to another page, so the current
  // page afterwards need not be the one asked for.
  static void Show(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  // The text of the entry on a row (the first that is not hidden), "" when none.
  static std::string Row(int row) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row == row && e.Colour != vt::kColourHidden) return e.Text;
    }
    return "";
  }
  // Compares the whole entry, not a part of it: "Fuel +100" is not found by "+100". Hidden entries
  // do not count.
  static bool Shows(const char* text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (vt::ScreenTable.Entries[i].Colour != vt::kColourHidden && std::string(vt::ScreenTable.Entries[i].Text) == text)
        return true;
    return false;
  }
  // The result is the code to hand to ProcessAcarsKey, not the key's index: on page 20, R6 (index
  // 11) carries code 1. A key with nothing bound gives 0.
  static int Key(int lsk) { return vt::PageKeyCodes.Lsk[lsk]; }  // 0..5 L1..L6, 6..11 R1..R6
  // Gallons for a fuel weight at 6.7 lb a gallon, in the left main tank.
  static void FuelAboard(int pounds) {
    // The other tanks are emptied so that the left main alone makes up the weight.
    EmptyTanks();
    // The extra 0.01 gallon adds about 0.07 lb, so the product cannot fall just short of the whole
    // pound through rounding: 9800 lb comes back as about 9800.07.
    Tank("LEFT MAIN", 4000, pounds / 6.7 + 0.01);
  }
};

// Draws page 20 in three states: cleared, held by the parking brake, and held with the bypass
// option on. The key codes are checked along with the text, since a hidden PROCEED> must also
// leave R6 without a code.
TEST_F(Pages, ReadyToLoadClearedOrNot) {
  Show(20);
  EXPECT_EQ(Row(6), "CLEARED FOR LOAD");
  EXPECT_TRUE(Shows("PROCEED>"));
  EXPECT_EQ(Key(11), 1);
  EXPECT_EQ(Key(5), 9);
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyPrev], 102);
  EXPECT_EQ(vt::PageLive, 1);

  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  Show(20);
  EXPECT_EQ(Row(3), "Not Cleared for Load Start");
  EXPECT_TRUE(Shows("- Set your parking brake"));
  EXPECT_FALSE(Shows("PROCEED>"));
  EXPECT_EQ(Key(11), 0);
  EXPECT_EQ(Key(6), 0);  // no RTL> without the option
  EXPECT_FALSE(Shows("RTL>"));

  vt::OptionSettings.ALLOW_BYPASS_OF_READYTO = 1;
  Show(20);
  EXPECT_TRUE(Shows("RTL>"));
  ASSERT_EQ(Key(6), 4);
  // The key handler redraws the page itself, so the cleared text is there without another Show.
  // The brake is still off at this point; only the bypass clears the page.
  vt::ProcessAcarsKey(4);
  EXPECT_EQ(vt::ReadinessBypass, 1);
  EXPECT_EQ(vt::CurrentPage, 20);
  EXPECT_EQ(Row(6), "CLEARED FOR LOAD");
}

// Two separate events end a bypass: drawing the sign-on page, and a Writelog(0) line passing
// through TAGI. The second starts from 2 to show that the value is cleared whatever level was set.
TEST_F(Pages, TheBypassEndsWithTheSignOnPageAndTheClosedRecord) {
  vt::ReadinessBypass = 1;
  Show(vt::kPageSignOn);
  EXPECT_EQ(vt::ReadinessBypass, 0);
  vt::ReadinessBypass = 2;
  vt::TAGI("Writelog(0) test", 0);
  EXPECT_EQ(vt::ReadinessBypass, 0);
}

TEST_F(Pages, ProceedStartsTheLoadInStageTwoAndOpensLoadProgress) {
  vt::CurrentFlight.Payload = 1000;
  vt::CurrentFlight.Fuel = 6700;
  Show(20);
  // The code is looked up while page 20's bindings are still in the table; handling it replaces
  // them with those of page 21.
  vt::ProcessAcarsKey(Key(11));
  EXPECT_EQ(vt::CurrentPage, 21);
  EXPECT_EQ(vt::MonitorStage, 2);
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadComplete);  // the fuel goes in at the start
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadInitialised);
  EXPECT_TRUE(ts::LogHas("ACARS 20: F1"));
  EXPECT_TRUE(ts::LogHas("R:21"));
  EXPECT_EQ(Row(2), " 123 KSEA to KPDX");
  // Loaded by hand: no run.
  vt::LoadRunMarks.Active = 0;
  // With DeviceLoads at 0 the same key still opens load progress but starts no run. The Active
  // mark left by the first run is cleared beforehand, or the check below could not tell the two
  // apart.
  vt::LoadingPages.DeviceLoads = 0;
  Show(20);
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::LoadRunMarks.Active, 0);
  EXPECT_TRUE(Shows("(Manually Adjust Payload/Fuel)"));
}

TEST_F(Pages, LoadProgressComparesFuelPayloadAndPassengersWithThePlan) {
  vt::CurrentFlight.Fuel = 10000;
  vt::CurrentFlight.Payload = 0;
  // Against a plan of 10000 lb, 200 short and 300 over both count as ready, while 300 short does
  // not. The two sides are shown differently: the shortfall of 300 appears whole, but 13100 is
  // 3100 over and reads +100, leaving out the first 3000.
  struct Case {
    int aboard;
    const char* text;
    int ready;
  } cases[] = {{9800, "READY", 1}, {10300, "READY", 1}, {13100, "+100", 0}, {9700, "    300", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aboard);
    FuelAboard(c.aboard);
    vt::MeasureLoadProgress();
    EXPECT_EQ(vt::LoadProgress.FuelAboard, c.aboard);
    EXPECT_STREQ(vt::LoadProgress.FuelText, c.text);
    EXPECT_EQ(vt::LoadProgress.FuelReady, c.ready);
    // A flight without passengers is reconciled by payload and fuel alone.
    EXPECT_EQ(vt::LoadReconciled, c.ready);
  }
  FuelAboard(13100);
  Show(21);
  EXPECT_TRUE(Shows("Fuel +100"));
  // Passengers still to board keep it unreconciled.
  FuelAboard(10000);
  vt::CurrentFlight.Passengers = 4;
  vt::MeasureLoadProgress();
  EXPECT_STREQ(vt::LoadProgress.PassengerText, "      4");
  EXPECT_EQ(vt::LoadReconciled, 0);
  // Four planned less four boarded leaves nobody to wait for. Fuel is on plan and payload is zero,
  // so the passengers alone decide whether the load is reconciled.
  vt::LoadingState.BoardedPassengers = 4;
  vt::MeasureLoadProgress();
  EXPECT_STREQ(vt::LoadProgress.PassengerText, "READY");
  EXPECT_EQ(vt::LoadReconciled, 1);
}

TEST_F(Pages, LoadProgressShowsAnOverloadAndOffersNoProceed) {
  vt::CurrentFlight.Fuel = 10000;
  FuelAboard(10000);
  simhost::SetDoorPercent(0, 0);  // all exits closed
  simhost::SetVar('A', "TOTAL WEIGHT", "pounds", 120000);
  simhost::SetVar('A', "MAX GROSS WEIGHT", "pounds", 119000);
  // Takes the closed door into the monitor's exit states before the page is drawn from them.
  vt::ReadExitStates();
  Show(21);
  // 120000 lb total less the 119000 lb limit gives the 1000 lb shown. The overload withholds the
  // R6 code although the fuel matches the plan and the exits are closed.
  EXPECT_TRUE(Shows("(Overloaded by 1000LB)"));
  EXPECT_EQ(Key(11), 0);
  simhost::SetVar('A', "MAX GROSS WEIGHT", "pounds", 174200);
  Show(21);
  EXPECT_TRUE(Shows("Ready To Proceed"));
  EXPECT_EQ(Key(11), 1);
  // Proceeding with the load complete opens page 22; incomplete, page 64.
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 22);
  Show(21);
  // The passengers are added after the page was drawn as ready, and the key still leads to page
  // 64. Completeness is therefore judged when the key is handled, not taken from the last drawing.
  vt::CurrentFlight.Passengers = 2;
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 64);
}

TEST_F(Pages, LoadProgressKeysMuteInterruptAndRevise) {
  Show(21);
  EXPECT_EQ(Key(0), 8);
  vt::ProcessAcarsKey(8);
  EXPECT_EQ(vt::VoicesMuted, 1);
  vt::ProcessAcarsKey(8);
  EXPECT_EQ(vt::VoicesMuted, 0);
  vt::ProcessAcarsKey(2);
  EXPECT_EQ(vt::CurrentPage, 65);
  // The revise key has moved to page 65, and a code has its meaning from the current page, so page
  // 21 is opened again before code 9 is sent.
  Show(21);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::LoadRunMarks.Suspended, 1);
  EXPECT_EQ(vt::CurrentPage, 62);
}

TEST_F(Pages, SuspendLoadResumesOrCancels) {
  // A run has to be active for the cancel further down to save it. Resuming clears only the
  // suspension, which is why that later cancel still finds the 7 boarded.
  vt::StartLoadRun();
  vt::LoadRun.Boarded = 7;
  vt::LoadRun.LoadedWeight = 900;
  vt::LoadRunMarks.Suspended = 1;
  Show(62);
  EXPECT_EQ(Row(2), "Loading Suspended");
  EXPECT_EQ(Key(1), 1);
  EXPECT_EQ(Key(2), 2);
  EXPECT_EQ(Key(3), 9);
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[2], 0);  // F3..F8 off
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[0], 1);
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::LoadRunMarks.Suspended, 0);
  EXPECT_EQ(vt::CurrentPage, 21);
  // Cancelled while active: the load is kept for the next run.
  Show(62);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_EQ(vt::LoadRunMarks.Active, 0);
  EXPECT_EQ(vt::LoadingPages.DeviceLoads, 0);
  EXPECT_EQ(vt::SavedLoad.Saved, 1);
  EXPECT_EQ(vt::SavedLoad.Boarded, 7);
  // With no load active it only clears the flags.
  vt::SavedLoad = vt::SavedLoadRec{};
  vt::LoadingPages.DeviceLoads = 1;
  Show(62);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_EQ(vt::SavedLoad.Saved, 0);
  EXPECT_EQ(vt::LoadingPages.DeviceLoads, 0);
}

TEST_F(Pages, LoadSuspendedListsTheProblemAndLeadsBack) {
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  Show(34);
  EXPECT_EQ(Row(2), "Aircraft not properly configured:");
  EXPECT_TRUE(Shows("- Set your parking brake"));
  EXPECT_FALSE(Shows("PROCEED>"));
  EXPECT_EQ(vt::PageKeyCodes.PageJump, 0);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  Show(34);
  EXPECT_TRUE(Shows("PROCEED>"));
  EXPECT_TRUE(Shows("<CANCEL FLT"));
  // Proceeding returns to page 20 rather than straight to load progress, so the readiness check
  // has to pass there again.
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 20);
  Show(34);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 28);
  EXPECT_EQ(vt::LoadingPages.ReturnPage, 32);
}

TEST_F(Pages, LoadAbortedAfterTheMonitorClosedTheFlight) {
  vt::MonitorStage = 2;
  // The abort takes the stage from 2 to 0 before page 45 is drawn, so that page has to work with
  // no flight in progress. It is not live, unlike page 20, and its R6 key leads to page 10.
  vt::AbortFlightDuringLoad();
  EXPECT_EQ(vt::MonitorStage, 0);
  Show(45);
  EXPECT_EQ(Row(4), "Aircraft Load Aborted!");
  EXPECT_EQ(Row(6), "Aircraft moved during load");
  EXPECT_EQ(Row(8), "Flight Canceled due to Pilot Error");
  EXPECT_EQ(vt::PageLive, 0);
  vt::ProcessAcarsKey(Key(11));
  EXPECT_EQ(vt::CurrentPage, 10);
}

// No key is pressed in this test: drawing a page is enough to commit it once the add-on reaches
// the right state. A redraw can thus change the page, the monitor stage and the committed mark.
TEST_F(Pages, TheGroundServiceCommitsPagesTwentyAndFortyTwo) {
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::GroundService.State = 1;
  std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  vt::CurrentFlight.Passengers = 3;
  vt::AircraftSignals.GsxBoarding = 1;
  Show(20);
  EXPECT_TRUE(Shows("GSX Boarding Available"));
  EXPECT_EQ(vt::CurrentPage, 20);
  // The add-on boards: page 20 proceeds by itself.
  vt::AircraftSignals.GsxBoarding = 5;
  vt::GsxPassengers.Total = 2;
  Show(20);
  EXPECT_TRUE(ts::LogHas("Auto-committing F20"));
  EXPECT_EQ(vt::CurrentPage, 21);
  EXPECT_EQ(vt::MonitorStage, 2);
  // Page 42 commits itself once the add-on's boarding is completed.
  vt::AircraftSignals.GsxBoarding = 6;
  vt::LoadingPages.ReturnPage = 13;
  Show(42);
  EXPECT_TRUE(ts::LogHas("Auto-committing F42-P1"));
  EXPECT_EQ(vt::LoadingPages.Committed, 1);
  EXPECT_EQ(vt::CurrentPage, 20);
}

}  // namespace

namespace {

// Starts from the bare loading fixture, so the test sets power, door, airline and flight itself.
class CommitPage : public lt::LoadingFixture {
 protected:
  // A fixture file's bytes (a host path).
  static std::string HostFile(const std::string& path) {
    // Binary mode copies the line ends unchanged. A file that cannot be opened gives an empty
    // string rather than an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(CommitPage, CommitKeepsTheManifestWritesTheReleaseAndMovesToStageOne) {
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg",
                            HostFile(ts::FixturePath("airports/airports.cfg"))));
  vt::UnitPowered = 1;
  std::snprintf(vt::AirlineCode, sizeof vt::AirlineCode, "RDG");
  vt::CurrentFlight.FlightNo = 123;
  vt::CurrentFlight.Fuel = 6700;
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSFO");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KOAK");
  // A reference into the shared table, not a copy: setting its line count to 0 later empties the
  // very leg the commit page reads.
  vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
  leg.LineCount = 2;
  leg.Line[0] = vt::ManifestLine{10, "PAX", "ECONOMY", 1700, 0, vt::kLinePassengers, -1};
  leg.Line[1] = vt::ManifestLine{2, "BAG", "BAGS", 400, 0, vt::kLineOther, -1};
  simhost::SetDoorPercent(0, 100);
  vt::SetPage(42);
  vt::DrawVcduPage();
  bool commit = false;
  // The helpers of the Pages fixture are not available here, so the table is searched directly.
  // Unlike Shows, this search also accepts hidden entries.
  for (int i = 0; i < vt::ScreenTable.Count; ++i)
    commit = commit || std::string(vt::ScreenTable.Entries[i].Text) == "COMMIT Flight 123 to KOAK";
  EXPECT_TRUE(commit);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
  EXPECT_TRUE(ts::LogHas("Manifest appears to be in place with 2 items."));
  EXPECT_EQ(vt::LoadingPages.Committed, 1);
  EXPECT_EQ(vt::MonitorStage, 1);
  EXPECT_EQ(vt::FlightStage, 1);
  EXPECT_TRUE(ts::LogHas("Stage: 1 42:"));
  EXPECT_TRUE(ts::LogHas("Stage: A=1"));
  EXPECT_EQ(vt::CurrentPage, 20);
  EXPECT_GE(vt::MessageQueue.Count, 1);
  vt::ReleaseNamesRec names{};
  // The names are worked out again from the airline code and release kind, so the text is read
  // from the file on disk and not from anything the commit left in memory.
  ASSERT_EQ(vt::ReleaseFileNames(vt::AirlineCode, vt::kReleasePreliminary, "Starting from VCDU", &names), 1);
  const std::string release = ts::ReadFile(names.Release);
  EXPECT_NE(release.find("FLIGHT 123 KSFO"), std::string::npos) << release;

  // A leg without a manifest gets one built and written.
  leg.LineCount = 0;
  vt::CurrentFlight.Payload = 2000;
  // The first commit left this mark at 1 and moved to page 20, so the mark is cleared and page 42
  // is opened and drawn again before its key is sent.
  vt::LoadingPages.Committed = 0;
  vt::SetPage(42);
  vt::DrawVcduPage();
  vt::ProcessAcarsKey(1);
  EXPECT_TRUE(ts::LogHas("New manifest created - 3"));
  EXPECT_TRUE(ts::LogHas("New manifest written - 3"));
  char path[261];
  ASSERT_EQ(vt::ManifestFilePath(path, sizeof path, "KOAK"), 1);
  EXPECT_EQ(vplat::FileExists(path), 1);  // (the test world has no item types: no lines drawn)
}

}  // namespace
