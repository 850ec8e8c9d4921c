// The aircraft table (Administrator/Shell/AircraftScan.h) kept between runs in the product's
// aircraft folder (SimRoot + "Valtorine\Aircraft\"): MyAircraft.bin (read back at start),
// MyAircraft.bak (the previous one), and the exports MyAircraft.csv and MyLiveries.csv.
//
// MyAircraft.bin, little-endian: uint32 count N (at least 1); per entry six counted texts
// (uint16 length L, then L bytes: configuration file, folder name, type, variant, display name,
// registrations with their 0x01 marks) and four int32 (maximum gross weight, empty weight,
// no-variant flag, engine class); then the uint32 trailer 1 + 10 x N.
#pragma once
#include <cstdint>

#include "Platform/Api/Files.h"

namespace vt {

// Writes the three files from the table (nothing when it is empty). Each file is written beside
// the old one and renamed over it; the old MyAircraft.bin is kept as MyAircraft.bak. 1 all three
// written; 0 the table is empty; -1 a file could not be written (that file left as it was).
int SaveAircraftDb();
// Fills the table from MyAircraft.bin: 1 read and found whole; 0 automatic scanning is on, the
// file is missing, or it is damaged ("Bad data in aircraft db.", the table left empty).
int LoadAircraftDb();
// Reads one counted text into a column of `size` bytes (terminated): 1 read; 0 the file ends
// first or the text does not fit the column.
int ReadCountedString(vplat::File* file, char* column, int size);

}  // namespace vt
