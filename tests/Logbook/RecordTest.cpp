// The flight record's byte layout: each field little-endian at its offset, and back.
#include <gtest/gtest.h>

#include <cstring>

#include "Foundation/LogRecord.h"
#include "tests/Logbook/LogbookFixture.h"

namespace {

// The bytes are joined by hand, so the check doesn't depend on the host's byte order and works at
// offsets that are no multiple of four, such as 22. The bytes 08 07 06 05 give 0x05060708. The
// cast comes before the shift because a byte of 0x80 or more, shifted by 24 as an int, would reach
// the sign bit.
uint32_t U32(const uint8_t* b, int off) {
  return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
         (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
uint16_t U16(const uint8_t* b, int off) { return static_cast<uint16_t>(b[off] | (b[off + 1] << 8)); }

TEST(LogRecord, FieldsLandAtTheirOffsetsLittleEndian) {
  vt::logrec r{};
  r.Complainer = 13;
  LBT_SET(r.InAirport, "EGLL");
  r.ContractNo = 0xBEEF;
  r.PenaltyWaivers = 0x0102030405060708ULL;
  r.LegCarry = -2;
  r.Logno = 123456;
  r.Seq = 0x0A0B;
  r.Status = 1;
  LBT_SET(r.ACType, "A321neo");
  LBT_SET(r.DST, "LFPG");
  r.Payload = -1;
  r.OutYear = -2015;
  r.LocalOutYear = 2015;
  r.LocalInMin = 59;
  r.Minutes = 0x11223344;
  LBT_SET(r.Code, "XX");
  r.MaxG = 25000;
  r.FuelBurn = 70000;
  LBT_SET(r.Remarks[4], "LAST");
  r.InWeight = 1.5f;  // 0x3FC00000
  r.InFuel = 0xFFFE;

  uint8_t b[vt::kLogrecSize];
  // A fill other than zero makes a skipped byte visible; on a zeroed buffer the checks for 0
  // further down would pass even if nothing were written there.
  std::memset(b, 0xCC, sizeof b);
  vt::EncodeLogrec(r, b);
  EXPECT_EQ(b[6], 13);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 9)), "EGLL");
  EXPECT_EQ(U16(b, 14), 0xBEEF);
  // The 64-bit value is checked as two halves, the low one first: 05060708 at 22, then 01020304 at
  // 26.
  EXPECT_EQ(U32(b, 22), 0x05060708u);
  EXPECT_EQ(U32(b, 26), 0x01020304u);
  EXPECT_EQ(U16(b, 30), 0xFFFE);
  EXPECT_EQ(U32(b, 32), 123456u);
  EXPECT_EQ(U16(b, 36), 0x0A0B);
  EXPECT_EQ(b[40], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 48)), "A321neo");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 89)), "LFPG");
  EXPECT_EQ(U32(b, 100), 0xFFFFFFFFu);
  EXPECT_EQ(U16(b, 120), static_cast<uint16_t>(-2015));
  EXPECT_EQ(U16(b, 122), 2015);
  EXPECT_EQ(U16(b, 150), 59);
  EXPECT_EQ(U32(b, 152), 0x11223344u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 156)), "XX");
  EXPECT_EQ(U16(b, 208), 25000);
  EXPECT_EQ(U32(b, 240), 70000u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 264)), "LAST");
  EXPECT_EQ(U32(b, 270), 0x3FC00000u);
  EXPECT_EQ(U16(b, 274), 0xFFFE);
  // Every byte is written: nothing of the 0xCC fill is left in the zero fields.
  EXPECT_EQ(b[0], 0);
  // Offset 99 is the last byte before Payload at 100, and 269 the last before InWeight at 270.
  EXPECT_EQ(b[99], 0);
  EXPECT_EQ(b[269], 0);

  vt::logrec back;
  vt::DecodeLogrec(b, &back);
  uint8_t again[vt::kLogrecSize];
  vt::EncodeLogrec(back, again);
  // Encoding the decoded record again compares bytes rather than structs, whose padding is
  // undefined. A field lost in decoding would differ here.
  EXPECT_EQ(std::memcmp(again, b, sizeof b), 0);
  EXPECT_EQ(back.PenaltyWaivers, r.PenaltyWaivers);
  EXPECT_EQ(back.OutYear, -2015);
  EXPECT_FLOAT_EQ(back.InWeight, 1.5f);
  EXPECT_STREQ(back.Remarks[4], "LAST");
}

TEST(LogRecord, DecodeEndsEveryTextInsideItsField) {
  uint8_t b[vt::kLogrecSize];
  std::memset(b, 'Z', sizeof b);  // no zero anywhere: every text runs to the end of its field
  vt::logrec r;
  vt::DecodeLogrec(b, &r);
  // The input holds no terminator, so these lengths hold only if the decoder writes one itself.
  EXPECT_EQ(std::strlen(r.InAirport), 4u);
  EXPECT_EQ(std::strlen(r.ACType), 15u);
  EXPECT_EQ(std::strlen(r.ACID), 15u);
  EXPECT_EQ(std::strlen(r.SRC), 4u);
  EXPECT_EQ(std::strlen(r.DST), 4u);
  EXPECT_EQ(std::strlen(r.ALT), 4u);
  EXPECT_EQ(std::strlen(r.Code), 2u);
  for (const auto& remark : r.Remarks) EXPECT_EQ(std::strlen(remark), 4u);
  // 'Z' is 0x5A.
  EXPECT_EQ(r.Logno, 0x5A5A5A5A);
}

}  // namespace
