// The sound configuration, the choice of pieces by phase, the start and stop requests and the
// monitor's music step, through the stand-in's MCI record.
#include "tests/host_sound/SoundWorld.h"

namespace {

using soundtest::SoundWorld;

class Music : public SoundWorld {
 protected:
  // The base SetUp comes first, and the flight and settings go on top of it. StartMusic arms a
  // boarding piece only with passengers aboard and MUSICBOARD set, so these lines are what lets
  // the tests below see a piece armed.
  void SetUp() override {
    SoundWorld::SetUp();
    PassengerFlight();
    vt::AirlineConfig.MUSICBOARD = 1;
    vt::AirlineConfig.MUSICTAXI = 1;
  }
  // The chosen file below the Music folder, or the full path when it lies elsewhere.
  std::string Chosen() const {
    // The whole folder prefix must match, case included. A path ending in Music\BOARD1.MP3 under
    // the simulator root gives BOARD1.MP3, while C:\MUSIC\B.MP3 comes back unchanged.
    const std::string path = vt::MusicState.Path;
    const std::string folder = Path("Valtorine\\Sound\\Music\\");
    return path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
  }
  static int CountResumes() { return simhost::CountSoundCalls("resume"); }
  // Asks for a piece count times with no delay and no update in between, so nothing is opened.
  // What is read back is StartMusic's choice alone, and each call moves that choice on to the next
  // piece.
  std::vector<std::string> Pieces(int phase, int count) const {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      vt::StartMusic(phase, 0);
      out.push_back(Chosen());
    }
    return out;
  }
};

TEST_F(Music, TheAirlinesFileComesBeforeTheConfiguration) {
  vt::scpy(vt::AirlineCode, sizeof vt::AirlineCode, "RDG");
  EXPECT_EQ(vt::LoadMusic(0), 1);
  EXPECT_TRUE(ts::LogHas("Loading MusicFile: " + Path("Valtorine\\Airlines\\RDG_sound.cfg")));
  EXPECT_EQ(vt::MusicSettings.VOLUME, 400);
  EXPECT_EQ(vt::MusicSettings.VOICEFAENG, 700);
  EXPECT_EQ(vt::MusicList.Count, 2);
  // The loader logs what it stored, not the raw line: file names are in capitals and each entry
  // carries its numbers. MT is the phase the piece fits: 1 for BOARD, 2 for TAXI, 0 for ANY. MV is
  // the change to the volume.
  for (const char* line : {"M_SEQUENCE=1", "M_VOLUME=400", "VOICEFA=900", "VOICEFAENG=700", "VOICEMONITOR=0",
                           "BOARD=BOARD1.MP3, MT=1, MS=0, MV=-100", "ANY=C:\\MUSIC\\ANY1.MP3, MT=0, MS=0, MV=0"}) {
    EXPECT_TRUE(ts::LogHas(line)) << line;
  }

  // The configuration's file: by the flag, or for an airline without one.
  EXPECT_EQ(vt::LoadMusic(1), 1);
  // The airline code is still RDG here, so volume 600 and four entries instead of 400 and two show
  // that the flag alone passes over the airline's file.
  EXPECT_EQ(vt::MusicSettings.VOLUME, 600);
  EXPECT_EQ(vt::MusicList.Count, 4);
  EXPECT_TRUE(ts::LogHas("BOARD=BOARD2.MP3, MT=1, MS=0, MV=50"));
  EXPECT_TRUE(ts::LogHas("TAXI=TAXI1.MP3, MT=2, MS=0, MV=0"));
  vt::scpy(vt::AirlineCode, sizeof vt::AirlineCode, "XYZ");
  // Clears the four entries of the load before, so that the same count below can come only from a
  // new read of the configuration.
  vt::ResetMusicState();
  EXPECT_EQ(vt::LoadMusic(0), 1);
  EXPECT_EQ(vt::MusicList.Count, 4);

  // Neither: -1, and the volumes keep their defaults.
  vt::ResetMusicState();
  // XYZ has no file of its own, so with Sound.cfg gone both places fail. The error names the
  // configuration's path, the last one tried.
  ASSERT_EQ(vplat::FileDelete(Path("Valtorine\\Config\\Sound.cfg").c_str()), 0);
  EXPECT_EQ(vt::LoadMusic(0), -1);
  EXPECT_TRUE(ts::LogHas("ERROR: music file not found (" + Path("Valtorine\\Config\\Sound.cfg") + ")"));
  EXPECT_EQ(vt::MusicSettings.VOLUME, vt::MusicSettingsRec{}.VOLUME);
  EXPECT_EQ(vt::MusicList.Count, 0);
}

