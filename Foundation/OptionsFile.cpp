// The options file Config\Options.cfg: LoadOptions reads it once a run into OptionSettings,
// WriteOptions writes the whole record back as a commented file (options.bak first).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/OptionCatalogue.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/SimulatorKind.h"

namespace vt {

namespace {

constexpr int kOptionLineChars = 255;
// This value in RunwayDetectUpdates means the detection is off. It lies above the 1000 that
// WriteOptionLine tests for, so it is written as 0, which the reader turns back into off.
constexpr int kRunwayDetectOff = 999999999;
// LoadOptions presets TRUCK_NAME with this text and DiffersFromDefault compares against it, so it
// has to stay equal to the start value in OptionSettingsRec.
constexpr const char* kTruckName = "VEH_ORVO_deicer";
constexpr const char* kLearnMore = "; Learn more at https://www.valtorine.example/";

// The static record is built from the member initialisers on the first call and is const, so it
// still holds the start values after a load has changed OptionSettings.
const OptionSettingsRec& Defaults() {
  static const OptionSettingsRec defaults{};
  return defaults;
}

bool OnFs9() { return SimulatorKind.Generation == 9; }
bool MsfsMode() { return SimulatorKind.Msfs != 0; }

// Option values are logged only on the first load of the run, unless the file asks for quiet.
bool ShowOptions() { return OptionSettings.DONT_DISPLAY_OPTIONS == 0 && OptionSettings.OptionsLoadCount == 0; }

void ShowInt(const char* key, int value) {
  if (ShowOptions()) LogFormat("%s=%d", key, value);
}

void ShowText(const char* key, const char* value) {
  if (ShowOptions()) LogFormat("%s=%s", key, value);
}

// PATH_NAVDATA defaults to the user's Documents\Valtorine\Navdata.
void EnsureNavdataPath() {
  OptionSettingsRec& o = OptionSettings;
  // A path of fewer than three characters counts as unset, so a bare "C:" is replaced by the
  // default folder as well.
  if (std::strlen(o.PATH_NAVDATA) >= 3) return;
  char documents[kOptionTextSize];
  // On failure the buffer is emptied, because the copy on the next line must not read an
  // uninitialised array.
  if (vplat::GetDocumentsFolder(documents, sizeof documents) < 0) documents[0] = 0;
  scpy(o.PATH_NAVDATA, kOptionTextSize, documents);
  AppendBoundedEx(o.PATH_NAVDATA, "\\Valtorine\\Navdata", kOptionTextSize, 1);
}

// Returns a pointer into the live record, which the reader stores through and the writer reads
// through. Every special other than the three named ones ends at KEY_KEYBOARD, so a new Byte
// option needs its own case here.
int8_t* KeyByte(OptionSpecial special) {
  OptionSettingsRec& o = OptionSettings;
  switch (special) {
    case OptionSpecial::KeyBelts: return &o.KEY_BELTS;
    case OptionSpecial::KeyVcdu: return &o.KEY_VCDU;
    case OptionSpecial::KeySmoking: return &o.KEY_SMOKING;
    default: return &o.KEY_KEYBOARD;
  }
}

// Anything but CpiMins selects CPI_ODDS. The pointer leads into the live record, so ReadSixValues
// must check its numbers before it copies them there.
int32_t* SixValues(OptionSpecial special) {
  return special == OptionSpecial::CpiMins ? OptionSettings.CPI_MINS : OptionSettings.CPI_ODDS;
}

// Takes the number from the current line, clamps it if the entry is ranged, then applies the
// special handling. Cases that break reach the common store and log at the end; cases that return
// have stored the value themselves or mean to leave the field as it is.
void ReadIntOption(const OptionEntry& e) {
  OptionSettingsRec& o = OptionSettings;
  int32_t& field = o.*e.field;
  GetToken(e.special == OptionSpecial::WaypointMinsCount ? 13 : 1);
  int value = DecimalValue(Token);
  if (e.ranged) value = ClampOption(value, e.lo, e.hi);

  switch (e.special) {
    case OptionSpecial::DontDisplayOptions:
      if (value < 0) value = 0;
      // The first value above 0 stays, and a later line with 0 cannot clear it. LoadOptions sets
      // the field to 0 before it reads the lines.
      if (field == 0) field = value;
      // ShowInt tests this same field, so a value above 0 silences its own line and the option
      // lines after it, while lines read earlier have already been logged.
      ShowInt(e.key, field);
      return;
    case OptionSpecial::KeepNonZero:
    case OptionSpecial::DontDisplayAircraft:
    case OptionSpecial::DontDisplayAirline:
      // A value that is already non-zero wins over the file, and of two lines with the same key
      // the first non-zero one counts.
      if (field == 0) field = value;
      if (field != 0 && e.special == OptionSpecial::DontDisplayAircraft) o.AircraftQuiet = 1;
      if (field != 0 && e.special == OptionSpecial::DontDisplayAirline) o.AirlineQuiet = 1;
      ShowInt(e.key, field);
      return;
    case OptionSpecial::AcarsAutoStart:
      if (field < 0) return;  // the automatic start has run this session
      break;
    case OptionSpecial::AutosaveOnGround:
      // Only the start value -1 may be replaced, so once another number is in place further lines
      // with this key change neither the field nor AutosaveGroundMode.
      if (field != -1) return;
      field = value;
      o.AutosaveGroundMode = value;
      ShowInt(e.key, value);
      return;
    case OptionSpecial::AtpFeatures:
      if (OnFs9()) return;
      field = value;
      // Only exactly 1 clears AtpActive. LoadOptions may set it again when a later line reverts
      // the switch.
      if (value == 1) o.AtpActive = 0;
      ShowInt(e.key, value);
      return;
    case OptionSpecial::NotOnFs9:
      if (OnFs9()) return;
      break;
    case OptionSpecial::RunwayDetect:
      // The field keeps the number as read, while RunwayDetectUpdates holds the interval derived
      // from it: 2 becomes 18 updates, and anything below 1 switches the detection off.
      field = value;
      if (value < 1) {
        o.RunwayDetectUpdates = kRunwayDetectOff;
        o.RunwayCheckCountdown = 1000;
      } else {
        // Half-seconds to panel updates; an interval past the int range stays the longest one.
        o.RunwayDetectUpdates = value > INT32_MAX / 9 ? INT32_MAX / 9 * 9 : value * 9;
      }
      ShowInt(e.key, value);
      return;
    case OptionSpecial::SpecialPax:
      // The token is converted again to get the number before the clamp. A value outside 0 to 100
      // then falls back to 1 instead of moving to the nearest bound: 150 gives 1, not 100.
      value = DecimalValue(Token);
      if (value < 0 || value > 100) value = 1;
      break;
    case OptionSpecial::MsdThreshold:
      o.MsdHalfThreshold = value / 2;
      break;
    case OptionSpecial::VelocityToGoOut:
      o.GoOutSpeed = static_cast<float>(value);
      break;
    case OptionSpecial::LandingRateNice: {
      static const int rates[4][2] = {{0, 200}, {100, 300}, {200, 400}, {200, 500}};
      // The number picks a row of minimum and maximum rates, so 2 gives 200 to 400 fpm. A number
      // outside 0 to 3 uses row 0 and keeps the index inside the table; the field still stores the
      // number itself.
      int n = (value >= 0 && value <= 3) ? value : 0;
      o.NiceLandingMinRate = rates[n][0];
      o.NiceLandingMaxRate = rates[n][1];
      break;
    }
    case OptionSpecial::StrictDeice:
      if (value != 0) {
        o.DeiceSuggestIceLevel = 10;
        // LoadOptions looks at DeiceRequired after the last line, when it checks that some form of
        // deicing is enabled.
        o.DeiceRequired = 1;
      } else {
        o.DeiceSuggestIceLevel = 9999;
      }
      break;
    case OptionSpecial::RequireGlideslope:
      if (value != 0) o.GlideslopeRequirement = 2;
      break;
    case OptionSpecial::UseZuluTime:
      if (value == 1) o.FlightZuluTimes = 1;
      break;
    case OptionSpecial::PositiveCrosswind:
      // Only a line with 0 swaps the two signs. With any other value the pair that LoadOptions set
      // before the loop stays in place.
      if (value == 0) {
        scpy(o.CrosswindSigns[0], 2, "-");
        scpy(o.CrosswindSigns[1], 2, "+");
      }
      break;
    case OptionSpecial::PositiveHeadwind:
      if (value == 0) {
        scpy(o.WindSigns[0], 2, "-");
        scpy(o.WindSigns[1], 2, "+");
      }
      break;
    case OptionSpecial::WaypointMinsCount:
      field = value;
      ShowInt("WAYPOINT_MISS_COUNT", value);
      return;
    default:
      break;
  }
  field = value;
  ShowInt(e.key, value);
}

// CPI_MINS / CPI_ODDS: six rising values, the first above 0; otherwise the line has no effect.
void ReadSixValues(const OptionEntry& e) {
  // The numbers are collected in a local array and copied only when all six pass, so a short or
  // unordered line leaves the previous set whole.
  int values[6];
  for (int i = 0; i < 6; ++i) {
    // The caller has already stepped over the separator after the key, so only the five separators
    // between the values are left to skip.
    if (i > 0) StepOverSeparator();
    GetToken(1);
    if (Token[0] == 0) return;  // an empty value: the line is left without effect
    values[i] = DecimalValue(Token);
  }
  // The rise must be strict: 6,13,21,30,40,51 is accepted, while 6,6,21,30,40,51 is refused
  // because two neighbours are equal.
  bool valid = values[0] > 0;
  for (int i = 1; i < 6; ++i)
    if (values[i - 1] >= values[i]) valid = false;
  if (valid) std::memcpy(SixValues(e.special), values, sizeof values);
  if (ShowOptions())
    LogFormat("%s=%d,%d,%d,%d,%d,%d -- %s", e.key, values[0], values[1], values[2], values[3], values[4],
              values[5], valid ? "Loaded" : "* Not Loaded *");
}

// Reads the value by the kind of the entry and stores it in OptionSettings. LoadOptions must have
// consumed the key and its separator first, since each branch starts reading at the value.
void ReadOptionValue(const OptionEntry& e) {
  OptionSettingsRec& o = OptionSettings;
  switch (e.kind) {
    case OptionKind::Int:
      ReadIntOption(e);
      return;
    case OptionKind::Byte: {
      GetToken(1);
      int8_t* byte = KeyByte(e.special);
      *byte = static_cast<int8_t>(DecimalValue(Token));
      ShowInt(e.key, *byte);
      return;
    }
    case OptionKind::Fraction: {
      GetToken(1);
      double fraction = FractionValue(Token);
      // Both spellings are accepted: 95 becomes 0.95, and 0.95 stays as it is. The limits follow
      // the division, so 250 becomes 2.5 and then 1.0, and 50 becomes 0.5 and then 0.85. A plain 1
      // is taken as the whole, not as one percent.
      if (fraction > 1.0) fraction /= 100.0;  // a percentage
      if (fraction > 1.0) fraction = 1.0;
      if (fraction < 0.85) fraction = 0.85;
      o.RUNWAY_FACTOR_FOR_SCHEDULE = fraction;
      if (ShowOptions()) LogFormat("RUNWAY_FACTOR_FOR_SCHEDULE=%1.2f", fraction);
      return;
    }
    case OptionKind::Truck:
      // At most 62 characters are requested, which leaves room for the terminator in the 64 bytes
      // of TRUCK_NAME.
      GetTokenN(0x18, 62);
      scpy(o.TRUCK_NAME, sizeof o.TRUCK_NAME, Token);
      ShowText(e.key, o.TRUCK_NAME);
      return;
    case OptionKind::Six:
      ReadSixValues(e);
      return;
    case OptionKind::Pair: {
      GetToken(1);
      int first = DecimalValue(Token);
      StepOverSeparator();
      GetToken(1);
      int second = DecimalValue(Token);
      o.WALOFT_CAUTION_LEVELS[0] = ClampOption(first, 5, 30);
      o.WALOFT_CAUTION_LEVELS[1] = ClampOption(second, 225, 10000);
      if (ShowOptions())
        LogFormat("WALOFT_CAUTION_LEVELS=%d,%d", o.WALOFT_CAUTION_LEVELS[0], o.WALOFT_CAUTION_LEVELS[1]);
      return;
    }
    case OptionKind::Url:
      // Hosts and request paths hold '=', ',' and ':' themselves: the value runs to the line end.
      GetTokenN(0x20 | 0x40 | 0x80, kOptionTextSize);
      TrimBlanks(Token);
      scpy(o.*e.text, kOptionTextSize, Token);
      ShowText(e.key, o.*e.text);
      return;
    case OptionKind::Path:
      GetTokenN(0x20, kOptionTextSize);
      scpy(o.*e.text, kOptionTextSize, Token);
      ShowText(e.key, o.*e.text);
      return;
    case OptionKind::DispatchUrl: {
      GetRestOfLine(0);
      // The count is -1 while there are no entries, so it is raised to 0 before it serves as an
      // index. The first stored URL makes it 1.
      int count = o.DispatchUrlCount < 0 ? 0 : o.DispatchUrlCount;
      if (count >= kMaxDispatchUrls) return;  // counted and dropped
      char url[kDispatchUrlSize];
      std::memcpy(url, Token, kDispatchUrlSize - 1);  // at most 127 characters are kept
      url[kDispatchUrlSize - 1] = 0;
      scpy(o.DispatchUrls[count], kDispatchUrlSize, url);
      o.DispatchUrlCount = count + 1;
      ShowText(e.key, url);
      return;
    }
  }
}

// ---- writing ----

bool DiffersFromDefault(const OptionEntry& e) {
  const OptionSettingsRec& o = OptionSettings;
  const OptionSettingsRec& d = Defaults();
  // Each kind is compared where its value lives. The default branch goes through e.field, so Url
  // and Path entries, which are held in e.text, must not be marked IfNotDefault.
  switch (e.kind) {
    case OptionKind::Byte: return *KeyByte(e.special) != e.def;
    case OptionKind::Six:
      return std::memcmp(SixValues(e.special), e.special == OptionSpecial::CpiMins ? d.CPI_MINS : d.CPI_ODDS,
                         sizeof d.CPI_MINS) != 0;
    case OptionKind::Pair:
      return o.WALOFT_CAUTION_LEVELS[0] != d.WALOFT_CAUTION_LEVELS[0] ||
             o.WALOFT_CAUTION_LEVELS[1] != d.WALOFT_CAUTION_LEVELS[1];
    // An empty name counts as the default, so no TRUCK_NAME line without a value is written.
    case OptionKind::Truck: return o.TRUCK_NAME[0] != 0 && std::strcmp(o.TRUCK_NAME, kTruckName) != 0;
    default: return (o.*e.field) != e.def;
  }
}

bool WritesLine(const OptionEntry& e) {
  const OptionSettingsRec& o = OptionSettings;
  switch (e.write) {
    case OptionWrite::Always: return true;
    case OptionWrite::IfNotZero: return (o.*e.field) != 0;
    case OptionWrite::IfNotDefault: return DiffersFromDefault(e);
    case OptionWrite::IfTimeLogging: return o.ENABLE_TIME_LOGGING != 0;
    case OptionWrite::Fs9IfNotZero: return OnFs9() && (o.*e.field) != 0;
    // Tail and Never entries end here. WriteOptionsContent writes the tail keys itself after the
    // loop over the catalogue.
    default: return false;
  }
}

// Turns the value into text by kind and writes it as key, value, tabs and comment. The default
// branch reads e.field, so only entries with a number field may arrive here; WritesLine holds back
// those marked Tail or Never.
void WriteOptionLine(Rewrite& out, const OptionEntry& e) {
  const OptionSettingsRec& o = OptionSettings;
  // The longest case is six numbers of up to 11 characters with five commas, 71 in all, so 96
  // bytes are enough for every branch.
  char value[96];
  const char* comment = e.comment;
  switch (e.kind) {
    case OptionKind::Byte: std::snprintf(value, sizeof value, "%d", *KeyByte(e.special)); break;
    case OptionKind::Fraction:
      // The whole percentage; the small addend keeps 0.87 from coming out as 86.
      std::snprintf(value, sizeof value, "%d", static_cast<int>(o.RUNWAY_FACTOR_FOR_SCHEDULE * 100.0 + 1e-6));
      break;
    case OptionKind::Truck: std::snprintf(value, sizeof value, "%s", o.TRUCK_NAME); break;
    case OptionKind::Six: {
      const int32_t* v = SixValues(e.special);
      std::snprintf(value, sizeof value, "%d,%d,%d,%d,%d,%d", v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    }
    case OptionKind::Pair:
      std::snprintf(value, sizeof value, "%d,%d", o.WALOFT_CAUTION_LEVELS[0], o.WALOFT_CAUTION_LEVELS[1]);
      break;
    default: {
      int number = o.*e.field;
      // The interval is worked back from the panel updates: 18 gives 2, and the off value gives 0.
      if (e.special == OptionSpecial::RunwayDetect)
        number = o.RunwayDetectUpdates <= 1000 ? o.RunwayDetectUpdates / 9 : 0;
      // ApplyMsfsOptions forces REMOTE_VOICES to 1, so in MSFS mode the value kept aside goes to
      // the file instead of the forced one.
      if (e.special == OptionSpecial::RemoteVoices && MsfsMode()) {
        number = o.MsfsRemoteVoices;
        comment = "; 1 = Play voices through the VCDU.EXE and not MSFS.";
      }
      std::snprintf(value, sizeof value, "%d", number);
      break;
    }
  }
  char tabs[16];
  // At most 15 tabs are used, so the terminator still fits in the array.
  int n = e.tabs < sizeof tabs - 1 ? e.tabs : static_cast<int>(sizeof tabs - 1);
  std::memset(tabs, '\t', static_cast<size_t>(n));
  tabs[n] = 0;
  out.Printf("%s=%s%s%s\n", e.key, value, tabs, comment);
}

void WriteOptionsContent(Rewrite& out) {
  const OptionSettingsRec& o = OptionSettings;
  out.Line("; This file is written by the Valtorine Administrator and should only be hand-edited");
  out.Line("; by those Captains with nerves of steel, and who have first made a backup of the original.");
  out.Line(kLearnMore);
  out.Line(";");
  out.Line("; This file can be edited to disable certain penalties and options.");
  out.Line(";");
  for (int i = 0; i < kOptionCatalogueSize; ++i) {
    const OptionEntry& e = kOptionCatalogue[i];
    // The extra lines are tied to the key and not to its position. They are written even when
    // WritesLine holds the option line itself back, and renaming the key in the catalogue would
    // lose them.
    if (std::strcmp(e.key, "SIM_AUTOSAVE_CLEANUP") == 0) {
      out.Line(";");
      out.Line("; ATTENTION - The following SIM_AUTOSAVE options should be set to their default (or otherwise "
               "safe) values if you use any other program's autosave function!");
    }
    if (WritesLine(e)) WriteOptionLine(out, e);
    if (std::strcmp(e.key, "DONT_DISPLAY_AIRLINE") == 0) out.Line(";");
    if (std::strcmp(e.key, "SIM_AUTOSAVE_WHEN_IN") == 0) out.Line(";");
  }
  // The count is brought into 0 to kMaxDispatchUrls before it bounds the loops over DispatchUrls;
  // -1 becomes 0.
  int urls = o.DispatchUrlCount < 0 ? 0 : (o.DispatchUrlCount > kMaxDispatchUrls ? kMaxDispatchUrls : o.DispatchUrlCount);
  bool anyUrl = false;
  for (int i = 0; i < urls; ++i)
    if (o.DispatchUrls[i][0]) anyUrl = true;
  // The heading appears only if at least one entry has text.
  if (anyUrl) {
    out.Line(";");
    out.Line("; URLs to use in Dispatch Releases.");
    for (int i = 0; i < urls; ++i) out.Printf("DISPATCH_URL=%s\n", o.DispatchUrls[i]);
  }
  if (o.PATH_DISPATCH_TXT[0]) {
    out.Line(";");
    out.Line("; Current file path to write LatestDispatchRelease.txt.  If blank, your Data\\Manifests folder will be "
             "the target.");
    out.Printf("PATH_DISPATCH_TXT=%s\n", o.PATH_DISPATCH_TXT);
  }
  if (o.PATH_DISPATCH_HTM[0]) {
    out.Line(";");
    out.Line("; Current file path to write LatestDispatchRelease.htm.  If blank, your Data\\Manifests folder will be "
             "the target.");
    out.Printf("PATH_DISPATCH_HTM=%s\n", o.PATH_DISPATCH_HTM);
  }
  if (o.PATH_NAVDATA[0]) {
    out.Line(";");
    out.Line("; Current file path of the designated Navdata database.");
    out.Printf("PATH_NAVDATA=%s\n", o.PATH_NAVDATA);
  }
  if (o.P3D4 != 0) {
    out.Line(";");
    out.Line(";");
    out.Printf("P3D4=%d\n", o.P3D4);
  }
  if (o.P3D5 != 0) {
    out.Line(";");
    out.Line(";");
    out.Printf("P3D5=%d\n", o.P3D5);
  }
}

}  // namespace

// An empty or null name means the real options file: the navdata path is filled in, the backup is
// made, and only then is permission to rewrite checked. Any other name skips all that and is
// written directly, which is how the call for options.bak ends the recursion after one level.
int WriteOptions(const char* name) {
  OptionSettingsRec& o = OptionSettings;
  char path[kPathSize];
  if (!name || name[0] == 0) {
    // Set before the backup too, so that a backup made from the defaults equals the file written.
    EnsureNavdataPath();
    if (o.OptionsBackupMade == 0) {
      // The backup is written from the record in memory, not copied from the old file. It is made
      // even when rewriting is not allowed, and a failure stops the rewrite so that options.cfg is
      // not replaced without one.
      if (WriteOptions("options.bak") != 1) {
        ConfigFilePath(path, sizeof path, "options.bak");
        LogFormat("ERROR: options.cfg could not be backed up.  Aborting re-write (%s)", path);
        return -1;
      }
      o.OptionsBackupMade = 1;
    }
    if (o.OptionsRewriteAllowed == 0) {
      LogMessage("options.cfg not overwritten.");
      return -1;
    }
    name = "options.cfg";
  }
  ConfigFilePath(path, sizeof path, name);
  Rewrite out(path);
  if (!out.file) {
    LogFormat("ERROR: options.cfg not written (%s)", path);
    return -1;
  }
  WriteOptionsContent(out);
  // Success is logged and returned only after Commit has reported 1.
  if (out.Commit() != 1) {
    LogFormat("ERROR: options.cfg not written (%s)", path);
    return -1;
  }
  LogFormat("%s written", path);
  return 1;
}

void ApplyMsfsOptions() {
  OptionSettingsRec& o = OptionSettings;
  LogMessage("MSFS Options enabled.");
  // The copy has to come before the next line overwrites REMOTE_VOICES. A second call would copy
  // the forced 1 over the user's choice.
  if (o.RunwayDetectUpdates != kRunwayDetectOff) o.MsfsRemoteVoices = o.REMOTE_VOICES;
  o.REMOTE_VOICES = 1;
  SimulatorKind.P3dVersion = 0;
  SimulatorKind.Steam = 0;
  o.ALLOW_BYPASS_OF_READYTO = 1;
  o.DISABLE_CONTRACTS = 1;
  o.DISABLE_ASSIGNMENTS = 1;
  o.DISABLE_CRASH = 1;
  o.KNEEBOARD = 0;
  o.USE_INTERNET_WEATHER = 0;
}

// Presets the values that lines may change, reads the file line by line through FindOption and
// ReadOptionValue, then applies the rules that depend on several options together. Those rules
// must wait for the last line, because the keys may come in any order.
int LoadOptions() {
  OptionSettingsRec& o = OptionSettings;
  char path[kPathSize];
  ConfigFilePath(path, sizeof path, "Options.cfg");
  ReadFile in(path);
  if (!in.file) {
    std::snprintf(LogText, kLogTextSize, "ERROR - Unable to open options: %s", path);
    LogBuffer();
    // Permission to rewrite is raised just for this call and then put back, so the missing file
    // can be created without allowing later rewrites. The counters stay unchanged, so a later call
    // can still read the new file.
    int allowed = o.OptionsRewriteAllowed;
    o.OptionsRewriteAllowed = 1;
    WriteOptions("");
    o.OptionsRewriteAllowed = allowed;
    return -1;
  }
  // The test is on recognised lines, so a file in which none was found can be read again.
  if (o.OptionItemCount != 0) {
    in.Close();
    LogMessage("Options were already loaded.");
    return -2;
  }
  LogMessage("Reading Options.cfg");
  // The signs, the truck name, the ATP state and the URL count start afresh here, since a line may
  // be absent or, as with the signs, act only for certain values.
  scpy(o.CrosswindSigns[0], 2, "+");
  scpy(o.CrosswindSigns[1], 2, "-");
  scpy(o.WindSigns[0], 2, "+");
  scpy(o.WindSigns[1], 2, "-");
  scpy(o.TRUCK_NAME, sizeof o.TRUCK_NAME, kTruckName);
  EnsureNavdataPath();
  o.AtpActive = 1;
  o.DispatchUrlCount = -1;
  o.DONT_DISPLAY_OPTIONS = 0;

  while (true) {
    int length = ReadLine(in.file, kOptionLineChars);
    // A short line ends the loop only on a negative length or at the end of the file; elsewhere it
    // is skipped below. A last line of two or more characters is still handled.
    if (length < 2 && (length < 0 || vplat::FileEof(in.file))) break;
    if (length < 2 || LineBuffer[0] == ';') continue;
    GetToken(13);
    if (Token[0] == 0) continue;
    int index = FindOption(Token);
    // While both switches are 1, an unknown key or one of the newer keys turns the ATP switch back off.
    if (o.DISABLE_ATP_FEATURES == 1 && o.DISABLE_ASSIGNMENTS == 1 &&
        (index < 0 || kOptionCatalogue[index].atpRevert)) {
      // AtpActive is restored with the switch, undoing what ReadIntOption did for the value 1. The
      // outcome depends on line order, as only lines after both switches were set to 1 can trigger
      // it.
      o.DISABLE_ATP_FEATURES = 0;
      o.AtpActive = 1;
    }
    // Unknown keys are dropped only here, after they have had their effect on the ATP switch, and
    // they are not counted.
    if (index < 0) continue;
    StepOverSeparator();
    ++o.OptionItemCount;
    ReadOptionValue(kOptionCatalogue[index]);
  }
  in.Close();

  // This follows the loop so that it overrides whatever the file says on these simulators.
  if (OnFs9() || MsfsMode()) {
    o.DISABLE_ATP_FEATURES = 0;
    o.DISABLE_ASSIGNMENTS = 1;
  }
  if (o.DeiceRequired && o.ENABLE_DEICERS_ON_STAND == 0 && o.ENABLE_DESIGNATED_DEICING == 0) {
    o.ENABLE_DEICERS_ON_STAND = 4;
    LogMessage("On-stand deicing is enabled since Deicing is required and DDFs are not enabled.");
  }
  LogMessage("Options loaded");
  // From here on ShowOptions returns false, so option values are no longer logged.
  ++o.OptionsLoadCount;
  if (o.ENABLE_DISCOVERY_LOGGING == 1) o.ENABLE_DISCOVERY_LOGGING = 0;
  // The backup is made here in any case, while options.cfg is replaced only if a caller has raised
  // OptionsRewriteAllowed. The call stands before the adjustments below, so the sound override and
  // the contract, crash, kneeboard and weather values forced for MSFS do not reach the file
  // through it.
  WriteOptions("");
  if (o.P3D4 != 0 || SimulatorKind.P3dVersion >= 4) o.DISABLE_ORVOSOUND = 0;
  if (MsfsMode()) ApplyMsfsOptions();
  return 1;
}

}  // namespace vt
