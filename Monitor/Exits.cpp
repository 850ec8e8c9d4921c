// Exits, cabin signs and the ground-service add-on's counts (Exits.h).
#include "Monitor/Exits.h"

#include <cstdio>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorLink.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Reads which exits are open, opens or closes them on command, toggles the cabin signs and reports
// crew and passenger numbers to the ground-service add-on. CAE turns a request into a list of
// slots not yet at the target, and EC works through that list one exit at a time. StepExitCommand
// calls EC again when time is up or a spoken line is more than half over. EC sees an exit arrive
// through ExitState, so ReadExitStates has to refresh that shared table between steps. An aircraft
// interface can replace the exit maps and take the commands instead of key events.
int32_t ExitState[kExitSlots] = {};
ExitCommandRec ExitCommand;
int GsxStartupMark = 1;

namespace {

constexpr uint32_t kEventToggleExit = 66389;
// A base number: EC adds 0 to 2 to it to pick the exit for slots 2 to 4.
constexpr uint32_t kEventSelect2 = 65539;
constexpr uint32_t kEventToggleWingFold = 66390;
constexpr uint32_t kEventToggleTailHook = 66391;
constexpr uint32_t kEventToggleSmoking = 66718;
constexpr uint32_t kEventToggleBelts = 66719;
constexpr int kSimConnectGeneration = 10;
constexpr int kInterfaceExitsSupplied = 4096;

const ExitMap& MapOf(int exitClass) {
  return exitClass == kExitPax ? LoadMap.PaxExits : exitClass == kExitCargo ? LoadMap.CargoExits : LoadMap.OtherExits;
}

// A slot number from a map, cut to the table (anything outside 0..8 is the no-exit slot).
int SafeSlot(int slot) { return slot < 0 || slot > 8 ? kNoExitSlot : slot; }

// 1 while the aircraft interface supplies the exit bits (the last ReadExitStates found them).
int g_interfaceBits = 0;

// The slot of entry i of a class's map: with the interface's exit bits the exit-number form
// (0..5, 6 none) names the slot, else the slot form.
int ListSlot(int exitClass, int i) {
  const ExitMap& m = MapOf(exitClass);
  // The two forms number the same door differently because ReadExitStates fills the table
  // differently. Interface bit 0 lands in slot 0, while the simulator's exit 0 lands in slot 1,
  // after the canopy. A door with Index 2 and Chart 3 is therefore slot 2 with interface bits and
  // slot 3 without.
  if (!g_interfaceBits) return SafeSlot(m.Chart[i]);
  return m.Index[i] < 0 || m.Index[i] >= kExitNone ? kNoExitSlot : m.Index[i];
}

// 1 when a slot already shows the command's target. The interface's exit bits say open or closed
// only, so there any target other than the close value counts as open.
bool AtTarget(int slot, int target) {
  const int state = ExitState[SafeSlot(slot)];
  if (!g_interfaceBits) return state == target;
  // With a close value of 0, a state of 1 matches a target of 3, as both count as open; the plain
  // comparison above would leave that command waiting.
  return (state != 0) == (target != ExitState[kSlotCloseValue]);
}

// Adds the state values rather than counting doors, so a slot listed twice in a map counts twice.
// Readers should treat the result as zero or not zero.
int SumOpen(const int32_t (&slots)[kExitsPerKind]) {
  int sum = 0;
  for (int i = 0; i < kExitsPerKind; ++i) sum += ExitState[SafeSlot(slots[i])];
  return sum;
}

bool InterfaceHandlesExits() { return AircraftInterface.Number != 0 || ExitState[kSlotUseInterface] != 0; }

// Copies the validity figures from LoadMap into the shared table. It has to run after a change to
// the maps, or readers of ExitState see the old counts.
void SyncMapCounts() {
  ExitState[kSlotExitMapsValid] = LoadMap.ExitsValid;
  ExitState[kSlotPaxValid] = LoadMap.PaxExits.ValidCount;
  ExitState[kSlotCargoValid] = LoadMap.CargoExits.ValidCount;
  ExitState[kSlotOtherValid] = LoadMap.OtherExits.ValidCount;
}

const char* const kClassWords[3] = {" Passenger", " Cargo", " Other"};
const char* const kNonControllable[3] = {
    "Passenger exits are defined as non-controllable in this manner for this aircraft.",
    "Cargo exits are defined as non-controllable in this manner for this aircraft.",
    "Other exits are defined as non-controllable for this aircraft."};

// One cabin sign's variables and names.
struct Sign {
  int32_t* OwnSwitch;
  int32_t Inop;
  const char* Variable;       // the aircraft's sign variable
  const char* SimSwitch;      // the simulator's switch
  uint32_t ToggleEvent;
  const char* Name;           // "TB" or "TS"
  const char* Letter;         // "B" or "S"
  int32_t Signal;             // the interface's record value
};

// Flips the product's own switch, then passes the change to the aircraft's variable if that is in
// use, else to the simulator. In those two cases v is the sign's state before the toggle, so the
// closing log line shows the old value.
void ToggleSign(const Sign& s, int caller) {
  const int indicated = static_cast<int>(SimStateRecord.IndicatedAltitude);
  LogFormat("%s(%d) M%s:%d, SV:%d, WS:%d, v:%d, A%s:%d, Alt:%d.", s.Name, caller, s.Letter, *s.OwnSwitch,
            SimulatorKind.Generation, SimulatorKind.DetectedGeneration, -1, s.Letter, s.Signal, indicated);
  *s.OwnSwitch = *s.OwnSwitch != 0 ? 0 : 1;
  // The own switch has already been flipped here, so it follows the request even when the aircraft
  // has no working sign.
  if (s.Inop == 1) return;
  const bool simKind = SimulatorKind.Generation == kSimConnectGeneration ||
                       SimulatorKind.DetectedGeneration == kSimConnectGeneration;
  int32_t variable = 0;
  GetLvar(s.Variable, nullptr, &variable, nullptr, 0);
  int v;
  // Zero is taken as a variable the aircraft does not use. Otherwise 2 is on and 1 is off, so a
  // reading of 2 writes 1 and a reading of 1 writes 2.
  if (variable > 0) {
    v = variable == 2 ? 1 : 0;  // the aircraft's sign: 2 on, anything else off
    SetLvarInt(v == 0 ? 2 : 1, s.Variable);
  } else if (simKind) {
    v = AvarInt(s.SimSwitch);
    SendKeyEvent(s.ToggleEvent, 0);
  } else {
    v = *s.OwnSwitch;
  }
  LogFormat("%s(%d) M%s:%d, SV:%d, WS:%d, v:%d, A%s:%d", s.Name, caller, s.Letter, *s.OwnSwitch,
            SimulatorKind.Generation, SimulatorKind.DetectedGeneration, v, s.Letter, s.Signal);
}

void WriteGsxFlag(int value, const char* variable, char* notes, int size, const char* note) {
  SetLvarInt(value, variable);
  char part[24];
  std::snprintf(part, sizeof part, note, value);
  AppendBoundedEx(notes, part, size, 1);
}

// The boarding and deboarding flags of one group (pilots or crew) with their notes.
void WriteGsxGroup(int value, const char* boarding, const char* deboarding, const char* boardNote,
                   const char* deboardNoteBefore, const char* deboardNoteAfter, char* notes, int size) {
  // The variables are worded in the negative: 1 holds the group back and 0 lets it move. Below
  // stage 4 the boarding flag is written, and the deboarding flag with it while GsxStartupMark is
  // set; from stage 4 on, the deboarding flag alone.
  if (FlightStage < 4) {
    WriteGsxFlag(value, boarding, notes, size, boardNote);
    if (GsxStartupMark) WriteGsxFlag(value, deboarding, notes, size, deboardNoteBefore);
  } else {
    WriteGsxFlag(value, deboarding, notes, size, deboardNoteAfter);
  }
}

}  // namespace

