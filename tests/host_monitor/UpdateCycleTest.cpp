// The monitor's update cycle against the stand-in simulator: the pause watch, the sensors' range
// filters, the repairs of the call heights, PSA and the cabin-service states, the periods of the
// slow pass, the device gate, the slew watch, the automatic start and the administrator's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Monitor/Exits.h"
#include "Monitor/SlowCycle.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class UpdateCycle : public MonitorFixture {};

// With the clock at 18 times real time the local second changes on every update, so a still
// second means the simulator is paused.
TEST_F(UpdateCycle, APauseEndsEveryUpdateAfterThePauseWatchFromThe54thStillUpdateOn) {
  simhost::SetSimulationRate(18);
  vt::UnitPowered = 1;
  Update(3);
  ASSERT_EQ(vt::PauseWatch.sameSecondUpdates, 0);
  simhost::SetPaused(1);
  int fullUpdates = 0, lateSteps = 0;
  for (int i = 1; i <= 90; ++i) {
    const int autosaves = vt::SimAutosaveState.Calls;
    const int late = vt::EffectsState.Updates;
    simhost::SetVar('A', "GROUND VELOCITY", "knots", i);  // read only on updates that are not paused
    Update();
    fullUpdates += vt::SimAutosaveState.Calls - autosaves;
    lateSteps += vt::EffectsState.Updates - late;
    EXPECT_EQ(vt::PauseWatch.paused, i >= 54 ? 1 : 0) << i;
  }
  EXPECT_EQ(fullUpdates, 53);
  EXPECT_EQ(lateSteps, 53);
  EXPECT_DOUBLE_EQ(vt::FlightSensors.groundSpeed, 53);
  EXPECT_EQ(vt::FdrLinkToken, 8);

  simhost::SetPaused(0);
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 4);
  const int autosaves = vt::SimAutosaveState.Calls;
  const int late = vt::EffectsState.Updates;
  Update();
  EXPECT_EQ(vt::PauseWatch.paused, 0);
  EXPECT_EQ(vt::SimAutosaveState.Calls, autosaves + 1);
  EXPECT_EQ(vt::EffectsState.Updates, late + 1);
  EXPECT_DOUBLE_EQ(vt::FlightSensors.groundSpeed, 4);
  EXPECT_EQ(vt::PauseWatch.updatesPerSimSecond, 90);
}

TEST_F(UpdateCycle, WhilePausedWithReasonsPendingTheBeepPlaysEvery270StillUpdates) {
  simhost::SetSimulationRate(18);
  Update(2);
  simhost::SetPaused(1);
  auto beeps = [] {
    const std::vector<std::string> plays = ts::SoundPlays();
    return static_cast<int>(std::count(plays.begin(), plays.end(), "Beep4.wav"));
  };
  Update(600);
  EXPECT_EQ(beeps(), 0);  // no reasons pending
  vt::UnattendedState.IbbArmed = 1;  // armed with a reason found before the pause
  vt::UnattendedState.IbbReasons = vt::kIbbAltitude;
  vt::PauseWatch.sameSecondUpdates = 0;
  Update(269);
  EXPECT_EQ(beeps(), 0);
  Update();
  EXPECT_EQ(beeps(), 1);
  Update(270);
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(vt::PauseWatch.paused, 1);  // the restart of the count does not end the pause
}

TEST_F(UpdateCycle, TheAircraftSilencesAndRestoresTheCrew) {
  ASSERT_EQ(vt::FirstOfficerAboard, 1);
  vt::AttendantNumber = 3;
  simhost::SetVar('L', "ORVONOFO", "enum", 1);
  simhost::SetVar('L', "ORVONOFA", "enum", 1);
  Update();
  EXPECT_EQ(vt::FirstOfficerAboard, 0);
  EXPECT_EQ(vt::AttendantNumber, 0);
  Update(3);
  EXPECT_EQ(vt::AttendantNumber, 0);
  simhost::SetVar('L', "ORVONOFO", "enum", 0);
  simhost::SetVar('L', "ORVONOFA", "enum", 0);
  Update();
  EXPECT_EQ(vt::FirstOfficerAboard, 1);
  EXPECT_EQ(vt::AttendantNumber, 3);
  // A crew the aircraft did not silence is left alone.
  vt::FirstOfficerAboard = 0;
  Update();
  EXPECT_EQ(vt::FirstOfficerAboard, 0);
}

