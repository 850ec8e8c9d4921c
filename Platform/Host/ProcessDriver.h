// Host target: the test driver of the simulated programs (Platform/Host/HostProcess.cpp).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vdrive {

// A program's behaviour: its arguments and working folder in, its exit code out.
using Program = std::function<int32_t(const std::vector<std::string>& args, const std::string& folder)>;
// The program file at this Windows path (compared case-insensitively; a bare file name stands for
// that program in any folder) runs as `program`; with running 1 it keeps running until ended or
// `FinishProgram`.
void RegisterProgram(const char* path, Program program, int running = 0);
// Lets a program registered as running end with the code its function returns.
void FinishProgram(const char* path);

struct StartedProgram {
  std::string Path;
  std::vector<std::string> Args;
  std::string Folder;  // the working folder it was given ("" the caller's)
  int32_t Ended = 0;
  int32_t ExitCode = 0;
  int32_t EndedByCaller = 0;  // ProcessEnd ended it
};
const std::vector<StartedProgram>& StartedPrograms();

// A program of that executable name that runs without having been started here (the user's own).
void SetOutsideProgram(const char* executable, int running);

// Forgets programs and starts.
void ResetPrograms();

}  // namespace vdrive
