// In-flight effects: the turbulence level from the world's G, the damping rows, held and iced
// controls through the world's control events, a storm jam, the passengers' sounds and the control
// check that clears a flight-control failure.
#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Profile.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/Schedule.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

// Puts the simulated world and the effects state into a known condition, runs the in-flight steps
// update by update, and checks the resulting state, sounds, log lines and control events. The
// turbulence test moves the world on before each update; the other tests call the step directly
// and change only what they need between calls. Events and sounds add up within a test, so an
// expected count covers the updates run so far unless the test clears them.
class Effects : public fwtest::FlightWatchFixture {
 protected:
  // n updates of step 37 with the world moving on.
  static void Effects37(int n) {
    for (int i = 0; i < n; ++i) {
      // The world moves first, so each update sees the next G of a series and not the last one
      // again.
      simhost::AdvanceUpdate();
      vt::InFlightEffects();
    }
  }
  static int EventsWith(uint32_t id, int32_t value) {
    int n = 0;
    for (int i = 0; i < simhost::EventCount(); ++i) {
      const simhost::KeyEventRecord* e = simhost::EventAt(i);
      // The value is compared as signed because controls are pushed both ways: the bits of -4096
      // read as unsigned are 4294963200.
      n += e->id == id && static_cast<int32_t>(e->value) == value;
    }
    return n;
  }
};

TEST_F(Effects, GSwingingBetween115And085IsLevel3AndCalmBringsItBackTo2After13Periods) {
  vt::OptionSettings.TURBULENCE = 0;
  Sensors(0, 20000, 19500, 400, 300, 0);
  const double swing[] = {1.15, 1.15, 1.15, 0.85, 0.85, 0.85};
  simhost::SetGSeries(swing, 6);
  Effects37(180);
  EXPECT_EQ(vt::EffectsState.TurbulenceLevel, 3);
  EXPECT_EQ(vt::EffectsState.Highest, 3);
  // The series is taken off before the steady 1.0 is set, so that the swing no longer drives the
  // G.
  simhost::SetGSeries(nullptr, 0);
  simhost::SetVar('A', "G FORCE", "gforce", 1.0);
  // A period is 180 updates. After 12 calm ones (2160 updates) the level must still hold; the 13th
  // lowers it by one step, not to 0.
  Effects37(180 * 12);
  EXPECT_EQ(vt::EffectsState.TurbulenceLevel, 3);
  Effects37(180);
  EXPECT_EQ(vt::EffectsState.TurbulenceLevel, 2);
  // On the ground everything resets.
  vt::FlightSensors.onGround = 1;
  Effects37(1);
  EXPECT_EQ(vt::EffectsState.TurbulenceLevel, 0);
}

TEST_F(Effects, TheDampingRows) {
  struct {
    int turbulence;
    double g, damped;
  } rows[] = {
      {1, 0.0, 0.0},   {1, 2.0, 1.8},   {1, 3.0, 2.4},  {1, 0.5, 0.66},  {1, 0.05, 0.0799}, {1, 1.0, 1.0},
      {2, 2.0, 1.7},   {3, 2.0, 1.6},   {4, 2.0, 1.5},  {4, 0.7, 0.924}, {4, 0.1, 0.2},     {4, 0.9, 0.9},
      {9, 3.0, 1.7},   {4, 0.78, 0.9999},
  };
  for (const auto& r : rows) {
    vt::OptionSettings.TURBULENCE = r.turbulence;
    EXPECT_NEAR(vt::DampGForce(r.g), r.damped, 1e-9) << r.turbulence << " " << r.g;
  }
}

TEST_F(Effects, AJamOf20UpdatesIsResent19TimesAndTheControlsComeBackOnThe20th) {
  simhost::SetVar('A', "AILERON POSITION", "position", 0.1);
  simhost::SetVar('A', "ELEVATOR POSITION", "position", -0.2);
  vt::EffectsState.JamBits = 2;
  vt::EffectsState.JamLeft = 20;
  vt::EffectsState.JamDeflection = 5000;
  vt::EffectsState.JamEvent = 65694;
  // These are the positions that must return when the jam ends; they match the ones set in the
  // world above.
  vt::EffectsState.Remembered[0] = 0.1;
  vt::EffectsState.Remembered[1] = -0.2;
  Sensors(1, 433, 0, 0, 0, 0);
  for (int i = 0; i < 19; ++i) vt::CabinChimesAndHazards();
  EXPECT_EQ(EventsWith(65694, 5000), 19);
  EXPECT_EQ(vt::EffectsState.JamBits, 2);
  EXPECT_NEAR(simhost::Var('A', "ELEVATOR POSITION", "position"), 5000 / 16383.0, 1e-9);
  vt::CabinChimesAndHazards();
  EXPECT_EQ(EventsWith(65694, 5000), 19);
  EXPECT_EQ(vt::EffectsState.JamBits, 0);
  // The tolerance is wider than for the jammed position because -0.2 of the 16383 scale is
  // -3276.6, which no whole event value meets exactly.
  EXPECT_NEAR(simhost::Var('A', "ELEVATOR POSITION", "position"), -0.2, 1e-3);
  EXPECT_NEAR(simhost::Var('A', "AILERON POSITION", "position"), 0.1, 1e-3);
}

