// The Profile and Settings page.
#include "Administrator/Shell/SettingsPage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/MediaDialog.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "SimLink/SimState.h"

namespace vt {

// State shared by the page's handlers: the page's window and the two change marks. ProfileChanged
// leads to writing the profile, SettingsChanged to writing the options; WriteMarked clears both.
SettingsPageRec SettingsPage;

namespace {

constexpr uint32_t kWmHelp = 0x0053;

constexpr int kSimulatorCombo = 1034, kAirlineCombo = 1008, kPilotCombo = 1009;
constexpr int kLogsEdit = 1006, kBackupsEdit = 1007, kFontEdit = 1018;
constexpr int kRescan = 1365, kWeather = 1330, kInstaller = 1087, kChangePilot = 1015, kAddPilot = 1019,
              kDeletePilot = 1020, kRebuild = 1097, kMedia = 1818, kRunMakeRunways = 1083;
constexpr int kAutosaveWhenIn = 1377;

struct Simulator {
  const char* Name;
  int Code;
};
// The order matters: Initialise adds the names in this order and Command uses the selected
// position as an index into this table. Code is the value compared with ProfileSettings.Supports.
constexpr Simulator kSimulators[] = {{"FS9", 1},   {"FSX", 10},  {"FSX Steam", 11}, {"P3D2", 20},
                                     {"P3D3", 21}, {"P3D4", 22}, {"P3D5", 23},      {"MSFS 2020", 30}};

struct Tip {
  int Id;
  const char* Text;
};
// Control ids and their fixed tooltips. Tooltips that quote a range are not here; they stand in
// Numbers, where the text is built from the same limits that are checked.
constexpr Tip kTips[] = {
    {1088, "0.0% to 100.0% chance of a mechanical / systems failure during a flight."},
    {1089, "0.0% to 100.0% chance of a birdstrike during a flight."},
    {1090, "0.0% to 100.0% chance of a blown tire while on the ground during a flight."},
    {1091, "0.0% to 100.0% chance of a cargo shift during a flight."},
    {1010, "0.0% to 100.0% chance of a fire or medical emergency during a flight."},
    {1014, "Fault / Failure / Environmental messages will display on the VCDU."},
    {1015, "Use this function to change the active Captain's profile."},
    {1019, "Use this function to add a new Captain."},
    {1020, "Use this function to remove a Captain from all Airline Rosters."},
    {1365, "Click here to re-scan all SimObjects to search for new / changed / removed Aircraft."},
    {1330, "Click here to access Weather and Zarodi Zide settings."},
    {1084, "Check here to require all flights must end in a defined parking location."},
    {1006, "Path to your Admin, VCDU and Valtorine log files."},
    {1007, "Path to your Airline log backup files."},
    {1087, "Calls the VCDU gauge installer. Not needed if you're running VCDU.EXE."},
    {1097, "This runs AirportIndexer to rebuild your airport database."},
    {1083, "Check here to automatically run MakeRunways before AirportIndexer."},
    {1077, "Check here to not auto-load Cargo or PAX on any aircraft, ever."},
    {1079, "Check here to not auto-load fuel on any aircraft, ever."},
    {1078, "Check here to simulate loading all aircraft. Only valid if auto-loading is disabled."},
    {1080, "Check here to not include an FO on any aircraft, ever."},
    {1081, "Check here to not include FAs on any aircraft, ever."},
    {1082, "Check here to prompt for PAX numbers when loading all aircraft. Only valid if auto-loading is disabled."},
    {1067, "'Zulu Time' will be used to score Departures and Arrivals for scheduled flights."},
    {1355, "Supported Ground Services boarding and deboarding actions will limit certain elements of your flight."},
    {1085, "When checked, on Administrator launch, all SimObjects will be scanned. Otherwise, a local aircraft "
           "database will be created."},
    {1353, "Enables unpressurized aircraft in Economic Mode to fly above 10000ft with no danger to PAX or live cargo."},
    {1371, "Airfields known not to have local Customs services cannot participate in international flights."},
    {1372, "Airfields marked as 'private-use' may only be flown to from another private-use field."},
    {1373, "Airfields marked as 'closed' can not be used."},
    {1374, "ICAO IDs from the 'new-id' data files will be used instead of BGL-derived IDs."},
    {1345, "Enables 'Minimum Safe Distance' violations. See the User Guide - Appendix 8 - for details."},
    {1032, "The base number of minutes (from 25 to 60) from a cabin service's completion to the next service."},
    {1378, "When checked, cabin service may be conducted in moderate turbulence. Otherwise, only in none-to-mild."},
    {1376, "Display the current 'PAX Served / Total PAX' count while cabin service is underway."},
    {1375, "Incomplete ('Bad') Cabin Service will result in a penalty."},
    {1030, "The number of files which the Simulator Autosave system will write to disk."},
    {1031, "The number of seconds which will spawn a Simulator Autosave file."},
    {1377, "If enabled, the VCDU will save a special aircraft-type file after the flight has gone IN."},
    {1354, "If a PLN is loaded into the simulator, the VCDU will ask to load the new PLN."},
    {1356, "Landing outside a runway's TDZ is a significant demerit."},
    {1033, "Aircraft ground speed at which the VCDU will decide the flight has gone OUT (1 to 10kts)."},
    {1034, "Do not change this unless the indicated simulator is clearly incorrect!!"},
};

// The numbers of the page with their ranges, in the order Apply checks them (the autosave check
// box comes between the seconds and the speed).
struct Number {
  int Id;
  // Points at the live option, so reading and storing through it needs no copy back.
  int32_t* Value;
  int Low, High;
  // Message and Tip are used as printf formats with Low and High, in that order, so each must
  // contain exactly two %d.
  const char* Message;
  const char* Tip;  // the range tooltip, or nullptr
};
// Returns a static table shared by all callers, and its row count in count. Initialise uses it to
// fill the fields and build tooltips, StoreFields to check and store them.
Number* Numbers(int* count) {
  OptionSettingsRec& o = OptionSettings;
  static Number numbers[] = {
      {1032, nullptr, 25, 60, "'Cabin Service Base Minutes' must be between %d and %d minutes.", nullptr},
      {1030, nullptr, 0, 15, "Simulator Autosave File Count must be between %d and %d.", nullptr},
      {1031, nullptr, 30, 1800, "Simulator Autosave Interim must be between %d and %d seconds.", nullptr},
      {1033, nullptr, 1, 10, "Velocity To Go OUT must be between %d and %d kts.", nullptr},
      {1026, nullptr, 30, 75, "Fixed Wing Aircraft Reserve Fuel must be between %d and %d minutes.",
       "Minutes of reserve aircraft fuel for your flights. Valid values are %d to %d."},
      {1027, nullptr, 20, 30, "Rotary Wing Aircraft Reserve Fuel must be between %d and %d minutes.",
       "Minutes of reserve helicopter fuel for your flights. Valid values are %d to %d."},
      {1028, nullptr, 10, 40, "Fixed Wing Aircraft Holding Fuel must be between %d and %d minutes.",
       "Minutes of aircraft fuel in anticipation of ATC holding. Valid values are %d to %d."},
      {1029, nullptr, 0, 25, "Rotary Wing Aircraft Holding Fuel must be between %d and %d minutes.",
       "Minutes of helicopter fuel in anticipation of ATC holding. Valid values are %d to %d."},
  };
  // Matched to the rows above by position only. A row added, removed or moved there needs the same
  // change here, or a field would be checked against one range and stored in another option.
  int32_t* values[] = {&o.SERVICE_BASE_LIMIT,          &o.SIM_AUTOSAVE_FILES,           &o.SIM_AUTOSAVE_SECONDS,
                       &o.VELOCITY_TO_GO_OUT,          &o.RESERVE_FUEL_IN_MINUTES,      &o.RESERVE_FUEL_IN_MINUTES_HELI,
                       &o.HOLDING_FUEL_IN_MINUTES,     &o.HOLDING_FUEL_IN_MINUTES_HELI};
  for (size_t i = 0; i < sizeof numbers / sizeof numbers[0]; ++i) numbers[i].Value = values[i];
  *count = static_cast<int>(sizeof numbers / sizeof numbers[0]);
  return numbers;
}

struct Percent {
  int Id;
  int32_t* Value;
  const char* Message;
};
// The values are kept in tenths of a percent, so 12.5% is stored as 125 and the full range is 0 to
// 1000.
void Percents(Percent out[5]) {
  ProfileSettingsRec& p = ProfileSettings;
  out[0] = {1088, &p.FailurePct, "Mechanical Failure Percent must be between 0.0 and 100.0"};
  out[1] = {1089, &p.BirdStrikePct, "Bird Strike Percent must be between 0.0 and 100.0"};
  out[2] = {1090, &p.BlownTirePct, "Blown Tire Percent must be between 0.0 and 100.0"};
  out[3] = {1091, &p.CargoShiftPct, "Cargo Shift Percent must be between 0.0 and 100.0"};
  out[4] = {1010, &p.CabinPct, "Cabin Emergency Percent must be between 0.0 and 100.0"};
}

// A check box and how its value shows and is stored.
enum class Shown { NonZero, One, AboveOne, Zero };
struct Check {
  int Id;
  int32_t* Value;
  Shown When;
  // What is stored can differ from what was shown. Box 1355 shows any nonzero value as checked but
  // stores 2, so an option holding 1 becomes 2 on the next Apply.
  int32_t Checked, Unchecked;  // stored on Apply
};
// The check boxes in the order Apply reads them; 1078 and 1082 need NOLOAD.
int Checks(Check* out) {
  ProfileSettingsRec& p = ProfileSettings;
  OptionSettingsRec& o = OptionSettings;
  // NoLoad (1077) must stay ahead of 1078 and 1082: StoreFields tests the value it has just stored
  // from this page when it reaches those two. Boxes 1376 and 1375 are inverted, since their
  // options disable something: checked stores 0, unchecked 1.
  const Check checks[] = {
      {1014, &p.ShowFault, Shown::NonZero, 1, 0},
      {1068, &p.NoWarning, Shown::NonZero, 1, 0},
      {1076, &p.EnableGpws, Shown::NonZero, 1, 0},
      {1077, &p.NoLoad, Shown::One, 1, 0},
      {1079, &p.NoLoadFuel, Shown::One, 1, 0},
      {1078, &p.SimLoad, Shown::One, 1, 0},
      {1080, &p.NoFo, Shown::One, 1, 0},
      {1081, &p.NoFa, Shown::One, 1, 0},
      {1084, &p.RequireGate, Shown::One, 1, 0},
      {1082, &p.PaxPrompt, Shown::NonZero, 1, 0},
      {1067, &o.USE_ZULU_TIME, Shown::NonZero, 1, 0},
      {1355, &o.HONOR_OTHER_GROUND_SERVICES, Shown::NonZero, 2, 0},
      {1085, &o.AUTOSCAN_AIRCRAFT_ON_START, Shown::NonZero, 1, 0},
      {1353, &o.ENABLE_PERSONAL_OXYGEN, Shown::NonZero, 1, 0},
      {1371, &o.RESPECT_CUSTOMS, Shown::NonZero, 1, 0},
      {1372, &o.RESPECT_PRIVATE_AIRFIELDS, Shown::NonZero, 1, 0},
      {1373, &o.RESPECT_CLOSED_AIRFIELDS, Shown::NonZero, 1, 0},
      {1374, &o.ENABLE_NEW_AIRPORT_IDS, Shown::NonZero, 1, 0},
      {1345, &o.ENABLE_MSD, Shown::NonZero, 1, 0},
      {1378, &o.SERVICE_MAX_TURBULENCE, Shown::AboveOne, 2, 1},
      {1376, &o.DISABLE_PAX_SERVICE_COUNT, Shown::Zero, 0, 1},
      {1375, &o.DISABLE_NOSERV, Shown::Zero, 0, 1},
      {1354, &o.AUTOLOAD_PLN_FROM_SIM, Shown::One, 1, 0},
      {1356, &o.ENABLE_TDZ_NICE_LANDING, Shown::NonZero, 1, 0},
  };
  int n = static_cast<int>(sizeof checks / sizeof checks[0]);
  // Copies without a bound, so out must have room for every row. Callers pass kMaxChecks elements,
  // which has to stay at least as large as the table.
  for (int i = 0; i < n; ++i) out[i] = checks[i];
  return n;
}
constexpr int kMaxChecks = 32;

// Turns a stored value into a tick by the row's rule. With AboveOne, as for box 1378, a stored 2
// shows checked while 1 and 0 show unchecked.
int IsShownChecked(const Check& c) {
  switch (c.When) {
    case Shown::NonZero:
      return *c.Value != 0;
    case Shown::One:
      return *c.Value == 1;
    case Shown::AboveOne:
      return *c.Value > 1;
    case Shown::Zero:
      return *c.Value == 0;
  }
  return 0;
}

// The three id lists run in parallel. Position i is the row of PaxTiming, with column 0 in kPaxIds
// and column 1 in kTickIds, and also the entry of PreloadPct in kPreloadIds.
constexpr int kPaxIds[5] = {1011, 1013, 1016, 1017, 1024};
constexpr int kTickIds[5] = {1012, 1021, 1022, 1023, 1025};
constexpr int kPreloadIds[5] = {1092, 1093, 1094, 1095, 1096};

// The controls the page shows but leaves disabled for its whole life.
constexpr int kDisabled[] = {1008, 1009, 1006, 1007, 1088, 1089, 1090, 1091, 1010, 1014, 1068, 1076, 1077,
                             1079, 1078, 1080, 1081, 1082, 1084, 1011, 1013, 1016, 1017, 1024, 1012, 1021,
                             1022, 1023, 1025, 1092, 1093, 1094, 1095, 1096, 1018, 1067, 1355, 1353, 1371,
                             1372, 1373, 1374, 1345, 1085, 1354, 1378, 1376, 1375, 1026, 1027, 1028, 1029,
                             1377, kChangePilot, kAddPilot, kDeletePilot, kWeather};

// The unit radio buttons: id, value, group.
struct Radio {
  int Id;
  int32_t Value;
  int Group;  // 0 weight, 1 speed, 2 distance, 3 liquid, 4 altitude
};
// Each row ties a button to the value it stands for, which does not follow the id order: in the
// liquid group 1071 means 3 and 1073 means 0.
constexpr Radio kRadios[] = {{1060, 1, 0}, {1061, 0, 0}, {1063, 1, 1}, {1062, 0, 1}, {1064, 2, 2},
                             {1065, 1, 2}, {1066, 0, 2}, {1071, 3, 3}, {1072, 1, 3}, {1074, 2, 3},
                             {1073, 0, 3}, {1069, 1, 4}, {1070, 0, 4}};
// The order of the pointers is the group numbering of Radio. group is used as an index without a
// check, so it must be 0 to 4.
int32_t* UnitOf(int group) {
  ProfileSettingsRec& p = ProfileSettings;
  int32_t* units[] = {&p.Weight, &p.Speed, &p.Distance, &p.Liquid, &p.Altitude};
  return units[group];
}


// Tells the sheet that the page has changes and sets the given mark, which decides the file that
// Apply or Reset writes. Both are needed: Apply does nothing while neither mark is set.
void Changed(vplat::WindowHandle page, int32_t* mark) {
  vplat::PageChanged(page);
  *mark = 1;
}

void InputError(vplat::WindowHandle page, const char* text) {
  vplat::MessageBoxShow(page, text, "Input Error", vplat::kMbOk | vplat::kMbIconError);
}

// Fills every control from the settings records, then disables the fixed ones and clears the
// change marks. The filling comes before the clearing because writing to a control can itself
// raise a notification that Command takes for an edit.
void Initialise(vplat::WindowHandle page) {
  ReportWriteFailure();
  SettingsPage.Page = page;
  SettingsPage.SettingsChanged = 0;
  for (const Tip& t : kTips) AddToolTip(t.Id, page, t.Text);
  int count = 0;
  Number* numbers = Numbers(&count);
  for (int i = 0; i < count; ++i) {
    // Rows without a range tooltip are skipped. For the others the limits are put into the text,
    // so 1026 reads "Valid values are 30 to 75."
    if (!numbers[i].Tip) continue;
    char text[160];
    std::snprintf(text, sizeof text, numbers[i].Tip, numbers[i].Low, numbers[i].High);
    AddToolTip(numbers[i].Id, page, text);
  }

  vplat::ComboClear(page, kSimulatorCombo);
  for (const Simulator& s : kSimulators) {
    int index = vplat::ComboAdd(page, kSimulatorCombo, s.Name);
    // When Supports matches no code in the table, no entry is selected.
    if (s.Code == ProfileSettings.Supports) vplat::ComboSelect(page, kSimulatorCombo, index);
  }
  vplat::ComboClear(page, kAirlineCombo);
  for (int i = 0; i < AirlineList.Count; ++i) vplat::ComboAdd(page, kAirlineCombo, AirlineList.Names[i]);
  vplat::ItemSetText(page, kAirlineCombo, ProfileSettings.CurrentAirline);
  vplat::ComboClear(page, kPilotCombo);
  for (int i = 0; i < ProfileSettings.PilotCount; ++i) {
    const ProfilePilot& p = ProfileSettings.Pilots[i];
    char entry[kPilotNameSize + 16];
    // The id comes first because StoreFields reads it back with atoi from the start of the entry.
    std::snprintf(entry, sizeof entry, "%d %s", p.Id, p.Name);
    int index = vplat::ComboAdd(page, kPilotCombo, entry);
    // Only the low 16 bits of the id are compared with CurrentPilot.
    if ((p.Id & 0xFFFF) == ProfileSettings.CurrentPilot) vplat::ComboSelect(page, kPilotCombo, index);
  }
  vplat::ItemSetText(page, kLogsEdit, ProfileSettings.LogRoot);
  vplat::ItemSetText(page, kBackupsEdit, ProfileSettings.Backup);
  Percent percents[5];
  Percents(percents);
  for (const Percent& p : percents) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f", *p.Value / 10.0);
    vplat::ItemSetText(page, p.Id, text);
  }
  Check checks[kMaxChecks];
  int n = Checks(checks);
  for (int i = 0; i < n; ++i) vplat::ItemCheck(page, checks[i].Id, IsShownChecked(checks[i]));
  // This box is not in the Checks table, because its check depends on the autosave file count.
  // StoreFields reads it in the loop over the numbers instead.
  vplat::ItemCheck(page, kAutosaveWhenIn, OptionSettings.SIM_AUTOSAVE_WHEN_IN == 1);
  for (int i = 0; i < 5; ++i) {
    SetItemInt(page, kPaxIds[i], ProfileSettings.PaxTiming[i][0]);
    SetItemInt(page, kTickIds[i], ProfileSettings.PaxTiming[i][1]);
    SetItemInt(page, kPreloadIds[i], ProfileSettings.PreloadPct[i]);
  }
  vplat::ItemSetText(page, kFontEdit, ProfileSettings.Font);
  for (int i = 0; i < count; ++i) SetItemInt(page, numbers[i].Id, *numbers[i].Value);
  SetUnitRadios(page);
  // Ticked each time the page opens and not kept in any setting. Command reads it when the rebuild
  // button is pressed.
  vplat::ItemCheck(page, kRunMakeRunways, 1);

