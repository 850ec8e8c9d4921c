// One update of the mission object interpreter on a full scene: 256 objects (half holding on a
// route action, half driving to a point), 256 running effects and 128 bombardments, with every
// object listed by the simulator. It runs on every panel update while a mission runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "SimLink/SimState.h"
#include "tests/support/TestSupport.h"

namespace {

// Fills the global mission tables with a full scene once, then times repeated updates over it. The
// tables refer to each other by name and by id: objects name their route, a route names its point,
// bombardments name two objects, and each object shares its id with a row of the AI object table.
// The resets must come first, since everything after them writes into the state they reset. One
// update runs untimed at the end of the setup, so the loop measures the settled scene.
void BuildScene() {
  vt::ResetDiagnosticLogState();
  vt::ResetMissionState();
  std::string root = ts::FreshDir("benchmissionobjects");
  vplat::FolderCreateAll((root + "Valtorine\\Contracts").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  vt::ProfileLoaded = 0;  // no diagnostic log
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  vt::MissionRun.ControlState = 1;
  vt::MissionRun.UpdateCounter = 0;  // the bombardments' cycle on every update
  // Row 0 plus one row for each of the 256 objects, which the loop below puts in rows 1 to 256; a
  // change to the number of objects must be carried over here.
  vt::AiObjectTable.Count = 257;
  vt::AiObjectTable.Rows[0].ObjectId = 1;
  vt::AiObjectTable.Rows[0].Latitude = 47.45;
  vt::AiObjectTable.Rows[0].Longitude = -122.31;
  std::snprintf(vt::MissionRoute[0].Name, sizeof vt::MissionRoute[0].Name, "HOLD");
  vt::MissionRoute[0].Count = 2;
  std::snprintf(vt::MissionRoute[0].Entry[0], vt::kRouteEntrySize, "[HUC,10]");
  std::snprintf(vt::MissionRoute[0].Entry[1], vt::kRouteEntrySize, "[KILL]");
  std::snprintf(vt::MissionRoute[1].Name, sizeof vt::MissionRoute[1].Name, "DRIVE");
  vt::MissionRoute[1].Count = 1;
  std::snprintf(vt::MissionRoute[1].Entry[0], vt::kRouteEntrySize, "FAR");
  vt::MissionRouteCount = 2;
  std::snprintf(vt::MissionPoint[0].Name, sizeof vt::MissionPoint[0].Name, "FAR");
  vt::MissionPoint[0].Latitude = 47.9;
  vt::MissionPoint[0].Longitude = -122.9;
  vt::MissionPoint[0].Speed = 20;
  vt::MissionPointCount = 1;
  for (int i = 0; i < vt::kMaxMissionObjects; i++) {
    vt::MissionObjectRec& o = vt::MissionObject[i];
    std::snprintf(o.Name, sizeof o.Name, "OBJ%03d", i);
    std::snprintf(o.Type, sizeof o.Type, "GROUND");
    // Even objects hold and odd ones drive, which gives the half and half split.
    std::snprintf(o.RouteName, sizeof o.RouteName, "%s", i % 2 ? "DRIVE" : "HOLD");
    o.Odds = 100;
    o.RequestId = 2000u + static_cast<uint32_t>(i);
    o.ObjectId = 100u + static_cast<uint32_t>(i);
    o.Role = 20 + i % 5;
    vt::AiObjectRow& row = vt::AiObjectTable.Rows[i + 1];
    row.ObjectId = o.ObjectId;
    // Row and object start at the same position. The step of 0.0001 degree, about 11 metres, sets
    // the objects apart: object 0 is at 47.6 and object 255 at 47.6255.
    row.Latitude = o.Latitude = 47.6 + i * 0.0001;
    row.Longitude = o.Longitude = -122.34;
    row.OnGround = 1;
  }
  vt::MissionObjectCount = vt::kMaxMissionObjects;
  for (int i = 0; i < vt::kMaxEffects; i++) {
    vt::MissionEffectRec& e = vt::MissionEffect[i];
    std::snprintf(e.Name, sizeof e.Name, "SMOKE%03d", i);
    e.RequestId = 9000u + static_cast<uint32_t>(i);
    e.ObjectId = 5000u + static_cast<uint32_t>(i);
    e.Running = 1;
    // Over a thousand million, so that a count taken down once per update does not run out during
    // the benchmark.
    e.Remaining = 1 << 30;
  }
  vt::MissionEffectCount = vt::kMaxEffects;
  for (int i = 0; i < vt::kMaxBombardments; i++) {
    vt::BombardmentRec& b = vt::MissionRun.Bombardments[i];
    // Pairs neighbours so that each object is used once: bombardment 0 has OBJ000 and OBJ001,
    // bombardment 127 has OBJ254 and OBJ255. The shooter is thus a holding object and the aim a
    // driving one.
    std::snprintf(b.Shooter, sizeof b.Shooter, "OBJ%03d", 2 * i);
    std::snprintf(b.Aim, sizeof b.Aim, "OBJ%03d", 2 * i + 1);
    b.Radius = 100;
    b.Left = 1 << 30;
    b.Interval = 1 << 30;
    b.Countdown = 1 << 30;
  }
  vt::MissionRun.BombardmentCount = vt::kMaxBombardments;
  vt::RunMissionObjects();  // the first update logs the holds and sends the drives
}

void BM_RunMissionObjectsFullScene(benchmark::State& state) {
  // Built once per run, outside the timed loop; each update then carries on from the state the one
  // before it left.
  BuildScene();
  for (auto _ : state) {
    vt::RunMissionObjects();
    benchmark::ClobberMemory();
  }
  // An item is one whole update, not one object.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunMissionObjectsFullScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
