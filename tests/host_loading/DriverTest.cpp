// The loading and unloading driver against the stand-in: manifests moved into the aircraft unit by
// unit, paced by the drawn countdowns, and the passengers taken off at the stand.
#include "Cabin/PendingCabin.h"
#include "Platform/Api/Random.h"
#include "tests/host_loading/LoadingFixture.h"

namespace {

class Driver : public lt::LoadingFixture {
 protected:
  void SetUp() override {
    LoadingFixture::SetUp();
    FourCargoStations();
    ConnectSimConnect();  // the loader's writes reach the world's stations
    simhost::SetDoorPercent(0, 100);  // the passenger door is open: nothing holds the load
    vt::MonitorStage = 2;
    vt::CurrentFlight.Fuel = 6700;
  }
  // A manifest line of leg 0.
  static void Line(int count, int pounds, int kind, const char* what) {
    vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
    vt::ManifestLine& l = leg.Line[leg.LineCount++];
    l.Count = count;
    l.Weight = pounds;
    l.Kind = kind;
    std::snprintf(l.Description, sizeof l.Description, "%s", what);
    vt::CurrentFlight.Payload += pounds;
    if (kind == vt::kLinePassengers) vt::CurrentFlight.Passengers += count;
  }
  static void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      simhost::AdvanceUpdate();
      vt::LoadingDriver();
    }
  }
  static double WorldStations() {
    double sum = 0;
    for (int n = 1; n <= 4; ++n) sum += WorldStation(n);
    return sum;
  }
  // Updates until the load run ends (at most limit); the updates it took, or -1.
  static int UpdateUntilDone(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Update();
      if (!vt::LoadRunMarks.Active) return i;
    }
    return -1;
  }
};

TEST_F(Driver, PassengerIntervalByTheCount) {
  struct Case {
    int passengers, interval;
  } cases[] = {{0, 40}, {25, 40}, {26, 25}, {50, 25}, {51, 20}, {101, 15}, {200, 15}, {201, 10}};
  for (const Case& c : cases) EXPECT_EQ(vt::PassengerInterval(c.passengers), c.interval) << c.passengers;
}

TEST_F(Driver, CargoCountdownGrowsWithTheUnitWeight) {
  struct Case {
    int pounds, extra;
  } cases[] = {{500, 0}, {501, 25}, {1000, 25}, {1001, 50}, {1501, 75}};
  for (const Case& c : cases) {
    vplat::SeedRand(1234);
    const int expected = 25 + vplat::Rand() % 25 + c.extra;
    vplat::SeedRand(1234);
    EXPECT_EQ(vt::CargoCountdown(c.pounds), expected) << c.pounds;
  }
}

TEST_F(Driver, APreloadCoveringThePayloadLoadsInOneStep) {
  Line(2, 2000, vt::kLineOther, "CARGO");
  vt::LoadMapBolting = 1;  // a resumed flight: the whole cargo is the preload
  vt::StartLoadRun();
  Update();
  EXPECT_EQ(vt::LoadMapBolting, 0);  // taken once: a later run preloads as a new flight does
  EXPECT_EQ(vt::LoadRunMarks.Active, 0);
  EXPECT_EQ(vt::LoadRun.Sequence, vt::kLoadSequenceComplete);
  EXPECT_EQ(vt::LoadRun.LoadedItems, 0);  // the item loop was never entered
  EXPECT_EQ(vt::LoadRun.Preload, 2000);
  EXPECT_DOUBLE_EQ(WorldStations(), 2000);
  EXPECT_TRUE(ts::LogHas("Loader Init Complete. Seq=4 Pre=2000 Pay=2000."));
  EXPECT_TRUE(ts::LogHas("Loading Progress, Sequence=4 LI=0 LC=2 ALF=0 ALS=0"));
}

TEST_F(Driver, InstantLoadingCompletesOnItsFirstUpdate) {
  Line(26, 26 * 170, vt::kLinePassengers, "PAX");
  Line(4, 2000, vt::kLineOther, "CARGO");
  vt::ProfileSettings.NoLoad = 1;
  vt::StartLoadRun();
  Update();
  EXPECT_EQ(vt::LoadRunMarks.Active, 0);
  EXPECT_EQ(vt::LoadRun.Boarded, 26);
  EXPECT_EQ(vt::LoadingState.CargoLoaded, 26 * 170 + 2000);
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadComplete);
  EXPECT_DOUBLE_EQ(WorldStations(), 26 * 170 + 2000);
}

