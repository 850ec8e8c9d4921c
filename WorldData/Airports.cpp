// The airport database: the readers of airports.cfg and exceptions.cfg into the AirportTable, the
// look-ups by ident and by distance and the airport size class. Every reader goes line by line
// through the shared tokenizer and allocates nothing; every look-up is a linear scan, and a miss
// reads the file once more for the one airport.
#include "WorldData/Airports.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/DatabaseLines.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"

namespace vt {

AirportTableRec AirportTable;
AirportRecord HeldAirport;
AirportExceptionTableRec AirportExceptionTable;
CurrentAirportRec CurrentAirport;
NearbyAirportsRec NearbyAirports;
AirportOverrideRec AirportOverride;
int AirportDbStatus = 0;
double LastAirportLoadLat = 0.0;
double LastAirportLoadLon = 0.0;

namespace {

constexpr int kScratchSlot = kMaxAirports;  // the parse slot beyond the capacity
constexpr int kAreaIdentSize = 8;           // the area load keeps idents of 7 characters
constexpr int kIdentSize = 6;               // the other loads keep 5
constexpr int kAreaNameSize = 62;           // 61 characters
constexpr int kOneAirportNameSize = 64;     // 63 characters in LoadAirportByIcao
// Token lengths: a little longer than the slot each field goes to, so that a longer value still
// reaches the bounded copy (which cuts it and logs the cut); the rest of a longer field is run over.
constexpr int kNumberToken = 32;  // the exceptions file's flags
constexpr int kIdentToken = 16;
constexpr int kShortToken = 16;   // IATA and New ICAO
constexpr int kTextToken = 128;   // names, countries, scenery and BGL paths
constexpr int kFarAway = 99999;             // area-load distance of an airport without a position

// Non-plain columns end only at a comma or the line end (':' and '=' belong to the field);
// "plain" columns also end at ':' and '='. Both drop TABs where the tokenizer does.
constexpr int kUpperField = 0x61;  // upper-cased, ':' and '=' kept
constexpr int kPlainField = 0;     // as written

// Steps the cursor over the separator that ended a field; never past the end of the line.
inline void StepOver() {
  if (Cursor < 0 || Cursor >= kLineBufferSize - 1) return;
  char c = LineBuffer[Cursor];
  if (c != 0 && c != '\n' && c != '\r') ++Cursor;
}

// Runs the cursor on to the separator that ends the current field (a field longer than the
// token stops the scanner before its end).
inline void RunToSeparator(bool plain) {
  while (Cursor >= 0 && Cursor < kLineBufferSize - 1) {
    char c = LineBuffer[Cursor];
    if (c == 0 || c == ',' || c == '\n' || c == '\r' || (plain && (c == ':' || c == '='))) return;
    ++Cursor;
  }
}

inline const char* NextField(int flags, int length) {
  GetTokenN(flags, length);
  RunToSeparator((flags & 0x60) == 0);
  StepOver();
  return Token;
}

// Numeric columns are converted straight from the line: the decimal number at the start of the
// field (leading blanks skipped, the conversion stopping at the first character that is no part
// of it, an empty field giving 0) is what the scanner's copy of the field would convert to.
inline int NextInt() {
  int value = static_cast<int>(std::strtol(LineBuffer + Cursor, nullptr, 10));
  RunToSeparator(false);
  StepOver();
  return value;
}
inline uint16_t NextU16() { return static_cast<uint16_t>(NextInt()); }
inline double NextDouble() {
  double value = std::strtod(LineBuffer + Cursor, nullptr);
  RunToSeparator(false);
  StepOver();
  return value;
}
// 1 when the field at the cursor is empty.
inline bool FieldEmpty() {
  char c = LineBuffer[Cursor];
  return c == 0 || c == ',' || c == '\n' || c == '\r';
}

// An empty line, or one with ';' among its first four characters.
bool IsCommentLine() {
  if (LineLength <= 0) return true;
  char c0 = LineBuffer[0];
  if (c0 == '\n' || c0 == '\r' || c0 == 0) return true;
  for (int i = 0; i < 4 && LineBuffer[i] != 0; ++i)
    if (LineBuffer[i] == ';') return true;
  return false;
}

// Reads the header line; 1 when it holds the header text, else logs and returns 0.
int CheckHeader(DatabaseFile* f) {
  if (ReadDatabaseLine(f, kAirportLineChars) >= 0 && std::strstr(LineBuffer, kAirportsHeader) != nullptr) return 1;
  LogMessage("Error - Incorrect header line in airports.cfg!");
  return 0;
}

int AirportsPath(char* out, int size) { return ConfigFilePath(out, size, "airports.cfg"); }

// ---- reading one airport line into a slot, in four steps (ident, position, the columns up to
// New ICAO, the rest), so that each loader stops where it has what it needs ----------------------

// Column 1. 0 when the ident is empty (the line is ignored).
int ReadIdent(int slot, int identSize) {
  Cursor = 0;
  NextField(kUpperField, kIdentToken);
  if (Token[0] == 0) return 0;
  scpy_s(AirportTable.Icao[slot], identSize, Token, 0);
  std::memcpy(AirportTable.Icao1[slot], AirportTable.Icao[slot], kIcaoSize);
  return 1;
}

void ReadPosition(int slot) {
  AirportTable.Lat[slot] = NextDouble();
  AirportTable.Lon[slot] = NextDouble();
}

// Alt .. New ICAO; then the New ICAO becomes the ident in use when the option asks for it.
void ReadMiddle(int slot, int nameSize, int emptyTa) {
  AirportTable.Alt[slot] = NextInt();
  AirportTable.Rwy[slot] = NextU16();
  AirportTable.Hard[slot] = NextU16();
  AirportTable.Tower[slot] = NextU16();
  AirportTable.Ils[slot] = NextU16();
  scpy_s(AirportTable.Name[slot], nameSize, NextField(kPlainField, kTextToken), 0);
  AirportTable.Surface[slot] = NextU16();
  AirportTable.HardRwy[slot] = NextU16();
  AirportTable.Private[slot] = NextU16();
  AirportTable.Helicopter[slot] = NextU16();
  AirportTable.Military[slot] = NextU16();
  scpy_s(AirportTable.Iata[slot], kIataSize, NextField(kPlainField, kShortToken), 0);
  if (FieldEmpty()) {
    AirportTable.Ta[slot] = static_cast<uint16_t>(emptyTa);
    StepOver();
  } else {
    AirportTable.Ta[slot] = NextU16();
  }
  AirportTable.Tl[slot] = NextU16();
  AirportTable.Ground[slot] = NextU16();
  AirportTable.Customs[slot] = NextU16();
  scpy_s(AirportTable.NewIcao[slot], kIataSize, NextField(kPlainField, kShortToken), 0);
  if (OptionSettings.ENABLE_NEW_AIRPORT_IDS == 1 && std::strlen(AirportTable.NewIcao[slot]) > 3)
    scpy_s(AirportTable.Icao[slot], kIcaoSize, AirportTable.NewIcao[slot], 0);
}

// Status .. Runways (the runway list is read over and not kept); the work fields start clean.
void ReadTail(int slot, int nameSize) {
  AirportTable.Status[slot] = NextU16();
  scpy_s(AirportTable.Country[slot], nameSize, NextField(kPlainField, kTextToken), 0);
  scpy_s(AirportTable.Scenery[slot], kSceneryTextSize, NextField(kUpperField, kTextToken), 0);
  scpy_s(AirportTable.Bgl[slot], kSceneryTextSize, NextField(kUpperField, kTextToken), 0);
  int utco = NextInt();
  AirportTable.Utco[slot] = (utco < -120 || utco > 120) ? 999 : utco;
  // The runway list, the last column, is not kept: nothing after it is read.
  AirportTable.Selected[slot] = 0;
  AirportTable.Work[slot] = 0;
}

// Whole nautical miles between two positions. A position that is not a number (a "nan" field in
// the file) gives no distance: it counts as farther than any airport, not as an undefined cast.
inline int WholeNm(double lat1, double lon1, double lat2, double lon2) {
  double nm = GreatCircle(nullptr, lat1, lon1, lat2, lon2);
  return nm < 1.0e9 ? static_cast<int>(nm) : 1000000000;
}

void CopySlotToRecord(int slot, AirportRecord* r) {
  std::memcpy(r->Icao, AirportTable.Icao[slot], kIcaoSize);
  std::memcpy(r->Icao1, AirportTable.Icao1[slot], kIcaoSize);
  r->Lat = AirportTable.Lat[slot];
  r->Lon = AirportTable.Lon[slot];
  r->Alt = AirportTable.Alt[slot];
  r->Rwy = AirportTable.Rwy[slot];
  r->Hard = AirportTable.Hard[slot];
  r->Tower = AirportTable.Tower[slot];
  r->Ils = AirportTable.Ils[slot];
  std::memcpy(r->Name, AirportTable.Name[slot], kAirportNameSize);
  r->Surface = AirportTable.Surface[slot];
  r->HardRwy = AirportTable.HardRwy[slot];
  r->Private = AirportTable.Private[slot];
  r->Helicopter = AirportTable.Helicopter[slot];
  r->Military = AirportTable.Military[slot];
  std::memcpy(r->Iata, AirportTable.Iata[slot], kIataSize);
  r->Ta = AirportTable.Ta[slot];
  r->Tl = AirportTable.Tl[slot];
  r->Ground = AirportTable.Ground[slot];
  r->Customs = AirportTable.Customs[slot];
  std::memcpy(r->NewIcao, AirportTable.NewIcao[slot], kIataSize);
  r->Status = AirportTable.Status[slot];
  std::memcpy(r->Country, AirportTable.Country[slot], kAirportNameSize);
  std::memcpy(r->Scenery, AirportTable.Scenery[slot], kSceneryTextSize);
  std::memcpy(r->Bgl, AirportTable.Bgl[slot], kSceneryTextSize);
  r->Utco = AirportTable.Utco[slot];
}

void CopyRecordToSlot(const AirportRecord& r, int slot) {
  std::memcpy(AirportTable.Icao[slot], r.Icao, kIcaoSize);
  std::memcpy(AirportTable.Icao1[slot], r.Icao1, kIcaoSize);
  AirportTable.Lat[slot] = r.Lat;
  AirportTable.Lon[slot] = r.Lon;
  AirportTable.Alt[slot] = r.Alt;
  AirportTable.Rwy[slot] = r.Rwy;
  AirportTable.Hard[slot] = r.Hard;
  AirportTable.Tower[slot] = r.Tower;
  AirportTable.Ils[slot] = r.Ils;
  std::memcpy(AirportTable.Name[slot], r.Name, kAirportNameSize);
  AirportTable.Surface[slot] = r.Surface;
  AirportTable.HardRwy[slot] = r.HardRwy;
  AirportTable.Private[slot] = r.Private;
  AirportTable.Helicopter[slot] = r.Helicopter;
  AirportTable.Military[slot] = r.Military;
  std::memcpy(AirportTable.Iata[slot], r.Iata, kIataSize);
  AirportTable.Ta[slot] = r.Ta;
  AirportTable.Tl[slot] = r.Tl;
  AirportTable.Ground[slot] = r.Ground;
  AirportTable.Customs[slot] = r.Customs;
  std::memcpy(AirportTable.NewIcao[slot], r.NewIcao, kIataSize);
  AirportTable.Status[slot] = r.Status;
  std::memcpy(AirportTable.Country[slot], r.Country, kAirportNameSize);
  std::memcpy(AirportTable.Scenery[slot], r.Scenery, kSceneryTextSize);
  std::memcpy(AirportTable.Bgl[slot], r.Bgl, kSceneryTextSize);
  AirportTable.Utco[slot] = r.Utco;
  AirportTable.Distance[slot] = 0;
  AirportTable.Selected[slot] = 0;
  AirportTable.Work[slot] = 0;
}

// ---- duplicate count of the area load: how many entries below the count carry an ident ------
// An open-addressed table over the idents in use, rebuilt by every area load, so that counting
// the duplicates of 32000 lines stays linear.
constexpr uint32_t kIdentHashSlots = 65536;  // a power of two, above twice the capacity
struct IdentCount {
  char Icao[kIcaoSize];
  int32_t Count;
};
IdentCount IdentHash[kIdentHashSlots];

uint32_t HashIdent(const char* icao) {
  uint32_t h = 2166136261u;
  for (int i = 0; i < kIcaoSize && icao[i]; ++i) h = (h ^ static_cast<unsigned char>(icao[i])) * 16777619u;
  return h & (kIdentHashSlots - 1);
}

IdentCount& IdentSlot(const char* icao) {
  uint32_t h = HashIdent(icao);
  while (IdentHash[h].Count != 0 && std::strncmp(IdentHash[h].Icao, icao, kIcaoSize) != 0)
    h = (h + 1) & (kIdentHashSlots - 1);
  return IdentHash[h];
}

void CountIdent(const char* icao) {
  IdentCount& e = IdentSlot(icao);
  if (e.Count == 0) std::memcpy(e.Icao, icao, kIcaoSize);
  ++e.Count;
}

int IdentsCounted(const char* icao) { return IdentSlot(icao).Count; }

}  // namespace

// ---- loads -----------------------------------------------------------------------------------

int LSA(char* departure, int minNm, int maxNm, int runwayFeet) {
  if (!departure) return 0;
  UpperCase(departure);
  if (std::strlen(departure) > 6) return 0;

  char path[kPathSize];
  AirportsPath(path, kPathSize);
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    LogFormat("ERROR: Airports DB not found (%s)", path);
    AirportDbStatus = -1;
    return 0;
  }

