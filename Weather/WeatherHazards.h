// Weather hazards of an airport: the advisory texts that the release and the weather pages show,
// the weather ground-hold levels they raise, the flight category, the monitor's short weather
// summary and the hazards-aloft lines.
//
// WeatherWarnings reads the decoded report (MetarReport, Obscuration, RunwayBrakingClass) and the
// raw MetarText of the station just decoded, so callers parse first (CheckAirportWeather does).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kWarningSlots = 64;
constexpr int kWarningTextSize = 256;
struct WarningListRec {
  int32_t count;
  char text[kWarningSlots][kWarningTextSize];
};
extern WarningListRec WarningList;

// Empties the warning list (the start of a full check).
void ResetWarningCount();
// Adds the hazard texts of the decoded report of `ident` to WarningList (while it has room) and
// raises the departure or arrival hold level. With a valid airport index, the number of counted
// hazards; without one (negative), the number of texts added.
int WeatherWarnings(const char* ident, int airportIndex);
// The airport's facility flags as the hazard rules read them: 1 an instrument approach (ILS or
// localizer), 2 a control tower. 0 for a bad index.
int AirportFacilityFlags(int airportIndex);

// ---- flight category ----------------------------------------------------------------------
// 1 "CAT III" .. 7 "VFR" from the ceiling and visibility in feet (the visibility bands at 700,
// 2400, 2600, 5280, 15840 = 3 SM and 26400 ft), and the text of a category ("" outside 1..7).
int FlightCategory(int ceilingFeet, int visibilityFeet);
const char* FlightCategoryText(int category);

// ---- the ambient record and the short weather line -----------------------------------------
// The ambient weather at the aircraft as the monitor's summary reads it (ReadAmbientWeather of
// the runway-condition code fills it; tests set it). The weather fields are those of the decoded
// report of the airport read for (the departure before take-off, the destination after it), else
// the simulator's ambient values; the icing state and the outside temperature are the ambient ones.
constexpr int kAmbientStateNameSize = 24;
struct AmbientConditionRec {
  int32_t windDirection;    // degrees
  int32_t windSpeed;        // knots
  int32_t windVariable;     // 1 variable direction
  double visibilitySm;      // statute miles
  char precipitation;       // 'R' rain, 'S' snow, else none
  int32_t ceiling;          // feet, 0 or >= 60000 when none
  int32_t altimeter;        // hundredths of an inch
  int32_t volcanicAsh;      // 1 ash reported
  int32_t runwayLevel;      // 0 dry .. 5 nil
  int32_t temperatureKnown; // 1 when temperature and field elevation are known
  int32_t temperature;      // Celsius
  int32_t fieldElevation;   // feet
  int32_t valid;            // 1 once ReadAmbientWeather ran
  int32_t state;            // the icing state 0..9 (Weather/IcingAdvisories.h)
  char stateName[kAmbientStateNameSize];
  char intensity;           // 'L', 'M' (default), 'H'
  int32_t outsideTemperature;  // Celsius, the simulator's ambient temperature
  char station[8];          // the airport whose report the weather fields hold ("" ambient)
};
extern AmbientConditionRec AmbientCondition;

constexpr int kShortLineSize = 33;  // 32 characters and the end
extern char ShortWeatherLines[2][kShortLineSize];
// The hazard voice codes the runway level sets ("" when none).
extern char HazardVoiceCode[2][8];
// Builds ShortWeatherLines from AmbientCondition and ArrivalHoldLevel; returns line 1.
const char* ShortWeatherLine();

// ---- hazards aloft ------------------------------------------------------------------------
struct HazardsAloftValuesRec {
  int32_t engines;             // 1..4
  int32_t line1Value[4];       // per engine, shown / 100
  int32_t line2Value[4];
  int32_t outsideTemperature;  // Celsius
  int32_t totalAirTemperature; // Celsius
  int32_t precipState;         // the precipitation state code
  int32_t precipValue;         // shown / 10
};
extern HazardsAloftValuesRec HazardsAloftValues;
extern char HazardsAloftLines[2][64];
const char* HazardsAloftText();

// ---- icing reports along the flight --------------------------------------------------------
// The contamination levels kept from the departure's and the destination's checks.
extern int32_t DepartureContamination;
extern int32_t DestinationContamination;
// Refills WarningList for the flight's airports (departure while on the ground, the route's
// airports, destination, alternate); the number of airports with hazards.
int IcingPirepDanger();

void ResetWeatherHazardsState();

}  // namespace vt
