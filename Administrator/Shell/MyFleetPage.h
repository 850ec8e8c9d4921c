// The My Fleet page (1832, shown under MSFS): the product's aircraft override files of
// "Valtorine\Aircraft\Overrides\" in an active (".cfg") and an inactive (".off") list; the pilot
// marks files to move between them and commits, which renames each marked file.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kMaxFleetEntries = 128;

struct FleetEntry {
  int32_t Active;        // 1 a ".cfg" file, 0 ".off"
  int32_t Marked;        // marked to move to the other list
  int32_t Warning;       // 1 maximum gross weight below 500, + 2 empty weight below 200
  char FileName[260];    // the full path
  char DisplayName[256];
};

struct FleetListRec {
  FleetEntry Entry[kMaxFleetEntries];
  int32_t Count;
  int32_t ActiveMap[kMaxFleetEntries];    // Active list position -> entry
  int32_t ActiveCount;
  int32_t InactiveMap[kMaxFleetEntries];  // Inactive list position -> entry
  int32_t InactiveCount;
};
extern FleetListRec FleetList;

intptr_t VT_WINDOW_CALL MyFleetPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Empties the list and reads "*.cfg" then "*.off" of the Overrides folder while fewer than 128
// entries are held.
void BuildFleetList();
// Reads one override file: 1 when it gave an entry (a NAME line was found).
int ReadFleetFile(const char* path, int active);
// Refills both list boxes from the entries.
void FillFleetLists(vplat::WindowHandle page);

void ResetMyFleetState();

}  // namespace vt
