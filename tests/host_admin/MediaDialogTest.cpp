// The Media Control dialog driven by control id: the sound configuration it reads and writes back
// (against a hand-written golden), the samples and their captions, the volumes of the track bars,
// and the playlist's lines, added and removed whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/MediaDialog.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Platform/Host/DialogDriver.h"
#include "SimHost/SoundServer.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::WindowHandle;

// Control id of the playlist's list box. Its lines count from 0, so ChooseLine(d, kPlaylist, 6)
// takes the seventh line.
constexpr int kPlaylist = 1811;

// The playlist is out of phase order on purpose: ANY comes first and the two BOARD lines stand
// apart, so a list or a written file in phase order can't be a plain copy of the input. The voice
// volumes all differ, so a track bar tied to the wrong key shows up as a wrong number.
constexpr const char* kSoundCfg =
    "VOLUME=150\r\nVOICEFO=700\r\nVOICEFA=800\r\nVOICEGC=600\r\nVOICEFOENG=300\r\nVOICEFAENG=400\r\n"
    "VOICEMONITOR=0\r\nBACKGROUND=1\r\nSEQUENCE=0\r\n"
    "ANY=ANYTUNE.MP3,0\r\nBOARD=BOARD1.MP3,5\r\nTAXI=TAXI1.MP3,0\r\nUNBOARD=OFF1.MP3,0\r\nBOARD=BOARD2.MP3,0\r\n";

class MediaDialog : public admintest::AdminFixture {
 protected:
  // The dialog, music and sound state are globals that outlive a test, so they are reset here
  // before any dialog runs. The base SetUp comes first because the paths below are built on root_.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetMusicState();
    vt::ResetSoundState();
    simhost::ResetSoundServer();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    for (const char* f : {"Valtorine\\Config", "Valtorine\\Airlines", "Valtorine\\sound\\Music",
                          "Valtorine\\Sound\\FO_Brek", "Valtorine\\Sound\\FA_Quenna"})
      vplat::FolderCreateAll((root_ + f).c_str());
    // The content "ID3" is only a filler: the tests need these files to exist and open, not to
    // hold real sound. Sunshine.MP3 is the sample behind button 1809.
    for (const char* f : {"Valtorine\\Sound\\Music\\Sunshine.MP3", "Valtorine\\Sound\\FO_Brek\\ANNO1A1.wav",
                          "Valtorine\\Sound\\FA_Quenna\\SAFJET1.wav", "Valtorine\\sound\\Music\\Song.mp3"})
      ts::WriteFile(root_ + f, "ID3");
    ts::WriteFile(root_ + "Valtorine\\Config\\Sound.cfg", kSoundCfg);
    // The airline code selects "RDG_sound.cfg" in the Airlines folder when that file exists. The
    // other tests don't create it, so they get Config\Sound.cfg.
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
  }
  void TearDown() override {
    // The streamed message is evaluated only when the expectation fails, so front() isn't called
    // on an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
  // Registers the handler first, then runs the dialog, which calls it with the open window; the
  // result is the one the dialog ended with. Each handler has to end by closing the dialog (Done,
  // Cancel or the close box). A failing ASSERT inside a handler leaves only the handler, not the
  // test body.
  intptr_t Run(std::function<void(WindowHandle)> handler) {
    vdrive::OnDialog(vt::kDialogMedia, std::move(handler));
    return vplat::DialogRun(nullptr, vt::kDialogMedia, nullptr, vt::MediaDlgProc, 0);
  }
  std::string SoundCfg() { return ts::ReadFile(root_ + "Valtorine\\Config\\Sound.cfg"); }
  int AliasOpen(const char* alias) { return simhost::MciAliasState(alias, nullptr, 0, nullptr); }
};

