// The flight's black-box record in the diagnostic log: one block of "##! " lines per flight event
// (codes 0 to 14), and at the landing event the touchdown measured against the runway's touchdown zone.
#pragma once
#include <cstdint>

namespace vt {

enum FlightEventCode {
  kEventInit = 0, kEventLoadingStarts = 1, kEventLoadingComplete = 2, kEventOut = 3, kEventOff = 4,
  kEventToc = 5, kEventPosition = 6, kEventWaypoint = 7, kEventTod = 8, kEventDivert = 9, kEventRestored = 10,
  kEventEmergency = 11, kEventOn = 12, kEventIn = 13, kEventUnloaded = 14,
};

// Writes the event block; returns 0.
int LogFlightEvent(const char* text, int code);

// Values of the flight that other parts of the monitor keep and the event block prints.
struct FlightEventInputsRec {
  int32_t WeatherSource = 0;
  int32_t SimVersion = 0;
  int32_t CaptainAway = 0;        // 1 marked away (AwayCount printed), 2 left (AwayMinutes printed)
  int32_t AwayCount = 0;
  int32_t AwayMinutes = 0;
  int32_t TouchdownG = 0;         // G x 10000 of the landing record
  int32_t CabinAltitude = 0;      // feet
  int32_t CabinTemperature = 0;   // C
  int32_t FuelWritten = 0;        // pounds written to the tanks so far
  int32_t AltimeterInop = 0;
  int32_t MaxBrakeTemperature = 0;
  int32_t BrakeTemperatures = 0;  // the aircraft supplies brake temperatures
  int32_t Turbulence = 0;         // the current level
  int32_t TurbulenceMax = 0;
  int32_t TurbulenceDuration = 0;
  double EstimatedTakeoffRun = 0; // feet, 0 unknown
  int32_t MsdCount = 0;
  int32_t RouteDeviations = 0;    // deviations from the route counted by the waypoint tracker
  int32_t RouteMessages = 0;      // dispatch messages sent about the route
  int32_t ServiceProhibit = 0;    // the cabin service is held (belts, turbulence ...)
  int32_t ServiceRunning = 0;     // a service is under way: its counter and limit are printed
  int32_t ServiceCounter = 0;
  int32_t ServiceCounterLimit = 0;
  char TouchdownDetails[128] = "";
};
extern FlightEventInputsRec FlightEventInputs;

// What the last events left: the touchdown-zone text and result for the score page (1 in the zone,
// 2 missed, 3 no runway, -1 not measured), the runway found, and the last event written.
struct FlightEventResultRec {
  char TdzText[32] = "";
  int32_t TdzResult = 0;
  int32_t RunwayId = 0;
  int32_t RunwayIndex = -1;
  int32_t Count = 0;        // events written
  int32_t LastCode = -1;
  char LastText[128] = "";
};
extern FlightEventResultRec FlightEventResult;

// The touchdown zone of a landing at (lat, lon): fills the TDZ results and logs the zone line.
void MeasureTouchdownZone(double lat, double lon, int surfaceType);
// 1 for the simulator's hard surface types (0, 4, 13, 14, 15, 16, 17, 19, 23).
int HardSurfaceType(int surfaceType);

void ResetFlightEventState();

}  // namespace vt
