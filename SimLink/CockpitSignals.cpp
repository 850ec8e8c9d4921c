// The cockpit signal record, its getters, the sign synchronisers, the G-force average, the engine
// states and the ground-service readings.
#include "SimLink/CockpitSignals.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "SimLink/MonitorLinkCalls.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "SimLink/StationTables.h"
#include "SimLink/VariableAccess.h"
#include "Foundation/AircraftRecord.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

AircraftSignalsRec AircraftSignals;
CabinSignSwitchesRec CabinSignSwitches;  // toggled and reset by the exit model (Monitor/Exits.cpp)
char SignalSource[kSignalSourceSize] = "";
int SignsInitialised = 0;
int EnginesWatched = 0;
int WatchGForce = 0;
int WatchVSpeed = 0;
int WatchGear = 0;
double GroundMagvar = 0.0;
int GsxCargoPercentLast = 0;
GsxPassengerCountRec GsxPassengers;

namespace {

constexpr int kGForceSlots = 18;

int g_signSyncStarted = 0;  // the record was zeroed before the first reader call
int g_gRing[kGForceSlots] = {};
int g_gSum = 0;
int g_gIndex = 0;
int g_gAverage = 0;
int g_engineCount = 0;
int g_engineCountRead = 0;
int g_headingReference = 0;
int g_headingSteadyCount = 0;

void SetSource(const char* label) { std::snprintf(SignalSource, kSignalSourceSize, "%s", label); }

int ReadLvarInt(const char* variable) {
  int32_t v = 0;
  GetLvar(variable, nullptr, &v, nullptr);
  return v;
}

double ReadLvarReal(const char* variable) {
  double v = 0.0;
  GetLvar(variable, &v, nullptr, nullptr);
  return v;
}

int Indexed(char* out, int size, const char* format, int n) {
  std::snprintf(out, static_cast<size_t>(size), format, n);
  return 1;
}

int BitCount(int bits) {
  int n = 0;
  for (int b = 0; b < 4; ++b)
    if (bits & (1 << b)) ++n;
  return n;
}

int JetOrTurboprop() {
  const int code = EngineTypeCode(AircraftConfig.ENGINETYPE);
  return code == 1 || code == 5;
}

// One sign of the synchroniser: takes a change of the add-on's switch into the field, then writes
// a change the product made to the field back into the add-on's variable.
void SyncOneSign(int32_t* field, int32_t* lastRaw, int32_t* lastState, int off, int on, int secondOff,
                 const char* variable) {
  const double v = ReadLvarReal(variable);
  if (v != static_cast<double>(*lastRaw)) {
    *lastRaw = ReadLvarInt(variable);
    const bool isOff = v == static_cast<double>(off) || v == static_cast<double>(secondOff);
    *field = isOff ? 1 : 2;
    *lastState = *field;
  }
  if (*field != *lastState) {
    const int written = *field == 1 ? off : on;
    SetLvarInt(written, variable);
    *lastRaw = written;
    *lastState = *field;
  }
}

// Takes the add-on's position as the sign's state without writing anything back.
void TakeSign(int32_t* field, int32_t* lastRaw, int32_t* lastState, int off, int secondOff, const char* variable) {
  *lastRaw = ReadLvarInt(variable);
  const double v = ReadLvarReal(variable);
  *field = (v == static_cast<double>(off) || v == static_cast<double>(secondOff)) ? 1 : 2;
  *lastState = *field;
}

}  // namespace

void StartSignSync() {
  if (g_signSyncStarted) return;
  AircraftSignals = AircraftSignalsRec{};
  g_signSyncStarted = 1;
}

// ---- source labels --------------------------------------------------------------------------------
void MarkSignalSource(int aircraft) {
  if (aircraft) {
    SetSource("A/C");
  } else if (SimulatorKind.P3dVersion != 0) {
    SetSource("P3D");
  } else if (ProfileSettings.Supports == 10 || SimulatorKind.Generation == 10) {
    SetSource("FSX");
  } else {
    SetSource("FS9");
  }
}

