// The stage block's watch beyond the rules of FlightLimitsTest: landing lights, the speed damage
// flags, the airborne checks (G extremes against the load class, comfort, hypoxia, the minimum safe
// distance), the checks on the ground (autothrottle, parking brake, the surface exceptions), the
// in-flight fuel check and what follows the ON block (speed samples, arrival snapshot, overdue).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Cabin/CrewSpeech.h"
#include "Device/MessageQueue.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/Touchdown.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "SimLink/SimAiObjects.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class FlightWatch : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetFlightLimitsState();
    vt::ResetTouchdownState();
    vt::ResetBlockTimesState();
    vt::ResetHeaderValuesState();
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::PendingMessage = vt::PendingMessageRec{};
    vt::OptionSettings.AtpActive = 1;
    vt::FlightStage = vt::MonitorStage = 4;
    vt::EngineRunningTable[1] = 1;
    vt::FlightSensors.onGround = 0;
    vt::FlightSensors.gForce = 10000;
    vt::FlightSensors.bank = 0;
    simhost::SetVar('A', "LIGHT NAV", "bool", 1);
    simhost::SetVar('A', "LIGHT BEACON", "bool", 1);
    simhost::SetVar('A', "AIRSPEED BARBER POLE", "knots", 340);
    vt::AircraftConfig.PRESSURIZED = 1;
    vt::AircraftConfig.VOLUMECLASS = 2;
    // Two airports 20 NM apart: the departure at the aircraft's meridian.
    vt::AirportTable.Count = 2;
    std::strcpy(vt::AirportTable.Icao[0], "KDEP");
    vt::AirportTable.Lat[0] = 47.0;
    vt::AirportTable.Lon[0] = -122.0;
    std::strcpy(vt::AirportTable.Icao[1], "KARR");
    vt::AirportTable.Lat[1] = 47.0 + 20.0 / 60.0;
    vt::AirportTable.Lon[1] = -122.0;
    std::strcpy(vt::CurrentFlight.Dep, "KDEP");
    std::strcpy(vt::CurrentFlight.Dest, "KARR");
    vt::CurrentFlight.FlightNo = 812;
    vt::CurrentFlight.Passengers = 0;
    At(10);
  }
  // The aircraft `nm` NM north of the departure.
  static void At(double nm) {
    vt::FlightSensors.latitude = 47.0 + nm / 60.0;
    vt::FlightSensors.longitude = -122.0;
  }
  static std::string FoCalls() {
    std::string calls;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (vt::SpeechQueue.Entry[i].Role == vt::kRoleFo) calls += std::string(vt::SpeechQueue.Entry[i].Code) + " ";
    return calls;
  }
  static int Starting(const std::string& start) {
    int n = 0;
    for (const std::string& line : ts::LogMessages()) n += line.rfind(start, 0) == 0;
    return n;
  }
  static void Before(int n) {
    for (int i = 0; i < n; ++i) vt::FlightLimitsBeforeOn();
  }
  static void After(int n) {
    for (int i = 0; i < n; ++i) vt::FlightLimitsAfterStages();
  }
  static void AfterOn(int n) {
    for (int i = 0; i < n; ++i) vt::FlightLimitsAfterOn();
  }
};

TEST_F(FlightWatch, LandingLightsOnAboveAndOffBelowTheLandingLightAltitude) {
  vt::AirlineConfig.POLICYLIGHTS_LL = 1;
  vt::AirlineConfig.POLICYLIGHTS_LL_OFF_ABOVE = 1;
  vt::StageTransition.llaf = 10000;
  vt::FlightSensors.landingLights = 1;
  vt::FlightSensors.indicatedAltitude = 10900;  // within 1000 ft above: the lights may stay on
  Before(400);
  EXPECT_EQ(vt::FlightLimits.LightBits, 0);
  vt::FlightSensors.indicatedAltitude = 12000;
  Before(36);
  EXPECT_EQ(FoCalls(), "");
  Before(1);
  EXPECT_EQ(FoCalls(), "LL_CHK ");
  Before(359);
  EXPECT_EQ(vt::FlightLimits.LightBits, 0);
  Before(1);
  EXPECT_EQ(vt::FlightLimits.LightBits, vt::kLightLandingOn);
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Landing lights on @ Lat "));
  EXPECT_EQ(vt::FlightMarks.LightPenalty, 1);

  vt::FlightSensors.landingLights = 0;
  vt::FlightSensors.indicatedAltitude = 9500;  // less than 1000 ft below: no count
  Before(400);
  EXPECT_EQ(vt::FlightLimits.LightBits, vt::kLightLandingOn);
  vt::FlightSensors.indicatedAltitude = 8000;
  Before(397);
  EXPECT_EQ(vt::FlightLimits.LightBits, vt::kLightLandingOn | vt::kLightLandingOff);
  EXPECT_EQ(Starting("PENALTY - Landing lights off @ Lat "), 1);
  EXPECT_EQ(FoCalls(), "LL_CHK LL_CHK ");
  // Without the airline's landing-light rule nothing is watched.
  vt::ResetFlightLimitsState();
  vt::AirlineConfig.POLICYLIGHTS_LL = 0;
  Before(400);
  EXPECT_EQ(vt::FlightLimits.LightBits, 0);
}

