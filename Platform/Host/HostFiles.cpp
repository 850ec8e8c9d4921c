// Host target: Windows paths mapped into a host folder. Drive X:\ is <root>/x/, a UNC path
// \\server\share is <root>/unc/server/share, and every component is matched case-insensitively
// against what exists, so "Options.cfg" and "options.cfg" name one file as on Windows.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Common/Native.h"

namespace vplat {
namespace {

std::string g_root;

bool IEquals(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

// Finds the entry of `dir` whose name equals `name` ignoring case; the exact name wins.
std::string MatchComponent(const std::string& dir, const std::string& name) {
  struct stat st;
  std::string exact = dir + "/" + name;
  if (::lstat(exact.c_str(), &st) == 0) return name;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = ::readdir(d)) {
    if (IEquals(e->d_name, name.c_str())) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

bool WildMatch(const char* pat, const char* s) {
  if (!*pat) return !*s;
  if (*pat == '*') {
    for (;; ++s) {
      if (WildMatch(pat + 1, s)) return true;
      if (!*s) return false;
    }
  }
  if (!*s) return false;
  if (*pat == '?' || std::tolower(static_cast<unsigned char>(*pat)) == std::tolower(static_cast<unsigned char>(*s)))
    return WildMatch(pat + 1, s + 1);
  return false;
}

std::string CurrentWindowsFolder() {
  char cwd[1024];
  if (!::getcwd(cwd, sizeof cwd)) return "C:";
  std::string c = cwd;
  std::string r = HostRoot();
  if (c.size() > r.size() + 2 && c.compare(0, r.size(), r) == 0 && c[r.size()] == '/') {
    std::string rest = c.substr(r.size() + 1);  // "c/Sim/..."
    size_t slash = rest.find('/');
    std::string drive = rest.substr(0, slash);
    if (drive.size() == 1) {
      std::string w(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0]))));
      w += ":";
      if (slash != std::string::npos) {
        for (size_t i = slash; i < rest.size(); ++i) w += rest[i] == '/' ? '\\' : rest[i];
      }
      return w;
    }
  }
  return "C:";
}

std::string HostPath(const char* windowsPath) {
  std::string p = windowsPath;
  std::string root = HostRoot();
  std::string out;
  size_t i = 0;
  if (p.size() >= 2 && (p[0] == '\\' || p[0] == '/') && (p[1] == '\\' || p[1] == '/')) {
    out = root + "/unc";
    i = 2;
  } else if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
    out = root + "/" + static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
    i = 2;
  } else {
    // Relative (or rooted without a drive): resolve against the current folder.
    std::string cur = CurrentWindowsFolder();
    std::string full = (!p.empty() && (p[0] == '\\' || p[0] == '/')) ? cur.substr(0, 2) + p : cur + "\\" + p;
    return HostPath(full.c_str());
  }
  ::mkdir(out.c_str(), 0777);  // the drive folder always exists, as a drive does
  std::string comp;
  auto flush = [&]() {
    if (comp.empty() || comp == ".") {
      comp.clear();
      return;
    }
    if (comp == "..") {
      size_t s = out.rfind('/');
      if (s != std::string::npos && out.size() > root.size() + 2) out.erase(s);
      comp.clear();
      return;
    }
    std::string matched = MatchComponent(out, comp);
    out.push_back('/');
    out.append(matched);
    comp.clear();
  };
  for (; i < p.size(); ++i) {
    if (p[i] == '\\' || p[i] == '/') flush();
    else comp += p[i];
  }
  flush();
  return out;
}

// fsync on a descriptor. A file system that cannot sync this kind of file (EINVAL, ENOTSUP) has
// nothing more to give and counts as synced; every other failure (EIO, ENOSPC) is reported.
int SyncDescriptor(int fd) {
  if (::fsync(fd) == 0) return 0;
  return (errno == EINVAL || errno == ENOTSUP || errno == EROFS) ? 0 : -1;
}

// Opens a host path and syncs it: a file's data, or a folder's entries (the names of the files in it).
int SyncHostPath(const std::string& path, bool folder) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return -1;
  const int rc = SyncDescriptor(fd);
  ::close(fd);
  return rc;
}

std::string HostFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The durable rename: the new file's data on the disk, the rename, then the folder's entry on the
// disk. A folder that cannot be synced does not undo a rename that has happened.
int DurableRename(const std::string& from, const std::string& to) {
  if (SyncHostPath(from, false) != 0) return -1;
  if (std::rename(from.c_str(), to.c_str()) != 0) return -1;
  SyncHostPath(HostFolderOf(to), true);
  return 0;
}

}  // namespace

int NativeSync(FILE* fp) { return fp ? SyncDescriptor(::fileno(fp)) : -1; }

void SetHostRoot(const char* hostFolder) { g_root = hostFolder ? hostFolder : ""; }

