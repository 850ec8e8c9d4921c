// The administrator's replaced window procedure, its dispatch routing, start and stop, the
// kneeboard placeholder and the sound library binding.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Shell/GaugeLink.h"
#include "Cabin/SoundOutput.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using admintest::Logged;
using admintest::LogLines;

// What the simulator's own procedure received.
struct Passed {
  std::vector<uint32_t> messages;
  std::vector<uintptr_t> wParams;
};
Passed g_passed;

intptr_t VT_WINDOW_CALL SimulatorOwnProcedure(vplat::WindowHandle, uint32_t message, uintptr_t wParam, intptr_t) {
  g_passed.messages.push_back(message);
  g_passed.wParams.push_back(wParam);
  return 77;
}

vplat::WindowHandle const kWindow = reinterpret_cast<vplat::WindowHandle>(static_cast<uintptr_t>(0x1234));

intptr_t Send(uint32_t message, uintptr_t wParam = 0) { return vt::SimMainWndProc(kWindow, message, wParam, 0); }

class WindowProcedureTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    g_passed = Passed{};
    vt::AdminShell.PreviousProcedure = SimulatorOwnProcedure;
  }
};

struct HotKeyCase {
  const char* name;
  int8_t keyBelts;   // KEY_BELTS in the options (28 by default)
  int character;     // WM_CHAR's character
  int request;       // the request raised, 0 none (the character is passed on)
};

class HotKeyTest : public WindowProcedureTest, public ::testing::WithParamInterface<HotKeyCase> {};

TEST_P(HotKeyTest, CharacterRaisesItsRequestOrReachesTheSimulator) {
  const HotKeyCase& c = GetParam();
  vt::OptionSettings.KEY_BELTS = c.keyBelts;
  intptr_t r = Send(vplat::kWmChar, static_cast<uintptr_t>(c.character) | 0x100);  // only the low byte counts
  int32_t cells[6] = {};
  vt::HandOverSwitches(&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5]);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(cells[i - 1], i == c.request ? 1 : 0) << "request " << i;
  if (c.request) {
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(g_passed.messages.empty());
  } else {
    EXPECT_EQ(r, 77);
    ASSERT_EQ(g_passed.messages.size(), 1u);
    EXPECT_EQ(g_passed.messages[0], vplat::kWmChar);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, HotKeyTest,
    ::testing::Values(HotKeyCase{"CtrlBackslash", 28, 28, vt::kRequestSeatBelts},
                      HotKeyCase{"CtrlBracket", 28, 29, vt::kRequestSmoking},
                      HotKeyCase{"CtrlShift6", 28, 30, vt::kRequestDeviceWindow},
                      HotKeyCase{"Escape", 28, 27, vt::kRequestSayAgain},
                      HotKeyCase{"Letter", 28, 'a', 0},
                      HotKeyCase{"OldBeltKeyAfterRebinding", '#', 28, 0},
                      HotKeyCase{"NewBeltKey", '#', '#', vt::kRequestSeatBelts},
                      HotKeyCase{"EscapeAfterRebinding", '#', 27, vt::kRequestSayAgain}),
    [](const ::testing::TestParamInfo<HotKeyCase>& info) { return std::string(info.param.name); });

// Without a gauge library that captures the keyboard, key messages reach the simulator; the
// capture value of an earlier pull does not stick.
TEST_F(WindowProcedureTest, KeysReachTheSimulatorWithoutACapturingGauge) {
  vt::GaugeValues.KeyboardActive = 1;
  EXPECT_EQ(Send(vplat::kWmKeyDown, 0x41), 77);
  EXPECT_EQ(Send(vplat::kWmKeyUp, 0x41), 77);
  EXPECT_EQ(vt::GaugeValues.KeyboardActive, 0);
  EXPECT_EQ(g_passed.messages, (std::vector<uint32_t>{vplat::kWmKeyDown, vplat::kWmKeyUp}));
  EXPECT_EQ(vt::AdminShell.CurrentWindow, kWindow);
}

TEST_F(WindowProcedureTest, PaintIsTakenAndNotPassedOn) {
  EXPECT_EQ(Send(vplat::kWmPaint), 0);
  EXPECT_TRUE(g_passed.messages.empty());
}