void MarkSignalInop() { SetSource("INOP"); }

void WatchInterfaceSignals() {
  const int engines = BitCount((AircraftSignals.ENGINES >> 4) & 0xF);
  if (engines > 0) {
    EnginesWatched = engines;
    LogFormat("Watching %d ORVO Engines", engines);
  }
  if (AircraftSignals.GFORCE > 0) {
    WatchGForce = 1;
    LogMessage("Watching ORVO GForce");
  }
  if (AircraftSignals.VSPEED > 0) {
    WatchVSpeed = 1;
    LogMessage("Watching ORVO VSpeed");
  }
  if (AircraftSignals.GEAR > 0) {
    WatchGear = 1;
    LogMessage("Watching ORVO Gears");
  }
}

// ---- two-state getters ----------------------------------------------------------------------------
int GetAutopilot() {
  if (AircraftConfig.Autopilot_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.AUTOPILOT != 0) {
    MarkSignalSource(1);
    return AircraftSignals.AUTOPILOT & 1;
  }
  const int v = AvarInt("(A:AUTOPILOT MASTER,bool)");
  MarkSignalSource(0);
  return v;
}

int GetGalleyPower() {
  if (AircraftConfig.GalleyPower_INOP <= 0 && AircraftSignals.GALLEY != 0) {
    MarkSignalSource(1);
    return AircraftSignals.GALLEY - 1;
  }
  MarkSignalInop();
  return 1;
}

int GetWindowHeat() {
  if (AircraftConfig.WindowHeat_INOP <= 0 && AircraftSignals.HEAT != 0) {
    MarkSignalSource(1);
    return AircraftSignals.HEAT - 1;
  }
  MarkSignalInop();
  return 1;
}

int GetIgnition() {
  if (AircraftConfig.Ignition_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.IGNITION != 0) {
    MarkSignalSource(1);
    return AircraftSignals.IGNITION - 1;
  }
  if (SimulatorKind.Generation == 10 && OptionSettings.ENABLE_DEFAULT_IGNITION && JetOrTurboprop()) {
    const int v = AvarInt("(A:TURB ENG IGNITION SWITCH:1,bool)");
    MarkSignalSource(0);
    return v;
  }
  MarkSignalInop();
  return 1;
}

int GetLandingLights() {
  if (AircraftConfig.LandingLight_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.LGTLL != 0) {
    MarkSignalSource(1);
    return AircraftSignals.LGTLL - 1;
  }
  int v = AvarInt("(A:LIGHT LANDING,bool)");
  if (v == 0) v = AvarInt("(A:LIGHT TAXI,bool)");
  MarkSignalSource(0);
  return v;
}

int GetNavLights() {
  if (AircraftConfig.NavLight_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.LGTNAV != 0) {
    MarkSignalSource(1);
    return AircraftSignals.LGTNAV - 1;
  }
  const int v = AvarInt("(A:LIGHT NAV,bool)");
  MarkSignalSource(0);
  return v;
}

int GetParkingBrake() {
  if (AircraftConfig.ParkingBrake_INOP > 0) {
    MarkSignalInop();
    return 1;
  }
  if (AircraftSignals.PBRAKE != 0) {
    MarkSignalSource(1);
    return AircraftSignals.PBRAKE == 1 ? 0 : 1;
  }
  const int v = AvarInt("(A:BRAKE PARKING POSITION,bool)");
  MarkSignalSource(0);
  return v;
}

int GetNoSmoking(int inopDefault) {
  if (AircraftConfig.NoSmoking_INOP > 0) {
    MarkSignalInop();
    return inopDefault;
  }
  if (AircraftSignals.SMOKE != 0) {
    MarkSignalSource(1);
    return AircraftSignals.SMOKE > 1 ? 1 : 0;
  }
  if (SimulatorKind.Generation == 10) {
    const int v = AvarInt("(A:CABIN NO SMOKING ALERT SWITCH,bool)");
    MarkSignalSource(0);
    return v;
  }
  SetSource("VLR");
  return CabinSignSwitches.Smoking;
}

