// The pilot's records: page 18 "History Summary" (the totals, level and pay, and what the next level
// asks, from ComputePilotTotals over the logbook), page 19 "Flight Record %d" (one logbook record:
// times, arrival against the tolerance, condition, score and its status texts; first, last, next,
// previous) and page 40 "Score Audit" (the record's ScoreSheet, seven lines a screen; WAIVE> sets the
// waiver bits of the selected line in the record's PenaltyWaivers, so that the score no longer
// charges it, and writes the logbook).
//
// The codes are the VCOM's function keys on the same pages: 1 next, 2 previous, 3 first, 4 last,
// 5 justify (page 19: the audit; page 40: select the next line that can be waived), 6 waive,
// 9 return; page 18's 1 reviews the details (page 19 at the newest record).
#pragma once
#include <cstdint>

#include "Foundation/LogRecord.h"

namespace vt {

constexpr int kPageHistorySummary = 18;
constexpr int kPageFlightRecord = 19;
constexpr int kPageScoreAudit = 40;
constexpr int kAuditLinesShown = 7;

struct RecordPagesRec {
  int32_t Cursor = 0;        // the logbook index page 19 shows
  int32_t ReturnPage = kPageHistorySummary;  // where page 19's RETURN leads
  int32_t SheetCursor = 0;   // the first score line page 40 shows
  int32_t Selected = -1;     // the score line page 40 selected for a waiver, -1 none
};
extern RecordPagesRec RecordPages;

// The history summary's figures, from ComputePilotTotals over the logbook (which it runs).
struct HistoryFiguresRec {
  int32_t Flights, Minutes, Level, Pay, AverageScore, Cash;
  const char* LevelName;
  int32_t Top;          // 1 at the highest level: nothing follows
  int32_t NextMinutes;  // still needed for the next level (0 when flown)
  int32_t NextScore;    // the average score the next level asks
  int32_t NextPay;
  const char* NextName;
};
void ComputeHistoryFigures(HistoryFiguresRec* out);
// The number of records page 19 walks (the logbook's, 0 before a load).
int RecordCount();
// "Arrival  : 12 LATE", "... EARLY", "... ON-TIME" or "Arrival  : N/A" (cancelled or crashed).
void RecordArrivalText(const logrec& r, char* out, int size);
// "25-JUL-22 13:05Z" of a record's time; a local time (zulu 0) with "L" in place of the "Z".
void RecordTimeText(char* out, int size, int zulu, int year, int day, int hour, int minute);
// The record's special loads and passengers ("Priority Live 120 PAX").
void RecordFlagsText(const logrec& r, char* out, int size);
// The reason of the record's status code was not accepted by the score (the sheet of the record
// must be the current one).
int RecordReasonRefused(const logrec& r);

// Opens page 19 at the record `index` (an index outside the logbook takes the first record), with
// RETURN leading to `returnPage`; draws it.
void OpenFlightRecord(int index, int returnPage);
// The text of a record's status code ("(Canceled/Weather)" for "CW"), "" when it has none.
const char* RecordStatusText(const char* code);

int DrawRecordPage(int page);            // 1 when the page is 18, 19 or 40
int RecordPageCode(int page, int code);  // 1 when the page is 18, 19 or 40

void ResetRecordPagesState();

}  // namespace vt
