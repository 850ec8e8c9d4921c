// The stand-in's copy of the gauge libraries' images: their sizes, and simple pictures of the faces
// (a dark bezel with each mouse area outlined and each key's legend painted at its place, as on the
// real face) and lamps, composed with the screen rasters.
#include <cstring>
#include <algorithm>
#include <iterator>
#include <string>

#include "Platform/Host/Raster.h"
#include "SimHost/Panel.h"
#include "SimHost/System.h"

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

// ---- the legends painted on the faces --------------------------------------------------------
// A legend's box is the key it names (panel pixels of the face); the text is centred in it, one
// line per '\n'. A text too wide for its box (the small corner areas) is painted beside it.
struct LegendDef {
  const char* name;  // the key's name in scripts ("INIT RST", "R6", "+/-")
  const char* text;  // as painted; nullptr: the name
  int x, y, width, height;
  bool lamp = false;  // a lamp, not a key: outlined here (the keys' outlines are the mouse areas')
};

#define VT_CHAR_KEY(name, x, y) {name, nullptr, x, y, 25, 25}
#define VT_LSK(name, x, y) {name, nullptr, x, y, 21, 17}
#define VT_PAGE_KEY(name, text, x, y) {name, text, x, y, 33, 25}
constexpr LegendDef kVcduLegends[] = {
    VT_CHAR_KEY("1", 46, 416), VT_CHAR_KEY("2", 82, 416), VT_CHAR_KEY("3", 117, 416),
    VT_CHAR_KEY("4", 46, 452), VT_CHAR_KEY("5", 82, 452), VT_CHAR_KEY("6", 117, 452),
    VT_CHAR_KEY("7", 46, 488), VT_CHAR_KEY("8", 82, 488), VT_CHAR_KEY("9", 117, 488),
    VT_CHAR_KEY("0", 83, 522), {".", nullptr, 46, 524, 26, 25}, {"+/-", nullptr, 117, 524, 26, 25},
    VT_CHAR_KEY("A", 154, 345), VT_CHAR_KEY("B", 189, 345), VT_CHAR_KEY("C", 225, 345), VT_CHAR_KEY("D", 261, 345),
    VT_CHAR_KEY("E", 297, 345), VT_CHAR_KEY("F", 154, 379), VT_CHAR_KEY("G", 189, 379), VT_CHAR_KEY("H", 225, 379),
    VT_CHAR_KEY("I", 261, 379), VT_CHAR_KEY("J", 297, 379), VT_CHAR_KEY("K", 154, 415), VT_CHAR_KEY("L", 189, 415),
    VT_CHAR_KEY("M", 225, 415), VT_CHAR_KEY("N", 261, 415), VT_CHAR_KEY("O", 297, 415), VT_CHAR_KEY("P", 154, 450),
    VT_CHAR_KEY("Q", 189, 450), VT_CHAR_KEY("R", 225, 450), VT_CHAR_KEY("S", 261, 450), VT_CHAR_KEY("T", 297, 450),
    VT_CHAR_KEY("U", 154, 486), VT_CHAR_KEY("V", 189, 486), VT_CHAR_KEY("W", 225, 486), VT_CHAR_KEY("X", 261, 486),
    VT_CHAR_KEY("Y", 297, 486), VT_CHAR_KEY("Z", 154, 524),
    VT_CHAR_KEY("SP", 189, 524), VT_CHAR_KEY("/", 261, 524), VT_CHAR_KEY("DEL", 225, 524),
    VT_CHAR_KEY("CLR", 298, 524),
    {"ON", nullptr, 302, 262, 58, 25},
    {"KEYBOARD", nullptr, 60, 223, 200, 28},
    {"WINDOW", nullptr, 345, 1, 15, 15},
    {"MUSIC", nullptr, 1, 1, 15, 15},
    VT_LSK("L1", 5, 65), VT_LSK("L2", 5, 94), VT_LSK("L3", 5, 123),
    VT_LSK("L4", 5, 152), VT_LSK("L5", 5, 181), VT_LSK("L6", 5, 210),
    VT_LSK("R1", 341, 65), VT_LSK("R2", 341, 94), VT_LSK("R3", 341, 123),
    VT_LSK("R4", 341, 152), VT_LSK("R5", 341, 181), VT_LSK("R6", 341, 210),
    VT_PAGE_KEY("NEXT", nullptr, 93, 377), VT_PAGE_KEY("PREV", nullptr, 46, 377),
    VT_PAGE_KEY("EXEC", nullptr, 289, 302),
    VT_PAGE_KEY("MENU", nullptr, 46, 268), VT_PAGE_KEY("INIT RST", "INIT\nRST", 46, 306),
    VT_PAGE_KEY("PLN", nullptr, 93, 268), VT_PAGE_KEY("EMER", nullptr, 93, 307),
    VT_PAGE_KEY("STAT", nullptr, 141, 272), VT_PAGE_KEY("WX", nullptr, 186, 272),
    VT_PAGE_KEY("DISP", nullptr, 234, 272), VT_PAGE_KEY("PRGS", nullptr, 141, 307),
    VT_PAGE_KEY("MSGS", nullptr, 186, 307), VT_PAGE_KEY("COMM", nullptr, 234, 307),
    {"MSG", nullptr, 338, 393, 26, 12, true},  // the message lamp (the EXEC lamp lights on the EXEC key)
};
#undef VT_CHAR_KEY
#undef VT_LSK
#undef VT_PAGE_KEY

