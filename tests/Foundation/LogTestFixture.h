// A scratch simulator root with a Logs folder, a frozen clock and a clean log, for the tests of the
// diagnostic log and of the helpers that write to it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace logtest {

using ts::Lines;

class LogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_.Save();

    vt::ResetDiagnosticLogState();
    vt::ResetTokenizerState();
    ASSERT_TRUE(ts::MakeSimRoot("log", {"Valtorine\\Data\\Logs"}, &root_));
    logs_ = root_ + "Valtorine\\Data\\Logs\\";
    vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, "Valtorine\\Data\\");
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    // 25 July 2022 13:27:04 local: the log's stamp "20220725_132704".
    ts::FreezeClock(2022, 7, 25, 1, 206, 13, 27, 4);
  }

  void TearDown() override {
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetTokenizerState();
    saved_.Restore();
  }

  // The run's file as the gauge library names it at the frozen time.
  std::string VcduLog() const { return logs_ + "VCDU_20220725_132704.log"; }
  std::vector<std::string> LogLines() const { return Lines(ts::ReadFile(VcduLog())); }

  std::string root_;
  std::string logs_;

 private:
  ts::SavedProfile saved_;
};

}  // namespace logtest
