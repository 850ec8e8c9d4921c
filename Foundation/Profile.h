// The pilot profile (Config\profile.cfg) as the module-wide record every subsystem reads.
// Start values are the compiled-in defaults; LoadProfile fills the record, WriteProfile writes it.
// Config\base.cfg is the first profile of an installation: LoadCfg makes profile.cfg from it.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPathSize = 261;

constexpr int kMaxDispatchers = 64;   // dispatcher names of the profile
constexpr int kMaxProfileAirlines = 64;
constexpr int kMaxPilots = 24;
constexpr int kProfileNameSize = 64;  // dispatcher names and airline codes: 63 characters
constexpr int kPilotNameSize = 40;    // pilot names: 39 characters

// One PILOT=id,name,current,0,date,c,t,p line.
struct ProfilePilot {
  int32_t Id = 0;                  // low 16 bits: the pilot number
  char Name[kPilotNameSize] = "";
  int32_t Date = 19930121;         // yyyymmdd
  int32_t C = 15;
  int32_t T = 3;
  int32_t P = 3;
};

struct ProfileSettingsRec {
  // Installation roots. Relative folders are under SimRoot.
  char LogRoot[kPathSize] = "Valtorine\\Data\\";    // data folder (LOGROOT)
  char Backup[kPathSize] = "Valtorine\\Backup\\";   // backup folder (BACKUP)
  int Supports = 0;                                  // simulator kind (SUPPORTS): 1, 10, 11, 20-23, 30
  char SoRoot[kPathSize] = "";                       // simulator-objects root (SOROOT)
  char MrRoot[kPathSize] = "Valtorine\\MR\\";       // airport-database builder folder (MRROOT)

  int32_t Background = 0;            // BACKGROUND: background setting of the device
  char Email[256] = "";              // EMAIL
  char Font[256] = "";               // FONT: screen font name
  char FlightPlanPath[256] = "";     // FLIGHT_PLAN_PATH

  char Dispatchers[kMaxDispatchers][kProfileNameSize] = {};  // DISPATCHER lines
  int32_t DispatcherCount = 0;
  char Airlines[kMaxProfileAirlines][kProfileNameSize] = {};  // AIRLINE codes
  int32_t AirlineCount = 0;
  char CurrentAirline[32] = "";      // the AIRLINE line with a non-zero flag
  ProfilePilot Pilots[kMaxPilots] = {};
  int32_t PilotCount = 0;
  int32_t CurrentPilot = 0;          // pilot number (low 16 bits of the id) of the current pilot

  // MSID: [0] contract number, [1] run, [2] stage, [3] date, [4] time of the running mission.
  int32_t Msid[5] = {0, 0, 0, 0, 0};

  // Weather sources.
  char MetarType[256] = "(none)";    // METARTYPE
  int32_t MetarFormat = 0;           // METARFORMAT: 1 METARDATA is a folder, 2 it is the data file
  char MetarData[260] = "C:\\";      // METARDATA
  char MetarPath2[260] = "";         // second METAR path: METARDATA read while METARFORMAT is 2
  int32_t MetarSource = 0;           // METARSOURCE: 1 weather data source files, else the simulator
  int32_t MetarShow = 0;             // METARSHOW
  char AltMetarData[260] = "";       // ALTMETARDATA
  int32_t MetarStale = 12;           // METARSTALE: hours, 0..48

  // Hazard advisories and de-icing.
  int32_t HazardBrakes = 0;          // HAZARDBRAKES
  int32_t HazardCb = 0;              // HAZARDCB
  int32_t HazardDeice = 0;           // HAZARDDEICE
  int32_t HazardIce = 0;             // HAZARDICE
  int32_t HazardRwy = 0;             // HAZARDRWY
  int32_t DeiceTime = 10;            // DEICETIME: multiplier of the de-icing timers

  // Missions, loading and crew.
  int32_t NoMissions = 0;            // NOMISSIONS
  int32_t SecsPerTon = 0;            // SECSPERTON
  int32_t NoLoad = 0;                // NOLOAD
  int32_t NoLoadFuel = 0;            // NOLOADFUEL
  int32_t SimLoad = 0;               // SIMLOAD
  int32_t RequireGate = 0;           // REQUIREGATE
  int32_t NoFo = 0;                  // NOFO: no first officer
  int32_t NoFa = 0;                  // NOFA: no flight attendant
  int32_t PaxPrompt = 0;             // PAXPROMPT
  int32_t NoWarning = 0;             // NOWARNING
  int32_t EnableGpws = 0;            // ENABLEGPWS

