// The Airline Definitions page: the controls of the airline record in the order Apply reads and
// checks them, the radio groups, and the buttons that select, create and delete airline files.
#include "Administrator/Operations/AirlinePage.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"

namespace vt {

// Shows the selected airline's record on a property page and, on Apply, reads the controls back,
// checks them and writes the airline file. Loading puts a file into the shared AirlineConfig, and
// the controls are then cleared and filled from it. Command turns the user's edits into the
// changed mark, without which ApplyPage does no work; a radio click goes into the record at once,
// while the controls of the kControls table are read and checked at Apply. AirlinePage.Filling is
// up while the page fills its own controls, so that Command does not take those notifications for
// edits.
AirlinePageRec AirlinePage;

namespace {

// None of these has a row in kControls: Command handles the four buttons before it looks at
// Filling, and ApplyPage reads the name box itself.
constexpr int kNameBox = 1099, kSelect = 1058, kCreate = 1056, kDelete = 1057, kSchedule = 1087;
constexpr int kFoList = 1008, kFaList = 1009, kMilitaryList = 1350;
constexpr int kLightsOn = 1031, kLightsOff = 1035, kAssignedParking = 1036;
constexpr int kHubId = 1012;
constexpr const char* kCaption = "Airline Definition Error";
// The opening bracket matters: NoAirlineSelected and ApplyPage both take a name that starts with
// '(' as no name, so this text cannot become a file name.
constexpr const char* kNewName = "(newname)";

// Holds the record's own default values. CreateAirline copies it whole, so a field added to the
// record is reset there without further work.
const AirlineConfigRec kAirlineStart{};

// ---- the controls in the order Apply reads them ------------------------------------------------

enum class Kind {
  Text,      // a text field: Field/Size, at most Chars read
  Check,     // a check box: 1 checked, 0 not
  Number,    // a number with Low..High (Message names the range) or without a check (Message null)
  ZeroOr,    // 0, or Low..High; a refused value is shown again as stored
  Altitude,  // the landing-light altitude: 0, or Low..High; refused: shown again as stored
  Length,    // the default flight length: 0 or 30..960
  Parking,   // "Assigned Parking?": only with the profile's required parking
  LightsOff, // "Landing Lights off when above?": a note when the lights-on check is clear
  Crew,      // the FO / FA list
  Military,  // the military list
  Hub,       // the home hub's ident
  // One row with Id 0 stands for all twenty boxes. Their ids are in two arrays of their own, which
  // is why IsEdit, clearing and showing handle them apart from the table.
  PayLevels, // the ten pay-level pairs
};

// One row of the table that drives reading, clearing, showing and edit detection. What decides
// which of the other members are used, and StoreControl follows Number or Text without a null
// test, so a row's Kind must agree with the pointer it fills.
struct Control {
  int Id;
  Kind What;
  // A member pointer, applied to AirlineConfig at the time of use, so the row stays right after
  // the whole record has been replaced by another.
  int32_t AirlineConfigRec::*Number;
  // Returns the address of the text field in the record, which is both read and written through
  // it. Null for number rows, as Number is for text rows.
  char* (*Text)();
  int Size;   // text: the field's bytes
  // Smaller than Size where the airline has a tighter limit: the short name has kAirlineNameSize
  // bytes, but 8 characters at most are taken from its box.
  int Chars;  // text: the most characters read
  // For the hub row these limit the length of the ident, 3 to 5 characters, not a value.
  int Low, High;
  // RefuseRange uses it as a printf format with Low and High as arguments, so a percent sign must
  // be doubled there. The LightsOff and Parking messages are shown as they stand, without
  // formatting.
  const char* Message;
  const char* Label;  // a text field's label, for the separator check
};

// Each macro fills two members, Number and Text, so a row written with it shows one item fewer
// than Control has. The lambda captures nothing and so converts to the plain function pointer.
#define VT_NUM(field) &AirlineConfigRec::field, nullptr
#define VT_TEXT(field) nullptr, [] { return AirlineConfig.field; }

// The order is the order in which the user meets refusals, since ApplyPage stops at the first one.
// Accepted values go into AirlineConfig row by row, so the rows before a refused one are already
// in the record, though not in the file.
const Control kControls[] = {
    {1096, Kind::Text, VT_TEXT(NAME), kAirlineNameSize, 63, 0, 0, nullptr, "Official Name"},
    {1097, Kind::Text, VT_TEXT(SHORTNAME), kAirlineNameSize, 8, 0, 0, nullptr, "Short Name"},
    {1010, Kind::Text, VT_TEXT(CODE), kAirlineShortSize, 4, 0, 0, nullptr, "Code"},
    {1085, Kind::Check, VT_NUM(SETCODE), 0, 0, 0, 0, nullptr, nullptr},
    {1020, Kind::Text, VT_TEXT(DISPLAYNAME), kAirlineNameSize, 63, 0, 0, nullptr, "VCDU Display Name"},
    {1021, Kind::Text, VT_TEXT(ATCNAME), kAirlineNameSize, 63, 0, 0, nullptr, "ATC calls this name"},
    {1084, Kind::Check, VT_NUM(REQUIREDAC), 0, 0, 0, 0, nullptr, nullptr},
    {1049, Kind::Number, VT_NUM(DROPHOURS), 0, 5, 1, 168,
     "Scheduled Flight 'Drop Hours' must be between %d and %d.", nullptr},
    {1034, Kind::Check, VT_NUM(POLICYFUEL), 0, 0, 0, 0, nullptr, nullptr},
    {kLightsOn, Kind::Check, VT_NUM(POLICYLIGHTS_LL), 0, 0, 0, 0, nullptr, nullptr},
    {kLightsOff, Kind::LightsOff, VT_NUM(POLICYLIGHTS_LL_OFF_ABOVE), 0, 0, 0, 0,
     "Setting 'Landing Lights Off Above...' has no effect\nwhen 'Landing Lights On Below...' is not enabled.",
     nullptr},
    {1011, Kind::Altitude, VT_NUM(POLICYLIGHTS_LL_ALTITUDE), 0, 5, 6000, 21000,
     "'Landing Lights Altitude' must be between %d feet and %d feet.", nullptr},
    {kAssignedParking, Kind::Parking, VT_NUM(ASSIGNGATES), 0, 0, 0, 0,
     "'Assigned Parking?' can't be checked unless 'Require an FS Parking Location' is checked on the "
     "'Profile and Settings' tab.",
     nullptr},
    {1047, Kind::Check, VT_NUM(SCORELOCAL), 0, 0, 0, 0, nullptr, nullptr},
    {1032, Kind::Check, VT_NUM(POLICYGRASS), 0, 0, 0, 0, nullptr, nullptr},
    {1048, Kind::ZeroOr, VT_NUM(POLICYPOS), 0, 3, 10, 70,
     "'Position Report Interval' must be either 0, or between %d minutes and %d minutes.", nullptr},
    {1033, Kind::Number, VT_NUM(LOADAVG), 0, 7, -1, 100, "'Load Factor' must be between -1 and 100%%.", nullptr},
    {1017, Kind::Number, VT_NUM(MAXFLIGHTS), 0, 7, 1, 32, "'Max Flights Presented' must be between 1 and 32.",
     nullptr},
    {1016, Kind::Length, VT_NUM(DEFTIMELIMIT), 0, 7, 30, 960, nullptr, nullptr},
    {1054, Kind::Number, VT_NUM(ETEDENYMIN), 0, 7, 0, 0, nullptr, nullptr},
    {1055, Kind::Number, VT_NUM(MAXFLIGHTNO), 0, 9, 0, 0, nullptr, nullptr},
    {1014, Kind::Number, VT_NUM(PAXPCT), 0, 7, 0, 100, "'Passenger Percent' must be between 0 and 100.", nullptr},
    {1015, Kind::Number, VT_NUM(SPECIALPCT), 0, 7, 0, 100, "'Special Percent' must be between 0 and 100.", nullptr},
    {1043, Kind::Number, VT_NUM(LANDCEILING), 0, 7, 10, 5000, "'Minimum Ceiling' must be between 10 and 5000 feet.",
     nullptr},
    {1044, Kind::Number, VT_NUM(LANDVISIBILITY), 0, 7, 50, 12250,
     "'Minimum Visibility' must be between 50 and 12250 feet.", nullptr},
    {1045, Kind::Number, VT_NUM(LANDMAXWIND), 0, 7, 20, 200, "'Maximum Wind' must be between 20 and 200kts.",
     nullptr},
    {1037, Kind::Number, VT_NUM(CHARTERPCT), 0, 7, 0, 100,
     "'Percent of time Charters Offered' must be between 0 and 100.", nullptr},
    {1018, Kind::Number, VT_NUM(ARRIVALMAX), 0, 7, 15, 240,
     "'Pilots must arrive not earlier than' must be between %d and %d.", nullptr},
    {1019, Kind::Number, VT_NUM(ARRIVALMIN), 0, 7, 15, 240,
     "'Pilots must arrive not later than' must be between %d and %d.", nullptr},
    {1024, Kind::Number, VT_NUM(GATEREADY), 0, 7, 10, 60, "'Passengers begin boarding at' must be between %d and %d.",
     nullptr},
    {1038, Kind::Number, VT_NUM(CHARTERMAX), 0, 7, 0, 32, "'Maximum Charters Offered' must be between 0 and 32.",
     nullptr},
    {1041, Kind::Check, VT_NUM(NUMERIC), 0, 0, 0, 0, nullptr, nullptr},
    {1042, Kind::Check, VT_NUM(NEEDILS), 0, 0, 0, 0, nullptr, nullptr},
    {1082, Kind::Check, VT_NUM(MUSICBOARD), 0, 0, 0, 0, nullptr, nullptr},
    {1083, Kind::Check, VT_NUM(MUSICTAXI), 0, 0, 0, 0, nullptr, nullptr},
    {1086, Kind::Check, VT_NUM(RAMPOPTIONAL), 0, 0, 0, 0, nullptr, nullptr},
    {kFaList, Kind::Crew, nullptr, [] { return AirlineConfig.PREFERREDFA; }, kVoiceSetNameSize, 15, 0, 0, nullptr,
     nullptr},
    {kFoList, Kind::Crew, nullptr, [] { return AirlineConfig.PREFERREDFO; }, kVoiceSetNameSize, 15, 0, 0, nullptr,
     nullptr},
    {kMilitaryList, Kind::Military, VT_NUM(MILITARY), 0, 0, 0, 0, nullptr, nullptr},
    {1080, Kind::Number, VT_NUM(AUTOSERVICE), 0, 7, 0, 0, nullptr, nullptr},
    {1089, Kind::Number, VT_NUM(HOURS_BETWEEN_MEALS), 0, 7, 3, 12, "'Hours Between Meals' must be between %d and %d.",
     nullptr},
    {1081, Kind::Check, VT_NUM(FODOESBELT), 0, 0, 0, 0, nullptr, nullptr},
    {1088, Kind::Check, VT_NUM(CREWDOEXITS), 0, 0, 0, 0, nullptr, nullptr},
    {kHubId, Kind::Hub, nullptr, [] { return AirlineConfig.HOMEBASE; }, kAirlineShortSize, 6, 3, 5, nullptr,
     "Home Hub ID"},
    {1013, Kind::Number, VT_NUM(HOMEBIAS), 0, 7, 0, 100, "'Home Hub Pct' must be between %d%% and %d%%.", nullptr},
    {0, Kind::PayLevels, nullptr, nullptr, 0, 0, 0, 0, nullptr, nullptr},
};

#undef VT_NUM
#undef VT_TEXT

// The pay-level pairs: amounts and names of levels 1..10.
constexpr int kPayAmountIds[kPayLevels] = {1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072};
// The ids are not one run (1050, 1060, 1062, then 1073 to 1079), so they can't be computed from
// the level. Index n holds level n + 1, as in kPayAmountIds.
constexpr int kPayNameIds[kPayLevels] = {1050, 1060, 1062, 1073, 1074, 1075, 1076, 1077, 1078, 1079};
constexpr int kPayNameChars = 19;  // a name of 20 or more would read back as "Level n"

// The radio groups: id, the value it stands for, and which group.
enum Group { kRole, kCheckride, kMaintenance, kStrict, kTower };
// One button of a group. The rows sharing a Group are its alternatives, and the one whose Value
// equals GroupValue is the one shown checked.
struct Radio {
  int Id;
  int Group;
  int32_t Value;
};
// Role radios: 2 passenger, 1 cargo, 3 medical (role 1 with the specialisation).
constexpr Radio kRadios[] = {{1022, kRole, 2},        {1023, kRole, 1},        {1061, kRole, 3},
                             {1025, kCheckride, 0},   {1026, kCheckride, 1},   {1027, kCheckride, 2},
                             {1040, kMaintenance, 0}, {1052, kMaintenance, 1}, {1053, kMaintenance, 2},
                             {1028, kStrict, 0},      {1029, kStrict, 1},      {1030, kStrict, 2},
                             {1347, kTower, 0},       {1348, kTower, 1},       {1349, kTower, 2}};

// Turns the record into the value a radio group stands for. Role is the one group kept in two
// fields; the others map straight to one.
int32_t GroupValue(int group) {
  const AirlineConfigRec& a = AirlineConfig;
  switch (group) {
    case kRole:
      // The specialisation is tested first because a medical airline also has ROLE 1 and would
      // otherwise show as cargo.
      if (a.SPECIALIZATION != 0) return 3;
      return a.ROLE;
    case kCheckride:
      return a.CHECKRIDE;
    case kMaintenance:
      return a.MAINTENANCE;
    case kStrict:
      return a.STRICTMODE;
    // Stands for kTower, the last group; a new group needs its own case here and in
    // StoreGroupValue.
    default:
      return a.NEEDCT;
  }
}

// The inverse of GroupValue, called for a click on a radio button.
void StoreGroupValue(int group, int32_t value) {
  AirlineConfigRec& a = AirlineConfig;
  switch (group) {
    case kRole:
      a.ROLE = value == 2 ? 2 : 1;
      // Written for each role, not just for 3: a specialisation left over from before would make
      // GroupValue go on answering 3. Value 3 gives ROLE 1 with SPECIALIZATION 1, value 1 gives 1
      // with 0, value 2 gives 2 with 0.
      a.SPECIALIZATION = value == 3 ? 1 : 0;
      return;
    case kCheckride:
      a.CHECKRIDE = value;
      return;
    case kMaintenance:
      a.MAINTENANCE = value;
      return;
    case kStrict:
      a.STRICTMODE = value;
      return;
    default:
      a.NEEDCT = value;
  }
}

// The position is the stored MILITARY value, 0 to 2, so entries can't be reordered without
// changing what existing records mean.
constexpr const char* kMilitaryEntries[] = {"Military N/A", "Military Allowed", "Military Preferred"};

void Box(vplat::WindowHandle page, const char* text, const char* caption) {
  vplat::MessageBoxShow(page, text, caption, vplat::kMbOk);
}

// Empties each list before filling it, so that repeated calls do not double the entries. The names
// to show must be set after this call.
void FillCrewLists(vplat::WindowHandle page) {
  vplat::ComboClear(page, kFoList);
  // The second test stops the index at kMaxVoiceSets whatever the count says; the attendants' loop
  // does the same.
  for (int i = 0; i < VoiceSets.FirstOfficerCount && i < kMaxVoiceSets; ++i)
    vplat::ComboAdd(page, kFoList, VoiceSets.FirstOfficer[i]);
  vplat::ComboClear(page, kFaList);
  for (int i = 0; i < VoiceSets.AttendantCount && i < kMaxVoiceSets; ++i)
    vplat::ComboAdd(page, kFaList, VoiceSets.Attendant[i]);
}

void SetNameBox(vplat::WindowHandle page) {
  // Setting the text raises a change notification, and IsEdit counts the name box as an edit, so
  // without the guard Command would mark the airline as changed.
  FillGuard guard(&AirlinePage.Filling);
  vplat::ItemSetText(page, kNameBox, SelectedAirline);
}

// Keeps two marks in step: the flag that ApplyPage and SelectAirline test, and the property
// sheet's own state for this page.
void MarkChanged(vplat::WindowHandle page) {
  EditMarks.AirlineChanged = 1;
  vplat::PageChanged(page);
}

void MarkUnchanged(vplat::WindowHandle page) {
  EditMarks.AirlineChanged = 0;
  vplat::PageUnchanged(page);
}

// Reads the airline file of name (the file alone) into AirlineConfig. 1 read; -1 not found, after
// its box; the previous record then stays.
int ReadAirlineFile(vplat::WindowHandle page, const char* name) {
  // Overwritten at each call, so it holds the previous record only until this call returns.
  static AirlineConfigRec kept;
  kept = AirlineConfig;
  char code[kAirlineCodeSize];
  scpy(code, sizeof code, AirlineCode);
  scpy(AirlineCode, kAirlineCodeSize, name);
  AirlineFileAlone = 1;
  if (LoadAirline() == 1) return 1;
  AirlineFileAlone = 0;
  // Record and code go back together, so that AirlineConfig and AirlineCode still describe the
  // same airline after a failed read.
  AirlineConfig = kept;
  scpy(AirlineCode, kAirlineCodeSize, code);
  char text[160];
  std::snprintf(text, sizeof text, "The airline configuration (%s) was not found", name);
  Box(page, text, "Unexpected Error");
  return -1;
}

// The airline file chooser. 1 with the chosen name (without a final ".cfg", in any case) in name.
int ChooseAirlineFile(char* name, int size) {
  char chosen[kChosenPathSize] = "";
  // A cancelled chooser returns here with name untouched, so callers must not use it after a 0.
  if (!ChooseOpenFile("Select an Airline", chosen, "", "Configuration", "*.CFG")) return 0;
  // The ending test guarantees at least four characters. "Abc.CFG" has 7, so the cut falls at
  // index 3 and leaves "Abc".
  if (EndsWithNoCase(chosen, ".cfg")) chosen[std::strlen(chosen) - 4] = 0;
  scpy(name, size, chosen);
  return 1;
}

// Clearing has to come first: it fills the military list, from which ShowAirlineRecord merely
// selects, and sets the start choice for a role that ShowAirlineRadios would leave alone.
void FillFromRecord(vplat::WindowHandle page) {
  ClearAirlineControls(page);
  ShowAirlineRecord(page);
}

// ---- the buttons -----------------------------------------------------------------------------------

void SelectAirline(vplat::WindowHandle page) {
  // Done before the chooser opens, so choosing Select ends a creation in progress even when the
  // chooser is then cancelled.
  AirlinePage.Creating = 0;
  vplat::ItemEnable(page, kNameBox, 0);
  char name[64];
  if (ChooseAirlineFile(name, sizeof name)) {
    // Asked only once a file has been chosen; cancelling the chooser keeps the edits and their
    // mark.
    if (EditMarks.AirlineChanged) {
      char box[64] = "";
      vplat::ItemGetText(page, kNameBox, box, sizeof box);
      char text[160];
      std::snprintf(text, sizeof text, "Airline %s was changed, save the changes?", box);
      if (vplat::MessageBoxShow(page, text, "Confirm", vplat::kMbYesNo) == vplat::kIdYes) WriteSelectedAirline();
      EditMarks.AirlineChanged = 0;
    }
    // SelectedAirline changes only after a good read. On a failure the old record is back in place
    // and the controls still show it.
    if (ReadAirlineFile(page, name) == 1) {
      scpy(SelectedAirline, sizeof SelectedAirline, name);
      FillFromRecord(page);
      // Has to follow the filling, so the freshly loaded airline starts out with no change to
      // save.
      MarkUnchanged(page);
      vplat::ItemEnable(page, kSchedule, 1);
    }
  }
  // Runs on each path, so the box agrees with SelectedAirline after a cancel or a failed read too.
  SetNameBox(page);
}

void CreateAirline(vplat::WindowHandle page) {
  vplat::ItemEnable(page, kNameBox, 1);
  // Makes ApplyPage insist on a name: with this set, an empty or bracketed name is refused instead
  // of being passed over as nothing to do.
  AirlinePage.Creating = 1;
  scpy(SelectedAirline, sizeof SelectedAirline, kNewName);
  if (vplat::MessageBoxShow(page, "Would you like to base the new airline on an existing airline?", "New Airline",
                            vplat::kMbYesNo) != vplat::kIdYes) {
    // A new airline of its own starts from the start values, not from the airline shown before.
    AirlineConfig = kAirlineStart;
    // The two random-crew flags live outside AirlineConfig, so copying the start values does not
    // reset them.
    AirlineRandomFO = 0;
    AirlineRandomFA = 0;
    ClearAirlineControls(page);
    SetNameBox(page);
    // Marked at once, so that OK with the placeholder still in the box brings up the request for a
    // name rather than closing quietly.
    MarkChanged(page);
    return;
  }
  char name[64];
  if (!ChooseAirlineFile(name, sizeof name) || ReadAirlineFile(page, name) != 1) {
    SetNameBox(page);
    return;
  }
  scpy(SelectedAirline, sizeof SelectedAirline, kNewName);
  FillFromRecord(page);
  SetNameBox(page);
  MarkChanged(page);
  AirlinePage.AddToList = 1;
  vplat::ItemEnable(page, kSchedule, 1);
}

// Empty after a deletion, bracketed while a new airline has no name yet; deleting and the schedule
// are refused in both cases.
int NoAirlineSelected() { return SelectedAirline[0] == 0 || SelectedAirline[0] == '('; }

void DeleteAirline(vplat::WindowHandle page) {
  if (NoAirlineSelected()) {
    Box(page, "You must select an airline before you delete it", "Delete Airline");
    return;
  }
  char text[160];
  std::snprintf(text, sizeof text, "Are you sure you want to remove %s from Valtorine?", SelectedAirline);
  if (vplat::MessageBoxShow(page, text, "Delete Airline", vplat::kMbYesNo) != vplat::kIdYes) return;
  char upper[64];
  scpy(upper, sizeof upper, SelectedAirline);
  UpperCase(upper);
  // Compares upper-case copies, so the case of the names does not matter and the kept entries
  // retain their spelling. There is no break, so duplicates go as well. A removed name leaves an
  // empty slot, which ApplyPage can fill again.
  for (int i = 0; i < kMaxProfileAirlines; ++i) {
    char entry[kProfileNameSize];
    scpy(entry, sizeof entry, ProfileSettings.Airlines[i]);
    UpperCase(entry);
    if (std::strcmp(entry, upper) == 0) ProfileSettings.Airlines[i][0] = 0;
  }
  ClearAirlineControls(page);
  // AirlineFilePath is given just an ending, so the airline must be named in AirlineCode before
  // the call.
  scpy(AirlineCode, kAirlineCodeSize, SelectedAirline);
  char path[kPathSize];
  if (AirlineFilePath(path, kPathSize, ".cfg")) vplat::FileDelete(path);
  SelectedAirline[0] = 0;
  SetNameBox(page);
  // With the mark down, a following OK returns from ApplyPage at once and does not write the
  // deleted airline's file again.
  MarkUnchanged(page);
  EditMarks.ProfileChangedByAirlines = 0;
  WriteProfile("profile.cfg");
  LogMessage("Profile.cfg Updated");
  ShowResetNotice();
}

void OpenSchedule(vplat::WindowHandle page) {
  // Ignores a second press of the button while the schedule dialog is still running.
  if (AirlinePage.ScheduleOpen) return;
  if (NoAirlineSelected()) {
    Box(page, "You must select an airline first", "Schedule");
    return;
  }
  // The airline's name and the selection are copied before the dialog runs and put back after it,
  // so whatever happens to them meanwhile does not reach this page.
  char name[kAirlineNameSize];
  scpy(name, sizeof name, AirlineConfig.NAME);
  char selected[64];
  scpy(selected, sizeof selected, SelectedAirline);
  char box[25] = "";
  vplat::ItemGetText(page, kNameBox, box, sizeof box);
  scpy(SelectedAirline, sizeof SelectedAirline, box);
  AirlinePage.ScheduleOpen = 1;
  RunScheduleDialog(page);
  AirlinePage.ScheduleOpen = 0;
  scpy(AirlineConfig.NAME, kAirlineNameSize, name);
  scpy(SelectedAirline, sizeof SelectedAirline, selected);
}

// ---- Apply -------------------------------------------------------------------------------------------

// A text refused by the airline file's reader: it would be cut at ':', '=' or ','.
int HoldsSeparator(const char* text) { return std::strpbrk(text, ":=,") != nullptr; }

// An airline name that names a file outside the Airlines folder.
int LeavesFolder(const char* name) { return std::strpbrk(name, "\\/:") != nullptr || std::strstr(name, "..") != nullptr; }

// Returns 0 so that a caller can pass the refusal straight on. The Drop Hours row gives "between 1
// and 168"; formats with the numbers written out ignore the extra arguments.
int RefuseRange(vplat::WindowHandle page, const Control& c) {
  char text[256];
  std::snprintf(text, sizeof text, c.Message, c.Low, c.High);
  Box(page, text, kCaption);
  return 0;
}

// A refused value never reached the record, so this brings back the last accepted one in place of
// what was typed.
void ShowStored(vplat::WindowHandle page, const Control& c) {
  FillGuard guard(&AirlinePage.Filling);
  SetItemInt(page, c.Id, AirlineConfig.*c.Number);
}

int StorePayLevels(vplat::WindowHandle page) {
  AirlineConfigRec& a = AirlineConfig;
  int maximum = OptionSettings.MAX_PAY_PER_LEVEL;
  // A limit outside 1 to 1000 counts as 1000: 0 and 1500 both become 1000, while 800 stays.
  if (maximum <= 0 || maximum > 1000) maximum = 1000;
  for (int n = 0; n < kPayLevels; ++n) {
    char name[kPayLevelNameSize] = "";
    GetItemTrimmed(page, kPayNameIds[n], name, kPayNameChars);
    // Tested before this level is stored; the levels before it are already in the record by then.
    if (HoldsSeparator(name)) {
      char text[128];
      std::snprintf(text, sizeof text, "'Pay Level %d' may not contain ':', '=' or ','.", n + 1);
      Box(page, text, kCaption);
      return 0;
    }
    a.PayRate[n] = GetItemInt(page, kPayAmountIds[n]);
    scpy(a.PayLevelName[n], kPayLevelNameSize, name);
  }
  char text[160];
  // The bottom of the scale is held against the limit and its neighbour: 60 at level 1 with 50 at
  // level 2 is refused.
  if (a.PayRate[0] < 1 || a.PayRate[0] > maximum || a.PayRate[0] > a.PayRate[1]) {
    std::snprintf(text, sizeof text, "'Pay Level %d' must be between 1 and %d, and\nlower than Pay Level %d.", 1, maximum, 2);
    Box(page, text, kCaption);
    return 0;
  }
  // Index 9 is level 10, the top of the scale: 300 there with 400 at level 9 is refused.
  if (a.PayRate[9] < 1 || a.PayRate[9] > maximum || a.PayRate[9] < a.PayRate[8]) {
    std::snprintf(text, sizeof text, "'Pay Level %d' must be between 1 and %d, and\nabove Pay Level %d.", 10, maximum, 9);
    Box(page, text, kCaption);
    return 0;
  }
  return 1;
}

// One control read into the record. 1 taken; 0 refused (its box shown).
int StoreControl(vplat::WindowHandle page, const Control& c) {
  AirlineConfigRec& a = AirlineConfig;
  switch (c.What) {
    case Kind::Text: {
      char text[kAirlineNameSize] = "";
      GetItemTrimmed(page, c.Id, text, c.Chars);
      // Checked before the copy, so a refused text leaves the record's field as it was.
      if (HoldsSeparator(text)) {
        char box[128];
        std::snprintf(box, sizeof box, "'%s' may not contain ':', '=' or ','.", c.Label);
        Box(page, box, kCaption);
        return 0;
      }
      scpy(c.Text(), c.Size, text);
      return 1;
    }
    case Kind::Check:
      a.*c.Number = vplat::ItemChecked(page, c.Id) ? 1 : 0;
      return 1;
    case Kind::LightsOff:
      a.*c.Number = vplat::ItemChecked(page, c.Id) ? 1 : 0;
      // A note, not a refusal: the setting is kept and Apply goes on. The other box is read from
      // the page itself, so this does not depend on the order of the rows.
      if (a.*c.Number && !vplat::ItemChecked(page, kLightsOn)) Box(page, c.Message, "Airline Definition Note");
      return 1;
    case Kind::Parking:
      if (vplat::ItemChecked(page, c.Id) && ProfileSettings.RequireGate == 0) {
        // Clears both the record and the box, yet still refuses, so the user sees the change
        // before anything is written. The next Apply finds the box clear and passes.
        a.*c.Number = 0;
        Box(page, c.Message, kCaption);
        FillGuard guard(&AirlinePage.Filling);
        vplat::ItemCheck(page, c.Id, 0);
        return 0;
      }
      a.*c.Number = vplat::ItemChecked(page, c.Id) ? 1 : 0;
      return 1;
    case Kind::Number: {
      int32_t value = GetItemInt(page, c.Id);
      // Rows without a message take what was typed, and their Low and High of 0 mean nothing.
      if (c.Message && (value < c.Low || value > c.High)) return RefuseRange(page, c);
      a.*c.Number = value;
      return 1;
    }
    case Kind::ZeroOr:
    case Kind::Altitude: {
      int32_t value = GetItemInt(page, c.Id);
      // Zero passes as a value of its own. For the altitude, 0 and 6000 are taken and 5999 is
      // refused.
      if (value != 0 && (value < c.Low || value > c.High)) {
        RefuseRange(page, c);
        ShowStored(page, c);
        return 0;
      }
      a.*c.Number = value;
      return 1;
    }
    case Kind::Length: {
      int32_t value = GetItemInt(page, c.Id);
      // Negative values end here too. 0 and 30 pass, 29 does not.
      if (value != 0 && value < c.Low) {
        Box(page, "'Default Flight Length' is in minutes and can't be between 1 and 30.", kCaption);
        return 0;
      }
      if (value > c.High) {
        Box(page, "'Default Flight Length' is in minutes and can't be more than 960.", kCaption);
        return 0;
      }
      a.*c.Number = value;
      return 1;
    }
    case Kind::Crew: {
      int index = vplat::ComboSelected(page, c.Id);
      // With nothing selected in the list the stored name stays, and the row still counts as
      // taken.
      if (index < 0) return 1;
      char name[kVoiceSetNameSize] = "";
      GetItemTrimmed(page, c.Id, name, c.Chars);
      // Only a different name is stored and ends the random choice for that crew member; an
      // unchanged name leaves AirlineRandomFO or AirlineRandomFA as it was.
      if (name[0] && std::strcmp(name, c.Text()) != 0) {
        scpy(c.Text(), c.Size, name);
        if (c.Id == kFoList) AirlineRandomFO = 0;
        if (c.Id == kFaList) AirlineRandomFA = 0;
      }
      return 1;
    }
    case Kind::Military: {
      int index = vplat::ComboSelected(page, c.Id);
      // No selection gives a negative index, which leaves the stored value alone.
      if (index >= 0 && index <= 2) a.*c.Number = index;
      return 1;
    }
    case Kind::Hub: {
      char icao[kAirlineShortSize] = "";
      // Reads up to 6 characters although 5 is the limit, so that an overlong ident is refused
      // instead of being cut to one that might match another airport.
      GetItemTrimmed(page, c.Id, icao, c.Chars);
      // Put into upper case before the search, and stored that way.
      UpperCase(icao);
      int length = static_cast<int>(std::strlen(icao));
      char text[160];
      if (length < c.Low || length > c.High) {
        std::snprintf(text, sizeof text, "'Home Hub ID' must be between %d and %d characters in length.", c.Low, c.High);
        Box(page, text, kCaption);
        return 0;
      }
      if (FindAirport(icao) < 0) {
        FlushLogBuffer(0);
        std::snprintf(text, sizeof text, "'Home Hub ID' %s not found in airport database.", icao);
        Box(page, text, kCaption);
        return 0;
      }
      scpy(c.Text(), c.Size, icao);
      return 1;
    }
    case Kind::PayLevels:
      return StorePayLevels(page);
  }
  return 1;
}

// Apply's work. 1 written (or nothing to do); 0 refused or not written: the sheet's OK is vetoed.
int ApplyPage(vplat::WindowHandle page) {
  if (!EditMarks.AirlineChanged) return 1;
  char name[64] = "";
  GetItemTrimmed(page, kNameBox, name, 63);
  if (name[0] == 0 || name[0] == '(' || LeavesFolder(name)) {
    // An empty or bracketed name is passed over quietly unless an airline is being created: there
    // is nothing to write it to. A name with a path in it is refused in both cases.
    if (!AirlinePage.Creating && !LeavesFolder(name)) return 1;
    Box(page, "You must supply a valid airline name.", "Write Airline");
    return 0;
  }
  // Set before the write because WriteSelectedAirline takes no name of its own.
  scpy(SelectedAirline, sizeof SelectedAirline, name);
  // A refusal leaves AirlineChanged up, so the next Apply reads the whole table again from the
  // top.
  for (const Control& c : kControls)
    if (!StoreControl(page, c)) return 0;
  if (WriteSelectedAirline() != 1) return 0;
  // The marks come down only after a successful write; a failed one leaves the page changed and
  // the name box as it was.
  EditMarks.AirlineChanged = 0;
  AirlinePage.Creating = 0;
  vplat::ItemEnable(page, kNameBox, 0);
  if (AirlinePage.AddToList) {
    // The new airline joins the profile's list once its file exists.
    AirlinePage.AddToList = 0;
    for (int i = 0; i < kMaxProfileAirlines; ++i) {
      // Takes the first slot that is empty or past the count. With a count of 3 and slot 1 emptied
      // by a deletion, slot 1 is used and the count stays 3; with all three in use, slot 3 is
      // taken and the count becomes 4. A full list gets no new entry.
      if (ProfileSettings.Airlines[i][0] != 0 && i < ProfileSettings.AirlineCount) continue;
      scpy(ProfileSettings.Airlines[i], kProfileNameSize, name);
      if (i >= ProfileSettings.AirlineCount) ProfileSettings.AirlineCount = i + 1;
      break;
    }
    WriteProfile("profile.cfg");
    LogMessage("Profile.cfg Updated");
  }
  ShowResetNotice();
  return 1;
}

// ---- the page's messages ---------------------------------------------------------------------------

void Initialise(vplat::WindowHandle page) {
  ReportWriteFailure();
  vplat::ItemEnable(page, kNameBox, 0);
  AirlinePage.Creating = 0;
  // Drops a pending list entry from an earlier creation, which would otherwise be carried out by
  // the next successful Apply.
  AirlinePage.AddToList = 0;
  std::snprintf(RememberedFolder, sizeof RememberedFolder, "%sValtorine\\Airlines\\", SimRoot);
  scpy(SelectedAirline, sizeof SelectedAirline, ProfileSettings.CurrentAirline);
  // Must precede LoadAirline, which is given no name.
  scpy(AirlineCode, kAirlineCodeSize, SelectedAirline);
  AirlineFileAlone = 1;
  LoadAirline();
  AirlineFileAlone = 0;
  FillFromRecord(page);
  // Comes after the filling, so the page opens with nothing to save.
  MarkUnchanged(page);
  vplat::ItemEnable(page, kSchedule, 1);
  SetNameBox(page);
}

// Tells which controls report typing, so that Command can wait for a change notification from them
// and for a click from the check boxes.
int IsEdit(int id) {
  for (const Control& c : kControls) {
    if (c.Id != id) continue;
    return c.What == Kind::Text || c.What == Kind::Number || c.What == Kind::ZeroOr || c.What == Kind::Altitude ||
           c.What == Kind::Length || c.What == Kind::Hub;
  }
  for (int n = 0; n < kPayLevels; ++n)
    if (kPayAmountIds[n] == id || kPayNameIds[n] == id) return 1;
  return id == kNameBox;
}

void Command(vplat::WindowHandle page, uint32_t id, uint32_t code) {
  const int control = static_cast<int>(id);
  switch (control) {
    case kSelect:
      SelectAirline(page);
      return;
    case kCreate:
      CreateAirline(page);
      return;
    case kDelete:
      DeleteAirline(page);
      return;
    case kSchedule:
      OpenSchedule(page);
      return;
    default:
      break;
  }
  // The buttons above work regardless; everything below is a notification that filling the page
  // can raise as well.
  if (AirlinePage.Filling) return;
  for (const Radio& r : kRadios) {
    if (r.Id != control) continue;
    // Stored at once, which is why the radio buttons have no rows in kControls and Apply does not
    // read them.
    StoreGroupValue(r.Group, r.Value);
    ShowAirlineRadios(page);
    MarkChanged(page);
    return;
  }
  if (IsEdit(control)) {
    if (code == vplat::kEnChange) MarkChanged(page);
    return;
  }
  if (control == kFoList || control == kFaList) {
    if (code != vplat::kCbnSelChange) return;
    char name[kVoiceSetNameSize] = "";
    GetItemTrimmed(page, control, name, 15);
    const char* stored = control == kFoList ? AirlineConfig.PREFERREDFO : AirlineConfig.PREFERREDFA;
    // Picking the name that is already stored is not a change.
    if (std::strcmp(name, stored) != 0) MarkChanged(page);
    return;
  }
  if (control == kMilitaryList) {
    if (code == vplat::kCbnSelChange) MarkChanged(page);
    return;
  }
  // What remains is check boxes and controls the table does not know; the loop below ignores the
  // latter.
  if (code != vplat::kBnClicked) return;
  if (control == 1084) AirlineConfig.REQUIREDAC = 1;
  for (const Control& c : kControls) {
    if (c.Id == control) {
      MarkChanged(page);
      return;
    }
  }
}

void Apply(vplat::WindowHandle page) {
  if (ApplyPage(page)) {
    vplat::PageUnchanged(page);
    return;
  }
  // The page stays open with the user's edits: the sheet's OK must not close it.
  vplat::DialogSetResult(page, vplat::kPsnRetInvalidNoChangePage);
}

void Reset(vplat::WindowHandle) { ConfirmSaveChanges(1, 2, 0); }

}  // namespace

// Works on the controls alone and leaves AirlineConfig untouched, so a caller that wants a fresh
// record must set that itself.
void ClearAirlineControls(vplat::WindowHandle page) {
  FillGuard guard(&AirlinePage.Filling);
  for (const Control& c : kControls) {
    switch (c.What) {
      case Kind::Text:
      case Kind::Hub:
        vplat::ItemSetText(page, c.Id, "");
        break;
      case Kind::Check:
      case Kind::LightsOff:
      case Kind::Parking:
        vplat::ItemCheck(page, c.Id, 0);
        break;
      case Kind::Number:
      case Kind::ZeroOr:
      case Kind::Altitude:
      case Kind::Length:
        // Meals start at 6 and the hub percentage at 60, the rest at 0. A 0 for the meals would be
        // outside the row's limits of 3 to 12.
        SetItemInt(page, c.Id, c.Id == 1089 ? 6 : c.Id == 1013 ? 60 : 0);
        break;
      // The crew, military and pay rows are dealt with after the loop.
      default:
        break;
    }
  }
  for (int n = 0; n < kPayLevels; ++n) {
    vplat::ItemSetText(page, kPayAmountIds[n], "");
    vplat::ItemSetText(page, kPayNameIds[n], "");
  }
  // Each id is the start choice of its group. The loops find that button's group, check it and
  // clear the others; 1022 selects passenger and clears 1023 and 1061.
  for (int id : {1022, 1040, 1025, 1028, 1347})
    for (const Radio& r : kRadios)
      if (r.Id == id)
        for (const Radio& other : kRadios)
          if (other.Group == r.Group) vplat::ItemCheck(page, other.Id, other.Id == id);
  FillCrewLists(page);
  vplat::ComboClear(page, kMilitaryList);
  for (const char* entry : kMilitaryEntries) vplat::ComboAdd(page, kMilitaryList, entry);
}

// Expects ClearAirlineControls to have run, since the entries of the military list are not added
// here.
void ShowAirlineRecord(vplat::WindowHandle page) {
  FillGuard guard(&AirlinePage.Filling);
  const AirlineConfigRec& a = AirlineConfig;
  for (const Control& c : kControls) {
    switch (c.What) {
      case Kind::Text:
      case Kind::Hub:
        vplat::ItemSetText(page, c.Id, c.Text());
        break;
      case Kind::Check:
      case Kind::LightsOff:
      case Kind::Parking:
        // Control 1083 is checked for exactly 1, the others for any non-zero value: a stored 2
        // shows as clear there and as checked elsewhere.
        vplat::ItemCheck(page, c.Id, c.Id == 1083 ? a.*c.Number == 1 : a.*c.Number != 0);
        break;
      case Kind::Number:
      case Kind::ZeroOr:
      case Kind::Altitude:
      case Kind::Length:
        SetItemInt(page, c.Id, a.*c.Number);
        break;
      default:
        break;
    }
  }
  for (int n = 0; n < kPayLevels; ++n) {
    SetItemInt(page, kPayAmountIds[n], a.PayRate[n]);
    vplat::ItemSetText(page, kPayNameIds[n], a.PayLevelName[n]);
  }
  FillCrewLists(page);
  // After FillCrewLists, which empties both lists.
  vplat::ItemSetText(page, kFoList, a.PREFERREDFO);
  vplat::ItemSetText(page, kFaList, a.PREFERREDFA);
  // A value outside 0 to 2 selects nothing, and StoreControl then keeps it as it is.
  if (a.MILITARY >= 0 && a.MILITARY <= 2) vplat::ComboSelect(page, kMilitaryList, a.MILITARY);
  ShowAirlineRadios(page);
}

void ShowAirlineRadios(vplat::WindowHandle page) {
  FillGuard guard(&AirlinePage.Filling);
  // Relies on the Group values running without a gap from kRole to kTower.
  for (int group = kRole; group <= kTower; ++group) {
    int32_t value = GroupValue(group);
    if (group == kRole && value != 1 && value != 2 && value != 3) continue;  // another role changes nothing
    // Sets each button of the group on or off, so a value that has no button clears the whole
    // group.
    for (const Radio& r : kRadios)
      if (r.Group == group) vplat::ItemCheck(page, r.Id, r.Value == value);
  }
}

intptr_t VT_WINDOW_CALL AirlinePageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                         intptr_t lParam) {
  // Built once, on the first message. The functions are given by position, so their order must
  // match the members of PageHandlers.
  static const PageHandlers handlers{Initialise, Command, Apply, Reset};
  return DispatchPageMessage(handlers, page, message, wParam, lParam);
}

void ResetAirlinePageState() { AirlinePage = AirlinePageRec{}; }

}  // namespace vt
