// SaveFlight, RestoreFlight, SaveFileExists and DeleteSaveFile (see FlightSave.h).
//
// A save is written to "<file>.tmp" beside the old file, every write, the flush and the close are
// checked, and only then is it renamed over the old one, so a failed or killed save leaves the old
// file whole. A restore reads the file twice: once to check all of it (versions, position,
// altitude, device type, every count and string length and the final count) and, only when it
// passes, again into the live state.
#include "FlightState/FlightSave.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PendingDevice.h"
#include "FlightState/FlightStateFile.h"
#include "FlightState/SimAutosave.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/MonitorState.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

LastSavePositionRec LastSavePosition;
int AutosaveCountdown = 0;

namespace {

const char* SaveResultText(int result) {
  switch (result) {
    case 1: return "SAVE SUCCESSFUL";
    case -1: return "DATA NOT SAVED";
    case -2:
    case -4: return "DATA INVALID - NOT SAVED";
    case -3: return "DATA SAVED - NO BACKUP";
    default: return nullptr;
  }
}

constexpr int kNameSize = 512;

bool Logging() { return OptionSettings.DISABLE_LOG_SAVEFILE == 0; }

double Avar(const char* code) {
  double v = 0.0;
  int32_t i = 0;
  GetAvar(code, &v, &i, nullptr, 0);
  return v;
}

// The header after the versions: position, device type and the layout of the item list.
void WalkPosition(StateIo& io, LastSavePositionRec& p, int32_t& device, int32_t& layout) {
  StateDouble(io, p.Latitude);
  StateDouble(io, p.Longitude);
  StateI32(io, p.Altitude);
  StateI32(io, device);
  StateI32(io, layout);
}

void WalkVersions(StateIo& io, int32_t v[3]) {
  for (int i = 0; i < 3; ++i) StateI32(io, v[i]);
}

// Writes the whole file to path; false on any failed write, flush or close.
bool WriteStateFile(const char* path, int32_t* items) {
  vplat::File* f = vplat::FileOpen(path, "wb");
  if (!f) return false;
  StateIo io;
  io.Mode = StateMode::Write;
  io.File = f;
  int32_t versions[3] = {kStateMajor, kStateMinor, kStateBuild};
  WalkVersions(io, versions);
  int32_t device = kStateDeviceType;
  int32_t layout = FlightStateLayout();
  WalkPosition(io, LastSavePosition, device, layout);
  EnsureSessionStamp();
  WalkFlightState(io);
  int32_t count = io.Items;
  StateI32(io, count);
  bool ok = !io.Failed && vplat::FileFlush(f) == 0 && vplat::FileError(f) == 0;
  if (vplat::FileClose(f) != 0) ok = false;
  *items = count;
  return ok;
}

}  // namespace

int SaveFlight() {
  if (LastSavePosition.Latitude == 0.0) return -2;
  if (CurrentFlight.FlightNo == 0 && CurrentRecord.Rec.Logno == 0) return -4;
  char path[kNameSize], temp[kNameSize + 4], backup[kNameSize];
  if (!FlightStatePath(path, sizeof path)) {
    LogFormat("Save file not written: no file name for airline %s", ProfileSettings.CurrentAirline);
    return -1;
  }
  std::snprintf(temp, sizeof temp, "%s.tmp", path);
  int32_t items = 0;
  if (!WriteStateFile(temp, &items) || vplat::FileRenameOver(temp, path) != 0) {
    vplat::FileDelete(temp);
    LogFormat("Save file not written: %s", path);
    return -1;
  }
  if (Logging()) {
    LogFormat("Save File deleted %s", path);  // the old file, now replaced
    char stamp[32];
    NowStamp(stamp);
    LogFormat("Saved %d bytes(%d) to %s @ Lat %f Long %f Alt %d Time %s", static_cast<int>(items),
              static_cast<int>(kStateDeviceType), path, LastSavePosition.Latitude, LastSavePosition.Longitude,
              static_cast<int>(LastSavePosition.Altitude), stamp);
  }
  // The backup goes the same way: a copy beside it, renamed over the old backup.
  bool copied = FlightStateBackupPath(backup, sizeof backup) != 0;
  if (copied) {
    std::snprintf(temp, sizeof temp, "%s.tmp", backup);
    copied = vplat::FileCopy(path, temp, 1) == 0 && vplat::FileRenameOver(temp, backup) == 0;
    if (!copied) vplat::FileDelete(temp);
  }
  if (!copied) {
    LogMessage("Backup save file not created.");
    return -3;
  }
  return 1;
}

