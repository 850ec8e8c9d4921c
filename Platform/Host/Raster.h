// Host target: the device context of the drawing layer is an RGB raster with a fixed-pitch bitmap
// font. The stand-in simulator creates the rasters of the DIB-section elements and reads them back
// (pixels, and the text runs drawn since the last clear); tests recognise the glyphs in it.
#pragma once
#include <cstdint>

#include "Platform/Api/Drawing.h"

namespace vplat {

DrawContext* RasterCreate(int width, int height);  // black
void RasterDestroy(DrawContext* dc);
// Changes the size; the contents become black and the text runs are dropped. 1, 0 on failure.
int RasterResize(DrawContext* dc, int width, int height);
int RasterWidth(const DrawContext* dc);
int RasterHeight(const DrawContext* dc);
// The colour (0x00BBGGRR) of a pixel; 0 outside the raster.
uint32_t RasterPixel(const DrawContext* dc, int x, int y);

// One text drawn: the top-left of its first glyph cell, the cell size, the colour and the text
// (as far as it was drawn). A fill that covers the whole raster drops the runs before it.
constexpr int kTextRunSize = 64;
struct TextRun {
  int32_t x, y;
  int32_t cellWidth, cellHeight;
  uint32_t colour;
  char text[kTextRunSize];
};
int RasterTextRunCount(const DrawContext* dc);
const TextRun* RasterTextRun(const DrawContext* dc, int index);
// Every draw call counts; tests see whether a picture was drawn again.
uint32_t RasterDrawCount(const DrawContext* dc);

// The bitmap font: 1 when pixel (px, py) of character c's glyph in a cell of cellWidth x cellHeight
// is ink. Characters outside 32..126 draw as '?', but for the degree sign (176).
int GlyphInk(char c, int cellWidth, int cellHeight, int px, int py);
// 1 when the cell at (x, y) shows exactly the glyph of c: ink pixels in `colour`, the others not.
int RasterCellShows(const DrawContext* dc, int x, int y, int cellWidth, int cellHeight, char c, uint32_t colour);
// The character whose glyph the cell shows (' ' for an empty cell), with its ink colour; 0 when no
// glyph matches.
char RasterReadCell(const DrawContext* dc, int x, int y, int cellWidth, int cellHeight, uint32_t* colour);

}  // namespace vplat
