// The runway condition of the departure and arrival airports: a level from the METAR's runway
// report or from the ambient precipitation, kept for a time that depends on the intensity and the
// runway, decaying step by step, and the braking-action report to the crew.
//
// Levels: 0 dry, 1 good, 2 fair, 3 medium, 4 poor, 5 nil, above 5 contaminated.
#pragma once
#include <cstdint>

namespace vt {

struct RunwayConditionRec {
  int32_t level;          // RunwayConditionLevel
  int32_t timer;          // seconds the level stays valid
  int32_t contamination;  // what the hazard warnings read
  int32_t temperature;    // the ambient reading the level was made from
  char precipitation;     // 'R' rain, 'S' snow, 'F' freezing, 'H' hail, 'N' or ' ' none
  char intensity;         // 'L' light, 'M', 'H' heavy, 'D' (adds to the validity), ' '
  int32_t reported;       // the level of the last braking report, -1 none yet
};
extern RunwayConditionRec RunwayCondition;

// The level precipitation gives: none 0; rain 1, heavy rain 2; hail 2; snow 3, heavy snow 4;
// freezing precipitation, or rain at or below 0 C, 4, heavy 5.
int RunwayLevelFromWeather(char precipitation, char intensity, int temperature);
// The runway rules on a validity in seconds: a longest runway under 6000 ft keeps the level 999999 s;
// one over 10000 ft, or a hard one over 7000 ft, halves the time.
int RunwayLevelValidity(int airportIndex, int seconds);
// The level and timer after a new reading: a level below 2 takes the new level; a level above 2,
// or any level without precipitation, drops by 1 and once more while above 3. The timer is 21600 s
// (43200 heavy), 21600 more with 'D', under the runway rules.
void GadrConditionTimer(int32_t* level, int32_t* timer, int airportIndex, int newLevel, char intensity,
                        char precipitation);
// Recomputes the destination's level from its weather (precipitation, intensity, temperature) when
// its timer has run out (21600 s, 10800 more for 'H' and for 'D', under the runway rules); with no
// precipitation or with runway hazards off the level and timer are 0.
// Within 20 NM of the destination after take-off the level is GADR's from the ambient weather
// there. After take-off the contamination is the destination's runway report with
// SNOWTAR_INFLUENCES_BRAKING 1, else the level.
void UpdateRunwayCondition();

// The level of the airport at hand from the runway report or the ambient weather, with its timer.
struct GadrRec {
  int32_t level = 0;
  int32_t timer = 0;
};
extern GadrRec Gadr;
// Before take-off the nearest airport's, after it the destination's (unknown: 1 for 1 s; beyond
// 20 NM: 1 for 10 s); with hazards off 1 for 0 s. Returns the level.
int GADR();
// Reads the simulator's ambient weather (temperature, precipitation, wind, visibility, local time)
// and the decoded report of the departure before take-off or the destination after it (asked for
// again when stale, unless refresh is 0) into AmbientCondition, with its icing state.
void ReadAmbientWeather(int refresh = 1);
// The braking action of the current level as a dispatch message (and its voice); one report per
// level: a level reported already sends nothing. phase: 0 before take-off, 1 after it. The text of
// line 1 is left in out when given. Returns 1 when a report was sent.
int BrakingReport(int phase, char* out = nullptr, int size = 0);

void ResetRunwayConditionState();

}  // namespace vt
