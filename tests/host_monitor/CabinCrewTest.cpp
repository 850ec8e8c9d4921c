// The cabin crew of the slow pass against the stand-in simulator: the service's requests, progress
// and automatic start, the birthday greeting, the take-off abort call, the emergency lines by height,
// the crew aboard from the aircraft's settings, and the page header's cabin-sign marks.
#include <gtest/gtest.h>

#include <string>

#include "Cabin/CabinService.h"
#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/Touchdown.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

// The fixture behind the crew tests. Tests set the vt globals a pass reads, put a request in
// CommsState or change a sensor, call vt::CabinCrew() once per pass, and then read the result from
// CabinServiceState, the speech queue and the log. The vt state is global and outlives each test
// object, so SetUp rebuilds a known flight and TearDown removes what a later test could trip over.
class CabinCrew : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::SimulatorKind.Generation = 10;  // the signs from the simulator's switches
    vt::FlightType = 2;
    vt::CurrentFlight.Passengers = 60;
    vt::CurrentFlight.Service = 1;
    vt::LoadingState.BoardedPassengers = 60;
    vt::CurrentRecord.Rec.ETE = 180;
    vt::AircraftConfig.ATTENDANTS = 1;
    vt::AircraftConfig.COPILOT = 1;
    simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 0);
    // Noon keeps the automatic start on its daytime rule, and 3 June is the date the birthday test
    // matches against.
    simhost::SetLocalClock(2024, 6, 3, 12, 0, 0, 0);
    // Turns the ATTENDANTS and COPILOT settings above into the crew aboard. A test that changes
    // those settings has to call it again before they count.
    vt::SetCrewAboard();
    vt::ResetCabinCrewForFlight();
  }
  // Clears the requests, flight event inputs and emergency state here rather than at the end of
  // each test, so they are also cleared when a failed ASSERT leaves a test early.
  void TearDown() override {
    vt::CommsState = vt::CommsStateRec{};
    vt::FlightEventInputs = vt::FlightEventInputsRec{};
    vt::EmergencyDeclared = 0;
    vt::EmergencyState = vt::EmergencyStateRec{};
    vt::FlightType = 0;
    MonitorFixture::TearDown();
  }
  // Joins the codes queued for one role in the order they were queued, each followed by a space.
  // Tests compare the whole string when order and repeats matter.
  static std::string Said(int role) {
    std::string calls;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (vt::SpeechQueue.Entry[i].Role == role) calls += std::string(vt::SpeechQueue.Entry[i].Code) + " ";
    return calls;
  }
  // The space added to the code stops it matching a longer code that merely begins with the same
  // letters.
  static bool FaSaid(const char* code) { return Said(vt::kRoleFa).find(std::string(code) + " ") != std::string::npos; }
  // In cruise at 20000 ft with the belts off: the galley is ready.
  static void Cruise() {
    // Overwrites phase, altitudes and height, so a test that wants another value sets it after
    // calling Cruise. The belts sign is not touched: it is off from SetUp.
    vt::FlightStage = vt::MonitorStage = 4;
    vt::AirPhase = 2;
    vt::FlightSensors.onGround = 0;
    vt::FlightSensors.altitude = vt::FlightSensors.indicatedAltitude = 20000;
    vt::FlightSensors.agl = 19000;
    vt::MinutesSinceOut = 40;
  }
  static void Passes(int n) {
    for (int i = 0; i < n; ++i) vt::CabinCrew();
  }
  // Log messages that start with the text.
  static int Logged(const std::string& start) {
    int n = 0;
    // rfind with position 0 can match at the start alone, which makes it a prefix test; the
    // resulting bool adds 0 or 1.
    for (const std::string& m : ts::LogMessages()) n += m.rfind(start, 0) == 0;
    return n;
  }
};

// Each row spoils one condition of Cruise and expects its own reason number. The last row climbs
// at 9000 ft, so it also shows that climbing is not what reason 2 refuses.
TEST_F(CabinCrew, AStartIsRefusedWhileTheGalleyIsNotReady) {
  struct {
    const char* what;
    int belts, phase, altitude, why;
  } cases[] = {
      {"belts on", 1, 2, 20000, 1},
      {"descending", 0, 3, 20000, 2},
      {"below the service altitude", 0, 1, 9000, 3},
  };
  for (const auto& c : cases) {
    // Emptied for each row, so that CANTDO has to come from this row's refusal and not from the
    // one before.
    vt::SpeechQueue = vt::SpeechQueueRec{};
    Cruise();
    vt::AirPhase = c.phase;
    vt::FlightSensors.altitude = c.altitude;
    simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", c.belts);
    vt::CommsState.ServiceRequest = vt::kServiceStart;
    vt::CabinCrew();
    EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceNone) << c.what;
    EXPECT_TRUE(FaSaid("CANTDO")) << c.what;
    char line[96];
    // The log is not cleared between rows, but the reason number differs in each, so an earlier
    // row's line cannot satisfy a later one.
    std::snprintf(line, sizeof line, "Service (11) start request refused. Galley not ready (%d).", c.why);
    EXPECT_TRUE(ts::LogHas(line)) << c.what;
  }
}

