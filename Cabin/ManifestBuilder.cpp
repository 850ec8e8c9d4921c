// The manifest builder: a leg's drawn payload turned into lines of passengers, VIPs, groups,
// baggage, fixed weights and cargo items that add up to the payload, with the short shipment
// manifest as the fallback when the detailed passes cannot complete.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Builds a leg in stages that share ManifestState.Mtp, the running weight of the lines, and aim it
// at CurrentFlight.Payload. BuildLeg first places fixed weights and passengers, then
// special-handling items, then walks the item table with random draws until the payload is
// reached. AddManifestItem makes each addition and keeps Mtp in step. Afterwards the weight is
// trimmed or spread to fit, or the payload is moved to the weight. Whenever a stage cannot finish,
// MakeSM completes the leg with a few standard cargo lines. BMa wraps this with the choice of item
// table.
constexpr int kMaxTries = 32767;
constexpr int kFlightPassenger = 2;

// Where and when the leg is built (step 7 of the builder), read by the row tests.
struct BuildPlaceRec {
  double lat = 0;
  double lon = 0;
  // Zone and season are bit masks matched against an item row. Zone 1 lies within 23.43 degrees of
  // the equator, 4 begins at 66.5 degrees and 2 is the band between.
  int zone = 2;
  int season = 15;
};
BuildPlaceRec Place;

int R(int n) { return RandomBelow(n); }
int LegIndex(int leg) { return leg >= 0 && leg < kManifestLegs ? leg : 0; }
int Payload() { return CurrentFlight.Payload; }
int Passengers() { return CurrentFlight.Passengers; }
bool PassengerFlight() { return FlightType == kFlightPassenger; }
// An unset or negative volume class counts as 0, so the range tests and draws get no negative
// size.
int SizeClass() { return AircraftConfig.VOLUMECLASS > 0 ? AircraftConfig.VOLUMECLASS : 0; }
bool BaggageOnly() { return AircraftConfig.BAGGAGE_ONLY == 1 || LoadMap.BAGGAGE_ONLY == 1; }
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The payload is held in two records, and both must change together or later readers would
// disagree on it.
void SetPayload(int payload) {
  CurrentFlight.Payload = payload;
  PayloadResult.Payload = payload;
}

// The sign of a class limit is a cargo-only mark, so only its size is compared: limits -2 and 4
// admit classes 2 to 4, and CargoOnly then keeps the row off passenger flights.
bool InClassRange(const ItemType& row) {
  const int size = SizeClass();
  return size >= Magnitude(row.ClassMin) && size <= Magnitude(row.ClassMax);
}

bool CargoOnly(const ItemType& row) { return row.CargoOnly || row.ClassMin < 0 || row.ClassMax < 0; }

// A mask of 0 means no restriction and is widened to all three zones or all four seasons.
bool ZoneAndSeason(const ItemType& row) {
  const int zones = row.Zones ? row.Zones : 7;
  const int seasons = row.Seasons ? row.Seasons : 15;
  return (zones & Place.zone) != 0 && (seasons & Place.season) != 0;
}

// With origin airports: the aircraft within the radius of a listed airport and, for a radius
// below 1000 nm, the destination at least that far from the aircraft.
bool OriginOk(const ItemType& row) {
  if (row.Origins[0] == 0) return true;
  // strtok writes into the text it splits, so it works on a copy and the row stays whole for the
  // next test. It also keeps its position between calls, so nothing called in this loop may start
  // another strtok.
  char list[kItemOriginsSize];
  scpy(list, sizeof list, row.Origins);
  bool near = false;
  for (char* name = std::strtok(list, " ;/|"); name && !near; name = std::strtok(nullptr, " ;/|")) {
    const int index = FindAirport(name);
    if (index < 0) continue;
    const int d = DistanceAndBearing(Place.lat, Place.lon, AirportTable.Lat[index], AirportTable.Lon[index], 0);
    near = d <= row.OriginRadius;
  }
  if (!near) return false;
  if (row.OriginRadius < 1000) {
    const int dest = FindAirport(CurrentFlight.Dest);
    if (dest < 0) return false;
    const int d = DistanceAndBearing(Place.lat, Place.lon, AirportTable.Lat[dest], AirportTable.Lon[dest], 0);
    if (d < row.OriginRadius) return false;
  }
  return true;
}

