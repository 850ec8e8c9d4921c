/*
 * Holds the failure catalogue as one constant array and offers two ways into it: by row number,
 * with optional outputs, and by failure number, which is compared with the stored code less its
 * last digit.
 */
#include "Record/FailureTable.h"

#include <cstddef>

namespace vt {

// The position of a line is the row number both functions deal in, so moving a line changes which
// failure a given row means. The size is fixed by kFailureRows: an extra line does not compile,
// while a missing one leaves a zeroed last row with a null name.
const std::array<FailureRow, kFailureRows> FailureTable = {{
    {1001, 15, 20, 0, 0, 3, "Magnetic Compass INOP"},
    {1017, -1, 15, 1, 0, 6, "NAV1 INOP"},
    {1025, -1, 15, 0, 0, 6, "NAV2 INOP"},
    {1035, -1, 15, 1, 0, 6, "COM1 INOP"},
    {1045, -1, 15, 0, 0, 6, "COM2 INOP"},
    {1055, -1, 10, 0, 0, 6, "ADF INOP"},
    {1061, 14, 10, 0, 0, 6, "RMI INOP"},
    {1075, -1, 25, 1, 0, 8, "Transponder INOP"},
    {1081, 13, 5, 0, 0, 5, "VSI INOP"},
    {1095, -1, 5, 0, 0, 5, "Turn Coordinator INOP"},
    {1107, -1, 10, 0, 0, 8, "Fuel Gauge INOP"},
    {2005, 4, 5, 1, 15, 5, "Pitot Static Line INOP"},
    {2011, 18, 5, 1, 15, 5, "Altimeter INOP"},
    {2021, 16, 4, 1, 20, 7, "Attitude Indicator INOP"},
    {2037, -1, 3, 1, 20, 7, "Avionics INOP"},
    {2041, 17, 3, 1, 20, 7, "Airspeed Gauge INOP"},
    {3010, 5, 4, 1, 20, 5, "Hydraulics INOP"},
    {3020, 1, 2, 1, 20, 5, "Vacuum INOP"},
    {3030, 8, 2, 1, 20, 5, "Electrics INOP"},
    {3040, 4, 5, 1, 20, 8, "Pitot Blockage"},
    {3050, 11, 1, 1, 20, 6, "Brakes INOP"},
    {3060, 10, 1, 1, 20, 6, "Left Brake INOP"},
    {3070, 9, 1, 1, 20, 6, "Right Brake INOP"},
    {3082, 3, 2, 1, 15, 9, "Pressurization INOP"},
    {3105, 7, 2, 1, 15, 9, "Flaps INOP"},
    {3111, 2, 1, 1, 10, 7, "Spoilers INOP"},
    {3121, 6, 5, 1, 20, 10, "Gear INOP"},
    {3130, 23, 1, 1, 25, 1, "Ailerons IOP"},
    {3140, 24, 1, 1, 25, 1, "Rudder INOP"},
    {3150, 25, 1, 1, 25, 1, "Elevator INOP"},
    {4001, 19, 25, 1, 20, 5, "Fuel Leak"},
    {5003, 12, 25, 1, 20, 5, "Oil Leak"},
    {6007, -1, 25, 1, 20, 5, "Hydraulic Leak"},
    {7000, 20, 2, 1, 10, 15, "Engine Failure"},
    {8002, 22, 2, 1, 20, 10, "Engine Fire"},
    {9007, 0, 1, 1, 10, 10, "Thrust Reversers INOP"},
}};

int FailureTableRow(int row, int* storedCode, int* grounding, const char** name) {
  // On a bad row nothing is written through the pointers, so the caller must test the result
  // before reading them.
  if (row < 0 || row >= kFailureRows) return 0;
  const FailureRow& r = FailureTable[static_cast<std::size_t>(row)];
  if (storedCode) *storedCode = r.StoredCode;
  if (grounding) *grounding = r.Grounding;
  if (name) *name = r.Name;
  return 1;
}

int FailureRowOf(int failure) {
  // Integer division drops the condition digit: 2041 gives 204 and so row 15. No two rows share a
  // failure number, so the first match is the only one.
  for (int row = 0; row < kFailureRows; ++row)
    if (FailureTable[static_cast<std::size_t>(row)].StoredCode / 10 == failure) return row;
  return -1;
}

}  // namespace vt