TEST_F(MediaDialog, ShowsTheConfigurationAndDoneWritesItBack) {
  EXPECT_EQ(Run([&](WindowHandle d) {
              EXPECT_EQ(vdrive::Text(d, 1390), root_ + "Valtorine\\Config\\Sound.cfg");
              // Grouped by phase, with the two BOARD lines in file order and ANY last. The number
              // after the comma isn't shown, but it has to survive until Done: BOARD1.MP3 keeps
              // its 5 in the golden.
              EXPECT_EQ(vdrive::Entries(d, kPlaylist),
                        (std::vector<std::string>{"BOARD=BOARD1.MP3", "BOARD=BOARD2.MP3", "TAXI=TAXI1.MP3",
                                                  "UNBOARD=OFF1.MP3", "ANY=ANYTUNE.MP3"}));
              EXPECT_EQ(vdrive::Entries(d, 1812), (std::vector<std::string>{"Board", "Taxi", "UnBoard", "Any"}));
              EXPECT_EQ(vdrive::Text(d, 1812), "Board");
              EXPECT_EQ(vdrive::Checked(d, 1810), 1);
              EXPECT_EQ(vdrive::Checked(d, 1807), 0);
              EXPECT_EQ(vdrive::Enabled(d, 1819), 0);
              EXPECT_EQ(vdrive::Enabled(d, 1820), 0);
              std::vector<WindowHandle> bars = vdrive::TrackBars(d);
              // An ASSERT, because the bars are indexed up to 3 below.
              ASSERT_EQ(bars.size(), 5u);
              EXPECT_EQ(vdrive::Caption(bars[0]), "Music Volume");
              EXPECT_EQ(vplat::TrackBarPosition(bars[0]), 150);
              // The value comes from VOICEFOENG=300, not from VOICEFO=700.
              EXPECT_EQ(vplat::TrackBarPosition(bars[2]), 300);  // FO on comm
              // Turns VOICEMONITOR from 0 to 1, while the next step takes VOICEFA from 800 to 650.
              // These are the only two values that may differ from the input file.
              vdrive::Click(d, 1807);
              vdrive::Slide(bars[3], 650);  // FA off comm
              vdrive::Click(d, 1);
            }),
            1);
  // Written by hand from the file's layout: the header, the keys, then the list by phase.
  const std::string golden =
      "; This file is written by the Valtorine Administrator and should only be hand-edited\r\n"
      "; by those Captains with nerves of steel, and who have first made a backup of the original.\r\n"
      "; Learn more at https://www.valtorine.example/\r\n"
      ";\r\n"
      "VOLUME=150\r\nVOICEFO=700\r\nVOICEFA=650\r\nVOICEGC=600\r\nVOICEFOENG=300\r\nVOICEFAENG=400\r\n"
      "VOICEMONITOR=1\r\nBACKGROUND=1\r\nSEQUENCE=0\r\n"
      "BOARD=BOARD1.MP3,5\r\nBOARD=BOARD2.MP3,0\r\nTAXI=TAXI1.MP3,0\r\nUNBOARD=OFF1.MP3,0\r\nANY=ANYTUNE.MP3,0\r\n";
  // Compares every byte, so the added header, the key order, the line ends and the numbers after
  // the commas are all covered.
  EXPECT_EQ(SoundCfg(), golden);
  EXPECT_EQ(vt::MediaDialog.Busy, 0);
}

TEST_F(MediaDialog, AirlineFileComesFirst) {
  // Holds a single playlist line. Seeing only that line in the dialog proves that the general
  // file's entries aren't merged in.
  ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_sound.cfg", "VOLUME=90\r\nTAXI=RDG.MP3,0\r\n");
  Run([&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, 1390), root_ + "Valtorine\\Airlines\\RDG_sound.cfg");
    EXPECT_EQ(vdrive::Entries(d, kPlaylist), (std::vector<std::string>{"TAXI=RDG.MP3"}));
    vdrive::Click(d, 2);
  });
}

TEST_F(MediaDialog, VoiceButtonWhileTheMusicSamplePlaysClosesOnlyTheVoice) {
  Run([&](WindowHandle d) {
    vdrive::Click(d, 1809);
    EXPECT_EQ(vdrive::Text(d, 1809), "Stop");
    EXPECT_EQ(vt::MediaDialog.TestState, 1);
    EXPECT_EQ(AliasOpen("music"), 1);
    // TestState is shared by the sample buttons. While it is 1, a click on the voice button counts
    // as a stop: it returns to 0 and the caption reads "Listen", yet the "music" alias isn't
    // touched.
    vdrive::Click(d, 1816);
    EXPECT_EQ(vdrive::Text(d, 1816), "Listen");
    EXPECT_EQ(vt::MediaDialog.TestState, 0);
    EXPECT_EQ(AliasOpen("music"), 1);  // the music plays on
    vdrive::Click(d, 1);
  });
  EXPECT_EQ(AliasOpen("music"), 0);  // Done closed it
}

TEST_F(MediaDialog, SampleThatCannotBeOpenedSaysSo) {
  vplat::FileDelete((root_ + "Valtorine\\Sound\\Music\\Sunshine.MP3").c_str());
  Run([&](WindowHandle d) {
    // The answer must be queued before the click, since the box opens and closes within it.
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(d, 1809);
    EXPECT_EQ(vdrive::Boxes().back().Text, "Music could not be opened");
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Error");
    EXPECT_EQ(vt::MediaDialog.TestState, 0);
    EXPECT_EQ(vdrive::Text(d, 1809), "Listen");
    vdrive::Click(d, 2);
  });
}

