// What the airport benchmarks share: the panel's position variables answered from the state block,
// and the four-letter ident of airport i of a generated table.
#pragma once
#include <cstdint>
#include <cstring>

#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"

namespace bench {

inline int32_t PositionCalculator(const char* code, double* value, int32_t*, const char**) {
  if (!code || !value) return 0;
  if (std::strcmp(code, "(A:PLANE LATITUDE,degrees)") == 0) *value = vt::SimStateRecord.PlaneLatitude;
  else if (std::strcmp(code, "(A:PLANE LONGITUDE,degrees)") == 0) *value = vt::SimStateRecord.PlaneLongitude;
  else return 0;
  return 1;
}

// Points the import record's panel services at the position calculator.
inline void UsePositionPanel() {
  static vplat::PanelServices panels{};
  panels.executeCalculatorCode = PositionCalculator;
  ::ImportTable.panels.pointer = &panels;
}

// Airport i's ident: four letters, AAAA for 0, counting in base 26 from the last letter.
inline void GridIdent(int i, char* out) {
  out[0] = static_cast<char>('A' + i / (26 * 26 * 26) % 26);
  out[1] = static_cast<char>('A' + i / (26 * 26) % 26);
  out[2] = static_cast<char>('A' + i / 26 % 26);
  out[3] = static_cast<char>('A' + i % 26);
  out[4] = 0;
}

}  // namespace bench