TEST_F(UpdateCycle, HeightAboveGroundFallsBackOnTheRadioHeightAndKeepsTheLastGoodValue) {
  struct {
    double agl, radio;
    int want;
  } cases[] = {
      {350, 9000, 350},        // a good reading is taken as it is
      {150000, 120, 120},      // out of range: the radio height
      {-5, 80, 80},
      {150000, 150000, 700},   // both out of range: the value before stays
      {150000, -1, 700},
  };
  for (const auto& c : cases) {
    vt::FlightSensors.agl = 700;
    simhost::SetVar('A', "PLANE ALT ABOVE GROUND", "feet", c.agl);
    simhost::SetVar('A', "RADIO HEIGHT", "feet", c.radio);
    vt::ReadFlightSensors();
    EXPECT_EQ(vt::FlightSensors.agl, c.want) << c.agl << " / " << c.radio;
    EXPECT_EQ(vt::HeightAboveGround, c.want);
  }
}

TEST_F(UpdateCycle, ReadingsOutsideTheirRangeKeepThePreviousValue) {
  struct {
    const char* variable;
    const char* unit;
    double good, bad;
    double vt::FlightSensorsRec::*field;
  } doubles[] = {
      {"GROUND VELOCITY", "knots", 2399, 2500, &vt::FlightSensorsRec::groundSpeed},
      {"GROUND VELOCITY", "knots", -99, -100, &vt::FlightSensorsRec::groundSpeed},
      {"AIRSPEED INDICATED", "knots", 2999, 3000, &vt::FlightSensorsRec::indicatedAirspeed},
  };
  for (const auto& c : doubles) {
    simhost::SetVar('A', c.variable, c.unit, c.good);
    vt::ReadFlightSensors();
    EXPECT_DOUBLE_EQ(vt::FlightSensors.*c.field, c.good) << c.variable;
    simhost::SetVar('A', c.variable, c.unit, c.bad);
    vt::ReadFlightSensors();
    EXPECT_DOUBLE_EQ(vt::FlightSensors.*c.field, c.good) << c.variable << " " << c.bad;
  }
  struct {
    const char* variable;
    double good, bad;
    int32_t vt::FlightSensorsRec::*field;
  } ints[] = {
      {"PLANE ALTITUDE", 99999, 100000, &vt::FlightSensorsRec::altitude},
      {"PLANE ALTITUDE", -1299, -1300, &vt::FlightSensorsRec::altitude},
      {"INDICATED ALTITUDE", 41000, 100000, &vt::FlightSensorsRec::indicatedAltitude},
  };
  for (const auto& c : ints) {
    simhost::SetVar('A', c.variable, "feet", c.good);
    vt::ReadFlightSensors();
    EXPECT_EQ(vt::FlightSensors.*c.field, static_cast<int>(c.good)) << c.variable;
    simhost::SetVar('A', c.variable, "feet", c.bad);
    vt::ReadFlightSensors();
    EXPECT_EQ(vt::FlightSensors.*c.field, static_cast<int>(c.good)) << c.variable << " " << c.bad;
  }
  // The peak ground speed follows only the taken values.
  EXPECT_DOUBLE_EQ(vt::FlightSensors.peakGroundSpeed, 2399);
}

TEST_F(UpdateCycle, OnGroundIsNotBelievedMoreThan20FeetAboveTheStartUpHeight) {
  Update();  // the first read: parked, 0 ft above the ground
  ASSERT_EQ(vt::FlightSensors.startupAgl, 0);
  for (int above : {20, 21, 0}) {
    simhost::SetVar('A', "SIM ON GROUND", "bool", 1);
    simhost::SetVar('A', "PLANE ALTITUDE", "feet", 433 + above);
    Update();
    EXPECT_EQ(vt::FlightSensors.onGround, above > 20 ? 0 : 1) << above;
    EXPECT_EQ(vt::OnGround, vt::FlightSensors.onGround);
  }
}

