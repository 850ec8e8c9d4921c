// A flight saved in cruise through the stand-in simulator's flight-saved event, the gauge state lost
// as in a restart, and restored through the flight-loaded event: the rest of the flight, descent and
// landing, ends exactly as the same flight flown without the interruption.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "FlightState/FlightSave.h"
#include "FlightState/SimAutosave.h"
#include "Foundation/LogRecord.h"
#include "Monitor/EngineIntake.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Random.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/IcingAdvisories.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using montest::MonitorFixture;

// What the flight ends with: the stage and its texts, the touchdown, the stage times and marks the
// monitor keeps, and the flight record's values.
struct Outcome {
  int stage = 0, monitorStage = 0;
  std::string on, off;
  std::vector<uint8_t> bytes;
  static void Add(std::vector<uint8_t>& out, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  static Outcome Take() {
    Outcome o;
    o.stage = vt::FlightStage;
    o.monitorStage = vt::MonitorStage;
    o.on = vt::FlightOnText;
    o.off = vt::FlightOffText;
    const vt::TouchdownRec& t = vt::Touchdown;
    const int32_t touchdown[] = {t.VerticalSpeed, t.G, t.InstantG, t.Ias, t.Pitch, t.Bank, t.Weight, t.CleanAttitude,
                                 t.Count};
    Add(o.bytes, touchdown, sizeof touchdown);
    Add(o.bytes, &vt::FlightMarks, sizeof vt::FlightMarks);  // int32 fields only
    const vt::StageTimesRec& s = vt::StageTimes;
    const int32_t times[] = {s.minutesAtOff, s.minutesAtOn, s.fuelOff, s.fuelOn, s.onTimeMinutes, s.totalWeightOff};
    Add(o.bytes, times, sizeof times);
    const vt::StageTransitionRec& x = vt::StageTransition;
    const int32_t transition[] = {x.maxAglSinceOut, x.goArounds, x.gMax, x.gMin, x.airborneUpdates};
    Add(o.bytes, transition, sizeof transition);
    uint8_t record[vt::kLogrecSize];
    vt::EncodeLogrec(vt::CurrentRecord.Rec, record);
    Add(o.bytes, record, sizeof record);
    return o;
  }
};

class RoundTrip : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    Connect();
    ASSERT_EQ(vplat::FolderCreateAll((std::string(vt::SimRoot) + "Valtorine\\Data\\Saves").c_str()), 0);
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    vt::OptionSettings.AtpActive = 1;
    vt::OptionSettings.GoOutSpeed = 1;
    Start();
  }
  // The gauge's side as a fresh module finds it: the device switched on, the aircraft identified,
  // nothing of the flight.
  static void Start() {
    vt::ResetMonitorState();
    vt::ResetLogbookOpsState();
    vt::ResetPendingAircraftState();
    vt::ResetDeviceState();
    vt::ResetPendingDeviceState();
    vt::ResetFlightEventState();
    vt::ResetSlowCycleState();
    vt::ResetTouchdownState();
    vt::ResetFlightLimitsState();
    vt::ResetSimAutosaveState();
    vt::ResetFlightSaveState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    for (char* text : {vt::FlightOutText, vt::FlightOffText, vt::FlightOnText, vt::FlightInText}) text[0] = 0;
    vt::SimAircraft = vt::SimAircraftRec{};
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    vt::CurrentPage = 23;
    vt::UnitPowered = 1;
  }
  // Out of Seattle for Portland: the take-off (OFF), the climb, the cruise at FL300.
  static void Cruise() {
    vt::CurrentFlight.FlightNo = 1207;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    vt::CurrentRecord.Rec.Logno = 1207;
    FlyingAt(3);
    Airborne(500);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 170);
    simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 165);
    simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", 2500);
    Update(120);
    Airborne(12000);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 12433);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 330);
    Update(200);
    simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", 0);
    Airborne(29567);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 30000);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 450);
    simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 280);
    Update(300);
  }
  static void DescendAndLand() {
    vplat::SeedRand(26);  // the touchdown's draws alike in both runs
    simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", -1800);
    Airborne(9000);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 9433);
    simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 240);
    Update(300);
    Airborne(40);
    simhost::SetVar('A', "GEAR HANDLE POSITION", "bool", 1);
    simhost::SetVar('A', "VERTICAL SPEED", "feet per minute", -180);
    simhost::SetVar('A', "AIRSPEED INDICATED", "knots", 140);
    Update(40);
    OnTheGround();
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 433);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 60);
    Update(100);
  }
};

