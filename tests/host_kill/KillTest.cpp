// Every rewrite of the pilot's files survives a kill mid-write: each is killed at many seeded
// random moments (see KillHarness.h) and must leave the whole old or the whole new file, which the
// next load reads without a repair. VT_KILLS sets the kills per rewrite (100 by default, as in
// `make test`; `make kill` runs 1000).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Manifest.h"
#include "FlightState/FlightSave.h"
#include "FlightState/FlightStateFile.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseFiles.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Schedule.h"
#include "WorldData/AircraftConfig.h"
#include "tests/Planning/ReleaseFlights.h"
#include "tests/host_kill/KillHarness.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using killtest::Rewrite;

constexpr int kDefaultKills = 100;

}  // namespace

namespace killtest {

// The whole writes of the rewrite run again under strace, in a copy of this test program that runs
// the current test only: every rename over one of its files must come after a sync of the new file
// and be followed by a sync of the folder.
void ExpectDurable(const Rewrite& rewrite) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  char self[1024];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  char logTemplate[] = "/tmp/vt-durable-XXXXXX";
  const int fd = mkstemp(logTemplate);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("VT_DURABLE_TRACE", rewrite.name.c_str(), 1);
    // The filter names the test: a shard of a sharded run would leave it out.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the leak check cannot run under a tracer
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, 1);
      dup2(quiet, 2);
    }
    execlp("strace", "strace", "-f", "-y", "-qq", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", "-o",
           logTemplate, self, filter.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "strace of " << rewrite.name << " did not run (is strace installed?)";
  std::ifstream in(logTemplate);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(logTemplate);
  std::vector<std::string> faults;
  const int checked = CheckDurableOrder(log, rewrite.files, &faults);
  for (const std::string& f : faults) ADD_FAILURE() << rewrite.name << ": " << f;
  EXPECT_GT(checked, 0) << rewrite.name;
  std::printf("[durable] %-26s %d renames synced before and their folders after\n", rewrite.name.c_str(), checked);
}

void ExpectSurvives(const Rewrite& rewrite, uint32_t seed) {
  if (killtest::TracingWrites()) {
    killtest::RunKills(rewrite, 0, seed);
    return;
  }
  const killtest::Figures f = killtest::RunKills(rewrite, killtest::KillCount(kDefaultKills), seed);
  for (const std::string& fault : f.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(f.torn, 0) << killtest::FiguresLine(rewrite, f);
  EXPECT_EQ(f.lost, 0) << killtest::FiguresLine(rewrite, f);
  EXPECT_EQ(f.mixed, 0) << killtest::FiguresLine(rewrite, f);
  EXPECT_EQ(f.unreadable, 0) << killtest::FiguresLine(rewrite, f);
  // The kills must land inside the writes, and both outcomes must be seen, or the test shows nothing.
  EXPECT_GT(f.midWrite, 0) << killtest::FiguresLine(rewrite, f);
  EXPECT_GT(f.sameAsBefore, 0) << killtest::FiguresLine(rewrite, f);
  EXPECT_GT(f.replaced, 0) << killtest::FiguresLine(rewrite, f);
  killtest::ExpectDurable(rewrite);
}

}  // namespace killtest

namespace {

using killtest::ExpectSurvives;

// A simulator root of the pilot's own: configuration, data, logbook backup and aircraft folders,
// airline "VTA", a frozen clock, the diagnostic log off (the writers' log lines are not the point).
class KillWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vt::ResetAircraftState();
    vt::ResetLoadMapsState();
    ts::FreezeClock(2024, 3, 11, 1, 71, 9);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_TRUE(ts::MakeSimRoot(std::string("kill_") + info->name(),
                                {"Valtorine\\Config", "Valtorine\\Data\\Logs", "Valtorine\\Backup",
                                 "Valtorine\\Aircraft\\Maps"},
                                &root_));
    UseRoot();
    vt::ProfileLoaded = 0;
  }
  void TearDown() override {
    vplat::SetFixedTime(nullptr, 0);
    ts::ResetConfigLogTokenizer();
  }
  void UseRoot() {
    vt::scpy(vt::SimRoot, vt::kPathSize, root_.c_str());
    vt::scpy(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
    vt::scpy(vt::ProfileSettings.Backup, sizeof vt::ProfileSettings.Backup, "Valtorine\\Backup\\");
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  }
  std::string root_;
};

