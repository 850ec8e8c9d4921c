// The aircraft file: its search by registration, simulator folder, explicit folder, type and type
// aliases; its reader with every key; the type aliases; and the small codes of the configuration.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "SimLink/StationTables.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/LoadingState.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

namespace {

// Finds an aircraft's configuration file and reads its KEY=value lines into AircraftConfig and the
// station, tank, speed call and checklist tables. LoadAircraft tries the candidate paths in order
// of precedence, resets the tables only once a file is open, and passes each line to ReadKey,
// which matches the key and reads the fields. An ALIAS line swaps in another file and starts over.
// The field readers share LineBuffer, Cursor and Token, so they must be called in the order of the
// fields. TypeAliasList keeps the last group of equivalent type names between calls.
constexpr int kAircraftLineChars = 1023;
constexpr int kAliasLineChars = 1023;
constexpr int kMaxAliasJumps = 8;  // ALIAS lines followed in one load (a cycle ends here)
constexpr char kAircraftFolder[] = "Valtorine\\Aircraft\\";

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares without regard to ASCII case. A null pointer matches nothing, not even another null.
bool SameText(const char* a, const char* b) {
  if (!a || !b) return false;
  while (*a && *b) {
    if (Upper(*a) != Upper(*b)) return false;
    ++a;
    ++b;
  }
  return *a == 0 && *b == 0;
}

// The logging of LoadAircraft: silent while the aircraft values are not to be shown.
void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Note(const char* format, ...) {
  // The text is built in the shared LogText, so an earlier content of that buffer is lost once
  // this check is passed.
  if (OptionSettings.AircraftQuiet) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(LogText, kLogTextSize, format, args);
  va_end(args);
  LogBuffer();
}

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

// Null is copied as an empty string, and a text that is too long is cut with its terminator kept.
void Copy(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : ""); }

// An open file closed when it goes out of scope; Reopen closes the old one first.
struct OpenFile {
  vplat::File* file = nullptr;
  OpenFile() = default;
  // A copy would close the same file a second time in its destructor.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { Close(); }
  void Close() {
    if (file) vplat::FileClose(file);
    // Cleared so that a further Close, for example by the destructor, does nothing.
    file = nullptr;
  }
  bool Open(const char* path) {
    // The old file is closed even when the new one then fails to open, which leaves file null.
    Close();
    file = vplat::FileOpen(path, "r");
    return file != nullptr;
  }
};

// SimRoot + "Valtorine\Aircraft\" (+ sub). 1, or 0 when it does not fit.
int ProductFolder(char* out, int size, const char* sub) {
  // snprintf returns the length it wanted to write, so a result of size or more means the path was
  // cut.
  int n = std::snprintf(out, static_cast<size_t>(size), "%s%s%s", SimRoot, kAircraftFolder, sub ? sub : "");
  return n > 0 && n < size;
}

// folder + name [+ "_" + reg] + ".cfg" with both name parts made safe for a file name. 1 built;
// 0 a part was refused or the path does not fit.
int CandidatePath(char* out, int size, const char* folder, const char* name, const char* reg) {
  char safeName[kSimFolderSize];
  char safeReg[kSimFolderSize];
  // An empty name is refused here, so no path of the form "folder\.cfg" is ever tried.
  if (!name || !name[0]) return 0;
  if (SafeNamePart(name, safeName, sizeof safeName, "aircraft file name") < 0) return 0;
  int n;
  if (reg && reg[0]) {
    if (SafeNamePart(reg, safeReg, sizeof safeReg, "registration") < 0) return 0;
    // Name "ABC" with registration "N1" gives "ABC_N1.cfg"; without a registration it is
    // "ABC.cfg". Both parts are checked separately because each comes from the caller.
    n = std::snprintf(out, static_cast<size_t>(size), "%s%s_%s.cfg", folder, safeName, safeReg);
  } else {
    n = std::snprintf(out, static_cast<size_t>(size), "%s%s.cfg", folder, safeName);
  }
  return n > 0 && n < size;
}

// 1 when the loaded alias group holds the (upper-cased) type.
int GroupHolds(const char* type) {
  // Last is the index of the last name, not a count; -1 stands for no group and skips the loop.
  for (int i = 0; i <= TypeAliasList.Last && i < kTypeAliasNames; ++i)
    if (SameText(TypeAliasList.Name[i], type)) return 1;
  return 0;
}

// Tries folder + the type (or each name of its alias group, in order) [+ "_" + reg] + ".cfg".
// 1 opened (aliasIndex tells which name, -1 the type itself); 0 none opened.
int OpenByTypeNames(OpenFile& f, char* path, int size, const char* folder, const char* type, const char* reg,
                    int* aliasIndex, char* lastTried) {
  if (!type || !type[0]) return 0;
  // When the type belongs to the loaded group, its names are tried in the order of the alias file.
  // The type's own name gets no precedence: it is tried only when its place in the group comes up.
  if (TypeAliasList.Last >= 0 && GroupHolds(type)) {
    for (int i = 0; i <= TypeAliasList.Last && i < kTypeAliasNames; ++i) {
      *aliasIndex = i;
      if (!CandidatePath(path, size, folder, TypeAliasList.Name[i], reg)) continue;
      // Kept for the caller's log, which names the last path tried when nothing opens.
      Copy(lastTried, kAircraftPathSize, path);
      if (f.Open(path)) return 1;
    }
    return 0;
  }
  *aliasIndex = -1;
  if (!CandidatePath(path, size, folder, type, reg)) return 0;
  Copy(lastTried, kAircraftPathSize, path);
  return f.Open(path) ? 1 : 0;
}

// The path and the part of it behind "Valtorine\Aircraft\" as the file used.
void RememberFile(const char* path) {
  // FileName gets the part behind the first match of the product folder, found without regard to
  // case. A path outside that folder is kept whole in both fields.
  Copy(AircraftConfig.FilePath, kAircraftPathSize, path);
  const char* behind = path;
  size_t k = std::strlen(kAircraftFolder);
  for (const char* p = path; *p; ++p) {
    size_t i = 0;
    while (i < k && p[i] && Upper(p[i]) == Upper(kAircraftFolder[i])) ++i;
    if (i == k) {
      behind = p + k;
      break;
    }
  }
  Copy(AircraftConfig.FileName, kAircraftFileNameSize, behind);
}

