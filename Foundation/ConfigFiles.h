// Helpers shared by the profile and options readers and writers: number conversion of a field,
// stepping over a field's separator, folder texts, and the rewrite of a configuration file beside
// the old one (the new file is written as "<name>.tmp" and renamed over the old one only when every
// write and the close succeeded, so a failed write never loses the file).
#pragma once
#include "Platform/Api/Files.h"

namespace vt {

// Decimal conversion of a field: leading blanks and tabs skipped, an optional sign, then digits up
// to the first other character; no digits give 0. Values beyond 32 bits stop at the int limits.
int DecimalValue(const char* text);
// The same for a fraction ("0.95", "90", "-1.5"); no digits give 0.
double FractionValue(const char* text);

// Steps the cursor over the separator that ended the last field (never past the line's end).
void StepOverSeparator();
// 1 when the cursor stands at the end of the line (the zero, CR or LF).
int CursorAtLineEnd();

// Adds "\" to a folder text that is not empty and does not end in one (bounded to size).
void AddTrailingBackslash(char* folder, int size);

// An open file that is closed when it goes out of scope (readers).
struct ReadFile {
  vplat::File* file = nullptr;
  explicit ReadFile(const char* path) : file(vplat::FileOpen(path, "r")) {}
  ~ReadFile() {
    if (file) vplat::FileClose(file);
  }
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;
  void Close() {
    if (file) vplat::FileClose(file);
    file = nullptr;
  }
};

// A text file written beside its target and renamed over it by Commit.
struct Rewrite {
  char target[261] = "";
  char temp[266] = "";
  vplat::File* file = nullptr;
  int failed = 0;  // a write reported an error
  // Opens "<target>.tmp" for writing (text mode). file stays null when that fails.
  explicit Rewrite(const char* path);
  // Discards the new file unless committed.
  ~Rewrite();
  Rewrite(const Rewrite&) = delete;
  Rewrite& operator=(const Rewrite&) = delete;
  // Writes a formatted text (at most 1023 characters); a failure is remembered for Commit.
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes one line: the text and a line feed.
  void Line(const char* text);
  // Closes the new file and renames it over the target: 1 done; -1 a write, the close or the
  // rename failed (the new file is removed and the target left as it was).
  int Commit();
  // Closes the new file whole (flushed to the disk) and leaves it beside the target, for a caller
  // that renames several files as one set: 1 done; -1 a write or the close failed (the new file is
  // removed). The file is then the caller's: the destructor leaves it.
  int Finish();
};

}  // namespace vt
