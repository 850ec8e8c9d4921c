// The mission files read at a mission's start and choice; the first byte picks which file the input
// is: 0 a campaign file (Contracts\Common\<name>.cpn), 1 an airport's contracts file read for its
// headers and offered missions, 2 the combat companion's vehicle table (VLRAI\Config\Vehicles.cfg).
#include "Missions/CombatCompanion.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionTables.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(missions) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetMissionState();
  vt::ResetMissionChoiceState();
  vt::ResetCombatCompanionState();
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 3);
  switch (pick.which) {
    case 0:
      if (!vtfuzz::PutFile("C:\\Sim\\Valtorine\\Contracts\\Common\\FUZZ.cpn", pick.data, pick.size)) return 0;
      vt::ReadCampaignFile("FUZZ");
      break;
    case 1:
      if (!vtfuzz::PutFile("C:\\Sim\\Valtorine\\Contracts\\KSEA\\KSEA.asl", pick.data, pick.size)) return 0;
      vt::AircraftConfig.VOLUMECLASS = 2;
      vt::BuildMissionArray("KSEA", 2);
      vt::FindMission("KSEA", 2);
      break;
    default:
      if (!vtfuzz::PutFile("C:\\Sim\\VLRAI\\Config\\Vehicles.cfg", pick.data, pick.size)) return 0;
      vt::LoadVehicleTable();
      break;
  }
  return 0;
}
