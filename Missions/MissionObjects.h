// The mission object interpreter: brings the stage's objects and effects into the simulator,
// walks each object's route (moving to points, running route actions), scores dropped loads
// against the drop zone, runs bombardments and their explosions, and watches the combat companion.
#pragma once
#include <cstdint>

namespace vt {

// One step per update while a mission runs and the stage has objects or effects.
void RunMissionObjects();

void CreateMissionObject(int index);
void SpawnMissionEffect(int index);
// A bare simulated object (the control marker).
void SpawnMissionObject(const char* title, double latitude, double longitude, uint32_t requestId);
// Appends an active effect; its index, -1 when the table is full.
int AddMissionEffect(const char* name, const char* title, double latitude, double longitude, int seconds,
                     int victimObject);
void RemoveMissionEffect(uint32_t requestId);
void RemoveMissionObject(uint32_t objectId);
// The effects of an explosion: delayed damage to the aircraft on the ground, fires on the mission
// objects and the other ground objects within 30 m.
void ExplosionAt(double latitude, double longitude);
// Remove every spawned object / active effect from the simulator and empty the table.
void ReleaseMissionObjects();
void ReleaseMissionEffects();

// Look-ups: each the index or -1.
int FindMissionObjectBySimId(uint32_t objectId);
int FindMissionEffectBySimId(uint32_t objectId);
int FirstDropObject();
// The row of the simulator's object list holding an object of that name (id, type or model), -1.
int FindListedObjectByName(const char* name);

// 1 when every object other than CONTROL is destroyed, started or spawned.
int NoHostileLeftToAppear();
// Refreshes the spawned objects' positions from the simulator's object list; the object named
// like DEST moves the stage target with it.
void RefreshSpawnedObjects();
// Marks the objects the campaign list names (mark 1) as destroyed.
void MarkCampaignObjectsDestroyed();

}  // namespace vt
