// The engines' precipitation intake (Monitor/EngineIntake.h).
#include "Monitor/EngineIntake.h"

#include <cstdio>

#include "Foundation/Options.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/WeatherHazards.h"

namespace vt {

// Tracks how long the engines have been taking in precipitation, as one up-and-down counter per
// engine slot. UpdateEngineIntake has to run once per update, since the counters measure time in
// updates. It then publishes the largest in EnginePrecipCount, which EnginePrecipUnits converts,
// and copies the limits from the options, so a changed option counts from the next update.
EngineIntakeRec EngineIntake;
int EnginePrecipCount = 0;
int EnginePrecipLimits[2] = {0, 0};

namespace {

int EngineVar(const char* format, int engine) {
  char name[64];
  std::snprintf(name, sizeof name, format, engine);
  return AvarInt(name);
}

// Precipitation that the engines take in: icing precipitation, or with ENABLE_PRECIP_FROM_CLOUDS
// cloud at or below 0 C.
bool IcingPrecipitation() {
  const int state = AvarInt("(A:AMBIENT PRECIP STATE,enum)");
  const bool precipitating = (state & (4 | 8)) != 0;
  if (precipitating && IcingConditions()) return true;
  return OptionSettings.ENABLE_PRECIP_FROM_CLOUDS && AvarInt("(A:AMBIENT IN CLOUD,bool)") != 0 &&
         FlightSensors.ambientTemperature <= 0;
}

}  // namespace

void UpdateEngineIntake() {
  EnginePrecipLimits[0] = OptionSettings.CPI_MINS[0];
  EnginePrecipLimits[1] = OptionSettings.CPI_MINS[1];
  int engines = GetEngineCount();
  if (engines < 1) engines = 1;
  if (engines > kEngineIntakeEngines) engines = kEngineIntakeEngines;
  const bool taking = !FlightSensors.onGround && IcingPrecipitation();
  int largest = 0;
  // Slots beyond the engine count are visited too: running is false there, so a count left from
  // before drains by one per update instead of standing.
  for (int e = 0; e < kEngineIntakeEngines; ++e) {
    int32_t& count = EngineIntake.count[e];
    const bool running = e < engines && EngineVar("(A:GENERAL ENG COMBUSTION:%d,bool)", e + 1) != 0;
    const bool antiIce = EngineVar("(A:ENG ANTI ICE:%d,bool)", e + 1) != 0;
    if (taking && running && !antiIce) {
      // The cap lies below the int32_t maximum, so the increment cannot overflow.
      if (count < 2000000000) ++count;
    } else if (count > 0) {
      --count;
    }
    if (count > largest) largest = count;
  }
  EnginePrecipCount = largest;
}

// Whole units, rounded down: 2159 updates give 0, 4320 give 2.
int EnginePrecipUnits() { return EnginePrecipCount / kEnginePrecipUnit; }

void ResetEngineIntakeState() {
  EngineIntake = EngineIntakeRec{};
  EnginePrecipCount = 0;
  EnginePrecipLimits[0] = EnginePrecipLimits[1] = 0;
}

}  // namespace vt
