// Unit conversions and unit texts, clamps, class wingspans, the current pilot's name and the
// shared random numbers.
#include "Foundation/Units.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Random.h"

namespace vt {

// Converts quantities between the units kept internally (feet, nautical miles, knots, pounds) and
// those shown to the pilot, and writes them as short texts. The altitude, distance, speed and
// visibility writers compose a text in a local work buffer and copy it whole, while the fuel and
// weight writers end in a pad-or-cut step governed by the caller's length. The integer helpers
// keep arithmetic on file values inside the int range. CurrentPilotName is the one piece of module
// state here; SelectPilotName rebuilds it from the profile, so it goes stale when the current
// pilot changes until that runs again.
char CurrentPilotName[40] = "";

namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
// Also turns knots into kilometres per hour, since a knot is one nautical mile per hour.
constexpr double kKmPerNm = 1.852;
constexpr double kSmPerNm = 1.150779448023543;
constexpr double kLitresPerGallon = 3.78541178;
constexpr double kPoundsPerKg = 2.204622621848776;
constexpr double kMetresPerHundredthSm = 16.09344;

// Room for any int with its sign, a plus and the longest unit text, so a text is cut only when it
// is copied to the caller, never while it is composed.
constexpr int kTextWork = 48;

inline int RoundHalfUp(double x) { return static_cast<int>(x + 0.5); }

// "%d+unit" (style 1, unit lower case) or "%d" + the unit upper-cased; no unit text for an
// unknown kind.
void WriteValueAndUnit(char* out, int size, int value, const char* unit, int style) {
  if (!unit) {
    std::snprintf(out, static_cast<size_t>(size), "%d", value);
    return;
  }
  // The unit arrives as a constant text, so its case is changed in a copy. With 300 and "ft",
  // style 1 gives "300+ft" and any other style "300FT".
  char u[8];
  scpy_s(u, sizeof u, unit, 0);
  if (style == 1) {
    for (char* c = u; *c; ++c)
      if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    std::snprintf(out, static_cast<size_t>(size), "%d+%s", value, u);
  } else {
    UpperCase(u);
    std::snprintf(out, static_cast<size_t>(size), "%d%s", value, u);
  }
}

// Puts text into out (length+1 characters): blanks in front up to length when fill is set, then
// cut to length.
void FillAndCut(char* out, int length, const char* text, int fill) {
  if (!out) return;
  if (length < 0) length = 0;
  int n = static_cast<int>(std::strlen(text));
  // Padding happens only when the text is shorter than length, so padding and cutting never meet.
  // At length 6, "120LB" becomes " 120LB" with fill; at length 4, "12000LB" becomes "1200", losing
  // its unit.
  int pad = (fill == 1 && n < length) ? length - n : 0;
  int i = 0;
  for (; i < pad; ++i) out[i] = ' ';
  int copy = n;
  if (pad + copy > length) copy = length - pad;
  std::memcpy(out + pad, text, static_cast<size_t>(copy));
  out[pad + copy] = 0;
}

void WriteWhole(char* out, const char* text) {
  // The size is fixed at kUnitTextSize because the callers ignore their length argument; a smaller
  // output would be overrun whatever length was passed.
  if (out) scpy_s(out, kUnitTextSize, text, 0);
}

}  // namespace

int ConvertFuelUnits(double amount, int kind, int density) {
  // Density is in tenths of a pound, hence the division by 10: 100 gallons at 67 weigh 670 lb. For
  // litres the same product is divided by the litres in a gallon, so 100 litres give 177 lb.
  const double x = amount * density / 10.0;
  switch (kind) {
    case kFuelLitres: return RoundHalfUp(x / kLitresPerGallon);
    case kFuelGallons: return RoundHalfUp(x);
    case kFuelKg: return RoundHalfUp(amount * kPoundsPerKg);
    // Pounds, and unknown kinds too, pass through with the fraction dropped rather than rounded.
    default: return static_cast<int>(amount);
  }
}

int KgToLb(double amount, int alreadyPounds) {
  if (alreadyPounds) return static_cast<int>(amount);
  return RoundHalfUp(amount * kPoundsPerKg);
}