TEST_F(UpdateCycle, CallHeightsAreRepairedOnlyWhereTheyAreTested) {
  struct {
    int stage, fca, gca;
    bool repaired;
  } cases[] = {
      {1, 1000, 150, true},   // GCA is tested at the gate
      {1, 150, 1000, false},  // FCA only from OFF on
      {4, 150, 1000, true},
      {4, 2001, 1000, true},
      {4, 2000, 200, false},
  };
  for (const auto& c : cases) {
    vt::MonitorStage = c.stage;
    vt::FCA = c.fca;
    vt::GCA = c.gca;
    vt::ResetDiagnosticLogState();
    ASSERT_EQ(vt::InitLog(), 0);
    logPath_ = vt::LogFilePath();
    Update();
    char line[64];
    std::snprintf(line, sizeof line, "F/GCAGL invalid OvRn: %d / %d", c.fca, c.gca);
    EXPECT_EQ(Logged(line), c.repaired) << c.stage << " " << c.fca << " " << c.gca;
  }
}

TEST_F(UpdateCycle, PsaAndCabinServiceStatesAreRepaired) {
  vt::PlannedFlight.CruiseAltitude = 35000;
  struct {
    int stage, psa, want;
  } cases[] = {{1, 60001, 11666}, {1, 0, 0}, {4, 0, 11666}, {4, 60000, 60000}};
  for (const auto& c : cases) {
    vt::MonitorStage = c.stage;
    vt::PsaHeight = c.psa;
    Update();
    EXPECT_EQ(vt::PsaHeight, c.want) << c.stage << " " << c.psa;
  }
  EXPECT_TRUE(Logged("PSAGL invalid OvRn: 60001"));
  EXPECT_TRUE(Logged("PSAGL invalid OvRn: 0"));

  // The cabin-service states are checked once a second.
  vt::OptionSettings.AtpActive = 1;
  vt::CabinServiceValues.SC = 3;
  vt::CabinServiceValues.SCO = 1;
  vt::CabinServiceValues.ST = 2;
  vt::CabinServiceValues.LST = 7;
  std::snprintf(vt::CabinServiceValues.Link, sizeof vt::CabinServiceValues.Link, "GALLEY");
  Update(18);
  EXPECT_TRUE(Logged("MBWHSC: AT:1, SCO:1, SC:3, ST:2, LST:7, LNK:GALLEY P:0, FA:1")) << ts::ReadFile(logPath_);
  EXPECT_EQ(vt::CabinServiceValues.SC, 0);
  EXPECT_EQ(vt::CabinServiceValues.SCO, 0);
  EXPECT_EQ(vt::CabinServiceValues.ST, 1);
  EXPECT_EQ(vt::CabinServiceValues.LST, 1);
  EXPECT_STREQ(vt::CabinServiceValues.Link, "");
  EXPECT_GE(vt::MonitorClock.secondCount, 1);
}

TEST_F(UpdateCycle, TheSlowPassRunsEvery31UpdatesThenEvery60) {
  vt::UnitPowered = 1;
  Update(93);
  EXPECT_EQ(vt::SlowPass.Passes, 3);
  vt::SCT = vt::kSctAfterStart;
  vt::SlowPass.Passes = 0;
  vt::MonitorPeriods.slowCycle = 0;
  Update(119);
  EXPECT_EQ(vt::SlowPass.Passes, 1);
  Update();
  EXPECT_EQ(vt::SlowPass.Passes, 2);
}

TEST_F(UpdateCycle, WithTheDeviceOffNothingAfterTheRequestsRunsAndNoMessageIsHandled) {
  Connect();
  Pump(5);
  const int dispatches = simhost::DispatchCallCount();
  Update(40);
  EXPECT_EQ(simhost::DispatchCallCount(), dispatches);
  EXPECT_EQ(vt::EffectsState.Updates, 0);
  EXPECT_EQ(vt::SlowPass.Passes, 0);
  EXPECT_EQ(vt::SimAutosaveState.Calls, 40);  // the steps before the gate run

  vt::UnitPowered = 1;
  Update(2);
  EXPECT_GE(simhost::DispatchCallCount(), dispatches + 2);
  EXPECT_EQ(vt::EffectsState.Updates, 2);

  // A restored slew block closes the gate as well, until the simulator is seen not slewing.
  vt::SlewWatch.slewBlock = 1;
  vt::OptionSettings.ENABLE_SLEW_DETECTION = 1;
  simhost::SetVar('A', "IS SLEW ACTIVE", "bool", 1);
  Update();
  EXPECT_EQ(vt::EffectsState.Updates, 2);
  simhost::SetVar('A', "IS SLEW ACTIVE", "bool", 0);
  Update();
  EXPECT_EQ(vt::SlewWatch.slewBlock, 0);
  EXPECT_EQ(vt::EffectsState.Updates, 3);
}

