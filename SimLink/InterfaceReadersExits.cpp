// The readers that report the aircraft's exits (31, 38, 40, 41, 42, 46, 64), the exit set-ups and
// door commands of 13, 19 and 20, and their accounts in the log.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/MonitorLinkCalls.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/ReaderRules.h"
#include "Foundation/AircraftRecord.h"

namespace vt::rr {

namespace {

// Translates seven add-ons' switches into AircraftSignals and their doors into one EXITS value,
// and sets up or commands exits for interfaces 13, 19 and 20. RunExitReader picks a reader, which
// copies its switches, offers an exit profile through ExitProfileStep and then reads its doors.
// Several readers first ask CommandGate, because door readings must wait while the exit model has
// a command under way. Most door values pass through ReaderScratch, whose slot order the log
// accounts rely on. Commands travel the other way, from the exit model's queue through
// CommandDoors into the add-on's door variables.
constexpr const char* kLogStart = "======== INTERFACE LOGGING STARTS =======";
constexpr const char* kLogEnd = "======== INTERFACE LOGGING ENDS =======";
constexpr const char* kLogEndLong = "========= INTERFACE LOGGING ENDS ========";

AircraftSignalsRec& S() { return AircraftSignals; }
bool Freighter() { return FreighterFlag != 0; }

// An exit profile with entry 0 of the three maps and the rest of the maps empty.
InterfaceExitProfileRec Profile(int pax, int cargo, int other) {
  // Fields not set here keep the record's defaults, so a caller fills in open and close values,
  // control and modes afterwards.
  InterfaceExitProfileRec p;
  p.Map[0][0] = pax;
  p.Map[1][0] = cargo;
  p.Map[2][0] = other;
  return p;
}

// The door values of one group, read in order into the scratch values from slot first on; true
// when any is non-zero.
bool ReadDoors(const char* const* doors, int n, int first) {
  bool open = false;
  for (int i = 0; i < n; ++i) {
    // Each door is read before the || is worked out, so a door after an open one still reaches the
    // log. A door past the last slot still counts as open but is not stored.
    const int32_t v = Li(doors[i]);
    if (first + i < kReaderScratchSlots) ReaderScratch[first + i] = v;
    open = v != 0 || open;
  }
  return open;
}

void LogRunning(int32_t exits) { LogFormat("Orvo.Exits will be set to=%d", exits); }

// The command gate: what a reader does with UseInterfaceForExitCommands before it reads its doors.
enum class Gate { Read, Command, Skip };
// Idle reads the doors. New is turned to idle and also reads. A door command is passed on only to
// a reader that carries commands; in any other mode the reader skips its doors and EXITS keeps its
// last value.
Gate CommandGate(bool carriesCommands) {
  const int mode = CallSlotOr(kExitModeIdle, MonitorLinkCalls.ExitCommandMode);
  if (mode == kExitModeIdle) return Gate::Read;
  if (mode == kExitModeNew) {
    CallSlot(MonitorLinkCalls.SetExitCommandMode, kExitModeIdle);
    return Gate::Read;
  }
  if (mode == kExitModeDoorCommand && carriesCommands) return Gate::Command;
  return Gate::Skip;
}

// Writes the exit command's value into each door variable listed.
void CommandDoors(const char* const* doors, int n) {
  // The value is fetched once per call, so the doors in one list all receive the same number.
  const int32_t value = CallSlotOr(-1, MonitorLinkCalls.ExitCommandValue);
  for (int i = 0; i < n; ++i) Put(doors[i], value);
}

// The account of the readers 38, 46 and 64: the doors as read, in order.
void LogDoorState(int doors) {
  // Expects the caller to have filled slots 0 to doors - 1 and set EXITS this update. It leaves
  // InterfaceLogging set, unlike the accounts of 31, 40 and 41, which clear it themselves.
  if (!InterfaceLogging) return;
  LogMessage(kLogStart);
  LogFormat("Orvo.Exits are in this state=%d because of the following exit positions....", S().EXITS);
  char line[kLogTextSize];
  int used = 0;
  // snprintf returns the length it wanted to write, so used can pass the buffer size when the text
  // is cut; the loop test then stops before the remaining size would go negative.
  for (int i = 0; i < doors && used < static_cast<int>(sizeof line); ++i)
    used += std::snprintf(line + used, sizeof line - static_cast<size_t>(used), "%sl%d=%d", i ? " " : "", i + 1,
                          static_cast<int>(ReaderScratch[i]));
  LogMessage(line);
  LogMessage(kLogEnd);
}

// ---- 31 -----------------------------------------------------------------------------------------
void FsLabs() {
  // Reader 31 never asks CommandGate, so its doors are read on every update. A320 and A319
  // variables are read side by side, and either model's can open a class.
  auto& s = S();
  Belts(0, 20, "(L:VC_OVHD_SIGNS_SeatBelts_Switch,number)", 0);
  Smoking(0, 10, "(L:VC_OVHD_SIGNS_NoSmoking_Switch,number)", 0);
  ExitProfileStep(Profile(0, 1, 2),
                  "FSLabs A3xx exit maps set to allow interface processing.  PCO exits valid.  No exit control possible.");
  static const char* const kPax[] = {"(L:FSLA320_pax_door1,number)", "(L:FSLA320_pax_door3,number)",
                                     "(L:FSLA319_pax_door1,number)", "(L:FSLA319_pax_door3,number)"};
  static const char* const kCargo[] = {"(L:FSLA320_upper_cargo_door,number)", "(L:FSLA320_lower_cargo_door,number)",
                                       "(L:FSLA320_bulk_cargo_door,number)", "(L:FSLA319_upper_cargo_door,number)",
                                       "(L:FSLA319_lower_cargo_door,number)", "(L:FSLA319_bulk_cargo_door,number)"};
  static const char* const kOther[] = {"(L:FSLA320_pax_door2,number)", "(L:FSLA320_pax_door4,number)",
                                       "(L:FSLA319_pax_door2,number)", "(L:FSLA319_pax_door4,number)"};
  const bool logging = InterfaceLogging != 0;
  // EXITS starts at 4096 and gains 1 for passenger, 2 for cargo and 4 for other doors: passenger
  // and cargo open give 4099.
  int32_t exits = 4096;
  if (logging) {
    LogMessage(kLogStart);
    LogRunning(exits);
  }
  // Slots 0 to 3 hold passenger doors, 4 to 9 cargo and 10 to 13 other. Each list names the A320
  // doors first and the A319 doors in the same order after them, so the log adds pairs such as
  // d[0] + d[2] to get one figure per door position.
  const int32_t* d = ReaderScratch;
  if (ReadDoors(kPax, 4, 0)) exits += 1;
  if (logging) {
    LogFormat("PAX EXITS=For:%d, Aft:%d", d[0] + d[2], d[1] + d[3]);
    LogRunning(exits);
  }
  if (ReadDoors(kCargo, 6, 4)) exits += 2;
  if (logging) {
    LogFormat("Cargo EXITS=For:%d, Aft:%d, Bul:%d", d[4] + d[7], d[5] + d[8], d[6] + d[9]);
    LogRunning(exits);
  }
  if (ReadDoors(kOther, 4, 10)) exits += 4;
  if (logging) {
    LogFormat("OTHER EXITS=For:%d, Aft:%d", d[10] + d[12], d[11] + d[13]);
    LogRunning(exits);
    LogMessage(kLogEndLong);
    // Cleared here so that one request gives one account.
    InterfaceLogging = 0;
  }
  s.EXITS = exits;
  s.PBRAKE = Sw(Li("(L:VC_PED_PARK_BRAKE_Switch,number)") != 0);
  // Running engines count as heat on even with the button off.
  s.HEAT = Sw(Li("(L:VC_OVHD_Probe_Window_Heat_Button,number)") != 0 || AnyEngineRunning());
  s.LGTBEAC = Sw(Li("(L:VC_OVHD_EXTLT_Beacon_Switch,number)") != 0);
  s.LGTNAV = Sw(Li("(L:VC_OVHD_EXTLT_NavLogo_Switch,number)") != 0);
  // Both landing switches must stand at 20. The left one is read into a local first, so neither
  // read is skipped.
  const bool landL = Li("(L:VC_OVHD_EXTLT_Land_L_Switch,number)") == 20;
  s.LGTLL = Sw(Li("(L:VC_OVHD_EXTLT_Land_R_Switch,number)") == 20 && landL);
  const bool bat1 = Li("(L:VC_OVHD_ELEC_BAT_1_Button,number)") != 0;
  const bool bat2 = Li("(L:VC_OVHD_ELEC_BAT_2_Button,number)") != 0;
  const bool ab1 = Li("(L:AB_OVH_ELECBAT1,number)") != 0;
  const bool ab2 = Li("(L:AB_OVH_ELECBAT2,number)") != 0;
  // Battery and galley share one result: both batteries of either variable pair must be on, and
  // one from each pair is not enough.
  s.BATTERY = s.GALLEY = Sw((bat1 && bat2) || (ab1 && ab2));
  const int e1 = Li("(L:VC_OVHD_AI_Eng_1_Anti_Ice_Button,number)") != 0 ? 1 : 0;
  // Engine 1 adds 1 and engine 2 adds 2, so both on pass 3 to IceBits.
  s.ENGICE = IceBits(e1 + (Li("(L:VC_OVHD_AI_Eng_2_Anti_Ice_Button,number)") != 0 ? 2 : 0));
  s.STRUC = Sw(Li("(L:VC_OVHD_AI_Wing_Anti_Ice_Button,number)") != 0);
  const bool ap1 = Li("(L:VC_GSLD_FCU_AP1_Brt_Lt,bool)") != 0;
  s.AUTOPILOT = ApBit(Li("(L:VC_GSLD_FCU_AP2_Brt_Lt,bool)") != 0 || ap1);
}

// ---- 38 and 64 ----------------------------------------------------------------------------------
InterfaceExitProfileRec ManualProfile() {
  // Shared by readers 38, 46 and 64. Reader 46 replaces OpenValue with 1, because its doors do not
  // use the 0 to 100 scale assumed here.
  InterfaceExitProfileRec p = Profile(0, 1, 2);
  p.OpenValue = 100;
  p.CloseValue = 0;
  p.CrewOperatesDoors = 0;
  p.CommandMode = kExitModeNew;
  p.ResponseSeconds = 6;
  return p;
}

// Serves readers 38 and 64, whose door variables are the same. Slots run passenger 0 and 1, cargo
// 2 and 3, other 4 and 5, which the log prints as l1 to l6.
void NgxDoors() {
  static const char* const kPax[] = {"(L:NGXFwdLeftCabinDoor,number)", "(L:NGXAftLeftCabinDoor,number)"};
  static const char* const kCargo[] = {"(L:NGXFwdCargoDoor,number)", "(L:NGXAftCargoDoor,number)"};
  static const char* const kOther[] = {"(L:NGXFwdRightCabinDoor,number)", "(L:NGXAftRightCabinDoor,number)"};
  const bool pax = ReadDoors(kPax, 2, 0);
  const bool cargo = ReadDoors(kCargo, 2, 2);
  const bool other = ReadDoors(kOther, 2, 4);
  S().EXITS = ExitBits(pax, cargo, other);
  LogDoorState(6);
}

void Ngx() {
  auto& s = S();
  Signs(0, 100, "(L:Ngx_Switch_103_a,enum)", "(L:Ngx_Switch_104_a,enum)");
  const double selector = Lr("(L:NGX_Switch_313_a,enum)");
  // Only selector positions 30 and 40 use the temperature variable, in tenths: 240 gives 24 and is
  // stored as 124. Any other position stores 21 degrees as 121.
  s.CABINTEMP = Biased(selector == 30 || selector == 40 ? Lr("(L:NGX_Switch_312_a,enum)") / 10 : 21, 100);
  // Without a failure the add-on's gauges feed the signals. During one the direction turns round:
  // the modelled cabin is written to the gauges, and this reader leaves CABINROC and CABINALT
  // alone.
  if (!Failure()) {
    const double rate = Lr("(L:NGX_Switch_184_a,enum)");
    // This one reading is not put through the gauge formula: the rate becomes 10000, which is zero
    // after the bias, and the cabin is taken to be at the aircraft's indicated altitude.
    if (rate == -2500) {
      s.CABINROC = 10000;
      s.CABINALT = Biased(Ar("(A:INDICATED ALTITUDE,FEET)"), 1000);
    } else {
      // The gauge rests at 500 and each unit is 5 of rate: 600 gives 500, stored as 10500.
      s.CABINROC = Biased((static_cast<double>(Whole(rate)) - 500) * 5, 10000);
      // Each gauge unit is 50 feet: 160 gives 8000, stored as 9000.
      s.CABINALT = Biased(Lr("(L:NGX_Switch_181_a,enum)") * 5 * 10, 1000);
    }
  } else {
    // The inverse of the two formulas above, so a change to one side needs the same change here: a
    // rate of 500 writes 600, an altitude of 8000 writes 160.
    Put("(L:NGX_Switch_184_a,enum)", ModelRate() / 5.0 + 500);
    Put("(L:NGX_Switch_181_a,enum)", ModelAlt() / 10.0 / 5);
  }
  const bool g1 = Li("(L:NGX_Switch_05_a,enum)") == 100;
  s.GALLEY = Sw(Li("(L:NGX_Switch_974_a,enum)") == 100 || g1);
  // One window heat switch at 0 is enough to set the flag, which Inv then turns into the signal.
  bool any = false;
  for (const char* v : {"(L:NGX_Switch_135_a,enum)", "(L:NGX_Switch_136_a,enum)", "(L:NGX_Switch_138_a,enum)",
                        "(L:NGX_Switch_139_a,enum)"})
    any = Lr(v) == 0 || any;
  s.HEAT = Inv(any);
  const bool ign1 = Lr("(L:NGX_Switch_119_a,enum)") < 20;
  s.IGNITION = Inv(Lr("(L:NGX_Switch_121_a,enum)") < 20 || ign1);
  const bool cmdA = Li("(L:NGX_MCP_CMDA,bool)") != 0;
  s.AUTOPILOT = ApBit(Li("(L:NGX_MCP_CMDB,bool)") != 0 || cmdA);
  ExitProfileStep(ManualProfile(),
                  "PMDG 737 exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit response "
                  "timing set to %d seconds.");
  // Nothing but the doors follows, so the reader can end here and leave EXITS as it was.
  if (CommandGate(false) != Gate::Read) return;
  NgxDoors();
}

// Reader 64 looks at two families of variable names for several switches and combines them, so
// that a family that stays at 0 does not decide alone.
void Ngxu() {
  auto& s = S();
  Signs(0, 100, "(L:switch_103_73X,number)", "(L:switch_104_73X,number)");
  static const char* const kAp[] = {"(L:switch_402_73X,number)", "(L:switch_403_73X,number)",
                                    "(L:ngx_MCP_FDLeft,number)", "(L:ngx_MCP_FDRight,number)",
                                    "(L:ngx_switch_406_a,number)"};
  s.AUTOPILOT = ApBit(AnyNonZero(kAp, 5));
  s.BATTERY = Sw(Li("(L:switch_01_73X,number)") > 0);
  s.GALLEY = Sw(Li("(L:switch_05_73X,number)") == 100);
  bool cold = false;
  static const char* const kHeat[] = {"(L:switch_135_73X,number)", "(L:ngx_switch_135_a,number)",
                                      "(L:switch_136_73X,number)", "(L:ngx_switch_136_a,number)",
                                      "(L:switch_138_73X,number)", "(L:ngx_switch_138_a,number)",
                                      "(L:switch_139_73X,number)", "(L:ngx_switch_139_a,number)"};
  // Entries 2w and 2w + 1 are two names for one window's switch. The window counts as cold only
  // when both read 0, and one cold window is enough for HEAT; keep the names paired when adding a
  // window.
  for (int w = 0; w < 4; ++w) {
    const bool first = Li(kHeat[2 * w]) == 0;
    cold = (Li(kHeat[2 * w + 1]) == 0 && first) || cold;
  }
  s.HEAT = Inv(cold);
  // Switch 119 is taken as low only when both of its names read below 20.
  const bool low1 = Li("(L:switch_119_73X,enum)") < 20;
  const bool low2 = Li("(L:ngx_switch_119_a,enum)") < 20;
  s.IGNITION = Inv(low1 && low2);
  const bool on1 = Li("(L:switch_121_73X,enum)") > 10;
  // Comes after the first assignment on purpose: switch 121 above 10 under either name overrides
  // what switch 119 gave.
  if (Li("(L:ngx_switch_121_a,enum)") > 10 || on1) s.IGNITION = 2;
  ExitProfileStep(ManualProfile(),
                  "PMDG 737NGXu exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit "
                  "response timing set to %d seconds.");
  // Only the door reading depends on the gate. Unlike in reader 38 there is no return, because the
  // flap decoding below must run during an exit command too.
  if (CommandGate(false) == Gate::Read) NgxDoors();
  const int32_t handle = Li("(L:ngx_switch_714_a,number)");
  // The flap signals carry 100 plus the flap setting: handle 30 is flaps 5 and gives 105, handle
  // 80 gives 140. A handle value not listed, such as 35, gives 0.
  int32_t detent = 0;
  switch (handle) {
    case 0: detent = s.FLAP_L != 0 ? 100 : 0; break;
    case 10: detent = 101; break;
    case 20: detent = 102; break;
    case 30: detent = 105; break;
    case 40: detent = 110; break;
    case 50: detent = 115; break;
    case 60: detent = 125; break;
    case 70: detent = 130; break;
    case 80: detent = 140; break;
    default: detent = 0; break;
  }
  // With the handle up and the signal still 0, both flap fields stay untouched. Once a detent has
  // been reported, the handle at 0 gives 100 instead, so flaps up can be told from no report.
  if (handle == 0 && s.FLAP_L == 0) return;
  s.FLAP_L = s.FLAP_R = detent;
}

// ---- 40 -----------------------------------------------------------------------------------------
const char* const k747PaxLeft[] = {"(L:7X7XCabinDoor1L,number)", "(L:7X7XCabinDoor2L,number)",
                                   "(L:7X7XCabinDoor3L,number)", "(L:7X7XCabinDoor4L,number)",
                                   "(L:7X7XCabinDoor5L,number)"};
const char* const k747Cargo[] = {"(L:7X7XforwardcargoDoor,number)", "(L:7X7XaftcargoDoor,number)",
                                 "(L:7X7XbulkcargoDoor,number)", "(L:7X7X_mainnose_door,number)",
                                 "(L:7X7XmaincargoDoor,number)"};
const char* const k747OtherUpper[] = {"(L:7X7XFDOverheadDoor,number)", "(L:7X7XUpperDeckDoorL,number)",
                                      "(L:7X7XUpperDeckDoorR,number)"};
const char* const k747Right[] = {"(L:7X7XCabinDoor1R,number)", "(L:7X7XCabinDoor2R,number)",
                                 "(L:7X7XCabinDoor3R,number)", "(L:7X7XCabinDoor4R,number)",
                                 "(L:7X7XCabinDoor5R,number)"};

// Works through three queue places, each naming an exit class, and writes the command's value to
// that class's doors. An entry that is none of the three classes is passed over, so an empty place
// costs nothing.
void Pmdg747DoorCommand() {
  const int32_t value = CallSlotOr(-1, MonitorLinkCalls.ExitCommandValue);
  if (InterfaceLogging) {
    LogMessage(kLogStart);
    LogRunning(value);
    LogFormat("PlaneIsAFreighter=%d", FreighterFlag);
    LogMessage(kLogEnd);
  }
  const bool freighter = Freighter();
  for (int place = 0; place < 3; ++place) {
    switch (CallSlotOr(kExitNone, MonitorLinkCalls.ExitQueueEntry, place)) {
      case 0:
        // Doors 1L and 5L move on both versions; 2L to 4L are added only when the aircraft is not
        // a freighter. The reading in Pmdg747 splits the list the same way and has to stay in
        // step.
        CommandDoors(&k747PaxLeft[0], 1);
        CommandDoors(&k747PaxLeft[4], 1);
        if (!freighter) CommandDoors(&k747PaxLeft[1], 3);
        break;
      case 1:
        CommandDoors(k747Cargo, 3);
        // The nose door and the main cargo door are the last two entries and are commanded only on
        // the freighter.
        if (freighter) CommandDoors(&k747Cargo[3], 2);
        break;
      case 2:
        CommandDoors(k747OtherUpper, 3);
        if (!freighter) CommandDoors(k747Right, 5);
        break;
      default:
        break;
    }
  }
}

void Pmdg747() {
  auto& s = S();
  Smoking(0, 100, "(L:switch_1100_74X,number)", 0);
  s.IGNITION = Sw(Li("(L:switch_096_74X,number)") == 100);
  static const char* const kHeat[] = {"(L:switch_141_74X,number)", "(L:switch_142_74X,number)"};
  s.HEAT = Sw(AllNonZero(kHeat, 2));
  s.STRUC = Sw(Li("(L:switch_135_74X,number)") != 0);
  int32_t landing[4];
  const char* const kLanding[4] = {"(L:switch_222_74X,number)", "(L:switch_223_74X,number)",
                                   "(L:switch_224_74X,number)", "(L:switch_225_74X,number)"};
  for (int i = 0; i < 4; ++i) landing[i] = Li(kLanding[i]);
  s.LGTLL = Sw(landing[0] || landing[1] || landing[2] || landing[3]);
  char name[40];
  int ice = 0;
  for (int e = 0; e < 4; ++e) {
    // Builds switch_131 to switch_134 for engines 1 to 4. Each sets its own bit, so engines 1 and
    // 3 give 1 + 4 = 5.
    std::snprintf(name, sizeof name, "(L:switch_13%d_74X,number)", e + 1);
    if (Li(name) != 0) ice += 1 << e;
  }
  s.ENGICE = IceBits(ice);
  static const char* const kGalley[] = {"(L:switch_715_74X,number)", "(L:switch_010_74X,number)"};
  s.GALLEY = Sw(AllNonZero(kGalley, 2));
  static const char* const kAp[] = {"(L:PMDG_747_MCP_CMD_L,number)", "(L:PMDG_747_MCP_CMD_C,number)",
                                    "(L:PMDG_747_MCP_CMD_R,number)"};
  s.AUTOPILOT = ApBit(AnyNonZero(kAp, 3));
  InterfaceExitProfileRec p = Profile(0, 1, 2);
  p.OpenValue = 100;
  p.CloseValue = 0;
  // The add-on carries the exit model's commands out itself (the door command below), so all three
  // classes take commands.
  p.Controllable[0] = p.Controllable[1] = p.Controllable[2] = 3;
  p.CrewOperatesDoors = 0;
  p.CommandMode = kExitModeNew;
  // The pending mode matches the one mode for which CommandGate(true) answers Command; with
  // another value the door command would never be reached.
  p.PendingMode = kExitModeDoorCommand;
  ExitProfileStep(p,
                  "PMDG 747 exit maps set for processing.  PCO exits valid.   Exit control via aircraft's CDU.  Exit "
                  "response timing set to %d seconds.");
  const Gate gate = CommandGate(true);
  if (gate == Gate::Command) {
    Pmdg747DoorCommand();
    // Set back to idle once the doors are written; otherwise the same command would be carried out
    // again on the next update.
    CallSlot(MonitorLinkCalls.SetExitCommandMode, kExitModeIdle);
    return;
  }
  if (gate == Gate::Skip) return;
  const bool freighter = Freighter();
  // Slot 0 is door 1L, 1 to 3 are 2L to 4L, 4 is 5L, 5 to 7 cargo, 8 and 9 the freighter's nose
  // and main doors, 10 to 12 the upper doors and 13 to 17 the right side. The numbers are fixed
  // whichever version flies, so the log needs no cases.
  const int32_t* d = ReaderScratch;
  bool pax = ReadDoors(&k747PaxLeft[0], 1, 0);
  // Kept apart because an open 1L also counts as cargo below: with only that door open, both the
  // passenger and the cargo class are reported.
  const bool door1L = pax;
  // ReadDoors stands left of the || here and in the lines below, so the doors are read and stored
  // even when the class is already open.
  if (!freighter) pax = ReadDoors(&k747PaxLeft[1], 3, 1) || pax;
  pax = ReadDoors(&k747PaxLeft[4], 1, 4) || pax;
  bool cargo = ReadDoors(k747Cargo, 3, 5) || door1L;
  if (freighter) cargo = ReadDoors(&k747Cargo[3], 2, 8) || cargo;
  bool other = ReadDoors(k747OtherUpper, 3, 10);
  if (!freighter) other = ReadDoors(k747Right, 5, 13) || other;
  s.EXITS = ExitBits(pax, cargo, other);
  if (InterfaceLogging) {
    LogMessage(kLogStart);
    LogFormat("Orvo.Exits are in this state=%d because of the following exit positions....", s.EXITS);
    // The g figure is the fourth landing light switch; l1 to l18 are scratch slots 0 to 17.
    LogFormat("g=%d l1=%d l2=%d l3=%d l4=%d l5=%d l6=%d l7=%d l8=%d l9=%d l10=%d l11=%d l12=%d l13=%d l14=%d l15=%d "
              "l16=%d l17=%d l18=%d",
              landing[3], d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11], d[12], d[13], d[14],
              d[15], d[16], d[17]);
    LogFormat("PlaneIsAFreighter=%d", FreighterFlag);
    LogMessage(kLogEnd);
    InterfaceLogging = 0;
  }
}

// ---- 41 -----------------------------------------------------------------------------------------
void Pmdg777() {
  // Reader 41 has no command gate and reads its doors on every update. It borrows the door name
  // lists of reader 40.
  auto& s = S();
  // Repeats on each update for as long as SignsInitialised is unset.
  if (!SignsInitialised) {
    AircraftConfig.Autopilot_INOP = 1;
    LogMessage("The P777 cabin is initialized.");
  }
  Signs(0, 100, "(L:switch_29_a,number)", "(L:switch_30_a,number)");
  static const char* const kGalley[] = {"(L:switch_17_a,number)", "(L:switch_18_a,number)"};
  s.GALLEY = Sw(AllNonZero(kGalley, 2));
  // All four window switches must read exactly 100; any other value, even a non-zero one, turns
  // HEAT off.
  bool all = true;
  for (const char* v : {"(L:switch_45_a,number)", "(L:switch_46_a,number)", "(L:switch_47_a,number)",
                        "(L:switch_48_a,number)"})
    all = Li(v) == 100 && all;
  s.HEAT = Sw(all);
  s.CABINTEMP = Biased(Li("(L:switch_140_a,number)"), 93);
  const int e1 = Lr("(L:switch_112_a,number)") == 100 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Lr("(L:switch_113_a,number)") == 100 ? 2 : 0));
  // Hands the value from IceBits back to the simulator side, so it has to follow the assignment of
  // ENGICE.
  Put("(L:ORVOENGICE,enum)", s.ENGICE);
  s.STRUC = Sw(Li("(L:switch_111_a,number)") != 0);
  s.BATTERY = Sw(Li("(L:switch_01_a,number)") != 0);
  // No switch is read for ignition; it follows the engines.
  s.IGNITION = Sw(AnyEngineRunning() == 1);
  // All three classes map to the same exit, number 0. Only one of them takes commands: cargo on
  // the freighter, passenger otherwise.
  InterfaceExitProfileRec p = Profile(0, 0, 0);
  p.OpenValue = 1;
  p.CloseValue = 0;
  p.Controllable[0] = Freighter() ? 0 : 3;
  p.Controllable[1] = Freighter() ? 3 : 0;
  ExitProfileStep(p, "PMDG 777 exit maps set to allow interface processing.  PCO exits valid.  Standard exit control in use.");

  const bool freighter = Freighter();
  const bool logging = InterfaceLogging != 0;
  int32_t exits = 4096;
  if (logging) {
    LogMessage(kLogStart);
    LogRunning(exits);
    LogFormat("PlaneIsAFreighter=%d", FreighterFlag);
  }
  const int32_t* d = ReaderScratch;
  // The unit runs from 0 to 1 and Ai drops the fraction, so a half-open exit at 0.5 reads as 0 and
  // only a fully open one counts. It opens the passenger and the cargo class together, giving 4096
  // + 1 + 2 = 4099 with all other doors shut.
  const int32_t canopy = Ai("(A:CANOPY OPEN,percent over 100)");
  ReaderScratch[0] = canopy;
  bool pax = ReadDoors(&k747PaxLeft[0], 1, 1) || canopy != 0;
  // Takes 2L to 5L together, so on the freighter 1L is the only left door read, whereas reader 40
  // reads 5L there as well.
  if (!freighter) pax = ReadDoors(&k747PaxLeft[1], 4, 2) || pax;
  if (pax) exits += 1;
  if (logging) {
    LogFormat("PAX EXITS=1L:%d, 2L:%d, 3L:%d, 4L:%d, 5L:%d, CAN:%d", d[1], d[2], d[3], d[4], d[5], d[0]);
    LogRunning(exits);
  }
  bool cargo = ReadDoors(k747Cargo, 3, 6) || canopy != 0;
  if (freighter) {
    const int32_t again = Ai("(A:CANOPY OPEN,percent over 100)");
    ReaderScratch[9] = again;
    // Starts at entry 4, the main cargo door, and so passes over the nose door of the shared list.
    cargo = ReadDoors(&k747Cargo[4], 1, 10) || again != 0 || cargo;
  }
  if (cargo) exits += 2;
  if (logging) {
    LogFormat("CARGO EXITS=Forward:%d, Aft:%d, Bulk:%d, Main:%d, CAN:%d", d[6], d[7], d[8], d[10], d[0]);
    LogRunning(exits);
  }
  static const char* const kBays[] = {"(L:7X7XavionicsDoor,number)", "(L:7X7XEEDoor,number)"};
  // The two bay doors take slots 11 and 12 ahead of the right side doors, although the log line
  // prints them last.
  bool other = ReadDoors(kBays, 2, 11);
  other = ReadDoors(&k747Right[0], 1, 13) || other;
  if (!freighter) other = ReadDoors(&k747Right[1], 4, 14) || other;
  if (other) exits += 4;
  if (logging) {
    LogFormat("OTHER EXITS=1R:%d, 2R:%d, 3R:%d, 4R:%d, 5R:%d, Av:%d, EE:%d", d[13], d[14], d[15], d[16], d[17], d[11],
              d[12]);
    LogRunning(exits);
    LogMessage(kLogEndLong);
    InterfaceLogging = 0;
  }
  s.EXITS = exits;
}