  int dep = FindAirportAnyIcao(departure);
  if (dep == kNoAirport) {
    CloseDatabaseFile(&db);
    AirportDbStatus = -1;
    return 0;
  }
  if (dep < 0) dep = -dep;

  if (!CheckHeader(&db)) {
    CloseDatabaseFile(&db);
    AirportDbStatus = -1;
    return 0;
  }
  if (minNm >= 2) {
    // Rebuild the table around the departure.
    HoldAirport(dep);
    AirportTable.Count = 0;
    PlaceHeldAirport(0, nullptr);
    dep = 0;
    AirportTable.Count = 1;
  }

  double refLat = AirportTable.Lat[dep];
  double refLon = AirportTable.Lon[dep];
  if (HeldAirport.Lat != 0.0 && HeldAirport.Lon != 0.0) {
    refLat = HeldAirport.Lat;
    refLon = HeldAirport.Lon;
  }

  std::memset(IdentHash, 0, sizeof IdentHash);
  for (int i = 0; i < AirportTable.Count; ++i) CountIdent(AirportTable.Icao[i]);

  int linesRead = 0, refusedSuitability = 0, refusedDistance = 0, duplicates = 0;
  char issues[kIssueTextSize];
  while (AirportTable.Count < kMaxAirports && ReadDatabaseLine(&db, kAirportLineChars) >= 0) {
    if (IsCommentLine()) continue;
    const int slot = AirportTable.Count;
    if (!ReadIdent(slot, kAreaIdentSize)) continue;
    if (std::strcmp(AirportTable.Icao[slot], AirportTable.Icao[0]) == 0) continue;
    duplicates += IdentsCounted(AirportTable.Icao[slot]);
    ++linesRead;

    ReadPosition(slot);
    int distance = kFarAway;
    if (AirportTable.Lat[slot] != 0.0 && AirportTable.Lon[slot] != 0.0)
      distance = WholeNm(refLat, refLon, AirportTable.Lat[slot], AirportTable.Lon[slot]);
    if ((maxNm > minNm && distance > maxNm) || distance < minNm) {
      ++refusedDistance;
      continue;
    }
    AirportTable.Distance[slot] = distance;
    ReadMiddle(slot, kAreaNameSize, 0);
    ReadTail(slot, kAreaNameSize);

    IAA(dep, slot, -1, issues, kIssueTextSize, nullptr, 1);
    if (issues[0] != 0) {
      ++refusedSuitability;
      continue;
    }
    AirportTable.Selected[slot] = 0;
    CountIdent(AirportTable.Icao[slot]);
    ++AirportTable.Count;
  }
  CloseDatabaseFile(&db);
  // Every airport appended stays below the count.
  LoadAirportExceptions();

