// The load sheet over the working load map: capacities, manifest sums, the passenger and cargo
// distribution, and the small adjustment the release asks for.
#include "Cabin/LoadSheet.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

// Lays a leg's manifest over the stations of WorkingMap in whole pounds. BLS drives the work: it
// clears the old loads, has CLW measure the stations and CMW sum the manifest, then fills fixed,
// passenger and cargo stations in that order and sends what is left to cargo. The result lives in
// SheetWeight, which AllocateCargo in the loader later takes as the station's capacity. CLW and
// CMW leave their figures in globals that a full run rebuilds from zero. With LoadPlanInPlace set,
// BLS, CLW and ALS return early and leave the stations alone.
LoadSheetCapacityRec LoadSheetCapacity;
ManifestSumsRec ManifestSums;
int OverLoadWeight = 0;
int LoadSheetMapTotal = 0;

namespace {

constexpr int kMaxRounds = 255;
constexpr int kTraceSize = 4096;

// Capacities and distribution must pass over the same stations, so CLW, BLS, ALS and the spreading
// all filter through this test. A change here moves the totals and the loads together.
bool Usable(const LoadStation& s) { return s.Class != 0 && s.Units > 0 && s.SimIndex >= 0; }
int StationWeight(const LoadStation& s) { return SaturatedProduct(s.Units, s.UnitWeight); }

// The load sheet's trace, logged as one line at the end.
struct Trace {
  char text[kTraceSize] = "";
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
// Each piece is cut to 255 characters before it joins the text, and the append is bounded by
// kTraceSize.
void Trace::Add(const char* format, ...) {
  char part[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(part, sizeof part, format, args);
  va_end(args);
  AppendBoundedEx(text, part, kTraceSize, 1);
}

void ClearLoads() {
  for (int i = 0; i < kMaxLoadStations; ++i) WorkingMap.Station[i].SheetWeight = 0;
}

// Passenger and cargo loads together. Callers add the fixed part from
// LoadSheetCapacity.FixedWeight, so counting fixed stations here would count them twice.
int LoadsOutsideFixed() {
  int sum = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    if (Usable(s) && s.Class != kClassFixed) sum += s.SheetWeight;
  }
  return sum;
}

// Spreads weight over the cargo stations in rounds of `share` pounds a station (share 0: the rest
// divided by the stations, at least 1), each station at most its capacity. What is left.
int SpreadOverCargo(int weight, int fixedShare, const char* capTag, Trace* trace, bool logShare) {
  const int stations = LoadSheetCapacity.CargoStations;
  if (stations <= 0) return weight;
  for (int round = 0; round < kMaxRounds && weight > 0; ++round) {
    // With no fixed share the share is worked out anew each round from what is left. 100 pounds
    // over three roomy stations: 33 each in the first round, then the last pound goes to the first
    // station, because a share of 0 is raised to 1.
    int share = fixedShare > 0 ? fixedShare : weight / stations;
    if (share < 1) share = 1;
    bool placed = false;
    for (int i = 0; i < kMaxLoadStations && weight > 0; ++i) {
      LoadStation& s = WorkingMap.Station[i];
      if (!Usable(s) || s.Class != kClassCargo) continue;
      if (logShare) trace->Add("%d-d-%2.1f ", i, static_cast<double>(weight) / stations);
      int room = StationWeight(s) - s.SheetWeight;
      int add = share < room ? share : room;
      if (add > weight) add = weight;
      if (add < share) trace->Add(capTag, i, s.SheetWeight + (add > 0 ? add : 0));
      if (add <= 0) continue;
      s.SheetWeight += add;
      weight -= add;
      placed = true;
    }
    // A round that places nothing means that every cargo station is full, so further rounds could
    // not change the rest.
    if (!placed) break;
  }
  return weight;
}

}  // namespace

// Uses the same filter and weights as CLW but leaves the capacity globals untouched, so a map can
// be measured without disturbing the sheet.
int MapStationsTotal(const LoadStation* stations) {
  int total = 0;
  for (int i = 0; i < kMaxLoadStations; ++i)
    if (Usable(stations[i])) total = SaturatedSum(total, StationWeight(stations[i]));
  return total;
}

int CLW() {
  // This return comes before the reset, so the capacities and LoadSheetMapTotal of the previous
  // run stay in place.
  if (LoadPlanInPlace) {
    LogMessage("CLW() bolting");
    return 0;
  }
  LoadSheetCapacity = LoadSheetCapacityRec{};
  bool any = false;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    // Separates an empty map from one whose stations all fail the filter: the first gives -1, the
    // second goes on and gives a total of 0.
    if (s.Defined || s.Class) any = true;
    if (!Usable(s)) {
      if (s.Class) LoadSheetCapacity.Unusable++;
      continue;
    }
    // A map can give any count and weight: the totals are held at the int range.
    const int w = StationWeight(s);
    LoadSheetCapacityRec& c = LoadSheetCapacity;
    if (s.Class == kClassFixed) {
      c.FixedWeight = SaturatedSum(c.FixedWeight, w);
      c.FixedUnits = SaturatedSum(c.FixedUnits, s.Units);
    } else if (s.Class == kClassCargo) {
      c.CargoWeight = SaturatedSum(c.CargoWeight, w);
      c.CargoStations++;
      c.CargoUnits = SaturatedSum(c.CargoUnits, s.Units);
    } else {
      c.PassengerWeight = SaturatedSum(c.PassengerWeight, w);
      c.PassengerStations++;
      c.Seats = SaturatedSum(c.Seats, s.Units);
    }
  }
  if (!any) {
    LogMessage("CLW() scarpering");
    return -1;
  }
  LogFormat("CLW() initialized - C:%dlb P:%dlb G:%dlb.", LoadSheetCapacity.FixedWeight,
            LoadSheetCapacity.PassengerWeight, LoadSheetCapacity.CargoWeight);
  LoadSheetMapTotal = SaturatedSum(SaturatedSum(LoadSheetCapacity.FixedWeight, LoadSheetCapacity.PassengerWeight),
                                   LoadSheetCapacity.CargoWeight);
  return LoadSheetMapTotal;
}

