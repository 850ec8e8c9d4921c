// A scratch simulator root for the schedule dialogs: the dispatch fixture's airline with its official
// name, and an airport database along one meridian (so that distances are whole degrees of
// latitude times 60 NM): a hub, stops a quarter and half way to a far field, and two more fields.
#pragma once
#include <string>
#include <vector>

#include "Administrator/Operations/FlightPlanImport.h"
#include "Administrator/Operations/HubGenerator.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Platform/Api/Random.h"
#include "tests/host_dispatch/DispatchFixture.h"

namespace dispatchtest {

class ScheduleFixture : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    vt::ResetScheduleDialogState();
    // Along 100 W: KHUB; KQTR 150.45 NM on; KMID 300.9 NM; KFAR 600.45 NM; KNBR 60.45 NM south;
    // KSTH 90.45 NM beyond KNBR; KXFR 1500.45 NM north.
    std::vector<airtest::Apt> airports = {At("KHUB", 40.0),      At("KQTR", 42.5075), At("KMID", 45.015),
                                          At("KFAR", 50.0075),   At("KNBR", 38.9925), At("KSTH", 37.485),
                                          At("KXFR", 65.0075)};
    std::string text = std::string(airtest::Header()) + "\n";
    for (const airtest::Apt& a : airports) text += a.Line();
    ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\airports.cfg", text));
    std::snprintf(vt::SelectedAirline, sizeof vt::SelectedAirline, "RDG");
    std::snprintf(vt::AirlineConfig.NAME, sizeof vt::AirlineConfig.NAME, "Ridge Air");
    vt::AirlineConfig.DEFTIMELIMIT = 0;
    vplat::SeedRand(56);
  }
  static airtest::Apt At(const char* icao, double lat) {
    airtest::Apt a = airtest::At(icao, lat, -100.0);
    a.rwy = 10000;
    return a;
  }
  std::string SchedulePath() const { return root_ + "Valtorine\\Airlines\\RDG_schedule.txt"; }
  // A schedule file of the given lines, each ended CR LF.
  void WriteScheduleFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    ASSERT_TRUE(ts::WriteFile(SchedulePath(), text));
  }
  // The file's lines that are not comments, without their line ends.
  std::vector<std::string> ScheduleLines() const {
    std::vector<std::string> out;
    for (const std::string& l : airtest::SplitLines(ts::ReadFile(SchedulePath())))
      if (!l.empty() && l[0] != ';') out.push_back(l);
    return out;
  }
  // The table's flight numbers in order.
  static std::vector<int> Numbers() {
    std::vector<int> out;
    for (int i = 0; i < vt::ScheduleCount; ++i) out.push_back(vt::ScheduleTable[i].FlightNumber);
    return out;
  }
  // A list view column's cells.
  static std::vector<std::string> Column(WindowHandle d, int id, int column) {
    std::vector<std::string> out;
    for (const std::vector<std::string>& row : vdrive::Rows(d, id)) out.push_back(row[static_cast<size_t>(column)]);
    return out;
  }
  static void Add(int number, const char* from, const char* to, const char* days, int dep = 800) {
    vt::ScheduledFlight& e = vt::ScheduleTable[vt::ScheduleCount++];
    e = vt::ScheduledFlight{};
    e.FlightNumber = number;
    std::snprintf(e.From, sizeof e.From, "%s", from);
    std::snprintf(e.To, sizeof e.To, "%s", to);
    std::snprintf(e.Days, sizeof e.Days, "%s", days);
    e.Dep = dep;
  }
};

}  // namespace dispatchtest
