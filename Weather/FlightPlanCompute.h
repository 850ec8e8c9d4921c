// The planned flight's route: CP turns the current route (the points of the loaded flight plan, or a direct
// two-point route) into planned altitudes at every point, a climb / cruise / descent split of every
// leg, the en-route wind of every leg, leg minutes and leg fuel, the trip fuel and the total planned
// minutes. The fuel parts (trip, taxi, reserve, alternate, holding) are EF's (Weather/FuelEstimate.h).
//
// Route points are numbered 0 (departure) .. N-1 (destination); leg r (1 .. N-1) runs from point
// r-1 to point r. The per-point arrays of RoutePlan are the planning values kept with each waypoint
// of the flight plan (Weather/FlightPlanFile.h): ClearPlanWaypoints clears them with the waypoints.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPlanPoints = 256;
constexpr int kPlanStationSize = 8;

// Leg phases.
constexpr int kPhaseClimb = 1;
constexpr int kPhaseClimbCruise = 2;
constexpr int kPhaseCruise = 3;
constexpr int kPhaseCruiseDescent = 4;
constexpr int kPhaseDescent = 5;
constexpr int kPhaseAll = 6;  // climb, cruise and descent in one leg

// CP's fuel argument that asks for a new block fuel through EF.
constexpr int kPlanNewFuel = 999999;

// The per-point values and the planning rates of the planned flight. The plan's scalar figures
// (cruise altitude, block minutes, fuel parts) are PlannedFlight's (Weather/FuelEstimate.h).
struct RoutePlanRec {
  int32_t PointCount = 0;                          // N, from the route
  int32_t PlannedAltitude[kPlanPoints] = {};       // feet at point i
  int32_t LegDistance[kPlanPoints] = {};           // NM of leg r
  int32_t LegCourse[kPlanPoints] = {};             // degrees of leg r
  int32_t LegPhase[kPlanPoints] = {};              // kPhase...
  double LegMinutes[kPlanPoints] = {};             // flying minutes with wind (+ ground minutes on the first and last leg)
  int32_t LegFuel[kPlanPoints] = {};               // pounds; the last leg also carries half the taxi fuel
  int32_t WindDirection[kPlanPoints] = {};         // degrees true
  int32_t WindSpeed[kPlanPoints] = {};             // knots
  int32_t WindTemperature[kPlanPoints] = {};       // degrees C at the wind level
  int32_t PlannedSpeed[kPlanPoints] = {};          // knots (release column SPD)
  int32_t WindAdjustment[kPlanPoints] = {};        // along-track wind, positive = tailwind (ADJ)
  char WindStation[kPlanPoints][kPlanStationSize] = {};  // station whose wind was used, "" none

  // Planning rates, set by the callers to the aircraft's values before CP (CP changes them only
  // through its fallbacks).
  int32_t ClimbRate = 0;     // ft/min, climb and descent
  int32_t ClimbSpeed = 0;    // knots (log name PSCL)
  int32_t CruiseSpeed = 0;   // PSCR
  int32_t DescentSpeed = 0;  // PSD

  int32_t MaxExpectedAltitude = 0;  // feet, the flight's maximum expected altitude (preflight ALTITUDE)
  int32_t GroundMinTotal = 0;       // stored ground minutes of the flight (out + in), 0 = not set
  int32_t PlannedBlockFuel = 0;     // the sum of the fuel parts as the callers store it
  int32_t BlockRevisionNeeded = 0;  // a new plan changed the block time by more than a tenth (one more
                                    // free block-time revision); cleared with the plan
  int32_t RouteDistance = 0;        // NM along the plan's waypoints, as the temporary plan summed them
  int32_t WindsCalculated = 0;      // 1 when the plan used winds

  // CP's sums of its last run: minutes of the three phases over all legs.
  double ClimbMinutes = 0;
  double CruiseMinutes = 0;
  double DescentMinutes = 0;
};
extern RoutePlanRec RoutePlan;

// Plans the current route. fuel (in/out): kPlanNewFuel asks for a new block fuel through EF, any
// other value keeps the stored total fuel; on return it holds the planned fuel on arrival (total
// fuel - half the taxi fuel - trip fuel). Returns the total planned minutes, truncated.
int CP(int* fuel);
// Fills LegDistance and LegCourse of legs 1 .. N-1; returns the total route distance in NM.
int PlanLegDistances();
// Splits leg r into climb, cruise and descent NM and sets LegPhase[r]. t1 / t2: distance of the
// top of climb / top of descent from the departure; endDistance / startDistance: distance flown
// at the end / start of the leg.
void LegPhaseSplit(int r, int t1, int t2, int endDistance, int startDistance, int* climb, int* cruise,
                   int* descent);
// Caps PlannedAltitude[r] by the cruising altitude and replaces a value <= 0 by the one before.
// 1 when it changed the altitude, else 0 (0 at once for r < 1 or r >= N).
int ClampLegAltitude(int r);

// The aircraft's fuel burns in pounds per minute as identification set them (without a figure:
// cruise 1, climb twice and descent half the cruise burn plus 1).
int AircraftClimbBurn();
int AircraftCruiseBurn();
int AircraftDescentBurn();

// Winds-aloft text lines of one station of FtTable (Weather/WindsAloft.h), levels 0 .. 8.
constexpr int kFtHeaderSize = 256;
extern char FtHeaderLine[kFtHeaderSize];
// Writes the level row "FT   %04d   %05d ..." of FtTable into FtHeaderLine.
void FtLine();
// Writes the station's line: "%4s %02d%02d %02d%02d%+03d" and seven more "%02d%02d%+03d"
// groups, then "\n". Returns the length, or -1 when the station is not in FtTable.
int WindsAloftLine(const char* station, char* out, int size);

// The planned cruise altitude of the current plan (PlannedFlight.CruiseAltitude; 0 when none).
int PlannedCruiseAltitude();

// Empties RoutePlan and the winds-aloft header line, for tests.
void ResetFlightPlanComputeState();
// Every table of flight planning: the flight plans (Weather/FlightPlanFile.h), RoutePlan and SimPlanLoaded.
void ResetPlanningState();

}  // namespace vt