// With the client-data receiver ready, the 128th ordinary message pumps the connection; paint,
// key and character messages do not count. The first pump's result is logged once.
TEST_F(WindowProcedureTest, EveryHundredAndTwentyEighthOrdinaryMessagePumps) {
  vt::AdminShell.ReceiverReady = 1;
  for (int i = 0; i < 127; ++i) {
    Send(vplat::kWmTimer);
    Send(vplat::kWmPaint);
    Send(vplat::kWmKeyDown, 0x41);
    Send(vplat::kWmChar, 'a');
  }
  EXPECT_EQ(vt::AdminShell.PumpCounter, 127);
  EXPECT_EQ(vt::AdminShell.FirstPumpLogged, 0);
  Send(vplat::kWmTimer);
  EXPECT_EQ(vt::AdminShell.PumpCounter, 0);
  EXPECT_EQ(vt::AdminShell.FirstPumpLogged, 1);
  for (int i = 0; i < 128; ++i) Send(vplat::kWmTimer);
  EXPECT_EQ(vt::AdminShell.PumpCounter, 0);
  int pumpLines = 0;
  for (const std::string& l : LogLines())
    if (l.rfind("CallDispatch initial return is ", 0) == 0) ++pumpLines;
  EXPECT_EQ(pumpLines, 1);
  // Every ordinary message still reaches the simulator.
  int timers = 0;
  for (uint32_t m : g_passed.messages) timers += m == vplat::kWmTimer;
  EXPECT_EQ(timers, 256);
}

TEST_F(WindowProcedureTest, NoPumpBeforeTheReceiverIsReady) {
  for (int i = 0; i < 300; ++i) Send(vplat::kWmTimer);
  EXPECT_EQ(vt::AdminShell.PumpCounter, 0);
  EXPECT_EQ(vt::AdminShell.FirstPumpLogged, 0);
}

// A voice the device client started is closed once it no longer plays: the administrator's
// binding is handed to the channel operations, which ask the library's status of "voice".
struct ClientVoice {
  int status = 0;       // what GaugeSoundStatus answers
  int statusCalls = 0;
  int unloads = 0;
};
ClientVoice g_voice;
int32_t VoiceStatus(const char*, int32_t* status) {
  g_voice.statusCalls++;
  *status = g_voice.status;
  return 1;
}
int32_t VoiceUnload(const char*) { return ++g_voice.unloads; }

TEST_F(WindowProcedureTest, ClientVoiceIsClosedWhenItHasStopped) {
  g_voice = ClientVoice{};
  vt::SetDeliverable(vt::Deliverable::Administrator);
  vt::SoundLibraryLoaded = 1;
  vt::SoundLibraryRec entries;
  entries.GaugeSoundStatus = VoiceStatus;
  entries.UnloadSound = VoiceUnload;
  vt::ShareSoundLibrary(entries);
  std::snprintf(vt::SoundState.VoicePath, sizeof vt::SoundState.VoicePath, "%s", "C:\\Sim\\hello.wav");
  vt::AdminShell.ClientVoiceStarted = 1;
  g_voice.status = 1;
  Send(vplat::kWmKeyDown, 0x41);  // key messages do not look at the voice
  EXPECT_EQ(g_voice.statusCalls, 0);
  Send(vplat::kWmTimer);
  EXPECT_EQ(vt::AdminShell.ClientVoiceStarted, 1);
  g_voice.status = 0;
  Send(vplat::kWmTimer);
  EXPECT_EQ(vt::AdminShell.ClientVoiceStarted, 0);
  EXPECT_EQ(g_voice.unloads, 1);
  EXPECT_STREQ(vt::SoundState.VoicePath, "");
  Send(vplat::kWmTimer);
  EXPECT_EQ(g_voice.statusCalls, 3);  // two polls, and the close's own look at the status
  vt::ResetSoundState();
}

// ---- dispatch routing ---------------------------------------------------------------------------

struct DispatchCase {
  const char* name;
  uint32_t id;
  uint32_t size;       // the size handed to the procedure
  uint32_t word;       // the first 32-bit word after the header (group id, or the request id)
  int opens, events, commands;
};

