// Flight selection (FlightSelection.h).
#include "Selection/FlightSelection.h"

#include <cstdio>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/PayloadDraw.h"
#include "Papers/ReleaseContents.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/FlightStart.h"
#include "Selection/PlanActivation.h"
#include "Weather/Alternates.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Runways.h"

namespace vt {

// GF sets this from RangeLimit before each search step. WalkSchedule, CharterDestination and
// FindNode read it and rely on GF having run first.
int MaxRangeNM = 0;
int ScheduleTimeNow = 0;
char ForcedDest[kForcedDestSize] = "";
int CharterAllowed = 0;
int AllowedCharters = 0;
// Marked by airport-table index, so the marks mean nothing once the table is loaded anew. MFT
// clears them after its reload.
int8_t CharterOffered[kAirportSlots] = {};
int MaxFlightMinutes = 0;
int SavedMaxFlightMinutes = 0;
LegPlanRec LegPlan;
int NewDesQuiet = 0;
FlightChoicesRec FlightChoices;
char LastSearchIcao[kIcaoSize] = "";

namespace {

constexpr int kMaxExamined = 64000;
constexpr int kTraceSize = 8192;
constexpr int kIssueSize = 512;

// Together with LastSearchIcao this tells MFT for which place and range the airport table was last
// loaded.
int LastSearchRange = -1;
int LastSearchCount = 0;
char SearchTrace[kTraceSize] = "";

void Copy(char* out, int size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }
// ASCII codes compared without regard to case.
bool Same(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    const char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
    if (!x) return true;
  }
}

// The great-circle distance between two airport-table entries; the course from a to b in *course.
int AirportDistance(int a, int b, int* course) {
  // The results arrive in the globals LastDistance and LastBearing, so both are read before
  // another call can replace them. Fractions are cut off.
  DistanceAndBearing(AirportTable.Lat[a], AirportTable.Lon[a], AirportTable.Lat[b], AirportTable.Lon[b], 0);
  if (course) *course = static_cast<int>(LastBearing);
  return static_cast<int>(LastDistance);
}

bool HasIssue(int departure, int destination, int scheduled) {
  char text[kIssueSize] = "";
  // IAA writes its objections into text, and an empty text means that there are none. The zeroed
  // buffer makes that test valid when nothing is written.
  IAA(departure, destination, -1, text, sizeof text, nullptr, scheduled);
  return text[0] != 0;
}

int MinimumLandingRunway() { return RequiredRunwayLength(1); }

// Noting a reason also moves SchPtr to the next entry. A rejection that skips this call has to
// advance the pointer itself, or the walk would test the same entry again until its limit.
void Reason(const char* what) {
  std::snprintf(LogText, kLogTextSize, "GF() SchPtr:%d %s", SchPtr, what);
  ++SchPtr;
}

// How an entry reaches the aircraft's airport: leg 1, the continuation from To, or a departure
// from further-leg slot k.
enum LegKind { kLegFirst, kLegFromTo, kLegFromSlot };

// Copies the entry's further legs from slot `from` on with PAL, stopping at the first refused.
void CopyFurtherLegs(const ScheduledFlight& e, int from) {
  ClearLegs();
  // Stopping at the first refused leg keeps the list without gaps. Skipping over it would join two
  // airports that the schedule doesn't connect.
  for (int i = 0; from + i < kScheduleMaxLegs && i < kFlightLegs; ++i)
    if (!PAL(CurrentFlight.Legs[i], e.Legs[from + i])) break;
}

// Takes entry e, reached by `kind` (slot k for kLegFromSlot).
void TakeEntry(const ScheduledFlight& e, LegKind kind, int k, const char* dep, const char* dest) {
  CurrentFlightRec& f = CurrentFlight;
  Copy(f.Dep, sizeof f.Dep, dep);
  Copy(f.Dest, sizeof f.Dest, dest);
  f.FlightNo = e.FlightNumber;
  // NFS is given the new number and destination, so both have to be in place before it is called.
  f.Seq = NFS(f.FlightNo, f.Dest);
  f.Alt[0] = 0;
  // The copy starts after the slot that became the destination: Legs[0] when leaving To, and
  // Legs[2] when leaving Legs[0] for Legs[1]. When k is 3 or more no legs are copied.
  if (kind == kLegFirst)
    CopyFurtherLegs(e, 0);
  else if (kind == kLegFromTo)
    CopyFurtherLegs(e, 1);
  else if (k < 3)
    CopyFurtherLegs(e, k + 2);
  else
    ClearLegs();
  // Times and service of the further legs are numbered by leg: 0 is To to Legs[0], 1 is Legs[0] to
  // Legs[1]. Leaving from slot k is therefore leg k + 1. For the first leg the entry's own values
  // are used instead.
  const int triple = kind == kLegFromTo ? 0 : k + 1;
  if (e.Expanded) {
    Copy(f.SpecType, sizeof f.SpecType, e.Type);
    f.SchedArr = kind == kLegFirst ? e.Arr : e.LegArr[triple];
    f.Service = kind == kLegFirst ? e.Service : e.LegService[triple];
    f.ServiceScheduled = f.Service;
  } else {
    f.SpecType[0] = 0;
    f.SchedArr = -1;
    f.Service = f.ServiceScheduled = 0;
  }
  int depTime = e.Dep;
  // A further leg without a departure time of its own falls back on the entry's.
  if (kind != kLegFirst && e.LegDep[triple] > 0) depTime = e.LegDep[triple];
  f.SchedDep = depTime;
  // A departure of 0 without an arrival time means that no time is known, not midnight. The -1
  // also makes MFT handle the flight under its charter rules.
  if (depTime / 100 < 1 && depTime % 100 < 1 && f.SchedArr < 1) f.SchedDep = -1;
  // The pointer moves past the taken entry, so the next call goes on behind it instead of finding
  // the same flight again.
  ++SchPtr;
}

// Walks the schedule from SchPtr to the next entry that passes every test. True when one was taken.
bool WalkSchedule(int weekday) {
  const char* here = CurrentAirport.Icao;
  // SchPtr survives between calls while the count of examined entries starts anew, so successive
  // calls go through the schedule once and each call is bounded.
  for (int examined = 0; SchPtr < ScheduleCount && examined < kMaxExamined; ++examined) {
    CurrentFlight.SchedDep = -1;
    const ScheduledFlight& e = ScheduleTable[SchPtr];
    const AirlineConfigRec& a = AirlineConfig;
    // The departure is turned from hours and minutes into minutes: 1430 is 870. With ARRIVALMIN 30
    // and ARRIVALMAX 120 the entry passes from 750 to 840. A ScheduleTimeNow of 0 switches the
    // test off.
    if (e.Dep >= 0 && (a.ARRIVALMIN > 0 || a.ARRIVALMAX > 0) && ScheduleTimeNow != 0) {
      const int depMinutes = e.Dep / 100 * 60 + e.Dep % 100;
      if (ScheduleTimeNow < depMinutes - a.ARRIVALMAX || ScheduleTimeNow > depMinutes - a.ARRIVALMIN) {
        Reason("Not Now");
        continue;
      }
    }
    // An entry without a size fits any aircraft; otherwise its size may not exceed the aircraft's
    // volume class.
    if (e.Size > 0 && e.Size > AircraftConfig.VOLUMECLASS) {
      Reason("AC Size");
      continue;
    }
    if (e.Type[0] && !Same(e.Type, AircraftConfig.TYPE)) {
      Reason("AC Type");
      continue;
    }
    LegKind kind = kLegFirst;
    int k = -1;
    const char* dep = e.From;
    const char* dest = e.To;
    if (Same(here, e.From)) {
      kind = kLegFirst;
    } else if (Same(here, e.To) && e.Legs[0][0]) {
      // Being at To helps only if the flight goes on from there, hence the test for a first
      // further leg.
      kind = kLegFromTo;
      dep = e.To;
      dest = e.Legs[0];
    } else {
      // The loop runs on after a match, so an airport that appears in several slots is taken at
      // its last one.
      for (int i = 0; i < kScheduleMaxLegs; ++i)
        if (e.Legs[i][0] && Same(here, e.Legs[i])) k = i;
      if (k < 0) {
        Reason("NotHere");
        continue;
      }
      // This test has to come before the next one, which reads slot k + 1 and would otherwise pass
      // the end of the array.
      if (k == kScheduleMaxLegs - 1) {
        Reason("LastLink1");
        continue;
      }
      if (!e.Legs[k + 1][0]) {
        Reason("LastLink2");
        continue;
      }
      kind = kLegFromSlot;
      dep = e.Legs[k];
      dest = e.Legs[k + 1];
    }
    if (ForcedDest[0] && !Same(ForcedDest, dest)) {
      Reason("NotThere");
      continue;
    }
    const int depIdx = FindAirport(dep);
    int destIdx = FindAirport(dest);
    // A destination missing from the table gets two more chances, first by its own code and then
    // through LSA. The index is looked up again after each, and only then is the entry given up.
    if (destIdx < 0) {
      char code[kIcaoSize];
      Copy(code, sizeof code, dest);
      LoadAirportByIcao(code);
      destIdx = FindAirport(dest);
      if (destIdx < 0) {
        LSA(code, -1, 100, MinimumLandingRunway());
        destIdx = FindAirport(dest);
      }
    }
    if (destIdx < 0 || depIdx < 0) {
      Reason("CantFindAP");
      continue;
    }
    // An empty list or one starting with '0' means no restriction. Otherwise the weekday's digit
    // has to occur in it: weekday 3 passes "135" but not "12".
    if (e.Days[0] && e.Days[0] != '0' && !std::strchr(e.Days, '0' + weekday)) {
      Reason("NotToday");
      continue;
    }
    // The required landing length is scaled by the schedule's own factor before it is held against
    // the destination's runway.
    if (OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH &&
        MinimumLandingRunway() * OptionSettings.RUNWAY_FACTOR_FOR_SCHEDULE > AirportTable.Rwy[destIdx]) {
      Reason("TooSmall");
      continue;
    }
    const int distance = AirportDistance(depIdx, destIdx, nullptr);
    if (distance < 2) {
      Reason("TooClose");
      continue;
    }
    if (OptionSettings.TIME_CONSTRAIN_SCHEDULES && a.DEFTIMELIMIT > 0) {
      // With MaxRangeNM 1000 the accepted distances run from 500 to 1200. The upper limit has a
      // fifth of slack, and the lower one drops flights far too short for the time limit.
      if (distance > MaxRangeNM * 1.2) {
        Reason("TooLong");
        continue;
      }
      if (distance < MaxRangeNM / 2) {
        Reason("TooQuick");
        continue;
      }
    }
    if (HasIssue(depIdx, destIdx, e.Dep > 0)) {
      // No reason is logged for an airport issue, so the pointer is advanced here by hand.
      ++SchPtr;
      continue;
    }
    TakeEntry(e, kind, k, dep, dest);
    // The indexes are stored last, after TakeEntry has filled the codes they belong to.
    CurrentFlight.DepIdx = depIdx;
    CurrentFlight.DestIdx = destIdx;
    return true;
  }
  return false;
}

// The charter destination: the home base by the bias, else a node. The index or -1.
int CharterDestination() {
  const AirlineConfigRec& a = AirlineConfig;
  const int here = FindAirport(CurrentAirport.Icao);
  // The home base has to be another airport, within range, without issues and, when runways are
  // enforced, suitable. A HOMEBIAS of 30 accepts draws 0 to 29. If any test fails, a node is
  // sought instead.
  if (a.HOMEBASE[0] && !Same(a.HOMEBASE, CurrentAirport.Icao) && here >= 0) {
    const int home = FindAirport(a.HOMEBASE);
    if (home >= 0 && AirportDistance(here, home, nullptr) <= MaxRangeNM && RandomBelow(100) < a.HOMEBIAS &&
        !HasIssue(here, home, 0) &&
        (OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH == 0 ||
         RunwaySuitable(home, MinimumLandingRunway(), nullptr, nullptr, 0) == 2))
      return home;
  }
  return FindNode();
}

int MaxRange() { return AircraftConfig.MaxRange; }

// The time limit of the search: the device's limit when set, else the airline's.
int TimeLimit() { return MaxFlightMinutes > 0 ? MaxFlightMinutes : AirlineConfig.DEFTIMELIMIT; }

void AppendTrace(const char* text) {
  // Once the buffer is full further steps are dropped. The trace is only for the log, so the
  // search itself isn't affected.
  const size_t used = std::strlen(SearchTrace);
  if (used < sizeof SearchTrace - 1) std::snprintf(SearchTrace + used, sizeof SearchTrace - used, "%s", text);
}

bool Listed(const char* dest) {
  for (int i = 0; i < FlightChoices.Count; ++i)
    if (Same(FlightChoices.Entry[i].Arr, dest)) return true;
  return false;
}

void StoreChoice() {
  // There is no bound check here: MFT's loop condition keeps Count below kMaxFlightChoices before
  // it gets this far.
  FlightChoice& c = FlightChoices.Entry[FlightChoices.Count++];
  const CurrentFlightRec& f = CurrentFlight;
  c.FlightNo = f.FlightNo;
  c.DepTime = f.SchedDep;
  Copy(c.Dep, sizeof c.Dep, f.Dep);
  Copy(c.Arr, sizeof c.Arr, f.Dest);
  Copy(c.Alt, sizeof c.Alt, f.Alt);
  c.Distance = LegPlan.Distance;
  c.BlockMinutes = PlannedFlight.BlockMinutes;
  c.Fuel = f.Fuel;
  c.OverCapacity = PlannedFlight.ExcessFuel;
  c.Payload = f.Payload;
  c.Passengers = f.Passengers;
  c.SpecialLoad = f.SpecialLoad;
  // The whole flight is kept besides the listed figures, because SetupLegAirports restores the
  // current flight from it.
  c.Flight = f;
}

// Plans the current flight's leg from dep (fuel, distance, course, ground and block minutes) and
// keeps its payload within the landing and take-off weights with that fuel.
void PlanLegWithinWeights(const char* dep) {
  CurrentFlightRec& f = CurrentFlight;
  // NewDes comes first because the weight correction below uses the fuel figures it plans.
  NewDes(3, f.Payload, 1, AircraftConfig.CRUISEALT, dep, f.Dest);
  const AircraftConfigRec& ac = AircraftConfig;
  f.Payload = WeightCorrectedPayload(f.Payload, f.Fuel, ac.EMPTYWEIGHT, PlannedFlight.TripFuel + PlannedFlight.TaxiFuel,
                                     ac.MAXLANDINGWEIGHT, ac.MAXTAKEOFFWEIGHT > 0 ? ac.MAXTAKEOFFWEIGHT : ac.MAXGROSSWEIGHT);
  // Whole units of 2000 are counted, and the added minute keeps the time above zero. A payload of
  // 45000 at 60 seconds each gives 22 * 60 / 60 + 1 = 23 minutes.
  f.LoadMinutes = f.Payload / 2000 * ProfileSettings.SecsPerTon / 60 + 1;
  EstimateFlightTime(LegPlan.Distance, RoutePlan.GroundMinTotal, AircraftConfig.CRUISEALT);
  ZR(4);
}

}  // namespace

