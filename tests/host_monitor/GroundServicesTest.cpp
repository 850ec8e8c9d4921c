// The ground services around the pushback, against the stand-in simulator: the add-on's fuel and
// catering notices once on each leg of a day, the loading page's movement watch, the add-on's
// de-icing taking over from its pushback and started from the pages that offer it, the anti-ice
// switches from the aircraft's interface or the simulator, the impact sounds of the slow pass and
// the approach request of the weather watch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Cabin/CrewSpeech.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/PendingDevice.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Monitor/Deicing.h"
#include "Monitor/Exits.h"
#include "Monitor/Pushback.h"
#include "Monitor/WeatherHolds.h"
#include "Weather/WeatherContext.h"
#include "WorldData/BlockTimes.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

// Calls monitor routines directly instead of running whole updates: each test writes the vt
// globals a routine reads, calls it, then checks the page, state, speech queue, log and sound
// plays it leaves. The base fixture builds the world first, and SetUp then puts the monitor at
// stage 2, on the ground and powered. The static helpers count what has piled up so far, so a loop
// over cases either clears the records or compares against a running total. Cases in one loop
// share the same globals, so whatever an earlier case changed has to be set again at the top of
// the next.
class GroundServices : public montest::MonitorFixture {
 protected:
  // The base SetUp has to run first, since it sets UnitPowered to 0 and would undo the power
  // switched on here. A failed ASSERT in this method returns from it at once, and the test body is
  // then skipped.
  void SetUp() override {
    MonitorFixture::SetUp();
    ASSERT_TRUE(ts::RecordSoundPlays(root_, {"break.wav", "bang_soft.wav", "bang_loud.wav"}));
    vt::ResetPushbackState();
    vt::ResetDeicingState();
    vt::ResetWeatherHoldsState();
    vt::FlightStage = vt::MonitorStage = 2;
    vt::OnGround = 1;
    vt::UnitPowered = 1;
  }
  // The globals outlive the fixture object, so what a test leaves in them, such as the add-on's
  // State of 1, is put back here before the base fixture takes its own world down.
  void TearDown() override {
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::GroundService = vt::GroundServiceRec{};
    for (int32_t& v : vt::ExitState) v = 0;
    MonitorFixture::TearDown();
  }
  static void Addon() {
    vt::GroundService.State = 1;
    std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  }
  // Compares whole codes and counts repeats, so an announcement queued twice gives 2 and fails a
  // check for 1.
  static int Queued(const char* code) {
    int n = 0;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i) n += std::strcmp(vt::SpeechQueue.Entry[i].Code, code) == 0;
    return n;
  }
  static int FuelLines() {
    int n = 0;
    // rfind with position 0 can match only at the start of the message, which makes this a prefix
    // test; the text after the colon is free to vary.
    for (const std::string& m : ts::LogMessages()) n += m.rfind("GSX Trigger: Fuel Loaded: ", 0) == 0;
    return n;
  }
  static int Played(const char* file) {
    int n = 0;
    for (const std::string& p : ts::SoundPlays()) n += p == file;
    return n;
  }
};

TEST_F(GroundServices, TheFuelAndCateringNoticesComeOnceOnEachLegOfTheDay) {
  Addon();
  vt::CurrentRecord.Rec.Logno = 1207;
  vt::CurrentRecord.Rec.RecVersion[0] = 1;
  vt::CurrentRecord.Rec.RecVersion[1] = 8;
  vt::LogCount = 3;
  for (int leg = 0; leg < 3; ++leg) {
    // The three entries are copies that differ only in Seq, 1 to 3.
    vt::Logbook[leg] = vt::CurrentRecord.Rec;
    vt::Logbook[leg].Seq = leg + 1;
  }
  for (int leg = 0; leg < 3; ++leg) {
    vt::StartFlight(leg);
    vt::AircraftSignals.GsxRefueling = 5;  // still refuelling
    vt::AircraftSignals.GsxCatering = 5;
    vt::GroundServiceNotices();
    // The log runs on across legs, so before this leg's fuelling ends the count equals the legs
    // already done: 0, then 1, then 2.
    EXPECT_EQ(FuelLines(), leg) << leg;
    vt::AircraftSignals.GsxRefueling = 6;
    // Three calls in a row with the signal held at 6 would push the count past leg + 1 if the
    // notice repeated.
    for (int i = 0; i < 3; ++i) vt::GroundServiceNotices();
    // Has to be read before catering goes to 6, because the catering notice replaces this one in
    // the same PendingReply.
    EXPECT_STREQ(vt::PendingReply.Line1, "FUEL LOADED:");
    EXPECT_EQ(vt::PendingReply.Delay, 20);
    vt::AircraftSignals.GsxCatering = 6;
    for (int i = 0; i < 3; ++i) vt::GroundServiceNotices();
    EXPECT_STREQ(vt::PendingReply.Line1, "CATERING SERVICE COMPLETED");
    EXPECT_STREQ(vt::PendingReply.Line2, "");
    EXPECT_EQ(FuelLines(), leg + 1) << leg;
    EXPECT_EQ(CountLogged("GSX Catering Registered Complete"), leg + 1) << leg;
  }
  // A de-icing under way holds the notices back.
  vt::StartFlight(0);
  vt::DeiceState = 5;
  vt::GroundServiceNotices();
  EXPECT_EQ(FuelLines(), 3);
}

