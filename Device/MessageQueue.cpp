// The ACARS message queue, the pending message and the pending dispatch reply.
#include "Device/MessageQueue.h"

#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/EmergencyPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Papers/ReleaseRemarks.h"
#include "Foundation/DateTime.h"
#include "Monitor/WeatherHolds.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Identity.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/FlightStart.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

// Times the pending ACARS message and the pending dispatch reply, shows messages, and lets the
// pilot page through the filed ones. DeliverMessages must be called on each update, because all
// delays are counted in calls. A pending message first waits with MessageMode 0, then ShowMessage
// puts it on the display and the same counter times its stay, until EndMessageMode restores the
// saved page. A reply is posted as a message when its delay is over, and only then does its effect
// reach the flight, the record or the page.
void Keep(char* out, int size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

int FiledCount() { return FiledMessageCount(); }

// The list cursor inside the filed messages (0 when out of range).
int ListCursor() {
  int count = FiledCount();
  // The corrected cursor is stored, not just returned. With no filed messages the answer is still
  // 0, so callers must look at the count before they use it as an index.
  if (MessageQueue.Cursor < 0 || MessageQueue.Cursor >= count) MessageQueue.Cursor = 0;
  return MessageQueue.Cursor;
}

void PlayAlert(const char* sound) {
  if (!AlertsMuted) PAS(sound, "", 0);
}

void TakeClosingCode() {
  // An empty pending code leaves the record's code alone. The pending code itself is not cleared
  // here; that is up to the caller.
  if (ReplyEffects.PendingCode[0] != 0) Keep(CurrentRecord.Rec.Code, sizeof CurrentRecord.Rec.Code, ReplyEffects.PendingCode);
}

void ApplyDiversion() {
  // Without an alternate nothing changes, not even the arrival estimate.
  if (CurrentFlight.Alt[0] == 0) return;
  // The alternate becomes the destination, with its gates and transition level; no alternate is left.
  RequestDestinationChange(CurrentFlight.Alt, "");
  ApplyDestinationChange();
  LogFlightEvent("Diverting to alternate", kFlightEventDivert);
  // Replanning comes after the destination change, so the minutes belong to the new destination;
  // the estimate is then moved by them.
  int minutes = ReplanAfterDiversion();
  ReplyEffects.ArrivalEstimate = AddMinutesHhmm(ReplyEffects.ArrivalEstimate, minutes);
}

void ApplyReplyEffect(int kind) {
  switch (kind) {
    case 1:
      ApplyBlockRevision();
      // Only a code starting with D belongs to this effect; another one stays pending.
      if (ReplyEffects.PendingCode[0] == 'D') {
        TakeClosingCode();
        ReplyEffects.PendingCode[0] = 0;
      }
      break;
    case 3:
      ApplyDiversion();
      // A diversion's reason ("A..." code; a refuel stop has none) becomes the status code; dispatch
      // accepted a weather diversion, so the record keeps it approved.
      if (ReplyEffects.PendingCode[0] == 'A') {
        TakeClosingCode();
        // The comparison must come before the code is emptied on the next line.
        if (std::strcmp(ReplyEffects.PendingCode, "AW") == 0) CurrentRecord.Rec.DeviceFlag160 = 1;
        ReplyEffects.PendingCode[0] = 0;
      }
      break;
    case 4:
      // The closing code has to be in the record before the log is written, and the log written
      // before the flight is cleared.
      TakeClosingCode();
      TAGI("Writelog(0) Location 18", 0);
      LogMessage("WCLABAF(5)");
      // A cancellation's flight is cleared only now that its record is closed.
      ClearCancelledFlight();
      SetPage(30);
      DrawVcduPage();
      break;
    case 5:
      TakeClosingCode();
      // Silences later alerts; the one for this reply has already sounded, since DeliverReply
      // plays it before applying the effect.
      AlertsMuted = 1;
      TAGI("Writelog(0) Location 18", 0);
      LogMessage("WCLABAF(6)");
      ClearFlightPlan();
      SetPage(48);
      DrawVcduPage();
      break;
    case 6: {
      int anyHold = ReleaseGroundHolds();
      NoteWeatherReleaseGranted();  // the release notes the grant and its time
      // Page 70 is left in place; from elsewhere the display goes to page 22.
      if (CurrentPage != 70) {
        SetPage(22);
        DrawVcduPage();
      }
      if (anyHold) LogMessage("All holds released on Captain's request");
      break;
    }
    case 10: case 11: case 12: case 13: case 14: case 15:
      CallSlot(MissionCalls.DeliverMarkingReply, kind);
      break;
    default:
      break;
  }
}

void DeliverReply() {
  if (!PendingReply.Pending) return;
  PendingReply.Counter++;
  // A reply without its first two lines is dropped silently: no message, sound or effect.
  if (PendingReply.Line1[0] == 0 && PendingReply.Line2[0] == 0) {
    PendingReply.Pending = 0;
    return;
  }
  // The reply is due on the call after the delay has been counted out, so a delay of 0 delivers on
  // the first call.
  if (PendingReply.Counter <= PendingReply.Delay * kUpdatesPerSecond) return;
  if (PendingReply.Line3[0] != 0) {
    PostDispatchMessage(PendingReply.Type, PendingReply.Line1, PendingReply.Line2, PendingReply.Line3, 0,
                        kUntilAcknowledged, 0);
    PendingReply.Line3[0] = 0;
  } else {
    PostDispatchMessage(PendingReply.Type, "    ", PendingReply.Line1, PendingReply.Line2, 0, kUntilAcknowledged, 0);
  }
  // The kind is kept and Pending cleared before the effect runs, so whatever the effect leaves
  // pending is not wiped afterwards.
  int kind = PendingReply.Kind;
  PlayAlert(kind >= 11 && kind <= 16 ? "beep2.wav" : "alert.wav");
  PendingReply.Pending = 0;
  ApplyReplyEffect(kind);
}

}  // namespace

