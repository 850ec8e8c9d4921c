// The de-icing of the aircraft before departure: the product's own procedure on the stand or at
// a pad (crew lines, timers in updates, the ready test at the checkpoint, the holdover time) or
// the ground-service add-on's de-icing followed through its states.
#pragma once
#include <cstddef>
#include <cstdint>

#include "WorldData/DeicingFacilities.h"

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
  // Where the procedure runs: the pad (DDC 1) or the parking spot (DDC 0) nearest the aircraft.
  int32_t place = -1;         // DeicingFacilityTable or ParkingSpotTable index, -1 none
  int32_t placeMetres = 0;    // distance from the aircraft
  int32_t placeBearing = 0;   // degrees, from the aircraft
  int32_t placeRadius = 50;   // metres
  int32_t trucksMade = 0;     // the trucks of state 5 were asked for
  int32_t sprayers = 0;       // sprayers asked for (state 6 de-icing, state 7 anti-icing)
  int32_t outsidePlace = 0;   // state 5's position watch: outside the pad's or stand's radius
  int32_t spare = 0;          // keeps the doubles on 8 bytes alike on both targets
  double truckLat[2] = {};    // where the two trucks stand (the sprays go there)
  double truckLon[2] = {};
};
static_assert(offsetof(DeicingRec, truckLat) == 104 && sizeof(DeicingRec) == 136, "saved with the flight state");
extern DeicingRec Deicing;

// The page that the de-icing page returns to (22, 56, 63 or 70).
extern int DeiceReturnPage;
// The warning codes of the start conditions (DeicingRec.warning).
constexpr int kDeiceWarnBrake = 1, kDeiceWarnMoving = 2, kDeiceWarnEngines = 3, kDeiceWarnStand = 4,
              kDeiceWarnFlaps = 5, kDeiceWarnPad = 6;
constexpr int kDeicePadRadius = 50;  // metres, a pad or stand without its own radius

// DeiceConfig and ReadDeiceConfig (the airport's DeIce.cfg line): WorldData/DeicingFacilities.h.
// 50, 75 below -3 C, 100 below -14 C or without fluid mixing at the airport; kept in Deicing.
int SetDeiceFluidMix(int outsideTemperature);
// The manual procedure's holdover minutes by icing class 1..4 (alcohol anti-icing longer).
int ManualHoldoverMinutes(int icingClass, int alcohol);
// The holdover of the fluids applied (HOT) in the ambient condition, temperature and intensity
// ReadAmbientWeather left; -1 none (no HOT.cfg).
int FluidHoldoverMinutes(int fluidType, int secondFluidType, int mixPercent);
// The holdover after the add-on's de-icing: the add-on's fluid type + 1 through the holdover
// table inside its types 1..5, else the icing-class rule (class x 5 + 10).
int AddonHoldoverMinutes(int addonFluidType, int icingClass);
// Every timer of the procedure times DEICETIME when that is above 1.
int DeiceTimer(int updates);

// Minutes left of the running holdover (-1 when none runs).
int HoldoverMinutesLeft();
// Hands HoldoverMinutesLeft to the icing advisories (IcingMonitor, Weather/IcingAdvisories.h); the
// FDR gauge's pre-initialize and ResetDeicingState call it.
void FillIcingMonitorCalls();
// The slow pass's holdover warnings on the ground while the procedure is idle or ending: "ICHOT5"
// under 6 minutes left, "ICHOT2" under 3, "ICHOT1" under 2, each once per holdover.
void HoldoverWarnings();

// The monitor's step while DeiceState is not 0.
void DeIce();
// The start conditions of the product's procedure (each update): the place (pad or stand) with
// its distance, and the first warning that stands (0 none): parking brake, engines (not for a
// jet at a pad), off the stand or not at the pad, flaps (fluid only).
int DeiceStartConditions();
// The nearest pad the aircraft's size class may use (-1 none); its distance and bearing.
int NearestDeicePad(int sizeClass, int* metres, int* bearing);
// The de-icing trucks beside the aircraft, apart by (ENABLE_DEICERS_ON_STAND - 1) / 10 + 1 times
// the wingspan (at a pad once the wingspan), and one vehicle of the table; the count made.
int SpawnDeicerTrucks();
void SpawnDeicer(const char* title, double latitude, double longitude, double heading);
// Removes the sprayers (sprayersOnly) or every de-icing vehicle; the count removed.
int RemoveDeicers(int sprayersOnly);
// The add-on's de-icing requested on page 70, 20, 42, 32 or 13: the procedure follows it.
void GsxDeiceTrigger();

// The anti-ice switches: engines 1..4 in EngineAntiIce[1..4], the structural de-ice state in
// StructuralDeiceOn. 1 when the engines came from the interface's ENGICE bits, else 0 (the
// simulator's propeller de-ice and engine anti-ice switches).
int ReadAntiIceSwitches();
extern int EngineAntiIce[5];
extern int StructuralDeiceOn;

void ResetDeicingState();

}  // namespace vt
