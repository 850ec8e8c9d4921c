// Block and ground times: MSD allowance, en-route minutes with the aircraft's maximum wind, the
// block-time estimate, the cabin service minutes, and the ground-times cache with its files.
#include "WorldData/BlockTimes.h"

#include <algorithm>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/PlannedFlight.h"
#include "WorldData/Schedule.h"

namespace vt {

// Used as a ring: CacheGroundTimes fills slots from index 0 upward, and GroundTimeWritePos is the
// slot last written, -1 while nothing is cached. An empty Icao marks the end of the used slots, so
// the scan in GetGroundTimes stops there.
GroundTimeSlot GroundTimeCache[kGroundTimeSlots] = {};
int GroundTimeWritePos = -1;
BlockTimeInputsRec BlockTimeInputs;
int MsdFeet = 0;
double ServiceMinutes = 0;
int ServiceReady = 0;
BlockTimePageCalls BlockTimePage;

namespace {

constexpr int kGroundLineChars = 255;
constexpr int kPriorityFlag = 1;  // special-load flag of a priority flight

// The revision page's requested minutes replace *minutes while the page shows.
void RevisionPageMinutes(int* minutes) {
  if (BlockTimePage.RevisionPageMinutes) BlockTimePage.RevisionPageMinutes(minutes);
}

// Keeps the default member values so that ResetBlockTimesState can restore them with one
// assignment.
const BlockTimeInputsRec kInputsStart{};

// Ground minutes outside 1..55 take the size-class default.
int GroundOrDefault(int ground) {
  if (ground < 1 || ground > 55) return 3 * AircraftConfig.VOLUMECLASS + 3;
  return ground;
}

// Minutes of a segment flown at a speed (integer steps): distance x 100 / speed x 60 / 100. A speed
// that the wind would bring to 0 or below keeps a tenth of the aircraft's speed, as the floating
// point estimate does; a segment without a speed takes no minutes.
int SegmentMinutes(int distance, int speed, int windEffect) {
  if (speed < 1) return 0;
  int ground = speed + windEffect;
  if (ground < 1) ground = speed / 10 > 0 ? speed / 10 : 1;
  // Every step drops its fraction, so the order of the operations matters: 100 at a ground speed
  // of 450 gives 10000 / 450 = 22, then 22 * 60 / 100 = 13 minutes.
  return distance * 100 / ground * 60 / 100;
}

// The climb, cruise and descent distances of the leg (integer steps).
struct LegSplit {
  int climb;
  int cruise;
  int descent;
};

LegSplit SplitLeg(int distance) {
  const AircraftConfigRec& a = AircraftConfig;
  // Whole minutes of climb, used for the descent as well: 35000 / 1800 gives 19. Without a climb
  // rate it is 0 and the whole leg counts as cruise.
  int h = a.CLIMBFPM >= 1 ? a.CRUISEALT / a.CLIMBFPM : 0;
  LegSplit s;
  s.climb = a.CLIMBSPEED / 60 * h;
  s.descent = a.DESCENTSPEED / 60 * h;
  // Cruise is the remainder, so the three parts add up to the distance whatever the rounding of
  // the other two.
  s.cruise = distance - s.climb - s.descent;
  return s;
}

// The en-route minutes with the aircraft's maximum wind against it (headwind 1) or behind it.
int EnrouteMinutes(int minutes, int distance, int ground, int headwind) {
  ground = GroundOrDefault(ground);
  // Must run before the priority step below, the only place where minutes enters the result.
  RevisionPageMinutes(&minutes);
  const AircraftConfigRec& a = AircraftConfig;
  LegSplit s = SplitLeg(distance);
  int wind = headwind ? -a.MAXHEADWIND : a.MAXHEADWIND;
  int result = SegmentMinutes(s.climb, a.CLIMBSPEED, wind / 2) + SegmentMinutes(s.cruise, a.CRUISESPEED, wind) +
               SegmentMinutes(s.descent, a.DESCENTSPEED, wind / 2) + ground + 1;
  // A priority flight takes only half of the difference from minutes, ground time included: 100
  // against a result of 120 gives 110, against 80 gives 90. Odd differences round toward minutes
  // in both branches.
  if (CurrentFlight.SpecialLoad & kPriorityFlag) {
    if (headwind) {
      result = minutes + (result - minutes) / 2;
    } else {
      result = minutes - (minutes - result) / 2;
    }
  }
  return result;
}

int GroundTimesPath(char* path, int size, int airlineFile) {
  if (airlineFile) return AirlineFilePath(path, size, "_Ground_Times.txt");
  return ConfigFilePath(path, size, "Ground_Times.txt");
}

}  // namespace

int MsdElevationAdjust(int airportIndex) {
  int elevation = 0;
  // An index outside the loaded table counts as elevation 0 and so adds nothing.
  if (airportIndex >= 0 && airportIndex < AirportTable.Count && airportIndex < kAirportSlots)
    elevation = AirportTable.Alt[airportIndex];
  if (elevation < 550) return 0;
  // A side effect besides the return value: the mark stays set in BlockTimeInputs until something
  // else changes it, and a later low airport does not clear it here.
  if (CurrentDeliverable != Deliverable::Administrator) BlockTimeInputs.HighAirportMark = 9;
  return 1000;
}

// Adds the size-class allowance to the elevation part and leaves the sum in MsdFeet too. A class 1
// airport at 600 feet gives 1000 + 900 = 1900; any class other than 0, 1 or 2 takes the 1400.
int MsdAllowance(int airportIndex) {
  int msd = MsdElevationAdjust(airportIndex);
  int sizeClass = AirportClass(airportIndex);
  if (sizeClass == 0) {
    msd += 500;
  } else if (sizeClass == 1 || sizeClass == 2) {
    msd += 900;
  } else {
    msd += 1400;
  }
  MsdFeet = msd;
  return msd;
}

int MsdAllowanceByIcao(const char* icao) { return MsdAllowance(FindAirport(icao)); }

int EnrouteMinutesHeadwind(int minutes, int distance, int ground) {
  return EnrouteMinutes(minutes, distance, ground, 1);
}

int EnrouteMinutesTailwind(int minutes, int distance, int ground) {
  return EnrouteMinutes(minutes, distance, ground, 0);
}

// Floating-point counterpart of EnrouteMinutes that yields both wind cases at once. For a priority
// flight the reference is PlannedFlightMinutes, not the minutes argument. Either output pointer
// may be null.
void SplitFlightMinutes(int minutes, int distance, int ground, int* headwindOut, int* tailwindOut) {
  (void)minutes;
  ground = GroundOrDefault(ground);
  const AircraftConfigRec& a = AircraftConfig;
  double climbSpeed = a.CLIMBSPEED, cruiseSpeed = a.CRUISESPEED, descentSpeed = a.DESCENTSPEED;
  double h = a.CLIMBFPM >= 1 ? static_cast<double>(a.CRUISEALT) / a.CLIMBFPM : 0.0;
  double w = a.MAXHEADWIND;
  // The checks run in sequence on the already reduced wind, which can only shrink. With speeds
  // 250, 280 and 100 and a wind of 120, the last check brings it to 90.
  if (w > climbSpeed) w = 0.9 * climbSpeed;
  if (w > descentSpeed) w = 0.9 * descentSpeed;
  if (w > cruiseSpeed) w = 0.9 * cruiseSpeed;

  double climb = climbSpeed / 60 * h;
  double descent = descentSpeed / 60 * h;
  double cruise = distance - climb - descent;
  auto minutesAt = [](double d, double speed) { return speed > 0 ? d / speed * 60 : 0.0; };
  double head = minutesAt(climb, climbSpeed - w / 2) + minutesAt(cruise, cruiseSpeed - w) +
                minutesAt(descent, descentSpeed - w / 2);
  double tail = minutesAt(climb, climbSpeed + w / 2) + minutesAt(cruise, cruiseSpeed + w) +
                minutesAt(descent, descentSpeed + w / 2);

  if (CurrentFlight.SpecialLoad & kPriorityFlag) {
    int reference = PlannedFlightMinutes();
    RevisionPageMinutes(&reference);
    // Halved before ground time and the extra minute are added, whereas EnrouteMinutes halves a
    // total that already contains them.
    head = reference + (head - reference) / 2;
    tail = reference + (tail - reference) / 2;
  }
  if (headwindOut) *headwindOut = static_cast<int>(head) + ground + 1;
  if (tailwindOut) *tailwindOut = static_cast<int>(tail) + ground + 1;
}

int EstimateBlockTime(int minutes, int distance, int ground) {
  int total = EnrouteMinutesHeadwind(minutes, distance, ground);
  if (BlockTimeInputs.DelayMark) total += 20;
  if (BlockTimeInputs.DeiceDelayMark) total += 20;
  total += 20 * BlockTimeInputs.DelayCount;
  // Ten percent on top of everything, delays included: 100 minutes with both marks set make 140,
  // then 154.
  return total * 11 / 10;
}

void EstimateBoardingTime() {
  int attendants = AircraftConfig.ATTENDANTS;
  if (attendants < 1) {
    ServiceMinutes = 0;
    // Without attendants there is no service time to compute, and the division below must not be
    // reached.
    ServiceReady = 99999;
    return;
  }
  // Integer steps: 180 passengers and 4 attendants give 4500 / 4 = 1125, then 1125 / 60 = 18.
  // Results below 2 are raised to 2.
  int minutes = CurrentFlight.Passengers * 25 / attendants / 60;
  ServiceMinutes = minutes < 2 ? 2.0 : minutes;
  ServiceReady = BlockTimeInputs.BaseMinute + (45 - BlockTimeInputs.Elapsed) * 2 + BlockTimeInputs.Allowance -
                 9 + static_cast<int>(3 * ServiceMinutes) + 1;
}

int ReturnNotAvailable() { return -1; }

int CacheGroundTimes(const char* icao, int outMin, int inMin) {
  GroundTimeWritePos += 1;
  // Past the last slot the ring starts over and overwrites the oldest entry.
  if (GroundTimeWritePos >= kGroundTimeSlots || GroundTimeWritePos < 0) GroundTimeWritePos = 0;
  GroundTimeSlot& slot = GroundTimeCache[GroundTimeWritePos];
  std::memset(slot.Icao, 0, sizeof slot.Icao);
  // Copies one character less than the slot holds; the memset above supplies the terminating NUL.
  if (icao) std::strncpy(slot.Icao, icao, kGroundTimeIcaoSize - 1);
  slot.OutMinutes = outMin;
  slot.InMinutes = inMin;
  return GroundTimeWritePos;
}

int LoadGroundTimes(const char* icao, int airlineFile) {
  if (!icao) icao = "";
  char path[kPathSize] = "";
  int usable = GroundTimesPath(path, kPathSize, airlineFile);
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    LogFormat("Airport ground times pathname (%s) not found", path);
    return 0;
  }
  LogFormat("Airport ground times pathname (%s) found", path);

