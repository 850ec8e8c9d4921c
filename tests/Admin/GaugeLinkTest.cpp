// The switch requests and the channel lock behind the gauge exports.
#include <gtest/gtest.h>

#include <array>

#include "Administrator/Shell/GaugeLink.h"

namespace {

using Cells = std::array<int32_t, vt::kSwitchRequestCount>;

Cells Collect(int32_t fill = 0) {
  Cells c;
  c.fill(fill);
  vt::HandOverSwitches(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
  return c;
}

class GaugeLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { vt::ResetGaugeLinkState(); }
};

TEST_F(GaugeLinkTest, LinkLevelIsEight) {
  int32_t level = 0;
  vt::ReportLinkLevel(&level);
  EXPECT_EQ(level, 8);
  vt::ReportLinkLevel(nullptr);  // no cell: nothing written, nothing breaks
}

// Each one-shot request is handed over once, in its own cell, and cleared; raising it twice
// before a collection still reports it once.
TEST_F(GaugeLinkTest, OneShotRequestsAreHandedOverOnce) {
  const int oneShots[] = {vt::kRequestSeatBelts, vt::kRequestSmoking, vt::kRequestAttendant,
                          vt::kRequestDeviceWindow, vt::kRequestSayAgain};
  for (int request : oneShots) {
    SCOPED_TRACE(request);
    vt::ResetGaugeLinkState();
    ASSERT_EQ(vt::RaiseSwitchRequest(request), 1);
    ASSERT_EQ(vt::RaiseSwitchRequest(request), 1);
    Cells expected{};
    expected[static_cast<size_t>(request - 1)] = 1;
    EXPECT_EQ(Collect(7), expected);
    EXPECT_EQ(Collect(7), Cells{});
  }
}

TEST_F(GaugeLinkTest, ReleaseApprovalStaysRaised) {
  vt::RaiseSwitchRequest(vt::kRequestReleaseApproved);
  vt::RaiseSwitchRequest(vt::kRequestSeatBelts);
  EXPECT_EQ(Collect(), (Cells{1, 0, 0, 0, 1, 0}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Collect(), (Cells{0, 0, 0, 0, 1, 0}));
}

TEST_F(GaugeLinkTest, UnknownRequestRaisesNothing) {
  EXPECT_EQ(vt::RaiseSwitchRequest(0), 0);
  EXPECT_EQ(vt::RaiseSwitchRequest(7), 0);
  EXPECT_EQ(Collect(), Cells{});
}

// A caller that gives no cell for a request does not lose it.
TEST_F(GaugeLinkTest, MissingCellLeavesItsRequestPending) {
  vt::RaiseSwitchRequest(vt::kRequestSmoking);
  vt::RaiseSwitchRequest(vt::kRequestSayAgain);
  int32_t belts = 5, attendant = 5, window = 5, release = 5, sayAgain = 5;
  EXPECT_EQ(vt::HandOverSwitches(&belts, nullptr, &attendant, &window, &release, &sayAgain), 1);
  EXPECT_EQ(sayAgain, 1);
  EXPECT_EQ(belts, 0);
  EXPECT_EQ(Collect(), (Cells{0, 1, 0, 0, 0, 0}));
}

// While the external client holds the channel, GetSwitches writes nothing and the requests wait
// for the client; ClearLock from a gauge does not free the client's lock.
TEST_F(GaugeLinkTest, ClientHeldChannelKeepsRequestsAndLock) {
  vt::RaiseSwitchRequest(vt::kRequestSeatBelts);
  vt::RaiseSwitchRequest(vt::kRequestReleaseApproved);
  vt::TakeClientLock();
  EXPECT_EQ(Collect(9), (Cells{9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(vt::ReleaseGaugeLock(), 0);
  int32_t locked = 0;
  EXPECT_EQ(vt::ReportLockFlag(&locked), 1);
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(vt::ChannelLock.Owner, vt::kLockOwnerClient);
  EXPECT_EQ(vt::GaugeHoldsLock(), 0);

  // The client's own state packet collects them.
  int32_t client[vt::kSwitchRequestCount] = {};
  vt::CollectSwitchesForClient(client);
  EXPECT_EQ(Cells(std::to_array(client)), (Cells{1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(vt::ReleaseClientLock(), 1);
  EXPECT_EQ(vt::ReportLockFlag(nullptr), 0);
  EXPECT_EQ(Collect(), (Cells{0, 0, 0, 0, 1, 0}));
}

TEST_F(GaugeLinkTest, GaugeLockIsFreedOnlyByTheGauge) {
  int32_t locked = 5;
  vt::ReportLockFlag(&locked);
  EXPECT_EQ(locked, 0);
  vt::TakeGaugeLock();
  EXPECT_EQ(vt::ReportLockFlag(&locked), 1);
  EXPECT_EQ(vt::GaugeHoldsLock(), 1);
  // The client's unlock command leaves the gauge's lock alone.
  EXPECT_EQ(vt::ReleaseClientLock(), 0);
  EXPECT_EQ(vt::GaugeHoldsLock(), 1);
  EXPECT_EQ(vt::ReleaseGaugeLock(), 1);
  EXPECT_EQ(vt::ReportLockFlag(&locked), 0);
  EXPECT_EQ(vt::ChannelLock.Owner, vt::kLockOwnerNone);
  // ClearLock on a free lock changes nothing.
  EXPECT_EQ(vt::ReleaseGaugeLock(), 0);
  EXPECT_EQ(vt::ReportLockFlag(nullptr), 0);
}

// Both lock commands take the lock without looking at it: the last taker owns it.
TEST_F(GaugeLinkTest, LockCommandsTakeTheLockUnconditionally) {
  vt::TakeGaugeLock();
  vt::TakeClientLock();
  EXPECT_EQ(vt::ChannelLock.Owner, vt::kLockOwnerClient);
  EXPECT_EQ(vt::ReleaseGaugeLock(), 0);
  vt::TakeGaugeLock();
  EXPECT_EQ(vt::ChannelLock.Owner, vt::kLockOwnerGauge);
  EXPECT_EQ(vt::ReportLockFlag(nullptr), 1);
}

// A pending request goes to whichever collects first: a gauge or the client's state packet.
TEST_F(GaugeLinkTest, RequestGoesToTheFirstCollector) {
  vt::RaiseSwitchRequest(vt::kRequestSeatBelts);
  int32_t client[vt::kSwitchRequestCount] = {};
  vt::CollectSwitchesForClient(client);
  EXPECT_EQ(client[0], 1);
  EXPECT_EQ(Collect(), Cells{});

  vt::RaiseSwitchRequest(vt::kRequestSeatBelts);
  EXPECT_EQ(Collect()[0], 1);
  vt::CollectSwitchesForClient(client);
  EXPECT_EQ(client[0], 0);
}

}  // namespace
