// The first sections of the dispatch release, in the order WriteRelease writes them: title,
// flight and aircraft lines, crew, fuel, weather (METARs, winds aloft, TAFs, significant weather,
// NOTAMs), the navigation log, the ATS routing, the load manifest and the load plan. The remarks,
// flight risks, messages, airport data and reference sections follow them.
#pragma once
#include <cstdint>

#include "Platform/Api/Files.h"
#include "Weather/MetarReport.h"

namespace vt {

// Settings of the release.
struct ReleaseSettingsRec {
  // The dispatcher named on a release of an airline without dispatchers.
  char DefaultDispatcher[64] = "FLIGHT DISPATCH";
  // Where the pilot meets the aircraft on the first leg ("" none): the remark's place text.
  char MeetingPlace[64] = "";
};
extern ReleaseSettingsRec ReleaseSettings;

// What the first sections leave for the closing ones.
struct ReleaseAirportWeather {
  int32_t Known;          // 1 when a METAR of the airport was decoded
  int32_t Pressure;       // hundredths of an inch of mercury, -1 none
  int32_t WindDirection;  // degrees, -1 variable
  int32_t WindSpeed;      // knots, -1 unknown
  int32_t Gust;           // knots
  int32_t Temperature;    // degrees C
  char Precipitation;     // the report's first precipitation letter
  char Obscuration;       // the report's obscuration letter ('F' fog, 'M' mist, ... ' ' none)
  int32_t BrakingLevel;   // runway level 0 dry, 1 good, 2-3 fair, 4 poor, 5 nil (report, else weather)
  MetarReportRec Report;  // the whole decoded report (the airport section's words)
};
struct ReleaseStateRec {
  char Label[3][24];      // "%s (%s)" of ICAO and IATA, or the ICAO: departure, destination, alternate
  int32_t Airport[3];     // airport-table indices, -1 none
  ReleaseAirportWeather Weather[3];
  int32_t TotalFuel;      // the release's total: reserve + hold + alternate + taxi + trip + minimum + extra
  int32_t TakeoffFuel;    // total less half the taxi fuel
  int32_t ZeroFuelWeight;
  int32_t TripFuel;
  int32_t TaxiFuel;
  int32_t ReserveFuel;
  int32_t HoldFuel;
  int32_t PayloadChange;  // the leg's manifest weight less the planned payload (the last non-zero)
  int32_t RollEstimate;   // the estimated dry, no-wind take-off roll, feet (0 none)
  double RunwayFactor[3]; // the margin the runway requirement of each airport was multiplied by
  int32_t HighMinutes;    // minutes at or above 12000 ft in an unpressurised aircraft
  int32_t HighestAltitude;
  int32_t PriorityJustSet;  // a VIP or GROUP line set the priority flag on this release
  int32_t LoadSheetResult;  // BLS's result on this release (1 built)
};
extern ReleaseStateRec ReleaseState;

// Writes the sections to both files (the HTML file may be null). 1, or 0 when the departure,
// destination or alternate airport is not in the airport database (the document then ends).
int WriteReleaseContents(vplat::File* textFile, vplat::File* htmlFile, int type, int leg);

// Plans the current flight's route as the release does (the plan file when one is named, else a
// direct route at the cruise altitude, planned by CP unless planned already) and returns the fuel
// the release prints as its TOTAL: reserve + hold + alternate + taxi + trip (the route's leg by leg)
// + minimum + extra. -1 when the departure, destination or alternate is not in the airport database.
int PlanReleaseFuel();

// The text of a load-sheet result that is not 1, for the "(NO LOAD PLAN: %s)" line.
void LoadPlanFailureText(int result, int overload, char* out, int size);

// Resets the release state and settings, for tests.
void ResetReleaseContentsState();
// Every table of the dispatch documents: preflight file, release files and release contents.
void ResetDocumentsState();

}  // namespace vt