// The season bit of a day of the year at a latitude (7 in the tropics).
int SeasonBit(int year, int day, double lat) {
  if (std::fabs(lat) < 23.43) return 7;
  // The day limits are those of a leap year. In other years each date after February falls one day
  // earlier: 20 March is day 80 in a leap year and 79 otherwise.
  const int shift = (year % 4 != 0) ? 1 : 0;
  int bit;
  if (day >= 80 - shift && day <= 172 - shift) bit = 1;
  else if (day >= 173 - shift && day <= 265 - shift) bit = 2;
  else if (day >= 266 - shift && day <= 355 - shift) bit = 4;
  else bit = 8;
  // South of the equator the seasons swap in pairs, 1 with 4 and 2 with 8.
  if (lat < 0) bit = bit == 1 ? 4 : bit == 4 ? 1 : bit == 2 ? 8 : 2;
  return bit;
}

void ReadPlace() {
  double lat = 0;
  double lon = 0;
  GetAvar("(A:PLANE LATITUDE,degrees)", &lat, nullptr, nullptr, 0);
  GetAvar("(A:PLANE LONGITUDE,degrees)", &lon, nullptr, nullptr, 0);
  Place.lat = lat;
  Place.lon = lon;
  const double a = std::fabs(lat);
  Place.zone = a < 23.43 ? 1 : a >= 66.5 ? 4 : 2;
  int year = 0, day = 0, hour = 0, minute = 0;
  GetZuluTime(&year, &day, &hour, &minute);
  Place.season = SeasonBit(year, day, lat);
}

// A null text matches anything, so a search can go by category alone or by description alone. The
// first match wins.
int FindLine(const ManifestLeg& l, const char* category, const char* description) {
  for (int i = 0; i < l.LineCount; ++i)
    if ((!category || Is(l.Line[i].Category, category)) && (!description || Is(l.Line[i].Description, description)))
      return i;
  return -1;
}

bool HasPassengerLine(const ManifestLeg& l) {
  for (int i = 0; i < l.LineCount; ++i)
    if (l.Line[i].Kind == kLinePassengers) return true;
  return false;
}

// Drops the lines after the last line whose category or description is one of the two texts.
void CutAfterLast(ManifestLeg& l, const char* categoryA, const char* categoryB, const char* description) {
  int last = -1;
  for (int i = 0; i < l.LineCount; ++i) {
    const ManifestLine& line = l.Line[i];
    if (Is(line.Category, categoryA) || (categoryB && Is(line.Category, categoryB)) ||
        (description && Is(line.Description, description)))
      last = i;
  }
  if (last < 0) return;
  for (int i = last + 1; i < l.LineCount; ++i) l.Line[i] = ManifestLine{};
  l.LineCount = last + 1;
}

// Stops at the payload or at the first unit that is not added, and returns how many went in, which
// may be fewer than asked.
int AddUnits(int itemType, int units, int leg) {
  int added = 0;
  for (int i = 0; i < units && ManifestState.Mtp < Payload(); ++i) {
    if (AddManifestItem(itemType, leg) != 1) break;
    ++added;
  }
  return added;
}

// Which counter a special row's units count for: the first of its live, priority and fragile
// flags whose counter is still low.
int* SpecialCounter(const ItemType& row, int counters[3], int limit) {
  static const int kBits[3] = {kItemLive, kItemPriority, kItemFragile};
  for (int k = 0; k < 3; ++k)
    if ((row.Special & kBits[k]) && counters[k] <= limit) return &counters[k];
  return nullptr;
}

// Step 8: special-handling items until each kind the flight has is aboard. 0 when the tries ran out.
int SpecialPass(int leg) {
  const int special = CurrentFlight.SpecialLoad;
  // A kind the flight does not carry starts at 999. It is then never 0, so it cannot hold the loop
  // open.
  int counters[3] = {(special & kItemLive) ? 0 : 999, (special & kItemPriority) ? 0 : 999,
                     (special & kItemFragile) ? 0 : 999};
  const int size = SizeClass();
  int tries = 0;
  auto open = [&] { return (counters[0] == 0 || counters[1] == 0 || counters[2] == 0) && ManifestState.Mtp < Payload(); };
  if (ItemTypeTable.Count == 0) return 1;
  while (open()) {
    for (int t = 0; t < ItemTypeTable.Count && open(); ++t) {
      // Each row visited is a try, not each round of the table. This bound ends the search when no
      // row can supply a wanted kind.
      if (++tries > kMaxTries) return 0;
      const ItemType& row = ItemTypeTable.Row[t];
      if (row.Special == 0 || !InClassRange(row)) continue;
      if (CargoOnly(row) && PassengerFlight()) continue;
      if (row.Frequency == 0 || row.Frequency < AirlineConfig.ITEMFLOOR) continue;
      if (row.WeightMin > Payload()) continue;
      if ((row.Special & kItemNeedsPassengers) && Passengers() == 0) continue;
      if (row.Specialization != AirlineConfig.SPECIALIZATION) continue;
      // Each try eases the draw by 10, so from try 100 on a draw below 1000 no longer rejects a
      // row. The other tests still apply.
      if (R(1000) - 10 * tries > row.Frequency) continue;
      if (!ZoneAndSeason(row) || !OriginOk(row)) continue;
      const int added = AddUnits(t, R(size + 1) + 1, leg);
      int* counter = SpecialCounter(row, counters, R(size + 1) + 5);
      if (counter) *counter += added;
    }
  }
  return 1;
}

}  // namespace

