// The payload draw of a flight and the leg fuel estimate it uses.
#include "Cabin/PayloadDraw.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Cabin/CabinService.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Schedule.h"

namespace vt {

// MakePayload draws one flight's load in numbered steps: crew weight and bag allowance, the
// customs limit, the load factor, leg fuel and weight limits come first, then passengers, bags and
// cargo, and last a chain of corrections down to the take-off weight. The station sums read
// WorkingMap, and EstimateLegFuel reads AircraftConfig and the airport table, so those must be
// filled before a draw. Later steps read what earlier ones left in shared locals, so their order
// is part of the result. PayloadResult carries the typed passenger count in and the figures out,
// and CurrentFlight receives the payload and passengers as well.
PayloadResultRec PayloadResult;

namespace {

// FlightType is compared with this value alone; MakePayload treats every other type as a cargo
// flight.
constexpr int kFlightPassenger = 2;
// Serves as the start value of a search for the lowest fare and as a third capacity limit that
// stays out of the way in Min while the other limits are lower.
constexpr int kNotComputed = 999999;
constexpr int kTraceSize = 1024;

// A call uses up a number of the shared sequence, so adding, dropping or reordering calls changes
// everything drawn after them in a seeded run.
int R(int n) { return RandomBelow(n); }
int Positive(int v) { return v > 0 ? v : 0; }
int Min(int a, int b) { return a < b ? a : b; }

double ReadPounds(const char* text) {
  double value = 0;
  GetAvar(text, &value, nullptr, nullptr, 0);
  return value;
}

struct Trace {
  char text[kTraceSize] = "";
  // The format is argument 2 and its values start at 3 because the hidden object pointer counts as
  // argument 1.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
void Trace::Add(const char* format, ...) {
  char part[128];
  va_list args;
  va_start(args, format);
  // One addition is cut at 127 characters plus the terminator, so a long step shortens its own
  // entry instead of running past the buffer.
  std::vsnprintf(part, sizeof part, format, args);
  va_end(args);
  AppendBoundedEx(text, part, kTraceSize, 1);
}

bool IsFixed(const LoadStation& s) { return s.Class == kClassFixed; }
bool IsCargo(const LoadStation& s) { return s.Class == kClassCargo; }
// Class 0 marks the end of the used stations, and any letter other than the fixed and cargo ones
// counts as a passenger station.
bool IsPassenger(const LoadStation& s) { return s.Class != 0 && !IsFixed(s) && !IsCargo(s); }

// Sum over the working stations up to the first without a class letter; units (seats 1) or units
// x unit weight, over the stations of a class (0 not fixed, 1 cargo, 2 passenger, 3 fixed).
int StationSum(int stationClass, int seats) {
  int sum = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    if (s.Class == 0) break;
    bool take = stationClass == 1 ? IsCargo(s) : stationClass == 2 ? IsPassenger(s) : stationClass == 3 ? IsFixed(s)
                                                                                                           : !IsFixed(s);
    // Three units of 170 lb add 3 when seats are asked for and 510 when weight is.
    if (take) sum += seats ? s.Units : s.Units * s.UnitWeight;
  }
  return sum;
}

// LoadMapCapacity leaves fixed stations out of its sum, so MakePayload asks here whether the crew
// weight has to be added back.
bool FixedStationsHoldUnits() {
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    if (s.Class == 0) break;
    if (IsFixed(s) && s.Units > 0) return true;
  }
  return false;
}

// The best fares of the pair: an exact entry sets both prices and ends the search; otherwise the
// lowest of the matching entries whose distance band holds the distance.
void FindFares(const TicketEntry* table, int count, int distance, double* pax, double* cargo) {
  *pax = kNotComputed;
  *cargo = kNotComputed;
  const char* from = CurrentFlight.Dep;
  const char* to = CurrentFlight.Dest;
  for (int i = 0; i < count; ++i) {
    const TicketEntry& t = table[i];
    // An exact pair wins whatever its distance band says, and it overwrites lower prices already
    // taken from wildcard entries.
    if (std::strcmp(t.Origin, from) == 0 && std::strcmp(t.Destination, to) == 0) {
      *pax = t.Fare[0];
      *cargo = t.Fare[1];
      return;
    }
    bool fromOk = std::strcmp(t.Origin, from) == 0 || std::strcmp(t.Origin, "*") == 0;
    bool toOk = std::strcmp(t.Destination, to) == 0 || std::strcmp(t.Destination, "*") == 0;
    // Both ends of the band are inclusive, and "*" stands for any airport on its side of the pair.
    if (!fromOk || !toOk || distance < t.LowerNm || distance > t.UpperNm) continue;
    // The two prices are minimised separately, so the passenger and cargo fares may come from
    // different entries.
    if (t.Fare[0] < *pax) *pax = t.Fare[0];
    if (t.Fare[1] < *cargo) *cargo = t.Fare[1];
  }
}

// Ground minutes of an airport: the cached or filed times, else the runway default, entered into
// the ground-times cache.
void GroundMinutes(const char* icao, int index, int* outMinutes, int* inMinutes) {
  // An index below 0 means the airport is not in the table; runway 0 then selects the default
  // instead of reading outside the array.
  const int runway = index >= 0 ? AirportTable.Rwy[index] : 0;
  if (GetGroundTimes(icao, runway, outMinutes, inMinutes) != 1) {
    *outMinutes = DefaultGroundMinutes(runway);
    *inMinutes = *outMinutes;
    CacheGroundTimes(icao, 0, 0);
  }
}

}  // namespace

