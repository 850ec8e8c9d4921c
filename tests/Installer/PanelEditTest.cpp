// Installing the VCDU window and FDR gauge into a panel configuration and removing them again:
// hand-written goldens of the panel the installer leaves, the window sizes, the encodings, and
// failures that leave the panel as it was.
#include <map>

#include "tests/Installer/InstallerFixture.h"

namespace {

using insttest::Crlf;
using insttest::InstallerFixture;
using insttest::Put;
using insttest::Utf16;

const std::string kDashes = "//" + std::string(56, '-');

// Windows 00 to 05 with titles, comments before the title section and before [Window03], and a
// virtual cockpit with gauge00 to gauge12 followed by one more section.
const std::string kPanel =
    "// Panel of the test jet\n"
    "[Window Titles]\n"
    "Window00=Main Panel\n"
    "Window01=Overhead\n"
    "Window02=Radio\n"
    "Window03=GPS: Garmin 530\n"
    "Window04=Throttle, quadrant\n"
    "Window05=Map\n"
    "\n"
    "[Window00]\n"
    "file=main.bmp\n"
    "size_mm=1024,768\n"
    "gauge00=Jet!Attitude,100,100\n"
    "\n"
    "[Window01]\n"
    "size_mm=500,300\n"
    "gauge00=Jet!Overhead,0,0\n"
    "\n"
    "[Window02]\n"
    "size_mm=300,200\n"
    "gauge00=Jet!Radio,0,0\n"
    "\n"
    "// the GPS window\n"
    "; and its bezel\n"
    "[Window03]\n"
    "size_mm=400,300\n"
    "gauge00=GPS!Garmin,0,0\n"
    "\n"
    "[Window04]\n"
    "size_mm=200,200\n"
    "\n"
    "[Window05]\n"
    "size_mm=600,400\n"
    "\n"
    "[VCockpit01]\n"
    "file=vc.bmp\n"
    "gauge00=Jet!Attitude,0,0\n"
    "gauge01=Jet!Altimeter,0,0\n"
    "gauge02=Jet!Airspeed,0,0\n"
    "gauge03=Jet!Heading,0,0\n"
    "gauge04=Jet!Vsi,0,0\n"
    "gauge05=Jet!Turn,0,0\n"
    "gauge06=Jet!Flaps,0,0\n"
    "gauge07=Jet!Gear,0,0\n"
    "gauge08=Jet!Fuel,0,0\n"
    "gauge09=Jet!N1,0,0\n"
    "gauge10=Jet!N2,0,0\n"
    "gauge11=Jet!Egt,0,0\n"
    "gauge12=Jet!Clock,0,0\n"
    "\n"
    "[Default View]\n"
    "X_ORIGIN=0\n";

// After inserting after window 02 (S 1280, main width 1024: 286 x 444). The installer's own lines
// end in CR LF whatever the panel uses; the panel's lines keep their own ends ("\n" here).
const std::string kInstalled =
    "[Window Titles]\n"
    "// Panel of the test jet\n"
    "Window00=Main Panel\n"
    "Window01=Overhead\n"
    "Window02=Radio\n"
    "Window03=VCDU\r\n"
    "Window04=GPS: Garmin 530\n"
    "Window05=Throttle, quadrant\n"
    "Window06=Map\n"
    "\n"
    "[Window00]\n"
    "file=main.bmp\n"
    "size_mm=1024,768\n"
    "gauge00=Jet!Attitude,100,100\n"
    "\n"
    "[Window01]\n"
    "size_mm=500,300\n"
    "gauge00=Jet!Overhead,0,0\n"
    "\n"
    "[Window02]\n"
    "size_mm=300,200\n"
    "gauge00=Jet!Radio,0,0\n"
    "\n"
    "\r\n" +
    kDashes + "\r\n"
    "[Window03]\r\n"
    "size_mm=286,444\r\n"
    "position=8\r\n"
    "visible=0\r\n"
    "ident=24477\r\n"
    "gauge00=VCDU!ACARS,1,1,286,444\r\n"
    "\r\n"
    "\r\n"
    "// the GPS window\n"
    "; and its bezel\n"
    "[Window04]\n"
    "size_mm=400,300\n"
    "gauge00=GPS!Garmin,0,0\n"
    "\n"
    "[Window05]\n"
    "size_mm=200,200\n"
    "\n"
    "[Window06]\n"
    "size_mm=600,400\n"
    "\n"
    "[VCockpit01]\n"
    "file=vc.bmp\n"
    "gauge00=Jet!Attitude,0,0\n"
    "gauge01=Jet!Altimeter,0,0\n"
    "gauge02=Jet!Airspeed,0,0\n"
    "gauge03=Jet!Heading,0,0\n"
    "gauge04=Jet!Vsi,0,0\n"
    "gauge05=Jet!Turn,0,0\n"
    "gauge06=Jet!Flaps,0,0\n"
    "gauge07=Jet!Gear,0,0\n"
    "gauge08=Jet!Fuel,0,0\n"
    "gauge09=Jet!N1,0,0\n"
    "gauge10=Jet!N2,0,0\n"
    "gauge11=Jet!Egt,0,0\n"
    "gauge12=Jet!Clock,0,0\n"
    "\n"
    "gauge13=VCDU!FDR,1,1,1,1\r\n"
    "\r\n"
    "[Default View]\n"
    "X_ORIGIN=0\n";

// What install then remove leave: the original with the empty line and the dashes line before the
// GPS window's comments, the empty line after the cockpit's last gauge, and the first comment
// behind the title section's header.
const std::string kRemoved =
    "[Window Titles]\n"
    "// Panel of the test jet\n"
    "Window00=Main Panel\n"
    "Window01=Overhead\n"
    "Window02=Radio\n"
    "Window03=GPS: Garmin 530\n"
    "Window04=Throttle, quadrant\n"
    "Window05=Map\n"
    "\n"
    "[Window00]\n"
    "file=main.bmp\n"
    "size_mm=1024,768\n"
    "gauge00=Jet!Attitude,100,100\n"
    "\n"
    "[Window01]\n"
    "size_mm=500,300\n"
    "gauge00=Jet!Overhead,0,0\n"
    "\n"
    "[Window02]\n"
    "size_mm=300,200\n"
    "gauge00=Jet!Radio,0,0\n"
    "\n"
    "\r\n" +
    kDashes + "\r\n"
    "// the GPS window\n"
    "; and its bezel\n"
    "[Window03]\n"
    "size_mm=400,300\n"
    "gauge00=GPS!Garmin,0,0\n"
    "\n"
    "[Window04]\n"
    "size_mm=200,200\n"
    "\n"
    "[Window05]\n"
    "size_mm=600,400\n"
    "\n"
    "[VCockpit01]\n"
    "file=vc.bmp\n"
    "gauge00=Jet!Attitude,0,0\n"
    "gauge01=Jet!Altimeter,0,0\n"
    "gauge02=Jet!Airspeed,0,0\n"
    "gauge03=Jet!Heading,0,0\n"
    "gauge04=Jet!Vsi,0,0\n"
    "gauge05=Jet!Turn,0,0\n"
    "gauge06=Jet!Flaps,0,0\n"
    "gauge07=Jet!Gear,0,0\n"
    "gauge08=Jet!Fuel,0,0\n"
    "gauge09=Jet!N1,0,0\n"
    "gauge10=Jet!N2,0,0\n"
    "gauge11=Jet!Egt,0,0\n"
    "gauge12=Jet!Clock,0,0\n"
    "\n"
    "\r\n"
    "[Default View]\n"
    "X_ORIGIN=0\n";

// Lone line feeds (the panel's own line ends) as CR LF; the installer's CR LF stay.
std::string PanelEnds(const std::string& text, bool crlf) {
  if (!crlf) return text;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// Every file below a folder with its bytes.
void Snapshot(const std::string& folder, std::map<std::string, std::string>* out) {
  struct Ctx {
    std::vector<vplat::FolderEntry> Entries;
  } ctx;
  vplat::FolderList(folder.c_str(), "*", [](const vplat::FolderEntry& e, void* c) {
    static_cast<Ctx*>(c)->Entries.push_back(e);
    return 1;
  }, &ctx);
  for (const vplat::FolderEntry& e : ctx.Entries) {
    std::string name = e.name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "\\" + name;
    if (e.isFolder) Snapshot(path, out);
    else (*out)[path] = ts::ReadFile(path);
  }
}

class PanelEditTest : public InstallerFixture {
 protected:
  void SetUp() override {
    InstallerFixture::SetUp();
    panel_ = planes_ + "Jet\\panel\\panel.cfg";
  }
  // Lists the aircraft and returns its row.
  const vinst::AircraftEntry& Listed() {
    vinst::LoadListbox();
    EXPECT_EQ(vinst::AircraftTable.Count, 1);
    return vinst::AircraftTable.Rows[0];
  }
  int Install(int window) {
    const vinst::AircraftEntry& e = Listed();
    vinst::PanelWindows.HighestZOrder = 0;
    vinst::ReadPanelWindows(e);
    return vinst::InstallVCDU(e, window);
  }
  std::string panel_;
};

TEST_F(PanelEditTest, WindowSizes) {
  struct Case {
    int Main, Screen, Width, Height;
  };
  for (const Case& c : {Case{1024, 1280, 286, 444}, Case{1024, 1920, 191, 445}, Case{1024, 1024, 358, 445}}) {
    int w, h;
    vinst::VcduWindowSize(c.Main, c.Screen, &w, &h);
    EXPECT_EQ(w, c.Width) << c.Screen;
    EXPECT_EQ(h, c.Height) << c.Screen;
  }
}

// Install after window 02, then remove: in CR LF, LF-only and UTF-16LE panels.
TEST_F(PanelEditTest, InstallThenRemoveLeavesTheGoldens) {
  struct Case {
    const char* Name;
    bool Crlf, Wide;
  };
  for (const Case& c : {Case{"crlf", true, false}, Case{"lf", false, false}, Case{"utf16", true, true}}) {
    SCOPED_TRACE(c.Name);
    vinst::ResetAircraftScanState();
    auto enc = [&](const std::string& t) { return c.Wide ? Utf16(PanelEnds(t, c.Crlf)) : PanelEnds(t, c.Crlf); };
    Aircraft(planes_, "Jet", Cfg("Boeing", "737"), enc(kPanel));
    vinst::InstallChoices = vinst::InstallChoicesRec{};
    vinst::InstallChoices.ScreenWidth = 1280;
    std::map<std::string, std::string> before;
    Snapshot(world_ + "Sim", &before);

    ASSERT_EQ(Install(2), vinst::kPanelDone);
    EXPECT_EQ(ts::ReadFile(panel_), enc(kInstalled));
    EXPECT_EQ(ts::ReadFile(panel_ + "_before_vlr.cfg"), enc(kPanel));
    const vinst::AircraftEntry& e = Listed();
    EXPECT_EQ(e.Installed, 1);
    EXPECT_EQ(e.InstalledWindow, 3);

    ASSERT_EQ(vinst::RemoveVCDU(e), vinst::kPanelDone);
    EXPECT_EQ(ts::ReadFile(panel_), enc(kRemoved));
    EXPECT_EQ(ts::ReadFile(panel_ + "_before_vlr_remove.cfg"), enc(kInstalled));

    // Nothing else of the tree changed: only the panel and the two backups.
    std::map<std::string, std::string> after;
    Snapshot(world_ + "Sim", &after);
    before.erase(panel_);
    after.erase(panel_);
    EXPECT_EQ(after.erase(panel_ + "_before_vlr.cfg"), 1u);
    EXPECT_EQ(after.erase(panel_ + "_before_vlr_remove.cfg"), 1u);
    EXPECT_EQ(before, after);
    vplat::RemoveTree((planes_ + "Jet").c_str());
  }
  EXPECT_TRUE(Logged("Menu item for VCDU being added at Window03"));
  EXPECT_TRUE(Logged("Menu item for GPS being moved to Window04"));
  EXPECT_TRUE(Logged("Window03 being moved to Window04"));
  EXPECT_TRUE(Logged("FDR being added as Gauge13"));
  EXPECT_TRUE(Logged("InstallVCDU completed - assume success"));
  EXPECT_TRUE(Logged("VCDU!FDR detected"));
  EXPECT_TRUE(Logged("Removing VCDU Window03"));
  EXPECT_TRUE(Logged("Reallocating panel Window04 as Window03"));
  EXPECT_TRUE(Logged("RemoveVCDU completed - assume success"));
}

// A UTF-16 panel with titles beyond ASCII keeps every character, also in a renumbered title.
TEST_F(PanelEditTest, WidePanelKeepsItsCharacters) {
  const std::string panel =
      "[Window Titles]\nWindow00=Tableau de bord\nWindow01=Contrôle: moteur « gauche »\nWindow02=Ελληνικά\n\n"
      "[Window00]\nsize_mm=1024,768\n[Window01]\nsize_mm=1,1\n[Window02]\nsize_mm=2,2\n";
  Aircraft(planes_, "Jet", Cfg("Airbus", "A300"), Utf16(Crlf(panel)));
  vinst::InstallChoices.ScreenWidth = 1280;
  ASSERT_EQ(Install(0), vinst::kPanelDone);
  const std::string expected =
      "[Window Titles]\nWindow00=Tableau de bord\nWindow01=VCDU\nWindow02=Contrôle: moteur « gauche »\n"
      "Window03=Ελληνικά\n\n[Window00]\nsize_mm=1024,768\n\n" +
      kDashes +
      "\n[Window01]\nsize_mm=286,444\nposition=8\nvisible=0\nident=24477\ngauge00=VCDU!ACARS,1,1,286,444\n\n\n"
      "[Window02]\nsize_mm=1,1\n[Window03]\nsize_mm=2,2\n";
  EXPECT_EQ(ts::ReadFile(panel_), Utf16(Crlf(expected)));
  ASSERT_EQ(vinst::RemoveVCDU(Listed()), vinst::kPanelDone);
  const std::string removed =
      "[Window Titles]\nWindow00=Tableau de bord\nWindow01=Contrôle: moteur « gauche »\nWindow02=Ελληνικά\n\n"
      "[Window00]\nsize_mm=1024,768\n\n" +
      kDashes + "\n[Window01]\nsize_mm=1,1\n[Window02]\nsize_mm=2,2\n";
  EXPECT_EQ(ts::ReadFile(panel_), Utf16(Crlf(removed)));
}

// FS9 with the Bronze and Bright choices: the FDR gauge also ends [Window00]; a last [VCockpit01]
// section gets its line at the end of the file; Z-order and special lines when chosen.
TEST_F(PanelEditTest, Fs9ModuleZOrderAndSpecialPanel) {
  vinst::InstallerState.Generation = 9;
  vinst::InstallerState.P3dVersion = 0;
  std::snprintf(vinst::InstallerState.PlaneFolder, vinst::kPathChars, "%s", planes_.c_str());
  const std::string panel =
      "[Window Titles]\nWindow00=Main\nWindow01=Radio\n\n[Window00]\nsize_mm=1024,768\ngauge00=A!B,1,1\n"
      "gauge01=A!C,2,2\n\n[Window01]\nsize_mm=10,10\nzorder=60\n\n[VCockpit01]\ngauge00=A!D,0,0";
  Aircraft(planes_, "Jet", Cfg("Cessna", "182"), Crlf(panel));
  vinst::InstallChoicesRec& ch = vinst::InstallChoices;
  std::snprintf(ch.Module, sizeof ch.Module, "VCDU92B");
  ch.ScreenWidth = 1920;
  ch.ZOrder = 61;
  ch.Special = 1;
  ASSERT_EQ(Install(1), vinst::kPanelDone);
  const std::string expected =
      "[Window Titles]\nWindow00=Main\nWindow01=Radio\nWindow02=VCDU\n\n[Window00]\nsize_mm=1024,768\n"
      "gauge00=A!B,1,1\ngauge01=A!C,2,2\n\ngauge02=VCDU92B!FDR,1,1,1,1\n\n[Window01]\nsize_mm=10,10\nzorder=60\n\n"
      "\n" +
      kDashes +
      "\n[Window02]\nsize_mm=191,445\nposition=8\nvisible=0\nident=24477\nzorder = 61\ntype=special\n"
      "gauge00=VCDU92B!ACARS,1,1,191,445\n\n\n[VCockpit01]\ngauge00=A!D,0,0\ngauge01=VCDU92B!FDR,1,1,1,1\n\n";
  EXPECT_EQ(ts::ReadFile(panel_), Crlf(expected));
  EXPECT_TRUE(Logged("FDR added as Gauge1"));
  // Removed again: both FDR lines go, the empty lines written after them stay, and so do the
  // separator before the removed window and the line end the last line was given.
  ASSERT_EQ(vinst::RemoveVCDU(Listed()), vinst::kPanelDone);
  const std::string removed =
      "[Window Titles]\nWindow00=Main\nWindow01=Radio\n\n[Window00]\nsize_mm=1024,768\ngauge00=A!B,1,1\n"
      "gauge01=A!C,2,2\n\n\n[Window01]\nsize_mm=10,10\nzorder=60\n\n\n" +
      kDashes + "\n[VCockpit01]\ngauge00=A!D,0,0\n\n";
  EXPECT_EQ(ts::ReadFile(panel_), Crlf(removed));
  EXPECT_TRUE(Logged("VCDU92B!FDR detected"));
}

// Every held comment line is written, also past 260 of them.
TEST_F(PanelEditTest, ManyCommentLinesAreAllKept) {
  std::string comments;
  for (int i = 0; i < 300; ++i) comments += "// note " + std::to_string(i) + "\n";
  const std::string panel = "[Window Titles]\nWindow00=Main\nWindow01=Radio\n\n[Window00]\nsize_mm=1024,768\n" +
                            comments + "[Window01]\nsize_mm=5,5\n";
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), Crlf(panel));
  vinst::InstallChoices.ScreenWidth = 1280;
  ASSERT_EQ(Install(0), vinst::kPanelDone);
  const std::string expected = "[Window Titles]\nWindow00=Main\nWindow01=VCDU\nWindow02=Radio\n\n[Window00]\n"
                               "size_mm=1024,768\n\n" + kDashes +
                               "\n[Window01]\nsize_mm=286,444\nposition=8\nvisible=0\nident=24477\n"
                               "gauge00=VCDU!ACARS,1,1,286,444\n\n\n" + comments + "[Window02]\nsize_mm=5,5\n";
  EXPECT_EQ(ts::ReadFile(panel_), Crlf(expected));
}

