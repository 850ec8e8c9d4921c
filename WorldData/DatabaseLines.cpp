// Block-buffered line reading of the airport database files into the shared line buffer.
#include "WorldData/DatabaseLines.h"

#include <cstring>

#include "Foundation/Tokenizer.h"

namespace vt {

namespace {

// Refills the block when it is used up; false at the end of the file.
inline bool Fill(DatabaseFile* f) {
  if (f->pos < f->len) return true;
  f->pos = 0;
  f->len = static_cast<int>(vplat::FileRead(f->file, f->block, sizeof f->block));
  if (f->len > 0) return true;
  f->len = 0;
  return false;
}

}  // namespace

int OpenDatabaseFile(DatabaseFile* f, const char* path) {
  f->pos = 0;
  f->len = 0;
  f->file = vplat::FileOpen(path, "rb");
  return f->file != nullptr ? 1 : 0;
}

void CloseDatabaseFile(DatabaseFile* f) {
  if (f->file) vplat::FileClose(f->file);
  f->file = nullptr;
}

int ReadDatabaseLine(DatabaseFile* f, int maxChars) {
  Cursor = 0;
  LineBuffer[0] = 0;
  LineLength = 0;
  if (maxChars > kLineBufferSize - 1) maxChars = kLineBufferSize - 1;
  if (!f || !f->file || maxChars < 1) return -1;
  int n = 0;
  bool read = false;
  while (n < maxChars && Fill(f)) {
    read = true;
    const int room = maxChars - n;
    const int avail = f->len - f->pos;
    const int take = room < avail ? room : avail;
    const char* start = f->block + f->pos;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(take)));
    const int count = lf ? static_cast<int>(lf - start) + 1 : take;
    std::memcpy(LineBuffer + n, start, static_cast<size_t>(count));
    n += count;
    f->pos += count;
    if (lf) {
      if (n >= 2 && LineBuffer[n - 2] == '\r') {  // CRLF reads as LF
        LineBuffer[n - 2] = '\n';
        --n;
      }
      break;
    }
    // A CR as the last character taken: a LF right after it (in the next block, or beyond the
    // room of the line) folds into it and ends the line.
    if (LineBuffer[n - 1] == '\r' && Fill(f) && f->block[f->pos] == '\n') {
      ++f->pos;
      LineBuffer[n - 1] = '\n';
      break;
    }
  }
  LineBuffer[n] = 0;
  if (!read) return -1;
  LineLength = n;
  return n;
}

}  // namespace vt
