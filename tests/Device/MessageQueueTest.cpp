// The ACARS message queue: posting and filing, the delivery on the monitor's updates, the dispatch
// replies and their effects, the message display (page 99) and the message list (page 98).
#include <algorithm>

#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/WeatherHolds.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

// Follows one message through its whole life. Posting files it and fills the single PendingMessage
// slot, the next update saves the current page and switches to page 99, and an expired display
// time brings the saved page back. The numbers after the type and the texts are the show delay and
// the display time in seconds, then the alert flag.
TEST_F(DeviceTest, AMessageWithoutShowDelayIsShownOnTheNextUpdateAndATimedOneEndsAfterItsTime) {
  OnPage(5);
  vt::PostDispatchMessage(0, "DISPATCH", "GATE CHANGE", "B12", 0, 5, 0);
  EXPECT_EQ(vt::CurrentPage, 5);  // posting alone shows nothing
  Updates(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessage);
  EXPECT_EQ(vt::PendingMessage.MessageMode, 1);
  EXPECT_EQ(vt::PendingMessage.SavedPage, 5);
  ASSERT_NE(Entry(5, vt::kAlignCentre), nullptr);
  EXPECT_STREQ(Entry(4, vt::kAlignCentre)->Text, "DISPATCH");
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "GATE CHANGE");
  EXPECT_STREQ(Entry(6, vt::kAlignCentre)->Text, "B12");
  EXPECT_EQ(vt::PageKeyCodes.Lsk[5], 9);                  // L6 ends it
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyPrev], 102);  // PREV: the list
  // Ninety updates only reach the limit, so the message must still be up; this pins the comparison
  // as "more than", not "at least".
  Updates(90);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);
  Updates(1);  // the 91st update on display: 5 s x 18 exceeded
  EXPECT_EQ(vt::CurrentPage, 5);
  EXPECT_EQ(vt::PendingMessage.Pending, 0);
  EXPECT_EQ(vt::PendingMessage.MessageMode, 0);
  EXPECT_EQ(vt::ScreenTable.Page, 5);  // the page is drawn again
}

// The delay is 2 s x 18 = 36 updates and has to be exceeded as well, so the 37th update is the
// first to show the message. With a delay of 0 the same rule gives the first update.
TEST_F(DeviceTest, AShowDelayCountsEighteenUpdatesASecond) {
  OnPage(26);
  vt::PostDispatchMessage(0, "DISPATCH", "LATER", "", 2, 5, 0);
  Updates(36);
  EXPECT_EQ(vt::CurrentPage, 26);
  Updates(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);
}

TEST_F(DeviceTest, AMessageShownOverAnotherKeepsThePageSavedBefore) {
  OnPage(26);
  vt::PostDispatchMessage(0, "DISPATCH", "FIRST", "", 0, 5, 0);
  Updates(1);
  vt::PostDispatchMessage(0, "DISPATCH", "SECOND", "", 0, 5, 0);  // replaces the pending one
  Updates(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessage);
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "SECOND");
  // Page 99 was already current when the second message came up. Had it been saved, the message
  // would return to itself and the pilot would never get back to page 26.
  EXPECT_EQ(vt::PendingMessage.SavedPage, 26);
  Updates(91);
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::MessageQueue.Count, 2);  // both filed
}