const char* HostRoot() {
  if (g_root.empty()) {
    const char* env = std::getenv("VALTORINE_ROOT");
    if (env && *env) {
      // A relative root is taken from where the program started: a later change of the current
      // folder (the installer enters its own) must not move the drives.
      char full[PATH_MAX];
      g_root = ::realpath(env, full) ? full : env;
    } else {
      char cwd[1024];
      g_root = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
    }
    while (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
  }
  return g_root.c_str();
}

int MapPath(const char* windowsPath, char* out, int size) {
  std::string h = HostPath(windowsPath);
  int n = std::snprintf(out, static_cast<size_t>(size), "%s", h.c_str());
  return (n >= 0 && n < size) ? 1 : 0;
}

FILE* NativeOpen(const char* windowsPath, const char* binaryMode) {
  std::string h = HostPath(windowsPath);
  struct stat st;
  if (::stat(h.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
  return std::fopen(h.c_str(), binaryMode);
}

int FileExists(const char* path) {
  struct stat st;
  return (path && *path && ::stat(HostPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode)) ? 1 : 0;
}

int FolderExists(const char* path) {
  struct stat st;
  return (path && *path && ::stat(HostPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 1 : 0;
}

long FileSize(const char* path) {
  struct stat st;
  if (!path || ::stat(HostPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long>(st.st_size);
}

int FileDelete(const char* path) {
  if (!FileExists(path)) return -1;
  return ::unlink(HostPath(path).c_str()) == 0 ? 0 : -1;
}

int FileRenameOver(const char* from, const char* to) {
  if (!FileExists(from)) return -1;
  return DurableRename(HostPath(from), HostPath(to));
}

// The copy is written beside the target ("<to>.cpy") and renamed over it once whole and on the disk,
// so a copy stopped midway (a full disk, a killed process, a power loss) never leaves a part of a
// file under the target's name: the target holds its old content or the whole new one.
int FileCopy(const char* from, const char* to, int overwrite) {
  if (!FileExists(from)) return -1;
  if (!overwrite && FileExists(to)) return -2;
  FILE* in = std::fopen(HostPath(from).c_str(), "rb");
  if (!in) return -1;
  const std::string target = HostPath(to);
  const std::string temp = target + ".cpy";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return -1;
  }
  char buf[65536];
  bool ok = true;
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) {
    if (std::fwrite(buf, 1, n, out) != n) {
      ok = false;
      break;
    }
  }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (ok && (std::fflush(out) != 0 || SyncDescriptor(::fileno(out)) != 0)) ok = false;
  if (std::fclose(out) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (ok) SyncHostPath(HostFolderOf(target), true);
  if (!ok) ::unlink(temp.c_str());
  return ok ? 0 : -1;
}

int FolderCreate(const char* path) {
  if (FolderExists(path)) return 0;
  return ::mkdir(HostPath(path).c_str(), 0777) == 0 ? 0 : -1;
}

int FolderCreateAll(const char* path) {
  std::string p = path;
  for (size_t i = 3; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '\\' || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (part.size() > 2 && !FolderExists(part.c_str()) && FolderCreate(part.c_str()) != 0) return -1;
    }
  }
  return FolderExists(path) ? 0 : -1;
}

int FolderDelete(const char* path) { return ::rmdir(HostPath(path).c_str()) == 0 ? 0 : -1; }

namespace {
int RemoveHostTree(const std::string& h) {
  struct stat st;
  if (::lstat(h.c_str(), &st) != 0) return 0;
  if (!S_ISDIR(st.st_mode)) return ::unlink(h.c_str()) == 0 ? 0 : -1;
  int rc = 0;
  if (DIR* d = ::opendir(h.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
      if (RemoveHostTree(h + "/" + e->d_name) != 0) rc = -1;
    }
    ::closedir(d);
  }
  if (::rmdir(h.c_str()) != 0) rc = -1;
  return rc;
}
}  // namespace

int RemoveTree(const char* path) { return RemoveHostTree(HostPath(path)); }

int FolderList(const char* folder, const char* pattern, FolderVisitor visit, void* context) {
  std::string h = HostPath(folder);
  DIR* d = ::opendir(h.c_str());
  if (!d) return -1;
  int count = 0;
  while (dirent* e = ::readdir(d)) {
    if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
    if (!WildMatch(pattern ? pattern : "*", e->d_name)) continue;
    FolderEntry fe{};
    std::snprintf(fe.name, sizeof fe.name, "%s", e->d_name);
    struct stat st;
    std::string full = h + "/" + e->d_name;
    if (::stat(full.c_str(), &st) == 0) {
      fe.isFolder = S_ISDIR(st.st_mode) ? 1 : 0;
      fe.size = st.st_size;
    }
    ++count;
    if (!visit(fe, context)) break;
  }
  ::closedir(d);
  return count;
}

int64_t FileLastWriteUtc(const char* path) {
  struct stat st;
  if (!path || ::stat(HostPath(path).c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtime);
}

int GetCurrentFolder(char* buffer, int size) {
  std::string c = CurrentWindowsFolder();
  if (static_cast<int>(c.size()) >= size) return -1;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", c.c_str());
  return static_cast<int>(c.size());
}

int GetDocumentsFolder(char* buffer, int size) {
  const char* docs = "C:\\Users\\Pilot\\Documents";
  int n = static_cast<int>(std::strlen(docs));
  if (n >= size) return -1;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", docs);
  return n;
}

int GetMachineName(char* buffer, int size) {
  const char* name = "PILOTPC";
  int n = static_cast<int>(std::strlen(name));
  if (n >= size) return -1;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", name);
  return n;
}

int GetRoamingAppDataFolder(char* buffer, int size) {
  const char* roaming = "C:\\Users\\Pilot\\AppData\\Roaming";
  int n = static_cast<int>(std::strlen(roaming));
  if (n >= size) return -1;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", roaming);
  return n;
}

int SetCurrentFolder(const char* path) {
  if (!path || !*path) return -1;
  return ::chdir(HostPath(path).c_str()) == 0 ? 0 : -1;
}

}  // namespace vplat