// ---- 42 -----------------------------------------------------------------------------------------
void Dc6() {
  // Reader 42 reads its doors straight into locals, so ReaderScratch gets no door values and no
  // log account is written.
  auto& s = S();
  Signs(0, 1, "(L:dc6_038_obj,number)", "(L:dc6_039_obj,number)");
  s.LGTNAV = Sw(Li("(L:lights_nav,number)") != 0);
  s.LGTBEAC = Sw(Li("(L:lights_beacon,number)") != 0);
  // The dial gives Fahrenheit as reading / 2.5 + 65, which is then turned into Celsius: a reading
  // of 25 is 75 F, 23.9 C, and is stored as 123.
  s.CABINTEMP = Biased(((Lr("(L:DC6_223_OBJ,number)") / 2.5 + 65) - 32) * 0.5556, 100);
  // Each unit is 50 feet: 100 gives 5000, stored as 6000.
  s.CABINALT = Biased(Lr("(L:DC6_241_OBJ,number)") * 100 / 2, 1000);
  // The dial rests at 100 and each unit is 20 of rate: 125 gives 500, stored as 10500.
  s.CABINROC = Biased((Lr("(L:DC6_252_OBJ, number)") - 100) * 20, 10000);
  char name[32];
  int ice = 0;
  for (int e = 0; e < 4; ++e) {
    // Builds dc6_218 to dc6_221 for engines 1 to 4, one bit each.
    std::snprintf(name, sizeof name, "(L:dc6_2%d_obj,number)", 18 + e);
    if (Li(name) != 0) ice += 1 << e;
  }
  s.ENGICE = IceBits(ice);
  const bool ap1 = Li("(L:DC6_434_OBJ,bool)") != 0;
  s.AUTOPILOT = Li("(L:DC6_444_OBJ,bool)") != 0 || ap1 ? 1 : 0x8000;
  InterfaceExitProfileRec p = Profile(0, 1, 2);
  p.OpenValue = 1;
  p.CloseValue = 0;
  p.CommandMode = kExitModeNew;
  // The freighter is given twice the response time, 24 seconds against 12.
  p.ResponseSeconds = Freighter() ? 24 : 12;
  ExitProfileStep(p, "PMDG DC-6 exit maps set for processing.  PCO exits valid for reading.  Exit response timing set to "
                     "%d seconds.");
  if (CommandGate(false) != Gate::Read) return;
  const bool freighter = Freighter();
  // The freighter and the passenger version use different entrance variables. The main cargo door
  // counts on both, the second cargo variable only on the freighter.
  const bool pax = Li(freighter ? "(L:CargoEntrance,number)" : "(L:MainCabinDoor,number)") != 0;
  bool cargo = Li("(L:CargoMainDoor,number)") != 0;
  if (freighter) cargo = Li("(L:CargoDoors,number)") != 0 || cargo;
  s.EXITS = ExitBits(pax, cargo, Li("(L:FrontCabinDoor,number)") != 0);
}

