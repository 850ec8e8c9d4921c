// The AI traffic at the aircraft's gate (GateTraffic.h).
#include "Monitor/GateTraffic.h"

#include <cstdint>

#include "Cabin/Manifest.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/SimActions.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimConnectLink.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Clears an AI aeroplane off the assigned gate when the zap chance allows. CheckToZap acts when
// GateOK returns -3 and the chance is above 0, then ZapAiAtGate finds the object and removes it
// through FSUIPC or moves it through SimConnect. Each path beyond the check of the gate index sets
// ZapCountdown.
int ZapAiAtGate(int spot) {
  if (spot < 0 || spot > ParkingSpotTable.Last) return 0;
  int row = AiAeroplaneAt(spot);
  if (row < 0) return 0;
  const uint32_t id = AiObjectTable.Rows[row].ObjectId;
  if (FsuipcLinked) {
    ApplySimAction(99, static_cast<int>(id), 0);
  } else {
    MoveSimObject(id);
  }
  return 1;
}

int CheckToZap() {
  const int spot = GateIndex.Index;
  if (spot < 0 || spot >= kMaxParkingSpots) return -1;
  int chance = OptionSettings.PERCENTZAP;
  const int r = GateOK(spot, 0);
  if (OptionSettings.ENABLE_DISCOVERY_LOGGING != 0) LogFormat("CheckToZap() for GI: %d sees: %d", spot, r);
  if (r == -3 && chance > 0) {
    char name[48];
    ParkingSpotName(spot, name, sizeof name, 0);
    if (chance < 100) {
      if (CurrentFlight.SpecialLoad & 8) {
        LogMessage("Ferry Flight; Zap Chance set to 100!");
        chance = 100;
      } else if (ManifestHasGroup()) {
        LogMessage("GROUP found; Zap Chance set to 100!");
        chance = 100;
      }
      // The raised chance is stored in the options, so it also holds for later calls.
      OptionSettings.PERCENTZAP = chance;
    }
    const int draw = RandomBelow(100);
    // The draw has to exceed the chance to stop the zap: with a chance of 30, a draw of 30 still
    // zaps and 31 does not.
    if (chance < draw) {
      LogFormat("Did not zap AI aircraft at %s because random=%d > percent=%d", name, draw, chance);
      ZapCountdown = 32400;
      return r;
    }
    if (ZapAiAtGate(spot)) {
      LogFormat("Zapped AI Traffic at assigned gate %s", name);
      OptionSettings.PERCENTZAP = 100;
      ZapCountdown = 3240;
      return 1;
    }
    LogFormat("Zap failed with AI Traffic at assigned gate %s", name);
    ZapCountdown = 32400;
    return r;
  }
  if (chance > 0) {
    LogFormat("GateOK(%d) returned %d for CTZ().", spot, r);
    ZapCountdown = 5400;
  } else {
    LogMessage("ZapTraffic not enabled. Good luck in parking!");
    ZapCountdown = 32400;
  }
  return r;
}

}  // namespace vt