int MaxSecondsForExitProcessing() {
  return LoadMap.EXIT_SPEED_SECONDS >= 1 ? LoadMap.EXIT_SPEED_SECONDS : 4;
}

// The permission bits for one class, tested by CAE against kMayOpen or kMayClose. A class outside
// 0 to 2, or one whose map has Sign 0, gives 0, so CAE refuses both directions.
int ExitControllable(int exitClass) {
  if (exitClass < 0 || exitClass > 2) return 0;
  return MapOf(exitClass).Sign == 0 ? 0 : ExitCommand.Controllable[exitClass];
}

int ExitsInop() { return AircraftConfig.Exits_INOP == 1 ? 1 : 0; }

int ExitMapsValid() { return LoadMap.ExitsValid; }

void RequestExitLog() {
  ExitCommand.LogRequested = 1;
  InterfaceLogging = 1;  // the aircraft interface writes its account of the exits with the block
}

// ---- the aircraft interface's side ---------------------------------------------------------------
int ExitMapEntry(int exitClass, int entry, int slotForm) {
  if (exitClass < 0 || exitClass > 2 || entry < 0 || entry >= kExitsPerKind) return kExitNone;
  const ExitMap& m = MapOf(exitClass);
  if (!slotForm) return m.Index[entry];
  // The slot form has its own value for no exit; it is turned into kExitNone so that a caller
  // tests one value for both forms.
  return m.Chart[entry] >= kNoExitSlot ? kExitNone : m.Chart[entry];
}