  // Disabled controls still had to be filled above: StoreFields reads them too on Apply, and an
  // empty reserve fuel field, for example, would read as 0 and fail its range check.
  for (int id : kDisabled) vplat::ItemEnable(page, id, 0);
  if (SimulatorKind.Msfs) vplat::ItemEnable(page, kInstaller, 0);
  // Must stay after the last control is written, or the page would open as already changed and
  // Apply would write files without an edit by the user.
  SettingsPage.ProfileChanged = 0;
  SettingsPage.SettingsChanged = 0;
  vplat::PageUnchanged(page);
}

void RescanAircraft(vplat::WindowHandle page) {
  LoadNoScanFolders();
  // The option is set to 0 for the length of the scan and then put back, so the rescan leaves the
  // user's setting as it was. A return added between the two assignments would lose it.
  int32_t autoscan = OptionSettings.AUTOSCAN_AIRCRAFT_ON_START;
  OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
  int found = ScanAircraft();
  OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = autoscan;
  char text[96];
  std::snprintf(text, sizeof text, "%d aircraft found after rescan.", found);
  vplat::MessageBoxShow(page, text, "Aircraft Rescanned", vplat::kMbOk | vplat::kMbIconInformation);
  LogMessage(text);
}


// Handles the page's control notifications in three steps: the simulator list, the unit radio
// buttons through kRadios, then single controls by id. The simulator and the units take effect in
// the settings at once; the number fields are only marked here and are read on Apply.
void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  if (id == kSimulatorCombo) {
    // A combo box also sends notifications for opening, closing and focus; only a new selection
    // may change the simulator.
    if (code != vplat::kCbnSelChange) return;
    int index = vplat::ComboSelected(page, kSimulatorCombo);
    // Guards the table access below. A negative index means that nothing is selected.
    if (index < 0 || index >= static_cast<int>(sizeof kSimulators / sizeof kSimulators[0])) return;
    ApplySupports(kSimulators[index].Code);
    SettingsPage.ProfileChanged = 1;
    vplat::PageChanged(page);
    return;
  }
  for (const Radio& r : kRadios) {
    if (r.Id != static_cast<int>(id)) continue;
    *UnitOf(r.Group) = r.Value;
    // Redraws the buttons from the stored value, which clears the others of the group. Pressing
    // 1064 sets the distance unit to 2, ticks 1064 and clears 1065 and 1066.
    SetUnitRadios(page);
    Changed(page, &SettingsPage.ProfileChanged);
    return;
  }
  switch (id) {
    case 1032:
    case 1030:
    case 1031:
    case 1033:
    case 1356:
      Changed(page, &SettingsPage.SettingsChanged);
      return;
    case kRescan:
      RescanAircraft(page);
      return;
    case kInstaller:
      StartInstaller();
      return;
    case kRebuild:
      // The tick is read at the moment of the press, so it affects this run only.
      LastDitchRecoveryOfFSRoot(vplat::ItemChecked(page, kRunMakeRunways));
      return;
    case kMedia:
      // Ignores the button while the media dialog is marked busy, so a second one is not started
      // from here.
      if (!MediaDialog.Busy) {
        RegisterAdminDialogs();
        vplat::DialogRun(AdminShell.Instance, kDialogMedia, page, MediaDlgProc, 0);
      }
      return;
    default:
      return;
  }
}

