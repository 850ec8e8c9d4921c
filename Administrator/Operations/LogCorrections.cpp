// Record corrections on load, penalty appeals and the VA flight number.
#include "Administrator/Operations/LogCorrections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/Career.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Record/FlightScore.h"
#include "WorldData/Airline.h"

namespace vt {

// Adjusts single logbook records in three separate ways. CorrectLogEntries recomputes four marks
// from a record's flight figures and, when told to apply, rewrites its Comment bits. The other two
// run modal dialogs whose procedures take no context argument, so VaDialog and Appeal carry the
// input in and the outcome back; each is reset before its dialog starts. A changed VA number for a
// logged flight is written at once with Writelog, an appeal alters the record in memory and
// reports it through its return value, and a dispatch number stays in DispatchVaFlightNumber.
int32_t DispatchVaFlightNumber = 0;

namespace {

// Bits of logrec.Comment. CorrectLogEntries only clears the first two and only sets the last two.
constexpr uint16_t kHardLanding = 0x1;
constexpr uint16_t kRoughFlying = 0x2;
constexpr uint16_t kNiceLanding = 0x40;
constexpr uint16_t kSmoothFlight = 0x400;

// The limits of the first column (the administrator has no current flight whose alternate-limits
// flag would select the second).
constexpr int kRoughMinG = 1200;
constexpr int kRoughMaxG = 19000;
constexpr int kHardFpm = 600;

constexpr int kNumberField = 1334;
constexpr int kPreview = 1335;
constexpr int kChange = 1087;

constexpr int kAppealList = 1340;
constexpr int kAppealAvailable = 1341;
constexpr int kRemovePenalty = 1342;
constexpr int kAppealHeads = 1343;
constexpr int kAppealIntro = 1344;

// The dialog 164 being shown: the number it starts from and the number typed.
struct VaDialogRec {
  int32_t Number = 0;
  // Set only after Change accepts a valid number; RunVaDialog ignores OK without it.
  int32_t Changed = 0;
  int32_t Busy = 0;
};
VaDialogRec VaDialog;

// The appeal being made: the record, the points available and the sheet's items by list row.
struct AppealRec {
  int32_t Index = -1;
  int32_t Available = 0;
  // Decides the result of AppealPenalties. The dialog's own result can't, because OK also closes
  // it with nothing removed.
  int32_t Removed = 0;
  int32_t Rows = 0;
  int32_t LineOfRow[kScoreLines] = {};
};
AppealRec Appeal;

// Gives the landing-rate range, both ends included, that earns the Nice Landing mark. The option
// picks one of four windows, but window 0 (0 to 200) replaces it in the cases below.
void NiceWindow(const logrec& r, int* low, int* high) {
  static constexpr int kWindows[4][2] = {{0, 200}, {100, 300}, {200, 400}, {200, 500}};
  const int year = std::abs(r.OutYear);
  // The sign of OutYear is ignored. Year 2015 with OutDay 100 counts as a legacy date, with OutDay
  // 330 it doesn't.
  const bool legacyDate = year >= 2011 && year <= 2019 && r.OutDay < 323;
  int option = OptionSettings.LANDING_RATE_NICE;
  // An option outside 0..3 would index past the table. A Complainer below 10 means the record
  // hasn't been marked corrected yet, so it is judged by window 0 whatever the option says.
  if (option < 0 || option > 3 || r.Complainer < 10 || legacyDate) option = 0;
  *low = kWindows[option][0];
  *high = kWindows[option][1];
}

bool CrashOrCancel(const logrec& r) { return r.Code[0] == 'C' || r.Code[0] == 'X'; }

void ShowVaPreview(vplat::WindowHandle dialog) {
  char text[96];
  std::snprintf(text, sizeof text, "VA Flight ID will be transmitted as %s%d", AirlineConfig.CODE, VaDialog.Number);
  vplat::ItemSetText(dialog, kPreview, text);
}

// Runs dialog 164 from `start`; the number confirmed with OK, or 0 when nothing was changed.
int RunVaDialog(vplat::WindowHandle owner, int start) {
  // There is one VaDialog, so a second call while the dialog is open returns 0 instead of
  // overwriting the number in use.
  if (VaDialog.Busy) return 0;
  // The reset drops the Changed flag of an earlier run; Busy has to be set after it, or the reset
  // would clear it.
  VaDialog = VaDialogRec{};
  VaDialog.Number = start;
  VaDialog.Busy = 1;
  const intptr_t result =
      vplat::DialogRun(AdminShell.Instance, kDialogVaFlightNumber, owner, VaFlightNumberDlgProc, 0);
  VaDialog.Busy = 0;
  return result == vplat::kIdOk && VaDialog.Changed ? VaDialog.Number : 0;
}

void FillAppealList(vplat::WindowHandle dialog) {
  const int per = OptionSettings.QP_PER_PENALTY_POINT;
  vplat::ListClear(dialog, kAppealList);
  vplat::ItemSetText(dialog, kAppealHeads, per > 0 ? "Item\tReason\tPoints" : "Item\tReason");
  Appeal.Rows = 0;
  for (int i = 0; i < ScoreSheet.Count; ++i) {
    const ScoreLine& line = ScoreSheet.Line[i];
    // Keeps lines with negative points only. kInfoPoints is a marker rather than a penalty and
    // must be left out before its value is turned into a cost.
    if (line.Kind == kScoreHeading || line.Points >= 0 || line.Points == kInfoPoints) continue;
    char row[96];
    if (per > 0)
      std::snprintf(row, sizeof row, "%d\t%s\t%d", Appeal.Rows + 1, line.Text, std::abs(line.Points) * per);
    else
      std::snprintf(row, sizeof row, "%d\t%s", Appeal.Rows + 1, line.Text);
    vplat::ListAdd(dialog, kAppealList, row);
    // Recorded together with the list row, so Rows always equals the number of rows added and
    // bounds the selection in RemovePenalty.
    Appeal.LineOfRow[Appeal.Rows++] = i;
  }
}

void RemovePenalty(vplat::WindowHandle dialog) {
  const int row = vplat::ListSelected(dialog, kAppealList);
  if (row < 0 || row >= Appeal.Rows) {
    ShowBox(dialog, "Confirm Appeal", vplat::kMbOk, "You must select a penalty by clicking on its item number first");
    return;
  }
  const ScoreLine& line = ScoreSheet.Line[Appeal.LineOfRow[row]];
  // A line of -3 points at 10 Quality Points each costs 30. With the option at 0 the cost is 0,
  // and the question below leaves out the price.
  const int cost = std::abs(line.Points) * OptionSettings.QP_PER_PENALTY_POINT;
  if (cost > Appeal.Available) {
    ShowBox(dialog, "Appeal Denied", vplat::kMbOk, "You don't have enough points to erase that penalty");
    return;
  }
  const int answer =
      cost > 0 ? ShowBox(dialog, "Confirm Appeal", vplat::kMbYesNo | vplat::kMbIconQuestion,
                         "Are you sure you want to spend %d points to appeal '%s'?", cost, line.Text)
               : ShowBox(dialog, "Confirm Appeal", vplat::kMbYesNo | vplat::kMbIconQuestion,
                         "Are you sure you want to appeal '%s'?", line.Text);
  if (answer != vplat::kIdYes) return;
  logrec& r = Logbook[Appeal.Index];
  // The two 32-bit halves form one 64-bit mask. The high half is widened before the shift, since
  // shifting a 32-bit value by 32 is undefined. Waivers granted earlier stay set.
  r.PenaltyWaivers |= static_cast<uint64_t>(line.WaiverLow) | (static_cast<uint64_t>(line.WaiverHigh) << 32);
  // The cost accumulates in a signed 16-bit field, so the sum is formed as int and capped: 32760 +
  // 30 is stored as 32767 instead of wrapping negative.
  const int points = r.LegCarry + cost;
  r.LegCarry = static_cast<int16_t>(points > 32767 ? 32767 : points);
  Appeal.Removed = 1;
  // One run of the dialog removes at most one penalty.
  vplat::DialogEnd(dialog, vplat::kIdOk);
}

}  // namespace

int CorrectLogEntries(int index, int apply) {
  if (index < 0 || index >= LogCount) return 0;
  logrec& r = Logbook[index];
  int niceLow = 0, niceHigh = 200;
  NiceWindow(r, &niceLow, &niceHigh);
  // G readings outside the limits count as rough only when MaxTurb is below 2. At 2 or more the
  // record is never rough here, so an existing Rough Flying mark is taken off.
  const bool rough = r.MaxTurb < 2 && (r.MinG < kRoughMinG || r.MaxG > kRoughMaxG);
  const int v = std::abs(static_cast<int>(r.LandSpeed));
  // The mark goes when the landing rate is 600 or less in either sign; at 601 it stays.
  const bool hard = v <= kHardFpm && (r.Comment & kHardLanding);
  const bool roughOff = (r.Comment & kRoughFlying) && !rough;
  // Marks already present are excluded here and in the smooth test, so the count covers real
  // changes only.
  const bool nice = v >= niceLow && v <= niceHigh && !CrashOrCancel(r) && r.EmergencyFlag == 0 &&
                    !(r.Violations & 0x1000) && !(r.Comment & kNiceLanding);
  const bool smooth = r.MinG >= 6000 && r.MaxG <= 14000 && !CrashOrCancel(r) && r.GoArounds == 0 &&
                      r.EmergencyFlag == 0 && !(r.Comment & kSmoothFlight);
  const int count = (hard ? 1 : 0) + (roughOff ? 1 : 0) + (nice ? 1 : 0) + (smooth ? 1 : 0);
  // All four decisions are made before anything is written, so a dry run and an applying run on
  // the same record give the same count.
  if (!apply) return count;
  struct Change {
    bool on;
    const char* text;
    uint16_t clear, set;
  };
  const Change changes[] = {
      {hard, "'Hard Landing' penalty removed.", kHardLanding, 0},
      {roughOff, "'Rough Flying' penalty removed.", kRoughFlying, 0},
      {nice, "'Nice Landing' compliment added.", 0, kNiceLanding},
      {smooth, "'Smooth Flight' compliment added.", 0, kSmoothFlight},
  };
  for (const Change& c : changes) {
    if (!c.on) continue;
    LogFormat("Entry #%d %s>%s %s", index, r.SRC, r.DST, c.text);
    // Clears first, then sets. Each change touches only its own bits, so the order of the table
    // doesn't matter.
    r.Comment = static_cast<uint16_t>((r.Comment & ~c.clear) | c.set);
  }
  // Marks the record corrected even when nothing changed: 3 becomes 13, and values of 10 or more
  // stay. It must follow NiceWindow, which reads the unmarked value; a later call may use the
  // option's window instead.
  if (r.Complainer < 10) r.Complainer = static_cast<uint8_t>(r.Complainer + 10);
  return count;
}

void InstallLogCorrections() { LogCorrector = CorrectLogEntries; }

int VaFlightNumberOf(int index) {
  if (index < 0 || index >= LogCount) return 0;
  const logrec& r = Logbook[index];
  return r.FlightNo2 > 0 ? r.FlightNo2 : r.Logno;
}

intptr_t VT_WINDOW_CALL VaFlightNumberDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                              intptr_t) {
  if (message == vplat::kWmInitDialog) {
    ReportWriteFailure();
    SetItemInt(dialog, kNumberField, VaDialog.Number);
    ShowVaPreview(dialog);
    // OK stays disabled until Change has accepted a number.
    vplat::ItemEnable(dialog, vplat::kIdOk, 0);
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  const uint32_t id = vplat::CommandId(wParam);
  if (id == kChange) {
    // Room for five digits and the terminator, enough for 32767 and too short for atoi to
    // overflow.
    char text[6];
    vplat::ItemGetText(dialog, kNumberField, text, sizeof text);
    // An empty field isn't numeric, and a sign or space fails the digit test. A value such as
    // 40000 passes here and is refused by the range check.
    bool numeric = text[0] != 0;
    for (const char* p = text; *p; ++p)
      if (*p < '0' || *p > '9') numeric = false;
    if (!numeric) {
      ShowBox(dialog, "Flights", vplat::kMbOk,
              "The VA Flight Number must be numeric.  It will be combined with the 'Code' from the airline definition "
              "when transmitted.");
      return 1;
    }
    const int number = std::atoi(text);
    if (number < 1 || number > kMaxVaFlightNumber) {
      ShowBox(dialog, "Input Error", vplat::kMbOk, "New Flight Number must be between 1 and %d", kMaxVaFlightNumber);
      return 1;
    }
    // OK returns this stored number and doesn't read the field again, so text typed after the last
    // Change has no effect.
    VaDialog.Number = number;
    VaDialog.Changed = 1;
    ShowVaPreview(dialog);
    vplat::ItemEnable(dialog, vplat::kIdOk, 1);
    return 1;
  }
  if (id == vplat::kIdOk || id == vplat::kIdCancel) {
    vplat::DialogEnd(dialog, id);
    return 1;
  }
  return 0;
}

int ChangeVaFlightNumber(vplat::WindowHandle owner, int index) {
  if (index < 0 || index >= LogCount) return 0;
  const int number = RunVaDialog(owner, VaFlightNumberOf(index));
  if (number <= 0) return 0;
  // The dialog accepts nothing above kMaxVaFlightNumber, so the value fits the 16-bit field.
  Logbook[index].FlightNo2 = static_cast<int16_t>(number);
  Writelog(0);
  return 1;
}

int AssignDispatchVaFlightNumber(vplat::WindowHandle owner, int flightNumber) {
  int start = DispatchVaFlightNumber > 0 ? DispatchVaFlightNumber : flightNumber;
  // An unusable starting number is shown as 0, which Change would refuse, so a new one has to be
  // entered.
  if (start < 0 || start > kMaxVaFlightNumber) start = 0;
  const int number = RunVaDialog(owner, start);
  // Cancel, or OK without a change, gives 0 and leaves the earlier number in force.
  if (number > 0) DispatchVaFlightNumber = number;
  return DispatchVaFlightNumber;
}

intptr_t VT_WINDOW_CALL AppealDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  if (message == vplat::kWmInitDialog) {
    ReportWriteFailure();
    // The record must be scored before the list is filled. The rows refer to lines of the shared
    // ScoreSheet, so scoring another flight while the dialog is open would make them point at the
    // wrong penalties.
    ScoreFlight(Appeal.Index);
    vplat::ItemSetText(dialog, kAppealIntro, "Click on an item to appeal it.  Once a penalty has been removed");
    char text[128];
    if (OptionSettings.QP_PER_PENALTY_POINT > 0)
      std::snprintf(text, sizeof text, "the change is permanent.  You have %d points available.", Appeal.Available);
    else
      std::snprintf(text, sizeof text, "%s", "the change is permanent - it cannot be undone.");
    vplat::ItemSetText(dialog, kAppealAvailable, text);
    FillAppealList(dialog);
    return 1;
  }
  if (message != vplat::kWmCommand) return 0;
  const uint32_t id = vplat::CommandId(wParam);
  if (id == kRemovePenalty) {
    RemovePenalty(dialog);
    return 1;
  }
  if (id == vplat::kIdOk || id == vplat::kIdCancel) {
    vplat::DialogEnd(dialog, id);
    return 1;
  }
  return 0;
}

int AppealPenalties(vplat::WindowHandle owner, int index) {
  if (index < 0 || index >= LogCount) return 0;
  // The balance's walk leaves the pilot's totals over the whole logbook.
  const int available = AppealPointsAvailable(UpdateCareerMilestones());
  // A balance equal to the minimum is enough.
  if (available < OptionSettings.QP_MINIMUM_TO_APPEAL) {
    ShowBox(owner, "Appeal Denied", vplat::kMbOk,
            "Sorry but you don't have enough points to currently appeal anything.\nYou need a minimum of %d Quality "
            "Points to lodge an appeal.",
            OptionSettings.QP_MINIMUM_TO_APPEAL);
    return -1;
  }
  Appeal = AppealRec{};
  Appeal.Index = index;
  Appeal.Available = available;
  vplat::DialogRun(AdminShell.Instance, kDialogAppeal, owner, AppealDlgProc, 0);
  const int removed = Appeal.Removed;
  Appeal.Index = -1;
  return removed;
}

void ResetLogCorrectionsState() {
  DispatchVaFlightNumber = 0;
  VaDialog = VaDialogRec{};
  Appeal = AppealRec{};
}

}  // namespace vt
