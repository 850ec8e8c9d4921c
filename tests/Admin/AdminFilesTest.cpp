// The administrator's small files: P3dInfo.cfg written once for a Prepar3D version, the list of
// external weather sources, and the profile update.
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/AdminFiles.h"
#include "tests/Admin/AdminFixture.h"

namespace {

// Checks the administrator's file functions against real files under the fixture's root. Each test
// starts with the module's state reset and a Config folder in place, then writes the files it
// needs, calls one function and looks at its result, the global tables, the log or the file on
// disk. The simulator version is a global too, so tests of P3dInfo.cfg set it before each call.
class AdminFiles : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetAdminFilesState();
    ASSERT_TRUE(vplat::FolderCreate((root_ + "Valtorine\\Config").c_str()) >= 0);
  }
  std::string Config(const std::string& name) { return root_ + "Valtorine\\Config\\" + name; }
};

TEST_F(AdminFiles, Prepar3dV5GetsItsInfoFileOnce) {
  vt::SimulatorKind.P3dVersion = 5;
  ASSERT_EQ(vt::WriteP3dInfo(), 1);
  std::string expected =
      "; This file is written by the Valtorine Administrator and should only be hand-edited\r\n"
      "; by those Captains with nerves of steel, and who have first made a backup of the original.\r\n"
      "; Learn more at https://www.valtorine.example/\r\n"
      ";\r\n"
      ";\r\n"
      "VERSION=5\t\t\t; Current version of Prepar3D (1 = V2, 3 = V3, 4 = V4, 5 = V5).\r\n"
      "; Current install location of the designated flight simulator.\r\n"
      "P3DROOT=" + root_ + "\r\n";
  EXPECT_EQ(ts::ReadFile(Config("P3dInfo.cfg")), expected);
  EXPECT_TRUE(admintest::Logged("P3dInfo.cfg written"));

  vt::SimulatorKind.P3dVersion = 4;  // a second call leaves the file alone
  // The version was changed to 4 so that a rewrite would show: the text compared next must still
  // say VERSION=5.
  EXPECT_EQ(vt::WriteP3dInfo(), 0);
  EXPECT_EQ(ts::ReadFile(Config("P3dInfo.cfg")), expected);
  EXPECT_TRUE(admintest::Logged("P3dInfo.cfg already exists in " + root_ + "Valtorine\\Config\\"));
}

TEST_F(AdminFiles, OnlyPrepar3dVersionsWriteTheInfoFile) {
  // 2 lies inside the range but is not a version the file's own legend lists (1, 3, 4, 5); 0 and 6
  // lie outside it.
  for (int version : {0, 2, 6}) {
    vt::SimulatorKind.P3dVersion = version;
    EXPECT_EQ(vt::WriteP3dInfo(), 0);
    EXPECT_TRUE(admintest::Logged("ERROR: P3dInfo.cfg not written - version indicated as: " + std::to_string(version)));
  }
  EXPECT_EQ(vplat::FileExists(Config("P3dInfo.cfg").c_str()), 0);
}

TEST_F(AdminFiles, ExternalSourcesNeedAllFourFields) {
  // With no Externals.cfg written yet the result is -1, as distinct from the 1 of a successful
  // read.
  EXPECT_EQ(vt::ReadExternalsCfg(), -1);
  // Two of the four rows are complete. "Name Only" has two fields and "x" has one, so both are
  // left out. The last row shows that equals signs and a colon separate fields as commas do.
  ts::WriteFile(Config("Externals.cfg"),
                "; sources\r\n"
                "Local Wx,%fs%Weather\\wx.txt,TEXT,3\r\n"
                "Name Only,C:\\Wx\\only.txt\r\n"
                "x\r\n"
                "Tab\tbed=D:\\Wx\\a.dat=ISO:7\r\n");
  ASSERT_EQ(vt::ReadExternalsCfg(), 1);
  ASSERT_EQ(vt::ExternalSources.Count, 2);
  const vt::ExternalSource& a = vt::ExternalSources.Sources[0];
  EXPECT_STREQ(a.Name, "Local Wx");
  // The %fs% marker is stored as written, not replaced by the simulator's folder.
  EXPECT_STREQ(a.Path, "%fs%Weather\\wx.txt");
  EXPECT_STREQ(a.Kind, "TEXT");
  EXPECT_EQ(a.Number, 3);
  const vt::ExternalSource& b = vt::ExternalSources.Sources[1];
  EXPECT_STREQ(b.Name, "Tabbed");  // tabs dropped
  EXPECT_STREQ(b.Path, "D:\\Wx\\a.dat");  // the path keeps its drive colon
  EXPECT_STREQ(b.Kind, "ISO");
  EXPECT_EQ(b.Number, 7);
}

TEST_F(AdminFiles, IsoWeatherFileIsAddedLastUnlessNamed) {
  ts::WriteFile(Config("Externals.cfg"), "Local Wx,C:\\wx.txt,TEXT,3\r\n");
  // The file's presence in Config is what brings in a second source, although Externals.cfg names
  // only one.
  ts::WriteFile(Config("iso_wx.dat"), "data\r\n");
  ASSERT_EQ(vt::ReadExternalsCfg(), 1);
  ASSERT_EQ(vt::ExternalSources.Count, 2);
  EXPECT_STREQ(vt::ExternalSources.Sources[1].Name, "ORVO ISO");
  EXPECT_STREQ(vt::ExternalSources.Sources[1].Path, "%fs%Valtorine\\Config\\iso_wx.dat");
  EXPECT_STREQ(vt::ExternalSources.Sources[1].Kind, "ISO");

  // iso_wx.dat is still on disk here. Because a row already bears the name ORVO ISO, no entry is
  // added and the listed path stays, giving a count of 1.
  ts::WriteFile(Config("Externals.cfg"), "ORVO ISO,C:\\mine.dat,ISO,2\r\n");
  ASSERT_EQ(vt::ReadExternalsCfg(), 1);  // the list is emptied first, and not doubled
  ASSERT_EQ(vt::ExternalSources.Count, 1);
  EXPECT_STREQ(vt::ExternalSources.Sources[0].Path, "C:\\mine.dat");
}

}  // namespace
