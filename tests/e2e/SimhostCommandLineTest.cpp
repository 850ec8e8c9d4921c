// The stand-in simulator's command line as a pilot meets it: the usage on --help and help, misuse
// refused with exit status 2 naming the option, folders that are no world refused before anything
// is written, the last run kept when an argument is wrong, `run` on a copy that leaves the world's
// own files as they are, and the screen's whole rows beside the grid's 24 cells.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "SimHost/Picture.h"
#include "tests/e2e/E2eSupport.h"

namespace {

namespace fs = std::filesystem;

class SimhostCommandLine : public e2e::WorldRun {
 protected:
  static std::string Program(const char* path) { return std::string(VALTORINE_BINARY_DIR) + path; }
  static std::string Simhost() { return Program("/SimHost/simhost"); }
  // Runs a program with arguments in `folder`; stdout and stderr apart, the exit status returned.
  int Call(const std::string& program, const std::string& args, const std::string& folder, std::string* out,
           std::string* err) const {
    const std::string o = world_ + "/../" + fs::path(world_).filename().string() + ".out";
    const std::string e = o + ".err";
    const int rc = std::system(("cd '" + folder + "' && '" + program + "' " + args + " > '" + o + "' 2> '" + e + "'").c_str());
    *out = e2e::ReadHostFile(o);
    *err = e2e::ReadHostFile(e);
    std::remove(o.c_str());
    std::remove(e.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // Every file under a folder with its bytes.
  static std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec))
      if (it->is_regular_file(ec)) files[fs::relative(it->path(), folder).generic_string()] = e2e::ReadHostFile(it->path().string());
    return files;
  }
  // A world folder with the demo world in it.
  void DemoWorld() {
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
};

TEST_F(SimhostCommandLine, HelpPrintsEveryOptionOnStdoutAndMisuseNamesTheOption) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const char* runOptions[] = {"--library", "--admin", "--updates", "--click", "--press", "--key", "--resize", "--char",
                              "--show", "--script", "--flight", "--colours", "--png", "--screen-png", "--quiet", "--help"};
  const char* flyOptions[] = {"--flight", "--interactive", "--help"};
  struct Help {
    const char* args;
    bool run, fly;
  };
  const Help helps[] = {{"--help", true, true},  {"help", true, true},       {"help fly", false, true},
                        {"help run", true, false}, {"run --help", true, false}, {"fly --help", false, true},
                        {"fly nosuchworld --help", false, true}};
  for (const Help& h : helps) {
    SCOPED_TRACE(h.args);
    std::string out, err;
    EXPECT_EQ(Call(Simhost(), h.args, world_, &out, &err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out.find("simhost run <world> [options]\n") != std::string::npos, h.run) << out;
    EXPECT_EQ(out.find("simhost fly <world> [options]\n") != std::string::npos, h.fly) << out;
    for (const char* o : runOptions) {
      if (h.run) {
        EXPECT_NE(out.find(std::string("\n  ") + o + " "), std::string::npos) << o;
      }
    }
    if (h.fly) {
      const std::string fly = out.substr(out.find("simhost fly <world> [options]\n"));
      for (const char* o : flyOptions) EXPECT_NE(fly.find(std::string("\n  ") + o + " "), std::string::npos) << o;
    }
  }
  // Asking for help writes nothing, not even for a world that is not there.
  EXPECT_FALSE(fs::exists(world_ + "/nosuchworld"));
  EXPECT_FALSE(fs::exists(world_ + "/out"));

  struct Misuse {
    const char* args;
    const char* says;
  };
  const Misuse misuses[] = {
      {"run . --bogus", "simhost run: unknown option --bogus\n"},
      {"run . --updates abc", "simhost run: --updates abc: not a number\n"},
      {"run . --updates -3", "simhost run: --updates -3: not a number\n"},
      {"run . --updates", "simhost run: --updates needs a value\n"},
      {"run . --press ON", "simhost run: --press ON: not U:KEY\n"},
      {"run . --click 3:307", "simhost run: --click 3:307: not U:X,Y\n"},
      {"run . --key x:16", "simhost run: --key x:16: not U:SCAN[,HOLD]\n"},
      {"run . --show 0", "simhost run: --show 0: not an update number\n"},
      {"fly . --bogus", "simhost fly: unknown option --bogus\n"},
      {"fly . --flight", "simhost fly: --flight needs a value\n"},
      {"run", "simhost run: no world named"},
      {"", "simhost: no command (run, fly or help)\n"},
      {"walk .", "simhost: unknown command walk"},
      {"help walk", "simhost: no command walk"},
  };
  for (const Misuse& m : misuses) {
    SCOPED_TRACE(m.args);
    std::string out, err;
    EXPECT_EQ(Call(Simhost(), m.args, world_, &out, &err), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err.find(m.says), 0u) << err;
  }
  EXPECT_FALSE(fs::exists(world_ + "/out"));

  // The programs beside it answer --help too.
  for (const char* program : {"/SimHost/flightsummary", "/Deliverables/Installer/installer"}) {
    SCOPED_TRACE(program);
    std::string out, err;
    EXPECT_EQ(Call(Program(program), "--help", world_, &out, &err), 0);
    EXPECT_EQ(out.find("usage: "), 0u) << out;
    EXPECT_NE(out.find("--help"), std::string::npos) << out;
  }
}

// A folder that is no world is refused by name before anything is written, and a wrong argument
// leaves the last run and its pages as they were.
TEST_F(SimhostCommandLine, WhatIsNoWorldOrAWrongArgumentWritesNothing) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string here = world_ + "/here";
  fs::create_directories(here + "/empty");
  fs::create_directories(here + "/left/out/run/c");  // what an earlier fly of a folder left
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"run empty", "simhost run: empty is not a world: it has no world.cfg\n"},
      {"run left", "simhost run: left is not a world: it has no world.cfg\n"},
      {"run nosuchworld", "simhost run: no world folder nosuchworld\n"},
      {"fly nosuchworld", "simhost fly: no world folder nosuchworld\n"},
      {"fly empty --interactive", "simhost fly: empty is not a world: it has no world.cfg\n"},
  };
  const auto before = Files(here);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string out, err;
    EXPECT_EQ(Call(Simhost(), c.args, here, &out, &err), 1);
    EXPECT_EQ(err, c.says);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(fs::is_empty(here + "/empty"));
    EXPECT_FALSE(fs::exists(here + "/nosuchworld"));
  }
  EXPECT_EQ(Files(here), before);

  // The last run and its pages stay byte for byte when an argument is wrong.
  fs::remove_all(here);
  fs::create_directories(world_ + "/out/run/c/Sim");
  fs::create_directories(world_ + "/out/pages");
  std::ofstream(world_ + "/out/run/c/Sim/last.log") << "the last run\n";
  std::ofstream(world_ + "/out/pages/01_page_-1.png") << "\x89PNG last";
  const auto last = Files(world_ + "/out");
  const Case wrong[] = {
      {"fly . --flight missing.txt", "simhost fly: flight script: cannot open "},
      {"fly . --flight bad.txt", "simhost fly: flight script: line 1: not a statement: walk home"},
      {"run . --flight missing.txt", "simhost: flight script: cannot open "},
      {"run . --library missing.gau", "simhost run: no module "},
      {"run . --admin missing.dll", "simhost run: no module "},
  };
  std::ofstream(world_ + "/bad.txt") << "walk home\n";
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.args);
    std::string out, err;
    EXPECT_EQ(Call(Simhost(), c.args, world_, &out, &err), 2);
    EXPECT_EQ(err.find(c.says), 0u) << err;
    EXPECT_EQ(Files(world_ + "/out"), last);
  }
}