TEST_F(Music, LinesThatAreNoEntries) {
  // The empty VOLUME= stands before volume=250, and the empty BOARD= before the good entry.
  // Neither may leave a value or an entry behind, and the unknown key may not be taken for a
  // piece.
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Config\\Sound.cfg"),
                            "; comment\r\nx\r\nBOARD=\r\nVOLUME=\r\nvolume=250\r\nSOMETHING=else.mp3\r\n"
                            "board = quiet.mp3 , -50\r\n"));
  ASSERT_EQ(vt::LoadMusic(1), 1);
  EXPECT_EQ(vt::MusicSettings.VOLUME, 250);
  ASSERT_EQ(vt::MusicList.Count, 1);
  // Keys match in either case, blanks around the name and the number are dropped, and the name is
  // stored in capitals. A lone number after the name is the volume adjustment.
  EXPECT_STREQ(vt::MusicList.Entry[0].File, "QUIET.MP3");
  EXPECT_EQ(vt::MusicList.Entry[0].VolumeAdjust, -50);
}

TEST_F(Music, ThreeBoardingPiecesInTurnAndAgainAfterTheTenthRound) {
  ASSERT_EQ(vt::LoadMusic(1), 1);
  const std::vector<std::string> round = {"BOARD1.MP3", "BOARD2.MP3", "BOARD3.MP3"};
  // Twelve rounds of three starts run past the tenth round. The order must hold across it, so each
  // round has to begin with BOARD1 again.
  for (int r = 0; r < 12; ++r) EXPECT_EQ(Pieces(1, 3), round) << "round " << r;
  // TAXI1 is the one piece for phase 2, so it comes twice running: having been played does not bar
  // a piece when no other fits.
  EXPECT_EQ(Pieces(2, 2), (std::vector<std::string>{"TAXI1.MP3", "TAXI1.MP3"}));
  EXPECT_EQ(vt::MusicState.Volume, 600);
  // The rounds above ended on BOARD3, so these two starts take BOARD1 and then BOARD2. The volume
  // is the configuration's plus the entry's: 600 + 50 = 650.
  vt::StartMusic(1, 0);
  vt::StartMusic(1, 0);
  EXPECT_EQ(vt::MusicState.Volume, 650);  // BOARD2's adjustment
  EXPECT_EQ(vt::MusicState.Phase, 1);
  // No piece for the phase: nothing is chosen.
  vt::MusicState = vt::MusicStateRec{};
  // The configuration has no ANY entry, so nothing fits phase 3. The state was cleared just
  // before, because a path or request left from the boarding piece would hide the result.
  vt::StartMusic(3, 0);
  EXPECT_STREQ(vt::MusicState.Path, "");
  EXPECT_EQ(vt::MusicState.StartRequest, 0);
}

