// The main window and the "Choose Panel Location" dialog driven by control id as the user's clicks
// arrive (the headless window model of the host).
#ifdef VALTORINE_HOST
#include <functional>

#include "Platform/Api/AppWindow.h"
#include "tests/Installer/InstallerFixture.h"

namespace {

using insttest::Crlf;
using insttest::InstallerFixture;
using insttest::Put;
using namespace vinst;

class WindowTest : public InstallerFixture {
 protected:
  // Opening the window also fills the aircraft list, so the test's folders and InstallerState have
  // to be set up before this call. A failed ASSERT only leaves this helper, not the test.
  void Open() {
    ASSERT_EQ(vplat::RegisterAppClass(nullptr, "Valtorine Installer 1.20.5", InstallerWndProc, 0), 1);
    w_ = vplat::CreateAppWindow(nullptr, "Valtorine Installer 1.20.5", "Valtorine VCDU Installer 1.20.5 - Sim", 240,
                                212, 800, 600);
    ASSERT_NE(w_, nullptr);
  }
  // The table index doubles as the line in the list box, which works because both have the same
  // order. The comparison minds case, and an unknown folder gives -1.
  int Row(const std::string& folderName) const {
    for (int i = 0; i < AircraftTable.Count; ++i)
      if (folderName == AircraftTable.Rows[i].FolderName) return i;
    return -1;
  }
  void Select(const std::string& folderName) { vdrive::ChooseLine(w_, kAircraftList, Row(folderName)); }
  // The pair is Install first, Remove second: (1, 0) means the VCDU can be installed in the
  // selected aircraft, (0, 1) that it can be removed.
  std::pair<int, int> Buttons() const {
    return {vdrive::Enabled(w_, kInstallButton), vdrive::Enabled(w_, kRemoveButton)};
  }
  std::string Panel(const std::string& folderName) const {
    return ts::ReadFile(planes_ + folderName + "\\panel\\panel.cfg");
  }
  // The dialog's handler: selects the window at `line`, sets the width, ticks boxes, presses Install.
  static vdrive::Handler Choose(int line, const std::string& width = "", bool bronze = false, bool bright = false) {
    // Captures by value, because the handler runs later, when the dialog opens, and by then the
    // arguments of Choose are gone. A line has to be chosen before the click, since the dialog
    // starts with its Install button off.
    return [=](vplat::WindowHandle d) {
      if (!width.empty()) vdrive::Type(d, kScreenWidthBox, width);
      if (bronze) vdrive::Click(d, kBronzeBox);
      if (bright) vdrive::Click(d, kBrightBox);
      vdrive::ChooseLine(d, kWindowList, line);
      vdrive::Click(d, vplat::kIdOk);
    };
  }
  vplat::WindowHandle w_ = nullptr;
};

// Window01 has a title but no section, and the text ends in a newline. Tests can therefore append
// their own [Window01] with an ident or a zorder line.
const std::string kTwoWindows = "[Window Titles]\nWindow00=Main\nWindow01=Radio\n\n[Window00]\nsize_mm=1024,768\n";

TEST_F(WindowTest, OpensWithTheListAndEveryButtonOff) {
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(kTwoWindows));
  Aircraft(planes_, "Done", Cfg("Airbus", "A320"), Crlf(kTwoWindows + "[Window01]\nident=24477\n"));
  Open();
  EXPECT_EQ(vdrive::Text(w_, kHelpBox), kHelpText);
  EXPECT_EQ(vdrive::Text(w_, kPathBox), planes_);
  // Done comes before Jet although it was created second: the order is not that of creation.
  EXPECT_EQ(vdrive::Entries(w_, kAircraftList),
            (std::vector<std::string>{"Airbus A320 in [Done]    --   (VCDU Installed)", "Boeing 737 in [Jet] "}));
  EXPECT_EQ(Buttons(), std::make_pair(0, 0));
  EXPECT_EQ(vdrive::Enabled(w_, kChangeButton), 0);
  // Either edit box getting the focus enables Change.
  for (int box : {kPathBox, kHelpBox}) {
    // Switched off again for each box; otherwise the first box's focus would leave the button on
    // and the second would prove nothing.
    vplat::ItemEnable(w_, kChangeButton, 0);
    vdrive::Focus(w_, box);
    EXPECT_EQ(vdrive::Enabled(w_, kChangeButton), 1) << box;
  }
}

