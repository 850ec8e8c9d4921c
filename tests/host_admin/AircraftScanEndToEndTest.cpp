// The aircraft scan of the built administrator module in the stand-in simulator: opening the
// administrator from its menu with automatic scanning on scans the SimObjects tree
// (tests/fixtures/admin/scan) and writes the aircraft database; with it off, the next opening reads
// the database instead of scanning, and a damaged database is refused and scanned anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "SimHost/AdminHost.h"
#include "SimHost/SimConnectServer.h"
#include "tests/host_admin/ModuleLogs.h"
#include "tests/support/TestSupport.h"

namespace {

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l == text;
  return n;
}
int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(start, 0) == 0;
  return n;
}

class AircraftScanEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(hostadmin::EnterSimFolder("scan_e2e", &cwd_, &sim_, &logs_));
    ASSERT_TRUE(ts::CopyFixtureTree("admin/scan", sim_));
    ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1) << simhost::AdministratorError();
  }
  void TearDown() override {
    simhost::StopAdministrator();
    simhost::ResetAdminHost();
    if (!cwd_.empty()) {
      EXPECT_EQ(::chdir(cwd_.c_str()), 0);
    }
  }
  // Opens the administrator window from the menu (its sheet, unanswered here, closes again).
  std::vector<std::string> OpenAdministrator() {
    EXPECT_EQ(simhost::SelectMenuItem("Valtorine Administrator"), 1);
    simhost::SendPeriodicMessages(128 * 4);
    return hostadmin::LogLines(logs_, "VALTORINE_*.log");
  }
  std::string cwd_, sim_, logs_;
};

TEST_F(AircraftScanEndToEnd, OpeningScansThenReadsTheDatabase) {
  std::vector<std::string> log = OpenAdministrator();
  EXPECT_EQ(Count(log, "Aircraft Loaded: 4"), 1);  // five entries, the count less one
  EXPECT_EQ(CountStarting(log, "Searching for a match to "), 4);  // the four aircraft.cfg no rule excludes
  EXPECT_EQ(Count(log, "ATC_MODEL read and accepted - B737_800."), 1);
  EXPECT_EQ(Count(log, "Ignoring(1): \\MYJUNK"), 1);
  const std::string db = ts::ReadFile(sim_ + "Valtorine\\Aircraft\\MyAircraft.bin");
  ASSERT_GE(db.size(), 8u);
  EXPECT_EQ(db.substr(0, 4), std::string("\x05\x00\x00\x00", 4));
  EXPECT_EQ(db.substr(db.size() - 4), std::string("\x33\x00\x00\x00", 4));  // 1 + 10 x 5
  EXPECT_NE(ts::ReadFile(sim_ + "Valtorine\\Aircraft\\MyAircraft.csv").find("\"Coastal 737\",\"B737_800\""),
            std::string::npos);

  // The next run of the module with automatic scanning off reads the database instead.
  simhost::StopAdministrator();
  std::string options = ts::ReadFile(sim_ + "Valtorine\\Config\\options.cfg");
  size_t at = options.find("AUTOSCAN_AIRCRAFT_ON_START=1");
  ASSERT_NE(at, std::string::npos);
  options[at + std::string("AUTOSCAN_AIRCRAFT_ON_START=").size()] = '0';
  ts::WriteFile(sim_ + "Valtorine\\Config\\options.cfg", options);
  ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1) << simhost::AdministratorError();
  log = OpenAdministrator();
  EXPECT_EQ(Count(log, "Aircraft Loaded: 4"), 2);
  EXPECT_EQ(CountStarting(log, "Searching for a match to "), 4);  // no scan this time
  EXPECT_EQ(Count(log, "Bad data in aircraft db."), 0);

  // A database cut short is refused and the aircraft folders are scanned anew.
  simhost::StopAdministrator();
  ts::WriteFile(sim_ + "Valtorine\\Aircraft\\MyAircraft.bin", db.substr(0, db.size() - 9));
  ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1) << simhost::AdministratorError();
  log = OpenAdministrator();
  EXPECT_EQ(Count(log, "Bad data in aircraft db."), 1);
  EXPECT_EQ(CountStarting(log, "Searching for a match to "), 8);
  EXPECT_EQ(Count(log, "Aircraft Loaded: 4"), 3);
  EXPECT_EQ(ts::ReadFile(sim_ + "Valtorine\\Aircraft\\MyAircraft.bin"), db);  // written whole again
}

}  // namespace
