// The administrator module in the stand-in simulator: its add-on menu, the one-shot requests its
// entries raise, the "DialogMode" state around its windows, and the client-data channel with a
// second SimConnect client playing the external device client (commands in "VCDU_Output", the
// 2108-byte state packet in "VCDU_Input").
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include "SimLink/GaugeModule.h"
#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/SimConnect.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/SoundServer.h"
#include "SimHost/World.h"
#include "tests/host_admin/ModuleLogs.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr uint32_t kOutputId = 1, kOutputDefinition = 1;

// Lines of the administrator's log files, without module tag and time.
std::vector<std::string> AdminLog(const std::string& logs) { return hostadmin::LogLines(logs, "VALTORINE_*.log"); }

int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l == text;
  return n;
}

// The client's command packet, laid out by hand from its format.
std::vector<uint8_t> Command(int32_t command, const std::string& text, int32_t parameter, double value) {
  std::vector<uint8_t> p(296, 0);
  std::memcpy(&p[20], &command, 4);
  std::memcpy(&p[24], text.data(), text.size() < 260 ? text.size() : 260);
  std::memcpy(&p[284], &parameter, 4);
  std::memcpy(&p[288], &value, 8);
  return p;
}

int32_t IntAt(const uint8_t* p, int offset) {
  int32_t v;
  std::memcpy(&v, p + offset, 4);
  return v;
}
double ValueAt(const uint8_t* p, int slot) {
  double v;
  std::memcpy(&v, p + 60 + 8 * slot, 8);
  return v;
}

class MenuChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_TRUE(hostadmin::EnterSimFolder(std::string("menu_") + info->name(), &cwd_, &sim_, &logs_));
    ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1)
        << simhost::AdministratorError();
  }
  void TearDown() override {
    if (client_) vplat::SimConnect_Close(client_);
    simhost::StopAdministrator();
    simhost::ResetAdminHost();
    if (!cwd_.empty()) {
      EXPECT_EQ(::chdir(cwd_.c_str()), 0);
    }
  }

  // The administrator pumps its dispatch once every 128 window messages, one message a pump.
  void Pump(int pumps = 1) { simhost::SendPeriodicMessages(128 * pumps); }

  template <typename Fn>
  Fn Export(const char* name) {
    return reinterpret_cast<Fn>(simhost::AdministratorSymbol(name));
  }
  int GaugeSeatBelts() {
    int cells[6] = {9, 9, 9, 9, 9, 9};
    Export<vt::AdminGetSwitchesFn>("GetSwitches")(&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5]);
    return cells[0];
  }
  int LockFlag() {
    int locked = 5;
    Export<vt::AdminCheckLockFn>("CheckLock")(&locked);
    return locked;
  }

  // The device client: its own connection, writing into "VCDU_Output".
  void OpenClient() {
    ASSERT_EQ(vplat::SimConnect_Open(&client_, "VCDU Client", nullptr, 0, nullptr, 0), vplat::kScOk);
    vplat::SimConnect_MapClientDataNameToID(client_, "VCDU_Output", kOutputId);
    vplat::SimConnect_CreateClientData(client_, kOutputId, 296, 0);
    vplat::SimConnect_AddToClientDataDefinition(client_, kOutputDefinition, 0, 296, 0.0f, vplat::kScUnused);
  }
  void Send(int32_t command, const std::string& text = "", int32_t parameter = 0, double value = 0) {
    std::vector<uint8_t> p = Command(command, text, parameter, value);
    ASSERT_EQ(vplat::SimConnect_SetClientData(client_, kOutputId, kOutputDefinition, 0, 0, 296, p.data()),
              vplat::kScOk);
    Pump();
  }
  // The state packet as the client reads it.
  std::vector<uint8_t> State() {
    uint32_t size = 0;
    const uint8_t* bytes = simhost::ClientDataBytes("VCDU_Input", &size);
    if (!bytes) return {};
    return std::vector<uint8_t>(bytes, bytes + size);
  }

  std::string cwd_, sim_, logs_;
  vplat::ScHandle client_ = nullptr;
};