TEST_F(FlightWatch, TheSimulatorsSpeedDamageFlags) {
  struct {
    const char* variable;
    int32_t vt::FlightMarksRec::*mark;
    const char* line;
  } cases[] = {
      {"GEAR DAMAGE BY SPEED", &vt::FlightMarksRec::GearDamaged, "PENALTY - Gear damaged @ Lat "},
      {"GEAR SPEED EXCEEDED", &vt::FlightMarksRec::GearOverspeed, "PENALTY - Gear speed exceeded @ Lat "},
      {"FLAP DAMAGE BY SPEED", &vt::FlightMarksRec::FlapDamaged, "PENALTY - Flap damaged by speed @ Lat "},
      {"FLAP SPEED EXCEEDED", &vt::FlightMarksRec::FlapOverspeed, "PENALTY - Flap speed exceeded @ Lat "},
  };
  for (const auto& c : cases) {
    vt::ResetTouchdownState();
    simhost::SetVar('A', c.variable, "bool", 1);
    Before(3);
    EXPECT_EQ(vt::FlightMarks.*c.mark, 1) << c.variable;
    EXPECT_EQ(Starting(c.line), 1) << c.variable;  // once, the flag stops the watch
    simhost::SetVar('A', c.variable, "bool", 0);
  }
  // The gear up, or the checks switched off: nothing.
  vt::ResetTouchdownState();
  simhost::SetVar('A', "GEAR HANDLE POSITION", "bool", 0);
  simhost::SetVar('A', "GEAR DAMAGE BY SPEED", "bool", 1);
  vt::OptionSettings.DISABLE_FLAP = 1;
  simhost::SetVar('A', "FLAP DAMAGE BY SPEED", "bool", 1);
  Before(3);
  EXPECT_EQ(vt::FlightMarks.GearDamaged, 0);
  EXPECT_EQ(vt::FlightMarks.FlapDamaged, 0);
}

TEST_F(FlightWatch, GExtremesPastTheLoadClassLimitsAndTheComfortMarks) {
  vt::FlightSensors.indicatedAirspeed = 300;  // above 80 % of the 340-knot barber pole
  struct {
    int passengers, special, g;
    bool logged;  // "FLTBAD - Maximum G level exceeded"
    int comfort;
  } cases[] = {
      {0, 0, 20000, false, 1},  // cargo: 2.4 G allowed
      {0, 0, 25000, true, 2},
      {0, 2, 22000, true, 1},   // fragile: 2.1 G
      {100, 0, 19500, true, 1}, // passengers: 1.9 G
      {100, 0, 18000, false, 0},
  };
  for (const auto& c : cases) {
    vt::ResetFlightLimitsState();
    vt::ResetTouchdownState();
    vt::StageTransition.gMax = 10000;
    vt::CurrentFlight.Passengers = c.passengers;
    vt::CurrentFlight.SpecialLoad = c.special;
    const int before = Starting("FLTBAD - Maximum G level exceeded: ");
    vt::FlightSensors.gForce = c.g;
    After(2);  // the mark raised past the first reading: one line
    EXPECT_EQ(Starting("FLTBAD - Maximum G level exceeded: ") - before, c.logged ? 1 : 0) << c.g;
    EXPECT_EQ(vt::FlightLimits.ComfortLevel, c.comfort) << c.g;
    EXPECT_EQ(vt::StageTransition.gMax, c.g);
    if (c.logged) {
      EXPECT_EQ(vt::FlightMarks.MaxGMark, c.g + 100);
    }
  }
  EXPECT_TRUE(ts::LogHasStart("GFTs: 0: 0 1: 0 "));
  // Slow flight (below 80 % of the reference speed) logs nothing.
  vt::ResetFlightLimitsState();
  vt::ResetTouchdownState();
  vt::StageTransition.gMax = 10000;
  vt::FlightSensors.indicatedAirspeed = 200;
  const int before = Starting("FLTBAD");
  After(2);
  EXPECT_EQ(Starting("FLTBAD"), before);
  // Low G, at speed: the minimum mark moves down by 100.
  vt::FlightSensors.indicatedAirspeed = 300;
  vt::FlightSensors.gForce = 700;
  After(1);
  EXPECT_TRUE(ts::LogHasStart("FLTBAD - Minimum G level exceeded: 700. Thresh: 1200. J: 2.  @ Lat "));
  EXPECT_EQ(vt::FlightMarks.MinGMark, 600);
}