// Adds to the line with the row's category and description, or opens one. The order matters: unit
// weight, then limits, then every refusal, and only after that are lines and Mtp changed, so a
// result of 0 leaves the manifest as it was.
int AddManifestItem(int itemType, int leg) {
  if (itemType < 0 || itemType >= ItemTypeTable.Count) return 0;
  leg = LegIndex(leg);
  ManifestLeg& l = ManifestTable.Leg[leg];
  const ItemType& row = ItemTypeTable.Row[itemType];
  const bool baggage = Is(row.Description, "Baggage");
  const bool vip = Is(row.Category, "VIP");
  const bool paxRow = Is(row.Category, "PAX");
  const bool group = Is(row.Category, "GROUP");

  int index = FindLine(l, row.Category, row.Description);
  const bool opened = index < 0;
  if (opened && l.LineCount >= kManifestLines) return 0;
  const int count = opened ? 0 : l.Line[index].Count;

  // Unit weight.
  int unit;
  if (baggage) {
    // The baggage line takes the whole baggage weight as a single unit, so that weight must be
    // known before the row is offered. At 0 the unit is refused below.
    unit = PayloadResult.BaggageWeight;
  } else {
    unit = row.WeightMin;
    const int span = row.WeightMax - row.WeightMin;
    // A span of exactly 1 alternates instead of drawing: with 170 to 171 the units weigh 170, 171,
    // 170 and so on, by the count already on the line.
    if (span > 1) unit += R(span);
    else if (span == 1 && count % 2 == 1) unit += 1;
    // Rounds down to tens or hundreds: 457 becomes 450 and 1234 becomes 1200. Row 0, VIPs and the
    // category Unit keep their exact weight.
    if (itemType != 0 && !vip && !Is(row.Category, "Unit")) {
      if (unit >= 100 && unit <= 999) unit = unit / 10 * 10;
      else if (unit >= 1000) unit = unit / 100 * 100;
    }
  }
  // Most units a line may hold.
  const int most = vip ? 1 : paxRow ? Passengers() : Is(row.Description, "Casket") ? 1 + R(5) : 10 + R(30);

  if (group) {
    // A group becomes the name of the passengers line.
    const int paxLine = FindLine(l, "PAX", nullptr);
    // The rename keeps the line's count, weight and kind. From then on a search for PAX no longer
    // finds it, so code that needs the passengers has to look at Kind.
    if (paxLine < 0) return 0;
    scpy(l.Line[paxLine].Description, kManifestDescriptionSize, row.Description);
    scpy(l.Line[paxLine].Category, kManifestCategorySize, "GROUP");
    return 2;
  }

  // A unit that would carry the manifest past the payload shrinks to what is left.
  int given = 0;
  // The line just above the one that gets the unit, or -1 when there is none.
  int before = opened ? l.LineCount - 1 : index - 1;
  if (!vip && !baggage && ManifestState.Mtp + unit > Payload()) {
    unit = Payload() - ManifestState.Mtp;
    if (unit <= 0) return 0;
    // If less than half the minimum is left, the line before may give up weight. With payload
    // 10000, Mtp 9900 and a minimum of 300, 100 is left and 200 is missing. A line before of 600
    // gives 200, the unit becomes 300, and Mtp ends at 9900 - 200 + 300 = 10000.
    if (unit < row.WeightMin / 2 && before >= 0) {
      const int missing = row.WeightMin - unit;
      if (missing < l.Line[before].Weight / 2) {
        given = missing;
        unit = row.WeightMin;
      }
    }
  }
  if (unit <= 0) return 0;
  if (count >= most) return 0;

  if (vip) {
    const int paxLine = FindLine(l, "PAX", nullptr);
    // The VIP is one of the planned passengers, so one person and one body weight leave the
    // passengers line. Otherwise that traveller would be counted twice.
    if (paxLine >= 0 && l.Line[paxLine].Count > 0) {
      l.Line[paxLine].Count--;
      l.Line[paxLine].Weight -= WeightOfHumans;
      ManifestState.Mtp -= WeightOfHumans;
    }
  }
  if (given > 0) {
    l.Line[before].Weight -= given;
    ManifestState.Mtp -= given;
  }
  if (opened) {
    index = l.LineCount++;
    ManifestLine& line = l.Line[index];
    line = ManifestLine{};
    scpy(line.Category, kManifestCategorySize, row.Category);
    scpy(line.Description, kManifestDescriptionSize, row.Description);
    line.Special = row.Special;
    line.ItemType = itemType;
  }
  ManifestLine& line = l.Line[index];
  line.Count++;
  line.Weight += unit;
  ManifestState.Mtp += unit;
  // Other lines keep kLineOther from the cleared record, baggage included. That is why the
  // weight-moving code has to exclude baggage by description.
  if (Is(row.Description, "Fixed Weight")) line.Kind = kLineFixed;
  else if (paxRow || vip) line.Kind = kLinePassengers;
  if (baggage) ManifestState.BaggageAdded = 1;
  return 1;
}