TEST_F(MenuChannel, MenuEntriesUnderTheTopItem) {
  ASSERT_EQ(simhost::MenuItemCount(0), 9);
  const struct {
    uint32_t id;
    const char* text;
  } expected[] = {{10, "Valtorine"},
                  {12, "Toggle VCDU Window (Ctrl-Shft-6)"},
                  {13, "View Dispatch Release"},
                  {15, "Toggle Seatbelt Switch (Ctrl-\\)"},
                  {16, "Toggle Smoking Switch (Ctrl-])"},
                  {17, "Alert Flight Attendant"},
                  {18, "Say Again Please (Ctrl-[)"},
                  {19, "About Valtorine"},
                  {11, "Valtorine Administrator"}};
  for (int i = 0; i < 9; ++i) {
    uint32_t id = 0, parent = 0;
    char text[128];
    ASSERT_EQ(simhost::MenuItemAt(0, i, &id, &parent, text, sizeof text), 1);
    EXPECT_EQ(id, expected[i].id);
    EXPECT_STREQ(text, expected[i].text);
    EXPECT_EQ(parent, i == 0 ? vplat::kScUnused : 10u);
  }
  std::vector<std::string> log = AdminLog(logs_);
  EXPECT_EQ(Count(log, "Menus Added"), 1);
  EXPECT_EQ(Count(log, "Client Data Receiver is Initialized"), 1);
  EXPECT_EQ(Count(log, "Client Data Transmitter Established"), 1);
}

TEST_F(MenuChannel, SeatBeltEntryTwiceBeforeAPollIsOneRequest) {
  ASSERT_EQ(simhost::SelectMenuItem("Toggle Seatbelt Switch (Ctrl-\\)"), 1);
  ASSERT_EQ(simhost::SelectMenuItem("Toggle Seatbelt Switch (Ctrl-\\)"), 1);
  Pump(2);
  EXPECT_EQ(GaugeSeatBelts(), 1);
  EXPECT_EQ(GaugeSeatBelts(), 0);
}

TEST_F(MenuChannel, DialogModeIsSetAroundTheViewerAndTheAboutBox) {
  simhost::ClearServerCalls();
  ASSERT_EQ(simhost::SelectMenuItem("View Dispatch Release"), 1);
  ASSERT_EQ(simhost::SelectMenuItem("About Valtorine"), 1);
  ASSERT_EQ(simhost::SelectMenuItem("Valtorine"), 1);  // the top entry does nothing
  ASSERT_EQ(simhost::SelectMenuItem("Valtorine Administrator"), 1);
  Pump(4);
  std::vector<uint32_t> modes;
  for (int i = 0; i < simhost::ServerCallCount(); ++i) {
    const simhost::ServerCall* c = simhost::ServerCallAt(i);
    if (std::strcmp(c->Call, "SetSystemState") != 0) continue;
    EXPECT_STREQ(c->Text, "DialogMode");
    modes.push_back(c->A);
  }
  EXPECT_EQ(modes, (std::vector<uint32_t>{1, 0, 1, 0, 1, 0}));
  // No gauge reports a flight, and no release was delivered.
  std::vector<std::string> log = AdminLog(logs_);
  EXPECT_EQ(Count(log, "Latest Dispatch Release not loaded."), 1);
  // The administrator window collected before it opened (the sheet, unanswered here, closed).
  EXPECT_EQ(Count(log, "Completed InitializeInterface()"), 1);
}