// Replaces the three exit maps and the command settings with those of the aircraft interface. A
// field holding kNotSet leaves the present setting alone, but the maps, valid counts, permissions
// and pending mode are overwritten regardless.
void ApplyInterfaceExitProfile(const InterfaceExitProfileRec& p) {
  ExitMap* maps[3] = {&LoadMap.PaxExits, &LoadMap.CargoExits, &LoadMap.OtherExits};
  for (int c = 0; c < 3; ++c) {
    ExitMap& m = *maps[c];
    for (int i = 0; i < kExitsPerKind; ++i) {
      const int v = p.Map[c][i];
      const bool none = v < 0 || v >= kExitNone;
      // Both forms are filled from whichever one the profile uses, with the slot one above the
      // exit number. Slot 3 gives Chart 3 and Index 2, and exit number 2 gives the same pair. Slot
      // 0 has no exit number below it, so its Index becomes kExitNone.
      if (p.SlotForm) {
        m.Chart[i] = none ? kNoExitSlot : v;
        m.Index[i] = none || v == 0 ? kExitNone : v - 1;
      } else {
        m.Index[i] = none ? kExitNone : v;
        m.Chart[i] = none ? kNoExitSlot : v + 1;
      }
    }
    m.ValidCount = p.Valid[c];
    // A nonzero Sign lets ExitControllable hand out the permissions set on the next line instead
    // of 0.
    m.Sign = 1;
    ExitCommand.Controllable[c] = p.Controllable[c];
  }
  LoadMap.ExitsValid = 1;
  if (p.OpenValue != kNotSet) ExitCommand.OpenValue = p.OpenValue;
  if (p.CloseValue != kNotSet) ExitState[kSlotCloseValue] = p.CloseValue;
  if (p.CommandMode != kNotSet) ExitState[kSlotUseInterface] = p.CommandMode;
  ExitCommand.InterfacePending = p.PendingMode;
  if (p.ResponseSeconds != kNotSet) LoadMap.EXIT_SPEED_SECONDS = ExitCommand.SpeedSeconds = p.ResponseSeconds;
  // Slots queued under the old maps may mean other doors now. With the list empty, the next EC
  // call finds nothing to do and ends a command still running.
  for (int32_t& place : ExitCommand.List) place = kEmptyPlace;
  SyncMapCounts();
}

int ExitCommandMode() { return ExitState[kSlotUseInterface]; }
void SetExitCommandMode(int mode) { ExitState[kSlotUseInterface] = mode; }
// A place outside the list answers kExitNone, while an empty place inside it answers
// kEmptyPlaceShown, so a caller can tell the two apart.
int ExitQueueEntry(int place) {
  if (place < 0 || place >= kExitListPlaces) return kExitNone;
  const int v = ExitCommand.List[place];
  return v == kEmptyPlace ? kEmptyPlaceShown : v;
}
int ExitCommandValue() { return ExitCommand.Target; }
int ExitOpenState(int slot) { return slot >= 0 && slot < kExitOpenSlots ? ExitState[slot] : 0; }

