// Start-up: the profile values, the log file, the registry probes and which simulator the installer
// belongs to, from the folder it is started in.
#include <cstring>

#include "tests/Installer/InstallerFixture.h"

namespace {

using insttest::InstallerFixture;
using insttest::Put;
using vplat::RegistryRoot;

// One text value planted in the registry before detection runs. Path is stored exactly as written,
// with or without a trailing backslash.
struct RegistryValue {
  RegistryRoot Root;
  const char* Key;
  const char* Name;
  const char* Path;  // below the world folder
};

// Paths are relative because the world folder's real place is known only at run time. Logged lists
// lines that must be present; other lines do not fail the case.
struct DetectionCase {
  // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
  // digits and underscores only.
  const char* Name;
  const char* Current;  // the folder started in, below the world folder
  std::vector<RegistryValue> Registry;
  std::vector<std::string> Files;  // made below the world folder
  // Generation is 9 for FS9 and 10 for FSX and Prepar3D; Version is the Prepar3D version or 0;
  // Steam is 1 only for FSX-SE.
  int Generation, Version, Steam;
  const char* Root;  // expected, below the world folder ("" none); upper case where taken from the folder
  const char* Planes;
  std::vector<std::string> Logged;
};

class DetectionTest : public InstallerFixture, public ::testing::WithParamInterface<DetectionCase> {};

// The fixture has already set generation 10, version 4 and a root below Sim, so in the version 4
// cases it is the root and the plane folder that show detection did its work.
TEST_P(DetectionTest, FindsTheSimulatorItBelongsTo) {
  const DetectionCase& c = GetParam();
  for (const RegistryValue& v : c.Registry)
    ASSERT_TRUE(vplat::RegistryWriteText(v.Root, v.Key, v.Name, (world_ + v.Path).c_str()));
  for (const std::string& f : c.Files) ASSERT_TRUE(Put(world_ + f, "x"));
  ASSERT_EQ(0, vplat::FolderCreateAll((world_ + c.Current).c_str()));
  ASSERT_EQ(0, vplat::SetCurrentFolder((world_ + c.Current).c_str()));

  // The probe comes first: detection matches the current folder against the registry paths the
  // probe found, and turns to the executables when there are none.
  vinst::ProbeRegistry();
  vinst::DetectSimulator();

  const vinst::InstallerStateRec& s = vinst::InstallerState;
  EXPECT_EQ(s.Generation, c.Generation);
  EXPECT_EQ(s.P3dVersion, c.Version);
  EXPECT_EQ(s.Steam, c.Steam);
  std::string root = c.Root[0] ? world_ + c.Root : "";
  // Case is ignored because a root taken from the current folder comes in upper case, while world_
  // keeps its own spelling.
  EXPECT_STRCASEEQ(s.Root, root.c_str());
  EXPECT_STRCASEEQ(s.PlaneFolder, (c.Planes[0] ? world_ + c.Planes : std::string()).c_str());
  for (const std::string& line : c.Logged) EXPECT_TRUE(Logged(line)) << line;
}

// These keys are also in SimulatorKeys(), which the fixture clears before and after each test. A
// key used here but not listed there would stay in the registry and could steer later tests.
const char* kV4 = "Software\\Lockheed Martin\\Prepar3D v4";
const char* kV5 = "Software\\Lockheed Martin\\Prepar3D v5";
const char* kFsx = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectionTest,
    ::testing::Values(
        // The registry path as stored becomes the root; the title's root folder name is its last folder.
        DetectionCase{"Prepar3dV4RegistryPath", "SIMS\\PREPAR3D V4\\VALTORINE\\BIN",
                      {{RegistryRoot::CurrentUser, kV4, "AppPath", "Sims\\Prepar3D v4\\"}},
                      {}, 10, 4, 0, "Sims\\Prepar3D v4\\", "Sims\\Prepar3D v4\\SimObjects\\Airplanes\\",
                      {"Found P3D4 Registry key (1)", "Confirmed we are in an Valtorine folder",
                       "Confirmed we are in P3D4", "Root Folder = Prepar3D v4"}},
        // Both match the folder: the later one tested (v5) wins.
        DetectionCase{"FsxAndV5BothMatch", "Sims\\Both\\Valtorine\\bin",
                      {{RegistryRoot::CurrentUser, kFsx, "AppPath", "Sims\\Both\\"},
                       {RegistryRoot::CurrentUser, kV5, "AppPath", "Sims\\Both\\"}},
                      {}, 10, 5, 0, "Sims\\Both\\", "Sims\\Both\\SimObjects\\Airplanes\\",
                      {"Confirmed we are in FSX", "Confirmed we are in P3D5"}},
        // Only the machine's key, without a trailing backslash.
        DetectionCase{"V5OnlyUnderLocalMachine", "Sims\\P5\\Valtorine\\bin",
                      {{RegistryRoot::LocalMachine, kV5, "AppPath", "Sims\\P5"}},
                      {}, 10, 5, 0, "Sims\\P5\\", "Sims\\P5\\SimObjects\\Airplanes\\",
                      {"Found P3D5 Registry key (2)", "Confirmed we are in P3D5"}},
        // FSX from the machine's key only when the user's key is missing.
        DetectionCase{"FsxSetupPathOfTheMachine", "Fsx\\Valtorine\\bin",
                      {{RegistryRoot::LocalMachine, kFsx, "SetupPath", "Fsx\\"}},
                      {}, 10, 0, 0, "Fsx\\", "Fsx\\SimObjects\\Airplanes\\", {"Found FSX Registry key"}},
        // No registry path: the executables of the folder above VALTORINE, first hit wins.
        DetectionCase{"Prepar3dExecutableAndMarker", "P\\Valtorine\\bin", {},
                      {"P\\Prepar3D.exe", "P\\Valtorine\\Config\\P3D4.ini", "P\\FSX.exe"},
                      10, 4, 0, "P\\", "P\\SimObjects\\Airplanes\\", {}},
        DetectionCase{"SteamConfigProgram", "S\\Valtorine\\bin", {}, {"S\\FSXSEConfig.exe", "S\\FSX.exe"}, 10, 0, 1,
                      "S\\", "S\\SimObjects\\Airplanes\\", {"We appear to be in FSX-SE"}},
        DetectionCase{"FsxExecutable", "X\\Valtorine\\bin", {}, {"X\\fsx.exe", "X\\fs9.exe"}, 10, 0, 0, "X\\",
                      "X\\SimObjects\\Airplanes\\", {"We appear to be in FSX"}},
        DetectionCase{"Fs9Executable", "N\\Valtorine\\Modules", {}, {"N\\FS9.EXE"}, 9, 0, 0, "N\\", "N\\Aircraft\\",
                      {"We appear to be in FS9", "Root Folder = N"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// P3dInfo.cfg beside a Prepar3D executable gives the version and the root.
TEST_F(InstallerFixture, Prepar3dInfoFileGivesItsRoot) {
  ASSERT_TRUE(Put(world_ + "P\\Prepar3D.exe", "x"));
  ASSERT_TRUE(Put(world_ + "P\\Valtorine\\Config\\P3dInfo.cfg", "VERSION=5\nP3DROOT=" + world_ + "Real P5\n"));
  vplat::FolderCreateAll((world_ + "P\\Valtorine\\bin").c_str());
  ASSERT_EQ(0, vplat::SetCurrentFolder((world_ + "P\\Valtorine\\bin").c_str()));
  vinst::DetectSimulator();
  EXPECT_EQ(vinst::InstallerState.Generation, 10);
  EXPECT_EQ(vinst::InstallerState.P3dVersion, 5);
  EXPECT_STRCASEEQ(vinst::InstallerState.Root, (world_ + "Real P5\\").c_str());
}

TEST_F(InstallerFixture, OutsideAValtorineFolderNothingIsProbed) {
  // An executable lies both in the current folder and in the one above it, so a check made without
  // a Valtorine folder would find one and set a generation.
  ASSERT_TRUE(Put(world_ + "FSX.EXE", "x"));
  ASSERT_TRUE(Put(world_ + "Elsewhere\\FSX.EXE", "x"));
  vplat::FolderCreateAll((world_ + "Elsewhere").c_str());
  ASSERT_EQ(0, vplat::SetCurrentFolder((world_ + "Elsewhere").c_str()));
#ifdef VALTORINE_HOST
  for (int i = 0; i < 7; ++i) vdrive::AnswerBox(vplat::kIdNo);
#else
  // Skipping leaves the test here, so detection never opens boxes that would wait for a person.
  GTEST_SKIP() << "the seven questions are message boxes (host model only)";
#endif
  vinst::DetectSimulator();
  // The fixture set generation 10 and a root, so these values also show that detection clears what
  // was there before.
  EXPECT_EQ(vinst::InstallerState.Generation, 0);
  EXPECT_STREQ(vinst::InstallerState.Root, "");
  EXPECT_STREQ(vinst::InstallerState.PlaneFolder, "");
  EXPECT_TRUE(Logged("We do not appear to be in an Valtorine folder"));
  EXPECT_FALSE(LoggedStart("We appear to be in"));
#ifdef VALTORINE_HOST
  const auto& boxes = vdrive::Boxes();
  ASSERT_EQ(boxes.size(), 7u);
  const char* questions[] = {"Are you using FSX (Boxed)?", "Are you using FSX (Steam Edition)?",
                             "Are you using P3D (Version 2)?", "Are you using P3D (Version 3)?",
                             "Are you using P3D (Version 4)?", "Are you using P3D (Version 5)?", "Are you using FS9?"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(boxes[static_cast<size_t>(i)].Caption, "Simulator not found - " + std::to_string(i + 1) + "/7");
    EXPECT_EQ(boxes[static_cast<size_t>(i)].Text, questions[i]);
  }
#endif
}

#ifdef VALTORINE_HOST
// The first Yes stops the questions and takes that simulator's registry path.
TEST_F(InstallerFixture, AnsweredQuestionTakesTheRegistryPath) {
  ASSERT_TRUE(vplat::RegistryWriteText(RegistryRoot::CurrentUser, kV4, "AppPath", (world_ + "P4").c_str()));
  ASSERT_EQ(0, vplat::SetCurrentFolder(world_.c_str()));
  // Four times No passes both FSX editions and Prepar3D 2 and 3; the fifth question is version 4
  // and gets Yes, so five boxes appear and not seven.
  for (int i = 0; i < 4; ++i) vdrive::AnswerBox(vplat::kIdNo);
  vdrive::AnswerBox(vplat::kIdYes);
  vinst::ProbeRegistry();
  vinst::DetectSimulator();
  EXPECT_EQ(vdrive::Boxes().size(), 5u);
  EXPECT_EQ(vinst::InstallerState.Generation, 10);
  EXPECT_EQ(vinst::InstallerState.P3dVersion, 4);
  EXPECT_EQ(vinst::InstallerState.Root, world_ + "P4\\");
  EXPECT_TRUE(Logged("P3D4 specified in " + world_ + "P4\\."));
}
#endif

// ---- profile and log --------------------------------------------------------------------------------

class StartLogTest : public InstallerFixture {
 protected:
  void SetUp() override {
    InstallerFixture::SetUp();
    // The base SetUp points the log at installer.log; emptied here so that a path found later was
    // chosen by StartLog.
    vinst::InstallerState.LogFilePath[0] = 0;
    sim_ = world_ + "SIM\\";
    vplat::FolderCreateAll((sim_ + "VALTORINE\\DATA\\Logs").c_str());
  }
  void Profile(const std::string& text) { ASSERT_TRUE(Put(sim_ + "VALTORINE\\CONFIG\\profile.cfg", text)); }
  std::string sim_;
  // The digits are the fixed clock's date and time from InstallerFixture::SetUp, so the two must
  // change together.
  const std::string name_ = "Installer_20261231_093005.log";
};

TEST_F(StartLogTest, LogRootFormsNameTheLogFolder) {
  struct Case {
    std::string LogRoot;
    std::string Expected;
  };
  // Made beforehand because an absent log folder sends the log to the current folder, as
  // LogFallsBackToTheCurrentFolder shows.
  vplat::FolderCreateAll((world_ + "Abs\\Logs").c_str());
  for (const Case& c : {Case{"\\VALTORINE\\DATA\\", sim_ + "VALTORINE\\DATA\\Logs\\" + name_},
                        Case{world_ + "Abs\\", world_ + "Abs\\Logs\\" + name_},
                        Case{world_ + "Abs", world_ + "Abs\\Logs\\" + name_}}) {
    vinst::ResetInstallerState();
    Profile("; the installer's two keys\nLOGROOT=" + c.LogRoot + "\nCONFIG_LOG_LEVEL=2\n");
    vinst::ReadProfileCfg(sim_.c_str());
    ASSERT_EQ(vinst::StartLog(sim_.c_str()), 1);
    EXPECT_EQ(std::string(vinst::InstallerState.LogFilePath), c.Expected);
    std::string head = ts::ReadFile(c.Expected);
    EXPECT_EQ(head.rfind("Installer Log;  Platform = 2  Built = ", 0), 0u) << head;
    EXPECT_EQ(head.substr(head.size() - 2), "\r\n");
    // The second and third cases expect the same path, so a file left behind could let the third
    // pass on the second's log.
    vplat::FileDelete(c.Expected.c_str());
  }
}

TEST_F(StartLogTest, ProfileLevelAndMissingProfile) {
  // 7 is above the highest level and must come out as 3; the spaces round the equals signs must
  // not matter.
  Profile("CONFIG_LOG_LEVEL = 7\nlogroot = x\n");
  vinst::ReadProfileCfg(sim_.c_str());
  EXPECT_EQ(vinst::InstallerState.LogLevel, 3);
  EXPECT_STREQ(vinst::InstallerState.LogRoot, "x\\");  // keys in any case; a backslash is added
  vinst::ResetInstallerState();
  vplat::FileDelete((sim_ + "VALTORINE\\CONFIG\\profile.cfg").c_str());
  // base.cfg stands in once profile.cfg is gone, hence the delete above. Blanks round the value
  // are dropped before the backslash is added.
  ASSERT_TRUE(Put(sim_ + "VALTORINE\\CONFIG\\base.cfg", "LOGROOT= D:\\Logs \nCONFIG_LOG_LEVEL=2\n"));
  vinst::ReadProfileCfg(sim_.c_str());
  EXPECT_EQ(vinst::InstallerState.LogLevel, 2);
  EXPECT_STREQ(vinst::InstallerState.LogRoot, "D:\\Logs\\");
  vinst::ResetInstallerState();
  vplat::FileDelete((sim_ + "VALTORINE\\CONFIG\\base.cfg").c_str());
  vinst::ReadProfileCfg(sim_.c_str());
  // With neither file the defaults remain: level 1 and no log root.
  EXPECT_EQ(vinst::InstallerState.LogLevel, 1);
  EXPECT_STREQ(vinst::InstallerState.LogRoot, "");
}

// Lines marked with a least level follow CONFIG_LOG_LEVEL; the others are always written.
TEST_F(InstallerFixture, LogLevelsPickTheLinesWritten) {
  for (int level : {-1, 0, 1, 2, 3}) {
    vplat::FileDelete(log_.c_str());
    vinst::InstallerState.LogLevel = level;
    for (int least : {0, 1, 2, 3}) vinst::LogAt(least, "line of level %d", least);
    // At level 1 the lines of level 0 and 1 are expected, at -1 only that of level 0.
    std::vector<std::string> expected;
    for (int least : {0, 1, 2, 3})
      if (least == 0 || least <= level) expected.push_back("line of level " + std::to_string(least));
    EXPECT_EQ(Log(), expected) << level;
  }
}

#ifdef VALTORINE_HOST
TEST_F(StartLogTest, LogThatCannotBeMadeAnywhereAsksTheUser) {
  // Neither the log folder nor the current folder takes the file: a folder has its name there.
  Profile("LOGROOT=" + world_ + "Missing\\\n");
  vplat::FolderCreateAll((world_ + "Here\\" + name_).c_str());
  ASSERT_EQ(0, vplat::SetCurrentFolder((world_ + "Here").c_str()));
  for (int answer : {vplat::kIdNo, vplat::kIdYes}) {
    vdrive::ResetDialogs();
    vinst::ResetInstallerState();
    vinst::ReadProfileCfg(sim_.c_str());
    vdrive::AnswerBox(answer);
    EXPECT_EQ(vinst::StartLog(sim_.c_str()), answer == vplat::kIdYes ? 1 : 0);
    ASSERT_EQ(vdrive::Boxes().size(), 1u);
    EXPECT_EQ(vdrive::Boxes()[0].Caption, "Error in logging");
    EXPECT_EQ(vdrive::Boxes()[0].Text,
              "Backup log location cannot be accessed.\nContinue without any logging (Yes) or Quit (No)?");
    // The path is empty after either answer; after Yes it therefore means running without a log.
    EXPECT_STREQ(vinst::InstallerState.LogFilePath, "");
  }
}

TEST_F(StartLogTest, LogFallsBackToTheCurrentFolder) {
  // The folder Missing is never made, but here the current folder can take the file, so no
  // question is expected and StartLog reports success.
  Profile("LOGROOT=" + world_ + "Missing\\\n");
  vplat::FolderCreateAll((world_ + "Here").c_str());
  ASSERT_EQ(0, vplat::SetCurrentFolder((world_ + "Here").c_str()));
  vinst::ReadProfileCfg(sim_.c_str());
  ASSERT_EQ(vinst::StartLog(sim_.c_str()), 1);
  EXPECT_EQ(std::string(vinst::InstallerState.LogFilePath), world_ + "Here\\" + name_);
  EXPECT_TRUE(vplat::FileExists((world_ + "Here\\" + name_).c_str()));
}

// The whole start-up: the window's title names the root folder, the log records every step.
TEST_F(StartLogTest, WholeStartUpOpensTheWindowAndEndsNormally) {
  ASSERT_TRUE(vplat::RegistryWriteText(RegistryRoot::CurrentUser, kV4, "AppPath", sim_.c_str()));
  Profile("LOGROOT=\\VALTORINE\\DATA\\\n");
  vplat::FolderCreateAll((sim_ + "VALTORINE\\BIN").c_str());
  ASSERT_EQ(0, vplat::SetCurrentFolder((sim_ + "VALTORINE\\BIN").c_str()));
  std::string title;
  vdrive::OnMessageLoop([&](vplat::WindowHandle w) { title = vdrive::Caption(w); });
  EXPECT_EQ(vinst::InstallerMain(nullptr, 1), 1);
  EXPECT_EQ(title, "Valtorine VCDU Installer 1.20.5 - SIM");
  // Log() and Logged() read log_, so it is turned to the file that InstallerMain opened.
  log_ = sim_ + "VALTORINE\\DATA\\Logs\\" + name_;
  std::vector<std::string> log = Log();
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log.back(), "Installer Ended Normally");
  for (const char* line : {"Found P3D4 Registry key (1)", "Confirmed we are in P3D4", "Class Registered",
                           "Window Created", "Entering Message Loop", "LoadListbox commencing:"})
    EXPECT_TRUE(Logged(line)) << line;
}
#endif

}  // namespace
