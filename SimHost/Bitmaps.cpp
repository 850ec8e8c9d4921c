// The stand-in's copy of the gauge libraries' images: their sizes, and simple pictures of the faces
// (a dark bezel with each mouse area outlined) and lamps, composed with the screen rasters.
#include <cstring>

#include "Platform/Host/Raster.h"
#include "SimHost/Panel.h"

namespace simhost {
namespace {

struct BitmapDef {
  int id;
  int width, height;
  uint32_t colour;
};

constexpr BitmapDef kBitmaps[] = {
    {2615, 364, 552, vplat::Rgb(52, 54, 58)},   // VCDUB face
    {2622, 364, 552, vplat::Rgb(70, 64, 56)},   // VCDU2 face
    {2616, 288, 196, vplat::Rgb(0, 0, 0)},      // VCDU screen
    {2602, 26, 12, vplat::Rgb(200, 200, 200)}, {2603, 26, 12, vplat::Rgb(200, 200, 200)},
    {2604, 26, 12, vplat::Rgb(200, 200, 200)}, {2605, 26, 12, vplat::Rgb(200, 200, 200)},
    {2606, 26, 12, vplat::Rgb(200, 200, 200)}, {2607, 26, 12, vplat::Rgb(200, 200, 200)},
    {2608, 26, 12, vplat::Rgb(200, 200, 200)}, {2609, 26, 12, vplat::Rgb(200, 200, 200)},
    {2610, 26, 12, vplat::Rgb(200, 200, 200)}, {2611, 26, 12, vplat::Rgb(200, 200, 200)},
    {2612, 26, 12, vplat::Rgb(200, 200, 200)}, {2614, 26, 12, vplat::Rgb(200, 200, 200)},
    {2617, 26, 12, vplat::Rgb(255, 176, 0)},    // EXEC lamp
    {2619, 26, 12, vplat::Rgb(200, 200, 200)},
    {2620, 26, 12, vplat::Rgb(40, 220, 40)},    // message lamp
    {2613, 16, 16, vplat::Rgb(0, 0, 0)},        // FDR
    {2600, 540, 230, vplat::Rgb(52, 54, 58)},   // VCOM face
    {2601, 480, 156, vplat::Rgb(0, 0, 0)},      // VCOM screen
};

const BitmapDef* Find(int id) {
  for (const BitmapDef& b : kBitmaps) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

void Outline(vplat::DrawContext* dc, int x, int y, int w, int h, uint32_t c) {
  vplat::FillBox(dc, x, y, x + w, y + 1, c);
  vplat::FillBox(dc, x, y + h - 1, x + w, y + h, c);
  vplat::FillBox(dc, x, y, x + 1, y + h, c);
  vplat::FillBox(dc, x + w - 1, y, x + w, y + h, c);
}

}  // namespace

void BitmapSize(int bitmapId, int* width, int* height) {
  const BitmapDef* b = Find(bitmapId);
  if (width) *width = b ? b->width : 0;
  if (height) *height = b ? b->height : 0;
}

vplat::DrawContext* ComposeGauge(const char* gaugeName) {
  vplat::GaugeHeader* g = FindGauge(gaugeName);
  if (!g || !*g->elements) return nullptr;
  vplat::ElementHeader* face = *g->elements;
  int w = face->width > 0 ? face->width : 16;
  int h = face->height > 0 ? face->height : 16;
  vplat::DrawContext* out = vplat::RasterCreate(w, h);
  if (!out) return nullptr;
  const BitmapDef* fb = Find(face->bitmapId);
  vplat::FillBox(out, 0, 0, w, h, fb ? fb->colour : 0);
  if (g->mouseRects) {
    for (vplat::MouseRect* m = g->mouseRects; m->type != vplat::kMouseEnd; ++m) {
      if (m->type == vplat::kMouseChild) Outline(out, m->x, m->y, m->width, m->height, vplat::Rgb(150, 150, 156));
    }
  }
  for (vplat::ElementHeader* e = face->next; e; e = e->next) {
    if (e->state & vplat::kImageHidden) continue;
    if (e->dc) {
      for (int y = 0; y < e->height; ++y)
        for (int x = 0; x < e->width; ++x)
          vplat::FillBox(out, e->x + x, e->y + y, e->x + x + 1, e->y + y + 1, vplat::RasterPixel(e->dc, x, y));
    } else {
      const BitmapDef* b = Find(e->bitmapId);
      if (b) vplat::FillBox(out, e->x, e->y, e->x + b->width, e->y + b->height, b->colour);
    }
  }
  return out;
}

}  // namespace simhost