// The landing limit is applied first, and the take-off weight uses the payload already cut. With
// payload 40000, fuel 20000, empty 90000, burnt 12000 and limits 135000 and 145000, landing is
// 138000 and the payload drops to 37000. Take-off is then 147000, so 2000 plus a margin of 100
// come off, leaving 34900. A limit of 0 isn't applied, and the result is never negative.
int WeightCorrectedPayload(int payload, int fuel, int empty, int burnt, int maxLanding, int takeoffLimit) {
  if (empty < 0) empty = 0;
  const int landing = payload + fuel + empty - burnt;
  if (maxLanding > 0 && landing > maxLanding) payload -= landing - maxLanding;
  const int takeoff = payload + fuel + empty;
  if (takeoffLimit > 0 && takeoff > takeoffLimit) payload -= takeoff - takeoffLimit + 100;
  return payload < 0 ? 0 : payload;
}

int RangeLimit(int cut) {
  // Multiplying by 100 first keeps the part of an hour in whole numbers: 90 minutes give 150, and
  // at speed 450 the range is 675.
  int range = TimeLimit() * 100 / 60 * AircraftConfig.CRUISESPEED / 100;
  if (!cut) return range;
  // No time limit gives a range of 0. With cut set, the aircraft's own range then stands in for
  // it.
  if (range == 0) range = MaxRange();
  if (MaxRange() > 0 && range > MaxRange()) range = MaxRange();
  return range;
}