TEST_F(Music, AnAnyPieceFitsEveryPhase) {
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Config\\Sound.cfg"),
                            "SEQUENCE=1\r\nTAXI=taxi1.mp3\r\nANY=\\Shared\\any1.mp3\r\nBOARD=C:\\Music\\b.mp3\r\n"));
  for (int phase : {3, 2, 1}) {
    vt::ResetMusicState();
    ASSERT_EQ(vt::LoadMusic(1), 1);  // every count back to 0
    // Indexed by phase - 1. Pieces are taken in the order of the file: for boarding TAXI is
    // skipped, ANY comes first and BOARD second. Names with a leading backslash or a drive are not
    // put below the Music folder, so Chosen returns them whole.
    const std::vector<std::string> expected[] = {{"\\SHARED\\ANY1.MP3", "C:\\MUSIC\\B.MP3"},  // boarding
                                                 {"TAXI1.MP3", "\\SHARED\\ANY1.MP3"},
                                                 {"\\SHARED\\ANY1.MP3", "\\SHARED\\ANY1.MP3"}};
    EXPECT_EQ(Pieces(phase, 2), expected[phase - 1]) << phase;
  }
  // At random the same rule holds: only fitting pieces, each before any repeats.
  vt::ResetMusicState();
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Config\\Sound.cfg"),
                            "SEQUENCE=0\r\nBOARD=board1.mp3\r\nTAXI=taxi1.mp3\r\nBOARD=board2.mp3\r\nANY=any1.mp3\r\n"));
  ASSERT_EQ(vt::LoadMusic(1), 1);
  // Three pieces fit boarding, so three draws must give each of them once, and TAXI1 must not turn
  // up. The order is random, hence the sort before comparing.
  std::vector<std::string> first = Pieces(1, 3);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"ANY1.MP3", "BOARD1.MP3", "BOARD2.MP3"}));
}

TEST_F(Music, StartArmsThePieceWhichTheMusicStepOpens) {
  ASSERT_EQ(vt::LoadMusic(1), 1);
  const uint32_t start = simhost::UpdateCount();
  vt::StartMusic(1, 5);
  EXPECT_EQ(vt::MusicState.StartRequest, 1);
  // The delay is kept in updates, 18 for each unit asked: 5 * 18 = 90. The 89 updates below must
  // therefore send nothing, and the next one opens the piece.
  EXPECT_EQ(vt::MusicState.StartDelay, 90);
  Update(89);
  EXPECT_EQ(simhost::SoundRecordCount(), 0);
  Update();
  const std::string board1 = Path("Valtorine\\Sound\\Music\\BOARD1.MP3");
  // Open, time format, volume and play all fall in the same update, in this order. The volume is
  // set before the play so that the piece does not start at another level.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"open \"" + board1 + "\" alias music type MPEGvideo",
                                                  "set music time format ms", "setaudio music volume to 600",
                                                  "play music "}));
  EXPECT_EQ(simhost::SoundRecordAt(0)->Update - start, 90u);
  EXPECT_EQ(vt::MusicChannelOpen(), 1);

  // Not armed without passengers, without the phase's setting, or with sound switched off.
  const struct {
    int flightType, board, ife, soundOk;
  } cases[] = {{1, 1, 1, 1}, {2, 0, 1, 1}, {2, 1, 0, 1}, {2, 1, 1, vt::kSoundOff}};
  for (const auto& c : cases) {
    vt::MusicState = vt::MusicStateRec{};
    vt::FlightType = c.flightType;
    vt::AirlineConfig.MUSICBOARD = c.board;
    vt::AircraftConfig.IFE = c.ife;
    vt::SoundOk = c.soundOk;
    vt::StartMusic(1, 0);
    EXPECT_EQ(vt::MusicState.StartRequest, 0) << c.flightType << c.board << c.ife << c.soundOk;
  }
}

TEST_F(Music, APieceEndsAndTheNextStarts) {
  ASSERT_EQ(vt::LoadMusic(1), 1);
  simhost::SetSoundDuration("BOARD1.MP3", 40);
  vt::StartMusic(1, 0);
  Update();
  ASSERT_EQ(vt::MusicChannelOpen(), 1);
  // Sixty updates reach past the close, 53 updates after the open, and leave time for the next
  // piece to be opened as well.
  Update(60);
  EXPECT_TRUE(ts::LogHas("StartMusic(1, #9)"));
  std::vector<std::string> opens;
  // Keeps the open commands and cuts each to what follows the last backslash, which leaves the
  // file name, the closing quote and the alias.
  for (const std::string& c : Commands())
    if (c.rfind("open ", 0) == 0) opens.push_back(c.substr(c.rfind('\\') + 1));
  EXPECT_EQ(opens, (std::vector<std::string>{"BOARD1.MP3\" alias music type MPEGvideo",
                                             "BOARD2.MP3\" alias music type MPEGvideo"}));
  // The end is seen by the first test after it: the tests fall 17, 35 and 53 updates after the
  // open, and the piece has played 40.
  int closedAt = -1;
  for (int i = 0; i < simhost::SoundRecordCount(); ++i)
    if (std::strcmp(simhost::SoundRecordAt(i)->Call, "close") == 0) closedAt = static_cast<int>(simhost::SoundRecordAt(i)->Update);
  // Record 0 is the open. If no close was recorded, closedAt stays -1 and the difference cannot be
  // 53.
  EXPECT_EQ(closedAt - static_cast<int>(simhost::SoundRecordAt(0)->Update), 53);
}

