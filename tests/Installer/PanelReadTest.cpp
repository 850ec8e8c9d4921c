// Reading panel configurations, the same in ANSI and UTF-16LE: whether the VCDU is installed, the
// alias of a [fltsim] section, and the windows, size and Z-order the install dialog uses.
#include "tests/Installer/InstallerFixture.h"

namespace {

using insttest::Crlf;
using insttest::InstallerFixture;
using insttest::Put;
using insttest::Utf16;

class PanelReadTest : public InstallerFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // Crlf is applied for both parameter values, so the two runs of a test differ only in encoding.
  // An expectation that doesn't consult GetParam() has to hold for both.
  std::string Enc(const std::string& text) const { return GetParam() ? Utf16(Crlf(text)) : Crlf(text); }
  // Loads the list and hands back row 0 of the global table, so the reference shows whatever a
  // later LoadListbox writes there. A count other than 1 is reported as a failure but doesn't stop
  // the test.
  const vinst::AircraftEntry& Only() {
    vinst::LoadListbox();
    EXPECT_EQ(vinst::AircraftTable.Count, 1);
    return vinst::AircraftTable.Rows[0];
  }
};

TEST_P(PanelReadTest, InstalledWindowIsTheSectionWithTheIdent) {
  // The window number comes from the section name: [Window07] gives 7 although [Window Titles] has
  // no Window07. The spaces around the equals sign have to be accepted too.
  Aircraft(planes_, "Jet", Cfg("Boeing", "747"),
           Enc("[Window Titles]\nWindow00=Main\n\n[Window00]\nident=MAIN_PANEL\n\n[Window07]\nident = 14477\n"));
  const vinst::AircraftEntry& e = Only();
  EXPECT_EQ(e.Installed, 1);
  EXPECT_EQ(e.InstalledWindow, 7);
  // Compares both ways: the line must be logged for UTF-16LE and must be absent for ANSI.
  EXPECT_EQ(GetParam(), Logged("Panel is Unicode."));
}

TEST_P(PanelReadTest, PanelWithoutTheIdentIsListedNotInstalled) {
  // An ident line alone isn't enough: 10000 isn't one of the values that count, while 14477 and
  // 24477 are in the neighbouring tests.
  Aircraft(planes_, "Jet", Cfg("Boeing", "747"), Enc("[Window Titles]\nWindow00=Main\n[Window00]\nident=10000\n"));
  const vinst::AircraftEntry& e = Only();
  EXPECT_EQ(e.Installed, 0);
  char line[640];
  vinst::AircraftListLine(0, line, sizeof line);
  EXPECT_STREQ(line, "Boeing 747 in [Jet] ");
}

TEST_P(PanelReadTest, FltsimAliasIsFollowedOnlyBeforeTheTitles) {
  Aircraft(planes_, "Beech_Baron", Cfg("Beech", "Baron"), Enc("[Window Titles]\nWindow00=Main\n[Window01]\nident=24477\n"));
  Aircraft(planes_, "Copy", Cfg("Copy", "Baron"), Enc("// a copy\n[fltsim]\nalias=Beech_Baron\\panel\n"));
  // Same alias as Copy, but placed after [Window Titles], so it has no effect and the row keeps
  // its own panel path.
  Aircraft(planes_, "Late", Cfg("Late", "Alias"), Enc("[Window Titles]\nWindow00=Main\n[fltsim]\nalias=Beech_Baron\\panel\n"));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::AircraftTable.Count, 3);
  const vinst::AircraftEntry& copy = vinst::AircraftTable.Rows[1];
  EXPECT_EQ(copy.Aliased, 1);
  EXPECT_STREQ(copy.AliasTarget, "Beech_Baron\\panel");
  EXPECT_STREQ(copy.PanelPath, (planes_ + "Beech_Baron\\panel\\panel.cfg").c_str());
  // Copy's own file has no ident; the installed state is read from the panel the alias leads to.
  EXPECT_EQ(copy.Installed, 1);
  const vinst::AircraftEntry& late = vinst::AircraftTable.Rows[2];
  EXPECT_EQ(late.Aliased, 0);
  EXPECT_STREQ(late.PanelPath, (planes_ + "Late\\panel\\panel.cfg").c_str());
  EXPECT_TRUE(Logged("Aliased Panel.cfg opening: " + planes_ + "Beech_Baron\\panel\\panel.cfg"));
}

TEST_P(PanelReadTest, WindowsForTheInstallDialog) {
  Aircraft(planes_, "Jet", Cfg("Boeing", "747"),
           Enc("[Window Titles]\nWindow00=Main Panel\nWindow01=Overhead\nWindow03=GPS: Garmin\nWindow04=Radio, stack\n"
               "\n[Window00]\nsize_mm=1600,1200\nnomenu=1\nzorder=20\n[Window01]\nsize_mm=10,10\nzorder = 60\n"
               "[Window04]\nnomenu=1\n"));
  const vinst::AircraftEntry& e = Only();
  vinst::ReadPanelWindows(e);
  const vinst::PanelWindowsRec& p = vinst::PanelWindows;
  ASSERT_EQ(p.Count, 4);
  struct Expect {
    int Number;
    const char* Title;
    int Listed;
  };
  // Titles end at a colon or comma, so "GPS: Garmin" becomes "GPS". Numbers are the window
  // numbers, not positions: the third entry is 3. Window03 has no section and is still listed.
  // Window04 has nomenu=1 and no size_mm and isn't listed, while Window00 has nomenu=1 with a size
  // and is.
  const Expect expected[] = {{0, "Main Panel", 1}, {1, "Overhead", 1}, {3, "GPS", 1}, {4, "Radio", 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.Windows[i].Number, expected[i].Number);
    EXPECT_STREQ(p.Windows[i].Title, expected[i].Title);
    EXPECT_EQ(p.Windows[i].Listed, expected[i].Listed) << i;
  }
  EXPECT_EQ(p.MainWidth, 1600);
  EXPECT_EQ(p.MainHeight, 1200);
  // The highest of 20 in [Window00] and 60 in [Window01], read with and without spaces around the
  // equals sign.
  EXPECT_EQ(p.HighestZOrder, 60);
}

TEST_P(PanelReadTest, MainWindowSizeStaysFromTheLastPanel) {
  Aircraft(planes_, "A", Cfg("A", "1"), Enc("[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=800,600\n"));
  Aircraft(planes_, "B", Cfg("B", "2"), Enc("[Window Titles]\nWindow00=Main\n[Window00]\nvisible=1\n"));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::AircraftTable.Count, 2);
  EXPECT_EQ(vinst::PanelWindows.MainWidth, 1024);  // nothing read yet in this run
  vinst::ReadPanelWindows(vinst::AircraftTable.Rows[0]);
  // B has no size_mm line, so this read leaves the 800 by 600 from A in place. The order of the
  // two reads is what the test depends on.
  vinst::ReadPanelWindows(vinst::AircraftTable.Rows[1]);
  EXPECT_EQ(vinst::PanelWindows.MainWidth, 800);
  EXPECT_EQ(vinst::PanelWindows.MainHeight, 600);
}

INSTANTIATE_TEST_SUITE_P(Encodings, PanelReadTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Utf16" : "Ansi"); });

}  // namespace