int SetBagAllowance(int seats) {
  // The reference writes straight into the shared result, where MakePayload picks the value up
  // after its call; 12 seats give 20 lb.
  int& bag = PayloadResult.BagAllowance;
  if (seats <= 4) bag = 10;
  else if (seats <= 19) bag = 20;
  else if (seats <= 89) bag = 30;
  else if (seats <= 149) bag = 40;
  else if (seats >= 500) bag = 15;
  return bag;
}

// The sum is over the fixed stations (selector 3), not the cargo ones. MakePayload uses it as the
// starting crew weight.
int CargoStationWeight() { return OptionSettings.NODETAILLOAD == 1 ? 0 : StationSum(3, 0); }

int StationCapacity(int stationClass) {
  if (OptionSettings.NODETAILLOAD == 1) return 0;
  // Any class other than 1 or 2 selects all stations that are not fixed, so StationCapacity(0) is
  // cargo and passengers together.
  return StationSum(stationClass == 1 ? 1 : stationClass == 2 ? 2 : 0, 0);
}

int StationSeats(int stationClass) {
  if (OptionSettings.NODETAILLOAD == 1) return 0;
  return StationSum(stationClass == 1 ? 1 : stationClass == 2 ? 2 : 0, 1);
}

int LoadMapCapacity() {
  int sum = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    LoadStation& s = WorkingMap.Station[i];
    if (s.Class == 0) break;
    // A station without units is passed over and keeps the Capacity it had, while the others get
    // theirs rewritten here as a side effect of the sum.
    if (s.Units <= 0) continue;
    s.Capacity = s.Units * s.UnitWeight;
    // Fixed stations and those with a priority of 0 or less still get a Capacity but do not add to
    // the total.
    if (!IsFixed(s) && s.Priority > 0) sum += s.Capacity;
  }
  if (LoadMap.MAX_PAYLOAD > 0 && sum > LoadMap.MAX_PAYLOAD) sum = LoadMap.MAX_PAYLOAD;
  return sum;
}

int CapJumpseatPax() {
  const int w = WeightOfHumans;
  int seats = FlightType == kFlightPassenger ? AircraftConfig.PAXSEATS : AircraftConfig.JUMPSEATS;
  if (seats < 0) seats = 0;
  GetPayloadStationCount();
  // The bag share is a fixed 30 lb here, not the drawn allowance: a station total of 2000 with
  // persons of 170 lb gives 2000 / 200 = 10 seats.
  const int byWeight = PayloadStationTable.Total / (w + 30);
  if (byWeight < seats) seats = byWeight;
  PayloadResult.JumpseatPaxLimit = seats;
  return seats;
}

