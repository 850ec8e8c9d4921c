// Flight start and the current-flight resets: the guards of ZR, RFT and SOT between OUT and IN,
// the start of a logged flight, the closed record written once, closing a flight without ON, the
// saved leg restored, the crash closing at the device's disconnect and the abort during loading.
#include <gtest/gtest.h>

#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Device/PageModel.h"
#include "Device/StartUp.h"
#include "Foundation/Profile.h"
#include "Monitor/LogbookWrites.h"
#include "SimLink/GaugeModule.h"
#include "SimHost/World.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

// Fixture in which each test starts with an airline, pilot 1 and flight 1207 already in place, so
// a test sets only the stage, texts or options it is about.
class FlightStart : public MonitorFixture {
 protected:
  // Counts the messages that begin with the prefix, for lines whose tail varies. rfind with
  // position 0 can match only at the very start, so the comparison adds 1 or 0 for each message.
  static int CountLoggedStart(const std::string& prefix) {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m.rfind(prefix, 0) == 0;
    return n;
  }
  void SetUp() override {
    MonitorFixture::SetUp();
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::ProfileSettings.CurrentPilot = 1;
    TheFlight();
  }
  // Flight 1207 KSEA - KPDX, 55 minutes planned.
  static void TheFlight() {
    // The leg is written twice, to CurrentFlight and to the record, because the code under test
    // reads and restores both. A test that resets the monitor state has to call this again.
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    vt::CurrentFlight.FlightNo = 1207;
    vt::logrec& r = vt::CurrentRecord.Rec;
    r.Logno = 1207;
    r.Seq = 1;
    // Copies just the four letters, without a terminating null; the rest of the field stays as it
    // was.
    std::memcpy(r.SRC, "KSEA", 4);
    std::memcpy(r.DST, "KPDX", 4);
    r.ETE = 55;
  }
  // The record values that ZR zeroes, set to something.
  static void FillRecordValues() {
    // The four values the reset test checks differ from their cleared state (0, or "--" for Code),
    // so a reset that was refused can be told from one that ran.
    vt::logrec& r = vt::CurrentRecord.Rec;
    r.OutYear = 2024;
    r.OutDay = 155;
    r.Minutes = 61;
    std::snprintf(r.Code, sizeof r.Code, "OK");
    r.MaxG = 14000;
    r.Violations = 5;
    r.LandSpeed = 140;
  }
};

TEST_F(FlightStart, ResetsClearAfterInAndRefuseBetweenOutAndIn) {
  // The three rows are a closed flight, an open one and no flight at all. Only OUT without IN is
  // refused; both texts empty counts as free to clear.
  struct {
    const char* out;
    const char* in;
    bool refused;
  } cases[] = {{"03-JUN-24 12:00Z", "03-JUN-24 13:20Z", false},
               {"03-JUN-24 12:00Z", "", true},
               {"", "", false}};
  for (const auto& c : cases) {
    std::snprintf(vt::FlightOutText, vt::kStageTextSize, "%s", c.out);
    std::snprintf(vt::FlightInText, vt::kStageTextSize, "%s", c.in);
    std::snprintf(vt::FlightOffText, vt::kStageTextSize, "%s", c.out);
    // Filled again in each round, since the round before may have zeroed the record and a refused
    // reset could then not be seen.
    FillRecordValues();
    vt::ZR(7);
    vt::RFT(7);
    const vt::logrec& r = vt::CurrentRecord.Rec;
    EXPECT_EQ(r.Minutes, c.refused ? 61 : 0) << c.in;
    EXPECT_STREQ(r.Code, c.refused ? "OK" : "--");
    EXPECT_EQ(r.MaxG, c.refused ? 14000 : 0);
    EXPECT_EQ(r.Violations, c.refused ? 5 : 0);
    EXPECT_STREQ(vt::FlightOutText, c.refused ? c.out : "");
    EXPECT_STREQ(vt::FlightOffText, c.refused ? c.out : "");
  }
  // The counts run over all three rounds, so 1 means that only the open flight was bypassed.
  EXPECT_EQ(CountLogged("ZR(7) bypassed."), 1);
  EXPECT_EQ(CountLogged("RFT(7) bypassed."), 1);
  EXPECT_TRUE(Logged("ZR(7) begins."));
  EXPECT_TRUE(Logged("ZR Finishes."));
  EXPECT_TRUE(Logged("RFT Finishes."));
}

