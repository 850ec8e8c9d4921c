// The Achievements and Areas of Concern pages and the Getting Started dialog.
#include "Administrator/Operations/CareerPages.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/ContractOffers.h"
#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/PilotRoster.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Administrator/Shell/SettingsPage.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Record/PilotTotals.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/AirportSuitability.h"

namespace vt {

namespace {

// Fills the Achievements and Areas of Concern pages and runs the Getting Started dialog. Both
// pages are rebuilt each time they become active: the airline and logbook are read again,
// UpdateCareerMilestones evaluates them, and the texts and lists are then drawn from
// MilestoneTable and PilotTotals. That order is needed because the evaluation fills both.
// Achievements lists all stored entries, Areas of Concern those with negative points. The
// Achievements page also leads to the employment and change-pilot dialogs and closes a pending
// contract booking.
constexpr int kCareerText = 1203;
constexpr int kMilestoneList = 1204;
constexpr int kTitle = 1105;
constexpr int kCompanyHead = 1822;
constexpr int kReputation = 1823;
constexpr int kProfit = 1824;
constexpr int kChangePilot = 1087;
constexpr int kConcernText = 1213;
constexpr int kConcernList = 1214;
constexpr int kConcernTitle = 1215;
constexpr int kSeekEmployment = 1;
// Shares its number with kChangePilot without a clash, as each is handled by its own dialog
// procedure.
constexpr int kInstallerButton = 1087;

// Set around the dialogs and tested before one is opened, so a page message arriving meanwhile
// cannot open a second.
int Busy = 0;  // a dialog opened from the pages is open

// Compares the low 16 bits of the ids, the same width the logbook records are matched by. An empty
// roster gives false.
bool HasPilot() {
  for (int i = 0; i < ProfileSettings.PilotCount; ++i)
    if ((ProfileSettings.Pilots[i].Id & 0xFFFF) == (ProfileSettings.CurrentPilot & 0xFFFF)) return true;
  return false;
}

// The airline and logbook of the profile's current airline, read again.
void ReloadAirlineAndLog() {
  // The code is copied and upper-cased locally, so the profile's own spelling is left as it was.
  char code[kAirlineCodeSize];
  scpy(code, sizeof code, ProfileSettings.CurrentAirline);
  UpperCase(code);
  // Set before LoadAirline and LoadLog, which take no argument and depend on the current airline.
  scpy(AirlineCode, kAirlineCodeSize, code);
  // With no current airline the load is skipped and AirlineConfig keeps what it held.
  if (code[0]) LoadAirline();
  const int result = LoadLog();
  // Without this, the records of the airline shown before would be evaluated as if they belonged
  // to this one.
  if (result == kLogNoFile) LogCount = 0;
  SelectPilotName();
}

// The airline's name, or its code while its file gives none.
const char* AirlineName() { return AirlineConfig.NAME[0] ? AirlineConfig.NAME : AirlineCode; }

const char* CurrencySign() {
  const char* c = AirlineConfig.CURRENCY;
  if (c[0] == 0 || std::strcmp(c, "USD") == 0) return "$";
  // Other currencies are shown as their code and a space, "EUR " for instance. The buffer is
  // static, so the next call overwrites the text returned by the last.
  static char sign[16];
  std::snprintf(sign, sizeof sign, "%s ", c);
  return sign;
}

// Levels count from 0. LevelIndex stops at the last table row so that the next level can be looked
// up safely at the top; DisplayLevel gives the number shown, counted from 1.
int LevelIndex(int level) { return level < kPilotLevels - 1 ? level : kPilotLevels - 1; }
int DisplayLevel(int level) { return level < kPilotLevels ? level + 1 : kPilotLevels; }

// "You are pay level ..." with or without hours; the level, name, pay and grade of the totals.
void LevelSentence(char* out, int size, const char* withHours, const char* withoutHours) {
  // The two formats come from the caller and must match the argument order: level, name and pay,
  // and in the version with hours also hours, score and grade. PilotTotals must already be
  // evaluated.
  const PilotTotalsRec& t = PilotTotals;
  const int index = LevelIndex(t.Level);
  char grade[8];
  // A negative average is shown and graded as 0.
  const int levelScore = t.LevelAverage < 0 ? 0 : t.LevelAverage;
  ScoreToGrade(levelScore, grade, sizeof grade);
  if (t.Minutes > 0)
    std::snprintf(out, static_cast<size_t>(size), withHours, DisplayLevel(t.Level), AirlineConfig.PayLevelName[index],
                  PilotLevelTable[index].PayPerHour, t.Hours, levelScore, grade);
  else
    std::snprintf(out, static_cast<size_t>(size), withoutHours, DisplayLevel(t.Level),
                  AirlineConfig.PayLevelName[index], PilotLevelTable[index].PayPerHour);
}

// An amount as the company figures show it: millions beyond one million either way.
void Amount(double value, char* out, int size) {
  // 1250000 becomes "1.250M" and -2500000 becomes "-2.500M", while exactly 1000000 is still
  // written out in full.
  if (std::fabs(value) > 1000000.0) std::snprintf(out, static_cast<size_t>(size), "%.3fM", value / 1000000.0);
  else std::snprintf(out, static_cast<size_t>(size), "%.2f", value);
}

void ShowCompanyData(vplat::WindowHandle page) {
  if (AirlineConfig.RoutesLoaded != 1) {
    // Blanks the three fields, so figures of an airline shown earlier do not stay on the page.
    for (int id : {kCompanyHead, kReputation, kProfit}) vplat::ItemSetText(page, id, "");
    return;
  }
  // Must come before the reads below, which take their values from EconomicsExport.
  EP(kEconomicsAllStored);
  const double bottomLine = EconomicsExport.BottomLine;
  const int goodwill = EconomicsExport.PreviousRep;
  vplat::ItemSetText(page, kCompanyHead, "Company Data");
  char text[96];
  // The larger of the stored reputation and the present LoadFactor is shown.
  std::snprintf(text, sizeof text, "Reputation: %d", goodwill > LoadFactor ? goodwill : LoadFactor);
  vplat::ItemSetText(page, kReputation, text);
  char amount[48];
  Amount(bottomLine, amount, sizeof amount);
  std::snprintf(text, sizeof text, bottomLine > 0 ? "Profit: %s" : "Loss: %s", amount);
  vplat::ItemSetText(page, kProfit, text);
}

void AddLines(vplat::WindowHandle page, int id, const char* text) {
  char line[512];
  const char* p = text;
  // Splits at line feeds. Two in a row give an empty list row, and one at the very end adds no
  // row.
  while (*p) {
    const char* end = std::strchr(p, '\n');
    const size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
    // A piece longer than 511 characters is cut to fit the row; p still moves past the whole
    // piece, so the rest does not spill into the next row.
    std::snprintf(line, sizeof line, "%.*s", static_cast<int>(n < sizeof line ? n : sizeof line - 1), p);
    vplat::ListAdd(page, id, line);
    p += n;
    if (*p == '\n') ++p;
  }
}

// The welcome letter: Airlines\<code>_Welcome.txt line by line, else the built-in letter.
void ShowWelcomeLetter(vplat::WindowHandle page) {
  char path[kPathSize + 64];
  std::snprintf(path, sizeof path, "%sValtorine\\Airlines\\%s_Welcome.txt", SimRoot, AirlineCode);
  // If the airline has its own letter, it replaces the built-in one completely, even when the file
  // has no lines.
  if (vplat::File* f = vplat::FileOpen(path, "r")) {
    while (ReadLine(f, 255) >= 0) {
      size_t n = std::strlen(LineBuffer);
      while (n > 0 && (LineBuffer[n - 1] == '\n' || LineBuffer[n - 1] == '\r')) LineBuffer[--n] = 0;
      vplat::ListAdd(page, kMilestoneList, LineBuffer);
    }
    vplat::FileClose(f);
    return;
  }
  // The built-in letter names the pilot once and the airline twice, in that order, so a change to
  // the text must keep the three %s in step with the arguments.
  const char* airline = AirlineName();
  char text[4096];
  std::snprintf(
      text, sizeof text,
      "Welcome, %s, to your new career with %s!\n"
      "\n"
      "Your flights are assigned on the 'Flight Dispatch' tab.  Choose your aircraft, ask for an assignment or list\n"
      "the scheduled and charter flights from your departure, then commit to the flight you want to fly.\n"
      "\n"
      "Every flight you complete is scored.  Milestones and awards earn you Quality Points, and areas of concern\n"
      "cost them.  Quality Points may be spent to appeal penalties on the 'Flight Log' tab.\n"
      "\n"
      "Sincerely,\n"
      "%s Chief Pilot's Office.\n"
      "\n"
      "To fly, the VCDU device must be installed in your aircraft with the VCDU Installer, which you can start from\n"
      "the 'Profiles and Settings' tab.\n"
      "Alternately, you may choose to use the External VCDU application available on the Valtorine Start menu.\n"
      "\n"
      "For new pilots we strongly recommend the 'Tutorial for New Pilots' available on the Valtorine Start menu.",
      CurrentPilotName, airline, airline);
  AddLines(page, kMilestoneList, text);
}

// A booked contract is reported once its every stage is flown; the booking ends either way.
void EndContractBooking(vplat::WindowHandle page) {
  // Nothing is reloaded or written unless a booking is found, which keeps an ordinary visit to the
  // page from rewriting the profile.
  if (ReadMissionBooking() != 1) return;
  // Kept in locals because the message needs them, whatever the reload and the clearing below do
  // to the profile values.
  const int id = ProfileSettings.Msid[0];
  const int run = ProfileSettings.Msid[1];
  ReloadAirlineAndLog();
  // The stage is asked for only after FindContract succeeds. The log was read again just before,
  // so a flight closed since the last visit is taken into account.
  if (FindContract() == 1 && ContractStageToFly(id) == kStageAllMet)
    ShowBox(page, "Contracts", vplat::kMbOk, "Congratulations on the successful completion of Contract #%d-%d", id, run);
  // The cleared booking is written to the profile, so the congratulation is not repeated on the
  // next visit.
  ProfileSettings.Msid[0] = -1;
  ProfileSettings.Msid[1] = 0;
  ProfileSettings.Msid[2] = 0;
  if (WriteProfile("profile.cfg") == 1) LogMessage("Profile.cfg Updated");
}

void OpenPilotDialog(vplat::WindowHandle page) {
  if (Busy) return;
  Busy = 1;
  // The same button serves both cases: a pilot on the roster may change airline or pilot, anyone
  // else is sent to the employment application.
  if (HasPilot()) RunChangeAirlinePilot(page);
  else RunEmploymentApplication(page);
  Busy = 0;
}

// `entries` is a flat block of `capacity` rows of `entrySize` characters, which lets one loader
// fill tables of different widths. The count is zeroed before the file is opened, so a missing
// file leaves an empty list, not the old one.
void LoadCustomsList(const char* name, char* entries, int entrySize, int capacity, int32_t* count, const char* what) {
  char path[kPathSize + 64];
  ConfigFilePath(path, sizeof path, name);
  *count = 0;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) {
    LogFormat("%s not loaded.", path);
    return;
  }
  // The line is read before the capacity is tested, so a full list reads one more line and drops
  // it.
  while (ReadLine(f, 255) >= 0 && *count < capacity) {
    TrimBlanks(LineBuffer);
    size_t n = std::strlen(LineBuffer);
    while (n > 0 && (LineBuffer[n - 1] == '\n' || LineBuffer[n - 1] == '\r')) LineBuffer[--n] = 0;
    // Blank lines and lines starting with ';' take no row and do not count toward the capacity.
    if (LineBuffer[0] == 0 || LineBuffer[0] == ';') continue;
    // Row number count starts at count * entrySize characters into the block.
    scpy_s(entries + static_cast<size_t>(*count) * entrySize, entrySize, LineBuffer, 0);
    ++*count;
  }
  vplat::FileClose(f);
  LogFormat("%d %s loaded from %s.", *count, what, path);
}

}  // namespace

