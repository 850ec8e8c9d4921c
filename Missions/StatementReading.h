// What every contract statement parser shares: stepping from token to token of the current
// line, number reading, the error report to the mission log and the diagnostic log, the detail
// trace and the airport look-up that keeps the shared line.
#pragma once
#include "Platform/Api/Files.h"

namespace vt {

// Steps over the separator at the cursor (',', '=' or ':') and reads the next token into Token
// (upper-cased when upper is 1). The token's length; 0 when the line has no more.
int NextToken(int upper);
// Whether Token equals word.
bool TokenIs(const char* word);
// Reads the next key upper-cased; whether it is `key`.
bool NextKeyIs(const char* key);
// The length of text[0 .. length-1] without its trailing CR and LF characters.
int LengthWithoutLineEnd(const char* text, int length);
// Whether the file opens for reading (it is closed again).
bool FileOpens(const char* path);
// The next line of a data file (SimObject files, carriers.cfg) of at most 255 characters, lines
// counted from 1 in *lineNumber: 1 a line to read (in LineBuffer, cursor 0); 0 a line to skip
// (shorter than 2 characters, a ';' comment, or over 255 characters: refused whole with one line
// in the diagnostic log naming `name`); -1 the end of the file.
int NextDataLine(vplat::File* file, const char* name, int* lineNumber);
// Whether the character at the cursor is '='.
bool AtEquals();
// The usual string-to-integer rule: leading blanks, a sign and digits; text that is not a
// number, or a number beyond 32 bits, reads as 0.
int ReadInt(const char* text);
// A decimal number; text that is not one, or one beyond the double range, reads as 0.
double ReadReal(const char* text);

// The file and line the statements are read from, named by the diagnostic log's error lines.
void SetStatementSource(const char* file, int line);
const char* StatementFile();
int StatementLine();
// Writes the formatted error to the mission log and, as "MISSION: <file> line <n>: <text>", to the
// diagnostic log. Returns code.
int StatementError(int code, const char* format, ...) __attribute__((format(printf, 2, 3)));
// With the mission detail option on, writes "MISSION: [<contract>-<stage>] Process<kind>Stmt
// '<line>'" ("[<contract>]" when stage is below 0) to the diagnostic log (toDiag) and the
// mission log (toMissionLog).
void TraceStatement(const char* kind, int contract, int stage, int toDiag, int toMissionLog);

// Reads the name of a named statement (point, route, object, effect, message) into Token, the
// cursor from the line's start: a name longer than a mission name is refused with code `tooLong`
// ("<kind> name '<name>' longer than max allowed"), one that `find` already knows with tooLong - 1
// ("<kind> name '<name>' duplicated"); 0 when the name may be used.
int ReadStatementName(const char* kind, int contract, int stage, int (*find)(const char*), int tooLong);

// The airport's index in the airport table (loaded from the database on a miss), -1 unknown.
// The shared line, cursor and token are kept around the look-up.
int AirportKnown(const char* icao);

}  // namespace vt