// Stops a running command and clears the validity marks, but leaves LoadMap as it is, so the next
// SyncMapCounts brings the counts back. The list is not emptied here: EC returns at once on Target
// -1, and CAE empties the list before filling it.
void ResetExitMapping() {
  for (int s = kSlotExitMapsValid; s <= kSlotOtherValid; ++s) ExitState[s] = 0;
  for (int c = 0; c < 3; ++c) ExitCommand.Controllable[c] = 3;
  ExitCommand.InterfacePending = 0;
  ExitCommand.Target = -1;
  ExitCommand.BeingProcessed = -1;
  ExitState[kSlotTicks] = 0;
  ExitCommand.SpeedSeconds = 0;
  if (OptionSettings.AircraftQuiet == 0) LogMessage("Exit mapping reset.");
}

// Rebuilds the open states and the sums per class. The result is 1 when the aircraft interface
// supplied the bits, and 0 when the simulator's variables were read or the exits are inoperative.
int ReadExitStates() {
  // Cleared first so that inoperative exits read as closed, and so that slots the interface branch
  // does not fill hold nothing from an earlier reading.
  for (int s = 0; s < kExitOpenSlots; ++s) ExitState[s] = 0;
  for (int s = kSlotAnyOpen; s <= kSlotOtherOpen; ++s) ExitState[s] = 0;
  SyncMapCounts();
  if (ExitsInop()) {
    LogExits(1);
    return 0;
  }
  int result = 0;
  const int bits = AircraftSignals.EXITS;
  g_interfaceBits = bits != 0 ? 1 : 0;
  if (bits != 0) {
    // Bit s becomes slot s: a value of 5 opens slots 0 and 2. The sums below use the Index form to
    // match this numbering, while the other branch uses Chart.
    for (int s = 0; s < 4; ++s) ExitState[s] = (bits >> s) & 1;
    ExitState[kSlotPaxOpen] = SumOpen(LoadMap.PaxExits.Index);
    ExitState[kSlotCargoOpen] = SumOpen(LoadMap.CargoExits.Index);
    ExitState[kSlotOtherOpen] = SumOpen(LoadMap.OtherExits.Index);
    result = 1;
  } else {
    // The cast drops the fraction, so a canopy at 0.9 still reads as closed and 1.0 as open.
    ExitState[0] = static_cast<int>(AvarReal("(A:CANOPY OPEN,percent over 100)"));
    char variable[40];
    for (int e = 0; e < 4; ++e) {
      std::snprintf(variable, sizeof variable, "(A:EXIT OPEN:%d,bool)", e);
      ExitState[e + 1] = AvarInt(variable);
    }
    // Maps that name slot 1 see an open canopy this way. The addition has to follow the loop,
    // which assigns slot 1 afresh.
    ExitState[1] += ExitState[0];
    ExitState[5] = AvarInt("(A:FOLDING WING LEFT PERCENT,bool)") != 0 ? 1 : 0;
    ExitState[6] = AvarInt("(A:TAILHOOK POSITION,bool)") != 0 ? 1 : 0;
    ExitState[kSlotPaxOpen] = SumOpen(LoadMap.PaxExits.Chart);
    ExitState[kSlotCargoOpen] = SumOpen(LoadMap.CargoExits.Chart);
    ExitState[kSlotOtherOpen] = SumOpen(LoadMap.OtherExits.Chart);
  }
  ExitState[kSlotAnyOpen] = ExitState[kSlotPaxOpen] + ExitState[kSlotCargoOpen] + ExitState[kSlotOtherOpen];
  LogExits(2);
  return result;
}