namespace {

// Reads the file at path in the given mode up to the final count. Returns 0 when it passes, else the
// refusal code; *position receives the stored position.
int WalkFile(const char* path, StateMode mode, LastSavePositionRec* position, int32_t* readItems,
             int32_t* stored) {
  vplat::File* f = vplat::FileOpen(path, "rb");
  if (!f) return -1;
  StateIo io;
  io.Mode = mode;
  io.File = f;
  int32_t versions[3] = {};
  {
    StateIo check = io;
    check.Mode = StateMode::Apply;  // into the local copies only
    WalkVersions(check, versions);
    int32_t device = 0, layout = 0;
    WalkPosition(check, *position, device, layout);
    io.Items = check.Items;
    io.PastEnd = check.PastEnd;
    const int32_t own[3] = {kStateMajor, kStateMinor, kStateBuild};
    static const char* const kWhat[3] = {"major", "minor", "build"};
    for (int i = 0; i < 3; ++i) {
      if (versions[i] != own[i]) {
        if (mode == StateMode::Check)
          LogFormat("Save file was saved under %s version %d", kWhat[i], static_cast<int>(versions[i]));
        vplat::FileClose(f);
        return -4;
      }
    }
    if (mode == StateMode::Check) {
      double lat = Avar("(A:PLANE LATITUDE,degrees)");
      double lon = Avar("(A:PLANE LONGITUDE,degrees)");
      double alt = Avar("(A:INDICATED ALTITUDE,feet)");
      double nm = GreatCircle(nullptr, position->Latitude, position->Longitude, lat, lon);
      if (nm > kRestoreMaxNm) {
        LogFormat("Save file Lat/Long mismatch: Saved at %f / %f -- Currently at %f / %f. Distance is %d nm.",
                  position->Latitude, position->Longitude, lat, lon, static_cast<int>(nm));
        vplat::FileClose(f);
        return -2;
      }
      if (std::fabs(static_cast<double>(position->Altitude) - alt) > kRestoreMaxFeet) {
        LogFormat("Save file altitude mismatch: Saved at %d -- Currently at %f", static_cast<int>(position->Altitude),
                  alt);
        vplat::FileClose(f);
        return -3;
      }
      if (device != kStateDeviceType) {
        LogFormat("VCDU Type mismatch: Read: %d Needed: %d", static_cast<int>(device),
                  static_cast<int>(kStateDeviceType));
        vplat::FileClose(f);
        return -5;
      }
      // A record of the list changed size since the file was written: another version.
      if (layout != FlightStateLayout()) {
        LogFormat("Save file was saved under another record layout %d (this build %d)", static_cast<int>(layout),
                  static_cast<int>(FlightStateLayout()));
        vplat::FileClose(f);
        return -4;
      }
    }
  }
  WalkFlightState(io);
  int32_t count = 0;
  StateIo last = io;
  last.Mode = StateMode::Apply;
  StateI32(last, count);
  // One byte more would mean the file is longer than this list.
  uint8_t extra;
  bool trailing = !last.PastEnd && vplat::FileRead(f, &extra, 1) == 1;
  vplat::FileClose(f);
  *readItems = last.Items;
  *stored = count;
  if (last.PastEnd || last.Refused || trailing || last.Items != count + 1) return -5;
  return 0;
}

}  // namespace

int RestoreFlight(int caller) {
  const bool logging = Logging();
  if (logging) LogFormat("Attempting to restore for %d", caller);
  char path[kNameSize];
  if (!FlightStatePath(path, sizeof path) || !vplat::FileExists(path)) {
    if (logging) LogFormat("No save file found for %s", path);
    return -1;
  }
  LastSavePositionRec position;
  int32_t reads = 0, stored = 0;
  int result = WalkFile(path, StateMode::Check, &position, &reads, &stored);
  if (result == -5 && reads != 0) {
    LogFormat("Incorrect save file format - %d expected, %d read from %s", static_cast<int>(stored) + 1,
              static_cast<int>(reads), path);
  }
  if (result != 0) return result;
  result = WalkFile(path, StateMode::Apply, &position, &reads, &stored);
  if (result != 0) {  // the file changed between the two reads
    LogFormat("Incorrect save file format - %d expected, %d read from %s", static_cast<int>(stored) + 1,
              static_cast<int>(reads), path);
    return result;
  }
  LastSavePosition = position;
  LoadMapBolting = 1;  // the restored load map stays the flight's
  // Only an airline flight (stage 1 on) is promoted: a check ride, a flight cancelled in the air and
  // waiting for its record to be closed, or no flight keep their stage.
  if (Avar("(A:SIM ON GROUND,bool)") == 0.0 && FlightStage >= 1 && (OnGround != 0 || FlightStage < 4)) {
    LogMessage(
        "Flight was saved on ground, yet the aircraft is now in the air - adjusting ON values to promote that we "
        "haven't landed... yet.");
    OnGround = 0;
    FlightSensors.onGround = 0;
    MonitorPosition.OnGround = 0;
    FlightStage = 4;
    MonitorStage = 4;
    // The climb's top was passed when the saved air phase had reached cruise or descent.
    AirPhase = AirPhase >= 2 ? 3 : 1;
    ALP = 1;
    // No landing has happened yet: the touchdown values and the ON text start again.
    Touchdown = TouchdownRec{};
    FlightOnText[0] = 0;
    StageTimes.on = TimePoint{};
    StageTimes.minutesAtOn = 0;
    StageTimes.fuelOn = 0;
    StageTransition.bounceUpdates = 0;
    StageTransition.gMin = kGMinSentinel;
    FlightMarks.MinGMark = kGMinSentinel;
  }
  LogFormat("Restored %d bytes from %s @ Lat %f Long %f Alt %d", static_cast<int>(reads) - 1, path,
            position.Latitude, position.Longitude, static_cast<int>(position.Altitude));
  // The AI traffic seen before the restore is another flight's; the runways are the airport's ahead.
  ClearTrafficTables();
  LoadRunways(FlightStage > 3 ? CurrentFlight.Dest : CurrentFlight.Dep);
  char text[64];
  std::snprintf(text, sizeof text, "Flight Restored (%d)", caller);
  PushScratchpadMessage(text);
  return 1;
}