// ---- 46 -----------------------------------------------------------------------------------------
void Qw787() {
  auto& s = S();
  InterfaceReaderStateRec& st = InterfaceReaderState;
  // A press starts the chime only when none is running, so holding the button does not restart the
  // count in the middle.
  if (Li("(L:QW_OH_CAB_CHM_Button,number)") > 0 && !st.ChimeRunning) {
    st.ChimeRunning = 1;
    st.ChimeCount = 0;
  }
  if (st.ChimeRunning) {
    ++st.ChimeCount;
    // Updates 1 to 20 write 2 and the 21st writes 0 and ends the chime. A button still held then
    // starts a new one on the next update.
    if (st.ChimeCount <= 20) {
      Put("(L:QW_VLR_CHIME,number)", 2);
    } else {
      Put("(L:QW_VLR_CHIME,number)", 0);
      st.ChimeRunning = 0;
      st.ChimeCount = 0;
    }
  }
  // Uses the chime variable as the smoking sign's, with 2 as the on value, so the chime block has
  // to run first for its value to be in place.
  Signs(0, 2, "(L:QW_VLR_CHIME,number)", "(L:QW_OH_SEATB_Sign_Switch,number)");
  s.GALLEY = Sw(Lr("(L:QW_OH_CAB_UTIL_Button,number)") > 0);
  s.CABINALT = Biased(Li("(L:QW_Cabin_Alt,number)"), 1000);
  s.CABINROC = Biased(Li("(L:QW_Cabin_Rate,number)"), 10000);
  bool cold = false;
  for (const char* v : {"(L:QW_OH_PRMY_R_FWD_Button,number)", "(L:QW_OH_PRMY_R_SIDE_Button,number)",
                        "(L:QW_OH_PRMY_L_FWD_Button,number)", "(L:QW_OH_PRMY_L_SIDE_Button,number)"})
    cold = Li(v) <= 0 || cold;
  s.HEAT = Inv(cold);
  const int e1 = Li("(L:QW_OH_AI_L_ENG_Switch,number)") > 1 ? 1 : 0;
  s.ENGICE = IceBits(e1 + (Li("(L:QW_OH_AI_R_ENG_Switch,number)") > 1 ? 2 : 0));
  const bool wing1 = Li("(L:QW_OH_WING_ANTICE_Button,number)") > 1;
  s.STRUC = Sw(Li("(L:QW_OH_WING_ANTICE_Switch,number)") > 1 || wing1);
  const bool apL = Li("(L:QW_ap_master_l,number)") > 0;
  s.AUTOPILOT = ApBit(Li("(L:QW_ap_master_r,number)") > 0 || apL);
  bool any = false;
  for (const char* v : {"(L:QW_OH_LDG_NSE_Switch,number)", "(L:QW_OH_LDG_LEFT_Switch,number)",
                        "(L:QW_OH_LDG_RIGHT_Switch,number)"})
    any = Li(v) > 0 || any;
  s.LGTLL = Sw(any);
  // Set on every update, so it replaces whatever limit the aircraft configuration held before.
  BrakeWarning(499.99);
  double hottest = Lr("(L:QW_Brake_Temp1,number)");
  for (const char* v : {"(L:QW_Brake_Temp8,number)", "(L:QW_Brake_Temp3,number)", "(L:QW_Brake_Temp6,number)"})
    hottest = std::max(hottest, Lr(v));
  // Stores hundredths of a degree of the hottest of the four brakes read: 350.5 gives 35050,
  // stored as 36050.
  s.BRAKETEMP = Biased(hottest * 100, 1000);
  InterfaceExitProfileRec p = ManualProfile();
  p.OpenValue = 1;
  ExitProfileStep(p, "QW 787 exit maps set for processing.  PCO exits valid.  Exit control manually.  Exit response "
                     "timing set to %d seconds.");
  if (CommandGate(false) != Gate::Read) return;
  static const char* const kPax[] = {"(L:DoorL1,number)", "(L:DoorL2,number)", "(L:DoorL3,number)",
                                     "(L:DoorL4,number)"};
  static const char* const kCargo[] = {"(L:QW_CargoDoor_Fwd,number)", "(L:QW_CargoDoor_Aft,number)",
                                       "(L:QW_CargoDoor_Bulk,number)"};
  static const char* const kOther[] = {"(L:DoorR1,number)", "(L:DoorR2,number)", "(L:DoorR3,number)",
                                       "(L:DoorR4,number)"};
  // Passenger doors fill slots 0 to 3, cargo 4 to 6 and other 7 to 10, which makes the 11 values
  // passed to LogDoorState; a door added here changes that count and the later start slots.
  const bool pax = ReadDoors(kPax, 4, 0);
  const bool cargo = ReadDoors(kCargo, 3, 4);
  const bool other = ReadDoors(kOther, 4, 7);
  s.EXITS = ExitBits(pax, cargo, other);
  LogDoorState(11);
}

