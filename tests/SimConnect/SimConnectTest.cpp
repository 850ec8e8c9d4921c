// The SimConnect link where no simulator answers (the host test program links no stand-in; under
// wine there is no SimConnect.dll): the FS9 fallback of the simulator check, the request log, and
// the dispatch procedure fed with messages built here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/Api/SimConnect.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimDefinitions.h"
#include "SimLink/SimState.h"
#include "Weather/SimFlightPlan.h"
#include "tests/SimConnect/SimLinkFixture.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"

namespace {

using simtest::SimLinkFixture;

// ---- the simulator check without SimConnect ---------------------------------------------------

TEST_F(SimLinkFixture, WithoutSimConnectTheCheckTakesTheFs9Path) {
  vt::SimulatorKind.P3dVersion = 0;
  vt::CheckSimInterface(0);

  EXPECT_EQ(vt::SimulatorKind.Generation, 9);
  EXPECT_EQ(vt::SimulatorKind.DetectedGeneration, 9);
  EXPECT_EQ(vt::SimConnectHandle, nullptr);
  EXPECT_EQ(vt::SimConnectLinkOpen, 0);
  EXPECT_EQ(vt::FsuipcLinked, 0);
  EXPECT_EQ(vt::SimLinkAvailable, 0);
  EXPECT_EQ(vt::SimStateReceived, 1);

  // Open failures: -2147467259 is the refusal code (0x80004005); FSUIPC answers "no simulator" (2).
  std::vector<std::string> expected = {
      "Checking Interface to simulator",
      "Checking for SimConnect",
      "SimConnect_Open() failed, returning -2147467259",
      "Checking for FSUIPC",
      "FSUIPC for FS9 not initialized - 2",
  };
  EXPECT_EQ(LinesFrom("Checking Interface to simulator"), expected);
}

TEST_F(SimLinkFixture, SimConnectOnlyCheckReturnsAfterTheAttemptAndKeepsTheKind) {
  vt::SimulatorKind.P3dVersion = 3;  // known: the folder is not searched
  vt::CheckSimInterface(1);
  // A refused open with the SimConnect-only flag changes nothing but the generation of step 1.
  EXPECT_EQ(vt::SimulatorKind.Generation, 10);
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 3);
  EXPECT_FALSE(Logged("Checking for FSUIPC"));
  EXPECT_FALSE(Logged("SimConnect_Open() failed, returning -2147467259"));
}

// ---- the request log --------------------------------------------------------------------------

TEST_F(SimLinkFixture, RequestLogCutsNamesAndWrapsItsCount) {
  std::string longName(80, 'N');
  EXPECT_EQ(vt::LogSimConnectCall(5, longName.c_str()), 1);
  EXPECT_EQ(std::string(vt::SimConnectRequestLog[0].Name), std::string(63, 'N'));
  EXPECT_EQ(vt::SimConnectRequestLog[0].Data, 5);
  EXPECT_EQ(vt::SimConnectRequestLog[0].PacketId, 0u);  // no connection: no packet

  for (int i = 1; i < vt::kRequestLogSize - 1; i++) vt::LogSimConnectCall(i, "x");
  EXPECT_EQ(vt::SimConnectRequestCount, vt::kRequestLogSize - 1);
  EXPECT_EQ(vt::LogSimConnectCall(0, "last"), 0);  // the 32768th entry: the count starts again
  EXPECT_EQ(vt::LogSimConnectCall(0, "first again"), 1);
  EXPECT_STREQ(vt::SimConnectRequestLog[0].Name, "first again");
}

TEST_F(SimLinkFixture, RequestLogFindsTheNewestEntryOfAPacketAlsoAcrossTheWrap) {
  // Entries get their packet ids from the connection; here they are set by hand.
  auto put = [](int data, const char* name, uint32_t packet) {
    int count = vt::SimConnectRequestCount;
    vt::LogSimConnectCall(data, name);
    vt::SimConnectRequestLog[count].PacketId = packet;
  };
  put(1, "older", 40);
  put(2, "newer", 40);
  put(3, "other", 41);
  EXPECT_EQ(vt::FindSimConnectRequest(40), 1);
  EXPECT_EQ(vt::FindSimConnectRequest(41), 2);
  EXPECT_EQ(vt::FindSimConnectRequest(42), -1);

  // Fill the ring up to its end: packet 77 sits in the last slot, then the count wraps.
  for (int i = vt::SimConnectRequestCount; i < vt::kRequestLogSize - 1; i++) put(0, "fill", 1000);
  put(9, "before the wrap", 77);
  ASSERT_EQ(vt::SimConnectRequestCount, 0);
  put(10, "after the wrap", 78);
  EXPECT_EQ(vt::FindSimConnectRequest(78), 0);
  EXPECT_EQ(vt::FindSimConnectRequest(77), vt::kRequestLogSize - 1);  // still named after the wrap
}

