// The flight stages through the monitor's updates: the fall-back of a started flight that moves,
// OFF after 100 airborne updates, the guards of ON, the bounce go-around, the device's alignment
// (transit, the completed flight moved again, a stop away from the destination) and the stage lines.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class FlightStages : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::UnitPowered = 1;
    vt::OptionSettings.AtpActive = 1;
    vt::OptionSettings.GoOutSpeed = 1;
  }
};

TEST_F(FlightStages, AStartedFlightThatCreepsBeforeLoadingFallsBackToMonitorStageZero) {
  struct {
    double speed;
    int monitor;
  } cases[] = {{0.4, 1}, {0.6, 0}};
  for (const auto& c : cases) {
    vt::FlightStage = vt::MonitorStage = 1;
    simhost::SetVar('A', "GROUND VELOCITY", "knots", c.speed);
    Update(31);  // one slow pass
    EXPECT_EQ(vt::MonitorStage, c.monitor) << c.speed;
    EXPECT_EQ(vt::FlightStage, 1);
  }
  EXPECT_EQ(vt::StageTransition.secondMonitorWord, 8);
  EXPECT_EQ(CountLogged("Stage-: A=0"), 1);
}

TEST_F(FlightStages, APushbackMakesStageThreeAndOutWaitsForTheAircraftsOwnPower) {
  vt::FlightStage = vt::MonitorStage = 2;
  vt::PushbackState = 1;
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 3);
  Update(31);  // the slow pass
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_EQ(vt::FlightStage, 3);
  EXPECT_STREQ(vt::FlightOutText, "");  // PUSHBACK_PREVENTS_OUT
  Update(60);
  EXPECT_STREQ(vt::FlightOutText, "");

  // Pushback done, stopped: still no OUT; taxiing faster than VELOCITY_TO_GO_OUT: OUT.
  vt::PushbackState = 0;
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 0.5);
  Update(40);
  EXPECT_STREQ(vt::FlightOutText, "");
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 6);
  Update(vt::OptionSettings.RunwayDetectUpdates);
  EXPECT_STRNE(vt::FlightOutText, "");
  EXPECT_TRUE(Logged("Stage: 3 SOT()"));
  EXPECT_EQ(vt::FlightEventResult.LastCode, 3);
  EXPECT_TRUE(ts::LogHasStart("##! Flight Event: OUT. Year: "));
  // The first officer's reminders before taxi came once each.
  auto foLines = [] {  // the first officer's queued reminders, each logged by PlayFO
    int n = 0;
    for (const std::string& m : ts::LogMessages()) {
      if (m.rfind("PlayFO(", 0) != 0) continue;
      for (const char* code : {"LGTNAV", "LGTBEA", "PAXBLT", "PAXGAL", "APWARN", "PAXDOR"})
        n += m.find(std::string(") ") + code + " ") != std::string::npos;
    }
    return n;
  };
  EXPECT_GE(foLines(), 2);
  const int reminders = foLines();
  Update(200);
  EXPECT_EQ(foLines(), reminders);
}

// Moving off the stand stops the music after 8 updates, unless the boarding music plays: that one
// plays on.
TEST_F(FlightStages, MovingOffTheStandKeepsOnlyTheBoardingMusic) {
  struct {
    int phase, stopPending;
  } cases[] = {{vt::kMusicBoarding, 0}, {vt::kMusicTaxi, 8}};
  for (const auto& c : cases) {
    vt::FlightStage = vt::MonitorStage = 2;
    vt::StageTransition.musicStopPending = 0;
    vt::MusicState = vt::MusicStateRec{};
    vt::MusicState.Open = 1;
    vt::MusicState.Phase = c.phase;
    vt::PushbackState = 1;
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 3);
    Update(31);
    ASSERT_EQ(vt::MonitorStage, 3) << c.phase;
    EXPECT_EQ(vt::StageTransition.musicStopPending, c.stopPending) << c.phase;
    EXPECT_EQ(vt::MusicState.StopRequest != 0, c.stopPending != 0) << c.phase;
    vt::PushbackState = 0;
  }
  vt::MusicState = vt::MusicStateRec{};
}

