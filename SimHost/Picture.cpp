// The device screen as text, and a small PNG encoder (deflated rows, CRC-32).
#include "SimHost/Picture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/Deflate.h"

namespace simhost {

namespace {

// The screen's text grid and, for each cell, the text run that wrote it last (-1 none).
struct ScreenGrid {
  std::vector<std::string> text;
  // Indexes into the raster's text runs, not copies, so a grid is good only until the raster is
  // cleared or drawn on again.
  std::vector<std::vector<int>> run;
};

// Both tables get rows x columns entries, and runs are placed in drawing order so that later ones
// overwrite earlier ones. False leaves the grid as it was.
bool PlaceRuns(const vplat::DrawContext* dc, int columns, int rows, ScreenGrid* g) {
  int width = vplat::RasterWidth(dc);
  int height = vplat::RasterHeight(dc);
  // At least one pixel per column and row is required, which keeps cellWidth and cellHeight at 1
  // or more for the divisions below.
  if (!dc || columns <= 0 || rows <= 0 || width < columns || height < rows) return false;
  g->text.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), ' '));
  g->run.assign(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(columns), -1));
  int cellWidth = width / columns;
  int cellHeight = height / rows;
  for (int i = 0; i < vplat::RasterTextRunCount(dc); ++i) {
    const vplat::TextRun* run = vplat::RasterTextRun(dc, i);
    // The run's vertical middle picks the row, so a text drawn a little high or low still lands in
    // its own. With cells 20 high, a run at y 38 and 16 high gives (38 + 8) / 20 = row 2.
    int row = (run->y + run->cellHeight / 2) / cellHeight;
    if (row < 0 || row >= rows) continue;
    int n = static_cast<int>(std::strlen(run->text));
    if (n == 0) continue;
    // A text takes as many columns as it has characters; its first column is found from the centre
    // of what was drawn (the font may be narrower than a column), kept on the grid.
    double centre = run->x + n * run->cellWidth / 2.0;
    // The cast cuts toward zero, so half is added with the centre's sign to round to the nearest
    // column. Four characters 8 wide at x 22 have their centre at 38; with columns 10 wide that is
    // 3.8 - 2 + 0.5 = 2.3, column 2.
    int first = static_cast<int>(centre / cellWidth - n / 2.0 + (centre >= 0 ? 0.5 : -0.5));
    // The right edge is handled before the left. A text of 30 on 24 columns gets -6 here, then 0,
    // and the loop drops its last 6 characters.
    if (first > columns - n) first = columns - n;
    if (first < 0) first = 0;
    for (int c = 0; c < n && first + c < columns; ++c) {
      // Blanks inside a run are written too: they erase older text and take over the cell's
      // ownership.
      g->text[static_cast<size_t>(row)][static_cast<size_t>(first + c)] = run->text[c];
      g->run[static_cast<size_t>(row)][static_cast<size_t>(first + c)] = i;
    }
  }
  return true;
}

