// The pilot's career with the current airline, evaluated afresh from the logbook on every call:
// dated milestones and awards (positive Quality Points) and areas of concern (negative), their
// balance, the points left for penalty appeals, and the letter grade of a percent score.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kMaxMilestones = 512;
constexpr int kMilestoneTextSize = 256;  // 255 characters

struct MilestoneEntry {
  char Text[kMilestoneTextSize];
  int32_t Points;
};
struct MilestoneTableRec {
  int32_t Count = 0;
  MilestoneEntry Entry[kMaxMilestones] = {};
  int32_t Balance = 0;        // the sum of the entries' points
  int32_t ClosedFlights = 0;  // the current pilot's closed flights walked
  int32_t InsultAllowance = 0;
};
extern MilestoneTableRec MilestoneTable;

// Walks the current pilot's closed flights into MilestoneTable; returns the Quality Point balance.
int UpdateCareerMilestones();
// Over the current pilot's last n + 1 closed records (newest first): the records whose violation
// word (CountRecentMarks) or comment word (CountRecentComments) has any of `bits` while the record's
// two appeal mask words have none of exceptLow / exceptHigh.
int CountRecentMarks(uint32_t bits, int n, uint32_t exceptLow, uint32_t exceptHigh);
int CountRecentComments(uint32_t bits, int n, uint32_t exceptLow, uint32_t exceptHigh);
// The points the current pilot has already spent on appeals (the records' appeal points).
int AppealPointsSpent();
// Balance - QP_MINIMUM_TO_APPEAL - the points spent, from the balance given.
int AppealPointsAvailable(int balance);
// The letter grade of a percent score ("A+" .. "F") into grade (size bytes).
void ScoreToGrade(int score, char* grade, int size);

void ResetCareerState();

}  // namespace vt
