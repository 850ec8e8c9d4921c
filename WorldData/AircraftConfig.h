// The aircraft file of the aircraft being flown (SimRoot + "Valtorine\Aircraft\<type>.cfg", or a
// file of its Overrides folder): its reader, the type aliases and the small codes of the
// configuration. The record it fills (AircraftConfig and its tables) is Foundation/AircraftRecord.h;
// aircraft identification (WorldData/AircraftIdentification.h) derives the working values.
#pragma once
#include <cstdint>

#include "Foundation/AircraftRecord.h"

namespace vt {

// ---- the aircraft file ------------------------------------------------------------------------
// Finds and reads the aircraft file for type (the type text is used for the file names),
// registration reg (or ""), explicit folder (ending in '\', or "") and simulator folder sof (or "").
// 1 read; 0 no file found (or an alias target is missing); -1 a registration was given and no
// registration-specific file exists.
int LoadAircraft(const char* type, const char* reg, const char* folder, const char* sof);
// The same call, for the device's command processor.
int ReloadAircraft(const char* type, const char* reg, const char* folder, const char* sof);
// Every field back to its value before a file; the station tables too unless loading is in progress.
void ResetAircraftConfig();

// ---- type aliases -----------------------------------------------------------------------------
// 0 the group is loaded (already, or from a file); 1 no alias file names the type; -1 the product's
// alias file is missing.
int LoadTypeAliases(const char* type);
// 99 the upper-cased names are equal; -1 no group loaded; the index of a in the group of b; or -2.
int MatchTypeAlias(const char* a, const char* b);
// 1 when the Aircraft folder holds a file for the type or one of its aliases; 0 otherwise.
int AircraftFilePresent(const char* type);

// ---- codes ------------------------------------------------------------------------------------
// EngineTypeCode: Foundation/AircraftRecord.h.
// The engine-type text from the simulator's engine type (other codes leave it); 3 also sets ROTOR.
void SetEngineTypeName(int simulatorType);
// "Amphibious" 1, "Floats" 2, any other non-empty text 0; an empty text leaves the code. Sets
// AircraftConfig.UndercarriageCode and returns it.
int UndercarriageCode(const char* text);
// Size class by weight: <5000 0, <30000 1, <90000 2, <180000 3, else 4.
int VolumeClassFromWeight(int pounds);
// The flight type from CONFIG, else the airline's role and the pilot's preference; sets FlightType.
int ChooseFlightType();
// 1 when the aircraft should have its gear down but it is up on the ground (see Aircraft.cpp).
int GearIsUp();

// Everything of the aircraft configuration, identification and writers back to its start, for tests.
void ResetAircraftState();

}  // namespace vt
