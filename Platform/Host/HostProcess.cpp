// Host target: simulated programs. A start needs the program file under the mapped path (as the
// system's loader does); a registered program runs as its function, any other ends at once with 0.
#include <strings.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Api/Files.h"
#include "Platform/Api/Process.h"
#include "Platform/Host/ProcessDriver.h"

namespace vplat {

struct ProcessHandle {
  size_t Index;  // into the started list
};

}  // namespace vplat

namespace {

struct Registered {
  std::string Path;
  vdrive::Program Run;
  int Running;
};

struct ProcessTable {
  std::vector<std::string> Outside;
  std::vector<Registered> Programs;
  std::vector<vdrive::StartedProgram> Started;
  std::vector<std::unique_ptr<vplat::ProcessHandle>> Handles;
};

ProcessTable& T() {
  static ProcessTable table;
  return table;
}

// A registration by file name alone ("VLRCAI.exe") stands for that program in any folder.
Registered* Find(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  for (Registered& r : T().Programs)
    if (strcasecmp(r.Path.c_str(), path.c_str()) == 0) return &r;
  for (Registered& r : T().Programs)
    if (r.Path.find_first_of("\\/") == std::string::npos && strcasecmp(r.Path.c_str(), file.c_str()) == 0) return &r;
  return nullptr;
}

vdrive::StartedProgram* Of(vplat::ProcessHandle* p) {
  if (!p || p->Index >= T().Started.size()) return nullptr;
  return &T().Started[p->Index];
}

}  // namespace

namespace vdrive {

void RegisterProgram(const char* path, Program program, int running) {
  if (Registered* r = Find(path)) {
    r->Run = std::move(program);
    r->Running = running;
    return;
  }
  T().Programs.push_back(Registered{path, std::move(program), running});
}

void FinishProgram(const char* path) {
  Registered* r = Find(path);
  for (StartedProgram& s : T().Started) {
    if (s.Ended || strcasecmp(s.Path.c_str(), path) != 0) continue;
    s.ExitCode = r && r->Run ? r->Run(s.Args, s.Folder) : 0;
    s.Ended = 1;
  }
}

const std::vector<StartedProgram>& StartedPrograms() { return T().Started; }

void SetOutsideProgram(const char* executable, int running) {
  std::vector<std::string>& o = T().Outside;
  for (size_t i = 0; i < o.size(); ++i)
    if (strcasecmp(o[i].c_str(), executable) == 0) {
      if (!running) o.erase(o.begin() + static_cast<long>(i));
      return;
    }
  if (running) o.push_back(executable);
}

void ResetPrograms() {
  T().Outside.clear();
  T().Programs.clear();
  T().Started.clear();
  T().Handles.clear();
}

}  // namespace vdrive

namespace vplat {

ProcessHandle* ProcessStart(const char* path, const char* const* args, int count, const char* workingFolder) {
  if (!path || !*path || count < 0 || count > kProcessArgs || (count > 0 && !args)) return nullptr;
  if (!FileExists(path)) return nullptr;
  if (workingFolder && *workingFolder && !FolderExists(workingFolder)) return nullptr;
  vdrive::StartedProgram s;
  s.Path = path;
  for (int i = 0; i < count; ++i) s.Args.push_back(args[i] ? args[i] : "");
  s.Folder = workingFolder ? workingFolder : "";
  Registered* r = Find(path);
  if (!r || !r->Running) {
    s.ExitCode = r && r->Run ? r->Run(s.Args, s.Folder) : 0;
    s.Ended = 1;
  }
  T().Started.push_back(s);
  T().Handles.push_back(std::make_unique<ProcessHandle>(ProcessHandle{T().Started.size() - 1}));
  return T().Handles.back().get();
}

int ProcessWait(ProcessHandle* process, int) {
  vdrive::StartedProgram* s = Of(process);
  return s && s->Ended ? 1 : 0;
}

int ProcessExitCode(ProcessHandle* process, int32_t* code) {
  vdrive::StartedProgram* s = Of(process);
  if (!s || !s->Ended) return 0;
  if (code) *code = s->ExitCode;
  return 1;
}

int ProcessEnd(ProcessHandle* process, int32_t exitCode) {
  vdrive::StartedProgram* s = Of(process);
  if (!s) return 0;
  if (!s->Ended) {
    s->Ended = 1;
    s->ExitCode = exitCode;
    s->EndedByCaller = 1;
  }
  return 1;
}

void ProcessRelease(ProcessHandle*) {}

int ProcessRunningByName(const char* executable) {
  if (!executable || !*executable) return 0;
  for (const std::string& name : T().Outside)
    if (strcasecmp(name.c_str(), executable) == 0) return 1;
  for (const vdrive::StartedProgram& s : T().Started) {
    if (s.Ended) continue;
    size_t slash = s.Path.find_last_of("\\/");
    std::string file = slash == std::string::npos ? s.Path : s.Path.substr(slash + 1);
    if (strcasecmp(file.c_str(), executable) == 0) return 1;
  }
  return 0;
}

}  // namespace vplat
