// Sign-on end to end: the VCDU gauge and the FDR monitor run in-process on the stand-in's panel in a
// scratch copy of the demo world; the pilot powers the device and presses LOGIN>, and the start-up
// sequence ends on the page of what it found: the flight menu, or the page of each failure, with
// the logbook on disk left as it was whenever it could not be taken.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Device/CommandProcessor.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "Device/ModuleEntry.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/StartUp.h"
#include "Device/StartUpPages.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogRecord.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/MonitorState.h"
#include "Platform/Api/Environment.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/SimRootFixture.h"

namespace {

vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

class StartUpRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void TearDown() override {
    if (started_) simhost::StopGauges();
    e2e::WorldRun::TearDown();
  }

  std::string Host(const std::string& relative) const { return world_ + "/c/Sim/" + relative; }
  std::string Logbook() const { return Host("Valtorine/Data/RDG.log"); }
  std::string Backup() const { return Host("Valtorine/Data/RDG.log_backup"); }
  bool Exists(const std::string& path) const {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  // Loads the world (with `settings`, world-file lines applied after it), starts the gauges and
  // runs the monitor until it knows where the aircraft is; the device is then powered on its
  // sign-on page.
  void Begin(const std::vector<std::string>& settings = {}) {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetScreenTableState();
    vt::ResetKeyboardCaptureState();
    vt::ResetGaugeModuleState();
    vt::ResetGaugeState();
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::ResetDeviceState();
    vt::ResetMonitorState();
    vt::ResetScheduleState();
    vt::ResetFlightSelectionState();
    vt::ResetStartUpState();
    vt::ResetLogbookState();
    simhost::ResetWorld();
    simhost::ResetPanel();
    if (worldText_.empty()) worldText_ = e2e::ReadHostFile(world_ + "/world.cfg");
    {
      // Each setting replaces the world's line of the same variable.
      std::ofstream world(world_ + "/world.cfg", std::ios::trunc);
      for (const std::string& line : e2e::SplitLines(worldText_)) {
        bool replaced = false;
        for (const std::string& s : settings) replaced |= line.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
        if (!replaced) world << line << "\n";
      }
      for (const std::string& s : settings) world << s << "\n";
    }
    int bad = 0;
    ASSERT_GT(simhost::LoadWorldFile((world_ + "/world.cfg").c_str(), &bad), 0);
    vplat::SetHostRoot(world_.c_str());
    ASSERT_EQ(::chdir((world_ + "/c/Sim").c_str()), 0);
    ASSERT_EQ(simhost::LoadGaugeLinkage(&g_linkage, &ImportTable), 1);
    ASSERT_EQ(simhost::StartGauges(), 1);
    started_ = true;
    simhost::RunUpdate();
    vt::UnitPowered = 1;  // the monitor pumps SimConnect while the device is on
    vt::SimStateRecord.PlaneLatitude = 0;  // the position of this world, not of the last one
    for (int i = 0; i < 200 && vt::SimStateRecord.PlaneLatitude == 0; ++i) simhost::RunUpdate();
    ASSERT_NE(vt::SimStateRecord.PlaneLatitude, 0);
    ASSERT_EQ(vt::FdrLinkToken, 8);
    vt::AdminLink.Linked = 1;  // the administrator's module is not loaded in-process
    vt::OnGround = 1;
    vt::SetPage(vt::kPageSignOn);
    vt::DrawVcduPage();
  }
  // LOGIN> of the sign-on page.
  static void Login() {
    ASSERT_EQ(vt::CurrentPage, vt::kPageSignOn);
    ASSERT_EQ(vt::PageKeyCodes.Lsk[11], 1);
    vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
  }
  // The key bound to `legend` on the current page (by its label's key position).
  static int KeyOf(const char* legend) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (std::string(e.Text) != legend || e.Row < 2 || e.Row > 12 || e.Row % 2) continue;
      const int lsk = (e.Row / 2 - 1) + (e.Alignment == vt::kAlignRight ? 6 : 0);
      return vt::PageKeyCodes.Lsk[lsk];
    }
    return 0;
  }
  static bool Shows(const std::string& text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (text == vt::ScreenTable.Entries[i].Text) return true;
    return false;
  }
  // Index of the first log message at or after `from` that is `text` (or begins with it when
  // `prefix`), -1 when none.
  static int At(const std::vector<std::string>& log, const std::string& text, int from = 0, bool prefix = false) {
    for (int i = from; i < static_cast<int>(log.size()); ++i) {
      const std::string& m = log[static_cast<size_t>(i)];
      if (prefix ? m.rfind(text, 0) == 0 : m == text) return i;
    }
    return -1;
  }
  // The messages from the last sign-on key on.
  static std::vector<std::string> SignOnLog() {
    std::vector<std::string> all = ts::LogMessages();
    int from = -1;
    for (int i = At(all, "ACARS -1: F1"); i >= 0; i = At(all, "ACARS -1: F1", i + 1)) from = i;
    return from < 0 ? all : std::vector<std::string>(all.begin() + from, all.end());
  }

  bool started_ = false;
  std::string worldText_;
};

