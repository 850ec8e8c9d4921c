// Aircraft identification's records and its steps of the world data: what the simulator says of the
// aircraft it flies, the defaults derived from it, the file's values over them and the profile's
// switches. The identification itself (SA, which also fetches the load map and writes an aircraft
// file and a load map when none fitted) is the cabin's: Cabin/AircraftIdentify.h.
#pragma once
#include <cstdint>

#include "WorldData/AircraftConfig.h"

namespace vt {

constexpr int kSimFolderSize = 128;
constexpr int kSimModelSize = 17;  // the model is cut to 16 characters

// What the simulator said of the aircraft at the last identification.
struct SimAircraftRec {
  char Registration[kAircraftTypeSize] = "";  // "(A:ATC ID, string)", safe for file names
  char AtcType[kAircraftTypeSize] = "";       // "(A:ATC TYPE, string)"
  char Model[kSimModelSize] = "";             // "(A:ATC MODEL, string)", blanks as '_'
  char Title[kAircraftNameSize] = "";         // "(A:TITLE, string)"
  char Sof[kSimFolderSize] = "";              // the folder that holds the .AIR file
  int32_t Retractable = 0;                    // "(A:IS GEAR RETRACTABLE,bool)"
  int32_t WaterCode = 0;                      // 1 on floats
  char Undercarriage[kAircraftTypeSize] = "Wheels";
  int32_t EngineType = -1;
  int32_t Engines = 0;
  int32_t MaxGrossWeight = 0;
  int32_t EmptyWeight = 0;
  int32_t DesignCruiseSpeed = 0;  // knots
  int32_t MinRunwayTakeoff = 0;   // feet
  int32_t MinRunwayLanding = 0;
  double FuelWeightPerGallon = 6.0;
  int32_t FuelCapacity = 0;       // pounds
  int32_t CruiseBurn = 1;         // pounds per minute
};
extern SimAircraftRec SimAircraft;

// The result of the last LoadAircraft call of the identification (1 read, 0 none, -1 no
// registration-specific file), and whether it was a registration-specific file.
extern int IdentificationResult;
extern int RegistrationFileUsed;
// 1 once a load map was fetched by the identification in this run.
extern int MapLoadedThisRun;

// SA, the identification itself: Cabin/AircraftIdentify.h. Its steps here:
// Reads what the simulator says of the aircraft into SimAircraft. false when it gives neither type
// nor model.
bool ReadSimulatorAircraft();
// The defaults derived from the simulator's figures (the record's "not given" values elsewhere).
AircraftConfigRec DerivedDefaults();
// The aircraft file's values over the derived defaults (the identification's steps 8 to 10).
void MergeWithDefaults(const AircraftConfigRec& derived);
// The profile's switches over the aircraft's (NOLOAD, NOLOADFUEL, SIMLOAD, no first officer, no
// flight attendant).
void ApplyProfileSwitches();
// Marks the aircraft identified for this run (AircraftIdentified).
void MarkAircraftIdentified();
// 1 once an aircraft has been identified this run.
int AircraftIdentified();
// The flight type of the current flight.
int CurrentFlightType();
// ConfiguredAircraftType: Foundation/AircraftRecord.h.
// Average of the AvgTAS of the closed logbook records of this type, when at least 5 exist; else 0.
int LogbookCruiseSpeed(const char* type);

// Identification state back to its start, for tests (part of ResetAircraftState).
void ResetIdentificationState();

}  // namespace vt
