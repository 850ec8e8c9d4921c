// The flight-state file: a flight in progress as a flat run of items with no tags, in one order that
// the writer and the reader walk alike (WalkFlightState). Every element is little-endian on both
// targets: int32, int16, byte, float, double, int64, string (int16 length, then the characters, no
// terminator) and record (a fixed block of raw bytes, here the 276-byte flight record through its
// codec). Every element written or read counts one item; the last item is the number written
// before it.
//
// File: <data folder>Saves\<airline>_<model>.sav; its dated copy
// Saves\<airline>_<model>_<flight number>_<stamp>-backup.sav.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Platform/Api/Files.h"

namespace vt {

// The version triple the file starts with; the build number goes up whenever the item list changes,
// so a file of another list is refused.
constexpr int32_t kStateMajor = 1;
constexpr int32_t kStateMinor = 8;
constexpr int32_t kStateBuild = 114;
constexpr int32_t kStateDeviceType = 0;
constexpr int kStateModelChars = 10;  // the aircraft model part of the file name

// How a walk treats the items: write them, read them only to check the file (nothing stored), read
// them into the live state, or only measure the layout (no file: each table walked for one entry,
// the sizes of the fixed records summed).
enum class StateMode { Write, Check, Apply, Measure };

struct StateIo {
  StateMode Mode = StateMode::Write;
  vplat::File* File = nullptr;
  int32_t Items = 0;       // items written or read so far
  int Failed = 0;          // a write failed
  int PastEnd = 0;         // a read met the end of the file
  int Refused = 0;         // a count beyond its table or a negative string length
  int64_t Layout = 0;      // Measure: the sizes of the fixed records walked
};

// One element each; in a read mode the destination is set (Apply) or left alone (Check) and the value
// read is returned through the result where the walk needs it (counts).
void StateI32(StateIo& io, int32_t& value);
void StateI16(StateIo& io, int16_t& value);
void StateU16(StateIo& io, uint16_t& value);
void StateByte(StateIo& io, uint8_t& value);
void StateChar(StateIo& io, char& value);
void StateFloat(StateIo& io, float& value);
void StateDouble(StateIo& io, double& value);
// A double kept as a 4-byte float in the file (read back widened).
void StateDoubleAsFloat(StateIo& io, double& value);
void StateI64(StateIo& io, int64_t& value);
// A string of a field of `size` bytes: written as strnlen(text, size - 1) characters; read back cut to
// size - 1 characters with the rest skipped, so the items after it stay in step.
void StateString(StateIo& io, char* text, int size);
// A string of a character-array field.
template <size_t N>
void StateText(StateIo& io, char (&text)[N]) {
  StateString(io, text, static_cast<int>(N));
}
// An int field written as int32 (ints of the live state are at least 32 bits).
void StateInt(StateIo& io, int& value);
// A table count: written as int32; read, it is refused when negative or above max. Returns the count
// the walk loops over (the stored one when reading).
int StateCount(StateIo& io, int32_t& count, int max);

// A fixed record kept as its raw bytes (one item). Only for records of fixed-width numbers and
// character arrays, which lie the same in memory on both targets; a read record's texts are cut to
// their fields with StateCut.
void StateBytes(StateIo& io, void* data, size_t size);
template <class T>
void StateRaw(StateIo& io, T& record) {
  static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>, "a raw record holds no pointers");
  StateBytes(io, &record, sizeof record);
}
// Terminates a text field of a record that was read raw.
template <size_t N>
void StateCut(const StateIo& io, char (&text)[N]) {
  if (io.Mode == StateMode::Apply) text[N - 1] = 0;
}
template <size_t N, size_t M>
void StateCut(const StateIo& io, char (&texts)[M][N]) {
  for (auto& t : texts) StateCut(io, t);
}

// The layout of the item list: the sizes of its fixed records, so that a file written before a
// record changed is refused as another version.
int32_t FlightStateLayout();

// Walks every item after the header (items 7 on) and before the final count, in the file's order.
void WalkFlightState(StateIo& io);

// The file's name and its backup's (see above); 1, or 0 when no name can be made (no airline or
// model, a name part refused by SafeNamePart, or a path too long).
int FlightStatePath(char* out, int size);
int FlightStateBackupPath(char* out, int size);

// The two trailing texts of the flight (kept last in the file).
extern char FlightTrailText[2][256];

}  // namespace vt
