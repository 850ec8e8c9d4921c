// A panel-services table for the tests of the simulator link: it records every calculator code
// and key event and answers with the results a test sets.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"

namespace fakepanel {

struct Answer {
  bool hasFloat = false;
  double floatValue = 0;
  int32_t intValue = 0;
  bool hasString = false;
  std::string text;
};

inline std::vector<std::string>& Codes() {
  static std::vector<std::string> codes;
  return codes;
}
inline std::vector<std::pair<uint32_t, uint32_t>>& Events() {
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}
inline Answer& NextAnswer() {
  static Answer answer;
  return answer;
}

inline int32_t Execute(const char* code, double* f, int32_t* i, const char** s) {
  Codes().push_back(code ? code : "");
  const Answer& a = NextAnswer();
  if (a.hasFloat) {
    if (f) *f = a.floatValue;
    if (i) *i = a.intValue;
  }
  if (a.hasString && s) *s = a.text.c_str();
  return 1;
}

inline int32_t Trigger(uint32_t id, uint32_t value) {
  Events().push_back({id, value});
  return 1;
}

inline vplat::PanelServices& Table() {
  static vplat::PanelServices table = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Execute, Trigger, nullptr};
  return table;
}

// Installs the table in the import record, as the simulator does before module start.
inline void Install() {
  Codes().clear();
  Events().clear();
  NextAnswer() = Answer{};
  ImportTable.panels.pointer = &Table();
}
inline void Remove() { ImportTable.panels.pointer = nullptr; }

inline void AnswerNumber(double value) {
  NextAnswer() = Answer{};
  NextAnswer().hasFloat = true;
  NextAnswer().floatValue = value;
  NextAnswer().intValue = static_cast<int32_t>(value);
}
inline void AnswerString(const std::string& text) {
  NextAnswer() = Answer{};
  NextAnswer().hasString = true;
  NextAnswer().text = text;
}
inline void AnswerNothing() { NextAnswer() = Answer{}; }

}  // namespace fakepanel
