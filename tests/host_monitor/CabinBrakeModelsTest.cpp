// The cabin pressure model, the brake temperature model and the cabin and brake getters against
// the stand-in simulator: the models' steps driven directly, the getters' sources as they label
// them, and the slow pass and the monitor's update running the models.
#include <cmath>
#include <string>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/SimActions.h"
#include "SimHost/World.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/PendingAircraft.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class CabinBrakeModels : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetCabinBrakeModels();
    vt::PlannedFlight = vt::PlannedFlightRec{};
    vt::PressurisationFailureActive = 0;
    vt::AircraftConfig.PRESSURIZED = 1;
    vt::AircraftConfig.Pressurized_INOP = 0;
    vt::AircraftConfig.CabinTemp_INOP = 0;
    vt::AircraftConfig.SimEngineType = 1;
    vt::AircraftConfig.VOLUMECLASS = 2;
    vt::SimulatorKind.Generation = 10;
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::WatchGear = 1;  // the gear as the record says: 1 up, 2 down
    vt::AircraftSignals.GEAR = 2;
    vt::FlightSensors.onGround = 1;
    vt::FlightSensors.groundSpeed = 0;
    vt::FlightSensors.windSpeed = 0;
    vt::FlightSensors.brakeLeft = vt::FlightSensors.brakeRight = 0;
    vt::FlightSensors.ambientTemperature = 10;
    vt::FlightSensors.totalAirTemperature = 10;
  }
  void TearDown() override {
    vt::WatchGear = 0;
    MonitorFixture::TearDown();
  }
  static std::string Source() { return vt::SignalSource; }
  static std::string SimulatorLabel() {
    vt::MarkSignalSource(0);
    return Source();
  }
  // Makes the stand-in's total weight the given pounds through its empty weight.
  static void SetTotalWeight(int pounds) {
    const double empty = simhost::Var('A', "EMPTY WEIGHT", "pounds", 0);
    const int now = vt::GetTotalWeight();
    simhost::SetVar('A', "EMPTY WEIGHT", "pounds", empty + (pounds - now));
    ASSERT_EQ(vt::GetTotalWeight(), pounds);
  }
};

// ---- the cabin model ----------------------------------------------------------------------------

TEST_F(CabinBrakeModels, PressurisedClimbTargetsTheCruiseCabinAndClimbsFiveFeetASecond) {
  // The target by planned cruise: 6000 below 20000 ft, 7000 up to 26000, 8000 from 26000; without
  // a plan 33000 ft for jets, 25000 for others.
  struct Case { int cruise; int engineType; int lowest; };
  constexpr Case kCases[] = {{37000, 1, 8000}, {26000, 1, 8000}, {25999, 1, 7000}, {20000, 1, 7000},
                             {19999, 1, 6000}, {0, 1, 8000}, {0, 5, 7000}};
  for (const Case& c : kCases) {
    vt::ResetCabinBrakeModels();
    vt::PlannedFlight.CruiseAltitude = c.cruise;
    vt::AircraftConfig.SimEngineType = c.engineType;
    vt::AirPhase = 1;
    vt::FlightSensors.indicatedAltitude = 2000;
    vt::CabinModel();
    EXPECT_GE(vt::CabinModelState.Target, c.lowest) << c.cruise;
    EXPECT_LE(vt::CabinModelState.Target, c.lowest + 99) << c.cruise;
    EXPECT_EQ(vt::ModelledCabinRate, 300);
    EXPECT_EQ(vt::ModelledCabinAltitude, 2005);
    vt::CabinModel();
    EXPECT_EQ(vt::ModelledCabinAltitude, 2010);
  }
  // The step stops at the target.
  vt::ModelledCabinAltitude = vt::CabinModelState.Target - 3;
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinAltitude, vt::CabinModelState.Target);
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinAltitude, vt::CabinModelState.Target);
}