// A logbook of 60 or 61 closed flights in memory.
void Logbook(int state, int text) {
  vt::ResetLogbookState();
  const int count = 60 + state;
  for (int i = 0; i < count; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r.Logno = i + 1;
    r.Seq = 1;
    r.Status = 1;
    vt::scpy(r.ACType, sizeof r.ACType, "B737-800");
    vt::scpy(r.SRC, sizeof r.SRC, "KBOS");
    vt::scpy(r.DST, sizeof r.DST, i % 2 ? "KJFK" : "KPDX");
    vt::scpy(r.Code, sizeof r.Code, "--");
    r.OutYear = r.InYear = 2024;
    r.MaxG = 10000;
    r.MinG = 9999;
  }
  vt::LogCount = count;
  vt::LogLoaded = 1;
  vt::TextLogFlag = text;
}

// The Lognos of the logbook that LoadLog reads for `airline` after `file` was copied to be its file
// (the copy removed again); empty when it does not load whole.
std::set<int> LoadedAs(const std::string& data, const std::string& file, const char* airline) {
  std::set<int> lognos;
  const std::string as = data + airline + ".log";
  if (vplat::FileCopy(file.c_str(), as.c_str(), 1) != 0) return lognos;
  char code[sizeof vt::ProfileSettings.CurrentAirline];
  vt::scpy(code, sizeof code, vt::ProfileSettings.CurrentAirline);
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, airline);
  vt::ResetLogbookState();
  const int result = vt::LoadLog();
  if (result >= 0 && !vt::LogLoadDamaged(result))
    for (int i = 0; i < vt::LogCount; ++i) lognos.insert(vt::Logbook[i].Logno);
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, code);
  vplat::FileDelete(as.c_str());
  return lognos;
}

// The logbook and its backup as one set: each loads whole, and together they hold every record
// of the old state (60 flights) or of the new one (61).
TEST_F(KillWorld, BinaryLogbookAndItsBackup) {
  const std::string data = root_ + "Valtorine\\Data\\";
  Rewrite r{"logbook VTA.log",
            {data + "VTA.log", data + "VTA.log_backup"},
            [](int state) { Logbook(state, 0); },
            [] { return vt::Writelog(0); },
            [data] {
              vt::ResetLogbookState();
              const int result = vt::LoadLog();
              if (result < 0 || vt::LogLoadDamaged(result) || (vt::LogCount != 60 && vt::LogCount != 61)) return false;
              std::set<int> held;
              for (int i = 0; i < vt::LogCount; ++i) held.insert(vt::Logbook[i].Logno);
              const std::set<int> backup = LoadedAs(data, data + "VTA.log_backup", "VTB");
              if (backup.size() != 60 && backup.size() != 61) return false;
              held.insert(backup.begin(), backup.end());
              for (int logno = 1; logno <= 60; ++logno)
                if (!held.count(logno)) return false;
              return true;
            }};
  ExpectSurvives(r, 41001);
}

// The CSV export has no reader in the system (the text logbook LoadLog reads is another form): it
// is read here by its layout, the header line and then one line of 53 values per record.
TEST_F(KillWorld, TextLogbook) {
  const std::string data = root_ + "Valtorine\\Data\\";
  Rewrite r{"logbook VTA.csv", {data + "VTA.csv"}, [](int state) { Logbook(state, 1); },
            [] { return vt::Writelog(0); },
            [data] {
              const std::vector<std::string> lines = ts::Lines(ts::ReadFile(data + "VTA.csv"));
              if (lines.empty() || lines[0].rfind("Logno,Seq,Status,PilotNo,", 0) != 0) return false;
              size_t records = 0;
              for (size_t i = 1; i < lines.size(); ++i) {
                if (lines[i].empty()) continue;
                if (std::count(lines[i].begin(), lines[i].end(), ',') != 52) return false;
                ++records;
              }
              return records == 60 || records == 61;
            }};
  ExpectSurvives(r, 41002);
}

TEST_F(KillWorld, Profile) {
  const vt::ProfileSettingsRec start = vt::ProfileSettings;
  Rewrite r{"profile.cfg",
            {root_ + "Valtorine\\Config\\profile.cfg"},
            [start](int state) {
              vt::ProfileSettings = start;
              vt::ProfileSettings.Weight = state;
            },
            [] { return vt::WriteProfile("profile.cfg"); },
            [this] {
              ts::ResetConfigLogTokenizer();
              UseRoot();
              const int result = vt::LoadProfile("profile.cfg");
              vt::ProfileLoaded = 0;
              return result == 1 && (vt::ProfileSettings.Weight == 0 || vt::ProfileSettings.Weight == 1);
            }};
  ExpectSurvives(r, 41003);
}

