// The headless dialog model: dialogs built from their control table, controls driven by id, boxes
// and choosers answered from queues (an unanswered one is recorded), modal dialogs handled by
// template, and property sheets whose pages hear Apply, a veto and Reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Api/Dialogs.h"
#include "Platform/Host/DialogDriver.h"
#include "Platform/Host/DialogDriverTable.h"

namespace {

using vplat::ControlKind;
using vplat::WindowHandle;

// Shared by all three templates. The last value marks a control as disabled, which here is the
// check box alone.
constexpr vplat::DialogControl kFormControls[] = {
    {10, ControlKind::Edit, "", 0, 0, 10, 10, 0},     {11, ControlKind::Check, "Check", 0, 0, 10, 10, 1},
    {12, ControlKind::Combo, "", 0, 0, 10, 10, 0},    {13, ControlKind::List, "", 0, 0, 10, 10, 0},
    {1, ControlKind::Default, "OK", 0, 0, 10, 10, 0}, {2, ControlKind::Button, "Cancel", 0, 0, 10, 10, 0},
};
// The number at the end of each row is how many controls are taken from the table and must not
// exceed its length. Page Two takes the first two, so it has no combo or list although FormProc
// fills both by id.
constexpr vplat::DialogTemplate kTemplates[] = {
    {900, nullptr, "Form", 100, 100, kFormControls, 6},
    {901, nullptr, "Page One", 100, 100, kFormControls, 6},
    {902, nullptr, "Page Two", 100, 100, kFormControls, 2},
};

// What the test procedure heard.
struct Heard {
  // Messages in order of arrival. Tests compare the whole list, so an extra or missing message
  // fails as much as a wrong one.
  std::vector<std::string> Events;
  // Set by a test to make FormProc refuse the next Apply.
  int VetoApply = 0;
} heard;

// Serves as procedure for the modal form and for both sheet pages. It writes what it hears to the
// global record, since a plain function has no test object to reach.
intptr_t FormProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case vplat::kWmInitDialog:
      // lParam is the value given when the dialog is made: the last argument of DialogRun, or the
      // third value of a sheet's page. It tells the two pages apart in the record.
      heard.Events.push_back("init " + std::to_string(lParam));
      // Entries keep the order in which they are added, so index 1 is Beta.
      vplat::ComboAdd(dialog, 12, "Alpha");
      vplat::ComboAdd(dialog, 12, "Beta");
      vplat::ListAdd(dialog, 13, "one");
      return 1;
    case vplat::kWmCommand: {
      uint32_t id = vplat::CommandId(wParam), code = vplat::CommandCode(wParam);
      heard.Events.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
      // The button's id becomes the result of DialogRun: 1 for OK, 2 for Cancel.
      if (id == 1 || id == 2) vplat::DialogEnd(dialog, id);
      return 1;
    }
    case vplat::kWmNotify: {
      uint32_t code = vplat::NotifyOf(lParam)->Code;
      if (code == vplat::kPsnApply) {
        heard.Events.push_back("apply");
        // The veto travels through the dialog's result; the return value of 1 says only that the
        // message was handled.
        if (heard.VetoApply) vplat::DialogSetResult(dialog, vplat::kPsnRetInvalidNoChangePage);
      } else if (code == vplat::kPsnReset) {
        heard.Events.push_back("reset");
      } else if (code == vplat::kPsnSetActive) {
        heard.Events.push_back("active");
      }
      return 1;
    }
    default:
      return 0;
  }
}

class DialogModel : public ::testing::Test {
 protected:
  void SetUp() override {
    vdrive::ResetDialogs();
    vplat::RegisterDialogTemplates(kTemplates, 3);
    // The record is global and would otherwise still hold the previous test's events and veto.
    heard = Heard{};
  }
  void TearDown() override { vdrive::ResetDialogs(); }
};

TEST_F(DialogModel, AModalDialogHasItsTableControlsAndEndsByItsButton) {
  std::string typed, combo;
  // Starts at -1 so that a handler that never ran cannot pass for the expected 0.
  int checkEnabled = -1;
  // Runs inside DialogRun below, while these locals still exist, so capturing them by reference is
  // fine.
  vdrive::OnDialog(900, [&](WindowHandle d) {
    checkEnabled = vdrive::Enabled(d, 11);
    vdrive::Type(d, 10, "hello");
    vdrive::ChooseCombo(d, 12, 1);
    typed = vdrive::Text(d, 10);
    combo = vdrive::Text(d, 12);
    vdrive::Click(d, 1);
  });
  EXPECT_EQ(vplat::DialogRun(nullptr, 900, nullptr, FormProc, 77), 1);
  EXPECT_EQ(checkEnabled, 0);  // the table marks it disabled
  EXPECT_EQ(typed, "hello");
  EXPECT_EQ(combo, "Beta");
  // Each command is shown as id/code. Typing sends the edit's change code 768 (0x300), choosing in
  // the combo its selection code 1, and a button click 0. Filling the combo during init sends
  // nothing.
  std::vector<std::string> expected = {"init 77", "command 10/768", "command 12/1", "command 1/0"};
  EXPECT_EQ(heard.Events, expected);
  EXPECT_TRUE(vdrive::Unexpected().empty());
}

