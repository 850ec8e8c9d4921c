// The device in the terminal (`simhost fly --interactive`) driven as a pilot drives it, through a
// pseudo-terminal: help names the keys and the screen's labels, letters fill the scratchpad, the
// phases of flight fly the demo day from the Denver stand to the Colorado Springs stand through the
// flight's completion, wait moves the simulated clock, and quit ends with the run's summary and
// leaves the pictures of the pages.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/e2e/E2eSupport.h"

namespace {

namespace fs = std::filesystem;

// A program on the far side of a pseudo-terminal.
class Terminal {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& args) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return false;
    const char* name = ::ptsname(master_);
    if (!name) return false;
    const std::string slave = name;
    child_ = ::fork();
    if (child_ < 0) return false;
    if (child_ == 0) {
      ::setsid();
      int s = ::open(slave.c_str(), O_RDWR);
      if (s < 0) ::_exit(127);
      ::dup2(s, 0), ::dup2(s, 1), ::dup2(s, 2);
      ::close(master_);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    return true;
  }
  ~Terminal() {
    if (child_ > 0 && !exited_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  // What the program printed until the text matched the pattern (or it ended, or 300 s passed).
  std::string ReadUntil(const std::regex& pattern) {
    std::string got;
    for (int waited = 0; waited < 300000;) {
      pollfd p{master_, POLLIN, 0};
      int ready = ::poll(&p, 1, 100);
      if (ready <= 0) {
        waited += 100;
        continue;
      }
      char buffer[4096];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;  // the program ended
      got.append(buffer, static_cast<size_t>(n));
      if (std::regex_search(got, pattern)) break;
    }
    return got;
  }
  void Send(const std::string& text) { ASSERT_EQ(::write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
  int Wait() {
    int status = 0;
    for (int i = 0; i < 600 && ::waitpid(child_, &status, WNOHANG) == 0; ++i) ::usleep(100000);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int master_ = -1;
  pid_t child_ = -1;
  bool exited_ = false;
};

const std::regex kPrompt("simhost (\\d\\d):(\\d\\d):(\\d\\d)Z page [-0-9]+> $");

class InteractiveDevice : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }

  // A line typed; what the device printed up to the next prompt.
  std::string Type(const std::string& line) {
    term_.Send(line + "\n");
    last_ = term_.ReadUntil(kPrompt);
    transcript_ += last_;
    return last_;
  }
  // The screen printed last (the frame before the prompt).
  std::string Screen() const {
    const size_t end = last_.rfind("+\r\nsimhost ");
    const size_t closing = end == std::string::npos ? end : last_.rfind("\n+---", end);
    const size_t start = closing == std::string::npos || closing == 0 ? std::string::npos : last_.rfind("\n+---", closing - 1);
    return start == std::string::npos ? std::string() : last_.substr(start, end - start);
  }
  // Simulated minutes pass until the screen shows the text (messages acknowledged on the way).
  bool WaitFor(const std::string& text, int minutes) {
    for (int m = 0; m <= minutes; ++m) {
      if (Screen().find("ACKNOWLEDGE>") != std::string::npos) Type("acknowledge>");
      if (Screen().find(text) != std::string::npos) return true;
      Type("wait 1");
    }
    return false;
  }
  // The simulated seconds of the day the last prompt showed.
  long PromptSeconds() const {
    std::smatch m;
    if (!std::regex_search(last_, m, kPrompt)) return -1;
    return std::stol(m[1]) * 3600 + std::stol(m[2]) * 60 + std::stol(m[3]);
  }

  Terminal term_;
  std::string last_, transcript_;
};

TEST_F(InteractiveDevice, APilotFliesTheDayFromTheTerminal) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  ASSERT_TRUE(term_.Start(Simhost(), {"fly", world_, "--interactive"}));
  last_ = term_.ReadUntil(kPrompt);
  ASSERT_TRUE(std::regex_search(last_, kPrompt)) << last_;

  Type("on");
  Type("run 90");
  ASSERT_NE(Screen().find("LOGIN>"), std::string::npos) << last_;
  // Help lists the commands, the face's keys and the screen's labels of now.
  const std::string help = Type("help");
  for (const char* want : {"wait M", "type WORD", "quit", "taxi [RUNWAY|STAND] [knots]", "(the script: taxi DEN34R 15)",
                           "Runways: DEN34R COS17L", "Stands: DEN12 COS5", "INIT RST", " EXEC", " R6"}) {
    EXPECT_NE(help.find(want), std::string::npos) << want << "\n" << help;
  }
  const size_t labels = help.find("The screen's labels now:");
  ASSERT_NE(labels, std::string::npos) << help;
  EXPECT_NE(help.find("<OFFLINE LOGIN>", labels), std::string::npos) << help;

  Type("login>");  // a label in any case
  ASSERT_TRUE(WaitFor("Preflight Menu", 2)) << transcript_;
  // Letters fill the scratchpad (the screen's last row); CLR takes them back one by one.
  Type("KCOS");
  EXPECT_NE(Screen().find("|KCOS                    |"), std::string::npos) << last_;
  for (int i = 0; i < 4; ++i) Type("clr");
  EXPECT_EQ(Screen().find("KCOS"), std::string::npos) << last_;

  // The offered flight accepted and loaded, as the flight script does it.
  Type("<flight");
  for (const char* step : {"ACCEPT>", "NORMAL LOAD>"}) {
    ASSERT_TRUE(WaitFor(step, 5)) << step << transcript_;
    Type(step);
  }
  ASSERT_TRUE(WaitFor("CLEARED FOR LOAD", 10)) << transcript_;
  Type("PROCEED>");
  ASSERT_TRUE(WaitFor("Ready To Proceed", 30)) << transcript_;
  Type("proceed>");
  ASSERT_TRUE(WaitFor("COMMIT>", 5)) << transcript_;
  Type("commit>");
  ASSERT_TRUE(WaitFor("Flight Menu", 10)) << transcript_;

  // The phases of flight with the script's arguments, each from where the aircraft is.
  const long before = PromptSeconds();
  for (const char* phase : {"pushback", "taxi", "takeoff", "climb", "cruise", "descent", "approach", "touchdown",
                            "rollout", "taxiin", "park", "shutdown"}) {
    if (Screen().find("ACKNOWLEDGE>") != std::string::npos) Type("acknowledge>");
    const std::string flown = Type(phase);
    EXPECT_NE(flown.find(std::string(": phase ") + phase), std::string::npos) << flown;
    EXPECT_NE(flown.find(": script done"), std::string::npos) << flown;
  }
  EXPECT_GT(PromptSeconds(), before + 15 * 60) << transcript_;
  EXPECT_NE(transcript_.find("touchdown at 180 fpm, 1.18 G"), std::string::npos);

  // Simulated time moves by the minutes asked.
  const long at = PromptSeconds();
  const std::string waited = Type("wait 5");
  EXPECT_EQ(PromptSeconds(), at + 5 * 60) << waited;
  EXPECT_NE(waited.find("(5 of 5 minutes)"), std::string::npos) << waited;

  // At the stand: the arrival, the completion and the congratulations.
  ASSERT_TRUE(WaitFor("Flt 181 arrived", 20)) << transcript_;
  Type("proceed>");
  ASSERT_TRUE(WaitFor("Flight Complete", 20)) << transcript_;
  EXPECT_NE(Screen().find("|Flight 181 has been logg|  Flight 181 has been logged."), std::string::npos) << last_;
  ASSERT_TRUE(WaitFor("PROCEED>", 10)) << transcript_;
  Type("proceed>");
  ASSERT_TRUE(WaitFor("Congratulations!", 30)) << transcript_;

  term_.Send("quit\n");
  const std::string summary = term_.ReadUntil(std::regex("Pictures of the pages: [^\r\n]*\r\n"));
  EXPECT_EQ(term_.Wait(), 0);
  const std::vector<std::string> lines = e2e::SplitLines(summary);
  const int seen = e2e::FindLine(lines, "Pages seen:");
  ASSERT_GE(seen, 0) << summary;
  for (const char* page : {" 29", " 30", " 49"}) EXPECT_NE(lines[static_cast<size_t>(seen)].find(page), std::string::npos) << page;
  EXPECT_GE(e2e::FindLine(lines, "simulated minutes)"), 0) << summary;
  EXPECT_GE(e2e::FindLine(lines, "  Flight    RDG 181  KDEN -> KCOS"), 0) << summary;
  EXPECT_GE(e2e::FindLine(lines, "Files the run wrote"), 0) << summary;
  EXPECT_GE(e2e::FindLine(lines, "c/Sim/Valtorine/Data/RDG.log"), 0) << summary;
  // Each new page was saved as the main job saves it.
  int pictures = 0;
  bool complete = false;
  for (const auto& e : fs::directory_iterator(world_ + "/out/pages")) {
    ++pictures;
    complete = complete || e.path().filename().string().find("_page_30.png") != std::string::npos;
  }
  EXPECT_GE(pictures, 10);
  EXPECT_TRUE(complete);
}

// Ctrl-D and Ctrl-C end the device with the summary, as quit does.
TEST_F(InteractiveDevice, EndOfInputAndCtrlCEndWithTheSummary) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  for (const char* end : {"\x04", "\x03"}) {
    SCOPED_TRACE(end[0] == 4 ? "Ctrl-D" : "Ctrl-C");
    Terminal t;
    ASSERT_TRUE(t.Start(Simhost(), {"fly", world_, "--interactive"}));
    ASSERT_TRUE(std::regex_search(t.ReadUntil(kPrompt), kPrompt));
    t.Send("on\n");
    ASSERT_TRUE(std::regex_search(t.ReadUntil(kPrompt), kPrompt));
    t.Send(end);
    const std::string summary = t.ReadUntil(std::regex("Pictures of the pages: [^\r\n]*\r\n"));
    EXPECT_EQ(t.Wait(), 0) << summary;
    EXPECT_NE(summary.find("Pages seen: -1"), std::string::npos) << summary;
    EXPECT_NE(summary.find("no closed flight"), std::string::npos) << summary;
    EXPECT_TRUE(fs::exists(world_ + "/out/pages/01_page_-1.png"));
  }
}

}  // namespace
