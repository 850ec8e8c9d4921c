// Mission end, scoring, campaign files and the completed contract.
#include "Missions/MissionEnd.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/CombatCompanion.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/TargetMarking.h"
#include "Monitor/LogbookWrites.h"
#include "Monitor/Touchdown.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Closes a mission: EndMission stops the companion process, closes and scores the flight, writes
// the record and campaign file at a normal end, then resets the mission state and refills the
// choice lists. Order matters, because writing the record and resetting both overwrite globals
// that the end still needs, so those are copied first. CampaignObjects is filled from a file or by
// destroyed objects, and goes back to the file if a campaign is set. CountLoadedLegs works from
// the logbook to tell whether a whole contract was flown.
CampaignObjectEntry CampaignObjects[kMaxCampaignObjects];
int CampaignObjectCount = 0;
char MissionEndText[kStageTextSize] = "";

namespace {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

// A name that is not a plain file name fails before any path is built, so reading and writing both
// return -1.
bool CampaignPath(char* out, int size, const char* name) {
  if (!IsPlainFileName(name)) return false;
  char file[300];
  std::snprintf(file, sizeof file, "Common\\%s.cpn", name);
  return ContractsPath(out, size, file) == 1;
}

int DropHits() {
  int hits = 0;
  for (int i = 0; i < MissionRun.DropTrackCount && i < kMaxDropTracks; i++) hits += MissionRun.Drops[i].Hit;
  return hits;
}

// Must run after EndMission has set CompletedContract and CompletedStage, and before ResetMission
// clears the stage, header and counters it reads.
void WriteMissionRecord() {
  MissionRunRec& r = MissionRun;
  logrec& rec = CurrentRecord.Rec;
  rec.ContractNo = static_cast<uint16_t>(r.CompletedContract > 0 ? r.CompletedContract : 0);
  rec.ContractStage = static_cast<uint8_t>(r.CompletedStage);
  rec.PAX = static_cast<uint16_t>(ContractStage.Pax);
  rec.Payload = ContractStage.Cargo;
  // The cast keeps one byte: 300 hits would turn into 44, so the counts are held at 255.
  rec.HitsOnUs = static_cast<uint8_t>(r.HitsOnUs > 255 ? 255 : r.HitsOnUs);
  rec.RedHits = static_cast<uint8_t>(r.CombatPoints > 255 ? 255 : r.CombatPoints);
  rec.BlueHits = static_cast<uint8_t>(r.FriendlyKills > 255 ? 255 : r.FriendlyKills);
  int points = ObjectivesPoints() + r.ActionPoints;
  rec.ObjectivePoints = static_cast<uint8_t>(points < 0 ? 0 : points);
  // The record is the mission flight's (taken in at its OUT): its number, and the destination the
  // stage machine gave the flight.
  if (rec.Logno <= 0) rec.Logno = CurrentFlight.FlightNo;
  if (rec.SRC[0] == 0) std::snprintf(rec.SRC, sizeof rec.SRC, "%s", CurrentAirport.Icao);
  if (CurrentFlight.Dest[0]) std::snprintf(rec.DST, sizeof rec.DST, "%s", CurrentFlight.Dest);
  CurrentRecord.UnderContract = 1;
  ProfileSettings.Msid[0] = r.CompletedContract > 0 ? r.CompletedContract : 0;
  ProfileSettings.Msid[2] = r.CompletedStage;
  LogMessage("Writelog(0) [Mission_VCDU_End]");
  WriteLogEnd("Writelog(0) [Mission_VCDU_End]");
}

}  // namespace

int ObjectivesPoints() {
  const MissionRunRec& r = MissionRun;
  int points = r.ObjectivesMet ? ContractHeader.Score : 0;
  // With loads dropped, class 'D' is scored by its share of hits, whether or not ObjectivesMet is
  // set. Score 50 with 3 hits of 4 loads gives 37.5, rounded to 38; 5 hits of 4 would give 63 and
  // is held at 50.
  if (MissionClass == 'D' && r.LoadsDropped > 0) {
    int hits = DropHits();
    points = static_cast<int>(std::lround(static_cast<double>(ContractHeader.Score) * hits / r.LoadsDropped));
    if (points > ContractHeader.Score) points = ContractHeader.Score;
  }
  // Tested last, so a friendly loss also voids a drop share.
  if (r.FriendlyKills > 0 || MissionRunCounters.FriendlyLosses > 0) points = 0;
  return points;
}

