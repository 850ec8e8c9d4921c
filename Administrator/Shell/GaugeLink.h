// What the administrator offers the gauge libraries through its exports: the interface level, the
// one-shot switch requests that its hot keys and menu raise for the cockpit, and the lock of the
// one device channel that a gauge and the external device client share.
//
// The requests and the lock are plain module-wide integers: every caller (gauge panel updates,
// window messages, SimConnect dispatch) runs on the simulator's user-interface thread.
#pragma once
#include <cstdint>

namespace vt {

// The interface level the administrator reports; a gauge takes the link as established only for it.
constexpr int32_t kInterfaceLevel = 8;

// The six one-shot requests, each 0 or 1, in the order GetSwitches hands them over.
struct SwitchRequestsRec {
  int32_t SeatBelts = 0;        // seat-belt sign toggle (KEY_BELTS, menu)
  int32_t Smoking = 0;          // smoking sign toggle (KEY_SMOKING, menu)
  int32_t Attendant = 0;        // alert the flight attendant (menu)
  int32_t DeviceWindow = 0;     // toggle the device window (KEY_VCDU, menu)
  int32_t ReleaseApproved = 0;  // the release viewer's "Approve": never cleared
  int32_t SayAgain = 0;         // say again (Escape, menu)
};
extern SwitchRequestsRec SwitchRequests;

enum SwitchRequest : int32_t {
  kRequestSeatBelts = 1,
  kRequestSmoking = 2,
  kRequestAttendant = 3,
  kRequestDeviceWindow = 4,
  kRequestReleaseApproved = 5,
  kRequestSayAgain = 6,
};
constexpr int kSwitchRequestCount = 6;

// The device channel lock and its owner.
constexpr int32_t kLockOwnerNone = 0;
constexpr int32_t kLockOwnerGauge = 1;   // a gauge, through LockLock
constexpr int32_t kLockOwnerClient = 2;  // the external device client, through client data
struct ChannelLockRec {
  int32_t Locked = 0;  // 0 free, 1 held
  int32_t Owner = kLockOwnerNone;
};
extern ChannelLockRec ChannelLock;

// Raises one request (1..6); raising a pending request changes nothing. 1 raised; 0 no such request.
int RaiseSwitchRequest(int request);

// ---- the exports' work -------------------------------------------------------------------------
// CheckLink: writes the interface level.
void ReportLinkLevel(int32_t* level);
// GetSwitches: while the external client holds the channel nothing is written or cleared (the
// requests wait for its next state packet). Otherwise each request is written to its cell in the
// table's order; all but the release approval are cleared as they are handed over. A null cell
// is skipped and its request stays pending. Returns 1 handed over, 0 held back for the client.
int HandOverSwitches(int32_t* seatBelts, int32_t* smoking, int32_t* attendant, int32_t* deviceWindow,
                     int32_t* releaseApproved, int32_t* sayAgain);
// CheckLock: writes the lock flag (0 or 1); also returns it.
int32_t ReportLockFlag(int32_t* locked);
// LockLock: takes the lock for a gauge without looking at it (the gauge asked CheckLock first).
void TakeGaugeLock();
// ClearLock: frees the lock only when a gauge holds it. 1 freed; 0 left as it was.
int ReleaseGaugeLock();

// ---- the external client's side (client-data channel) ------------------------------------------
// Its lock command: takes the lock with owner 2, whoever held it.
void TakeClientLock();
// Its unlock command: frees the lock only when the client holds it. 1 freed; 0 left as it was.
int ReleaseClientLock();
// Its state packet: copies the six requests in the table's order into out[6] and clears all but
// the release approval, as a gauge's GetSwitches does.
void CollectSwitchesForClient(int32_t out[kSwitchRequestCount]);
// 1 while a gauge holds the lock (flag set and owner 1).
int GaugeHoldsLock();

void ResetGaugeLinkState();

}  // namespace vt
