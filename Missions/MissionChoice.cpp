// Mission choice: the contract scan shared by the three searches, the two lists, the pick, the
// combat alert, exclusions, selection and acceptance.
#include "Missions/MissionChoice.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Missions/Statements.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Airports.h"

namespace vt {

// Decides which contracts of an airport's file the aircraft may fly and brings one of them to the
// device. Each search first collects the header lines into Scan, then parses one contract at a
// time into shared globals such as ContractHeader and tests them against the aircraft and the
// logbook. BuildMissionArray gives each refusal a reason and fills two lists, while the Find
// searches gather Candidates and draw one by priority. Scan, ScanList and Candidates are single
// static tables, so one search must finish before another starts.
MissionListRec OfferedMissions;
MissionListRec RefusedMissions;

namespace {

constexpr int kMaxScan = 256;

// A contract of the file: its number and its header line as written.
struct ScannedContract {
  int32_t Number;
  // Kept whole because parsing other contracts reuses LineBuffer; ReadContract copies it back to
  // parse it.
  char Header[kLineBufferSize];
};
struct ScanRec {
  ScannedContract Contracts[kMaxScan];
  int32_t Count;
};
ScanRec Scan;

// The scan list of BuildMissionArray.
struct ScanListRec {
  MissionListEntry Entries[kMaxScan];
  int32_t Count;
};
ScanListRec ScanList;

struct CandidateRec {
  int32_t Number;
  int32_t Priority;
  int32_t Flights;
};
struct CandidatesRec {
  CandidateRec Entries[kMaxMissionList];
  int32_t Count;
};
CandidatesRec Candidates;

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

void SetSearchSet(const char* airport) { std::snprintf(ContractSet, sizeof ContractSet, "%s", airport ? airport : ""); }

// Reads every contract header of the search airport's file into Scan. The file's path in `path`;
// false when it cannot be opened.
bool ReadContractHeaders(const char* airport, char* path, int size) {
  Scan.Count = 0;
  SetSearchSet(airport);
  // The path is built from ContractSet, so the search set must be in place first.
  OpenContractsFile(path, size, ContractSet);
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return false;
  while (ReadContractLine(f) == 0) {
    if (LineBuffer[0] == 0 || LineBuffer[0] == ';') continue;
    Cursor = 0;
    GetToken(1);
    if (!IsContractKeyword(Token) || LineBuffer[Cursor] != '=') continue;
    // Headers past the 256th are dropped, yet the loop still runs to the end of the file.
    if (Scan.Count >= kMaxScan) continue;
    ScannedContract& c = Scan.Contracts[Scan.Count++];
    std::memcpy(c.Header, LineBuffer, sizeof c.Header);
    NextToken(0);
    c.Number = ReadInt(Token);
  }
  CloseContractCopy();
  vplat::FileClose(f);
  return true;
}

// Parses the contract's header line; then stage 1 from the file of the contract's own set. The
// header's result (below 1: the contract is not listed) in *header, stage 1's result returned.
int ReadContract(const ScannedContract& c, const char* airport, int* header) {
  // The contract before may have left its own OFFERED value in ContractSet, so each one starts
  // again from the search airport.
  SetSearchSet(airport);
  // Text, length and cursor are set together, as if the header had just been read from the file.
  std::memcpy(LineBuffer, c.Header, sizeof c.Header);
  LineLength = static_cast<int>(std::strlen(LineBuffer));
  Cursor = 0;
  *header = ProcessContractStmt(c.Number);
  // A bad header also returns 0, so callers look at *header to tell it from a stage 1 result of 0.
  if (*header < 1) {
    Log("MISSION: Number %d not offered due to error", c.Number);
    return 0;
  }
  return ProcessContractFile(c.Number, 1);
}

// The contract is offered at the airport (OFFERED is the airport, or "*").
bool OfferedHere(const char* airport) {
  return std::strcmp(ContractSet, "*") == 0 || std::strcmp(ContractSet, airport) == 0;
}

bool ModelDiffers() { return ContractHeader.Model[0] != 0 && std::strcmp(ContractHeader.Model, AircraftModelText()) != 0; }

void CopyName(char* out, const char* text) { std::snprintf(out, kMissionListNameSize, "%.35s", text); }

// Puts the scan list into the two lists, by flights from here: 0 .. 98, then 99 and more.
void SortIntoLists() {
  // One sweep per flight count keeps the file order among equal counts. Entries with 2, 0, 2 and
  // 120 flights come out as 0, 2, 2, 120, the last one in the sweep for j = 99.
  for (int j = 0; j < 100; j++) {
    for (int i = 0; i < ScanList.Count; i++) {
      const MissionListEntry& e = ScanList.Entries[i];
      if (j < 99 ? e.Flights != j : e.Flights < 99) continue;
      MissionListRec& list = e.Reason[0] == 0 ? OfferedMissions : RefusedMissions;
      if (list.Count < kMaxMissionList) list.Entries[list.Count++] = e;
    }
  }
}

// The pick among the candidates: one with PRIORITY above 0 alone is taken; else passes of draws.
int PickCandidate(bool logged) {
  if (Candidates.Count == 0) return 0;
  // No draw is made here: a lone candidate with priority 5 is taken at once.
  if (Candidates.Count == 1 && Candidates.Entries[0].Priority > 0) return Candidates.Entries[0].Number;
  // Passes repeat because one pass can leave nobody drawn. If all priorities are 0 no draw can
  // pass, and the limit ends the loop.
  for (int pass = 0; pass < 256; pass++) {
    int pick = 0;
    int fewest = 99999;
    for (int i = 0; i < Candidates.Count; i++) {
      const CandidateRec& c = Candidates.Entries[i];
      if (logged)
        LogFormat("MISSION: Pass %d Considering #%d Odds=%d Count=%d", pass, c.Number, c.Priority, c.Flights);
      int draw = RandomBelow(100);
      // Priority decides who passes, flights decide among those. Take A with priority 50 and 2
      // flights, B with 30 and 0: draws of 10 and 20 pass both and B wins, draws of 10 and 60 pass
      // only A. On equal flights the earlier candidate stays.
      if (draw < c.Priority && c.Flights < fewest) {
        pick = c.Number;
        fewest = c.Flights;
      }
    }
    if (pick) return pick;
  }
  return 0;
}

// Takes the priority from ContractHeader, so it has to be called while the contract just read is
// still parsed there.
void AddCandidate(int number, int flights) {
  if (Candidates.Count >= kMaxMissionList) return;
  Candidates.Entries[Candidates.Count++] = {number, ContractHeader.Priority, flights};
}

void Message(const char* format, int number) {
  char line[64];
  std::snprintf(line, sizeof line, format, number);
  PostDispatchMessage(0, line, "SEE LOG FOR DETAILS", "", 0, 0, 1);
}

void ShowPage(int page) {
  SetPage(page);
  DrawVcduPage();
}

}  // namespace

const char* AircraftModelText() { return SimAircraft.Model; }
int AircraftVolumeClass() { return AircraftConfig.VOLUMECLASS < 0 ? 0 : AircraftConfig.VOLUMECLASS; }
int AircraftCombatCapable() { return AircraftConfig.COMBAT > 0 ? 1 : 0; }

int CountMissionFlights(const char* airport, int number) {
  int count = 0;
  // The second bound keeps the index inside Logbook even if LogCount is larger.
  for (int i = 0; i < LogCount && i < kLogbookSize; i++)
    if (Logbook[i].ContractNo == number && std::strncmp(Logbook[i].SRC, airport, sizeof Logbook[i].SRC) == 0) count++;
  return count;
}

int IsMissionExcluded(int number) {
  for (int i = 0; i < MissionRun.ExcludedCount && i < kMaxExcludedMissions; i++)
    if (MissionRun.Excluded[i] == number) return 1;
  return 0;
}

void ExcludeMission(int number) {
  if (MissionRun.ExcludedCount < kMaxExcludedMissions) MissionRun.Excluded[MissionRun.ExcludedCount++] = number;
  // A rebuild parses other contracts over ContractHeader. During a mission none is done, and the
  // excluded number stays listed until the next build.
  if (!MissionRunning) BuildMissionArray(CurrentAirport.Icao, AircraftVolumeClass());
}

// Excluded contracts and those with a bad header appear in neither list; one whose stage 1 fails
// is listed as refused.
int BuildMissionArray(const char* airport, int volumeClass) {
  // Emptied first, so a failed open returns -1 with both lists empty.
  OfferedMissions.Count = 0;
  RefusedMissions.Count = 0;
  ScanList.Count = 0;
  char search[kIcaoSize];
  std::snprintf(search, sizeof search, "%s", airport ? airport : "");
  char path[kPathSize];
  bool opened = ReadContractHeaders(search, path, sizeof path);
  LogFormat("Building Mission Array from: '%s'", path);
  if (!opened) return -1;
  int offered = 0;
  for (int k = 0; k < Scan.Count; k++) {
    const ScannedContract& c = Scan.Contracts[k];
    if (IsMissionExcluded(c.Number)) continue;
    int header = 0;
    int stage = ReadContract(c, search, &header);
    if (header < 1) continue;
    int flights = CountMissionFlights(search, c.Number);
    const char* reason = "";
    if (stage <= 0) {
      // A failed stage 1 without a stated cause still needs text, because an empty reason would
      // list the contract as offered.
      reason = RefusalReason[0] ? RefusalReason : "[UNKNOWN]";
    } else {
      // Static because reason points into it after this block has ended, until CopyName has taken
      // the text.
      static char done[40];
      // The tests from here on are not exclusive: each one that applies replaces the reason, so
      // the last wins. A contract flown too often that also needs a smaller aircraft shows "Need
      // Smaller A/C".
      if (flights >= ContractHeader.Times) {
        std::snprintf(done, sizeof done, "Already done %d times", flights);
        reason = done;
      }
      // A priority of 100 or more skips the draw. With priority 30 a draw of 45 refuses the
      // contract for this build only; the next build draws again.
      if (ContractHeader.Priority < 100 && RandomBelow(100) > ContractHeader.Priority) reason = "Not Available This Day";
      if (ModelDiffers()) reason = "Incorrect A/C model";
      if (!OfferedHere(search)) reason = "At Wrong Airport";
      if (ContractHeader.VolMax < volumeClass) reason = "Need Smaller A/C";
      if (volumeClass < ContractHeader.VolMin) reason = "Need Larger A/C";
      if (CombatContract && !AircraftCombatCapable()) reason = "Need combat-capable A/C";
      // Class 'R' is the exception: a combat-capable aircraft may fly it although it is not a
      // combat contract.
      if (!CombatContract && AircraftCombatCapable() && MissionClass != 'R') reason = "Need Non-combat A/C";
    }
    if (ScanList.Count < kMaxScan) {
      MissionListEntry& e = ScanList.Entries[ScanList.Count++];
      e.Number = c.Number;
      e.Flights = flights;
      e.Percent = 100;
      CopyName(e.Name, ContractHeader.Name);
      CopyName(e.Reason, reason);
      if (reason[0] == 0) offered++;
    }
  }
  SetSearchSet(search);
  SortIntoLists();
  return offered;
}

// Unlike in BuildMissionArray, the tests form one chain: the first that applies is logged and ends
// the check, and only a contract that passes them all becomes a candidate.
int FindMission(const char* airport, int volumeClass) {
  char search[kIcaoSize];
  std::snprintf(search, sizeof search, "%s", airport ? airport : "");
  LogFormat("MISSION: FindMission called for %s volclass %d ", search, volumeClass);
  Candidates.Count = 0;
  char path[kPathSize];
  bool opened = ReadContractHeaders(search, path, sizeof path);
  Log("MISSION: Contracts file '%s' opened for scan ", path);
  // Done before the open result is tested, so a return of -1 also leaves the briefing name
  // cleared.
  ClearStageLists();
  BriefingFile[0] = 0;
  VlraiRequired = 0;
  if (!opened) return -1;
  const char* here = CurrentAirport.Icao;
  for (int k = 0; k < Scan.Count; k++) {
    const ScannedContract& c = Scan.Contracts[k];
    if (IsMissionExcluded(c.Number)) continue;
    int header = 0;
    if (ReadContract(c, search, &header) != 1) continue;
    int n = c.Number;
    // Counted from the current airport, which differs from the searched one if the caller passes
    // another.
    int flights = CountMissionFlights(here, n);
    if (flights >= ContractHeader.Times) {
      Log("MISSION: Number %d not offered because already done %d time(s)", n, ContractHeader.Times);
    } else if (ModelDiffers()) {
      Log("MISSION: Number %d not offered because you weren't in airplane model '%s'", n, ContractHeader.Model);
    } else if (CombatContract && !AircraftCombatCapable()) {
      Log("MISSION: Number %d not offered because you weren't in a combat-capable airplane", n);
    } else if (!CombatContract && AircraftCombatCapable() && MissionClass != 'R') {
      Log("MISSION: Number %d not offered because you were in a combat-capable airplane", n);
    } else if (!OfferedHere(search)) {
      Log("MISSION: Number %d not offered because it's offered at '%s' but you are at '%s'", n, ContractSet, search);
    } else if (volumeClass > ContractHeader.VolMax) {
      Log("MISSION: Number %d not offered because you're in a volume class %d airplane but the maximum is %d", n,
          volumeClass, ContractHeader.VolMax);
    } else if (volumeClass < ContractHeader.VolMin) {
      Log("MISSION: Number %d not offered because you're in a volume class %d airplane but the minimum is %d", n,
          volumeClass, ContractHeader.VolMin);
    } else {
      AddCandidate(n, flights);
    }
  }
  SetSearchSet(search);
  return PickCandidate(true);
}

// Besides keeping only combat contracts, it counts flights from the searched airport and does not
// test OfferedHere.
int FindCombatMission(const char* airport, int volumeClass) {
  Candidates.Count = 0;
  char search[kIcaoSize];
  std::snprintf(search, sizeof search, "%s", airport ? airport : "");
  char path[kPathSize];
  if (!ReadContractHeaders(search, path, sizeof path)) return -1;
  for (int k = 0; k < Scan.Count; k++) {
    const ScannedContract& c = Scan.Contracts[k];
    if (IsMissionExcluded(c.Number)) continue;
    int header = 0;
    if (ReadContract(c, search, &header) != 1 || !CombatContract) continue;
    int flights = CountMissionFlights(search, c.Number);
    if (flights >= ContractHeader.Times || ModelDiffers()) continue;
    if (volumeClass > ContractHeader.VolMax || volumeClass < ContractHeader.VolMin) continue;
    AddCandidate(c.Number, flights);
  }
  SetSearchSet(search);
  return PickCandidate(false);
}

int PickOfferedMission() {
  int number = FindMission(CurrentAirport.Icao, AircraftVolumeClass());
  return number < 1 ? 1 : number;
}

void DrawAlertPeriod() { MissionRun.AlertPeriod = 3240 + RandomBelow(7000); }

// Works in two rhythms, both counted in calls. After AlertPeriod calls it lists up to 64 nearby
// airports, then tries one of them every 18 calls until a combat mission is found or the list is
// empty. A full list takes 64 x 18 = 1152 calls, less than the shortest drawn period of 3240, so
// it is used up before the next fill.
void CombatMissionAlert() {
  MissionRunRec& r = MissionRun;
  if (++r.AlertCount >= r.AlertPeriod) {
    r.AlertCount = 0;
    r.AlertAirports = 0;
    double lat = AvarReal("(A:PLANE LATITUDE,degrees)");
    double lon = AvarReal("(A:PLANE LONGITUDE,degrees)");
    // Airports are taken in table order, not by distance, so with more than 64 in range the later
    // ones are left out.
    for (int i = 0; i < AirportTable.Count && r.AlertAirports < 64; i++)
      if (GreatCircle(nullptr, lat, lon, AirportTable.Lat[i], AirportTable.Lon[i]) <= 40.0)
        std::snprintf(r.AlertList[r.AlertAirports++], sizeof r.AlertList[0], "%s", AirportTable.Icao[i]);
    r.AlertCycle = 0;
  }
  if (r.AlertAirports <= 0) return;
  if (++r.AlertCycle < 18) return;
  r.AlertCycle = 0;
  char kept[kContractTextSize];
  // The search reads other contracts, so the text on hand is saved and put back before
  // SelectMission may replace it.
  std::memcpy(kept, ContractText, sizeof kept);
  char first[8];
  std::snprintf(first, sizeof first, "%s", r.AlertList[0]);
  int number = FindCombatMission(first, AircraftVolumeClass());
  std::memcpy(ContractText, kept, sizeof kept);
  // Only numbers above 2 raise an alert, which also rules out the results 0 and -1.
  if (number > 2) {
    r.AlertAirports = 0;
    DrawAlertPeriod();
    SelectMission(number);
    PAS("alert.wav", "", 0);
    return;
  }
  // The next airport of the list on the next cycle; a used-up list draws the period again.
  for (int i = 1; i < r.AlertAirports; i++) std::memcpy(r.AlertList[i - 1], r.AlertList[i], sizeof r.AlertList[0]);
  if (--r.AlertAirports <= 0) DrawAlertPeriod();
}

// Leaves MissionNumber alone during a mission, so an alert can show another contract without
// changing the one being flown; only ShownMission moves.
void SelectMission(int number) {
  char kept[kContractTextSize];
  std::memcpy(kept, ContractText, sizeof kept);
  if (!MissionRunning) {
    MissionRun.MissionNumber = number;
    MissionRun.ObjectivesMet = 0;
  }
  if (GetContractText(number, 0) < 0) {
    std::memcpy(ContractText, kept, sizeof kept);
    Message("MISSION %d SYNTAX ERROR", number);
    ShowPage(10);
    return;
  }
  MissionRun.ShownMission = number;
  ShowPage(50);
}

// Reads the text, then stage 1, then sets up the target. State changes only after all three
// succeed, so a refused mission is not left pending. Showing the returned page is left to the
// caller.
int AcceptMission() {
  int number = MissionRun.MissionNumber;
  if (GetContractText(number, 0) < 0) {
    Message("MISSION %d SYNTAX ERROR", number);
    return 10;
  }
  int stage = ProcessContractFile(number, 1);
  // A result of 0 is an unmet requirement and a negative one a syntax error, so the two are tested
  // apart.
  if (stage == 0) {
    Message("MISSION %d REQUIRMENTS NOT MET", number);
    return 10;
  }
  if (stage < 0) {
    Message("MISSION %d SYNTAX ERROR", number);
    return 10;
  }
  if (SetUpStageTarget() < 1) {
    Message("MISSION %d SETUP ERROR", number);
    return 10;
  }
  MissionRun.State = kMissionStartPending;
  return 50;
}

// Setting the counts to zero is enough, since the loops over these tables stop at the count.
void ResetMissionChoiceState() {
  OfferedMissions.Count = 0;
  RefusedMissions.Count = 0;
  ScanList.Count = 0;
  Scan.Count = 0;
  Candidates.Count = 0;
}

}  // namespace vt
