// The stand-in simulator's world: variables, strings, key events and the simulation clock.
#include "SimHost/World.h"

#include "SimHost/AircraftSystems.h"
#include "SimHost/FlightScript.h"
#include "SimHost/GroundServiceAddon.h"
#include "SimHost/MissionWorld.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/WeatherServer.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace simhost {
namespace {

// One stored variable. Its identity is the kind together with the normalised name, so an 'A' and
// an 'E' variable may share a name. A variable holds a number or a string, never both: SetVar
// clears the text and SetString zeroes the value.
struct Variable {
  // Upper case as KindOf gives it, since lookups compare it as it stands.
  char kind;
  // In normalised form; FindNormal compares it byte for byte with a name that Normalise has
  // already folded.
  char name[kVarNameSize];
  Dimension dimension;
  double value;                 // canonical
  char text[kVarStringSize];    // strings
  int isString;
  uint32_t hash;                // of the kind and the normalised name (NameHash)
};

// Only the first g_varCount entries are live. ForgetVar closes the gap it leaves, so a Variable
// pointer or index must not be kept across a call that may forget a variable.
Variable g_vars[kMaxVariables];
int g_varCount = 0;

// The variables by the hash of their kind and name: open addressing over twice the table's size,
// each slot the variable's index + 1 (0 empty).
constexpr int kVarIndexSlots = 2 * kMaxVariables;
// A probe wraps with a bit mask instead of a modulo, which works only for a power of two. With at
// least half the slots empty, each probe run also ends at an empty slot.
static_assert((kVarIndexSlots & (kVarIndexSlots - 1)) == 0, "the index's size is a power of two");
// Derived wholly from g_vars: a change of a variable's position or hash needs ReindexVars, while
// an appended one needs just IndexVar.
int32_t g_varIndex[kVarIndexSlots];

// Oldest first. When the log is full, Record drops the oldest event and moves the rest down, so an
// index names a place in the log and not a lasting event.
KeyEventRecord g_events[kMaxEventLog];
int g_eventCount = 0;
// One observer at most. Record calls it after the event has taken effect, and ResetWorld drops it.
EventObserver g_observer = nullptr;
void* g_observerContext = nullptr;

// An event's number and its normalised name. Nothing keeps either unique: both lookups take the
// first match in the order of definition.
struct EventName {
  uint32_t id;
  char name[kEventNameSize];
};
constexpr int kMaxEventNames = 256;
EventName g_eventNames[kMaxEventNames];
int g_eventNameCount = 0;

// The one clock kept. Local time, the calendar fields and the absolute time are worked out from it
// and g_utcOffset at each read, so they cannot drift apart.
double g_zulu = 0.0;       // seconds since 1970 UTC
int g_utcOffset = 0;       // minutes, UTC = local + offset
// Simulated seconds per second of updates, held between 0.25 and 128 by SetSimulationRate.
double g_rate = 1.0;
int g_paused = 0;
// Counts on while the simulation is paused. It stamps the recorded events and picks the value of
// the G series.
uint32_t g_updates = 0;
// The day-of-week numbering of the simulator played: FS9 counts 0 = Sunday .. 6 = Saturday, the
// later simulators 0 = Monday .. 6 = Sunday.
int g_fs9DayNumbers = 0;

// The G series a test plays: one value a update, round and round (0 values: none).
constexpr int kMaxGSeries = 64;
// Indexed by g_updates modulo g_gSeriesCount, so the count must be tested for 0 before it is used.
double g_gSeries[kMaxGSeries];
int g_gSeriesCount = 0;

// The key events the Parts name by number, with their simulator names.
struct KnownEvent {
  uint32_t id;
  const char* name;
};
// Loaded into g_eventNames by ResetWorld. The rows need no sorting, as the lookups go through the
// list in order. An event outside this table can still act when it is sent by name, as
// PARKING_BRAKE_SET does, because ApplyEvent goes by the name and not the number.
constexpr KnownEvent kKnownEvents[] = {
    {65538, "SELECT_1"},
    {65539, "SELECT_2"},
    {65540, "SELECT_3"},
    {65541, "SELECT_4"},
    {65561, "PAUSE_TOGGLE"},
    {65752, "PARKING_BRAKES"},
    {66483, "TOGGLE_PUSHBACK"},
    {65686, "CENTER_AILER_RUDDER"},
    {65694, "ELEVATOR_SET"},
    {65695, "AILERON_SET"},
    {65883, "KOHLSMAN_SET"},
    {66305, "TOGGLE_VACUUM_FAILURE"},
    {66306, "TOGGLE_ELECTRICAL_FAILURE"},
    {66307, "TOGGLE_PITOT_BLOCKAGE"},
    {66309, "TOGGLE_HYDRAULIC_FAILURE"},
    {66310, "TOGGLE_TOTAL_BRAKE_FAILURE"},
    {66311, "TOGGLE_LEFT_BRAKE_FAILURE"},
    {66312, "TOGGLE_RIGHT_BRAKE_FAILURE"},
    {66313, "TOGGLE_ENGINE1_FAILURE"},
    {66314, "TOGGLE_ENGINE2_FAILURE"},
    {66315, "TOGGLE_ENGINE3_FAILURE"},
    {66316, "TOGGLE_ENGINE4_FAILURE"},
    {66841, "PRESSURIZATION_PRESSURE_DUMP_SWITCH"},
    {66389, "TOGGLE_AIRCRAFT_EXIT"},
    {66390, "TOGGLE_WING_FOLD"},
    {66391, "TOGGLE_TAIL_HOOK_HANDLE"},
    {66506, "PANEL_ID_TOGGLE"},
    {66718, "CABIN_NO_SMOKING_ALERT_SWITCH_TOGGLE"},
    {66719, "CABIN_SEATBELTS_ALERT_SWITCH_TOGGLE"},
    {65794, "PAUSE_ON"},
    {65795, "PAUSE_OFF"},
    {66562, "PAUSE_SET"},
    {65784, "SIM_RATE_INCR"},
    {65785, "SIM_RATE_DECR"},
};

// A unit and the way to its dimension's canonical unit. Reading back inverts it: value =
// (canonical - offset) / factor, so a factor must never be 0.
struct UnitDef {
  const char* name;
  Dimension dimension;
  double factor;  // canonical = value * factor + offset
  double offset;
};
// The canonical units are the rows with factor 1 and offset 0: feet, knots, degrees, pounds,
// gallons, seconds, inches of mercury, Celsius, percent and megahertz. For example, 68 FAHRENHEIT
// is 68 * 5/9 - 160/9 = 20, and 8192 POSITION 16K is 50 percent. Names must be written in
// normalised form, upper case with single blanks, because FindUnit compares them as they stand.
constexpr UnitDef kUnits[] = {
    {"NUMBER", Dimension::Number, 1, 0},
    {"NUMBERS", Dimension::Number, 1, 0},
    {"BOOL", Dimension::Number, 1, 0},
    {"BOOLEAN", Dimension::Number, 1, 0},
    {"ENUM", Dimension::Number, 1, 0},
    {"MASK", Dimension::Number, 1, 0},
    {"FLAGS", Dimension::Number, 1, 0},
    {"POSITION", Dimension::Number, 1, 0},
    {"SCALAR", Dimension::Number, 1, 0},
    {"GFORCE", Dimension::Number, 1, 0},
    {"POUNDS PER HOUR", Dimension::Number, 1, 0},
    {"BCO16", Dimension::Number, 1, 0},
    {"KEYFRAME", Dimension::Number, 1, 0},
    {"RPM", Dimension::Number, 1, 0},
    {"POUNDS PER HOUR", Dimension::Number, 1, 0},
    {"FEET", Dimension::Length, 1, 0},
    {"FOOT", Dimension::Length, 1, 0},
    {"FT", Dimension::Length, 1, 0},
    {"METERS", Dimension::Length, 3.28083989501312, 0},
    {"METER", Dimension::Length, 3.28083989501312, 0},
    {"METRES", Dimension::Length, 3.28083989501312, 0},
    {"METRE", Dimension::Length, 3.28083989501312, 0},
    {"M", Dimension::Length, 3.28083989501312, 0},
    {"KILOMETERS", Dimension::Length, 3280.83989501312, 0},
    {"KILOMETER", Dimension::Length, 3280.83989501312, 0},
    {"KM", Dimension::Length, 3280.83989501312, 0},
    {"NAUTICAL MILES", Dimension::Length, 6076.11548556430, 0},
    {"NAUTICAL MILE", Dimension::Length, 6076.11548556430, 0},
    {"NMILES", Dimension::Length, 6076.11548556430, 0},
    {"NMILE", Dimension::Length, 6076.11548556430, 0},
    {"NM", Dimension::Length, 6076.11548556430, 0},
    {"MILES", Dimension::Length, 5280, 0},
    {"MILE", Dimension::Length, 5280, 0},
    {"INCHES", Dimension::Length, 1.0 / 12.0, 0},
    {"INCH", Dimension::Length, 1.0 / 12.0, 0},
    {"CENTIMETERS", Dimension::Length, 0.0328083989501312, 0},
    {"CM", Dimension::Length, 0.0328083989501312, 0},
    {"KNOTS", Dimension::Speed, 1, 0},
    {"KNOT", Dimension::Speed, 1, 0},
    {"KTS", Dimension::Speed, 1, 0},
    {"KT", Dimension::Speed, 1, 0},
    {"METERS PER SECOND", Dimension::Speed, 1.94384449244060, 0},
    {"METER PER SECOND", Dimension::Speed, 1.94384449244060, 0},
    {"M/S", Dimension::Speed, 1.94384449244060, 0},
    {"KILOMETERS PER HOUR", Dimension::Speed, 0.539956803455724, 0},
    {"KILOMETER PER HOUR", Dimension::Speed, 0.539956803455724, 0},
    {"KPH", Dimension::Speed, 0.539956803455724, 0},
    {"KM/H", Dimension::Speed, 0.539956803455724, 0},
    {"MILES PER HOUR", Dimension::Speed, 0.868976241900648, 0},
    {"MPH", Dimension::Speed, 0.868976241900648, 0},
    {"FEET PER SECOND", Dimension::Speed, 0.592483801295896, 0},
    {"FEET/SECOND", Dimension::Speed, 0.592483801295896, 0},
    {"FEET PER MINUTE", Dimension::Speed, 0.00987473002159827, 0},
    {"FEET/MINUTE", Dimension::Speed, 0.00987473002159827, 0},
    {"FT/MIN", Dimension::Speed, 0.00987473002159827, 0},
    {"FPM", Dimension::Speed, 0.00987473002159827, 0},
    {"DEGREES", Dimension::Angle, 1, 0},
    {"DEGREE", Dimension::Angle, 1, 0},
    {"DEG", Dimension::Angle, 1, 0},
    {"DEGREES LATITUDE", Dimension::Angle, 1, 0},
    {"DEGREES LONGITUDE", Dimension::Angle, 1, 0},
    {"RADIANS", Dimension::Angle, 57.2957795130823, 0},
    {"RADIAN", Dimension::Angle, 57.2957795130823, 0},
    {"RAD", Dimension::Angle, 57.2957795130823, 0},
    {"DEGREES PER SECOND", Dimension::AngularRate, 1, 0},
    {"RADIANS PER SECOND", Dimension::AngularRate, 57.2957795130823, 0},
    {"POUNDS", Dimension::Weight, 1, 0},
    {"POUND", Dimension::Weight, 1, 0},
    {"LBS", Dimension::Weight, 1, 0},
    {"LB", Dimension::Weight, 1, 0},
    {"KILOGRAMS", Dimension::Weight, 2.20462262184878, 0},
    {"KILOGRAM", Dimension::Weight, 2.20462262184878, 0},
    {"KG", Dimension::Weight, 2.20462262184878, 0},
    {"GALLONS", Dimension::Volume, 1, 0},
    {"GALLON", Dimension::Volume, 1, 0},
    {"GAL", Dimension::Volume, 1, 0},
    {"LITERS", Dimension::Volume, 0.264172052358148, 0},
    {"LITER", Dimension::Volume, 0.264172052358148, 0},
    {"LITRES", Dimension::Volume, 0.264172052358148, 0},
    {"SECONDS", Dimension::Time, 1, 0},
    {"SECOND", Dimension::Time, 1, 0},
    {"SEC", Dimension::Time, 1, 0},
    {"MINUTES", Dimension::Time, 60, 0},
    {"MINUTE", Dimension::Time, 60, 0},
    {"HOURS", Dimension::Time, 3600, 0},
    {"HOUR", Dimension::Time, 3600, 0},
    {"INHG", Dimension::Pressure, 1, 0},
    {"INCHES OF MERCURY", Dimension::Pressure, 1, 0},
    {"INCH OF MERCURY", Dimension::Pressure, 1, 0},
    {"MILLIBARS", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"MILLIBAR", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"MBAR", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"MB", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"HECTOPASCALS", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"HPA", Dimension::Pressure, 1.0 / 33.8639, 0},
    {"PSI", Dimension::Pressure, 2.03602, 0},
    {"CELSIUS", Dimension::Temperature, 1, 0},
    {"DEGREES CELSIUS", Dimension::Temperature, 1, 0},
    {"C", Dimension::Temperature, 1, 0},
    {"FAHRENHEIT", Dimension::Temperature, 5.0 / 9.0, -32.0 * 5.0 / 9.0},
    {"F", Dimension::Temperature, 5.0 / 9.0, -32.0 * 5.0 / 9.0},
    {"KELVIN", Dimension::Temperature, 1, -273.15},
    {"K", Dimension::Temperature, 1, -273.15},
    {"RANKINE", Dimension::Temperature, 5.0 / 9.0, -273.15},
    {"PERCENT", Dimension::Percent, 1, 0},
    {"PERCENTAGE", Dimension::Percent, 1, 0},
    {"PERCENT OVER 100", Dimension::Percent, 100, 0},
    {"PART", Dimension::Percent, 100, 0},
    {"POSITION 16K", Dimension::Percent, 100.0 / 16384.0, 0},
    {"MHZ", Dimension::Frequency, 1, 0},
    {"KHZ", Dimension::Frequency, 0.001, 0},
    {"HZ", Dimension::Frequency, 0.000001, 0},
    {"STRING", Dimension::String, 1, 0},
};

// Cuts text that is too long and ends the result with a zero whenever size is positive. A null
// text becomes an empty one, and a size of 0 or less leaves out untouched.
void CopyText(char* out, int size, const char* text) {
  if (size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : "");
}

// A name as the world compares it: the first kVarNameSize - 1 characters given, normalised as
// NormaliseName does (blanks and tabs folded to single blanks between words, upper case), with
// the FNV-1a hash of the result. One pass, no formatted copy.
struct NormalName {
  char text[kVarNameSize];
  uint32_t hash;
};

// "  plane \t altitude " gives "PLANE ALTITUDE". Each character put out answers to at least one
// read, so the result fits with its terminating zero. The limit counts characters read, blanks
// included; what lies beyond it plays no part in the comparison. A null name is treated as an
// empty one.
void Normalise(const char* in, NormalName* out) {
  int w = 0;
  int blank = 0;
  uint32_t h = 2166136261u;
  auto put = [&](char c) {
    out->text[w++] = c;
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  };
  if (in) {
    for (int r = 0; r < kVarNameSize - 1 && in[r]; ++r) {
      const unsigned char c = static_cast<unsigned char>(in[r]);
      if (c == ' ' || c == '\t') {
        // The blank is only remembered here and is written when another word follows, which drops
        // leading and trailing blanks without a second pass.
        blank = 1;
        continue;
      }
      if (blank && w > 0) put(' ');
      blank = 0;
      put(static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c));  // as toupper in the "C" locale
    }
  }
  out->text[w] = 0;
  out->hash = h;
}