// ---- the exit set-ups and door commands of 13, 19 and 20 ------------------------------------------
// A door command of the exit model for readers 19 and 20: each queued class's doors get the
// command's value; then the command is done.
int QueuedDoorCommand(int places, void (*write)(int exitClass)) {
  // Returns 0 and touches nothing unless a command is pending, so it can be called on every
  // update. A return of 1 tells the caller that the doors were commanded.
  if (CallSlotOr(kExitModeIdle, MonitorLinkCalls.ExitCommandMode) != kExitModeCommandPending) return 0;
  for (int place = 0; place < places; ++place) write(CallSlotOr(kExitNone, MonitorLinkCalls.ExitQueueEntry, place));
  // Reset only after all places are written; left pending, the command would repeat on the next
  // update.
  CallSlot(MonitorLinkCalls.SetExitCommandMode, kExitModeIdle);
  return 1;
}

}  // namespace

// Applies a profile only when entry 0 of some map differs from the exit model's, so repeated calls
// neither reapply it nor fill the log. The other fields are not compared: a change in, say,
// Controllable alone goes unnoticed.
void ExitProfileStep(const InterfaceExitProfileRec& profile, const char* logLine) {
  bool inPlace = true;
  for (int c = 0; c < 3; ++c) inPlace = inPlace && CallSlotOr(kExitNone, MonitorLinkCalls.ExitMapEntry, c, 0, profile.SlotForm) == profile.Map[c][0];
  if (inPlace) return;
  CallSlot(MonitorLinkCalls.ApplyInterfaceExitProfile, profile);
  // kNotSet leaves the user's option as it is.
  if (profile.CrewOperatesDoors != kNotSet) OptionSettings.CREW_OPERATES_DOORS = profile.CrewOperatesDoors;
  // The seconds are read after the profile is applied, so the log shows the time then in force. A
  // log line may hold one %d and no other conversion.
  if (std::strstr(logLine, "%d")) {
    LogFormat(logLine, CallSlotOr(4, MonitorLinkCalls.MaxSecondsForExitProcessing));
  } else {
    LogMessage(logLine);
  }
}

