// The cockpit signal record that the aircraft add-on interfaces fill, the getters that answer one
// cockpit question each (from the record when the aircraft supplies the value, else from the
// simulator's own variable) with the source label they leave behind, the sign synchronisers, the
// averaged G force, the engine states, the payload station readings and the ground-service values.
// Everything runs on the simulator's thread inside the gauge callbacks.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kSignalSourceSize = 8;

// The system's own cabin-sign switches, toggled by TB and TS (Monitor/Exits.cpp) and saved with the
// flight state; the FS9 getters of the signs read them.
struct CabinSignSwitchesRec {
  int32_t Belts = 0;    // the own seat-belt switch: 0 off, 1 on
  int32_t Smoking = 0;  // the own no-smoking switch
};
extern CabinSignSwitchesRec CabinSignSwitches;

// 0 in every field: not supplied. Two-state fields hold 1 off, 2 on.
struct AircraftSignalsRec {
  int32_t FLAG = 0;            // "(L:ORVOFLAG,enum)" of an XML interface, as read
  int32_t FAULT = 0;           // a fault code the aircraft reports, as read
  int32_t NOFO = 0;            // 1: the aircraft wants the first officer silent
  int32_t NOFA = 0;            // 1: the same for the cabin crew
  int32_t ENGICE = 0;          // engine anti-ice: 16 + 1, 2, 4, 8 for engines 1..4 on
  int32_t STRUC = 0;           // structural de-ice
  int32_t SMOKE = 0;           // no-smoking sign
  int32_t SmokeLastRaw = 0;    // the add-on variable's value last seen or written
  int32_t SmokeLastState = 0;  // SMOKE at the last synchronisation
  int32_t BELTS = 0;           // seat-belt sign
  int32_t BeltsLastRaw = 0;
  int32_t BeltsLastState = 0;
  int32_t CABINTEMP = 0;       // degrees C + 100
  int32_t CABINROC = 0;        // feet per minute + 10000
  int32_t CABINALT = 0;        // feet + 1000
  int32_t HEAT = 0;            // window / probe heat
  int32_t IGNITION = 0;
  int32_t LGTBEAC = 0;
  int32_t LGTLL = 0;           // landing (or taxi) lights
  int32_t LGTNAV = 0;
  int32_t BATTERY = 0;
  int32_t GALLEY = 0;
  int32_t V1 = 0;              // knots, no bias
  int32_t VR = 0;
  int32_t V2 = 0;
  int32_t VREF = 0;
  int32_t ENGINES = 0;         // bits 0x10..0x80 engines 1..4 reported, bits 1..8 engines running
  int32_t GFORCE = 0;          // G x 10000
  int32_t VSPEED = 0;          // feet per minute + 10000
  int32_t BANK = 0;            // degrees + 1000
  int32_t GEAR = 0;            // 1 retracted; 2 or 3 not retracted
  int32_t BRAKETEMP = 0;       // degrees C + 1000
  int32_t FLAP_L = 0;          // 100 + flap setting in degrees
  int32_t FLAP_R = 0;
  int32_t GsxBoarding = 0;     // the six GSX service states, as its state variables give them
  int32_t GsxCatering = 0;
  int32_t GsxDeboarding = 0;
  int32_t GsxRefueling = 0;
  int32_t GsxDeparture = 0;    // 5 pushback under way, 6 pushback completed
  int32_t GsxDeicing = 0;
  int32_t GsxFuelHose = 0;     // 1 while the GSX fuel hose is connected
  int32_t PBRAKE = 0;          // parking brake: 1 released, 2 set
  int32_t EXITS = 0;           // 4096 + 1 passenger, 2 cargo, 4 other exit open
  double ALTIMETER = 0.0;      // inHg below 100, else hPa
  int32_t AUTOPILOT = 0;       // 0x8000 + 1 when engaged
};
extern AircraftSignalsRec AircraftSignals;
// Source of the value the last getter returned: "A/C", "P3D", "FSX", "FS9", "VLR" or "INOP".
extern char SignalSource[kSignalSourceSize];
// 1 once the sign synchronisers have taken the add-on's switch positions (kept in saves).
extern int SignsInitialised;

