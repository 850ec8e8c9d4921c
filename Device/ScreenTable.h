// The device's screen: one module-wide table of text entries that a page fills and the gauge paints
// on its next update. The VCDU places an entry by row, alignment and font on 24 columns by 14 rows;
// the VCOM by row and column on 40 columns by 12 rows. The table is saved with the flight state.
#pragma once
#include <cstdint>

#include "Foundation/PageState.h"  // ScreenDirty
#include "Monitor/Readiness.h"

namespace vt {

constexpr int kScreenTextSize = 40;   // 39 characters and the terminator
constexpr int kScreenEntries = 64;
constexpr int kVcomColumns = 40;     // the VCOM's grid, placed by row and column
constexpr int kVcomRows = 12;
// The characters a VCDU row is given: its 24 cells in the screen's fonts, whose characters are
// narrower than a cell, take the widest lines the pages write (the commitments' 35 characters, the
// message list's lines wrapped at 34); no text from outside runs further.
constexpr int kVcduRowCharacters = 35;
constexpr int kScratchpadRow = 13;    // the VCDU's scratchpad row, painted by the gauge itself

// Alignment codes (the VCDU).
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = -1;
constexpr int kAlignRight = -2;
// Font codes (the VCDU).
constexpr int kFontByRow = 0;
constexpr int kFontSmall = 1;
constexpr int kFontLarge = 2;
// Colour codes; any other non-negative code paints green.
constexpr int kColourHidden = -1;
constexpr int kColourGreen = 0;
constexpr int kColourWhite = 1;
constexpr int kColourBlue = 2;
constexpr int kColourRed = 3;
constexpr int kColourGrey = 4;
constexpr int kColourCyan = 5;
constexpr int kColourYellow = 6;

// One entry; every field a 32-bit signed integer except the text.
struct ScreenText {
  int32_t Row;        // 0 = top
  int32_t Column;     // first character's column (the VCOM)
  int32_t Alignment;  // 1 left, -1 centred, -2 right (the VCDU)
  int32_t Font;       // 0 by row parity, 1 small, 2 large (the VCDU)
  char Text[kScreenTextSize];
  int32_t Colour;     // colour code, -1 hidden
};
static_assert(sizeof(ScreenText) == 60, "ScreenText is saved with the flight state");

struct ScreenTableRec {
  ScreenText Entries[kScreenEntries];
  int32_t Count;      // entries in use
  int32_t Capacity;   // 64, saved with the flight state
  int32_t Page;       // the page id the table was begun for
};
static_assert(sizeof(ScreenTableRec) == 60 * 64 + 12, "ScreenTable is saved with the flight state");

extern ScreenTableRec ScreenTable;
extern int PageLive;         // the gauge renders the current page again every 19 updates while set
extern int OverrideOffered;  // a shown condition may be overridden by the pilot

// ConditionList, the readiness checks' list, is the monitor's (Monitor/Readiness.h).
static_assert(kConditionTextSize == kScreenTextSize, "a condition line fills one screen entry");

// The characters an entry may show on its row: the VCDU's 35 whatever its alignment and font; on the
// VCOM the columns from the entry's column to the edge (39 at most, as the table keeps). Every writer
// cuts its text to this width, so a text from outside (a station name, a report, a manifest name, an
// aircraft title) never runs past the screen's edge.
int ScreenRowWidth(int column);
// The entry a page shows of a list of `count`: `index` when it lies inside the list, else the first
// (0). A page reached with a record index, cursor or sub-page outside its list takes the first.
int FirstIfOutside(int index, int count);

// Empties the table and records the page it is begun for. Returns page.
int BeginScreen(int page);
// Appends an entry (column 0; text cut to the row's width). The new count, or the count unchanged
// when the table is full.
int AddScreenText(int row, int alignment, int font, const char* text, int colour);
int AddScreenLine(int row, int alignment, const char* text);  // font 0, green
// The column-based writer: column -1 centres ((26 - length) / 2, alignment -1); any other column is
// stored as the column and as the alignment. The text goes through the bounded copy (an overrun of
// the 39 characters is logged), then is cut to the row's width. The new count, or the count unchanged when the table is full.
int PutScreenText(int row, int column, const char* text, int colour);
int PutScreenLine(int row, int column, const char* text);  // green
// Gives every entry of the row the colour -1 (hidden; still counted).
void HideScreenRow(int row);
// The label of line-select key 1..12: keys 1..6 left on rows 2, 4, ... 12; keys 7..12 right on the
// same rows. Any other key writes nothing (returns the count unchanged).
int AddLskText(int key, int font, const char* text, int colour);
int AddLskLabel(int key, const char* text);
// Hides `rows` rows from firstRow on and writes the conditions there (centred, large, green);
// OverrideOffered tells whether a shown condition may be overridden.
void FillConditionList(int firstRow, int rows);

// The paint colour of a colour code (0x00BBGGRR, see Platform/Api/Drawing.h); vcom selects the
// VCOM's cyan and yellow. A hidden entry (-1; on the VCOM any code below 0) has no colour: it is
// not painted (returns 0 then, with *hidden set); the VCDU paints other codes below -1 green.
uint32_t ScreenColour(int code, int vcom, int* hidden);
// The font a VCDU entry is painted in: 1 small or 2 large, by its font code and row.
int ScreenFontOf(int fontCode, int row);

// Empties the table, the flags and the condition list, for tests.
void ResetScreenTableState();

}  // namespace vt