// Adds weight to existing lines and never opens one. Each round offers every cargo line a share,
// until nothing is left or a whole round places nothing.
int SpreadCargoWeight(int weight, int payload, int step, int leg) {
  (void)step;
  leg = LegIndex(leg);
  ManifestLeg& l = ManifestTable.Leg[leg];
  int rest = weight;
  // The bags first, up to the passengers' allowance.
  const int bagLine = FindLine(l, nullptr, "Baggage");
  if (bagLine >= 0 && rest > 0) {
    const int target = Passengers() * PayloadResult.BagAllowance;
    if (l.Line[bagLine].Weight < target) {
      int add = target - l.Line[bagLine].Weight;
      if (add > rest) add = rest;
      l.Line[bagLine].Weight += add;
      ManifestState.Mtp += add;
      rest -= add;
    }
  }
  for (int round = 0; round < 1000 && rest > 0; ++round) {
    bool placed = false;
    for (int i = 0; i < l.LineCount && rest > 0; ++i) {
      ManifestLine& line = l.Line[i];
      if (line.Kind != kLineOther || i == bagLine) continue;
      int add;
      // With 1000 to place, a line of 3 units and 600 pounds takes one more average unit: 4 units,
      // 800 pounds. Once the rest is below a quarter of the line's weight, it is added without
      // raising the count.
      if (rest < line.Weight / 4) {
        add = rest;
      } else {
        const int average = line.Count > 0 ? line.Weight / line.Count : rest;
        add = average < rest ? average : rest;
        line.Count++;
      }
      if (add <= 0) continue;
      line.Weight += add;
      ManifestState.Mtp += add;
      rest -= add;
      placed = true;
    }
    if (!placed) break;
  }
  // What found no place comes off the payload, so plan and manifest still agree.
  if (rest > 0) SetPayload(payload - rest);
  if (ManifestState.Mtp > Payload()) ManifestState.Excess = ManifestState.Mtp - Payload();
  return rest;
}

