// Simulator flight plans (.PLN): the older KEY=value form under a "[FLIGHTPLAN]" header (FS9) and
// the XML form (FSX, Prepar3D), read into FlightPlan, or, for a plan the simulator activates later,
// into ChangedPlan. Waypoint names are cleaned on the way in; VOR, DME and NDB waypoints get their
// frequencies from the navaid file wpNavAID.txt, which also gives each airport of the leg its
// nearest VOR or DME station (LegNavaids).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPlanWaypoints = 256;
constexpr int kPlanTextSize = 256;
constexpr int kPlanIdSize = 16;
constexpr int kWaypointFieldSize = 32;
constexpr int kWaypointIdentSize = 8;
constexpr int kWaypointFrequencySize = 10;
constexpr int kParkingNameSize = 80;
constexpr int kPlanRunwaySize = 5;
constexpr int kNavaidCandidates = 128;

constexpr int kPlanTypeVfr = 1;
constexpr int kPlanTypeIfr = 2;

// One waypoint of a plan. Its planning values (planned altitude, leg distance, minutes, fuel,
// wind ...) are kept by the plan computation in PlannedFlight (Weather/FlightPlanCompute.h).
struct PlanWaypoint {
  char Region[kWaypointFieldSize];
  char Name[kWaypointFieldSize];  // cleaned by CleanWaypointName
  char Airway[kWaypointFieldSize];
  char Ident[kWaypointIdentSize];  // ICAO ident
  char Type[kWaypointIdentSize];   // "A" airport, "V" VOR, "N" NDB, "I" intersection, or as an older file gives
  double Latitude;                 // degrees, north positive
  double Longitude;                // degrees, east positive
  int32_t Altitude;                // feet
  char Frequency[kWaypointFrequencySize];  // from FindNavaid
};

struct FlightPlanRec {
  char Path[kPlanTextSize];
  char Name[kPlanTextSize];  // SetPlnName: upper case, cut at ".PLN", behind the last backslash
  int32_t Loaded;
  int32_t Type;              // kPlanTypeVfr (default) or kPlanTypeIfr
  char Title[kPlanTextSize];
  char Description[kPlanTextSize];
  int32_t RouteType;         // 1 default, 3 high altitude
  int32_t CruisingAltitude;  // feet
  int32_t CruisingAltitude2; // the second copy, set with the first
  char DepartureId[kPlanIdSize];
  char DestinationId[kPlanIdSize];
  char DepartureName[kPlanTextSize];
  char DestinationName[kPlanTextSize];
  double DepartureLatitude;
  double DepartureLongitude;
  double DestinationLatitude;
  double DestinationLongitude;
  char DepartureParking[kParkingNameSize];
  char DepartureRunway[kPlanRunwaySize];
  char ArrivalRunway[kPlanRunwaySize];
  // While a file is read: the highest waypoint index seen (-1 none); afterwards the number of
  // waypoints.
  int32_t WaypointCount;
  // The waypoint the flight passed last (-1 none) and its position, kept by the flight monitor.
  int32_t PreviousWaypoint;
  double PreviousLatitude;
  double PreviousLongitude;
  PlanWaypoint Waypoint[kPlanWaypoints];
  char PendingPath[kPlanTextSize];  // a plan waiting to be loaded from the device
};
extern FlightPlanRec FlightPlan;
// 1 while a plan file read by ReadFlightPlan is loaded (FlightPlan.Loaded, for the simulator link).
extern int FlightPlanRead;

// A plan the simulator activated after the first one: no waypoint altitudes, parking or runways.
struct ChangedPlanRec {
  char Path[kPlanTextSize];
  char Title[kPlanTextSize];
  char Description[kPlanTextSize];
  int32_t Type;
  int32_t RouteType;
  int32_t CruisingAltitude;
  char DepartureId[kPlanIdSize];
  char DestinationId[kPlanIdSize];
  char DepartureName[kPlanTextSize];
  char DestinationName[kPlanTextSize];
  double DepartureLatitude;
  double DepartureLongitude;
  double DestinationLatitude;
  double DestinationLongitude;
  int32_t WaypointCount;  // -1 when empty
  PlanWaypoint Waypoint[kPlanWaypoints];
};
extern ChangedPlanRec ChangedPlan;

// The nearest VOR or DME station of the departure, destination and alternate airport of each of the
// 6 legs: "%s %s (%s)  %s" (frequency, ident, station name, kind label) and its distance in tenths
// of a NM (999 when none was found).
constexpr int kPlanLegs = 6;
constexpr int kLegNavaidTextSize = 48;
enum LegAirport { kLegDeparture = 0, kLegDestination = 1, kLegAlternate = 2 };
struct LegNavaidsRec {
  char Text[kPlanLegs][3][kLegNavaidTextSize];
  int32_t Distance[kPlanLegs][3];
};
extern LegNavaidsRec LegNavaids;

// The slot of a leg number in the 6-entry leg tables: legs 0 .. 5 as they are, any other 0.
inline int LegSlot(int leg) { return (leg >= 0 && leg < kPlanLegs) ? leg : 0; }

// A VOR, DME or NDB waypoint collected while a plan is read, for FindNavaid.
struct NavaidCandidate {
  int32_t Index;     // waypoint index
  char Name[10];     // first 9 characters of the name
  char Type;         // 'V' or 'N' (the first of them in the waypoint's type)
  double Latitude;
  double Longitude;
};

// Reads the file into FlightPlan; leg (0 .. 5, others 0) selects the row of LegNavaids.
// 1 read; -1 the file cannot be opened or is empty (the record is then left cleared).
int ReadFlightPlan(const char* path, int leg);
// Reads the file into ChangedPlan. -1 when the file cannot be opened or is empty (ChangedPlan left
// untouched), else the index of ChangedPlan from which the flight continues.
int ReadChangedFlightPlan(const char* path);
// Cleans a field text of a plan (in place in source too) and copies it without '"' and '\'' into
// destination (size bytes).
void CleanWaypointName(char* destination, int size, char* source);
// A latitude or longitude text ("N47* 26.99'", "W122° 18' 30.00\"", "47.5") to signed degrees.
double ParsePlnCoordinate(const char* text);
// Looks the candidates up in the navaid file: plan 0 gives frequencies to FlightPlan, 1 to
// ChangedPlan; the leg's LegNavaids row gets the airports' stations. 1 when it stopped early
// because everything was found, else 0.
int FindNavaid(int plan, int includeNdb, int count, const NavaidCandidate* candidates, int leg);
void SetPlnName(const char* path);
void ClearFlightPlan();
void ClearChangedPlan();
// Clears FlightPlan's waypoint slots first .. 255 and their planning values.
void ClearPlanWaypoints(int first);

// Empties FlightPlan, ChangedPlan and LegNavaids, for tests.
void ResetFlightPlanFileState();

}  // namespace vt
