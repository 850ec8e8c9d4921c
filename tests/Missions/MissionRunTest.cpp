// The running mission: the stage machine's transitions and prompts, the object interpreter's
// route actions and drop scoring, marking answers, combat objects and damage, the end's score,
// and the Select Mission and Choose Object pages.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "Missions/CombatCompanion.h"
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionObjects.h"
#include "Missions/MissionPages.h"
#include "Missions/MissionRun.h"
#include "Missions/MissionState.h"
#include "Missions/TargetMarking.h"
#include "Missions/RouteBuilder.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimState.h"
#include "Platform/Api/Random.h"
#include "WorldData/Schedule.h"
#include "tests/Missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;
using missiontest::Variables;

// The target lies about 17 km north of the KSEA position, so an aircraft parked there is well
// outside the zones used below. kSurvey repeats these coordinates as text; change both together.
constexpr double kTargetLat = 47.60;
constexpr double kTargetLon = -122.34;

// The tests play the simulator: they put aircraft values into the calculator's table and objects
// into AiObjectTable, then step the code by hand. MissionControl advances the stage machine and
// RunMissionObjects the object routes, one update per call, so time passes by counting calls.
class MissionRun : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
    vt::AircraftConfig.VOLUMECLASS = 1;
    // Parks the aircraft at KSEA. This has to follow the base set-up, which empties the variable
    // table.
    Place(47.449, -122.309, 0, 0, 1);
  }
  void TearDown() override {
    vt::ResetDeviceState();
    // The tests fill these globals directly, so they are emptied here before the base class takes
    // down the rest.
    std::memset(&vt::AiObjectTable, 0, sizeof vt::AiObjectTable);
    // What a mission end closed through the monitor stays out of the tests that follow.
    vt::ResetDateTimeState();
    vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentRecord = vt::FlightRecordValues{};
    MissionFixture::TearDown();
  }
  // The aircraft's position, height above ground, ground speed and ground flag.
  static void Place(double lat, double lon, double agl, double knots, int onGround) {
    // The ground is taken to be 400 feet high everywhere, so 900 above ground reads as 1300 feet
    // altitude. Heading and canopy are fixed values; a test needing others must write them after
    // this call.
    Variables()["(A:PLANE LATITUDE,degrees)"] = lat;
    Variables()["(A:PLANE LONGITUDE,degrees)"] = lon;
    Variables()["(A:PLANE ALT ABOVE GROUND,feet)"] = agl;
    Variables()["(A:PLANE ALTITUDE,feet)"] = agl + 400;
    Variables()["(A:GROUND VELOCITY,knots)"] = knots;
    Variables()["(A:SIM ON GROUND,bool)"] = onGround;
    Variables()["(A:PLANE HEADING DEGREES TRUE,degrees)"] = 300;
    Variables()["(A:CANOPY OPEN,percent over 100)"] = 0;
  }
  // Loads the contract's stage 1 and accepts it as the running mission (start pending).
  void Accept(const std::string& contract, int number) {
    WriteContract("KSEA", contract);
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    // The stage must be loaded before SetUpStageTarget can work from it. A failed ASSERT here
    // leaves this helper but not the calling test, so later failures in that test may merely
    // follow from this one.
    ASSERT_EQ(vt::ProcessContractFile(number, 1), 1);
    vt::MissionRun.MissionNumber = number;
    ASSERT_EQ(vt::SetUpStageTarget(), 1);
    // The mission is left just before its start, so the first MissionControl call after Accept
    // makes the first transition.
    vt::MissionRun.State = vt::kMissionStartPending;
    vt::MissionRunning = 1;
  }
  // Object routes count 18 updates to the second (WAIT 2 holds for 36), and the tests below use 18
  // as their usual step.
  static void Run(int updates) {
    for (int i = 0; i < updates; i++) vt::MissionControl();
  }
  // The world's one listed object: the user's aircraft, so that the control decision is made.
  static void ListAircraftOnly() {
    // Row 0 holds the user's aircraft; tests that need more objects put them from row 1 on.
    vt::AiObjectTable.Count = 1;
    vt::AiObjectTable.Rows[0] = vt::AiObjectRow{};
    vt::AiObjectTable.Rows[0].ObjectId = 1;
  }
  // Appends an object at the target position and returns a reference into the global array. Its
  // index is the order of the calls, and SetMissionObjectSimId takes that index; ResetMissionState
  // invalidates both.
  static vt::MissionObjectRec& Object(const char* name, const char* route, int odds = 100, int role = 0) {
    vt::MissionObjectRec& o = vt::MissionObject[vt::MissionObjectCount++];
    o = vt::MissionObjectRec{};
    std::snprintf(o.Name, sizeof o.Name, "%s", name);
    std::snprintf(o.Type, sizeof o.Type, "GROUND");
    std::snprintf(o.RouteName, sizeof o.RouteName, "%s", route);
    o.Latitude = kTargetLat;
    o.Longitude = kTargetLon;
    o.Odds = odds;
    o.Role = role;
    return o;
  }
  // Entries are stored from index 0, so an object's Step can be read as the index into the list
  // given here.
  static void Route(const char* name, const std::vector<std::string>& entries) {
    vt::MissionRouteRec& r = vt::MissionRoute[vt::MissionRouteCount++];
    r = vt::MissionRouteRec{};
    std::snprintf(r.Name, sizeof r.Name, "%s", name);
    for (const std::string& e : entries) std::snprintf(r.Entry[r.Count++], vt::kRouteEntrySize, "%s", e.c_str());
  }
  // Joins the texts of one screen row with a bar, in table order; an empty string means the row
  // has none. The page must have been drawn beforehand.
  static std::string Row(int row) {
    std::string out;
    for (int i = 0; i < vt::ScreenTable.Count; i++)
      if (vt::ScreenTable.Entries[i].Row == row) out += std::string(out.empty() ? "" : "|") + vt::ScreenTable.Entries[i].Text;
    return out;
  }
};

// SCORE=6 supplies the 6 objective points and ACTION=R the class letter that the tests of the
// mission's end look for.
constexpr char kSurvey[] =
    "MISSION=40,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=HARBOUR SURVEY,SCORE=6\n"
    "TARGET=HARBOUR,LAT=47.60,LONG=-122.34,METERS=1000,MINAGL=500,MAXAGL=1500,ACTION=R\n"
    "STAGE=1,START=$KSEA,DEST=HARBOUR,END=$KSEA,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n";