TEST_F(Music, StopClosesAfterItsUpdates) {
  ASSERT_EQ(vt::LoadMusic(1), 1);
  vt::StartMusic(1, 0);
  Update();
  ASSERT_EQ(vt::MusicChannelOpen(), 1);
  const int from = simhost::SoundRecordCount();
  // Unlike the start's delay, the stop's number is taken as updates without the factor of 18: open
  // after seven, closed by the eighth.
  vt::StopMusic(8);
  Update(7);
  EXPECT_EQ(vt::MusicChannelOpen(), 1);
  Update();
  EXPECT_EQ(vt::MusicChannelOpen(), 0);
  EXPECT_EQ(Commands(from).back(), "close music");

  vt::StartMusic(1, 0);
  Update();
  ASSERT_EQ(vt::MusicChannelOpen(), 1);
  vt::StopMusic(0);  // at once
  EXPECT_EQ(vt::MusicChannelOpen(), 0);
  EXPECT_EQ(simhost::MciAliasState("music", nullptr, 0, nullptr), 0);
  // A stop also takes back a piece still waiting for its delay.
  vt::StartMusic(1, 5);
  vt::StopMusic(0);
  // The waiting piece would have opened after 5 * 18 = 90 updates, so a hundred updates show that
  // its request is really gone.
  Update(100);
  EXPECT_EQ(vt::MusicChannelOpen(), 0);
}

TEST_F(Music, AnEntryThatWouldChangeTheCommandIsNeverArmed) {
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Config\\Sound.cfg"),
                            "SEQUENCE=1\r\nBOARD=a.mp3\" alias x type waveaudio \"b.mp3\r\nBOARD=" + std::string(240, 'L') + ".mp3\r\n"));
  ASSERT_EQ(vt::LoadMusic(1), 1);
  ASSERT_EQ(vt::MusicList.Count, 2);
  // The loader accepts both entries, and the refusal comes when StartMusic builds the open
  // command. A quote inside the name would end the quoted path early and turn the rest into
  // command words.
  vt::StartMusic(1, 0);
  EXPECT_EQ(vt::MusicState.StartRequest, 0);
  EXPECT_TRUE(ts::LogHasStart("SoundOpen 3: 'open \"" + Path("Valtorine\\Sound\\Music\\A.MP3\" ALIAS X")));
  vt::StartMusic(1, 0);  // the long name: the full path would not fit
  EXPECT_EQ(vt::MusicState.StartRequest, 0);
  Update(3);
  EXPECT_EQ(simhost::SoundRecordCount(), 0);
}

// ---- voice and music together ----------------------------------------------------------------------