// ---- further legs --------------------------------------------------------------------------------

void ClearLegs() { std::memset(CurrentFlight.Legs, 0, sizeof CurrentFlight.Legs); }

int ShiftLegs() {
  // Going upwards, each slot is read before it is overwritten. The last slot is emptied
  // afterwards, or its leg would appear twice.
  for (int k = 0; k + 1 < kFlightLegs; ++k) Copy(CurrentFlight.Legs[k], kFlightCodeSize, CurrentFlight.Legs[k + 1]);
  CurrentFlight.Legs[kFlightLegs - 1][0] = 0;
  return 1;
}

// Writes icao into target only if the airport is in the table and IAA has no objection; a refusal
// leaves target as it was. Either outcome is logged. The departure is passed as -1 because only
// the destination is judged here.
int PAL(char* target, const char* icao) {
  if (!icao || !icao[0]) return 0;
  std::snprintf(LogText, kLogTextSize, "PAL(__, %s) ", icao);
  const int index = FindAirport(icao);
  int result = 0;
  if (index < 0) {
    AppendBounded(LogText, "Dest not found.", kLogTextSize);
  } else {
    char issue[kIssueSize] = "";
    IAA(-1, index, -1, issue, sizeof issue, nullptr, 0);
    if (issue[0]) {
      AppendBounded(LogText, issue, kLogTextSize);
    } else {
      Copy(target, kFlightCodeSize, icao);
      result = 1;
    }
  }
  LogBuffer();
  return result;
}

