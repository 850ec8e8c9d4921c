// Line reading, writing and the token scanners of the installer's readers.
#include "Installer/InstallerText.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace vinst {
namespace {

// Reads text files line by line through a 4096-byte buffer, writes lines back and cuts text into
// tokens. OpenText settles the encoding, then NextLine pulls bytes through Fetch into two forms of
// the line: Raw, the exact bytes that are copied or renumbered, and Text, the view that the
// scanners walk with a Cursor. A writer from CreateText gathers write failures in Ok until
// FinishText closes it and reports them. A scanner stops on its separator, so StepOver has to come
// before the next token is read.
int Fetch(TextFile& t) {
  if (t.Pos >= t.Fill) {
    if (t.AtEnd || !t.File) return -1;
    t.Fill = static_cast<int>(vplat::FileRead(t.File, t.Buffer, sizeof t.Buffer));
    t.Pos = 0;
    if (t.Fill <= 0) {
      t.AtEnd = 1;
      t.Fill = 0;
      return -1;
    }
  }
  return t.Buffer[t.Pos++];
}

// One character of the view for a character of the file: the byte itself, and for a wide
// character its Latin-1 value (the ANSI page's letters), '?' above it.
char ViewChar(unsigned unit) { return unit < 0x100 ? static_cast<char>(unit) : '?'; }

// Characters past the limit are dropped from the view but stay in Raw, so a copied line loses
// nothing. A CR is dropped wherever it stands in the line.
void AddView(TextFile& t, unsigned unit) {
  int limit = t.MaxChars;
  if (unit == '\n' || unit == '\r') return;
  if (t.Length < limit) t.Text[t.Length++] = ViewChar(unit);
}

int Mode(int ch, int mode) {
  if (mode >= 1) ch = std::toupper(static_cast<unsigned char>(ch));
  return ch;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Characters from the cursor up to a stop character: `stops` lists them; CR, LF and the end
// always stop. Stores at most `max` characters.
int Scan(Cursor& c, char* out, int max, const char* stops, int mode, int skipTabs, int skipBlanks) {
  int n = 0;
  const char* s = c.Text;
  // The loop runs on after `max` characters without storing them, so the cursor still ends on the
  // separator of an overlong token. `out` needs max + 1 bytes because of the closing zero.
  while (s[c.Pos] && s[c.Pos] != '\r' && s[c.Pos] != '\n' && !std::strchr(stops, s[c.Pos])) {
    char ch = s[c.Pos++];
    if ((skipTabs && ch == '\t') || (skipBlanks && ch == ' ')) continue;
    if (mode == 2 && ch == '.') continue;
    if (n < max) out[n++] = static_cast<char>(Mode(static_cast<unsigned char>(ch), mode));
  }
  out[n] = 0;
  return n;
}

}  // namespace

bool OpenText(TextFile& t, const char* path, int maxChars) {
  // A TextFile may be reused; without this the handle of the earlier file would be lost.
  CloseText(t);
  t.File = vplat::FileOpen(path, "rb");
  if (!t.File) return false;
  t.Pos = t.AtEnd = 0;
  t.Fill = static_cast<int>(vplat::FileRead(t.File, t.Buffer, sizeof t.Buffer));
  if (t.Fill <= 0) {
    t.Fill = 0;
    t.AtEnd = 1;
  }
  t.Wide = t.Fill >= 2 && t.Buffer[0] == 0xFF && t.Buffer[1] == 0xFE;
  if (t.Wide) t.Pos = 2;
  t.MaxChars = t.Wide && maxChars <= kShortLine ? kShortWideLine : maxChars;
  // Text has kLongLine + 1 bytes, so this cap leaves room for the closing zero.
  if (t.MaxChars > kLongLine) t.MaxChars = kLongLine;
  return true;
}

bool NextLine(TextFile& t) {
  t.Raw.clear();
  t.Length = 0;
  t.Ended = 0;
  if (!t.File) return false;
  while (true) {
    int a = Fetch(t);
    if (a < 0) break;
    unsigned unit = static_cast<unsigned>(a);
    t.Raw.push_back(static_cast<char>(a));
    if (t.Wide) {
      int b = Fetch(t);
      if (b < 0) break;  // a lone last byte is kept as it was
      t.Raw.push_back(static_cast<char>(b));
      unit |= static_cast<unsigned>(b) << 8;
    }
    // The whole unit is tested: in a wide file the bytes 0A 01 make 0x010A, which does not end the
    // line.
    if (unit == '\n') {
      t.Ended = 1;
      break;
    }
    AddView(t, unit);
  }
  t.Text[t.Length] = 0;
  // A blank line still has its line end in Raw, so an empty Raw means the end of the file.
  return !t.Raw.empty();
}

void CloseText(TextFile& t) {
  if (t.File) vplat::FileClose(t.File);
  t.File = nullptr;
  t.Fill = t.Pos = 0;
  t.AtEnd = 0;
}

bool CreateText(TextWriter& w, const char* path, int wide) {
  w.File = vplat::FileOpen(path, "wb");
  w.Wide = wide;
  w.Ok = w.File != nullptr;
  w.LastEnded = 1;
  if (w.File && wide) {
    static const unsigned char kMark[2] = {0xFF, 0xFE};
    if (vplat::FileWrite(w.File, kMark, 2) != 2) w.Ok = 0;
  }
  // A failed write of the mark does not show here; it is kept in Ok and makes FinishText return
  // false.
  return w.File != nullptr;
}

void WriteRaw(TextWriter& w, const std::string& raw) {
  if (!w.File || raw.empty()) return;
  if (vplat::FileWrite(w.File, raw.data(), raw.size()) != raw.size()) w.Ok = 0;
  // In a wide file the line feed is the byte pair 0A 00, so the byte before the last one is
  // tested.
  w.LastEnded = raw.back() == '\n' || (w.Wide && raw.size() >= 2 && raw[raw.size() - 2] == '\n' &&
                                       raw[raw.size() - 1] == 0);
}

void WritePanelLine(TextWriter& w, const char* text) {
  if (!w.File || !text || !*text) return;
  std::string bytes;
  auto put = [&](unsigned char ch) {
    bytes.push_back(static_cast<char>(ch));
    if (w.Wide) bytes.push_back(0);
  };
  if (!w.LastEnded) {  // a copied last line without its line end
    put('\r');
    put('\n');
  }
  for (const char* p = text; *p; ++p) {
    // Texts are to be passed with a bare "\n"; a CR already there would be doubled.
    if (*p == '\n') put('\r');
    put(static_cast<unsigned char>(*p));
  }
  if (vplat::FileWrite(w.File, bytes.data(), bytes.size()) != bytes.size()) w.Ok = 0;
  w.LastEnded = 1;  // the installer's texts go on from where they stop
}

bool FinishText(TextWriter& w) {
  if (!w.File) return false;
  if (vplat::FileClose(w.File) != 0) w.Ok = 0;
  w.File = nullptr;
  return w.Ok != 0;
}

bool RenumberAt(const TextFile& t, std::string* raw, int at, int number) {
  int digits = 0;
  while (digits < 2 && at + digits < t.Length && std::isdigit(static_cast<unsigned char>(t.Text[at + digits])))
    ++digits;
  if (digits == 0) return false;
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  std::string repl;
  for (const char* p = text; *p; ++p) {
    repl.push_back(*p);
    if (t.Wide) repl.push_back(0);
  }
  size_t unit = t.Wide ? 2 : 1;
  *raw = t.Raw;
  // View index times unit size is the byte offset in Raw, which holds as long as no dropped CR
  // stands before `at`. "[Window5]" with at 7 and number 6 becomes "[Window06]", so the line may
  // grow by one character.
  raw->replace(static_cast<size_t>(at) * unit, static_cast<size_t>(digits) * unit, repl);
  return true;
}

// ---- scanners ----------------------------------------------------------------------------------

void StepOver(Cursor& c) {
  // At the closing zero the cursor stays put, so a line without a separator gives an empty next
  // token.
  if (c.Text[c.Pos]) ++c.Pos;
}

int NextToken(Cursor& c, char* out, int mode) {
  // Blanks are trimmed after the scan and so count towards the 64 characters. "gauge00 =
  // VCDU!FDR,1" in mode 1 gives "GAUGE00" and leaves the cursor on '='.
  Scan(c, out, kTokenChars, ":=,", mode, 0, 0);
  TrimLeft(out);
  TrimRight(out);
  return static_cast<int>(std::strlen(out));
}

int NextField(Cursor& c, char* out, int mode, int keepBlanks) {
  return Scan(c, out, kTokenChars, ":=,\\/", mode, 1, keepBlanks ? 0 : 1);
}

int NextValue(Cursor& c, char* out, int upper) {
  Scan(c, out, kValueChars, "=;,", upper ? 1 : 0, 0, 0);
  TrimBlanks(out);
  return static_cast<int>(std::strlen(out));
}

int NextCfgToken(Cursor& c, char* out, int mode) { return Scan(c, out, kCfgTokenChars, "=\t,", mode, 0, 0); }

int NextRuleToken(Cursor& c, char* out, int max, int upper) {
  int n = 0;
  const char* s = c.Text;
  if (max > kCfgTokenChars) max = kCfgTokenChars;
  while (s[c.Pos] && !std::strchr(":=,\r\n", s[c.Pos])) {
    // A ';' in first place is part of the token: "abc;x" gives "abc", but ";abc" gives ";abc".
    if (s[c.Pos] == ';' && n > 0) break;
    char ch = s[c.Pos++];
    if (n < max - 1) out[n++] = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(ch)) : ch);
  }
  out[n] = 0;
  return n;
}

