// Drawing into a gauge element's device context: filled rectangles, lines, and text in a box with
// a colour, an alignment and a font. On win32 the context is the element's GDI device context; on
// the host it is the stand-in simulator's RGB raster with a fixed-pitch bitmap font.
#pragma once
#include <cstdint>

namespace vplat {

struct DrawContext;  // opaque
struct Font;         // opaque

// Colours as 0x00BBGGRR, like the system's colour values.
constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         (static_cast<uint32_t>(b & 0xFF) << 16);
}
constexpr int RedOf(uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

struct FontDescription {
  int32_t height;     // cell height in pixels
  int32_t width;      // average character width in pixels
  int32_t weight;     // 100..900
  int32_t fixedPitch; // 1 fixed-pitch
  char face[64];
};

// The description of the system's stock fixed-pitch font. 1, or 0 when not available.
int StockFixedFontDescription(FontDescription* out);
Font* FontCreate(const FontDescription& description);  // nullptr on failure
void FontDelete(Font* font);                           // nullptr is ignored
// Selects the font into the context; returns the font selected before (nullptr: the default).
Font* SelectFont(DrawContext* dc, Font* font);
// Height and average character width of the context's current font. 1, or 0 without a context.
int TextMetrics(DrawContext* dc, int* height, int* averageWidth);

void FillBox(DrawContext* dc, int left, int top, int right, int bottom, uint32_t colour);
void DrawLine(DrawContext* dc, int x0, int y0, int x1, int y1, uint32_t colour);
void SetTextColour(DrawContext* dc, uint32_t colour);
void SetBackColour(DrawContext* dc, uint32_t colour);  // the text background (opaque)

// Text alignment in its box.
constexpr uint32_t kTextLeft = 0x0;
constexpr uint32_t kTextCentre = 0x1;
constexpr uint32_t kTextRight = 0x2;
constexpr uint32_t kTextVCentre = 0x4;   // vertically centred (single line)
constexpr uint32_t kTextNoClip = 0x100;
// Draws one line of text in the box (left, top, right, bottom) with the current font and colours.
// Returns the height of the text drawn, 0 when nothing was drawn.
int DrawTextBox(DrawContext* dc, const char* text, int left, int top, int right, int bottom, uint32_t align);

}  // namespace vplat
