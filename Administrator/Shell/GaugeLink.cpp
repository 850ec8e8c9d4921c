// The switch requests and the channel lock behind the administrator's gauge exports.
#include "Administrator/Shell/GaugeLink.h"

namespace vt {

// Keeps the pending cockpit requests and the channel lock in two module-wide records. Requests are
// raised by number and wait until a gauge or the external client collects them; the first to
// collect takes a one-shot request away from the other. The lock decides when gauges must hold
// back, and each side can release only its own hold.
SwitchRequestsRec SwitchRequests;
ChannelLockRec ChannelLock;

namespace {

// The one place that maps a request number to its field; an unknown number gives null, which
// RaiseSwitchRequest turns into 0.
int32_t* RequestCell(int request) {
  switch (request) {
    case kRequestSeatBelts: return &SwitchRequests.SeatBelts;
    case kRequestSmoking: return &SwitchRequests.Smoking;
    case kRequestAttendant: return &SwitchRequests.Attendant;
    case kRequestDeviceWindow: return &SwitchRequests.DeviceWindow;
    case kRequestReleaseApproved: return &SwitchRequests.ReleaseApproved;
    case kRequestSayAgain: return &SwitchRequests.SayAgain;
    default: return nullptr;
  }
}

// Hands one request over: written to the cell, then cleared unless it is kept.
void HandOver(int32_t* request, int32_t* cell, bool keep) {
  // Leaving before the clear is what keeps a request pending when the caller passed no cell for
  // it.
  if (!cell) return;
  *cell = *request;
  if (!keep) *request = 0;
}

}  // namespace

int RaiseSwitchRequest(int request) {
  int32_t* r = RequestCell(request);
  if (!r) return 0;
  *r = 1;
  return 1;
}

void ReportLinkLevel(int32_t* level) {
  if (level) *level = kInterfaceLevel;
}

int HandOverSwitches(int32_t* seatBelts, int32_t* smoking, int32_t* attendant, int32_t* deviceWindow,
                     int32_t* releaseApproved, int32_t* sayAgain) {
  // Only the client's hold blocks this path; a gauge's own lock does not.
  if (ChannelLock.Locked == 1 && ChannelLock.Owner == kLockOwnerClient) return 0;
  HandOver(&SwitchRequests.SeatBelts, seatBelts, false);
  HandOver(&SwitchRequests.Smoking, smoking, false);
  HandOver(&SwitchRequests.Attendant, attendant, false);
  HandOver(&SwitchRequests.DeviceWindow, deviceWindow, false);
  HandOver(&SwitchRequests.ReleaseApproved, releaseApproved, true);
  HandOver(&SwitchRequests.SayAgain, sayAgain, false);
  return 1;
}

int32_t ReportLockFlag(int32_t* locked) {
  if (locked) *locked = ChannelLock.Locked;
  return ChannelLock.Locked;
}

void TakeGaugeLock() {
  ChannelLock.Locked = 1;
  ChannelLock.Owner = kLockOwnerGauge;
}

int ReleaseGaugeLock() {
  // The owner is checked because the client may have taken the lock over meanwhile; a late release
  // by the gauge must not free it.
  if (ChannelLock.Owner != kLockOwnerGauge) return 0;
  ChannelLock.Locked = 0;
  ChannelLock.Owner = kLockOwnerNone;
  return 1;
}

void TakeClientLock() {
  ChannelLock.Locked = 1;
  ChannelLock.Owner = kLockOwnerClient;
}

int ReleaseClientLock() {
  if (ChannelLock.Owner != kLockOwnerClient) return 0;
  ChannelLock.Locked = 0;
  ChannelLock.Owner = kLockOwnerNone;
  return 1;
}

// Looks at no lock and takes no null cells: out must have room for all six values.
void CollectSwitchesForClient(int32_t out[kSwitchRequestCount]) {
  HandOver(&SwitchRequests.SeatBelts, &out[0], false);
  HandOver(&SwitchRequests.Smoking, &out[1], false);
  HandOver(&SwitchRequests.Attendant, &out[2], false);
  HandOver(&SwitchRequests.DeviceWindow, &out[3], false);
  HandOver(&SwitchRequests.ReleaseApproved, &out[4], true);
  HandOver(&SwitchRequests.SayAgain, &out[5], false);
}

int GaugeHoldsLock() { return ChannelLock.Locked == 1 && ChannelLock.Owner == kLockOwnerGauge ? 1 : 0; }

void ResetGaugeLinkState() {
  SwitchRequests = SwitchRequestsRec{};
  ChannelLock = ChannelLockRec{};
}

}  // namespace vt