TEST_F(CabinBrakeModels, DescentLowersALowTargetBelowTheCabin) {
  vt::CabinModelState.Initialised = 1;
  vt::CabinModelState.LastPhase = 2;
  vt::CabinModelState.Target = 8050;
  vt::ModelledCabinAltitude = 8050;
  vt::AirPhase = 3;
  vt::FlightSensors.indicatedAltitude = 7000;  // more than 1000 ft below the cabin
  vt::CabinModel();
  EXPECT_EQ(vt::CabinModelState.Target, 7050);
  EXPECT_EQ(vt::ModelledCabinAltitude, 8045);
  // An indicated altitude within 1000 ft of the cabin leaves the target.
  vt::CabinModelState.Target = 8050;
  vt::ModelledCabinAltitude = 8050;
  vt::FlightSensors.indicatedAltitude = 7051;
  vt::CabinModel();
  EXPECT_EQ(vt::CabinModelState.Target, 8050);
}

TEST_F(CabinBrakeModels, PressurisationFailureDrivesTheCabinUpAndWritesTheInterfaceSlots) {
  vt::CabinModelState.Initialised = 1;
  vt::CabinModelState.InterfaceDelivered = 1;  // the failure overrides what the aircraft delivers
  vt::AircraftSignals.CABINALT = 9000;
  vt::ModelledCabinAltitude = 8000;
  vt::PressurisationFailureActive = 1;
  vt::FlightSensors.indicatedAltitude = 35000;
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinRate, 2500);       // 27000 / 3 capped
  EXPECT_EQ(vt::ModelledCabinAltitude, 8041);   // 2500 / 60
  EXPECT_EQ(vt::AircraftSignals.CABINALT, 9041);
  EXPECT_EQ(vt::AircraftSignals.CABINROC, 12500);
  // A cabin above the target: the rate below the cap and the slot negated.
  vt::ModelledCabinAltitude = 9000;
  vt::FlightSensors.indicatedAltitude = 8700;
  vt::CabinModel();
  EXPECT_GE(vt::ModelledCabinRate, 100);
  EXPECT_LE(vt::ModelledCabinRate, 149);
  EXPECT_EQ(vt::ModelledCabinAltitude, 9000 - vt::ModelledCabinRate / 60);
  EXPECT_EQ(vt::AircraftSignals.CABINROC, -(vt::ModelledCabinRate + 10000));
  // The getter does not take the slot while the failure runs: the simulator's own cabin.
  const std::string simulator = SimulatorLabel();
  simhost::SetVar('A', "PRESSURIZATION CABIN ALTITUDE", "feet", 12345);
  EXPECT_EQ(vt::GetCabinAltitude(), 12345);
  EXPECT_EQ(Source(), simulator);
}

TEST_F(CabinBrakeModels, UnpressurisedInoperativeAndInterfaceCabins) {
  vt::FlightSensors.indicatedAltitude = 9500;
  vt::FlightSensors.verticalSpeed = 700;
  vt::AircraftConfig.PRESSURIZED = 0;
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinAltitude, 9500);
  EXPECT_EQ(vt::ModelledCabinRate, 700);

  vt::AircraftConfig.PRESSURIZED = 1;
  vt::AircraftConfig.Pressurized_INOP = 1;
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinAltitude, 0);
  EXPECT_EQ(vt::ModelledCabinRate, 0);
  EXPECT_EQ(vt::GetCabinAltitude(), 0);
  EXPECT_EQ(Source(), "INOP");

  // An interface that delivers: its slots minus their offsets, in the model and the getters.
  vt::AircraftConfig.Pressurized_INOP = 0;
  vt::AircraftSignals.CABINALT = 7400;
  vt::AircraftSignals.CABINROC = 10450;
  vt::CabinModel();
  EXPECT_EQ(vt::CabinModelState.InterfaceDelivered, 1);
  vt::CabinModel();
  EXPECT_EQ(vt::ModelledCabinAltitude, 6400);
  EXPECT_EQ(vt::ModelledCabinRate, 450);
  EXPECT_EQ(vt::GetCabinAltitude(), 6400);
  EXPECT_EQ(Source(), "A/C");
  EXPECT_EQ(vt::GetCabinRate(), 450);
  EXPECT_EQ(Source(), "A/C");
}