// Copies a field's text, cut to chars characters. out must hold chars + 1 bytes, so the 63 used
// for the paths needs a 64-byte buffer.
void CopyText(vplat::WindowHandle page, int id, char* out, int chars) {
  char text[kPathSize] = "";
  vplat::ItemGetText(page, id, text, sizeof text);
  std::snprintf(out, static_cast<size_t>(chars) + 1, "%s", text);
}

// Reads, checks and stores the page. 1 every check passed; 0 a check failed (its message shown).
int StoreFields(vplat::WindowHandle page) {
  // Each value goes into its settings record as soon as its own check passes, before the later
  // fields are read. Some later checks rely on this: the two loading boxes look at NoLoad, and the
  // autosave box looks at the file count.
  ProfileSettingsRec& p = ProfileSettings;
  CopyText(page, kAirlineCombo, p.CurrentAirline, 24);
  char pilot[32];
  CopyText(page, kPilotCombo, pilot, 24);
  // The entry has the form "12 Name", so atoi stops at the blank and gives 12. The cut to 24
  // characters can shorten the name but not the number.
  p.CurrentPilot = std::atoi(pilot);
  SelectPilotName();
  CopyText(page, kLogsEdit, p.LogRoot, 63);
  CopyText(page, kBackupsEdit, p.Backup, 63);

  Percent percents[5];
  Percents(percents);
  for (const Percent& c : percents) {
    char text[64] = "";
    vplat::ItemGetText(page, c.Id, text, sizeof text);
    int32_t tenths = PercentTenths(text);
    // The limits are in tenths: 1000 is 100.0%, so "100.5" gives 1005 and is refused.
    if (tenths < 0 || tenths > 1000) {
      InputError(page, c.Message);
      return 0;
    }
    *c.Value = tenths;
  }

  Check checks[kMaxChecks];
  int n = Checks(checks);
  for (int i = 0; i < n; ++i) {
    const Check& c = checks[i];
    int checked = vplat::ItemChecked(page, c.Id);
    // Both boxes have an effect only with NoLoad on. NoLoad already holds this page's tick here,
    // as its row comes earlier in the table, so ticking 1077 and 1078 together passes.
    if (checked && p.NoLoad != 1 && (c.Id == 1078 || c.Id == 1082)) {
      vplat::MessageBoxShow(page,
                            c.Id == 1078 ? "Note:  'Simulate Load' is ineffective without 'Suppress Auto-Payload' checked."
                                         : "Note:  'Prompt for PAX count' is ineffective without 'Suppress Auto-Payload' "
                                           "checked.",
                            "Notice", vplat::kMbOk | vplat::kMbIconInformation);
      return 0;
    }
    *c.Value = checked ? c.Checked : c.Unchecked;
  }

  for (int i = 0; i < 5; ++i) {
    p.PaxTiming[i][0] = GetItemInt(page, kPaxIds[i]);
    p.PaxTiming[i][1] = GetItemInt(page, kTickIds[i]);
  }
  for (int i = 0; i < 5; ++i) p.PreloadPct[i] = GetItemInt(page, kPreloadIds[i]);

  char font[256] = "";
  vplat::ItemGetText(page, kFontEdit, font, sizeof font);
  // An empty font name and the two named fonts pass without a question. Any answer other than Yes
  // counts as a failed check, and the stored font stays as it was.
  if (font[0] && std::strcmp(font, "Courier New") != 0 && std::strcmp(font, "Fixedsys") != 0 &&
      vplat::MessageBoxShow(page, "Any fonts other than 'Courier New' or 'Fixedsys' may not look optimal.  Accept anyway?",
                            "Which font?", vplat::kMbYesNo | vplat::kMbIconQuestion) != vplat::kIdYes) {
    return 0;
  }
  std::snprintf(p.Font, sizeof p.Font, "%s", font);

  int count = 0;
  Number* numbers = Numbers(&count);
  for (int i = 0; i < count; ++i) {
    const Number& c = numbers[i];
    // An empty or unreadable field reads as 0. That fails wherever the lower limit is above 0, but
    // is accepted for 1030 and 1029, whose ranges start at 0.
    int32_t value = GetItemInt(page, c.Id);
    if (value < c.Low || value > c.High) {
      char text[160];
      std::snprintf(text, sizeof text, c.Message, c.Low, c.High);
      InputError(page, text);
      return 0;
    }
    *c.Value = value;
    if (c.Id == 1031) {  // the autosave check box follows the seconds
      int checked = vplat::ItemChecked(page, kAutosaveWhenIn);
      // The file count is already the one from this page, since row 1030 comes before 1031 in the
      // table. Moving the rows would test the old count.
      if (checked && OptionSettings.SIM_AUTOSAVE_FILES == 0) {
        InputError(page, "Simulator Autosave Files must be greater than 0 to enable Autosave IN.");
        return 0;
      }
      OptionSettings.SIM_AUTOSAVE_WHEN_IN = checked ? 1 : 0;
    }
  }
  return 1;
}

