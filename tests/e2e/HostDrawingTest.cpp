// The host raster's text and boxes against a pixel-by-pixel reference made from GlyphInk: text
// at every alignment, clipped by its box and by the raster's edges, with and without an opaque
// background, in cells up to and beyond the glyph masks' 64 pixels; boxes inside, across and
// outside the raster.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/Host/Raster.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 48;

struct Pixels {
  std::vector<uint32_t> p = std::vector<uint32_t>(kWidth * kHeight, 0);
  void Put(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) p[static_cast<size_t>(y) * kWidth + x] = c;
  }
};

std::vector<uint32_t> Read(const vplat::DrawContext* dc) {
  std::vector<uint32_t> out;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) out.push_back(vplat::RasterPixel(dc, x, y));
  return out;
}

TEST(HostDrawing, TextIsDrawnAsTheGlyphsSayAtEveryClipAndCell) {
  struct Case {
    const char* text;
    int cellW, cellH;
    int left, top, right, bottom;
    uint32_t align;
    bool opaque;
  } cases[] = {
      {"KDEN->KCOS 0:39", 6, 8, 0, 0, kWidth, kHeight, 0, false},
      {"Block Time", 8, 12, 4, 4, 60, 14, vplat::kTextCentre, true},  // cut by the box
      {"ACCEPT>", 8, 12, 0, 30, kWidth, 42, vplat::kTextRight | vplat::kTextVCentre, false},
      {"<RETURN", 8, 12, -5, -3, 40, 9, 0, true},                  // the box outside the raster
      {"wide cells", 13, 17, 50, 20, 200, 80, vplat::kTextNoClip, true},  // past the raster's edges
      {"\xb0 ~?\x01", 7, 9, 10, 10, 90, 30, 0, true},              // degree sign, unknown characters
      {"B", 70, 40, 0, 0, kWidth, kHeight, 0, true},               // beyond the masks: drawn one by one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    vplat::DrawContext* dc = vplat::RasterCreate(kWidth, kHeight);
    ASSERT_NE(dc, nullptr);
    vplat::FontDescription d{};
    ASSERT_EQ(vplat::StockFixedFontDescription(&d), 1);
    d.width = c.cellW;
    d.height = c.cellH;
    vplat::Font* font = vplat::FontCreate(d);
    vplat::SelectFont(dc, font);
    vplat::FillBox(dc, 0, 0, kWidth, kHeight, vplat::Rgb(1, 2, 3));
    vplat::SetTextColour(dc, vplat::Rgb(255, 255, 0));
    if (c.opaque) vplat::SetBackColour(dc, vplat::Rgb(0, 0, 128));
    EXPECT_EQ(vplat::DrawTextBox(dc, c.text, c.left, c.top, c.right, c.bottom, c.align), c.cellH);

    // The reference: every pixel of every cell asked of GlyphInk.
    Pixels want;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) want.Put(x, y, vplat::Rgb(1, 2, 3));
    const int len = static_cast<int>(std::strlen(c.text));
    int x = c.left;
    if (c.align & vplat::kTextRight) x = c.right - len * c.cellW;
    else if (c.align & vplat::kTextCentre) x = c.left + (c.right - c.left - len * c.cellW) / 2;
    int y = c.top;
    if (c.align & vplat::kTextVCentre) y = c.top + (c.bottom - c.top - c.cellH) / 2;
    const bool clip = (c.align & vplat::kTextNoClip) == 0;
    for (int i = 0; i < len; ++i)
      for (int py = 0; py < c.cellH; ++py)
        for (int px = 0; px < c.cellW; ++px) {
          const int xx = x + i * c.cellW + px, yy = y + py;
          if (clip && (yy < c.top || yy >= c.bottom || xx < c.left || xx >= c.right)) continue;
          if (vplat::GlyphInk(c.text[i], c.cellW, c.cellH, px, py)) want.Put(xx, yy, vplat::Rgb(255, 255, 0));
          else if (c.opaque) want.Put(xx, yy, vplat::Rgb(0, 0, 128));
        }
    EXPECT_TRUE(Read(dc) == want.p);
    ASSERT_GE(vplat::RasterTextRunCount(dc), 1);
    EXPECT_EQ(std::string(vplat::RasterTextRun(dc, vplat::RasterTextRunCount(dc) - 1)->text), c.text);
    vplat::RasterDestroy(dc);
    vplat::FontDelete(font);
  }
}

TEST(HostDrawing, BoxesFillOnlyTheirPartInsideTheRaster) {
  struct Box {
    int left, top, right, bottom;
  } boxes[] = {{10, 5, 20, 9}, {-4, -4, 3, 2}, {90, 40, 200, 100}, {30, 10, 30, 20}, {50, 20, 40, 30}, {-9, 50, 9, 60}};
  vplat::DrawContext* dc = vplat::RasterCreate(kWidth, kHeight);
  ASSERT_NE(dc, nullptr);
  Pixels want;
  uint32_t colour = 7;
  for (const Box& b : boxes) {
    vplat::FillBox(dc, b.left, b.top, b.right, b.bottom, colour);
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) want.Put(x, y, colour);
    ++colour;
  }
  EXPECT_TRUE(Read(dc) == want.p);
  vplat::RasterDestroy(dc);
}

}  // namespace
