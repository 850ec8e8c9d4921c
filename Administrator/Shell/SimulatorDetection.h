// Simulator detection: which simulator the administrator runs in and where its root folder is
// (SimulatorKind, SimRoot), found from the registry, the working folder and its programs, or the
// user's answers; and, before the administrator window opens, the collection of the simulator's
// extra SimObjects folders, the crew voice sets and the aircraft list.
#pragma once
#include <cstdint>

#include "Foundation/Profile.h"

namespace vt {

constexpr int kMaxSimObjectFolders = 256;
constexpr int kSimObjectPathSize = 260;  // 259 characters with the trailing backslash
constexpr int kMaxVoiceSets = 64;
constexpr int kVoiceSetListNameSize = 66;  // names of fewer than 66 characters

// What detection found, kept for the window and the pages.
struct SimulatorFoundRec {
  // The install paths of the registry, upper-cased ("" when not found).
  char Fsx[kPathSize];
  char FsxSteam[kPathSize];
  char P3d2[kPathSize];
  char P3d3[kPathSize];
  char P3d4[kPathSize];
  char P3d5[kPathSize];
  char Fs9[kPathSize];
  char MsfsFolder[kPathSize];         // MSFS only
  char MakeRunwaysFolder[kPathSize];  // MSFS only: the airport-database builder's output
  char RootFolderName[kPathSize];     // the last folder of SimRoot (the window caption)
  char Caption[kPathSize];
  char SavedFolder[kPathSize];  // the working folder at detection, set back when the window closes
};
extern SimulatorFoundRec SimulatorFound;

struct SimObjectFoldersRec {
  char Paths[kMaxSimObjectFolders][kSimObjectPathSize];
  int32_t Count;
};
extern SimObjectFoldersRec SimObjectFolders;

struct VoiceSetsRec {
  char FirstOfficer[kMaxVoiceSets][kVoiceSetListNameSize];
  int32_t FirstOfficerCount;
  char Attendant[kMaxVoiceSets][kVoiceSetListNameSize];
  int32_t AttendantCount;
};
extern VoiceSetsRec VoiceSets;

// atLoad non-zero: detection only (the module's start); 0: detection, then the collection.
void InitializeInterface(int atLoad);
// A Prepar3D add-on registry: every add-on folder of its PATH lines read for SimObjects folders.
void ReadAddOnsCfg(const char* path);
// An add-on's description folder + "\add-on.xml": its SimObjects folders.
void ReadAddOnXml(const char* folder);
// Adds a folder (a trailing backslash is added): 1; 0 the list is full or the path too long
// (logged).
int AddSimObjectFolder(const char* path);

void ResetSimulatorDetectionState();

}  // namespace vt
