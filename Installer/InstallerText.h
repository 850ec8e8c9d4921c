// The installer's text files: line reading of ANSI and UTF-16LE files (every line kept as it stands
// on disk, line end included, beside a one-byte-per-character view that the scanners read), the
// writer that copies such lines into a new file in the same encoding, and the token scanners and
// trims every reader of the installer shares.
#pragma once
#include <string>

#include "Platform/Api/Files.h"

namespace vinst {

// Longest views of a line: short lines (aircraft.cfg, panel.cfg, profile), 255 characters of an ANSI
// file or 511 of a UTF-16 one; long lines (simulator and add-on configuration files) 8191.
constexpr int kShortLine = 255;
constexpr int kShortWideLine = 511;
constexpr int kLongLine = 8191;

struct TextFile {
  vplat::File* File = nullptr;
  int Wide = 0;      // UTF-16LE with a byte-order mark
  int MaxChars = kShortLine;
  std::string Raw;   // the line as on disk (UTF-16LE units for a wide file), line end included
  char Text[kLongLine + 1] = {};  // the view: one character per character, no line end, cut to MaxChars
  int Length = 0;    // characters in Text
  int Ended = 0;     // the line had a line feed
  // read buffer
  unsigned char Buffer[4096] = {};
  int Fill = 0, Pos = 0, AtEnd = 0;
};

// Opens a file for reading and tests its encoding: a file starting with the bytes FF FE is read
// as UTF-16LE (the mark is not part of the first line). `maxChars` is the view's limit for an ANSI
// file (kShortLine or kLongLine); a wide file's short view holds kShortWideLine characters. False
// when the file cannot be opened.
bool OpenText(TextFile& t, const char* path, int maxChars);
// The next line into Raw and Text; false at the end of the file.
bool NextLine(TextFile& t);
void CloseText(TextFile& t);

// A new file written in the encoding of the file it is made from; every write and the close checked.
struct TextWriter {
  vplat::File* File = nullptr;
  int Wide = 0;
  int Ok = 1;
  int LastEnded = 1;  // 0 after a copied line that had no line end
};
bool CreateText(TextWriter& w, const char* path, int wide);
// A line as read (its own bytes and line end).
void WriteRaw(TextWriter& w, const std::string& raw);
// A text of the installer: each "\n" becomes CR LF, and for a wide file every byte becomes one
// wide character. When the last line copied had no line end, one is written first.
void WritePanelLine(TextWriter& w, const char* text);
// Closes the file; true when every write and the close succeeded.
bool FinishText(TextWriter& w);

// The view of a raw line with the two digits at view index `at` (one or two digits there) replaced
// by the number written with two digits, everything else of the line kept. False when no digit.
bool RenumberAt(const TextFile& t, std::string* raw, int at, int number);

// ---- scanners ----------------------------------------------------------------------------------
// Each reads from the cursor on and leaves the cursor on the character that stopped it. Modes: 0
// keeps the case, 1 upper case, 2 upper case without '.'.
struct Cursor {
  const char* Text;
  int Pos;
};
constexpr int kTokenChars = 64;
constexpr int kValueChars = 256;
constexpr int kCfgTokenChars = 512;
// Steps over the separator the cursor stands on ('=' or ',').
void StepOver(Cursor& c);
// Up to ':', '=', ',', CR, LF or the end; blanks and tabs around the token dropped. out: 65 bytes.
int NextToken(Cursor& c, char* out, int mode);
// As NextToken, also stopping at '\' and '/'; tabs skipped, blanks skipped unless keepBlanks.
int NextField(Cursor& c, char* out, int mode, int keepBlanks);
// Up to '=', ';', ',', CR or LF, trimmed with TrimBlanks. out: 257 bytes.
int NextValue(Cursor& c, char* out, int upper);
// Up to '=', tab, ',', CR, LF or the end. out: 513 bytes.
int NextCfgToken(Cursor& c, char* out, int mode);
// Up to ':', '=', ',', CR, LF or the end, and to a ';' once a character was taken; at most
// max - 1 characters.
int NextRuleToken(Cursor& c, char* out, int max, int upper);
// The window number of a key: the one or two digits after its prefix ("[WINDOW" 7, "WINDOW" 6);
// -1 when no digit follows.
int WindowNumberAfter(const char* key, int prefix);
// Leading number of a text (blanks skipped, optional sign); 0 when none.
int LeadingNumber(const char* text);

void TrimLeft(char* text);
void TrimRight(char* text);
// Both ends when the text is longer than one character; a lone blank becomes empty.
void TrimBlanks(char* text);
// Copies the source without leading blanks and without any '"'.
void StripQuotes(char* target, int size, const char* source);
void Upper(char* text);
// 1 when text begins with prefix.
int Begins(const char* text, const char* prefix);

}  // namespace vinst
