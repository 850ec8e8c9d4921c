// The airline file and its companions: the airline record, the route and competition fares, the
// economics figures, the charter node list and the airline's preferred parking.
#include "WorldData/Airline.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "WorldData/Runways.h"

namespace vt {

char AirlineCode[kAirlineCodeSize] = "";
int AirlineLoaded = 0;
int AirlineFileAlone = 0;
int AirlineRandomFO = 0;
int AirlineRandomFA = 0;

namespace {

constexpr int kAirlineLineChars = 255;
constexpr int kParkingLineChars = 511;
constexpr char kAirlinesFolder[] = "Valtorine\\Airlines\\";

// The start values of the record: LoadAirline returns the record to them before it reads a file.
const AirlineConfigRec kAirlineStart{};

int SsfI101Logged = 0;  // "SSF I101" written once after an overrun report
int SsfZ101Logged = 0;  // "SSF Z101" likewise

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline char At(int index) {
  if (index < 0 || index >= kLineBufferSize) return 0;
  return LineBuffer[index];
}

// The lines "ERROR: LoadAirline not opened", "Loaded Airline", "JETA=" and "AVGAS=" are written
// only before the options file has been read in the run, and while DONT_DISPLAY_OPTIONS is 0.
bool ShowLoadLines() {
  return OptionSettings.OptionsLoadCount == 0 && OptionSettings.DONT_DISPLAY_OPTIONS == 0;
}

// One numeric key of the airline file: the field it fills, its clamp (0 = no bound on that side)
// and its log text.
struct NumericKey {
  const char* key;
  int32_t AirlineConfigRec::*field;
  int low;
  int high;
  const char* log;
};

constexpr NumericKey kNumericKeys[] = {
    {"ROLE", &AirlineConfigRec::ROLE, 0, 0, "Role: %d"},
    {"LOADAVG", &AirlineConfigRec::LOADAVG, 0, 0, "LoadAvg: %d"},
    {"SPECIALIZATION", &AirlineConfigRec::SPECIALIZATION, 0, 0, "Specialization: %d"},
    {"ASSIGNGATES", &AirlineConfigRec::ASSIGNGATES, 0, 0, "AssignGates: %d"},
    {"SCORELOCAL", &AirlineConfigRec::SCORELOCAL, 0, 0, "ScoreLocal: %d"},
    {"MILITARY", &AirlineConfigRec::MILITARY, 0, 2, "Military: %d"},
    {"NUMERIC", &AirlineConfigRec::NUMERIC, 0, 0, "Numeric: %d"},
    {"NEEDILS", &AirlineConfigRec::NEEDILS, 0, 0, "NeedILS: %d"},
    {"NEEDCT", &AirlineConfigRec::NEEDCT, 0, 0, "NeedCT: %d"},
    {"MUSICBOARD", &AirlineConfigRec::MUSICBOARD, 0, 0, "MusicBoard: %d"},
    {"MUSICTAXI", &AirlineConfigRec::MUSICTAXI, 0, 0, "MusicTaxi: %d"},
    {"REQUIREDAC", &AirlineConfigRec::REQUIREDAC, 0, 0, "RequiredAC: %d"},
    {"STRICTMODE", &AirlineConfigRec::STRICTMODE, 0, 0, "StrictMode: %d"},
    {"CHECKRIDE", &AirlineConfigRec::CHECKRIDE, 0, 0, "Checkride: %d"},
    {"DROPHOURS", &AirlineConfigRec::DROPHOURS, 1, 168, "DropHours: %d"},
    {"LOADWHAT", &AirlineConfigRec::LOADWHAT, 0, 0, "LoadWhat: %d"},
    {"ITEMFLOOR", &AirlineConfigRec::ITEMFLOOR, 0, 0, "ItemFloor: %d"},
    {"MAXFLIGHTNO", &AirlineConfigRec::MAXFLIGHTNO, 0, 0, "MaxFlightNo: %d"},
    {"FODOESBELT", &AirlineConfigRec::FODOESBELT, 0, 0, "FODoesBelt: %d"},
    {"CREWDOEXITS", &AirlineConfigRec::CREWDOEXITS, 0, 0, "CrewDoExits: %d"},
    {"SPECIALPCT", &AirlineConfigRec::SPECIALPCT, 0, 0, "SpecialPct: %d"},
    {"PAXPCT", &AirlineConfigRec::PAXPCT, 0, 0, "PAXPct: %d"},
    {"DEFTIMELIMIT", &AirlineConfigRec::DEFTIMELIMIT, 0, 0, "DefTimeLimit: %d"},
    {"TRANSITION", &AirlineConfigRec::TRANSITION, 0, 0, "Transition: %d"},
    {"HOMEBIAS", &AirlineConfigRec::HOMEBIAS, 0, 0, "HomeBias: %d"},
    {"MAXFLIGHTS", &AirlineConfigRec::MAXFLIGHTS, 0, 0, "MaxFlights: %d"},
    {"LANDVISIBILITY", &AirlineConfigRec::LANDVISIBILITY, 0, 0, "Visibility: %d"},
    {"LANDCEILING", &AirlineConfigRec::LANDCEILING, 0, 0, "Ceiling: %d"},
    {"LANDMAXWIND", &AirlineConfigRec::LANDMAXWIND, 0, 0, "MaxWind: %d"},
    {"AUTOSERVICE", &AirlineConfigRec::AUTOSERVICE, 0, 0, "AutoService: %d"},
    {"POLICY_BLOCK_TIME", &AirlineConfigRec::POLICY_BLOCK_TIME, 0, 1, "Policy Block Time: %d"},
    {"POLICYETE", &AirlineConfigRec::POLICY_BLOCK_TIME, 0, 1, "Policy Block Time: %d"},
    {"ETEDENYMIN", &AirlineConfigRec::ETEDENYMIN, 0, 0, "ETEDenyMin: %d"},
    {"POLICYFUEL", &AirlineConfigRec::POLICYFUEL, 0, 0, "PolicyFuel: %d"},
    {"POLICYCARGO", &AirlineConfigRec::POLICYCARGO, 0, 0, "PolicyCargo: %d"},
    {"POLICYLIGHTS_LL", &AirlineConfigRec::POLICYLIGHTS_LL, 0, 0, "PolicyLights_LL: %d"},
    {"POLICYLIGHTS", &AirlineConfigRec::POLICYLIGHTS_LL, 0, 0, "PolicyLights_LL: %d"},
    {"POLICYLIGHTS_LL_OFF_ABOVE", &AirlineConfigRec::POLICYLIGHTS_LL_OFF_ABOVE, 0, 0,
     "PolicyLights_LL_Off_Above: %d"},
    {"POLICYLIGHTS_LL_ALTITUDE", &AirlineConfigRec::POLICYLIGHTS_LL_ALTITUDE, 6000, 21000,
     "PolicyLights_LL_Altitude: %d"},
    {"POLICYGRASS", &AirlineConfigRec::POLICYGRASS, 0, 0, "PolicyGrass: %d"},
    {"CHARTERPCT", &AirlineConfigRec::CHARTERPCT, 0, 0, "CharterPct: %d"},
    {"RAMPOPTIONAL", &AirlineConfigRec::RAMPOPTIONAL, 0, 0, "RampOptional: %d"},
    {"CHARTERMAX", &AirlineConfigRec::CHARTERMAX, 0, 0, "CharterMax: %d"},
    {"ARRIVALMIN", &AirlineConfigRec::ARRIVALMIN, 15, 239, "ArrivalMin: %d"},
    {"GATEREADY", &AirlineConfigRec::GATEREADY, 10, 60, "GateReady: %d"},
    {"HOURS_BETWEEN_MEALS", &AirlineConfigRec::HOURS_BETWEEN_MEALS, 3, 12, "Hours_Between_Meals: %d"},
};

// One text key: the field, its width (terminator included), whether it is upper-cased and its log
// text (nullptr: not logged).
struct TextKey {
  const char* key;
  char* (*field)();
  int size;
  int upper;
  const char* log;
};

constexpr TextKey kTextKeys[] = {
    {"NAME", [] { return AirlineConfig.NAME; }, kAirlineNameSize, 0, nullptr},
    {"SHORTNAME", [] { return AirlineConfig.SHORTNAME; }, kAirlineNameSize, 0, nullptr},
    {"DISPLAYNAME", [] { return AirlineConfig.DISPLAYNAME; }, kAirlineNameSize, 0, nullptr},
    {"ATCNAME", [] { return AirlineConfig.ATCNAME; }, kAirlineNameSize, 0, "ATCName: %s"},
    {"CODE", [] { return AirlineConfig.CODE; }, kAirlineShortSize, 0, "Code: %s"},
    {"HOMEBASE", [] { return AirlineConfig.HOMEBASE; }, kAirlineShortSize, 1, "HomeBase: %s"},
    {"LANGUAGE", [] { return AirlineConfig.LANGUAGE; }, kAirlineShortSize, 1, "Language: %s"},
    {"CURRENCY", [] { return AirlineConfig.CURRENCY; }, kAirlineShortSize, 1, nullptr},
};

// The keys in the order the writer puts them; the text and numeric keys take their field from the
// reader's tables above, the others are written by WriteSpecialKey.
constexpr const char* kWriterOrder[] = {
    "NAME", "SHORTNAME", "DISPLAYNAME", "ATCNAME", "CODE", "ARRIVALMAX", "ARRIVALMIN", "ASSIGNGATES",
    "AUTOSERVICE", "CHARTERMAX", "CHARTERPCT", "CHECKRIDE", "CREWDOEXITS", "CURRENCY", "DEFTIMELIMIT",
    "DROPHOURS", "ETEDENYMIN", "FODOESBELT", "GATEREADY", "HOMEBASE", "HOMEBIAS", "HOURS_BETWEEN_MEALS",
    "ITEMFLOOR", "LANDCEILING", "LANDMAXWIND", "LANDVISIBILITY", "LANGUAGE", "LOADAVG", "LOADWHAT",
    "MAINTENANCE", "MAXFLIGHTS", "MAXFLIGHTNO", "MILITARY", "MUSICBOARD", "MUSICTAXI", "NEEDCT",
    "NEEDILS", "NUMERIC", "PAYLEVEL", "PAXPCT", "POLICYCARGO", "POLICY_BLOCK_TIME", "POLICYFUEL",
    "POLICYGRASS", "POLICYLIGHTS_LL", "POLICYLIGHTS_LL_ALTITUDE", "POLICYLIGHTS_LL_OFF_ABOVE",
    "POLICYPOS", "POSREPORTS", "PREFERREDFA", "PREFERREDFO", "RAMPOPTIONAL", "REQUIREDAC", "ROLE",
    "SETCODE", "SPECIALIZATION", "STRICTMODE", "SCORELOCAL", "SPECIALPCT", "TRANSITION",
};

// The three keys whose number is followed by tabs and a comment.
struct CommentedKey {
  const char* key;
  int tabs;
  const char* comment;
};
constexpr CommentedKey kCommentedKeys[] = {
    {"POLICY_BLOCK_TIME", 6, "; 1 = Two free Block Time revisions possible per flight."},
    {"POLICYLIGHTS_LL", 7,
     "; 1 = Landing Lights must be on while below the flight's specified altitude.  0 (default)."},
    {"POLICYLIGHTS_LL_OFF_ABOVE", 5,
     "; 1 (default) = Landing lights must remain off while above the flight's specified altitude."},
};

void LogValue(const char* format, int value) {
  if (OptionSettings.AirlineQuiet) return;
  LogFormat(format, value);
}

void LogTextValue(const char* format, const char* value) {
  if (OptionSettings.AirlineQuiet) return;
  LogFormat(format, value);
}

// The next value field of a KEY=value line (ending at ':', '=', ',' or the line end, TABs dropped).
int ReadValue(int upper) { return GetToken(upper ? 1 : 0); }

// A price as the record holds it: rounded to a double in memory, so that the whole number logged
// is the same on both targets (the 32-bit build may otherwise cut the wider register value).
double StoredPrice(double value) {
  volatile double stored = value;
  return stored;
}

int ReadNumber() {
  ReadValue(1);
  return LeadingInt(Token);
}

// PREFERREDFO / PREFERREDFA: as written, at most 15 characters; "NONE" in any letter case is NONE.
void ReadVoiceSet(char* field) {
  ReadValue(0);
  scpy_s(field, kVoiceSetNameSize, Token, 0);
  char upper[kVoiceSetNameSize];
  scpy_s(upper, kVoiceSetNameSize, field, 0);
  UpperCase(upper);
  if (std::strcmp(upper, "NONE") == 0) std::strcpy(field, "NONE");
}

// PAYLEVEL=n,rate,name: level n (0..9) gets the rate when the rate field is not empty, then the
// name when that is not empty (a name of 20 characters or more becomes "Level <n+1>").
void ReadPayLevel() {
  int n = ReadNumber();
  StepOverSeparator();
  int rateLength = ReadValue(1);
  if (n < 0 || n >= kPayLevels || rateLength == 0) return;
  AirlineConfig.PayRate[n] = LeadingInt(Token);
  StepOverSeparator();
  GetTokenN(0, kPayLevelNameSize);
  int nameLength = static_cast<int>(std::strlen(Token));
  if (nameLength == 0) return;
  if (nameLength < 20) {
    scpy_s(AirlineConfig.PayLevelName[n], kPayLevelNameSize, Token, 0);
  } else {
    std::snprintf(AirlineConfig.PayLevelName[n], kPayLevelNameSize, "Level %d", n + 1);
  }
}

void ReadDispatcher() {
  ReadValue(0);
  if (ProfileSettings.DispatcherCount < 0) ProfileSettings.DispatcherCount = 0;
  if (ProfileSettings.DispatcherCount >= kMaxDispatchers) return;
  scpy_s(ProfileSettings.Dispatchers[ProfileSettings.DispatcherCount], kProfileNameSize, Token, 0);
  ProfileSettings.DispatcherCount += 1;
}

// POLICYPOS: 0 switches position reports off; any other value is kept within 10..70, switches them
// on and sets the report window to the value + 10 and the value - 5.
void ReadPolicyPos() {
  int value = ReadNumber();
  if (value != 0) {
    ClampInt(&value, 10, 70);
    AirlineConfig.PositionReportMode = 2;
    AirlineConfig.PositionWindowHigh = value + 10;
    AirlineConfig.PositionWindowLow = value - 5;
  } else {
    AirlineConfig.PositionReportMode = 0;
  }
  AirlineConfig.POLICYPOS = value;
  LogValue("PolicyPOS: %d", value);
}

void ReadMaintenance() {
  ReadValue(1);
  int level = 0;
  switch (Token[0]) {
    case 'A': level = 0; break;
    case 'B': level = 1; break;
    case 'C': level = 2; break;
    case 'D': level = 3; break;
    default: level = 0; break;
  }
  AirlineConfig.MAINTENANCE = level;
  LogTextValue("Maintenance: %s", Token);
}

// CURRENCY beginning with a currency sign of the code page (a byte of 0x80 or above): the sign is
// dropped and the three characters after it are kept.
void DropCurrencySign(char* value) {
  if (std::strlen(value) < 2 || static_cast<unsigned char>(value[0]) < 0x80) return;
  char rest[kAirlineShortSize];
  scpy_s(rest, 4, value + 1, 0);
  std::strcpy(value, rest);
}

// The writer's keys that are neither plain texts nor plain numbers. 1 when key was one of them.
int WriteSpecialKey(Rewrite& out, const char* key) {
  const AirlineConfigRec& a = AirlineConfig;
  if (std::strcmp(key, "ARRIVALMAX") == 0) {
    out.Printf("ARRIVALMAX=%d\n", a.ARRIVALMAX);
  } else if (std::strcmp(key, "SETCODE") == 0) {
    out.Printf("SETCODE=%d\n", a.SETCODE);
  } else if (std::strcmp(key, "MAINTENANCE") == 0) {
    int level = (a.MAINTENANCE >= 0 && a.MAINTENANCE <= 3) ? a.MAINTENANCE : 0;
    out.Printf("MAINTENANCE=%c\n", static_cast<char>('A' + level));
  } else if (std::strcmp(key, "PAYLEVEL") == 0) {
    for (int n = 0; n < kPayLevels; ++n) out.Printf("PAYLEVEL=%d,%d,%s\n", n, a.PayRate[n], a.PayLevelName[n]);
  } else if (std::strcmp(key, "POLICYPOS") == 0) {
    out.Printf("POLICYPOS=%d\n", a.POLICYPOS);
  } else if (std::strcmp(key, "POSREPORTS") == 0) {
    out.Printf("POSREPORTS=%d\n", a.POLICYPOS != 0 ? 2 : 0);
  } else if (std::strcmp(key, "PREFERREDFA") == 0) {
    out.Printf("PREFERREDFA=%s\n", AirlineRandomFA ? "" : a.PREFERREDFA);
  } else if (std::strcmp(key, "PREFERREDFO") == 0) {
    out.Printf("PREFERREDFO=%s\n", AirlineRandomFO ? "" : a.PREFERREDFO);
  } else {
    return 0;
  }
  return 1;
}

void WriteAirlineKey(Rewrite& out, const char* key) {
  if (WriteSpecialKey(out, key)) return;
  for (const TextKey& t : kTextKeys) {
    if (std::strcmp(key, t.key) == 0) {
      out.Printf("%s=%s\n", key, t.field());
      return;
    }
  }
  for (const NumericKey& k : kNumericKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    int value = AirlineConfig.*k.field;
    for (const CommentedKey& c : kCommentedKeys) {
      if (std::strcmp(key, c.key) != 0) continue;
      out.Printf("%s=%d%.*s%s\n", key, value, c.tabs, "\t\t\t\t\t\t\t\t", c.comment);
      return;
    }
    out.Printf("%s=%d\n", key, value);
    return;
  }
}

// One line of the airline file; the key is in Token and the cursor on the character behind it.
void ReadAirlineKey() {
  char key[kTokenSize];
  scpy_s(key, kTokenSize, Token, 0);
  StepOverSeparator();

  for (const TextKey& t : kTextKeys) {
    if (std::strcmp(key, t.key) != 0) continue;
    ReadValue(t.upper);
    scpy_s(t.field(), t.size, Token, 0);
    if (std::strcmp(t.key, "CURRENCY") == 0) DropCurrencySign(t.field());
    if (t.log) LogTextValue(t.log, t.field());
    return;
  }
  for (const NumericKey& k : kNumericKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    int value = ReadNumber();
    ClampInt(&value, k.low, k.high);
    AirlineConfig.*k.field = value;
    LogValue(k.log, value);
    return;
  }
  if (std::strcmp(key, "SETCODE") == 0) {
    GetTokenN(1, 8);  // the number in the first 7 characters
    AirlineConfig.SETCODE = LeadingInt(Token);
    LogValue("SetCode: %d", AirlineConfig.SETCODE);
  } else if (std::strcmp(key, "ARRIVALMAX") == 0) {
    // The lower bound is the ARRIVALMIN in force when the line is read.
    int value = ReadNumber();
    ClampInt(&value, AirlineConfig.ARRIVALMIN, 240);
    AirlineConfig.ARRIVALMAX = value;
    LogValue("ArrivalMax: %d", value);
  } else if (std::strcmp(key, "POLICYPOS") == 0) {
    ReadPolicyPos();
  } else if (std::strcmp(key, "MAINTENANCE") == 0) {
    ReadMaintenance();
  } else if (std::strcmp(key, "PREFERREDFO") == 0) {
    ReadVoiceSet(AirlineConfig.PREFERREDFO);
  } else if (std::strcmp(key, "PREFERREDFA") == 0) {
    ReadVoiceSet(AirlineConfig.PREFERREDFA);
  } else if (std::strcmp(key, "PAYLEVEL") == 0) {
    ReadPayLevel();
  } else if (std::strcmp(key, "DISPATCHER") == 0) {
    ReadDispatcher();
  }
}

// Reads the TICKET lines of an open fare file into a table. The origin is always upper-cased, the
// destination only when upperDestination is set; an entry counts only when the origin through fare
// value 7 are present; a missing fare value 8 is the mean of fare values 1 and 2.
int ReadTickets(vplat::File* file, TicketEntry* table, int32_t* count, int upperDestination) {
  while (ReadLine(file, kAirlineLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0 || std::strcmp(Token, "TICKET") != 0) continue;
    if (*count >= kFareTableSize) continue;
    StepOverSeparator();

    TicketEntry entry{};
    int fields = 0;  // fields present: origin, destination, two bounds, fare values 1..8
    for (int i = 0; i < 12; ++i) {
      int upper = (i == 1) ? upperDestination : 1;
      if (ReadValue(upper) == 0) break;
      if (i == 0) {
        scpy_s(entry.Origin, kFareAirportSize, Token, 0);
      } else if (i == 1) {
        scpy_s(entry.Destination, kFareAirportSize, Token, 0);
      } else if (i == 2) {
        entry.LowerNm = LeadingInt(Token);
      } else if (i == 3) {
        entry.UpperNm = LeadingInt(Token);
      } else {
        entry.Fare[i - 4] = LeadingDouble(Token);
      }
      ++fields;
      StepOverSeparator();
    }
    if (fields < 11) continue;
    if (fields < 12) entry.Fare[7] = (entry.Fare[0] + entry.Fare[1]) / 2;
    table[*count] = entry;
    *count += 1;
  }
  return *count;
}

}  // namespace

// The configuration files' conversions, for a text that does not begin with a blank.
int LeadingInt(const char* text) { return text && !IsBlank(text[0]) ? DecimalValue(text) : 0; }

double LeadingDouble(const char* text) { return text && !IsBlank(text[0]) ? FractionValue(text) : 0.0; }

int ReadLineKey() {
  if (Cursor < 0) Cursor = 0;
  while (IsBlank(At(Cursor))) ++Cursor;
  int n = 0;
  while (n < kTokenSize - 1) {
    char c = At(Cursor);
    if (c == 0 || c == ' ' || c == '\t' || c == ':' || c == '=' || c == ',' || c == '\r' || c == '\n')
      break;
    Token[n++] = Upper(c);
    ++Cursor;
  }
  Token[n] = 0;
  return n;
}

int ReadBlankField(int upper) {
  if (Cursor < 0) Cursor = 0;
  while (IsBlank(At(Cursor))) ++Cursor;
  int n = 0;
  while (n < kTokenSize - 1) {
    char c = At(Cursor);
    if (c == 0 || c == ' ' || c == '\t' || c == ':' || c == '=' || c == ',' || c == '\r' || c == '\n')
      break;
    Token[n++] = upper ? Upper(c) : c;
    ++Cursor;
  }
  Token[n] = 0;
  return n;
}

int AirlineFilePath(char* out, int size, const char* suffix) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  // The code names a file in the Airlines folder: a code that could name another folder is refused.
  int usable = AirlineCode[0] != 0 && std::strpbrk(AirlineCode, "\\/:") == nullptr &&
               std::strstr(AirlineCode, "..") == nullptr;
  int ok = scpy_s(out, size, SimRoot, 0) == 1;
  if (AppendBoundedEx(out, kAirlinesFolder, size, 0) != 1) ok = 0;
  if (AirlineCode[0] && AppendBoundedEx(out, AirlineCode, size, 0) != 1) ok = 0;
  if (suffix && suffix[0] && AppendBoundedEx(out, suffix, size, 0) != 1) ok = 0;
  return ok && usable;
}

