// Storage of the aircraft configuration record and its tables (AircraftRecord.h), and the two
// small readers of the record the link uses.
#include "Foundation/AircraftRecord.h"

namespace vt {

AircraftConfigRec AircraftConfig;
AircraftStationsRec AircraftStations;
SpeedCallTableRec SpeedCalls;
ChecklistTableRec Checklists;
int FoundHow = 0;
TypeAliasListRec TypeAliasList;
int FlightType = 0;
int IdentifiedAsPassenger = 0;

namespace {

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameText(const char* a, const char* b) {
  if (!a || !b) return false;
  while (*a && *b) {
    if (Upper(*a) != Upper(*b)) return false;
    ++a;
    ++b;
  }
  return *a == 0 && *b == 0;
}

}  // namespace

const char* ConfiguredAircraftType() { return AircraftConfig.TYPE; }

int EngineTypeCode(const char* name) {
  if (SameText(name, "Piston")) return 0;
  if (SameText(name, "Jet")) return 1;
  if (SameText(name, "HeliTurbine")) return 3;
  if (SameText(name, "Turboprop")) return 5;
  return -1;
}

}  // namespace vt
