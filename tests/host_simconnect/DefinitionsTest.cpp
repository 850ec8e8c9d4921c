// What the simulator check declares on the connection, as the stand-in recorded it, against the
// hand-written tables of the library's SimConnect contract; and the simulator check itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SimLink/SimDefinitions.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"

namespace {

using simtest::HostSimConnectFixture;

// A type outside the list is written with its number, so a mismatch with a golden table shows
// which type was declared.
std::string TypeName(uint32_t type) {
  switch (type) {
    case vplat::kScTypeFloat64: return "FLOAT64";
    case vplat::kScTypeString8: return "STRING8";
    case vplat::kScTypeString32: return "STRING32";
    case vplat::kScTypeString64: return "STRING64";
    case vplat::kScTypeString256: return "STRING256";
    case vplat::kScTypeWaypoint: return "WAYPOINT";
    default: return "type " + std::to_string(type);
  }
}

// "offset|variable|unit|type" of each recorded field of a definition of the first client.
std::vector<std::string> Recorded(uint32_t definition) {
  std::vector<std::string> out;
  // A definition without fields has a count of 0 and gives an empty list.
  int n = simhost::DefinitionFieldCount(0, definition);
  for (int i = 0; i < n; i++) {
    const simhost::ServerField* f = simhost::DefinitionField(0, definition, i);
    // An empty unit is written as "-", which keeps four columns in the line. A full line reads
    // "0|ELECTRICAL MASTER BATTERY|bool|FLOAT64".
    out.push_back(std::to_string(f->Offset) + "|" + f->Name + "|" + (f->Unit[0] ? f->Unit : "-") + "|" +
                  TypeName(f->Type));
  }
  return out;
}

TEST_F(HostSimConnectFixture, StateDefinitionIsTheTableOf197Fields) {
  Connect();
  std::vector<std::string> golden = FixtureLines("simconnect/definition0.txt");
  // The length of the table is checked first, so a cut or unread fixture stops the test here and
  // not in a long list of differences.
  ASSERT_EQ(golden.size(), 197u);
  EXPECT_EQ(Recorded(vt::kDefState), golden);
  EXPECT_EQ(simhost::DefinitionSize(0, vt::kDefState), 2816u);
  // The declared fields must fill the C++ block exactly. A field or padding byte on one side alone
  // would shift what lies behind it, so a change to SimStateBlock needs the same change in the
  // definition and in the golden table.
  EXPECT_EQ(simhost::DefinitionSize(0, vt::kDefState), sizeof(vt::SimStateBlock));
}

TEST_F(HostSimConnectFixture, AiObjectDefinitionIsTheTableOf26Fields) {
  Connect();
  std::vector<std::string> golden = FixtureLines("simconnect/definition4.txt");
  ASSERT_EQ(golden.size(), 26u);
  EXPECT_EQ(Recorded(vt::kDefAiObject), golden);
  // The size is checked besides the fields because the recorded offsets say where the last field
  // starts, not where it ends.
  EXPECT_EQ(simhost::DefinitionSize(0, vt::kDefAiObject), 632u);
}

TEST_F(HostSimConnectFixture, ClientEventsAreMappedInTheirOrder) {
  Connect();
  std::vector<std::string> golden = FixtureLines("simconnect/client_events.txt");
  ASSERT_EQ(golden.size(), 46u);
  std::vector<std::string> mapped;
  for (int i = 0; i < simhost::MappedEventCount(0); i++)
    mapped.push_back(std::to_string(simhost::MappedEventId(0, i)) + "|" + simhost::MappedEventName(0, i));
  // The vectors are compared place by place, so an event with the right id but mapped at another
  // position fails too.
  EXPECT_EQ(mapped, golden);
}

TEST_F(HostSimConnectFixture, WriteDefinitionsForTanksStationsBatteryAndCombustion) {
  Connect();
  // Tanks take the ids 5 to 15 in the order of the request log in the next test. RIGHT MAIN is the
  // seventh tank, hence 5 + 6 = 11, and EXTERNAL2 the eleventh, hence 5 + 10 = 15.
  EXPECT_EQ(Recorded(5), std::vector<std::string>{"0|FUEL TANK CENTER QUANTITY|gallons|FLOAT64"});
  EXPECT_EQ(Recorded(11), std::vector<std::string>{"0|FUEL TANK RIGHT MAIN QUANTITY|gallons|FLOAT64"});
  EXPECT_EQ(Recorded(15), std::vector<std::string>{"0|FUEL TANK EXTERNAL2 QUANTITY|gallons|FLOAT64"});
  // A station's definition id is 15 plus its number: station 1 has 16 and station 300 has 315.
  EXPECT_EQ(Recorded(16), std::vector<std::string>{"0|PAYLOAD STATION WEIGHT:1|pounds|FLOAT64"});
  EXPECT_EQ(Recorded(315), std::vector<std::string>{"0|PAYLOAD STATION WEIGHT:300|pounds|FLOAT64"});
  EXPECT_EQ(simhost::DefinitionFieldCount(0, 316), 0);  // stations above 300 cannot be written
  EXPECT_EQ(Recorded(403), std::vector<std::string>{"0|ELECTRICAL MASTER BATTERY|bool|FLOAT64"});
  EXPECT_EQ(Recorded(404), std::vector<std::string>{"0|GENERAL ENG COMBUSTION:1|bool|FLOAT64"});
}

TEST_F(HostSimConnectFixture, RequestLogNamesTheDefinitionSteps) {
  Connect();
  std::vector<std::string> names;
  for (int i = 0; i < vt::SimConnectRequestCount; i++) names.push_back(vt::SimConnectRequestLog[i].Name);
  std::vector<std::string> expected = {
      "End Of State Definition", "End Of Client Event Mapping", "End Of AIG_DEFINITION",
      "KEY_FREEZE_LATITUDE_LONGITUDE_SET", "KEY_FREEZE_ALT_SET", "KEY_FREEZE_ATTITUDE_SET",
      "TOGGLE_BEACON_LIGHTS", "STROBES_OFF", "TOGGLE_NAV_LIGHTS", "PANEL_LIGHTS_TOGGLE", "LANDING_LIGHTS_TOGGLE",
      "TOGGLE_TAXI_LIGHTS", "TOGGLE_RECOGNITION_LIGHTS", "TOGGLE_WING_LIGHTS", "TOGGLE_LOGO_LIGHTS",
      "TOGGLE_CABIN_LIGHTS", "TOGGLE_MASTER_BATTERY", "AddToDataDefinition(BATTERY_SET)",
      "AddToDataDefinition(ENGINE_SET)", "AddToDataDefinition[FUEL TANK CENTER QUANTITY]",
      "AddToDataDefinition[FUEL TANK CENTER2 QUANTITY]", "AddToDataDefinition[FUEL TANK CENTER3 QUANTITY]",
      "AddToDataDefinition[FUEL TANK LEFT MAIN QUANTITY]", "AddToDataDefinition[FUEL TANK LEFT AUX QUANTITY]",
      "AddToDataDefinition[FUEL TANK LEFT TIP QUANTITY]", "AddToDataDefinition[FUEL TANK RIGHT MAIN QUANTITY]",
      "AddToDataDefinition[FUEL TANK RIGHT AUX QUANTITY]", "AddToDataDefinition[FUEL TANK RIGHT TIP QUANTITY]",
      "AddToDataDefinition[FUEL TANK EXTERNAL1 QUANTITY]", "AddToDataDefinition[FUEL TANK EXTERNAL2 QUANTITY]",
  };
  // Whole lists are compared, so an additional, dropped or moved step shows up as well as a
  // renamed one.
  EXPECT_EQ(names, expected);
  // Each entry carries the packet of the call before it, so an exception can name it.
  EXPECT_GT(vt::SimConnectRequestLog[0].PacketId, 196u);
}

TEST_F(HostSimConnectFixture, SystemEventsAreSubscribedWithTheirIds) {
  Connect();
  // A lambda, because the list is read twice: after the connection and again after it has grown.
  auto subscriptions = [] {
    std::vector<std::string> out;
    for (int i = 0; i < simhost::SubscriptionCount(0); i++)
      out.push_back(std::to_string(simhost::SubscriptionId(0, i)) + "|" + simhost::SubscriptionName(0, i));
    return out;
  };
  // The connection alone subscribes to these four. Ids 3 to 7 come with SubscribeObjectEvents and
  // so stand behind id 8: the order is that of the calls, not of the ids.
  EXPECT_EQ(subscriptions(), (std::vector<std::string>{"0|FlightLoaded", "1|FlightSaved", "2|SimStart",
                                                       "8|FlightPlanActivated"}));
  vt::SubscribeObjectEvents();
  EXPECT_EQ(subscriptions(),
            (std::vector<std::string>{"0|FlightLoaded", "1|FlightSaved", "2|SimStart", "8|FlightPlanActivated",
                                      "3|ObjectAdded", "4|ObjectRemoved", "5|Paused", "6|Unpaused", "7|Crashed"}));
  EXPECT_EQ(Recorded(vt::kDefWaypoints), std::vector<std::string>{"0|AI Waypoint List|number|WAYPOINT"});
  int n = vt::SimConnectRequestCount;
  // Counted back from the end of the log: n - 6 to n - 2 are the five subscriptions just made, and
  // n - 1 is the waypoint definition that follows them.
  EXPECT_STREQ(vt::SimConnectRequestLog[n - 6].Name, "SubscribeToSystemEvent (ObjectAdded)");
  EXPECT_STREQ(vt::SimConnectRequestLog[n - 2].Name, "ObjectAdded (Crashed)");
  EXPECT_STREQ(vt::SimConnectRequestLog[n - 1].Name, "AddToDataDefinition (Waypoints)");
}

// ---- the simulator check ----------------------------------------------------------------------

TEST_F(HostSimConnectFixture, CheckOnTheFsxFamilyOpensSimConnectAndFsuipc) {
  Connect();
  EXPECT_EQ(vt::SimulatorKind.Generation, 10);
  EXPECT_EQ(vt::SimLinkAvailable, 1);
  EXPECT_EQ(vt::FsuipcLinked, 1);
  EXPECT_EQ(vt::SimStateReceived, 1);
  EXPECT_EQ(LinesFrom("Checking Interface to simulator"),
            (std::vector<std::string>{"Checking Interface to simulator", "Checking for SimConnect",
                                      "SimConnect_Open() was successful", "Checking for FSUIPC",
                                      "FSUIPC for FSX Initialized Successfully"}));
  // The state chain's first request: definition 0 on the user aircraft.
  EXPECT_EQ(simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState), 1);

