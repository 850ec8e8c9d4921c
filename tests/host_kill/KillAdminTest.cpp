// The administrator's, the installer's and the airline's rewrites of the pilot's files, killed at
// seeded random moments as in KillTest.cpp: each leaves the whole old or the whole new file, which
// the system's own reader then loads (in a child of its own).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Operations/FlightPlanImport.h"
#include "Administrator/Operations/HubGenerator.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminFiles.h"
#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/VaExport.h"
#include "Cabin/Music.h"
#include "Papers/Kneeboard.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Installer/InstallerState.h"
#include "Installer/PanelEdit.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionTables.h"
#include "Platform/Api/Files.h"
#include "Platform/Host/DialogDriver.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/host_kill/KillHarness.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using killtest::ExpectSurvives;
using killtest::Rewrite;

// A simulator root with the configuration, data, aircraft and airline folders; airline "RDG",
// the diagnostic log off.
class KillAdmin : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    vt::ResetLogbookState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_TRUE(ts::MakeSimRoot(std::string("killadmin_") + info->name(),
                                {"Valtorine\\Config", "Valtorine\\Data", "Valtorine\\Aircraft", "Valtorine\\Airlines",
                                 "Valtorine\\Contracts", "UIres"},
                                &root_));
    UseRoot();
    vt::ProfileLoaded = 0;
  }
  void TearDown() override { ts::ResetConfigLogTokenizer(); }
  void UseRoot() {
    vt::scpy(vt::SimRoot, vt::kPathSize, root_.c_str());
    vt::scpy(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
    vt::ProfileSettings.CurrentPilot = 1;
  }
  std::string root_;
};

// MyAircraft.bin with its backup and its two CSV exports: the database loads whole after any kill.
TEST_F(KillAdmin, AircraftDatabase) {
  const std::string folder = root_ + "Valtorine\\Aircraft\\";
  Rewrite r{"aircraft database",
            {folder + "MyAircraft.bin", folder + "MyAircraft.bak", folder + "MyAircraft.csv", folder + "MyLiveries.csv"},
            [](int state) {
              vt::ResetAircraftScanState();
              for (int i = 0; i < 40; ++i) {
                vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[i];
                std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "Ridgeline %d\\aircraft.cfg", i);
                std::snprintf(e.FolderName, sizeof e.FolderName, "Ridgeline %d", i);
                vt::scpy(e.Type, sizeof e.Type, "B738");
                std::snprintf(e.DisplayName, sizeof e.DisplayName, "Ridgeline 737-800 %d", i);
                vt::scpy(e.Registrations, sizeof e.Registrations, "N123\x01");
                vt::scpy(e.Liveries, sizeof e.Liveries, ",\"Ridgeline house\"");
                e.MaxGrossWeight = 174200;
                e.EmptyWeight = 91300 + state;
                e.EngineClass = 1;
              }
              vt::ScannedAircraft.Count = 40;
            },
            [] { return vt::SaveAircraftDb(); },
            [] {
              vt::ResetAircraftScanState();
              vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
              return vt::LoadAircraftDb() == 1 && vt::ScannedAircraft.Count == 40;
            }};
  ExpectSurvives(r, 42001);
}

// The extended logbook "RDG_1.log" of 66-byte records.
TEST_F(KillAdmin, ExtendedLog) {
  char path[300];
  ASSERT_EQ(vt::ExtendedLogPath(path, sizeof path), 1);
  Rewrite r{"extended log RDG_1.log",
            {path},
            [](int state) {
              vt::ResetExtendedLogState();
              vt::AirlineConfig.RoutesLoaded = 1;
              for (int i = 0; i < 300; ++i) {
                vt::ExtendedLogRecord& x = vt::ExtendedLog.Record[i];
                x.Logno = static_cast<uint16_t>(i + 1);
                x.Distance = 129;
                x.Pay = static_cast<uint16_t>(42000 + state);
              }
              vt::ExtendedLog.Count = 300;
            },
            [] { return vt::WriteExtendedLog(); },
            [] {
              vt::ResetExtendedLogState();
              return vt::LoadLogExtended() == 0 && vt::ExtendedLog.Count == 300 &&
                     (vt::ExtendedLog.Record[299].Pay == 42000 || vt::ExtendedLog.Record[299].Pay == 42001);
            }};
  ExpectSurvives(r, 42002);
}

