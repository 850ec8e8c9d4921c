// Open flights and new destinations (OpenFlights.h).
#include "Selection/OpenFlights.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Papers/PreflightFile.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/FlightStart.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/Alternates.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/BlockTimes.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"

namespace vt {

// Picks the logged flight the aircraft can resume, retires an overdue one, works out checkride
// standing and plans ferry and special legs. The two finders walk Logbook for records with Status
// 0; FindOpenFlight leaves the number and sequence of its match in CurrentFlight. The two leg
// setups fill CurrentFlight from LegChangeInputs and then call NewDes, which puts distance and
// minutes in LegPlan, fuel in CurrentFlight and ground minutes in RoutePlan. The time estimate
// after it reads those values, so that order must stay.
LegChangeInputsRec LegChangeInputs;
// Rebuilt from the logbook by CheckrideStatus, so values set by hand last only until its next full
// pass.
CheckrideStateRec CheckrideState;

namespace {

// Set once CancelOverdueFlight has marked a flight canceled; it blocks a second such cancellation
// until the state is reset.
int CancelledThisRun = 0;
// One flag per CopyCounted field, so each message is logged once.
int SsfCutLogged[3] = {0, 0, 0};

// Compares without regard to ASCII case. Both strings must end together, so a prefix does not
// match.
bool SameText(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    const char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
    if (!x) return true;
  }
}

// Accepts the aircraft's own type text or an alias of it; MatchTypeAlias gives a negative value
// for no match.
bool TypeMatches(const char* type) {
  return SameText(type, AircraftConfig.TYPE) || MatchTypeAlias(type, AircraftConfig.TYPE) >= 0;
}

// The record was committed for another registration than the aircraft's.
bool OtherRegistration(const logrec& r) { return r.ACID[0] && !SameText(r.ACID, AircraftConfig.REG); }

int CurrentPilot() { return ProfileSettings.CurrentPilot; }

// Minutes since local midnight, with the seconds dropped: 45296 seconds gives 754, which is 12:34.
int LocalMinutesOfDay() {
  double seconds = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &seconds, nullptr, nullptr);
  return static_cast<int>(seconds) / 60;
}

}  // namespace

// ---- open flights --------------------------------------------------------------------------------

