// The aircraft scan: the no-scan rules, the simulator's aircraft folders read aircraft.cfg by
// aircraft.cfg, and the product's override files under MSFS.
#include "Administrator/Shell/AircraftScan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Cabin/LoadMaps.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/NoScanRules.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

// Entries below Count are in use; the slot at Count is the one being filled, and raising Count is
// what accepts it.
ScannedAircraftRec ScannedAircraft;
// Last is the index of the last rule held, not a count, so -1 stands for no rules.
NoScanRulesRec NoScanRules = {{}, -1};
// A limit on how many more blocks may be allocated: -1 sets none, 0 refuses a new block, and a
// positive number goes down by one with each block made.
int ScannedAircraftBlocksAllowed = -1;

// Finds the block by division and the entry by remainder; if a block held 100 entries, index 250
// would be entry 50 of block 2. A missing block is allocated here, so even a lookup can use
// memory. Blocks never move, so an entry's address holds until ClearAircraftTables.
ScannedAircraftEntry* ScannedAircraftSlot(int index) {
  if (index < 0 || index >= kMaxScannedAircraft) return nullptr;
  // A reference to the table's own pointer, so the assignment below stores the new block in the
  // table.
  ScannedAircraftEntry*& block = ScannedAircraft.Entry.Block[index / kScannedAircraftBlock];
  if (!block) {
    if (ScannedAircraftBlocksAllowed == 0) return nullptr;
    block = new (std::nothrow) ScannedAircraftEntry[kScannedAircraftBlock]();
    if (!block) return nullptr;
    if (ScannedAircraftBlocksAllowed > 0) --ScannedAircraftBlocksAllowed;
  }
  return &block[index % kScannedAircraftBlock];
}

// Reading never allocates: an index out of range or in a missing block gives one shared entry of
// zeros and empty strings.
const ScannedAircraftEntry& ScannedAircraftEntries::operator[](int index) const {
  static const ScannedAircraftEntry empty{};
  if (index < 0 || index >= kMaxScannedAircraft || !Block[index / kScannedAircraftBlock]) return empty;
  return Block[index / kScannedAircraftBlock][index % kScannedAircraftBlock];
}

// Unlike the const form this one may allocate. When no slot can be had, the caller gets a shared
// scratch entry, emptied on each such call, so what is written there does not reach the table.
ScannedAircraftEntry& ScannedAircraftEntries::operator[](int index) {
  if (ScannedAircraftEntry* e = ScannedAircraftSlot(index)) return *e;
  static ScannedAircraftEntry scratch;
  scratch = ScannedAircraftEntry{};
  return scratch;
}