TEST_F(FlightStart, ASecondOutChangesNothing) {
  const auto outEvents = [this] {
    int n = 0;
    for (const std::string& line : LogLines()) n += line.rfind("##! Flight Event: OUT.", 0) == 0 ? 1 : 0;
    return n;
  };
  vt::FlightStage = vt::MonitorStage = 2;
  vt::SOT(4);
  EXPECT_EQ(vt::FlightStage, 3);
  EXPECT_EQ(vt::MonitorStage, 3);
  // A copy, not a pointer: FlightOutText is a shared buffer, and comparing it with itself later
  // would pass even if the second SOT had rewritten it.
  const std::string out = vt::FlightOutText;
  EXPECT_EQ(out, "03-JUN-24 12:00Z");
  EXPECT_EQ(outEvents(), 1);
  // At 18 updates a second this is 2160 updates. The clock has to move on, or a rewritten OUT
  // would carry the same minute and go unnoticed.
  Update(18 * 120);  // two minutes later
  vt::SOT(4);
  EXPECT_EQ(vt::FlightOutText, out);
  EXPECT_EQ(outEvents(), 1);
  // Still one line each after two calls: the second SOT stops before it logs the stage or resets
  // the flags again.
  EXPECT_EQ(CountLogged("Stage: 3 SOT()"), 1);
  EXPECT_EQ(CountLogged("FDR_Init() - Flags Reset"), 1);
}

// OUT takes the flight into its record: the scheduled arrival the score compares IN with (a
// charter has none), the load minutes, the fuel density and the simulator's engine type, and the
// second OUT copy with the main set's year and day.
TEST_F(FlightStart, OutTakesTheScheduleLoadFuelAndEngineIntoTheRecord) {
  struct {
    int schedArr;
    int arrival;
  } cases[] = {{1040, 1040}, {0, 0}, {-1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.schedArr);
    // Emptying both texts makes each round a first OUT. With OUT left filled and IN empty, SOT
    // would change nothing and the later rows would see no new values.
    vt::FlightOutText[0] = vt::FlightInText[0] = 0;
    vt::CurrentRecord.Rec.Arrival = 0;
    vt::CurrentFlight.SchedArr = c.schedArr;
    vt::CurrentFlight.LoadMinutes = 4;
    vt::AircraftConfig.FuelWeightPerGallon = 6.7;
    vt::AircraftConfig.SimEngineType = 1;
    vt::FlightStage = vt::MonitorStage = 2;
    vt::SOT(4);
    const vt::logrec& r = vt::CurrentRecord.Rec;
    EXPECT_EQ(r.Arrival, c.arrival);
    EXPECT_EQ(r.LoadTime, 4);
    // The record keeps the density as a whole number in tenths: 6.7 becomes 67.
    EXPECT_EQ(r.FuelDensity, 67);
    EXPECT_EQ(r.EngineType, 1);
    EXPECT_EQ(r.OutYear, 2024);
    // Day of the year for 3 June in a leap year: 31 + 29 + 31 + 30 + 31 = 152 days to the end of
    // May, plus 3.
    EXPECT_EQ(r.OutDay, 155);
    EXPECT_EQ(r.LocalOutYear, r.OutYear);
    EXPECT_EQ(r.LocalOutDay, r.OutDay);
  }
}