// The demo world signs on to the flight menu with every step of the sequence logged in order.
TEST_F(StartUpRun, TheDemoWorldSignsOnToTheFlightMenuWithTheStepsInOrder) {
  Begin();
  Login();
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenuStart);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageFlightMenuStart);
  const std::vector<std::string> log = SignOnLog();
  // The gauge's first update loaded the configuration: the sequence takes it as loaded.
  const char* const steps[] = {"LoadOptions-2", "SCT=59", "Configuration Valid",
                               "IA(0)", "IA(0.5)", "Aircraft Configured", "Writelog(0) Location 04",
                               "New Log Created", "Stage: 0 IA()", "IA(1)", "IA(2)", "IA(3)", "IA(4)", "IA(6)",
                               "IA(8)", "IA(9)", "IA(10)", "IA(11)", "IA(12)", "IA(13)", "IA(99)"};
  int at = 0;
  for (const char* s : steps) {
    const int next = At(log, s, at);
    EXPECT_GE(next, at) << s;
    if (next >= 0) at = next;
  }
  EXPECT_GE(At(log, "Current Airport: KDEN ptr ", 0, true), 0);
  EXPECT_GE(At(log, "Initialization Complete, Request = 1, ATC250 = 0, AAO = 0, ISP=", 0, true), 0);
  // A new logbook: written at the first pass; the second write of the sequence has nothing new.
  EXPECT_TRUE(Exists(Logbook()));
  EXPECT_STREQ(vt::StartUpRemark, "NONE");
  EXPECT_EQ(vt::DispatchRequest, 1);
  EXPECT_EQ(vt::FlightStage, 0);
}