TEST_F(WindowTest, ButtonsFollowTheSelectedRow) {
  Aircraft(planes_, "Base", Cfg("Beech", "Baron"), Crlf(kTwoWindows));
  Aircraft(planes_, "Copy", Cfg("Beech", "Baron 58"), Crlf("[fltsim]\nalias=Base\\panel\n"));
  Aircraft(planes_, "Done", Cfg("Airbus", "A320"), Crlf(kTwoWindows + "[Window01]\nident=24477\n"));
  Open();
  Select("Base");
  EXPECT_EQ(Buttons(), std::make_pair(1, 0));
  Select("Done");
  EXPECT_EQ(Buttons(), std::make_pair(0, 1));
  // An aliased row offers neither button, although the Base panel it shares can be installed into.
  Select("Copy");
  EXPECT_EQ(Buttons(), std::make_pair(0, 0));
}

// The Z-order question by the panel's highest Z-order, and what the answer writes.
TEST_F(WindowTest, ZOrderQuestion) {
  struct Case {
    const char* ZOrderLine;  // in [Window01], "" none
    const char* Question;    // "" no question
    int Answer;
    const char* Written;  // the new window's line, "" none
  };
  // Yes normally places the new window one above the highest found, 60 giving 61. At 100 there is
  // no step up, so the question changes and 100 is used again. No writes no zorder line, and a
  // panel without one raises no question.
  const Case cases[] = {
      {"zorder=100",
       "One panel window already has a Z-order value of 100 which makes\nit the top-most panel window.  Click 'Yes' to "
       "install the VCDU\nalso with a Z-order value of 100.  You will have to view both\npanels in your simulator in "
       "order to judge which panel should\nretain the top-most status.  (It is possible that all could.)",
       vplat::kIdYes, "zorder = 100"},
      {"zorder=60",
       "A panel window was found with a Z-order value of 60.\nClick 'Yes' to install your VCDU with a Z-order of 61.",
       vplat::kIdYes, "zorder = 61"},
      {"zorder=60", "A panel window was found with a Z-order value of 60.\nClick 'Yes' to install your VCDU with a "
                    "Z-order of 61.", vplat::kIdNo, ""},
      {"", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ZOrderLine);
    vdrive::ResetDialogs();
    // This clears the plane folder and log path that the fixture had set, so both are put back
    // right after it, before Open reads them.
    ResetInstallerState();
    std::snprintf(InstallerState.PlaneFolder, kPathChars, "%s", planes_.c_str());
    std::snprintf(InstallerState.LogFilePath, kPathChars, "%s", log_.c_str());
    // The previous pass left an installed panel here. Without removing it, the next pass could
    // start from its files.
    vplat::RemoveTree((planes_ + "Jet").c_str());
    Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(kTwoWindows + "[Window01]\n" + c.ZOrderLine + "\n"));
    Open();
    Select("Jet");
    vdrive::OnDialog(kPanelLocationDialog, Choose(1));
    bool asked = c.Question[0] != 0;
    // Answers are used up in the order they are queued, so the Z-order answer goes in first, and
    // only when that question will be asked. An extra one would be taken by the special panel
    // question.
    if (asked) vdrive::AnswerBox(c.Answer);
    vdrive::AnswerBox(vplat::kIdNo);  // not a special panel
    vdrive::Click(w_, kInstallButton);
    const auto& boxes = vdrive::Boxes();
    ASSERT_EQ(boxes.size(), asked ? 2u : 1u);
    if (asked) {
      EXPECT_EQ(boxes[0].Caption, "Z-order found in panel");
      EXPECT_EQ(boxes[0].Text, c.Question);
    }
    EXPECT_EQ(boxes.back().Caption, "Make this a Special panel?");
    std::string panel = Panel("Jet");
    // Holds for all cases: answering No to the Z-order question still installs the VCDU, it only
    // leaves the Z-order out.
    EXPECT_NE(panel.find("ident=24477"), std::string::npos);
    EXPECT_EQ(panel.find("type=special"), std::string::npos);
    if (c.Written[0]) {
      EXPECT_NE(panel.find(std::string(c.Written) + "\r\n"), std::string::npos);
    } else {
      // The spaces matter: the panel's own line is "zorder=60", so this finds only a line the
      // installation added.
      EXPECT_EQ(panel.find("zorder = "), std::string::npos);
    }
    // The list is read again and the buttons fit the now installed row.
    EXPECT_EQ(vdrive::Entries(w_, kAircraftList)[0], "Boeing 737 in [Jet]    --   (VCDU Installed)");
    EXPECT_EQ(Buttons(), std::make_pair(0, 1));
    vplat::WindowDestroy(w_);
  }
}

