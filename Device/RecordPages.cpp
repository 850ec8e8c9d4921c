// The pilot's record pages (RecordPages.h).
#include "Device/RecordPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "WorldData/AirlineConfig.h"

namespace vt {

// Draws the pilot's history summary, single flight records and the score audit, and works their
// keys. Each draw binds key codes; RecordPageCode hands a pressed code to the handler of the page,
// which changes RecordPages or the current page and usually draws again. RecordPages.Cursor names
// the logbook record for both the flight record and its audit. ScoreSheet is shared and describes
// the flight scored last, so ScoreFlight has to run for the right record before the sheet is read.
RecordPagesRec RecordPages;

void ResetRecordPagesState() { RecordPages = RecordPagesRec{}; }

namespace {

constexpr int kPagePreflightMenu = 10;
// The three pages share these codes, and the page decides what a code does: 1 is DETAILS> on the
// summary, the next record on the flight record and the next screen on the audit.
constexpr int kCodeNext = 1;
constexpr int kCodePrevious = 2;
constexpr int kCodeFirst = 3;
constexpr int kCodeLast = 4;
// Opens the audit from the flight record; on the audit itself it moves the selection.
constexpr int kCodeJustify = 5;
constexpr int kCodeWaive = 6;
constexpr int kCodeReturn = 9;
constexpr int kCodeReset = 10;

struct StatusText {
  const char* code;
  const char* text;
};
constexpr StatusText kStatusTexts[] = {
    {"CW", "(Canceled/Weather)"},  {"CM", "(Canceled/Mech.)"},      {"CP", "(Canceled/Pilot)"},
    {"CR", "(Canceled/Reassigned)"}, {"DP", "(Delayed/Pilot)"},     {"DW", "(Delayed/Weather)"},
    {"DM", "(Delayed/Mech.)"},     {"AW", "(Diverted/Weather)"},    {"AM", "(Diverted/Mech.)"},
    {"AC", "(Diverted/Emergency)"}, {"AO", "(Diverted/Other)"},     {"XX", "(CRASH)"},
};

void Line(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignLeft, kFontSmall, text, colour);
}
void Centre(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, kFontSmall, text, colour);
}

void Redraw(int page) {
  // The page must be set first, since DrawVcduPage draws whatever CurrentPage holds.
  SetPage(page);
  DrawVcduPage();
}

// Compares exactly two characters, so the code needs no terminator but must have two readable
// characters.
bool SameCode(const char* code, const char* two) { return code[0] == two[0] && code[1] == two[1]; }

// ---- page 18 ------------------------------------------------------------------------------------
// The name of level 1..10 (the airline's pay-level names); level 0 is named as level 1.
const char* LevelName(int level) {
  // Names start at level 1, so level 1 reads row 0. A level outside the name table also falls back
  // to row 0.
  const int row = level > 0 && level <= kPayLevels ? level - 1 : 0;
  return AirlineConfig.PayLevelName[row];
}
// Pay is indexed by the level itself, not by level - 1 as the names are. Levels below 0 use row 0
// and levels past the table use its last row.
int LevelPay(int level) { return PilotLevelTable[level < kPilotLevels ? (level > 0 ? level : 0) : kPilotLevels - 1].PayPerHour; }

void DrawHistorySummary() {
  WritePageHeader(1, 1, "History Summary", kPageHistorySummary);
  HistoryFiguresRec h;
  ComputeHistoryFigures(&h);
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "Total Flights: %d", h.Flights);
  Line(2, text);
  std::snprintf(text, sizeof text, "Total Time   : %d:%02d", h.Minutes / 60, h.Minutes % 60);
  Line(3, text);
  std::snprintf(text, sizeof text, "Level: %s", h.LevelName);
  Line(4, text, kColourWhite);
  std::snprintf(text, sizeof text, "Pay  : $%d/hr", h.Pay);
  Line(5, text);
  std::snprintf(text, sizeof text, "Score: %d (%d %s)", h.AverageScore, h.Flights, h.Flights == 1 ? "flight" : "flights");
  Line(6, text);
  std::snprintf(text, sizeof text, "Cash Earned: $%d.00", h.Cash);
  Line(7, text);
  // The top level has no following one, so the rows for time, score and pay to go give way to a
  // fixed text.
  if (!h.Top) {
    std::snprintf(text, sizeof text, "Time to Next : %d:%02d", h.NextMinutes / 60, h.NextMinutes % 60);
    Line(8, text);
    std::snprintf(text, sizeof text, "Score to Next: %d", h.NextScore);
    Line(9, text);
    std::snprintf(text, sizeof text, "Next: $%d/hr %s", h.NextPay, h.NextName);
    Line(10, text, kColourWhite);
  } else {
    Line(8, "Next Level:", kColourWhite);
    Line(9, "You're on Top!", kColourWhite);
  }
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "DETAILS>");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, kCodeNext);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void HistorySummaryCode(int code) {
  if (code == kCodeNext) {
    // Opens at the last log entry and passes this page along, so RETURN on the flight record comes
    // back here.
    OpenFlightRecord(LastLogIndex(), kPageHistorySummary);
  } else if (code == kCodeReturn || code == kCodeReset) {
    Redraw(kPagePreflightMenu);
  }
}

