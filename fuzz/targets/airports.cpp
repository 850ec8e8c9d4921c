// The airport database and the builder's files. The first byte picks the file: airports.cfg (the
// load near the aircraft over the whole file, one airport by ident, the area load around it),
// R5.csv (runways), G5.csv (parking spots, with and without de-icing pads), Helipads.csv, or
// exceptions.cfg; each keyed file is asked about the airport of its first line.
#include <cstring>

#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The airport table is 19 MB: it is cleared once, and each input only empties it, as a load does.
void ResetAirports() {
  static bool cleared = false;
  if (!cleared) {
    vt::ResetAirportState();
    cleared = true;
  }
  vt::AirportTable.Count = 0;
  vt::HeldAirport = vt::AirportRecord{};
  vt::AirportExceptionTable.Count = 0;
  vt::CurrentAirport = vt::CurrentAirportRec{};
  vt::NearbyAirports.Count = 0;
  vt::AirportOverride = vt::AirportOverrideRec{};
  vt::AirportDbStatus = 0;
}

}  // namespace

VT_FUZZ_TARGET(airports) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  ResetAirports();
  vt::ResetRunwayState();
  vt::AircraftConfig = vt::AircraftConfigRec{};
  vt::AircraftConfig.MaxRange = 0;
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 5);
  char icao[16];
  vtfuzz::LeadingField(pick.data, pick.size, icao, 8);
  char path[vt::kPathSize];
  switch (pick.which) {
    case 0: {
      vt::ConfigFilePath(path, sizeof path, "airports.cfg");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      vt::LoadAirportsNearAircraft();
      for (int i = 0; i < vt::AirportTable.Count && i < 4; ++i) {
        vt::AirportClass(i);
        vt::FindAirportAnyIcao(vt::AirportTable.Icao[i]);
      }
      char one[16];
      vt::scpy(one, 8, icao);
      if (vt::LoadAirportByIcao(one) == 1) vt::HoldAirport(0);
      vt::scpy(one, 8, icao);
      vt::LSA(one, 0, 200, 0);
      break;
    }
    case 1:
      vt::BuilderFilePath(path, sizeof path, "R5.csv");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      if (vt::LoadRunways(icao) > 0) {
        for (int i = 0; i <= vt::RunwayTable.Last && i < vt::kMaxRunways; ++i) {
          vt::OppositeRunway(i);
          char text[64];
          vt::RunwayOrientationText(i, text, sizeof text);
        }
      }
      break;
    case 2:
      vt::BuilderFilePath(path, sizeof path, "G5.csv");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      for (int deicing = 0; deicing < 2; ++deicing) {
        vt::LoadParkingSpots(icao, deicing);
        for (int i = 0; i <= vt::ParkingSpotTable.Last && i < 8; ++i) {
          char name[64];
          vt::ParkingSpotName(i, name, sizeof name, 1);
        }
      }
      break;
    case 3:
      vt::BuilderFilePath(path, sizeof path, "Helipads.csv");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      vt::LoadHelipads(icao);
      break;
    default:
      vt::ConfigFilePath(path, sizeof path, "exceptions.cfg");
      if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
      vt::LoadAirportExceptions();
      vt::GetAirportExceptionFlags(icao);
      break;
  }
  return 0;
}
