// The ACARS messages of the flight: the queue that page 98 pages through, the one pending message
// that page 99 shows after its delay, and the one pending dispatch reply that becomes a message
// when its delay has run out and then acts on the flight by its kind. The flight monitor delivers
// both on each of its updates (DeliverMessages). Saved with the flight state.
#pragma once
#include <cstdint>

#include "Monitor/MonitorState.h"  // kUpdatesPerSecond

namespace vt {

constexpr int kMessageCapacity = 128;
constexpr int kMessageWhenSize = 32;
constexpr int kMessageSenderSize = 64;
constexpr int kMessageLineSize = 128;
constexpr int kUntilAcknowledged = 9999;  // display time of a message the pilot ends
constexpr int kMessageWrapColumns = 34;   // page 98 wraps the text at 34 columns

struct AcarsMessage {
  char When[kMessageWhenSize];      // date and time of posting, joined by one blank
  char Sender[kMessageSenderSize];  // '&' doubled, as the screen painter expects
  char Line1[kMessageLineSize];
  char Line2[kMessageLineSize];
  int32_t Unread;
};

struct MessageQueueRec {
  AcarsMessage Entries[kMessageCapacity];
  int32_t Capacity;
  int32_t Count;
  int32_t Cursor;  // the message page 98 shows
};
static_assert(sizeof(AcarsMessage) == 356, "saved with the flight state");
static_assert(sizeof(MessageQueueRec) == 356 * 128 + 12, "saved with the flight state");
extern MessageQueueRec MessageQueue;

struct PendingMessageRec {
  char Sender[kMessageSenderSize] = "";
  char Line1[kMessageLineSize] = "";
  char Line2[kMessageLineSize] = "";
  int32_t ShowDelay = 0;    // seconds
  int32_t DisplayTime = 0;  // seconds; kUntilAcknowledged
  int32_t Alert = 0;
  int32_t Acknowledge = 0;  // message type 2
  int32_t Pending = 0;
  int32_t Counter = 0;      // updates
  int32_t MessageMode = 0;  // 1 while page 99 shows it
  int32_t SavedPage = -1;   // the page current when it was shown
};
static_assert(sizeof(PendingMessageRec) == 64 + 2 * 128 + 8 * 4, "saved with the flight state");
extern PendingMessageRec PendingMessage;

struct PendingReplyRec {
  char Line1[kMessageLineSize] = "";
  char Line2[kMessageLineSize] = "";
  int32_t Kind = 0;   // 1..16 (see DeliverMessages)
  int32_t Type = 0;   // the message type it is posted with
  int32_t Delay = 0;  // seconds
  int32_t Counter = 0;
  int32_t Pending = 0;
  int32_t Hold = 0;   // while a reply is pending with hold 0 the flight status page shows "(Reply Pending)"
  char Line3[kMessageLineSize] = "";  // set by the requesting page: then posted as sender, lines 1 and 2
};
static_assert(sizeof(PendingReplyRec) == 3 * 128 + 6 * 4, "saved with the flight state");
extern PendingReplyRec PendingReply;

// What the reply kinds change of the flight, set by the requesting pages.
struct ReplyEffectsRec {
  int32_t RequestedMinutes = 0;   // kind 1: minutes the planned block and the scheduled arrival grow by
  int32_t FreeRevision = 0;       // kind 1: this revision is not counted (cleared when used)
  char PendingCode[4] = "";       // kind 1: a delay code ("D..."); kind 3: a diversion's ("A..."); kinds 4 and 5: the closing code
  int32_t ArrivalEstimate = -1;   // HHMM: the estimate that kinds 1 and 3 move
};
extern ReplyEffectsRec ReplyEffects;
extern int AlertsMuted;  // set by an evacuation: no alert sounds from then on

// Makes the message pending and files it (unless the sender is empty): the 129th and later are
// shown but not filed ("Message Buffer Full!").
void PostDispatchMessage(int type, const char* sender, const char* line1, const char* line2, int showDelay,
                         int displayTime, int alert);
// Arms the pending reply; returns hold.
int PostDelayedReply(int type, int kind, const char* line1, const char* line2, int delaySeconds, int hold);
// Draws the message display page 99 (on the VCOM by row and column, with the prompt
// "F1=Acknowledge" or "F9=Cancel" on its last row).
void ShowMessage(int displayTime, const char* sender, const char* line1, const char* line2);
// A crew line of the voice queue ("FO Bob: text" or "FO Bob said: 'CODE'") on page 99 for
// kCrewLineSeconds: the speaker above, the text wrapped over two lines below; shown, not filed.
// Nothing while the device is off or a dispatch message is pending (the line is on the simulator's
// screen as well).
constexpr int kCrewLineSeconds = 5;
void ShowMessage(const char* crewLine);
// The monitor's per-update step: shows, ends and delivers the pending message and reply.
void DeliverMessages();
// Clears the pending message, its counter and the message mode (the page stays).
void ClearShownMessage();
// Clears the pending message and the message mode, makes the page saved at its showing current and
// renders it.
void EndMessageMode();
// 1 while a filed message is unread.
int AnyMessageUnread();
// Page 98 (the message list) and its keys: 101 next, 102 previous, 9 back to the MSGS return page.
void DrawMessageListPage();
void MessageListKey(int code);
// Page 99's keys outside the message mode: 102 the newest message on page 98, 9 back.
void MessageDisplayKey(int code);
// HHMM plus minutes, wrapped within the day (a negative HHMM, none, stays as it is).
int AddMinutesHhmm(int hhmm, int minutes);
// Copies text into out (size bytes), doubling each '&'; cut at the field's end.
void DoubleAmpersands(char* out, int size, const char* text);
// Word-wraps text at `columns` into up to maxLines lines of lineSize bytes; the number of lines.
int WrapWords(const char* text, int columns, char (*lines)[kMessageWrapColumns + 1], int maxLines);

// Empties the queue, the pending message and reply, for tests (and when a flight ends).
void ResetMessageQueueState();

}  // namespace vt