// The only set-up here that uses slot form 1 and gives a class two exits: the third map lists 0
// and 1, and its Valid count is 2 to match. ExitProfileStep passes the slot form on when it
// compares, so it belongs to the map values.
void Reader13Exits() {
  InterfaceExitProfileRec p;
  p.SlotForm = 1;
  p.Map[0][0] = 3;
  p.Map[1][0] = 2;
  p.Map[2][0] = 0;
  p.Map[2][1] = 1;
  p.Valid[0] = p.Valid[1] = 1;
  p.Valid[2] = 2;
  p.Controllable[0] = p.Controllable[1] = p.Controllable[2] = 3;
  p.CommandMode = kExitModeNew;
  ExitProfileStep(p, "Carenado 208EX exit maps set for processing.  PCO exits valid.  Exit open and close control possible.");
}

// Has no third class: its map entry is kExitNone and its Valid count 0, and only the first two
// classes take commands.
void Reader19Exits() {
  InterfaceExitProfileRec p = Profile(0, 1, kExitNone);
  p.Valid[0] = p.Valid[1] = 1;
  p.Valid[2] = 0;
  p.Controllable[0] = p.Controllable[1] = 3;
  p.CommandMode = kExitModeIdle;
  // The mode QueuedDoorCommand waits for; the two must agree or the commands of reader 19 would
  // never run.
  p.PendingMode = kExitModeCommandPending;
  ExitProfileStep(p, "CLS BAe146 exit maps set for processing.  PC exits valid.  Exit open and close control possible.");
}