TEST_F(CabinCrew, AServiceRunsToItsCompletion) {
  // Four passengers keep the run short. Both counts are set, replacing the 60 planned and 60
  // boarded from SetUp.
  vt::LoadingState.BoardedPassengers = vt::CurrentFlight.Passengers = 4;
  vt::CurrentDeliverable = vt::Deliverable::Vcdub;
  Cruise();
  vt::CommsState.ServiceRequest = vt::kServiceStart;
  vt::CabinCrew();
  ASSERT_EQ(vt::CabinServiceState.Status, vt::kServiceRunning);
  EXPECT_TRUE(ts::LogHas("Service (11) start request."));
  EXPECT_TRUE(FaSaid("SERVST"));
  // An upper bound, not an expected length: 4 x 13 = 52 passes. One attendant at service level 1
  // has a limit of at most 12 passes, which leaves one spare per passenger, and the loop ends as
  // soon as the service is no longer running.
  for (int i = 0; i < 4 * 13 && vt::CabinServiceState.Status == vt::kServiceRunning; ++i) vt::CabinCrew();
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceNone);
  EXPECT_EQ(vt::CabinServiceState.Served, 4);
  EXPECT_EQ(vt::FlightMarks.ServicesCompleted, 1);
  EXPECT_TRUE(ts::LogHasStart("Service (11) completed. AS:1. SL:"));
  EXPECT_TRUE(ts::LogHasStart("Service Underway: Code 1, Type 1 Limit "));
  EXPECT_TRUE(FaSaid("SERVEN"));
  // the VCOM logs no running pass
  vt::CurrentDeliverable = vt::Deliverable::Vcom;
  vt::ResetCabinCrewForFlight();
  // Lines from the first service are still in the log, so the count is taken before the new start
  // and must be unchanged three passes later.
  const int underway = Logged("Service Underway:");
  vt::CommsState.ServiceRequest = vt::kServiceStart;
  Passes(3);
  EXPECT_EQ(Logged("Service Underway:"), underway);
  vt::CurrentDeliverable = vt::Deliverable::Vcdub;
}

// Walks one service through suspension by turbulence, restart, suspension on request and stop. The
// steps build on each other: a start request restarts here because the service is suspended, where
// from kServiceNone it would begin a new one.
TEST_F(CabinCrew, TurbulenceSuspendsAndMarksTheServiceTheRequestsFollow) {
  Cruise();
  vt::CommsState.ServiceRequest = vt::kServiceStart;
  vt::CabinCrew();
  // One above the configured maximum, so the test holds whatever value the option has.
  vt::FlightEventInputs.Turbulence = vt::OptionSettings.SERVICE_MAX_TURBULENCE + 1;
  vt::CabinCrew();
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceSuspended);
  EXPECT_STREQ(vt::CabinServiceState.Reason, "TURB");
  EXPECT_EQ(vt::CabinServiceState.TurbulenceMarked, 1);
  EXPECT_TRUE(FaSaid("SERVSU"));
  vt::FlightEventInputs.Turbulence = 0;
  vt::CommsState.ServiceRequest = vt::kServiceStart;
  vt::CabinCrew();
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceRunning);
  EXPECT_TRUE(ts::LogHas("Service (11) restarted."));
  vt::CommsState.ServiceRequest = vt::kServiceSuspend;
  vt::CabinCrew();
  EXPECT_TRUE(ts::LogHas("Service (11) suspend request."));
  vt::CommsState.ServiceRequest = vt::kServiceStop;
  vt::CabinCrew();
  EXPECT_TRUE(ts::LogHas("Service (11) stop request."));
  EXPECT_TRUE(ts::LogHas("Service (11) stopped."));
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceNone);
  // The passengers not yet served when the service stops count as skipped. The expectation is
  // worked out from the state, so it does not depend on how many the earlier passes served.
  EXPECT_EQ(vt::FlightMarks.ServicesSkipped, vt::CabinServiceState.Aboard - vt::CabinServiceState.Served);
}

