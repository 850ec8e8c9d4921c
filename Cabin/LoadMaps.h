// Load maps (Aircraft\Maps\[Cargo\|PAX\|Combi\]<type>[_<reg>].cfg): the passenger and cargo stations
// of an aircraft type or airframe with their priorities, capacities and seat classes, the simulator
// station each lands in, the fill priority of each tank, the exits and some overrides of the
// aircraft settings. LoadMapping finds and reads a map into LoadMap (the map copy); FM chooses the
// map of the flight and copies it into WorkingMap, which the load sheet and the Loader use; LMD and
// CM drop the map when it does not fit the simulated aircraft.
#pragma once
#include <cstdint>

#include "Cabin/StationReaders.h"

namespace vt {

constexpr int kMaxLoadStations = 320;
constexpr int kLoadMapTextSize = 256;
constexpr int kStationNameSize = 256;
constexpr int kStationDescriptionSize = 8;  // 7 characters
constexpr int kExitsPerKind = 4;
constexpr int kNoExit = 6;        // exit index form of "none"
constexpr int kNoExitChart = 7;   // chart form of "none"
constexpr int kMapShortNameSize = 38;  // 37 characters

// Station class letters.
constexpr char kClassFixed = 'C';
constexpr char kClassCargo = 'G';

// One load station (numbered 1..320 in the file, 0..319 here).
struct LoadStation {
  int32_t Defined;     // 1 when a STATION line named it
  int32_t Priority;    // 1..9 loading order, 0 not loaded
  int32_t Capacity;    // pounds
  char Name[kStationNameSize];  // map copy only
  char Class;          // 'C' fixed, 'F' 'J' 'W' 'Y' passenger classes, 'G' cargo; 0 without a LOAD line
  int32_t Units;       // seats, or pieces of fixed equipment
  int32_t UnitWeight;  // pounds
  char Description[kStationDescriptionSize];
  int32_t SimIndex;    // 0-based simulator station
  int32_t SheetWeight; // the load sheet's weight, working copy only
};

// One kind of exits (passenger, cargo or other): four exits in the index form (0..5, 6 none) and
// the chart form (1..6, 7 none), the valid count and the sign flag (0 after a negative value).
struct ExitMap {
  int32_t Index[kExitsPerKind];
  int32_t Chart[kExitsPerKind];
  int32_t ValidCount;
  int32_t Sign;
};

struct LoadMapRec {
  char TYPE[kLoadMapTextSize] = "";
  char NAME[kLoadMapTextSize] = "";
  char REG[kLoadMapTextSize] = "";
  int32_t CONFIG = 0;  // 0 convertible, 1 cargo, 2 passenger
  int32_t EMPTYPAYLOAD = 0;
  int32_t NOGPWS = 0;
  int32_t NOFO = 0;
  int32_t NOFA = 0;
  int32_t NOLOAD = 0;
  int32_t NOLOADFUEL = 0;
  int32_t SIMLOAD = 0;
  int32_t NOSLICKRWY = 0;
  int32_t PAXPROMPT = -1;         // -1 = not given
  int32_t NOCREWPAXREPORTS = -1;
  int32_t BAGGAGE_ONLY = -1;
  int32_t PAXSEATS = 0;
  int32_t JUMPSEATS = 0;
  int32_t ATTENDANTS = 0;
  int32_t TankMapped[kTankCount] = {};
  int32_t TankPriority[kTankCount] = {};
  int32_t SeatsF = 0, SeatsJ = 0, SeatsY = 0, SeatsW = 0;
  ExitMap PaxExits = {};
  ExitMap CargoExits = {};
  ExitMap OtherExits = {};
  int32_t ExitsValid = 0;  // a passenger or cargo exit is mapped
  int32_t EXIT_SPEED_SECONDS = 4;
  int32_t MAX_PAYLOAD = 0;
  int32_t POUNDS_PER_PAX = 170;
  int32_t AC_STATIONS = 0;
  int32_t StationCount = 0;   // STATION lines read
  int32_t TankCount = 0;      // TANK lines read
  int32_t Precision = 0;      // LOAD lines read
  int32_t StationLinesRead = 0;
  int32_t ReloadRequest = 0;  // CONFIG names another flight type
  int32_t ReportedPayload = 0;
  char Path[261] = "";
  char ShortName[kMapShortNameSize] = "";
  LoadStation Station[kMaxLoadStations] = {};
};
extern LoadMapRec LoadMap;

// The map in use for the flight: FM's copy of the stations and tanks.
struct WorkingMapRec {
  LoadStation Station[kMaxLoadStations] = {};
  int32_t TankMapped[kTankCount] = {};
  int32_t TankPriority[kTankCount] = {};
  int32_t StationCount = 0;
  int32_t TankCount = 0;
  int32_t StationLinesRead = 0;
  int32_t Verified = 0;  // LMD found the map fitting the simulator
  int32_t Loaded = 0;    // FM copied a map
  char Type[kLoadMapTextSize] = "";  // the type and registration of the map copied
  char Reg[kLoadMapTextSize] = "";
};
extern WorkingMapRec WorkingMap;
// 1 from a restored flight (its load map back in place) until that flight's first loading run has
// taken its preload, or the flight closes: the load-map choice keeps the restored map and a resumed
// load counts its cargo as aboard. Not saved.
extern int LoadMapBolting;

// Where a map read with chartStations 1 learns the simulator aircraft's payload station count when
// the map gives none: given the map's file name (without folders), the count or -1 when unknown.
// The gauges ask the simulator (the default); the administrator points it at the aircraft scan's
// CountAircraftStations.
using MapStationCountSource = int (*)(const char* mapFileName);
extern MapStationCountSource MapStationCount;
int SimulatorStationCount(const char* mapFileName);

// The six candidates of a map search, in order (with an explicit path only that one). Fills out
// with the paths (each 261 bytes) and returns how many there are; no registration gives the
// three candidates without one.
int LoadMapCandidates(const char* type, const char* reg, int flightType, char out[][261]);
// Finds and reads a load map. probe 1: 1 found, 0 not. Otherwise 1 read, -1 no file (the map copy
// is then reset). chartStations 1 takes the simulator's station count as AC_STATIONS when the map
// gives none.
int LoadMapping(const char* type, const char* path, const char* reg, int chartStations, int probe);
// LoadMapping(type, path, reg, chartStations, 0).
int LoadMappingFile(const char* type, const char* path, const char* reg, int chartStations);
// Chooses the map of the current flight and copies it into WorkingMap and the aircraft settings.
// LoadMapping's result (1 also while the monitor is bolting).
int FM(const char* type, const char* reg, int caller);
// Checks the working map against the simulator's stations and tanks and drops it when CM fails.
void LMD();
// The mapping check: 1 confirmed; -1 a station mapped beyond the simulator's stations; -2 a mapped
// tank the simulator lacks; -3 a simulator tank the map lacks.
int CM();

// Empties the map copy as a load does before it reads a file (stations, names, tanks, flags, exits
// with exit speed 4, the file's path).
void ResetLoadMapCopy();

// Empties both copies of the map, for tests.
void ResetLoadMapsState();

}  // namespace vt