TEST_F(DialogModel, WhatNobodyExpectedIsRecordedAndAnsweredNoOrCancel) {
  EXPECT_EQ(vplat::DialogRun(nullptr, 900, nullptr, FormProc, 0), vplat::kIdCancel);
  EXPECT_EQ(vplat::MessageBoxShow(nullptr, "Sure?", "Confirm", vplat::kMbYesNo), vplat::kIdNo);
  // One answer serves one box. The second box is therefore missing from the unexpected list but
  // still present in Boxes, which makes two.
  vdrive::AnswerBox(vplat::kIdYes);
  EXPECT_EQ(vplat::MessageBoxShow(nullptr, "Again?", "Confirm", vplat::kMbYesNo), vplat::kIdYes);
  char path[260] = "kept";
  // An unanswered chooser reports 0 and leaves the caller's buffer as it was.
  EXPECT_EQ(vplat::ChooseFolderPath(nullptr, "Pick", path, sizeof path), 0);
  EXPECT_STREQ(path, "kept");
  // An unknown template gives -1, which differs from Cancel, and no entry in the unexpected list.
  EXPECT_EQ(vplat::DialogRun(nullptr, 999, nullptr, FormProc, 0), -1);  // no such template
  std::vector<std::string> expected = {"modal dialog 900", "box \"Confirm\": Sure?", "chooser \"Pick\""};
  EXPECT_EQ(vdrive::Unexpected(), expected);
  ASSERT_EQ(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[1].Text, "Again?");
}

TEST_F(DialogModel, ASheetVetoKeepsItOpenAndCancelResetsEveryPageMade) {
  const vplat::PropertyPage pages[] = {{901, FormProc, 1}, {902, FormProc, 2}};
  vplat::PropertySheetSpec spec{nullptr, nullptr, "Sheet", 0, pages, 2, nullptr};
  int okWhileVetoed = -1, okAfter = -1, secondMade = -1;
  vdrive::OnSheet([&](WindowHandle sheet) {
    // Asked before any page change: the second page has no window until it is selected.
    secondMade = vdrive::SheetPage(sheet, 1) != nullptr;
    vplat::PageChanged(vdrive::SheetPage(sheet, 0));
    EXPECT_EQ(vdrive::SheetChanged(sheet), 1);
    heard.VetoApply = 1;
    // The refused Apply leaves the sheet open, so the same handler can clear the veto and press OK
    // again.
    okWhileVetoed = vdrive::SheetOk(sheet);
    heard.VetoApply = 0;
    okAfter = vdrive::SheetOk(sheet);
  });
  EXPECT_EQ(vplat::PropertySheetRun(spec), 1);
  EXPECT_EQ(secondMade, 0);  // pages are made when first shown
  EXPECT_EQ(okWhileVetoed, 0);
  EXPECT_EQ(okAfter, 1);
  // Two applies, one refused and one accepted, both from page one. Page two was not shown, so it
  // hears neither init nor apply.
  std::vector<std::string> expected = {"init 1", "active", "apply", "apply"};
  EXPECT_EQ(heard.Events, expected);

  heard = Heard{};
  vdrive::OnSheet([&](WindowHandle sheet) {
    // Selecting page two creates it, so the cancel that follows has two pages to reset.
    vdrive::SheetSelect(sheet, 1);
    vdrive::SheetCancel(sheet);
  });
  EXPECT_EQ(vplat::PropertySheetRun(spec), 0);
  expected = {"init 1", "active", "init 2", "active", "reset", "reset"};
  EXPECT_EQ(heard.Events, expected);
}