void PickRandomFA() {
  int r = RandomBelow(3);
  std::snprintf(AirlineConfig.PREFERREDFA, sizeof AirlineConfig.PREFERREDFA, "%s",
                r == 1 ? "Mirenth" : r == 2 ? "Solbeck" : "Velora");
}

void PickRandomFO() {
  int r = RandomBelow(3);
  std::snprintf(AirlineConfig.PREFERREDFO, sizeof AirlineConfig.PREFERREDFO, "%s",
                r == 1 ? "Kestrow" : r == 2 ? "Telmar" : "Dravin");
}

int LoadAirline() {
  char path[kPathSize];
  int usable = AirlineFilePath(path, kPathSize, ".cfg");
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    if (ShowLoadLines()) LogFormat("ERROR: LoadAirline not opened (%s)", path);
    return -1;
  }
  if (ShowLoadLines()) LogFormat("Loaded Airline: %s", path);

  // Every value returns to its start value, so that a key the new airline's file lacks does not
  // keep the previous airline's value (the five resets of the file format are part of this).
  AirlineConfig = kAirlineStart;
  AirlineConfig.SPECIALIZATION = 0;
  AirlineConfig.POLICYLIGHTS_LL = 0;
  AirlineConfig.POLICYLIGHTS_LL_OFF_ABOVE = 1;
  AirlineConfig.POLICYLIGHTS_LL_ALTITUDE = 10000;
  AirlineConfig.HOURS_BETWEEN_MEALS = 8;

  while (ReadLine(in.file, kAirlineLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0) continue;
    ReadAirlineKey();
  }
  in.Close();
  AirlineLoaded = 1;
  OptionSettings.AirlineQuiet = 1;

  // The fares and the economics of the new airline (the competition reader loads the economics
  // itself; without routes they are read here, since the reset above cleared them).
  // The administrator's chooser reads the file alone.
  if (AirlineFileAlone == 0) {
    LoadRoutes();
    if (AirlineConfig.RoutesLoaded == 1) {
      LoadCompetition();
    } else {
      LoadEconomics();
    }
  }
  AirlineFileAlone = 0;

  AirlineRandomFO = 0;
  AirlineRandomFA = 0;
  if (AirlineConfig.PREFERREDFO[0] == 0) {
    PickRandomFO();
    AirlineRandomFO = 1;
    LogFormat("Random FO selected: %s", AirlineConfig.PREFERREDFO);
  }
  if (AirlineConfig.PREFERREDFA[0] == 0) {
    PickRandomFA();
    AirlineRandomFA = 1;
    LogFormat("Random FA selected: %s", AirlineConfig.PREFERREDFA);
  }
  return 1;
}

