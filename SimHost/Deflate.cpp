// Deflate with LZ77 and the fixed Huffman codes (SimHost/Deflate.h).
#include "SimHost/Deflate.h"

#include <cstdint>
#include <vector>

namespace simhost {
namespace {

// Also the size of the ring of chain links, where position p uses slot p % 32768.
constexpr size_t kWindow = 32768;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kChainLimit = 48;  // candidates tried at each position

// Lengths 3..258 as codes 257..285: the first length of each code and its extra bits.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
// The last code stands for 258 alone, so it has no extra bits although 227 with 5 bits could reach
// that length.
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances 1..32768 as codes 0..29.
constexpr uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits written least significant first, as deflate packs them.
struct BitWriter {
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  // `value` must have no bits above the low n. At most 7 bits wait between calls and the longest n
  // used is 13, so 32 bits hold them.
  void Put(uint32_t value, int n) {
    bits |= value << count;
    count += n;
    while (count >= 8) {
      out += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  }
  // A Huffman code goes out from its most significant bit.
  void PutCode(uint32_t code, int n) {
    uint32_t reversed = 0;
    for (int i = 0; i < n; ++i) reversed |= ((code >> i) & 1u) << (n - 1 - i);
    Put(reversed, n);
  }
  // Pads the last partial byte with zero bits, because the checksum after it must start on a byte
  // boundary.
  void Flush() {
    if (count > 0) out += static_cast<char>(bits & 0xFF);
    bits = 0;
    count = 0;
  }
};

// The fixed literal/length code of a symbol 0..287.
void PutSymbol(BitWriter& w, int symbol) {
  if (symbol < 144) w.PutCode(0x30 + static_cast<uint32_t>(symbol), 8);
  else if (symbol < 256) w.PutCode(0x190 + static_cast<uint32_t>(symbol - 144), 9);
  else if (symbol < 280) w.PutCode(static_cast<uint32_t>(symbol - 256), 7);
  else w.PutCode(0xC0 + static_cast<uint32_t>(symbol - 280), 8);
}

// Takes lengths 3..258 and distances from 1, searching each table from its top for the largest
// base that fits. Length 20 gives base 19, symbol 269 and extra value 1 in 2 bits; distance 100
// gives base 97, code 13 and extra value 3 in 5 bits.
void PutMatch(BitWriter& w, size_t length, size_t distance) {
  int code = 28;
  while (kLengthBase[code] > length) --code;
  PutSymbol(w, 257 + code);
  w.Put(static_cast<uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
  int d = 29;
  while (kDistanceBase[d] > distance) --d;
  w.PutCode(static_cast<uint32_t>(d), 5);
  w.Put(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads three bytes, so callers check that they exist. Different triples may share a hash; the
// byte comparison in the match search sorts them out.
uint32_t Hash(const unsigned char* p) {
  const uint32_t v = (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

// Greedy: each position takes the longest match found, else one literal. Empty input reads no data
// and yields the header, an empty block and checksum 1: 78 5E 03 00 00 00 00 01.
std::string ZlibCompress(const unsigned char* data, size_t size) {
  BitWriter w;
  w.out += static_cast<char>(0x78);  // deflate, 32 KiB window
  w.out += static_cast<char>(0x5E);  // (0x785E is a multiple of 31)
  w.Put(1, 1);                       // the final block
  w.Put(1, 2);                       // fixed Huffman codes
  std::vector<int32_t> head(size_t{1} << kHashBits, -1);
  std::vector<int32_t> previous(kWindow, -1);
  auto insert = [&](size_t at) {
    if (at + kMinMatch > size) return;
    const uint32_t h = Hash(data + at);
    // The old head must be saved as this position's link before it is replaced, or the chain is
    // lost.
    previous[at % kWindow] = head[h];
    head[h] = static_cast<int32_t>(at);
  };
  size_t at = 0;
  while (at < size) {
    size_t bestLength = 0, bestDistance = 0;
    if (at + kMinMatch <= size) {
      const size_t most = size - at < kMaxMatch ? size - at : kMaxMatch;
      int32_t candidate = head[Hash(data + at)];
      for (int tries = 0; candidate >= 0 && tries < kChainLimit; ++tries) {
        const size_t from = static_cast<size_t>(candidate);
        if (at - from > kWindow - 1 || from >= at) break;
        size_t n = 0;
        while (n < most && data[from + n] == data[at + n]) ++n;
        // Chains run from newest to oldest, so on equal lengths the nearer match stays, which
        // never needs more distance bits.
        if (n > bestLength) {
          bestLength = n;
          bestDistance = at - from;
          if (n == most) break;
        }
        const int32_t next = previous[from % kWindow];
        if (next >= candidate) break;  // the slot was taken by a newer position
        candidate = next;
      }
    }
    if (bestLength >= kMinMatch) {
      PutMatch(w, bestLength, bestDistance);
      // Positions inside the match are entered too, so that later matches can start there.
      for (size_t i = 0; i < bestLength; ++i) insert(at + i);
      at += bestLength;
    } else {
      PutSymbol(w, data[at]);
      insert(at);
      ++at;
    }
  }
  PutSymbol(w, 256);  // end of block
  w.Flush();
  uint32_t a = 1, b = 0;
  for (size_t i = 0; i < size; ++i) {
    // Reducing at each byte keeps both sums below 65536, so they fit the two halves of the
    // checksum, stored high byte first.
    a = (a + data[i]) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = (b << 16) | a;
  for (int shift = 24; shift >= 0; shift -= 8) w.out += static_cast<char>((adler >> shift) & 0xFF);
  return w.out;
}

}  // namespace simhost
