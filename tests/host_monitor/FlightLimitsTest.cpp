// The flight limits in the stage block: lights, the standard altimeter, the 250-knot rule, the stall
// and the hard surface, against the stand-in simulator's variables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Cabin/CrewSpeech.h"
#include "Foundation/Identity.h"
#include "Platform/Api/Random.h"
#include "WorldData/AircraftConfig.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/Touchdown.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

// Drives the two halves of the limit checks by direct calls and counts updates up to the one that
// reminds or penalises. The half before ON watches lights, altimeter and the 250-knot rule; the
// half after the stages watches the stall and the surface. SetUp puts the aircraft in flight with
// these rules kept, so a test breaks the rule it is about and reads the marks, the queue and the
// log. Counts and marks persist between updates, so a test that starts over resets the state
// first.
class FlightLimits : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetFlightLimitsState();
    vt::ResetTouchdownState();
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::OptionSettings.AtpActive = 1;
    vt::FlightStage = vt::MonitorStage = 4;
    vt::EngineRunningTable[1] = 1;
    vt::FlightSensors.onGround = 0;
    simhost::SetVar('A', "LIGHT NAV", "bool", 1);
    simhost::SetVar('A', "LIGHT BEACON", "bool", 1);
    simhost::SetVar('A', "STALL WARNING", "bool", 0);
    // Far above the 270 knots flown below, so the barber pole plays no part in the speed test.
    simhost::SetVar('A', "AIRSPEED BARBER POLE", "knots", 400);
    simhost::SetVar('A', "KOHLSMAN SETTING MB", "millibars", 1013);
  }
  static std::string FoCalls() {
    std::string calls;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (vt::SpeechQueue.Entry[i].Role == vt::kRoleFo) calls += std::string(vt::SpeechQueue.Entry[i].Code) + " ";
    return calls;
  }
  static void Before(int n) {
    for (int i = 0; i < n; ++i) vt::FlightLimitsBeforeOn();
  }
  static void After(int n) {
    for (int i = 0; i < n; ++i) vt::FlightLimitsAfterStages();
  }
};

TEST_F(FlightLimits, TwoHundredFiftyKnotsForAMinuteBelow10000Feet) {
  vt::FlightSensors.indicatedAirspeed = 270;
  vt::FlightSensors.indicatedAltitude = 9000;
  // 1080 updates are a minute at 18 a second; the mark comes on the one after.
  Before(1080);
  EXPECT_EQ(vt::FlightMarks.Speed250, 0);
  EXPECT_EQ(FoCalls(), "");
  Before(1);
  EXPECT_EQ(vt::FlightMarks.Speed250, 1);
  EXPECT_EQ(FoCalls(), "VIOSPD ");
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Violated 250kt speed limit without authorization @ Lat "));
  // An update within the rule starts the count again.
  vt::ResetFlightLimitsState();
  vt::ResetTouchdownState();
  // 1000 updates on either side of one legal update make 2000 over the speed, well past 1080, but
  // neither run reaches the limit alone. The mark set earlier must have been cleared by the resets
  // for the final zero to hold.
  Before(1000);
  vt::FlightSensors.indicatedAirspeed = 250;
  Before(1);
  vt::FlightSensors.indicatedAirspeed = 270;
  Before(1000);
  EXPECT_EQ(vt::FlightMarks.Speed250, 0);
}

TEST_F(FlightLimits, AStallNeedsFiveUpdatesOfTheWarning) {
  for (vt::Deliverable d : {vt::Deliverable::Vcdub, vt::Deliverable::Vcom}) {
    vt::SetDeliverable(d);
    vt::ResetFlightLimitsState();
    vt::ResetTouchdownState();
    // The warning stays on into the second round, so it is the reset that makes the count begin
    // again at one.
    simhost::SetVar('A', "STALL WARNING", "bool", 1);
    After(4);
    EXPECT_EQ(vt::FlightMarks.Stalled, 0);
    After(1);
    EXPECT_EQ(vt::FlightMarks.Stalled, 1);
    EXPECT_EQ(vt::FlightLimits.ComfortLevel, 3);
  }
  // The deliverable is global and would otherwise stay changed after this test.
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  int lines = 0;
  // Searching backwards from position 0 can match at the start of the line only, so this is a
  // prefix test.
  for (const std::string& line : LogLines()) lines += line.rfind("FLTBAD - Aircraft stalled @ Lat", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 1);  // the VCOM detects the stall without the line
}

TEST_F(FlightLimits, NavLightsAndBeacon) {
  simhost::SetVar('A', "LIGHT NAV", "bool", 0);
  Before(36);
  EXPECT_EQ(FoCalls(), "");
  Before(1);
  EXPECT_EQ(FoCalls(), "LGTNAV ");
  // 37 + 359 = 396 updates are still without penalty; the 397th sets the bit.
  Before(359);
  EXPECT_EQ(vt::FlightLimits.LightBits, 0);
  Before(1);
  EXPECT_EQ(vt::FlightLimits.LightBits, vt::kLightNav);
  EXPECT_EQ(vt::FlightMarks.LightPenalty, 1);
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Nav lights off @ Lat "));

  simhost::SetVar('A', "LIGHT BEACON", "bool", 0);
  // One run of 397 updates covers both the beacon's reminder and its penalty. The nav lights are
  // still off, but their reminder is not queued again and their bit stays set beside the new one.
  Before(397);
  EXPECT_EQ(FoCalls(), "LGTNAV LGTBEA ");
  EXPECT_EQ(vt::FlightLimits.LightBits, vt::kLightNav | vt::kLightBeacon);
}