TEST_F(GroundServices, MovingOnTheLoadingPageCancelsAtOnceWithAnExitOpenElseAfterAWarning) {
  vt::OptionSettings.AtpActive = 1;
  vt::OptionSettings.GoOutSpeed = 1;
  for (int open : {1, 0}) {
    ts::ClearSoundPlays();
    vt::ResetPushbackState();
    vt::ResetCrewSpeechState();
    vt::PendingReply = vt::PendingReplyRec{};
    vt::FlightStage = vt::MonitorStage = 2;
    // The pass before ended with the code CP, stage 0 and the aborted page, so all three are put
    // back before the second run.
    vt::CurrentRecord.Rec.Code[0] = 0;
    vt::ExitState[vt::kSlotAnyOpen] = open;
    vt::CurrentPage = vt::kPageLoadProgress;
    // Standing still: nothing.
    vt::FlightSensors.groundSpeed = 0.5;
    vt::MovementWatch();
    EXPECT_EQ(vt::MonitorStage, 2);
    vt::FlightSensors.groundSpeed = 3.0;
    int calls = 0;
    // The limit of 700 only stops a run that never cancels. With an exit open the first moving
    // call cancels, so the checks at 300 and 301 are reached only with the exits closed: the
    // warning comes on call 301 and the cancel 300 calls later, on 601.
    while (vt::CurrentPage == vt::kPageLoadProgress && calls < 700) {
      vt::MovementWatch();
      ++calls;
      if (calls == 300) {
        EXPECT_EQ(vt::PendingReply.Pending, 0) << open;
      }
      if (calls == 301 && !open) {
        EXPECT_STREQ(vt::PendingReply.Line1, "YOU WERE NOT CLRD DEPARTURE.");
        EXPECT_STREQ(vt::PendingReply.Line2, "BUT YOU ARE *NOW* CLEARED.");
        EXPECT_EQ(vt::PendingReply.Delay, 5);
      }
    }
    EXPECT_EQ(calls, open ? 1 : 601);
    EXPECT_EQ(vt::CurrentPage, vt::kPageLoadAborted);
    EXPECT_EQ(vt::MonitorStage, 0);
    EXPECT_STREQ(vt::CurrentRecord.Rec.Code, "CP");
    EXPECT_EQ(Played("break.wav"), open ? 1 : 0);
    EXPECT_EQ(Queued("NOTCLR"), open ? 0 : 1);
  }
}

TEST_F(GroundServices, TheAddonsDeicingTakesOverFromItsPushback) {
  Addon();
  struct Case {
    int departure, deicing;
    const char* line;
  } cases[] = {{4, 4, "GSX Trigger: #70 forced from Pushback() State 1"},
               {5, 4, "GSX Trigger: #70 forced from Pushback() State 2"},
               {5, 5, "GSX Trigger: #70 forced from Pushback() State 2"},
               {4, 0, nullptr}};
  for (const Case& c : cases) {
    vt::ResetPushbackState();
    // Seeded with 22 so that a takeover shows as 56, the page the pushback was on, and the case
    // without de-icing shows the value untouched.
    vt::DeiceReturnPage = 22;
    vt::AircraftSignals.GsxDeparture = c.departure;
    vt::AircraftSignals.GsxDeicing = c.deicing;
    simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
    vt::CurrentPage = 56;
    vt::Pushback();
    if (c.line) {
      EXPECT_EQ(vt::CurrentPage, 70) << c.line;
      EXPECT_EQ(vt::DeiceReturnPage, 56);
      EXPECT_TRUE(Logged(c.line));
    } else {
      EXPECT_EQ(vt::CurrentPage, 56);
      EXPECT_EQ(vt::DeiceReturnPage, 22);
    }
  }
}