// Looks at two queue places, as this aircraft has two classes. An entry other than 0 or 1 writes
// no door.
int Reader19Command() {
  return QueuedDoorCommand(2, [](int exitClass) {
    static const char* const kPax[] = {"(L:BAe146_GH_DOOR1,enum)", "(L:BAe146_GH_DOOR2,enum)"};
    static const char* const kCargo[] = {"(L:BAe146_GH_DOOR3,enum)", "(L:BAe146_GH_DOOR4,enum)"};
    if (exitClass == 0) CommandDoors(kPax, 2);
    if (exitClass == 1) CommandDoors(kCargo, 2);
  });
}

// All three classes take commands, with the same pending mode as reader 19. The freighter gets 24
// seconds to respond, the passenger version 12.
void Reader20Exits() {
  InterfaceExitProfileRec p = Profile(0, 1, 2);
  p.Controllable[0] = p.Controllable[1] = p.Controllable[2] = 3;
  p.CommandMode = kExitModeIdle;
  p.PendingMode = kExitModeCommandPending;
  p.ResponseSeconds = Freighter() ? 24 : 12;
  ExitProfileStep(p, "CLS DC10 exit maps set for processing.  PCO exits valid.  Exit open and close control possible.  "
                     "Exit response timing set to %d seconds.");
}