class DispatchTest : public admintest::AdminFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, MessageGoesWhereItBelongs) {
  const DispatchCase& c = GetParam();
  alignas(8) uint8_t buffer[512] = {};
  vplat::ScRecv header{c.size, 4, c.id};
  std::memcpy(buffer, &header, sizeof header);
  std::memcpy(buffer + 12, &c.word, 4);
  uint32_t eventId = 17;  // "Alert Flight Attendant"
  std::memcpy(buffer + 16, &eventId, 4);
  int32_t command = 5;  // the client's lock command
  std::memcpy(buffer + vplat::kScObjectDataHeaderSize + 20, &command, 4);
  vt::DispatchProc(reinterpret_cast<vplat::ScRecv*>(buffer), c.size, nullptr);
  EXPECT_EQ(Logged("OnRecvOpen Executing...") ? 1 : 0, c.opens);
  EXPECT_EQ(vt::SwitchRequests.Attendant, c.events);
  EXPECT_EQ(vt::ChannelLock.Owner == vt::kLockOwnerClient ? 1 : 0, c.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DispatchTest,
    ::testing::Values(DispatchCase{"Open", vplat::kScRecvOpen, 12, 0, 1, 0, 0},
                      DispatchCase{"Event", vplat::kScRecvEvent, 24, 0, 0, 1, 0},
                      DispatchCase{"ShortEvent", vplat::kScRecvEvent, 16, 0, 0, 0, 0},
                      DispatchCase{"ClientCommand", vplat::kScRecvClientData, 40 + 296, 88, 0, 0, 1},
                      DispatchCase{"OtherClientData", vplat::kScRecvClientData, 40 + 296, 87, 0, 0, 0},
                      DispatchCase{"ShortClientData", vplat::kScRecvClientData, 12, 88, 0, 0, 0},
                      DispatchCase{"Quit", vplat::kScRecvQuit, 12, 0, 0, 0, 0},
                      DispatchCase{"ObjectData", vplat::kScRecvSimObjectData, 44, 88, 0, 0, 0},
                      DispatchCase{"TooShortForAHeader", vplat::kScRecvOpen, 8, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

TEST_F(WindowProcedureTest, NoGaugeLibraryMeansNoValues) {
  EXPECT_EQ(vt::FindGaugeModule(), nullptr);
  vt::GaugeValues.FlightNumber = 123;
  EXPECT_EQ(vt::PullGaugeValues(), 0);
  EXPECT_EQ(vt::GaugeValues.FlightNumber, 123);  // kept from before
}

// ---- kneeboard placeholder ---------------------------------------------------------------------

class KneeboardTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vplat::FolderCreateAll((root_ + "UIres").c_str());
    page_ = root_ + "UIres\\nobrief.htm";
    backup_ = page_ + ".bak";
    golden_ = admintest::FixtureText("nobrief.htm");
    ASSERT_FALSE(golden_.empty());
  }
  std::string page_, backup_, golden_;
};

// The simulator's own page is kept once; the placeholder replaces it, also on later starts.
TEST_F(KneeboardTest, OriginalIsKeptOnceThenThePlaceholderIsWritten) {
  ASSERT_TRUE(ts::WriteFile(page_, "<HTML>the simulator's page</HTML>\r\n"));
  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), 1);
  EXPECT_EQ(ts::ReadFile(page_), golden_);
  EXPECT_EQ(ts::ReadFile(backup_), "<HTML>the simulator's page</HTML>\r\n");
  EXPECT_FALSE(vplat::FileExists((page_ + ".tmp").c_str()));

  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), 1);
  EXPECT_EQ(ts::ReadFile(page_), golden_);
  EXPECT_EQ(ts::ReadFile(backup_), "<HTML>the simulator's page</HTML>\r\n");
}

TEST_F(KneeboardTest, NoCopyOfAnAbsentPageOrOfThePlaceholderItself) {
  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), 1);
  EXPECT_EQ(ts::ReadFile(page_), golden_);
  EXPECT_FALSE(vplat::FileExists(backup_.c_str()));
  vplat::FileDelete(backup_.c_str());
  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), 1);
  EXPECT_FALSE(vplat::FileExists(backup_.c_str()));
}

struct KneeboardSkipCase {
  const char* name;
  int p3dVersion, msfs, option;
  bool logsNoKneeboard;
};

class KneeboardSkipTest : public KneeboardTest, public ::testing::WithParamInterface<KneeboardSkipCase> {};

TEST_P(KneeboardSkipTest, PageIsLeftAlone) {
  const KneeboardSkipCase& c = GetParam();
  vt::SimulatorKind.P3dVersion = c.p3dVersion;
  vt::SimulatorKind.Msfs = c.msfs;
  vt::OptionSettings.KNEEBOARD = c.option;
  ASSERT_TRUE(ts::WriteFile(page_, "original"));
  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), 0);
  EXPECT_EQ(ts::ReadFile(page_), "original");
  EXPECT_FALSE(vplat::FileExists(backup_.c_str()));
  EXPECT_EQ(Logged("No Kneeboard available for default release."), c.logsNoKneeboard);
}