TEST_F(GroundServices, TheAddonsDeicingRequestedFromAPageThatOffersItStartsTheProcedure) {
  Addon();
  vt::AircraftSignals.GsxDeicing = 4;
  for (int page : {70, 20, 42, 32, 13, 23}) {
    vt::ResetDeicingState();
    vt::ResetCrewSpeechState();
    vt::CurrentPage = page;
    vt::GsxDeiceTrigger();
    const bool offered = page != 23;
    EXPECT_EQ(vt::DeiceState, offered ? 1 : 0) << page;
    EXPECT_EQ(vt::CurrentPage, offered ? 70 : 23) << page;
    // Page 70 is the de-icing page itself, so there is no page to go back to and 22 stays; from
    // page 20 the return page becomes 20.
    EXPECT_EQ(vt::DeiceReturnPage, offered && page != 70 ? page : 22) << page;
    EXPECT_EQ(Queued("ICESTA"), offered ? 1 : 0) << page;
    // The page number is part of the line, so a line logged for an earlier page can't satisfy this
    // check, and for page 23 the line must be absent.
    EXPECT_EQ(Logged("GSX Trigger: DeIceState=11 from #" + std::to_string(page) + " called in FDR()"), offered) << page;
  }
  // Without the request, or without the add-on, nothing.
  vt::ResetDeicingState();
  vt::AircraftSignals.GsxDeicing = 1;
  vt::CurrentPage = 20;
  vt::GsxDeiceTrigger();
  EXPECT_EQ(vt::DeiceState, 0);
  // The request goes back to 4 so that only the add-on's State of 0 can hold the procedure back.
  vt::AircraftSignals.GsxDeicing = 4;
  vt::GroundService.State = 0;
  vt::GsxDeiceTrigger();
  EXPECT_EQ(vt::DeiceState, 0);
  EXPECT_EQ(vt::CurrentPage, 20);
}

TEST_F(GroundServices, TheAntiIceSwitchesComeFromTheInterfaceWhenItGivesThem) {
  simhost::SetVar('A', "ENG ANTI ICE:1", "bool", 0);
  simhost::SetVar('A', "ENG ANTI ICE:2", "bool", 1);
  simhost::SetVar('A', "PROP DEICE SWITCH", "bool", 0);
  simhost::SetVar('A', "STRUCTURAL DEICE SWITCH", "bool", 1);
  // A zero from the interface means it gives nothing and the simulator's switch counts. ENGICE is
  // a bit per engine: 5 is binary 101, so engines 1 and 3 are on and engine 2 reads off although
  // its simulator switch is on. The return value follows the engine bits alone, so STRUC 2 without
  // them still gives 0.
  struct Case {
    int engice, struc, prop;
    int took;
    int engines[4];
    int structural;
  } cases[] = {
      {0, 0, 0, 0, {0, 1, 0, 0}, 1},  // the simulator's switches
      {0, 0, 1, 0, {1, 1, 1, 1}, 1},  // its propeller de-ice heats every engine
      {5, 0, 0, 1, {1, 0, 1, 0}, 1},  // the interface's bits, engines 1 and 3
      {5, 1, 0, 1, {1, 0, 1, 0}, 0},  // the interface's structural state: off
      {0, 2, 0, 0, {0, 1, 0, 0}, 1},  // on
  };
  for (const Case& c : cases) {
    vt::AircraftSignals.ENGICE = c.engice;
    vt::AircraftSignals.STRUC = c.struc;
    simhost::SetVar('A', "PROP DEICE SWITCH", "bool", c.prop);
    EXPECT_EQ(vt::ReadAntiIceSwitches(), c.took) << c.engice << c.struc << c.prop;
    // EngineAntiIce is indexed by engine number from 1, the expected table from 0.
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(vt::EngineAntiIce[e], c.engines[e - 1]) << c.engice << c.prop << " engine " << e;
    EXPECT_EQ(vt::StructuralDeiceOn, c.structural) << c.engice << c.struc;
  }
  // The interface's structural state off while the simulator's switch is off too.
  simhost::SetVar('A', "STRUCTURAL DEICE SWITCH", "bool", 0);
  vt::AircraftSignals.ENGICE = 0;
  // With no state from the interface the simulator's switch decides, and the result must drop from
  // the 1 the last case left.
  vt::AircraftSignals.STRUC = 0;
  vt::ReadAntiIceSwitches();
  EXPECT_EQ(vt::StructuralDeiceOn, 0);
}

