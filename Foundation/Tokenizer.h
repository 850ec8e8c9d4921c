// The shared line buffer, cursor and token buffer of every configuration and data-file reader,
// the field scanners, the trims, and the bounded string copy and append used everywhere.
#pragma once
#include "Platform/Api/Files.h"

namespace vt {

// The longest line any reader reads: airports.cfg lines reach 1019 characters.
constexpr int kLineBufferSize = 1024;
constexpr int kTokenSize = 512;

extern char LineBuffer[kLineBufferSize];
extern int LineLength;  // length of the current line
extern int Cursor;      // read cursor, an index into LineBuffer
extern char Token[kTokenSize];
extern int ScpyOverrun;  // set to 1 by scpy_s when it cut a text

// Reads the next line of the file into LineBuffer: at most maxChars characters up to and including
// the line feed (maxChars is clamped to kLineBufferSize-1; the profile and options readers pass 255).
// Sets Cursor to 0 and LineLength. Returns the length, or -1 at the end of the file with nothing read.
int ReadLine(vplat::File* file, int maxChars);

// Scanners: read from Cursor, write Token, leave Cursor on the separator that ended the field.
int GetTokenN(int flags, int length);
int GetToken(int flags);
int GetValue(int upper);
int GetSlashField(int mode);
int GetColonField(int mode);
int GetPipeField(int upper);
int GetWord(int upper);
int GetRestOfLine(int upper);

// String utilities (in place).
void TrimLeft(char* text);
void TrimRight(char* text);
void TrimBlanks(char* text);
void BlanksToUnderscores(char* text);
void UpperCase(char* text);

// Bounded copy: 1 fit; 0 cut (reported in the log); -1 size 0.
int scpy_s(char* destination, int size, const char* source, int start);
int scpy(char* destination, int size, const char* source);
// Bounded append: see the tokenizer's documentation for the results.
int AppendBoundedEx(char* destination, const char* source, int size, int cut);
int AppendBounded(char* destination, const char* source, int size);

// Minutes from (y0, d0, h0, m0) to (y1, d1, h1, m1); -1 when y1 is before y0.
int MinutesBetween(int y1, int d1, int h1, int m1, int y0, int d0, int h0, int m0);

// When a contract is running (the profile's MSID contract number above 0), marks the flight being
// recorded as flown under it (CurrentRecord.UnderContract). Returns 1.
int ActivateContract();

// Resets the tokenizer's module state for tests.
void ResetTokenizerState();

}  // namespace vt
