// The sound output, crew speech and music against the stand-in simulator: a fresh copy of the
// Sound world (tests/fixtures/sound) as the simulator root, the stand-in sound library in its
// Valtorine\bin, the stand-in's variables as the panel, SimConnect open for the screen texts, and
// the one record of library and MCI calls read back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Music.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Device/MessageQueue.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Random.h"
#include "SimHost/Panel.h"
#include "SimHost/Session.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/SoundServer.h"
#include "SimHost/World.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace soundtest {

// One record entry as the tests write it by hand.
struct Call {
  std::string call;
  std::string channel;
  std::string file;  // the name below the simulator root ("" for none)
};
inline bool operator==(const Call& a, const Call& b) {
  return a.call == b.call && a.channel == b.channel && a.file == b.file;
}
inline std::ostream& operator<<(std::ostream& out, const Call& c) {
  return out << "{" << c.call << " " << c.channel << " " << c.file << "}";
}

class SoundWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_.Save();
    simhost::ResetWorld();
    simhost::ResetSoundServer();
    simhost::ResetSimConnectServer();
    ts::ResetConfigLogTokenizer();
    vt::ResetSimConnectLinkState();
    vt::ResetSoundState();
    vt::ResetCrewSpeechState();
    vt::ResetMusicState();
    vt::ResetPendingCabinState();
    vt::ResetAircraftState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::AirlineConfig = vt::AirlineConfigRec{};
    vt::AirlineCode[0] = 0;
    vt::ResetMessageQueueState();
    vt::UnitPowered = 0;
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::EnginesWatched = 1;  // the engines as the interface reports them: all off
    vt::AircraftSignals.ENGINES = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);

    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = ts::FreshDir(std::string("sim_") + info->test_suite_name() + "_" + info->name());
    ASSERT_TRUE(ts::CopyFixtureTree("sound/Sim", root_));
    vt::scpy(vt::SimRoot, vt::kPathSize, root_.c_str());
    vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, "Valtorine\\Data\\");
    vt::ProfileLoaded = 1;
    ASSERT_EQ(vt::InitLog(), 0);
    ::ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
    vt::OptionSettings.VOICETEXT_SECONDS = 5;
    vplat::SeedRand(7);
  }
  void TearDown() override {
    vt::CloseSimConnect();
    vt::ResetSoundState();
    ::ImportTable.panels.pointer = nullptr;
    simhost::ResetSimConnectServer();
    saved_.Restore();
  }

  // The stand-in library under its two names in Valtorine\bin (or the incomplete one as
  // OrvoSound.dll), then LoadSoundLibrary.
  int PlaceLibrary() { return simhost::PlaceSoundLibraries(root_.substr(0, root_.size() - 1)); }
  int LoadLibrary() {
    PlaceLibrary();
    return vt::LoadSoundLibrary();
  }
  void OpenSimConnect() {
    ASSERT_EQ(vplat::SimConnect_Open(&vt::SimConnectHandle, "VCOM", nullptr, 0, nullptr, 0), vplat::kScOk);
    vt::SimConnectLinkOpen = 1;
  }

  // The record from entry `from` on, as {call, channel, file below the root}.
  std::vector<Call> Record(int from = 0) const {
    std::vector<Call> out;
    for (int i = from; i < simhost::SoundRecordCount(); ++i) {
      const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
      std::string file = e->File;
      if (file.compare(0, root_.size(), root_) == 0) file = file.substr(root_.size());
      out.push_back({e->Call, e->Channel, file});
    }
    return out;
  }
  // The MCI command strings of the record from entry `from` on.
  std::vector<std::string> Commands(int from = 0) const {
    std::vector<std::string> out;
    for (int i = from; i < simhost::SoundRecordCount(); ++i) {
      const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
      if (e->Command[0]) out.push_back(e->Command);
    }
    return out;
  }
  // The texts shown in the simulator window, without the "[Valtorine] " prefix.
  static std::vector<std::string> ScreenTexts() {
    std::vector<std::string> out;
    for (int i = 0; i < simhost::ServerCallCount(); ++i) {
      const simhost::ServerCall* c = simhost::ServerCallAt(i);
      if (std::strcmp(c->Call, "Text") == 0) out.push_back(std::string(c->Text).substr(12));
    }
    return out;
  }
  // One monitor update of the sound steps: the world moves on, then voice and music.
  static void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      simhost::AdvanceUpdate();
      vt::RunVoiceQueue();
      vt::RunMusic();
    }
  }
  // A passenger flight with passengers and an attendant, the FA set Velora and the FO set Dravin.
  void PassengerFlight() {
    vt::FlightType = 2;
    vt::CurrentFlight.Passengers = 80;
    vt::AircraftConfig.ATTENDANTS = 2;
    vt::AircraftConfig.IFE = 1;
    vt::scpy(vt::AirlineConfig.PREFERREDFA, sizeof vt::AirlineConfig.PREFERREDFA, "Velora");
    vt::scpy(vt::AirlineConfig.PREFERREDFO, sizeof vt::AirlineConfig.PREFERREDFO, "Dravin");
    ASSERT_GT(vt::LoadFA("Velora"), 0);
    ASSERT_GT(vt::LoadFO("Dravin"), 0);
  }
  std::string Path(const std::string& relative) const { return root_ + relative; }

  std::string root_;
  ts::SavedProfile saved_;
};

}  // namespace soundtest
