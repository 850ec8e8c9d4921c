// The air-phase machine, the ATC 250 decision, the waypoint tracking and the delay evidence, with
// the sensors of each update set as the monitor reads them and the clock and heading from the world.
#include <gtest/gtest.h>

#include <cstring>

#include "Cabin/Manifest.h"
#include "Device/MessageQueue.h"
#include "Foundation/DateTime.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

class AirPhases : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::PlannedFlight.CruiseAltitude = 30000;
    vt::PlannedFlight.BlockMinutes = 120;
    FlyingAt(4);
  }
  // n airborne updates of the machine at an altitude and vertical speed.
  static void Fly(int n, int altitude, int vs) {
    for (int i = 0; i < n; ++i) {
      Sensors(0, altitude, altitude - 433, 300, 280, vs);
      vt::UpdateAirPhase();
    }
  }
  static void Point(int i, const char* ident, double lat, double lon) {
    std::snprintf(vt::FlightPlan.Waypoint[i].Ident, sizeof vt::FlightPlan.Waypoint[i].Ident, "%s", ident);
    vt::FlightPlan.Waypoint[i].Latitude = lat;
    vt::FlightPlan.Waypoint[i].Longitude = lon;
  }
};

TEST_F(AirPhases, ALevelOffAtHalfTheCruiseAltitudeIsCruiseOnlyAfterHalfTheBlockTime) {
  vt::MinutesSinceOut = 20;
  Fly(54, 15000, 1500);
  EXPECT_EQ(vt::AirPhase, 1);  // climbing below 0.9 of the cruise altitude
  Fly(108, 15000, 0);
  EXPECT_EQ(vt::AirPhaseWatch.CruiseReached, 0);
  EXPECT_EQ(vt::AirPhase, 1);
  vt::MinutesSinceOut = 61;
  Fly(54, 15000, 0);
  EXPECT_EQ(vt::AirPhaseWatch.CruiseReached, 1);
  EXPECT_EQ(vt::AirPhase, 2);
  EXPECT_EQ(Logged("Stage: AirPhase=2(2.1) CC="), 1);
  // Then the descent: the average below -500 and a quarter of the peak given up.
  Fly(54, 11000, -1800);
  EXPECT_EQ(vt::AirPhase, 3);
  EXPECT_EQ(vt::AirPhaseWatch.DescentStarted, 1);
  EXPECT_EQ(Logged("Stage: AirPhase=3(3.1) Alt=11000 ATC250="), 1);
  vt::GroundAirPhase();
  EXPECT_EQ(vt::AirPhase, 0);
  EXPECT_EQ(vt::AirPhaseWatch.AveragedVs, vt::kNoAveragedVs);
}

TEST_F(AirPhases, TheOddsOfDecliningSpeedsAbove250) {
  vt::AirPhase = 3;
  auto refusals = [](int odds) {
    vt::OptionSettings.ODDS_TO_DECLINE_250 = odds;
    int n = 0;
    for (int i = 0; i < 2000; ++i) {
      vt::ATC250 = 0;
      n += vt::DecideATC250() == 4;
    }
    return n;
  };
  EXPECT_EQ(refusals(100), 2000);
  EXPECT_EQ(refusals(0), 0);
  EXPECT_NEAR(refusals(60), 1200, 90);
  // A VIP aboard halves the odds (live cargo does not).
  vt::ManifestTable.Leg[0].LineCount = 2;
  std::snprintf(vt::ManifestTable.Leg[0].Line[0].Category, vt::kManifestCategorySize, "DOG");
  vt::ManifestTable.Leg[0].Line[0].Special = 4;
  EXPECT_NEAR(refusals(60), 1200, 90);
  std::snprintf(vt::ManifestTable.Leg[0].Line[1].Category, vt::kManifestCategorySize, "VIP");
  EXPECT_NEAR(refusals(60), 600, 70);
  EXPECT_EQ(refusals(100), 2000);  // no halving of certainty
  vt::ManifestTable = vt::ManifestTableRec{};
  // A decision already drawn for this phase stays.
  vt::ATC250 = 4;
  vt::OptionSettings.ODDS_TO_DECLINE_250 = 0;
  EXPECT_EQ(vt::DecideATC250(), 4);
}

