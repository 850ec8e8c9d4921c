// The device client's sound commands as the administrator handles them: the sound library's
// entry points (recorded here), the channel commands and the music path that would change the
// multimedia command.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Shell/ClientChannel.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/support/SimRootFixture.h"

namespace {

// Builds raw client packets in memory, passes them straight to vt::HandleClientCommand and checks
// what comes out: the calls captured by two recorder functions, the administrator's log lines and
// fields of the shared vt state. SetUp points the sound library's function pointers at the
// recorders, which are plain functions, so what they capture lives in file-level vectors emptied
// before each test. Commands 13 and 14 go through that library, while 10, 11 and 12 address the
// voice and music channels.
struct Played {
  std::string path, name;
  int32_t type;
};
std::vector<Played> g_played;
std::vector<std::string> g_stopped;

int32_t RecordPlay(const char* path, const char* name, int32_t type) {
  g_played.push_back({path, name, type});
  return 1;
}
int32_t RecordStop(const char* name) {
  g_stopped.push_back(name);
  return 1;
}

class ClientCommand : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    g_played.clear();
    g_stopped.clear();
    // Set again for each test: one test clears Ready and nulls the stop pointer, and nothing in
    // this class restores them.
    vt::AdminSoundLibrary.GaugePlaySound = RecordPlay;
    vt::AdminSoundLibrary.GaugeStopSound = RecordStop;
    vt::AdminSoundLibrary.Ready = 1;
  }
  void Send(int32_t command, const std::string& text, int32_t parameter, double value) {
    std::vector<uint8_t> m(vplat::kScObjectDataHeaderSize + vt::kCommandPacketSize, 0);
    uint8_t* p = m.data() + vplat::kScObjectDataHeaderSize;
    std::memcpy(p + 20, &command, 4);
    // The parameter starts at 284, so text has 260 bytes. Keep it to 259 or fewer, so that the
    // zeroed buffer supplies the terminator.
    std::memcpy(p + 24, text.data(), text.size());
    std::memcpy(p + 284, &parameter, 4);
    std::memcpy(p + 288, &value, 8);
    vt::HandleClientCommand(reinterpret_cast<const vplat::ScRecvObjectData*>(m.data()),
                            static_cast<uint32_t>(m.size()));
  }
};

TEST_F(ClientCommand, PlaySoundNamesTheSoundByItsValue) {
  // The parameter decides before the value: 2.0 gives ss_pushback with parameter 1, but an empty
  // name and type 0 with parameter 0.
  struct Case {
    int32_t parameter;
    double value;
    const char* name;
    int32_t type;
  } cases[] = {{1, 1.0, "ss_background", 1}, {1, 2.0, "ss_pushback", 1}, {1, 0.0, "ss_pax", 1}, {0, 2.0, "", 0}};
  for (const Case& c : cases) Send(13, "Valtorine\\Sound\\chime.wav", c.parameter, c.value);
  ASSERT_EQ(g_played.size(), 4u);
  for (size_t i = 0; i < g_played.size(); ++i) {
    EXPECT_EQ(g_played[i].path, "Valtorine\\Sound\\chime.wav");
    EXPECT_EQ(g_played[i].name, cases[i].name) << i;
    EXPECT_EQ(g_played[i].type, cases[i].type) << i;
  }
  EXPECT_TRUE(admintest::Logged("VCDU Client: Play Sound: Valtorine\\Sound\\chime.wav as 2"));
  EXPECT_EQ(vt::LvarRegistry.LastCommand, 13);
}

TEST_F(ClientCommand, StopSoundAndNothingBeforeTheLibrary) {
  Send(14, "", 0, 2.0);
  EXPECT_EQ(g_stopped, (std::vector<std::string>{"ss_pushback"}));
  EXPECT_TRUE(admintest::Logged("VCDU Client: Stop Sound: 2"));
  vt::AdminSoundLibrary.Ready = 0;
  // The play pointer stays bound, so an empty g_played shows that Ready itself is honoured.
  vt::AdminSoundLibrary.GaugeStopSound = nullptr;
  Send(13, "x.wav", 1, 1.0);
  Send(14, "", 0, 1.0);
  EXPECT_EQ(g_played.size(), 0u);
  EXPECT_EQ(g_stopped.size(), 1u);
}

TEST_F(ClientCommand, ChannelCommandsAndAQuotedMusicPath) {
  Send(10, "C:\\Music\\a\" wait\".mp3", 2, 0);  // the quote would end the command's file name
  // Must be checked before the valid path is sent, since that logs such a line itself.
  EXPECT_FALSE(ts::LogHasStart("SoundOpen: Open - "));
  EXPECT_TRUE(admintest::Logged("VCDU Client: Music file refused (C:\\Music\\a\" wait\".mp3)"));
  Send(10, "C:\\Music\\tune.mp3", 2, 0);
  EXPECT_TRUE(admintest::Logged("SoundOpen: Open - 'open \"C:\\Music\\tune.mp3\" alias music type MPEGvideo'"));
  EXPECT_TRUE(admintest::Logged("VCDU Client: Start Music Channel with 'C:\\Music\\tune.mp3'"));
  // The library is not bound for the channels here: the administrator's voice is an MCI alias.
  Send(10, "C:\\Voices\\hello.wav", 1, 0);
  EXPECT_TRUE(admintest::Logged("SoundOpen: Open - 'open \"C:\\Voices\\hello.wav\" alias voice type MPEGvideo'"));
  EXPECT_EQ(vt::AdminShell.ClientVoiceStarted, 1);
  // The fraction is dropped, not rounded: 750.9 is logged as 750.
  Send(12, "", 1, 750.9);
  Send(11, "", 2, 0);
  EXPECT_TRUE(admintest::Logged("VCDU Client:Voice Volume Set: 750"));
  EXPECT_TRUE(admintest::Logged("VCDU Client: Close Music Channel"));
}

}  // namespace