TEST_F(MissionRun, ASurveyEngagesOnlyBetweenItsHeightsAndLeavesWhenOutOfTheZone) {
  Accept(kSurvey, 40);
  Run(1);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionOutbound);
  EXPECT_TRUE(MissionLogHas("MISSION: Transition to OUTBOUND"));
  // 400 feet is under MINAGL 500 and 1600 over MAXAGL 1500, so both leave the state OUTBOUND; 900
  // engages. The state carries over from case to case, so the engaging height must come last.
  struct {
    double agl;
    int state;
  } heights[] = {{400, vt::kMissionOutbound}, {1600, vt::kMissionOutbound}, {900, vt::kMissionEngaged}};
  for (const auto& h : heights) {
    Place(kTargetLat, kTargetLon, h.agl, 120, 0);
    Run(18);
    EXPECT_EQ(vt::MissionRun.State, h.state) << h.agl;
  }
  // Leaving the 1000 m zone after having engaged is what meets the objective and turns the mission
  // homeward.
  Place(kTargetLat + 0.05, kTargetLon, 900, 120, 0);  // 5.5 km away
  Run(18);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionInbound);
  EXPECT_EQ(vt::MissionRun.ObjectivesMet, 1);
  // Back at KSEA, stopped: COMPLETE; taxiing on faster than 1 knot goes back to INBOUND.
  Place(47.449, -122.309, 0, 0, 1);
  Run(18);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionComplete);
  EXPECT_TRUE(MissionLogHas("MISSION: Transition to COMPLETE (ICAO=KSEA)"));
  Place(47.449, -122.309, 0, 3, 1);
  // COMPLETE is not final: one update at 3 knots is enough to undo it.
  Run(1);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionInbound);
  EXPECT_TRUE(MissionLogHas("MISSION: Transition back to INBOUND"));
}

TEST_F(MissionRun, AnUnloadWaitsForTheDoorsAndTheStopAndAPendingConfirmationFreezesIt) {
  Accept("MISSION=41,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=CRATES TO BOEING\n"
         "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=1,PAX=0,CARGO=800,TIME=0,SPECIAL=0\n",
         41);
  // The contract has no TARGET line; the airport DEST together with CARGO=800 makes the target an
  // unloading stop.
  EXPECT_EQ(vt::MissionRun.Target.Landing, vt::kLandingUnload);
  // An open confirmation holds the whole start back, even the door prompt that would otherwise be
  // due on a parked aircraft.
  vt::MissionRun.Confirm = 2;
  Run(5);
  EXPECT_EQ(vt::MissionRun.Prompt[0], 0);  // frozen: nothing asked
  vt::MissionRun.Confirm = 0;
  // An airport START is reached only while the aircraft stands: rolling there, nothing is asked.
  Place(47.449, -122.309, 0, 5, 1);
  Run(1);
  EXPECT_EQ(vt::MissionRun.Prompt[0], 0);
  Place(47.449, -122.309, 0, 0, 1);
  Run(1);
  EXPECT_STREQ(vt::MissionRun.Prompt, "Open the Door(s)");
  // Until this entry exists the calculator gives no answer for the exit, and the prompt keeps
  // asking for the doors.
  Variables()["(A:EXIT OPEN:0,bool)"] = 1;
  Run(1);
  EXPECT_STREQ(vt::MissionRun.Prompt, "Authorize Load");
  EXPECT_EQ(vt::MissionRun.SubState, 1);
  vt::MissionRun.Confirm = 1;  // an abort asked: the authorisation waits
  // Sub-state 2 is the authorised load. Three updates leave it alone while Confirm is set, yet it
  // is not lost: the first update after Confirm returns to 0 completes the loading.
  vt::MissionRun.SubState = 2;
  Run(3);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionStartPending);
  vt::MissionRun.Confirm = 0;
  Run(1);
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionOutbound);
  EXPECT_EQ(vt::MissionRun.LoadDone, 1);
  // The payload of 800 is the CARGO value of the stage.
  EXPECT_TRUE(ts::LogHas("MISSION: [Type U] Loaded, finals: Fuel=0 Payload=800 PAX=0"));
}

TEST_F(MissionRun, AtAnObjectStartTheRollingAircraftIsAskedToStop) {
  Accept("MISSION=42,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=CRATES FROM THE DOCK\n"
         "STAGE=1,START=DOCK,DEST=$KBFI,END=$KBFI,TYPE=1,PAX=0,CARGO=800,TIME=0,SPECIAL=0\n",
         42);
  // The dock stands beside the aircraft: the object's speed is tested there, not the aircraft's.
  vt::MissionObjectRec& dock = Object("DOCK", "");
  // The id ties the mission object to its row in the simulator's list. Object placed DOCK at the
  // target, some 17 km off, so the start counts as reached only through the row's live position,
  // 11 m from the aircraft.
  dock.ObjectId = 70;
  vt::AiObjectTable.Count = 2;
  vt::AiObjectTable.Rows[0] = vt::AiObjectRow{};
  vt::AiObjectTable.Rows[0].ObjectId = 1;
  vt::AiObjectTable.Rows[1] = vt::AiObjectRow{};
  vt::AiObjectTable.Rows[1].ObjectId = 70;
  vt::AiObjectTable.Rows[1].Latitude = 47.4491;
  vt::AiObjectTable.Rows[1].Longitude = -122.309;
  vt::AiObjectTable.Rows[1].OnGround = 1;
  // The doors are open from the outset, so the door prompt cannot hide the request to stop.
  Variables()["(A:EXIT OPEN:0,bool)"] = 1;
  Place(47.449, -122.309, 0, 5, 1);
  Run(1);
  EXPECT_STREQ(vt::MissionRun.Prompt, "Stop the Aircraft");
  Place(47.449, -122.309, 0, 0, 1);
  Run(1);
  EXPECT_STREQ(vt::MissionRun.Prompt, "Authorize Load");
}

TEST_F(MissionRun, RouteActionsHoldAndAdvanceAsTheyShould) {
  ListAircraftOnly();
  // Index 0 waits for GHOST to be gone, 1 waits two seconds, 2 adjusts the points, 3 sets prompt
  // slot 1, 4 holds while that slot is set, and 5 jumps.
  Route("R1", {"[HUOD,GHOST]", "[WAIT,2]", "[PTADJ,20]", "[SET,ANSWER,1]", "[HUR,1]", "[JUMP,0]"});
  Object("GHOST", "", 0);
  vt::MissionObjectRec& runner = Object("RUNNER", "R1");
  vt::RunMissionObjects();  // decides control, creates what it draws
  EXPECT_EQ(vt::MissionRun.ControlState, 1);
  // An object that loses its draw is marked destroyed without a creation request, which is why a
  // route waiting for its destruction can go on.
  EXPECT_EQ(vt::MissionObject[0].Destroyed, 1);  // ODDS 0: never created
  EXPECT_EQ(vt::MissionObject[0].RequestId, 0u);
  ASSERT_NE(runner.RequestId, 0u);
  // Stands in for the simulator's answer to the creation request: index 1 is RUNNER, and with an
  // id its route starts to move.
  vt::SetMissionObjectSimId(1, 77);
  vt::RunMissionObjects();
  EXPECT_EQ(runner.Step, 1);  // HUOD passed at once
  int held = 0;
  // The limit of 100 keeps a WAIT that does not end from hanging the test.
  while (runner.Step == 1 && held < 100) {
    vt::RunMissionObjects();
    held++;
  }
  EXPECT_EQ(held, 36);  // WAIT 2: 36 updates
  vt::RunMissionObjects();
  // Adding 20 to 0 points is cut to 15.
  EXPECT_EQ(vt::MissionRun.ActionPoints, 15);  // PTADJ keeps 0 to 15
  vt::RunMissionObjects();
  EXPECT_STREQ(vt::MissionRun.Prompts[1], "<ANSWER");
  vt::RunMissionObjects();
  vt::RunMissionObjects();
  // Two updates have passed on the HUR entry without an advance.
  EXPECT_EQ(runner.Step, 4);  // HUR holds while slot 1 is set
  // Answering the prompt in slot 1 empties it, and the next update lets the route go on.
  vt::MarkTarget(11);
  vt::RunMissionObjects();
  EXPECT_EQ(runner.Step, 5);
  for (int i = 0; i < 3; i++) vt::RunMissionObjects();
  EXPECT_EQ(runner.Step, 5);  // JUMP 0 stays on its entry
}