int WriteAirline() {
  AirlineConfigRec& a = AirlineConfig;
  if (a.POLICYPOS != 0) ClampInt(&a.POLICYPOS, 10, 70);
  char path[kPathSize];
  int result = -1;
  if (AirlineFilePath(path, kPathSize, ".cfg")) {
    Rewrite out(path);
    if (out.file) {
      for (const char* line : kAirlineFileHeader) out.Line(line);
      for (const char* key : kWriterOrder) WriteAirlineKey(out, key);
      result = out.Commit();
    }
  }
  if (result != 1) {
    LogFormat("ERROR: WriteAirline not written (%s)", path);
    return -1;
  }
  return 1;
}

int LoadRoutes() {
  LogMessage("Checking for airline routes.");
  AirlineConfig.RouteCount = 0;
  char path[kPathSize];
  int usable = AirlineFilePath(path, kPathSize, "_Routes.cfg");
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    LogMessage("Airline routes not found.");
    AirlineConfig.RoutesLoaded = 0;
    return -1;
  }
  ReadTickets(in.file, AirlineConfig.RouteFares, &AirlineConfig.RouteCount, 0);
  AirlineConfig.RoutesLoaded = AirlineConfig.RouteCount > 0 ? 1 : 0;
  LogFormat("%d airline routes loaded.", AirlineConfig.RouteCount);
  return 1;
}