TEST_F(CabinCrew, TheAutomaticStartByDayAtNightAndTooLate) {
  // by day: SERVICE_BASE_LIMIT minutes of passes
  Cruise();
  vt::OptionSettings.SERVICE_BASE_LIMIT = 30;
  // A minute is 18 passes, so the limit is 30 x 18 = 540. After 539 passes nothing has started,
  // and the next pass starts the service.
  Passes(30 * 18 - 1);
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceNone);
  vt::CabinCrew();
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceRunning);
  EXPECT_TRUE(ts::LogHas("Service (11) autostarted."));
  // at night the flight's hours x 120, capped at 480
  struct {
    // 180 minutes are 3 hours, giving 3 x 120 = 360 passes; 600 minutes would give 10 x 120 = 1200
    // and are held at 480.
    int block, count;
  } nights[] = {{180, 360}, {600, 480}};
  for (const auto& c : nights) {
    simhost::SetLocalClock(2024, 6, 3, 23, 30, 0, 0);
    vt::CurrentRecord.Rec.ETE = c.block;
    vt::ResetCabinCrewForFlight();
    Cruise();
    vt::CabinCrew();
    EXPECT_EQ(vt::CabinServiceState.AutostartPasses, c.count) << c.block;
  }
  // too late: 60 passengers at 20 passes each take 66 minutes, plus 20
  simhost::SetLocalClock(2024, 6, 3, 12, 0, 0, 0);
  // 60 x 20 = 1200 passes, at 18 a minute, are 66 whole minutes, and 20 more make 86. Of 120
  // minutes Cruise has already used 40, which leaves 80 and is too few; the 180 minutes used by
  // day left 140.
  vt::CurrentRecord.Rec.ETE = 120;
  vt::ResetCabinCrewForFlight();
  Cruise();
  // Five passes beyond the 540 at which the start falls due, to show that the refusal is logged
  // once and not again on each later pass.
  Passes(30 * 18 + 5);
  EXPECT_EQ(vt::CabinServiceState.Status, vt::kServiceNone);
  EXPECT_EQ(Logged("Service (11) autostart not possible - too late."), 1);
  EXPECT_TRUE(FaSaid("NOSERV"));
}

// The limit varies during a service, so it is checked against a range. At level 1 a second
// attendant halves 3 to 12 into 1 to 6, with the lower end rounded down.
TEST_F(CabinCrew, TwoAttendantsShareTheWork) {
  struct {
    int attendants, level, lo, hi;
  } cases[] = {{1, 1, 3, 12}, {2, 1, 1, 6}, {2, 2, 2, 12}};
  for (const auto& c : cases) {
    vt::AircraftConfig.ATTENDANTS = c.attendants;
    vt::CurrentFlight.Service = c.level;
    vt::SetCrewAboard();
    vt::ResetCabinCrewForFlight();
    Cruise();
    vt::CommsState.ServiceRequest = vt::kServiceStart;
    vt::CabinCrew();
    // With 60 passengers aboard, 40 passes are too few to finish the service even at one pass
    // each, so the limit is sampled while it runs.
    for (int i = 0; i < 40; ++i) {
      EXPECT_GE(vt::CabinServiceState.Limit, c.lo) << c.attendants;
      EXPECT_LE(vt::CabinServiceState.Limit, c.hi) << c.attendants;
      vt::CabinCrew();
    }
  }
}

