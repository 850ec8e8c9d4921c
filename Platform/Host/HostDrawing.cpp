// Host target: drawing into an RGB raster with a fixed-pitch bitmap font. The glyphs are a 5 x 7
// dot font in a 6 x 8 cell, scaled to the font's cell by nearest neighbour (so every glyph stays
// distinct at any cell of at least 6 x 8 pixels).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Platform/Host/Raster.h"

namespace vplat {

struct Font {
  FontDescription d;
};

struct DrawContext {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t textColour = Rgb(255, 255, 255);
  uint32_t backColour = 0;
  int backOpaque = 0;
  Font* font = nullptr;
  std::vector<TextRun> runs;
  uint32_t draws = 0;
};

namespace {

// Columns of each glyph, bit 0 at the top: characters 32 .. 126, then the degree sign (176).
constexpr int kGlyphCount = 96;
constexpr int kDegreeGlyph = 95;
constexpr uint8_t kGlyphs[kGlyphCount][5] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x5F, 0x00, 0x00}, {0x00, 0x07, 0x00, 0x07, 0x00},
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, {0x24, 0x2A, 0x7F, 0x2A, 0x12}, {0x23, 0x13, 0x08, 0x64, 0x62},
    {0x36, 0x49, 0x55, 0x22, 0x50}, {0x00, 0x05, 0x03, 0x00, 0x00}, {0x00, 0x1C, 0x22, 0x41, 0x00},
    {0x00, 0x41, 0x22, 0x1C, 0x00}, {0x08, 0x2A, 0x1C, 0x2A, 0x08}, {0x08, 0x08, 0x3E, 0x08, 0x08},
    {0x00, 0x50, 0x30, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x00, 0x60, 0x60, 0x00, 0x00},
    {0x20, 0x10, 0x08, 0x04, 0x02}, {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},
    {0x42, 0x61, 0x51, 0x49, 0x46}, {0x21, 0x41, 0x45, 0x4B, 0x31}, {0x18, 0x14, 0x12, 0x7F, 0x10},
    {0x27, 0x45, 0x45, 0x45, 0x39}, {0x3C, 0x4A, 0x49, 0x49, 0x30}, {0x01, 0x71, 0x09, 0x05, 0x03},
    {0x36, 0x49, 0x49, 0x49, 0x36}, {0x06, 0x49, 0x49, 0x29, 0x1E}, {0x00, 0x36, 0x36, 0x00, 0x00},
    {0x00, 0x56, 0x36, 0x00, 0x00}, {0x08, 0x14, 0x22, 0x41, 0x00}, {0x14, 0x14, 0x14, 0x14, 0x14},
    {0x00, 0x41, 0x22, 0x14, 0x08}, {0x02, 0x01, 0x51, 0x09, 0x06}, {0x32, 0x49, 0x79, 0x41, 0x3E},
    {0x7E, 0x11, 0x11, 0x11, 0x7E}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
    {0x7F, 0x41, 0x41, 0x22, 0x1C}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x09, 0x01},
    {0x3E, 0x41, 0x49, 0x49, 0x7A}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
    {0x20, 0x40, 0x41, 0x3F, 0x01}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
    {0x7F, 0x02, 0x0C, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
    {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
    {0x46, 0x49, 0x49, 0x49, 0x31}, {0x01, 0x01, 0x7F, 0x01, 0x01}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x3F, 0x40, 0x38, 0x40, 0x3F}, {0x63, 0x14, 0x08, 0x14, 0x63},
    {0x07, 0x08, 0x70, 0x08, 0x07}, {0x61, 0x51, 0x49, 0x45, 0x43}, {0x00, 0x7F, 0x41, 0x41, 0x00},
    {0x02, 0x04, 0x08, 0x10, 0x20}, {0x00, 0x41, 0x41, 0x7F, 0x00}, {0x04, 0x02, 0x01, 0x02, 0x04},
    {0x40, 0x40, 0x40, 0x40, 0x40}, {0x00, 0x01, 0x02, 0x04, 0x00}, {0x20, 0x54, 0x54, 0x54, 0x78},
    {0x7F, 0x48, 0x44, 0x44, 0x38}, {0x38, 0x44, 0x44, 0x44, 0x20}, {0x38, 0x44, 0x44, 0x48, 0x7F},
    {0x38, 0x54, 0x54, 0x54, 0x18}, {0x08, 0x7E, 0x09, 0x01, 0x02}, {0x0C, 0x52, 0x52, 0x52, 0x3E},
    {0x7F, 0x08, 0x04, 0x04, 0x78}, {0x00, 0x44, 0x7D, 0x40, 0x00}, {0x20, 0x40, 0x44, 0x3D, 0x00},
    {0x7F, 0x10, 0x28, 0x44, 0x00}, {0x00, 0x00, 0x7F, 0x40, 0x00}, {0x7C, 0x04, 0x18, 0x04, 0x78},
    {0x7C, 0x08, 0x04, 0x04, 0x78}, {0x38, 0x44, 0x44, 0x44, 0x38}, {0x7C, 0x14, 0x14, 0x14, 0x08},
    {0x08, 0x14, 0x14, 0x18, 0x7C}, {0x7C, 0x08, 0x04, 0x04, 0x08}, {0x48, 0x54, 0x54, 0x54, 0x20},
    {0x04, 0x3F, 0x44, 0x40, 0x20}, {0x3C, 0x40, 0x40, 0x20, 0x7C}, {0x1C, 0x20, 0x40, 0x20, 0x1C},
    {0x3C, 0x40, 0x30, 0x40, 0x3C}, {0x44, 0x28, 0x10, 0x28, 0x44}, {0x0C, 0x50, 0x50, 0x50, 0x3C},
    {0x44, 0x64, 0x54, 0x4C, 0x44}, {0x00, 0x08, 0x36, 0x41, 0x00}, {0x00, 0x00, 0x77, 0x00, 0x00},
    {0x00, 0x41, 0x36, 0x08, 0x00}, {0x10, 0x08, 0x08, 0x10, 0x08},
    {0x00, 0x06, 0x09, 0x09, 0x06},
};