TEST_F(UpdateCycle, TheFsuipcWeatherRequestGoesOutEvery3001Updates) {
  OpenFsuipc(1);
  vt::UnitPowered = 1;
  vt::OptionSettings.FSUIPC_WX = 1;
  Update(3000);
  EXPECT_EQ(simhost::FsuipcWritesTo(0xCC04), 0);
  Update();
  EXPECT_EQ(simhost::FsuipcWritesTo(0xCC04), 1);
  Update(3001);
  EXPECT_EQ(simhost::FsuipcWritesTo(0xCC04), 2);
  // Without the option none.
  vt::OptionSettings.FSUIPC_WX = 0;
  Update(3001);
  EXPECT_EQ(simhost::FsuipcWritesTo(0xCC04), 2);
}

TEST_F(UpdateCycle, TheDestinationComesBackWhenItBecameTheDeparture) {
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  Update();
  EXPECT_STREQ(vt::SavedDestination, "KPDX");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KSEA");  // overwritten by mistake
  Update();
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPDX");
  // A changed destination that is not the departure stays.
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KSLE");
  Update();
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KSLE");
}

TEST_F(UpdateCycle, FlyingAwayFromTheLoadedAirportsReloadsThemOnce) {
  // The airport database of the airport tests (twelve real airports, Seattle-Tacoma among them).
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg",
                            ts::ReadFile(ts::FixturePath("airports/airports.cfg"))));
  vt::ResetAirportState();
  vt::AirportTable.Count = 1;
  std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "KBFI");
  vt::LastAirportLoadLat = 47.4490 - 1.0;  // 60 NM south of the aircraft
  vt::LastAirportLoadLon = -122.3093;
  Update(3);
  EXPECT_EQ(CountLogged("No airport within 50 miles.  Loading airport DB."), 1);
  EXPECT_TRUE(ts::LogHasStart("Airports loaded: "));
  // From OFF on the table is not followed.
  vt::AirportTable.Count = 1;
  vt::LastAirportLoadLat = 47.4490 - 1.0;
  vt::MonitorStage = 4;
  Update(3);
  EXPECT_EQ(CountLogged("No airport within 50 miles.  Loading airport DB."), 1);
}

TEST_F(UpdateCycle, AFlightBasedOnAMissionsCarrierNeverReloadsTheAirports) {
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg",
                            ts::ReadFile(ts::FixturePath("airports/airports.cfg"))));
  struct {
    int onCarrier, reloads;
  } cases[] = {{1, 0}, {0, 1}};
  for (const auto& c : cases) {
    vt::ResetAirportState();
    vt::AirportTable.Count = 1;
    std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "CVN70");
    vt::LastAirportLoadLat = 47.4490 - 1.0;  // 60 NM south of the aircraft
    vt::LastAirportLoadLon = -122.3093;
    vt::OnCarrier = c.onCarrier;
    const int before = CountLogged("No airport within 50 miles.  Loading airport DB.");
    Update(3);
    EXPECT_EQ(CountLogged("No airport within 50 miles.  Loading airport DB.") - before, c.reloads) << c.onCarrier;
  }
  vt::OnCarrier = 0;
}