int FindOpenFlight() {
  const AirlineConfigRec& a = AirlineConfig;
  const char* reg = AircraftConfig.REG;
  LogFormat("Looking for an open flight for pilot #%d in aircraft %s%s%s positioned at %s.  LP:%d", CurrentPilot(),
            AircraftConfig.TYPE, reg[0] ? " " : "", reg, CurrentAirport.Icao, LogCount);
  // Used in the log line alone; no flight is chosen by it. The added 1 keeps a draw of 0 from
  // becoming the divisor below.
  const int ran = RandomBelow(5) + 1;
  const int haze = a.DROPHOURS + a.ARRIVALMIN + a.ARRIVALMAX + a.GATEREADY;
  LogFormat("Drop = %d.  Amin = %d.  Amax = %d.  Ready = %d.  Haze = %d.  Other = %d.  Ran = %d.  Zulu=%d.", a.DROPHOURS,
            a.ARRIVALMIN, a.ARRIVALMAX, a.GATEREADY, haze, haze / ran, ran, OptionSettings.USE_ZULU_TIME);
  int zy = 0, zd = 0, zh = 0, zm = 0;
  GetZuluTime(&zy, &zd, &zh, &zm);
  const int local = LocalMinutesOfDay();
  LogFormat("Local time = %0d:%0d. (%0d:%0dZ.)  DOYz = %d.  YEARz = %d.", local / 60, local % 60, zh, zm, zd, zy);

  int open = 0, pilot = 0, airport = 0, type = 0, matching = 0, noPreflight = 0, missed = 0;
  int found = -1;
  // The first record to pass every test wins, in logbook order. Each counter shows how far the
  // records got, so the summary line tells which test turned them away.
  for (int i = 0; i < LogCount && found < 0; ++i) {
    const logrec& r = Logbook[i];
    if (r.Status != 0) continue;
    ++open;
    if (r.PilotNo != CurrentPilot()) continue;
    ++pilot;
    if (!SameText(r.SRC, CurrentAirport.Icao)) continue;
    ++airport;
    if (!TypeMatches(r.ACType)) continue;
    ++type;
    if (OtherRegistration(r)) continue;
    ++matching;
    // Set before ReadPreflight, which is handed just the destination. Each rejection below clears
    // both values again, while an accepted flight leaves them in place for the caller.
    CurrentFlight.FlightNo = r.Logno;
    CurrentFlight.Seq = r.Seq;
    if (ReadPreflight(r.DST) < 0) {
      LogFormat("MPF %d", ++noPreflight);
      CurrentFlight.FlightNo = CurrentFlight.Seq = 0;
      continue;
    }
    const int depart = PreflightFile.Depart;
    // A preflight file without a departure time has no window to test, so the flight is taken at
    // once.
    if (depart < 0) {
      LogFormat("Found %d (No SchedDept)", r.Logno);
      found = i;
      break;
    }
    // The sign of OutYear is a flag, not part of the year, so it is removed before the date
    // arithmetic.
    const int outYear = std::abs(static_cast<int>(r.OutYear));
    const int t = TDIM(outYear, r.OutDay, r.OutHour, r.LogOutMin, zy, zd, zh, zm);
    // A coarse test on the full date, ahead of the time-of-day window, which knows no dates. With
    // ARRIVALMAX 60, values from -120 to 30 go on to the window.
    if (t > 30 || t < -2 * a.ARRIVALMAX) {
      LogFormat("Found %d (SchedDept / Time mismatch) Log: %d %d %d:%dZ / Now: %d %d %d:%dZ", r.Logno, outYear, r.OutDay,
                r.OutHour, r.LogOutMin, zy, zd, zh, zm);
      ++missed;
      CurrentFlight.FlightNo = CurrentFlight.Seq = 0;
      continue;
    }
    // HHMM to minutes of the day: 1430 gives 14 * 60 + 30 = 870.
    const int d = depart / 100 * 60 + depart % 100;
    // A negative OutYear marks a flight kept in Zulu time, so the clock compared must be Zulu as
    // well; otherwise it is the local one.
    int now = r.OutYear < 0 ? zh * 60 + zm : local;
    // Before midnight of the departure day the clock is counted as negative minutes. For a Zulu
    // departure at 00:20 (d = 20) with ARRIVALMAX 60 and ARRIVALMIN 10, the window is -40 to 10,
    // and 23:50 becomes 1430 - 1440 = -10, which lies inside it.
    if (r.OutDay > zd) now -= 1440;
    const int early = d - a.ARRIVALMAX;
    int late = d - a.ARRIVALMIN;
    if (late < 0) late += 1440;
    if (now >= early && now <= late) {
      LogFormat("Found %d (SchedDept)", r.Logno);
      found = i;
      break;
    }
    LogFormat("Found %d (SchedDept Not Ready) - Now %d, Early %d, Late %d", r.Logno, now, early, late);
    ++missed;
    CurrentFlight.FlightNo = CurrentFlight.Seq = 0;
  }
  LogFormat("Finding Flights - R: %d, Open: %d, CorrectPilot: %d, AirportMatch: %d, AircraftType: %d, Matching: %d, "
            "No Preflight: %d, Missed Schedule: %d",
            LogCount, open, pilot, airport, type, matching, noPreflight, missed);
  return found;
}