// ---- the dispatch fed by hand -----------------------------------------------------------------

// An object-data message of exactly the given block, in a buffer of exactly its size.
std::vector<uint8_t> ObjectData(uint32_t recvId, uint32_t request, uint32_t objectId, uint32_t entry, uint32_t outOf,
                                const void* block, size_t blockSize) {
  std::vector<uint8_t> m(vplat::kScObjectDataHeaderSize + blockSize, 0);
  vplat::ScRecvObjectData head{};
  head.Header.Size = static_cast<uint32_t>(m.size());
  head.Header.Id = recvId;
  head.RequestId = request;
  head.ObjectId = objectId;
  head.EntryNumber = entry;
  head.OutOf = outOf;
  std::memcpy(m.data(), &head, vplat::kScObjectDataHeaderSize);
  if (blockSize) std::memcpy(m.data() + vplat::kScObjectDataHeaderSize, block, blockSize);
  return m;
}

void Dispatch(std::vector<uint8_t>& m) {
  vt::SimConnectDispatch(reinterpret_cast<vplat::ScRecv*>(m.data()), static_cast<uint32_t>(m.size()), nullptr);
}

TEST_F(SimLinkFixture, StationBlocksCopyNoMoreThanTheMessageHolds) {
  // A state block with 320 stations, then station answers that hold only 3 stations.
  vt::SimStateBlock state{};
  state.SimOnGround = 1.0;
  state.PlaneLatitude = 47.449;
  state.PlaneLongitude = -122.309;
  state.PayloadStationCount = 320;
  auto s = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqState, 1, 1, 1, &state, sizeof state);
  Dispatch(s);
  ASSERT_EQ(vt::StationCountDefined, 320);

  double weights[4 + 3] = {1.0, 433.0, 47.449, -122.309, 180.0, 190.0, 200.0};
  auto w = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqStationWeights, 1, 1, 1, weights, sizeof weights);
  Dispatch(w);  // would read 32 + 8 x 320 bytes past a 56-byte block without the bound
  EXPECT_EQ(vt::StationWeightsLength, static_cast<int>(sizeof weights));
  EXPECT_EQ(vt::StationWeights.Weight[2], 200.0);
  EXPECT_EQ(vt::StationWeights.Weight[3], 0.0);

  std::vector<uint8_t> names(32 + 256 * 3, 0);
  std::memcpy(names.data(), weights, 32);
  std::strcpy(reinterpret_cast<char*>(names.data()) + 32 + 256, "Forward Cargo");
  auto n = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqStationNames, 1, 1, 1, names.data(), names.size());
  Dispatch(n);
  EXPECT_EQ(vt::StationNamesLength, static_cast<int>(names.size()));
  EXPECT_STREQ(vt::StationNames.Name[1], "Forward Cargo");
}

TEST_F(SimLinkFixture, TruncatedMessagesAreNotRead) {
  // A state answer cut after 20 bytes of its block is dropped (the position test needs 32).
  vt::SimStateBlock state{};
  state.SimOnGround = 1.0;
  state.PlaneLatitude = 10.0;
  state.PlaneLongitude = 10.0;
  auto s = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqState, 1, 1, 1, &state, 20);
  Dispatch(s);
  EXPECT_EQ(vt::SimStateRecord.PlaneLatitude, 0.0);

  // Messages shorter than their kind's fixed part.
  vplat::ScRecv tiny{};
  tiny.Id = vplat::kScRecvException;
  tiny.Size = sizeof tiny;
  std::vector<uint8_t> bytes(sizeof tiny);
  std::memcpy(bytes.data(), &tiny, sizeof tiny);
  Dispatch(bytes);
  tiny.Id = vplat::kScRecvSystemState;
  std::memcpy(bytes.data(), &tiny, sizeof tiny);
  Dispatch(bytes);
  EXPECT_EQ(vt::AirFilePath[0], '\0');
}

struct AiEntryCase {
  uint32_t entry;
  uint32_t outOf;
  int storedRow;  // -1: not stored
  int complete;
  int count;
};

class AiEntries : public SimLinkFixture, public ::testing::WithParamInterface<AiEntryCase> {};