  LogFormat("LSA: %d airports loaded of %d- dep:%s min:%d max:%d rwy:%d R-A:%d R-DI:%d R-DU:%d Ex:%d",
            AirportTable.Count, linesRead, departure, minNm, maxNm, runwayFeet, refusedSuitability,
            refusedDistance, duplicates, AirportExceptionTable.Count);
  if (AirportTable.Count > 0) AirportDbStatus = 1;
  return 1;
}

int LoadAirportsNearAircraft() {
  char path[kPathSize];
  AirportsPath(path, kPathSize);
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    LogFormat("ERROR: Airports DB not found (%s)", path);
    AirportDbStatus = -1;
    return 0;
  }

  double lat = 0.0, lon = 0.0;
  GetAvar("(A:PLANE LATITUDE,degrees)", &lat, nullptr, nullptr);
  GetAvar("(A:PLANE LONGITUDE,degrees)", &lon, nullptr, nullptr);
  LastAirportLoadLat = lat;
  LastAirportLoadLon = lon;
  // The gauges wait until the simulator has placed the aircraft; the administrator loads around
  // whatever position it reads.
  if (CurrentDeliverable != Deliverable::Administrator && std::fabs(SimStateRecord.PlaneLatitude) < 1.0 &&
      std::fabs(SimStateRecord.PlaneLongitude) < 1.0) {
    LogFormat("Waiting for aircraft to materialize at %f, %f.", lat, lon);
    CloseDatabaseFile(&db);
    return 0;
  }

  if (!CheckHeader(&db)) {
    CloseDatabaseFile(&db);
    AirportDbStatus = -1;
    return 0;
  }
  AirportTable.Count = 0;
  const int range = AircraftConfig.MaxRange;
  while (AirportTable.Count < kMaxAirports && ReadDatabaseLine(&db, kAirportLineChars) >= 0) {
    if (IsCommentLine()) continue;
    const int slot = AirportTable.Count;
    if (!ReadIdent(slot, kIdentSize)) continue;
    ReadPosition(slot);
    int distance = WholeNm(lat, lon, AirportTable.Lat[slot], AirportTable.Lon[slot]);
    if (range > 0 && distance > range) continue;
    AirportTable.Distance[slot] = distance;
    ReadMiddle(slot, kAreaNameSize, 0);
    ReadTail(slot, kAreaNameSize);
    ++AirportTable.Count;
  }
  CloseDatabaseFile(&db);
  if (AirportTable.Count >= 1) {
    AirportDbStatus = 1;
    LoadAirportExceptions();
  }
  LogFormat("Airports Loaded: %d, Ex:%d, La: %f, Lo: %f", AirportTable.Count, AirportExceptionTable.Count, lat,
            lon);
  return AirportTable.Count >= 1 ? 1 : 0;
}

