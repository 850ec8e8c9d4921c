// The first officer's call-outs of the slow pass against the stand-in simulator: the greeting by the
// time of day, the lights, altimeter, speed, comfort, gear and cabin calls with their pass counts, the
// altitude trigger lines, and the passengers' distress with its rest.
#include <gtest/gtest.h>

#include <string>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Foundation/Options.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/Callouts.h"
#include "Monitor/CrewCallouts.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

// Runs the first officer's slow pass, the altitude triggers and the distress check by direct
// calls, so a pass count in a test is exactly the number of calls made. A test sets the flight
// state in the vt globals and the simulator's variables, makes its passes, then reads the speech
// queue and the log. Those globals outlive a case, so cases in a loop begin with Clean, then set
// the stage and sensors. A silent pass just before the expected call, or a value one step inside
// the limit, pins many of the edges.
class CrewCallouts : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::AircraftConfig.RETRACTGEAR = 1;
    vt::AircraftConfig.COPILOT = 1;
    vt::CurrentFlight.Passengers = 100;
    vt::LoadingState.BoardedPassengers = 100;
    // Standard pressure keeps the altimeter call out of tests that compare the whole queue.
    simhost::SetVar('A', "KOHLSMAN SETTING MB", "millibars", 1013.25);
  }
  void TearDown() override {
    // The cabin test writes these signals, and they would otherwise still be set in the next test.
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    MonitorFixture::TearDown();
  }
  // The first officer's queued codes, in order, blank-separated.
  static std::string Fo() {
    std::string calls;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (vt::SpeechQueue.Entry[i].Role == vt::kRoleFo) calls += std::string(vt::SpeechQueue.Entry[i].Code) + " ";
    return calls;
  }
  // The added blank ends the match at the end of a code, so a longer code that merely begins with
  // the same letters is not taken for it.
  static bool Said(const char* code) { return Fo().find(std::string(code) + " ") != std::string::npos; }
  // Also ends a running count or rest, so a call made in one case can come again in the next. The
  // flight sensors and simulator variables are left alone: airspeed, bank, vertical speed and G
  // carry over until a test sets them.
  static void Clean() {
    vt::SpeechQueue = vt::SpeechQueueRec{};
    for (int& f : vt::FoCalloutFlags) f = 0;
    vt::ResetCrewCalloutsState();
  }
  // In the air at stage 4: the phase, the indicated altitude, the height above ground.
  static void Aloft(int phase, int indicated, int agl) {
    vt::FlightStage = vt::MonitorStage = 4;
    vt::AirPhase = phase;
    vt::FlightSensors.onGround = 0;
    // Both altitudes get the same value, which is why the expected log lines show pairs such as
    // 9000 / 9000.
    vt::FlightSensors.indicatedAltitude = vt::FlightSensors.altitude = indicated;
    vt::FlightSensors.agl = agl;
  }
  static void Passes(int n) {
    for (int i = 0; i < n; ++i) vt::FirstOfficerCallouts();
  }
};

// The greeting must fall between the third and the seventh pass: two passes are silent, five more
// bring it, and a further ten add nothing. Comparing the whole queue also fails the test if
// another first officer's call slips in.
TEST_F(CrewCallouts, TheGreetingComesByTheTimeOfDayAfterItsWait) {
  struct {
    int hour, minute, copilot;
    const char* code;
  } cases[] = {
      {4, 0, 1, "GRTELY"}, {9, 30, 1, "GRTMRN"}, {14, 0, 1, "GRTAFT"},
      {20, 0, 1, "GRTNIG"}, {23, 30, 1, "GRTLAT"}, {9, 30, 0, "GRTAFT"},  // without a co-pilot: class 0
  };
  for (const auto& c : cases) {
    Clean();
    vt::AircraftConfig.COPILOT = c.copilot;
    simhost::SetLocalClock(2024, 6, 3, c.hour, c.minute, 0, 0);
    vt::FlightStage = vt::MonitorStage = 2;
    vt::FlightSensors.onGround = 1;
    Passes(2);
    EXPECT_EQ(Fo(), "") << c.hour;  // at least two passes after the cabin is ready
    Passes(5);
    EXPECT_EQ(Fo(), std::string(c.code) + " ") << c.hour;
    Passes(10);
    EXPECT_EQ(Fo(), std::string(c.code) + " ") << "once";
  }
}

TEST_F(CrewCallouts, LandingLightsAreRemindedAtTheAltitudeAfterThreePasses) {
  vt::StageTransition.llaf = 10000;
  // descending below it with the lights off: the reminder to switch them on
  Aloft(3, 9000, 8000);
  simhost::SetVar('A', "LIGHT LANDING", "bool", 0);
  simhost::SetVar('A', "LIGHT TAXI", "bool", 0);
  // The count runs on between calls of Passes, so two passes and then one make the third.
  Passes(2);
  EXPECT_FALSE(Said("LGTLNU"));
  Passes(1);
  EXPECT_TRUE(Said("LGTLNU"));
  EXPECT_TRUE(ts::LogHas("Landing lights on.  LLA = 10000, OA = 9000 / 9000."));
  EXPECT_EQ(vt::UnattendedState.LightsCallout, 1);
  // climbing above it with the lights on: the reminder to switch them off
  Clean();
  // Clean has restarted the count, so the climb needs three passes of its own.
  Aloft(1, 11000, 10000);
  simhost::SetVar('A', "LIGHT LANDING", "bool", 1);
  Passes(2);
  EXPECT_FALSE(Said("LGTLND"));
  Passes(1);
  EXPECT_TRUE(Said("LGTLND"));
  EXPECT_TRUE(ts::LogHas("Landing lights off.  LLA = 10000, OA = 11000 / 11000."));
}

TEST_F(CrewCallouts, TheAltimeterCallIsNotMadeAtStandard) {
  vt::StageTransition.transitionAltitude = 18000;
  Aloft(1, 19000, 18000);
  simhost::SetVar('A', "KOHLSMAN SETTING MB", "millibars", 1013);
  Passes(3);
  EXPECT_FALSE(Said("TRANSU"));
  // The three passes at standard did not use up the call: the first pass with 1021 makes it.
  simhost::SetVar('A', "KOHLSMAN SETTING MB", "millibars", 1021);
  Passes(1);
  EXPECT_TRUE(Said("TRANSU"));
  EXPECT_TRUE(ts::LogHas("TA = 18000, OA = 19000 / 19000."));
  Clean();
  // The setting is still 1021, since Clean does not touch simulator variables; at standard this
  // call would not be expected.
  Aloft(3, 17000, 16000);
  Passes(1);
  EXPECT_TRUE(Said("TRANSD"));
}

TEST_F(CrewCallouts, SpeedTaxiAndComfortCallsAtTheirEdges) {
  struct {
    const char* what;
    double ias;
    int expected;
  } speeds[] = {{"at 255", 255, 0}, {"at 256", 256, 1}};
  for (const auto& c : speeds) {
    Clean();
    Aloft(1, 9000, 8000);
    vt::FlightSensors.indicatedAirspeed = c.ias;
    Passes(1);
    EXPECT_EQ(Said("SPDWRN"), c.expected == 1) << c.what;
  }
  Clean();
  Aloft(2, 11000, 10000);  // above 10000 ft the limit does not apply
  // At 9000 ft this speed would have drawn the call, as 256 already does.
  vt::FlightSensors.indicatedAirspeed = 300;
  Passes(1);
  EXPECT_FALSE(Said("SPDWRN"));

  // taxiing at 30 kt: with the throttle back a taxi-speed call, at take-off power none
  struct {
    double throttle;
    bool call;
  } taxi[] = {{39, true}, {85, false}};
  for (const auto& c : taxi) {
    Clean();
    vt::FlightStage = vt::MonitorStage = 3;
    vt::FlightSensors.onGround = 1;
    vt::FlightSensors.groundSpeed = 30;
    // Ground speed stays at 30 in both cases, so the throttle alone decides.
    simhost::SetVar('A', "GENERAL ENG THROTTLE LEVER POSITION:1", "percent", c.throttle);
    Passes(1);
    EXPECT_EQ(Said("TAXISP"), c.call) << c.throttle;
  }

  // a climb of 1000 ft/min for four passes, not three
  Clean();
  Aloft(1, 5000, 4000);
  // The airspeed is still 300 from above, so other calls may be queued as well; Said looks for one
  // code and is not disturbed by them.
  vt::FlightSensors.verticalSpeed = 1000;
  Passes(3);
  EXPECT_FALSE(Said("PAXCLB"));
  Passes(1);
  EXPECT_TRUE(Said("PAXCLB"));
  Clean();
  Aloft(3, 5000, 4000);
  // Descent and bank are both over their limits during the same four passes, and both calls must
  // come: neither holds back the other.
  vt::FlightSensors.verticalSpeed = -1200;
  vt::FlightSensors.bank = 36;
  Passes(4);
  EXPECT_TRUE(Said("PAXDES"));
  EXPECT_TRUE(Said("PAXBNK"));
}

