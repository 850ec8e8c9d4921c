// The aircraft configuration record of the aircraft being flown: one field per key of the aircraft
// file (SimRoot + "Valtorine\Aircraft\<type>.cfg", or a file of its Overrides folder), the tables
// the file fills (payload stations and loads, tanks, speed call-outs, checklists), the type aliases,
// and the working values that aircraft identification derives. Kept on the ground floor so the
// link, the interface readers and the monitor read it in place; the reader of the file and the
// identification stay with the world data (WorldData/AircraftConfig.h).
//
// The start values are the values "before the file": ResetAircraftConfig gives them at the opening
// of each file. -1 means not given; identification then takes the simulator's value or a default.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kAircraftTypeSize = 16;      // TYPE, REG, ENGINETYPE, UNDERCARRIAGE: 15 characters
constexpr int kAircraftNameSize = 256;     // NAME: 255 characters
constexpr int kAircraftPathSize = 261;
constexpr int kAircraftFileNameSize = 37;  // the file's name below the Aircraft folder: 36 characters
constexpr int kMaxAircraftStations = 320;  // payload stations of the simulator aircraft
constexpr int kAircraftTanks = 11;         // tank slots 1..11 (index 0 unused)
constexpr int kSpeedCallSets = 8;
constexpr int kSpeedCallEntries = 32;
constexpr int kSpeedCallValues = 6;
constexpr int kMaxChecklistItems = 64;
constexpr int kTypeAliasNames = 20;
constexpr int kTypeAliasNameSize = 24;     // 23 characters

// The exit maps of an aircraft: passenger, cargo and other exits, four chart values each.
struct ExitMapsRec {
  int32_t Known = 0;               // 1 when the aircraft's exits are known
  int32_t Exit[3][4] = {};         // [0] passenger, [1] cargo, [2] other
  int32_t GroupOff[3] = {};        // 1 while that exit group is switched off (written negated)
  int32_t SpeedSeconds = 0;        // EXIT_SPEED_SECONDS, 0 = not given
};

// One payload station of the aircraft file (STATION and LOAD lines; the load map's meaning).
struct StationEntry {
  int32_t Set = 0;         // 1 once a STATION line named it
  int32_t Payload = 0;     // payload flag / loading priority (non-zero: the station takes payload)
  int32_t Weight = 0;      // pounds
  char Letter = 0;         // item type letter of the LOAD line, 0 without one
  int32_t Units = 0;
  int32_t UnitWeight = 0;  // pounds per unit
  char Description[8] = "";
  int32_t SimIndex = 0;    // 0-based simulator payload station
};

struct AircraftConfigRec {
  // ---- identity ----
  char TYPE[kAircraftTypeSize] = "";     // upper-cased
  char NAME[kAircraftNameSize] = "";
  char REG[kAircraftTypeSize] = "";
  char ENGINETYPE[kAircraftTypeSize] = "";     // "Piston", "Jet", "HeliTurbine", "Turboprop"
  char UNDERCARRIAGE[kAircraftTypeSize] = "Wheels";
  int32_t UndercarriageCode = 0;         // 0 wheels, 1 amphibious, 2 floats (water landings)
  int32_t CONFIG = -1;                   // 0 convertible, 1 cargo, 2 passenger
  int32_t VOLUMECLASS = -1;              // size class 0 tiny .. 4 heavy

  // ---- performance ----
  int32_t CRUISESPEED = -1;   // knots
  int32_t CLIMBSPEED = -1;    // knots
  int32_t DESCENTSPEED = -1;  // knots
  int32_t CRUISEALT = -1;     // feet
  int32_t CLIMBFPM = -1;      // climb rate, feet per minute (also serves the descent)
  int32_t MAXHEADWIND = -1;   // knots
  int32_t SERVICEAGL = -1;    // height above ground for the cabin service, feet
  int32_t RELIABILITY = -1;   // tenths (the file's "9.5" is 95); 0 makes every runway suitable

  // ---- runways ----
  int32_t MINRUNWAY = -1;             // general minimum runway, feet
  int32_t MIN_RUNWAY_TAKEOFF = 0;     // feet, 0 = not given
  int32_t MIN_RUNWAY_LANDING = 0;     // feet, 0 = not given
  int32_t SimMinRunwayTakeoff = 0;    // the simulator's suggested minima ("ATC SUGGESTED MIN RWY ..."), feet
  int32_t SimMinRunwayLanding = 0;

