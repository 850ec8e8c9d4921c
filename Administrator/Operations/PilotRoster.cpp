// The Employment Application and Change Airline and/or Pilot dialogs over the profile's roster.
#include "Administrator/Operations/PilotRoster.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "WorldData/Airline.h"

namespace vt {

// Changes the roster and the current airline in ProfileSettings through two modal dialogs. Both
// run through Procedure, which is given one function to fill the controls and one to apply them.
// An apply function that refuses the input returns without ending the dialog, so the user can
// correct it. One that succeeds makes the airline current, loads it, selects the pilot's name,
// writes the profile, sets DispatchRefreshArmed and only then closes with OK. That flag is cleared
// here only by ResetPilotRosterState.
int32_t DispatchRefreshArmed = 0;

namespace {

constexpr int kAirline = 1008;
constexpr int kName = 1018;
constexpr int kDay = 1019;
constexpr int kMonth = 1009;
constexpr int kYear = 1010;
constexpr int kClassFirst = 1067;  // 1067..1070: single prop, multi prop, turboprop, turbojet
constexpr int kPaxCargo = 1135;
constexpr int kSchedCharter = 1136;
// The same id as kMonth, which belongs to the other dialog. kAirline is used in both, so
// FillAirlines and ChosenAirline serve either one.
constexpr int kPilot = 1009;
constexpr int kPaxCargo140 = 1264;
constexpr int kSchedCharter140 = 1265;

constexpr const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kPaxCargoNames[3] = {"Passenger", "Cargo", "Either"};
constexpr const char* kSchedCharterNames[3] = {"Scheduled", "Charter", "Either"};

// Fills a chooser with texts and selects `selected` (-1 none).
void FillChooser(vplat::WindowHandle dialog, int id, const char* const* texts, int count, int selected) {
  vplat::ComboClear(dialog, id);
  for (int i = 0; i < count; ++i) vplat::ComboAdd(dialog, id, texts[i]);
  if (selected >= 0) vplat::ComboSelect(dialog, id, selected);
}

// A preference as stored (1, 2; anything else Either) to its chooser index, and back.
int PreferenceIndex(int value) { return value == 1 ? 0 : value == 2 ? 1 : 2; }
// Anything but the first two entries, including no selection, becomes 3. A stored 7 is therefore
// shown as Either and saved back as 3.
int PreferenceValue(int index) { return index == 0 ? 1 : index == 1 ? 2 : 3; }

void FillAirlines(vplat::WindowHandle dialog) {
  // The airlines are listed only while the list is empty; later openings reuse it.
  if (AirlineList.Count == 0) ListAirlines();
  vplat::ComboClear(dialog, kAirline);
  int current = -1;
  for (int i = 0; i < AirlineList.Count; ++i) {
    vplat::ComboAdd(dialog, kAirline, AirlineList.Names[i]);
    if (EqualNoCase(AirlineList.Names[i], ProfileSettings.CurrentAirline)) current = i;
  }
  // A current airline that isn't in the list is still shown as text, so applying the dialog
  // untouched keeps it.
  if (current >= 0) vplat::ComboSelect(dialog, kAirline, current);
  else vplat::ItemSetText(dialog, kAirline, ProfileSettings.CurrentAirline);
}

// The chosen airline code (at most 31 characters); empty when none.
void ChosenAirline(vplat::WindowHandle dialog, char* code, int size) {
  char text[kAirlineListNameSize];
  GetItemTrimmed(dialog, kAirline, text, sizeof text - 1);
  scpy_s(code, size, text, 0);
}

// Makes the airline current: the profile's current airline (added to its list when missing) and
// the code every airline reader uses.
void MakeAirlineCurrent(const char* code) {
  // Only the names are set here. Callers must run LoadAirline afterwards to bring AirlineConfig
  // into line with the new AirlineCode.
  ProfileSettingsRec& p = ProfileSettings;
  scpy_s(p.CurrentAirline, sizeof p.CurrentAirline, code, 0);
  bool listed = false;
  for (int i = 0; i < p.AirlineCount; ++i)
    if (EqualNoCase(p.Airlines[i], code)) {
      listed = true;
      // The comparison ignores case, so an existing entry takes over the spelling just chosen
      // instead of being added twice.
      scpy(p.Airlines[i], kProfileNameSize, p.CurrentAirline);
    }
  // When the list is full the airline still becomes current; it just isn't added.
  if (!listed && p.AirlineCount < kMaxProfileAirlines) scpy(p.Airlines[p.AirlineCount++], kProfileNameSize, code);
  // AirlineCode is kept in capitals, while the profile keeps the code as chosen.
  char upper[kAirlineCodeSize];
  scpy(upper, sizeof upper, code);
  UpperCase(upper);
  scpy(AirlineCode, kAirlineCodeSize, upper);
}

void WriteProfileNow() {
  if (WriteProfile("profile.cfg") == 1) LogMessage("Profile.cfg Updated");
}

// Reads the airline file of code alone; its check-ride setting, or -1 when it cannot be read. The
// airline in memory is restored afterwards.
int CheckRideOf(const char* code) {
  // Static, so the whole configuration isn't copied onto the stack. The function must not be
  // entered again before it returns.
  static AirlineConfigRec kept;
  kept = AirlineConfig;
  char saved[kAirlineCodeSize];
  scpy(saved, sizeof saved, AirlineCode);
  char upper[kAirlineCodeSize];
  scpy(upper, sizeof upper, code);
  UpperCase(upper);
  // LoadAirline takes no argument and works on the global code, so the code is swapped for the
  // length of the call.
  scpy(AirlineCode, kAirlineCodeSize, upper);
  // Raised only around this one load; left at 1 it would also affect the full LoadAirline that
  // follows an accepted application.
  AirlineFileAlone = 1;
  const int read = LoadAirline();
  AirlineFileAlone = 0;
  // Must be read before the next line puts the former configuration back.
  const int checkRide = read == 1 ? AirlineConfig.CHECKRIDE : -1;
  AirlineConfig = kept;
  scpy(AirlineCode, kAirlineCodeSize, saved);
  return checkRide;
}

void InitEmployment(vplat::WindowHandle dialog) {
  ReportWriteFailure();
  // Runs before CurrentPilotName is read, so the name field starts with the current pilot.
  SelectPilotName();
  vplat::ItemSetText(dialog, kName, CurrentPilotName);
  FillAirlines(dialog);
  // The form opens with all four classes ticked, 1 January 1982 as the birth date and Either for
  // both preferences.
  for (int i = 0; i < 4; ++i) vplat::ItemCheck(dialog, kClassFirst + i, 1);
  vplat::ItemSetText(dialog, kDay, "1");
  vplat::ItemSetText(dialog, kYear, "1982");
  FillChooser(dialog, kMonth, kMonths, 12, 0);
  FillChooser(dialog, kPaxCargo, kPaxCargoNames, 3, 2);
  FillChooser(dialog, kSchedCharter, kSchedCharterNames, 3, 2);
}

bool HasFieldSeparator(const char* text) {
  return std::strpbrk(text, ",:=") != nullptr;
}

// Apply Now: every check first; only a form that passes them all changes the roster.
void ApplyEmployment(vplat::WindowHandle dialog) {
  ProfileSettingsRec& p = ProfileSettings;
  char name[kPilotNameSize];
  GetItemTrimmed(dialog, kName, name, kPilotNameSize - 1);
  if (name[0] == 0) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "You didn't enter your name!");
    return;
  }
  if (HasFieldSeparator(name)) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "'%s' may not contain ':', '=' or ','.", name);
    return;
  }
  // Worked out once, so the number announced and the number stored are the same. Nothing is
  // reserved: a refused form leaves the roster as it was and the next attempt gets the same
  // number.
  const int number = NextEmployeeNumber();
  const int day = GetItemInt(dialog, kDay);
  if (day < 1 || day > 31) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "That can't actually be the day you were born!");
    return;
  }
  const int year = GetItemInt(dialog, kYear);
  // Accepts 1900 to 2009.
  if (year - 1900 < 0 || year - 1900 > 109) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "That can't actually be the year you were born!");
    return;
  }
  // Guards the append to Pilots further down, which has no bounds check of its own.
  if (p.PilotCount >= kMaxPilots) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "The pilot roster is full (%d pilots).", kMaxPilots);
    return;
  }
  char airline[32];
  ChosenAirline(dialog, airline, sizeof airline);
  if (airline[0] == 0) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "You must choose an airline to apply to.");
    return;
  }
  // Only a setting of 2 asks for confirmation. An airline file that can't be read gives -1 and
  // raises no question. Answering No leaves the form open with its entries.
  if (CheckRideOf(airline) == 2 &&
      ShowBox(dialog, "Warning", vplat::kMbYesNo | vplat::kMbIconWarning,
              "Your chosen airline requires that you complete a check ride before flying revenue flights.  Do you want "
              "to proceed?  Click no to return to the application.") != vplat::kIdYes)
    return;

  ProfilePilot pilot;
  pilot.Id = number;
  scpy(pilot.Name, kPilotNameSize, name);
  int month = vplat::ComboSelected(dialog, kMonth);
  // With no month selected, January is used.
  if (month < 0) month = 0;
  // Packed as year, month, day: 1982, month index 0 and day 1 give 19820101.
  pilot.Date = year * 10000 + (month + 1) * 100 + day;
  pilot.C = 0;
  // One bit per ticked class, lowest for the first box: the first and third give 1 + 4 = 5, all
  // four give 15.
  for (int i = 0; i < 4; ++i)
    if (vplat::ItemChecked(dialog, kClassFirst + i)) pilot.C |= 1 << i;
  pilot.T = PreferenceValue(vplat::ComboSelected(dialog, kPaxCargo));
  pilot.P = PreferenceValue(vplat::ComboSelected(dialog, kSchedCharter));
  // Has to come before LoadAirline, which reads the code set here.
  MakeAirlineCurrent(airline);
  LoadAirline();
  ShowBox(dialog, "Welcome to the Family!", vplat::kMbOk, "You have been assigned employee number %d.", number);
  p.Pilots[p.PilotCount++] = pilot;
  // Only the low 16 bits are kept, which is why CurrentPilotIndex masks both sides before
  // comparing.
  p.CurrentPilot = number & 0xFFFF;
  // Follows the append and the change of CurrentPilot, so that the new pilot is the one selected.
  SelectPilotName();
  WriteProfileNow();
  DispatchRefreshArmed = 1;
  vplat::DialogEnd(dialog, vplat::kIdOk);
}