TEST_F(RoundTrip, AFlightSavedInCruiseAndRestoredAfterARestartLandsAsTheUninterruptedOne) {
  // The flight saved in cruise by the simulator's own save.
  Cruise();
  const std::string save = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\VTA_B738.sav";
  simhost::RaiseSystemEvent("FlightSaved", "Cruise.FLT");
  const int savePumps = PumpUntil([&] { return vplat::FileExists(save.c_str()) == 1; });
  ASSERT_GT(savePumps, 0);
  // A restart: nothing of the flight is left on the gauge's side until the simulator loads it, and
  // the options read afresh say otherwise than those the flight was flown with (no touchdown attitude
  // would count as clean).
  Start();
  const int pitchLimit = vt::OptionSettings.LANDING_MAX_PITCH;
  vt::OptionSettings.LANDING_MAX_PITCH = -1;
  ASSERT_EQ(vt::MonitorStage, 0);
  simhost::RaiseSystemEvent("FlightLoaded", "Cruise.FLT");
  const int loadPumps = PumpUntil([&] { return Logged("Attempting to restore for 3"); });
  ASSERT_GT(loadPumps, 0);
  ASSERT_EQ(vt::MonitorStage, 4);
  ASSERT_EQ(vt::CurrentFlight.FlightNo, 1207);
  ASSERT_EQ(vt::OptionSettings.LANDING_MAX_PITCH, pitchLimit);
  ASSERT_NE(vt::StageTimes.off.hour + vt::StageTimes.off.minute + vt::StageTimes.off.day, 0);
  DescendAndLand();
  const Outcome restored = Outcome::Take();
  ASSERT_EQ(restored.monitorStage, 5);
  ASSERT_EQ(vt::Touchdown.Count, 1);
  ASSERT_EQ(vt::Touchdown.CleanAttitude, 1);  // judged by the options the flight was flown with

  // The same flight uninterrupted, with the same world updates where the other run saved and restored,
  // under the options it was flown with.
  simhost::ResetWorld();
  Start();
  vt::OptionSettings.LANDING_MAX_PITCH = pitchLimit;
  Cruise();
  Pump(savePumps + loadPumps);
  DescendAndLand();
  const Outcome straight = Outcome::Take();

  EXPECT_EQ(restored.stage, straight.stage);
  EXPECT_EQ(restored.monitorStage, straight.monitorStage);
  EXPECT_EQ(restored.on, straight.on);
  EXPECT_EQ(restored.off, straight.off);
  ASSERT_EQ(restored.bytes.size(), straight.bytes.size());
  for (size_t i = 0; i < straight.bytes.size(); ++i)
    ASSERT_EQ(restored.bytes[i], straight.bytes[i]) << "first difference at byte " << i;
}

// The icing state of a flight saved in cruise comes back after a restart: the gate's advisory values
// exactly, the engines' precipitation intake less what the updates of the save and the load took off.
TEST_F(RoundTrip, TheIcingStateOfASavedFlightComesBack) {
  Cruise();
  vt::IcingAdvisory.groundIcing = 7200;
  vt::IcingAdvisory.assessed = 1;
  vt::IcingAdvisory.advised = 1;
  vt::IcingAdvisory.deiceNeeded = 1;
  vt::IcingAdvisory.pendingMessage = 2;
  vt::EngineIntake.count[0] = 5000;
  vt::EngineIntake.count[1] = 4800;
  const std::string save = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\VTA_B738.sav";
  vplat::FileDelete(save.c_str());  // a save of an earlier flight in this folder is not this one
  simhost::RaiseSystemEvent("FlightSaved", "Cruise.FLT");
  const int savePumps = PumpUntil([&] { return vplat::FileExists(save.c_str()) == 1; });
  ASSERT_GT(savePumps, 0);
  const int savedFirst = vt::EngineIntake.count[0];
  // A restart: the module's icing state is gone until the flight is loaded.
  Start();
  vt::ResetIcingAdvisoryState();
  vt::ResetEngineIntakeState();
  simhost::RaiseSystemEvent("FlightLoaded", "Cruise.FLT");
  const int loadPumps = PumpUntil([&] { return Logged("Attempting to restore for 3"); });
  ASSERT_GT(loadPumps, 0);
  ASSERT_EQ(vt::MonitorStage, 4);
  EXPECT_EQ(vt::IcingAdvisory.groundIcing, 7200);
  EXPECT_EQ(vt::IcingAdvisory.assessed, 1);
  EXPECT_EQ(vt::IcingAdvisory.advised, 1);
  EXPECT_EQ(vt::IcingAdvisory.deiceNeeded, 1);
  EXPECT_EQ(vt::IcingAdvisory.pendingMessage, 2);
  // Out of icing the counts fall by one an airborne update: never more than the pumps since.
  EXPECT_LE(vt::EngineIntake.count[0], 5000);
  EXPECT_GE(vt::EngineIntake.count[0], savedFirst - savePumps - loadPumps - 2);
  EXPECT_GT(vt::EngineIntake.count[1], 4000);
  EXPECT_EQ(vt::EngineIntake.count[2], 0);
}