TEST_F(MissionRun, TimeOfDayWindowsAcrossMidnight) {
  ListAircraftOnly();
  Route("R1", {"[TOD,220000,040000]", "[KILL]"});
  struct {
    int seconds;
    int advances;
  } times[] = {{23 * 3600 + 30 * 60, 1}, {3 * 3600, 1}, {12 * 3600, 0}};
  // The window opens at 22:00 and closes at 04:00, so its start is the larger number. 23:30 and
  // 03:00 fall inside and 12:00 outside, which a plain start-to-end comparison would get wrong.
  for (const auto& t : times) {
    // A clean state makes CLOCK index 0 again in each case, as the SetMissionObjectSimId call
    // below expects.
    vt::ResetMissionState();
    ListAircraftOnly();
    // The long WAIT catches the object after its first advance, so Step can be no more than 1 when
    // it is checked.
    Route("R1", {"[TOD,220000,040000]", "[WAIT,60]"});
    vt::MissionObjectRec& o = Object("CLOCK", "R1");
    Variables()["(E:LOCAL TIME,seconds)"] = t.seconds;
    vt::RunMissionObjects();
    vt::SetMissionObjectSimId(0, 90);
    vt::RunMissionObjects();
    EXPECT_EQ(o.Step, t.advances) << t.seconds;
  }
}

TEST_F(MissionRun, DropsScoreAgainstTheZone) {
  vt::DropZone = 50;
  vt::MissionRun.Target.Latitude = kTargetLat;
  vt::MissionRun.Target.Longitude = kTargetLon;
  vt::DropList.Count = 2;
  vt::DropList.Entries[0].ObjectId = 501;
  vt::DropList.Entries[1].ObjectId = 502;
  vt::AiObjectTable.Count = 3;
  vt::AiObjectTable.Rows[0].ObjectId = 1;
  vt::AiObjectRow& landed = vt::AiObjectTable.Rows[1];
  landed.ObjectId = 501;
  // A degree of latitude is taken as 111120 m. The 40.5 m are logged as 41 and lie within the zone
  // of 50.
  landed.Latitude = kTargetLat + 40.5 / 111120.0;  // 40.5 m north
  landed.Longitude = kTargetLon;
  landed.OnGround = 1;
  vt::AiObjectRow& falling = vt::AiObjectTable.Rows[2];
  falling.ObjectId = 502;
  falling.Latitude = kTargetLat;
  falling.Longitude = kTargetLon;
  // This drop is exactly over the target but still in the air when last seen, so it is a miss
  // despite its distance; the log shows 1 meter where the distance is 0.
  falling.Altitude = 500;
  // The first update sees both drops in the list and keeps their last state. Scoring follows when
  // they vanish, so lowering Count before this call would leave nothing to score.
  vt::RunMissionObjects();
  vt::AiObjectTable.Count = 1;  // both leave the list
  vt::RunMissionObjects();
  EXPECT_TRUE(MissionLogHas("Mission Airdrop HIT - 41 meters (zone=50)"));
  EXPECT_TRUE(MissionLogHas("Mission Airdrop MISSED - 1 meters (zone=50)"));
  EXPECT_EQ(vt::MissionRun.Drops[0].Hit, 1);
  EXPECT_EQ(vt::MissionRun.Drops[1].Hit, 0);
}

TEST_F(MissionRun, WithTheCompanionsControlObjectListedNothingIsCreated) {
  vt::AiObjectTable.Count = 2;
  vt::AiObjectTable.Rows[0].ObjectId = 1;
  vt::AiObjectTable.Rows[1].ObjectId = 40;
  std::snprintf(vt::AiObjectTable.Rows[1].AtcModel, sizeof vt::AiObjectTable.Rows[1].AtcModel, "VLRCTL");
  // TANK has odds of 100, so a draw cannot be what keeps it from being created; control state 2
  // does.
  Object("TANK", "");
  vt::RunMissionObjects();
  vt::RunMissionObjects();
  EXPECT_EQ(vt::MissionRun.ControlState, 2);
  EXPECT_EQ(vt::MissionObject[0].RequestId, 0u);
}

TEST_F(MissionRun, MarkingWithoutHostilesAnswersNotFound) {
  // Role 12 makes FAC the friendly that marks. With no hostile object there is nothing to mark, so
  // the replies are plain text of kind 0.
  Object("FAC", "", 100, 12);
  vt::MarkTarget(2);
  EXPECT_EQ(vt::PendingReply.Kind, 0);
  EXPECT_EQ(vt::PendingReply.Delay, 3);
  EXPECT_STREQ(vt::PendingReply.Line1, "TARGET NOT FOUND");
  vt::MarkTarget(3);
  EXPECT_STREQ(vt::PendingReply.Line1, "THREAT NOT FOUND");
  // The friendly was found at index 0, so the refusals come from the missing target and threat.
  EXPECT_EQ(vt::MarkingScan.Friendly, 0);
  // With a role-20 object the smoke is a marker reply, placed when it is delivered.
  Object("TRUCK1", "", 100, 20);
  vt::MissionRun.Target.Latitude = kTargetLat;
  vt::MissionRun.Target.Longitude = kTargetLon;
  vt::MissionRun.Target.Radius = 1000;
  vt::MarkTarget(2);
  EXPECT_EQ(vt::PendingReply.Kind, 11);
  EXPECT_STREQ(vt::PendingReply.Line1, "RED SMOKE DOWN ON TARGET TRUCK1");
  // Asking for smoke merely queues the reply; the effect comes into being at delivery, which is
  // why the count is checked after this call.
  vt::DeliverMarkingReply(11);
  ASSERT_EQ(vt::MissionEffectCount, 1);
  EXPECT_STREQ(vt::MissionEffect[0].Title, "AAM_Smoke_Red");
  EXPECT_EQ(vt::MissionEffect[0].Duration, 900);
  // The report stays pending from the request until its reply of kind 10 is delivered.
  vt::MarkTarget(1);
  EXPECT_EQ(vt::MissionRun.ReportPending, 1);
  EXPECT_EQ(vt::PendingReply.Kind, 10);
  vt::DeliverMarkingReply(10);
  EXPECT_EQ(vt::MissionRun.ReportPending, 0);
}

