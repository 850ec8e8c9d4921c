// The combat companion and combat damage.
#include "Missions/CombatCompanion.h"

#include <cstdarg>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/MessageQueue.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Monitor/Failures.h"
#include "Monitor/SimActions.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "SimLink/VariableAccess.h"

namespace vt {

// Links missions with a separate combat program and turns its hits into aircraft failures.
// StartVlrcai launches the program, CheckCompanionAlive restarts it when its running flag is
// missing, and TakeCompanionHit fetches a hit level in the range that CombatDamage accepts.
// AddCombatObject enters simulator objects in the mission tables with a role looked up in
// CombatVehicle, so LoadVehicleTable has to run before it. WriteFriendlyObjectList then leaves
// those objects out by that role.
CombatVehicleRec CombatVehicle[kMaxCombatVehicles];
int CombatVehicleCount = 0;

namespace {

// Owned here and null when there is none. It is released before a new start, after the process is
// ended and on reset.
vplat::ProcessHandle* Companion = nullptr;  // the start this library made

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Texts longer than 511 characters are cut.
void Log(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
}

// Null means the code is no error, which is how StartVlrcai recognises success.
const char* ShellErrorText(int code) {
  switch (code) {
    case 2: return "FNF returned";
    case 3: return "PNF Returned";
    case 5: return "Access Denied";
    case 8: return "Out Of Memory";
    case 11: return "Bad Format";
    case 26: return "Share Violation";
    case 27: return "Association Incomplete";
    case 28: return "DDE Timeout";
    case 29: return "DDE Failed";
    case 30: return "DDE Busy";
    case 31: return "No Association";
    case 32: return "DLL Not Found";
    default: return nullptr;
  }
}

bool EndsWith(const char* text, const char* tail) {
  size_t n = std::strlen(text), m = std::strlen(tail);
  // The length test comes first, as a tail longer than the text would put the pointer before its
  // start.
  return n >= m && std::strcmp(text + n - m, tail) == 0;
}

// The first table row with this title decides, and of its further fields only the first is looked
// at. Names must match in full: ZSU-23 gives 23, but ZSU-23-4 gives 21. An unlisted title gives
// 20, so each result is at least 20, the limit WriteFriendlyObjectList tests.
int RoleOf(const char* title) {
  for (int i = 0; i < CombatVehicleCount; i++) {
    const CombatVehicleRec& v = CombatVehicle[i];
    if (std::strcmp(v.Title, title) != 0) continue;
    const char* weapon = v.FurtherCount > 0 ? v.Further[0] : "";
    for (const char* w : {"ZPU-2"})
      if (std::strcmp(weapon, w) == 0) return 22;
    for (const char* w : {"ZSU-23", "ZSU-37", "S-60", "KS-12", "KS-30"})
      if (std::strcmp(weapon, w) == 0) return 23;
    for (const char* w : {"SA-7", "SA-13", "SA-14", "FIM-92"})
      if (std::strcmp(weapon, w) == 0) return 24;
    return 21;
  }
  return 20;
}

// One draw of 0..99 below 50 plus the bonus.
bool Draw(int bonus) { return RandomBelow(100) < 50 + bonus; }

// The number selects the tank, hydraulic system or engine the code applies to; callers pass 0
// where there is nothing to select.
void Fail(int code, int number, const char* text) {
  LogMessage(text);
  ApplySimAction(code, number, 1);
  RecordFaultOnce(code, text);
}

// Reads one comma-separated field from *p into out (as written).
int Field(const char** p, char* out, int size) {
  const char* s = *p;
  int n = 0;
  while (*s && *s != ',' && *s != '\n' && *s != '\r') {
    // A field too long for out is cut, but reading goes on to its comma, so the next field still
    // starts in the right place.
    if (n < size - 1) out[n++] = *s;
    s++;
  }
  out[n] = 0;
  // Only a comma is stepped over. At the end of the line further calls return 0 with an empty
  // text, and "A,,5" yields lengths 1, 0 and 1.
  if (*s == ',') s++;
  *p = s;
  return n;
}

}  // namespace

int IsProcessRunning(const char* executable) { return vplat::ProcessRunningByName(executable); }

void StartVlrcai() {
  // With the program already running under either name nothing is changed, not even VlrcaiStarted.
  if (IsProcessRunning("VLRCAI.exe") || IsProcessRunning("VLRAI.exe")) return;
  char folder[kPathSize];
  std::snprintf(folder, sizeof folder, "%sValtorine\\bin", SimRoot);
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%s\\VLRCAI.exe", folder);
  const char* args[] = {"VLRCAI.exe"};
  // The handle of an earlier start is let go before the next line overwrites it.
  if (Companion) vplat::ProcessRelease(Companion);
  Companion = vplat::ProcessStart(path, args, 1, folder);
  // The start gives no reason for a failure, so one is worked out: 5 when the program file exists,
  // 2 when only its folder does, 3 when the folder is missing too. 42 is not in ShellErrorText and
  // therefore counts as success.
  int result = Companion ? 42 : vplat::FileExists(path) == 1 ? 5 : vplat::FolderExists(folder) ? 2 : 3;
  const char* error = ShellErrorText(result);
  if (error) {
    Log("MISSION: VLRCAI process start '%s' failed with error %s", path, error);
    VlrcaiStarted = 0;
    return;
  }
  LogFormat("VLRCAI.exe Process '%s' Started", path);
  VlrcaiStarted = 1;
}

// The name is not used: only the process held in Companion is ended, so a copy the user started by
// hand keeps running. Returns 0 when none is held, which includes a second call.
int TerminateProcessByName(const char*) {
  if (!Companion) return 0;
  int ended = vplat::ProcessEnd(Companion, 9);
  vplat::ProcessRelease(Companion);
  Companion = nullptr;
  return ended;
}

// Returns 1, 2 or 3 for the title endings _ops, _dam and _des, and 0 for other titles, which are
// not added. The kind is also returned when the object is already listed or the table is full, so
// it does not prove that a row was added.
int AddCombatObject(uint32_t objectId, const char* title, double latitude, double longitude) {
  if (!title) return 0;
  int kind = EndsWith(title, "_ops") ? 1 : EndsWith(title, "_dam") ? 2 : EndsWith(title, "_des") ? 3 : 0;
  if (kind == 0) return 0;
  if (FindMissionObjectBySimId(objectId) >= 0) return kind;
  if (MissionObjectCount >= kMaxMissionObjects) return kind;
  MissionObjectRec& o = MissionObject[MissionObjectCount++];
  std::memset(&o, 0, sizeof o);
  // Only the last four digits of the id go into the names: 123456 gives FSX3456 and FSXPT3456. The
  // full id is kept in ObjectId, and the duplicate test above uses that.
  std::snprintf(o.Name, sizeof o.Name, "FSX%04u", objectId % 10000u);
  std::snprintf(o.Title, sizeof o.Title, "%s", title);
  std::snprintf(o.Type, sizeof o.Type, "GROUND");
  std::snprintf(o.PointName, sizeof o.PointName, "FSXPT%04u", objectId % 10000u);
  o.Latitude = latitude;
  o.Longitude = longitude;
  o.Odds = 100;
  o.RequestId = 1;
  o.ObjectId = objectId;
  o.Started = 1;
  o.Role = RoleOf(title);
  if (MissionPointCount < kMaxPoints) {
    MissionPointRec& p = MissionPoint[MissionPointCount++];
    std::memset(&p, 0, sizeof p);
    // The point bears the object's PointName, which ties the two rows together.
    std::snprintf(p.Name, sizeof p.Name, "%s", o.PointName);
    p.Latitude = latitude;
    p.Longitude = longitude;
  }
  return kind;
}

int LoadVehicleTable() {
  // Emptied before the open, so a missing file leaves no vehicles and RoleOf then answers 20 for
  // each title.
  CombatVehicleCount = 0;
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%sVLRAI\\Config\\Vehicles.cfg", SimRoot);
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  while (ReadBoundedLine(f, kDataLineChars) != -1) {
    if (LineBuffer[0] == ';' || LineBuffer[0] == 0 || LineBuffer[0] == '\n') continue;
    CombatVehicleRec v{};
    const char* p = LineBuffer;
    char number[32];
    int present = 0;
    // Counts how many of the seven leading fields have text: three names, three whole numbers and
    // the title. One empty field makes it 6 and the row is skipped.
    present += Field(&p, v.Name, sizeof v.Name) > 0;
    present += Field(&p, v.SecondName, sizeof v.SecondName) > 0;
    present += Field(&p, v.ShortName, sizeof v.ShortName) > 0;
    for (int i = 0; i < 3; i++) {
      present += Field(&p, number, sizeof number) > 0;
      v.Values[i] = ReadInt(number);
    }
    present += Field(&p, v.Title, sizeof v.Title) > 0;
    if (present < 7) continue;
    while (v.FurtherCount < 8 && *p) {
      char name[64];
      // An empty field ends the further names, and so does one containing a semicolon, which is
      // dropped whole.
      if (Field(&p, name, sizeof name) == 0 || std::strchr(name, ';')) break;
      std::snprintf(v.Further[v.FurtherCount++], sizeof v.Further[0], "%s", name);
    }
    if (CombatVehicleCount >= kMaxCombatVehicles) {
      LogMessage("==> VehicleNext Reached! (B)");
      CombatVehicle[kMaxCombatVehicles - 1] = v;
      continue;
    }
    CombatVehicle[CombatVehicleCount++] = v;
  }
  vplat::FileClose(f);
  return CombatVehicleCount;
}

int WriteFriendlyObjectList() {
  char folder[kPathSize];
  std::snprintf(folder, sizeof folder, "%sValtorine\\VLRAI\\Config", SimRoot);
  vplat::FolderCreateAll(folder);
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%s\\FOL.txt", folder);
  vplat::File* f = vplat::FileOpen(path, "w");
  if (!f) {
    Log("Mission was unable to create Friendly Object List - everything is hostile! (%s)", path);
    return -1;
  }
  for (int i = 0; i < MissionObjectCount; i++) {
    const MissionObjectRec& o = MissionObject[i];
    // Leaves out destroyed objects, those without a simulator id, and the roles from 20 up that
    // RoleOf gives.
    if (o.Destroyed || o.ObjectId == 0 || o.Role >= 20) continue;
    vplat::FilePrintf(f, "%u,%s\n", o.ObjectId, o.Title);
  }
  // A failure reported only on closing still counts as a list that was not written.
  return vplat::FileClose(f) == 0 ? 1 : -1;
}

int TakeCompanionHit() {
  int level = 0;
  GetLvar("(L:VLRAI_HIT,number)", nullptr, &level, nullptr);
  if (level == 0) return 0;
  // Cleared as soon as it is read, so one hit is taken once, and before the range test, so a bad
  // value does not stay. 7 is logged and returned as 5; -2 is logged and returned as 0.
  SetLvarInt(0, "(L:VLRAI_HIT,number)");
  if (level < 1 || level > 5) LogFormat("MISSION: VLRAI hit level %d outside 1 to 5", level);
  if (level < 1) return 0;
  return level > 5 ? 5 : level;
}

// Returns the number of failures made. Level 1 is only a sound, level 2 makes at most one failure,
// and level 3 may make all of the first three before it goes on to the later steps. Levels 4 and 5
// run through every step and add the control failures.
int CombatDamage(int level) {
  if (level < 1) return 0;
  if (level > 5) level = 5;
  LogFormat("MISSION: Combat Damage (level %d)", level);
  PAS(level == 1 ? "bang_soft.wav" : "bang_loud.wav", "", 0);
  if (level == 3) PAS("Loading\\CAR1LD7.wav", "", 0);
  if (level == 1) return 0;
  int made = 0;
  int enginesHit = 0;
  // Vacuum, pitot, brakes; at level 2 the first ends the call.
  const struct {
    int code;
    const char* text;
  } first[] = {{302, "MISSION: Vacuum System Damaged"},
               {304, "MISSION: Pitot System Damaged"},
               {305, "MISSION: Brake System Damaged"}};
  for (const auto& f : first) {
    // Each system has an even chance. At level 2 all three are missed in 0.5 x 0.5 x 0.5 of the
    // calls, about one in eight, and nothing fails.
    if (!Draw(0)) continue;
    Fail(f.code, 0, f.text);
    made++;
    if (level == 2) return made;
  }
  if (level == 2) return made;
  // At level 3 the first failure of the steps below ends the call.
  auto stopAtThree = [level]() { return level == 3; };
  if (Draw(0)) {
    static const char* const kTanks[11] = {"CENTER", "CENTER2", "CENTER3", "LEFT MAIN", "LEFT AUX", "LEFT TIP",
                                           "RIGHT MAIN", "RIGHT AUX", "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"};
    for (int t = 0; t < 11; t++) {
      char var[96];
      std::snprintf(var, sizeof var, "(A:FUEL TANK %s QUANTITY,gallons)", kTanks[t]);
      // A tank needs a quantity above 0 and below 5120 gallons and then a draw of its own. With
      // the draw that opened this step, the first tank holding fuel leaks in one call out of four.
      if (AvarReal(var) <= 0.0 || AvarReal(var) >= 5120.0 || !Draw(0)) continue;
      char text[96];
      std::snprintf(text, sizeof text, "MISSION: Fuel Leak in Tank %s", kTanks[t]);
      // Tank numbers start at 1, so LEFT MAIN at index 3 is tank 4. The break below limits the
      // damage to one leaking tank.
      Fail(20, t + 1, text);
      made++;
      break;
    }
    if (stopAtThree()) return made;
  }
  if (Draw(0)) {
    int systems = AvarInt("(A:NUMBER OF HYDRAULIC SYSTEMS,number)");
    // With three systems this gives 1 to 3. A count of 0 falls back to system 1 and keeps
    // RandomBelow from being called with 0.
    Fail(50, systems > 0 ? 1 + RandomBelow(systems) : 1, "MISSION: Hydraulics Damaged");
    made++;
    if (stopAtThree()) return made;
  }
  if (Draw(0)) {
    Fail(301, 0, "MISSION: Hydraulics Damaged");
    made++;
    if (stopAtThree()) return made;
  }
  if (Draw(0)) {
    Fail(303, 0, "MISSION: Electrics Damaged");
    made++;
    if (stopAtThree()) return made;
  }
  int engines = AvarInt("(A:NUMBER OF ENGINES,number)");
  for (int n = 1; n <= 4 && n <= engines; n++) {
    char text[64];
    // Level 5 sets each engine on fire. Otherwise the first engine burns in 50 of 100 cases and is
    // damaged in half of the rest, 25. Each engine already hit adds 10 to both draws: after one,
    // 60 burn, 24 are damaged and 16 escape.
    if (level == 5 || RandomBelow(100) < 50 + 10 * enginesHit) {
      std::snprintf(text, sizeof text, "MISSION: Engine #%d On Fire", n);
      Fail(800, n, text);
    } else if (RandomBelow(100) < 50 + 10 * enginesHit) {
      std::snprintf(text, sizeof text, "MISSION: Engine #%d Damaged", n);
      Fail(700, n, text);
    } else {
      continue;
    }
    enginesHit++;
    made++;
    if (stopAtThree()) return made;
  }
  if (level >= 4) {
    if (Draw(0)) {
      LogMessage("MISSION: Aileron Control System Failure");
      // Control failures are marked in FailurePlan and do not pass through Fail, so no simulator
      // action is applied here. Index 0 is the aileron, 2 the elevator.
      FailurePlan.ControlFailed[0] = 1;
      made++;
    }
    if (Draw(0)) {
      LogMessage("MISSION: Elevator Control System Failure");
      FailurePlan.ControlFailed[2] = 1;
      made++;
    }
  }
  return made;
}

void CheckCompanionAlive() {
  MissionRunRec& r = MissionRun;
  int up = 0;
  GetLvar("(L:VLRAI_UP,bool)", nullptr, &up, nullptr);
  if (up == 1) return;
  // The first two failed checks each try a start; the third posts the message and gives up. A good
  // check in between does not clear the count.
  if (++r.CompanionFailures <= 2) {
    StartVlrcai();
    return;
  }
  PostDispatchMessage(0, "COMBAT ENVIRONMENT INOP SEE LOG FOR DETAILS", "START VLRCAI MANUALLY OR PROCEED WITHOUT", "",
                      0, 0, 1);
  r.CompanionGaveUp = 1;
}

void ResetCombatCompanionState() {
  std::memset(CombatVehicle, 0, sizeof CombatVehicle);
  CombatVehicleCount = 0;
  VlrcaiStarted = 0;
  // Lets go of the handle without ending the process.
  if (Companion) vplat::ProcessRelease(Companion);
  Companion = nullptr;
}

}  // namespace vt