int CMW(int leg) {
  // A leg out of range is summed as leg 0 here, whereas BLS and ALS reject it before they get this
  // far.
  if (leg < 0 || leg >= kManifestLegs) leg = 0;
  ManifestSums = ManifestSumsRec{};
  const ManifestLeg& l = ManifestTable.Leg[leg];
  // Without lines only Total is filled and the passenger, cargo and fixed sums stay 0. BLS then
  // places nothing in its passenger and proportional cargo steps, and the drawn payload reaches
  // the stations through its last cargo step.
  if (l.LineCount <= 0) {
    LogFormat("CMW() NMI: %d", PayloadResult.Payload);
    ManifestSums.Total = PayloadResult.Payload;
    return PayloadResult.Payload;
  }
  for (int i = 0; i < l.LineCount && i < kManifestLines; ++i) {
    const ManifestLine& line = l.Line[i];
    // The description is tested before the kind, so a line with this text counts as fixed weight
    // whatever its kind.
    if (std::strcmp(line.Description, "Fixed Weight") == 0) {
      ManifestSums.FixedWeight += line.Weight;
    } else if (line.Kind == kLinePassengers) {
      ManifestSums.Passengers += line.Count;
      ManifestSums.PassengerWeight += line.Weight;
    } else {
      ManifestSums.OtherUnits += line.Count;
      ManifestSums.CargoWeight += line.Weight;
    }
  }
  ManifestSums.Total = ManifestSums.FixedWeight + ManifestSums.PassengerWeight + ManifestSums.CargoWeight;
  return ManifestSums.Total;
}

