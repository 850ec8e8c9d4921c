// Items.cfg: the two passes, the built-in rows, the class field with its cargo mark, the weight
// of humans.
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

// Adds nothing to PayloadWorld; it gives these tests a suite name of their own.
class ItemTypes : public PayloadWorld {};

// Reads just the first Count rows, in table order, so comparing the result checks the order and
// the number of rows as well as the texts.
std::vector<std::string> Descriptions() {
  std::vector<std::string> out;
  for (int i = 0; i < vt::ItemTypeTable.Count; ++i) out.push_back(vt::ItemTypeTable.Row[i].Description);
  return out;
}

TEST_F(ItemTypes, PassesKeepTheFirstRowsThenOriginsGroupsAndVipsThenOrdinaryCargo) {
  InstallItems();
  ASSERT_EQ(vt::LoadItems(), 1);
  // Pass 1: the first two rows, then the VIP, the group and the row with origin airports; pass 2:
  // the ordinary rows (a second PAX row and a second baggage row are left out); then Mail and the
  // group equipment.
  const std::vector<std::string> expected = {"Passenger",   "Baggage",          "VIP Guest",  "Tour Group",
                                             "Machine Parts", "Commercial Cargo", "Documents", "Misc. Items",
                                             "Live Animals", "Fragile Goods",    "Mail",      "Group Equipment"};
  EXPECT_EQ(Descriptions(), expected);
  // Counted apart from Count, which is 12 here.
  EXPECT_EQ(vt::ItemTypeTable.SpecialCount, 2);
  EXPECT_EQ(vt::WeightOfHumans, 170);
  EXPECT_TRUE(Logged("The weight of humans is 170 pounds."));

  // The fixed indices 10 and 11 rest on the order checked above: ten rows come from the file, then
  // the two built-in ones. A row added to the fixture shifts both.
  const vt::ItemType& mail = vt::ItemTypeTable.Row[10];
  EXPECT_EQ(mail.WeightMin, 25);
  EXPECT_EQ(mail.WeightMax, 100);
  EXPECT_EQ(mail.Frequency, 1000);
  EXPECT_EQ(mail.ClassMax, 1);
  EXPECT_STREQ(mail.Category, "Bag");
  EXPECT_STREQ(mail.Suffix, "s");
  const vt::ItemType& equipment = vt::ItemTypeTable.Row[11];
  EXPECT_EQ(equipment.WeightMin, 500);
  EXPECT_EQ(equipment.WeightMax, 5000);
  EXPECT_EQ(equipment.Frequency, 0);
  EXPECT_EQ(equipment.UnitWeightLimit, 20000);
  EXPECT_EQ(equipment.Zones, 7);
  EXPECT_STREQ(equipment.Category, "Crate");
}

TEST_F(ItemTypes, FieldsOfARowWithOriginsAndTheCargoMark) {
  InstallItems();
  ASSERT_EQ(vt::LoadItems(), 1);
  // Looked up by description, so these checks do not depend on where the passes put the row.
  const vt::ItemType& cargo = vt::ItemTypeTable.Row[vt::FindItemDescription("Commercial Cargo")];
  EXPECT_EQ(cargo.WeightMin, 100);
  EXPECT_EQ(cargo.WeightMax, 600);
  EXPECT_EQ(cargo.ClassMin, 0);
  EXPECT_EQ(cargo.ClassMax, -4);  // "0-4C": stored negative, cargo flights only
  // The C mark shows up twice, as the negative ClassMax and as this flag. Code that needs the
  // upper class itself must drop the sign, as -4 stands for class 4.
  EXPECT_EQ(cargo.CargoOnly, 1);
  EXPECT_EQ(cargo.Seasons, 15);   // not given
  const vt::ItemType& parts = vt::ItemTypeTable.Row[vt::FindItemDescription("Machine Parts")];
  EXPECT_STREQ(parts.Origins, "KDEN");
  EXPECT_EQ(parts.OriginRadius, 300);
  EXPECT_EQ(parts.Seasons, 15);   // 0 read as 15
  EXPECT_EQ(parts.Zones, 7);      // 0 read as 7
  EXPECT_EQ(parts.ClassMin, 2);
  EXPECT_EQ(parts.CargoOnly, 0);
  const vt::ItemType& live = vt::ItemTypeTable.Row[vt::FindItemDescription("Live Animals")];
  EXPECT_EQ(live.Special, vt::kItemLive);
}