INSTANTIATE_TEST_SUITE_P(Simulators, KneeboardSkipTest,
                         ::testing::Values(KneeboardSkipCase{"P3d5", 5, 0, 1, true},
                                           KneeboardSkipCase{"P3d4", 4, 0, 1, true},
                                           KneeboardSkipCase{"Msfs", 0, 1, 1, true},
                                           KneeboardSkipCase{"OptionOff", 3, 0, 0, false}),
                         [](const ::testing::TestParamInfo<KneeboardSkipCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(KneeboardTest, MissingFolderIsSkippedSilently) {
  vplat::RemoveTree((root_ + "UIres").c_str());
  EXPECT_EQ(vt::WriteKneeboardPlaceholder(), -1);
  EXPECT_FALSE(vplat::FolderExists((root_ + "UIres").c_str()));
  EXPECT_TRUE(LogLines().empty());
}

// ---- sound library ---------------------------------------------------------------------------

TEST_F(WindowProcedureTest, MissingSoundLibraryIsNotReady) {
  EXPECT_EQ(vt::BindSoundLibrary(), 0);
  EXPECT_TRUE(Logged("OrvoSound.dll not loaded"));
  EXPECT_TRUE(Logged("OrvoSound is NOT ready!"));
  EXPECT_EQ(vt::AdminSoundLibrary.Ready, 0);
  vt::OptionSettings.DISABLE_ORVOSOUND = 1;
  EXPECT_EQ(vt::BindSoundLibrary(), 0);
  EXPECT_TRUE(Logged("GaugeSound.dll not loaded"));
  EXPECT_TRUE(Logged("GaugeSound is NOT ready!"));
}

// ---- start and stop without a simulator --------------------------------------------------------

TEST_F(WindowProcedureTest, StartAndStopWithoutSimulator) {
  vt::AdminShell.PreviousProcedure = nullptr;
  ts::WriteFile(root_ + "FS9.EXE", "MZ");  // detection finds the simulator's program: it asks nothing
  vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str());
  vplat::FolderCreateAll((root_ + "UIres").c_str());
  vplat::PanelServices panels{};
  vplat::ImportTableRec imports = {{vplat::kPanelsServiceId, nullptr}, {0, nullptr}};
  // The simulator runs in its root folder: detection takes the working folder as the root.
  char before[300] = "";
  vplat::GetCurrentFolder(before, sizeof before);
  ASSERT_EQ(vplat::SetCurrentFolder(root_.c_str()), 0);
  vt::AdminStart(&imports, &panels);
  vplat::SetCurrentFolder(before);

  EXPECT_EQ(imports.panels.pointer, &panels);
  EXPECT_EQ(vt::AdminPanelServices(), &panels);
  EXPECT_EQ(vt::SimulatorKind.Generation, 9);
  EXPECT_TRUE(Logged("Administrator 1.8.3 Initializing"));  // detection only: no collection
  EXPECT_FALSE(Logged("Completed InitializeInterface()"));
  EXPECT_EQ(vt::AdminShell.Subclassed, 0);  // no "FS98MAIN" window here
  EXPECT_EQ(vt::AdminShell.SimConnect, nullptr);
  EXPECT_TRUE(vplat::FileExists((root_ + "UIres\\nobrief.htm").c_str()));

  // The start's lines in their order (the options reader adds lines of its own between them).
  const std::vector<std::string> wanted = {"ERROR: SimConnect failed to connect", "OrvoSound.dll not loaded",
                                           "OrvoSound is NOT ready!", "Initial CallDispatch Return = "};
  std::vector<std::string> lines = LogLines();
  size_t at = 0;
  for (const std::string& w : wanted) {
    while (at < lines.size() && lines[at].rfind(w, 0) != 0) ++at;
    EXPECT_LT(at, lines.size()) << "missing or out of order: " << w;
  }
  // A failed connection leaves the hot keys working.
  vt::SimMainWndProc(kWindow, vplat::kWmChar, 28, 0);
  EXPECT_EQ(vt::SwitchRequests.SeatBelts, 1);

  EXPECT_EQ(vt::AdminStop(), 0);  // no TerminateSounds bound
  EXPECT_EQ(LogLines().back(), "SimConnect disconnected");
  EXPECT_EQ(vt::AdminShell.Started, 0);
}

// DLLStop ends the sounds and lets the library go: the channels no longer see it.
int32_t g_terminated = 0;
int32_t CountTerminate() { return ++g_terminated; }

TEST_F(WindowProcedureTest, StopEndsTheSoundsAndUnbindsTheLibrary) {
  g_terminated = 0;
  vt::AdminSoundLibrary.TerminateSounds = CountTerminate;
  vt::AdminSoundLibrary.Ready = 1;
  vt::SoundLibraryLoaded = 1;
  vt::SoundLibraryRec shared;
  shared.TerminateSounds = CountTerminate;
  vt::ShareSoundLibrary(shared);
  EXPECT_EQ(vt::AdminStop(), 1);
  EXPECT_EQ(g_terminated, 1);
  EXPECT_EQ(vt::SoundLibraryLoaded, 0);
  EXPECT_EQ(vt::AdminSoundLibrary.TerminateSounds, nullptr);
  EXPECT_EQ(vt::SoundLibrary.TerminateSounds, nullptr);
}

}  // namespace