int FindNearbyOpenFlight() {
  const char* reg = AircraftConfig.REG;
  LogFormat("Looking for an open flight for pilot #%d in aircraft %s%s%s within 5 miles of %s.  LP:%d", CurrentPilot(),
            AircraftConfig.TYPE, reg[0] ? " " : "", reg, CurrentAirport.Icao, LogCount);
  int open = 0, close = 0, pilot = 0, type = 0, matching = 0;
  // Measures from the aircraft's position to each record's departure airport instead of comparing
  // airport codes. It reads no preflight file, tests no departure time and leaves CurrentFlight
  // alone.
  for (int i = 0; i < LogCount; ++i) {
    const logrec& r = Logbook[i];
    if (r.Status != 0) continue;
    ++open;
    const int src = FindAirport(r.SRC);
    if (src < 0) continue;
    // The result arrives in the shared LastDistance, which must be read before another distance
    // call replaces it.
    DistanceAndBearing(SimStateRecord.PlaneLatitude, SimStateRecord.PlaneLongitude, AirportTable.Lat[src],
                       AirportTable.Lon[src], 0);
    if (LastDistance >= 6) continue;
    ++close;
    if (r.PilotNo != CurrentPilot()) continue;
    ++pilot;
    if (TypeMatches(r.ACType)) ++type;
    if (OtherRegistration(r)) continue;
    ++matching;
    return i;
  }
  // Reached only when nothing matched, since a match returns from inside the loop.
  LogFormat("Finding Nearby Flights - Open: %d, AirportClose: %d, CorrectPilot: %d, AircraftType: %d, Matching: %d", open,
            close, pilot, type, matching);
  return -1;
}

void CancelOverdueFlight() {
  if (LogCount < 1) return;
  // Looks at the newest record alone; an older open flight is left as it is.
  logrec& r = Logbook[LogCount - 1];
  if (r.Status != 0 || r.PilotNo != CurrentPilot()) return;
  int y = 0, d = 0, h = 0, m = 0;
  GetZuluTime(&y, &d, &h, &m);
  const int minutes = MinutesBetween(y, d, h, m, std::abs(static_cast<int>(r.OutYear)), r.OutDay, r.OutHour, r.LogOutMin);
  const int allowed = AirlineConfig.DROPHOURS;
  // Whole hours are compared, so a flight gets the rest of its last hour. With DROPHOURS 4, 299
  // minutes count as 4 hours and the flight stays; 300 count as 5 and it is overdue.
  if (minutes < 1 || minutes / 60 <= allowed) return;
  // Mode 1 takes the record off the end of the logbook without a message. It returns ahead of the
  // once-per-run guard, so each call can remove one record.
  if (AirlineConfig.STRICTMODE == 1) {
    --LogCount;
    return;
  }
  // Mode 2 keeps the record but closes it as canceled; other modes leave the flight open.
  if (AirlineConfig.STRICTMODE != 2 || CancelledThisRun) return;
  CancelledThisRun = 1;
  scpy(r.Code, sizeof r.Code, "CR");
  r.Status = 1;
  // The arrival year takes the sign of OutYear, so both ends of the record carry the same time
  // marker.
  const int sign = r.OutYear < 0 ? -1 : 1;
  r.InYear = static_cast<int16_t>(sign * y);
  r.InDay = static_cast<int16_t>(d);
  r.InHour = static_cast<int16_t>(h);
  r.Min = static_cast<int16_t>(m);
  r.Minutes = 0;
  char line1[64];
  char line2[64];
  std::snprintf(line1, sizeof line1, "Flight %d to %s CANCELED", r.Logno, r.DST);
  std::snprintf(line2, sizeof line2, "(%d hours over the %d allowed)", minutes / 60 - allowed, allowed);
  PostDispatchMessage(1, "NOTE", line1, line2, 0, 9999, 1);
}

// ---- checkride -----------------------------------------------------------------------------------

