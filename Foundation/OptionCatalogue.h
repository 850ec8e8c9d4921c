// The vocabulary of Config\Options.cfg: every key the options reader recognises, with its start
// value, the range the reader clamps it to, when and how the writer writes it, and the comment
// that stands behind it in the file. The entries are in the order the writer writes the lines.
#pragma once
#include <cstdint>

#include "Foundation/Options.h"

namespace vt {

// How a value is held and read.
enum class OptionKind : uint8_t {
  Int,          // a 32-bit field
  Byte,         // one signed byte (the key codes)
  Fraction,     // RUNWAY_FACTOR_FOR_SCHEDULE: a fraction, written as a whole percentage
  Truck,        // TRUCK_NAME: a 62-character name
  Six,          // six values separated by ','
  Pair,         // two values separated by ','
  Url,          // a host or request path of the weather download (never written)
  Path,         // a file path of the tail blocks
  DispatchUrl,  // the next entry of DispatchUrls
};

// When the writer writes the line.
enum class OptionWrite : uint8_t {
  Always,
  IfNotZero,
  IfNotDefault,   // the key bytes, CPI_MINS/CPI_ODDS, WALOFT_CAUTION_LEVELS, TRUCK_NAME
  IfTimeLogging,  // while ENABLE_TIME_LOGGING is not 0
  Fs9IfNotZero,   // on FS9 only, when not 0
  Tail,           // in the tail blocks after the option lines
  Never,          // read only
};

// Handling beyond the plain clamp.
enum class OptionSpecial : uint8_t {
  Plain,
  DontDisplayOptions,
  KeepNonZero,  // DONT_DISPLAY_CONFIG
  DontDisplayAircraft,
  DontDisplayAirline,
  AcarsAutoStart,
  AutosaveOnGround,
  AtpFeatures,
  NotOnFs9,  // DISABLE_ASSIGNMENTS, DISABLE_ORVOSOUND
  RunwayDetect,
  RunwayFactor,
  SpecialPax,
  MsdThreshold,
  VelocityToGoOut,
  LandingRateNice,
  StrictDeice,
  RequireGlideslope,
  UseZuluTime,
  PositiveCrosswind,
  PositiveHeadwind,
  KeyBelts,
  KeyVcdu,
  KeySmoking,
  KeyKeyboard,
  Waloft,
  CpiMins,
  CpiOdds,
  TruckName,
  DispatchUrl,
  WaypointMinsCount,
  RemoteVoices,
};

struct OptionEntry {
  const char* key;
  const char* alt;  // second spelling the reader accepts, or nullptr
  OptionKind kind;
  int32_t OptionSettingsRec::* field;              // Int options
  char (OptionSettingsRec::* text)[kOptionTextSize];  // Url and Path options
  int32_t def;                                     // start value (Int and Byte options)
  int32_t lo, hi;                                  // clamp bounds (a bound of 0 is not applied)
  bool ranged;                                     // false: the number is kept as read
  OptionWrite write;
  uint8_t tabs;                                    // tab characters between the value and the comment
  OptionSpecial special;
  bool atpRevert;  // a line of this key turns DISABLE_ATP_FEATURES back off (see LoadOptions)
  const char* comment;
};

extern const OptionEntry kOptionCatalogue[];
extern const int kOptionCatalogueSize;

// The index of the entry whose key or second spelling is `key` (upper case), or -1.
int FindOption(const char* key);

// The clamp of the options reader: above hi becomes hi, then below lo becomes lo; a bound of 0 is
// not applied (0..1 caps at 1 and leaves a negative number as it is).
int ClampOption(int value, int lo, int hi);

}  // namespace vt
