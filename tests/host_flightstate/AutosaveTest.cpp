// The simulator autosave against the stand-in's SimConnect and FSUIPC: the rotating names, the IN
// save, the phase descriptions and block-time texts, the FSUIPC path when SimConnect refuses, the
// retries when both fail, nothing while paused, and the clean-up of the files the saves left in the
// simulator's documents folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FlightState/SimAutosave.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class Autosave : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    Connect();
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    vt::CurrentFlight.FlightNo = 1207;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    vt::OptionSettings.SIM_AUTOSAVE_FILES = 3;
    vt::OptionSettings.SIM_AUTOSAVE_SECONDS = 30;
    vt::OptionSettings.SIM_AUTOSAVE_ON_GROUND = 0;
    FlyingAt(4);
    Airborne(30000);
    // The sensor values are set after the helpers so that they hold whatever the helpers wrote;
    // 30433 is the altitude the description texts are checked against.
    vt::FlightSensors.onGround = 0;
    vt::FlightSensors.altitude = 30433;
    vt::AirPhase = 2;
  }
  // The names SimConnect_FlightSave was called with, in order.
  static std::vector<std::string> SavedNames() {
    // Refused saves are in the server's record too, which lets the retry test count attempts by
    // the growth of this list.
    std::vector<std::string> out;
    for (int i = 0; i < simhost::ServerCallCount(); ++i)
      if (std::strcmp(simhost::ServerCallAt(i)->Call, "FlightSave") == 0) out.push_back(simhost::ServerCallAt(i)->Text);
    return out;
  }
  // One autosave now (the wait counter run down).
  static int SaveNow() {
    vt::AutosaveCountdown = 0;
    return vt::SimAutosave();
  }
};

TEST_F(Autosave, NamesRotateAndTheSimulatorWritesTheFilesThatTheCleanUpRemoves) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SaveNow(), 1);
  // SIM_AUTOSAVE_FILES 3: back to the first name once the number exceeds 3.
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Autosave_Valtorine_1", "Autosave_Valtorine_2",
                                                    "Autosave_Valtorine_3", "Autosave_Valtorine_4",
                                                    "Autosave_Valtorine_1"}));
  // A successful save reloads the counter from SIM_AUTOSAVE_SECONDS: 30 seconds at 18 updates a
  // second is 540 updates.
  EXPECT_EQ(vt::AutosaveCountdown, 30 * 18);
  Pump(5);  // the simulator writes its files

  char folder[600];
  ASSERT_EQ(vt::SimDocumentsFolder(folder, sizeof folder), 1);
  const std::string docs = std::string(folder) + "\\";
  const std::string first = ts::ReadFile(docs + "Autosave_Valtorine_1.FLT");
  EXPECT_NE(first.find("Title=Valtorine - VTA #1207, KSEA-KPDX, Block Time: "), std::string::npos) << first;
  EXPECT_NE(first.find("Description=Phase: Enroute. Altitude: 30433, Block time "), std::string::npos) << first;
  // A flight outside the autosave names, to show that the clean-up does not take every .FLT in the
  // folder.
  ASSERT_TRUE(ts::WriteFile(docs + "My own flight.FLT", "[Main]\n"));
  // Five saves left four files, because the fifth wrote Autosave_Valtorine_1 again.
  EXPECT_EQ(vt::CleanSimAutosaves(), 4);
  EXPECT_EQ(vplat::FileExists((docs + "Autosave_Valtorine_4.FLT").c_str()), 0);
  EXPECT_EQ(vplat::FileExists((docs + "My own flight.FLT").c_str()), 1);
}

TEST_F(Autosave, AtInTheSaveIsNamedForTheLeg) {
  vt::OptionSettings.SIM_AUTOSAVE_WHEN_IN = 1;
  FlyingAt(6);
  OnTheGround();
  vt::FlightSensors.onGround = 1;
  EXPECT_EQ(SaveNow(), 0);  // parked, no IN asked
  vt::AutosaveRequest.In = 1;
  EXPECT_EQ(vt::SimAutosave(), 1);  // the request clears the wait
  // The IN save takes its name from the airline and the airport pair, with no rotating number.
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Valtorine_IN_VTA_KSEA-KPDX"}));
  EXPECT_EQ(vt::AutosaveRequest.In, 0);
}

