// Simulator detection over registry files and folder trees: registry paths compared with the
// working folder, the simulator's programs, the folder above MODULES, the eight questions; and the
// collection before the window opens: SimObjects folders of the simulator's configuration and of
// the Prepar3D add-on registries (ANSI or UTF-16LE), the voice sets, made afresh at each opening.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Platform/Api/Registry.h"
#include "Platform/Host/DialogDriver.h"
#include "SimHost/SimConnectServer.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::RegistryRoot;

// Calls InitializeInterface from a chosen working folder and checks which simulator it settles on,
// where its root is and what it logs. Registry paths equal to that folder are tried, then program
// files, then questions to the user, so a test for a later step must leave the earlier ones
// without a match. The result lives in globals such as SimulatorKind and SimRoot, which the loops
// reset between cases. Collection builds on a registry match for version 4 and checks the lists of
// folders and voice sets gathered afterwards.
constexpr const char* kP3d4 = "Software\\Lockheed Martin\\Prepar3D v4";
constexpr const char* kP3d5 = "Software\\Lockheed Martin\\Prepar3D v5";
constexpr const char* kFsx = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
constexpr const char* kFs9 = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// UTF-16LE with its byte-order mark.
std::string Utf16(const std::string& text) {
  // FF FE is the byte-order mark for little-endian UTF-16.
  std::string out = "\xFF\xFE";
  for (char c : text) {
    // Low byte first, then a zero high byte. This is right for ASCII text such as the
    // configurations used here.
    out += c;
    out += '\0';
  }
  return out;
}

class Detection : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    simhost::ResetSimConnectServer();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    // Both roots are cleared for all four keys. A key left by an earlier test would match, or turn
    // up in the log, before the step under test is reached.
    for (const char* key : {kP3d4, kP3d5, kFsx, kFs9}) {
      vplat::RegistryDeleteKey(RegistryRoot::CurrentUser, key);
      vplat::RegistryDeleteKey(RegistryRoot::LocalMachine, key);
    }
    // The tests change the working folder of the whole process, so the old one is kept for
    // TearDown.
    vplat::GetCurrentFolder(before_, sizeof before_);
    appData_ = "C:\\Users\\Pilot\\AppData\\Roaming\\";
    // These trees lie outside root_, so configuration files from an earlier test must be removed
    // explicitly.
    vplat::RemoveTree((appData_ + "Lockheed Martin").c_str());
    vplat::RemoveTree((appData_ + "Microsoft").c_str());
    vplat::RemoveTree("C:\\ProgramData\\Lockheed Martin");
  }
  void TearDown() override {
    // Restored before the base fixture tears down, so the process no longer stands in a folder of
    // this test.
    vplat::SetCurrentFolder(before_);
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
  void RunIn(const std::string& folder, int atLoad = 1) {
    // A failed ASSERT leaves only this helper. Detection is then not run, but the calling test
    // goes on with its checks.
    ASSERT_EQ(vplat::SetCurrentFolder(folder.c_str()), 0);
    vt::InitializeInterface(atLoad);
  }
  // Detection reports its root in upper case, so expected roots and log lines use this form while
  // files are still written through root_.
  std::string root() const { return Upper(root_); }
  char before_[300] = "";
  std::string appData_;
};

TEST_F(Detection, SameFolderForV4AndV5GivesV5) {
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  vplat::RegistryWriteText(RegistryRoot::CurrentUser, kP3d4, "AppPath", root_.c_str());
  // Both versions name the working folder, so the paths alone cannot decide. The newer version has
  // to win.
  vplat::RegistryWriteText(RegistryRoot::CurrentUser, kP3d5, "AppPath", root_.c_str());
  RunIn(root_);
  EXPECT_EQ(vt::SimulatorKind.Generation, 10);
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 5);
  EXPECT_EQ(std::string(vt::SimRoot), root());
  EXPECT_TRUE(admintest::Logged("P3D5 detected in " + root() + " via registry entry."));
  // The (1) stands for a key found under the current user; the next test gets (2) from the machine
  // key.
  EXPECT_TRUE(admintest::Logged("Found P3D5 Registry key(1)"));
  EXPECT_TRUE(admintest::Logged("Administrator 1.8.3 Initializing"));
  // A Prepar3D match writes its information file, once.
  std::string info = ts::ReadFile(root_ + "Valtorine\\Config\\P3dInfo.cfg");
  EXPECT_NE(info.find("VERSION=5\t"), std::string::npos);
  // A second run over an existing information file must leave it byte for byte the same, so
  // neither appending nor rewriting with other contents would pass.
  RunIn(root_);
  EXPECT_EQ(ts::ReadFile(root_ + "Valtorine\\Config\\P3dInfo.cfg"), info);
}

