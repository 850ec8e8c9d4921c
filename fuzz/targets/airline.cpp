// The airline files. The first byte picks the file of airline "FZA": the airline file (read with
// its routes, competition and economics), routes, competition, economics, nodes, parking, ground
// times, or the shared Config files for parking and ground times; each keyed file is asked about
// the airport of its first line.
#include "Foundation/Profile.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/BlockTimes.h"
#include "WorldData/Runways.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(airline) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetAirlineState();
  vt::ResetBlockTimesState();
  vt::ResetRunwayState();
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "FZA");
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 9);
  static const char* const kSuffixes[] = {".cfg", "_Routes.cfg", "_Competition.cfg", "_Economics.cfg",
                                          "_nodes.txt", "_Parking.txt", "_Ground_Times.txt"};
  char path[vt::kPathSize];
  if (pick.which < 7) {
    vt::AirlineFilePath(path, sizeof path, kSuffixes[pick.which]);
  } else {
    vt::ConfigFilePath(path, sizeof path, pick.which == 7 ? "Preferred_Parking.txt" : "Ground_Times.txt");
  }
  if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
  char icao[16];
  vtfuzz::LeadingField(pick.data, pick.size, icao, 8);
  int outMin = 0, inMin = 0;
  switch (pick.which) {
    case 0: vt::LoadAirline(); break;
    case 1: vt::LoadRoutes(); break;
    case 2: vt::LoadCompetition(); break;
    case 3: vt::LoadEconomics(); break;
    case 4:
      vt::LoadNodes();
      vt::NodeExists(icao);
      break;
    case 5:
    case 7: vt::LoadAirlineParking(icao, pick.which == 5); break;
    default:
      vt::LoadGroundTimes(icao, pick.which == 6);
      vt::GetGroundTimes(icao, 8000, &outMin, &inMin);
      break;
  }
  vtfuzz::DropFile(path);
  return 0;
}