// The chosen window has a title but no section: the new window still gets its section.
TEST_F(PanelEditTest, ChosenWindowWithoutASectionStillGetsTheNewWindow) {
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"),
           Crlf("[Window Titles]\nWindow00=Main\nWindow01=Radio\n\n[Window00]\nsize_mm=1024,768\n"));
  vinst::InstallChoices.ScreenWidth = 1280;
  ASSERT_EQ(Install(1), vinst::kPanelDone);
  EXPECT_EQ(ts::ReadFile(panel_),
            Crlf("[Window Titles]\nWindow00=Main\nWindow01=Radio\nWindow02=VCDU\n\n[Window00]\nsize_mm=1024,768\n\n" +
                 kDashes +
                 "\n[Window02]\nsize_mm=286,444\nposition=8\nvisible=0\nident=24477\n"
                 "gauge00=VCDU!ACARS,1,1,286,444\n\n\n"));
}

// Gauge lines of any of the product's libraries go in any section, in any case; comment lines
// inside the removed window go with it, those before the next window's header stay.
TEST_F(PanelEditTest, RemoveTakesEveryFdrLineAndTheWindowsOwnComments) {
  const std::string panel =
      "[Window Titles]\nWindow00=Main\nWindow01=VCDU\nWindow02=Map: moving\n\n[Window00]\nsize_mm=1024,768\n"
      "gauge07=VCOM!FDR,1,1,1,1\ngauge08=vcdu!fdr,1,1,1,1\ngauge09=VCDU!FDRX,1,1,1,1\n\n[Window01]\n"
      "// inside the VCDU window\nident=24477\n; also inside\ngauge00=VCDU2B!ACARS,1,1,200,300\n\n"
      "// about the map\n; more about it\n[Window02]\nsize_mm=5,5\n[VCockpit02]\ngauge03=VCDU9B!FDR,1,1,1,1\n";
  Aircraft(planes_, "Jet", Cfg("Boeing", "777"), Crlf(panel));
  ASSERT_EQ(vinst::RemoveVCDU(Listed()), vinst::kPanelDone);
  const std::string expected =
      "[Window Titles]\nWindow00=Main\nWindow01=Map: moving\n\n[Window00]\nsize_mm=1024,768\n"
      "gauge09=VCDU!FDRX,1,1,1,1\n\n// about the map\n; more about it\n[Window01]\nsize_mm=5,5\n[VCockpit02]\n";
  EXPECT_EQ(ts::ReadFile(panel_), Crlf(expected));
  EXPECT_TRUE(Logged("VCOM!FDR detected"));
  EXPECT_TRUE(Logged("VCDU!FDR detected"));
  EXPECT_TRUE(Logged("VCDU9B!FDR detected"));
  EXPECT_TRUE(Logged("Reallocating Window02 menu item as Window01"));
}

