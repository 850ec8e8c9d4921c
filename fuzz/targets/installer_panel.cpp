// The installer's readers of outside files; the first byte picks which file the input is:
// 0 a panel.cfg (listed, its windows read, the VCDU installed and removed again, every result
// read back), 1 an aircraft.cfg, 2 no_scan_folders.txt, 3 a Prepar3D add-ons.cfg.
#include <cstdio>
#include <cstring>

#include "Installer/AircraftScan.h"
#include "Installer/InstallerState.h"
#include "Installer/PanelEdit.h"
#include "Platform/Api/Files.h"
#include "Platform/Host/DialogDriver.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Runs the installer's file readers against a small fixed aircraft, with the input put in place of
// one file. The remaining files keep known contents, so a row can be built around whichever file
// is being tried. Installer state is global: it is reset first, then the root and plane folder are
// set before anything is loaded. Results of the readers are not compared with expected values.
const char* kPlanes = "C:\\Sim\\SimObjects\\Airplanes\\";
const char* kAircraftCfg = "C:\\Sim\\SimObjects\\Airplanes\\Fuzz\\aircraft.cfg";
const char* kPanelCfg = "C:\\Sim\\SimObjects\\Airplanes\\Fuzz\\panel\\panel.cfg";
const char* kPanelText = "[Window Titles]\r\nWindow00=Main\r\n[Window00]\r\nsize_mm=1024,768\r\n";
const char* kAircraftText = "[fltsim.0]\r\nui_manufacturer=Fuzz\r\nui_type=Jet\r\npanel=\r\n";

// Every row gets an install and, if that succeeds, a removal through the reloaded table, followed
// by a removal through the row as it was before the install.
void InstallAndRemove() {
  for (int i = 0; i < vinst::AircraftTable.Count; ++i) {
    // A copy, not a reference: LoadListbox runs inside this loop and the last removal still needs
    // the earlier values.
    vinst::AircraftEntry row = vinst::AircraftTable.Rows[i];
    vinst::PanelWindows.HighestZOrder = 0;
    vinst::ReadPanelWindows(row);
    int window = vinst::PanelWindows.Count > 0 ? vinst::PanelWindows.Windows[0].Number : 0;
    // The number comes from the input's panel.cfg and can be out of range: 98 is kept, while 99 or
    // -1 becomes 0.
    if (window < 0 || window > 98) window = 0;
    if (vinst::InstallVCDU(row, window) == vinst::kPanelDone) {
      vinst::LoadListbox();
      // The reload may leave fewer rows than before, so the index is tested again.
      if (i < vinst::AircraftTable.Count) vinst::RemoveVCDU(vinst::AircraftTable.Rows[i]);
    }
    vinst::RemoveVCDU(row);
  }
}

}  // namespace

VT_FUZZ_TARGET(installer_panel) {
  vtfuzz::Prepare();
  vinst::ResetInstallerState();
  vdrive::ResetDialogs();  // failures show message boxes, answered by the headless model
  vinst::InstallerStateRec& s = vinst::InstallerState;
  std::snprintf(s.Root, sizeof s.Root, "C:\\Sim\\");
  std::snprintf(s.PlaneFolder, sizeof s.PlaneFolder, "%s", kPlanes);
  s.Generation = 10;
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 4);
  vtfuzz::DropFile("C:\\Sim\\Valtorine\\Config\\no_scan_folders.txt");
  vtfuzz::DropFile("C:\\Sim\\Fuzz\\add-ons.cfg");
  // Both valid texts are written before the switch, so an earlier input's aircraft.cfg or
  // panel.cfg does not linger when this one replaces only the other.
  vtfuzz::PutText(kAircraftCfg, kAircraftText);
  vtfuzz::PutText(kPanelCfg, kPanelText);
  switch (pick.which) {
    case 0:
      if (!vtfuzz::PutFile(kPanelCfg, pick.data, pick.size)) return 0;
      vinst::LoadListbox();
      InstallAndRemove();
      break;
    case 1:
      if (!vtfuzz::PutFile(kAircraftCfg, pick.data, pick.size)) return 0;
      vinst::LoadListbox();
      break;
    case 2:
      if (!vtfuzz::PutFile("C:\\Sim\\Valtorine\\Config\\no_scan_folders.txt", pick.data, pick.size)) return 0;
      vinst::LoadNoScanFolders();
      vinst::IsIgnoredFolder("C:\\Sim\\SimObjects\\Airplanes\\MyAddon\\x");
      vinst::IsIgnoredFolder("Relative\\Folder");
      break;
    default:
      if (!vtfuzz::PutFile("C:\\Sim\\Fuzz\\add-ons.cfg", pick.data, pick.size)) return 0;
      vinst::ScanAddOnsCfg("C:\\Sim\\Fuzz\\add-ons.cfg");
      for (int i = 0; i < vinst::SimObjectFolders.Count; ++i) vinst::IsIgnoredFolder(vinst::SimObjectFolders.Paths[i]);
      break;
  }
  return 0;
}