// The search radius comes from the friendly object's kind in the simulator's list (its surface
// type), the smoke colour from the threat's.
TEST_F(MissionRun, TheObjectKindsSetTheSearchRadiusAndTheSmokeColour) {
  vt::MissionRun.Target.Latitude = kTargetLat;
  vt::MissionRun.Target.Longitude = kTargetLon;
  vt::MissionRun.Target.Radius = 3000;
  // A listed object: its row in the simulator's list with a surface type and a ground flag.
  const auto listed = [](vt::MissionObjectRec& o, uint32_t id, double surface, double onGround) {
    o.ObjectId = id;
    // Appends at the current Count, so a case has to set Count to 0 first or rows of the case
    // before would remain in the list.
    vt::AiObjectRow& row = vt::AiObjectTable.Rows[vt::AiObjectTable.Count++];
    row = vt::AiObjectRow{};
    row.ObjectId = id;
    row.Latitude = o.Latitude;
    row.Longitude = o.Longitude;
    row.SurfaceType = surface;
    row.OnGround = onGround;
  };
  // On the ground the surface type picks the radius: 6 gives 2500, 10 gives 400, 11 gives 800, and
  // 4 and 12 give 5000. Off the ground it is 10000, raised to the target's own radius if that is
  // larger, as with 20000. An object without a row gets 5000.
  struct {
    double surface, onGround;
    bool row;
    int targetRadius, radius;
  } radii[] = {{6, 1, true, 3000, 2500},     {10, 1, true, 3000, 400},     {11, 1, true, 3000, 800},
               {12, 1, true, 3000, 5000},    {4, 1, true, 3000, 5000},     {6, 0, true, 3000, 10000},
               {6, 0, true, 20000, 20000},   {6, 1, false, 3000, 5000}};
  for (const auto& c : radii) {
    // The reset puts FAC back at index 0, the value expected in Friendly.
    vt::ResetMissionState();
    vt::AiObjectTable.Count = 0;
    vt::MissionRun.Target.Latitude = kTargetLat;
    vt::MissionRun.Target.Longitude = kTargetLon;
    vt::MissionRun.Target.Radius = c.targetRadius;
    vt::MissionObjectRec& fac = Object("FAC", "", 100, 12);
    if (c.row) listed(fac, 50, c.surface, c.onGround);
    vt::ScanMarkingTargets();
    EXPECT_EQ(vt::MarkingScan.Friendly, 0);
    EXPECT_EQ(vt::MarkingScan.Radius, c.radius) << c.surface << " " << c.onGround << " " << c.row;
  }
  // The threat's surface decides: 11 gives colour 2, 12 and 21 give 3, and the other types here
  // give 4. A threat without a row also gets 4, even though its case names surface 11.
  struct {
    double surface;
    bool row;
    int colour;
  } colours[] = {{11, true, 2}, {12, true, 3}, {21, true, 3}, {6, true, 4}, {10, true, 4}, {11, false, 4}};
  for (const auto& c : colours) {
    vt::ResetMissionState();
    vt::AiObjectTable.Count = 0;
    vt::MissionRun.Target.Latitude = kTargetLat;
    vt::MissionRun.Target.Longitude = kTargetLon;
    vt::MissionRun.Target.Radius = 3000;
    listed(Object("FAC", "", 100, 12), 50, 4, 1);  // the friendly on asphalt: 5000 m
    vt::MissionObjectRec& gun = Object("GUN", "", 100, 21);
    // The gun must stay within the friendly's 5000 m, or the scan would find no threat to colour.
    gun.Latitude += 0.005;  // 550 m from the friendly
    if (c.row) listed(gun, 51, c.surface, 1);
    vt::ScanMarkingTargets();
    EXPECT_EQ(vt::MarkingScan.Threat, 1) << c.surface;
    EXPECT_EQ(vt::MarkingScan.Colour, c.colour) << c.surface << " " << c.row;
  }
}

TEST_F(MissionRun, CombatObjectsTakeTheirRolesFromTheVehicleTable) {
  vplat::FolderCreateAll((root_ + "VLRAI\\Config").c_str());
  Write("VLRAI\\Config\\Vehicles.cfg",
        "; name,second,short,a,b,c,title,weapon\n"
        "ZSU Gun,ZSU,ZSU,1,2,3,zsu_23_ops,ZSU-23\n"
        "Stinger team,MANPAD,FIM,1,2,3,fim92_ops,FIM-92\n"
        "Jeep,JEEP,J,1,2,3,jeep_ops\n"
        "broken,line\n");
  // The heading that starts with a semicolon and the two-field line are skipped. The Jeep line
  // counts although it has no weapon field.
  EXPECT_EQ(vt::LoadVehicleTable(), 3);
  // A title in the table takes its role from the weapon: ZSU-23 gives 23, FIM-92 gives 24 and no
  // weapon gives 21. An unlisted title ending in _ops gets 20. The _dam title is of kind 2 and
  // gets 20 although its gun is listed, and a plain title is not added at all.
  struct {
    const char* title;
    int kind, role;
  } cases[] = {{"truck_ops", 1, 20}, {"zsu_23_ops", 1, 23}, {"fim92_ops", 1, 24}, {"jeep_ops", 1, 21},
               {"zsu_23_dam", 2, 20}, {"plain truck", 0, -1}};
  uint32_t id = 123;
  for (const auto& c : cases) {
    // The count before the call is the index at which a new object will appear.
    int before = vt::MissionObjectCount;
    EXPECT_EQ(vt::AddCombatObject(id, c.title, kTargetLat, kTargetLon), c.kind) << c.title;
    if (c.role < 0) {
      EXPECT_EQ(vt::MissionObjectCount, before);
    } else {
      ASSERT_EQ(vt::MissionObjectCount, before + 1);
      EXPECT_EQ(vt::MissionObject[before].Role, c.role) << c.title;
    }
    id++;
  }
  // The name is built from the simulator's id, filled to four digits: 123 becomes 0123.
  EXPECT_STREQ(vt::MissionObject[0].Name, "FSX0123");
  EXPECT_STREQ(vt::MissionObject[0].PointName, "FSXPT0123");
  EXPECT_EQ(vt::AddCombatObject(123, "truck_ops", 0, 0), 1);  // known already: only its kind
  // Five of the six cases added an object, and the repeated id added none.
  EXPECT_EQ(vt::MissionObjectCount, 5);
}

TEST_F(MissionRun, HitLevelsMakeTheirFailures) {
  int most = 0;
  for (int seed = 0; seed < 30; seed++) {
    vplat::SeedRand(static_cast<unsigned>(seed));
    // The damage is drawn at random, so the largest result over 30 seeds is kept: it must reach 1
    // for some seed and exceed it for none.
    most = std::max(most, vt::CombatDamage(2));
  }
  EXPECT_EQ(most, 1);  // level 2: one failure at most
  EXPECT_EQ(vt::CombatDamage(1), 0);
  // Two engines must be known before the call, since at level 5 both are expected to burn.
  Variables()["(A:NUMBER OF ENGINES,number)"] = 2;
  EXPECT_GE(vt::CombatDamage(5), 2);
  EXPECT_TRUE(ts::LogHas("MISSION: Engine #1 On Fire"));
  EXPECT_TRUE(ts::LogHas("MISSION: Engine #2 On Fire"));
  // The companion's level: above 5 reads as 5, below 1 is dropped, both logged.
  struct {
    int written, taken;
  } levels[] = {{3, 3}, {9, 5}, {-2, 0}, {0, 0}};
  for (const auto& l : levels) {
    Variables()["(L:VLRAI_HIT,number)"] = l.written;
    EXPECT_EQ(vt::TakeCompanionHit(), l.taken) << l.written;
  }
}

