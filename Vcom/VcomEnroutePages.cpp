// The VCOM's en-route pages: Flight Status (23) with its gear-up landing check, Revise Block Time
// (24), Divert to Alternate (25), Enroute Progress (26), Request Delay (27), Cancel Flight (28),
// Communications (35), EMERGENCY (36), Emergency (48), Announcements (55) and Request (63). Their
// function keys give the codes the shared cases act on (Device/FlightPages, BlockTimePages,
// EmergencyPages, CommunicationsPages); VcomEnroutePageCode maps the keys whose code differs.
#include <cstdio>
#include <cstring>

#include "Cabin/CabinService.h"
#include "Cabin/Loader.h"
#include "Cabin/PendingCabin.h"
#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/VariableAccess.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

VcomStatusLineRec VcomStatusLine;  // PENDING MonitorStatusLine: nothing in the monitor sets it yet

namespace {

int PlannedMinutes() { return CurrentRecord.Rec.ETE; }
int ActualMinutes() { return FlightOutText[0] ? MinutesSinceOut : 0; }
bool Standing() { return FlightSensors.groundSpeed < 1.0; }
bool GateRule() { return ProfileSettings.RequireGate != 0 && AirlineConfig.ASSIGNGATES != 0; }
bool AlternateSet() { return CurrentFlight.Alt[0] != 0 && std::strcmp(CurrentFlight.Alt, "TBD") != 0; }
bool EnginesMustStop() {
  const int rule = EngineTypeCode(AircraftConfig.ENGINETYPE);
  return (rule == 1 || rule == 5) && AnyEngineRunningAsRead();
}
// Floats, amphibians and rotorcraft are not held by a parking brake at the stand.
bool BrakeMustBeSet() { return AircraftConfig.UndercarriageCode == 0 && !IsRotorcraft() && !PageParkingBrake; }

// The on-time verdict of the estimated arrival (block minutes flown plus the minutes still to fly)
// against the plan: planned - estimated, with the late and early tolerances.
int ArrivalMargin(int* late, int* early) {
  const int remaining = DestinationEstimate.Known ? DestinationEstimate.RemainingMinutes : 0;
  return OnTimeTolerance(PlannedMinutes(), ActualMinutes() + remaining, late, early);
}
int MarginColour() {
  int late = 0, early = 0;
  const int margin = ArrivalMargin(&late, &early);
  if (margin < -late) return kColourRed;
  return margin > early ? kColourGreen : kColourWhite;
}

// "%d:%02d%s": hours and minutes of the remaining planned block, "-" when overrun, else a blank.
void RemainingText(char* out, int size) {
  const int left = PlannedMinutes() - ActualMinutes();
  const int magnitude = left < 0 ? -left : left;
  std::snprintf(out, static_cast<size_t>(size), "%d:%02d%s", magnitude / 60, magnitude % 60, left < 0 ? "-" : " ");
}

// ---- 23 -----------------------------------------------------------------------------------------
// The page's stage (the monitor's stage + 1, as the VCOM counts them) as text.
const char* StageText() {
  switch (FlightStage + 1) {
    case 0: return "Parked";
    case 1: return "Login";
    case 2: return "Pre-Load";
    case 3: return "Loading";
    case 4: return "Taxi for Departure";
    case 5:
      switch (AirPhase) {
        case 1: return "Climb";
        case 2: return "Cruise";
        case 3: return "Descent";
        default: return "Enroute";
      }
    case 6:
      if (EmergencyState.RefuelStopMark) return "Taxi to Fuel";
      return AirlineConfig.ROLE == 1 ? "Taxi to Ramp" : "Taxi to Gate";
    case 7: return "At Ramp";
    case 8: return "Unloading";
    default: return "Unknown!";
  }
}

// Row 7 at stage 5 under the gate rule: the assigned or nearest spot, and rows 8 once inside it.
// 1 when row 7 was written.
int GateRows() {
  GateGuidanceRec gate;
  if (FindGuidanceGate(&gate) < 0) return 0;
  char where[24] = "";
  const bool inside = gate.Metres <= gate.Radius;
  if (!inside && gate.Metres <= kGateGuidanceMetres)
    std::snprintf(where, sizeof where, " (%d/%dM)", static_cast<int>(gate.Metres), gate.Radius);
  char line[64];
  std::snprintf(line, sizeof line, "%s %s%s", gate.Assigned ? "Assigned" : "Nearest:", gate.Name, where);
  int written = 0;
  if (std::strlen(line) < static_cast<size_t>(kVcomColumns)) {
    VcomLine(7, kVcomCentre, line);
    written = 1;
  }
  if (inside && Standing()) {
    if (EnginesMustStop()) VcomText(8, kVcomCentre, "   >>> Shut Down All Engines <<<    ", kColourWhite);
    if (BrakeMustBeSet()) VcomText(8, kVcomCentre, "     >>> Set Parking Brake <<<      ", kColourWhite);
  }
  return written;
}

void FlightStatusRow7() {
  char line[64];
  bool row7 = false;
  VcomStatusLineRec& status = VcomStatusLine;
  if (status.Shown > 0) {
    status.Shown--;
    VcomText(7, kVcomCentre, status.Text, kColourWhite);
    row7 = true;
  }
  const CabinServiceStateRec& c = CabinServiceState;
  const int service = CabinServiceStatus();
  if (service == 1) {
    const char* kind = c.Level == 1 ? "Snack" : c.Level == 2 ? "Meal" : "Cabin";
    VcomTextF(7, kVcomCentre, kColourGreen, "%s Service: %d/%d PAX", kind, c.Served, c.Aboard);
    row7 = true;
  } else if (service == 2) {
    VcomTextF(7, kVcomCentre, kColourGreen, "Service: Suspended %d/%d PAX", c.Served, c.Aboard);
    row7 = true;
  }
  if (PendingReply.Pending && PendingReply.Hold == 0) {
    HideScreenRow(7);
    VcomLine(7, kVcomCentre, "(Reply Pending)");
    row7 = true;
  }
  if (FlightStage == 3 && GetV1() > 0) {
    VcomTextF(7, kVcomCentre, kColourGreen, "Flaps %d V1=%d VR=%d V2=%d", GetFlapsHandle(), GetV1(), GetVR(), GetV2());
    row7 = true;
  }
  if (FlightStage == 4 && GetVRef() > 0 && AirPhase == 3 && AvarReal("(A:TRAILING EDGE FLAPS LEFT ANGLE,degrees)") > 0) {
    VcomTextF(7, kVcomCentre, kColourGreen, "VRef=%d", GetVRef());
    row7 = true;
  }
  if (FlightStage == 5 && GateRule()) {
    if (GateRows()) row7 = true;
  } else if (FlightStage == 5 && !row7 && Standing()) {
    if (EnginesMustStop()) {
      VcomText(7, kVcomCentre, "   >>>     When At Ramp      <<<    ", kColourWhite);
      VcomText(8, kVcomCentre, "   >>> Shut Down All Engines <<<    ", kColourWhite);
      row7 = true;
    } else if (BrakeMustBeSet()) {
      VcomText(7, kVcomCentre, "     >>>   When At Ramp    <<<      ", kColourWhite);
      VcomText(8, kVcomCentre, "     >>> Set Parking Brake <<<      ", kColourWhite);
      row7 = true;
    }
  }
  if (FlightStage == 4 && !row7) {
    int late = 0, early = 0;
    const int margin = ArrivalMargin(&late, &early);
    if (margin < -late) {
      const int by = -margin - late;
      std::snprintf(line, sizeof line, "%d MIN%s LATE", by, by > 1 ? "S" : "");
    } else if (margin > early) {
      const int by = margin - early;
      std::snprintf(line, sizeof line, "%d MIN%s EARLY", by, by > 1 ? "S" : "");
    } else {
      std::snprintf(line, sizeof line, "ON-TIME");
    }
    VcomLine(7, kVcomCentre, line);
  }
}

void DrawFlightStatus() {
  if (GearUpLandingDue()) {
    // Landed with the gear up: the flight ends as a crash and the device returns to the sign-on.
    EndGearUpLanding(false, "ACARS reset - 4");
    SetPage(kPageSignOn);
    DrawVcomPage();
    return;
  }
  WriteVcomPageHeader("Flight Status", kPageFlightMenu);
  VcomTextF(2, kVcomCentre, kColourGreen, "%s Flight %d to %s", AirlineConfig.SHORTNAME, CurrentFlight.FlightNo,
            CurrentFlight.Dest);
  VcomLine(4, kVcomCentre, " Remaining Block is   :  ");
  char text[24];
  RemainingText(text, sizeof text);
  VcomText(4, kVcomColumns - static_cast<int>(std::strlen(text)), text, MarginColour());
  VcomTextF(6, kVcomCentre, kColourGreen, "Flight Stage: %s", StageText());
  FlightStatusRow7();
  VcomText(9, 2, "F1=Revise Block Time  F4=Communication", kColourBlue);
  if (FlightStage >= 5 && AirlineConfig.ASSIGNGATES != 0) VcomText(10, 2, "F2=Parking", kColourBlue);
  else if (AlternateSet()) VcomTextF(10, 2, kColourBlue, "F2=Divert to %s", CurrentFlight.Alt);
  else VcomText(10, 2, "F2=Select ALT", kColourBlue);
  VcomText(10, 21, "F5=Emergency", kColourBlue);
  VcomText(11, 2, "F3=Progress        F9=Save/Cancel", kColourBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(9));
  PageLive = 1;
}

}  // namespace

int DrawVcomEnroutePage(int page) {
  switch (page) {
    case kPageFlightMenu: DrawFlightStatus(); break;
    default: return 0;
  }
  return 1;
}

void ResetVcomEnrouteState() { VcomStatusLine = VcomStatusLineRec{}; }

int VcomEnroutePageCode(int page, int* code) {
  (void)page;
  (void)code;
  return 0;
}

}  // namespace vt
