// The fixture of the VCOM tests: the device tests' fixture in the VCOM build, a zulu clock the page
// header reads, and helpers that read the screen back by row and column.
#pragma once
#include <map>
#include <string>

#include "Device/StartUp.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Monitor/Readiness.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace vcomtest {

inline std::map<std::string, double> Vars;
inline int32_t Calculator(const char* code, double* value, int32_t* integer, const char**) {
  if (!code || (!value && !integer)) return 0;
  auto it = Vars.find(code);
  const double v = it == Vars.end() ? 0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

// One expected entry: row, column, colour, text.
struct Cell {
  int row;
  int column;
  int colour;
  const char* text;
};

}  // namespace vcomtest

class VcomTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::SetDeliverable(vt::Deliverable::Vcom);
    vt::ResetVcomState();
    // The airports and the flight the pages read: a test that fills them leaves no nearby
    // airports (Select Location's F3) or alternate (the weather request's F2) to the next.
    vt::ResetAirportState();
    vt::ResetScheduleState();
    panels_ = vplat::PanelServices{};
    panels_.executeCalculatorCode = vcomtest::Calculator;
    ::ImportTable.panels.pointer = &panels_;
    vcomtest::Vars.clear();
    // 15 March 2024 (day 75), 12:05Z.
    Zulu(2024, 75, 12, 5);
    vt::ProfileSettings.ShowFault = 0;
    vt::FailureType = 0;
    vt::FaultNumber = 0;
    vt::ConditionList.Count = 0;
    vt::PendingMessage.MessageMode = 0;
    vt::UnitPowered = 1;
  }
  void TearDown() override {
    ::ImportTable.panels.pointer = nullptr;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    DeviceTest::TearDown();
  }
  static void Zulu(int year, int day, int hour, int minute) {
    vcomtest::Vars["(E:ZULU YEAR,number)"] = year;
    vcomtest::Vars["(E:ZULU DAY OF YEAR,number)"] = day;
    vcomtest::Vars["(E:ZULU TIME,number)"] = hour * 3600 + minute * 60;
  }
  // Draws `page` on the powered device.
  static void Draw(int page) {
    vt::UnitPowered = 1;
    vt::CurrentPage = page;
    vt::DrawVcomPage();
  }
  // The visible entry that starts at row and column (the last written wins), or nullptr.
  static const vt::ScreenText* At(int row, int column) {
    const vt::ScreenText* found = nullptr;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row == row && e.Column == column && e.Colour >= 0) found = &e;
    }
    return found;
  }
  // The visible texts of a row, in table order, joined by '|'.
  static std::string Row(int row) {
    std::string out;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row != row || e.Colour < 0) continue;
      if (!out.empty()) out += "|";
      out += e.Text;
    }
    return out;
  }
  // The row as the pilot sees it on the 40 columns: every visible entry painted at its column in
  // table order (a later one over an earlier), trailing blanks cut.
  static std::string Seen(int row) {
    std::string line(vt::kVcomColumns, ' ');
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row != row || e.Colour < 0) continue;
      for (int c = 0; e.Text[c] && e.Column + c < vt::kVcomColumns; ++c) line[static_cast<size_t>(e.Column + c)] = e.Text[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }
  // Every expected cell is on the screen with its colour.
  static void ExpectCells(std::initializer_list<vcomtest::Cell> cells) {
    for (const auto& c : cells) {
      const vt::ScreenText* e = At(c.row, c.column);
      ASSERT_NE(e, nullptr) << c.row << "/" << c.column << " " << c.text;
      EXPECT_STREQ(e->Text, c.text) << c.row << "/" << c.column;
      EXPECT_EQ(e->Colour, c.colour) << c.row << "/" << c.column << " " << c.text;
    }
  }
  // The enabled keys as text: "F1 F2 ... RST".
  static std::string Keys() {
    std::string out;
    for (int i = 0; i < 10; ++i) {
      if (!vt::PageKeyCodes.FunctionEnabled[i]) continue;
      if (!out.empty()) out += " ";
      out += i == 9 ? std::string("RST") : "F" + std::to_string(i + 1);
    }
    return out;
  }
  vplat::PanelServices panels_{};
};