// The failure paths of the sequence, each from the world's own sign-on: the page it ends on and
// the lines that say why.
TEST_F(StartUpRun, EachFailurePathEndsOnItsPage) {
  struct Case {
    const char* name;
    std::vector<std::string> settings;
    int token;   // the monitor's link token at sign-on
    int linked;  // the administrator's link
    int page;
    const char* line;  // a log line the path writes ("" none)
  };
  const Case cases[] = {
      {"token 0", {}, 0, 1, vt::kPageNotLinked, "ERROR: Version mismatch found 0 expected 8"},
      {"administrator absent", {}, 8, 0, vt::kPageNotLinked, "ERROR: Version mismatch found 8 expected 8"},
      {"no aircraft type", {"A:ATC MODEL,string=", "A:ATC TYPE,string="}, 8, 1, vt::kPageAircraftNotice, ""},
      {"off any airport", {"A:PLANE LATITUDE,degrees=44.5", "A:PLANE LONGITUDE,degrees=-100.2"}, 8, 1,
       vt::kPageAirportUnknown, "ERROR, Airport Unknown.  Base: RDG Nearest: KOMA NodeNext=0 Lat 44.500000 Long -100.200000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (started_) simhost::StopGauges();
    started_ = false;
    Begin(c.settings);
    vt::FdrLinkToken = c.token;
    vt::AdminLink.Linked = c.linked;
    Login();
    EXPECT_EQ(vt::CurrentPage, c.page);
    EXPECT_EQ(vt::ScreenTable.Page, c.page);
    const std::vector<std::string> log = SignOnLog();
    if (c.line[0]) {
      EXPECT_GE(At(log, c.line, 0, true), 0);
    }
    if (c.page == vt::kPageNotLinked) {
      // Only the banner, the options, the slow-cycle line and the mismatch: nothing is loaded.
      EXPECT_LT(At(log, "Configuration Loaded"), 0);
      EXPECT_LT(At(log, "IA(0)"), 0);
      EXPECT_EQ(log.back(), c.line);
      EXPECT_GE(At(log, "SCT=59"), At(log, "LoadOptions-2"));
      for (int k = 0; k < vt::kLineSelectKeys; ++k) EXPECT_EQ(vt::PageKeyCodes.Lsk[k], 0);
    }
    if (c.page == vt::kPageAircraftNotice) {
      // Logging pauses and the next sign-on loads the configuration again.
      EXPECT_EQ(vt::ProfileLoaded, 0);
      EXPECT_TRUE(Shows("gives no aircraft model."));
      const int loads = static_cast<int>(std::count(log.begin(), log.end(), std::string("Configuration Loaded")));
      vt::ProcessAcarsKey(KeyOf("<SIGN ON"));
      ASSERT_EQ(vt::CurrentPage, vt::kPageSignOn);
      Login();
      const std::vector<std::string> again = SignOnLog();
      EXPECT_EQ(static_cast<int>(std::count(again.begin(), again.end(), std::string("Configuration Loaded"))), 1);
      EXPECT_EQ(loads, 0);  // the gauge's first update had loaded it
    }
    if (c.page == vt::kPageAirportUnknown) {
      bool position = false;
      for (const std::string& m : log) position |= m.find("Lat 44.500000 Long -100.200000") != std::string::npos;
      EXPECT_TRUE(position);
      EXPECT_TRUE(Shows("Unknown Airport"));
      EXPECT_TRUE(Shows("N44.5000 W100.2000"));
    }
  }
}

// A logbook that is there but cannot be taken as it is (another version, a first character that is
// neither form's, a binary file cut inside its header) stops the sign-on on page -3, which says
// why; the file and its backup stay byte for byte. NEW LOGBOOK> keeps the file as found aside and
// signs on with an empty logbook; <OFFLINE goes to the offline menu with nothing written.
TEST_F(StartUpRun, ALogbookThatCannotBeTakenIsLeftAsItIsUntilThePilotChooses) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"another version", std::string("A\x06\x00\x00\x00", 5) + std::string(276, '\x01'), "LOGBOOK VERSION MISMATCH"},
      {"bad first character", "X this is no logbook\r\n", "LOGBOOK DAMAGED"},
      {"binary cut inside its header", std::string("A\x07", 2), "LOGBOOK DAMAGED"},
  };
  const std::string backup = "the backup of an earlier day";
  for (const Case& c : cases) {
    for (const char* choice : {"NEW LOGBOOK>", "<OFFLINE"}) {
      SCOPED_TRACE(std::string(c.name) + " " + choice);
      if (started_) simhost::StopGauges();
      started_ = false;
      {
        std::ofstream(Logbook(), std::ios::binary | std::ios::trunc) << c.bytes;
        std::ofstream(Backup(), std::ios::binary | std::ios::trunc) << backup;
      }
      ::unlink((Logbook() + "_damaged").c_str());
      ::unlink((Logbook() + "_damaged_backup").c_str());
      Begin();
      Login();
      ASSERT_EQ(vt::CurrentPage, vt::kPageLogbookNotice);
      EXPECT_EQ(vt::ScreenTable.Page, vt::kPageLogbookNotice);
      EXPECT_TRUE(Shows(c.why));
      EXPECT_TRUE(Shows("RDG.log"));
      EXPECT_EQ(e2e::ReadHostFile(Logbook()), c.bytes);
      EXPECT_EQ(e2e::ReadHostFile(Backup()), backup);
      EXPECT_EQ(vt::LogStatus.word & 8, 0);  // no write was tried, so no write failure is shown
      for (int f = 1; f <= 9; ++f)
        if (f != KeyOf("<OFFLINE") && f != KeyOf("<RETRY")) vt::ProcessAcarsKey(f);  // the keyboard's F-keys
      EXPECT_FALSE(Exists(Logbook() + "_damaged"));
      EXPECT_EQ(vt::CurrentPage, vt::kPageLogbookNotice);
      vt::ProcessAcarsKey(KeyOf(choice));
      if (std::string(choice) == "<OFFLINE") {
        EXPECT_EQ(vt::CurrentPage, vt::kPageOfflineMenu);
        EXPECT_EQ(vt::OfflineMode, 1);
        EXPECT_EQ(e2e::ReadHostFile(Logbook()), c.bytes);
        EXPECT_EQ(e2e::ReadHostFile(Backup()), backup);
        EXPECT_FALSE(Exists(Logbook() + "_damaged"));
        EXPECT_FALSE(Exists(Logbook() + "_damaged_backup"));
      } else {
        // The old file and its backup are kept aside as found; the sign-on goes on, and its
        // writes renew the backup.
        EXPECT_EQ(e2e::ReadHostFile(Logbook() + "_damaged"), c.bytes);
        EXPECT_EQ(e2e::ReadHostFile(Logbook() + "_damaged_backup"), backup);
        EXPECT_EQ(e2e::ReadHostFile(Logbook()), std::string("A\x07\x00\x00\x00", 5));
        EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenuStart);
        EXPECT_EQ(vt::LogCount, 0);
      }
    }
  }
}

