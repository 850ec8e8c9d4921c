// The aircraft database files: the binary table and its CSV exports.
#include "Administrator/Shell/AircraftDatabase.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"

namespace vt {
namespace {

// Writes the scanned aircraft table to a binary file and two CSV exports, and reads the binary
// back with a check that it is whole. Saving sends the entries through three NewFile objects, so a
// target is replaced only once its new content has been written and closed without error. Loading
// goes from LoadAircraftDb through ReadEntries to ReadCountedString and fills the shared
// ScannedAircraft table in place, so a failed read must be followed by ClearAircraftTables. Writer
// and reader must keep the same field order.
constexpr int kItemsPerEntry = 10;

void DbPath(char* out, int size, const char* name) {
  std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Aircraft\\%s", SimRoot, name);
}

// A new file written beside its target, renamed over it when every write succeeded.
struct NewFile {
  char Target[kPathSize + 48] = "";
  char Temp[kPathSize + 56] = "";
  vplat::File* File = nullptr;
  int Failed = 0;
  NewFile(const char* name, const char* mode) {
    DbPath(Target, sizeof Target, name);
    std::snprintf(Temp, sizeof Temp, "%s.tmp", Target);
    File = vplat::FileOpen(Temp, mode);
  }
  // Commit sets File to null, so this cleans up only a file that was opened and never committed.
  ~NewFile() {
    if (!File) return;
    vplat::FileClose(File);
    vplat::FileDelete(Temp);
  }
  // A copy would share the handle, and two destructors would then close it.
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  void Bytes(const void* data, size_t size) {
    // A short write is only remembered here; Commit turns it into a failure, so callers need not
    // test each write. With no open file the data is dropped and Commit returns -1.
    if (File && size && vplat::FileWrite(File, data, size) != size) Failed = 1;
  }
  void Text(const std::string& text) { Bytes(text.data(), text.size()); }
  // 1 renamed over the target; -1 not (the target left as it was).
  int Commit() {
    if (!File) return -1;
    int closed = vplat::FileClose(File);
    File = nullptr;
    if (Failed || closed != 0 || vplat::FileRenameOver(Temp, Target) != 0) {
      vplat::FileDelete(Temp);
      return -1;
    }
    return 1;
  }
};

void PutU32(NewFile& f, uint32_t v) {
  // The bytes are split by shifts, lowest first, so the layout does not depend on the machine: 300
  // is written as 2C 01 00 00.
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  f.Bytes(b, 4);
}

void PutCounted(NewFile& f, const char* text) {
  size_t n = std::strlen(text);
  unsigned char b[2] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8)};
  f.Bytes(b, 2);
  f.Bytes(text, n);
}

// A text between double quotes, a double quote inside it doubled.
std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    if (*p == '"') out += '"';
    out += *p;
  }
  out += '"';
  return out;
}

// The registrations as the CSV shows them: N123,N456.
std::string RegistrationList(const char* regs) {
  std::string out;
  for (const char* p = regs; *p; ++p) {
    // The mark ends each registration, so a comma is added only when another one follows; the last
    // mark leaves no trailing comma.
    if (*p != kRegistrationEnd) out += *p;
    else if (p[1]) out += ',';
  }
  return out;
}

int ReadBytes(vplat::File* file, unsigned char* out, size_t n) { return vplat::FileRead(file, out, n) == n; }

int ReadU32(vplat::File* file, uint32_t* v) {
  unsigned char b[4];
  if (!ReadBytes(file, b, 4)) return 0;
  *v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
       (static_cast<uint32_t>(b[3]) << 24);
  return 1;
}

// Reads the entries; the number of items read (count and trailer included), or -1 when the file
// is damaged. The table's count follows the entries read, so a clear empties them.
int ReadEntries(vplat::File* file, uint32_t* trailer) {
  uint32_t count = 0;
  if (!ReadU32(file, &count) || count > static_cast<uint32_t>(kMaxScannedAircraft)) return -1;
  int items = 1;
  for (uint32_t i = 0; i < count; ++i) {
    ScannedAircraftEntry* slot = ScannedAircraftSlot(static_cast<int>(i));
    if (!slot) return -1;  // no room for it: the load fails as a damaged file does
    ScannedAircraftEntry& e = *slot;
    // Raised before the entry is filled, so an entry cut off halfway is still counted when the
    // caller clears the table.
    ScannedAircraft.Count = static_cast<int32_t>(i) + 1;
    char* texts[6] = {e.ConfigFile, e.FolderName, e.Type, e.Variant, e.DisplayName, e.Registrations};
    const int sizes[6] = {kScanPathSize, kScanPathSize, kScanTypeSize, kScanTypeSize, kScanNameSize, kScanListSize};
    for (int t = 0; t < 6; ++t) {
      if (!ReadCountedString(file, texts[t], sizes[t])) return -1;
      ++items;
    }
    int32_t* values[4] = {&e.MaxGrossWeight, &e.EmptyWeight, &e.NoVariant, &e.EngineClass};
    for (int32_t* v : values) {
      uint32_t u = 0;
      if (!ReadU32(file, &u)) return -1;
      *v = static_cast<int32_t>(u);
      ++items;
    }
    // Liveries are not in the binary file, so a loaded entry starts with an empty list.
    e.Liveries[0] = 0;
  }
  if (!ReadU32(file, trailer)) return -1;
  ++items;
  unsigned char extra;
  if (vplat::FileRead(file, &extra, 1) != 0) return -1;  // more than the entries counted
  return items;
}

}  // namespace