// ---- the line's fields --------------------------------------------------------------------------
// The next comma-separated field (':' and '=' kept, blanks and TABs trimmed) into out; the cursor
// then stands behind its comma. flags: 1 upper-case, 2 drop '.'.
int NextField(char* out, int size, int flags) {
  GetTokenN(0x60 | (flags & 3), kTokenSize);
  TrimBlanks(Token);
  // A field that still begins with a TAB after trimming counts as empty.
  if (Token[0] == '\t') Token[0] = 0;
  Copy(out, size, Token);
  // Moves behind the comma, so that the next call starts on the next field.
  StepOverSeparator();
  return static_cast<int>(std::strlen(out));
}

int NextNumber() {
  char text[64];
  NextField(text, sizeof text, 0);
  return DecimalValue(text);
}

// The rest of the line as written (commas kept), blanks trimmed.
void RestOfLine(char* out, int size) {
  GetRestOfLine(0);
  TrimBlanks(Token);
  Copy(out, size, Token);
}

// Only the word YES in either case counts; "Y" and "1" give 0.
int YesNo(const char* value) { return SameText(value, "YES") ? 1 : 0; }

// The simulator's payload station count, or the table's size while it is not known.
int SimStationCount() {
  // The station table comes first, then the simulator's own count. Both are held to
  // kMaxAircraftStations, because ReadStation uses the result as the limit of its table index.
  if (PayloadStationTable.Count > 0) return std::min(PayloadStationTable.Count, kMaxAircraftStations);
  int count = static_cast<int>(SimStateRecord.PayloadStationCount);
  if (count > 0) return std::min(count, kMaxAircraftStations);
  return kMaxAircraftStations;
}

// ---- numeric keys -------------------------------------------------------------------------------
struct NumberKey {
  const char* key;
  // A pointer to member lets one loop in ReadKey store the value of every row, so a new plain
  // number key needs a row here and no code.
  int32_t AircraftConfigRec::*field;
  // With 0 the limits are ignored and the number is stored as read, negative values included.
  int clamp;  // 1: keep within low..high
  int low;
  int high;
  // A format with a single %s. It receives the text as written in the file, so the log can show a
  // value other than the clamped one that was stored.
  const char* log;
};

