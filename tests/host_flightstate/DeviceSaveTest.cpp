// The device's SAVE> and RESTORE> on the MENU overlay against the stand-in's aircraft: the position
// the save keeps (the indicated altitude, as the restore compares), and each restore result's text.
#include <gtest/gtest.h>

#include <string>

#include "Device/CommandProcessor.h"
#include "FlightState/FlightSave.h"
#include "FlightState/FlightStateFile.h"
#include "Platform/Api/Files.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

using montest::MonitorFixture;

class DeviceSave : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    saves_ = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\";
    ASSERT_EQ(vplat::FolderCreateAll(saves_.c_str()), 0);
    // The airline and the model make up the save's file name, VTA_B738.sav, which the test reads
    // back and replaces.
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    vt::CurrentFlight.FlightNo = 1207;
    vt::CurrentRecord.Rec.Logno = 1207;
    vt::UnitPowered = 1;
    vt::OptionSettings.AtpActive = 1;
    FlyingAt(4);
    Airborne(30000);
    // Airborne counts from the ground, here at 433 ft: 30000 + 433 - 29600 = 833.
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 29600);  // a low-pressure day: 833 ft below true
    Update(2);
  }
  // The newest scratchpad text, or an empty string when there is none, so that index -1 is not
  // read.
  static std::string LastScratchpadMessage() {
    const int n = vt::ScratchpadMessages.Count;
    return n > 0 ? vt::ScratchpadMessages.Text[n - 1] : "";
  }
  std::string saves_;
};

TEST_F(DeviceSave, SaveKeepsTheIndicatedAltitudeAndRestoreTellsEachResult) {
  vt::CurrentPage = 23;
  vt::MenuOverlay = 1;
  vt::ProcessAcarsKey(vt::kMenuSave);
  EXPECT_EQ(LastScratchpadMessage(), "SAVE SUCCESSFUL");
  EXPECT_EQ(vt::LastSavePosition.Altitude, 29600);
  const std::string good = ts::ReadFile(saves_ + "VTA_B738.sav");
  // An empty read must stop the test here, as build[8] below would lie outside the string.
  ASSERT_FALSE(good.empty());
  std::string build = good;
  // Byte 8 holds the low byte of the build number; the rest of the copy stays as saved.
  build[8] = static_cast<char>(vt::kStateBuild + 1);
  std::string damaged = good.substr(0, good.size() - 3);

  // Each later row changes one thing against the first, so its text has a single cause.
  struct {
    const char* what;
    std::string file;  // empty: none
    double northNm;    // the aircraft moved north before the restore
    double indicated;
    const char* text;  // the scratchpad text, "" when the restore closes the overlay
  } cases[] = {
      {"restored", good, 0, 29600, "Flight Restored (1)"},
      {"no file", "", 0, 29600, "NO SAVE FILE FOUND"},
      {"16 nm away", good, 16, 29600, "LAT/LONG MISMATCH"},
      {"6000 ft lower", good, 0, 23600, "ALTITUDE MISMATCH"},
      {"another build", build, 0, 29600, "WRONG VERSION"},
      {"cut short", damaged, 0, 29600, "INCORRECT SAVE FMT"},
  };
  for (const auto& c : cases) {
    // Without this the "no file" row would find the file of the row before.
    vplat::FileDelete((saves_ + "VTA_B738.sav").c_str());
    if (!c.file.empty()) {
      ASSERT_TRUE(ts::WriteFile(saves_ + "VTA_B738.sav", c.file));
    }
    // A minute of latitude is one nautical mile: 16 / 60 adds 0.2667 degrees. Set in each row, it
    // also brings the moved aircraft back.
    simhost::SetVar('A', "PLANE LATITUDE", "degrees", 47.4490 + c.northNm / 60.0);
    simhost::SetVar('A', "INDICATED ALTITUDE", "feet", c.indicated);
    // Starting from 26 tells a restore, which ends on 23, from a refusal, which leaves page and
    // overlay alone.
    vt::CurrentPage = 26;
    vt::MenuOverlay = 1;
    vt::ProcessAcarsKey(vt::kMenuRestore);
    // The rows' texts all differ, so a message left from the row before cannot pass.
    EXPECT_EQ(LastScratchpadMessage(), c.text) << c.what;
    const bool restored = std::string(c.what) == "restored";
    EXPECT_EQ(vt::MenuOverlay, restored ? 0 : 1) << c.what;
    EXPECT_EQ(vt::CurrentPage, restored ? 23 : 26) << c.what;
  }
}

}  // namespace
