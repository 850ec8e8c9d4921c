// The block reader of the database files cuts lines exactly as the tokenizer's ReadLine does:
// the same lines for CRLF and LF ends, lone CRs, a CRLF split by a block boundary or by the line
// limit, lines longer than the limit and a last line without an end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/DatabaseLines.h"
#include "tests/support/TestSupport.h"

namespace {

std::vector<std::string> WithReadLine(const std::string& path, int maxChars) {
  std::vector<std::string> lines;
  vplat::File* f = vplat::FileOpen(path.c_str(), "r");
  while (f && vt::ReadLine(f, maxChars) >= 0) lines.push_back(std::string(vt::LineBuffer) + "|" + std::to_string(vt::LineLength));
  if (f) vplat::FileClose(f);
  return lines;
}

std::vector<std::string> WithBlocks(const std::string& path, int maxChars) {
  std::vector<std::string> lines;
  vt::DatabaseFile db;
  if (!vt::OpenDatabaseFile(&db, path.c_str())) return lines;
  while (vt::ReadDatabaseLine(&db, maxChars) >= 0) {
    lines.push_back(std::string(vt::LineBuffer) + "|" + std::to_string(vt::LineLength));
    EXPECT_EQ(vt::Cursor, 0);
  }
  vt::CloseDatabaseFile(&db);
  return lines;
}

TEST(DatabaseLines, TheSameLinesAsTheTokenizersReader) {
  const std::string dir = ts::FreshDir("lines");
  const std::string path = dir + "lines.csv";
  const int block = vt::kDatabaseBlockSize;
  const struct {
    const char* what;
    std::string bytes;
    int maxChars;
  } cases[] = {
      {"LF ends", "KAAA,1\nKBBB,2\n", 1019},
      {"CRLF ends", "KAAA,1\r\nKBBB,2\r\n", 1019},
      {"a lone CR stays", "KA\rAA,1\r\rx\n", 1019},
      {"no end on the last line", "KAAA,1\r\nKBBB", 1019},
      {"empty lines", "\n\r\n\nX\n", 1019},
      {"lines longer than the limit", std::string(30, 'a') + "\r\n" + std::string(9, 'b') + "\n", 10},
      {"a CRLF right at the limit", std::string(9, 'c') + "\r\n" + "d\n", 10},
      {"a CR at the limit without LF", std::string(10, 'e') + "\rf\n", 10},
      {"a CRLF split by the block", std::string(block - 1, 'g') + "\r\nh\r\n", 20000},
      {"a line across blocks", std::string(block - 5, 'i') + "\n" + std::string(300, 'j') + "\r\n", 1019},
      {"nothing", "", 1019},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ts::WriteFile(path, c.bytes));
    EXPECT_EQ(WithBlocks(path, c.maxChars), WithReadLine(path, c.maxChars)) << c.what;
  }
}

}  // namespace
