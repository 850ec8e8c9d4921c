// A load from page 20 to page 22 and the unload at the stand, with the VCDU gauge and the FDR
// monitor run in-process on the stand-in's panel: the crew opens the doors, the load goes in unit
// by unit with the world's stations and tanks rising, the crew closes the doors, the pilot
// proceeds; at the stand the passengers leave once the door is open.
#include <string>

#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Device/CommandProcessor.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "Device/LoadingPages.h"
#include "Device/ModuleEntry.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Monitor/Exits.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Platform/Api/Environment.h"
#include "SimHost/AircraftSystems.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "Foundation/Options.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/e2e/InProcessRun.h"

namespace {

vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

class LoadingRun : public e2e::InProcessRun {
 protected:
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_linkage, [] {
      vt::ResetMonitorState();
      vt::ResetPayloadState();
      vt::ResetAircraftState();
      vt::ResetScheduleState();
    }));
  }
  static double Stations() {
    double sum = 0;
    for (int n = 1; n <= 4; ++n) sum += simhost::Var('A', ("PAYLOAD STATION WEIGHT:" + std::to_string(n)).c_str(), "pounds", 0);
    return sum;
  }
  static double Fuel() { return simhost::Var('A', "FUEL TOTAL QUANTITY", "gallons", 0); }
  static bool Shows(const char* text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (vt::ScreenTable.Entries[i].Colour != vt::kColourHidden && std::string(vt::ScreenTable.Entries[i].Text) == text)
        return true;
    return false;
  }
  // Updates until the condition holds (at most limit); the updates run, or -1.
  template <typename Condition>
  static int RunUntil(Condition condition, int limit) {
    for (int i = 1; i <= limit; ++i) {
      simhost::RunUpdate();
      if (condition()) return i;
    }
    return -1;
  }
  static void Line(int count, int pounds, int kind, const char* what) {
    vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
    vt::ManifestLine& l = leg.Line[leg.LineCount++];
    l.Count = count;
    l.Weight = pounds;
    l.Kind = kind;
    std::snprintf(l.Description, sizeof l.Description, "%s", what);
  }
};

TEST_F(LoadingRun, FromReadyToLoadToLoadCompleteAndTheUnloadAtTheStand) {
  ASSERT_EQ(vt::SimConnectLinkOpen, 1);
  vt::UnitPowered = 1;  // the monitor pumps SimConnect while the device is on
  ASSERT_GT(RunUntil([] { return vt::SimStateRecord.PayloadStationCount == 4.0; }, 100), 0);
  // The flight: six passengers and two bags, 6700 lb of fuel; the crew works the doors.
  Line(2, 1000, vt::kLineOther, "BAGS");
  Line(6, 6 * 170, vt::kLinePassengers, "PAX");
  vt::CurrentFlight.Payload = 1000 + 6 * 170;
  vt::CurrentFlight.Passengers = 6;
  vt::CurrentFlight.Fuel = 6700;
  vt::CurrentFlight.FlightNo = 123;
  vt::AircraftConfig.ATTENDANTS = 2;
  vt::AircraftConfig.COPILOT = 1;
  vt::AircraftConfig.CONFIG = 2;
  vt::AircraftConfig.VOLUMECLASS = 0;
  vt::AircraftConfig.FuelWeightPerGallon = 6.7;
  vt::FlightType = 2;
  for (int i = 0; i < 4; ++i) {
    vt::LoadStation& s = vt::WorkingMap.Station[i];
    s.Class = i < 2 ? 'Y' : 'G';
    s.Priority = 1;
    s.SimIndex = i;
  }
  vt::WorkingMap.Loaded = 1;  // the flight's load map is in use
  vt::LoadMap.ExitsValid = 1;
  vt::LoadMap.PaxExits.ValidCount = 1;  // the passenger door: exit 0
  for (int n = 1; n <= 4; ++n) simhost::SetVar('A', ("PAYLOAD STATION WEIGHT:" + std::to_string(n)).c_str(), "pounds", 0);
  vt::MonitorStage = vt::FlightStage = 1;
  vt::SetPage(20);
  vt::DrawVcduPage();
  EXPECT_TRUE(Shows("Not Cleared for Load Start"));
  EXPECT_TRUE(Shows("- Exit(s) being opened"));

  // The crew opens the door; page 20 is drawn again every second and clears.
  ASSERT_GT(RunUntil([] { return vt::CurrentPage == 20 && vt::PageKeyCodes.Lsk[11] == 1; }, 400), 0);
  EXPECT_GT(simhost::DoorPercent(0), 0);  // opening (the simulator reads a door open once it moves)
  EXPECT_TRUE(Shows("CLEARED FOR LOAD"));
  const double fuelBefore = Fuel();
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
  ASSERT_EQ(vt::CurrentPage, 21);
  EXPECT_EQ(vt::MonitorStage, 2);
  EXPECT_EQ(vt::LoadRunMarks.Active, 1);
  EXPECT_NEAR(Fuel(), 1000, 1);  // 6700 lb, all at once
  EXPECT_NE(Fuel(), fuelBefore);

  // The load goes in unit by unit: the stations rise in steps.
  int steps = 0;
  double last = Stations();
  const int updates = RunUntil(
      [&] {
        if (Stations() != last) {
          ++steps;
          last = Stations();
        }
        return vt::LoadRunMarks.Active == 0;
      },
      5000);
  ASSERT_GT(updates, 0);
  EXPECT_GE(steps, 1 + 6);  // what the preload left of the bags, then each passenger
  EXPECT_GT(updates, 128 + 3 * 70);
  EXPECT_DOUBLE_EQ(Stations(), 2020);
  EXPECT_EQ(vt::LoadRunMarks.Failed, 0);
  EXPECT_EQ(vt::LoadingState.BoardedPassengers, 6);

  // Page 21 closes the doors with the crew, then offers PROCEED>.
  ASSERT_GT(RunUntil([] { return vt::PageKeyCodes.Lsk[11] == 1 && vt::CurrentPage == 21; }, 600), 0);
  EXPECT_DOUBLE_EQ(simhost::DoorPercent(0), 0);
  EXPECT_TRUE(Shows("Ready To Proceed"));
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 22);

  // At the stand: the unload waits for the door and ends when every passenger is off.
  vt::MonitorStage = vt::FlightStage = 6;
  simhost::RunUpdates(300);
  EXPECT_EQ(vt::UnloadRun.Active, 1);
  EXPECT_EQ(vt::UnloadRun.Disembarked, 0);
  simhost::SetDoorPercent(0, 100);
  ASSERT_GT(RunUntil([] { return vt::UnloadRun.DisembarkedMark == 1; }, 3000), 0);
  EXPECT_EQ(vt::UnloadRun.Disembarked, 6);
  EXPECT_EQ(vt::LoadingState.BoardedPassengers, 0);
}

}  // namespace
