// The object kinds of the marking scan as the stand-in simulator answers them: each object's
// "SURFACE TYPE" comes from the world (by the title it was created with, or the world's default)
// or from the object itself, reaches the link's object list, and sets the search radius (the
// friendly object's kind) and the smoke colour (the threat's).
#include <cstring>

#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/TargetMarking.h"
#include "SimHost/MissionWorld.h"
#include "SimHost/World.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "tests/Missions/MissionFixture.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

constexpr double kLat = 47.60;
constexpr double kLon = -122.34;

class ObjectSurface : public simtest::HostSimConnectFixture {
 protected:
  void SetUp() override {
    HostSimConnectFixture::SetUp();
    vt::ResetMissionState();
  }
  void TearDown() override {
    vt::ResetMissionState();
    HostSimConnectFixture::TearDown();
  }
  // Asks for the object list and pumps until the whole answer is in.
  void ListObjects() {
    vt::AiObjectTable.Complete = 0;
    vt::RequestObjectsByType(200000, 1);
    ASSERT_GT(PumpUntil([] { return vt::AiObjectTable.Complete == 1; }), 0);
  }
  // The row of the link's list for an object of the world, -1 when it is not listed.
  static double ListedSurface(uint32_t id) {
    int row = vt::FindNearbyObject(id);
    return row >= 0 ? vt::AiObjectTable.Rows[row].SurfaceType : -1;
  }
  // The world's object created with this title (0 when there is none).
  static uint32_t CreatedWithTitle(const char* title) {
    for (int i = 0; i < simhost::AiObjectCount(); i++)
      if (std::strcmp(simhost::AiObjectAt(i)->Spec.Title, title) == 0) return simhost::AiObjectAt(i)->Id;
    return 0;
  }
  static vt::MissionObjectRec& Object(const char* name, int role, uint32_t id, double dLat) {
    vt::MissionObjectRec& o = vt::MissionObject[vt::MissionObjectCount++];
    o = vt::MissionObjectRec{};
    std::snprintf(o.Name, sizeof o.Name, "%s", name);
    std::snprintf(o.Type, sizeof o.Type, "GROUND");
    o.Latitude = kLat + dLat;
    o.Longitude = kLon;
    o.Role = role;
    o.ObjectId = id;
    return o;
  }
};

TEST_F(ObjectSurface, TheWorldAndTheObjectGiveEachObjectItsSurfaceType) {
  struct {
    const char* line;
    int taken;
  } settings[] = {{"OBJECTSURFACE=10", 1},          {"OBJECTSURFACE=11,Army Truck", 1},
                  {"OBJECTSURFACE=21,SAM Site", 1}, {"OBJECTSURFACE=2.5", 0},
                  {"OBJECTSURFACE=12,", 0},         {"OBJECTSURFACE=forest", 0}};
  for (const auto& s : settings) EXPECT_EQ(simhost::ApplyWorldSetting(s.line), s.taken) << s.line;
  Connect();
  vt::CreateSimObject("Army Truck", kLat, kLon, 0, 0, 1, 0, 2000);
  vt::CreateSimObject("army truck", kLat + 0.001, kLon, 0, 0, 1, 0, 2001);  // titles match in any case
  vt::CreateSimObject("SAM Site", kLat + 0.002, kLon, 0, 0, 1, 0, 2002);
  vt::CreateSimObject("Fuel Truck", kLat + 0.003, kLon, 0, 0, 1, 0, 2003);
  ASSERT_GT(PumpUntil([] { return simhost::AiObjectCount() == 4; }), 0);
  simhost::AiObjectSpec placed;
  std::snprintf(placed.Title, sizeof placed.Title, "Barn");
  placed.Latitude = kLat + 0.004;
  placed.Longitude = kLon;
  const uint32_t barn = simhost::AddAiObject(placed);  // put there by the world: asphalt
  placed.SurfaceType = 6;
  std::snprintf(placed.Title, sizeof placed.Title, "Hay Barn");
  placed.Latitude = kLat + 0.005;
  const uint32_t hay = simhost::AddAiObject(placed);  // its own surface
  ListObjects();
  struct {
    uint32_t id;
    double surface;
  } answers[] = {{CreatedWithTitle("Army Truck"), 11}, {CreatedWithTitle("army truck"), 11},
                 {CreatedWithTitle("SAM Site"), 21},   {CreatedWithTitle("Fuel Truck"), 10},
                 {barn, 4},                            {hay, 6}};
  for (const auto& a : answers) EXPECT_EQ(ListedSurface(a.id), a.surface) << a.id;
  // An object's surface set later is answered from then on.
  ASSERT_EQ(simhost::SetAiObjectSurface(barn, 12), 1);
  EXPECT_EQ(simhost::SetAiObjectSurface(99999, 12), 0);
  ListObjects();
  EXPECT_EQ(ListedSurface(barn), 12);
}

TEST_F(ObjectSurface, TheMarkingScanReadsTheKindsTheSimulatorAnswers) {
  Connect();
  vt::MissionRun.Target.Latitude = kLat;
  vt::MissionRun.Target.Longitude = kLon;
  vt::MissionRun.Target.Radius = 3000;
  simhost::AiObjectSpec spec;
  spec.Longitude = kLon;
  spec.Latitude = kLat;
  spec.SurfaceType = 11;  // the forward controller in the forest: 800 m
  const uint32_t fac = simhost::AddAiObject(spec);
  spec.Latitude = kLat + 0.005;  // 550 m north
  spec.SurfaceType = 12;         // the gun on dirt: green smoke
  const uint32_t gun = simhost::AddAiObject(spec);
  spec.Latitude = kLat + 0.009;  // 1 km north, out of the forest's reach
  spec.SurfaceType = 11;
  const uint32_t sam = simhost::AddAiObject(spec);
  ListObjects();
  Object("FAC", 12, fac, 0);
  Object("GUN", 21, gun, 0.005);
  Object("SAM", 24, sam, 0.009);
  vt::ScanMarkingTargets();
  EXPECT_EQ(vt::MarkingScan.Friendly, 0);
  EXPECT_EQ(vt::MarkingScan.Radius, 800);
  EXPECT_EQ(vt::MarkingScan.Threat, 1);  // the SAM outranks the gun but lies beyond 800 m
  EXPECT_EQ(vt::MarkingScan.Colour, 3);
  // The controller moves onto a field of long grass: 2500 m, and the SAM in the forest is the
  // threat (orange smoke).
  ASSERT_EQ(simhost::SetAiObjectSurface(fac, 6), 1);
  ListObjects();
  vt::ScanMarkingTargets();
  EXPECT_EQ(vt::MarkingScan.Radius, 2500);
  EXPECT_EQ(vt::MarkingScan.Threat, 2);
  EXPECT_EQ(vt::MarkingScan.Colour, 2);
}

}  // namespace
