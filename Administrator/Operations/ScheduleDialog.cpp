// The Airline Schedule dialog and the Scheduled Flight Data editor.
#include "Administrator/Operations/ScheduleDialog.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/FlightPlanImport.h"
#include "Administrator/Operations/HubGenerator.h"
#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Runs a modal schedule list and a modal flight editor over one table in memory, ScheduleTable
// with its ScheduleCount. ScheduleDialog carries what the two share: the list sets FlightMode and
// Selected before it runs DlgF, and the editor reports back through Changed and its result.
// Filling the list first sorts the table itself, so row i of the list is entry i of the table and
// a selected row serves as a table index. Edits stay in memory until SaveSchedule calls
// WriteSchedule; a cancel without saving loads the schedule again.
ScheduleDialogRec ScheduleDialog;

namespace {

// The position is the value kept in a flight's Size. The editor fills its combo box in this order,
// so ComboSelect can take Size directly, and the names must not be reordered without converting
// stored flights.
constexpr const char* kSizeNames[5] = {"None", "Small", "Medium", "Large", "Heavy"};
// Counts flight rows only; the page header and the notes come on top of these 60.
constexpr int kPrintLinesPerPage = 60;
constexpr const char* kInputError = "Input Error";

// The attribute lets the compiler check the arguments against the format. A ready-made text must
// go through "%s", or a percent sign in it would be read as a conversion. Text beyond 511
// characters is cut, and the pressed button's id is returned for the yes/no questions.
int Box(const char* caption, uint32_t flags, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Box(const char* caption, uint32_t flags, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return vplat::MessageBoxShow(AdminShell.CurrentWindow, text, caption, flags);
}

// Converts in place. The cast to unsigned char is needed because toupper is undefined for the
// negative values a plain char can hold.
void Upper(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// Cuts to size - 1 characters and terminates the result; a null source gives an empty string. The
// source must not overlap the target.
void Copy(char* out, size_t size, const char* from) { std::snprintf(out, size, "%s", from ? from : ""); }

// Bounded appends to the print text (a text that no longer fits is cut at the buffer's end).
void PrintAppend(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The print's length so far, and its mark of a text that did not fit (the print is then refused
// whole, never printed cut).
size_t PrintUsed = 0;
int PrintCut = 0;

void PrintAppend(const char* format, ...) {
  // After the first text that did not fit, later ones are dropped too, so a short line cannot land
  // behind a gap.
  if (PrintCut) return;
  const size_t room = sizeof PrintTextBuffer - PrintUsed;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(PrintTextBuffer + PrintUsed, room, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text needs without its terminator, so n equal to room
  // is already too long: with 10 bytes left, 9 characters fit and 10 do not. PrintUsed therefore
  // stays below the buffer size and room is at least 1.
  if (n < 0 || static_cast<size_t>(n) >= room) {
    // Puts the end back where it was, which removes the part of the text vsnprintf has already
    // written.
    PrintTextBuffer[PrintUsed] = 0;
    PrintCut = 1;
    return;
  }
  PrintUsed += static_cast<size_t>(n);
}

// ---- sorting -------------------------------------------------------------------------------------

int CompareKey(const ScheduledFlight& a, const ScheduledFlight& b, int key) {
  // The two comparisons subtracted give -1, 0 or 1 and cannot overflow as a difference of the
  // values could. An unknown key makes all entries equal, which leaves a stable sort's order
  // alone.
  switch (key) {
    case kSortNumber: return (a.FlightNumber > b.FlightNumber) - (a.FlightNumber < b.FlightNumber);
    case kSortFrom: return std::strcmp(a.From, b.From);  // strcmp compares unsigned bytes
    case kSortTo: return std::strcmp(a.To, b.To);
    case kSortSize: return (a.Size > b.Size) - (a.Size < b.Size);
    case kSortDeparture: return (a.Dep > b.Dep) - (a.Dep < b.Dep);
    default: return 0;
  }
}

// Work space of SortScheduleList: first the sorted table indices, then -1 for each position
// already filled. It has no meaning between calls.
int32_t SortOrder[kScheduleSize];

// ---- the list --------------------------------------------------------------------------------------

constexpr vplat::ListColumn kColumns[kScheduleColumns] = {
    {"Flight", 50}, {"From", 50}, {"To", 50},    {"Min A/C", 60}, {"Time", 50}, {"Weekdays", 70},
    {"Leg 2", 50},  {"Leg 3", 50}, {"Leg 4", 50}, {"Leg 5", 50},   {"Leg 6", 50}};

void ShowList(vplat::WindowHandle dialog, int select) {
  FillScheduleList(dialog);
  if (select >= 0) vplat::ListViewSelect(dialog, dsc::kList, select);
}

// Changed decides whether Save writes and whether Cancel asks, so each edit made from the list has
// to end up here; it also enables the Save button that starts disabled.
void MarkChanged(vplat::WindowHandle dialog) {
  ScheduleDialog.Changed = 1;
  vplat::ItemEnable(dialog, dsc::kSave, 1);
}

// Save's sort and write. 1 written; 0 the write failed (its error is logged; the table, the list and
// the changed mark stay so that nothing is lost).
int SaveSchedule(vplat::WindowHandle dialog) {
  // The schedule is written in ascending flight number order whatever order is on show. The key
  // and direction are stored as well, because the refill after a failed write sorts by them.
  ScheduleDialog.SortKey = kSortNumber;
  ScheduleDialog.Ascending = 1;
  SortScheduleList(kSortNumber, 1);
  if (WriteSchedule() == 1) {
    ScheduleDialog.Changed = 0;
    return 1;
  }
  // The table has just been reordered, so the old rows no longer match its entries and must be
  // refilled before the user selects one again.
  ShowList(dialog, -1);
  return 0;
}

void CloseSchedule(vplat::WindowHandle dialog, intptr_t result) {
  ScheduleDialog.Open = 0;
  vplat::DialogEnd(dialog, result);
}

// The two refusals of Change and Delete; 1 when an entry is selected (its index in *index).
int SelectedEntry(vplat::WindowHandle dialog, const char* caption, int* index) {
  if (ScheduleCount <= 0) {
    Box(caption, vplat::kMbOk, "You don't have any schedule entries yet.");
    return 0;
  }
  const int row = vplat::ListViewSelected(dialog, dsc::kList);
  // The row is used as a table index without translation, so one outside the current count is
  // refused. The caller's index is written only on success.
  if (row < 0 || row >= ScheduleCount) {
    Box(caption, vplat::kMbOk, "Click on a flight number to select it first");
    return 0;
  }
  *index = row;
  return 1;
}

void ChangeFlight(vplat::WindowHandle dialog) {
  int index = -1;
  if (!SelectedEntry(dialog, "Details", &index)) return;
  // Mode and index must be set before DialogRun, because InitFlightDialog reads them while the
  // editor opens. The editor writes the entry itself; the OK result only tells this method to
  // refill the list and mark the change.
  ScheduleDialog.FlightMode = kFlightChange;
  ScheduleDialog.Selected = index;
  if (vplat::DialogRun(AdminShell.Instance, kDialogScheduledFlight, dialog, DlgF, 0) == vplat::kIdOk) {
    ShowList(dialog, index);
    MarkChanged(dialog);
  }
}

void AddFlight(vplat::WindowHandle dialog) {
  ScheduleDialog.FlightMode = kFlightAdd;
  ScheduleDialog.Selected = -1;
  // The editor stays open for several flights and its Close button returns kIdCancel, so the
  // result cannot tell whether any were added. Changed is cleared to serve as that signal, and the
  // earlier mark is merged back at the end: with before = 1 and nothing added, 0 | 1 keeps the
  // older unsaved edits marked.
  const int before = ScheduleDialog.Changed;
  ScheduleDialog.Changed = 0;
  vplat::DialogRun(AdminShell.Instance, kDialogScheduledFlight, dialog, DlgF, 0);
  if (ScheduleDialog.Changed) {
    ShowList(dialog, -1);
    MarkChanged(dialog);
  }
  ScheduleDialog.Changed |= before;
}

void DeleteFlight(vplat::WindowHandle dialog) {
  int index = -1;
  if (!SelectedEntry(dialog, "Delete Flight", &index)) return;
  // Takes effect in memory only, without a question; answering No to saving on Cancel brings the
  // flight back from the stored schedule.
  DeleteScheduleEntry(index);
  ShowList(dialog, -1);
  MarkChanged(dialog);
}

void ClearSchedule(vplat::WindowHandle dialog) {
  if (Box("Schedule Delete", vplat::kMbYesNo, "Are you sure you want to delete all flights in this schedule?") !=
      vplat::kIdYes)
    return;
  // Only the count is reset. The old entries remain in the table, but the loops here stop at
  // ScheduleCount and a newly added flight clears its slot first.
  ScheduleCount = 0;
  ShowList(dialog, -1);
  MarkChanged(dialog);
}

// The generator, hub removal and import: the list is refilled when the table changed.
void RunTableDialog(vplat::WindowHandle dialog, int templateId, vplat::DialogProcedure procedure) {
  // The same signal as in AddFlight: the dialog being run has to set ScheduleDialog.Changed when
  // it alters the table, or the list keeps its old rows. A mark from before survives the call.
  const int before = ScheduleDialog.Changed;
  ScheduleDialog.Changed = 0;
  vplat::DialogRun(AdminShell.Instance, templateId, dialog, procedure, 0);
  if (ScheduleDialog.Changed) {
    ShowList(dialog, -1);
    MarkChanged(dialog);
  }
  ScheduleDialog.Changed |= before;
}

void PrintSchedule(vplat::WindowHandle dialog) {
  // One step for each six entries, matching the i % 6 == 5 test in BuildSchedulePrint. Twenty
  // entries give 20 / 6 + 1 = 4 steps, of which 3 are taken (at i = 5, 11 and 17), so the steps
  // taken stay below the total.
  StatusDialog.Steps = ScheduleCount / 6 + 1;
  Copy(StatusDialog.Text, sizeof StatusDialog.Text, "Printing...please wait");
  vplat::DialogCreate(AdminShell.Instance, 148, AdminShell.CurrentWindow, StatusDlgProc, 0);
  const int built = BuildSchedulePrint();
  // The progress window is removed on both outcomes, before any printing starts. When the build
  // returns 0 the user has already seen a message, so nothing more is shown.
  if (StatusDialog.Window) vplat::WindowDestroy(StatusDialog.Window);
  StatusDialog.Window = nullptr;
  if (built) PrintText(AdminShell.Instance, dialog);
}

void InitScheduleDialog(vplat::WindowHandle dialog) {
  ReportWriteFailure();
  ScheduleDialog.Open = 1;
  char line[kAirlineNameSize + 32];
  std::snprintf(line, sizeof line, "Schedule for %s", AirlineConfig.NAME);
  vplat::ItemSetText(dialog, dsc::kCaptionLine, line);
  vplat::ListViewSetColumns(dialog, dsc::kList, kColumns, kScheduleColumns);
  Copy(AirlineCode, kAirlineCodeSize, SelectedAirline);
  LoadSchedule();
  // Sort state outlives the dialog, so each opening sets it back to ascending flight number;
  // FillScheduleList below depends on both values.
  ScheduleDialog.SortKey = kSortNumber;
  ScheduleDialog.Ascending = 1;
  ScheduleDialog.Changed = 0;
  FillScheduleList(dialog);
  vplat::ItemEnable(dialog, dsc::kSave, 0);
}

void ColumnClicked(vplat::WindowHandle dialog, int column) {
  // The first five columns stand in the order of the sort keys, so the key is column + 1: Time,
  // column 4, gives 5. Weekdays and the leg columns have no key and fall back to the flight
  // number.
  const int key = column >= 0 && column <= 4 ? column + 1 : kSortNumber;
  // A second click on the same key turns the direction round; a new key starts ascending. The
  // refill reorders the table itself, yet this is not marked as a change because saving restores
  // number order anyway.
  if (key == ScheduleDialog.SortKey) {
    ScheduleDialog.Ascending = !ScheduleDialog.Ascending;
  } else {
    ScheduleDialog.SortKey = key;
    ScheduleDialog.Ascending = 1;
  }
  FillScheduleList(dialog);
}

void ScheduleCommand(vplat::WindowHandle dialog, uint32_t id) {
  switch (id) {
    case dsc::kAdd: AddFlight(dialog); break;
    case dsc::kChange: ChangeFlight(dialog); break;
    case dsc::kDelete: DeleteFlight(dialog); break;
    case dsc::kClear: ClearSchedule(dialog); break;
    case dsc::kPrint: PrintSchedule(dialog); break;
    case dsc::kRemoveHub:
      // The busy flag keeps a second copy of the dialog from being started while one is running.
      if (!HubDialogs.RemoveBusy) RunTableDialog(dialog, kDialogRemoveHub, DlgR);
      break;
    case dsc::kGenerateHub:
      if (!HubDialogs.GenerateBusy) RunTableDialog(dialog, kDialogGenerateHub, DlgG);
      break;
    case dsc::kImport: RunTableDialog(dialog, kDialogImportPlans, ImportFlightPlansDlgProc); break;
    case dsc::kSave:
      // A failed write leaves the dialog open with the edits still in the table, so the user can
      // try again. Without changes the write is skipped and the dialog just closes.
      if (ScheduleDialog.Changed && !SaveSchedule(dialog)) return;
      CloseSchedule(dialog, vplat::kIdOk);
      break;
    case dsc::kCancel:
      if (ScheduleDialog.Changed) {
        if (Box("Schedule Changed", vplat::kMbYesNo, "Do you want to save your schedule changes?") == vplat::kIdYes) {
          if (!SaveSchedule(dialog)) return;
        } else {
          // The edits were made directly in the shared table, so dropping them means loading the
          // stored schedule over it. Just closing would leave them in memory for other users of
          // the table.
          LoadSchedule();
          SortScheduleList(kSortNumber, 1);
          ScheduleDialog.Changed = 0;
        }
      }
      CloseSchedule(dialog, vplat::kIdCancel);
      break;
    default: break;
  }
}

// ---- the flight editor -----------------------------------------------------------------------------

// A field read as typed: at most chars characters, blanks at both ends removed.
void Field(vplat::WindowHandle d, int id, char* out, int chars) { GetItemTrimmed(d, id, out, chars); }

// A whole number as typed ("-" then digits): 1 and *value; 0 when it is not one.
int ParseWhole(const char* text, int* value) {
  // The whole text is checked before atoi, which would read "12a" as 12. An empty text and a lone
  // "-" are refused. Both callers read at most five characters, so the value cannot overflow an
  // int.
  const char* p = text;
  if (*p == '-') ++p;
  if (!*p) return 0;
  for (const char* q = p; *q; ++q)
    if (!std::isdigit(static_cast<unsigned char>(*q))) return 0;
  *value = std::atoi(text);
  return 1;
}

// A time field: empty gives -1; 0 when refused (the message shown).
int ReadTimeField(vplat::WindowHandle d, int id, int lowest, const char* message, int* value) {
  char text[16] = "";
  Field(d, id, text, 5);
  *value = -1;
  // An empty field is accepted even where lowest is 0: *value is already -1, which stands for no
  // time given.
  if (!text[0]) return 1;
  int v = 0;
  // With lowest 0 a typed -1 is refused, with lowest -1 it passes. "1430" is accepted, while "860"
  // fails because its last two digits, 60, are not minutes.
  if (!ParseWhole(text, &v) || !ValidScheduleTime(v, lowest)) {
    Box(kInputError, vplat::kMbOk, "%s", message);
    return 0;
  }
  *value = v;
  return 1;
}

int ReadServiceField(vplat::WindowHandle d, int id, const char* message, int* value) {
  char text[16] = "";
  Field(d, id, text, 5);
  *value = 0;
  // An empty field counts as service code 0, which *value already holds. On a refusal that 0 also
  // stays in place, so callers must look at the return value.
  if (!text[0]) return 1;
  int v = 0;
  if (!ParseWhole(text, &v) || v < -1 || v > 2) {
    Box(kInputError, vplat::kMbOk, "%s", message);
    return 0;
  }
  *value = v;
  return 1;
}

// The departure or destination airport: 1 known; 0 refused (its message shown).
int CheckEndAirport(const char* icao, const char* missing, const char* which) {
  if (std::strlen(icao) < 2) {
    Box(kInputError, vplat::kMbOk, "%s", missing);
    return 0;
  }
  // The lookup works on a copy that is filled again before the second try, so icao stays as typed
  // for the messages whatever happens to the buffer.
  char code[8];
  Copy(code, sizeof code, icao);
  int found = LoadAirportsByIcaoList(code);
  // Zero and negative results are treated differently. Zero offers a rebuild of the airport
  // database and, if that succeeds, looks once more and then requires exactly 1. A negative result
  // is refused at once without the offer.
  if (found == 0) {
    if (!ScheduleRebuildPrompt("APDB-DlgF()", "Flights")) return 0;
    Copy(code, sizeof code, icao);
    found = LoadAirportsByIcaoList(code);
    if (found != 1) {
      LogFormat("The %s ICAO ( %s ) was not found in the Airline's database. Fli0", which, icao);
      Box("Flights", vplat::kMbOk, "The %s ICAO ( %s ) was not found in the Airline's database. Fli0", which, icao);
      return 0;
    }
  } else if (found < 0) {
    LogFormat("The %s ICAO ( %s ) was not found in the Airline's database. Fli-1", which, icao);
    Box("Flights", vplat::kMbOk, "The %s ICAO ( %s ) was not found in the Airline's database. Fli-1", which, icao);
    return 0;
  }
  return 1;
}

// Holds the editor's input until every check has passed, so a refused form never leaves a table
// entry half changed. Legs[k] and its times belong to leg k + 2, since leg 1 is From to To. A time
// of -1 means none was given.
struct FlightForm {
  int Number = 0;
  char From[8] = "", To[8] = "";
  int Size = 0;
  char Days[9] = "";
  int Dep = -1, Arr = -1, Service = 0;
  char Type[kScheduleTypeSize] = "";
  char Legs[5][8] = {};
  int LegDep[5] = {-1, -1, -1, -1, -1}, LegArr[5] = {-1, -1, -1, -1, -1}, LegService[5] = {};
  int LegCount = 0;
};

// Every check of Add / OK in its order. 1 when the form holds a flight to store.
int ReadFlightForm(vplat::WindowHandle d, FlightForm* f) {
  char text[32] = "";
  Field(d, dlf::kNumber, text, 4);
  // Read with atoi and no refusal: an empty field or one without leading digits gives flight
  // number 0.
  f->Number = std::atoi(text);

  Field(d, dlf::kFrom, f->From, 4);
  Upper(f->From);
  if (!CheckEndAirport(f->From, "You must enter a departure airport code", "Departure")) return 0;
  Field(d, dlf::kTo, f->To, 4);
  Upper(f->To);
  if (!CheckEndAirport(f->To, "You must enter a destination airport code", "Destination")) return 0;

  char size[16] = "";
  vplat::ItemGetText(d, dlf::kSize, size, sizeof size);
  f->Size = 0;
  // Starts at 1, so "None", an empty selection and any text not in the list all leave the size at
  // 0.
  for (int i = 1; i < 5; ++i)
    if (std::strcmp(size, kSizeNames[i]) == 0) f->Size = i;

  Field(d, dlf::kDays, f->Days, 8);
  // No weekdays typed means every day, stored as "0"; the print shows any list containing a 0 as
  // "All".
  if (!f->Days[0]) Copy(f->Days, sizeof f->Days, "0");
  for (const char* p = f->Days; *p; ++p)
    if (*p < '0' || *p > '7') {
      Box(kInputError, vplat::kMbOk, "The valid codes in 'Weekdays' are the numbers 0 thru 7");
      return 0;
    }

  if (!ReadTimeField(d, dlf::kDeparture, 0, "Departure:  must enter a valid 24 hour time", &f->Dep)) return 0;
  if (!ReadTimeField(d, dlf::kArrival, -1, "Arrival:  must enter a valid 24 hour time", &f->Arr)) return 0;
  if (!ReadServiceField(d, dlf::kService, "Service Code must be 0, 1, 2, or -1", &f->Service)) return 0;
  Field(d, dlf::kType, f->Type, kScheduleTypeSize - 1);

  static constexpr const char* kEarlier[5] = {"first leg", "2nd leg", "3nd leg", "4th leg", "5th leg"};
  // Set by the first empty leg row; a filled row after it is refused. With leg 2 empty and leg 3
  // filled, the loop passes row 0 and stops at row 1. The times and service code of an empty row
  // are not read and keep their defaults.
  int emptySeen = 0;
  for (int k = 0; k < 5; ++k) {
    const int leg = k + 2;
    char* airport = f->Legs[k];
    Field(d, dlf::kLegRows[k][0], airport, 4);
    Upper(airport);
    if (!airport[0]) {
      emptySeen = 1;
      continue;
    }
    if (FindAirportAnyIcao(airport) == kNoAirport) {
      Box(kInputError, vplat::kMbOk, "Your Leg %d airport was not found in the database.", leg);
      return 0;
    }
    if (emptySeen) {
      Box(kInputError, vplat::kMbOk, "Legs must start at the top and cannot skip a row.");
      return 0;
    }
    // Compares with each earlier destination, not just the last: e = 0 is the first leg's To, and
    // e > 0 is Legs[e - 1]. For leg 4 (k = 2) that is To, leg 2 and leg 3. From is not compared,
    // so a later leg may return to the departure airport.
    for (int e = 0; e <= k; ++e) {
      const char* earlier = e == 0 ? f->To : f->Legs[e - 1];
      if (std::strcmp(airport, earlier) == 0) {
        if (leg == 2) Box(kInputError, vplat::kMbOk, "Your Leg 2 destination is the same as your first leg.");
        else Box(kInputError, vplat::kMbOk, "Your Leg %d destination is the same as your %s.", leg, kEarlier[e]);
        return 0;
      }
    }
    char message[64];
    std::snprintf(message, sizeof message, "Leg %d Departure:  must enter a valid 24 hour time", leg);
    if (!ReadTimeField(d, dlf::kLegRows[k][1], 0, message, &f->LegDep[k])) return 0;
    std::snprintf(message, sizeof message, "Leg %d Arrival:  must enter a valid 24 hour time", leg);
    if (!ReadTimeField(d, dlf::kLegRows[k][2], -1, message, &f->LegArr[k])) return 0;
    std::snprintf(message, sizeof message, "Leg %d Service Code must be 0, 1, 2, or -1", leg);
    if (!ReadServiceField(d, dlf::kLegRows[k][3], message, &f->LegService[k])) return 0;
    // Gaps have been refused by now, so the last filled row gives the count. It leaves out the
    // first leg: legs 2 and 3 filled give 2.
    f->LegCount = k + 1;
  }
  return 1;
}

void StoreFlightForm(const FlightForm& f, ScheduledFlight& e, int fresh) {
  // The slot may still hold a flight that was deleted or cleared, so a new one starts from
  // defaults. Times must then be set to -1, because the default 0 would mean midnight.
  if (fresh) {
    e = ScheduledFlight{};
    for (int k = 0; k < kScheduleLegSlots; ++k) e.LegDep[k] = e.LegArr[k] = -1;
  }
  e.FlightNumber = f.Number;
  Copy(e.From, sizeof e.From, f.From);
  Copy(e.To, sizeof e.To, f.To);
  e.Size = f.Size;
  e.Dep = f.Dep;
  Copy(e.Days, sizeof e.Days, f.Days);
  for (int k = 0; k < 5; ++k) Copy(e.Legs[k], sizeof e.Legs[k], f.Legs[k]);
  e.LegCount = f.LegCount;
  // Compares the form's leg details with those the entry already has. For a new entry these are
  // the defaults, so the legs count as the same when no leg time and no service code other than 0
  // was typed.
  bool sameLegs = true;
  for (int k = 0; k < 5; ++k)
    if (e.LegDep[k] != f.LegDep[k] || e.LegArr[k] != f.LegArr[k] || e.LegService[k] != f.LegService[k]) sameLegs = false;
  // Decides whether the form needs the expanded part. A new flight with only airports, days and
  // departure is plain and stays unexpanded; an arrival of 1430 makes f.Arr < 1 false, so Expanded
  // is set and all the details are copied.
  const bool plain = std::strlen(f.Type) <= 1 && f.Service == 0 && f.Arr < 1 && sameLegs;
  if (plain) return;  // nothing beyond the first line: the expansion stays as it was
  e.Expanded = 1;
  Copy(e.Type, sizeof e.Type, f.Type);
  e.Arr = f.Arr;
  e.Service = f.Service;
  for (int k = 0; k < 5; ++k) {
    e.LegDep[k] = f.LegDep[k];
    e.LegArr[k] = f.LegArr[k];
    e.LegService[k] = f.LegService[k];
  }
}

void SetTimeField(vplat::WindowHandle d, int id, int value, int lowest) {
  char text[16] = "";
  // A value below lowest leaves the field empty, and four digits keep leading zeros: 905 becomes
  // "0905". Departures pass 0, so midnight appears as "0000"; arrivals pass 1, so both 0 and -1
  // appear empty.
  if (value >= lowest) std::snprintf(text, sizeof text, "%04d", value);
  vplat::ItemSetText(d, id, text);
}

void ProposeNextFlight(vplat::WindowHandle d) {
  char text[16];
  // One above the highest number in the table. MaxFlightNumber gives -1 for an empty schedule, so
  // the first proposal is 0.
  std::snprintf(text, sizeof text, "%d", MaxFlightNumber() + 1);
  vplat::ItemSetText(d, dlf::kNumber, text);
  for (int id : {dlf::kFrom, dlf::kTo, dlf::kDays, dlf::kDeparture, dlf::kArrival, dlf::kService, dlf::kType})
    vplat::ItemSetText(d, id, "");
  vplat::ComboSelect(d, dlf::kSize, -1);
  vplat::ItemSetText(d, dlf::kSize, "");
  for (const auto& row : dlf::kLegRows)
    for (int id : row) vplat::ItemSetText(d, id, "");
}

void InitFlightDialog(vplat::WindowHandle d) {
  ReportWriteFailure();
  // Stays set while the editor is open; the two ways of ending it, Close and a stored change, each
  // clear it.
  ScheduleDialog.FlightBusy = 1;
  const bool zulu = OptionSettings.USE_ZULU_TIME != 0;
  vplat::ItemSetText(d, dlf::kDepartureHint, zulu ? "(in 24-hour Zulu time)" : "(in 24-hour Local time)");
  vplat::ItemSetText(d, dlf::kArrivalHint, zulu ? "(Optional, in 24-hour Zulu time)" : "(Optional, in 24-hour Local time)");
  vplat::ComboClear(d, dlf::kSize);
  for (const char* name : kSizeNames) vplat::ComboAdd(d, dlf::kSize, name);
  const int index = ScheduleDialog.Selected;
  // A change request without a valid entry becomes an add. FlightMode is rewritten as well,
  // because StoreFlight decides by it whether to append or overwrite.
  if (ScheduleDialog.FlightMode != kFlightChange || index < 0 || index >= ScheduleCount) {
    ScheduleDialog.FlightMode = kFlightAdd;
    vplat::ItemSetText(d, dlf::kStore, "Add");
    ProposeNextFlight(d);
    return;
  }
  const ScheduledFlight& e = ScheduleTable[index];
  char text[32];
  std::snprintf(text, sizeof text, "%d", e.FlightNumber);
  vplat::ItemSetText(d, dlf::kNumber, text);
  // The number of an existing flight cannot be edited, but ReadFlightForm still takes it from this
  // field, so the text must be filled in even though the field is disabled.
  vplat::ItemEnable(d, dlf::kNumber, 0);
  vplat::ItemSetText(d, dlf::kFrom, e.From);
  vplat::ItemSetText(d, dlf::kTo, e.To);
  if (e.Size >= 0 && e.Size < 5) vplat::ComboSelect(d, dlf::kSize, e.Size);
  vplat::ItemSetText(d, dlf::kDays, e.Days);
  SetTimeField(d, dlf::kDeparture, e.Dep, 0);
  for (int k = 0; k < 5; ++k) vplat::ItemSetText(d, dlf::kLegRows[k][0], e.Legs[k]);
  if (!e.Expanded) return;
  vplat::ItemSetText(d, dlf::kType, e.Type);
  SetTimeField(d, dlf::kArrival, e.Arr, 1);
  std::snprintf(text, sizeof text, "%d", e.Service);
  vplat::ItemSetText(d, dlf::kService, text);
  for (int k = 0; k < 5; ++k) {
    // Times and service code are shown only for rows with an airport, the same rows ReadFlightForm
    // reads them from.
    if (!e.Legs[k][0]) continue;
    SetTimeField(d, dlf::kLegRows[k][1], e.LegDep[k], 0);
    SetTimeField(d, dlf::kLegRows[k][2], e.LegArr[k], 1);
    std::snprintf(text, sizeof text, "%d", e.LegService[k]);
    vplat::ItemSetText(d, dlf::kLegRows[k][3], text);
  }
}

void StoreFlight(vplat::WindowHandle d) {
  const int add = ScheduleDialog.FlightMode != kFlightChange;
  // Checked before the form is read, so the user is not led through field errors for a flight that
  // has no room. Changing an existing entry needs no new slot.
  if (add && ScheduleCount >= kScheduleSize) {
    Box(kInputError, vplat::kMbOk, "The schedule is full.");
    return;
  }
  FlightForm form;
  if (!ReadFlightForm(d, &form)) return;
  const int index = add ? ScheduleCount : ScheduleDialog.Selected;
  if (index < 0 || index >= kScheduleSize) return;
  StoreFlightForm(form, ScheduleTable[index], add);
  // The count goes up only after the slot has been filled, and before ProposeNextFlight, which
  // then includes the new flight when it looks for the highest number.
  if (add) ++ScheduleCount;
  ScheduleDialog.Changed = 1;
  ScheduleDialog.LastStored = index;
  // A change ends the editor with OK. An add keeps it open with cleared fields and the next
  // number, so several flights can be entered in a row.
  if (!add) {
    ScheduleDialog.FlightBusy = 0;
    vplat::DialogEnd(d, vplat::kIdOk);
    return;
  }
  ProposeNextFlight(d);
}

}  // namespace

// ---- the table's services ----------------------------------------------------------------------------

void SortScheduleList(int key, int ascending) {
  // An unknown key or fewer than two entries leaves the table as it is.
  if (key < kSortNumber || key > kSortDeparture) return;
  const int n = std::min(ScheduleCount, kScheduleSize);
  if (n < 2) return;
  for (int i = 0; i < n; ++i) SortOrder[i] = i;
  // Sorts indices, so the large records are moved only once the order is known. Flights with equal
  // keys keep their previous order in both directions, because descending tests c > 0 and does not
  // reverse an ascending result.
  std::stable_sort(SortOrder, SortOrder + n, [key, ascending](int32_t a, int32_t b) {
    const int c = CompareKey(ScheduleTable[a], ScheduleTable[b], key);
    return ascending ? c < 0 : c > 0;
  });
  // Puts the entries in the sorted order, following each cycle of the permutation once.
  for (int start = 0; start < n; ++start) {
    if (SortOrder[start] == start || SortOrder[start] < 0) continue;
    // The first slot of a cycle is overwritten first, so its entry is set aside and placed last.
    // Departures 30, 10, 20 give the order 1, 2, 0: slot 0 takes 10, slot 1 takes 20, and slot 2,
    // whose source is the start, takes the held 30. Filled slots are marked -1 so that the outer
    // loop skips them.
    ScheduledFlight held = ScheduleTable[start];
    int at = start;
    while (true) {
      const int from = SortOrder[at];
      SortOrder[at] = -1;
      if (from == start) {
        ScheduleTable[at] = held;
        break;
      }
      ScheduleTable[at] = ScheduleTable[from];
      at = from;
    }
  }
}

void SwapScheduleEntries(int i) {
  if (i < 0 || i + 1 >= kScheduleSize) return;
  std::swap(ScheduleTable[i], ScheduleTable[i + 1]);
}

int MaxFlightNumber() {
  // Stays -1 when there are no flights, so that adding 1 still gives a usable number.
  int best = -1;
  for (int i = 0; i < ScheduleCount && i < kScheduleSize; ++i) best = std::max(best, static_cast<int>(ScheduleTable[i].FlightNumber));
  return best;
}

// Returns the first match in the table's current order, or -1. The index holds only until the next
// sort or deletion.
int FindFlightNumber(int number) {
  for (int i = 0; i < ScheduleCount && i < kScheduleSize; ++i)
    if (ScheduleTable[i].FlightNumber == number) return i;
  return -1;
}

// Fills the cells in the order of kColumns; a change to one must be made in the other. The index
// is not checked here. A type given in the expanded part takes the place of the size name in the
// Min A/C column.
void SetScheduleRowText(int index, char cells[kScheduleColumns][kScheduleCellSize]) {
  const ScheduledFlight& e = ScheduleTable[index];
  std::snprintf(cells[0], kScheduleCellSize, "%d", e.FlightNumber);
  Copy(cells[1], kScheduleCellSize, e.From);
  Copy(cells[2], kScheduleCellSize, e.To);
  if (e.Expanded && e.Type[0]) Copy(cells[3], kScheduleCellSize, e.Type);
  else Copy(cells[3], kScheduleCellSize, e.Size >= 0 && e.Size < 5 ? kSizeNames[e.Size] : "");
  std::snprintf(cells[4], kScheduleCellSize, "%04d", e.Dep);
  Copy(cells[5], kScheduleCellSize, e.Days);
  for (int k = 0; k < 5; ++k) Copy(cells[6 + k], kScheduleCellSize, e.Legs[k]);
}

int AddScheduleRow(vplat::WindowHandle dialog, int index) {
  char cells[kScheduleColumns][kScheduleCellSize] = {};
  SetScheduleRowText(index, cells);
  const char* row[kScheduleColumns];
  for (int c = 0; c < kScheduleColumns; ++c) row[c] = cells[c];
  return vplat::ListViewAddRow(dialog, dsc::kList, row, kScheduleColumns);
}

void FillScheduleList(vplat::WindowHandle dialog) {
  // Sorts the table in place, so an index kept from before this call may name a different flight
  // afterwards.
  SortScheduleList(ScheduleDialog.SortKey, ScheduleDialog.Ascending);
  vplat::ListViewClear(dialog, dsc::kList);
  for (int i = 0; i < ScheduleCount && i < kScheduleSize; ++i) AddScheduleRow(dialog, i);
}

void DeleteScheduleEntry(int index) {
  if (index < 0 || index >= ScheduleCount) return;
  // Closes the gap and keeps the order: deleting index 2 of 5 moves entry 3 to 2 and 4 to 3,
  // leaving a count of 4. The old last entry stays behind beyond the count.
  for (int i = index; i + 1 < ScheduleCount; ++i) ScheduleTable[i] = ScheduleTable[i + 1];
  --ScheduleCount;
}

int ValidScheduleTime(int value, int lowest) {
  // -1, no time, passes only where the caller allows it. Otherwise the hours and minutes are
  // checked together: 2359 passes, 2400 is over the limit and 1260 fails on its minutes.
  if (value == -1 && lowest == -1) return 1;
  return value >= 0 && value <= 2359 && value % 100 <= 59;
}

int ScheduleRebuildPrompt(const char* tag, const char* caption) {
  LogMessage(tag);
  // Two questions in a row: Cancel at the first ends here with 0, while the answer to the second,
  // yes or no, is handed to the recovery. Only a result of 1 from it lets the caller look up the
  // airport again.
  if (vplat::MessageBoxShow(AdminShell.CurrentWindow, "Unable to Load Airport Database.\nClick 'OK' to rebuild.", caption,
                            vplat::kMbOkCancel) != vplat::kIdOk)
    return 0;
  const int answer = vplat::MessageBoxShow(AdminShell.CurrentWindow, kRebuildQuestion, kRebuildQuestionCaption,
                                           vplat::kMbYesNo | vplat::kMbIconQuestion);
  return LastDitchRecoveryOfFSRoot(answer) == 1 ? 1 : 0;
}

// ---- printing -----------------------------------------------------------------------------------------

void PrintScheduleHeader() {
  // The form feed goes before every page but the first, so PageCount has to be 0 when a new print
  // begins.
  if (ScheduleDialog.PageCount > 0) PrintAppend("\f");
  ++ScheduleDialog.PageCount;
  PrintAppend("                           ***  %s Schedule  ***                          Page %d\n\n\n",
              AirlineConfig.NAME, ScheduleDialog.PageCount);
  PrintAppend("Flight  From  Time   Days    Leg 1     Leg 2     Leg 3     Leg 4     Leg 5     Leg 6     Min A/C\n\n");
}

namespace {

void PrintNotes() {
  PrintAppend("\n\n");
  PrintAppend("Notes:  Weekday codes are:  M=Monday T=Tuesday W=Wednesday R=Thursday F=Friday  S=Saturday U=Sunday.\n");
  PrintAppend("        Mileage is printed after each destination. 'Min A/C' is the minimum sized aircraft volume class\n");
  PrintAppend("        required for the flight, 'All' means any sized aircraft.\n");
}

// The departure of an entry must be known to the airport database. 1 known; 0 printing stops.
int CheckPrintDeparture(const char* icao) {
  // The same lookup with one retry as CheckEndAirport, under the print's own messages. A failure
  // stops the whole print and does not just leave out the flight.
  char code[8];
  Copy(code, sizeof code, icao);
  int found = LoadAirportsByIcaoList(code);
  if (found == 0) {
    if (!ScheduleRebuildPrompt("APDB-DlgSc()", "Schedule")) return 0;
    Copy(code, sizeof code, icao);
    found = LoadAirportsByIcaoList(code);
    if (found != 1) {
      LogFormat("The Departure ICAO ( %s ) was not found in the Airline's database. Sch0", icao);
      Box("Schedule", vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the Airline's database. Sch0", icao);
      return 0;
    }
  } else if (found < 0) {
    LogFormat("The Departure ICAO ( %s ) was not found in the Airline's database. Sch-1", icao);
    Box("Schedule", vplat::kMbOk, "The Departure ICAO ( %s ) was not found in the Airline's database. Sch-1", icao);
    return 0;
  }
  return 1;
}

// Whole nautical miles between two airports of the database, 0 when either is unknown.
int WholeMilesBetween(const char* a, const char* b) {
  const int i = FindAirport(a);
  const int j = FindAirport(b);
  if (i < 0 || j < 0) return 0;
  // The result arrives in the shared LastDistance, so it must be read before another distance is
  // computed. The cast drops the fraction: 99.9 becomes 99.
  DistanceAndBearing(AirportTable.Lat[i], AirportTable.Lon[i], AirportTable.Lat[j], AirportTable.Lon[j], 0);
  return static_cast<int>(LastDistance);
}

}  // namespace

int BuildSchedulePrint() {
  // All of this must be reset before the first header, which appends at PrintUsed and numbers its
  // page from PageCount.
  PrintTextBuffer[0] = 0;
  PrintUsed = 0;
  PrintCut = 0;
  ScheduleDialog.PageCount = 0;
  PrintScheduleHeader();
  int onPage = 0;
  for (int i = 0; i < ScheduleCount && i < kScheduleSize; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (!CheckPrintDeparture(e.From)) return 0;
    char days[16] = "";
    // A 0 anywhere in the list wins over the other digits. Without one, each digit picks its
    // letter: "135" becomes "MWF". At most seven letters are taken, the width of the Days column.
    if (std::strchr(e.Days, '0')) {
      Copy(days, sizeof days, "All");
    } else {
      static constexpr char kLetters[] = "MTWRFSU";
      int n = 0;
      for (const char* p = e.Days; *p && n < 7; ++p)
        if (*p >= '1' && *p <= '7') days[n++] = kLetters[*p - '1'];
      days[n] = 0;
    }
    // Later lines override earlier ones: "All" by default, then the size name for 1 to 4, then a
    // type from the expanded part.
    char minimum[kScheduleTypeSize] = "All";
    if (e.Size >= 1 && e.Size <= 4) Copy(minimum, sizeof minimum, kSizeNames[e.Size]);
    if (e.Expanded && e.Type[0]) Copy(minimum, sizeof minimum, e.Type);
    char route[6][24] = {};
    // Moves along with the route, so the miles printed after a destination are those of its own
    // leg and not the distance from the departure. The first empty leg ends the route and leaves
    // the remaining columns blank.
    const char* previous = e.From;
    for (int k = 0; k < 6; ++k) {
      const char* dest = k == 0 ? e.To : e.Legs[k - 1];
      if (!dest[0]) break;
      std::snprintf(route[k], sizeof route[k], "%s/%d", dest, WholeMilesBetween(previous, dest));
      previous = dest;
    }
    PrintAppend(" %04d   %-4s  %04d   %-7s %-9s %-9s %-9s %-9s %-9s %-9s  %s\n", e.FlightNumber, e.From, e.Dep, days,
                route[0], route[1], route[2], route[3], route[4], route[5], minimum);
    if (StatusDialog.Window && i % 6 == 5) vplat::ProgressStep(StatusDialog.Window, 1216);
    // A full page gets its notes and the next header at once, and the row count starts again.
    if (++onPage == kPrintLinesPerPage) {
      PrintNotes();
      PrintScheduleHeader();
      onPage = 0;
    }
  }
  // When the last row filled a page its notes are already there; an empty schedule has none
  // either.
  if (onPage > 0) PrintNotes();
  // One check at the end is enough, since PrintAppend ignores everything after the first text that
  // did not fit. The buffer is emptied so that no partial schedule is left in it.
  if (PrintCut) {
    LogFormat("Schedule print refused: %d entries do not fit its %d characters.", ScheduleCount, kPrintTextSize - 1);
    PrintTextBuffer[0] = 0;
    Box("Schedule", vplat::kMbOk, "The schedule is too long to print.");
    return 0;
  }
  return 1;
}

// ---- the dialogs -----------------------------------------------------------------------------------------

void RunScheduleDialog(vplat::WindowHandle owner) {
  vplat::DialogRun(AdminShell.Instance, kDialogSchedule, owner, DlgSc, 0);
  // Cleared here too, so the mark does not stay set however DialogRun comes back.
  ScheduleDialog.Open = 0;
}

intptr_t VT_WINDOW_CALL DlgSc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      InitScheduleDialog(dialog);
      return 1;
    case vplat::kWmNotify: {
      const vplat::NotifyHeader* h = vplat::NotifyOf(lParam);
      // Sender and code are checked before lParam is read as a ListViewNotify, because other
      // notifications may carry a different structure behind the same header.
      if (h && h->Id == static_cast<uintptr_t>(dsc::kList) && h->Code == vplat::kLvnColumnClick) {
        ColumnClicked(dialog, reinterpret_cast<const vplat::ListViewNotify*>(lParam)->SubItem);
        return 1;
      }
      return 0;
    }
    case vplat::kWmCommand:
      ScheduleCommand(dialog, vplat::CommandId(wParam));
      return 1;
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL DlgF(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      InitFlightDialog(dialog);
      return 1;
    case vplat::kWmCommand: {
      const uint32_t id = vplat::CommandId(wParam);
      if (id == dlf::kStore) {
        StoreFlight(dialog);
      } else if (id == dlf::kClose) {
        // Close only discards what is in the fields. Flights added earlier in the same session are
        // already in the table and stay there.
        ScheduleDialog.FlightBusy = 0;
        vplat::DialogEnd(dialog, vplat::kIdCancel);
      }
      return 1;
    }
    default:
      return 0;
  }
}

void ResetScheduleDialogState() {
  // Resets the dialog and print state together with the hub and import dialogs. The schedule table
  // and its count are not touched.
  ScheduleDialog = ScheduleDialogRec{};
  PrintUsed = 0;
  PrintCut = 0;
  ResetHubDialogsState();
  ResetFlightPlanImportState();
}

}  // namespace vt