int GetGearPosition() {
  if (AircraftConfig.RETRACTGEAR == 0) {
    MarkSignalInop();
    return 1;
  }
  if (WatchGear) {
    MarkSignalSource(1);
    return AircraftSignals.GEAR != 1 ? 1 : 0;
  }
  const double right = AvarReal("(A:GEAR RIGHT POSITION,percent over 100)");
  const double left = AvarReal("(A:GEAR LEFT POSITION,percent over 100)");
  MarkSignalSource(0);
  return (right > 0.92 && left > 0.92) ? 1 : 0;
}

void GetFlapAngles(int* left, int* right) {
  int l, r;
  if (AircraftSignals.FLAP_L != 0 || AircraftSignals.FLAP_R != 0) {
    l = AircraftSignals.FLAP_L - 100;
    r = AircraftSignals.FLAP_R - 100;
    MarkSignalSource(1);
  } else {
    l = AvarInt("(A:TRAILING EDGE FLAPS LEFT ANGLE,percent)");
    r = AvarInt("(A:TRAILING EDGE FLAPS RIGHT ANGLE,percent)");
    MarkSignalSource(0);
  }
  if (left) *left = l;
  if (right) *right = r;
}

int GetVerticalSpeed() {
  int v;
  if (WatchVSpeed) {
    v = AircraftSignals.VSPEED < 999999 ? AircraftSignals.VSPEED - 10000 : MonitorVerticalSpeed;
    MarkSignalSource(1);
  } else {
    v = AvarInt("(A:VERTICAL SPEED,feet per minute)");
    MarkSignalSource(0);
  }
  if (v > 10000 || v < -10000) v = PreviousVerticalSpeed;
  return v;
}

int GetGForce() {
  if (ALP == 0 || (ALP == 3 && LandingArmed == 0) || OptionSettings.DISABLE_GFORCE) return 10000;
  int sample;
  bool touchdown = false;
  if (WatchGForce && AircraftSignals.GFORCE != 0) {
    sample = AircraftSignals.GFORCE;
  } else {
    double g = AvarReal("(A:G FORCE,Gforce)");
    if (AirPhase > 2 && HeightAboveGround < 151 && OnGround == 1 && LandingArmed) {
      touchdown = true;
      if (g <= 1.0) g = 1.02;
    } else if (OnGround != 1 && OptionSettings.TURBULENCE > 0) {
      g = CallSlotOr(g, MonitorLinkCalls.DampGForce, g);
    }
    sample = static_cast<int>(g * 10000.0);
  }
  g_gRing[g_gIndex] = sample;
  g_gSum += sample;
  if (++g_gIndex >= kGForceSlots) {
    g_gAverage = g_gSum / kGForceSlots;
    g_gSum = 0;
    g_gIndex = 0;
  }
  if (touchdown) {
    long long total = 0;
    for (int v : g_gRing) total += v;
    g_gAverage = static_cast<int>(total / kGForceSlots);
  }
  return g_gAverage;
}

int GetV1() { return AircraftSignals.V1; }
int GetVR() { return AircraftSignals.VR; }
int GetV2() { return AircraftSignals.V2; }
int GetVRef() { return AircraftSignals.VREF; }

int GetFlapsHandle() {
  const int v = AvarInt("(A:FLAPS HANDLE PERCENT,number)");
  MarkSignalSource(0);
  return v;
}

