// The carrier's airport follows the ship that the stand-in simulator moves: the object list is
// asked for between world updates and FollowCarrier runs on each answer, as the stage machine
// will run it every 18 updates.
#include <cstring>

#include "Missions/Carriers.h"
#include "Missions/MissionTables.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "WorldData/Airports.h"
#include "tests/Missions/MissionFixture.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

class CarrierFollow : public simtest::HostSimConnectFixture {
 protected:
  void SetUp() override {
    HostSimConnectFixture::SetUp();
    vt::ResetAirportState();
    vt::ResetMissionState();
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = missiontest::Calculator;
    ::ImportTable.panels.pointer = &panels_;
    missiontest::Variables().clear();
    missiontest::Variables()["(A:PLANE LATITUDE,degrees)"] = kLat;
    missiontest::Variables()["(A:PLANE LONGITUDE,degrees)"] = kLon;
  }
  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vt::ResetMissionState();
    vt::ResetAirportState();
    HostSimConnectFixture::TearDown();
  }
  static simhost::AiObjectSpec Ship(const char* title, double lat, double lon, double knots, double heading) {
    simhost::AiObjectSpec s;
    std::snprintf(s.Title, sizeof s.Title, "%s", title);
    std::snprintf(s.Category, sizeof s.Category, "Boat");
    s.Kind = vplat::kScObjectBoat;
    s.Latitude = lat;
    s.Longitude = lon;
    s.GroundSpeed = knots;
    s.Heading = heading;
    return s;
  }
  // Asks for the object list and pumps until the whole answer is in.
  void ListObjects() {
    vt::RequestObjectsByType(200000, 1);
    ASSERT_GT(PumpUntil([] { return vt::AiObjectTable.Complete == 1; }), 0);
  }
  static void MoveShip(uint32_t id, double dLat, double dLon) {
    for (int i = 0; i < simhost::AiObjectCount(); i++) {
      simhost::AiObjectState* o = simhost::AiObjectAt(i);
      if (o->Id != id) continue;
      o->Spec.Latitude += dLat;
      o->Spec.Longitude += dLon;
    }
  }
  static constexpr double kLat = 47.60;
  static constexpr double kLon = -122.45;
  vplat::PanelServices panels_;
};

TEST_F(CarrierFollow, TheAirportFollowsTheNearestBoat) {
  Connect();
  int airport = vt::AddCarrierAirport("CVN70", kLat, kLon);
  ASSERT_GE(airport, 0);
  vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "CVN70");
  uint32_t far = simhost::AddAiObject(Ship("Tanker Far", kLat + 0.5, kLon, 8, 10));
  uint32_t carrier = simhost::AddAiObject(Ship("Carrier Near", kLat + 0.001, kLon, 20, 90));
  simhost::AiObjectSpec plane;
  plane.Latitude = kLat;
  plane.Longitude = kLon;
  simhost::AddAiObject(plane);  // an aircraft nearer still is no ship
  ASSERT_NE(far, 0u);
  ASSERT_NE(carrier, 0u);

  ListObjects();
  vt::FollowCarrier();
  EXPECT_EQ(vt::FollowedShip.ObjectId, carrier);
  EXPECT_STREQ(vt::FollowedShip.Airport, "CVN70");
  EXPECT_DOUBLE_EQ(vt::FollowedShip.Speed, 20.0);
  EXPECT_DOUBLE_EQ(vt::FollowedShip.Heading, 90.0);
  EXPECT_NEAR(vt::AirportTable.Lat[airport], kLat + 0.001, 1e-9);

  // The ship steams east between updates; each answer moves the airport with it.
  for (int step = 1; step <= 3; step++) {
    MoveShip(carrier, 0.0, 0.002);
    Pump(18);
    ListObjects();
    vt::FollowCarrier();
    EXPECT_NEAR(vt::AirportTable.Lon[airport], kLon + 0.002 * step, 1e-9) << step;
    EXPECT_NEAR(vt::AirportTable.Lat[airport], kLat + 0.001, 1e-9);
  }
  // Gone from the list: the airport stays where the ship was last seen.
  ASSERT_EQ(simhost::RemoveAiObject(carrier), 1);
  Pump(2);
  ListObjects();
  vt::FollowCarrier();
  EXPECT_NEAR(vt::AirportTable.Lon[airport], kLon + 0.006, 1e-9);
  EXPECT_EQ(vt::FollowedShip.ObjectId, carrier);
}

TEST_F(CarrierFollow, NoBoatInTheFirstTwoCallsFollowsNone) {
  Connect();
  int airport = vt::AddCarrierAirport("CVN70", kLat, kLon);
  vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "CVN70");
  ListObjects();
  vt::FollowCarrier();
  vt::FollowCarrier();
  // A ship that appears later is not taken up.
  simhost::AddAiObject(Ship("Late Carrier", kLat + 0.001, kLon, 20, 90));
  Pump(2);
  ListObjects();
  vt::FollowCarrier();
  EXPECT_EQ(vt::FollowedShip.ObjectId, 0u);
  EXPECT_DOUBLE_EQ(vt::AirportTable.Lat[airport], kLat);
}

}  // namespace
