// The showing of the ACARS messages: page 99 that shows the pending message after its delay, page
// 98 that pages through the queue, and the pending dispatch reply that becomes a message when its
// delay has run out and then acts on the flight by its kind. The flight monitor delivers both on
// each of its updates (DeliverMessages). The records and the posting routines are low
// (Foundation/MessagePosting.h), so every room posts without the device.
#pragma once
#include <cstdint>

#include "Foundation/MessagePosting.h"
#include "Foundation/UpdateRate.h"

namespace vt {

// Draws the message display page 99 (on the VCOM by row and column, with the prompt
// "F1=Acknowledge" or "F9=Cancel" on its last row).
void ShowMessage(int displayTime, const char* sender, const char* line1, const char* line2);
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

// Hands the posting its two device calls (MessageDisplay): at the device's start and in the reset.
void FillMessageDisplayCalls();
// Empties the queue, the pending message and reply, for tests (and when a flight ends); fills the
// posting's device calls.
void ResetMessageQueueState();

}  // namespace vt