TEST_F(Detection, RegistryFallsBackToTheMachineKey) {
  vplat::RegistryWriteText(RegistryRoot::LocalMachine, kP3d4, "AppPath", root_.c_str());
  // This path is not the working folder, so it does not decide the simulator, yet it is still
  // recorded in upper case.
  vplat::RegistryWriteText(RegistryRoot::LocalMachine, kFsx, "SetupPath", "D:\\Other\\");
  RunIn(root_);
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 4);
  // The two log lines are spaced differently before the (2), and each is matched as it is written.
  EXPECT_TRUE(admintest::Logged("Found P3D4 Registry key(2)"));
  EXPECT_TRUE(admintest::Logged("Found FSX Registry key (2)"));
  EXPECT_STREQ(vt::SimulatorFound.Fsx, "D:\\OTHER\\");
}

TEST_F(Detection, Fs9FoundAboveItsModulesFolder) {
  ts::WriteFile(root_ + "FS9.EXE", "MZ");
  vplat::FolderCreateAll((root_ + "MODULES").c_str());
  // The working folder is MODULES itself while the program lies one level up. The root must come
  // out as the parent, and the log says DLL where a program beside the working folder gives EXE.
  RunIn(root_ + "MODULES");
  EXPECT_EQ(vt::SimulatorKind.Generation, 9);
  EXPECT_EQ(std::string(vt::SimRoot), root());
  EXPECT_TRUE(admintest::Logged("FS9 detected in " + root() + " via DLL."));
}

TEST_F(Detection, ProgramsAreLookedForInOrder) {
  // The rows with two programs show the precedence: PREPAR3D.EXE beats FSX.EXE, and FSX.EXE beats
  // FS9.EXE. FSXSECONFIG.EXE beside FSX.EXE turns the result into the Steam edition.
  struct Case {
    std::vector<const char*> files;
    int generation, p3d, steam;
    const char* line;
  } cases[] = {
      {{"FSX.EXE", "PREPAR3D.EXE"}, 10, 3, 0, "P3D(3) detected in %s via EXE."},
      {{"FSX.EXE", "FSXSECONFIG.EXE"}, 10, 0, 1, "FSXSE detected in %s via EXE."},
      {{"FS9.EXE", "FSX.EXE"}, 10, 0, 0, "FSX detected in %s via EXE."},
      {{"FS9.EXE"}, 9, 0, 0, "FS9 detected in %s via EXE."},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new folder for every row, since a program left from the row before could win over the one
    // being tested.
    std::string folder = ts::FreshDir("programs" + std::to_string(n++));
    for (const char* f : c.files) ts::WriteFile(folder + f, "MZ");
    vplat::FolderCreateAll((folder + "Valtorine\\Data\\Logs").c_str());
    // Cleared because a version or Steam mark from the previous row could otherwise pass as this
    // row's result.
    vt::SimulatorKind = vt::SimulatorKindRec{};
    RunIn(folder);
    EXPECT_EQ(vt::SimulatorKind.Generation, c.generation) << c.line;
    EXPECT_EQ(vt::SimulatorKind.P3dVersion, c.p3d) << c.line;
    EXPECT_EQ(vt::SimulatorKind.Steam, c.steam) << c.line;
    char line[400];
    // The row's text is the format string, so each one must hold exactly one %s, which takes the
    // upper-cased folder.
    std::snprintf(line, sizeof line, c.line, Upper(folder).c_str());
    EXPECT_TRUE(admintest::Logged(line)) << line;
  }
}