int LoadAirportByIcao(char* icao) {
  if (!icao || std::strlen(icao) >= 7) return 0;
  UpperCase(icao);
  if (AirportTable.Count >= kMaxAirports) {
    LogFormat("Airport table full (%d): %s not loaded", AirportTable.Count, icao);
    return 0;
  }
  char path[kPathSize];
  AirportsPath(path, kPathSize);
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) return 0;
  if (!CheckHeader(&db)) {
    CloseDatabaseFile(&db);
    return 0;
  }
  const bool newIds = OptionSettings.ENABLE_NEW_AIRPORT_IDS == 1;
  const int slot = AirportTable.Count;
  while (ReadDatabaseLine(&db, kAirportLineChars) >= 0) {
    if (IsCommentLine()) continue;
    if (!ReadIdent(slot, kIdentSize)) continue;
    // Without new idents the ident in use is the column-1 ident: no need to read further.
    if (!newIds && std::strcmp(AirportTable.Icao1[slot], icao) != 0) continue;
    ReadPosition(slot);
    ReadMiddle(slot, kOneAirportNameSize, 0);
    if (std::strcmp(AirportTable.Icao[slot], icao) == 0 || std::strcmp(AirportTable.Icao1[slot], icao) == 0) {
      ReadTail(slot, kOneAirportNameSize);
      AirportTable.Distance[slot] = 0;
      ++AirportTable.Count;
      break;
    }
  }
  CloseDatabaseFile(&db);
  return 1;
}

