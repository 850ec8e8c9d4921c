// The trip's leg table (LegTable.h).
#include "WorldData/LegTable.h"

namespace vt {

LegTableRec LegTable;

// Searches from the top, so gaps do not matter: with slots 0 and 3 used it returns 3.
int LegTableLastIndex() {
  for (int i = kLegSlots - 1; i >= 0; --i)
    if (LegTable.Slot[i].Used) return i;
  return -1;
}

// Either output may be null; both stay untouched on 0.
int LegTableKeys(int index, int* key1, int* key2) {
  if (index < 0 || index >= kLegSlots || !LegTable.Slot[index].Used) return 0;
  if (key1) *key1 = LegTable.Slot[index].FlightNo;
  if (key2) *key2 = LegTable.Slot[index].Seq;
  return 1;
}

}  // namespace vt