TEST_F(CabinBrakeModels, CabinGettersTakeTheSimulatorOnSimConnectAndTheModelOnFs9) {
  const std::string simulator = SimulatorLabel();
  vt::FlightSensors.indicatedAltitude = 12000;
  vt::FlightSensors.verticalSpeed = -800;
  simhost::SetVar('A', "PRESSURIZATION CABIN ALTITUDE", "feet", 5600);
  simhost::SetVar('A', "PRESSURIZATION CABIN ALTITUDE RATE", "feet per second", 7);
  EXPECT_EQ(vt::GetCabinAltitude(), 5600);
  EXPECT_EQ(Source(), simulator);
  EXPECT_EQ(vt::GetCabinRate(), 7);
  EXPECT_EQ(Source(), simulator);
  // A cabin altitude of 0: the indicated altitude and the aircraft's vertical speed.
  simhost::SetVar('A', "PRESSURIZATION CABIN ALTITUDE", "feet", 0);
  EXPECT_EQ(vt::GetCabinAltitude(), 12000);
  EXPECT_EQ(vt::GetCabinRate(), -800);

  vt::SimulatorKind.Generation = 9;
  vt::ModelledCabinAltitude = 4321;
  vt::ModelledCabinRate = 250;
  EXPECT_EQ(vt::GetCabinAltitude(), 4321);
  EXPECT_EQ(Source(), "VLR");
  EXPECT_EQ(vt::GetCabinRate(), 250);
  EXPECT_EQ(Source(), "VLR");
}

TEST_F(CabinBrakeModels, CabinTemperatureIsSubstitutedUntilTheInterfaceOnceGaveEighteen) {
  struct Step { int slot; int inop; int value; const char* source; };
  constexpr Step kSteps[] = {
      {0, 0, 20, "INOP"},     // nothing supplied
      {115, 1, 20, "INOP"},   // the indication failed
      {115, 0, 21, "VLR"},    // 15 C before any warm reading
      {117, 0, 21, "VLR"},
      {118, 0, 18, "A/C"},
      {115, 0, 15, "A/C"},    // after a warm reading the cold one is taken
  };
  for (const Step& s : kSteps) {
    vt::AircraftSignals.CABINTEMP = s.slot;
    vt::AircraftConfig.CabinTemp_INOP = s.inop;
    EXPECT_EQ(vt::GetCabinTemperature(), s.value) << s.slot;
    EXPECT_EQ(Source(), s.source) << s.slot;
  }
  // An interface that reports its temperatures as read gets no substitution.
  vt::ResetCabinBrakeModels();
  vt::CabinTempAsRead = 1;
  vt::AircraftSignals.CABINTEMP = 112;
  EXPECT_EQ(vt::GetCabinTemperature(), 12);
}

// ---- the brake model ----------------------------------------------------------------------------

TEST_F(CabinBrakeModels, StandingStillCoolsByModeThreeTheWindAndTheMaterialOfTheBrakeClass) {
  struct Case { int engineType; int volumeClass; int material; };
  constexpr Case kCases[] = {{1, 3, 3}, {1, 2, 2}, {5, 2, 2}, {5, 1, 1}, {0, 4, 1}, {3, 3, 1}};
  vt::FlightSensors.windSpeed = 6;
  for (const Case& c : kCases) {
    vt::AircraftConfig.SimEngineType = c.engineType;
    vt::AircraftConfig.VOLUMECLASS = c.volumeClass;
    vt::BrakeModel.Left = vt::BrakeModel.Right = 100.0;
    vt::FlightSensors.brakeLeft = 0.0;
    vt::FlightSensors.brakeRight = 0.5;  // pressed
    vt::BrakeTemperatureStep();
    const double cooling = 3 / 17500.0 + 6 / 100.0 + vt::ProfileSettings.BrakeBleedMaterial[c.material - 1];
    EXPECT_NEAR(vt::BrakeModel.Left, 100.0 - cooling, 1e-9) << c.engineType << "/" << c.volumeClass;
    EXPECT_NEAR(vt::BrakeModel.Right, 100.0 - cooling / 15.0, 1e-9) << c.engineType << "/" << c.volumeClass;
  }
}

