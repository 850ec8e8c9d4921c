// AI traffic end to end: objects of the stand-in served through SimConnect and through FSUIPC's AI
// table, frozen and released by the monitor; collisions detected once per countdown and answered.
#include <gtest/gtest.h>

#include <cstring>

#include "Foundation/Profile.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/Session.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

constexpr double kLat = 47.4490;  // the default aircraft at Seattle-Tacoma
constexpr double kLon = -122.3093;
constexpr double kDegreesPerMetre = 1.0 / 111195.0;

simhost::AiObjectSpec Object(const char* category, const char* atcId, double metresNorth, double heading) {
  simhost::AiObjectSpec s;
  std::snprintf(s.Category, sizeof s.Category, "%s", category);
  std::snprintf(s.AtcId, sizeof s.AtcId, "%s", atcId);
  std::snprintf(s.AtcModel, sizeof s.AtcModel, "A320");
  std::snprintf(s.TrafficState, sizeof s.TrafficState, "taxi");
  s.Latitude = kLat + metresNorth * kDegreesPerMetre;
  s.Longitude = kLon;
  s.Altitude = 433;
  s.Heading = heading;
  s.GroundSpeed = 8;
  return s;
}

class AiTraffic : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::OptionSettings.PROTECTION_ANGLE = 30;
    vt::OptionSettings.PROTECTION_ZONE = 100;
    FlyingAt(3);
    vt::UnitPowered = 1;
  }
  static int Frozen(uint32_t id) { return simhost::FindAiObject(id)->Frozen[0]; }
  // The SimConnect link, keeping the simulator root and the settings the connection loads afresh.
  void Link() {
    const std::string root = vt::SimRoot;
    const vt::ProfileSettingsRec profile = vt::ProfileSettings;
    const vt::OptionSettingsRec options = vt::OptionSettings;
    Connect();
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    vt::ProfileSettings = profile;
    vt::OptionSettings = options;
  }
};

TEST_F(AiTraffic, TheFreezeDecision) {
  vt::AircraftConfig.VOLUMECLASS = 3;
  struct {
    double metres, heading, userKnots;
    int freeze;
  } cases[] = {
      {40, 185, 0, 1},   // 40 m ahead, 5 degrees off pointing at the user
      {120, 180, 0, 0},  // outside the zone
      {40, 90, 0, 0},    // turned away, the user standing
      {40, 90, 3, 1},    // crossing a moving size-class-3 aircraft within 44 m
      {50, 90, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::FreezeDecision(kLat + c.metres * kDegreesPerMetre, kLon, c.heading, kLat, kLon, c.userKnots), c.freeze)
        << c.metres << " m " << c.heading;
}

TEST_F(AiTraffic, AnAircraftFacingTheUserIsFrozenAndReleasedWhenItTurnsAway) {
  const uint32_t facing = simhost::AddAiObject(Object("Airplane", "N1AI", 40, 185));
  const uint32_t avatar = simhost::AddAiObject(Object("Avatar", "", 20, 180));
  const uint32_t viewer = simhost::AddAiObject(Object("Viewer", "", 20, 180));
  simhost::AiObjectSpec parked = Object("GroundVehicle", "", 20, 180);
  parked.GroundSpeed = 0;
  const uint32_t vehicle = simhost::AddAiObject(parked);
  Link();
  Update(40);
  EXPECT_EQ(Frozen(facing), 1);
  EXPECT_EQ(vt::ActiveFrozenCount, 1);
  EXPECT_EQ(vt::FindFrozenTraffic(facing), 0);
  for (uint32_t never : {avatar, viewer, vehicle}) EXPECT_EQ(Frozen(never), 0) << never;
  simhost::AiObjectAt(0)->Spec.Heading = 0;  // it turns away
  Update(40);
  EXPECT_EQ(Frozen(facing), 0);
  EXPECT_EQ(vt::ActiveFrozenCount, 0);
  EXPECT_EQ(vt::FindFrozenTraffic(facing), -1);
  EXPECT_GE(Logged(" : Thawing #"), 1);
  // Outside the flight stages 3 to 5 nothing is held.
  simhost::AiObjectAt(0)->Spec.Heading = 185;
  FlyingAt(2);
  Update(40);
  EXPECT_EQ(Frozen(facing), 0);
}

TEST_F(AiTraffic, AMovingObjectIsThawedOnceOutsideTheZone) {
  simhost::AiObjectSpec s = Object("Airplane", "N2AI", 40, 185);
  s.Moves = 1;
  const uint32_t id = simhost::AddAiObject(s);
  Link();
  Update(40);
  ASSERT_EQ(Frozen(id), 1);
  const double lat = simhost::FindAiObject(id)->Spec.Latitude;
  Update(40);
  EXPECT_DOUBLE_EQ(simhost::FindAiObject(id)->Spec.Latitude, lat);  // frozen: it does not move
  simhost::AiObjectAt(0)->Spec.Latitude = kLat + 150 * kDegreesPerMetre;
  Update(40);
  EXPECT_EQ(Frozen(id), 0);
  Update(40);
  EXPECT_LT(simhost::FindAiObject(id)->Spec.Latitude, kLat + 149 * kDegreesPerMetre);  // released: on its way
}

TEST_F(AiTraffic, ATaxiingCollisionIsDetectedOncePerCountdownAndAsksForAnInspection) {
  vt::ProfileSettings.SimconnectCollisionDetect = 1;
  vt::OptionSettings.COLLISIONS_NEED_INSPECTION = 2;
  vt::OptionSettings.ENFORCE_INSPECTIONS = 1;
  vt::OptionSettings.DISABLE_PROTECT = 1;
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 5);
  simhost::AiObjectSpec s = Object("Airplane", "N3AI", 10, 0);
  s.Radius = 20;  // 15 m on the ground: more than the 10 m between
  simhost::AddAiObject(s);
  Link();
  Update(40);
  EXPECT_GT(vt::CollisionCounter, 0);
  EXPECT_EQ(Plays("bang_loud.wav"), 1);
  EXPECT_EQ(vt::CollisionState, 1);
  EXPECT_EQ(vt::FailurePlan.InspectionLevel, 3);  // noted, no damage
  EXPECT_EQ(vt::InspectionRequired(), 1);
  Update(90);
  EXPECT_EQ(Logged("COLLISION DETECTED (F) with N3AI/A320/Airplane"), 1);
  EXPECT_EQ(Plays("bang_loud.wav"), 1);
  // The page headers count the countdown down to 0; then the next collision is seen.
  vt::CollisionCounter = 1;
  vt::CollisionCounter--;
  Update(40);
  EXPECT_EQ(vt::CollisionCounter > 0, true);
  EXPECT_EQ(Plays("bang_loud.wav"), 2);
}