TEST_F(CrewCallouts, GearCallsClimbingAndOnApproach) {
  Aloft(1, 6000, 600);
  vt::FlightSensors.verticalSpeed = 1500;
  simhost::SetVar('A', "GEAR LEFT POSITION", "percent over 100", 1);
  simhost::SetVar('A', "GEAR RIGHT POSITION", "percent over 100", 1);
  Passes(1);
  EXPECT_TRUE(Said("GEARUP"));
  EXPECT_TRUE(ts::LogHas("AGL = 600, Gear = 1"));
  // This height is the MGCA of the log line below. The aircraft at 450 ft is under it and also
  // under the 500 ft passed to GearCheckWarning.
  vt::GCA = 700;
  Aloft(3, 5800, 450);
  vt::AircraftConfig.RETRACTGEAR = 1;
  simhost::SetVar('A', "IS GEAR RETRACTABLE", "bool", 1);
  simhost::SetVar('A', "GEAR LEFT POSITION", "percent over 100", 0);
  simhost::SetVar('A', "GEAR RIGHT POSITION", "percent over 100", 0);
  EXPECT_EQ(vt::GearCheckWarning(500), 1);
  Passes(1);
  EXPECT_TRUE(Said("GEARCK"));
  EXPECT_TRUE(ts::LogHas("AGL = 450, Gear = 0, MGCA = 700"));
  // gear down on approach: no check due
  simhost::SetVar('A', "GEAR LEFT POSITION", "percent over 100", 1);
  // The height is still 450 ft, so the answer changes from 1 to 0 through the gear position alone.
  simhost::SetVar('A', "GEAR RIGHT POSITION", "percent over 100", 1);
  EXPECT_EQ(vt::GearCheckWarning(500), 0);
}

TEST_F(CrewCallouts, CabinAltitudeRateAndBrakeWarnings) {
  vt::SimulatorKind.Generation = 10;
  Aloft(2, 30000, 1501);
  // The offset is taken off again before use: 11000 here is logged as 10000 feet.
  vt::AircraftSignals.CABINALT = 10000 + 1000;  // the interface's cabin altitude, feet + 1000
  Passes(1);
  EXPECT_TRUE(Said("SYSCBA"));
  EXPECT_TRUE(ts::LogHasStart("Cabin Pressure noted as 10000 feet @ Lat "));
  Clean();
  // The cabin altitude signal is still 11000, so one foot of height above ground makes the
  // difference.
  Aloft(2, 30000, 1500);  // below 1501 ft above ground: none
  Passes(1);
  EXPECT_FALSE(Said("SYSCBA"));

  Clean();
  Aloft(2, 30000, 29000);
  vt::AircraftSignals.CABINALT = 8000 + 1000;
  // The rate is carried with an offset of 10000: 9000 stands for -1000 and is logged as such. It
  // must last eleven passes, ten being silent.
  vt::AircraftSignals.CABINROC = 10000 - 1000;  // descending 1000 ft/min
  Passes(10);
  EXPECT_FALSE(Said("SYSCBR"));
  Passes(1);
  EXPECT_TRUE(Said("SYSCBR"));
  EXPECT_TRUE(ts::LogHasStart("Cabin ROC noted as -1000 FPM @ Lat "));

  Clean();
  vt::BrakeTemperature = 400;
  // The cabin signals of the last case remain, yet the queue must hold the brake call alone: 8000
  // feet is no cabin altitude warning, and five passes are too few for the rate call. The brake
  // call itself is not repeated.
  Passes(5);
  EXPECT_EQ(Fo(), "SYSBRT ");
  vt::BrakeTemperature = 399;
  Clean();
  Passes(1);
  EXPECT_FALSE(Said("SYSBRT"));
}

TEST_F(CrewCallouts, AltitudeTriggersLogTheCrossingAndTheGrace) {
  vt::StageTransition.llaf = 10000;
  vt::StageTransition.transitionAltitude = 18000;
  vt::MonitorStage = 4;
  // The order matters, because the climb starts below both altitudes and crosses them in turn.
  // 10050 logs the crossing of 10000, 10150 is still too low for the grace line, and 10250 logs
  // it.
  for (int altitude : {9000, 10050, 10150, 10250, 18100, 18300}) {
    vt::FlightSensors.indicatedAltitude = vt::FlightSensors.altitude = altitude;
    vt::AltitudeTriggers();
  }
  EXPECT_TRUE(ts::LogHas("Landing Lights Trigger Altitude reached = A(10050) / I(10050) : 10000"));
  EXPECT_TRUE(ts::LogHas("Landing Lights Grace Altitude reached = A(10250) / I(10250) : 10000"));
  EXPECT_FALSE(ts::LogHasStart("Landing Lights Grace Altitude reached = A(10150)"));
  EXPECT_TRUE(ts::LogHas("Transition Altitude reached = A(18100) / I(18100) : 18000"));
  EXPECT_TRUE(ts::LogHas("Transition Altitude Grace Altitude reached = A(18300) / I(18300) : 18000"));
}

