// The pilot profile file: LoadCfg, LoadProfile, WriteProfile, TestWriteAccess and ReadP3dInfo.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/SimulatorKind.h"

namespace vt {

// The airline economics (WorldData/Airline.h), read after the options.
int LoadEconomics();

namespace {

// Line limit that LoadProfile and ReadP3dInfo both hand to ReadLine.
constexpr int kProfileLineChars = 255;
constexpr const char* kConfigFolder = "Valtorine\\Config\\";

// WriteProfile copies exactly ten of these, so the array size and the two tens there have to
// change together.
const char* const kDefaultDispatchers[10] = {"R P CALLOWAY", "K D ASHFORD",  "M T BRENNER",  "L S HOLLOWAY",
                                              "G W FENWICK",  "P A MARLOWE",  "C V O'TOOLEY", "H R PELLING",
                                              "W E QUINTARD", "B N STARLING"};

// Logs a profile value unless DONT_DISPLAY_CONFIG is set.
void ShowValue(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into the shared LogText buffer, where vsnprintf cuts a text that is too long, and
// LogBuffer then logs it. LoadProfile sets DONT_DISPLAY_CONFIG at its end, so a later load does
// not list the values again while the flag stays set.
void ShowValue(const char* format, ...) {
  if (OptionSettings.DONT_DISPLAY_CONFIG != 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(LogText, kLogTextSize, format, args);
  va_end(args);
  LogBuffer();
}

// Needs lo <= hi; ReadProfileKey checks that first, because an IntKey with lo > hi means that no
// range applies. With 0 and 48, a value of 60 becomes 48 and -3 becomes 0.
int Clamp(int value, int lo, int hi) {
  if (value > hi) return hi;
  if (value < lo) return lo;
  return value;
}

// The next integer field of the line (flags 1: upper-cased, tabs dropped).
int IntField() {
  // The text read stays in Token until the next field is read, which lets ReadProfileKey log a
  // value just as it stood in the file.
  GetToken(1);
  return DecimalValue(Token);
}

// 1 when another field follows the one just read; steps over its separator.
int NextField() {
  // At the line end the cursor stays put and the caller leaves its remaining fields alone, which
  // is how short lines keep their earlier or default values.
  if (CursorAtLineEnd()) return 0;
  StepOverSeparator();
  return 1;
}

// A text value: ends at '=', ';', ',' or the line end, trimmed, copied bounded to size.
void TextValue(char* out, int size) {
  GetValue(0);
  scpy(out, size, Token);
}

// A host or request path of the weather download: these hold '=', ',' and ':' themselves
// ("...?airports=%s&reports=METAR"), so the value runs to the line end (case kept, trimmed).
void UrlValue(char* out, int size) {
  GetTokenN(0x20 | 0x40 | 0x80, kTokenSize);
  TrimBlanks(Token);
  scpy(out, size, Token);
}

// A folder value with "\" added.
void FolderValue(char* out, int size) {
  TextValue(out, size);
  // Paths are built by plain joining (SimRoot + "Valtorine\..."), so a folder without the closing
  // backslash would run into the next name.
  AddTrailingBackslash(out, size);
}

// Integer keys of the profile: the field (of the profile, or of the options where the profile
// presets an option), the clamp (lo > hi: none) and the log text. A "%s" text shows the value as read.
struct IntKey {
  const char* key;
  // Each entry sets exactly one of the two field pointers. ReadProfileKey writes through
  // optionField whenever profileField is null, so an entry with neither would dereference a null
  // member pointer.
  int32_t ProfileSettingsRec::* profileField;
  int32_t OptionSettingsRec::* optionField;
  int lo, hi;
  const char* logText;  // nullptr: not logged
};

using P = ProfileSettingsRec;
using O = OptionSettingsRec;

// Searched from the top after the specially handled keys. The pair 1, 0 is the "no clamp" mark,
// not a range. DISABLE_STD and DISABLE_STALL can each be spelled with or without the underscore,
// and both spellings fill the same option. A new key also needs its own line in WriteProfile to be
// kept in the file.
constexpr IntKey kIntKeys[] = {
    {"BACKGROUND", &P::Background, nullptr, 1, 0, "Background: %d"},
    {"METARFORMAT", &P::MetarFormat, nullptr, 1, 0, "MetarFormat=%d"},
    {"METARSOURCE", &P::MetarSource, nullptr, 1, 0, "MetarSource=%d"},
    {"METARSHOW", &P::MetarShow, nullptr, 1, 0, "MetarShow=%d"},
    {"METARSTALE", &P::MetarStale, nullptr, 0, 48, "MetarStale=%d"},
    {"HAZARDBRAKES", &P::HazardBrakes, nullptr, 1, 0, "HazardBrakes=%d"},
    {"HAZARDCB", &P::HazardCb, nullptr, 1, 0, "HazardCB=%d"},
    {"HAZARDDEICE", &P::HazardDeice, nullptr, 1, 0, "HazardDeIce=%d"},
    {"HAZARDICE", &P::HazardIce, nullptr, 1, 0, "HazardIce=%d"},
    {"HAZARDRWY", &P::HazardRwy, nullptr, 1, 0, "HazardRwy=%d"},
    {"DEICETIME", &P::DeiceTime, nullptr, 1, 0, "DeIceTime=%d"},
    {"NOMISSIONS", &P::NoMissions, nullptr, 1, 0, "NoMissions=%d"},
    {"SECSPERTON", &P::SecsPerTon, nullptr, 1, 0, "SecsPerTon=%d"},
    {"NOLOAD", &P::NoLoad, nullptr, 1, 0, "NoLoad=%d"},
    {"NOLOADFUEL", &P::NoLoadFuel, nullptr, 1, 0, "NoLoadFuel=%d"},
    {"SIMLOAD", &P::SimLoad, nullptr, 1, 0, "SimLoad=%d"},
    {"REQUIREGATE", &P::RequireGate, nullptr, 1, 0, "RequireGates=%d"},
    {"NOFO", &P::NoFo, nullptr, 1, 0, "NoFO=%d"},
    {"NOFA", &P::NoFa, nullptr, 1, 0, "NoFA=%d"},
    {"PAXPROMPT", &P::PaxPrompt, nullptr, 1, 0, "PAXPrompt=%d"},
    {"SHOWFAULT", &P::ShowFault, nullptr, 1, 0, "SHOWFAULT=%d"},
    {"DEBUGMODE", &P::DebugMode, nullptr, 1, 0, nullptr},
    {"SIMCONNECT_COLLISION_DETECT", &P::SimconnectCollisionDetect, nullptr, 0, 1,
     "SIMCONNECT_COLLISION_DETECT=%d"},
    {"SIMCONNECT_COLLISION_CONSEQUENCE", &P::SimconnectCollisionConsequence, nullptr, 0, 2,
     "SIMCONNECT_COLLISION_CONSEQUENCE=%d"},
    {"CONFIG_LOG_LEVEL", &P::ConfigLogLevel, nullptr, 0, 3, "CONFIG_LOG_LEVEL: %d"},
    {"BRAKE_BLEED_AIR", &P::BrakeBleedAir, nullptr, 1, 0, "BRAKE_BLEED_AIR=%d"},
    {"DISABLESPEED", nullptr, &O::DISABLE_SPEED, 1, 0, "DISABLESPEED: %s"},
    {"DISABLECG", nullptr, &O::DISABLE_CG, 1, 0, "DISABLECG: %s"},
    {"DISABLESTD", nullptr, &O::DISABLE_STD, 1, 0, "DISABL_ESTD: %s"},
    {"DISABLE_STD", nullptr, &O::DISABLE_STD, 1, 0, "DISABL_ESTD: %s"},
    {"DISABLEGEAR", nullptr, &O::DISABLE_GEAR, 1, 0, "DISABLEGEAR: %s"},
    {"DISABLEFLAP", nullptr, &O::DISABLE_FLAP, 1, 0, "DISABLEFLAP: %s"},
    {"DISABLEFUELCHEAT", nullptr, &O::DISABLE_FUEL_CHEAT, 1, 0, "DISABLEFUELCHEAT: %s"},
    {"DISABLELOADCHEAT", nullptr, &O::DISABLE_LOAD_CHEAT, 1, 0, "DISABLELOADCHEAT: %s"},
    {"DISABLEEXCESS", nullptr, &O::DISABLE_EXCESS, 1, 0, "DISABLEEXCESS: %s"},
    {"DISABLEPROMPT", nullptr, &O::DISABLE_PROMPT, 1, 0, "DISABLEPROMPT: %s"},
    {"DISABLESTALL", nullptr, &O::DISABLE_STALL, 1, 0, "DISABLE_STALL: %s"},
    {"DISABLE_STALL", nullptr, &O::DISABLE_STALL, 1, 0, "DISABLE_STALL: %s"},
    {"NOWARNING", &P::NoWarning, nullptr, 1, 0, "NOWARNING: %s"},
    {"ENABLEGPWS", &P::EnableGpws, nullptr, 1, 0, "ENABLEGPWS: %s"},
    {"WEIGHT", &P::Weight, nullptr, 1, 0, "WEIGHT: %s"},
    {"DISTANCE", &P::Distance, nullptr, 1, 0, "DISTANCE: %s"},
    {"VISIBILITY", &P::Visibility, nullptr, 1, 0, "VISIBILITY: %s"},
    {"SPEED", &P::Speed, nullptr, 1, 0, "SPEED: %s"},
    {"LIQUID", &P::Liquid, nullptr, 1, 0, "LIQUID: %s"},
    {"ALTITUDE", &P::Altitude, nullptr, 1, 0, "ALTITUDE: %s"},
    {"MINSECSPERITEM", &P::MinSecsPerItem, nullptr, 1, 0, "MINSECSPERITEM: %s"},
    {"MAXHEADWIND", &P::MaxHeadwind, nullptr, 1, 0, "MAXHEADWIND: %s"},
    {"FAILUREPCT", &P::FailurePct, nullptr, 1, 0, "FAILUREPCT: %s"},
    {"CABINPCT", &P::CabinPct, nullptr, 1, 0, "CABINPCT: %s"},
    {"BLOWNTIREPCT", &P::BlownTirePct, nullptr, 1, 0, "BLOWNTIREPCT: %s"},
    {"CARGOSHIFTPCT", &P::CargoShiftPct, nullptr, 1, 0, "CARGOSHIFTPCT: %s"},
    {"BIRDSTRIKEPCT", &P::BirdStrikePct, nullptr, 0, 1150, "BIRDSTRIKEPCT: %s"},
};

// Brake-model keys: the file's integer divided by 1000, in the order WriteProfile writes them.
struct BrakeKey {
  const char* key;
  // A function instead of a member pointer, since a member pointer cannot name a single element of
  // the BrakeBleedMaterial array.
  double* (*field)();
};

// Shared by ReadProfileKey and WriteProfile, so a key added here is both read and written. The
// lambdas capture nothing and therefore convert to plain function pointers.
constexpr BrakeKey kBrakeKeys[] = {
    {"BRAKE_ADD_SCRUB", [] { return &ProfileSettings.BrakeAddScrub; }},
    {"BRAKE_ADD_THRESHOLD", [] { return &ProfileSettings.BrakeAddThreshold; }},
    {"BRAKE_BLEED_BASE", [] { return &ProfileSettings.BrakeBleedBase; }},
    {"BRAKE_BLEED_MATERIAL1", [] { return &ProfileSettings.BrakeBleedMaterial[0]; }},
    {"BRAKE_BLEED_MATERIAL2", [] { return &ProfileSettings.BrakeBleedMaterial[1]; }},
    {"BRAKE_BLEED_MATERIAL3", [] { return &ProfileSettings.BrakeBleedMaterial[2]; }},
    {"BRAKE_BLEED_FAN", [] { return &ProfileSettings.BrakeBleedFan; }},
    {"BRAKE_BLEED_BRAKE", [] { return &ProfileSettings.BrakeBleedBrake; }},
};

// The brake values go back to the file as whole thousandths.
int Thousandths(double value) {
  // Rounds to the nearest integer, halves away from zero. A product that lands just below 980
  // still gives 980, where the bare cast would give 979 and the value would drift with each load
  // and save.
  double scaled = value * 1000.0;
  return static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// Parses the fields after PILOT= into a local record and appends it. A line may end early:
// "PILOT=3,A B,1" gives id 3 and marks the pilot as current, while Date, C, T and P keep the
// ProfilePilot defaults.
void ReadPilotLine() {
  ProfileSettingsRec& p = ProfileSettings;
  // Lines past the 24th are dropped whole, their current flag included.
  if (p.PilotCount >= kMaxPilots) return;
  ProfilePilot pilot;
  pilot.Id = IntField();
  int current = 0;
  if (NextField()) {
    GetToken(0);
    scpy(pilot.Name, kPilotNameSize, Token);
    if (NextField()) {
      current = IntField();
      if (NextField()) {
        IntField();  // always 0
        // The order of these pointers is the order of the fields in the file and must match the
        // PILOT line in WriteProfile.
        int32_t* rest[] = {&pilot.Date, &pilot.C, &pilot.T, &pilot.P};
        for (int32_t* field : rest) {
          if (!NextField()) break;
          *field = IntField();
        }
      }
    }
  }
  // Appended even when the line broke off early, since the id alone makes an entry.
  p.Pilots[p.PilotCount++] = pilot;
  // Only the low 16 bits identify the pilot: an id of 65539 (0x10003) gives 3. When several lines
  // carry the flag, the last one stored wins.
  if (current != 0) p.CurrentPilot = pilot.Id & 0xFFFF;
}

// Reads one profile line whose key is in Token. Returns 1 when the key is known.
int ReadProfileKey() {
  ProfileSettingsRec& p = ProfileSettings;
  OptionSettingsRec& o = OptionSettings;
  char key[kTokenSize];
  // The key is copied because reading any field overwrites Token, and the comparisons below and
  // the PAXTIMING log text still need it.
  scpy(key, sizeof key, Token);
  StepOverSeparator();

  // EMAIL and FONT stand before the lambda below, so these two keys alone leave ProfileLoaded as
  // it was.
  if (std::strcmp(key, "EMAIL") == 0) {
    TextValue(p.Email, sizeof p.Email);
    ShowValue("Email: %s", p.Email);
    return 1;
  }
  if (std::strcmp(key, "FONT") == 0) {
    TextValue(p.Font, sizeof p.Font);
    ShowValue("Font: %s", p.Font);
    return 1;
  }

  // Every other known key turns logging on before its value is logged.
  auto known = [] { ProfileLoaded = 1; };

  if (std::strcmp(key, "LOGROOT") == 0) {
    known();
    FolderValue(p.LogRoot, kPathSize);
    ShowValue("Logroot: %s", p.LogRoot);
    InitLog();
    return 1;
  }
  if (std::strcmp(key, "SUPPORTS") == 0) {
    known();
    ApplySupports(IntField());
    // Logs the stored kind, not the text read: an unlisted value shows as 0.
    ShowValue("SUPPORTS: %d", p.Supports);
    return 1;
  }
  if (std::strcmp(key, "FSROOT") == 0) {
    known();
    FolderValue(SimRoot, kPathSize);
    // Presets both roots to the simulator folder. A SOROOT or MRROOT line only holds if it comes
    // after FSROOT, which is the order WriteProfile uses.
    scpy(p.SoRoot, kPathSize, SimRoot);
    scpy(p.MrRoot, kPathSize, SimRoot);
    ShowValue("FSroot: %s", SimRoot);
    return 1;
  }
  {
    // Keys whose value is one folder or text field, logged as read.
    struct TextKey {
      const char* key;
      void (*read)(char*, int);
      char* field;
      int size;
      const char* shown;
    };
    // Each entry pairs the reader with its target: FolderValue for folders that get a closing
    // backslash, TextValue for text kept as it is.
    const TextKey texts[] = {
        {"BACKUP", FolderValue, p.Backup, kPathSize, "Backup: %s"},
        {"SOROOT", FolderValue, p.SoRoot, kPathSize, "SOroot: %s"},
        {"MRROOT", FolderValue, p.MrRoot, kPathSize, "MRroot: %s"},
        {"FLIGHT_PLAN_PATH", TextValue, p.FlightPlanPath, sizeof p.FlightPlanPath, "PLN path: %s"},
        {"METARTYPE", TextValue, p.MetarType, sizeof p.MetarType, "MetarType: %s"},
        {"ALTMETARDATA", TextValue, p.AltMetarData, sizeof p.AltMetarData, "AltMetarData: %s"},
    };
    for (const TextKey& t : texts) {
      if (std::strcmp(key, t.key) == 0) {
        known();
        t.read(t.field, t.size);
        ShowValue(t.shown, t.field);
        return 1;
      }
    }
  }
  if (std::strcmp(key, "DISPATCHER") == 0) {
    known();
    GetToken(0);
    // Names past the 64th are read and ignored, yet the key still counts as known. The count is
    // raised only together with a stored name.
    if (p.DispatcherCount < kMaxDispatchers) scpy(p.Dispatchers[p.DispatcherCount++], kProfileNameSize, Token);
    return 1;
  }
  if (std::strcmp(key, "AIRLINE") == 0) {
    known();
    GetToken(0);
    // Reading the flag replaces Token, so the code has to be saved first.
    char code[kProfileNameSize];
    scpy(code, sizeof code, Token);
    // A line without a second field counts as not current. The flag is honoured only for a code
    // that found room in the list.
    int flag = NextField() ? IntField() : 0;
    if (p.AirlineCount < kMaxProfileAirlines) {
      scpy(p.Airlines[p.AirlineCount++], kProfileNameSize, code);
      if (flag != 0) {
        scpy(p.CurrentAirline, sizeof p.CurrentAirline, code);
        ShowValue("Current: %s", p.CurrentAirline);
      }
    }
    return 1;
  }
  if (std::strcmp(key, "PILOT") == 0) {
    known();
    ReadPilotLine();
    return 1;
  }
  if (std::strcmp(key, "MSID") == 0) {
    known();
    for (int i = 0; i < 5; ++i) {
      // The first number has no separator before it. A line with fewer than five numbers leaves
      // the remaining entries unchanged.
      if (i > 0 && !NextField()) break;
      p.Msid[i] = IntField();
    }
    return 1;
  }
  if (std::strcmp(key, "METARDATA") == 0) {
    known();
    TextValue(p.MetarData, sizeof p.MetarData);
    // An empty value falls back to the same default that the record starts with.
    if (p.MetarData[0] == 0) scpy(p.MetarData, sizeof p.MetarData, "C:\\");
    // Looks at the format known at this moment, so METARFORMAT has to stand above METARDATA in the
    // file; WriteProfile keeps that order.
    if (p.MetarFormat == 2) scpy(p.MetarPath2, sizeof p.MetarPath2, p.MetarData);
    ShowValue("MetarData: %s", p.MetarData);
    return 1;
  }
  if (std::strcmp(key, "KEY_BELTS") == 0 || std::strcmp(key, "KEY_SMOKING") == 0 ||
      std::strcmp(key, "KEY_VCOM") == 0 || std::strcmp(key, "KEY_VCDU") == 0) {
    known();
    int8_t value = static_cast<int8_t>(IntField());
    // The four keys differ at the character after "KEY_": B is belts, S is smoking, and both V
    // keys go to KEY_VCDU.
    if (key[4] == 'B') o.KEY_BELTS = value;
    else if (key[4] == 'S') o.KEY_SMOKING = value;
    else o.KEY_VCDU = value;
    return 1;
  }
  {
    struct UrlKey {
      const char* key;
      char* field;
    };
    // Each target must hold kOptionTextSize characters, because the loop passes that one size for
    // all of them.
    const UrlKey urls[] = {{"WXSITE1", o.WXSITE1},     {"WXFILE_URL", o.WXFILE_URL}, {"WXGET1", o.WXGET1}, {"WINDSITE1", o.WINDSITE1},
                           {"WINDGET1", o.WINDGET1},   {"WXSITE2", o.WXSITE2}, {"WXGET2", o.WXGET2},
                           {"WINDSITE2", o.WINDSITE2}, {"WINDGET2", o.WINDGET2}};
    for (const UrlKey& u : urls) {
      if (std::strcmp(key, u.key) == 0) {
        known();
        UrlValue(u.field, kOptionTextSize);
        return 1;
      }
    }
  }
  if (std::strcmp(key, "PRELOADPCT") == 0) {
    known();
    // Fields that are not reached keep their values: "20,30,,50" sets the first two entries and
    // leaves the other three. The log line then shows all five as they now stand.
    for (int i = 0; i < 5; ++i) {
      if (i > 0 && !NextField()) break;
      GetToken(1);
      if (Token[0] == 0) break;  // reading stops at the first empty field
      p.PreloadPct[i] = DecimalValue(Token);
    }
    ShowValue("PRELOADPCT: %d %d %d %d %d", p.PreloadPct[0], p.PreloadPct[1], p.PreloadPct[2],
              p.PreloadPct[3], p.PreloadPct[4]);
    return 1;
  }
  // Accepts PAXTIMING1 to PAXTIMING5 only. The test for the end of the string at key[10] keeps a
  // key such as PAXTIMING12 from being taken as PAXTIMING1.
  if (std::strncmp(key, "PAXTIMING", 9) == 0 && key[9] >= '1' && key[9] <= '5' && key[10] == 0) {
    known();
    // The digit becomes a zero-based row, so PAXTIMING3 fills PaxTiming[2].
    int n = key[9] - '1';
    p.PaxTiming[n][0] = IntField();
    if (NextField()) p.PaxTiming[n][1] = IntField();
    char shown[32];
    std::snprintf(shown, sizeof shown, "%d,%d", p.PaxTiming[n][0], p.PaxTiming[n][1]);
    ShowValue("%s: %s", key, shown);
    return 1;
  }

  for (const IntKey& k : kIntKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    known();
    int value = IntField();
    if (k.lo <= k.hi) value = Clamp(value, k.lo, k.hi);
    if (k.profileField) ProfileSettings.*k.profileField = value;
    else OptionSettings.*k.optionField = value;
    // The table text decides which argument fits the format. A "%s" text shows Token, the value
    // before clamping: BIRDSTRIKEPCT=2000 stores 1150 but logs 2000. A "%d" text shows the stored
    // number.
    if (k.logText && std::strstr(k.logText, "%s")) ShowValue(k.logText, Token);
    else if (k.logText) ShowValue(k.logText, value);
    return 1;
  }
  for (const BrakeKey& k : kBrakeKeys) {
    if (std::strcmp(key, k.key) != 0) continue;
    known();
    int value = IntField();
    *k.field() = value / 1000.0;
    // Logs the file's integer, not the divided value: BRAKE_ADD_SCRUB=1100 is logged as 1100 and
    // stored as 1.1.
    ShowValue("%s=%d", k.key, value);
    return 1;
  }
  // An unknown key is no error: LoadProfile goes on with the next line and leaves it out of the
  // item count.
  return 0;
}

}  // namespace

// Builds the path in three bounded steps and goes on after a cut, so out may hold a shortened path
// when the result is 0. A null or empty name yields the folder itself, which TestWriteAccess
// relies on.
int ConfigFilePath(char* out, int size, const char* name) {
  if (!out || size <= 0) return 0;
  int ok = scpy_s(out, size, SimRoot, 0) == 1;
  if (AppendBoundedEx(out, kConfigFolder, size, 1) != 1) ok = 0;
  if (name && name[0] && AppendBoundedEx(out, name, size, 1) != 1) ok = 0;
  return ok;
}

// With SimRoot "C:\Sim\" and LogRoot "Valtorine\Data\" the result is "C:\Sim\Valtorine\Data\"; an
// absolute LogRoot such as "D:\Logs\" is used alone.
int DataFolder(char* out, int size) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  int ok = 1;
  const char* data = ProfileSettings.LogRoot;
  if (!IsAbsoluteFolder(data) && scpy_s(out, size, SimRoot, 0) != 1) ok = 0;
  if (data[0] && AppendBoundedEx(out, data, size, 1) != 1) ok = 0;
  size_t n = std::strlen(out);
  // Adds the closing backslash only to a path that has text, so two empty roots give an empty
  // string and not the root of the drive.
  if (n > 0 && out[n - 1] != '\\' && AppendBoundedEx(out, "\\", size, 1) != 1) ok = 0;
  return ok;
}

// Sets all four SimulatorKind fields on each call, so nothing of an earlier kind remains. Value 11
// gives generation 10 with Steam 1, and 22 gives generation 10 with P3dVersion 4. An unlisted
// value such as 12 clears everything, Supports included.
void ApplySupports(int value) {
  SimulatorKindRec& k = SimulatorKind;
  int generation = 10, p3d = 0, steam = 0, msfs = 0;
  switch (value) {
    case 1: generation = 9; break;
    case 10: break;
    case 11: steam = 1; break;
    case 20: p3d = 1; break;
    case 21: p3d = 3; break;
    case 22: p3d = 4; break;
    case 23: p3d = 5; break;
    case 30: msfs = 1; break;
    default: value = 0; generation = 0; break;
  }
  ProfileSettings.Supports = value;
  k.Generation = generation;  // the configured generation; the simulator check keeps its own
  k.P3dVersion = p3d;
  k.Steam = steam;
  k.Msfs = msfs;
}

int LoadProfile(const char* name) {
  ProfileSettingsRec& p = ProfileSettings;
  // The lists are emptied because their keys append; without this a second load would double them.
  // Most other fields keep their value when the file has no line for them, so defaults survive.
  // This happens before the file is opened, so the lists are empty after a failed load too.
  p.PilotCount = 0;
  p.DispatcherCount = 0;
  p.AirlineCount = 0;
  p.Email[0] = 0;

  char path[kPathSize];
  ConfigFilePath(path, sizeof path, name);
  ReadFile in(path);
  if (!in.file) {
    LogFormat("ERROR: CFG file not found (%s)", path);
    return -1;
  }
  int items = 0;
  while (true) {
    int length = ReadLine(in.file, kProfileLineChars);
    // A short read ends the loop only on a negative length or at the file's end. Otherwise it is a
    // blank line, skipped by the next test. A last line of two or more characters is still parsed.
    if (length < 2 && (length < 0 || vplat::FileEof(in.file))) break;
    if (length < 2 || LineBuffer[0] == ';') continue;
    GetToken(13);
    if (Token[0] == 0) continue;
    // Adds 1 for each line with a known key, so repeated keys such as PILOT count every time.
    items += ReadProfileKey();
  }
  in.Close();

  // Pilots are listed here because ReadPilotLine logs nothing itself.
  if (OptionSettings.DONT_DISPLAY_CONFIG == 0) {
    for (int i = 0; i < p.PilotCount; ++i) {
      const ProfilePilot& pilot = p.Pilots[i];
      LogFormat("Pilot: %d %s c:%d t:%d p:%d ", pilot.Id, pilot.Name, pilot.C, pilot.T, pilot.P);
    }
  }
  // Set here as well, for a file that held no key able to set it. From now on LoadCfg returns 0 at
  // once.
  ProfileLoaded = 1;
  OptionSettings.DONT_DISPLAY_CONFIG = 1;
  LogFormat("Profile.cfg read %d items.", items);
  return 1;
}

int WriteProfile(const char* name) {
  ProfileSettingsRec& p = ProfileSettings;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, name);
  Rewrite out(path);
  if (!out.file) {
    LogFormat("ERROR: Base CFG not written (%s)", path);
    return -1;
  }
  out.Line("; This file is written by the Valtorine Administrator and should only be hand-edited");
  out.Line("; by those Captains with nerves of steel, and who have first made a backup of the original.");
  out.Line(";");
  out.Line(";");
  out.Line(";;;;;;;;;;;");
  // An empty folder is written as its default, so the next load does not read back an empty value.
  // BACKUP, MRROOT and METARTYPE are treated alike.
  out.Printf("LOGROOT=%s\n", p.LogRoot[0] ? p.LogRoot : "Valtorine\\Data\\");
  out.Printf("BACKUP=%s\n", p.Backup[0] ? p.Backup : "Valtorine\\Backup\\");
  out.Line(";");
  out.Printf("SUPPORTS=%d\n", p.Supports);
  // Must precede SOROOT and MRROOT, because reading FSROOT overwrites both of them.
  out.Printf("FSROOT=%s\n", SimRoot);
  out.Printf("SOROOT=%s\n", p.SoRoot);
  out.Printf("MRROOT=%s\n", p.MrRoot[0] ? p.MrRoot : "Valtorine\\MR\\");
  out.Line(";;;;;;;;;;;");
  out.Line(";");
  out.Line("; The lines above =should=not= be copied into another profile.cfg file - they are "
           "'installation-specific.'");
  out.Line("; All lines below may be copied into new profile.cfg files, and later edited in the Administrator "
           "as needed.");
  out.Line(";");
  out.Printf("BACKGROUND=%d\n", p.Background);
  out.Printf("EMAIL=%s\n", p.Email);
  out.Printf("FONT=%s\n", p.Font);
  out.Printf("FLIGHT_PLAN_PATH=%s\n", p.FlightPlanPath);

  // A list of fewer than ten names is replaced by the ten defaults, in the record as well as in
  // the file. With ten or more, the names are written as they are.
  if (p.DispatcherCount < 10) {
    p.DispatcherCount = 10;
    for (int i = 0; i < 10; ++i) scpy(p.Dispatchers[i], kProfileNameSize, kDefaultDispatchers[i]);
  }
  for (int i = 0; i < p.DispatcherCount; ++i) out.Printf("DISPATCHER=%s\n", p.Dispatchers[i]);

  for (int i = 0; i < p.AirlineCount; ++i)
    out.Printf("AIRLINE=%s,%d\n", p.Airlines[i], std::strcmp(p.Airlines[i], p.CurrentAirline) == 0 ? 1 : 0);
  // With no pilots the file still gets one, marked current: "PILOT=1,Joe
  // Pilot,1,0,19930121,15,3,3". The record is not changed, so PilotCount stays 0 until the file is
  // read.
  if (p.PilotCount == 0) {
    ProfilePilot joe;
    out.Printf("PILOT=%d,%s,%d,0,%d,%d,%d,%d\n", 1, "Joe Pilot", 1, joe.Date, joe.C, joe.T, joe.P);
  }
  for (int i = 0; i < p.PilotCount; ++i) {
    const ProfilePilot& pilot = p.Pilots[i];
    // The current flag is worked out from CurrentPilot by the same low 16 bits that ReadPilotLine
    // stores; the id itself is written in full.
    out.Printf("PILOT=%d,%s,%d,0,%d,%d,%d,%d\n", pilot.Id, pilot.Name,
               (pilot.Id & 0xFFFF) == p.CurrentPilot ? 1 : 0, pilot.Date, pilot.C, pilot.T, pilot.P);
  }
  out.Printf("MSID=%d,%d,%d,%d,%d\n", p.Msid[0], p.Msid[1], p.Msid[2], p.Msid[3], p.Msid[4]);

  out.Printf("ALTITUDE=%d\n", p.Altitude);
  out.Printf("BIRDSTRIKEPCT=%d\n", p.BirdStrikePct);
  out.Printf("BLOWNTIREPCT=%d\n", p.BlownTirePct);
  out.Printf("CABINPCT=%d\n", p.CabinPct);
  out.Printf("CARGOSHIFTPCT=%d\n", p.CargoShiftPct);
  out.Printf("CONFIG_LOG_LEVEL=%d\n", p.ConfigLogLevel);
  out.Printf("DEICETIME=%d\n", p.DeiceTime);
  out.Printf("DISTANCE=%d\n", p.Distance);
  out.Printf("ENABLEGPWS=%d\n", p.EnableGpws);
  out.Printf("FAILUREPCT=%d\n", p.FailurePct);
  out.Printf("HAZARDBRAKES=%d\n", p.HazardBrakes);
  out.Printf("HAZARDCB=%d\n", p.HazardCb);
  out.Printf("HAZARDDEICE=%d\n", p.HazardDeice);
  out.Printf("HAZARDICE=%d\n", p.HazardIce);
  out.Printf("HAZARDRWY=%d\n", p.HazardRwy);
  out.Printf("LIQUID=%d\n", p.Liquid);
  out.Printf("MAXHEADWIND=%d\n", p.MaxHeadwind);
  out.Printf("METARTYPE=%s\n", p.MetarType[0] ? p.MetarType : "(none)");
  // Written before METARDATA, since the reader needs the format to decide whether the path also
  // goes into MetarPath2.
  out.Printf("METARFORMAT=%d\n", p.MetarFormat);
  out.Printf("METARDATA=%s\n", p.MetarData);
  out.Printf("METARSOURCE=%d\n", p.MetarSource);
  out.Printf("METARSHOW=%d\n", p.MetarShow);
  out.Printf("ALTMETARDATA=%s\n", p.AltMetarData);
  out.Printf("METARSTALE=%d\n", p.MetarStale);
  out.Printf("MINSECSPERITEM=%d\n", p.MinSecsPerItem);
  out.Printf("NOFO=%d\n", p.NoFo);
  out.Printf("NOFA=%d\n", p.NoFa);
  out.Printf("NOLOAD=%d\n", p.NoLoad);
  out.Printf("NOLOADFUEL=%d\n", p.NoLoadFuel);
  out.Printf("NOMISSIONS=%d\n", p.NoMissions);
  out.Printf("NOWARNING=%d\n", p.NoWarning);
  out.Printf("PAXPROMPT=%d\n", p.PaxPrompt);
  for (int i = 0; i < 5; ++i) out.Printf("PAXTIMING%d=%d,%d\n", i + 1, p.PaxTiming[i][0], p.PaxTiming[i][1]);
  out.Printf("PRELOADPCT=%d,%d,%d,%d,%d\n", p.PreloadPct[0], p.PreloadPct[1], p.PreloadPct[2], p.PreloadPct[3],
             p.PreloadPct[4]);
  out.Printf("REQUIREGATE=%d\n", p.RequireGate);
  out.Printf("SECSPERTON=%d\n", p.SecsPerTon);
  out.Printf("SHOWFAULT=%d\n", p.ShowFault);
  out.Printf("SIMCONNECT_COLLISION_DETECT=%d\n", p.SimconnectCollisionDetect);
  out.Printf("SIMCONNECT_COLLISION_CONSEQUENCE=%d\n", p.SimconnectCollisionConsequence);
  out.Printf("SIMLOAD=%d\n", p.SimLoad);
  out.Printf("SPEED=%d\n", p.Speed);
  out.Printf("WEIGHT=%d\n", p.Weight);
  out.Printf("VISIBILITY=%d\n", p.Visibility);
  out.Printf("DEBUGMODE=%d\n", p.DebugMode);
  // Turns the values back into the integers the reader divides by 1000: 0.98 becomes 980 and
  // 17500.0 becomes 17500000.
  for (const BrakeKey& k : kBrakeKeys) out.Printf("%s=%d\n", k.key, Thousandths(*k.field()));
  out.Printf("BRAKE_BLEED_AIR=%d\n", p.BrakeBleedAir);

  // The new text replaces the old profile only at this call, so a return before it leaves the old
  // file in place.
  if (out.Commit() != 1) {
    LogFormat("ERROR: Base CFG not written (%s)", path);
    return -1;
  }
  return 1;
}

// SimRoot has to be set beforehand, as the paths start from it. A failed load leaves ProfileLoaded
// at 0, so a later call tries again.
int LoadCfg() {
  if (ProfileLoaded == 1) return 0;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "profile.cfg");
  int exists = 0;
  {
    // The probe lives in its own block so that it is gone before LoadProfile opens the same file.
    ReadFile probe(path);
    exists = probe.file != nullptr;
  }
  int result;
  if (exists) {
    result = LoadProfile("profile.cfg");
    if (result == 1) {
      LogMessage("LoadOptions-3.5");
      // The options come after the profile because some profile keys preset option fields, and
      // loading in the reverse order would let those presets win.
      LoadOptions();
      LoadEconomics();
    }
  } else {
    result = LoadProfile("base.cfg");
    if (result == 1) {
      // Saves the base values as the pilot's own profile. The result is not checked: the run goes
      // on with the values in memory even if the write fails.
      WriteProfile("profile.cfg");
      LogMessage("LoadOptions-3");
      LoadOptions();
      LoadEconomics();
    }
  }
  return result;
}

// Runs the same steps that saving a profile depends on, and tries to remove its test file when a
// step fails. With codeBase -10, a failed rename returns -12.
int ProveFolderWritable(const char* folder, const char* name, const char* renamed, int codeBase) {
  char first[kPathSize], second[kPathSize];
  if (vplat::PathJoin(first, sizeof first, folder, name) != 1) return codeBase - 1;
  if (vplat::PathJoin(second, sizeof second, folder, renamed) != 1) return codeBase - 1;
  vplat::File* f = vplat::FileOpen(first, "w");
  if (!f) return codeBase - 1;
  int written = vplat::FileWriteText(f, "Testing123\n") == 0;
  // The close is checked as well, because buffered text may reach the disk only then. FileClose
  // stands first in the condition so that the file is closed even when the write failed.
  if (vplat::FileClose(f) != 0 || !written) {
    vplat::FileDelete(first);
    return codeBase - 1;
  }
  // Clears a file left by an earlier round, so the text read back below comes from this one.
  if (vplat::FileExists(second)) vplat::FileDelete(second);
  if (vplat::FileRenameOver(first, second) != 0) {
    vplat::FileDelete(first);
    return codeBase - 2;
  }
  char line[64] = "";
  {
    ReadFile in(second);
    // A failed open or read empties the line, so both end in the comparison below as a read-back
    // failure.
    if (!in.file || vplat::FileReadLine(in.file, line, sizeof line) < 0) line[0] = 0;
  }
  if (std::strcmp(line, "Testing123\n") != 0) {
    vplat::FileDelete(second);
    return codeBase - 3;
  }
  // A delete that reports success is still confirmed by looking for the file.
  if (vplat::FileDelete(second) != 0 || vplat::FileExists(second)) return codeBase - 4;
  return 1;
}

int TestWriteAccess() {
  char folder[kPathSize];
  ConfigFilePath(folder, sizeof folder, "");
  // The data folder is tried only after Config passed, so the code returned belongs to the first
  // failing step.
  int result = ProveFolderWritable(folder, "test.cfg", "test1.cfg", 0);
  if (result != 1) return result;
  DataFolder(folder, sizeof folder);
  return ProveFolderWritable(folder, "test.log", "test1.log", -10);
}

int ReadP3dInfo(const char* root) {
  char folder[kPathSize];
  scpy(folder, sizeof folder, root ? root : "");
  AppendBoundedEx(folder, kConfigFolder, sizeof folder, 1);
  SimulatorKindRec& k = SimulatorKind;

  // Ordered from the highest version down, and the first file found wins: with both P3D5.ini and
  // P3D4.ini present the result is 5. Both arrays run in step, and P3D2.ini gives 1, the value
  // ApplySupports uses for kind 20.
  const char* markers[] = {"P3D5.ini", "P3D4.ini", "P3D3.ini", "P3D2.ini"};
  const int versions[] = {5, 4, 3, 1};
  char path[kPathSize];
  for (int i = 0; i < 4; ++i) {
    vplat::PathJoin(path, sizeof path, folder, markers[i]);
    ReadFile marker(path);
    if (marker.file) {
      LogFormat("%s found", path);
      k.P3dVersion = versions[i];
      break;
    }
    LogFormat("%s not found", path);
  }
  // A version set earlier, for example by ApplySupports, also ends the search here when no marker
  // exists. P3dInfo.cfg, and with it a P3DROOT line, is then not read.
  if (k.P3dVersion != 0) return k.P3dVersion;

  vplat::PathJoin(path, sizeof path, folder, "P3dInfo.cfg");
  ReadFile in(path);
  if (!in.file) {
    LogFormat("%s not found", path);
    return 0;
  }
  LogFormat("Reading %s", path);
  while (true) {
    int length = ReadLine(in.file, kProfileLineChars);
    if (length < 2 && (length < 0 || vplat::FileEof(in.file))) break;
    if (length < 2 || LineBuffer[0] == ';') continue;
    GetToken(13);
    if (Token[0] == 0) continue;
    if (std::strcmp(Token, "VERSION") == 0) {
      StepOverSeparator();
      int version = IntField();
      // The first valid VERSION line stands; later ones are skipped.
      if (k.P3dVersion != 0) continue;
      if (version >= 1 && version <= 5) {
        // Version 2 is stored as 1, as for the P3D2.ini marker, while the log shows the number
        // read.
        k.P3dVersion = version == 2 ? 1 : version;
        LogFormat("VERSION=%d", version);
      } else {
        LogFormat("VERSION=%d -- Improper Value, resetting.", version);
        k.P3dVersion = 0;
      }
    } else if (std::strcmp(Token, "P3DROOT") == 0) {
      StepOverSeparator();
      // Takes the rest of the line, since a folder name may hold a comma, semicolon or equals
      // sign, where TextValue would stop.
      GetRestOfLine(0);
      TrimBlanks(Token);
      // Changes the shared root, so paths built after this call start from the new folder; the
      // file being read is already open and is not affected.
      scpy(SimRoot, kPathSize, Token);
      AddTrailingBackslash(SimRoot, kPathSize);
      LogFormat("P3DROOT: %s", SimRoot);
    }
  }
  in.Close();
  LogFormat("%s loaded", path);
  return k.P3dVersion;
}

int ReadP3dInfoAtRoot() {
  char root[kPathSize];
  // Passes a copy, so the argument keeps its text when a P3DROOT line rewrites SimRoot during the
  // call.
  scpy(root, sizeof root, SimRoot);
  return ReadP3dInfo(root);
}

}  // namespace vt