// The degree sign as UTF-8 for a terminal; every other byte as it is.
std::string ForTerminal(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Plain char may be signed, in which case byte 176 reads as -80; the cast makes the comparison
    // hold either way.
    if (static_cast<unsigned char>(c) == 176) {
      out += "\xC2\xB0";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// An empty result means the grid could not be laid out. A blank screen still gives its rows of
// blanks, each ended by a newline.
std::string ScreenAsText(const vplat::DrawContext* dc, int columns, int rows) {
  ScreenGrid g;
  if (!PlaceRuns(dc, columns, rows, &g)) return std::string();
  std::string out;
  for (const std::string& line : g.text) out += line + "\n";
  return out;
}

const char* ColourName(uint32_t colour) {
  struct Named {
    uint32_t rgb;
    const char* name;
  };
  // The screen colours of both devices (the VCOM's cyan and yellow differ a little).
  static const Named kNames[] = {
      {vplat::Rgb(40, 220, 40), "green"},   {vplat::Rgb(220, 220, 220), "white"},
      {vplat::Rgb(96, 96, 220), "blue"},    {vplat::Rgb(220, 40, 40), "red"},
      {vplat::Rgb(90, 90, 90), "grey"},     {vplat::Rgb(0, 200, 200), "cyan"},
      {vplat::Rgb(0, 220, 220), "cyan"},    {vplat::Rgb(220, 220, 100), "yellow"},
      {vplat::Rgb(220, 220, 96), "yellow"},
  };
  for (const Named& n : kNames) {
    // Only an exact match counts: a shade one step off in a single channel falls through to
    // nullptr, and ScreenWithColours then prints its hex value.
    if (n.rgb == colour) return n.name;
  }
  return nullptr;
}

std::string ScreenWithColours(const vplat::DrawContext* dc, int columns, int rows) {
  ScreenGrid g;
  if (!PlaceRuns(dc, columns, rows, &g)) return std::string();
  std::string out;
  for (int r = 0; r < rows; ++r) {
    const std::string& line = g.text[static_cast<size_t>(r)];
    const std::vector<int>& owner = g.run[static_cast<size_t>(r)];
    std::string row;
    // Walks the row in stretches owned by one run. Neighbouring texts of the same colour stay
    // separate entries, while a text overwritten in its middle shows up as two.
    for (int c = 0; c < columns;) {
      int run = owner[static_cast<size_t>(c)];
      int end = c;
      while (end < columns && owner[static_cast<size_t>(end)] == run) ++end;
      std::string piece = line.substr(static_cast<size_t>(c), static_cast<size_t>(end - c));
      // Counted from the stretch's start, so c + a is the printed column: a stretch from column 19
      // holding two blanks and then "1/1" is reported as @21.
      size_t a = piece.find_first_not_of(' ');
      if (run >= 0 && a != std::string::npos) {
        piece = piece.substr(a, piece.find_last_not_of(' ') - a + 1);
        uint32_t colour = vplat::RasterTextRun(dc, run)->colour;
        // Backs the name of an unlisted colour. It must live until the row is extended below,
        // since known may point into it.
        char name[16];
        const char* known = ColourName(colour);
        if (!known) {
          std::snprintf(name, sizeof name, "#%02X%02X%02X", vplat::RedOf(colour), vplat::GreenOf(colour),
                        vplat::BlueOf(colour));
          known = name;
        }
        char at[16];
        std::snprintf(at, sizeof at, "%s@%d ", row.empty() ? "" : " ", c + static_cast<int>(a));
        row += std::string(at) + "\"" + ForTerminal(piece) + "\" " + known;
      }
      c = end;
    }
    if (!row.empty()) {
      char head[16];
      std::snprintf(head, sizeof head, "%2d: ", r);
      out += std::string(head) + row + "\n";
    }
  }
  return out;
}

namespace {

// The text's words, one blank between them.
std::string Words(const std::string& text) {
  std::string words;
  for (char c : text) {
    if (c != ' ') words += c;
    else if (!words.empty() && words.back() != ' ') words += ' ';
  }
  // The loop adds a blank only after a non-blank, so at most one can be left at the end.
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

}  // namespace

// Bad arguments give an empty vector, whereas a usable raster gives exactly one entry per row.
// Callers have to check the size before indexing.
std::vector<std::string> WholeRows(const vplat::DrawContext* dc, int columns, int rows) {
  std::vector<std::string> whole;
  int width = vplat::RasterWidth(dc);
  int height = vplat::RasterHeight(dc);
  if (!dc || columns <= 0 || rows <= 0 || width < columns || height < rows) return whole;
  whole.assign(static_cast<size_t>(rows), std::string());
  int cellHeight = height / rows;
  // Each character where it was drawn, in pixels; a later text takes the place of what it covers.
  struct Placed {
    int from, to;
    char c;
  };
  std::vector<std::vector<Placed>> placed(static_cast<size_t>(rows));
  for (int i = 0; i < vplat::RasterTextRunCount(dc); ++i) {
    const vplat::TextRun* run = vplat::RasterTextRun(dc, i);
    int row = (run->y + run->cellHeight / 2) / cellHeight;
    int n = static_cast<int>(std::strlen(run->text));
    // Characters without a width have no pixel extent to sort or measure gaps by, so such runs are
    // left out.
    if (row < 0 || row >= rows || n == 0 || run->cellWidth <= 0) continue;
    std::vector<Placed>& line = placed[static_cast<size_t>(row)];
    const int from = run->x, to = run->x + n * run->cellWidth;
    std::vector<Placed> kept;
    for (const Placed& p : line) {
      // An older character is dropped when its middle lies under the new run. One spanning 10 to
      // 18 has its middle at 14: a run starting at 14 removes it, one starting at 15 leaves it.
      const int middle = (p.from + p.to) / 2;
      if (middle < from || middle >= to) kept.push_back(p);
    }
    for (int c = 0; c < n; ++c) kept.push_back({run->x + c * run->cellWidth, run->x + (c + 1) * run->cellWidth, run->text[c]});
    line.swap(kept);
  }
  for (int r = 0; r < rows; ++r) {
    std::vector<Placed>& line = placed[static_cast<size_t>(r)];
    // Runs arrive in drawing order, not left to right. The stable sort keeps characters with the
    // same left edge in the order they were placed.
    std::stable_sort(line.begin(), line.end(), [](const Placed& a, const Placed& b) { return a.from < b.from; });
    std::string text;
    // Starting at the first character's edge keeps the left margin from being counted as a gap.
    int end = line.empty() ? 0 : line.front().from;
    for (const Placed& p : line) {
      // A gap of a character's width or more is that many blanks.
      const int cell = p.to - p.from;
      // Gaps are rounded to whole cells, half a cell counting as one. With cells 8 wide, a gap of
      // 3 adds nothing, 4 adds one blank and 12 adds two; overlapping characters give a negative
      // gap and no blank.
      for (int gap = p.from - end; gap * 2 >= cell && cell > 0; gap -= cell) text += ' ';
      text += p.c;
      end = p.to;
    }
    size_t a = text.find_first_not_of(' ');
    size_t b = text.find_last_not_of(' ');
    whole[static_cast<size_t>(r)] = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
  }
  return whole;
}

// Joins two readings of the same runs, the grid's cells and the pixel order, matched by row
// number. If the grid cannot be laid out, only the two border lines come back.
std::string FramedScreen(const vplat::DrawContext* dc, int columns, int rows) {
  std::string text = ScreenAsText(dc, columns, rows);
  const std::vector<std::string> whole = WholeRows(dc, columns, rows);
  std::string out = "+" + std::string(static_cast<size_t>(columns), '-') + "+\n";
  size_t start = 0;
  for (size_t r = 0; start < text.size(); ++r) {
    // ScreenAsText ends each line with a newline, so one is found for as long as text remains.
    size_t end = text.find('\n', start);
    // Kept in the raster's own bytes, as WholeRows gives them, so that the two compare alike;
    // ForTerminal is applied only to what is printed.
    const std::string cells = text.substr(start, end - start);
    out += "|" + ForTerminal(cells) + "|";
    // Beside a row the cells cut short or read otherwise (blanks aside), its whole text.
    if (r < whole.size() && Words(whole[r]) != Words(cells)) out += "  " + ForTerminal(whole[r]);
    out += "\n";
    start = end + 1;
  }
  out += "+" + std::string(static_cast<size_t>(columns), '-') + "+\n";
  return out;
}

std::string ColouredScreen(const vplat::DrawContext* dc, int columns, int rows) {
  ScreenGrid g;
  if (!PlaceRuns(dc, columns, rows, &g)) return std::string();
  const std::string reset = "\x1b[0m";
  std::string out = "+" + std::string(static_cast<size_t>(columns), '-') + "+\n";
  for (int r = 0; r < rows; ++r) {
    const std::string& line = g.text[static_cast<size_t>(r)];
    const std::vector<int>& owner = g.run[static_cast<size_t>(r)];
    out += "|";
    // Neither a run index nor the -1 of an empty cell, so the first cell of each row sends its own
    // sequence after the reset that ended the row before.
    int shown = -2;  // the run whose colour is set
    for (int c = 0; c < columns; ++c) {
      const int run = owner[static_cast<size_t>(c)];
      if (run != shown) {
        if (run < 0) {
          out += reset;
        } else {
          const uint32_t colour = vplat::RasterTextRun(dc, run)->colour;
          char sgr[32];
          std::snprintf(sgr, sizeof sgr, "\x1b[38;2;%d;%d;%dm", vplat::RedOf(colour), vplat::GreenOf(colour),
                        vplat::BlueOf(colour));
          out += sgr;
        }
        shown = run;
      }
      out += ForTerminal(line.substr(static_cast<size_t>(c), 1));
    }
    // The reset comes before the bar, so the frame is not drawn in the last text's colour.
    out += reset + "|\n";
  }
  out += "+" + std::string(static_cast<size_t>(columns), '-') + "+\n";
  return out;
}

namespace {

// The table is filled on the first call. Because the value is inverted on entry and again on
// return, an earlier result can be passed as crc to continue over more data.
uint32_t Crc32(const unsigned char* data, size_t size, uint32_t crc = 0) {
  static uint32_t table[256];
  static int ready = 0;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // The reflected CRC-32 polynomial that PNG uses, worked lowest bit first.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = 1;
  }
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG stores its integers high byte first: 300 becomes 00 00 01 2C.
void PutBig32(std::string& out, uint32_t v) {
  out += static_cast<char>((v >> 24) & 0xFF);
  out += static_cast<char>((v >> 16) & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

// The length counts the data alone, but the CRC covers type and data. An empty chunk such as IEND
// therefore has length 0 and still a CRC over its four type letters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  PutBig32(out, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

}  // namespace

std::string EncodePng(const vplat::DrawContext* dc) {
  int width = vplat::RasterWidth(dc);
  int height = vplat::RasterHeight(dc);
  if (!dc || width <= 0 || height <= 0) return std::string();
  // Raw scanlines: filter byte 0, then R, G, B.
  std::string raw;
  // One filter byte and three colour bytes per pixel in each row: 2 x 3 pixels take 3 * (1 + 6) =
  // 21 bytes.
  raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      uint32_t c = vplat::RasterPixel(dc, x, y);
      raw += static_cast<char>(vplat::RedOf(c));
      raw += static_cast<char>(vplat::GreenOf(c));
      raw += static_cast<char>(vplat::BlueOf(c));
    }
  }
  // Rows unfiltered (tools/png/palette-png.py reads them so), deflated.
  const std::string z = ZlibCompress(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  // The field order is fixed by the format: two 4-byte sizes and five single bytes, 13 in all.
  PutBig32(header, static_cast<uint32_t>(width));
  PutBig32(header, static_cast<uint32_t>(height));
  header += static_cast<char>(8);  // bit depth
  header += static_cast<char>(2);  // colour type RGB
  header += '\0';                  // deflate
  header += '\0';                  // filter method
  header += '\0';                  // no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", std::string());
  return png;
}

int SaveRasterPng(const vplat::DrawContext* dc, const char* hostPath) {
  std::string png = EncodePng(dc);
  // Checked before the file is opened, so a raster that gives no picture does not truncate an
  // existing file.
  if (png.empty() || !hostPath) return 0;
  std::FILE* f = std::fopen(hostPath, "wb");
  if (!f) return 0;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose stands first in the condition so that it runs even after a short write. Its result
  // counts because buffered bytes may fail only when they are flushed.
  ok = std::fclose(f) == 0 && ok;
  return ok ? 1 : 0;
}

}  // namespace simhost