// A negative time means none and is returned unchanged. 2350 plus 25 minutes is 1455, past the
// 1440 of a day, and gives 15, that is 00:15; 10 minus 20 minutes gives -10, wraps to 1430 and
// returns 2350.
int AddMinutesHhmm(int hhmm, int minutes) {
  if (hhmm < 0) return hhmm;
  int total = (hhmm / 100) * 60 + hhmm % 100 + minutes;
  total %= 24 * 60;
  if (total < 0) total += 24 * 60;
  return (total / 60) * 100 + total % 60;
}

namespace {

// The VCOM places by row and column on 40 columns: a text centred there.
void PutVcomCentred(int row, const char* text, int colour) {
  int length = static_cast<int>(std::strlen(text));
  if (length > kScreenTextSize - 1) length = kScreenTextSize - 1;
  // A text of 7 characters on 40 columns starts at column 16, as the half is rounded down.
  PutScreenText(row, (kVcomColumns - length) / 2, text, colour);
}

}  // namespace

void ShowMessage(int displayTime, const char* sender, const char* line1, const char* line2) {
  bool untilAcknowledged = displayTime == kUntilAcknowledged;
  bool vcom = CurrentDeliverable == Deliverable::Vcom;
  // Three cases: a message to be acknowledged gets a header and an acknowledge key, a timed one
  // gets a cancel key, and one that is only to be filed sets up no screen or keys here.
  if (untilAcknowledged && PendingMessage.Acknowledge) {
    BeginScreen(0);
    if (vcom) {
      BeginScreen(kPageMessage);
      PutVcomCentred(0, "Message", kColourWhite);
      PutScreenText(11, 0, "F1=Acknowledge", kColourWhite);
    } else {
      // The total is one above the filed count, to include the message on display.
      WritePageHeader(ListCursor() + 1, FiledCount() + 1, "Message", kPageMessage);
      AddLskText(12, kFontByRow, "ACKNOWLEDGE>", kColourGreen);
    }
    BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    BindPageKeys(0, 0, 0, 1);
  } else if (!untilAcknowledged) {
    BeginScreen(0);
    if (vcom) PutScreenText(11, 0, "F9=Cancel", kColourWhite);
    BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
    BindPageKeys(0, 102, 0, 1);
  }
  const char* texts[3] = {sender ? sender : "", line1 ? line1 : "", line2 ? line2 : ""};
  for (int i = 0; i < 3; ++i) {
    if (vcom) {
      PutVcomCentred(4 + i, texts[i], kColourGreen);
    } else {
      AddScreenText(4 + i, kAlignCentre, kFontSmall, texts[i], kColourGreen);
    }
  }
  SetPage(kPageMessage);
  PageLive = 1;
  // Must be set before the automatic acknowledgement below, because the test after it uses this
  // flag to see whether the message has ended.
  PendingMessage.MessageMode = 1;
  ScreenDirty = 1;
  if (PendingMessage.Alert) PlayAlert("alert.wav");
  if (untilAcknowledged && !PendingMessage.Acknowledge) {
    // Sends the acknowledge code in the pilot's place.
    ProcessAcarsKey(1);
    // A page that turned F1 off makes the gate drop that code: the message, only filed, would
    // hold the display on page 99 with nothing to end it.
    if (PendingMessage.MessageMode) EndMessageMode();
  }
}

// SavedPage is left alone on purpose: EndMessageMode reads it after this call.
void ClearShownMessage() {
  PendingMessage.Pending = 0;
  PendingMessage.Counter = 0;
  PendingMessage.MessageMode = 0;
}

void EndMessageMode() {
  ClearShownMessage();
  SetPage(PendingMessage.SavedPage);
  DrawVcduPage();
}

