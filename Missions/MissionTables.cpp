// The mission tables, their look-ups by name and the reset of the whole mission code.
#include "Missions/MissionTables.h"

#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Missions/Carriers.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/RouteBuilder.h"
#include "Missions/CombatCompanion.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionPages.h"
#include "Missions/MissionRun.h"
#include "Missions/Statements.h"
#include "Missions/TargetMarking.h"
#include "SimLink/PendingSimConnect.h"

namespace vt {

// Holds the storage that contract parsing fills and the rest of the mission code reads: fixed
// arrays, each paired with a count of the entries in use. Look-ups share one linear search over
// the counted part, so an entry can be found only once its count covers it. FillMissionCalls
// publishes the mission routines as function pointers in MissionCalls, through which the device
// and the monitor reach them. Clearing comes in two sizes: ClearStageLists empties what one stage
// builds, and ResetMissionState uses it on the way to emptying everything, including the state
// that other mission modules keep.
ContractHeaderRec ContractHeader;
ContractStageRec ContractStage;
MissionTargetRec MissionTarget[kMaxTargets];
int MissionTargetCount = 0;
char MissionClass = 0;
int CombatContract = 0;
MissionPointRec MissionPoint[kMaxPoints];
int MissionPointCount = 0;
MissionRouteRec MissionRoute[kMaxRoutes];
int MissionRouteCount = 0;
MissionObjectRec MissionObject[kMaxMissionObjects];
int MissionObjectCount = 0;
int DropZone = 0;
MissionEffectRec MissionEffect[kMaxEffects];
int MissionEffectCount = 0;
MissionMessageRec MissionMessage[kMaxMessages];
int MissionMessageCount = 0;
SimObjectDefRec SimObjectDef[kMaxSimObjectDefs];
int SimObjectDefCount = 0;
int ContractOk = 1;
char RefusalReason[kRefusalReasonSize] = "";
int VlraiRequired = 0;
char CampaignFile[256] = "";
char BriefingFile[261] = "";
MissionTimeLimitRec MissionTimeLimit;
int MissionElapsedSeconds = 0;
char ContractSet[8] = "";
char ContractText[kContractTextSize] = "";
// Contract files give no items of their own ("ITEM" lines are ignored): the list stays inactive.

namespace {
// The common search: the first entry of table[0 .. count-1] whose name equals `name`.
template <typename Entry>
int FindByName(const Entry* table, int count, const char* name) {
  // strcmp must not be given a null pointer, so a null name is answered as not found.
  if (!name) return -1;
  // Duplicate names resolve to the lowest index, and case counts: "Alpha" does not match "ALPHA".
  // With a count of 0 the loop does not run and the result is -1.
  for (int i = 0; i < count; i++)
    if (std::strcmp(table[i].Name, name) == 0) return i;
  return -1;
}
}  // namespace

// Each wrapper ties a table to its own count. The index it returns holds only until that table is
// cleared or refilled, so keep the name rather than the index across a stage change.
int FindMissionPoint(const char* name) { return FindByName(MissionPoint, MissionPointCount, name); }
int FindMissionRoute(const char* name) { return FindByName(MissionRoute, MissionRouteCount, name); }
int FindMissionObjectByName(const char* name) { return FindByName(MissionObject, MissionObjectCount, name); }
int FindMissionEffectByName(const char* name) { return FindByName(MissionEffect, MissionEffectCount, name); }
int FindMissionMessage(const char* name) { return FindByName(MissionMessage, MissionMessageCount, name); }
int FindMissionTarget(const char* name) { return FindByName(MissionTarget, MissionTargetCount, name); }
int FindSimObjectDef(const char* name) { return FindByName(SimObjectDef, SimObjectDefCount, name); }

const char* SimObjectDefTitle(int index) {
  // The -1 of a failed FindSimObjectDef may be passed straight in and gives "". Otherwise the
  // result points into the table itself, so its text goes when the definitions are reset.
  if (index < 0 || index >= SimObjectDefCount) return "";
  return SimObjectDef[index].Title;
}

// Wipes the entries as well as the counts, because objects and effects also carry run-time fields
// such as request ids, Sent marks and hits, which the next stage's entries must not inherit.
// Targets and simulator object definitions are left alone.
void ClearStageLists() {
  std::memset(MissionPoint, 0, sizeof MissionPoint);
  std::memset(MissionRoute, 0, sizeof MissionRoute);
  std::memset(MissionObject, 0, sizeof MissionObject);
  std::memset(MissionEffect, 0, sizeof MissionEffect);
  std::memset(MissionMessage, 0, sizeof MissionMessage);
  MissionPointCount = 0;
  MissionRouteCount = 0;
  MissionObjectCount = 0;
  MissionEffectCount = 0;
  MissionMessageCount = 0;
}

// Only stores addresses, so calling it again is harmless. A routine added to MissionCalls needs
// its own line here, or its pointer is not set by this function.
void FillMissionCalls() {
  MissionCalls.LoadSimObjects = LoadSimObjects;
  MissionCalls.BuildMissionArray = BuildMissionArray;
  MissionCalls.FindMission = FindMission;
  MissionCalls.AircraftVolumeClass = AircraftVolumeClass;
  MissionCalls.ResetMission = ResetMission;
  MissionCalls.DrawMissionSelection = DrawMissionSelection;
  MissionCalls.MissionSelectionCode = MissionSelectionCode;
  MissionCalls.BuildMissionList = BuildMissionList;
  MissionCalls.CloseMissionSelection = CloseMissionSelection;
  MissionCalls.DrawMissionPage = DrawMissionPage;
  MissionCalls.MissionPageCode = MissionPageCode;
  MissionCalls.RouteBuilderPage = RouteBuilderPage;
  MissionCalls.RecordRoutePoint = RecordRoutePoint;
  MissionCalls.SpawnSelectedObject = SpawnSelectedObject;
  MissionCalls.DeliverMarkingReply = DeliverMarkingReply;
  MissionCalls.MissionControl = MissionControl;
  MissionCalls.LaserFlash = LaserFlash;
  MissionCalls.FindMissionObject = FindMissionObject;
  MissionCalls.FindMissionObjectByRequest = FindMissionObjectByRequest;
  MissionCalls.FindMissionEffect = FindMissionEffect;
  MissionCalls.GetMissionObjectView = GetMissionObjectView;
  MissionCalls.MarkMissionObjectSpawnFailed = MarkMissionObjectSpawnFailed;
  MissionCalls.MarkMissionObjectDestroyed = MarkMissionObjectDestroyed;
  MissionCalls.SetMissionObjectSimId = SetMissionObjectSimId;
  MissionCalls.SetMissionEffectSimId = SetMissionEffectSimId;
  MissionCalls.RecordDestroyedObject = RecordDestroyedObject;
  MissionCalls.WriteMissionLog = WriteMissionLog;
  MissionCalls.EndMission = EndMission;
  MissionCalls.AddCombatObject = AddCombatObject;
  MissionCalls.FindSimObjectDef = FindSimObjectDef;
  MissionCalls.SimObjectDefTitle = SimObjectDefTitle;
  MissionCalls.ShowContractCompleted = ShowContractCompleted;
  MissionCalls.TerminateProcessByName = TerminateProcessByName;
}

void ResetMissionState() {
  FillMissionCalls();
  ContractHeader = ContractHeaderRec{};
  ContractStage = ContractStageRec{};
  // Zeroed bytes are the empty state of these plain records. A field whose default is not zero
  // would need more than memset; the records reset with {} take their defaults from the type.
  std::memset(MissionTarget, 0, sizeof MissionTarget);
  MissionTargetCount = 0;
  MissionClass = 0;
  CombatContract = 0;
  ClearStageLists();
  DropZone = 0;
  std::memset(SimObjectDef, 0, sizeof SimObjectDef);
  // A count of 0 also makes the route builder's next CREATE load the SimObjects files again.
  SimObjectDefCount = 0;
  // Empty means 1 here, not 0: no requirement has failed yet.
  ContractOk = 1;
  // Ending the string at its first character is enough, since readers of the text stop there; the
  // bytes behind it stay.
  RefusalReason[0] = 0;
  VlraiRequired = 0;
  CampaignFile[0] = 0;
  BriefingFile[0] = 0;
  MissionTimeLimit = MissionTimeLimitRec{};
  MissionElapsedSeconds = 0;
  ContractSet[0] = 0;
  ContractText[0] = 0;
  ContractItems = ContractItemsRec{};
  // Each module empties the state it keeps for itself. A module that gains state of its own needs
  // its call in this list, or values survive from one test to the next.
  ResetContractReaderState();
  ResetMissionLogState();
  ResetCarrierState();
  ResetRouteBuilderState();
  ResetMissionRunState();
  ResetMissionChoiceState();
  ResetMissionPagesState();
  ResetTargetMarkingState();
  ResetCombatCompanionState();
  std::memset(CampaignObjects, 0, sizeof CampaignObjects);
  CampaignObjectCount = 0;
  MissionRunCounters = MissionRunCountersRec{};
}

}  // namespace vt
