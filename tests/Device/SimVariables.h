// The simulator's variables for the device tests, answered from a table through the panel's
// calculator service; a variable not in the table reads 0. Install() hands the table to the
// gauge, Remove() takes it away again.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"

namespace simvars {

inline std::map<std::string, double>& Table() {
  static std::map<std::string, double> vars;
  return vars;
}

inline int32_t Calculator(const char* code, double* value, int32_t* integer, const char**) {
  auto it = Table().find(code ? code : "");
  const double v = it == Table().end() ? 0.0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

inline vplat::PanelServices& Panels() {
  static vplat::PanelServices panels{};
  return panels;
}

inline void Install(std::map<std::string, double> vars) {
  Table() = std::move(vars);
  Panels().executeCalculatorCode = Calculator;
  ImportTable.panels.pointer = &Panels();
}

inline void Remove() {
  ImportTable.panels.pointer = nullptr;
  Table().clear();
}

// The gear as the simulator reports it: retractable or not, and each leg's extension.
inline void Gear(bool retractable, double extended) {
  Table()["(A:IS GEAR RETRACTABLE,bool)"] = retractable ? 1 : 0;
  Table()["(A:GEAR LEFT POSITION,percent over 100)"] = extended;
  Table()["(A:GEAR RIGHT POSITION,percent over 100)"] = extended;
  Table()["(A:GEAR CENTER POSITION,percent over 100)"] = extended;
}

}  // namespace simvars
