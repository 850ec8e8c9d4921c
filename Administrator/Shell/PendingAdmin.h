// Routines of later parts that the administrator shell calls: the
// pages of the property sheet. Their stand-ins in Administrator/Shell/PendingAdmin.cpp go when
// the owners define them (the owner then replaces these declarations with an include of the
// owning header).
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

// ---- the sheet's other pages -------------------------------------------------
intptr_t VT_WINDOW_CALL DispatchPageProc(vplat::WindowHandle, uint32_t, uintptr_t, intptr_t);

}  // namespace vt
