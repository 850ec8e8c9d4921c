// The item types a manifest can hold (Config\Items.cfg): passengers, VIPs, groups, baggage, mail and
// cargo of many kinds, each with its weight range, frequency, the aircraft sizes that carry it, its
// special-handling flags, seasons, climate zones and origin airports. Row 0 is the passenger row
// and row 1 the baggage row; the reader adds the built-in Mail and Group Equipment rows.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxItemTypes = 1024;
constexpr int kItemCategorySize = 10;     // "PAX", "Crate", "Pallet" ... (9 characters)
constexpr int kItemSuffixSize = 5;        // "s"
constexpr int kItemDescriptionSize = 64;  // "Commercial Cargo" ...
constexpr int kItemOriginsSize = 512;     // one ICAO or a list of them
constexpr int kItemTextSize = 64;

// Special-handling flags of an item type and of a manifest line.
constexpr int kItemPriority = 1;
constexpr int kItemFragile = 2;
constexpr int kItemLive = 4;
constexpr int kItemNeedsPassengers = 8;

struct ItemType {
  int32_t WeightMin;         // pounds per unit
  int32_t WeightMax;
  int32_t Frequency;         // chance out of 1000 in a pass (0 = never)
  int32_t ClassMin;          // aircraft size classes; negative when the field had a C
  int32_t ClassMax;
  int32_t CargoOnly;         // 1 when the class field had a C (also for a class range 0-0)
  int32_t Special;           // kItemPriority | kItemFragile | kItemLive | kItemNeedsPassengers
  char Category[kItemCategorySize];
  char Suffix[kItemSuffixSize];
  char Description[kItemDescriptionSize];
  int32_t UnitWeightLimit;   // skipped when the aircraft's largest unit weight is set and below
  int64_t Reserve;           // read and kept
  int32_t Specialization;    // airline SPECIALIZATION the item needs (0 = any without one)
  int32_t Seasons;           // bits 1 spring, 2 summer, 4 autumn, 8 winter (0 read as 15)
  int32_t Zones;             // bits 1 tropics, 2 temperate, 4 polar (0 read as 7)
  char Origins[kItemOriginsSize];  // empty = anywhere
  int32_t OriginRadius;      // nm
  char Text1[kItemTextSize];
  char Text2[kItemTextSize];
};

struct ItemTypeTableRec {
  int32_t Count = 0;
  int32_t SpecialCount = 0;  // rows with special flags
  ItemType Row[kMaxItemTypes] = {};
};
extern ItemTypeTableRec ItemTypeTable;

// The weight of one person in pounds: the load map's POUNDS_PER_PAX, or the first (passenger) row
// of the table. 170 until either sets it.
extern int WeightOfHumans;

// Reads SimRoot + "Valtorine\Config\Items.cfg" into the table (emptied first) in two passes, then
// adds the built-in rows. 1 read; -1 the file cannot be opened (the table is then empty).
int LoadItems();
// Appends a row with the other fields 0 or empty (seasons 15, zones 7). Its index, or -1 when the
// table is full. The first row of an empty table sets the weight of humans when it is a PAX row.
int AddItemType(int weightMin, int weightMax, const char* suffix, const char* category, const char* description);
// Every "PAX" and "VIP" row weighs the weight of humans.
void SetPaxItemWeights();
constexpr int kMaxContractItems = 64;
struct ContractItem {
  int32_t WeightMin;
  int32_t WeightMax;
  int32_t Special;
  char Category[10];
  char Suffix[5];
  char Description[64];
};
// The active contract's own item list (the missions reset it with their tables; contract files
// give no items, so it stays inactive and empty).
struct ContractItemsRec {
  int32_t Active = 0;  // 1 while a contract with its own items runs
  int32_t Count = 0;
  ContractItem Item[kMaxContractItems] = {};
};
extern ContractItemsRec ContractItems;
// Replaces the table by the active contract's item list. 1.
int UseContractItems();
// The first row whose description (or category, for FindItemCategory) equals the text; -1 none.
int FindItemDescription(const char* description);
int FindItemCategory(const char* category);

// The comma-separated field reader of the cabin files (Items.cfg, manifests, load maps), over the
// shared tokenizer's LineBuffer and Cursor: leading blanks skipped, the field read up to ',' or the
// line's end, at most maxChars - 1 characters kept in Token (the rest of the field skipped), blanks
// at its end dropped, upper-cased when asked; the cursor is left behind the ','. Returns the
// field's length, or -1 when the line had no further field.
int ReadCommaField(int upper, int maxChars);

// Empties the table and returns the weight of humans to 170, for tests.
void ResetItemTypesState();

}  // namespace vt
