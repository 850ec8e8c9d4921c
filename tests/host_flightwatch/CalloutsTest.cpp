// The GPWS calls, the go-around watch, the take-off and rollout calls and the call heights, with the
// sensors of each update set as the monitor reads them.
#include <gtest/gtest.h>

#include "Foundation/Profile.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AircraftConfig.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

class Callouts : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::ProfileSettings.EnableGpws = 1;
    vt::AirPhase = 3;
    vt::CalloutState.GroundRadioHeight = 10;
  }
  // The GPWS step at each AGL from `from` to `to` (one foot a update).
  static void Glide(int from, int to) {
    const int step = to < from ? -1 : 1;
    for (int agl = from; agl != to + step; agl += step) {
      Sensors(0, agl + 433, agl, 140, 140, step < 0 ? -700 : 700);
      vt::GpwsCallouts();
    }
  }
};

TEST_F(Callouts, ADescentFrom3000FeetHearsEachOfTheTwelveCallsOnce) {
  const char* calls[] = {"GPWS2500.wav", "GPWS1000.wav", "GPWS500.wav", "GPWS400.wav", "GPWS300.wav", "GPWS200.wav",
                         "GPWS100.wav",  "GPWS50.wav",   "GPWS40.wav",  "GPWS30.wav",  "GPWS20.wav",  "GPWS10.wav"};
  Glide(3000, 110);
  EXPECT_EQ(Plays("GPWS100.wav"), 0);  // 100 above a 10-foot gear height
  Glide(109, 20);
  EXPECT_EQ(Plays("GPWS10.wav"), 0);
  Glide(19, 11);
  for (const char* c : calls) EXPECT_EQ(Plays(c), 1) << c;
  EXPECT_EQ(ts::SoundPlayCount(), 12);
}

TEST_F(Callouts, ALevelOffAt900AndAClimbTo1300ReArmsThe1000CallOnly) {
  Glide(3000, 900);
  Glide(900, 1300);
  EXPECT_EQ(vt::CalloutState.GpwsSaid[0], 1);  // 2500 re-arms above 3000 only
  EXPECT_EQ(vt::CalloutState.GpwsSaid[1], 0);
  Glide(1300, 900);
  EXPECT_EQ(Plays("GPWS1000.wav"), 2);
  EXPECT_EQ(Plays("GPWS2500.wav"), 1);
  // Not in climb or cruise alone: the phase must be 2 or 3.
  vt::AirPhase = 1;
  Glide(900, 3100);
  Glide(3100, 900);
  EXPECT_EQ(Plays("GPWS2500.wav"), 1);
}

TEST_F(Callouts, AMissedApproachClimbing400FeetInTheWindowIsCountedA250FootBumpIsNot) {
  vt::AircraftConfig.VOLUMECLASS = 2;
  vt::SetFCA();
  EXPECT_EQ(vt::FCA, 1700);
  for (int climb : {250, 400}) {
    vt::ResetCalloutsState();
    vt::SetFCA();
    vt::StageTransition.goArounds = 0;
    vt::ALP = 1;
    vt::AirPhase = 3;
    auto at = [](int agl, int vs) {
      Sensors(0, agl + 433, agl, 140, 140, vs);
      vt::ApproachWatch();
    };
    at(9000, -800);  // the flight's peak
    for (int agl = 3000; agl >= 600; agl -= 10) at(agl, -800);
    int agl = 600;
    while (vt::CalloutState.Window == 0 && agl < 1500) at(agl += 10, 1200);
    ASSERT_GT(vt::CalloutState.Window, 0) << climb;
    const int top = agl + climb;
    for (int i = 0; i < 900; ++i) {
      const bool climbing = agl < top;
      if (climbing) agl++;
      at(agl, climbing ? 600 : 0);
    }
    EXPECT_EQ(vt::StageTransition.goArounds, climb == 400 ? 1 : 0) << climb;
    EXPECT_EQ(vt::ALP, climb == 400 ? 4 : 1);
  }
  EXPECT_GE(Logged("Go-Around Contemplated.  ALT = "), 1);
  // On the ground: 2 at 20 knots or more, 3 below.
  Sensors(1, 433, 0, 60, 60, 0);
  vt::ApproachWatch();
  EXPECT_EQ(vt::ALP, 2);
  Sensors(1, 433, 0, 12, 12, 0);
  vt::ApproachWatch();
  EXPECT_EQ(vt::ALP, 3);
}

TEST_F(Callouts, AV1EqualToVRIsCalledOnceWithoutARotateCall) {
  FlyingAt(3);
  vt::AircraftSignals.V1 = vt::AircraftSignals.VR = 140;
  vt::AircraftSignals.V2 = 150;
  for (int ias = 0; ias <= 170; ++ias) {
    Sensors(1, 433, 0, ias, ias, 0);
    vt::TakeoffCallouts();
  }
  EXPECT_EQ(Said("SPD80C"), 1);
  EXPECT_EQ(Said("SPDV1R"), 1);
  EXPECT_EQ(Said("SPDV1C"), 0);
  EXPECT_EQ(Said("SPDVRC"), 0);
  EXPECT_EQ(Said("SPDV2C"), 1);
  // Another aircraft: V1, rotate and V2 apart.
  vt::ResetCrewSpeechState();
  vt::ClearTakeoffCallouts();
  vt::AircraftSignals.VR = 145;
  for (int ias = 0; ias <= 170; ++ias) {
    Sensors(1, 433, 0, ias, ias, 0);
    vt::TakeoffCallouts();
  }
  EXPECT_EQ(Said("SPDV1C"), 1);
  EXPECT_EQ(Said("SPDVRC"), 1);
  // The rollout of a jet: 80 and 60 knots, the reversers decide which 60 call.
  FlyingAt(5);
  vt::AircraftConfig.SimEngineType = 1;
  simhost::SetVar('A', "TURB ENG REVERSE NOZZLE PERCENT:1", "percent", 50);
  for (int ias = 130; ias >= 10; --ias) {
    Sensors(1, 433, 0, ias, ias, 0);
    vt::TakeoffCallouts();
  }
  EXPECT_EQ(Said("SPD80C"), 2);
  EXPECT_EQ(Said("SPD60R"), 1);
  EXPECT_EQ(Said("SPD60C"), 0);
}

TEST_F(Callouts, TheCallHeightsFollowTheSizeClass) {
  struct {
    int sizeClass, fca;
  } cases[] = {{0, 1200}, {1, 1200}, {2, 1700}, {3, 1700}, {4, 2000}, {7, 2000}};
  for (const auto& c : cases) {
    vt::AircraftConfig.VOLUMECLASS = c.sizeClass;
    vt::SetFCA();
    EXPECT_EQ(vt::FCA, c.fca) << c.sizeClass;  // an unknown class leaves the last one
    EXPECT_EQ(vt::GCA, c.fca - 300);
  }
  EXPECT_GE(Logged("FCA: 1700, GCA: 1400"), 1);
}

}  // namespace