int LoadAirportsByIcaoList(char* icao) {
  if (!icao) return -1;
  UpperCase(icao);
  if (HeldAirport.Icao[0] != 0 && std::strcmp(HeldAirport.Icao, icao) == 0) return 1;
  HeldAirport.Found = 0;
  HeldAirport.Icao[0] = 0;

  int index = FindAirportAnyIcao(icao);
  if (index != kNoAirport) {
    CopySlotToRecord(index < 0 ? -index : index, &HeldAirport);
    HeldAirport.Found = 1;
  } else {
    char path[kPathSize];
    AirportsPath(path, kPathSize);
    DatabaseFile db;
    if (!OpenDatabaseFile(&db, path)) return 0;
    if (!CheckHeader(&db)) {
      CloseDatabaseFile(&db);
      return 0;
    }
    while (ReadDatabaseLine(&db, kAirportLineChars) >= 0) {
      if (IsCommentLine()) continue;
      if (!ReadIdent(kScratchSlot, kIdentSize)) continue;
      ReadPosition(kScratchSlot);
      ReadMiddle(kScratchSlot, kAreaNameSize, 18000);
      if (std::strcmp(AirportTable.Icao[kScratchSlot], icao) == 0 ||
          std::strcmp(AirportTable.Icao1[kScratchSlot], icao) == 0) {
        ReadTail(kScratchSlot, kAreaNameSize);
        CopySlotToRecord(kScratchSlot, &HeldAirport);
        HeldAirport.Found = 1;
        break;
      }
    }
    CloseDatabaseFile(&db);
  }
  return HeldAirport.Icao[0] != 0 ? 1 : -1;
}

