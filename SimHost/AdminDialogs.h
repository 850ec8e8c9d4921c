// The stand-in simulator's hold on the loaded administrator module's dialogs: the module hands out
// its dialog driver (Platform/Host/DialogDriverTable.h) through a host-only export, and a run acts
// on the module's pages and dialogs with it by control id, answers its boxes and choosers, and
// reads its controls, as the driver's own tests do inside one program.
#pragma once
#include <string>
#include <vector>

#include "Platform/Host/DialogDriverTable.h"

namespace simhost {

// The loaded administrator's driver; nullptr when no module is loaded, it exports none, or its
// table is of another version or smaller than this one (always on win32: simhost.exe runs the
// module's real dialogs).
const VtDialogDriverTable* AdminDialogs();

// The driver's texts as strings (empty without a driver).
std::string AdminText(void* dialog, int id);
std::string AdminCaption(void* window);
std::string AdminEntry(void* dialog, int id, int index);
std::string AdminCell(void* dialog, int id, int row, int column);
// The boxes shown so far, in order; what nobody expected.
std::vector<std::string> AdminBoxes();
std::vector<std::string> AdminUnexpected();

}  // namespace simhost
