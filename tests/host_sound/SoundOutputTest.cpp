// The sound library binding, the channel operations on "voice" (the library) and on MCI aliases,
// and the players, read back from the stand-in's one record of plays and MCI commands.
#include <filesystem>

#include "tests/host_sound/SoundWorld.h"

namespace {

using soundtest::Call;
using soundtest::SoundWorld;

// ---- the library ---------------------------------------------------------------------------------

class SoundLibrary : public SoundWorld {
 protected:
  // An ASSERT in a helper ends the helper and not the test that called it, so a failed write is
  // reported while the test runs on.
  void WriteOptions(const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Config\\Options.cfg"), text));
  }
  // std::filesystem works on the host's own paths, so the simulator's path with its backslashes
  // has to be mapped first.
  std::string HostPath(const std::string& relative) const {
    char mapped[4096] = "";
    vplat::MapPath(Path(relative).c_str(), mapped, sizeof mapped);
    return mapped;
  }
  // Copies one built stand-in module into Valtorine\bin under another name.
  void PlaceAs(const char* built, const char* name) {
    ASSERT_EQ(vplat::FolderCreateAll(Path("Valtorine\\bin").c_str()), 0);
    // This form of copy_file throws when the target exists, so the folder must not already hold a
    // module of that name. The test below empties it before each case.
    std::filesystem::copy_file(std::string(VALTORINE_STANDIN_DIR) + "/" + built,
                               HostPath(std::string("Valtorine\\bin\\") + name));
  }
};

TEST_F(SoundLibrary, MissingIncompleteAndCompleteUnderBothNames) {
  // One setup and its whole result: which module lies in the folder under which name, the value
  // SoundOk must take, and the exact log lines in order.
  struct Case {
    const char* options;  // Options.cfg
    const char* placed;   // built module placed, "" none
    const char* as;       // its name in Valtorine\bin
    int soundOk;
    std::vector<std::string> lines;
  };
  // DISABLE_ORVOSOUND=1 makes the loader look for GaugeSound.dll instead. The partial module is
  // placed under the expected name: it loads and is logged as initialized, but is not ready, so
  // loading alone must not set SoundOk.
  const Case cases[] = {
      // The second "SoundOk = 0" is the log's duplicate filter's (the same text two lines before).
      {"", "", "", 0, {"LoadOptions-4", "OrvoSound.dll not loaded", "SoundOk = 0", "OrvoSound is NOT ready!"}},
      {"DISABLE_ORVOSOUND=1\n", "", "", 0,
       {"LoadOptions-4", "GaugeSound.dll not loaded", "SoundOk = 0", "GaugeSound is NOT ready!"}},
      {"", "PartialSound.dll", "OrvoSound.dll", 0,
       {"LoadOptions-4", "OrvoSound.dll initialized", "OrvoSound is NOT ready!", "SoundOk = 0"}},
      {"", "OrvoSound.dll", "OrvoSound.dll", 1,
       {"LoadOptions-4", "OrvoSound.dll initialized", "OrvoSound is ready", "SoundOk = 1"}},
      // Only the named library is taken, though the other one lies beside it.
      {"DISABLE_ORVOSOUND=1\n", "GaugeSound.dll", "GaugeSound.dll", 1,
       {"LoadOptions-4", "GaugeSound.dll initialized", "GaugeSound is ready", "SoundOk = 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + " as " + c.as + " " + c.options);
    vt::ResetSoundState();
    vt::OptionSettings = vt::OptionSettingsRec{};  // read again
    // Empties the folder of the case before. A library left there would be found by a case that
    // expects none, and PlaceAs could not copy over it.
    std::filesystem::remove_all(HostPath("Valtorine\\bin"));
    WriteOptions(c.options);
    if (c.placed[0]) PlaceAs(c.placed, c.as);
    if (std::string(c.as) == "GaugeSound.dll") PlaceAs("OrvoSound.dll", "OrvoSound.dll");
    // The log goes on growing from case to case, so the comparison starts at this position.
    const int before = ts::LogMessages().size();

    EXPECT_EQ(vt::LoadSoundLibrary(), c.soundOk);
    EXPECT_EQ(vt::SoundOk, c.soundOk);
    EXPECT_EQ(vt::SoundLibraryLoaded, c.soundOk);
    std::vector<std::string> log = ts::LogMessages();
    std::vector<std::string> lines;  // the library's lines, without those of the options reader
    // Lines that begin with the simulator's root path are dropped even when they contain "Sound".
    for (size_t i = static_cast<size_t>(before); i < log.size(); ++i)
      if (log[i] == "LoadOptions-4" || (log[i].find("Sound") != std::string::npos && log[i].find(root_) != 0)) {
        lines.push_back(log[i]);
      }
    EXPECT_EQ(lines, c.lines);

    // A player reaches the library only when it is ready.
    const int plays = simhost::CountSoundCalls("GaugePlaySound");
    vt::PAS("bang_soft.wav", "", 0);
    // SoundOk is 0 or 1 in every case, so it is also the number of plays expected from this one
    // request.
    EXPECT_EQ(simhost::CountSoundCalls("GaugePlaySound") - plays, c.soundOk);
    if (c.soundOk) {
      const std::string as = c.as;
      // The last record must name the library that took the play. Cutting the four characters of
      // ".dll" turns OrvoSound.dll into OrvoSound.
      EXPECT_EQ(simhost::SoundRecordAt(simhost::SoundRecordCount() - 1)->Library, as.substr(0, as.size() - 4));
    }
  }
}

TEST_F(SoundLibrary, NothingReachesTheRecordWithSoundSwitchedOff) {
  ASSERT_EQ(LoadLibrary(), 1);
  // The library has loaded and stays loaded. The switch alone must hold the plays back.
  vt::SoundOk = vt::kSoundOff;
  vt::PAS("bang_soft.wav", "", 0);
  EXPECT_EQ(vt::PlaySafety("safety"), 1);  // the announcement's text still shows; no play
  EXPECT_EQ(simhost::CountSoundCalls("GaugePlaySound"), 0);
}

TEST_F(SoundLibrary, TheLibraryIsNamedUnderTheSimulatorRootNotTheWorkingFolder) {
  // A library in the working folder's Valtorine\bin is never taken.
  const std::string cwd = std::filesystem::current_path().string();
  std::filesystem::create_directories(cwd + "/Valtorine/bin");
  // A complete module is put where a relative path would find it, while the simulator's own folder
  // has none. A loader that used the working folder would return 1 below.
  std::filesystem::copy_file(std::string(VALTORINE_STANDIN_DIR) + "/OrvoSound.dll", cwd + "/Valtorine/bin/OrvoSound.dll",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(vt::LoadSoundLibrary(), 0);
  // The expectation above does not end the test when it fails, so the copy is removed in that case
  // too and is not left for later tests.
  std::filesystem::remove_all(cwd + "/Valtorine");
  EXPECT_TRUE(ts::LogHas("OrvoSound.dll not loaded"));
}

// ---- the voice channel --------------------------------------------------------------------------

class VoiceChannel : public SoundWorld {
 protected:
  void SetUp() override {
    SoundWorld::SetUp();
    // An ASSERT that fails in SetUp keeps the test body from running, so the tests below can rely
    // on a ready library.
    ASSERT_EQ(LoadLibrary(), 1);
    voice_ = Path("Valtorine\\Sound\\FA_Velora\\CABINA1.wav");
  }
  std::string voice_;
};

TEST_F(VoiceChannel, OpenPlayPollAndClose) {
  const std::string missing = Path("Valtorine\\Sound\\FA_Velora\\CABINA9.wav");
  // A failed open holds nothing, which is why the play after it is refused with "no sound opened".
  EXPECT_EQ(vt::SoundOpen(missing.c_str(), "voice"), 0);
  EXPECT_TRUE(ts::LogHas("SoundOpen 1: Not Found - '" + missing + "'"));
  EXPECT_EQ(vt::SoundPlay("voice"), 0);
  EXPECT_TRUE(ts::LogHas("SoundPlay: 'voice' - no sound opened"));

  simhost::SetSoundDuration("CABINA1.wav", 3);
  // Opening the voice checks the file and holds its path but sends nothing to the library. The
  // record at the end of this test therefore starts with the play.
  ASSERT_EQ(vt::SoundOpen(voice_.c_str(), "voice"), 1);
  EXPECT_TRUE(ts::LogHas("SoundOpen 2: '" + voice_ + "' opened"));
  EXPECT_EQ(vt::SoundStopped("voice"), 0);  // nothing has played yet, though nothing plays
  ASSERT_EQ(vt::SoundPlay("voice"), 1);
  EXPECT_TRUE(ts::LogHas("SoundPlay: " + voice_));
  // With a duration of 3 the sound plays at the polls before the first, second and third advance.
  // After the third it has ended.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(vt::SoundPlaying("voice"), 1) << i;
    EXPECT_EQ(vt::SoundStopped("voice"), 0) << i;
    simhost::AdvanceUpdate();
  }
  EXPECT_EQ(vt::SoundStopped("voice"), 1);  // started and ended
  // The sound has already ended, so the close sends UnloadSound without a GaugeStopSound. The
  // second close finds no held file and returns 0.
  EXPECT_EQ(vt::SoundClose("voice"), 1);
  EXPECT_EQ(vt::SoundClose("voice"), 0);    // nothing held any more
  EXPECT_EQ(Record(), (std::vector<Call>{{"GaugePlaySound", "voice", "Valtorine\\Sound\\FA_Velora\\CABINA1.wav"},
                                         {"UnloadSound", "voice", ""}}));
}

TEST_F(VoiceChannel, ClosingAPlayingVoiceStopsAndUnloadsIt) {
  ASSERT_EQ(vt::SoundOpen(voice_.c_str(), "voice"), 1);
  ASSERT_EQ(vt::SoundPlay("voice"), 1);
  simhost::AdvanceUpdate();
  ASSERT_EQ(simhost::LibrarySoundPlaying("voice"), 1);
  EXPECT_EQ(vt::SoundClose("voice"), 1);
  EXPECT_EQ(simhost::LibrarySoundPlaying("voice"), 0);
  // Entry 0 is the play and is skipped. The stop must come before the unload, because the sound is
  // still playing.
  EXPECT_EQ(Record(1), (std::vector<Call>{{"GaugeStopSound", "voice", ""}, {"UnloadSound", "voice", ""}}));
  EXPECT_STREQ(vt::SoundState.VoicePath, "");
}

TEST_F(VoiceChannel, VolumeInHundredthsOfDecibels) {
  // The library's value is (volume - 1000) * 3, cut toward zero to a full hundred. 500 gives
  // -1500, 667 gives -999 and so -900, 250 gives -2250 and so -2200, and 999 gives -3 and so 0.
  const struct {
    int volume;
    int32_t library;
  } cases[] = {{1000, 0}, {999, 0}, {500, -1500}, {0, -3000}, {667, -900}, {250, -2200}};
  for (const auto& c : cases) {
    // No file is open in this test: the volume of the voice can be set without one.
    EXPECT_EQ(vt::SoundVolume("voice", c.volume), 1);
    const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(simhost::SoundRecordCount() - 1);
    EXPECT_STREQ(e->Call, "SetSoundVolume");
    EXPECT_EQ(e->Volume, c.library) << c.volume;
    EXPECT_TRUE(ts::LogHas("SoundVolume: " + std::to_string(c.library) + " B" + std::to_string(c.volume)));
  }
}

TEST_F(VoiceChannel, PauseAndResumeAreRefused) {
  ASSERT_EQ(vt::SoundOpen(voice_.c_str(), "voice"), 1);
  ASSERT_EQ(vt::SoundPlay("voice"), 1);
  EXPECT_EQ(vt::SoundPause("voice"), 0);
  EXPECT_EQ(vt::SoundResume("voice"), 0);
  EXPECT_TRUE(ts::LogHas("SoundPause() is not available with GaugeSound on the voice channel"));
  EXPECT_TRUE(ts::LogHas("SoundResume() is not available with GaugeSound on the voice channel"));
  EXPECT_EQ(simhost::LibrarySoundPlaying("voice"), 1);
  // The one entry is the play. A refused pause or resume sends nothing, and the voice plays on.
  EXPECT_EQ(simhost::SoundRecordCount(), 1);
}

TEST_F(VoiceChannel, TheAdministratorHoldsOneFileAtATime) {
  vt::SetDeliverable(vt::Deliverable::Administrator);
  const std::string missing = Path("Valtorine\\Sound\\none.wav");
  const std::string second = Path("Valtorine\\Sound\\FA_Velora\\CABINA2.wav");
  EXPECT_EQ(vt::SoundOpen(missing.c_str(), "voice"), 0);
  EXPECT_TRUE(ts::LogHas("SoundOpen: Not Found - '" + missing + "'"));
  ASSERT_EQ(vt::SoundOpen(voice_.c_str(), "voice"), 1);
  // The first file has not been played yet. Holding it is enough to refuse a second open, whatever
  // the log text says about playing.
  EXPECT_EQ(vt::SoundOpen(second.c_str(), "voice"), 0);
  EXPECT_TRUE(ts::LogHas("SoundOpen: '" + second + "' opened with sound '" + voice_ + "' already playing"));
  // The refused open has not replaced the held path, so the first file is the one that plays.
  ASSERT_EQ(vt::SoundPlay("voice"), 1);
  EXPECT_EQ(Record(), (std::vector<Call>{{"GaugePlaySound", "voice", "Valtorine\\Sound\\FA_Velora\\CABINA1.wav"}}));

  // Without the library the administrator's "voice" is an MCI alias like the others.
  vt::SoundClose("voice");
  // With this flag at 0 "voice" is opened by an MCI command instead of being held for the library.
  // The held file is closed before the flag changes.
  vt::SoundLibraryLoaded = 0;
  const int from = simhost::SoundRecordCount();
  ASSERT_EQ(vt::SoundOpen(second.c_str(), "voice"), 1);
  EXPECT_TRUE(ts::LogHas("SoundOpen: Open - 'open \"" + second + "\" alias voice type MPEGvideo'"));
  EXPECT_EQ(Commands(from), (std::vector<std::string>{"open \"" + second + "\" alias voice type MPEGvideo",
                                                      "set voice time format ms"}));
}

TEST_F(VoiceChannel, TheHeldVoiceAndABareCommandForTheAdministratorsClient) {
  EXPECT_EQ(vt::CurrentVoiceNameSet(), 0);
  ASSERT_EQ(vt::SoundOpen(voice_.c_str(), "voice"), 1);
  EXPECT_EQ(vt::CurrentVoiceNameSet(), 1);
  // Drops the held name without unloading anything, so a later play must open the file again.
  vt::ClearCurrentVoiceName();
  EXPECT_EQ(vt::CurrentVoiceNameSet(), 0);
  EXPECT_EQ(vt::SoundPlay("voice"), 0);  // nothing held any more

  const std::string music = Path("Valtorine\\Sound\\Music\\BOARD1.MP3");
  EXPECT_EQ(vt::MciCommandSucceeds("status music mode"), 0);  // 263: no such alias
  ASSERT_EQ(vt::SoundOpen(music.c_str(), "music"), 1);
  // The same command as above now succeeds, so the answer follows from whether the alias is open.
  // The null command below must give 0.
  EXPECT_EQ(vt::MciCommandSucceeds("status music mode"), 1);
  EXPECT_EQ(vt::MciCommandSucceeds(nullptr), 0);
}

// ---- MCI ------------------------------------------------------------------------------------------

class MciChannel : public SoundWorld {
 protected:
  // No library is loaded for this fixture: the aliases other than "voice" have to work without
  // one.
  void SetUp() override {
    SoundWorld::SetUp();
    music_ = Path("Valtorine\\Sound\\Music\\BOARD1.MP3");
  }
  std::string music_;
};

TEST_F(MciChannel, TheExactCommandStrings) {
  simhost::SetSoundDuration("BOARD1.MP3", 4);
  ASSERT_EQ(vt::SoundOpen(music_.c_str(), "music"), 1);
  // MCI gets the volume as it stands, 450, whereas the library would get it converted to
  // hundredths of decibels.
  ASSERT_EQ(vt::SoundVolume("music", 450), 1);
  ASSERT_EQ(vt::SoundPlay("music"), 1);
  EXPECT_EQ(vt::SoundPlaying("music"), 1);
  EXPECT_EQ(vt::SoundPause("music"), 1);
  // A paused piece counts as not playing, so a 0 from SoundPlaying does not mean that the piece
  // has ended. SoundStopped is the call that tells the end.
  EXPECT_EQ(vt::SoundPlaying("music"), 0);
  EXPECT_EQ(vt::SoundResume("music"), 1);
  EXPECT_EQ(vt::SoundStopped("music"), 0);
  simhost::AdvanceUpdate();
  simhost::AdvanceUpdate();
  simhost::AdvanceUpdate();
  simhost::AdvanceUpdate();
  // No update passed while the piece was paused, so the four advances above use up its duration of
  // 4.
  EXPECT_EQ(vt::SoundStopped("music"), 1);
  EXPECT_EQ(vt::SoundClose("music"), 1);
  // The four status commands come from the two SoundPlaying and the two SoundStopped calls, one
  // each. The play command keeps its trailing blank.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"open \"" + music_ + "\" alias music type MPEGvideo",
                                                  "set music time format ms", "setaudio music volume to 450",
                                                  "play music ", "status music mode", "pause music",
                                                  "status music mode", "resume music", "status music mode",
                                                  "status music mode", "close music"}));
  // Entry 2 is the setaudio command, after the open and the set.
  EXPECT_EQ(simhost::SoundRecordAt(2)->Volume, 450);
  EXPECT_EQ(simhost::MciAliasState("music", nullptr, 0, nullptr), 0);
}

