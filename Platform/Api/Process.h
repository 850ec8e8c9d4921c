// Outside programs: started by their full path with an argument vector and a working folder,
// waited for, their exit code read, and ended only by the handle of a start made here (never by
// a program's name).
//   host:  Platform/Host/HostProcess.cpp, a table of simulated programs (ProcessDriver.h): the
//          program file must exist under the mapped path; a program registered by a test runs as
//          a function, any other ends at once with exit code 0. Every start is recorded.
//   win32: Platform/Win32/Win32Process.cpp, CreateProcess, WaitForSingleObject, GetExitCodeProcess.
#pragma once
#include <cstdint>

namespace vplat {

struct ProcessHandle;  // opaque: one start made by ProcessStart

constexpr int kProcessArgs = 16;

// Starts the program at `path` (a full Windows path) with the argument vector args[0..count-1]
// (args[0] is what the program sees as its own name) in `workingFolder` (nullptr: the caller's
// current folder). nullptr when it cannot be started (no such program, too many arguments).
ProcessHandle* ProcessStart(const char* path, const char* const* args, int count, const char* workingFolder);
// Waits up to `milliseconds` (-1 without limit). 1 the program has ended, 0 it still runs.
int ProcessWait(ProcessHandle* process, int milliseconds);
// 1 and the exit code when the program has ended, 0 while it runs.
int ProcessExitCode(ProcessHandle* process, int32_t* code);
// Ends the started program with the exit code (nothing when it has ended already). 1 done.
int ProcessEnd(ProcessHandle* process, int32_t exitCode);
// Forgets the handle (the program goes on running).
void ProcessRelease(ProcessHandle* process);
// 1 when a running program of the machine has this executable file name (compared
// case-insensitively, "VLRCAI.exe"), whoever started it. Looks only; never ends anything.
int ProcessRunningByName(const char* executable);

}  // namespace vplat
