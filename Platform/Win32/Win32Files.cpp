// Win32 target: the real file and folder calls on the ANSI Windows paths the system uses.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Common/Native.h"

namespace vplat {
namespace {

// Puts a closed file's data on the disk: opened for writing (FlushFileBuffers needs it), flushed,
// closed. A file that cannot be opened so (read-only, held without sharing) is left to the move;
// a flush that fails is reported.
int FlushPath(const char* path) {
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  const BOOL flushed = FlushFileBuffers(h);
  CloseHandle(h);
  return flushed ? 0 : -1;
}

}  // namespace

int NativeSync(FILE* fp) {
  if (!fp) return -1;
  const intptr_t handle = _get_osfhandle(_fileno(fp));
  if (handle == -1) return -1;
  return FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) ? 0 : -1;
}

void SetHostRoot(const char*) {}
const char* HostRoot() { return ""; }

int MapPath(const char* windowsPath, char* out, int size) {
  int n = std::snprintf(out, static_cast<size_t>(size), "%s", windowsPath);
  return (n >= 0 && n < size) ? 1 : 0;
}

FILE* NativeOpen(const char* windowsPath, const char* binaryMode) { return std::fopen(windowsPath, binaryMode); }

int FileExists(const char* path) {
  if (!path || !*path) return 0;
  DWORD a = GetFileAttributesA(path);
  return (a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY)) ? 1 : 0;
}

int FolderExists(const char* path) {
  if (!path || !*path) return 0;
  DWORD a = GetFileAttributesA(path);
  return (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) ? 1 : 0;
}

long FileSize(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!path || !GetFileAttributesExA(path, GetFileExInfoStandard, &d)) return -1;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  return static_cast<long>(d.nFileSizeLow);
}

int FileDelete(const char* path) { return DeleteFileA(path) ? 0 : -1; }

// The new file's data goes to the disk first (FlushFileBuffers), then the move, which
// MOVEFILE_WRITE_THROUGH makes return only once the move itself is on the disk. Windows has no sync
// of a folder: the file system's journal keeps the move whole.
int FileRenameOver(const char* from, const char* to) {
  if (FlushPath(from) != 0) return -1;
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
}

// The copy is written beside the target ("<to>.cpy"), put on the disk and moved over it once whole
// (MoveFileEx with MOVEFILE_REPLACE_EXISTING replaces the directory entry in one step), so a copy
// stopped midway never leaves a part of a file under the target's name.
int FileCopy(const char* from, const char* to, int overwrite) {
  if (!FileExists(from)) return -1;
  if (!overwrite && FileExists(to)) return -2;
  char temp[MAX_PATH + 8];
  const size_t length = std::strlen(to);
  if (length + 5 > sizeof temp) return -1;
  std::memcpy(temp, to, length);
  std::memcpy(temp + length, ".cpy", 5);
  if (!CopyFileA(from, temp, FALSE) || FlushPath(temp) != 0) {
    DeleteFileA(temp);
    return -1;
  }
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (overwrite ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExA(temp, to, flags)) {
    DeleteFileA(temp);
    return -1;
  }
  return 0;
}

int FolderCreate(const char* path) {
  if (FolderExists(path)) return 0;
  return CreateDirectoryA(path, nullptr) ? 0 : -1;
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

int FolderDelete(const char* path) { return RemoveDirectoryA(path) ? 0 : -1; }

int RemoveTree(const char* path) {
  DWORD a = GetFileAttributesA(path);
  if (a == INVALID_FILE_ATTRIBUTES) return 0;
  if (!(a & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return DeleteFileA(path) ? 0 : -1;
  }
  int rc = 0;
  std::string pattern = std::string(path) + "\\*";
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (!std::strcmp(fd.cFileName, ".") || !std::strcmp(fd.cFileName, "..")) continue;
      std::string child = std::string(path) + "\\" + fd.cFileName;
      if (RemoveTree(child.c_str()) != 0) rc = -1;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  if (!RemoveDirectoryA(path)) rc = -1;
  return rc;
}

int FolderList(const char* folder, const char* pattern, FolderVisitor visit, void* context) {
  std::string spec = std::string(folder);
  if (!spec.empty() && spec.back() != '\\') spec += "\\";
  spec += pattern ? pattern : "*";
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(spec.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return FolderExists(folder) ? 0 : -1;
  int count = 0;
  do {
    if (!std::strcmp(fd.cFileName, ".") || !std::strcmp(fd.cFileName, "..")) continue;
    FolderEntry e{};
    std::snprintf(e.name, sizeof e.name, "%s", fd.cFileName);
    e.isFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
    e.size = (static_cast<int64_t>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow;
    ++count;
    if (!visit(e, context)) break;
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return count;
}

int64_t FileLastWriteUtc(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!path || !GetFileAttributesExA(path, GetFileExInfoStandard, &d)) return -1;
  ULARGE_INTEGER u;
  u.LowPart = d.ftLastWriteTime.dwLowDateTime;
  u.HighPart = d.ftLastWriteTime.dwHighDateTime;
  return static_cast<int64_t>(u.QuadPart / 10000000ULL) - 11644473600LL;
}

int GetCurrentFolder(char* buffer, int size) {
  DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(size), buffer);
  if (n == 0 || static_cast<int>(n) >= size) return -1;
  if (n > 3 && buffer[n - 1] == '\\') buffer[--n] = 0;
  return static_cast<int>(n);
}

int GetMachineName(char* buffer, int size) {
  char name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD n = sizeof name;
  if (!::GetComputerNameA(name, &n)) return -1;
  if (static_cast<int>(n) >= size) return -1;
  std::memcpy(buffer, name, static_cast<size_t>(n) + 1);
  return static_cast<int>(n);
}

int GetDocumentsFolder(char* buffer, int size) {
  char path[MAX_PATH];
  if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, path) != S_OK) return -1;
  int n = static_cast<int>(std::strlen(path));
  if (n >= size) return -1;
  std::memcpy(buffer, path, static_cast<size_t>(n) + 1);
  return n;
}

int GetRoamingAppDataFolder(char* buffer, int size) {
  char path[MAX_PATH];
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path) != S_OK) return -1;
  int n = static_cast<int>(std::strlen(path));
  if (n >= size) return -1;
  std::memcpy(buffer, path, static_cast<size_t>(n) + 1);
  return n;
}

int SetCurrentFolder(const char* path) { return path && SetCurrentDirectoryA(path) ? 0 : -1; }

}  // namespace vplat