// Options.cfg as the pilot's changes rewrite it, and options.bak as the first rewrite of a run
// keeps it.
TEST_F(KillWorld, OptionsAndTheirBackup) {
  const vt::OptionSettingsRec start = vt::OptionSettings;
  auto state = [start](int s) {
    vt::OptionSettings = start;
    vt::OptionSettings.ACARS_AUTO_START_DELAY = 40 + 10 * s;
  };
  auto loads = [this] {
    ts::ResetConfigLogTokenizer();
    UseRoot();
    const int result = vt::LoadOptions();
    const int delay = vt::OptionSettings.ACARS_AUTO_START_DELAY;
    return result >= 0 && (delay == 40 || delay == 50);
  };
  Rewrite options{"Options.cfg", {root_ + "Valtorine\\Config\\Options.cfg"}, state,
                  [] { return vt::WriteOptions("Options.cfg"); }, loads};
  ExpectSurvives(options, 41004);
  // options.bak is read as the options file of a root of its own.
  Rewrite backup{"options.bak", {root_ + "Valtorine\\Config\\options.bak"}, state,
                 [] { return vt::WriteOptions("options.bak"); },
                 [this] {
                   const std::string other = root_ + "bak\\";
                   if (vplat::FolderCreateAll((other + "Valtorine\\Config").c_str()) != 0 ||
                       vplat::FileCopy((root_ + "Valtorine\\Config\\options.bak").c_str(),
                                       (other + "Valtorine\\Config\\Options.cfg").c_str(), 1) != 0)
                     return false;
                   ts::ResetConfigLogTokenizer();
                   UseRoot();
                   vt::scpy(vt::SimRoot, vt::kPathSize, other.c_str());
                   const int result = vt::LoadOptions();
                   const int delay = vt::OptionSettings.ACARS_AUTO_START_DELAY;
                   return result >= 0 && (delay == 40 || delay == 50);
                 }};
  ExpectSurvives(backup, 41005);
}

TEST_F(KillWorld, AircraftFile) {
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Aircraft\\B738.cfg",
                            ts::ReadFile(ts::FixturePath("aircraft/product/Aircraft/B738.cfg"))));
  ASSERT_EQ(vt::LoadAircraft("B738", "", "", ""), 1);
  const vt::AircraftConfigRec start = vt::AircraftConfig;
  Rewrite r{"aircraft B738.cfg",
            {root_ + "Valtorine\\Aircraft\\B738.cfg"},
            [start](int state) {
              vt::AircraftConfig = start;
              vt::AircraftConfig.CRUISEALT = 35000 + 2000 * state;
            },
            [] { return vt::WriteAircraft("B738", "", 1, ""); },
            [] {
              vt::ResetAircraftState();
              return vt::LoadAircraft("B738", "", "", "") == 1 &&
                     (vt::AircraftConfig.CRUISEALT == 35000 || vt::AircraftConfig.CRUISEALT == 37000);
            }};
  ExpectSurvives(r, 41006);
}

TEST_F(KillWorld, LoadMap) {
  Rewrite r{"load map B738.cfg",
            {root_ + "Valtorine\\Aircraft\\Maps\\B738.cfg"},
            [](int state) {
              vt::MapDraftRec& m = vt::MapDraft;
              m = vt::MapDraftRec{};
              vt::scpy(m.Type, sizeof m.Type, "B738");
              vt::scpy(m.Name, sizeof m.Name, "Ridgeline 737-800");
              m.EmptyPayload = 250 + state;
              m.Config = 0;
              m.PaxSeats = 162;
              m.AcStations = 2;
              m.Station[0] = {1, 1, 0, 'Y', 80, 170, "ECON", 0};
              vt::scpy(m.StationName[0], vt::kMapTextSize, "Forward cabin");
              m.Station[1] = {1, 2, 4000, 'G', 20, 50, "BAGS", 1};
              vt::scpy(m.StationName[1], vt::kMapTextSize, "Aft hold");
              m.PoundsPerPax = 130;
            },
            [] { return vt::WriteMapping("B738", 1, ""); },
            [] {
              vt::ResetLoadMapsState();
              return vt::LoadMapping("B738", "", "", 1, 0) == 1;
            }};
  ExpectSurvives(r, 41007);
}

// The simulator's answers for the restore check: the aircraft where the flight was saved.
int32_t AircraftAtSave(const char* code, double* f, int32_t* i, const char**) {
  const std::string c = code ? code : "";
  const double v = c == "(A:PLANE LATITUDE,degrees)" ? 47.5 : c == "(A:PLANE LONGITUDE,degrees)" ? -121.0
                   : c == "(A:INDICATED ALTITUDE,feet)" ? 35000.0 : 0.0;
  if (f) *f = v;
  if (i) *i = static_cast<int32_t>(v);
  return 1;
}
int32_t NoTrigger(uint32_t, uint32_t) { return 1; }

