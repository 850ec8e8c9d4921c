// The administrator module and the VCDUB gauge library in the stand-in simulator, each as its
// built module: the administrator starts with the simulator and replaces the main window's
// procedure, the gauge library binds it by its exports, hot keys become switch requests that
// GetSwitches hands over once, the channel lock follows its owner, and key messages go to the
// device while it captures the keyboard. Without the administrator the gauge says so and refuses
// keyboard capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Module.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"
#include "SimHost/Session.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "tests/host_admin/ModuleLogs.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kBackslashKey = 0xDC;  // virtual keys of the keys pressed
constexpr int kEscapeKey = 0x1B;
constexpr int kLetterAKey = 0x41;
// The bezel's keyboard area of the ACARS gauge (placed at 0, 0).
constexpr int kKeyboardAreaX = 100, kKeyboardAreaY = 230;

using hostadmin::LogLines;

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l == text) return true;
  return false;
}

struct Switches {
  int cells[6] = {9, 9, 9, 9, 9, 9};
  int belts() const { return cells[0]; }
  int sayAgain() const { return cells[5]; }
};

class AdminEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_TRUE(hostadmin::EnterSimFolder(std::string("sim_") + info->name(), &cwd_, &sim_, &logs_));
  }
  void TearDown() override {
    simhost::StopGauges();
    simhost::StopAdministrator();
    simhost::ResetPanel();
    simhost::ResetAdminHost();
    if (!cwd_.empty()) {
      EXPECT_EQ(::chdir(cwd_.c_str()), 0);
    }
  }

  void StartGaugeLibrary() {
    ASSERT_EQ(simhost::LoadGaugeLibrary(simhost::DefaultGaugeLibrary("VCDUB.gau").c_str()), 1) << simhost::LoadError();
    simhost::PlaceGauge("ACARS", 0, 0);
    simhost::PlaceGauge("FDR", 0, 0);
    ASSERT_EQ(simhost::StartGauges(), 1);
    simhost::RunUpdates(3);
  }

  template <typename Fn>
  Fn Export(const char* name) {
    return reinterpret_cast<Fn>(simhost::AdministratorSymbol(name));
  }
  Switches Poll() {
    Switches s;
    auto getSwitches = Export<vt::AdminGetSwitchesFn>("GetSwitches");
    getSwitches(&s.cells[0], &s.cells[1], &s.cells[2], &s.cells[3], &s.cells[4], &s.cells[5]);
    return s;
  }
  int LockFlag() {
    int locked = 5;
    Export<vt::AdminCheckLockFn>("CheckLock")(&locked);
    return locked;
  }
  int GaugeKeyboardActive() {
    simhost::GetDataFn getData = simhost::GaugeGetData();
    if (!getData) return -1;
    int keyboard = -1, phase = 0, powered = 0, flight = 0, leg = 0;
    char airline[64], aircraft[64], airport[64], destination[64];
    getData(&keyboard, &phase, &powered, &flight, &leg, airline, aircraft, airport, destination);
    return keyboard;
  }

  std::string cwd_, sim_, logs_;
};