// The character each glyph draws.
char GlyphChar(int index) { return index == kDegreeGlyph ? static_cast<char>(176) : static_cast<char>(32 + index); }

constexpr FontDescription kStockFont = {12, 8, 400, 1, "Courier"};

int Index(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u == 176) return kDegreeGlyph;
  if (u < 32 || u > 126) return '?' - 32;
  return u - 32;
}

void Put(DrawContext* dc, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= dc->width || y >= dc->height) return;
  dc->pixels[static_cast<size_t>(y) * dc->width + x] = colour;
}

const FontDescription& CurrentFont(const DrawContext* dc) { return dc->font ? dc->font->d : kStockFont; }

// The glyphs scaled to one cell size, made once per size: bit px of row py is GlyphInk's answer
// for that pixel. A few sizes are kept (a ring); cells wider or taller than 64 pixels are drawn
// pixel by pixel.
constexpr int kMaskSizes = 4;
constexpr int kMaxMaskSide = 64;
struct GlyphMasks {
  int width = 0;
  int height = 0;
  uint64_t rows[kGlyphCount][kMaxMaskSide];
};
GlyphMasks g_masks[kMaskSizes];
int g_nextMask = 0;

const GlyphMasks* MasksFor(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxMaskSide || height > kMaxMaskSide) return nullptr;
  for (const GlyphMasks& m : g_masks)
    if (m.width == width && m.height == height) return &m;
  GlyphMasks& m = g_masks[g_nextMask];
  g_nextMask = (g_nextMask + 1) % kMaskSizes;
  for (int g = 0; g < kGlyphCount; ++g) {
    for (int py = 0; py < height; ++py) {
      uint64_t row = 0;
      for (int px = 0; px < width; ++px)
        if (GlyphInk(GlyphChar(g), width, height, px, py)) row |= uint64_t{1} << px;
      m.rows[g][py] = row;
    }
  }
  m.width = width;
  m.height = height;
  return &m;
}

}  // namespace

int GlyphInk(char c, int cellWidth, int cellHeight, int px, int py) {
  if (cellWidth <= 0 || cellHeight <= 0 || px < 0 || py < 0 || px >= cellWidth || py >= cellHeight) return 0;
  int bx = px * 6 / cellWidth;
  int by = py * 8 / cellHeight;
  if (bx >= 5 || by >= 7) return 0;
  return (kGlyphs[Index(c)][bx] >> by) & 1;
}