// Starts a command to open (value not 0) or close (0) the classes asked for, dropping one still in
// progress. It lists the slots that have to move and lets EC send the first event now or leaves
// that to StepExitCommand. The caller number goes into the log and changes nothing else.
int CAE(int passenger, int cargo, int other, int value, int caller) {
  ExitCommand.Target = value;
  for (int32_t& p : ExitCommand.List) p = kEmptyPlace;
  ExitCommand.BeingProcessed = -1;
  ExitState[kSlotTicks] = 0;

  const int asked[3] = {passenger, cargo, other};
  char line[kLogTextSize];
  std::snprintf(line, sizeof line, "%s", value != 0 ? "Opening" : "Closing");
  for (int c = 0; c < 3; ++c)
    if (asked[c]) AppendBoundedEx(line, kClassWords[c], sizeof line, 1);
  AppendBoundedEx(line, " exits.", sizeof line, 1);
  LogMessage(line);

  // Runs ahead of the reading, which takes its bits from AircraftSignals, so the list is built on
  // the interface's latest account.
  if (InterfaceHandlesExits()) RunAircraftInterface();
  ReadExitStates();

  int listed = 0;
  // The entry is the outer loop so that the classes take turns. With passenger and cargo asked,
  // the order is first passenger, first cargo, second passenger, second cargo; a full list then
  // cuts the later doors of each class rather than one whole class.
  for (int i = 0; i < 3 && listed < kExitListPlaces; ++i) {
    for (int c = 0; c < 3 && listed < kExitListPlaces; ++c) {
      if (!asked[c]) continue;
      const int slot = ListSlot(c, i);
      if (slot >= kNoExitSlot || AtTarget(slot, value)) continue;
      const int bit = value == 0 ? kMayClose : kMayOpen;
      if ((ExitControllable(c) & bit) == 0) {
        LogMessage(kNonControllable[c]);
        continue;
      }
      bool already = false;
      // Two classes may name the same slot, and it is listed once so that the door is commanded
      // once.
      for (int k = 0; k < listed; ++k) already = already || ExitCommand.List[k] == slot;
      if (!already) ExitCommand.List[listed++] = slot;
    }
  }
  int l[kExitListPlaces];
  for (int k = 0; k < kExitListPlaces; ++k) l[k] = ExitCommand.List[k] == kEmptyPlace ? kEmptyPlaceShown : ExitCommand.List[k];
  LogFormat("CAE() - 0:T%d:E%d, 1:T%d:E%d, 2:T%d:E%d, 3:T%d:E%d, 4:E%d, 5:E%d, 6:E%d,  CE:%d, CA:%d.", l[0],
            ExitState[0], l[1], ExitState[1], l[2], ExitState[2], l[3], ExitState[3], ExitState[4], ExitState[5],
            ExitState[6], listed, caller);
  // A spoken line still running delays the first event until StepExitCommand finds it past half.
  // Exits commanded through the interface do not wait for the voice.
  if (VoiceTextTimes.Remaining == 0 || ExitState[kSlotUseInterface] != 0) {
    EC();
  } else {
    LogFormat("VT seconds / remaining: %d / %d", VoiceTextTimes.Shown, VoiceTextTimes.Remaining);
  }
  return 1;
}