TEST_F(FlightStart, StartFlightTakesTheLoggedLegAndTheStageOnlyOnlineAtLevelTwo) {
  vt::LogCount = 1;
  // The leg goes into the logbook and the current record is then blanked, so the number 1207 found
  // after the first start must have come from Logbook[0].
  vt::Logbook[0] = vt::CurrentRecord.Rec;
  vt::Logbook[0].RecVersion[0] = 1;
  vt::Logbook[0].RecVersion[1] = 8;
  vt::CurrentRecord = vt::FlightRecordValues{};
  // Level 2 only signed on to fly with the administrator's link up at its level.
  struct {
    const char* what;
    int offline, signedOn, linked, token;
    // The stage expected after StartFlight. Both stages are set to -1 before each call, so -1 here
    // means that they were left alone.
    int stage;
  } cases[] = {{"offline", 1, 0, 1, vt::kAdminLinkLevel, -1},
               {"not signed on", 0, 0, 1, vt::kAdminLinkLevel, -1},
               {"unlinked", 0, 1, 0, vt::kAdminLinkLevel, -1},
               {"another link level", 0, 1, 1, 7, -1},
               {"signed on and linked", 0, 1, 1, vt::kAdminLinkLevel, 1}};
  for (const auto& c : cases) {
    vt::FlightStage = vt::MonitorStage = -1;
    vt::OfflineMode = c.offline;
    vt::DispatchRequest = c.signedOn;
    vt::AdminLink.Linked = c.linked;
    vt::FdrLinkToken = c.token;
    // The one row that reaches stage 1 is also the one at level 2; the other four, each with one
    // condition missing or wrong, give 0.
    EXPECT_EQ(vt::DispatchLevel(), c.stage == 1 ? 2 : 0) << c.what;
    vt::StartFlight(0);
    EXPECT_EQ(vt::FlightStage, c.stage) << c.what;
    EXPECT_EQ(vt::MonitorStage, c.stage);
    EXPECT_EQ(vt::CurrentRecord.Rec.Logno, 1207);
    EXPECT_EQ(vt::CurrentPage, vt::kPageResume);
  }
  vt::OfflineMode = 0;
  vt::DispatchRequest = 0;
  vt::AdminLink.Linked = 0;
  // Five starts but one stage line, because the first four rows load the leg without moving the
  // stage.
  EXPECT_EQ(CountLogged("Stage: 1 A: 1 RF()"), 1);
  EXPECT_TRUE(Logged("Flight 1207-1 being started/resumed at KPDX. R=0") ||
              Logged("Flight 1207-1 being started/resumed at KSEA. R=0"));
  EXPECT_EQ(vt::StageTransition.oldRecord, 0);

  // A number outside the logbook changes nothing.
  vt::FlightStage = vt::MonitorStage = -1;
  // With one record the valid index is 0 alone, so these try one below, one just past the end and
  // one far beyond.
  for (int record : {-1, 1, 5000}) vt::StartFlight(record);
  EXPECT_EQ(vt::FlightStage, -1);
  EXPECT_TRUE(Logged("StartFlight(1) - no such flight in the logbook (1 records)."));
}

// A leg resumed without its preflight file searches the schedule on the simulator's day of the
// week, read in each simulator's own numbering: a Wednesday is day 3 on FS9 and on the later ones.
TEST_F(FlightStart, AResumeWithoutPreflightSearchesTheLocalDayOfWeek) {
  vt::CurrentRecord.Rec.ETE = 0;
  for (int generation : {9, 10}) {
    vt::LogCount = 1;
    vt::Logbook[0] = vt::CurrentRecord.Rec;
    vt::Logbook[0].RecVersion[0] = 1;
    vt::Logbook[0].RecVersion[1] = 8;
    // The simulated day numbering and the generation the program believes in are switched
    // together; if they disagreed, the day read would not be 3.
    simhost::SetFs9DayNumbers(generation == 9);
    vt::SimulatorKind.Generation = generation;
    simhost::SetLocalClock(2024, 6, 5, 9, 30, 0, 420);  // Wednesday 5 June 2024
    vt::FlightStage = vt::MonitorStage = -1;
    vt::StartFlight(0);
    // The log is kept between the rounds, so the count goes from 1 to 2. Both generations must
    // give d=3 for the same Wednesday.
    EXPECT_EQ(CountLoggedStart("MFT - d=3 "), generation == 9 ? 1 : 2) << generation;
  }
  simhost::SetFs9DayNumbers(0);
  vt::SimulatorKind.Generation = 0;
}

