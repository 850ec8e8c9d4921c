// Simulator actions against the stand-in: failures as key events on both kinds of simulator, the
// FSUIPC offsets of the FS9 path (stations, weights, fuel, zap), the flight number on both links,
// and the actions that name no engine or tank or have no link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SimHost/Session.h"
#include "WorldData/AircraftConfig.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class SimActions : public MonitorFixture {
 protected:
  static int32_t Int32At(uint32_t offset, int index = 0) {
    const simhost::FsuipcWriteRecord* w = simhost::FsuipcLastWriteTo(offset);
    if (!w) return -12345;
    int32_t v = 0;
    std::memcpy(&v, w->Data + 4 * index, 4);
    return v;
  }
  static double DoubleAt(uint32_t offset) {
    const simhost::FsuipcWriteRecord* w = simhost::FsuipcLastWriteTo(offset);
    double v = -1;
    if (w) std::memcpy(&v, w->Data, 8);
    return v;
  }
  void Fs9World() {
    simhost::UseFs9World(1);
    OpenFsuipc(1);
  }
};

TEST_F(SimActions, FailuresGoAsKeyEventsOnEitherSimulator) {
  struct {
    int code;
    uint32_t event;
  } cases[] = {{301, 66309}, {302, 66305}, {303, 66306}, {304, 66307},
               {305, 66310}, {306, 66311}, {307, 66312}, {308, 66841}};
  const std::string root = vt::SimRoot;  // the failure sounds are found below it
  for (int fs9 : {0, 1}) {
    if (fs9)
      Fs9World();
    else
      Connect();
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root.c_str());
    vt::ResetSimActionsState();
    for (const auto& c : cases) {
      simhost::ClearEvents();
      vt::ApplySimAction(c.code, 0, 0);
      EXPECT_EQ(simhost::EventCount(), 1) << c.code << (fs9 ? " FS9" : " SimConnect");
      EXPECT_EQ(simhost::CountEvents(c.event, nullptr), 1) << c.code;
    }
    vt::CloseSimConnect();
  }
  // The world took them as failing what they name.
  EXPECT_EQ(simhost::Var('A', "HYDRAULIC SYSTEM FAILED", "bool"), 0);  // failed, then freed by the second world
  EXPECT_EQ(simhost::Var('L', "ORVOPRESSFAIL", "bool"), 1);
  EXPECT_EQ(vt::PressurisationFailureActive, 1);
  const std::vector<std::string> plays = ts::SoundPlays();
  EXPECT_EQ(std::count(plays.begin(), plays.end(), "elecshort.wav"), 2);  // electrics, on both simulators
  EXPECT_EQ(std::count(plays.begin(), plays.end(), "pressloss.wav"), 2);  // pressurisation
}

TEST_F(SimActions, BrakesAreFailedOnce) {
  vt::ApplySimAction(305, 0, 0);
  vt::ApplySimAction(305, 0, 0);
  EXPECT_EQ(simhost::CountEvents(66310, nullptr), 1);
  EXPECT_EQ(vt::BrakesFailed, 1);
  EXPECT_EQ(simhost::Var('A', "BRAKES FAILED", "bool"), 1);
}

TEST_F(SimActions, AnEngineFailsOnlyWhenItRunsAndExists) {
  struct {
    int engine;
    int alreadyFailed;
    int events, restarts;
  } cases[] = {{2, 0, 1, 1}, {2, 1, 0, 0}, {5, 0, 0, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    simhost::ClearEvents();
    vt::ResetFailureState();
    simhost::SetVar('A', "GENERAL ENG FAILED:2", "bool", c.alreadyFailed);
    vt::ApplySimAction(700, c.engine, 0);
    EXPECT_EQ(simhost::EventCount(), c.events) << c.engine << " " << c.alreadyFailed;
    EXPECT_EQ(vt::FailurePlan.RestartEngine == c.engine && vt::FailurePlan.RestartCountdown >= 10 ? 1 : 0, c.restarts);
    if (c.events) {
      EXPECT_EQ(simhost::EventAt(0)->id, 66314u);
      EXPECT_EQ(simhost::Var('A', "GENERAL ENG FAILED:2", "bool"), 1);  // the world failed it
    }
  }
}

TEST_F(SimActions, TheFlightNumberGoesThroughFsuipcToWhenTheSimulatorKeepsItsOwn) {
  for (int refused : {0, 1}) {
    vt::CloseSimConnect();
    simhost::ResetSimConnectServer();
    if (refused) simhost::RefuseDataWrites("ATC FLIGHT NUMBER");
    Connect();
    OpenFsuipc(0);
    simhost::ClearFsuipcWrites();
    simhost::SetString('A', "ATC FLIGHT NUMBER", "88");  // the flight before
    vt::ApplySimAction(10, 1207, 0);
    EXPECT_GE(simhost::CountServerCalls("SetDataOnSimObject"), 1) << refused;
    const simhost::FsuipcWriteRecord* w = simhost::FsuipcLastWriteTo(0x3130);
    if (!refused) {
      EXPECT_EQ(w, nullptr);
      EXPECT_TRUE(Logged("Flight number is successfully set to 1207."));
      continue;
    }
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Size, 12u);
    EXPECT_STREQ(reinterpret_cast<const char*>(w->Data), "1207");
    EXPECT_TRUE(Logged("Flight number remains set as 88."));
  }
}

