// The alternate of a leg: a listed alternate whose weather and rules fit, else the nearest airport
// around the destination that passes (Alternates.h).
#include "Weather/Alternates.h"

#include <algorithm>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Weather/AirportWeather.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/PeopleAboard.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

inline bool ValidAirport(int i) { return i >= 0 && i < AirportTable.Count; }

// The customs capacity test of an alternate: refused when the flight carries people and the
// capacity that customs reported is below their number.
bool CustomsCapacityOk(int customs) {
  const int people = CurrentFlightPaxAndCrew();
  return !(people > 0 && customs < 0 && -customs < people);
}

// The weather test of an alternate: AirportWeatherOk must give 1; its result + 1 is kept in the
// work value. With reuse, an airport whose weather was looked up already keeps that answer.
bool AlternateWeatherOk(int airport, bool reuse) {
  if (reuse && AirportTable.Work[airport] != 0) return AirportTable.Work[airport] - 1 == 1;
  int r = AirportWeatherOk(airport);
  AirportTable.Work[airport] = r + 1;
  return r == 1;
}

// Candidate order: nearer first, the earlier in the table first among equally near ones.
bool NearerCandidate(int x, int y) {
  if (AirportTable.Distance[x] != AirportTable.Distance[y]) return AirportTable.Distance[x] < AirportTable.Distance[y];
  return x < y;
}

// The candidates of the nearest-airport search, nearest first: every airport from 40 NM to below
// the range from the destination. Past the candidate table's size the nearest are kept, wherever
// they stand in the airport table (the table holds the farthest kept one on top while it fills).
int CollectCandidates(int departure, int destination, int range, int* candidates) {
  int count = 0;
  const double lat = AirportTable.Lat[destination];
  const double lon = AirportTable.Lon[destination];
  for (int i = 0; i < AirportTable.Count; ++i) {
    if (i == departure || i == destination) {
      AirportTable.Distance[i] = 0;
      continue;
    }
    int nm = DistanceAndBearing(lat, lon, AirportTable.Lat[i], AirportTable.Lon[i], 0.0);
    AirportTable.Distance[i] = nm;
    if (nm < kAlternateMinimumNm || nm >= range) continue;
    if (count < kMaxAlternateCandidates) {
      candidates[count++] = i;
      std::push_heap(candidates, candidates + count, NearerCandidate);
    } else if (NearerCandidate(i, candidates[0])) {
      std::pop_heap(candidates, candidates + count, NearerCandidate);
      candidates[count - 1] = i;
      std::push_heap(candidates, candidates + count, NearerCandidate);
    }
  }
  std::sort_heap(candidates, candidates + count, NearerCandidate);
  return count;
}

int Candidates[kMaxAlternateCandidates];

}  // namespace