int CheckrideEligibility() {
  int rating = 0;
  // Pilot numbers are held in the low 16 bits of Id, so the upper bits are masked off. A pilot not
  // in the list keeps rating 0, which the switch below accepts for every aircraft.
  for (int i = 0; i < ProfileSettings.PilotCount && i < kMaxPilots; ++i)
    if ((ProfileSettings.Pilots[i].Id & 0xFFFF) == CurrentPilot()) rating = ProfileSettings.Pilots[i].P;
  const int engine = AircraftConfig.SimEngineType;
  switch (rating) {
    // Rating 1 needs engine type 2 and at most one engine; ratings 2 and 3 drop the engine count,
    // and 4 to 7 accept every engine type except 1.
    case 1: return engine == 2 && AircraftConfig.ENGINES <= 1 ? 1 : 0;
    case 2:
    case 3: return engine == 2 ? 1 : 0;
    case 4:
    case 5:
    case 6:
    case 7: return engine != 1 ? 1 : 0;
    default: return 1;
  }
}

void CheckrideStatus() {
  CheckrideStateRec& s = CheckrideState;
  // With checkrides off, only Qualified is written; the other fields keep their earlier values.
  if (AirlineConfig.CHECKRIDE == 0) {
    s.Qualified = 1;
    return;
  }
  s = CheckrideStateRec{};
  // The override works in every mode that uses checkrides, while the pilot's rating can stand in
  // for a checkride in mode 1 only.
  if (LegChangeInputs.CheckrideOverride || (AirlineConfig.CHECKRIDE == 1 && CheckrideEligibility() == 1)) {
    s.Qualified = 1;
    return;
  }
  int last = -1;
  // Walks closed records of exactly this type, aliases not counted. Qualified stays set once
  // earned, while Level and Marks are overwritten by each later checkride record.
  for (int i = 0; i < LogCount; ++i) {
    const logrec& r = Logbook[i];
    if (r.Status != 1 || !SameText(r.ACType, AircraftConfig.TYPE)) continue;
    last = i;
    // A closed flight between two different airports is enough to qualify. A record that returns
    // to its departure airport counts as a checkride, with its result packed in Comment.
    if (!SameText(r.SRC, r.DST) || r.Comment == kCheckrideQualifiedWord) {
      s.Qualified = 1;
    } else {
      // The low three bits are the level and the next three the marks: 43 = 32 + 8 + 3 gives level
      // 3 and marks 1, 0, 1.
      s.Level = r.Comment & 7;
      s.Marks[0] = (r.Comment & 8) ? 1 : 0;
      s.Marks[1] = (r.Comment & 16) ? 1 : 0;
      s.Marks[2] = (r.Comment & 32) ? 1 : 0;
    }
  }
  // Only the latest matching record decides this, so a later flight with another code clears an
  // earlier crash.
  if (last >= 0) s.Crashed = (std::strcmp(Logbook[last].Code, "XX") == 0 && !OptionSettings.DISABLE_CRASH) ? 1 : 0;
}

// ---- NewDes --------------------------------------------------------------------------------------

namespace {

// Minutes of a segment: distance x 100 / speed x 60 / 100 in integer steps, at least 1.
int SegmentMinutes(double distance, int speed) {
  // Each division drops its remainder, so results run slightly low: 50 NM at 120 gives 5000 / 120
  // = 41, then 2460 / 100 = 24 minutes, not 25. The speed must not be 0; NewDes checks its speeds
  // first.
  const int m = static_cast<int>(distance) * 100 / speed * 60 / 100;
  return m < 1 ? 1 : m;
}

// The airport's out (out 1) or in minutes; an airport without times gets a cache slot of 0 and 0.
void GroundMinutesOf(int index, int* out, int* in) {
  if (!GetGroundTimes(AirportTable.Icao[index], AirportTable.Rwy[index], out, in)) {
    *out = *in = DefaultGroundMinutes(AirportTable.Rwy[index]);
    CacheGroundTimes(AirportTable.Icao[index], 0, 0);
  }
}

}  // namespace