int ReduceManifest(int unused1, int unused2, int weight, int kind, int leg) {
  (void)unused1;
  (void)unused2;
  leg = LegIndex(leg);
  ManifestLeg& l = ManifestTable.Leg[leg];
  int sum = 0;
  int lines = 0;
  int last = -1;
  for (int i = 0; i < l.LineCount; ++i) {
    const ManifestLine& line = l.Line[i];
    if (line.Kind != kind || Is(line.Description, "Baggage")) continue;
    sum += line.Weight;
    ++lines;
    if (line.Weight >= weight) last = i;
  }
  // Returns 1 here too, with nothing changed, when the lines together weigh less than the surplus.
  // Callers must look at Mtp to learn whether weight came off.
  if (lines == 0 || sum < weight) return 1;
  // The last line heavy enough takes the whole surplus, which leaves the other lines untouched. A
  // line of exactly that weight ends at 0.
  if (last >= 0) {
    l.Line[last].Weight -= weight;
    ManifestState.Mtp -= weight;
    LogFormat("Manifest line %d simply reduced to %d lbs for type '%d'.", last, static_cast<int>(l.Line[last].Weight),
              kind);
    return 1;
  }
  const int share = kind == kLineOther ? weight / lines : weight;
  int remaining = lines;
  for (int i = 0; i < l.LineCount; ++i) {
    ManifestLine& line = l.Line[i];
    if (line.Kind != kind || Is(line.Description, "Baggage")) continue;
    --remaining;
    // The line must weigh more than its share, so none reaches 0 here. Skipped lines and the
    // rounding of the division can leave some surplus: 100 over 3 lines takes 33 each, 99 in all.
    if (line.Weight > share) {
      line.Weight -= share;
      ManifestState.Mtp -= share;
      if (OptionSettings.DISABLE_LOG_LOADING < 3)
        LogFormat("Manifest line %d reduced to %d lbs. %d lines remaining for type '%d'.", i,
                  static_cast<int>(line.Weight), remaining, kind);
    } else {
      LogFormat("Could not reduce manifest line %d to %d lbs for type '%d'. %d lines remaining.", i,
                static_cast<int>(line.Weight) - share, kind, remaining);
    }
  }
  return 1;
}

void ManifestTotals(int leg) {
  leg = LegIndex(leg);
  ManifestLeg& l = ManifestTable.Leg[leg];
  ManifestState.Passengers = ManifestState.BaggageWeight = ManifestState.CargoWeight = 0;
  for (int i = 0; i < l.LineCount; ++i) {
    ManifestLine& line = l.Line[i];
    if (line.Kind == kLinePassengers)
      ManifestState.Passengers = SaturatedSum(ManifestState.Passengers, line.Count);
    else if (Is(line.Description, "Baggage"))
      ManifestState.BaggageWeight = SaturatedSum(ManifestState.BaggageWeight, line.Weight);
    else if (!Is(line.Description, "Fixed Weight"))
      ManifestState.CargoWeight = SaturatedSum(ManifestState.CargoWeight, line.Weight);
    if (line.Count <= 1) continue;
    // The suffix comes from the item table the leg was built with, so the totals must run before
    // BMa loads another table. Once a suffix is on, the category differs from the row's and a
    // second run does not add it again. A GROUP line differs from its PAX row and gets none.
    const int t = line.ItemType;
    if (t >= 0 && t < ItemTypeTable.Count && ItemTypeTable.Row[t].Suffix[0] &&
        Is(line.Category, ItemTypeTable.Row[t].Category))
      AppendBoundedEx(line.Category, ItemTypeTable.Row[t].Suffix, kManifestCategorySize, 1);
    const size_t n = std::strlen(line.Description);
    if (Is(line.Category, "PAX") && n > 0 && line.Description[n - 1] != 's')
      AppendBoundedEx(line.Description, "s", kManifestDescriptionSize, 1);
  }
}

int ManifestFlags(int leg) {
  leg = LegIndex(leg);
  const ManifestLeg& l = ManifestTable.Leg[leg];
  int flags = 0;
  for (int i = 0; i < l.LineCount; ++i) {
    flags |= l.Line[i].Special;
    if (Is(l.Line[i].Category, "VIP") || Is(l.Line[i].Category, "GROUP")) flags |= kItemLive;
  }
  return flags;
}