TEST_F(ItemTypes, AFileWithItsOwnMailRowGetsNoSecondOne) {
  InstallItems("payload/items_mail");
  ASSERT_EQ(vt::LoadItems(), 1);
  const std::vector<std::string> d = Descriptions();
  EXPECT_EQ(std::count(d.begin(), d.end(), "Mail"), 1);
  EXPECT_EQ(d.back(), "Group Equipment");
  // The minimum tells the two rows apart: 10 comes from the file, while the built-in Mail row has
  // 25.
  EXPECT_EQ(vt::ItemTypeTable.Row[vt::FindItemDescription("Mail")].WeightMin, 10);  // the file's row
}

TEST_F(ItemTypes, NoFileLeavesTheTableEmpty) {
  EXPECT_EQ(vt::LoadItems(), -1);
  EXPECT_EQ(vt::ItemTypeTable.Count, 0);
}

TEST_F(ItemTypes, ALoadMapWeightOfHumansSetsThePassengerRows) {
  InstallItems();
  // Must be set before LoadItems, which takes the passenger weight from the load map; without it
  // the same file gives 170.
  vt::LoadMap.POUNDS_PER_PAX = 200;
  ASSERT_EQ(vt::LoadItems(), 1);
  EXPECT_EQ(vt::WeightOfHumans, 200);
  EXPECT_EQ(vt::ItemTypeTable.Row[0].WeightMin, 200);
  const vt::ItemType& vip = vt::ItemTypeTable.Row[vt::FindItemCategory("VIP")];
  EXPECT_EQ(vip.WeightMin, 200);
  // Minimum and maximum are both 200, so a VIP's weight has no spread.
  EXPECT_EQ(vip.WeightMax, 200);
}

TEST_F(ItemTypes, AddedRowsCutLongTextsAndTheTableHasALimit) {
  // The return value is the index of the new row, so the first row of an empty table gives 0.
  EXPECT_EQ(vt::AddItemType(170, 170, "", "PAX", "Passenger"), 0);
  EXPECT_EQ(vt::WeightOfHumans, 170);
  int i = vt::AddItemType(1, 2, "plural", "CategoryTooLong", "Item");
  ASSERT_EQ(i, 1);
  // Texts are cut, not refused: the category keeps 9 characters and the suffix 4, and the row is
  // still added.
  EXPECT_STREQ(vt::ItemTypeTable.Row[i].Category, "CategoryT");
  EXPECT_STREQ(vt::ItemTypeTable.Row[i].Suffix, "plur");
  EXPECT_TRUE(Logged("SSF P102"));
  EXPECT_TRUE(Logged("SSF P103"));
  EXPECT_EQ(vt::ItemTypeTable.Row[i].Seasons, 15);
  while (vt::ItemTypeTable.Count < vt::kMaxItemTypes) vt::AddItemType(1, 1, "", "Unit", "Filler");
  // The loop above has filled the table up to kMaxItemTypes, so a further row is turned down with
  // -1.
  EXPECT_EQ(vt::AddItemType(1, 1, "", "Unit", "One too many"), -1);
}

TEST_F(ItemTypes, AContractReplacesTheTable) {
  InstallItems();
  ASSERT_EQ(vt::LoadItems(), 1);
  vt::ContractItems.Active = 1;
  vt::ContractItems.Count = 1;
  vt::ContractItems.Item[0] = {300, 900, vt::kItemFragile, "Crate", "s", "Relief Supplies"};
  EXPECT_EQ(vt::UseContractItems(), 1);
  // The twelve rows loaded from the file are gone; the contract's row is not appended to them.
  ASSERT_EQ(vt::ItemTypeTable.Count, 1);
  const vt::ItemType& row = vt::ItemTypeTable.Row[0];
  EXPECT_STREQ(row.Description, "Relief Supplies");
  // The contract item gives no frequency, class, zones or seasons. UseContractItems fills them in:
  // 1000, an upper class of 4, zones 7 and seasons 15.
  EXPECT_EQ(row.Frequency, 1000);
  EXPECT_EQ(row.ClassMax, 4);
  EXPECT_EQ(row.Zones, 7);
  EXPECT_EQ(row.Seasons, 15);
  EXPECT_EQ(vt::ItemTypeTable.SpecialCount, 1);
  // ContractItems is global, so the active contract is cleared here to keep it from reaching later
  // tests.
  vt::ContractItems = vt::ContractItemsRec{};
}

}  // namespace
}  // namespace paytest