TEST_F(Driver, ItemsArePacedUnitByUnitUntilTheLoadIsComplete) {
  Line(2, 1000, vt::kLineOther, "BAGS");
  Line(4, 4 * 170, vt::kLinePassengers, "PAX");
  vt::AircraftConfig.VOLUMECLASS = 0;  // PRELOADPCT 30: 300 of the 1000 lb go aboard at once
  vt::StartLoadRun();
  Update();
  EXPECT_EQ(vt::LoadRun.Preload, 300);
  EXPECT_EQ(vt::LoadRun.PassengerCount, 4);
  EXPECT_EQ(vt::LoadRun.Countdown, 127);  // the first countdown is 128 updates
  EXPECT_DOUBLE_EQ(WorldStations(), 300);
  // Each unit waits for its countdown; the stations rise as the units are handed over.
  std::vector<double> rises;
  double last = WorldStations();
  int updates = 0;
  while (vt::LoadRunMarks.Active && updates < 3000) {
    Update();
    ++updates;
    if (WorldStations() != last) {
      rises.push_back(WorldStations() - last);
      last = WorldStations();
    }
  }
  ASSERT_FALSE(vt::LoadRunMarks.Active);
  // The first bag hands over what lies beyond the preload (200), the second its 500, then the
  // four passengers 170 each: the stations hold the planned payload.
  ASSERT_EQ(rises.size(), 6u);
  EXPECT_DOUBLE_EQ(rises[0], 200);
  EXPECT_DOUBLE_EQ(rises[1], 500);
  for (int i = 2; i < 6; ++i) EXPECT_DOUBLE_EQ(rises[i], 170) << i;
  EXPECT_DOUBLE_EQ(WorldStations(), 1680);
  EXPECT_EQ(vt::LoadRun.Boarded, 4);
  EXPECT_EQ(vt::LoadingState.BoardedPassengers, 4);
  EXPECT_EQ(vt::LoadRun.BoardingComplete, 1);
  // Four passengers in pairs of the 40-update interval: at least 2 x (40 + 30) updates.
  EXPECT_GT(updates, 128 + 140);
  EXPECT_EQ(vt::IsLoadComplete(0), 1);  // payload as planned, every passenger aboard, fuel enough
}

TEST_F(Driver, IdleUpdatesFailTheLoad) {
  // The simulator loads: only two passengers are aboard, so the passengers' turn never comes
  // for the 26 of the manifest and every update finds nothing to take.
  Line(26, 26 * 170, vt::kLinePassengers, "PAX");
  vt::AircraftConfig.SIMLOAD = 1;
  Station(1, "Bay", 340);
  vt::StartLoadRun();
  Update(128);
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  Update(200);
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  Update();
  EXPECT_EQ(vt::LoadRunMarks.Active, 0);
  EXPECT_EQ(vt::LoadRunMarks.Failed, 1);
  EXPECT_EQ(vt::LoadRun.Sequence, vt::kLoadSequenceComplete);
}

TEST_F(Driver, AReadinessProblemSuspendsTheLoadAndShowsPage34) {
  Line(4, 2000, vt::kLineOther, "CARGO");
  vt::StartLoadRun();
  Update(2);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  Update(200);
  EXPECT_EQ(vt::LoadRunMarks.Suspended, 1);
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  EXPECT_EQ(vt::CurrentPage, 34);
  const int items = vt::LoadRun.LoadedItems;
  Update(100);
  EXPECT_EQ(vt::LoadRun.LoadedItems, items);  // nothing moves while suspended
  // Resumed with the brake set: the run goes on from where it stood.
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  vt::LoadRunMarks.Suspended = 0;
  EXPECT_GT(UpdateUntilDone(2000), 0);
  EXPECT_EQ(vt::LoadRunMarks.Failed, 0);
  EXPECT_DOUBLE_EQ(WorldStations(), 2000);
}

TEST_F(Driver, UnloadingWaitsForThePassengerExitAndEndsWhenEveryoneIsOff) {
  ReadMap("PAX_EXITMAP=1\r\n");
  vt::AircraftConfig.ATTENDANTS = 2;
  vt::AircraftConfig.CONFIG = 2;
  vt::CurrentFlight.Passengers = 6;
  vt::LoadingState.BoardedPassengers = 6;
  vt::FlightType = 2;
  simhost::SetDoorPercent(0, 0);
  vt::MonitorStage = 6;
  for (int i = 0; i < 300; ++i) {
    Update();
    vt::ReadExitStates();
  }
  EXPECT_EQ(vt::UnloadRun.Active, 1);
  EXPECT_EQ(vt::UnloadRun.Disembarked, 0);  // the door is shut
  simhost::SetDoorPercent(0, 100);
  int updates = 0;
  while (vt::UnloadRun.Active && updates < 5000) {
    Update();
    vt::ReadExitStates();
    ++updates;
  }
  EXPECT_EQ(vt::UnloadRun.Active, 0);
  EXPECT_EQ(vt::UnloadRun.DisembarkedMark, 1);
  EXPECT_EQ(vt::UnloadRun.Disembarked, 6);
  EXPECT_EQ(vt::LoadingState.BoardedPassengers, 0);
  // The first passenger waits 150 updates more; three pairs of 80.
  EXPECT_GE(updates, 150 + 2 * 80);
  // Once off, the run does not start again at this stand.
  Update(50);
  EXPECT_EQ(vt::UnloadRun.Active, 0);
}

}  // namespace
