// File handles shared by both targets: every file is opened in binary mode underneath and the
// text modes translate line ends here, so both targets read and write the same bytes.
#include "Platform/Api/Files.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Common/Native.h"

namespace vplat {

struct File {
  FILE* fp;
  bool text;
  bool eof;
  bool error;
};

File* FileOpen(const char* path, const char* mode) {
  if (!path || !mode || !*path) return nullptr;
  char bmode[8];
  int n = 0;
  bool text = true;
  for (const char* m = mode; *m && n < 5; ++m) {
    if (*m == 'b') {
      text = false;
      continue;
    }
    if (*m == 't') continue;
    bmode[n++] = *m;
  }
  bmode[n++] = 'b';
  bmode[n] = 0;
  FILE* fp = NativeOpen(path, bmode);
  if (!fp) return nullptr;
  File* f = static_cast<File*>(std::calloc(1, sizeof(File)));
  if (!f) {
    std::fclose(fp);
    return nullptr;
  }
  f->fp = fp;
  f->text = text;
  return f;
}

int FileClose(File* f) {
  if (!f) return -1;
  int rc = std::fclose(f->fp);
  bool hadError = f->error;
  std::free(f);
  return (rc == 0 && !hadError) ? 0 : -1;
}

int FileGetChar(File* f) {
  if (!f) return -1;
  int c = std::fgetc(f->fp);
  if (c == EOF) {
    if (std::ferror(f->fp)) f->error = true;
    f->eof = true;
    return -1;
  }
  if (f->text && c == '\r') {
    int d = std::fgetc(f->fp);
    if (d == '\n') return '\n';
    if (d != EOF) std::ungetc(d, f->fp);
  }
  return c;
}

int FileReadLine(File* f, char* buffer, int size) {
  if (!f || !buffer || size < 1) return -1;
  buffer[0] = 0;
  if (size == 1) return 0;
  // fgets reads a whole line in one call; text mode then folds the CRLF at its end.
  if (!std::fgets(buffer, size, f->fp)) {
    if (std::ferror(f->fp)) f->error = true;
    f->eof = true;
    buffer[0] = 0;
    return -1;
  }
  int n = static_cast<int>(std::strlen(buffer));
  if (f->text && n > 0 && buffer[n - 1] == '\r') {
    // A CR at the end of the buffer: fold it with the LF that follows, if one does.
    int d = std::fgetc(f->fp);
    if (d == '\n') buffer[n - 1] = '\n';
    else if (d != EOF) std::ungetc(d, f->fp);
  } else if (f->text && n > 1 && buffer[n - 1] == '\n' && buffer[n - 2] == '\r') {
    buffer[n - 2] = '\n';
    buffer[--n] = 0;
  }
  if (std::feof(f->fp)) f->eof = true;
  return n;
}

size_t FileRead(File* f, void* data, size_t size) {
  if (!f) return 0;
  if (!f->text) {
    size_t got = std::fread(data, 1, size, f->fp);
    if (got < size) {
      if (std::ferror(f->fp)) f->error = true;
      f->eof = true;
    }
    return got;
  }
  char* p = static_cast<char*>(data);
  size_t n = 0;
  while (n < size) {
    int c = FileGetChar(f);
    if (c < 0) break;
    p[n++] = static_cast<char>(c);
  }
  return n;
}

size_t FileWrite(File* f, const void* data, size_t size) {
  if (!f) return 0;
  if (!f->text) {
    size_t put = std::fwrite(data, 1, size, f->fp);
    if (put < size) f->error = true;
    return put;
  }
  // Text mode: each run up to a line feed in one block write, the line feed as CRLF.
  const char* p = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const void* lf = std::memchr(p + done, '\n', size - done);
    size_t run = lf ? static_cast<size_t>(static_cast<const char*>(lf) - (p + done)) : size - done;
    size_t put = run ? std::fwrite(p + done, 1, run, f->fp) : 0;
    done += put;
    if (put < run || !lf) break;
    if (std::fwrite("\r\n", 1, 2, f->fp) != 2) break;
    ++done;
  }
  if (done < size) f->error = true;
  return done;
}

int FileWriteText(File* f, const char* text) {
  if (!f || !text) return -1;
  size_t len = std::strlen(text);
  return FileWrite(f, text, len) == len ? 0 : -1;
}

int FilePrintf(File* f, const char* format, ...) {
  if (!f) return -1;
  char small[1024];
  va_list ap;
  va_start(ap, format);
  int len = std::vsnprintf(small, sizeof small, format, ap);
  va_end(ap);
  if (len < 0) return -1;
  if (len < static_cast<int>(sizeof small)) {
    return FileWrite(f, small, static_cast<size_t>(len)) == static_cast<size_t>(len) ? len : -1;
  }
  char* big = static_cast<char*>(std::malloc(static_cast<size_t>(len) + 1));
  if (!big) return -1;
  va_start(ap, format);
  std::vsnprintf(big, static_cast<size_t>(len) + 1, format, ap);
  va_end(ap);
  size_t put = FileWrite(f, big, static_cast<size_t>(len));
  std::free(big);
  return put == static_cast<size_t>(len) ? len : -1;
}

int FileEof(File* f) { return f ? (f->eof ? 1 : 0) : 1; }
int FileError(File* f) { return f ? ((f->error || std::ferror(f->fp)) ? 1 : 0) : 1; }
int FileFlush(File* f) {
  if (!f) return -1;
  // The runtime's buffer to the system, then the system's cache to the disk: a rewrite that flushes
  // before its rename never puts a name on data that a power loss could still take.
  if (std::fflush(f->fp) != 0 || NativeSync(f->fp) != 0) {
    f->error = true;
    return -1;
  }
  return 0;
}
int FileSeek(File* f, long offset, int origin) {
  if (!f) return -1;
  int o = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
  f->eof = false;
  return std::fseek(f->fp, offset, o) == 0 ? 0 : -1;
}
long FileTell(File* f) { return f ? std::ftell(f->fp) : -1; }

int PathJoin(char* out, int size, const char* folder, const char* name) {
  if (!out || size < 1) return 0;
  int n = std::snprintf(out, static_cast<size_t>(size), "%s%s%s", folder,
                        (*folder && folder[std::strlen(folder) - 1] != '\\') ? "\\" : "", name);
  return (n >= 0 && n < size) ? 1 : 0;
}

}  // namespace vplat
