// Unit conversions and the texts that show altitudes, distances, fuel, speeds, visibilities and
// weights in the units the pilot chose in the profile; the clamp helpers of every reader; the
// default wingspan by aircraft class; the current pilot's name; the shared random numbers.
#pragma once

namespace vt {

// Unit kinds, as the profile's unit settings hold them.
enum AltitudeUnit { kAltitudeMetres = 0, kAltitudeFeet = 1 };
enum DistanceUnit { kDistanceKm = 0, kDistanceSm = 1, kDistanceNm = 2 };
enum FuelUnit { kFuelLitres = 0, kFuelGallons = 1, kFuelKg = 2, kFuelPounds = 3 };
enum SpeedUnit { kSpeedKmh = 0, kSpeedKnots = 1 };
enum VisibilityUnit { kVisibilitySm = 0, kVisibilityMetres = 1 };
enum WeightUnit { kWeightKg = 0, kWeightPounds = 1 };

// The texts of FormatAltitude, FormatDistance, FormatSpeed and FormatVisibility are written whole
// (at most 15 characters): their output must hold kUnitTextSize characters.
constexpr int kUnitTextSize = 16;

// The current pilot's name (SelectPilotName).
extern char CurrentPilotName[40];

// Fuel in the given unit kind to pounds; density is the weight per US gallon in tenths of a pound.
int ConvertFuelUnits(double amount, int kind, int density);
// Kilograms to pounds (rounded), or the amount itself when alreadyPounds is set.
int KgToLb(double amount, int alreadyPounds);

// Style 1 writes "%d+%s" with the unit in lower case; other styles "%d%s" with it upper-cased.
void FormatAltitude(int feet, int kind, int style, char* out, int length);
void FormatDistance(int nm, int kind, int style, char* out, int length);
void FormatSpeed(int knots, int kind, int style, char* out, int length);
// Visibility in hundredths of a statute mile; "SM" or "M".
void FormatVisibility(int hundredths, int kind, int style, char* out, int length);
// The fuel and weight texts are cut to length (out holds length+1); with fill set, blanks are put
// in front up to length. For the weights a length of 0 means 8. The fuel texts return the rounded
// value shown (a release compares the sum of its parts with the total).
int FormatFuel(int pounds, int kind, int style, int density, char* out, int length);
int FormatFuelEx(int pounds, int kind, int style, int density, char* out, int length, int fill);
void FormatWeight(int pounds, int poundsFlag, int style, char* out, int length);
void FormatWeightEx(int pounds, int poundsFlag, int style, char* out, int length, int fill);

// A bound of 0 means no bound on that side.
void ClampInt(int* value, int low, int high);
void ClampDouble(double* value, double low, double high);
// A number read from a file as an int, truncated as a cast would: not-a-number gives 0 and a
// value past the int range gives that end of it, where a plain cast is undefined.
int TruncatedInt(double value);
// a + b and a * b held at the int range: totals of counts and weights read from files stay defined.
int SaturatedSum(int a, int b);
int SaturatedProduct(int a, int b);
// |value| held at the int range: the smallest int (whose magnitude no int holds) reads as the largest.
int Magnitude(int value);
// Wingspan in metres by aircraft class (0..5; others 28).
int ClassWingspan(int aircraftClass);
// Fills CurrentPilotName from the profile's PILOT entry of the current pilot (the last match wins).
void SelectPilotName();
// 0..n-1 from the shared generator; 0 when n is 0 or negative.
int RandomBelow(int n);
// Seeds the generator from the time, then shuffles the array.
void ShuffleInts(int* values, int count);
void SwapInts(int* a, int* b);

// Resets the module state of the unit helpers for tests.
void ResetUnitsState();

}  // namespace vt