// Some fields have two spellings, such as LANDINGLIGHT_INOP and LLINOP; with both in a file the
// later line wins.
constexpr NumberKey kNumberKeys[] = {
    {"CRUISESPEED", &AircraftConfigRec::CRUISESPEED, 0, 0, 0, "CRUISE_SPEED: %s"},
    {"CLIMBSPEED", &AircraftConfigRec::CLIMBSPEED, 0, 0, 0, "CLIMB_SPEED: %s"},
    {"DESCENTSPEED", &AircraftConfigRec::DESCENTSPEED, 0, 0, 0, "DESCENT_SPEED: %s"},
    {"CRUISEALT", &AircraftConfigRec::CRUISEALT, 0, 0, 0, "CRUISE_ALT: %s"},
    {"CLIMBFPM", &AircraftConfigRec::CLIMBFPM, 0, 0, 0, "CLIMB_FPM: %s"},
    {"MAXGROSSWEIGHT", &AircraftConfigRec::MAXGROSSWEIGHT, 0, 0, 0, "MAX_GROSS_WEIGHT: %s"},
    {"EMPTYWEIGHT", &AircraftConfigRec::EMPTYWEIGHT, 0, 0, 0, "EMPTY_WEIGHT: %s"},
    {"MAXPAYLOAD", &AircraftConfigRec::MAXPAYLOAD, 0, 0, 0, "MAX_PAYLOAD: %s"},
    {"PAXSEATS", &AircraftConfigRec::PAXSEATS, 0, 0, 0, "PAX_SEATS: %s"},
    {"JUMPSEATS", &AircraftConfigRec::JUMPSEATS, 1, 0, 120, "JUMP_SEATS: %s"},
    {"COPILOT", &AircraftConfigRec::COPILOT, 0, 0, 0, "COPILOT: %s"},
    {"ATTENDANTS", &AircraftConfigRec::ATTENDANTS, 0, 0, 0, "ATTENDANTS: %s"},
    {"MAXLANDINGWEIGHT", &AircraftConfigRec::MAXLANDINGWEIGHT, 0, 0, 0, "MAX_LANDING_WEIGHT: %s"},
    {"MAXTAKEOFFWEIGHT", &AircraftConfigRec::MAXTAKEOFFWEIGHT, 0, 0, 0, "MAX_TAKEOFF_WEIGHT: %s"},
    {"SERVICEAGL", &AircraftConfigRec::SERVICEAGL, 0, 0, 0, "SERVICE_AGL: %s"},
    {"MAXHEADWIND", &AircraftConfigRec::MAXHEADWIND, 0, 0, 0, "MAX_HEADWIND: %s"},
    {"FUELCAPACITY", &AircraftConfigRec::FUELCAPACITY, 0, 0, 0, "FUEL_CAPACITY: %s"},
    {"FUELRESERVE", &AircraftConfigRec::FUELRESERVE, 0, 0, 0, "FUEL_MINIMUM: %s"},
    {"IFE", &AircraftConfigRec::IFE, 0, 0, 0, "IFE: %s"},
    {"GPWS", &AircraftConfigRec::GPWS, 0, 0, 0, "GPWS: %s"},
    {"LANDINGLIGHT_INOP", &AircraftConfigRec::LandingLight_INOP, 1, 0, 1, "LANDINGLIGHT_INOP: %s"},
    {"LLINOP", &AircraftConfigRec::LandingLight_INOP, 1, 0, 1, "LANDINGLIGHT_INOP: %s"},
    {"ENGINEICE_INOP", &AircraftConfigRec::EngineIce_INOP, 1, 0, 1, "ENGINEICE_INOP: %s"},
    {"ICEINOP", &AircraftConfigRec::EngineIce_INOP, 1, 0, 1, "ENGINEICE_INOP: %s"},
    {"PRESSURIZED_INOP", &AircraftConfigRec::Pressurized_INOP, 1, 0, 1, "PRESSURIZED_INOP: %s"},
    {"PRESSURE_INOP", &AircraftConfigRec::Pressurized_INOP, 1, 0, 1, "PRESSURIZED_INOP: %s"},
    {"NAVLIGHT_INOP", &AircraftConfigRec::NavLight_INOP, 1, 0, 1, "NAVLIGHT_INOP: %s"},
    {"NOSMOKING_INOP", &AircraftConfigRec::NoSmoking_INOP, 1, 0, 1, "NOSMOKING_INOP: %s"},
    {"SEAT_BELTS_INOP", &AircraftConfigRec::Seat_Belts_INOP, 1, 0, 1, "SEAT_BELTS_INOP: %s"},
    {"BEACONLIGHT_INOP", &AircraftConfigRec::BeaconLight_INOP, 1, 0, 1, "BEACONLIGHT_INOP: %s"},
    {"FLAPS_INOP", &AircraftConfigRec::Flaps_INOP, 1, 0, 1, "FLAPS_INOP: %s"},
    {"WINGICE_INOP", &AircraftConfigRec::WingIce_INOP, 1, 0, 1, "WINGICE_INOP: %s"},
    {"BAROMETER_INOP", &AircraftConfigRec::Barometer_INOP, 1, 0, 1, "BAROMETER_INOP: %s"},
    {"BARO_INOP", &AircraftConfigRec::Barometer_INOP, 1, 0, 1, "BAROMETER_INOP: %s"},
    {"PARKINGBRAKE_INOP", &AircraftConfigRec::ParkingBrake_INOP, 1, 0, 1, "PARKINGBRAKE_INOP: %s"},
    {"EXITS_INOP", &AircraftConfigRec::Exits_INOP, 1, 0, 1, "EXITS_INOP: %s"},
    {"BATTERY_INOP", &AircraftConfigRec::Battery_INOP, 1, 0, 1, "BATTERY_INOP: %s"},
    {"IGNITION_INOP", &AircraftConfigRec::Ignition_INOP, 1, 0, 1, "IGNITION_INOP: %s"},
    {"AUTOPILOT_INOP", &AircraftConfigRec::Autopilot_INOP, 1, 0, 1, "AUTOPILOT_INOP: %s"},
    {"CABINTEMP_INOP", &AircraftConfigRec::CabinTemp_INOP, 1, 0, 1, "CABINTEMP_INOP: %s"},
    {"GALLEYPOWER_INOP", &AircraftConfigRec::GalleyPower_INOP, 1, 0, 1, "GALLEYPOWER_INOP: %s"},
    {"WINDOWHEAT_INOP", &AircraftConfigRec::WindowHeat_INOP, 1, 0, 1, "WINDOWHEAT_INOP: %s"},
    {"ENGINES", &AircraftConfigRec::ENGINES, 1, 1, 4, "ENGINES: %s"},
    {"NOFO", &AircraftConfigRec::NOFO, 0, 0, 0, "NOFO: %s"},
    {"NOFA", &AircraftConfigRec::NOFA, 0, 0, 0, "NOFA: %s"},
    {"DISABLE_FO_TAKEOFF", &AircraftConfigRec::DISABLE_FO_TAKEOFF, 0, 0, 0, "DISABLE_FO_TAKEOFF: %s"},
    {"DISABLE_FO_CLEANUP", &AircraftConfigRec::DISABLE_FO_CLEANUP, 0, 0, 0, "DISABLE_FO_CLEANUP: %s"},
    {"DISABLE_FO_ROLLOUT", &AircraftConfigRec::DISABLE_FO_ROLLOUT, 0, 0, 0, "DISABLE_FO_ROLLOUT: %s"},
    {"DISABLE_FA_PREFLIGHT", &AircraftConfigRec::DISABLE_FA_PREFLIGHT, 0, 0, 0, "DISABLE_FA_PREFLIGHT: %s"},
    {"DISABLE_FA_INFLIGHT", &AircraftConfigRec::DISABLE_FA_INFLIGHT, 0, 0, 0, "DISABLE_FA_INFLIGHT: %s"},
    {"DISABLE_FA_POSTFLIGHT", &AircraftConfigRec::DISABLE_FA_POSTFLIGHT, 0, 0, 0, "DISABLE_FA_POSTFLIGHT: %s"},
    {"PRELOAD_FUEL_PCT", &AircraftConfigRec::PRELOAD_FUEL_PCT, 1, 10, 1000, "PRELOAD_FUEL_PCT: %s"},
    {"COMBAT", &AircraftConfigRec::COMBAT, 1, 0, 1, "COMBAT: %s"},
    {"FLAP_DAMAGE_SPEED", &AircraftConfigRec::FLAP_DAMAGE_SPEED, 1, 0, 350, "FLAP_DAMAGE_SPEED: %s"},
    {"GEAR_DAMAGE_SPEED", &AircraftConfigRec::GEAR_DAMAGE_SPEED, 1, 0, 350, "GEAR_DAMAGE_SPEED: %s"},
    {"EXTRA_COCKPIT_CREW", &AircraftConfigRec::EXTRA_COCKPIT_CREW, 1, 0, 4, "EXTRA_COCKPIT_CREW: %s"},
    {"MAX_INSPECTIVE_LANDING_VSPEED", &AircraftConfigRec::MAX_INSPECTIVE_LANDING_VSPEED, 1, 400, 1200,
     "MAX_INSPECTIVE_LANDING_VSPEED: %s"},
    {"DISABLE_PAX_AND_CREW_NUMBER_REPORTS", &AircraftConfigRec::DISABLE_PAX_AND_CREW_NUMBER_REPORTS, 1, 0, 1,
     "DISABLE_PAX_AND_CREW_NUMBER_REPORTS: %s"},
    {"DEAD_RECKONING_MINUTES", &AircraftConfigRec::DEAD_RECKONING_MINUTES, 1, 0, 60, "DEAD_RECKONING_MINUTES: %s"},
};

// The pounds-per-hour keys, stored per minute.
struct BurnKey {
  const char* key;
  int32_t AircraftConfigRec::*field;
  const char* log;
};
constexpr BurnKey kBurnKeys[] = {
    {"CRUISEPPH", &AircraftConfigRec::CruiseBurn, "CRUISE_PPH: %s"},
    {"CLIMBPPH", &AircraftConfigRec::ClimbBurn, "CLIMB_PPH: %s"},
    {"DESCENTPPH", &AircraftConfigRec::DescentBurn, "DESCENT_PPH: %s"},
};

// The YES/NO keys.
struct FlagKey {
  const char* key;
  int32_t AircraftConfigRec::*field;
};
constexpr FlagKey kFlagKeys[] = {
    {"PRESSURIZED", &AircraftConfigRec::PRESSURIZED},
    {"GRASSTAXI", &AircraftConfigRec::GRASSTAXI},
    {"HYDRAULIC", &AircraftConfigRec::HYDRAULIC},
    {"RETRACTGEAR", &AircraftConfigRec::RETRACTGEAR},
    {"ROTOR", &AircraftConfigRec::ROTOR},
};