TEST_F(FlightWatch, BankAndTurbulenceOfTheFlight) {
  for (int bank : {20, -58, 40}) {
    vt::FlightSensors.bank = bank;
    After(1);
  }
  EXPECT_EQ(vt::FlightMarks.MaxBank, 58);
  EXPECT_EQ(vt::FlightLimits.ComfortMarks[1], 1);
  EXPECT_EQ(vt::FlightLimits.ComfortLevel, 1);
  vt::FlightEventInputs.Turbulence = 2;
  After(36);
  vt::FlightEventInputs.Turbulence = 0;
  After(5);
  EXPECT_EQ(vt::FlightEventInputs.TurbulenceMax, 2);
  EXPECT_EQ(vt::FlightEventInputs.TurbulenceDuration, 2);  // seconds
}

TEST_F(FlightWatch, HypoxiaInAnUnpressurisedCabin) {
  vt::AircraftConfig.PRESSURIZED = 0;
  vt::FlightSensors.altitude = 19000;  // 8000 ft above the hypoxia level: 8 minutes for each minute
  After(1080);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 0);
  After(1);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 8);
  EXPECT_EQ(FoCalls(), "");
  After(1081);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 16);
  EXPECT_EQ(FoCalls(), "HYPOXI ");
  After(1081);
  EXPECT_EQ(FoCalls(), "HYPOXI ");  // once
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 24);
  // Descending below 11000 ft starts the minute again.
  vt::FlightSensors.altitude = 10000;
  After(500);
  vt::FlightSensors.altitude = 19000;
  After(1080);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 24);
  After(1);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 32);
  // A pressurised cabin at its cabin altitude counts nothing.
  vt::ResetTouchdownState();
  vt::ResetFlightLimitsState();
  vt::AircraftConfig.PRESSURIZED = 1;
  vt::ModelledCabinAltitude = 8000;
  After(1081);
  EXPECT_EQ(vt::FlightMarks.HypoxiaMinutes, 0);
}