// A date is read as year, month and day digits, so 19901231 is 31 December. It must be a real date
// as well as match: 19900231 fails even when asked about 2/31, while 29 February passes in the
// leap year 1992.
TEST_F(CabinCrew, TheBirthdayIsADateOfTheYearsMonthAndDay) {
  struct {
    int date, month, day, greets;
  } cases[] = {
      {19900101, 1, 1, 1}, {19900101, 1, 2, 0}, {19900101, 10, 1, 0},
      {1990101, 1, 1, 0},  {1990101, 10, 1, 0},  // seven digits: no date
      {0, 1, 1, 0},        {20231301, 1, 13, 0},  // month 13
      {19900231, 2, 31, 0}, {19920229, 2, 29, 1}, {19901231, 12, 31, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::IsPilotBirthday(c.date, c.month, c.day), c.greets) << c.date << " " << c.month << "/" << c.day;

  // at the cabin's ready report
  vt::ProfileSettings.PilotCount = 1;
  // The greeting looks up the current pilot's date by Id, so the entry's Id and CurrentPilot have
  // to agree.
  vt::ProfileSettings.Pilots[0].Id = 7;
  vt::ProfileSettings.CurrentPilot = 7;
  vt::ProfileSettings.Pilots[0].Date = 19900603;
  vt::FlightStage = vt::MonitorStage = 2;
  vt::FlightSensors.onGround = 1;
  vt::CabinCrew();
  EXPECT_EQ(Said(vt::kRoleFa), "ABOARD AREADY BIRTHD ");
  EXPECT_TRUE(ts::LogHas("Birthday Greeting called for, d = 19900603"));
  EXPECT_EQ(vt::CabinServiceValues.CabinSecure, 1);
  vt::SpeechQueue = vt::SpeechQueueRec{};
  // The callouts already made are remembered in these flags. Clearing them lets the ready report
  // run again, this time with a date one day off.
  for (int& f : vt::FaCalloutFlags) f = 0;
  vt::ProfileSettings.Pilots[0].Date = 19900604;
  vt::CabinCrew();
  EXPECT_TRUE(ts::LogHas("No Birthday Greeting called for, d = 19900604"));
  EXPECT_FALSE(FaSaid("BIRTHD"));
}

TEST_F(CabinCrew, TheTakeoffAbortComesThirtyKnotsBelowThePeak) {
  vt::FlightStage = vt::MonitorStage = 3;
  vt::FlightSensors.onGround = 1;
  vt::TakeoffAbortSpeed = 80;
  // The peak is 120 kt. At 91 kt the speed is 29 below it and nothing is said; the 89 kt that
  // follows is 31 below and brings the call.
  for (double gs : {40.0, 90.0, 120.0, 91.0}) {
    vt::FlightSensors.groundSpeed = gs;
    vt::CabinCrew();
  }
  EXPECT_FALSE(FaSaid("TOABRT"));
  vt::FlightSensors.groundSpeed = 89;
  vt::CabinCrew();
  EXPECT_TRUE(FaSaid("TOABRT"));
}

// One emergency from cruise to evacuation, with the queue left to grow. The closing comparison
// therefore proves the order of the lines and that none was repeated on later passes.
TEST_F(CabinCrew, TheEmergencyLinesComeByHeight) {
  vt::EmergencyDeclared = 1;
  vt::PsaHeight = 10000;
  Cruise();
  vt::FlightSensors.agl = 12000;
  vt::CabinCrew();
  EXPECT_EQ(Said(vt::kRoleFa), "PRBLEM ");
  vt::FlightSensors.agl = 10900;  // below the cabin-preparation height + 1000 ft for 9 passes
  // 10900 ft is under 10000 + 1000. Eight passes there stay silent and the ninth speaks, so a
  // brief dip below the height is not enough.
  Passes(8);
  EXPECT_FALSE(FaSaid("EMERDS"));
  vt::CabinCrew();
  EXPECT_TRUE(FaSaid("EMERDS"));
  vt::FlightSensors.agl = 599;
  vt::CabinCrew();
  EXPECT_TRUE(FaSaid("EMERLD"));
  vt::FlightStage = vt::MonitorStage = 5;
  vt::FlightSensors.onGround = 1;
  // 16 kt is still too fast for the call on the ground and 14 kt is slow enough.
  vt::FlightSensors.groundSpeed = 16;
  vt::CabinCrew();
  EXPECT_FALSE(FaSaid("EMERGR"));
  vt::FlightSensors.groundSpeed = 14;
  vt::CabinCrew();
  EXPECT_TRUE(FaSaid("EMERGR"));
  vt::EmergencyState.Mode = 5;
  vt::EmergencyState.PaxRemaining = 10;
  vt::CabinCrew();
  vt::EmergencyState.PaxRemaining = 0;
  vt::CabinCrew();
  EXPECT_EQ(Said(vt::kRoleFa), "PRBLEM EMERDS EMERLD EMERGR EVACAT EVACDN ");
  // without an attendant the first officer speaks them
  vt::EmergencyDeclared = 0;
  vt::EmergencyState = vt::EmergencyStateRec{};
}

// NOFO and NOFA override the aircraft's own crew. AttendantNumber is 1 even with two attendants,
// while the divisor follows their number and stays at 1 when no attendant is aboard, so it can be
// divided by.
TEST_F(CabinCrew, TheCrewAboardFollowsTheAircraftAndTheProfile) {
  struct {
    int copilot, nofo, attendants, nofa, fo, fa, divisor;
  } cases[] = {
      {1, 0, 2, 0, 1, 1, 2}, {0, 0, 2, 0, 0, 1, 2}, {1, 1, 2, 0, 0, 1, 2},
      {1, 0, 0, 0, 1, 0, 1}, {1, 0, 3, 1, 1, 0, 1},
  };
  for (const auto& c : cases) {
    vt::AircraftConfig.COPILOT = c.copilot;
    vt::AircraftConfig.NOFO = c.nofo;
    vt::AircraftConfig.ATTENDANTS = c.attendants;
    vt::AircraftConfig.NOFA = c.nofa;
    vt::SetCrewAboard();
    EXPECT_EQ(vt::FirstOfficerAboard, c.fo);
    EXPECT_EQ(vt::AttendantNumber, c.fa);
    EXPECT_EQ(vt::CabinServiceState.Attendants, c.divisor);
  }
  // SetUp of this class sets COPILOT and ATTENDANTS but not these two, so the test puts them back
  // itself.
  vt::AircraftConfig.NOFO = vt::AircraftConfig.NOFA = 0;
}

TEST_F(CabinCrew, TheSignMarksComeFromTheChimesAndTheRemindersAndOnAndInClearThem) {
  vt::FlightStage = vt::MonitorStage = 3;
  vt::FlightSensors.onGround = 1;
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 1);
  simhost::SetVar('A', "CABIN NO SMOKING ALERT SWITCH", "bool", 1);
  vt::CabinCrew();
  EXPECT_EQ(vt::CabinSignMarks, 0);
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 0);  // taxiing without the belts sign
  vt::CabinCrew();
  EXPECT_EQ(vt::CabinSignMarks, vt::kSignMarkReminder);
  vt::MonitorRequests.takeoffChime = 1;
  vt::CabinServiceValues.CabinSecure = 1;
  vt::CabinCrew();
  // The chime's mark is added to the reminder's and does not replace it: the marks are bits
  // combined in one value.
  EXPECT_EQ(vt::CabinSignMarks, vt::kSignMarkReminder | vt::kSignMarkChime);
  EXPECT_EQ(vt::FlightMarks.TakeoffAlertGiven, 1);
  EXPECT_TRUE(FaSaid("TAKEOF"));
  vt::TouchdownServices();  // ON
  EXPECT_EQ(vt::CabinSignMarks, 0);
  EXPECT_EQ(vt::FlightMarks.TakeoffAlertGiven, 1);  // the record's alert flags stay
  vt::CabinSignMarks = vt::kSignMarkSet;
  vt::ClearCabinSignMarks();  // as IN does
  EXPECT_EQ(vt::CabinSignMarks, 0);
}