TEST_F(FlightStages, OffIsTakenOnThe100thAirborneUpdateOfStageThree) {
  FlyingAt(3);
  Airborne(500);
  Update(99);
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_STREQ(vt::FlightOffText, "");
  Update();
  EXPECT_EQ(vt::MonitorStage, 4);
  EXPECT_EQ(vt::FlightStage, 4);
  EXPECT_STREQ(vt::FlightOffText, "03-JUN-24 12:00Z");  // the world's zulu time, 5.6 s after noon
  EXPECT_EQ(vt::StageTransition.airborneUpdates, 0);
  EXPECT_EQ(vt::FlightEventResult.LastCode, 4);
  EXPECT_STREQ(vt::FlightEventResult.LastText, "OFF");
  EXPECT_TRUE(ts::LogHasStart("##! Flight Event: OFF. Std Time: "));
  EXPECT_TRUE(Logged("Stage+: A=4"));
  EXPECT_TRUE(ts::ReadFile(logPath_).find("Stage: OFF 03-JUN-24 12:00Z") != std::string::npos);
}

TEST_F(FlightStages, AHopThatLandsBeforeThe100thUpdateStaysInStageThree) {
  FlyingAt(3);
  Airborne(30);
  Update(60);
  OnTheGround();
  Update(60);
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_STREQ(vt::FlightOffText, "");
}

TEST_F(FlightStages, OnNeedsOffAndAHundredFeetGained) {
  struct {
    bool off;
    int gained;
    int stage;
  } cases[] = {{false, 5000, 4}, {true, 99, 4}, {true, 100, 5}};
  for (const auto& c : cases) {
    vt::ResetMonitorState();
    vt::ResetTouchdownState();
    vt::UnitPowered = 1;
    FlyingAt(4);
    if (!c.off) vt::FlightOffText[0] = 0;
    vt::StageTransition.maxAglSinceOut = c.gained;
    OnTheGround();
    Update();
    EXPECT_EQ(vt::MonitorStage, c.stage) << c.off << " " << c.gained;
    EXPECT_EQ(vt::Touchdown.Count, c.stage == 5 ? 1 : 0);
    EXPECT_EQ(vt::FlightOnText[0] != 0, c.stage == 5);
  }
  // The refused touchdowns wrote no line.
  EXPECT_EQ(CountLogged("Stage+: A=5"), 1);
  EXPECT_FALSE(Logged("SOnT(TRUE) called"));
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightStatus);
}

TEST_F(FlightStages, TheArrivalNotamsArePostedAtOn) {
  // The user's NOTAM file: none (no data), one without a line for the destination, one with two
  // arrival lines (an arrival-and-departure line among them) and a departure line that is not posted.
  const std::string config = std::string(vt::SimRoot) + "Valtorine\\Config\\";
  ASSERT_EQ(vplat::FolderCreateAll(config.c_str()), 0);
  struct {
    const char* file;
    const char* line;
    int posted;
  } cases[] = {{nullptr, "No NOTAM data available.", 0},
               {"KSEA,ARRV,*,R,RWY 16L CLSD\r\n", "No NOTAMs listed.", 0},
               {"; arrivals\r\nKPDX,ARRV,*,R,RWY 10R/28L CLSD\r\nKPDX,DEPT,*,R,SID CHANGED\r\n"
                "KPDX,ARDP,*,T,*,TWY C CLSD\r\n",
                "2 NOTAMs received.", 2}};
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    vt::ResetNotamState();
    if (c.file) {
      ASSERT_TRUE(ts::WriteFile(config + "Notams_user.txt", c.file));
    }
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    FlyingAt(4);
    vt::StageTransition.maxAglSinceOut = 2000;
    OnTheGround();
    Update();
    ASSERT_EQ(vt::MonitorStage, 5);
    EXPECT_TRUE(Logged(c.line)) << c.line;
    EXPECT_EQ(vt::MessageQueue.Count, c.posted);
  }
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Sender, "NOTAM --");
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, "RWY 10R/28L CLSD");
  EXPECT_STREQ(vt::MessageQueue.Entries[1].Line1, "TWY C CLSD");
}

