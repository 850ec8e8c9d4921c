// The clean-up of the simulator's autosaved flights: the folder of each simulator kind, and only
// the product's autosave files removed, never folders or other files.
#include <gtest/gtest.h>

#include <string>

#include "FlightState/SimAutosave.h"
#include "Foundation/DiagnosticLog.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test starts with a zeroed simulator kind, a fresh simulator root and an open log, and
// builds its expected paths from docs_. These are process-wide globals, so TearDown resets them
// for the next test. A failed ASSERT in SetUp skips the test body, but TearDown still runs.
class AutosaveCleanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    vt::SimulatorKind = vt::SimulatorKindRec{};
    ASSERT_TRUE(ts::MakeSimRoot("autosave", {"Valtorine\\Data\\Logs"}, &root_));
    vt::ProfileLoaded = 1;
    ASSERT_EQ(vt::InitLog(), 0);
    char docs[520];
    ASSERT_GT(vplat::GetDocumentsFolder(docs, sizeof docs), 0);
    docs_ = docs;
  }
  void TearDown() override {
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
  }
  std::string root_, docs_;
};

TEST_F(AutosaveCleanTest, EachSimulatorKindHasItsFolder) {
  struct {
    int generation, p3d, steam;
    const char* folder;
  } cases[] = {{9, 0, 0, "Flight Simulator Files"},
               {10, 0, 0, "Flight Simulator X Files"},
               {10, 0, 1, "Flight Simulator X - Steam Edition Files"},
               {10, 1, 0, "Prepar3D v2 Files"},
               {10, 3, 0, "Prepar3D v3 Files"},
               {10, 4, 0, "Prepar3D v4 Files"},
               {10, 5, 0, "Prepar3D v5 Files"}};
  // All three fields are written on every pass, so no case inherits a value from the one before.
  // Six cases share generation 10; only the Prepar3D version or the Steam flag tells their folders
  // apart.
  for (const auto& c : cases) {
    vt::SimulatorKind.Generation = c.generation;
    vt::SimulatorKind.P3dVersion = c.p3d;
    vt::SimulatorKind.Steam = c.steam;
    char folder[600];
    ASSERT_EQ(vt::SimDocumentsFolder(folder, sizeof folder), 1);
    EXPECT_EQ(std::string(folder), docs_ + "\\" + c.folder);
  }
}

TEST_F(AutosaveCleanTest, OnlyTheProductsAutosaveFilesGo) {
  vt::SimulatorKind.Generation = 10;
  vt::SimulatorKind.P3dVersion = 4;
  const std::string folder = docs_ + "\\Prepar3D v4 Files\\";
  ASSERT_EQ(vplat::FolderCreateAll(folder.c_str()), 0);
  // The first three must go, including the .WX file and the lower-case name. Of the rest, one has
  // the autosave prefix without the product's name, one has neither, and one has the product's
  // name without the prefix.
  for (const char* name : {"Autosave_Valtorine_1.fxml", "Autosave_Valtorine_1.WX", "autosave_valtorine_2.fxml",
                           "Autosave_Other_1.fxml", "My flight.fxml", "Valtorine_IN_VTA_KPDX.fxml"})
    ASSERT_TRUE(ts::WriteFile(folder + name, "x"));
  // This is a folder whose name starts like the files to be removed, so a match on the name alone
  // would also take or count it.
  ASSERT_EQ(vplat::FolderCreate((folder + "Autosave_Valtorine_kept").c_str()), 0);
  // The same names in another simulator's folder stay.
  const std::string other = docs_ + "\\Flight Simulator X Files\\";
  ASSERT_EQ(vplat::FolderCreateAll(other.c_str()), 0);
  ASSERT_TRUE(ts::WriteFile(other + "Autosave_Valtorine_1.fxml", "x"));

  // The count covers the two numbered _1 files and the lower-case _2 file; the folder and the file
  // under Flight Simulator X add nothing to it.
  EXPECT_EQ(vt::CleanSimAutosaves(), 3);
  EXPECT_TRUE(ts::LogHas("3 autosave flight files removed."));
  for (const char* gone : {"Autosave_Valtorine_1.fxml", "Autosave_Valtorine_1.WX", "autosave_valtorine_2.fxml"})
    EXPECT_EQ(vplat::FileExists((folder + gone).c_str()), 0) << gone;
  for (const char* kept : {"Autosave_Other_1.fxml", "My flight.fxml", "Valtorine_IN_VTA_KPDX.fxml"})
    EXPECT_EQ(vplat::FileExists((folder + kept).c_str()), 1) << kept;
  EXPECT_EQ(vplat::FolderExists((folder + "Autosave_Valtorine_kept").c_str()), 1);
  EXPECT_EQ(vplat::FileExists((other + "Autosave_Valtorine_1.fxml").c_str()), 1);

  // The first call left nothing to match, so a repeat returns 0 and logs its own message instead
  // of a zero count.
  EXPECT_EQ(vt::CleanSimAutosaves(), 0);
  EXPECT_TRUE(ts::LogHas("No autosave flight files were removed."));
}

}  // namespace
