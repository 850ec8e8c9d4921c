// The cabin service of a passenger flight as the cabin crew runs it (Monitor/CabinCrew.cpp): the
// pilot's request, the service's status, type and progress, and the values the flight event blocks
// and the record print. The device's page 35, the manifest and the unattended-flight pause read it.
#pragma once
#include <cstdint>

namespace vt {

// The pilot's request (CommsState.ServiceRequest): start or resume, suspend, stop; 4 ends the
// service for the rest of the flight (the first officer's prohibition).
constexpr int kServiceStart = 1, kServiceSuspend = 2, kServiceStop = 3, kServiceEnd = 4;
// The service's status.
constexpr int kServiceNone = 0, kServiceRunning = 1, kServiceSuspended = 2;
// The service's type.
constexpr int kServiceDrinks = 1, kServiceMeal = 2;

struct CabinServiceStateRec {
  int32_t Started = 0;       // 1 once a cabin service began on this flight
  int32_t Served = 0;        // passengers served by the service under way (or the last one)
  int32_t Aboard = 0;        // passengers to serve
  int32_t Level = 0;         // the service's type: 0 none, 1 drinks or snacks, 2 meal
  char Reason[64] = "";      // why the service is suspended ("TURB", "BANK", ...)
  int32_t Status = 0;        // kServiceNone, kServiceRunning, kServiceSuspended
  int32_t Number = 0;        // the services begun on this flight (1 the first)
  int32_t Limit = 0;         // passes the passenger being served takes
  int32_t Counter = 0;       // passes spent on that passenger
  int32_t NotServed = 0;     // passengers a stopped service left unserved
  int32_t Attendants = 1;    // the attendants sharing the work (at least 1)
  int32_t PossiblePasses = 0;   // passes since the service became possible
  int32_t AutostartPasses = 0;  // the passes after which it starts by itself
  int32_t TooLateLogged = 0;
  int32_t TurbulenceMarked = 0; // a suspension for turbulence was marked
  int32_t Ended = 0;         // stopped or ended: no automatic start any more
  int32_t Completed = 0;     // services completed on this flight
};
static_assert(sizeof(CabinServiceStateRec) == 16 * 4 + 64, "saved with the flight state");
extern CabinServiceStateRec CabinServiceState;

// The service fields of the flight event blocks and the record: SC the flight's service type (0
// none, -1 no cabin service possible), SCO the services ordered, ST the status, LST the limit.
struct CabinServiceValuesRec {
  int32_t SC = 0;
  int32_t SCO = 0;
  int32_t ST = 1;
  int32_t LST = 1;
  char Link[64] = "";
  int32_t Passengers = 0;
  int32_t CabinSecure = 0;     // the cabin-secure report is in
};
extern CabinServiceValuesRec CabinServiceValues;

void ResetCabinServiceState();

}  // namespace vt