void DeliverMessages() {
  if (PendingMessage.Pending && !PendingMessage.MessageMode) {
    if (++PendingMessage.Counter > PendingMessage.ShowDelay * kUpdatesPerSecond) {
      // The counter starts again from 0, now to time how long the message stays.
      PendingMessage.Counter = 0;
      // The message page itself is never saved, or ending the message would lead back to it.
      if (CurrentPage != kPageMessage) PendingMessage.SavedPage = CurrentPage;
      ShowMessage(PendingMessage.DisplayTime, PendingMessage.Sender, PendingMessage.Line1, PendingMessage.Line2);
    }
  } else if (PendingMessage.Pending && PendingMessage.MessageMode) {
    if (++PendingMessage.Counter > PendingMessage.DisplayTime * kUpdatesPerSecond) EndMessageMode();
  }
  // Replies are served on every call, whether or not a message is waiting or showing.
  DeliverReply();
}

int AnyMessageUnread() {
  int count = FiledCount();
  for (int i = 0; i < count; ++i)
    if (MessageQueue.Entries[i].Unread) return 1;
  return 0;
}

void DrawMessageListPage() {
  int count = FiledCount();
  int cursor = ListCursor();
  WritePageHeader(cursor + 1, count, "Message", kPageMessageList);
  if (count > 0) {
    // A reference, so clearing Unread changes the queue itself; "NEW" therefore appears at the
    // first drawing only.
    AcarsMessage& m = MessageQueue.Entries[cursor];
    if (m.Unread) {
      AddScreenText(2, kAlignCentre, kFontSmall, "NEW", kColourWhite);
      m.Unread = 0;
    }
    char text[kMessageSenderSize + 2 * kMessageLineSize + 4];
    std::snprintf(text, sizeof text, "%s %s %s", m.Sender, m.Line1, m.Line2);
    char lines[6][kMessageWrapColumns + 1];
    // At most six wrapped lines are taken, which fill rows 5 to 10.
    int n = WrapWords(text, kMessageWrapColumns, lines, 6);
    AddScreenText(3, kAlignCentre, kFontSmall, m.When, kColourGreen);
    for (int i = 0; i < n; ++i) AddScreenText(5 + i, kAlignLeft, kFontSmall, lines[i], kColourGreen);
  } else {
    AddScreenLine(7, kAlignCentre, "The Message Queue is Empty");
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
  BindPageKeys(101, 102, 0, 1);
  PageLive = 1;
}

void MessageListKey(int code) {
  int count = FiledCount();
  int cursor = ListCursor();
  if (code == 101 || code == 102) {
    // The cursor stops at both ends and doesn't wrap round.
    if (code == 101 && cursor + 1 < count) MessageQueue.Cursor = cursor + 1;
    if (code == 102 && cursor > 0) MessageQueue.Cursor = cursor - 1;
    DrawVcduPage();
  } else if (code == 9) {
    // The list can be opened from a message on display, which leaves MessageMode on. Without this
    // the display timer would later pull the pilot off to the saved page.
    ClearShownMessage();
    // The return page serves once and is then emptied; with none set the list is simply drawn
    // again.
    if (ReturnPages.Msgs != kNoReturnPage) {
      SetPage(ReturnPages.Msgs);
      ReturnPages.Msgs = kNoReturnPage;
    }
    DrawVcduPage();
  }
}

void MessageDisplayKey(int code) {
  if (code == 102) {
    int count = FiledCount();
    // Opens the list at the last entry filed, or at 0 when there is none. The message stays in its
    // mode until the list is left.
    MessageQueue.Cursor = count > 0 ? count - 1 : 0;
    SetPage(kPageMessageList);
    DrawVcduPage();
  } else if (code == 9) {
    EndMessageMode();
  }
}

namespace {

int DevicePowered() { return UnitPowered; }

}  // namespace

// Connects the MessageDisplay calls to this code. The reset below does it again, so they are in
// place after each reset.
void FillMessageDisplayCalls() {
  MessageDisplay.Powered = DevicePowered;
  MessageDisplay.Show = static_cast<void (*)(int, const char*, const char*, const char*)>(ShowMessage);
}

void ResetMessageQueueState() {
  std::memset(MessageQueue.Entries, 0, sizeof MessageQueue.Entries);
  // Restored along with the emptied entries; the reset also drops any waiting message, reply and
  // effect and turns the alerts back on.
  MessageQueue.Capacity = kMessageCapacity;
  MessageQueue.Count = 0;
  MessageQueue.Cursor = 0;
  PendingMessage = PendingMessageRec{};
  PendingReply = PendingReplyRec{};
  ReplyEffects = ReplyEffectsRec{};
  AlertsMuted = 0;
  FillMessageDisplayCalls();
}

}  // namespace vt
