// The flight-plan import dialog and its readers.
#include "Administrator/Operations/FlightPlanImport.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/HubGenerator.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "WorldData/Schedule.h"

namespace vt {

// Turns flight plans from an AI-traffic tool into schedule entries, driven by a dialog. The
// aircraft list is read into TrafficAircraft, rows are picked from it or loaded from a file into
// TrafficFleet, and the import then takes plans whose first field is an Id in that fleet. The file
// readers share the line buffer PlanLine, so a line must be used up before the next one is read.
// ShowLists redraws both lists and the button states from the two tables, and the handlers that
// change a table end by calling it. The plan reader splits a line into PlanFields, collects usable
// legs in KeptLegs and hands them one by one to TakeCandidate.
TrafficAircraftRec TrafficAircraft;
TrafficAircraftRec TrafficFleet;
ImportPathsRec ImportPaths;

namespace {

constexpr int kListLineChars = 255;
constexpr int kPlanLineChars = 8190;
constexpr int kMaxPlanFields = 1400;
constexpr const char* kInputFileError = "Input File Error";
constexpr const char* kFleetTitle = "Please browse and select a saved Fleet file.";

char PlanLine[kPlanLineChars + 2];

int Box(const char* caption, const char* text) {
  return vplat::MessageBoxShow(AdminShell.CurrentWindow, text, caption, vplat::kMbOk);
}

void Copy(char* out, size_t size, const char* from) { std::snprintf(out, size, "%s", from ? from : ""); }

// One line of at most maxChars characters into PlanLine without its line end (the rest of a longer
// line is passed over). Its length; -1 at the end of the file.
int NextLine(vplat::File* f, int maxChars) {
  // The two extra places hold the line feed and the terminating zero, so a line of exactly
  // maxChars characters still arrives whole. An empty line gives 0, which callers must keep apart
  // from the -1 that ends the file.
  int n = vplat::FileReadLine(f, PlanLine, maxChars + 2);
  if (n < 0) return -1;
  // Without a line feed and before the end of the file, the buffer filled up first. The remainder
  // is read away here, or it would come back as a line of its own on the next call.
  if (n > 0 && PlanLine[n - 1] != '\n' && !vplat::FileEof(f)) {
    char rest[256];
    int r;
    while ((r = vplat::FileReadLine(f, rest, sizeof rest)) > 0 && rest[r - 1] != '\n') {
    }
  }
  while (n > 0 && (PlanLine[n - 1] == '\n' || PlanLine[n - 1] == '\r')) PlanLine[--n] = 0;
  if (n > maxChars) PlanLine[n = maxChars] = 0;
  return n;
}

// The next field from *at up to one of the stop characters: quotes dropped when asked, at most
// size - 1 characters kept. *at is null once the line has ended.
void NextField(const char** at, const char* stops, char* out, int size, int dropQuotes, int upper) {
  int n = 0;
  const char* p = *at;
  if (!p) {
    out[0] = 0;
    return;
  }
  // Characters beyond size - 1 are still consumed, so an overlong field is cut but the next one
  // starts at the right place. A stop character at the end of the line yields one more empty
  // field: "A,B," gives A, B and an empty field before *at becomes null.
  while (*p && !std::strchr(stops, *p)) {
    char c = *p++;
    if (dropQuotes && c == '"') continue;
    if (upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (n < size - 1) out[n++] = c;
  }
  out[n] = 0;
  *at = *p ? p + 1 : nullptr;
}

// The comparison is exact, including case. It decides both which aircraft rows are hidden from the
// left list and which plan lines are imported.
int InFleet(const char* id) {
  for (int i = 0; i < TrafficFleet.Count; ++i)
    if (std::strcmp(TrafficFleet.Row[i].Id, id) == 0) return 1;
  return 0;
}

// A fleet file into TrafficFleet: 1 read; -1 it cannot be opened.
int ReadFleetFile(const char* path) {
  ReadFile in(path);
  if (!in.file) return -1;
  // The table is cleared after the file has opened, so a path that cannot be opened leaves the
  // previous fleet untouched at this level.
  TrafficFleet.Count = 0;
  while (TrafficFleet.Count < kTrafficAircraftRows) {
    const int n = NextLine(in.file, kListLineChars);
    if (n < 0) break;
    if (n < 1 || PlanLine[0] == ';') continue;
    TrafficAircraftRow& r = TrafficFleet.Row[TrafficFleet.Count];
    const char* at = PlanLine;
    char number[32];
    NextField(&at, ",", r.Id, 15, 0, 0);
    NextField(&at, ",", number, sizeof number, 0, 0);
    // The title is whatever remains after the second comma, so a title containing commas survives
    // saving and loading. This is why the title is written last in WriteFleetFile.
    Copy(r.Title, 255, at ? at : "");
    r.Number = std::atoi(number);
    r.Moved = 0;
    // The row is filled in place and counted afterwards. A line with an empty Id is not counted,
    // and its slot is overwritten by the next line.
    if (r.Id[0]) ++TrafficFleet.Count;
  }
  return 1;
}

// The fleet file, written beside the old one and renamed over it: 1 written, -1 not (old file kept).
int WriteFleetFile(const char* path) {
  Rewrite out(path);
  if (!out.file) return -1;
  for (int i = 0; i < TrafficFleet.Count; ++i) {
    const TrafficAircraftRow& r = TrafficFleet.Row[i];
    out.Printf("%s,%d,%s\n", r.Id, r.Number, r.Title);
  }
  return out.Commit();
}

// ---- the dialog's lists ------------------------------------------------------------------------------

// The aircraft-list row shown at a line of list 1000, -1 none.
int AircraftRowAt(int line) {
  for (int i = 0, shown = 0; i < TrafficAircraft.Count; ++i) {
    if (TrafficAircraft.Row[i].Moved) continue;
    if (shown++ == line) return i;
  }
  return -1;
}

void ShowLists(vplat::WindowHandle d) {
  vplat::ListClear(d, dli::kAircraftList);
  int shown = 0;
  for (int i = 0; i < TrafficAircraft.Count; ++i) {
    TrafficAircraftRow& r = TrafficAircraft.Row[i];
    // Moved is worked out afresh from the fleet each time, so a row taken out of the fleet
    // reappears on the left without the caller resetting its flag. Rows sharing an Id disappear
    // and return together.
    r.Moved = InFleet(r.Id);
    if (!r.Moved) {
      vplat::ListAdd(d, dli::kAircraftList, r.Title);
      ++shown;
    }
  }
  vplat::ListClear(d, dli::kFleetList);
  for (int i = 0; i < TrafficFleet.Count; ++i) vplat::ListAdd(d, dli::kFleetList, TrafficFleet.Row[i].Title);
  vplat::ItemEnable(d, dli::kToFleet, shown > 0);
  vplat::ItemEnable(d, dli::kFromFleet, TrafficFleet.Count > 0);
  vplat::ItemEnable(d, dli::kSaveFleet, TrafficFleet.Count > 0);
  // Importing needs both a fleet and a remembered plans path. The path alone is tested here; the
  // file is opened when Import runs.
  vplat::ItemEnable(d, dli::kImport, TrafficFleet.Count > 0 && ImportPaths.Plans[0]);
}

// path must have room for 260 characters, and it is left unchanged when the chooser returns 0.
int Choose(const char* title, const char* type, const char* pattern, int save, char* path) {
  char name[kChosenPathSize] = "";
  const int chosen = save ? ChooseSaveFile(title, name, "", type, pattern) : ChooseOpenFile(title, name, "", type, pattern);
  if (!chosen) return 0;
  // The open chooser leaves the folder in ChosenPath, the save chooser the whole path.
  if (save) Copy(path, 260, ChosenPath);
  else std::snprintf(path, 260, "%s%s", ChosenPath, name);
  return 1;
}

void BrowseAircraft(vplat::WindowHandle d) {
  char path[260];
  if (!Choose("Please browse and select the TrafficTools aircraft text file to import.", "Text file", "*.txt", 0, path))
    return;
  Copy(ImportPaths.Aircraft, sizeof ImportPaths.Aircraft, path);
  vplat::ItemSetText(d, dli::kAircraftPath, path);
  if (ReadTrafficAircraft(path) != 1 || TrafficAircraft.Count == 0) {
    // ReadTrafficAircraft leaves the old rows in place when the file cannot be opened. Clearing
    // the count keeps the list from showing aircraft that do not belong to the path now displayed.
    TrafficAircraft.Count = 0;
    ShowLists(d);
    Box(kInputFileError, "That file does not appear to be a valid TrafficTools Aircraft listing.");
    return;
  }
  ShowLists(d);
}

void BrowsePlans(vplat::WindowHandle d) {
  char path[260];
  if (!Choose("Please browse and select the TrafficTools flightplans text file to import.", "Text file", "*.txt", 0,
              path))
    return;
  Copy(ImportPaths.Plans, sizeof ImportPaths.Plans, path);
  vplat::ItemSetText(d, dli::kPlansPath, path);
  // The plans are not read yet. The redraw is needed because the new path may enable the Import
  // button.
  ShowLists(d);
}

void LoadFleet(vplat::WindowHandle d) {
  char path[260];
  if (!Choose(kFleetTitle, "Configuration", "*.cfg", 0, path)) return;
  if (ReadFleetFile(path) != 1 || TrafficFleet.Count == 0) {
    TrafficFleet.Count = 0;
    ShowLists(d);
    Box(kInputFileError, "That file does not appear to be a valid Fleet file.");
    return;
  }
  ShowLists(d);
}

void SaveFleet(vplat::WindowHandle d) {
  char path[260];
  if (!Choose(kFleetTitle, "Configuration", "*.cfg", 1, path)) return;
  if (WriteFleetFile(path) != 1) Box("Save Fleet", "That file did not save properly.");
  ShowLists(d);
}

void MoveToFleet(vplat::WindowHandle d) {
  const int row = AircraftRowAt(vplat::ListSelected(d, dli::kAircraftList));
  if (row < 0 || TrafficFleet.Count >= kTrafficAircraftRows) return;
  // The whole row is copied, so the fleet keeps its own Id, number and title and does not depend
  // on the aircraft list being reloaded later.
  TrafficFleet.Row[TrafficFleet.Count++] = TrafficAircraft.Row[row];
  TrafficAircraft.Row[row].Moved = 1;
  ShowLists(d);
}

void MoveFromFleet(vplat::WindowHandle d) {
  const int row = vplat::ListSelected(d, dli::kFleetList);
  if (row < 0 || row >= TrafficFleet.Count) return;
  // Later rows are moved down one place to keep the order. The fleet list has no hidden rows, so
  // its line number is used directly as the table index.
  for (int i = row; i + 1 < TrafficFleet.Count; ++i) TrafficFleet.Row[i] = TrafficFleet.Row[i + 1];
  --TrafficFleet.Count;
  ShowLists(d);
}

void FindTitle(vplat::WindowHandle d) {
  char text[256] = "";
  vplat::ItemGetText(d, dli::kFindText, text, sizeof text);
  const int lines = vplat::ListCount(d, dli::kAircraftList);
  // The search begins one line below the selection, so repeated use steps through the matches. It
  // is case-sensitive and does not wrap round. An empty search text goes straight to the message.
  for (int line = vplat::ListSelected(d, dli::kAircraftList) + 1; text[0] && line < lines; ++line) {
    const int row = AircraftRowAt(line);
    if (row >= 0 && std::strstr(TrafficAircraft.Row[row].Title, text)) {
      vplat::ListSelect(d, dli::kAircraftList, line);
      return;
    }
  }
  Box("Search", "String not found");
}

void Import(vplat::WindowHandle d) {
  char text[16] = "";
  GetItemTrimmed(d, dli::kTimeZone, text, 4);
  // A blank field converts to 0, which means no adjustment. Keeping the value within 23 hours lets
  // TrafficDeparture correct a time with a single step across midnight.
  const int zone = std::atoi(text);
  if (zone < -23 || zone > 23) {
    Box("Input Error", "The Timezone Adjustment is not valid (+23 to -23).");
    return;
  }
  int lines = 0;
  {
    // The first pass merely counts lines for the progress bar. The inner block limits the life of
    // this reader, because the importer opens the same file again below.
    ReadFile in(ImportPaths.Plans);
    if (!in.file) {
      Box(kInputFileError, "The Flight plans file was not found.");
      return;
    }
    while (NextLine(in.file, kPlanLineChars) >= 0) ++lines;
  }
  // The importer advances the bar once for six lines read, so 20 lines give 20 / 6 + 1 = 4 steps.
  StatusDialog.Steps = lines / 6 + 1;
  Copy(StatusDialog.Text, sizeof StatusDialog.Text, "Processing Flightplans");
  vplat::DialogCreate(AdminShell.Instance, 148, AdminShell.CurrentWindow, StatusDlgProc, 0);
  const int imported = ImportTrafficFlightPlans(ImportPaths.Plans, zone);
  if (StatusDialog.Window) vplat::WindowDestroy(StatusDialog.Window);
  StatusDialog.Window = nullptr;
  // A full schedule table also comes back as 1. The entries added before it filled up are kept,
  // and the dialog closes as after a complete import.
  if (imported != 1) {
    Box(kInputFileError, "The file was not imported properly.");
    return;
  }
  ScheduleDialog.Changed = 1;
  vplat::DialogEnd(d, vplat::kIdOk);
}

void InitImport(vplat::WindowHandle d) {
  ReportWriteFailure();
  // Both tables start empty at each opening, while the two paths are shown again from ImportPaths.
  // The aircraft file must therefore be chosen again, or a fleet loaded, before Import is enabled.
  TrafficAircraft.Count = 0;
  TrafficFleet.Count = 0;
  vplat::ItemSetText(d, dli::kAircraftPath, ImportPaths.Aircraft);
  vplat::ItemSetText(d, dli::kPlansPath, ImportPaths.Plans);
  // With Zulu time in use the adjustment is fixed at 0 and the field is locked. Otherwise it is
  // left for the user to fill in.
  if (OptionSettings.USE_ZULU_TIME) {
    vplat::ItemSetText(d, dli::kTimeZone, "0");
    vplat::ItemEnable(d, dli::kTimeZone, 0);
  } else {
    vplat::ItemEnable(d, dli::kTimeZone, 1);
  }
  ShowLists(d);
  vplat::ItemEnable(d, dli::kLoadFleet, 1);
}

// ---- the flight plans -----------------------------------------------------------------------------------

struct PlanLeg {
  int Number;
  char Dest[8];
  int Dep;
  int Day;
};
// Six fields make one leg, so this size covers the largest number of groups that fit in
// PlanFields.
PlanLeg KeptLegs[kMaxPlanFields / 6 + 1];
char PlanFields[kMaxPlanFields][16];

void SortDigits(char* text) {
  const int n = static_cast<int>(std::strlen(text));
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && CompareDayDigits(text[j - 1], text[j]) > 0; --j) {
      const char c = text[j];
      text[j] = text[j - 1];
      text[j - 1] = c;
    }
}

bool HasAirport(const ScheduledFlight& e, const char* icao) {
  if (std::strcmp(e.From, icao) == 0 || std::strcmp(e.To, icao) == 0) return true;
  for (const auto& leg : e.Legs)
    if (std::strcmp(leg, icao) == 0) return true;
  return false;
}

// One candidate: appended, or merged into the entry that has its number. 0 when the table is full.
int TakeCandidate(int number, const char* from, const char* to, int dep, const char* days) {
  // Flight numbers identify entries. A number already in the table is merged into that entry,
  // whether it came from this import or was there before, and the entry keeps its first departure
  // time.
  const int existing = FindFlightNumber(number);
  if (existing < 0) {
    if (ScheduleCount >= kScheduleSize) return 0;
    ScheduledFlight& e = ScheduleTable[ScheduleCount++];
    e = ScheduledFlight{};
    e.FlightNumber = number;
    Copy(e.From, sizeof e.From, from);
    Copy(e.To, sizeof e.To, to);
    e.Dep = dep;
    Copy(e.Days, sizeof e.Days, days);
    for (int k = 0; k < kScheduleLegSlots; ++k) e.LegDep[k] = e.LegArr[k] = -1;
    return 1;
  }
  ScheduledFlight& e = ScheduleTable[existing];
  // "0" in Days stands for daily. An entry with "0" runs on the candidate's day in any case;
  // otherwise the candidate must carry a weekday that the entry already has.
  const bool runsThatDay = std::strchr(e.Days, '0') || (std::strcmp(days, "0") != 0 && std::strchr(e.Days, days[0]));
  // A new destination on a day the flight already runs is taken as a further leg. If daily flight
  // 100 goes KSEA to KPDX, a candidate 100 to KSFO adds KSFO to Legs. Once the leg slots are used
  // up the candidate is dropped, and 1 is still returned so that the import goes on.
  if (runsThatDay && !HasAirport(e, to)) {
    if (e.LegCount < kScheduleMaxLegs) Copy(e.Legs[e.LegCount++], sizeof e.Legs[0], to);
    return 1;
  }
  if (std::strcmp(days, "0") == 0) return 1;
  const size_t n = std::strlen(e.Days);
  // Here the candidate adds a weekday: "13" with day 2 becomes "132" and is sorted to "123". When
  // all seven digits are present the text is replaced by "0", the daily form tested above.
  if (!std::strchr(e.Days, days[0]) && n < 7) {
    e.Days[n] = days[0];
    e.Days[n + 1] = 0;
  }
  SortDigits(e.Days);
  if (std::strcmp(e.Days, "1234567") == 0) Copy(e.Days, sizeof e.Days, "0");
  return 1;
}

}  // namespace

int CompareDayDigits(char a, char b) { return static_cast<unsigned char>(a) - static_cast<unsigned char>(b); }

int ReadTrafficAircraft(const char* path) {
  ReadFile in(path);
  if (!in.file) return -1;
  TrafficAircraft.Count = 0;
  int n;
  while ((n = NextLine(in.file, kListLineChars)) >= 0) {
    if (n < 1 || PlanLine[0] == ';') continue;
    const char* at = PlanLine;
    char id[kTrafficIdSize], number[32], title[kTrafficTitleSize];
    NextField(&at, ",:=", id, sizeof id, 0, 0);
    if (!id[0]) continue;
    // A foreign first field empties the table again, so rows accepted earlier in the same file are
    // not left behind.
    if (std::strncmp(id, "AC#", 3) != 0) {
      TrafficAircraft.Count = 0;
      return -1;
    }
    NextField(&at, ",:=", number, sizeof number, 0, 0);
    NextField(&at, ",:=", title, sizeof title, 1, 0);
    // Lines beyond the table's capacity are not stored, but reading continues so that their first
    // field is still checked.
    if (TrafficAircraft.Count >= kTrafficAircraftRows) continue;
    TrafficAircraftRow& r = TrafficAircraft.Row[TrafficAircraft.Count++];
    Copy(r.Id, sizeof r.Id, id);
    r.Number = std::atoi(number);
    Copy(r.Title, sizeof r.Title, title);
    r.Moved = 0;
  }
  return 1;
}

int TrafficDeparture(const char* field, int weekly, int timeZone, int* hhmm, int* day) {
  // The time is read from the digits next to the colon and the day from the character just before
  // the slash. Other characters in front of those are ignored.
  const char* colon = std::strchr(field, ':');
  if (!colon || colon - field < 1) return 0;
  const char* slash = std::strchr(field, '/');
  int d;
  if (slash && slash < colon) {
    if (slash == field || !std::isdigit(static_cast<unsigned char>(slash[-1]))) return 0;
    d = slash[-1] - '0';
  } else {
    // Without a day, a weekly plan draws one. In other plans the 0 set here becomes 7 below, and
    // the importer ignores that day because it stores such flights as daily.
    d = weekly ? RandomBelow(7) : 0;
  }
  if (d == 0) d = 7;
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0; };
  const int hours = (colon - field >= 2 ? digit(colon[-2]) * 10 : 0) + digit(colon[-1]);
  const int minutes = digit(colon[1]) * 10 + (colon[1] ? digit(colon[2]) : 0);
  // Whole hours are added as hundreds, so the minutes are not disturbed. "1/23:30" moved by 2
  // gives 2530, then 0130 on day 2; "1/00:30" moved by -2 gives -170, then 2230 on day 7.
  int t = hours * 100 + minutes + 100 * timeZone;
  // The day moves with the time across midnight (1 Monday .. 7 Sunday).
  if (t >= 2400) {
    t -= 2400;
    d = d % 7 + 1;
  } else if (t < 0) {
    t += 2400;
    d = d == 1 ? 7 : d - 1;
  }
  *hhmm = t;
  *day = d;
  return 1;
}

