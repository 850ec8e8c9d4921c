// The data writer, object control and the text line against the stand-in simulator: what reaches
// the world, what the stand-in refuses, and what is logged.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "SimLink/LoaderWrites.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimDefinitions.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

using simtest::HostSimConnectFixture;

// Decimal degrees, west negative. The objects and waypoints below are placed at or just north of
// this point.
constexpr double kSeaLat = 47.4490;
constexpr double kSeaLon = -122.3093;

// Any "==> [" exception line in the log.
bool AnyException(const HostSimConnectFixture& f) {
  // rfind with position 0 tests only the start of the line, so a line that holds the marker
  // further in does not count.
  for (const std::string& line : f.LogLines())
    if (line.rfind("==> [", 0) == 0) return true;
  return false;
}

std::string WorldString(const char* name) {
  // The buffer starts empty, so a variable for which GetString writes nothing reads back as an
  // empty string.
  char text[256] = "";
  simhost::GetString('A', name, text, sizeof text);
  return text;
}

TEST_F(HostSimConnectFixture, AtcIdentityWritesEightDigitsAndTheAirline) {
  Connect();
  // The name has to be in place first, because the one SetSimData call below writes both the
  // flight number and the airline.
  std::snprintf(vt::AirlineConfig.ATCNAME, sizeof vt::AirlineConfig.ATCNAME, "%s", "VALTORINE AIR");
  vt::SetSimData(10, 123456789, 0);
  // Nine digits go in and the world gets the first eight, while the log line still shows all nine.
  EXPECT_EQ(WorldString("ATC FLIGHT NUMBER"), "12345678");
  EXPECT_EQ(WorldString("ATC AIRLINE"), "VALTORINE AIR");
  EXPECT_TRUE(Logged("Flight Number 123456789 set."));
  EXPECT_TRUE(Logged("Airline name VALTORINE AIR set."));
  // The last six log entries belong to this call only while no other request has been made, so the
  // count is read before the second write. With n at 20, entries 14 to 19 are compared. Each
  // definition is cleared, filled and then sent, the flight number before the airline.
  int n = vt::SimConnectRequestCount;
  const char* expected[] = {"ClearDataDefinition[ATCFLT]",     "AddToDataDefinition[ATCFLT]",
                            "SetDataOnSimObject[ATCFLT]",      "ClearDataDefinition[ATCAIRLINE]",
                            "AddToDataDefinition[ATCAIRLINE]", "SetDataOnSimObject[ATCAIRLINE]"};
  for (int i = 0; i < 6; i++) EXPECT_STREQ(vt::SimConnectRequestLog[n - 6 + i].Name, expected[i]);
  // Written again: the definitions are rebuilt, not grown.
  vt::SetSimData(10, 42, 0);
  EXPECT_EQ(WorldString("ATC FLIGHT NUMBER"), "42");
  // The simulator reports a rejected call on a later pump, so the log proves nothing until a few
  // updates have run.
  Pump(4);
  EXPECT_FALSE(AnyException(*this));
}

// Three limits meet here: the loader's count of 310, the simulator's count of 320 and the fixed
// ceiling of 300. The smallest one decides how many stations are written.
TEST_F(HostSimConnectFixture, PayloadWritesStopAtStation300) {
  Connect();
  vt::LoaderStationWeights.Count = 310;
  // Weight is indexed from 0 and stations from 1. Station 1 takes Weight[0], 100.0, and station
  // 300 takes Weight[299], 399.0.
  for (int i = 0; i < 310; i++) vt::LoaderStationWeights.Weight[i] = 100.0 + i;
  vt::SimStateRecord.PayloadStationCount = 320;
  simhost::ClearServerCalls();
  vt::SetSimData(11, 0, 0);
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject"), 300);
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject", 315), 1);
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject", 316), 0);
  EXPECT_EQ(simhost::Var('A', "PAYLOAD STATION WEIGHT:300", "pounds"), 399.0);
  EXPECT_EQ(simhost::Var('A', "PAYLOAD STATION WEIGHT:1", "pounds"), 100.0);

  // The simulator's count limits the write too.
  vt::SimStateRecord.PayloadStationCount = 2;
  // Without this the 300 earlier writes would be counted too, giving 302 instead of 2.
  simhost::ClearServerCalls();
  vt::SetSimData(11, 0, 0);
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject"), 2);
  Pump(4);
  EXPECT_FALSE(AnyException(*this));
}