void GpsFlightPlanActive() {
  const int v = AvarInt("(A:GPS IS ACTIVE FLIGHT PLAN, bool)");
  if (v != 0) {
    GpsPlanFlags.Plan = 1;
    GpsPlanFlags.Guidance = (FlightStage >= 1 && FlightStage != 7) ? 1 : 0;
    if (FlightStage >= 4 && FlightStage <= 7) GpsPlanFlags.Approach = 0;
  } else {
    GpsPlanFlags.Plan = 0;
    GpsPlanFlags.Guidance = 0;
  }
}

double GetPitch() {
  const double v = AvarReal("(A:PLANE PITCH DEGREES,degrees)");
  return v > 90.0 ? 360.0 - v : v;
}

int GetMagvarInt() { return AvarInt("(A:MAGVAR,degrees)"); }
double GetMagvar() { return AvarReal("(A:MAGVAR,degrees)"); }

double GetGroundMagvar() {
  if (OnGround != 1) return 0.0;
  GroundMagvar = AvarReal("(A:MAGVAR,degrees)");
  return GroundMagvar;
}

int GetEngineCount() {
  if (EnginesWatched > 0) return EnginesWatched;
  if (!g_engineCountRead) {
    g_engineCount = AvarInt("(A:NUMBER OF ENGINES,number)");
    g_engineCountRead = 1;
  }
  return g_engineCount;
}

void KeepEngineCount(int count) {
  g_engineCount = count > 0 ? count : 0;
  g_engineCountRead = count > 0 ? 1 : 0;
}

// ---- payload stations and weights ---------------------------------------------------------------
int GetPayloadStationCount() {
  const int count = AvarInt("(A:PAYLOAD STATION COUNT,number)");
  const int stored = count < 0 ? 0 : (count > kSimStations ? kSimStations : count);
  int total = 0;
  char variable[64];
  for (int i = 1; i <= stored; ++i) {
    Indexed(variable, sizeof variable, "(A:PAYLOAD STATION WEIGHT:%d,pounds)", i);
    const double w = AvarReal(variable);
    PayloadStationTable.Weight[i - 1] = w;
    total += static_cast<int>(w);
  }
  PayloadStationTable.Count = stored;
  PayloadStationTable.Total = total;
  return count;
}

void GetPayloadStationName(int n, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  char variable[64];
  Indexed(variable, sizeof variable, "(A:PAYLOAD STATION NAME:%d,string)", n);
  GetAvar(variable, nullptr, nullptr, out, size);
}

double GetPayloadStationWeight(int n) {
  char variable[64];
  Indexed(variable, sizeof variable, "(A:PAYLOAD STATION WEIGHT:%d,pounds)", n);
  return AvarReal(variable);
}

int GetTotalWeight() {
  const int total = static_cast<int>(AvarReal("(A:TOTAL WEIGHT,pounds)"));
  GetPayloadStationCount();
  return total;
}

int GetUnreportedWeight() {
  if ((MonitorStage < 3 || (MonitorStage == 3 && MonitorTaxiing)) && UnreportedWeightMilli != 0)
    return UnreportedWeightMilli / 1000;
  const double total = GetTotalWeight();
  const double empty = AircraftConfig.EMPTYWEIGHT > 0 ? AircraftConfig.EMPTYWEIGHT : 0;
  const double rest = total - empty - PayloadStationTable.Total - LoadedFuelWeight;
  return rest > 0.0 ? static_cast<int>(rest) : 0;
}

void GetGyroHeading(int slot) {
  const int heading = AvarInt("(A:PLANE HEADING DEGREES GYRO,degrees)");
  const bool valid = slot >= 0 && slot < kSteadyHeadingSlots;
  if (AbsAngleDiff(heading, g_headingReference) <= 10) {
    if (++g_headingSteadyCount >= 5) {
      if (valid) SteadyHeadingTable[slot] = heading;
      g_headingReference = heading;
      g_headingSteadyCount = 0;
    }
  } else {
    g_headingReference = heading;
    g_headingSteadyCount = 0;
    if (valid) SteadyHeadingTable[slot] = -1;
  }
}