// Adds the kind as one more FNV-1a step after the name. The plain name hash thus serves the unit
// and clock lookups too, and only the variable index needs the kind mixed in.
uint32_t NameHash(char kind, uint32_t nameHash) { return (nameHash ^ static_cast<unsigned char>(kind)) * 16777619u; }

// The units by the hash of their normalised name, built on first use; the first of equal names wins.
constexpr int kUnitCount = static_cast<int>(sizeof kUnits / sizeof kUnits[0]);
constexpr int kUnitIndexSlots = 512;
// Keeping the table at most half full keeps the probe runs short and guarantees the empty slot
// that ends an unsuccessful search. The slot count must stay a power of two as well, since the
// probes mask with it.
static_assert(kUnitIndexSlots >= 2 * kUnitCount, "the unit index has room");

// Open addressing with linear steps, like the variable index. A hash entry is written together
// with its unit entry, so it means something only where unit is not 0; test unit first.
struct UnitIndex {
  uint32_t hash[kUnitIndexSlots];
  int16_t unit[kUnitIndexSlots];  // index + 1, 0 empty
  UnitIndex() {
    for (int i = 0; i < kUnitIndexSlots; ++i) unit[i] = 0;
    for (int u = 0; u < kUnitCount; ++u) {
      NormalName n;
      Normalise(kUnits[u].name, &n);
      int slot = static_cast<int>(n.hash & (kUnitIndexSlots - 1));
      bool present = false;
      while (unit[slot] != 0 && !present) {
        // Equal hashes alone do not prove equal names, so the text decides. The second POUNDS PER
        // HOUR row is found present here and skipped, leaving the first in place.
        present = hash[slot] == n.hash && std::strcmp(kUnits[unit[slot] - 1].name, n.text) == 0;
        if (!present) slot = (slot + 1) & (kUnitIndexSlots - 1);
      }
      if (present) continue;
      hash[slot] = n.hash;
      unit[slot] = static_cast<int16_t>(u + 1);
    }
  }
};

