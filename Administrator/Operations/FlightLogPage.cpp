// The Flight Log page and the Log Entry Details dialog.
#include "Administrator/Operations/FlightLogPage.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Operations/LogCorrections.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Administrator/Shell/VaExport.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Api/Files.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"

namespace vt {

// Shows the current pilot's logbook as a list, runs the commands on its entries and opens one
// entry in a details dialog. Loading fills the global Logbook; FillFlightLogList then walks it
// into Totals and builds one row per record of the pilot. SelectedLogIndex repeats that walk to
// turn a selected row back into a logbook index, which the commands work on. Commands that edit an
// entry change Logbook in memory, refill the list and write the logbook. FlightLogPage carries the
// window, sort order and dialog flags between the two dialog procedures.
FlightLogPageRec FlightLogPage;

namespace {

// Controls of page 136.
constexpr int kList = 1000, kTitle = 1101, kExplanation = 1104, kOrder = 1328, kDetails = 1106, kRelease = 1340,
              kMarkExported = 1088, kMarkUnexported = 1260, kExport = 1261, kErase = 1087;
// Controls of dialog 137.
constexpr int kHead = 1106, kLine1 = 1107, kLine2 = 1108, kLine3 = 1109, kLine4 = 1110, kLine5 = 1837,
              kDetailList = 1000, kChangeVaId = 1087, kAppeal = 1343, kRecalculate = 1088;

constexpr const char* kNoEntries = "You don't have any log entries yet.";
constexpr const char* kSelectFirst = "Click on a flight number to select it first";
constexpr const char* kNoRelease = "[Dispatch Release not available]";

// The order here is the cell numbering in BuildFlightLogRow: cell 8 is Payload, 10 is Grd and 16
// is CD. Moving or adding a column means changing both, along with kFlightLogColumns.
const vplat::ListColumn kColumns[kFlightLogColumns] = {
    {"Flt", 36},  {"Status", 44}, {"From", 48}, {"To", 48},   {"Date", 66},  {"Depart", 48},
    {"Arrive", 48}, {"Aircraft", 131}, {"Payload", 50}, {"PAX", 33}, {"Grd", 30}, {"Pay", 50},
    {"Lvl", 27},  {"LS", 30},     {"LH", 30},   {"AV", 30},   {"CD", 30},
};

const char kExplanationText[] =
    "Explanation of columns to the right of 'PAX':\n'Grd' is the flight score - use 'View Details' to see how it "
    "was computed.  'Pay' is the amount paid and 'Lvl' is the pay grade for the flight.\n 'LS' is the score for "
    "the level, 'LH' is the total number of hours, 'AV' is the average total score as of each flight. 'CD' is the "
    "result code:\nCE=Canceled/Emergency   CM=Canceled/Mech   CP=Canceled/Pilot   CR=Canceled/Reassigned   "
    "CW=Canceled/WX   DM=Delayed/Mech\nDP=Delayed/Pilot   DW=Delayed/WX   AE=Diverted/Emergency   AM=Diverted/Mech"
    "   AO=Diverted/Other   AW=Diverted/WX   XX=Crashed.\n";

// The profile's pilot number is cut to 16 bits before the comparison. The row count, the list fill
// and the selection lookup share this test, which keeps row numbers and logbook indexes in step.
bool CurrentPilots(const logrec& r) { return r.PilotNo == static_cast<uint16_t>(ProfileSettings.CurrentPilot); }

int PilotRowCount() {
  // LogCount is clamped to 0..kLogbookSize, so a negative count gives no rows and a large one
  // can't read past the array.
  const int count = std::min(std::max(LogCount, 0), kLogbookSize);
  int rows = 0;
  for (int i = 0; i < count; ++i)
    if (CurrentPilots(Logbook[i])) ++rows;
  return rows;
}

// The pilot totals as of each record, from one walk of the logbook.
struct RowTotals {
  // Level counts from zero and is shown one higher. Score belongs to the record only when Counted
  // is set.
  int32_t TotalPay, Level, LevelScore, Hours, Average, Score;
  int32_t Counted;  // the record is one of the pilot's closed flights
};
// Indexed like Logbook, not by list row. Erasing or editing a record leaves these values stale
// until ComputeRowTotals runs again, so refill the list after such a change.
RowTotals Totals[kLogbookSize];

// Fills Totals for every record in one walk (a record that is not counted carries the totals
// before it, with no score).
void ComputeRowTotals() {
  const int count = std::min(std::max(LogCount, 0), kLogbookSize);
  PilotTotalsWalk walk;
  BeginPilotTotals(walk);
  RowTotals carried = {0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < count; ++i) {
    // Each step updates the global PilotTotals, so its values must be copied before the next step
    // overwrites them.
    const int score = StepPilotTotals(walk, i);
    // The walk records the last index it counted; when that is still an earlier index, this record
    // added nothing to the totals.
    const int counted = walk.lastCounted == i;
    if (counted)
      carried = {PilotTotals.TotalPay, PilotTotals.Level, PilotTotals.LevelAverage, PilotTotals.Hours,
                 PilotTotals.AverageScore, score, 1};
    // For an uncounted record this copy still holds the Score of an earlier flight. Clearing
    // Counted on the next line is what tells BuildFlightLogRow not to use it.
    Totals[i] = carried;
    Totals[i].Counted = counted;
  }
}

// Finds the pilot's nearest older record by searching backward, skipping other pilots. With none
// before it the answer is 0, so the first flight's pay is its whole total. Totals must already be
// filled.
int PreviousTotalPay(int index) {
  for (int i = index - 1; i >= 0; --i)
    if (CurrentPilots(Logbook[i])) return Totals[i].TotalPay;
  return 0;
}

// The out or in date and time texts of a record (its zulu set when the first out year is negative).
void RecordTime(const logrec& r, int in, char* date, int dateSize, char* time, int timeSize) {
  // The sign of OutYear picks the set for both ends of the flight: -2005 means the zulu fields
  // with year 2005, while 2005 means the local fields.
  const bool zulu = r.OutYear < 0;
  int year, day, hour, minute;
  if (!in) {
    year = zulu ? -r.OutYear : r.LocalOutYear, day = zulu ? r.OutDay : r.LocalOutDay;
    hour = zulu ? r.OutHour : r.LocalOutHour, minute = zulu ? r.LogOutMin : r.LocalOutMin;
  } else {
    // The arrival year may carry either sign in a zulu record, so its magnitude is used.
    year = zulu ? std::abs(r.InYear) : r.LocalInYear, day = zulu ? r.InDay : r.LocalInDay;
    hour = zulu ? r.InHour : r.LocalInHour, minute = zulu ? r.Min : r.LocalInMin;
  }
  // The result comes back in the shared DateText and TimeText buffers, which the next call
  // overwrites; copy them out at once. Either output pointer may be null to skip that text.
  FormatDateTime(year, day, hour, minute);
  if (date) scpy(date, dateSize, DateText);
  if (time) {
    scpy(time, timeSize, TimeText);
    // The formatted time is marked with Z, so a local time has that letter turned into L.
    if (!zulu)
      for (char* c = time; *c; ++c)
        if (*c == 'Z') *c = 'L';
  }
}

const char* CheckKind(const logrec& r) {
  // Bit 0x80 separates skill flights and missions from an ordinary check; ContractNo then decides,
  // with 0 and 1 as Skill and 2 upward as Mission.
  if (!(r.Check & 0x80)) return "Check";
  return r.ContractNo < 2 ? "Skill" : "Mission";
}

void Box(vplat::WindowHandle owner, const char* text, const char* caption) {
  vplat::MessageBoxShow(owner, text, caption, vplat::kMbOk);
}

// The selected entry's index, or -1 after telling the pilot (with the command's captions).
int EntryOrTell(vplat::WindowHandle page, const char* emptyCaption, const char* noneCaption) {
  // An empty list gets its own message, since asking the pilot to select a row would make no sense
  // there.
  if (PilotRowCount() == 0) {
    Box(page, kNoEntries, emptyCaption);
    return -1;
  }
  const int index = SelectedLogIndex();
  if (index < 0) Box(page, kSelectFirst, noneCaption);
  return index;
}

void WriteLogbook() { Writelog(0); }

void EnableButtons(vplat::WindowHandle page) {
  vplat::ItemEnable(page, kDetails, 1);
  // The four buttons that mark, export or erase entries follow EditFlag, while the details button
  // stays enabled whatever its value.
  const int edit = FlightLogPage.EditFlag == 1;
  for (int id : {kMarkExported, kMarkUnexported, kExport, kErase}) vplat::ItemEnable(page, id, edit);
  // The label names the order now on show, not the one a click would give; PageCommand sets the
  // same texts when it flips the order.
  vplat::ItemSetText(page, kOrder, FlightLogPage.NewestFirst ? "Oldest Last" : "Oldest First");
}

// The airline of the profile, its nodes and the logbook (the page's start and refresh share it).
int LoadFlightLogData() {
  // AirlineCode is shared, so its value is kept here and put back at the end. AirlineConfig isn't
  // put back: it stays loaded for the profile's airline, whose name and currency the page shows.
  char code[kAirlineCodeSize];
  scpy(code, sizeof code, AirlineCode);
  scpy(AirlineCode, sizeof AirlineCode, ProfileSettings.CurrentAirline);
  UpperCase(AirlineCode);
  LoadAirline();
  // Nodes are loaded when there is a node count or at least a first node name.
  if (AirlineConfig.NodeCount > 0 || AirlineConfig.NodeName[0][0]) LoadNodes();
  const int loaded = LoadLog();
  // The text log is written at most once until the page state is reset, although this function
  // runs on each refresh. A failed load, reported as a negative value, writes none and leaves the
  // flag clear for a later try.
  if (loaded >= 0 && OptionSettings.AUTO_AIRLINE_LOG > 0 && !FlightLogPage.TextLogWritten) {
    WriteLogText();
    FlightLogPage.TextLogWritten = 1;
  }
  // An empty saved code means no airline was set before, so the profile's code is left in place.
  if (code[0]) scpy(AirlineCode, sizeof AirlineCode, code);
  return loaded;
}

// The format must take exactly two strings, the pilot's name and then the airline's.
// SelectPilotName runs first because CurrentPilotName is read right after it.
void SetTitle(vplat::WindowHandle page, const char* format) {
  SelectPilotName();
  char title[160];
  std::snprintf(title, sizeof title, format, CurrentPilotName, AirlineConfig.NAME);
  vplat::ItemSetText(page, kTitle, title);
}

// The release file of an entry, read line by line while the text stays within 32768 characters.
void LoadEntryRelease(const logrec& r) {
  char folder[300], code[kAirlineCodeSize], path[400];
  LogbookFolder(folder, sizeof folder);
  scpy(code, sizeof code, ProfileSettings.CurrentAirline);
  UpperCase(code);
  // A nonzero Seq becomes part of the file name: flight 120 with Seq 2 to KBOS gives
  // release_120_2_KBOS, and with Seq 0 release_120_KBOS, each after the airline code.
  if (r.Seq != 0)
    std::snprintf(path, sizeof path, "%sManifests\\%s_release_%d_%d_%s.txt", folder, code, static_cast<int>(r.Logno),
                  r.Seq, r.DST);
  else
    std::snprintf(path, sizeof path, "%sManifests\\%s_release_%d_%s.txt", folder, code, static_cast<int>(r.Logno), r.DST);
  // Clearing the text first keeps the previous entry's release from showing when the file can't be
  // opened.
  ReleaseView.Text[0] = 0;
  int length = 0;
  if (vplat::File* f = vplat::FileOpen(path, "r")) {
    char line[1024];
    while (vplat::FileReadLine(f, line, sizeof line - 1) >= 0) {
      int n = static_cast<int>(std::strlen(line));
      while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
      // The sum counts the newline added below, and the limit leaves one byte for the terminating
      // zero.
      if (length + n + 1 > kReleaseViewSize - 1) break;  // the last whole line that fits
      std::memcpy(ReleaseView.Text + length, line, static_cast<size_t>(n));
      length += n;
      ReleaseView.Text[length++] = '\n';
      ReleaseView.Text[length] = 0;
    }
    vplat::FileClose(f);
  }
  // Fewer than 34 characters, newlines included, is treated as no release. That covers a file that
  // didn't open as well as one that is nearly empty.
  if (length < 34) SetReleaseViewText(kNoRelease);
}

// Removes one record from the logbook and, where present, from the extended log. Both are indexed
// alike, so they have to lose the same index or every later flight would be paired with the wrong
// extended record.
void EraseEntry(vplat::WindowHandle page, int index) {
  // A copy, not a reference: closing the gap overwrites this slot.
  const logrec r = Logbook[index];
  char text[200];
  std::snprintf(text, sizeof text, "You are sure you want to erase flight %d %s to %s?", static_cast<int>(r.Logno), r.SRC,
                r.DST);
  if (vplat::MessageBoxShow(page, text, "Erase Log Entry", vplat::kMbYesNo | vplat::kMbIconQuestion) != vplat::kIdYes)
    return;
  // The extended log is kept at the logbook's indexes: read it first when this run has not.
  if (AirlineConfig.RoutesLoaded && ExtendedLog.Count < 0) LoadLogExtended();
  const int extendedErased = EraseExtendedRecord(index);
  LogFormat("Deleting record %d.  Flight# %d from %s to %s - status = %d.", index, static_cast<int>(r.Logno), r.SRC,
            r.DST, static_cast<int>(r.Status));
  // Later records move down one place, so any index held from before the erase now points at a
  // different flight.
  for (int i = index; i + 1 < LogCount; ++i) Logbook[i] = Logbook[i + 1];
  --LogCount;
  // The vacated last slot is cleared, so the erased tail doesn't linger as a duplicate of the new
  // last record.
  Logbook[LogCount] = logrec{};
  FillFlightLogList();
  WriteLogbook();
  // The extended log is written only if a record was really removed from it.
  if (extendedErased) {
    WriteExtendedLog();
    EP(index);
  }
}

// The profit and loss question appears only when routes are loaded. Without them, or on any answer
// but Yes, control goes on to the VA export dialog.
void RunExport(vplat::WindowHandle page) {
  if (AirlineConfig.RoutesLoaded &&
      vplat::MessageBoxShow(page,
                            "Click \"Yes\" if you want to export your flight profit/loss data to a .csv file.\nClick "
                            "\"No\" if you want to export your flights to your VA.",
                            "Export Question", vplat::kMbYesNo | vplat::kMbIconQuestion) == vplat::kIdYes) {
    EP(kEconomicsAllStored);
    return;
  }
  // The flag keeps a second export dialog from opening while the first is running, and is cleared
  // once DialogRun returns.
  if (FlightLogPage.VaExportOpen) return;
  FlightLogPage.VaExportOpen = 1;
  vplat::DialogRun(AdminShell.Instance, kDialogVaExport, page, VaExportDlgProc, 0);
  // The list is refilled afterward because an export may change the sent status shown in it.
  FlightLogPage.VaExportOpen = 0;
  FillFlightLogList();
}

void PageCommand(vplat::WindowHandle page, int id) {
  switch (id) {
    case kOrder:
      FlightLogPage.NewestFirst = !FlightLogPage.NewestFirst;
      vplat::ItemSetText(page, kOrder, FlightLogPage.NewestFirst ? "Oldest Last" : "Oldest First");
      FillFlightLogList();
      break;
    case kDetails: {
      // DetailsOpen is set and cleared by the dialog itself; a click that arrives while it is set
      // is ignored.
      if (FlightLogPage.DetailsOpen) break;
      const int index = EntryOrTell(page, "Details", "Details");
      if (index < 0) break;
      // SelectedIndex must be set before the dialog runs: its later commands read it, as only the
      // init message carries the index in lParam.
      FlightLogPage.SelectedIndex = index;
      FlightLogPage.DetailsChanged = 0;
      vplat::DialogRun(AdminShell.Instance, kDialogLogEntry, page, LogEntryDlgProc, index);
      // The dialog only raises DetailsChanged; the refill and the write to disk wait until it has
      // closed, so several edits cost one save.
      if (FlightLogPage.DetailsChanged) {
        FillFlightLogList();
        WriteLogbook();
      }
      break;
    }
    case kMarkExported:
    case kMarkUnexported: {
      const int index = id == kMarkExported ? EntryOrTell(page, "Mark Exported", "Details")
                                            : EntryOrTell(page, "Details", "Unmark Exported");
      if (index < 0) break;
      // 1 shows as Sent and 2 as Already Sent. Unmarking stores 0, which clears either of them
      // back to Closed.
      Logbook[index].Reserved41 = id == kMarkExported ? 1 : 0;
      FillFlightLogList();
      WriteLogbook();
      break;
    }
    case kExport:
      RunExport(page);
      break;
    case kRelease: {
      const int index = EntryOrTell(page, "Dispatch Release", "Dispatch Release");
      if (index < 0) break;
      LoadEntryRelease(Logbook[index]);
      RunReleaseViewer(page);
      break;
    }
    case kErase: {
      const int index = EntryOrTell(page, "Details", "Details");
      if (index >= 0) EraseEntry(page, index);
      break;
    }
    default:
      break;
  }
}

// ---- the details dialog ---------------------------------------------------------------------------

const char* StatusWord(const logrec& r) {
  // Reserved41 is looked at only for a closed record, Status 1; any other status reads ACTIVE.
  if (r.Status != 1) return "ACTIVE";
  return r.Reserved41 == 1 ? "SENT" : r.Reserved41 == 2 ? "PREVIOUSLY SENT" : "CLOSED";
}

// The attribute lets the compiler check the arguments against the format: parameter 3 is the
// format and the values start at 4. Text over 255 characters is cut.
void Line(vplat::WindowHandle d, int id, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Line(vplat::WindowHandle d, int id, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  vplat::ItemSetText(d, id, text);
}

void DetailLine(vplat::WindowHandle d, const char* format, ...) __attribute__((format(printf, 2, 3)));
void DetailLine(vplat::WindowHandle d, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  vplat::ListAdd(d, kDetailList, text);
}

// Compares only the first two characters and returns null for a code not in the table, which
// callers must test before using the text.
const char* CancelText(const char* code) {
  struct Reason {
    const char* Code;
    const char* Text;
  };
  static const Reason kReasons[] = {
      {"CR", "Flight was reassigned to another pilot."},     {"CP", "Flight Canceled at the pilot's request."},
      {"CW", "Flight Canceled due to adverse weather"},      {"CM", "Flight Canceled due to mechanical fault."},
      {"CE", "Flight Canceled due to declared emergency."},
  };
  for (const Reason& r : kReasons)
    if (std::strncmp(code, r.Code, 2) == 0) return r.Text;
  return nullptr;
}

void FlagsText(const logrec& r, char* out, int size) {
  // The buffer must start empty: the flags are appended to it, and it is still empty at the end
  // only when none of the three bits is set. Special 5 gives Priority and Live.
  out[0] = 0;
  if (r.Special & 1) AppendBoundedEx(out, "Priority ", size, 1);
  if (r.Special & 2) AppendBoundedEx(out, "Fragile ", size, 1);
  if (r.Special & 4) AppendBoundedEx(out, "Live ", size, 1);
  if (!out[0]) scpy(out, size, "None");
}

// Fills the heading and the five lines under it. An unflown flight, a check flight and a canceled
// flight each return early, so the order of the tests decides which layout a record gets.
void HeadLines(vplat::WindowHandle d, const logrec& r) {
  if (r.Check != 0) {
    if (r.Check & 0x80) {
      if (r.ContractNo >= 2) Line(d, kHead, "Mission No %d", r.ContractNo);
      else Line(d, kHead, "Skills Development Flight - %s", CurrentPilotName);
    } else {
      Line(d, kHead, "Flight Check for %s - Cumulative Status", CurrentPilotName);
    }
  } else {
    Line(d, kHead, "Flight %d-%d from %s to %s alternate %s - Status: %s", static_cast<int>(r.Logno), r.Seq, r.SRC,
         r.DST, r.ALT[0] ? r.ALT : "NONE", StatusWord(r));
  }
  // All five lines are blanked first, because the early returns below fill only some of them.
  for (int id : {kLine1, kLine2, kLine3, kLine4, kLine5}) vplat::ItemSetText(d, id, "");
  char out[40], in[40], dateOut[16], dateIn[16];
  RecordTime(r, 0, dateOut, sizeof dateOut, out, sizeof out);
  RecordTime(r, 1, dateIn, sizeof dateIn, in, sizeof in);
  char departed[64], arrived[64];
  std::snprintf(departed, sizeof departed, "%s %s", dateOut, out);
  std::snprintf(arrived, sizeof arrived, "%s %s", dateIn, in);
  if (r.Status != 1) {
    // The value starts at -1, so if the simulator variable isn't delivered the text is the one for
    // a flight awaiting its pilot.
    double stage = -1;
    int32_t whole = -1;
    GetLvar("(L:ORVOSTAGE,number)", &stage, &whole, nullptr);
    vplat::ItemSetText(d, kLine1, OpenFlightStageText(static_cast<int>(stage)));
    return;
  }
  if (r.Check != 0) {
    Line(d, kLine1, "Departed %s Arrived %s Time %d:%02d", departed, arrived, r.Minutes / 60, r.Minutes % 60);
    // GoArounds counts the extra landings, so 0 is shown as one landing and 2 as three.
    Line(d, kLine2, "Aircraft %s/%s Landings: %d", r.ACType, r.ACID, r.GoArounds + 1);
    Line(d, kLine3, "Hits Sustained: %d", r.HitsOnUs);
    Line(d, kLine4, "Targets Damaged: %d", r.RedHits);
    char done[96] = "";
    if (r.Check & 1) AppendBoundedEx(done, "Steep Turn Complete", sizeof done, 1);
    if (r.Check & 2) AppendBoundedEx(done, " Stall Complete", sizeof done, 1);
    if (r.Check & 4) AppendBoundedEx(done, "Emergency Landing Complete", sizeof done, 1);
    vplat::ItemSetText(d, kLine5, done);
    return;
  }
  // A code that starts with C but isn't in the table falls through to the normal flight lines
  // instead of showing an empty reason.
  if (r.Code[0] == 'C' && CancelText(r.Code)) {
    vplat::ItemSetText(d, kLine1, CancelText(r.Code));
    return;
  }
  Line(d, kLine1, "Departed %s Arrived %s ETE %d:%02d ATE %d:%02d", departed, arrived, r.ETE / 60, r.ETE % 60,
       r.Minutes / 60, r.Minutes % 60);
  Line(d, kLine2, "Aircraft %s/%s Ground Speed %d Fuel Burn %d ", r.ACType, r.ACID, static_cast<int>(r.AvgGS),
       static_cast<int>(r.FuelBurn));
  // The G values are stored as ten-thousandths: 12500 is shown as 1.25.
  Line(d, kLine3, "Payload %d Min.G %3.2f Max.G %3.2f Landing Speed %d FPM", static_cast<int>(r.Payload),
       r.MinG / 10000.0, r.MaxG / 10000.0, r.LandSpeed);
  char flags[64];
  FlagsText(r, flags, sizeof flags);
  if (r.FlightNo2 > 0) {
    char code[kAirlineShortSize];
    scpy(code, sizeof code, AirlineConfig.CODE);
    Line(d, kLine4, "VA: %s%d Flags: %s", code, r.FlightNo2, flags);
  } else {
    Line(d, kLine4, "Special Flags: %s", flags);
  }
  if (r.ContractNo) Line(d, kLine5, "Contract #%d-%d Stage #%d ", r.ContractNo, r.ContractSub, r.ContractStage);
  else vplat::ItemSetText(d, kLine5, "No contract associated with this flight");
}

// Requires a closed flight whose extended record exists and has the same flight number, compared
// on the low 16 bits. A negative ExtendedLog.Count, meaning not loaded, fails the first test
// before the record is read.
bool CanRecalculate(int index) {
  const logrec& r = Logbook[index];
  return index < ExtendedLog.Count && r.Status == 1 &&
         ExtendedLog.Record[index].Logno == static_cast<uint16_t>(r.Logno & 0xFFFF);
}

// Recalculate is hidden when it can't apply, while Appeal is only disabled, since its state can
// change while the dialog is open.
void InitDetails(vplat::WindowHandle d, int index) {
  FlightLogPage.DetailsOpen = 1;
  ReportWriteFailure();
  SelectPilotName();
  const logrec& r = Logbook[index];
  HeadLines(d, r);
  vplat::ItemShow(d, kRecalculate, CanRecalculate(index) ? 1 : 0);
  vplat::ItemEnable(d, kAppeal, FlightLogPage.EditFlag == 1 && r.Status == 1);
  FillLogEntryDetails(d, index);
}

void Recalculate(vplat::WindowHandle d, int index) {
  // Tested again here, as the extended log may no longer match what it held when the button was
  // shown.
  if (!CanRecalculate(index)) return;
  if (vplat::MessageBoxShow(d, "Click 'Yes' to recalculate your Airline's Economic Data\nbeginning with this flight.",
                            "Recalculate Economy?", vplat::kMbYesNo | vplat::kMbIconQuestion) != vplat::kIdYes)
    return;
  // A negative result stops everything before the write, so the stored extended log is left as it
  // was.
  if (ClearExtendedLog(index, 1) < 0) return;
  WriteExtendedLog();
  EP(index);
  FillLogEntryDetails(d, index);
}

// Penalty items left on the closed record's score sheet.
bool PenaltiesLeft(int index) {
  // Scores the flight again to be sure the shared ScoreSheet belongs to this record and reflects
  // its present values.
  ScoreFlight(index);
  // The last line is left out because it holds the total, not an item. Headings and text-only
  // lines, marked by kInfoPoints, don't count either.
  for (int i = 0; i + 1 < ScoreSheet.Count; ++i) {
    const ScoreLine& l = ScoreSheet.Line[i];
    if (l.Kind != kScoreHeading && l.Points != kInfoPoints && l.Points < 0) return true;
  }
  return false;
}

void Appeal(vplat::WindowHandle d, int index) {
  // The result has three cases: negative closes the dialog, zero leaves everything as it was, and
  // positive means the record changed and must be shown again and saved.
  const int result = AppealPenalties(d, index);
  if (result < 0) {
    FlightLogPage.DetailsOpen = 0;
    vplat::DialogEnd(d, vplat::kIdCancel);
    return;
  }
  if (result == 0) return;
  FlightLogPage.DetailsChanged = 1;
  // The button is off while the sheet is rebuilt, then comes back only if a penalty remains to
  // appeal.
  vplat::ItemEnable(d, kAppeal, 0);
  FillLogEntryDetails(d, index);
  vplat::ItemEnable(d, kAppeal, FlightLogPage.EditFlag == 1 && Logbook[index].Status == 1 && PenaltiesLeft(index));
}

}  // namespace

const char* OpenFlightStageText(int stage) {
  static const char* const kStages[8] = {"(Flight is Awaiting PIC)", "(ACARS Login)",     "Pre-Load Status",
                                         "Loading",                  "Taxi for Departure", "Enroute",
                                         "Taxi to Gate/Ramp",        "Unload"};
  // Stage -1 maps to the first text and 6 to the last; values outside that range take the nearest
  // end, so 9 shows as Unload.
  const int at = std::clamp(stage + 1, 0, 7);
  return kStages[at];
}

// Needs Totals filled for this index by ComputeRowTotals. The two pay totals come from the caller,
// since only it knows the order of the walk.
void BuildFlightLogRow(int index, int totalPay, int previousTotalPay, FlightLogRow* row) {
  const logrec& r = Logbook[index];
  const RowTotals& t = Totals[index];
  auto cell = [&](int c, const char* format, auto... values) {
    std::snprintf(row->Cell[c], kFlightLogCellSize, format, values...);
  };
  const bool open = r.Status == 0;
  cell(0, "%d", static_cast<int>(r.Logno));
  cell(1, "%s", open ? "Open" : r.Status != 1 ? "Closed" : r.Reserved41 == 1 ? "Sent" : r.Reserved41 == 2 ? "Already Sent" : "Closed");
  cell(2, "%s", r.SRC);
  cell(3, "%s", r.Check != 0 ? CheckKind(r) : r.DST);
  char date[16], time[16];
  RecordTime(r, 0, date, sizeof date, time, sizeof time);
  cell(4, "%s", date);
  cell(5, "%s", time);
  if (open) {
    cell(6, "%s", "  --:--");
  } else {
    // The time buffer is reused for the arrival, which is possible only because the departure has
    // already been copied into its cell.
    RecordTime(r, 1, nullptr, 0, time, sizeof time);
    cell(6, "%s", time);
  }
  cell(7, "%s %s", r.ACType, r.ACID);
  cell(8, "%d", static_cast<int>(r.Payload));
  // A closed flight outside the running totals has no score from the walk, so it is scored here,
  // which overwrites the shared ScoreSheet.
  cell(9, "%d", r.PAX);
  if (open) cell(10, "%s", "--");
  else cell(10, "%d", t.Counted ? t.Score : ScoreFlight(index));
  // Pay for one flight is the growth of the running total: 1450 after 1200 shows 250. An uncounted
  // record carries the same total and shows 0.
  cell(11, "%s%d", AirlineConfig.CURRENCY, totalPay - previousTotalPay);
  // Level 0 is shown as 1, and the display stops at 10, so Level 12 also shows as 10.
  cell(12, "%d", std::min(t.Level + 1, 10));
  cell(13, "%d", t.LevelScore);
  cell(14, "%d", t.Hours);
  cell(15, "%d", t.Average);
  cell(16, "%s", r.Code);
}

// Rebuilds the whole list and returns the pilot's row count. Without a page window it only counts.
// Clearing the list also drops the selection, so commands fetch their index before calling this.
int FillFlightLogList() {
  const int count = std::min(std::max(LogCount, 0), kLogbookSize);
  const int rows = PilotRowCount();
  vplat::WindowHandle page = FlightLogPage.Page;
  if (!page) return rows;
  vplat::ListViewClear(page, kList);
  if (rows == 0) return 0;
  ComputeRowTotals();
  static FlightLogRow row;
  const char* cells[kFlightLogColumns];
  // The cell pointers are set once, because each pass rewrites the same static row buffers in
  // place.
  for (int c = 0; c < kFlightLogColumns; ++c) cells[c] = row.Cell[c];
  int previousPay = 0;  // oldest first: the totals of the record before in the walk
  for (int n = 0; n < count; ++n) {
    const int i = FlightLogPage.NewestFirst ? count - 1 - n : n;
    if (!CurrentPilots(Logbook[i])) continue;
    // Newest first, the older record hasn't been visited yet and must be searched for; oldest
    // first, its total is simply carried over from the last pass.
    const int before = FlightLogPage.NewestFirst ? PreviousTotalPay(i) : previousPay;
    BuildFlightLogRow(i, Totals[i].TotalPay, before, &row);
    vplat::ListViewAddRow(page, kList, cells, kFlightLogColumns);
    previousPay = Totals[i].TotalPay;
  }
  return rows;
}

// Walks the records in the same order and with the same pilot filter as the fill. With five
// records, newest first, and only 4 and 2 belonging to the pilot, row 1 gives index 2. If
// NewestFirst changes without a refill, the rows map to the wrong flights.
int SelectedLogIndex() {
  if (!FlightLogPage.Page) return -1;
  const int selected = vplat::ListViewSelected(FlightLogPage.Page, kList);
  if (selected < 0) return -1;
  const int count = std::min(std::max(LogCount, 0), kLogbookSize);
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const int i = FlightLogPage.NewestFirst ? count - 1 - k : k;
    if (!CurrentPilots(Logbook[i])) continue;
    if (n++ == selected) return i;
  }
  return -1;
}

void RefreshFlightLogList(vplat::WindowHandle page) {
  // A null page stands for the one on show; with no page open there is nothing to refresh and no
  // data is loaded.
  if (!page) page = FlightLogPage.Page;
  if (!page) return;
  LoadFlightLogData();
  SetTitle(page, "Log for %s flying for %s");
  FillFlightLogList();
}

// Shows the schedule for a flight not yet closed and the score sheet for a closed one. The list is
// cleared before the index check, so a bad index leaves it empty.
void FillLogEntryDetails(vplat::WindowHandle d, int index) {
  vplat::ListClear(d, kDetailList);
  if (index < 0 || index >= LogCount) return;
  const logrec& r = Logbook[index];
  if (r.Status != 1) {
    DetailLine(d, "This Flight has not started.");
    const bool zulu = r.OutYear < 0;
    const char* kind = zulu ? "Zulu" : "Local";
    // A zero year means that time was not set, and its line is left out.
    if (zulu ? r.OutYear != 0 : r.LocalOutYear != 0)
      DetailLine(d, "Scheduled Departure (%s): %02d:%02d", kind, zulu ? r.OutHour : r.LocalOutHour,
                 zulu ? r.LogOutMin : r.LocalOutMin);
    if (zulu ? r.InYear != 0 : r.LocalInYear != 0)
      DetailLine(d, "Scheduled Arrival (%s): %02d:%02d", kind, zulu ? r.InHour : r.LocalInHour,
                 zulu ? r.Min : r.LocalInMin);
    char fuel[32];
    // The magnitude is taken because the sign of FuelBurn isn't meant for display here.
    FormatWeight(std::abs(static_cast<int>(r.FuelBurn)), ProfileSettings.Weight, 0, fuel, 16);
    DetailLine(d, "Estimated Fuel Requirement: %s", fuel);
    DetailLine(d, "Estimated Time Enroute (Block): %02d:%02d", r.ETE / 60, r.ETE % 60);
    DetailLine(d, "%s", r.SnapWind < 0 ? "(Block Time based on zero winds.)" : "(Block Time based on winds aloft.)");
    if (!r.ALT[0]) DetailLine(d, "(No alternate assigned.)");
    if (r.PAX != 0) DetailLine(d, "Scheduled Passengers: %d", r.PAX);
    DetailLine(d, "Scheduled Payload: %d", static_cast<int>(r.Payload));
    if (r.FlightNo2 > 0) DetailLine(d, "The VA Flight ID is: %s%d", AirlineConfig.CODE, r.FlightNo2);
    return;
  }
  // ScoreSheet is shared and holds the last flight scored, so it must be filled right before it is
  // read.
  ScoreFlight(index);
  for (int i = 0; i < ScoreSheet.Count; ++i) {
    const ScoreLine& l = ScoreSheet.Line[i];
    // kInfoPoints marks a line that is text only; this test comes first so the marker is never
    // printed as a score.
    if (l.Points == kInfoPoints) {
      DetailLine(d, "%s", l.Text);
    } else if (l.Kind == kScoreHeading || i == ScoreSheet.Count - 1) {
      char grade[8] = "";
      ScoreToGrade(l.Points, grade, sizeof grade);
      DetailLine(d, "%s %s%d%s %s", l.Text, "= ", l.Points, "", grade);
    } else {
      DetailLine(d, "%s %s%d%s %s", l.Text, l.Points > 0 ? "(+" : "(", l.Points, ")", "");
    }
  }
}

intptr_t VT_WINDOW_CALL FlightLogPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      // The window is stored first because filling the list and reading the selection both go
      // through FlightLogPage.Page.
      FlightLogPage.Page = page;
      ReportWriteFailure();
      LoadFlightLogData();
      SetTitle(page, "%s flying for %s");
      vplat::ListViewSetColumns(page, kList, kColumns, kFlightLogColumns);
      FillFlightLogList();
      // Brings PilotTotals up to the last record after the list has been built; an empty logbook
      // passes -1.
      ComputePilotTotals(LogCount - 1);
      vplat::ItemSetText(page, kExplanation, kExplanationText);
      EnableButtons(page);
      return 1;
    case vplat::kWmCommand:
      if (vplat::CommandCode(wParam) == vplat::kBnClicked) PageCommand(page, static_cast<int>(vplat::CommandId(wParam)));
      return 1;
    case vplat::kWmNotify:
      // Each time the page's tab becomes active the logbook is loaded again, which is why edits
      // are written as soon as they are made.
      if (lParam && vplat::NotifyOf(lParam)->Code == vplat::kPsnSetActive) RefreshFlightLogList(page);
      return 0;
    case vplat::kWmDestroy:
      // Clears the window only if it is still this one, so that a late destroy message can't
      // detach a newer page.
      if (FlightLogPage.Page == page) FlightLogPage.Page = nullptr;
      return 0;
    default:
      return 0;
  }
}