TEST_F(HostSimConnectFixture, FuelWritesByTank) {
  Connect();
  // Index 2 is tank 3, since tank numbers start at 1.
  vt::LoaderTankQuantities.Gallons[2] = 150.5;
  vt::SetSimData(20, 3, 0);
  EXPECT_EQ(simhost::Var('A', "FUEL TANK CENTER3 QUANTITY", "gallons"), 150.5);
  EXPECT_TRUE(Logged("SimConnect Fuel Write Tank=3 Wgt=150.500000"));
  // The simulator variable keeps 150.5, but WrittenFuel holds a whole number.
  EXPECT_EQ(vt::LoaderTankQuantities.WrittenFuel, 150);
  EXPECT_STREQ(vt::SimConnectRequestLog[vt::SimConnectRequestCount - 1].Name, "SetDataOnSimObject[FUELQTY3]");

  simhost::ClearServerCalls();
  vt::SetSimData(20, 12, 0);  // no such tank
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject"), 0);
  EXPECT_TRUE(Logged("ERROR: SimConnect Fuel Write Error=-2147467259 Tank=12 Wgt=0.000000"));
  // The refused tank leaves the figure of the last accepted write in place.
  EXPECT_EQ(vt::LoaderTankQuantities.WrittenFuel, 150);
}

TEST_F(HostSimConnectFixture, FailureWritesMayBeRepeated) {
  Connect();
  // Each write rebuilds its one-field definition: a second write of the same definition (101 and
  // 102 share one) still matches the 8 bytes sent, so the simulator takes it.
  vt::SetSimData(100, 0, 0);
  vt::SetSimData(100, 0, 0);
  vt::SetSimData(101, 0, 0);
  vt::SetSimData(102, 0, 0);
  vt::SetSimData(203, 0, 0);
  vt::SetSimData(150, 0, 0);  // 111 .. 199 do nothing
  // The second argument picks the engine, here engine 2, whose variable is read back below.
  vt::SetSimData(50, 2, 250000);
  vt::SetSimData(50, 2, 300000);
  Pump(6);
  EXPECT_FALSE(AnyException(*this));
  EXPECT_EQ(simhost::DefinitionFieldCount(0, 352), 1);
  EXPECT_EQ(simhost::Var('A', "PARTIAL PANEL COMPASS", "enum"), 1.0);
  EXPECT_EQ(simhost::Var('A', "PARTIAL PANEL NAV", "enum"), 1.0);
  EXPECT_EQ(simhost::Var('A', "PARTIAL PANEL AVIONICS", "enum"), 1.0);
  // 300000 reads back as 30.0 percent, a ratio of 10000 to one. The second write replaces the
  // first, which would have read 25.0.
  EXPECT_EQ(simhost::Var('A', "GENERAL ENG OIL LEAKED PERCENT:2", "percent"), 30.0);
  // Two writes for 100, one each for 101, 102 and 203, and two for 50 make 7; 150 adds none. No
  // calls are cleared in this test, so connecting and pumping must not send data of their own.
  EXPECT_EQ(simhost::CountServerCalls("SetDataOnSimObject"), 7);
}

TEST_F(HostSimConnectFixture, EngineFireOnlyWhenTheAircraftDoesNotReportEngines) {
  Connect();
  vt::AircraftSignals.ENGINES = 0x30;
  vt::SetSimData(800, 2, 0);
  // No fields means that the definition was not even built, so the write stopped before reaching
  // the simulator.
  EXPECT_EQ(simhost::DefinitionFieldCount(0, vt::kDefEngineFire), 0);
  vt::AircraftSignals.ENGINES = 0;
  vt::SetSimData(800, 2, 0);
  ASSERT_EQ(simhost::DefinitionFieldCount(0, vt::kDefEngineFire), 1);
  EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefEngineFire, 0)->Name, "ENG ON FIRE:1");
  vt::SetSimData(800, 5, 0);  // engines 1 .. 4 only
  EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefEngineFire, 0)->Name, "ENG ON FIRE:1");
}

