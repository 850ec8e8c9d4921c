// The pictures' deflate stream read back by zlib: every kind of input comes back byte for byte,
// matches reach across the window's edge and to its farthest distance, and a device-like picture
// of a few colours shrinks to a few per cent. A raster saved as PNG reads back pixel for pixel.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Host/Raster.h"
#include "SimHost/Deflate.h"
#include "SimHost/Picture.h"

namespace {

// Unpacks a zlib stream. The 16 spare bytes let a slightly too long result come back at its real
// length and fail the caller's comparison. An error comes back as text, such as "inflate failed:
// -3" for damaged data, so the failed comparison shows the code.
std::string Inflate(const std::string& z, size_t expected) {
  std::string out(expected + 16, '\0');
  uLongf size = static_cast<uLongf>(out.size());
  const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(z.data()),
                            static_cast<uLong>(z.size()));
  if (rc != Z_OK) return "inflate failed: " + std::to_string(rc);
  out.resize(size);
  return out;
}

// A xorshift generator: the same seed gives the same bytes on every run, so a failure can be
// repeated. The seed must not be 0, which would stay 0 and fill the string with zero bytes.
std::string Random(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    c = static_cast<char>(seed & 0xFF);
  }
  return s;
}

TEST(PictureDeflate, EveryInputInflatesBackAsItWas) {
  std::string screen;  // rows of a few colours, as the device's pictures are
  for (int y = 0; y < 552; ++y) {
    // Each row starts with a filter byte, as in a PNG, which makes 1 + 364 * 3 = 1093 bytes a row
    // and 603336 in all.
    screen += '\0';
    for (int x = 0; x < 364; ++x) {
      const bool text = (y / 12) % 2 == 0 && (x / 7 + y / 12) % 3 != 0 && x > 50 && x < 310;
      screen += text ? std::string("\x28\xDC\x28", 3) : std::string("\x10\x10\x10", 3);
    }
  }
  // The block's second copy starts 41000 bytes after the first in one case, beyond deflate's
  // 32768-byte window, and exactly 32768 bytes after it in the other.
  const std::string block = Random(1000, 7);
  struct Case {
    const char* name;
    std::string data;
    double mostRatio;  // compressed / raw at most
  };
  const Case cases[] = {
      {"empty", "", 100},
      {"one byte", "A", 100},
      {"shorter than a match", "ab", 100},
      {"one byte repeated", std::string(100000, 'x'), 0.01},
      {"random (no matches)", Random(70000, 1), 1.2},
      {"a block again beyond the window", block + Random(40000, 3) + block, 1.2},
      {"a block again at the farthest distance", block + Random(32768 - 1000, 5) + block, 1.2},
      {"matches of every length", [] {
         // Deflate's matches run from 3 to 258 bytes, so the longest runs here need more than one.
         // The bar and the change of letter keep neighbouring runs apart.
         std::string s;
         for (int n = 3; n <= 300; ++n) s += std::string(static_cast<size_t>(n), static_cast<char>('a' + n % 26)) + "|";
         return s;
       }(), 0.5},
      {"a device picture", screen, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string z = simhost::ZlibCompress(reinterpret_cast<const unsigned char*>(c.data.data()), c.data.size());
    EXPECT_EQ(Inflate(z, c.data.size()), c.data);
    // The 16 bytes allow for the stream's fixed overhead, which the empty input has too. The
    // 100000 repeated bytes may take at most 1016.
    EXPECT_LE(static_cast<double>(z.size()), c.mostRatio * static_cast<double>(c.data.size()) + 16);
  }
}

TEST(PictureDeflate, ASavedRasterReadsBackPixelForPixel) {
  vplat::DrawContext* dc = vplat::RasterCreate(96, 40);
  ASSERT_NE(dc, nullptr);
  vplat::FillBox(dc, 0, 0, 96, 40, vplat::Rgb(16, 16, 16));
  vplat::FillBox(dc, 10, 5, 40, 30, vplat::Rgb(220, 40, 40));
  vplat::SetTextColour(dc, vplat::Rgb(40, 220, 40));
  vplat::DrawTextBox(dc, "KDEN", 50, 10, 96, 30, 0);
  const std::string png = simhost::EncodePng(dc);
  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // IHDR, then the IDAT holding the deflated rows.
  const size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // A chunk's length is the four bytes before its type, highest first. The casts to unsigned char
  // keep a byte of 0x80 or more from being sign-extended into the others.
  const uint32_t size = (static_cast<uint32_t>(static_cast<unsigned char>(png[idat - 4])) << 24) |
                        (static_cast<uint32_t>(static_cast<unsigned char>(png[idat - 3])) << 16) |
                        (static_cast<uint32_t>(static_cast<unsigned char>(png[idat - 2])) << 8) |
                        static_cast<uint32_t>(static_cast<unsigned char>(png[idat - 1]));
  // The data starts after the four letters of the type. All rows must be in this first IDAT, 40 *
  // 289 = 11560 bytes once inflated.
  const std::string rows = Inflate(png.substr(idat + 4, size), 40 * (1 + 96 * 3));
  ASSERT_EQ(rows.size(), 40u * (1 + 96 * 3)) << rows;
  for (int y = 0; y < 40; ++y) {
    // With filter 0 the bytes are the colours themselves, so they can be compared directly.
    EXPECT_EQ(rows[static_cast<size_t>(y) * (1 + 96 * 3)], '\0');  // unfiltered
    for (int x = 0; x < 96; ++x) {
      const uint32_t c = vplat::RasterPixel(dc, x, y);
      // Pixel 10,5 is at 5 * 289 + 1 + 30 = 1476. The raster itself is the reference, so the drawn
      // text needs no expected shape.
      const size_t at = static_cast<size_t>(y) * (1 + 96 * 3) + 1 + static_cast<size_t>(x) * 3;
      ASSERT_EQ(static_cast<unsigned char>(rows[at]), vplat::RedOf(c)) << x << "," << y;
      ASSERT_EQ(static_cast<unsigned char>(rows[at + 1]), vplat::GreenOf(c)) << x << "," << y;
      ASSERT_EQ(static_cast<unsigned char>(rows[at + 2]), vplat::BlueOf(c)) << x << "," << y;
    }
  }
  vplat::RasterDestroy(dc);
}

}  // namespace