TEST_P(AiEntries, StoredByEntryNumberAndCompletedByTheLastEntry) {
  const AiEntryCase& c = GetParam();
  vt::AiObjectRecord o{};
  std::strcpy(o.AtcId, "N123AB");
  std::strcpy(o.Category, "Airplane");
  o.Latitude = 47.45;
  o.Longitude = -122.31;
  o.LightNavOn = 1.0;
  auto m = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqAiObjects, 555, c.entry, c.outOf, &o, sizeof o);
  Dispatch(m);
  if (c.storedRow >= 0) {
    EXPECT_EQ(vt::AiObjectTable.Rows[c.storedRow].ObjectId, 555u);
    EXPECT_STREQ(vt::AiObjectTable.Rows[c.storedRow].AtcId, "N123AB");
    EXPECT_EQ(vt::AiObjectTable.Rows[c.storedRow].NavLight, 1.0);
  } else {
    for (const vt::AiObjectRow& row : vt::AiObjectTable.Rows) ASSERT_NE(row.ObjectId, 555u);
  }
  EXPECT_EQ(vt::AiObjectTable.Complete, c.complete);
  EXPECT_EQ(vt::AiObjectTable.Count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Entries, AiEntries,
                         ::testing::Values(AiEntryCase{1, 3, 0, 0, 3}, AiEntryCase{3, 3, 2, 1, 3},
                                           AiEntryCase{0, 0, -1, 1, 0},        // an empty answer
                                           AiEntryCase{1024, 1024, 1023, 1, 1024},
                                           AiEntryCase{1025, 1025, -1, 1, 1024},  // past the table
                                           AiEntryCase{1025, 2000, -1, 0, 1024}));

TEST_F(SimLinkFixture, AnAiEntryWithoutPositionIsNotStored) {
  vt::AiObjectRecord o{};
  o.Latitude = 47.45;  // longitude 0
  auto m = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqAiObjects, 9, 1, 1, &o, sizeof o);
  Dispatch(m);
  EXPECT_EQ(vt::AiObjectTable.Rows[0].ObjectId, 0u);
  EXPECT_EQ(vt::AiObjectTable.Complete, 1);
}

TEST_F(SimLinkFixture, RepumpIsAskedOnlyOnTheFsxFamily) {
  vt::AiObjectRecord o{};
  o.Latitude = 1.0;
  o.Longitude = 1.0;
  auto m = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqAiObjects, 9, 1, 2, &o, sizeof o);
  vt::SimulatorKind.P3dVersion = 0;
  vt::RepumpRequested = 0;
  Dispatch(m);
  EXPECT_EQ(vt::RepumpRequested, 1);
  vt::SimulatorKind.P3dVersion = 4;
  vt::RepumpRequested = 0;
  Dispatch(m);
  EXPECT_EQ(vt::RepumpRequested, 0);
  // The last entry asks for none.
  auto last = ObjectData(vplat::kScRecvSimObjectDataByType, vt::kReqAiObjects, 9, 2, 2, &o, sizeof o);
  vt::SimulatorKind.P3dVersion = 0;
  vt::RepumpRequested = 0;
  Dispatch(last);
  EXPECT_EQ(vt::RepumpRequested, 0);
}

TEST_F(SimLinkFixture, WeatherTextIsBoundedByTheMessage) {
  // An observation whose text fills the message to its last byte, without a terminator.
  std::string text = "KSEA 031053Z 18008KT 10SM FEW045 14/07 A3012";
  std::vector<uint8_t> m(vplat::kScWeatherHeaderSize + text.size(), 0);
  vplat::ScRecv head{static_cast<uint32_t>(m.size()), 4, vplat::kScRecvWeatherObservation};
  std::memcpy(m.data(), &head, sizeof head);
  uint32_t request = vt::kReqWeather;
  std::memcpy(m.data() + 12, &request, 4);
  std::memcpy(m.data() + vplat::kScWeatherHeaderSize, text.data(), text.size());
  Dispatch(m);
  EXPECT_EQ(std::string(vt::SimWeatherReply.MetarText), text);
  EXPECT_EQ(vt::SimWeatherReply.ReplyAvailable, 1);
  EXPECT_EQ(vt::SimWeatherReply.NoObservation, 0);
}

TEST_F(SimLinkFixture, NothingIsSentOrShownWithoutAConnection) {
  vt::OptionSettings.VOICETEXT_SECONDS = 10;
  EXPECT_EQ(vt::ShowSimText("Welcome aboard"), 0);
  vt::scpy(vt::FlightPlan.Path, sizeof vt::FlightPlan.Path, "C:\\Sim\\Plans\\KSEAKPDX.pln");
  vt::PlanLoadExpected = 1;
  EXPECT_EQ(vt::LoadSimFlightPlan(), 0);
  EXPECT_EQ(vt::PlanLoadExpected, 0);
  EXPECT_EQ(vt::PumpSimConnect(), 0);
  vt::SetSimData(20, 12, 0);  // no handle: not even the error line
  EXPECT_FALSE(Logged("ERROR: SimConnect Fuel Write Error=-2147467259 Tank=12 Wgt=0.000000"));
}

}  // namespace
