// A small deflate compressor for the pictures the stand-in and the tools save: LZ77 matches over a
// 32 KiB window coded with deflate's fixed Huffman codes, in one final block, wrapped as a zlib
// stream (header, data, Adler-32). Any inflater reads it; the screens and pages it is made for
// (large areas of one colour) shrink to a few per cent. No outside library, so that the win32
// programs build with it as well.
#pragma once
#include <cstddef>
#include <string>

namespace simhost {

// The zlib stream of the bytes.
std::string ZlibCompress(const unsigned char* data, size_t size);

}  // namespace simhost
