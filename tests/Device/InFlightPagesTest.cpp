// The in-flight pages: the information and systems pages follow the flight from one drawing to the
// next, the simulator switches page sends each switch's toggle, the check-ride exercise is armed and
// cancelled, the restrictions list the leg's NOTAMs, and the cockpit page opens on its view.
#include <map>
#include <string>
#include <vector>

#include "Device/FlightWatchPages.h"
#include "Device/InFlightPages.h"
#include "Device/PageCases.h"
#include "Device/SetUpPages.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/AirPhases.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "Weather/Notams.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

constexpr int kFlightMenu = 23;

// A panel that answers variables from a table and keeps the calculator code and key events sent.
std::map<std::string, double> Vars;
std::vector<std::string> Codes;
std::vector<uint32_t> Events;
int32_t Calculator(const char* code, double* value, int32_t* integer, const char**) {
  if (!code) return 0;
  const std::string c = code;
  if (c.rfind("(>K:", 0) == 0 || c.find(" (>K:") != std::string::npos) Codes.push_back(c);
  auto it = Vars.find(c);
  const double v = it == Vars.end() ? 0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}
int32_t Trigger(uint32_t id, uint32_t) {
  Events.push_back(id);
  return 1;
}

class InFlightPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    Vars.clear();
    Codes.clear();
    Events.clear();
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = Calculator;
    panels_.triggerKeyEvent = Trigger;
    ::ImportTable.panels.pointer = &panels_;
    vt::ResetAirportState();
    vt::ResetCheckRideState();
    vt::ResetNotamState();
    vt::FlightMarks = vt::FlightMarksRec{};
    vt::DelayEvidenceState = vt::DelayEvidenceRec{};
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    Place(0, "KDEN", 39.8617, -104.6732);
    Place(1, "KCOS", 38.8058, -104.7008);
    vt::AirportTable.Count = 2;
  }
  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::FlightMarks = vt::FlightMarksRec{};
    vt::DelayEvidenceState = vt::DelayEvidenceRec{};
    vt::ResetAirportState();
    vt::ResetCheckRideState();
    DeviceTest::TearDown();
  }
  static void Place(int i, const char* icao, double lat, double lon) {
    vt::scpy(vt::AirportTable.Icao[i], sizeof vt::AirportTable.Icao[i], icao);
    vt::AirportTable.Lat[i] = lat;
    vt::AirportTable.Lon[i] = lon;
  }
  static void Show(int page) {
    OnPage(page, 4);
    vt::DrawVcduPage();
  }
  static bool Shows(const std::string& text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (vt::ScreenTable.Entries[i].Colour != vt::kColourHidden && text == vt::ScreenTable.Entries[i].Text) return true;
    return false;
  }
  vplat::PanelServices panels_{};
};

// The page is live: each drawing (the gauge redraws it every 19 updates) shows the values of now.
TEST_F(InFlightPagesTest, TheInformationPageFollowsTheFlight) {
  vt::FlightSensors.latitude = 38.9;
  vt::FlightSensors.longitude = -104.7;
  vt::OnGround = 0;
  vt::FlightMarks.MaxGMark = 15000;
  vt::FlightMarks.MinGMark = 8000;
  vt::FlightMarks.MaxBank = 21;
  Show(vt::kPageInformation);
  EXPECT_EQ(vt::PageLive, 1);
  EXPECT_TRUE(Shows("NEAREST:KCOS"));
  EXPECT_TRUE(Shows("MAX G:1.5000"));
  EXPECT_TRUE(Shows("MIN G:0.8000"));
  EXPECT_TRUE(Shows("MAX BNK:21"));
  EXPECT_TRUE(Shows("HOLDING:No"));
  // Later in the flight: a hold was flown, a harder pull, the aircraft near Denver.
  vt::DelayEvidenceState.HoldFlown = 1;
  vt::FlightMarks.MaxGMark = 18000;
  vt::FlightSensors.latitude = 39.8;
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("NEAREST:KDEN"));
  EXPECT_TRUE(Shows("MAX G:1.8000"));
  EXPECT_TRUE(Shows("HOLDING:Yes"));
  // MANIFEST> and back, SYSTEMS>, <RETURN to the page that opened it.
  vt::ReturnPages.Stat = 26;
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageManifestReview);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageInformation);
  vt::ProcessAcarsKey(2);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSystemsData);
  vt::ProcessAcarsKey(9);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 26);
}