TEST_F(MediaDialog, AddedEntriesByFolderAndPhase) {
  Run([&](WindowHandle d) {
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(d, 1815);  // nothing to add
    EXPECT_EQ(vdrive::Boxes().back().Text,
              "You need to provide, or select using browse above, a music file to play.");
    // A file in the Music folder is listed by its bare name, in upper case; the path on D: below
    // keeps its drive and folders.
    vdrive::Type(d, 1813, root_ + "Valtorine\\sound\\Music\\Song.mp3");
    vdrive::ChooseCombo(d, 1812, 1);  // Taxi
    vdrive::Click(d, 1815);
    vdrive::Type(d, 1813, "D:\\Tunes\\Far.mp3");
    // The match with the phase names heeds case: "board" isn't "Board", so the entry falls to ANY.
    vdrive::Type(d, 1812, "board");  // typed in lower case: no phase
    vdrive::Click(d, 1815);
    std::vector<std::string> lines = vdrive::Entries(d, kPlaylist);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "TAXI=SONG.MP3");
    EXPECT_EQ(lines[6], "ANY=D:\\TUNES\\FAR.MP3");
    EXPECT_EQ(vdrive::Selected(d, kPlaylist), -1);
    EXPECT_EQ(vdrive::Enabled(d, 1819), 0);
    vdrive::ChooseLine(d, kPlaylist, 6);
    EXPECT_EQ(vdrive::Enabled(d, 1819), 1);
    EXPECT_EQ(vdrive::Enabled(d, 1820), 1);
    // The file is made only now, so the entry was added above without its file being there.
    vplat::FolderCreateAll("D:\\Tunes");
    ts::WriteFile("D:\\Tunes\\Far.mp3", "ID3");
    vdrive::Click(d, 1819);  // an entry with a drive plays as it stands
    EXPECT_EQ(vt::MediaDialog.TestState, 6);
    char mode[32];
    ASSERT_EQ(simhost::MciAliasState("music", mode, sizeof mode, nullptr), 1);
    vdrive::Click(d, 1819);
    EXPECT_EQ(vdrive::Text(d, 1819), "Listen");
    vdrive::Click(d, 2);
  });
  // Counts the opens of this one file. The second click on 1819 must stop the sample rather than
  // open it again, so one is expected.
  int opens = 0;
  for (int i = 0; i < simhost::SoundRecordCount(); ++i) {
    const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
    if (std::strcmp(e->Call, "open") == 0 && std::strstr(e->File, "FAR.MP3")) {
      EXPECT_STREQ(e->File, "D:\\TUNES\\FAR.MP3");
      ++opens;
    }
  }
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(SoundCfg(), kSoundCfg);  // Cancel writes nothing
  EXPECT_EQ(vt::MusicList.Count, 7);  // the edits stay in memory
}

// A 255-character name after the longest prefix is listed and removed whole.
TEST_F(MediaDialog, LongUnboardNameListedAndRemovedWhole) {
  // 3 + 252 = 255 characters; with "UNBOARD=" the line has 263, so a buffer under 264 bytes would
  // cut it. The name is in capitals already, so upper-casing leaves it equal to what was typed.
  const std::string name = "D:\\" + std::string(252, 'N');
  Run([&](WindowHandle d) {
    vdrive::Type(d, 1813, name);
    vdrive::ChooseCombo(d, 1812, 2);  // UnBoard
    vdrive::Click(d, 1815);
    std::vector<std::string> lines = vdrive::Entries(d, kPlaylist);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "UNBOARD=" + name);
    vdrive::ChooseLine(d, kPlaylist, 4);
    vdrive::Click(d, 1820);
    EXPECT_EQ(vdrive::Entries(d, kPlaylist).size(), 5u);
    EXPECT_EQ(vdrive::Enabled(d, 1820), 0);
    vdrive::ChooseLine(d, kPlaylist, 3);  // UNBOARD=OFF1.MP3
    vdrive::Click(d, 1820);
    EXPECT_EQ(vdrive::Entries(d, kPlaylist),
              (std::vector<std::string>{"BOARD=BOARD1.MP3", "BOARD=BOARD2.MP3", "TAXI=TAXI1.MP3", "ANY=ANYTUNE.MP3"}));
    vdrive::Click(d, 2);
  });
}

TEST_F(MediaDialog, BrowseStartsInTheMusicFolderAndFillsTheWholePath) {
  Run([&](WindowHandle d) {
    vdrive::AnswerChooser((root_ + "Valtorine\\sound\\Music\\Song.mp3").c_str());
    vdrive::Click(d, 1814);
    // The edit box keeps the full path; shortening to a bare name happens only when the entry is
    // added.
    EXPECT_EQ(vdrive::Text(d, 1813), root_ + "Valtorine\\sound\\Music\\Song.mp3");
    ASSERT_EQ(vdrive::Choosers().size(), 1u);
    EXPECT_EQ(vdrive::Choosers()[0].Title, "Select an MP3 file");
    EXPECT_EQ(vdrive::Choosers()[0].InitialFolder, root_ + "Valtorine\\sound\\Music");
    EXPECT_EQ(vdrive::Choosers()[0].Pattern, "*.MP3");
    vdrive::Click(d, 2);
  });
}

TEST_F(MediaDialog, CancelKeepsAMovedVolumeInMemoryOnly) {
  Run([&](WindowHandle d) {
    EXPECT_EQ(vt::MediaDialog.Busy, 1);
    // The slide reaches MusicSettings.VOLUME at once, without waiting for Done. Closing the box
    // neither restores the old 150 nor writes the file.
    vdrive::Slide(vdrive::TrackBars(d)[0], 90);
    vdrive::CloseBox(d);
  });
  EXPECT_EQ(vt::MusicSettings.VOLUME, 90);
  EXPECT_EQ(SoundCfg(), kSoundCfg);
  EXPECT_EQ(vt::MediaDialog.Busy, 0);
}

}  // namespace