TEST_F(FlightStart, LoadedTheSimulatorsAtcGetsTheFlightNumberWhenItHoldsAnother) {
  Connect();
  struct {
    const char* held;
    bool written;
  } cases[] = {{"88", true}, {"1207", false}};
  for (const auto& c : cases) {
    simhost::SetString('A', "ATC FLIGHT NUMBER", c.held);
    // Cleared after the held number is set, so that only calls made by SetStageLoaded are counted.
    simhost::ClearServerCalls();
    vt::FlightStage = vt::MonitorStage = 1;
    vt::SetStageLoaded();
    EXPECT_EQ(vt::FlightStage, 2);
    EXPECT_EQ(vt::MonitorStage, 2);
    EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject") > 0, c.written) << c.held;
    char now[16] = "";
    simhost::GetString('A', "ATC FLIGHT NUMBER", now, sizeof now);
    // The number reads 1207 in both rows, so the call count above is what shows that a matching
    // number is not written again.
    EXPECT_STREQ(now, "1207");
  }
  EXPECT_EQ(CountLogged("Stage: 2 SL()"), 2);
}

TEST_F(FlightStart, TheClosedRecordIsWrittenOncePerFlight) {
  vt::FlightStage = vt::MonitorStage = 2;
  vt::SOT(4);
  vt::TAGI("Writelog(0) Location 13", 0);
  vt::TAGI("Writelog(0) Location 13", 0);
  EXPECT_EQ(vt::LogCount, 1);
  EXPECT_EQ(CountLogged("TAGI() Writelog(0)"), 1);
  // Status 1 marks the closed record; the open one written at OUT has 0.
  EXPECT_EQ(vt::Logbook[0].Status, 1);
  // A new flight clears the mark.
  std::snprintf(vt::FlightInText, vt::kStageTextSize, "03-JUN-24 13:20Z");
  vt::CurrentRecord.Rec.Logno = 1208;
  // The IN text set above lets this SOT count as a new flight. Without it the call would be a
  // second OUT, the mark would stay and the next TAGI would add nothing.
  vt::SOT(4);
  vt::TAGI("Writelog(0) Location 13", 0);
  EXPECT_EQ(vt::LogCount, 2);
}

TEST_F(FlightStart, ClosingWithoutOnWritesNoRecord) {
  // Before OUT.
  vt::FlightStage = vt::MonitorStage = 2;
  vt::L();
  EXPECT_EQ(vt::FlightStage, 0);
  EXPECT_EQ(vt::MonitorStage, 0);
  EXPECT_EQ(CountLogged("ERROR - Writelog() Location 13 not called!"), 1);
  // An empty logbook can have a count of -1 as well as 0, hence the check for at most zero.
  EXPECT_LE(vt::LogCount, 0);

  // After OUT without ON: the open record written at OUT stays as it was.
  vt::FlightStage = vt::MonitorStage = 2;
  vt::SOT(4);
  vt::WriteLogStart("Start");
  ASSERT_EQ(vt::LogCount, 1);
  ASSERT_EQ(vt::Logbook[0].Status, 0);
  vt::L();
  // The second such line in this test: the first came from closing before OUT, this one from
  // closing after it.
  EXPECT_EQ(CountLogged("ERROR - Writelog() Location 13 not called!"), 2);
  EXPECT_EQ(vt::LogCount, 1);
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_FALSE(Logged("TAGI() Writelog(0)"));
  EXPECT_TRUE(Logged("Stage: 0 L()"));
}

TEST_F(FlightStart, TheSavedLegComesBackOnAnEmptyLogbook) {
  vt::CurrentRecord.Rec.PAX = 132;
  vt::CurrentRecord.Rec.Payload = 31000;
  vt::StoreFlightRecord(0);
  vt::CurrentRecord = vt::FlightRecordValues{};
  vt::CurrentFlight = vt::CurrentFlightRec{};
  // Makes sure the leg can come only from the saved slot and not from a logbook record.
  ASSERT_LT(vt::LogCount, 1);
  vt::RF(0);
  EXPECT_EQ(vt::CurrentRecord.Rec.Logno, 1207);
  EXPECT_EQ(vt::CurrentRecord.Rec.PAX, 132);
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 1207);
  // RF also rebuilds CurrentFlight from the restored record: PAX 132 returns as Passengers 132.
  EXPECT_EQ(vt::CurrentFlight.Passengers, 132);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPDX");
  EXPECT_TRUE(Logged("RF(0) begins"));
  // There is no other slot.
  vt::CurrentRecord = vt::FlightRecordValues{};
  vt::RF(1);
  EXPECT_EQ(vt::CurrentRecord.Rec.Logno, 0);
}

