// The loader, exits and readiness checks against the stand-in simulator: a fresh world at
// Seattle-Tacoma answered through the stand-in panel's calculator code, a scratch simulator root
// with its log, and helpers that lay out the aircraft's tanks and payload stations.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Device/PageModel.h"
#include "Monitor/Exits.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Readiness.h"
#include "Platform/Api/Files.h"
#include "SimHost/AircraftSystems.h"
#include "SimHost/Panel.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/LoaderWrites.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace lt {

class LoadingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    vt::ResetSimState();
    vt::ResetSimConnectLinkState();
    vt::ResetPendingSimConnectState();
    vt::ResetPayloadState();
    vt::ResetAircraftState();
    vt::ResetAirlineState();
    vt::ResetScheduleState();
    vt::ResetCockpitSignalsState();
    vt::ResetInterfaceDetectionState();
    vt::ResetPendingAircraftState();
    vt::ResetDeviceState();
    vt::ResetMonitorState();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::SimulatorKind.Generation = 10;
    simhost::ResetWorld();
    ASSERT_TRUE(ts::MakeSimRoot("loading", {"Valtorine\\Config", "Valtorine\\Data\\Logs", "Valtorine\\Aircraft\\Maps", "Valtorine\\Data\\Manifests"}, &root_));
    vt::ProfileLoaded = 1;
    ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
    vt::AircraftConfig.FuelWeightPerGallon = 6.7;
    vt::AircraftConfig.ENGINETYPE[0] = 0;
  }
  void TearDown() override {
    vt::CloseSimConnect();
    vt::ResetSimConnectLinkState();
    simhost::ResetSimConnectServer();
    ImportTable.panels.pointer = nullptr;
    vt::ProfileLoaded = 0;
  }

  // Opens SimConnect to the stand-in and pumps until the first state block is in, so that the
  // loader's writes reach the world.
  static void ConnectSimConnect() {
    simhost::ResetSimConnectServer();
    const std::string root = vt::SimRoot;  // the simulator check's folder search resets it
    vt::CheckSimInterface(0);
    ASSERT_EQ(vt::SimConnectLinkOpen, 1);
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    for (int i = 0; i < 100 && vt::SimStateRecord.PayloadStationCount == 0.0; ++i) {
      simhost::AdvanceUpdate();
      vt::PumpSimConnect();
    }
    ASSERT_EQ(vt::SimStateRecord.PayloadStationCount, 4.0);
  }
  // One tank of the world (gallons); name as the simulator spells it ("LEFT MAIN").
  static void Tank(const char* name, double capacity, double quantity) {
    simhost::SetVar('A', (std::string("FUEL TANK ") + name + " CAPACITY").c_str(), "gallons", capacity);
    simhost::SetVar('A', (std::string("FUEL TANK ") + name + " QUANTITY").c_str(), "gallons", quantity);
  }
  static double WorldTank(const char* name) {
    return simhost::Var('A', (std::string("FUEL TANK ") + name + " QUANTITY").c_str(), "gallons", -1);
  }
  static void EmptyTanks() {
    for (const char* t : vt::kTankSimNames) Tank(t, 0, 0);
  }
  // Station n (from 1) of the world: its name and weight.
  static void Station(int n, const char* name, double pounds) {
    char v[48];
    std::snprintf(v, sizeof v, "PAYLOAD STATION NAME:%d", n);
    simhost::SetString('A', v, name);
    std::snprintf(v, sizeof v, "PAYLOAD STATION WEIGHT:%d", n);
    simhost::SetVar('A', v, "pounds", pounds);
  }
  static double WorldStation(int n) {
    char v[48];
    std::snprintf(v, sizeof v, "PAYLOAD STATION WEIGHT:%d", n);
    return simhost::Var('A', v, "pounds", -1);
  }
  // Load station i (from 0) of the working map.
  static void MapStation(int i, char cls, int priority, int capacity, int units = 0, int unitWeight = 0) {
    vt::LoadStation& s = vt::WorkingMap.Station[i];
    s.Class = cls;
    s.Priority = priority;
    s.Capacity = capacity;
    s.Units = units;
    s.UnitWeight = unitWeight;
    s.SimIndex = i;
  }
  // The world's four stations, loaded as two cabins and two holds (no fixed weight).
  static void FourCargoStations() {
    MapStation(0, 'Y', 1, 10000);
    MapStation(1, 'Y', 1, 10000);
    MapStation(2, 'G', 1, 5000);
    MapStation(3, 'G', 2, 5000);
    for (int n = 1; n <= 4; ++n) Station(n, "Bay", 0);
    vt::ReadPayloadStations();
  }
  static double TableStations() {
    double sum = 0;
    for (int i = 0; i < vt::SimStationTable.Count; ++i) sum += vt::SimStationTable.Station[i].Weight;
    return sum;
  }
  static double WrittenStations() {
    double sum = 0;
    for (int i = 0; i < vt::LoaderStationWeights.Count; ++i) sum += vt::LoaderStationWeights.Weight[i];
    return sum;
  }

  // Reads a load map given as text (its exit maps and exit speed).
  void ReadMap(const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Aircraft\\Maps\\T1.cfg", "Type=T1\r\n" + text));
    ASSERT_EQ(vt::LoadMapping("T1", "", "", 0, 0), 1);
  }
  // A crewed passenger flight whose crew operates the doors.
  static void CrewedPassengerFlight(int passengers = 120) {
    vt::AircraftConfig.CONFIG = 2;
    vt::AircraftConfig.ATTENDANTS = 4;
    vt::AircraftConfig.COPILOT = 1;
    vt::CurrentFlight.Passengers = passengers;
    vt::OptionSettings.CREW_OPERATES_DOORS = 1;
    vt::AirlineConfig.CREWDOEXITS = 1;
  }
  // n updates of the world with the monitor's exit step.
  static void Updates(int n) {
    for (int i = 0; i < n; ++i) {
      simhost::AdvanceUpdate();
      vt::ReadExitStates();
      vt::StepExitCommand();
    }
  }
  static bool HasCondition(const char* text) {
    for (int i = 0; i < vt::ConditionList.Count; ++i)
      if (std::string(vt::ConditionList.Text[i]) == text) return true;
    return false;
  }

  std::string root_;
};

}  // namespace lt