// Writes the marked files. 1 when something was written.
int WriteMarked(int askProfile, int askSettings, vplat::WindowHandle page) {
  int wrote = 0;
  // Keeps the present permission so that it can be put back once the options are written.
  int32_t allowed = OptionSettings.OptionsRewriteAllowed;
  if (SettingsPage.ProfileChanged) {
    // The ask flags choose between writing at once, as Apply does, and asking first, as on Reset.
    // Each file has its own question.
    if (!askProfile ||
        vplat::MessageBoxShow(page, "Save changes to Profile?", "Confirm", vplat::kMbYesNo | vplat::kMbIconQuestion) ==
            vplat::kIdYes) {
      WriteProfile("profile.cfg");
      LogMessage("Profile.cfg Updated");
      wrote = 1;
    }
    // Cleared whatever the answer was, so a declined change is not asked about again.
    SettingsPage.ProfileChanged = 0;
  }
  if (SettingsPage.SettingsChanged) {
    if (!askSettings ||
        vplat::MessageBoxShow(page, "Save changes to Settings?", "Confirm", vplat::kMbYesNo | vplat::kMbIconQuestion) ==
            vplat::kIdYes) {
      // The permission to rewrite the options is raised for this one call and then restored, so
      // that a page action does not leave it switched on for other callers.
      OptionSettings.OptionsRewriteAllowed = 1;
      WriteOptions("");
      OptionSettings.OptionsRewriteAllowed = allowed;
      wrote = 1;
    }
    SettingsPage.SettingsChanged = 0;
  }
  // One notice covers both files, and none is shown when every question was declined.
  if (wrote) ShowResetNotice();
  return wrote;
}