// ---- GF ------------------------------------------------------------------------------------------

int GF(const char* dest, int minLoad, int weekday) {
  MaxRangeNM = RangeLimit(1);
  CurrentFlightRec& f = CurrentFlight;
  const char* here = CurrentAirport.Icao;
  if (dest && dest[0]) {
    Copy(f.Dep, sizeof f.Dep, here);
    Copy(f.Dest, sizeof f.Dest, dest);
    f.Seq = NFS(f.FlightNo, f.Dest);
    f.DepIdx = FindAirport(f.Dep);
    f.DestIdx = FindAirport(f.Dest);
    ShiftLegs();
    // If the schedule has no such leg under this flight number, the times and service of the
    // previous leg must not remain, so they are marked as absent.
    if (FindScheduledLeg(f.FlightNo, f.Dest) < 0) {
      f.SchedDep = f.SchedArr = -1;
      f.Service = 0;
    }
  } else if (!WalkSchedule(weekday)) {
    // A charter is the fallback after the schedule has run out. It is never offered when a
    // destination is forced, since it could lead elsewhere.
    if (CharterAllowed != 1 || ForcedDest[0]) return kGfNoFlight;
    f.FlightNo = NewFlightNumber();
    const int q = CharterDestination();
    if (q < 0) return kGfNoCharterDest;
    Copy(f.Dep, sizeof f.Dep, here);
    Copy(f.Dest, sizeof f.Dest, AirportTable.Icao[q]);
    // These fields may still hold values of the last schedule entry examined, so each one a
    // charter lacks is emptied.
    f.Alt[0] = 0;
    f.SchedDep = f.SchedArr = -1;
    f.SpecType[0] = 0;
    f.Seq = NFS(f.FlightNo, f.Dest);
    f.DepIdx = FindAirport(here);
    f.DestIdx = q;
    ClearLegs();
  }

  // The item table is filled on first need, before the payload is drawn.
  if (ItemTypeTable.Count == 0) LoadItems();
  if (MakePayload(minLoad) < 0) return kGfPayloadFailed;
  PlanLegWithinWeights(here);
  // A usable flight returns its destination index, and failures return the negative kGf codes that
  // MFT tests for.
  return f.DestIdx;
}