TEST_F(DeviceTest, AMessageToAcknowledgeHasItsHeaderAndKey) {
  OnPage(26);
  // Gives the queue a first entry, so that the header below reads cursor 0 + 1 over count 2 + 1.
  // It never reaches the display, because the next post takes over the pending slot before any
  // update runs.
  vt::PostDispatchMessage(0, "DISPATCH", "FILED", "", 0, 5, 0);
  vt::PostDispatchMessage(2, "DISPATCH", "CONFIRM GATE", "B12", 0, vt::kUntilAcknowledged, 0);
  EXPECT_EQ(vt::MessageQueue.Entries[1].Unread, 0);  // type 2 is filed as read
  Updates(1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessage);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageMessage);
  EXPECT_STREQ(Entry(0, vt::kAlignCentre)->Text, "Message");
  EXPECT_STREQ(Entry(0, vt::kAlignRight)->Text, "1/3");  // list cursor + 1 over count + 1
  EXPECT_STREQ(Entry(12, vt::kAlignRight)->Text, "ACKNOWLEDGE>");
  // Index 11 is R6, the key beside the prompt on row 12. It sends code 1, where a timed message is
  // ended by code 9 from L6.
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 1);
  // Code 0 leaves PREV without a function here, so the list can't be used to get round the
  // acknowledgement.
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyPrev], 0);
  // 500 updates are almost 28 seconds, well past the 90 updates after which a 5-second message
  // would have gone.
  Updates(500);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);  // only the pilot ends it
  vt::ProcessAcarsKey(1);
  EXPECT_EQ(vt::CurrentPage, 26);
}

TEST_F(DeviceTest, TheVcomShowsAMessageByColumnWithItsPrompt) {
  vt::SetDeliverable(vt::Deliverable::Vcom);
  struct {
    int type, displayTime;
    const char* prompt;
    int endingCode;
  } cases[] = {{2, vt::kUntilAcknowledged, "F1=Acknowledge", 1}, {0, 5, "F9=Cancel", 9}};
  for (const auto& c : cases) {
    // Both cases run in one fixture, so the queue and the pending message of the first have to go
    // before the second is posted.
    vt::ResetMessageQueueState();
    OnPage(23);
    vt::PostDispatchMessage(c.type, "DISPATCH", "GATE CHANGE", "B12", 0, c.displayTime, 0);
    Updates(1);
    ASSERT_EQ(vt::CurrentPage, vt::kPageMessage) << c.prompt;
    const vt::ScreenText* prompt = Find(c.prompt);
    ASSERT_NE(prompt, nullptr) << c.prompt;
    EXPECT_EQ(prompt->Row, 11);
    EXPECT_EQ(prompt->Column, 0);
    ASSERT_NE(Find("DISPATCH"), nullptr);
    EXPECT_EQ(Find("DISPATCH")->Row, 4);
    EXPECT_EQ(Find("DISPATCH")->Column, 16);  // (40 - 8) / 2
    // The 11 characters give (40 - 11) / 2 = 14.5, and the integer division drops the half.
    EXPECT_EQ(Find("GATE CHANGE")->Column, 14);
    vt::ProcessAcarsKey(c.endingCode);  // the VCOM's function key
    EXPECT_EQ(vt::CurrentPage, 23) << c.prompt;
  }
  // The deliverable is global state. Tests that look entries up by alignment need the Vcdub layout
  // back.
  vt::SetDeliverable(vt::Deliverable::Vcdub);
}

// Type 0 with kUntilAcknowledged differs from the type 2 message above only in its type, and that
// alone decides between holding the display and going straight to the list.
TEST_F(DeviceTest, AMessageUntilAcknowledgedOfAnotherTypeIsOnlyFiledUnread) {
  OnPage(26);
  vt::AddScreenLine(3, vt::kAlignCentre, "PAGE 26");
  vt::PostDispatchMessage(0, "DISPATCH", "FOR THE LIST", "", 0, vt::kUntilAcknowledged, 0);
  Updates(1);
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::PendingMessage.MessageMode, 0);
  EXPECT_EQ(vt::AnyMessageUnread(), 1);
  // Also when the page has turned F1 off: the display is not held on page 99.
  vt::EnableFunctionKeys({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
  vt::PostDispatchMessage(0, "DISPATCH", "ALSO FOR THE LIST", "", 0, vt::kUntilAcknowledged, 0);
  Updates(1);
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::PendingMessage.MessageMode, 0);
  // The update uses up the pending message although nothing was displayed.
  EXPECT_EQ(vt::PendingMessage.Pending, 0);
}