TEST_F(GroundServices, AnImpactSoundsBySpeedAndEndsInTheEmergencyOnTheSixthPass) {
  struct Case {
    double knots;
    int offline;
    int soft, loud, mode;
  } cases[] = {{30.0, 0, 1, 0, 4}, {60.0, 0, 1, 1, 4}, {15.0, 0, 0, 0, 4}, {60.0, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    ts::ClearSoundPlays();
    vt::EmergencyState = vt::EmergencyStateRec{};
    vt::OfflineMode = c.offline;
    vt::FlightSensors.groundSpeed = c.knots;
    vt::MarkImpact();
    for (int pass = 1; pass <= 6; ++pass) {
      // Offline the whole slow cycle is run, and it must leave the mark alone: no sound, Mode 0
      // after six passes.
      if (c.offline) {
        vt::SlowCycle();
      } else {
        vt::ImpactSounds();
      }
      if (pass == 5) {
        EXPECT_EQ(vt::EmergencyState.Mode, 0) << c.knots;
      }
    }
    // Counted over all six passes, so a sound repeated on a later pass fails. At 30 knots only the
    // soft one plays, at 60 both, at 15 neither.
    EXPECT_EQ(Played("bang_soft.wav"), c.soft) << c.knots << " " << c.offline;
    EXPECT_EQ(Played("bang_loud.wav"), c.loud) << c.knots << " " << c.offline;
    EXPECT_EQ(vt::EmergencyState.Mode, c.mode) << c.knots << " " << c.offline;
    // The mark ends with the emergency; offline it waits.
    EXPECT_EQ(vt::ImpactMark.marked, c.offline ? 1 : 0);
    vt::ImpactMark = vt::ImpactMarkRec{};
  }
  vt::OfflineMode = 0;
}

TEST_F(GroundServices, TheApproachIsRequestedOnceFifteenMinutesToTheStandRemain) {
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  std::snprintf(vt::FlightOutText, vt::kStageTextSize, "03-JUN-24 12:00Z");
  vt::CurrentRecord.Rec.ETE = 60;
  int out = 0, in = 0;
  vt::GetGroundTimes(vt::FlightDestinationIdent(), 0, &out, &in);
  // The minutes to the planned IN less the taxi-in allowance (its minutes + 2) below 15.
  struct Case {
    int stage, cleared, left, requested;
  } cases[] = {
      {4, 0, 15, 0}, {4, 0, 14, 1}, {3, 0, 5, 0}, {4, 1, 5, 0},
  };
  for (const Case& c : cases) {
    // The request stays up once raised, so it is lowered before each case.
    vt::CommsState.ApproachRequested = 0;
    vt::MonitorStage = c.stage;
    vt::ApproachCleared = c.cleared;
    // Works back from the wanted remainder. With a taxi-in of 5 and left 14, 39 minutes have
    // passed of the 60; the 21 remaining less 5 + 2 give 14, which is below 15 and raises the
    // request. With left 15 it is 38 passed and no request.
    vt::MinutesSinceOut = 60 - (c.left + in + 2);
    vt::ApproachRequestDue();
    EXPECT_EQ(vt::CommsState.ApproachRequested, c.requested) << c.stage << " " << c.cleared << " " << c.left;
  }
  // Once raised it stays, whatever the minutes do.
  vt::MonitorStage = 4;
  vt::ApproachCleared = 0;
  // Puts the flight back at its start, with the full 60 minutes ahead, where the request would not
  // be raised anew.
  vt::MinutesSinceOut = 0;
  vt::CommsState.ApproachRequested = 1;
  vt::ApproachRequestDue();
  EXPECT_EQ(vt::CommsState.ApproachRequested, 1);
  vt::ApproachCleared = 0;
  vt::FlightOutText[0] = 0;
}

}  // namespace