// Stores the fields first and writes the marked files only when every check passed. After a failed
// check the marks stay set, so the next Apply tries again.
void Apply(vplat::WindowHandle page) {
  if (!SettingsPage.ProfileChanged && !SettingsPage.SettingsChanged) return;
  if (!StoreFields(page)) {
    // The page stays open with the user's edits: the sheet's OK must not close it.
    vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);
    return;
  }
  WriteMarked(0, 0, page);
  // Comes after the writing, so the sheet treats the page as changed until its files have been
  // handled.
  vplat::PageUnchanged(page);
}

}  // namespace

// Starts Installer.exe from the simulator's Valtorine\bin folder, with that folder as the last
// argument of the start call. A failed start is only logged; the user sees no message.
void StartInstaller() {
  char folder[kPathSize + 32], program[kPathSize + 48];
  // SimRoot is joined without a separator, so it must end in one: "C:\Sim\" gives
  // "C:\Sim\Valtorine\bin".
  std::snprintf(folder, sizeof folder, "%sValtorine\\bin", SimRoot);
  std::snprintf(program, sizeof program, "%s\\Installer.exe", folder);
  const char* args[] = {"two"};
  vplat::ProcessHandle* p = vplat::ProcessStart(program, args, 1, folder);
  if (!p) {
    LogFormat("ERROR: %s could not be started", program);
    return;
  }
  // The handle is given back right after the start; the installer's result is not read.
  vplat::ProcessRelease(p);
}