// Takes the command one step further. It returns 0 when no command runs or the current exit has
// not yet arrived, else 1. Places already at the target are cleared and passed over within the
// same call, but at most one new exit is started per call.
int EC() {
  if (ExitCommand.Target == -1) {
    ExitState[kSlotTicks] = 0;
    ExitCommand.BeingProcessed = -1;
    return 0;
  }
  const int target = ExitCommand.Target;
  for (int place = 0; place < 4; ++place) {
    const int slot = ExitCommand.List[place];
    if (slot != kEmptyPlace) {
      if (!AtTarget(slot, target)) {
        // The exit events are toggles, so sending one again would turn the door back. EC therefore
        // waits until a reading shows the target.
        if (slot == ExitCommand.BeingProcessed) return 0;  // its event was sent: wait
        ExitCommand.BeingProcessed = slot;
        ExitState[kSlotTicks] = 0;
        LogFormat("EC() %s exit index %d (%d).", target != 0 ? "Opening" : "Closing", slot,
                  ExitState[kSlotUseInterface]);
        if (ExitState[kSlotUseInterface] != 0) {
          // An interface with a door command of its own gets the whole command (the list and the
          // target) and writes the doors at its next update; the next readings show them moving.
          if (ExitCommand.InterfacePending != 0) {
            // The pending mode now becomes the command mode, which the interface can read through
            // ExitCommandMode together with the list and the target.
            ExitState[kSlotUseInterface] = ExitCommand.InterfacePending;
          } else {
            // The table entry itself carries the target, so the next EC call finds this slot done
            // and moves on.
            ExitState[SafeSlot(slot)] = target;
          }
          return 1;
        }
        // Slots 2 to 4 need two events in this order: the exit toggle, then the selection that
        // says which exit it means. Slot 3 sends kEventSelect2 + 1. Slots 0 and 1 send the bare
        // toggle.
        if (slot >= 2 && slot <= 4) {
          SendKeyEvent(kEventToggleExit, 0);
          LogFormat("EC() E%d", slot);
          SendKeyEvent(kEventSelect2 + static_cast<uint32_t>(slot - 2), 0);
        } else if (slot == 5) {
          SendKeyEvent(kEventToggleWingFold, 0);
          LogMessage("EC() E5");
        } else if (slot == 6) {
          SendKeyEvent(kEventToggleTailHook, 0);
          LogMessage("EC() E6");
        } else if (slot == 0 || slot == 1) {
          SendKeyEvent(kEventToggleExit, 0);
          LogMessage("EC() E");
        } else {
          LogMessage("EC() ??");
        }
        // With the line's times at 0, the half-way test in StepExitCommand no longer fires, and
        // the following exits are paced by the tick limit.
        VoiceTextTimes.Remaining = 0;
        VoiceTextTimes.Shown = 0;
        return 1;
      }
      ExitCommand.BeingProcessed = -1;
      ExitCommand.List[place] = kEmptyPlace;
    }
    // The loop gets this far when the earlier places are empty or were just cleared, so an empty
    // last place means the whole command is finished. Target -1 marks it idle.
    if (place == 3 && ExitCommand.List[3] == kEmptyPlace) {
      ExitState[kSlotTicks] = 0;
      ExitCommand.BeingProcessed = -1;
      ExitCommand.Target = -1;
    }
  }
  return 1;
}

// Counts ticks while a command runs and calls EC once the wait is over. EC restarts the count when
// it starts another exit; while it still waits for a door, the count stays over the limit and EC
// is asked again on the next step.
void StepExitCommand() {
  if (ExitCommand.Target == -1 && ExitCommand.BeingProcessed == -1) return;
  ++ExitState[kSlotTicks];
  // The limit assumes 18 steps a second: the default of 4 seconds gives 72 steps.
  const bool timeUp = ExitState[kSlotTicks] >= MaxSecondsForExitProcessing() * 18;
  // A line shown for 10 with 4 remaining is past half (8 < 10); with 5 remaining it is not yet.
  const bool linePastHalf = VoiceTextTimes.Shown > 0 && VoiceTextTimes.Remaining * 2 < VoiceTextTimes.Shown;
  if (timeUp || linePastHalf) EC();
}

