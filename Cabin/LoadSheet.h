// The load sheet: a leg's manifest laid over the stations of the working load map (passengers per
// passenger station, pounds per cargo station, the fixed stations carrying the crew and fixed
// items). BLS builds it into the stations' SheetWeight, ALS adjusts it by a small difference, CLW
// computes the map's capacities and CMW sums the manifest.
#pragma once
#include <cstdint>

#include "Cabin/LoadMaps.h"

namespace vt {

// CLW's capacities over the usable stations (class letter set, units above 0, a simulator index).
struct LoadSheetCapacityRec {
  int32_t FixedWeight = 0;
  int32_t FixedUnits = 0;
  int32_t CargoWeight = 0;
  int32_t CargoStations = 0;
  int32_t CargoUnits = 0;
  int32_t PassengerWeight = 0;
  int32_t PassengerStations = 0;
  int32_t Seats = 0;
  int32_t Unusable = 0;  // stations with a class letter that are not usable
};
extern LoadSheetCapacityRec LoadSheetCapacity;

// CMW's sums of a leg's manifest.
struct ManifestSumsRec {
  int32_t Passengers = 0;       // units of PAX, VIP and GROUP lines
  int32_t OtherUnits = 0;
  int32_t PassengerWeight = 0;
  int32_t CargoWeight = 0;
  int32_t FixedWeight = 0;
  int32_t Total = 0;            // MTP
};
extern ManifestSumsRec ManifestSums;

// The weight the last load sheet could not place (pounds), for the documents.
extern int OverLoadWeight;
// The last total CLW computed (fixed + passenger + cargo capacity).
extern int LoadSheetMapTotal;

// The CLW sum over a set of 320 stations (the map copy or the working copy).
int MapStationsTotal(const LoadStation* stations);

// 1 built; 0 a leg outside 0..5; -6 no usable stations, no detailed loading or NODETAILLOAD;
// -5 no load map; -1 passengers could not be seated; -2 cargo beyond the cargo stations; -4 the
// manifest weighs more than the fixed weight plus the station loads.
int BLS(int leg);
// 0 adjusted (or a load plan in place); 253 the shares do not add up; 254 the two largest cargo
// loads cannot take the difference; 255 leg outside 0..5.
int ALS(int leg, int difference);
// Fixed + passenger + cargo capacity (pounds); 0 with a load plan in place; -1 no stations.
int CLW();
// The leg's manifest total MTP (the drawn payload when the leg has no lines).
int CMW(int leg);

// Returns the capacities, sums and the unplaced weight to 0, for tests.
void ResetLoadSheetState();

}  // namespace vt
