// The simulator's .PLN files in both forms (INI and XML): read as the flight's plan and as a
// changed plan; the first byte picks which.
#include "Weather/FlightPlanFile.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(flightplan) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetFlightPlanFileState();
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 2);
  const char* path = "C:\\Sim\\Flight Plans\\FUZZ.PLN";
  if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
  if (pick.which == 0) {
    vt::ReadFlightPlan(path, 0);
  } else {
    vt::ReadFlightPlan(path, 1);
    vt::ReadChangedFlightPlan(path);
  }
  return 0;
}
