// Crew lines and cabin music through the monitor's update (FDR) against the stand-in simulator:
// the stand-in sound library in the world's Valtorine\bin, the monitor's voice and music steps,
// and the one record of library plays and MCI commands read back with their update numbers.
#include "Cabin/CrewSpeech.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "SimHost/Session.h"
#include "SimHost/SoundServer.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/host_monitor/MonitorFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class MonitorSound : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    simhost::ResetSoundServer();
    vt::ResetSoundState();
    vt::ResetCrewSpeechState();
    vt::ResetMusicState();
    ASSERT_TRUE(ts::CopyFixtureTree("sound/Sim", root_));
    ASSERT_EQ(simhost::PlaceSoundLibraries(root_.substr(0, root_.size() - 1)), 2);
    ASSERT_EQ(vt::LoadSoundLibrary(), 1);
    vt::OptionSettings.VOICETEXT_SECONDS = 0;
    vt::OptionSettings.DISABLE_ATP_FEATURES = 0;
    vt::UnitPowered = 1;
    // A passenger flight with passengers, an attendant and in-flight entertainment.
    vt::FlightType = 2;
    vt::CurrentFlight.Passengers = 80;
    vt::AircraftConfig.ATTENDANTS = 2;
    vt::AircraftConfig.IFE = 1;
    vt::AirlineConfig.MUSICBOARD = 1;
    vt::scpy(vt::AirlineConfig.PREFERREDFA, sizeof vt::AirlineConfig.PREFERREDFA, "Velora");
    ASSERT_EQ(vt::LoadFA("Velora"), 5);
    ASSERT_EQ(vt::LoadMusic(1), 1);
  }
  void TearDown() override {
    vt::ResetSoundState();
    vt::ResetCrewSpeechState();
    vt::ResetMusicState();
    MonitorFixture::TearDown();
  }
  // The voice and music entries of the record from entry `from` on as "<update> <call> <channel>
  // <file>", the update counted from `start`; polls and settings left out.
  static std::vector<std::string> Plays(uint32_t start, int from = 0) {
    std::vector<std::string> out;
    for (int i = from; i < simhost::SoundRecordCount(); ++i) {
      const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
      const std::string call = e->Call, channel = e->Channel;
      if (call == "status" || call == "set" || call == "setaudio" || call == "SetSoundVolume") continue;
      if (channel != "voice" && channel != "music") continue;
      std::string file = e->File;
      if (!file.empty()) file = " " + file.substr(file.rfind('\\') + 1);
      if (file.rfind(" CABINA", 0) == 0) file[7] = '#';  // either variant
      out.push_back(std::to_string(e->Update - start) + " " + call + " " + channel + file);
    }
    return out;
  }
};

TEST_F(MonitorSound, TwoAttendantLinesPauseTheBoardingMusicAndItResumesAfterThem) {
  simhost::SetSoundDuration("BOARD1.MP3", 1000);
  simhost::SetSoundDuration("CABINA1.wav", 6);
  simhost::SetSoundDuration("CABINA2.wav", 6);
  simhost::SetSoundDuration("SINGLE1.wav", 4);
  const uint32_t start = simhost::UpdateCount();
  vt::StartMusic(1, 1);             // armed 18 updates later
  vt::PlayFA("CABINA", "", 0, 0);   // VA 0: the music pauses for the line
  vt::PlayFA("SINGLE", "", 0, 0);
  Update(40);
  // Update 1: the first line starts (the music is not open yet, nothing to pause); 6 updates
  // later it has ended and is closed (7); the second starts on the next update (8) and ends at
  // 12. The music opens on the 18th update after it was armed and plays on.
  EXPECT_EQ(Plays(start), (std::vector<std::string>{"1 GaugePlaySound voice CABINA#.wav",
                                                    "7 UnloadSound voice",
                                                    "8 GaugePlaySound voice SINGLE1.wav",
                                                    "12 UnloadSound voice",
                                                    "18 open music BOARD1.MP3",
                                                    "18 play music"}));
  EXPECT_EQ(vt::SpeechQueue.Count, 0);

  // With the music playing: the next two lines pause it, one after the other, and it resumes
  // after the second (a line that ends with more queued resumes it in between).
  const uint32_t second = simhost::UpdateCount();
  const int from = simhost::SoundRecordCount();
  vt::PlayFA("CABINA", "", 0, 0);
  vt::PlayFA("SINGLE", "", 0, 0);
  Update(20);
  EXPECT_EQ(Plays(second, from), (std::vector<std::string>{"1 pause music",
                                             "1 GaugePlaySound voice CABINA#.wav",
                                             "7 UnloadSound voice",
                                             "7 resume music",
                                             "8 pause music",
                                             "8 GaugePlaySound voice SINGLE1.wav",
                                             "12 UnloadSound voice",
                                             "12 resume music"}));
  char mode[32] = "";
  ASSERT_EQ(simhost::MciAliasState("music", mode, sizeof mode, nullptr), 1);
  EXPECT_STREQ(mode, "playing");
}

}  // namespace
