// The simulator autosave and the clean-up of its files (see SimAutosave.h).
#include "FlightState/SimAutosave.h"

#include <cstdio>
#include <cstring>

#include "FlightState/FlightSave.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Papers/PositionLog.h"
#include "Foundation/Profile.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Fsuipc.h"
#include "Platform/Api/SimConnect.h"
#include "Foundation/DateTime.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Asks the running simulator to save its flight under rotating names, and deletes the files that
// this rotation leaves. The monitor's step and the OUT and IN transitions meet in SimAutosave,
// which checks the options and the stage, builds the texts and hands them to AutosaveFlight.
// AutosaveRequest carries the OUT or IN wish into that call, and AutosaveCountdown spaces the
// attempts in monitor updates. The request has to stay set until the description is built, because
// the gate, the file name and the phase text all read it.
SimAutosaveStateRec SimAutosaveState;
AutosaveRequestRec AutosaveRequest;

namespace {

constexpr int kFsuipcNameField = 252;    // the name and its terminator
constexpr int kRetryUpdates = 270;       // 15 seconds of updates, times the failures so far
constexpr double kRolloutKnots = 40.0;   // faster than this after ON the aircraft is still rolling out

bool Verbose() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

// SIM_AUTOSAVE_ON_GROUND: 0 in the air only, 1 also at OUT, 2 also after landing, 3 both, 4 only on
// the ground (-1 unset reads as 0).
bool GroundSaveAllowed(int stage) {
  const int mode = OptionSettings.SIM_AUTOSAVE_ON_GROUND;
  if (stage == 3) return AutosaveRequest.Out && (mode == 1 || mode == 3 || mode == 4);
  if (stage == 5) return mode == 2 || mode == 3 || mode == 4;
  if (stage >= 6) return AutosaveRequest.In && OptionSettings.SIM_AUTOSAVE_WHEN_IN != 0;
  return false;
}

// The leg as "<departure>-<destination>".
void LegLabel(char* out, int size) { std::snprintf(out, static_cast<size_t>(size), "%s-%s", CurrentFlight.Dep, CurrentFlight.Dest); }

constexpr int kFolderSize = 520;

// P3dVersion is not the product version throughout: 5, 4 and 3 match their folders, but 1 selects
// the v2 folder. Any other value falls through to the two Flight Simulator X names.
const char* SimDocumentsName() {
  const SimulatorKindRec& k = SimulatorKind;
  if (k.Generation == 9) return "Flight Simulator Files";
  switch (k.P3dVersion) {
    case 5: return "Prepar3D v5 Files";
    case 4: return "Prepar3D v4 Files";
    case 3: return "Prepar3D v3 Files";
    case 1: return "Prepar3D v2 Files";
    default: break;
  }
  return k.Steam ? "Flight Simulator X - Steam Edition Files" : "Flight Simulator X Files";
}

// The files of one listing, taken before any is deleted (the listing does not run over a folder
// that changes under it).
constexpr int kBatch = 64;
struct Batch {
  char names[kBatch][260];
  int count;
};

// Returns 1 to go on and 0 once the 64th name is stored. It writes at count without testing it
// first, so count must be below kBatch on entry.
int TakeAutosave(const vplat::FolderEntry& entry, void* context) {
  auto* batch = static_cast<Batch*>(context);
  if (entry.isFolder) return 1;
  std::snprintf(batch->names[batch->count], sizeof batch->names[0], "%s", entry.name);
  return ++batch->count < kBatch;
}

}  // namespace

// With an on-time value of 95 and 90 minutes since OUT, left is 5 and the text is "remaining: 5
// minutes"; at 98 minutes it is "overdue by 3 minutes". Exactly 0, or a gap beyond 9998 either
// way, gives "N/A".
void AutosaveBlockText(char* out, int size) {
  GetMinutes(18);
  const int left = StageTimes.onTimeMinutes - MinutesSinceOut;
  if (left >= 1 && left <= 9998)
    std::snprintf(out, static_cast<size_t>(size), "remaining: %d minutes", left);
  else if (left <= -1 && left >= -9998)
    std::snprintf(out, static_cast<size_t>(size), "overdue by %d minutes", -left);
  else
    std::snprintf(out, static_cast<size_t>(size), "N/A");
}

