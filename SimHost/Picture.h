// Pictures of the stand-in simulator: the device screen as text, and rasters saved as PNG files.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/Api/Drawing.h"

namespace simhost {

// The text drawn on a screen raster since its last clear, placed on a grid of columns x rows by
// each character's centre (later text over earlier). Lines are padded with blanks to `columns`.
std::string ScreenAsText(const vplat::DrawContext* dc, int columns, int rows);
// The same, one line per row without the padding at the end, framed for a terminal.
std::string FramedScreen(const vplat::DrawContext* dc, int columns, int rows);

// Writes the raster as an 8-bit RGB PNG (stored deflate blocks). 1 written, 0 failed.
int SaveRasterPng(const vplat::DrawContext* dc, const char* hostPath);
// The PNG bytes of a raster, for tests.
std::string EncodePng(const vplat::DrawContext* dc);

}  // namespace simhost
