#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(DiagnosticLogSmoke, WritesALine) {
  vt::ResetDiagnosticLogState();
  vt::ResetTokenizerState();
  std::string root = ts::FreshDir("smoke");
  ts::FreshDir("smoke\\Valtorine\\Data\\Logs");
  std::strcpy(vt::SimRoot, root.c_str());
  vt::ProfileLoaded = 1;
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  EXPECT_EQ(vt::InitLog(), 0);
  EXPECT_EQ(vt::LogMessage("hello"), 0);
  std::string text = ts::ReadFile(vt::LogFilePath());
  EXPECT_NE(text.find("hello\r\n"), std::string::npos) << text;
}

}  // namespace