  // A second check opens neither link again.
  vt::CheckSimInterface(0);
  // Checked on both sides, in the links simhost counts and in the log, so a second opening would
  // show even if it were not logged.
  EXPECT_EQ(simhost::SimConnectClientCount(), 1);
  EXPECT_EQ(simhost::FsuipcOpenCount(), 1);
  EXPECT_EQ(CountLogged("SimConnect_Open() was successful"), 1);
}

TEST_F(HostSimConnectFixture, SimConnectAbsentTakesTheFs9PathWithFsuipc) {
  // Has to come before the check, because the check itself tries to open the connection.
  simhost::SetSimConnectAvailable(0);
  vt::CheckSimInterface(0);
  EXPECT_EQ(vt::SimulatorKind.Generation, 9);
  EXPECT_EQ(vt::SimulatorKind.DetectedGeneration, 9);
  EXPECT_EQ(vt::SimConnectHandle, nullptr);
  EXPECT_EQ(vt::SimConnectLinkOpen, 0);
  EXPECT_EQ(vt::FsuipcLinked, 1);
  EXPECT_EQ(vt::SimLinkAvailable, 1);
  // The number is the Windows result E_FAIL, 0x80004005, printed as a signed 32-bit value.
  EXPECT_EQ(LinesFrom("Checking Interface to simulator"),
            (std::vector<std::string>{"Checking Interface to simulator", "Checking for SimConnect",
                                      "SimConnect_Open() failed, returning -2147467259", "Checking for FSUIPC",
                                      "FSUIPC for FS9 Initialized Successfully"}));
  // FSUIPC is open: a second check does not open it again.
  vt::CheckSimInterface(0);
  // The generation found is not what prevents a second opening here: SimConnect stays closed on
  // this path, and the FSUIPC link alone must end the second check early.
  EXPECT_EQ(simhost::FsuipcOpenCount(), 1);
  EXPECT_EQ(CountLogged("Checking for FSUIPC"), 1);
}