int MakeSM(int leg) {
  leg = LegIndex(leg);
  ManifestLeg& l = ManifestTable.Leg[leg];
  // Turns a kind that is missing from the table, or outside the aircraft's class range, into -1,
  // which is skipped when the lines are added.
  auto inRange = [](int t) { return t >= 0 && InClassRange(ItemTypeTable.Row[t]) ? t : -1; };
  const int passengerRow = FindItemDescription("Passenger");
  const int baggageRow = FindItemDescription("Baggage");
  const int commercial = inRange(FindItemDescription("Commercial Cargo"));
  const int mail = inRange(FindItemDescription("Mail"));
  const int documents = inRange(FindItemDescription("Documents"));
  int misc = inRange(FindItemDescription("Misc. Items"));
  if (misc < 0) misc = inRange(FindItemDescription("Misc. Cargo"));
  const int equipment = FindItemDescription("Group Equipment");
  int k = R(3) + 1;

  if (Passengers() > 0) {
    const bool grouped = FindLine(l, "GROUP", nullptr) >= 0;
    // Lines after the last VIP or GROUP line are dropped so that baggage and cargo can be made
    // afresh. The extra step on k also brings the fourth cargo order within reach.
    if (grouped) {
      CutAfterLast(l, "VIP", "GROUP", nullptr);
      k += 1;
    }
    // Tested by kind, because a GROUP line also holds the passengers and a second passengers line
    // would double them.
    if (!HasPassengerLine(l) && passengerRow >= 0)
      for (int i = 0; i < Passengers(); ++i)
        if (AddManifestItem(passengerRow, leg) != 1) break;
    if (FindLine(l, nullptr, "Baggage") < 0 && baggageRow >= 0) AddManifestItem(baggageRow, leg);
    // A group always travels with its equipment.
    if (grouped && equipment >= 0) AddManifestItem(equipment, leg);
    if (BaggageOnly() && Passengers() > AircraftConfig.JUMPSEATS) {
      CutAfterLast(l, "VIP", nullptr, "Baggage");
      // The cut leaves Mtp as it was, so the weight is taken anew from the lines that remain.
      ManifestState.Mtp = CMW(leg);
      ManifestState.Built = 1;
      return 1;
    }
  }
  int order[4];
  switch (k) {
    case 1: order[0] = commercial, order[1] = mail, order[2] = misc, order[3] = documents; break;
    case 2: order[0] = mail, order[1] = documents, order[2] = commercial, order[3] = misc; break;
    case 3: order[0] = misc, order[1] = mail, order[2] = documents, order[3] = commercial; break;
    default: order[0] = documents, order[1] = commercial, order[2] = mail, order[3] = misc; break;
  }
  // The size class sets how many entries of the order are tried, from 1 to 4, the length of the
  // array. Class 2 with the first order tries commercial cargo and mail; an unusable entry is not
  // replaced by the next.
  int kinds = SizeClass();
  if (kinds < 1) kinds = 1;
  if (kinds > 4) kinds = 4;
  for (int j = 0; j < kinds; ++j)
    if (order[j] >= 0) AddManifestItem(order[j], leg);
  LogFormat("MakeSM() %d.", k);
  int mtp = CMW(leg);
  // Mtp is refreshed before the comparison, since lines may have been cut above. A shortfall is
  // then spread over the lines and a surplus taken off the cargo.
  ManifestState.Mtp = mtp;
  if (mtp < Payload())
    SpreadCargoWeight(Payload() - mtp, Payload(), 20, leg);
  else if (mtp > Payload())
    ReduceManifest(0, 0, mtp - Payload(), kLineOther, leg);
  ManifestTotals(leg);
  ManifestState.Built = 1;
  return 1;
}

