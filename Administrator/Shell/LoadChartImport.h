// The Import Load Chart dialog (156): a load map started from a scanned aircraft's own
// aircraft.cfg (its STATION_LOAD entries, fuel tanks and type), and the simulator station count of
// the aircraft a load map belongs to.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogImportLoadChart = 156;

struct LoadChartImportRec {
  int32_t Busy = 0;                // the dialog is open
  int32_t HighestStation = -1;     // the highest STATION_LOAD number of the last import, -1 none
  char FolderName[260] = "";       // the folder of the aircraft imported last
  int32_t ListEntry[8192] = {};    // list position -> scanned aircraft entry
  int32_t ListCount = 0;
};
extern LoadChartImportRec LoadChartImport;

// Empties the module's load map: the 320 stations and their names, tanks, flags and exit maps;
// exit speed 4.
void ClearLoadMap();
// Reads an aircraft.cfg into the module's load map (cleared first). -1 the file cannot be opened;
// 1 imported; 2 imported, but the STATION_LOAD numbers do not run 0, 1, 2 ... in file order.
int ImportLoadChart(const char* path);
// The simulator stations of the aircraft whose scanned aircraft.cfg path contains the map file
// name's part before ".cfg": its highest STATION_LOAD number below 320 plus 1 (0 for none); -1
// when the name holds no ".cfg", no scanned aircraft matches or its file cannot be read.
int CountAircraftStations(const char* mapFileName);
// The dialog's procedure: list 1000 of the scanned aircraft, OK imports the selected one.
intptr_t VT_WINDOW_CALL ImportLoadChartDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                               intptr_t lParam);

void ResetLoadChartImportState();

}  // namespace vt
