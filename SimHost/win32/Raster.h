// win32: what the raster of SimHost/win32/Raster.cpp offers the rest of the win32 seam.
#pragma once
#include <windows.h>

namespace simhost::win32 {

// Put in place of user32's DrawTextA and FillRect in the gauge library's import address table:
// each records what it draws on a panel raster, then calls the real one.
int __stdcall RecordingDrawText(HDC dc, const char* text, int count, RECT* box, unsigned format);
int __stdcall RecordingFillRect(HDC dc, const RECT* box, HBRUSH brush);
// The size of a panel raster; 0 when the context is none of them.
int RasterSize(HDC dc, int* width, int* height);

}  // namespace simhost::win32