int LoadCompetition() {
  if (AirlineConfig.JetAPrice == 0 || AirlineConfig.AvgasPrice == 0 || AirlineConfig.ServiceCost[0] == 0 ||
      AirlineConfig.CargoFigures[0] == 0)
    LoadEconomics();
  AirlineConfig.CompetitionCount = 0;
  char path[kPathSize] = "";
  vplat::File* file = nullptr;
  if (AirlineCode[0] && AirlineFilePath(path, kPathSize, "_Competition.cfg")) file = vplat::FileOpen(path, "r");
  if (!file) {
    ConfigFilePath(path, kPathSize, "Competition.cfg");
    file = vplat::FileOpen(path, "r");
  }
  if (!file) {
    LogMessage("Competition data not found.");
    return -1;
  }
  LogFormat("Reading %s", path);
  ReadTickets(file, AirlineConfig.CompetitionFares, &AirlineConfig.CompetitionCount, 1);
  vplat::FileClose(file);
  LogFormat("%d chunks of competition data loaded.", AirlineConfig.CompetitionCount);
  return 1;
}

int LoadEconomics() {
  if (AirlineCode[0] == 0) return 1;
  char path[kPathSize] = "";
  vplat::File* file = nullptr;
  if (AirlineFilePath(path, kPathSize, "_Economics.cfg")) file = vplat::FileOpen(path, "r");
  if (!file) {
    ConfigFilePath(path, kPathSize, "Economics.cfg");
    file = vplat::FileOpen(path, "r");
  }
  if (!file) {
    LogMessage("Economics data not found.");
    return -1;
  }
  LogFormat("Reading %s", path);
  AirlineConfig.CPAPU = 100;

  while (ReadLine(file, kAirlineLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0) continue;
    char key[kTokenSize];
    scpy_s(key, kTokenSize, Token, 0);
    StepOverSeparator();

    if (std::strcmp(key, "JETA") == 0) {
      ReadValue(1);
      AirlineConfig.JetAPrice = StoredPrice(LeadingInt(Token) / 6.7);
      if (ShowLoadLines()) LogFormat("JETA=%d", static_cast<int>(AirlineConfig.JetAPrice));
    } else if (std::strcmp(key, "AVGAS") == 0) {
      ReadValue(1);
      AirlineConfig.AvgasPrice = StoredPrice(LeadingInt(Token) / 6.0);
      if (ShowLoadLines()) LogFormat("AVGAS=%d", static_cast<int>(AirlineConfig.AvgasPrice));
    } else if (std::strcmp(key, "SERVCOSTY") == 0 || std::strcmp(key, "SERVCOSTJ") == 0 ||
               std::strcmp(key, "SERVCOSTF") == 0 || std::strcmp(key, "SERVCOSTW") == 0) {
      static constexpr char kClasses[] = "YJFW";
      int cls = static_cast<int>(std::strchr(kClasses, key[8]) - kClasses);
      ReadValue(1);
      AirlineConfig.ServiceCost[cls] = LeadingInt(Token);
    } else if (std::strcmp(key, "PAX") == 0 || std::strcmp(key, "CARGO") == 0) {
      bool pax = key[0] == 'P';
      double* figures = pax ? AirlineConfig.PaxFigures : AirlineConfig.CargoFigures;
      int lastLength = 0;
      for (int i = 0; i < 4; ++i) {
        lastLength = ReadValue(1);
        figures[i] = LeadingDouble(Token);
        StepOverSeparator();
      }
      if (pax && lastLength == 0) figures[3] = (figures[0] + figures[1]) / 2;
    } else if (std::strcmp(key, "LOADFACTOR") == 0) {
      for (int i = 0; i < kAirportSizeClasses; ++i) {
        ReadValue(1);
        AirlineConfig.LoadFactorAdjust[i] = LeadingInt(Token);
        StepOverSeparator();
      }
    } else if (std::strcmp(key, "AIRLINE_USAGE") == 0) {
      ReadValue(1);
      double usage = LeadingDouble(Token);
      ClampDouble(&usage, 10, 100);
      AirlineConfig.CPAPU = usage;
    }
  }
  vplat::FileClose(file);
  LogMessage("Economics read");
  if (AirlineConfig.CPAPU != 100) LogFormat("CPAPU = %3.1f", AirlineConfig.CPAPU);
  return 1;
}