DrawContext* RasterCreate(int width, int height) {
  DrawContext* dc = new (std::nothrow) DrawContext;
  if (!dc) return nullptr;
  if (!RasterResize(dc, width, height)) {
    delete dc;
    return nullptr;
  }
  return dc;
}

void RasterDestroy(DrawContext* dc) { delete dc; }

int RasterResize(DrawContext* dc, int width, int height) {
  if (!dc || width <= 0 || height <= 0 || width > 8192 || height > 8192) return 0;
  dc->width = width;
  dc->height = height;
  dc->pixels.assign(static_cast<size_t>(width) * height, 0);
  dc->runs.clear();
  return 1;
}

int RasterWidth(const DrawContext* dc) { return dc ? dc->width : 0; }
int RasterHeight(const DrawContext* dc) { return dc ? dc->height : 0; }

uint32_t RasterPixel(const DrawContext* dc, int x, int y) {
  if (!dc || x < 0 || y < 0 || x >= dc->width || y >= dc->height) return 0;
  return dc->pixels[static_cast<size_t>(y) * dc->width + x];
}

int RasterTextRunCount(const DrawContext* dc) { return dc ? static_cast<int>(dc->runs.size()) : 0; }

const TextRun* RasterTextRun(const DrawContext* dc, int index) {
  if (!dc || index < 0 || index >= static_cast<int>(dc->runs.size())) return nullptr;
  return &dc->runs[static_cast<size_t>(index)];
}

uint32_t RasterDrawCount(const DrawContext* dc) { return dc ? dc->draws : 0; }

int RasterCellShows(const DrawContext* dc, int x, int y, int cellWidth, int cellHeight, char c, uint32_t colour) {
  for (int py = 0; py < cellHeight; ++py) {
    for (int px = 0; px < cellWidth; ++px) {
      bool ink = GlyphInk(c, cellWidth, cellHeight, px, py) != 0;
      bool painted = RasterPixel(dc, x + px, y + py) == colour;
      if (ink != painted) return 0;
    }
  }
  return 1;
}

char RasterReadCell(const DrawContext* dc, int x, int y, int cellWidth, int cellHeight, uint32_t* colour) {
  // The ink colour is the colour of the first pixel that is not the background of the cell corner.
  uint32_t back = RasterPixel(dc, x + cellWidth - 1, y + cellHeight - 1);
  uint32_t ink = back;
  for (int py = 0; py < cellHeight && ink == back; ++py) {
    for (int px = 0; px < cellWidth; ++px) {
      uint32_t p = RasterPixel(dc, x + px, y + py);
      if (p != back) {
        ink = p;
        break;
      }
    }
  }
  if (ink == back) {
    if (colour) *colour = back;
    return ' ';
  }
  for (int i = 1; i < kGlyphCount; ++i) {
    char c = GlyphChar(i);
    if (RasterCellShows(dc, x, y, cellWidth, cellHeight, c, ink)) {
      if (colour) *colour = ink;
      return c;
    }
  }
  return 0;
}

int StockFixedFontDescription(FontDescription* out) {
  if (!out) return 0;
  *out = kStockFont;
  return 1;
}

Font* FontCreate(const FontDescription& description) {
  if (description.height <= 0 || description.width <= 0) return nullptr;
  Font* f = new (std::nothrow) Font;
  if (f) f->d = description;
  return f;
}

void FontDelete(Font* font) { delete font; }

Font* SelectFont(DrawContext* dc, Font* font) {
  if (!dc) return nullptr;
  Font* old = dc->font;
  dc->font = font;
  return old;
}

int TextMetrics(DrawContext* dc, int* height, int* averageWidth) {
  if (!dc) return 0;
  const FontDescription& f = CurrentFont(dc);
  if (height) *height = f.height;
  if (averageWidth) *averageWidth = f.width;
  return 1;
}

