// Small routines every administrator page and dialog uses.
#include "Administrator/Shell/DialogUtilities.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "WorldData/Airline.h"
#include "WorldData/AircraftWriters.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Weather/MetarReport.h"

namespace vt {

// Gathers the shared dialog services: choosers, printing, save prompts, notices, and date and
// airport helpers. Callers and these routines pass data mostly through module-wide buffers: a
// caller fills PrintTextBuffer before PrintText, fills StatusDialog before its dialog opens, and
// reads ChosenPath after a chooser. PrintText lays out its pages with NextPage, while PrintDlgProc
// and PrintAbortProc share PrintState with it so that a cancel reaches the page loop.
// ConfirmSaveChanges acts on the EditMarks, writes the changed definition and ends with the reset
// notice. The dialog procedures call ReportWriteFailure as they open, so a pending write failure
// shows there.
char ChosenPath[kChosenPathSize] = "";
char RememberedFolder[kChosenPathSize] = "";
char PrintTextBuffer[kPrintTextSize] = "";
StatusDialogRec StatusDialog;
EditMarksRec EditMarks;
AircraftEditRec AircraftEdit;
char SelectedAirline[64] = "";
int32_t ValuesInFeet = 0;

namespace {

constexpr int kLinesPerPage = 76;
constexpr int kPrintLeft = 500;
constexpr int kPrintTop = 400;
constexpr uint32_t kHelpNotify = static_cast<uint32_t>(-606);
constexpr uint32_t kShareViolationNotify = static_cast<uint32_t>(-605);

// The print job's state while PrintText runs.
struct PrintStateRec {
  // Null when no progress window is up, either because none could be created or because
  // PrintDlgProc has already destroyed it.
  vplat::WindowHandle Dialog = nullptr;
  // Disabled for the length of the job; kept here so that PrintDlgProc can enable it again on a
  // cancel.
  vplat::WindowHandle Owner = nullptr;
  // Set on a cancel, then read by PrintAbortProc and by the page loop, which starts no further
  // page once it is nonzero.
  int Aborted = 0;
} PrintState;

// The texts of the common-dialog error messages 1 to 29.
constexpr const char* kCommDlgTexts[30] = {
    "",
    "The dialog box could not be created.",
    "The dialog box structure has an invalid size.",
    "The dialog box could not be initialised.",
    "The dialog box template could not be found.",
    "The dialog box template could not be loaded.",
    "A resource could not be found.",
    "A resource could not be loaded.",
    "A resource could not be locked.",
    "Memory could not be allocated.",
    "Memory could not be locked.",
    "The hook procedure is missing.",
    "A registered message could not be made.",
    "The printer could not be set up.",
    "The printer driver could not be loaded.",
    "The printer settings are not valid.",
    "The printer settings could not be read.",
    "The printer settings are not valid.",
    "The printer settings could not be initialised.",
    "No default printer exists.",
    "The printer driver could not be found.",
    "The printer could not be opened.",
    "No printer is installed.",
    "The printer could not be created.",
    "The font list could not be made: no fonts exist.",
    "The file name is not valid.",
    "The file name is too long for its buffer.",
    "The file name buffer is too small.",
    "",
    "An unknown common dialog error occurred.",
};

// Cuts a text that is too long at size - 1 characters and still terminates it. A null source gives
// an empty text; a null target or a size of zero or less writes nothing.
void Copy(char* out, int size, const char* from) {
  if (!out || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s", from ? from : "");
}

// Months count from 1. The plain four-year rule agrees with the calendar from 1901 to 2099.
int DaysInMonth(int month, int year) {
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

int ChooseFileCommon(const char* title, char* outName, const char* initialName, const vplat::FileFilter* filters,
                     int filterCount, int save) {
  vplat::FileChoice choice{};
  choice.Owner = AdminShell.CurrentWindow;
  choice.Title = title;
  choice.Filters = filters;
  choice.FilterCount = filterCount;
  choice.InitialFolder = RememberedFolder;
  choice.InitialName = initialName ? initialName : "";
  choice.Save = save;
  choice.Hook = FileDialogHook;
  if (!vplat::ChooseFile(choice)) {
    // A cancel comes through here too: its code 0 maps to message 0, so no box appears and the
    // caller just gets 0. ChosenPath and outName keep their earlier contents.
    ReportCommDlgError(choice.Error, AdminShell.CurrentWindow);
    return 0;
  }
  // Only the part from NameOffset on, the file name without its folder, goes to the caller.
  Copy(outName, kChosenPathSize, choice.Path + choice.NameOffset);
  Copy(ChosenPath, sizeof ChosenPath, choice.Path);
  Copy(RememberedFolder, sizeof RememberedFolder, choice.Path);
  // After a save ChosenPath keeps the whole path with the file name; after an open it is cut to
  // the folder, and the name is found in outName alone.
  if (!save) {
    // The chosen-path buffer keeps the folder (with its backslash); so does the remembered folder,
    // where the next chooser starts.
    if (char* slash = std::strrchr(ChosenPath, '\\')) slash[1] = 0;
    if (char* slash = std::strrchr(RememberedFolder, '\\')) slash[1] = 0;
  }
  return 1;
}

// The next page of the text: its lines handed to draw (without carriage returns); returns where the
// next page begins. A page ends at a form feed (stepped over), at the end, or after 76 lines.
template <typename Draw>
const char* NextPage(const char* p, Draw draw) {
  int lines = 0;
  // Every pass moves p forward by at least one character, so callers can loop until the text ends.
  // A text of 80 plain lines gives a page of 76 and a page of 4.
  while (*p && lines < kLinesPerPage) {
    const char* start = p;
    char line[512];
    int n = 0;
    while (*p && *p != '\n' && *p != '\f') {
      // Characters past the 511th are dropped but still stepped over, so an overlong line stays
      // one line and doesn't wrap.
      if (*p != '\r' && n < static_cast<int>(sizeof line) - 1) line[n++] = *p;
      ++p;
    }
    line[n] = 0;
    int formFeed = *p == '\f';
    if (*p == '\n' || formFeed) ++p;
    // The length test is 1 only when the form feed is the first character of its line. "ABC\f"
    // still draws ABC and then ends the page.
    if (!(formFeed && p - start == 1)) {  // a form feed alone on its line draws nothing
      draw(line, n);
      ++lines;
    }
    if (formFeed) break;
  }
  return p;
}

}  // namespace

// ---- tooltips and status ------------------------------------------------------------------------------

vplat::WindowHandle AddToolTip(int controlId, vplat::WindowHandle dialog, const char* text) {
  if (!dialog || !text) return nullptr;
  return vplat::TooltipAdd(AdminShell.Instance, dialog, controlId, text);
}

// StatusDialog.Steps and Text are read once, while the dialog initialises, so they must be set
// before it is created. Cancel destroys the window and clears StatusDialog.Window, which leaves
// null as the sign that it is closed.
intptr_t VT_WINDOW_CALL StatusDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      StatusDialog.Window = dialog;
      vplat::ProgressSetRange(dialog, 1216, 0, StatusDialog.Steps);
      vplat::ItemSetText(dialog, 102, StatusDialog.Text);
      return 1;
    case vplat::kWmCommand:
      if (vplat::CommandId(wParam) == vplat::kIdCancel) {
        vplat::WindowDestroy(dialog);
        StatusDialog.Window = nullptr;
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

// ---- printing ---------------------------------------------------------------------------------------

int PrintText(void* instance, vplat::WindowHandle owner) {
  // Pages: a new one at a form feed or after 76 lines.
  int pages = 0;
  // A dry run with a draw that does nothing: counting goes through the same NextPage as printing,
  // so both break pages by the same rules.
  for (const char* p = PrintTextBuffer; *p;) {
    p = NextPage(p, [](const char*, int) {});
    ++pages;
  }
  // An empty text still offers the print dialog the valid range 1 to 1.
  if (pages == 0) pages = 1;
  int from = 1, to = pages, cancelled = 0;
  vplat::Printer* printer = vplat::PrinterChoose(owner, 1, pages, &from, &to, &cancelled);
  // No printer after a cancel counts as handled and gives 1; no printer for another reason gives
  // 0. Nothing has been disabled or created yet, so there is nothing to undo.
  if (!printer) return cancelled ? 1 : 0;
  int lineHeight = vplat::PrinterSelectFont(printer, "Courier New", 9);

  // Must come before the dialog exists: an Aborted mark left from an earlier job would stop this
  // one before its first page.
  PrintState = PrintStateRec{};
  PrintState.Owner = owner;
  vplat::WindowEnable(owner, 0);
  PrintState.Dialog = vplat::DialogCreateNamed(instance, kPrintDialogName, owner, PrintDlgProc, 0);
  if (PrintState.Dialog) vplat::ItemSetText(PrintState.Dialog, 100, "Now Printing...");
  // Installed before the document starts, so that a cancel can be noticed during the whole job.
  vplat::PrinterSetAbort(printer, PrintAbortProc);
  char title[64] = "";
  vplat::WindowGetText(owner, title, sizeof title);
  // The print job is named by the first three characters of the owner's caption; a shorter caption
  // already ends before this position.
  title[3] = 0;
  int ok = vplat::PrinterStartDocument(printer, title);

  const char* p = PrintTextBuffer;
  for (int skip = 1; skip < from && *p; ++skip) {
    const char* ff = std::strchr(p, '\f');
    p = ff ? ff + 1 : p + std::strlen(p);
  }
  for (int page = from; ok && page <= to && *p && !PrintState.Aborted; ++page) {
    if (!vplat::PrinterStartPage(printer)) {
      ok = 0;
      break;
    }
    // Each page starts again one line height below the top margin, and the draw callback moves y
    // down by one line height per line.
    int y = kPrintTop + lineHeight;
    p = NextPage(p, [&](const char* line, int n) {
      vplat::PrinterText(printer, kPrintLeft, y, line, n);
      y += lineHeight;
    });
    if (!vplat::PrinterEndPage(printer)) ok = 0;
  }
  int aborted = PrintState.Aborted;
  if (ok) vplat::PrinterEndDocument(printer);
  // The owner is enabled before the progress window goes. With the owner still disabled, Windows
  // would hand the activation to some other window.
  vplat::WindowEnable(owner, 1);
  // After a cancel PrintDlgProc has already destroyed the window, so it is destroyed here only
  // when the job was not aborted.
  if (!aborted && PrintState.Dialog) vplat::WindowDestroy(PrintState.Dialog);
  PrintState.Dialog = nullptr;
  vplat::PrinterRelease(printer);
  return ok && !aborted ? 1 : 0;
}

// Any command from this dialog cancels the job; the control's id is not looked at. The owner is
// enabled before the window is destroyed, and the handle is cleared so that the message pump no
// longer gets a dead window.
intptr_t VT_WINDOW_CALL PrintDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      vplat::DisableCloseItem(dialog);
      return 1;
    case vplat::kWmCommand:
      PrintState.Aborted = 1;
      vplat::WindowEnable(PrintState.Owner, 1);
      vplat::WindowDestroy(dialog);
      PrintState.Dialog = nullptr;
      return 1;
    default:
      return 0;
  }
}

// The print loop runs on the thread that owns the dialog, so its button works only because waiting
// messages are pumped here. PrintDlgProc then sets Aborted, and returning 0 tells the printing
// system to stop.
int PrintAbortProc(vplat::Printer*, int) {
  vplat::PumpPendingMessages(PrintState.Dialog, &PrintState.Aborted);
  return PrintState.Aborted ? 0 : 1;
}

// ---- choosers ----------------------------------------------------------------------------------------

int ChooseFolder(const char* title) {
  char path[kChosenPathSize] = "";
  if (!vplat::ChooseFolderPath(AdminShell.CurrentWindow, title, path, sizeof path)) return 0;
  Copy(ChosenPath, sizeof ChosenPath, path);
  return 1;
}

int ChooseOpenFile(const char* title, char* outName, const char* initialName, const char* filterText,
                   const char* filterPattern) {
  // The one-entry filter lives on the stack, which is enough because the chooser has finished with
  // it when the call returns.
  const vplat::FileFilter filter{filterText, filterPattern};
  return ChooseFileCommon(title, outName, initialName, &filter, 1, 0);
}

int ChooseOpenFile(const char* title, char* outName, const char* initialName, const vplat::FileFilter* filters,
                   int filterCount) {
  return ChooseFileCommon(title, outName, initialName, filters, filterCount, 0);
}

int ChooseSaveFile(const char* title, char* outName, const char* initialName, const char* filterText,
                   const char* filterPattern) {
  const vplat::FileFilter filter{filterText, filterPattern};
  return ChooseFileCommon(title, outName, initialName, &filter, 1, 1);
}

intptr_t VT_WINDOW_CALL FileDialogHook(vplat::WindowHandle, uint32_t message, uintptr_t, intptr_t lParam) {
  if (message == vplat::kWmInitDialog) {
    ReportWriteFailure();
    return 1;
  }
  if (message == vplat::kWmNotify && lParam) {
    uint32_t code = vplat::NotifyOf(lParam)->Code;
    if (code == kHelpNotify) {
      vplat::MessageBoxShow(AdminShell.CurrentWindow, "Got the Help button notify.", "VCDU Tool", vplat::kMbOk);
    } else if (code == kShareViolationNotify) {
      vplat::MessageBoxShow(AdminShell.CurrentWindow, "Got a sharing violation notify.", "VCDU Tool", vplat::kMbOk);
    }
  }
  return 0;
}

// Turns the sparse error codes into an index of kCommDlgTexts. Codes 1 to 11 become 2 to 12,
// 0x1001 to 0x100B become 13 to 23, and 0x3001 to 0x3003 become 25 to 27; 0x1005, for example,
// gives 4 + 13 = 17. A code outside the listed ranges gives 29, and 28 is never returned, so its
// text is empty.
int CommDlgErrorMessage(uint32_t code) {
  if (code == 0) return 0;
  if (code == 0xFFFF) return 1;
  if (code >= 1 && code <= 11) return static_cast<int>(code) + 1;
  if (code >= 0x1001 && code <= 0x100B) return static_cast<int>(code - 0x1001) + 13;
  if (code == 0x2001) return 24;
  if (code >= 0x3001 && code <= 0x3003) return static_cast<int>(code - 0x3001) + 25;
  return 29;
}

void ReportCommDlgError(uint32_t code, vplat::WindowHandle owner) {
  int n = CommDlgErrorMessage(code);
  if (n == 0) return;
  vplat::MessageBoxShow(owner, kCommDlgTexts[n], "Valtorine", vplat::kMbOk | vplat::kMbIconError);
}

vplat::FontHandle CreateNinePointFont(vplat::WindowHandle window, const char* face, int logical) {
  return vplat::FontCreatePoints(window, face, 9, logical);
}

// ---- saving, notices -------------------------------------------------------------------------------

int WriteSelectedAirline() {
  // SelectedAirline becomes the current airline code before the write and stays so even when the
  // write fails.
  scpy(AirlineCode, kAirlineCodeSize, SelectedAirline);
  if (WriteAirline() == 1) return 1;
  char path[kPathSize];
  AirlineFilePath(path, kPathSize, ".cfg");
  // The 64 extra characters leave room for the message around the longest path.
  char text[kPathSize + 64];
  std::snprintf(text, sizeof text, "ERROR: WriteAirline not written (%s)", path);
  vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Airline Definition Error", vplat::kMbOk);
  return -1;
}

// Handles one kind of definition per call; a kind other than 2 or 3 writes nothing and returns 0.
// An answer of No also clears the changed mark, so the same edit is not asked about again. Several
// writes in one call still lead to a single reset notice.
int ConfirmSaveChanges(int ask, int kind, int toOverrides) {
  int wrote = 0;
  char text[256];
  if (kind == 2) {
    if (EditMarks.AirlineChanged) {
      std::snprintf(text, sizeof text, "Save changes to '%s' Airline Definition?", SelectedAirline);
      if (!ask || vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Confirm", vplat::kMbYesNo) == vplat::kIdYes) {
        // A failed write keeps the mark and writes no profile: nothing is taken as saved.
        if (WriteSelectedAirline() != 1) return -1;
        wrote = 1;
      }
    }
    EditMarks.AirlineChanged = 0;
    // The profile is written without a question of its own, even when the user has just declined
    // to save the airline.
    if (EditMarks.ProfileChangedByAirlines) {
      EditMarks.ProfileChangedByAirlines = 0;
      WriteProfile("profile.cfg");
      LogMessage("Profile.cfg Updated");
      wrote = 1;
    }
  } else if (kind == 3) {
    if (EditMarks.AircraftChanged) {
      std::snprintf(text, sizeof text, "Save changes to '%s' Aircraft Definition?", AircraftEdit.Type);
      if (!ask || vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Confirm", vplat::kMbYesNo) == vplat::kIdYes) {
        for (char* c = AircraftEdit.Variant; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        // The folder is appended at most once: a path that already contains it is left alone, so
        // repeated saves don't nest it. The comparison is case-sensitive.
        if (toOverrides && !std::strstr(AircraftEdit.FilePath, "OVERRIDES\\")) {
          // strncat adds its terminator beyond the given count, hence the - 1.
          std::strncat(AircraftEdit.FilePath, "OVERRIDES\\",
                       sizeof AircraftEdit.FilePath - std::strlen(AircraftEdit.FilePath) - 1);
        }
        // The variant goes into the file's name once (type_VARIANT.cfg); the type stays the type.
        WriteAircraft(AircraftEdit.Type, AircraftEdit.Variant, 0, AircraftEdit.FilePath);
        AircraftEdit.Pending[0] = 0;
        wrote = 1;
      }
    }
    EditMarks.AircraftChanged = 0;
  }
  if (wrote) ShowResetNotice();
  return wrote;
}

// Does nothing without a gauge data function. The values are pulled first so that the powered flag
// tested next is current, and the profile's NoWarning setting silences the box.
void ShowResetNotice() {
  if (!GaugeGetData) return;
  PullGaugeValues();
  if (GaugeValues.DevicePowered && ProfileSettings.NoWarning == 0) {
    vplat::MessageBoxShow(AdminShell.CurrentWindow, "You must reset the VCDU (RST key) for it to pick up any changes",
                          "Notice", vplat::kMbOk | vplat::kMbIconInformation);
  }
}

void ReportWriteFailure() {
  // Silent while word is 0 and count is at most 1; a nonzero word, or a count of 2 or more, brings
  // up the box. Nothing is reset here, so the box returns with each dialog for as long as the
  // condition lasts.
  if (LogStatus.word == 0 && LogStatus.count <= 1) return;
  char text[160];
  std::snprintf(text, sizeof text, "The Valtorine Administrator is reporting this\nWrite Failure condition: %d/%3d.",
                LogStatus.word, LogStatus.count);
  vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Valtorine", vplat::kMbOk | vplat::kMbIconWarning);
}

intptr_t VT_WINDOW_CALL AboutDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog: {
      ReportWriteFailure();
      char text[128];
      // Date and time are those of compiling this source file, so a build that recompiles only
      // other files keeps the old stamp.
      std::snprintf(text, sizeof text, "Valtorine Version %02d.%02d.%02d (Built %s %s)", 1, 8, 3, __DATE__, __TIME__);
      vplat::ItemSetText(dialog, 1262, text);
      vplat::ItemSetText(dialog, 1018,
                         "Valtorine turns your flight simulator into an airline pilot's working day.\r\n\r\n"
                         "Written by the Valtorine team.\r\n"
                         "Thanks to every captain who tested it and told us what to mend.");
      return 1;
    }
    case vplat::kWmCommand: {
      uint32_t id = vplat::CommandId(wParam);
      if (id == vplat::kIdOk || id == vplat::kIdCancel) {
        vplat::DialogEnd(dialog, id);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

// ---- dates, units, tokens ----------------------------------------------------------------------------

void GetUtcDateTime(int* year, int* dayOfYear, int* hour, int* minute, int* biasHours) {
  vplat::CivilTime utc{}, local{};
  vplat::UtcTime(&utc);
  vplat::LocalTime(&local);
  if (year) *year = utc.year;
  if (dayOfYear) *dayOfYear = DayOfYear(utc.year, utc.month, utc.day);
  if (hour) *hour = utc.hour;
  if (minute) *minute = utc.minute;
  // The system's bias: minutes to add to local time for UTC.
  int64_t bias = (vplat::CivilToUnix(utc.year, utc.month, utc.day, utc.hour, utc.minute, 0) -
                  vplat::CivilToUnix(local.year, local.month, local.day, local.hour, local.minute, 0)) /
                 60;
  if (biasHours) *biasHours = static_cast<int>(bias / 60);
}

// Works out a report time from the clock and the station name alone, so the same station gets the
// same minute throughout a stretch between two changes. today, nextDay and hourCopy describe the
// present moment, while day, hour and minute describe the report and may lie in the previous hour
// or day.
void GetUtcDateParts(int* day, int* hour, int* minute, int* today, int* nextDay, int* hourCopy) {
  vplat::CivilTime utc{};
  vplat::UtcTime(&utc);
  int d = utc.day, h = utc.hour, m = utc.minute;
  int next = d + 1 > DaysInMonth(utc.month, utc.year) ? 1 : d + 1;
  if (today) *today = d;
  if (nextDay) *nextDay = next;
  if (hourCopy) *hourCopy = h;
  int sum = 0;
  // Adds the codes of up to four characters: KJFK gives 75 + 74 + 70 + 75 = 294. An empty station
  // gives 0.
  for (int i = 0; i < 4 && MetarStation[i]; ++i) sum += static_cast<unsigned char>(MetarStation[i]);
  int digit = CheckDigit(sum);
  int reportMinute;
  int reportDay = d;
  // From minute 55 on the report belongs to the current hour, before that to the previous one.
  // With digit 3 and a day-of-week value of 2, 10:56 gives a report at 10:56, and 10:30 gives one
  // at 09:49.
  if (m > 54) {
    reportMinute = 59 - digit;
  } else {
    --h;
    reportMinute = 44 + digit + DayOfWeek(utc.month, utc.day, utc.year);
    if (h < 0) {
      // Before 01:00 the report is of the previous day's 23 hour, also across a month's start.
      h = 23;
      if (d > 1) {
        reportDay = d - 1;
      } else {
        // At 00:20 on 1 March 2023 this gives month 2 and day 28; on 1 January it gives December
        // of the year before, day 31.
        int month = utc.month == 1 ? 12 : utc.month - 1;
        int year = utc.month == 1 ? utc.year - 1 : utc.year;
        reportDay = DaysInMonth(month, year);
      }
    }
  }
  if (day) *day = reportDay;
  if (hour) *hour = h;
  if (minute) *minute = reportMinute;
}

// Searches the logbook from the newest entry back and stops at the first that fits. With
// DEFAULT_CAN_BE_OPEN that is an entry of status 0 whose SRC has at least three characters;
// otherwise one of status 1, where InAirport goes before DST. When nothing fits, or the default is
// disabled, airport keeps what the caller put there.
void GetDefaultDepartureAirport(char* airport, int size) {
  if (!airport || size <= 0 || LogCount <= 0 || OptionSettings.DISABLE_DEFAULT) return;
  for (int i = LogCount - 1; i >= 0; --i) {
    const logrec& r = Logbook[i];
    if (OptionSettings.DEFAULT_CAN_BE_OPEN) {
      if (r.Status == 0 && std::strlen(r.SRC) > 2) {
        Copy(airport, size, r.SRC);
        return;
      }
    } else if (r.Status == 1) {
      Copy(airport, size, r.InAirport[0] ? r.InAirport : r.DST);
      return;
    }
  }
}

int MetresToFeet(double value) {
  if (ValuesInFeet) return static_cast<int>(value);
  // Adding 0.5 before the cut rounds values from zero up to the nearest foot: 10 metres are 32.8
  // feet and give 33. Values already in feet are cut, not rounded.
  return static_cast<int>(value * 3.280839895013123 + 0.5);
}

void GetToken2(int upper) { ReadAdminField(upper, 64); }

void ResetDialogUtilitiesState() {
  // Emptying the first character is enough for buffers read as text; the rest of the large print
  // buffer is left as it is. Window handles are only forgotten here, so no dialog should still be
  // open.
  ChosenPath[0] = RememberedFolder[0] = PrintTextBuffer[0] = 0;
  StatusDialog = StatusDialogRec{};
  EditMarks = EditMarksRec{};
  AircraftEdit = AircraftEditRec{};
  SelectedAirline[0] = 0;
  ValuesInFeet = 0;
  PrintState = PrintStateRec{};
}

}  // namespace vt
