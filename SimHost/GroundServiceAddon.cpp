// The stand-in ground-service add-on (GroundServiceAddon.h).
#include "SimHost/GroundServiceAddon.h"

#include <strings.h>

#include "SimHost/World.h"

namespace simhost {

namespace {

// Maps service words to the add-on's L: variables through one fixed table, and reads and writes
// their states in the world's variable store. Naming, setting and reading a state share the same
// lookup, so an unknown or null word ends in nullptr or 0. Whether the tug pushes is worked out
// anew at each call from the departure state and the parking brake; no state is held here.
struct Service {
  const char* word;
  const char* variable;
  int idle;  // the state of the add-on installed and idle
};
// Both spellings of refuelling lead to one variable, so a state set through either is read through
// the other.
constexpr Service kServices[] = {
    {"departure", "FSDT_GSX_DEPARTURE_STATE", kAddonAvailable},
    {"deicing", "FSDT_GSX_DEICING_STATE", kAddonAvailable},
    {"refueling", "FSDT_GSX_REFUELING_STATE", kAddonAvailable},
    {"refuelling", "FSDT_GSX_REFUELING_STATE", kAddonAvailable},
    {"catering", "FSDT_GSX_CATERING_STATE", kAddonAvailable},
    {"boarding", "FSDT_GSX_BOARDING_STATE", kAddonAvailable},
    {"deboarding", "FSDT_GSX_DEBOARDING_STATE", kAddonAvailable},
    {"hose", "FSDT_GSX_FUELHOSE_CONNECTED", 0},
    {"fluid", "FSDT_GSX_DEICING_TYPE", 0},
};

const Service* Find(const char* word) {
  if (!word) return nullptr;
  for (const Service& s : kServices)
    if (strcasecmp(word, s.word) == 0) return &s;
  return nullptr;
}

}  // namespace

const char* AddonVariable(const char* service) {
  const Service* s = Find(service);
  return s ? s->variable : nullptr;
}

int SetAddonState(const char* service, int value) {
  const Service* s = Find(service);
  if (!s) return 0;
  return SetVar('L', s->variable, "enum", value) == 1 ? 1 : 0;
}

int AddonState(const char* service) {
  const Service* s = Find(service);
  return s ? static_cast<int>(Var('L', s->variable, "enum", 0)) : 0;
}

void InstallGroundServiceAddon() {
  for (const Service& s : kServices) SetVar('L', s.variable, "enum", s.idle);
}

int AddonPushing() {
  return AddonState("departure") == kAddonInProgress && Var('A', "BRAKE PARKING POSITION", "bool", 0) == 0 ? 1 : 0;
}

}  // namespace simhost