// Accepts a unit in any case and spacing. An unknown, empty or null unit gives null, as no row of
// kUnits has an empty name. The index is built on the first call and is read only after that.
const UnitDef* FindUnit(const char* unit) {
  static const UnitIndex index;
  NormalName u;
  Normalise(unit, &u);
  for (int slot = static_cast<int>(u.hash & (kUnitIndexSlots - 1)); index.unit[slot] != 0;
       slot = (slot + 1) & (kUnitIndexSlots - 1)) {
    const UnitDef& d = kUnits[index.unit[slot] - 1];
    if (index.hash[slot] == u.hash && std::strcmp(d.name, u.text) == 0) return &d;
  }
  return nullptr;
}

// The cast to unsigned char matters: toupper is undefined for a negative char value.
char KindOf(char kind) { return static_cast<char>(std::toupper(static_cast<unsigned char>(kind))); }

// Puts variable i in the first empty slot from its hash onward. The hash must already be stored in
// g_vars[i], and i must not be in the index yet, as no check for a duplicate is made.
void IndexVar(int i) {
  int slot = static_cast<int>(g_vars[i].hash & (kVarIndexSlots - 1));
  while (g_varIndex[slot] != 0) slot = (slot + 1) & (kVarIndexSlots - 1);
  g_varIndex[slot] = i + 1;
}

// Builds the index afresh from the live variables. Clearing a single slot would not do after a
// removal: the gap would cut the probe run of the variables placed behind it, and their indices
// have moved too.
void ReindexVars() {
  std::memset(g_varIndex, 0, sizeof g_varIndex);
  for (int i = 0; i < g_varCount; ++i) IndexVar(i);
}

// k is the upper-case kind.
Variable* FindNormal(char k, const NormalName& n) {
  // The probe must start from the same combined hash that MakeVar stored. The full hash is
  // compared first, so the text is compared only for a likely match.
  const uint32_t h = NameHash(k, n.hash);
  for (int slot = static_cast<int>(h & (kVarIndexSlots - 1)); g_varIndex[slot] != 0;
       slot = (slot + 1) & (kVarIndexSlots - 1)) {
    Variable& v = g_vars[g_varIndex[slot] - 1];
    if (v.hash == h && v.kind == k && std::strcmp(v.name, n.text) == 0) return &v;
  }
  return nullptr;
}

// Finds stored variables only; the derived ones are the business of GetVar and VarDefined. Null
// when there is none.
Variable* FindVar(char kind, const char* name) {
  NormalName n;
  Normalise(name, &n);
  return FindNormal(KindOf(kind), n);
}

// Returns the existing variable unchanged, or appends a new one with zeroed fields. Null means the
// table is full, which SetVar and SetString report as -1.
Variable* MakeVar(char kind, const char* name) {
  NormalName n;
  Normalise(name, &n);
  const char k = KindOf(kind);
  Variable* v = FindNormal(k, n);
  if (v) return v;
  if (g_varCount >= kMaxVariables) return nullptr;
  v = &g_vars[g_varCount];
  // The entry may hold an old variable, since ResetWorld and ForgetVar only lower the count and do
  // not clear what lies beyond it.
  std::memset(v, 0, sizeof *v);
  v->kind = k;
  std::memcpy(v->name, n.text, sizeof v->name);
  v->hash = NameHash(k, n.hash);
  // Comes last because IndexVar reads the hash stored just above.
  IndexVar(g_varCount++);
  return v;
}

// Derived variables: computed on every read, in canonical units. 1 when `n` is one. The clock is
// converted only for the clock's variables.
enum class ClockRow {
  // Grouped by what ClockValue needs for them: plain arithmetic on g_zulu, the zulu calendar, the
  // local calendar, or a state variable. A new calendar row needs a case in both of its switches.
  ZuluTime, LocalTime, AbsoluteTime, TimeZoneOffset,
  ZuluYear, ZuluMonth, ZuluDayOfMonth, ZuluDayOfYear, ZuluDayOfWeek,
  LocalYear, LocalMonth, LocalDayOfMonth, LocalDayOfYear, LocalDayOfWeek,
  SimulationRate, SimPaused, IsPaused,
};
// The dimension tells GetVar which units the value may be read in: times come in seconds and
// convert, while the calendar fields are plain numbers.
struct ClockName {
  const char* name;
  ClockRow row;
  Dimension dim;
};
// The names must be in normalised form, as they are compared directly with a normalised name.
constexpr ClockName kClockNames[] = {
    {"ZULU TIME", ClockRow::ZuluTime, Dimension::Time},
    {"LOCAL TIME", ClockRow::LocalTime, Dimension::Time},
    {"ABSOLUTE TIME", ClockRow::AbsoluteTime, Dimension::Time},  // seconds since year 1
    {"TIME ZONE OFFSET", ClockRow::TimeZoneOffset, Dimension::Time},
    {"ZULU YEAR", ClockRow::ZuluYear, Dimension::Number},
    {"ZULU MONTH OF YEAR", ClockRow::ZuluMonth, Dimension::Number},
    {"ZULU DAY OF MONTH", ClockRow::ZuluDayOfMonth, Dimension::Number},
    {"ZULU DAY OF YEAR", ClockRow::ZuluDayOfYear, Dimension::Number},
    {"ZULU DAY OF WEEK", ClockRow::ZuluDayOfWeek, Dimension::Number},
    {"LOCAL YEAR", ClockRow::LocalYear, Dimension::Number},
    {"LOCAL MONTH OF YEAR", ClockRow::LocalMonth, Dimension::Number},
    {"LOCAL DAY OF MONTH", ClockRow::LocalDayOfMonth, Dimension::Number},
    {"LOCAL DAY OF YEAR", ClockRow::LocalDayOfYear, Dimension::Number},
    {"LOCAL DAY OF WEEK", ClockRow::LocalDayOfWeek, Dimension::Number},
    {"SIMULATION RATE", ClockRow::SimulationRate, Dimension::Number},
    {"SIM PAUSED", ClockRow::SimPaused, Dimension::Number},
    {"IS PAUSED", ClockRow::IsPaused, Dimension::Number},
};
constexpr int kClockNameCount = static_cast<int>(sizeof kClockNames / sizeof kClockNames[0]);

const ClockName* FindClockName(const NormalName& n) {
  // The hashes are worked out once, on the first call. After that a name that is no clock variable
  // usually costs one integer comparison for each row and no string comparison.
  static const struct Hashes {
    uint32_t of[kClockNameCount];
    Hashes() {
      for (int i = 0; i < kClockNameCount; ++i) {
        NormalName c;
        Normalise(kClockNames[i].name, &c);
        of[i] = c.hash;
      }
    }
  } hashes;
  for (int i = 0; i < kClockNameCount; ++i)
    if (hashes.of[i] == n.hash && std::strcmp(kClockNames[i].name, n.text) == 0) return &kClockNames[i];
  return nullptr;
}