// G is held in ten-thousandths, so 10000 is level flight and the upper limit of 20000 is 2 G. The
// vertical limit depends on engine type and volume class: 6000, 4500, 3000, or 5000 for the small
// jet. The -4501 row shows that its size counts, not its direction.
TEST_F(CrewCallouts, PassengerDistressByCaseThenRests) {
  struct {
    const char* what;
    int g, bank, fpm, type, volumeClass;
    const char* line;
  } cases[] = {
      {"G 20001", 20001, 0, 0, 1, 3, "PAXBAD GForce = 20001 @ Lat "},
      {"G 399", 399, 0, 0, 1, 3, "PAXBAD GForce = 399 @ Lat "},
      {"bank 56", 10000, 56, 0, 1, 3, "PAXBAD Angle = 56 @ Lat "},
      {"jet 6001", 10000, 0, 6001, 1, 3, "PAXBAD FPM = 6001 @ Lat "},
      {"turboprop 4501", 10000, 0, -4501, 5, 3, "PAXBAD FPM = -4501 @ Lat "},
      {"piston 3001", 10000, 0, 3001, 0, 3, "PAXBAD FPM = 3001 @ Lat "},
      {"small jet 5001", 10000, 0, 5001, 1, 1, "PAXBAD FPM = 5001 @ Lat "},
  };
  for (const auto& c : cases) {
    // Without this the rest begun by one case's distress call would silence the next case, which
    // makes a single pass.
    Clean();
    vt::AircraftConfig.SimEngineType = c.type;
    vt::AircraftConfig.VOLUMECLASS = c.volumeClass;
    Aloft(2, 20000, 19000);
    // All three values are written in each case, so an excess from the row before cannot cause the
    // call.
    vt::FlightSensors.gForce = c.g;
    vt::FlightSensors.bank = c.bank;
    vt::FlightSensors.verticalSpeed = c.fpm;
    vt::BarberPoleAndDistress();
    EXPECT_TRUE(Said("PAXBAD")) << c.what;
    EXPECT_TRUE(ts::LogHasStart(c.line)) << c.what;
    EXPECT_TRUE(ts::LogHasStart("GFTs: 0: ")) << c.what;
  }
  // at the limits themselves: none
  struct {
    // These rows sit exactly on the limits, one unit inside the rows above, so they catch a
    // comparison that wrongly includes the limit.
    int g, bank, fpm, type, volumeClass;
  } quiet[] = {{20000, 55, 6000, 1, 3}, {400, 0, 4500, 5, 3}, {10000, 0, 3000, 0, 3}, {10000, 0, 5000, 1, 0}};
  for (const auto& c : quiet) {
    Clean();
    vt::AircraftConfig.SimEngineType = c.type;
    vt::AircraftConfig.VOLUMECLASS = c.volumeClass;
    Aloft(2, 20000, 19000);
    vt::FlightSensors.gForce = c.g;
    vt::FlightSensors.bank = c.bank;
    vt::FlightSensors.verticalSpeed = c.fpm;
    vt::BarberPoleAndDistress();
    EXPECT_FALSE(Said("PAXBAD")) << c.g << " " << c.fpm;
  }
  // after a distress call the check rests for 20 passes, then calls again
  Clean();
  Aloft(2, 20000, 19000);
  vt::FlightSensors.gForce = 21000;
  vt::BarberPoleAndDistress();
  // Empties the queue but not the state: Clean would end the rest that is being measured here.
  vt::SpeechQueue = vt::SpeechQueueRec{};
  for (int i = 0; i < vt::kDistressRestPasses; ++i) vt::BarberPoleAndDistress();
  EXPECT_FALSE(Said("PAXBAD"));
  vt::BarberPoleAndDistress();
  EXPECT_TRUE(Said("PAXBAD"));
  // below 31 ft above ground: none
  Clean();
  // The G value repeats the one that has just drawn a call, so the silence comes from the height
  // of 30 ft.
  Aloft(1, 500, 30);
  vt::FlightSensors.gForce = 21000;
  vt::BarberPoleAndDistress();
  EXPECT_FALSE(Said("PAXBAD"));
}

TEST_F(CrewCallouts, TheBarberPoleWarningOncePerExcursion) {
  Aloft(2, 30000, 29000);
  simhost::SetVar('A', "AIRSPEED BARBER POLE", "knots", 340);
  vt::FlightSensors.indicatedAirspeed = 330;
  vt::BarberPoleAndDistress();
  EXPECT_FALSE(Said("SPDWRN"));
  // The warning starts more than 10 knots below the pole: 340 - 10 = 330 is quiet and 331 calls.
  // The second pass at 331 must add nothing, hence the comparison with the whole queue.
  vt::FlightSensors.indicatedAirspeed = 331;
  vt::BarberPoleAndDistress();
  vt::BarberPoleAndDistress();
  EXPECT_EQ(Fo(), "SPDWRN ");
  EXPECT_TRUE(ts::LogHasStart("Speed noted as 331 IAS versus 340 'barber pole' @ Lat "));
}

}  // namespace