// Cancelled in cruise and saved by the simulator before dispatch's answer: after a restart and the
// restore, the answer still comes and closes the flight's record, the flight then cleared.
TEST_F(RoundTrip, ACancellationSavedBeforeItsAnswerIsClosedAfterTheRestore) {
  Cruise();
  // This world has no parking database: its alert, which would take the one pending reply's place
  // when the parking of the destination is first looked up, is given before the request.
  vt::LoadParkingSpots("KPDX", 0);
  vt::PendingMessage = vt::PendingMessageRec{};  // no message on the screen
  vt::SetPage(23);
  vt::DrawVcduPage();  // the Flight Menu
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[5]);  // <CANCEL FLT
  ASSERT_EQ(vt::CurrentPage, vt::kPageCancelFlight);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[3]);  // <WEATHER
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyExec]);
  ASSERT_EQ(vt::FlightStage, -2);
  ASSERT_EQ(vt::PendingReply.Pending, 1);
  Update(90);  // 5 s of the 15 to 34 the answer takes
  const std::string save = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\VTA_B738.sav";
  vplat::FileDelete(save.c_str());  // an earlier save of the flight
  simhost::RaiseSystemEvent("FlightSaved", "Cancelled.FLT");
  ASSERT_GT(PumpUntil([&] { return vplat::FileExists(save.c_str()) == 1; }), 0);
  Start();
  ASSERT_EQ(vt::PendingReply.Pending, 0);
  simhost::RaiseSystemEvent("FlightLoaded", "Cancelled.FLT");
  ASSERT_GT(PumpUntil([&] { return Logged("Attempting to restore for 3"); }), 0);
  EXPECT_EQ(vt::FlightStage, -2);  // restored in the air, still no airline flight
  EXPECT_EQ(vt::BlockRevision.CancelClosing, 1);
  ASSERT_EQ(vt::PendingReply.Pending, 1);
  EXPECT_STREQ(vt::PendingReply.Line2, "FLIGHT 1207 CLOSED");
  Update(35 * 18);
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  EXPECT_TRUE(Logged("Writelog(0) Location 18"));
  EXPECT_EQ(vt::StageTransition.recordWritten, 1);
  EXPECT_EQ(vt::BlockRevision.CancelClosing, 0);
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 0);
  EXPECT_EQ(vt::CurrentPage, 30);
}

// A flight state saved in cruise by the build before the sources were sorted into rooms (commit
// da67dcb7: the cruise above, saved through the flight-saved event, the test run alone) restores
// with this build, its layout and build number accepted, and after a restart lands as the same
// flight flown without the interruption.
TEST_F(RoundTrip, ACruiseSavedByTheBuildBeforeTheRoomsRestoresAndLandsAsTheUninterruptedOne) {
  std::ifstream in(ts::FixturePath("saves/VTA_B738_cruise_KSEA_KPDX.sav"), std::ios::binary);
  const std::string earlier{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(earlier.empty());
  // The aircraft where the flight was saved, as the cruise above leaves it; the save that cruise
  // makes today is replaced by the earlier build's file (its size depends on the texts the tables
  // hold, so the bytes are compared only by the restore).
  Cruise();
  const std::string save = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\VTA_B738.sav";
  vplat::FileDelete(save.c_str());
  simhost::RaiseSystemEvent("FlightSaved", "Cruise.FLT");
  const int savePumps = PumpUntil([&] { return vplat::FileExists(save.c_str()) == 1; });
  ASSERT_GT(savePumps, 0);

  // The earlier build's file in place of today's, and a restart.
  ASSERT_TRUE(ts::WriteFile(save, earlier));
  Start();
  ASSERT_EQ(vt::MonitorStage, 0);
  simhost::RaiseSystemEvent("FlightLoaded", "Cruise.FLT");
  const int loadPumps = PumpUntil([&] { return Logged("Attempting to restore for 3"); });
  ASSERT_GT(loadPumps, 0);
  ASSERT_EQ(vt::MonitorStage, 4);
  ASSERT_EQ(vt::CurrentFlight.FlightNo, 1207);
  EXPECT_STREQ(vt::CurrentFlight.Dep, "KSEA");
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPDX");
  DescendAndLand();
  const Outcome restored = Outcome::Take();
  ASSERT_EQ(restored.monitorStage, 5);
  ASSERT_EQ(vt::Touchdown.Count, 1);

  simhost::ResetWorld();
  Start();
  Cruise();
  Pump(savePumps + loadPumps);
  DescendAndLand();
  const Outcome straight = Outcome::Take();
  EXPECT_EQ(restored.stage, straight.stage);
  EXPECT_EQ(restored.on, straight.on);
  EXPECT_EQ(restored.off, straight.off);
  ASSERT_EQ(restored.bytes.size(), straight.bytes.size());
  for (size_t i = 0; i < straight.bytes.size(); ++i)
    ASSERT_EQ(restored.bytes[i], straight.bytes[i]) << "first difference at byte " << i;
}

}  // namespace