// Tank names by slot (CENTER is slot 1 too).
constexpr const char* kTankNames[kAircraftTanks + 1] = {"",          "CENTER1",  "CENTER2",  "CENTER3",
                                                        "LEFTMAIN",  "LEFTAUX",  "LEFTTIP",  "RIGHTMAIN",
                                                        "RIGHTAUX",  "RIGHTTIP", "EXTERNAL1", "EXTERNAL2"};
// Returns 0 for an unknown name. Slot 0 holds an empty name and is skipped, so an empty field is
// never taken for a tank.
int TankSlot(const char* name) {
  if (SameText(name, "CENTER")) return 1;
  for (int i = 1; i <= kAircraftTanks; ++i)
    if (SameText(name, kTankNames[i])) return i;
  return 0;
}

// ---- the table keys -----------------------------------------------------------------------------
void ReadStation(const char* value) {
  Note("STATION: %s", value);
  int n = NextNumber();
  int payload = NextNumber();
  int weight = NextNumber();
  // Stations are numbered from 1 in the file and from 0 in the table. A number above the
  // simulator's station count is dropped without a message.
  if (n < 1 || n > SimStationCount()) return;
  StationEntry& s = AircraftStations.Station[n - 1];
  s.Payload = payload;
  s.Weight = weight;
  // Count grows once per distinct station, while StationsRead grows with every accepted line; a
  // repeated station replaces its values.
  if (!s.Set) AircraftStations.Count++;
  s.Set = 1;
  AircraftConfig.StationsRead++;
}

void ReadLoad(const char* value) {
  Note("LOAD: %s", value);
  int n = NextNumber();
  // A LOAD line adds to a station that an earlier STATION line has set, so the order of the two in
  // the file matters.
  if (n < 1 || n > kMaxAircraftStations || !AircraftStations.Station[n - 1].Set) return;
  StationEntry& s = AircraftStations.Station[n - 1];
  char field[kTokenSize];
  NextField(field, sizeof field, 1);
  s.Letter = field[0];
  s.Units = NextNumber();
  s.UnitWeight = NextNumber();
  NextField(field, sizeof field, 0);
  Copy(s.Description, sizeof s.Description, field);
  const int count = SimStationCount();
  // A simulator index given in the file is kept within -1 to count. Without one the station's own
  // place is used, capped at the last: station 5 with 4 simulator stations gets index 3.
  if (NextField(field, sizeof field, 0) > 0) {
    s.SimIndex = Clamp(DecimalValue(field), -1, count);
  } else {
    s.SimIndex = std::min(n - 1, count - 1);
  }
}

void ReadTank(const char* value) {
  Note("TANK: %s", value);
  char name[kTokenSize];
  // The line holds pairs of name and capacity, read until an empty or unknown name.
  while (NextField(name, sizeof name, 1) > 0) {
    const int slot = TankSlot(name);
    if (slot == 0) break;  // another name ends the line
    const int capacity = NextNumber();
    // A tank named twice is counted once and keeps the later capacity; TanksRead counts both.
    if (!AircraftStations.TankMarked[slot]) AircraftStations.TankCount++;
    AircraftStations.TankMarked[slot] = 1;
    AircraftStations.TankValue[slot] = capacity;
    AircraftConfig.TanksRead++;
  }
}

void ReadSpeedCall() {
  // Counted before the limits are checked, so the number LoadAircraft logs includes lines for
  // which there was no room.
  SpeedCalls.Lines++;
  const int number = NextNumber();
  int values[kSpeedCallValues];
  for (int& v : values) v = NextNumber();
  SpeedCallSet* set = nullptr;
  // Lines with the same number collect in one set, wherever they stand in the file; a new number
  // opens a new set while there is room.
  for (int i = 0; i < SpeedCalls.SetCount; ++i)
    if (SpeedCalls.Set[i].Number == number) set = &SpeedCalls.Set[i];
  if (!set) {
    if (SpeedCalls.SetCount >= kSpeedCallSets) return;
    set = &SpeedCalls.Set[SpeedCalls.SetCount++];
    *set = SpeedCallSet{};
    set->Number = number;
  }
  if (set->Count >= kSpeedCallEntries) return;
  for (int i = 0; i < kSpeedCallValues; ++i) set->Entry[set->Count][i] = values[i];
  set->Count++;
}

void ReadCheckItem(const char* value) {
  Note("CHECKITEM: %s", value);
  // Items beyond the table's size are logged but not stored.
  if (Checklists.Count >= kMaxChecklistItems) return;
  ChecklistItem& item = Checklists.Item[Checklists.Count];
  item = ChecklistItem{};
  // An item belongs to the CHECKLIST line last read; an item before the first such line gets an
  // empty list name.
  Copy(item.List, sizeof item.List, Checklists.Current);
  NextField(item.Text1, sizeof item.Text1, 0);
  NextField(item.Text2, sizeof item.Text2, 0);
  NextField(item.Text3, sizeof item.Text3, 0);
  item.Number = NextNumber();
  Checklists.Count++;
}

void ReadSkidDivisor() {
  int v[5];
  for (int& x : v) x = NextNumber();
  // The five values must fall strictly and end above 1, as in 900,700,500,300,100. Otherwise none
  // is taken and the former divisors stay.
  const bool ok = v[4] > 1 && v[4] < v[3] && v[3] < v[2] && v[2] < v[1] && v[1] < v[0];
  if (ok) {
    // The fixed first entry stands above the five from the file, which move up by one: 900 goes to
    // index 1 and 100 to index 5.
    AircraftConfig.SKID_DIVISOR[0] = 1000000;
    for (int i = 0; i < 5; ++i) AircraftConfig.SKID_DIVISOR[i + 1] = v[i];
    Note("SKID_DIVISOR=%d,%d,%d,%d,%d -- Loaded", v[0], v[1], v[2], v[3], v[4]);
  } else {
    Note("SKID_DIVISOR=%d,%d,%d,%d,%d -- * Not Loaded *", v[0], v[1], v[2], v[3], v[4]);
  }
}

