// Aircraft identification (SA): the simulator's identity and design figures, the defaults derived
// from them, the aircraft file and its values, the load map, the flight type, and the aircraft
// file and load map written back when none fitted (AircraftIdentify.h).
#include "Cabin/AircraftIdentify.h"

#include <cstdio>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/AircraftWriters.h"

namespace vt {

namespace {

// Call-site codes of the load-map fetches, as the fetch logs them.
constexpr int kFetchAfterFile = 1;
constexpr int kFetchRegistration = 2;
constexpr int kFetchLastType = 3;
constexpr int kFetchFolder = 4;

// Null text becomes an empty string, and text longer than size - 1 characters is cut and still
// terminated.
void Copy(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : ""); }

// Step 12: the load map of the aircraft.
void FetchLoadMap(const char* reg) {
  const SimAircraftRec& s = SimAircraft;
  char last[kAircraftNameSize];
  // The fetches below work from this copy, so a second try uses the same name as the first even if
  // a fetch changes WorkingMap.
  Copy(last, sizeof last, WorkingMap.Type);
  if (RegistrationFileUsed) {
    const char* name = s.Sof[0] ? s.Sof : last;
    LogFormat("FetchMap: %s-%s", name, reg);
    if (FM(name, reg, kFetchRegistration) == 1) {
      MapLoadedThisRun = 1;
      LogMessage("Mapping Data Loaded");
    }
  } else if (reg[0]) {
    // With a registration but no registration file, the map for that registration is tried first.
    // The || goes on to the type's general map only when that fetch does not return 1.
    if (!last[0]) {
      LogMessage("LM(SA(1)) - No LNAC");
    } else if (FM(last, reg, kFetchLastType) == 1 || FM(last, "", kFetchLastType) == 1) {
      MapLoadedThisRun = 1;
    } else {
      LogFormat("LM(SA(1)) No load map for %s - %s.", last, reg);
    }
  } else if (s.Sof[0]) {
    LogFormat("FetchMap: %s", s.Sof);
    if (FM(s.Sof, "", kFetchFolder) == 1) MapLoadedThisRun = 1;
  } else if (!last[0]) {
    LogMessage("LM(SA(2)) - No LNAC");
  } else if (FM(last, "", kFetchFolder) == 1) {
    MapLoadedThisRun = 1;
  } else {
    LogFormat("LM(SA(2)) No load map for %s.", last);
  }
}

// Step 13: the aircraft files written back, by how the file was found.
void WriteBack(int how, const char* reg) {
  const SimAircraftRec& s = SimAircraft;
  char overrideName[kAircraftNameSize];
  Copy(overrideName, sizeof overrideName, WorkingMap.Type);
  // The override is named after the loaded map's type, or after Sof when there is none. If both
  // are empty, no override is written, even though the log line shows WO:1.
  if (!overrideName[0]) Copy(overrideName, sizeof overrideName, s.Sof);
  int writeType = 0;
  int writeOverride = 0;
  const char* overrideReg = "";
  // 0 means no aircraft file was loaded, so both files are written. 1 writes an override for the
  // registration, 4 one without it. 2 and 5 write the type file only if the model has none yet:
  // with one present, writeType stays 0 and nothing is written. Other values write nothing.
  switch (how) {
    case 1:
      writeOverride = 1;
      overrideReg = reg;
      break;
    case 2:
    case 5:
      writeType = AircraftFilePresent(s.Model) ? 0 : 1;
      break;
    case 4:
      writeOverride = 1;
      break;
    case 0:
      writeType = 1;
      writeOverride = 1;
      break;
    default:
      break;
  }
  LogFormat("How:%d, WT:%d, WO:%d, TR:%s", how, writeType, writeOverride, overrideReg);
  if (writeOverride && overrideName[0]) {
    char folder[kAircraftPathSize];
    std::snprintf(folder, sizeof folder, "%sValtorine\\Aircraft\\Overrides\\", SimRoot);
    WriteAircraft(overrideName, overrideReg, 0, folder);
  }
  if (writeType) WriteAircraft(s.Model, "", 0, "");
}

// Step 14: a load map from the simulator's payload stations and tanks.
void WriteSimulatorMap() {
  const SimAircraftRec& s = SimAircraft;
  // Indexed directly by tank slot. Entry 0 is a placeholder because slots count from 1, so the
  // order here decides which TankMarked entry a capacity sets.
  static constexpr const char* kTankCapacity[kAircraftTanks + 1] = {
      "",
      "(A:FUEL TANK CENTER CAPACITY,gallons)",
      "(A:FUEL TANK CENTER2 CAPACITY,gallons)",
      "(A:FUEL TANK CENTER3 CAPACITY,gallons)",
      "(A:FUEL TANK LEFT MAIN CAPACITY,gallons)",
      "(A:FUEL TANK LEFT AUX CAPACITY,gallons)",
      "(A:FUEL TANK LEFT TIP CAPACITY,gallons)",
      "(A:FUEL TANK RIGHT MAIN CAPACITY,gallons)",
      "(A:FUEL TANK RIGHT AUX CAPACITY,gallons)",
      "(A:FUEL TANK RIGHT TIP CAPACITY,gallons)",
      "(A:FUEL TANK EXTERNAL1 CAPACITY,gallons)",
      "(A:FUEL TANK EXTERNAL2 CAPACITY,gallons)",
  };
  MapDraftRec& m = MapDraft;
  // Clears stations and tank marks of an earlier draft, since the loops below only set entries.
  m = MapDraftRec{};
  Copy(m.Type, sizeof m.Type, s.Model);
  Copy(m.Name, sizeof m.Name, s.Title);
  m.Config = 0;
  m.PaxSeats = AircraftConfig.PAXSEATS;
  m.Jumpseats = AircraftConfig.JUMPSEATS;
  m.Attendants = AircraftConfig.ATTENDANTS;
  int count = GetPayloadStationCount();
  // The count bounds the writes into Station and StationName; a negative count becomes 0 and gives
  // a map without stations.
  if (count > kMaxAircraftStations) count = kMaxAircraftStations;
  if (count < 0) count = 0;
  m.AcStations = count;
  for (int i = 0; i < count; ++i) {
    m.Station[i].Set = 1;
    m.Station[i].Payload = 1;
    m.Station[i].Weight = 0;
    // SimIndex counts from 0 but the name lookup counts from 1: the first station stores 0 and
    // asks for name 1.
    m.Station[i].SimIndex = i;
    GetPayloadStationName(i + 1, m.StationName[i], kMapTextSize);
  }
  for (int slot = 1; slot <= kAircraftTanks; ++slot) {
    if (AvarReal(kTankCapacity[slot]) > 0.0) {
      m.TankMarked[slot] = 1;
      m.TankValue[slot] = 1;
    }
  }
  const int result = WriteMapping(s.Sof, 0, "");
  LogFormat("WriteMapping (%s) = %d", s.Sof, result);
}

}  // namespace