TEST_F(MciChannel, FailuresAreLoggedWithTheirText) {
  // A play that fails closes the alias.
  ASSERT_EQ(vt::SoundOpen(music_.c_str(), "music"), 1);
  // Makes the next play command fail with this error. The alias was opened properly, so the close
  // that follows is SoundPlay's own and the caller must open the file again before another play.
  simhost::FailNextMci("play", 277);
  EXPECT_EQ(vt::SoundPlay("music"), 0);
  EXPECT_TRUE(ts::LogHasStart("SoundPlay: 'play music ' - "));
  EXPECT_EQ(Commands().back(), "close music");
  EXPECT_EQ(simhost::MciAliasState("music", nullptr, 0, nullptr), 0);

  // A closed alias answers 263: SoundStopped says 0 without a log line, SoundPlaying logs it.
  EXPECT_EQ(vt::SoundStopped("music"), 0);
  // Must be checked before the failure forced below, which writes a log line with this same
  // beginning.
  EXPECT_FALSE(ts::LogHasStart("SoundStopped(music)"));
  EXPECT_EQ(vt::SoundPlaying("music"), 0);
  EXPECT_TRUE(ts::LogHas("SoundPlaying: 'status music mode' - The specified device is not open or is not recognized."));
  simhost::FailNextMci("status", 277);
  EXPECT_EQ(vt::SoundStopped("music"), 0);
  EXPECT_TRUE(ts::LogHasStart("SoundStopped(music): 'status music mode' - "));
  EXPECT_EQ(vt::SoundClose("music"), 0);
  EXPECT_TRUE(ts::LogHas("SoundClose: 'close music' - The specified device is not open or is not recognized."));

  // A missing file, and a set command that fails after a good open (logged only).
  const std::string missing = Path("Valtorine\\Sound\\Music\\NONE.MP3");
  EXPECT_EQ(vt::SoundOpen(missing.c_str(), "music"), 0);
  EXPECT_TRUE(ts::LogHas("SoundOpen 3: 'open \"" + missing + "\" alias music type MPEGvideo' - The specified file cannot be found."));
  // The open itself succeeds and the time format command after it fails. SoundOpen still returns 1
  // and the alias stays open.
  simhost::FailNextMci("set", 277);
  EXPECT_EQ(vt::SoundOpen(music_.c_str(), "music"), 1);
  EXPECT_TRUE(ts::LogHasStart("SoundOpen 4: 'set music time format ms' - "));
}

