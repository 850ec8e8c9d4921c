// The set-up pages that read and write the aircraft, against the stand-in: the reconciliation takes
// the aircraft's figures or loads the aircraft to the manifest and then proceeds to page 22, the load
// summary lists the stations and tanks, and the simulator switches page toggles the world's switches.
#include "Device/CommandProcessor.h"
#include "Device/InFlightPages.h"
#include "Device/LoadingPages.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "tests/host_loading/LoadingFixture.h"

namespace {

class SetUpPages : public lt::LoadingFixture {
 protected:
  void SetUp() override {
    LoadingFixture::SetUp();
    FourCargoStations();
    vt::UnitPowered = 1;
    vt::MonitorStage = 1;
    vt::CurrentFlight.FlightNo = 123;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  }
  static void Show(int page) {
    vt::SetPage(page);
    vt::BindPageKeys(0, 0, 0, 1);
    vt::DrawVcduPage();
  }
  static bool Shows(const std::string& text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (vt::ScreenTable.Entries[i].Colour != vt::kColourHidden && text == vt::ScreenTable.Entries[i].Text) return true;
    return false;
  }
  // The world's stations hold `pounds` in all (the first station), its left main tank `fuel`.
  static void Aboard(int pounds, int fuel) {
    Station(1, "Bay", pounds);
    for (int n = 2; n <= 4; ++n) Station(n, "Bay", 0);
    EmptyTanks();
    Tank("LEFT MAIN", 4000, fuel / 6.7 + 0.01);
  }
};

// The aircraft holds less than the plan: <AIRCRAFT takes the aircraft's figures, and the page then
// agrees and PROCEEDs to Load Complete.
TEST_F(SetUpPages, TheReconciliationTakesTheAircraftsFiguresAndProceeds) {
  vt::CurrentFlight.Payload = 8000;
  vt::CurrentFlight.Fuel = 10000;
  Aboard(6000, 7000);
  Show(vt::kPageReconcile);
  EXPECT_EQ(vt::LoadReconciled, 0);
  EXPECT_TRUE(Shows("<AIRCRAFT"));
  EXPECT_TRUE(Shows("MANIFEST>"));
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentFlight.Payload, 6000);
  EXPECT_NEAR(vt::CurrentFlight.Fuel, 7000, 7);
  EXPECT_EQ(vt::LoadReconciled, 1);
  EXPECT_TRUE(Shows("Agree"));
  EXPECT_TRUE(Shows("PROCEED>"));
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 22);
}

// MANIFEST> loads the aircraft to the plan at once: the world's stations then hold the planned payload.
TEST_F(SetUpPages, TheManifestFiguresLoadTheAircraft) {
  ConnectSimConnect();
  vt::CurrentFlight.Payload = 8000;
  vt::CurrentFlight.Fuel = 0;
  Aboard(0, 0);
  Show(vt::kPageReconcile);
  ASSERT_EQ(vt::LoadReconciled, 0);
  vt::ProcessAcarsKey(2);
  for (int i = 0; i < 40; ++i) {
    simhost::AdvanceUpdate();
    vt::PumpSimConnect();
  }
  double sum = 0;
  for (int n = 1; n <= 4; ++n) sum += WorldStation(n);
  EXPECT_NEAR(sum, 8000, 1);
  EXPECT_EQ(vt::CurrentFlight.Payload, 8000);
}

TEST_F(SetUpPages, TheLoadSummaryListsTheStationsThenTheTanks) {
  vt::CurrentFlight.Payload = 6000;
  vt::CurrentFlight.Fuel = 6700;
  Aboard(6000, 6700);
  Station(1, "Forward Hold", 6000);
  vt::ReadPayloadStations();
  Show(vt::kPageLoadSummary);
  EXPECT_TRUE(Shows("Payload 6000LB of 6000LB"));
  EXPECT_TRUE(Shows(" 1 Forward Hold       6000LB"));
  EXPECT_TRUE(Shows(" 2 Bay                   0LB"));
  vt::ProcessAcarsKey(101);
  EXPECT_EQ(vt::SubPage, 1);
  EXPECT_TRUE(Shows("Fuel 6700LB of 6700LB"));
  EXPECT_TRUE(Shows("LEFT MAIN     25%    6700LB"));
  vt::ProcessAcarsKey(101);  // past the last screen: the first again
  EXPECT_EQ(vt::SubPage, 0);
}

// The keys of page 66 reach the simulator: each switch of the world changes, and the page shows it.
TEST_F(SetUpPages, TheSignalKeysToggleTheWorldsSwitches) {
  struct Case {
    int code;
    const char* variable;
  } cases[] = {{1, "CABIN NO SMOKING ALERT SWITCH"}, {2, "CABIN SEATBELTS ALERT SWITCH"}, {3, "LIGHT NAV"},
               {4, "LIGHT LANDING"}, {5, "GENERAL ENG ANTI ICE POSITION:1"}, {6, "STRUCTURAL DEICE SWITCH"},
               {7, "PROP DEICE SWITCH"}};
  Show(vt::kPageSignalTest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    const double before = simhost::Var('A', c.variable, "bool", -1);
    vt::ProcessAcarsKey(c.code);
    simhost::AdvanceUpdate();
    const double after = simhost::Var('A', c.variable, "bool", -1);
    EXPECT_EQ(after, before != 0 ? 0 : 1);
    EXPECT_EQ(vt::TestSignalState(c.code - 1), after != 0 ? 1 : 0);
  }
}

}  // namespace

namespace {

// A fault that may be overridden holds the departure: page 22 lists it with OVERRIDE>, which lets
// the flight depart and is then no longer offered; a fault that grounds the aircraft stays.
TEST_F(SetUpPages, ADepartureFaultIsOverriddenOnLoadComplete) {
  vt::AirlineConfig.STRICTMODE = 0;
  simhost::SetVar('A', "PARTIAL PANEL COMPASS", "enum", 1);
  Show(22);
  EXPECT_TRUE(Shows("Not Cleared for Departure"));
  EXPECT_TRUE(Shows("- Magnetic Compass INOP *"));
  EXPECT_TRUE(Shows("OVERRIDE>"));
  EXPECT_EQ(vt::PageKeyCodes.Lsk[10], 2);
  vt::ProcessAcarsKey(2);
  EXPECT_EQ(vt::FaultOverride[1], 1);
  EXPECT_FALSE(Shows("- Magnetic Compass INOP *"));
  EXPECT_TRUE(Shows("CLEARED FOR DEPARTURE"));
  EXPECT_TRUE(Shows("START FLIGHT>"));
  // A grounding fault is not offered for override.
  simhost::SetVar('A', "PARTIAL PANEL NAV", "enum", 1);
  vt::FaultOverride[0] = vt::FaultOverride[1] = 0;
  Show(22);
  EXPECT_TRUE(Shows("- NAV1 INOP"));
  vt::FaultOverride[1] = 1;
  Show(22);
  EXPECT_FALSE(Shows("OVERRIDE>"));
}

}  // namespace
