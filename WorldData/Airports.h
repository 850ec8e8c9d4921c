// The airport database: Config\airports.cfg (one line per airport of the simulator's scenery, 26
// comma-separated columns) and its image in memory, the AirportTable, with the exceptions overlay
// Config\exceptions.cfg, the loads around the aircraft and around a departure, the look-ups by
// ident and by distance, and the airport size class.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxAirports = 32000;
// One slot more than the capacity: the parse slot that the one-airport readers use when the
// table is full or when the line only fills the held airport.
constexpr int kAirportSlots = kMaxAirports + 1;
constexpr int kIcaoSize = 8;          // ident in use and column-1 ident, NUL-terminated
constexpr int kAirportNameSize = 64;  // names and countries: 61 characters (63 for one-airport loads)
constexpr int kIataSize = 6;          // IATA and New ICAO: 5 characters
constexpr int kSceneryTextSize = 126; // Scenery and BGL: 125 characters
constexpr int kMaxAirportExceptions = 2048;
constexpr int kMaxNearbyAirports = 256;
constexpr int kNearbyNameSize = 64;
constexpr int kAirportLineChars = 1019;  // longest line of airports.cfg
constexpr int kNoAirport = -99999;       // FindAirportAnyIcao: no such airport

// The header text the first line of airports.cfg must contain.
inline constexpr char kAirportsHeader[] =
    ";ICAO,Lat,Long,Alt,Rwy,Hard,Tower,ILS,Name,Surface,Hard Rwy,Private,Helicopter,Military,IATA,"
    "TA,TL,Ground,Customs,New ICAO,Status,Country,Scenery,BGL,UTCO,Runways";

// Status bits of an airport.
constexpr int kAirportAbandoned = 1;
constexpr int kAirportClosed = 2;
constexpr int kAirportSlippery = 4;

// The table: parallel arrays in the column order of airports.cfg, entries 0 .. Count-1.
struct AirportTableRec {
  int32_t Count = 0;
  char Icao[kAirportSlots][kIcaoSize];   // ident in use
  char Icao1[kAirportSlots][kIcaoSize];  // the column-1 ident
  double Lat[kAirportSlots];
  double Lon[kAirportSlots];
  int32_t Alt[kAirportSlots];
  uint16_t Rwy[kAirportSlots];      // longest runway of any surface, feet
  uint16_t Hard[kAirportSlots];     // 1: a hard-surfaced runway
  uint16_t Tower[kAirportSlots];    // 1: control tower
  uint16_t Ils[kAirportSlots];      // 0 none, 1 localizer, 2+ with glideslope
  char Name[kAirportSlots][kAirportNameSize];
  uint16_t Surface[kAirportSlots];  // 0 ground, 1 ground and water, 2 water, 3 snow, 4 ice
  uint16_t HardRwy[kAirportSlots];  // longest hard runway, 0 none
  uint16_t Private[kAirportSlots];
  uint16_t Helicopter[kAirportSlots];
  uint16_t Military[kAirportSlots];
  char Iata[kAirportSlots][kIataSize];
  uint16_t Ta[kAirportSlots];
  uint16_t Tl[kAirportSlots];
  uint16_t Ground[kAirportSlots];
  uint16_t Customs[kAirportSlots];  // customs bit word (see AirportSuitability.h)
  char NewIcao[kAirportSlots][kIataSize];
  uint16_t Status[kAirportSlots];   // kAirportAbandoned, kAirportClosed, kAirportSlippery
  char Country[kAirportSlots][kAirportNameSize];
  char Scenery[kAirportSlots][kSceneryTextSize];
  char Bgl[kAirportSlots][kSceneryTextSize];
  int32_t Utco[kAirportSlots];      // -120 .. 120, or 999 when no offset is given
  int32_t Distance[kAirportSlots];  // whole NM from the reference point of the area load
  int16_t Selected[kAirportSlots];  // selection mark of the flight selection, 0 when loaded
  int32_t Work[kAirportSlots];      // work value of the alternate choice
};
extern AirportTableRec AirportTable;