// Finds the current pilot's place in the roster; -1 when the roster is empty or no number matches.
// If two numbers agree in their low 16 bits, the first one wins.
int CurrentPilotIndex() {
  for (int i = 0; i < ProfileSettings.PilotCount; ++i)
    if ((ProfileSettings.Pilots[i].Id & 0xFFFF) == (ProfileSettings.CurrentPilot & 0xFFFF)) return i;
  return -1;
}

void InitChangePilot(vplat::WindowHandle dialog) {
  ReportWriteFailure();
  FillAirlines(dialog);
  vplat::ComboClear(dialog, kPilot);
  // Pilots are added in roster order because ApplyChangePilot uses the chooser's index directly as
  // an index into Pilots.
  for (int i = 0; i < ProfileSettings.PilotCount; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%d %s", ProfileSettings.Pilots[i].Id, ProfileSettings.Pilots[i].Name);
    vplat::ComboAdd(dialog, kPilot, line);
  }
  const int current = CurrentPilotIndex();
  if (current >= 0) vplat::ComboSelect(dialog, kPilot, current);
  // Without a current pilot both preferences start at Either.
  const ProfilePilot* pilot = current >= 0 ? &ProfileSettings.Pilots[current] : nullptr;
  FillChooser(dialog, kPaxCargo140, kPaxCargoNames, 3, PreferenceIndex(pilot ? pilot->T : 3));
  FillChooser(dialog, kSchedCharter140, kSchedCharterNames, 3, PreferenceIndex(pilot ? pilot->P : 3));
}

