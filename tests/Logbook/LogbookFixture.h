// A simulator root of its own for each logbook test: SimRoot, the data folder with its Logs folder,
// the airline "VTA" and logging on, so that the diagnostic log can be read back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace lbt {

inline void SetText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}
#define LBT_SET(field, text) ::lbt::SetText(field, sizeof(field), text)

class LogbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetDiagnosticLogState();
    vt::ResetLogbookOpsState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    sim_ = ts::FreshDir("sim\\" + name);
    LBT_SET(vt::SimRoot, sim_.c_str());
    LBT_SET(vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
    LBT_SET(vt::ProfileSettings.Backup, "Valtorine\\Backup\\");
    LBT_SET(vt::ProfileSettings.CurrentAirline, "vta");
    vt::ProfileSettings.Msid[0] = 0;
    data_ = sim_ + "Valtorine\\Data\\";
    backupFolder_ = sim_ + "Valtorine\\Backup\\";
    vplat::FolderCreateAll((data_ + "Logs").c_str());
    vt::ProfileLoaded = 1;
  }
  void TearDown() override { vt::ProfileLoaded = 0; }

  std::string LogbookPath() const { return data_ + "VTA.log"; }
  std::string BackupPath() const { return data_ + "VTA.log_backup"; }
  std::string CsvPath() const { return data_ + "VTA.csv"; }
  // The diagnostic log written so far.
  static std::string DiagnosticLog() { return ts::ReadFile(vt::LogFilePath()); }
  static bool Logged(const std::string& line) { return DiagnosticLog().find(line) != std::string::npos; }

  std::string sim_;
  std::string data_;
  std::string backupFolder_;
};

// A small closed record of the airline's logbook.
inline vt::logrec Closed(int logno, int seq, const char* dst) {
  vt::logrec r{};
  r.Logno = logno;
  r.Seq = static_cast<uint16_t>(seq);
  r.Status = 1;
  r.Stored = 1;
  LBT_SET(r.ACType, "B737-800");
  LBT_SET(r.SRC, "KBOS");
  LBT_SET(r.DST, dst);
  LBT_SET(r.Code, "--");
  r.OutYear = 2024;
  r.InYear = 2024;
  r.MaxG = 10000;
  r.MinG = 9999;
  return r;
}

// A binary logbook file: header, then the records as encoded.
inline std::string BinaryFile(const vt::logrec* records, int count, uint8_t version = 7) {
  std::string bytes = {'A', static_cast<char>(version), 0, 0, 0};
  uint8_t raw[vt::kLogrecSize];
  for (int i = 0; i < count; ++i) {
    vt::EncodeLogrec(records[i], raw);
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
  }
  return bytes;
}

}  // namespace lbt