  // ---- weights, seats and crew ----
  int32_t MAXGROSSWEIGHT = -1;    // pounds
  int32_t EMPTYWEIGHT = -1;
  int32_t MAXPAYLOAD = -1;
  int32_t MAXLANDINGWEIGHT = -1;
  int32_t MAXTAKEOFFWEIGHT = -1;
  int32_t PAXSEATS = -1;
  int32_t JUMPSEATS = -1;         // 0..120
  int32_t COPILOT = -1;
  int32_t ATTENDANTS = -1;        // flight attendants
  int32_t EXTRA_COCKPIT_CREW = 0; // 0..4
  int32_t NOFO = 0;               // no first officer
  int32_t NOFA = 0;               // no flight attendant

  // ---- systems ----
  int32_t SEATBELTSWITCH = -1;    // 0 NO, 1 FSX, 2 FS9, 3 YES
  int32_t PRESSURIZED = -1;       // 1 yes, 0 no
  int32_t GRASSTAXI = -1;         // 1 the aircraft may use soft (grass) runways
  int32_t HYDRAULIC = -1;
  int32_t RETRACTGEAR = -1;
  int32_t ROTOR = -1;             // 1 rotorcraft
  int32_t ENGINES = -1;           // engine count 1..4
  int32_t IFE = -1;               // in-flight entertainment level
  int32_t GPWS = -1;
  int32_t SimEngineType = -1;     // the simulator's engine type: 0 piston, 1 jet, 3 helicopter, 5 turboprop
  int32_t MaxRange = 0;           // nautical miles; 0 = not known (the load near the aircraft takes all)

  // ---- fuel ----
  int32_t FUELTYPE = -1;          // fuel weight per gallon x 10: 60 avgas, 67 jet
  int32_t FUELCAPACITY = -1;      // pounds
  int32_t FUELRESERVE = -1;       // minimum fuel, pounds
  int32_t CruiseBurn = -1;        // pounds per minute (the file's CRUISEPPH / 60)
  int32_t ClimbBurn = -1;         // pounds per minute (CLIMBPPH / 60)
  int32_t DescentBurn = -1;       // pounds per minute (DESCENTPPH / 60)
  double FuelWeightPerGallon = 0.0;  // pounds, from the simulator (6.0 .. 10.0)
  int32_t PRELOAD_FUEL_PCT = 100; // per mille of each tank put in at fuel init, 10..1000
  int32_t TAXI_PPM_MULTIPLIER = 1000;  // taxi fuel multiplier, per mille (250..4000, else 1000)

  // ---- systems reported inoperative (0..1) ----
  int32_t LandingLight_INOP = -1;
  int32_t EngineIce_INOP = -1;
  int32_t Pressurized_INOP = -1;
  int32_t NavLight_INOP = -1;
  int32_t NoSmoking_INOP = -1;
  int32_t Seat_Belts_INOP = -1;
  int32_t BeaconLight_INOP = -1;
  int32_t Flaps_INOP = -1;
  int32_t WingIce_INOP = -1;
  int32_t Barometer_INOP = -1;
  int32_t ParkingBrake_INOP = -1;
  int32_t Exits_INOP = -1;
  int32_t Battery_INOP = -1;
  int32_t Ignition_INOP = -1;
  int32_t Autopilot_INOP = -1;
  int32_t CabinTemp_INOP = -1;
  int32_t GalleyPower_INOP = -1;
  int32_t WindowHeat_INOP = -1;

  // ---- loading switches (a non-zero file value is stored) ----
  int32_t NOLOAD = -1;
  int32_t NOLOADFUEL = -1;
  int32_t SIMLOAD = -1;
  int32_t PAXPROMPT = -1;           // the passenger prompt (load map, then the profile)

  // ---- values a load map gives (copied in by the load-map choice) ----
  int32_t EMPTYPAYLOAD = 0;         // payload of the empty aircraft, pounds
  int32_t NOGPWS = 0;
  int32_t NOSLICKRWY = 0;
  int32_t BAGGAGE_ONLY = -1;        // -1 not given

  // ---- crew call-outs switched off ----
  int32_t DISABLE_FO_TAKEOFF = 0;
  int32_t DISABLE_FO_CLEANUP = 0;
  int32_t DISABLE_FO_ROLLOUT = 0;
  int32_t DISABLE_FA_PREFLIGHT = 0;
  int32_t DISABLE_FA_INFLIGHT = 0;
  int32_t DISABLE_FA_POSTFLIGHT = 0;