TEST_F(UpdateCycle, SlewingAwaySendsTheDeviceToItsStartPage) {
  vt::OptionSettings.ENABLE_SLEW_DETECTION = 1;
  simhost::SetVar('A', "IS SLEW ACTIVE", "bool", 1);
  struct {
    int page;
    bool reset;
  } cases[] = {{10, true}, {72, false}, {73, false}};
  for (const auto& c : cases) {
    vt::CurrentPage = c.page;
    vt::SlewWatch = vt::SlewWatchRec{};
    Update();  // the first slewing update remembers where it began
    EXPECT_EQ(vt::CurrentPage, c.page);
    simhost::SetVar('A', "PLANE LATITUDE", "degrees", 47.46 + c.page / 1000.0);
    Update();
    EXPECT_EQ(vt::CurrentPage, c.reset ? -1 : c.page) << c.page;
  }
  EXPECT_EQ(CountLogged("ACARS reset - 5"), 1);

  // Without the option the simulator's slew is not read.
  vt::OptionSettings.ENABLE_SLEW_DETECTION = 0;
  vt::CurrentPage = 10;
  simhost::SetVar('A', "PLANE LATITUDE", "degrees", 47.5);
  Update(2);
  EXPECT_EQ(vt::CurrentPage, 10);
}

class AutoStart : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::SimulatorKind.DetectedGeneration = 10;
    vt::SimStateReceived = 1;
    vt::OptionSettings.ACARS_AUTO_START_DELAY = 30;
  }
};

TEST_F(AutoStart, PowersTheUnit538UpdatesAfterArmingThenLogsInOncePerRun) {
  vt::OptionSettings.ACARS_AUTO_START = 2;
  Update();
  EXPECT_TRUE(Logged("ACARS Auto-Start enabled, delayed for 30 seconds"));
  int updates = 0;
  while (ts::SoundPlayCount() == 0 && updates < 1000) {
    Update();
    ++updates;
  }
  EXPECT_EQ(updates, 538);
  EXPECT_EQ(ts::SoundPlayCount(), 2);  // two keys, each with its click
  EXPECT_EQ(vt::UnitPowered, 1);                    // the power key
  // The log-in key of the sign-on page ran the start-up sequence: without the administrator here
  // it ends on page 46.
  EXPECT_TRUE(Logged("LoadOptions-2"));
  EXPECT_EQ(vt::CurrentPage, 46);
  EXPECT_EQ(vt::OfflineMode, 0);
  EXPECT_EQ(vt::OptionSettings.ACARS_AUTO_START, -1);
  const std::vector<std::string> lines = LinesFrom("ACARS Auto-Starting.");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ACARS Auto-Logging in to Dispatch."), lines.end());

  // Switched off again, the unit stays off: the automatism ran for this run.
  vt::UnitPowered = 0;
  Update(600);
  EXPECT_EQ(ts::SoundPlayCount(), 2);
  EXPECT_EQ(vt::UnitPowered, 0);
  EXPECT_EQ(CountLogged("ACARS Auto-Start enabled, delayed for 30 seconds"), 1);
}

TEST_F(AutoStart, OnTheVcomOptionThreeAlsoTurnsTheKeyboardOn) {
  for (vt::Deliverable d : {vt::Deliverable::Vcdub, vt::Deliverable::Vcom}) {
    vt::SetDeliverable(d);
    vt::ResetDiagnosticLogState();  // each library keeps its own log
    ASSERT_EQ(vt::InitLog(), 0);
    vt::OptionSettings.ACARS_AUTO_START = 3;
    vt::OptionSettings.ACARS_AUTO_START_DELAY = 1;
    vt::AutoStartCountdown = 0;
    vt::UnitPowered = 0;
    Update(20);
    EXPECT_EQ(vt::OptionSettings.ACARS_AUTO_START, -1);
    EXPECT_TRUE(ts::LogHas("ACARS Auto-Logging in to Dispatch."));
    EXPECT_EQ(ts::LogHas("ACARS Auto-activating KB switch."), d == vt::Deliverable::Vcom);
  }
  vt::SetDeliverable(vt::Deliverable::Vcdub);
}