void LogExits(int caller) {
  if (!ExitCommand.LogRequested) return;
  LogFormat("Caller: %d", caller);
  if (ExitsInop()) {
    LogMessage("======= EXIT LOGGING STARTS =======");
    LogMessage("Aircraft exits are INOP");
    LogMessage("======== EXIT LOGGING ENDS ========");
  } else {
    LogMessage("========== EXIT LOGGING STARTS ==========");
    LogFormat("Orvo.Exits=%d", AircraftSignals.EXITS);
    for (int i = 0; i < kExitsPerKind; ++i) {
      LogFormat("pax_exitmap[%d]=%d, ChartExitmapPAX[%d]=%d", i, LoadMap.PaxExits.Index[i], i, LoadMap.PaxExits.Chart[i]);
      LogFormat("cargo_exitmap[%d]=%d, ChartExitmapCargo[%d]=%d", i, LoadMap.CargoExits.Index[i], i,
                LoadMap.CargoExits.Chart[i]);
      LogFormat("other_exitmap[%d]=%d, ChartExitmapOther[%d]=%d", i, LoadMap.OtherExits.Index[i], i,
                LoadMap.OtherExits.Chart[i]);
    }
    for (int s = 0; s < kExitOpenSlots; ++s) LogFormat("Exits_open[%d]=%d", s, ExitState[s]);
    struct Named {
      const char* Name;
      int Value;
    };
    const Named values[] = {
        {"ORVO_AnyExitOpen", ExitState[kSlotAnyOpen]},
        {"ORVO_PaxExitOpen", ExitState[kSlotPaxOpen]},
        {"ORVO_CargoExitOpen", ExitState[kSlotCargoOpen]},
        {"ORVO_OtherExitOpen", ExitState[kSlotOtherOpen]},
        {"AreExitmapsValid", ExitState[kSlotExitMapsValid]},
        {"ORVO_PaxExitValid", ExitState[kSlotPaxValid]},
        {"ORVO_CargoExitValid", ExitState[kSlotCargoValid]},
        {"ORVO_OtherExitValid", ExitState[kSlotOtherValid]},
        {"ORVO_PaxExitControllable", ExitControllable(kExitPax)},
        {"ORVO_CargoExitControllable", ExitControllable(kExitCargo)},
        {"ORVO_OtherExitControllable", ExitControllable(kExitOther)},
        {"UseInterfaceForExitCommands", ExitState[kSlotUseInterface]},
        {"TheCommandForExits", ExitCommand.Target},
        {"ExitBeingProcessed", ExitCommand.BeingProcessed},
        {"ExitProcessingTicks", ExitState[kSlotTicks]},
        {"ExitSpeedSeconds", LoadMap.EXIT_SPEED_SECONDS},
        {"MaxSecondsForExitProcessing", MaxSecondsForExitProcessing()},
    };
    for (const Named& n : values) LogFormat("%s=%d", n.Name, n.Value);
    LogMessage("=========== EXIT LOGGING ENDS ===========");
  }
  // Without an aircraft interface the request is used up by one block. With one, it stays set here
  // and the next reading logs again.
  if (AircraftInterface.Number == 0) ExitCommand.LogRequested = 0;
}

// ---- cabin signs --------------------------------------------------------------------------------
void TB(int caller) {
  const Sign s{&CabinSignSwitches.Belts, AircraftConfig.Seat_Belts_INOP, "(L:ORVOBELTS,enum)",
               "(A:CABIN SEATBELTS ALERT SWITCH,bool)", kEventToggleBelts, "TB", "B", AircraftSignals.BELTS};
  ToggleSign(s, caller);
}

void TS(int caller) {
  // Unlike the belts, an inoperative smoking sign leaves the own switch untouched as well.
  if (AircraftConfig.NoSmoking_INOP == 1) return;
  const Sign s{&CabinSignSwitches.Smoking, AircraftConfig.NoSmoking_INOP, "(L:ORVOSMOKE,enum)",
               "(A:CABIN NO SMOKING ALERT SWITCH,bool)", kEventToggleSmoking, "TS", "S", AircraftSignals.SMOKE};
  ToggleSign(s, caller);
}

// ---- the ground-service add-on ------------------------------------------------------------------
int NoCrewPaxReports() {
  return LoadMap.NOCREWPAXREPORTS == 1 || AircraftConfig.DISABLE_PAX_AND_CREW_NUMBER_REPORTS == 1 ? 1 : 0;
}

void SetGsxPaxCount(int count) {
  if (GroundService.State == 0) return;
  if (NoCrewPaxReports()) {
    LogMessage("No passenger count reported to GSX for this aircraft.");
    return;
  }
  // A count of zero or less is not sent, so a number reported earlier stays in place.
  if (count <= 0) return;
  SetLvarInt(count, "(L:FSDT_GSX_NUMPASSENGERS,number)");
  LogFormat("%d PAX communicated to GSX.", count);
}