// ---- MFT -----------------------------------------------------------------------------------------

int MFT(int weekday, int flightNo, const char* depIcao, int keep) {
  const bool administrator = CurrentDeliverable == Deliverable::Administrator;
  if (administrator) keep = 0;
  const AircraftConfigRec& ac = AircraftConfig;
  const AirlineConfigRec& al = AirlineConfig;
  const int cruise = ac.CRUISESPEED > 0 ? ac.CRUISESPEED : 0;
  // The reserve minutes are turned into a distance at 85 percent of cruise speed: 45 minutes give
  // 3825 / 60 = 63, and at 450 that is 283. It is held back from the aircraft's range.
  const int reserve = (OptionSettings.RESERVE_FUEL_IN_MINUTES * 85 / 60) * cruise / 100;
  int range = cruise * TimeLimit() / 60;
  if (MaxRange() > 0 && MaxRange() - reserve < range) range = MaxRange() - reserve;
  const int seats = ac.PAXSEATS > 0 ? ac.PAXSEATS : 0;
  // The minimum load is a fifth of the seats plus one, so 150 seats give 31. The cut below brings
  // an aircraft without seats back to 0.
  int minLoad = seats * 20 / 100 + 1;
  if (minLoad > seats) minLoad = seats;

  char previous[kIcaoSize];
  Copy(previous, sizeof previous, LastSearchIcao);
  const int airportsAtStart = AirportTable.Count;
  const char* from = depIcao ? depIcao : "";
  // The airport table is loaded again only for another place, another range or when it holds fewer
  // than ten airports. Repeated searches from the same airport reuse it.
  if ((std::strlen(from) > 1 && !Same(from, LastSearchIcao)) || range != LastSearchRange ||
      AirportTable.Count < 10) {
    char code[kIcaoSize];
    Copy(code, sizeof code, from);
    LSA(code, 2, range, MinimumLandingRunway());
    Copy(LastSearchIcao, sizeof LastSearchIcao, from);
    LastSearchRange = range;
    // The table was loaded anew: the current airport's index with it.
    if (CurrentAirport.Icao[0]) CurrentAirport.Index = SearchAirportTable(CurrentAirport.Icao);
  }

  PlannedFlight.PointCount = -1;
  FlightChoices.Count = 0;
  FlightChoices.Shown = 0;
  SchPtr = 0;
  std::memset(CharterOffered, 0, sizeof CharterOffered);
  SearchTrace[0] = 0;
  CharterAllowed = (RandomBelow(100) < al.CHARTERPCT || al.CHARTERPCT >= 100) ? 1 : 0;
  AllowedCharters = RandomBelow(al.CHARTERMAX) + 1;
  // Without this cut the + 1 above would turn a CHARTERMAX of 0 into one charter.
  if (AllowedCharters > al.CHARTERMAX) AllowedCharters = al.CHARTERMAX;

  // The loop clears the service and GF overwrites it for each candidate, so the current value is
  // kept here and restored after the search.
  const int savedService = CurrentFlight.Service;
  const int loaded = AirportTable.Count;
  // Two attempts are allowed for each loaded airport, up to 512: 200 airports give 400 attempts.
  const int maxAttempts = 2 * loaded < 512 ? 2 * loaded : 512;
  int attempts = 0;
  int charters = 0;
  bool stoppedNoDest = false;
  CurrentFlightRec& f = CurrentFlight;
  while (++attempts <= maxAttempts && FlightChoices.Count < al.MAXFLIGHTS && FlightChoices.Count < kMaxFlightChoices) {
    f.Service = 0;
    const int r = GF("", minLoad, weekday);
    if (r == kGfNoCharterDest) {
      stoppedNoDest = true;
      break;
    }
    // A failed payload or a missing flight only uses up an attempt, and the next one may still
    // succeed.
    if (r < 0) continue;
    // Any flight without a departure time counts as a charter, including a schedule entry that has
    // none.
    const bool charter = f.SchedDep < 0;
    // The time and range limits apply to charters only, while the fuel capacity applies to every
    // flight. With a limit of 120 minutes a charter may take up to 180.
    const int limit = TimeLimit();
    if ((limit > 0 && PlannedFlight.BlockMinutes > 1.5 * limit && charter) ||
        (ac.FUELCAPACITY > 0 && f.Fuel > ac.FUELCAPACITY) || (MaxRange() > 0 && LegPlan.Distance > MaxRange() && charter))
      continue;
    if (charter) {
      if (!CharterAllowed) continue;
      // The airport is marked before the later tests, so FindNode won't draw it again in this
      // search even if this charter is refused.
      if (f.DestIdx >= 0) CharterOffered[f.DestIdx] = 1;
      // Past the allowance the count is taken back. If the schedule is used up as well, only
      // charters could follow, so the search ends; otherwise entries still to come may fit.
      if (++charters > AllowedCharters) {
        --charters;
        if (SchPtr >= ScheduleCount) break;
        continue;
      }
    }
    // A repeated destination is refused for charters only, since the schedule may serve it several
    // times. A negative flightNo accepts all numbers, and with keep 0 a flight with excess fuel is
    // dropped.
    const bool refused = Same(f.Dep, f.Dest) || (charter && Listed(f.Dest)) ||
                         (flightNo >= 0 && f.FlightNo != flightNo) || (keep == 0 && PlannedFlight.ExcessFuel > 0);
    if (refused) {
      // A refused charter gives its place in the allowance back to a later one.
      if (charter) --charters;
      continue;
    }
    StoreChoice();
    if (ForcedDest[0]) break;
    char step[48];
    std::snprintf(step, sizeof step, "r=%s:%d%s ", f.Dest, f.SchedDep, charter ? "e" : "");
    AppendTrace(step);
  }
  // The loop condition increments before it compares, so running out leaves the count one too high
  // for the log.
  if (attempts > maxAttempts) attempts = maxAttempts;
  f.Service = savedService;
  LastSearchCount = FlightChoices.Count;
  Copy(LastSearchIcao, sizeof LastSearchIcao, from);
  if (stoppedNoDest && OptionSettings.PERCENTNODE > 90 && AirlineConfig.NodeCount < 2 * al.MAXFLIGHTS) AppendTrace("A PN-HNN ");

  if (!OptionSettings.DISABLE_LOG_SEARCH) {
    LogFormat("MFT - d=%d f=%d i=%s, l=%d l=%s MF=%d MP=%d CF=%d CS=%d FM=%d FB=%s ml=%d cc=%d TC=%d DT=%d FO=%d "
              "PCT=%d HNN=%d SNN=%d NN=%d GF=%s",
              weekday, flightNo, from, administrator ? 0 : keep, previous, al.MAXFLIGHTS, minLoad, CharterAllowed,
              AllowedCharters, FlightChoices.Count, from, attempts, charters, al.DEFTIMELIMIT, f.SchedDep,
              PlannedFlight.ExcessFuel, OptionSettings.PERCENTNODE, AirlineConfig.NodeCount, airportsAtStart, AirportTable.Count,
              SearchTrace);
    LogFormat("AC - PW=%d PS=%d PGA=%d PR=%d PMR=%d LARFM=%d MR=%d PS=%d FA=%d MP=%d", ac.MAXGROSSWEIGHT,
              ac.PAXSEATS, ac.CRUISEALT, ac.CRUISESPEED, ac.MINRUNWAY, MinimumLandingRunway(), ac.MaxRange,
              ac.PAXSEATS, ac.FUELCAPACITY, ac.MAXPAYLOAD);
    LogFormat("AP - RCA=%d RPA=%d RC=%d CT=%d IL=%d MI=%d NU=%d", range, LastSearchRange, loaded, al.NEEDCT,
              al.NEEDILS, al.MILITARY, al.NUMERIC);
  }
  // The setting is cleared when the search ends, so it has to be set again for the next one.
  NewDesQuiet = 0;
  return FlightChoices.Count;
}

