// Page 5 "Statistics" (the numbers of the last landing and the flight's fuel burn) and page 6
// "Commitments" (the pilot's committed flights not yet flown, with the hours left to each).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPageStatistics = 5;
constexpr int kPageCommitments = 6;
constexpr int kNoLandingAngle = 90;  // a stored pitch or bank of 90: not measured

// The flight's touchdown and fuel values the statistics page shows (the flight record keeps them).
struct LandingStatsRec {
  int32_t GroundSpeed = 0;     // knots at touchdown
  int32_t VerticalSpeed = 0;   // feet per minute at touchdown
  int32_t Pitch = kNoLandingAngle;  // hundredths of a degree
  int32_t Bank = kNoLandingAngle;
  int32_t MinG = 10000;        // ten-thousandths of a G
  int32_t MaxG = 10000;
  int32_t MaxTurbulence = 0;   // 0 none .. 4 severe
  int32_t InitialFuel = 0;     // pounds at the start of the flight
  int32_t FuelAboard = 0;      // pounds now
  int32_t FlightMinutes = 0;
  int32_t FaultCode = 0;
};
extern LandingStatsRec LandingStats;

// The pilot's open records of the logbook other than the flight being flown.
int OpenCommitmentCount();

int DrawStatisticsPage(int page);            // 1 when the page is 5 or 6
int StatisticsPageCode(int page, int code);  // 1 when the page is 5 or 6

void ResetStatisticsPagesState();

}  // namespace vt
