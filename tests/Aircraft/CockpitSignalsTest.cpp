// The cockpit getters with and without the aircraft interface's fields, their source labels, the
// averaged G force, the vertical speed limits, the sign synchronisers, the engine states and the
// ground-service readings.
#include <gtest/gtest.h>

#include <string>

#include "Weather/MetarReport.h"
#include "tests/Aircraft/AircraftFixture.h"

namespace {

using actest::AircraftTest;
using actest::Vars;

// One row of the getter table. The INOP switch and the interface field are given as pointers to
// members, so a single test body can serve getters that use different fields.
struct GetterCase {
  // Becomes part of the test's name through the naming function at the end of the table, so it may
  // hold only letters, digits and underscores, and no two rows may share it.
  const char* name;
  int (*getter)();
  int32_t vt::AircraftConfigRec::*inop;
  int32_t vt::AircraftSignalsRec::*field;
  int inopValue;
  int fieldValue;
  const char* variable;  // "" none
  double simValue;
  int want;
  const char* source;
};

// Built on the aircraft fixture, so every row starts from reset state and an empty variable table.
class Getters : public AircraftTest, public ::testing::WithParamInterface<GetterCase> {};

// Checks who wins: an INOP switch of 1 first, then an interface field that is not 0, and the
// simulator's variable last.
TEST_P(Getters, InopThenAircraftThenSimulator) {
  const GetterCase& c = GetParam();
  vt::AircraftConfig.*c.inop = c.inopValue;
  vt::AircraftSignals.*c.field = c.fieldValue;
  // Rows without a variable leave the table alone; a missing A: variable is then not answered by
  // the panel.
  if (c.variable[0]) Vars().numbers[c.variable] = c.simValue;
  EXPECT_EQ(c.getter(), c.want);
  // The getter leaves its source in this global as a side effect, so it has to be checked after
  // the call and before another getter runs.
  EXPECT_STREQ(vt::SignalSource, c.source);
}

using C = vt::AircraftConfigRec;
using S = vt::AircraftSignalsRec;

// For the switch fields 0 means not supplied, 1 off and 2 on; NavOffFromAircraft shows 1 winning
// over a simulator that says on. The autopilot field keeps its state in the lowest bit: 0x8001 is
// on, and 0x8000 is supplied but off. An INOP switch of -1 does not count as inoperative. Galley
// power has no simulator value, so without the interface it answers 1 and is labelled INOP.
INSTANTIATE_TEST_SUITE_P(
    Table, Getters,
    ::testing::Values(
        GetterCase{"NavOffFromAircraft", vt::GetNavLights, &C::NavLight_INOP, &S::LGTNAV, -1, 1, "(A:LIGHT NAV,bool)",
                   1, 0, "A/C"},
        GetterCase{"NavOnFromAircraft", vt::GetNavLights, &C::NavLight_INOP, &S::LGTNAV, 0, 2, "", 0, 1, "A/C"},
        GetterCase{"NavFromSimulator", vt::GetNavLights, &C::NavLight_INOP, &S::LGTNAV, 0, 0, "(A:LIGHT NAV,bool)", 1,
                   1, "FSX"},
        GetterCase{"NavInop", vt::GetNavLights, &C::NavLight_INOP, &S::LGTNAV, 1, 1, "", 0, 1, "INOP"},
        GetterCase{"BrakeSetFromAircraft", vt::GetParkingBrake, &C::ParkingBrake_INOP, &S::PBRAKE, 0, 2, "", 0, 1,
                   "A/C"},
        GetterCase{"BrakeReleasedFromAircraft", vt::GetParkingBrake, &C::ParkingBrake_INOP, &S::PBRAKE, 0, 1, "", 0, 0,
                   "A/C"},
        GetterCase{"BrakeFromSimulator", vt::GetParkingBrake, &C::ParkingBrake_INOP, &S::PBRAKE, 0, 0,
                   "(A:BRAKE PARKING POSITION,bool)", 1, 1, "FSX"},
        GetterCase{"AutopilotBit", vt::GetAutopilot, &C::Autopilot_INOP, &S::AUTOPILOT, 0, 0x8001, "", 0, 1, "A/C"},
        GetterCase{"AutopilotOffBit", vt::GetAutopilot, &C::Autopilot_INOP, &S::AUTOPILOT, 0, 0x8000,
                   "(A:AUTOPILOT MASTER,bool)", 1, 0, "A/C"},
        GetterCase{"AutopilotFromSimulator", vt::GetAutopilot, &C::Autopilot_INOP, &S::AUTOPILOT, 0, 0,
                   "(A:AUTOPILOT MASTER,bool)", 1, 1, "FSX"},
        GetterCase{"GalleyNoSimulatorValue", vt::GetGalleyPower, &C::GalleyPower_INOP, &S::GALLEY, 0, 0, "", 0, 1,
                   "INOP"},
        GetterCase{"GalleyFromAircraft", vt::GetGalleyPower, &C::GalleyPower_INOP, &S::GALLEY, 0, 1, "", 0, 0, "A/C"},
        GetterCase{"HeatInop", vt::GetWindowHeat, &C::WindowHeat_INOP, &S::HEAT, 1, 1, "", 0, 1, "INOP"},
        GetterCase{"LandingFromTaxiLight", vt::GetLandingLights, &C::LandingLight_INOP, &S::LGTLL, 0, 0,
                   "(A:LIGHT TAXI,bool)", 1, 1, "FSX"},
        GetterCase{"IgnitionWithoutOption", vt::GetIgnition, &C::Ignition_INOP, &S::IGNITION, 0, 0,
                   "(A:TURB ENG IGNITION SWITCH:1,bool)", 0, 1, "INOP"}),
    [](const ::testing::TestParamInfo<GetterCase>& info) { return std::string(info.param.name); });

TEST_F(AircraftTest, SourceLabelsAndSimulatorOnlyPaths) {
  struct Case {
    int generation;
    int p3d;
    int supports;
    const char* label;
  };
  // A P3D version decides first. In generation 9 the label depends on the profile's Supports
  // value: 10 gives "FSX", 1 gives "FS9".
  for (const Case c : {Case{10, 3, 0, "P3D"}, Case{10, 0, 0, "FSX"}, Case{9, 0, 10, "FSX"}, Case{9, 0, 1, "FS9"}}) {
    vt::SimulatorKind.Generation = c.generation;
    vt::SimulatorKind.P3dVersion = c.p3d;
    vt::ProfileSettings.Supports = c.supports;
    vt::MarkSignalSource(0);
    EXPECT_STREQ(vt::SignalSource, c.label);
    vt::MarkSignalSource(1);
    EXPECT_STREQ(vt::SignalSource, "A/C");
  }
  // No smoking on FS9 is the product's own switch; the INOP default is the argument.
  vt::SimulatorKind.Generation = 9;
  vt::CabinSignSwitches.Smoking = 1;
  EXPECT_EQ(vt::GetNoSmoking(0), 1);
  EXPECT_STREQ(vt::SignalSource, "VLR");
  // The switch is still 1 from above, so the 0 can only be the argument handed in.
  vt::AircraftConfig.NoSmoking_INOP = 1;
  EXPECT_EQ(vt::GetNoSmoking(0), 0);
  EXPECT_STREQ(vt::SignalSource, "INOP");
  // Ignition of a jet on the SimConnect simulators with the option set.
  vt::SimulatorKind.Generation = 10;
  // The counterpart of the IgnitionWithoutOption row, where the same variable reading gives 1 and
  // INOP.
  vt::OptionSettings.ENABLE_DEFAULT_IGNITION = 1;
  vt::scpy(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  // Off is the telling value: without a real reading the getter would answer 1.
  Vars().numbers["(A:TURB ENG IGNITION SWITCH:1,bool)"] = 0;
  EXPECT_EQ(vt::GetIgnition(), 0);
  EXPECT_STREQ(vt::SignalSource, "FSX");
}

TEST_F(AircraftTest, GearAndFlapsAndPitch) {
  // A fixed gear counts as down, and no position is read for it.
  vt::AircraftConfig.RETRACTGEAR = 0;
  EXPECT_EQ(vt::GetGearPosition(), 1);
  EXPECT_STREQ(vt::SignalSource, "INOP");
  vt::AircraftConfig.RETRACTGEAR = 1;
  Vars().numbers["(A:GEAR RIGHT POSITION,percent over 100)"] = 0.95;
  Vars().numbers["(A:GEAR LEFT POSITION,percent over 100)"] = 0.92;
  EXPECT_EQ(vt::GetGearPosition(), 0);  // both must exceed 0.92
  Vars().numbers["(A:GEAR LEFT POSITION,percent over 100)"] = 0.93;
  EXPECT_EQ(vt::GetGearPosition(), 1);
  vt::AircraftSignals.GEAR = 1;
  // Looks at which interface fields are filled and logs those it will watch from now on.
  vt::WatchInterfaceSignals();
  EXPECT_TRUE(Logged("Watching ORVO Gears")) << Log();
  // Both simulator positions still say down, so the 0 comes from the interface: 1 is up, and 3 in
  // the next step is down.
  EXPECT_EQ(vt::GetGearPosition(), 0);
  vt::AircraftSignals.GEAR = 3;
  EXPECT_EQ(vt::GetGearPosition(), 1);

  int left = -1, right = -1;
  Vars().numbers["(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)"] = 15;
  Vars().numbers["(A:TRAILING EDGE FLAPS RIGHT ANGLE,percent)"] = 16;
  vt::GetFlapAngles(&left, &right);
  EXPECT_EQ(left, 15);
  EXPECT_EQ(right, 16);
  // Flap fields are offset by 100, so 105 means 5. One filled side is enough to use the interface
  // for both: the left field is still 0 and comes out as 0 - 100 = -100.
  vt::AircraftSignals.FLAP_R = 105;
  vt::GetFlapAngles(&left, &right);
  EXPECT_EQ(left, -100);
  EXPECT_EQ(right, 5);
  EXPECT_STREQ(vt::SignalSource, "A/C");

  Vars().numbers["(A:PLANE PITCH DEGREES,degrees)"] = 355.0;
  EXPECT_DOUBLE_EQ(vt::GetPitch(), 5.0);
  Vars().numbers["(A:PLANE PITCH DEGREES,degrees)"] = -4.5;
  EXPECT_DOUBLE_EQ(vt::GetPitch(), -4.5);
}

TEST_F(AircraftTest, VerticalSpeedFromInterfaceAndLimits) {
  // Two different stand-by values, so that each result below shows which of them was used.
  vt::PreviousVerticalSpeed = -700;
  vt::MonitorVerticalSpeed = 1234;
  Vars().numbers["(A:VERTICAL SPEED,feet per minute)"] = 12000;
  EXPECT_EQ(vt::GetVerticalSpeed(), -700);  // out of range: the monitor's previous value
  Vars().numbers["(A:VERTICAL SPEED,feet per minute)"] = -2500;
  EXPECT_EQ(vt::GetVerticalSpeed(), -2500);
  vt::AircraftSignals.VSPEED = 10500;
  EXPECT_EQ(vt::GetVerticalSpeed(), -2500);  // supplied, but not watched
  vt::WatchInterfaceSignals();
  EXPECT_TRUE(Logged("Watching ORVO VSpeed")) << Log();
  // The interface's vertical speed is offset by 10000: 10500 means 500 feet per minute.
  EXPECT_EQ(vt::GetVerticalSpeed(), 500);
  EXPECT_STREQ(vt::SignalSource, "A/C");
  vt::AircraftSignals.VSPEED = 999999;
  // This particular value yields the monitor's current speed instead of the previous one.
  EXPECT_EQ(vt::GetVerticalSpeed(), 1234);
  vt::AircraftSignals.VSPEED = 25000;
  // 25000 - 10000 = 15000 is beyond the limit, so the previous value is used, just as for the
  // simulator's 12000.
  EXPECT_EQ(vt::GetVerticalSpeed(), -700);
}

TEST_F(AircraftTest, GForceAveragesEighteenSamples) {
  vt::ALP = 1;
  vt::OnGround = 0;
  Vars().numbers["(A:G FORCE,Gforce)"] = 1.2;
  // Until the first batch of 18 is complete there is no average to give, and the answer is 0.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(vt::GetGForce(), 0) << i;
  // The eighteenth sample completes the batch. Results are in ten-thousandths of a G, so 1.2 G is
  // 12000.
  EXPECT_EQ(vt::GetGForce(), 12000);
  Vars().numbers["(A:G FORCE,Gforce)"] = 1.0;
  for (int i = 0; i < 17; ++i) EXPECT_EQ(vt::GetGForce(), 12000);  // the last average until the next batch
  // Exactly 1 G: the new batch holds only its own 18 samples, with nothing left over from the 1.2
  // G batch.
  EXPECT_EQ(vt::GetGForce(), 10000);

  // Gates: 1 G at once.
  vt::ALP = 0;
  EXPECT_EQ(vt::GetGForce(), 10000);
  vt::ALP = 3;
  // In this phase sampling also needs the landing to be armed.
  vt::LandingArmed = 0;
  EXPECT_EQ(vt::GetGForce(), 10000);
  vt::ALP = 1;
  vt::OptionSettings.DISABLE_GFORCE = 1;
  EXPECT_EQ(vt::GetGForce(), 10000);
  vt::OptionSettings.DISABLE_GFORCE = 0;

  // A touchdown sample gives the mean of the whole ring at once, at least 1.02 G.
  vt::ResetCockpitSignalsState();
  vt::ALP = 3;
  vt::LandingArmed = 1;
  vt::AirPhase = 3;
  vt::OnGround = 0;
  Vars().numbers["(A:G FORCE,Gforce)"] = 1.5;
  // Five samples of 15000 go into the emptied ring; the other slots stay 0.
  for (int i = 0; i < 5; ++i) vt::GetGForce();
  vt::OnGround = 1;
  vt::HeightAboveGround = 0;
  Vars().numbers["(A:G FORCE,Gforce)"] = 0.9;
  // The 0.9 G sample is raised to 1.02 G, or 10200. The sum is divided by all 18 slots, including
  // the 12 empty ones: 85200 / 18 = 4733 in whole numbers.
  EXPECT_EQ(vt::GetGForce(), (5 * 15000 + 10200) / 18);

  // The interface's G force once watched.
  vt::ResetCockpitSignalsState();
  vt::ALP = 1;
  // Already in ten-thousandths, unlike the simulator's variable. That variable still says 0.9 G,
  // so a result of 13000 proves the source.
  vt::AircraftSignals.GFORCE = 13000;
  vt::WatchInterfaceSignals();
  // The interface's value goes through the same averaging, so a full batch is needed before the
  // check.
  for (int i = 0; i < 18; ++i) vt::GetGForce();
  EXPECT_EQ(vt::GetGForce(), 13000);
}

TEST_F(AircraftTest, CabinSignsFollowTheAddOnAndWriteBack) {
  const char* smoke = "(L:ADDON_NOSMOKE,number)";
  const char* belts = "(L:ADDON_BELTS,number)";
  Vars().numbers[smoke] = 0;
  Vars().numbers[belts] = 50;
  vt::AircraftSignals.LGTNAV = 2;  // left by detection: zeroed once before the first reader call
  vt::StartSignSync();
  EXPECT_EQ(vt::AircraftSignals.LGTNAV, 0);
  vt::AircraftSignals.LGTNAV = 2;  // a reader's own value, set before it synchronises its signs
  // The arguments are the add-on's off and on values, then the two variables. The first call only
  // takes over the add-on's positions: 0 becomes field value 1, 50 becomes 2.
  vt::SyncCabinSigns(0, 50, smoke, belts);
  EXPECT_EQ(vt::SignsInitialised, 1);
  EXPECT_EQ(vt::AircraftSignals.LGTNAV, 2);
  vt::StartSignSync();  // once only
  EXPECT_EQ(vt::AircraftSignals.LGTNAV, 2);
  EXPECT_EQ(vt::AircraftSignals.SMOKE, 1);
  EXPECT_EQ(vt::AircraftSignals.BELTS, 2);
  EXPECT_TRUE(Vars().writes.empty());

  // The product switches the no-smoking sign on while the add-on's switch is off.
  vt::AircraftSignals.SMOKE = 2;
  vt::SyncCabinSigns(0, 50, smoke, belts);
  ASSERT_EQ(Vars().writes.size(), 1u);
  // The panel table records a write under the code used to read the variable, so it can be
  // compared with the name directly.
  EXPECT_EQ(Vars().writes[0].first, smoke);
  EXPECT_EQ(Vars().writes[0].second, 50);
  EXPECT_EQ(vt::AircraftSignals.SMOKE, 2);
  vt::SyncCabinSigns(0, 50, smoke, belts);
  // The write also changed the stored variable to 50, so the switch and the field now agree.
  EXPECT_EQ(Vars().writes.size(), 1u);  // nothing more to write
  // Then the field follows the add-on's switch again.
  Vars().numbers[smoke] = 0;
  vt::SyncCabinSigns(0, 50, smoke, belts);
  // Field and switch agreed after the last call, so the change is the add-on's: the field gives
  // way and nothing is written back.
  EXPECT_EQ(vt::AircraftSignals.SMOKE, 1);
  EXPECT_EQ(Vars().writes.size(), 1u);
}

TEST_F(AircraftTest, SingleSignSynchroniserWaitsForInitialisation) {
  const char* belts = "(L:ADDON_BELTS,number)";
  Vars().numbers[belts] = 2;  // a second off position
  // The last argument is a further position that also means off, for switches with three
  // positions.
  vt::SyncBeltsSign(0, 1, belts, 2);
  EXPECT_EQ(vt::AircraftSignals.BELTS, 1);
  // The single-sign version uses this flag but does not set it; SyncCabinSigns does.
  EXPECT_EQ(vt::SignsInitialised, 0);
  vt::AircraftSignals.BELTS = 2;  // switched by the product before any reader initialised the signs
  vt::SyncBeltsSign(0, 1, belts, 2);
  EXPECT_TRUE(Vars().writes.empty());
  EXPECT_EQ(vt::AircraftSignals.BELTS, 1);  // the add-on's position taken again
  vt::SignsInitialised = 1;
  vt::AircraftSignals.BELTS = 2;
  vt::SyncBeltsSign(0, 1, belts, 2);
  ASSERT_EQ(Vars().writes.size(), 1u);
  // The same difference between field and switch as before, but with the flag set it is now
  // written out, using the on value 1.
  EXPECT_EQ(Vars().writes[0].second, 1);
}

TEST_F(AircraftTest, EnginesFromInterfaceOrSimulator) {
  // The upper four bits have one bit per reported engine and the lower four one per running
  // engine, so 0x32 has engines 1 and 2 reported and only bit 1, engine 2, running.
  vt::AircraftSignals.ENGINES = 0x30 | 0x2;  // two reported, engine 2 running
  vt::WatchInterfaceSignals();
  EXPECT_TRUE(Logged("Watching 2 ORVO Engines")) << Log();
  EXPECT_EQ(vt::GetEngineCount(), 2);
  EXPECT_EQ(vt::ReadEngines(), 1);
  // The table is indexed by engine number, starting at 1.
  EXPECT_EQ(vt::EngineRunningTable[1], 0);
  EXPECT_EQ(vt::EngineRunningTable[2], 1);
  EXPECT_EQ(vt::CountRunningEngines(), 1);
  EXPECT_EQ(vt::AnyEngineRunning(), 1);
  EXPECT_EQ(vt::AllEnginesRunning(), 0);

  // Ends the watching of the interface's engines, so the rest of the test reads the simulator.
  vt::ResetCockpitSignalsState();
  vt::scpy(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Turboprop");
  Vars().numbers["(A:NUMBER OF ENGINES,number)"] = 2;
  Vars().numbers["(A:GENERAL ENG COMBUSTION:1,bool)"] = 0;
  Vars().numbers["(A:GENERAL ENG RPM:1,Rpm)"] = 450;  // above the turboprop's 400
  Vars().numbers["(A:ENG FUEL FLOW PPH:1,pounds per hour)"] = 0;
  Vars().numbers["(A:GENERAL ENG COMBUSTION:2,bool)"] = 0;
  Vars().numbers["(A:GENERAL ENG RPM:2,Rpm)"] = 350;
  Vars().numbers["(A:ENG FUEL FLOW PPH:2,pounds per hour)"] = 15;
  Vars().numbers["(A:TURB ENG2 FUEL FLOW PPH,pounds per hour)"] = 19;
  Vars().numbers["(A:Eng2 N1 RPM,percent)"] = 60;
  EXPECT_EQ(vt::ReadEngines(), 0);
  // Engine speed alone is enough here: combustion and fuel flow are both 0 for this engine.
  EXPECT_EQ(vt::EngineRunningTable[1], 1);
  // 350 rpm is too slow, a flow of 19 is too small, and the N1 of 60 does not count for a
  // turboprop.
  EXPECT_EQ(vt::EngineRunningTable[2], 0);
  EXPECT_EQ(vt::CountRunningEngines(), 0);  // combustion only
  Vars().numbers["(A:TURB ENG2 FUEL FLOW PPH,pounds per hour)"] = 21;
  // Reads the engines afresh, as the raised flow of 21 counts without a ReadEngines call in
  // between.
  EXPECT_EQ(vt::AllEnginesRunning(), 1);
  vt::KeepEngineCount(4);
  // The kept count replaces the simulator's variable, which still says 2.
  EXPECT_EQ(vt::GetEngineCount(), 4);
}

TEST_F(AircraftTest, WeightsAndStations) {
  Vars().numbers["(A:PAYLOAD STATION COUNT,number)"] = 2;
  Vars().numbers["(A:PAYLOAD STATION WEIGHT:1,pounds)"] = 170.9;
  Vars().numbers["(A:PAYLOAD STATION WEIGHT:2,pounds)"] = 400.5;
  Vars().strings["(A:PAYLOAD STATION NAME:2,string)"] = "Aft cargo";
  Vars().numbers["(A:TOTAL WEIGHT,pounds)"] = 120000.7;
  // Fractions are cut off, not rounded. The call also fills the payload station table checked
  // next.
  EXPECT_EQ(vt::GetTotalWeight(), 120000);
  EXPECT_EQ(vt::PayloadStationTable.Count, 2);
  // Each station is cut to whole pounds before adding: 170 + 400 = 570, whereas the sum of 571.4
  // would give 571.
  EXPECT_EQ(vt::PayloadStationTable.Total, 570);
  char name[32];
  vt::GetPayloadStationName(2, name, sizeof name);
  EXPECT_STREQ(name, "Aft cargo");
  EXPECT_DOUBLE_EQ(vt::GetPayloadStationWeight(1), 170.9);

  vt::AircraftConfig.EMPTYWEIGHT = 91300;
  vt::LoadedFuelWeight = 12000;
  vt::MonitorStage = 4;
  // What the known parts do not explain: 120000 - 91300 - 570 - 12000 = 16130.
  EXPECT_EQ(vt::GetUnreportedWeight(), 120000 - 91300 - 570 - 12000);
  vt::LoadedFuelWeight = 40000;
  // With 40000 of fuel the difference would be -11870; a negative remainder is reported as 0.
  EXPECT_EQ(vt::GetUnreportedWeight(), 0);
  vt::MonitorStage = 3;
  vt::MonitorTaxiing = 1;
  vt::UnreportedWeightMilli = 2500000;
  // While taxiing in this stage the stored figure is used, in thousandths of a pound: 2500000 /
  // 1000 = 2500.
  EXPECT_EQ(vt::GetUnreportedWeight(), 2500);
}

TEST_F(AircraftTest, IcingClassFromTemperatureAndPrecipitation) {
  struct Case {
    double temperature;
    double precip;
    int want;
  };
  vt::SimStateReceived = 1;
  // In these rows temperatures from 7 up give a negative class that falls as it gets warmer,
  // whatever the precipitation. At 6 and below the class is positive.
  for (const Case c : {Case{21, 4, -4}, Case{16, 4, -3}, Case{11, 4, -2}, Case{7, 4, -1}, Case{6, 2, 1},
                       Case{0, 4, 3}, Case{-5, 8, 3}}) {
    Vars().numbers["(A:AMBIENT TEMPERATURE,celsius)"] = c.temperature;
    // The temperature is read through the panel, but precipitation comes from the state record, so
    // the two have to be set in different places.
    vt::SimStateRecord.AmbientPrecipState = c.precip;
    EXPECT_EQ(vt::AmbientIcingClass(), c.want) << c.temperature << "/" << c.precip;
  }
  vt::DeicingHoldoverTime = 10;
  // The last row's -5 degrees and precipitation are still set and gave 3; a running holdover time
  // overrides them.
  EXPECT_EQ(vt::AmbientIcingClass(), 0);
}

TEST_F(AircraftTest, SteadyHeadingAfterFiveReadings) {
  // An old result, put there to show that a heading far from the reference clears it to -1.
  vt::SteadyHeadingTable[2] = 77;
  Vars().numbers["(A:PLANE HEADING DEGREES GYRO,degrees)"] = 90;
  vt::GetGyroHeading(2);  // far from the reference 0
  EXPECT_EQ(vt::SteadyHeadingTable[2], -1);
  // The first reading at 90 only became the new reference, so these make four steady readings, one
  // short.
  for (int i = 0; i < 4; ++i) vt::GetGyroHeading(2);
  EXPECT_EQ(vt::SteadyHeadingTable[2], -1);
  Vars().numbers["(A:PLANE HEADING DEGREES GYRO,degrees)"] = 95;
  vt::GetGyroHeading(2);
  // A change of 5 degrees still counts as steady, and the result is the latest reading, not the
  // reference 90.
  EXPECT_EQ(vt::SteadyHeadingTable[2], 95);
  vt::GetGyroHeading(99);  // a slot outside the table is ignored
}

TEST_F(AircraftTest, GsxCountsAndPushbackHold) {
  auto boarding = [](int n) { Vars().numbers["(L:FSDT_GSX_NUMPASSENGERS_BOARDING,enum)"] = n; };
  boarding(20);
  EXPECT_EQ(vt::GSP(1), 20);
  boarding(35);
  EXPECT_EQ(vt::GSP(1), 35);
  boarding(5);  // a new group
  // A falling count starts a new group: the 35 already counted are kept and 5 is added.
  EXPECT_EQ(vt::GSP(1), 40);
  EXPECT_TRUE(Logged("GSP() Was: 35, is: 5, total: 35.")) << Log();
  boarding(95);
  // The total was cleared this time, so the answer is the plain 95 and not 35 + 95 = 130.
  EXPECT_EQ(vt::GSP(1), 95);
  EXPECT_TRUE(Logged("GSP() Was: 5, is: 95, total cleared.")) << Log();
  EXPECT_EQ(vt::GsxPassengers.History[1], 5);

  Vars().numbers["(L:FSDT_GSX_DEBOARDING_CARGO_PERCENT,enum)"] = 40;
  Vars().numbers["(L:FSDT_GSX_BOARDING_CARGO_PERCENT,enum)"] = 60;
  // 0x100 has a low byte of 0 and so asks for deboarding; 1 asks for boarding.
  EXPECT_EQ(vt::GsxCargoPercent(0x100), 40);  // only the low byte counts
  EXPECT_EQ(vt::GsxCargoPercent(1), 60);

  const char* hold = "(L:COSASBOOL,number)";
  vt::OnGround = 1;
  vt::GroundSpeed = 0.2;
  vt::MonitorStage = 1;
  vt::UpdatePushbackHold();
  ASSERT_EQ(Vars().writes.size(), 1u);
  // Standing still on the ground in this stage sets the hold.
  EXPECT_EQ(Vars().writes[0].second, 1);
  vt::GroundSpeed = 3;
  vt::UpdatePushbackHold();
  ASSERT_EQ(Vars().writes.size(), 2u);
  // Moving at 3 releases it again.
  EXPECT_EQ(Vars().writes[1].second, 0);
  vt::GroundSpeed = 0.2;
  vt::AircraftSignals.GsxDeparture = 5;  // GSX pushes back: no hold
  vt::UpdatePushbackHold();
  EXPECT_EQ(Vars().writes.size(), 2u);
  // The speed would call for the hold again, so the unchanged 0 shows that GSX's departure state
  // prevented it.
  EXPECT_EQ(Vars().numbers[hold], 0);
}

TEST_F(AircraftTest, GpsPlanFlags) {
  Vars().numbers["(A:GPS IS ACTIVE FLIGHT PLAN, bool)"] = 1;
  // Set beforehand so that the test can see the call clear it.
  vt::GpsPlanFlags.Approach = 1;
  vt::FlightStage = 5;
  vt::GpsFlightPlanActive();
  EXPECT_EQ(vt::GpsPlanFlags.Plan, 1);
  EXPECT_EQ(vt::GpsPlanFlags.Guidance, 1);
  EXPECT_EQ(vt::GpsPlanFlags.Approach, 0);
  vt::FlightStage = 7;
  vt::GpsFlightPlanActive();
  // Guidance depends on the flight stage as well: the plan is still active, but stage 7 ends it.
  EXPECT_EQ(vt::GpsPlanFlags.Guidance, 0);
  Vars().numbers["(A:GPS IS ACTIVE FLIGHT PLAN, bool)"] = 0;
  vt::GpsFlightPlanActive();
  EXPECT_EQ(vt::GpsPlanFlags.Plan, 0);
}

}  // namespace