// ---- charters ------------------------------------------------------------------------------------

int NewFlightNumber() {
  // The number is first sought above all those in the logbook and the choices. With SchMaxNo 800,
  // a draw of 120 and 950 as the highest in use, it starts at 951 and adds a random gap. Above
  // MAXFLIGHTNO it goes back to 920 and steps upwards instead.
  const int r = RandomBelow(501);
  int n = SchMaxNo + r;
  if (n < 0) n = 0;
  for (int i = 0; i < LogCount; ++i)
    if (Logbook[i].Logno > n) n = Logbook[i].Logno;
  for (int i = 0; i < FlightChoices.Count; ++i)
    if (FlightChoices.Entry[i].FlightNo > n) n = FlightChoices.Entry[i].FlightNo;
  if (n == 0) n = RandomBelow(100) + 99;
  ++n;
  if (n <= AirlineConfig.MAXFLIGHTNO) return n + RandomBelow(OptionSettings.FLIGHTGAP);
  n = SchMaxNo + r;
  // The tries are bounded because a random step can be 0 and the numbers may be densely used.
  for (int tries = 0; tries < 512; ++tries) {
    bool free = true;
    for (int i = 0; i < LogCount && free; ++i)
      if (Logbook[i].Logno == n) free = false;
    for (int i = 0; i < FlightChoices.Count && free; ++i)
      if (FlightChoices.Entry[i].FlightNo >= n) free = false;
    if (free) break;
    n += RandomBelow(OptionSettings.FLIGHTGAP);
  }
  return n;
}

