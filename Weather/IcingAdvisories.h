// Ground icing before departure: the ambient icing state at the aircraft, the holdover time of the
// de-icing fluids (Config\HOT.cfg), the ground-icing value from the conditions (Config\Ice.cfg), the
// icing test the monitor and the failures read, and the crew's icing advisory at the gate.
//
// HOT.cfg lines: condition, lowest and highest temperature (C), mix (percent), then the minimum and
// maximum holdover minutes of fluid types I, II, III and IV; ';' starts a comment.
// Ice.cfg lines: condition, precipitation code ('N', 'R', 'S') or '?', time (HHMM local), lowest and
// highest temperature, wind (knots), humidity (percent) and result; time, wind, humidity and result
// are a range "low-high" or one number.
#pragma once
#include <cstdint>

namespace vt {

// The ambient icing states (AmbientCondition.state) and their names.
enum AmbientState {
  kNoIcing = 0,
  kActiveFrost = 1,
  kFreezingFog = 2,
  kColdSoakedWings = 3,
  kRainOnColdSoakedWings = 4,
  kFreezingDrizzle = 5,
  kLightFreezingRain = 6,
  kSnowGrainsPellets = 7,
  kOtherIcing = 8,
  kOtherIcing2 = 9,
};
// "No icing", "Active Frost", ... "Other"; "Other" outside 0..9.
const char* AmbientStateName(int state);

// Holdover minutes of the fluids applied: fluid type and second (anti-ice) fluid type 1..4 read
// HOT.cfg's columns, 5 is the manual table by condition; mix in percent, temperature in C, intensity
// 'L', 'M', 'H' ('S' severe). -1 when HOT.cfg is missing (and no manual fluid is named): no holdover.
int HOT(const char* condition, int fluidType, int secondFluidType, int mixPercent, int temperature, char intensity);

// The ground-icing value for the conditions (tens of thousands per level): 0 when too warm or when
// Ice.cfg is missing or has no line for them.
int GII(const char* condition, char precipitation, int timeHhmm, int temperature, int wind, int humidity);

// 1 when the ambient precipitation and outside temperature give icing conditions.
int IcingConditions();

// The icing advisory's state of the flight (saved with the flight state).
struct IcingAdvisoryRec {
  int32_t groundIcing = 0;   // accumulated ground-icing value
  int32_t assessed = 0;      // 1 once the gate's first assessment ran
  int32_t advised = 0;       // 1 once "BEWARE POSSIBLE AIRFRAME ICING" went out
  int32_t coldSoak = 0;      // the monitor's cold-soak value (nothing sets it yet: 0)
  int32_t deiceNeeded = 0;   // 1 when de-icing may be asked for at this airport and aircraft
  int32_t pendingMessage = 0;  // the advisory's second message still to post: 0 none, 1 suggest, 2 expedite
};
static_assert(sizeof(IcingAdvisoryRec) == 6 * 4, "saved field by field with the flight state");
extern IcingAdvisoryRec IcingAdvisory;

// The departure's ground-icing value: 0 while a holdover runs.
int GroundIcing();

// What the advisories need of the monitor's de-icing, filled by the monitor when it starts (the FDR
// gauge's pre-initialize) and by its reset (ResetDeicingState): the minutes left of the running
// holdover, -1 when none runs. An empty slot reads as none running.
struct IcingMonitorCalls {
  int (*HoldoverMinutesLeft)() = nullptr;
};
extern IcingMonitorCalls IcingMonitor;

// The departure check's icing step: the first call at the gate assesses the ground icing, later calls
// let it grow in precipitation, clear an expired holdover and advise the crew once above 5000.
void InitialIcingAdvisory();
// Posts the advisory's second message once the first has been delivered (each slow pass).
void PostPendingIcingMessage();

// The gate's draw threshold by outside temperature: icing when a draw of 0..99 is below it (5 at
// 11 C and above, 8 at 9-10, 21 at 7-8, 41 at 5-6, 81 at 3-4, 96 at 1-2, 101 at 0 and below; 0 from
// 16 C).
int IcingDrawThreshold(int temperature);

// Relative humidity in percent from temperature and dew point (C).
int RelativeHumidity(int temperature, int dewPoint);

void ResetIcingAdvisoryState();

}  // namespace vt
