// The stand-in simulator's folder for the built modules' tests, and the log files the modules
// write there, read back as lines.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"
#include "tests/support/TestSupport.h"

namespace hostadmin {

// A clean stand-in and a fresh copy of the fixture simulator folder "admin/sim" named `name`, made
// the current folder (the modules map their drives as this program does). *cwd keeps the folder
// to go back to, *logs the log folder. False when the folder cannot be made or entered.
inline bool EnterSimFolder(const std::string& name, std::string* cwd, std::string* sim, std::string* logs) {
  char here[4096];
  if (!::getcwd(here, sizeof here)) return false;
  *cwd = here;
  simhost::ResetWorld();
  simhost::ResetPanel();
  simhost::ResetAdminHost();
  simhost::ResetSimConnectServer();
  *sim = ts::FreshDir(name);
  if (!ts::CopyFixtureTree("admin/sim", *sim)) return false;
  *logs = *sim + "Valtorine\\Data\\Logs\\";
  vplat::FolderCreateAll(logs->substr(0, logs->size() - 1).c_str());
  ::setenv("VALTORINE_ROOT", vplat::HostRoot(), 1);
  char mapped[4096];
  return vplat::MapPath(sim->c_str(), mapped, sizeof mapped) && ::chdir(mapped) == 0;
}

// Lines of the log files of a name pattern in the folder, without module tag and time.
inline std::vector<std::string> LogLines(const std::string& logs, const std::string& pattern) {
  struct Found {
    std::vector<std::string> names;
  } found;
  vplat::FolderList(
      logs.c_str(), pattern.c_str(),
      [](const vplat::FolderEntry& e, void* c) {
        static_cast<Found*>(c)->names.push_back(e.name);
        return 1;
      },
      &found);
  std::vector<std::string> out;
  for (const std::string& name : found.names) {
    std::string bytes = ts::ReadFile(logs + name);
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = bytes.substr(start, end - start);
      size_t tag = line.find(":: ");
      if (tag != std::string::npos && line.size() >= tag + 12) line = line.substr(tag + 12);
      out.push_back(line);
      start = end + 2;
    }
  }
  return out;
}

}  // namespace hostadmin