TEST_F(FlightLimits, AltimeterAboveTheTransitionAltitude) {
  vt::AirportTable.Count = 1;
  std::strcpy(vt::AirportTable.Icao[0], "KDEP");
  // The rule takes its altitude from the departure's table entry: 8000 ft flown is above 5000, and
  // 1020 is not standard.
  vt::AirportTable.Ta[0] = 5000;
  std::strcpy(vt::CurrentFlight.Dep, "KDEP");
  vt::FlightSensors.indicatedAltitude = 8000;
  simhost::SetVar('A', "KOHLSMAN SETTING MB", "millibars", 1020);
  Before(54);
  EXPECT_FALSE(ts::LogHasStart("CAUTION - Altimeter not set to standard"));
  Before(1);
  EXPECT_TRUE(ts::LogHasStart("CAUTION - Altimeter not set to standard @ Lat "));
  EXPECT_EQ(FoCalls(), "ALTSTD ");
  // 55 + 215 = 270 updates bring the caution alone; the 271st brings the penalty.
  Before(215);
  EXPECT_EQ(vt::FlightMarks.AltimeterPenalty, 0);
  Before(1);
  EXPECT_EQ(vt::FlightMarks.AltimeterPenalty, 1);
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Altimeter not set to standard @ Lat "));
  // No transition altitude known: no rule.
  vt::ResetFlightLimitsState();
  vt::ResetTouchdownState();
  vt::AirportTable.Ta[0] = 0;
  // More than the 271 updates that drew the penalty above.
  Before(300);
  EXPECT_EQ(vt::FlightMarks.AltimeterPenalty, 0);
}

TEST_F(FlightLimits, GrassAtTheDeparture) {
  vt::AirportTable.Count = 1;
  std::strcpy(vt::AirportTable.Icao[0], "KDEP");
  // Gives the departure a hard runway, against which leaving for the grass is judged.
  vt::AirportTable.HardRwy[0] = 8000;
  std::strcpy(vt::CurrentFlight.Dep, "KDEP");
  vt::FlightStage = vt::MonitorStage = 3;
  vt::FlightSensors.onGround = 1;
  simhost::SetVar('A', "SURFACE TYPE", "enum", 5);  // short grass
  for (double gs : {39.0, 40.0}) {
    vt::ResetFlightLimitsState();
    vt::ResetTouchdownState();
    // The calls are compared as a whole, so the one from the 39-knot round must be gone. From 40
    // knots the overrun call replaces the grass call; it does not join it.
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::FlightSensors.groundSpeed = gs;
    After(1);
    EXPECT_EQ(vt::FlightMarks.LeftHardSurface, 1) << gs;
    EXPECT_EQ(vt::FlightMarks.Overrun, gs >= 40 ? 1 : 0) << gs;
    EXPECT_EQ(FoCalls(), gs >= 40 ? "RUNWRN " : "VIOGRS ") << gs;
  }
  // On concrete nothing is marked.
  vt::ResetFlightLimitsState();
  vt::ResetTouchdownState();
  // The ground speed is still 40 from the loop, so the surface alone keeps the marks clear.
  simhost::SetVar('A', "SURFACE TYPE", "enum", 4);
  After(1);
  EXPECT_EQ(vt::FlightMarks.LeftHardSurface, 0);
}

TEST_F(FlightLimits, OverweightLandingChecks) {
  vt::AircraftConfig.MAXLANDINGWEIGHT = 60000;
  vt::AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED = 1000;
  struct {
    int weight;
    double groundSpeed;
    int limit;  // the random window: 800 at most, halved when severely over, halved again above 150 kt
  } cases[] = {{62000, 120, 800}, {67000, 120, 400}, {62000, 151, 400}, {67000, 151, 200}};
  // Against the maximum of 60000, 62000 is about 3 percent over and 67000 about 12, which counts
  // as severe. The last row takes both halvings: 800 to 400 for the weight, then to 200 for 151
  // knots.
  for (const auto& c : cases) {
    vt::ResetFlightLimitsState();
    // A fixed seed makes the random draw the same in each case and each run.
    vplat::SeedRand(11);
    vt::Touchdown.Weight = c.weight;
    vt::Touchdown.VerticalSpeed = -300;
    vt::FlightSensors.groundSpeed = c.groundSpeed;
    vt::OverweightLandingInspection();
    EXPECT_EQ(vt::FlightLimits.OverweightLimit, c.limit) << c.weight << " " << c.groundSpeed;
    EXPECT_NE(vt::FlightLimits.LastOverweightCheck, 0);
  }
  // A quarter window of 200 cannot reach a 300 fpm touchdown: always a B check.
  EXPECT_EQ(vt::FlightLimits.LastOverweightCheck, 2);
  EXPECT_TRUE(ts::LogHasStart("B-Check gear inspection required due to severely overweight landing @ Lat "));
  // Within the maximum landing weight nothing is checked.
  vt::ResetFlightLimitsState();
  // The hard, fast touchdown of the last case is still recorded, so the weight alone prevents a
  // check. The reset before it clears the earlier result of 2.
  vt::Touchdown.Weight = 59000;
  vt::OverweightLandingInspection();
  EXPECT_EQ(vt::FlightLimits.LastOverweightCheck, 0);
}

}  // namespace
