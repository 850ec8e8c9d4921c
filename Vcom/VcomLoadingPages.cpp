// The VCOM's loading and departure pages: Load Confirm (42), Aircraft Load Aborted (45) and Suspend
// Load (62).
#include "Device/ScreenTable.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/Schedule.h"

namespace vt {

int VcomLoadHalt = 0;

namespace {

// ---- 42 -----------------------------------------------------------------------------------------
void DrawLoadConfirm() {
  WriteVcomPageHeader("Load Confirm", 42);
  VcomLine(5, kVcomCentre, "READY TO LOAD");
  VcomTextF(9, kVcomCentre, kColourWhite, "Press F1 to COMMIT Flight %d to %s", CurrentFlight.FlightNo,
            CurrentFlight.Dest);
  VcomText(11, 5, "F1=COMMIT", kColourBlue);
  VcomText(11, 22, "F9=Return", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(9));
  PageLive = 0;
}

// ---- 45 -----------------------------------------------------------------------------------------
void DrawLoadAborted() {
  BeginScreen(45);
  VcomLine(5, kVcomCentre, "Aircraft Load Aborted!");
  VcomText(7, kVcomCentre, "Aircraft moved during load", kColourWhite);
  VcomLine(9, kVcomCentre, "Flight Canceled due to Pilot Error");
  VcomText(11, kVcomCentre, "F1=Acknowledge", kColourBlue);
  VcomLoadHalt = 1;
  VcomKeys(VcomF(1));
  PageLive = 0;
}

// ---- 62 -----------------------------------------------------------------------------------------
void DrawSuspendLoad() {
  WriteVcomPageHeader("Suspend Load", 62);
  VcomLine(2, 2, "Aircraft Loading is Suspended");
  VcomLine(4, 2, "Options:");
  static const char* const kOptions[] = {"F1 - Resume the load process.", "F2 - Stop the load process and",
                                         "     accept the current payload.", "F9 - Stop the load process and",
                                         "     return to the start page."};
  for (int i = 0; i < 5; ++i) VcomLine(5 + i, 4, kOptions[i]);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(9) | kVcomRst);
  PageLive = 0;
}

}  // namespace

int DrawVcomLoadingPage(int page) {
  switch (page) {
    case 42: DrawLoadConfirm(); break;
    case 45: DrawLoadAborted(); break;
    case 62: DrawSuspendLoad(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