TEST_F(FlightWatch, MinimumSafeDistanceCounts) {
  vt::OptionSettings.ENABLE_MSD = 1;
  simhost::SetVar('A', "SURFACE TYPE", "enum", 4);  // asphalt: 1400 ft, 40 %, divisor 15
  vt::FlightSensors.agl = 400;
  struct {
    int enabled;
    double nm;
    int elevation;
    int count;  // after one update
  } cases[] = {
      {0, 7, 100, 0},   // ENABLE_MSD off
      {1, 4, 100, 0},   // within 5 NM of the departure
      {1, 7, 100, (1400 - 400) * 40 / 100 / 15},
      {1, 7, 550, 0},   // a high airport: 9 NM exempt
      {1, 7, 100, 0},   // and it stays so for the run
      {1, 10, 100, (1400 - 400) * 40 / 100 / 15},  // beyond 9 NM a low airport adds no height
  };
  for (const auto& c : cases) {
    vt::ResetFlightLimitsState();
    vt::OptionSettings.ENABLE_MSD = c.enabled;
    vt::AirportTable.Alt[0] = c.elevation;
    At(c.nm);
    After(1);
    EXPECT_EQ(vt::FlightLimits.MsdCount, c.count) << c.nm << " " << c.elevation;
  }
  // An aircraft of size class 3 counts with the divisor 10.
  vt::ResetFlightLimitsState();
  vt::AircraftConfig.VOLUMECLASS = 3;
  After(1);
  EXPECT_EQ(vt::FlightLimits.MsdCount, (1400 - 400) * 40 / 100 / 10);
  vt::AircraftConfig.VOLUMECLASS = 2;
  // Warning, the low-flying level with passengers, and the violation with the authorities' message.
  vt::ResetFlightLimitsState();
  vt::ResetBlockTimesState();
  vt::CurrentFlight.Passengers = 50;
  vt::OptionSettings.MSD_THRESHOLD = 100;
  vt::OptionSettings.MsdHalfThreshold = 50;
  At(7);
  After(1);  // 26
  EXPECT_EQ(vt::MsdState, 1);
  EXPECT_EQ(vt::MsdBelowFeet, 1000);
  After(1);  // 52
  EXPECT_EQ(FoCalls(), "MSDWRN ");
  EXPECT_TRUE(ts::LogHasStart("MSD warning given - 7 nm from KDEP @ 400 AGL."));
  EXPECT_EQ(vt::FlightMarks.MsdWarning, 1);
  EXPECT_EQ(vt::MsdState, 2);
  After(1);  // 78: past the middle of warning and threshold
  EXPECT_EQ(vt::FlightMarks.MsdWarning, 2);
  EXPECT_EQ(vt::FlightMarks.MsdViolated, 0);
  After(1);  // 104
  EXPECT_EQ(vt::FlightMarks.MsdViolated, 1);
  EXPECT_EQ(vt::MsdState, 3);
  EXPECT_STREQ(vt::PendingMessage.Sender, "AUTHORITIES RPT FLT #812");
  EXPECT_STREQ(vt::PendingMessage.Line1, "VIOLATING MIN-SAFE-DST REGS");
  EXPECT_STREQ(vt::PendingMessage.Line2, "RESUME SAFE DISTANCE NOW");
  EXPECT_TRUE(ts::LogHasStart("PENALTY - Violation of KDEP Minimum Safe Distance Regulations @ Lat "));
  EXPECT_EQ(vt::FlightEventInputs.MsdCount, 104);
}

TEST_F(FlightWatch, OnTheGroundTheAutothrottleAndTheParkingBrake) {
  vt::FlightStage = vt::MonitorStage = 5;
  vt::FlightSensors.onGround = 1;
  vt::FlightSensors.groundSpeed = 30;
  simhost::SetVar('A', "GENERAL ENG THROTTLE LEVER POSITION:1", "percent", 50);
  simhost::SetVar('A', "AUTOPILOT AIRSPEED HOLD", "bool", 1);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  simhost::ClearEvents();
  After(1);
  EXPECT_TRUE(Logged("Auto Disengage of autothrottle begins."));
  EXPECT_TRUE(Logged("Auto Disengage of autothrottle completed."));
  EXPECT_EQ(simhost::CountEvents(66094, ""), 1);
  EXPECT_EQ(vt::FlightMarks.GearDamaged, 0);  // HAZARDBRAKES off
  vt::ProfileSettings.HazardBrakes = 1;
  After(2);
  EXPECT_EQ(vt::FlightMarks.GearDamaged, 1);
  EXPECT_EQ(vt::FlightMarks.BrakeDamaged, 1);
  EXPECT_EQ(FoCalls(), "SYSBRA ");
  EXPECT_EQ(Starting("PENALTY - Gear & brakes damaged due to applying parking brakes while moving @ Lat "), 1);
  // At 20 kt or slower nothing.
  vt::ResetTouchdownState();
  vt::FlightSensors.groundSpeed = 20;
  After(1);
  EXPECT_EQ(vt::FlightMarks.BrakeDamaged, 0);
  vt::ProfileSettings.HazardBrakes = 0;
}

TEST_F(FlightWatch, AnAirportExceptionAllowsLeavingTheHardSurface) {
  vt::FlightStage = vt::MonitorStage = 3;
  vt::FlightSensors.onGround = 1;
  vt::FlightSensors.groundSpeed = 45;
  vt::AirportTable.HardRwy[0] = 8000;
  simhost::SetVar('A', "SURFACE TYPE", "enum", 5);
  vt::AirportExceptionTable.Count = 1;
  std::strcpy(vt::AirportExceptionTable.Entry[0].Icao, "KDEP");
  vt::AirportExceptionTable.Entry[0].Flags = 1;
  After(1);
  EXPECT_EQ(vt::FlightMarks.LeftHardSurface, 0);
  EXPECT_EQ(vt::FlightMarks.Overrun, 0);
  vt::AirportExceptionTable.Entry[0].Flags = 2;  // a tower exception only
  vt::FlightLimits.SurfaceCheckMinute = -99;
  After(1);
  EXPECT_EQ(vt::FlightMarks.Overrun, 1);
  vt::AirportExceptionTable.Count = 0;
}

