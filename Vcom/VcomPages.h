// Values the VCOM's page groups keep for the command processor, and the page groups' dispatchers.
#pragma once

namespace vt {

// Set by the sign-on page: 1 after a failed self test (the start-up checks), 0 after it passed.
extern int VcomDebugMode;
// Select Location: the NearbyAirports index of the airport listed under F1 .. F7.
constexpr int kVcomListedAirports = 7;
extern int VcomAirportKeys[kVcomListedAirports];
extern int VcomAirportKeyCount;
// Select Pilot lists at most eight pilots (rows 2..9).
constexpr int kVcomPilotRows = 8;
int VcomPilotCount();

// Each group draws its pages; 1 when the page is one of the group's.
int DrawVcomStartPage(int page);

void ResetVcomPagesState();

}  // namespace vt
