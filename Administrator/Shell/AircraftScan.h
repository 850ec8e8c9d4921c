// The administrator's table of the simulator's aircraft, each matched to one of the product's
// aircraft types: built by scanning the simulator's aircraft folders (honouring the user's list of
// folders never to scan) or, under MSFS, from the product's override files; kept between runs in
// the aircraft database (Administrator/Shell/AircraftDatabase.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

constexpr int kMaxScannedAircraft = 8192;
constexpr int kScanPathSize = 260;
constexpr int kScanTypeSize = 64;
constexpr int kScanNameSize = 256;
constexpr int kScanListSize = 8192;  // registrations and liveries
constexpr int kMaxNoScanRules = 1024;
constexpr int kNoScanRuleSize = 32;  // 31 characters
constexpr int kMaxVariantTexts = 1024;
constexpr int kMaxOverrideEntries = 256;
constexpr char kRegistrationEnd = 0x01;  // follows each registration

struct ScannedAircraftEntry {
  char ConfigFile[kScanPathSize];   // the aircraft.cfg path, '/' as '\' (empty with MSFS)
  char FolderName[kScanPathSize];   // the aircraft's sub-folder (MSFS: the override file's name)
  char Type[kScanTypeSize];         // the product's aircraft type
  char Variant[kScanTypeSize];      // empty for the first entry of a folder
  char DisplayName[kScanNameSize];  // load-map or model name [+ " " + variant]
  char Registrations[kScanListSize];  // each ATC_ID followed by 0x01
  int32_t MaxGrossWeight;           // pounds
  int32_t EmptyWeight;              // pounds
  int32_t NoVariant;                // 1 when no second variant text was read
  int32_t EngineClass;              // 0 piston, 1 jet, 3 helicopter turbine, 5 turboprop
  char Liveries[kScanListSize];     // each TITLE as ,"title" (not stored in the database)
};

// The entries are held in blocks of kScannedAircraftBlock, each allocated when an entry of it is
// first used and freed when the table is cleared: the module's address space follows the installed
// aircraft in small ranges instead of one range for the whole table. An entry whose block cannot be
// had (or an index outside the table) is a scratch entry, emptied on each use.
constexpr int kScannedAircraftBlock = 64;
constexpr int kScannedAircraftBlocks = kMaxScannedAircraft / kScannedAircraftBlock;
static_assert(kMaxScannedAircraft % kScannedAircraftBlock == 0, "whole blocks");
struct ScannedAircraftEntries {
  ScannedAircraftEntry* Block[kScannedAircraftBlocks] = {};
  ScannedAircraftEntry& operator[](int index);
  // Reads allocate nothing: an entry whose block is not held reads empty.
  const ScannedAircraftEntry& operator[](int index) const;
};
struct ScannedAircraftRec {
  ScannedAircraftEntries Entry;
  int32_t Count = 0;
};
// Entries at and beyond Count are always empty.
extern ScannedAircraftRec ScannedAircraft;
// The entry at index with its block allocated (zeroed): nullptr when the index is outside the table
// or the block cannot be had; the scan and the database load then end as at a full table.
ScannedAircraftEntry* ScannedAircraftSlot(int index);
// Tests: how many more blocks may be allocated (-1: as many as the system gives).
extern int ScannedAircraftBlocksAllowed;

// The folders never to scan (Config\no_scan_folders.txt), upper-cased; Last is the index of the
// last rule, -1 until a file with at least one rule was read.
struct NoScanRulesRec {
  char Rule[kMaxNoScanRules][kNoScanRuleSize];
  int32_t Last;
};
extern NoScanRulesRec NoScanRules;

// Reads the rules unless they are already held.
void LoadNoScanFolders();
// 1 when a rule occurs in the upper-cased path with a backslash put in front (logged); else 0.
int IsNoScanFolder(const char* folder);
// The rule of one line of the rules file into rule (kNoScanRuleSize bytes): 1 accepted (not yet
// checked against the rules held), 0 refused.
int NoScanRuleOf(const char* line, int length, char* rule);
// Builds the table and saves it (SaveAircraftDb); the number of entries.
int ScanAircraft();
// Adds the aircraft of one folder of aircraft sub-folders.
void ScanAircraftDbFolder(const char* folder);
// Adds one MSFS override file (SimRoot + "Valtorine\Aircraft\Overrides\" + name) at index: 1 when
// the entry counts.
int ReadOverrideCfg(int index, const char* fileName);
// Empties the text columns, zeroes the integers and clears the count.
void ClearAircraftTables();

// The names of a folder's entries matching the pattern, folders (1) or files (0), "." and ".."
// left out, in the order the simulators' file system lists them (case-insensitive).
std::vector<std::string> ListFolderNames(const char* folder, const char* pattern, int folders);

// Everything above back to its start (the rules unread), for tests.
void ResetAircraftScanState();

}  // namespace vt
