// The running mission's state: the stage machine's state and prompts, the stage target, the
// mission payload and clock, the drop, the hit counters, the score, the prompt slots of SET
// actions, the object interpreter's control state and request ids, the chosen and excluded
// missions and the contract completion to announce. One plain record, saved with a flight in
// progress as it stands; ResetMission (Missions/MissionEnd.h) empties it.
#pragma once
#include <cstdint>

namespace vt {

// Stage states.
constexpr int kMissionNone = 0;
constexpr int kMissionStartPending = 1;
constexpr int kMissionOutbound = 2;
constexpr int kMissionEngaged = 3;
constexpr int kMissionInbound = 4;
constexpr int kMissionComplete = 5;
// Landing kinds of the stage target.
constexpr int kLandingNone = 0;
constexpr int kLandingAirdrop = 1;
constexpr int kLandingUnload = 2;
constexpr int kLandingLoad = 3;

constexpr int kMaxExcludedMissions = 64;
constexpr int kPromptSlots = 3;
constexpr int kPromptSlotSize = 32;
constexpr int kMissionPromptSize = 40;
constexpr int kMaxDropTracks = 64;
constexpr int kMaxBombardments = 128;

constexpr uint32_t kFirstObjectRequest = 2000;
constexpr uint32_t kFirstEffectRequest = 9000;
constexpr uint32_t kControlMarkerRequest = 1999;
constexpr uint32_t kChosenObjectRequest = 55507;

struct StageTargetRec {
  double Latitude;
  double Longitude;
  int32_t Radius;   // metres
  int32_t MinAgl;   // feet, 0 no limit
  int32_t MaxAgl;
  int32_t Landing;  // kLanding...
};

struct DropTrackRec {
  uint32_t ObjectId;
  int32_t Distance;  // metres to the stage target, plus 1
  int32_t Altitude;  // feet
  int32_t OnGround;
  int32_t Tracked;
  int32_t Scored;
  int32_t Hit;
};

struct BombardmentRec {
  char Shooter[17];
  char Aim[17];
  int32_t Radius;
  int32_t Left;
  int32_t Interval;
  int32_t Countdown;
  int32_t Ceased;
  int32_t CeaseLogged;
};

struct MissionRunRec {
  // Choice.
  int32_t MissionNumber;
  int32_t ShownMission;
  int32_t Excluded[kMaxExcludedMissions];
  int32_t ExcludedCount;
  // Stage machine.
  int32_t State;
  int32_t SubState;
  char Prompt[kMissionPromptSize];
  int32_t ObjectivesMet;
  int32_t LoadDone;
  int32_t UnloadDone;
  int32_t DropDone;
  int32_t Confirm;  // 0 none, 1 abort asked, 2 end asked
  StageTargetRec Target;
  int32_t PayloadPax;
  int32_t PayloadCargo;
  int32_t PayloadTotal;  // pounds
  double ClockStart;     // "(E:ABSOLUTE TIME,seconds)"
  int32_t ClockStarted;
  int32_t ClockHours;
  int32_t ClockMinutes;
  int32_t ClockSeconds;
  int32_t EngagedSeconds;
  int32_t LastLocalSeconds;
  int32_t EngagedShown;  // cycles the engaged time still shows in the status line
  int32_t OutboundSeen;
  int32_t NotedPayload;
  int32_t NotedFuel;
  // Drop.
  int32_t DropRunning;
  int32_t DropObject;
  int32_t WeightPerLoad;
  int32_t LoadsRemaining;
  int32_t NextLoad;
  int32_t TotalLoads;
  int32_t DropDelayCounter;
  int32_t DropDelay;
  int32_t SmokingSign;
  int32_t LoadsDropped;
  DropTrackRec Drops[kMaxDropTracks];
  int32_t DropTrackCount;
  char DropStatus[16];
  int32_t DropStatusCycles;
  // Hits and score.
  int32_t HitsOnUs;
  int32_t CombatPoints;
  int32_t ExplosionPoints;
  int32_t FriendlyKills;
  int32_t ActionPoints;
  int32_t DamageCountdown;
  int32_t DamageLevel;
  // Cycles.
  int32_t UpdateCounter;
  int32_t Initialised;
  int32_t FriendliesListed;
  // Objects.
  int32_t ControlState;  // 0 not decided, 1 this gauge runs the objects, 2 the companion
  uint32_t NextObjectRequest;
  uint32_t NextEffectRequest;
  int32_t ExplosionNumber;
  BombardmentRec Bombardments[kMaxBombardments];
  int32_t BombardmentCount;
  char Prompts[kPromptSlots][kPromptSlotSize];
  int32_t CompanionCountdown;
  int32_t CompanionFailures;
  int32_t CompanionGaveUp;
  // Combat alert.
  int32_t AlertCount;
  int32_t AlertPeriod;
  int32_t AlertCycle;
  int32_t AlertAirports;
  char AlertList[64][8];
  // Marking.
  int32_t ReportPending;
  int32_t MarkerPending;
  int32_t SmokeColour;
  // Completion to announce.
  int32_t CompletedContract;
  int32_t CompletedStage;
};

extern MissionRunRec MissionRun;

// The mission's class letter (the action of the last target read) and its name: L "Pickup",
// U "Deliver", D "Airdrop", R "Survey", A "Attack"; any other letter "Unknown".
const char* MissionClassName(char letter);
// The letter the mission's log lines show: the class letter; for a contract without targets
// (class 0) whose stage delivers to DEST (it carries PAX or CARGO) the letter of a delivery, 'U';
// else 0 (no letter).
char MissionLogLetter();

}  // namespace vt