TEST_F(MciChannel, APathThatWouldChangeOrOverflowTheCommandIsNeverSent) {
  // The part of the quoted name before its first quote is now a real file. Cut at that quote, the
  // command would name something that can be opened, so a missing file cannot be what makes this
  // test pass.
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Sound\\Music\\a.mp3"), "ID3"));
  const std::string quoted = Path("Valtorine\\Sound\\Music\\a.mp3\" alias x type waveaudio \"b.mp3");
  const std::string longPath = Path("Valtorine\\Sound\\Music\\") + std::string(500, 'L') + ".mp3";
  for (const std::string& path : {quoted, longPath}) {
    EXPECT_EQ(vt::SoundOpen(path.c_str(), "music"), 0);
    // The second alias shows that the refusal does not depend on the name "music".
    EXPECT_EQ(vt::SoundOpen(path.c_str(), "cabin"), 0);
  }
  // An empty record means that the path was turned down before any command went out, not that MCI
  // answered with an error.
  EXPECT_EQ(simhost::SoundRecordCount(), 0);
  EXPECT_TRUE(ts::LogHasStart("SoundOpen 3: 'open \"" + quoted + "\" alias music type MPEGvideo' - "));
}

// ---- players --------------------------------------------------------------------------------------

class Players : public SoundWorld {
 protected:
  void SetUp() override {
    SoundWorld::SetUp();
    ASSERT_EQ(LoadLibrary(), 1);
    // Reads the loading set, from which the cargo and passenger sounds draw their variants. The
    // result is the number of codes read.
    ASSERT_EQ(vt::LoadCAR(), 3);
  }
  // The files of the library plays from entry `from` on, below Valtorine\Sound\.
  std::vector<std::string> Played(int from = 0) const {
    std::vector<std::string> out;
    // The position counts all records, stops and unloads included, and not the plays alone. A
    // caller takes it from SoundRecordCount before the calls it wants to look at.
    for (const Call& c : Record(from))
      if (c.call == "GaugePlaySound") out.push_back(c.file.substr(std::strlen("Valtorine\\Sound\\")));
    return out;
  }
};