TEST_F(MissionRun, TheEndScoresObjectivesDropsFriendlyKillsAndTimeLimits) {
  vt::ContractHeader.Score = 10;
  // Class D is scored by its drops: the share of tracked drops that hit scales the contract's
  // score.
  vt::MissionClass = 'D';
  vt::MissionRun.ObjectivesMet = 1;
  vt::MissionRun.LoadsDropped = 3;
  vt::MissionRun.DropTrackCount = 3;
  vt::MissionRun.Drops[0].Hit = vt::MissionRun.Drops[2].Hit = 1;
  EXPECT_EQ(vt::ObjectivesPoints(), 7);  // 10 x 2 / 3, rounded
  // A single friendly loss takes away all the objective points, not a share of them.
  vt::MissionRunCounters.FriendlyLosses = 1;
  EXPECT_EQ(vt::ObjectivesPoints(), 0);
  // A contract without any stage counts as completed.
  WriteContract("KSEA", "MISSION=50,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=NO STAGES AT ALL\n");
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  // 100 is the answer for a completed contract, as the two-stage contract further down also shows.
  EXPECT_EQ(vt::CountLoadedLegs(50), 100);
}

// The flight went OUT at 10:20Z; the simulator's zulu clock now reads the given minutes later.
void FlightOutAndNow(int minutesSinceOut) {
  // The text and the split-up point describe the same moment, day 155 of 2024 being 3 June, and
  // must be changed together.
  std::snprintf(vt::FlightOutText, vt::kStageTextSize, "03-JUN-24 10:20Z");
  vt::FlightOutPoint = {2024, 155, 10, 20};
  Variables()["(E:ZULU YEAR,number)"] = 2024;
  Variables()["(E:ZULU DAY OF YEAR,number)"] = 155;
  // Seconds since midnight: 50 minutes after OUT give (620 + 50) x 60 = 40200, or 11:10Z. The day
  // is fixed, so the argument must stay below 820 minutes.
  Variables()["(E:ZULU TIME,number)"] = (10 * 60 + 20 + minutesSinceOut) * 60;
}

TEST_F(MissionRun, AMaximumTimeVoidsTheBonusButTheCombatPointsStillShow) {
  // MAXMINUTES 60 is judged on the flight's minutes since OUT, not on the mission clock.
  struct {
    int flightMinutes, clockMinutes;
    const char* finalLine;
  } cases[] = {{75, 0, "MISSION: Final Computed Bonus: 4"},     // the bonus voided, the hits kept
               {40, 75, "MISSION: Final Computed Bonus: 10"}};  // 6 objectives + 4 hits
  for (const auto& c : cases) {
    // Both cases expect some of the same lines, so the log starts anew; otherwise the first case's
    // lines could satisfy the second.
    FreshMissionLog();
    vt::ResetDateTimeState();
    // The end of the previous case wrote an IN time; it is cleared so that the next end closes its
    // own flight.
    vt::FlightInText[0] = 0;
    vt::LogCount = 0;
    Accept(kSurvey, 40);
    FlightOutAndNow(c.flightMinutes);
    vt::MissionTimeLimit = {60, 2};
    vt::MissionElapsedSeconds = c.clockMinutes * 60;
    vt::MissionRun.ObjectivesMet = 1;
    vt::MissionRun.CombatPoints = 4;
    vt::EndMission(vt::kEndEnded);
    EXPECT_TRUE(MissionLogHas("MISSION: Number 40 Class 'Survey' ENDED.")) << c.flightMinutes;
    // The objective points are logged even when the time limit later voids them; the final line
    // alone shows the loss.
    EXPECT_TRUE(MissionLogHas("MISSION: Points for Objectives Met: 6")) << c.flightMinutes;
    EXPECT_TRUE(MissionLogHas("MISSION: Points from Combat Hits: 4")) << c.flightMinutes;
    EXPECT_TRUE(MissionLogHas(c.finalLine)) << c.flightMinutes;
    EXPECT_EQ(vt::CurrentRecord.Rec.Minutes, c.flightMinutes);
  }
  EXPECT_TRUE(ts::LogHas("Writelog(0) [Mission_VCDU_End]"));
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionNone);
  EXPECT_EQ(vt::MissionRunning, 0);
  // The number and stage outlast the end of the mission because the announcement of a completed
  // contract reads them.
  EXPECT_EQ(vt::MissionRun.CompletedContract, 40);
  EXPECT_EQ(vt::MissionRun.CompletedStage, 1);
}