const char* BalanceComment(int balance) {
  // The tests run upward and the first that holds wins: -250 must improve quickly, -249 needs
  // work, 0 is average and 200 is already above average.
  if (balance < -249) return "You need to improve your performance quickly.";
  if (balance < -149) return "Your flight skills need work.";
  if (balance < 0) return "This is below average.";
  if (balance < 200) return "This is average.";
  if (balance < 400) return "This is above average.";
  if (balance < 600) return "This is excellent.";
  return "This is outstanding!";
}

void LoadCustomsLists() {
  CustomsListsRec& c = CustomsLists;
  LoadCustomsList("customs_exceptions.txt", &c.Exception[0][0], kCustomsExceptionSize, kMaxCustomsExceptions,
                  &c.ExceptionCount, "exceptions");
  LoadCustomsList("customs_preclearance.txt", &c.Preclearance[0][0], kCustomsPreclearanceSize,
                  kMaxCustomsPreclearances, &c.PreclearanceCount, "preclearance items");
}

void ShowCareerSummary(vplat::WindowHandle page) {
  LoadCustomsLists();
  ReloadAirlineAndLog();
  // Also refreshes PilotTotals and MilestoneTable, which the rest of this function reads; the
  // returned balance is passed on below so the logbook need not be evaluated again.
  const int balance = UpdateCareerMilestones();
  const PilotTotalsRec& t = PilotTotals;
  char text[2048];
  char part[512];
  LevelSentence(text, sizeof text, "You are pay level %d (%s - %d/hour) with %d hours and a level score of %d (%s).\n",
                "You are pay level %d (%s - %d/hour) with no logged hours and no score.\n");
  std::snprintf(part, sizeof part, "  You have %d points for appeals.", AppealPointsAvailable(balance));
  AppendBounded(text, part, sizeof text);
  if (t.Level < kPilotLevels) {
    // The row of the present level holds the hours and score needed to leave it, while name and
    // pay come from the row after it, held within the table by LevelIndex.
    const PilotLevelRow& next = PilotLevelTable[t.Level];
    const int nextIndex = LevelIndex(t.Level + 1);
    // Hours are named first: with 80 flown and 100 asked for, the text says 20 more. Once they are
    // met, only the score can be holding the pilot back.
    if (t.Hours < next.Hours)
      std::snprintf(part, sizeof part,
                    "You need %d more hours and a level score of %d to reach the next pay grade (%s - %d/hour).\n",
                    next.Hours - t.Hours, next.AverageScore, AirlineConfig.PayLevelName[nextIndex],
                    PilotLevelTable[nextIndex].PayPerHour);
    else
      std::snprintf(part, sizeof part,
                    "You need to improve your level score to %d to advance to the next pay grade (%s - %d/hour).\n",
                    next.AverageScore, AirlineConfig.PayLevelName[nextIndex], PilotLevelTable[nextIndex].PayPerHour);
  } else {
    std::snprintf(part, sizeof part, "%s",
                  "You've reached the top level in our airline, congratulations on your career!\n");
  }
  AppendBounded(text, "\n", sizeof text);
  AppendBounded(text, part, sizeof text);
  std::snprintf(part, sizeof part, "The total gross pay received so far in your career is %s%d.%s", CurrencySign(),
                t.TotalPay, "");
  AppendBounded(text, part, sizeof text);
  SetItemLines(page, kCareerText, text);

  ShowCompanyData(page);

  if (!HasPilot()) {
    vplat::ItemSetText(page, kTitle, "You are not yet employed by an airline.");
    if (!Busy) {
      Busy = 1;
      // With an airline in the profile or in the list the application can be opened at once; with
      // neither, the Getting Started dialog comes first.
      if (ProfileSettings.AirlineCount > 0 || AirlineList.Count > 0) RunEmploymentApplication(page);
      else vplat::DialogRun(AdminShell.Instance, kDialogGettingStarted, page, GettingStartedDlgProc, 0);
      Busy = 0;
    }
  } else {
    std::snprintf(part, sizeof part, "%s flying for %s", CurrentPilotName, AirlineName());
    vplat::ItemSetText(page, kTitle, part);
    vplat::ItemSetText(page, kChangePilot, "Change Airline and/or Pilot");
  }

  vplat::ListClear(page, kMilestoneList);
  // No closed flights means no entries, so the welcome letter takes the place of the list.
  if (MilestoneTable.ClosedFlights == 0) {
    ShowWelcomeLetter(page);
  } else {
    for (int i = 0; i < MilestoneTable.Count; ++i) vplat::ListAdd(page, kMilestoneList, MilestoneTable.Entry[i].Text);
  }
  // Comes last because it may reload the log and show a message box; by then the page is already
  // filled.
  EndContractBooking(page);
}