TEST_F(HostSimConnectFixture, CreationsAndDrops) {
  Connect();
  // A simulated object goes on the ground at its position whatever altitude and speed are given.
  vt::CreateSimObject("Fuel Truck", kSeaLat, kSeaLon, 5000, 90, 1, 30, 2100);
  // A non-ATC aircraft is on the ground exactly when its altitude is 0.
  vt::CreateSimObject("Cessna 172", kSeaLat, kSeaLon, 0, 90, 0, 0, 2101);
  vt::CreateSimObject("Cessna 172", kSeaLat, kSeaLon, 1500, 90, 0, 110, 2102);
  // Creation completes during later updates, so the objects are awaited before they are looked up.
  // PumpUntil gives -1 if the count never reaches 3.
  ASSERT_GT(PumpUntil([] { return simhost::AiObjectCount() == 3; }), 0);
  // Looks an object up by the request id that created it, so the checks do not depend on the order
  // in which objects appear.
  auto byRequest = [](uint32_t request) -> const simhost::AiObjectState* {
    for (int i = 0; i < simhost::AiObjectCount(); i++)
      if (simhost::AiObjectAt(i)->CreatedBy == request) return simhost::AiObjectAt(i);
    return nullptr;
  };
  ASSERT_NE(byRequest(2100), nullptr);
  EXPECT_EQ(byRequest(2100)->Spec.Altitude, 0.0);
  EXPECT_EQ(byRequest(2100)->Spec.OnGround, 1.0);
  EXPECT_EQ(byRequest(2100)->Spec.GroundSpeed, 0.0);
  EXPECT_EQ(byRequest(2101)->Spec.OnGround, 1.0);
  EXPECT_STREQ(byRequest(2101)->Spec.AtcId, "VLROBJ");
  EXPECT_EQ(byRequest(2102)->Spec.OnGround, 0.0);
  EXPECT_EQ(byRequest(2102)->Spec.Altitude, 1500.0);
  EXPECT_EQ(byRequest(2102)->Spec.GroundSpeed, 110.0);

  // 65 drops: all are created, the 65th (request 10064) is not listed.
  for (int i = 0; i < 65; i++) vt::DropSimObject("Supply crate", kSeaLat, kSeaLon, 1200, 0, 120);
  // The list holds 64 entries and request ids start at 10000, so entry 63 has id 10063. The 65th
  // drop still uses up 10064, which leaves 10065 as the next id.
  EXPECT_EQ(vt::DropList.Count, 64);
  EXPECT_EQ(vt::DropList.Entries[63].RequestId, 10063u);
  EXPECT_EQ(vt::DropList.NextRequestId, 10065u);
  EXPECT_EQ(simhost::CountServerCalls("AICreateSimulatedObject", 10064), 1);
  EXPECT_EQ(vt::FindSpawnedObject(10064), -1);
  // The result is the index in the list: 10005 is the sixth drop, at index 5.
  EXPECT_EQ(vt::FindSpawnedObject(10005), 5);
}

