// win32: the host's table of simulated programs (Platform/Host/HostProcess.cpp) is not in this
// build; the modules start real programs (Platform/Win32/Win32Process.cpp). The mission world's
// companion program is therefore never seen running here: a mission that needs it is flown on the
// host build.
#include "Platform/Host/ProcessDriver.h"

namespace vdrive {

void RegisterProgram(const char*, Program, int) {}

const std::vector<StartedProgram>& StartedPrograms() {
  static const std::vector<StartedProgram> none;
  return none;
}

}  // namespace vdrive