void EndMission(int kind) {
  MissionRunRec& r = MissionRun;
  // AcceptMission sets State ahead of the run, so an accepted mission can be ended too; with
  // neither set there is nothing to close.
  if (!MissionRunning && r.State == kMissionNone) return;
  if (VlrcaiStarted) {
    VlrcaiStarted = 0;
    TerminateProcessByName("VLRCAI.exe");
    LogMessage("MISSION: VLRCAI Process Terminated");
  }
  // The flight closes where the mission ends: its end as date and time, its minutes since OUT,
  // and the monitor's IN steps and summary (a mission flight at the practice stage may have no ON).
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  FormatDateTime(year, day, hour, minute);
  std::snprintf(MissionEndText, sizeof MissionEndText, "%s %s", DateText, TimeText);
  GetMinutes(7);
  const int flightMinutes = MinutesSinceOut;
  SITWithoutOn();
  // Writing the record reads the contract's stages again: what the end needs of the stage first.
  char campaign[sizeof CampaignFile];
  std::memcpy(campaign, CampaignFile, sizeof campaign);
  const char letter = MissionLogLetter();
  int number = r.MissionNumber;
  r.CompletedContract = number;
  // Flights already logged from this airport plus one: two earlier ones make this stage 3.
  r.CompletedStage = CountMissionFlights(CurrentAirport.Icao, number) + 1;
  // Must be set before ObjectivesPoints and WriteMissionRecord read it.
  r.FriendlyKills = MissionRunCounters.FriendlyLosses;
  int objectives = ObjectivesPoints();
  if (MissionClass == 'D' && r.LoadsDropped > 0)
    Log("MISSION: Airdrop hit %d out of %d dropped", DropHits(), r.LoadsDropped);
  int bonus = objectives + r.ActionPoints;
  // Kind 1 is a least engaged time, kind 2 a longest flight time. With a limit of 10 minutes, 599
  // engaged seconds give 9 and lose the bonus while 600 keep it; a flight of exactly 10 minutes
  // keeps it too. Combat points are added later and survive a missed limit.
  if (MissionTimeLimit.Kind == 1 && r.EngagedSeconds / 60 < MissionTimeLimit.Minutes) bonus = 0;
  if (MissionTimeLimit.Kind == 2 && flightMinutes > MissionTimeLimit.Minutes) bonus = 0;
  if (r.HitsOnUs > 0) Log("MISSION: Hostile fire hits on us: %d", r.HitsOnUs);
  char cls[2] = {letter, 0};
  // A crash or abort writes neither record nor campaign file here, only a log line.
  if (kind == kEndEnded) {
    WriteMissionRecord();
    if (campaign[0]) WriteCampaignFile(campaign);
    Log("MISSION: Number %d Class '%s' ENDED.", number, MissionClassName(letter));
    Log("MISSION: Points for Objectives Met: %d", objectives);
    Log("MISSION: Points from Actions: %d", r.ActionPoints);
    Log("MISSION: Points from Combat Hits: %d", r.CombatPoints);
    Log("MISSION: Final Computed Bonus: %d", bonus + r.CombatPoints);
    PostDispatchMessage(0, "DISPATCH", "Flight Update Transmitted", "", 0, 0, 1);
  } else {
    Log("MISSION: Number %d Type %s FLT %d %s", number, cls, CurrentFlight.FlightNo,
        kind == kEndCrashed ? "CRASHED" : "ABORTED");
  }
  // ResetMission clears the run state, but ShowContractCompleted reads these two afterwards, so
  // they are carried across.
  int contract = r.CompletedContract, stage = r.CompletedStage;
  ResetMission();
  r.CompletedContract = contract;
  r.CompletedStage = stage;
  MissionFlight = 0;
  FindMission(CurrentAirport.Icao, AircraftVolumeClass());
  // ResetMission has emptied both lists, so they are filled again for the current airport.
  BuildMissionArray(CurrentAirport.Icao, AircraftVolumeClass());
  SetLvarInt(0, "(L:VALTORINE_MISSION,number)");
  if (kind != kEndEnded) {
    SetPage(10);
    DrawVcduPage();
  }
}

void ResetMission() {
  FillMissionCalls();
  ReleaseMissionObjects();
  ReleaseMissionEffects();
  ResetMissionRunState();
  ContractSet[0] = 0;
  ContractHeader = ContractHeaderRec{};
  ContractOk = 1;
  ContractStage = ContractStageRec{};
  MissionTargetCount = 0;
  MissionTimeLimit = MissionTimeLimitRec{};
  MissionElapsedSeconds = 0;
  ClearStageLists();
  OfferedMissions.Count = 0;
  RefusedMissions.Count = 0;
  DropList.Count = 0;
  MissionRunCounters = MissionRunCountersRec{};
  ResetTargetMarkingState();
}

