// The loader against the stand-in's tanks and stations. Expected figures are worked by hand from
// the loader's rules: gallons = trunc(pounds / (density / 10) + 0.5), tanks of one priority filled
// in even shares cut to the smallest room, cargo spread over the loadable stations.
#include <cmath>

#include "tests/host_loading/LoadingFixture.h"

namespace {

using lt::LoadingFixture;

int TankQuantity(int t) { return vt::FuelTankTable.Tank[t].Quantity; }

TEST_F(LoadingFixture, FuelInitPutsThePreloadPerMilleOfEachPrioritisedTank) {
  // The world's tanks: centre 4300, mains 1300 each; PRELOAD_FUEL_PCT is per mille, clamped 10..1000.
  struct Case {
    int pct, clamped, reserveGallons;
  } cases[] = {
      {100, 100, 430 + 130 + 130},    // the default: 10 % of each tank
      {5, 10, 43 + 13 + 13},          // below the range: 10
      {2000, 1000, 4300 + 1300 + 1300},  // above it: 1000, every tank full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pct);
    vt::ResetLoaderState();
    vt::AircraftConfig.PRELOAD_FUEL_PCT = c.pct;
    vt::Loader(0, 1, 0, 99, -1);
    EXPECT_EQ(vt::AircraftConfig.PRELOAD_FUEL_PCT, c.clamped);
    int gallons = 0;
    for (int t = 0; t < vt::kTankCount; ++t) gallons += TankQuantity(t);
    EXPECT_EQ(gallons, c.reserveGallons);
    EXPECT_EQ(vt::LoadingState.MinimumFuelWeight, static_cast<int>(c.reserveGallons * 6.7));
    EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadInitialised);
    EXPECT_EQ(vt::FuelTankTable.FuelInitPending, 0);  // the device's init (caller 99)
  }
  // The saved quantities are what the tanks held at the first init (895.5 gallons in each main).
  EXPECT_TRUE(ts::LogHas("TM:11, RF:6900"));
  // Full tanks are written at level 1.0, not 1.005.
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.Tank[3].Level, 1.0);
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.Tank[0].Level, 1.0);
  EXPECT_DOUBLE_EQ(vt::LoaderTankQuantities.Gallons[0], 4300);
}

TEST_F(LoadingFixture, DensityIsSixtyOnlyForSixPoundsAGallon) {
  struct Case {
    double weight;
    int density;
    int gallonsFor600;
  } cases[] = {{6.0, 60, 100}, {6.7, 67, 90}, {5.9, 67, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    vt::AircraftConfig.FuelWeightPerGallon = c.weight;
    EXPECT_EQ(vt::LoaderFuelDensity(), c.density);
    EmptyTanks();
    Tank("LEFT MAIN", 1000, 0);
    vt::AllocateFuel(600);
    EXPECT_EQ(TankQuantity(3), c.gallonsFor600);
    EXPECT_EQ(vt::AircraftConfig.FuelDensity, c.density);
  }
}

TEST_F(LoadingFixture, EqualPrioritySharesAreCutToTheSmallestRoomAndNeverOverfill) {
  EmptyTanks();
  Tank("CENTER", 100, 0);
  Tank("CENTER2", 400, 0);
  Tank("LEFT MAIN", 200, 0);
  Tank("RIGHT MAIN", 300, 0);
  vt::AllocateFuel(4020);  // 600 gallons at 6.7
  // 150 each cut to 100; then 200 over three: 66 each; then the last 2 a gallon at a time.
  EXPECT_EQ(TankQuantity(0), 100);
  EXPECT_EQ(TankQuantity(1), 167);
  EXPECT_EQ(TankQuantity(3), 167);
  EXPECT_EQ(TankQuantity(6), 166);
  EXPECT_TRUE(ts::LogHas("Allocating 600 gallons to 4 tanks."));
  EXPECT_TRUE(ts::LogHas("Allocated fuel to 4 tanks"));
  EXPECT_DOUBLE_EQ(vt::LoaderTankQuantities.Gallons[6], 166);
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.Tank[6].Level, 166.0 / 300 + 0.005);
}

TEST_F(LoadingFixture, FewerGallonsThanTanksLoadNoMoreThanAsked) {
  EmptyTanks();
  Tank("CENTER", 100, 0);
  Tank("LEFT MAIN", 100, 0);
  Tank("RIGHT MAIN", 100, 0);
  vt::AllocateFuel(13);  // 2 gallons
  EXPECT_EQ(TankQuantity(0) + TankQuantity(3) + TankQuantity(6), 2);
  EXPECT_EQ(TankQuantity(0), 1);
  EXPECT_EQ(TankQuantity(3), 1);
  EXPECT_EQ(TankQuantity(6), 0);
}