// A profile that cannot be read, and folders that fail the write test, end on page 0 with both
// values logged; the logbook on disk is not touched (the sequence loaded none, so it writes none).
// BYPASS> signs on without the write test.
TEST_F(StartUpRun, AnUnreadableProfileOrAFailedWriteTestEndsOnPage0) {
  vt::logrec record{};
  record.Logno = 1;
  std::string bytes("A\x07\x00\x00\x00", 5);
  uint8_t encoded[vt::kLogrecSize];
  vt::EncodeLogrec(record, encoded);
  bytes.append(reinterpret_cast<const char*>(encoded), sizeof encoded);
  struct Case {
    const char* name;
    const char* line;
    const char* shown;
  };
  // (Without a profile the log pauses: the profile case writes no line.)
  const Case cases[] = {
      {"write test failed", "IA(-99) CV 1, PE -11.", "* Logs folder (w)"},
      {"profile unreadable", "", "* No profile or base.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (started_) simhost::StopGauges();
    started_ = false;
    std::ofstream(Logbook(), std::ios::binary | std::ios::trunc) << bytes;
    const bool profile = std::string(c.name) == "profile unreadable";
    if (profile) {
      ::unlink(Host("Valtorine/Config/base.cfg").c_str());
      ::unlink(Host("Valtorine/Config/profile.cfg").c_str());
    } else {
      ASSERT_EQ(::mkdir(Host("Valtorine/Data/test.log").c_str(), 0755), 0);  // the data folder's test file cannot be made
    }
    Begin();
    Login();
    EXPECT_EQ(vt::CurrentPage, vt::kPageConfigError);
    EXPECT_EQ(vt::ScreenTable.Page, vt::kPageConfigError);
    const std::vector<std::string> log = SignOnLog();
    if (c.line[0]) {
      EXPECT_GE(At(log, c.line), 0);
    }
    EXPECT_TRUE(Shows(c.shown));
    EXPECT_LT(At(log, "Writelog(0) Location 05"), 0);
    EXPECT_EQ(e2e::ReadHostFile(Logbook()), bytes);
    EXPECT_EQ(KeyOf("BYPASS>") != 0, !profile);
    if (!profile) {
      vt::ProcessAcarsKey(KeyOf("BYPASS>"));
      EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenuStart);
      EXPECT_EQ(vt::LogCount, 1);
      ::rmdir(Host("Valtorine/Data/test.log").c_str());
    }
  }
}