// Works in two steps: the first switch answers what needs no calendar, or fills c from the zulu or
// local clock; the second picks the field out of c. Splitting the seconds into a date is thus done
// only for the rows that need it.
double ClockValue(ClockRow row) {
  vplat::CivilTime c{};
  switch (row) {
    case ClockRow::ZuluTime: {
      double zuluDay = std::fmod(g_zulu, 86400.0);
      // fmod keeps the sign of its first argument, so a clock before 1970 gives a negative rest.
      // Adding a day brings it back into 0 to 86400: -3600 becomes 82800, which is 23:00.
      return zuluDay < 0 ? zuluDay + 86400.0 : zuluDay;
    }
    case ClockRow::LocalTime: {
      // UTC = local + offset, so the offset is subtracted. At 20:00 zulu with an offset of 480
      // minutes, 72000 - 28800 = 43200, which is 12:00 local.
      double localDay = std::fmod(g_zulu - g_utcOffset * 60.0, 86400.0);
      return localDay < 0 ? localDay + 86400.0 : localDay;
    }
    // The number added is the seconds from 1 January of year 1 to 1 January 1970 in the Gregorian
    // calendar, 719162 days of 86400.
    case ClockRow::AbsoluteTime: return g_zulu + 62135596800.0;
    case ClockRow::TimeZoneOffset: return g_utcOffset * 60.0;
    case ClockRow::ZuluYear:
    case ClockRow::ZuluMonth:
    case ClockRow::ZuluDayOfMonth:
    case ClockRow::ZuluDayOfYear:
    case ClockRow::ZuluDayOfWeek:
      ZuluCivil(&c);
      break;
    case ClockRow::LocalYear:
    case ClockRow::LocalMonth:
    case ClockRow::LocalDayOfMonth:
    case ClockRow::LocalDayOfYear:
    case ClockRow::LocalDayOfWeek:
      LocalCivil(&c);
      break;
    case ClockRow::SimulationRate: return g_rate;
    case ClockRow::SimPaused:
    case ClockRow::IsPaused: return double(g_paused);
  }
  switch (row) {
    case ClockRow::ZuluYear:
    case ClockRow::LocalYear: return double(c.year);
    case ClockRow::ZuluMonth:
    case ClockRow::LocalMonth: return double(c.month);
    case ClockRow::ZuluDayOfMonth:
    case ClockRow::LocalDayOfMonth: return double(c.day);
    case ClockRow::ZuluDayOfYear:
    case ClockRow::LocalDayOfYear: return double(c.dayOfYear);
    // The civil day counts from Sunday = 0, and adding 6 modulo 7 makes Monday the 0. Monday 3
    // June 2024 is 1 in the FS9 numbering and 0 in the other; a Sunday is 0 and 6.
    default: return double(g_fs9DayNumbers ? c.dayOfWeek : (c.dayOfWeek + 6) % 7);
  }
}

// Called only when no stored variable has the name, so writing "ZULU TIME" with SetVar hides the
// clock's value until that variable is forgotten. Both outputs mean something only when the result
// is 1.
int DerivedValue(char kind, const NormalName& n, Dimension* dim, double* value) {
  if (kind == 'E' || kind == 'P' || kind == 'A') {
    if (const ClockName* c = FindClockName(n)) {
      *dim = c->dim;
      *value = ClockValue(c->row);
      return 1;
    }
  }
  // The aircraft's derived values are the fuel totals and tank levels and the total weight.
  const bool aircraft = kind == 'A' && (std::strncmp(n.text, "FUEL T", 6) == 0 || std::strcmp(n.text, "TOTAL WEIGHT") == 0);
  // The name test is just a cheap filter in front of this call. A 0 from it falls through to the
  // checks below.
  if (aircraft && AircraftDerivedValue(n.text, dim, value)) return 1;
  if (kind == 'A' && std::strcmp(n.text, "PLANE ALT ABOVE GROUND") == 0) {
    Variable* alt = FindVar('A', "PLANE ALTITUDE");
    Variable* ground = FindVar('A', "GROUND ALTITUDE");
    // Without an altitude there is no height to give and the variable counts as undefined. A
    // missing ground altitude is taken as 0 instead.
    if (!alt) return 0;
    double h = alt->value - (ground ? ground->value : 0.0);
    *dim = Dimension::Length;
    *value = h < 0 ? 0 : h;
    return 1;
  }
  return 0;
}

// Reads "2024-06-03 12:00:00" with an optional ",480" for the offset in minutes. Six numbers are
// enough, and the offset then stays 0. No ranges are checked here, and after a 0 some outputs may
// be unset.
int ParseClock(const char* text, int* y, int* mo, int* d, int* h, int* mi, int* s, int* off) {
  *off = 0;
  int n = std::sscanf(text, "%d-%d-%d %d:%d:%d,%d", y, mo, d, h, mi, s, off);
  return n >= 6;
}

}  // namespace

// Does the work of Normalise in place and without a length limit. The write position never passes
// the read position, so no character is overwritten before it is read. Null is left alone.
void NormaliseName(char* text) {
  if (!text) return;
  int w = 0;
  int blank = 0;
  for (int r = 0; text[r]; ++r) {
    unsigned char c = static_cast<unsigned char>(text[r]);
    if (c == ' ' || c == '\t') {
      blank = 1;
      continue;
    }
    if (blank && w > 0) text[w++] = ' ';
    blank = 0;
    text[w++] = static_cast<char>(std::toupper(c));
  }
  text[w] = 0;
}

// Unknown stands for a unit missing from the table; "string" is a known unit with a dimension of
// its own.
Dimension UnitDimension(const char* unit) {
  const UnitDef* d = FindUnit(unit);
  return d ? d->dimension : Dimension::Unknown;
}

// Goes through the canonical unit: 1 nautical mile is 6076.115 feet, and divided by 3280.84 that
// is 1.852 kilometers. Returns 0 with out untouched for an unknown unit, a string, or two
// different measured dimensions such as feet and knots.
int ConvertUnits(double value, const char* fromUnit, const char* toUnit, double* out) {
  const UnitDef* f = FindUnit(fromUnit);
  const UnitDef* t = FindUnit(toUnit);
  if (!f || !t || f->dimension == Dimension::String || t->dimension == Dimension::String) return 0;
  if (f->dimension != t->dimension && f->dimension != Dimension::Number && t->dimension != Dimension::Number)
    return 0;
  // One side is a plain number here, which has no scale to convert by, so the value passes
  // unchanged.
  if (f->dimension != t->dimension) {
    *out = value;
    return 1;
  }
  double canonical = value * f->factor + f->offset;
  *out = (canonical - t->offset) / t->factor;
  return 1;
}

// ResetWorld puts the later numbering back, so this has to be called after a reset.
void SetFs9DayNumbers(int fs9) { g_fs9DayNumbers = fs9 ? 1 : 0; }

// Brings the world back to a known start: the default aircraft at noon local time on 3 June 2024
// with offset 0, running at rate 1. The observer, the G series and any events defined since are
// dropped, so a caller must set them up again afterwards.
void ResetWorld() {
  g_varCount = 0;
  // Needed although no variables are left: the old slots would still lead FindNormal to the
  // dropped entries, and seeding would then reuse them without counting them.
  ReindexVars();
  g_eventCount = 0;
  g_eventNameCount = 0;
  // The name list was emptied just above; without that, each reset would append the same rows
  // again until the list was full.
  for (const KnownEvent& e : kKnownEvents) DefineEvent(e.id, e.name);
  g_observer = nullptr;
  g_observerContext = nullptr;
  g_rate = 1.0;
  g_paused = 0;
  g_updates = 0;
  g_fs9DayNumbers = 0;
  SetLocalClock(2024, 6, 3, 12, 0, 0, 0);
  g_gSeriesCount = 0;
  ResetMissionWorld();
  ResetAircraftSystems();
  ResetFlightScript();
  // Writes through SetVar and SetString, so it relies on the table and index emptied at the start.
  SeedDefaultAircraft();
}