// ---- engines --------------------------------------------------------------------------------------
int ReadEngines() {
  for (int& e : EngineRunningTable) e = 0;
  if (EnginesWatched != 0) {
    for (int e = 1; e <= 4; ++e) EngineRunningTable[e] = (AircraftSignals.ENGINES >> (e - 1)) & 1;
    return 1;
  }
  double rpmLimit = 50, flowLimit = 10;
  switch (EngineTypeCode(AircraftConfig.ENGINETYPE)) {
    case 1: rpmLimit = 1000; flowLimit = 60; break;
    case 3: rpmLimit = 100; flowLimit = 10; break;
    case 5: rpmLimit = 400; flowLimit = 20; break;
    default: break;
  }
  int count = GetEngineCount();
  if (count > 4) count = 4;
  char variable[64];
  for (int e = 1; e <= count; ++e) {
    Indexed(variable, sizeof variable, "(A:GENERAL ENG COMBUSTION:%d,bool)", e);
    int running = AvarInt(variable) != 0;
    if (!running) {
      Indexed(variable, sizeof variable, "(A:GENERAL ENG RPM:%d,Rpm)", e);
      running = AvarReal(variable) > rpmLimit;
    }
    if (!running) {
      Indexed(variable, sizeof variable, "(A:ENG FUEL FLOW PPH:%d,pounds per hour)", e);
      running = AvarReal(variable) > flowLimit;
    }
    if (!running) {
      Indexed(variable, sizeof variable, "(A:TURB ENG%d FUEL FLOW PPH,pounds per hour)", e);
      running = AvarReal(variable) > flowLimit;
    }
    if (!running) {
      Indexed(variable, sizeof variable, "(A:Eng%d N1 RPM,percent)", e);
      running = AvarReal(variable) > rpmLimit;
    }
    EngineRunningTable[e] = running;
  }
  return 0;
}

int CountRunningEngines() {
  if (AircraftSignals.ENGINES >= 1) return BitCount(AircraftSignals.ENGINES & 0xF);
  const int count = GetEngineCount();
  int running = 0;
  char variable[64];
  for (int i = 0; i < 4; ++i) {
    if (count <= i) break;
    Indexed(variable, sizeof variable, "(A:GENERAL ENG COMBUSTION:%d,bool)", i + 1);
    if (AvarInt(variable) != 0) ++running;
  }
  return running;
}

int AllEnginesRunning() {
  ReadEngines();
  int running = 0;
  for (int e = 1; e <= 4; ++e) running += EngineRunningTable[e];
  return running == GetEngineCount() ? 1 : 0;
}

int AnyEngineRunningAsRead() {
  for (int e = 1; e <= 4; ++e)
    if (EngineRunningTable[e]) return 1;
  return 0;
}

int AnyEngineRunning() {
  ReadEngines();
  return AnyEngineRunningAsRead();
}

int ZeroStub(int) { return 0; }

// ---- ground service -------------------------------------------------------------------------------
int GsxPushbackActive() { return AircraftSignals.GsxDeparture == 5 ? 1 : 0; }

int GsxCargoPercent(int boarding) {
  if (SimulatorKind.Msfs) return 0;
  GsxCargoPercentLast = ReadLvarInt((boarding & 0xFF) ? "(L:FSDT_GSX_BOARDING_CARGO_PERCENT,enum)"
                                                      : "(L:FSDT_GSX_DEBOARDING_CARGO_PERCENT,enum)");
  return GsxCargoPercentLast;
}