TEST_F(DeviceTest, FilingDoublesEachAmpersandWithinTheField) {
  std::string sender(64, '&');
  struct {
    std::string sender, line;
    const char* filedSender;
    std::string filedLine;
  } cases[] = {
      {"A&B", "X&Y&", "A&&B", "X&&Y&&"},
      {sender, "", nullptr, ""},  // 63 kept of 64, doubled into a field of 64: 31 pairs, no lone '&'
      {"OPS", std::string(127, '&'), "OPS", std::string(126, '&')},
  };
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    vt::PostDispatchMessage(0, c.sender.c_str(), c.line.c_str(), "", 0, 5, 0);
    ASSERT_EQ(vt::MessageQueue.Count, 1);
    const vt::AcarsMessage& m = vt::MessageQueue.Entries[0];
    // A null filedSender marks the sender that is cut. A field of 64 has room for 63 characters,
    // so 31 whole pairs fit, which makes 62 characters; the 32nd pair would be split and is left
    // out.
    if (c.filedSender) {
      EXPECT_STREQ(m.Sender, c.filedSender);
    } else {
      EXPECT_EQ(std::string(m.Sender), std::string(62, '&'));
    }
    // For 127 ampersands the filed line is 126 long, an even number again: 63 whole pairs and no
    // half of one at the end.
    EXPECT_EQ(std::string(m.Line1), c.filedLine);
    EXPECT_LT(std::strlen(m.Line1), sizeof m.Line1);
  }
  EXPECT_STREQ(vt::PendingMessage.Sender, std::string(1, 'O').append("PS").c_str());
}

TEST_F(DeviceTest, TheQueueFiles128AndShowsTheNextWithoutFilingIt) {
  OnPage(26);
  for (int i = 0; i < 128; ++i) vt::PostDispatchMessage(0, "DISPATCH", ("MSG " + std::to_string(i)).c_str(), "", 0, 5, 0);
  EXPECT_EQ(vt::MessageQueue.Count, 128);
  EXPECT_FALSE(ts::LogHas("Message Buffer Full!"));
  // A copy of the whole entry, so that the byte comparison below also catches a change to fields
  // other than the text, such as the unread mark.
  vt::AcarsMessage last = vt::MessageQueue.Entries[127];
  vt::PostDispatchMessage(0, "DISPATCH", "MSG 128", "", 0, 5, 0);
  EXPECT_EQ(vt::MessageQueue.Count, 128);
  EXPECT_TRUE(ts::LogHas("Message Buffer Full!"));
  EXPECT_STREQ(vt::MessageQueue.Entries[127].Line1, last.Line1);
  EXPECT_EQ(std::memcmp(&vt::MessageQueue.Entries[127], &last, sizeof last), 0);
  // All 129 posts went through the same pending slot, so a single update is enough to bring up the
  // last one, filed or not.
  Updates(1);
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "MSG 128");
  // The second line is empty, which leaves two spaces before the dash. The last two numbers are
  // the show delay 0 and the display time 5.
  EXPECT_TRUE(ts::LogHas("Message from Dispatch: DISPATCH MSG 128  - T:0 A:0 PD1:0 PD2:5"));
}

// The sender decides only about filing. The pending message is set either way, so the display
// still works with an empty one.
TEST_F(DeviceTest, AnEmptySenderIsShownButNotFiled) {
  OnPage(26);
  vt::PostDispatchMessage(0, "", "CREW NOTE", "", 0, 5, 0);
  EXPECT_EQ(vt::MessageQueue.Count, 0);
  Updates(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);
}

TEST_F(DeviceTest, ACountRestoredOutOfRangeIsTakenAsZero) {
  // The valid counts are 0 to 128, as a full queue holds 128. The values lie below that range,
  // just above it and far above it.
  for (int bad : {-5, 129, 100000}) {
    vt::ResetMessageQueueState();
    vt::MessageQueue.Count = bad;
    // The cursor is spoiled too, since opening the list must not use it to pick an entry.
    vt::MessageQueue.Cursor = 70000;
    EXPECT_EQ(vt::AnyMessageUnread(), 0) << bad;
    OnPage(26);
    vt::KeyMSGS();
    ASSERT_EQ(vt::CurrentPage, vt::kPageMessageList) << bad;
    EXPECT_TRUE(Find("The Message Queue is Empty")) << bad;
    // The new message has to land in entry 0. Taking the bad count as the index would write
    // outside the array.
    vt::PostDispatchMessage(0, "DISPATCH", "AFTER RESTORE", "", 0, 5, 0);
    EXPECT_EQ(vt::MessageQueue.Count, 1) << bad;
    EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, "AFTER RESTORE");
  }
}