TEST_F(AirPhases, ATwoPointRouteIsNotTrackedTheFirstWaypointIsRemindedAfterTheThirdMissedCheck) {
  vt::OptionSettings.WAYPOINT_MINS_COUNT = 10;
  Point(0, "KSEA", 47.45, -122.31);
  Point(1, "ALPHA", 46.0, -121.0);
  Point(2, "BRAVO", 45.0, -120.0);
  Point(3, "KPDX", 45.59, -122.6);
  vt::FlightPlan.WaypointCount = 2;
  Sensors(0, 20000, 19500, 300, 280, 0);
  vt::FlightSensors.latitude = 47.0;
  vt::FlightSensors.longitude = -122.0;
  for (int i = 0; i < 5000; ++i) vt::WaypointTracking();
  EXPECT_EQ(vt::WaypointWatch.Distance, 0);  // never looked at
  vt::FlightPlan.WaypointCount = 4;
  int reminders = 0, firstAt = 0;
  for (int check = 1; check <= 5; ++check) {
    vt::FlightSensors.latitude = 47.0 + 0.05 * check;  // moving away from ALPHA, far from both ends
    for (int i = 0; i < vt::kUpdatesPerWaypointCheck; ++i) vt::WaypointTracking();
    if (vt::WaypointWatch.Reminders > reminders && firstAt == 0) firstAt = check;
    reminders = vt::WaypointWatch.Reminders;
  }
  // The first check only takes the distance; the next three increase it: the reminder comes with
  // the third missed check.
  EXPECT_EQ(firstAt, 4);
  EXPECT_STREQ(vt::PendingMessage.Sender, "FLT 0 HAS MISSED 'ALPHA'.");
  EXPECT_STREQ(vt::PendingMessage.Line1, "EITHER ADJUST HDG TO INTERCEPT,");
  EXPECT_STREQ(vt::PendingMessage.Line2, "OR UPDATE PLN'S NEXT WAYPOINT.");
  EXPECT_EQ(Logged("NavTrack - PWN:1 NPWP:4 NPWDC:3"), 1);
  // Passing the waypoint takes the next one.
  vt::FlightSensors.latitude = 46.0;
  vt::FlightSensors.longitude = -121.0;
  vt::WaypointTracking();
  EXPECT_EQ(vt::WaypointWatch.Index, 2);
  EXPECT_STREQ(vt::WaypointWatch.Name, "BRAVO");
}

TEST_F(AirPhases, AFourMinuteTaxiStopIsAGroundDelayStopsUnderASecondNever) {
  auto taxi = [](int updates, double knots) {
    for (int i = 0; i < updates; ++i) {
      simhost::AdvanceUpdate();
      Sensors(1, 433, 0, knots, knots, 0);
      vt::DelayEvidence();
    }
  };
  taxi(90, 12);
  for (int i = 0; i < 400; ++i) {
    taxi(17, 0);  // stopped for less than a second
    taxi(5, 12);
  }
  EXPECT_EQ(vt::DelayEvidenceState.GroundDelay, 0);
  taxi(18 * 239, 0);
  EXPECT_EQ(vt::DelayEvidenceState.GroundDelay, 0);
  taxi(18 * 2, 0);
  EXPECT_EQ(vt::DelayEvidenceState.GroundDelay, 1);
}

TEST_F(AirPhases, AReciprocalTurnIsAHoldAndTheWayBackCountsIt) {
  vt::AirPhase = 2;
  auto hold = [](int seconds, double heading) {
    simhost::SetVar('A', "PLANE HEADING DEGREES GYRO", "degrees", heading);
    for (int i = 0; i < seconds * 18; ++i) {
      simhost::AdvanceUpdate();
      Sensors(0, 9000, 8500, 220, 200, 0);
      vt::DelayEvidence();
    }
  };
  hold(70, 90);
  EXPECT_EQ(vt::DelayEvidenceState.TurnState, 1);
  hold(70, 268);
  EXPECT_EQ(vt::DelayEvidenceState.HoldFlown, 1);
  EXPECT_EQ(vt::DelayEvidenceState.HoldCount, 0);
  hold(70, 93);
  EXPECT_EQ(vt::DelayEvidenceState.HoldCount, 1);
}

}  // namespace
