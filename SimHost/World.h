// The stand-in simulator's world: the user aircraft's named variables (A:, E:, L:, P:) and strings,
// the key events it received, and the simulation clock. Everything the gauge libraries and the
// SimConnect server read of the simulator comes from here; flight scripts and tests write here.
//
// Variables are kept canonically (feet, knots, degrees, pounds, gallons, seconds, inHg, celsius,
// percent, or a plain number) and returned in the unit asked for. Names are matched
// case-insensitively with runs of blanks folded to one; an index (":1") is part of the name.
// The E: time variables and a few derived A:/P: variables (PLANE ALT ABOVE GROUND, SIMULATION
// RATE, ...) are computed from the clock and the stored values on every read.
#pragma once
#include <cstdint>

#include "Platform/Api/Clock.h"

namespace simhost {

constexpr int kUpdatesPerSecond = 18;  // panel updates per simulated second
constexpr int kMaxVariables = 2048;
constexpr int kVarNameSize = 96;
constexpr int kVarStringSize = 256;
constexpr int kMaxEventLog = 1024;
constexpr int kEventNameSize = 64;

// ---- the world as a whole ---------------------------------------------------------------------
// Empties every variable, string and event, and sets the clock to 2024-06-03 12:00:00 local,
// UTC = local, rate 1, not paused, update count 0. Then seeds the default aircraft.
void ResetWorld();
// The default user aircraft: parked and cold at Seattle-Tacoma (47.4490 N, 122.3093 W, 433 ft),
// two engines off, parking brake set, battery on, ATC ID "N172VT", ATC MODEL "B738", TITLE
// "Valtorine Demo 737-800", fuel and payload stations filled as a small airliner.
void SeedDefaultAircraft();
// Reads a world file (a host path, not a Windows path): lines "A:NAME,unit=value",
// "A:NAME,string=text", "CLOCK=yyyy-mm-dd hh:mm:ss[,utcOffsetMinutes]", "RATE=r"; ';' starts a
// comment. Returns the number of settings taken, or -1 when the file cannot be read. Lines it
// cannot read are counted in *badLines when given.
// Also "METAR=<lat>,<lon>,<plain METAR>" (the station named by the report's first group answers
// weather observations with it, SimHost/WeatherServer.h),
// "AT=<seconds>;<line>" (the line applied that many simulated seconds into the run),
// "DOORSECONDS=<door>,<seconds>" (SimHost/AircraftSystems.h) and "GROUNDSERVICE=1" (the
// ground-service add-on installed and idle, SimHost/GroundServiceAddon.h).
int LoadWorldFile(const char* hostPath, int* badLines);
// One line of a world file: 1 taken, 0 not readable, -1 a blank or comment line.
int ApplyWorldSetting(const char* line);

// ---- units ------------------------------------------------------------------------------------
enum class Dimension : int32_t {
  Number = 0,  // number, bool, enum, mask, flags, position ...: taken as they are
  Length,      // canonical feet
  Speed,       // canonical knots (feet per minute is a speed too)
  Angle,       // canonical degrees
  AngularRate, // canonical degrees per second
  Weight,      // canonical pounds
  Volume,      // canonical gallons
  Time,        // canonical seconds
  Pressure,    // canonical inches of mercury
  Temperature, // canonical celsius
  Percent,     // canonical percent (0..100); "percent over 100" is a fraction of 1
  Frequency,   // canonical MHz
  String,      // "string": not a number
  Unknown
};
// The dimension of a unit text (case and blanks ignored); Unknown when not known.
Dimension UnitDimension(const char* unit);
// Converts a value between two units of one dimension (a Number unit takes any value as it is).
// 1 converted; 0 the units are unknown or of different dimensions (out untouched).
int ConvertUnits(double value, const char* fromUnit, const char* toUnit, double* out);
// Normalises a variable or unit name in place: blanks trimmed and folded, upper-cased.
void NormaliseName(char* text);

// ---- variables --------------------------------------------------------------------------------
// kind is 'A', 'E', 'L' or 'P' (upper or lower case).
// Sets a number given in `unit`. 1 set; 0 the unit is unknown or "string"; -1 the table is full.
int SetVar(char kind, const char* name, const char* unit, double value);
// Reads a number in `unit`. 1 read; 0 the variable is not defined (out untouched); -1 it is a
// string variable (out untouched). A value stored in another dimension than `unit`'s is returned
// unconverted when `unit` is a Number unit, else the read fails with -2.
int GetVar(char kind, const char* name, const char* unit, double* out);
// Convenience: the value in `unit`, or `fallback` when it cannot be read.
double Var(char kind, const char* name, const char* unit, double fallback = 0.0);
// Strings (ATC ID, ATC MODEL, TITLE, ATC AIRLINE ...). 1 set; -1 the table is full.
int SetString(char kind, const char* name, const char* text);
// 1 read (copied, cut to size); 0 not a defined string variable.
int GetString(char kind, const char* name, char* out, int size);
// 1 when the variable is defined (stored or derived), 2 when it is a string, 0 when it is not.
int VarDefined(char kind, const char* name);
// Removes a stored variable; 1 removed, 0 not there.
int ForgetVar(char kind, const char* name);
int VariableCount();

// ---- key events -------------------------------------------------------------------------------
struct KeyEventRecord {
  uint32_t id;                  // event number (0 when only the name is known)
  char name[kEventNameSize];    // event name without "K:" ("" when only the number is known)
  uint32_t value;
  uint32_t update;              // the update count when it arrived
};
// The event number of a name ("PANEL_ID_TOGGLE" or "K:PANEL_ID_TOGGLE"), 0 when unknown, and back.
uint32_t EventIdOf(const char* name);
const char* EventNameOf(uint32_t id);  // "" when unknown
// Teaches the world another event (name and number); 1, or 0 when the table is full.
int DefineEvent(uint32_t id, const char* name);
// Receives a key event, by number or by name: records it and applies the effect the world knows
// of it (pause, parking brake, signs, exits, Kohlsman setting, simulation rate, the failure events
// 66305..66316 and 66841, which toggle the failure they name ...). 1 taken.
int SendEvent(uint32_t id, uint32_t value);
int SendEventByName(const char* name, uint32_t value);
int EventCount();
const KeyEventRecord* EventAt(int index);  // nullptr outside 0..EventCount()-1
void ClearEvents();
// Counts the recorded events with this number (or, for id 0, this name).
int CountEvents(uint32_t id, const char* name);
// An observer called for every event received (the SimConnect server forwards mapped events).
using EventObserver = void (*)(const KeyEventRecord& event, void* context);
void SetEventObserver(EventObserver observer, void* context);

// The days of the week as FS9 numbers them (0 = Sunday), else as the later simulators do
// (0 = Monday); ResetWorld takes the later simulators'.
void SetFs9DayNumbers(int fs9);

// ---- injected conditions ------------------------------------------------------------------------
// A G series: the user aircraft's G FORCE takes values[update % count] on every update (count 0
// ends it). At most 64 values.
void SetGSeries(const double* values, int count);
// Storm weather at the aircraft: precipitation state 4 (else 2), in cloud, sea-level pressure 985
// millibars (else 1013.25) and the vertical wind in knots.
void SetStormAtAircraft(int storm, double verticalWindKnots);
// The control key events 65686 (ailerons and rudder centred), 65694 and 65695 (elevator and aileron
// position, -16383 .. 16383) hold the control where they put it until the next event or setting.

// ---- the simulation clock ---------------------------------------------------------------------
// Sets the local time and the offset of UTC from it in minutes (UTC = local + offset).
void SetLocalClock(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes);
void SetSimulationRate(double rate);  // 0.25 .. 128; the clock moves rate/18 s per update
double SimulationRate();
// Pause: the clock stands still and the update count still grows (the monitor sees local time
// standing still). Also readable as the A:/E: pause variables.
void SetPaused(int paused);
int Paused();
// One panel update: the update count grows by one and, unless paused, both clocks move on by
// rate / 18 seconds.
void AdvanceUpdate();
uint32_t UpdateCount();
double ZuluSeconds();        // seconds since 1970-01-01 UTC, with the fraction
int UtcOffsetMinutes();
void ZuluCivil(vplat::CivilTime* out);
void LocalCivil(vplat::CivilTime* out);

}  // namespace simhost