TEST_F(FlightWatch, FuelThatGrowsInTheAirIsARefuelling) {
  vt::FlightSensors.fuelGallons = 1000;
  After(1);  // the snapshot
  EXPECT_EQ(vt::FlightLimits.FuelSnapshotTaken, 1);
  vt::FlightSensors.fuelGallons = 990;
  After(5);
  EXPECT_EQ(vt::FlightMarks.InFlightRefuel, 0);
  vt::EmergencyDeclared = 1;
  vt::FlightSensors.fuelGallons = 1100;
  After(1);
  EXPECT_EQ(vt::FlightMarks.InFlightRefuel, 0);
  vt::EmergencyDeclared = 0;
  After(1);
  EXPECT_EQ(vt::FlightMarks.InFlightRefuel, 1);
  // A refuelling stop drops the snapshot: the next airborne update takes a new one.
  vt::ClearFuelSnapshot();
  EXPECT_EQ(vt::FlightLimits.FuelSnapshotTaken, 0);
}

TEST_F(FlightWatch, AfterTheOnBlockSamplesTheSnapshotAndTheOverdueReply) {
  simhost::SetVar('A', "AIRSPEED TRUE", "knots", 420);
  simhost::SetVar('A', "AMBIENT WIND VELOCITY", "knots", 40);
  simhost::SetVar('A', "AMBIENT WIND DIRECTION", "degrees", 60);  // 60 degrees off the nose: 20 kt of headwind
  vt::FlightSensors.headingTrue = 0;
  vt::FlightSensors.groundSpeed = 380;
  AfterOn(1080);
  EXPECT_EQ(vt::FlightMarks.Samples, 0);
  AfterOn(1);
  EXPECT_EQ(vt::FlightMarks.Samples, 1);
  EXPECT_EQ(vt::FlightMarks.TasSum, 420);
  EXPECT_EQ(vt::FlightMarks.GsSum, 380);
  EXPECT_EQ(vt::FlightMarks.MaxHead, 20);

  // Overdue: more than 10 minutes past the planned block time, far from the destination.
  vt::CurrentRecord.Rec.ETE = 60;
  vt::MinutesSinceOut = 70;
  vt::PauseWatch.localSeconds = 1000;
  vt::FlightLimits.WeatherDeadline = 0;
  AfterOn(1);
  EXPECT_EQ(vt::FlightMarks.ReportOverdue, 0);
  vt::MinutesSinceOut = 71;
  vt::PauseWatch.localSeconds = 1002;
  AfterOn(1);
  EXPECT_EQ(vt::FlightMarks.ReportOverdue, 1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "YOU ARE OVERDUE AT DESTN");
  EXPECT_STREQ(vt::PendingMessage.Line1, "PLEASE EXPEDITE ARRIVL");

  // Within 6 NM of the destination: the arrival weather snapshot, once.
  At(15);
  simhost::SetVar('A', "AMBIENT WIND VELOCITY", "knots", 14);
  simhost::SetVar('A', "AMBIENT VISIBILITY", "meters", 8000);
  vt::PauseWatch.localSeconds = 2000;
  AfterOn(1);
  const vt::logrec& rec = vt::CurrentRecord.Rec;
  EXPECT_EQ(rec.SnapFlag, 1);
  EXPECT_EQ(rec.SnapWind, 14);
  EXPECT_EQ(rec.SnapVis, 8000);
  EXPECT_EQ(rec.SnapCeil, 9999);
  simhost::SetVar('A', "AMBIENT WIND VELOCITY", "knots", 30);
  vt::PauseWatch.localSeconds = 2100;
  AfterOn(1);
  EXPECT_EQ(rec.SnapWind, 14);
}

