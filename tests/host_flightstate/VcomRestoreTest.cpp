// The VCOM sign-on's F4 against the stand-in's aircraft: the saved flight restored as the VCDU's
// RESTORE> does it, an airline flight opening its Flight Status page, a mission flight staying on
// the sign-on and asking for the VCDU, and a refusal's text as the sign-on's status message.
#include <gtest/gtest.h>

#include <string>

#include "Device/CommandProcessor.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "FlightState/FlightSave.h"
#include "Foundation/Identity.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class VcomRestore : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::SetDeliverable(vt::Deliverable::Vcom);
    vt::ResetVcomState();
    saves_ = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\";
    ASSERT_EQ(vplat::FolderCreateAll(saves_.c_str()), 0);
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    vt::CurrentFlight.FlightNo = 1207;
    vt::CurrentRecord.Rec.Logno = 1207;
    vt::UnitPowered = 1;
    FlyingAt(4);
    Airborne(30000);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 29600);
    Update(2);
  }
  void TearDown() override {
    vt::MissionFlight = 0;
    vt::ResetVcomState();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    MonitorFixture::TearDown();
  }
  // The flight saved where it flies; then the device back on the sign-on page, the flight forgotten.
  void SaveAndSignOn(int mission) {
    vt::MissionFlight = mission;
    vt::CurrentPage = 23;
    ASSERT_EQ(vt::SaveFlightAtPosition(), 1);
    vt::MissionFlight = 0;
    vt::CurrentFlight.FlightNo = 0;
    SignOn();
  }
  static void SignOn() {
    vt::CurrentPage = vt::kPageSignOn;
    vt::DrawVcomPage();
  }
  // The visible text centred on row 9 (the last written), "" for none.
  static std::string StatusLine() {
    std::string text;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row == 9 && e.Colour >= 0) text = e.Text;
    }
    return text;
  }
  static bool F4Offered() { return vt::PageKeyCodes.FunctionEnabled[3] != 0; }
  std::string saves_;
};

TEST_F(VcomRestore, AnAirlineFlightRestoredOpensItsFlightStatusPage) {
  SaveAndSignOn(0);
  ASSERT_TRUE(F4Offered());
  vt::ProcessAcarsKey(4);
  EXPECT_EQ(vt::CurrentPage, 23);
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 1207);
  EXPECT_EQ(vt::RestoredWantsVcdu, 0);
}

TEST_F(VcomRestore, AMissionFlightRestoredStaysOnTheSignOnAndAsksForTheVcdu) {
  SaveAndSignOn(1);
  vt::ProcessAcarsKey(4);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  EXPECT_EQ(vt::MissionFlight, 1);
  EXPECT_EQ(vt::RestoredWantsVcdu, 1);
  EXPECT_EQ(StatusLine(), "[USE THE VCDU]");
}

TEST_F(VcomRestore, WithoutASaveFileF4IsNotOfferedAndARefusalIsTheStatusMessage) {
  vplat::FileDelete((saves_ + "VTA_B738.sav").c_str());
  SignOn();
  EXPECT_FALSE(F4Offered());
  const int messages = vt::ScratchpadMessages.Count;
  vt::ProcessAcarsKey(4);  // dropped: the key is off
  EXPECT_EQ(vt::ScratchpadMessages.Count, messages);
  // The file gone between the drawing and the key: the restore's refusal is shown at 9/c.
  SaveAndSignOn(0);
  ASSERT_TRUE(F4Offered());
  vplat::FileDelete((saves_ + "VTA_B738.sav").c_str());
  vt::ProcessAcarsKey(4);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  EXPECT_EQ(StatusLine(), "NO SAVE FILE FOUND");
  const vt::ScreenText* line = nullptr;
  for (int i = 0; i < vt::ScreenTable.Count; ++i)
    if (vt::ScreenTable.Entries[i].Row == 9) line = &vt::ScreenTable.Entries[i];
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Column, (40 - 18) / 2);
  EXPECT_EQ(line->Colour, vt::kColourWhite);
  // A moved aircraft: the restore's own refusal.
  SaveAndSignOn(0);
  simhost::SetVar('A', "PLANE LATITUDE", "degrees", 47.4490 + 16.0 / 60.0);
  vt::ProcessAcarsKey(4);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
  EXPECT_EQ(StatusLine(), "LAT/LONG MISMATCH");
}

}  // namespace