// Tells the add-on whether pilots and crew move with the passengers, and how many of each there
// are. A count of 0 means not given: a default is worked out, and without force 1 the group is
// generally marked as staying.
void SetGsxCrewCounts(int pilots, int crew, int force) {
  if (GroundService.State == 0 || !OnGround) return;
  if (NoCrewPaxReports()) {
    LogMessage("No crew count reported to GSX for this aircraft.");
    return;
  }
  char notes[96] = "";
  const bool earlyBoard = OptionSettings.CREW_TRANSFER_STATE == 0 && GsxStartupMark;
  // The condition covers the three terms together: one of them is enough for 0, which lets the
  // pilots move. The early boarding exception applies to pilots and not to the crew below.
  const int pilotValue = force == 1 || pilots > 0 || earlyBoard ? 0 : 1;
  WriteGsxGroup(pilotValue, "(L:FSDT_GSX_PILOTS_NOT_BOARDING,number)", "(L:FSDT_GSX_PILOTS_NOT_DEBOARDING,number)",
                "PNB=%d,", " PNDB=%d,", "PNDB=%d,", notes, sizeof notes);
  const int crewValue = force == 1 || crew > 0 ? 0 : 1;
  WriteGsxGroup(crewValue, "(L:FSDT_GSX_CREW_NOT_BOARDING,number)", "(L:FSDT_GSX_CREW_NOT_DEBOARDING,number)",
                " CNB=%d", " CNDB=%d", " CNDB=%d", notes, sizeof notes);
  const int pilotCount = pilots != 0 ? pilots : CockpitCrew();
  SetLvarInt(pilotCount, "(L:FSDT_GSX_NUMPILOTS,number)");
  int crewCount;
  const char* crewName;
  if (CurrentFlight.Passengers > 0) {
    crewCount = AircraftConfig.ATTENDANTS > 0 ? AircraftConfig.ATTENDANTS : 0;
    crewName = "Cabin Crew";
  } else {
    // Without passengers the crew is the loaders: volume classes 0 and 1 have none, other values,
    // negative ones included, have one.
    crewCount = AircraftConfig.VOLUMECLASS >= 0 && AircraftConfig.VOLUMECLASS < 2 ? 0 : 1;
    crewName = "Load Crew";
  }
  // Comes after the defaults so that a number given by the caller wins; the name in the log still
  // follows the kind of flight.
  if (crew != 0) crewCount = crew;
  SetLvarInt(crewCount, "(L:FSDT_GSX_NUMCREW,number)");
  // A group of nobody must not be waited for, so its flags are set to 1 even after force 1 wrote
  // 0. The notes go to a throwaway buffer, which leaves the log line with the values written
  // first.
  if (crewCount == 0) {
    char ignored[96] = "";
    WriteGsxGroup(1, "(L:FSDT_GSX_CREW_NOT_BOARDING,number)", "(L:FSDT_GSX_CREW_NOT_DEBOARDING,number)", " CNB=%d",
                  " CNDB=%d", " CNDB=%d", ignored, sizeof ignored);
  }
  LogFormat("%d Cockpit Crew, and %d %s communicated to GSX. %s.", pilotCount, crewCount, crewName, notes);
}

void ResetGsxState() {
  // Works in two calls. A known name is replaced by a single blank below, and the next call finds
  // it shorter than 3 characters and runs the detection afresh.
  if (std::strlen(GroundService.Name) < 3) {
    DetectGroundService();
    return;
  }
  AircraftSignals.GsxBoarding = AircraftSignals.GsxCatering = AircraftSignals.GsxDeboarding = -1;
  AircraftSignals.GsxRefueling = AircraftSignals.GsxDeparture = AircraftSignals.GsxDeicing = -1;
  std::snprintf(GroundService.Name, sizeof GroundService.Name, " ");
  std::snprintf(GroundService.ShortName, sizeof GroundService.ShortName, " ");
  // State 0 makes SetGsxPaxCount and SetGsxCrewCounts return at once until a service is detected
  // again.
  GroundService.State = 0;
}

// Puts the exit table, the command, the sign switches and the startup mark back to their starting
// values. The maps in LoadMap are left alone.
void ResetExitsState() {
  FillMonitorLinkCalls();
  std::memset(ExitState, 0, sizeof ExitState);
  ExitCommand = ExitCommandRec{};
  g_interfaceBits = 0;
  CabinSignSwitches = CabinSignSwitchesRec{};
  GsxStartupMark = 1;
}

}  // namespace vt
