// installer.exe: the program's entry.
#include <windows.h>

#include "Installer/InstallerState.h"
#include "Installer/InstallerWindow.h"

// Registers the dialogs before InstallerMain needs them; its result becomes the process exit code.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  vinst::RegisterInstallerDialogs();
  return vinst::InstallerMain(instance, showCommand);
}
