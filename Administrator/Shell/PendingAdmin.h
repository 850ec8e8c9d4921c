// Routines of later parts that the administrator shell calls. Their stand-ins in
// Administrator/Shell/PendingAdmin.cpp go when the owners define them (the owner then replaces
// these declarations with an include of the owning header). Every page of the sheet is built: no
// stand-in is left.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {}  // namespace vt
