// DefineSimData: every data definition and client-event mapping of the library, in its fixed order.
#include "SimLink/SimDefinitions.h"

#include <cstdio>

#include "Platform/Api/SimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"

namespace vt {
namespace {

// Registers with SimConnect the record layouts and event names that the rest of the library then
// refers to by number. Constant tables hold the lists, and DefineSimData walks them in sequence,
// sending data fields through AddField and events straight to the mapping call. The row order of a
// table is the byte order of the record, so the state and AI tables must agree with SimStateBlock
// and AiObjectRecord field for field. Everything goes through the global SimConnectHandle, which
// must already be open. Definitions 2 and 3 are not built here; their length follows the station
// count.
constexpr uint32_t kF64 = vplat::kScTypeFloat64;
// A string type reserves its full width in the record however short the text is. A flight number
// therefore takes 8 bytes, and the field after it starts 8 bytes later.
constexpr uint32_t kS8 = vplat::kScTypeString8;
constexpr uint32_t kS32 = vplat::kScTypeString32;
constexpr uint32_t kS64 = vplat::kScTypeString64;
constexpr uint32_t kS256 = vplat::kScTypeString256;

// One row of a definition table. It holds pointers and not text, so the strings must stay alive
// until AddField returns; the tables use literals, while DefineSimData also builds temporary rows
// around a local buffer.
struct FieldDef {
  const char* Name;
  const char* Unit;  // nullptr for strings
  // Decides how many bytes the field adds to the record. Even bool and enum variables are
  // requested as 8-byte floats, which is why the matching struct members are doubles.
  uint32_t Type;
};

// Definition 0: the state block, 197 fields, 2816 bytes (SimState.h gives the layout).
constexpr FieldDef kStateFields[] = {
    {"Sim On Ground", "bool", kF64},  // 0 0
    {"Plane Altitude", "feet", kF64},  // 1 8
    {"Plane Latitude", "degrees", kF64},  // 2 16
    {"Plane Longitude", "degrees", kF64},  // 3 24
    {"Is Slew Active", "bool", kF64},  // 4 32
    {"Local Time", "seconds", kF64},  // 5 40
    {"Absolute Time", "seconds", kF64},  // 6 48
    {"Time Of Day", "enum", kF64},  // 7 56
    {"Local Day Of Week", "enum", kF64},  // 8 64
    {"Zulu Year", "number", kF64},  // 9 72
    {"Zulu Day Of Year", "number", kF64},  // 10 80
    {"Zulu Time", "number", kF64},  // 11 88
    {"Zulu Day Of Month", "number", kF64},  // 12 96
    {"Zulu Month Of Year", "number", kF64},  // 13 104
    {"Simulation Rate", "number", kF64},  // 14 112
    {"Crash Sequence", "enum", kF64},  // 15 120
    {"Crash Flag", "enum", kF64},  // 16 128
    {"ATC Model", nullptr, kS256},  // 17 136
    {"ATC ID", nullptr, kS256},  // 18 392
    {"ATC Type", nullptr, kS256},  // 19 648
    {"ATC Airline", nullptr, kS256},  // 20 904
    {"ATC FLIGHT NUMBER", nullptr, kS8},  // 21 1160
    {"Title", nullptr, kS256},  // 22 1168
    {"Max Gross Weight", "pounds", kF64},  // 23 1424
    {"Empty Weight", "pounds", kF64},  // 24 1432
    {"Total Weight", "pounds", kF64},  // 25 1440
    {"Engine Type", "enum", kF64},  // 26 1448
    {"Number of Engines", "number", kF64},  // 27 1456
    {"GENERAL ENG RPM:1", "Rpm", kF64},  // 28 1464
    {"GENERAL ENG RPM:2", "Rpm", kF64},  // 29 1472
    {"GENERAL ENG RPM:3", "Rpm", kF64},  // 30 1480
    {"GENERAL ENG RPM:4", "Rpm", kF64},  // 31 1488
    {"Eng1 N1 RPM", "percent", kF64},  // 32 1496
    {"Eng2 N1 RPM", "percent", kF64},  // 33 1504
    {"Eng3 N1 RPM", "percent", kF64},  // 34 1512
    {"Eng4 N1 RPM", "percent", kF64},  // 35 1520
    {"General Eng Combustion:1", "bool", kF64},  // 36 1528
    {"General Eng Combustion:2", "bool", kF64},  // 37 1536
    {"General Eng Combustion:3", "bool", kF64},  // 38 1544
    {"General Eng Combustion:4", "bool", kF64},  // 39 1552
    {"GENERAL ENG THROTTLE LEVER POSITION:1", "percent", kF64},  // 40 1560
    {"GENERAL ENG FAILED:1", "bool", kF64},  // 41 1568
    {"GENERAL ENG FAILED:2", "bool", kF64},  // 42 1576
    {"GENERAL ENG FAILED:3", "bool", kF64},  // 43 1584
    {"GENERAL ENG FAILED:4", "bool", kF64},  // 44 1592
    {"ESTIMATED FUEL FLOW", "pounds per hour", kF64},  // 45 1600
    {"TURB ENG1 FUEL FLOW PPH", "pounds per hour", kF64},  // 46 1608
    {"TURB ENG2 FUEL FLOW PPH", "pounds per hour", kF64},  // 47 1616
    {"TURB ENG3 FUEL FLOW PPH", "pounds per hour", kF64},  // 48 1624
    {"TURB ENG4 FUEL FLOW PPH", "pounds per hour", kF64},  // 49 1632
    {"ENG FUEL FLOW PPH:1", "pounds per hour", kF64},  // 50 1640
    {"ENG FUEL FLOW PPH:2", "pounds per hour", kF64},  // 51 1648
    {"ENG FUEL FLOW PPH:3", "pounds per hour", kF64},  // 52 1656
    {"ENG FUEL FLOW PPH:4", "pounds per hour", kF64},  // 53 1664
    {"FUEL TOTAL QUANTITY", "gallons", kF64},  // 54 1672
    {"FUEL TOTAL CAPACITY", "gallons", kF64},  // 55 1680
    {"FUEL WEIGHT PER GALLON", "pounds", kF64},  // 56 1688
    {"IS GEAR RETRACTABLE", "bool", kF64},  // 57 1696
    {"IS GEAR FLOATS", "bool", kF64},  // 58 1704
    {"IS GEAR WHEELS", "bool", kF64},  // 59 1712
    {"DESIGN SPEED VC", "feet per second", kF64},  // 60 1720
    {"ATC SUGGESTED MIN RWY TAKEOFF", "feet", kF64},  // 61 1728
    {"ATC SUGGESTED MIN RWY LANDING", "feet", kF64},  // 62 1736
    {"GPS ETE", "bool", kF64},  // 63 1744
    {"WING SPAN", "feet", kF64},  // 64 1752
    {"PLANE ALT ABOVE GROUND", "feet", kF64},  // 65 1760
    {"INDICATED ALTITUDE", "feet", kF64},  // 66 1768
    {"RADIO HEIGHT", "feet", kF64},  // 67 1776
    {"PLANE HEADING DEGREES TRUE", "degrees", kF64},  // 68 1784
    {"PLANE HEADING DEGREES MAGNETIC", "degrees", kF64},  // 69 1792
    {"PLANE HEADING DEGREES GYRO", "degrees", kF64},  // 70 1800
    {"GROUND VELOCITY", "knots", kF64},  // 71 1808
    {"AIRSPEED BARBER POLE", "knots", kF64},  // 72 1816
    {"AIRSPEED INDICATED", "knots", kF64},  // 73 1824
    {"AIRSPEED TRUE", "knots", kF64},  // 74 1832
    {"VERTICAL SPEED", "feet per minute", kF64},  // 75 1840
    {"PLANE PITCH DEGREES", "degrees", kF64},  // 76 1848
    {"PLANE BANK DEGREES", "degrees", kF64},  // 77 1856
    {"STALL WARNING", "bool", kF64},  // 78 1864
    {"MAGVAR", "degrees", kF64},  // 79 1872
    {"G FORCE", "Gforce", kF64},  // 80 1880
    {"SURFACE TYPE", "enum", kF64},  // 81 1888
    {"TOTAL AIR TEMPERATURE", "celsius", kF64},  // 82 1896
    {"AMBIENT TEMPERATURE", "celsius", kF64},  // 83 1904
    {"AMBIENT PRECIP STATE", "enum", kF64},  // 84 1912
    {"AMBIENT IN CLOUD", "bool", kF64},  // 85 1920
    {"AMBIENT WIND DIRECTION", "degrees", kF64},  // 86 1928
    {"AMBIENT WIND VELOCITY", "knots", kF64},  // 87 1936
    {"AMBIENT VISIBILITY", "meters", kF64},  // 88 1944
    {"SEA LEVEL PRESSURE", "millibars", kF64},  // 89 1952
    {"AIRCRAFT WIND Y", "knots", kF64},  // 90 1960
    {"CG PERCENT", "percent over 100", kF64},  // 91 1968
    {"CG AFT LIMIT", "percent over 100", kF64},  // 92 1976
    {"CG FWD LIMIT", "percent over 100", kF64},  // 93 1984
    {"KOHLSMAN SETTING HG", "inHG", kF64},  // 94 1992
    {"CABIN SEATBELTS ALERT SWITCH", "bool", kF64},  // 95 2000
    {"CABIN NO SMOKING ALERT SWITCH", "bool", kF64},  // 96 2008
    {"PROP DEICE SWITCH", "bool", kF64},  // 97 2016
    {"ENG ANTI ICE:1", "bool", kF64},  // 98 2024
    {"ENG ANTI ICE:2", "bool", kF64},  // 99 2032
    {"ENG ANTI ICE:3", "bool", kF64},  // 100 2040
    {"ENG ANTI ICE:4", "bool", kF64},  // 101 2048
    {"TURB ENG IGNITION SWITCH:1", "bool", kF64},  // 102 2056
    {"STRUCTURAL DEICE SWITCH", "bool", kF64},  // 103 2064
    {"PITOT HEAT", "bool", kF64},  // 104 2072
    {"CANOPY OPEN", "bool", kF64},  // 105 2080
    {"EXIT OPEN:0", "bool", kF64},  // 106 2088
    {"EXIT OPEN:1", "bool", kF64},  // 107 2096
    {"EXIT OPEN:2", "bool", kF64},  // 108 2104
    {"EXIT OPEN:3", "bool", kF64},  // 109 2112
    {"BRAKE PARKING POSITION", "bool", kF64},  // 110 2120
    {"ELECTRICAL MASTER BATTERY", "bool", kF64},  // 111 2128
    {"AVIONICS MASTER SWITCH", "bool", kF64},  // 112 2136
    {"PRESSURIZATION CABIN ALTITUDE", "feet", kF64},  // 113 2144
    {"PRESSURIZATION CABIN ALTITUDE RATE", "feet per second", kF64},  // 114 2152
    {"LIGHT LANDING", "bool", kF64},  // 115 2160
    {"LIGHT TAXI", "bool", kF64},  // 116 2168
    {"LIGHT NAV", "bool", kF64},  // 117 2176
    {"LIGHT BEACON", "bool", kF64},  // 118 2184
    {"GEAR RIGHT POSITION", "percent over 100", kF64},  // 119 2192
    {"GEAR CENTER POSITION", "percent over 100", kF64},  // 120 2200
    {"GEAR LEFT POSITION", "percent over 100", kF64},  // 121 2208
    {"BRAKE RIGHT POSITION", "position", kF64},  // 122 2216
    {"BRAKE LEFT POSITION", "position", kF64},  // 123 2224
    {"AILERON POSITION", "percent", kF64},  // 124 2232
    {"ELEVATOR POSITION", "percent", kF64},  // 125 2240
    {"LEADING EDGE FLAPS LEFT ANGLE", "percent", kF64},  // 126 2248
    {"LEADING EDGE FLAPS RIGHT ANGLE", "percent", kF64},  // 127 2256
    {"TRAILING EDGE FLAPS LEFT ANGLE", "percent", kF64},  // 128 2264
    {"TRAILING EDGE FLAPS RIGHT ANGLE", "percent", kF64},  // 129 2272
    {"TURB ENG REVERSE NOZZLE PERCENT:1", "percent", kF64},  // 130 2280
    {"FLAPS HANDLE PERCENT", "percent", kF64},  // 131 2288
    {"FOLDING WING LEFT PERCENT", "percent", kF64},  // 132 2296
    {"TAILHOOK POSITION", "percent", kF64},  // 133 2304
    {"AUTOPILOT MASTER", "bool", kF64},  // 134 2312
    {"AUTOPILOT AIRSPEED HOLD", "bool", kF64},  // 135 2320
    {"PARTIAL PANEL COMPASS", "bool", kF64},  // 136 2328
    {"PARTIAL PANEL NAV", "bool", kF64},  // 137 2336
    {"PARTIAL PANEL COMM", "bool", kF64},  // 138 2344
    {"PARTIAL PANEL ADF", "bool", kF64},  // 139 2352
    {"PARTIAL PANEL HEADING", "bool", kF64},  // 140 2360
    {"PARTIAL PANEL TRANSPONDER", "bool", kF64},  // 141 2368
    {"PARTIAL PANEL VERTICAL VELOCITY", "bool", kF64},  // 142 2376
    {"PARTIAL PANEL TURN COORDINATOR", "bool", kF64},  // 143 2384
    {"PARTIAL PANEL FUEL INDICATOR", "bool", kF64},  // 144 2392
    {"PARTIAL PANEL PITOT", "bool", kF64},  // 145 2400
    {"PARTIAL PANEL ALTIMETER", "bool", kF64},  // 146 2408
    {"PARTIAL PANEL ATTITUDE", "bool", kF64},  // 147 2416
    {"PARTIAL PANEL AIRSPEED", "bool", kF64},  // 148 2424
    {"PARTIAL PANEL ELECTRICAL", "bool", kF64},  // 149 2432
    {"PARTIAL PANEL ENGINE", "bool", kF64},  // 150 2440
    {"PARTIAL PANEL VACUUM", "bool", kF64},  // 151 2448
    {"APU ON FIRE DETECTED", "bool", kF64},  // 152 2456
    {"ENG ON FIRE:1", "bool", kF64},  // 153 2464
    {"ENG ON FIRE:2", "bool", kF64},  // 154 2472
    {"ENG ON FIRE:3", "bool", kF64},  // 155 2480
    {"ENG ON FIRE:4", "bool", kF64},  // 156 2488
    {"GEAR SPEED EXCEEDED", "bool", kF64},  // 157 2496
    {"GEAR DAMAGE BY SPEED", "bool", kF64},  // 158 2504
    {"FLAP SPEED EXCEEDED", "bool", kF64},  // 159 2512
    {"FLAP DAMAGE BY SPEED", "bool", kF64},  // 160 2520
    {"FUEL TANK CENTER CAPACITY", "gallons", kF64},  // 161 2528
    {"FUEL TANK CENTER2 CAPACITY", "gallons", kF64},  // 162 2536
    {"FUEL TANK CENTER3 CAPACITY", "gallons", kF64},  // 163 2544
    {"FUEL TANK LEFT MAIN CAPACITY", "gallons", kF64},  // 164 2552
    {"FUEL TANK LEFT AUX CAPACITY", "gallons", kF64},  // 165 2560
    {"FUEL TANK LEFT TIP CAPACITY", "gallons", kF64},  // 166 2568
    {"FUEL TANK RIGHT MAIN CAPACITY", "gallons", kF64},  // 167 2576
    {"FUEL TANK RIGHT AUX CAPACITY", "gallons", kF64},  // 168 2584
    {"FUEL TANK RIGHT TIP CAPACITY", "gallons", kF64},  // 169 2592
    {"FUEL TANK EXTERNAL1 CAPACITY", "gallons", kF64},  // 170 2600
    {"FUEL TANK EXTERNAL2 CAPACITY", "gallons", kF64},  // 171 2608
    {"FUEL TANK CENTER QUANTITY", "gallons", kF64},  // 172 2616
    {"FUEL TANK CENTER2 QUANTITY", "gallons", kF64},  // 173 2624
    {"FUEL TANK CENTER3 QUANTITY", "gallons", kF64},  // 174 2632
    {"FUEL TANK LEFT MAIN QUANTITY", "gallons", kF64},  // 175 2640
    {"FUEL TANK LEFT AUX QUANTITY", "gallons", kF64},  // 176 2648
    {"FUEL TANK LEFT TIP QUANTITY", "gallons", kF64},  // 177 2656
    {"FUEL TANK RIGHT MAIN QUANTITY", "gallons", kF64},  // 178 2664
    {"FUEL TANK RIGHT AUX QUANTITY", "gallons", kF64},  // 179 2672
    {"FUEL TANK RIGHT TIP QUANTITY", "gallons", kF64},  // 180 2680
    {"FUEL TANK EXTERNAL1 QUANTITY", "gallons", kF64},  // 181 2688
    {"FUEL TANK EXTERNAL2 QUANTITY", "gallons", kF64},  // 182 2696
    {"FUEL TANK CENTER LEVEL", "Percent over 100", kF64},  // 183 2704
    {"FUEL TANK CENTER2 LEVEL", "Percent over 100", kF64},  // 184 2712
    {"FUEL TANK CENTER3 LEVEL", "Percent over 100", kF64},  // 185 2720
    {"FUEL TANK LEFT MAIN LEVEL", "Percent over 100", kF64},  // 186 2728
    {"FUEL TANK LEFT AUX LEVEL", "Percent over 100", kF64},  // 187 2736
    {"FUEL TANK LEFT TIP LEVEL", "Percent over 100", kF64},  // 188 2744
    {"FUEL TANK RIGHT MAIN LEVEL", "Percent over 100", kF64},  // 189 2752
    {"FUEL TANK RIGHT AUX LEVEL", "Percent over 100", kF64},  // 190 2760
    {"FUEL TANK RIGHT TIP LEVEL", "Percent over 100", kF64},  // 191 2768
    {"FUEL TANK EXTERNAL1 LEVEL", "Percent over 100", kF64},  // 192 2776
    {"FUEL TANK EXTERNAL2 LEVEL", "Percent over 100", kF64},  // 193 2784
    {"PAYLOAD STATION COUNT", "number", kF64},  // 194 2792
    {"GPS IS ACTIVE FLIGHT PLAN", "bool", kF64},  // 195 2800
    {"GPS IS ARRIVED", "bool", kF64},  // 196 2808
};
// Checks the number of rows only, not their order or width. 191 floats of 8 bytes, five strings of
// 256 and one of 8 give 1528 + 1280 + 8 = 2816 bytes, the size of SimStateBlock. Swapping the
// latitude and longitude rows would still build, yet longitude would then arrive at offset 16 and
// be read as PlaneLatitude. A new row needs a struct member at the same place, and the offsets of
// all later fields move.
static_assert(sizeof(kStateFields) / sizeof(kStateFields[0]) == 197);

// Definition 4: the AI object record, 26 fields, 632 bytes.
constexpr FieldDef kAiFields[] = {
    {"TITLE", nullptr, kS256},  // 0 0
    {"CATEGORY", nullptr, kS32},  // 1 256
    {"ATC ID", nullptr, kS32},  // 2 288
    {"ATC TYPE", nullptr, kS32},  // 3 320
    {"ATC MODEL", nullptr, kS32},  // 4 352
    {"ATC AIRLINE", nullptr, kS64},  // 5 384
    {"ATC FLIGHT NUMBER", nullptr, kS8},  // 6 448
    {"AI TRAFFIC STATE", nullptr, kS32},  // 7 456
    {"AI TRAFFIC FROMAIRPORT", nullptr, kS8},  // 8 488
    {"AI TRAFFIC TOAIRPORT", nullptr, kS8},  // 9 496
    {"AI TRAFFIC ASSIGNED RUNWAY", nullptr, kS8},  // 10 504
    {"PLANE ALTITUDE", "feet", kF64},  // 11 512
    {"PLANE LATITUDE", "degrees", kF64},  // 12 520
    {"PLANE LONGITUDE", "degrees", kF64},  // 13 528
    {"PLANE HEADING DEGREES TRUE", "degrees", kF64},  // 14 536
    {"GROUND VELOCITY", "knots", kF64},  // 15 544
    {"SIM ON GROUND", "bool", kF64},  // 16 552
    {"SURFACE TYPE", "enum", kF64},  // 17 560
    {"PLANE ALT ABOVE GROUND", "feet", kF64},  // 18 568
    {"ELECTRICAL MASTER BATTERY", "bool", kF64},  // 19 576
    {"LIGHT NAV ON", "bool", kF64},  // 20 584
    {"LIGHT BEACON ON", "bool", kF64},  // 21 592
    {"ENGINE TYPE", "enum", kF64},  // 22 600
    {"GENERAL ENG COMBUSTION:1", "bool", kF64},  // 23 608
    {"DESIGN SPEED VC", "knots", kF64},  // 24 616
    {"VISUAL MODEL RADIUS", "meters", kF64},  // 25 624
};
// The strings fill bytes 0 to 511 and the 15 floats the remaining 120, so 512 + 120 = 632, the
// size of AiObjectRecord. Units are chosen per definition: DESIGN SPEED VC is in knots here but in
// feet per second in the state block, where the same cruise speed of 237 knots reads as about 400.
// Values from the two records must not be compared without converting.
static_assert(sizeof(kAiFields) / sizeof(kAiFields[0]) == 26);

// Pairs a client event number, chosen by this library, with the simulator's own event name. Once
// mapped, the event is transmitted by its number, so an Id must stay the same as the constant that
// the transmitting code uses.
struct EventMap {
  uint32_t Id;
  const char* Event;
};
// The first block of client events (370 is mapped before 363).
constexpr EventMap kFirstEvents[] = {
    {336, "TOGGLE_AIRCRAFT_EXIT"},
    {337, "TOGGLE_PUSHBACK"},
    {359, "TOGGLE_ENGINE1_FAILURE"},
    {360, "TOGGLE_ENGINE2_FAILURE"},
    {361, "TOGGLE_ENGINE3_FAILURE"},
    {362, "TOGGLE_ENGINE4_FAILURE"},
    {370, "CABIN_NO_SMOKING_ALERT_SWITCH_TOGGLE"},
    {363, "CABIN_SEATBELTS_ALERT_SWITCH_TOGGLE"},
    {364, "NAV_LIGHTS_TOGGLE"},
    {365, "LANDING_LIGHTS_TOGGLE"},
    {366, "ANTI_ICE_TOGGLE_ENG1"},
    {367, "ANTI_ICE_TOGGLE_ENG2"},
    {368, "PITOT_HEAT_TOGGLE"},
    {369, "TOGGLE_STRUCTURAL_DEICE"},
    {371, "PARKING_BRAKES"},
    {372, "SELECT_1"},
    {373, "SELECT_2"},
    {374, "TOGGLE_HYDRAULIC_FAILURE"},
    {375, "TOGGLE_VACUUM_FAILURE"},
    {376, "TOGGLE_ELECTRICAL_FAILURE"},
    {377, "TOGGLE_PITOT_BLOCKAGE"},
    {378, "TOGGLE_TOTAL_BRAKE_FAILURE"},
    {379, "TOGGLE_LEFT_BRAKE_FAILURE"},
    {380, "TOGGLE_RIGHT_BRAKE_FAILURE"},
    {381, "PRESSURIZATION_PRESSURE_DUMP_SWITCH"},
    {382, "AILERON_SET"},
    {383, "ELEVATOR_SET"},
    {384, "AUTOPILOT_OFF"},
    {385, "AP_PANEL_SPEED_HOLD"},
    {386, "PANEL_ID_TOGGLE"},
    {406, "TOGGLE_WING_FOLD"},
    {407, "TOGGLE_TAIL_HOOK_HANDLE"},
};
// Guards against a lost or doubled row, but not against a wrong Id. The numbers run from 336 to
// 407 with gaps, and some of the gaps are taken in SimDefinitions.h by definitions and requests,
// such as 338 and 387.
static_assert(sizeof(kFirstEvents) / sizeof(kFirstEvents[0]) == 32);
// The second block, each followed by its request-log entry.
constexpr EventMap kSecondEvents[] = {
    {389, "FREEZE_LATITUDE_LONGITUDE_SET"},
    {390, "FREEZE_ALTITUDE_SET"},
    {391, "FREEZE_ATTITUDE_SET"},
    {392, "TOGGLE_BEACON_LIGHTS"},
    {393, "STROBES_OFF"},
    {394, "TOGGLE_NAV_LIGHTS"},
    {395, "PANEL_LIGHTS_TOGGLE"},
    {396, "LANDING_LIGHTS_TOGGLE"},
    {397, "TOGGLE_TAXI_LIGHTS"},
    {398, "TOGGLE_RECOGNITION_LIGHTS"},
    {399, "TOGGLE_WING_LIGHTS"},
    {400, "TOGGLE_LOGO_LIGHTS"},
    {401, "TOGGLE_CABIN_LIGHTS"},
    {402, "TOGGLE_MASTER_BATTERY"},
};
// These rows cover 389 to 402 without a gap, and the first six have named constants in
// SimDefinitions.h that must keep matching. LANDING_LIGHTS_TOGGLE appears here as 396 and in the
// first block as 365; two client events may map to one simulator event.
static_assert(sizeof(kSecondEvents) / sizeof(kSecondEvents[0]) == 14);

// The fuel tanks of definitions 5 .. 15, in their order.
constexpr const char* kTankQuantities[] = {
    "FUEL TANK CENTER QUANTITY",    "FUEL TANK CENTER2 QUANTITY",   "FUEL TANK CENTER3 QUANTITY",
    "FUEL TANK LEFT MAIN QUANTITY", "FUEL TANK LEFT AUX QUANTITY",  "FUEL TANK LEFT TIP QUANTITY",
    "FUEL TANK RIGHT MAIN QUANTITY", "FUEL TANK RIGHT AUX QUANTITY", "FUEL TANK RIGHT TIP QUANTITY",
    "FUEL TANK EXTERNAL1 QUANTITY", "FUEL TANK EXTERNAL2 QUANTITY",
};
// The array takes its size from its rows, so a missing name stops the build here instead of
// letting the tank loop read past the end. The order is also that of TankCapacity, TankQuantity
// and TankLevel, so index 3 is the left main tank in each of them and in definition 5 + 3 = 8.
static_assert(sizeof(kTankQuantities) / sizeof(kTankQuantities[0]) == kFuelTankCount);

// Appends one field to the end of a definition. SimConnect builds a definition up call by call, so
// the sequence of calls sets the layout of the record, and adding the same field twice makes the
// record longer instead of replacing anything.
void AddField(uint32_t definition, const FieldDef& field) {
  // The 0.0f is the change threshold: with it, any difference counts as a change when a request
  // asks for changed data only. The field gets no datum id of its own, since the records are read
  // by position and not by tag.
  vplat::SimConnect_AddToDataDefinition(SimConnectHandle, definition, field.Name, field.Unit, field.Type,
                                        0.0f, vplat::kScUnused);
}

}  // namespace

// Must run once for each connection, after it opens and before anything requests or writes data by
// these numbers. A second run on the same connection would append the 197 state fields again, and
// the block would no longer fit SimStateBlock.
void DefineSimData() {
  // Used for the event mappings, while AddField reads the global on each call. Both have to be the
  // same connection, so SimConnectHandle must not change while this function runs.
  vplat::ScHandle h = SimConnectHandle;

  // 1. The state block.
  for (const FieldDef& f : kStateFields) AddField(kDefState, f);
  // One entry closes the whole block of 197 calls, so it marks a position in the sequence and does
  // not name a single field.
  LogSimConnectCall(0, "End Of State Definition");

  // 2. The first block of client events.
  for (const EventMap& e : kFirstEvents) vplat::SimConnect_MapClientEventToSimEvent(h, e.Id, e.Event);
  // Mapping an event only ties the number to the name; nothing is triggered in the simulator until
  // the event is transmitted.
  LogSimConnectCall(0, "End Of Client Event Mapping");

  // 3. The AI object record.
  for (const FieldDef& f : kAiFields) AddField(kDefAiObject, f);
  // Placed after the last of the 26 fields, so entries that follow belong to the second event
  // block.
  LogSimConnectCall(0, "End Of AIG_DEFINITION");

  // 4. The events the AI object routines transmit, and the other light toggles.
  for (const EventMap& e : kSecondEvents) {
    // The mapping comes before its log entry on each pass, which keeps the two in step: call for
    // 392, entry for 392, then call for 393.
    vplat::SimConnect_MapClientEventToSimEvent(h, e.Id, e.Event);
    // The three freeze events are logged under KEY_ names and the rest under the event name
    // itself. For example, 390 maps FREEZE_ALTITUDE_SET but is logged as KEY_FREEZE_ALT_SET, so a
    // search of the log has to use the second spelling.
    if (e.Id == kEvFreezeLatLon)
      LogSimConnectCall(0, "KEY_FREEZE_LATITUDE_LONGITUDE_SET");
    else if (e.Id == kEvFreezeAltitude)
      LogSimConnectCall(0, "KEY_FREEZE_ALT_SET");
    else if (e.Id == kEvFreezeAttitude)
      LogSimConnectCall(0, "KEY_FREEZE_ATTITUDE_SET");
    else
      LogSimConnectCall(0, e.Event);
  }

  // 5. Battery and combustion writes.
  AddField(kDefBattery, {"ELECTRICAL MASTER BATTERY", "bool", kF64});
  // Definition 403 holds this one field although the state block and the AI record also carry the
  // battery switch. A SimConnect write sets every field of its definition, so a single-field
  // definition lets the switch be written without touching other values.
  LogSimConnectCall(0, "AddToDataDefinition(BATTERY_SET)");
  // The index :1 limits the write to the first engine. As with the battery, the data to send is a
  // single 8-byte float, not an integer or a bool.
  AddField(kDefCombustion, {"GENERAL ENG COMBUSTION:1", "bool", kF64});
  LogSimConnectCall(0, "AddToDataDefinition(ENGINE_SET)");

  // 6. One write definition per payload station. No state block has arrived yet, so the count is
  // the table size; stations above 300 get no definition and cannot be written.
  char name[64];
  // Definition ids follow the station number: i = 0 gives definition 16 for station 1, and i = 299
  // gives definition 315 for station 300.
  for (int i = 0; i < kMaxPayloadStations; i++) {
    // The table holds 320 stations, but only 300 write definitions are reserved, so the loop ends
    // at i = 300. Code that writes a weight needs the same limit, because 316 and above are not
    // defined here.
    if (i >= kStationWriteDefinitions) break;
    // Station indexes in SimConnect names start at 1 while i starts at 0. The longest text, with a
    // three-digit station, is 26 characters, well within the 64-byte buffer.
    std::snprintf(name, sizeof name, "PAYLOAD STATION WEIGHT:%d", i + 1);
    // The temporary row points into name, which the next pass overwrites. It must not be kept
    // beyond this call.
    AddField(kDefFirstStation + static_cast<uint32_t>(i), {name, "pounds", kF64});
  }

  // 7. One write definition per fuel tank.
  for (int t = 0; t < kFuelTankCount; t++) {
    // The ids run from 5 to 15 and end just below the first station definition, 16. Another tank
    // would therefore collide with station 1 unless the station range moves too.
    AddField(kDefFirstTank + static_cast<uint32_t>(t), {kTankQuantities[t], "gallons", kF64});
    // The buffer from the station loop is reused, this time for log text only; the field name
    // above comes from the constant table. The longest result, for the right main tank, has 50
    // characters and fits.
    std::snprintf(name, sizeof name, "AddToDataDefinition[%s]", kTankQuantities[t]);
    LogSimConnectCall(0, name);
  }
}

}  // namespace vt