// ---- dispatch replies -------------------------------------------------------------------------

TEST_F(DeviceTest, AReplyBecomesAMessageAfterItsDelayWithItsSound) {
  // Kinds 10 and 11, and 16 and 17, stand on either side of a change of sound, so a shifted limit
  // in the choice shows up here.
  struct {
    int kind;
    const char* sound;
  } cases[] = {{1, "alert.wav"}, {10, "alert.wav"}, {11, "beep2.wav"}, {12, "beep2.wav"},
               {16, "beep2.wav"}, {17, "alert.wav"}};
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    ts::ClearSoundPlays();
    OnPage(26);
    // The last two arguments are the delay in seconds and a number that comes back as the return
    // value.
    EXPECT_EQ(vt::PostDelayedReply(0, c.kind, "REQUEST", "APPROVED", 2, 7), 7);
    // The delay of a reply is counted like a show delay: 2 s x 18 = 36 updates pass with the reply
    // still waiting, and the 37th delivers it.
    Updates(36);
    EXPECT_EQ(vt::PendingReply.Pending, 1) << c.kind;
    EXPECT_EQ(vt::PendingMessage.Pending, 0) << c.kind;
    Updates(1);
    EXPECT_EQ(vt::PendingReply.Pending, 0) << c.kind;
    EXPECT_EQ(Plays(), std::vector<std::string>{c.sound}) << c.kind;
    // A reply without a third line gets four spaces as its sender. An empty sender would keep the
    // message out of the queue, and the count below would be 0.
    EXPECT_STREQ(vt::PendingMessage.Sender, "    ");
    EXPECT_STREQ(vt::PendingMessage.Line1, "REQUEST");
    EXPECT_EQ(vt::PendingMessage.DisplayTime, vt::kUntilAcknowledged);
    ASSERT_EQ(vt::MessageQueue.Count, 1);
  }
}

TEST_F(DeviceTest, AReplyWithAThirdLineIsPostedWithItsLinesMovedUp) {
  vt::PostDelayedReply(0, 2, "REVISION", "DENIED", 0, 0);
  // The call above passes only two lines, so the third is written into the waiting reply directly.
  // This has to happen before the update that delivers it.
  std::strcpy(vt::PendingReply.Line3, "NO SLOT");
  Updates(1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "REVISION");
  EXPECT_STREQ(vt::PendingMessage.Line1, "DENIED");
  EXPECT_STREQ(vt::PendingMessage.Line2, "NO SLOT");
  EXPECT_STREQ(vt::PendingReply.Line3, "");
}

TEST_F(DeviceTest, AReplyWithTwoEmptyLinesIsDropped) {
  // Kind 4 normally cancels the flight and writes its record. That gives the dropped reply an
  // effect whose absence can be checked.
  vt::PostDelayedReply(0, 4, "", "", 0, 0);
  Updates(5);
  EXPECT_EQ(vt::PendingReply.Pending, 0);
  EXPECT_EQ(vt::PendingMessage.Pending, 0);
  EXPECT_EQ(vt::MessageQueue.Count, 0);
  EXPECT_EQ(vt::StageTransition.recordWritten, 0);  // and no effect
  EXPECT_TRUE(Plays().empty());
}