// The end closes the flight through the monitor's IN even without an ON (the practice stage
// measures no landing): the IN event, times, airport and summary go into the record it writes.
TEST_F(MissionRun, TheEndClosesTheFlightWithTheMonitorsInWithoutAnOn) {
  Accept(kSurvey, 40);
  FlightOutAndNow(50);
  vt::CurrentFlight.FlightNo = 4711;
  // The flight and its record carry the same number, which lets the written logbook entry be
  // recognised below.
  vt::CurrentRecord.Rec.Logno = 4711;
  vt::EndMission(vt::kEndEnded);
  EXPECT_STREQ(vt::MissionEndText, "03-JUN-24 11:10Z");
  EXPECT_FALSE(ts::LogHas("SIT(On)"));
  const std::vector<std::string> log = ts::LogMessages();
  // Finds the first message that begins with the text and returns its index, or -1, so the order
  // of messages can be compared.
  const auto at = [&log](const std::string& start) {
    for (size_t i = 0; i < log.size(); i++)
      if (log[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  int in = at("##! Flight Event: IN at ");
  int summary = at("Violations:");
  int written = at("Writelog(0) [Mission_VCDU_End]");
  // Without this check a missing IN event, at -1, would pass as coming before the summary.
  ASSERT_GE(in, 0);
  EXPECT_LT(in, summary);
  EXPECT_LT(summary, written);
  EXPECT_STREQ(vt::FlightInText, "03-JUN-24 11:10Z");
  EXPECT_EQ(vt::FlightOnText[0], 0);
  ASSERT_EQ(vt::LogCount, 1);
  const vt::logrec& r = vt::Logbook[0];
  EXPECT_EQ(r.Logno, 4711);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.InHour, 11);
  EXPECT_EQ(r.Min, 10);
  // OUT at 10:20 and IN at 11:10 make the 50 minutes.
  EXPECT_EQ(r.Minutes, 50);
  EXPECT_STREQ(r.InAirport, "KSEA");
}

TEST_F(MissionRun, AnAbortReturnsToTheMissionChoice) {
  Accept(kSurvey, 40);
  vt::EndMission(vt::kEndAborted);
  // The letter comes from ACTION=R, and the flight number is 0 because this test sets none.
  EXPECT_TRUE(MissionLogHas("MISSION: Number 40 Type R FLT 0 ABORTED"));
  EXPECT_EQ(vt::MissionRun.State, vt::kMissionNone);
  EXPECT_EQ(vt::CurrentPage, 10);
}

// A contract without targets has no class letter: carrying PAX or CARGO it is a delivery to DEST
// ("Deliver", letter U); carrying neither it stays "Unknown" without a letter.
TEST_F(MissionRun, AContractWithoutTargetsIsNamedByItsStage) {
  struct {
    const char* load;
    const char* ended;
    const char* crashed;
  } cases[] = {{"PAX=4,CARGO=0", "MISSION: Number 43 Class 'Deliver' ENDED.", "MISSION: Number 43 Type U FLT 0 CRASHED"},
               {"PAX=0,CARGO=0", "MISSION: Number 43 Class 'Unknown' ENDED.", "MISSION: Number 43 Type  FLT 0 CRASHED"}};
  for (const auto& c : cases) {
    const std::string contract = std::string("MISSION=43,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=FERRY\n"
                                             "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=1,") +
                                 c.load + ",TIME=0,SPECIAL=0\n";
    // The two kinds of end word their line differently: ENDED uses the class name and CRASHED the
    // letter, so both forms are checked.
    for (int kind : {vt::kEndEnded, vt::kEndCrashed}) {
      FreshMissionLog();
      // Ending a mission clears its state, so the contract is accepted again for the second kind.
      Accept(contract, 43);
      // Loading leaves the letter at 0 even with passengers aboard; the delivery is worked out
      // from the stage when the end is reported.
      EXPECT_EQ(vt::MissionClass, 0);
      vt::EndMission(kind);
      EXPECT_TRUE(MissionLogHas(kind == vt::kEndEnded ? c.ended : c.crashed)) << c.load;
    }
  }
}

TEST_F(MissionRun, NineRefusedMissionsFillThreeSubPages) {
  // Four missions fit on a sub-page, so nine need three, starting at indexes 0, 4 and 8.
  vt::RefusedMissions.Count = 9;
  for (int i = 0; i < 9; i++) {
    vt::RefusedMissions.Entries[i].Number = i + 1;
    std::snprintf(vt::RefusedMissions.Entries[i].Name, sizeof vt::RefusedMissions.Entries[i].Name, "MISSION %d", i + 1);
    std::snprintf(vt::RefusedMissions.Entries[i].Reason, sizeof vt::RefusedMissions.Entries[i].Reason, "At Wrong Airport");
  }
  vt::SelectMissionKeys(vt::kSelectToggleRejects);
  // The keys change the selection state; the page has to be drawn again before its rows show it.
  vt::SelectMissionPage();
  EXPECT_EQ(Row(0).find("1/3") != std::string::npos, true) << Row(0);
  EXPECT_EQ(Row(4), "MISSION 1");
  vt::SelectMissionKeys(vt::kSelectNext);
  vt::SelectMissionPage();
  EXPECT_EQ(Row(4), "MISSION 5");
  // An entry takes two rows, the name and then the reason, so the fourth name stands on row 4 + 3
  // x 2 = 10.
  EXPECT_EQ(Row(10), "MISSION 8");
  vt::SelectMissionKeys(vt::kSelectNext);
  vt::SelectMissionPage();
  EXPECT_EQ(Row(4), "MISSION 9");
  EXPECT_EQ(Row(5), "At Wrong Airport");
  vt::SelectMissionKeys(vt::kSelectNext);  // no further page
  // The refused list keeps its own first index in slot 1. Another step would lead to 12, beyond
  // the nine entries, so it stays at 8.
  EXPECT_EQ(vt::SelectMissionState.First[1], 8);
}

TEST_F(MissionRun, TheObjectFilterNeverReachesAllAndZeroIsNoSelection) {
  std::vector<std::string> seen;
  for (int i = 0; i < 9; i++) {
    // The filter is copied before the key moves it on, so the nine values start with the initial
    // one and the ninth press wraps round to it.
    seen.push_back(vt::ChooseObjectState.Filter);
    vt::SpawnSelectedObject(2);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"TRUCK", "CAR", "BUS", "PLANE", "SHIP", "MIL", "EMS", "MISC", "STATIC"}));
  EXPECT_STREQ(vt::ChooseObjectState.Filter, "TRUCK");
  vt::SimObjectDefCount = 1;
  std::snprintf(vt::SimObjectDef[0].Name, sizeof vt::SimObjectDef[0].Name, "FUEL TRUCK");
  std::snprintf(vt::SimObjectDef[0].Class, sizeof vt::SimObjectDef[0].Class, "truck");
  vt::Scratchpad.Length = 1;
  std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "0");
  vt::SpawnSelectedObject(3);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[vt::ScratchpadMessages.Count - 1], "INVALID SELECTION");
  // The list holds a matching object, so it is the 0 that is refused and not an empty list:
  // selections count from 1.
  EXPECT_EQ(vt::ChooseObjectState.Spawned, 0);
  EXPECT_EQ(vt::ChooseObjectState.Count, 1);  // "truck" upper-cased matches TRUCK
}

// A calculator that also keeps what is written to L: variables ("<value> (>L:name,unit)"), and the
// key events sent.
std::vector<std::pair<uint32_t, uint32_t>>& KeyEvents() {
  // The list lives as long as the program, so a test must clear it before counting events.
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}
// Stores writes under the key that a later read uses: "1 (>L:VRSLaserUpdateFlag,bool)" becomes the
// entry "(L:VRSLaserUpdateFlag,bool)" with the value 1. Other code, a null pointer included, goes
// to the plain calculator.
int32_t Recorder(const char* code, double* value, int32_t* integer, const char** text) {
  const char* write = code ? std::strstr(code, "(>L:") : nullptr;
  if (write) {
    Variables()[std::string("(L:") + (write + 4)] = std::atof(code);
    return 1;
  }
  return missiontest::Calculator(code, value, integer, text);
}
int32_t KeyRecorder(uint32_t event, uint32_t value) {
  KeyEvents().push_back({event, value});
  return 1;
}

TEST_F(MissionRun, TheLaserSnapsToTheNearestGroundObjectAndIgnoresLatitudeZero) {
  // The import table points at this very structure, so the exchange takes effect at once; the next
  // set-up fills it anew.
  panels_.executeCalculatorCode = Recorder;
  vt::AiObjectTable.Count = 3;
  vt::AiObjectTable.Rows[0].ObjectId = 1;  // the aircraft, in the air
  // The aircraft stands exactly on the laser point. Were it a candidate it would win at distance
  // 0, so the snap to the tank shows that it is passed over.
  vt::AiObjectTable.Rows[0].Latitude = kTargetLat;
  vt::AiObjectTable.Rows[0].Longitude = kTargetLon;
  vt::AiObjectRow& tank = vt::AiObjectTable.Rows[1];
  tank = vt::AiObjectRow{};
  tank.ObjectId = 60;
  // 0.001 degrees are 111 m, against 1.1 km for the other ground object.
  tank.Latitude = kTargetLat + 0.001;
  tank.Longitude = kTargetLon;
  tank.Altitude = 120;
  tank.OnGround = 1;
  vt::AiObjectRow& far = vt::AiObjectTable.Rows[2];
  far = vt::AiObjectRow{};
  far.ObjectId = 61;
  far.Latitude = kTargetLat + 0.01;
  far.Longitude = kTargetLon;
  far.OnGround = 1;
  Variables()["(L:VRSLaserUpdateReq,bool)"] = 1;
  Variables()["(L:VRSLaserLat,degrees)"] = 0;
  Variables()["(L:VRSLaserLong,degrees)"] = kTargetLon;
  EXPECT_EQ(vt::UpdateLaserSnap(), 0);  // latitude 0: not answered
  // Uses count because reading with brackets would itself create the entry.
  EXPECT_EQ(Variables().count("(L:LaserDistance,meters)"), 0u);
  EXPECT_EQ(Variables()["(L:VRSLaserUpdateReq,bool)"], 0);
  // The refused request was cleared as well, so the flag has to be raised again for a second try.
  Variables()["(L:VRSLaserUpdateReq,bool)"] = 1;
  Variables()["(L:VRSLaserLat,degrees)"] = kTargetLat;
  EXPECT_EQ(vt::UpdateLaserSnap(), 1);
  EXPECT_EQ(Variables()["(L:VRSLaserUpdateFlag,bool)"], 1);
  EXPECT_NEAR(Variables()["(L:VRSLaserLatUpdate,degrees)"], kTargetLat + 0.001, 1e-5);
  EXPECT_NEAR(Variables()["(L:VRSLaserAltUpdate,degrees)"], 120, 1e-6);
  EXPECT_NEAR(Variables()["(L:LaserDistance,meters)"], 111.12, 0.5);
}

