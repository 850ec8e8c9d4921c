#include "tests/host_kill/KillHarness.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
// the file copy, "<file>.vlr_new" by the installer).
std::vector<std::string> Beside(const Rewrite& r) {
  std::vector<std::string> out;
  for (const std::string& f : r.files) {
    out.push_back(f + ".tmp");
    out.push_back(f + ".cpy");
    out.push_back(f + ".vlr_new");  // the installer's new panel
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

bool TracingWrites() {
  const char* trace = std::getenv("VT_DURABLE_TRACE");
  return trace && *trace;
}

std::string FiguresLine(const Rewrite& rewrite, const Figures& f) {
  char line[512];
  std::snprintf(line, sizeof line,
                "%-26s kills %5d  inside the write %5d  (before/after %4d, ended first %4d)  old %5d  new %5d  "
                "torn %d  lost %d%s  unreadable %d  write %.0f us",
                rewrite.name.c_str(), f.kills, f.midWrite, f.outside, f.ended, f.sameAsBefore, f.replaced, f.torn,
                f.lost, rewrite.set ? ("  mixed " + std::to_string(f.mixed)).c_str() : "", f.unreadable,
                f.writeMicros);
  std::string out = line;
  if (rewrite.files.size() > 1) {
    for (size_t i = 0; i < rewrite.files.size() && i < f.files.size(); ++i) {
      const std::string& path = rewrite.files[i];
      const size_t slash = path.find_last_of('\\');
      std::snprintf(line, sizeof line, "\n[kill]   %-24s old %5d  new %5d  torn %d  lost %d",
                    path.substr(slash == std::string::npos ? 0 : slash + 1).c_str(), f.files[i].old, f.files[i].fresh,
                    f.files[i].torn, f.files[i].lost);
      out += line;
    }
  }
  return out;
}

Figures RunKills(const Rewrite& r, int kills, uint32_t seed) {
  Figures fig;
  fig.files.resize(r.files.size());
  auto clearCreated = [&] {
    if (r.creates)
      for (const std::string& f : r.files) vplat::FileDelete(f.c_str());
  };
  if (TracingWrites()) {
    // Whole writes of state 0, 1 and 0 again, each over the last one's files: the trace's renames.
    if (r.name != std::getenv("VT_DURABLE_TRACE")) return fig;
    for (int state : {0, 1, 0}) {
      if (state == 0 || r.creates) clearCreated();
      WriteWhole(r, state);
    }
    return fig;
  }
  // The contents each file may hold: what it holds after whole writes of either state, taken
  // once the files have been written twice (a backup made from the old file then exists).
  std::vector<std::set<Content>> allowed(r.files.size());
  std::map<int, std::vector<Content>> byState;
  const int order[] = {0, 1, 0, 1, 0};
  double spent = 0;
  for (int k = 0; k < 5; ++k) {
    clearCreated();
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
  if (r.stateOf) {
    // The states are told by the files' readers: the last whole write was of state 0.
    byState[0].assign(r.files.size(), Content{true, "0"});
    byState[1].assign(r.files.size(), Content{true, "1"});
    for (size_t i = 0; i < r.files.size(); ++i) allowed[i] = {byState[0][i], byState[1][i]};
    if (r.stateOf(0) != 0) {
      fig.faults.push_back(r.name + ": a whole write of state 0 does not read as state 0");
      ++fig.torn;
      return fig;
    }
  }
  // What file i holds: its bytes, or with stateOf the state it reads as ("0", "1", "torn").
  auto readFile = [&](size_t i) {
    Content c = Read(r.files[i]);
    if (r.stateOf && c.present) {
      const int state = r.stateOf(i);
      c.bytes = state == 0 ? "0" : state == 1 ? "1" : "torn";
    }
    return c;
  };
  if (byState[0].empty() || byState[0][0].bytes == byState[1][0].bytes || !byState[0][0].present) {
    fig.faults.push_back(r.name + ": the two states do not give two contents of " + r.files[0]);
    ++fig.torn;
    return fig;
  }
  // A file the writer makes anew may be missing after a kill: the state before the first byte.
  if (r.creates)
    for (auto& a : allowed) a.insert(Content{});

  std::mt19937 random(seed);
  // The kill comes up to 1.3 whole writes after the writer starts writing (and 30 us more, for the
  // time the parent takes to see the start). On a busy machine the writer runs slower than it did
  // alone: a kill that found nothing begun widens the window a little, a writer that ended before
  // its kill narrows it, so the kills keep landing inside the writes.
  double window = fig.writeMicros * 1.3 + 30;
  for (int round = 0; round < kills; ++round) {
    for (const std::string& t : Beside(r)) vplat::FileDelete(t.c_str());
    // A file made anew starts each round missing, and the new state is the other one than last.
    if (r.creates) clearCreated();
    std::vector<Content> before;
    for (size_t i = 0; i < r.files.size(); ++i) before.push_back(readFile(i));
    const int onDisk = r.creates ? round % 2 : before[0].bytes == byState[1][0].bytes ? 1 : 0;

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
    bool tempSeen = false;
    if (WIFSIGNALED(status)) {
      for (const std::string& t : Beside(r))
        if (vplat::FileExists(t.c_str())) tempSeen = true;
      if (tempSeen) ++fig.midWrite;
      else ++fig.outside;
    } else {
      ++fig.ended;
    }
    // What the next start does with a write left halfway, its changes kept.
    if (r.settle) InChild([&] { return r.settle() >= 0 ? 0 : 1; });

    bool same = true, replaced = true;
    std::vector<Content> now(r.files.size());
    for (size_t i = 0; i < r.files.size(); ++i) {
      now[i] = readFile(i);
      const bool stateHasIt = byState[0][i].present || byState[1][i].present;
      if (!allowed[i].count(now[i])) {
        const bool lost = !now[i].present && stateHasIt;
        ++(lost ? fig.lost : fig.torn);
        ++(lost ? fig.files[i].lost : fig.files[i].torn);
        if (fig.faults.size() < 5) {
          char text[512];
          std::snprintf(text, sizeof text, "%s: round %d left %s %s (%zu bytes)", r.name.c_str(), round,
                        r.files[i].c_str(), now[i].present ? "cut or mixed" : "missing", now[i].bytes.size());
          fig.faults.push_back(text);
        }
      } else if (now[i].bytes == byState[1 - onDisk][i].bytes && now[i].present == byState[1 - onDisk][i].present) {
        ++fig.files[i].fresh;
      } else {
        ++fig.files[i].old;
      }
      if (now[i].bytes != before[i].bytes || now[i].present != before[i].present) same = false;
      if (now[i].bytes != byState[1 - onDisk][i].bytes) replaced = false;
    }
    if (same) ++fig.sameAsBefore;
    else if (replaced) ++fig.replaced;
    // A set holds the files of one whole state: the one before the write, or the new one.
    if (r.set && !same && !replaced) {
      ++fig.mixed;
      if (fig.faults.size() < 5) fig.faults.push_back(r.name + ": round " + std::to_string(round) + " left the set mixed");
    }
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

namespace {

// The text between the first '<' after `from` and the '>' that closes it: strace -y's path of a
// descriptor.
std::string DescriptorPath(const std::string& line, size_t from) {
  const size_t open = line.find('<', from);
  const size_t close = open == std::string::npos ? open : line.find(">)", open);
  return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

// The first two quoted texts of a line (a rename's paths).
bool TwoQuoted(const std::string& line, std::string* a, std::string* b) {
  std::string found[2];
  size_t at = 0;
  for (std::string& f : found) {
    const size_t open = line.find('"', at);
    if (open == std::string::npos) return false;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return false;
    f = line.substr(open + 1, close - open - 1);
    at = close + 1;
  }
  *a = found[0];
  *b = found[1];
  return true;
}

bool Succeeded(const std::string& line) { return line.find(") = 0") != std::string::npos; }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string LowerName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

int CheckDurableOrder(const std::string& log, const std::vector<std::string>& targets,
                      std::vector<std::string>* faults) {
  struct Rename {
    std::string from, to;
    size_t line;
  };
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    lines.push_back(log.substr(start, end - start));
    start = end + 1;
  }
  // The paths synced so far (a later rename of the path forgets it: a new file needs its own sync).
  std::set<std::string> synced;
  std::vector<Rename> renames;
  std::vector<bool> folderSynced;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const size_t sync = l.find("fsync(") != std::string::npos ? l.find("fsync(") : l.find("fdatasync(");
    if (sync != std::string::npos && Succeeded(l)) {
      const std::string path = DescriptorPath(l, sync);
      synced.insert(path);
      // The folder sync that follows a rename, before the next rename.
      if (!renames.empty() && !folderSynced.back() && path == FolderOf(renames.back().to)) folderSynced.back() = true;
      continue;
    }
    if (l.find("rename") == std::string::npos || !Succeeded(l)) continue;
    std::string from, to;
    if (!TwoQuoted(l, &from, &to)) continue;
    auto endsWith = [&from](const char* tail) {
      const size_t n = std::strlen(tail);
      return from.size() > n && from.compare(from.size() - n, n, tail) == 0;
    };
    const bool beside = endsWith(".tmp") || endsWith(".cpy") || endsWith(".vlr_new");
    if (!beside) continue;
    if (!synced.count(from)) faults->push_back("renamed before it was synced: " + from + " -> " + to);
    synced.erase(from);
    synced.erase(to);
    renames.push_back({from, to, i});
    folderSynced.push_back(false);
  }
  int checked = 0;
  for (size_t k = 0; k < renames.size(); ++k) {
    ++checked;
    if (!folderSynced[k]) faults->push_back("folder not synced after the rename over " + renames[k].to);
  }
  for (const std::string& t : targets) {
    bool seen = false;
    for (const Rename& r : renames) seen = seen || LowerName(r.to) == LowerName(t);
    if (!seen) faults->push_back("no rename over " + t + " in the trace");
  }
  return checked;
}

}  // namespace killtest