int EstimateLegFuel(const char* fromIcao, const char* toIcao, int fuelCapacity) {
  const int origin = FindAirport(fromIcao);
  const int destination = FindAirport(toIcao);
  if (origin < 0 || destination < 0) return -1;
  const AircraftConfigRec& a = AircraftConfig;
  const int vr = a.CRUISESPEED;
  const int vc = a.CLIMBSPEED;
  const int vd = a.DESCENTSPEED;
  const int rate = a.CLIMBFPM;
  // All four values are used as divisors below, so a profile lacking one is turned away before any
  // arithmetic.
  if (vr < 1 || vc < 1 || vd < 1 || rate < 1) return -3;

  const int distance = DistanceAndBearing(AirportTable.Lat[origin], AirportTable.Lon[origin],
                                          AirportTable.Lat[destination], AirportTable.Lon[destination], GetMagvar());
  const int course = static_cast<int>(LastBearing);
  const int ceiling = a.CRUISEALT >= 1 ? a.CRUISEALT : 10000;
  // Altitude reached if a third of the distance is spent climbing: 100 nm at 250 kt and 2000 ft a
  // minute is about 8 minutes, or 16000 ft, before the ceiling is applied.
  int altitude = static_cast<int>(rate * ((distance / 3.0) / vc * 60.0));
  if (altitude > ceiling) altitude = ceiling;
  // A leg needs about 1 nm for each 100 ft. At 100 nm anything above 10000 ft counts as too high,
  // and ChooseCruiseAltitude decides instead.
  if (distance * 100 < altitude) altitude = ChooseCruiseAltitude(distance, course, origin, destination);

  int originOut = 0, originIn = 0, destOut = 0, destIn = 0;
  GroundMinutes(AirportTable.Icao[origin], origin, &originOut, &originIn);
  GroundMinutes(AirportTable.Icao[destination], destination, &destOut, &destIn);
  const int ground = originOut + destIn;

  const int e1 = AirportTable.Alt[origin] + MsdAllowance(origin);
  const int e2 = AirportTable.Alt[destination] + MsdAllowance(destination);
  int fuel = 0;
  while (true) {
    int climbMinutes = (altitude - e1) / rate;
    // An altitude barely above the airport, or below it, would give no climb time; the climb is
    // then counted from zero elevation.
    if (climbMinutes < 1) climbMinutes = altitude / rate;
    // The speed is cut to whole miles a minute first: 250 kt becomes 4, so 20 minutes cover 80 nm.
    const int climb = vc / 60 * climbMinutes;
    int descentMinutes = (altitude - e2) / rate;
    if (descentMinutes < 1) descentMinutes = altitude / rate;
    const int descent = vd / 60 * descentMinutes;
    int cruise = distance - climb - descent;
    if (cruise < 0) cruise = 0;
    // The factor of 100 keeps two decimals in whole-number division: 80 nm at 250 kt gives 32,
    // times 60 is 1920, divided by 100 is 19 minutes.
    int tClimb = climb * 100 / vc * 60 / 100;
    int tCruise = cruise * 100 / vr * 60 / 100;
    int tDescent = descent * 100 / vd * 60 / 100;
    if (tClimb < 1) tClimb = 1;
    if (tCruise < 1) tCruise = 1;
    if (tDescent < 1) tDescent = 1;
    fuel = EF(2, tClimb, tCruise, tDescent, ground, 0);
    if (cruise > 0) break;
    // With no cruise left the profile is retried 2000 ft lower. From 9000 ft the tries are 9000,
    // 7000, 5000 and 3000, and only the failed try at 3000 returns -2. The steady descent also
    // guarantees that the loop ends.
    if (altitude < 4001) return -2;
    altitude -= 2000;
  }
  if (fuel > fuelCapacity) fuel = fuelCapacity;
  return fuel;
}

