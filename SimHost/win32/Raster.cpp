// win32: the panel's rasters are memory device contexts, each with a top-down 32-bit DIB section
// of the element's size, on which the gauges draw with GDI (Platform/Win32/Win32Drawing.cpp). The
// pixels are read from the DIB bits. The text runs are those the loaded gauge library draws with
// DrawTextA (its import of user32's DrawTextA is pointed at RecordingDrawText, SimHost/win32/
// System.cpp), and a fill of the whole raster drops the runs before it, as on the host raster
// (its FillRect import points at RecordingFillRect).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/win32/Raster.h"

namespace vplat {
namespace {

struct Raster {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ before = nullptr;  // the bitmap the context was made with
  uint32_t* bits = nullptr;  // 0x00RRGGBB per pixel, rows top down
  int width = 0;
  int height = 0;
  std::vector<TextRun> runs;
  uint32_t draws = 0;
};

std::vector<Raster*> g_rasters;

Raster* Find(const DrawContext* dc) {
  for (Raster* r : g_rasters)
    if (reinterpret_cast<const DrawContext*>(r->dc) == dc) return r;
  return nullptr;
}

Raster* FindDc(HDC dc) { return Find(reinterpret_cast<const DrawContext*>(dc)); }

HBITMAP NewSection(HDC dc, int width, int height, uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  HBITMAP b = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
  if (!b || !p) {
    if (b) DeleteObject(b);
    return nullptr;
  }
  std::memset(p, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  *bits = static_cast<uint32_t*>(p);
  return b;
}

bool Fits(int width, int height) { return width > 0 && height > 0 && width <= 8192 && height <= 8192; }

}  // namespace

DrawContext* RasterCreate(int width, int height) {
  if (!Fits(width, height)) return nullptr;
  Raster* r = new (std::nothrow) Raster;
  if (!r) return nullptr;
  r->dc = CreateCompatibleDC(nullptr);
  r->bitmap = r->dc ? NewSection(r->dc, width, height, &r->bits) : nullptr;
  if (!r->bitmap) {
    if (r->dc) DeleteDC(r->dc);
    delete r;
    return nullptr;
  }
  r->before = SelectObject(r->dc, r->bitmap);
  // Text on a transparent background until a background colour is set, as on the host raster.
  SetBkMode(r->dc, TRANSPARENT);
  r->width = width;
  r->height = height;
  g_rasters.push_back(r);
  return reinterpret_cast<DrawContext*>(r->dc);
}

void RasterDestroy(DrawContext* dc) {
  Raster* r = Find(dc);
  if (!r) return;
  SelectObject(r->dc, r->before);
  DeleteObject(r->bitmap);
  DeleteDC(r->dc);
  for (size_t i = 0; i < g_rasters.size(); ++i) {
    if (g_rasters[i] == r) {
      g_rasters.erase(g_rasters.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  delete r;
}

int RasterResize(DrawContext* dc, int width, int height) {
  Raster* r = Find(dc);
  if (!r || !Fits(width, height)) return 0;
  uint32_t* bits = nullptr;
  HBITMAP b = NewSection(r->dc, width, height, &bits);
  if (!b) return 0;
  SelectObject(r->dc, b);
  DeleteObject(r->bitmap);
  r->bitmap = b;
  r->bits = bits;
  r->width = width;
  r->height = height;
  r->runs.clear();
  return 1;
}

int RasterWidth(const DrawContext* dc) {
  const Raster* r = Find(dc);
  return r ? r->width : 0;
}

int RasterHeight(const DrawContext* dc) {
  const Raster* r = Find(dc);
  return r ? r->height : 0;
}

uint32_t RasterPixel(const DrawContext* dc, int x, int y) {
  const Raster* r = Find(dc);
  if (!r || x < 0 || y < 0 || x >= r->width || y >= r->height) return 0;
  GdiFlush();  // what GDI still holds reaches the bits
  const uint32_t p = r->bits[static_cast<size_t>(y) * static_cast<size_t>(r->width) + static_cast<size_t>(x)];
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

int RasterTextRunCount(const DrawContext* dc) {
  const Raster* r = Find(dc);
  return r ? static_cast<int>(r->runs.size()) : 0;
}

const TextRun* RasterTextRun(const DrawContext* dc, int index) {
  const Raster* r = Find(dc);
  if (!r || index < 0 || index >= static_cast<int>(r->runs.size())) return nullptr;
  return &r->runs[static_cast<size_t>(index)];
}

uint32_t RasterDrawCount(const DrawContext* dc) {
  const Raster* r = Find(dc);
  return r ? r->draws : 0;
}

}  // namespace vplat

namespace simhost::win32 {

int __stdcall RecordingDrawText(HDC dc, const char* text, int count, RECT* box, unsigned format) {
  vplat::Raster* r = vplat::FindDc(dc);
  if (r && text && box && !(format & DT_CALCRECT)) {
    ++r->draws;
    const int n = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, n, &extent);
    // Where the text lands in its box, as DrawTextA places one line.
    int x = box->left;
    if (format & DT_RIGHT) {
      x = box->right - extent.cx;
    } else if (format & DT_CENTER) {
      x = box->left + (box->right - box->left - extent.cx) / 2;
    }
    int y = box->top;
    if ((format & DT_VCENTER) && (format & DT_SINGLELINE)) y = box->top + (box->bottom - box->top - metrics.tmHeight) / 2;
    vplat::TextRun run{};
    run.x = x;
    run.y = y;
    run.cellWidth = n > 0 ? extent.cx / n : metrics.tmAveCharWidth;
    run.cellHeight = metrics.tmHeight;
    run.colour = GetTextColor(dc);
    std::snprintf(run.text, sizeof run.text, "%.*s", n, text);
    r->runs.push_back(run);
  }
  return DrawTextA(dc, text, count, box, format);
}

int __stdcall RecordingFillRect(HDC dc, const RECT* box, HBRUSH brush) {
  vplat::Raster* r = vplat::FindDc(dc);
  if (r && box) {
    ++r->draws;
    if (box->left <= 0 && box->top <= 0 && box->right >= r->width && box->bottom >= r->height) r->runs.clear();
  }
  return FillRect(dc, box, brush);
}

int RasterSize(HDC dc, int* width, int* height) {
  const vplat::Raster* r = vplat::FindDc(dc);
  if (!r) return 0;
  *width = r->width;
  *height = r->height;
  return 1;
}

}  // namespace simhost::win32
