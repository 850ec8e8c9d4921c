/*
 * Gives each test program a scratch folder on a Windows path and the file helpers that work below
 * it. Root() makes the folder on its first call and keeps the path in g_root; Path and FreshDir
 * build on it. With VALTORINE_HOST defined, the Windows drives are mapped into a host folder, by
 * default a temporary one removed at exit, and fixtures are read with the host's own calls.
 * Otherwise fixtures are reached through wine's Z: drive.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

#ifndef VALTORINE_FIXTURES
#define VALTORINE_FIXTURES "tests/fixtures"
#endif

#ifdef VALTORINE_HOST
#include <ftw.h>
#include <unistd.h>
#endif

namespace ts {
namespace {
std::string g_root;
std::string g_programName = "tests";

#ifdef VALTORINE_HOST
// The temporary host folder this program made, removed when the program ends (not by the children
// it forks, which share it); VALTORINE_KEEP_TEST_ROOT keeps it for a look after a failure.
char g_madeRoot[64];
pid_t g_madeBy;

// Called by nftw for each entry; FTW_DEPTH hands over a folder after its contents, so remove()
// finds it empty. A nonzero result ends the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void RemoveMadeRoot() {
  if (!g_madeRoot[0] || ::getpid() != g_madeBy || std::getenv("VALTORINE_KEEP_TEST_ROOT")) return;
  ::nftw(g_madeRoot, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
#endif
}  // namespace

// "/build/t_foundation.exe" becomes "t_foundation". A name with nothing before its last dot, such
// as ".exe", falls back to "tests". Has no effect on the path once Root() has been called.
void SetProgramName(const char* argv0) {
  std::string a = argv0 ? argv0 : "tests";
  size_t s = a.find_last_of("/\\");
  if (s != std::string::npos) a = a.substr(s + 1);
  size_t dot = a.rfind('.');
  if (dot != std::string::npos) a = a.substr(0, dot);
  g_programName = a.empty() ? "tests" : a;
}

const std::string& Root() {
  if (g_root.empty()) {
#ifdef VALTORINE_HOST
    // Each test program gets a host folder of its own to hold its drives.
    const char* env = std::getenv("VALTORINE_ROOT");
    // A folder given by VALTORINE_ROOT is used as it is: g_madeRoot stays empty, so nothing is
    // removed at exit.
    if (!env || !*env) {
      char tmpl[] = "/tmp/valtorine-test-XXXXXX";
      char* made = ::mkdtemp(tmpl);
      if (made) {
        vplat::SetHostRoot(made);
        // Copied to a static buffer because tmpl is gone by the time the exit handler runs.
        std::snprintf(g_madeRoot, sizeof g_madeRoot, "%s", made);
        g_madeBy = ::getpid();
        std::atexit(RemoveMadeRoot);
      }
    }
#endif
    g_root = "C:\\VtTest\\" + g_programName + "\\";
    // The folder is created without the trailing backslash that g_root carries.
    vplat::FolderCreateAll(g_root.substr(0, g_root.size() - 1).c_str());
  }
  return g_root;
}

std::string Path(std::string_view relative) { return Root() + std::string(relative); }

// Trailing backslashes are stripped before the calls and one is put back on the result, so callers
// can append a name directly. An empty relative name clears the whole scratch root.
std::string FreshDir(std::string_view relative) {
  std::string p = Path(relative);
  while (!p.empty() && p.back() == '\\') p.pop_back();
  vplat::RemoveTree(p.c_str());
  vplat::FolderCreateAll(p.c_str());
  return p + "\\";
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  vplat::File* f = vplat::FileOpen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = vplat::FileWrite(f, bytes.data(), bytes.size()) == bytes.size();
  // The close comes first in the expression so that the file is closed after a short write too; a
  // failed close also counts as a failed write.
  return vplat::FileClose(f) == 0 && ok;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::string out;
  vplat::File* f = vplat::FileOpen(path.c_str(), "rb");
  if (!f) return out;
  char buf[8192];
  size_t n;
  while ((n = vplat::FileRead(f, buf, sizeof buf)) > 0) out.append(buf, n);
  vplat::FileClose(f);
  return out;
}

std::string FixturePath(std::string_view relative) {
  std::string p = VALTORINE_FIXTURES;
  p += "/";
  p += relative;
  return p;
}

#ifdef VALTORINE_HOST
namespace {
// Reads a host file of the fixture tree directly (fixtures are outside the mapped drives).
bool ReadHostFile(const std::string& hostPath, std::string* out) {
  FILE* f = std::fopen(hostPath.c_str(), "rb");
  if (!f) return false;
  char buf[8192];
  size_t n;
  out->clear();
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
  std::fclose(f);
  return true;
}
}  // namespace
#endif

}  // namespace ts

#ifdef VALTORINE_HOST
#include <dirent.h>
#include <sys/stat.h>
namespace ts {
// False at once when the fixture folder cannot be opened, before anything is created.
bool CopyFixtureTree(std::string_view fixtureRelative, const std::string& windowsFolder) {
  std::string host = FixturePath(fixtureRelative);
  DIR* d = ::opendir(host.c_str());
  if (!d) return false;
  std::string dst = windowsFolder;
  while (!dst.empty() && dst.back() == '\\') dst.pop_back();
  vplat::FolderCreateAll(dst.c_str());
  bool ok = true;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st;
    std::string child = host + "/" + n;
    if (::stat(child.c_str(), &st) != 0) continue;
    std::string rel = std::string(fixtureRelative) + "/" + n;
    if (S_ISDIR(st.st_mode)) {
      // The copy stands left of "&& ok" so that an earlier failure does not skip the remaining
      // entries.
      ok = CopyFixtureTree(rel, dst + "\\" + n) && ok;
    } else {
      std::string bytes;
      ok = ReadHostFile(child, &bytes) && WriteFile(dst + "\\" + n, bytes) && ok;
    }
  }
  ::closedir(d);
  return ok;
}
}  // namespace ts
#else
#include <windows.h>
namespace ts {
// Here the destination folder is made before the source is looked up, so it exists even when the
// result is false.
bool CopyFixtureTree(std::string_view fixtureRelative, const std::string& windowsFolder) {
  // Under wine the host file system is the Z: drive.
  std::string host = "Z:" + FixturePath(fixtureRelative);
  // FixturePath and the recursive calls join names with "/", while the find and copy calls below
  // get backslashes throughout.
  for (char& c : host) if (c == '/') c = '\\';
  std::string dst = windowsFolder;
  while (!dst.empty() && dst.back() == '\\') dst.pop_back();
  vplat::FolderCreateAll(dst.c_str());
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((host + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    std::string rel = std::string(fixtureRelative) + "/" + n;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ok = CopyFixtureTree(rel, dst + "\\" + n) && ok;
    else ok = CopyFileA((host + "\\" + n).c_str(), (dst + "\\" + n).c_str(), FALSE) && ok;
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return ok;
}
}  // namespace ts
#endif