// Each signal with the interface that supplied it: the aircraft's own value, else the product's
// model; the page follows the values from one drawing to the next.
TEST_F(InFlightPagesTest, TheSystemsPageNamesTheSourceOfEachSignal) {
  vt::AircraftSignals.CABINALT = 1000 + 8000;
  Show(vt::kPageSystemsData);
  EXPECT_EQ(vt::PageLive, 1);
  EXPECT_TRUE(Shows("CABIN ALT  8000 A/C"));
  vt::AircraftSignals.CABINALT = 0;
  vt::ModelledCabinAltitude = 6500;
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("CABIN ALT  6500 VLR"));
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignalTest);
}

// Each of the seven keys sends its switch's toggle to the simulator; the cabin signs are not
// offered on FS9.
TEST_F(InFlightPagesTest, EachSignalKeySendsItsToggle) {
  vt::SimulatorKind.Generation = 10;
  Vars["(A:LIGHT NAV,bool)"] = 1;
  Show(vt::kPageSignalTest);
  EXPECT_TRUE(Shows("<NAV LIGHTS ON"));
  EXPECT_TRUE(Shows("<LDG LIGHTS OFF"));
  const char* const toggles[] = {"(>K:CABIN_NO_SMOKING_ALERT_SWITCH_TOGGLE)", "(>K:CABIN_SEATBELTS_ALERT_SWITCH_TOGGLE)",
                                 "(>K:TOGGLE_NAV_LIGHTS)",      "(>K:LANDING_LIGHTS_TOGGLE)",
                                 "(>K:ANTI_ICE_TOGGLE_ENG1)",   "(>K:TOGGLE_STRUCTURAL_DEICE)",
                                 "(>K:TOGGLE_PROPELLER_DEICE)"};
  for (int code = 1; code <= vt::kTestSignals; ++code) {
    Codes.clear();
    vt::ProcessAcarsKey(code);
    ASSERT_EQ(Codes.size(), 1u) << code;
    EXPECT_NE(Codes[0].find(toggles[code - 1]), std::string::npos) << Codes[0];
  }
  vt::SimulatorKind.Generation = 9;
  Show(vt::kPageSignalTest);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[0], 0);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[1], 0);
  Codes.clear();
  vt::ProcessPageCode(vt::kPageSignalTest, 1);
  EXPECT_TRUE(Codes.empty());
}

// The practice page's exercise keys open the instructions of their exercise; F1 there arms it, F9
// cancels it and comes back to the practice page, whose own marks show the exercise armed meanwhile.
TEST_F(InFlightPagesTest, ThePracticePagesKeysOpenTheirExercisesInstructions) {
  struct Case {
    int lsk;
    int exercise;
    const char* title;
    const char* mark;  // page 51's row while the exercise is armed
  } cases[] = {{1, vt::kExerciseSteepTurn, "Steep Turn Check", "<STEEP TURN*"},
               {2, vt::kExerciseStallRecovery, "Stall Recovery Check", "<STALL*"},
               {3, vt::kExerciseEmergencyLanding, "Simulated Emergency Landing", "<ENGINE OUT*"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    vt::InFlightPages.Exercise = vt::kExerciseNone;
    Show(vt::kPagePractice);
    vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[c.lsk - 1]);
    EXPECT_EQ(vt::CurrentPage, vt::kPageCheckInstructions);
    EXPECT_EQ(vt::InFlightPages.Exercise, c.exercise);
    EXPECT_TRUE(Shows(c.title));
    EXPECT_EQ(vt::ExerciseArmed(c.exercise), 0);  // opening arms nothing
    vt::ProcessAcarsKey(1);  // F1
    EXPECT_EQ(vt::ExerciseArmed(c.exercise), 1);
    EXPECT_EQ(vt::CurrentPage, vt::kPageCheckInstructions);
    vt::ProcessAcarsKey(9);  // F9
    EXPECT_EQ(vt::ExerciseArmed(c.exercise), 0);
    EXPECT_EQ(vt::CurrentPage, vt::kPagePractice);
    EXPECT_FALSE(Shows(c.mark));
  }
  EXPECT_TRUE(Events.empty());  // no engine was failed
}