// ---- page 19 ------------------------------------------------------------------------------------

}  // namespace

// Keeps LogCount within 0 to kLogbookSize, so an index below the result stays inside Logbook.
int RecordCount() { return LogCount > 0 ? (LogCount < kLogbookSize ? LogCount : kLogbookSize) : 0; }

void RecordTimeText(char* out, int size, int zulu, int year, int day, int hour, int minute) {
  // Logged years can be negative as the mark of a zulu time, so the sign is removed before
  // formatting.
  FormatDateTime(std::abs(year), day, hour, minute);
  char time[16];
  // Works on a copy, so changing the final Z to L for a local time leaves the shared TimeText as
  // it was.
  std::snprintf(time, sizeof time, "%s", TimeText);
  const size_t n = std::strlen(time);
  if (!zulu && n > 0 && time[n - 1] == 'Z') time[n - 1] = 'L';
  std::snprintf(out, size, "%s %s", DateText, time);
}

void RecordFlagsText(const logrec& r, char* out, int size) {
  static const char* const kWords[] = {"Priority", "Fragile", "Live", "Ferry"};
  // Written before any flag is tested, so a record without flags or passengers yields an empty
  // text; size must be at least 1.
  out[0] = 0;
  int used = 0;
  // snprintf returns the length it wanted, so used can pass size when the text is cut; the size
  // tests then stop further writing. Special 5 with 3 passengers gives "Priority Live 3 PAX".
  for (int bit = 0; bit < 4 && used < size; ++bit)
    if (r.Special & (1 << bit)) used += std::snprintf(out + used, size - used, "%s%s", used ? " " : "", kWords[bit]);
  if (r.PAX > 0 && used < size) std::snprintf(out + used, size - used, "%s%d PAX", used ? " " : "", r.PAX);
}

void RecordArrivalText(const logrec& r, char* out, int size) {
  // Canceled and crashed flights have no arrival to judge. Diverted ones are not listed and are
  // still timed.
  static const char* const kNoArrival[] = {"CW", "CM", "CR", "XX", "CP"};
  for (const char* c : kNoArrival) {
    if (SameCode(r.Code, c)) {
      std::snprintf(out, size, "Arrival  : N/A");
      return;
    }
  }
  int late = 0, early = 0;
  // A negative d is late, a positive one early, and the minutes shown count from the edge of the
  // tolerance: d = -20 with late = 15 reads "5 LATE", while d = -15 is still on time.
  const int d = OnTimeTolerance(r.ETE, r.Minutes, &late, &early);
  if (d < 0 && -d > late)
    std::snprintf(out, size, "Arrival  : %d LATE", -d - late);
  else if (d > early)
    std::snprintf(out, size, "Arrival  : %d EARLY", d - early);
  else
    std::snprintf(out, size, "Arrival  : ON-TIME");
}

// Reads ScoreSheet.Justified, so ScoreFlight must have run last for this same record.
int RecordReasonRefused(const logrec& r) {
  if (!RecordStatusText(r.Code)[0] || SameCode(r.Code, "XX")) return 0;
  // A code with M as its second letter, the mechanical reasons, is accepted even when the sheet is
  // not justified.
  return ScoreSheet.Justified || r.Code[1] == 'M' ? 0 : 1;
}

void ComputeHistoryFigures(HistoryFiguresRec* out) {
  ComputePilotTotals(LastLogIndex());
  const PilotTotalsRec& t = PilotTotals;
  int level = t.Level;
  // The level is held within 0 to kPilotLevels; the upper end is the top level and has no table
  // row of its own.
  if (level < 0) level = 0;
  if (level > kPilotLevels) level = kPilotLevels;
  HistoryFiguresRec& h = *out;
  h.Flights = t.Flights;
  h.Minutes = t.Minutes;
  h.Level = level;
  h.Pay = LevelPay(level);
  h.AverageScore = t.AverageScore;
  h.Cash = t.TotalPay;
  h.LevelName = LevelName(level);
  h.Top = level >= kPilotLevels ? 1 : 0;
  // Cleared first, so that a pilot at the top gets zeros and an empty name for the next level.
  h.NextMinutes = h.NextScore = h.NextPay = 0;
  h.NextName = "";
  if (!h.Top) {
    // The next level is reached through the level table's row of the present level.
    const PilotLevelRow& next = PilotLevelTable[level];
    // Time already flown beyond the requirement counts as 0, not as a negative rest. A row of 100
    // hours with 5400 minutes flown leaves 600, shown as 10:00.
    h.NextMinutes = next.Hours * 60 - t.Minutes > 0 ? next.Hours * 60 - t.Minutes : 0;
    h.NextScore = next.AverageScore;
    h.NextPay = LevelPay(level + 1);
    h.NextName = LevelName(level + 1);
  }
}