int BLS(int leg) {
  if (LoadPlanInPlace) {
    LogMessage("BLS() PF_LOPL in place.");
    return 1;
  }
  LoadSheetCapacity = LoadSheetCapacityRec{};
  // Loads are cleared before any of the early returns below. A sheet that cannot be built
  // therefore leaves SheetWeight at 0, and the loader falls back on the capacities of the map.
  ClearLoads();
  OverLoadWeight = 0;
  if (leg < 0 || leg >= kManifestLegs) {
    LogFormat("BLS(): Requested to build a load sheet for leg #%d.", leg);
    return 0;
  }
  LogFormat("BLS(): Attempting to build a load sheet for leg #%d.", leg);
  // FM is asked only when no map is loaded and a type is known. With an empty type the build goes
  // on with the working map as it stands.
  if (!WorkingMap.Loaded && AircraftConfig.TYPE[0] && FM(AircraftConfig.TYPE, AircraftConfig.REG, 6) != 1) {
    LogFormat("BLS() No load map for %s.", AircraftConfig.TYPE);
    return -5;
  }
  // cap below refers to the global that CLW fills, so CLW has to run first. The later CMW call
  // does not touch it.
  CLW();
  const LoadSheetCapacityRec& cap = LoadSheetCapacity;
  // Adds units of fixed equipment to station counts, so the sum serves only as a test for zero and
  // as a log figure.
  const int usable = cap.FixedUnits + cap.CargoStations + cap.PassengerStations;
  const int detailed = WorkingMap.StationLinesRead;
  if (usable == 0 || !detailed || OptionSettings.NODETAILLOAD == 1) {
    if (OptionSettings.DISABLE_LOG_LOADING < 3)
      LogFormat("BLS() = 0 : y=%d n=%d DDL=%d.", usable, cap.Unusable, detailed);
    return -6;
  }
  int mtp = CMW(leg);
  const ManifestSumsRec sums = ManifestSums;
  LogFormat("BLS() LSP:%d, MUP:%d, LSC:%d, MUC:%d.", cap.PassengerStations, sums.Passengers, cap.CargoStations,
            sums.OtherUnits);
  LogFormat("BLS() MPC1:%d, MPP:%d, MPC2:%d, MTP:%d.", sums.FixedWeight, sums.PassengerWeight, sums.CargoWeight, mtp);

  static Trace trace;
  // The trace is static and would otherwise still hold the text of the previous sheet.
  trace = Trace{};
  int cargoWeight = sums.CargoWeight;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    LoadStation& s = WorkingMap.Station[i];
    // Fixed stations carry their full map weight, whatever fixed weight the manifest gives. The
    // last cargo step therefore compares the manifest with cap.FixedWeight.
    if (Usable(s) && s.Class == kClassFixed) s.SheetWeight = StationWeight(s);
  }

  // Passengers.
  const int pax = sums.Passengers;
  if (cap.PassengerStations == 0) {
    // An aircraft without passenger stations carries the passengers' weight as cargo, spread by
    // capacity with the rest.
    cargoWeight += sums.PassengerWeight;
    trace.Add(" PintoC ");
  } else if (pax > 0) {
    // Whole pounds per passenger. Ten passengers at 1,705 pounds give 170 each, and the 5 pounds
    // lost by the division show up again in the balance of the last cargo step.
    const int cupp = sums.PassengerWeight / pax;
    trace.Add("BLS()P3: CUPP=%d ", cupp);
    static int seated[kMaxLoadStations];
    std::memset(seated, 0, sizeof seated);
    int remaining = pax;
    // With fewer passengers than passenger stations every second station is passed over, so a
    // small group is not bunched at the front. Three passengers over eight equal stations take the
    // first, third and fifth.
    const bool spread = pax < cap.PassengerStations;
    bool skip = false;
    for (int i = 0; i < kMaxLoadStations && remaining > 0; ++i) {
      const LoadStation& s = WorkingMap.Station[i];
      if (!Usable(s) || s.Class == kClassFixed || s.Class == kClassCargo) continue;
      if (spread && skip) {
        skip = false;
        continue;
      }
      // The station's share of the seats, multiplied in 64 bits so that large maps do not
      // overflow. 100 passengers, 30 of 180 seats: 16. With 200 passengers the result is 33 and is
      // cut to the 30 seats.
      int n = static_cast<int>(static_cast<int64_t>(pax) * s.Units / (cap.Seats > 0 ? cap.Seats : 1));
      if (n > s.Units) {
        n = s.Units;
        trace.Add("z-");
      }
      if (n < 1) {
        n = 1;
        trace.Add("y-");
      }
      if (n > remaining) {
        n = remaining;
        trace.Add("x-");
      }
      seated[i] = n;
      remaining -= n;
      skip = spread;
    }
    trace.Add(" P4:");
    trace.Add(" R=%d ", remaining);
    // Hands out the rounding remainder one passenger per station and round, also to stations
    // passed over above. In the example of 100 over six stations of 30, 96 are seated first and
    // the first four stations get one more.
    for (int round = 0; round < kMaxRounds && remaining > 0; ++round) {
      bool placed = false;
      for (int i = 0; i < kMaxLoadStations && remaining > 0; ++i) {
        const LoadStation& s = WorkingMap.Station[i];
        if (!Usable(s) || s.Class == kClassFixed || s.Class == kClassCargo || seated[i] >= s.Units) continue;
        seated[i]++;
        remaining--;
        placed = true;
      }
      if (!placed) break;
    }
    if (remaining > 0) {
      // The fixed loads are already set at this point, so they are cleared again to avoid leaving
      // half a sheet. OverLoadWeight holds a number of passengers on this path.
      ClearLoads();
      OverLoadWeight = remaining;
      LogMessage(trace.text);
      LogFormat("BLS() = 1 : OLB=%d.", remaining);
      return -1;
    }
    for (int i = 0; i < kMaxLoadStations; ++i)
      if (seated[i] > 0) WorkingMap.Station[i].SheetWeight = seated[i] * cupp;
  }

  // Cargo, by the share of each station in the cargo capacity.
  trace.Add(" P5: ");
  int placed = 0;
  if (cap.CargoWeight > 0) {
    for (int i = 0; i < kMaxLoadStations; ++i) {
      LoadStation& s = WorkingMap.Station[i];
      if (!Usable(s) || s.Class != kClassCargo) continue;
      const int capacity = StationWeight(s);
      // Stations of 4,000 and 6,000 pounds share 5,000 pounds as 2,000 and 3,000. The division
      // rounds down, so a few pounds may remain for the next step. The enclosing test keeps the
      // divisor above 0.
      int share = static_cast<int>(static_cast<int64_t>(capacity) * cargoWeight / cap.CargoWeight);
      if (share > capacity) {
        share = capacity;
        trace.Add("%d-b-%d ", i, share);
      } else {
        trace.Add("%d-a-%d ", i, share);
      }
      s.SheetWeight = share;
      placed += share;
    }
  }
  int rest = cargoWeight - placed;
  trace.Add(" P6:");
  trace.Add(" Re=%d Di=%d. ", rest, cap.CargoStations > 0 ? rest / cap.CargoStations : 0);
  rest = SpreadOverCargo(rest, 0, "%d-c-%d ", &trace, true);
  // The rest is recorded but does not end the build. The balance of the whole manifest below
  // decides the result.
  if (rest > 0) {
    OverLoadWeight = rest;
    LogFormat("BLS() = 2 : OLB=%d.", rest);
  }

  // Whatever of the manifest is still not on a station goes into the cargo stations.
  trace.Add(" P7:");
  mtp = CMW(leg);
  // Positive when rounding or a manifest without lines left weight unplaced. It can be negative
  // when the fixed stations weigh more than the manifest's fixed lines, and then nothing is added.
  int b = mtp - (cap.FixedWeight + LoadsOutsideFixed());
  if (b > 0) {
    // Rounded up so that one round suffices when there is room. 29,000 pounds over ten stations
    // give a share of 2,901: nine take it and the last takes 2,891.
    int share = cap.CargoStations > 0 ? b / cap.CargoStations + 1 : 1;
    b = SpreadOverCargo(b, share, "%d-e-%d ", &trace, false);
    if (b > 0) {
      OverLoadWeight = b;
      LogMessage(trace.text);
      LogFormat("BLS() = 3 : OLB=%d.", b);
      return -2;
    }
  }
  const int carried = cap.FixedWeight + LoadsOutsideFixed();
  LogMessage(trace.text);
  if (mtp > carried) {
    OverLoadWeight = mtp - carried;
    LogFormat("BLS() = 4 : OLB=%d.", OverLoadWeight);
    return -4;
  }
  return 1;
}

