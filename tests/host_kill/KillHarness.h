// The kill harness: a rewrite of pilot data run in a child process that is killed with SIGKILL at
// a seeded random moment, again and again, each time checking that every file the rewrite touches
// holds the whole old content or the whole new content (never a mix, a stub or nothing) and that
// the next load reads it without a repair.
//
// Each round forks a writer from the untouched test process, so every write starts from the same
// memory: the writer puts the state other than the one on disk in place, signals that it starts,
// writes, and ends. The parent waits for the signal, sleeps a random time of up to 1.3 times a whole
// write (a window that widens when kills find nothing begun and narrows when writers end first), and
// kills it. The load check runs in a child of its own too, so nothing the load changes
// reaches the next round.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace killtest {

struct Rewrite {
  std::string name;                    // for the figures
  std::vector<std::string> files;      // Windows paths of the files the write replaces
  std::function<void(int)> makeState;  // puts state 0 or 1 in memory (the old and the new content)
  std::function<int()> write;          // one rewrite; its result (not checked: a kill is the point)
  std::function<bool()> loads;         // the next load reads the files whole (empty: no reader)
};

struct Figures {
  int kills = 0;          // rounds run
  int midWrite = 0;       // rounds where the kill came before the write ended
  int tempLeft = 0;       // of those, rounds that left the new file beside the old one
  int torn = 0;           // a file that is neither whole content (or gone)
  int unreadable = 0;     // the load refused or repaired what was left
  int sameAsBefore = 0;   // rounds that left every file as it was
  int replaced = 0;       // rounds that left the new content
  double writeMicros = 0; // one whole write
  std::vector<std::string> faults;  // the first few faults, described
};

// The number of kills per rewrite: VT_KILLS from the environment, else `fallback`.
int KillCount(int fallback);

// Runs `kills` rounds with the given seed. The two states must give different contents of the
// first file; a file may be the same in both (it is then checked to stay whole).
Figures RunKills(const Rewrite& rewrite, int kills, uint32_t seed);

// One line of the figures table (also printed by RunKills).
std::string FiguresLine(const Rewrite& rewrite, const Figures& f);

}  // namespace killtest