namespace {

void DrawFlightRecord() {
  ComputePilotStats();
  const int count = RecordCount();
  char text[kScreenTextSize];
  // With an empty logbook there is no record to index, so the page offers RETURN alone and ends
  // here.
  if (count == 0) {
    WritePageHeader(1, 1, "Flight Record", kPageFlightRecord);
    Centre(6, "You have not made any");
    Centre(7, "flights.");
    AddLskLabel(6, "<RETURN");
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
    BindPageKeys(0, 0, 0, 1);
    PageLive = 0;
    return;
  }
  // The corrected cursor is stored back, so the key handler starts from the record on the screen.
  const int i = RecordPages.Cursor = FirstIfOutside(RecordPages.Cursor, count);
  const logrec& r = Logbook[i];
  std::snprintf(text, sizeof text, "Flight Record %d", i + 1);
  WritePageHeader(i + 1, count, text, kPageFlightRecord);
  std::snprintf(text, sizeof text, "Flight %d %.15s", r.Logno, r.ACType);
  Line(2, text, kColourWhite);
  char flags[kScreenTextSize];
  RecordFlagsText(r, flags, sizeof flags);
  std::snprintf(text, sizeof text, "%.5s-%.5s %s", r.SRC, r.DST, flags);
  Line(3, text);
  // A negative out year marks a record kept in zulu. The same choice serves the arrival below, so
  // both stamps use one time base.
  const bool zulu = r.OutYear < 0;
  char stamp[kScreenTextSize];
  if (zulu)
    RecordTimeText(stamp, sizeof stamp, 1, r.OutYear, r.OutDay, r.OutHour, r.LogOutMin);
  else
    RecordTimeText(stamp, sizeof stamp, 0, r.LocalOutYear, r.LocalOutDay, r.LocalOutHour, r.LocalOutMin);
  std::snprintf(text, sizeof text, "Out %s", stamp);
  Line(4, text);
  // An unfinished flight (status 0) has no score to audit: its R6 key stays dead and the AUDIT>
  // label is left off.
  const int justifyCode = r.Status != 0 ? kCodeJustify : 0;
  if (r.Status == 0) {
    Centre(6, "FLIGHT INCOMPLETE", kColourWhite);
  } else {
    if (zulu)
      RecordTimeText(stamp, sizeof stamp, 1, r.InYear, r.InDay, r.InHour, r.Min);
    else
      RecordTimeText(stamp, sizeof stamp, 0, r.LocalInYear, r.LocalInDay, r.LocalInHour, r.LocalInMin);
    std::snprintf(text, sizeof text, "In  %s", stamp);
    Line(5, text);
    RecordArrivalText(r, text, sizeof text);
    Line(6, text);
    char letters[8];
    std::snprintf(text, sizeof text, "Condition: %d/10",
                  CargoDamageRating(r.Special, r.PAX, r.MinG, r.MaxG, r.LandSpeed, r.AltMins, r.Code, letters));
    Line(7, text);
    // Must come before RecordReasonRefused below, which reads the sheet this call fills.
    const int score = ScoreFlight(i);
    std::snprintf(text, sizeof text, "Score    : %d", score);
    Line(8, text, kColourWhite);
    const char* status = RecordStatusText(r.Code);
    if (status[0]) Centre(9, status);
    if (RecordReasonRefused(r)) Centre(11, "(Reason Not Accepted)", kColourYellow);
  }
  AddLskLabel(5, "<FIRST");
  AddLskLabel(11, "LAST>");
  AddLskLabel(6, "<RETURN");
  if (justifyCode) AddLskLabel(12, "AUDIT>");
  BindLineSelectKeys(0, 0, 0, 0, kCodeFirst, kCodeReturn, 0, 0, 0, 0, kCodeLast, justifyCode);
  // NEXT and PREV are bound only where a neighbour exists: on record 1 of 3 NEXT works and PREV is
  // 0.
  BindPageKeys(i + 1 < count ? kCodeNext : 0, i > 0 ? kCodePrevious : 0, 0, 1);
  // The VCOM offers F1 and F2 only where a record lies that way.
  const int flags2[kFunctionFlags] = {i + 1 < count ? 1 : 0, i > 0 ? 1 : 0, 1, 1, justifyCode ? 1 : 0, -1, -1, -1, 1, -1, -1};
  // Has to follow the two bind calls, because each of them turns F1 to F10 on and would undo these
  // flags. An entry of -1 leaves its flag as it is.
  EnableFunctionKeys(flags2);
  PageLive = 0;
}

void FlightRecordCode(int code) {
  const int count = RecordCount();
  int& cursor = RecordPages.Cursor;
  // Brought into range before use, as the log may have changed since the last draw. The reference
  // writes straight into RecordPages, where the redraw at the end picks it up.
  cursor = FirstIfOutside(cursor, count);
  switch (code) {
    case kCodeNext:
      if (cursor + 1 < count) cursor = Increment(cursor);
      break;
    case kCodePrevious:
      if (cursor > 0) cursor = Decrement(cursor);
      break;
    case kCodeFirst:
      cursor = 0;
      break;
    case kCodeLast:
      cursor = count > 0 ? count - 1 : 0;
      break;
    case kCodeJustify:
      if (count == 0 || Logbook[cursor].Status == 0) return;
      // The audit starts at its first line with nothing selected, not where the audit of another
      // flight was left.
      RecordPages.SheetCursor = 0;
      RecordPages.Selected = -1;
      SetPage(kPageScoreAudit);
      break;
    case kCodeReturn:
    case kCodeReset:
      SetPage(RecordPages.ReturnPage);
      break;
    default:
      return;
  }
  DrawVcduPage();
}

// ---- page 40 ------------------------------------------------------------------------------------
bool Waivable(const ScoreLine& line) { return line.WaiverLow != 0 || line.WaiverHigh != 0; }

void DrawScoreAudit() {
  const int count = RecordCount();
  const int record = FirstIfOutside(RecordPages.Cursor, count);
  // Scored on each draw, because the shared sheet may hold another flight by now.
  if (count > 0) ScoreFlight(record);
  const int lines = count > 0 ? ScoreSheet.Count : 0;
  int& first = RecordPages.SheetCursor;
  first = FirstIfOutside(first, lines);
  // A selection past the end of the sheet is dropped before it is used as an index below.
  if (RecordPages.Selected >= lines) RecordPages.Selected = -1;
  // Rounds up, so one line more than a full screen makes a second screen; an empty sheet still
  // counts as 1.
  const int screens = lines > 0 ? (lines + kAuditLinesShown - 1) / kAuditLinesShown : 1;
  WritePageHeader(first / kAuditLinesShown + 1, screens, "Score Audit", kPageScoreAudit);
  char text[kScreenTextSize];
  for (int k = 0; k < kAuditLinesShown && first + k < lines; ++k) {
    const ScoreLine& l = ScoreSheet.Line[first + k];
    const bool selected = first + k == RecordPages.Selected;
    std::snprintf(text, sizeof text, "%s%.19s", selected ? ">" : "", l.Text);
    Line(2 + k, text, selected ? kColourWhite : Waivable(l) ? kColourCyan : kColourGreen);
    // Lines that only inform carry kInfoPoints and get no figure.
    if (l.Points != kInfoPoints) {
      // The sign is written apart from the padded number so that the column lines up: 12 gives
      // "+12" and -5 gives "- 5".
      std::snprintf(text, sizeof text, "%c%2d", l.Points > 0 ? '+' : '-', std::abs(l.Points));
      AddScreenText(2 + k, kAlignRight, kFontSmall, text, selected ? kColourWhite : kColourGreen);
    }
  }
  // The test for a selection comes first, since -1 must not reach the array.
  const bool canWaive = RecordPages.Selected >= 0 && Waivable(ScoreSheet.Line[RecordPages.Selected]);
  AddLskLabel(5, "<SELECT");
  if (canWaive) AddLskLabel(11, "WAIVE>");
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, kCodeJustify, kCodeReturn, 0, 0, 0, 0, canWaive ? kCodeWaive : 0, 0);
  const bool more = first + kAuditLinesShown < lines;
  BindPageKeys(more ? kCodeNext : 0, first > 0 ? kCodePrevious : 0, 0, 1);
  PageLive = 0;
}