void ShowAreasOfConcern(vplat::WindowHandle page) {
  ReloadAirlineAndLog();
  const int balance = UpdateCareerMilestones();
  char text[2048];
  if (!HasPilot()) {
    vplat::ItemSetText(page, kConcernTitle, "You are not yet employed by an airline.");
  } else {
    std::snprintf(text, sizeof text, "%s flying for %s", CurrentPilotName, AirlineName());
    vplat::ItemSetText(page, kConcernTitle, text);
  }
  if (LogCount > 1) {
    char head[512];
    LevelSentence(head, sizeof head, "You are pay level %d (%s - %d/hour) with %d total hours and a level score of %d (%s).",
                  "You are pay level %d (%s - %d/hour) with no logged hours and no score.");
    std::snprintf(text, sizeof text,
                  "%s\nThese are areas of your piloting skills that %s believes need improvement.\nYour current Quality "
                  "Point balance is %d. %s",
                  head, AirlineName(), balance, BalanceComment(balance));
    SetItemLines(page, kConcernText, text);
  } else {
    vplat::ItemSetText(page, kConcernText, "");
  }
  vplat::ListClear(page, kConcernList);
  int shown = 0;
  for (int i = 0; i < MilestoneTable.Count; ++i) {
    // Zero and positive entries belong to the Achievements page and are passed over; what remains
    // keeps the order of the evaluation.
    if (MilestoneTable.Entry[i].Points >= 0) continue;
    vplat::ListAdd(page, kConcernList, MilestoneTable.Entry[i].Text);
    ++shown;
  }
  // The texts below are reached only when no negative entry was listed, so the list is not left
  // empty.
  if (shown > 0) return;
  if (CurrentPilotName[0] == 0) {
    vplat::ListAdd(page, kConcernList,
                   "(Any areas where you are not performing well are be shown here -- hopefully there will be none)");
  } else if (PilotTotals.Hours >= 200) {
    // From 200 hours on the praise is unreserved; below that the other text adds "Yet."
    std::snprintf(text, sizeof text, "Congratulations!  %s has nothing to complain about.", AirlineName());
    vplat::ListAdd(page, kConcernList, text);
  } else {
    std::snprintf(text, sizeof text, "Congratulations!  %s hasn't found anything to complain about.  Yet.",
                  AirlineName());
    vplat::ListAdd(page, kConcernList, text);
  }
}