TEST_F(DialogModel, TrackBarsListsAndPrintingKeepWhatWasDone) {
  WindowHandle d = vplat::DialogCreate(nullptr, 900, nullptr, FormProc, 0);
  ASSERT_NE(d, nullptr);
  WindowHandle bar = vplat::TrackBarCreate(nullptr, d, 1808, "Music Volume", 0, 0, 10, 10);
  // The slide to 500 below goes past the upper end and must stop at 200.
  vplat::TrackBarSetRange(bar, 1, 200);
  vdrive::Slide(bar, 500);
  EXPECT_EQ(vplat::TrackBarPosition(bar), 200);  // held in its range
  vdrive::ChooseLine(d, 13, 0);
  EXPECT_EQ(vplat::ListSelected(d, 13), 0);
  vplat::ListClear(d, 13);
  // Clearing the list also drops the selection, leaving -1 and not the old index 0.
  EXPECT_EQ(vplat::ListSelected(d, 13), -1);
  EXPECT_NE(vplat::TooltipAdd(nullptr, d, 10, "Tip"), nullptr);
  // No control has the id 99, so no tooltip is made and null comes back.
  EXPECT_EQ(vplat::TooltipAdd(nullptr, d, 99, "Tip"), nullptr);
  EXPECT_EQ(vdrive::TooltipText(d, 10), "Tip");
  vplat::WindowDestroy(d);
  // The handle is used after its window was destroyed on purpose: IsOpen has to answer 0 for it.
  EXPECT_EQ(vdrive::IsOpen(d), 0);

  int from = 0, to = 0, cancelled = -1;
  // With no choice prepared, the chooser hands back the full range it was given, pages 1 to 2.
  vplat::Printer* p = vplat::PrinterChoose(nullptr, 1, 2, &from, &to, &cancelled);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
  vplat::PrinterStartDocument(p, "Doc");
  vplat::PrinterStartPage(p);
  // The last argument is the length of the text: "line one" has 8 characters.
  vplat::PrinterText(p, 500, 400, "line one", 8);
  vplat::PrinterEndPage(p);
  vplat::PrinterEndDocument(p);
  vplat::PrinterRelease(p);
  ASSERT_EQ(vdrive::PrintedPages().size(), 1u);
  EXPECT_EQ(vdrive::PrintedPages()[0], std::vector<std::string>{"line one"});
  // Makes the next chooser act as cancelled. Null alone does not say why there is no printer; the
  // cancelled flag does.
  vdrive::CancelPrint();
  EXPECT_EQ(vplat::PrinterChoose(nullptr, 1, 1, &from, &to, &cancelled), nullptr);
  EXPECT_EQ(cancelled, 1);
}

}  // namespace

// The driver as a table of plain calls (what a module hands the stand-in): the same dialogs by
// control id, texts copied into the caller's buffer cut to its size and always ended, their whole
// length returned; out-of-range entries give empty texts.
TEST(DialogDriverTable, ActsOnTheSameDialogsAndCopiesTextsSafely) {
  // A plain TEST without the fixture, so it resets and registers by itself here and resets again
  // at the end.
  vdrive::ResetDialogs();
  vplat::RegisterDialogTemplates(kTemplates, 3);
  heard = Heard{};
  const VtDialogDriverTable* t = vdrive::DriverTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Version, kVtDialogDriverVersion);
  EXPECT_EQ(t->Size, sizeof(VtDialogDriverTable));
  // Carries the table into the handler and the results out. The handler is passed with a context
  // pointer and captures nothing, so everything it needs must be reached through this record.
  struct Seen {
    const VtDialogDriverTable* t;
    std::string text, cut, entry, missing, caption;
    int length = 0, entries = 0;
  } seen{t, "", "", "", "", "", 0, 0};
  t->OnDialog(900, [](void* d, void* context) {
    Seen& s = *static_cast<Seen*>(context);
    char out[64], small[4];
    s.t->Type(d, 10, "hello world");
    s.t->Text(d, 10, out, sizeof out);
    s.text = out;
    // Four bytes hold three characters and the terminator, so "hello world" is cut to "hel" while
    // the return value is still the whole length of 11.
    s.length = s.t->Text(d, 10, small, sizeof small);
    s.cut = small;
    s.entries = s.t->EntryCount(d, 12);
    s.t->Entry(d, 12, 1, out, sizeof out);
    s.entry = out;
    // The combo has entries 0 and 1. Index 5 must overwrite the buffer with an empty text;
    // otherwise "Beta" from the call before would remain in it.
    s.t->Entry(d, 12, 5, out, sizeof out);
    s.missing = out;
    s.t->Caption(d, out, sizeof out);
    s.caption = out;
    // Queued through the table but used by the box shown directly on the next line, which proves
    // that both work on the same state.
    s.t->AnswerBox(vplat::kIdYes);
    vplat::MessageBoxShow(nullptr, "Proceed?", "Confirm", vplat::kMbYesNo);
    s.t->Click(d, 1);
  }, &seen);
  EXPECT_EQ(vplat::DialogRun(nullptr, 900, nullptr, FormProc, 0), 1);
  EXPECT_EQ(seen.text, "hello world");
  EXPECT_EQ(seen.length, 11);
  EXPECT_EQ(seen.cut, "hel");
  EXPECT_EQ(seen.entries, 2);
  EXPECT_EQ(seen.entry, "Beta");
  EXPECT_EQ(seen.missing, "");
  EXPECT_EQ(seen.caption, "Form");
  ASSERT_EQ(t->BoxCount(), 1);
  char box[8];
  // "Proceed?" has 8 characters and the buffer 8 bytes, so the question mark gives way to the
  // terminator. A returned length not smaller than the buffer tells the caller that the text was
  // cut.
  EXPECT_EQ(t->BoxText(0, box, sizeof box), 8);
  EXPECT_STREQ(box, "Proceed");
  EXPECT_EQ(t->OpenedDialogCount(), 1);
  EXPECT_EQ(t->OpenedDialog(0), 900);
  EXPECT_EQ(t->UnexpectedCount(), 0);
  vdrive::ResetDialogs();
}