// The airline's schedule (120 flights) and its configuration (the Ridgeline fixture).
TEST_F(KillAdmin, ScheduleAndAirline) {
  const std::string airlines = root_ + "Valtorine\\Airlines\\";
  ts::ResetAirlineWorld();
  UseRoot();
  ASSERT_TRUE(ts::WriteFile(airlines + "RDG.cfg", ts::ReadFile(ts::FixturePath("airline/Valtorine/Airlines/RDG.cfg"))));
  std::string flights;
  for (int i = 0; i < 120; ++i)
    flights += "Flight=" + std::to_string(100 + i) + ",KDEN,KSLC,2,700,1234567,,,\r\nExpand=" + std::to_string(100 + i) +
               ",,825,1\r\n";
  ASSERT_TRUE(ts::WriteFile(airlines + "RDG_schedule.txt", flights));
  ASSERT_EQ(vt::LoadSchedule(), 1);
  ASSERT_GT(vt::ScheduleCount, 1);
  const int count = vt::ScheduleCount;
  const vt::ScheduledFlight first = vt::ScheduleTable[0];
  Rewrite schedule{"schedule RDG_schedule.txt",
                   {airlines + "RDG_schedule.txt"},
                   [first](int state) {
                     vt::ScheduleTable[0] = first;
                     vt::ScheduleTable[0].FlightNumber = first.FlightNumber + state;
                   },
                   [] { return vt::WriteSchedule(); },
                   [count] { return vt::LoadSchedule() == 1 && vt::ScheduleCount == count; }};
  ExpectSurvives(schedule, 42003);

  ASSERT_EQ(vt::LoadAirline(), 1);
  const vt::AirlineConfigRec start = vt::AirlineConfig;
  Rewrite airline{"airline RDG.cfg",
                  {airlines + "RDG.cfg"},
                  [start](int state) {
                    vt::AirlineConfig = start;
                    vt::AirlineConfig.POLICYPOS = 20 + 10 * state;
                  },
                  [] { return vt::WriteAirline(); },
                  [] {
                    return vt::LoadAirline() == 1 &&
                           (vt::AirlineConfig.POLICYPOS == 20 || vt::AirlineConfig.POLICYPOS == 30);
                  }};
  ExpectSurvives(airline, 42004);
}

// The sound configuration, and P3dInfo.cfg (written only where none is: the write makes it anew).
TEST_F(KillAdmin, SoundAndSimulatorFiles) {
  const std::string config = root_ + "Valtorine\\Config\\";
  Rewrite sound{"sound.cfg",
                {config + "sound.cfg"},
                [](int state) {
                  vt::MusicSettings = vt::MusicSettingsRec{};
                  vt::MusicSettings.VOLUME = 500 + state;
                },
                [] { return vt::WriteSoundCfg(nullptr); },
                [] {
                  vt::MusicSettings = vt::MusicSettingsRec{};
                  vt::AirlineCode[0] = 0;
                  return vt::LoadMusic(1) == 1 && (vt::MusicSettings.VOLUME == 500 || vt::MusicSettings.VOLUME == 501);
                }};
  ExpectSurvives(sound, 42005);

  Rewrite p3d{"P3dInfo.cfg",
              {config + "P3dInfo.cfg"},
              [](int state) { vt::SimulatorKind.P3dVersion = state ? 4 : 3; },
              [] { return vt::WriteP3dInfo(); },
              [config] {
                // Missing (the write had not begun) or whole: the version line and the root line.
                const std::string text = ts::ReadFile(config + "P3dInfo.cfg");
                if (!vplat::FileExists((config + "P3dInfo.cfg").c_str())) return true;
                return (text.find("VERSION=3") != std::string::npos || text.find("VERSION=4") != std::string::npos) &&
                       text.find("P3DROOT=") != std::string::npos;
              }};
  p3d.creates = true;
  ExpectSurvives(p3d, 42006);
  vt::SimulatorKind.P3dVersion = 0;
}