TEST_F(Players, PasPlaysAFileOfTheSoundFolder) {
  vt::PAS("missing.wav", "", 0);
  EXPECT_TRUE(ts::LogHas("Sound file " + Path("Valtorine\\Sound\\missing.wav") +
                         " was not found - Audio Library not called."));
  EXPECT_EQ(simhost::SoundRecordCount(), 0);

  EXPECT_EQ(vt::PAS("click.wav", "", 0), 1);
  EXPECT_FALSE(ts::LogHasStart("PAS() "));  // the key click is not logged
  // The second argument names the sound for a later stop, and starting "ss_pushback" also raises
  // PushbackSoundOn. SS with the same name stops the sound and lowers the flag again.
  EXPECT_EQ(vt::PAS("bang_soft.wav", "ss_pushback", 1), 1);
  EXPECT_TRUE(ts::LogHas("PAS() " + Path("Valtorine\\Sound\\bang_soft.wav") + " stop:ss_pushback type:1"));
  EXPECT_EQ(vt::SoundState.PushbackSoundOn, 1);
  EXPECT_EQ(simhost::SoundRecordAt(1)->Type, 1);
  simhost::AdvanceUpdate();
  simhost::AdvanceUpdate();
  EXPECT_EQ(simhost::LibrarySoundPlaying("ss_pushback"), 1);  // type 1 plays until stopped
  vt::SS("ss_pushback");
  EXPECT_TRUE(ts::LogHas("SS() stop:ss_pushback"));
  EXPECT_EQ(vt::SoundState.PushbackSoundOn, 0);
  EXPECT_EQ(simhost::LibrarySoundPlaying("ss_pushback"), 0);
  EXPECT_EQ(Record(), (std::vector<Call>{{"GaugePlaySound", "", "Valtorine\\Sound\\click.wav"},
                                         {"GaugePlaySound", "ss_pushback", "Valtorine\\Sound\\bang_soft.wav"},
                                         {"GaugeStopSound", "ss_pushback", ""}}));
}

TEST_F(Players, StopSoundsClosesTheMusicThenTheLoops) {
  ASSERT_EQ(vt::SoundOpen(Path("Valtorine\\Sound\\Music\\BOARD1.MP3").c_str(), "music"), 1);
  // SoundOpen was called directly here, so the music state is told by hand that a piece is open.
  vt::MusicState.Open = 1;
  // Neither of these two loops has been started. With their flags raised, StopSounds sends their
  // stops all the same, in a fixed order and after the music is closed.
  vt::SoundState.PaxSoundOn = 1;
  vt::SoundState.BackgroundSoundOn = 1;
  vt::PAS("bang_soft.wav", "ss_pushback", 1);
  const int from = simhost::SoundRecordCount();
  vt::StopSounds();
  EXPECT_EQ(Record(from), (std::vector<Call>{{"close", "music", ""},
                                             {"GaugeStopSound", "ss_pax", ""},
                                             {"GaugeStopSound", "ss_background", ""},
                                             {"GaugeStopSound", "ss_pushback", ""}}));
  EXPECT_EQ(vt::MusicState.Open, 0);
  EXPECT_EQ(vt::SoundState.PushbackSoundOn, 0);
}

TEST_F(Players, CargoPiecesByWeight) {
  const struct {
    int pounds;
    const char* file;
  } cases[] = {{1, "CAR1LD1"}, {398, "CAR1LD1"}, {399, "CAR1LD3"}, {2000, "CAR1LD3"}, {2001, "CAR1LD2"}, {9000, "CAR1LD2"}};
  // The rows sit on both sides of each limit: up to 398 pounds gives file 1, 399 to 2000 gives
  // file 3, and from 2001 on it is file 2. The file numbers do not rise with the weight.
  for (const auto& c : cases) {
    const int from = simhost::SoundRecordCount();
    vt::PlayCargoLoadSound(c.pounds);
    EXPECT_EQ(Played(from), std::vector<std::string>{std::string("Loading\\") + c.file + ".wav"}) << c.pounds;
  }
}

TEST_F(Players, CargoLoadingDrawsAVariantOfTheLoadingSet) {
  for (int i = 0; i < 30; ++i) vt::PlayCargoLoading();
  std::vector<std::string> played = Played();
  ASSERT_EQ(played.size(), 30u);
  int seen[4] = {};
  for (const std::string& f : played) {
    ASSERT_EQ(f.substr(0, 14), "Loading\\CAR1LD");
    // "Loading\CAR1LD" is 14 characters long, so index 14 is the variant's digit: CAR1LD2 counts
    // in seen[2].
    seen[f[14] - '0']++;
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);

  // Without a loading set every draw is variant 1.
  vt::ResetCrewSpeechState();
  // Leaves out the thirty plays above, which were drawn while the loading set was still there.
  const int from = simhost::SoundRecordCount();
  for (int i = 0; i < 5; ++i) vt::PlayCargoLoading();
  EXPECT_EQ(Played(from), std::vector<std::string>(5, "Loading\\CAR1LD1.wav"));
}

TEST_F(Players, BoardingNeverPlaysOneFileTwiceInARow) {
  for (int seed : {1, 2, 3, 7, 11}) {
    // A fixed seed makes the draws repeatable, so a failure can be run again from the seed it
    // prints.
    vplat::SeedRand(seed);
    vt::ResetBoardingPlays();
    const int from = simhost::SoundRecordCount();
    for (int i = 0; i < 40; ++i) vt::PlayPaxLoading(0);
    std::vector<std::string> played = Played(from);
    // Requests may stay silent, so fewer than 40 plays are expected. Without a lower limit the
    // loop below could pass with nothing to compare.
    ASSERT_GT(played.size(), 5u) << seed;
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << seed << " at " << i;
    for (const std::string& f : played) EXPECT_EQ(f.substr(0, 14), "Loading\\PXV2RS");
    // Every request is counted, the silent ones too.
    const int32_t* plays = vt::SoundState.BoardingPlays;
    // The counters are indexed by the variant's number, 1 to 3, and must add up to the 40 requests
    // and not to the number of files played.
    EXPECT_EQ(plays[1] + plays[2] + plays[3], 40) << seed;
  }
  // Deboarding and evacuation take their own files, counted by the deboarding code.
  vt::ResetBoardingPlays();
  const int from = simhost::SoundRecordCount();
  // The argument selects the occasion: 0 is boarding, 1 deboarding and 2 evacuation.
  vt::PlayPaxLoading(1);
  vt::PlayPaxLoading(2);
  std::vector<std::string> played = Played(from);
  ASSERT_GE(played.size(), 1u);
  EXPECT_EQ(played[0].substr(0, 14), "Loading\\PXV2EX");
}

TEST_F(Players, AVariantCountBeyondTheCountersStaysWithinThem) {
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Sound\\Loading\\files.cfg"),
                            "PXV2RS,900,6\r\nPXV2EX,2,6\r\n" + [] {
                              std::string s;
                              for (int i = 0; i < 70; ++i) s += "CODE" + std::to_string(i) + ",1,2\r\n";
                              return s;
                            }()));
  // The file lists 72 codes, more than the table takes. Loading stops at the table's limit and
  // returns that limit.
  ASSERT_EQ(vt::LoadCAR(), vt::kMaxVoiceCodes);
  for (int i = 0; i < 200; ++i) vt::PlayPaxLoading(0);  // ASan watches the counters
  int total = 0;
  // Adds up the whole array. With 900 variants claimed, each of the 200 requests must still land
  // in one of its counters, or the sum falls short.
  for (int32_t c : vt::SoundState.BoardingPlays) total += c;
  EXPECT_EQ(total, 200);
}

TEST_F(Players, SafetyAnnouncements) {
  // The announcement's text line goes out through this connection, and ScreenTexts reads it back
  // below.
  OpenSimConnect();
  EXPECT_EQ(vt::PlaySafety("missing"), 0);
  EXPECT_TRUE(ts::LogHas("File " + Path("Valtorine\\Sound\\Safety\\missing.wav") + " not found - Audio Library not called."));
  // The variant is added to the name, so this asks for safety_3.wav, which does not exist. Neither
  // failed request may reach the library.
  EXPECT_EQ(vt::PlaySafetyVariant("safety", 3), 0);
  EXPECT_EQ(simhost::SoundRecordCount(), 0);

  // With music on: the music is closed, then "safety" plays and the text line tells it.
  ASSERT_EQ(vt::SoundOpen(Path("Valtorine\\Sound\\Music\\BOARD1.MP3").c_str(), "music"), 1);
  ASSERT_EQ(vt::SoundPlay("music"), 1);
  vt::MusicState.Open = 1;
  const int from = simhost::SoundRecordCount();
  EXPECT_EQ(vt::PlaySafetyVariant("safety", 2), 1);
  EXPECT_TRUE(ts::LogHas("PSA() " + Path("Valtorine\\Sound\\Safety\\safety_2.wav")));
  // The close must come first, or the music would still be open under the announcement.
  EXPECT_EQ(Record(from), (std::vector<Call>{{"close", "music", ""},
                                             {"GaugePlaySound", "safety", "Valtorine\\Sound\\Safety\\safety_2.wav"}}));
  EXPECT_EQ(vt::MusicState.Open, 0);
  // Exactly one text: the two requests for missing files at the top have shown none.
  EXPECT_EQ(ScreenTexts(), std::vector<std::string>{"Safety Announcement has started"});
  EXPECT_EQ(vt::PlaySafety("safety"), 1);
  // Without a variant the name is used as it is, with no number added.
  EXPECT_EQ(Played().back(), "Safety\\safety.wav");
}

}  // namespace