// The install reads the panel's installed window at the time of the call, and so does the remove.
TEST_F(PanelEditTest, InstalledStateIsReadAtTheCall) {
  const std::string plain = Crlf("[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=1024,768\n");
  Aircraft(planes_, "Jet", Cfg("Boeing", "737"), plain);
  vinst::AircraftEntry row = Listed();  // the list as read before the panel changed
  ASSERT_EQ(vinst::InstallVCDU(row, 0), vinst::kPanelDone);
  std::string once = ts::ReadFile(panel_);
#ifdef VALTORINE_HOST
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
#endif
  EXPECT_EQ(vinst::InstallVCDU(row, 0), vinst::kPanelRefused);  // the stale row says not installed
  EXPECT_EQ(ts::ReadFile(panel_), once);
  EXPECT_EQ(ts::ReadFile(panel_ + "_before_vlr.cfg"), plain);  // the original is still the backup
  vinst::AircraftEntry installed = Listed();
  ASSERT_EQ(vinst::RemoveVCDU(installed), vinst::kPanelDone);
  std::string removed = ts::ReadFile(panel_);
  EXPECT_EQ(vinst::RemoveVCDU(installed), vinst::kPanelRefused);  // window 0 is not stripped
  EXPECT_EQ(ts::ReadFile(panel_), removed);
  EXPECT_TRUE(LoggedStart("There is no VCDU window in " + panel_));
}

