// The aircraft configuration and what identification reads of the simulator. The first byte picks:
// a product aircraft file (read, written back with its stations, read again), its Overrides copy
// named after the simulator's aircraft folder, the user's or the product's type-alias file (read
// for the aircraft and its aliases), or the 260 bytes of the simulator's .AIR path (kept, then
// matched against the add-on interfaces).
#include <cstring>

#include "WorldData/AircraftWriters.h"
#include "Foundation/Profile.h"
#include "SimLink/InterfaceDetection.h"
#include "WorldData/AircraftConfig.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(aircraft) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetAircraftState();
  vt::ResetInterfaceDetectionState();
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 5);
  const char* product = "C:\\Sim\\Valtorine\\Aircraft\\FZ1_N1.cfg";
  const char* overrides = "C:\\Sim\\Valtorine\\Aircraft\\Overrides\\Fuzz Jet.cfg";
  char path[vt::kPathSize];
  switch (pick.which) {
    case 0:
      if (!vtfuzz::PutFile(product, pick.data, pick.size)) return 0;
      if (vt::LoadAircraft("FZ1", "N1", "", "") != 1) break;
      if (vt::WriteAircraft("FZ1", "N1", 1, "") != 1) break;
      vt::LoadAircraft("FZ1", "N1", "", "");
      break;
    case 1:
      if (!vtfuzz::PutFile(overrides, pick.data, pick.size)) return 0;
      vt::LoadAircraft("FZ1", "N1", "", "Fuzz Jet");
      break;
    case 2:
    case 3:
      vt::ConfigFilePath(path, sizeof path, pick.which == 2 ? "TypeAliases_user.txt" : "TypeAliases_vlr.txt");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      vt::LoadTypeAliases("B738");
      vt::MatchTypeAlias("B738", "B737");
      vt::LoadAircraft("B738", "", "", "");
      vtfuzz::DropFile(path);
      break;
    default: {
      char bytes[260] = {};
      std::memcpy(bytes, pick.data, pick.size < sizeof bytes ? pick.size : sizeof bytes);
      vt::StoreFsuipcAirFile(bytes);
      char label[64];
      char air[261];
      std::memcpy(air, bytes, sizeof bytes);
      air[260] = 0;
      vt::InterfaceFromAirPath(air, label, sizeof label);
      break;
    }
  }
  vtfuzz::DropFile(product);
  vtfuzz::DropFile(overrides);
  return 0;
}