void AutosaveDescription(char* out, int size) {
  char block[64];
  AutosaveBlockText(block, sizeof block);
  const size_t n = static_cast<size_t>(size);
  const double gs = FlightSensors.groundSpeed;
  const bool in = AutosaveRequest.In != 0;
  switch (MonitorStage) {
    case 3:
      // De-icing is tested before pushback, so it wins when both states are set.
      if (DeiceState != 0)
        std::snprintf(out, n, "Phase: Deicing (%d), Block time %s.", DeiceState, block);
      else if (PushbackState != 0)
        std::snprintf(out, n, "Phase: Pushback (%d), Block time %s.", PushbackState, block);
      else
        std::snprintf(out, n, "Phase: Taxi-out. Groundspeed: %3.1f, Block time %s.", gs, block);
      break;
    case 4: {
      // This stays the phase for a climb after a go-around (AirPhase 1 with goArounds above 0) and
      // for an AirPhase outside 1 to 3.
      const char* phase = "Missed approach";
      if (AirPhase == 1 && StageTransition.goArounds == 0) phase = "Climbing";
      if (AirPhase == 2) phase = "Enroute";
      if (AirPhase == 3) phase = "Descending";
      std::snprintf(out, n, "Phase: %s. Altitude: %d, Block time %s.", phase, static_cast<int>(FlightSensors.altitude),
                    block);
      break;
    }
    case 5:
      std::snprintf(out, n, "Phase: %s. Groundspeed: %3.1f, Block time %s.",
                    gs > kRolloutKnots ? "Landing - rollout" : "Taxi-in", gs, block);
      break;
    case 6: std::snprintf(out, n, "Phase: %s.", in ? "IN" : "Parking"); break;
    case 7: std::snprintf(out, n, "Phase: %s.", in ? "IN" : "Unloading"); break;
    default: std::snprintf(out, n, "Phase: %d.", MonitorStage); break;
  }
  if (EmergencyDeclared) {
    const size_t used = std::strlen(out);
    if (used < n) std::snprintf(out + used, n - used, "\n Emergency declared.");
  }
}

int AutosaveFlight(const char* name, const char* title, const char* description) {
  if (Verbose()) LogMessage("Attempting autosave via SimConnect.");
  if (SimConnectLinkOpen && SimConnectHandle != nullptr) {
    const int32_t r = vplat::SimConnect_FlightSave(SimConnectHandle, name, title, description, 0);
    LogSimConnectCall(0, "SimConnect_FlightSave");
    // Success returns here without touching LastSavePosition; only the FSUIPC path below sets it,
    // and SaveAtStage sets it for its own saves.
    if (r == vplat::kScOk) return 1;
  }
  LogMessage("Autosave via SimConnect failed.");
  if (!FsuipcLinkOpen()) return 0;
  LastSavePosition.Latitude = FlightSensors.latitude;
  LastSavePosition.Longitude = FlightSensors.longitude;
  LastSavePosition.Altitude = FlightSensors.indicatedAltitude;
  LogMessage("Attempting autosave via FSUIPC.");
  // FSUIPC gets only the name; title and description are not passed on this path. The whole
  // zero-filled field is written, so no remains of a longer earlier name can follow a shorter one.
  char field[kFsuipcNameField] = {};
  if (std::strlen(name) > kFsuipcNameField - 1) LogMessage("Truncated");
  std::snprintf(field, sizeof field, "%s", name);  // at most 251 characters and the terminator
  uint32_t result = 0;
  const uint16_t request = 1;
  // The name is queued before the request that uses it, and Process carries both out. A failed
  // write short-circuits the chain, so Process is then not called.
  int ok = vplat::FSUIPC_Write(vplat::kFsuipcSaveName, sizeof field, field, &result) &&
           vplat::FSUIPC_Write(vplat::kFsuipcSaveRequest, sizeof request, &request, &result) &&
           vplat::FSUIPC_Process(&result) == 1;
  LogFormat(ok ? "Autosave via FSUIPC completed for %s." : "Autosave via FSUIPC failed for %s.", field);
  return ok ? 1 : 0;
}