TEST_F(CabinBrakeModels, BrakesStartAtAmbientAndNeverFallBelowIt) {
  EXPECT_EQ(vt::BrakeModel.Left, vt::kBrakeUnset);
  vt::FlightSensors.onGround = 0;
  vt::AircraftSignals.GEAR = 1;  // up: mode 1, no air term on mode 0 only
  vt::FlightSensors.ambientTemperature = 15;
  vt::BrakeTemperatureStep();
  EXPECT_EQ(vt::BrakeModel.Left, 15.0);
  EXPECT_EQ(vt::BrakeModel.Right, 15.0);
  // Just above ambient: cooled, then raised back to ambient.
  vt::BrakeModel.Left = 15.01;
  vt::BrakeTemperatureStep();
  EXPECT_EQ(vt::BrakeModel.Left, 15.0);
  // In the air with the gear up, class 4 cools without the air term (mode 0), others with it.
  vt::FlightSensors.groundSpeed = 300;
  vt::AircraftConfig.SimEngineType = 0;
  vt::AircraftConfig.VOLUMECLASS = 4;
  vt::BrakeModel.Left = vt::BrakeModel.Right = 200.0;
  vt::BrakeTemperatureStep();
  EXPECT_NEAR(vt::BrakeModel.Left, 200.0 - 0.015, 1e-9);
  vt::AircraftConfig.VOLUMECLASS = 3;
  vt::BrakeModel.Left = 200.0;
  vt::BrakeTemperatureStep();
  EXPECT_NEAR(vt::BrakeModel.Left, 200.0 - (1 / 17500.0 + 3.0 + 0.015), 1e-9);
}

TEST_F(CabinBrakeModels, HeatFollowsTheSpeedRowsAtTheirEdges) {
  SetTotalWeight(500000);  // weight factor 8.0
  vt::FlightSensors.brakeLeft = vt::FlightSensors.brakeRight = 0.12;  // pressed, below the first threshold
  struct Case { double knots; double heat; };
  constexpr Case kCases[] = {{0.5, 0.0},  {1.0, 4.0},   {10.0, 4.0},  {10.5, 8.0},  {20.0, 8.0},
                             {20.5, 8.8}, {40.0, 8.8},  {41.0, 10.0}, {80.0, 10.0}, {81.0, 16.0},
                             {120.0, 16.0}, {121.0, 32.0}, {160.0, 32.0}, {161.0, 64.0}, {200.0, 64.0},
                             {201.0, 80.0}};
  for (const Case& c : kCases) {
    vt::BrakeModel.Left = vt::BrakeModel.Right = 50.0;
    vt::FlightSensors.groundSpeed = c.knots;
    vt::BrakeHeatStep();
    EXPECT_NEAR(vt::BrakeModel.Left, 50.0 + c.heat, 1e-9) << c.knots;
  }
}

TEST_F(CabinBrakeModels, HeatFollowsTheWeightRowsAtTheirEdges) {
  vt::FlightSensors.groundSpeed = 15;  // speed factor 1.0
  vt::FlightSensors.brakeLeft = vt::FlightSensors.brakeRight = 0.12;
  struct Case { int pounds; double factor; };
  constexpr Case kCases[] = {{999, 1.05},    {1000, 1.1},    {9999, 1.1},    {10000, 1.2},   {39999, 1.2},
                             {40000, 1.4},   {89999, 1.4},   {90000, 1.8},   {149999, 1.8},  {150000, 2.0},
                             {249999, 2.0},  {250000, 3.0},  {349999, 3.0},  {350000, 4.0},  {449999, 4.0},
                             {450000, 8.0}};
  for (const Case& c : kCases) {
    SetTotalWeight(c.pounds);
    vt::BrakeModel.Left = vt::BrakeModel.Right = 50.0;
    vt::BrakeHeatStep();
    EXPECT_NEAR(vt::BrakeModel.Left, 50.0 + c.factor, 1e-9) << c.pounds;
  }
}