int GSP(int boarding) {
  if (SimulatorKind.Msfs) {
    GsxPassengers.Last = 0;
    return 0;
  }
  const int count = ReadLvarInt(boarding ? "(L:FSDT_GSX_NUMPASSENGERS_BOARDING,enum)"
                                         : "(L:FSDT_GSX_NUMPASSENGERS_DEBOARDING,enum)");
  for (int i = 3; i > 0; --i) GsxPassengers.History[i] = GsxPassengers.History[i - 1];
  GsxPassengers.History[0] = count;
  if (count < GsxPassengers.Last) {
    GsxPassengers.Total += GsxPassengers.Last;
    LogFormat("GSP() Was: %d, is: %d, total: %d.", GsxPassengers.Last, count, GsxPassengers.Total);
  }
  if (count > 90) {
    GsxPassengers.Total = 0;
    LogFormat("GSP() Was: %d, is: %d, total cleared.", GsxPassengers.Last, count);
  }
  GsxPassengers.Last = count;
  return GsxPassengers.Total + count;
}

void UpdatePushbackHold() {
  const int hold = ReadLvarInt("(L:COSASBOOL,number)");
  const bool stageBetween = MonitorStage >= 2 && MonitorStage <= 5;
  if (hold == 1) {
    if (GroundSpeed > 1.0 || stageBetween) SetLvarInt(0, "(L:COSASBOOL,number)");
    return;
  }
  if (OnGround == 1 && GroundSpeed < 0.5 && !PushbackActive && !GsxPushbackActive() && !stageBetween &&
      ServiceHolds[0] == 0 && ServiceHolds[1] == 0)
    SetLvarInt(1, "(L:COSASBOOL,number)");
}

// ---- sign synchronisers ---------------------------------------------------------------------------
void SyncCabinSigns(int offValue, int onValue, const char* smokingVariable, const char* beltsVariable) {
  AircraftSignalsRec& s = AircraftSignals;
  if (!SignsInitialised) {
    s.SmokeLastRaw = ReadLvarInt(smokingVariable);
    s.BeltsLastRaw = ReadLvarInt(beltsVariable);
    s.SMOKE = ReadLvarReal(smokingVariable) != static_cast<double>(offValue) ? 2 : 1;
    s.BELTS = ReadLvarReal(beltsVariable) != static_cast<double>(offValue) ? 2 : 1;
    s.SmokeLastState = s.SMOKE;
    s.BeltsLastState = s.BELTS;
    SignsInitialised = 1;
  }
  SyncOneSign(&s.SMOKE, &s.SmokeLastRaw, &s.SmokeLastState, offValue, onValue, offValue, smokingVariable);
  SyncOneSign(&s.BELTS, &s.BeltsLastRaw, &s.BeltsLastState, offValue, onValue, offValue, beltsVariable);
}

void SyncBeltsSign(int offValue, int onValue, const char* variable, int secondOff) {
  AircraftSignalsRec& s = AircraftSignals;
  if (!SignsInitialised) {
    TakeSign(&s.BELTS, &s.BeltsLastRaw, &s.BeltsLastState, offValue, secondOff, variable);
    return;
  }
  SyncOneSign(&s.BELTS, &s.BeltsLastRaw, &s.BeltsLastState, offValue, onValue, secondOff, variable);
}

void SyncSmokingSign(int offValue, int onValue, const char* variable, int secondOff) {
  AircraftSignalsRec& s = AircraftSignals;
  if (!SignsInitialised) {
    TakeSign(&s.SMOKE, &s.SmokeLastRaw, &s.SmokeLastState, offValue, secondOff, variable);
    return;
  }
  SyncOneSign(&s.SMOKE, &s.SmokeLastRaw, &s.SmokeLastState, offValue, onValue, secondOff, variable);
}