int SaveFileExists() {
  char path[kNameSize];
  return FlightStatePath(path, sizeof path) && vplat::FileExists(path) ? 1 : -1;
}

int DeleteSaveFile() {
  char path[kNameSize], backup[kNameSize];
  int removed = 0;
  if (FlightStatePath(path, sizeof path)) {
    int r = vplat::FileDelete(path);
    if (r == 0) removed = 1;
    if (Logging()) {
      if (r == 0)
        LogFormat("Save File deleted %s", path);
      else
        LogFormat("Save File not deleted (%d) %s", r, path);
    }
  }
  if (FlightStateBackupPath(backup, sizeof backup) && vplat::FileDelete(backup) == 0) removed = 1;
  return removed;
}

int SaveFlightAtPosition() {
  LastSavePosition.Latitude = MonitorPosition.Latitude;
  LastSavePosition.Longitude = MonitorPosition.Longitude;
  // The indicated altitude: the restore compares the saved altitude with the indicated one.
  LastSavePosition.Altitude = MonitorPosition.IndicatedAltitude;
  const int result = SaveFlight();
  const char* text = SaveResultText(result);
  if (text) PushScratchpadMessage(text);
  return result;
}

namespace {

// The simulator loaded a flight: the flight state saved for it is restored and the page drawn.
void OnSimFlightLoaded() {
  RestoreFlight(3);
  DrawVcduPage();
}

// The simulator saved a flight to file: unless no flight runs, the position is not known yet or
// it is the simulator's own "Previous Flight", the position is kept and the flight state saved.
void OnSimFlightSaved(const char* file) {
  if (CurrentFlight.FlightNo == 0 || MonitorPosition.Latitude == 0.0 || std::strstr(file, "Previous Flight") != nullptr)
    return;
  LastSavePosition.Altitude = MonitorPosition.IndicatedAltitude;
  LastSavePosition.Latitude = MonitorPosition.Latitude;
  LastSavePosition.Longitude = MonitorPosition.Longitude;
  if (OptionSettings.SIM_AUTOSAVE_FILES != 0) AutosaveCountdown = OptionSettings.SIM_AUTOSAVE_SECONDS * 18;
  int result = SaveFlight();
  if (result == -3)
    PushScratchpadMessage("FAILED TO BACKUP");
  else if (result == -1)
    PushScratchpadMessage("DATA NOT SAVED");
}

}  // namespace

void FillFlightStateCalls() {
  FlightStateCalls.SaveFileExists = SaveFileExists;
  FlightStateCalls.DeleteSaveFile = DeleteSaveFile;
  FlightStateCalls.CleanSimAutosaves = CleanSimAutosaves;
  FlightStateCalls.SaveFlightAtPosition = SaveFlightAtPosition;
  FlightStateCalls.RestoreFlight = RestoreFlight;
  FlightStateCalls.SaveAtStage = SaveAtStage;
  FlightStateCalls.SimAutosave = SimAutosave;
  FlightStateCalls.SimFlightLoaded = OnSimFlightLoaded;
  FlightStateCalls.SimFlightSaved = OnSimFlightSaved;
}

void ResetFlightSaveState() {
  FillFlightStateCalls();
  LastSavePosition = LastSavePositionRec{};
  AutosaveCountdown = 0;
  FlightTrailText[0][0] = 0;
  FlightTrailText[1][0] = 0;
}

}  // namespace vt
