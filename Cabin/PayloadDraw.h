// The payload draw of a flight: how many passengers fly, what their bags weigh, how much payload
// the aircraft carries in all and which special-handling flags the shipment has, drawn within the
// limits of the aircraft, its load map, the airline, the economics files and the destination.
// Every draw goes through the shared generator (vplat::Rand), so a seeded run repeats.
#pragma once
#include <cstdint>

namespace vt {

// The draw's results (the payload and passengers are also put into CurrentFlight).
struct PayloadResultRec {
  int32_t Passengers = 0;
  int32_t BaggageWeight = 0;   // pounds, the passengers' bags
  int32_t Payload = 0;         // pounds: crew in fixed stations, passengers, baggage, cargo
  int32_t Capacity = 0;        // the payload limit in force at the end of the capacity steps
  int32_t LoadFactorUsed = 0;
  int32_t BagAllowance = 30;   // pounds a passenger (SetBagAllowance)
  int32_t CrewWeight = 0;      // SCW: crew and fixed items in stations
  int32_t Cargo = 0;           // the cargo drawn
  int32_t LegFuel = 0;         // MFU: the fuel estimate used
  int32_t TypedPassengers = 0; // the passengers the pilot typed on the device (0 = none)
  int32_t JumpseatPaxLimit = 0;  // CapJumpseatPax's result
};
extern PayloadResultRec PayloadResult;

// Draws the payload of the current flight. 1, or -1 when the payload capacity is below 100 lb
// (then nothing is logged and the results are incomplete).
int MakePayload(int minimumPassengers);
// Sets and returns the baggage allowance for a seat count.
int SetBagAllowance(int seats);
// The most passengers the pilot may state when the payload is the simulator's. Kept in
// PayloadResult.JumpseatPaxLimit.
int CapJumpseatPax();
// Fuel in pounds for a leg, or -1 an airport unknown, -3 the aircraft lacks a speed or climb rate,
// -2 no cruise segment remains at 4000 ft.
int EstimateLegFuel(const char* fromIcao, const char* toIcao, int fuelCapacity);

// Sums over the working load map (each stops at the first station without a class letter; all but
// LoadMapCapacity give 0 with NODETAILLOAD 1).
int CargoStationWeight();
int StationCapacity(int stationClass);
int StationSeats(int stationClass);
int LoadMapCapacity();

// Returns the draw's results to their start values, for tests.
void ResetPayloadDrawState();
// Every table of the payload code (item types, load maps, stations and tanks, manifests, load
// sheet, payload draw and the estimates), for tests.
void ResetPayloadState();

}  // namespace vt