// Nothing found: the questions one after the other, up to the first Yes.
TEST_F(Detection, TheEightQuestions) {
  // This path differs from the working folder, so it gives no match by itself. It only supplies
  // the root once the eighth question is answered with Yes.
  vplat::RegistryWriteText(RegistryRoot::CurrentUser, kFs9, "EXE Path", "E:\\FS9\\");
  struct Case {
    int yesAt;  // 1..8, 0 all No
    int generation, p3d, msfs;
    // nullptr means that the root is not checked for the row.
    const char* root;
  } cases[] = {{8, 9, 0, 0, "E:\\FS9\\"}, {3, 10, 4, 0, nullptr}, {0, 0, 0, 0, nullptr}, {1, 10, 0, 1, nullptr}};
  for (const Case& c : cases) {
    // Empties the box record, so the counts and captions below belong to this row alone.
    vdrive::ResetDialogs();
    vt::SimulatorKind = vt::SimulatorKindRec{};
    // Queues No up to the Yes and nothing after it: yesAt 3 gives No, No, Yes, and 0 gives eight
    // times No. A question asked beyond the Yes would have no answer waiting.
    for (int i = 1; i <= 8 && (c.yesAt == 0 || i <= c.yesAt); ++i)
      vdrive::AnswerBox(i == c.yesAt ? vplat::kIdYes : vplat::kIdNo);
    if (c.yesAt == 1) {
      vdrive::AnswerChooser("F:\\MSFS");
      vdrive::AnswerChooser(nullptr);  // no runway builder folder
    }
    if (c.yesAt == 3) vdrive::AnswerChooser(nullptr);  // no v4 registry path: the file chooser, cancelled
    RunIn(root_);
    const auto& boxes = vdrive::Boxes();
    // The number of boxes equals the position of the Yes, so asking stops there; with no Yes all
    // eight appear.
    ASSERT_EQ(static_cast<int>(boxes.size()), c.yesAt ? c.yesAt : 8);
    EXPECT_EQ(boxes[0].Caption, "Simulator not found - 1/8");
    EXPECT_EQ(boxes[0].Text, "Are you using MSFS (MSFS 2020)?");
    EXPECT_EQ(boxes.back().Caption, "Simulator not found - " + std::to_string(boxes.size()) + "/8");
    EXPECT_EQ(vt::SimulatorKind.Generation, c.generation) << c.yesAt;
    EXPECT_EQ(vt::SimulatorKind.P3dVersion, c.p3d) << c.yesAt;
    EXPECT_EQ(vt::SimulatorKind.Msfs, c.msfs) << c.yesAt;
    if (c.root) {
      EXPECT_STREQ(vt::SimRoot, c.root);
    }
  }
  // Relies on the Yes to the first question being the last row, so its folder is what the global
  // holds after the loop.
  EXPECT_STREQ(vt::SimulatorFound.MsfsFolder, "F:\\MSFS");
  EXPECT_TRUE(admintest::Logged("FS9 specified in E:\\FS9\\."));
  EXPECT_TRUE(admintest::Logged("MSFS specified in F:\\MSFS."));
  ASSERT_GE(vdrive::Choosers().size(), 1u);
}

