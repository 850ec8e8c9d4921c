// The airline's schedule (Valtorine\Airlines\<code>_schedule.txt) as a table of at most 20000
// entries in file order, the two look-ups by flight number, and the flight being dispatched and
// flown (CurrentFlight), whose scheduled times the look-ups fill.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kScheduleSize = 20000;
constexpr int kScheduleLegSlots = 6;   // further legs: 5 read, slot 5 a spare that nothing reads
constexpr int kScheduleMaxLegs = 5;
constexpr int kScheduleCodeSize = 8;
constexpr int kScheduleTypeSize = 16;

// One schedule entry: a FLIGHT line, completed by the EXPAND line that follows it.
struct ScheduledFlight {
  int32_t FlightNumber;
  char From[kScheduleCodeSize];  // first leg (6 characters stored)
  char To[kScheduleCodeSize];
  int32_t Size;                  // minimum aircraft size class, 0 = any
  int32_t Dep;                   // first departure HHMM, negative = no scheduled time
  char Days[kScheduleCodeSize];  // weekday digits; beginning with 0 = every day
  int32_t LegCount;              // further legs, 0..5
  char Legs[kScheduleLegSlots][kScheduleCodeSize];
  int8_t Expanded;               // 1 when an EXPAND line completed the entry
  char Type[kScheduleTypeSize];  // required aircraft type, empty = any of the size class
  int32_t Arr;                   // arrival HHMM of the first leg
  int32_t Service;               // cabin service code of the first leg
  // Per further leg k: departure, arrival (HHMM) and service of the leg that ends at Legs[k].
  int32_t LegDep[kScheduleLegSlots];
  int32_t LegArr[kScheduleLegSlots];
  int32_t LegService[kScheduleLegSlots];
};

extern ScheduledFlight ScheduleTable[kScheduleSize];
extern int ScheduleCount;  // entries held
extern int SchMaxNo;       // highest flight number read; kept across reloads, never lowered
extern int SchPtr;         // the next entry the flight selection examines

constexpr int kFlightCodeSize = 5;
constexpr int kFlightLegs = 5;

// The flight being dispatched and flown. Special-load flags: 1 priority, 2 fragile, 4 live, 8 ferry.
struct CurrentFlightRec {
  int32_t FlightNo = 0;
  int32_t Seq = 0;
  char Dep[kFlightCodeSize] = "";
  char Dest[kFlightCodeSize] = "";
  char Alt[kFlightCodeSize] = "";
  char Legs[kFlightLegs][kFlightCodeSize] = {};  // destinations of the further legs of the trip
  char SpecType[kScheduleTypeSize] = "";         // required type of the entry, empty when not expanded
  int32_t SchedDep = -1;                         // HHMM, -1 = none
  int32_t SchedArr = -1;
  int32_t Service = 0;
  int32_t ServiceScheduled = 0;
  int32_t Payload = 0;     // pounds
  int32_t Fuel = 0;        // pounds, from the plan
  int32_t LoadMinutes = 0;
  int32_t DepIdx = -1;     // airport-table indexes
  int32_t DestIdx = -1;
  int32_t SpecialLoad = 0;
  int32_t Passengers = 0;
  int32_t FerryCargoLimit = 0;
  // The leg of the trip being flown (0 the first) and what the dispatch documents carry of it.
  int32_t Leg = 0;
  char Codeshare[8] = "";  // code-share airline code, empty when none
  int32_t Gate = -1;       // assigned gate number, -1 none
  int32_t GateIndex = -1;  // its parking-spot index
  int32_t DateYear = 0;    // the flight's stored date (year, day of year); 0 = none stored
  int32_t DateDay = 0;
};

extern CurrentFlightRec CurrentFlight;

// Rebuilds the table from the schedule file of the current airline (the count is reset, SchMaxNo
// is not). 1 read; -1 the file cannot be opened (the table is then empty).
int LoadSchedule();
// Writes the whole table to the schedule file of AirlineCode, beside the old file and renamed over
// it: one Flight= line per entry, followed by its Expand= line when expanded. 1 written; -1 the
// file cannot be written ("ERROR: WriteSchedule not written (%s)" logged; the old file stays).
int WriteSchedule();
// The first entry with this flight number departing from `from`: its first-leg times and service
// go into CurrentFlight. The entry index, or -1 (also when from is empty).
int FindScheduledFlight(int number, const char* from);
// Every entry with this flight number that has a further leg to `airport`: the times and service
// of that leg of each expanded one go into CurrentFlight. The last such entry's index, or -1.
int FindScheduledLeg(int number, const char* airport);

// Empties the schedule table and its counters (SchMaxNo too) and the current flight, for tests.
void ResetScheduleState();

}  // namespace vt