// One airport with the fields of a table entry (without Distance and the work fields).
struct AirportRecord {
  char Icao[kIcaoSize];
  char Icao1[kIcaoSize];
  double Lat;
  double Lon;
  int32_t Alt;
  uint16_t Rwy, Hard, Tower, Ils;
  char Name[kAirportNameSize];
  uint16_t Surface, HardRwy, Private, Helicopter, Military;
  char Iata[kIataSize];
  uint16_t Ta, Tl, Ground, Customs;
  char NewIcao[kIataSize];
  uint16_t Status;
  char Country[kAirportNameSize];
  char Scenery[kSceneryTextSize];
  char Bgl[kSceneryTextSize];
  int32_t Utco;
  int32_t Found;  // 1 when the record holds an airport that was found
};
// The airport that flight planning and weather work on; the reference point of the area load.
extern AirportRecord HeldAirport;

struct AirportExceptionRec {
  char Icao[kIcaoSize];
  int32_t Flags;
};
struct AirportExceptionTableRec {
  int32_t Count = 0;
  AirportExceptionRec Entry[kMaxAirportExceptions];
};
extern AirportExceptionTableRec AirportExceptionTable;

// Exception flag bits of exceptions.cfg.
constexpr int kExceptionSurface = 1;
constexpr int kExceptionTower = 2;
constexpr int kExceptionGround = 4;
constexpr int kExceptionIls = 8;
constexpr int kExceptionSlick = 16;

struct CurrentAirportRec {
  int32_t Index = -1;
  char Icao[kIcaoSize] = "";
};
extern CurrentAirportRec CurrentAirport;

struct NearbyAirportRec {
  char Icao[kIcaoSize];
  char Name[kNearbyNameSize];
  int32_t Distance;
};
struct NearbyAirportsRec {
  int32_t Count = 0;
  NearbyAirportRec Entry[kMaxNearbyAirports];
};
extern NearbyAirportsRec NearbyAirports;

// The pilot's choice of another airport than the one identified (set by the device).
struct AirportOverrideRec {
  int32_t Active = 0;
  char IdentifiedIcao[kIcaoSize] = "";
  char ChosenIcao[kIcaoSize] = "";
};
extern AirportOverrideRec AirportOverride;

// -1 after a failed area load or load near the aircraft, 1 after one that loaded an airport.
extern int AirportDbStatus;
// The aircraft position read by the last LoadAirportsNearAircraft (the monitor compares with it).
extern double LastAirportLoadLat;
extern double LastAirportLoadLon;

// ---- loads -----------------------------------------------------------------------------------
// Area load around a departure (ident upper-cased in place, at most 6 characters) within
// minNm .. maxNm; runwayFeet is only logged. 1 loaded, 0 failed.
int LSA(char* departure, int minNm, int maxNm, int runwayFeet);
// The table around the aircraft, within the aircraft's range. 1 when an airport was loaded, else 0.
int LoadAirportsNearAircraft();
// One airport on demand (ident upper-cased in place). 1 the file was read (found or not); 0 the
// ident has 7 or more characters, the file is missing, its header is wrong or the table is full.
int LoadAirportByIcao(char* icao);
// Fills HeldAirport (ident upper-cased in place). 1 held, -1 not found, 0 file missing or header wrong.
int LoadAirportsByIcaoList(char* icao);
int HoldAirport(int index);
// Writes HeldAirport into a table slot; previousIcao (optional, 8 bytes) receives the ident that stood there.
int PlaceHeldAirport(int index, char* previousIcao);
int LoadAirportExceptions();
int GetAirportExceptionFlags(const char* icao);

// ---- look-ups --------------------------------------------------------------------------------
int FindAirport(const char* icao);
int FindAirportAnyIcao(const char* icao);
int FindAirportOrNewIcao(const char* icao, int load);
// Searches the loaded table only (last entry first): index or -1.
int SearchAirportTable(const char* icao);
int NearestAirportFrom(double lat, double lon);
int NearestAirport();
int IdentifyCurrentAirport();
int AircraftNearAirport(const char* icao);
int AwayFromAirport(const char* icao);
int AirportClass(int index);
int AirportClassByIcao(const char* icao);
int AirportPairValue(const char* icao1, const char* icao2);

// Empties the airport table and every record of this module, for tests.
void ResetAirportState();

}  // namespace vt