int ImportTrafficFlightPlans(const char* path, int timeZone) {
  ReadFile in(path);
  if (!in.file) return -1;
  int lineNumber = 0, n;
  while ((n = NextLine(in.file, kPlanLineChars)) >= 0) {
    if (StatusDialog.Window && ++lineNumber % 6 == 0) vplat::ProgressStep(StatusDialog.Window, 1216);
    if (n < 1 || PlanLine[0] == ';') continue;
    int fields = 0;
    // Fields are upper-cased, which the comparisons with "WEEK" and "F" rely on. Fields past the
    // array's limit are left unread.
    for (const char* at = PlanLine; at && fields < kMaxPlanFields;)
      NextField(&at, ",", PlanFields[fields++], sizeof PlanFields[0], 0, 1);
    if (fields < 5 || !InFleet(PlanFields[0])) continue;
    if (!PlanFields[1][0] || !PlanFields[2][0] || !PlanFields[3][0] || !PlanFields[4][0]) continue;
    const int weekly = std::strcmp(PlanFields[3], "WEEK") == 0;
    int kept = 0;
    // Five leading fields are followed by groups of six: the departure is at 0, the marker "F" at
    // 3, the flight number at 4 and the destination at 5. An incomplete group at the end of the
    // line is ignored.
    for (int g = 5; g + 6 <= fields; g += 6) {
      const char(*group)[16] = &PlanFields[g];
      if (!group[0][0] || !group[1][0] || !group[2][0]) continue;
      if (std::strcmp(group[3], "F") != 0) continue;
      // The slot is filled before the leg is accepted. kept advances after the last check, so a
      // rejected leg is overwritten by the next one.
      PlanLeg& leg = KeptLegs[kept];
      if (!TrafficDeparture(group[0], weekly, timeZone, &leg.Dep, &leg.Day)) continue;
      leg.Number = std::atoi(group[4]);
      Copy(leg.Dest, sizeof leg.Dest, group[5]);
      if (!leg.Dest[0]) continue;
      ++kept;
    }
    for (int i = 0; i < kept; ++i) {
      const PlanLeg& leg = KeptLegs[i];
      // A group names no origin, so a leg starts where the previous kept leg ended and the first
      // starts where the last one ended. Destinations KSEA, KPDX, KSFO become KSFO-KSEA, KSEA-KPDX
      // and KPDX-KSFO. This is why the legs are collected before any is entered.
      const char* from = KeptLegs[i == 0 ? kept - 1 : i - 1].Dest;
      char days[2] = {weekly ? static_cast<char>('0' + leg.Day) : '0', 0};
      if (!TakeCandidate(leg.Number, from, leg.Dest, leg.Dep, days)) {
        LogMessage(kScheduleFullLog);
        return 1;
      }
    }
  }
  return 1;
}

intptr_t VT_WINDOW_CALL ImportFlightPlansDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                                 intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      InitImport(dialog);
      return 1;
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case dli::kBrowseAircraft: BrowseAircraft(dialog); break;
        case dli::kBrowsePlans: BrowsePlans(dialog); break;
        case dli::kLoadFleet: LoadFleet(dialog); break;
        case dli::kSaveFleet: SaveFleet(dialog); break;
        case dli::kToFleet: MoveToFleet(dialog); break;
        case dli::kFromFleet: MoveFromFleet(dialog); break;
        case dli::kFind: FindTitle(dialog); break;
        case dli::kImport: Import(dialog); break;
        case dli::kCancel: vplat::DialogEnd(dialog, vplat::kIdCancel); break;
        default: break;
      }
      return 1;
    default:
      return 0;
  }
}

void ResetFlightPlanImportState() {
  // Resetting the counts is enough, since the rows beyond Count are not read.
  TrafficAircraft.Count = 0;
  TrafficFleet.Count = 0;
  ImportPaths = ImportPathsRec{};
}

}  // namespace vt
