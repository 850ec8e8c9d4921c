// The end of a mission: the companion stopped, the flight closed and scored, the flight record
// and the campaign file written, the mission tables reset; campaign files that carry destroyed
// objects into the next missions; the announcement of a completed contract.
#pragma once
#include "Foundation/DateTime.h"

namespace vt {

// The end of the last mission flight closed, as "date time" ("03-JUN-24 10:20Z").
extern char MissionEndText[kStageTextSize];

constexpr int kEndEnded = 0;
constexpr int kEndCrashed = 1;
constexpr int kEndAborted = 2;

void EndMission(int kind);
// Clears every mission value, list and table; removes the created objects and effects.
void ResetMission();
// Contracts\Common\<name>.cpn: 1, or -1 when the file cannot be opened.
int ReadCampaignFile(const char* name);
// The campaign's objects into Contracts\Common\<name>.cpn, written beside the old file and renamed
// over it: 1, or -1 when it could not be written (the old file is left as it was).
int WriteCampaignFile(const char* name);
// 100 when every stage of the contract was flown with its passengers and cargo, else the stages
// so flown plus 1; a stage that cannot be read gives its result.
int CountLoadedLegs(int contract);
// Announces a contract whose last stage was just flown. 1.
int ShowContractCompleted();
// The objectives points of the mission now (SCORE, the drop share, friendly kills void them).
int ObjectivesPoints();

// Adds a mission object to the campaign's destroyed-object list once (at most 512 entries); the
// link calls it when the simulator removes a destroyed mission object.
void RecordDestroyedObject(int missionObjectIndex);

}  // namespace vt
