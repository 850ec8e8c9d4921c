// The device's page and key model: the current page and its return pages, the codes the page binds
// to its keys, the function-key enable flags, the execute-pending mark, the scratchpad and its
// message stack, and the device-wide modes (MENU overlay, offline, mission flight). All of it is
// module-wide and saved with the flight state. The power state is UnitPowered (SimLink/GaugeModule.h).
#pragma once
#include <cstdint>

#include "Foundation/LoadRunMarks.h"
#include "Foundation/MessagePosting.h"  // the scratchpad's status texts
#include "Foundation/PageState.h"

namespace vt {

// The page ids, CurrentPage, SubPage, OfflineMode and SetPage are the page state
// (Foundation/PageState.h).

// The pages to go back to, each kNoReturnPage when empty.
struct ReturnPagesRec {
  int32_t Comm = kNoReturnPage;
  int32_t Emer = kNoReturnPage;
  int32_t Msgs = kNoReturnPage;
  int32_t Pln = kNoReturnPage;
  int32_t Prgs = kNoReturnPage;
  int32_t Stat = kNoReturnPage;
  int32_t Wx = kNoReturnPage;
  int32_t Cockpit = kNoReturnPage;  // the MENU overlay's <COCKPIT
  int32_t FltSim = kNoReturnPage;   // the MENU overlay's FLTSIM>
};
static_assert(sizeof(ReturnPagesRec) == 36, "saved with the flight state");
extern ReturnPagesRec ReturnPages;

// The key bindings of the current page.
constexpr int kLineSelectKeys = 12;
constexpr int kFunctionFlags = 11;
constexpr int kKeyNext = 0;  // indexes of PageKeys
constexpr int kKeyPrev = 1;
constexpr int kKeyExec = 3;
struct PageKeyCodesRec {
  int32_t Lsk[kLineSelectKeys] = {};  // L1..L6, R1..R6; 0 leaves the key dead
  int32_t PageKeys[4] = {};           // NEXT, PREV, (spare), EXEC
  int32_t PageJump = 0;               // 1: the page keys may leave this page
  int32_t FunctionEnabled[kFunctionFlags] = {};  // F1..F10 and the eleventh flag
};
static_assert(sizeof(PageKeyCodesRec) == 112, "saved with the flight state");
extern PageKeyCodesRec PageKeyCodes;

struct ScratchpadRec {
  char Text[kScratchpadSize] = "";
  int32_t Length = 0;
};
static_assert(sizeof(ScratchpadRec) == 68, "saved with the flight state");
extern ScratchpadRec Scratchpad;
// ScratchpadMessages, the stack of status texts, and PushScratchpadMessage are low
// (Foundation/MessagePosting.h).

extern int ExecPending;   // 1 lights the EXEC lamp
extern int MenuOverlay;   // 1 while the MENU overlay is shown in place of the current page
extern int MissionFlight; // 1 while a mission or check flight is flown instead of an airline flight
extern int DeviceLockFlag;  // what the administrator's CheckLock answered at the last power-on

// LoadRunMarks and StartLoadRun, the load run the monitor's loading driver works, are low
// (Foundation/LoadRunMarks.h).

// Stores the twelve codes (L1..L6, R1..R6) and turns F1..F10 on (the eleventh flag unchanged).
void BindLineSelectKeys(int l1, int l2, int l3, int l4, int l5, int l6, int r1, int r2, int r3, int r4, int r5,
                        int r6);
// Stores NEXT, PREV, EXEC and the page-jump permission; turns F1..F10 on.
void BindPageKeys(int next, int prev, int exec, int permission);
// Each of the eleven values: 0 clears its flag, 1 sets it, any other value leaves it.
void EnableFunctionKeys(const int (&flags)[kFunctionFlags]);
void SetExecPending(int on);
// Empties the scratchpad (a page that took its entry).
void EmptyScratchpad();
inline int Increment(int value) { return value + 1; }
inline int Decrement(int value) { return value - 1; }
// 1 when the page keys may leave the current page: no MENU overlay and the page's permission is 1.
int FreeToLeave();

// The twelve page keys of the bezel. Each returns 1 when it changed the page, else 0.
int KeyCLR();
int KeyCOMM();
int KeyDEL();
int KeyDISP();
int KeyEMER();
int KeyINITRST();
int KeyMENU();
int KeyMSGS();
int KeyPLN();
int KeyPRGS();
int KeySTAT();
int KeyWX();
// CLR without its click (the MENU overlay's entries), logged "SoundOk = 99" and "SoundOk = %d".
void SilentClear();

// Returns the page and key model to its state at load, for tests.
void ResetPageModelState();
// The whole device at its state at load: page model, screen table, message queue, renderer, and the
// stand-ins' values it reads; for tests.
void ResetDeviceState();

}  // namespace vt
