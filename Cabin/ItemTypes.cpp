// Item types: the Items.cfg reader with its two passes and built-in rows, the row helpers, and the
// contract item list that replaces the table while a mission carries its own freight.
#include "Cabin/ItemTypes.h"

#include <cstdio>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/PendingCabin.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"

namespace vt {

// Items.cfg is turned into one table of item rows, which other code searches by description or
// category. LoadItems reads the file twice: ReadPass parses each usable line through the shared
// Cursor and Token, a filter picks the rows of that pass, and StoreRow appends them and keeps the
// counters in step. Built-in rows follow, and the passenger weight may then be replaced by the one
// from the load map, which therefore has to be loaded earlier. UseContractItems overwrites the
// same table, so the file's rows are gone until LoadItems runs again.
ItemTypeTableRec ItemTypeTable;
int WeightOfHumans = 170;
ContractItemsRec ContractItems;

namespace {

constexpr int kItemsLineChars = 1023;
// Serves as the starting weight and also as the mark by which LoadItems sees that the first row
// still has the default.
constexpr int kDefaultHumanWeight = 170;

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads "min" or "min-max" (a '-' after the first character joins the two); an optional letter C
// anywhere sets *cargo.
void ReadRange(const char* text, int32_t* low, int32_t* high, int* cargo) {
  *low = DecimalValue(text);
  *high = *low;
  // The search starts at the second character so that a leading minus stays a sign: -3--1 splits
  // into -3 and -1. The test of text[0] keeps it from stepping past the end of an empty text.
  const char* dash = text[0] ? std::strchr(text + 1, '-') : nullptr;
  if (dash) *high = DecimalValue(dash + 1);
  if (cargo) *cargo = (std::strchr(text, 'C') || std::strchr(text, 'c')) ? 1 : 0;
}

// Accepts blanks and a sign in front. Digits are taken only while another one cannot overflow, so
// an overlong number keeps its leading digits and the rest is ignored.
int64_t Decimal64(const char* text) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  int64_t v = 0;
  while (*p >= '0' && *p <= '9' && v < INT64_MAX / 10 - 10) v = v * 10 + (*p++ - '0');
  return negative ? -v : v;
}

// Stores a row at the table's end; the first row of an empty table that is a passenger row gives
// the weight of humans. The row's index, or -1 when the table is full.
int StoreRow(const ItemType& row) {
  // A full table refuses the row and changes no counter.
  if (ItemTypeTable.Count >= kMaxItemTypes) return -1;
  int index = ItemTypeTable.Count++;
  ItemTypeTable.Row[index] = row;
  if (row.Special != 0) ItemTypeTable.SpecialCount++;
  if (index == 0 && std::strcmp(row.Category, "PAX") == 0 && row.WeightMin > 0) {
    WeightOfHumans = row.WeightMin;
    LogFormat("The weight of humans is %d pounds.", WeightOfHumans);
  }
  return index;
}

// Parses the current line of Items.cfg into row. Returns 1 when the line gave a row.
int ParseItemLine(ItemType* row) {
  *row = ItemType{};
  // These values hold for lines that end before the fields for seasons and zones; further down an
  // explicit 0 is turned into the same values.
  row->Seasons = 15;
  row->Zones = 7;
  // Only a line without a first field gives no row. From here on a short line still counts, with
  // the remaining fields at their defaults.
  if (ReadCommaField(0, kTokenSize) < 0) return 0;
  ReadRange(Token, &row->WeightMin, &row->WeightMax, nullptr);
  if (ReadCommaField(0, kTokenSize) >= 0) row->Frequency = DecimalValue(Token);
  if (ReadCommaField(1, kTokenSize) >= 0) {
    int cargo = 0;
    ReadRange(Token, &row->ClassMin, &row->ClassMax, &cargo);
    if (cargo) {
      row->CargoOnly = 1;
      // Negative classes mark cargo rows: 2-4C becomes ClassMin -2 and ClassMax -4, so for such
      // rows the order holds for the absolute values.
      if (row->ClassMin > 0) row->ClassMin = -row->ClassMin;
      if (row->ClassMax > 0) row->ClassMax = -row->ClassMax;
    }
  }
  if (ReadCommaField(0, kTokenSize) >= 0) row->Special = DecimalValue(Token);
  if (ReadCommaField(0, kItemCategorySize) >= 0) scpy(row->Category, kItemCategorySize, Token);
  // A category of two characters or fewer ends the parsing, but the row is still returned; the
  // same goes for a short description.
  if (std::strlen(row->Category) <= 2) return 1;
  if (ReadCommaField(0, kItemSuffixSize) >= 0) scpy(row->Suffix, kItemSuffixSize, Token);
  if (ReadCommaField(0, kItemDescriptionSize) >= 0) scpy(row->Description, kItemDescriptionSize, Token);
  if (std::strlen(row->Description) <= 2) return 1;
  // Fields 8 to 16, each only while the line goes on.
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->UnitWeightLimit = DecimalValue(Token);
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->Reserve = Decimal64(Token);
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->Specialization = DecimalValue(Token);
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->Seasons = DecimalValue(Token);
  if (row->Seasons == 0) row->Seasons = 15;
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->Zones = DecimalValue(Token);
  if (row->Zones == 0) row->Zones = 7;
  if (ReadCommaField(1, kItemOriginsSize - 1) < 0) return 1;
  scpy(row->Origins, kItemOriginsSize, Token);
  if (ReadCommaField(0, kTokenSize) < 0) return 1;
  row->OriginRadius = DecimalValue(Token);
  if (ReadCommaField(0, kItemTextSize) < 0) return 1;
  scpy(row->Text1, kItemTextSize, Token);
  if (ReadCommaField(0, kItemTextSize) < 0) return 1;
  scpy(row->Text2, kItemTextSize, Token);
  return 1;
}

bool Contains(const char* text, const char* word) { return std::strstr(text, word) != nullptr; }

// Pass 1 keeps the first two rows and, after them, the rows with origin airports, VIPs and groups.
bool FirstPassRow(const ItemType& row, int fileRow) {
  // The index counts parsed rows, so comments and blank lines before them do not matter.
  if (fileRow < 2) return true;
  return row.Origins[0] != 0 || Contains(row.Category, "VIP") || Contains(row.Category, "GROUP");
}

// Pass 2 appends the ordinary rows: no origin airports, no VIP, GROUP or PAX, no baggage.
bool SecondPassRow(const ItemType& row, int fileRow) {
  if (fileRow < 2 || row.Origins[0] != 0) return false;
  // A PAX or Baggage row after the first two that names no origins, and is neither VIP nor GROUP,
  // is taken by neither pass and does not reach the table.
  if (Contains(row.Category, "VIP") || Contains(row.Category, "GROUP") || Contains(row.Category, "PAX")) return false;
  return !Contains(row.Description, "Baggage");
}

// One pass over the open file. Returns 0 when the table filled up.
int ReadPass(vplat::File* file, int pass) {
  int fileRow = 0;
  ItemType row;
  while (ReadLine(file, kItemsLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (!ParseItemLine(&row)) continue;
    bool take = pass == 1 ? FirstPassRow(row, fileRow) : SecondPassRow(row, fileRow);
    // Counted before the filter result is used, so that both passes give a row the same number and
    // the first two are not stored twice.
    ++fileRow;
    if (!take) continue;
    if (StoreRow(row) < 0) return 0;
  }
  return 1;
}

}  // namespace

// Reads the next field into Token and moves Cursor past its comma. It returns the length, 0 for an
// empty field and -1 at the end of the line, so a comma at the very end adds no field. Blanks
// around the text are dropped: "  Bag ,x" gives Bag and 3.
int ReadCommaField(int upper, int maxChars) {
  if (maxChars < 1 || maxChars > kTokenSize) maxChars = kTokenSize;
  Token[0] = 0;
  if (Cursor < 0) Cursor = 0;
  if (Cursor >= kLineBufferSize - 1) return -1;
  char c = LineBuffer[Cursor];
  if (c == 0 || c == '\r' || c == '\n') return -1;
  while (IsBlank(LineBuffer[Cursor])) ++Cursor;
  int n = 0;
  while (Cursor < kLineBufferSize - 1) {
    c = LineBuffer[Cursor];
    if (c == 0 || c == ',' || c == '\r' || c == '\n') break;
    ++Cursor;
    // Characters beyond the limit are still consumed, so Cursor ends at the next field and not in
    // the middle of this one.
    if (n < maxChars - 1) Token[n++] = upper ? Upper(c) : c;
  }
  while (n > 0 && IsBlank(Token[n - 1])) --n;
  Token[n] = 0;
  if (LineBuffer[Cursor] == ',') ++Cursor;
  return n;
}

int LoadItems() {
  char path[kPathSize];
  ConfigFilePath(path, kPathSize, "Items.cfg");
  // Cleared before the file is opened, so a missing Items.cfg returns -1 with an empty table.
  ItemTypeTable.Count = 0;
  ItemTypeTable.SpecialCount = 0;
  {
    ReadFile in(path);
    if (!in.file) return -1;
    ReadPass(in.file, 1);
  }
  {
    // Opened anew to read from the start. Because the ordinary rows come second, they are the ones
    // that find no room when the table fills up.
    ReadFile in(path);
    if (in.file && ItemTypeTable.Count < kMaxItemTypes) ReadPass(in.file, 2);
  }
  // Added only when the file has no row described exactly as Mail; an empty table does not get
  // one.
  if (ItemTypeTable.Count > 0 && FindItemDescription("Mail") < 0) {
    int mail = AddItemType(25, 100, "s", "Bag", "Mail");
    if (mail >= 0) {
      ItemTypeTable.Row[mail].Frequency = 1000;
      ItemTypeTable.Row[mail].ClassMin = 0;
      ItemTypeTable.Row[mail].ClassMax = 1;
    }
  }
  // Added whatever the file holds. A full table gives -1, and the row is then left out.
  int group = AddItemType(500, 5000, "s", "Crate", "Group Equipment");
  if (group >= 0) {
    ItemTypeTable.Row[group].UnitWeightLimit = 20000;
    ItemTypeTable.Row[group].Zones = 7;
  }
  // The load map's weight applies only while the first row still says 170. With POUNDS_PER_PAX at
  // 190 the PAX and VIP rows change to 190, but a first row of 180 keeps the file's weights.
  if (LoadMap.POUNDS_PER_PAX != kDefaultHumanWeight && ItemTypeTable.Count > 0 &&
      ItemTypeTable.Row[0].WeightMin == kDefaultHumanWeight) {
    WeightOfHumans = LoadMap.POUNDS_PER_PAX;
    SetPaxItemWeights();
  }
  return 1;
}

// Null texts become empty. A text that scpy does not report as 1 is logged and the row is stored
// all the same. Fields not set here stay 0, so callers fill in the rest through the returned
// index.
int AddItemType(int weightMin, int weightMax, const char* suffix, const char* category, const char* description) {
  ItemType row{};
  row.WeightMin = weightMin;
  row.WeightMax = weightMax;
  row.Seasons = 15;
  if (scpy(row.Description, kItemDescriptionSize, description ? description : "") != 1) LogMessage("SSF P101");
  if (scpy(row.Category, kItemCategorySize, category ? category : "") != 1) LogMessage("SSF P102");
  if (scpy(row.Suffix, kItemSuffixSize, suffix ? suffix : "") != 1) LogMessage("SSF P103");
  return StoreRow(row);
}

// Compares the whole category, unlike the pass filters, which look for the word anywhere. Minimum
// and maximum become equal, which leaves no spread in a person's weight.
void SetPaxItemWeights() {
  for (int i = 0; i < ItemTypeTable.Count; ++i) {
    ItemType& row = ItemTypeTable.Row[i];
    if (std::strcmp(row.Category, "PAX") == 0 || std::strcmp(row.Category, "VIP") == 0) {
      row.WeightMin = WeightOfHumans;
      row.WeightMax = WeightOfHumans;
    }
  }
}

int UseContractItems() {
  ItemTypeTable.Count = 0;
  ItemTypeTable.SpecialCount = 0;
  int count = ContractItems.Count;
  // Keeps the loop within the Item array, whatever count was set.
  if (count > kMaxContractItems) count = kMaxContractItems;
  for (int i = 0; i < count; ++i) {
    const ContractItem& item = ContractItems.Item[i];
    ItemType row{};
    row.WeightMin = item.WeightMin;
    row.WeightMax = item.WeightMax;
    row.Special = item.Special;
    scpy(row.Category, kItemCategorySize, item.Category);
    scpy(row.Suffix, kItemSuffixSize, item.Suffix);
    scpy(row.Description, kItemDescriptionSize, item.Description);
    row.Frequency = 1000;
    row.ClassMin = 0;
    row.ClassMax = 4;
    row.Seasons = 15;
    row.Zones = 7;
    // Goes through StoreRow, so a PAX item in first place also sets WeightOfHumans.
    StoreRow(row);
  }
  return 1;
}

// Returns the first exact match, case included, or -1. The text must not be null, since strcmp
// reads it.
int FindItemDescription(const char* description) {
  for (int i = 0; i < ItemTypeTable.Count; ++i)
    if (std::strcmp(ItemTypeTable.Row[i].Description, description) == 0) return i;
  return -1;
}

int FindItemCategory(const char* category) {
  for (int i = 0; i < ItemTypeTable.Count; ++i)
    if (std::strcmp(ItemTypeTable.Row[i].Category, category) == 0) return i;
  return -1;
}

// Clears the table and restores the default weight; ContractItems is left untouched.
void ResetItemTypesState() {
  ItemTypeTable.Count = 0;
  ItemTypeTable.SpecialCount = 0;
  std::memset(ItemTypeTable.Row, 0, sizeof ItemTypeTable.Row);
  WeightOfHumans = kDefaultHumanWeight;
}

}  // namespace vt
