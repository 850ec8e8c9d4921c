// The de-icing of the aircraft before departure: the product's own procedure on the stand or at
// a pad (crew lines, timers in updates, the ready test at the checkpoint, the holdover time) or
// the ground-service add-on's de-icing followed through its states; the airport's DeIce.cfg line.
#pragma once
#include <cstdint>

namespace vt {

// DeiceState (0 idle, 1..14) and DeiceStatePrevious are the monitor's (Monitor/PendingMonitor.h).
struct DeicingRec {
  int32_t atPad = 0;          // DDC: 1 at a remote pad, 0 on the stand
  int32_t procedure = 2;      // DIT: 1 manual (scraping), 2 fluid
  int32_t deiceFluid = 1;     // 0 none, 1..4 Type I..IV, 5 alcohol mix
  int32_t antiIceFluid = 0;
  int32_t fluidMix = 50;      // percent
  int32_t countdown = 0;      // updates
  int32_t checkpoint = 0;
  int32_t warning = 0;        // 0 none, 1 parking brake, 2 moving, 3 engines, 4 off the stand, 5 flaps, 6 not at the pad
  int32_t holdoverStart = 0;  // zulu minute of day
  int32_t groundIce = 0;      // GI, 0..100
  int32_t said[6] = {};       // once-flags: ICEWNM, ICEWNA, ICEWNH, ICEWNC, FLAPCK, ANICEF
  int32_t firstUpdate = 0;    // state 5 has begun
  int32_t hotWarned = 0;      // the holdover warnings said: 1 ICHOT5, 2 ICHOT2, 3 ICHOT1
};
extern DeicingRec Deicing;

// The airport's DeIce.cfg line.
struct DeiceConfigRec {
  int32_t fluid[6] = {};  // [1..4] the fluid types available, [5] alcohol mix
  int32_t mixing = 0;     // fluid mixing available
  int32_t facility = 0;   // 1, 3 or 5 (B, C, D)
};
extern DeiceConfigRec DeiceConfig;

// Reads Config\DeIce.cfg for an airport: 1 a line applied (the last matching one), 0 none;
// -1 with "DeIce.cfg not found (%s)" when the file is missing.
int ReadDeiceConfig(const char* icao);
// 50, 75 below -3 C, 100 below -14 C or without fluid mixing at the airport; kept in Deicing.
int SetDeiceFluidMix(int outsideTemperature);
// The manual procedure's holdover minutes by icing class 1..4 (alcohol anti-icing longer).
int ManualHoldoverMinutes(int icingClass, int alcohol);
// The holdover after the add-on's de-icing: the add-on's fluid type + 1 through the holdover
// table inside its types 1..5, else the icing-class rule (class x 5 + 10).
int AddonHoldoverMinutes(int addonFluidType, int icingClass);
// Every timer of the procedure times DEICETIME when that is above 1.
int DeiceTimer(int updates);

// Minutes left of the running holdover (-1 when none runs).
int HoldoverMinutesLeft();
// The slow pass's holdover warnings on the ground while the procedure is idle or ending: "ICHOT5"
// under 6 minutes left, "ICHOT2" under 3, "ICHOT1" under 2, each once per holdover.
void HoldoverWarnings();

// The monitor's step while DeiceState is not 0.
void DeIce();

void ResetDeicingState();

}  // namespace vt
