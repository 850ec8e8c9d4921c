// The log files the modules write in the stand-in simulator, read back as lines.
#pragma once
#include <string>
#include <vector>

#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace hostadmin {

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