// The next line of the sheet after the selection that the record may waive (-1 when none).
int NextWaivable(int after) {
  for (int k = after + 1; k < ScoreSheet.Count; ++k)
    if (Waivable(ScoreSheet.Line[k])) return k;
  for (int k = 0; k <= after && k < ScoreSheet.Count; ++k)
    if (Waivable(ScoreSheet.Line[k])) return k;
  return -1;
}

// The selected line's bits go into the record, which is scored again and written.
void WaiveSelected(int record) {
  const ScoreLine& l = ScoreSheet.Line[RecordPages.Selected];
  logrec& r = Logbook[record];
  // Taken before ScoreFlight runs, because l refers into the sheet that scoring fills again. The
  // cast must precede the shift, as a 32-bit value cannot be shifted by 32: high 1 and low 0 give
  // 100000000 hex.
  const uint64_t bits = (static_cast<uint64_t>(l.WaiverHigh) << 32) | l.WaiverLow;
  const int before = ScoreFlight(record);
  // Added to the bits already there, so earlier waivers of the flight are kept.
  r.PenaltyWaivers |= bits;
  const int after = ScoreFlight(record);
  LogFormat("Score waiver %llX flight %d: %d to %d", static_cast<unsigned long long>(bits), r.Logno, before, after);
  // The new scoring may have changed the sheet, so the old line number no longer counts.
  RecordPages.Selected = -1;
  Writelog(0);
}