TEST_F(MissionRun, LaserFlashesTogglePanelWindowTwice) {
  panels_.triggerKeyEvent = KeyRecorder;
  KeyEvents().clear();
  // 360 updates leave time for at least two flashes, which at two events apiece makes the four
  // expected below.
  for (int i = 0; i < 18 * 20; i++) vt::LaserFlash();
  ASSERT_GE(KeyEvents().size(), 4u);
  EXPECT_EQ(KeyEvents().size() % 2, 0u);
  for (const auto& e : KeyEvents()) {
    EXPECT_EQ(e.first, 66506u);
    EXPECT_EQ(e.second, 14478u);
  }
}

// DISP on the marking page makes the next series four flashes; after them a series of 1 to 3
// is drawn again.
TEST_F(MissionRun, DispOnTheMarkingPageMakesTheNextSeriesFourFlashes) {
  panels_.triggerKeyEvent = KeyRecorder;
  // DISP acts on the current page, so the marking page must be set first.
  vt::SetPage(58);
  vt::KeyDISP();
  EXPECT_EQ(vt::LaserFlashCount, 4);
  for (int seed : {1, 2, 3}) {
    vplat::SeedRand(static_cast<unsigned>(seed));
    KeyEvents().clear();
    vt::LaserFlashCount = 4;
    int updates = 0;
    // The limit of 1080 updates ends the loop if the series does not run out; the event count then
    // fails the test.
    while (vt::LaserFlashCount > 0 && updates < 18 * 60) {
      vt::LaserFlash();
      updates++;
    }
    ASSERT_EQ(KeyEvents().size(), 8u) << seed;  // four flashes, the window toggled twice each
    for (const auto& e : KeyEvents()) {
      EXPECT_EQ(e.first, 66506u);
      EXPECT_EQ(e.second, 14478u);
    }
    while (KeyEvents().size() == 8u && updates < 18 * 120) {
      vt::LaserFlash();
      updates++;
    }
    // The loop stops at the first update that sends anything and finds 10 events, not 9: both
    // toggles of a flash go out in the same update.
    EXPECT_EQ(KeyEvents().size(), 10u);
    EXPECT_GE(vt::LaserFlashCount, 0);  // the drawn series: 1 to 3 flashes, one shown
    EXPECT_LE(vt::LaserFlashCount, 2);
  }
}

TEST_F(MissionRun, BombardmentsExplodeAndTheirFiresDestroyWhatIsNear) {
  ListAircraftOnly();
  // BOMB names the object to hit, then the radius 1, the count 2 and the interval 18, as the log
  // line below repeats them.
  Route("GUNS", {"[BOMB,DEPOT,1,2,18]"});
  // The distance also keeps the battery clear of the explosions, whose fires reach 30 m.
  Object("BATTERY", "GUNS", 100, 23).Latitude += 0.01;  // a kilometre off
  vt::MissionObjectRec& depot = Object("DEPOT", "", 100, 5);
  vt::RunMissionObjects();
  vt::SetMissionObjectSimId(0, 70);
  vt::SetMissionObjectSimId(1, 71);
  // Starting the counter at 0 puts the bombardment at a known point of its cycle, so the loop of
  // 18 updates is long enough for the first explosion.
  vt::MissionRun.UpdateCounter = 0;  // the bombardments' cycle
  for (int i = 0; i < 3; i++) vt::RunMissionObjects();
  EXPECT_TRUE(MissionLogHas("Mission Object BATTERY Shooting at DEPOT Radius 1 Count 2 Interval 18"));
  ASSERT_EQ(vt::MissionRun.BombardmentCount, 1);
  // The first explosion comes after its interval of bombardment cycles.
  for (int i = 0; i < 18 && vt::MissionEffectCount == 0; i++) vt::RunMissionObjects();
  ASSERT_EQ(vt::MissionEffectCount, 1);
  EXPECT_STREQ(vt::MissionEffect[0].Name, "XPLD1");
  EXPECT_STREQ(vt::MissionEffect[0].Title, "AAM_Exp_Grd_SM");
  EXPECT_EQ(vt::MissionEffect[0].Duration, 360);
  // One of the two shots is still due, so the bombardment later ceases through the loss of the
  // shooter and not by running out.
  EXPECT_EQ(vt::MissionRun.Bombardments[0].Left, 1);
  // Created and running: the explosion sets the depot, within 30 m, on fire.
  vt::MissionEffect[0].ObjectId = 900;
  vt::RunMissionObjects();
  vt::RunMissionObjects();
  EXPECT_EQ(depot.Destroyed, 1);
  ASSERT_GE(vt::MissionEffectCount, 2);
  EXPECT_STREQ(vt::MissionEffect[1].Name, "BRND1");
  EXPECT_STREQ(vt::MissionEffect[1].Title, "AAM_Exp_Gen_Fire_MD");
  EXPECT_EQ(vt::MissionEffect[1].Duration, 60);
  // The shooter destroyed: the bombardment ceases once, with one line.
  vt::MissionObject[0].Destroyed = 1;
  for (int i = 0; i < 3; i++) vt::RunMissionObjects();
  EXPECT_EQ(vt::MissionRun.Bombardments[0].Ceased, 1);
  EXPECT_TRUE(MissionLogHas("Mission Object BATTERY Ceased Shooting"));
}

