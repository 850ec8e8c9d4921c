// Manifest files: read into a leg, written back, and read again.
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "fuzz/FuzzTarget.h"

// Takes the input through load, totals, flags, write and a second load, passing 1 the first time
// and 2 the last. The airline code and flight are set before the path is asked for. A required
// step not returning 1 ends the run.
VT_FUZZ_TARGET(manifest) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetPayloadState();
  vt::ResetManifestState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FZA");
  vt::CurrentFlight = vt::CurrentFlightRec{};
  vt::CurrentFlight.FlightNo = 123;
  vt::CurrentFlight.Seq = 2;
  char path[vt::kPathSize];
  if (vt::ManifestFilePath(path, sizeof path, "KDEN") != 1) return 0;
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadManifest("KDEN", 1) != 1) return 0;
  vt::ManifestTotals(1);
  vt::ManifestFlags(1);
  if (vt::WriteManifest("KDEN", 1) != 1) return 0;
  vt::LoadManifest("KDEN", 2);
  return 0;
}
