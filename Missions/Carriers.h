// Aircraft carriers as mission airports: the carrier list of Contracts\carriers.cfg, the check
// that makes the carrier under the aircraft the current airport, its entry in the airport table,
// and the ship that entry follows while a mission runs.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxCarriers = 64;

struct CarrierRec {
  char Code[8];     // upper-cased, 7 characters
  double Latitude;  // degrees
  double Longitude;
  double Radius;    // metres
};
extern CarrierRec CarrierList[kMaxCarriers];
extern int CarrierCount;
// The carrier the last CarrierCheck found under the aircraft, -1 none.
extern int CarrierFound;

// The ship the carrier's airport follows.
struct FollowedShipRec {
  uint32_t ObjectId = 0;  // 0: none followed
  double Speed = 0.0;     // knots
  double Heading = 0.0;   // degrees true
  char Airport[8] = "";   // the airport code noted with the ship
  int32_t Calls = 0;      // calls of FollowCarrier so far
};
extern FollowedShipRec FollowedShip;

// Reads carriers.cfg. 1; 255 when the list reached 64 (the rest is not read); -1 cannot be opened.
int LoadCarriers();
// 1 when the aircraft is on the ground on a deck-like surface (surface type 2, 20 or 23), else 0.
// The nearest listed carrier within its radius becomes the current airport unless its code is an
// airport of the database (then the conflict is written to the mission log).
int CarrierCheck();
// Appends the carrier to the airport table as "Carrier", "At Sea". Its index, or -1 when the table
// is full.
int AddCarrierAirport(const char* code, double latitude, double longitude);
// Moves the carrier's airport with the ship the simulator lists (called every 18 updates while a
// mission runs on a carrier).
void FollowCarrier();

// Empties the list and the followed ship, for tests.
void ResetCarrierState();

}  // namespace vt