void FillBox(DrawContext* dc, int left, int top, int right, int bottom, uint32_t colour) {
  if (!dc) return;
  ++dc->draws;
  if (left <= 0 && top <= 0 && right >= dc->width && bottom >= dc->height) dc->runs.clear();
  const int x0 = left < 0 ? 0 : left;
  const int x1 = right < dc->width ? right : dc->width;
  if (x1 <= x0) return;
  for (int y = top < 0 ? 0 : top; y < bottom && y < dc->height; ++y) {
    uint32_t* row = dc->pixels.data() + static_cast<size_t>(y) * dc->width;
    std::fill(row + x0, row + x1, colour);
  }
}

void DrawLine(DrawContext* dc, int x0, int y0, int x1, int y1, uint32_t colour) {
  if (!dc) return;
  ++dc->draws;
  // Bresenham, end point excluded as the system's line drawing does.
  int dx = x1 > x0 ? x1 - x0 : x0 - x1, sx = x0 < x1 ? 1 : -1;
  int dy = y1 > y0 ? y0 - y1 : y1 - y0, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (!(x0 == x1 && y0 == y1)) {
    Put(dc, x0, y0, colour);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void SetTextColour(DrawContext* dc, uint32_t colour) {
  if (dc) dc->textColour = colour;
}

void SetBackColour(DrawContext* dc, uint32_t colour) {
  if (!dc) return;
  dc->backColour = colour;
  dc->backOpaque = 1;
}

int DrawTextBox(DrawContext* dc, const char* text, int left, int top, int right, int bottom, uint32_t align) {
  if (!dc || !text) return 0;
  ++dc->draws;
  const FontDescription& f = CurrentFont(dc);
  int len = static_cast<int>(std::strlen(text));
  int textWidth = len * f.width;
  int x = left;
  if (align & kTextRight) {
    x = right - textWidth;
  } else if (align & kTextCentre) {
    x = left + (right - left - textWidth) / 2;
  }
  int y = top;
  if (align & kTextVCentre) y = top + (bottom - top - f.height) / 2;
  bool clip = (align & kTextNoClip) == 0;
  TextRun run{};
  run.x = x;
  run.y = y;
  run.cellWidth = f.width;
  run.cellHeight = f.height;
  run.colour = dc->textColour;
  const size_t kept = std::min(static_cast<size_t>(len), sizeof run.text - 1);
  std::memcpy(run.text, text, kept);
  run.text[kept] = 0;
  const GlyphMasks* masks = MasksFor(f.width, f.height);
  if (masks) {
    // The cell's rows and columns that are inside the clip and the raster.
    int rowStart = 0, rowEnd = f.height;
    if (clip) {
      rowStart = std::max(rowStart, top - y);
      rowEnd = std::min(rowEnd, bottom - y);
    }
    rowStart = std::max(rowStart, -y);
    rowEnd = std::min(rowEnd, dc->height - y);
    for (int i = 0; i < len; ++i) {
      const int cx = x + i * f.width;
      int colStart = 0, colEnd = f.width;
      if (clip) {
        colStart = std::max(colStart, left - cx);
        colEnd = std::min(colEnd, right - cx);
      }
      colStart = std::max(colStart, -cx);
      colEnd = std::min(colEnd, dc->width - cx);
      const uint64_t* glyph = masks->rows[Index(text[i])];
      for (int py = rowStart; py < rowEnd; ++py) {
        uint32_t* row = dc->pixels.data() + static_cast<size_t>(y + py) * dc->width + cx;
        const uint64_t ink = glyph[py];
        for (int px = colStart; px < colEnd; ++px) {
          if ((ink >> px) & 1) row[px] = dc->textColour;
          else if (dc->backOpaque) row[px] = dc->backColour;
        }
      }
    }
    dc->runs.push_back(run);
    return f.height;
  }
  for (int i = 0; i < len; ++i) {
    int cx = x + i * f.width;
    for (int py = 0; py < f.height; ++py) {
      int yy = y + py;
      if (clip && (yy < top || yy >= bottom)) continue;
      for (int px = 0; px < f.width; ++px) {
        int xx = cx + px;
        if (clip && (xx < left || xx >= right)) continue;
        if (GlyphInk(text[i], f.width, f.height, px, py)) {
          Put(dc, xx, yy, dc->textColour);
        } else if (dc->backOpaque) {
          Put(dc, xx, yy, dc->backColour);
        }
      }
    }
  }
  dc->runs.push_back(run);
  return f.height;
}

}  // namespace vplat
