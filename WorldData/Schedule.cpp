// The airline schedule: FLIGHT lines open an entry, the EXPAND line that follows completes it with
// the required type, the arrival times and the cabin services of its legs.
#include "WorldData/Schedule.h"

#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "WorldData/Airline.h"

namespace vt {

ScheduledFlight ScheduleTable[kScheduleSize];
int ScheduleCount = 0;
int SchMaxNo = 0;
int SchPtr = 0;
CurrentFlightRec CurrentFlight;

namespace {

constexpr int kScheduleLineChars = 255;
constexpr int kFromToSize = 7;  // From and To keep their first 6 characters

const CurrentFlightRec kCurrentFlightStart{};

// The next field of the line: upper-cased, TABs dropped, ending at ',', ':', '=' or the line end.
int ReadField() { return GetToken(1); }

// A FLIGHT line into the next free entry: number, from, to, size, dep, days, further destinations.
void ReadFlightLine() {
  // The whole entry starts at zero: the slot may still hold an entry of an earlier load, whose
  // required type or leg times would otherwise stay with an entry that has no EXPAND line.
  ScheduledFlight& e = ScheduleTable[ScheduleCount];
  std::memset(&e, 0, sizeof e);

  ReadField();
  e.FlightNumber = LeadingInt(Token);
  StepOverSeparator();
  if (ReadField() == 0) return;
  scpy_s(e.From, kFromToSize, Token, 0);
  StepOverSeparator();
  if (ReadField() == 0) return;
  scpy_s(e.To, kFromToSize, Token, 0);
  StepOverSeparator();
  if (ReadField() == 0) return;
  e.Size = LeadingInt(Token);
  StepOverSeparator();
  if (ReadField() == 0) return;
  e.Dep = LeadingInt(Token);
  StepOverSeparator();
  if (ReadField() == 0) return;
  scpy_s(e.Days, kScheduleCodeSize, Token, 0);
  if (e.FlightNumber > SchMaxNo) SchMaxNo = e.FlightNumber;
  ScheduleCount += 1;

  // Further destinations up to the first empty field: five legs, a sixth into the spare slot.
  while (true) {
    StepOverSeparator();
    if (ReadField() == 0) break;
    scpy_s(e.Legs[e.LegCount], kScheduleCodeSize, Token, 0);
    e.LegCount += 1;
    if (e.LegCount == kScheduleLegSlots) {
      e.LegCount = kScheduleMaxLegs;
      break;
    }
  }
}

// An EXPAND line: number, type, arr, service, then per further leg departure, arrival, service.
// It completes the entry read last, and only when the numbers agree.
void ReadExpandLine() {
  ReadField();
  int number = LeadingInt(Token);
  if (ScheduleCount < 1) return;
  ScheduledFlight& e = ScheduleTable[ScheduleCount - 1];
  if (e.FlightNumber != number) return;

  e.Expanded = 1;
  e.Type[0] = 0;
  e.Arr = 0;
  e.Service = 0;
  std::memset(e.LegDep, 0, sizeof e.LegDep);
  std::memset(e.LegArr, 0, sizeof e.LegArr);
  std::memset(e.LegService, 0, sizeof e.LegService);

  StepOverSeparator();
  ReadField();
  scpy_s(e.Type, kScheduleTypeSize, Token, 0);
  StepOverSeparator();
  ReadField();
  e.Arr = LeadingInt(Token);
  StepOverSeparator();
  ReadField();
  e.Service = LeadingInt(Token);

  // Each value of a triple only while a ',' stands before it; triples beyond the legs are ignored.
  for (int k = 0; k < e.LegCount && k < kScheduleMaxLegs; ++k) {
    int32_t* values[3] = {&e.LegDep[k], &e.LegArr[k], &e.LegService[k]};
    for (int32_t* v : values) {
      if (Cursor < 0 || Cursor >= kLineBufferSize || LineBuffer[Cursor] != ',') return;
      StepOverSeparator();
      ReadField();
      *v = LeadingInt(Token);
    }
  }
}

// One entry's lines. An expanded entry whose leg count is 0 has its non-empty slots counted first.
void WriteEntry(Rewrite& out, ScheduledFlight& e) {
  out.Printf("Flight=%d,%s,%s,%d,%d,%s,%s,%s,%s,%s,%s\n", e.FlightNumber, e.From, e.To, e.Size, e.Dep,
             e.Days, e.Legs[0], e.Legs[1], e.Legs[2], e.Legs[3], e.Legs[4]);
  if (!e.Expanded) return;
  if (e.LegCount == 0) {
    for (int k = 0; k < kScheduleMaxLegs; ++k)
      if (e.Legs[k][0]) e.LegCount += 1;
  }
  char line[256];
  int n = std::snprintf(line, sizeof line, "Expand=%d,%s,%d,%d", e.FlightNumber, e.Type, e.Arr, e.Service);
  for (int k = 0; k < e.LegCount && k < kScheduleMaxLegs && n > 0 && n < static_cast<int>(sizeof line); ++k)
    n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), ",%d,%d,%d", e.LegDep[k], e.LegArr[k],
                       e.LegService[k]);
  out.Line(line);
}

}  // namespace