TEST_F(FlightStart, ACrashOnTheGroundClosesTheFlightAtDisconnect) {
  // The last three rows each take away one condition: crash detection is disabled, no crash
  // variable is set, or the stage is still 2, before OUT.
  struct {
    const char* variable;
    int disableCrash;
    int stage;
    const char* location;  // nullptr: no record
  } cases[] = {
      {"CRASH SEQUENCE", 0, 4, "Writelog(0) Location 01"},
      {"CRASH FLAG", 0, 4, "Writelog(0) Location 02"},
      {"CRASH FLAG", 1, 4, nullptr},
      {nullptr, 0, 4, nullptr},
      {"CRASH FLAG", 0, 2, nullptr},
  };
  for (const auto& c : cases) {
    // Each round starts from an empty logbook, whose count is -1 after the resets. The flight has
    // to be set up again afterwards.
    vt::ResetLogbookOpsState();
    vt::ResetMonitorState();
    TheFlight();
    FlyingAt(c.stage);
    vt::StageTransition.maxAglSinceOut = 3000;
    vt::OptionSettings.DISABLE_CRASH = c.disableCrash;
    // Both variables are zeroed first, so that a crash set by the row before cannot close this
    // flight.
    simhost::SetVar('A', "CRASH FLAG", "enum", 0);
    simhost::SetVar('A', "CRASH SEQUENCE", "enum", 0);
    if (c.variable) simhost::SetVar('A', c.variable, "enum", 1);
    OnTheGround();
    vt::DisconnectCrashClose();
    EXPECT_EQ(vt::LogCount, c.location ? 1 : -1) << (c.variable ? c.variable : "none") << " " << c.disableCrash;
    if (c.location) {
      // The log still holds earlier rounds, but each location occurs in one row only, so a match
      // belongs to this round.
      EXPECT_TRUE(Logged(c.location)) << c.location;
      EXPECT_EQ(vt::MonitorStage, 5);
    }
  }
}

TEST_F(FlightStart, OnFs9TheCrashFlagOfTheSimulatorClosesTheFlight) {
  OpenFsuipc(1);
  FlyingAt(3);
  vt::StageTransition.maxAglSinceOut = 0;
  OnTheGround();
  simhost::SetVar('A', "CRASH FLAG", "enum", 2);  // FSUIPC's 0x0840 answers it
  // This update must run while the flag is set: it copies the value into CrashFlag, and the
  // closing below has only that copy to go by.
  Update();
  EXPECT_EQ(vt::CrashFlag, 2);
  simhost::SetVar('A', "CRASH FLAG", "enum", 0);  // the flag the simulator keeps no longer shows
  vt::DisconnectCrashClose();
  EXPECT_EQ(vt::LogCount, 1);
  // Location 03 tells the closing by the kept flag from 01 and 02, which come from the simulator's
  // own variables.
  EXPECT_TRUE(Logged("Writelog(0) Location 03"));
}

TEST_F(FlightStart, AnAbortDuringLoadingWritesACancelledRecordWithoutRelease) {
  vt::FlightStage = vt::MonitorStage = 1;
  vt::AbortFlightDuringLoad();
  EXPECT_EQ(vt::FlightStage, 0);
  EXPECT_EQ(vt::MonitorStage, 0);
  // ASSERT rather than EXPECT, because the next line reads the first entry; the speech queue is
  // checked the same way.
  ASSERT_EQ(vt::LogCount, 1);
  EXPECT_STREQ(vt::Logbook[0].Code, "CP");
  EXPECT_TRUE(Logged("Writelog(0) Location 12"));
  ASSERT_EQ(vt::SpeechQueue.Count, 1);  // the first officer's line about the passengers
  EXPECT_EQ(vt::SpeechQueue.Entry[0].Role, vt::kRoleFo);
  EXPECT_STREQ(vt::SpeechQueue.Entry[0].Code, "PAXBAD");
  EXPECT_FALSE(vplat::FileExists((root_ + "Valtorine\\Data\\Manifests\\Latest_DispatchRelease.txt").c_str()) == 1);
}

}  // namespace