void ApplyChangePilot(vplat::WindowHandle dialog) {
  ProfileSettingsRec& p = ProfileSettings;
  const int chosen = vplat::ComboSelected(dialog, kPilot);
  char airline[32];
  ChosenAirline(dialog, airline, sizeof airline);
  if (airline[0] == 0) {
    ShowBox(dialog, "Input Error", vplat::kMbOk, "You must choose an airline.");
    return;
  }
  // With no pilot selected the roster and CurrentPilot stay untouched, and only the airline
  // changes.
  if (chosen >= 0 && chosen < p.PilotCount) {
    ProfilePilot& pilot = p.Pilots[chosen];
    p.CurrentPilot = pilot.Id & 0xFFFF;
    pilot.T = PreferenceValue(vplat::ComboSelected(dialog, kPaxCargo140));
    pilot.P = PreferenceValue(vplat::ComboSelected(dialog, kSchedCharter140));
  }
  MakeAirlineCurrent(airline);
  LoadAirline();
  SelectPilotName();
  WriteProfileNow();
  DispatchRefreshArmed = 1;
  vplat::DialogEnd(dialog, vplat::kIdOk);
}

intptr_t Procedure(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, void (*init)(vplat::WindowHandle),
                   void (*apply)(vplat::WindowHandle)) {
  if (message == vplat::kWmInitDialog) {
    init(dialog);
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  const uint32_t id = vplat::CommandId(wParam);
  if (id == vplat::kIdOk) {
    // The apply function ends the dialog itself on success. The message counts as handled either
    // way, so a refused form simply stays open.
    apply(dialog);
    return 1;
  }
  if (id == vplat::kIdCancel) {
    vplat::DialogEnd(dialog, vplat::kIdCancel);
    return 1;
  }
  return 0;
}

}  // namespace