TEST_F(AdminEndToEnd, AdministratorServesTheGaugeLibrary) {
  // The simulator starts the administrator before any panel is loaded.
  ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1) << simhost::AdministratorError();
  EXPECT_EQ(simhost::MainWindowProcedureIsOwn(), 0);
  StartGaugeLibrary();

  std::vector<std::string> admin = LogLines(logs_, "VALTORINE_*.log");
  EXPECT_TRUE(Has(admin, "SimConnect Connected"));
  EXPECT_TRUE(Has(admin, "OrvoSound.dll not loaded"));
  EXPECT_TRUE(Has(admin, "Initial CallDispatch Return = 0"));
  EXPECT_TRUE(Has(LogLines(logs_, "VCDU_*.log"), "Link to Valtorine.dll established"));
  // The kneeboard page: the simulator's own kept once beside the placeholder.
  EXPECT_NE(ts::ReadFile(sim_ + "UIres\\nobrief.htm").find("'Briefing' above"), std::string::npos);
  EXPECT_NE(ts::ReadFile(sim_ + "UIres\\nobrief.htm.bak").find("The simulator's own"), std::string::npos);

  // The window's ordinary messages of every panel update pass through the administrator.
  simhost::ClearSimulatorWindowCounts();
  simhost::RunUpdates(2);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Others, 2 * simhost::kMainWindowMessagesPerUpdate);
  // A paint message is validated by the administrator and goes no further.
  EXPECT_EQ(simhost::SendMainWindowMessage(vplat::kWmPaint, 0, 0), 0);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Paints, 0);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Validated, 1);

  // Ctrl-\ : the seat-belt request, swallowed; GetSwitches hands it over once.
  simhost::ClearSimulatorWindowCounts();
  simhost::PressKey(kBackslashKey, 28);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Chars, 0);
  EXPECT_EQ(simhost::SimulatorWindowCounts().KeyDown, 1);
  EXPECT_EQ(simhost::SimulatorWindowCounts().KeyUp, 1);
  Switches first = Poll();
  EXPECT_EQ(first.belts(), 1);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(first.cells[i], 0);
  EXPECT_EQ(Poll().belts(), 0);

  // The channel lock: ClearLock while the gauge is not the owner changes nothing; the lock the
  // gauge takes is reported by CheckLock.
  EXPECT_EQ(LockFlag(), 0);
  Export<vt::AdminClearLockFn>("ClearLock")();
  EXPECT_EQ(LockFlag(), 0);
  Export<vt::AdminLockLockFn>("LockLock")();
  EXPECT_EQ(LockFlag(), 1);

  // Keyboard capture on the bezel: the device takes the keys, Escape still raises say-again.
  ASSERT_EQ(simhost::Click(kKeyboardAreaX, kKeyboardAreaY), 1);
  simhost::RunUpdate();
  EXPECT_EQ(GaugeKeyboardActive(), 1);
  simhost::ClearSimulatorWindowCounts();
  simhost::PressKey(kLetterAKey, 'a');
  simhost::PressKey(kEscapeKey, 27);
  EXPECT_EQ(simhost::SimulatorWindowCounts().KeyDown, 0);
  EXPECT_EQ(simhost::SimulatorWindowCounts().KeyUp, 0);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Chars, 0);
  EXPECT_EQ(Poll().sayAgain(), 1);
  ASSERT_EQ(simhost::Click(kKeyboardAreaX, kKeyboardAreaY), 1);
  EXPECT_EQ(GaugeKeyboardActive(), 0);
  simhost::PressKey(kLetterAKey, 'a');
  EXPECT_EQ(simhost::SimulatorWindowCounts().Chars, 1);
  EXPECT_EQ(simhost::SimulatorWindowCounts().LastChar, 'a');

  // The gauge's disconnect releases its lock; the administrator's stop gives the window back.
  simhost::StopGauges();
  EXPECT_EQ(LockFlag(), 0);
  EXPECT_EQ(simhost::StopAdministrator(), 1);
  EXPECT_EQ(simhost::ProcedureLeftInWindow(), 0);
  EXPECT_EQ(simhost::MainWindowProcedureIsOwn(), 1);
  EXPECT_TRUE(Has(LogLines(logs_, "VALTORINE_*.log"), "SimConnect disconnected"));
}

TEST_F(AdminEndToEnd, GaugeLibraryWithoutAdministrator) {
  ASSERT_EQ(vplat::ModuleFindLoaded("Valtorine.dll"), nullptr);
  StartGaugeLibrary();
  EXPECT_TRUE(Has(LogLines(logs_, "VCDU_*.log"), "Valtorine.dll was not found"));
  EXPECT_FALSE(Has(LogLines(logs_, "VCDU_*.log"), "Link to Valtorine.dll established"));

  ASSERT_EQ(simhost::Click(kKeyboardAreaX, kKeyboardAreaY), 1);
  simhost::RunUpdate();
  EXPECT_EQ(GaugeKeyboardActive(), 0);
  EXPECT_EQ(simhost::KeyboardOpenCount(), 0);
  simhost::ClearSimulatorWindowCounts();
  simhost::PressKey(kBackslashKey, 28);
  EXPECT_EQ(simhost::SimulatorWindowCounts().Chars, 1);  // nobody takes the hot key
}

// A simulator without its main window: the administrator starts, cannot replace the procedure,
// and the gauge link works all the same.
TEST_F(AdminEndToEnd, NoMainWindow) {
  simhost::SetMainWindow(0);
  ASSERT_EQ(simhost::StartAdministrator(simhost::DefaultAdministrator().c_str()), 1);
  EXPECT_EQ(simhost::MainWindowProcedureIsOwn(), 1);
  StartGaugeLibrary();
  EXPECT_TRUE(Has(LogLines(logs_, "VCDU_*.log"), "Link to Valtorine.dll established"));
  Export<vt::AdminLockLockFn>("LockLock")();
  EXPECT_EQ(LockFlag(), 1);
  simhost::StopGauges();
  EXPECT_EQ(simhost::StopAdministrator(), 1);
  EXPECT_EQ(simhost::ProcedureLeftInWindow(), 0);
}

}  // namespace
