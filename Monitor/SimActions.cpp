// Simulator actions (SimActions.h).
#include "Monitor/SimActions.h"

#include <cstdio>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Fsuipc.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"

namespace vt {

int BrakesFailed = 0;
LastSimActionRec LastSimAction;

namespace {

constexpr int kMaxFsuipcStations = 60;
constexpr uint32_t kOffsetStationCount = 0x13FC;
constexpr uint32_t kOffsetStations = 0x1400;
constexpr uint32_t kOffsetGrossWeight = 0x30C0;
constexpr uint32_t kOffsetGrossMass = 0x30C8;
constexpr uint32_t kOffsetZeroFuelWeight = 0x3BFC;
constexpr uint32_t kOffsetFlightNumber = 0x3130;
constexpr uint32_t kOffsetZap = 0x2900;
constexpr uint32_t kOffsetFailures = 0x32F8;
constexpr uint32_t kOffsetEngineFire = 0x3366;
constexpr double kPoundsToSlugFactor = 32.174049;

// The tank offsets in table order (centre, centre 2, centre 3, left main/aux/tip, right
// main/aux/tip, external 1, external 2).
constexpr uint32_t kTankOffsets[kTankCount] = {0x0B74, 0x1244, 0x124C, 0x0B7C, 0x0B84, 0x0B8C,
                                               0x0B94, 0x0B9C, 0x0BA4, 0x1254, 0x125C};
// The oil-leak offsets of engines 1..4.
constexpr uint32_t kOilLeakOffsets[4] = {0x3B68, 0x3AA8, 0x39E8, 0x3928};

// Ties an action code to the byte that is set to 1 for it. A code with offset 0 is recognised but
// writes nothing.
struct PanelByte {
  int Code;
  uint32_t Offset;  // 0: nothing written
};
// Codes 104 and 203 write the same byte.
constexpr PanelByte kPanelBytes[] = {
    {100, 0x3BDC}, {101, 0},      {102, 0x3BE2}, {103, 0x3BDA}, {104, 0x3BDB}, {105, 0x3BD6},
    {106, 0x3BE0}, {107, 0x3BE4}, {108, 0x3BE7}, {109, 0x3BE5}, {110, 0x3BDF}, {200, 0x3BE3},
    {201, 0x3BD8}, {202, 0x3BD9}, {203, 0x3BDB}, {204, 0x3BD7},
};

// These codes go out as a key event before any link is considered. Codes 305 and 700 are kept out
// of the table because they depend on state: 305 on BrakesFailed, 700 on whether the engine has
// already failed.
struct KeyFailure {
  int Code;
  uint32_t Event;
  int Sound;  // failure sound kind, 0 none
};
constexpr KeyFailure kKeyFailures[] = {
    {301, 66309, 0}, {302, 66305, 0}, {303, 66306, 2}, {304, 66307, 0},
    {306, 66311, 0}, {307, 66312, 0}, {308, 66841, 3},
};

bool Discovery() { return OptionSettings.ENABLE_DISCOVERY_LOGGING != 0; }

// One queued write and its process call; the process result (1 done).
int FsuipcWrite(uint32_t offset, uint32_t size, const void* data) {
  uint32_t result = 0;
  if (!vplat::FSUIPC_Write(offset, size, data, &result)) return 0;
  return vplat::FSUIPC_Process(&result);
}

// FSUIPC_Read only queues the request; the buffer is filled during FSUIPC_Process. The data may be
// used only when the result is not 0.
int FsuipcRead(uint32_t offset, uint32_t size, void* data) {
  uint32_t result = 0;
  if (!vplat::FSUIPC_Read(offset, size, data, &result)) return 0;
  return vplat::FSUIPC_Process(&result);
}

int FsuipcWriteByte(uint32_t offset, uint8_t value) { return FsuipcWrite(offset, 1, &value); }

// The stations the FSUIPC path moves: the simulator's count, at most the load map's and 60.
int FsuipcStationCount() {
  // With 70 stations in the simulator and 65 in the load map, 60 are moved. Writing and reading
  // back share this count, which lets action 14 compare it.
  int n = SimStationTable.Count;
  if (n > WorkingMap.StationCount) n = WorkingMap.StationCount;
  if (n > kMaxFsuipcStations) n = kMaxFsuipcStations;
  return n < 0 ? 0 : n;
}

// Gross weight is empty weight plus fuel plus payload, zero-fuel weight the same without the fuel.
// The tanks are read before the fuel figure is added. Station weights are cut to whole numbers one
// by one, so 170.9 counts as 170. A configured empty weight above 0 takes precedence over the
// simulator's.
void WriteWeights() {
  ReadFuelTanks(0);
  int payload = 0;
  for (int i = 0; i < SimStationTable.Count && i < kSimStations; ++i)
    payload += static_cast<int>(SimStationTable.Station[i].Weight);
  const int empty = AircraftConfig.EMPTYWEIGHT > 0 ? AircraftConfig.EMPTYWEIGHT : SimAircraft.EmptyWeight;
  const double gross = static_cast<double>(empty) + LoadedFuelWeight + payload;
  const double mass = gross * kPoundsToSlugFactor;
  const int32_t zeroFuel = empty + payload;
  FsuipcWrite(kOffsetGrossWeight, 8, &gross);
  FsuipcWrite(kOffsetGrossMass, 8, &mass);
  FsuipcWrite(kOffsetZeroFuelWeight, 4, &zeroFuel);
}

// All 12 bytes are written, zero-filled after the digits, so a shorter number leaves nothing of a
// longer one behind. The longest int, with its sign and terminator, just fits.
void WriteFlightNumberText(int number) {
  char text[12] = {};
  std::snprintf(text, sizeof text, "%d", number);
  FsuipcWrite(kOffsetFlightNumber, sizeof text, text);
}

// The actions of the FSUIPC link alone.
void FsuipcAction(int code, int number, int value) {
  // Codes without a case fall through to the panel byte table below the switch; one found in
  // neither place does nothing.
  switch (code) {
    case 10:
      WriteFlightNumberText(number);
      return;
    case 11: {
      // The count goes out ahead of the records, and action 14 later compares it before it trusts
      // the block.
      const int32_t n = FsuipcStationCount();
      FsuipcWrite(kOffsetStationCount, 4, &n);
      const int r = FsuipcWrite(kOffsetStations, static_cast<uint32_t>(n) * sizeof(SimStationRecord), SimStationTable.Station);
      if (Discovery()) LogFormat("Load result = %d", r);
      if (SimulatorKind.Generation == 9) WriteWeights();
      return;
    }
    case 13:
      WriteWeights();
      return;
    case 14: {
      const int n = FsuipcStationCount();
      int32_t held = -1;
      // The table is overwritten only if the count held at the offset equals ours; otherwise the
      // records could belong to a different station layout.
      if (!FsuipcRead(kOffsetStationCount, 4, &held) || held != n) return;
      FsuipcRead(kOffsetStations, static_cast<uint32_t>(n) * sizeof(SimStationRecord), SimStationTable.Station);
      return;
    }
    case 20: {
      if (number < 1 || number > kTankCount) return;  // no such tank
      const double level = FuelTankTable.Tank[number - 1].Level;
      // An empty level writes nothing, so this action can fill or lower a tank but not drain it to
      // zero.
      if (level <= 0.0) return;
      // A full tank is 128 * 65536 = 8388608, so a level of 0.5 is written as 4194304.
      const int32_t fraction = static_cast<int32_t>(level * 128.0 * 65536.0);
      const int r = FsuipcWrite(kTankOffsets[number - 1], 4, &fraction);
      if (Discovery())
        LogFormat("Fuel Addr = %d, Pct = %d / 8388608, FSUIPC Result = %d", static_cast<int>(kTankOffsets[number - 1]),
                  fraction, r);
      return;
    }
    case 32: {
      char path[kAirFilePathSize + 1] = {};
      if (!FsuipcRead(vplat::kFsuipcAirFile, kAirFilePathSize, path)) return;
      path[kAirFilePathSize] = 0;  // the offset's 256 bytes carry no terminator of their own when full
      LogFormat("AirFile from FSUIPC: %s", path);
      std::snprintf(AirFilePath, sizeof AirFilePath, "%s", path);
      return;
    }
    case 50: {
      if (number < 1 || number > 4) return;  // no such engine
      // A value of 2500 becomes a leak of 0.25.
      const double leak = value / 10000.0;
      FsuipcWrite(kOilLeakOffsets[number - 1], 8, &leak);
      return;
    }
    case 310:
    case 311:
    case 312:
      // Codes 310, 311 and 312 write 1, 2 and 4, the low half of the same byte whose high half
      // action 900 uses for the engines.
      FsuipcWriteByte(kOffsetFailures, static_cast<uint8_t>(1 << (code - 310)));
      return;
    case 800:
    case 900: {
      // Nothing is sent unless the ENGINES signal is 0.
      if (number < 1 || number > 4 || AircraftSignals.ENGINES != 0) return;
      uint8_t bit = static_cast<uint8_t>(1 << (number - 1));
      if (code == 800) {
        PlayFailureSound(1);
        FsuipcWriteByte(kOffsetEngineFire, bit);
      } else {
        // Engine 3 gives bit 4, which is written as it is for code 800 and as 64 for code 900.
        bit = static_cast<uint8_t>(bit << 4);
        FsuipcWriteByte(kOffsetFailures, bit);
      }
      LastSimAction.EngineByte = bit;
      return;
    }
    default:
      break;
  }
  for (const PanelByte& p : kPanelBytes) {
    if (p.Code == code) {
      if (p.Offset) FsuipcWriteByte(p.Offset, 1);
      return;
    }
  }
}

// The sound comes before the test for an earlier failure, so a repeated strike is heard but sends
// no second event. Engine 2 sends event 66314. A restart is armed only when neither a collision
// nor a bird strike is in progress.
void FailEngine(int engine) {
  if (engine < 1 || engine > 4) return;  // no such engine
  PlayFailureSound(1);
  char variable[48];
  std::snprintf(variable, sizeof variable, "(A:GENERAL ENG FAILED:%d,bool)", engine);
  if (AvarInt(variable) != 0) return;  // already failed: no event, no restart
  SendKeyEvent(66312 + static_cast<uint32_t>(engine), 0);
  if (CollisionShowing || BirdStrikeActive) return;
  const int seconds = ArmEngineRestart(engine, 10 + RandomBelow(5));
  if (seconds > 0) LogFormat("Engine %d will be allowed to restart in %d seconds.", engine, seconds);
}

}  // namespace

// The stages are tried in order and the first that fits ends the call. With SimConnect open,
// nothing reaches FsuipcAction. The request is recorded before it is checked, so LastSimAction
// also shows one that was refused.
int ApplySimAction(int code, int number, int value) {
  LastSimAction.Code = code;
  LastSimAction.Number = number;
  LastSimAction.Value = value;
  // An engine or tank that is not in the offset tables names nothing to change.
  const bool engineAction = code == 50 || code == 800 || code == 900;
  if ((engineAction && (number < 1 || number > 4)) || (code == 20 && (number < 1 || number > kTankCount))) return 0;
  // 1. failures the simulator has key events for, on every simulator
  if (code == 305) {
    // The event goes out once; further calls are silent until ResetSimActionsState clears the
    // flag.
    if (!BrakesFailed) SendKeyEvent(66310, 0);
    BrakesFailed = 1;
    return 0;
  }
  if (code == 700) {
    FailEngine(number);
    return 0;
  }
  for (const KeyFailure& k : kKeyFailures) {
    if (k.Code != code) continue;
    if (k.Sound) PlayFailureSound(k.Sound);
    SendKeyEvent(k.Event, 0);
    if (code == 308) {
      SetLvarInt(1, "(L:ORVOPRESSFAIL,bool)");
      PressurisationFailureActive = 1;
    }
    return 0;
  }
  // 2. the zap, FSUIPC only
  if (code == 99) {
    // Stands ahead of the SimConnect stage because this action needs the FSUIPC link even when
    // SimConnect is open.
    if (!FsuipcLinkOpen()) return 0;
    const int32_t zap[3] = {number, 65535, 0};
    const int r = FsuipcWrite(kOffsetZap, sizeof zap, zap);
    if (Discovery()) LogFormat("Zap result = %d", r);
    return 0;
  }
  // 3. SimConnect
  if (SimConnectLinkOpen && SimConnectHandle) {
    SetSimData(code, number, value);
    // The flight number has a second way: with FSUIPC also open, it is written there as text if
    // SetAtcFlightNumber returns 0.
    if (code == 10 && FsuipcLinkOpen() && !SetAtcFlightNumber(number)) WriteFlightNumberText(number);
    return 0;
  }
  // 4. FSUIPC
  if (FsuipcLinkOpen()) FsuipcAction(code, number, value);
  return 0;
}

// Clears the program's own marks only; nothing is sent to the simulator, so a failure already
// applied there is not undone.
void ResetSimActionsState() {
  BrakesFailed = 0;
  PressurisationFailureActive = 0;
  LastSimAction = LastSimActionRec{};
}

}  // namespace vt
