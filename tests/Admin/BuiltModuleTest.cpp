// The built administrator module as a gauge library binds it: found by its file name among the
// loaded modules, its exports taken by name with the gauge's own types, level 8, and the lock and
// switch calls across the module boundary (the two modules share no memory).
#include <gtest/gtest.h>

#include <string>

#include "Administrator/Shell/GaugeLink.h"
#include "Foundation/DiagnosticLog.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Module.h"
#include "SimLink/GaugeModule.h"
#include "tests/Admin/AdminFixture.h"

#ifndef VALTORINE_BINARY_DIR
#define VALTORINE_BINARY_DIR "."
#endif

namespace {

// Where the build put the module, as a path the module loader takes.
std::string BuiltModulePath() {
  std::string p = VALTORINE_BINARY_DIR "/Deliverables/Admin/Valtorine.dll";
#ifdef VALTORINE_WIN32
  for (char& c : p)
    if (c == '/') c = '\\';
  p = "Z:" + p;  // the host's file system under wine
#endif
  return p;
}

class BuiltModuleTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetGaugeModuleState();
    module_ = vplat::ModuleLoad(BuiltModulePath().c_str());
    if (!module_) GTEST_SKIP() << "no built administrator module at " << BuiltModulePath();
  }
  void TearDown() override {
    vt::ResetGaugeModuleState();
    if (module_) vplat::ModuleRelease(module_);
    AdminFixture::TearDown();
  }
  vplat::ModuleHandle* module_ = nullptr;
};

TEST_F(BuiltModuleTest, ExportsExactlyTheNamesTheSimulatorAndTheGaugesUse) {
  for (const char* name : {"DLLStart", "DLLStop", "Linkage", "ImportTable", "Panels", "CheckLink", "GetSwitches",
                           "CheckLock", "LockLock", "ClearLock"}) {
    EXPECT_NE(vplat::ModuleSymbol(module_, name), nullptr) << name;
  }
  for (const char* name : {"GetData", "SimMainWndProc", "DispatchProc", "ModuleNoop"}) {
    EXPECT_EQ(vplat::ModuleSymbol(module_, name), nullptr) << name;
  }
  auto* linkage = static_cast<vplat::ModuleLinkage*>(vplat::ModuleSymbol(module_, "Linkage"));
  EXPECT_EQ(linkage->moduleId, 1);
  EXPECT_EQ(linkage->version, 0x900u);
  EXPECT_EQ(linkage->gauges[0], nullptr);
  ASSERT_NE(linkage->moduleInit, nullptr);
  linkage->moduleInit();  // does nothing
  auto* imports = static_cast<vplat::ImportTableRec*>(vplat::ModuleSymbol(module_, "ImportTable"));
  EXPECT_EQ(imports->panels.id, 0x0Fu);
  EXPECT_EQ(imports->end.id, 0u);
  EXPECT_EQ(imports->end.pointer, nullptr);
}

// The gauge side of the link, as the gauge libraries carry it, against the real exports.
TEST_F(BuiltModuleTest, GaugeBindsAtLevelEightAndSharesTheLock) {
  EXPECT_EQ(vt::BindAdministrator(), 1);
  EXPECT_EQ(vt::AdminLink.Level, 8);
  EXPECT_TRUE(admintest::Logged("Link to Valtorine.dll established"));

  int locked = 5;
  EXPECT_EQ(vt::AdminCheckLock(&locked), 0);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(vt::AdminLockLock(), 1);
  EXPECT_EQ(vt::AdminCheckLock(&locked), 1);
  EXPECT_EQ(locked, 1);
  // The test's own copy of the lock is not the module's: the modules share no memory.
  EXPECT_EQ(vt::ChannelLock.Locked, 0);

  int cells[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(vt::AdminGetSwitches(&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5]), 1);
  for (int c : cells) EXPECT_EQ(c, 0);

  EXPECT_EQ(vt::AdminClearLock(), 1);
  vt::AdminCheckLock(&locked);
  EXPECT_EQ(locked, 0);
}

}  // namespace