  // Display units (kinds of the unit helpers): altitude 0 m, 1 ft; distance 0 km, 1 sm, 2 nm;
  // liquid 0 l, 1 US gal, 2 kg, 3 lb; speed 0 km/h, 1 kt; visibility 0 sm, 1 m; weight 0 kg, 1 lb.
  int32_t Weight = 1;                // WEIGHT
  int32_t Distance = 2;              // DISTANCE
  int32_t Visibility = 0;            // VISIBILITY
  int32_t Speed = 1;                 // SPEED
  int32_t Liquid = 3;                // LIQUID
  int32_t Altitude = 1;              // ALTITUDE

  int32_t MinSecsPerItem = 0;        // MINSECSPERITEM: loading seconds per item
  int32_t MaxHeadwind = 0;           // MAXHEADWIND

  // Chances of the day's events (tenths of a percent).
  int32_t FailurePct = 0;            // FAILUREPCT
  int32_t CabinPct = 5;              // CABINPCT
  int32_t BlownTirePct = 0;          // BLOWNTIREPCT
  int32_t CargoShiftPct = 0;         // CARGOSHIFTPCT
  int32_t BirdStrikePct = 0;         // BIRDSTRIKEPCT: 0..1150

  int32_t ShowFault = 0;             // SHOWFAULT
  int32_t DebugMode = 0;             // DEBUGMODE
  int32_t PreloadPct[5] = {30, 40, 60, 70, 80};  // PRELOADPCT by aircraft class
  // PAXTIMING1-5: [n][0] passenger count, [n][1] panel updates per passenger.
  int32_t PaxTiming[5][2] = {{0, 40}, {25, 25}, {50, 20}, {100, 15}, {200, 10}};
  int32_t SimconnectCollisionDetect = 0;       // SIMCONNECT_COLLISION_DETECT: 0..1
  int32_t SimconnectCollisionConsequence = 0;  // SIMCONNECT_COLLISION_CONSEQUENCE: 0..2
  int32_t ConfigLogLevel = 0;                  // CONFIG_LOG_LEVEL: 0..3

  // Brake-temperature model: the file's integers divided by 1000 (BRAKE_BLEED_AIR as it is).
  double BrakeAddScrub = 1.1;                   // BRAKE_ADD_SCRUB
  double BrakeAddThreshold = 0.98;              // BRAKE_ADD_THRESHOLD
  double BrakeBleedBase = 17500.0;              // BRAKE_BLEED_BASE
  double BrakeBleedMaterial[3] = {0.015, 0.025, 0.03};  // BRAKE_BLEED_MATERIAL1-3
  double BrakeBleedFan = 0.04;                  // BRAKE_BLEED_FAN
  double BrakeBleedBrake = 15.0;                // BRAKE_BLEED_BRAKE
  int32_t BrakeBleedAir = 100;                  // BRAKE_BLEED_AIR
};

extern ProfileSettingsRec ProfileSettings;
extern int ProfileLoaded;        // logging is enabled while 1
extern char SimRoot[kPathSize];  // the simulator folder, ending in "\"

// The simulator kind (SimulatorKind) is SimLink/SimState.h; SUPPORTS sets it.

// Loads the configuration once a run: profile.cfg (made from base.cfg the first time), the options
// and the airline economics. Returns LoadProfile's result, or 0 when already loaded.
int LoadCfg();
// Reads SimRoot + "Valtorine\Config\" + name. 1 read; -1 the file was not found.
int LoadProfile(const char* name);
// Writes Config\<name> from ProfileSettings beside the old file and renames it over.
// 1 written; -1 the file could not be written (the old file is left as it was).
int WriteProfile(const char* name);
// Proves that the Config and data folders are writable: 1, or the negative code of the failing step
// (-1 create, -2 rename, -3 read back, -4 delete in Config; -11 to -14 in the data folder).
int TestWriteAccess();
// One round of that test in a folder (name written, renamed, read back, deleted): 1, or codeBase - 1
// create, - 2 rename, - 3 read back, - 4 delete.
int ProveFolderWritable(const char* folder, const char* name, const char* renamed, int codeBase);
// The Prepar3D version found in root's Config folder (marker files, else P3dInfo.cfg); 0 none.
int ReadP3dInfo(const char* root);
int ReadP3dInfoAtRoot();

// Applies a SUPPORTS value to ProfileSettings.Supports and SimulatorKind (SimLink/SimState.h).
void ApplySupports(int value);
// The data folder as a full path ending in "\": LogRoot when absolute, else SimRoot + LogRoot.
// Returns 1, or 0 when cut to the buffer.
int DataFolder(char* out, int size);
// SimRoot + "Valtorine\Config\" + name. Returns 1, or 0 when cut.
int ConfigFilePath(char* out, int size, const char* name);
// SimRoot + "Valtorine\Contracts\" + name (name may be empty). 1, or 0 when cut.
int ContractsPath(char* out, int size, const char* name);

// Resets the profile, the options, SimRoot and ProfileLoaded to their start values.
void ResetConfigState();

}  // namespace vt