int WriteSchedule() {
  char path[kPathSize];
  int result = -1;
  if (AirlineFilePath(path, kPathSize, "_schedule.txt")) {
    Rewrite out(path);
    if (out.file) {
      for (const char* line : kAirlineFileHeader) out.Line(line);
      for (int i = 0; i < ScheduleCount && i < kScheduleSize; ++i) WriteEntry(out, ScheduleTable[i]);
      result = out.Commit();
    }
  }
  if (result != 1) {
    LogFormat("ERROR: WriteSchedule not written (%s)", path);
    return -1;
  }
  return 1;
}

int LoadSchedule() {
  ScheduleCount = 0;
  char path[kPathSize];
  int usable = AirlineFilePath(path, kPathSize, "_schedule.txt");
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    if (OptionSettings.OptionsLoadCount == 0 && OptionSettings.DONT_DISPLAY_OPTIONS == 0)
      LogFormat("ERROR: LoadSchedule not opened (%s)", path);
    return -1;
  }
  while (ReadLine(in.file, kScheduleLineChars) >= 0) {
    if (ScheduleCount >= kScheduleSize) continue;
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0) continue;
    if (std::strcmp(Token, "FLIGHT") == 0) {
      StepOverSeparator();
      ReadFlightLine();
    } else if (std::strcmp(Token, "EXPAND") == 0) {
      StepOverSeparator();
      ReadExpandLine();
    }
  }
  return 1;
}

int FindScheduledFlight(int number, const char* from) {
  if (!from || from[0] == 0) return -1;
  if (ScheduleCount == 0) LoadSchedule();
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (e.FlightNumber != number || std::strcmp(e.From, from) != 0) continue;
    CurrentFlight.SchedDep = e.Dep;
    CurrentFlight.SchedArr = e.Arr;
    CurrentFlight.Service = e.Service;
    CurrentFlight.ServiceScheduled = e.Service;
    return i;
  }
  return -1;
}

int FindScheduledLeg(int number, const char* airport) {
  if (!airport || airport[0] == 0) return -1;
  if (ScheduleCount == 0) LoadSchedule();
  int found = -1;
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (e.FlightNumber != number) continue;
    for (int k = 0; k < kScheduleMaxLegs; ++k) {
      if (std::strcmp(e.Legs[k], airport) != 0) continue;
      if (e.Expanded) {
        CurrentFlight.SchedDep = e.LegDep[k];
        CurrentFlight.SchedArr = e.LegArr[k];
        CurrentFlight.Service = e.LegService[k];
        CurrentFlight.ServiceScheduled = e.LegService[k];
      }
      found = i;
      break;
    }
  }
  return found;
}

void ResetScheduleState() {
  std::memset(ScheduleTable, 0, sizeof ScheduleTable);
  ScheduleCount = 0;
  SchMaxNo = 0;
  SchPtr = 0;
  CurrentFlight = kCurrentFlightStart;
}

}  // namespace vt