int NewDes(int kind, int payload, int ete, int altitude, const char* dep, const char* dest) {
  const AircraftConfigRec& ac = AircraftConfig;
  // These values are divisors further down, so a missing one ends the planning before anything is
  // changed.
  if (ac.CLIMBSPEED < 1 || ac.CLIMBFPM < 1 || ac.CRUISESPEED < 1 || ac.DESCENTSPEED < 1) return kNewDesNoSpeeds;
  const int depIdx = FindAirport(dep ? dep : "");
  // The departure position is stored even when the destination proves unknown and the call then
  // fails.
  if (depIdx >= 0) {
    LegPlan.DepLat = AirportTable.Lat[depIdx];
    LegPlan.DepLon = AirportTable.Lon[depIdx];
  }
  const int destIdx = FindAirport(dest ? dest : "");
  if (destIdx < 0 || depIdx < 0) return kNewDesNoAirport;

  // The loaded plan's legs, with their ground speeds.
  double distance = 0;
  double speedSum = 0;
  int legs = 0;
  // Sums the loaded route from leg 1, and only when a plan is present. Planned speed plus wind
  // adjustment gives the ground speed averaged below.
  for (int r = 1; PlannedFlight.PointCount > 1 && r < RoutePlan.PointCount && r < kPlanPoints; ++r) {
    distance += RoutePlan.LegDistance[r];
    speedSum += RoutePlan.PlannedSpeed[r] + RoutePlan.WindAdjustment[r];
    ++legs;
  }
  // Works out the direct line even when a route is loaded: the course comes from it, and its
  // distance is the fallback.
  DistanceAndBearing(LegPlan.DepLat, LegPlan.DepLon, AirportTable.Lat[destIdx], AirportTable.Lon[destIdx], 0);
  const int course = static_cast<int>(LastBearing);
  // A route under 3 NM is treated as no route. Clearing legs also drops its average speed, so
  // cruise falls back to CRUISESPEED.
  if (distance < 3) {
    distance = LastDistance;
    legs = 0;
  }
  if (distance < 3) return kNewDesTooShort;
  const int averageSpeed = legs > 0 ? static_cast<int>(speedSum / legs) : 0;
  const int cruiseSpeed = averageSpeed >= 1 ? averageSpeed : ac.CRUISESPEED;

  // Caps the altitude at what a climb over one third of the distance can reach. For 120 NM at
  // climb speed 240 and 1500 feet per minute, 40 NM take 10 minutes, so the cap is 15000.
  const double capMinutes = static_cast<int>(distance / 3) * 60.0 / ac.CLIMBSPEED;
  const int cap = static_cast<int>(capMinutes * ac.CLIMBFPM);
  if (altitude > cap) altitude = cap;
  // More than 100 feet per NM is still too high for the leg, so the altitude is chosen anew: 120
  // NM allows 12000, and the 15000 of the cap above would be replaced.
  if (distance * 100 < altitude)
    altitude = ChooseCruiseAltitude(static_cast<int>(distance), course, depIdx, destIdx);

  int out = 0, in = 0, unused = 0;
  GroundMinutesOf(depIdx, &out, &unused);
  GroundMinutesOf(destIdx, &unused, &in);
  // Kept in RoutePlan because the leg setups pass it on to EstimateFlightTime after this call.
  RoutePlan.GroundMinTotal = out + in;

  // Every pass below overwrites the flight's fuel, so the old figure is held for the case where no
  // altitude fits.
  const int savedFuel = CurrentFlight.Fuel;
  // Tries the profile at this altitude and steps down until climb and descent leave some distance
  // for cruise.
  for (;;) {
    double climbT = static_cast<double>(altitude - AirportTable.Alt[depIdx]) / ac.CLIMBFPM;
    // When the airport lies nearly as high as the cruise altitude, or above it, the height
    // difference gives no usable time, so the full altitude is used.
    if (climbT < 1) climbT = static_cast<double>(altitude) / ac.CLIMBFPM;
    double descentT = static_cast<double>(altitude - AirportTable.Alt[destIdx]) / ac.CLIMBFPM;
    if (descentT < 1) descentT = static_cast<double>(altitude) / ac.CLIMBFPM;
    const double climbDist = ac.CLIMBSPEED / 60.0 * climbT;
    const double descentDist = ac.DESCENTSPEED / 60.0 * descentT;
    double cruiseDist = distance - climbDist - descentDist;
    if (cruiseDist < 0) cruiseDist = 0;
    const int climb = SegmentMinutes(climbDist, ac.CLIMBSPEED);
    int cruise = SegmentMinutes(cruiseDist, cruiseSpeed);
    const int descent = SegmentMinutes(descentDist, ac.DESCENTSPEED);
    double shown = 0.95 * ete;
    // Lengthens cruise until the total reaches 95% of the given time, so fuel is not planned for a
    // much shorter flight. With ete 100 and 80 minutes computed, cruise gains 15. A longer
    // computed time stays.
    if (climb + cruise + descent < 0.95 * ete) {
      cruise += static_cast<int>(0.95 * ete) - (climb + cruise + descent);
      shown = cruise;
    }
    if (!NewDesQuiet)
      LogFormat("NewDes(%d %s) p:%d, E:%d, a:%d, flt=%3.0f", kind, dest, payload, ete, altitude, shown);
    CurrentFlight.Fuel = EF(3, climb, cruise, descent, RoutePlan.GroundMinTotal, payload);
    // Tests the distance, not the minutes, since SegmentMinutes gives at least 1 even for an empty
    // cruise. LegPlan's distance, course and minutes are written only on this success.
    if (cruiseDist > 0) {
      LegPlan.Distance = static_cast<int>(distance);
      LegPlan.Course = course;
      LegPlan.Minutes = climb + cruise + descent;
      return LegPlan.Minutes;
    }
    // No lower altitude is tried from here. From 9000 the passes run at 7000, 5000 and 3000, and
    // then the old fuel is put back.
    if (altitude <= 4000) {
      CurrentFlight.Fuel = savedFuel;
      return kNewDesTooShort;
    }
    altitude -= 2000;
  }
}