// One KEY=value line (the cursor stands behind the key's separator). Returns 1, or 2 for an ALIAS
// line to be followed (its value in alias).
int ReadKey(const char* key, char* alias, int aliasSize) {
  AircraftConfigRec& a = AircraftConfig;
  // The rest of the line is read once as a whole for the log and the text keys. The cursor then
  // goes back, so the field readers start at the first value.
  const int lineStart = Cursor;
  char value[kTokenSize];
  RestOfLine(value, sizeof value);
  Cursor = lineStart;

  for (const NumberKey& k : kNumberKeys) {
    // The comparison is exact, so a key that merely begins like another one does not match it.
    if (std::strcmp(key, k.key) != 0) continue;
    int n = NextNumber();
    // A number outside the limits is moved to the nearer one rather than refused: ENGINES=8 stores
    // 4, and ENGINES=0 stores 1.
    if (k.clamp) n = Clamp(n, k.low, k.high);
    a.*k.field = n;
    Note(k.log, value);
    return 1;
  }
  for (const BurnKey& k : kBurnKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    // Whole-number division drops the remainder: 5000 pounds per hour is stored as 83, and a value
    // below 60 as 0.
    a.*k.field = NextNumber() / 60;
    Note(k.log, value);
    return 1;
  }
  for (const FlagKey& k : kFlagKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    char text[64];
    NextField(text, sizeof text, 1);
    a.*k.field = YesNo(text);
    Note("%s: %s", k.key, text);
    return 1;
  }

  char text[kTokenSize];
  if (std::strcmp(key, "ENGINETYPE") == 0) {
    NextField(text, sizeof text, 0);
    Copy(a.ENGINETYPE, sizeof a.ENGINETYPE, text);
    Note("ENGINETYPE: %s", a.ENGINETYPE);
  } else if (std::strcmp(key, "TYPE") == 0) {
    NextField(text, sizeof text, 1);
    Copy(a.TYPE, sizeof a.TYPE, text);
    Note("TYPE: %s", a.TYPE);
  } else if (std::strcmp(key, "NAME") == 0) {
    Copy(a.NAME, sizeof a.NAME, value);
    char line[kLineBufferSize];
    Copy(line, sizeof line, LineBuffer);
    line[std::strcspn(line, "\r\n")] = 0;
    Note("%s", line);
  } else if (std::strcmp(key, "REG") == 0) {
    NextField(text, sizeof text, 0);
    Copy(a.REG, sizeof a.REG, text);
    Note("REG: %s", a.REG);
  } else if (std::strcmp(key, "CONFIG") == 0) {
    NextField(text, sizeof text, 1);
    // 1 is cargo and 2 passenger. Another word stores 0, which leaves the choice to the airline
    // and the pilot in ChooseFlightType.
    a.CONFIG = std::strcmp(text, "CARGO") == 0 ? 1 : std::strcmp(text, "PASSENGER") == 0 ? 2 : 0;
    Note("CONFIG: %s", text);
  } else if (std::strcmp(key, "VOLUMECLASS") == 0) {
    NextField(text, sizeof text, 1);
    static constexpr const char* kClasses[] = {"TINY", "SMALL", "MEDIUM", "LARGE", "HEAVY"};
    // An unknown word therefore ends up in the same class as TINY.
    a.VOLUMECLASS = 0;
    for (int i = 0; i < 5; ++i)
      if (std::strcmp(text, kClasses[i]) == 0) a.VOLUMECLASS = i;
    Note("VOLUMECLASS: %s", text);
  } else if (std::strcmp(key, "MINRUNWAY") == 0) {
    a.MINRUNWAY = NextNumber();
    // Fills only a landing or takeoff length that is still 0, so the two specific keys win in
    // either order. With MIN_RUNWAY_TAKEOFF=4000 first and MINRUNWAY=5000 after it, takeoff stays
    // 4000 and landing becomes 5000.
    if (a.MIN_RUNWAY_LANDING == 0) a.MIN_RUNWAY_LANDING = a.MINRUNWAY;
    if (a.MIN_RUNWAY_TAKEOFF == 0) a.MIN_RUNWAY_TAKEOFF = a.MINRUNWAY;
    Note("MINRUNWAY: %s", value);
  } else if (std::strcmp(key, "MIN_RUNWAY_TAKEOFF") == 0) {
    a.MIN_RUNWAY_TAKEOFF = NextNumber();
    Note("MIN_RUNWAY_TAKEOFF: %s", value);
  } else if (std::strcmp(key, "MIN_RUNWAY_LANDING") == 0) {
    a.MIN_RUNWAY_LANDING = NextNumber();
    Note("MIN_RUNWAY_LANDING: %s", value);
  } else if (std::strcmp(key, "SEATBELTSWITCH") == 0) {
    NextField(text, sizeof text, 1);
    a.SEATBELTSWITCH = std::strcmp(text, "YES") == 0 ? 3 : std::strcmp(text, "FSX") == 0 ? 1
                       : std::strcmp(text, "FS9") == 0 ? 2 : 0;
    Note("SEATBELTSWITCH: %s", text);
  } else if (std::strcmp(key, "WATER") == 0) {
    NextField(text, sizeof text, 1);
    // WATER and UNDERCARRIAGE write the same field, so the later line in the file decides.
    Copy(a.UNDERCARRIAGE, sizeof a.UNDERCARRIAGE, YesNo(text) ? "Amphibious" : "Wheels");
    Note("UNDERCARRIAGE (from WATER): %s", a.UNDERCARRIAGE);
    UndercarriageCode(a.UNDERCARRIAGE);
  } else if (std::strcmp(key, "UNDERCARRIAGE") == 0) {
    NextField(text, sizeof text, 0);
    Copy(a.UNDERCARRIAGE, sizeof a.UNDERCARRIAGE, text);
    Note("UNDERCARRIAGE: %s", a.UNDERCARRIAGE);
    UndercarriageCode(a.UNDERCARRIAGE);
  } else if (std::strcmp(key, "RELIABILITY") == 0) {
    // Flag 2 drops the decimal point before the conversion, so "2.5" is stored as 25.
    NextField(text, sizeof text, 3);
    a.RELIABILITY = DecimalValue(text);
    Note("RELIABILITY: %s", value);
  } else if (std::strcmp(key, "FUELTYPE") == 0) {
    NextField(text, sizeof text, 1);
    // An unknown fuel name leaves the simulator's fuel weight in force.
    if (std::strcmp(text, "AVGAS") == 0) a.FUELTYPE = 60;
    if (std::strcmp(text, "JET") == 0) a.FUELTYPE = 67;
    Note("FUELTYPE: %s", text);
  } else if (std::strcmp(key, "NOLOAD") == 0 || std::strcmp(key, "NOLOADFUEL") == 0 ||
             std::strcmp(key, "SIMLOAD") == 0) {
    const int n = NextNumber();
    // Only SIMLOAD begins with 'S', so the first letter is enough to tell it from the other two.
    int32_t& field = key[0] == 'S' ? a.SIMLOAD : (std::strcmp(key, "NOLOAD") == 0 ? a.NOLOAD : a.NOLOADFUEL);
    // A 0 in the file leaves the field as it was; the log shows the text and the value in force
    // side by side.
    if (n != 0) field = n;
    Note("%s: %s/%d", key, value, field);
  } else if (std::strcmp(key, "TAXI_PPM_MULTIPLIER") == 0) {
    const int n = NextNumber();
    // A number outside 250 to 4000 is replaced by 1000, not moved to the nearer limit: 200 gives
    // 1000, while 4000 is kept.
    a.TAXI_PPM_MULTIPLIER = (n < 250 || n > 4000) ? 1000 : n;
    Note("TAXI_PPM_MULTIPLIER: %s", value);
  } else if (std::strcmp(key, "USE_THIS_INTERFACE") == 0) {
    int n = Clamp(NextNumber(), -1, 70);
    char upper[kAircraftPathSize];
    Copy(upper, sizeof upper, a.FilePath);
    UpperCase(upper);
    // The value is honoured only for a file whose path contains an Overrides folder; elsewhere it
    // is set to -1. This works because RememberFile stores the path before the first line is read.
    if (std::strstr(upper, "\\OVERRIDES")) {
      Note("USE_THIS_INTERFACE: %d", n);
    } else {
      if (n != -1) Note("USE_THIS_INTERFACE: %d not honored because Override file was not found.", n);
      n = -1;
    }
    // A 1 is stored as -1 as well, even in an override file.
    if (n == 1) n = -1;
    a.USE_THIS_INTERFACE = n;
  } else if (std::strcmp(key, "BRAKE_TEMP_WARNING") == 0) {
    // The file gives hundredths: 45000 is stored as 450.0, and the limits allow 50.0 to 1000.0.
    a.BRAKE_TEMP_WARNING = Clamp(NextNumber(), 5000, 100000) / 100.0;
    Note("BRAKE_TEMP_WARNING=%f", a.BRAKE_TEMP_WARNING);
  } else if (std::strcmp(key, "SKID_DIVISOR") == 0) {
    ReadSkidDivisor();
  } else if (std::strcmp(key, "STATION") == 0) {
    ReadStation(value);
  } else if (std::strcmp(key, "LOAD") == 0) {
    ReadLoad(value);
  } else if (std::strcmp(key, "TANK") == 0) {
    ReadTank(value);
  } else if (std::strcmp(key, "SPEEDCALL") == 0) {
    ReadSpeedCall();
  } else if (std::strcmp(key, "CHECKLIST") == 0) {
    Copy(Checklists.Current, sizeof Checklists.Current, value);
    Note("CHECKLIST: %s", value);
  } else if (std::strcmp(key, "CHECKITEM") == 0) {
    ReadCheckItem(value);
  } else if (std::strcmp(key, "ALIAS") == 0) {
    // 4 is the plain type file in the product folder. In a file found by registration, override or
    // explicit folder the line is skipped and reading goes on.
    if (FoundHow != 4) return 1;  // honoured in type files only
    NextField(alias, aliasSize, 1);
    Note("ALIAS: %s", alias);
    return 2;
  }
  return 1;
}