// ---- the XML interface ----------------------------------------------------------------------------
void ReadXmlInterface() {
  if (SimulatorKind.Msfs) return;
  struct XmlField {
    const char* variable;
    int32_t AircraftSignalsRec::*field;
  };
  static constexpr XmlField kFields[] = {
      {"(L:ORVOFLAG,enum)", &AircraftSignalsRec::FLAG},
      {"(L:ORVOFAULT,enum)", &AircraftSignalsRec::FAULT},
      {"(L:ORVONOFO,enum)", &AircraftSignalsRec::NOFO},
      {"(L:ORVONOFA,enum)", &AircraftSignalsRec::NOFA},
      {"(L:ORVOSMOKE,enum)", &AircraftSignalsRec::SMOKE},
      {"(L:ORVOBELTS,enum)", &AircraftSignalsRec::BELTS},
      {"(L:ORVOCABINTEMP,enum)", &AircraftSignalsRec::CABINTEMP},
      {"(L:ORVOCABINROC,enum)", &AircraftSignalsRec::CABINROC},
      {"(L:ORVOCABINALT,enum)", &AircraftSignalsRec::CABINALT},
      {"(L:ORVOGALLEY,enum)", &AircraftSignalsRec::GALLEY},
      {"(L:ORVOHEAT,enum)", &AircraftSignalsRec::HEAT},
      {"(L:ORVOIGNITION,enum)", &AircraftSignalsRec::IGNITION},
      {"(L:ORVOLGTNAV,enum)", &AircraftSignalsRec::LGTNAV},
      {"(L:ORVOLGTLL,enum)", &AircraftSignalsRec::LGTLL},
      {"(L:ORVOSTRUC,enum)", &AircraftSignalsRec::STRUC},
      {"(L:ORVOV1,enum)", &AircraftSignalsRec::V1},
      {"(L:ORVOVR,enum)", &AircraftSignalsRec::VR},
      {"(L:ORVOV2,enum)", &AircraftSignalsRec::V2},
      {"(L:ORVOVREF,enum)", &AircraftSignalsRec::VREF},
      {"(L:ORVOENGINES,enum)", &AircraftSignalsRec::ENGINES},
      {"(L:ORVOGFORCE,enum)", &AircraftSignalsRec::GFORCE},
      {"(L:ORVOVSPEED,enum)", &AircraftSignalsRec::VSPEED},
      {"(L:ORVOBANK,enum)", &AircraftSignalsRec::BANK},
      {"(L:ORVOGEAR,enum)", &AircraftSignalsRec::GEAR},
      {"(L:ORVOBRAKETEMP,enum)", &AircraftSignalsRec::BRAKETEMP},
      {"(L:ORVOENGICE,enum)", &AircraftSignalsRec::ENGICE},
      {"(L:ORVOFLAP_L,enum)", &AircraftSignalsRec::FLAP_L},
      {"(L:ORVOFLAP_R,enum)", &AircraftSignalsRec::FLAP_R},
      {"(L:ORVOLGTBEAC,enum)", &AircraftSignalsRec::LGTBEAC},
      {"(L:ORVOPBRAKE,enum)", &AircraftSignalsRec::PBRAKE},
      {"(L:ORVOEXITS,enum)", &AircraftSignalsRec::EXITS},
      {"(L:ORVOBATTERY,enum)", &AircraftSignalsRec::BATTERY},
      {"(L:ORVO_AUTOPILOT,enum)", &AircraftSignalsRec::AUTOPILOT},
  };
  for (const XmlField& f : kFields) AircraftSignals.*f.field = ReadLvarInt(f.variable);
  AircraftSignals.ALTIMETER = ReadLvarReal("(L:ORVO_ALTIMETER,enum)");
}

void ResetCockpitSignalsState() {
  AircraftSignals = AircraftSignalsRec{};
  SignalSource[0] = 0;
  SignsInitialised = 0;
  EnginesWatched = 0;
  WatchGForce = 0;
  WatchVSpeed = 0;
  WatchGear = 0;
  GroundMagvar = 0.0;
  GsxCargoPercentLast = 0;
  GsxPassengers = GsxPassengerCountRec{};
  g_signSyncStarted = 0;
  for (int& v : g_gRing) v = 0;
  g_gSum = 0;
  g_gIndex = 0;
  g_gAverage = 0;
  g_engineCount = 0;
  g_engineCountRead = 0;
  g_headingReference = 0;
  g_headingSteadyCount = 0;
}

}  // namespace vt
