// The passengers' slow comfort counters: the averaged cabin rate and temperature, and the seat-belt
// sign left on too long by phase, with a complaining passenger aboard and without.
#include <gtest/gtest.h>

#include "Cabin/Loader.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

// The fixture puts 80 passengers in cruise. Tests feed readings through ComfortSample, which
// gathers the averages, and call ComfortCounters, which judges them, counts runs with the belt
// sign on, and sets the complaints in FlightMarks.
class Comfort : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetComfortState();
    vt::SimulatorKind.Generation = 10;
    vt::LoadingState.BoardedPassengers = 80;
    FlyingAt(4);
    vt::FlightSensors.onGround = 0;
    vt::AirPhase = 2;
    // Takes cabin temperatures as they are. Otherwise a cold reading such as 117 would be replaced
    // by 21 C until a warm one had come, and the 17 C row could not complain.
    vt::CabinTempAsRead = 1;
  }
  void TearDown() override {
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::CabinTempAsRead = 0;
    MonitorFixture::TearDown();
  }
  static void Sample(int n) {
    for (int i = 0; i < n; ++i) vt::ComfortSample();
  }
};

// The rows sit on either side of the limits: a rate of 950 either way is borne and 951 is not, and
// 18 to 26 C is comfortable. Samples within a row are equal, so the average is the value itself.
TEST_F(Comfort, TheAveragedCabinRateAndTemperatureMarkComplaints) {
  struct {
    int rate, temperature, earPain, badTemperature;
  } cases[] = {
      {950, 22, 0, 0}, {951, 22, 1, 0}, {-951, 22, 1, 0}, {0, 26, 0, 0}, {0, 27, 0, 1}, {0, 18, 0, 0}, {0, 17, 0, 1},
  };
  for (const auto& c : cases) {
    vt::ResetComfortState();
    vt::FlightMarks = vt::FlightMarksRec{};
    // The slots carry offsets: a rate of -951 is stored as 9049 and 27 C as 127.
    vt::AircraftSignals.CABINROC = 10000 + c.rate;
    vt::AircraftSignals.CABINTEMP = 100 + c.temperature;
    Sample(vt::kComfortSamples - 1);
    vt::ComfortCounters();
    EXPECT_EQ(vt::FlightMarks.EarPain, 0) << "39 samples are no average yet";
    Sample(1);
    vt::ComfortCounters();
    EXPECT_EQ(vt::FlightMarks.EarPain, c.earPain) << c.rate;
    EXPECT_EQ(vt::FlightMarks.CabinTemperature, c.badTemperature) << c.temperature;
  }
}

// The count goes up by one for each ComfortCounters run with the sign on. In cruise the mark comes
// on run 25 with a complaining passenger aboard and on run 35 without.
TEST_F(Comfort, TheBeltSignLeftOnTooLongInCruise) {
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 1);
  struct {
    int complainer, runs, marked;
  } cases[] = {{1, 24, 0}, {1, 25, 1}, {0, 34, 0}, {0, 35, 1}};
  for (const auto& c : cases) {
    vt::ResetComfortState();
    vt::FlightMarks = vt::FlightMarksRec{};
    vt::StageTransition.complainer = c.complainer;
    for (int i = 0; i < c.runs; ++i) vt::ComfortCounters();
    EXPECT_EQ(vt::FlightMarks.BeltOffMissed, c.marked) << c.complainer << " " << c.runs;
  }
  // the sign off clears the count
  vt::ResetComfortState();
  vt::FlightMarks = vt::FlightMarksRec{};
  vt::StageTransition.complainer = 1;
  for (int i = 0; i < 24; ++i) vt::ComfortCounters();
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 0);
  vt::ComfortCounters();
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 1);
  // 24 runs before the break and 24 after make 48, well past 25, so the absent mark shows that one
  // run with the sign off started the count again.
  for (int i = 0; i < 24; ++i) vt::ComfortCounters();
  EXPECT_EQ(vt::FlightMarks.BeltOffMissed, 0);
  // climb and descent, and the ground with engines running, have their own limits
  struct {
    int phase, onGround, complainer, limit;
  } phases[] = {{1, 0, 1, 49}, {3, 0, 0, 69}, {0, 1, 1, 250}, {0, 1, 0, 350}};
  // The sign is still on from the step above, which these rows rely on. One run short of the limit
  // leaves no mark, and the next run sets it.
  for (const auto& c : phases) {
    vt::ResetComfortState();
    vt::FlightMarks = vt::FlightMarksRec{};
    vt::AirPhase = c.phase;
    vt::FlightSensors.onGround = c.onGround;
    vt::EngineRunningTable[1] = 1;
    vt::StageTransition.complainer = c.complainer;
    for (int i = 0; i < c.limit - 1; ++i) vt::ComfortCounters();
    EXPECT_EQ(vt::FlightMarks.BeltOffMissed, 0) << c.phase << " " << c.limit;
    vt::ComfortCounters();
    EXPECT_EQ(vt::FlightMarks.BeltOffMissed, 1) << c.phase << " " << c.limit;
  }
  vt::StageTransition.complainer = 0;
}

}  // namespace