TEST_F(DeviceTest, ARevisionMovesTheArrivalAndCountsUnlessFree) {
  // A free revision is used up by one reply: it moves the arrival without being counted, and the
  // flag is 0 afterwards. The pending code DW goes into the record, while CR is left for the
  // cancellation and the record keeps its "--".
  struct {
    int free;
    const char* code;
    int revisions;
    int freeAfter;
    const char* status;
  } cases[] = {{0, "", 1, 0, "--"}, {1, "", 0, 0, "--"}, {0, "DW", 1, 0, "DW"}, {0, "CR", 1, 0, "--"}};
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    vt::CurrentRecord = vt::FlightRecordValues{};
    std::strcpy(vt::CurrentRecord.Rec.Code, "--");
    // Times are held as hours x 100 + minutes, so 2340 is 23:40. Adding 35 minutes gives 24:15,
    // which wraps to 0:15 and is stored as 15.
    vt::CurrentFlight.SchedArr = 2340;
    vt::ReplyEffects.RequestedMinutes = 35;
    vt::ReplyEffects.FreeRevision = c.free;
    std::strcpy(vt::ReplyEffects.PendingCode, c.code);
    vt::PostDelayedReply(0, 1, "BLOCK TIME", "REVISED", 0, 0);
    Updates(1);
    EXPECT_EQ(vt::CurrentFlight.SchedArr, 15) << "23:40 + 35 min wraps to 00:15";
    EXPECT_EQ(vt::ReplyEffects.ArrivalEstimate, 15);
    EXPECT_EQ(vt::CurrentRecord.BlockRevisions, c.revisions) << c.free;
    EXPECT_EQ(vt::ReplyEffects.FreeRevision, c.freeAfter);
    EXPECT_STREQ(vt::CurrentRecord.Rec.Code, c.status) << c.code;
  }
}

// The kind-3 reply: the alternate becomes the destination and the flight is replanned from where it
// is; the arrival estimate moves by the change of the planned block (the minutes flown, 60 NM at 300
// knots to go: 12 minutes and the ground minutes).
TEST_F(DeviceTest, ADiversionMakesTheAlternateTheDestination) {
  std::strcpy(vt::CurrentFlight.Dest, "KDEN");
  std::strcpy(vt::CurrentFlight.Alt, "KCOS");
  std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "KCOS");
  vt::AirportTable.Lat[0] = 38.8058;
  vt::AirportTable.Lon[0] = -104.7008;
  vt::AirportTable.Count = 1;
  vt::FlightSensors.latitude = 39.8058;  // 60 NM north
  vt::FlightSensors.longitude = -104.7008;
  // With one speed for climb, cruise and descent the leg takes 60 / 300 of an hour, 12 minutes,
  // however it is divided between them.
  vt::AircraftConfig.CRUISESPEED = vt::AircraftConfig.CLIMBSPEED = vt::AircraftConfig.DESCENTSPEED = 300;
  vt::PlannedFlight.CruiseAltitude = 0;
  vt::CurrentRecord.Rec.ETE = 60;
  vt::MinutesSinceOut = 30;
  vt::ReplyEffects.ArrivalEstimate = 1210;
  vt::PostDelayedReply(0, 3, "DIVERSION", "APPROVED", 0, 0);
  Updates(1);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KCOS");
  EXPECT_STREQ(vt::CurrentFlight.Alt, "");
  EXPECT_EQ(vt::CurrentFlight.DestIdx, 0);
  EXPECT_STREQ(vt::FlightEventResult.LastText, "Diverting to alternate");
  EXPECT_EQ(vt::FlightEventResult.LastCode, 9);
  // The flight event refreshed the minutes flown (from the clock): the block is those and the leg.
  const int ground = vt::PlannedFlight.BlockMinutes - vt::MinutesSinceOut - 12 - 1;
  // The ground minutes are not known exactly here, so what remains of the block after the flown
  // minutes, the leg and one more minute is only held between bounds.
  EXPECT_GE(ground, 1);
  EXPECT_LE(ground, 55);
  EXPECT_EQ(vt::CurrentRecord.Rec.ETE, vt::PlannedFlight.BlockMinutes);
  const int change = vt::CurrentRecord.Rec.ETE - 60;
  const int arrival = 12 * 60 + 10 + change;
  // The sum is made in minutes and then turned back into clock form. A change of 20 gives 730 + 20
  // = 750 minutes, so 12 x 100 + 30 = 1230. Adding straight to 1210 would go wrong past the hour:
  // 1210 + 55 is 1265, not a time.
  EXPECT_EQ(vt::ReplyEffects.ArrivalEstimate, arrival / 60 * 100 + arrival % 60);
  // Without a cruise speed no estimate is made: the plan is kept.
  vt::AircraftConfig = vt::AircraftConfigRec{};
  // The first diversion emptied the alternate, so it is set again for the second one.
  std::strcpy(vt::CurrentFlight.Alt, "KCOS");
  vt::CurrentRecord.Rec.ETE = 60;
  vt::ReplyEffects.ArrivalEstimate = 1210;
  vt::PostDelayedReply(0, 3, "DIVERSION", "APPROVED", 0, 0);
  Updates(1);
  EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 60);
  EXPECT_EQ(vt::ReplyEffects.ArrivalEstimate, 1210);
  vt::AirportTable.Count = 0;
}