intptr_t VT_WINDOW_CALL LogEntryDlgProc(vplat::WindowHandle d, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      InitDetails(d, static_cast<int>(lParam));
      return 1;
    case vplat::kWmCommand: {
      const int id = static_cast<int>(vplat::CommandId(wParam));
      if (id == vplat::kIdOk || id == vplat::kIdCancel) {
        // Every way out of the dialog must clear DetailsOpen, or the details button would ignore
        // all later clicks.
        FlightLogPage.DetailsOpen = 0;
        vplat::DialogEnd(d, id);
      } else if (id == kRecalculate) {
        Recalculate(d, FlightLogPage.SelectedIndex);
      } else if (id == kChangeVaId) {
        // Only a result of 1 counts as a change; anything else leaves the record unsaved and the
        // list as it is.
        if (ChangeVaFlightNumber(d, FlightLogPage.SelectedIndex) == 1) {
          FlightLogPage.DetailsChanged = 1;
          FillLogEntryDetails(d, FlightLogPage.SelectedIndex);
        }
      } else if (id == kAppeal) {
        Appeal(d, FlightLogPage.SelectedIndex);
      }
      return 1;
    }
    case vplat::kWmClose:
      FlightLogPage.DetailsOpen = 0;
      vplat::DialogEnd(d, vplat::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

// Puts every member back to its initial value, including the window, the sort order, the dialog
// guards and the mark that the text log was written.
void ResetFlightLogPageState() { FlightLogPage = FlightLogPageRec{}; }

}  // namespace vt