TEST_F(LoadingFixture, PriorityZeroTanksStayEmptyAndLowerPrioritiesFillFirst) {
  EmptyTanks();
  Tank("CENTER", 1000, 0);
  Tank("LEFT MAIN", 300, 0);
  Tank("RIGHT MAIN", 300, 0);
  Tank("LEFT TIP", 50, 0);
  vt::FuelTankTable.Tank[0].Priority = 2;
  vt::FuelTankTable.Tank[5].Priority = 0;
  vt::AllocateFuel(static_cast<int>(800 * 6.7));
  EXPECT_EQ(TankQuantity(3), 300);
  EXPECT_EQ(TankQuantity(6), 300);
  EXPECT_EQ(TankQuantity(0), 200);
  EXPECT_EQ(TankQuantity(5), 0);
}

TEST_F(LoadingFixture, FuelRefusedByTheAirlineOrTheAircraftLeavesTheTanks) {
  vt::LoaderTankQuantities.WrittenFuel = -1;
  for (int loadWhat : {0, 1}) {
    vt::AirlineConfig.LOADWHAT = loadWhat;
    vt::AllocateFuel(1000);
  }
  vt::AirlineConfig.LOADWHAT = 3;
  vt::AircraftConfig.NOLOADFUEL = 1;
  vt::AllocateFuel(1000);
  EXPECT_TRUE(ts::LogHas("Can't allocate fuel - 0, -1"));
  EXPECT_TRUE(ts::LogHas("Can't allocate fuel - 1, -1"));
  EXPECT_TRUE(ts::LogHas("Can't allocate fuel - 3, 1"));
  EXPECT_FALSE(ts::LogHasStart("Allocating"));
  EXPECT_DOUBLE_EQ(vt::LoaderTankQuantities.Gallons[3], 0);
}

TEST_F(LoadingFixture, AllAtOnceBeforeAnyInitLoadsTheCargoButNoFuel) {
  FourCargoStations();
  vt::CurrentFlight.Fuel = 8000;
  vt::LoadingState.RequestedCargo = 1000;
  vt::Loader(1, 1, 1, 98, -1);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadNotStarted);
  EXPECT_EQ(vt::LoadingState.FuelLoaded, 0);
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadComplete);
  EXPECT_EQ(vt::LoadingState.CargoLoaded, 1000);
  EXPECT_DOUBLE_EQ(WrittenStations(), 1000);
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[0].Weight, 250);  // the plain spread: four even shares
}

TEST_F(LoadingFixture, IncrementsAreWrittenInFullAndOnlyTheCounterIsCapped) {
  FourCargoStations();
  vt::Loader(0, 0, 1, 99, -1);
  vt::LoadingState.RequestedCargo = 500;
  vt::Loader(2, 0, 300, 8, 1);
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadPartial);
  vt::Loader(2, 0, 300, 8, 1);
  EXPECT_DOUBLE_EQ(WrittenStations(), 600);
  EXPECT_EQ(vt::LoadingState.CargoLoaded, 500);
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadComplete);
  EXPECT_TRUE(ts::LogHas("Capped"));
}

TEST_F(LoadingFixture, FinalModeTrimsCargoAndFuelBeyondTheirTolerances) {
  FourCargoStations();
  vt::CurrentFlight.Payload = 10000;
  vt::AircraftConfig.EMPTYPAYLOAD = 200;
  struct Case {
    double aboard;
    int requestedAfter;
  } cargo[] = {{11500, 9700}, {11000, 10000}};  // tolerance 10000 / 10 + 200 = 1200
  for (const Case& c : cargo) {
    SCOPED_TRACE(c.aboard);
    Station(1, "Bay", c.aboard);
    for (int n = 2; n <= 4; ++n) Station(n, "Bay", 0);
    vt::LoadingState.RequestedCargo = 10000;
    vt::Loader(3, 0, 1, 5, -2);
    EXPECT_EQ(vt::LoadingState.RequestedCargo, c.requestedAfter);
    EXPECT_EQ(vt::LoadingState.CargoLoaded, c.requestedAfter);
    EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadComplete);
  }
  EXPECT_TRUE(ts::LogHas("Loader(c3): Excess cargo 300, Req -1500, Over 1200."));

  // 14000 lb in the tanks against 10000 requested: tolerance 3000, excess 1000.
  EmptyTanks();
  Tank("LEFT MAIN", 3000, 1044.78);
  Tank("RIGHT MAIN", 3000, 1044.78);
  vt::CurrentFlight.Fuel = 10000;
  vt::LoadingState.RequestedFuel = 10000;
  vt::Loader(3, 1, 0, 5, -2);
  EXPECT_TRUE(ts::LogHas("Loader(c3): F1 10000, F2 10000, Excess fuel 1000, Req -4000, Over 3000."));
  EXPECT_EQ(vt::LoadingState.RequestedFuel, 9000);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadComplete);
}