TEST_F(DeviceTest, ACancellationClosesTheFlightOnceAndOpensFlightComplete) {
  OnPage(26, 4);
  std::strcpy(vt::ReplyEffects.PendingCode, "CR");
  vt::PostDelayedReply(0, 4, "FLIGHT", "CANCELLED", 0, 0);
  Updates(1);
  EXPECT_STREQ(vt::CurrentRecord.Rec.Code, "CR");
  EXPECT_EQ(vt::StageTransition.recordWritten, 1);
  EXPECT_TRUE(ts::LogHas("Writelog(0) Location 18"));
  EXPECT_TRUE(ts::LogHas("WCLABAF(5)"));
  // Delivering the reply and showing its message take two updates. The first applies the effect
  // and posts the message, and -1 says that no page has been saved so far.
  EXPECT_EQ(vt::PendingMessage.SavedPage, -1);  // not shown yet
  Updates(1);
  // The effect changed the page before the message came up, so the pilot returns to page 30 and
  // not to page 26, where the reply found him.
  EXPECT_EQ(vt::PendingMessage.SavedPage, 30);  // the message shows over Flight Complete
  int closings = 0;
  // Adds 1 for each line that matches in full. A total of 1 after two updates shows that the
  // second did not close the flight again.
  for (const std::string& m : ts::LogMessages()) closings += m == "TAGI() Writelog(0)";
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(vt::AlertsMuted, 0);
}

TEST_F(DeviceTest, AnEvacuationMutesTheAlertsFromThenOn) {
  OnPage(26, 4);
  vt::PostDelayedReply(0, 5, "EVACUATION", "CONFIRMED", 0, 0);
  Updates(1);
  EXPECT_EQ(vt::CurrentPage, 48);
  EXPECT_EQ(vt::AlertsMuted, 1);
  EXPECT_TRUE(ts::LogHas("WCLABAF(6)"));
  EXPECT_EQ(Plays(), std::vector<std::string>{"alert.wav"});  // the evacuation's own reply still sounds
  // Without the mute, kind 12 would play beep2.wav and the message with the alert flag alert.wav,
  // so both ways to a sound are tried.
  vt::PostDelayedReply(0, 12, "MARKS", "UPDATED", 0, 0);
  vt::PostDispatchMessage(0, "DISPATCH", "ALERT", "", 0, 5, 1);
  Updates(2);
  auto plays = Plays();
  // Apart from clicks, the one sound on record may be the alert played before the mute. The cast
  // is there because std::count returns a signed number and size() an unsigned one.
  EXPECT_EQ(std::count(plays.begin(), plays.end(), "click.wav") + 1, static_cast<long>(plays.size()));
  EXPECT_EQ(vt::PendingReply.Pending, 0);  // the marker reply was delivered, silently
}

