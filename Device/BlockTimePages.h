// The requests that change the terms of a flight under way: page 24 "Revise Block Time" (a new
// block time that dispatch accepts or denies by rule), page 27 "Request Delay" (a delay
// notification with its reason) and page 28 "Cancel Flight" (the flight closed early with its
// reason). Each request is answered by one delayed dispatch reply (Device/MessageQueue.h) whose
// kind applies it: 1 the revision, 2 nothing (denied), 4 the cancellation.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPageReviseBlock = 24;
constexpr int kPageRequestDelay = 27;
constexpr int kPageCancelFlight = 28;
constexpr int kReviseBlockMinimum = 10;  // planned minutes left below which no revision is taken

// The revision in hand and the request marks; saved with the flight state.
struct BlockRevisionRec {
  int32_t Requested = 0;   // N: the requested remaining block minutes
  int32_t Change = 0;      // V: what N changes of the planned block
  int32_t Typed = -1;      // H: the typed remaining block minutes, -1 none
  int32_t Maximum = 0;     // Ma: the most remaining minutes page 24 takes
  int32_t Minimum = 0;     // Mb: the least
  char Reason[4] = "";     // "DP", "DW", "DM" (delay) or "CP", "CW", "CM" (cancellation)
  int32_t ReplyArmed = 0;  // the pending kind-1 reply applies this revision
  int32_t CancelClosing = 0;  // a cancellation was sent: its reply clears the flight after closing it
  int32_t CancelOpener = 23;  // the page that opened page 28
};
extern BlockRevisionRec BlockRevision;
// The early-approach mark of the request page (EarlyApproachMark, Device/CommunicationsPages.h)
// lets the next revision through whatever the distance left, and is cleared.

// The count of revisions allowed without penalty: 2 x POLICY_BLOCK_TIME, plus one each for the ATC
// delay mark, the ground delay mark and the plan-mismatch mark, plus the go-arounds.
int FreeRevisionCount();
// The remaining en-route minutes at the present ground speed (9999 while it is 0 or less).
int RemainingEnrouteMinutes();
// Computes Ma and Mb for the requested minutes N (stored in BlockRevision).
void ComputeRevisionLimits();
// The Flight Menu's <REVISE BLOCK: N = planned - actual, V = 0, no typed time; opens page 24.
void EnterBlockRevision();
// 1 while page 24 shows, with N in *minutes (the block-time estimates then take it); else 0.
int BlockRevisionPageMinutes(int* minutes);
// Hands BlockRevisionPageMinutes to the block-time estimates (BlockTimePage, WorldData/BlockTimes.h);
// the device's start and ResetBlockTimePagesState call it.
void FillBlockTimePageCalls();
// The kind-1 reply arrived: V onto the planned block and the scheduled arrival; the ground delay
// mark (or a free-revision mark) is cleared, else the revision count grows. Only a reply that a
// revision or delay request armed (or one that carries minutes) applies a revision.
void ApplyBlockRevision();
// The kind-4 reply closed the flight's record: after a cancellation, the flight's values are
// cleared now (dispatch data, stage times, record values, failures, plans).
void ClearCancelledFlight();
// Page 28 opened from `page` (its <RETURN goes back there).
void OpenCancelFlight(int page);

// Draws one of the pages above; 1 when the page is one of them.
int DrawBlockTimePage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int BlockTimePageCode(int page, int code);

void ResetBlockTimePagesState();

}  // namespace vt