// Watches switched on at the device's start-up from the record at that moment.
extern int EnginesWatched;  // engines the interface reports (also set by detection), 0 = none
extern int WatchGForce;
extern int WatchVSpeed;
extern int WatchGear;
// Sets the watches from the record: the count of the 0x10..0x80 bits of ENGINES ("Watching %d ORVO
// Engines"), GFORCE ("Watching ORVO GForce"), VSPEED ("Watching ORVO VSpeed"), GEAR ("Watching ORVO
// Gears"), each when supplied.
void WatchInterfaceSignals();

extern double GroundMagvar;          // the magnetic variation last read on the ground
extern int GsxCargoPercentLast;      // the last GSX cargo percentage
// The GSX passenger counts: the last four counts (newest first) and the running total.
struct GsxPassengerCountRec {
  int32_t Last = 0;
  int32_t History[4] = {};
  int32_t Total = 0;
};
extern GsxPassengerCountRec GsxPassengers;

// ---- source labels ----------------------------------------------------------------------------
void MarkSignalSource(int aircraft);  // "A/C" when non-zero, else the simulator's label
void MarkSignalInop();                // "INOP"

// ---- getters ----------------------------------------------------------------------------------
int GetAutopilot();
int GetGalleyPower();
int GetWindowHeat();
int GetIgnition();
int GetLandingLights();
int GetNavLights();
int GetParkingBrake();
int GetNoSmoking(int inopDefault);
int GetGearPosition();
void GetFlapAngles(int* left, int* right);
int GetVerticalSpeed();
int GetGForce();
int GetV1();
int GetVR();
int GetV2();
int GetVRef();
int GetFlapsHandle();
void GpsFlightPlanActive();
double GetPitch();
int GetMagvarInt();
double GetMagvar();
double GetGroundMagvar();
int GetEngineCount();
// The engine count GetEngineCount keeps (the aircraft file's ENGINES; 0 reads the simulator again).
void KeepEngineCount(int count);
// "(A:PAYLOAD STATION COUNT,number)"; refreshes PayloadStationTable (Cabin/StationReaders.h).
// Returns the count.
int GetPayloadStationCount();
// "(A:PAYLOAD STATION NAME:%d,string)", n from 1, into out (size bytes).
void GetPayloadStationName(int n, char* out, int size);
double GetPayloadStationWeight(int n);
int GetTotalWeight();
int GetUnreportedWeight();
void GetGyroHeading(int slot);
int CountRunningEngines();
int AllEnginesRunning();
int AnyEngineRunning();
// 1 when EngineRunningTable, as last read, marks any engine running (nothing is read again).
int AnyEngineRunningAsRead();
int ZeroStub(int ignored);
int GsxPushbackActive();
int GsxCargoPercent(int boarding);
int GSP(int boarding);

// ---- sign synchronisers -----------------------------------------------------------------------
// Zeroes the signal record once after detection, before the first reader call of the run, so that
// detection's presets go and a reader's own start values (set before it synchronises its signs)
// stay. Later calls do nothing until the module's reset.
void StartSignSync();
void SyncCabinSigns(int offValue, int onValue, const char* smokingVariable, const char* beltsVariable);
void SyncBeltsSign(int offValue, int onValue, const char* variable, int secondOff);
void SyncSmokingSign(int offValue, int onValue, const char* variable, int secondOff);

// ---- others -----------------------------------------------------------------------------------
// 1 when the states came from ENGINES, else 0; fills EngineRunningTable.
int ReadEngines();
// Keeps "(L:COSASBOOL,number)" in step with the flight.
void UpdatePushbackHold();
// Reads the product's own ORVO variables into the record (not on MSFS).
void ReadXmlInterface();

// The record, the labels, the watches, the G-force ring and the other values above back to their
// start (the first-call mark of the sign synchronisers too), for tests.
void ResetCockpitSignalsState();

}  // namespace vt