namespace {

int BuildLeg(int leg) {
  ManifestLeg& l = ManifestTable.Leg[leg];
  std::memset(&l, 0, sizeof l);
  ManifestState.Mtp = 0;
  ManifestState.BaggageAdded = 0;
  ManifestState.Excess = 0;
  const AircraftConfigRec& a = AircraftConfig;
  // The map load is attempted inside this condition, and only when a type is set and no map is
  // loaded. The log line marks a failed attempt, after which the build goes on without fixed
  // stations.
  if (a.TYPE[0] && !WorkingMap.Loaded && LoadMapping(a.TYPE, "", a.REG, 0, 1) == 0)
    LogFormat("BMa() No load map for %s.", a.TYPE);
  if (WorkingMap.Loaded) LogFormat("BMa() CLW() completed: %d for %d.", CLW(), leg);

  // Fixed weights carried in the map's fixed stations.
  const int fixedWeight = LoadSheetCapacity.FixedWeight;
  const int fixedUnits = LoadSheetCapacity.FixedUnits;
  if (WorkingMap.Loaded && fixedWeight > 0 && fixedUnits > 0) {
    const int unit = fixedWeight / fixedUnits;
    int t = FindItemDescription("Fixed Weight");
    if (t < 0) t = AddItemType(unit, unit, "", "Unit", "Fixed Weight");
    if (t >= 0) {
      // Equal limits make every unit weigh exactly the same, overwriting what the row held. The
      // division drops the remainder: 1000 over 3 units gives 333 each.
      ItemTypeTable.Row[t].WeightMin = ItemTypeTable.Row[t].WeightMax = unit;
      for (int i = 0; i < fixedUnits; ++i) AddManifestItem(t, leg);
    }
    LogFormat("BMa() CLM() accounted for: %d.", ManifestState.Mtp);
  }

  // Groups that may be named.
  int groupsLeft = 0;
  if (Passengers() > 1 && R(101) <= OptionSettings.SPECIAL_PAX)
    groupsLeft = R((a.PAXSEATS > 0 ? a.PAXSEATS : 0) / 200) + 1;

  // Baggage weight when the draw gave none.
  if (PayloadResult.BaggageWeight == 0 && Passengers() > 0) {
    int bags = 0;
    const int row = FindItemDescription("Baggage");
    if (BaggageOnly()) {
      bags = Passengers() * PayloadResult.BagAllowance;
    } else if (row >= 0) {
      const ItemType& b = ItemTypeTable.Row[row];
      for (int i = 0; i < Passengers(); ++i) {
        if (b.WeightMin == b.WeightMax) bags += b.WeightMin;
        else if (b.WeightMax == 9999) bags += 10 + R(50);
        else bags += b.WeightMin + R(b.WeightMax);
      }
    }
    PayloadResult.BaggageWeight = bags;
  }
  LogFormat("BMa() Baggage accounted for: %d.", PayloadResult.BaggageWeight);

  // Passengers.
  const int paxRow = FindItemCategory("PAX");
  if (paxRow < 0) {
    LogMessage("BMa() encountered condition 5");
    return MakeSM(leg);
  }
  // Passengers go in before any cargo, so they have first claim on the payload. A refused unit
  // ends the loop.
  for (int i = 0; i < Passengers(); ++i)
    if (AddManifestItem(paxRow, leg) != 1) break;
  LogFormat("BMa() Pax 1: %d, MTP: %d.", Passengers(), ManifestState.Mtp);

  ReadPlace();
  LogFormat("BMa() z=%d", Place.zone);

  if (CurrentFlight.SpecialLoad != 0 && !SpecialPass(leg)) {
    LogMessage("BMa() encountered condition 1");
    return MakeSM(leg);
  }

  LogFormat("BMa() Pass 1 - MTP: %d", ManifestState.Mtp);
  if (l.LineCount >= kManifestLines) {
    LogMessage("BMa() encountered condition 2");
    return MakeSM(leg);
  }
  // Each try lowers the draw by 1.05 (1.25 on Prepar3D v4).
  const double factor = SimulatorKind.P3dVersion == 4 ? 1.25 : 1.05;
  const bool passengerFlight = PassengerFlight();
  const int size = SizeClass();
  int tries = 0;
  int vips = 0;
  bool groupAboard = false;
  // Set when the loop ends on a full manifest or at the table's end. Only then is a shortfall
  // spread over the lines below.
  bool endedByTable = false;
  int t = 0;
  while (true) {
    // While a group or VIP may still be placed, the walk goes on even at full payload. Ordinary
    // items are then refused by AddManifestItem, as no weight is left for them.
    if (groupsLeft == 0 && ManifestState.Mtp >= Payload()) break;
    if (l.LineCount >= kManifestLines) {
      endedByTable = true;
      break;
    }
    if (t >= ItemTypeTable.Count) {
      // With a group still open the table is walked just once, and the walk ends here even if the
      // payload is not reached. Without one it starts again at row 0.
      if (groupsLeft > 0 || ItemTypeTable.Count == 0) {
        endedByTable = true;
        break;
      }
      t = 0;
    }
    if (++tries > kMaxTries) {
      LogMessage("BMa() encountered condition 3");
      return MakeSM(leg);
    }
    const int index = t++;
    const ItemType& row = ItemTypeTable.Row[index];
    const bool baggage = Is(row.Description, "Baggage");
    const bool vip = Is(row.Category, "VIP");
    const bool group = Is(row.Category, "GROUP");
    // The draw comes first, so every visited row uses up a try. At 1.05 per try, a draw below 1000
    // rejects nothing from try 953 on, which lets rare items fill the last of the payload.
    if (R(1000) - tries * factor > row.Frequency) continue;
    if (index == paxRow || Is(row.Category, "PAX")) continue;
    if (row.Description[0] == 0 || (baggage && ManifestState.BaggageAdded)) continue;
    if (row.WeightMin > Payload() || row.Special != 0 || row.Frequency == 0) continue;
    if (AirlineConfig.SPECIALIZATION != 0 && row.Specialization != AirlineConfig.SPECIALIZATION) continue;
    if ((row.Special & kItemNeedsPassengers) && Passengers() == 0) continue;
    if (size < Magnitude(row.ClassMin) || size > Magnitude(row.ClassMax)) continue;
    if (CargoOnly(row) && passengerFlight) continue;
    if (baggage && !passengerFlight) continue;
    if (passengerFlight && !baggage && row.Frequency < AirlineConfig.ITEMFLOOR) continue;
    if (passengerFlight && Is(row.Category, "Pallet")) continue;
    if (!ZoneAndSeason(row) || !OriginOk(row)) continue;
    if (vip || group) {
      if (!passengerFlight || groupsLeft <= 0) continue;
      if (vip && (Passengers() <= vips || FindLine(l, "VIP", nullptr) >= 0)) continue;
      // The row's minimum weight stands for a group size: 3400 pounds at 170 per person asks for
      // 20 passengers. The fallback of 170 avoids a division by zero.
      if (group && (Passengers() < row.WeightMin / (WeightOfHumans > 0 ? WeightOfHumans : 170) ||
                    FindLine(l, "GROUP", nullptr) >= 0))
        continue;
    }
    const int result = AddManifestItem(index, leg);
    if (vip && result == 1) {
      ++vips;
      groupAboard = true;
    }
    if (group && result == 2) {
      // Ends the search for groups, so the loop may now stop as soon as the payload is reached.
      groupsLeft = 0;
      groupAboard = true;
    }
  }

  if (groupAboard) CurrentFlight.SpecialLoad |= kItemPriority;
  if (BaggageOnly() && Passengers() > a.JUMPSEATS) {
    LogMessage("Baggage-only condition found.");
    MakeSM(leg);
    // With passengers aboard, MakeSM leaves through its own baggage-only exit, before its call of
    // ManifestTotals, so the totals are made here. The group branch below needs no such call.
    ManifestTotals(leg);
    ManifestState.Built = 1;
    LogMessage("Manifest generated");
    return 1;
  }
  if (FindLine(l, "GROUP", nullptr) >= 0) {
    LogMessage("Group-handling condition found.");
    MakeSM(leg);
    ManifestState.Built = 1;
    LogMessage("Manifest created");
    return 1;
  }

  LogFormat("BMa() Loop 1 ended - MTP:%d", ManifestState.Mtp);
  if (ManifestState.Mtp > Payload()) {
    LogFormat("BMa() RMW() starting: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
    ReduceManifest(0, 0, ManifestState.Mtp - Payload(), kLineOther, leg);
    LogFormat("BMa() RMW() exited: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  }
  LogFormat("BMa() CMW()1 starting: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  ManifestState.Mtp = CMW(leg);
  LogFormat("BMa() CMW()1 exited: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  if (ManifestState.Mtp > Payload()) {
    // What is still too heavy raises the payload to the manifest's weight and is noted as excess.
    // With NOLOAD above 0 the payload stays as planned.
    if (a.NOLOAD <= 0) {
      ManifestState.Excess = ManifestState.Mtp - Payload();
      SetPayload(ManifestState.Mtp);
    }
  } else if (ManifestState.Mtp < Payload() && endedByTable) {
    SpreadCargoWeight(Payload() - ManifestState.Mtp, Payload(), 20, leg);
    LogFormat("BMa() IMSTMT exited: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  }
  LogFormat("BMa() CMW()2 starting: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  ManifestState.Mtp = CMW(leg);
  LogFormat("BMa() CMW()2 exited: MTP:%d, P:%d.", ManifestState.Mtp, Payload());
  ManifestTotals(leg);
  LogMessage("Manifest built");
  ManifestState.Built = 1;
  // Read after the totals have added suffixes. VIP and GROUP are still recognised, since a VIP
  // line holds one unit and a GROUP line gets no suffix.
  return ManifestFlags(leg);
}

}  // namespace

int BMa(int leg) {
  if (leg < 0 || leg >= kManifestLegs) {
    LogFormat("BMa(%d)", leg);
    leg = 0;
  }
  // Read once, so the choice of table before the build and the reload after it rest on the same
  // answer.
  const bool contract = ContractItems.Active != 0;
  if (contract) {
    UseContractItems();
  } else if (ItemTypeTable.Count == 0) {
    LogFormat("BMa() LI1() = %d", LoadItems());
  }
  const int result = BuildLeg(leg);
  // LoadItems runs as an argument of the log call, here and above. Removing the line as mere
  // logging would leave the contract's items in use for the next leg.
  if (contract) LogFormat("BMa() LI2() = %d", LoadItems());
  return result;
}

int BuildManifestLeg0() { return BMa(0); }

}  // namespace vt
