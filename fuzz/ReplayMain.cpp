// fuzz_replay <target> <file or folder>...: runs every kept input of a target (its corpus and its
// reproducers) through the target's code once, under the host build's sanitizers. A crash or a
// sanitizer finding ends the program with an error, so `make test` fails on a fault that returns.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

bool RunFile(vtfuzz::Entry entry, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fuzz_replay: cannot read %s\n", path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  entry(bytes.data(), bytes.size());
  return true;
}

// Every regular file below `path` (sorted, so runs are repeatable), or `path` itself.
void Collect(const std::string& path, std::vector<std::string>* files) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode)) {
    files->push_back(path);
    return;
  }
  if (!S_ISDIR(st.st_mode)) return;
  std::vector<std::string> names;
  if (DIR* d = ::opendir(path.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) Collect(path + "/" + n, files);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--list") {
    if (argc < 2) std::fprintf(stderr, "usage: fuzz_replay <target> <file or folder>...  (targets: --list)\n");
    vtfuzz::ListTargets();
    return argc < 2 ? 2 : 0;
  }
  vtfuzz::Entry entry = vtfuzz::FindTarget(argv[1]);
  if (!entry) {
    std::fprintf(stderr, "fuzz_replay: no target %s\n", argv[1]);
    return 2;
  }
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) Collect(argv[i], &files);
  if (files.empty()) {
    std::fprintf(stderr, "fuzz_replay %s: no inputs found\n", argv[1]);
    return 1;
  }
  int failed = 0;
  for (const std::string& f : files)
    if (!RunFile(entry, f)) ++failed;
  std::printf("fuzz_replay %s: %zu inputs replayed\n", argv[1], files.size());
  return failed ? 1 : 0;
}