// Adds the highest number, the roster size and the base. An empty roster gives
// kFirstEmployeeNumber itself; three pilots with a highest number of 1200 give 1203 plus the base.
// Numbers therefore rise with gaps, and a positive base keeps each new one above all those in the
// roster.
int NextEmployeeNumber() {
  int highest = 0;
  for (int i = 0; i < ProfileSettings.PilotCount; ++i)
    if (ProfileSettings.Pilots[i].Id > highest) highest = ProfileSettings.Pilots[i].Id;
  return highest + ProfileSettings.PilotCount + kFirstEmployeeNumber;
}

intptr_t VT_WINDOW_CALL EmploymentDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  return Procedure(dialog, message, wParam, InitEmployment, ApplyEmployment);
}

intptr_t VT_WINDOW_CALL ChangeAirlinePilotDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                                  intptr_t) {
  return Procedure(dialog, message, wParam, InitChangePilot, ApplyChangePilot);
}

int RunEmploymentApplication(vplat::WindowHandle owner) {
  // Cancel gives 0. A result of 1 means the application was accepted and the roster has already
  // changed.
  return vplat::DialogRun(AdminShell.Instance, kDialogEmployment, owner, EmploymentDlgProc, 0) == vplat::kIdOk ? 1 : 0;
}

int RunChangeAirlinePilot(vplat::WindowHandle owner) {
  return vplat::DialogRun(AdminShell.Instance, kDialogChangePilot, owner, ChangeAirlinePilotDlgProc, 0) == vplat::kIdOk
             ? 1
             : 0;
}

void ResetPilotRosterState() { DispatchRefreshArmed = 0; }

}  // namespace vt
