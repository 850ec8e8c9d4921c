// The messages of the flight, as every room posts them: the ACARS queue that the message list pages
// through, the one pending message that the message page shows after its delay, the one pending
// dispatch reply that becomes a message when its delay has run out and then acts on the flight by
// its kind, and the scratchpad's stack of status texts. Low so the link, the world data, the papers
// and the monitor post without the device; the showing and the reply's effects are the device's
// (Device/MessageQueue.h, which includes this). Saved with the flight state.
#pragma once
#include <cstdint>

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

// The scratchpad's stack of status texts.
constexpr int kScratchpadSize = 64;
constexpr int kScratchpadMessages = 128;
struct ScratchpadMessagesRec {
  char Text[kScratchpadMessages][kScratchpadSize] = {};
  int32_t Count = 0;
};
static_assert(sizeof(ScratchpadMessagesRec) == 128 * 64 + 4, "saved with the flight state");
extern ScratchpadMessagesRec ScratchpadMessages;

// What the posting needs of the device, filled by the device when it starts (and by its reset
// routines): whether it is switched on, and the drawing of the message page. An empty slot does
// nothing (reads as switched off).
struct MessageDisplayCalls {
  int (*Powered)() = nullptr;
  void (*Show)(int displayTime, const char* sender, const char* line1, const char* line2) = nullptr;
};
extern MessageDisplayCalls MessageDisplay;

// Makes the message pending and files it (unless the sender is empty): the 129th and later are
// shown but not filed ("Message Buffer Full!").
void PostDispatchMessage(int type, const char* sender, const char* line1, const char* line2, int showDelay,
                         int displayTime, int alert);
// Arms the pending reply; returns hold.
int PostDelayedReply(int type, int kind, const char* line1, const char* line2, int delaySeconds, int hold);
// A crew line of the voice queue ("FO Bob: text" or "FO Bob said: 'CODE'") on page 99 for
// kCrewLineSeconds: the speaker above, the text wrapped over two lines below; shown, not filed.
// Nothing while the device is off or a dispatch message is pending (the line is on the simulator's
// screen as well).
constexpr int kCrewLineSeconds = 5;
void ShowMessage(const char* crewLine);
// Stacks a status text (cut to 63 characters) while fewer than 128 are stacked; marks the screen.
// Returns the count (unchanged when the stack is full).
int PushScratchpadMessage(const char* text);
// The filed count, set to 0 when it was restored out of range.
int FiledMessageCount();
// Copies text into out (size bytes), doubling each '&'; cut at the field's end.
void DoubleAmpersands(char* out, int size, const char* text);
// Word-wraps text at `columns` into up to maxLines lines of lineSize bytes; the number of lines.
int WrapWords(const char* text, int columns, char (*lines)[kMessageWrapColumns + 1], int maxLines);

}  // namespace vt