int LoadNodes() {
  AirlineConfig.NodeCount = 0;
  char path[kPathSize];
  int usable = AirlineFilePath(path, kPathSize, "_nodes.txt");
  LogFormat("Looking for Airline Nodes file: %s", path);
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    LogMessage("Nodes file not found.");
    return -1;
  }
  while (ReadLine(in.file, kAirlineLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadLineKey() == 0 || std::strcmp(Token, "NODE") != 0) continue;
    if (AirlineConfig.NodeCount >= kNodeTableSize) continue;
    StepOverSeparator();
    // The name: upper-cased, leading blanks skipped, ended by a blank, TAB or ';' after its first
    // character.
    if (GetToken(1 | 4 | 8 | 0x10) == 0) continue;
    int n = AirlineConfig.NodeCount;
    scpy_s(AirlineConfig.NodeName[n], kNodeNameSize, Token, 0);
    if (ScpyOverrun && !SsfI101Logged) {
      SsfI101Logged = 1;
      LogMessage("SSF I101");
    }
    StepOverSeparator();
    ReadValue(1);
    AirlineConfig.NodeWeight[n] = LeadingInt(Token);
    AirlineConfig.NodeCount = n + 1;
  }
  LogFormat("%d nodes loaded - Pct=%d", AirlineConfig.NodeCount, OptionSettings.PERCENTNODE);
  return 1;
}