int Reader20Command() {
  return QueuedDoorCommand(3, [](int exitClass) {
    const bool freighter = Freighter();
    if (exitClass == 0) {
      static const char* const kPax[] = {"(L:D10DOOR1,enum)", "(L:D10DOOR3,enum)", "(L:D10DOOR5,enum)"};
      // Relies on the list order: the freighter uses only the first door, the passenger version
      // all three.
      CommandDoors(kPax, freighter ? 1 : 3);
    } else if (exitClass == 1) {
      static const char* const kCargo[] = {"(L:D10DOOR7,enum)", "(L:D10DOOR8,enum)", "(L:D10DOORFB,enum)"};
      // The last entry, D10DOORFB, is commanded only on the freighter.
      CommandDoors(kCargo, freighter ? 3 : 2);
    } else if (exitClass == 2) {
      static const char* const kOther[] = {"(L:D10DOOR1,enum)", "(L:D10DOOR2,enum)", "(L:D10DOOR4,enum)",
                                           "(L:D10DOOR6,enum)"};
      CommandDoors(kOther, freighter ? 2 : 4);
    }
  });
}

// Returns 1 when the number has a reader here and 0 otherwise. A new reader needs a case here, and
// its number must not be taken by the two groups that RunInterfaceReader tries first.
int RunExitReader(int number) {
  switch (number) {
    case 31: FsLabs(); break;
    case 38: Ngx(); break;
    case 40: Pmdg747(); break;
    case 41: Pmdg777(); break;
    case 42: Dc6(); break;
    case 46: Qw787(); break;
    case 64: Ngxu(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt::rr
