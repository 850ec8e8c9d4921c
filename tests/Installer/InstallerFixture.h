// A scratch simulator world for the installer: the simulator root with its aircraft folders, the
// registry, the user's documents and roaming folders and C:\ProgramData emptied of what the
// installer reads, a log file of the run, and helpers for panels in either encoding.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Installer/AircraftScan.h"
#include "Installer/InstallerState.h"
#include "Installer/InstallerWindow.h"
#include "Installer/PanelEdit.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Registry.h"
#include "tests/Config/ConfigFixture.h"
#ifdef VALTORINE_HOST
#include "Platform/Host/DialogDriver.h"
#endif
#include "tests/support/TestSupport.h"

namespace insttest {

using cfgtest::Crlf;  // LF line ends to CR LF

// UTF-8 text to UTF-16LE bytes with the byte-order mark (characters of the basic plane).
inline std::string Utf16(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  for (size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    unsigned u;
    if (c < 0x80) {
      u = c;
      i += 1;
    } else if ((c & 0xE0) == 0xC0) {
      // The two bytes carry 5 and 6 bits: C3 B4 gives 3 << 6 | 0x34 = 0xF4, written out as F4 00.
      u = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      i += 2;
    } else {
      // Every other lead byte is read as the first of three, and the bytes after it are taken
      // without a check, so callers must pass complete sequences of at most three bytes.
      u = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
          (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
      i += 3;
    }
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

// The registry keys the installer reads.
inline const std::vector<std::pair<vplat::RegistryRoot, std::string>>& SimulatorKeys() {
  using vplat::RegistryRoot;
  // SetUp and TearDown delete exactly these; a test that writes another key has to add it here, or
  // the key outlives the test.
  static const std::vector<std::pair<RegistryRoot, std::string>> keys = {
      {RegistryRoot::CurrentUser, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0"},
      {RegistryRoot::LocalMachine, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0"},
      {RegistryRoot::CurrentUser, "Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0"},
      {RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v2"},
      {RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v2"},
      {RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v3"},
      {RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v3"},
      {RegistryRoot::CurrentUser, "Software\\Lockheed Martin\\Prepar3D v4"},
      {RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v4"},
      {RegistryRoot::CurrentUser, "Software\\Lockheed Martin\\Prepar3D v5"},
      {RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v5"},
      {RegistryRoot::CurrentUser, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0"},
  };
  return keys;
}

// Calls a platform getter that fills the buffer; a negative result means failure and gives an
// empty string.
inline std::string Folder(int (*get)(char*, int)) {
  char buf[260];
  return get(buf, sizeof buf) < 0 ? std::string() : std::string(buf);
}
inline std::string Documents() { return Folder(vplat::GetDocumentsFolder); }
inline std::string Roaming() { return Folder(vplat::GetRoamingAppDataFolder); }

// Writes a file, its folders made first.
inline bool Put(const std::string& path, const std::string& bytes) {
  // The path needs a backslash: without one the whole name would be made as a folder.
  std::string folder = path.substr(0, path.find_last_of('\\'));
  // The result is not looked at, as a missing folder makes the write fail and the caller sees
  // that.
  vplat::FolderCreateAll(folder.c_str());
  return ts::WriteFile(path, bytes);
}

// Each test gets a fresh world folder and a reset installer state. A class with its own SetUp has
// to call this one first, since world_, planes_ and log_ are empty until then.
class InstallerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    vinst::ResetInstallerState();
#ifdef VALTORINE_HOST
    vdrive::ResetDialogs();
#endif
    vinst::RegisterInstallerDialogs();
    // The clock is fixed because the log's file name is made from it.
    vplat::CivilTime t{2026, 12, 31, 4, 365, 9, 30, 5, 0};
    vplat::SetFixedTime(&t, 0);
    world_ = ts::FreshDir("world");
    vplat::SetCurrentFolder(world_.c_str());
    // Cleared before the test as well as after it, so that keys left by a run that broke off
    // cannot be found.
    for (const auto& k : SimulatorKeys()) vplat::RegistryDeleteKey(k.first, k.second.c_str());
    CleanUserFolders();
    log_ = world_ + "installer.log";
    vplat::FileDelete(log_.c_str());
    // A Prepar3D v4 installation unless a test says otherwise.
    root_ = world_ + "Sim\\";
    vinst::InstallerStateRec& s = vinst::InstallerState;
    std::snprintf(s.Root, sizeof s.Root, "%s", root_.c_str());
    planes_ = root_ + "SimObjects\\Airplanes\\";
    std::snprintf(s.PlaneFolder, sizeof s.PlaneFolder, "%s", planes_.c_str());
    vplat::FolderCreateAll((root_ + "SimObjects\\Airplanes").c_str());
    s.Generation = 10;
    s.P3dVersion = 4;
    // Set directly, so that lines are logged without a call of StartLog.
    std::snprintf(s.LogFilePath, sizeof s.LogFilePath, "%s", log_.c_str());
  }
  void TearDown() override {
    for (const auto& k : SimulatorKeys()) vplat::RegistryDeleteKey(k.first, k.second.c_str());
    CleanUserFolders();
    vplat::SetFixedTime(nullptr, 0);
    // Leaves the world folder, since Windows does not delete a folder that is still current.
    vplat::SetCurrentFolder(ts::Root().c_str());
#ifdef VALTORINE_HOST
    // Fails the test for boxes it did not expect; front() is evaluated only on failure, when the
    // list is not empty.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
#endif
  }

  static void CleanUserFolders() {
    for (const char* v : {"V2", "V3", "V4", "V5"}) {
      vplat::RemoveTree((Documents() + "\\Prepar3d " + v + " Add-ons").c_str());
      vplat::RemoveTree((std::string("C:\\ProgramData\\Lockheed Martin\\Prepar3D ") + v).c_str());
      vplat::RemoveTree((Roaming() + "\\Lockheed Martin\\Prepar3D " + v).c_str());
    }
    vplat::RemoveTree((Roaming() + "\\Microsoft\\FSX").c_str());
    vplat::RemoveTree((Roaming() + "\\Microsoft\\FSX-SE").c_str());
  }

  // An aircraft folder below `folder` with its aircraft.cfg and, when given, panel\panel.cfg.
  void Aircraft(const std::string& folder, const std::string& name, const std::string& cfg,
                const std::string& panel = "") {
    // The folder passed in must end in a backslash, as planes_ does.
    std::string dir = folder + name + "\\";
    ASSERT_TRUE(Put(dir + "aircraft.cfg", cfg));
    if (!panel.empty()) {
      ASSERT_TRUE(Put(dir + "panel\\panel.cfg", panel));
    }
  }
  static std::string Cfg(const std::string& manufacturer, const std::string& type, const std::string& panel = "") {
    return "[fltsim.0]\ntitle=" + type + "\nui_manufacturer=" + manufacturer + "\nui_type=" + type + "\npanel=" + panel +
           "\n\n[General]\n";
  }

  // The log's lines (CR LF ended).
  std::vector<std::string> Log() const { return Lines(ts::ReadFile(log_)); }
  // Compares whole lines and reads the file again at each call, so lines written in between are
  // seen.
  bool Logged(const std::string& line) const {
    for (const std::string& l : Log())
      if (l == line) return true;
    return false;
  }
  bool LoggedStart(const std::string& prefix) const {
    for (const std::string& l : Log())
      if (l.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < bytes.size(); ++i) {
      // Only a carriage return in front of a line feed is dropped; a lone one stays in its line.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      if (bytes[i] == '\n') {
        out.push_back(cur);
        cur.clear();
      } else {
        cur += bytes[i];
      }
    }
    // Keeps a last line that has no line end: "a\r\nb" gives a and b, while "a\r\n" gives a alone.
    if (!cur.empty()) out.push_back(cur);
    return out;
  }

  // world_, root_ and planes_ end in a backslash so that names can be appended; log_ is a file
  // path that a test may point elsewhere.
  std::string world_, root_, planes_, log_;
};

}  // namespace insttest