void FormatAltitude(int feet, int kind, int style, char* out, int length) {
  (void)length;
  // Example: 10000 feet in metres with style 0 gives "3048M". An unknown kind shows the feet with
  // no unit.
  char text[kTextWork];
  if (kind == kAltitudeMetres)
    WriteValueAndUnit(text, kTextWork, RoundHalfUp(feet / kFeetPerMetre), "m", style);
  else if (kind == kAltitudeFeet)
    WriteValueAndUnit(text, kTextWork, feet, "ft", style);
  else
    WriteValueAndUnit(text, kTextWork, feet, nullptr, style);
  WriteWhole(out, text);
}

void FormatDistance(int nm, int kind, int style, char* out, int length) {
  (void)length;
  char text[kTextWork];
  if (kind == kDistanceKm)
    WriteValueAndUnit(text, kTextWork, RoundHalfUp(nm * kKmPerNm), "km", style);
  else if (kind == kDistanceSm)
    WriteValueAndUnit(text, kTextWork, RoundHalfUp(nm * kSmPerNm), "sm", style);
  else if (kind == kDistanceNm)
    WriteValueAndUnit(text, kTextWork, nm, "nm", style);
  else
    WriteValueAndUnit(text, kTextWork, nm, nullptr, style);
  WriteWhole(out, text);
}

void FormatSpeed(int knots, int kind, int style, char* out, int length) {
  (void)length;
  // 250 knots become 463 in "kh", which style 1 writes as "463+kh".
  char text[kTextWork];
  if (kind == kSpeedKmh)
    WriteValueAndUnit(text, kTextWork, RoundHalfUp(knots * kKmPerNm), "kh", style);
  else if (kind == kSpeedKnots)
    WriteValueAndUnit(text, kTextWork, knots, "kt", style);
  else
    WriteValueAndUnit(text, kTextWork, knots, nullptr, style);
  WriteWhole(out, text);
}

void FormatVisibility(int hundredths, int kind, int style, char* out, int length) {
  (void)length;
  char text[kTextWork];
  // One hundredth of a statute mile is about 16.09 metres, so 300 gives "4828M". The unit stays
  // upper case here whatever the style.
  if (kind == kVisibilityMetres) {
    std::snprintf(text, sizeof text, "%d%s", RoundHalfUp(hundredths * kMetresPerHundredthSm), "M");
  } else if (kind == kVisibilitySm) {
    // With style 0, whole miles lose their decimals: 300 gives "3SM", 250 gives "2.50SM".
    if (style != 0)
      std::snprintf(text, sizeof text, "%d%s", hundredths, "SM");
    else if (hundredths % 100 != 0)
      std::snprintf(text, sizeof text, "%2.2f%s", hundredths / 100.0, "SM");
    else
      std::snprintf(text, sizeof text, "%d%s", hundredths / 100, "SM");
  } else {
    std::snprintf(text, sizeof text, "%d", hundredths);
  }
  WriteWhole(out, text);
}

int FormatFuelEx(int pounds, int kind, int style, int density, char* out, int length, int fill) {
  // Without a fuel weight per gallon there is no volume to show: 0 rather than a division by zero.
  const double gallons = density > 0 ? pounds / (density / 10.0) : 0.0;
  // At density 67, 6700 lb are 1000 gallons, 3785 litres or 3039 kg; density plays no part in the
  // two weight kinds.
  int shown;
  const char* unit;
  switch (kind) {
    case kFuelLitres: shown = RoundHalfUp(gallons * kLitresPerGallon); unit = "lt"; break;
    case kFuelGallons: shown = RoundHalfUp(gallons); unit = "gl"; break;
    case kFuelKg: shown = RoundHalfUp(pounds / kPoundsPerKg); unit = "kg"; break;
    case kFuelPounds: shown = pounds; unit = "lb"; break;
    default: shown = pounds; unit = nullptr; break;
  }
  char text[kTextWork];
  WriteValueAndUnit(text, kTextWork, shown, unit, style);
  FillAndCut(out, length, text, fill);
  // The number returned is complete even when the text was cut to length, so sums must use it and
  // not the text.
  return shown;
}