TEST_F(HostSimConnectFixture, FreezeLightsReleaseMoveAndRemove) {
  simhost::AiObjectSpec s;
  std::snprintf(s.AtcId, sizeof s.AtcId, "N738AI");
  s.Latitude = kSeaLat + 0.001;
  s.Longitude = kSeaLon;
  s.NavLight = 1;
  s.BeaconLight = 0;
  uint32_t id = simhost::AddAiObject(s);
  Connect();
  vt::SubscribeObjectEvents();  // makes the waypoint-list definition, as the sign-on does

  vt::FreezeSimObject(id);
  // This points at the live object, so later checks see each change without a new lookup. It is
  // not used after the removal below.
  const simhost::AiObjectState* o = simhost::FindAiObject(id);
  EXPECT_EQ(o->Frozen[0] + o->Frozen[1] + o->Frozen[2], 3);
  vt::UnfreezeSimObject(id);
  EXPECT_EQ(o->Frozen[0] + o->Frozen[1] + o->Frozen[2], 0);
  EXPECT_STREQ(vt::SimConnectRequestLog[vt::SimConnectRequestCount - 1].Name, "T KEY_FREEZE_ATTITUDE_SET");

  // The lights: strobes always, nav and beacon only when the AI table shows them on.
  vt::AiObjectTable.Count = 1;
  vt::AiObjectTable.Rows[0].ObjectId = id;
  vt::AiObjectTable.Rows[0].NavLight = 1;
  vt::AiObjectTable.Rows[0].BeaconLight = 0;
  simhost::ClearServerCalls();
  vt::SetSimObjectLights(id);
  // One event for the strobes and one for the nav lights. The beacon is off in the table row, so
  // it gets none.
  EXPECT_EQ(simhost::CountServerCalls("TransmitClientEvent"), 2);
  EXPECT_EQ(o->Spec.NavLight, 0.0);
  EXPECT_EQ(o->Spec.BeaconLight, 0.0);

  // Only the id is passed: the destination is fixed inside the call. The object is also released
  // and left frozen, as the checks below show.
  EXPECT_EQ(vt::MoveSimObject(id), 1);
  EXPECT_EQ(o->Spec.Latitude, 37.323029);
  EXPECT_EQ(o->Spec.Longitude, -79.969165);
  EXPECT_EQ(o->Spec.Altitude, 1184.0);
  EXPECT_EQ(o->Released, 1);
  EXPECT_EQ(o->Frozen[0], 1);
  EXPECT_STREQ(vt::SimConnectRequestLog[vt::SimConnectRequestCount - 1].Name, "SetDataOnSimObject Zap");

  // Driving sends the waypoint buffer with the requested-speed and on-ground flags.
  vt::SimWaypointBuffer.Count = 2;
  vt::SimWaypointBuffer.Points[0] = {kSeaLat, kSeaLon, 0, 15};
  vt::SimWaypointBuffer.Points[1] = {kSeaLat + 0.01, kSeaLon, 0, 20};
  vt::DriveSimObject(id, 1);
  ASSERT_EQ(o->WaypointCount, 2);
  EXPECT_EQ(o->Waypoints[1].Flags, vplat::kScWaypointSpeedRequested | vplat::kScWaypointOnGround);
  EXPECT_EQ(o->Waypoints[1].ThrottlePercent, 100.0);
  vt::FlySimObject(id, 1);
  EXPECT_EQ(o->Waypoints[0].Flags, vplat::kScWaypointSpeedRequested);
  // In flight the on-ground flag is dropped, and the last waypoint carries other flags than the
  // first.
  EXPECT_EQ(o->Waypoints[1].Flags, 0x400004u);

  vt::ReleaseSimObjectControl(id);
  vt::DeicingVehicleTable.Count = 2;
  vt::DeicingVehicleTable.ObjectId[1] = id;
  // This call takes the object out of the world and also clears its slot in the deicing table. The
  // count drops from 2 to 1, and the slot is zeroed.
  EXPECT_EQ(vt::ReportObjectRemovalFailed(id, vt::kReqRemoveObject), 1);
  EXPECT_EQ(vt::DeicingVehicleTable.Count, 1);
  EXPECT_EQ(vt::DeicingVehicleTable.ObjectId[1], 0u);
  EXPECT_EQ(simhost::FindAiObject(id), nullptr);
  // Removing it again: the simulator answers with an exception later; the call itself is taken.
  vt::RemoveSimObject(id);
  EXPECT_GT(PumpUntil([this] { return AnyException(*this); }), 0);
}

TEST_F(HostSimConnectFixture, TextLinesByLength) {
  Connect();
  // Zero seconds switches the text off: the call returns 0 and nothing is sent. An empty text is
  // refused the same way even with the option on.
  vt::OptionSettings.VOICETEXT_SECONDS = 0;
  EXPECT_EQ(vt::ShowSimText("Cabin crew, prepare for departure"), 0);
  vt::OptionSettings.VOICETEXT_SECONDS = 5;
  EXPECT_EQ(vt::ShowSimText(""), 0);
  EXPECT_EQ(simhost::CountServerCalls("Text"), 0);

  EXPECT_EQ(vt::ShowSimText("Cabin crew, prepare for departure"), 1);
  // The newest server call is the text just shown, so it is fetched before anything else can be
  // sent.
  const simhost::ServerCall* call = simhost::ServerCallAt(simhost::ServerCallCount() - 1);
  EXPECT_STREQ(call->Text, "[Valtorine] Cabin crew, prepare for departure");
  EXPECT_EQ(call->A, vplat::kScTextPrintYellow);
  EXPECT_EQ(call->B, vt::kEvText);
  EXPECT_EQ(call->C, 5000u);  // 45 characters: 5 s, the option's minimum
  EXPECT_EQ(call->DataSize, 4800u);
  EXPECT_EQ(vt::VoiceTextTimes.Shown, 5);
  EXPECT_EQ(vt::VoiceTextTimes.Remaining, 5);
  EXPECT_STREQ(vt::SimConnectRequestLog[vt::SimConnectRequestCount - 1].Name, "Text written to screen");

  std::string longText(288, 'x');  // 300 characters with the prefix: scrolling, 300 / 180 x 20 s
  EXPECT_EQ(vt::ShowSimText(longText.c_str()), 1);
  call = simhost::ServerCallAt(simhost::ServerCallCount() - 1);
  EXPECT_EQ(call->A, vplat::kScTextScrollYellow);
  // The duration is in milliseconds: 300 / 180 x 20 s is 33.333 s. The time shown below keeps only
  // the whole 33 seconds.
  EXPECT_EQ(call->C, 33333u);
  EXPECT_EQ(vt::VoiceTextTimes.Shown, 33);
}

}  // namespace