int SimAutosave() {
  SimAutosaveStateRec& s = SimAutosaveState;
  // Counted before the early returns, so skipped steps count too.
  s.Calls++;
  if (OptionSettings.SIM_AUTOSAVE_FILES == 0 || PauseWatch.paused || SlewWatch.slewBlock || CrashFlag) return 0;
  // A pending request cancels the remaining wait, so the save is tried in this very call.
  if (AutosaveRequest.Out || AutosaveRequest.In) AutosaveCountdown = 0;
  const int stage = MonitorStage;
  if (stage < 3) return 0;
  // Only stage 4 with the aircraft off the ground counts as airborne; there, mode 4 alone forbids
  // the save.
  const bool ground = FlightSensors.onGround != 0 || stage != 4;
  if (ground ? !GroundSaveAllowed(stage) : OptionSettings.SIM_AUTOSAVE_ON_GROUND == 4) {
    // A refused request is dropped; left set, it would zero the countdown again on later calls.
    // The countdown itself does not run while saving is refused.
    AutosaveRequest = AutosaveRequestRec{};
    return 0;
  }
  if (AutosaveCountdown > 0) {
    AutosaveCountdown--;
    return 0;
  }
  char leg[64], name[kAutosaveTextSize], title[kAutosaveTextSize], description[kAutosaveTextSize];
  LegLabel(leg, sizeof leg);
  const bool in = AutosaveRequest.In != 0 && stage >= 6;
  if (in)
    std::snprintf(name, sizeof name, "Valtorine_IN_%s_%s", ProfileSettings.CurrentAirline, leg);
  else
    std::snprintf(name, sizeof name, "Autosave_Valtorine_%d", static_cast<int>(s.Number) + 1);
  GetMinutes(18);
  std::snprintf(title, sizeof title, "Valtorine - %s #%d, %s, Block Time: %d", ProfileSettings.CurrentAirline,
                static_cast<int>(CurrentFlight.FlightNo), leg, MinutesSinceOut);
  AutosaveDescription(description, sizeof description);
  const int saved = AutosaveFlight(name, title, description);
  if (saved) {
    // With SIM_AUTOSAVE_FILES at 3, Number runs from 0 to 3, so the names run from 1 to 4 before 1
    // returns. An IN save advances it as well, although its name does not use it.
    if (++s.Number > OptionSettings.SIM_AUTOSAVE_FILES) s.Number = 0;
    s.Failures = 0;
    AutosaveCountdown = OptionSettings.SIM_AUTOSAVE_SECONDS * kUpdatesPerSecond;
  } else {
    // The wait grows with each failure in a row: 270 updates, then 540, then 810. A success sets
    // Failures back to 0.
    AutosaveCountdown = (s.Failures + 1) * kRetryUpdates;
    s.Failures++;
  }
  AutosaveRequest = AutosaveRequestRec{};
  return saved;
}

void SaveAtStage(int in) {
  if (in) {
    EndPositionLog();
    AutosaveRequest.In = FlightSummary.AutosaveIn;  // SIT marks it (SIM_AUTOSAVE_WHEN_IN, no emergency)
  } else {
    AutosaveRequest.Out = 1;
  }
  if (OptionSettings.SIM_AUTOSAVE_FILES > 0) {
    if (SimAutosave() > 0) {
      // The position is stored before SaveFlight runs, so that the flight state is saved with the
      // place of this simulator save.
      LastSavePosition.Altitude = FlightSensors.indicatedAltitude;
      LastSavePosition.Latitude = FlightSensors.latitude;
      LastSavePosition.Longitude = FlightSensors.longitude;
      SaveFlight();
    }
    // Replaces whatever wait SimAutosave has just set, whether the full interval or the retry
    // delay.
    AutosaveCountdown = kUpdatesPerSecond;
  }
  // Needed even after SimAutosave, which leaves the request set when it returns early, for
  // instance while paused or when autosaving is off.
  AutosaveRequest = AutosaveRequestRec{};
}

void ResetSimAutosaveState() {
  FillFlightStateCalls();
  SimAutosaveState = SimAutosaveStateRec{};
  AutosaveRequest = AutosaveRequestRec{};
}

int SimDocumentsFolder(char* out, int size) {
  char documents[kFolderSize];
  // Emptied first, so a failure leaves an empty string; size must be at least 1.
  out[0] = 0;
  if (vplat::GetDocumentsFolder(documents, sizeof documents) < 0) return 0;
  if (!vplat::PathJoin(out, size, documents, SimDocumentsName())) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int CleanSimAutosaves() {
  char folder[kFolderSize];
  int removed = 0;
  if (SimDocumentsFolder(folder, sizeof folder)) {
    // Static because 64 names of 260 characters are large for the stack; the function therefore
    // must not run twice at once.
    static Batch batch;
    // Batches until one is not full or removes nothing (a file that cannot be deleted stays listed).
    for (;;) {
      batch.count = 0;
      // The pattern leaves the "Valtorine_IN_" saves alone. With 150 deletable matches the batches
      // are 64, 64 and 22, and the last, not being full, ends the loop.
      vplat::FolderList(folder, "Autosave_Valtorine_*.*", TakeAutosave, &batch);
      int gone = 0;
      for (int i = 0; i < batch.count; ++i) {
        char path[kFolderSize + 264];
        if (vplat::PathJoin(path, sizeof path, folder, batch.names[i]) && vplat::FileDelete(path) == 0) gone++;
      }
      removed += gone;
      if (batch.count < kBatch || gone == 0) break;
    }
  }
  if (removed > 0)
    LogFormat("%d autosave flight files removed.", removed);
  else
    LogMessage("No autosave flight files were removed.");
  return removed;
}

}  // namespace vt