// `run` signs on from the command line with a screen label in any case, on a copy of the world:
// the world's own files stay as they were.
TEST_F(SimhostCommandLine, RunSignsOnWithALabelInAnyCaseAndLeavesTheWorldAsItWas) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  DemoWorld();
  const auto tracked = Files(world_);
  std::string out, err;
  ASSERT_EQ(Call(Simhost(), "run . --press 2:on --press '100:login>'", world_, &out, &err), 0) << err << out;
  EXPECT_NE(out.find("|10   Preflight Menu  1/1|"), std::string::npos) << out;
  EXPECT_NE(out.find("GetData: keyboard=0 phase=0 powered=1"), std::string::npos) << out;
  auto now = Files(world_);
  for (auto it = now.begin(); it != now.end();) it = it->first.rfind("out/", 0) == 0 ? now.erase(it) : std::next(it);
  EXPECT_EQ(now, tracked);
  // The run's own files are in out/run.
  EXPECT_TRUE(fs::exists(world_ + "/out/run/c/Sim/Valtorine/Config/profile.cfg"));
  EXPECT_TRUE(fs::exists(world_ + "/out/run/c/Sim/Valtorine/bin/GaugeSound.dll"));
  EXPECT_FALSE(fs::exists(world_ + "/c/Sim/Valtorine/bin/GaugeSound.dll"));
}

