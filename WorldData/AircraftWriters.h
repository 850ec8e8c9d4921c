// The writers of the aircraft file (the format LoadAircraft reads, WorldData/AircraftConfig.h) and
// of the load map (the format of the payload code's LoadMapping), and the check that keeps text of
// other origin (registrations, models and folder names from aircraft packages or the simulator)
// from steering a file name.
#pragma once
#include <cstdint>

#include "WorldData/AircraftConfig.h"

namespace vt {

constexpr int kMapTextSize = 256;

// A load map as WriteMapping puts it on disk.
struct MapDraftRec {
  char Type[kMapTextSize] = "";
  char Name[kMapTextSize] = "";
  int32_t EmptyPayload = 0;
  int32_t Config = -1;        // 0 convertible, 1 cargo, 2 passenger; below 0 not written
  int32_t PaxSeats = -1;      // each count written when 0 or more
  int32_t Jumpseats = -1;
  int32_t Attendants = -1;
  char Reg[kMapTextSize] = "";
  int32_t NoGPWS = 0;
  int32_t NoFO = 0;
  int32_t NoFA = 0;
  int32_t NoLoad = 0;
  int32_t NoLoadFuel = 0;
  int32_t SimLoad = 0;
  int32_t PaxPrompt = -1;
  int32_t NoCrewPaxReports = -1;
  int32_t NoSlickRwy = 0;
  int32_t BaggageOnly = -1;
  int32_t TankMarked[kAircraftTanks + 1] = {};  // slots 1..11
  int32_t TankValue[kAircraftTanks + 1] = {};   // fill priority
  int32_t AcStations = 0;     // payload stations of the simulator aircraft
  StationEntry Station[kMaxAircraftStations] = {};
  char StationName[kMaxAircraftStations][kMapTextSize] = {};
  ExitMapsRec Exits;
  int32_t MaxPayload = -1;
  int32_t PoundsPerPax = 0;   // written when 130..250
};
extern MapDraftRec MapDraft;
// 1 once WriteMapping wrote a load map in this run.
extern int MappingWritten;

// Writes folder (or SimRoot + "Valtorine\Aircraft\") + type [+ "_" + reg] + ".cfg" from
// AircraftConfig (with the station tables when withStations is set). 1 written; -1 the file cannot
// be created (or type / reg cannot name a file), any earlier file left as it was.
int WriteAircraft(const char* type, const char* reg, int withStations, const char* folder);
// Writes MapDraft to path, or to SimRoot + "Valtorine\Aircraft\Maps\" + name + ".cfg". 1 written;
// -1 replace is 0 and the file exists (nothing written); -2 the file cannot be created.
int WriteMapping(const char* name, int replace, const char* path);

// Copies a name part of third-party origin into out for use in a file name: '\', '/', ':', '*',
// '?', '"', '<', '>', '|' and control characters become '_'. 1 unchanged; 0 changed (logged with
// what, the original and the result); -1 refused: it holds ".." (out is then empty, logged).
int SafeNamePart(const char* text, char* out, int size, const char* what);

// The writers' run state back to its start, for tests.
void ResetAircraftWritersState();

}  // namespace vt