TEST_F(DeviceTest, HoldsReleasedOpenLoadCompleteUnlessDeicing) {
  // Without a hold there is nothing to log, yet page 22 opens all the same. On page 70 the hold is
  // released and logged, but the page stays.
  struct {
    int page, holds, expect;
    bool logged;
  } cases[] = {{26, 1, 22, true}, {26, 0, 22, false}, {70, 1, 70, true}};
  for (const auto& c : cases) {
    vt::ResetMessageQueueState();
    // (the log drops a line equal to one of its last two: the cases differ and alternate)
    auto released = [] {
      auto lines = ts::LogMessages();
      return std::count(lines.begin(), lines.end(), "All holds released on Captain's request");
    };
    // The log keeps the lines of the earlier cases, so only the increase is compared.
    long before = released();
    OnPage(c.page, 2);
    vt::GroundHold[0] = c.holds ? vt::kHoldWindLimit : 0;
    // The second line differs in each case, 261, 260 and 701, which keeps the messages apart.
    vt::PostDelayedReply(0, 6, "HOLDS RELEASED", std::to_string(c.page * 10 + c.holds).c_str(), 0, 0);
    Updates(1);
    EXPECT_EQ(vt::CurrentPage, c.expect) << c.page;
    EXPECT_EQ(released() - before, c.logged ? 1 : 0) << c.holds;
  }
}

TEST_F(DeviceTest, AnAlertMessagePlaysTheAlertWhenShown) {
  OnPage(26);
  // The sound belongs to the display and not to the posting: with a delay of 1 s it must stay away
  // for 18 updates and come with the 19th.
  vt::PostDispatchMessage(0, "DISPATCH", "WINDSHEAR", "RWY 34L", 1, 5, 1);
  Updates(18);
  EXPECT_TRUE(Plays().empty());
  Updates(1);
  EXPECT_EQ(Plays(), std::vector<std::string>{"alert.wav"});
}

TEST_F(DeviceTest, ACrewLineShowsOnTheMessageDisplayAndReturns) {
  OnPage(26);
  // A crew line needs no update to appear. The part before the colon becomes the sender row, and
  // the rest is wrapped over the rows below.
  vt::ShowMessage("FO Bob: Flaps are set for takeoff and the before takeoff checklist is complete");
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessage);
  EXPECT_STREQ(Entry(4, vt::kAlignCentre)->Text, "FO Bob");
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "Flaps are set for takeoff and the");
  // This row has 27 characters; " complete" would bring it to 36, more than a row takes.
  EXPECT_STREQ(Entry(6, vt::kAlignCentre)->Text, "before takeoff checklist is");
  EXPECT_EQ(vt::MessageQueue.Count, 0);
  Updates(vt::kCrewLineSeconds * 18 + 1);
  EXPECT_EQ(vt::CurrentPage, 26);
  // Not over a dispatch message, nor with the device off.
  vt::PostDispatchMessage(2, "DISPATCH", "ACK ME", "", 0, vt::kUntilAcknowledged, 0);
  Updates(1);
  vt::ShowMessage("FA Ann: Cabin secure");
  EXPECT_STREQ(Entry(5, vt::kAlignCentre)->Text, "ACK ME");
  // Acknowledging first clears the display, so that the refusal below can come only from the power
  // being off.
  vt::ProcessAcarsKey(1);
  vt::UnitPowered = 0;
  vt::ShowMessage("FA Ann: Cabin secure");
  EXPECT_EQ(vt::CurrentPage, 26);
}

// ---- the message list -------------------------------------------------------------------------