// The dialog: its windows, hints, the screen width it accepts and the module it names.
TEST_F(WindowTest, PanelLocationDialog) {
  // Window numbers have a gap between 02 and 08, so the list line and window number differ for
  // Map, and Window03 is free for the new window.
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"),
           Crlf("[Window Titles]\nWindow00=Main\nWindow01=Hidden\nWindow02=Radio\nWindow08=Map\n\n[Window00]\n"
                "size_mm=1024,768\n[Window01]\nnomenu=1\n[Window02]\nsize_mm=9,9\n[Window08]\nsize_mm=8,8\n"));
  Open();
  Select("Jet");
  std::vector<std::string> entries;
  std::vector<std::pair<std::string, std::string>> hints;
  // Capturing by reference works because the handler runs inside the click on Install further
  // down, while these locals still exist. They are compared after that click returns.
  vdrive::OnDialog(kPanelLocationDialog, [&](vplat::WindowHandle d) {
    entries = vdrive::Entries(d, kWindowList);
    EXPECT_EQ(vdrive::Text(d, kScreenWidthBox), "1280");
    EXPECT_EQ(vdrive::Enabled(d, vplat::kIdOk), 0);
    EXPECT_EQ(vdrive::Text(d, kHint), "");
    for (int line : {2, 3}) {
      vdrive::ChooseLine(d, kWindowList, line);
      hints.emplace_back(vdrive::Text(d, kHint), vdrive::Text(d, kSecondHint));
    }
    EXPECT_EQ(vdrive::Enabled(d, vplat::kIdOk), 1);
    // 799 is one below the limit, and the text "wide" gets the same error. Each time the dialog
    // stays open, so the user can correct the width; 800 is then accepted.
    vdrive::Type(d, kScreenWidthBox, "799");
    vdrive::Click(d, vplat::kIdOk);
    EXPECT_EQ(vdrive::IsOpen(d), 1);
    vdrive::Type(d, kScreenWidthBox, "wide");
    vdrive::Click(d, vplat::kIdOk);
    EXPECT_EQ(vdrive::IsOpen(d), 1);
    vdrive::Type(d, kScreenWidthBox, "800");
    // The loop above left Map selected, so Radio is chosen again before installing.
    vdrive::ChooseLine(d, kWindowList, 2);
    vdrive::Click(d, kBronzeBox);
    vdrive::Click(d, kBrightBox);
    vdrive::Click(d, vplat::kIdOk);
  });
  // Two answers for the width errors, then one for the special panel question; the order has to
  // match the order in which the boxes appear.
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdYes);  // special panel
  vdrive::Click(w_, kInstallButton);
  EXPECT_EQ(entries, (std::vector<std::string>{"00 Main", "01 Hidden", "02 Radio", "08 Map"}));
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[0].first, "You can access the VCDU in this aircraft by pressing SHIFT-3");
  EXPECT_EQ(hints[0].second,
            "You can also access the gauge by using the 'Toggle VCDU Window' (Ctrl-Shift-6) option from the Valtorine "
            "menu.");
  EXPECT_EQ(hints[1].first,
            "You will use the 'Toggle VCDU Window' (Ctrl-Shift-6) option to access this gauge because you're placing "
            "it above the 9th window.");
  EXPECT_EQ(hints[1].second, "");
  const auto& boxes = vdrive::Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(boxes[static_cast<size_t>(i)].Caption, "Error");
    EXPECT_EQ(boxes[static_cast<size_t>(i)].Text, "User widths less than 800 are not supported");
  }
  EXPECT_EQ(InstallChoices.ScreenWidth, 800);
  EXPECT_STREQ(InstallChoices.Module, "VCDU2B");
  std::string panel = Panel("Jet");
  // The new section takes the free number 03. Its width depends on the screen width: 458 at 800
  // here, against 286 at 1280 in the FS9 test, with the height at 444 in both.
  EXPECT_NE(panel.find("[Window03]\r\nsize_mm=458,444\r\n"), std::string::npos) << panel;
  EXPECT_NE(panel.find("type=special\r\ngauge00=VCDU2B!ACARS,1,1,458,444\r\n"), std::string::npos);
  EXPECT_NE(panel.find("Window03=VCDU\r\n"), std::string::npos);
}

