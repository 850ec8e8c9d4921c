// The posting of the flight's messages (Foundation/MessagePosting.h).
#include "Foundation/MessagePosting.h"

#include <cstdio>
#include <cstring>

#include "Foundation/CallTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/PageState.h"

namespace vt {

MessageQueueRec MessageQueue = {{}, kMessageCapacity, 0, 0};
PendingMessageRec PendingMessage;
PendingReplyRec PendingReply;
ReplyEffectsRec ReplyEffects;
int AlertsMuted = 0;
ScratchpadMessagesRec ScratchpadMessages;
MessageDisplayCalls MessageDisplay;

namespace {

// Null becomes empty text, and longer text is cut to size - 1 characters with its terminator kept.
void Keep(char* out, int size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

}  // namespace

// Callers use the result as the index of the next free entry. 128 is in range and means full, so
// it still has to be compared with the capacity.
int FiledMessageCount() {
  if (MessageQueue.Count < 0 || MessageQueue.Count > kMessageCapacity) MessageQueue.Count = 0;
  return MessageQueue.Count;
}

// The result is terminated whenever size is positive. With "A&B", size 5 gives "A&&B", while size
// 3 gives only "A", as the pair no longer fits.
void DoubleAmpersands(char* out, int size, const char* text) {
  if (!out || size <= 0) return;
  int n = 0;
  for (const char* p = text ? text : ""; *p; ++p) {
    int need = *p == '&' ? 2 : 1;  // a pair is never split: a lone '&' would mark the next character
    if (n + need > size - 1) break;
    out[n++] = *p;
    if (need == 2) out[n++] = '&';
  }
  out[n] = 0;
}

// Overwrites whatever message was still pending; there is only one place for it.
void PostDispatchMessage(int type, const char* sender, const char* line1, const char* line2, int showDelay,
                         int displayTime, int alert) {
  Keep(PendingMessage.Sender, sizeof PendingMessage.Sender, sender);
  Keep(PendingMessage.Line1, sizeof PendingMessage.Line1, line1);
  Keep(PendingMessage.Line2, sizeof PendingMessage.Line2, line2);
  PendingMessage.ShowDelay = showDelay;
  PendingMessage.DisplayTime = displayTime;
  PendingMessage.Alert = alert;
  // Type 2 waits for the pilot's acknowledgement, and for the same reason it is filed below as
  // already read.
  PendingMessage.Acknowledge = type == 2 ? 1 : 0;
  PendingMessage.Pending = 1;
  PendingMessage.Counter = 0;
  PendingMessage.MessageMode = 0;
  // With no sender the message stays pending and will be shown, but it is neither filed nor
  // logged.
  if (!sender || sender[0] == 0) return;

  int count = FiledMessageCount();
  if (count < kMessageCapacity) {
    AcarsMessage& m = MessageQueue.Entries[count];
    int year = 0, day = 0, hour = 0, minute = 0;
    GetZuluTime(&year, &day, &hour, &minute);
    FormatDateTime(year, day, hour, minute);
    // DateText and TimeText are shared, so they are copied right after FormatDateTime sets them.
    std::snprintf(m.When, sizeof m.When, "%s %s", DateText, TimeText);
    // The pending copy keeps single ampersands; only the filed one is doubled. A 127-character
    // line with one '&' therefore loses a character in the queue.
    DoubleAmpersands(m.Sender, sizeof m.Sender, PendingMessage.Sender);
    DoubleAmpersands(m.Line1, sizeof m.Line1, PendingMessage.Line1);
    DoubleAmpersands(m.Line2, sizeof m.Line2, PendingMessage.Line2);
    m.Unread = type == 2 ? 0 : 1;
  }
  LogFormat("Message from Dispatch: %s %s %s - T:%d A:%d PD1:%d PD2:%d", PendingMessage.Sender,
            PendingMessage.Line1, PendingMessage.Line2, type, alert, showDelay, displayTime);
  if (count < kMessageCapacity) {
    // Count rises only once the entry is filled in.
    MessageQueue.Count = count + 1;
  } else {
    LogMessage("Message Buffer Full!");
  }
}

// Replaces a reply that is still waiting and starts its delay afresh. Line3 is left alone, so a
// value set by the requesting page survives.
int PostDelayedReply(int type, int kind, const char* line1, const char* line2, int delaySeconds, int hold) {
  Keep(PendingReply.Line1, sizeof PendingReply.Line1, line1);
  Keep(PendingReply.Line2, sizeof PendingReply.Line2, line2);
  PendingReply.Type = type;
  PendingReply.Kind = kind;
  PendingReply.Delay = delaySeconds;
  PendingReply.Hold = hold;
  PendingReply.Counter = 0;
  PendingReply.Pending = 1;
  return hold;
}

void ShowMessage(const char* crewLine) {
  if (!CallSlot(MessageDisplay.Powered) || PendingMessage.Pending || !crewLine || crewLine[0] == 0) return;
  char speaker[kMessageSenderSize] = "";
  const char* said = crewLine;
  // The speaker ends at the first ": " (a time stamp "(@ 13:41) " before it holds a bare colon).
  if (const char* colon = std::strstr(crewLine, ": ")) {
    // A speaker of 64 characters or more would not fit with its terminator; the speaker then stays
    // empty and the whole line is shown as text.
    int length = static_cast<int>(colon - crewLine);
    if (length < kMessageSenderSize) {
      std::memcpy(speaker, crewLine, length);
      speaker[length] = 0;
      // Skips the colon only; WrapWords drops the blank behind it. "FO Bob: text" gives the
      // speaker "FO Bob" and the line "text".
      said = colon + 1;
    }
  }
  // Zeroed so that the second line is empty when the text fills only one; text beyond two lines is
  // dropped.
  char lines[2][kMessageWrapColumns + 1] = {};
  WrapWords(said, kMessageWrapColumns, lines, 2);
  Keep(PendingMessage.Sender, sizeof PendingMessage.Sender, speaker);
  Keep(PendingMessage.Line1, sizeof PendingMessage.Line1, lines[0]);
  Keep(PendingMessage.Line2, sizeof PendingMessage.Line2, lines[1]);
  PendingMessage.ShowDelay = 0;
  PendingMessage.DisplayTime = kCrewLineSeconds;
  PendingMessage.Alert = 0;
  PendingMessage.Acknowledge = 0;
  // Until this is cleared, further crew lines are refused by the test at the top.
  PendingMessage.Pending = 1;
  PendingMessage.Counter = 0;
  // If the message page is already up, the page saved earlier is kept; otherwise the message page
  // would be recorded as the one it replaced.
  if (CurrentPage != kPageMessage) PendingMessage.SavedPage = CurrentPage;
  CallSlot(MessageDisplay.Show, kCrewLineSeconds, PendingMessage.Sender, PendingMessage.Line1, PendingMessage.Line2);
}

int PushScratchpadMessage(const char* text) {
  if (ScratchpadMessages.Count < 0) ScratchpadMessages.Count = 0;
  // A full stack drops the new text and leaves the screen unmarked.
  if (ScratchpadMessages.Count >= kScratchpadMessages) return ScratchpadMessages.Count;
  std::snprintf(ScratchpadMessages.Text[ScratchpadMessages.Count], kScratchpadSize, "%s", text ? text : "");
  ScreenDirty = 1;
  return ++ScratchpadMessages.Count;
}

// Expects columns to be at least 1 and lines to have room for maxLines rows. Text left after the
// last row is dropped.
int WrapWords(const char* text, int columns, char (*lines)[kMessageWrapColumns + 1], int maxLines) {
  if (columns > kMessageWrapColumns) columns = kMessageWrapColumns;
  int count = 0;
  const char* p = text ? text : "";
  while (*p && count < maxLines) {
    while (*p == ' ') ++p;
    if (!*p) break;
    int length = static_cast<int>(std::strlen(p));
    int take = length;
    if (length > columns) {
      take = columns;
      int space = -1;
      // Starts at p[columns], one past the row, so that a word ending exactly at the edge stays
      // whole. "AAAA BBBB" breaks at index 4 for 4 columns and also for 6. Without a blank the
      // word is cut at the column limit.
      for (int i = columns; i > 0; --i) {
        if (p[i] == ' ') {
          space = i;
          break;
        }
      }
      if (space > 0) take = space;
    }
    std::memcpy(lines[count], p, take);
    lines[count][take] = 0;
    while (take > 0 && lines[count][take - 1] == ' ') lines[count][--take] = 0;
    ++count;
    // take may have shrunk when trailing blanks were trimmed; the blanks left over are skipped at
    // the top of the loop.
    p += take;
  }
  return count;
}

}  // namespace vt