TEST_F(Autosave, TheDescriptionTellsThePhase) {
  // Some rows show which condition wins: in stage 3 a deice or pushback state replaces Taxi-out,
  // in stage 4 a go-around turns Climbing into Missed approach, and in stage 5 the speed separates
  // the rollout (90) from the taxi-in (15). A stage without a text of its own, such as 2, is given
  // by its number.
  struct {
    int stage, airPhase, deice, pushback, goArounds, in;
    double groundSpeed;
    const char* start;
  } cases[] = {
      {3, 0, 0, 0, 0, 0, 12.0, "Phase: Taxi-out. Groundspeed: 12.0, Block time "},
      {3, 0, 2, 0, 0, 0, 0.0, "Phase: Deicing (2), Block time "},
      {3, 0, 0, 1, 0, 0, 2.0, "Phase: Pushback (1), Block time "},
      {4, 1, 0, 0, 0, 0, 300.0, "Phase: Climbing. Altitude: 30433, Block time "},
      {4, 2, 0, 0, 0, 0, 450.0, "Phase: Enroute. Altitude: 30433, Block time "},
      {4, 3, 0, 0, 0, 0, 400.0, "Phase: Descending. Altitude: 30433, Block time "},
      {4, 1, 0, 0, 1, 0, 160.0, "Phase: Missed approach. Altitude: 30433, Block time "},
      {5, 0, 0, 0, 0, 0, 90.0, "Phase: Landing - rollout. Groundspeed: 90.0, Block time "},
      {5, 0, 0, 0, 0, 0, 15.0, "Phase: Taxi-in. Groundspeed: 15.0, Block time "},
      {6, 0, 0, 0, 0, 0, 0.0, "Phase: Parking."},
      {6, 0, 0, 0, 0, 1, 0.0, "Phase: IN."},
      {7, 0, 0, 0, 0, 0, 0.0, "Phase: Unloading."},
      {7, 0, 0, 0, 0, 1, 0.0, "Phase: IN."},
      {2, 0, 0, 0, 0, 0, 0.0, "Phase: 2."},
  };
  for (const auto& c : cases) {
    vt::MonitorStage = c.stage;
    vt::AirPhase = c.airPhase;
    vt::DeiceState = c.deice;
    vt::PushbackState = c.pushback;
    vt::StageTransition.goArounds = c.goArounds;
    vt::AutosaveRequest.In = c.in;
    vt::FlightSensors.groundSpeed = c.groundSpeed;
    char text[vt::kAutosaveTextSize];
    vt::AutosaveDescription(text, sizeof text);
    // rfind from position 0 is a test of the prefix; the block time that follows depends on the
    // clock and is left out.
    EXPECT_EQ(std::string(text).rfind(c.start, 0), 0u) << text;
  }
  vt::DeiceState = vt::PushbackState = 0;
  vt::MonitorStage = 6;
  vt::AutosaveRequest.In = 0;
  vt::EmergencyDeclared = 1;
  char text[vt::kAutosaveTextSize];
  vt::AutosaveDescription(text, sizeof text);
  // The whole text can be compared here because the parking description carries no block time.
  EXPECT_STREQ(text, "Phase: Parking.\n Emergency declared.");
  vt::EmergencyDeclared = 0;
}