#define VT_FKEY(name, i) {name, nullptr, 30 + (i - 1) * 40, 186, 34, 26}
constexpr LegendDef kVcomLegends[] = {
    VT_FKEY("F1", 1), VT_FKEY("F2", 2), VT_FKEY("F3", 3), VT_FKEY("F4", 4), VT_FKEY("F5", 5), VT_FKEY("F6", 6),
    VT_FKEY("F7", 7), VT_FKEY("F8", 8), VT_FKEY("F9", 9), VT_FKEY("RST", 10), VT_FKEY("PWR", 11),
    {"KEYBOARD", "KEY\nBOARD", 474, 186, 36, 26},
    {"WINDOW", nullptr, 525, 1, 14, 14},
    {"MUSIC", nullptr, 1, 1, 14, 14},
};
#undef VT_FKEY

constexpr uint32_t kLegendColour = vplat::Rgb(225, 225, 215);
constexpr uint32_t kAreaOutline = vplat::Rgb(150, 150, 156);

struct FaceLegends {
  const LegendDef* legends;
  int count;
};

FaceLegends LegendsOf(int faceBitmap) {
  if (faceBitmap == 2615 || faceBitmap == 2622) return {kVcduLegends, static_cast<int>(std::size(kVcduLegends))};
  if (faceBitmap == 2600) return {kVcomLegends, static_cast<int>(std::size(kVcomLegends))};
  return {nullptr, 0};
}

FaceLegends LegendsOfGauge(const char* gaugeName) {
  vplat::GaugeHeader* g = FindGauge(gaugeName);
  if (!g || !g->elements || !*g->elements) return {nullptr, 0};
  return LegendsOf((*g->elements)->bitmapId);
}

// The lines of a legend's text.
int LegendLines(const LegendDef& l, std::string lines[2]) {
  std::string text = l.text ? l.text : l.name;
  size_t cut = text.find('\n');
  lines[0] = text.substr(0, cut);
  if (cut == std::string::npos) return 1;
  lines[1] = text.substr(cut + 1);
  return 2;
}

struct LegendPlace {
  int lines = 0;
  std::string text[2];
  int x[2] = {0, 0};
  int y[2] = {0, 0};
};

// Where each line of a legend is painted: centred in its box, or beside a box too small for it
// (to the right in the left half of the face, to the left in the right half).
void LegendPlacement(const LegendDef& l, LegendPlace* p) {
  p->lines = LegendLines(l, p->text);
  int widest = 0;
  for (int n = 0; n < p->lines; ++n) widest = std::max(widest, static_cast<int>(p->text[n].size()) * kLegendCellWidth);
  int height = p->lines * kLegendCellHeight + (p->lines - 1) * kLegendLineGap;
  bool inside = widest <= l.width - 2 && height <= l.height - 2;
  int top = inside ? l.y + (l.height - height) / 2 : l.y + (l.height - kLegendCellHeight) / 2;
  for (int n = 0; n < p->lines; ++n) {
    int w = static_cast<int>(p->text[n].size()) * kLegendCellWidth;
    if (inside) {
      p->x[n] = l.x + (l.width - w) / 2;
    } else if (l.x < 100) {
      p->x[n] = l.x + l.width + 3;
    } else {
      p->x[n] = l.x - 3 - w;
    }
    p->y[n] = top + n * (kLegendCellHeight + kLegendLineGap);
  }
}