TEST_F(WindowTest, Fs9NamesItsModule) {
  // Has to be set before the installation, as the generation decides the module name: VCDU92B
  // here, where the same two ticked boxes give VCDU2B otherwise.
  InstallerState.Generation = 9;
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(kTwoWindows));
  Open();
  Select("Jet");
  vdrive::OnDialog(kPanelLocationDialog, Choose(0, "1280", true, true));
  vdrive::AnswerBox(vplat::kIdNo);
  vdrive::Click(w_, kInstallButton);
  EXPECT_NE(Panel("Jet").find("gauge00=VCDU92B!ACARS,1,1,286,444\r\n"), std::string::npos);
  // Besides the visible gauge the module gets a second one, FDR, of 1 by 1 pixel.
  EXPECT_NE(Panel("Jet").find("VCDU92B!FDR,1,1,1,1\r\n"), std::string::npos);
}

TEST_F(WindowTest, CancelChangesNothingAndReloads) {
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(kTwoWindows));
  Open();
  Select("Jet");
  std::string before = Panel("Jet");
  // Opening the window has already logged a load. With the log deleted, the line checked below can
  // only come from the reload after Cancel.
  vplat::FileDelete(log_.c_str());
  vdrive::OnDialog(kPanelLocationDialog, [](vplat::WindowHandle d) {
    vdrive::ChooseLine(d, kWindowList, 1);
    vdrive::Click(d, vplat::kIdCancel);
  });
  vdrive::Click(w_, kInstallButton);
  EXPECT_EQ(Panel("Jet"), before);
  EXPECT_TRUE(vdrive::Boxes().empty());
  // Cancel leaves no backup copy behind either, so nothing in the panel folder shows that the
  // dialog was open.
  EXPECT_FALSE(vplat::FileExists((planes_ + "Jet\\panel\\panel.cfg_before_vlr.cfg").c_str()));
  EXPECT_TRUE(Logged("LoadListbox commencing:"));
  EXPECT_EQ(Buttons(), std::make_pair(1, 0));
  // The close box cancels as well.
  vdrive::OnDialog(kPanelLocationDialog, [](vplat::WindowHandle d) { vdrive::CloseBox(d); });
  // Jet isn't selected again: the reload after the first Cancel kept the row and its Install
  // button, so this click opens the dialog once more.
  vdrive::Click(w_, kInstallButton);
  EXPECT_EQ(Panel("Jet"), before);
}

TEST_F(WindowTest, RemoveAsksFirst) {
  Aircraft(planes_, "Done", Cfg("Airbus", "A320"),
           Crlf("[Window Titles]\nWindow00=Main\nWindow01=VCDU\n[Window00]\nsize_mm=1024,768\n[Window01]\n"
                "ident=24477\n"));
  Open();
  Select("Done");
  std::string before = Panel("Done");
  // No must leave the file exactly as it was. Row and button stay active, so the second click
  // below needs no new selection.
  vdrive::AnswerBox(vplat::kIdNo);
  vdrive::Click(w_, kRemoveButton);
  EXPECT_EQ(Panel("Done"), before);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Verify");
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Are you sure you want to remove the VCDU from Done?\n");
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(w_, kRemoveButton);
  // Removing takes out both the title line Window01=VCDU and the whole [Window01] section, and
  // leaves the other lines unchanged.
  EXPECT_EQ(Panel("Done"), Crlf("[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=1024,768\n"));
  EXPECT_EQ(vdrive::Entries(w_, kAircraftList)[0], "Airbus A320 in [Done] ");
  EXPECT_EQ(Buttons(), std::make_pair(1, 0));
}

TEST_F(WindowTest, ChangeToAFolderWithoutAircraft) {
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(kTwoWindows));
  Open();
  Select("Jet");
  // Change is off after opening, and the focus on the box is what enables it, so this comes before
  // the click.
  vdrive::Focus(w_, kPathBox);
  vdrive::Type(w_, kPathBox, world_ + "Empty");
  vdrive::Click(w_, kChangeButton);
  EXPECT_EQ(vdrive::Enabled(w_, kChangeButton), 0);
  EXPECT_EQ(std::string(InstallerState.PlaneFolder), world_ + "Empty");
  EXPECT_EQ(vdrive::Entries(w_, kAircraftList), std::vector<std::string>{"(No aircraft were found at this location)"});
  EXPECT_EQ(Buttons(), std::make_pair(0, 0));
  // The placeholder text is a line in the list box with no table row behind it. Selecting it must
  // not enable Install or Remove.
  vdrive::ChooseLine(w_, kAircraftList, 0);
  EXPECT_EQ(Buttons(), std::make_pair(0, 0));
}

}  // namespace
#endif