// The virtual airline's log-in: after any kill VADefault.cfg reads back with its password opened
// from the protected form.
TEST_F(KillAdmin, VirtualAirlineLogIn) {
  const std::string path = root_ + "Valtorine\\Config\\VADefault.cfg";
  Rewrite r{"VADefault.cfg",
            {path},
            [](int state) {
              vt::VaConfig = vt::VaConfigRec{};
              vt::scpy(vt::VaConfig.Name, sizeof vt::VaConfig.Name, "Ridge VA");
              vt::scpy(vt::VaConfig.Site, sizeof vt::VaConfig.Site, "va.example");
              vt::scpy(vt::VaConfig.User, sizeof vt::VaConfig.User, "ann");
              vt::scpy(vt::VaConfig.Password, sizeof vt::VaConfig.Password, state ? "second pass" : "first pass");
              vt::VaConfig.Port = 443;
            },
            [] { return vt::WriteVaConfigFile(); },
            [] {
              vt::VaConfig = vt::VaConfigRec{};
              if (vt::ReadVaDefaultCfg() != 1 || vt::VaConfig.ClearPasswordRead != 0) return false;
              return std::strcmp(vt::VaConfig.Password, "first pass") == 0 ||
                     std::strcmp(vt::VaConfig.Password, "second pass") == 0;
            }};
  // The protected password differs at every write: the file's state is what its reader opens.
  r.stateOf = [](size_t) {
    vt::VaConfig = vt::VaConfigRec{};
    const int read = vt::ReadVaDefaultCfg();
    const std::string password = vt::VaConfig.Password;
    const bool whole = read == 1 && vt::VaConfig.Port == 443 && std::strcmp(vt::VaConfig.User, "ann") == 0;
    return !whole ? -1 : password == "first pass" ? 0 : password == "second pass" ? 1 : -1;
  };
  ExpectSurvives(r, 42007);
}

// The kneeboard page with the mission messages, its backup of the simulator's own page kept.
TEST_F(KillAdmin, KneeboardPage) {
  ASSERT_TRUE(ts::WriteFile(root_ + "UIres\\nobrief.htm", "<HTML><BODY>the simulator's own page</BODY></HTML>\r\n"));
  const std::string messages = root_ + "Valtorine\\Contracts\\Messages.txt";
  Rewrite r{"kneeboard nobrief.htm",
            {root_ + "UIres\\nobrief.htm", root_ + "UIres\\nobrief.htm.bak"},
            [messages](int state) {
              std::string text;
              for (int i = 0; i < 200; ++i) text += "MISSION: stage " + std::to_string(i + state) + " message\r\n";
              ts::WriteFile(messages, text);
            },
            [] { return vt::CopyToKneeboard(1); },
            [this] {
              const std::string page = ts::ReadFile(root_ + "UIres\\nobrief.htm");
              return page.rfind("<HTML>", 0) == 0 && page.find("</HTML>") != std::string::npos;
            }};
  ExpectSurvives(r, 42008);
}

// The aircraft's panel.cfg as the installer adds the VCDU to it and takes it out again, with the
// backups of the panel before each edit.
TEST_F(KillAdmin, InstallerPanel) {
  vinst::ResetInstallerState();
  vdrive::ResetDialogs();
  vinst::InstallerStateRec& s = vinst::InstallerState;
  const std::string planes = root_ + "SimObjects\\Airplanes\\";
  std::snprintf(s.Root, sizeof s.Root, "%s", root_.c_str());
  std::snprintf(s.PlaneFolder, sizeof s.PlaneFolder, "%s", planes.c_str());
  s.Generation = 10;
  const std::string panel = planes + "Jet\\panel\\panel.cfg";
  ASSERT_EQ(vplat::FolderCreateAll((planes + "Jet\\panel").c_str()), 0);
  ASSERT_TRUE(ts::WriteFile(planes + "Jet\\aircraft.cfg", "[fltsim.0]\r\nui_manufacturer=Boeing\r\nui_type=737\r\npanel=\r\n"));
  std::string text = "[Window Titles]\r\nWindow00=Main\r\n\r\n[Window00]\r\nsize_mm=1024,768\r\n";
  for (int i = 0; i < 60; ++i) text += "gauge" + std::to_string(i) + "=Ridgeline!Gauge" + std::to_string(i) + ",1,1,1,1\r\n";
  ASSERT_TRUE(ts::WriteFile(panel, text));
  static int wanted = 0;
  auto installed = [panel] { return ts::ReadFile(panel).find("VCDU!") != std::string::npos; };
  Rewrite r{"panel.cfg",
            {panel, panel + "_before_vlr.cfg", panel + "_before_vlr_remove.cfg"},
            [](int state) { wanted = state; },
            [installed] {
              vinst::LoadListbox();
              if (vinst::AircraftTable.Count != 1 || installed() == (wanted == 1)) return 0;
              const vinst::AircraftEntry row = vinst::AircraftTable.Rows[0];
              vinst::PanelWindows.HighestZOrder = 0;
              vinst::ReadPanelWindows(row);
              return wanted ? vinst::InstallVCDU(row, 0) : vinst::RemoveVCDU(row);
            },
            [] {
              vinst::LoadListbox();
              return vinst::AircraftTable.Count == 1;
            }};
  // The installer renumbers what it edits: a panel is whole when its head and its last gauge are
  // there, and its state is whether the VCDU is in it; a backup is whole the same way.
  r.stateOf = [files = r.files](size_t i) {
    const std::string text = ts::ReadFile(files[i]);
    const bool whole = text.rfind("[Window Titles]", 0) == 0 && text.find("Ridgeline!Gauge59,1,1,1,1") != std::string::npos;
    if (!whole) return -1;
    return ts::ReadFile(files[0]).find("VCDU!") != std::string::npos ? 1 : 0;
  };
  ExpectSurvives(r, 42009);
}

