// The Import Load Chart reader over hand-made aircraft.cfg files (tests/fixtures/admin/loadmaps):
// stations with their weights and names, the type code, the tanks, the order check, and the
// simulator station count that the administrator's load maps learn through CountAircraftStations.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/LoadChartImport.h"
#include "Cabin/LoadMaps.h"
#include "tests/Admin/AdminFixture.h"

namespace {

class LoadChartImportTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetLoadMapsState();
    vt::ResetAircraftScanState();
    ASSERT_TRUE(ts::CopyFixtureTree("admin/loadmaps", root_));
  }
  void TearDown() override {
    vt::MapStationCount = vt::SimulatorStationCount;
    vt::ResetLoadMapsState();
    vt::ResetAircraftScanState();
    AdminFixture::TearDown();
  }
  std::string Chart(const std::string& folder) { return root_ + "SimObjects\\Airplanes\\" + folder + "\\aircraft.cfg"; }
  void Scanned(const std::string& cfg) {
    vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
    std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "%s", cfg.c_str());
  }
};

TEST_F(LoadChartImportTest, StationsTanksAndTypeOfTheChart) {
  vt::LoadMap.PAXSEATS = 12;  // what was there before is gone
  vt::LoadMap.Station[7].Defined = 1;
  ASSERT_EQ(vt::ImportLoadChart(Chart("Chart Twin").c_str()), 1);
  const vt::LoadMapRec& m = vt::LoadMap;
  EXPECT_STREQ(m.TYPE, "CASCADE");  // ATC_MODEL "Q" is too short
  EXPECT_EQ(m.CONFIG, -1);
  EXPECT_EQ(m.PAXSEATS, 0);
  EXPECT_EQ(m.Station[7].Defined, 0);
  struct Row {
    int Number;
    int Value;
    const char* Name;
  };
  const Row rows[] = {{0, 170, "Pilot"}, {1, 170, "Copilot"}, {2, 0, "Cabin rows 1-10"}, {3, 250, "Aft hold"}};
  for (const Row& r : rows) {
    const vt::LoadStation& s = m.Station[r.Number];
    SCOPED_TRACE(r.Number);
    EXPECT_EQ(s.Defined, 1);
    EXPECT_EQ(s.Priority, 1);
    EXPECT_EQ(s.Capacity, 0);
    EXPECT_EQ(s.Units * s.UnitWeight, r.Value);
    EXPECT_STREQ(s.Name, r.Name);
    EXPECT_EQ(s.SimIndex, r.Number);
  }
  EXPECT_EQ(m.Station[4].Defined, 0);
  EXPECT_EQ(vt::LoadChartImport.HighestStation, 3);
  // CENTER and CENTER1 are the same tank.
  const int tanks[vt::kTankCount] = {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
  for (int t = 0; t < vt::kTankCount; ++t) EXPECT_EQ(m.TankMapped[t], tanks[t]) << t;
}

TEST_F(LoadChartImportTest, OrderAndMissingFile) {
  EXPECT_EQ(vt::ImportLoadChart(Chart("Out Of Order").c_str()), 2);
  EXPECT_EQ(vt::LoadMap.Station[0].UnitWeight, 200);
  EXPECT_EQ(vt::LoadMap.Station[1].UnitWeight, 100);
  EXPECT_STREQ(vt::LoadMap.TYPE, "B737");
  EXPECT_EQ(vt::ImportLoadChart(Chart("Nowhere").c_str()), -1);
  EXPECT_EQ(vt::LoadMap.Station[0].Defined, 0);  // the cleared map
}

TEST_F(LoadChartImportTest, StationCountOfAScannedAircraft) {
  Scanned(Chart("Out Of Order"));
  Scanned(Chart("Chart Twin"));
  Scanned(root_ + "SimObjects\\Airplanes\\Gone\\aircraft.cfg");
  struct Case {
    const char* Name;
    int Count;
  };
  const Case cases[] = {{"Chart Twin.cfg", 4}, {"chart twin.CFG", 4}, {"Out Of Order.cfg", 2},
                        {"Chart Twin", -1},    {"Unknown.cfg", -1},    {"Gone.cfg", -1},
                        {".cfg", -1}};
  for (const Case& c : cases) EXPECT_EQ(vt::CountAircraftStations(c.Name), c.Count) << c.Name;

  // A map without stations of its own takes the count through the administrator's source.
  vt::MapStationCount = vt::CountAircraftStations;
  std::string map = root_ + "Valtorine\\Aircraft\\Maps\\Chart Twin.cfg";
  ts::WriteFile(map, "Type=CASCADE\r\nName=Chart Twin\r\n");
  ASSERT_EQ(vt::LoadMapping("CASCADE", map.c_str(), "", 1, 0), 1);
  EXPECT_EQ(vt::LoadMap.AC_STATIONS, 4);
}

}  // namespace