TEST_F(SimActions, Fs9StationsWeightsAndFuelGoToTheirOffsets) {
  Fs9World();
  vt::SimStationTable.Count = 75;
  vt::WorkingMap.StationCount = 80;
  for (int i = 0; i < 75; ++i) vt::SimStationTable.Station[i].Weight = 0;
  vt::SimStationTable.Station[0].Weight = 1000;
  vt::SimStationTable.Station[1].Weight = 2000;
  vt::SimStationTable.Station[59].Weight = 500;
  vt::AircraftConfig.EMPTYWEIGHT = 91300;
  vt::FuelTankTable.TotalQuantity = 2000;  // gallons: 13400 lb at 6.7 lb a gallon

  vt::ApplySimAction(11, 0, 0);
  EXPECT_EQ(Int32At(0x13FC), 60);
  const simhost::FsuipcWriteRecord* stations = simhost::FsuipcLastWriteTo(0x1400);
  ASSERT_NE(stations, nullptr);
  EXPECT_EQ(stations->Size, 60u * 48u);
  // On FS9 the weights follow: empty + fuel + payload.
  EXPECT_DOUBLE_EQ(DoubleAt(0x30C0), 91300.0 + 13400.0 + 3500.0);
  EXPECT_DOUBLE_EQ(DoubleAt(0x30C8), (91300.0 + 13400.0 + 3500.0) * 32.174049);
  EXPECT_EQ(Int32At(0x3BFC), 91300 + 3500);

  // Read back only when the simulator holds as many stations as were written.
  vt::SimStationTable.Station[0].Weight = 7;
  vt::ApplySimAction(14, 0, 0);
  EXPECT_EQ(vt::SimStationTable.Station[0].Weight, 1000);
  vt::SimStationTable.Station[0].Weight = 7;
  vt::WorkingMap.StationCount = 50;
  vt::ApplySimAction(14, 0, 0);
  EXPECT_EQ(vt::SimStationTable.Station[0].Weight, 7);

  // Fuel by tank: only a tank whose level is above 0, as level x 128 x 65536.
  vt::FuelTankTable.Tank[0].Level = 0.5;
  vt::FuelTankTable.Tank[1].Level = 0;
  vt::ApplySimAction(20, 1, 0);
  vt::ApplySimAction(20, 2, 0);
  EXPECT_EQ(Int32At(0x0B74), 4194304);
  EXPECT_EQ(simhost::FsuipcWritesTo(0x1244), 0);

  // The zap.
  vt::ApplySimAction(99, 17, 0);
  EXPECT_EQ(Int32At(0x2900, 0), 17);
  EXPECT_EQ(Int32At(0x2900, 1), 65535);
  EXPECT_EQ(Int32At(0x2900, 2), 0);
}

TEST_F(SimActions, TheAircraftFileNameOfFsuipcIsEndedBeforeUse) {
  const std::string longPath = "C:\\FS9\\Aircraft\\" + std::string(300, 'x') + "\\a.air";
  simhost::SetFsuipcAirFile(longPath.c_str());  // 256 bytes of the offset without an end
  Fs9World();
  vt::ApplySimAction(32, 0, 0);
  const std::string first256 = longPath.substr(0, 256);
  EXPECT_TRUE(Logged("AirFile from FSUIPC: " + first256));
  EXPECT_EQ(std::string(vt::AirFilePath), longPath.substr(0, vt::kAirFilePathSize - 1));
}

TEST_F(SimActions, ActionsNamingNoEngineOrTankOrWithoutALinkDoNothing) {
  Fs9World();
  simhost::ClearFsuipcWrites();
  simhost::ClearEvents();
  vt::FuelTankTable.Tank[10].Level = 1;
  struct {
    int code, number;
  } cases[] = {{20, 12}, {20, 0}, {50, 5}, {50, 0}, {800, 5}, {900, -1}, {700, 5}, {42, 1}, {999, 1}};
  for (const auto& c : cases) vt::ApplySimAction(c.code, c.number, 10000);
  EXPECT_EQ(simhost::FsuipcWriteCount(), 0);
  EXPECT_EQ(simhost::EventCount(), 0);

  // In range, the same codes write.
  vt::ApplySimAction(50, 4, 25000);
  EXPECT_DOUBLE_EQ(DoubleAt(0x3928), 2.5);
  vt::ApplySimAction(900, 2, 0);
  EXPECT_EQ(vt::LastSimAction.EngineByte, 0x20);

  // No link at all: nothing is written.
  vplat::FSUIPC_Close();
  vt::FsuipcLinked = 0;
  simhost::ClearFsuipcWrites();
  for (int code : {10, 11, 13, 20, 99}) vt::ApplySimAction(code, 1, 0);
  EXPECT_EQ(simhost::FsuipcWriteCount(), 0);
}

}  // namespace
