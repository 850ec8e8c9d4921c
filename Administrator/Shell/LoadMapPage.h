// The Load Maps page (155) of the administrator's sheet: the module's load map (LoadMap of
// Cabin/LoadMaps.h) loaded from a file, imported from a scanned aircraft (dialog 156) or built by
// hand, ten station rows at a time, checked and written by WriteMapping.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

struct LoadMapPageRec {
  vplat::WindowHandle Page = nullptr;
  int32_t First = 0;            // the first station of the ten rows shown (0, 10 .. 310)
  char FileName[250] = "";      // the map's file name without ".cfg"
  char Path[261] = "";          // the file the map was loaded from, "" when none
  int32_t Changed = 0;          // the page holds edits not yet written
  int32_t StationsKnown = 0;    // the simulator's station count is known (else estimated)
  int32_t Allowance = 30;       // pounds of baggage per passenger in force
  int32_t ExitMapping = 0;      // a non-zero exit map was read back
};
extern LoadMapPageRec LoadMapPage;

intptr_t VT_WINDOW_CALL LoadMapPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);

void ResetLoadMapPageState();

}  // namespace vt