// ---- type aliases -------------------------------------------------------------------------------
// Reads the names of the current line into names (upper-cased); returns their count, at most
// kTypeAliasNames - 1 (logged when a 20th name is met).
int ParseTypeAliasLine(char names[][kTypeAliasNameSize], const char* type) {
  int count = 0;
  int i = 0;
  const char* line = LineBuffer;
  while (line[i] && line[i] != '\r' && line[i] != '\n') {
    while (line[i] == ' ' || line[i] == '\t') ++i;
    char name[kTokenSize];
    int n = 0;
    bool ended = false;
    // A name runs to the next comma or the end of the line. A semicolon also ends it and makes the
    // rest of the line a comment, but the name in front of it still counts.
    while (line[i] && line[i] != ',' && line[i] != '\r' && line[i] != '\n') {
      if (line[i] == ';') {
        ended = true;
        break;
      }
      // Characters beyond the buffer are dropped while the index moves on, so an overlong name
      // does not spill into the next one.
      if (n < kTokenSize - 1) name[n++] = Upper(line[i]);
      ++i;
    }
    name[n] = 0;
    TrimBlanks(name);
    // Empty names, as between two commas, are skipped and take up no place in the group.
    if (name[0]) {
      if (count >= kTypeAliasNames - 1) {
        Note("CHECK: An excessive amount of TypeAlias tokens for '%s' were noticed in the file.  Closing prematurely.",
             type);
        return count;
      }
      if (std::strlen(name) > kTypeAliasNameSize - 1) {
        Note("ERROR: TypeAlias token: '%s' is too long to match against.  Trimming to 24 characters", name);
        name[kTypeAliasNameSize - 1] = 0;
      }
      Copy(names[count], kTypeAliasNameSize, name);
      ++count;
    }
    if (ended) break;
    if (line[i] == ',') ++i;
  }
  return count;
}

// Reads one alias file; 1 a group for the type was found, 0 none, -1 the file is missing.
int ReadTypeAliasFile(const char* name, const char* type, int copyToLog) {
  char path[kAircraftPathSize];
  if (!ConfigFilePath(path, sizeof path, name)) return -1;
  OpenFile f;
  if (!f.Open(path)) return -1;
  if (copyToLog) Note("TypeA user data");
  int found = 0;
  // Reading stops at the first line that holds the type, so with the type in two groups the
  // earlier line counts.
  while (!found && ReadLine(f.file, kAliasLineChars) >= 0) {
    // The line end is cut from a copy, because ParseTypeAliasLine still reads LineBuffer.
    char shown[kLineBufferSize];
    Copy(shown, sizeof shown, LineBuffer);
    shown[std::strcspn(shown, "\r\n")] = 0;
    if (copyToLog) Note("%s", shown);
    if (std::strlen(shown) < 2 || shown[0] == ';') continue;
    char names[kTypeAliasNames][kTypeAliasNameSize] = {};
    const int count = ParseTypeAliasLine(names, type);
    for (int i = 0; i < count && !found; ++i) {
      // The names were upper-cased while parsing and the comparison is exact, so type must arrive
      // in upper case; LoadTypeAliases sees to that.
      if (std::strcmp(names[i], type) != 0) continue;
      for (int k = 0; k < count; ++k) Copy(TypeAliasList.Name[k], kTypeAliasNameSize, names[k]);
      TypeAliasList.Last = count - 1;
      found = 1;
    }
  }
  if (copyToLog) Note("---------------");
  return found;
}

}  // namespace