int FindNode() {
  const int loaded = AirportTable.Count;
  if (loaded <= 0) return -1;
  // One draw settles for the whole call whether only nodes are accepted; it isn't repeated for
  // each airport.
  const bool nodes = AirlineConfig.NodeCount > 0 && OptionSettings.PERCENTNODE > 0 && RandomBelow(100) < OptionSettings.PERCENTNODE;
  int dep = CurrentAirport.Icao[0] ? FindAirport(CurrentAirport.Icao) : -1;
  if (dep < 0) dep = FindAirport(CurrentFlight.Dep);
  if (dep < 0) return -1;
  const int minLanding = MinimumLandingRunway();
  // The least distance shrinks with each pass when the airline's time limit is at least 60. With
  // MaxRangeNM 1200 it is 600 in pass 0, 400 in pass 1 and 300 in pass 2. Airports within 20 are
  // refused in every pass.
  auto refused = [&](int q, int pass) {
    if (q == dep || CharterOffered[q]) return true;
    const int d = AirportDistance(dep, q, nullptr);
    if (d > MaxRangeNM || d <= 20) return true;
    if (AirlineConfig.DEFTIMELIMIT >= 60 && d < MaxRangeNM / (pass + 2)) return true;
    return nodes && !NodeExists(AirportTable.Icao[q]);
  };
  auto takes = [&](int q) { return RunwaySuitable(q, minLanding, nullptr, nullptr, 0) == 2 && !HasIssue(dep, q, 0); };
  int pass = 0;
  for (int i = 0; i <= 4 * loaded && i < kMaxExamined; ++i) {
    // One pass is as many draws as there are airports: with 100 loaded, draws 0 to 99 are pass 0,
    // and the last one, number 400, is pass 4.
    pass = i / loaded;
    const int q = RandomBelow(loaded);
    if (!refused(q, pass) && takes(q)) return q;
  }
  // Random draws can miss airports, so the table is finally gone through in order, with the
  // distance rule of the last pass reached.
  for (int q = 0; q < loaded; ++q)
    if (!refused(q, pass) && takes(q)) return q;
  return -1;
}

