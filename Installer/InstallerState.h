// The installer's run-wide values, its log file and the log primitives, the bounded copy, the two
// profile values it reads, and the start-up: platform check, log file, simulator detection,
// window class, main window and message loop.
#pragma once
#include <cstdint>

#include "Platform/Api/Window.h"

namespace vinst {

constexpr int kPathChars = 260;

// The simulators the registry names, in the order of their paths.
enum SimIndex { kFs9 = 0, kFsx, kFsxSe, kP3d2, kP3d3, kP3d4, kP3d5, kSimCount };

struct InstallerStateRec {
  int Generation = 0;  // 0 none, 9 FS9, 10 the SimConnect simulators
  int P3dVersion = 0;  // 0 none, 1 for v2, 3, 4, 5
  int Steam = 0;       // 1 FSX Steam Edition
  char Root[kPathChars] = {};         // simulator root, ends with '\'
  char PlaneFolder[kPathChars] = {};  // the folder the aircraft list is made from
  char RegistryPaths[kSimCount][kPathChars] = {};
  char LogFilePath[kPathChars] = {};
  int LogLevel = 1;
  char LogRoot[kPathChars] = {};
  char RootFolderName[kPathChars] = {};
  char WindowTitle[kPathChars + 64] = {};
  int ScreenWidth = 0, ScreenHeight = 0;
  vplat::WindowHandle MainWindow = nullptr;
  void* Instance = nullptr;
};
extern InstallerStateRec InstallerState;

// A message formatted by a routine and then handed to LogPending.
constexpr int kPendingLogChars = 512;
extern char PendingLogText[kPendingLogChars];

// Appends one line to this run's log (nothing while no log file is named); a line feed is added
// when the text has none; the file is opened and closed around the line.
void LogLine(const char* text);
// Writes PendingLogText and empties it: 0; -1 when it was empty.
int LogPending();
// Formats a line into PendingLogText and writes it when the log level is at least `level`.
void LogAt(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same for lines written whatever the level.
#define VI_LOG(...) ::vinst::LogAt(0, __VA_ARGS__)

// Copies at most size-1 characters and ends the destination with a zero; a cut is logged.
// 1 the whole source fit, 0 cut.
int scpy_s(char* destination, int size, const char* source);
// folder + name with exactly one backslash between them (bounded).
void JoinPath(char* out, int size, const char* folder, const char* name);
// Appends a backslash when the text does not end with one (bounded).
void EndWithBackslash(char* text, int size);

// The profile's LOGROOT and CONFIG_LOG_LEVEL: root + "\VALTORINE\CONFIG\profile.cfg", else base.cfg.
void ReadProfileCfg(const char* root);

// Start-up pieces, in the order WinMain runs them.
// Step 4: names and creates this run's log file, asking the user when it cannot be made anywhere.
// 0: the user chose to quit.
int StartLog(const char* root);
// Step 5: the seven registry paths.
void ProbeRegistry();
// Steps 6 to 9: which simulator, its root, the root folder name and the plane folder.
void DetectSimulator();
// The whole start-up and the message loop; 1 after the loop ended, 0 when start-up was abandoned.
int InstallerMain(void* instance, int showCommand);

// Clears every table and value of the installer (tests).
void ResetInstallerState();

}  // namespace vinst