// ---- the aircraft file ----------------------------------------------------------------------------
void ResetAircraftConfig() {
  AircraftConfig = AircraftConfigRec{};
  // While a loading is in progress the stations keep their contents, so a reload of the aircraft
  // does not take them away. The tanks, speed calls and checklists are cleared in either case.
  if (!AircraftLoadingInProgress()) {
    for (StationEntry& s : AircraftStations.Station) s = StationEntry{};
    AircraftStations.Count = 0;
  }
  for (int i = 0; i <= kAircraftTanks; ++i) {
    AircraftStations.TankMarked[i] = 0;
    AircraftStations.TankValue[i] = 0;
  }
  AircraftStations.TankCount = 0;
  SpeedCalls.SetCount = 0;
  SpeedCalls.Lines = 0;
  Checklists.Count = 0;
  Checklists.Current[0] = 0;
}

// Returns 1 when a file was read, 0 when none was found or an alias could not be followed, and -1
// when a registration was given and no file exists for it. Null arguments count as empty.
int LoadAircraft(const char* type, const char* reg, const char* folder, const char* sof) {
  if (!type) type = "";
  if (!reg) reg = "";
  if (!folder) folder = "";
  if (!sof) sof = "";
  AircraftConfig.FilePath[0] = 0;
  AircraftConfig.FileName[0] = 0;

  char typeText[kSimModelSize];
  Copy(typeText, sizeof typeText, type);
  UpperCase(typeText);
  char product[kAircraftPathSize];
  char overrides[kAircraftPathSize];
  char baseOverrides[kAircraftPathSize];
  ProductFolder(product, sizeof product, "");
  ProductFolder(overrides, sizeof overrides, "Overrides\\");
  const char* base = folder[0] ? folder : product;
  std::snprintf(baseOverrides, sizeof baseOverrides, "%sOverrides\\", base);
  // With an explicit folder no new group is loaded, though one already in TypeAliasList is still
  // used when it holds the type.
  if (!folder[0] && typeText[0]) LoadTypeAliases(typeText);

  OpenFile f;
  char path[kAircraftPathSize] = "";
  char lastTried[kAircraftPathSize] = "";
  int aliasIndex = -1;
  int how = 0;
  // A given registration must lead to a file of its own; the plain files below are not tried in
  // its place. The -1 leaves the former configuration standing, apart from its file names cleared
  // above.
  if (reg[0]) {
    if (sof[0] && CandidatePath(path, sizeof path, baseOverrides, sof, reg)) {
      Copy(lastTried, sizeof lastTried, path);
      if (f.Open(path)) how = 5;
    }
    if (!how && OpenByTypeNames(f, path, sizeof path, base, typeText, reg, &aliasIndex, lastTried)) how = 1;
    if (!how) return -1;
  }
  if (!how && sof[0] && CandidatePath(path, sizeof path, overrides, sof, "")) {
    Copy(lastTried, sizeof lastTried, path);
    if (f.Open(path)) how = 2;
  }
  if (!how && folder[0] && OpenByTypeNames(f, path, sizeof path, folder, typeText, "", &aliasIndex, lastTried))
    how = 3;
  // Reached with a folder too, when neither the override nor that folder had a file.
  if (!how && OpenByTypeNames(f, path, sizeof path, product, typeText, "", &aliasIndex, lastTried)) how = 4;
  if (!how) {
    FoundHow = 0;
    Note("ERROR: LoadAircraft not opened. File not found: T:%s TAN:%d R:%s P:%s PN:%s SOF:%s f:%d", typeText,
         aliasIndex, reg, folder, lastTried, sof, 0);
    return 0;
  }

  ResetAircraftConfig();
  // Must be set before the lines are read, because ReadKey tests it on an ALIAS line.
  FoundHow = how;
  Note("Loaded Aircraft (%d): %s", how, path);
  // Comes after the reset, which clears the file names together with the rest of AircraftConfig.
  RememberFile(path);

  int jumps = 0;
  while (ReadLine(f.file, kAircraftLineChars) >= 0) {
    const size_t length = std::strcspn(LineBuffer, "\r\n");
    if (length < 2) continue;
    if (LineBuffer[0] == ';') {
      char shown[kLineBufferSize];
      Copy(shown, sizeof shown, LineBuffer);
      shown[length] = 0;
      Note("%s", shown);
      continue;
    }
    GetToken(1);
    TrimBlanks(Token);
    char key[64];
    Copy(key, sizeof key, Token);
    StepOverSeparator();
    char alias[kTokenSize] = "";
    if (ReadKey(key, alias, sizeof alias) != 2) continue;
    // A file that names its own type would open itself again; the line is ignored and the rest of
    // the file is still read.
    if (std::strcmp(alias, typeText) == 0) {
      Note("Alias equals type - cannot process a self-referential alias.");
      continue;
    }
    // A chain of aliases that comes back to an earlier type would be followed for ever.
    if (++jumps > kMaxAliasJumps) {
      Note("ERROR: LoadAircraft alias chain too long at %s.", alias);
      return 0;
    }
    // Open replaces the file behind f, so the loop goes on with the first line of the aliased file
    // and the rest of the old one is never read.
    if (!CandidatePath(path, sizeof path, product, alias, "") || !f.Open(path)) {
      Note("ERROR: LoadAircraft not opened. Aliased file not found: %s", path[0] ? path : alias);
      return 0;
    }
    Copy(typeText, sizeof typeText, alias);
    typeText[kAircraftTypeSize - 1] = 0;
    // Drops the values read before the ALIAS line, so nothing of the first file mixes with the
    // aliased one. FoundHow stays 4, which lets that file hold an ALIAS of its own.
    ResetAircraftConfig();
    RememberFile(path);
  }

  if (AircraftConfig.ROTOR != 1) AircraftConfig.ROTOR = 0;
  // A COPILOT of -1 is derived from the size of the aircraft: TINY and SMALL get 0, MEDIUM and
  // larger get 1. It has to wait until the whole file is read, since VOLUMECLASS may stand on a
  // later line.
  if (AircraftConfig.COPILOT == -1 && AircraftConfig.VOLUMECLASS >= 0)
    AircraftConfig.COPILOT = AircraftConfig.VOLUMECLASS > 1 ? 1 : 0;
  if (SpeedCalls.Lines > 0) Note("SPEEDCALLS: %d", SpeedCalls.Lines);
  return 1;
}

int ReloadAircraft(const char* type, const char* reg, const char* folder, const char* sof) {
  return LoadAircraft(type, reg, folder, sof);
}