intptr_t VT_WINDOW_CALL AchievementsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      return 1;
    case vplat::kWmNotify:
      // lParam is tested before it is read as a notification. Rebuilding on each activation picks
      // up flights and settings changed on other pages.
      if (lParam && vplat::NotifyOf(lParam)->Code == vplat::kPsnSetActive) {
        ShowCareerSummary(page);
        return 1;
      }
      return 0;
    case vplat::kWmCommand:
      if (vplat::CommandId(wParam) == kChangePilot) {
        OpenPilotDialog(page);
        // The dialog may have changed the airline or the pilot, so the whole page is evaluated and
        // drawn again.
        ShowCareerSummary(page);
      }
      return 1;
    default:
      return 0;
  }
}

// Has no buttons to answer, so commands fall to the default.
intptr_t VT_WINDOW_CALL ConcernsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      ReportWriteFailure();
      return 1;
    case vplat::kWmNotify:
      if (lParam && vplat::NotifyOf(lParam)->Code == vplat::kPsnSetActive) {
        ShowAreasOfConcern(page);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL GettingStartedDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  if (message == vplat::kWmInitDialog) {
    ReportWriteFailure();
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  switch (vplat::CommandId(wParam)) {
    case kSeekEmployment:
      // Closes only when the application reports success; otherwise the dialog stays open for
      // another try or for the installer.
      if (RunEmploymentApplication(dialog)) vplat::DialogEnd(dialog, vplat::kIdOk);
      return 1;
    case kInstallerButton:
      StartInstaller();
      return 1;
    case vplat::kIdCancel:
      vplat::DialogEnd(dialog, vplat::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

// Clears the guard, so the pages can open their dialogs again after a reset.
void ResetCareerPagesState() { Busy = 0; }

}  // namespace vt
