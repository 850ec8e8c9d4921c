// FSUIPC's window-message request area as the stand-in answers it (SimHost/FsuipcServer.h): reads
// filled in place, writes applied in order, and an area with a record that does not fit, an
// unknown kind or no end word refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Platform/Api/Fsuipc.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/World.h"

namespace {

// An area written record by record, as the win32 client writes it.
struct Area {
  std::vector<uint8_t> bytes;
  void Word(uint32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + 4);
  }
  size_t Read(uint32_t offset, uint32_t size) {
    Word(simhost::kFsuipcReadRecord);
    Word(offset);
    Word(size);
    Word(0x12345678);  // the client's destination, not the server's business
    const size_t at = bytes.size();
    bytes.resize(bytes.size() + size, 0xEE);
    return at;
  }
  void Write(uint32_t offset, const void* data, uint32_t size) {
    Word(simhost::kFsuipcWriteRecord);
    Word(offset);
    Word(size);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  int32_t Answer() { return simhost::AnswerFsuipcRequests(bytes.data(), static_cast<uint32_t>(bytes.size())); }
};

class FsuipcRequestArea : public ::testing::Test {
 protected:
  void SetUp() override {
    simhost::ResetWorld();
    simhost::ResetFsuipcServer();
  }
};

TEST_F(FsuipcRequestArea, ReadsAreFilledInPlaceAndWritesTakenInOrder) {
  simhost::SetFsuipcSimulator(vplat::kFsuipcSimFs9);
  Area a;
  const size_t version = a.Read(0x3304, 4);
  const size_t simulator = a.Read(0x3308, 2);
  char name[252] = "Demo save";
  const uint16_t request = 1;
  a.Write(vplat::kFsuipcSaveName, name, sizeof name);
  a.Write(vplat::kFsuipcSaveRequest, &request, sizeof request);
  const uint32_t marker = 0xA5A5A5A5u;
  a.Write(0x66C0, &marker, 4);
  const size_t back = a.Read(0x66C0, 4);  // what was written just before
  a.Word(simhost::kFsuipcEndRecord);
  ASSERT_EQ(a.Answer(), 1);
  uint32_t v = 0, readBack = 0;
  uint16_t code = 0;
  std::memcpy(&v, &a.bytes[version], 4);
  std::memcpy(&code, &a.bytes[simulator], 2);
  std::memcpy(&readBack, &a.bytes[back], 4);
  EXPECT_NE(v, 0u);
  EXPECT_EQ(code, vplat::kFsuipcSimFs9);
  EXPECT_EQ(readBack, marker);
  ASSERT_EQ(simhost::FsuipcSaveCount(), 1);
  EXPECT_STREQ(simhost::FsuipcSaveName(0), "Demo save");
  EXPECT_EQ(simhost::FsuipcProcessCount(), 1);
}

TEST_F(FsuipcRequestArea, ABadAreaIsRefusedWholeAndChangesNothing) {
  const uint32_t marker = 7;
  struct Case {
    const char* what;
    int kind;  // 0 a write too long for the area, 1 an unknown kind, 2 no end word, 3 FSUIPC absent
  } cases[] = {{"a record past the area's end", 0}, {"an unknown kind", 1}, {"no end word", 2}, {"no FSUIPC", 3}};
  for (const Case& c : cases) {
    simhost::ResetFsuipcServer();
    Area a;
    a.Write(0x66C0, &marker, 4);
    if (c.kind == 0) {
      a.Word(simhost::kFsuipcWriteRecord);
      a.Word(0x66C4);
      a.Word(64);  // 64 bytes announced, 4 there
      a.Word(0);
    } else if (c.kind == 1) {
      a.Word(9);
      a.Word(0x66C4);
      a.Word(0);
      a.Word(simhost::kFsuipcEndRecord);
    } else if (c.kind == 3) {
      simhost::SetFsuipcAvailable(0);
      a.Word(simhost::kFsuipcEndRecord);
    }
    EXPECT_EQ(a.Answer(), 0) << c.what;
    EXPECT_EQ(simhost::FsuipcWriteCount(), 0) << c.what;
    EXPECT_EQ(simhost::FsuipcProcessCount(), 0) << c.what;
  }
  EXPECT_EQ(simhost::AnswerFsuipcRequests(nullptr, 64), 0);
}

}  // namespace