// The README's host-installer example: the installer on the run's copy of the demo world, its
// drives named by a VALTORINE_ROOT relative to where it starts (it enters a folder of its own).
TEST_F(SimhostCommandLine, TheHostInstallerListsTheDemo737OnTheRunsCopy) {
  const std::string installer = Program("/Deliverables/Installer/installer");
  if (::access(Simhost().c_str(), X_OK) != 0 || ::access(installer.c_str(), X_OK) != 0) GTEST_SKIP() << "not built";
  DemoWorld();
  std::string out, err;
  ASSERT_EQ(Call(Simhost(), "run . --quiet --updates 2", world_, &out, &err), 0) << err;
  ASSERT_EQ(Call("/usr/bin/env", "VALTORINE_ROOT=out/run '" + installer + "' 'C:\\Sim\\Valtorine\\bin'", world_, &out, &err), 0)
      << out << err;
  EXPECT_NE(out.find("Valtorine VCDU Installer 1.20.5 - Sim\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[C:\\Sim\\SimObjects\\Airplanes\\] (Change off)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  Boeing 737-800 in [Valtorine Demo 737-800]"), std::string::npos) << out;
  EXPECT_NE(err.find("log: C:\\Sim\\Valtorine\\bin\\Installer_"), std::string::npos) << err;
}

// A row of the small font holds more than the grid's 24 cells: the frame shows the grid's row and,
// beside it, the whole text read from the same runs; rows that read alike show nothing beside.
TEST(ScreenRows, TheWholeRowIsReadBesideTheCellsThatCutIt) {
  vplat::DrawContext* dc = vplat::RasterCreate(240, 140);  // 24 x 14 cells of 10 x 10 pixels
  ASSERT_NE(dc, nullptr);
  vplat::FontDescription d{};
  ASSERT_EQ(vplat::StockFixedFontDescription(&d), 1);
  d.width = 10, d.height = 10;
  vplat::Font* large = vplat::FontCreate(d);
  d.width = 6, d.height = 8;
  vplat::Font* small = vplat::FontCreate(d);
  vplat::SelectFont(dc, large);
  vplat::DrawTextBox(dc, "30  Flight Complete  0/1", 0, 0, 240, 10, 0);
  vplat::SelectFont(dc, small);
  vplat::DrawTextBox(dc, "Flight 181 has been logged.", 0, 21, 240, 29, 0);  // 27 characters in 162 pixels
  vplat::DrawTextBox(dc, "SCHED 1040L ARRV 1000L", 0, 101, 240, 109, 0);
  vplat::DrawTextBox(dc, "DIFF -40", 156, 101, 240, 109, 0);  // after a gap of four small cells
  vplat::DrawTextBox(dc, "XXXX", 60, 41, 240, 49, 0);
  vplat::DrawTextBox(dc, "Was.", 60, 41, 240, 49, 0);  // over the earlier text
  const std::vector<std::string> whole = simhost::WholeRows(dc, 24, 14);
  ASSERT_EQ(whole.size(), 14u);
  EXPECT_EQ(whole[0], "30  Flight Complete  0/1");
  EXPECT_EQ(whole[2], "Flight 181 has been logged.");
  EXPECT_EQ(whole[4], "Was.");
  EXPECT_EQ(whole[10], "SCHED 1040L ARRV 1000L    DIFF -40");
  EXPECT_EQ(whole[1], "");
  const std::vector<std::string> frame = e2e::SplitLines(simhost::FramedScreen(dc, 24, 14));
  ASSERT_EQ(frame.size(), 16u);
  EXPECT_EQ(frame[1], "|30  Flight Complete  0/1|");
  EXPECT_EQ(frame[3], "|Flight 181 has been logg|  Flight 181 has been logged.");
  EXPECT_EQ(frame[4], "|                        |");
  EXPECT_EQ(frame[11], "|SCHED 1040L ARDIFF -40  |  SCHED 1040L ARRV 1000L    DIFF -40");
  vplat::RasterDestroy(dc);
  vplat::FontDelete(large);
  vplat::FontDelete(small);
}

}  // namespace
