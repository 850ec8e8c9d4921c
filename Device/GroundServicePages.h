// The pages of the ground services: 56 "Pushback" sets up and starts the pushback (the own tug or
// the ground-service add-on's), 61 "Parking" shows and changes the parking place after landing, 70
// runs the de-icing ("Deicing Options", "Deicing Prep" or "Deicing Status" by its view) and 74
// "A/C Inspection Required" tells the pilot that the aircraft is grounded after an incident. The
// procedures themselves run in the monitor (Monitor/Pushback.h, Monitor/Deicing.h).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPagePushback = 56;
constexpr int kPageParking = 61;
constexpr int kPageDeicing = 70;
constexpr int kPageInspection = 74;

struct GroundPagesRec {
  int32_t parkingReassign = 0;  // page 61 was opened from the request page: any spot may be assigned
  int32_t cmpUsed = 0;          // CMP> was used
  int32_t deicingDraws = 0;     // page 70's draws (every tenth logs its values)
};
extern GroundPagesRec GroundPages;

// Page 56's DEICING> (and page 22's): no pushback and no holdover runs, no remote facility is
// chosen, the ambient icing measure is below 8 and the add-on's pushback is not running.
int DeicingOffered();
// Page 56's distance as shown: feet, or metres (truncated) with the unit flag.
int PushDistanceShown();
// Page 56's code 31: a whole number 0..999 typed in the scratchpad. 1 taken, 0 refused ("MAX IS
// 999" pushed for 1000 and more; a sign or any other character changes nothing).
int TakePushDistance(const char* typed);
// Page 70's anti-ice fluid after code 3: the next offered type after `current`, skipping Type I;
// 0 past the last.
int NextAntiIceFluid(int current);

// Draws one of the pages above; 1 when the page is one of them.
int DrawGroundServicePage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int GroundServicePageCode(int page, int code);

void ResetGroundPagesState();

}  // namespace vt
