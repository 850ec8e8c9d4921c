// The device's screen text table and its writers.
#include "Device/ScreenTable.h"

#include <cstdio>
#include <cstring>

#include "Foundation/Identity.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Drawing.h"

namespace vt {

// Holds the text entries of the current screen and the rules for writing and painting them. A page
// starts with BeginScreen, which sets the count back to zero, then appends through AddScreenText
// or PutScreenText. Both take a slot from NextEntry, fill it, cut the text to its row and raise
// Count last. Hiding changes only an entry's colour, so positions and count stay as they were.
ScreenTableRec ScreenTable = {{}, 0, kScreenEntries, 0};
int PageLive = 0;
int OverrideOffered = 0;

namespace {

// The next free entry, or nullptr when the table is full.
ScreenText* NextEntry() {
  // Capacity comes back with a saved flight state, so it is checked before it bounds an index: 100
  // or -1 becomes 64, while 10 is kept.
  int capacity = ScreenTable.Capacity;
  if (capacity > kScreenEntries || capacity < 0) capacity = kScreenEntries;
  if (ScreenTable.Count < 0) ScreenTable.Count = 0;
  if (ScreenTable.Count >= capacity) return nullptr;
  ScreenText* e = &ScreenTable.Entries[ScreenTable.Count];
  // Clears what an earlier screen left in the slot. Count is not raised here; the writer does that
  // once the entry is filled.
  std::memset(e, 0, sizeof *e);
  return e;
}

void CopyCut(char* out, const char* text) {
  std::snprintf(out, kScreenTextSize, "%s", text ? text : "");
}

// Cuts a stored entry's text to the width of its row from its column on.
void CutToRow(ScreenText* e) {
  const int width = ScreenRowWidth(e->Column);
  if (width < static_cast<int>(std::strlen(e->Text))) e->Text[width] = '\0';
}

}  // namespace

int ScreenRowWidth(int column) {
  if (CurrentDeliverable != Deliverable::Vcom) return kVcduRowCharacters;
  if (column < 0) column = 0;
  int width = kVcomColumns - column;
  // Column 0 would give 40 characters, but an entry holds 39 and the terminator. Column 30 gives
  // 10.
  if (width > kScreenTextSize - 1) width = kScreenTextSize - 1;
  return width > 0 ? width : 0;
}

int FirstIfOutside(int index, int count) { return index >= 0 && index < count ? index : 0; }

int BeginScreen(int page) {
  ScreenTable.Count = 0;
  ScreenTable.Page = page;
  return page;
}

int AddScreenText(int row, int alignment, int font, const char* text, int colour) {
  ScreenText* e = NextEntry();
  if (!e) return ScreenTable.Count;
  e->Row = row;
  e->Column = 0;
  e->Alignment = alignment;
  e->Font = font;
  CopyCut(e->Text, text);
  CutToRow(e);
  e->Colour = colour;
  return ++ScreenTable.Count;
}

int AddScreenLine(int row, int alignment, const char* text) { return AddScreenText(row, alignment, kFontByRow, text, kColourGreen); }

int PutScreenText(int row, int column, const char* text, int colour) {
  ScreenText* e = NextEntry();
  if (!e) return ScreenTable.Count;
  if (!text) text = "";
  int alignment = column;
  if (column == -1) {
    int length = static_cast<int>(std::strlen(text));
    // A text of 10 characters starts at column 8; one of 30 gives -2, which ScreenRowWidth treats
    // as column 0.
    column = (26 - length) / 2;  // C++ division rounds toward zero
    alignment = kAlignCentre;
  }
  e->Row = row;
  e->Column = column;
  e->Alignment = alignment;
  e->Font = kFontByRow;
  scpy_s(e->Text, kScreenTextSize, text, 0);
  CutToRow(e);
  e->Colour = colour;
  return ++ScreenTable.Count;
}

int PutScreenLine(int row, int column, const char* text) { return PutScreenText(row, column, text, kColourGreen); }

void HideScreenRow(int row) {
  // The second bound keeps the loop inside the array even when Count is larger than the table.
  for (int i = 0; i < ScreenTable.Count && i < kScreenEntries; ++i) {
    if (ScreenTable.Entries[i].Row == row) ScreenTable.Entries[i].Colour = kColourHidden;
  }
}

int AddLskText(int key, int font, const char* text, int colour) {
  // Keys 3 and 9 share row 6: 2 * 3 on the left, 2 * (9 - 6) on the right.
  if (key >= 1 && key <= 6) return AddScreenText(2 * key, kAlignLeft, font, text, colour);
  if (key >= 7 && key <= 12) return AddScreenText(2 * (key - 6), kAlignRight, font, text, colour);
  return ScreenTable.Count;
}

int AddLskLabel(int key, const char* text) { return AddLskText(key, kFontByRow, text, kColourGreen); }

void FillConditionList(int firstRow, int rows) {
  // Hiding has to come first, because it works by row and would also hide the conditions written
  // below.
  for (int r = 0; r < rows; ++r) HideScreenRow(firstRow + r);
  OverrideOffered = 0;
  int count = ConditionList.Count;
  if (count > kConditions) count = kConditions;
  for (int j = 0; j < count && j < rows; ++j) {
    AddScreenText(firstRow + j, kAlignCentre, kFontLarge, ConditionList.Text[j], kColourGreen);
    if (ConditionList.Override[j] > 0) OverrideOffered = 1;
  }
}

uint32_t ScreenColour(int code, int vcom, int* hidden) {
  // The VCOM leaves out every negative code; the VCDU only -1 and paints any other code green.
  int hide = vcom ? code < 0 : code == kColourHidden;
  if (hidden) *hidden = hide;
  switch (code) {
    case kColourWhite:
      return vplat::Rgb(220, 220, 220);
    case kColourBlue:
      return vplat::Rgb(96, 96, 220);
    case kColourRed:
      return vplat::Rgb(220, 40, 40);
    case kColourGrey:
      return vplat::Rgb(90, 90, 90);
    case kColourCyan:
      return vcom ? vplat::Rgb(0, 220, 220) : vplat::Rgb(0, 200, 200);
    case kColourYellow:
      return vcom ? vplat::Rgb(220, 220, 96) : vplat::Rgb(220, 220, 100);
    default:
      return hide ? 0 : vplat::Rgb(40, 220, 40);
  }
}

int ScreenFontOf(int fontCode, int row) {
  if (fontCode == kFontSmall) return kFontSmall;
  if (fontCode != kFontByRow) return kFontLarge;
  // Row 13 is odd but not in this list, so it takes the large font.
  bool smallRow = row == 1 || row == 3 || row == 5 || row == 7 || row == 9 || row == 11;
  return smallRow ? kFontSmall : kFontLarge;
}

void ResetScreenTableState() {
  std::memset(&ScreenTable, 0, sizeof ScreenTable);
  // The clearing above leaves Capacity at 0, with which NextEntry would refuse every entry.
  ScreenTable.Capacity = kScreenEntries;
  ScreenTable.Page = 0;
  ScreenDirty = 0;
  PageLive = 0;
  OverrideOffered = 0;
  std::memset(&ConditionList, 0, sizeof ConditionList);
}

}  // namespace vt
