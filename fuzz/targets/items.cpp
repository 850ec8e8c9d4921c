// Config\Items.cfg: read, and its rows looked up by description and category.
#include "Cabin/ItemTypes.h"
#include "Foundation/Profile.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(items) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetItemTypesState();
  char path[vt::kPathSize];
  vt::ConfigFilePath(path, sizeof path, "Items.cfg");
  if (!vtfuzz::PutFile(path, data, size)) return 0;
  if (vt::LoadItems() != 1) return 0;
  vt::SetPaxItemWeights();
  vt::FindItemDescription("Mail");
  vt::FindItemCategory("PAX");
  return 0;
}
