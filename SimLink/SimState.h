// What the simulator told us last: the user aircraft's state block (data definition 0), the payload
// station blocks (definitions 2 and 3), the AI objects around the aircraft (definition 4, request
// 387), the object of interest, and which simulator runs. All of it is written by the SimConnect
// dispatch procedure (SimConnectLink.cpp) and the simulator check (SimCheck.cpp), on the simulator
// thread, and read in place by the monitor, the device and the world data.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Foundation/SimulatorKind.h"

namespace vt {

// ---- the state block (data definition 0) ------------------------------------------------------
// The simulator sends the block in the order and units of the definition; every value is an 8-byte
// float except the strings. The layout is the simulator's wire layout: 2816 bytes, no padding.
constexpr int kSimStateSize = 2816;
constexpr int kMaxPayloadStations = 320;
constexpr int kFuelTankCount = 11;  // centre, centre 2, centre 3, left main/aux/tip, right main/aux/tip, external 1/2

struct SimStateBlock {
  double SimOnGround;            //   0 "Sim On Ground" bool
  double PlaneAltitude;          //   8 feet
  double PlaneLatitude;          //  16 degrees
  double PlaneLongitude;         //  24 degrees
  double IsSlewActive;           //  32 bool
  double LocalTime;              //  40 seconds
  double AbsoluteTime;           //  48 seconds
  double TimeOfDay;              //  56 enum
  double LocalDayOfWeek;         //  64 enum
  double ZuluYear;               //  72
  double ZuluDayOfYear;          //  80
  double ZuluTime;               //  88
  double ZuluDayOfMonth;         //  96
  double ZuluMonthOfYear;        // 104
  double SimulationRate;         // 112
  double CrashSequence;          // 120 enum
  double CrashFlag;              // 128 enum
  char AtcModel[256];            // 136
  char AtcId[256];               // 392
  char AtcType[256];             // 648
  char AtcAirline[256];          // 904
  char AtcFlightNumber[8];       // 1160
  char Title[256];               // 1168
  double MaxGrossWeight;         // 1424 pounds
  double EmptyWeight;            // 1432 pounds
  double TotalWeight;            // 1440 pounds
  double EngineType;             // 1448 enum
  double NumberOfEngines;        // 1456
  double EngineRpm[4];           // 1464 "GENERAL ENG RPM:1..4" Rpm
  double EngineN1[4];            // 1496 "Eng1..4 N1 RPM" percent
  double EngineCombustion[4];    // 1528 "General Eng Combustion:1..4" bool
  double ThrottleLever1;         // 1560 percent
  double EngineFailed[4];        // 1568 "GENERAL ENG FAILED:1..4" bool
  double EstimatedFuelFlow;      // 1600 pounds per hour
  double TurbineFuelFlowPph[4];  // 1608 "TURB ENG1..4 FUEL FLOW PPH"
  double EngineFuelFlowPph[4];   // 1640 "ENG FUEL FLOW PPH:1..4"
  double FuelTotalQuantity;      // 1672 gallons
  double FuelTotalCapacity;      // 1680 gallons
  double FuelWeightPerGallon;    // 1688 pounds
  double IsGearRetractable;      // 1696
  double IsGearFloats;           // 1704
  double IsGearWheels;           // 1712
  double DesignSpeedVc;          // 1720 feet per second
  double MinRunwayTakeoff;       // 1728 "ATC SUGGESTED MIN RWY TAKEOFF" feet
  double MinRunwayLanding;       // 1736 "ATC SUGGESTED MIN RWY LANDING" feet
  double GpsEte;                 // 1744 (requested as bool)
  double WingSpan;               // 1752 feet
  double AltitudeAboveGround;    // 1760 "PLANE ALT ABOVE GROUND" feet
  double IndicatedAltitude;      // 1768 feet
  double RadioHeight;            // 1776 feet
  double HeadingTrue;            // 1784 degrees
  double HeadingMagnetic;        // 1792 degrees
  double HeadingGyro;            // 1800 degrees
  double GroundVelocity;         // 1808 knots
  double AirspeedBarberPole;     // 1816 knots
  double AirspeedIndicated;      // 1824 knots
  double AirspeedTrue;           // 1832 knots
  double VerticalSpeed;          // 1840 feet per minute
  double PitchDegrees;           // 1848
  double BankDegrees;            // 1856
  double StallWarning;           // 1864
  double Magvar;                 // 1872 degrees
  double GForce;                 // 1880
  double SurfaceType;            // 1888 enum
  double TotalAirTemperature;    // 1896 celsius
  double AmbientTemperature;     // 1904 celsius
  double AmbientPrecipState;     // 1912 enum
  double AmbientInCloud;         // 1920
  double AmbientWindDirection;   // 1928 degrees
  double AmbientWindVelocity;    // 1936 knots
  double AmbientVisibility;      // 1944 meters
  double SeaLevelPressure;       // 1952 millibars
  double AircraftWindY;          // 1960 knots
  double CgPercent;              // 1968 percent over 100
  double CgAftLimit;             // 1976
  double CgFwdLimit;             // 1984
  double KohlsmanSettingHg;      // 1992 inHG
  double SeatbeltsSwitch;        // 2000 "CABIN SEATBELTS ALERT SWITCH"
  double NoSmokingSwitch;        // 2008 "CABIN NO SMOKING ALERT SWITCH"
  double PropDeiceSwitch;        // 2016
  double EngineAntiIce[4];       // 2024 "ENG ANTI ICE:1..4"
  double IgnitionSwitch1;        // 2056 "TURB ENG IGNITION SWITCH:1"
  double StructuralDeiceSwitch;  // 2064
  double PitotHeat;              // 2072
  double CanopyOpen;             // 2080
  double ExitOpen[4];            // 2088 "EXIT OPEN:0..3"
  double ParkingBrake;           // 2120 "BRAKE PARKING POSITION"
  double MasterBattery;          // 2128 "ELECTRICAL MASTER BATTERY"
  double AvionicsMaster;         // 2136
  double CabinAltitude;          // 2144 "PRESSURIZATION CABIN ALTITUDE" feet
  double CabinAltitudeRate;      // 2152 feet per second
  double LightLanding;           // 2160
  double LightTaxi;              // 2168
  double LightNav;               // 2176
  double LightBeacon;            // 2184
  double GearRightPosition;      // 2192 percent over 100
  double GearCenterPosition;     // 2200
  double GearLeftPosition;       // 2208
  double BrakeRightPosition;     // 2216 position
  double BrakeLeftPosition;      // 2224
  double AileronPosition;        // 2232 percent
  double ElevatorPosition;       // 2240
  double LeadingFlapsLeft;       // 2248 "LEADING EDGE FLAPS LEFT ANGLE" percent
  double LeadingFlapsRight;      // 2256
  double TrailingFlapsLeft;      // 2264
  double TrailingFlapsRight;     // 2272
  double ReverseNozzle1;         // 2280 "TURB ENG REVERSE NOZZLE PERCENT:1"
  double FlapsHandlePercent;     // 2288
  double FoldingWingLeft;        // 2296
  double TailhookPosition;       // 2304
  double AutopilotMaster;        // 2312
  double AutopilotAirspeedHold;  // 2320
  // "PARTIAL PANEL ..." 2328 .. 2448: compass, nav, comm, adf, heading, transponder, vertical
  // velocity, turn coordinator, fuel indicator, pitot, altimeter, attitude, airspeed, electrical,
  // engine, vacuum (index constants below).
  double PartialPanel[16];
  double ApuOnFire;              // 2456 "APU ON FIRE DETECTED"
  double EngineOnFire[4];        // 2464 "ENG ON FIRE:1..4"
  double GearSpeedExceeded;      // 2496
  double GearDamageBySpeed;      // 2504
  double FlapSpeedExceeded;      // 2512
  double FlapDamageBySpeed;      // 2520
  double TankCapacity[kFuelTankCount];  // 2528 "FUEL TANK ... CAPACITY" gallons
  double TankQuantity[kFuelTankCount];  // 2616 "FUEL TANK ... QUANTITY" gallons
  double TankLevel[kFuelTankCount];     // 2704 "FUEL TANK ... LEVEL" percent over 100
  double PayloadStationCount;    // 2792 (clamped to 320 by the dispatch)
  double GpsActiveFlightPlan;    // 2800 "GPS IS ACTIVE FLIGHT PLAN"
  double GpsIsArrived;           // 2808 "GPS IS ARRIVED"
};
static_assert(sizeof(SimStateBlock) == kSimStateSize, "state block is the 2816-byte definition 0");
static_assert(offsetof(SimStateBlock, AtcModel) == 136 && offsetof(SimStateBlock, Title) == 1168);
static_assert(offsetof(SimStateBlock, MaxGrossWeight) == 1424 && offsetof(SimStateBlock, PartialPanel) == 2328);
static_assert(offsetof(SimStateBlock, TankCapacity) == 2528 && offsetof(SimStateBlock, PayloadStationCount) == 2792);

// Indexes of SimStateBlock::PartialPanel.
enum PartialPanelIndex : int {
  kPanelCompass = 0, kPanelNav, kPanelComm, kPanelAdf, kPanelHeading, kPanelTransponder,
  kPanelVerticalVelocity, kPanelTurnCoordinator, kPanelFuelIndicator, kPanelPitot, kPanelAltimeter,
  kPanelAttitude, kPanelAirspeed, kPanelElectrical, kPanelEngine, kPanelVacuum
};

extern SimStateBlock SimStateRecord;
// 1 once a state block was accepted (also set by the simulator check at start).
extern int SimStateReceived;

// ---- payload station blocks (definitions 2 and 3) ---------------------------------------------
// Both begin with the four position values of the state block (32 bytes); the simulator sends as
// many stations as the definition holds (the count of the last redefinition).
struct StationWeightBlock {
  double SimOnGround;
  double PlaneAltitude;
  double PlaneLatitude;
  double PlaneLongitude;
  double Weight[kMaxPayloadStations];  // pounds, station 1 first
};
static_assert(sizeof(StationWeightBlock) == 2592);

struct StationNameBlock {
  double SimOnGround;
  double PlaneAltitude;
  double PlaneLatitude;
  double PlaneLongitude;
  char Name[kMaxPayloadStations][256];
};
static_assert(sizeof(StationNameBlock) == 81952);

extern StationWeightBlock StationWeights;
extern int StationWeightsLength;  // bytes last copied into StationWeights
extern StationNameBlock StationNames;
extern int StationNamesLength;    // bytes last copied into StationNames
// The station count that definitions 2 and 3 were last built for (0: not yet).
extern int StationCountDefined;

// ---- the AI object record (data definition 4) -------------------------------------------------
constexpr int kAiObjectRecordSize = 632;
struct AiObjectRecord {
  char Title[256];          //   0
  char Category[32];        // 256
  char AtcId[32];           // 288
  char AtcType[32];         // 320
  char AtcModel[32];        // 352
  char AtcAirline[64];      // 384
  char AtcFlightNumber[8];  // 448
  char TrafficState[32];    // 456
  char FromAirport[8];      // 488
  char ToAirport[8];        // 496
  char AssignedRunway[8];   // 504
  double Altitude;          // 512 feet
  double Latitude;          // 520 degrees
  double Longitude;         // 528 degrees
  double HeadingTrue;       // 536 degrees
  double GroundVelocity;    // 544 knots
  double SimOnGround;       // 552
  double SurfaceType;       // 560
  double AltitudeAboveGround;  // 568 feet
  double MasterBattery;     // 576
  double LightNavOn;        // 584
  double LightBeaconOn;     // 592
  double EngineType;        // 600
  double Combustion1;       // 608
  double DesignSpeedVc;     // 616 knots
  double VisualRadius;      // 624 meters
};
static_assert(sizeof(AiObjectRecord) == kAiObjectRecordSize, "AI record is the 632-byte definition 4");
static_assert(offsetof(AiObjectRecord, Altitude) == 512 && offsetof(AiObjectRecord, VisualRadius) == 624);

// ---- the AI object table (request 387) --------------------------------------------------------
constexpr int kMaxAiObjects = 1024;
struct AiObjectRow {
  uint32_t ObjectId;
  char Category[32];
  char AtcId[32];
  char AtcType[32];
  char AtcModel[32];
  char Airline[64];
  char FlightNumber[8];
  char TrafficState[32];
  char FromAirport[8];
  char ToAirport[8];
  char Runway[8];
  double Radius;             // metres
  double Latitude;
  double Longitude;
  double Altitude;           // feet
  double Heading;            // true degrees
  double GroundSpeed;        // knots
  double OnGround;
  double SurfaceType;
  double HeightAboveGround;  // feet
  double Battery;
  double NavLight;
  double BeaconLight;
  double EngineType;
  double Combustion;
  double DesignCruiseSpeed;  // knots
  int32_t CombatIndex;       // result of registering the object with the combat layer
};
struct AiObjectTableRec {
  AiObjectRow Rows[kMaxAiObjects];
  int32_t Count;     // entry total of the last stored answer
  int32_t Complete;  // 1 once the last entry of an answer arrived
};
extern AiObjectTableRec AiObjectTable;

// ---- the object of interest -------------------------------------------------------------------
// Set by the monitor; requested every frame while non-zero; cleared by the dispatch when the
// simulator reports it gone.
extern uint32_t ObjectOfInterest;
struct ObjectOfInterestDataRec {
  double Latitude;
  double Longitude;
  double Altitude;  // feet
  double Heading;
  int32_t Radius;   // visual radius, metres
  int32_t DistanceMetres;
};
extern ObjectOfInterestDataRec ObjectOfInterestData;
// Collision-report pause: the dispatch sets it to 60 after a report; the monitor counts it down.
extern int CollisionPauseCount;

// Empties everything above (SimulatorKind back to its start values) for tests.
void ResetSimState();

}  // namespace vt