// Adds to or overwrites what is in the world and does not clear it first. The fuel totals and the
// total weight are not seeded, because a stored variable takes precedence and would hide the value
// derived from the tanks.
void SeedDefaultAircraft() {
  struct Num {
    const char* name;
    const char* unit;
    double value;
  };
  // The figures agree with each other: altitude and ground altitude are both 433 feet, so the
  // height above ground is 0, and a true heading of 180 less 16 of variation is 164 magnetic. The
  // two main tanks hold 1791 gallons, at 6.7 pounds each 11999.7 pounds. Values are converted on
  // storing, so a gear position of 1 in "percent over 100" is kept as 100 percent.
  const Num nums[] = {
      {"PLANE LATITUDE", "degrees", 47.4490},
      {"PLANE LONGITUDE", "degrees", -122.3093},
      {"PLANE ALTITUDE", "feet", 433},
      {"GROUND ALTITUDE", "feet", 433},
      {"INDICATED ALTITUDE", "feet", 433},
      {"PLANE HEADING DEGREES TRUE", "degrees", 180},
      {"PLANE HEADING DEGREES MAGNETIC", "degrees", 164},
      {"MAGVAR", "degrees", 16},
      {"PLANE PITCH DEGREES", "degrees", 0},
      {"PLANE BANK DEGREES", "degrees", 0},
      {"AIRSPEED INDICATED", "knots", 0},
      {"AIRSPEED TRUE", "knots", 0},
      {"GROUND VELOCITY", "knots", 0},
      {"VERTICAL SPEED", "feet per minute", 0},
      {"SIM ON GROUND", "bool", 1},
      {"NUMBER OF ENGINES", "number", 2},
      {"ENGINE TYPE", "enum", 1},
      {"GENERAL ENG COMBUSTION:1", "bool", 0},
      {"GENERAL ENG COMBUSTION:2", "bool", 0},
      {"GENERAL ENG RPM:1", "rpm", 0},
      {"GENERAL ENG RPM:2", "rpm", 0},
      {"TURB ENG1 FUEL FLOW PPH", "pounds per hour", 0},
      {"TURB ENG2 FUEL FLOW PPH", "pounds per hour", 0},
      {"ENG1 N1 RPM", "percent", 0},
      {"ENG2 N1 RPM", "percent", 0},
      {"BRAKE PARKING POSITION", "bool", 1},
      {"ELECTRICAL MASTER BATTERY", "bool", 1},
      {"AVIONICS MASTER SWITCH", "bool", 0},
      {"LIGHT BEACON", "bool", 0},
      {"STRUCTURAL DEICE SWITCH", "bool", 0},
      {"PITOT HEAT", "bool", 0},
      {"ENG ANTI ICE:1", "bool", 0},
      {"GENERAL ENG ANTI ICE POSITION:1", "bool", 0},
      {"PROP DEICE SWITCH", "bool", 0},
      {"ENG ANTI ICE:2", "bool", 0},
      {"ENG ANTI ICE:3", "bool", 0},
      {"ENG ANTI ICE:4", "bool", 0},
      {"LIGHT NAV", "bool", 0},
      {"LIGHT LANDING", "bool", 0},
      {"LIGHT TAXI", "bool", 0},
      {"LIGHT STROBE", "bool", 0},
      {"CABIN SEATBELTS ALERT SWITCH", "bool", 0},
      {"CABIN NO SMOKING ALERT SWITCH", "bool", 1},
      {"GEAR HANDLE POSITION", "bool", 1},
      {"GEAR POSITION", "enum", 1},
      {"GEAR LEFT POSITION", "percent over 100", 1},
      {"GEAR RIGHT POSITION", "percent over 100", 1},
      {"GEAR CENTER POSITION", "percent over 100", 1},
      {"FLAPS HANDLE PERCENT", "percent", 0},
      {"KOHLSMAN SETTING HG", "inHg", 29.92},
      {"KOHLSMAN SETTING MB", "millibars", 1013.25},
      {"EMPTY WEIGHT", "pounds", 91300},
      {"FUEL WEIGHT PER GALLON", "pounds", 6.7},
      {"FUEL TANK CENTER QUANTITY", "gallons", 0},
      {"FUEL TANK LEFT MAIN QUANTITY", "gallons", 895.5},
      {"FUEL TANK RIGHT MAIN QUANTITY", "gallons", 895.5},
      {"FUEL TANK CENTER CAPACITY", "gallons", 4300},
      {"FUEL TANK LEFT MAIN CAPACITY", "gallons", 1300},
      {"FUEL TANK RIGHT MAIN CAPACITY", "gallons", 1300},
      {"PAYLOAD STATION COUNT", "number", 4},
      {"PAYLOAD STATION WEIGHT:1", "pounds", 340},
      {"PAYLOAD STATION WEIGHT:2", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:3", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:4", "pounds", 0},
      // Stations past the count read 0, as the simulator answers them (the in-flight fuel check
      // keeps ten).
      {"PAYLOAD STATION WEIGHT:5", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:6", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:7", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:8", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:9", "pounds", 0},
      {"PAYLOAD STATION WEIGHT:10", "pounds", 0},
      {"EXIT OPEN:0", "percent", 0},
      {"EXIT OPEN:1", "percent", 0},
      {"EXIT OPEN:2", "percent", 0},
      {"EXIT OPEN:3", "percent", 0},
      {"CANOPY OPEN", "percent", 0},
      {"FOLDING WING LEFT PERCENT", "percent", 0},
      {"TAILHOOK POSITION", "percent", 0},
      {"MAX GROSS WEIGHT", "pounds", 174200},
      {"CG PERCENT", "percent over 100", 0.28},
      {"CG FWD LIMIT", "percent over 100", 0.09},
      {"CG AFT LIMIT", "percent over 100", 0.37},
      {"SURFACE TYPE", "enum", 4},
      {"CRASH FLAG", "enum", 0},
      {"CRASH SEQUENCE", "enum", 0},
      {"IS SLEW ACTIVE", "bool", 0},
      {"AMBIENT TEMPERATURE", "celsius", 15},
      {"AMBIENT WIND VELOCITY", "knots", 0},
      {"AMBIENT WIND DIRECTION", "degrees", 0},
      {"AMBIENT VISIBILITY", "meters", 20000},
      {"AMBIENT PRECIP STATE", "enum", 2},
      {"SEA LEVEL PRESSURE", "millibars", 1013.25},
      // What the flight record reads: the event blocks, the limits and the reaction watch.
      {"TOTAL AIR TEMPERATURE", "celsius", 15},
      // What the cabin and brake models read: a cabin altitude of 0 makes the getters take the
      // indicated altitude and the vertical speed.
      {"PRESSURIZATION CABIN ALTITUDE", "feet", 0},
      {"PRESSURIZATION CABIN ALTITUDE RATE", "feet per second", 0},
      {"BRAKE LEFT POSITION", "position", 0},
      {"BRAKE RIGHT POSITION", "position", 0},
      {"G FORCE", "Gforce", 1.0},
      {"STALL WARNING", "bool", 0},
      {"AIRSPEED BARBER POLE", "knots", 340},
      {"GEAR DAMAGE BY SPEED", "bool", 0},
      {"GEAR SPEED EXCEEDED", "bool", 0},
      {"FLAP DAMAGE BY SPEED", "bool", 0},
      {"FLAP SPEED EXCEEDED", "bool", 0},
      {"FLAPS HANDLE INDEX", "number", 0},
      {"SPOILERS HANDLE POSITION", "position", 0},
      {"TURB ENG REVERSE NOZZLE PERCENT:1", "percent", 0},
      {"ENG FUEL FLOW PPH:1", "pounds per hour", 0},
      {"ENG FUEL FLOW PPH:2", "pounds per hour", 0},
      {"ENG FUEL FLOW PPH:3", "pounds per hour", 0},
      {"ENG FUEL FLOW PPH:4", "pounds per hour", 0},
      {"GENERAL ENG THROTTLE LEVER POSITION:1", "percent", 0},
      {"GENERAL ENG THROTTLE LEVER POSITION:2", "percent", 0},
      {"AUTOPILOT AIRSPEED HOLD", "bool", 0},
  };
  for (const Num& n : nums) SetVar('A', n.name, n.unit, n.value);
  // The tanks the airliner lacks read 0, as the simulator reports them.
  const char* const absent[] = {"CENTER2", "CENTER3", "LEFT AUX", "LEFT TIP", "RIGHT AUX", "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"};
  // Storing a 0 makes the variable defined. Without it GetVar would pass the name on to the
  // derived values instead of finding a plain 0.
  for (const char* tank : absent) {
    char name[64];
    std::snprintf(name, sizeof name, "FUEL TANK %s CAPACITY", tank);
    SetVar('A', name, "gallons", 0);
    std::snprintf(name, sizeof name, "FUEL TANK %s QUANTITY", tank);
    SetVar('A', name, "gallons", 0);
  }
  SetString('A', "ATC ID", "N172VT");
  SetString('A', "ATC MODEL", "B738");
  SetString('A', "ATC TYPE", "BOEING");
  SetString('A', "ATC AIRLINE", "");
  SetString('A', "ATC FLIGHT NUMBER", "");
  SetString('A', "TITLE", "Valtorine Demo 737-800");
  SetString('A', "PAYLOAD STATION NAME:1", "Pilot");
  SetString('A', "PAYLOAD STATION NAME:2", "Cabin");
  SetString('A', "PAYLOAD STATION NAME:3", "Forward Cargo");
  SetString('A', "PAYLOAD STATION NAME:4", "Aft Cargo");
}