int WindowNumberAfter(const char* key, int prefix) {
  const char* p = key + prefix;
  // "[WINDOW TITLES]" ends here with -1, so that header is not taken for a numbered window. A
  // third digit is ignored: "WINDOW123" gives 12.
  if (!std::isdigit(static_cast<unsigned char>(p[0]))) return -1;
  if (std::isdigit(static_cast<unsigned char>(p[1]))) return (p[0] - '0') * 10 + (p[1] - '0');
  return p[0] - '0';
}

int LeadingNumber(const char* text) {
  while (IsBlank(*text)) ++text;
  int sign = 1;
  if (*text == '-' || *text == '+') sign = *text++ == '-' ? -1 : 1;
  // The loop stops once nine significant digits are read, so the value is at most 999999999 and
  // fits an int.
  long v = 0;
  while (std::isdigit(static_cast<unsigned char>(*text)) && v < 100000000) v = v * 10 + (*text++ - '0');
  return static_cast<int>(v) * sign;
}

void TrimLeft(char* text) {
  size_t i = 0;
  while (IsBlank(text[i])) ++i;
  if (i) std::memmove(text, text + i, std::strlen(text + i) + 1);
}

void TrimRight(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && IsBlank(text[n - 1])) text[--n] = 0;
}

void TrimBlanks(char* text) {
  // A lone tab is kept, unlike a lone blank.
  if (std::strlen(text) > 1) {
    TrimLeft(text);
    TrimRight(text);
  } else if (text[0] == ' ') {
    text[0] = 0;
  }
}

void StripQuotes(char* target, int size, const char* source) {
  while (*source == ' ') ++source;
  int n = 0;
  for (; *source && n < size - 1; ++source)
    if (*source != '"') target[n++] = *source;
  target[n] = 0;
}

void Upper(char* text) {
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// The comparison is case-sensitive, so keys are upper-cased before they are tested against
// prefixes such as "WINDOW".
int Begins(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

}  // namespace vinst