bool EqualNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 32) : *a;
    char y = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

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
  // The face: the library's own bitmap where the platform draws it (its key outlines are in it),
  // else the bezel's colour with each mouse area outlined.
  if (!sys::DrawGaugeBitmap(out, face->bitmapId, 0, 0)) {
    const BitmapDef* fb = Find(face->bitmapId);
    vplat::FillBox(out, 0, 0, w, h, fb ? fb->colour : 0);
    if (g->mouseRects) {
      for (vplat::MouseRect* m = g->mouseRects; m->type != vplat::kMouseEnd; ++m) {
        if (m->type == vplat::kMouseChild) Outline(out, m->x, m->y, m->width, m->height, kAreaOutline);
      }
    }
  }
  for (vplat::ElementHeader* e = face->next; e; e = e->next) {
    if (e->state & vplat::kImageHidden) continue;
    if (e->dc) {
      sys::CopyRaster(out, e->x, e->y, e->dc);
    } else if (!sys::DrawGaugeBitmap(out, e->bitmapId, e->x, e->y)) {
      const BitmapDef* b = Find(e->bitmapId);
      if (b) vplat::FillBox(out, e->x, e->y, e->x + b->width, e->y + b->height, b->colour);
    }
  }
  PaintLegends(out, face->bitmapId);
  return out;
}

void PaintLegends(vplat::DrawContext* dc, int faceBitmap) {
  FaceLegends face = LegendsOf(faceBitmap);
  vplat::Font* font = vplat::FontCreate({kLegendCellHeight, kLegendCellWidth, 400, 1, "Legend"});
  vplat::Font* before = vplat::SelectFont(dc, font);
  vplat::SetTextColour(dc, kLegendColour);
  for (int i = 0; i < face.count; ++i) {
    const LegendDef& l = face.legends[i];
    if (l.lamp) Outline(dc, l.x, l.y, l.width, l.height, kAreaOutline);
    LegendPlace place;
    LegendPlacement(l, &place);
    for (int n = 0; n < place.lines; ++n) {
      vplat::DrawTextBox(dc, place.text[n].c_str(), place.x[n], place.y[n], place.x[n] + kLegendCellWidth *
                         static_cast<int>(place.text[n].size()), place.y[n] + kLegendCellHeight, vplat::kTextLeft);
    }
  }
  vplat::SelectFont(dc, before);
  vplat::FontDelete(font);
}

int LegendCount(const char* gaugeName) { return LegendsOfGauge(gaugeName).count; }

int LegendAt(const char* gaugeName, int index, LegendInfo* out) {
  FaceLegends face = LegendsOfGauge(gaugeName);
  if (index < 0 || index >= face.count || !out) return 0;
  const LegendDef& l = face.legends[index];
  out->name = l.name;
  out->x = l.x;
  out->y = l.y;
  out->width = l.width;
  out->height = l.height;
  LegendPlace place;
  LegendPlacement(l, &place);
  out->lines = place.lines;
  for (int n = 0; n < 2; ++n) {
    out->text[n] = n < place.lines ? place.text[n] : std::string();
    out->textX[n] = place.x[n];
    out->textY[n] = place.y[n];
  }
  return 1;
}

int PressKeyByName(const char* gaugeName, const char* name) {
  FaceLegends face = LegendsOfGauge(gaugeName);
  for (int i = 0; name && i < face.count; ++i) {
    const LegendDef& l = face.legends[i];
    if (EqualNoCase(l.name, name)) return Click(l.x + l.width / 2, l.y + l.height / 2) == 1 ? 1 : -2;
  }
  return -1;
}

}  // namespace simhost
