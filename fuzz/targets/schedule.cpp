// The airline's schedule file: read, and its first flights looked up by number and airport.
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(schedule) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetScheduleState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FZA");
  char path[vt::kPathSize];
  vt::AirlineFilePath(path, sizeof path, "_schedule.txt");
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadSchedule() != 1) return 0;
  for (int i = 0; i < vt::ScheduleCount && i < 4; ++i) {
    const vt::ScheduledFlight& f = vt::ScheduleTable[i];
    vt::FindScheduledFlight(f.FlightNumber, f.From);
    vt::FindScheduledLeg(f.FlightNumber, f.To);
  }
  return 0;
}
