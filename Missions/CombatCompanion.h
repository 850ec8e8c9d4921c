// The combat companion VLRCAI.exe (an outside program): started, watched and ended by this
// library, handed the friendly objects (FOL.txt), read back through its variables; its objects
// become mission objects with roles from the vehicle table (Vehicles.cfg); hits on the aircraft
// become damage.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxCombatVehicles = 512;
struct CombatVehicleRec {
  char Name[64];
  char SecondName[64];
  char ShortName[32];
  int32_t Values[3];
  char Title[256];
  char Further[8][64];  // the first is the vehicle's weapon type
  int32_t FurtherCount;
};
extern CombatVehicleRec CombatVehicle[kMaxCombatVehicles];
extern int CombatVehicleCount;

// 1 when this library started the companion (it is ended at the mission end and at unload).
extern int VlrcaiStarted;

// Starts the companion unless it, or its older form VLRAI.exe, runs.
void StartVlrcai();
// 1 when a process of that executable name runs (looks only).
int IsProcessRunning(const char* executable);
// Ends the companion this library started (by the handle of its start; a companion the user
// started is never ended). 1 when one was ended.
int TerminateProcessByName(const char* executable);
// Registers an object the simulator reports: 0 when its title does not end in "_ops" (1), "_dam"
// (2) or "_des" (3), else that kind.
int AddCombatObject(uint32_t objectId, const char* title, double latitude, double longitude);
// Reads Vehicles.cfg: the count, -1 when it cannot be opened.
int LoadVehicleTable();
// Writes FOL.txt: 1, -1 when it cannot be written.
int WriteFriendlyObjectList();
// Applies a hit of level 1 to 5; the number of failures made.
int CombatDamage(int level);
// Takes "(L:VLRAI_HIT,number)": the level 1 to 5 (levels above 5 read as 5; others logged and
// dropped), 0 when there was none. Writes 0 back.
int TakeCompanionHit();
// The liveness check: the first two failures restart the companion, the third gives up.
void CheckCompanionAlive();

void ResetCombatCompanionState();

}  // namespace vt