TEST_F(LoadingFixture, StationTagsGivePriorityAndCapacity) {
  Station(1, "VLRL P2 3000", 0);
  Station(2, "VLRL X 10", 0);
  Station(3, "Forward Cargo", 0);
  Station(4, "Aft Cargo", 0);
  vt::ReadPayloadStations();
  vt::ParseStationTags();
  EXPECT_EQ(vt::LoadingState.StationsTagged, 1);
  EXPECT_EQ(vt::WorkingMap.Station[0].Priority, 2);
  EXPECT_EQ(vt::WorkingMap.Station[0].Capacity, 3000);
  EXPECT_EQ(vt::WorkingMap.Station[1].Priority, 1);  // VLRL without a P tag: only the flag
  EXPECT_EQ(vt::WorkingMap.Station[1].Capacity, 0);
  EXPECT_EQ(vt::WorkingMap.Station[2].Priority, 0);  // untagged names are not loaded once any is tagged
}

TEST_F(LoadingFixture, TaggedStationsFillByPriorityWithinTheirCapacities) {
  Station(1, "VLRL P1 1000", 0);
  Station(2, "VLRL P2 3000", 0);
  Station(3, "Forward Cargo", 0);
  Station(4, "Aft Cargo", 0);
  for (int i = 0; i < 4; ++i) MapStation(i, 'G', 0, 0);
  vt::ReadPayloadStations();
  vt::ParseStationTags();
  vt::AllocateCargo(2500);
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[0].Weight, 1000);
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[1].Weight, 1500);
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[2].Weight, 0);
  // More than the tagged stations hold is cut to their sum; the full first station now counts as
  // fixed weight (1000), so 4000 remain for the 3000 the second one holds.
  vt::AllocateCargo(5000);
  EXPECT_TRUE(ts::LogHas("Reducing Remaining from 4000 to 3000."));
  EXPECT_DOUBLE_EQ(TableStations(), 4000);
}

TEST_F(LoadingFixture, LoadCompleteWithinTwoPercentOfThePlannedFuel) {
  FourCargoStations();
  vt::CurrentFlight.Fuel = 10000;
  vt::CurrentFlight.Payload = 0;
  vt::CurrentFlight.Passengers = 0;
  EmptyTanks();
  struct Case {
    double gallons;  // 67 x gallons / 10 pounds
    int complete;
  } cases[] = {{1462.54, 1}, {1462.40, 0}};  // 9799 and 9798 lb against 10000 - 201
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gallons);
    Tank("LEFT MAIN", 3000, c.gallons);
    EXPECT_EQ(vt::IsLoadComplete(0), c.complete);
    EXPECT_EQ(vt::IsLoadComplete(1), 1);
  }
  Tank("LEFT MAIN", 3000, 1462.54);
  // A passenger short, or a pound of payload more than planned, is not complete.
  vt::CurrentFlight.Passengers = 1;
  EXPECT_EQ(vt::IsLoadComplete(0), 0);
  vt::LoadingState.BoardedPassengers = 1;
  EXPECT_EQ(vt::IsLoadComplete(0), 1);
  Station(2, "Bay", 1);
  EXPECT_EQ(vt::IsLoadComplete(0), 0);
}

TEST_F(LoadingFixture, CheckFuelRestoredComparesTheTanksWithTheSavedQuantities) {
  struct Case {
    double now;
    int saved;
    int result;
  } cases[] = {{500, 500, 0}, {300, 500, 1}, {0, 500, -2}, {700, 500, 2}, {700, 0, -1}};
  EmptyTanks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Tank("LEFT MAIN", 1000, c.now);
    vt::FuelTankTable.Tank[3].SavedQuantity = c.saved;
    EXPECT_EQ(vt::CheckFuelRestored(), c.result);
  }
}