class Collection : public Detection {
 protected:
  void SetUp() override {
    Detection::SetUp();
    // The version 4 path equals the working folder, so detection succeeds without a question and
    // the collection has a simulator to work for.
    vplat::RegistryWriteText(RegistryRoot::CurrentUser, kP3d4, "AppPath", root_.c_str());
    vplat::FolderCreateAll((appData_ + "Lockheed Martin\\Prepar3D v4").c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\sound\\FO_Brek").c_str());
    vplat::FolderCreateAll((root_ + "Valtorine\\sound\\FA_Quenna").c_str());
    // A sound folder with neither the FO_ nor the FA_ prefix, which must stay out of both voice
    // lists.
    vplat::FolderCreateAll((root_ + "Valtorine\\sound\\Music").c_str());
    addon_ = root_ + "Addons\\Jet";
    vplat::FolderCreateAll(addon_.c_str());
    // One component has a path relative to the add-on's folder and the other an absolute path, so
    // both ways of resolving are covered.
    ts::WriteFile(addon_ + "\\add-on.xml",
                  "<SimBase.Document>\r\n<AddOn.Component>\r\n<Category>SimObjects</Category>\r\n"
                  "<Path>Airplanes\\Jet</Path>\r\n</AddOn.Component>\r\n<AddOn.Component>\r\n"
                  "<Category>SimObjects</Category>\r\n<Path>D:\\Shared\\Rotor</Path>\r\n</AddOn.Component>\r\n");
  }
  std::string Simulator() { return appData_ + "Lockheed Martin\\Prepar3D v4\\Prepar3D.cfg"; }
  std::string AddOns() { return appData_ + "Lockheed Martin\\Prepar3D v4\\add-ons.cfg"; }
  std::string addon_;
};

TEST_F(Collection, AddOnsCfgInUtf16ReadsAsItsAnsiForm) {
  std::string cfg = "[Package.0]\r\nPATH=" + addon_ + "\r\nTITLE=Jet\r\n";
  std::vector<std::string> seen[2];
  // The first pass writes plain text, the second the same text as UTF-16. Each run makes the list
  // afresh, so the second holds no entries of the first.
  for (int unicode = 0; unicode < 2; ++unicode) {
    ts::WriteFile(AddOns(), unicode ? Utf16(cfg) : cfg);
    RunIn(root_, 0);
    for (int i = 0; i < vt::SimObjectFolders.Count; ++i) seen[unicode].push_back(vt::SimObjectFolders.Paths[i]);
  }
  EXPECT_EQ(seen[0], seen[1]);
  // The relative path is joined to the add-on's folder and the absolute one is left on its own
  // drive. The parts from the XML come out in upper case with a closing backslash, while the
  // folder from add-ons.cfg keeps its spelling.
  EXPECT_EQ(seen[0], (std::vector<std::string>{addon_ + "\\AIRPLANES\\JET\\", "D:\\SHARED\\ROTOR\\"}));
  EXPECT_TRUE(admintest::Logged("Reached the end of add-ons.cfg."));
}

TEST_F(Collection, SecondOpeningAddsNoDuplicatesAndVoiceSetsAreListed) {
  // Only the two SimObjectPaths lines count. SimO has a fitting value but a shortened key, and
  // User Objects is another key, so both must be passed over.
  ts::WriteFile(Simulator(), "[Main]\r\nSimObjectPaths.0=SimObjects\\Airplanes\r\nSimObjectPaths.1=SimObjects\\Boats\r\n"
                             "SimO=SIMOBJECTS\\Short\r\nUser Objects=Airplanes\r\n");
  RunIn(root_, 0);
  // Run twice on purpose: a list that was not emptied first could hold the same folders again.
  RunIn(root_, 0);
  ASSERT_EQ(vt::SimObjectFolders.Count, 2);
  EXPECT_STREQ(vt::SimObjectFolders.Paths[0], "SimObjects\\Airplanes\\");
  EXPECT_STREQ(vt::SimObjectFolders.Paths[1], "SimObjects\\Boats\\");
  EXPECT_TRUE(admintest::Logged("Simulator's CFG file is not Unicode."));
  // All five lines are counted, the section heading and the ignored keys included.
  EXPECT_TRUE(admintest::Logged("Configuration Closed - 5 lines read."));
  ASSERT_EQ(vt::VoiceSets.FirstOfficerCount, 1);
  EXPECT_STREQ(vt::VoiceSets.FirstOfficer[0], "FO_Brek");
  ASSERT_EQ(vt::VoiceSets.AttendantCount, 1);
  EXPECT_STREQ(vt::VoiceSets.Attendant[0], "FA_Quenna");
  EXPECT_EQ(std::string(vt::SimulatorFound.Caption), "Valtorine 1.8.3 Administrator - " +
                                                        std::string(vt::SimulatorFound.RootFolderName));
  EXPECT_TRUE(admintest::Logged("Completed InitializeInterface()"));
}

TEST_F(Collection, OverLongSimObjectsPathIsDroppedWithALogLine) {
  // 258 characters and the trailing backslash fill the field; one more is too long.
  ts::WriteFile(Simulator(), "[Main]\r\nSimObjectPaths.0=SIMOBJECTS\\" + std::string(247, 'F') +
                                 "\r\nSimObjectPaths.1=SIMOBJECTS\\" + std::string(248, 'O') + "\r\n");
  RunIn(root_, 0);
  ASSERT_EQ(vt::SimObjectFolders.Count, 1);
  // SIMOBJECTS and its backslash are 11 characters; with 247 more that is 258, and the added
  // backslash makes 259. The second path has 248, would reach 260 and is dropped.
  EXPECT_EQ(std::strlen(vt::SimObjectFolders.Paths[0]), 259u);
  EXPECT_TRUE(admintest::Logged("SimObject Path Dropped (too long): SIMOBJECTS\\" + std::string(248, 'O')));
}

}  // namespace