#ifdef VALTORINE_HOST
// Each failure leaves panel.cfg as it was, leaves no new file behind and tells the user.
TEST_F(PanelEditTest, FailuresLeaveThePanelIntactAndTellTheUser) {
  struct Case {
    const char* Name;
    const char* Blocker;  // made as a folder beside the panel
    bool Remove;
    int Result;
    const char* Caption;
  };
  const std::string installed = Crlf("[Window Titles]\nWindow00=Main\nWindow01=VCDU\n[Window00]\nsize_mm=1024,768\n"
                                     "[Window01]\nident=24477\n");
  const std::string plain = Crlf("[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=1024,768\n");
  for (const Case& c : {Case{"backup name is a folder", "panel.cfg_before_vlr.cfg", false, vinst::kPanelNoBackup,
                             "Install Error"},
                        Case{"new panel cannot be made", "panel.cfg.vlr_new", false, vinst::kPanelNoFile, "Install Error"},
                        Case{"remove backup is a folder", "panel.cfg_before_vlr_remove.cfg", true, vinst::kPanelNoBackup,
                             "Remove Error"},
                        Case{"remove: new panel cannot be made", "panel.cfg.vlr_new", true, vinst::kPanelNoFile,
                             "Remove Error"}}) {
    SCOPED_TRACE(c.Name);
    vdrive::ResetDialogs();
    vinst::ResetAircraftScanState();
    vplat::RemoveTree((planes_ + "Jet").c_str());
    const std::string& original = c.Remove ? installed : plain;
    Aircraft(planes_, "Jet", Cfg("Boeing", "737"), original);
    ASSERT_EQ(0, vplat::FolderCreateAll((planes_ + "Jet\\panel\\" + c.Blocker).c_str()));
    vdrive::AnswerBox(vplat::kIdOk);
    int result = c.Remove ? vinst::RemoveVCDU(Listed()) : Install(0);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(ts::ReadFile(panel_), original);
    if (std::string(c.Blocker) != "panel.cfg.vlr_new") {
      EXPECT_FALSE(vplat::FileExists((panel_ + ".vlr_new").c_str()));
    }
    ASSERT_EQ(vdrive::Boxes().size(), 1u);
    EXPECT_EQ(vdrive::Boxes()[0].Caption, c.Caption);
    EXPECT_NE(vdrive::Boxes()[0].Text.find(panel_), std::string::npos) << vdrive::Boxes()[0].Text;
    EXPECT_NE(vdrive::Boxes()[0].Text.find("The panel was left as it was."), std::string::npos);
  }
  EXPECT_TRUE(LoggedStart("Could not create backup panel " + panel_ + "_before_vlr.cfg from " + panel_));
  EXPECT_TRUE(LoggedStart("Could not open " + panel_ + ".vlr_new for writing"));
  EXPECT_TRUE(LoggedStart("Could not create panel remove file " + panel_ + "_before_vlr_remove.cfg from " + panel_));
}
#endif