void SA(int keepFlightType) {
  // Saved first because ChooseFlightType may replace it further down.
  const int previousType = FlightType;
  // Without simulator data, the type is emptied and nothing is loaded, written or marked as
  // identified.
  if (!ReadSimulatorAircraft()) {
    AircraftConfig.TYPE[0] = 0;
    return;
  }
  const SimAircraftRec& s = SimAircraft;
  const char* reg = s.Registration;
  const char* type = MIU ? "" : s.Model;

  int result = LoadAircraft(type, reg, "", s.Sof);
  // Must be set before the general search below overwrites result. It is 1 only when this first
  // search succeeded with a registration given.
  RegistrationFileUsed = result == 1 && reg[0] ? 1 : 0;
  if (result < 1) {
    LogFormat("No reg-specific config found (%d). Checking for general types.", result);
    result = LoadAircraft(type, "", "", s.Sof);
  }
  IdentificationResult = result;
  // FoundHow is used only after a successful load; otherwise how is 0, which makes WriteBack write
  // both files.
  const int how = result == 1 ? FoundHow : 0;
  LogFormat("Aircraft Loaded (%s %s) = %d", s.Model, reg, result);
  LogFormat("Config used = %s", result == 1 ? AircraftConfig.FileName : "");

  if (result == 1) {
    if (s.Sof[0] && std::strcmp(s.Sof, WorkingMap.Type) != 0) {
      if (FM(s.Sof, RegistrationFileUsed ? reg : "", kFetchAfterFile) == 1) MapLoadedThisRun = 1;
    }
    DetectSimulation();
    LMD();
  } else {
    ResetAircraftConfig();
  }
  LogFormat("StationsLoaded: %d, TanksLoaded: %d", AircraftStations.Count, AircraftStations.TankCount);

  AircraftConfigRec derived = DerivedDefaults();
  const int logged = LogbookCruiseSpeed(s.Model);
  // A logbook speed above 0 replaces the derived one before the merge: derived 250 and logged 280
  // give 280, while logged 0 leaves 250.
  if (logged > 0) derived.CRUISESPEED = logged;
  MergeWithDefaults(derived);

  if (AircraftConfig.CONFIG == 1 || AircraftConfig.CONFIG == 2) {
    IdentifiedAsPassenger = AircraftConfig.CONFIG == 2 ? 2 : 0;
  } else {
    IdentifiedAsPassenger = 0;
  }
  ChooseFlightType();
  // ChooseFlightType runs either way; a nonzero flag lets its choice stand.
  if (!keepFlightType) FlightType = previousType;

  FetchLoadMap(reg);
  WriteBack(how, reg);
  // Last resort, so it has to follow both places that can fetch a map. It also needs Sof, which
  // WriteMapping receives as its first argument.
  if (!MapLoadedThisRun && !MappingWritten && AirFilePath[0] && s.Sof[0]) WriteSimulatorMap();
  ApplyProfileSwitches();
  MarkAircraftIdentified();
}

}  // namespace vt
