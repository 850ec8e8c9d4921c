// Mission choice: which contracts of the airport's contract file are offered to the aircraft and
// why the others are not, the pick of one contract by chance and by how often it was flown, the
// search for combat contracts near the aircraft in flight, the pilot's exclusions, and the
// selection and acceptance of a mission.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxMissionList = 256;
constexpr int kMissionListNameSize = 36;  // 35 characters

struct MissionListEntry {
  int32_t Number;
  int32_t Flights;  // logged flights of the contract from the search airport
  int32_t Percent;  // 100
  char Name[kMissionListNameSize];
  char Reason[kMissionListNameSize];  // empty for an offered contract
};
struct MissionListRec {
  MissionListEntry Entries[kMaxMissionList];
  int32_t Count;
};
extern MissionListRec OfferedMissions;
extern MissionListRec RefusedMissions;

// Fills the two lists for the airport and the aircraft's volume class. The number of offered
// contracts, -1 when the contract file cannot be opened.
int BuildMissionArray(const char* airport, int volumeClass);
// Picks a contract: its number, 0 when none is chosen, -1 when the contract file cannot be opened.
int FindMission(const char* airport, int volumeClass);
// As FindMission, for combat contracts only and without log lines.
int FindCombatMission(const char* airport, int volumeClass);
// FindMission at the current airport for the aircraft's class, at least 1.
int PickOfferedMission();
// Appends to the exclusion list (ignored when full); when no mission runs, the lists are built
// again for the current airport.
void ExcludeMission(int number);
int IsMissionExcluded(int number);
// Logbook records of the mission number whose departure is the airport.
int CountMissionFlights(const char* airport, int number);
// Shows a mission's briefing page (page 50), or page 10 with "MISSION %d SYNTAX ERROR".
void SelectMission(int number);
// Accepts MissionNumber: the next device page, 50 on success, 10 otherwise.
int AcceptMission();
// Called on every update while a non-combat mission runs in a combat-capable aircraft in flight.
void CombatMissionAlert();
// Draws the combat alert period: 3240 updates plus 0 to 6999.
void DrawAlertPeriod();

// The aircraft's own values the choice reads: model text, volume class, combat capability.
const char* AircraftModelText();
int AircraftVolumeClass();
int AircraftCombatCapable();

void ResetMissionChoiceState();

}  // namespace vt
