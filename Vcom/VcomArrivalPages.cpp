// The VCOM's arrival pages: Arrival (29) and Flight Complete (30). Their function keys give the
// codes the shared cases act on (Device/ArrivalPages): 29's F1 closes the flight at the stand, F9
// returns to Flight Status; 30's F1 proceeds, F2 shows the record, F3 the statistics, F4 stops the
// music.
#include <cstdio>
#include <cstring>

#include "Cabin/Loader.h"
#include "Cabin/Music.h"
#include "Device/ArrivalPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Record/FlightScore.h"
#include "Monitor/Readiness.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/ReaderLinks.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

constexpr int kSpecialFerry = 8;
bool Ferry() { return (CurrentFlight.SpecialLoad & kSpecialFerry) != 0; }

// ---- 29 -----------------------------------------------------------------------------------------
void DrawArrival() {
  RecordArrival();
  WriteVcomPageHeader("Arrival", kPageArrivalPage);
  VcomTextF(2, kVcomCentre, kColourGreen, "Flight %d has arrived at %s", CurrentFlight.FlightNo, CurrentFlight.Dest);
  VcomLine(3, kVcomCentre, " Arrival Time was   :        ");
  const int block = ArrivalBlockMinutes();
  int late = 0, early = 0;
  const int left = OnTimeTolerance(CurrentRecord.Rec.ETE, block, &late, &early);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d %s", block / 60, block % 60,
                -left > late ? "LATE" : left > early ? "EARLY" : "ON-TIME");
  VcomLine(3, kVcomColumns - static_cast<int>(std::strlen(text)), text);
  if (Ferry()) VcomLine(4, kVcomCentre, "Ferry Flight Complete");
  else VcomTextF(4, kVcomCentre, kColourGreen, "Flight %d Complete", CurrentFlight.FlightNo);
  int keys = VcomF(9);
  GateGuidanceRec gate;
  // The way to the stand while the aircraft is not yet at it (the shared rule of the arrival page).
  const bool toGate = FindGuidanceGate(&gate) >= 0 && gate.Metres > 2.0 * gate.Radius;
  if (toGate) {
    VcomLine(7, kVcomCentre, "Taxi to Nearest Gate:");
    VcomTextF(8, kVcomCentre, kColourGreen, "%s (%d/%dM)", gate.Name, static_cast<int>(gate.Metres), gate.Radius);
  } else if (Ferry()) {
    VcomText(7, kVcomCentre, "Press F1 to End Flight", kColourWhite);
    VcomText(11, kVcomCentre, "F1=Proceed", kColourBlue);
    keys |= VcomF(1);
  } else if (ReadyToUnloadCheck() > 0) {
    WriteReadinessRows(7, 3, 6);
  } else {
    VcomText(7, kVcomCentre, "Press F1 to Start Unload", kColourWhite);
    VcomText(11, kVcomCentre, "F1=Proceed", kColourBlue);
    keys |= VcomF(1);
  }
  VcomKeys(keys);
  PageLive = 1;
}

// ---- 30 -----------------------------------------------------------------------------------------
void DrawFlightComplete() {
  WriteVcomPageHeader("Flight Complete", kPageFlightComplete);
  // The record just closed (a cancellation clears the flight before this page is drawn).
  const int index = ClosedRecordIndex;
  if (index >= 0 && index < LogCount) {
    VcomTextF(3, kVcomCentre, kColourGreen, "Flight %d has been logged.", Logbook[index].Logno);
    VcomTextF(4, kVcomCentre, kColourWhite, "Flight Score: %d", ScoreFlight(index));
  } else {
    VcomTextF(3, kVcomCentre, kColourRed, "Flight %d was NOT logged.", CurrentFlight.FlightNo);
  }
  int keys = VcomF(2) | VcomF(3);
  // In the air (the reset after a cancellation or an accident) nobody waits to leave.
  if (OnGround && PassengersToLeave() > 0) {
    VcomTextF(6, kVcomCentre, kColourGreen, "Passengers Onboard: %d", LoadingState.BoardedPassengers);
    VcomText(10, kVcomCentre, "F2=Details  F3=Statistics", kColourBlue);
  } else {
    VcomText(10, kVcomCentre, "F1=Proceed  F2=Details  F3=Statistics", kColourBlue);
    keys |= VcomF(1);
  }
  if (MusicChannelOpen()) {
    VcomText(11, kVcomCentre, "F4=Stop Music", kColourBlue);
    keys |= VcomF(4);
  }
  if (NextLegOffered()) VcomTextF(8, kVcomCentre, kColourWhite, "[Next leg will be to %s]", CurrentFlight.Legs[0]);
  int scheduled = 0, actual = 0, difference = 0;
  if (ScheduleArrivalFigures(&scheduled, &actual, &difference))
    VcomTextF(9, kVcomCentre, kColourGreen, "SCHED %04d ARRV %04d DIFF %d", scheduled, actual, difference);
  VcomKeys(keys);
  PageLive = 1;
  FlightCompleteUpkeep();
}

}  // namespace

int DrawVcomArrivalPage(int page) {
  switch (page) {
    case kPageArrivalPage: DrawArrival(); break;
    case kPageFlightComplete: DrawFlightComplete(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