// Armed with START>, the exercise shows its running prompt; <CANCEL TEST disarms it (and gives
// the failed engine back) and returns to the check-ride page.
TEST_F(InFlightPagesTest, ACheckRideExerciseIsArmedAndCancelled) {
  struct Case {
    int exercise;
    const char* title;
    const char* prompt;
  } cases[] = {{vt::kExerciseSteepTurn, "Steep Turn Check", "Start Turn When Ready"},
               {vt::kExerciseStallRecovery, "Stall Recovery Check", "Execute Stall When Ready"},
               {vt::kExerciseEmergencyLanding, "Simulated Emergency Landing", "Land Aircraft Safely"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    vt::InFlightPages.Exercise = c.exercise;
    Show(vt::kPageCheckInstructions);
    EXPECT_TRUE(Shows(c.title));
    EXPECT_TRUE(Shows("START>"));
    vt::ProcessAcarsKey(1);
    EXPECT_EQ(vt::ExerciseArmed(c.exercise), 1);
    EXPECT_TRUE(Shows(c.prompt));
    EXPECT_FALSE(Shows("START>"));
    vt::ProcessAcarsKey(9);
    EXPECT_EQ(vt::ExerciseArmed(c.exercise), 0);
    EXPECT_EQ(vt::CurrentPage, vt::kPagePractice);
  }
  EXPECT_TRUE(Events.empty());  // the engine was never failed
  // The turn under way, and an engine failed by the exercise that is cancelled.
  vt::InFlightPages.Exercise = vt::kExerciseSteepTurn;
  Show(vt::kPageCheckInstructions);
  vt::ProcessAcarsKey(1);
  vt::CheckRideState.TurnState = 1;
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("Hold Turn Until Complete"));
  vt::InFlightPages.Exercise = vt::kExerciseEmergencyLanding;
  Show(vt::kPageCheckInstructions);
  vt::ProcessAcarsKey(1);
  vt::CheckRideState.EngineState = 1;
  vt::ProcessAcarsKey(9);
  ASSERT_EQ(Events.size(), 1u);
  EXPECT_EQ(Events[0], 66313u);
  // A result text of the monitor is shown.
  vt::InFlightPages.Exercise = vt::kExerciseStallRecovery;
  std::snprintf(vt::CheckRideState.Result, sizeof vt::CheckRideState.Result, "Lost more than 400 feet altitude");
  Show(vt::kPageCheckInstructions);
  EXPECT_TRUE(Shows("Lost more than 400 feet altitude"));
}

TEST_F(InFlightPagesTest, TheRestrictionsListTheSpeedLimitAndTheNotamsOfTheLeg) {
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\Notams_user.txt",
                            "KCOS,ARRV,*,R,RWY 17R CLOSED\nKDEN,DEPT,*,R,TWY B CLOSED\nKPUB,ARRV,*,R,NOT THIS ONE\n"));
  Show(vt::kPageRestrictions);
  EXPECT_TRUE(Shows("250KT BELOW 10000FT"));
  EXPECT_TRUE(Shows("KDEN TWY B CLOSED"));
  EXPECT_TRUE(Shows("KCOS RWY 17R CLOSED"));
  EXPECT_FALSE(Shows("KPUB NOT THIS ONE"));
  vt::AirPhaseWatch.DescentStarted = 1;
  vt::ATC250 = 0;
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("250KT BELOW 10000FT (WAIVED)"));
}

// MENU's <COCKPIT opens the cockpit view; NEXT shows the unattended flight, and the unattended
// pause opens that screen itself.
TEST_F(InFlightPagesTest, TheCockpitPageOpensOnItsView) {
  OnPage(kFlightMenu, 4);
  vt::MenuOverlay = 1;
  vt::ProcessAcarsKey(5);
  ASSERT_EQ(vt::CurrentPage, vt::kPageCockpit);
  EXPECT_EQ(vt::SubPage, vt::kCockpitViewScreen);
  EXPECT_TRUE(Shows("Cockpit"));
  EXPECT_TRUE(Shows("UNATTENDED>"));
  vt::ProcessAcarsKey(101);
  EXPECT_EQ(vt::SubPage, vt::kCockpitUnattendedScreen);
  EXPECT_TRUE(Shows("Unattended Flight"));
  EXPECT_TRUE(Shows("<ARM"));
  vt::ProcessAcarsKey(102);
  EXPECT_TRUE(Shows("Cockpit"));
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, kFlightMenu);
}

}  // namespace
