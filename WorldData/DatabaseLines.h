// Line reading for the airport database files (airports.cfg and the builder's per-airport files,
// each several megabytes): the file is read in blocks and cut into lines in the shared LineBuffer
// exactly as ReadLine does (at most maxChars characters up to and including the line feed, CRLF
// read as LF, the cursor back at 0), so the field scanners work on it as on any other line.
#pragma once
#include "Platform/Api/Files.h"

namespace vt {

constexpr int kDatabaseBlockSize = 16384;

struct DatabaseFile {
  vplat::File* file = nullptr;
  int pos = 0;
  int len = 0;
  char block[kDatabaseBlockSize];
};

// Opens the file for reading; 1, or 0 when it cannot be opened.
int OpenDatabaseFile(DatabaseFile* f, const char* path);
void CloseDatabaseFile(DatabaseFile* f);
// The next line into LineBuffer (see ReadLine); the length, or -1 at the end with nothing read.
int ReadDatabaseLine(DatabaseFile* f, int maxChars);

}  // namespace vt