// Takes one line "key=value". Returns 1 when it was taken, 0 when it was not understood or was
// refused, and -1 for an empty line or a comment beginning with ';' or '#', which is how
// LoadWorldFile tells the bad lines from those with nothing to do.
int ApplyWorldSetting(const char* text) {
  char line[1024];
  CopyText(line, sizeof line, text ? text : "");
  size_t n = std::strlen(line);
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
  char* p = line;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == 0 || *p == ';' || *p == '#') return -1;
  // Splits at the first '=', so the value may hold further ones; an AT line can therefore carry a
  // whole setting in its value. Blanks after the '=' stay part of the value.
  char* eq = std::strchr(p, '=');
  if (!eq) return 0;
  *eq = 0;
  const char* value = eq + 1;
  char key[kVarNameSize * 2];
  CopyText(key, sizeof key, p);
  // Only the key is folded to upper case. The value keeps its case, which matters for strings such
  // as a title.
  NormaliseName(key);
  if (std::strcmp(key, "CLOCK") == 0) {
    int y, mo, d, h, mi, s, off;
    if (!ParseClock(value, &y, &mo, &d, &h, &mi, &s, &off)) return 0;
    SetLocalClock(y, mo, d, h, mi, s, off);
    return 1;
  }
  if (std::strcmp(key, "RATE") == 0) {
    // Text that is no number reads as 0 and ends up as the lowest rate, 0.25, so this line is not
    // refused.
    SetSimulationRate(std::atof(value));
    return 1;
  }
  if (std::strcmp(key, "AT") == 0) return ScheduleSetting(value);
  if (std::strcmp(key, "METAR") == 0) {
    // "METAR=<lat>,<lon>,<plain METAR>": the station (the report's first group) at that place.
    double latitude = 0, longitude = 0;
    int used = 0;
    // sscanf returns 2 even when the second comma is missing, because %n is not counted. That used
    // has moved off 0 shows the comma was matched and tells where the report begins.
    if (std::sscanf(value, "%lf,%lf,%n", &latitude, &longitude, &used) != 2 || used <= 0) return 0;
    const char* metar = value + used;
    while (*metar == ' ') ++metar;
    char ident[8] = "";
    size_t n = 0;
    // Copies the first group, at most 7 characters. The report itself is passed on whole, with its
    // ident still in front.
    while (metar[n] != 0 && metar[n] != ' ' && n < sizeof ident - 1) {
      ident[n] = metar[n];
      ++n;
    }
    ident[n] = 0;
    // Refuses an ident shorter than 3 characters, one too long for the buffer (the next character
    // is then no blank), and a report with nothing after the ident.
    if (n < 3 || metar[n] != ' ') return 0;
    return ServeStationWeather(ident, latitude, longitude, metar) == 1;
  }
  if (std::strcmp(key, "COMPANION") == 0) return SetCompanionModeByName(value);
  if (std::strcmp(key, "OBJECTSURFACE") == 0) return SetObjectSurfaceByText(value);
  if (std::strcmp(key, "GROUNDSERVICE") == 0) {
    // Nothing but exactly "1" is taken; a "0" counts as a bad line and does not switch anything
    // off.
    if (std::strcmp(value, "1") != 0) return 0;
    InstallGroundServiceAddon();
    return 1;
  }
  if (std::strcmp(key, "DOORSECONDS") == 0) {
    int door = -1;
    double seconds = 0;
    // The door is checked before the call, so SetDoorSeconds gets an index from 0 to kDoorCount -
    // 1.
    if (std::sscanf(value, "%d,%lf", &door, &seconds) != 2 || door < 0 || door >= kDoorCount) return 0;
    SetDoorSeconds(door, seconds);
    return 1;
  }
  // A variable line, as in "A:PLANE ALTITUDE,feet=433": the kind, a colon, the name, a comma and
  // the unit.
  if (key[1] == ':' && std::strchr("AELP", key[0])) {
    // The last comma separates the unit, so a name may itself contain commas.
    char* comma = std::strrchr(key, ',');
    if (!comma) return 0;
    *comma = 0;
    const char* unit = comma + 1;
    // Strings must be told apart first, as SetVar refuses the string unit. key + 2 steps over the
    // kind and its colon.
    if (UnitDimension(unit) == Dimension::String) return SetString(key[0], key + 2, value) == 1;
    char* end = nullptr;
    double v = std::strtod(value, &end);
    // end equal to value means no number was found at the start. Text after a number is ignored,
    // so "433 ft" is taken as 433. An unknown unit makes SetVar return 0, and the line is refused.
    return end != value && SetVar(key[0], key + 2, unit, v) == 1;
  }
  return 0;
}

// Applies the settings in file order, so a later line overrides an earlier one. Returns the number
// taken, or -1 when the file cannot be opened. A bad line does not stop the load; it is counted in
// badLines, which may be null.
int LoadWorldFile(const char* hostPath, int* badLines) {
  if (badLines) *badLines = 0;
  // Binary mode leaves carriage returns in the text; ApplyWorldSetting strips them, so files with
  // either kind of line ending load alike.
  std::FILE* f = std::fopen(hostPath, "rb");
  if (!f) return -1;
  char line[1024];
  int taken = 0;
  while (std::fgets(line, sizeof line, f)) {
    const int r = ApplyWorldSetting(line);
    if (r == 1) {
      ++taken;
    } else if (r == 0 && badLines) {
      ++*badLines;
    }
  }
  std::fclose(f);
  return taken;
}

// Returns 1, 0 for an unknown or string unit, or -1 when the table is full. The unit is checked
// before the variable is made, so a refused write leaves no empty variable behind.
int SetVar(char kind, const char* name, const char* unit, double value) {
  const UnitDef* u = FindUnit(unit);
  if (!u || u->dimension == Dimension::String) return 0;
  Variable* v = MakeVar(kind, name);
  if (!v) return -1;
  // A write of a number turns a string variable into a numeric one and drops its text.
  v->isString = 0;
  v->text[0] = 0;
  // A number unit keeps the dimension already stored (a "number" write into a feet variable).
  if (u->dimension == Dimension::Number && v->dimension != Dimension::Number && v->dimension != Dimension::String) {
    // Stored without conversion, so the number is taken to be in the canonical unit: 500 written
    // as "number" to an altitude means 500 feet.
    v->value = value;
    return 1;
  }
  v->dimension = u->dimension;
  v->value = value * u->factor + u->offset;
  return 1;
}

// Returns 1, 0 when no such variable exists, -1 when it is a string, or -2 when the unit is
// unknown or of another dimension. Existence is settled before the unit, so a missing variable
// gives 0 even with a bad unit. out may be null and is written only on 1.
int GetVar(char kind, const char* name, const char* unit, double* out) {
  const UnitDef* u = FindUnit(unit);
  NormalName n;
  Normalise(name, &n);
  const char k = KindOf(kind);
  Dimension dim = Dimension::Number;
  double canonical = 0;
  Variable* v = FindNormal(k, n);
  if (v) {
    if (v->isString) return -1;
    dim = v->dimension;
    canonical = v->value;
  } else if (!DerivedValue(k, n, &dim, &canonical)) {
    return 0;
  }
  if (!u || u->dimension == Dimension::String) return -2;
  // With a plain number on either side no factor applies and the canonical value is returned: an
  // altitude set as 100 meters reads 328.08 as "number".
  if (u->dimension == Dimension::Number || dim == Dimension::Number) {
    // A "bool" read of a measured value (an exit open 40 %) is its truth value, as the simulator gives it.
    const bool truth = dim != Dimension::Number && (std::strcmp(u->name, "BOOL") == 0 || std::strcmp(u->name, "BOOLEAN") == 0);
    if (out) *out = truth ? (canonical != 0 ? 1.0 : 0.0) : canonical;
    return 1;
  }
  if (u->dimension != dim) return -2;
  // The inverse of the conversion in SetVar: 433 feet read in meters is 433 / 3.28084, about
  // 131.98.
  if (out) *out = (canonical - u->offset) / u->factor;
  return 1;
}

// For callers that need no reason for a failure: a missing variable, a string and an unsuitable
// unit all give the fallback.
double Var(char kind, const char* name, const char* unit, double fallback) {
  double v = fallback;
  if (GetVar(kind, name, unit, &v) != 1) return fallback;
  return v;
}

// Replaces a number of the same name as well. Text beyond kVarStringSize - 1 characters is cut.
// Returns -1 when the table is full.
int SetString(char kind, const char* name, const char* text) {
  Variable* v = MakeVar(kind, name);
  if (!v) return -1;
  v->isString = 1;
  v->dimension = Dimension::String;
  v->value = 0;
  CopyText(v->text, sizeof v->text, text);
  return 1;
}

// Returns 0 and leaves out untouched when the variable is missing or numeric; numbers are not
// turned into text.
int GetString(char kind, const char* name, char* out, int size) {
  Variable* v = FindVar(kind, name);
  if (!v || !v->isString) return 0;
  CopyText(out, size, v->text);
  return 1;
}

// 2 for a string, 1 for a stored or derived number, 0 for none. A derived value counts only if it
// can be computed now: the height above ground needs a stored PLANE ALTITUDE.
int VarDefined(char kind, const char* name) {
  NormalName n;
  Normalise(name, &n);
  Variable* v = FindNormal(KindOf(kind), n);
  if (v) return v->isString ? 2 : 1;
  Dimension d;
  double x;
  return DerivedValue(KindOf(kind), n, &d, &x) ? 1 : 0;
}