  // ---- monitor thresholds and special keys ----
  int32_t COMBAT = 0;                        // 0..1: the aircraft may fly combat missions
  double BRAKE_TEMP_WARNING = 0.0;           // the file's value / 100 (5000..100000 in the file)
  int32_t FLAP_DAMAGE_SPEED = 0;             // 0..350 knots
  int32_t GEAR_DAMAGE_SPEED = 0;             // 0..350 knots
  int32_t MAX_INSPECTIVE_LANDING_VSPEED = 1000;  // 400..1200 ft/min
  int32_t DISABLE_PAX_AND_CREW_NUMBER_REPORTS = 0;  // 0..1
  int32_t DEAD_RECKONING_MINUTES = 0;        // 0..60: the position log's interval
  int32_t USE_THIS_INTERFACE = -1;           // -1..70: aircraft add-on interface (Overrides files only)
  int32_t SKID_DIVISOR[6] = {1000000, 1300, 140, 60, 30, 17};

  // ---- the file used ----
  char FilePath[kAircraftPathSize] = "";       // full path of the file read
  char FileName[kAircraftFileNameSize] = "";   // its part behind "Valtorine\Aircraft\"
  int32_t StationsRead = 0;
  int32_t TanksRead = 0;

  // ---- working values set by aircraft identification ----
  int32_t InspectionLandingRate = 1000;  // landing rate (ft/min) above which an inspection is needed
  int32_t TaxiMultiplier = 1000;         // per mille, the taxi fuel multiplier in force
  int32_t FlapDamageLimit = 0;           // knots, 0 = none (FLAP_DAMAGE_SPEED from 51)
  int32_t GearDamageLimit = 0;           // knots, 0 = none (GEAR_DAMAGE_SPEED from 51)
  int32_t UseSimBeltSwitch = 0;          // 1: the simulator's seat-belt switch is used
  int32_t FuelDensity = 67;              // fuel weight per gallon x 10 in force: 60 or 67
};

extern AircraftConfigRec AircraftConfig;

// The stations, loads, tanks and exit maps of the aircraft file. Kept apart from the record because
// a file read while loading is in progress leaves the station tables as they are.
struct AircraftStationsRec {
  StationEntry Station[kMaxAircraftStations] = {};
  int32_t Count = 0;                    // stations set
  int32_t TankMarked[kAircraftTanks + 1] = {};
  int32_t TankValue[kAircraftTanks + 1] = {};  // capacity (or fill priority) by slot 1..11
  int32_t TankCount = 0;
  ExitMapsRec Exits;                    // written by WriteAircraft; the aircraft reader ignores them
};
extern AircraftStationsRec AircraftStations;

// Speed call-outs: up to 8 sets (found by their number) of up to 32 entries of six numbers.
struct SpeedCallSet {
  int32_t Number = 0;
  int32_t Count = 0;
  int32_t Entry[kSpeedCallEntries][kSpeedCallValues] = {};
};
struct SpeedCallTableRec {
  SpeedCallSet Set[kSpeedCallSets] = {};
  int32_t SetCount = 0;
  int32_t Lines = 0;  // SPEEDCALL lines read
};
extern SpeedCallTableRec SpeedCalls;

// Checklists: the CHECKITEM lines, each under the name of the CHECKLIST line before it.
struct ChecklistItem {
  char List[21] = "";
  char Text1[38] = "";
  char Text2[6] = "";
  char Text3[64] = "";
  int32_t Number = 0;
};
struct ChecklistTableRec {
  char Current[kAircraftNameSize] = "";  // name of the last CHECKLIST line
  ChecklistItem Item[kMaxChecklistItems] = {};
  int32_t Count = 0;
};
extern ChecklistTableRec Checklists;

// How the aircraft file was found: 0 none, 1 type + registration, 2 Overrides by the simulator
// folder, 3 explicit folder, 4 type file, 5 Overrides by the simulator folder + registration.
extern int FoundHow;

// The alias group of the current type (Config\TypeAliases_user.txt, TypeAliases_vlr.txt).
struct TypeAliasListRec {
  char Name[kTypeAliasNames][kTypeAliasNameSize] = {};
  int32_t Last = -1;  // index of the last name, -1 when no group is loaded
};
extern TypeAliasListRec TypeAliasList;

// The flight type of the current flight: 1 cargo, 2 passenger (3 GA, 4 docks from flight selection).
extern int FlightType;
// The flight type the aircraft itself gives (CONFIG 1 or 2, else 0); 2 marks a passenger aircraft.
extern int IdentifiedAsPassenger;

// The configured aircraft type (AircraftConfig.TYPE, set by aircraft identification), "" when none.
const char* ConfiguredAircraftType();
// "Piston" 0, "Jet" 1, "HeliTurbine" 3, "Turboprop" 5, anything else -1 (letter case ignored).
int EngineTypeCode(const char* name);

}  // namespace vt