// The campaign file a mission writes at its end (Contracts\Common\OPERATION.cpn): the objects
// destroyed so far, carried into the next mission of the campaign.
TEST_F(KillAdmin, CampaignFile) {
  ASSERT_EQ(vplat::FolderCreateAll((root_ + "Valtorine\\Contracts\\Common").c_str()), 0);
  Rewrite r{"campaign OPERATION.cpn",
            {root_ + "Valtorine\\Contracts\\Common\\OPERATION.cpn"},
            [](int state) {
              vt::CampaignObjectCount = 300;
              for (int i = 0; i < 300; ++i) {
                vt::CampaignObjects[i] = vt::CampaignObjectEntry{};
                vt::CampaignObjects[i].Contract = 60 + i % 7;
                std::snprintf(vt::CampaignObjects[i].Name, sizeof vt::CampaignObjects[i].Name, "BRIDGE%03d", i);
                vt::CampaignObjects[i].Mark = i == 299 ? state : 1;
              }
            },
            [] { return vt::WriteCampaignFile("OPERATION"); },
            [] {
              return vt::ReadCampaignFile("OPERATION") == 1 && vt::CampaignObjectCount == 300 &&
                     std::strcmp(vt::CampaignObjects[299].Name, "BRIDGE299") == 0 &&
                     (vt::CampaignObjects[299].Mark == 0 || vt::CampaignObjects[299].Mark == 1);
            }};
  ExpectSurvives(r, 42010);
}

// The airline's fleet of traffic aircraft as the flight-plan import saves it: the pilot loads a
// fleet file (one of two, the old and the new fleet) and Save Fleet writes it to the file the save
// chooser names, which Load Fleet then reads back.
TEST_F(KillAdmin, FleetFile) {
  vt::RegisterAdminDialogs();
  const std::string airlines = root_ + "Valtorine\\Airlines\\";
  const std::string path = airlines + "RDG_fleet.cfg";
  for (int state = 0; state < 2; ++state) {
    std::string text;
    for (int i = 0; i < 200; ++i)
      text += "AC#" + std::to_string(i + 1) + "," + std::to_string(i + 1) + ",Ridge Air Boeing 737-800 " +
              std::to_string(i + state) + "\r\n";
    ASSERT_TRUE(ts::WriteFile(airlines + "fleet_" + std::to_string(state) + ".cfg", text));
  }
  static int wanted = 0;
  // One opening of the import dialog: Load Fleet, and with `save` Save Fleet (the old or the new fleet
  // loaded and saved to the fleet file; without it the fleet file itself loaded).
  auto run = [path, airlines](bool save) {
    vdrive::ResetDialogs();
    vdrive::AnswerChooser(save ? (airlines + "fleet_" + std::to_string(wanted) + ".cfg").c_str() : path.c_str());
    if (save) vdrive::AnswerChooser(path.c_str());
    vdrive::OnDialog(vt::kDialogImportPlans, [save](vplat::WindowHandle d) {
      vdrive::Click(d, vt::dli::kLoadFleet);
      if (save) vdrive::Click(d, vt::dli::kSaveFleet);
      vdrive::Click(d, vt::dli::kCancel);
    });
    vplat::DialogRun(nullptr, vt::kDialogImportPlans, nullptr, vt::ImportFlightPlansDlgProc, 0);
    return vdrive::Unexpected().empty() && vdrive::Boxes().empty() ? 1 : -1;
  };
  Rewrite r{"fleet RDG_fleet.cfg",
            {path},
            [](int state) { wanted = state; },
            [run] { return run(true); },
            [run] {
              return run(false) == 1 && vt::TrafficFleet.Count == 200 &&
                     std::strcmp(vt::TrafficFleet.Row[199].Id, "AC#200") == 0;
            }};
  ExpectSurvives(r, 42011);
}

}  // namespace