// An aliased panel is edited where the alias leads, and the aliased aircraft's row follows it.
TEST_F(PanelEditTest, AliasedPanelIsEditedAtItsTarget) {
  const std::string base = Crlf("[Window Titles]\nWindow00=Main\n[Window00]\nsize_mm=1024,768\n");
  Aircraft(planes_, "Base", Cfg("Beech", "Baron"), base);
  Aircraft(planes_, "Variant", Cfg("Beech", "Baron 58"), Crlf("[fltsim]\nalias=Base\\panel\n"));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::AircraftTable.Count, 2);
  ASSERT_EQ(vinst::InstallVCDU(vinst::AircraftTable.Rows[1], 0), vinst::kPanelDone);
  std::string target = planes_ + "Base\\panel\\panel.cfg";
  EXPECT_EQ(ts::ReadFile(target + "_before_vlr.cfg"), base);
  EXPECT_NE(ts::ReadFile(target).find("ident=24477"), std::string::npos);
  EXPECT_EQ(ts::ReadFile(planes_ + "Variant\\panel\\panel.cfg"), Crlf("[fltsim]\nalias=Base\\panel\n"));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::RemoveVCDU(vinst::AircraftTable.Rows[1]), vinst::kPanelDone);
  EXPECT_EQ(ts::ReadFile(target).find("ident=24477"), std::string::npos);
}

}  // namespace
