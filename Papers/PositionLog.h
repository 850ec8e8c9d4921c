// The position log: where the aircraft was during a flight, as comma-separated rows in two files of
// the Logs folder, the stamped "DR_<stamp>.log" that keeps the whole flight (DrFileName) and
// "DR_active.log" that holds the current flight only (DrActiveName). A new flight log begins both
// files with the column header, the flight header and the plan line.
//
// The values of the rows come from ReadPositionRow, ReadPositionHeader and ReadPositionPlanPoint,
// declared here and defined beside the log in Papers/PositionLogValues.cpp.
#pragma once
#include <cstdint>

#include "Foundation/Profile.h"

namespace vt {

extern char DrActiveName[kPathSize];

// One position row's values.
struct PositionRowRec {
  int32_t ZuluSeconds = 0;   // "(E:ZULU TIME,seconds)"
  double Latitude = 0.0;
  double Longitude = 0.0;
  int32_t IndicatedAltitude = 0;
  int32_t Altitude = 0;      // the flight monitor's
  int32_t Bearing = 0;       // magnetic heading, whole degrees
  int32_t Ias = 0;
  int32_t GroundSpeed = 0;
  int32_t WindDirection = 0;
  int32_t WindSpeed = 0;
  int32_t FuelPounds = 0;
  double Magvar = 0.0;
  int32_t HomeKnown = 0;     // 0: the home part is ",-1,-1"
  double HomeBearing = 0.0;  // true, degrees
  int32_t HomeDistance = 0;  // whole nautical miles
};

// The flight header's values.
constexpr int kPositionIdentSize = 16;
struct PositionHeaderRec {
  int32_t Flight = 0;
  char From[kPositionIdentSize] = "";
  char To[kPositionIdentSize] = "";
  int32_t HubKnown = 0;
  char Hub[kPositionIdentSize] = "";
  double HubLatitude = 0.0;
  double HubLongitude = 0.0;
  char HubCountry[64] = "";
  int32_t HubNext = 0;  // the airport table's entries
  int32_t HubPtr = 0;   // the hub's entry
  int32_t Crew = 1;     // co-pilot, extra cockpit crew and captain
};

struct PositionPlanPointRec {
  char Ident[kPositionIdentSize] = "";
  double Latitude = 0.0;
  double Longitude = 0.0;
};

void ReadPositionRow(PositionRowRec* row);
void ReadPositionHeader(PositionHeaderRec* header);
// The plan line's points: the flight plan's waypoints when it has three or more (*waypoints 1),
// else the departure and the destination. 1 when point `index` exists.
int ReadPositionPlanPoint(int index, PositionPlanPointRec* point, int* waypoints);

// Appends a row to both files: confirmed 0 REGULAR; 1 CONFIRMED for the flight's first confirmed
// position, then CONFIRM COORDINATES. 0 written, -1 not (profile unread, a file that cannot be
// opened: bit 2 of LogStatus and the message in the log).
int WriteDrLog(int confirmed);

// The flight has ended (IN): the next row starts a new stamped file and empties DR_active.log.
void EndPositionLog();

void ResetPositionLogState();

}  // namespace vt
