// Destination parking of the Flight Dispatch page: the spot proposed for a leg's destination,
// preferring spots that carry the airline's code or the codeshare code (PAG), the texts of the
// Destination Parking box (FormatParkingName) and the look-up of a chosen text (FindParkingByName).
// The spots are those CheckAirlineGates loaded into ParkingSpotTable.
#pragma once

namespace vt {

constexpr int kParkingTextSize = 64;

// The index of the chosen spot in the spot table, or -1 (no gates assigned, a helicopter, no spot).
int PAG();
// The spot's text in the parking box: type name, number, radius, kind suffix and marks.
void FormatParkingName(int spot, char* text, int size);
// The first spot whose text equals text, -1 when none.
int FindParkingByName(const char* text);

}  // namespace vt