TEST_F(LoadingFixture, RestoreWritesTheQuantitiesFoundAtInit) {
  vt::Loader(0, 1, 0, 99, -1);  // saves 0 / 895 / 895 and puts in the preload
  vt::AllocateFuel(20000);
  ASSERT_NE(TankQuantity(3), 895);
  vt::Loader(4, 1, 0, 99, -1);
  EXPECT_EQ(TankQuantity(0), 0);
  EXPECT_EQ(TankQuantity(3), 895);
  EXPECT_EQ(TankQuantity(6), 895);
  EXPECT_EQ(vt::FuelTankTable.Tank[3].SavedQuantity, 0);
  EXPECT_DOUBLE_EQ(vt::LoaderTankQuantities.Gallons[3], 895);
  EXPECT_DOUBLE_EQ(vt::FuelTankTable.Tank[3].Level, 895.0 / 1300 + 0.005);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadInitialised);
  EXPECT_TRUE(ts::LogHas("Loader(c4): TSA 20, 10"));
}

TEST_F(LoadingFixture, ClearingEmptiesTheLoadedStationsOnce) {
  FourCargoStations();
  MapStation(0, 'C', 0, 0, 2, 170);
  vt::LoadingState.RequestedCargo = 2340;
  vt::Loader(0, 0, 1, 99, -1);  // the fixed station holds 340
  EXPECT_DOUBLE_EQ(vt::SimStationTable.Station[0].Weight, 340);
  vt::Loader(1, 0, 1, 99, -1);
  EXPECT_DOUBLE_EQ(TableStations(), 2340);
  EXPECT_EQ(vt::ClearLoadedStations(), 0);
  EXPECT_DOUBLE_EQ(TableStations(), 340);  // the fixed weight stays
  EXPECT_EQ(vt::LoadingState.CargoState, vt::kLoadInitialised);
  vt::LoaderStationWeights.Count = -1;
  EXPECT_EQ(vt::ClearLoadedStations(), 0);  // nothing loaded: nothing written
  EXPECT_EQ(vt::LoaderStationWeights.Count, -1);
  // With NOLOAD the stations are emptied in the table only and counted.
  vt::LoadingState.CargoState = vt::kLoadComplete;
  vt::AircraftConfig.NOLOAD = 1;
  EXPECT_EQ(vt::ClearLoadedStations(), 3);
}

}  // namespace

namespace {

using lt::LoadingFixture;

TEST_F(LoadingFixture, TanksAndStationsReadBackFromTheSimulatorAfterTheWrites) {
  ConnectSimConnect();
  // Fuel init: 10 % of 4300 + 1300 + 1300 gallons, 690, in three even shares.
  vt::Loader(0, 1, 0, 99, -1);
  EXPECT_DOUBLE_EQ(WorldTank("CENTER"), 230);
  EXPECT_DOUBLE_EQ(WorldTank("LEFT MAIN"), 230);
  EXPECT_DOUBLE_EQ(WorldTank("RIGHT MAIN"), 230);
  // The planned fuel in two steps: 6700 lb is 1000 gallons, 333 to each tank and the last gallon
  // to the first tank of the round.
  vt::CurrentFlight.Fuel = 6700;
  vt::LoadingState.RequestedFuel = 6700;
  vt::Loader(2, 3350, 0, 8, 0);
  EXPECT_DOUBLE_EQ(WorldTank("CENTER") + WorldTank("LEFT MAIN") + WorldTank("RIGHT MAIN"), 500);
  vt::Loader(2, 3350, 0, 8, 0);
  EXPECT_DOUBLE_EQ(WorldTank("CENTER"), 334);
  EXPECT_DOUBLE_EQ(WorldTank("LEFT MAIN"), 333);
  EXPECT_DOUBLE_EQ(WorldTank("RIGHT MAIN"), 333);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadComplete);
  // Restoring puts back what the tanks held at init.
  vt::Loader(4, 1, 0, 99, -1);
  EXPECT_DOUBLE_EQ(WorldTank("CENTER"), 0);
  EXPECT_DOUBLE_EQ(WorldTank("LEFT MAIN"), 895);
  EXPECT_DOUBLE_EQ(WorldTank("RIGHT MAIN"), 895);

  // Cargo: the stations rise by the increments and the total weight follows.
  FourCargoStations();
  const double before = simhost::Var('A', "TOTAL WEIGHT", "pounds", 0);
  vt::Loader(0, 0, 1, 99, -1);
  vt::LoadingState.RequestedCargo = 1000;
  vt::Loader(2, 0, 600, 8, 1);
  for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(WorldStation(n), 150) << n;
  vt::Loader(2, 0, 400, 8, 1);
  for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(WorldStation(n), 250) << n;
  EXPECT_DOUBLE_EQ(simhost::Var('A', "TOTAL WEIGHT", "pounds", 0), before + 1000);
  EXPECT_EQ(vt::IsLoadComplete(1), 1);
  vt::LoadingState.CargoState = vt::kLoadComplete;
  vt::ClearLoadedStations();
  for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(WorldStation(n), 0) << n;
}

}  // namespace
