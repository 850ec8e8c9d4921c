// Win32 target: drawing through GDI on the element's device context.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Platform/Api/Drawing.h"

namespace vplat {

namespace {
// Draws on a GDI device context that callers hold as an opaque DrawContext pointer; a Font pointer
// is an HFONT in the same way, so both are only cast, never dereferenced. A font from FontCreate
// takes effect through SelectFont, which returns the one it replaced so the caller can put it back
// before FontDelete. Text then uses the font and colours last set on the context.
HDC Dc(DrawContext* dc) { return reinterpret_cast<HDC>(dc); }
}  // namespace

int StockFixedFontDescription(FontDescription* out) {
  if (!out) return 0;
  LOGFONTA lf{};
  HGDIOBJ stock = GetStockObject(ANSI_FIXED_FONT);
  if (!stock || GetObjectA(stock, sizeof lf, &lf) == 0) return 0;
  out->height = lf.lfHeight;
  out->width = lf.lfWidth;
  out->weight = lf.lfWeight;
  // The low two bits hold the pitch and the rest the family, so 0x31 & 3 gives 1, FIXED_PITCH.
  out->fixedPitch = (lf.lfPitchAndFamily & 3) == FIXED_PITCH ? 1 : 0;
  std::snprintf(out->face, sizeof out->face, "%s", lf.lfFaceName);
  return 1;
}

Font* FontCreate(const FontDescription& d) {
  LOGFONTA lf{};
  lf.lfHeight = d.height;
  lf.lfWidth = d.width;
  lf.lfWeight = d.weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = (d.fixedPitch ? FIXED_PITCH : DEFAULT_PITCH) | FF_MODERN;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", d.face);
  return reinterpret_cast<Font*>(CreateFontIndirectA(&lf));
}

void FontDelete(Font* font) {
  if (font) DeleteObject(reinterpret_cast<HFONT>(font));
}

Font* SelectFont(DrawContext* dc, Font* font) {
  if (!dc) return nullptr;
  HGDIOBJ f = font ? reinterpret_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FIXED_FONT);
  return reinterpret_cast<Font*>(SelectObject(Dc(dc), f));
}

int TextMetrics(DrawContext* dc, int* height, int* averageWidth) {
  if (!dc) return 0;
  TEXTMETRICA tm{};
  if (!GetTextMetricsA(Dc(dc), &tm)) return 0;
  if (height) *height = tm.tmHeight;
  if (averageWidth) *averageWidth = tm.tmAveCharWidth;
  return 1;
}

void FillBox(DrawContext* dc, int left, int top, int right, int bottom, uint32_t colour) {
  if (!dc) return;
  RECT r{left, top, right, bottom};
  HBRUSH b = CreateSolidBrush(colour);
  // FillRect leaves out the right and bottom edges: left 0, right 10 fills columns 0 to 9.
  FillRect(Dc(dc), &r, b);
  DeleteObject(b);
}

void DrawLine(DrawContext* dc, int x0, int y0, int x1, int y1, uint32_t colour) {
  if (!dc) return;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(Dc(dc), pen);
  MoveToEx(Dc(dc), x0, y0, nullptr);
  LineTo(Dc(dc), x1, y1);
  // The old pen goes back first, because a pen must not be deleted while selected.
  SelectObject(Dc(dc), old);
  DeleteObject(pen);
}

void SetTextColour(DrawContext* dc, uint32_t colour) {
  if (dc) SetTextColor(Dc(dc), colour);
}

void SetBackColour(DrawContext* dc, uint32_t colour) {
  if (!dc) return;
  SetBkColor(Dc(dc), colour);
  // In TRANSPARENT mode text would ignore the background colour.
  SetBkMode(Dc(dc), OPAQUE);
}

int DrawTextBox(DrawContext* dc, const char* text, int left, int top, int right, int bottom, uint32_t align) {
  if (!dc || !text) return 0;
  RECT r{left, top, right, bottom};
  // DT_VCENTER works only together with DT_SINGLELINE.
  UINT f = DT_SINGLELINE;
  if (align & kTextCentre) f |= DT_CENTER;
  if (align & kTextRight) f |= DT_RIGHT;
  if (align & kTextVCentre) f |= DT_VCENTER;
  if (align & kTextNoClip) f |= DT_NOCLIP;
  // Returns the text height, or with DT_VCENTER the distance from top to the drawn text's bottom;
  // 0 means failure.
  return DrawTextA(Dc(dc), text, -1, &r, f);
}

}  // namespace vplat