int HoldAirport(int index) {
  if (index < 0 || index >= AirportTable.Count) return 0;
  CopySlotToRecord(index, &HeldAirport);
  HeldAirport.Found = 1;
  return 1;
}

int PlaceHeldAirport(int index, char* previousIcao) {
  // The slot at the count is the next free one: the held airport may go there.
  if (!HeldAirport.Found || HeldAirport.Icao[0] == 0) return 0;
  if (index < 0 || index > AirportTable.Count || index >= kMaxAirports) return 0;
  if (previousIcao) std::memcpy(previousIcao, AirportTable.Icao[index], kIcaoSize);
  CopyRecordToSlot(HeldAirport, index);
  return 1;
}

int LoadAirportExceptions() {
  AirportExceptionTable.Count = 0;
  char path[kPathSize];
  ConfigFilePath(path, kPathSize, "exceptions.cfg");
  DatabaseFile db;
  if (!OpenDatabaseFile(&db, path)) {
    LogFormat("Exceptions.cfg not found (%s)", path);
    return 0;
  }
  LogMessage("Reading Airport Exception data.");
  while (AirportExceptionTable.Count < kMaxAirportExceptions && ReadDatabaseLine(&db, 255) >= 0) {
    int n = static_cast<int>(std::strlen(LineBuffer));
    while (n > 0 && (LineBuffer[n - 1] == '\n' || LineBuffer[n - 1] == '\r')) LineBuffer[--n] = 0;
    TrimBlanks(LineBuffer);
    LineLength = static_cast<int>(std::strlen(LineBuffer));
    if (LineLength < 2 || LineBuffer[0] == ';') continue;

    Cursor = 0;
    AirportExceptionRec& e = AirportExceptionTable.Entry[AirportExceptionTable.Count];
    scpy_s(e.Icao, kIcaoSize, NextField(1, kIdentToken), 0);
    e.Flags = static_cast<int32_t>(std::strtol(NextField(1, kNumberToken), nullptr, 10));

    int index = FindAirportOrNewIcao(e.Icao, 0);
    if (index < 0) {
      LogFormat("%s not needed", e.Icao);
      continue;
    }
    char words[96];
    scpy(words, sizeof words, e.Icao);
    if (e.Flags & kExceptionSurface) {
      AirportTable.Hard[index] = 1;
      if (AirportTable.HardRwy[index] < AirportTable.Rwy[index]) AirportTable.HardRwy[index] = AirportTable.Rwy[index];
      AppendBounded(words, " -surface", sizeof words);
    }
    if (e.Flags & kExceptionTower) {
      AirportTable.Tower[index] = 1;
      AppendBounded(words, " -ct", sizeof words);
    }
    if (e.Flags & kExceptionGround) {
      AirportTable.Ground[index] = 1;
      AppendBounded(words, " -ground", sizeof words);
    }
    if (e.Flags & kExceptionIls) {
      AirportTable.Ils[index] = 3;
      AppendBounded(words, " -ils", sizeof words);
    }
    if (e.Flags & kExceptionSlick) {
      AirportTable.Status[index] = static_cast<uint16_t>(AirportTable.Status[index] | kAirportSlippery);
      AppendBounded(words, " -slick", sizeof words);
    }
    LogMessage(words);
    ++AirportExceptionTable.Count;
  }
  CloseDatabaseFile(&db);
  LogFormat("Exceptions Loaded from exceptions.cfg: %d", AirportExceptionTable.Count);
  return 1;
}