TEST_F(MenuChannel, RegisterReplacesTheSlotAndRegisterAndSetAddsAnEntry) {
  OpenClient();
  simhost::SetVar('L', "ABC", "number", 4.5);
  Send(1);  // hello
  Send(2, "ABC", 5);
  Send(2, "ABC", 7);
  Send(9);
  std::vector<uint8_t> s = State();
  ASSERT_EQ(s.size(), 2108u);
  EXPECT_EQ(ValueAt(s.data(), 7), 4.5);
  EXPECT_EQ(ValueAt(s.data(), 5), 0.0);
  // Register-and-set appends a second entry of the name and sets the variable.
  Send(3, "ABC", 9, 6.0);
  Send(9);
  s = State();
  EXPECT_EQ(simhost::Var('L', "ABC", "number"), 6.0);
  EXPECT_EQ(ValueAt(s.data(), 7), 6.0);
  EXPECT_EQ(ValueAt(s.data(), 9), 6.0);
  std::vector<std::string> log = AdminLog(logs_);
  EXPECT_EQ(Count(log, "VCDU Client:register Lvar: (ABC)"), 1);
  EXPECT_EQ(Count(log, "VCDU Client: Hello"), 1);
}

TEST_F(MenuChannel, StatePacketsCountUpAndMatchTheirLayout) {
  OpenClient();
  simhost::SetVar('L', "FLAPS_POS", "number", 2.0);
  Send(2, "FLAPS_POS", 3);
  simhost::SelectMenuItem("Toggle Seatbelt Switch (Ctrl-\\)");
  Pump();
  Export<vt::AdminLockLockFn>("LockLock")();  // a gauge holds the channel
  Send(9);
  std::vector<uint8_t> first = State();
  Send(9);
  std::vector<uint8_t> second = State();
  ASSERT_EQ(first.size(), 2108u);
  int32_t n = IntAt(first.data(), 16);
  EXPECT_EQ(IntAt(second.data(), 16), n + 1);

  // The golden packet, written from the format: versions, sequence, last command, status (a gauge
  // holds the lock), level, the six requests (seat belts pending), the lock field, slot 3.
  std::vector<uint8_t> golden(2108, 0);
  const int32_t ints[] = {1, 8, 3, 0, n, 9, 1, 8, 1, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 15; ++i) std::memcpy(&golden[4 * i], &ints[i], 4);
  const double flaps = 2.0;
  std::memcpy(&golden[60 + 8 * 3], &flaps, 8);
  EXPECT_EQ(first, golden);
  // The packet collected the seat-belt request: the second one and the gauge see none.
  EXPECT_EQ(IntAt(second.data(), 32), 0);
  EXPECT_EQ(GaugeSeatBelts(), 0);
}

TEST_F(MenuChannel, LockFollowsItsOwner) {
  OpenClient();
  Send(5);  // the client takes the channel
  EXPECT_EQ(LockFlag(), 1);
  Export<vt::AdminClearLockFn>("ClearLock")();  // a gauge cannot free the client's lock
  EXPECT_EQ(LockFlag(), 1);
  simhost::SelectMenuItem("Toggle Seatbelt Switch (Ctrl-\\)");
  Pump();
  EXPECT_EQ(GaugeSeatBelts(), 9);  // held back for the client
  Send(6);
  EXPECT_EQ(LockFlag(), 0);
  EXPECT_EQ(GaugeSeatBelts(), 1);
  // The client's unlock while a gauge holds the lock changes nothing and says nothing.
  Export<vt::AdminLockLockFn>("LockLock")();
  Send(6);
  EXPECT_EQ(LockFlag(), 1);
  std::vector<std::string> log = AdminLog(logs_);
  EXPECT_EQ(Count(log, "VCDU Client: Lock VCDU Channel"), 1);
  EXPECT_EQ(Count(log, "VCDU Client: Unlock VCDU Channel"), 1);
}

