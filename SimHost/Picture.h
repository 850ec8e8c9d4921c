// Pictures of the stand-in simulator: the device screen as text, and rasters saved as PNG files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Api/Drawing.h"

namespace simhost {

// The text drawn on a screen raster since its last clear, placed on a grid of columns x rows by
// each character's centre (later text over earlier). Lines are padded with blanks to `columns`.
std::string ScreenAsText(const vplat::DrawContext* dc, int columns, int rows);
// Each row that shows text, with every text's first column and colour named:
//    0: @0 "26" green @8 "Progress" white @21 "1/1" green
// (a colour that is not one of the screen's is given as #RRGGBB; the degree sign as UTF-8).
std::string ScreenWithColours(const vplat::DrawContext* dc, int columns, int rows);
// The name of a screen colour of either device ("green" .. "yellow"), nullptr for any other.
const char* ColourName(uint32_t colour);
// Each row's whole text, read from the same text runs by where they were drawn in pixels: a row in
// the small font holds more characters than the grid's columns ("" for an empty row).
std::vector<std::string> WholeRows(const vplat::DrawContext* dc, int columns, int rows);
// The screen as text framed for a terminal (the degree sign as UTF-8): the grid's rows, and beside
// a row the grid cuts short or reads otherwise, its whole text.
std::string FramedScreen(const vplat::DrawContext* dc, int columns, int rows);

// The screen's grid framed for a terminal, each character in the colour it was drawn in (24-bit
// ANSI colour sequences, reset at each row's end).
std::string ColouredScreen(const vplat::DrawContext* dc, int columns, int rows);

// Writes the raster as an 8-bit RGB PNG (rows unfiltered, deflated). 1 written, 0 failed.
int SaveRasterPng(const vplat::DrawContext* dc, const char* hostPath);
// The PNG bytes of a raster, for tests.
std::string EncodePng(const vplat::DrawContext* dc);

}  // namespace simhost