  int result = 0;
  int outMin = 0, inMin = 0;
  while (ReadLine(in.file, kGroundLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    // The ident must match exactly, including case. The first matching line decides, even when its
    // values are rejected.
    if (ReadBlankField(0) == 0 || std::strcmp(Token, icao) != 0) continue;
    StepOverSeparator();
    ReadBlankField(0);
    outMin = LeadingInt(Token);
    StepOverSeparator();
    ReadBlankField(0);
    inMin = LeadingInt(Token);
    if (outMin < 0 || outMin > 59 || inMin < 0 || inMin > 59) {
      // -1 means listed but out of range, 0 not listed or no file. Nothing is cached in either
      // case.
      result = -1;
    } else {
      CacheGroundTimes(icao, outMin, inMin);
      result = 1;
    }
    break;
  }
  in.Close();
  if (result == 1) {
    LogFormat("Using O/I Ground Times of %d / %d for %s.", outMin, inMin, icao);
  } else {
    LogFormat("No O/I Ground Times found for %s.", icao);
  }
  return result;
}

int OnTimeTolerance(int planned, int actual, int* late, int* early) {
  // Late is 5 percent plus 1 but at least 5, early 15 percent plus 1 but at least 10: 200 planned
  // minutes give 11 and 31, 60 give 5 and 10.
  if (late) *late = std::max(planned * 5 / 100 + 1, 5);
  if (early) *early = std::max(planned * 15 / 100 + 1, 10);
  return planned - actual;
}

int DefaultGroundMinutes(int runwayFeet) {
  // A runway of 8500 feet gives 8 / 3 = 2 for rotorcraft and 8 + 3 = 11 otherwise.
  if (IsRotorcraft()) return (runwayFeet / 1000) / 3;
  return runwayFeet / 1000 + 3;
}

int GetGroundTimes(const char* icao, int runwayFeet, int* outMin, int* inMin) {
  int out = 0, in = 0, found = 0;
  if (icao && icao[0]) {
    for (int i = 0; i < kGroundTimeSlots && GroundTimeCache[i].Icao[0] != 0; ++i) {
      if (std::strcmp(GroundTimeCache[i].Icao, icao) != 0) continue;
      out = GroundTimeCache[i].OutMinutes;
      in = GroundTimeCache[i].InMinutes;
      found = 1;
      break;
    }
    if (!found) {
      // The airline's file goes first; the general file is read only if that one gives no valid
      // entry. A miss is not cached, so the next call reads the files again.
      if (LoadGroundTimes(icao, 1) == 1 || LoadGroundTimes(icao, 0) == 1) {
        // Relies on a successful load leaving GroundTimeWritePos at the slot it just wrote.
        out = GroundTimeCache[GroundTimeWritePos].OutMinutes;
        in = GroundTimeCache[GroundTimeWritePos].InMinutes;
        found = 1;
      }
    }
  }
  // Also replaces a 0 taken from a file, so the return value can be 1 while a time is the runway
  // default.
  if (out < 1) out = DefaultGroundMinutes(runwayFeet);
  if (in < 1) in = DefaultGroundMinutes(runwayFeet);
  if (outMin) *outMin = out;
  if (inMin) *inMin = in;
  return found;
}

void ResetBlockTimesState() {
  // Clearing the idents is what empties the cache for the scan. BlockTimePage is left alone, so
  // its callbacks survive a reset.
  std::memset(GroundTimeCache, 0, sizeof GroundTimeCache);
  GroundTimeWritePos = -1;
  BlockTimeInputs = kInputsStart;
  MsdFeet = 0;
  ServiceMinutes = 0;
  ServiceReady = 0;
}

}  // namespace vt