TEST_F(AiTraffic, TheFsuipcPathFreezesThroughTheStopFlagOfEachSimulator) {
  for (int fs9 : {1, 0}) {
    simhost::ResetSimConnectServer();
    simhost::ClearFsuipcWrites();
    vt::ResetAiTrafficState();
    simhost::UseFs9World(fs9);
    OpenFsuipc(fs9);
    const uint32_t id = simhost::AddAiObject(Object("Airplane", "N4AI", 40, 185));
    Update(20);
    const simhost::FsuipcWriteRecord* w = simhost::FsuipcLastWriteTo(0x2900);
    ASSERT_NE(w, nullptr) << fs9;
    int32_t words[3];
    std::memcpy(words, w->Data, sizeof words);
    EXPECT_EQ(words[0], static_cast<int32_t>(id));
    EXPECT_EQ(words[1], 66048);
    EXPECT_EQ(words[2], fs9 ? 0 : 1);
    EXPECT_EQ(Frozen(id), 1) << fs9;
    EXPECT_EQ(vt::ActiveFrozenCount, 1);
    simhost::AiObjectAt(0)->Spec.Heading = 0;
    Update(18);
    std::memcpy(words, simhost::FsuipcLastWriteTo(0x2900)->Data, sizeof words);
    EXPECT_EQ(words[2], fs9 ? 1 : 0);
    EXPECT_EQ(Frozen(id), 0);
    EXPECT_EQ(vt::ActiveFrozenCount, 0);
  }
}

TEST_F(AiTraffic, OfTheSlotsFsuipcClaimsOnlyThe96ItsRecordsHoldAreRead) {
  simhost::UseFs9World(1);
  OpenFsuipc(1);
  for (int i = 0; i < 150; ++i) simhost::AddAiObject(Object("Airplane", "FAR", 5000 + i, 0));
  Update(20);
  EXPECT_EQ(vt::FsuipcAi.Slots, 96);
  EXPECT_EQ(vt::FsuipcAi.Used, 96);
  EXPECT_EQ(vt::ActiveFrozenCount, 0);
}

TEST_F(AiTraffic, NearADestinationWithoutItsParkingTheScanReachesOutOnceIn32AndADumpIsLogged) {
  FlyingAt(4);
  Airborne(3000);
  vt::ResetAirportState();
  vt::AirportTable.Count = 1;
  std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "KPDX");
  vt::AirportTable.Lat[0] = kLat - 20.0 / 60.0;  // 20 NM south
  vt::AirportTable.Lon[0] = kLon;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  vt::CurrentFlight.DestIdx = 0;
  simhost::AddAiObject(Object("Airplane", "N5AI", 3000, 0));
  Link();
  vt::AiDumpRequested = 1;
  Update(18 * 32);
  EXPECT_EQ(Logged("Preparing for a long-range scan of 40744 meters."), 1);
  EXPECT_EQ(vt::AiDumpRequested, 0);
  EXPECT_EQ(Logged("FSUIPC Interface = "), 1);
  EXPECT_EQ(Logged("Active Frozen Aircraft = 0"), 1);
  Update(18);
  EXPECT_EQ(Logged("Preparing for a long-range scan of 40744 meters."), 2);  // after 32 more scans
}

}  // namespace
