// Small estimators of the planning, the device and the release: the minimum safe distance (MSD)
// allowance of an airport, the en-route minutes of a leg against the aircraft's maximum headwind
// or with it as a tailwind, the block-time estimate offered to the pilot, the cabin service
// minutes, and the out and in ground minutes of an airport with their cache and their files
// (Valtorine\Airlines\<code>_Ground_Times.txt, then Valtorine\Config\Ground_Times.txt).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kGroundTimeSlots = 128;
constexpr int kGroundTimeIcaoSize = 5;

// The ground-times cache: a ring of 128 airports. The search stops at the first empty name.
struct GroundTimeSlot {
  char Icao[kGroundTimeIcaoSize];
  int32_t OutMinutes;
  int32_t InMinutes;
};
extern GroundTimeSlot GroundTimeCache[kGroundTimeSlots];
// The slot written last; -1 before the first write. It advances before each write and wraps from
// 127 to 0.
extern int GroundTimeWritePos;

// Values of the flight monitor read here, and the high-airport mark set here for the monitor.
struct BlockTimeInputsRec {
  int32_t DelayMark = 0;       // a delay of the current flight, worth 20 minutes
  int32_t DeiceDelayMark = 0;  // the de-icing procedure's delay, worth 20 minutes
  int32_t DelayCount = 0;      // further delays, 20 minutes each
  int32_t BaseMinute = 0;      // the cabin timing's base minute
  int32_t Elapsed = 0;         // the cabin timing's elapsed value
  int32_t Allowance = 30;      // the cabin timing's allowance
  int32_t HighAirportMark = 5; // 9 once an airport of 550 ft or higher was asked for
};
extern BlockTimeInputsRec BlockTimeInputs;

// The MSD allowance of the airport asked for last (feet).
extern int MsdFeet;
// EstimateBoardingTime's results: the cabin service minutes and the service-ready value.
extern double ServiceMinutes;
extern int ServiceReady;

// The high-airport part of the MSD allowance: 1000 ft for an airport of 550 ft or higher (which
// sets the high-airport mark in the gauge libraries), else 0.
int MsdElevationAdjust(int airportIndex);
// MSD allowance in feet: the high-airport part plus 500 (size class 0), 900 (1 and 2) or 1400.
int MsdAllowance(int airportIndex);
int MsdAllowanceByIcao(const char* icao);

// What the estimates need of the device, filled by the device when it starts (and by its reset
// routines): while the block-time revision page shows, 1 with its requested minutes into *minutes,
// else 0. An empty slot reads as the page not showing.
struct BlockTimePageCalls {
  int (*RevisionPageMinutes)(int* minutes) = nullptr;
};
extern BlockTimePageCalls BlockTimePage;

// En-route minutes of a leg of `distance` NM against the aircraft's maximum headwind (halved in
// climb and descent) or with it behind, plus ground + 1. A ground value below 1 or above 55 becomes
// 3 x size class + 3; while the block-time revision page shows, its minutes replace `minutes`,
// which is the reference of a priority flight (half the difference to it is kept).
int EnrouteMinutesHeadwind(int minutes, int distance, int ground);
int EnrouteMinutesTailwind(int minutes, int distance, int ground);
// The same two figures in floating point, the wind cut below the speeds; either output may be null.
void SplitFlightMinutes(int minutes, int distance, int ground, int* headwindOut, int* tailwindOut);
// The headwind minutes + 20 for each delay mark and each counted delay, x 11 / 10.
int EstimateBlockTime(int minutes, int distance, int ground);
// Sets ServiceMinutes and ServiceReady from the passengers and the flight attendants.
void EstimateBoardingTime();
// The placeholder answer of the command processor: always -1.
int ReturnNotAvailable();

// planned - actual block minutes (negative: late); the late and early tolerances of an on-time
// flight into *late and *early (5 % + 1 late, at least 5; 15 % + 1 early, at least 10).
int OnTimeTolerance(int planned, int actual, int* late, int* early);
// Default ground minutes of an airport by its longest runway: feet / 1000 + 3 (helicopters
// feet / 1000 / 3).
int DefaultGroundMinutes(int runwayFeet);
// Out and in minutes of an airport: from the cache, else from the airline's and then the shared
// ground-times file; a value below 1 becomes the runway default. 1 when the times came from the
// cache or a file, else 0; both minutes are always filled.
int GetGroundTimes(const char* icao, int runwayFeet, int* outMin, int* inMin);
// Searches the airline's (airlineFile not 0) or the shared ground-times file for the airport and
// caches its times. 1 found and cached; -1 its line holds a value outside 0..59; 0 absent or the
// file is missing.
int LoadGroundTimes(const char* icao, int airlineFile);
// Writes an airport's times into the next slot of the ring. Returns the slot.
int CacheGroundTimes(const char* icao, int outMin, int inMin);

// Empties the cache and returns the monitor inputs and results to their start values, for tests.
void ResetBlockTimesState();

}  // namespace vt