// The later steps of the sequence by what the aircraft and the airline say: the airline that
// flies only its own aircraft and an aircraft of another ATC airline (page 7), the interface's
// watches and ignition, the temporary release of an earlier run, the missions forced off; and the
// same airline rule met in another letter case.
TEST_F(StartUpRun, TheLaterStepsFollowTheAircraftAndTheAirline) {
  struct Case {
    const char* name;
    const char* atcAirline;
    int engines, gforce, ignition, noMissions;
    int page;
    std::vector<std::string> lines;  // in order
    const char* absent;
  };
  const Case cases[] = {
      {"another airline's aircraft", "Skyward", 0x30, 12000, 2, 1, vt::kPageWrongAircraft,
       {"IA(9)", "IA(10)", "IA(11)", "Watching 2 ORVO Engines", "Watching ORVO GForce", "IA(12)",
        "Initialization Complete, Request = 1, ATC250 = 0, AAO = 0, ISP=1.", "IA(14)", "IA(99)"},
       "IA(15)"},
      {"its own aircraft", "RIDGELINE", 0, 0, 0, 0, vt::kPageFlightMenuStart,
       {"IA(9)", "IA(10)", "IA(11)", "IA(12)", "IA(15)", "IA(99)"}, "Watching ORVO GForce"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (started_) simhost::StopGauges();
    started_ = false;
    // The zulu clock setting of the options goes with the flight's record (the second case).
    const bool zulu = c.page == vt::kPageFlightMenuStart;
    std::string options = e2e::ReadHostFile(Host("Valtorine/Config/options.cfg"));
    const size_t setting = options.find(zulu ? "USE_ZULU_TIME=0" : "USE_ZULU_TIME=1");
    if (setting != std::string::npos) options[setting + 14] = zulu ? '1' : '0';
    std::ofstream(Host("Valtorine/Config/options.cfg"), std::ios::binary | std::ios::trunc) << options;
    ::mkdir(Host("Valtorine/Data/Manifests").c_str(), 0755);
    std::ofstream(Host("Valtorine/Data/Manifests/Temp.txt")) << "a release without destination\n";
    Begin({std::string("A:ATC AIRLINE,string=") + c.atcAirline});
    vt::AirlineConfig.REQUIREDAC = 1;
    vt::AircraftSignals.ENGINES = c.engines;
    vt::AircraftSignals.GFORCE = c.gforce;
    vt::AircraftSignals.IGNITION = c.ignition;
    vt::ProfileSettings.NoMissions = c.noMissions;
    Login();
    EXPECT_EQ(vt::CurrentPage, c.page);
    const std::vector<std::string> log = SignOnLog();
    int at = 0;
    for (const std::string& l : c.lines) {
      const int next = At(log, l, at);
      EXPECT_GE(next, at) << l;
      if (next >= 0) at = next;
    }
    EXPECT_LT(At(log, c.absent), 0);
    EXPECT_GE(At(log, "WriteRelease (temp) deleted ", 0, true), 0);
    EXPECT_FALSE(Exists(Host("Valtorine/Data/Manifests/Temp.txt")));
    EXPECT_EQ(vt::IgnitionStartFlag, c.ignition ? 1 : 0);
    EXPECT_EQ(vt::PassengerSeatCount, 162);
    EXPECT_EQ(vt::CurrentFlight.FlightNo, 0);
    EXPECT_EQ(vt::CurrentRecord.ZuluTimes, zulu ? 1 : 0);
  }
}

// Every page before a flight paints whole on the device's screen: each text of the table shows on
// its row as written (none runs off the 24 columns). A picture of each is kept in the build's
// pictures folder.
TEST_F(StartUpRun, ThePagesBeforeAFlightPaintWhole) {
  Begin();
  const std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  vt::LastLogLoadResult = vt::kLogUnknownFirstChar;
  for (int page : {vt::kPageSignOn, vt::kPageLogbookNotice, vt::kPageConfigError, vt::kPageAirportUnknown,
                   vt::kPageAircraftNotice, vt::kPageNotLinked, vt::kPageOfflineMenu, vt::kPageSelectAirport}) {
    SCOPED_TRACE(page);
    vt::SetPage(page);
    vt::DrawVcduPage();
    simhost::RunUpdate();
    ASSERT_EQ(vt::CurrentPage, page);
    const std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenAsText(simhost::ScreenContext("ACARS"), 24, 14));
    ASSERT_GE(rows.size(), 13u);
    for (int k = 0; k < vt::ScreenTable.Count; ++k) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[k];
      if (e.Colour < 0 || e.Row < 2) continue;  // the header's own rows carry the clock
      EXPECT_NE(rows[static_cast<size_t>(e.Row)].find(e.Text), std::string::npos)
          << "row " << e.Row << " '" << e.Text << "' painted as '" << rows[static_cast<size_t>(e.Row)] << "'";
    }
    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(simhost::SaveRasterPng(picture, (pictures + "/startup-page" + std::to_string(page) + ".png").c_str()), 1);
    vplat::RasterDestroy(picture);
  }
}

}  // namespace