// Returns 1 when a variable was removed and 0 when there was none. A derived value hidden by the
// stored one shows again afterwards.
int ForgetVar(char kind, const char* name) {
  Variable* v = FindVar(kind, name);
  if (!v) return 0;
  int i = static_cast<int>(v - g_vars);
  // Moves the later entries down to keep the live ones contiguous. Their indices change with it,
  // which is why the whole index is rebuilt below.
  for (int j = i + 1; j < g_varCount; ++j) g_vars[j - 1] = g_vars[j];
  --g_varCount;
  ReindexVars();
  return 1;
}

// Counts the stored variables only; derived ones have no entry.
int VariableCount() { return g_varCount; }

// ---- key events ---------------------------------------------------------------------------------

uint32_t EventIdOf(const char* name) {
  if (!name) return 0;
  // Takes names with or without the "K:" prefix. The second character is looked at only when the
  // first is a K, so an empty name is not read past its end.
  if ((name[0] == 'K' || name[0] == 'k') && name[1] == ':') name += 2;
  char n[kEventNameSize];
  CopyText(n, sizeof n, name);
  NormaliseName(n);
  for (int i = 0; i < g_eventNameCount; ++i) {
    if (std::strcmp(g_eventNames[i].name, n) == 0) return g_eventNames[i].id;
  }
  return 0;
}

// Gives an empty string, not null, for an unknown number, so the result can be copied and compared
// directly. The pointer leads into the name list, which ResetWorld refills.
const char* EventNameOf(uint32_t id) {
  for (int i = 0; i < g_eventNameCount; ++i) {
    if (g_eventNames[i].id == id) return g_eventNames[i].name;
  }
  return "";
}

// Appends without looking for duplicates. As the lookups return the first match, defining a number
// again does not rename it. Returns 0 when the list is full.
int DefineEvent(uint32_t id, const char* name) {
  if (g_eventNameCount >= kMaxEventNames) return 0;
  EventName& e = g_eventNames[g_eventNameCount++];
  e.id = id;
  CopyText(e.name, sizeof e.name, name);
  NormaliseName(e.name);
  return 1;
}

namespace {

// A variable that does not exist yet reads as 0 and is therefore created as 1. The failure
// variables start this way, since the default aircraft does not seed them.
void Toggle(const char* name) {
  double v = Var('A', name, "bool", 0);
  SetVar('A', name, "bool", v != 0 ? 0 : 1);
}

// The failure events and the world variable each one fails (or frees again: they toggle).
struct FailureEvent {
  const char* event;
  const char* variable;
};
// The engine rows end in ":1" to ":4"; EngineFailureEffect takes the engine's number from there.
constexpr FailureEvent kFailureEvents[] = {
    {"TOGGLE_VACUUM_FAILURE", "PARTIAL PANEL VACUUM"},
    {"TOGGLE_ELECTRICAL_FAILURE", "PARTIAL PANEL ELECTRICAL"},
    {"TOGGLE_PITOT_BLOCKAGE", "PARTIAL PANEL PITOT"},
    {"TOGGLE_HYDRAULIC_FAILURE", "HYDRAULIC SYSTEM FAILED"},
    {"TOGGLE_TOTAL_BRAKE_FAILURE", "BRAKES FAILED"},
    {"TOGGLE_LEFT_BRAKE_FAILURE", "LEFT BRAKE FAILED"},
    {"TOGGLE_RIGHT_BRAKE_FAILURE", "RIGHT BRAKE FAILED"},
    {"TOGGLE_ENGINE1_FAILURE", "GENERAL ENG FAILED:1"},
    {"TOGGLE_ENGINE2_FAILURE", "GENERAL ENG FAILED:2"},
    {"TOGGLE_ENGINE3_FAILURE", "GENERAL ENG FAILED:3"},
    {"TOGGLE_ENGINE4_FAILURE", "GENERAL ENG FAILED:4"},
    {"PRESSURIZATION_PRESSURE_DUMP_SWITCH", "PRESSURIZATION DUMP SWITCH"},
};

// A failed engine stops burning (and its fuel flow stops); freed again, it burns as before.
void EngineFailureEffect(const char* variable) {
  // The name must contain a colon: strchr would otherwise return null. ApplyEvent sees to this by
  // calling only for the "GENERAL ENG FAILED:" variables.
  const int engine = std::atoi(std::strchr(variable, ':') + 1);
  char combustion[48], flow[48], kept[48], keptFlow[48];
  std::snprintf(combustion, sizeof combustion, "GENERAL ENG COMBUSTION:%d", engine);
  std::snprintf(flow, sizeof flow, "ENG FUEL FLOW PPH:%d", engine);
  std::snprintf(kept, sizeof kept, "STANDIN ENG BURNED BEFORE FAILURE:%d", engine);
  std::snprintf(keptFlow, sizeof keptFlow, "STANDIN ENG FLOW BEFORE FAILURE:%d", engine);
  // The event has already been toggled, so the variable shows the new state: nonzero means the
  // engine has just failed.
  if (Var('A', variable, "bool", 0) != 0) {
    // What the engine was doing has to be saved before it is cleared below. An engine that was not
    // burning saves 0, and so is not started when the failure is taken away.
    SetVar('A', kept, "bool", Var('A', combustion, "bool", 0));
    SetVar('A', keptFlow, "pounds per hour", Var('A', flow, "pounds per hour", 0));
    SetVar('A', combustion, "bool", 0);
    SetVar('A', flow, "pounds per hour", 0);
  } else if (Var('A', kept, "bool", 0) != 0) {
    SetVar('A', combustion, "bool", 1);
    SetVar('A', flow, "pounds per hour", Var('A', keptFlow, "pounds per hour", 0));
    // Uses up the saved state, so it cannot start the engine a second time.
    SetVar('A', kept, "bool", 0);
  }
}

// The control events: a position value of -16383 .. 16383 (a signed number in the event's value).
double ControlPosition(uint32_t value) {
  // The cast brings the sign back: 0xFFFFC001 is -16383 and gives -1. Anything outside the range
  // is held at -1 or 1, so 20000 gives 1.
  double p = static_cast<int32_t>(value) / 16383.0;
  return p < -1 ? -1 : p > 1 ? 1 : p;
}

// Gives an event its effect on the world, chosen by name alone in the comparisons below. An event
// sent by a number without a defined name has an empty name and matches none of them; it is still
// logged and shown to the observer.
void ApplyEvent(const KeyEventRecord& e) {
  const char* n = e.name;
  // The tug and then the doors get the event first; one that either of them takes goes no further.
  if (TugEvent(e)) return;
  if (DoorEvent(e)) return;
  for (const FailureEvent& f : kFailureEvents) {
    if (std::strcmp(n, f.event) == 0) {
      Toggle(f.variable);
      // Must follow the toggle, because it reads the new state of the failure. The 19 is the
      // length of the prefix, colon included.
      if (std::strncmp(f.variable, "GENERAL ENG FAILED:", 19) == 0) EngineFailureEffect(f.variable);
      return;
    }
  }
  if (std::strcmp(n, "CENTER_AILER_RUDDER") == 0) {
    SetVar('A', "AILERON POSITION", "position", 0);
    SetVar('A', "RUDDER POSITION", "position", 0);
    return;
  }
  if (std::strcmp(n, "ELEVATOR_SET") == 0) {
    SetVar('A', "ELEVATOR POSITION", "position", ControlPosition(e.value));
    return;
  }
  if (std::strcmp(n, "AILERON_SET") == 0) {
    SetVar('A', "AILERON POSITION", "position", ControlPosition(e.value));
    return;
  }
  if (std::strcmp(n, "PAUSE_TOGGLE") == 0) {
    SetPaused(!g_paused);
  } else if (std::strcmp(n, "PAUSE_ON") == 0) {
    SetPaused(1);
  } else if (std::strcmp(n, "PAUSE_OFF") == 0) {
    SetPaused(0);
  } else if (std::strcmp(n, "PAUSE_SET") == 0) {
    SetPaused(e.value != 0);
  } else if (std::strcmp(n, "PARKING_BRAKES") == 0) {
    Toggle("BRAKE PARKING POSITION");
  } else if (std::strcmp(n, "PARKING_BRAKE_SET") == 0) {
    SetVar('A', "BRAKE PARKING POSITION", "bool", e.value != 0);
  } else if (std::strcmp(n, "CABIN_SEATBELTS_ALERT_SWITCH_TOGGLE") == 0) {
    Toggle("CABIN SEATBELTS ALERT SWITCH");
  } else if (std::strcmp(n, "CABIN_NO_SMOKING_ALERT_SWITCH_TOGGLE") == 0) {
    Toggle("CABIN NO SMOKING ALERT SWITCH");
  } else if (std::strcmp(n, "KOHLSMAN_SET") == 0) {
    // The value is in sixteenths of a millibar: 16212 / 16 = 1013.25.
    double mb = e.value / 16.0;
    SetVar('A', "KOHLSMAN SETTING MB", "millibars", mb);
    // Written in millibars as well, since SetVar converts to the canonical inches of mercury:
    // 1013.25 is stored as about 29.92 in both variables.
    SetVar('A', "KOHLSMAN SETTING HG", "millibars", mb);
  } else if (std::strcmp(n, "SIM_RATE_INCR") == 0) {
    // SetSimulationRate holds the result in range, so doubling at 128 stays at 128 and halving at
    // 0.25 stays at 0.25.
    SetSimulationRate(g_rate * 2);
  } else if (std::strcmp(n, "SIM_RATE_DECR") == 0) {
    SetSimulationRate(g_rate / 2);
  } else if (std::strcmp(n, "BEACON_LIGHTS_TOGGLE") == 0 || std::strcmp(n, "TOGGLE_BEACON_LIGHTS") == 0) {
    Toggle("LIGHT BEACON");
  } else if (std::strcmp(n, "TOGGLE_NAV_LIGHTS") == 0) {
    Toggle("LIGHT NAV");
  } else if (std::strcmp(n, "LANDING_LIGHTS_TOGGLE") == 0) {
    Toggle("LIGHT LANDING");
  } else if (std::strcmp(n, "ANTI_ICE_TOGGLE_ENG1") == 0) {
    Toggle("GENERAL ENG ANTI ICE POSITION:1");
  } else if (std::strcmp(n, "TOGGLE_STRUCTURAL_DEICE") == 0) {
    Toggle("STRUCTURAL DEICE SWITCH");
  } else if (std::strcmp(n, "TOGGLE_PROPELLER_DEICE") == 0) {
    Toggle("PROP DEICE SWITCH");
  } else if (std::strcmp(n, "TOGGLE_MASTER_BATTERY") == 0) {
    Toggle("ELECTRICAL MASTER BATTERY");
  } else if (std::strcmp(n, "TOGGLE_AVIONICS_MASTER") == 0) {
    Toggle("AVIONICS MASTER SWITCH");
  }
}

// Both ways of sending an event end here, and the order is fixed: log, effect, observer. The
// observer therefore finds the event in the log and its effect in the world.
int Record(uint32_t id, const char* name, uint32_t value) {
  KeyEventRecord e{};
  e.id = id;
  CopyText(e.name, sizeof e.name, name);
  NormaliseName(e.name);
  // The value is kept as the raw 32 bits; an event with a signed value, such as ELEVATOR_SET, has
  // its sign read back in ControlPosition.
  e.value = value;
  e.update = g_updates;
  if (g_eventCount >= kMaxEventLog) {
    // Makes room by dropping the oldest event, so the count stays at kMaxEventLog from then on and
    // cannot show that more events came in.
    for (int i = 1; i < g_eventCount; ++i) g_events[i - 1] = g_events[i];
    --g_eventCount;
  }
  g_events[g_eventCount++] = e;
  ApplyEvent(e);
  if (g_observer) g_observer(e, g_observerContext);
  return 1;
}

}  // namespace