// ---- type aliases ---------------------------------------------------------------------------------
int LoadTypeAliases(const char* type) {
  char upper[kTypeAliasNameSize];
  Copy(upper, sizeof upper, type);
  UpperCase(upper);
  // A group that already holds the type is kept without reading a file, so changes to the alias
  // files do not show until another type is asked for.
  if (TypeAliasList.Last >= 0 && GroupHolds(upper)) return 0;
  // Emptied before the search, so a type without a group does not inherit the names of the
  // previous one.
  TypeAliasList = TypeAliasListRec{};
  // The user's file comes first and hides a group for the same type in the other file. If it is
  // missing, the search simply goes on.
  if (ReadTypeAliasFile("TypeAliases_user.txt", upper, 1) == 1) return 0;
  const int found = ReadTypeAliasFile("TypeAliases_vlr.txt", upper, 0);
  if (found < 0) {
    char path[kAircraftPathSize];
    ConfigFilePath(path, sizeof path, "TypeAliases_vlr.txt");
    Note("ERROR: TypeAlias pathname (%s) not found.  No TypeAlias matching possible!", path);
    return -1;
  }
  return found == 1 ? 0 : 1;
}

// Returns 99 for the same name, else the place of a in the loaded group, provided b is in it too.
// With the group AB1,AB2,AB3, "ab3" against "AB1" gives 2. -1 means that no group is loaded, and
// -2 that there is no match or a pointer is null.
int MatchTypeAlias(const char* a, const char* b) {
  if (!a || !b) return -2;
  if (SameText(a, b)) return 99;
  if (TypeAliasList.Last < 0) return -1;
  if (!GroupHolds(b)) return -2;
  for (int i = 0; i <= TypeAliasList.Last && i < kTypeAliasNames; ++i)
    if (SameText(TypeAliasList.Name[i], a)) return i;
  return -2;
}

int AircraftFilePresent(const char* type) {
  if (!type || !type[0]) return 0;
  char upper[kSimModelSize];
  Copy(upper, sizeof upper, type);
  UpperCase(upper);
  char product[kAircraftPathSize];
  ProductFolder(product, sizeof product, "");
  // Asking about a type can replace the group in TypeAliasList, which later calls of
  // MatchTypeAlias then use.
  LoadTypeAliases(upper);
  char path[kAircraftPathSize];
  // Follows the same order as OpenByTypeNames, but only for plain type files in the product
  // folder: override and registration files are not considered.
  if (TypeAliasList.Last >= 0 && GroupHolds(upper)) {
    for (int i = 0; i <= TypeAliasList.Last && i < kTypeAliasNames; ++i)
      if (CandidatePath(path, sizeof path, product, TypeAliasList.Name[i], "") && vplat::FileExists(path)) return 1;
    return 0;
  }
  return CandidatePath(path, sizeof path, product, upper, "") && vplat::FileExists(path) ? 1 : 0;
}

// ---- codes ----------------------------------------------------------------------------------------
void SetEngineTypeName(int simulatorType) {
  const char* name = nullptr;
  switch (simulatorType) {
    case 0: name = "Piston"; break;
    case 1: name = "Jet"; break;
    case 3: name = "HeliTurbine"; break;
    case 5: name = "Turboprop"; break;
    // Other types leave both the engine name and ROTOR as the file set them.
    default: return;
  }
  Copy(AircraftConfig.ENGINETYPE, sizeof AircraftConfig.ENGINETYPE, name);
  // Only a helicopter turbine raises ROTOR; the other engine types do not clear it.
  if (simulatorType == 3) AircraftConfig.ROTOR = 1;
}

int UndercarriageCode(const char* text) {
  // An empty text changes nothing and returns the stored code.
  if (!text || !text[0]) return AircraftConfig.UndercarriageCode;
  // Text other than the two water types, "Wheels" included, gives 0.
  AircraftConfig.UndercarriageCode = SameText(text, "Amphibious") ? 1 : SameText(text, "Floats") ? 2 : 0;
  return AircraftConfig.UndercarriageCode;
}

int VolumeClassFromWeight(int pounds) {
  // The upper limits are exclusive: 5000 pounds is already class 1, and 90000 is class 3. The
  // numbers match the order of the VOLUMECLASS words, TINY to HEAVY.
  if (pounds < 5000) return 0;
  if (pounds < 30000) return 1;
  if (pounds < 90000) return 2;
  if (pounds < 180000) return 3;
  return 4;
}

int ChooseFlightType() {
  int type;
  // A configuration fixed in the aircraft file outranks both the airline and the pilot.
  if (AircraftConfig.CONFIG == 1 || AircraftConfig.CONFIG == 2) {
    type = AircraftConfig.CONFIG;
  } else {
    type = AirlineConfig.ROLE;
    // 3 stands for no preference and keeps the airline's role; it stays when the current pilot is
    // not in the list.
    int preference = 3;
    for (int i = 0; i < ProfileSettings.PilotCount && i < kMaxPilots; ++i)
      if ((ProfileSettings.Pilots[i].Id & 0xFFFF) == ProfileSettings.CurrentPilot) preference = ProfileSettings.Pilots[i].T;
    // The pilot's numbers run opposite to the flight types: preference 1 gives type 2 (passenger),
    // and 2 gives type 1 (cargo).
    if (preference == 1) type = 2;
    if (preference == 2) type = 1;
    // Tested last, so this specialization makes the flight cargo whatever the pilot prefers.
    if (AirlineConfig.SPECIALIZATION == 1) type = 1;
  }
  FlightType = type;
  LogFormat("Using Flight Type of %d.", type);
  return type;
}

int GearIsUp() {
  // The stored values are checked first, so the simulator is asked only for an aircraft on the
  // ground that both the file and the simulator record call retractable.
  if (AircraftConfig.RETRACTGEAR != 1 || !SimAircraft.Retractable || MonitorPosition.OnGround != 1) return 0;
  // Starts at 0, so if the call leaves it unwritten the gear counts as fixed and the result is 0.
  int32_t retractable = 0;
  GetAvar("(A:IS GEAR RETRACTABLE,bool)", nullptr, &retractable, nullptr);
  if (!retractable) return 0;
  return GetGearPosition() ? 0 : 1;
}

void ResetAircraftState() {
  // Unlike ResetAircraftConfig, this clears the stations even while a loading is in progress, and
  // also the alias group and FoundHow.
  AircraftConfig = AircraftConfigRec{};
  AircraftStations = AircraftStationsRec{};
  SpeedCalls = SpeedCallTableRec{};
  Checklists = ChecklistTableRec{};
  FoundHow = 0;
  TypeAliasList = TypeAliasListRec{};
  FlightType = 0;
  IdentifiedAsPassenger = 0;
  ResetIdentificationState();
  ResetAircraftWritersState();
  ResetPendingAircraftState();
}

}  // namespace vt
