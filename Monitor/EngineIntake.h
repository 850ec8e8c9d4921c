// Precipitation taken in by the engines: a count per engine that rises on every airborne update in
// icing precipitation with that engine's anti-ice off and falls otherwise. The page header's
// "ENGINE PRECIP" alert and the engine report read the largest count in units of 2160 updates
// against the limits CPI_MINS[0] and CPI_MINS[1].
#pragma once
#include <cstdint>

namespace vt {

constexpr int kEngineIntakeEngines = 4;
constexpr int kEnginePrecipUnit = 2160;  // updates per unit of the count the alerts compare

struct EngineIntakeRec {
  int32_t count[kEngineIntakeEngines] = {};
};
static_assert(sizeof(EngineIntakeRec) == 16, "saved with the flight state");
extern EngineIntakeRec EngineIntake;

// EnginePrecipCount and EnginePrecipLimits are declared with the page header's values
// (Monitor/PendingHeaderValues.h) and set here.

// One update: the counts, EnginePrecipCount (the largest) and EnginePrecipLimits.
void UpdateEngineIntake();
// The largest count in units (count / 2160).
int EnginePrecipUnits();

void ResetEngineIntakeState();

}  // namespace vt