// Converts a percent text to tenths and cuts further decimals: "12.39" gives 123. A null or
// unreadable text gives 0, which StoreFields accepts as 0.0%.
int32_t PercentTenths(const char* text) {
  float value = static_cast<float>(std::atof(text ? text : ""));
  return static_cast<int32_t>(value * 10.0f);
}

// Sets each group's buttons from its stored unit, touching the controls only and not the settings.
// Initialise calls it to show the units, Command after changing one.
void SetUnitRadios(vplat::WindowHandle page) {
  for (int group = 0; group < 5; ++group) {
    int32_t value = *UnitOf(group);
    int known = 0;
    for (const Radio& r : kRadios) known = known || (r.Group == group && r.Value == value);
    // A stored value that no button stands for leaves the group's buttons as they are, instead of
    // clearing all of them.
    if (!known) continue;
    for (const Radio& r : kRadios)
      if (r.Group == group) vplat::ItemCheck(page, r.Id, r.Value == value);
  }
}

// Routes the sheet's messages to the handlers above and returns 1 for those it handled. For Apply
// this matters beyond style: the sheet takes the result set by DialogSetResult into account only
// when the procedure reports the message as handled.
intptr_t VT_WINDOW_CALL SettingsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                          intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      Initialise(page);
      return 1;
    case vplat::kWmCommand:
      Command(page, vplat::CommandId(wParam), vplat::CommandCode(wParam));
      return 1;
    case vplat::kWmNotify: {
      if (!lParam) return 0;
      uint32_t code = vplat::NotifyOf(lParam)->Code;
      if (code == vplat::kPsnApply) {
        Apply(page);
        return 1;
      }
      if (code == vplat::kPsnReset) {
        // On Cancel the fields are not read again. The user is asked about each marked file, and a
        // Yes writes the settings records as they stand, including units and simulator chosen on
        // the page.
        WriteMarked(1, 1, page);
        return 1;
      }
      return 0;
    }
    case kWmHelp:
      return 1;
    default:
      return 0;
  }
}

void ResetSettingsPageState() { SettingsPage = SettingsPageRec{}; }

}  // namespace vt