TEST_F(Autosave, TheBlockTimeIsRemainingOverdueOrNotKnown) {
  vt::GetMinutes(0);
  // Planned times are set relative to this reading, so each row fixes the difference: +5 is
  // remaining and -3 is overdue, while 0 gives N/A. At the far ends +9999 is already N/A and -9998
  // is still shown.
  const int now = vt::MinutesSinceOut;
  struct {
    int planned;
    const char* text;
  } cases[] = {{now + 5, "remaining: 5 minutes"}, {now - 3, "overdue by 3 minutes"}, {now, "N/A"},
               {now + 9999, "N/A"},          {now - 9998, "overdue by 9998 minutes"}};
  for (const auto& c : cases) {
    vt::StageTimes.onTimeMinutes = c.planned;
    char text[64];
    vt::AutosaveBlockText(text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(Autosave, WhenSimConnectRefusesFsuipcSavesTheFlight) {
  simhost::SetFlightSaveFails(1);
  vt::FlightSensors.latitude = 46.0;
  vt::FlightSensors.longitude = -122.5;
  // Deliberately unlike the 30433 in FlightSensors.altitude, so the check below tells that the
  // save position takes the indicated altitude.
  vt::FlightSensors.indicatedAltitude = 30100;
  // The fallback counts as a success: the caller gets 1 although SimConnect refused.
  ASSERT_EQ(SaveNow(), 1);
  ASSERT_EQ(simhost::FsuipcSaveCount(), 1);
  EXPECT_STREQ(simhost::FsuipcSaveName(0), "Autosave_Valtorine_1");
  const simhost::FsuipcWriteRecord* name = simhost::FsuipcLastWriteTo(vplat::kFsuipcSaveName);
  ASSERT_NE(name, nullptr);
  // The name field is written at its full 252 bytes, though this name has only 20 characters.
  EXPECT_EQ(name->Size, 252u);
  const simhost::FsuipcWriteRecord* request = simhost::FsuipcLastWriteTo(vplat::kFsuipcSaveRequest);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->Size, 2u);
  // The request is a 16-bit value with the low byte first, put together here from its two bytes.
  EXPECT_EQ(request->Data[0] | request->Data[1] << 8, 1);
  // The position of the save is the aircraft's.
  EXPECT_EQ(vt::LastSavePosition.Altitude, 30100);
  EXPECT_DOUBLE_EQ(vt::LastSavePosition.Latitude, 46.0);
  EXPECT_TRUE(Logged("Autosave via SimConnect failed."));
  EXPECT_TRUE(Logged("Autosave via FSUIPC completed for Autosave_Valtorine_1."));

  // A name longer than the field keeps 251 characters and its terminator.
  const std::string longName(300, 'N');
  // Calls the save directly, past the countdown and the name rotation, to pass a name of 300
  // characters.
  ASSERT_EQ(vt::AutosaveFlight(longName.c_str(), "T", "D"), 1);
  name = simhost::FsuipcLastWriteTo(vplat::kFsuipcSaveName);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name->Data), 251), longName.substr(0, 251));
  EXPECT_EQ(name->Data[251], 0);
  EXPECT_TRUE(Logged("Truncated"));
}

TEST_F(Autosave, WhenBothFailTheSaveIsRetriedAfter270540And810Updates) {
  simhost::SetFlightSaveFails(1);
  // Closing the link and clearing the flag takes away the fallback, so every attempt fails on both
  // routes.
  vplat::FSUIPC_Close();
  vt::FsuipcLinked = 0;
  vt::AutosaveCountdown = 0;
  std::vector<int> attempts;  // the calls at which a save was tried
  // The four attempts fall at calls 0, 271, 812 and 1623, within the limit of 2000, which only
  // ends the loop if the retries stop coming.
  for (int call = 0; call < 2000 && attempts.size() < 4; ++call) {
    const size_t before = SavedNames().size();
    // The result is 0 both for a call that waits and for a try that fails, so only a new
    // FlightSave record marks an attempt.
    EXPECT_EQ(vt::SimAutosave(), 0);
    if (SavedNames().size() > before) attempts.push_back(call);
  }
  ASSERT_EQ(attempts.size(), 4u);
  // The wait grows by 270 updates with each failure in a row: 270, 540, then 810.
  EXPECT_EQ(attempts[1] - attempts[0], 271);  // 270 updates waited, then the try
  EXPECT_EQ(attempts[2] - attempts[1], 541);
  EXPECT_EQ(attempts[3] - attempts[2], 811);
  EXPECT_EQ(vt::SimAutosaveState.Failures, 4);
}

TEST_F(Autosave, NothingWhilePausedOffOrOnTheGroundUnlessAllowed) {
  vt::PauseWatch.paused = 1;
  EXPECT_EQ(SaveNow(), 0);
  vt::PauseWatch.paused = 0;
  vt::OptionSettings.SIM_AUTOSAVE_FILES = 0;
  EXPECT_EQ(SaveNow(), 0);
  vt::OptionSettings.SIM_AUTOSAVE_FILES = 3;
  // Taxiing out: only the OUT request saves, and only when SIM_AUTOSAVE_ON_GROUND allows it.
  FlyingAt(3);
  vt::FlightSensors.onGround = 1;
  EXPECT_EQ(SaveNow(), 0);
  vt::AutosaveRequest.Out = 1;
  EXPECT_EQ(SaveNow(), 0);
  vt::OptionSettings.SIM_AUTOSAVE_ON_GROUND = 1;
  // Raised again so that this step does not depend on whether the refused call above kept the
  // request.
  vt::AutosaveRequest.Out = 1;
  EXPECT_EQ(SaveNow(), 1);
  EXPECT_EQ(vt::AutosaveRequest.Out, 0);
  // A return of 0 could also mean a failed try; the single record shows that the earlier calls
  // never reached SimConnect.
  EXPECT_EQ(SavedNames().size(), 1u);
}

}  // namespace