TEST_F(CabinBrakeModels, PedalThresholdsScrubTheHeatAndSmallStepsAreDropped) {
  vt::FlightSensors.groundSpeed = 50;  // 1.25
  SetTotalWeight(30000);               // 1.2
  const double heat = 1.25 * 1.2;
  struct Case { double pedal; int scrubs; };
  constexpr Case kCases[] = {{0.10, 0}, {0.15, 1}, {0.49, 7}, {0.50, 8}, {0.55, 8}, {0.59, 8}, {0.60, 9}, {1.00, 17}};
  for (const Case& c : kCases) {
    vt::BrakeModel.Left = vt::BrakeModel.Right = 50.0;
    vt::FlightSensors.brakeLeft = vt::FlightSensors.brakeRight = c.pedal;
    vt::BrakeHeatStep();
    EXPECT_NEAR(vt::BrakeModel.Left, 50.0 + heat * std::pow(1.1, c.scrubs), 1e-9) << c.pedal;
  }
  // 5 kt, pedal 0.05, 30000 lb: 0.5 x 1.2 x 0.25 = 0.15, below the threshold: no heating.
  struct Light { int pounds; int volumeClass; double gain; };
  constexpr Light kLight[] = {{30000, 2, 0.0}, {500000, 2, 1.0}, {500000, 4, 0.0}};
  vt::FlightSensors.groundSpeed = 5;
  vt::FlightSensors.brakeLeft = vt::FlightSensors.brakeRight = 0.05;
  for (const Light& l : kLight) {
    SetTotalWeight(l.pounds);
    vt::AircraftConfig.VOLUMECLASS = l.volumeClass;
    vt::BrakeModel.Left = vt::BrakeModel.Right = 50.0;
    vt::BrakeHeatStep();
    EXPECT_NEAR(vt::BrakeModel.Left, 50.0 + l.gain, 1e-9) << l.pounds << "/" << l.volumeClass;
  }
}

TEST_F(CabinBrakeModels, BrakeTemperatureSourcesAndTheFlightsHighest) {
  vt::BrakeModel.Left = 14.4;
  vt::BrakeModel.Right = 14.5;
  vt::FlightSensors.totalAirTemperature = 16;
  EXPECT_EQ(vt::GetBrakeTemperature(), 15);  // the hotter, rounded
  EXPECT_EQ(Source(), SimulatorLabel());      // below the TAT
  vt::FlightSensors.totalAirTemperature = 15;
  EXPECT_EQ(vt::GetBrakeTemperature(), 15);
  EXPECT_EQ(Source(), "ORVO");
  EXPECT_EQ(vt::BrakeModel.Highest, 15);
  // The interface's slot; the highest kept when the value falls again.
  vt::AircraftSignals.BRAKETEMP = 1250;
  EXPECT_EQ(vt::GetBrakeTemperature(), 250);
  EXPECT_EQ(Source(), "A/C");
  vt::AircraftSignals.BRAKETEMP = 1100;
  EXPECT_EQ(vt::GetBrakeTemperature(), 100);
  EXPECT_EQ(vt::BrakeModel.Highest, 250);
}

TEST_F(CabinBrakeModels, TheSlowPassRunsTheBrakeModelOnlyWhereItApplies) {
  struct Case { int option; int helicopter; int undercarriage; int slot; bool runs; };
  constexpr Case kCases[] = {{1, 0, 0, 0, true}, {1, 0, 1, 0, true}, {0, 0, 0, 0, false},
                             {1, 1, 0, 0, false}, {1, 0, 2, 0, false}, {1, 0, 0, 1300, false}};
  for (const Case& c : kCases) {
    vt::BrakeModel = vt::BrakeModelRec{};
    vt::OptionSettings.ENABLE_ORVO_BRAKES = c.option;
    vt::AircraftConfig.ROTOR = c.helicopter;
    vt::AircraftConfig.UndercarriageCode = c.undercarriage;
    vt::AircraftSignals.BRAKETEMP = c.slot;
    vt::SlowCycle();
    EXPECT_EQ(vt::BrakeModel.Left == vt::kBrakeUnset, !c.runs)
        << c.option << c.helicopter << c.undercarriage << c.slot;
  }
  // The flight's highest temperature reaches the flight events, from the model or the interface.
  vt::AircraftConfig.ROTOR = 0;
  vt::AircraftConfig.UndercarriageCode = 0;
  vt::AircraftSignals.BRAKETEMP = 0;
  vt::OptionSettings.ENABLE_ORVO_BRAKES = 1;
  vt::BrakeModel = vt::BrakeModelRec{};
  vt::BrakeModel.Left = 180.4;
  vt::SlowCycle();
  EXPECT_EQ(vt::FlightEventInputs.MaxBrakeTemperature, 180);
  EXPECT_EQ(vt::FlightEventInputs.BrakeTemperatures, 0);
  vt::AircraftSignals.BRAKETEMP = 1300;
  vt::SlowCycle();
  EXPECT_EQ(vt::FlightEventInputs.MaxBrakeTemperature, 300);
  EXPECT_EQ(vt::FlightEventInputs.BrakeTemperatures, 1);
  vt::OptionSettings.ENABLE_ORVO_BRAKES = 0;
}

}  // namespace