// ---- the leg table and the chosen flight ---------------------------------------------------------

int StoreLeg(int slot) {
  if (slot < 0 || slot >= kLegSlots) return 0;
  LegRecord& l = LegTable.Slot[slot];
  const CurrentFlightRec& f = CurrentFlight;
  l.Used = 1;
  l.FlightNo = f.FlightNo;
  l.Seq = f.Seq;
  Copy(l.Dep, sizeof l.Dep, f.Dep);
  Copy(l.Dest, sizeof l.Dest, f.Dest);
  Copy(l.Alt, sizeof l.Alt, f.Alt);
  // The legs are copied as raw bytes, so both arrays need the same slot size, and the flight's
  // must be at least as large.
  std::memcpy(l.Legs, f.Legs, sizeof l.Legs);
  l.SchedDep = f.SchedDep;
  l.SchedArr = f.SchedArr;
  l.Service = f.Service;
  l.GroundMinutes = RoutePlan.GroundMinTotal;
  return 1;
}

int SetupLegAirports(int choice) {
  if (choice < 0 || choice >= FlightChoices.Count) return 0;
  const FlightChoice& c = FlightChoices.Entry[choice];
  CurrentFlight = c.Flight;
  // The stored indexes date from the search, so they are looked up again in the table as it is
  // now.
  CurrentFlight.DepIdx = FindAirport(CurrentFlight.Dep);
  CurrentFlight.DestIdx = FindAirport(CurrentFlight.Dest);
  // An alternate of fewer than two characters counts as none. One already chosen is kept.
  if (std::strlen(CurrentFlight.Alt) < 2 && CurrentFlight.DepIdx >= 0 && CurrentFlight.DestIdx >= 0) {
    const int alt = PickAlternate(CurrentFlight.DepIdx, CurrentFlight.DestIdx);
    if (alt >= 0) Copy(CurrentFlight.Alt, sizeof CurrentFlight.Alt, AirportTable.Icao[alt]);
  }
  // The leg's plan (distance, course, ground and block minutes, fuel) still holds the last flight
  // the search examined, and the search planned the fuel before an alternate was chosen: the
  // chosen leg is planned again, with its alternate, and its payload kept within the weights.
  if (CurrentFlight.DepIdx >= 0 && CurrentFlight.DestIdx >= 0) PlanLegWithinWeights(CurrentFlight.Dep);
  // The leg is stored last, because it takes over the alternate and the ground minutes settled
  // above.
  StoreLeg(0);
  return 1;
}

int PlanAcceptedLegFuel() {
  CurrentFlightRec& f = CurrentFlight;
  const int total = PlanReleaseFuel();
  // Without a fuel figure the flight's fuel and payload stay as the selection left them.
  if (total <= 0) return 0;
  // The fuel is limited against the present payload first, and the payload is then fitted to that
  // fuel. TotalFuel has to follow, so that the plan and the flight agree.
  f.Fuel = MaxFuelForWeights(f.Payload, total);
  PlannedFlight.TotalFuel = f.Fuel;
  const AircraftConfigRec& ac = AircraftConfig;
  f.Payload = WeightCorrectedPayload(f.Payload, f.Fuel, ac.EMPTYWEIGHT, PlannedFlight.TripFuel + PlannedFlight.TaxiFuel,
                                     ac.MAXLANDINGWEIGHT, ac.MAXTAKEOFFWEIGHT > 0 ? ac.MAXTAKEOFFWEIGHT : ac.MAXGROSSWEIGHT);
  f.LoadMinutes = f.Payload / 2000 * ProfileSettings.SecsPerTon / 60 + 1;
  return 1;
}

void ResetFlightSelectionState() {
  FillPlanLinkCalls();
  MaxRangeNM = 0;
  ScheduleTimeNow = 0;
  ForcedDest[0] = 0;
  CharterAllowed = AllowedCharters = 0;
  std::memset(CharterOffered, 0, sizeof CharterOffered);
  MaxFlightMinutes = SavedMaxFlightMinutes = 0;
  LegPlan = LegPlanRec{};
  NewDesQuiet = 0;
  // Clearing the counts is enough, because the stored entries are read only below Count.
  FlightChoices.Count = FlightChoices.Shown = 0;
  LastSearchIcao[0] = 0;
  // With the empty place name this makes the next MFT treat the airport table as loaded for
  // another range, so it is loaded again.
  LastSearchRange = -1;
  LastSearchCount = 0;
  SearchTrace[0] = 0;
  LegTable = LegTableRec{};
  ResetOpenFlightsState();
}

}  // namespace vt