struct FsuipcCase {
  int simConnect;    // the stand-in offers SimConnect
  int p3dVersion;    // known before the check
  uint32_t fsuipcSim;  // the simulator FSUIPC plays (0 any)
  int fsuipcAvailable;
  const char* line;
};

// Carries the fixture and the row together, so each row starts from a new fixture.
class FsuipcLines : public HostSimConnectFixture, public ::testing::WithParamInterface<FsuipcCase> {};

TEST_P(FsuipcLines, ByTheSimulatorInHand) {
  const FsuipcCase& c = GetParam();
  simhost::SetSimConnectAvailable(c.simConnect);
  simhost::SetFsuipcSimulator(c.fsuipcSim);
  simhost::SetFsuipcAvailable(c.fsuipcAvailable);
  // Set before the check, which picks the wording by it: the rows with version 3 expect 'Any'
  // where the others name FS9 or FSX.
  vt::SimulatorKind.P3dVersion = c.p3dVersion;
  vt::CheckSimInterface(0);
  EXPECT_TRUE(Logged(c.line)) << c.line;
  // The expected link state is read from the line itself: one with "Successfully" asks for 1, one
  // with "not initialized" for 0.
  EXPECT_EQ(vt::FsuipcLinked, std::string(c.line).find("Successfully") != std::string::npos ? 1 : 0);
}

// Simulator 7 is accepted on the FS9 path and refused on the FSX path, so the rows prove that the
// check asks for a particular simulator. The closing number is 2 where FSUIPC is not available and
// 8 where it plays another simulator than the one asked for.
INSTANTIATE_TEST_SUITE_P(
    Simulators, FsuipcLines,
    ::testing::Values(FsuipcCase{0, 0, 7, 1, "FSUIPC for FS9 Initialized Successfully"},
                      FsuipcCase{0, 0, 0, 0, "FSUIPC for FS9 not initialized - 2"},
                      FsuipcCase{1, 0, 8, 1, "FSUIPC for FSX Initialized Successfully"},
                      FsuipcCase{1, 0, 7, 1, "FSUIPC for FSX not initialized - 8"},
                      FsuipcCase{1, 3, 10, 1, "FSUIPC for 'Any' Initialized Successfully"},
                      FsuipcCase{1, 3, 0, 0, "FSUIPC for 'Any' not initialized - 2"}));

}  // namespace