TEST_F(CabinCrew, TheWelcomeInTheTaxiOutAndTheApologyAfterABadFlight) {
  vt::FlightStage = vt::MonitorStage = 3;
  vt::FlightSensors.onGround = 1;
  vt::FlightSensors.groundSpeed = 12;
  vt::AircraftConfig.SimEngineType = 1;
  vt::WelcomeAndApology();
  EXPECT_TRUE(FaSaid("WELCOM"));
  EXPECT_TRUE(FaSaid("SAFJET"));
  // A second call must leave the queue exactly as it was, so the welcome is given once.
  const std::string once = Said(vt::kRoleFa);
  vt::WelcomeAndApology();
  EXPECT_EQ(Said(vt::kRoleFa), once);
  EXPECT_TRUE(ts::LogHas("StartMusic(2, #3)"));
  // after IN: a hard landing rates the passengers' flight below 10, a soft one does not
  struct {
    int landing;
    bool apology;
  } cases[] = {{-1100, true}, {-150, false}};
  for (const auto& c : cases) {
    vt::SpeechQueue = vt::SpeechQueueRec{};
    // Without this the flag left by the first row's apology could silence the second row, which
    // would then pass for the wrong reason.
    vt::FaCalloutFlags[vt::kFaApology] = 0;
    vt::FlightStage = vt::MonitorStage = 6;
    vt::FlightSummary.Done = 1;
    // A fresh record with equal planned and flown minutes leaves the landing speed as the one
    // difference between the rows.
    vt::CurrentRecord.Rec = vt::logrec{};
    vt::CurrentRecord.Rec.PAX = 60;
    vt::CurrentRecord.Rec.MinG = 9000;
    vt::CurrentRecord.Rec.MaxG = 11000;
    vt::CurrentRecord.Rec.LandSpeed = static_cast<int16_t>(c.landing);
    vt::CurrentRecord.Rec.ETE = vt::CurrentRecord.Rec.Minutes = 60;
    vt::WelcomeAndApology();
    EXPECT_EQ(FaSaid("APOLGY"), c.apology) << c.landing;
  }
}

}  // namespace