// Reads lines of contract, name and mark, so "12,Truck1,1" gives contract 12, name Truck1 and mark
// 1. The list is emptied first, so a failed open leaves no objects of an earlier campaign.
int ReadCampaignFile(const char* name) {
  CampaignObjectCount = 0;
  char path[kPathSize];
  if (!CampaignPath(path, sizeof path, name)) return -1;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  int n = 0;
  while ((n = ReadBoundedLine(f, kDataLineChars)) != -1) {
    if (n < 2 || LineBuffer[0] == ';') continue;
    if (CampaignObjectCount >= kMaxCampaignObjects) break;
    CampaignObjectEntry e{};
    char number[16] = "";
    const char* p = LineBuffer;
    int i = 0;
    while (*p && *p != ',' && i < 15) number[i++] = *p++;
    if (*p == ',') p++;
    e.Contract = ReadInt(number);
    // At most 16 characters of the name are kept; the rest is skipped up to the comma so that the
    // mark is still found.
    i = 0;
    while (*p && *p != ',' && *p != '\n' && *p != '\r' && i < 16) e.Name[i++] = *p++;
    while (*p && *p != ',') p++;
    if (*p == ',') p++;
    e.Mark = ReadInt(p);
    CampaignObjects[CampaignObjectCount++] = e;
  }
  vplat::FileClose(f);
  if (CampaignObjectCount > 0) LogFormat("Campaign file '%s' Loaded with %d Entries", name, CampaignObjectCount);
  return 1;
}

int WriteCampaignFile(const char* name) {
  char path[kPathSize];
  if (!CampaignPath(path, sizeof path, name)) return -1;
  char folder[kPathSize];
  ContractsPath(folder, sizeof folder, "Common");
  // The folder must exist before the new file can be created in it.
  vplat::FolderCreateAll(folder);
  // Written beside the old file and renamed over it: a crash mid-write leaves the pilot's
  // campaign as it was.
  Rewrite out(path);
  if (!out.file) return -1;
  for (int i = 0; i < CampaignObjectCount && i < kMaxCampaignObjects; i++)
    out.Printf("%d,%s,%d\n", CampaignObjects[i].Contract, CampaignObjects[i].Name, CampaignObjects[i].Mark);
  return out.Commit();
}

// Compares 16 characters, as many as the reader keeps, so names that differ only after the 16th
// count as the same object.
int FindCampaignObject(const char* name) {
  for (int i = 0; i < CampaignObjectCount && i < kMaxCampaignObjects; i++)
    if (std::strncmp(CampaignObjects[i].Name, name, 16) == 0) return i;
  return -1;
}

// Reads each stage into ContractStage, overwriting the one loaded before, and compares its load
// with the logbook's totals.
int CountLoadedLegs(int contract) {
  int last = GetLastContractStage(contract);
  int flown = 0;
  int stages = 0;
  for (int stage = 1; stage <= last; stage++) {
    int read = ProcessContractFile(contract, stage);
    if (read <= 0) return read;
    stages++;
    int pax = 0, payload = 0;
    for (int i = 0; i < LogCount && i < kLogbookSize; i++) {
      const logrec& l = Logbook[i];
      if (l.ContractNo != contract || l.ContractStage != stage || l.Status != 1) continue;
      // Several flights can share a stage's load: 60 and 40 passengers together meet a demand of
      // 100. Passengers and payload must both be reached.
      pax += l.PAX;
      payload += l.Payload;
    }
    if (pax >= ContractStage.Pax && payload >= ContractStage.Cargo) flown++;
  }
  // With 2 of 3 stages flown the result is 3; with all 3 it is 100.
  return flown >= stages ? 100 : flown + 1;
}

int ShowContractCompleted() {
  const MissionRunRec& r = MissionRun;
  // An unreadable stage gives 0 or less, which also differs from 100, so nothing is announced.
  if (r.CompletedContract <= 0 || CountLoadedLegs(r.CompletedContract) != 100) return 1;
  char line[48];
  std::snprintf(line, sizeof line, "CONTRACT %d-%d IS", r.CompletedContract, r.CompletedStage);
  PostDispatchMessage(0, line, "COMPLETED.", "", 5 + RandomBelow(10), 0, 1);
  return 1;
}

// A name already listed is ignored, which also covers objects loaded from the campaign file.
void RecordDestroyedObject(int missionObjectIndex) {
  MissionObjectView object;
  if (!GetMissionObjectView(missionObjectIndex, &object)) return;
  if (FindCampaignObject(object.Name) >= 0 || CampaignObjectCount >= kMaxCampaignObjects) return;
  CampaignObjectEntry& e = CampaignObjects[CampaignObjectCount];
  e.Contract = MissionRunCounters.ContractNumber;
  std::snprintf(e.Name, sizeof e.Name, "%s", object.Name);
  e.Mark = 1;
  CampaignObjectCount++;
}

}  // namespace vt