TEST_F(MissionRun, TransferDestroyAndJumpWalkTheRoutes) {
  ListAircraftOnly();
  // HUC holds until the aircraft is within the given metres; KSEA is about 17 km from the object,
  // so 100000 passes on the first update.
  Route("FIRST", {"[HUC,100000]", "[XFR,SECOND]"});
  Route("SECOND", {"[OBJDN,VICTIM]", "[WAIT,1]", "[JUMP,2]"});
  vt::MissionObjectRec& runner = Object("RUNNER", "FIRST");
  vt::MissionObjectRec& victim = Object("VICTIM", "");
  vt::RunMissionObjects();
  vt::SetMissionObjectSimId(0, 80);
  vt::SetMissionObjectSimId(1, 81);
  vt::RunMissionObjects();  // HUC: the aircraft is well within 100 km
  vt::RunMissionObjects();  // XFR
  EXPECT_STREQ(runner.RouteName, "SECOND");
  EXPECT_TRUE(MissionLogHas("Mission Object RUNNER Transferring to Route SECOND"));
  // After the transfer the new route begins at its first entry, and this update carries out OBJDN.
  vt::RunMissionObjects();
  EXPECT_EQ(victim.Destroyed, 1);
  EXPECT_TRUE(MissionLogHas("Mission Object RUNNER Destroyed Object VICTIM"));
  for (int i = 0; i < 30; i++) vt::RunMissionObjects();
  // Of the 30 updates, 18 go into the WAIT and one into the JUMP, which leads from index 2 back to
  // index 1; the remaining 11 fall within the next WAIT.
  EXPECT_EQ(runner.Step, 1);  // JUMP 2 goes back to the WAIT again and again
}

TEST_F(MissionRun, CampaignFilesCarryDestroyedObjectsIntoTheNextMission) {
  // The fixture creates no Common folder, so it is made before the campaign file is written there.
  vplat::FolderCreateAll((root_ + "Valtorine\\Contracts\\Common").c_str());
  vt::CampaignObjectCount = 2;
  vt::CampaignObjects[0] = {60, "BRIDGE", 1};
  vt::CampaignObjects[1] = {60, "RADAR", 1};
  ASSERT_EQ(vt::WriteCampaignFile("OPERATION"), 1);
  EXPECT_EQ(ts::ReadFile(root_ + "Valtorine\\Contracts\\Common\\OPERATION.cpn"), "60,BRIDGE,1\r\n60,RADAR,1\r\n");
  // Emptied so that the two entries checked next can have come from the file alone.
  vt::CampaignObjectCount = 0;
  ASSERT_EQ(vt::ReadCampaignFile("OPERATION"), 1);
  EXPECT_EQ(vt::CampaignObjectCount, 2);
  EXPECT_TRUE(ts::LogHas("Campaign file 'OPERATION' Loaded with 2 Entries"));
  Object("BRIDGE", "");
  Object("DEPOT", "");
  // Objects are matched by name: BRIDGE is in both lists and is marked, DEPOT is not in the
  // campaign, and the entry RADAR finds no object here.
  vt::MarkCampaignObjectsDestroyed();
  EXPECT_EQ(vt::MissionObject[0].Destroyed, 1);
  EXPECT_EQ(vt::MissionObject[1].Destroyed, 0);
  EXPECT_EQ(vt::ReadCampaignFile("MISSING"), -1);
  // A failed read also empties the list, so entries of an earlier campaign do not reach the next
  // mission.
  EXPECT_EQ(vt::CampaignObjectCount, 0);
  EXPECT_EQ(vt::ReadCampaignFile("..\\ESCAPE"), -1);  // a campaign name stays in its folder
}

TEST_F(MissionRun, ACompletedContractIsAnnounced) {
  WriteContract("KSEA", "MISSION=61,OFFERED=KSEA,PRIORITY=100,TIMES=9,VOLMIN=0,VOLMAX=4,NAME=TWO LEG CONTRACT\n"
                        "STAGE=1,START=$KSEA,DEST=$KBFI,END=$KBFI,TYPE=1,PAX=0,CARGO=500,TIME=0,SPECIAL=0\n"
                        "STAGE=2,START=$KBFI,DEST=$KSEA,END=$KSEA,TYPE=1,PAX=0,CARGO=0,TIME=0,SPECIAL=0\n");
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  // Adds a finished flight of the contract with its stage and payload. Several records of one
  // stage add up.
  auto flown = [](int stage, int payload) {
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    r = vt::logrec{};
    r.ContractNo = 61;
    r.ContractStage = static_cast<uint8_t>(stage);
    r.Payload = payload;
    r.Status = 1;
  };
  flown(1, 300);
  EXPECT_EQ(vt::CountLoadedLegs(61), 2);  // stage 2 carried its nothing; stage 1 still owes cargo
  // 300 and 200 together make the 500 that stage 1 asks for, and the contract turns complete.
  flown(1, 200);
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
  EXPECT_EQ(vt::CountLoadedLegs(61), 100);
  // The announcement takes its numbers from these two fields and shows them as 61-2.
  vt::MissionRun.CompletedContract = 61;
  vt::MissionRun.CompletedStage = 2;
  vt::ShowContractCompleted();
  EXPECT_STREQ(vt::PendingMessage.Sender, "CONTRACT 61-2 IS");
  EXPECT_STREQ(vt::PendingMessage.Line1, "COMPLETED.");
  // The delay is drawn at random, so the test checks the range of 5 to 14 and not a value.
  EXPECT_GE(vt::PendingMessage.ShowDelay, 5);
  EXPECT_LE(vt::PendingMessage.ShowDelay, 14);
}

TEST_F(MissionRun, UplinkSelectionStartsTheRouteBuilder) {
  vt::SimObjectDefCount = 1;
  std::snprintf(vt::SimObjectDef[0].Name, sizeof vt::SimObjectDef[0].Name, "FUEL TRUCK");
  std::snprintf(vt::SimObjectDef[0].Type, sizeof vt::SimObjectDef[0].Type, "GROUND");
  std::snprintf(vt::SimObjectDef[0].Class, sizeof vt::SimObjectDef[0].Class, "TRUCK");
  // The number typed is the place in the filtered list, counted from 1; the class TRUCK matches
  // the initial filter, so the object is listed first.
  std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "1");
  vt::Scratchpad.Length = 1;
  // The same function serves several keys: 1 hands the chosen object to the route builder, while 2
  // changes the filter.
  vt::SpawnSelectedObject(1);
  EXPECT_EQ(vt::RouteBuilder.Recording, 1);
  EXPECT_STREQ(vt::RouteBuilder.ObjectName, "FUEL TRUCK");
  EXPECT_STREQ(vt::RouteBuilder.ObjectType, "GROUND");
  EXPECT_EQ(vt::CurrentPage, 72);
  // A used selection is removed from the scratchpad, so it cannot be taken for the next entry.
  EXPECT_EQ(vt::Scratchpad.Length, 0);
}

TEST_F(MissionRun, CommFromTheStatusPageOpensTheMarkingPageOnAMissionFlight) {
  vt::UnitPowered = 1;
  vt::MissionFlight = 1;
  vt::MissionRun.State = vt::kMissionOutbound;
  vt::MissionRunning = 1;
  // COMM starts from the status page here, and RETURN on the marking page must lead back to that
  // same page.
  vt::SetPage(51);
  vt::KeyCOMM();
  EXPECT_EQ(vt::CurrentPage, 35);
  EXPECT_NE(Row(0).find("Target Marking"), std::string::npos);
  vt::MarkTarget(9);  // its RETURN
  EXPECT_EQ(vt::CurrentPage, 51);
  EXPECT_NE(Row(0).find("Mission Status"), std::string::npos);
  vt::UnitPowered = 0;
  vt::MissionFlight = 0;
}

}  // namespace
