// Runways, parking spots and helipads of one airport at a time, from the airport-database
// builder's per-airport files R5.csv, G5.csv and Helipads.csv (in the profile's MRROOT folder):
// the runway under the aircraft, the favourable runways for a wind, the surface and length checks
// of an airport, the gate assignment at the destination and the check that it is free.
#pragma once
#include <cstdint>

#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"

namespace vt {

constexpr int kMaxRunways = 64;
constexpr int kMaxParkingSpots = 512;
constexpr int kMaxHelipads = 512;
constexpr int kMaxDeicingFacilities = 32;
constexpr int kNoParkingRing = 24;
constexpr int kRunwayLineChars = 511; // lines of the three files
constexpr int kHelipadGate = 9999;    // GateIndex of a helipad
constexpr double kFeetPerMetre = 3.280839895013123;

// ---- runways ---------------------------------------------------------------------------------
struct RunwayRec {
  uint16_t Id;           // number x 10 + designator (1 L, 2 R, 3 C, 4 water)
  double ThresholdLat;   // the runway end's threshold (moved by the offset when airborne)
  double ThresholdLon;
  uint16_t Field5;       // read and kept
  uint16_t Heading;      // whole degrees
  uint16_t Length;       // feet
  float Ils;             // localizer frequency, 0 without ILS
  char IlsFlags[10];     // "G " glideslope, "D " DME
  uint16_t Width;        // feet
  int32_t Field10;       // read and kept
  double CentreLat;
  double CentreLon;
  uint16_t Offset;       // threshold displacement, feet
  char Closed[8];        // "CT " closed for take-off, "CL " closed for landing
  double Course;         // true course from the threshold towards the centre
  // Corners of the touchdown half, half the width left and right of the centre line.
  double ThreshLeftLat, ThreshLeftLon;
  double ThreshRightLat, ThreshRightLon;
  double CentreLeftLat, CentreLeftLon;
  double CentreRightLat, CentreRightLon;
};
struct RunwayTableRec {
  char Icao[kIcaoSize] = "";
  int32_t Last = -1;  // index of the last entry, -1 when empty
  RunwayRec Entry[kMaxRunways];
};
extern RunwayTableRec RunwayTable;

// The runway the aircraft was last found on; Id -2: R5.csv failed to open (never tried again).
struct IdentifiedRunwayRec {
  int32_t Id = 0;
  int32_t Index = -1;
};
extern IdentifiedRunwayRec IdentifiedRunway;

// Filled by SelectRunway (Weather/RunwaySelection.h).
struct FavorableRunwaysRec {
  char Text[512] = "";  // names separated by blanks
  int32_t Count = 0;
};
extern FavorableRunwaysRec FavorableRunways;

// ---- parking spots ---------------------------------------------------------------------------
// Spot kinds (G5.csv field 8).
constexpr int kSpotGaRamp = 1, kSpotSmallRamp = 2, kSpotMediumRamp = 3, kSpotLargeRamp = 4,
              kSpotCargo = 5, kSpotMilitaryCargo = 6, kSpotMilitaryCombat = 7, kSpotSmallGate = 8,
              kSpotMediumGate = 9, kSpotHeavyGate = 10, kSpotDock = 11, kSpotFuel = 12,
              kSpotVehicles = 13;

struct ParkingSpotRec {
  uint16_t NameCode;  // PARK 1, PKN 2 .. PKNW 9, GATE 10, DOCK 11, A..Z 12..37, other 0
  uint16_t Number;
  double Lat;
  double Lon;
  uint16_t Radius;    // metres
  uint16_t Heading;   // read and kept
  uint16_t Kind;      // kSpot...
  char Airlines[kSpotAirlineCodes][kSpotAirlineCodeSize];  // airlines that may use the spot (7 characters)
};
struct ParkingSpotTableRec {
  char Icao[kIcaoSize] = "";
  int32_t Last = -1;  // index of the last spot, -1 when empty
  ParkingSpotRec Entry[kMaxParkingSpots];
};
extern ParkingSpotTableRec ParkingSpotTable;

struct FuelSpotTableRec {
  int32_t Count = 0;
  double Lat[kMaxParkingSpots];
  double Lon[kMaxParkingSpots];
};
extern FuelSpotTableRec FuelSpotTable;

// ---- designated de-icing facilities -----------------------------------------------------------
// From G5.csv's pads, or from the de-icing lists Config\DDF_user.txt and Config\DDF_vlr.txt (lines:
// ICAO or second ident, a text the airport's name must contain or empty, a text its country must
// contain or empty, latitude, longitude (both 0 end the airport's facilities in that file), heading,
// radius in metres, type, name, description). A list fills at most kMaxDdfs facilities.
constexpr int kMaxDdfs = kMaxDeicingFacilities - 1;
constexpr int kDdfNameSize = 33;
constexpr int kDdfDescriptionSize = 128;
struct DeicingFacilityRec {
  double Lat;
  double Lon;
  double Radius;        // metres (36 when a list gives none)
  int32_t Heading;      // the heading field
  int32_t TruckPlacement;  // 0..48
  char Runways[128];    // runways supported, blank-separated
  char Name[kDdfNameSize];
  char Description[kDdfDescriptionSize];
  int32_t Type;         // 0 any aircraft; else the largest size class the facility serves
};
struct DeicingFacilityTableRec {
  int32_t Count = 0;
  int32_t OnStand = 0;  // 1: de-icing on the stand, as the airport has no designated facility
  DeicingFacilityRec Entry[kMaxDeicingFacilities];
};
extern DeicingFacilityTableRec DeicingFacilityTable;

// 1 when a facility serves an aircraft of the size class: its radius holds the class's wingspan and
// its type (when not 0) is that class or larger.
int DeicingFacilityFits(const DeicingFacilityRec& facility, int sizeClass);
// DeicingFacilityFits for the facility at an index of DeicingFacilityTable (0 for a bad index).
int DeicePadFitsSizeClass(int pad, int sizeClass);
// The facilities loaded that serve the size class.
int DeicingFacilitiesFor(int sizeClass);
// Reads an airport's designated de-icing facilities from the de-icing lists into
// DeicingFacilityTable (the user's list, else the product's); the number loaded.
int LoadDdfs(const char* icao);
// Reads one list's facilities for the airport (airportIndex in AirportTable) into the table from
// its Count on: 1 when a facility was read, 0 none, -1 the file could not be opened.
int ReadDdfFile(const char* path, const char* icao, int airportIndex);

// Airports for which G5.csv has no line: a ring of 24 idents.
struct NoParkingAirportsRec {
  char Icao[kNoParkingRing][kIcaoSize];
  int32_t Last = -1;  // position of the last entry, -1 while empty
};
extern NoParkingAirportsRec NoParkingAirports;

// ---- helipads --------------------------------------------------------------------------------
struct HelipadRec {
  double Lat;
  double Lon;
  uint16_t Code1, Code2;  // read and kept
  uint16_t Length;        // feet
  uint16_t Width;         // feet
  int32_t Value1, Value2; // read and kept
};
struct HelipadTableRec {
  char Icao[kIcaoSize] = "";
  int32_t Last = -1;
  HelipadRec Entry[kMaxHelipads];
};
extern HelipadTableRec HelipadTable;

// The spot assigned to the aircraft or found under it.
struct GateIndexRec {
  int32_t Index = -1;     // spot index, -1 none, kHelipadGate a helipad
  int32_t Distance = 0;   // whole metres
  int32_t Course = 0;     // degrees
};
extern GateIndexRec GateIndex;

// Panel updates until the monitor runs CheckToZap again (CheckToZap, Monitor/GateTraffic.h, sets it).
extern int ZapCountdown;

// ---- operations ------------------------------------------------------------------------------
int LoadRunways(const char* icao);
int FindRunwayById(int id);
int OppositeRunway(int index);
// The id of the runway the position lies on (mode 0 on the ground, 1 at a touchdown); 0 none; -1 no runways.
int BAM(double lat, double lon, int mode);
int IdentifyRunwayHere(double lat, double lon);
// 0 surface not suitable, 1 too short, 2 suitable.
int RunwaySuitable(int airport, int requiredFeet, int* surface, int* usableFeet, int scheduled);
int RunwayLengthClass(int requiredFeet, int airport);

// 1 spots loaded, 0 none for the airport, -1 database missing.
int LoadParkingSpots(const char* icao, int deicing);
int LoadHelipads(const char* icao);
int CheckAirlineGates(const char* icao);
int PickParkingCandidates(int flightType, const char* airlineCode, int chance, int wingspan, int checkTraffic);
int AssignGate(int checkTraffic);
// 1 free, -1 too small, -2 a fuel spot within 70 m, -3 an AI aircraft on it, -4 no traffic list.
int GateOK(int spot, int wingspan);
// The AI aeroplane (not the user's aircraft) standing within the spot's radius: its traffic table
// row, or -1.
int AiAeroplaneAt(int spot);
// ZapAiAtGate, CheckToZap: Monitor/GateTraffic.h.
void FindNearestParkingSpot(int checkTraffic);
int LocateParkingSpot(int number, int nameCode);

// Texts.
void ParkingSpotName(int spot, char* out, int size, int withKind);
void RunwayOrientationText(int id, char* out, int size);
void RunwaySurfaceWord(int code, char* out, int size);
// The parking-name code of a G5.csv name word ("GATE" 10, "A" 12 ...), 0 for any other word.
int ParkingNameCode(const char* word);
// A spot lists the airline code, as given or in its other form (ABC and ABCX), among its first
// `slots` codes.
int SpotListsAirline(int spot, const char* code, int slots);

// The full path of one of the builder's files (the profile's MRROOT folder, under SimRoot when
// relative). 1, or 0 when cut.
int BuilderFilePath(char* out, int size, const char* name);

// Empties every table of this module and forgets the failed opens, for tests.
void ResetRunwayState();

}  // namespace vt
