// Small readers and writers of page controls shared by the aircraft and load-map pages.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

// Shows a whole number; reads one (an empty or unreadable field gives 0).
void SetItemInt(vplat::WindowHandle page, int id, int32_t value);
int32_t GetItemInt(vplat::WindowHandle page, int id);
// Shows a value kept in tenths with one decimal ("7.5"); reads one back in tenths.
void SetItemTenths(vplat::WindowHandle page, int id, int32_t tenths);
int32_t GetItemTenths(vplat::WindowHandle page, int id);
// The field's text, its blanks at both ends removed, at most chars characters.
void GetItemTrimmed(vplat::WindowHandle page, int id, char* out, int chars);
// 1 when the texts are equal but for case; when text ends with tail but for case.
int EqualNoCase(const char* a, const char* b);
int EndsWithNoCase(const char* text, const char* tail);
// A formatted message box; the button pressed.
int ShowBox(vplat::WindowHandle page, const char* caption, uint32_t flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace vt
