// The emergency pages of the flight: 36 "EMERGENCY" declares an emergency (in the air the flight is
// cancelled and an emergency landing follows, on the ground the cabin is evacuated), 48 "Emergency"
// follows the emergency landing or the evacuation and ends the flight once the aircraft stands, and
// 25 "Divert Request" makes the alternate the destination or asks for a refuelling stop there. The
// diversion takes effect when dispatch's reply arrives (kind 3, MessageQueue.h): the flight is then
// replanned from where it is.
#pragma once
#include <cstdint>

#include "Foundation/EmergencyState.h"

namespace vt {

constexpr int kPageDivertRequest = 25;
constexpr int kPageDeclareEmergency = 36;
constexpr int kPageEmergency = 48;

// EmergencyState, kEvacuationMode and the flight's emergency values are low
// (Foundation/EmergencyState.h).

// Asks dispatch to divert to the alternate for the reason ("AO", "AW", "AM", "AC"): the reason and
// the diversion mark kept, "Request Transmitted", the alternate's values made ready and the reply
// armed (page 25's DIVERT> with the reason it works out; the VCOM's F4 with the one chosen).
void RequestDiversion(const char* reason);
// Recomputes the distance and planned times after a diversion: the planned block becomes the
// minutes flown plus the estimate from here to the new destination. Returns the change of the
// planned block in minutes (0 when no estimate can be made; the plan is then kept).
int ReplanAfterDiversion();
// Page 48's gross weight colour: yellow above the maximum landing weight, red above it and a tenth;
// green without a known maximum.
int GrossWeightColour(int gross, int maxLanding);
// The evacuation's step (each draw of page 48, about once a second while it is live): passengers
// leave by the exits. Returns the passengers still aboard.
int EvacuationStep();

// Draws one of the pages above; 1 when the page is one of them.
int DrawEmergencyPages(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int EmergencyPageCode(int page, int code);

}  // namespace vt