TEST_F(FlightWatch, AStandTooSmallNearTheDestinationIsChangedForAnother) {
  vt::AirlineConfig.ASSIGNGATES = 1;
  vt::ProfileSettings.RequireGate = 1;
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  std::strcpy(vt::ParkingSpotTable.Icao, "KARR");
  vt::ParkingSpotTable.Last = 1;
  for (int i = 0; i < 2; ++i) {
    vt::ParkingSpotRec& spot = vt::ParkingSpotTable.Entry[i];
    spot.Number = static_cast<uint16_t>(5 + i);
    spot.NameCode = 10;  // GATE
    spot.Lat = 47.0 + 20.0 / 60.0 + i * 0.001;
    spot.Lon = -122.0;
    spot.Radius = i == 0 ? 5 : 60;  // gate 5 is too small for the aircraft
  }
  vt::CurrentFlight.Gate = 5;
  vt::CurrentFlight.GateIndex = 0;
  std::strcpy(vt::StageTransition.parkingText, "GATE 5");
  vt::AiObjectTable.Complete = 1;  // the AI scan is done: no traffic anywhere
  vt::ZapCountdown = 0;
  // Farther than 30 NM: not looked at yet.
  At(-15);
  After(1);
  EXPECT_EQ(vt::CurrentFlight.Gate, 5);
  At(10);
  After(1);
  EXPECT_EQ(vt::CurrentFlight.Gate, 6);
  EXPECT_EQ(vt::CurrentFlight.GateIndex, 1);
  EXPECT_TRUE(Logged("Reassigned parking GATE 5 to GATE 6 because GATE 5 is too small"));
  EXPECT_STREQ(vt::PendingMessage.Sender, "GATE CHANGE - PROCEED TO");
  EXPECT_STREQ(vt::PendingMessage.Line1, "GATE 6");
  EXPECT_STREQ(vt::StageTransition.parkingText, "GATE 6");
  // With no other stand free the assignment is dropped.
  vt::ParkingSpotTable.Entry[1].Radius = 5;
  vt::CurrentFlight.Gate = 5;
  vt::CurrentFlight.GateIndex = 0;
  vt::ZapCountdown = 0;
  After(1);
  EXPECT_EQ(vt::CurrentFlight.Gate, -1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "NO GATE/RAMP AVAILABLE");
  EXPECT_STREQ(vt::PendingMessage.Line1, "PARK AT PILOT DESCRETION");
  vt::AirlineConfig.ASSIGNGATES = 0;
  vt::ProfileSettings.RequireGate = 0;
  vt::ParkingSpotTable = vt::ParkingSpotTableRec{};
  vt::AiObjectTable.Complete = 0;
}

TEST_F(FlightWatch, OutStartsTheFlightsMarksCleanAndKeepsTheStandsReminders) {
  vt::FlightMarks.Speed250 = 1;
  vt::FlightMarks.GearDamaged = 1;
  vt::FlightLimits.LightBits = vt::kLightLandingOn;
  vt::FlightLimits.MsdCount = 900;
  vt::FlightLimits.NavSaid = 1;
  vt::FlightLimits.NavCount = 40;
  vt::FlightLimits.Speed250Authorised = 1;
  vt::MsdState = 3;
  vt::StageTimes.fuelOut = 21000;
  vt::AircraftConfig.GRASSTAXI = 1;
  vt::AirlineConfig.POLICYPOS = 20;
  vt::CurrentFlight.Passengers = 80;
  vt::StartFlightRecordMarks();
  EXPECT_EQ(vt::FlightMarks.Speed250, 0);
  EXPECT_EQ(vt::FlightMarks.GearDamaged, 0);
  EXPECT_EQ(vt::FlightLimits.LightBits, 0);
  EXPECT_EQ(vt::FlightLimits.MsdCount, 0);
  EXPECT_EQ(vt::MsdState, 0);
  EXPECT_EQ(vt::FlightLimits.NavSaid, 1);  // said at the stand: not said again after OUT
  EXPECT_EQ(vt::FlightLimits.NavCount, 40);
  EXPECT_EQ(vt::FlightLimits.Speed250Authorised, 1);
  EXPECT_EQ(vt::FlightMarks.FuelAtDeparture, 21000);
  EXPECT_EQ(vt::FlightMarks.UnpavedCapable, 1);
  EXPECT_EQ(vt::FlightMarks.PositionReportsRequired, 1);
  EXPECT_EQ(vt::FlightMarks.CabinCrewAboard, 1);  // passengers and an attendant aboard
  EXPECT_EQ(vt::FlightMarks.MinGMark, 10000);
  vt::AircraftConfig.GRASSTAXI = -1;
  vt::AirlineConfig.POLICYPOS = 1;
}

}  // namespace