TEST_F(DeviceTest, TheListShowsNewOnceWrapsAt34AndStopsAtBothEnds) {
  OnPage(26);
  vt::PostDispatchMessage(0, "DISPATCH", "YOUR FLIGHT HAS BEEN RELEASED WITH AN AMENDED ROUTE",
                          "VIA DENVER SEVEN DEPARTURE", 0, 5, 0);
  vt::PostDispatchMessage(0, "OPS", "SECOND", "", 0, 5, 0);
  // MSGS opens the list on the newest entry, cursor 1 of 2. Drawing an entry also marks it read,
  // so NEW is gone at the next drawing.
  vt::KeyMSGS();
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessageList);
  EXPECT_EQ(vt::MessageQueue.Cursor, 1);
  EXPECT_STREQ(Entry(0, vt::kAlignRight)->Text, "2/2");
  ASSERT_TRUE(Find("NEW"));
  EXPECT_EQ(Find("NEW")->Colour, vt::kColourWhite);
  EXPECT_STREQ(Entry(5, vt::kAlignLeft)->Text, "OPS SECOND");
  vt::ProcessAcarsKey(101);  // already the last
  EXPECT_EQ(vt::MessageQueue.Cursor, 1);
  EXPECT_FALSE(Find("NEW"));  // read now
  vt::ProcessAcarsKey(102);
  EXPECT_EQ(vt::MessageQueue.Cursor, 0);
  // Sender and both lines are joined with spaces and wrapped as one text, so VIA from the second
  // line fills up the second row to exactly 34. The first row stops at 29, as " RELEASED" would
  // make it 38.
  const char* wrapped[] = {"DISPATCH YOUR FLIGHT HAS BEEN", "RELEASED WITH AN AMENDED ROUTE VIA", "DENVER SEVEN DEPARTURE"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Entry(5 + i, vt::kAlignLeft), nullptr) << i;
    EXPECT_STREQ(Entry(5 + i, vt::kAlignLeft)->Text, wrapped[i]);
    EXPECT_LE(std::strlen(Entry(5 + i, vt::kAlignLeft)->Text), 34u);
  }
  EXPECT_EQ(Entry(3, vt::kAlignCentre)->Text, std::string(vt::MessageQueue.Entries[0].When));
  vt::ProcessAcarsKey(102);  // already the first
  EXPECT_EQ(vt::MessageQueue.Cursor, 0);
  // Both entries have been on display by now, and looking at them is all it takes to make them
  // read.
  EXPECT_EQ(vt::AnyMessageUnread(), 0);
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::ReturnPages.Msgs, vt::kNoReturnPage);
}

TEST_F(DeviceTest, AnEmptyListSaysSoAndAWordLongerThanTheLineIsCut) {
  OnPage(26);
  vt::KeyMSGS();
  ASSERT_TRUE(Find("The Message Queue is Empty"));
  EXPECT_EQ(Find("The Message Queue is Empty")->Row, 7);
  EXPECT_STREQ(Entry(12, vt::kAlignLeft)->Text, "<RETURN");
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyNext], 101);
  EXPECT_EQ(vt::PageLive, 1);
  // Each row has one character more than the wrap width, for the closing null.
  char lines[6][vt::kMessageWrapColumns + 1];
  std::string word(40, 'W');
  // The 40 letters have no space to break at, so they are cut at the width: 34 and 6, two lines
  // used of the six offered.
  ASSERT_EQ(vt::WrapWords(word.c_str(), 34, lines, 6), 2);
  EXPECT_EQ(std::string(lines[0]), std::string(34, 'W'));
  EXPECT_EQ(std::string(lines[1]), std::string(6, 'W'));
}

// The message mode takes only its ending codes; once MSGS has ended it on a message without a page
// to return to, PREV opens the list on the newest message.
TEST_F(DeviceTest, PrevOnAMessageOpensTheListOnTheNewest) {
  OnPage(26);
  for (const char* line : {"ONE", "TWO", "THREE"}) vt::PostDispatchMessage(0, "DISPATCH", line, "", 0, 5, 0);
  // Set to the oldest entry, so that the 2 at the end can only come from opening the list.
  vt::MessageQueue.Cursor = 0;
  Updates(1);
  // PREV carries the list's code, but while the message mode is on the processor accepts only the
  // codes that end it, so the page must not change.
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyPrev]);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);
  vt::KeyMSGS();
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessage);
  vt::ProcessAcarsKey(vt::PageKeyCodes.PageKeys[vt::kKeyPrev]);
  EXPECT_EQ(vt::CurrentPage, vt::kPageMessageList);
  EXPECT_EQ(vt::MessageQueue.Cursor, 2);
}

}  // namespace
