// The flight-state file (.sav): written as the airline's save of the aircraft in use and restored.
// The simulator's answers put the aircraft where the input says it was saved, so the restore's
// check of the position and altitude passes and the walk goes on into the items. The first byte
// picks the header: 0 the input's own bytes, 1 this build's versions, device type and record layout
// stamped over the input's (a save of an older build still reaches the items).
#include <cmath>
#include <cstring>
#include <vector>

#include "FlightState/FlightSave.h"
#include "FlightState/FlightStateFile.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/AircraftIdentification.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Header: three int32 versions, the position (double latitude, double longitude, int32 altitude),
// the int32 device type and the int32 record layout.
constexpr size_t kVersionsAt = 0, kLatitudeAt = 12, kLongitudeAt = 20, kAltitudeAt = 28, kDeviceAt = 32,
                 kLayoutAt = 36, kHeaderSize = 40;

double g_latitude = 0, g_longitude = 0, g_altitude = 0;

int32_t AircraftWhereSaved(const char* code, double* f, int32_t* i, const char**) {
  const char* c = code ? code : "";
  const double v = std::strcmp(c, "(A:PLANE LATITUDE,degrees)") == 0    ? g_latitude
                   : std::strcmp(c, "(A:PLANE LONGITUDE,degrees)") == 0  ? g_longitude
                   : std::strcmp(c, "(A:INDICATED ALTITUDE,feet)") == 0 ? g_altitude
                                                                          : 0.0;
  if (f) *f = v;
  if (i) *i = std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0;
  return 1;
}
int32_t NoTrigger(uint32_t, uint32_t) { return 1; }

void PutI32(uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof v); }

}  // namespace

VT_FUZZ_TARGET(flight_state) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetLogbookState();
  vt::ResetLogbookOpsState();
  vt::ResetFlightSaveState();
  static vplat::PanelServices panel = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, AircraftWhereSaved,
                                       NoTrigger, nullptr};
  ImportTable.panels.pointer = &panel;
  vt::scpy(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  static bool folder = false;
  if (!folder) folder = vplat::FolderCreateAll("C:\\Sim\\Valtorine\\Data\\Saves") == 0;
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 2);
  std::vector<uint8_t> bytes(pick.data, pick.data + pick.size);
  if (pick.which == 1 && bytes.size() >= kHeaderSize) {
    PutI32(&bytes[kVersionsAt], vt::kStateMajor);
    PutI32(&bytes[kVersionsAt + 4], vt::kStateMinor);
    PutI32(&bytes[kVersionsAt + 8], vt::kStateBuild);
    PutI32(&bytes[kDeviceAt], vt::kStateDeviceType);
    PutI32(&bytes[kLayoutAt], vt::FlightStateLayout());
  }
  g_latitude = g_longitude = g_altitude = 0;
  if (bytes.size() >= kDeviceAt) {
    int32_t altitude = 0;
    std::memcpy(&g_latitude, &bytes[kLatitudeAt], sizeof g_latitude);
    std::memcpy(&g_longitude, &bytes[kLongitudeAt], sizeof g_longitude);
    std::memcpy(&altitude, &bytes[kAltitudeAt], sizeof altitude);
    g_altitude = altitude;
  }
  char path[512];
  if (!vt::FlightStatePath(path, sizeof path)) return 0;
  if (!vtfuzz::PutFile(path, bytes.data(), bytes.size())) return 0;
  vt::RestoreFlight(0);
  ImportTable.panels.pointer = nullptr;
  return 0;
}