TEST_F(Music, TheMusicPausesForACrewLineAndResumesAfterIt) {
  ASSERT_EQ(LoadLibrary(), 1);
  ASSERT_EQ(vt::LoadMusic(1), 1);
  vt::OptionSettings.VOICETEXT_SECONDS = 0;
  simhost::SetSoundDuration("BOARD1.MP3", 500);
  simhost::SetSoundDuration("CABINA1.wav", 4);
  simhost::SetSoundDuration("CABINA2.wav", 4);
  simhost::SetSoundDuration("SINGLE1.wav", 3);
  simhost::SetSoundDuration("ANNOUN1.wav", 2);
  const uint32_t start = simhost::UpdateCount();
  vt::StartMusic(1, 0);
  Update(3);
  vt::PlayFA("CABINA", "", 0, 0);   // VA 0: pauses the music
  vt::PlayFA("SINGLE", "", 0, -1);  // VA -1: the music plays on under it
  vt::PlayFO("ANNOUN", "", 0, -1);  // an announcement of the first officer pauses it
  Update(20);
  std::vector<std::string> got;
  std::vector<int32_t> volumes;
  for (int i = 0; i < simhost::SoundRecordCount(); ++i) {
    const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
    // The library's volume is three times the distance from 1000: (800 - 1000) * 3 = -600, a
    // quarter of 800 is 200 and gives -2400, and 1000 gives 0.
    if (std::strcmp(e->Call, "SetSoundVolume") == 0) volumes.push_back(e->Volume);
    if (std::strcmp(e->Call, "status") == 0 || std::strcmp(e->Call, "SetSoundVolume") == 0 ||
        std::strcmp(e->Call, "set") == 0 || std::strcmp(e->Call, "setaudio") == 0) {
      continue;
    }
    std::string file = e->File;
    file = file.empty() ? "" : " " + file.substr(file.rfind('\\') + 1);
    // The name has a leading blank here, so in " CABINA1.wav" the variant's digit is at index 7.
    if (file.rfind(" CABINA", 0) == 0) file[7] = '#';  // either variant
    got.push_back(std::to_string(e->Update - start) + " " + e->Call + " " + e->Channel + file);
  }
  // The three lines are asked for after update 3 and play one after another. Each is unloaded
  // exactly its duration after its start (4 + 4 = 8, 9 + 3 = 12, 13 + 2 = 15), and the next begins
  // one update later. The music resumes in the update that unloads the line it was paused for.
  EXPECT_EQ(got, (std::vector<std::string>{"1 open music BOARD1.MP3",
                                           "1 play music",
                                           "4 pause music",
                                           "4 GaugePlaySound voice CABINA#.wav",
                                           "8 UnloadSound voice",
                                           "8 resume music",
                                           "9 GaugePlaySound voice SINGLE1.wav",
                                           "12 UnloadSound voice",
                                           "13 pause music",
                                           "13 GaugePlaySound voice ANNOUN1.wav",
                                           "15 UnloadSound voice",
                                           "15 resume music"}));
  // VOICEFA 800; a quarter of it under the music that plays on; VOICEFO 1000.
  EXPECT_EQ(volumes, (std::vector<int32_t>{-600, -2400, 0}));
  EXPECT_EQ(vt::SpeechQueue.Count, 0);
  char mode[32] = "";
  ASSERT_EQ(simhost::MciAliasState("music", mode, sizeof mode, nullptr), 1);
  EXPECT_STREQ(mode, "playing");
}

TEST_F(Music, AStopAskedDuringALineClosesTheMusicWhenTheLineEnds) {
  ASSERT_EQ(LoadLibrary(), 1);
  ASSERT_EQ(vt::LoadMusic(1), 1);
  vt::OptionSettings.VOICETEXT_SECONDS = 0;
  simhost::SetSoundDuration("BOARD1.MP3", 500);
  simhost::SetSoundDuration("SINGLE1.wav", 10);
  vt::StartMusic(1, 0);
  Update();
  vt::PlayFA("SINGLE", "", 0, 0);
  Update();
  ASSERT_EQ(vt::MusicState.Paused, 1);
  // The stop falls due two updates later, while SINGLE1 still has most of its ten updates to play.
  // The close has to wait for the line, and the paused music must not be resumed just to be
  // closed.
  vt::StopMusic(2);
  Update(5);
  EXPECT_EQ(vt::MusicChannelOpen(), 1);  // held while the line plays
  Update(10);
  EXPECT_EQ(vt::MusicChannelOpen(), 0);
  EXPECT_EQ(CountResumes(), 0);
  EXPECT_EQ(simhost::MciAliasState("music", nullptr, 0, nullptr), 0);
}

}  // namespace