// An unknown number is still recorded, with an empty name.
int SendEvent(uint32_t id, uint32_t value) { return Record(id, EventNameOf(id), value); }

int SendEventByName(const char* name, uint32_t value) {
  if (!name) return 0;
  if ((name[0] == 'K' || name[0] == 'k') && name[1] == ':') name += 2;
  // A name without a definition is recorded with the number 0 and still takes effect if ApplyEvent
  // knows it. Returns 0 only for a null name.
  return Record(EventIdOf(name), name, value);
}

int EventCount() { return g_eventCount; }

// The pointer leads into the log itself. Once the log is full, the next event moves the entries
// and the pointer then shows a later one, so copy what has to last.
const KeyEventRecord* EventAt(int index) {
  if (index < 0 || index >= g_eventCount) return nullptr;
  return &g_events[index];
}

// Empties the log only; the event names and the effects of past events stay.
void ClearEvents() { g_eventCount = 0; }

// A nonzero id decides alone and the name is ignored; the name is compared only when id is 0.
// Counts what the log still holds, without events dropped from a full log.
int CountEvents(uint32_t id, const char* name) {
  char n[kEventNameSize];
  CopyText(n, sizeof n, name);
  NormaliseName(n);
  int count = 0;
  for (int i = 0; i < g_eventCount; ++i) {
    if (id != 0 ? g_events[i].id == id : std::strcmp(g_events[i].name, n) == 0) ++count;
  }
  return count;
}

void SetEventObserver(EventObserver observer, void* context) {
  g_observer = observer;
  g_observerContext = context;
}

// ---- the clock ------------------------------------------------------------------------------

void SetLocalClock(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes) {
  g_utcOffset = utcOffsetMinutes;
  // The civil time is first turned into seconds as though it were UTC, and the offset is then
  // added: 12:00 local with 480 minutes becomes 20:00 zulu.
  g_zulu = double(vplat::CivilToUnix(year, month, day, hour, minute, second)) + utcOffsetMinutes * 60.0;
}

// Limits the rate to 0.25 to 128, so it can be neither 0 nor negative; standing still is the job
// of the pause.
void SetSimulationRate(double rate) {
  if (rate < 0.25) rate = 0.25;
  if (rate > 128) rate = 128;
  g_rate = rate;
}

double SimulationRate() { return g_rate; }

void SetPaused(int paused) { g_paused = paused ? 1 : 0; }
int Paused() { return g_paused; }

// One step of the simulator. A pause holds the clock, the AI objects and the mission world, while
// the update count, the G series, the aircraft systems and the flight script go on.
void AdvanceUpdate() {
  ++g_updates;
  // The step is fixed by the update count and not by real time: at rate 2 each update adds 2 /
  // kUpdatesPerSecond seconds.
  if (!g_paused) g_zulu += g_rate / kUpdatesPerSecond;
  // The count has already gone up, so with 3 values update 7 plays index 1. The place in the
  // series follows the update count and not the moment the series was set.
  if (g_gSeriesCount > 0) SetVar('A', "G FORCE", "gforce", g_gSeries[g_updates % g_gSeriesCount]);
  if (!g_paused) StepAiObjects(g_rate / kUpdatesPerSecond);
  if (!g_paused) StepMissionWorld(g_rate / kUpdatesPerSecond);
  // Runs after the clock and the G force have been brought up to date, so it finds this update's
  // values in the world.
  StepAircraftSystems();
  StepFlightScript();
}

uint32_t UpdateCount() { return g_updates; }
double ZuluSeconds() { return g_zulu; }
int UtcOffsetMinutes() { return g_utcOffset; }

void ZuluCivil(vplat::CivilTime* out) {
  // floor rather than a cast, which rounds toward 0: for -0.5 it gives -1, and the rest is a
  // proper 500 milliseconds.
  double whole = std::floor(g_zulu);
  vplat::UnixToCivil(static_cast<int64_t>(whole), out);
  out->millisecond = static_cast<int>((g_zulu - whole) * 1000.0);
}

void LocalCivil(vplat::CivilTime* out) {
  // Shifts the clock to local time before splitting it, so the date changes at local midnight and
  // not at zulu midnight.
  double local = g_zulu - g_utcOffset * 60.0;
  double whole = std::floor(local);
  vplat::UnixToCivil(static_cast<int64_t>(whole), out);
  out->millisecond = static_cast<int>((local - whole) * 1000.0);
}

}  // namespace simhost

namespace simhost {

// Replaces the series with the first kMaxGSeries values at most. A null pointer or a count of 0 or
// less ends the playing, and G FORCE then keeps the value it had last.
void SetGSeries(const double* values, int count) {
  g_gSeriesCount = 0;
  for (int i = 0; i < count && i < kMaxGSeries && values; ++i) g_gSeries[g_gSeriesCount++] = values[i];
}

// Without a storm it writes the same precipitation state and pressure as the default aircraft,
// which undoes an earlier storm. The vertical wind is written either way, so pass 0 to calm it.
void SetStormAtAircraft(int storm, double verticalWindKnots) {
  SetVar('A', "AMBIENT PRECIP STATE", "enum", storm ? 4 : 2);
  SetVar('A', "AMBIENT IN CLOUD", "bool", storm ? 1 : 0);
  SetVar('A', "SEA LEVEL PRESSURE", "millibars", storm ? 985 : 1013.25);
  SetVar('A', "AIRCRAFT WIND Y", "knots", verticalWindKnots);
}

}  // namespace simhost