TEST_F(Effects, AThunderstormJamsTheControls) {
  vt::ProfileSettings.HazardCb = 1;
  Sensors(0, 12000, 11500, 300, 280, 0);
  simhost::SetStormAtAircraft(1, 30);
  // Stops at the first jam, since a jam runs out by itself and clears JamBits; running all 400
  // updates could end on 0 again.
  for (int i = 0; i < 400 && vt::EffectsState.JamBits == 0; ++i) vt::CabinChimesAndHazards();
  EXPECT_NE(vt::EffectsState.JamBits, 0);
  EXPECT_EQ(Logged(vt::EffectsState.JamBits == 2 ? "Elevators jam for " : "Ailerons jam for "), 1);
  // A calm sky outside the storm jams nothing.
  vt::ResetInFlightEffectsState();
  simhost::SetStormAtAircraft(0, 30);
  for (int i = 0; i < 400; ++i) vt::CabinChimesAndHazards();
  EXPECT_EQ(vt::EffectsState.JamBits, 0);
  EXPECT_EQ(vt::EffectsState.StormCount, 0);
}

TEST_F(Effects, IceLevel2AllowsAQuarterAndPushesBackWith4096OfTheOppositeSign) {
  Sensors(0, 8000, 7500, 200, 180, 0);
  vt::EffectsState.ControlIceLevel = 2;
  // Level 2 allows 0.25 either way, so 0.3 is pushed back while the aileron's 0.2 is left alone.
  // The push of 4096 is itself about a quarter of 16383.
  simhost::SetVar('A', "ELEVATOR POSITION", "position", 0.3);
  simhost::SetVar('A', "AILERON POSITION", "position", 0.2);
  vt::InFlightEffects();
  EXPECT_EQ(EventsWith(65694, -4096), 1);
  EXPECT_EQ(simhost::CountEvents(65695, nullptr), 0);  // 20 % is allowed
  simhost::SetVar('A', "AILERON POSITION", "position", -0.5);
  vt::InFlightEffects();
  EXPECT_EQ(EventsWith(65695, 4096), 1);
}

TEST_F(Effects, TheScreamFollowsThePassengerCount) {
  struct {
    int passengers;
    const char* a;
    const char* b;
  } cases[] = {{5, "screamf.wav", "screamm.wav"}, {20, "screaml.wav", nullptr}, {30, "screamh.wav", nullptr}};
  Sensors(0, 8000, 7500, 200, 180, 0);
  for (const auto& c : cases) {
    ts::ClearSoundPlays();
    // Clears the quiet time of the case before, which would hold back this scream.
    vt::ResetInFlightEffectsState();
    vt::CurrentFlight.Passengers = c.passengers;
    vt::EffectsState.Scream = 1;
    // A requested scream stays silent for two updates and sounds on the third.
    for (int i = 0; i < 2; ++i) vt::InFlightEffects();
    EXPECT_EQ(ts::SoundPlayCount(), 0);
    vt::InFlightEffects();
    // With 5 passengers either of two voices may sound, so the plays are added: exactly one,
    // whichever it is.
    EXPECT_EQ(Plays(c.a) + (c.b ? Plays(c.b) : 0), 1) << c.passengers;
    EXPECT_EQ(vt::EffectsState.Fright, 4);
    EXPECT_EQ(vt::EffectsState.Quiet, 3240);
  }
  // A gasp of a full cabin, after the quiet time.
  vt::EffectsState.Gasp = 1;
  // The gasp is requested while the quiet time still stands at 3240, so it has to wait that out;
  // the 5 extra updates give it time to sound, once.
  for (int i = 0; i < 3240 + 5; ++i) vt::InFlightEffects();
  EXPECT_EQ(Plays("gasps.wav"), 1);
}

TEST_F(Effects, TheCaptainsControlCheckClearsAnAileronFailure) {
  vt::FailurePlan.AFF = 313;
  vt::FailurePlan.StrikeKind = 1;
  vt::FailurePlan.ControlFailed[0] = 1;
  vt::FailureActive = 1;
  Sensors(1, 433, 0, 0, 0, 0);
  simhost::SetVar('A', "AILERON POSITION", "position", 1.0);
  vt::InFlightEffects();
  EXPECT_EQ(simhost::CountEvents(65686, nullptr), 1);  // the failed ailerons are held
  EXPECT_EQ(vt::FailurePlan.AFF, 313);
  // Full deflection one way left the failure in place; only the opposite full deflection completes
  // the check and clears both the code and the failed-control mark.
  simhost::SetVar('A', "AILERON POSITION", "position", -1.0);
  vt::InFlightEffects();
  EXPECT_EQ(vt::FailurePlan.AFF, 0);
  EXPECT_EQ(vt::FailurePlan.ControlFailed[0], 0);
  EXPECT_EQ(Logged("Possible Flight Control Failure Cleared by the Captain's Testing of the Controls!"), 1);
}

}  // namespace