// The minimum matters mainly on passenger flights; a cargo flight with a positive minimum and no
// typed count draws no passengers. A return of -1 does not undo earlier steps: the bag allowance,
// the special-handling flags, the station capacities and possibly AircraftConfig.MAXPAYLOAD have
// changed by then.
int MakePayload(int minimumPassengers) {
  const AircraftConfigRec& a = AircraftConfig;
  const AirlineConfigRec& airline = AirlineConfig;
  static Trace trace;
  // The buffer is static and outlives the call, so without this the text of the previous draw
  // would lead the new one.
  trace = Trace{};
  int min = minimumPassengers;
  const bool pax = FlightType == kFlightPassenger;
  const bool cargo = !pax;
  const bool routes = airline.RoutesLoaded == 1;
  const int w = WeightOfHumans;
  const int paxSeats = Positive(a.PAXSEATS);
  const int jumpSeats = Positive(a.JUMPSEATS);
  const int firstOfficers = Positive(a.COPILOT);
  const int flightDeck = Positive(a.EXTRA_COCKPIT_CREW);
  const int attendants = Positive(a.ATTENDANTS);
  const bool noLoad = a.NOLOAD > 0;
  const bool baggageOnly = a.BAGGAGE_ONLY == 1 || LoadMap.BAGGAGE_ONLY == 1;
  const int typed = PayloadResult.TypedPassengers;

  // 1. Variance and the cargo shift percentage.
  const int lfv = 2 * OptionSettings.PAYLOAD_VARIANCE + 1;
  // The percentage lies between 5.00 and 11.99 and is used only by the cargo shift in step 20, but
  // it is drawn here on every flight.
  const double mpc = 5 + R(6) + R(100) / 100.0;

  // 2. A high average load sets a minimum on passenger flights.
  if (pax) {
    // A load average of 95 on 100 seats gives (190 - 100) * 100 / 100 = 90 passengers as the
    // minimum.
    if (airline.LOADAVG > 89 && !routes) min = (2 * airline.LOADAVG - 100) * paxSeats / 100;
    // With at least 1 here, a passenger flight without a typed count reaches the open draw of step
    // 11 only if the customs or no-load step brings the minimum back to 0.
    if (min < 1) min = 1;
  }
  // 3. Item types.
  if (ItemTypeTable.Count == 0) LoadItems();
  // 4. Crew weight.
  int scw = CargoStationWeight();
  const int crew = firstOfficers + flightDeck + attendants;
  // Crew weight is at least one person more than the three configured counts: one first officer
  // and three attendants at 170 lb make 5 * 170 = 850.
  if (scw < (crew + 1) * w) {
    scw = (crew + 1) * w;
    if (paxSeats >= 1 && paxSeats <= 5 && !(firstOfficers == 0 && flightDeck == 0)) scw -= w;
  }
  // 5. Baggage allowance.
  const int mapSeats = StationSeats(2);
  SetBagAllowance(mapSeats > 0 ? mapSeats : paxSeats);
  const int bag = PayloadResult.BagAllowance;
  CLW();
  // 6. Special handling (the ferry mark is the ferry flight's).
  int special = CurrentFlight.SpecialLoad & ~8;
  // Specialization 0 redraws the flags, which may come out as none or several at once, and 1 fixes
  // flag 1 with a 4 in 11 chance of adding flag 2. Any other value keeps the flags the flight
  // already had.
  if (airline.SPECIALIZATION == 0) {
    special = (cargo && R(100) < airline.SPECIALPCT) ? R(7) : 0;
  } else if (airline.SPECIALIZATION == 1) {
    special = 1;
    if (R(11) > 6) special |= 2;
  }
  CurrentFlight.SpecialLoad = (CurrentFlight.SpecialLoad & 8) | special;
  // 7. Persons the destination's customs allow.
  const int origin = FindAirport(CurrentFlight.Dep);
  const int destination = FindAirport(CurrentFlight.Dest);
  const int customs = CC(origin, destination, 0, cargo ? 1 : 0, special & 4, 0, 1);
  // A negative customs result carries the limit as its size, and anything else counts as 9999.
  // With -20, one first officer and three attendants, 20 - 1 - 1 - 3 = 15 passengers may fly.
  const int ms = (customs < 0 ? -customs : 9999) - 1 - firstOfficers - flightDeck - attendants;
  if (ms > 0 && ms < min) min = ms / 2;
  // 8. Load factor.
  int lf = airline.LOADAVG;
  int distance = 0;
  if (routes) {
    ComputePilotTotals(LogCount - 1);
    lf = LoadFactor;
    if (origin >= 0 && destination >= 0)
      distance = DistanceAndBearing(AirportTable.Lat[origin], AirportTable.Lon[origin], AirportTable.Lat[destination],
                                    AirportTable.Lon[destination], 0);
    double ownPax, ownCargo, compPax, compCargo;
    FindFares(airline.RouteFares, airline.RouteCount, distance, &ownPax, &ownCargo);
    double ratio = 1;
    if (airline.CompetitionCount > 0) {
      FindFares(airline.CompetitionFares, airline.CompetitionCount, distance, &compPax, &compCargo);
      double own = pax ? ownPax : ownCargo;
      const double comp = pax ? compPax : compCargo;
      if (own == 0) own = comp;
      // Dearer own fares lower the load: 200 against a competitor's 150 gives a ratio of 0.75. An
      // own fare of 0 has just been replaced by the competitor's, which makes the ratio 1.
      ratio = (own > 0 && comp > 0) ? comp / own : 0;
    }
    lf = static_cast<int>(airline.CPAPU / 100 * lf * ratio + 0.5);
  } else if (airline.LOADAVG == -1) {
    ComputePilotTotals(LogCount - 1);
    lf = LoadFactor;
    // Factors up to 40 usually lose up to almost half of themselves (40 ends between 21 and 40);
    // higher ones lose up to 34 points in about half the draws.
    if (lf <= 40) {
      if (R(100) > 30) lf -= R(lf / 2);
    } else if (R(100) > 50) {
      lf -= R(35);
    }
  }
  // 9. Fuel for the leg from where the aircraft stands.
  const char* standing = CurrentAirport.Icao[0] ? CurrentAirport.Icao : CurrentFlight.Dep;
  int mfu = EstimateLegFuel(standing, CurrentFlight.Dest, a.FUELCAPACITY);
  // 10. Capacity.
  const int simGross = static_cast<int>(ReadPounds("(A:MAX GROSS WEIGHT, pounds)"));
  const int simEmpty = static_cast<int>(ReadPounds("(A:EMPTY WEIGHT, pounds)"));
  const int tow = a.MAXTAKEOFFWEIGHT > 0 ? a.MAXTAKEOFFWEIGHT : simGross;
  const int empty = a.EMPTYWEIGHT > 0 ? a.EMPTYWEIGHT : simEmpty;
  const int grossCapacity = simGross - simEmpty;
  int cap1 = tow - (empty + mfu + scw);
  // Leaves room for at least one person with a bag, even when fuel and crew have used up the
  // take-off weight.
  if (cap1 < w + bag) cap1 = w + bag;
  trace.Add("ML1:Cap1:%d ", cap1);
  int maxPayload = a.MAXPAYLOAD;
  int cap2 = maxPayload > 0 ? maxPayload : cap1;
  if (LoadMap.MAX_PAYLOAD > 0) {
    cap2 = LoadMap.MAX_PAYLOAD;
    maxPayload = LoadMap.MAX_PAYLOAD;
    // The load map's limit is written into the aircraft record and so stays in force there after
    // this draw.
    AircraftConfig.MAXPAYLOAD = LoadMap.MAX_PAYLOAD;
  }
  trace.Add("ML2:Cap2:%d ", cap2);
  int capacity = cap2;
  int cap3 = kNotComputed;
  const int mapCapacity = LoadMapCapacity();
  if (mapCapacity != 0) {
    cap3 = mapCapacity + (FixedStationsHoldUnits() ? scw : 0);
    trace.Add("ML3:Cap3:%d ", cap3);
    capacity = cap3;
  }
  int hc = capacity / 2;
  if (capacity < 100) return -1;
  if (noLoad) {
    GetPayloadStationCount();
    capacity = PayloadStationTable.Total;
    hc = capacity / 2;
    // A minimum that the simulator's stations cannot carry is dropped, not reduced.
    if (PayloadStationTable.Total < min * w) min = 0;
    trace.Add("ML4:Cap4:%d ", capacity);
  }
  // The lowest limit wins. Without a load map cap3 still holds its placeholder and does not bind.
  capacity = Min(capacity, Min(cap1, Min(cap2, cap3)));

  // 11. Passengers.
  int passengers = 0;
  int tl = 0;
  int pc = pax ? paxSeats : jumpSeats;
  if (pc >= 1) {
    if (mapSeats > 0 && mapSeats < pc) pc = mapSeats;
    const int byWeight = capacity / (w + bag);
    if (byWeight > 0 && byWeight < pc) pc = byWeight;
    if (typed > 0) {
      passengers = typed;
      if (typed > pc) {
        const int n = Min(typed, ms);
        tl = n * (w + bag);
        if (tow - (empty + tl + scw) > mfu) {
          passengers = pc;
        } else {
          mfu -= tl - capacity;
          capacity = tl;
          hc = tl / 2;
        }
      }
    } else if (min > 0) {
      if (pax) {
        if (pc - min <= 0) {
          passengers = Min(min, pc);
        } else if (lf < 1) {
          passengers = min + R(pc - min);
        } else {
          const int v = R(lfv) - 10;
          // A factor of 75 with a deviation of -5 on 120 seats fills 120 * 70 / 100 = 84.
          int p = lf + v;
          ClampInt(&p, 1, 100);
          passengers = pc * p / 100;
          if (passengers < min) passengers = min + std::abs(p) - R(std::abs(v));
          if (passengers > pc) passengers = pc;
        }
      } else {
        passengers = 0;
      }
    } else {
      if (hc < pc) pc = hc;
      // The draw stands first in the condition, so it is made on passenger flights too although
      // they pass regardless; swapping the operands would shift the random sequence.
      if (R(100) < airline.PAXPCT || pax) {
        if (lf > 0 && pax) {
          const double mean = pc * lf / 100.0;
          // With 150 seats and a factor of 70 the mean is 105 and the deviation is drawn from 0 to
          // 22.
          int s = static_cast<int>(pc * 0.15);
          if (s < 1) s = 1;
          int d = R(s + 1);
          const int size = destination >= 0 ? AirportTable.Rwy[destination] : 0;
          // The larger the destination's runway value, the rarer a negative deviation: 6000 gives
          // 60, and only draws from 61 to 129 turn the sign.
          if (size / 100 < R(130)) {
            d = -d;
            if (lf < 50 && R(100) < 30) d *= 2;
          } else if (lf > 69 && R(100) < 30) {
            d *= 2;
          }
          passengers = static_cast<int>(mean) + d;
        } else {
          passengers = R(pc + 1);
        }
        if (pax) {
          if (!routes && passengers < pc / 2 && lf == 0) passengers += R(pc);
          if (passengers > pc) passengers = pc;
        }
        if (!routes && passengers < 1) passengers = 1;
        if (passengers < 0) passengers = 0;
      } else {
        passengers = 0;
      }
    }
    if (passengers > ms) passengers = ms;
    // Must follow the customs limit, because ms is negative when fewer persons are allowed than
    // the crew alone.
    if (passengers < 0) passengers = 0;
    // Replaces any weight worked out in the typed branch. Bags are not in it yet; step 12 adds
    // them.
    tl = passengers * w;
  }
  trace.Add("ML5:%d TL:%d ", capacity, tl);

  // 12. Crew and bags.
  tl += scw;
  const int q = bag / 4;
  double bags = 0;
  // Each passenger gets an own draw: an allowance of 40 gives q = 10 and bags from 35 to 44 lb.
  for (int i = 0; i < passengers; ++i) bags += bag + R(q) - q / 2.0;
  const int baggage = static_cast<int>(bags);
  tl += baggage;
  const int tlAfterBags = tl;
  trace.Add("ML6:%d TL2:%d ", capacity, tl);

  // 13. Cargo.
  int c = 0;
  int ac = pc;  // the seat limit stands in for the cargo-station capacity when no cargo is drawn
  int ld = 0;
  if (!baggageOnly) {
    if (cargo && lf == 0) {
      // Two times in three the load starts at half the capacity and goes up from there; otherwise
      // it is drawn over the whole range, and a result under a tenth is lifted by the same
      // half-based draw.
      if (R(3) > 0) {
        c = hc + R(hc - 2);
      } else {
        c = 1 + R(capacity - 1);
        if (c < capacity / 10) c += hc + R(hc - 2);
      }
    } else if ((cargo && lf > 0) || (routes && R(101) < lf)) {
      // Products in double and sums held at the int range: a capacity or load factor read from an
      // aircraft or airline file may be as large as an int.
      const double mean = static_cast<double>(capacity) * lf / 100.0;
      // The spread is a quarter of the capacity: for 20000 lb at factor 60 the mean is 12000 and
      // the deviation up to 5000 either way, with some upward ones doubled. The clamp to the
      // remaining room follows.
      int d = R(SaturatedSum(TruncatedInt(capacity * 0.25), 1));
      if (R(101) < 50) d = -d;
      else if (lf >= 60 && R(101) < 30) d = SaturatedProduct(d, 2);
      c = SaturatedSum(TruncatedInt(mean), d);
    } else if (routes) {
      c = 0;
    } else {
      const double x = (static_cast<double>(capacity) - tl) * lf / 100.0;
      // For 20000 lb with 10000 used and factor 50, x is 5000, h is 7500 and r runs from 0 to
      // 7499. The cargo is then x + r - h, from -2500 to 4999, and a result below 1 falls back to
      // r.
      const double h = (capacity - x) / 2;
      const int r = R(TruncatedInt(h));
      c = SaturatedSum(TruncatedInt(x), TruncatedInt(r - h));
      if (c < 1) c = r;
    }
    if (c > capacity - tl) c = capacity - tl;
    trace.Add("ML7:%d TL3:%d C:%d ", capacity, tl, c);
    ac = StationCapacity(1);
    if (ac > 0 && ac < c + baggage) {
      // Bags share the cargo stations: 5000 lb of stations with 2000 lb of bags leave 3000, less
      // up to a tenth of that.
      c = (ac - baggage) - R((ac - baggage) / 10);
      trace.Add("ML8:%d AC:%d TL4:%d C2:%d ", capacity, ac, tl, c);
    }
    ld = StationCapacity(1) - baggage;
    if (ld > 0 && ld < c) c = ld - R(ld / 10);
    // The cargo stations may hold less than the bags: no cargo then, never a negative one.
    if (c < 0) c = 0;
  }
  trace.Add("ML9:%d LD:%d TL5:%d C3:%d PBO:%d ", capacity, ld, tl, c, baggageOnly ? 1 : 0);
  // 14. Total.
  tl += c;
  // Lifts a very light total only when no cargo stations are known. On a baggage-only aircraft ac
  // still holds the seat limit, which normally blocks this.
  if (!routes && tl < capacity / 4 && ac == 0) tl += capacity / 4;
  if (tl > capacity) tl = capacity;
  if (noLoad) tl = capacity;
  int pl = tl;
  trace.Add("MLA:%d TL6:%d C4:%d ", capacity, tl, c);
  // 15. Floor: the passengers and their bags.
  const int floor = ((passengers * w + baggage) / 100) * 100;
  if (pl < floor && typed == 0 && ac == 0) pl = floor;
  // 16. Capacity against weight.
  capacity = Min(capacity, (a.MAXTAKEOFFWEIGHT > 0 ? a.MAXTAKEOFFWEIGHT : simGross) - (empty + mfu));
  const int sx = capacity / 10;
  trace.Add("MLB:%d SX:%d TL7:%d C5:%d ", capacity, sx, tl, c);
  // 17. Large loads.
  if (pl > 5000 && capacity < pl) {
    capacity -= sx;
    // For capacity 30000 and a load of 32000, a tenth comes off first (27000), then a sixth
    // (22500), and up to three random further sixths follow.
    pl = capacity - capacity / 6;
    for (int i = 0; i < 3; ++i)
      if (R(100) > 50) pl -= pl / 6;
    if (LoadMap.MAX_PAYLOAD > 0 && LoadMap.MAX_PAYLOAD < pl) pl = LoadMap.MAX_PAYLOAD - LoadMap.MAX_PAYLOAD / 6;
    if (grossCapacity > 0 && grossCapacity < pl) pl = grossCapacity - grossCapacity / 6;
  }
  if (pl > 5000) pl = pl / 100 * 100;
  trace.Add("MLC:%d TL8:%d C6:%d ", capacity, pl, c);
  // 18. Cargo-station fit.
  ac = StationCapacity(1);
  if (ac > 0 && ac < pl - tlAfterBags - scw) pl -= (pl - tlAfterBags - scw) - ac;
  const int ldw = StationCapacity(0);
  // The total may not exceed what all stations other than the fixed ones hold, plus the crew
  // weight.
  if (ldw > 0 && ldw + scw < pl) pl = ldw + scw;
  trace.Add("MLD:%d AC:%d LDW:%d TL9:%d C7:%d ", capacity, ac, ldw, pl, c);
  // 19. Passenger flights carry at least their passengers, bags and crew.
  if (!cargo) {
    const int people = passengers * w + baggage + scw;
    if (pl < people && LoadMap.MAX_PAYLOAD < pl) pl = people;
  }
  // 20. Cargo shift.
  const double shift = ac * mpc / 100;
  if (cargo && pl < scw + shift) {
    const int before = c;
    const int plBefore = pl;
    c = static_cast<int>(shift);
    // For 10000 lb of cargo stations and 8.5 percent the cargo becomes 850 lb, and the payload is
    // rebuilt from crew weight and that cargo alone.
    pl = scw + c;
    LogFormat("MP() C_Shift - I=%d %d - MPC=%2.1f -  O=%d %d.", before, plBefore, mpc, c, pl);
  }
  trace.Add("MLE:%d TLA:%d C8:%d ", capacity, pl, c);
  // 21. Take-off weight.
  int towPlanned = empty + mfu + pl;
  if (a.MAXTAKEOFFWEIGHT > 0 && a.MAXTAKEOFFWEIGHT < towPlanned) {
    // The excess comes off the payload total only; the drawn passengers, bags and cargo keep their
    // figures.
    pl -= towPlanned - a.MAXTAKEOFFWEIGHT;
    towPlanned = a.MAXTAKEOFFWEIGHT;
  }
  // A leg whose fuel alone reaches the take-off weight carries nothing, never a negative payload.
  if (pl < 0) pl = 0;
  // 22. Results.
  PayloadResult.Passengers = passengers;
  PayloadResult.BaggageWeight = baggage;
  PayloadResult.Payload = pl;
  PayloadResult.Capacity = capacity;
  PayloadResult.LoadFactorUsed = lf;
  PayloadResult.CrewWeight = scw;
  PayloadResult.Cargo = c;
  PayloadResult.LegFuel = mfu;
  CurrentFlight.Payload = pl;
  CurrentFlight.Passengers = passengers;
  LogFormat("MP() EM:%d, LF:%d, LFV:%d, PL:%d, PEW:%d, SCW:%d, ABW:%d, MS:%d, MP:%d, D:%d, MFU:%d, MLO:%d, HC:%d, "
            "PC:%d, P:%d, ALT:%d, LD:%d, TPA:%d, SX:%d, TOW:%d, TOW2:%d.",
            routes ? 1 : 0, lf, lfv, pl, empty, scw, bag, ms, min, distance, mfu, capacity, hc, pc, passengers, ac, ld,
            floor, sx, towPlanned, tow);
  // The collected steps reach the log only here, once the draw has run to its end.
  LogMessage(trace.text);
  return 1;
}

// A fresh record also clears the typed passenger count and puts the bag allowance back to 30.
void ResetPayloadDrawState() { PayloadResult = PayloadResultRec{}; }

void ResetPayloadState() {
  ResetItemTypesState();
  ResetLoadMapsState();
  ResetStationReadersState();
  ResetLoaderState();
  ResetManifestState();
  ResetLoadSheetState();
  ResetPayloadDrawState();
  ResetPlannedFlightState();
  ResetFlightEstimatesState();
  ResetPendingCabinState();
  ResetCabinServiceState();
}

}  // namespace vt