int ALS(int leg, int difference) {
  if (LoadPlanInPlace) return 0;
  if (leg < 0 || leg >= kManifestLegs) {
    LogFormat("ALS(): Attempted to tweak a load sheet for leg #%d", leg);
    return 255;
  }
  int first = -1;
  int second = -1;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    if (!Usable(s) || s.Class != kClassCargo) continue;
    // Keeps the two heaviest cargo loads in one pass. The comparison is strict, so of equal loads
    // the lower station number ranks first.
    if (first < 0 || s.SheetWeight > WorkingMap.Station[first].SheetWeight) {
      second = first;
      first = i;
    } else if (second < 0 || s.SheetWeight > WorkingMap.Station[second].SheetWeight) {
      second = i;
    }
  }
  const int d = first >= 0 ? WorkingMap.Station[first].SheetWeight : 0;
  const int c = second >= 0 ? WorkingMap.Station[second].SheetWeight : 0;
  // One pound less than the two loads together. Without a cargo station it is -1, which always
  // leads to 254.
  const int umfm = first >= 0 ? (d - 1) + c : -1;
  if (umfm < difference || umfm <= 0) {
    LogFormat("ALS(): Attempted to tweak a load sheet for leg #%d, but UMFM(%d) was less than diff(%d).", leg, umfm,
              difference);
    return 254;
  }
  const double g = static_cast<double>(difference) / umfm * d;
  double h = static_cast<double>(difference) / umfm * c;
  // Refuses a difference that comes close to the whole of both loads. With loads of 3,000 and
  // 1,000, a difference of 3,600 passes (360 against 399 left) and 3,700 fails (370 against 299).
  if (difference / 10 > umfm - static_cast<int>(g + h)) {
    LogFormat("ALS(): Attempted to tweak a load sheet for leg #%d, but Diffs didn't match (%d, %6.1f, %6.1f).", leg,
              difference, g, h);
    return 253;
  }
  // The first part is truncated and the second station takes the exact remainder, so the total
  // moves by precisely the difference. With loads of 3,000 and 1,000, 200 pounds split into 150
  // and 50. A negative difference lowers the loads the same way, and a lone cargo station takes
  // both parts.
  const int gi = static_cast<int>(g);
  h = difference - gi;
  WorkingMap.Station[first].SheetWeight += gi;
  if (second >= 0) WorkingMap.Station[second].SheetWeight += difference - gi;
  else WorkingMap.Station[first].SheetWeight += difference - gi;
  LogFormat("ALS(): Load sheet for leg #%d tweaked - (%d) (%d %6.1f, %d %6.1f).", leg, difference, first, g, second,
            h);
  return 0;
}

// The SheetWeight values in WorkingMap are not touched here.
void ResetLoadSheetState() {
  LoadSheetCapacity = LoadSheetCapacityRec{};
  ManifestSums = ManifestSumsRec{};
  OverLoadWeight = 0;
  LoadSheetMapTotal = 0;
}

}  // namespace vt
