// The start-up sequence at sign-on: the administrator link check and the pages of its failure paths.
#include <algorithm>

#include "Device/StartUp.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class StartUpTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetStartUpState();
  }
  // The messages logged from the banner on.
  static std::vector<std::string> FromBanner() {
    std::vector<std::string> all = ts::LogMessages();
    auto at = std::find_if(all.begin(), all.end(), [](const std::string& m) { return m.rfind("Sim Version ", 0) == 0; });
    return std::vector<std::string>(at, all.end());
  }
};

// Without the monitor's token, or without the administrator link, only the banner, the options
// and the mismatch line are written and the device shows page 46: nothing is loaded.
TEST_F(StartUpTest, WithoutTheLinkOnlyTheBannerAndTheMismatchLineAndPage46) {
  struct Case {
    int token;
    int linked;
    const char* mismatch;
  };
  const Case cases[] = {
      {0, 1, "ERROR: Version mismatch found 0 expected 8"},
      {8, 0, "ERROR: Version mismatch found 8 expected 8"},
  };
  for (const Case& c : cases) {
    SetUp();
    vt::SimulatorKind.DetectedGeneration = 10;
    vt::FdrLinkToken = c.token;
    vt::AdminLink.Linked = c.linked;
    vt::SCT = 30;
    vt::IA();
    std::vector<std::string> lines = FromBanner();
    // The options' own lines (the scratch root has no Options.cfg) come between LoadOptions-2 and
    // the SCT line; nothing of a later step is written.
    std::string all;
    for (const std::string& l : lines) all += l + "|";
    ASSERT_GE(lines.size(), 5u) << all;
    EXPECT_EQ(lines[0], "Sim Version 10");
    EXPECT_EQ(lines[1].rfind("Running VOZOZ-32 version 1.8.3.0 (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "LoadOptions-2");
    EXPECT_EQ(lines[lines.size() - 2], "SCT=59") << all;
    EXPECT_EQ(lines.back(), c.mismatch) << all;
    for (size_t i = 3; i + 2 < lines.size(); ++i) EXPECT_NE(lines[i].find("options"), std::string::npos) << lines[i];
    EXPECT_EQ(vt::CurrentPage, vt::kPageNotLinked);
    EXPECT_EQ(vt::SCT, 59);
    EXPECT_EQ(vt::FlightStage, -1);
  }
}

// A profile read at the gauge's first update whose data folder cannot be written ends on page 0
// with both values logged (the write test runs at sign-on: -11, the data folder's first step).
TEST_F(StartUpTest, AFailedWriteTestEndsOnPage0) {
  vt::FdrLinkToken = 8;
  vt::AdminLink.Linked = 1;
  vt::ProfileLoaded = 1;
  vt::WriteAccessResult = 0;
  // The Config folder is writable; a folder where the test file goes blocks the data folder.
  char config[vt::kPathSize];
  vt::ConfigFilePath(config, sizeof config, "");
  ASSERT_EQ(vplat::FolderCreateAll(config), 0);
  char blocked[vt::kPathSize];
  vt::DataFolder(blocked, sizeof blocked);
  vt::AppendBoundedEx(blocked, "test.log", sizeof blocked, 1);
  ASSERT_EQ(vplat::FolderCreateAll(blocked), 0);
  vt::IA();
  std::string all;
  for (const std::string& m : ts::LogMessages()) all += m + "|";
  EXPECT_TRUE(ts::LogHas("IA(-99) CV 1, PE -11.")) << all;
  EXPECT_FALSE(ts::LogHas("Configuration Loaded"));
  EXPECT_TRUE(ts::LogHas("IA(99)"));
  EXPECT_EQ(vt::CurrentPage, vt::kPageConfigError);
}

}  // namespace