// ---- the device's leg changes -------------------------------------------------------------------

namespace {

void CopyCounted(char* out, int size, const char* text, int which) {
  // A 0 from scpy is logged once per field; which selects both the flag and the message, so it
  // must be 0 to 2.
  if (scpy(out, size, text ? text : "") == 0 && !SsfCutLogged[which]) {
    SsfCutLogged[which] = 1;
    static const char* const kNames[3] = {"SSF D101", "SSF D102", "SSF D103"};
    LogMessage(kNames[which]);
  }
}

void NumberTheLeg() {
  CurrentFlightRec& f = CurrentFlight;
  // Dep and Dest must already be filled in. A fixed number of 0 or more replaces the current one,
  // but 0 still falls below 1 and draws a new number; the sequence is then taken for the final
  // number.
  if (LegChangeInputs.FixedFlightNo >= 0) f.FlightNo = LegChangeInputs.FixedFlightNo;
  if (f.FlightNo < 1) f.FlightNo = NewFlightNumber();
  f.Seq = NFS(f.FlightNo, f.Dest);
  f.DepIdx = FindAirport(f.Dep);
  f.DestIdx = FindAirport(f.Dest);
}

void NoSchedule() {
  CurrentFlight.SchedDep = CurrentFlight.SchedArr = -1;
  CurrentFlight.Service = CurrentFlight.ServiceScheduled = 0;
}

}  // namespace