int GetAirportExceptionFlags(const char* icao) {
  if (!icao) return 0;
  for (int i = 0; i < AirportExceptionTable.Count; ++i)
    if (std::strcmp(AirportExceptionTable.Entry[i].Icao, icao) == 0) return AirportExceptionTable.Entry[i].Flags;
  return 0;
}

// ---- look-ups --------------------------------------------------------------------------------

int SearchAirportTable(const char* icao) {
  if (!icao) return -1;
  for (int i = AirportTable.Count - 1; i >= 0; --i)
    if (std::strcmp(AirportTable.Icao[i], icao) == 0 || std::strcmp(AirportTable.Icao1[i], icao) == 0) return i;
  return -1;
}

namespace {

// An ident that may be looked up: 3 characters or more, the first a letter A..Z.
bool PlausibleIdent(const char* icao) {
  if (!icao || std::strlen(icao) < 3) return false;
  char c = icao[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c >= 'A' && c <= 'Z';
}

// Loads one airport into the table by a copy of the ident (upper-cased by the loader) and searches
// again with that copy. Returns LoadAirportByIcao's result; *found receives the index or -1.
int LoadAndSearch(const char* icao, int* found) {
  char wanted[kIcaoSize];
  *found = -1;
  if (std::strlen(icao) >= sizeof wanted) return 0;  // the loader refuses 7 characters or more
  std::memcpy(wanted, icao, std::strlen(icao) + 1);
  int loaded = LoadAirportByIcao(wanted);
  *found = SearchAirportTable(wanted);
  return loaded;
}

}  // namespace

int FindAirport(const char* icao) {
  if (!PlausibleIdent(icao)) return -1;
  int i = SearchAirportTable(icao);
  if (i >= 0) return i;
  LoadAndSearch(icao, &i);
  return i;
}

int FindAirportAnyIcao(const char* icao) {
  if (!PlausibleIdent(icao)) return kNoAirport;
  int i = SearchAirportTable(icao);
  if (i >= 0) return i;
  // Loaded now: minus the index. An airport the file does not hold is no airport at all.
  if (LoadAndSearch(icao, &i) == 1 && i >= 0) return -i;
  return kNoAirport;
}

int FindAirportOrNewIcao(const char* icao, int load) {
  if (!icao || std::strlen(icao) < 3) return -1;
  int i = SearchAirportTable(icao);
  if (i >= 0 || load != 1) return i;
  LoadAndSearch(icao, &i);
  return i;
}

int NearestAirportFrom(double lat, double lon) {
  if (lat == -1.0) {
    lat = SimStateRecord.PlaneLatitude;
    lon = SimStateRecord.PlaneLongitude;
  }
  int best = -1;
  int bestNm = 0;
  for (int i = 0; i < AirportTable.Count; ++i) {
    int nm = WholeNm(lat, lon, AirportTable.Lat[i], AirportTable.Lon[i]);
    if (best < 0 || nm < bestNm) {
      best = i;
      bestNm = nm;
    }
  }
  return best;
}

int NearestAirport() {
  int i = NearestAirportFrom(-1.0, 0.0);
  if (i >= 0) return i;
  LoadAirportsNearAircraft();
  return NearestAirportFrom(-1.0, 0.0);
}

int IdentifyCurrentAirport() {
  CurrentAirport.Index = -1;
  int nearest = NearestAirport();
  if (nearest >= 0) {
    CurrentAirport.Index = nearest;
    std::memcpy(CurrentAirport.Icao, AirportTable.Icao[nearest], kIcaoSize);
  }
  const double lat = SimStateRecord.PlaneLatitude;
  const double lon = SimStateRecord.PlaneLongitude;
  NearbyAirports.Count = 0;
  int counted = 0;
  for (int i = 0; i < AirportTable.Count; ++i) {
    int nm = WholeNm(lat, lon, AirportTable.Lat[i], AirportTable.Lon[i]);
    if (nm >= 6) continue;
    ++counted;
    if (NearbyAirports.Count < kMaxNearbyAirports) {
      NearbyAirportRec& e = NearbyAirports.Entry[NearbyAirports.Count++];
      std::memcpy(e.Icao, AirportTable.Icao[i], kIcaoSize);
      scpy_s(e.Name, kNearbyNameSize, AirportTable.Name[i], 0);
      e.Distance = nm;
    }
  }
  if (AirportOverride.Active && std::strcmp(CurrentAirport.Icao, AirportOverride.IdentifiedIcao) == 0)
    scpy_s(CurrentAirport.Icao, kIcaoSize, AirportOverride.ChosenIcao, 0);
  return counted;
}

int AircraftNearAirport(const char* icao) {
  if (!icao || SimStateRecord.SimOnGround < 0.5) return 0;
  if (NearestAirport() >= 0 && std::strcmp(CurrentAirport.Icao, icao) == 0) return 1;
  NearbyAirports.Count = 0;
  const double lat = SimStateRecord.PlaneLatitude;
  const double lon = SimStateRecord.PlaneLongitude;
  for (int i = 0; i < AirportTable.Count; ++i)
    if (std::strcmp(AirportTable.Icao[i], icao) == 0 && WholeNm(lat, lon, AirportTable.Lat[i], AirportTable.Lon[i]) < 6)
      return 1;
  return 0;
}

int AwayFromAirport(const char* icao) {
  int i = FindAirport(icao);
  if (i < 0) return 1;
  int nm = WholeNm(SimStateRecord.PlaneLatitude, SimStateRecord.PlaneLongitude, AirportTable.Lat[i], AirportTable.Lon[i]);
  return nm > 5 ? 1 : 0;
}

int AirportClass(int index) {
  if (index < 0 || index >= AirportTable.Count) return 0;
  const int rwy = AirportTable.Rwy[index];
  int c = rwy < 4000 ? 0 : rwy < 6000 ? 1 : rwy < 8000 ? 2 : rwy < 10000 ? 3 : rwy < 11000 ? 4 : 5;
  const bool ils = AirportTable.Ils[index] != 0;
  const bool tower = AirportTable.Tower[index] == 1;
  if ((ils || tower || AirportTable.Ground[index] == 1) && c < 2) c = 2;
  if (tower && ils && c < 3) c = 3;
  if (AirportTable.HardRwy[index] == 0) c = 0;
  if (AirportTable.Tower[index] == 0 && c > 2) c = 2;
  return c;
}

int AirportClassByIcao(const char* icao) { return AirportClass(FindAirport(icao)); }

int AirportPairValue(const char* icao1, const char* icao2) {
  if (FindAirport(icao1) < 0 || FindAirport(icao2) < 0) return 0;
  return AirlineConfig.LoadFactorAdjust[AirportClassByIcao(icao1)] +
         AirlineConfig.LoadFactorAdjust[AirportClassByIcao(icao2)];
}

void ResetAirportState() {
  std::memset(static_cast<void*>(&AirportTable), 0, sizeof AirportTable);
  std::memset(&HeldAirport, 0, sizeof HeldAirport);
  std::memset(static_cast<void*>(&AirportExceptionTable), 0, sizeof AirportExceptionTable);
  CurrentAirport = CurrentAirportRec{};
  NearbyAirports.Count = 0;
  AirportOverride = AirportOverrideRec{};
  AirportDbStatus = 0;
  LastAirportLoadLat = 0.0;
  LastAirportLoadLon = 0.0;
}

}  // namespace vt