TEST_F(KillWorld, FlightStateFileAndItsBackup) {
  static vplat::PanelServices panel = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, AircraftAtSave,
                                       NoTrigger, nullptr};
  ImportTable.panels.pointer = &panel;
  ASSERT_EQ(vplat::FolderCreate((root_ + "Valtorine\\Data\\Saves").c_str()), 0);
  vt::scpy(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  vt::scpy(vt::SessionStamp, sizeof vt::SessionStamp, "20240311_090000");
  vt::CurrentFlight.FlightNo = 1207;
  vt::CurrentRecord.Rec.Logno = 1207;
  vt::LastSavePosition = {35000, 47.5, -121.0};
  const std::string saves = root_ + "Valtorine\\Data\\Saves\\";
  Rewrite r{"flight state VTA_B738.sav",
            {saves + "VTA_B738.sav", saves + "VTA_B738_1207_20240311_090000-backup.sav"},
            [](int state) {
              Logbook(state, 0);
              vt::scpy(vt::FlightTrailText[0], sizeof vt::FlightTrailText[0], state ? "new" : "old");
            },
            [] { return vt::SaveFlight(); },
            [] {
              vt::ResetLogbookState();
              return vt::RestoreFlight(0) == 1 && (vt::LogCount == 60 || vt::LogCount == 61);
            }};
  ExpectSurvives(r, 41010);
  ImportTable.panels.pointer = nullptr;
  vt::SimAircraft = vt::SimAircraftRec{};
  vt::CurrentFlight = vt::CurrentFlightRec{};
  vt::ResetFlightSaveState();
}

// The flight documents of the release tests' flight 1207: its manifest, its preflight file with the
// copy by sequence number, and its dispatch release with the HTML and latest copies.
class KillFlight : public plantest::ReleaseWorld {
 protected:
  void SetUp() override {
    plantest::ReleaseWorld::SetUp();
    Flight1207();
    vt::ProfileLoaded = 0;
  }
};

TEST_F(KillFlight, Manifest) {
  char path[vt::kPathSize];
  ASSERT_EQ(vt::ManifestFilePath(path, sizeof path, "KPDX"), 1);
  const vt::ManifestLeg start = vt::ManifestTable.Leg[0];
  Rewrite r{"manifest",
            {path},
            [start](int state) {
              vt::ManifestTable.Leg[0] = start;
              vt::ManifestTable.Leg[0].Line[0].Count = 58 + state;
            },
            [] { return vt::WriteManifest("KPDX", 0); },
            [] {
              vt::ManifestTable.Leg[1] = vt::ManifestLeg{};
              const int count = vt::LoadManifest("KPDX", 1) == 1 ? vt::ManifestTable.Leg[1].Line[0].Count : -1;
              return vt::ManifestTable.Leg[1].LineCount == 4 && (count == 58 || count == 59);
            }};
  ExpectSurvives(r, 41008);
}

TEST_F(KillFlight, PreflightFileAndItsCopy) {
  char name[vt::kPathSize], copy[vt::kPathSize];
  ASSERT_EQ(vt::PreflightFileNames("KPDX", name, sizeof name, copy, sizeof copy), 1);
  const vt::CurrentFlightRec start = vt::CurrentFlight;
  Rewrite r{"preflight file",
            {name, copy},
            [start](int state) {
              vt::CurrentFlight = start;
              vt::CurrentFlight.Payload = 12500 + state;
            },
            [] { return vt::WritePreflight("KPDX"); },
            [] { return vt::ReadPreflight("KPDX") == 1; }};
  ExpectSurvives(r, 41009);
}

// The release's text, its HTML page and the latest text copy are one set: after a kill, and what
// the next device start does with a release left halfway, all three are of the old release or all
// of the new one; the add-on menu's release loading for the document viewer then reads the text.
TEST_F(KillFlight, DispatchRelease) {
  const std::string folder = Manifests();
  const vt::PlannedFlightRec start = vt::PlannedFlight;
  const std::string root = vt::SimRoot;
  Rewrite r{"dispatch release",
            {folder + "CASCADE_release_1207_KPDX.txt", folder + "Latest_DispatchRelease.htm",
             folder + "Latest_DispatchRelease.txt"},
            [start](int state) {
              vt::PlannedFlight = start;
              vt::PlannedFlight.HoldingFuel = 750 + 100 * state;
            },
            [] { return vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0); },
            [root] {
              vplat::SetCurrentFolder(root.c_str());
              vt::GaugeValues = vt::GaugeValuesRec{};
              vt::scpy(vt::GaugeValues.Airline, sizeof vt::GaugeValues.Airline, "CASCADE");
              vt::scpy(vt::GaugeValues.Destination, sizeof vt::GaugeValues.Destination, "KPDX");
              vt::GaugeValues.FlightNumber = 1207;
              vt::ResetReleaseViewState();
              return vt::LoadLatestRelease() == 1 && std::strstr(vt::ReleaseView.Text, "KPDX") != nullptr;
            },
            true,
            [] { return vt::SettleReleaseSet(); }};
  ExpectSurvives(r, 41010);
}

}  // namespace
