// The kill harness: a rewrite of pilot data run in a child process that is killed with SIGKILL at
// a seeded random moment, again and again, each time checking that every file the rewrite touches
// holds the whole old content or the whole new content (never a mix, a stub or nothing) and that
// the next load reads it without a repair.
//
// Each round forks a writer from the untouched test process, so every write starts from the same
// memory: the writer puts the state other than the one on disk in place, signals that it starts,
// writes, and ends. The parent waits for the signal, sleeps a random time of up to 1.3 times a whole
// write (a window that widens when kills find nothing begun and narrows when writers end first), and
// kills it. What the next start does with a write left halfway (`settle`) then runs in a child whose
// changes to the files stay, as a restart's would. The load check runs in a child of its own too, so
// nothing the load changes reaches the next round. Files that belong together are checked as a set:
// all of them hold the old state, or all the new one.
//
// A round counts as "inside the write" only when the kill left a new file beside its target
// ("<file>.tmp" or "<file>.cpy"); kills before the first byte or after the last rename are counted
// apart, as are writers that ended before their kill.
//
// The same rewrites show the order of the calls that makes a rename durable: with VT_DURABLE_TRACE
// set to a file name, RunKills makes one whole write of each state only, and the caller's strace
// log of that run is read by CheckDurableOrder.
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
  bool set = false;                    // the files are one set: all old or all new after a kill
  std::function<int()> settle = {};    // what the next start does with a write left halfway (or empty)
  bool creates = false;                // the write makes the file anew (it is removed before each round)
  // Where the two states do not give fixed bytes (a password protected afresh each time, a panel
  // the installer edits): the state file i holds, 0 or 1, or -1 when it is not whole. Read in the
  // test process after each kill; a missing file is told apart before it is asked.
  std::function<int(size_t)> stateOf = {};
};

struct FileFigures {
  int old = 0, fresh = 0, torn = 0, lost = 0;
};

struct Figures {
  int kills = 0;          // rounds run
  int midWrite = 0;       // kills that left a new file beside a target (inside the write)
  int outside = 0;        // kills before the first byte or after the last rename
  int ended = 0;          // writers that ended before their kill
  int torn = 0;           // a file that is neither whole content
  int lost = 0;           // a file missing that one of the states has
  int mixed = 0;          // a set holding files of both states
  int unreadable = 0;     // the load refused or repaired what was left
  int sameAsBefore = 0;   // rounds that left every file as it was
  int replaced = 0;       // rounds that left the new content
  double writeMicros = 0; // one whole write
  std::vector<FileFigures> files;
  std::vector<std::string> faults;  // the first few faults, described
};

// The number of kills per rewrite: VT_KILLS from the environment, else `fallback`.
int KillCount(int fallback);

// Runs `kills` rounds with the given seed. The two states must give different contents of the
// first file; a file may be the same in both (it is then checked to stay whole).
Figures RunKills(const Rewrite& rewrite, int kills, uint32_t seed);

// The table lines of the figures (also printed by RunKills): the rewrite's, then one per file of a
// rewrite of several files.
std::string FiguresLine(const Rewrite& rewrite, const Figures& f);

// 1 when this run only traces the writes (VT_DURABLE_TRACE set): RunKills makes two whole writes.
bool TracingWrites();

// Reads an strace log (strace -f -y -e trace=fsync,fdatasync,rename,renameat,renameat2) of whole
// writes and checks every rename over one of `targets` (host paths): the renamed file was synced
// before the rename, and the target's folder after it. Faults are described in `faults`; the
// number of renames checked is returned.
int CheckDurableOrder(const std::string& log, const std::vector<std::string>& targets,
                      std::vector<std::string>* faults);

// The test of a rewrite (KillTest.cpp): its kills (no torn, lost, mixed or unreadable files, kills
// inside the write and both outcomes seen), then the order of its durable renames under strace.
void ExpectSurvives(const Rewrite& rewrite, uint32_t seed);
void ExpectDurable(const Rewrite& rewrite);

}  // namespace killtest