namespace {


constexpr int kRulePieceChars = 33;  // a line of the rules file is read in pieces of 33 characters
constexpr int kValueChars = 64;

void CopyBounded(char* out, int size, const char* text) { std::snprintf(out, static_cast<size_t>(size), "%s", text); }

// Cuts off what does not fit, which suits names; AppendWhole is for lists, where half an item
// would be wrong.
void AppendBounded(char* out, int size, const char* text) {
  size_t n = std::strlen(out);
  if (n + 1 < static_cast<size_t>(size)) std::snprintf(out + n, static_cast<size_t>(size) - n, "%s", text);
}

// Appends text when all of it fits (a full column stops filling). 1 appended.
int AppendWhole(char* out, int size, const char* text) {
  // The 1 is for the ending zero: with size 10 and 6 characters held, 3 more fit (6 + 3 + 1 = 10)
  // and 4 do not.
  size_t n = std::strlen(out), k = std::strlen(text);
  if (n + k + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(out + n, text, k + 1);
  return 1;
}

// Also used to undo a half-filled entry when an aircraft is rejected, since its slot stays at
// Count and must not keep old text.
void ClearEntry(ScannedAircraftEntry& e) {
  e.ConfigFile[0] = e.FolderName[0] = e.Type[0] = e.Variant[0] = e.DisplayName[0] = 0;
  e.Registrations[0] = e.Liveries[0] = 0;
  e.MaxGrossWeight = e.EmptyWeight = e.NoVariant = e.EngineClass = 0;
}

// The next entry to fill, or nullptr when the table is full (or its block cannot be had).
ScannedAircraftEntry* NextEntry() {
  // Count is not raised here. The caller does that once the entry is accepted, so a rejected
  // aircraft's slot goes to the next one.
  ScannedAircraftEntry* e = ScannedAircraftSlot(ScannedAircraft.Count);
  if (!e) return nullptr;
  ClearEntry(*e);
  return e;
}

// One piece of a line of the rules file, as a line reader of 33 characters gives it (the line
// feed counted when it fits). 0 at the end of the file.
int ReadRulePiece(vplat::File* file, char* piece) {
  // The buffer needs 34 bytes, 33 characters and the ending zero. A line of 40 characters and its
  // line feed comes as pieces of 33 and 8, and the caller tests each piece as a possible rule.
  int n = 0;
  while (n < kRulePieceChars) {
    int c = vplat::FileGetChar(file);
    if (c < 0) break;
    piece[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  piece[n] = 0;
  return n;
}

// The cast matters: toupper is undefined for the negative values a plain char can hold for letters
// beyond ASCII.
void UpperText(char* text) {
  for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// ---- aircraft.cfg ----------------------------------------------------------------------------------

enum class Key {
  Other,
  Title,
  UiVariation,
  AtcId,
  AtcType,
  AtcModel,
  Panel,
  MaxGross,
  Empty,
  EngineType
};
struct KnownKey {
  const char* Name;
  Key What;
  int Compact;  // numbers and identifiers lose their blanks
};
// Names must be in capitals without blanks, because ReadAircraftCfg brings the file's keys to that
// form before comparing. A key marked Other is dropped just as an unknown one is.
constexpr KnownKey kKeys[] = {
    {"TITLE", Key::Title, 0},          {"UI_TYPE", Key::Other, 0},         {"UI_VARIATION", Key::UiVariation, 0},
    {"UI_MANUFACTURER", Key::Other, 0}, {"UI_TYPEROLE", Key::Other, 0},     {"UI_CREATEDBY", Key::Other, 0},
    {"ATC_AIRLINE", Key::Other, 0},    {"ATC_FLIGHT_NUMBER", Key::Other, 1}, {"ATC_ID", Key::AtcId, 1},
    {"ATC_PARKING_CODE", Key::Other, 1}, {"ATC_TYPE", Key::AtcType, 0},    {"ATC_MODEL", Key::AtcModel, 0},
    {"DESCRIPTION", Key::Other, 0},    {"MODEL", Key::Other, 0},           {"TEXTURE", Key::Other, 0},
    {"PANEL", Key::Panel, 0},          {"SOUND", Key::Other, 0},           {"KB_CHECKLISTS", Key::Other, 0},
    {"KB_REFERENCE", Key::Other, 0},   {"SIM", Key::Other, 0},             {"MAX_GROSS_WEIGHT", Key::MaxGross, 1},
    {"EMPTY_WEIGHT", Key::Empty, 1},   {"ENGINE_TYPE", Key::EngineType, 1},
};

// What one aircraft.cfg gives.
struct CfgFacts {
  char Model[kValueChars + 1];
  int HasPanel;
  int MaxGross;  // -1 not given
  int Empty;
  int EngineType;
  int VariantCount;
};
// One buffer shared by all aircraft: only the first VariantCount texts belong to the current file,
// the rest may be left from an earlier one.
char VariantTexts[kMaxVariantTexts][kValueChars + 1];

// The value behind the key's '=': up to a ':' or the line's end, without tabs (and blanks when
// compact), surrounding blanks and quotes removed, at most 64 characters.
void ValueOf(const char* text, int compact, char* out) {
  // Traced for a key that is not compact: blank, "Blue Sky" in quotes, blank is copied whole,
  // loses the trailing blank, then the leading one, then the quotes, leaving Blue Sky. The
  // 64-character limit applies before trimming, so leading blanks count towards it.
  int n = 0;
  for (const char* p = text; *p && *p != ':' && n < kValueChars; ++p) {
    if (*p == '\t' || (compact && *p == ' ')) continue;
    out[n++] = *p;
  }
  out[n] = 0;
  while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
  const char* start = out;
  while (*start == ' ') ++start;
  size_t k = std::strlen(start);
  // Quotes go only as a pair. The length test keeps a lone quote from counting as both ends, where
  // k - 2 would wrap around.
  if (k >= 2 && start[0] == '"' && start[k - 1] == '"') {
    // Source and target overlap in the same buffer, so memmove is needed rather than memcpy.
    std::memmove(out, start + 1, k - 2);
    out[k - 2] = 0;
  } else if (start != out) {
    std::memmove(out, start, k + 1);
  }
}

// Empty texts, exact repeats (case counts) and texts beyond kMaxVariantTexts are ignored, so
// VariantCount is the number of different variations kept.
void AddVariant(CfgFacts& facts, const char* text) {
  if (!text[0]) return;
  for (int i = 0; i < facts.VariantCount; ++i)
    if (std::strcmp(VariantTexts[i], text) == 0) return;
  if (facts.VariantCount >= kMaxVariantTexts) return;
  CopyBounded(VariantTexts[facts.VariantCount++], kValueChars + 1, text);
}

// Reads the file into the entry's registrations and liveries and into facts.
void ReadAircraftCfg(CfgReader& in, ScannedAircraftEntry& e, CfgFacts& facts) {
  // Which section the current line is in. Each header sets both again, so an unrelated section
  // turns both off, and lines before the first header belong to neither.
  int general = 0, livery = 0;
  while (in.Next()) {
    const char* line = AdminLine;
    while (*line == ' ' || *line == '\t') ++line;
    if (*line == '[') {
      char head[32];
      CopyBounded(head, sizeof head, line);
      UpperText(head);
      general = std::strncmp(head, "[GENERAL]", 9) == 0;
      // The closing bracket is left out of the comparison so that numbered sections such as
      // [FLTSIM.0] and [FLTSIM.12] match too.
      livery = std::strncmp(head, "[FLTSIM", 7) == 0;
      continue;
    }
    const char* equals = std::strchr(line, '=');
    if (!equals) continue;
    char key[40];
    int k = 0;
    // Blanks and tabs are dropped and letters raised, so "Atc_Id =" becomes ATC_ID. A key cut at
    // 39 characters cannot match by accident, as the names in kKeys are all shorter.
    for (const char* p = line; p < equals && k < static_cast<int>(sizeof key) - 1; ++p)
      if (*p != ' ' && *p != '\t') key[k++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    key[k] = 0;
    const KnownKey* known = nullptr;
    for (const KnownKey& candidate : kKeys)
      if (std::strcmp(candidate.Name, key) == 0) known = &candidate;
    if (!known) continue;
    char value[kValueChars + 1];
    ValueOf(equals + 1, known->Compact, value);
    switch (known->What) {
      case Key::AtcModel:
        // Only the [GENERAL] model counts; if it is given twice, the later one wins.
        if (general) CopyBounded(facts.Model, sizeof facts.Model, value);
        break;
      case Key::Title:
        if (livery && value[0]) {
          // ,"title" with a double quote inside doubled, as the CSV export writes it.
          char quoted[2 * kValueChars + 4] = ",\"";
          // Writing starts behind the comma and opening quote. The worst case fills the buffer
          // exactly: 2 + 128 for 64 doubled quotes + the closing quote + the ending zero = 132.
          int q = 2;
          for (const char* p = value; *p; ++p) {
            if (*p == '"') quoted[q++] = '"';
            quoted[q++] = *p;
          }
          quoted[q++] = '"';
          quoted[q] = 0;
          // A title that does not fit is left out whole, so the list never ends inside an open
          // quote.
          AppendWhole(e.Liveries, kScanListSize, quoted);
        }
        break;
      case Key::AtcId:
        if (livery && value[0]) {
          char item[kValueChars + 2];
          // Each registration is closed by kRegistrationEnd, the last one included.
          std::snprintf(item, sizeof item, "%s%c", value, kRegistrationEnd);
          AppendWhole(e.Registrations, kScanListSize, item);
        }
        break;
      case Key::UiVariation:
        // Variations and weights are taken from whatever section they stand in, unlike titles and
        // registrations.
        AddVariant(facts, value);
        break;
      case Key::Panel:
        if (value[0]) facts.HasPanel = 1;
        break;
      case Key::MaxGross:
        // An empty value leaves the -1 for "not given", while text that is not a number gives 0
        // through atoi.
        if (value[0]) facts.MaxGross = std::atoi(value);
        break;
      case Key::Empty:
        if (value[0]) facts.Empty = std::atoi(value);
        break;
      case Key::EngineType:
        if (value[0]) facts.EngineType = std::atoi(value);
        break;
      case Key::AtcType:
      case Key::Other:
        break;
    }
  }
}

// The display name of the type just loaded: its load map's name, else the model name.
void DisplayNameOfLoadedType(char* out, int size) {
  // Relies on AircraftConfig holding the wanted type, so LoadAircraft has to come first.
  const char* name = AircraftConfig.NAME;
  if (LoadMapping(AircraftConfig.TYPE[0] ? AircraftConfig.TYPE : "", "", "", 0, 0) == 1 && LoadMap.NAME[0])
    name = LoadMap.NAME;
  CopyBounded(out, size, name);
}

int EngineClassOfLoadedType(int fallback) {
  // The type's own engine code wins. Otherwise the simulator's number is taken if it is 0, 1, 3 or
  // 5; anything else, such as 2 or the -1 for "not given", becomes 0.
  int code = EngineTypeCode(AircraftConfig.ENGINETYPE);
  if (code >= 0) return code;
  return fallback == 0 || fallback == 1 || fallback == 3 || fallback == 5 ? fallback : 0;
}

// Adds the aircraft of one sub-folder.
void ScanOneAircraft(const char* subFolder, const char* name) {
  // Larger than the entry's ConfigFile field on purpose: an overlong path can then be seen by its
  // length and skipped, instead of being stored cut off.
  char cfgPath[kScanPathSize + 16];
  std::snprintf(cfgPath, sizeof cfgPath, "%s\\aircraft.cfg", subFolder);
  for (char* p = cfgPath; *p; ++p)
    if (*p == '/') *p = '\\';
  if (std::strlen(cfgPath) >= static_cast<size_t>(kScanPathSize)) {
    LogFormat("Aircraft path too long, skipped: %s", cfgPath);
    return;
  }
  CfgReader in(cfgPath);
  if (!in.File) return;
  if (!OptionSettings.DONT_DISPLAY_AIRCRAFT) LogFormat("Searching for a match to %s", cfgPath);
  // The slot is taken before reading because ReadAircraftCfg writes registrations and liveries
  // straight into it. From here on each early return has to clear it again.
  ScannedAircraftEntry* e = NextEntry();
  if (!e) return;
  CfgFacts facts{};
  facts.MaxGross = facts.Empty = facts.EngineType = -1;
  ReadAircraftCfg(in, *e, facts);

  char type[kScanTypeSize] = "";
  if (facts.Model[0]) {
    CopyBounded(type, sizeof type, facts.Model);
    // Type names carry underscores for blanks: "A320 NEO" is looked up as "A320_NEO".
    for (char* p = type; *p; ++p)
      if (*p == ' ') *p = '_';
    if (LoadAircraft(type, "", "", "") > 0) {
      LogFormat("ATC_MODEL read and accepted - %s.", type);
    } else {
      LogFormat("ATC_MODEL read but not accepted - %s.", type);
      type[0] = 0;
    }
  }
  char panel[kScanPathSize + 24];
  std::snprintf(panel, sizeof panel, "%s\\panel\\panel.cfg", subFolder);
  // A missing panel is only logged; the aircraft is still added.
  if (!facts.HasPanel && !vplat::FileExists(panel)) {
    LogMessage("This aircraft has no directly referenced panel.");
    LogMessage("We can't find a panel for this this aircraft so it likely can't be flown by a human.");
  }
  if (!type[0]) {
    ClearEntry(*e);
    return;
  }
  const int index = ScannedAircraft.Count;
  if (!OptionSettings.DONT_DISPLAY_AIRCRAFT) {
    LogFormat("Its type is %s. Its folder is %s. HN: %d.", type, name, index);
  } else if (ProfileSettings.ConfigLogLevel > 0) {
    LogFormat("Its Type: %s - Its Folder: %s - HN: %d.", type, name, index);
  }
  // The name, weights and engine class below are read from AircraftConfig, so the type has to be
  // loaded at this point.
  int loaded = LoadAircraft(type, "", "", "") > 0;
  ChooseFlightType();
  if (!loaded) {
    ClearEntry(*e);
    return;
  }
  CopyBounded(e->ConfigFile, kScanPathSize, cfgPath);
  CopyBounded(e->FolderName, kScanPathSize, name);
  CopyBounded(e->Type, kScanTypeSize, type);
  DisplayNameOfLoadedType(e->DisplayName, kScanNameSize);
  // The type's weights; where the type gives none, the simulator aircraft's own.
  e->MaxGrossWeight = AircraftConfig.MAXGROSSWEIGHT >= 0 ? AircraftConfig.MAXGROSSWEIGHT : std::max(facts.MaxGross, 0);
  // With no weight in the type and none in aircraft.cfg, max(-1, 0) stores 0, so the -1 never
  // reaches the table.
  e->EmptyWeight = AircraftConfig.EMPTYWEIGHT >= 0 ? AircraftConfig.EMPTYWEIGHT : std::max(facts.Empty, 0);
  e->EngineClass = EngineClassOfLoadedType(facts.EngineType);
  // A single variation tells nothing apart and counts as none. From two on, the base entry gets 0
  // here and an entry follows for each variation that loads.
  e->NoVariant = facts.VariantCount < 2 ? 1 : 0;
  // Must come before the variant loop: NextEntry works at Count and would otherwise clear the base
  // entry.
  ScannedAircraft.Count++;

  if (facts.VariantCount < 2) return;
  // The reference stays good while entries are added, as blocks do not move. The variants copy
  // from it rather than from AircraftConfig, which the LoadAircraft calls in the loop may change.
  // Registrations and liveries stay with the base entry alone.
  const ScannedAircraftEntry& base = *e;
  for (int v = 0; v < facts.VariantCount; ++v) {
    if (LoadAircraft(type, VariantTexts[v], "", "") <= 0) continue;
    ScannedAircraftEntry* ve = NextEntry();
    // A full table ends the loop; the base entry and the variants added so far remain.
    if (!ve) return;
    CopyBounded(ve->ConfigFile, kScanPathSize, base.ConfigFile);
    CopyBounded(ve->FolderName, kScanPathSize, base.FolderName);
    CopyBounded(ve->Type, kScanTypeSize, base.Type);
    CopyBounded(ve->Variant, kScanTypeSize, VariantTexts[v]);
    CopyBounded(ve->DisplayName, kScanNameSize, base.DisplayName);
    AppendBounded(ve->DisplayName, kScanNameSize, " ");
    AppendBounded(ve->DisplayName, kScanNameSize, VariantTexts[v]);
    ve->MaxGrossWeight = base.MaxGrossWeight;
    ve->EmptyWeight = base.EmptyWeight;
    ve->EngineClass = base.EngineClass;
    ve->NoVariant = 0;
    ScannedAircraft.Count++;
  }
}

// The folders one scan has read (full, upper-cased, without a trailing backslash): the simulator's
// configuration names its own aircraft folders again, and a folder read twice would give each of
// its aircraft twice.
std::vector<std::string> FoldersScanned;

void ScanLogged(const char* folder) {
  char full[kPathSize + kSimObjectPathSize];
  // Builds one comparable form: with SimRoot "C:\Sim\", the folder "SimObjects\Airplanes\" becomes
  // "C:\SIM\SIMOBJECTS\AIRPLANES". Testing folder[0] first keeps an empty name from being read
  // beyond its end.
  const bool absolute = folder[0] == '\\' || (folder[0] && folder[1] == ':');
  std::snprintf(full, sizeof full, "%s%s", absolute ? "" : SimRoot, folder);
  UpperText(full);
  size_t n = std::strlen(full);
  while (n > 0 && full[n - 1] == '\\') full[--n] = 0;
  for (const std::string& seen : FoldersScanned) {
    if (seen != full) continue;
    LogFormat("Aircraft folder already scanned: %s", folder);
    return;
  }
  FoldersScanned.push_back(full);
  LogFormat("Scanning for all aircraft in: %s", folder);
  ScanAircraftDbFolder(folder);
}

}  // namespace

// Gives only folders or only files, as the last argument says. The callback captures nothing, so
// the list and the wish reach it through the context pointer.
std::vector<std::string> ListFolderNames(const char* folder, const char* pattern, int folders) {
  struct Context {
    std::vector<std::string>* Names;
    int Folders;
  };
  std::vector<std::string> names;
  Context context{&names, folders};
  vplat::FolderList(
      folder, pattern,
      [](const vplat::FolderEntry& e, void* p) {
        Context* c = static_cast<Context*>(p);
        if ((e.isFolder != 0) != (c->Folders != 0)) return 1;
        if (std::strcmp(e.name, ".") == 0 || std::strcmp(e.name, "..") == 0) return 1;
        c->Names->push_back(e.name);
        return 1;
      },
      &context);
  // Sorting without regard to case makes the order of the entries independent of how the disk
  // lists them. When one name begins the other, the shorter comes first: "A320" before "A320neo".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      int x = std::toupper(static_cast<unsigned char>(a[i])), y = std::toupper(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y;
    }
    return a.size() < b.size();
  });
  return names;
}

// A rule starts with a backslash and ends before the first separator: "\Static,note" gives
// "\STATIC". The length includes the line feed, so "\ABC" passes with one (5) and fails without it
// (4). CheckNoScanRule has the last word.
int NoScanRuleOf(const char* line, int length, char* rule) {
  rule[0] = 0;
  if (length <= 4 || line[0] != '\\') return 0;
  int n = 0;
  for (int i = 0; i < length && line[i]; ++i) {
    char c = line[i];
    if (c == ':' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '=') break;
    if (c == ';' && i > 0) break;
    if (n < kNoScanRuleSize - 1) rule[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  rule[n] = 0;
  return CheckNoScanRule(rule);
}

void LoadNoScanFolders() {
  NoScanRulesRec& r = NoScanRules;
  // The file is read once and kept until ResetAircraftScanState. If it was missing or held no
  // valid rule, Last is still -1 and the next folder scanned tries it again.
  if (r.Last >= 0) {
    LogFormat("%d ignored folders already loaded.", r.Last + 1);
    return;
  }
  char path[kPathSize + 48];
  std::snprintf(path, sizeof path, "%sValtorine\\Config\\no_scan_folders.txt", SimRoot);
  vplat::File* file = vplat::FileOpen(path, "r");
  if (!file) {
    LogFormat("%s not found.", path);
    return;
  }
  LogMessage("Checking for folders to ignore.");
  char piece[kRulePieceChars + 1];
  int length = 0;
  while ((length = ReadRulePiece(file, piece)) > 0) {
    char rule[kNoScanRuleSize];
    if (!NoScanRuleOf(piece, length, rule)) continue;
    int held = 0;
    // Rules are already in capitals here, so spellings that differ only in case are found as
    // repeats.
    for (int i = 0; i <= r.Last && !held; ++i) held = std::strcmp(r.Rule[i], rule) == 0;
    if (held) continue;
    // Reading goes on when the table is full, so that each dropped rule is named in the log.
    if (r.Last + 1 >= kMaxNoScanRules) {
      LogFormat("Rule dropped, %d folders are ignored already: %s", kMaxNoScanRules, rule);
      continue;
    }
    ++r.Last;
    CopyBounded(r.Rule[r.Last], kNoScanRuleSize, rule);
    LogFormat("Ignoring(%d): %s", r.Last + 1, rule);
  }
  vplat::FileClose(file);
  LogFormat("%d folders to ignore.", r.Last);
}

int IsNoScanFolder(const char* folder) {
  if (!folder) return 0;
  char test[kPathSize + 2];
  // The added backslash lets a rule match the first name of a relative folder: "Static" is tested
  // as "\STATIC". A rule matches anywhere in the path, so "\STAT" would also exclude
  // "\STATIC_A320".
  std::snprintf(test, sizeof test, "\\%s", folder);
  UpperText(test);
  for (int i = 0; i <= NoScanRules.Last && i < kMaxNoScanRules; ++i) {
    if (!std::strstr(test, NoScanRules.Rule[i])) continue;
    LogFormat("Ignoring folder: %s because of rule: %s", folder, NoScanRules.Rule[i]);
    return 1;
  }
  return 0;
}

// Frees the blocks, so pointers and references to entries end here. The table can be used again at
// once, as ScannedAircraftSlot makes new blocks on demand.
void ClearAircraftTables() {
  for (ScannedAircraftEntry*& block : ScannedAircraft.Entry.Block) {
    delete[] block;
    block = nullptr;
  }
  ScannedAircraft.Count = 0;
}

// Looks one level deep: each direct sub-folder is taken as a possible aircraft, and one without an
// aircraft.cfg adds nothing.
void ScanAircraftDbFolder(const char* folder) {
  LoadNoScanFolders();
  char base[kPathSize + 2];
  CopyBounded(base, sizeof base, folder);
  size_t n = std::strlen(base);
  while (n > 0 && base[n - 1] == '\\') base[--n] = 0;
  for (const std::string& name : ListFolderNames(base, "*", 1)) {
    char sub[kPathSize + kScanPathSize];
    std::snprintf(sub, sizeof sub, "%s\\%s", base, name.c_str());
    // The rule is tested against the whole path, so a rule naming a parent folder excludes
    // everything below it.
    if (IsNoScanFolder(sub)) continue;
    if (ScannedAircraft.Count >= kMaxScannedAircraft) continue;  // listed, not read
    ScanOneAircraft(sub, name.c_str());
  }
}

int ReadOverrideCfg(int index, const char* fileName) {
  // NextEntry fills the slot at Count, so no other index can be served. On 1 the entry is filled
  // but not yet counted; the caller raises Count.
  if (index < 0 || index >= kMaxScannedAircraft || index != ScannedAircraft.Count) return 0;
  ScannedAircraftEntry* e = NextEntry();
  if (!e) return 0;
  char type[kScanPathSize];
  CopyBounded(type, sizeof type, fileName);
  size_t n = std::strlen(type);
  if (n > 4 && (type[n - 4] == '.')) type[n - 4] = 0;
  char folderName[kScanPathSize];
  // Copied before the capitals are made, so the folder name shown keeps the file's own spelling.
  CopyBounded(folderName, sizeof folderName, type);
  UpperText(type);
  char overrides[kPathSize + 40];
  std::snprintf(overrides, sizeof overrides, "%sValtorine\\Aircraft\\Overrides\\", SimRoot);
  if (LoadAircraft(type, "", overrides, "") <= 0) {
    ClearEntry(*e);
    return 0;
  }
  CopyBounded(e->Type, kScanTypeSize, AircraftConfig.TYPE[0] ? AircraftConfig.TYPE : type);
  DisplayNameOfLoadedType(e->DisplayName, kScanNameSize);
  const char* variant = AircraftConfig.REG;
  if (variant[0]) {
    AppendBounded(e->DisplayName, kScanNameSize, " ");
    AppendBounded(e->DisplayName, kScanNameSize, variant);
    char tail[kScanTypeSize + 2];
    std::snprintf(tail, sizeof tail, "_%s", variant);
    size_t f = std::strlen(folderName), t = std::strlen(tail);
    // Cuts the folder name at the first "_variant", whatever its case: "A320_x1" with variant "X1"
    // matches at 4 and leaves "A320". Writing the limit as i + t <= f avoids an unsigned wrap when
    // the tail is longer than the name.
    for (size_t i = 0; i + t <= f; ++i) {
      bool same = true;
      for (size_t k = 0; k < t && same; ++k)
        same = std::toupper(static_cast<unsigned char>(folderName[i + k])) == std::toupper(static_cast<unsigned char>(tail[k]));
      if (same) {
        folderName[i] = 0;
        break;
      }
    }
  }
  CopyBounded(e->FolderName, kScanPathSize, folderName);
  CopyBounded(e->Variant, kScanTypeSize, variant);
  e->MaxGrossWeight = AircraftConfig.MAXGROSSWEIGHT;
  e->EmptyWeight = AircraftConfig.EMPTYWEIGHT;
  e->EngineClass = EngineClassOfLoadedType(0);
  e->NoVariant = variant[0] ? 0 : 1;
  // There is no aircraft.cfg to fall back on here, so an override must bring its own weights: at
  // least 2000 gross and 1000 empty. A weight not given fails the same test.
  if (e->MaxGrossWeight < 2000) {
    LogFormat("Override file failure - %s - Max Gross not set.", fileName);
    ClearEntry(*e);
    return 0;
  }
  if (e->EmptyWeight <= 999) {
    LogFormat("Override file failure - %s - Empty Weight not set.", fileName);
    ClearEntry(*e);
    return 0;
  }
  return 1;
}

int ScanAircraft() {
  ClearAircraftTables();
  // The list serves one scan only; left filled, it would make the next scan skip every folder.
  FoldersScanned.clear();
  if (SimulatorKind.Msfs) {
    char overrides[kPathSize + 40];
    std::snprintf(overrides, sizeof overrides, "%sValtorine\\Aircraft\\Overrides", SimRoot);
    for (const std::string& name : ListFolderNames(overrides, "*.cfg", 0)) {
      if (ScannedAircraft.Count >= kMaxOverrideEntries) break;
      // A rejected file leaves Count alone, so the next file reuses its slot.
      if (ReadOverrideCfg(ScannedAircraft.Count, name.c_str())) ScannedAircraft.Count++;
    }
  } else {
    char folder[kPathSize + 48];
    if (SimulatorKind.Generation == 9) {
      std::snprintf(folder, sizeof folder, "%sAircraft", SimRoot);
      ScanLogged(folder);
    } else {
      std::snprintf(folder, sizeof folder, "%sSimObjects\\Airplanes", SimRoot);
      ScanLogged(folder);
      if (SimulatorKind.Generation == 10) {
        std::snprintf(folder, sizeof folder, "%sSimObjects\\Rotorcraft", SimRoot);
        ScanLogged(folder);
      }
      if (SimulatorKind.P3dVersion == 4 || SimulatorKind.P3dVersion == 5) {
        char documents[kPathSize] = "";
        vplat::GetDocumentsFolder(documents, sizeof documents);
        std::snprintf(folder, sizeof folder, "%s\\Prepar3d V%d Add-ons", documents, SimulatorKind.P3dVersion);
        ScanLogged(folder);
      }
    }
    for (int i = 0; i < SimObjectFolders.Count; ++i) {
      // The rules are already loaded at this point, because at least one ScanLogged call above has
      // gone through ScanAircraftDbFolder.
      if (IsNoScanFolder(SimObjectFolders.Paths[i])) continue;
      ScanLogged(SimObjectFolders.Paths[i]);
    }
  }
  // Saved even when nothing was found, so the stored result follows the latest scan.
  SaveAircraftDb();
  return ScannedAircraft.Count;
}

void ResetAircraftScanState() {
  ClearAircraftTables();
  ScannedAircraftBlocksAllowed = -1;
  // With Last back at -1, the next scan reads the rules file again.
  NoScanRules.Last = -1;
  for (auto& rule : NoScanRules.Rule) rule[0] = 0;
}

}  // namespace vt
