/*
 * Exercises line reading, token scanning, trimming, bounded copying and minute arithmetic. A line
 * sits in the global LineBuffer, with LineLength and Cursor beside it; SetLine or ReadLine fills
 * it and puts the cursor at 0, and a scanner then copies from the cursor into the global Token.
 * The scanners leave the cursor on the separator that stopped them, so the caller has to step over
 * it before asking for the next field. Tests that read back a logged report run on LogFixture,
 * whose frozen clock makes the log's name and time stamps predictable.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/Foundation/LogTestFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Loads text into the scanner globals as if it had been read from a file, after resetting what the
// case before left there. The text must be shorter than kLineBufferSize so that the terminating
// zero still fits. A failed ASSERT returns from this helper only: the line is then not copied and
// the calling test goes on.
void SetLine(const std::string& text) {
  vt::ResetTokenizerState();
  ASSERT_LT(text.size(), static_cast<size_t>(vt::kLineBufferSize));
  std::memcpy(vt::LineBuffer, text.data(), text.size());
  vt::LineBuffer[text.size()] = 0;
  vt::LineLength = static_cast<int>(text.size());
  vt::Cursor = 0;
}

// ---- GetToken: separators and flags -----------------------------------------------------------

struct TokenCase {
  const char* line;
  // A bit mask: 1 upper-cases, 2 drops dots, 4 skips leading blanks, 8 ends the token at an inner
  // blank and 0x10 ends it at ';'. The bits 0x20, 0x40 and 0x80 stop ':', '=' and ',' from being
  // separators. The value 13 used for keys is 1 + 4 + 8. TABs are dropped only when the whole mask
  // is 0 or 1.
  int flags;
  const char* token;
  int cursor;  // where the cursor stands afterwards
};

TEST(Tokenizer, GetTokenFlagsAndSeparators) {
  // A token ended early by bit 8 or 0x10 does not stop the cursor, which runs on to the next
  // separator or the line end. In "  Key Name = 5" the token is KEY, yet the cursor stands at 11,
  // on the '=', so the caller can step to the value as usual.
  const TokenCase cases[] = {
      {"LOGROOT=D:\\Logs\\", 13, "LOGROOT", 7},
      {"  Key Name = 5", 13, "KEY", 11},          // leading blanks skipped, ended at the inner blank
      {"VALUE; note", 0x10, "VALUE", 11},         // ended at ';', scanned on to the line end
      {"A\tB,C", 0, "AB", 3},                     // TAB dropped with flags 0
      {"a\tb,c", 1, "AB", 3},                     // exactly 1: upper-case, TABs dropped
      {"abc:def", 0, "abc", 3},
      {"abc=def", 0, "abc", 3},
      {"abc,def", 0, "abc", 3},
      {"abc\r\n", 1, "ABC", 3},
      {"abc\n", 0, "abc", 3},
      {"x;y", 1, "X;Y", 3},                       // ';' is no separator without 0x10
      {";abc", 0x10, ";abc", 4},                  // a leading ';' is copied
      {"a.b.c:x", 2, "abc", 5},
      {"a.b.c:x", 3, "ABC", 5},
      {"a:b=c", 0x20, "a:b", 3},
      {"a=b,c", 0x40, "a=b", 3},
      {"a,b:c", 0x80, "a,b", 3},
      {"a:b=c,d", 0xE0, "a:b=c,d", 7},
      {"\t ab", 4, "ab", 4},
      {"a\tb", 4, "a\tb", 3},                     // with other flags TABs are copied
      {"a\tb", 2, "a\tb", 3},
      {"ab\tcd=", 8, "ab", 5},
      {"ab cd=", 8, "ab", 5},
      {"  ab", 8, " ", 4},                        // without 4 a leading blank is the first character copied
      {"ab; c=1", 0x18, "ab", 5},
      {"", 13, "", 0},
      {"=x", 13, "", 0},
  };
  for (const TokenCase& c : cases) {
    SetLine(c.line);
    // The return value is the length of the token, not the number of characters consumed:
    // "a.b.c:x" with flag 2 returns 3 while the cursor moves to 5.
    int n = vt::GetToken(c.flags);
    const std::string expected = c.token;
    EXPECT_EQ(std::string(vt::Token), expected) << "line '" << c.line << "' flags " << c.flags;
    EXPECT_EQ(n, static_cast<int>(expected.size())) << c.line;
    EXPECT_EQ(vt::Cursor, c.cursor) << c.line;
  }
}

TEST(Tokenizer, KeyValueLineFieldByField) {
  SetLine("LOGROOT=D:\\Logs\\\n");
  vt::GetToken(13);
  EXPECT_STREQ(vt::Token, "LOGROOT");
  ASSERT_EQ(vt::LineBuffer[vt::Cursor], '=');
  vt::Cursor++;
  vt::GetValue(0);
  EXPECT_STREQ(vt::Token, "D:\\Logs\\");  // the drive's ':' does not end a value

  SetLine("PILOT=1234,Joe Pilot,1,0,19930121\n");
  vt::GetToken(13);
  // The cursor still stands on '='. Without this step the next call would end at once with an
  // empty token, as the "=x" row of the flags table shows.
  vt::Cursor++;
  vt::GetToken(1);
  EXPECT_STREQ(vt::Token, "1234");
  vt::Cursor++;
  // Flags 0 keep the case and the inner blank of the name, and a length of 40 leaves room for 39
  // characters.
  vt::GetTokenN(0, 40);
  EXPECT_STREQ(vt::Token, "Joe Pilot");
  vt::Cursor++;
  vt::GetToken(1);
  EXPECT_STREQ(vt::Token, "1");
}

TEST(Tokenizer, GetTokenNBounds) {
  const std::string line(700, 'a');
  struct Case {
    int length;
    int copied;
  };
  // The length includes the terminating zero, so 5 copies 4 characters and 1 copies none. Zero, a
  // negative length and 1000 all act like 512 and copy 511. The cursor stops where the copy
  // stopped, so the rest of the field is still unread.
  const Case cases[] = {{5, 4}, {1, 0}, {0, 511}, {512, 511}, {1000, 511}, {-3, 511}};
  for (const Case& c : cases) {
    SetLine(line);
    // The fill removes old zeros from Token, so the strlen check passes only if the call writes
    // its own terminator.
    std::memset(vt::Token, 'q', sizeof vt::Token);
    EXPECT_EQ(vt::GetTokenN(0, c.length), c.copied) << c.length;
    EXPECT_EQ(std::strlen(vt::Token), static_cast<size_t>(c.copied)) << c.length;
    EXPECT_EQ(vt::Cursor, c.copied) << c.length;
  }
  // A shorter field leaves nothing of the longer one before it.
  SetLine("longfieldtext,xy");
  vt::GetToken(0);
  vt::Cursor++;
  vt::GetToken(0);
  EXPECT_STREQ(vt::Token, "xy");
}

// ---- the other scanners -----------------------------------------------------------------------

enum Scanner { kValue, kSlash, kColon, kPipe, kWord, kRest };

// Turns a row's Scanner into the matching call, so that functions with the same shape can share
// one table. The -1 is reached only for a value outside the enum.
int Scan(Scanner s, int mode) {
  switch (s) {
    case kValue: return vt::GetValue(mode);
    case kSlash: return vt::GetSlashField(mode);
    case kColon: return vt::GetColonField(mode);
    case kPipe: return vt::GetPipeField(mode);
    case kWord: return vt::GetWord(mode);
    case kRest: return vt::GetRestOfLine(mode);
  }
  return -1;
}

struct ScanCase {
  Scanner scanner;
  const char* line;
  // Not the flag mask of GetToken: mode 2 drops dots and also upper-cases, so "a.b/c" gives "AB",
  // where flag 2 of GetToken keeps the case.
  int mode;
  const char* token;
  int cursor;
};

TEST(Tokenizer, FieldScanners) {
  // The scanners differ in what ends a field. GetValue stops at ',', ';' or '=' but lets ':'
  // through for drive letters, and trims both ends; the cursor still counts the untrimmed text, so
  // "  name  ;x" gives "name" and 8. GetSlashField passes over ':' and '=', GetColonField passes
  // over ',' and '/', and GetRestOfLine runs to the line feed.
  const ScanCase cases[] = {
      {kValue, "  name  ;x", 0, "name", 8},
      {kValue, " ;", 0, "", 1},
      {kValue, "C:\\Sim Root\\=x", 1, "C:\\SIM ROOT\\", 12},
      {kValue, "a,b", 0, "a", 1},
      {kValue, "\tpath\t\n", 0, "path", 6},
      {kValue, "x:y", 0, "x:y", 3},
      {kSlash, "a.b/c", 0, "a.b", 3},
      {kSlash, "a.b/c", 1, "A.B", 3},
      {kSlash, "a.b/c", 2, "AB", 3},
      {kSlash, "ab,c", 0, "ab", 2},
      {kSlash, "ab:c=d", 0, "ab:c=d", 6},
      {kColon, "ab\tc", 0, "ab", 2},
      {kColon, "a.b|c", 2, "AB", 3},
      {kColon, "ab=c", 0, "ab", 2},
      {kColon, "ab,c/d\n", 1, "AB,C/D", 6},
      {kPipe, "ab|c", 1, "AB", 2},
      {kPipe, "ab;c", 0, "ab", 2},
      {kPipe, "ab/c", 0, "ab", 2},
      {kPipe, "a b\r\n", 0, "a b", 3},
      {kWord, "key value", 0, "key", 3},
      {kWord, "key=value", 1, "KEY", 3},
      {kWord, "k:y,z", 0, "k:y", 3},
      {kRest, "rest of, the line\n", 1, "REST OF, THE LINE", 17},
      {kRest, "a=b;c", 0, "a=b;c", 5},
  };
  for (const ScanCase& c : cases) {
    SetLine(c.line);
    int n = Scan(c.scanner, c.mode);
    EXPECT_EQ(std::string(vt::Token), c.token) << "scanner " << c.scanner << " line '" << c.line << "'";
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.token))) << c.line;
    EXPECT_EQ(vt::Cursor, c.cursor) << "scanner " << c.scanner << " line '" << c.line << "'";
  }
}

TEST(Tokenizer, FieldScannerLimits) {
  struct Case {
    Scanner scanner;
    int limit;
  };
  // Each scanner has its own cap on the token length. At the cap it stops with the cursor on the
  // first character not copied, so the remainder of an overlong field would be read as the next
  // one.
  const Case cases[] = {{kValue, 260}, {kSlash, 255}, {kColon, 255}, {kPipe, 255}, {kWord, 64}, {kRest, 256}};
  const std::string line(900, 'b');
  for (const Case& c : cases) {
    SetLine(line);
    Scan(c.scanner, 0);
    EXPECT_EQ(std::strlen(vt::Token), static_cast<size_t>(c.limit)) << c.scanner;
    EXPECT_EQ(vt::Cursor, c.limit) << c.scanner;
  }
}

// ---- reading lines ----------------------------------------------------------------------------

TEST(Tokenizer, LongLinesAreReadInPieces) {
  std::string dir = ts::FreshDir("lines");
  std::string path = dir + "long.cfg";
  const std::string longLine(300, 'L');
  const std::string veryLong(1100, 'V');
  ASSERT_TRUE(ts::WriteFile(path, longLine + "\r\nKEY=1\r\n" + veryLong + "\r\nEND=2"));

  struct Step {
    int maxChars;
    int length;
    const char* text;  // nullptr: not compared
  };
  // The line end counts as one character, the line feed. The 300-character line is therefore 301
  // long and comes as 255 and 46, and the 1100-character line comes as 1023 and 78. A reader with
  // a small limit sees the tail of a long line as a line of its own.
  const Step steps[] = {
      {255, 255, nullptr},  // the first 255 characters of the long line
      {255, 46, nullptr},   // its remaining 45 and the line feed
      {255, 6, "KEY=1\n"},
      {5000, 1023, nullptr},  // clamped to the buffer
      {1019, 78, nullptr},
      {255, 5, "END=2"},  // the last line without a line feed
      {255, -1, ""},
  };
  vplat::File* f = vplat::FileOpen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  int i = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(vt::ReadLine(f, s.maxChars), s.length) << "step " << i;
    // End of file shows as -1 in the return value only; LineLength is 0 there, never negative.
    EXPECT_EQ(vt::LineLength, s.length < 0 ? 0 : s.length) << "step " << i;
    EXPECT_EQ(vt::Cursor, 0);
    if (s.text) {
      EXPECT_STREQ(vt::LineBuffer, s.text) << "step " << i;
    }
    ++i;
  }
  vplat::FileClose(f);

  // The same file read with the airports.cfg limit keeps the 300-character line whole.
  f = vplat::FileOpen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(vt::ReadLine(f, 1019), 301);
  EXPECT_EQ(std::string(vt::LineBuffer), longLine + "\n");
  vplat::FileClose(f);
}

TEST(Tokenizer, ReadingLoopSkipsCommentsAndBlankLines) {
  std::string dir = ts::FreshDir("loop");
  std::string path = dir + "profile.cfg";
  ASSERT_TRUE(ts::WriteFile(path,
                            "; This file is written by the Valtorine Administrator and should only be hand-edited\r\n"
                            "\r\n"
                            ";LOGROOT=X:\\\r\n"
                            "  logroot = D:\\Logs\\ ; note\r\n"
                            "x\r\n"
                            "=5\r\n"
                            "SUPPORTS=21"));
  // The reading loop every line-oriented reader follows.
  std::vector<std::string> keys, values;
  vplat::File* f = vplat::FileOpen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  while (true) {
    int length = vt::ReadLine(f, 255);
    // End of file alone must not end the loop. The last line, "SUPPORTS=21", has no line feed, so
    // the end may already be reached while its 11 characters still wait to be handled; a length
    // below 2 as well means that nothing is left.
    if (vplat::FileEof(f) && length < 2) break;
    // A blank line still has length 1, its line feed. The line "x" has length 2 and passes, which
    // is why it appears among the keys.
    if (length < 2 || vt::LineBuffer[0] == ';') continue;
    // A line such as "=5" has an empty key and is passed over before its value is read.
    if (vt::GetToken(13) == 0) continue;
    keys.push_back(vt::Token);
    // For the line "x" the cursor stands on the line feed, and this step takes it to the end of
    // the text, so GetValue yields an empty value.
    vt::Cursor++;
    vt::GetValue(0);
    values.push_back(vt::Token);
  }
  vplat::FileClose(f);
  EXPECT_EQ(keys, (std::vector<std::string>{"LOGROOT", "X", "SUPPORTS"}));
  EXPECT_EQ(values, (std::vector<std::string>{"D:\\Logs\\", "", "21"}));
}

// ---- trims --------------------------------------------------------------------------------------

TEST(Tokenizer, Trims) {
  enum Trim { kLeft, kRight, kBoth, kUnderscores, kUpper };
  struct Case {
    Trim trim;
    const char* in;
    const char* out;
  };
  // TrimRight does not remove the first character: three blanks leave one, and a lone TAB stays.
  // TrimLeft empties a string of blanks. TrimBlanks does so too, and empties two TABs, but keeps a
  // single TAB.
  const Case cases[] = {
      {kLeft, "  \tab ", "ab "},     {kLeft, "   ", ""},          {kLeft, "", ""},
      {kRight, "ab \t", "ab"},       {kRight, "   ", " "},        {kRight, "", ""},     {kRight, "\t", "\t"},
      {kBoth, " ", ""},              {kBoth, "\t", "\t"},         {kBoth, "  a b  ", "a b"},
      {kBoth, "   ", ""},            {kBoth, "", ""},             {kBoth, "x", "x"},    {kBoth, "\t\t", ""},
      {kUnderscores, "a b  c", "a_b__c"}, {kUpper, "abz AZ09;", "ABZ AZ09;"},
  };
  for (const Case& c : cases) {
    char text[64];
    std::strcpy(text, c.in);
    switch (c.trim) {
      case kLeft: vt::TrimLeft(text); break;
      case kRight: vt::TrimRight(text); break;
      case kBoth: vt::TrimBlanks(text); break;
      case kUnderscores: vt::BlanksToUnderscores(text); break;
      case kUpper: vt::UpperCase(text); break;
    }
    EXPECT_STREQ(text, c.out) << "trim " << c.trim << " of '" << c.in << "'";
  }
}

// ---- bounded copy and append ------------------------------------------------------------------

using logtest::LogFixture;

TEST_F(LogFixture, ScpyOverrunsAreCutAndReported) {
  struct Case {
    const char* source;
    int size;
    int start;
    int result;
    const char* kept;
    const char* report;  // the logged line after the prefix, or nullptr for none
  };
  // A text fits only when it is shorter than the size, since the zero needs a place: 10 characters
  // fit in 11, while a size of 10 keeps 9 and logs a report. The reported ss counts from the start
  // offset, so starting at 3 gives 7. A start beyond the end of the source copies an empty string
  // and counts as success.
  const Case cases[] = {
      {"abcdefghij", 11, 0, 1, "abcdefghij", nullptr},
      {"abcdefghij", 10, 0, 0, "abcdefghi", "scpy_s() overrun - ds=10, ss=10 - f400=abcdefghi"},
      {"abcdefghij", 5, 3, 0, "defg", "scpy_s() overrun - ds=5, ss=7 - f400=defg"},
      {"abcdefghij", 8, 3, 1, "defghij", nullptr},
      {"abc", 8, 10, 1, "", nullptr},
      {"", 1, 0, 1, "", nullptr},
      {"a", 1, 0, 0, "", "scpy_s() overrun - ds=1, ss=1 - f400="},
  };
  for (const Case& c : cases) {
    // The log file and the overrun mark are cleared for each row, so a report from the row before
    // cannot satisfy this one.
    vt::ResetDiagnosticLogState();
    vt::ScpyOverrun = 0;
    vplat::FileDelete(VcduLog().c_str());
    char out[32];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(vt::scpy_s(out, c.size, c.source, c.start), c.result) << c.source << " " << c.size;
    EXPECT_STREQ(out, c.kept);
    EXPECT_EQ(out[c.size], '#') << "nothing written past the size";
    EXPECT_EQ(vt::ScpyOverrun, c.report ? 1 : 0);
    std::vector<std::string> lines = LogLines();
    if (c.report) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], std::string("VCDU.GAU:: 13:27:04 ") + c.report);
      EXPECT_STREQ(vt::LogText, "");
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(LogFixture, ScpyReportShowsAtMost366Characters) {
  std::string source(2000, 's');
  std::vector<char> out(1000);
  // Only the report is shortened to 366 characters; the destination still receives the full 999.
  EXPECT_EQ(vt::scpy_s(out.data(), 1000, source.c_str(), 0), 0);
  EXPECT_EQ(std::strlen(out.data()), 999u);
  std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "VCDU.GAU:: 13:27:04 scpy_s() overrun - ds=1000, ss=2000 - f400=" + std::string(366, 's'));
}

TEST_F(LogFixture, ScpyOfLogTextIntoASmallerBuffer) {
  // The source may be LogText itself, which the overrun report then overwrites.
  std::strcpy(vt::LogText, "0123456789");
  char out[4];
  // The kept "012" and the reported ss=10 both belong to the old text, so copying and measuring
  // have to be finished before the report is built in LogText.
  EXPECT_EQ(vt::scpy_s(out, sizeof out, vt::LogText, 0), 0);
  EXPECT_STREQ(out, "012");
  EXPECT_EQ(LogLines().back(), "VCDU.GAU:: 13:27:04 scpy_s() overrun - ds=4, ss=10 - f400=012");
}

TEST(Tokenizer, ScpySizeZero) {
  char out[4] = "xyz";
  // Size 0 has its own result, -1, to tell it from a cut copy, which returns 0 and leaves a
  // terminated string.
  EXPECT_EQ(vt::scpy_s(out, 0, "abc", 0), -1);
  EXPECT_STREQ(out, "xyz") << "a destination of size 0 has no character to set";
  EXPECT_EQ(vt::scpy(out, 4, "abc"), 1);
  EXPECT_STREQ(out, "abc");
}

TEST(Tokenizer, AppendBounded) {
  struct Case {
    const char* destination;
    const char* source;
    int size;
    int cut;
    int result;
    const char* after;
  };
  // With cut 1 as much as fits is appended: "abc" in a size of 6 has room for 2 more characters
  // and becomes "abcde". With cut 0 it is all or nothing, and 0 means the destination was left
  // alone. The result -1 covers an empty source, a full destination and a size of 0.
  const Case cases[] = {
      {"abc", "defg", 6, 1, 1, "abcde"}, {"abc", "defg", 6, 0, 0, "abc"}, {"abc", "de", 6, 0, 1, "abcde"},
      {"abc", "", 6, 1, -1, "abc"},      {"abcde", "x", 6, 1, -1, "abcde"}, {"", "xyz", 4, 0, 1, "xyz"},
      {"", "xyzw", 4, 0, 0, ""},         {"a", "b", 0, 1, -1, "a"},
  };
  for (const Case& c : cases) {
    char text[16];
    std::memset(text, '#', sizeof text);
    std::strcpy(text, c.destination);
    EXPECT_EQ(vt::AppendBoundedEx(text, c.source, c.size, c.cut), c.result) << c.destination << "+" << c.source;
    EXPECT_STREQ(text, c.after);
    // With size 0 the guard index would be 0, which holds the destination's own first character.
    if (c.size > 0) {
      EXPECT_EQ(text[c.size], '#');
    }
  }
  char text[8] = "ab";
  // The form without a cut argument cuts as well: 7 characters and the zero fill the 8 bytes.
  EXPECT_EQ(vt::AppendBounded(text, "cdefghij", sizeof text), 1);
  EXPECT_STREQ(text, "abcdefg");
}

// ---- minutes between two points ---------------------------------------------------------------

TEST(Tokenizer, MinutesBetween) {
  struct Case {
    int y1, d1, h1, m1, y0, d0, h0, m0;
    int minutes;
  };
  // The later point comes first, and days are numbered through the year. In the first row 00:10
  // minus 23:50 is -1420 minutes, and adding one day of 1440 gives 20. In the row of 1827 days, 29
  // February to 1 March 2020 is one day, and the five years to 1 March 2025 add 5 * 365 + 1 =
  // 1826.
  const Case cases[] = {
      {2022, 100, 0, 10, 2022, 100, 23, 50, 20},   // earlier on the same day counts as the next day
      {2022, 101, 0, 10, 2022, 100, 23, 50, 20},   // across midnight
      {2022, 100, 12, 0, 2022, 100, 10, 30, 90},
      {2022, 100, 10, 30, 2022, 100, 10, 30, 0},
      {2022, 102, 10, 0, 2022, 100, 10, 0, 2880},
      {2022, 1, 1, 0, 2021, 365, 23, 0, 120},      // across the new year
      {2025, 1, 3, 0, 2024, 366, 20, 0, 420},      // after a leap year's 31 December
      {2024, 60, 1, 0, 2024, 59, 23, 0, 120},      // 28 to 29 February of a leap year
      {2024, 61, 1, 0, 2024, 59, 1, 0, 2880},
      {2023, 60, 1, 0, 2023, 59, 23, 0, 120},      // 28 February to 1 March of a common year
      {2025, 60, 0, 0, 2020, 60, 0, 0, 1827 * 1440},  // 29 February 2020 to 1 March 2025
      {2021, 10, 0, 0, 2022, 10, 0, 0, -1},        // y1 before y0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vt::MinutesBetween(c.y1, c.d1, c.h1, c.m1, c.y0, c.d0, c.h0, c.m0), c.minutes)
        << c.y0 << "/" << c.d0 << " " << c.h0 << ":" << c.m0 << " to " << c.y1 << "/" << c.d1 << " " << c.h1 << ":"
        << c.m1;
  }
}

}  // namespace

namespace {

TEST(Tokenizer, ActivateContractOnlyWithAContractNumber) {
  // Both globals are shared with other tests in the same program, so their values are kept here
  // and put back at the end.
  const int saved = vt::ProfileSettings.Msid[0];
  const int savedMark = vt::CurrentRecord.UnderContract;
  struct Case {
    int contract;
    int marked;
  };
  const Case cases[] = {{0, 0}, {-3, 0}, {12, 1}};
  for (const Case& c : cases) {
    vt::CurrentRecord.UnderContract = 0;
    vt::ProfileSettings.Msid[0] = c.contract;
    // The result is 1 even when no contract is marked, so success says nothing about
    // UnderContract; the field itself has to be read.
    EXPECT_EQ(vt::ActivateContract(), 1);
    EXPECT_EQ(vt::CurrentRecord.UnderContract, c.marked) << c.contract;
  }
  vt::ProfileSettings.Msid[0] = saved;
  vt::CurrentRecord.UnderContract = savedMark;
}

}  // namespace

namespace {

TEST(Tokenizer, SteppingOverTheLastFieldReadsNothingOfAnEarlierLine) {
  std::string dir = ts::FreshDir("stale");
  std::string path = dir + "profile.cfg";
  ASSERT_TRUE(ts::WriteFile(path, "PILOT=1234,A Very Long Pilot Name,1,0,20200101,15,3,3\r\nPILOT=7,B"));
  vplat::File* f = vplat::FileOpen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  ASSERT_GT(vt::ReadLine(f, 255), 0);
  // This line has 9 characters and the one before it was far longer, so text of the first line
  // could still lie in the buffer behind the new terminating zero.
  ASSERT_EQ(vt::ReadLine(f, 255), 9);
  vplat::FileClose(f);
  vt::GetToken(13);
  vt::Cursor++;
  vt::GetToken(1);
  EXPECT_STREQ(vt::Token, "7");
  vt::Cursor++;
  vt::GetTokenN(0, 40);
  EXPECT_STREQ(vt::Token, "B");
  // A reader of optional trailing fields steps on regardless.
  for (int field = 0; field < 4; ++field) {
    // After "B" the cursor is already at the end of the line, and each round steps two places
    // further. Each read there must return 0 and an empty token instead of picking up fields of
    // the longer line.
    vt::Cursor++;
    EXPECT_EQ(vt::GetToken(1), 0) << field;
    EXPECT_STREQ(vt::Token, "") << field;
    vt::Cursor++;
    EXPECT_EQ(vt::GetValue(0), 0) << field;
  }
}

}  // namespace
