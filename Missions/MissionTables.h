// The module-wide mission tables that the contract reader and its statements fill: the contract
// header and stage, the targets, the stage's points, routes, objects, effects and messages, the
// simulator object definitions, and the small values a stage sets (drop zone, campaign, briefing,
// time limit, requirement results). One reset empties them all for tests.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxTargets = 64;
constexpr int kMaxPoints = 256;
constexpr int kMaxRoutes = 128;
constexpr int kMaxRouteEntries = 64;
constexpr int kRouteEntrySize = 64;  // 63 characters
constexpr int kMaxMissionObjects = 256;
constexpr int kMaxEffects = 256;
constexpr int kMaxMessages = 256;
constexpr int kMaxSimObjectDefs = 2048;
constexpr int kMissionNameSize = 17;  // names of points, routes, objects, effects, messages: 16
constexpr int kTargetNameSize = 16;   // 15 characters
constexpr int kSimObjectNameSize = 33;
constexpr int kSimObjectTitleSize = 257;
constexpr int kObjectTitleSize = 256;
constexpr int kPlaceSize = 32;
constexpr int kRefusalReasonSize = 36;  // 35 characters shown
constexpr int kContractTextSize = 260;  // 256 characters and the line end

struct ContractHeaderRec {
  int32_t Number = 0;     // 1 .. 65534
  int32_t Priority = 0;   // percentage of offer
  int32_t Times = 0;      // how often the pilot may fly it
  int32_t VolMin = 0;     // 0 .. 4
  int32_t VolMax = 0;     // 0 .. 4
  char Name[64] = "";     // at least 8 characters, upper-cased
  int32_t Score = 0;      // 0 .. 15
  char Model[64] = "";    // empty: any model
};
extern ContractHeaderRec ContractHeader;

struct ContractStageRec {
  int32_t Stage = 0;
  char Start[kPlaceSize] = "";  // "$ICAO" or an object name
  char Dest[kPlaceSize] = "";   // "$ICAO", a target or an object name
  char End[kPlaceSize] = "";
  int32_t Type = 0;     // 1 .. 3
  int32_t Pax = 0;      // passengers required
  int32_t Cargo = 0;    // pounds required
  int32_t Time = 0;
  int32_t Special = 0;  // 0 .. 7
};
extern ContractStageRec ContractStage;

struct MissionTargetRec {
  char Name[kTargetNameSize];
  double Latitude;
  double Longitude;
  int32_t Meters;  // radius of the zone
  int32_t MinAgl;  // feet
  int32_t MaxAgl;  // feet
  char Action[4];  // U, L, D, A or R (as written, 3 characters)
};
extern MissionTargetRec MissionTarget[kMaxTargets];
extern int MissionTargetCount;
extern char MissionClass;    // action of the last target statement read
extern int CombatContract;   // 1 when a target of the contract has action A

struct MissionPointRec {
  char Name[kMissionNameSize];
  double Latitude;
  double Longitude;
  double Altitude;  // feet
  double Heading;   // degrees (361 and 362 are special to the run)
  double Speed;     // knots
};
extern MissionPointRec MissionPoint[kMaxPoints];
extern int MissionPointCount;

struct MissionRouteRec {
  char Name[kMissionNameSize];
  int32_t Count;
  char Entry[kMaxRouteEntries][kRouteEntrySize];
};
extern MissionRouteRec MissionRoute[kMaxRoutes];
extern int MissionRouteCount;

struct MissionObjectRec {
  char Name[kMissionNameSize];
  char Title[kObjectTitleSize];
  char Type[8];  // GROUND, AIR, SEA, MISC, CONTROL, DROP
  char PointName[kMissionNameSize];
  double Latitude;
  double Longitude;
  double Altitude;
  double Heading;
  int32_t Odds;  // 0 .. 100
  int32_t Role;
  char RouteName[kMissionNameSize];
  int32_t Times;   // DROP: loads dropped
  int32_t Manual;  // DROP: 1 each load waits for the pilot
  int32_t Delay;   // DROP: updates between loads
  // Run-time fields of the object interpreter.
  uint32_t RequestId;
  uint32_t ObjectId;
  int32_t Step;
  int32_t HoldLogged;
  int32_t WaitCounter;
  int32_t Started;
  int32_t Destroyed;
  uint8_t Sent[kMaxRouteEntries];
  int32_t ThreatClass;
  int32_t Hits;
};
extern MissionObjectRec MissionObject[kMaxMissionObjects];
extern int MissionObjectCount;
extern int DropZone;  // metres: the ZONE of the last DROP object parsed

struct MissionEffectRec {
  char Name[kMissionNameSize];
  char Title[kObjectTitleSize];
  double Latitude;
  double Longitude;
  double Altitude;
  int32_t Inactive;  // 1: waits for an EFFUP action
  int32_t Duration;  // seconds
  uint32_t RequestId;
  uint32_t ObjectId;
  int32_t Running;
  int32_t Remaining;  // updates
  int32_t DestroyedWith;
};
extern MissionEffectRec MissionEffect[kMaxEffects];
extern int MissionEffectCount;

struct MissionMessageRec {
  char Name[kMissionNameSize];
  char Text[64];
};
extern MissionMessageRec MissionMessage[kMaxMessages];
extern int MissionMessageCount;

struct SimObjectDefRec {
  char Name[kSimObjectNameSize];
  char Type[8];   // AIR, SEA, GROUND, MISC
  char Class[8];  // EMS, TRUCK, BUS, CAR, MISC, MIL, SHIP, PLANE, HELI, STATIC
  char Title[kSimObjectTitleSize];  // empty when none of the titles is installed
};
extern SimObjectDefRec SimObjectDef[kMaxSimObjectDefs];
extern int SimObjectDefCount;

// Requirement results and the stage's single values.
extern int ContractOk;                            // 1 while every requirement is met
extern char RefusalReason[kRefusalReasonSize];    // the last failed requirement
extern int VlraiRequired;                         // the combat companion must run
extern char CampaignFile[256];
extern char BriefingFile[261];
struct MissionTimeLimitRec {
  int32_t Minutes = 0;
  int32_t Kind = 0;  // 0 none, 1 minimum, 2 maximum
};
extern MissionTimeLimitRec MissionTimeLimit;
// Seconds since the running mission started (the stage machine counts it; 0 when none runs).
extern int MissionElapsedSeconds;

// The contract set (an airport ICAO, a carrier code or "*") and the device's contract text.
extern char ContractSet[8];
extern char ContractText[kContractTextSize];

// Look-ups by name (exact, as stored): the index or -1.
int FindMissionPoint(const char* name);
int FindMissionRoute(const char* name);
int FindMissionObjectByName(const char* name);
int FindMissionEffectByName(const char* name);
int FindMissionMessage(const char* name);
int FindMissionTarget(const char* name);
int FindSimObjectDef(const char* name);
const char* SimObjectDefTitle(int index);  // "" for a bad index

// Empties the lists a stage builds (points, routes, objects, effects, messages).
void ClearStageLists();
// Fills MissionCalls (Foundation/MissionCalls.h) with the missions' routines the device and the
// monitor call: at the module's start and from ResetMissionState and ResetMission.
void FillMissionCalls();
// Empties every table and value of the mission code, for tests.
void ResetMissionState();

}  // namespace vt
