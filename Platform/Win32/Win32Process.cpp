// Win32 target: outside programs by CreateProcess. The handle kept is the one the start returned,
// so only a program started here can be waited for or ended.
#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <string>

#include "Platform/Api/Process.h"

namespace vplat {

// Starts outside programs, waits for them, reads their exit codes and ends them through the
// process handle kept here. ProcessStart joins the arguments into one quoted command line and
// hands out the record, which the caller gives back with ProcessRelease. Looking for a program by
// name stands apart: it walks a snapshot of the system's processes and needs no handle.
struct ProcessHandle {
  HANDLE Process;
};

namespace {

// One argument as the C runtime's command-line parser reads it back (quotes and the backslashes
// before them escaped).
void AppendArgument(std::string& line, const char* arg) {
  if (!line.empty()) line += ' ';
  // An empty argument takes the quoted path and becomes "", otherwise it would vanish from the
  // line.
  if (*arg && !std::strpbrk(arg, " \t\"")) {
    line += arg;
    return;
  }
  line += '"';
  int slashes = 0;
  for (const char* p = arg; *p; ++p) {
    if (*p == '\\') {
      ++slashes;
      continue;
    }
    // Backslashes count as escapes only before a quote. One backslash and a quote become three
    // backslashes and the quote (1 * 2 + 1); before other characters they stay as they are.
    if (*p == '"') line.append(static_cast<size_t>(slashes) * 2 + 1, '\\');
    else line.append(static_cast<size_t>(slashes), '\\');
    slashes = 0;
    line += *p;
  }
  line.append(static_cast<size_t>(slashes) * 2, '\\');
  line += '"';
}

}  // namespace

ProcessHandle* ProcessStart(const char* path, const char* const* args, int count, const char* workingFolder) {
  if (!path || !*path || count < 0 || count > kProcessArgs || (count > 0 && !args)) return nullptr;
  std::string line;
  for (int i = 0; i < count; ++i) AppendArgument(line, args[i] ? args[i] : "");
  STARTUPINFOA startup;
  std::memset(&startup, 0, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info;
  std::memset(&info, 0, sizeof info);
  // CreateProcessA may write into the command line, hence the string's own buffer.
  if (!CreateProcessA(path, line.empty() ? nullptr : &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder && *workingFolder ? workingFolder : nullptr, &startup, &info)) {
    return nullptr;
  }
  // Closing the thread handle does not stop the program.
  CloseHandle(info.hThread);
  return new ProcessHandle{info.hProcess};
}

int ProcessWait(ProcessHandle* process, int milliseconds) {
  if (!process) return 0;
  DWORD wait = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  return WaitForSingleObject(process->Process, wait) == WAIT_OBJECT_0 ? 1 : 0;
}

int ProcessExitCode(ProcessHandle* process, int32_t* code) {
  DWORD c = 0;
  // A program still running gives 0 and leaves code untouched.
  if (!process || !GetExitCodeProcess(process->Process, &c) || c == STILL_ACTIVE) return 0;
  if (code) *code = static_cast<int32_t>(c);
  return 1;
}

int ProcessEnd(ProcessHandle* process, int32_t exitCode) {
  if (!process) return 0;
  // A program that has already finished counts as ended and keeps its own exit code.
  if (WaitForSingleObject(process->Process, 0) == WAIT_OBJECT_0) return 1;
  return TerminateProcess(process->Process, static_cast<UINT>(exitCode)) ? 1 : 0;
}

void ProcessRelease(ProcessHandle* process) {
  if (!process) return;
  CloseHandle(process->Process);
  delete process;
}

int ProcessRunningByName(const char* executable) {
  if (!executable || !*executable) return 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32 entry;
  // Process32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  int found = 0;
  for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, executable) == 0) found = 1;
  CloseHandle(snapshot);
  return found;
}

}  // namespace vplat
