// Files and folders as the system sees them: Windows paths ("C:\Sim\Valtorine\Config\profile.cfg").
// On the host target the paths are mapped to the host file system (see Platform/Host/PathMap.cpp);
// on win32 they are the real Win32/C runtime calls. Nothing outside Platform/ opens files another way.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vplat {

struct File;  // opaque handle

// Opens a file with a C-runtime mode ("r", "w", "a", "rb", "wb", "ab", "r+b", "w+b").
// Text modes (no 'b') write LF as CRLF and read CRLF as LF on both targets.
// Returns nullptr when the file cannot be opened.
File* FileOpen(const char* path, const char* mode);
// Closes the file; 0 on success, -1 when the close (the final flush) failed.
int FileClose(File* f);

// Reads one line like fgets: at most size-1 characters, up to and including the line feed.
// Returns the number of characters stored, or -1 at the end of the file with nothing read.
int FileReadLine(File* f, char* buffer, int size);
// Reads one byte (text mode: CRLF folded to LF); -1 at the end of the file.
int FileGetChar(File* f);
// Binary block read and write: the number of bytes transferred.
size_t FileRead(File* f, void* data, size_t size);
size_t FileWrite(File* f, const void* data, size_t size);
// Writes a zero-terminated text; 0 on success, -1 on a write error.
int FileWriteText(File* f, const char* text);
// printf-style write; the number of characters written, or -1 on error.
int FilePrintf(File* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
int FileEof(File* f);     // non-zero after a read met the end of the file
int FileError(File* f);   // non-zero after a read or write error
// Writes what is buffered and asks the system to put the file's data on the disk; 0 on success.
int FileFlush(File* f);
int FileSeek(File* f, long offset, int origin);  // origin: 0 set, 1 current, 2 end; 0 on success
long FileTell(File* f);

// Whole-file helpers.
int FileExists(const char* path);    // 1 a file exists, 0 not
int FolderExists(const char* path);  // 1 a folder exists, 0 not
long FileSize(const char* path);     // size in bytes, -1 when missing
int FileDelete(const char* path);    // 0 deleted, -1 failed (also when missing)
// Renames `from` to `to`, replacing `to` when it exists; 0 on success, -1 on failure. The rename is
// durable: `from`'s data is put on the disk before the rename (a failure there leaves both files as
// they were), and the host then syncs `to`'s folder so the new name survives a power loss too.
int FileRenameOver(const char* from, const char* to);
// Copies a file; with overwrite 0 an existing target is kept and -2 returned. 0 on success, -1 on failure.
// The copy is written beside the target ("<to>.cpy") and renamed over it as FileRenameOver does.
int FileCopy(const char* from, const char* to, int overwrite);
int FolderCreate(const char* path);  // 0 created or already there, -1 failed (parent must exist)
int FolderCreateAll(const char* path);  // creates every missing folder of the path; 0 on success
int FolderDelete(const char* path);  // removes an empty folder; 0 on success
int RemoveTree(const char* path);    // removes a folder and everything in it; 0 on success or when missing

// Folder listing: calls `visit` for each entry of `folder` whose name matches `pattern`
// ('*' and '?' wildcards, case-insensitive, like FindFirstFile). `visit` returns 0 to stop.
// Returns the number of entries visited, or -1 when the folder cannot be read.
struct FolderEntry {
  char name[260];
  int isFolder;
  int64_t size;
};
using FolderVisitor = int (*)(const FolderEntry& entry, void* context);
int FolderList(const char* folder, const char* pattern, FolderVisitor visit, void* context);

// Last-write time of a file as seconds since 1970-01-01 UTC; -1 when missing.
int64_t FileLastWriteUtc(const char* path);

// The process's current folder and the user's Documents folder, as Windows paths with no
// trailing backslash. Return the length, or -1 when the buffer is too small.
int GetCurrentFolder(char* buffer, int size);
int GetDocumentsFolder(char* buffer, int size);
// The computer's network name (host: PILOTPC), the same way.
int GetMachineName(char* buffer, int size);
// The user's roaming application-data folder (host: C:\Users\Pilot\AppData\Roaming), the same way.
int GetRoamingAppDataFolder(char* buffer, int size);
// Makes a folder the process's current folder; 0 on success, -1 when it cannot be entered.
int SetCurrentFolder(const char* path);

// Joins a folder and a name with one backslash between them (bounded to size). Returns 1, or 0 when cut.
int PathJoin(char* out, int size, const char* folder, const char* name);

}  // namespace vplat
