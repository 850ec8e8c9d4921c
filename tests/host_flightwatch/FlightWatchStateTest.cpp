// The flight watch's state in the flight-state file: the failure plan and the unattended pause armed
// in the first block minute come back from a save as they were.
#include <gtest/gtest.h>

#include "FlightState/FlightSave.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/Schedule.h"
#include "Foundation/DateTime.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"
#include "WorldData/AircraftIdentification.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

class FlightWatchState : public fwtest::FlightWatchFixture {};

TEST_F(FlightWatchState, TheFailurePlanAndAPauseArmedInMinuteOneAreRestored) {
  FlyingAt(4);
  std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Saves").c_str());
  Update(2);  // the aircraft's position where it is saved
  vt::LastSavePosition = {433, vt::FlightSensors.latitude, vt::FlightSensors.longitude};
  vt::CurrentFlight.FlightNo = 1207;
  vt::MinutesSinceOut = 1;
  vt::ArmIbb();
  vt::FailurePlan.AFF = 702;
  vt::FailurePlan.Minute = 40;
  vt::FailurePlan.StrikeKind = vt::kStrikePlanned;
  vt::FailurePlan.OilLeakAmount = 0.25;
  vt::FailurePlan.RestartEngine = 2;
  vt::FailurePlan.RestartCountdown = 7;
  vt::AirPhaseWatch.CruiseReached = 1;
  vt::ATC250 = 4;
  ASSERT_EQ(vt::SaveFlight(), 1);
  vt::ResetFlightWatchState();
  ASSERT_EQ(vt::RestoreFlight(1), 1);
  EXPECT_EQ(vt::UnattendedState.IbbArmed, 1);
  EXPECT_EQ(vt::UnattendedState.IbbStartMinute, 0);
  EXPECT_DOUBLE_EQ(vt::UnattendedState.IbbFuelRatio, 0.15);
  EXPECT_EQ(vt::FailurePlan.AFF, 702);
  EXPECT_EQ(vt::FailurePlan.Minute, 40);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
  EXPECT_DOUBLE_EQ(vt::FailurePlan.OilLeakAmount, 0.25);
  EXPECT_EQ(vt::FailurePlan.RestartCountdown, 7);
  EXPECT_EQ(vt::AirPhaseWatch.CruiseReached, 1);
  EXPECT_EQ(vt::ATC250, 4);
}

}  // namespace
