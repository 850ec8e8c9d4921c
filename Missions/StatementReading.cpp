// The shared pieces of the contract statement parsers.
#include "Missions/StatementReading.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "WorldData/Airports.h"

namespace vt {

namespace {
// Shared by all error lines until SetStatementSource is called again; a longer path is cut to 260
// characters.
char SourceFile[261] = "";
int SourceLine = 0;

// Reads as 0 outside the buffer, so callers can test for a separator without checking the cursor
// first.
char CharAtCursor() {
  if (Cursor < 0 || Cursor >= kLineBufferSize) return 0;
  return LineBuffer[Cursor];
}
}  // namespace

int NextToken(int upper) {
  char c = CharAtCursor();
  // At most one separator is stepped over per call, and none is required, so the first token of a
  // line is read the same way as later ones.
  if (c == ',' || c == '=' || c == ':') ++Cursor;
  return GetTokenN(upper ? 1 : 0, kTokenSize);
}

bool TokenIs(const char* word) { return std::strcmp(Token, word) == 0; }

// The token is consumed whether or not it matches, so a caller cannot try a second key on the same
// token by calling this again; it would have to use TokenIs.
bool NextKeyIs(const char* key) {
  NextToken(1);
  return TokenIs(key);
}

int LengthWithoutLineEnd(const char* text, int length) {
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  return length;
}

bool FileOpens(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return false;
  vplat::FileClose(f);
  return true;
}

int NextDataLine(vplat::File* file, const char* name, int* lineNumber) {
  int n = ReadBoundedLine(file, kDataLineChars);
  if (n == -1) return -1;
  // Counted before the line is judged, so skipped and overlong lines keep the numbering in step
  // with the file.
  ++*lineNumber;
  if (n == -2) {
    LogFormat("MISSION: %s line %d: line longer than %d characters not read", name, *lineNumber, kDataLineChars);
    return 0;
  }
  // The length is taken without the line ending, so a line holding only CR and LF counts as 0
  // characters and is skipped.
  if (LengthWithoutLineEnd(LineBuffer, n) < 2 || LineBuffer[0] == ';') return 0;
  Cursor = 0;
  return 1;
}

bool AtEquals() { return CharAtCursor() == '='; }

// Reads digits up to the first other character: "12AB" gives 12, "AB" gives 0. A 0 can therefore
// mean a real zero, missing text or overflow, and callers cannot tell them apart.
int ReadInt(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = (*text++ == '-');
  // The 64-bit value leaves room for one more digit after the last range check, so the
  // multiplication cannot overflow before the next check.
  int64_t value = 0;
  if (*text < '0' || *text > '9') return 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // The check is made on the unsigned part: 2147483647 is accepted, and 2147483648 gives 0 with
    // either sign.
    if (value > INT32_MAX) return 0;  // overflow reads as 0
  }
  return static_cast<int>(negative ? -value : value);
}

double ReadReal(const char* text) {
  if (!text) return 0.0;
  while (*text == ' ' || *text == '\t') ++text;
  // Only a plain decimal number: sign, digits, one point, digits, an exponent.
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  // A digit must come first, or a point followed by a digit. This turns away words such as INF and
  // NAN, which strtod would accept as numbers.
  if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return 0.0;
  double value = std::strtod(text, nullptr);
  // An exponent too large for a double, as in 1e999, makes strtod return infinity, which is turned
  // into 0 here.
  if (!std::isfinite(value)) return 0.0;
  return value;
}

void SetStatementSource(const char* file, int line) {
  std::snprintf(SourceFile, sizeof SourceFile, "%s", file ? file : "");
  SourceLine = line;
}
const char* StatementFile() { return SourceFile; }
int StatementLine() { return SourceLine; }

// Handing the code back lets a parser log and leave in a single return statement.
int StatementError(int code, const char* format, ...) {
  char text[1100];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteMissionLog(text);
  // The mission log has already been given the text with its line ending; the ending is removed
  // only for the diagnostic line, which puts the file and line in front.
  text[LengthWithoutLineEnd(text, static_cast<int>(std::strlen(text)))] = 0;
  LogFormat("MISSION: %s line %d: %.400s", SourceFile, SourceLine, text);
  return code;
}

int ReadStatementName(const char* kind, int contract, int stage, int (*find)(const char*), int tooLong) {
  Cursor = 0;
  NextToken(1);  // the statement's keyword
  // The name keeps its letter case, and it stays in Token on success so that the caller can copy
  // it from there.
  NextToken(0);
  if (std::strlen(Token) > kMissionNameSize - 1)
    return StatementError(tooLong, "Contract ID %d-%d - %s name '%s' longer than max allowed\n", contract, stage, kind,
                          Token);
  // The look-up returns an index, so 0 already means a known name and only a negative result means
  // the name is free.
  if (find(Token) >= 0)
    return StatementError(tooLong - 1, "Contract ID %d-%d - %s name '%s' duplicated\n", contract, stage, kind, Token);
  return 0;
}

void TraceStatement(const char* kind, int contract, int stage, int toDiag, int toMissionLog) {
  if (OptionSettings.ENABLE_MISSION_DETAILS == 0) return;
  // The line ending is left out so that the closing quote stays on the same line of the log.
  int n = LengthWithoutLineEnd(LineBuffer, LineLength);
  char where[32];
  if (stage >= 0) std::snprintf(where, sizeof where, "[%d-%d]", contract, stage);
  else std::snprintf(where, sizeof where, "[%d]", contract);
  char text[700];
  std::snprintf(text, sizeof text, "MISSION: %s Process%sStmt '%.*s'", where, kind, n, LineBuffer);
  if (toDiag) LogMessage(text);
  if (toMissionLog) WriteMissionLog(text);
}

int AirportKnown(const char* icao) {
  char ident[kIcaoSize];
  // The copy is needed because icao may point into Token, which the look-up can overwrite.
  std::snprintf(ident, sizeof ident, "%s", icao ? icao : "");
  // A code that is too long is refused, since its shortened copy could match a different airport.
  if (icao && std::strlen(icao) >= sizeof ident) return -1;
  // The look-up may read the airport database through the shared line buffer.
  static char line[kLineBufferSize];
  static char token[kTokenSize];
  // All four parts of the reading state are saved together: line, token, length and cursor. If one
  // were left out, a parser would carry on at the wrong place after an airport look-up. The save
  // buffers are static, so nested calls would overwrite each other's copy.
  std::memcpy(line, LineBuffer, sizeof line);
  std::memcpy(token, Token, sizeof token);
  int length = LineLength;
  int cursor = Cursor;
  int index = FindAirport(ident);
  std::memcpy(LineBuffer, line, sizeof line);
  std::memcpy(Token, token, sizeof token);
  LineLength = length;
  Cursor = cursor;
  return index;
}

}  // namespace vt