int FormatFuel(int pounds, int kind, int style, int density, char* out, int length) {
  return FormatFuelEx(pounds, kind, style, density, out, length, 0);
}

void FormatWeightEx(int pounds, int poundsFlag, int style, char* out, int length, int fill) {
  // The default of 8 makes the output need nine characters, counting the closing zero.
  if (length == 0) length = 8;
  char text[kTextWork];
  if (poundsFlag)
    WriteValueAndUnit(text, kTextWork, pounds, "lb", style);
  else
    WriteValueAndUnit(text, kTextWork, RoundHalfUp(pounds / kPoundsPerKg), "kg", style);
  FillAndCut(out, length, text, fill);
}

void FormatWeight(int pounds, int poundsFlag, int style, char* out, int length) {
  FormatWeightEx(pounds, poundsFlag, style, out, length, 0);
}

void ClampInt(int* value, int low, int high) {
  if (!value) return;
  // The upper bound is applied first, so if low exceeds high the result is low. A low of 0 is no
  // bound: -5 with low 0 and high 100 stays -5.
  if (high != 0 && *value > high) *value = high;
  if (low != 0 && *value < low) *value = low;
}

void ClampDouble(double* value, double low, double high) {
  if (!value) return;
  if (high != 0 && *value > high) *value = high;
  if (low != 0 && *value < low) *value = low;
}

int TruncatedInt(double value) {
  // Only not-a-number differs from itself. It must be caught here, because it would fail both
  // range tests below and reach the cast.
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(value);
}

int SaturatedSum(int a, int b) {
  // Widening one operand first makes the addition run in 64 bits; added as ints, 2147483647 + 1
  // would overflow before it could be tested.
  const int64_t sum = int64_t{a} + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

int Magnitude(int value) {
  if (value == INT32_MIN) return INT32_MAX;
  return value < 0 ? -value : value;
}

int SaturatedProduct(int a, int b) {
  // The product of two ints always fits in 64 bits, so the comparison sees the true value.
  const int64_t product = int64_t{a} * b;
  return product > INT32_MAX ? INT32_MAX : product < INT32_MIN ? INT32_MIN : static_cast<int>(product);
}

int ClassWingspan(int aircraftClass) {
  switch (aircraftClass) {
    case 0: return 5;
    case 1: return 10;
    case 2: return 14;
    case 3: return 18;
    case 4: return 34;
    case 5: return 42;
    default: return 28;
  }
}

void SelectPilotName() {
  // Cleared first, so the name is empty when no pilot matches.
  CurrentPilotName[0] = 0;
  int count = ProfileSettings.PilotCount;
  if (count > kMaxPilots) count = kMaxPilots;
  for (int i = 0; i < count; ++i) {
    const ProfilePilot& p = ProfileSettings.Pilots[i];
    // Just the low 16 bits of both numbers are compared. The loop runs on after a match, and a
    // name over 39 characters is cut and logged by scpy_s.
    if ((p.Id & 0xFFFF) == (ProfileSettings.CurrentPilot & 0xFFFF))
      scpy_s(CurrentPilotName, sizeof CurrentPilotName, p.Name, 0);
  }
}

int RandomBelow(int n) {
  // Also keeps the remainder below from dividing by zero.
  if (n <= 0) return 0;
  return vplat::Rand() % n;
}

void SwapInts(int* a, int* b) {
  if (!a || !b) return;
  int t = *a;
  *a = *b;
  *b = t;
}

void ShuffleInts(int* values, int count) {
  if (!values) return;
  vplat::SeedRandFromTime();
  // Works from the end down, swapping each place with a random one at or before it, itself
  // included. Swapping with any place in the array instead would make some orders likelier than
  // others.
  for (int i = count - 1; i >= 1; --i) SwapInts(&values[i], &values[RandomBelow(i + 1)]);
}

void ResetUnitsState() { CurrentPilotName[0] = 0; }

}  // namespace vt