int PickAlternate(int departure, int destination) {
  if (!ValidAirport(departure) || !ValidAirport(destination)) return kNoAirport;
  CurrentFlight.Alt[0] = 0;
  const int minutes = IsRotorcraft() ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI : OptionSettings.RESERVE_FUEL_IN_MINUTES;
  const int range = static_cast<int>(minutes * 85.0 / 60.0 * AircraftConfig.CRUISESPEED / 100.0 + 0.5);
  char depIcao[kIcaoSize], destIcao[kIcaoSize];
  std::memcpy(depIcao, AirportTable.Icao[departure], kIcaoSize);
  std::memcpy(destIcao, AirportTable.Icao[destination], kIcaoSize);
  // Weather answers of an earlier choice are not this one's.
  for (int i = 0; i < AirportTable.Count; ++i) AirportTable.Work[i] = 0;

  // 1. The listed alternates: the airline's list first, then the common one.
  char issues[kIssueTextSize];
  for (int airlineFile = 1; airlineFile >= 0; --airlineFile) {
    if (LoadAlternates(destIcao, airlineFile) < 0) continue;
    int remaining = AlternateList.Count;
    for (int k = 0; k < remaining;) {
      const int alt = AlternateList.Index[k];
      int customs = 0;
      IAA(departure, -1, alt, issues, kIssueTextSize, &customs, 0);
      if (CustomsCapacityOk(customs) && issues[0] == 0 && AlternateWeatherOk(alt, false)) {
        ++k;
      } else {
        AlternateList.Index[k] = AlternateList.Index[--remaining];  // the last one takes its place
      }
    }
    AlternateList.Count = remaining;
    if (remaining > 0) {
      int draw = RandomBelow(remaining);
      LogFormat("AANi=%d,%d", AlternateList.Index[remaining - 1], draw);
      return AlternateList.Index[draw];
    }
  }
  // No airport can lie at least 40 NM away and nearer than a range of 40 NM or less.
  if (range <= kAlternateMinimumNm) return kNoAirport;

  // 2. and 3. The nearest airports around the destination, loading them when none is loaded.
  int count = CollectCandidates(departure, destination, range, Candidates);
  if (count == 0) {
    char around[kIcaoSize];
    std::memcpy(around, destIcao, kIcaoSize);
    if (LSA(around, 1, range, AircraftConfig.MIN_RUNWAY_LANDING) != 1) return kNoAirport;
    departure = FindAirport(depIcao);
    destination = FindAirport(destIcao);
    if (!ValidAirport(destination)) return kNoAirport;
    for (int i = 0; i < AirportTable.Count; ++i) AirportTable.Distance[i] = 0;
    count = CollectCandidates(departure, destination, range, Candidates);
    if (count == 0) return kNoAirport;
  }
  // The candidates stand nearest first: each pass takes the first that qualifies, so the weather
  // is looked up only as far as the first airport that passes.
  // 4. Three passes: raised rules with the weather, the airline's rules with the weather, the
  // airline's rules alone.
  const int savedNeedCt = AirlineConfig.NEEDCT;
  const int savedNeedIls = AirlineConfig.NEEDILS;
  const int savedSource = ProfileSettings.MetarSource;
  const int savedLogWx = OptionSettings.DISABLE_LOG_WX;
  int result = kNoAirport;
  for (int pass = 1; pass <= 3 && result == kNoAirport; ++pass) {
    if (pass == 2 && savedNeedCt != 0) continue;
    if (pass == 1) {
      AirlineConfig.NEEDCT = 2;
      AirlineConfig.NEEDILS = 1;
      ProfileSettings.MetarSource = 1;
      OptionSettings.DISABLE_LOG_WX = 1;
    } else {
      AirlineConfig.NEEDCT = savedNeedCt;
      AirlineConfig.NEEDILS = savedNeedIls;
    }
    for (int k = 0; k < count; ++k) {
      const int c = Candidates[k];
      const char* icao = AirportTable.Icao[c];
      if (c == departure || c == destination) continue;
      if (std::strcmp(icao, depIcao) == 0 || std::strcmp(icao, destIcao) == 0) continue;
      if (std::strcmp(icao, CurrentAirport.Icao) == 0 || std::strcmp(icao, CurrentFlight.Dest) == 0) continue;
      if (AirportTable.Distance[c] < kAlternateMinimumNm || AirportTable.Distance[c] >= range) continue;
      int customs = 0;
      IAA(departure, -1, c, issues, kIssueTextSize, &customs, 1);
      if (!CustomsCapacityOk(customs) || issues[0] != 0) continue;
      if (pass == 1 && !AlternateWeatherOk(c, false)) continue;
      if (pass == 2 && !AlternateWeatherOk(c, true)) continue;
      result = c;
      break;
    }
  }
  AirlineConfig.NEEDCT = savedNeedCt;
  AirlineConfig.NEEDILS = savedNeedIls;
  ProfileSettings.MetarSource = savedSource;
  OptionSettings.DISABLE_LOG_WX = savedLogWx;
  return result;
}

}  // namespace vt
