// The installer on the host: the same start-up over the headless window model. Started as
// "installer [current folder]" (a Windows path under $VALTORINE_ROOT); prints the main window's
// title, path box, list and button states, then closes the window as a user would. Questions
// that nobody answers are answered No and listed.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Installer/InstallerState.h"
#include "Installer/InstallerWindow.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"
#include "Platform/Host/DialogDriver.h"

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf("usage: installer [FOLDER]\n"
                "  The installer's start-up over the headless window model: the main window's title, path box,\n"
                "  aircraft list and buttons printed, then the window closed. FOLDER is the current folder as a\n"
                "  Windows path (C:\\Sim\\Valtorine\\bin, where installer.exe lives); the drives are folders under\n"
                "  $VALTORINE_ROOT (its c folder is C:). Questions nobody answers are answered No and listed.\n"
                "  --help   this usage\n");
    return 0;
  }
  if (argc > 2) {
    std::fprintf(stderr, "installer: one folder at most (installer --help)\n");
    return 2;
  }
  if (argc > 1 && vplat::SetCurrentFolder(argv[1]) != 0) {
    std::fprintf(stderr, "installer: cannot enter %s\n", argv[1]);
    return 2;
  }
  vinst::RegisterInstallerDialogs();
  vdrive::OnMessageLoop([](vplat::WindowHandle w) {
    std::printf("%s\n", vdrive::Caption(w).c_str());
    std::printf("[%s] (Change %s)\n", vdrive::Text(w, vinst::kPathBox).c_str(),
                vdrive::Enabled(w, vinst::kChangeButton) ? "on" : "off");
    for (const std::string& line : vdrive::Entries(w, vinst::kAircraftList)) std::printf("  %s\n", line.c_str());
  });
  int result = vinst::InstallerMain(nullptr, 1);
  for (const vdrive::ShownBox& b : vdrive::Boxes())
    std::fprintf(stderr, "box \"%s\": %s -> %s\n", b.Caption.c_str(), b.Text.c_str(),
                 b.Answer == vplat::kIdYes ? "Yes" : b.Answer == vplat::kIdNo ? "No" : "OK");
  if (vinst::InstallerState.LogFilePath[0]) std::fprintf(stderr, "log: %s\n", vinst::InstallerState.LogFilePath);
  return result == 1 ? 0 : 1;
}