int ReadCountedString(vplat::File* file, char* column, int size) {
  unsigned char b[2];
  column[0] = 0;
  if (!ReadBytes(file, b, 2)) return 0;
  size_t n = static_cast<size_t>(b[0]) | (static_cast<size_t>(b[1]) << 8);
  // One byte is kept for the terminator: a column of 64 takes a text of 63 bytes and refuses one
  // of 64.
  if (n + 1 > static_cast<size_t>(size)) return 0;
  if (n && !ReadBytes(file, reinterpret_cast<unsigned char*>(column), n)) {
    column[0] = 0;
    return 0;
  }
  column[n] = 0;
  return 1;
}

int SaveAircraftDb() {
  const int32_t n = ScannedAircraft.Count;
  if (n <= 0) return 0;
  char bin[kPathSize + 48], bak[kPathSize + 48];
  DbPath(bin, sizeof bin, "MyAircraft.bin");
  DbPath(bak, sizeof bak, "MyAircraft.bak");
  if (vplat::FileExists(bin) && vplat::FileCopy(bin, bak, 1) == 0) LogMessage("Aircraft database backed up.");

  NewFile db("MyAircraft.bin", "wb");
  NewFile liveries("MyLiveries.csv", "w");
  NewFile csv("MyAircraft.csv", "w");
  uint32_t items = 1;
  PutU32(db, static_cast<uint32_t>(n));
  csv.Text(std::to_string(n) + "\n");
  for (int32_t i = 0; i < n; ++i) {
    const ScannedAircraftEntry& e = ScannedAircraft.Entry[i];
    const char* texts[6] = {e.ConfigFile, e.FolderName, e.Type, e.Variant, e.DisplayName, e.Registrations};
    for (const char* t : texts) PutCounted(db, t);
    const int32_t values[4] = {e.MaxGrossWeight, e.EmptyWeight, e.NoVariant, e.EngineClass};
    for (int32_t v : values) PutU32(db, static_cast<uint32_t>(v));
    items += kItemsPerEntry;
    std::string line = Quoted(e.ConfigFile) + "," + Quoted(e.FolderName) + "," + Quoted(e.Type) + "," +
                       Quoted(e.Variant) + "," + Quoted(e.DisplayName) + "," +
                       Quoted(RegistrationList(e.Registrations).c_str());
    for (int32_t v : values) line += "," + std::to_string(v);
    csv.Text(line + "\n");
    int commas = 0;
    // The number written to the CSV is the count of commas in the livery list, and the list
    // follows it with no separator added. An entry without a comma gets no line.
    for (const char* p = e.Liveries; *p; ++p) commas += *p == ',';
    if (commas > 0)
      liveries.Text(Quoted(e.ConfigFile) + "," + Quoted(e.Type) + "," + std::to_string(commas) + e.Liveries + "\n");
  }
  PutU32(db, items);
  // The three commits run before their results are combined, so one failure does not keep the
  // other files from being replaced.
  int a = db.Commit(), b = liveries.Commit(), c = csv.Commit();
  return a == 1 && b == 1 && c == 1 ? 1 : -1;
}

int LoadAircraftDb() {
  if (OptionSettings.AUTOSCAN_AIRCRAFT_ON_START == 1) return 0;
  char bin[kPathSize + 48];
  DbPath(bin, sizeof bin, "MyAircraft.bin");
  vplat::File* file = vplat::FileOpen(bin, "rb");
  if (!file) return 0;
  // Cleared only once the file is open, so a missing file leaves the table as it was.
  ClearAircraftTables();
  uint32_t trailer = 0;
  int items = ReadEntries(file, &trailer);
  vplat::FileClose(file);
  // The items read include the trailer itself, the stored number does not: two entries store 1 +
  // 20 = 21 and are read as 22 items.
  if (items < 0 || trailer + 1 != static_cast<uint32_t>(items)) {
    LogMessage("Bad data in aircraft db.");
    ClearAircraftTables();
    return 0;
  }
  return 1;
}

}  // namespace vt