TEST_F(AutoStart, OptionFourGoesOfflineAndAStartedFlightArmsNothing) {
  vt::OptionSettings.ACARS_AUTO_START = 4;
  vt::OptionSettings.ACARS_AUTO_START_DELAY = 1;
  Update(30);
  EXPECT_EQ(ts::SoundPlayCount(), 2);
  EXPECT_EQ(vt::UnitPowered, 1);
  EXPECT_TRUE(Logged("ACARS Auto going Offline."));
  // The offline key of the sign-on page ran the start-up sequence for offline work.
  EXPECT_EQ(vt::OfflineMode, 1);
  EXPECT_TRUE(Logged("LoadOptions-2"));

  ts::ClearSoundPlays();
  vt::UnitPowered = 0;
  vt::OptionSettings.ACARS_AUTO_START = 2;
  vt::MonitorStage = 1;
  Update(60);
  EXPECT_EQ(vt::AutoStartCountdown, 0);
  EXPECT_EQ(ts::SoundPlayCount(), 0);
  EXPECT_EQ(vt::OptionSettings.ACARS_AUTO_START, 2);
}

// The administrator's one-shot requests: each set cell is acted on once, then cleared on its side.
struct Requests {
  int belts, smoking, attendant, window, fifth, sayAgain;
};
Requests g_requests{};
int g_switchCalls = 0;
void FakeGetSwitches(int* belts, int* smoking, int* attendant, int* window, int* fifth, int* sayAgain) {
  ++g_switchCalls;
  *belts = g_requests.belts;
  *smoking = g_requests.smoking;
  *attendant = g_requests.attendant;
  *window = g_requests.window;
  *fifth = g_requests.fifth;
  *sayAgain = g_requests.sayAgain;
  g_requests = Requests{};
}

TEST_F(UpdateCycle, EachAdministratorRequestIsActedOnOnce) {
  vt::AdminLink.Linked = 1;
  vt::AdminLink.GetSwitches = FakeGetSwitches;
  g_switchCalls = 0;
  g_requests = Requests{0, 0, 0, 1, 0, 0};
  simhost::ClearEvents();
  Update(5);
  EXPECT_EQ(g_switchCalls, 5);
  EXPECT_EQ(simhost::CountEvents(66506, nullptr), 1);
  ASSERT_GE(simhost::EventCount(), 1);
  EXPECT_EQ(simhost::EventAt(0)->value, 24477u);

  g_requests = Requests{1, 1, 1, 0, 1, 0};
  vt::MonitorStage = 3;
  vt::CabinServiceValues.CabinSecure = 1;
  Update(3);
  EXPECT_EQ(vt::CabinSignSwitches.Belts, 1);  // each sign toggled once
  EXPECT_EQ(vt::CabinSignSwitches.Smoking, 1);
  EXPECT_EQ(vt::MonitorRequests.takeoffChime, 1);
  EXPECT_EQ(vt::MonitorRequests.landingChime, 0);
  EXPECT_EQ(CountLogged("TA() SV:0, WS:0, T:1, L:0."), 1);
  EXPECT_EQ(simhost::CountEvents(66506, nullptr), 1);

  // Say again: the attendant spoke last, so her line is repeated; asked again, the first officer's.
  std::snprintf(vt::CrewRepeat.lastFo, sizeof vt::CrewRepeat.lastFo, "LGTNAV");
  std::snprintf(vt::CrewRepeat.lastFa, sizeof vt::CrewRepeat.lastFa, "CABINA");
  vt::CrewRepeat.lastSpeaker = 2;
  vt::ResetCrewSpeechState();
  g_requests.sayAgain = 1;
  Update();
  ASSERT_EQ(vt::SpeechQueue.Count, 1);
  EXPECT_EQ(vt::SpeechQueue.Entry[0].Role, vt::kRoleFa);
  EXPECT_STREQ(vt::SpeechQueue.Entry[0].Code, "CABINA");
  EXPECT_STREQ(vt::CrewRepeat.lastRepeated, "CABINA");
  g_requests.sayAgain = 1;
  Update();
  ASSERT_EQ(vt::SpeechQueue.Count, 2);
  EXPECT_EQ(vt::SpeechQueue.Entry[1].Role, vt::kRoleFo);
  EXPECT_STREQ(vt::SpeechQueue.Entry[1].Code, "LGTNAV");

  // Without the administrator's link the requests are not asked for.
  vt::AdminLink.Linked = 0;
  Update();
  EXPECT_EQ(g_switchCalls, 10);
}

}  // namespace
