// AI traffic protection and collisions: AI aircraft that face the user aircraft inside the
// protection zone while it taxis are frozen and released when the way is clear (through SimConnect,
// or through FSUIPC's AI table and its freeze write); the object list is scanned for collisions with
// the user aircraft, and a collision plays the crash, applies the damage and asks for an inspection.
#pragma once
#include <cstdint>

#include "SimLink/SimState.h"  // kMaxAiObjects

namespace vt {

struct FrozenEntry {
  uint32_t Id;
  double Latitude;
  double Longitude;
  int32_t Thaw;  // marked for thawing
};
struct FrozenTrafficRec {
  FrozenEntry Entry[kMaxAiObjects];
  int32_t Count;
  int32_t ScanCounter;  // the 18-update scan period
};
extern FrozenTrafficRec FrozenTraffic;
// The index of the id in FrozenTraffic, or -1.
int FindFrozenTraffic(uint32_t id);
// Removes one entry by id (closing the gap); -99 empties the list. 1 removed, 0 not there.
int RemoveAiObject(int32_t id);
extern int ActiveFrozenCount;  // AI aircraft held frozen now

struct NearestAiRec {
  uint32_t Id = 0;  // 0 none
  double Latitude = 0, Longitude = 0, Altitude = 0, Heading = 0;
  int32_t Radius = 0;     // feet
  char Title[64] = "";
  int32_t Distance = 0;   // metres
  int32_t Bearing = 0;
};
extern NearestAiRec NearestAi;

// The FSUIPC AI table as read: at most 96 slots (the records the 1920-byte block at 0xD040 holds).
constexpr int kFsuipcAiSlots = 96;
struct FsuipcAiRec {
  int32_t Slots = 0, Used = 0;   // as read, cut to 96
  int32_t Stopped[kFsuipcAiSlots] = {};
  uint32_t StoppedId[kFsuipcAiSlots] = {};
};
extern FsuipcAiRec FsuipcAi;

// The collision countdown is CollisionCounter (Monitor/PendingHeaderValues.h); the response state:
// 0 new, 1 handled, 2 .. 4 counting down.
extern int CollisionState;
// The long-range scan's countdown (scans) and the device's request for a diagnostic dump of the scan.
extern int LongRangeCountdown;
extern int AiDumpRequested;

// The protection's freeze decision for one AI aircraft on the ground: 1 freeze.
int FreezeDecision(double aiLat, double aiLon, double aiHeading, double userLat, double userLon, double userSpeed);
// The SimConnect path's pass over the object list as last answered: collisions, ground protection
// and the clean-up (the next object request is AiTrafficWatch's).
void ScanAiObjects();
// Update step 25: the scan (every 18 updates) and the collision response.
void AiTrafficWatch();
void CollisionResponse();

// Forgets the frozen and nearest traffic and the FSUIPC AI table read (a restored flight's
// simulator has other AI objects).
void ClearTrafficTables();
void ResetAiTrafficState();

}  // namespace vt
