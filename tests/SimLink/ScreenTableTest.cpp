// The screen text table's writers, and the colours and fonts the painting takes from an entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Device/ScreenTable.h"
#include "Platform/Api/Drawing.h"
#include "tests/SimLink/SimLinkFixture.h"

namespace {

using vt::ScreenTable;

// Column -1 asks for centring, and the expected columns fit 13 minus half the length in whole
// numbers: length 10 gives 13 - 5 = 8, 27 gives 13 - 13 = 0. A text of 30 gives -2, which is kept
// and not raised to 0. Other columns are stored as given, and the alignment repeats the column
// argument in both cases.
TEST_F(SimLinkTest, PutScreenTextCentresByTheLengthOfTheText) {
  struct {
    int length;
    int column;
    int wantColumn;
    int wantAlignment;
  } cases[] = {{10, -1, 8, -1}, {27, -1, 0, -1}, {30, -1, -2, -1}, {0, -1, 13, -1},
               {26, -1, 0, -1}, {3, 3, 3, 3},    {3, 1, 1, 1},      {3, 0, 0, 0}};
  for (const auto& c : cases) {
    // Empties the table for each case, so the text lands in entry 0 and the returned count is 1.
    vt::BeginScreen(12);
    std::string text(static_cast<size_t>(c.length), 'T');
    EXPECT_EQ(vt::PutScreenText(5, c.column, text.c_str(), vt::kColourWhite), 1);
    const vt::ScreenText& e = ScreenTable.Entries[0];
    EXPECT_EQ(e.Row, 5);
    EXPECT_EQ(e.Column, c.wantColumn) << c.length << " at " << c.column;
    EXPECT_EQ(e.Alignment, c.wantAlignment) << c.length << " at " << c.column;
    EXPECT_EQ(e.Font, vt::kFontByRow);
    EXPECT_EQ(e.Colour, vt::kColourWhite);
  }
}

// The table keeps 39 characters (only PutScreenText's bounded copy reports an overrun of them); the
// writers then cut a text to its row: 35 characters on the VCDU.
TEST_F(SimLinkTest, LongTextsAreCutTo39AndOnlyPutScreenTextReportsIt) {
  std::string text(45, 'L');
  vt::BeginScreen(1);
  vt::AddScreenText(0, vt::kAlignLeft, vt::kFontSmall, text.c_str(), vt::kColourGreen);
  EXPECT_EQ(std::string(ScreenTable.Entries[0].Text), std::string(vt::kVcduRowCharacters, 'L'));
  // This has to be checked before the next call, which puts the same message into the log.
  EXPECT_FALSE(Logged("scpy_s() overrun"));
  vt::PutScreenLine(1, 2, text.c_str());
  EXPECT_EQ(std::string(ScreenTable.Entries[1].Text), std::string(vt::kVcduRowCharacters, 'L'));
  EXPECT_TRUE(Logged("scpy_s() overrun")) << Log();
  // 39 characters fit the table's text, so here only the cut to the row shortens them.
  vt::PutScreenLine(2, 2, std::string(39, 'L').c_str());
  EXPECT_EQ(std::string(ScreenTable.Entries[2].Text), std::string(vt::kVcduRowCharacters, 'L'));
}

TEST_F(SimLinkTest, TheSixtyFifthEntryIsDropped) {
  EXPECT_EQ(vt::BeginScreen(7), 7);
  for (int i = 0; i < vt::kScreenEntries; ++i) {
    // Each entry gets its own text, so the check of entry 63 below can tell whether a late one
    // overwrote it.
    char text[8];
    std::snprintf(text, sizeof text, "E%d", i);
    EXPECT_EQ(vt::AddScreenLine(i % 13, vt::kAlignCentre, text), i + 1);
  }
  // A full table returns its unchanged count, the same 64 that the last successful add returned.
  EXPECT_EQ(vt::AddScreenLine(3, vt::kAlignLeft, "LATE"), 64);
  EXPECT_EQ(vt::PutScreenLine(3, 1, "LATER"), 64);
  EXPECT_EQ(vt::AddLskLabel(1, "<LSK"), 64);
  EXPECT_EQ(ScreenTable.Count, 64);
  EXPECT_STREQ(ScreenTable.Entries[63].Text, "E63");
  EXPECT_EQ(ScreenTable.Page, 7);
  // A new screen drops all 64 entries at once and stores the page number as given, even a negative
  // one.
  vt::BeginScreen(-1);
  EXPECT_EQ(ScreenTable.Count, 0);
  EXPECT_EQ(ScreenTable.Page, -1);
}

// Keys 1 to 6 go to row 2 x key with alignment 1. Keys 7 to 12 use the same rows with alignment
// -2, so key 9 goes to row 2 x (9 - 6) = 6.
TEST_F(SimLinkTest, LineSelectLabelsGoBesideTheirKeys) {
  struct {
    int key;
    int row;
    int alignment;
  } cases[] = {{1, 2, 1}, {3, 6, 1}, {6, 12, 1}, {7, 2, -2}, {9, 6, -2}, {12, 12, -2}};
  for (const auto& c : cases) {
    vt::BeginScreen(1);
    EXPECT_EQ(vt::AddLskText(c.key, vt::kFontSmall, "X", vt::kColourCyan), 1);
    EXPECT_EQ(ScreenTable.Entries[0].Row, c.row) << c.key;
    EXPECT_EQ(ScreenTable.Entries[0].Alignment, c.alignment) << c.key;
    EXPECT_EQ(ScreenTable.Entries[0].Font, vt::kFontSmall);
    EXPECT_EQ(ScreenTable.Entries[0].Colour, vt::kColourCyan);
  }
  vt::BeginScreen(1);
  // Only keys 1 to 12 exist; the values just outside add nothing.
  EXPECT_EQ(vt::AddLskLabel(0, "NO"), 0);
  EXPECT_EQ(vt::AddLskLabel(13, "NO"), 0);
  EXPECT_EQ(vt::AddLskLabel(-1, "NO"), 0);
  EXPECT_EQ(ScreenTable.Count, 0);
}

// Hiding recolours the entries of a row and removes none, so indexes and the count stay valid. The
// row 6 entry sits between the two of row 7 to show that the search goes on past the first match.
TEST_F(SimLinkTest, HiddenRowsStayCounted) {
  vt::BeginScreen(1);
  vt::AddScreenLine(7, vt::kAlignLeft, "A");
  vt::AddScreenLine(6, vt::kAlignLeft, "B");
  vt::AddScreenText(7, vt::kAlignRight, vt::kFontLarge, "C", vt::kColourRed);
  vt::HideScreenRow(7);
  EXPECT_EQ(ScreenTable.Count, 3);
  EXPECT_EQ(ScreenTable.Entries[0].Colour, vt::kColourHidden);
  EXPECT_EQ(ScreenTable.Entries[1].Colour, vt::kColourGreen);
  EXPECT_EQ(ScreenTable.Entries[2].Colour, vt::kColourHidden);
}

// FillConditionList(4, 6) covers rows 4 to 9, so it hides the old entry in row 5 and leaves row
// 10. Of the eight conditions it shows 0 to 5, and the override set on condition 6 does not count.
TEST_F(SimLinkTest, ConditionListShowsAsManyAsRowsAndOffersOverrideOnlyForThoseShown) {
  vt::ConditionList.Count = 8;
  for (int j = 0; j < 8; ++j) std::snprintf(vt::ConditionList.Text[j], vt::kScreenTextSize, "COND %d", j);
  vt::ConditionList.Override[6] = 1;  // not shown
  vt::BeginScreen(20);
  vt::AddScreenLine(5, vt::kAlignLeft, "OLD ROW 5");
  vt::AddScreenLine(10, vt::kAlignLeft, "ROW 10 STAYS");
  // Set beforehand so that the 0 below proves the fill clears an old offer.
  vt::OverrideOffered = 1;
  vt::FillConditionList(4, 6);
  EXPECT_EQ(vt::OverrideOffered, 0);
  EXPECT_EQ(ScreenTable.Entries[0].Colour, vt::kColourHidden);
  EXPECT_EQ(ScreenTable.Entries[1].Colour, vt::kColourGreen);
  // The hidden entry still takes its place, so the conditions start at index 2. The assert keeps
  // the loop from reading entries that were not written.
  ASSERT_EQ(ScreenTable.Count, 2 + 6);
  for (int j = 0; j < 6; ++j) {
    const vt::ScreenText& e = ScreenTable.Entries[2 + j];
    EXPECT_EQ(e.Row, 4 + j);
    EXPECT_EQ(e.Alignment, vt::kAlignCentre);
    EXPECT_EQ(e.Font, vt::kFontLarge);
    EXPECT_EQ(e.Colour, vt::kColourGreen);
    char want[8];
    std::snprintf(want, sizeof want, "COND %d", j);
    EXPECT_STREQ(e.Text, want);
  }
  // Condition 1 is among those shown, so its override brings the offer back. The list itself
  // outlives BeginScreen and needs no refilling.
  vt::ConditionList.Override[1] = 2;
  vt::BeginScreen(20);
  vt::FillConditionList(4, 6);
  EXPECT_EQ(vt::OverrideOffered, 1);
}

// The second argument of ScreenColour picks the palette, 0 for the VCDU and 1 for the VCOM. The
// two differ only for codes 5 and 6, and the unknown codes 7 and 99 get the green of code 0.
TEST_F(SimLinkTest, ColoursByCode) {
  struct {
    int code;
    uint32_t vcdu;
    uint32_t vcom;
  } cases[] = {
      {0, vplat::Rgb(40, 220, 40), vplat::Rgb(40, 220, 40)},     {1, vplat::Rgb(220, 220, 220), vplat::Rgb(220, 220, 220)},
      {2, vplat::Rgb(96, 96, 220), vplat::Rgb(96, 96, 220)},     {3, vplat::Rgb(220, 40, 40), vplat::Rgb(220, 40, 40)},
      {4, vplat::Rgb(90, 90, 90), vplat::Rgb(90, 90, 90)},       {5, vplat::Rgb(0, 200, 200), vplat::Rgb(0, 220, 220)},
      {6, vplat::Rgb(220, 220, 100), vplat::Rgb(220, 220, 96)},  {7, vplat::Rgb(40, 220, 40), vplat::Rgb(40, 220, 40)},
      {99, vplat::Rgb(40, 220, 40), vplat::Rgb(40, 220, 40)},
  };
  for (const auto& c : cases) {
    // Starts at 1 to show that a visible colour writes 0 and does not merely leave the flag alone.
    int hidden = 1;
    EXPECT_EQ(vt::ScreenColour(c.code, 0, &hidden), c.vcdu) << c.code;
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(vt::ScreenColour(c.code, 1, &hidden), c.vcom) << c.code;
  }
  int hidden = 0;
  vt::ScreenColour(-1, 0, &hidden);
  EXPECT_EQ(hidden, 1);
  vt::ScreenColour(-5, 1, &hidden);
  EXPECT_EQ(hidden, 1);
  // Only -1 hides an entry on the VCDU: a lower code is another code, drawn green.
  hidden = 1;
  EXPECT_EQ(vt::ScreenColour(-2, 0, &hidden), vplat::Rgb(40, 220, 40));
  EXPECT_EQ(hidden, 0);
  // The VCOM hides -2 as it does -5, while the VCDU draws it.
  vt::ScreenColour(-2, 1, &hidden);
  EXPECT_EQ(hidden, 1);
}

// Odd rows up to 11 are small, but row 13 is large although it is odd. The row matters only for
// kFontByRow; an unknown font such as 5 falls back to large.
TEST_F(SimLinkTest, FontsByRowParity) {
  for (int row = 0; row <= 13; ++row) {
    bool small = row == 1 || row == 3 || row == 5 || row == 7 || row == 9 || row == 11;
    EXPECT_EQ(vt::ScreenFontOf(vt::kFontByRow, row), small ? vt::kFontSmall : vt::kFontLarge) << row;
    EXPECT_EQ(vt::ScreenFontOf(vt::kFontSmall, row), vt::kFontSmall);
    EXPECT_EQ(vt::ScreenFontOf(vt::kFontLarge, row), vt::kFontLarge);
    EXPECT_EQ(vt::ScreenFontOf(5, row), vt::kFontLarge);
  }
}

TEST_F(SimLinkTest, ScreenTableStartsEmptyWithItsCapacity) {
  EXPECT_EQ(ScreenTable.Count, 0);
  EXPECT_EQ(ScreenTable.Capacity, 64);
  // A restored table whose stored capacity is smaller holds only that many.
  ScreenTable.Capacity = 2;
  // The third add returns 2, the unchanged count: the limit comes from the Capacity field and not
  // from the constant kScreenEntries.
  vt::AddScreenLine(0, 1, "A");
  vt::AddScreenLine(0, 1, "B");
  EXPECT_EQ(vt::AddScreenLine(0, 1, "C"), 2);
}

}  // namespace