TEST_F(FlightStages, ABounceThatClimbsAbove100FeetIsAGoAround) {
  FlyingAt(5);
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 140);  // airborne and moving: not ready to unload
  Airborne(60);
  Update(3);
  EXPECT_EQ(vt::MonitorStage, 5);
  EXPECT_EQ(CountLogged("Bounce detected"), 1);
  Airborne(150);
  Update();
  EXPECT_EQ(vt::MonitorStage, 4);
  EXPECT_EQ(vt::FlightStage, 4);
  EXPECT_EQ(vt::AirPhase, 3);
  EXPECT_EQ(vt::ALP, 4);
  EXPECT_EQ(vt::StageTransition.goArounds, 1);
  EXPECT_EQ(vt::StageTransition.bounceUpdates, 0);
  const std::vector<std::string> lines = LinesFrom("Post bounce Go-Around detected");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "Stage: 4");
  EXPECT_EQ(lines[2], "Stage: A=4");
  EXPECT_EQ(lines[3], "AirPhase: 3");
  EXPECT_EQ(lines[4], "ALP: 4");

  // The next touchdown records ON again.
  vt::StageTransition.maxAglSinceOut = 150;
  OnTheGround();
  Update();
  EXPECT_EQ(vt::MonitorStage, 5);
  EXPECT_EQ(vt::Touchdown.Count, 1);
}

TEST_F(FlightStages, StandingAfterOnTheCrewAsksToUnloadOnceThenTheSlowUnloadIsMarked) {
  FlyingAt(5);
  vt::FlightOutPoint = vt::TimePoint{2024, 155, 12, 0};  // the world's zulu time at the start
  std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:1", "bool", 1);  // an engine still running: no IN yet
  OnTheGround();
  simhost::SetSimulationRate(128);                       // about 7 s an update
  int promptedAt = -1, markedAt = -1;
  for (int i = 0; i < 200; ++i) {
    Update();
    if (promptedAt < 0 && vt::MessageQueue.Count > 0) promptedAt = vt::MinutesSinceOut;
    if (markedAt < 0 && (vt::CurrentRecord.Rec.Violations & 0x4000)) markedAt = vt::MinutesSinceOut;
  }
  EXPECT_EQ(promptedAt, 10);
  EXPECT_EQ(markedAt, 15);
  EXPECT_EQ(vt::MessageQueue.Count, 1);
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Sender, "RAMP CREW READY FOR UNLOAD");
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, "UNLOAD AIRCRAFT NOW");
}

TEST_F(FlightStages, StoppedAtTheStandTheMonitorGoesToSixOnlyWhenNothingPreventsUnloading) {
  FlyingAt(5);
  OnTheGround();
  std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:1", "bool", 1);  // an engine still running
  Update(5);
  EXPECT_EQ(vt::MonitorStage, 5);
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:1", "bool", 0);
  Update();
  EXPECT_EQ(vt::MonitorStage, 6);
  EXPECT_EQ(vt::FlightStage, 5);
  EXPECT_TRUE(Logged("Stage+: A=6"));
}

TEST_F(FlightStages, OfflineModeTakesNoTransition) {
  vt::OfflineMode = 1;
  FlyingAt(3);
  Airborne(500);
  Update(150);
  EXPECT_EQ(vt::MonitorStage, 3);
  vt::FlightStage = vt::MonitorStage = 1;
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 3);
  Update(31);
  EXPECT_EQ(vt::MonitorStage, 1);
}

TEST_F(FlightStages, DisableLogStageSilencesTheStageLines) {
  for (int disabled : {1, 0}) {
    vt::OptionSettings.DISABLE_LOG_STAGE = disabled;
    vt::MonitorStage = vt::FlightStage = 1;
    vt::SL();
    EXPECT_EQ(vt::FlightStage, 2);
    EXPECT_EQ(vt::MonitorStage, 2);
    EXPECT_EQ(Logged("Stage: 2 SL()"), disabled == 0);
    EXPECT_EQ(Logged("Stage: A=2"), disabled == 0);
  }
}

class StageAlignment : public FlightStages {
 protected:
  void SetUp() override {
    FlightStages::SetUp();
    // The monitor's position as SimConnect reports it, at the world's aircraft.
    vt::SimStateRecord.SimOnGround = 1;
    vt::SimStateRecord.PlaneLatitude = 47.4490;
    vt::SimStateRecord.PlaneLongitude = -122.3093;
    vt::ResetAirportState();
    vt::AirportTable.Count = 2;
    std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "KSEA");
    vt::AirportTable.Lat[0] = 47.4490;
    vt::AirportTable.Lon[0] = -122.3093;
    std::snprintf(vt::AirportTable.Icao[1], vt::kIcaoSize, "KPDX");
    vt::AirportTable.Lat[1] = 47.4490 + 7.0 / 60.0;  // 7 NM north
    vt::AirportTable.Lon[1] = -122.3093;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  }
};

TEST_F(StageAlignment, TheDeviceCopiesAndCompletesTheStages) {
  // The device's resume path left the monitor at 3 with the flight still loaded: a transit.
  vt::FlightStage = 2;
  vt::MonitorStage = 3;
  vt::FS_AC();
  EXPECT_TRUE(Logged("Transit(1) begins."));
  EXPECT_EQ(vt::FlightStage, 3);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightStatus);
  EXPECT_NE(vt::FlightOutText[0], 0);

  // Moved again after completing the flight: back to ON.
  vt::CurrentPage = 10;
  vt::FlightStage = 7;
  vt::MonitorStage = 5;
  vt::FS_AC();
  EXPECT_EQ(vt::FlightStage, 5);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightStatus);
  EXPECT_EQ(vt::AcarsState, 7);

  // The device's copy of the stage is 0 while no flight runs, so that the pilot can type.
  vt::FlightStage = -1;
  vt::MonitorStage = 0;
  vt::FS_AC();
  EXPECT_EQ(vt::AcarsState, 0);
}

TEST_F(StageAlignment, AStopSevenMilesFromTheDestinationShowsTheRefuelingPageOnceAndWritesNoRecord) {
  FlyingAt(5);
  vt::MonitorStage = 6;
  const int records = vt::LogCount;
  for (int i = 0; i < 3; ++i) {
    vt::CurrentPage = 10;
    vt::FS_AC();
    EXPECT_EQ(vt::CurrentPage, i == 0 ? vt::kPageRefueling : 10) << i;
  }
  EXPECT_EQ(vt::LogCount, records);
  EXPECT_FALSE(Logged("TAGI() Writelog(0)"));
  EXPECT_EQ(vt::FlightStage, 5);
  EXPECT_TRUE(Logged("Stage:5 AirPhase=0 FS_AC()"));

  // Within 6 NM the arrival is completed: IN page, stage 6, the record handed to the logbook.
  vt::AirportTable.Lat[1] = 47.4490 + 5.0 / 60.0;
  vt::FS_AC();
  EXPECT_EQ(vt::CurrentPage, vt::kPageArrival);
  EXPECT_EQ(vt::FlightStage, 6);
  EXPECT_EQ(vt::FlightSummary.Done, 1);
  EXPECT_TRUE(ts::LogHasStart("Comments:"));
  EXPECT_TRUE(Logged("Writelog(0) Location SC()"));
}

TEST_F(StageAlignment, TheMonitorStageIsPublishedOnEveryDeviceUpdate) {
  for (int stage : {0, 3, 4, 5, -2}) {
    vt::MonitorStage = stage;
    vt::FlightStage = stage;
    vt::FS_AC();
    EXPECT_EQ(simhost::Var('L', "ORVOSTAGE", "enum", -99), stage);
  }
}

}  // namespace
