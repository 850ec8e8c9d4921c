/*
 * Checks the texts made for altitudes, distances, speeds, visibilities, weights and fuel, and the
 * conversions, clamps, saturating arithmetic, pilot lookup and random helpers beside them. The
 * table-driven formatting tests fill the destination with '#' before a call, so a missing
 * terminator or a stray write shows. The pilot lookup works on the global ProfileSettings, so its
 * test saves the whole record and puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Random.h"

namespace {

enum Member { kAltitude, kDistance, kSpeed, kVisibility };

TEST(Units, WholeTexts) {
  struct Case {
    Member member;
    int value, kind, style;
    const char* text;
  };
  // Values come in feet, nautical miles, knots and hundredths of a statute mile. A visibility of
  // 250 is 2.50SM, while whole miles lose their decimals: 300 gives 3SM, or 4828M in metres. Style
  // 1 adds '+' and a lower-case unit, except for visibility, where 250 is printed unscaled as
  // 250SM. An unknown kind gives the bare number.
  const Case cases[] = {
      {kAltitude, 10000, 0, 0, "3048M"},    {kAltitude, 10000, 0, 1, "3048+m"},   {kAltitude, 35000, 1, 0, "35000FT"},
      {kAltitude, 35000, 1, 1, "35000+ft"}, {kAltitude, 1234, 7, 0, "1234"},      {kAltitude, -500, 1, 0, "-500FT"},
      {kDistance, 100, 1, 0, "115SM"},      {kDistance, 100, 0, 0, "185KM"},      {kDistance, 100, 2, 1, "100+nm"},
      {kDistance, 100, 2, 0, "100NM"},      {kDistance, 100, 5, 0, "100"},
      {kSpeed, 250, 0, 0, "463KH"},         {kSpeed, 250, 1, 0, "250KT"},         {kSpeed, 250, 1, 1, "250+kt"},
      {kVisibility, 250, 0, 0, "2.50SM"},   {kVisibility, 300, 0, 0, "3SM"},      {kVisibility, 300, 1, 0, "4828M"},
      {kVisibility, 125, 0, 0, "1.25SM"},   {kVisibility, 250, 0, 1, "250SM"},    {kVisibility, 300, 1, 1, "4828M"},
      {kVisibility, 1000, 0, 0, "10SM"},    {kVisibility, 300, 4, 0, "300"},
  };
  for (const Case& c : cases) {
    char text[vt::kUnitTextSize];
    std::memset(text, '#', sizeof text);
    const int length = 3;  // written whole whatever the length
    switch (c.member) {
      case kAltitude: vt::FormatAltitude(c.value, c.kind, c.style, text, length); break;
      case kDistance: vt::FormatDistance(c.value, c.kind, c.style, text, length); break;
      case kSpeed: vt::FormatSpeed(c.value, c.kind, c.style, text, length); break;
      case kVisibility: vt::FormatVisibility(c.value, c.kind, c.style, text, length); break;
    }
    EXPECT_STREQ(text, c.text) << c.member << " " << c.value << " kind " << c.kind << " style " << c.style;
  }
  // The longest texts still fit the documented size.
  char text[vt::kUnitTextSize];
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so negating
  // it would not be an int expression.
  vt::FormatAltitude(-2147483647 - 1, 1, 1, text, 0);
  EXPECT_STREQ(text, "-2147483648+ft");
  vt::FormatVisibility(2147483647, 0, 0, text, 0);
  EXPECT_STREQ(text, "21474836.47SM");
}

TEST(Units, FuelAndWeightTexts) {
  struct Case {
    bool fuel;
    int value, kind, style, density, length, fill;
    const char* text;
  };
  // Amounts come in pounds and density in tenths of a pound per gallon: 6700 at 67 is 6700 / 6.7 =
  // 1000 gallons. Fill 1 pads with blanks on the left up to the length. Longer texts are cut on
  // the right, which can cost the unit or even digits: 1000LB at length 3 becomes 100.
  const Case cases[] = {
      {false, 1000, 0, 0, 0, 8, 1, "   454KG"},
      {false, 123456789, 1, 0, 0, 0, 0, "12345678"},   // length 0 means 8
      {false, 1000, 1, 1, 0, 8, 0, "1000+lb"},
      {false, 1000, 1, 0, 0, 3, 1, "100"},
      {false, 1000, 0, 0, 0, 8, 0, "454KG"},
      {true, 6700, 1, 0, 67, 10, 0, "1000GL"},
      {true, 6700, 0, 0, 67, 10, 0, "3785LT"},
      {true, 6700, 2, 0, 67, 10, 0, "3039KG"},
      {true, 6700, 3, 0, 67, 10, 0, "6700LB"},
      {true, 6700, 3, 1, 67, 10, 0, "6700+lb"},
      {true, 6700, 9, 0, 67, 10, 0, "6700"},
      {true, 6700, 3, 0, 67, 8, 1, "  6700LB"},
      {true, 6700, 3, 0, 67, 4, 1, "6700"},
      {true, 6700, 3, 0, 67, 0, 0, ""},
      {true, 6700, 1, 0, 0, 10, 0, "0GL"},   // no fuel weight: no volume rather than a division by zero
  };
  for (const Case& c : cases) {
    char text[32];
    std::memset(text, '#', sizeof text);
    if (c.fuel) {
      // Rows without fill go through the plain functions, so both forms are covered by one table.
      if (c.fill)
        vt::FormatFuelEx(c.value, c.kind, c.style, c.density, text, c.length, c.fill);
      else
        vt::FormatFuel(c.value, c.kind, c.style, c.density, text, c.length);
    } else {
      if (c.fill)
        vt::FormatWeightEx(c.value, c.kind, c.style, text, c.length, c.fill);
      else
        vt::FormatWeight(c.value, c.kind, c.style, text, c.length);
    }
    EXPECT_STREQ(text, c.text) << c.value << " kind " << c.kind << " length " << c.length;
    // Length 0 means 8 for a weight but an empty text for fuel, and the position of the guard
    // character has to follow that.
    int length = c.length == 0 && !c.fuel ? 8 : c.length;
    EXPECT_EQ(text[length + 1], '#') << "nothing written past length + 1";
  }
  char text[16];
  // The converted number is also returned, apart from the text.
  EXPECT_EQ(vt::FormatFuel(6700, 0, 0, 67, text, 10), 3785);
}

TEST(Units, Conversions) {
  // Whatever the unit given, the result is in whole pounds: 1000 gallons at 67 tenths make 6700.
  EXPECT_EQ(vt::ConvertFuelUnits(1000, vt::kFuelGallons, 67), 6700);
  EXPECT_EQ(vt::ConvertFuelUnits(3785.41178, vt::kFuelLitres, 67), 6700);
  EXPECT_EQ(vt::ConvertFuelUnits(1000, vt::kFuelKg, 67), 2205);
  EXPECT_EQ(vt::ConvertFuelUnits(1234, vt::kFuelPounds, 67), 1234);
  EXPECT_EQ(vt::ConvertFuelUnits(10, vt::kFuelGallons, 65), 65);
  EXPECT_EQ(vt::ConvertFuelUnits(1, vt::kFuelGallons, 67), 7);  // 6.7 rounds half up
  EXPECT_EQ(vt::KgToLb(1000, 0), 2205);
  // A second argument of 1 passes the value through unconverted.
  EXPECT_EQ(vt::KgToLb(1000, 1), 1000);
  EXPECT_EQ(vt::KgToLb(0, 0), 0);
}

TEST(Units, Clamps) {
  struct Case {
    int value, low, high, result;
  };
  // A limit of 0 means no limit on that side: -5 with a low of 0 stays -5, and 99 with a high of 0
  // stays 99. These functions therefore cannot be used to hold a value at or above zero.
  const Case cases[] = {{-5, 0, 1, -5}, {7, 0, 1, 1},     {5, 10, 20, 10}, {25, 10, 20, 20},
                        {15, 10, 20, 15}, {-9, -7, 7, -7}, {99, 0, 0, 99},  {-99, 5, 0, 5}};
  for (const Case& c : cases) {
    int v = c.value;
    vt::ClampInt(&v, c.low, c.high);
    EXPECT_EQ(v, c.result) << c.value << " in " << c.low << ".." << c.high;
    double d = c.value;
    vt::ClampDouble(&d, c.low, c.high);
    EXPECT_EQ(d, c.result);
  }
  double d = 0.25;
  vt::ClampDouble(&d, 0.5, 1.5);
  EXPECT_EQ(d, 0.5);
}

// Numbers from files that a cast or a sum cannot take (a "nan" field, a run of digits) stay defined.
TEST(Units, TruncatedInt) {
  struct Case {
    double value;
    int result;
  };
  // Casting a NaN or an out-of-range double to int is undefined in C++, so these inputs need
  // results of their own: 0 for NaN and the nearest int limit for the others.
  const Case cases[] = {{2.9, 2},          {-2.9, -2},          {0.0, 0},
                        {2.1e30, INT32_MAX}, {-2.1e30, INT32_MIN}, {2147483647.5, INT32_MAX},
                        {std::nan(""), 0},  {HUGE_VAL, INT32_MAX}, {-HUGE_VAL, INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(vt::TruncatedInt(c.value), c.result) << c.value;

  EXPECT_EQ(vt::SaturatedSum(2, 3), 5);
  EXPECT_EQ(vt::SaturatedSum(INT32_MAX, INT32_MAX), INT32_MAX);
  EXPECT_EQ(vt::SaturatedSum(INT32_MIN, -1), INT32_MIN);
  // Only the true sum decides about saturation: the two extremes together make -1, which is in
  // range.
  EXPECT_EQ(vt::SaturatedSum(INT32_MAX, INT32_MIN), -1);
  EXPECT_EQ(vt::SaturatedProduct(80, 250), 20000);
  EXPECT_EQ(vt::SaturatedProduct(80, INT32_MAX), INT32_MAX);
  EXPECT_EQ(vt::SaturatedProduct(-80, INT32_MAX), INT32_MIN);
}

TEST(Units, ClassWingspan) {
  const int spans[] = {5, 10, 14, 18, 34, 42};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(vt::ClassWingspan(c), spans[c]);
  // An index outside 0 to 5, on either side, falls back to 28.
  EXPECT_EQ(vt::ClassWingspan(6), 28);
  EXPECT_EQ(vt::ClassWingspan(-1), 28);
}

TEST(Units, SelectPilotName) {
  vt::ProfileSettingsRec saved = vt::ProfileSettings;
  vt::ProfileSettings.PilotCount = 3;
  // 0x10005 has the same low 16 bits as the Id 5 of the next pilot, so even a comparison of the
  // low half alone has to end with Bravo.
  vt::ProfileSettings.Pilots[0].Id = 0x10005;
  std::strcpy(vt::ProfileSettings.Pilots[0].Name, "Alpha");
  vt::ProfileSettings.Pilots[1].Id = 5;
  std::strcpy(vt::ProfileSettings.Pilots[1].Name, "Bravo");
  vt::ProfileSettings.Pilots[2].Id = 6;
  std::strcpy(vt::ProfileSettings.Pilots[2].Name, "Charlie");
  struct Case {
    int current;
    const char* name;
  };
  const Case cases[] = {{5, "Bravo"}, {6, "Charlie"}, {7, ""}};  // the last match wins
  for (const Case& c : cases) {
    // The old name must be cleared when no pilot matches, as for 7, rather than stay in place.
    std::strcpy(vt::CurrentPilotName, "stale");
    vt::ProfileSettings.CurrentPilot = c.current;
    vt::SelectPilotName();
    EXPECT_STREQ(vt::CurrentPilotName, c.name) << c.current;
  }
  vt::ProfileSettings = saved;
  vt::ResetUnitsState();
}

TEST(Units, RandomNumbers) {
  // A fixed seed makes the sequence, and so the outcome of the count below, repeatable.
  vplat::SeedRand(1234);
  EXPECT_EQ(vt::RandomBelow(0), 0);
  EXPECT_EQ(vt::RandomBelow(-3), 0);
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(vt::RandomBelow(1), 0);
    int r = vt::RandomBelow(10);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 10);
    seen[static_cast<size_t>(r)]++;
  }
  // About 200 hits per value are expected in 2000 draws, so a count of zero points to a value that
  // cannot be reached.
  for (int n : seen) EXPECT_GT(n, 0);

  std::vector<int> values(50);
  for (int i = 0; i < 50; ++i) values[static_cast<size_t>(i)] = i;
  vt::ShuffleInts(values.data(), 50);
  // Sorting the shuffled values and comparing them with 0 to 49 proves that none was lost or
  // doubled; the order itself is not checked.
  std::vector<int> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  vt::ShuffleInts(values.data(), 0);
  vt::ShuffleInts(values.data(), 1);

  int a = 1, b = 2;
  vt::SwapInts(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace
