// The speech queue and its voice step, the speakers' files, volumes and texts, the crew message
// list, the voice sets and the greeting, through the stand-in's record and text line.
#include "tests/host_sound/SoundWorld.h"

namespace {

using soundtest::Call;
using soundtest::SoundWorld;

// Shared ground of the speech tests: library loaded, simulator connection open, passenger flight
// set. A spoken line then leaves its traces in two places, the sound record and the text line, and
// the tests read both back.
class CrewSpeech : public SoundWorld {
 protected:
  void SetUp() override {
    SoundWorld::SetUp();
    // A failed assertion in SetUp makes the test framework skip the test's body, so no test runs
    // on without the sound library.
    ASSERT_EQ(LoadLibrary(), 1);
    // The display time must be above zero for the tests that read texts; at 0 a line is still
    // spoken but no text is shown.
    vt::OptionSettings.VOICETEXT_SECONDS = 5;
    OpenSimConnect();
    PassengerFlight();
  }
  // The voice files played from record entry `from` on, below the Sound folder.
  std::vector<std::string> Voices(int from = 0) const {
    // The folder prefix is cut off by its length alone, 16 characters, without comparing it.
    // Played files outside the Sound folder would come back garbled, and a path shorter than the
    // prefix would make substr throw.
    std::vector<std::string> out;
    for (const Call& c : Record(from))
      if (c.call == "GaugePlaySound") out.push_back(c.file.substr(std::strlen("Valtorine\\Sound\\")));
    return out;
  }
  // The screen time of the last text has run out (the monitor's slow pass counts it down).
  static void ScreenFree() { vt::VoiceTextTimes = vt::VoiceTextTimesRec{}; }
  int32_t LastVolume() const {
    // Searched from the newest entry back, so the volume of the line just spoken is found, not
    // that of an earlier case.
    for (int i = simhost::SoundRecordCount() - 1; i >= 0; --i) {
      const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
      if (std::strcmp(e->Call, "SetSoundVolume") == 0) return e->Volume;
    }
    // Returned when no volume was set. The volumes expected by the tests are all negative, so 1
    // cannot pass for one of them.
    return 1;
  }
};

TEST_F(CrewSpeech, TheQueueHoldsThirtyOneRequests) {
  for (int i = 0; i < vt::kSpeechQueueSize; ++i) ASSERT_EQ(vt::PlayFA("CABINA", "", 0, -1), 1) << i;
  // The two calls report a full queue differently: PlayFA answers 0, PlayFO the number of requests
  // held, here 31. Neither changes the queue, so the last slot still holds CABINA.
  EXPECT_EQ(vt::PlayFA("SINGLE", "", 0, -1), 0);
  EXPECT_EQ(vt::PlayFO("ANNOUN", "", 0, -1), vt::kSpeechQueueSize);  // the count when full
  EXPECT_EQ(vt::SpeechQueue.Count, vt::kSpeechQueueSize);
  EXPECT_STREQ(vt::SpeechQueue.Entry[30].Code, "CABINA");
  EXPECT_TRUE(ts::LogHas("PlayFA(31) SINGLE type:0 Qnext:31 Qmax:31 VA:-1 PA:80"));
  EXPECT_TRUE(ts::LogHas("PlayFO(31) ANNOUN type:0 Qnext:31 Qmax:31 VA:-1"));
  vt::SpeechQueue = vt::SpeechQueueRec{};
  // PlayFO answers the index of the slot it filled, so on an empty queue 0 means success, while 0
  // from PlayFA means refusal. The second request gets slot 1.
  EXPECT_EQ(vt::PlayFO("ANNOUN", "x", 2, 5), 0);  // the slot used
  EXPECT_EQ(vt::PlayFO("GRTMRN", "", 0, 0), 1);
}

TEST_F(CrewSpeech, TwoLinesPlayOneAfterTheOtherThenTheQueueEmpties) {
  // Which CABINA variant is played is left to chance, so both get the same length; otherwise the
  // update numbers expected below would depend on the draw.
  simhost::SetSoundDuration("CABINA1.wav", 5);
  simhost::SetSoundDuration("CABINA2.wav", 5);
  simhost::SetSoundDuration("SINGLE1.wav", 3);
  vt::PlayFA("CABINA", "", 0, -1);
  vt::PlayFA("SINGLE", "", 0, -1);
  // Taken after the requests are queued and before the first update, so the first pass of the loop
  // counts as update 1.
  const uint32_t start = simhost::UpdateCount();
  for (int i = 0; i < 20; ++i) {
    Update();
    // Never two lines at once: the voice is unloaded before the next one plays.
    EXPECT_LE(simhost::CountSoundCalls("GaugePlaySound") - simhost::CountSoundCalls("UnloadSound"), 1) << i;
  }
  std::vector<std::string> voices = Voices();
  ASSERT_EQ(voices.size(), 2u);
  // 16 characters are the set's folder, the backslash and the code; the variant digit after them
  // is left out because either may be drawn.
  EXPECT_EQ(voices[0].substr(0, 16), "FA_Velora\\CABINA");
  EXPECT_EQ(voices[1], "FA_Velora\\SINGLE1.wav");
  // Update numbers: the first line starts at once and plays 5 updates; it is closed on the update
  // that sees it silent, and the second starts on the next.
  std::vector<uint32_t> at;
  std::vector<std::string> calls;
  for (int i = 0; i < simhost::SoundRecordCount(); ++i) {
    const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
    // Volume settings are skipped so that the two lists, filled in step, hold only the starts and
    // ends of the lines.
    if (std::strcmp(e->Call, "SetSoundVolume") == 0) continue;
    calls.push_back(e->Call);
    at.push_back(e->Update - start);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"GaugePlaySound", "UnloadSound", "GaugePlaySound", "UnloadSound"}));
  // Worked out: CABINA starts at 1 and lasts 5 updates, so it is found silent and unloaded at 6.
  // SINGLE starts at 7, lasts 3 and is unloaded at 10.
  EXPECT_EQ(at, (std::vector<uint32_t>{1, 6, 7, 10}));
  EXPECT_EQ(vt::SpeechQueue.Count, 0);
  // -1 means that no entry is being spoken; it belongs with the count of 0 once the queue has run
  // out.
  EXPECT_EQ(vt::SpeechQueue.Current, -1);
}

TEST_F(CrewSpeech, VariantsAndTheAmbientLine) {
  for (int i = 0; i < 10; ++i) vt::SpeakFA("SINGLE", "", 0, 0);  // one variant
  EXPECT_EQ(Voices(), std::vector<std::string>(10, "FA_Velora\\SINGLE1.wav"));
  // Texts and listed lines are counted before the ambient lines. The ten SINGLE lines have already
  // produced some, so only an unchanged count shows that the ambient line adds none.
  const size_t texts = ScreenTexts().size();
  const int listed = vt::CrewMessageList.Count;

  for (int seed : {1, 5, 9}) {
    // Fixed seeds make the variant draws repeatable; several are used so that the rule does not
    // hold merely by one lucky sequence.
    vplat::SeedRand(seed);
    const int from = simhost::SoundRecordCount();
    for (int i = 0; i < 60; ++i) vt::SpeakFA("AMBIEN", "", 0, 0);
    std::vector<std::string> played = Voices(from);
    // The count is settled first: the loop below compares neighbours only and would pass without a
    // check if nothing had been played.
    ASSERT_EQ(played.size(), 60u);
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << seed << " at " << i;
  }
  EXPECT_EQ(ScreenTexts().size(), texts);  // the ambient line shows no text
  EXPECT_EQ(vt::CrewMessageList.Count, listed);
}

TEST_F(CrewSpeech, AMissingVoiceFileIsNotPlayed) {
  vt::SpeakFA("NOCODE", "", 0, 0);
  EXPECT_TRUE(ts::LogHas("FA audio file " + Path("Valtorine\\Sound\\FA_Velora\\NOCODE1.wav") +
                         " not loaded - Audio Library not called."));
  vt::SpeakFO("NOCODE", "", 0);
  EXPECT_TRUE(ts::LogHas("FO audio file " + Path("Valtorine\\Sound\\FO_Dravin\\NOCODE1.wav") +
                         " not loaded - Audio Library not called."));
  vt::SpeakICE("DEICE", "", 0);
  EXPECT_TRUE(ts::LogHas("ICEMAN audio file " + Path("Valtorine\\Sound\\DeIce\\DEICE1.wav") +
                         " not loaded - Audio Library not called."));
  // A missing file stops the line before any library call, and its text is dropped too: neither
  // the record nor the text line has an entry.
  EXPECT_EQ(simhost::SoundRecordCount(), 0);
  EXPECT_TRUE(ScreenTexts().empty());

  // Through the queue the entry counts as played.
  vt::PlayFA("NOCODE", "", 0, -1);
  Update(3);  // taken, seen silent, then the queue is found done
  EXPECT_EQ(vt::SpeechQueue.Count, 0);
}

TEST_F(CrewSpeech, TheAttendantsVolume) {
  vt::MusicSettings.VOICEFA = 800;
  vt::MusicSettings.VOICEFAENG = 600;
  // Running engines choose VOICEFAENG instead of VOICEFA, and playing music divides the value by
  // four unless VOICEMONITOR or the call's flag is set. Example: 800 gives 3 x 800 - 3000 = -600;
  // with music 200 gives 600 - 3000 = -2400.
  const struct {
    int engines;
    int music;
    int monitor;
    int flag;
    int32_t library;  // trunc((3 v - 3000) / 100) x 100
  } cases[] = {
      {0, 0, 0, 0, -600},   // VOICEFA 800
      {1, 0, 0, 0, -1200},  // VOICEFAENG 600
      {0, 1, 0, 0, -2400},  // 800 / 4 = 200
      {1, 1, 0, 0, -2500},  // 600 / 4 = 150 -> -2550 cut to -2500
      {0, 1, 1, 0, -600},   // VOICEMONITOR 1: never lowered
      {0, 1, 0, 1, -600},   // the call's flag
  };
  for (const auto& c : cases) {
    vt::EnginesWatched = 1;
    vt::AircraftSignals.ENGINES = c.engines;
    vt::MusicSettings.VOICEMONITOR = c.monitor;
    if (c.music) {
      // The music is really opened and started on its channel, and its state is marked open as
      // well, before the line is spoken.
      ASSERT_EQ(vt::SoundOpen(Path("Valtorine\\Sound\\Music\\BOARD1.MP3").c_str(), "music"), 1);
      ASSERT_EQ(vt::SoundPlay("music"), 1);
      vt::MusicState.Open = 1;
    }
    vt::SpeakFA("SINGLE", "", 0, c.flag);
    EXPECT_EQ(LastVolume(), c.library) << c.engines << c.music << c.monitor << c.flag;
    // The voice channel is closed, and the music stopped if this row started it, so that no row
    // inherits sound from the one before.
    vt::SoundClose("voice");
    if (c.music) vt::StopMusic(0);
  }
}

TEST_F(CrewSpeech, TheLineTextsOnTheSimulatorsTextLine) {
  vt::SpeakFA("NOTEXT", "", 0, 0);  // neither text file knows it
  ScreenFree();
  vt::SpeakFA("SINGLE", "", 0, 0);  // the generic text of voicetext_fa.txt
  ScreenFree();
  // The seed fixes the variant, but the test accepts the text of either one, so it does not depend
  // on which variant the seed yields.
  vplat::SeedRand(3);
  vt::SpeakFA("CABINA", "", 0, 0);  // the set's own text of the variant
  ScreenFree();
  const std::string cabin = vt::CrewSpeechState.LastFaCode;
  const std::vector<std::string> texts = ScreenTexts();
  ASSERT_EQ(texts.size(), 3u);
  // With no text in either file the line is shown as "said" with the code and its variant number;
  // a known text follows the speaker's name directly.
  EXPECT_EQ(texts[0], "FA Velora said: 'NOTEXT1'");
  EXPECT_EQ(texts[1], "FA Velora: We are ready for departure.");
  EXPECT_TRUE(texts[2] == "FA Velora: Cabin crew, please take your seats." ||
              texts[2] == "FA Velora: Cabin crew, seats for departure.")
      << texts[2];

  // A chime shows nothing; without a display time nothing is shown at all.
  vt::SpeakFA("DINGER", "", 0, 0);
  // Set to 0 only for the next line; it is put back to 5 below, since the text-only cases need a
  // display time.
  vt::OptionSettings.VOICETEXT_SECONDS = 0;
  vt::SpeakFA("SINGLE", "", 0, 0);
  EXPECT_EQ(ScreenTexts().size(), 3u);
  EXPECT_EQ(vt::VoiceTextTimes.Shown, 0);  // nothing shown since the screen was free

  // Text only ("NONE"): no audio, the generic text.
  vt::OptionSettings.VOICETEXT_SECONDS = 5;
  vt::scpy(vt::AirlineConfig.PREFERREDFA, sizeof vt::AirlineConfig.PREFERREDFA, "NONE");
  const int plays = simhost::CountSoundCalls("GaugePlaySound");
  vt::SpeakFA("SINGLE", "", 0, 0);
  // The screen is freed between the two lines; otherwise the second would go to the crew message
  // list and not to the text line.
  ScreenFree();
  vt::SpeakFA("NOTEXT", "", 0, 0);
  EXPECT_EQ(simhost::CountSoundCalls("GaugePlaySound"), plays);
  // With the set "NONE" the speaker is plain "FA", without a set name, in both forms of the text.
  EXPECT_EQ(ScreenTexts()[3], "FA: We are ready for departure.");
  EXPECT_EQ(ScreenTexts()[4], "FA said: 'NOTEXT1'");
}

TEST_F(CrewSpeech, TheAttendantSpeaksOnlyToPassengers) {
  // The first row speaks; the next three each change one value of it and fall silent. Flight type
  // 3 speaks only with ENABLE_COMBI on, as the last two rows show. The last column is also the
  // expected number of new plays, 0 or 1.
  const struct {
    int flightType;
    int passengers;
    int attendants;
    int combi;
    int speaks;
  } cases[] = {{2, 80, 2, 1, 1}, {1, 80, 2, 1, 0}, {2, 0, 2, 1, 0}, {2, 80, 0, 1, 0}, {3, 80, 2, 1, 1}, {3, 80, 2, 0, 0}};
  for (const auto& c : cases) {
    vt::FlightType = c.flightType;
    vt::CurrentFlight.Passengers = c.passengers;
    vt::AircraftConfig.ATTENDANTS = c.attendants;
    vt::OptionSettings.ENABLE_COMBI = c.combi;
    const int before = simhost::CountSoundCalls("GaugePlaySound");
    vt::SpeakFA("SINGLE", "", 0, 0);
    EXPECT_EQ(simhost::CountSoundCalls("GaugePlaySound") - before, c.speaks)
        << c.flightType << " " << c.passengers << " " << c.attendants << " " << c.combi;
    vt::SoundClose("voice");
  }
}

TEST_F(CrewSpeech, LinesSpokenWhileATextShowsWaitInTheCrewMessageList) {
  vt::UnitPowered = 1;  // the device's message display shows the lines too
  vt::SpeakFA("CABINA", "", 0, 0);  // shown at once: the screen was free
  ASSERT_EQ(ScreenTexts().size(), 1u);
  // The lines below are listed instead of shown only because this time is still running.
  ASSERT_GT(vt::VoiceTextTimes.Remaining, 0);
  vt::SpeakFA("SINGLE", "", 0, 0);
  vt::SpeakFA("NOTEXT", "", 0, 0);
  vt::SpeakGC("CHOCKS", "", 0);
  EXPECT_EQ(ScreenTexts().size(), 1u);
  ASSERT_EQ(vt::CrewMessageList.Count, 3);
  // The label carries the time at which the line was spoken, so it is read from the list and
  // reused in the expected texts rather than written out.
  const std::string label = vt::CrewMessageList.Line[0].Role;  // "(@ hh:mm) FA"
  ASSERT_EQ(label.substr(0, 3), "(@ ");
  EXPECT_EQ(label.substr(label.size() - 4), ") FA");
  EXPECT_STREQ(vt::CrewMessageList.Line[2].Said, "CHOCKS1");

  vt::VoiceTextTimes = vt::VoiceTextTimesRec{};  // the slow pass has counted the time down
  vt::ShowVoiceText();
  // One call shows the oldest line and takes it off the list; the rest move up, so NOTEXT1 is now
  // at index 0.
  EXPECT_EQ(vt::CrewMessageList.Count, 2);
  EXPECT_STREQ(vt::CrewMessageList.Line[0].Said, "NOTEXT1");  // moved up
  ASSERT_EQ(ScreenTexts().size(), 2u);
  EXPECT_EQ(ScreenTexts()[1], label + " Velora: We are ready for departure.");
  EXPECT_EQ(std::string(vt::PendingMessage.Sender), label + " Velora");
  EXPECT_EQ(std::string(vt::PendingMessage.Line1).substr(0, 11), "We are read");
  vt::ShowVoiceText();
  EXPECT_EQ(ScreenTexts()[2], label + " Velora said: 'NOTEXT1'");
  vt::ShowVoiceText();
  vt::ShowVoiceText();  // empty: nothing
  EXPECT_EQ(vt::CrewMessageList.Count, 0);
  // One text shown at once plus the three listed ones; the call on the empty list added nothing.
  EXPECT_EQ(ScreenTexts().size(), 4u);

  // A full list overwrites its last line.
  for (int i = 0; i < vt::kCrewMessages + 3; ++i) vt::AddCrewMessage("x", ("S" + std::to_string(i)).c_str(), "FA", "Velora");
  // The expected names rest on a list of 50: S0 to S49 fill it, then S50, S51 and S52 each replace
  // index 49. S52 remains there and S48 stays untouched below it.
  EXPECT_EQ(vt::CrewMessageList.Count, vt::kCrewMessages);
  EXPECT_STREQ(vt::CrewMessageList.Line[vt::kCrewMessages - 1].Said, "S52");
  EXPECT_STREQ(vt::CrewMessageList.Line[vt::kCrewMessages - 2].Said, "S48");
}

TEST_F(CrewSpeech, TheChimeBeforeAnImmediateAttendantLine) {
  // For engine type 5 the limit lies between 9 and 10 seats: with 10 the chime is queued ahead of
  // the line, with 9 the line stands alone.
  const struct {
    int engineType;
    int seats;
    const char* set;
    std::vector<std::string> queued;
    int dingdong;
  } cases[] = {
      {1, 180, "Velora", {"DINGER", "CABINA"}, 0},
      {5, 10, "Velora", {"DINGER", "CABINA"}, 0},
      {5, 9, "Velora", {"CABINA"}, 0},
      {0, 4, "Velora", {"CABINA"}, 0},
      {1, 180, "NONE", {"CABINA"}, 1},  // text only: the chime plays at once
  };
  for (const auto& c : cases) {
    vt::SpeechQueue = vt::SpeechQueueRec{};
    simhost::SetVar('A', "ENGINE TYPE", "enum", c.engineType);
    vt::AircraftConfig.PAXSEATS = c.seats;
    vt::scpy(vt::AirlineConfig.PREFERREDFA, sizeof vt::AirlineConfig.PREFERREDFA, c.set);
    const int before = simhost::SoundRecordCount();
    // The answer is 1 with or without a chime, so the queue's contents have to be read to tell the
    // cases apart.
    EXPECT_EQ(vt::PlayFAI("CABINA", "", 0, 0), 1);
    std::vector<std::string> queued;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i) queued.push_back(vt::SpeechQueue.Entry[i].Code);
    EXPECT_EQ(queued, c.queued) << c.engineType << " " << c.seats << " " << c.set;
    const std::vector<Call> record = Record(before);
    // No update runs here, so queued entries leave no record; the only entry possible is the chime
    // played directly for the text-only set.
    EXPECT_EQ(static_cast<int>(record.size()), c.dingdong);
    if (c.dingdong) {
      EXPECT_EQ(record[0].file, "Valtorine\\Sound\\dingdong.wav");
    }
  }
  EXPECT_TRUE(ts::LogHas("PlayFAI(0) CABINA type:0 Qnext:0 Qmax:31 VA:0"));

  // Not to a cargo flight.
  vt::SpeechQueue = vt::SpeechQueueRec{};
  vt::FlightType = 1;
  EXPECT_EQ(vt::PlayFAI("CABINA", "", 0, 0), 0);
  EXPECT_EQ(vt::SpeechQueue.Count, 0);
}

// ---- voice sets and the greeting -----------------------------------------------------------------

class VoiceSets : public SoundWorld {};

TEST_F(VoiceSets, VoicesAndFilesCfg) {
  ASSERT_EQ(vt::LoadVoices(), 3);  // the XX line is skipped
  EXPECT_STREQ(vt::VoiceSetList.Set[0].Role, "FA");
  EXPECT_STREQ(vt::VoiceSetList.Set[0].Name, "Velora");
  EXPECT_STREQ(vt::VoiceSetList.Set[0].Second, "F");
  EXPECT_STREQ(vt::VoiceSetList.Set[2].Name, "Mirenth");
  EXPECT_TRUE(ts::LogHas("Loading Voices " + Path("Valtorine\\Config\\voices.cfg")));

  // The lines cover the limits of the reader: a comment, lengths of 0, 301 and -4, more lengths
  // than are kept, fewer lengths than variants, and a name that is too long.
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Sound\\FA_Velora\\files.cfg"),
                            "; code, variants, lengths\r\n"
                            "LONGER,12,0,301,5,5,5,5,5,5,5,5,7,7\r\n"
                            "SHORT,2,-4\r\n"
                            "TOOLONGCODE,1,2\r\n"));
  ASSERT_EQ(vt::LoadFA("Velora"), 3);
  EXPECT_TRUE(ts::LogHas("Loading sound files for FA_Velora"));
  // The files are counted by variants: 12 + 2 + 1 = 15.
  EXPECT_TRUE(ts::LogHas("15 FA voice files for 3 types"));
  const vt::VoiceCodeEntry& c = vt::FaFiles.Code[0];
  EXPECT_STREQ(c.Name, "LONGER");
  EXPECT_EQ(c.Variants, 12);
  // Lengths are held within 1 to 300: 0 becomes 1 and 301 becomes 300.
  EXPECT_EQ(c.Lengths[0], 1);
  EXPECT_EQ(c.Lengths[1], 300);
  EXPECT_EQ(c.Lengths[9], 5);  // the 11th and 12th lengths are not kept
  EXPECT_EQ(vt::FaFiles.Code[1].Lengths[0], 1);
  // SHORT has two variants but gives one length; the one left out stays 0 and is not raised to 1,
  // unlike a written value that is too small.
  EXPECT_EQ(vt::FaFiles.Code[1].Lengths[1], 0);
  EXPECT_STREQ(vt::FaFiles.Code[2].Name, "TOOLONG");  // 7 characters

  // A set without files.cfg answers -1, not 0, and leaves the list empty.
  EXPECT_EQ(vt::LoadFO("Nobody"), -1);
  EXPECT_TRUE(ts::LogHas("ERROR: sound files for FO not found (" + Path("Valtorine\\sound\\FO_Nobody\\files.cfg") + ")"));
  EXPECT_EQ(vt::FoFiles.Count, 0);
  ASSERT_EQ(vt::LoadGC(), 1);
  EXPECT_TRUE(ts::LogHas("1 Ground crew voice files loaded"));
  ASSERT_EQ(vt::LoadCAR(), 3);
  EXPECT_EQ(vt::LoadingVariantCount("PXV2EX"), 2);
  EXPECT_EQ(vt::LoadingVariantCount("PXEVAC"), 1);  // absent: one
}

TEST_F(VoiceSets, DefaultSetsAreTheProductsOwn) {
  // The choice is random, so it is repeated 30 times; each draw must be one of the three names,
  // but not every name has to turn up.
  for (int i = 0; i < 30; ++i) {
    vt::PickRandomFA();
    vt::PickRandomFO();
    const std::string fa = vt::AirlineConfig.PREFERREDFA, fo = vt::AirlineConfig.PREFERREDFO;
    EXPECT_TRUE(fa == "Mirenth" || fa == "Solbeck" || fa == "Velora") << fa;
    EXPECT_TRUE(fo == "Kestrow" || fo == "Telmar" || fo == "Dravin") << fo;
  }
}

TEST_F(VoiceSets, TheGreetingOfTheDay) {
  ASSERT_EQ(LoadLibrary(), 1);
  const struct {
    // Clock and TIME OF DAY decide together: 15:00 gives 3 by day (1) but 4 with the value 3. The
    // rows also sit on the limits of the hours: 18:59 still gives 3 and 19:00 gives 4, while 22:59
    // gives 4 and 23:30 gives 5.
    int hour, minute, timeOfDay, greeting;
  } cases[] = {{23, 30, 3, 5}, {0, 10, 3, 5}, {2, 59, 3, 5}, {4, 0, 3, 1}, {6, 0, 1, 2}, {11, 59, 1, 2},
               {15, 0, 1, 3}, {15, 0, 3, 4}, {19, 0, 1, 4}, {22, 59, 3, 4}, {18, 59, 2, 3}};
  for (const auto& c : cases) {
    simhost::SetLocalClock(2024, 6, 3, c.hour, c.minute, 0, 0);
    simhost::SetVar('E', "TIME OF DAY", "enum", c.timeOfDay);
    EXPECT_EQ(vt::Greet(), c.greeting) << c.hour << ":" << c.minute << " " << c.timeOfDay;
    EXPECT_TRUE(ts::LogHas("Greet: " + std::to_string(c.greeting)));
  }
  EXPECT_EQ(Record().back().file, "Valtorine\\Sound\\dooropen.wav");
  EXPECT_EQ(vt::CrewSpeechState.Greeted, 1);
  vt::AircraftConfig.COPILOT = 0;  // nobody to greet
  EXPECT_EQ(vt::Greet(), 0);
}

// ---- line texts --------------------------------------------------------------------------------

std::string Base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Whole groups of three bytes become four digits each; i then stands on the one or two bytes
  // left over, or at the end.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to uint8_t keep bytes of 0x80 and above from being sign-extended, which would
    // spill ones into the neighbouring bits.
    const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    for (int k = 18; k >= 0; k -= 6) out += digits[(v >> k) & 63];
  }
  // One byte left gives two digits and two fill signs. Example: "D" is 0x44, so v is 0x440000; its
  // top six bits are 17, "R", the next six are 0, "A", and the result is "RA==".
  if (i + 1 == bytes.size()) {
    const uint32_t v = uint8_t(bytes[i]) << 16;
    out += std::string{digits[(v >> 18) & 63], digits[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
    out += std::string{digits[(v >> 18) & 63], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
  }
  return out;
}

TEST_F(VoiceSets, TextsAreDecodedIntoTheCallersBufferAndCut) {
  const std::string folder = Path("Valtorine\\Sound\\FA_Velora");
  const std::string longText(400, 'a'), tooLong(700, 'b');
  // The texts are stored encoded twice, so the reader must decode twice. With a buffer of 512, the
  // 400 characters fit whole and the 700 do not; "%%%" has no valid digit.
  ASSERT_TRUE(ts::WriteFile(folder + "\\VoiceText.txt", "SHORT1=" + Base64(Base64("Doors closed.")) + "\r\n" +
                                                         "LONG1=" + Base64(Base64(longText)) + "\r\n" +
                                                         "HUGE1=" + Base64(Base64(tooLong)) + "\r\n" + "BAD1=%%%\r\n"));
  char out[512];
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "SHORT1", out, sizeof out), 1);
  EXPECT_STREQ(out, "Doors closed.");
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "LONG1", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), longText);
  char small[16];
  // Filled with a known character so that a write past the size passed in can be seen; the size
  // given below is 8, although the array has 16.
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "LONG1", small, 8), 1);
  EXPECT_STREQ(small, "aaaaaaa");  // 7 characters and the end
  EXPECT_EQ(small[8], 'x');        // nothing written past the size
  // A line longer than the reader's line is cut too: a part of the text, never more.
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "HUGE1", out, sizeof out), 1);
  EXPECT_GT(std::strlen(out), 0u);
  // Compared with a run of "b" of the same length: how much is kept is left open, but what is kept
  // must be a clean beginning of the text.
  EXPECT_EQ(std::string(out), std::string(std::strlen(out), 'b'));
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "BAD1", out, sizeof out), 0);
  EXPECT_EQ(vt::ReadVoiceText(folder.c_str(), "NONE1", out, sizeof out), 0);
  // After the failed reads the buffer is an empty string, so a caller does not see the text of the
  // earlier read again.
  EXPECT_STREQ(out, "");

  // The generic texts, in German when the airline speaks it.
  EXPECT_EQ(vt::ReadVoiceTextFile(vt::kRoleFa, "SINGLE", out, sizeof out), 1);
  EXPECT_STREQ(out, "We are ready for departure.");
  ASSERT_TRUE(ts::WriteFile(Path("Valtorine\\Sound\\voicetext_fa_de.txt"), "SINGLE=" + Base64(Base64("Wir sind bereit.")) + "\r\n"));
  vt::scpy(vt::AirlineConfig.LANGUAGE, sizeof vt::AirlineConfig.LANGUAGE, "DE");
  EXPECT_EQ(vt::ReadVoiceTextFile(vt::kRoleFa, "SINGLE", out, sizeof out), 1);
  EXPECT_STREQ(out, "Wir sind bereit.");
  EXPECT_EQ(vt::ReadVoiceTextFile(vt::kRoleFo, "SINGLE", out, sizeof out), 0);  // no FO file
}

TEST_F(VoiceSets, CrewCommentsAreKeptWithTheVoiceSet) {
  // The chosen set decides the folder of Comments.log, so it has to be in place before the first
  // read or write.
  vt::scpy(vt::AirlineConfig.PREFERREDFA, sizeof vt::AirlineConfig.PREFERREDFA, "Velora");
  EXPECT_EQ(vt::ReadCrewComments(vt::kRoleFa, "PAXBAD"), 0);  // no Comments.log yet
  EXPECT_EQ(vt::LogCrewComment(vt::kRoleFa, "PAXBAD", 20240603, 930), 1);
  EXPECT_EQ(vt::LogCrewComment(vt::kRoleFa, "LATE", 20240604, 1015), 1);
  // Each comment is added as a line of its own after the earlier ones: the code and the two
  // numbers, parted by commas and ended by CR and LF.
  EXPECT_EQ(ts::ReadFile(Path("Valtorine\\Sound\\FA_Velora\\Comments.log")), "PAXBAD,20240603,930\r\nLATE,20240604,1015\r\n");
  EXPECT_EQ(vt::ReadCrewComments(vt::kRoleFa, "PAXBAD"), 1);
  // "PAX" is the beginning of a logged code, so a search by prefix would wrongly count 1 here.
  EXPECT_EQ(vt::ReadCrewComments(vt::kRoleFa, "PAX"), 0);  // the whole name only
  EXPECT_EQ(vt::ReadCrewComments(vt::kRoleFo, "PAXBAD"), 0);  // the first officer's set has its own
}

}  // namespace
