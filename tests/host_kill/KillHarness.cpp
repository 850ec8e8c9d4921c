#include "tests/host_kill/KillHarness.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace killtest {
namespace {

double NowMicros() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// What a file holds: its bytes, or none when it is missing.
struct Content {
  bool present = false;
  std::string bytes;
  bool operator<(const Content& o) const { return present != o.present ? present < o.present : bytes < o.bytes; }
};

Content Read(const std::string& path) {
  Content c;
  c.present = vplat::FileExists(path.c_str()) == 1;
  if (c.present) c.bytes = ts::ReadFile(path);
  return c;
}

// The new files a rewrite writes beside its targets ("<file>.tmp" by the writers, "<file>.cpy" by
// the file copy).
std::vector<std::string> Beside(const Rewrite& r) {
  std::vector<std::string> out;
  for (const std::string& f : r.files) {
    out.push_back(f + ".tmp");
    out.push_back(f + ".cpy");
  }
  return out;
}

// Runs `body` in a child and returns its exit status (-1 when it did not exit normally).
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One whole write of `state` in a child; the microseconds the write took there (the fork and the
// state are not counted), or -1.
double WriteWhole(const Rewrite& r, int state) {
  int timing[2];
  if (pipe(timing) != 0) return -1;
  InChild([&] {
    r.makeState(state);
    const double start = NowMicros();
    r.write();
    const double spent = NowMicros() - start;
    return ::write(timing[1], &spent, sizeof spent) == sizeof spent ? 0 : 1;
  });
  close(timing[1]);
  double spent = -1;
  if (read(timing[0], &spent, sizeof spent) != sizeof spent) spent = -1;
  close(timing[0]);
  return spent;
}

}  // namespace

int KillCount(int fallback) {
  const char* text = std::getenv("VT_KILLS");
  int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : fallback;
}

std::string FiguresLine(const Rewrite& rewrite, const Figures& f) {
  char line[512];
  std::snprintf(line, sizeof line,
                "%-22s kills %5d  mid-write %5d (new file left beside %5d)  old %5d  new %5d  torn %d  "
                "unreadable %d  write %.0f us",
                rewrite.name.c_str(), f.kills, f.midWrite, f.tempLeft, f.sameAsBefore, f.replaced, f.torn, f.unreadable,
                f.writeMicros);
  return line;
}

Figures RunKills(const Rewrite& r, int kills, uint32_t seed) {
  Figures fig;
  // The contents each file may hold: what it holds after whole writes of either state, taken
  // once the files have been written twice (a backup made from the old file then exists).
  std::vector<std::set<Content>> allowed(r.files.size());
  std::map<int, std::vector<Content>> byState;
  const int order[] = {0, 1, 0, 1, 0};
  double spent = 0;
  for (int k = 0; k < 5; ++k) {
    spent += WriteWhole(r, order[k]);
    if (k < 2) continue;
    std::vector<Content> now;
    for (size_t i = 0; i < r.files.size(); ++i) {
      now.push_back(Read(r.files[i]));
      allowed[i].insert(now.back());
    }
    byState[order[k]] = now;
  }
  fig.writeMicros = spent / 5;
  if (byState[0].empty() || byState[0][0].bytes == byState[1][0].bytes || !byState[0][0].present) {
    fig.faults.push_back(r.name + ": the two states do not give two contents of " + r.files[0]);
    ++fig.torn;
    return fig;
  }

  std::mt19937 random(seed);
  // The kill comes up to 1.3 whole writes after the writer starts writing (and 30 us more, for the
  // time the parent takes to see the start). On a busy machine the writer runs slower than it did
  // alone: a kill that found nothing begun widens the window a little, a writer that ended before
  // its kill narrows it, so the kills keep landing inside the writes.
  double window = fig.writeMicros * 1.3 + 30;
  for (int round = 0; round < kills; ++round) {
    for (const std::string& t : Beside(r)) vplat::FileDelete(t.c_str());
    std::vector<Content> before;
    for (const std::string& f : r.files) before.push_back(Read(f));
    const int onDisk = before[0].bytes == byState[1][0].bytes ? 1 : 0;

    int ready[2];
    if (pipe(ready) != 0) break;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      r.makeState(1 - onDisk);
      char go = 1;
      if (::write(ready[1], &go, 1) != 1) _exit(2);
      r.write();
      _exit(0);
    }
    close(ready[1]);
    char go = 0;
    if (pid < 0 || read(ready[0], &go, 1) != 1) {
      close(ready[0]);
      fig.faults.push_back(r.name + ": the writer did not start");
      ++fig.torn;
      break;
    }
    close(ready[0]);
    // The parent sleeps (it does not spin), so the writer has the processor.
    const double delay = std::uniform_real_distribution<double>(0, window)(random);
    timespec pause{static_cast<time_t>(delay / 1e6), static_cast<long>(std::fmod(delay, 1e6) * 1e3)};
    nanosleep(&pause, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ++fig.kills;
    const int tempsBefore = fig.tempLeft;
    if (WIFSIGNALED(status)) {
      ++fig.midWrite;
      for (const std::string& t : Beside(r))
        if (vplat::FileExists(t.c_str())) {
          ++fig.tempLeft;
          break;
        }
    }

    bool same = true, replaced = true;
    for (size_t i = 0; i < r.files.size(); ++i) {
      Content now = Read(r.files[i]);
      if (!allowed[i].count(now)) {
        ++fig.torn;
        if (fig.faults.size() < 5) {
          char text[256];
          std::snprintf(text, sizeof text, "%s: round %d left %s %s (%zu bytes)", r.name.c_str(), round,
                        r.files[i].c_str(), now.present ? "cut or mixed" : "missing", now.bytes.size());
          fig.faults.push_back(text);
        }
      }
      if (now.bytes != before[i].bytes || now.present != before[i].present) same = false;
      if (now.bytes != byState[1 - onDisk][i].bytes) replaced = false;
    }
    if (same) ++fig.sameAsBefore;
    else if (replaced) ++fig.replaced;
    const bool tempSeen = WIFSIGNALED(status) && fig.tempLeft > tempsBefore;
    if (WIFEXITED(status)) window *= 0.97;
    else if (same && !tempSeen) window *= 1.03;
    if (r.loads && InChild([&] { return r.loads() ? 0 : 1; }) != 0) {
      ++fig.unreadable;
      if (fig.faults.size() < 5) fig.faults.push_back(r.name + ": the load after round " + std::to_string(round) + " failed");
    }
  }
  std::printf("[kill] %s\n", FiguresLine(r, fig).c_str());
  return fig;
}

}  // namespace killtest