void SetupFerryFlight() {
  CurrentFlightRec& f = CurrentFlight;
  const LegChangeInputsRec& in = LegChangeInputs;
  scpy(f.Dep, sizeof f.Dep, CurrentAirport.Icao);
  scpy(f.Dest, sizeof f.Dest, in.FerryDest);
  // A forced alternate takes precedence over the one given with the ferry request.
  scpy(f.Alt, sizeof f.Alt, in.ForcedAlt[0] ? in.ForcedAlt : in.FerryAlt);
  if (f.FlightNo < 1) f.FlightNo = NewFlightNumber();
  f.Seq = NFS(f.FlightNo, f.Dest);
  if (in.FixedFlightNo >= 0) f.FlightNo = in.FixedFlightNo;
  f.DepIdx = FindAirport(f.Dep);
  f.DestIdx = FindAirport(f.Dest);
  MaxRangeNM = RangeLimit(0);
  GetPayloadStationCount();
  // A ferry leg is planned with the load found in the payload stations; none is drawn, and
  // LoadMinutes is 0 below.
  const int payload = PayloadStationTable.Total;
  NewDes(4, payload, CurrentRecord.Rec.ETE, AircraftConfig.CRUISEALT, f.Dep, f.Dest);
  const AircraftConfigRec& ac = AircraftConfig;
  // Must follow NewDes, which sets the fuel. With MAXPAYLOAD 40000 and 15000 of fuel the limit is
  // 25000; a landing weight of 130000 over an empty weight of 108000 then cuts it to 22000.
  int limit = ac.MAXPAYLOAD - f.Fuel;
  if (limit < 0) limit = 100;
  const int landingRoom = ac.MAXLANDINGWEIGHT - ac.EMPTYWEIGHT;
  if (ac.MAXLANDINGWEIGHT > 0 && limit > landingRoom) limit = landingRoom;
  f.FerryCargoLimit = limit;
  f.SpecialLoad = 9;
  f.Passengers = 0;
  f.Payload = payload;
  f.LoadMinutes = 0;
  NoSchedule();
  EstimateFlightTime(LegPlan.Distance, RoutePlan.GroundMinTotal, AircraftConfig.CRUISEALT);
  ZR(7);
}

void SetupSpecialFlight(int ete) {
  CurrentFlightRec& f = CurrentFlight;
  CopyCounted(f.Dep, sizeof f.Dep, CurrentAirport.Icao, 0);
  CopyCounted(f.Dest, sizeof f.Dest, LegChangeInputs.SpecialDest, 1);
  NumberTheLeg();
  MaxRangeNM = RangeLimit(0);
  // The payload has to exist before NewDes, because the fuel estimate depends on it. The weight
  // correction below needs both, so it comes last.
  MakePayload(0);
  NewDes(5, f.Payload, ete, AircraftConfig.CRUISEALT, f.Dep, f.Dest);
  const AircraftConfigRec& ac = AircraftConfig;
  f.Payload = WeightCorrectedPayload(f.Payload, f.Fuel, ac.EMPTYWEIGHT, PlannedFlight.TaxiFuel / 2 + PlannedFlight.TripFuel,
                                     ac.MAXLANDINGWEIGHT, ac.MAXGROSSWEIGHT);
  // Pounds become tons of 2000, and the added 1 gives even an empty load one minute. At 90 seconds
  // per ton, 10000 lb take 450 seconds, so 7 + 1 = 8 minutes.
  f.LoadMinutes = static_cast<int>(ProfileSettings.SecsPerTon * (f.Payload / 2000.0) / 60) + 1;
  EstimateFlightTime(LegPlan.Distance, RoutePlan.GroundMinTotal, AircraftConfig.CRUISEALT);
  ZR(8);
  if (LegChangeInputs.ForcedAlt[0]) {
    CopyCounted(f.Alt, sizeof f.Alt, LegChangeInputs.ForcedAlt, 2);
  } else {
    // An alternate is searched only when both airports are in the table, since their indexes are
    // its input; otherwise the field is left empty.
    const int alt = f.DepIdx >= 0 && f.DestIdx >= 0 ? PickAlternate(f.DepIdx, f.DestIdx) : -1;
    CopyCounted(f.Alt, sizeof f.Alt, alt >= 0 ? AirportTable.Icao[alt] : "", 2);
  }
  NoSchedule();
}

void ResetOpenFlightsState() {
  // Returns inputs, checkride result and the once-only flags to their starting values, so
  // cancellation and copy messages can happen again.
  LegChangeInputs = LegChangeInputsRec{};
  CheckrideState = CheckrideStateRec{};
  CancelledThisRun = 0;
  SsfCutLogged[0] = SsfCutLogged[1] = SsfCutLogged[2] = 0;
}

}  // namespace vt