int NodeExists(const char* name) {
  if (!name) return 0;
  for (int i = 0; i < AirlineConfig.NodeCount && i < kNodeTableSize; ++i) {
    if (std::strcmp(AirlineConfig.NodeName[i], name) == 0) return 1;
  }
  return 0;
}

int LoadAirlineParking(const char* icao, int airlineFile) {
  if (!icao) icao = "";
  char path[kPathSize] = "";
  int usable = 1;
  if (airlineFile) {
    usable = AirlineFilePath(path, kPathSize, "_Parking.txt");
  } else {
    ConfigFilePath(path, kPathSize, "Preferred_Parking.txt");
  }
  ReadFile in(usable ? path : "");
  if (!usable || !in.file) {
    LogFormat("Airline parking pathname (%s) not found", path);
    return -1;
  }
  LogFormat("Airline parking pathname (%s) found", path);

  int result = -1;
  while (ReadLine(in.file, kParkingLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (ReadBlankField(0) == 0 || std::strcmp(Token, icao) != 0) continue;
    StepOverSeparator();
    ReadBlankField(0);  // the kind as written: only the airline codes are upper-cased
    int nameCode = ParkingNameCode(Token);
    StepOverSeparator();
    if (ReadBlankField(0) == 0) continue;
    int number = LeadingInt(Token);
    int spot = -1;
    for (int i = 0; i <= ParkingSpotTable.Last && i < kMaxParkingSpots; ++i) {
      if (ParkingSpotTable.Entry[i].NameCode == nameCode && ParkingSpotTable.Entry[i].Number == number) {
        spot = i;
        break;
      }
    }
    if (spot < 0 || nameCode == 0) continue;
    char(*codes)[kSpotAirlineCodeSize] = ParkingSpotTable.Entry[spot].Airlines;
    if (result < 0) result = 0;

    int free = 0;
    while (free < kSpotAirlineCodes && codes[free][0] != 0) ++free;
    if (free >= kSpotAirlineCodes) continue;

    // The codes: each field after the number, while the cursor (past the separator) stands at
    // least 4 characters before the end of the line, line end included.
    StepOverSeparator();
    while (free < kSpotAirlineCodes && LineLength - Cursor >= 4) {
      if (ReadBlankField(1) > 0) {
        if (std::strcmp(Token, "JETWAY") == 0) {
          if (std::strcmp(codes[0], "JETWAY") != 0) {
            if (free != 0) std::memcpy(codes[free], codes[0], kSpotAirlineCodeSize);
            scpy_s(codes[0], kSpotAirlineCodeSize, "JETWAY", 0);
            ++free;
            LogMessage("Found a JETWAY");
          }
        } else {
          scpy_s(codes[free], kSpotAirlineCodeSize, Token, 0);
          if (ScpyOverrun && !SsfZ101Logged) {
            SsfZ101Logged = 1;
            LogMessage("SSF Z101");
          }
          LogFormat("Found APC %s", codes[free]);
          result = 1;
          ++free;
        }
      }
      if (At(Cursor) == 0 || At(Cursor) == '\n' || At(Cursor) == '\r') break;
      StepOverSeparator();
    }
  }
  return result;
}

void ResetAirlineState() {
  AirlineConfig = kAirlineStart;
  AirlineCode[0] = 0;
  AirlineLoaded = 0;
  AirlineFileAlone = 0;
  AirlineRandomFO = 0;
  AirlineRandomFA = 0;
  SsfI101Logged = 0;
  SsfZ101Logged = 0;
}

}  // namespace vt
