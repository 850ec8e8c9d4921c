// The mission pages of the VCDU: Select Mission (page 10 in mission mode), the briefing (50), the
// mission status (51), target marking (35 on a mission flight) and Choose Object (73).
#pragma once
#include "Foundation/MissionCalls.h"  // MissionSelectionShown, MissionsListed

namespace vt {

constexpr int kPageMissionBriefing = 50;
constexpr int kPageMissionStatus = 51;
constexpr int kPageTargetMarking = 35;

// Select Mission key codes.
constexpr int kSelectToggleRejects = 40;
constexpr int kSelectPrev = 41;
constexpr int kSelectNext = 42;
// Briefing key codes.
constexpr int kBriefingAccept = 1;
constexpr int kBriefingStart = 2;
constexpr int kBriefingExclude = 3;
constexpr int kBriefingAnother = 4;
constexpr int kBriefingReturn = 9;
// Status key codes (the device's F5 .. F9).
constexpr int kStatusCancel = 5;
constexpr int kStatusConfirm = 6;
constexpr int kStatusAuthorise = 7;
constexpr int kStatusEnd = 8;
constexpr int kStatusAbort = 9;

struct SelectMissionStateRec {
  int ReviewRejects = 0;
  int First[2] = {0, 0};    // offered, refused
  int SubPage[2] = {0, 0};
};
extern SelectMissionStateRec SelectMissionState;

struct ChooseObjectStateRec {
  char Filter[8] = "TRUCK";
  int List[2048] = {};  // indexes into SimObjectDef
  int Count = 0;
  int First = 0;
  int SubPage = 0;
  int Spawned = 0;
};
extern ChooseObjectStateRec ChooseObjectState;

void SelectMissionPage();
void SelectMissionKeys(int code);
void MissionBriefingPage();
void MissionBriefingKeys(int code);
void MissionStatusPage();
void MissionStatusKeys(int code);
void TargetMarkingPage();
void ChooseObjectPage();
void SpawnSelectedObject(int code);

// Page 10's selection: drawn while it shows, its keys, the list for the current airport and
// aircraft size, and its closing.
void DrawMissionSelection();
void MissionSelectionCode(int code);
void BuildMissionList();
void CloseMissionSelection();

// 1 while the VCDU's pages 50 and 51 are the mission's (a mission shown, accepted or flown).
int MissionPagesActive();
// The page cases: 1 when the page is a mission page here (drawn / acted on).
int DrawMissionPage(int page);
int MissionPageCode(int page, int code);

void ResetMissionPagesState();

}  // namespace vt