void ScoreAuditCode(int code) {
  const int count = RecordCount();
  const int record = FirstIfOutside(RecordPages.Cursor, count);
  // The sheet is filled for this record before its line count and waiver bits are used below.
  if (count > 0) ScoreFlight(record);
  const int lines = count > 0 ? ScoreSheet.Count : 0;
  int& first = RecordPages.SheetCursor;
  first = FirstIfOutside(first, lines);
  switch (code) {
    case kCodeNext:
      if (first + kAuditLinesShown < lines) first += kAuditLinesShown;
      break;
    case kCodePrevious:
      // Stops at 0 when less than a full screen lies above.
      first = first >= kAuditLinesShown ? first - kAuditLinesShown : 0;
      break;
    case kCodeFirst:
      first = 0;
      break;
    case kCodeLast:
      // Finds the first line of the last screen by dropping the remainder: were 8 lines shown, 20
      // lines would start it at 19 / 8 * 8 = 16.
      first = lines > kAuditLinesShown ? (lines - 1) / kAuditLinesShown * kAuditLinesShown : 0;
      break;
    case kCodeJustify: {
      // Repeated presses walk through the waivable lines in turn; when there are none the
      // selection becomes -1 and the screen stays where it is.
      const int k = NextWaivable(RecordPages.Selected);
      RecordPages.Selected = k;
      // The screen follows the selection.
      if (k >= 0) first = k / kAuditLinesShown * kAuditLinesShown;
      break;
    }
    case kCodeWaive:
      // The selection is checked again against the fresh sheet, and the bounds tests stand before
      // the array access. A refused waiver returns without a redraw.
      if (count == 0 || RecordPages.Selected < 0 || RecordPages.Selected >= lines ||
          !Waivable(ScoreSheet.Line[RecordPages.Selected]))
        return;
      WaiveSelected(record);
      break;
    case kCodeReturn:
    case kCodeReset:
      SetPage(kPageFlightRecord);
      break;
    default:
      return;
  }
  DrawVcduPage();
}

}  // namespace

const char* RecordStatusText(const char* code) {
  // A null or unknown code gives an empty text, never null, so callers can test the first
  // character directly.
  if (!code) return "";
  for (const StatusText& s : kStatusTexts)
    if (SameCode(code, s.code)) return s.text;
  return "";
}

void OpenFlightRecord(int index, int returnPage) {
  // Cursor and return page are stored before the redraw, which already reads the cursor.
  RecordPages.Cursor = FirstIfOutside(index, RecordCount());
  RecordPages.ReturnPage = returnPage;
  Redraw(kPageFlightRecord);
}

int DrawRecordPage(int page) {
  switch (page) {
    case kPageHistorySummary:
      DrawHistorySummary();
      return 1;
    case kPageFlightRecord:
      DrawFlightRecord();
      return 1;
    case kPageScoreAudit:
      DrawScoreAudit();
      return 1;
    default:
      // Tells the caller that the page is not one of these three and nothing was drawn.
      return 0;
  }
}

// The result says whether the page belongs here, not whether the code did anything: a code the
// handler ignores still returns 1.
int RecordPageCode(int page, int code) {
  switch (page) {
    case kPageHistorySummary:
      HistorySummaryCode(code);
      return 1;
    case kPageFlightRecord:
      FlightRecordCode(code);
      return 1;
    case kPageScoreAudit:
      ScoreAuditCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
