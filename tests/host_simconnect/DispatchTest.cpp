// The dispatch procedure and the pump against the stand-in simulator: message sequences that the
// stand-in sends from its world, or that a case puts into its queue, each with what must follow.
#include "Device/MessageQueue.h"
#include "Device/PageRenderer.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "Missions/MissionEnd.h"
#include "Papers/PendingDocuments.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Profile.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/MissionTables.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimDefinitions.h"
#include "Weather/SimFlightPlan.h"
#include "WorldData/AircraftIdentification.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"

namespace {

// A mission object of the running mission's table, as the object interpreter keeps it.
vt::MissionObjectRec& AddMissionObject(const char* name, uint32_t requestId, uint32_t objectId, int role, double latitude,
                                       double longitude) {
  // Takes the next free row and raises the count. The tests reset the mission state before they
  // call this, so their first object is row 0.
  vt::MissionObjectRec& o = vt::MissionObject[vt::MissionObjectCount++];
  // Clears the row before it is filled, so a flag such as Destroyed cannot carry over from an
  // earlier use.
  o = vt::MissionObjectRec{};
  std::snprintf(o.Name, sizeof o.Name, "%s", name);
  std::snprintf(o.Type, sizeof o.Type, "GROUND");
  o.RequestId = requestId;
  o.ObjectId = objectId;
  o.Role = role;
  o.Latitude = latitude;
  o.Longitude = longitude;
  return o;
}


using simtest::HostSimConnectFixture;

// A fresh mission log in the scratch root's Contracts folder.
void StartMissionLog() {
  std::string folder = std::string(vt::SimRoot) + "Valtorine\\Contracts";
  vplat::FolderCreateAll(folder.c_str());
  // Removes what an earlier case wrote, so the lines read back belong to the present one.
  vplat::FileDelete((folder + "\\Messages.txt").c_str());
  vt::ResetMissionLogState();
}

// The mission log's lines after its first, without their elapsed-time stamp.
std::vector<std::string> MissionLogLines() {
  std::vector<std::string> lines =
      ts::Lines(ts::ReadFile(std::string(vt::SimRoot) + "Valtorine\\Contracts\\Messages.txt"));
  std::vector<std::string> out;
  // The stamp takes the first 9 characters. A line of 9 or fewer becomes an empty string, since
  // substr would throw on one shorter than that. Starting at 1 skips the first line and also copes
  // with an empty file.
  for (size_t i = 1; i < lines.size(); i++) out.push_back(lines[i].size() > 9 ? lines[i].substr(9) : "");
  return out;
}
// Gives an empty string when the log has no line after its first, so a comparison fails cleanly
// instead of reading the back of an empty vector.
std::string LastMissionLogLine() {
  std::vector<std::string> lines = MissionLogLines();
  return lines.empty() ? "" : lines.back();
}

// The position the user aircraft has in simhost: the state block case expects these values without
// setting them. The other cases place their objects relative to it.
constexpr double kSeaLat = 47.4490;
constexpr double kSeaLon = -122.3093;

// Both values are long, so a format has to use %ld. One with a single conversion leaves b unused.
std::string Format(const char* format, long a, long b = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// An aircraft on the ground at the user's own altitude of 433. The ATC id also goes into the title
// and serves to recognise the object in tables and log lines.
simhost::AiObjectSpec Aircraft(const char* atcId, double latitude, double longitude) {
  simhost::AiObjectSpec s;
  std::snprintf(s.Title, sizeof s.Title, "Traffic %s", atcId);
  std::snprintf(s.AtcId, sizeof s.AtcId, "%s", atcId);
  std::snprintf(s.AtcModel, sizeof s.AtcModel, "A320");
  s.Latitude = latitude;
  s.Longitude = longitude;
  s.Altitude = 433;
  return s;
}

// ---- scripted sequences -----------------------------------------------------------------------

struct Script {
  // Becomes the name of the test case, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // Gets the fixture by reference, since a lambda in a table is not a member and reaches Connect,
  // Pump and the log through it.
  std::function<void(HostSimConnectFixture&)> run;
};

class Sequences : public HostSimConnectFixture, public ::testing::WithParamInterface<Script> {};

// A failed ASSERT inside a script leaves the lambda alone. That ends the case as well, because
// nothing follows the call.
TEST_P(Sequences, Run) { GetParam().run(*this); }

const Script kScripts[] = {
    {"ExceptionNamedThroughTheRequestLog",
     [](HostSimConnectFixture& f) {
       f.Connect();
       f.Pump(3);
       // A request on a definition that was never made.
       vplat::SimConnect_RequestDataOnSimObjectType(vt::SimConnectHandle, 77, 9999, 0, vplat::kScObjectUser);
       // Must come straight after the request: the log entry takes the packet id of the last call
       // sent, and a call in between would put the name on the wrong packet.
       vt::LogSimConnectCall(7, "RequestDataOnSimObjectType[TEST]");
       // The entry just written is the last one, and its index is the number in brackets in the
       // expected line.
       int index = vt::SimConnectRequestCount - 1;
       uint32_t packet = vt::SimConnectRequestLog[index].PacketId;
       // Exception 3 is SimConnect's unrecognised id, and PARA=2 is the place of the definition id
       // 9999 among the arguments. The 7 passed to the log comes back as data.
       std::string line = "==> [" + std::to_string(index) + "] SimConnect Exception=3, ID=" + std::to_string(packet) +
                          ", PARA=2 (RequestDataOnSimObjectType[TEST]) (data=7)";
       EXPECT_GT(f.PumpUntil([&] { return f.Logged(line); }), 0) << line;
     }},
    {"UnknownSendIdIsReportedNotFound",
     [](HostSimConnectFixture& f) {
       f.Connect();
       // The values are the client, the exception, the packet id and the parameter. No entry of
       // the request log has this packet, so the index is -1 and the name [Not Found].
       simhost::QueueException(0, 3, 999999, 1);
       EXPECT_GT(f.PumpUntil([&] {
         return f.Logged("==> [-1] SimConnect Exception=3, ID=999999, PARA=1 ([Not Found]) (data=0)");
       }),
                 0);
     }},
    {"Prepar3dV2DropsUnrecognisedIdsOnly",
     [](HostSimConnectFixture& f) {
       f.Connect(1);
       // Two exceptions in a fixed order: the one to be dropped goes first, so that once the
       // second is in the log the first has been handled too.
       simhost::QueueException(0, 3, 999998, 1);
       simhost::QueueException(0, 7, 999997, 2);
       EXPECT_GT(f.PumpUntil([&] {
         return f.Logged("==> [-1] SimConnect Exception=7, ID=999997, PARA=2 ([Not Found]) (data=0)");
       }),
                 0);
       // Means something only after the wait above; checked earlier, the line could simply not
       // have been written yet.
       EXPECT_FALSE(f.Logged("==> [-1] SimConnect Exception=3, ID=999998, PARA=1 ([Not Found]) (data=0)"));
     }},
    {"ObjectOfInterestThatLeftTheWorldIsCleared",
     [](HostSimConnectFixture& f) {
       f.Connect();
       vt::ObjectOfInterest = 4242;
       vt::RequestObjectData(4242);  // the stand-in knows no such object
       // The id is cleared by the answer to the failed request, so it takes updates and cannot be
       // checked right after the call.
       EXPECT_GT(f.PumpUntil([] { return vt::ObjectOfInterest == 0; }), 0);
       EXPECT_TRUE(f.Logged("ObjectOfInterest ID=4242 cleared - no longer in world."));
     }},
    {"StateBlockArrivesAndRenewsItself",
     [](HostSimConnectFixture& f) {
       f.Connect();
       // The record starts with latitude 0, so any other value shows that a block has been stored.
       EXPECT_GT(f.PumpUntil([] { return vt::SimStateRecord.PlaneLatitude != 0.0; }), 0);
       EXPECT_NEAR(vt::SimStateRecord.PlaneLatitude, kSeaLat, 1e-9);
       EXPECT_NEAR(vt::SimStateRecord.PlaneLongitude, kSeaLon, 1e-9);
       EXPECT_EQ(vt::SimStateRecord.SimOnGround, 1.0);
       EXPECT_STREQ(vt::SimStateRecord.Title, "Valtorine Demo 737-800");
       EXPECT_EQ(vt::SimStateRecord.PayloadStationCount, 4.0);
       // Changed after the first block has come, so the new value can arrive only if the library
       // asks again by itself.
       simhost::SetVar('A', "PLANE LATITUDE", "degrees", 47.5);
       EXPECT_GT(f.PumpUntil([] { return vt::SimStateRecord.PlaneLatitude == 47.5; }), 0);
       // The check asks once and each accepted block asks again: the first block makes it two
       // requests and the one with 47.5 at least three.
       EXPECT_GE(simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState), 3);
     }},
    {"StationCountAbove320IsClamped",
     [](HostSimConnectFixture& f) {
       // Set before the connection, so the first state block already carries the excessive count.
       simhost::SetVar('A', "PAYLOAD STATION COUNT", "number", 400);
       f.Connect();
       EXPECT_GT(f.PumpUntil([] { return vt::StationCountDefined != 0; }), 0);
       EXPECT_EQ(vt::StationCountDefined, 320);
       EXPECT_EQ(vt::SimStateRecord.PayloadStationCount, 320.0);
       // Four leading fields and 320 stations make 324. Field 4 is therefore station 1, and field
       // 323 is station 320.
       ASSERT_EQ(simhost::DefinitionFieldCount(0, vt::kDefStationWeights), 324);
       ASSERT_EQ(simhost::DefinitionFieldCount(0, vt::kDefStationNames), 324);
       EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefStationWeights, 0)->Name, "Sim On Ground");
       EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefStationWeights, 4)->Name, "PAYLOAD STATION WEIGHT:1");
       EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefStationWeights, 323)->Name, "PAYLOAD STATION WEIGHT:320");
       EXPECT_STREQ(simhost::DefinitionField(0, vt::kDefStationNames, 323)->Name, "PAYLOAD STATION NAME:320");
       EXPECT_EQ(simhost::DefinitionField(0, vt::kDefStationNames, 323)->Type, vplat::kScTypeString256);
       EXPECT_GT(f.PumpUntil([] { return vt::StationWeightsLength != 0 && vt::StationNamesLength != 0; }), 0);
       // The four leading FLOAT64 values take 32 bytes. Weights add 8 bytes a station, 2592 in
       // all; names add 256 a station, 81952 in all.
       EXPECT_EQ(vt::StationWeightsLength, 32 + 8 * 320);
       EXPECT_EQ(vt::StationNamesLength, 32 + 256 * 320);
       EXPECT_EQ(vt::StationWeights.Weight[0], 340.0);
     }},
    {"UnchangedStationCountCausesNoRedefinition",
     [](HostSimConnectFixture& f) {
       f.Connect();
       EXPECT_GT(f.PumpUntil([] { return vt::StationCountDefined == 4; }), 0);
       // The first count seen defines the station blocks once; this is the starting point for the
       // comparisons below.
       EXPECT_EQ(simhost::CountServerCalls("ClearDataDefinition", vt::kDefStationWeights), 1);
       int states = simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState);
       f.Pump(15);
       // Proves that several more state blocks with the same count came in. Without it the
       // unchanged numbers below could mean that nothing had arrived.
       ASSERT_GT(simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState), states + 2);
       EXPECT_EQ(simhost::CountServerCalls("ClearDataDefinition", vt::kDefStationWeights), 1);
       EXPECT_EQ(simhost::CountServerCalls("ClearDataDefinition", vt::kDefStationNames), 1);
       simhost::SetVar('A', "PAYLOAD STATION COUNT", "number", 6);
       EXPECT_GT(f.PumpUntil([] { return vt::StationCountDefined == 6; }), 0);
       EXPECT_EQ(simhost::CountServerCalls("ClearDataDefinition", vt::kDefStationWeights), 2);
       // The four leading fields and six stations. Clearing before redefining is what keeps the
       // earlier stations from staying in front of the new ones.
       EXPECT_EQ(simhost::DefinitionFieldCount(0, vt::kDefStationWeights), 10);
     }},
    {"StateWithOnGroundHalfIsDroppedAndNotRenewed",
     [](HostSimConnectFixture& f) {
       // A value that is neither 0 nor 1, which the handler takes as the mark of an unusable
       // block.
       simhost::SetVar('A', "SIM ON GROUND", "bool", 0.5);
       f.Connect();
       f.Pump(8);
       // The record keeps its starting zeros: the block is refused as a whole, before a field of
       // it is used.
       EXPECT_EQ(vt::SimStateRecord.PlaneLatitude, 0.0);
       EXPECT_EQ(vt::StationCountDefined, 0);
       // The one request is that of the check. A refused block does not ask again, so the chain
       // stops here.
       EXPECT_EQ(simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState), 1);
       // An empty queue shows that the block was taken and refused, and is not still waiting.
       EXPECT_EQ(simhost::QueuedMessageCount(0), 0);
     }},
    {"StateWithLatitudeExactlyZeroIsDroppedAndNotRenewed",
     [](HostSimConnectFixture& f) {
       simhost::SetVar('A', "PLANE LATITUDE", "degrees", 0.0);
       f.Connect();
       f.Pump(8);
       // Longitude is looked at because latitude would be 0 whether the block was stored or
       // refused.
       EXPECT_EQ(vt::SimStateRecord.PlaneLongitude, 0.0);
       EXPECT_EQ(simhost::CountServerCalls("RequestDataOnSimObjectType", vt::kReqState), 1);
     }},
    {"WeatherObservationReachesTheWeatherReply",
     [](HostSimConnectFixture& f) {
       const char* metar = "KSEA 031053Z 18008KT 10SM FEW045 BKN250 14/07 A3012";
       simhost::SetStationMetar("KSEA", kSeaLat, kSeaLon, metar);
       f.Connect();
       // Sent directly and not through the library, so the case tests what the dispatch procedure
       // does with the answer.
       vplat::SimConnect_WeatherRequestObservationAtStation(vt::SimConnectHandle, vt::kReqWeather, "KSEA");
       EXPECT_GT(f.PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }), 0);
       EXPECT_STREQ(vt::SimWeatherReply.MetarText, metar);
       EXPECT_EQ(vt::SimWeatherReply.NoObservation, 0);
       EXPECT_EQ(vt::SimWeatherReply.RequestFailed, 0);
       EXPECT_EQ(vt::SimWeatherReply.ExceptionCode, 0);

       // The nearest station to a point near the field is the field's own.
       std::memset(&vt::SimWeatherReply, 0, sizeof vt::SimWeatherReply);
       // The reply was cleared just before. Otherwise ReplyAvailable would still be 1 from the
       // first answer and the wait would end at once.
       vplat::SimConnect_WeatherRequestObservationAtNearestStation(vt::SimConnectHandle, vt::kReqWeather, 47.5f,
                                                                   -122.3f);
       EXPECT_GT(f.PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }), 0);
       EXPECT_STREQ(vt::SimWeatherReply.MetarText, metar);

       // No observation at a station the simulator does not know.
       std::memset(&vt::SimWeatherReply, 0, sizeof vt::SimWeatherReply);
       vplat::SimConnect_WeatherRequestObservationAtStation(vt::SimConnectHandle, vt::kReqWeather, "ZZZZ");
       // Records the packet of the request, by which the coming exception can be matched to a
       // weather call.
       vt::LogSimConnectCall(0, "WeatherRequestObservationAtStation");
       EXPECT_GT(f.PumpUntil([] { return vt::SimWeatherReply.ReplyAvailable == 1; }), 0);
       // Exception 15 is SimConnect's failure to get an observation. ReplyAvailable is set on
       // failure too, so a waiting caller is released either way and has to look at NoObservation
       // before it uses the text.
       EXPECT_EQ(vt::SimWeatherReply.ExceptionCode, 15);
       EXPECT_EQ(vt::SimWeatherReply.NoObservation, 1);
       EXPECT_EQ(vt::SimWeatherReply.MetarText[0], '\0');
     }},
    {"CrashEndsTheMissionAsCrashed",
     [](HostSimConnectFixture& f) {
       f.Connect();
       // The crash event is among those subscribed here and not by the connection, so this has to
       // come before the crash.
       vt::SubscribeObjectEvents();
       vt::ResetMissionState();
       // Set after the reset, which would otherwise wipe the mission that the crash is meant to
       // end.
       vt::MissionRunning = 1;
       vt::MissionRun.State = vt::kMissionOutbound;
       vt::MissionRun.MissionNumber = 12;
       simhost::SetVar('A', "CRASH FLAG", "enum", 2);
       EXPECT_GT(f.PumpUntil([] { return vt::MissionRunning == 0; }), 0);
       EXPECT_EQ(vt::MissionRun.State, vt::kMissionNone);
       // The number set above has to survive the end of the mission here, although the state has
       // already gone back to none.
       EXPECT_EQ(vt::MissionRun.CompletedContract, 12);  // the crash ended mission 12
     }},
    {"FlightLoadedRestoresTheFlightAndRedrawsThePage",
     [](HostSimConnectFixture& f) {
       f.Connect();
       simhost::RaiseSystemEvent("FlightLoaded", "C:\\Users\\Pilot\\Documents\\Flight.FLT");
       EXPECT_GT(f.PumpUntil([&] { return f.Logged("Attempting to restore for 3"); }), 0);
       // Counted and not merely looked for, so a second restore from the same event would be
       // noticed.
       int missing = 0;  // no save in this world
       for (const std::string& line : f.LogLines()) missing += line.rfind("No save file found for ", 0) == 0;
       EXPECT_EQ(missing, 1);
       EXPECT_EQ(vt::PageDrawCount, 1);
     }},
    {"FlightSavedKeepsThePositionAndSavesTheFlight",
     [](HostSimConnectFixture& f) {
       f.Connect();
       vt::CurrentFlight.FlightNo = 123;
       // The airline and the aircraft model form the name of the save: "VTA" and "B738" give
       // VTA_B738.sav.
       std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
       std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
       const std::string saves = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves";
       ASSERT_EQ(vplat::FolderCreateAll(saves.c_str()), 0);
       vt::MonitorPosition.Latitude = kSeaLat;
       vt::MonitorPosition.Longitude = kSeaLon;
       vt::MonitorPosition.IndicatedAltitude = 2100;
       vt::OptionSettings.SIM_AUTOSAVE_FILES = 2;
       vt::OptionSettings.SIM_AUTOSAVE_SECONDS = 300;
       // Two saves are raised, and the first is the one that must be ignored. Its turn comes
       // before the other, so it has been handled by the time the file exists.
       simhost::RaiseSystemEvent("FlightSaved", "C:\\Users\\Pilot\\Documents\\Previous Flight.FLT");
       simhost::RaiseSystemEvent("FlightSaved", "C:\\Users\\Pilot\\Documents\\VLR123.FLT");
       EXPECT_GT(f.PumpUntil([&] { return vplat::FileExists((saves + "\\VTA_B738.sav").c_str()) == 1; }), 0);
       // Gives a second, unwanted save the time to appear before the lines are counted.
       f.Pump(3);
       int saved = 0;  // not for "Previous Flight"
       for (const std::string& line : f.LogLines()) saved += line.rfind("Saved ", 0) == 0;
       EXPECT_EQ(saved, 1);
       // SimAircraft is a global, and the model set above would otherwise stay in it for later
       // cases.
       vt::SimAircraft = vt::SimAircraftRec{};
       // The saved altitude is the indicated one of the monitor position, 2100.
       EXPECT_EQ(vt::LastSavePosition.Altitude, 2100);
       EXPECT_EQ(vt::LastSavePosition.Latitude, kSeaLat);
       // 5400 is 300 times 18: the option is given in seconds, and the countdown runs in 18 steps
       // to the second.
       EXPECT_EQ(vt::AutosaveCountdown, 5400);
     }},
    {"AircraftFileComesFromTheSystemState",
     [](HostSimConnectFixture& f) {
       simhost::SetAircraftLoadedPath("C:\\Sim\\SimObjects\\Airplanes\\B738\\b738.air");
       f.Connect();
       // With 32 the library asks for the aircraft file. The answer comes as a message, so the
       // path is still empty when this returns.
       vt::SetSimData(32, 0, 0);
       EXPECT_GT(f.PumpUntil([] { return vt::AirFilePath[0] != '\0'; }), 0);
       EXPECT_STREQ(vt::AirFilePath, "C:\\Sim\\SimObjects\\Airplanes\\B738\\b738.air");
       EXPECT_TRUE(f.Logged("AirFile from SimConnect: C:\\Sim\\SimObjects\\Airplanes\\B738\\b738.air"));
     }},
    {"CollisionWithTheObjectOfInterestIsReportedOnce",
     [](HostSimConnectFixture& f) {
       // 0.0001 degrees of latitude are 0.006 nautical miles, about 11 metres, well inside the
       // radius of 20 set below.
       simhost::AiObjectSpec s = Aircraft("N55TUG", kSeaLat + 0.0001, kSeaLon);  // 11 m away
       s.GroundSpeed = 6;
       s.Radius = 20;
       uint32_t id = simhost::AddAiObject(s);
       f.Connect();
       // The user's position is written directly, so the distance does not depend on whether a
       // state block has arrived yet.
       vt::MonitorPosition = {kSeaLat, kSeaLon, 433, 433, 1};
       // The object has to be the one of interest before its data are asked for, as the answer is
       // checked against this id.
       vt::ObjectOfInterest = id;
       vt::RequestObjectData(id);
       // A new collision sets the pause to 60, and that value is taken as the sign that it has
       // been reported.
       EXPECT_GT(f.PumpUntil([] { return vt::CollisionPauseCount == 60; }), 0);
       EXPECT_EQ(vt::ObjectOfInterestData.Radius, 20);
       EXPECT_NEAR(vt::ObjectOfInterestData.DistanceMetres, 11, 1);
       EXPECT_TRUE(f.Logged(
           "COLLISION DETECTED (A) with /A320/N55TUG at 47.449100/-122.309300/433 (Hrad 20, Vrad 20 RM 2) versus "
           "our 47.449000/-122.309300/433"));
       // While the pause runs nothing more is reported.
       vt::RequestObjectData(id);
       f.Pump(4);
       // The second answer meets the same conditions as the first, so the running pause is what
       // holds back a second line.
       EXPECT_EQ(f.CountLogged(
                     "COLLISION DETECTED (A) with /A320/N55TUG at 47.449100/-122.309300/433 (Hrad 20, Vrad 20 RM 2) "
                     "versus our 47.449000/-122.309300/433"),
                 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Stand_in, Sequences, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

// ---- the AI table in one update on the FSX family ---------------------------------------------

TEST_F(HostSimConnectFixture, AThousandAndTwentyFourAiEntriesInOneUpdateWithoutNesting) {
  // 1023 AI aircraft within the radius; with the user aircraft the answer has 1024 entries.
  for (int i = 0; i < 1023; i++) {
    // The ids run from N0000 to N1022, so a row of the table shows by its text which aircraft
    // landed in it.
    char id[16];
    std::snprintf(id, sizeof id, "N%04d", i);
    // Spreads the aircraft over a grid, 40 steps in latitude for each step in longitude. The
    // farthest step is 39 times 0.0005 or 0.0195 degrees, little more than a nautical mile, so the
    // whole grid fits into the radius asked for. An id of 0 would mean the object was not made.
    ASSERT_NE(simhost::AddAiObject(Aircraft(id, kSeaLat + 0.0005 * (i % 40), kSeaLon + 0.0005 * (i / 40))), 0u);
  }
  Connect(0);
  Pump(3);
  vt::RequestObjectsByType(100000, 1);
  int update = 0;
  // Waits at most 20 updates for the first entry. The count of calls matters for just the one
  // update in which the table fills.
  for (; update < 20 && vt::AiObjectTable.Count == 0; update++) {
    int calls = Pump();
    if (vt::AiObjectTable.Count != 0) {
      // The update that took the first entry took them all, by pumping again after each.
      EXPECT_EQ(vt::AiObjectTable.Complete, 1);
      // One message is taken by one call, so 1024 entries cannot arrive in fewer calls.
      EXPECT_GE(calls, 1024);
    }
  }
  ASSERT_EQ(vt::AiObjectTable.Count, 1024);
  // The user aircraft comes first and moves the others down by one: N0000 is in row 1 and N1022 in
  // row 1023.
  EXPECT_EQ(vt::AiObjectTable.Rows[0].ObjectId, simhost::kUserObjectId);
  EXPECT_STREQ(vt::AiObjectTable.Rows[1].AtcId, "N0000");
  EXPECT_STREQ(vt::AiObjectTable.Rows[1023].AtcId, "N1022");
  // A depth of 1 shows that the repeated pumping happens after the dispatch procedure has
  // returned, not from inside it, so a long answer cannot use up the stack.
  EXPECT_EQ(simhost::MaxDispatchDepth(), 1);
  // The search gives back the row of the object, not its id.
  EXPECT_EQ(vt::FindNearbyObject(vt::AiObjectTable.Rows[500].ObjectId), 500);
}

TEST_F(HostSimConnectFixture, OnPrepar3dTheAiAnswerTakesAnUpdateAnEntry) {
  // Nine aircraft and the user aircraft make the ten entries expected below.
  for (int i = 0; i < 9; i++) {
    char id[16];
    std::snprintf(id, sizeof id, "C%02d", i);
    simhost::AddAiObject(Aircraft(id, kSeaLat + 0.001 * i, kSeaLon));
  }
  Connect(4);
  Pump(3);
  vt::RequestObjectsByType(15000, 0);
  ASSERT_GT(PumpUntil([] { return vt::AiObjectTable.Rows[0].ObjectId != 0; }), 0);
  // The first row is filled while the answer is still open, so code that reads the table on this
  // simulator must look at Complete before it trusts Count.
  EXPECT_EQ(vt::AiObjectTable.Complete, 0);
  // The nine remaining entries need more than five further updates; on the FSX path one update
  // would do.
  EXPECT_GT(PumpUntil([] { return vt::AiObjectTable.Complete == 1; }), 5);
  EXPECT_EQ(vt::AiObjectTable.Count, 10);
  EXPECT_EQ(simhost::MaxDispatchDepth(), 1);
}

// ---- assigned object ids ----------------------------------------------------------------------

TEST_F(HostSimConnectFixture, AssignedIdsGoWhereTheirRequestIdsSay) {
  Connect();
  vt::ResetMissionState();
  AddMissionObject("BOAT", 2000, 0, 0, kSeaLat, kSeaLon);
  // The effect and the mission object are entered with their request ids before the creations,
  // because an assigned id finds its owner by comparing these.
  vt::MissionEffectCount = 1;
  vt::MissionEffect[0].RequestId = 9005;
  vt::MissionRunCounters.ControlRequestId = 1999;
  // Set before the creation, so the vehicle is marked as a sprayer when its id arrives.
  vt::DeicingVehicleTable.SprayingPhase = 1;

  // Request ids from 11000 on belong to the de-icing vehicles, with the row added: 11002 is row 2,
  // which the log calls DTN:2.
  vt::CreateSimObject("VEH_ORVO_deicer", kSeaLat, kSeaLon, 0, 90, 1, 0, 11002);
  vt::CreateSimObject("ORVO_deice_spray", kSeaLat, kSeaLon, 0, 90, 1, 0, 9005);
  vt::CreateSimObject("Patrol boat", kSeaLat, kSeaLon, 0, 90, 1, 0, 2000);
  // 55507 belongs to no table filled here, and its object id ends up in ChosenObjectId.
  vt::CreateSimObject("Chosen object", kSeaLat, kSeaLon, 0, 90, 1, 0, 55507);
  vt::CreateSimObject("Control marker", kSeaLat, kSeaLon, 0, 0, 1, 0, 1999);
  vt::DropSimObject("Supply crate", kSeaLat, kSeaLon, 1500, 90, 140);
  // The ids come back in separate messages, so the wait covers all five places before they are
  // compared.
  ASSERT_GT(PumpUntil([] { return vt::DropList.Entries[0].ObjectId != 0 && vt::MissionRunCounters.ChosenObjectId != 0 &&
                                  vt::DeicingVehicleTable.ObjectId[2] != 0 && vt::MissionEffect[0].ObjectId != 0 &&
                                  vt::MissionObject[0].ObjectId != 0; }),
            0);

  // Finds the object a request created in the simulated world itself, which gives an expected id
  // independent of the library's tables. 0 stands for none.
  auto createdBy = [](uint32_t request) {
    for (int i = 0; i < simhost::AiObjectCount(); i++)
      if (simhost::AiObjectAt(i)->CreatedBy == request) return simhost::AiObjectAt(i)->Id;
    return 0u;
  };
  EXPECT_EQ(vt::DeicingVehicleTable.ObjectId[2], createdBy(11002));
  EXPECT_EQ(vt::DeicingVehicleTable.Sprayer[2], 1);
  EXPECT_EQ(vt::MissionEffect[0].ObjectId, createdBy(9005));
  EXPECT_EQ(vt::MissionObject[0].ObjectId, createdBy(2000));
  EXPECT_EQ(vt::MissionRunCounters.ChosenObjectId, createdBy(55507));
  // DropSimObject is given no request id; the first drop goes out with 10000 and its object
  // belongs to entry 0.
  EXPECT_EQ(vt::DropList.Entries[0].ObjectId, createdBy(10000));
  // The control object is known by its log line, so the wait is on the log and not on a table.
  EXPECT_NE(PumpUntil([&] { return createdBy(1999) != 0 && Logged(Format("VLRCTL:1999 ID:%ld", createdBy(1999))); }),
            -1);
  EXPECT_TRUE(Logged(Format("DTN:2, ID:%ld", createdBy(11002))));
}

TEST_F(HostSimConnectFixture, ARefusedCreationMarksTheMissionObject) {
  Connect();
  StartMissionLog();
  vt::ResetMissionState();
  AddMissionObject("MISSING", 2001, 0, 0, kSeaLat, kSeaLon);
  vt::MissionRunCounters.LastSpawnException = 0;
  // The refusal has to be in place before the creation is sent.
  simhost::RefuseObjectTitle("Missing model");
  vt::CreateSimObject("Missing model", kSeaLat, kSeaLon, 0, 0, 1, 0, 2001);
  // Read right after the creation, while its entry is still the last. Later calls would add
  // entries, and both the index and the packet appear in the expected line.
  int index = vt::SimConnectRequestCount - 1;
  uint32_t packet = vt::SimConnectRequestLog[index].PacketId;
  ASSERT_GT(PumpUntil([] { return vt::MissionObject[0].Destroyed == 1; }), 0);  // never created: given up
  // Exception 22 is SimConnect's failed object creation. The exception has no request id in it, so
  // the way back to object 2001 leads through the logged packet.
  EXPECT_EQ(vt::MissionRunCounters.LastSpawnException, 22);
  EXPECT_EQ(LastMissionLogLine(),
            "MISSION: Object (REQID=2001) Spawn Failed. (exi:" + std::to_string(index) +
                ") SimConnect Data: Exception=22 ID=" + std::to_string(packet) + " PARA=1");
}

// ---- flight plans activated in the simulator ---------------------------------------------------

struct PlanCase {
  int option;    // AUTOLOAD_PLN_FROM_SIM
  int airborne;  // the flight has an OFF time
  int planRead;  // a flight plan was read before
  // FlightStage when the event arrives. The rows load at stage 4 and no longer at stage 5.
  int stage;
  // 1 when the library must try to read the plan by itself.
  int load;
  // 1 when the pilot must get a message instead. A row with load and notify both 0 expects the
  // event to be noted and nothing more.
  int notify;
};

class PlanActivated : public HostSimConnectFixture, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanActivated, LoadsNotifiesOrLeavesIt) {
  const PlanCase& c = GetParam();
  Connect();
  vt::OptionSettings.AUTOLOAD_PLN_FROM_SIM = c.option;
  // An empty OFF text is what makes the flight count as not yet airborne.
  std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "%s", c.airborne ? "03-JUN-24 12:10Z" : "");
  vt::ResetFlightPlanFileState();
  // Set after the reset, so that the value of the row is the one in force when the event arrives.
  vt::FlightPlanRead = c.planRead;
  vt::FlightStage = c.stage;
  const char* plan = "C:\\Users\\Pilot\\Documents\\KSEAKPDX.PLN";
  simhost::RaiseSystemEvent("FlightPlanActivated", plan);
  // This line is logged in every row, whatever the option says, so it tells when the event has
  // been handled.
  ASSERT_GT(PumpUntil([&] { return Logged("Filename: " + std::string(plan)); }), 0);
  EXPECT_TRUE(Logged("### SIMCONNECT_RECV_ID_EVENT_FILENAME - EVENT_PLN_ACTIVATED"));
  // A load reads the file (here there is none: nothing is loaded and no plan is taken from the simulator).
  EXPECT_EQ(Logged("Opening FlightPlan: " + std::string(plan)), c.load != 0);
  // Follows the attempt and not its success: it is 1 in the rows that load, although no file can
  // be read, while SimPlanLoaded stays 0.
  EXPECT_EQ(vt::PlanLoadDone, c.load);
  EXPECT_EQ(vt::SimPlanLoaded, 0);
  EXPECT_EQ(vt::PendingMessage.Pending, c.notify);
  // The path is kept along with the message, and stays empty when the plan was loaded or left
  // alone.
  EXPECT_STREQ(vt::FlightPlan.PendingPath, c.notify ? plan : "");
  if (c.notify) {
    EXPECT_STREQ(vt::PendingMessage.Sender, "A NEW PLN IS IN EFFECT BUT");
    EXPECT_STREQ(vt::PendingMessage.Line1, "NOT LOADED INTO YOUR VCDU");
    EXPECT_STREQ(vt::PendingMessage.Line2, "AS PER CAPTAIN'S OPTIONS.");
  }
}

INSTANTIATE_TEST_SUITE_P(Options, PlanActivated,
                         ::testing::Values(PlanCase{0, 0, 0, 0, 0, 1},   // 0: notify
                                           PlanCase{1, 0, 0, 2, 1, 0},   // 1 before OFF: load
                                           PlanCase{1, 1, 0, 5, 0, 1},   // 1 airborne: notify
                                           PlanCase{2, 1, 0, 4, 1, 0},   // 2 airborne: load
                                           PlanCase{2, 0, 1, 0, 0, 1},   // 2 before OFF, plan read: notify
                                           PlanCase{2, 0, 0, 0, 0, 0},   // 2 before OFF, none read: nothing
                                           PlanCase{3, 0, 0, 0, 1, 0},   // 3: load
                                           PlanCase{3, 1, 0, 5, 0, 0})); // a load after stage 4: nothing

TEST_F(HostSimConnectFixture, ThePlanTheLibraryLoadedIsOnlyConfirmed) {
  Connect();
  // With option 3 a plan activated by the simulator would be loaded, so the absence of a load
  // below is due to PlanLoadExpected.
  vt::OptionSettings.AUTOLOAD_PLN_FROM_SIM = 3;
  vt::scpy(vt::FlightPlan.Path, sizeof vt::FlightPlan.Path, "C:\\Sim\\Valtorine\\Data\\Plans\\KSEAKPDX.PLN");
  EXPECT_EQ(vt::LoadSimFlightPlan(), 1);
  // Raised when the plan is sent and lowered by the event that confirms it. Were it to stay up,
  // the next plan activated in the simulator would be taken for the library's own.
  EXPECT_EQ(vt::PlanLoadExpected, 1);
  ASSERT_GT(PumpUntil([] { return vt::PlanLoadDone == 1; }), 0);
  EXPECT_EQ(vt::PlanLoadExpected, 0);
  EXPECT_FALSE(Logged("Opening FlightPlan: C:\\Sim\\Valtorine\\Data\\Plans\\KSEAKPDX.PLN"));
  EXPECT_FALSE(Logged("### SIMCONNECT_RECV_ID_EVENT_FILENAME - EVENT_PLN_ACTIVATED"));

  // A path of 10 characters is not sent.
  vt::scpy(vt::FlightPlan.Path, sizeof vt::FlightPlan.Path, "C:\\a\\b.pln");
  EXPECT_EQ(vt::LoadSimFlightPlan(), 0);
  // The count is still that of the first call, so the short path was turned away before it reached
  // the connection.
  EXPECT_EQ(simhost::CountServerCalls("FlightPlanLoad"), 1);
}

// ---- objects removed from the world ------------------------------------------------------------

struct RemovedCase {
  // Distance from the user to the object, laid off due north.
  double distanceNm;
  int destroyed;
};

class RemovedObject : public HostSimConnectFixture, public ::testing::WithParamInterface<RemovedCase> {};

TEST_P(RemovedObject, CountsAsDestroyedBelow50Nm) {
  const RemovedCase& c = GetParam();
  // One nautical mile is one minute of latitude, so 49.5 miles are 49.5 / 60 = 0.825 degrees.
  double latitude = kSeaLat + c.distanceNm / 60.0;
  // The library gives whole miles, cut and not rounded: 49.5 becomes 49 and 50.4 becomes 50. The
  // two rows thus lie on either side of the limit, as 50 is no longer below 50.
  ASSERT_EQ(vt::DistanceAndBearing(kSeaLat, kSeaLon, latitude, kSeaLon, 0), static_cast<int>(c.distanceNm));
  Connect();
  StartMissionLog();
  // Brings in the ObjectRemoved event, without which the library would not learn of the loss.
  vt::SubscribeObjectEvents();
  vt::MonitorPosition = {kSeaLat, kSeaLon, 433, 433, 1};
  uint32_t id = simhost::AddAiObject(Aircraft("TANK1", latitude, kSeaLon));
  vt::ResetMissionState();
  // Tied to the object by its id, so it has to be added after the object exists. Role 25 counts as
  // an enemy in the log line below; the next test uses 5 for a friendly one.
  AddMissionObject("TANK1", 2000, id, 25, latitude, kSeaLon);
  vt::MissionRunCounters.ContractNumber = 17;
  // Lets the connection settle with the object still present before it is taken away.
  Pump(4);
  ASSERT_EQ(simhost::RemoveAiObject(id), 1);
  // The removal comes as a message. The far object must leave no trace, so there is nothing to
  // wait for and a fixed number of updates is run.
  Pump(8);
  EXPECT_EQ(vt::MissionObject[0].Destroyed, c.destroyed);
  EXPECT_EQ(vt::MissionRunCounters.DestroyedObjects, c.destroyed);
  EXPECT_EQ(vt::CampaignObjectCount, c.destroyed);
  if (c.destroyed) {
    EXPECT_STREQ(vt::CampaignObjects[0].Name, "TANK1");
    // The entry in the campaign list takes over the contract number of the running mission, set
    // above.
    EXPECT_EQ(vt::CampaignObjects[0].Contract, 17);
    EXPECT_EQ(LastMissionLogLine(), "MISSION: User Destroyed Enemy Object 'TANK1'");
  } else {
    EXPECT_TRUE(MissionLogLines().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, RemovedObject,
                         ::testing::Values(RemovedCase{49.5, 1}, RemovedCase{50.4, 0}));

TEST_F(HostSimConnectFixture, AFriendlyLossIsCountedAndAnObjectOnlyOnce) {
  Connect();
  StartMissionLog();
  vt::SubscribeObjectEvents();
  vt::MonitorPosition = {kSeaLat, kSeaLon, 433, 433, 1};
  uint32_t a = simhost::AddAiObject(Aircraft("FRIEND", kSeaLat + 0.01, kSeaLon));
  vt::ResetMissionState();
  // The mission's name for the object, ESCORT, differs from its ATC id FRIEND, and the log must
  // use the former.
  AddMissionObject("ESCORT", 2000, a, 5, kSeaLat + 0.01, kSeaLon);
  Pump(3);
  simhost::RemoveAiObject(a);
  Pump(6);
  // A friendly object goes into a count of its own, yet it is also listed among the campaign
  // objects, as the last check shows.
  EXPECT_EQ(vt::MissionRunCounters.FriendlyLosses, 1);
  EXPECT_EQ(LastMissionLogLine(), "MISSION: User Destroyed Friendly Object 'ESCORT'");
  // The same name again is not listed twice.
  vt::RecordDestroyedObject(0);
  // Records row 0 a second time by a direct call; the name already in the list keeps the count at
  // 1.
  EXPECT_EQ(vt::CampaignObjectCount, 1);
}

}  // namespace
