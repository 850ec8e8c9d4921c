// What the stand-in simulator needs of the machine it runs on, in one place for its two builds:
//   host:  SimHost/host/System.cpp (dlopen, the process environment, POSIX folders, the panel's
//          own main-window slot, the pixel raster of Platform/Host/HostDrawing.cpp);
//   win32: SimHost/win32/System.cpp (LoadLibrary, _putenv, the real "FS98MAIN" window with its
//          message pump, keys injected for DirectInput, the registry file written into the real
//          registry, the gauge library's bitmap resources and BitBlt).
// The rest of SimHost is the same code on both.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/Api/Drawing.h"
#include "Platform/Api/Window.h"

namespace simhost::sys {

// ---- modules ----------------------------------------------------------------------------------
// Loads a module by path (nullptr on failure, the reason in *error).
void* OpenModule(const char* path, std::string* error);
void* ModuleExport(void* module, const char* name);
void CloseModule(void* module);
// The gauge library just loaded, and before it is freed: on win32 its text drawing is watched
// (the text runs of its screen) and its bitmaps are drawn from its resources.
void GaugeModuleLoaded(void* module);
void GaugeModuleFreed();

// ---- the process ------------------------------------------------------------------------------
void SetEnvironment(const char* name, const char* value);
// The absolute form of an existing folder; false when it does not exist.
bool FullFolderPath(const std::string& path, std::string* full);
bool EnterFolder(const std::string& path);
std::string CurrentFolder();
bool IsAbsolutePath(const std::string& path);
bool IsFile(const std::string& path);
// The folder of the running program.
std::string ProgramFolder();
// Where the built gauge libraries and the stand-in modules are.
std::string GaugeFolder();
std::string StandInFolder();
// Runs a program of the program's folder (its file name without extension) with one argument and
// waits for it; its exit code, -1 when it could not be run. Its output goes where ours goes.
int RunBesideProgram(const char* name, const std::string& argument);
// Ctrl-C from now on sets a flag instead of ending the program, and a line being read from the
// terminal is given up (the read fails, so an input loop ends). 1 once Ctrl-C was pressed.
void CatchInterrupts();
int Interrupted();
// A line typed at the standard input, without its line end: 1 with the line, 0 at the end of the
// input or once Ctrl-C was pressed (also when it comes just before the read would begin, so the
// read never waits on after an interrupt). A last line without its line end is still given.
int ReadInputLine(std::string* line);
// 1 when the standard output is a terminal that shows colour sequences (on win32 a console, with
// its colour sequences switched on here); 0 for a file or a pipe.
int OutputShowsColour();
// A world's registry file (registry.txt, Platform/Host/HostRegistry.cpp's format): the host reads
// it as it is; win32 writes its keys and values into the real registry. The number of values
// written (0 on the host).
int LoadWorldRegistry(const std::string& file);

// ---- the main window "FS98MAIN" -----------------------------------------------------------------
// Made at the session's start, before the administrator looks for it, and ended after it.
void OpenMainWindow();
void CloseMainWindow();
vplat::WindowHandle MainWindow();
// One message to the window's current procedure (the administrator's once it replaced it).
intptr_t SendToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam);
int MainWindowProcedureIsOwn();
// Puts the simulator's own procedure back (after a module left its own in the window).
void PutBackMainWindowProcedure();
// Handles what waits in the window's message queue (between panel updates).
void PumpMainWindow();
// A key (scan code) pressed or let go where the modules' keyboard device reads it: the panel's
// own key table on the host; on win32 injected as a scan code that DirectInput reads, 1 when the
// keyboard then shows it, 0 when it does not.
int InjectKey(int scanCode, int down);

// ---- pictures ---------------------------------------------------------------------------------
// Draws the gauge library's bitmap at (x, y): 1 drawn (win32, from the library's resources), 0 when
// the caller paints its own picture of it (host).
int DrawGaugeBitmap(vplat::DrawContext* to, int bitmapId, int x, int y);
// Copies a whole raster to (x, y) of another.
void CopyRaster(vplat::DrawContext* to, int x, int y, vplat::DrawContext* from);

}  // namespace simhost::sys
