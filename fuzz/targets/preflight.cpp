// The preflight file: read, written back, and read again.
#include "Papers/PreflightFile.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "fuzz/FuzzTarget.h"

// Round-trips the input as the preflight file of flight 88, sequence 1, for KPDX, stopping when a
// required step does not return 1. A completed run also deletes the file at the second name, so
// the next run starts without it.
VT_FUZZ_TARGET(preflight) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetPreflightFileState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FZA");
  vt::CurrentFlight = vt::CurrentFlightRec{};
  vt::CurrentFlight.FlightNo = 88;
  vt::CurrentFlight.Seq = 1;
  char name[vt::kPathSize], copy[vt::kPathSize];
  if (vt::PreflightFileNames("KPDX", name, sizeof name, copy, sizeof copy) != 1) return 0;
  if (!vtfuzz::PutFile(name, data, size)) return 0;
  if (vt::ReadPreflight("KPDX") != 1) return 0;
  if (vt::WritePreflight("KPDX") != 1) return 0;
  vt::ReadPreflight("KPDX");
  vtfuzz::DropFile(copy);
  return 0;
}
