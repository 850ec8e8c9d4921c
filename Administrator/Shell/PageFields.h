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
// Copies text into out (size bytes) with every line feed not already after a CR written as CR LF,
// as a multi-line edit shows lines; a line end that no longer fits is left out whole. The length.
int CopyWithCrLf(const char* text, char* out, int size);
// Shows a text with "\n" line ends in a multi-line edit (at most 8191 characters).
void SetItemLines(vplat::WindowHandle page, int id, const char* text);
// 1 when the texts are equal but for case; when text ends with tail but for case.
int EqualNoCase(const char* a, const char* b);
int EndsWithNoCase(const char* text, const char* tail);
// What a page does with the sheet's messages: its initialisation, its commands (control id and
// notification code), the sheet's Apply and Reset (Cancel) notifications; Apply and Reset may be
// nullptr. Help is swallowed.
struct PageHandlers {
  void (*Initialise)(vplat::WindowHandle page);
  void (*Command)(vplat::WindowHandle page, uint32_t id, uint32_t code);
  void (*Apply)(vplat::WindowHandle page);
  void (*Reset)(vplat::WindowHandle page);
};
intptr_t DispatchPageMessage(const PageHandlers& handlers, vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                             intptr_t lParam);

// Held while a page writes its own controls: the change notifications that causes are no edits.
struct FillGuard {
  explicit FillGuard(int* depth) : Depth(depth) { ++*Depth; }
  ~FillGuard() { --*Depth; }
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;
  int* Depth;
};

// A formatted message box; the button pressed.
int ShowBox(vplat::WindowHandle page, const char* caption, uint32_t flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace vt