TEST_F(MenuChannel, KeyEventAndCalculatorCodeReachTheSimulator) {
  OpenClient();
  uint32_t id = simhost::EventIdOf("PARKING_BRAKES");
  ASSERT_NE(id, 0u);
  simhost::ClearEvents();
  Send(7, "", static_cast<int32_t>(id), 1.9);
  EXPECT_EQ(simhost::CountEvents(id, nullptr), 1);
  Send(8, "7 (>L:DOORS)");
  EXPECT_EQ(simhost::Var('L', "DOORS", "number"), 7.0);
  std::vector<std::string> log = AdminLog(logs_);
  EXPECT_EQ(Count(log, "VCDU Client:Trigger Sim Event: " + std::to_string(id) + " Data=1"), 1);
  EXPECT_EQ(Count(log, "VCDU Client:Trigger XML Event: 7 (>L:DOORS)"), 1);
}

// Names and slots the tables and the code "%f (>L:%s)" cannot take are refused.
TEST_F(MenuChannel, UnsafeNamesAndSlotsAreRefused) {
  OpenClient();
  simhost::SetVar('L', "SAFE", "number", 1.0);
  const struct {
    int32_t command;
    std::string name;
    int32_t slot;
  } refused[] = {
      {2, "ABC", 256},  {2, "ABC", -1},      {3, "ABC", 300},
      {2, std::string(64, 'N'), 1},          {3, "X) 99 (>L:SAFE", 1},
      {2, "A,B", 1},                         {4, "Y) 98 (>L:SAFE", 0},
      {4, std::string("TAB\tNAME"), 0},
  };
  for (const auto& r : refused) Send(r.command, r.name, r.slot, 5.0);
  EXPECT_EQ(simhost::Var('L', "SAFE", "number"), 1.0);
  Send(9);
  std::vector<uint8_t> s = State();
  for (int slot = 0; slot < 256; ++slot) EXPECT_EQ(ValueAt(s.data(), slot), 0.0) << slot;
  std::vector<std::string> log = AdminLog(logs_);
  int refusals = 0;
  for (const std::string& l : log) refusals += l.rfind("VCDU Client: Lvar ", 0) == 0 && l.find("refused") != std::string::npos;
  EXPECT_EQ(refusals, 8);
  // A text that fills its whole field is read within it.
  Send(2, std::string(260, 'Z'), 1);
  EXPECT_EQ(Count(AdminLog(logs_), "VCDU Client: Lvar name refused (" + std::string(63, 'Z') + ")"), 1);
}

// With the sound library in the product's bin folder the client's sounds reach it by name.
TEST_F(MenuChannel, PlaySoundCommandsReachTheSoundLibrary) {
  simhost::StopAdministrator();
  simhost::ResetSimConnectServer();  // a fresh simulator: no client-data areas of the first start
  char mapped[4096];
  vplat::FolderCreateAll((sim_ + "Valtorine\\bin").c_str());
  ASSERT_TRUE(vplat::MapPath((sim_ + "Valtorine\\bin\\OrvoSound.dll").c_str(), mapped, sizeof mapped));
  std::filesystem::copy_file(std::string(VALTORINE_STANDIN_DIR) + "/OrvoSound.dll", mapped,
                             std::filesystem::copy_options::overwrite_existing);
  simhost::ResetSoundServer();
  ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1);
  OpenClient();
  Send(13, "Valtorine\\Sound\\chime.wav", 1, 1.0);
  Send(13, "Valtorine\\Sound\\push.wav", 1, 2.0);
  Send(14, "", 0, 2.0);
  std::vector<std::string> played;
  for (int i = 0; i < simhost::SoundRecordCount(); ++i) {
    const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(i);
    if (std::strcmp(e->Call, "GaugePlaySound") == 0) played.push_back(std::string(e->Channel) + " " + std::to_string(e->Type));
    if (std::strcmp(e->Call, "GaugeStopSound") == 0) played.push_back(std::string("stop ") + e->Channel);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"ss_background 1", "ss_pushback 1", "stop ss_pushback"}));
  EXPECT_EQ(Count(AdminLog(logs_), "OrvoSound is ready"), 1);
}

}  // namespace
